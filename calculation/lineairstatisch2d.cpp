#include "calculation/lineairstatisch2d.h"

#include "calculation/schijvenweg2d.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "report/echo2d.h"
#include "report/invloedslijnrapport2d.h"
#include "report/rapport2d.h"
#include "report/rapportkoppelingen2d.h"
#include "solver2d/berekening2d.h"
#include "solver2d/schijven2d.h"
#include "texts/localizer.h"
#include "texts/rekenmeldingen.h"

namespace {

/// The tyings take part: the run with tied nodes.
bool MetKoppelingen(const Model& m) { return GekoppeldeKnopenAanwezig(m) && m.GekoppeldeKnopenBerekenen; }

/// The ordinates of every influence line of `invloed` from the unit cases `r` of its
/// calculation's model: their displacements in global axes by node and their end forces
/// at node J.
std::vector<InvloedsOrdinaten2D> InvloedsOrdinaten(const InvloedslijnModel2D& invloed, const Resultaten2D& r) {
  const Model& x = invloed.uitgebreid;
  KnoopVerplaatsingenGlobaal u(static_cast<std::size_t>(x.AantalBasisBelastingen),
                               std::vector<double>(3 * static_cast<std::size_t>(x.AantalKnopen), 0.0));
  for (int c = 0; c < x.AantalBasisBelastingen; ++c)
    for (int n = 1; n <= x.AantalKnopen; ++n) {
      const auto v = r.Verplaatsing(c, n);
      for (int i = 0; i < 3; ++i) u[static_cast<std::size_t>(c)][3 * static_cast<std::size_t>(n - 1) + i] = v[i];
    }
  EindKrachtenJ2D eind(static_cast<std::size_t>(x.AantalBasisBelastingen),
                       std::vector<std::array<double, 2>>(static_cast<std::size_t>(x.AantalStaven)));
  for (int c = 0; c < x.AantalBasisBelastingen; ++c)
    for (int b = 1; b <= x.AantalStaven; ++b) {
      const auto F = r.EindKrachtenLokaal(c, b);
      eind[static_cast<std::size_t>(c)][static_cast<std::size_t>(b - 1)] = {F.VJ, F.MJ};
    }
  std::vector<InvloedsOrdinaten2D> ordinaten;
  for (int lijn = 1; lijn <= invloed.origineel.AantalInvloedslijnen; ++lijn)
    ordinaten.push_back(BerekenInvloedsOrdinaten2D(invloed, u, lijn, eind));
  return ordinaten;
}

}  // namespace

std::string LineairStatisch2D::NietBeschikbaar(const Model& m, int taalOffset) const {
  if (m.SchijvenBerekenen && m.AantalSchijven > 0 && (m.AantalInvloedslijnen > 0 || MetKoppelingen(m)))
    return TResourceLocalizer::Tekst(taalOffset, 9213);
  if (OntwerpOptieActief(m) && (m.AantalInvloedslijnen > 0 || MetKoppelingen(m) ||
                                (m.SchijvenBerekenen && m.AantalSchijven > 0)))
    return TResourceLocalizer::Tekst(taalOffset, 9214);
  // The influence lines are computed on tyings of their own that take the place of the
  // user's: with both, the lines would silently leave the user's tyings out.
  if (m.AantalInvloedslijnen > 0 && MetKoppelingen(m)) return TResourceLocalizer::Tekst(taalOffset, 9300);
  return {};
}

bool LineairStatisch2D::Voorbereiden(const Model& m, const RekenKader& k) {
  if (!SchijvenTeBerekenen(m, k)) return false;
  model_.Neem(m);
  invloed_.reset();
  if (model_->AantalInvloedslijnen > 0) {
    // The bars cut into tied pairs on a copy; the echo shows the model as entered.
    invloed_ = std::make_shared<InvloedslijnResultaten2D>();
    try {
      invloed_->model = VoegInvloedslijnKnopenToe(*model_);
    } catch (const InvloedslijnFout& f) {
      invloed_.reset();
      k.shell.Fout(f.what());
      return false;
    }
  }
  if (!SchrijfEchoInvoer2D(k.opdracht.UitvoerFile, *model_, k.instellingen, k.shell, EchoDoel::Berekening,
                           k.opdracht.Tijdstip))
    return false;
  if (SchijvenDoenMee(*model_)) KoppelSchijven(model_.Wijzig(), k);
  // The sub-kinds as options of the one run.
  const bool gekoppeld = invloed_ || MetKoppelingen(*model_);
  opties_ = {};
  opties_.beperking = gekoppeld ? Beperking2D::Koppelingen : Beperking2D::Geen;
  opties_.ontwerp = !gekoppeld;
  opties_.schijven = !gekoppeld && model_->AantalSchijfKnopen > 0;
  return true;
}

bool LineairStatisch2D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  resultaten_ = std::make_shared<Resultaten2D>();
  // 1. The run on the calculation's model (with influence lines the copy cut into tied
  //    pairs, whose base cases are the unit cases), with the road's constraint step.
  const Model& rekenModel = invloed_ ? invloed_->model.uitgebreid : *model_;
  if (!BerekenConstructie2D(rekenModel, OptiesVoor(k), k.shell, *resultaten_, {}, nullptr, opties_.beperking))
    return false;
  // 2. Influence lines: the ordinates of every line read from the unit cases.
  if (invloed_) invloed_->ordinaten = InvloedsOrdinaten(invloed_->model, *resultaten_);
  // 3. The design optimisation, when its option is on.
  if (opties_.ontwerp && OntwerpOptieActief(*model_) && !ontwerp_.NaBerekening(model_.Wijzig(), resultaten_, k))
    return false;
  // 4. With discs the results belong to the coupled copy (split bars, disc nodes).
  if (opties_.schijven) resultaten_->RekenModel = std::make_shared<const Model>(*model_);
  return true;
}

bool LineairStatisch2D::SchrijfRapport(const RekenKader& k) {
  RapportRun2D run;
  run.UitvoerFile = k.opdracht.UitvoerFile;
  run.Begin = begin_;
  if (invloed_)
    return SchrijfUitvoerInvloedslijnen(invloed_->model, invloed_->ordinaten, k.instellingen, OptiesVoor(k), run,
                                        k.shell);
  if (ontwerp_.Actief()) return ontwerp_.SchrijfRapport(*model_, *resultaten_, k, run);
  const auto schrijf =
      opties_.beperking == Beperking2D::Koppelingen ? SchrijfResultaten2DMetKoppelingen : SchrijfResultaten2D;
  return schrijf(*model_, *resultaten_, k.instellingen, OptiesVoor(k), run, k.shell);
}

RekenResultaten LineairStatisch2D::Resultaten() const {
  RekenResultaten r;
  // The results of an influence-line run belong to the calculation's model, not the user's.
  if (invloed_) r.Invloedslijnen2D = invloed_;
  else r.Statisch2D = resultaten_;
  return r;
}

RekenResultaten LineairStatisch2D::RekenUitkomst() const {
  // The unit cases of an influence-line run too: the ordinates are read from them.
  RekenResultaten r = Resultaten();
  r.Statisch2D = resultaten_;
  return r;
}
