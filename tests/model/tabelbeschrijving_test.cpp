// The description of the model's tables: it names every table the model holds, and every
// table it names keeps its values through inserting and removing nodes and bars, through
// an input window's snapshot and Cancel, and through a change of units, which scales each
// column by the dimension the description gives it.

#include "model/tabelbeschrijving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/model.h"
#include "model/momentopname.h"
#include "model/nummering.h"
#include "model/tabellenopmaat.h"
#include "numbers/eenheden.h"
#include "support/tabeltypen.h"
#include "support/testhulp.h"

namespace tabelbeschrijving_test {
namespace {

using std::size_t;

// ---- Every vector member of the model, from its headers ----------------------------------

std::string Lees(const std::string& pad) {
  std::ifstream in(pad);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ZonderCommentaar(const std::string& tekst) {
  std::string uit;
  for (size_t i = 0; i < tekst.size(); ++i) {
    if (tekst.compare(i, 2, "//") == 0) {
      while (i < tekst.size() && tekst[i] != '\n') ++i;
    }
    if (i < tekst.size()) uit += tekst[i];
  }
  return uit;
}

std::string Bijgesneden(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\n") - a + 1);
}

struct Lid {
  std::string type;
  std::string naam;
};

// The member declarations of every struct of the headers: a method body and a brace
// initialiser are dropped, a declaration of several names gives one member per name.
std::map<std::string, std::vector<Lid>> Records(const std::string& tekst, std::set<std::string>& vectorTypen) {
  std::map<std::string, std::vector<Lid>> records;
  std::istringstream regels(tekst);
  std::string regel;
  while (std::getline(regels, regel)) {
    const std::string r = Bijgesneden(regel);
    if (r.rfind("using ", 0) == 0 && r.find("std::vector<") != std::string::npos)
      vectorTypen.insert(Bijgesneden(r.substr(6, r.find('=') - 6)));
  }
  size_t p = 0;
  while ((p = tekst.find("\nstruct ", p)) != std::string::npos) {
    p += 8;
    const size_t open = tekst.find('{', p);
    const size_t puntkomma = tekst.find(';', p);
    if (open == std::string::npos || puntkomma < open) continue;  // a declaration only
    const std::string naam = Bijgesneden(tekst.substr(p, open - p));
    // The body at depth 1, with deeper blocks dropped (a method body becomes a ';').
    std::string body;
    int diepte = 1;
    size_t i = open + 1;
    for (; i < tekst.size() && diepte > 0; ++i) {
      const char c = tekst[i];
      if (c == '{') {
        if (diepte == 1) {
          const std::string voor = Bijgesneden(body);
          if (!voor.empty() && (voor.back() == ')' || voor.ends_with("const"))) body += ';';
        }
        ++diepte;
      } else if (c == '}') {
        --diepte;
      } else if (diepte == 1) {
        body += c;
      }
    }
    std::vector<Lid>& leden = records[naam];
    std::istringstream verklaringen(body);
    std::string v;
    while (std::getline(verklaringen, v, ';')) {
      v = Bijgesneden(v);
      if (v.empty() || v.find('(') != std::string::npos || v.rfind("using ", 0) == 0 || v.rfind("static ", 0) == 0)
        continue;
      // The type: up to the first space outside angle brackets.
      int hoek = 0;
      size_t e = 0;
      for (; e < v.size(); ++e) {
        if (v[e] == '<') ++hoek;
        if (v[e] == '>') --hoek;
        if (v[e] == ' ' && hoek == 0) break;
      }
      std::string type = v.substr(0, e);
      if (type.rfind("::", 0) == 0) type = type.substr(2);
      std::istringstream namen(v.substr(e));
      std::string n;
      while (std::getline(namen, n, ',')) {
        n = Bijgesneden(n.substr(0, n.find('=')));
        if (!n.empty()) leden.push_back({type, n});
      }
    }
    p = i;
  }
  return records;
}

bool IsVectorType(const std::string& type, const std::set<std::string>& vectorTypen) {
  return type.rfind("std::vector<", 0) == 0 || vectorTypen.contains(type);
}

void VerzamelTabellen(const std::map<std::string, std::vector<Lid>>& records, const std::set<std::string>& vectorTypen,
                      const std::string& record, const std::string& pad, std::set<std::string>& tabellen) {
  for (const Lid& l : records.at(record)) {
    if (IsVectorType(l.type, vectorTypen))
      tabellen.insert(pad + l.naam);
    else if (records.contains(l.type))
      VerzamelTabellen(records, vectorTypen, l.type, pad + l.naam + ".", tabellen);
  }
}

TEST(TabelBeschrijving, NoemtElkeTabelVanHetModel) {
  std::string tekst;
  for (const char* kop : {"modeltypes", "modelgeometrie", "modeleigenschappen", "modelbelastingen",
                          "modelkoppelingen", "modelschijven", "modelvoorspanning", "modelberekening"})
    tekst += ZonderCommentaar(Lees(std::string(kvtest::BronMap()) + "/model/" + kop + ".h"));
  std::set<std::string> vectorTypen;
  const auto records = Records(tekst, vectorTypen);
  std::set<std::string> inModel;
  for (const char* deel : {"ModelGeometrie", "ModelEigenschappen", "ModelBelastingen", "ModelKoppelingen",
                           "ModelSchijven", "ModelVoorspanning", "ModelBerekening"}) {
    ASSERT_TRUE(records.contains(deel)) << deel;
    VerzamelTabellen(records, vectorTypen, deel, "", inModel);
  }
  ASSERT_GT(inModel.size(), 150u);  // the header reading found the tables

  std::set<std::string> beschreven;
  const Model m;
  VoorElkeTabel(m, [&](const TabelRij& r, const auto&) {
    EXPECT_TRUE(beschreven.insert(std::string(r.naam)).second) << "twice: " << r.naam;
  });
  for (const std::string& t : inModel) EXPECT_TRUE(beschreven.contains(t)) << "not described: " << t;
  for (const std::string& t : beschreven) EXPECT_TRUE(inModel.contains(t)) << "no such table: " << t;
}

// ---- A distinctive value in every row ----------------------------------------------------

using kvtest::IsArray;
using kvtest::IsVector;

constexpr double kMerk = 2.5;
constexpr int kMerkGetal = 7;

// The field of a record that carries its mark.
double& Kenmerk(TStaafAansluitingen& r) { return r.AanSluitStijfheid[1]; }
char& Kenmerk(SC3DPR& r) { return r.JKnoop; }
bool& Kenmerk(TDraad& r) { return r.DraadVormigeStaaf; }
double& Kenmerk(TPlastischeScharnieren2D& r) { return r.NPJ; }
std::vector<double>& Kenmerk(TStaafMomentBelasting& r) { return r.MM; }
std::vector<double>& Kenmerk(TStaafVerdeeldeBelasting& r) { return r.Q2; }
std::vector<double>& Kenmerk(TStaafBlokBelasting& r) { return r.F2; }
std::vector<double>& Kenmerk(TStaafDriehoekBelasting& r) { return r.DF; }
std::vector<double>& Kenmerk(TStaafPuntBelasting& r) { return r.FF; }
double& Kenmerk(belasttypeX& r) { return r.QRechtsX; }
double& Kenmerk(belasttypeY& r) { return r.QRechtsY; }
double& Kenmerk(belasttypeZ& r) { return r.QRechtsZ; }
double& Kenmerk(Puntlast3D& r) { return r.Grootte; }
double& Kenmerk(WilStaafBelTypN3D& r) { return r.AfstDC; }
std::vector<WilStaafBelTypN3D>& Kenmerk(TypeWilBel3DPerBelastinggeval& r) { return r.ZRichting; }
double& Kenmerk(GekoppeldeKNP& r) { return r.C[2][1]; }
int& Kenmerk(TypeKnopenSchijven& r) { return r.AantalPolynoomPunten; }
double& Kenmerk(TypeSchijfEigenschappen& r) { return r.Dichtheid; }
int& Kenmerk(TypePlotDriehoekenMesh& r) { return r.NumberOfHoles; }
int& Kenmerk(TypeSchijfKnopenTotaal& r) { return r.LaatsteKnoop; }
int& Kenmerk(TVoorspanningKabelType& r) { return r.AantalPunten; }
double& Kenmerk(TExtraWapBijVoorspanning& r) { return r.WapOnder; }

template <class T>
void Merk(T& x);
template <class T>
bool Gemerkt(const T& x);

void MerkElement(std::vector<bool>::reference x) { x = true; }
template <class T>
void MerkElement(T& x) { Merk(x); }

template <class T>
void Merk(T& x) {
  if constexpr (std::is_same_v<T, double>) {
    x = kMerk;
  } else if constexpr (std::is_same_v<T, bool>) {
    x = true;
  } else if constexpr (std::is_same_v<T, char>) {
    x = 'L';
  } else if constexpr (std::is_integral_v<T>) {
    x = kMerkGetal;
  } else if constexpr (std::is_same_v<T, std::string>) {
    x = "merk";
  } else if constexpr (IsVector<T>::value) {
    if (x.empty()) x.resize(1);
    for (size_t i = 0; i < x.size(); ++i) MerkElement(x[i]);
  } else if constexpr (IsArray<T>::value) {
    for (auto& y : x) Merk(y);
  } else if constexpr (std::is_same_v<T, TGroottePlaatsHoekToelichting>) {
    x.PuntenVoor(2, 3, 1).assign(1, TVoorspanPunt{kMerk, 0, 0, 0, 0, ""});
  } else {
    Merk(Kenmerk(x));
  }
}

template <class T>
bool Gemerkt(const T& x) {
  if constexpr (std::is_same_v<T, double>) {
    return x == kMerk;
  } else if constexpr (std::is_same_v<T, bool>) {
    return x;
  } else if constexpr (std::is_same_v<T, char>) {
    return x == 'L';
  } else if constexpr (std::is_integral_v<T>) {
    return x == kMerkGetal;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return x == "merk";
  } else if constexpr (IsVector<T>::value) {
    if (x.empty()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
      const typename T::value_type y = x[i];
      if (!Gemerkt(y)) return false;
    }
    return true;
  } else if constexpr (IsArray<T>::value) {
    for (const auto& y : x)
      if (!Gemerkt(y)) return false;
    return true;
  } else if constexpr (std::is_same_v<T, TGroottePlaatsHoekToelichting>) {
    const auto& p = x.Punten(2, 3, 1);
    return p.size() == 1 && p[0].Grootte == kMerk;
  } else {
    return Gemerkt(Kenmerk(const_cast<T&>(x)));
  }
}

// ---- A small model with every table at its count ------------------------------------------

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
    case TabelMaat::Eigen: return 2;
    case TabelMaat::Geen: return 0;
  }
  return 0;
}

std::string_view Kolommen(const TabelRij& r, bool drieD) { return drieD ? r.kolommen3D : r.kolommen2D; }

// A row of numbers gets as many columns as the description gives it.
template <class R>
void MaakRij(R& rij, int breedte) {
  if constexpr (std::is_same_v<R, std::vector<double>> || std::is_same_v<R, std::vector<bool>>)
    rij.resize(static_cast<size_t>(breedte));
}

// Three nodes, three bars, two base cases, two of every other count (two loads of each
// kind in each case); every table sized (its rows value-initialised) as the description
// says.
Model Opgezet(bool drieD) {
  Model m;
  m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
  m.Eenheden = {1, 1};
  m.AantalKnopen = 3;
  m.AantalStaven = 3;
  m.AantalBasisBelastingen = 2;
  m.AantalCombinaties = m.AantalVerendeKnopen = m.AantalBeddingStaven = m.AantalGekoppeldeKnopen = 2;
  m.AantalInvloedslijnen = m.AantalLastStelsels = m.AantalSchijven = m.OntwerpOptie.Aantal = 2;
  VoorElkeTabel(m, [&](const TabelRij& r, auto& tabel) {
    const int breedte = AantalKolommen(Kolommen(r, drieD));
    tabel.resize(static_cast<size_t>(Aantal(m, r.maat) + r.basis));
    using Rij = typename std::decay_t<decltype(tabel)>::value_type;
    for (size_t i = 0; i < tabel.size(); ++i) {
      if constexpr (IsVector<Rij>::value) {
        Rij& rij = tabel[i];
        if (r.binnen == TabelMaat::Geen)
          MaakRij(rij, breedte);
        else
          rij.resize(static_cast<size_t>(Aantal(m, r.binnen)) * (r.plat ? static_cast<size_t>(breedte) : 1) + 1);
        if constexpr (IsVector<typename Rij::value_type>::value)
          for (auto& binnen : rij) MaakRij(binnen, breedte);
      } else if constexpr (std::is_same_v<Rij, int>) {
        if (r.naam.starts_with("Aantal")) tabel[i] = Aantal(m, TabelMaat::Eigen);  // the loads of a case
      } else if constexpr (std::is_same_v<Rij, TypeWilBel3DPerBelastinggeval>) {
        for (auto* richting : {&tabel[i].XRichting, &tabel[i].YRichting, &tabel[i].ZRichting})
          richting->resize(static_cast<size_t>(Aantal(m, r.binnen)) + 1);
      }
    }
  });
  MaakTabellenOpMaat(m);  // the loads of a case: the fields of its records too
  return m;
}

/// Calls f(rij, tabel) for the one table named `naam`.
template <class F>
void MetTabel(Model& m, std::string_view naam, F&& f) {
  VoorElkeTabel(m, [&](const TabelRij& r, auto& tabel) {
    if (r.naam == naam) f(r, tabel);
  });
}

std::vector<TabelRij> Rijen() {
  std::vector<TabelRij> rijen;
  const Model m;
  VoorElkeTabel(m, [&](const TabelRij& r, const auto&) { rijen.push_back(r); });
  return rijen;
}

// ---- Renumbering -------------------------------------------------------------------------

// The row of number `nr` of a table sized by nodes or bars (in case 1 of a per-case table):
// marks it, or says whether it is marked. For the node loads, the block of the node.
template <class Tabel>
bool RijVan(const TabelRij& r, Tabel& tabel, TabelMaat wat, int nr, int breedte, bool merk) {
  using Rij = typename Tabel::value_type;
  if (r.maat == wat) {
    const size_t i = static_cast<size_t>(nr - 1 + r.basis);
    if (i >= tabel.size()) return false;
    if (merk) MerkElement(tabel[i]);
    const Rij rij = tabel[i];
    return Gemerkt(rij);
  }
  if constexpr (std::is_same_v<Rij, TypeWilBel3DPerBelastinggeval>) {
    auto& rij = tabel[0].ZRichting;  // one direction stands for the three
    const size_t i = static_cast<size_t>(nr - 1);
    if (i >= rij.size()) return false;
    if (merk) Merk(rij[i]);
    return Gemerkt(rij[i]);
  } else if constexpr (IsVector<Rij>::value) {
    Rij& rij = tabel[0];
    const size_t b = static_cast<size_t>(r.plat ? breedte : 1);
    const size_t eerste = static_cast<size_t>(nr - 1) * b;
    bool gemerkt = true;
    for (size_t d = eerste; d < eerste + b; ++d) {
      if (d >= rij.size()) return false;
      if (merk) MerkElement(rij[d]);
      const typename Rij::value_type x = rij[d];
      gemerkt = gemerkt && Gemerkt(x);
    }
    return gemerkt;
  }
  return false;
}

void ToetsNummering(bool drieD, TabelMaat wat) {
  const bool knopen = wat == TabelMaat::Knopen;
  for (const TabelRij& rij : Rijen()) {
    const std::string_view kolommen = Kolommen(rij, drieD);
    if (kolommen.empty() || (rij.maat != wat && rij.binnen != wat)) continue;
    SCOPED_TRACE(std::string(rij.naam) + (drieD ? " 3D" : " 2D"));
    const int breedte = AantalKolommen(kolommen);
    Model m = Opgezet(drieD);
    MetTabel(m, rij.naam, [&](const TabelRij& r, auto& t) { RijVan(r, t, wat, 2, breedte, true); });
    knopen ? TussenVoegenKnoop(m, 1) : TussenVoegenStaaf(m, 1);
    MetTabel(m, rij.naam, [&](const TabelRij& r, auto& t) {
      EXPECT_TRUE(RijVan(r, t, wat, 3, breedte, false)) << "the row did not move up with its number";
      EXPECT_FALSE(RijVan(r, t, wat, 2, breedte, false)) << "the row stayed behind";
    });
    knopen ? VerwijderenKnoop(m, 1) : VerwijderenStaaf(m, 1);
    MetTabel(m, rij.naam, [&](const TabelRij& r, auto& t) {
      EXPECT_TRUE(RijVan(r, t, wat, 2, breedte, false)) << "the row did not move back";
    });
  }
}

TEST(TabelBeschrijving, ElkeRijPerKnoopVolgtZijnKnoop) {
  ToetsNummering(false, TabelMaat::Knopen);
  ToetsNummering(true, TabelMaat::Knopen);
}

TEST(TabelBeschrijving, ElkeRijPerStaafVolgtZijnStaaf) {
  ToetsNummering(false, TabelMaat::Staven);
  ToetsNummering(true, TabelMaat::Staven);
}

// The bar numbers of the loads of one case, and the first point of a disc outline.
std::vector<int>& Nummers(TStaafMomentBelasting& r) { return r.MMSN; }
std::vector<int>& Nummers(TStaafVerdeeldeBelasting& r) { return r.QQSN; }
std::vector<int>& Nummers(TStaafBlokBelasting& r) { return r.BBSN; }
std::vector<int>& Nummers(TStaafDriehoekBelasting& r) { return r.DRSN; }
std::vector<int>& Nummers(TStaafPuntBelasting& r) { return r.FFSN; }
int* EerstePunt(TypeKnopenSchijven& p) {
  if (p.PolynoomPunten.empty()) p.PolynoomPunten.resize(1);
  p.AantalPolynoomPunten = 1;
  return &p.PolynoomPunten[0];
}

// A column that holds a node or bar number follows the renumbering of what it refers to.
TEST(TabelBeschrijving, ElkeVerwijzingVolgtDeNummering) {
  for (bool drieD : {false, true})
    for (const TabelRij& rij : Rijen()) {
      const std::string_view kolommen = Kolommen(rij, drieD);
      for (const std::string_view soort : {std::string_view("knoop"), std::string_view("staaf")}) {
        if (kolommen.find(soort) == std::string_view::npos) continue;
        Model m = Opgezet(drieD);
        bool getal = false;
        auto nummer = [&](auto& t) -> int* {
          using Rij = typename std::decay_t<decltype(t)>::value_type;
          const size_t i = static_cast<size_t>(rij.basis);
          if constexpr (std::is_same_v<Rij, int>) {
            return &t[i];
          } else if constexpr (std::is_same_v<Rij, std::array<int, 2>>) {
            return &t[i][0];
          } else if constexpr (std::is_same_v<Rij, std::vector<int>>) {
            return &t[i][0];
          } else if constexpr (requires(Rij& x) { Nummers(x); }) {
            std::vector<int>& v = Nummers(t[i]);
            if (v.empty()) v.resize(1);
            return &v[0];
          } else if constexpr (std::is_same_v<Rij, GekoppeldeKNP>) {
            return &t[i].AfhKnoop;
          } else if constexpr (std::is_same_v<Rij, TypeKnopenSchijven>) {
            return EerstePunt(t[i]);
          } else if constexpr (std::is_same_v<Rij, std::vector<TypeKnopenSchijven>>) {
            if (t[i].empty()) t[i].resize(1);
            return EerstePunt(t[i][0]);
          } else {
            return nullptr;
          }
        };
        MetTabel(m, rij.naam, [&](const TabelRij&, auto& t) {
          if (int* n = nummer(t)) {
            *n = 2;
            getal = true;
          }
        });
        if (!getal) continue;
        SCOPED_TRACE(std::string(rij.naam) + (drieD ? " 3D" : " 2D"));
        soort == "knoop" ? TussenVoegenKnoop(m, 1) : TussenVoegenStaaf(m, 1);
        MetTabel(m, rij.naam, [&](const TabelRij&, auto& t) { EXPECT_EQ(*nummer(t), 3); });
        soort == "knoop" ? VerwijderenKnoop(m, 1) : VerwijderenStaaf(m, 1);
        MetTabel(m, rij.naam, [&](const TabelRij&, auto& t) { EXPECT_EQ(*nummer(t), 2); });
      }
    }
}

// ---- Snapshot and Cancel -----------------------------------------------------------------

// Every table comes back whole when the window of its part is cancelled, and every table
// sized by nodes or bars when the snapshot of a renumbering is put back.
TEST(TabelBeschrijving, MomentopnameZetElkeTabelTerug) {
  for (const TabelRij& rij : Rijen()) {
    const bool nummering = rij.maat == TabelMaat::Knopen || rij.maat == TabelMaat::Staven ||
                           rij.binnen == TabelMaat::Knopen || rij.binnen == TabelMaat::Staven;
    std::vector<ModelDeel> delen;
    if (static_cast<unsigned>(rij.deel) != 0) delen.push_back(rij.deel);
    if (nummering) delen.push_back(NummeringsDelen);
    for (ModelDeel deel : delen) {
      SCOPED_TRACE(std::string(rij.naam) + " part " + std::to_string(static_cast<unsigned>(deel)));
      Model m = Opgezet(false);
      MetTabel(m, rij.naam, [](const TabelRij&, auto& t) { Merk(t); });
      const ModelMomentopname opname(m, deel);
      MetTabel(m, rij.naam, [](const TabelRij&, auto& t) { t = {}; });
      opname.Herstel(m);
      MetTabel(m, rij.naam, [](const TabelRij&, auto& t) { EXPECT_TRUE(Gemerkt(t)); });
    }
  }
}

// ---- Units -------------------------------------------------------------------------------

// The exponents of L and F of a unit token; false for a token without a fixed unit.
bool Dimensie(std::string_view token, int& p, int& q) {
  static const std::map<std::string_view, std::pair<int, int>> kDimensies = {
      {"-", {0, 0}},   {"L", {1, 0}},   {"L2", {2, 0}}, {"L3", {3, 0}},  {"L4", {4, 0}},  {"L6", {6, 0}},
      {"1/L", {-1, 0}}, {"F", {0, 1}}, {"FL", {1, 1}}, {"F/L", {-1, 1}}, {"F/L2", {-2, 1}}};
  const auto i = kDimensies.find(token);
  if (i == kDimensies.end()) return false;
  p = i->second.first;
  q = i->second.second;
  return true;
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

template <class R>
struct IsGetallenRij : std::false_type {};
template <>
struct IsGetallenRij<std::vector<double>> : std::true_type {};
template <size_t N>
struct IsGetallenRij<std::array<double, N>> : std::true_type {};

// The numbers of one row of a table, as a list to scale (nothing for a record).
template <class R>
std::vector<double*> Getallen(R& rij) {
  std::vector<double*> g;
  if constexpr (std::is_same_v<R, double>) {
    g.push_back(&rij);
  } else if constexpr (IsGetallenRij<R>::value) {
    for (double& x : rij) g.push_back(&x);
  } else if constexpr (std::is_same_v<R, belasttypeX>) {
    g = {&rij.QlinksX, &rij.QRechtsX};
  } else if constexpr (std::is_same_v<R, belasttypeY>) {
    g = {&rij.QlinksY, &rij.QRechtsY};
  } else if constexpr (std::is_same_v<R, belasttypeZ>) {
    g = {&rij.QlinksZ, &rij.QRechtsZ};
  } else if constexpr (std::is_same_v<R, TypeSchijfEigenschappen>) {
    g = {&rij.EMod, &rij.Poisson, &rij.Dikte, &rij.Dichtheid};
  } else if constexpr (std::is_same_v<R, TPlastischeScharnieren2D>) {
    g = {&rij.MPI, &rij.MPJ, &rij.NPI, &rij.NPJ, &rij.Alfa, &rij.Beta};
  }
  return g;
}

// From kN-m to N-mm a length grows by 1000 and a force by 1000: every column of every
// table scales by 1000^(p+q) for its dimension L^p·F^q, and a column without one stays.
TEST(TabelBeschrijving, EenhedenSchalenElkeKolomNaarZijnDimensie) {
  const auto omrekening = OmrekeningTussen({1, 1}, {1, 4});
  ASSERT_TRUE(omrekening.has_value());
  for (bool drieD : {false, true})
    for (const TabelRij& rij : Rijen()) {
      const std::vector<std::string_view> tokens = Tokens(Kolommen(rij, drieD));
      if (tokens.empty()) continue;
      SCOPED_TRACE(std::string(rij.naam) + (drieD ? " 3D" : " 2D"));
      Model m = Opgezet(drieD);
      m.StEig.PrismatischeStaaf.assign(m.StEig.PrismatischeStaaf.size(), true);
      // The numbers of the first row (of the first case), each set to 2.5.
      std::vector<double*> getallen;
      MetTabel(m, rij.naam, [&](const TabelRij& r, auto& t) {
        if constexpr (!std::is_same_v<typename std::decay_t<decltype(t)>::value_type, bool>) {
          auto& eerste = t[static_cast<size_t>(r.basis)];
          using Rij = std::decay_t<decltype(eerste)>;
          if constexpr (IsVector<Rij>::value && !std::is_same_v<Rij, std::vector<bool>>) {
            if (r.plat) {  // the block of node 1
              if constexpr (std::is_same_v<Rij, std::vector<double>>)
                for (size_t k = 0; k < tokens.size() && k < eerste.size(); ++k) getallen.push_back(&eerste[k]);
              return;
            }
            if (r.binnen != TabelMaat::Geen) {  // row 1 of the inner table
              if (!eerste.empty()) getallen = Getallen(eerste[0]);
              return;
            }
          }
          getallen = Getallen(eerste);
        }
      });
      if (getallen.empty()) continue;
      ASSERT_EQ(getallen.size(), tokens.size()) << "the row has another width than its columns";
      for (double* x : getallen) *x = kMerk;
      SchaalModel(m, *omrekening);
      for (size_t k = 0; k < tokens.size(); ++k) {
        int p = 0, q = 0;
        if (!Dimensie(tokens[k], p, q)) continue;
        EXPECT_DOUBLE_EQ(*getallen[k], kMerk * std::pow(1000.0, p + q)) << "column " << k << " " << tokens[k];
      }
    }
}

// ---- The prestressing cables through every walk -------------------------------------------

size_t BarenMetKabels(const Model& m) {
  return static_cast<size_t>(std::count_if(m.VoorspanKabels.begin(), m.VoorspanKabels.end(),
                                           [](const TVoorspanningKabelTyp& k) { return k.Gemaakt(); }));
}

// A bar's cables are made at the first write. The passes over every table (sizing, unit
// conversion, snapshots, renumbering, copying bars and models) keep the one bar that has
// cables and make none on the bars that have not.
TEST(TabelBeschrijving, RondgangenMakenGeenKabelsOpStavenZonder) {
  Model m = Opgezet(false);
  m.AantalStaven = 200;
  MaakTabellenOpMaat(m);
  ASSERT_EQ(m.VoorspanKabels.size(), 200u);
  TVoorspanKabel& kabel = m.VoorspanKabels[49][2].Kabels.emplace_back();
  m.VoorspanKabels[49][2].Aantalkabels = 1;
  kabel.Em = 125;
  kabel.VoorspanZijde = "Links";
  const TVoorspanningKabelTyp verwacht = m.VoorspanKabels[49];

  const auto heen = OmrekeningTussen({1, 1}, {1, 4}), terug = OmrekeningTussen({1, 4}, {1, 1});
  ASSERT_TRUE(heen && terug);
  SchaalModel(m, *heen);
  SchaalModel(m, *terug);
  EXPECT_EQ(TabelBuitenMaat(m), "");
  for (ModelDeel deel : {ModelDeel::Voorspanning, NummeringsDelen}) {
    const ModelMomentopname opname(m, deel);
    opname.Herstel(m);
  }
  TussenVoegenStaaf(m, 1);  // the cables move to bar 51
  EXPECT_EQ(m.VoorspanKabels[50], verwacht);
  VerwijderenStaaf(m, 1);
  KopieerStaafRijen(m, 10, 20);
  const Model kopie = m;
  KopieerStaafUit(m, 30, kopie, 40);

  for (const Model* x : {static_cast<const Model*>(&m), &kopie}) {
    EXPECT_EQ(BarenMetKabels(*x), 1u);
    EXPECT_EQ(x->VoorspanKabels[49], verwacht);  // in fixed units: not converted
  }
}

}  // namespace
}  // namespace tabelbeschrijving_test
