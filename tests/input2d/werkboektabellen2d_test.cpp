/*
 * Checks the exchange of 2D input tables with .xlsx workbooks by exporting a model, sometimes
 * editing the file, importing it and comparing models. Most tests start from the beam of `Ligger`,
 * and `Bewerk` plays the user who changes a saved sheet between export and import. The
 * `WerkboekStand` returned by an export carries the path and the read-in state to the import, so
 * the two calls belong together. An empty message means that the import was accepted; after a
 * refusal the model must equal the copy taken before it. The LibreOffice round trip runs only
 * where `soffice` can convert the files.
 */
#include "input2d/werkboektabellen2d.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "input2d/beddingtabel.h"
#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "tables/verentabel.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace werkboektabellen2d_test {

namespace {

// The language passed to exports, imports and message lookups alike; expected texts fetched in
// another language would not match.
constexpr int EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

/// A beam of 30 bars on 31 nodes with coordinates that 16 digits do not carry, springs on
/// nodes 1 (rigid in Y) and 31, and bedding under bar 2.
Model Ligger() {
  kvtest::ModelBouwer2D b;
  // Near 0.1 doubles lie about 1.39e-17 apart, so adding 1e-17 rounds to the next double above
  // 0.1. Printed with 16 digits it would read back as 0.1 itself, and the exact comparisons would
  // show the loss.
  for (int k = 0; k <= 30; ++k) b.Knoop(k * (0.1 + 1e-17), k / 3.0);
  for (int s = 1; s <= 30; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
  // Sets the number of rows before they are filled. Spring rows and their stiffness columns count
  // from 1, so element 0 of each is only filler.
  ZetAantalVeren(b.m, Dimensie::TweeD, 2);
  b.m.VerendeKnopen.KnNr = {0, 1, 31};
  // Columns 1 to 3 are X, Y and rotation. 1000/7 has no finite decimal form, and `VrijeWaarde`
  // marks the rigid spring, which the sheet must carry as something other than a number.
  b.m.VerendeKnopen.Veerstijfh[1] = {0, 1000.0 / 7, VrijeWaarde, 0, 0, 0, 0};
  b.m.VerendeKnopen.Veerstijfh[2] = {0, 0, 2e-5 / 3, 12.5, 0, 0, 0};
  ZetAantalBedding(b.m, 1);
  // Bedding rows count from 0, unlike the spring rows, while the bar number stored in them counts
  // from 1.
  b.m.Bedding.BeddingStaafNr[0] = 2;
  b.m.Bedding.BeddingGrootte[0][1] = 1.0 / 7;
  return b.m;
}

using Rijen = std::vector<std::vector<WerkboekWaarde>>;

/// The workbook `pad` as a user saves it after editing its one sheet with `wijzig`.
void Bewerk(const std::string& pad, const std::function<void(Rijen&)>& wijzig) {
  const GelezenBlad g = LeesWerkboek(pad, EN).at(0);
  int kolommen = 0;
  // The widest occupied column sets the width, so a row with empty cells at its end still gets all
  // its columns.
  for (const auto& [plaats, w] : g.Cellen) kolommen = std::max(kolommen, plaats.second);
  Werkblad b;
  b.Naam = g.Naam;
  b.Koppen.emplace_back();
  for (int k = 1; k <= kolommen; ++k) b.Koppen[0].push_back(g.Cel(1, k).tekst);
  for (int r = 2; r <= g.LaatsteRij(); ++r) {
    b.Rijen.emplace_back();
    for (int k = 1; k <= kolommen; ++k) b.Rijen.back().push_back(g.Cel(r, k));
  }
  // The edit sees data rows only, without the header: r[i][j] is sheet row i + 2, column j + 1. So
  // r[1][2] is cell C3.
  wijzig(b.Rijen);
  // Writes over the exported file, at the path the `WerkboekStand` holds, so the next import reads
  // the edited sheet.
  SchrijfWerkboek(pad, {b});
}

// The name serves as trace label and as file name, so it must be unique within the list.
struct Tabel {
  const char* naam;
  WerkboekTabel tabel;
};

// Both round trip tests walk this list; a table added here is covered by both.
std::vector<Tabel> Tabellen() {
  return {{"knopen", KnopenWerkboek(2)}, {"staven", StavenWerkboek()}, {"veren", VerenWerkboekVan(Dimensie::TweeD)},
          {"bedding", BeddingWerkboek2D()}};
}

TEST(WerkboekTabellen2D, EenWerkboekBegrensdTotWatDeTabelKanOpnemen) {
  // The node table: its number and X and Y on every row a sheet has; never beyond the
  // program's total.
  const Model m = Ligger();
  // The bound goes by columns times the 1,048,576 rows of an .xlsx sheet, not by the 31 nodes
  // present: 3 columns give 3,145,728 cells.
  EXPECT_EQ(TabelGrenzen(m, KnopenWerkboek(2), EN).Cellen, 3u * 1'048'576u);
  EXPECT_EQ(TabelGrenzen(m, KnopenWerkboek(3), EN).Cellen, 4u * 1'048'576u);
  WerkboekTabel breed = KnopenWerkboek(2);
  // Twenty columns would come to 20,971,520 cells, so here the program's total decides. The sheet
  // needs no rows, as the bound is taken from its columns.
  breed.Uitvoer = [](const Model&, int) {
    Werkblad b;
    b.Kolommen.resize(20);
    return b;
  };
  EXPECT_EQ(TabelGrenzen(m, breed, EN).Cellen, MaxWerkboekCellen);
}

TEST(WerkboekTabellen2D, HeenEnTerugLaatHetModelGelijk) {
  kvtest::TijdelijkeMap map;
  for (const Tabel& t : Tabellen()) {
    SCOPED_TRACE(t.naam);
    Model m = Ligger();
    // Copied before the export, so a change made by either the export or the import would show.
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, t.tabel, map.bestand(std::string(t.naam) + ".xlsx"), EN);
    EXPECT_EQ(ImporteerTabel(m, t.tabel, stand, EN), "");
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
    EXPECT_TRUE(stand.IsIngelezen);
    EXPECT_FALSE(stand.NieuwerDanTabel());
  }
}

TEST(WerkboekTabellen2D, OpmaakVanHetKnopenblad) {
  // `Uitvoer` builds the sheet in memory, so the layout can be checked without writing a file.
  const Werkblad b = KnopenWerkboek(2).Uitvoer(Ligger(), EN);
  EXPECT_EQ(b.Naam, "Nodal coordinates");
  EXPECT_EQ(b.Koppen.at(0), (std::vector<std::string>{"Node no.", "X-coord.", "Y-coord."}));
  ASSERT_EQ(b.Kolommen.size(), 3u);
  EXPECT_TRUE(b.Kolommen[0].Geblokkeerd);
  EXPECT_EQ(b.Kolommen[0].Kleur.b, 255);   // lavender
  EXPECT_FALSE(b.Kolommen[1].Geblokkeerd);
  EXPECT_EQ(b.Kolommen[1].GetalFormaat, "###0.000");
  EXPECT_EQ(b.Kolommen[1].Breedte, 12);
  EXPECT_EQ(b.BevriesRij, 1);
  EXPECT_EQ(b.BevriesKolom, 1);             // frozen at B2
  EXPECT_EQ(b.Rijen.size(), 31u);
  // The header is kept apart in `Koppen`, so index 30 is node 31, which lands on sheet row 32.
  EXPECT_EQ(b.Rijen[30][0].getal, 31);
}

TEST(WerkboekTabellen2D, BewerkingenKomenInHetModel) {
  kvtest::TijdelijkeMap map;
  // One model goes through all three imports, and their order matters: the new bar refers to node
  // 32, which exists only after the node import.
  Model m = Ligger();
  // Nodes: X of node 2 typed as text with a decimal comma, a node 32 added at the end.
  WerkboekStand knopen = ExporteerTabel(m, KnopenWerkboek(2), map.bestand("k.xlsx"), EN);
  Bewerk(knopen.Pad, [](Rijen& r) {
    r[1][1] = WerkboekWaarde::Tekst("4,5");
    r.push_back({WerkboekWaarde::Getal(32), WerkboekWaarde::Getal(7.25), WerkboekWaarde::Getal(-1)});
  });
  EXPECT_TRUE(knopen.NieuwerDanTabel());
  ASSERT_EQ(ImporteerTabel(m, KnopenWerkboek(2), knopen, EN), "");
  EXPECT_EQ(m.AantalKnopen, 32);
  EXPECT_EQ(m.KnoopCoordinaten[1][0], 4.5);
  // Coordinates are indexed from 0, so node 32 is at 31, while the supports below are looked up by
  // the node number itself.
  EXPECT_EQ(m.KnoopCoordinaten[31], (std::vector<double>{7.25, -1}));
  EXPECT_EQ(m.Opleggingen.at(32)[1], VrijeWaarde);  // a new node is free
  // Bars: bar 31 from node 31 to the new node 32.
  WerkboekStand staven = ExporteerTabel(m, StavenWerkboek(), map.bestand("s.xlsx"), EN);
  Bewerk(staven.Pad, [](Rijen& r) {
    // The row gives only the bar number and its two nodes; the section has to come from elsewhere
    // in the model.
    r.push_back({WerkboekWaarde::Getal(31), WerkboekWaarde::Getal(31), WerkboekWaarde::Getal(32)});
  });
  ASSERT_EQ(ImporteerTabel(m, StavenWerkboek(), staven, EN), "");
  EXPECT_EQ(m.AantalStaven, 31);
  EXPECT_EQ(m.StaafKnopen[30], (std::array<int, 2>{31, 32}));
  EXPECT_EQ(m.StEig.SE.at(30).at(0), 2.1e8);  // a new bar takes the last bar's section
  // Springs: the fixed letter makes a spring rigid; a third spring row.
  WerkboekStand veren = ExporteerTabel(m, VerenWerkboekVan(Dimensie::TweeD), map.bestand("v.xlsx"), EN);
  Bewerk(veren.Pad, [](Rijen& r) {
    // Second spring row, column D: after node, X and Y this is the rotation, hence index 3 in the
    // stiffness check.
    r[1][3] = WerkboekWaarde::Tekst("f");
    r.push_back({WerkboekWaarde::Getal(5), WerkboekWaarde::Getal(1), WerkboekWaarde::Getal(2), WerkboekWaarde::Getal(3)});
  });
  ASSERT_EQ(ImporteerTabel(m, VerenWerkboekVan(Dimensie::TweeD), veren, EN), "");
  EXPECT_EQ(m.AantalVerendeKnopen, 3);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[2][3], VrijeWaarde);
  EXPECT_EQ(m.VerendeKnopen.KnNr[3], 5);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][1], 1000.0 / 7);  // untouched: the model's own double
}

TEST(WerkboekTabellen2D, FoutGeweigerdModelOngewijzigd) {
  struct Geval {
    const char* naam;
    WerkboekTabel tabel;
    std::function<void(Rijen&)> wijzig;
    // Fragments that must each occur in the message; the rest of its wording is left open.
    std::vector<std::string> inMelding;
  };
  // Cell names follow from the header row. Erasing r[1] moves node 3 up to sheet row 3, so A3
  // holds 3 where 2 is due; r[4][1] is B6. Cutting to 30 rows drops node 31, which bar 30 and a
  // spring still use.
  const Geval gevallen[] = {
      {"rij verwijderd", KnopenWerkboek(2), [](Rijen& r) { r.erase(r.begin() + 1); }, {"cell A3",
          ": column A must hold the number 2"}},
      {"een knoop", KnopenWerkboek(2), [](Rijen& r) { r.resize(1); }, {T(4390)}},
      {"geen getal", KnopenWerkboek(2), [](Rijen& r) { r[1][2] = WerkboekWaarde::Tekst("abc"); },
       {"\"Nodal coordinates\"", "cell C3", "\"abc\" is not a number."}},
      {"lege cel", KnopenWerkboek(2), [](Rijen& r) { r[4][1] = {}; }, {"cell B6", T(9683)}},
      {"gebruikte knoop weg", KnopenWerkboek(2), [](Rijen& r) { r.resize(30); }, {T(522), "(31)"}},
      {"staaf 40 van 30", BeddingWerkboek2D(), [](Rijen& r) { r[0][0] = WerkboekWaarde::Getal(40); },
       {"cell A2", " (row 2)", "\"40\" is not between 1 and 30."}},
      {"knoop 0 van een staaf", StavenWerkboek(), [](Rijen& r) { r[2][1] = WerkboekWaarde::Getal(0); },
       {"cell B4", " is not between 1 and 31."}},
      {"veer op knoop 2,5", VerenWerkboekVan(Dimensie::TweeD), [](Rijen& r) { r[0][0] = WerkboekWaarde::Getal(2.5); }, {"cell A2"}},
  };
  kvtest::TijdelijkeMap map;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A fresh model and a fresh export for each case, so one edit cannot influence the next,
    // though they share the file name.
    Model m = Ligger();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, g.tabel, map.bestand("f.xlsx"), EN);
    Bewerk(stand.Pad, g.wijzig);
    const std::string melding = ImporteerTabel(m, g.tabel, stand, EN);
    for (const std::string& deel : g.inMelding) EXPECT_NE(melding.find(deel), std::string::npos) << melding;
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
    EXPECT_FALSE(stand.IsIngelezen);
  }
}

TEST(WerkboekTabellen2D, WeigeringUitHetLiveDocumentNoemtHetDocument) {
  // The same sheets read from the live LibreOffice Calc document (as its road reads them)
  // are refused in the document's words, not the workbook's.
  kvtest::TijdelijkeMap map;
  Model m = Ligger();
  const Model voor = m;
  WerkboekStand stand = ExporteerTabel(m, KnopenWerkboek(2), map.bestand("f.xlsx"), EN);
  Bewerk(stand.Pad, [](Rijen& r) { r[1][2] = WerkboekWaarde::Tekst("abc"); });
  std::vector<GelezenBlad> bladen = LeesWerkboek(stand.Pad, EN);
  const std::string uitWerkboek = ImporteerBladen(m, KnopenWerkboek(2), bladen, stand.Pad, EN);
  // `rfind` with position 0 matches only at the start, so this tests the opening words of the
  // message.
  EXPECT_EQ(uitWerkboek.rfind(T(9680), 0), 0u) << uitWerkboek;
  // Only the origin flag changes; the cells are the same, so any difference in wording comes from
  // the flag.
  for (GelezenBlad& b : bladen) b.UitDocument = true;
  const std::string uitDocument = ImporteerBladen(m, KnopenWerkboek(2), bladen, "Calc", EN);
  EXPECT_EQ(uitDocument.rfind(T(9981), 0), 0u) << uitDocument;
  EXPECT_NE(uitDocument.find("cell C3"), std::string::npos) << uitDocument;
  // Two sheets, neither of the table's name.
  bladen.front().Naam = "Blad1";
  // Copies the renamed sheet, then the copy gets its own name; the contents stay equal and only
  // the names differ from the table's.
  bladen.push_back(bladen.front());
  bladen.back().Naam = "Blad2";
  EXPECT_EQ(ImporteerBladen(m, KnopenWerkboek(2), bladen, "Calc", EN).rfind(T(9982), 0), 0u);
  EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
}

TEST(WerkboekTabellen2D, SlotbestandVanLibreOffice) {
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("model - Nodal coordinates.xlsx");
  // The lock name wraps the file name, not the whole path, so it lies in the workbook's own
  // folder. The workbook itself need not exist for this check.
  EXPECT_EQ(SlotBestand(pad), map.bestand(".~lock.model - Nodal coordinates.xlsx#"));
  EXPECT_FALSE(WerkboekVergrendeld(pad));
  kvtest::SchrijfBestand(SlotBestand(pad), ",user,host,16.12.2026 02:30,file:///;");
  EXPECT_TRUE(WerkboekVergrendeld(pad));
}

/// LibreOffice converts the files in `map` to .xlsx in `uit`; false when it is not installed.
bool Converteer(const kvtest::TijdelijkeMap& map, const std::vector<std::string>& namen, const std::string& uit) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) return false;
  // A home and profile inside the temporary folder keep the conversion apart from the user's
  // settings and from a LibreOffice already running, which could otherwise take over the command.
  std::string opdracht = "cd '" + map.pad().string() + "' && HOME='" + map.pad().string() +
                         "' soffice -env:UserInstallation=file://" + map.pad().string() +
                         "/profiel --headless --convert-to xlsx --outdir '" + uit + "'";
  for (const auto& n : namen) opdracht += " '" + n + "'";
  opdracht += " >/dev/null 2>&1";
  return std::system(opdracht.c_str()) == 0;
}

TEST(WerkboekTabellen2D, DoorLibreOfficeOpgeslagenGelijkGelezen) {
  kvtest::TijdelijkeMap map;
  const Model voor = Ligger();
  std::vector<std::string> namen;
  for (const Tabel& t : Tabellen()) {
    namen.push_back(std::string(t.naam) + ".xlsx");
    // The returned state is dropped on purpose: the import below reads the converted copy, not
    // this file.
    ExporteerTabel(voor, t.tabel, map.bestand(namen.back()), EN);
  }
  // A table typed as CSV, which Calc turns into a workbook.
  kvtest::SchrijfBestand(map.bestand("csv.csv"), "Node no.,X-coord.,Y-coord.\n1,0,0\n2,4.5,0\n3,9,1.25\n");
  namen.push_back("csv.csv");
  const std::string uit = map.bestand("uit");
  // A separate folder is needed because the converted files keep their names and would otherwise
  // land on their own sources.
  std::filesystem::create_directory(uit);
  if (!Converteer(map, namen, uit)) GTEST_SKIP() << "LibreOffice is not installed";

  for (const Tabel& t : Tabellen()) {
    SCOPED_TRACE(t.naam);
    Model m = voor;
    // A state with nothing but a path is enough to import, so a workbook need not come from an
    // export in the same run.
    WerkboekStand stand;
    stand.Pad = uit + "/" + t.naam + ".xlsx";
    EXPECT_EQ(ImporteerTabel(m, t.tabel, stand, EN), "");
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
  }
  // The CSV holds three nodes of a model without bars.
  kvtest::ModelBouwer2D leeg;
  // Two nodes against three in the CSV: the import must both move node 2 from X = 1 to 4.5 and add
  // node 3.
  leeg.Knoop(0, 0);
  leeg.Knoop(1, 0);
  Model m = leeg.m;
  WerkboekStand csv;
  csv.Pad = uit + "/csv.xlsx";
  ASSERT_EQ(ImporteerTabel(m, KnopenWerkboek(2), csv, EN), "");
  EXPECT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.KnoopCoordinaten[1], (std::vector<double>{4.5, 0}));
  EXPECT_EQ(m.KnoopCoordinaten[2], (std::vector<double>{9, 1.25}));
}

}  // namespace

}  // namespace werkboektabellen2d_test
