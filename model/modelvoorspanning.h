#pragma once
// The prestress of a 2D model. Conventions: model/modeltypes.h.

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/modeltypes.h"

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
  bool operator==(const TVoorspanKabel&) const = default;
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
  bool operator==(const TVoorspanningKabelType&) const = default;
};

/// The four profile kinds of one bar: kind 1..4 at element kind (element 0 unused).
///
/// A value like an array of five kinds, but nearly no bar has cables: the kinds are made
/// at the first write, so that a bar without them costs one pointer. Reading (const
/// access) a bar that was never written gives value-initialised kinds and makes nothing;
/// non-const access makes the five kinds, all empty, and holds them from then on. A copy
/// holds kinds of its own (a write to it leaves the original as it was); a move takes the
/// kinds along. Two bars are equal when their five kinds are, a bar never written being
/// equal to one whose kinds are all value-initialised.
class TVoorspanningKabelTyp {
 public:
  using value_type = TVoorspanningKabelType;
  using size_type = std::size_t;
  using reference = value_type&;
  using const_reference = const value_type&;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  TVoorspanningKabelTyp() noexcept = default;
  TVoorspanningKabelTyp(const TVoorspanningKabelTyp& b)
      : vormen_(b.vormen_ ? std::make_unique<Vormen>(*b.vormen_) : nullptr) {}
  TVoorspanningKabelTyp(TVoorspanningKabelTyp&&) noexcept = default;
  TVoorspanningKabelTyp& operator=(const TVoorspanningKabelTyp& b) {
    if (!b.vormen_)
      vormen_.reset();
    else if (vormen_)
      *vormen_ = *b.vormen_;
    else
      vormen_ = std::make_unique<Vormen>(*b.vormen_);
    return *this;
  }
  TVoorspanningKabelTyp& operator=(TVoorspanningKabelTyp&&) noexcept = default;
  ~TVoorspanningKabelTyp() = default;

  static constexpr size_type size() noexcept { return 5; }

  /// Kind i (0..4); reading makes nothing.
  const value_type& operator[](size_type i) const { return Lezen()[i]; }
  /// Kind i (0..4) to write; makes the kinds when the bar has none yet.
  value_type& operator[](size_type i) { return Schrijven()[i]; }

  const_iterator begin() const { return Lezen().data(); }
  const_iterator end() const { return Lezen().data() + size(); }
  /// A walk to write: makes the kinds, as operator[] does.
  iterator begin() { return Schrijven().data(); }
  iterator end() { return Schrijven().data() + size(); }

  /// Whether the kinds have been made (a write reached the bar). Says nothing of the
  /// values: made kinds may all be empty.
  bool Gemaakt() const noexcept { return vormen_ != nullptr; }

  friend bool operator==(const TVoorspanningKabelTyp& a, const TVoorspanningKabelTyp& b) {
    return a.vormen_ == b.vormen_ || a.Lezen() == b.Lezen();
  }

 private:
  using Vormen = std::array<TVoorspanningKabelType, 5>;

  /// The kinds every bar without its own reads: value-initialised, shared, never written.
  static const Vormen& Leeg() {
    static const Vormen leeg{};
    return leeg;
  }
  const Vormen& Lezen() const { return vormen_ ? *vormen_ : Leeg(); }
  Vormen& Schrijven() {
    if (!vormen_) vormen_ = std::make_unique<Vormen>();
    return *vormen_;
  }

  std::unique_ptr<Vormen> vormen_;
};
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

/// The series of a bar's normal force from prestressing by key {kind, cable, series}: a
/// map made at the first write. The table holds a row for every bar, and a bar without
/// prestress then holds one pointer (8 bytes) instead of an empty map (48): 8 MB of a
/// model of 200 k bars, which a calculation holds twice (the caller's and its own copy).
/// Reading makes nothing; a copy is a copy of the series.
class TVoorspanReeksen {
 public:
  using Reeks = std::vector<TVoorspanPunt>;
  using Kaart = std::map<std::array<int, 3>, Reeks>;

  TVoorspanReeksen() noexcept = default;
  TVoorspanReeksen(const TVoorspanReeksen& b) : kaart_(b.kaart_ ? std::make_unique<Kaart>(*b.kaart_) : nullptr) {}
  TVoorspanReeksen(TVoorspanReeksen&&) noexcept = default;
  TVoorspanReeksen& operator=(const TVoorspanReeksen& b) {
    if (!b.kaart_)
      kaart_.reset();
    else if (kaart_)
      *kaart_ = *b.kaart_;
    else
      kaart_ = std::make_unique<Kaart>(*b.kaart_);
    return *this;
  }
  TVoorspanReeksen& operator=(TVoorspanReeksen&&) noexcept = default;
  ~TVoorspanReeksen() = default;

  /// The series stored (none for a bar without any).
  const Kaart& Lezen() const {
    static const Kaart leeg;
    return kaart_ ? *kaart_ : leeg;
  }
  /// The series to change; the map is made when the bar has none yet.
  Kaart& Schrijven() {
    if (!kaart_) kaart_ = std::make_unique<Kaart>();
    return *kaart_;
  }
  // Reading as a map.
  Kaart::const_iterator begin() const { return Lezen().begin(); }
  Kaart::const_iterator end() const { return Lezen().end(); }
  Kaart::const_iterator find(const Kaart::key_type& k) const { return Lezen().find(k); }
  bool contains(const Kaart::key_type& k) const { return Lezen().contains(k); }
  bool empty() const { return Lezen().empty(); }

 private:
  std::unique_ptr<Kaart> kaart_;
};

/// Normal force from prestressing along one bar, per kind 1..4, cable 1..10 and series 1..2
/// (1 at tensioning, 2 after the losses), each series points 1..15. Only the series that
/// hold points are stored, each with the points read or set: point p at [p−1]; a point
/// after the last one stored is not used. A bar without prestress costs one pointer.
struct TGroottePlaatsHoekToelichting {
  using Reeks = TVoorspanReeksen::Reeks;
  TVoorspanReeksen Reeksen;  // key {kind, cable, series}

  /// The points of one series (empty when the bar has none there).
  const Reeks& Punten(int vorm, int kabel, int reeks) const {
    static const Reeks leeg;
    const auto i = Reeksen.find({vorm, kabel, reeks});
    return i == Reeksen.end() ? leeg : i->second;
  }
  /// The points of one series to fill (an empty series is made when it is not there).
  Reeks& PuntenVoor(int vorm, int kabel, int reeks) { return Reeksen.Schrijven()[{vorm, kabel, reeks}]; }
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
