/*
 * Turns the critical load factors of a shared divided analysis into results for the caller and
 * messages for the user. Both entry points pass slot numbers to BepaalKnikfactorenVerdeeld3D, base
 * cases first and combinations after them, and read the factors back in the order they asked for.
 * One asks for a single slot, the other for every slot in one call, after which it spreads the
 * answers over the arrays of `a`. KnikFout and EigenAfgebroken end here as a return value, and the
 * two functions give that value opposite meanings.
 */
#include "eigenanalysis/kritiekefactoren3d.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/shell.h"
#include "eigenanalysis/knikdeling3d.h"
#include "model/model.h"
#include "numerics/eigenoplosser.h"
#include "solver3d/berekening3d.h"
#include "texts/vluchtigeinformatie.h"

namespace {

/// The notice of the slots `zonder` (as KnikAnalyse3D::Bepaal numbers them, of the static
/// results `r` of `m`) that have no critical factor: text 9325 and the cases (9262, 9263,
/// 9265); empty when there are none.
std::string GeenFactorNotitie(const RekenMeldingen& meld, const Model& m, const Resultaten3D& r,
                              const std::vector<int>& zonder) {
  if (zonder.empty()) return {};
  std::string t = meld.T(9325);
  for (std::size_t i = 0; i < zonder.size(); ++i) {
    const int s = zonder[i];
    if (i > 0) t += ", ";
    // Combinations must be tested first, since their slots also pass the next test. With 3 base
    // cases in `m` and 4 in `r`, slot 5 is combination 2, slot 3 gets text 9265 without a number,
    // and slot 0 is case 1.
    if (s >= r.AantalBasisBelastingen) {
      t += meld.T(9263) + std::to_string(s - r.AantalBasisBelastingen + 1);
    } else if (s >= m.AantalBasisBelastingen) {
      t += meld.T(9265);
    } else {
      t += meld.T(9262) + std::to_string(s + 1);
    }
  }
  return t + ".";
}

}  // namespace

bool BepaalKnikfactor3D(const Model& m, const Resultaten3D& r, int geval, bool basis,
                        const RekenOpties& opties, Shell& shell, KnikFactor3D& uit) {
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  try {
    const int slot = basis ? geval : r.AantalBasisBelastingen + geval;
    VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(m, r, {slot}, opties, shell);
    uit = std::move(v.factoren.front());
    // Written as a negation so that a NaN counts as no factor too, like −1. The result is still
    // true: the analysis ran, and the caller must look at `uit.factor` itself.
    if (!(uit.factor > 0)) {
      shell.Notitie(GeenFactorNotitie(meld, m, r, {slot}), VluchtigeInformatieDuur);
    } else if (!v.geconvergeerd) {
      shell.Notitie(meld.T(9323), VluchtigeInformatieDuur);
    }
    return true;
  } catch (const KnikFout& e) {
    meld.Piep(Geluid::Fout);
    shell.Fout(e.what());
  } catch (const EigenAfgebroken&) {
  }
  // Reached after either exception; EigenAfgebroken gets here without beep or message.
  return false;
}

bool BepaalAlfaCrAlleGevallen(const Model& m, const Resultaten3D& r, const RekenOpties& opties,
                              Shell& shell, AlgemeneMethode& a,
                              const std::function<void(int)>& voortgang, int maximum, KnikOpties ko) {
  if (!AlfaCrGevraagd(m)) return false;
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const int B = r.AantalBasisBelastingen, C = r.AantalCombinaties;
  const int totaal = B + C;
  int teller = 1;
  // Shared by both loops through `teller`. With 2 base cases, 2 combinations and maximum 100 it
  // reports 25, 50, 75 and 100.
  auto positie = [&] {
    if (voortgang && totaal > 0)
      voortgang(static_cast<int>(std::nearbyint(static_cast<double>(maximum) * teller / totaal)));
  };
  // Cleared before the analysis, so that after an exception a flag from an earlier run cannot
  // vouch for the arrays.
  a.AlphaCrBerekend = false;
  try {
    // One division for every case and combination, K formed once per division.
    std::vector<int> slots(static_cast<std::size_t>(std::max(totaal, 0)));
    for (int k = 0; k < totaal; ++k) slots[static_cast<std::size_t>(k)] = k;
    VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(m, r, slots, opties, shell, ko);
    a.Delingen = std::move(v.punten);
    a.Deling = {v.grootsteDeling, v.analyses, v.geconvergeerd};
    // The base cases, then the combinations.
    a.AlfaCr.assign(static_cast<std::size_t>(B), -1.0);
    a.EtaCr.assign(static_cast<std::size_t>(B), {});
    a.EtaCrBinnen.assign(static_cast<std::size_t>(B), {});
    for (int k = 0; k < B; ++k) {
      positie();
      KnikFactor3D& f = v.factoren[static_cast<std::size_t>(k)];
      // The factor is copied while the mode is moved out, because the search for missing factors
      // below still reads it from `v`.
      a.AlfaCr[static_cast<std::size_t>(k)] = f.factor;
      a.EtaCr[static_cast<std::size_t>(k)] = std::move(f.vorm);
      a.EtaCrBinnen[static_cast<std::size_t>(k)] = std::move(f.knopen);
      ++teller;
    }
    a.AlfaCrComb.assign(static_cast<std::size_t>(C), -1.0);
    a.EtaCrComb.assign(static_cast<std::size_t>(C), {});
    a.EtaCrCombBinnen.assign(static_cast<std::size_t>(C), {});
    for (int k = 0; k < C; ++k) {
      // Combinations follow the base cases: with B = 3, combination index 1 is slot 4.
      KnikFactor3D& f = v.factoren[static_cast<std::size_t>(B + k)];
      a.AlfaCrComb[static_cast<std::size_t>(k)] = f.factor;
      a.EtaCrComb[static_cast<std::size_t>(k)] = std::move(f.vorm);
      a.EtaCrCombBinnen[static_cast<std::size_t>(k)] = std::move(f.knopen);
      positie();
      ++teller;
    }
    a.AlphaCrBerekend = true;
    std::vector<int> zonder;
    for (int k = 0; k < totaal; ++k)
      if (!(v.factoren[static_cast<std::size_t>(k)].factor > 0)) zonder.push_back(k);
    // One notice: the cases without a factor, then (on a line of its own) that the
    // division stopped short.
    std::string notitie = GeenFactorNotitie(meld, m, r, zonder);
    if (!a.Deling.geconvergeerd) notitie += (notitie.empty() ? "" : "\n") + meld.T(9323);
    if (!notitie.empty()) shell.Notitie(notitie, VluchtigeInformatieDuur);
    // False means success here.
    return false;
  } catch (const KnikFout& e) {
    meld.Piep(Geluid::Fout);
    shell.Fout(e.what());
  } catch (const EigenAfgebroken&) {
  }
  return true;
}

