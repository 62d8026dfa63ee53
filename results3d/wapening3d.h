#pragma once
// The Eurocode 2 reinforcement of a reinforced-concrete 3D bar along its length: the lines
// it is designed from (the moment line shifted over the effective depth into a line of
// positive and a line of negative moments, and the shear line reduced near the ends of the
// beam), for the bar alone or for the chain of bars in line that it belongs to; the design
// at a division point about both bending axes with the biaxial bending factor of EN
// 1992-1-1 5.8.9; and the headings of the reinforcement tables of the 3D numeric report
// and of the 3D envelope report. The report section (results3d/wapeningsectie3d.h), the
// envelopes, the per-bar windows and the plots all design through WapeningInPunt, so that
// every one of them shows the same numbers.
//
// Two design directions, named after the bending axis:
//  - Y: bending about local y (My, loads in the Z direction), faces ABOVE (first, cover
//    StaafGewapendbeton[4], the face a positive moment value puts in tension) and UNDER
//    (second, cover [5]); depth h = [3], width b = [0]; its shear is Vz.
//  - Z: bending about local z (Mz, loads in the Y direction), faces LEFT (first, cover
//    [1]) and RIGHT (second, cover [2]); depth = [0], width = [3]; its shear is Vy.
// The shear line of a direction is reduced with the effective depth of that direction,
// d = depth − the cover of the face that the moment at the point puts in tension.
//
// Chains: a bar whose StEig.MomentShiftedCombStaaf entry is positive belongs to a chain
// (the input checks' result; when the model does not hold it for every bar, the same
// search as the checks). The chain is walked by its connections
// (bardiagrams/staafketen.h); its lines are joined, shifted and reduced as one beam and the
// bar's own stretch is returned. A chain whose bars do not all run one way is not shifted,
// nor is anything when MomentVerschuiving3D is off or StEig.GeenMomentVerschuiving is set.
//
// Units: lines, lengths and concrete dimensions in the model's units (F, L); fck and fyk
// in N/mm²; reinforcement areas in mm², compression zones in mm, ratios in percent of b·d,
// shear reinforcement in mm² per m (metre pairs) or per mm (millimetre pairs). The design
// needs SI units: an imperial model gets no design (WapeningInSI3D).

#include <functional>
#include <vector>

#include "bardiagrams/staafketen.h"
#include "design/beton/dubbelebuiging.h"  // the factor itself, for the callers of the one below
#include "design/beton/wapening.h"
#include "model/modeltypes.h"
#include "results3d/krachtsverdeling3d.h"
#include "texts/foutbox.h"

class Model;
class Resultaten3D;
struct AardbevingResultaten;

namespace nr3d {
class Regels;
struct RapportKader3D;
}  // namespace nr3d

/// The design direction: 0 bending about local y, 1 bending about local z.
enum WapeningsRichting3D : int { RichtingY = 0, RichtingZ = 1 };

/// The reinforcement design of an imperial model was asked: the Eurocode 2 design of this
/// program works in N and mm only.
class WapeningAlleenSI3D : public EKalvoFout {
 public:
  WapeningAlleenSI3D() : EKalvoFout("the reinforcement design needs SI units", "WapeningAlleenSI3D") {}
};

/// The model's units allow the reinforcement design (an SI unit system).
bool WapeningInSI3D(const Model& m);

/// The unit pair 1 or 3 (lengths in metres; imperial pairs by their number alone): the
/// reinforcement tables give shear reinforcement per m' and places in m.
bool WapeningInMeter3D(const Model& m);

/// The concrete data of a bar (row StaafGewapendbeton, index bar − 1; a missing row or
/// element reads 0) [L], fck, fyk [N/mm²].
struct BetonGegevens3D {
  double Breedte = 0, DekkingLinks = 0, DekkingRechts = 0;   ///< elements 0, 1, 2
  double Hoogte = 0, DekkingBoven = 0, DekkingOnder = 0;     ///< elements 3, 4, 5
  double fck = 0, fyk = 0;                                   ///< elements 6, 7

  /// Depth, width and the covers of the first and second face of direction `richting`.
  double Diepte(int richting) const { return richting == RichtingY ? Hoogte : Breedte; }
  double BreedteVan(int richting) const { return richting == RichtingY ? Breedte : Hoogte; }
  double Dekking1(int richting) const { return richting == RichtingY ? DekkingBoven : DekkingLinks; }
  double Dekking2(int richting) const { return richting == RichtingY ? DekkingOnder : DekkingRechts; }
};
BetonGegevens3D LeesBetonGegevens3D(const Model& m, int staaf);

/// Entry b − 1 positive when bar b belongs to a chain (see above). Without the checks'
/// table this is a search over every pair of bars: a report forms it once.
std::vector<int> KetenStaven3D(const Model& m);

/// The chain of bar `staaf` in the order of its connections (`ketenStaven` as
/// KetenStaven3D gives it); the bar alone when it belongs to none.
StaafKeten KetenVanStaaf3D(const Model& m, int staaf, const std::vector<int>& ketenStaven);

/// The chain the design lines of bar `staaf` need: none (the bar alone) when the lines are
/// not shifted, else KetenVanStaaf3D with `ketenStaven` (null: KetenStaven3D formed here).
StaafKeten KetenVoorOntwerp3D(const Model& m, int staaf, const std::vector<int>* ketenStaven);

/// The moment line of one direction shifted (`VerschuifMomentenlijn`), and the shear line
/// of its design, each with the n + 1 points of the bar.
struct WapeningsLijnen3D {
  TKrachtsverdeling Positief;     ///< MomentLijnWapeningY / Z: the shifted positive moments [F·L]
  TKrachtsverdeling Negatief;     ///< MomentLijnWapeningNegatiefY / Z: zero and negative [F·L]
  TKrachtsverdeling Dwarskracht;  ///< AfgesnedenDwarskracht: Vz for Y, Vy for Z, reduced [F]
};

/// The distributions of another bar of the chain for the same case (a base case,
/// combination or one earthquake mode) and the same division.
using AndereStaafVerdeling3D = std::function<Krachtsverdeling3D(int staaf)>;

/// `vorm` with a cache: each other bar of the chain is evaluated once, however often the
/// lines of both directions ask for it (copies of the result share the cache).
AndereStaafVerdeling3D MetGeheugen3D(AndereStaafVerdeling3D vorm);

/// The shifted lines of bar `v.Staaf` for direction `richting` (`VerschuifMomentenlijn`):
///  1. its chain `keten` (KetenVanStaaf3D), in the order of its connections;
///  2. the joined moment and shear lines (the bar's own from `v`, the others from `andere`;
///     values of rounding size set to 0), a part per bar with the bar's length, the depth
///     and the two covers of the direction;
///  3. the shift over the effective depth and, when MateriaalfactorenEurocode is on, the
///     shear reduction near the ends of the beam (bardiagrams/momentverschuiving.h);
///  4. the bar's own stretch.
/// A bar in no chain is a beam of itself alone. A chain that runs both ways, or a chain
/// bar whose distribution is not valid, gives the plain lines (no shift, no reduction).
/// Throws what `andere` throws.
WapeningsLijnen3D VerschuifMomentenlijn(const Model& m, const Krachtsverdeling3D& v, int richting,
                                        const StaafKeten& keten, const AndereStaafVerdeling3D& andere);

/// The lines of direction `richting` as the design takes them: shifted when
/// MomentVerschuiving3D is on (and StEig.GeenMomentVerschuiving is not set), else the
/// moment line twice and the plain shear line.
WapeningsLijnen3D OntwerpLijnen3D(const Model& m, const Krachtsverdeling3D& v, int richting,
                                  const StaafKeten& keten, const AndereStaafVerdeling3D& andere);

/// The moment lines are shifted (MomentVerschuiving3D on, StEig.GeenMomentVerschuiving off).
bool MomentVerschuivingAan3D(const Model& m);

/// The biaxial bending factor at a point from the designed areas (`DubbeleBuigingFactor`):
/// 1 unless both directions need reinforcement and |N| > 1e-10; then NRd = b·h·fcd +
/// (As,y1 + As,y2 + As,z1 + As,z2)·fyd (fcd = MateriaalfactorEC1·fck/MateriaalfactorEC2,
/// fyd = fyk/MateriaalfactorEC4) and the factor of design/beton/dubbelebuiging.h for the
/// ratio |N|/NRd. N [F], areas [mm²].
double DubbeleBuigingFactor(const Model& m, const BetonGegevens3D& beton, double N, const WapeningInPunt3D& y,
                            const WapeningInPunt3D& z);

/// The lines with both moment lines multiplied point by point by `factoren` (the biaxial
/// factors, n + 1 of them; a missing one counts as 1): `GereduceerdMoment`.
WapeningsLijnen3D GefactoreerdeLijnen3D(const WapeningsLijnen3D& lijnen, const std::vector<double>& factoren);

/// The design of direction `richting` at point `i` (BerekenWapening3D): the two moment
/// lines and the shear line of `lijnen`, N and Mx of `v` at i, the direction's covers, depth
/// and width; the earthquake rule for the base case of `v`. Throws std::out_of_range when
/// the lines have no point i.
WapeningInPunt3D OntwerpRichting3D(const Model& m, const BetonGegevens3D& beton, const Krachtsverdeling3D& v,
                                   const WapeningsLijnen3D& lijnen, int richting, int i, bool dwarskracht = true);

/// Message `melding` (WapeningMelding) tells that the design could not be made: missing
/// data (8 to 12), forces too large (2, 3), the compression zone outside the section (4,
/// 5) or crushed struts (17).
bool OntwerpMislukt3D(int melding);

/// The base case (from 0) of a distribution for the design's earthquake rule; −1 for a
/// combination.
int HuidigGeval3D(const Krachtsverdeling3D& v);

/// The design of both directions at point `i` with the unfactored lines and the biaxial
/// factor that follows from them (`WapeningInPunt`).
struct WapeningInPuntBeide3D {
  WapeningInPunt3D Y, Z;
  double Factor = 1;  ///< DubbeleBuigingFactor[i]
};
WapeningInPuntBeide3D WapeningInPunt(const Model& m, const BetonGegevens3D& beton, const Krachtsverdeling3D& v,
                                     const WapeningsLijnen3D& y, const WapeningsLijnen3D& z, int i);

/// The design lines of both directions with the biaxial factor applied: the factor at every
/// point (WapeningInPunt on the unfactored lines) and the factored lines of Y and Z.
struct GefactoreerdeLijnen3DBeide {
  WapeningsLijnen3D Y, Z;
  std::vector<double> Factoren;  ///< DubbeleBuigingFactor at the n + 1 points
};
GefactoreerdeLijnen3DBeide OntwerpLijnenBeide3D(const Model& m, const BetonGegevens3D& beton,
                                                const Krachtsverdeling3D& v, const StaafKeten& keten,
                                                const AndereStaafVerdeling3D& andere);

/// The reinforcement of one printed point [mm²]: Y1 ABOVE, Y2 UNDER, Z1 LEFT, Z2 RIGHT;
/// and the message of each direction's design (0 none, else WapeningMelding).
struct WapeningPunt3D {
  double Y1 = 0, Y2 = 0, Z1 = 0, Z2 = 0;
  int MeldingY = 0, MeldingZ = 0;
  /// Some direction's design could not be made (missing data, forces too large, the
  /// compression zone outside the section, crushed struts): its zero area is no "nothing
  /// needed".
  bool Mislukt() const { return OntwerpMislukt3D(MeldingY) || OntwerpMislukt3D(MeldingZ); }
};

/// The reinforcement of bar `v.Staaf` at the printed points `punten` for the case of `v`:
/// the design lines of both directions, the biaxial factor at every point, the factored
/// lines and the design at every printed point with the shear design on. The other bars
/// of a chain are evaluated for the same case (with `aardbeving` for the earthquake case
/// and combinations that name it). One entry per printed point. `ketenStaven`: the chain
/// table of KetenStaven3D when the caller formed it once for all bars (null: formed here).
/// Throws WapeningAlleenSI3D for an imperial model, and what KrachtsverdelingStaaf3D
/// throws for a chain bar.
std::vector<WapeningPunt3D> WapeningBijAfdrukPunten3D(const Model& m, const Resultaten3D& r,
                                                      const AardbevingResultaten* aardbeving,
                                                      const Krachtsverdeling3D& v, const std::vector<int>& punten,
                                                      const std::vector<int>* ketenStaven = nullptr);

// ---- Headings (Courier New, base size 8) --------------------------------------------------

/// The heading of the per-bar table about y: text 4180; with `geenWapening` text 4869 and
/// nothing more; else text 4834 when the lines are shifted, the column head 4181, the unit
/// row and the ruler.
void KopWapeningY3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, bool geenWapening);
/// The same about z: text 4183, 4869 or the column head 4184, the unit row and the ruler.
void KopWapeningZ3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, bool geenWapening);
/// The heading of the reinforcement envelope table of direction `richting` (0 Y, 1 Z):
/// text 4180 (Y) or an empty line and text 4183 (Z); with `geenWapening` text 4869 and
/// nothing more; else the column head 4867 or 4868, the unit row and the ruler.
void KopWapeningOmhullende3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, int richting, bool geenWapening);
