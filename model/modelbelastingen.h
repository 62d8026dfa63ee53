#pragma once
// The loads of a model: base load cases, combinations, node loads, the 2D and 3D bar
// loads, and the earthquake data. Conventions: model/modeltypes.h.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/modeltypes.h"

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

/// Earthquake data (global `Aardbeving`, 3D only, EN 1998-1 response spectrum).
struct TAardbeving {
  char BodemType = '\0';                 // 'A'..'E'
  std::uint8_t SpectrumType = 0;         // 1 or 2
  double GedragsFactor = 0;              // q
  double ImportanceFactor = 0;           // γI
  double PiekVersnelling_agR = 0;        // agR [L/s²]
  double OnderGrensFactor = 0;           // β
  int AantalEigenModes = 0;
  int Belastinggeval = 0;                // the earthquake's base case: AantalBasisBelastingen + 1
  int MaxAantalEigenFrequenties = 0;
  bool Ingeschakeld = false;
  bool UitgebreideUitvoer = false;
  bool BeperktPercentage = false;
  TSpectrumParameters SpectrumType1{};   // in use, rows A..E
  TSpectrumParameters SpectrumType2{};
  TSpectrumParameters SpectrumType1Default{};  // EN 1998-1 Table 3.2
  TSpectrumParameters SpectrumType2Default{};  // EN 1998-1 Table 3.3
};

/// The largest number of point loads in a moving-load train.
inline constexpr int MaxPlaatsenMobiel = 10;

/// The moving-load set-up (the moving-load window's input, kept with the model while the
/// program runs; the model file does not hold it): the train and the bars it runs over.
struct MobieleLastInvoer {
  std::vector<std::array<double, 2>> Trein;  ///< per point load: relative place (≥ 0) [L], value [F]
  std::vector<bool> StaafAktief;             ///< [bar−1]: the train runs over this bar
  std::vector<int> AantalPosities;           ///< [bar−1]: positions of the train on this bar (default 10)
  bool OverAansluitendeStaven = true;        ///< the train runs on over connected ticked bars
  double Hoek = 90;                          ///< 2D: angle of the loads to the global axes [degrees]
  int Richting3D = 3;                        ///< 3D: 1 X, 2 Y, 3 Z (global)
};

/// Load cases, combinations and loads.
struct ModelBelastingen {
  std::vector<std::string> BasisBelastingTeksten;  // [case] (element 0 never read); len c+1
  int AantalBasisBelastingenZonderVoorspanning = 0;  // 2D: cases before the two prestress cases; 0 none
  std::vector<std::string> CombinatieTeksten;      // [comb] (element 0 never read); len AantalCombinaties+1
  TBereik AantalBasisBelastingenInCombinatie;      // [comb−1]; len AantalCombinaties+1
  std::vector<std::vector<int>> CombinatieBasisBelastingen;  // [comb−1][j]: base-case numbers (1-based)
  std::vector<std::vector<double>> CombinatieFactoren;       // [comb−1][j]: factors

  // Node loads: k = 3(node−1)+d in 2D (Fx, Fy, M), 6(node−1)+d in 3D (Fx, Fy, Fz, Mx, My, Mz).
  std::vector<std::vector<double>> KnoopBelastingen;     // [case−1][k]; len c+1 rows of 3n+1 (2D) / 6n+1 (3D) [F, F·L]
  std::vector<std::vector<bool>> KnoopBelastingAanwezig; // same shape, 2D
  TBereik AantalKnoopBelastingen;                        // [case−1]

  // The five 2D bar-load kinds: [case−1], len c+1; counts per case [case−1], len c+1.
  std::vector<TStaafMomentBelasting> StaafMomentBelastingen;
  TBereik AantalMomentBelastingen;
  std::vector<TStaafVerdeeldeBelasting> StaafVerdeeldeBelastingen;
  TBereik AantalVerdeeldeBelastingen;
  std::vector<TStaafBlokBelasting> StaafBlokBelastingen;
  TBereik AantalBlokBelastingen;
  std::vector<TStaafDriehoekBelasting> StaafDriehoekBelastingen;
  TBereik AantalDriehoekBelastingen;
  std::vector<TStaafPuntBelasting> StaafPuntBelastingen;
  TBereik AantalPuntBelastingen;

  TempBel2D TemperatuurBelastingen2D;
  TBereik AantalTemperatuurBelastingen;            // [case−1]
  WilStaafBelTypN WillekeurigeBelastingen2D;
  std::vector<bool> WillekeurigeBelastingAanwezig; // [case−1]; len c+1

  // 3D bar loads; whether any case holds a point load: Puntlasten3DAanwezig (model/model.h).
  TVerdeeldeStaafBel3D VerdeeldeBelastingen3D;
  std::vector<std::array<int, 3>> AantalPuntlasten3D;                // [case−1]: count in X, Y, Z
  std::vector<std::array<std::vector<Puntlast3D>, 3>> Puntlasten3D;  // [case−1][dir 0..2][k−1]
  TempBel3D TemperatuurBelastingen3D;             // [case−1][bar−1]; allocated (c+1) × (m+1)
  bool TemperatuurBelasting3DAanwezig = false;
  TWilBel3D WillekeurigeBelastingen3D;            // [case−1]
  bool WillekeurigeBelasting3DAanwezig = false;

  TAardbeving Aardbeving;                         // 3D earthquake data
  MobieleLastInvoer MobielLaststelsel;            // the last moving-load set-up
};

