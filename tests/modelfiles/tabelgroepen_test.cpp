// The tables of the model files that a description of their rows drives (TabelGroep in
// modelfiles/invoerbestand.h): each has a place for every value in its row, numbers and
// indexes its rows as its table in the table description (model/tabelbeschrijving.h), and
// reads back, value for value, what it writes. So does the table of every kind of 2D bar
// load held in lists (StaafLastLijst2D).

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/instellingen.h"
#include "model/model.h"
#include "model/staaflastsoort2d.h"
#include "model/tabelbeschrijving.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand2d_groepen.h"
#include "modelfiles/invoerbestand3d_groepen.h"

namespace tabelgroepen_test {
namespace {

using namespace modelbestand;

struct Groep {
  const TabelGroep* g;
  bool drieD;
};

std::vector<Groep> AlleGroepen() {
  std::vector<Groep> v;
  for (const TabelGroep* g : kvi::Tabellen) v.push_back({g, false});
  for (const TabelGroep* g : k3i::Tabellen) v.push_back({g, true});
  return v;
}

std::string Naam(const Groep& x) {
  return std::string(x.drieD ? "3D " : "2D ") + std::string(x.g->tabel) + " \"" +
         Trim(x.g->label.empty() ? x.g->titel : x.g->label) + "\"";
}

/// A model of the mode whose counts differ from one another, every table at its count.
Model Leeg(bool drieD) {
  Model m;
  Instellingen instellingen;
  m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
  NieuwProbleemGegevens(m, instellingen);
  m.AantalKnopen = 4;
  m.AantalStaven = 3;
  m.AantalBasisBelastingen = 2;
  m.AantalCombinaties = 5;
  m.AantalVerendeKnopen = 6;
  m.AantalBeddingStaven = 7;
  m.AantalGekoppeldeKnopen = 8;
  m.AantalInvloedslijnen = 9;
  m.AantalLastStelsels = 10;
  m.AantalSchijven = 11;
  m.OntwerpOptie.Aantal = 12;
  MaakTabellenOpMaat(m);
  return m;
}

int AantalVan(const Model& m, TabelMaat t) {
  switch (t) {
    case TabelMaat::Knopen:
      return m.AantalKnopen;
    case TabelMaat::Staven:
      return m.AantalStaven;
    case TabelMaat::Gevallen:
      return m.AantalBasisBelastingen;
    case TabelMaat::Combinaties:
      return m.AantalCombinaties;
    case TabelMaat::VerendeKnopen:
      return m.AantalVerendeKnopen;
    case TabelMaat::BeddingStaven:
      return m.AantalBeddingStaven;
    case TabelMaat::GekoppeldeKnopen:
      return m.AantalGekoppeldeKnopen;
    case TabelMaat::Invloedslijnen:
      return m.AantalInvloedslijnen;
    case TabelMaat::LastStelsels:
      return m.AantalLastStelsels;
    case TabelMaat::Schijven:
      return m.AantalSchijven;
    case TabelMaat::Ontwerplijst:
      return m.OntwerpOptie.Aantal;
    case TabelMaat::Eigen:
    case TabelMaat::Geen:
      return -1;
  }
  return -1;
}

// Every row has a "{}" for each of its values, and its rows are those of the table it
// names in the table description: the same count, the same index base, a table the
// file's mode uses.
TEST(TabelGroepen, VolgenDeTabelbeschrijving) {
  for (const Groep& x : AlleGroepen()) {
    SCOPED_TRACE(Naam(x));
    const TabelGroep& g = *x.g;
    std::size_t plaatsen = 0;
    for (std::size_t p = g.regel.find("{}"); p != std::string_view::npos; p = g.regel.find("{}", p + 2)) ++plaatsen;
    EXPECT_EQ(plaatsen, g.kolommen.size());
    const Model m = Leeg(x.drieD);
    bool gevonden = false;
    VoorElkeTabel(m, [&](const TabelRij& rij, const auto&) {
      if (rij.naam != g.tabel) return;
      gevonden = true;
      EXPECT_EQ(g.basis, rij.basis);
      EXPECT_EQ(g.aantal(m), AantalVan(m, rij.maat));
      EXPECT_FALSE((x.drieD ? rij.kolommen3D : rij.kolommen2D).empty()) << "a table the mode does not use";
    });
    EXPECT_TRUE(gevonden) << "no such table in the table description";
  }
}

/// Writes single tables as the model files' writers do.
class Schrijver : public SchrijverBasis {
 public:
  using SchrijverBasis::Schrijf;
  using SchrijverBasis::SchrijverBasis;
};

/// A value of its own for value j of row k, as the column's form can hold it.
double Waarde(Veldvorm vorm, int k, std::size_t j) {
  switch (vorm) {
    case Veldvorm::R:
    case Veldvorm::F:
      return k + 0.125 * static_cast<double>(j + 1) + 1e-9 * k;
    case Veldvorm::I:
      return 10 * k + static_cast<int>(j);
    default:
      return (k + static_cast<int>(j)) % 2;
  }
}

// A table written from a model whose every value of the table differs reads back, into a
// model whose values were wiped, as the same values, row by row and value by value.
TEST(TabelGroepen, LezenTerugWatGeschrevenIs) {
  for (const Groep& x : AlleGroepen()) {
    SCOPED_TRACE(Naam(x));
    const TabelGroep& g = *x.g;
    Model m = Leeg(x.drieD);
    const int n = g.aantal(m);
    ASSERT_GT(n, 0);
    for (int k = 1; k <= n; ++k)
      for (std::size_t j = 0; j < g.kolommen.size(); ++j)
        if (g.kolommen[j].zet)
          g.kolommen[j].zet(m, static_cast<std::size_t>(k - 1 + g.basis), Waarde(g.kolommen[j].vorm, k, j));

    Schrijver s(m);
    s.Schrijf(g);
    std::string tekst = std::move(s).Tekst();
    Model terug = m;
    for (int k = 1; k <= n; ++k)
      for (const Kolom& kolom : g.kolommen)
        if (kolom.zet) kolom.zet(terug, static_cast<std::size_t>(k - 1 + g.basis), 0);
    Lezer lezer(tekst + "&End\r\n");
    if (!g.label.empty()) {
      EXPECT_TRUE(IsLabel(lezer.Regel(), g.label));
    }
    LeesRijen(lezer, terug, g);
    EXPECT_EQ(lezer.Regel(), "&End") << "the rows take other lines than they were written on";

    for (int k = 1; k <= n; ++k)
      for (std::size_t j = 0; j < g.kolommen.size(); ++j) {
        const Kolom& kolom = g.kolommen[j];
        if (!kolom.waarde || !kolom.gelezen) continue;
        const std::size_t rij = static_cast<std::size_t>(k - 1 + g.basis);
        EXPECT_EQ(kolom.waarde(terug, rij), kolom.waarde(m, rij)) << "row " << k << ", value " << j + 1;
      }
  }
}

// Every kind of 2D bar load held in lists has a place for each value of its line and a
// table of its own: loads of that kind alone, in the second case and with their angle
// switches on and off, read back from a whole 2D file with every value, every angle switch
// and their count in their own column; no other kind gains a load.
TEST(StaafLastLijsten2D, ElkeSoortLeestTerugWatGeschrevenIs) {
  for (const kvi::StaafLastLijst2D& l : kvi::StaafLastLijsten2D) {
    SCOPED_TRACE(Gegevens(l.soort).naam);
    std::size_t plaatsen = 0;
    for (std::size_t p = l.regel.find("{}"); p != std::string_view::npos; p = l.regel.find("{}", p + 2)) ++plaatsen;
    EXPECT_EQ(plaatsen, l.kolommen.size());
    EXPECT_EQ(l.hoek == nullptr, l.hoekLabel.empty());

    Model m = Leeg(false);
    constexpr int kLasten = 3;
    l.aantallen(m)[1] = kLasten;
    l.maatGeval(m, 1, kLasten + 1);
    for (int j = 0; j < kLasten; ++j) {
      for (std::size_t k = 0; k < l.kolommen.size(); ++k)
        l.kolommen[k].zet(m, 1, static_cast<std::size_t>(j), Waarde(l.kolommen[k].vorm, j + 1, k));
      if (l.zetHoek) l.zetHoek(m, 1, static_cast<std::size_t>(j), j % 2 == 0);
    }
    const ModelLeesResultaat terug = LeesModel2D(InvoerTekst2D(m));
    ASSERT_FALSE(terug.Fout.has_value()) << terug.Fout->Verwacht;
    const Model& t = terug.model;
    for (const kvi::StaafLastLijst2D& ander : kvi::StaafLastLijsten2D) {
      EXPECT_EQ(ander.aantallenVan(t)[0], 0) << Gegevens(ander.soort).naam;
      EXPECT_EQ(ander.aantallenVan(t)[1], &ander == &l ? kLasten : 0) << Gegevens(ander.soort).naam;
    }
    for (int j = 0; j < kLasten; ++j) {
      const std::size_t jj = static_cast<std::size_t>(j);
      for (std::size_t k = 0; k < l.kolommen.size(); ++k)
        EXPECT_EQ(l.kolommen[k].waarde(t, 1, jj), l.kolommen[k].waarde(m, 1, jj)) << "load " << j + 1 << ", value " << k + 1;
      if (l.hoek) {
        EXPECT_EQ(l.hoek(t, 1, jj), j % 2 == 0) << "load " << j + 1;
      }
    }
  }
}

// The reader sizes every table of a kind held in lists, those the kinds' list names for it
// (VoorGevalTabellen2D) besides its counts, to the cases of the file.
TEST(StaafLastLijsten2D, ReaderMaaktElkeTabelVanDeSoortOpMaat) {
  for (const kvi::StaafLastLijst2D& l : kvi::StaafLastLijsten2D) {
    SCOPED_TRACE(Gegevens(l.soort).naam);
    Model m;
    l.maatGevallen(m, 5);
    int tabellen = 0;
    VoorGevalTabellen2D(
        m, l.soort,
        [&](auto& tabel) {
          if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(tabel)>, TBereik>) {
            ++tabellen;
            EXPECT_EQ(tabel.size(), 5u);
          }
        },
        [&](auto&) { ADD_FAILURE() << "a kind held in lists has no table per bar"; });
    EXPECT_GT(tabellen, 0);
  }
}

}  // namespace
}  // namespace tabelgroepen_test
