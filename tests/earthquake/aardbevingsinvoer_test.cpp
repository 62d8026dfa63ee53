// The earthquake input without a window: the largest number of modes, the checks of OK,
// the clean-up of combinations, the spectrum file byte for byte and back, and the plot's
// curve and legend on a recording canvas.
#include "earthquake/aardbevingsinvoer.h"

#include <gtest/gtest.h>

#include "core/opnamecanvas.h"
#include "earthquake/spectrumplot.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace {

// The offset 20000 picks the English texts, the same language number that most calls below pass
// on.
std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

/// Four nodes, node 1 fully fixed, node 2 held in Z only; earthquake data that pass.
Model Vier() {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.AantalKnopen = 4;
  // Nodes count from 1, so four nodes need five rows and row 0 stays unused. VrijeWaarde leaves a
  // component free, 0.0 holds it.
  m.Opleggingen.assign(5, std::vector<double>(6, VrijeWaarde));
  m.Opleggingen[1].assign(6, 0.0);
  m.Opleggingen[2][2] = 0.0;
  // With one base case, a combination that names case 2 points at a case that is gone;
  // CombinatieOpruimen builds on this.
  m.AantalBasisBelastingen = 1;
  TAardbeving& a = m.Aardbeving;
  a.BodemType = 'A', a.SpectrumType = 1, a.GedragsFactor = 1.5, a.ImportanceFactor = 1, a.PiekVersnelling_agR = 1;
  a.OnderGrensFactor = 0.2, a.AantalEigenModes = 5, a.Ingeschakeld = true;
  a.SpectrumType1 = SpectrumType1EN1998, a.SpectrumType2 = SpectrumType2EN1998;
  return m;
}

// Lumped masses count three components per node: 4·3 = 12, less three at node 1 and the Z of node
// 2, gives 8. The consistent matrix counts six per node: 24 − 6 − 1 = 17. With every node fixed
// nothing is left to vibrate and the result is 0.
TEST(AardbevingsInvoer, GrootsteAantalModes) {
  Model m = Vier();
  m.GeconcentreerdeMassamatrix = true;
  EXPECT_EQ(MaxAantalEigenFrequenties(m), 12 - 3 - 1);
  m.GeconcentreerdeMassamatrix = false;
  EXPECT_EQ(MaxAantalEigenFrequenties(m), 24 - 6 - 1);
  for (int n = 1; n <= 4; ++n) m.Opleggingen[static_cast<std::size_t>(n)].assign(6, 0.0);
  EXPECT_EQ(MaxAantalEigenFrequenties(m), 0);
}

// An empty message means that the data pass. β above agR passes because β is held against 1, not
// against agR. The limit of 17 modes is the count for the consistent mass matrix. The last case
// breaks two rules at once and gets the message about the modes, so that check has to come before
// the one on q.
TEST(AardbevingsInvoer, ControlesVanOKInHunVolgorde) {
  struct Geval { const char* naam; void (*zet)(Model&); std::string melding; };
  const Geval gevallen[] = {
      {"goed", [](Model&) {}, ""},
      {"agR 0", [](Model& m) { m.Aardbeving.PiekVersnelling_agR = 0; },
          "reference peak ground acceleration on type A ground has to be larger than zero."},
      {"beta 1", [](Model& m) { m.Aardbeving.OnderGrensFactor = 1; },
          "lower bound factor for the horizontal design spectrum β: 1.000: 0 <= β < 1"},
      {"beta -0.1", [](Model& m) { m.Aardbeving.OnderGrensFactor = -0.1; },
          "lower bound factor for the horizontal design spectrum β: -0.100: 0 <= β < 1"},
      {"beta boven agR", [](Model& m) { m.Aardbeving.PiekVersnelling_agR = 0.1; m.Aardbeving.OnderGrensFactor = 0.5; }, ""},
      {"geen modes", [](Model& m) { m.Aardbeving.AantalEigenModes = 0; }, T(4635)},
      {"te veel modes", [](Model& m) { m.Aardbeving.AantalEigenModes = 18; },
          "The number of Eigen-frequencies which have been input is too large ( <= 17 )"},
      {"q", [](Model& m) { m.Aardbeving.GedragsFactor = 0.9; }, "Behaviour factor q: >= 1"},
      {"gammaI", [](Model& m) { m.Aardbeving.ImportanceFactor = 0.5; }, "Importance factor γ1: >= 1"},
      {"ontwerp", [](Model& m) { m.OntwerpOptie.Ingeschakeld = true; },
          "The calculation of an earthquake load cannot be accompanied by a switched on design option (see menu "
          "'Beam properties')"},
      {"eerste fout telt", [](Model& m) { m.Aardbeving.GedragsFactor = 0.9; m.Aardbeving.AantalEigenModes = 0; }, T(4635)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A fresh model for each case keeps one case's wrong value out of the next.
    Model m = Vier();
    g.zet(m);
    EXPECT_EQ(ControleerAardbeving(m, 20000), g.melding);
  }
}

TEST(AardbevingsInvoer, CombinatieOpruimen) {
  Model m = Vier();
  m.AantalCombinaties = 2;
  m.AantalBasisBelastingenInCombinatie = {1, 2};
  m.CombinatieBasisBelastingen = {{1}, {1, 2}};
  m.CombinatieFactoren = {{1.2}, {1.0, 0.3}};
  const auto lijst = VervallenIngangen(m);
  ASSERT_EQ(lijst.size(), 1u);
  // The entry gives both numbers counted from 1, while the model's vectors count from 0:
  // combination 2 is index 1 below.
  EXPECT_EQ(lijst[0].combinatie, 2);
  EXPECT_EQ(lijst[0].geval, 2);
  EXPECT_EQ(VervallenIngangVraag(lijst[0], 20000), "At load COMBINATION no. 2 BASE load case no. 2 is the former "
                                                   "earthquake load case; BASE load case no. 2 does not exist "
                                                   "anymore. Should this BASE load case be removed from the load "
                                                   "COMBINATIONS?");
  // The count, the case numbers and the factors of a combination belong together, so all three
  // must shrink: case 2 leaves with its factor 0.3, and case 1 keeps 1.0.
  VerwijderIngang(m, lijst[0]);
  EXPECT_EQ(m.AantalBasisBelastingenInCombinatie[1], 1);
  EXPECT_EQ(m.CombinatieBasisBelastingen[1], std::vector<int>{1});
  EXPECT_EQ(m.CombinatieFactoren[1], std::vector<double>{1.0});
  EXPECT_TRUE(VervallenIngangen(m).empty());
}

TEST(SpectrumBestand, RegelsByteVoorByteEnTerug) {
  // A number takes 23 characters: a blank or a minus sign, one digit before the point, fourteen
  // after it, and an exponent with its sign and four digits.
  EXPECT_EQ(SpectrumGetal(1.0), " 1.00000000000000E+0000");
  EXPECT_EQ(SpectrumGetal(0.15), " 1.50000000000000E-0001");
  EXPECT_EQ(SpectrumGetal(-2.5e12), "-2.50000000000000E+0012");
  const std::string tekst = SpectrumBestandTekst(SpectrumType1EN1998, SpectrumType2EN1998);
  const std::string regel2 = " 1.00000000000000E+0000  1.50000000000000E-0001  4.00000000000000E-0001  2.00000000000000E+0000\r\n";
  // The title has 55 characters and its line end two, hence 57. Between two numbers stand two
  // blanks, one as separator and one in the place of the sign.
  EXPECT_EQ(tekst.substr(0, 57 + regel2.size()),
            "User defined parameters Type 1 elastic response spectra\r\n" + regel2);
  // Two tables, each a title and five rows, one per ground type.
  EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 12);
  const auto [t1, t2] = LeesSpectrumTekst(tekst, 20000);
  EXPECT_EQ(t1, SpectrumType1EN1998);
  EXPECT_EQ(t2, SpectrumType2EN1998);
  EXPECT_EQ(SpectrumBestandsNaam("/a/b/eigen.txt"), "/a/b/eigen.SpectrumKl");
}

TEST(SpectrumBestand, ExtraGetallenMogenFoutenNiet) {
  std::string tekst = SpectrumBestandTekst(SpectrumType1EN1998, SpectrumType2EN1998);
  // Numbers after the fourth are ignored.
  std::string extra = tekst;
  extra.insert(extra.find("\r\n", 60), " 7 8");
  EXPECT_EQ(LeesSpectrumTekst(extra, 20000).first, SpectrumType1EN1998);
  // A malformed number, a short line, a missing line, falling periods: nothing read.
  std::string fout = tekst;
  // The 22 characters are the number without its leading blank.
  fout.replace(fout.find("1.50000000000000E-0001"), 22, "1.5x");
  EXPECT_THROW(LeesSpectrumTekst(fout, 20000), std::runtime_error);
  // The title line takes 57 characters and the first row 97, so the cut at 200 falls inside the
  // second row, before its third number.
  EXPECT_THROW(LeesSpectrumTekst(tekst.substr(0, 200), 20000), std::runtime_error);
  TSpectrumParameters slecht = SpectrumType1EN1998;
  slecht[2][1] = 0.7;  // TB above TC
  EXPECT_THROW(LeesSpectrumTekst(SpectrumBestandTekst(slecht, SpectrumType2EN1998), 20000), std::runtime_error);
  // Starting again from a good table leaves S of the fifth row as its one error. The table check
  // is called directly here and reports by a text that is not empty, where the reader throws.
  slecht = SpectrumType2EN1998;
  slecht[4][0] = 0;  // S
  EXPECT_NE(ControleerSpectrumTabel(slecht, 2, 20000), "");
}

// The reader's refusals speak the user's language and name the line or the table row.
TEST(SpectrumBestand, FoutmeldingInDeTaalVanDeGebruiker) {
  const std::string tekst = SpectrumBestandTekst(SpectrumType1EN1998, SpectrumType2EN1998);
  std::string onleesbaar = tekst;  // the TB of ground type A, type 1, on line 2
  onleesbaar.replace(onleesbaar.find("1.50000000000000E-0001"), 22, "1.5x");
  TSpectrumParameters dalend = SpectrumType1EN1998;
  dalend[2][1] = 0.7;  // ground type C: TB above TC
  const struct {
    const char* naam;
    std::string tekst;
    int taal;
    std::string melding;
  } gevallen[] = {
      {"onleesbaarNl", onleesbaar, 10000, "Regel 2 van het spectrumbestand: \"1.5x\" is geen getal."},
      {"alleenTitelEn", "User defined parameters\r\n", 20000, "The spectrum file ends at line 1."},
      {"dalendDe", SpectrumBestandTekst(dalend, SpectrumType2EN1998), 30000,
       "Spektrumtyp 1, Baugrundklasse C: S muss größer als 0 sein und die Perioden müssen ansteigen, 0 < TB < TC < TD."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    try {
      LeesSpectrumTekst(g.tekst, g.taal);
      // Reached only if the reader accepts the text; without it a case that throws nothing would
      // pass unnoticed.
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), g.melding);
    }
  }
}

TEST(SpectrumPlot, KrommeLegendaEnTekening) {
  Model m = Vier();
  // The curve runs from 0 to 5 s in steps of 0.1 s, so index 10 is 1 s. For ground A with q = 1.5
  // the plateau is 2.5/1.5 = 5/3. At 0.1 s the rising branch gives 2/3 + 0.1/0.15·(5/3 − 2/3) =
  // 4/3, and at 1 s the falling one 5/3·0.4/1 = 2/3. At 3 s the formula gives 5/3·0.4·2/9 = 0.148,
  // so the lower bound β = 0.2 holds.
  const auto p = SpectrumKromme(m.Aardbeving, false);
  ASSERT_EQ(p.size(), 51u);
  EXPECT_NEAR(p[0].y, 2.0 / 3, 1e-12);
  EXPECT_NEAR(p[1].y, 4.0 / 3, 1e-12);
  EXPECT_NEAR(p[10].y, 2.0 / 3, 1e-12);
  EXPECT_NEAR(p[30].y, 0.2, 1e-12);
  EXPECT_EQ(p[50].T, 5.0);
  const auto v = SpectrumLegenda(m.Aardbeving, true, 20000);
  ASSERT_EQ(v.size(), 7u);
  EXPECT_EQ(v[4], "avg = 0.900*agR");
  EXPECT_EQ(SpectrumLegenda(m.Aardbeving, false, 20000).size(), 6u);
  // Axis labels carry at most two decimals here and drop the zeros at the end.
  EXPECT_EQ(AsLabel(0.5), "0.5");
  EXPECT_EQ(AsLabel(2), "2");
  EXPECT_EQ(AsLabel(0.333333), "0.33");
  // The drawing: the curve in 2 px black, the legend in red, the labels up to 5 s and 2.
  OpnameCanvas c(800, 500);
  TekenSpectrum(c, m.Aardbeving, false, 20000, GeschatteTekstMaat());
  int kromme = 0;
  bool legenda = false, vijf = false, twee = false;
  for (const Primitief& q : c.Primitieven()) {
    kromme += q.soort == PrimitiefSoort::Lijn && q.pen.breedte == 2 ? 1 : 0;
    // v is the vertical legend but the drawing is horizontal, so this match needs the second line
    // to read the same in both.
    legenda = legenda || (q.soort == PrimitiefSoort::Tekst && q.tekst == v[1] && q.font.kleur == kleuren::Rood);
    vijf = vijf || (q.soort == PrimitiefSoort::Tekst && q.tekst == "5");
    twee = twee || (q.soort == PrimitiefSoort::Tekst && q.tekst == "2");
  }
  // 51 points give 50 separate segments; any other line of width 2 would upset the count.
  EXPECT_EQ(kromme, 50);
  EXPECT_TRUE(legenda);
  EXPECT_TRUE(vijf && twee);
  // Too small for the legend: the curve still, no legend box.
  OpnameCanvas klein(200, 160);
  TekenSpectrum(klein, m.Aardbeving, false, 20000, GeschatteTekstMaat());
  for (const Primitief& q : klein.Primitieven()) EXPECT_NE(q.font.kleur, kleuren::Rood);
}

}  // namespace
