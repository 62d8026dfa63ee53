#pragma once
// The prestress of a 2D model. Conventions: core/modeltypes.h.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/modeltypes.h"

/// At most this many cables of one profile kind on a bar.
inline constexpr int MaxKabelsPerVorm = 5;
/// At most this many points in one series of a cable's normal force.
inline constexpr int MaxVoorspanPunten = 15;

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

/// One cable of one profile kind of a bar: its profile values as the prestress
/// preprocessor gives them (eccentricities in mm, places and radii in m) and its tendons.
struct TVoorspanKabel {
  double Em = 0, En = 0, Xp = 0, Ep = 0, Rn = 0, Rm = 0, Xb_m = 0, Xb_n = 0, Yb_m_mm = 0, Yb_n_mm = 0, AII = 0;
  int SysteemNr = 0;        // prestressing steel of `EigenschappenVoorsp` (1..15)
  int AantalSysteemNr = 0;  // number of tendons of that steel
  std::string VoorspanZijde;
  std::string KabelOmschrijving;
};

/// The cables of one profile kind of one bar. Only the cables present are held: cable c
/// (1..`Aantalkabels`, at most 5 in a model file) at `Kabels`[c−1]; a cable that `Kabels`
/// does not reach reads as zeros (read it through `Elem`).
struct TVoorspanningKabelType {
  int Aantalkabels = 0;
  int AantalPunten = 0;
  std::vector<TVoorspanKabel> Kabels;
  std::vector<double> FVoorspanning;            // force per point, [point−1]; not in the file
  std::vector<std::string> FVoorspanningTekst;  // [point−1]; not in the file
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

/// One point of the normal force that a cable's prestress gives along its bar.
struct TVoorspanPunt {
  double Grootte = 0;         // force [N]; −1 or less: the point is not used
  double Plaats = 0;          // place along the bar [mm]
  double Hoek = 0;            // angle of the cable [rad]
  double KrommingLinks = 0;   // curvature left of the point; not in the file
  double KrommingRechts = 0;  // curvature right of the point; not in the file
  std::string Toelichting;    // a note
};

/// Normal force from prestressing along one bar, per kind 1..4, cable 1..10 and series 1..2
/// (1 at tensioning, 2 after the losses), each series points 1..15. Only the series that
/// hold points are stored, each with the points read or set: point p at [p−1]; a point
/// after the last one stored is not used. A bar without prestress costs an empty map.
struct TGroottePlaatsHoekToelichting {
  using Reeks = std::vector<TVoorspanPunt>;
  std::map<std::array<int, 3>, Reeks> Reeksen;  // key {kind, cable, series}

  /// The points of one series (empty when the bar has none there).
  const Reeks& Punten(int vorm, int kabel, int reeks) const {
    static const Reeks leeg;
    const auto i = Reeksen.find({vorm, kabel, reeks});
    return i == Reeksen.end() ? leeg : i->second;
  }
  /// The points of one series to fill (an empty series is made when it is not there).
  Reeks& PuntenVoor(int vorm, int kabel, int reeks) { return Reeksen[{vorm, kabel, reeks}]; }
};

/// Extra reinforcement of a prestressed bar.
struct TExtraWapBijVoorspanning {
  double StaalKwal = 0;
  double DekkingBoven = 0, DekkingOnder = 0;
  double WapBoven = 0, WapOnder = 0;
  bool operator==(const TExtraWapBijVoorspanning&) const = default;
};


/// Prestress (2D).
struct ModelVoorspanning {
  bool VoorspanningAanwezig = false;
  TEigenschappenVoorsp EigenschappenVoorsp;
  std::vector<TVoorspanningKabelTyp> VoorspanKabels;          // [bar−1][kind 1..4]; len m
  TKrimpRelaxatie KrimpRelaxatie;
  std::vector<std::array<bool, 5>> VoorgespannenStaven;       // [bar−1][kind 1..4]; len m
  std::vector<TGroottePlaatsHoekToelichting> VoorspanNormaalKracht;  // [bar−1]; len m
  std::vector<TExtraWapBijVoorspanning> ExtraWapeningVoorspanning;   // [bar−1]; len m
  bool ExtraWapeningAanwezig = false;
};
