#pragma once
// The record types of the model and the shared small
// types and constants. The Model itself (core/model.h) holds one instance of
// each record; the types are declared here so that readers, writers, solvers and windows
// can name them without the whole model.
//
// Conventions that hold for every type below:
// - Every member is zero, false or empty after value-initialisation (`T{}`), exactly as a
//   Delphi SetLength leaves a new element; a record never starts at the free-value
//   sentinel. `std::vector::resize` therefore gives the same new rows as the original.
// - Node and bar numbers stored in tables are `int` (32-bit). The original used unsigned
//   16-bit words; the wider type keeps models beyond 65535 nodes correct. Readers and
//   writers treat them as the same unpadded integers.
// - Index comments: "[bar−1]" = row is the number minus 1; "[node]" = row is the number
//   itself, row 0 never read; "[case−1]" = base-case number minus 1; "1..n" = Delphi
//   array[1..n] kept 1-based (element 0 present and never read). "len" is the length the
//   model-file readers set.
// - One-letter codes are `char` (the letters are ASCII); texts are UTF-8 std::string.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------
// shared small types
// ---------------------------------------------------------------------------------------

using TTekstArray = std::vector<std::string>;          // text lists
using XYZ_Array = std::array<double, 3>;               // a point X, Y, Z
using T1DArray = std::vector<double>;                  // general vector
using T2DArray = std::vector<std::vector<double>>;     // general matrix, rows of any length
using TReal1DArray = std::vector<double>;              // ALGLIB-style real vector
using TBereik = std::vector<int>;                      // counts per case, parsed number lists, node orders
using TBoolArray = std::vector<bool>;                  // flags per bar
using TKrachtsverdeling = std::vector<double>;         // a quantity at the division points of a bar
using MatrixSingle = std::vector<double>;              // the solvers' work array (owned by the calculation)
using TOplegreacties2D = std::vector<std::array<double, 3>>;  // support reactions X, Y, M per entry
using TOplegreacties3D = std::vector<std::array<double, 6>>;  // support reactions per entry
using TKnikKipMaatgevend = std::vector<std::array<bool, 4>>;  // per division point: which check governs

/// One undo or redo step of an input-grid cell.
struct TUndoRedoStringGrid {
  int ACol = 0;
  int ARow = 0;
  std::string ValueUndo;
  std::string ValueRedo;
};

/// Screen positions of values written into the 3D plot (filled by the 3D drawing engine).
struct WaardenOpSchermTypeN {
  std::vector<int> X;
  std::vector<int> Y;
  std::vector<char> Zijde;     // end letter
  std::vector<char> Richting;  // direction letter
};

/// Screen positions of point-load values in the 3D plot.
struct WaardenOpSchermPuntLastTypeN {
  std::vector<int> X;
  std::vector<int> Y;
};

/// Per bar whether and in which colour the 3D plot draws it.
struct TypeTekenenStaven {
  bool Tekenen = false;
  std::uint32_t Kleur = 0;     // colour as a Delphi TColor value 0x00BBGGRR
};

/// The plane chosen for 2D drawing inside the 3D window, with its lattice.
struct TVlakKeuze3D {
  bool TweeDimVlak = false;
  bool TweeDimVlakCopieren = false;
  std::uint8_t Vlakkeuze = 0;
  double CoordinaatKeuzeZ_as = 0, CoordinaatKeuzeY_as = 0, CoordinaatKeuzeX_as = 0;
  double CoordinaatKeuzeZ_asVlak1 = 0, CoordinaatKeuzeY_asVlak1 = 0, CoordinaatKeuzeX_asVlak1 = 0;
  double CoordinaatKeuzeZ_asVlak2 = 0, CoordinaatKeuzeY_asVlak2 = 0, CoordinaatKeuzeX_asVlak2 = 0;
  double MinXCoordRaster = 0, MaxXCoordRaster = 0, StapXRaster = 0;
  double MinYCoordRaster = 0, MaxYCoordRaster = 0, StapYRaster = 0;
  double MinZCoordRaster = 0, MaxZCoordRaster = 0, StapZRaster = 0;
  XYZ_Array RasterCoordinaten{};
};

/// Concrete and steel strength of a 3D section [N/mm²].
struct TSterkteEigenschappen3D {
  double BetonDruksterkte = 0;
  double StaalSterkte = 0;
};

/// Working data of the 3D reinforcement evaluation (global `Wapening3D`): results, not
/// model input, not in the model file. The reset empties the two flag arrays.
struct TWapening3D {
  double Breedte = 0, DekkingLinks = 0, DekkingRechts = 0;  // [L]
  double Hoogte = 0, DekkingBoven = 0, DekkingOnder = 0;    // [L]
  std::vector<bool> DwarskrachtWapeningAanwezigYAs;
  std::vector<bool> DwarskrachtWapeningAanwezigZAs;
  std::vector<double> DwarskrachtWapeningYAs;
  std::vector<double> DwarskrachtWapeningZAs;
};

/// The base cases and combinations chosen for graphical envelopes (global `EnveloppesGrafisch`).
struct TEnveloppesGrafisch {
  bool EnveloppesAfbeelden = false;
  int AantalBelGevalOmHul = 0;
  int AantalCombBelGevalOmHul = 0;
  std::vector<int> NGELIJKOmhulling;            // chosen base-case numbers
  std::vector<int> NGELIJKCombinatieOmhulling;  // chosen combination numbers
  std::string BASISBelastingenTekst;            // the range text typed for the base cases
  std::string COMBINATIESBelastingenTekst;      // the range text typed for the combinations
};

/// The stored 3D view ("&SetUpsPlotLayout"). The model stores and
/// copies it; only the 3D plot window interprets it. All zero at program start.
struct PlotLayout3D {
  bool Zoemen = false;            // the zoom flag (Data3Dplot.Zoemen when stored)
  double OogHoek = 0;             // eye angle [rad]
  double ZoomFactor = 0;
  double VerschuivingX3D = 0;     // horizontal pan offset
  double VerschuivingY3D = 0;     // vertical pan offset
  XYZ_Array RotatieVector{};      // rotation vector X, Y, Z (camera edits 7-9)
  XYZ_Array OogPunt{};            // eye point X, Y, Z (camera edits 4-6)
  XYZ_Array KijkPunt{};           // view point X, Y, Z (camera edits 1-3)
  int ScrollBereikHorizontaal = 0;
  int ScrollBereikVerticaal = 0;
  int BeeldBreedte = 0;           // size of the plot picture
  int BeeldHoogte = 0;
  double SchaalDoorsnedeHoogte = 0;  // "Scale Section Height"; a reset sets 0
  // Plane-view flags of the 3D window (not in the file; a reset clears them).
  bool VlakAanzichtXZ = false;
  bool VlakAanzichtYZ = false;
  bool VlakAanzichtXY = false;
};

// ---------------------------------------------------------------------------------------
// bar-end connections
// ---------------------------------------------------------------------------------------

/// 2D connection of one bar. Stiffness: sentinel = rigid, 0 = hinge, other = spring.
struct TStaafAansluitingen {
  std::array<double, 4> AanSluitStijfheid{};  // flexural I, axial I, flexural J, axial J
  std::array<bool, 2> PlastischScharnier{};   // node I, node J: a plastic hinge formed
  std::array<bool, 2> TochPlastischScharnierTekenen{};  // draw the hinge symbol all the same
};

/// 3D hinge codes of one bar: '1'..'7' or 'V' (fixed); '\0' reads as 'V'.
struct SC3DPR {
  char IKnoop = '\0';
  char JKnoop = '\0';
};
using SC3DP = std::vector<SC3DPR>;

// ---------------------------------------------------------------------------------------
// bar property records
// ---------------------------------------------------------------------------------------

/// Tension-only data of one bar.
struct TDraad {
  bool DraadVormigeStaaf = false;
  std::vector<bool> StaafNietAanwezig;  // [case−1], len AantalBasisBelastingen: gone slack
};

/// Plastic capacities of a 2D bar.
struct TPlastischeScharnieren2D {
  double MPI = 0, MPJ = 0;  // plastic moments at node I, J [F·L]
  double NPI = 0, NPJ = 0;  // plastic normal forces at node I, J [F]
  double Alfa = 0, Beta = 0;  // interaction coefficients (NormaalkrachtAfhankelijkeScharnieren)
};

/// One formed plastic hinge, kept per bar by the 2D non-linear solver.
struct TPlastischeScharnier2D {
  bool LKnoop = false;
  bool RKnoop = false;
  bool TussenKnoop = false;
  std::array<bool, 2> KnoopMomentAanbrengen{};
};

/// The per-bar property arrays (global `StEig`), fields in declaration order.
struct TStEig {
  double Gamma_M0 = 0;
  double Gamma_M1 = 0;
  double Gamma_m2 = 0;
  bool IofHFormaat = false;                 // section family last used in the library windows
  bool RechthoekigeHolleDoorsnede = false;
  bool CirkelVormigHol = false;
  bool UVormig = false;
  bool InclusiefTorsieknikstabiliteit = false;
  std::vector<std::vector<double>> SE;      // [bar−1][col]; 2D len AantalStaven+1 rows of 12, 3D len AantalStaven rows of 14
  std::vector<std::vector<double>> StaafGewapendbeton;  // [bar−1][col]; len AantalStaven+1 rows of 5 (2D) / 8 (3D)
  std::vector<std::array<double, 2>> KnikLengteVerhouding;  // [bar−1]: in plane, out of plane (computed)
  std::vector<bool> PrismatischeStaaf;      // [bar] (row 0 never read), len AantalStaven+1
  std::vector<bool> Gewijzigd;              // [bar−1], never read
  std::vector<TDraad> Draad;                // [bar−1], len AantalStaven
  std::vector<std::string> STAAFTYPE;       // [bar−1], len AantalStaven+1: section name
  std::vector<TPlastischeScharnieren2D> PlastischeScharnieren2D;  // [bar−1], len AantalStaven
  std::vector<std::array<double, 5>> WeerstandsMom3D;  // [bar−1]: Wy above, Wy under, Wz above, Wz under, Wt
  std::vector<std::array<double, 2>> MaxMinSpanningen3D;  // [bar−1]: max tension, max compression
  std::vector<bool> WapeningsStaaf;         // [bar−1], len AantalStaven+1: reinforced concrete
  std::vector<bool> Aangepast;              // [bar−1]: changed by the design optimisation
  std::vector<bool> AanTePassenBijOntwerpoptie;  // [bar−1], len AantalStaven+1
  std::vector<bool> MomentShifted;          // [bar−1]: working flag of the reinforcement evaluation
  std::vector<int> MomentShiftedCombStaaf;  // [bar−1]: working value for chains of bars
  bool EC3DataAanwezig = false;
  std::vector<bool> EC3RechthoekigeDoorsnede, EC3IofHDoorsnede, EC3CirkelVormigHol,
      EC3RechthoekigeHolleDoorsnede, EC3UVormigeDoorsnede, AndersGevormdType;   // [bar−1]
  std::vector<bool> EC3SterkeAsRechthoekigeHolleDoorsnede, EC3SterkeAsIofHDoorsnede,
      EC3SterkeAsRechthoekigeDoorsnede, EC3SterkeAsUVormigeDoorsnede;           // [bar−1]
  std::vector<bool> EC3GewalstProfiel;      // [bar−1]: rolled (true) or welded
  std::vector<bool> EC3RechthoekigeDoorsnedeWarmVervaardigd, EC3CirkelVormWarmVervaardigd;  // [bar−1]
  std::vector<double> BreedteEC3IofHDoorsnede, HoogteEC3IofHDoorsnede, DikteLijfEC3IofHDoorsnede,
      DikteFlensEC3IofHDoorsnede, AfrondingEC3IofHDoorsnede;                     // [bar−1]
  std::vector<double> BreedteEC3RechthoekigeHolleDoorsnede, HoogteEC3RechthoekigeHolleDoorsnede,
      WandDikteEC3RechthoekigeHolleDoorsnede, AfrondingEC3RechthoekigeHolleDoorsnede;  // [bar−1]
  std::vector<double> BreedteEC3RechthoekigeDoorsnede, HoogteEC3RechthoekigeDoorsnede;  // [bar−1]
  std::vector<double> WanddikteEC3CirkelVormigHol;  // [bar−1]
  std::vector<double> BreedteEC3UVormigeDoorsnede, HoogteEC3UVormigeDoorsnede,
      EC3UVormigeDoorsnedeDikteLijf, EC3UVormigeDoorsnedeDikteFlens, EC3UVormigeDoorsnedeStraal;  // [bar−1]
  std::vector<double> EXOnderUVormig;       // [bar−1], 2D: centroid offset e_x of a U section
  std::vector<double> EC3UYs, EC3UYm;       // [bar−1], 3D: centre of gravity, shear centre
  std::vector<std::array<bool, 9>> HoutMateriaalfactor;  // [bar−1]: timber kind, one flag of nine
  std::vector<std::array<bool, 3>> HoutServiceKlasse;    // [bar−1]: service class 1, 2, 3
  std::vector<std::array<bool, 5>> HoutBelastingduurKlasse;  // [case−1] (per base case!): load-duration class
  std::vector<double> HoutMateriaalfactorWaarde;  // [bar−1]: γM of the timber
  bool GeenMomentVerschuiving = false;
  std::vector<char> WelvingZijde;           // [bar−1], 3D: 'B', 'L', 'R' or 'F' (either case)
};

/// Buckling and lateral-torsional buckling data (global `KnikEnKip2D`).
struct TKnikEnKip2D {
  double IMomUitvlak = 0;
  int InteractieFactorMethode = 0;          // 1 Annex A, 2 Annex B
  bool OokUitHetVlakBerekenen = false;
  std::vector<bool> KnikVerhoudingInHetVlakBerekend;  // [bar−1]
  std::vector<bool> RechtHoekigeHoutDoorsnede;        // [bar−1]
  std::vector<bool> HardHout;                          // [bar−1]
  std::vector<bool> OntwerpOptieKnikVerhoudingInHetVlakBerekend;  // per design-list section
  std::vector<bool> OntwerpOptieRechtHoekigeHoutDoorsnede;        // per design-list section
  std::vector<bool> OntwerpOptieHardHout;                          // per design-list section
  std::vector<double> KnikInVlakVerhouding;   // [bar−1]
  std::vector<double> KnikUitVlakVerhouding;  // [bar−1]
  std::vector<double> TraagheidsMomentUitvlak;  // [bar−1]
  std::vector<double> TorsieTraagheidsMoment2D;  // [bar−1]
  std::vector<double> L_effVerhKnik;          // [bar−1]
  std::vector<double> OntwerpOptieTorsieTraagheidsMoment2D;  // per design-list section
  std::vector<double> OntwerpOptieTraagheidsMomentUitvlak;   // per design-list section
};

/// The design option (global `OntwerpOptie`). Per-section arrays are indexed by the
/// section's place in the design list; their length is set by the design-list readers.
struct TOntwerpOptie {
  bool Ingeschakeld = false;
  bool OokKleiner = false;
  bool Herberekening = false;
  int Aantal = 0;
  std::vector<std::string> Beschrijving;
  std::vector<std::array<double, 6>> Eigenschappen2D;   // A, I, W above, W under, Wpl/Wel, I out of plane
  std::vector<std::array<double, 12>> Eigenschappen3D;  // A, Ixx, H, Iyy, Izz, Wy above, Wy under, Wz above, Wz under, Wt, Wy pl/el, Wz pl/el
  std::vector<bool> Actief;
  std::vector<bool> KleinsteProfiel, GrootsteProfiel;
  std::vector<bool> KleinsteProfielA, GrootsteProfielA;
  std::vector<bool> KleinsteProfielYAs, GrootsteProfielYAs;
  std::vector<bool> KleinsteProfielZAs, GrootsteProfielZAs;
  bool IofHFormaat = false;                  // shape family of the whole list
  bool RechthoekigeHolleDoorsnede = false;
  bool CirkelVormigHol = false;
  bool UVormig = false;
  bool RechtHoekigeMassieveDoorsnede = false;
  // The Eurocode 3 data of TStEig, per design-list section.
  std::vector<bool> EC3RechthoekigeDoorsnede, EC3IofHDoorsnede, EC3CirkelVormigHol,
      EC3RechthoekigeHolleDoorsnede, EC3UVormigeDoorsnede;
  std::vector<bool> EC3SterkeAsRechthoekigeHolleDoorsnede, EC3SterkeAsIofHDoorsnede,
      EC3SterkeAsRechthoekigeDoorsnede, EC3SterkeAsUVormigeDoorsnede;
  std::vector<double> BreedteEC3IofHDoorsnede, HoogteEC3IofHDoorsnede, DikteLijfEC3IofHDoorsnede,
      DikteFlensEC3IofHDoorsnede, AfrondingEC3IofHDoorsnede;
  std::vector<double> BreedteEC3RechthoekigeHolleDoorsnede, HoogteEC3RechthoekigeHolleDoorsnede,
      WandDikteEC3RechthoekigeHolleDoorsnede, AfrondingEC3RechthoekigeHolleDoorsnede;
  std::vector<double> BreedteEC3RechthoekigeDoorsnede, HoogteEC3RechthoekigeDoorsnede;
  std::vector<double> WanddikteEC3CirkelVormigHol;
  std::vector<double> BreedteEC3UVormigeDoorsnede, HoogteEC3UVormigeDoorsnede,
      EC3UVormigeDoorsnedeDikteLijf, EC3UVormigeDoorsnedeDikteFlens, EC3UVormigeDoorsnedeStraal;
};

/// A 2D design-list section as read from a ".DesignList" file.
struct TNodeData2D {
  std::string BeschrijvingProfiel;
  double SoortelijkeMassa = 0, EModulus = 0, Oppervlak = 0, Traagheidsmoment = 0;
  double WSTBoven = 0, WSTOnder = 0, WSTLinks = 0, WSTRechts = 0;
  double MaxTrek = 0, MinDruk = 0, WstPl_WstEl = 0, Breedte = 0;
  double BetonKW = 0, StaalKW = 0, DekkingBoven = 0, DekkingOnder = 0;
  bool PrismatischeStaaf = false;
};

/// A 3D design-list section as read from a ".DesignList3D" file.
struct TNodeData3D {
  std::string BeschrijvingProfiel;
  double SoortelijkeMassa = 0, EModulus = 0, Poisson = 0, Oppervlak = 0;
  double Ix = 0, Welving = 0, Iy = 0, Iz = 0, Beta = 0;
  double VormfactorYas = 0, VormfactorZas = 0;
  double WSTBoven = 0, WSTOnder = 0, WSTLinks = 0, WSTRechts = 0, WSTorsie = 0;
  double MaxSP3D = 0, MinSP3D = 0, WstPl_WstWl_Y = 0, WstPl_WstWl_Z = 0;
};

// ---------------------------------------------------------------------------------------
// load records
// ---------------------------------------------------------------------------------------
// The five 2D bar-load kinds: one record per base case [case−1] (len AantalBasisBelastingen+1),
// of parallel arrays over the loads of that case [k from 0] (len count+1). Bar numbers are
// 1-based; positions from node I along the bar [L]; angles in degrees (bar axis, or global
// X when the ...Globaal flag is set).

struct TStaafMomentBelasting {
  std::vector<int> MMSN;            // bar
  std::vector<double> MX;           // position [L]
  std::vector<double> MM;           // moment [F·L]
  std::vector<bool> PlastischMoment;  // added by the plastic-hinge calculation; not in the file
};

struct TStaafVerdeeldeBelasting {
  std::vector<int> QQSN;            // bar
  std::vector<double> Q1;           // intensity at node I [F/L]
  std::vector<double> Q2;           // intensity at node J [F/L]
  std::vector<double> HQ;           // angle [deg]
  std::vector<bool> HQGlobaal;
};

struct TStaafBlokBelasting {
  std::vector<int> BBSN;            // bar
  std::vector<double> B1;           // start position [L]
  std::vector<double> F1;           // intensity at the start [F/L]
  std::vector<double> B2;           // end position [L]
  std::vector<double> F2;           // intensity at the end [F/L]
  std::vector<double> HB;           // angle [deg]
  std::vector<bool> HBGlobaal;
};

struct TStaafDriehoekBelasting {
  std::vector<int> DRSN;            // bar
  std::vector<double> XD;           // position of the top [L]
  std::vector<double> DF;           // intensity at the top [F/L]
  std::vector<double> HD;           // angle [deg]
  std::vector<bool> HDGlobaal;
};

struct TStaafPuntBelasting {
  std::vector<int> FFSN;            // bar
  std::vector<double> XF;           // position [L]
  std::vector<double> HF;           // angle [deg]
  std::vector<double> FF;           // force [F]
  std::vector<bool> HFGlobaal;
};

/// 2D temperature loads (global `TemperatuurBelastingen2D`).
struct TempBel2D {
  std::vector<std::vector<int>> TempBelStaaf;  // [case−1][k]: bar
  std::vector<std::vector<std::array<double, 3>>> TempBelGrootte;  // [case−1][k]: mean rise, gradient over the height, expansion coefficient
};

/// 2D arbitrary (polyline) bar loads (global `WillekeurigeBelastingen2D`).
struct WilStaafBelTypN {
  std::vector<std::vector<bool>> Globaal;  // [case−1][bar−1]: angle is global
  /// [case−1][bar−1][0..21]: 0 unused; 1 angle; point p = 1..10 at 2p (position) and 2p+1
  /// (intensity). Allocated AantalBasisBelastingen × AantalStaven (readers: (c+1) × (m+1)).
  std::vector<std::vector<std::array<double, 22>>> Belasting;
};

/// 3D distributed load intensities at node I (links) and node J (rechts) [F/L].
struct belasttypeX { double QlinksX = 0, QRechtsX = 0; };
struct belasttypeY { double QlinksY = 0, QRechtsY = 0; };
struct belasttypeZ { double QlinksZ = 0, QRechtsZ = 0; };

/// 3D distributed bar loads (global `VerdeeldeBelastingen3D`); every field [case−1][bar−1],
/// allocated AantalBasisBelastingen × (AantalStaven + 1).
struct TVerdeeldeStaafBel3D {
  std::vector<std::vector<belasttypeX>> staafbelX;
  std::vector<std::vector<belasttypeY>> staafbelY;
  std::vector<std::vector<belasttypeZ>> staafbelZ;
  std::vector<std::vector<double>> staafbelDCX, staafbelDCY, staafbelDCZ;  // shear centre distance [L]
  std::vector<std::vector<bool>> StaafBel3DGlobaal;  // global (else local) directions
};

/// One 3D point load on a bar.
struct Puntlast3D {
  int StaafNr = 0;
  double Plaats = 0;    // [L]
  double Grootte = 0;   // [F]
  double AfstDC = 0;    // distance to the shear centre [L]
  bool Globaal = false;
};

/// 3D temperature loads: [case−1][bar−1] of mean, gradient Y, gradient Z, expansion coefficient.
using TempBel3D = std::vector<std::vector<std::array<double, 4>>>;

/// One undo step of the 3D temperature window (global `TempBel3DUndoRedo`).
struct TTempBel3DUndoRedo {
  std::vector<std::vector<int>> StaafNr;
  std::vector<std::vector<std::array<double, 4>>> Waarden;
};

/// One 3D arbitrary load of a bar in one direction.
struct WilStaafBelTypN3D {
  bool Globaal = false;
  /// Point p = 1..10: position at 2p−2, intensity at 2p−1; element 20 not used. No angle.
  std::array<double, 21> Belasting{};
  double AfstDC = 0;
};

/// The 3D arbitrary loads of one base case: [bar−1] per direction.
struct TypeWilBel3DPerBelastinggeval {
  std::vector<WilStaafBelTypN3D> XRichting;
  std::vector<WilStaafBelTypN3D> YRichting;
  std::vector<WilStaafBelTypN3D> ZRichting;
};
/// 3D arbitrary bar loads, [case−1].
using TWilBel3D = std::vector<TypeWilBel3DPerBelastinggeval>;

/// The 3D moving load system (global `MobielLaststelsel`); not in the model file.
struct TMobielLaststelsel {
  int MaxPlaatsenMobiel = 0;
  int NLastStelselMobiel = 0;
  int BelastRichting3D = 0;
  std::vector<std::vector<double>> LastStelselMobiel;
  std::vector<bool> StaafAktief;               // per bar
  std::vector<int> AantalLaststelselPerStaaf;  // per bar
  bool OverAansluitendeStaven = false;
  bool MobieleStaafBelastingAanwezig = false;
  bool Mobiel3DGegenereerd = false;
  double Hoek = 0;                             // [deg]
};

/// Spectrum parameters per ground type A..E (rows 0..4): S, TB, TC, TD [-, s, s, s].
using TSpectrumParameters = std::array<std::array<double, 4>, 5>;

/// EN 1998-1 Table 3.2 (type 1) recommended values.
inline constexpr TSpectrumParameters SpectrumType1EN1998 = {{
    {1.0, 0.15, 0.4, 2.0},   // A
    {1.2, 0.15, 0.5, 2.0},   // B
    {1.15, 0.20, 0.6, 2.0},  // C
    {1.35, 0.20, 0.8, 2.0},  // D
    {1.4, 0.15, 0.5, 2.0},   // E
}};
/// EN 1998-1 Table 3.3 (type 2) recommended values.
inline constexpr TSpectrumParameters SpectrumType2EN1998 = {{
    {1.0, 0.05, 0.25, 1.2},   // A
    {1.35, 0.05, 0.25, 1.2},  // B
    {1.5, 0.10, 0.25, 1.2},   // C
    {1.8, 0.10, 0.30, 1.2},   // D
    {1.6, 0.05, 0.25, 1.2},   // E
}};

/// Earthquake data and results (global `Aardbeving`, 3D only, EN 1998-1 response spectrum).
struct TAardbeving {
  char BodemType = '\0';                 // 'A'..'E'
  std::uint8_t SpectrumType = 0;         // 1 or 2
  double GedragsFactor = 0;              // q
  double ImportanceFactor = 0;           // γI
  double PiekVersnelling_agR = 0;        // agR [L/s²]
  double OnderGrensFactor = 0;           // β
  int AantalEigenModes = 0;
  int Belastinggeval = 0;                // AantalBasisBelastingen + 1 at the start of a calculation
  int NegentigPercent = 0;               // result
  int MaxAantalEigenFrequenties = 0;
  bool Ingeschakeld = false;
  bool UitgebreideUitvoer = false;
  bool BeperktPercentage = false;
  // Results, filled by the earthquake analysis; the reset empties them.
  std::vector<std::vector<std::vector<std::array<double, 12>>>> StaafKr;  // [direction 0..2][mode][bar−1]: modal end forces
  std::vector<std::array<double, 12>> StaafKrCQC_SRSS;  // [bar−1]: combined end forces, node I then J
  T2DArray UModaal;                      // per mode, per node the displacements
  T2DArray RhoMod;                       // modal correlation coefficients
  T2DArray UTotAardbeving;               // per node, six components
  T1DArray PlotPB;                       // 12 end forces per bar, bar after bar
  TSpectrumParameters SpectrumType1{};   // in use, rows A..E
  TSpectrumParameters SpectrumType2{};
  TSpectrumParameters SpectrumType1Default{};  // EN 1998-1 Table 3.2
  TSpectrumParameters SpectrumType2Default{};  // EN 1998-1 Table 3.3
  std::vector<double> MaxNormaalKracht;  // [bar−1]
};

// ---------------------------------------------------------------------------------------
// springs, bedding, ties, masses, discs, influence lines, prestress
// ---------------------------------------------------------------------------------------

/// Spring-supported nodes (global `VerendeKnopen`); per-spring arrays [k] for k = 1..count
/// (element 0 never read), len AantalVerendeKnopen + 1.
struct VerendeKnopenTyp {
  bool PlastischeVeren = false;
  std::vector<int> KnNr;                           // node
  std::vector<std::array<double, 7>> Veerstijfh;   // 2D cols 1-3 X, Y, rot; 3D cols 1-6; col 0 unused
  std::vector<std::array<double, 2>> PlastischX, PlastischY, PlastischRot;  // largest, smallest
  std::vector<bool> PlastischXBereikt, PlastischYBereikt, PlastischRotBereikt;  // results
};

/// Bars on elastic bedding (global `Bedding`); entries [k] from 0, len AantalBeddingStaven.
struct BeddingConstant {
  std::vector<int> BeddingStaafNr;
  /// 2D rows of 2 (column 1 the modulus); 3D rows of 3 (columns 1, 2 at node I, J). [F/L²]
  std::vector<std::vector<double>> BeddingGrootte;
};

/// One tied-node pair (2D).
struct GekoppeldeKNP {
  int AfhKnoop = 0;     // dependent node
  int OnAfhKnoop = 0;   // independent node
  std::array<std::array<double, 3>, 3> T{};  // coupling matrix, row by row
  std::array<std::array<double, 2>, 3> C{};  // coupling vector, three rows of two
};
using NGekoppeldeKNP = std::vector<GekoppeldeKNP>;  // [k] for k = 1..count, element 0 unused

/// A polygon of nodes: the outline or one hole of a disc.
struct TypeKnopenSchijven {
  int AantalPolynoomPunten = 0;
  std::vector<int> PolynoomPunten;  // node numbers
};

/// Disc material.
struct TypeSchijfEigenschappen {
  double EMod = 0;      // [F/L²]
  double Poisson = 0;
  double Dikte = 0;     // thickness [L]
  double Dichtheid = 0;
};

/// The six-node triangle mesh of one disc. Points and triangle corners numbered from 0.
struct TypePlotDriehoekenMesh {
  int NumberOfPoints = 0;
  int NumberOfTriangles = 0;
  int NumberOfCorners = 0;  // 6
  int NumberOfHoles = 0;
  int NumberOfSegments = 0;
  std::vector<std::array<double, 2>> PuntCoordinaten;           // per point X, Y
  std::vector<std::array<int, 6>> PuntNummersHoekenDriehoeken;  // corners 1-3, mid-sides 1-2, 2-3, 3-1
  std::vector<std::array<int, 2>> SegmentenLijstPunten;         // per boundary segment
  std::vector<int> SegmentenMarkers;
  /// Per outline edge (ΔX, ΔY) prescribed displacement; the sentinel = free.
  std::vector<std::array<double, 2>> BorderConditions;
};

/// The nodes a disc's mesh adds.
struct TypeSchijfKnopenTotaal {
  int LaatsteKnoop = 0;
  std::vector<std::array<double, 3>> KnoopPunten;
};

/// Influence lines (2D); [k] for k = 1..count (element 0 unused), len AantalInvloedslijnen + 1.
struct InvloedslijnenTypeN2D {
  std::vector<int> StaafNr;
  std::vector<double> Plaats;  // distance from node I [L]
};

/// Prestressing steel properties (global `EigenschappenVoorsp`); steel k (1..15) at element k.
struct TEigenschappenVoorsp {
  int Aantal = 0;        // number of steels, at most 15
  double γP_fav = 0;     // prestress, favourable
  double γsp = 0;        // prestressing steel
  double γs = 0;         // reinforcing steel
  double γc = 0;         // concrete
  std::array<double, 16> Mu_wrijving{}, K_wobble{}, Del_n_Slip{}, Del_m_Slip{}, Rho_1000{},
      fpk{}, fp0_1k{}, Fp{}, Ap{};
  std::array<int, 16> Klasse{};
  std::array<std::string, 16> KabelOmschrijving{};
};

/// The cables of one profile kind of one bar; cable k (1..5) at element k.
struct TVoorspanningKabelType {
  int Aantalkabels = 0;
  int AantalPunten = 0;
  std::array<double, 6> Em{}, En{}, Xp{}, Ep{}, Rn{}, Rm{}, Xb_m{}, Xb_n{}, Yb_m_mm{}, Yb_n_mm{}, AII{};
  std::array<int, 6> SysteemNr{}, AantalSysteemNr{};
  std::array<std::string, 6> VoorspanZijde{};
  std::array<std::string, 6> KabelOmschrijving{};
  std::array<double, 16> FVoorspanning{};            // force per point 1..15
  std::array<std::string, 16> FVoorspanningTekst{};  // 1..15
};
/// The four profile kinds of one bar: kind 1..4 at element kind (element 0 unused).
using TVoorspanningKabelTyp = std::array<TVoorspanningKabelType, 5>;

/// Shrinkage, creep and relaxation (global `KrimpRelaxatie`).
struct TKrimpRelaxatie {
  double KrimpBeton = 0;
  double KruipfactorBeton = 0;
  double RelaxatieTijd = 0;
  int VoorspanBasisBelBijSpannen = 0;  // base case at tensioning, −1 none
  int VoorspanBasisBelNaSpannen = 0;   // base case after the losses, −1 none
  std::vector<double> RH, Omtrek, fck, t0;  // [bar−1]
  std::vector<char> CementSoort;            // [bar−1]
};

/// Normal force from prestressing along one bar: [kind 1..4][cable 1..10][series 1..2][point 1..15]
/// (element 0 of every level unused: the indices are 1-based).
struct TGroottePlaatsHoekToelichting {
  template <class T>
  using Tabel = std::array<std::array<std::array<std::array<T, 16>, 3>, 11>, 5>;
  Tabel<double> Grootte{};   // force; a point not used holds −1 or less
  Tabel<double> Plaats{};
  Tabel<double> Hoek{};
  Tabel<double> KrommingLinks{};
  Tabel<double> KrommingRechts{};
  Tabel<std::string> Toelichting{};
};

/// Extra reinforcement of a prestressed bar.
struct TExtraWapBijVoorspanning {
  double StaalKwal = 0;
  double DekkingBoven = 0, DekkingOnder = 0;
  double WapBoven = 0, WapOnder = 0;
};

// ---------------------------------------------------------------------------------------
// calculation-owned record types (declared here, held by the calculation)
// ---------------------------------------------------------------------------------------

/// Elastic critical load factors (run-time; lives with the calculation's results).
struct TAlgemeneMethode {
  std::vector<double> αcr;                 // per base case
  std::vector<double> αcrComb;             // per combination
  std::vector<TReal1DArray> ηcr;           // per base case
  std::vector<TReal1DArray> ηcrComb;       // per combination
};

/// Bar forces of the current and previous non-linear iteration (run-time).
struct TNietLinear {
  std::vector<std::vector<double>> NormNieuw, NormVorig, MxNieuw, MyNieuw, MzNieuw;  // per bar
};

// ---------------------------------------------------------------------------------------
// the 3D plot window's working record
// ---------------------------------------------------------------------------------------

/// The state of the 3D plot window and its graphical input (global `Data3Dplot`):
/// defined and interpreted by the 3D plot window; the model only holds it. Not in the file.
struct TData3Dplot {
  bool Zoemen = false, KlaarOpenen = false, EerstekeerOpenen = false, IetsGewijzigd = false;
  bool KnoopBelasting = false, StaafPuntLastAangeklikt = false, GlobaleRichting = false;
  bool VerwijderenStaaf = false, VeranderenKnoopCoord = false, VeranderenAssenstelsel = false;
  bool KnoopGeneratie = false;
  std::array<bool, 11> Wijziging{};  // ten user-fixed camera flags (owner decides 0- or 1-based use)
  double ZoomFactor = 0;
  double At_xOorspr = 0, At_yOorspr = 0, At_zOorspr = 0;        // starting view point
  double From_xOorspr = 0, From_yOorspr = 0, From_zOorspr = 0;  // starting eye point
  int Nummer = 0;                     // node, lattice point or table index under the mouse
  int KeuzeStaaf = 0;                 // bar of the last pick, from 0
  std::string KoopkrachtType;         // kind text of the nodal-load dialog
  double GrootteKnoopKracht = 0;      // present value for that dialog
  std::vector<bool> DoorkoppelenKnoop;  // per node: coupled (2D portals to 3D)
  WaardenOpSchermTypeN WaardenOpSchermEggew;
  WaardenOpSchermTypeN WaardenOpSchermVerdBel;
  WaardenOpSchermPuntLastTypeN WaardenOpSchermPuntLast;
  std::vector<double> GrootteL, GrootteR, QEGew;  // [bar−1]: values written at the bar ends
  // Copies taken when the 3D plot window opens, restored by its Cancel.
  int KNVorig3D = 0, STVorig3D = 0;
  std::vector<std::vector<double>> KCVorig3D;   // node coordinates
  std::vector<std::array<int, 2>> LSVorig3D;    // bar end nodes
  std::vector<std::vector<double>> KKVorig3D;   // node loads per case
  std::vector<std::vector<belasttypeX>> staafbelXVorig3D;
  std::vector<std::vector<belasttypeY>> staafbelYVorig3D;
  std::vector<std::vector<belasttypeZ>> staafbelZVorig3D;
  std::vector<std::vector<bool>> StaafBel3DGlobaalVorig3D;
  std::vector<std::vector<double>> VOVVorig3D;  // supports
  // Work tables of 2D frames placed in 3D and of the 3D generation from 2D portals.
  int KNTijd3D = 0, STTijd3D = 0, STTijd3DDoorgekoppeld = 0;
  std::vector<std::array<double, 3>> KCTijd3D;  // per node X, Y, Z
  std::vector<std::array<double, 6>> VOV3DTijd; // [node]: six support values
  std::vector<std::array<int, 2>> LSTijd3D;     // per bar node I and J
};

// ---------------------------------------------------------------------------------------
// constants
// ---------------------------------------------------------------------------------------

/// The free-value sentinel: a free support direction, a rigid bar-end connection, a free
/// disc edge, a value not given. Never compare with it for equality: use the thresholds
/// and tests below, which are the only places that name the numbers.
inline constexpr double VrijeWaarde = 1.1e28;
/// A support value below this is prescribed (0 fixed); from here up the direction is free.
inline constexpr double VoorgeschrevenGrens = 9e27;
/// A value of this size or more is the sentinel itself (a rigid connection, a free edge).
inline constexpr double VrijGrens = 1e28;
/// An end-connection stiffness of this size or more counts as rigid in the spring and
/// connection tests; below it (and above 0) it is a spring.
inline constexpr double StijfGrens = 1e20;

/// A support value that prescribes its direction (NaN prescribes nothing).
constexpr bool IsVoorgeschreven(double v) { return v < VoorgeschrevenGrens; }
/// The sentinel itself: a rigid connection, a free disc edge, a value not given.
constexpr bool IsVrijeWaarde(double v) { return v >= VrijGrens; }

inline constexpr std::string_view TekensGetal = "+-.0123456789Ee";
inline constexpr std::string_view TekensGetalMetSpatie = "+-.0123456789Ee ";
inline constexpr std::string_view TekensCijfers = "0123456789";
inline constexpr std::string_view TekensCijfersMetSpatie = "0123456789 ";
inline constexpr std::string_view TekensGetalVrijVast = "+-.0123456789 EFVefv";
inline constexpr std::string_view TekensGetalVrijVastHS = "+-.0123456789 EFVefvHShs";
inline constexpr std::string_view TekensGetalVrijVastHS2 = "+-.0123456789EFVefvHShs";
inline constexpr std::string_view TekensScharnierCode = "1234567FVfv";
inline constexpr std::string_view TekensRichting = "BFLRbflr";
inline constexpr std::string_view TekensJaNee = "JNYjny";
inline constexpr std::string_view TekensBereik = ",-0123456789";

inline constexpr std::string_view Formaat00E0 = " 0.00E+0;-0.00E+0";
inline constexpr std::string_view Formaat00E00 = " 0.00E+00;-0.00E+00";
inline constexpr std::string_view Formaat000E00 = " 0.000E+00;-0.000E+00";
inline constexpr std::string_view Formaat0000E00 = " 0.0000E+00;-0.0000E+00";
inline constexpr std::string_view Formaat00000E00 = " 0.00000E+00;-0.00000E+00";

inline constexpr int OntwerpSchermBreedte = 1024;
inline constexpr int OntwerpSchermHoogte = 768;
/// Initial value of `OntwerpSchermHoogteForms` (a Model field: start-up replaces it).
inline constexpr int OntwerpSchermHoogteFormsStart = 1080;

inline constexpr std::string_view ProgrammaVersie = "10.60";
inline constexpr std::string_view VoorbeeldenDirectory = "C:\\Orvendal Programs\\Examples";
/// Initial text of the printed-output heading `KopUitvoer` (a user setting).
inline constexpr std::string_view KopUitvoerStart = "Kalvoran program";

inline constexpr bool SchijvenBeschikbaar = false;
inline constexpr bool VoorspanningBeschikbaar = true;
inline constexpr bool AlgemeneMethodeBeschikbaar = true;

inline constexpr int VerloopKleur1Rood = 224;
inline constexpr int VerloopKleur1Groen = 255;
inline constexpr int VerloopKleur1Blauw = 255;

/// At most this many influence lines in one model.
inline constexpr int MaxAantalInvloedslijnen = 50;
