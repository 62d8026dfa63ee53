#pragma once
// The Eurocode 3 (EN 1993-1-1) check of a steel bar of a space frame at one division point
// (`UnityCheckEurocode3Staaf3D`): the section classes about y and z (5.5, Table 5.2), the
// cross-section rules of 6.2 sorted by the forces present (thirteen force cases: axial
// force, bending about y or z, shear along z or y, torsion, and their combinations, with
// St. Venant and warping stresses of results3d/wringing3d.h) and, with the buckling check
// on and the bar not on elastic bedding, the member checks of 6.3:
// flexural and torsional buckling, lateral-torsional buckling and the interaction of
// compression with bending about both axes (6.61, 6.62 by Annex A or B, or the general
// method of 6.3.4 with the critical load factor α_cr of the case). The Eurocode rules
// themselves are the plain functions of design/staal/ (ec3doorsnede.h, ec3knik.h,
// ec3interactie.h).
//
// Units: the check computes in N and mm; forces N, moments N·mm, stresses N/mm². The model
// adapter (Eurocode3Controle3D) converts the model's units at entry; the strengths
// (`MaxMinSpanningen3D`) and the section dimensions are N/mm² and mm as entered.
//
// Force cases (t0 = 1e-12 × the largest force at the point; "present" above t0, "absent"
// below it): 1 nothing (unity 0, cause 1, no member check); 2 tension, 3 compression
// alone; 4 M_y, 5 M_z alone; 6 V_z, 7 V_y alone; 8 M_y with V_z; 9 M_z with V_y; 10 torsion
// alone; 11 torsion with V_z (N, M_y, M_z and V_y exactly 0); 12 torsion with V_y (N, M_y,
// M_z and V_z exactly 0); 13 any other combination. A force of exactly t0 is neither present nor absent (case 13).
//
// Resistances, each divided by γM0:
//   axial: A·f (f_t in tension, f_y in compression); shear: V_pl,Rd = A_v·(f_t/√3) with A_v
//   of design/staal/ec3doorsnede.h (V_z the web direction, V_y the flange direction), reduced for
//   torsion by 6.2.7(9) (I, H √(1 − τ/(1.25τ_R)), channel the same minus τ_w/τ_R, hollow
//   sections 1 − τ_t/τ_R, solid rectangle none); ρ = (2|V|/V_Rd − 1)² from |V| = ½V_Rd on
//   (at most 1) reduces W and A;
//   bending: class 1, 2 α·W (α = W_pl/W_el per axis), class 3, 4 W, at each of the two
//   edges of the axis; with a normal force the plastic moment reduced by 6.2.9.1
//   (MomentReductieEC3) and the yield stress reduced for the torsion stresses at the
//   edge, f_red = √((f − σ_w)² − 3τ²); where the normal force needs no reduction the von
//   Mises form √((M/W + σ_w)² + 3τ²)/f; class 3 and 4 by the linear sum of 6.2.9.2
//   (|N|/A + M_y/W_y + M_z/W_z against f_red).
//   A resistance that vanishes (f − σ_w ≤ 0, a radicand ≤ 0, a torsion-reduced shear
//   resistance ≤ 0, ρ = 1, a reduced moment ≤ 0) gives the value 1000, never a NaN.
// The cross-section unity check is the larger of (the y bending value + the z bending
// value, cause 1) and the partial values U2 … U9 (cause 2 … 9, the first largest):
//   2 axial force; 3 V_z; 4 V_y; 5 torsion shear in the flange (St. Venant with warping),
//   6 in the web; 7 warping normal stress in the flange; 8 torsion shear in the flange
//   where the warping part is the larger; 9 the same in the web.
//
// Member checks S1 (about y with lateral-torsional buckling), S2 (about z), S3 (0) and S4
// (torsional buckling; bending without compression; the general method's check with a
// lateral-torsional part). Buckling lengths β_y·L and β_z·L (`KnikInVlakVerhouding`,
// `KnikUitVlakVerhouding`), with the general method α_cr instead:
//   compression, no moment along the bar: χ of 6.3.1 (none at λ̄ ≤ 0.2 or |N|/N_cr < 0.04
//     with buckling lengths) per axis, the y curve about y and the z curve about z; S4
//     torsional buckling by N_cr,TF (with `InclusiefTorsieknikstabiliteit`), else |N|/(A·f_y/γM1);
//   no compression, a moment along the bar: S4 = u_LT + u_Mz, u_LT = |M_y|/(χ_LT·W_y·f_y/γM1)
//     (I, H by 6.3.2.3 with k_c and f, none (χ_LT = 1) at λ̄_LT ≤ 0.4 or |M_y|/M_cr ≤ 0.16;
//     circular hollow χ_LT = 1; other sections 6.3.2.2 curve d, none at 0.2 or 0.04),
//     u_Mz = |M_z|/(W_z·f_y/γM1); W the mean of the two edges, times α for class 1, 2;
//   compression with a moment along the bar: 6.61 and 6.62 with Annex A or B
//     (`InteractieFactorMethode` 1 or 2), or the general method: characteristic
//     resistances in the slenderness, divided once by γM1. The general method covers
//     bending about one axis (6.3.4(1)): a compressed point with M_y and M_z both present
//     is not available, with a message that names the classic method.
// A member value above the cross-section value replaces it; the cause stays that of the
// cross-section. Marks: element 0 S1 governs, 1 S2 (also when equal), 2 S3; none for S4.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/staal/ec3doorsnede.h"
#include "results3d/puntevaluatie3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "results3d/wringing3d.h"
#include "stability/knikfactor3d.h"

class Model;
class Resultaten3D;
struct StaafGeval3D;

/// The bar as the check needs it, in N and mm.
struct EC3Staaf3D {
  SectieEC3 Sectie;              ///< kind and dimensions (circular hollow: b = h = outer diameter)
  double E = 0, G = 0;           ///< [N/mm²]
  double A = 0, It = 0, Iy = 0, Iz = 0, Iw = 0;  ///< [mm², mm⁴, mm⁶]
  double AlfaY = 1, AlfaZ = 1;   ///< W_pl/W_el about y and z (a stored 0 counts as 1)
  std::array<double, 5> W{};     ///< W_y above, W_y under, W_z above, W_z under, W_t [mm³]
  double ft = 0, fy = 0;         ///< tension and compression strength, sizes [N/mm²]
  double GammaM0 = 1, GammaM1 = 1;
  double L = 0;                  ///< bar length [mm]
  double BetaY = 1, BetaZ = 1;   ///< buckling length factors about y and z
};

/// The moment lines of the bar for the member checks, N·mm with their signs, n + 1 points.
struct EC3Lijnen3D {
  std::vector<double> My, Mz;
  char VormMy = 'A', VormMz = 'A';   ///< shape codes (results3d/momentenlijnvorm3d.h)
  double MmaxY = 0, MmaxZ = 0;       ///< the largest |M_y|, |M_z| [N·mm]
  /// The largest deflection [mm] in the plane of M_y (along local z) and of M_z (along
  /// local y), for C_my,0 and C_mz,0 of Annex A; empty when not formed.
  std::optional<double> DoorbuigingY, DoorbuigingZ;
};

/// The model switches of the check.
struct EC3Opties3D {
  bool Stabiliteit = false;          ///< `KnikControleEC3`, and the bar not on elastic bedding
  bool AlgemeneMethode = false;      ///< `KnikEigenwaardenBerekenen`
  double AlfaCr = -1;                ///< α_cr of the case (−1: none known)
  int InteractieMethode = 2;         ///< 1 Annex A, 2 Annex B
  bool TorsieKnik = false;           ///< `StEig.InclusiefTorsieknikstabiliteit`
  /// The earthquake case: the bar's largest earthquake normal force by size [N]
  /// (`Aardbeving.MaxNormaalKracht`), which takes the place of |N| in the web class of a
  /// point in compression and bending, and at a point with several forces (case 13) in
  /// the reduced plastic moments of I, H, channel and rectangular hollow sections (the
  /// force of a single mode understates it).
  std::optional<double> AardbevingNormaalKracht;
};

/// The forces at the point [N, N·mm], N tension positive; the other forces by size.
struct EC3Krachten3D {
  double N = 0, Mx = 0, My = 0, Mz = 0, Vy = 0, Vz = 0;
};

/// The torsion stresses at the point [N/mm², sizes]: I and H (TauW, SigmaW), channels
/// (TauW1 … SigmaW2), other sections τ_t = |M_x/W_t|.
struct EC3TorsieSpanningen3D {
  double TauSvFlens = 0, TauSvLijf = 0;
  double TauW = 0, SigmaW = 0;
  double TauW1 = 0, TauW2 = 0, TauW3 = 0, SigmaW1 = 0, SigmaW2 = 0;
  double TauT = 0;
};

/// The values of the member checks, for the reports and for checking by hand [N, mm].
struct EC3KnikWaarden3D {
  double LcrY = 0, LcrZ = 0;
  double NcrY = 0, NcrZ = 0, NcrT = 0;
  double LambdaY = 0, LambdaZ = 0, LambdaT = 0, ChiY = 1, ChiZ = 1, ChiT = 1;
  double NbyRd = 0, NbzRd = 0;
  double C1 = 1, Mcr = 0, LambdaLT = 0, ChiLT = 1, Kc = 1, F = 1, MbRd = 0, MzRd = 0;
  double kyy = 0, kyz = 0, kzy = 0, kzz = 0;
  double LambdaOp = 0;               ///< general method
};

/// The answer of the check at a point.
struct EC3Uitkomst3D {
  std::optional<double> Unity = 0;   ///< empty: the check cannot be formed (see `Fout`)
  int Code = 1;                      ///< governing cause 1..9
  int KlasseY = 1, KlasseZ = 1;
  std::array<bool, 4> KnikKip{};     ///< `KnikKipMaatgevend` of the point
  bool TorsieKnikMaatgevend = false; ///< torsional buckling gave the largest buckling value
  int Krachtgeval = 0;               ///< force case 1..13
  double UnityDoorsnede = 0;         ///< U0, the cross-section unity check
  std::array<double, 10> U{};        ///< partial values, U[c] of cause c (U[0] unused)
  std::array<double, 4> S{};         ///< member values S1 … S4
  bool StabiliteitGetoetst = false;  ///< the member checks ran
  bool GeenAlfaCr = false;           ///< general method without α_cr: no member check
  std::optional<std::array<double, 2>> KnikLengteVerhouding;  ///< β_y, β_z used
  EC3KnikWaarden3D Knik;
  std::string Fout;                  ///< why the check could not be formed
};

/// The check of one point. `i` is the point's index in `lijnen` (0..n).
EC3Uitkomst3D UnityCheckEurocode3Staaf3D(const EC3Staaf3D& staaf, const EC3Krachten3D& k,
                                         const EC3TorsieSpanningen3D& t, const EC3Lijnen3D& lijnen, int i,
                                         const EC3Opties3D& opties);

/// Per-point value of the reduced yield stress √((f − σ)² − 3τ²): 0 when f − σ ≤ 0 or the
/// radicand is 0 or less (a resistance that has vanished).
double GereduceerdeVloeiSpanning(double f, double sigma, double tau);

/// The bar data of bar `staaf` in N and mm (SI units only; empty for another unit pair or
/// for a bar the model does not hold).
std::optional<EC3Staaf3D> EC3StaafVanModel(const Model& m, int staaf, double L);

/// The check of the evaluator's Eurocode 3 path: UnityCheckEurocode3Staaf3D with the bar
/// data of the model, the torsion stresses of the bar's twist function, the moment lines
/// and deflections of the distribution, and α_cr of the case from the given tables (per
/// base case and per combination, −1 or a missing entry: none).
///
/// With earthquake loading on (results3d/puntevaluatie3d.h):
/// - the earthquake case is checked mode by mode on the modal force lines, each with its
///   own moment lines, shape codes and twist function (WringingModaal3D), with α_cr of the earthquake case and the bar's largest earthquake normal
///   force in the web class (`AardbevingNormaalKracht`); the unity check is the modal
///   combination (CombineerModaalInPunt3D), the cause, classes and marks are those of the
///   mode with the largest unity check (cause 1 when no mode has one above 0);
/// - a combination is checked base case by base case, each formed whole (member loads
///   included) with its own α_cr, and its unity check is the sum of |factor| × the case's
///   unity check, the earthquake case's term |factor| × its modal unity check (a negative
///   factor never lowers the check). Cause, classes and marks: those of the earthquake
///   case's governing mode when the combination holds it, else those of the largest term.
/// The earthquake paths need the earthquake results (ZetAardbeving); without them those
/// points are not available, with a message. `taal` is the language offset of the
/// messages.
class Eurocode3Controle3D : public PuntControle3D {
 public:
  Eurocode3Controle3D(const Model& m, const Resultaten3D& r, std::vector<double> alfaCr = {},
                      std::vector<double> alfaCrComb = {}, int taal = 20000);
  /// With the critical load factors of every case and combination (BepaalAlfaCrAlleGevallen).
  Eurocode3Controle3D(const Model& m, const Resultaten3D& r, const AlgemeneMethode& a, int taal = 20000)
      : Eurocode3Controle3D(m, r, a.AlfaCr, a.AlfaCrComb, taal) {}
  PuntAntwoord3D Controleer(const PuntVraag3D& vraag) const override;
  /// The full answer of the last point checked.
  const EC3Uitkomst3D& Laatste() const { return laatste_; }
  double AlfaCr(BelastingKeuze3D keuze) const override;

 private:
  const Model& m_;
  const Resultaten3D& r_;
  std::vector<double> alfaCr_, alfaCrComb_;
  int taal_;
  // Formed once per bar and case.
  mutable int staaf_ = 0;
  mutable BelastingKeuze3D keuze_;
  mutable const Krachtsverdeling3D* verdeling_ = nullptr;
  mutable Wringing3D wringing_;
  mutable EC3Lijnen3D lijnen_;
  mutable EC3Uitkomst3D laatste_;
  /// The base cases of the combination evaluated with earthquake loading on, formed once
  /// per bar, combination and division count.
  struct BasisGeval {
    Krachtsverdeling3D Verdeling;
    char VormMy = 'A', VormMz = 'A';
    EC3Lijnen3D Lijnen;
    Wringing3D Wringing;
  };
  mutable int combStaaf_ = 0, combNummer_ = 0, combN_ = 0;
  mutable std::vector<double> combPlaatsen_;  ///< the combination's special places they hold
  mutable std::vector<BasisGeval> basisGevallen_;
  /// The modal force lines with their moment lines, formed once per bar, division count
  /// and earthquake results (element index as in ModaleVerdelingen3D).
  mutable const AardbevingResultaten* modaalBron_ = nullptr;
  mutable int modaalStaaf_ = 0, modaalN_ = 0;
  mutable std::vector<double> modaalPlaatsen_;  ///< the special places the lines hold
  mutable std::vector<BasisGeval> modaal_;
  /// `h` with the moment lines, shape codes and (with `doorbuiging`) deflections of its
  /// distributions when they are valid.
  BasisGeval MetLijnen(StaafGeval3D h, bool doorbuiging) const;
  /// The earthquake case (number `geval`) at the point of `q` with the options `o`;
  /// `details` gets the answer of the governing mode.
  ModaleCombinatie3D Modaal(const PuntVraag3D& q, int geval, const EC3Opties3D& o, EC3Uitkomst3D& details) const;
};
