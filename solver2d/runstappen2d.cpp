/*
 * Prepares the solve of a linear 2D static run and works its outcome up in one shared results
 * struct. The band size goes in before the solve. The displacements are taken after it, and the
 * quarter-length check and the combinations read them, so both must follow NeemOplossing2D. The
 * combinations also extend the bar end forces, which the caller must have filled by then.
 */
#include "solver2d/runstappen2d.h"

#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"

bool KiesOpslag2D(LineairStelsel& stelsel, std::size_t W, std::size_t vergelijkingen, const StelselOpties& opties,
                  const RekenMeldingen& meld, Shell& shell, Resultaten2D& uit) {
  // Recorded before the storage is chosen, so a refused run still has its size: 12 terms over 300
  // equations give 3600.
  uit.BandMatrixGrootte = W * vergelijkingen;
  meld.Regel(meld.T(2409) + std::to_string(uit.BandMatrixGrootte));
  const StelselUitkomst stap = stelsel.KiesOpslag(W, opties);
  if (stap.soort != StelselUitkomst::Soort::TeGroot) return true;
  shell.Fout(meld.T(2410) + " " + GeheugenMelding(stap.nodig, stap.vrij));
  return false;
}

void NeemOplossing2D(LineairStelsel& stelsel, double hernummeren, Resultaten2D& uit) {
  uit.KnoopVerplaatsingen = stelsel.NeemVerplaatsingen();
  uit.Opslag = stelsel.Opslag();
  uit.FactorGeheugen = stelsel.FactorBytes();
  uit.FoutSchattingen = stelsel.FoutSchattingen();
  uit.Tijden = stelsel.Tijden();
  // Set after the whole time record is copied, since that copy would overwrite it.
  uit.Tijden.hernummeren = hernummeren;
}

void KwartLengteStap2D(int basisGevallen, double maat, const RekenMeldingen& meld, Shell& shell, Resultaten2D& uit) {
  if (!KwartLengteOverschreden(uit.KnoopVerplaatsingen, basisGevallen, 3, 2, maat)) return;
  meld.Piep(Geluid::Fout);
  shell.Waarschuwing(meld.T(2447));
  uit.ExtremeVerplaatsingen = true;
}

void VoegCombinatiesToe2D(int basisGevallen, std::size_t vergelijkingen, std::size_t eindKrachten,
                          const std::vector<CombinatieLeden>& combinaties, Resultaten2D& uit) {
  VoegCombinatiesToe(uit.KnoopVerplaatsingen, basisGevallen, vergelijkingen, combinaties);
  VoegCombinatiesToe(uit.Staafkrachten, basisGevallen, eindKrachten, combinaties);
  VoegCombinatiesToe(uit.Staafkrachten2, basisGevallen, eindKrachten, combinaties);
}

std::vector<bool> GesteundeKnopen2D(const Model& m, int N, std::size_t grootte) {
  // Indexed by node number: entry 0 stays false and `grootte` must be at least N + 1.
  std::vector<bool> gesteund(grootte, false);
  for (int n = 1; n <= N; ++n)
    for (int c = 0; c < 3; ++c) gesteund[n] = gesteund[n] || IsVoorgeschreven(Oplegging(m, n, c));
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i) {
    const int n = m.VerendeKnopen.KnNr[i];
    const auto& v = m.VerendeKnopen.Veerstijfh[i];
    // Rows only add support: a later row of zeros does not clear a node marked earlier.
    if (n >= 1 && n <= N && (v[1] != 0 || v[2] != 0 || v[3] != 0)) gesteund[n] = true;
  }
  return gesteund;
}
