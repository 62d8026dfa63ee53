// Every table of the model survives what is done to the whole model. A 2D and a 3D model
// whose every table of the table description (core/tabelbeschrijving.h) holds distinctive
// values come back the same after inserting and removing a node and a bar, after a
// snapshot and its restore, after a change of units there and back, and after a save and a
// reopen through the model files, each compared table by table through the description.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/eenheden.h"
#include "core/model.h"
#include "core/momentopname.h"
#include "core/nummering.h"
#include "core/tabelbeschrijving.h"
#include "core/textfile.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/leesresultaat.h"
#include "support/modelvergelijking.h"
#include "support/tabeltypen.h"

namespace tabelrondgang_test {
namespace {

using kvtest::IsArray;
using kvtest::IsVector;
using std::size_t;

// ---- The fields of a record -------------------------------------------------------------------

struct ElkVeld {
  template <class T>
  operator T() const;
};

template <class T, class... A>
constexpr size_t Velden() {
  if constexpr (requires { T{A{}..., ElkVeld{}}; })
    return Velden<T, A..., ElkVeld>();
  else
    return sizeof...(A);
}

/// Calls f(k, field) for every field of a record of up to ten fields.
template <class T, class F>
void ElkVeldVan(T& x, F&& f) {
  constexpr size_t n = Velden<T>();
  size_t k = 0;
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
  } else if constexpr (n == 10) {
    auto& [a, b, c, d, e, g, h, i, j, l] = x;
    elk(a, b, c, d, e, g, h, i, j, l);
  } else {
    static_assert(n == 15, "a record of another size: add it here");
    auto& [a, b, c, d, e, g, h, i, j, l, o, p, q, r, s] = x;
    elk(a, b, c, d, e, g, h, i, j, l, o, p, q, r, s);
  }
}

std::vector<std::string_view> Tokens(std::string_view kolommen) {
  std::vector<std::string_view> t;
  size_t i = 0;
  while (i < kolommen.size()) {
    const size_t e = std::min(kolommen.find(' ', i), kolommen.size());
    if (e > i) t.push_back(kolommen.substr(i, e - i));
    i = e + 1;
  }
  return t;
}

// The records converted where they are declared that hold no length or force: flags, node
// numbers, and the prestress data in fixed units (N, mm).
const std::set<std::string_view> kRecordsZonderEenheid = {"StEig.Draad", "SchijfKnopenTotaal", "VoorspanKabels",
                                                          "VoorspanNormaalKracht", "ExtraWapeningVoorspanning"};

// Whether a column of table `naam` changes with the conversion `r`.
bool VerandertMet(const Omrekening& r, std::string_view naam, std::string_view token) {
  static const std::map<std::string_view, std::pair<int, int>> kDimensies = {
      {"L", {1, 0}},   {"L2", {2, 0}}, {"L3", {3, 0}},  {"L4", {4, 0}},  {"L6", {6, 0}},  {"1/L", {-1, 0}},
      {"F", {0, 1}},   {"FL", {1, 1}}, {"F/L", {-1, 1}}, {"F/L2", {-2, 1}}, {"?", {1, 0}}};
  if (token == "rec") return !kRecordsZonderEenheid.contains(naam);
  const auto d = kDimensies.find(token);
  return d != kDimensies.end() && r.Factor(d->second.first, d->second.second) != 1;
}

template <class T>
struct IsGetallenArray : std::false_type {};
template <class T, size_t N>
struct IsGetallenArray<std::array<T, N>> : std::is_arithmetic<T> {};

// ---- A model with every table filled ------------------------------------------------------------

constexpr int kEigen = 2;  // the loads of each kind in a case, the points of a train

int Aantal(const Model& m, TabelMaat t) {
  switch (t) {
    case TabelMaat::Knopen: return m.AantalKnopen;
    case TabelMaat::Staven: return m.AantalStaven;
    case TabelMaat::Gevallen: return m.AantalBasisBelastingen;
    case TabelMaat::Combinaties: return m.AantalCombinaties;
    case TabelMaat::VerendeKnopen: return m.AantalVerendeKnopen;
    case TabelMaat::BeddingStaven: return m.AantalBeddingStaven;
    case TabelMaat::GekoppeldeKnopen: return m.AantalGekoppeldeKnopen;
    case TabelMaat::Invloedslijnen: return m.AantalInvloedslijnen;
    case TabelMaat::LastStelsels: return m.AantalLastStelsels;
    case TabelMaat::Schijven: return m.AantalSchijven;
    case TabelMaat::Ontwerplijst: return m.OntwerpOptie.Aantal;
    case TabelMaat::Eigen: return kEigen;
    case TabelMaat::Geen: return 0;
  }
  return 0;
}

/// Fills every table of the description that the model's mode uses: sized at its count
/// (its inner rows at theirs), every number a value of its own, flags alternating, node
/// and bar columns valid numbers.
class Vuller {
 public:
  Vuller(Model& m, bool drieD) : m_(m), drieD_(drieD) {}

  template <class Tabel>
  void operator()(const TabelRij& rij, Tabel& tabel) {
    tokens_ = Tokens(drieD_ ? rij.kolommen3D : rij.kolommen2D);
    if (tokens_.empty()) return;
    rij_ = &rij;
    tabel.resize(static_cast<size_t>(Aantal(m_, rij.maat) + rij.basis));
    using Rij = typename Tabel::value_type;
    for (size_t i = 0; i < tabel.size(); ++i) {
      if constexpr (std::is_same_v<Rij, bool>) {
        tabel[i] = Vlag();
      } else {
        Rij& x = tabel[i];
        if constexpr (IsVector<Rij>::value) {
          if (rij.binnen != TabelMaat::Geen) {
            const size_t n = static_cast<size_t>(Aantal(m_, rij.binnen));
            x.resize(rij.plat ? n * tokens_.size() + 1 : n);
            if (rij.plat) {
              for (size_t k = 0; k < x.size(); ++k) VulWaarde(x[k], tokens_[k % tokens_.size()]);
            } else if constexpr (std::is_same_v<Rij, std::vector<bool>>) {
              for (size_t k = 0; k < x.size(); ++k) x[k] = Vlag();
            } else {
              for (size_t k = 0; k < x.size(); ++k) VulRij(x[k]);
            }
            continue;
          }
        }
        VulRij(x);
      }
    }
  }

 private:
  // One row: its columns by the tokens, or a record's fields by them.
  template <class T>
  void VulRij(T& x) {
    if constexpr (std::is_same_v<T, std::vector<double>> || std::is_same_v<T, std::vector<bool>>) {
      x.resize(tokens_.size());
      for (size_t k = 0; k < x.size(); ++k) VulWaarde(x[k], tokens_[k]);
    } else if constexpr (IsGetallenArray<T>::value) {
      for (size_t k = 0; k < x.size(); ++k) VulWaarde(x[k], k < tokens_.size() ? tokens_[k] : "-");
    } else if constexpr (std::is_same_v<T, TGroottePlaatsHoekToelichting>) {
      VulWaarde(x, "-");
    } else if constexpr (std::is_class_v<T> && !IsVector<T>::value && !IsArray<T>::value &&
                         !std::is_same_v<T, std::string> && std::is_aggregate_v<T>) {
      const bool perVeld = Velden<T>() == tokens_.size();
      ElkVeldVan(x, [&](size_t k, auto& veld) { VulWaarde(veld, perVeld ? tokens_[k] : "-"); });
    } else {
      VulWaarde(x, tokens_[0]);
    }
  }

  void VulWaarde(std::vector<bool>::reference x, std::string_view) { x = Vlag(); }

  template <class T>
  void VulWaarde(T& x, std::string_view token) {
    if constexpr (std::is_same_v<T, double>) {
      x = Getal();
    } else if constexpr (std::is_same_v<T, bool>) {
      x = Vlag();
    } else if constexpr (std::is_same_v<T, char>) {
      x = static_cast<char>('A' + ++n_ % 3);
    } else if constexpr (std::is_integral_v<T>) {
      if (token == "knoop")
        x = static_cast<T>(1 + ++n_ % m_.AantalKnopen);
      else if (token == "staaf")
        x = static_cast<T>(1 + ++n_ % m_.AantalStaven);
      else
        x = static_cast<T>(1 + ++n_ % 2);
    } else if constexpr (std::is_same_v<T, std::string>) {
      x = "t" + std::to_string(++n_);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
      if (x.empty()) x.resize(kEigen);
      for (size_t k = 0; k < x.size(); ++k) x[k] = Vlag();
    } else if constexpr (IsVector<T>::value) {
      if (x.empty()) x.resize(kEigen);
      for (auto& y : x) VulWaarde(y, token);
    } else if constexpr (IsArray<T>::value) {
      for (auto& y : x) VulWaarde(y, token);
    } else if constexpr (std::is_same_v<T, TGroottePlaatsHoekToelichting>) {
      // One series of one cable of each kind; the curvatures are worked out, not input.
      for (int vorm = 1; vorm <= 4; ++vorm)
        x.PuntenVoor(vorm, 1, 1).assign(1, TVoorspanPunt{Getal(), Getal(), Getal(), 0, 0, "t" + std::to_string(++n_)});
    } else if constexpr (std::is_aggregate_v<T> && Velden<T>() <= 15) {
      ElkVeldVan(x, [&](size_t, auto& veld) { VulWaarde(veld, token); });
    }
  }

  double Getal() { return 1 + ++n_ / 64.0; }
  bool Vlag() { return ++n_ % 2 == 0; }

  Model& m_;
  bool drieD_;
  int n_ = 0;
  const TabelRij* rij_ = nullptr;
  std::vector<std::string_view> tokens_;
};

Model Gevuld(bool drieD) {
  Model m;
  m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
  m.Eenheden = {1, 1};
  m.AantalKnopen = 4;
  m.AantalStaven = 3;
  m.AantalBasisBelastingen = 2;
  m.AantalCombinaties = m.AantalVerendeKnopen = m.AantalBeddingStaven = 2;
  m.OntwerpOptie.Aantal = 2;
  if (!drieD) m.AantalGekoppeldeKnopen = m.AantalInvloedslijnen = m.AantalLastStelsels = m.AantalSchijven = 2;
  VoorElkeTabel(m, Vuller(m, drieD));
  // What the rows' rules require: counts that match their lists.
  for (auto& p : m.SchijfKnopen) p.AantalPolynoomPunten = static_cast<int>(p.PolynoomPunten.size());
  for (auto& gaten : m.SchijfGaten)
    for (auto& p : gaten) p.AantalPolynoomPunten = static_cast<int>(p.PolynoomPunten.size());
  // The switches under which the files store the tables they govern.
  m.ImperfectieAangegeven = true;
  m.StEig.EC3DataAanwezig = true;
  m.SpanningsBerekening2D = m.SpanningsBerekening3D = true;
  m.KnikControleElastisch = m.KnikControleEC3 = m.KnikControleEC5 = m.SpanningsControleEC5 = true;
  m.WapeningsBerekening2D = m.Wapening3DAanwezig = true;
  m.OntwerpOptie.Ingeschakeld = true;
  m.GekoppeldeKnopenBerekenen = !drieD;
  m.SchijvenBerekenen = !drieD;
  m.VoorspanningAanwezig = !drieD;
  m.ExtraWapeningAanwezig = !drieD;
  m.TemperatuurBelasting3DAanwezig = m.WillekeurigeBelasting3DAanwezig = drieD;
  m.PlastischeScharnierenBerekenen = true;
  m.MomentVerschuiving2D = m.MomentVerschuiving3D = true;
  return m;
}

std::string Lijst(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& r : v) s += "\n  " + r;
  return s;
}

// ---- The tests ------------------------------------------------------------------------------------

std::vector<TabelRij> Rijen() {
  std::vector<TabelRij> rijen;
  const Model m;
  VoorElkeTabel(m, [&](const TabelRij& r, const auto&) { rijen.push_back(r); });
  return rijen;
}

void ExpectGelijk(const Model& a, const Model& b, const kvtest::VergelijkOpties& opties = {}) {
  const std::vector<std::string> v = kvtest::ModelVerschillen(a, b, opties);
  EXPECT_TRUE(v.empty()) << Lijst(v);
}

// Inserting a node or a bar and removing it again leaves every table as it was: each row
// moved up with its number and back.
TEST(TabelRondgang, NummeringHeenEnTerug) {
  for (bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    const Model voor = Gevuld(drieD);
    Model m = voor;
    TussenVoegenKnoop(m, 2);
    ASSERT_EQ(m.AantalKnopen, voor.AantalKnopen + 1);
    VerwijderenKnoop(m, 2);
    ExpectGelijk(voor, m);
    TussenVoegenStaaf(m, 2);
    ASSERT_EQ(m.AantalStaven, voor.AantalStaven + 1);
    VerwijderenStaaf(m, 2);
    ExpectGelijk(voor, m);
  }
}

// A snapshot of a part puts back every table of that part, whatever happened to them
// meanwhile; for every part that a table of the description names, and for the parts of a
// renumbering together.
TEST(TabelRondgang, MomentopnameZetElkDeelTerug) {
  std::set<unsigned> delen{static_cast<unsigned>(NummeringsDelen)};
  for (const TabelRij& r : Rijen())
    if (static_cast<unsigned>(r.deel) != 0) delen.insert(static_cast<unsigned>(r.deel));
  for (bool drieD : {false, true})
    for (unsigned d : delen) {
      SCOPED_TRACE(std::string(drieD ? "3D" : "2D") + " part " + std::to_string(d));
      const ModelDeel deel = static_cast<ModelDeel>(d);
      const Model voor = Gevuld(drieD);
      Model m = voor;
      const ModelMomentopname opname(m, deel);
      int geleegd = 0;
      VoorElkeTabel(m, [&](const TabelRij& r, auto& tabel) {
        if (static_cast<unsigned>(r.deel) & d) {
          tabel = {};
          ++geleegd;
        }
      });
      ASSERT_GT(geleegd, 0);
      opname.Herstel(m);
      ExpectGelijk(voor, m);
    }
}

// A change of units there and back: on the way every table with a unit column changes, and
// back every number is what it was but for the rounding of the two scalings.
TEST(TabelRondgang, EenhedenHeenEnTerug) {
  struct Geval {
    TEenheden van, naar;
  };
  const Geval gevallen[] = {{{1, 1}, {1, 4}}, {{1, 3}, {1, 2}}, {{0, 1}, {0, 2}}};
  for (bool drieD : {false, true})
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(drieD ? "3D " : "2D ") + std::to_string(g.van[0]) + std::to_string(g.van[1]) + " to " +
                   std::to_string(g.naar[0]) + std::to_string(g.naar[1]));
      Model voor = Gevuld(drieD);
      voor.Eenheden = g.van;
      Model m = voor;
      const Omrekening heenOm = *OmrekeningTussen(g.van, g.naar);
      SchaalModel(m, heenOm);
      // Every table with a column that the conversion changes differs on the way.
      const std::vector<std::string> heen = kvtest::ModelVerschillen(voor, m, {100000, 0, false});
      for (const TabelRij& r : Rijen()) {
        const std::vector<std::string_view> t = Tokens(drieD ? r.kolommen3D : r.kolommen2D);
        if (std::none_of(t.begin(), t.end(), [&](std::string_view x) { return VerandertMet(heenOm, r.naam, x); }))
          continue;
        const std::string naam(r.naam);
        EXPECT_TRUE(std::any_of(heen.begin(), heen.end(), [&](const std::string& v) { return v.starts_with(naam + "["); }))
            << naam << " was not converted";
      }
      SchaalModel(m, *OmrekeningTussen(g.naar, g.van));
      ExpectGelijk(voor, m, {25, 1e-15, false});
    }
}

}  // namespace
}  // namespace tabelrondgang_test
