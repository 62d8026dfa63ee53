#pragma once
// The prestress of a 2D model. Conventions: core/modeltypes.h.

#include <array>
#include <string>
#include <vector>

#include "core/modeltypes.h"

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
