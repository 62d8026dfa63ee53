#include "workbooks/werkboek.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <sys/resource.h>

#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace werkboek_test {

namespace {

constexpr int EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

/// A zip file of the given parts; `beweerd` > 0 gives the last part that uncompressed size
/// in the zip's directory (stored as it is, whatever it claims).
void MaakZip(const std::string& pad, const std::vector<std::pair<std::string, std::string>>& delen,
             std::uint64_t beweerd = 0) {
  zipFile zf = zipOpen64(pad.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zf, nullptr);
  for (std::size_t i = 0; i < delen.size(); ++i) {
    const auto& [naam, inhoud] = delen[i];
    zip_fileinfo zi{};
    const bool liegt = beweerd > 0 && i + 1 == delen.size();
    ASSERT_EQ(zipOpenNewFileInZip2_64(zf, naam.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, liegt ? 0 : Z_DEFLATED,
                                      liegt ? 0 : Z_DEFAULT_COMPRESSION, liegt ? 1 : 0, 1),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zf, inhoud.data(), static_cast<unsigned>(inhoud.size())), ZIP_OK);
    if (liegt)
      ASSERT_EQ(zipCloseFileInZipRaw64(zf, beweerd, 0), ZIP_OK);
    else
      ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

const char* kWerkboekXml =
    R"(<?xml version="1.0"?><workbook xmlns:r="x"><sheets><sheet name="Blad" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const char* kRelaties =
    R"(<?xml version="1.0"?><Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)";

Werkblad EenBlad(std::vector<std::vector<WerkboekWaarde>> rijen) {
  Werkblad b;
  b.Naam = "Blad";
  b.Kolommen = {{0, PositieKleur, true, ""}, {12, DataKleur, false, "###0.000"}};
  b.Koppen = {{"Node no.", "X-coord."}};
  b.Rijen = std::move(rijen);
  return b;
}

TEST(Werkboek, BladNamenNaarDeTitel) {
  EXPECT_EQ(BladNamen("Nodal coordinates", 1, false), std::vector<std::string>{"Nodal coordinates"});
  // The load-case title ends in a blank: two blanks before the number.
  EXPECT_EQ(BladNamen("Load no. ", 3, false),
            (std::vector<std::string>{"Load no.  1", "Load no.  2", "Load no.  3"}));
  const std::string r[3] = {T(370), T(371), T(372)};
  const auto namen = BladNamen("Load no. ", 3, true, r);
  ASSERT_EQ(namen.size(), 9u);
  EXPECT_EQ(namen.front(), "X-direction; Load no.  1");
  EXPECT_EQ(namen[4], "Y-direction; Load no.  2");
  EXPECT_EQ(namen.back(), "Z-direction; Load no.  3");
}

TEST(Werkboek, BladNaamGeschoondGekortEnUniek) {
  EXPECT_EQ(SchoneBladNaam("a/b:c", 1), "a_b_c");
  EXPECT_EQ(SchoneBladNaam(" [x]*?\\\" ", 1), "_x_____");
  EXPECT_EQ(SchoneBladNaam("   ", 4), "Plan4");
  const std::string veertig = "Spring supported nodes of the left frame";  // 40 characters
  ASSERT_EQ(veertig.size(), 40u);
  EXPECT_EQ(SchoneBladNaam(veertig, 1), veertig.substr(0, 31));
  // Never half a character: "é" is two bytes.
  EXPECT_EQ(SchoneBladNaam(std::string(30, 'a') + "éé", 1), std::string(30, 'a') + "é");
  // Cutting made the numbers of two sheets fall off: the names stay unique.
  const auto namen = BladNamen(veertig, 2, false);
  ASSERT_EQ(namen.size(), 2u);
  EXPECT_NE(namen[0], namen[1]);
  for (const auto& n : namen) EXPECT_LE(n.size(), 31u);
}

TEST(Werkboek, GeschrevenEnGelezenGelijk) {
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("t.xlsx");
  const double lastig[] = {0.1 + 1e-17, 1.0 / 3.0, -1e-300, 1.1e28, 123456.789012345678, -0.0};
  std::vector<std::vector<WerkboekWaarde>> rijen;
  for (double x : lastig) rijen.push_back({WerkboekWaarde::Getal(static_cast<double>(rijen.size() + 1)), WerkboekWaarde::Getal(x)});
  // A description that looks like a formula goes out as text.
  rijen.push_back({WerkboekWaarde::Tekst("=SUM(A1:A3)"), WerkboekWaarde::Tekst("IPE 200 ⌀")});
  SchrijfWerkboek(pad, {EenBlad(rijen)});

  const auto bladen = LeesWerkboek(pad, EN);
  ASSERT_EQ(bladen.size(), 1u);
  const GelezenBlad& b = bladen[0];
  EXPECT_EQ(b.Naam, "Blad");
  EXPECT_EQ(b.Cel(1, 2).tekst, "X-coord.");
  EXPECT_EQ(b.LaatsteRij(), 8);
  for (std::size_t i = 0; i < std::size(lastig); ++i) {
    SCOPED_TRACE(i);
    const WerkboekWaarde& w = b.Cel(static_cast<int>(i) + 2, 2);
    ASSERT_EQ(w.soort, WerkboekWaarde::Soort::Getal);
    // Sixteen digits in the file; the model's own double comes back for an unchanged cell.
    EXPECT_EQ(WerkboekWaarde::Behoud(w.getal, lastig[i]), lastig[i]);
  }
  EXPECT_EQ(b.Cel(8, 1).soort, WerkboekWaarde::Soort::Tekst);
  EXPECT_EQ(b.Cel(8, 1).tekst, "=SUM(A1:A3)");
  EXPECT_EQ(b.Cel(8, 2).tekst, "IPE 200 ⌀");
}

TEST(Werkboek, BehoudAlleenBijGelijkeZestienCijfers) {
  EXPECT_EQ(WerkboekWaarde::Behoud(0.1, 0.1 + 1e-17), 0.1 + 1e-17);
  EXPECT_EQ(WerkboekWaarde::Behoud(4.5, 4.0), 4.5);                          // an edit
  // What LibreOffice keeps of 1/3 (15 digits) is 1/3; a change in the 13th digit is an edit.
  EXPECT_EQ(WerkboekWaarde::Behoud(0.333333333333333, 1.0 / 3), 1.0 / 3);
  EXPECT_EQ(WerkboekWaarde::Behoud(9.99999999999999, 9.999999999999991), 9.999999999999991);
  EXPECT_EQ(WerkboekWaarde::Behoud(1.0000000000001, 1.0), 1.0000000000001);
  EXPECT_EQ(WerkboekWaarde::Behoud(1e-300, 0.0), 1e-300);
}

TEST(Werkboek, DecimaalpuntOokOnderKommaLocale) {
  const std::string oud = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
    GTEST_SKIP() << "no German locale installed";
  char proef[16];
  std::snprintf(proef, sizeof proef, "%.1f", 1.5);
  const bool komma = std::strcmp(proef, "1,5") == 0;
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("k.xlsx");
  try {
    SchrijfWerkboek(pad, {EenBlad({{WerkboekWaarde::Getal(1), WerkboekWaarde::Getal(1.5)}})});
  } catch (...) {
    std::setlocale(LC_NUMERIC, oud.c_str());
    throw;
  }
  std::setlocale(LC_NUMERIC, oud.c_str());
  ASSERT_TRUE(komma) << "the locale did not give a decimal comma";
  const auto b = LeesWerkboek(pad, EN);
  ASSERT_EQ(b[0].Cel(2, 2).soort, WerkboekWaarde::Soort::Getal);
  EXPECT_EQ(b[0].Cel(2, 2).getal, 1.5);
}

TEST(Werkboek, WatCalcSchrijftWordtGelezen) {
  // Shared and inline strings, a rich-text item, a boolean, a formula with its cached value,
  // a cell without a name after a named one.
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("calc.xlsx");
  MaakZip(pad, {{"xl/workbook.xml", kWerkboekXml},
                {"xl/_rels/workbook.xml.rels", kRelaties},
                {"xl/sharedStrings.xml",
                 R"(<sst><si><t>Node no.</t></si><si><r><t>a</t></r><r><t>bc</t></r><rPh><t>x</t></rPh></si></sst>)"},
                {"xl/worksheets/sheet1.xml",
                 R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
                 R"(<row r="2"><c r="A2" t="inlineStr"><is><t>1,5</t></is></c><c r="B2" t="b"><v>1</v></c>)"
                 R"(<c r="C2"><f>A3*2</f><v>24</v></c><c t="str"><f>"x"</f><v>x</v></c></row>)"
                 R"(<row r="3"><c r="A3"><v>12</v></c><c r="B3" s="1"/></row></sheetData></worksheet>)"}});
  const auto b = LeesWerkboek(pad, EN);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Cel(1, 1).tekst, "Node no.");
  EXPECT_EQ(b[0].Cel(1, 2).tekst, "abc");
  EXPECT_EQ(b[0].Cel(2, 1).tekst, "1,5");
  EXPECT_EQ(b[0].Cel(2, 2).soort, WerkboekWaarde::Soort::Waarheid);
  EXPECT_EQ(b[0].Cel(2, 3).getal, 24);
  EXPECT_EQ(b[0].Cel(2, 4).tekst, "x");
  EXPECT_EQ(b[0].Cel(3, 1).getal, 12);
  EXPECT_EQ(b[0].LaatsteRij(), 3);  // a styled empty cell is no content
}

TEST(Werkboek, OnbetrouwbaarBestandGeweigerd) {
  kvtest::TijdelijkeMap map;
  // Not a zip at all (a CSV saved under the name).
  const std::string csv = map.bestand("csv.xlsx");
  kvtest::SchrijfBestand(csv, "Node no.,X\n1,0\n");
  // A zip without a workbook (an .ods, say).
  const std::string ods = map.bestand("ods.xlsx");
  MaakZip(ods, {{"content.xml", "<office:document-content/>"}});
  // A sheet with a document type declaration (entities).
  const std::string dtd = map.bestand("dtd.xlsx");
  MaakZip(dtd, {{"xl/workbook.xml", kWerkboekXml},
                {"xl/_rels/workbook.xml.rels", kRelaties},
                {"xl/worksheets/sheet1.xml",
                 R"(<?xml version="1.0"?><!DOCTYPE l [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;">]><worksheet>&b;</worksheet>)"}});
  // A part that claims 10 GB.
  const std::string groot = map.bestand("groot.xlsx");
  MaakZip(groot, {{"xl/workbook.xml", kWerkboekXml},
                  {"xl/_rels/workbook.xml.rels", kRelaties},
                  {"xl/worksheets/sheet1.xml", "<worksheet/>"}},
          10ull << 30);
  const std::pair<std::string, int> gevallen[] = {{csv, 9688}, {ods, 9688}, {dtd, 9690}, {groot, 9689}};
  for (const auto& [pad, tekst] : gevallen) {
    SCOPED_TRACE(pad);
    try {
      LeesWerkboek(pad, EN);
      ADD_FAILURE() << "read";
    } catch (const WerkboekFout& e) {
      EXPECT_NE(std::string(e.what()).find(T(tekst)), std::string::npos) << e.what();
    }
  }
}

/// The refusal text of reading `pad`, "" when it was read.
std::string Weigering(const std::string& pad) {
  try {
    LeesWerkboek(pad, EN);
  } catch (const WerkboekFout& e) {
    return e.what();
  }
  return "";
}

std::string Blad(const std::string& rijen) { return "<worksheet><sheetData>" + rijen + "</sheetData></worksheet>"; }

TEST(Werkboek, MisluktSchrijvenNoemtBestandEnOorzaak) {
  // Not the library's "Zip generic error": the file and why it could not be written.
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("weg/tabel.xlsx");
  try {
    SchrijfWerkboek(pad, {EenBlad({{WerkboekWaarde::Getal(1), WerkboekWaarde::Getal(2)}})}, EN);
    ADD_FAILURE() << "written";
  } catch (const WerkboekFout& e) {
    EXPECT_EQ(std::string(e.what()), "The folder " + map.bestand("weg") +
                                         " does not exist; the data is not saved, give the data file another "
                                         "name or folder.");
  }
}

TEST(Werkboek, WatEenBestandVraagtIsBegrensd) {
  kvtest::TijdelijkeMap map;
  // Many sheets on one part: each sheet would read it again.
  std::string wb = R"(<workbook xmlns:r="x"><sheets>)", rels = "<Relationships>";
  for (int i = 1; i <= 3000; ++i) {
    wb += "<sheet name=\"B" + std::to_string(i) + "\" r:id=\"rId" + std::to_string(i) + "\"/>";
    rels += "<Relationship Id=\"rId" + std::to_string(i) + "\" Target=\"worksheets/sheet1.xml\"/>";
  }
  const std::string gedeeld = map.bestand("gedeeld.xlsx");
  MaakZip(gedeeld, {{"xl/workbook.xml", wb + "</sheets></workbook>"},
                    {"xl/_rels/workbook.xml.rels", rels + "</Relationships>"},
                    {"xl/worksheets/sheet1.xml", Blad(R"(<row r="1"><c r="A1"><v>1</v></c></row>)")}});
  // One shared string of 1 MB named by a hundred cells: 100 MB of cell text.
  std::string cellen;
  for (int r = 1; r <= 100; ++r) cellen += "<row r=\"" + std::to_string(r) + "\"><c t=\"s\"><v>0</v></c></row>";
  const std::string tekst = map.bestand("tekst.xlsx");
  MaakZip(tekst, {{"xl/workbook.xml", kWerkboekXml},
                  {"xl/_rels/workbook.xml.rels", kRelaties},
                  {"xl/sharedStrings.xml", "<sst><si><t>" + std::string(1 << 20, 'x') + "</t></si></sst>"},
                  {"xl/worksheets/sheet1.xml", Blad(cellen)}});
  // Rows far down (they would size the tables read from the sheet), and the last row an
  // int holds followed by a row without a number (the counter would overflow).
  struct G { const char* naam; std::string blad; int tekst; };
  const G gevallen[] = {
      {"rij 2e8", Blad(R"(<row r="200000000"><c r="A200000000"><v>1</v></c></row>)"), 9614},
      {"rij zonder naam na de grootste", Blad(R"(<row r="2147483647"></row><row><c><v>1</v></c></row>)"), 9614},
      {"cel 2147483647", Blad(R"(<row><c r="B2147483647"><v>1</v></c></row>)"), 9614},
      {"kolom voorbij XFD", Blad(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)"), 9614},
  };
  std::vector<std::pair<std::string, int>> paden{{gedeeld, 9660}, {tekst, 9613}};
  for (const G& g : gevallen) {
    paden.emplace_back(map.bestand(std::string(g.naam) + ".xlsx"), g.tekst);
    MaakZip(paden.back().first,
            {{"xl/workbook.xml", kWerkboekXml}, {"xl/_rels/workbook.xml.rels", kRelaties}, {"xl/worksheets/sheet1.xml", g.blad}});
  }
  for (const auto& [pad, nummer] : paden) {
    SCOPED_TRACE(pad);
    EXPECT_NE(Weigering(pad).find(T(nummer)), std::string::npos) << Weigering(pad);
  }
  // The last row and column a spreadsheet has are read.
  const std::string rand = map.bestand("rand.xlsx");
  MaakZip(rand, {{"xl/workbook.xml", kWerkboekXml}, {"xl/_rels/workbook.xml.rels", kRelaties},
                 {"xl/worksheets/sheet1.xml", Blad(R"(<row r="1048576"><c r="XFD1048576"><v>7</v></c></row>)")}});
  const auto b = LeesWerkboek(rand, EN);
  EXPECT_EQ(b.at(0).Cel(1048576, 16384).getal, 7);
}

TEST(Werkboek, MeerCellenDanDeTabelKanOpnemenGeweigerd) {
  // 200 rows of 5 cells: refused when the table takes fewer cells, read whole when it takes
  // exactly as many.
  kvtest::TijdelijkeMap map;
  std::string rijen;
  for (int r = 1; r <= 200; ++r) {
    rijen += "<row r=\"" + std::to_string(r) + "\">";
    for (int k = 1; k <= 5; ++k) rijen += "<c><v>" + std::to_string(k) + "</v></c>";
    rijen += "</row>";
  }
  const std::string pad = map.bestand("cellen.xlsx");
  MaakZip(pad, {{"xl/workbook.xml", kWerkboekXml},
                {"xl/_rels/workbook.xml.rels", kRelaties},
                {"xl/worksheets/sheet1.xml", Blad(rijen)}});
  try {
    LeesWerkboek(pad, EN, WerkboekGrenzen{999});
    ADD_FAILURE() << "read";
  } catch (const WerkboekFout& e) {
    EXPECT_EQ(std::string(e.what()), T(9661) + pad);
  }
  const auto b = LeesWerkboek(pad, EN, WerkboekGrenzen{1000});
  EXPECT_EQ(b.at(0).Cellen.size(), 1000u);
  EXPECT_EQ(b.at(0).Cel(200, 5).getal, 5);
}

TEST(Werkboek, AlleenLezenWerkboekGeweigerdEnOngewijzigd) {
  // As every save of the program: a workbook marked read-only is not replaced.
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("tabel.xlsx");
  SchrijfWerkboek(pad, {EenBlad({{WerkboekWaarde::Getal(1), WerkboekWaarde::Getal(2)}})}, EN);
  std::filesystem::permissions(pad, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                        std::filesystem::perms::others_read);
  const std::string oud = kvtest::LeesBestand(pad);
  try {
    SchrijfWerkboek(pad, {EenBlad({{WerkboekWaarde::Getal(1), WerkboekWaarde::Getal(9)}})}, EN);
    ADD_FAILURE() << "written";
  } catch (const WerkboekFout& e) {
    EXPECT_EQ(std::string(e.what()),
              "The file " + pad + " is read-only; the data is not saved, give the data file another name or folder.");
  }
  EXPECT_EQ(kvtest::LeesBestand(pad), oud);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 1);
}

// A save whose scratch files are cut by the file system (here a limit on the size of a file
// the process writes, as a full disk would cut them) is a failed save: the old workbook stays
// whole and readable, nothing is left beside it. The library itself reports success there.
TEST(WerkboekDeathTest, AfgekaptSchrijvenLaatOudWerkboekHeel) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("tabel.xlsx");
  SchrijfWerkboek(pad, {EenBlad({{WerkboekWaarde::Getal(1), WerkboekWaarde::Getal(2)}})}, EN);
  const std::string oud = kvtest::LeesBestand(pad);
  std::vector<std::vector<WerkboekWaarde>> veel;
  for (int i = 0; i < 20000; ++i) veel.push_back({WerkboekWaarde::Getal(i), WerkboekWaarde::Getal(0.125 * i)});
  auto afgekapt = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit grens{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &grens);
    try {
      SchrijfWerkboek(pad, {EenBlad(veel)}, EN);
    } catch (const WerkboekFout& e) {
      std::fprintf(stderr, "refused: %s", e.what());
      std::_Exit(3);
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(afgekapt(),
      ::testing::ExitedWithCode(3), "refused: .*tabel.xlsx");
  EXPECT_EQ(kvtest::LeesBestand(pad), oud);
  const auto terug = LeesWerkboek(pad, EN);
  ASSERT_EQ(terug.size(), 1u);
  EXPECT_EQ(terug[0].Cel(2, 2).getal, 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 1);
  // Without the limit the same save goes through and reads back to its last row.
  SchrijfWerkboek(pad, {EenBlad(veel)}, EN);
  EXPECT_EQ(LeesWerkboek(pad, EN).at(0).LaatsteRij(), 20001);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 1);
}

}  // namespace

}  // namespace werkboek_test
