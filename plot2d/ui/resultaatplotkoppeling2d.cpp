/*
 * Turns the state of the 2D loads and results window into one options record and draws the
 * whole-frame result plot with it. The quantity comes from the chooser window or a stored setting,
 * the view values from the plot window, the envelope kinds from the session and the rest from the
 * settings. The record is built anew for each drawing, so nothing has to be kept in step between
 * two draws.
 */
#include "plot2d/ui/resultaatplotkoppeling2d.h"

#include <algorithm>
#include <cmath>

#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "model/model.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "solver2d/berekening2d.h"
#include "windows/ui/openvensters.h"

ResultaatPlotOpties2D ResultaatPlotOptiesVan(const BelastingPlotVenster2D& venster, int fontGrootte) {
  const Instellingen& in = instellingen();
  const Sessie& s = venster.document().sessie();
  ResultaatPlotOpties2D o;
  // An open chooser wins over the stored setting. Without a chooser only the support reactions can
  // be picked, through that setting; otherwise the quantity keeps the default of the record.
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
  } else if (instellingen().Vensters.OplegkrachtenGekozen2D) {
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
  o.regenboogLijnDikte = instellingen().Vensters.RegenboogLijnDikte;
  o.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen;
  o.aanpassing = venster.Aanpassing();
  // A print does not count as zoomed, even while the window on screen is.
  o.gezoemd = venster.Zoemen() && !venster.Printen();
  o.zoomFactor = venster.ZoomFactor();
  // The rounded scale plus one, and at least 1: a scale of 0.3 gives 0 + 1 = 1, a scale of 2.6
  // gives 3 + 1 = 4.
  o.bandDikte = std::max(1, static_cast<int>(std::nearbyint(venster.Aanpassing())) + 1);
  o.fontGrootte = fontGrootte;
  o.taalOffset = in.TaalOffset;
  return o;
}

ResultaatPlotUitkomst2D TekenResultaatPlotVenster2D(const BelastingPlotVenster2D& venster, Tekenaar2D& t,
                                                    const TekenOpties2D& o) {
  const Document& d = venster.document();
  return PlotKrachtsverdeling2D(d.model(), d.Resultaten().Statisch2D.get(), t, o,
                                ResultaatPlotOptiesVan(venster, o.fontGrootte));
}
