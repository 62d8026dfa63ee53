/*
 * Does the analysis for both natural-frequency roads and writes the report pieces they have in
 * common. BerekenEigenWeg turns the answer to the mode question into a checked count, solves, and
 * reduces each failure it catches to a shown message and a null result. The writing helpers take
 * the finished results and keep no state, so the roads decide when each is called.
 */
#include "calculation/eigenfrequentieweg.h"

#include <algorithm>
#include <cmath>

#include "calculation/modeaantal.h"
#include "core/instellingen.h"
#include "eigenanalysis/eigendeling.h"
#include "model/model.h"
#include "report/rapportbestand.h"
#include "report/rapportschrijver.h"
#include "reportlines/rekenverslag.h"

std::shared_ptr<EigenResultaten> BerekenEigenWeg(const Model& m, const RekenKader& k) {
  const RekenOpties opties = OptiesVoor(k);
  const RekenMeldingen meld = RekenMeldingen::Voor(k.shell, opties);
  const bool drieD = m.ProgrammaModus != "Kalvo2D";
  // 1. The mode count: as many as the division of the bars can give.
  const int maximum = NEMaxfreqVerdeeld(m, m.GeconcentreerdeMassamatrix);
  const std::optional<int> gevraagd = k.shell.VraagModeAantal(drieD, maximum);
  if (!gevraagd) return nullptr;  // cancelled
  // The number goes back to text because LeesModeAantal checks text; a nonzero invoer.tekst is the
  // number of the refusal message.
  const ModeAantalInvoer invoer = LeesModeAantal(std::to_string(*gevraagd), maximum);
  if (invoer.tekst != 0) {
    meld.Piep(Geluid::Fout);
    k.shell.Fout(meld.T(invoer.tekst));
    return nullptr;
  }
  try {
    // 2. The stiffness of the static solver, without loads, timber bars with their mean
    //    modulus; 3. the analysis on a division of the bars in which the modes asked
    //    converge.
    const std::unique_ptr<Model> gemiddeld = StijfheidsModelEigenfrequenties(m);
    // Without a separate stiffness model the model m itself is used. ms may refer into gemiddeld,
    // which therefore has to live until the analysis is done.
    const Model& ms = gemiddeld ? *gemiddeld : m;
    EigenOpdracht opdracht;
    opdracht.aantal = invoer.aantal;
    opdracht.geconcentreerd = m.GeconcentreerdeMassamatrix;
    // The count asked is passed twice: in opdracht as the modes to compute, and on its own as the
    // modes that must converge.
    std::unique_ptr<EigenResultaten> r =
        BerekenEigenfrequentiesVerdeeld(ms, opdracht, invoer.aantal, opties, k.shell);
    // Not one mode with a frequency: the free nodes carry no mass (none was entered, or
    // all of it sits on supports). A report of modes that "could not be calculated" is
    // no answer.
    if (r && !r->EigenWaarden.empty() &&
        std::none_of(r->EigenWaarden.begin(), r->EigenWaarden.end(), [](double l) { return l != 0; })) {
      // Reached only when every eigenvalue is 0. With at least one nonzero mode the run goes on,
      // and SchrijfModeKop reports the zero ones separately.
      meld.Piep(Geluid::Fout);
      k.shell.Fout(meld.T(9279));
      return nullptr;
    }
    return std::shared_ptr<EigenResultaten>(std::move(r));
  } catch (const EigenFout& e) {
    k.shell.Fout(e.what());
  } catch (const std::bad_alloc&) {
    k.shell.Fout(meld.T(563));
  }
  return nullptr;
}

bool SchrijfEigenRapport(const std::string& tekst, const RekenKader& k,
                         std::chrono::steady_clock::time_point begin) {
  const Instellingen& in = k.instellingen;
  // A report that is not free stops the step here, before the append and the end-of-calculation
  // lines.
  if (!RapportBestandVrij(k.opdracht.UitvoerFile, in.ExterneEditor, in.TaalOffset, k.shell)) return false;
  VoegToeAanRapportBestand(k.opdracht.UitvoerFile, tekst);
  MeldEindeBerekening(k.shell, OptiesVoor(k),
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  return true;
}

void SchrijfEigenDeling(RapportSchrijver& w, const EigenResultaten& r, int taal) {
  if (!r.geconvergeerd) w.Regel(TNR(10).In(kleur::Rood), TResourceLocalizer::Tekst(taal, 9041));
  const DelingVerslag d{r.grootsteDeling, r.analyses, r.geconvergeerd};
  for (const std::string& regel : DelingRegels(d, DelingDoel::Eigenfrequenties, taal)) w.Regel(TNR(10), regel);
}

bool SchrijfModeKop(RapportSchrijver& w, int mode, double lambda, int taal, bool drieD) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  w.Regel(MSS(12).Vet().In(drieD ? kleur::Blauw : kleur::Rood), T(557) + std::to_string(mode));
  w.Regel(MSS(10).Vet(), T(558) + w.FE(std::fabs(lambda), 8, 6, 5));
  if (lambda == 0) {
    w.Regel(CN(10).Vet(), T(4334));
    return false;
  }
  // The eigenvalue is 1/ω², so λ = 0.0004 gives ω = √2500 = 50 rad/s, a period of about 0.12566 s
  // and a frequency of about 7.9577 Hz. The return for λ = 0 above keeps the division defined.
  const double omega = std::sqrt(1.0 / std::fabs(lambda)), tweePi = 6.283185307179586;
  w.Regel(CN(9), T(4639) + "=   " + w.FE(tweePi / omega, 9, 6, 5) + " [s]");
  w.AlineaRegel(T(4638) + "= " + w.FE(omega, 9, 6, 5) + " [rad/s]");
  w.AlineaRegel(T(559) + "       " + w.FE(omega / tweePi, 9, 6, 5) + " [Hz]");
  w.LegeRegel();
  return true;
}

void SchrijfModeTabel3D(RapportSchrijver& w, const EigenResultaten& r, int mode, int taal) {
  w.Regel(CN(9).Vet(), TResourceLocalizer::Tekst(taal, 560));
  w.AlineaRegel(TResourceLocalizer::Tekst(taal, 4333));
  w.AlineaRegel("-------+-------------+-------------+------------+-------------+--------------+-----------");
  for (int knoop = 1; knoop <= r.AantalKnopen; ++knoop) {
    const auto& vorm = r.EigenVormen[static_cast<std::size_t>(mode)][static_cast<std::size_t>(knoop)];
    w.Run(CN(9)) << " " + FmtI(knoop, 3) + "   ";
    for (std::size_t c = 1; c <= 6; ++c) {
      w.RunVerder(IsEenheid(vorm[c]) ? CN(9).Vet().In(kleur::Blauw) : CN(9)) << ModeWaarde(vorm[c]);
      if (c < 6) w << "  ";
    }
    w.Eind();
  }
}

// Magnitudes under 1e-28 become plain 0.0, which also drops the minus sign of a tiny negative
// value.
std::string ModeWaarde(double z) { return FmtE(std::fabs(z) < 1e-28 ? 0.0 : z, 5); }

// 0.9999996 scales to 999999.6 and rounds to 1000000, so it counts; 0.9999994 rounds to 999999 and
// does not. The sign plays no part.
bool IsEenheid(double z) { return std::round(std::fabs(z) * 1e6) == 1e6; }
