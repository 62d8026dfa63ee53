#include "numbers/eenheden.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "model/sessie.h"
#include "model/tabelbeschrijving.h"
#include "texts/localizer.h"

namespace {

/// x^k for an integer-valued x and k ≥ 0; exact as long as the result fits in 53 bits
/// (1000⁶ = 1e18 and 12⁶ do).
double Macht(double x, int k) {
  double r = 1;
  for (int i = 0; i < k; ++i) r *= x;
  return r;
}

struct Paar {
  double lengte;  // the length unit in a common base: mm (SI), in (imperial)
  double kracht;  // the force unit in a common base: N (SI), lb (imperial)
};

std::optional<Paar> PaarVan(const TEenheden& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return Paar{1000, 1000};  // kN, m
      case 2: return Paar{1, 1000};     // kN, mm
      case 3: return Paar{1000, 1};     // N, m
      case 4: return Paar{1, 1};        // N, mm
      default: return std::nullopt;
    }
  }
  if (e[0] == 0) {
    switch (e[1]) {
      case 1: return Paar{1, 1};   // lb, in
      case 2: return Paar{12, 1};  // lb, ft
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

double Omrekening::Factor(int p, int q) const {
  double teller = 1, noemer = 1;
  teller *= Macht(p >= 0 ? lengteTeller : lengteNoemer, std::abs(p));
  noemer *= Macht(p >= 0 ? lengteNoemer : lengteTeller, std::abs(p));
  teller *= Macht(q >= 0 ? krachtTeller : krachtNoemer, std::abs(q));
  noemer *= Macht(q >= 0 ? krachtNoemer : krachtTeller, std::abs(q));
  return teller / noemer;
}

double Omrekening::Schaal(double v, int p, int q) const {
  if (IsVrijeWaarde(std::fabs(v))) return v;  // the free-value sentinel, of either sign
  double teller = Macht(p >= 0 ? lengteTeller : lengteNoemer, std::abs(p)) *
                  Macht(q >= 0 ? krachtTeller : krachtNoemer, std::abs(q));
  double noemer = Macht(p >= 0 ? lengteNoemer : lengteTeller, std::abs(p)) *
                  Macht(q >= 0 ? krachtNoemer : krachtTeller, std::abs(q));
  // Multiply by the whole numerator and divide by the whole denominator: for the usual
  // powers of 1000 and 12 one of them is 1, so the result is rounded once.
  return v * teller / noemer;
}

bool BestaandeEenheden(const TEenheden& e) { return PaarVan(e).has_value(); }

std::optional<Omrekening> OmrekeningTussen(const TEenheden& oud, const TEenheden& nieuw) {
  if (oud[0] != nieuw[0] || oud[1] == nieuw[1]) return std::nullopt;
  const auto a = PaarVan(oud), b = PaarVan(nieuw);
  if (!a || !b) return std::nullopt;
  // A length of 1 old unit is a.lengte base units, that is a.lengte / b.lengte new units.
  Omrekening r;
  r.lengteTeller = a->lengte >= b->lengte ? a->lengte / b->lengte : 1;
  r.lengteNoemer = a->lengte >= b->lengte ? 1 : b->lengte / a->lengte;
  r.krachtTeller = a->kracht >= b->kracht ? a->kracht / b->kracht : 1;
  r.krachtNoemer = a->kracht >= b->kracht ? 1 : b->kracht / a->kracht;
  return r;
}

namespace {

// ---- The unit of a column -------------------------------------------------------------------

/// The exponents of L and F of a column.
struct KolomDimensie {
  int p = 0, q = 0;
};

/// The dimension of a unit token of the table description ("L", "F/L2", "1/L", ...); none
/// for a column without one ("-", "knoop", "staaf") and for "?" and "rec", which the walk
/// handles by their own rules.
std::optional<KolomDimensie> DimensieVanToken(std::string_view t) {
  if (t == "1/L") return KolomDimensie{-1, 0};
  KolomDimensie d;
  std::size_t i = 0;
  if (i < t.size() && t[i] == 'F') d.q = 1, ++i;
  const bool gedeeld = i < t.size() && t[i] == '/';
  if (gedeeld) ++i;
  if (i < t.size() && t[i] == 'L') {
    ++i;
    int macht = 1;
    if (i < t.size() && t[i] >= '2' && t[i] <= '9') macht = t[i++] - '0';
    d.p = gedeeld ? -macht : macht;
  } else if (gedeeld) {
    return std::nullopt;
  }
  if (i != t.size() || (d.p == 0 && d.q == 0)) return std::nullopt;
  return d;
}

std::vector<std::string_view> KolomTokens(std::string_view kolommen) {
  std::vector<std::string_view> t;
  std::size_t i = 0;
  while (i < kolommen.size()) {
    const std::size_t e = std::min(kolommen.find(' ', i), kolommen.size());
    if (e > i) t.push_back(kolommen.substr(i, e - i));
    i = e + 1;
  }
  return t;
}

/// The rule for a column whose unit depends on its row ("?"): columns 1 and 2 of a 2D bar's
/// section row hold the area and the moment of inertia of a prismatic bar, the heights at
/// its ends of a tapered one.
KolomDimensie VraagDimensie(const Model& m, const TabelRij& r, std::size_t rij, std::size_t kolom) {
  if (r.naam == "StEig.SE" && (kolom == 1 || kolom == 2)) {
    const auto& prismatisch = m.StEig.PrismatischeStaaf;
    if (rij + 1 < prismatisch.size() && prismatisch[rij + 1]) return {kolom == 1 ? 2 : 4, 0};
    return {1, 0};
  }
  throw std::logic_error("no unit rule for column " + std::to_string(kolom) + " of " + std::string(r.naam));
}

// ---- Records converted where they are declared ("rec") ----------------------------------------

void SchaalRecord(const Omrekening& r, TStaafAansluitingen& a) {
  auto& k = a.AanSluitStijfheid;
  k[0] = r.Schaal(k[0], 1, 1);   // flexural spring F·L/rad
  k[2] = r.Schaal(k[2], 1, 1);
  k[1] = r.Schaal(k[1], -1, 1);  // axial spring F/L
  k[3] = r.Schaal(k[3], -1, 1);
}

void SchaalRecord(const Omrekening&, TDraad&) {}  // flags only

void SchaalRecord(const Omrekening& r, Puntlast3D& p) {
  p.Plaats = r.Schaal(p.Plaats, 1, 0);
  p.Grootte = r.Schaal(p.Grootte, 0, 1);
  p.AfstDC = r.Schaal(p.AfstDC, 1, 0);
}

void SchaalRecord(const Omrekening& r, TypeWilBel3DPerBelastinggeval& geval) {
  for (auto* richting : {&geval.XRichting, &geval.YRichting, &geval.ZRichting})
    for (auto& w : *richting) {
      // Pairs of a place and a line load; the last value is not a pair.
      for (std::size_t p = 0; p + 1 < w.Belasting.size(); p += 2) {
        w.Belasting[p] = r.Schaal(w.Belasting[p], 1, 0);
        w.Belasting[p + 1] = r.Schaal(w.Belasting[p + 1], -1, 1);
      }
      w.AfstDC = r.Schaal(w.AfstDC, 1, 0);
    }
}

// Tied nodes: u_dep = T·u_ind + c with components x, y, rotation. The terms that turn a
// rotation into a displacement are lengths, those that turn a displacement into a rotation
// are per length; the offsets in x and y are lengths.
void SchaalRecord(const Omrekening& r, GekoppeldeKNP& t) {
  for (std::size_t i = 0; i < 2; ++i) t.T[i][2] = r.Schaal(t.T[i][2], 1, 0);
  for (std::size_t j = 0; j < 2; ++j) t.T[2][j] = r.Schaal(t.T[2][j], -1, 0);
  for (std::size_t i = 0; i < 2; ++i)
    for (double& c : t.C[i]) c = r.Schaal(c, 1, 0);
}

// A disc's mesh: its points and the prescribed edge displacements.
void SchaalRecord(const Omrekening& r, TypePlotDriehoekenMesh& net) {
  for (auto& p : net.PuntCoordinaten)
    for (double& x : p) x = r.Schaal(x, 1, 0);
  for (auto& b : net.BorderConditions)
    for (double& x : b) x = r.Schaal(x, 1, 0);
}

void SchaalRecord(const Omrekening&, TypeSchijfKnopenTotaal&) {}  // node numbers only
// The prestress data are in fixed units (N, mm) whatever the model's pair. A bar's cables
// are taken whole: a walk over its kinds would make them on every bar.
void SchaalRecord(const Omrekening&, TVoorspanningKabelTyp&) {}
void SchaalRecord(const Omrekening&, TGroottePlaatsHoekToelichting&) {}
void SchaalRecord(const Omrekening&, TExtraWapBijVoorspanning&) {}

// ---- The fields of a record in declaration order --------------------------------------------

/// Converts to anything: a record that can be built from n of these has n members.
struct EenhedenElk {
  template <class T>
  operator T() const;
};

template <class T, class... A>
constexpr std::size_t AantalVelden() {
  if constexpr (requires { T{A{}..., EenhedenElk{}}; })
    return AantalVelden<T, A..., EenhedenElk>();
  else
    return sizeof...(A);
}

/// The largest record whose fields VoorElkVeld reaches.
constexpr std::size_t kMeesteVelden = 7;

/// Calls f(k, field) for field k of `x`, in declaration order (1 to kMeesteVelden fields).
template <class T, class F>
void VoorElkVeld(T& x, F&& f) {
  constexpr std::size_t n = AantalVelden<T>();
  std::size_t k = 0;
  auto elk = [&](auto&... v) { (f(k++, v), ...); };
  if constexpr (n == 1) {
    auto& [a] = x;
    elk(a);
  } else if constexpr (n == 2) {
    auto& [a, b] = x;
    elk(a, b);
  } else if constexpr (n == 3) {
    auto& [a, b, c] = x;
    elk(a, b, c);
  } else if constexpr (n == 4) {
    auto& [a, b, c, d] = x;
    elk(a, b, c, d);
  } else if constexpr (n == 5) {
    auto& [a, b, c, d, e] = x;
    elk(a, b, c, d, e);
  } else if constexpr (n == 6) {
    auto& [a, b, c, d, e, g] = x;
    elk(a, b, c, d, e, g);
  } else if constexpr (n == 7) {
    auto& [a, b, c, d, e, g, h] = x;
    elk(a, b, c, d, e, g, h);
  }
}

// ---- The walk over the table description -----------------------------------------------------

template <class T>
struct IsEenhedenVector : std::false_type {};
template <class T, class A>
struct IsEenhedenVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsEenhedenArray : std::false_type {};
template <class T, std::size_t N>
struct IsEenhedenArray<std::array<T, N>> : std::true_type {};
template <class T>
constexpr bool IsEenhedenLijst = IsEenhedenVector<T>::value || IsEenhedenArray<T>::value;

/// Scales one table of the model by the units of its columns (TabelRij): every row that
/// exists, each column by its dimension, "?" by the rule of its row, "rec" by the record's
/// own converter.
class TabelSchaler {
 public:
  TabelSchaler(const Model& m, const Omrekening& r, bool is2D) : m_(m), r_(r), is2D_(is2D) {}

  template <class Tabel>
  void operator()(const TabelRij& rij, Tabel& tabel) {
    using Rij = typename Tabel::value_type;
    // Flags hold no units (and a std::vector<bool> has no references to its elements).
    if constexpr (!std::is_same_v<Rij, bool> && !std::is_same_v<Rij, std::vector<bool>>) {
      rij_ = &rij;
      tokens_ = KolomTokens(is2D_ ? rij.kolommen2D : rij.kolommen3D);
      if (std::none_of(tokens_.begin(), tokens_.end(), [](std::string_view t) {
            return t == "?" || t == "rec" || DimensieVanToken(t).has_value();
          }))
        return;
      for (std::size_t i = 0; i < tabel.size(); ++i) {
        Rij& x = tabel[i];
        if constexpr (IsEenhedenLijst<Rij>) {
          if (rij.binnen != TabelMaat::Geen && !rij.plat) {  // a table of tables: each inner row
            for (auto& binnen : x) Rij_(binnen, i);
            continue;
          }
        }
        Rij_(x, i);
      }
    }
  }

 private:
  template <class T>
  static constexpr bool IsGetallen() {
    if constexpr (IsEenhedenLijst<T>)
      return std::is_same_v<typename T::value_type, double>;
    else
      return false;
  }

  KolomDimensie Dimensie(std::size_t rij, std::size_t kolom) const {
    if (tokens_[kolom] == "?") return VraagDimensie(m_, *rij_, rij, kolom);
    return DimensieVanToken(tokens_[kolom]).value_or(KolomDimensie{});
  }

  bool HeeftEenheid(std::size_t kolom) const {
    return kolom < tokens_.size() && (tokens_[kolom] == "?" || DimensieVanToken(tokens_[kolom]).has_value());
  }

  void Waarde(double& v, std::size_t rij, std::size_t kolom) const {
    if (!HeeftEenheid(kolom)) return;
    const KolomDimensie d = Dimensie(rij, kolom);
    v = r_.Schaal(v, d.p, d.q);
  }

  // One row (`rij` its index in the table): a number, a row of numbers (node loads: one
  // node's block after another), a record of fields, a record converted where it is declared.
  template <class T>
  void Rij_(T& x, std::size_t rij) const {
    if constexpr (std::is_same_v<T, double>) {
      Waarde(x, rij, 0);
    } else if constexpr (IsGetallen<T>()) {
      // Node loads: whole blocks of one node each (the row's last value is no node's).
      const std::size_t n = tokens_.size();
      const std::size_t eind = rij_->plat ? x.size() / n * n : x.size();
      for (std::size_t k = 0; k < eind; ++k) Waarde(x[k], rij, rij_->plat ? k % n : k);
    } else if (tokens_.size() == 1 && tokens_[0] == "rec") {
      Record(x);
    } else if constexpr (std::is_class_v<T> && !IsEenhedenLijst<T> && std::is_aggregate_v<T>) {
      if (AantalVelden<T>() != tokens_.size() || AantalVelden<T>() > kMeesteVelden)
        throw std::logic_error("the columns of " + std::string(rij_->naam) + " are not its record's fields");
      if (std::find(tokens_.begin(), tokens_.end(), "rec") != tokens_.end()) Record(x);
      if constexpr (AantalVelden<T>() <= kMeesteVelden)
        VoorElkVeld(x, [&](std::size_t k, auto& veld) { Veld(veld, rij, k); });
    }
  }

  // A record converted where it is declared, or a list of them.
  template <class T>
  void Record(T& x) const {
    if constexpr (requires { SchaalRecord(r_, x); })
      SchaalRecord(r_, x);
    else if constexpr (IsEenhedenLijst<T> && !std::is_same_v<T, std::vector<bool>>)
      for (auto& y : x) Record(y);
    else
      throw std::logic_error("no unit conversion for the records of " + std::string(rij_->naam));
  }

  // A field of a record: a number, or the list of one column of the loads of a case.
  template <class T>
  void Veld(T& veld, std::size_t rij, std::size_t kolom) const {
    if constexpr (std::is_same_v<T, double>) {
      Waarde(veld, rij, kolom);
    } else if constexpr (IsGetallen<T>()) {
      for (double& v : veld) Waarde(v, rij, kolom);
    } else if (HeeftEenheid(kolom)) {
      throw std::logic_error("column " + std::to_string(kolom) + " of " + std::string(rij_->naam) +
                             " has a unit but holds no numbers");
    }
  }

  const Model& m_;
  const Omrekening& r_;
  bool is2D_;
  const TabelRij* rij_ = nullptr;
  std::vector<std::string_view> tokens_;
};

}  // namespace

void SchaalModel(Model& m, const Omrekening& r) {
  const bool is2D = m.ProgrammaModus == "Kalvo2D";

  // Every table by the units of its columns.
  VoorElkeTabel(m, TabelSchaler(m, r, is2D));

  // What is not a table: the out-of-plane moment of inertia of the 2D buckling check, the
  // earthquake's peak acceleration (L/s²), and the 2D lattice and snap distance.
  m.KnikEnKip2D.IMomUitvlak = r.Schaal(m.KnikEnKip2D.IMomUitvlak, 4, 0);
  m.Aardbeving.PiekVersnelling_agR = r.Schaal(m.Aardbeving.PiekVersnelling_agR, 1, 0);
  for (double* v : {&m.MinXCoordRaster, &m.MaxXCoordRaster, &m.MinYCoordRaster,
                    &m.MaxYCoordRaster, &m.StepXRaster, &m.StepYRaster, &m.SnapGrootte})
    *v = r.Schaal(*v, 1, 0);
}

bool ConverterenEenheden(Model& m, TEenheden& onthouden, Sessie* sessie, Shell& shell,
                         int taalOffset) {
  bool gedaan = false;
  if (m.Eenheden[0] != onthouden[0]) {
    shell.Waarschuwing(TResourceLocalizer::Tekst(taalOffset, 3826));
  } else if (m.Eenheden[1] != onthouden[1]) {
    if (const auto r = OmrekeningTussen(onthouden, m.Eenheden)) {
      SchaalModel(m, *r);
      if (sessie) {
        sessie->Voorbeeld = false;  // a rescaled example must be saved like any model
        sessie->Weggeschreven = false;
        // The stored 3D view is rebuilt from the rescaled model the next time the 3D
        // window opens.
        sessie->Orientatie3DBewaard = false;
        sessie->Plot3DOpnieuwSchalen = true;
      }
      MeldenConversieUitgevoerd(shell, taalOffset);
      gedaan = true;
    } else {
      shell.Waarschuwing(EigenTekst(
          taalOffset, "De eenheden van het model zijn onbekend; er is niets omgerekend.",
          "The units of the model are not known; nothing has been converted.",
          "Die Einheiten des Modells sind unbekannt; es wurde nichts umgerechnet."));
    }
  }
  onthouden = m.Eenheden;
  return gedaan;
}

void MeldenConversieUitgevoerd(Shell& shell, int taalOffset) {
  shell.Informatie(TResourceLocalizer::Tekst(taalOffset, 3825));
}

double KrachtFactor(const TEenheden& e) {
  switch (e[1]) {
    case 1: case 2: return 1000;
    case 3: case 4: return 1;
    default: return 1;
  }
}

double LengteFactor(const TEenheden& e) {
  switch (e[1]) {
    case 1: case 3: return 1000;
    case 2: case 4: return 1;
    default: return 1;
  }
}

std::optional<double> LijnlastFactorUitKNPerM(const TEenheden& e) {
  constexpr double lb = 4.4482216152605, inch = 0.0254;  // N, m
  if (e[0] == 1) switch (e[1]) {
      case 1: return 1.0;
      case 2: return 0.001;
      case 3: return 1000.0;
      case 4: return 1.0;
      default: return std::nullopt;
    }
  switch (e[1]) {
    case 1: return 1000.0 / lb * inch;
    case 2: return 1000.0 / lb * 12 * inch;
    default: return std::nullopt;
  }
}

double EigenGewichtFactor(const TEenheden& e) {
  if (e[0] == 1) switch (e[1]) {
      case 1: return 0.001;  // kg/m³ · m² · m/s² = N/m, in kN/m
      case 2: return 1e-12;  // kg/m³ · mm² · m/s² = 1e-6 N/m, in kN/mm
      case 3: return 1.0;
      case 4: return 1e-9;   // 1e-6 N/m in N/mm
      default: return 0.0;
    }
  switch (e[1]) {
    case 1: case 4: return 1.0;     // lb/in³ · in² = lb/in
    case 2: case 5: return 1728.0;  // lb/in³ · ft² = 144 lb/in = 1728 lb/ft
    default: return 0.0;
  }
}

std::string LengteEenheidTekst(const TEenheden& e) {
  if (e[0] == 1) {
    if (e[1] == 1 || e[1] == 3) return "m";
    if (e[1] == 2 || e[1] == 4) return "mm";
  } else if (e[0] == 0) {
    if (e[1] == 1) return "in";
    if (e[1] == 2) return "ft";
  }
  return "";
}

std::string KrachtEenheidTekst(const TEenheden& e) {
  if (e[0] == 1) {
    if (e[1] == 1 || e[1] == 2) return "kN";
    if (e[1] == 3 || e[1] == 4) return "N";
  } else if (e[0] == 0 && (e[1] == 1 || e[1] == 2)) {
    return "lb";
  }
  return "";
}
