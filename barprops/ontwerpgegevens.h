#pragma once
// The data of the design checks that the bar-property windows hand to their data windows,
// without a window: the buckling length ratios of the Euler check, the timber kinds,
// service classes and load-duration classes of EN 1995-1-1, the constants of the
// reinforcement design (national set or EN 1992-1-1) and the mild steel beside
// prestressing cables. The windows (barprops/ui) fill their grids from a working copy of
// the model, read the cells back into that copy, check it here and write it into the
// model only when every check passed.
//
// Messages are built from the text table in the language of `taalOffset`; a function that
// refuses returns its message, "" when it accepts.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/modelvoorspanning.h"

class Model;
struct TStEig;

// ---- Euler buckling -------------------------------------------------------------------------

/// Opening of the 2D and 3D buckling windows: the ratio arrays, the inertias out of the plane
/// and the computed-by-program flags sized to the bar count; an in-plane (local Y) ratio of
/// exactly 0 becomes 1.0, an out-of-plane (local Z) ratio not above 0 becomes 1.0 (a negative
/// in-plane ratio stays, so that OK names it); a ratio so filled in is marked as a default
/// (checks/knikverhouding.h). `metTraagheid`: also the 2D inertias.
void KnikStandaarden(Model& m, bool metTraagheid);

/// OK of the 3D buckling window: every bar whose ratio is not computed by the program needs a
/// Y ratio (3845 + bar + 3846) and a Z ratio (3845 + bar + 3847) above 0; the first failure.
std::string ControleKnik3D(const Model& m, int taalOffset);

/// OK of the design-list buckling window: the moment of inertia out of the plane (the sixth
/// value of `OntwerpOptie.Eigenschappen2D`, entry j at element j) of every entry above 0
/// (720 + entry + 1384); the first failure.
std::string ControleKnikOntwerpLijst(const Model& m, int taalOffset);

// ---- Eurocode 5 timber ------------------------------------------------------------------------

/// The nine timber kinds in the order of EN 1995-1-1 Table 3.1 (0 solid timber .. 8 MDF).
inline constexpr int AantalHoutSoorten = 9;

/// γM of kind `soort` (EN 1995-1-1 Table 2.3): 1.25 glued laminated timber; 1.2 LVL,
/// plywood and OSB; 1.3 solid timber and the particle and fibre boards.
double GammaMHoutSoort(int soort);

/// Kind `soort` (0..8) may be used in service class `klasse` (0..2 for classes 1..3)
/// (EN 1995-1-1 Table 3.1): OSB, particleboard and hard fibreboard not in class 3; medium
/// fibreboard and MDF in class 1 only.
bool HoutSoortPastBijKlasse(int soort, int klasse);

/// Opening of the timber window: every per-bar timber and buckling array sized to the bar
/// count, the load-duration rows to the base cases (plus the earthquake case when it is on);
/// a bar without a kind gets solid timber, without a class class 1, a load case without a
/// load-duration class "permanent"; an in-plane ratio not above 0 becomes 0.5 (marked as a
/// default) and a
/// lateral-torsional ratio of exactly 0 becomes 1.0.
void HoutStandaarden(Model& m);

/// A click on the mark of kind `soort` of bar `staaf` (from 1): the mark toggles; a mark set
/// on a kind that the bar's service class does not allow is cleared again and refused with
/// text 3931; a mark that stays set clears the bar's other kinds and writes the kind's γM
/// into `HoutMateriaalfactorWaarde`. Returns the refusal, "" otherwise.
std::string KlikHoutSoort(TStEig& st, int staaf, int soort, int taalOffset);

/// A click on service class `klasse` (0..2) of bar `staaf`: a class that the bar's kind does
/// not allow is refused with text 3932 and left clear (also when the click would clear it);
/// otherwise the mark toggles and, when set, clears the bar's other classes.
std::string KlikServiceKlasse(TStEig& st, int staaf, int klasse, int taalOffset);

/// A click on load-duration class `duur` (0..4) of load case `geval` (from 1; the earthquake
/// case after the base cases): the mark toggles and, when set, clears the other classes.
void KlikBelastingduur(TStEig& st, int geval, int duur);

/// "Equal ^" of a mark column: the mark of the first row copied to every other row (also
/// when it is clear); rows where it is set lose their other marks. `rijen` the mark rows
/// (kinds, classes or load-duration classes, the earthquake row included).
template <std::size_t N>
void GelijkMarkering(std::vector<std::array<bool, N>>& rijen, int kol) {
  if (rijen.size() < 2 || kol < 0 || static_cast<std::size_t>(kol) >= N) return;
  const bool aan = rijen[0][static_cast<std::size_t>(kol)];
  for (std::size_t r = 1; r < rijen.size(); ++r) {
    rijen[r][static_cast<std::size_t>(kol)] = aan;
    if (aan)
      for (std::size_t k = 0; k < N; ++k)
        if (k != static_cast<std::size_t>(kol)) rijen[r][k] = false;
  }
}

/// The kind (0..8) and the service class (0..2) of bar `staaf`: the first set mark; empty
/// when none is set.
std::optional<int> GekozenHoutSoort(const TStEig& st, int staaf);
std::optional<int> GekozenServiceKlasse(const TStEig& st, int staaf);

/// OK of the design-list timber window: per entry (from 1, index entry − 1) the moment of
/// inertia out of the plane (1271 + entry + 1272) and then the torsion moment of inertia
/// (1271 + entry + 1273) above 0; the first failure.
std::string ControleHoutOntwerpLijst(const Model& m, int taalOffset);

// ---- Reinforced-concrete constants ------------------------------------------------------------

/// The constants of the national window: C1 to C7 (the NEN 6720 values by default) and the
/// angles α and θ in degrees.
struct WapeningsFactorenNEN {
  std::array<double, 7> C{0.72, 1.2, 1.15, 0.735, 0.035, 1.4, 2.5};
  double Alfa = 90, Theta = 45;
};
/// The constants of the Eurocode window: αcc, γC, αct, γS, CRd,c·γC, k1 and the two angles.
struct WapeningsFactorenEC {
  std::array<double, 6> C{1.0, 1.5, 1.0, 1.15, 0.18, 0.15};
  double Alfa = 90, Theta = 45;
};

/// The texts of the national window's seven constant fields when they hold the NEN 6720
/// values: "0.720", "1.200", "1.150", "0.735", "0.035", "1.400", "2.500".
bool IsNENStandaard(const std::array<std::string, 7>& teksten);

/// The national checks, each with its own message, all evaluated: C1, C2, C3, C5, C6 and C7
/// above 0 (3034; C4 may be 0 or negative), α at least 45° (4191), θ from 30° to 60° (4192).
std::vector<std::string> ControleWapeningsFactorenNEN(const WapeningsFactorenNEN& f, int taalOffset);

/// The Eurocode checks in order, stopping at the first failure: C1 to C6 above 0, α above 0
/// and at most 90° (text 2984), θ above 0 with 1 ≤ cot θ ≤ 2.5 (EN 1992-1-1 (6.7N), so θ
/// from arctan 0.4 ≈ 21.80° to 45°; the fixed Dutch text in every language).
std::string ControleWapeningsFactorenEC(const WapeningsFactorenEC& f, int taalOffset);

/// The Dutch text of a compression-strut angle outside the range, shown in every language.
inline constexpr const char* HoekBuitenBereikTekst =
    "De grootte van een ingevoerde hoek valt buiten het toepassingsgebied";

// ---- Reinforcement beside prestressing --------------------------------------------------------

/// Opening of the window: one record per bar; a steel grade not above 0 becomes 500 N/mm²,
/// a cover not above 0 becomes 0.05 m, a negative reinforcement area 0.
void ExtraWapeningStandaarden(Model& m);

/// The check of OK, bar by bar and column by column: steel grade above 0 (5056), covers above
/// 0 (5057, 5058), areas 0 or more (5059, 5060); "For beam no. " (703) + bar + the text of
/// the first failure.
std::string ControleExtraWapening(const std::vector<TExtraWapBijVoorspanning>& rijen, int taalOffset);

/// The height and width of the rectangle that bar `staaf` (from 1) has by its properties, as
/// the section grid shows them: prismatic h = √(12·I/A), b = A/h; tapered the width, and the
/// height at the beginning when both heights agree within 1e-6, else the text "Variable".
/// "n.a." where the rectangle cannot be formed (an area or inertia not above 0). Numbers in
/// " 0.000E+00" form when `emacht`, else fixed with 3 decimals in 6 places.
struct RechthoekMaten {
  std::string hoogte, breedte;
};
RechthoekMaten ExtraWapeningDoorsnede(const Model& m, int staaf, bool emacht, int taalOffset);
