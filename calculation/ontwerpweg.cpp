/*
 * Runs the design optimisation between the first calculation and the report of a linear static
 * run, in a 2D and a 3D form that work alike. NaBerekening must come first: it keeps a copy of the
 * model and the first results, lets the optimiser change the working copy, and replaces the
 * caller's results when there are newer ones. SchrijfRapport then combines both states into one
 * text and appends it to the report file. When the optimisation does not end well, the report is
 * closed at once and the step returns false.
 */
#include "calculation/ontwerpweg.h"

#include <chrono>

#include "calculation/ontwerpoptie2d.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "report/aangepastestaven.h"
#include "report/rapport2d.h"
#include "report/rapport3d.h"
#include "report/rapportbestand.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "texts/localizer.h"

namespace {

constexpr const char* kMislukt =
    "The design optimisation is halted: the calculation with the adjusted beams did not succeed.";

/// The frame of the optimisation from the road's frame; `opties` must outlive it.
OntwerpKader Kader(const RekenKader& k, const RekenOpties& opties) {
  OntwerpKader o{opties, k.shell};
  o.MaxIteraties = k.opdracht.MaxIteratiesOntwerp;
  o.NaPas = k.opdracht.NaOntwerpPas;
  return o;
}

/// Ends the report of an optimisation that did not end well; false for the road.
bool Afgebroken(OntwerpAfloop afloop, const RekenKader& k) {
  // Only a failure passes the halt sentence; any other ending that comes here, such as a stop by
  // the user, passes an empty text.
  SluitAfgebrokenRapport(k.opdracht.UitvoerFile, k.instellingen,
                         afloop == OntwerpAfloop::Mislukt ? std::string(kMislukt) : std::string());
  return false;
}

/// Appends the report of an optimisation and the end-of-calculation lines.
bool SchrijfOntwerpRapport(const std::string& tekst, const RekenKader& k, std::chrono::steady_clock::time_point begin,
                           double& verstreken) {
  const RekenOpties opties = OptiesVoor(k);
  // Tested before anything is appended. When the file is not free, `verstreken` keeps its old
  // value and no end lines are shown.
  if (!RapportBestandVrij(k.opdracht.UitvoerFile, k.instellingen.ExterneEditor, k.instellingen.TaalOffset, k.shell))
    return false;
  VoegToeAanRapportBestand(k.opdracht.UitvoerFile, tekst);
  // Measured after the text is appended, so the elapsed time includes the writing of the report.
  verstreken = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  MeldEindeBerekening(k.shell, opties, verstreken);
  return true;
}

}  // namespace

bool OntwerpOptieActief(const Model& m) {
  if (!m.OntwerpOptie.Ingeschakeld) return false;
  return m.ProgrammaModus == "Kalvo2D" ? m.SpanningsBerekening2D : true;
}

bool OntwerpStap2D::NaBerekening(Model& kopie, std::shared_ptr<Resultaten2D>& resultaten, const RekenKader& k) {
  if (!OntwerpOptieActief(kopie)) return true;
  // Copied before the optimiser touches `kopie`; the first results belong to the old sections and
  // would otherwise be reported with the new ones.
  origineel_ = std::make_shared<const Model>(kopie);
  // From here on Actief() is true, even if the optimisation fails below, so it does not tell that
  // the optimisation ended well.
  eerste_ = resultaten;
  const RekenOpties opties = OptiesVoor(k);
  const OntwerpKader ok = Kader(k, opties);
  const OntwerpUitkomst2D u = kopie.OntwerpOptie.Herberekening ? OptimaliseerStaven2D(kopie, *eerste_, ok)
                                                                 : AanpassenStaven2D(kopie, *eerste_, ok);
  // Returning before aangepast_ is set keeps AangepastModel() null, so the sections of an
  // unfinished optimisation are not offered to the caller.
  if (u.Afloop != OntwerpAfloop::Gereed) return Afgebroken(u.Afloop, k);
  verslag_ = u.Verslag;
  // Laatste is null when no member changed; the caller then keeps the first results, which still
  // fit the model.
  if (u.Laatste) resultaten = u.Laatste;
  aangepast_ = std::make_shared<const Model>(kopie);
  return true;
}

// Call only when Actief() is true, because origineel_ and eerste_ are dereferenced without a test.
bool OntwerpStap2D::SchrijfRapport(const Model& kopie, const Resultaten2D& resultaten, const RekenKader& k,
                                   RapportRun2D& run) {
  if (OptiesVoor(k).Form42Tonen) k.shell.Voortgang(TResourceLocalizer::Tekst(k.instellingen.TaalOffset, 2471));
  // The first results stay open for the section; the last results close the report, or
  // the section does when nothing changed.
  std::string tekst = Resultaten2DTekst(*origineel_, *eerste_, k.instellingen, false);
  tekst += AangepasteStaven2DTekst(kopie, k.instellingen, verslag_);
  if (verslag_.Gewijzigd) tekst += Resultaten2DTekst(kopie, resultaten, k.instellingen, true);
  return SchrijfOntwerpRapport(tekst, k, run.Begin, run.VerstrekenTijd);
}

// Same order as in 2D, with the check maker `Controle` passed on; it has to be set before this
// call to have effect.
bool OntwerpStap3D::NaBerekening(Model& kopie, std::shared_ptr<Resultaten3D>& resultaten, const RekenKader& k) {
  if (!OntwerpOptieActief(kopie)) return true;
  origineel_ = std::make_shared<const Model>(kopie);
  eerste_ = resultaten;
  const RekenOpties opties = OptiesVoor(k);
  const OntwerpKader ok = Kader(k, opties);
  const OntwerpUitkomst3D u = kopie.OntwerpOptie.Herberekening ? OptimaliseerStaven3D(kopie, *eerste_, ok, Controle)
                                                                 : AanpassenStaven3D(kopie, *eerste_, ok, Controle);
  if (u.Afloop != OntwerpAfloop::Gereed) return Afgebroken(u.Afloop, k);
  verslag_ = u.Verslag;
  if (u.Laatste) resultaten = u.Laatste;
  aangepast_ = std::make_shared<const Model>(kopie);
  return true;
}

bool OntwerpStap3D::SchrijfRapport(const Model& kopie, const Resultaten3D& resultaten, const RekenKader& k,
                                   RapportRun3D& run) {
  std::string tekst = Resultaten3DTekst(*origineel_, *eerste_, k.instellingen, false);
  tekst += AangepasteStaven3DTekst(kopie, k.instellingen, verslag_);
  // The second set of tables appears only after a change; otherwise it would repeat the first set,
  // as `resultaten` is then still the first calculation's.
  if (verslag_.Gewijzigd) tekst += Resultaten3DTekst(kopie, resultaten, k.instellingen, true);
  return SchrijfOntwerpRapport(tekst, k, run.Begin, run.VerstrekenTijd);
}
