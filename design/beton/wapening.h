#pragma once
// The reinforcement of a rectangular reinforced-concrete section at one division point of
// a bar: the bending reinforcement on two opposite faces, the compression-zone depths,
// the minimum reinforcement, whether shear reinforcement is needed and how much, and one
// message code. `BerekenWapening2D` designs a 2D bar by Eurocode 2 (EN 1992-1-1), by the
// fixed factors of the Dutch code NEN 6720 or by the user's constants C1..C7, as the model
// says; `BerekenWapening3D` designs one bending axis of a 3D bar by Eurocode 2 and adds
// torsion to the shear decision. Pure functions: they allocate nothing and keep no state.
//
// Faces: a positive moment value is designed with its tension reinforcement on the first
// face ("ABOVE" in 2D and for the 3D y axis, "LEFT" for the 3D z axis), a zero or negative
// one on the second face ("UNDER", "RIGHT"). Each call designs two moment values, the
// point's value on each of two moment lines (the shifted positive and negative moment
// lines of a chain of concrete bars, or the plain moment line twice). A message that
// names a face names the face of the moment value it is about, and a calculation whose
// face has no cover fails (that face gets nothing from it).
//
// A section in tension over its whole depth (both edges above the design tensile
// strength under N and the first moment value) gets tension reinforcement on both faces:
// each layer takes N by the lever arms of the two layers about the centroid, plus or
// minus M/z (z the distance between the layers), the larger over the two moment values.
//
// Units: the model's units in (the length and force factors of its SI unit pair convert
// to N and mm: kN-m 1000/1000, kN-mm 1/1000, N-m 1000/1, N-mm 1/1; another pair 1/1);
// fck and fyk in N/mm². Out: areas and minima in mm², depths in mm, percentages of b·d,
// shear reinforcement Asw in mm² per mm of bar, per m for the metre pairs.
//
// Bending (both settings): the concrete takes the bilinear stress-strain diagram of EN
// 1992-1-1 3.1.7 (strain ε_c3 at the design strength f_c, ε_cu at the edge); the depth
// x of the compression zone follows from the moment about the tension steel, M − N(h/2 − c)
// = f_c·b·x·((1 − r/2)·d − x·(1 − r + r²/3)/2), r = ε_c3/ε_cu, and As = ((1 − r/2)·b·f_c·x + N)
// / f_yd. No compression reinforcement is designed: where the steel would not yield
// (f_yd/E_s above (d − x)·ε_cu/x, E_s = 210000 N/mm²) the message says so and the area
// stands.

#include "model/modeltypes.h"

class Model;

/// The messages of a design (the numbered texts of the 2D reports; see
/// WapeningMeldingTekstPositie).
enum WapeningMelding : int {
  GeenMelding = 0,
  NietGescheurd = 1,          ///< neither face needs reinforcement: practical percentage
  TeGrootBoven = 2,           ///< no solution for a positive moment value (first face)
  TeGrootOnder = 3,           ///< the same for a zero or negative one (second face)
  DrukzoneBuitenBoven = 4,    ///< no compression zone inside the section, first face
  DrukzoneBuitenOnder = 5,    ///< the same, second face
  NietVloeiendBoven = 6,      ///< the steel does not yield (brittle), first face
  NietVloeiendOnder = 7,      ///< the same, second face
  GeenBetonKwaliteit = 8,
  GeenStaalKwaliteit = 9,
  GeenDekkingBoven = 10,      ///< no cover on the first face
  GeenDekkingOnder = 11,      ///< no cover on the second face
  GeenBreedte = 12,
  MinimumBoven = 13,
  MinimumOnder = 14,
  MinimumBeide = 15,
  GeheelGescheurd = 16,       ///< the whole section is in tension: both faces in tension
  DrukdiagonaalBezwijkt = 17,  ///< the shear force crushes the compression struts
  PraktischOnder = 18,        ///< only the second face is empty (2D)
  PraktischBoven = 19,        ///< only the first face is empty (2D)
};

/// The position of the text of message `code` in the numbered texts: 1730 + code for 1..16,
/// 4185 for 17, 4850 for 18, 4851 for 19; with `linksRechts` (3D bending about z) the
/// LEFT/RIGHT set 4163 + code for 1..16. 0 for code 0 or an unknown code.
int WapeningMeldingTekstPositie(int code, bool linksRechts = false);

/// The largest absolute value of `lijn` over the points 0..n (`MaximaleAbsoluteWaarde`),
/// n limited to the line's last point; 0 for no points.
double MaximaleAbsoluteWaarde(const TKrachtsverdeling& lijn, int n);

/// The design of one 2D section.
struct WapeningInPunt2D {
  int MeldingCode = 0;          ///< WapeningMelding
  double AsBoven = 0;           ///< first face ("ABOVE") [mm²]
  double AsOnder = 0;           ///< second face ("UNDER") [mm²]
  double XNegatief = 0;         ///< compression zone of a zero or negative moment value [mm]
  double XPositief = 0;         ///< compression zone of a positive moment value [mm]
  bool DekkingVlag = false;     ///< the second moment value is positive
  bool DwarskrachtNodig = false;
  double PercentageBoven = 0, PercentageOnder = 0;  ///< 100·As/(b·d)
  double Asw = 0;               ///< shear reinforcement (Eurocode setting only)
  double Minimum1 = 0, Minimum2 = 0;  ///< minimum of the first / second calculation [mm²]
};

/// The 2D design at point `punt` (`BerekenWapening2D`): the moment values M1[punt] and
/// M2[punt], the shear V[punt] (lines in model units, read whole only for their largest
/// moments), normal force N (tension positive), the concrete data of the bar (fck, fyk
/// [N/mm²], covers ABOVE and UNDER to the reinforcement [L]), height h and width b [L].
/// `huidigGeval` is the base case (from 0) being designed, for the earthquake rule (no
/// additional tensile force from shear in the earthquake case); −1 for none. A depth or
/// minimum that no calculation wrote is 0. Throws std::out_of_range when a line has no
/// point `punt`.
WapeningInPunt2D BerekenWapening2D(const Model& m, int punt, const TKrachtsverdeling& M1,
                                   const TKrachtsverdeling& M2, double fck, double fyk, double N,
                                   const TKrachtsverdeling& V, double dekkingBoven,
                                   double dekkingOnder, double h, double b, int huidigGeval = -1);

/// The design of one axis of a 3D section.
struct WapeningInPunt3D {
  int MeldingCode = 0;
  bool DekkingVlag = false;     ///< the second moment value exceeds NulTolerantie
  bool DwarskrachtNodig = false;
  double AsZijde1 = 0, AsZijde2 = 0;  ///< first and second face [mm²]
  double XNegatief = 0, XPositief = 0;  ///< [mm]
  double Percentage1 = 0, Percentage2 = 0;
  bool AswBerekend = false;     ///< the shear part ran (the caller keeps its Asw otherwise)
  double Asw = 0;
  /// The minimum reinforcement of the first and second calculation [mm²]
  /// (`MinimaleWapeningZijde1`, `MinimaleWapeningZijde2`); 0 when not computed.
  double MinimaleWapeningZijde1 = 0, MinimaleWapeningZijde2 = 0;
  /// |Asw| exceeds NulTolerantie: the caller marks the bar as needing shear reinforcement
  /// for this axis.
  bool DwarskrachtWapeningAanwezig = false;
};

/// The 3D design of one bending axis at point `punt` (`BerekenWapening3D`), always by
/// Eurocode 2: moment lines M1 and M2, shear line V of the axis, normal force N and
/// torsion moment Mx at the point, covers of the first and second face [L], h the depth
/// and b the width for this axis [L]. With `dwarskracht` false nothing of the shear part is
/// computed. Throws std::out_of_range when a line has no point `punt`.
WapeningInPunt3D BerekenWapening3D(const Model& m, int punt, const TKrachtsverdeling& M1,
                                   double fck, double fyk, double N, double Mx,
                                   const TKrachtsverdeling& M2, const TKrachtsverdeling& V,
                                   double dekking1, double dekking2, double h, double b,
                                   bool dwarskracht, int huidigGeval = -1);
