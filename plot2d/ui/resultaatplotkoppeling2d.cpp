#include "plot2d/ui/resultaatplotkoppeling2d.h"

#include <algorithm>
#include <cmath>

#include "core/instellingen.h"
#include "core/model.h"
#include "core/sessie.h"
#include "core/ui/openvensters.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "solver2d/berekening2d.h"

std::function<std::shared_ptr<const Resultaten2D>()> ResultatenVoorPlot2D;

ResultaatPlotOpties2D ResultaatPlotOptiesVan(const BelastingPlotVenster2D& venster, int fontGrootte) {
  const Instellingen& in = instellingen();
  const Sessie& s = sessie();
  ResultaatPlotOpties2D o;
  if (const auto* keuze = OpenVenster<ResultaatKeuzeVenster2D>()) {
    using G = ResultaatKeuzeVenster2D::Grootheid;
    switch (keuze->Gekozen()) {
      case G::Oplegkrachten: o.grootheid = ResultaatGrootheid2D::Oplegkrachten; break;
      case G::Momenten: o.grootheid = ResultaatGrootheid2D::Momenten; break;
      case G::Dwarskrachten: o.grootheid = ResultaatGrootheid2D::Dwarskrachten; break;
      case G::Normaalkrachten: o.grootheid = ResultaatGrootheid2D::Normaalkrachten; break;
      case G::UnityCheck: o.grootheid = ResultaatGrootheid2D::UnityCheck; break;
      case G::Spanningen: o.grootheid = ResultaatGrootheid2D::Spanningen; break;
      case G::Wapening: o.grootheid = ResultaatGrootheid2D::Wapening; break;
    }
  } else if (ResultaatKeuzeVenster2D::OplegkrachtenGekozen2D) {
    o.grootheid = ResultaatGrootheid2D::Oplegkrachten;
  }
  o.basis = venster.Basis();
  o.getoond = venster.Getoond();
  o.enveloppes = venster.Enveloppes();
  o.omhullingBasis = s.EnveloppesGrafisch.NGELIJKOmhulling;
  o.omhullingCombinaties = s.EnveloppesGrafisch.NGELIJKCombinatieOmhulling;
  o.waardenPlotten = in.WaardenPlotten;
  o.emacht = in.UitvoerEmachtFormaat;
  o.arceren = in.Arceren;
  o.regenboog = in.Regenboogkleuren;
  o.regenboogLijnDikte = BelastingPlotVenster2D::RegenboogLijnDikte;
  o.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen;
  o.aanpassing = venster.Aanpassing();
  o.gezoemd = venster.Zoemen() && !venster.Printen();
  o.zoomFactor = venster.ZoomFactor();
  o.bandDikte = std::max(1, static_cast<int>(std::nearbyint(venster.Aanpassing())) + 1);
  o.fontGrootte = fontGrootte;
  o.taalOffset = in.TaalOffset;
  return o;
}

ResultaatPlotUitkomst2D TekenResultaatPlotVenster2D(const BelastingPlotVenster2D& venster, Tekenaar2D& t,
                                                    const TekenOpties2D& o) {
  const std::shared_ptr<const Resultaten2D> r = ResultatenVoorPlot2D ? ResultatenVoorPlot2D() : nullptr;
  return PlotKrachtsverdeling2D(model(), r.get(), t, o, ResultaatPlotOptiesVan(venster, o.fontGrootte));
}
