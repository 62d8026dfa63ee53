// The 2D portal file: a golden text of a small portal written out by hand, the round trip,
// the coupling bars of the 3D generation, and the refusals of the reader.

#include "modelfiles/portaalbestand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace portaalbestand_test {
namespace {

// Pins down the text that PortaalTekst makes of a model and what LezenPortaalBestand does with
// such a text. The tests start from the model of Portaal(), or damage the text made from it, and
// pass it through a file in a temporary folder. The reader and writer return false on failure and
// report through a recording shell, so a test checks the result, the messages and the state of the
// model together. A refused file must leave the receiving model as it was.
constexpr int Engels = 20000;
// The text of VrijeWaarde as a support value. The leading blank is the sign place, which a minus
// fills in a negative number.
const std::string V = " 1.10000000000000E+0028";  // free
const std::string Nul = " 0.00000000000000E+0000";

// A portal of 3 nodes and 2 bars: a column and a beam, node 1 fixed, node 3 coupled.
Model Portaal() {
  Model m;
  Instellingen in;
  NieuwProbleemGegevens(m, in);
  m.Eenheden = {1, 1};
  m.AantalKnopen = 3;
  m.AantalStaven = 2;
  // Coordinates are stored from index 0, while the bars name nodes from 1: bar {2, 3} runs from
  // the second row to the third. The small negative x tests the sign place and a negative
  // exponent.
  m.KnoopCoordinaten = {{0, 0}, {0, 2.5}, {-0.001, 2.5}};
  m.StaafKnopen = {{1, 2}, {2, 3}};
  m.StEig.SE.assign(3, std::vector<double>(12, 0.0));
  m.StEig.SE[0][0] = 2.1e8;  // E
  m.StEig.SE[0][7] = 7850;   // density
  // Indexed from 0, so the third entry belongs to node 3. The supports below are indexed by node
  // number instead, and their row 0 is not written.
  m.Data3Dplot.DoorkoppelenKnoop = {false, false, true, false};
  m.Opleggingen.assign(4, std::vector<double>(3, VrijeWaarde));
  m.Opleggingen[1] = {0, 0, 0};
  m.StEig.STAAFTYPE = {"HE 200 A", "IPE 300", ""};
  return m;
}

std::string Regels(std::initializer_list<std::string> r) {
  std::string s;
  for (const auto& x : r) s += x + "\r\n";
  return s;
}

TEST(PortaalBestand, GoudenTekstVanDrieKnopenEnTweeStaven) {
  // Ten reals separated by one blank (each begins with its own sign place).
  std::string rij0 = " 7.85000000000000E+0003  2.10000000000000E+0008", nulRij = Nul;
  // The file puts density before E, the reverse of their order in SE. Two values plus eight zeros,
  // or one plus nine, make the ten of a row.
  for (int i = 0; i < 8; ++i) rij0 += " " + Nul;
  for (int i = 0; i < 9; ++i) nulRij += " " + Nul;
  // Spelled out by hand, so that a change in the writer cannot change the expectation with it. The
  // \xF6 is a single byte, as the text is not UTF-8.
  const std::string verwacht = Regels({
      "Aantallen",
      "Knopen Staven DoorGekoppelde staven",
      "3     2  0",
      "KnoopCo\xF6rdinaten per knoop",
      "  X-as         Y-as",
      Nul + "    " + Nul,
      Nul + "    " + " 2.50000000000000E+0000",
      "-1.00000000000000E-0003    " + std::string(" 2.50000000000000E+0000"),
      "Ligging staven",
      "Knoop I     Knoop J",
      "1       2",
      "2       3",
      "Soortelijke massa     E-modulus      E/2/(1+pois)     A        Ix     Iy     Iz      Beta",
      rij0,
      nulRij,
      "Per knoop doorkoppelen 1= ja  0= nee",
      "0",
      "0",
      "1",
      "Opleggingen",
      Nul + " " + Nul + " " + Nul,
      V + " " + V + " " + V,
      V + " " + V + " " + V,
      "1",
      "Gegevens van het raster",
      Nul + "  1.00000000000000E+0001 " + Nul + "  1.00000000000000E+0001  1.00000000000000E+0000 "
                                            " 1.00000000000000E+0000  1.00000000000000E-0001",
      "HE 200 A",
      "IPE 300",
  });
  EXPECT_EQ(PortaalTekst(Portaal(), false), verwacht);
}

class PortaalBestanden : public ::testing::Test {
 protected:
  std::string Pad(const char* naam) const { return map.bestand(naam); }
  std::string Tekst(int n) const { return TResourceLocalizer::Tekst(Engels, n); }
  kvtest::TijdelijkeMap map;
  // Collects the messages of reader and writer. It is shared within one test, so a second expected
  // failure needs Wis() first.
  OpnameShell shell;
};

TEST_F(PortaalBestanden, SchrijvenLezenSchrijvenIsGelijk) {
  const Model m = Portaal();
  ASSERT_TRUE(SchrijvenPortaalBestand(m, Pad("a.kp3"), false, Engels, shell));
  Model gelezen;
  Instellingen in;
  NieuwProbleemGegevens(gelezen, in);
  // Set to true beforehand, so that the check below proves that the reader clears these flags.
  gelezen.RolOplegging.assign(4, true);
  ASSERT_TRUE(LezenPortaalBestand(gelezen, Pad("a.kp3"), Engels, shell));
  EXPECT_TRUE(shell.Teksten().empty());
  EXPECT_EQ(gelezen.AantalKnopen, 3);
  EXPECT_EQ(gelezen.AantalStaven, 2);
  EXPECT_EQ(gelezen.KnoopCoordinaten, m.KnoopCoordinaten);
  // Equality covers the size too: four rows for three nodes, with the unused row 0 still free.
  EXPECT_EQ(gelezen.Opleggingen, m.Opleggingen);
  EXPECT_EQ(gelezen.Data3Dplot.DoorkoppelenKnoop, m.Data3Dplot.DoorkoppelenKnoop);
  EXPECT_EQ(gelezen.StEig.SE[0], m.StEig.SE[0]);
  for (bool r : gelezen.RolOplegging) EXPECT_FALSE(r);
  ASSERT_TRUE(SchrijvenPortaalBestand(gelezen, Pad("b.kp3"), false, Engels, shell));
  // Comparing the bytes also covers what is not compared above, such as the grid and the bar
  // types.
  EXPECT_EQ(kvtest::LeesBestand(Pad("b.kp3")), kvtest::LeesBestand(Pad("a.kp3")));
}

TEST_F(PortaalBestanden, KoppelstavenAlsHetRaamwerkenVensterOpenIs) {
  Model m = Portaal();
  m.Data3Dplot.STTijd3DDoorgekoppeld = 1;
  // The coupling bar comes after the model's own bars and is not counted in AantalStaven, which
  // stays 2. The file's count line then gives 2 + 1 = 3 bars, 1 of them coupled, and the reader
  // has to get back to 2.
  m.StaafKnopen.push_back({3, 0});
  m.StEig.SE.push_back(std::vector<double>(12, 0.0));
  const std::string tekst = PortaalTekst(m, true);
  EXPECT_NE(tekst.find("\r\n3     3  1\r\n"), std::string::npos);
  kvtest::SchrijfBestand(Pad("k.kp3"), tekst);
  Model gelezen = Portaal();
  ASSERT_TRUE(LezenPortaalBestand(gelezen, Pad("k.kp3"), Engels, shell));
  EXPECT_EQ(gelezen.AantalStaven, 2);
  EXPECT_EQ(gelezen.Data3Dplot.STTijd3DDoorgekoppeld, 1);
  EXPECT_EQ(PortaalTekst(gelezen, true), tekst);
  // Closed, the same model writes only its own bars.
  EXPECT_NE(PortaalTekst(m, false).find("\r\n3     2  1\r\n"), std::string::npos);
}

TEST_F(PortaalBestanden, ZonderRasterlabelBlijftHetRaster) {
  std::string tekst = PortaalTekst(Portaal(), false);
  const size_t label = tekst.find("Gegevens van het raster\r\n");
  // The label and its line end are 25 characters, so the search starts at the line of grid values.
  // Label and values are both replaced by one unknown line.
  const size_t eind = tekst.find("\r\n", label + 25);
  tekst.replace(label, eind + 2 - label, "Geen raster\r\n");
  kvtest::SchrijfBestand(Pad("r.kp3"), tekst);
  Model m = Portaal();
  // Values that the file does not hold, so a reader that filled in the grid anyway would show.
  m.MinXCoordRaster = -7;
  m.SnapGrootte = 0.25;
  ASSERT_TRUE(LezenPortaalBestand(m, Pad("r.kp3"), Engels, shell));
  EXPECT_EQ(m.MinXCoordRaster, -7);
  EXPECT_EQ(m.SnapGrootte, 0.25);
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "HE 200 A");
}

TEST_F(PortaalBestanden, BeschadigdBestandVeranderdNietsEnNoemtDeRegel) {
  const std::string goed = PortaalTekst(Portaal(), false);
  struct B {
    const char* naam;
    std::string tekst;
    int regel;
  };
  std::string letter = goed, knoop = goed, aantal = goed;
  letter.replace(letter.find("-1.000"), 2, "x1");
  knoop.replace(knoop.find("\r\n2       3\r\n"), 13, "\r\n2       4\r\n");
  aantal.replace(aantal.find("3     2  0"), 10, "3     2  -1");
  const B gevallen[] = {
      {"letter in een coordinaat", letter, 8},
      {"staaf naar knoop 4 van 3", knoop, 12},
      {"negatief aantal", aantal, 3},
      {"afgebroken", goed.substr(0, goed.find("Opleggingen")), 20},
  };
  for (const B& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    kvtest::SchrijfBestand(Pad("d.kp3"), g.tekst);
    Model m;
    // One node at (4, 4) makes a partly read file visible: the counts and coordinates must still
    // be these after the refusal.
    m.AantalKnopen = 1;
    m.KnoopCoordinaten = {{4, 4}};
    EXPECT_FALSE(LezenPortaalBestand(m, Pad("d.kp3"), Engels, shell));
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tekst(9609) + std::to_string(g.regel)});
    EXPECT_EQ(m.AantalKnopen, 1);
    EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{4, 4}}));
  }
}

TEST_F(PortaalBestanden, AnderEenhedenstelselWordtGeweigerd) {
  ASSERT_TRUE(SchrijvenPortaalBestand(Portaal(), Pad("si.kp3"), false, Engels, shell));
  Model m;
  // The first entry is the unit system: 0 here against 1 in Portaal().
  m.Eenheden = {0, 1};
  EXPECT_FALSE(LezenPortaalBestand(m, Pad("si.kp3"), Engels, shell));
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"The 2D geometry file is set up in 'SI metrical units' while "
                                                      "the model is set up in 'U.S. customary/British Imperial "
                                                      "units'. The program does not convert between these two "
                                                      "systems; nothing has been read."});
  EXPECT_EQ(m.AantalKnopen, 0);
}

TEST_F(PortaalBestanden, SchrijfFoutWordtGemeldEnMaaktGeenMap) {
  const std::string pad = Pad("nieuw/p.kp3");
  EXPECT_FALSE(SchrijvenPortaalBestand(Portaal(), pad, false, Engels, shell));
  ASSERT_EQ(shell.Teksten().size(), 1u);
  // rfind from position 0 tests only the start of the message; what follows the fixed text is left
  // open.
  EXPECT_EQ(shell.Teksten()[0].rfind(Tekst(9610), 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(Pad("nieuw")));
  Model m;
  shell.Wis();
  EXPECT_FALSE(LezenPortaalBestand(m, Pad("nergens/p.kp3"), Engels, shell));
  EXPECT_EQ(shell.Teksten().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Pad("nergens")));
}

}  // namespace
}  // namespace portaalbestand_test
