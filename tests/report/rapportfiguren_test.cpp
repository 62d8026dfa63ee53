/*
 * Checks where pictures land in a calculation report and what each one shows. A test joins a few
 * headings and marker lines into a UTF-16 text, fills a RapportFiguurGegevens that describes the
 * run, and calls one of the placing functions. The FiguurPlek list that comes back is checked on
 * two sides: positie by reading the characters around it, opdracht by its case tab, quantity and
 * flags. The PerTaal tests run once for each set of headings in Talen(). The later tests use
 * English headings, or check the step from model to figure data, the picture scale and the memory
 * limit.
 */
#include "report/rapportfiguren.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "model/tabellenopmaat.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapportfiguren_test {

namespace {

// Passed as taalOffset, this number selects the language whose headings are searched for. It also
// labels the rows of Talen(), so a row and its offset must stay together.
constexpr int kEngels = 20000;
constexpr int kNederlands = 10000;

/// A report: its lines joined by paragraph ends, as the editor's text.
std::u16string Rapport(const std::vector<std::string>& regels) {
  std::string s;
  // The separator goes between lines only: {"a", "b"} becomes "a\nb" with no break at the end. A
  // place at the end of a heading therefore has "\n" as its next character, which is why most
  // expected texts below begin with one.
  for (std::size_t i = 0; i < regels.size(); ++i) s += (i ? "\n" : "") + regels[i];
  return NaarUtf16(s);
}

/// The text on both sides of a place, to check where a picture went.
std::string Voor(const std::u16string& t, long p, long n) {
  // Near the start of the text fewer than n characters come back, instead of an index below zero.
  const long b = std::max(0L, p - n);
  std::string s;
  // Narrowing to char keeps the character only for ASCII, so the report lines of these tests must
  // stay ASCII.
  for (long i = b; i < p; ++i) s += static_cast<char>(t[i]);
  return s;
}
// Reads up to n characters from p onwards and stops at the end of the text. A result shorter than
// the expected string makes the comparison fail, so a place too close to the end is noticed. p
// itself must not be negative.
std::string Na(const std::u16string& t, long p, long n) {
  std::string s;
  for (long i = p; i < std::min<long>(static_cast<long>(t.size()), p + n); ++i) s += static_cast<char>(t[i]);
  return s;
}

// Figure data with every base case marked as having both bar and node loads. Tests that need
// unloaded cases overwrite the vectors; element 0 belongs to case 1.
RapportFiguurGegevens Gegevens(int taal, int basis, int combinaties = 0) {
  RapportFiguurGegevens g;
  g.taalOffset = taal;
  g.basisGevallen = basis;
  g.combinaties = combinaties;
  g.staafBelasting.assign(basis, true);
  g.knoopBelasting.assign(basis, true);
  return g;
}

/// The headings of the echo and the output as the writers write them, in each language.
struct Koppen {
  // The rows of Talen() fill these fields by position, and nearly all are strings, so swapping two
  // fields or two texts still compiles and only shows up as failing tests. Fields to which a case
  // number is appended end in a space.
  int taal;
  std::string invoer, geval, staafLasten, knoopLasten, eigenGewicht, aangepast, aangepastGeval, eigenGewichtRegel;
  std::string oplegging, combinatie, einde, uitvoer, uitvoerGeval, krachten, verplaatsingen, invloedslijn;
};

// Built at the first call, so the suite can be instantiated from it whatever the order of static
// initialisation. The order of the rows matters: English is element 0 and Dutch element 1, and
// tests below index them directly.
const std::vector<Koppen>& Talen() {
  static const std::vector<Koppen> t = {
      {kEngels, "**** D A T A   I N P U T   ****", "Base load case number ", "**** B E A M   L O A D S  ****",
       "** N O D A L   L O A D S  **", "** S E L F  W E I G H T **",
       "**** O U T P U T  calculation results with ADJUSTED beams ****", "Base load case no. ",
       "** The self-weight is included in this base load case.",
       "** Support forces of the nodes with prescribed deformations (Global) **", "Load combination no. ",
       "** End of the calculation", "**** O U T P U T  calculation results  (base) ****", "Base load case no. ",
       "** Beam actions with respect to the local system of axes  **",
       "** Nodal displacements with respect to the global system of axes  **", "Influence line no.: "},
      {kNederlands, "**** I N V O E R G E G E V E N S    ****", "Basis-belastinggeval nr. ",
       "**** S T A A F B E L A S T I N G E N  ****", "** K N O O P B E L A S T I N G E N  **",
       "** E I G E N G E W I C H T  **", "**** U I T V O E R  berekeningsresultaten met AANGEPASTE staven ****",
       "Basis belastinggeval nr. ", "** Het eigengewicht wordt bij dit belastinggeval meegenomen.",
       "** Oplegreacties knopen met voorgeschreven verplaatsingen  (Globaal) **", "Gecombineerd belastinggeval nr. ",
       "** Einde berekening", "**** U I T V O E R  berekeningsresultaten (basis) ****", "Basis belastinggeval nr. ",
       "** Staafkrachten t.o.v. lokaal assenstelsel  **", "** Knoopverplaatsingen t.o.v. globaal assenstelsel  **",
       "Invloedslijn nr.: "}};
  return t;
}

// Holds no state of its own; the headings of the language under test come from GetParam().
class PerTaal : public ::testing::TestWithParam<Koppen> {};

// Unlike the load and result pictures, this one goes past the line break, so the text read at its
// place starts with "Version 1" itself. The heading is indented by two spaces to show that it need
// not begin its line.
TEST_P(PerTaal, GeometryGoesAtTheStartOfTheLineAfterTheInputHeading) {
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({"Kalvoran 2D", "  " + k.invoer, "Version 1", "Nodes"});
  const auto f = GeometrieFiguren(t, Gegevens(k.taal, 1));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].opdracht.soort, FiguurSoort::Geometrie);
  EXPECT_EQ(Na(t, f[0].positie, 9), "Version 1");
}

// Cases 2 and 3 have only node loads, so the second bar load heading in the text belongs to case
// 4. Its picture must carry tab 3 (case number minus one), not tab 1 as counting the pictures
// would give.
TEST_P(PerTaal, CasesWithoutBarLoadsGetNoBarLoadPicture) {
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({k.invoer, k.geval + "1", k.staafLasten, "bar 1 q", k.geval + "2", k.knoopLasten,
                                    "node 2", k.geval + "3", k.knoopLasten, "node 3", k.geval + "4", k.staafLasten,
                                    "bar 4 q"});
  RapportFiguurGegevens g = Gegevens(k.taal, 4);
  g.staafBelasting = {true, false, false, true};
  const auto f = StaafbelastingFiguren(t, g);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].opdracht.tab, 0);
  EXPECT_EQ(f[1].opdracht.tab, 3);
  for (const FiguurPlek& p : f) {
    // The place is exactly the end of the heading line: the heading stands before it and the line
    // break after it. For tab 3 the six characters that follow are "\nbar 4".
    EXPECT_EQ(Voor(t, p.positie, static_cast<long>(k.staafLasten.size())), k.staafLasten);
    EXPECT_EQ(Na(t, p.positie, 6), "\nbar " + std::to_string(p.opdracht.tab + 1));
  }
}

TEST_P(PerTaal, TheFirstCasePictureFollowsItsSelfWeightLine) {
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({k.geval + "1", k.eigenGewicht, "weight", k.geval + "2", k.staafLasten, "bar 1",
                                    k.aangepast, k.aangepastGeval + "1", k.eigenGewichtRegel, "adjusted 1"});
  struct Geval {
    bool ontwerp;
    std::string erna;
  };
  // Without ontwerpOptie the place is the end of the line of case 1, just before its self-weight
  // heading; the one bar load heading in the text belongs to case 2 and must not attract the
  // picture. With ontwerpOptie the place is in the adjusted output, after the sentence about the
  // self-weight.
  for (const Geval& c : {Geval{false, "\n" + k.eigenGewicht}, Geval{true, "\nadjusted 1"}}) {
    // One base case is announced although the text also holds case 2, so exactly one picture may
    // come back.
    RapportFiguurGegevens g = Gegevens(k.taal, 1);
    g.ontwerpOptie = c.ontwerp;
    const auto f = StaafbelastingFiguren(t, g);
    ASSERT_EQ(f.size(), 1u) << c.ontwerp;
    EXPECT_EQ(f[0].opdracht.tab, 0);
    EXPECT_EQ(Na(t, f[0].positie, static_cast<long>(c.erna.size())), c.erna) << c.ontwerp;
  }
}

TEST_P(PerTaal, NodeLoadPicturesFollowTheNodeLoadHeadingOfTheirCase) {
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({k.geval + "1", k.knoopLasten, "node 1", k.geval + "2", k.staafLasten, "bar",
                                    k.geval + "3", k.knoopLasten, "node 3"});
  RapportFiguurGegevens g = Gegevens(k.taal, 3);
  // Matches the text: case 2 has a bar load heading only. The second picture must therefore be tab
  // 2, after the heading of case 3.
  g.knoopBelasting = {true, false, true};
  const auto f = KnoopbelastingFiguren(t, g);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].opdracht.tab, 0);
  EXPECT_EQ(f[1].opdracht.tab, 2);
  EXPECT_EQ(Na(t, f[1].positie, 7), "\nnode 3");
}

// An envelope needs more than one base case. With one there is none; with two it stands after the
// last base case, which is before combination 1 if there is one and otherwise before the closing
// line.
TEST_P(PerTaal, TheEnvelopeGoesBeforeTheFirstCombinationOrTheEnd) {
  const Koppen& k = GetParam();
  struct Geval {
    int basis, combinaties;
    std::string envelopVoor;  // "" when there is none
  };
  for (const Geval& c : {Geval{1, 1, ""}, Geval{2, 1, k.combinatie + "1"}, Geval{2, 0, k.einde}}) {
    std::vector<std::string> regels = {k.uitvoer};
    for (int i = 1; i <= c.basis; ++i) regels.insert(regels.end(), {k.uitvoerGeval + std::to_string(i), k.oplegging, "r"});
    for (int i = 1; i <= c.combinaties; ++i) regels.insert(regels.end(), {k.combinatie + std::to_string(i), k.oplegging, "c"});
    regels.push_back(k.einde);
    const std::u16string t = Rapport(regels);
    const auto f = OplegreactieFiguren(t, Gegevens(k.taal, c.basis, c.combinaties));
    // Envelopes are split off by their flag, so that the remaining pictures can be counted: one
    // for each base case and combination, for example 2 + 1 = 3 in the second row.
    std::vector<FiguurPlek> envelop;
    for (const FiguurPlek& p : f)
      if (p.opdracht.enveloppe) envelop.push_back(p);
    EXPECT_EQ(f.size() - envelop.size(), static_cast<std::size_t>(c.basis + c.combinaties));
    if (c.envelopVoor.empty()) {
      EXPECT_TRUE(envelop.empty()) << c.basis << " " << c.combinaties;
    } else {
      ASSERT_EQ(envelop.size(), 1u);
      EXPECT_FALSE(envelop[0].opdracht.combinatie);
      // One character more than the heading, for the line break: the envelope sits at the end of
      // the line before it.
      EXPECT_EQ(Na(t, envelop[0].positie, static_cast<long>(c.envelopVoor.size()) + 1), "\n" + c.envelopVoor);
    }
  }
}

// The text has no case headings, so the displacement tables are told apart by their order alone:
// two base cases, then one combination. In a geometrically non-linear run the third table stays
// without a picture.
TEST_P(PerTaal, ANonLinearReportGetsDisplacementsOfTheBaseCasesOnly) {
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({k.verplaatsingen, "d1", k.verplaatsingen, "d2", k.verplaatsingen, "c1"});
  for (const bool nietLineair : {false, true}) {
    RapportFiguurGegevens g = Gegevens(k.taal, 2, 1);
    g.geometrischNietLineair = nietLineair;
    const auto f = VerplaatsingFiguren(t, g);
    ASSERT_EQ(f.size(), nietLineair ? 2u : 3u);
    EXPECT_EQ(Na(t, f[1].positie, 3), "\nd2");
    EXPECT_FALSE(f[1].opdracht.combinatie);
    if (!nietLineair) {
      EXPECT_TRUE(f[2].opdracht.combinatie);
    }
  }
}

TEST_P(PerTaal, TwoInfluenceLinesGiveSixPictures) {
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({k.invloedslijn + "1", "ordinates 1", k.invloedslijn + "2", "ordinates 2"});
  RapportFiguurGegevens g = Gegevens(k.taal, 1);
  g.invloedslijnen = 2;
  const auto f = InvloedslijnFiguren(t, g);
  ASSERT_EQ(f.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f[i].opdracht.tab, i);
    EXPECT_EQ(Na(t, f[i].positie, 12), "\nordinates " + std::to_string(i / 3 + 1)) << i;
  }
}

TEST_P(PerTaal, ForcesFollowTheForceHeadingOfEachCase) {
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({k.uitvoer, k.uitvoerGeval + "1", k.krachten, "f1", k.uitvoerGeval + "2",
                                    k.krachten, "f2", k.combinatie + "1", k.krachten, "fc1", k.einde});
  const auto f = KrachtFiguren(t, Gegevens(k.taal, 2, 1), 3);
  // Two base cases, their envelope, one combination.
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(Na(t, f[0].positie, 3), "\nf1");
  EXPECT_EQ(Na(t, f[1].positie, 3), "\nf2");
  // The envelope comes third, between the base cases and the combination, and stands at the end of
  // the "f2" line. Three characters of the combination heading are enough to recognise that place.
  EXPECT_TRUE(f[2].opdracht.enveloppe);
  EXPECT_EQ(Na(t, f[2].positie, 4), "\n" + k.combinatie.substr(0, 3));
  EXPECT_TRUE(f[3].opdracht.combinatie);
  EXPECT_EQ(Na(t, f[3].positie, 4), "\nfc1");
}

TEST_P(PerTaal, ANonLinearRunGetsThePicturesOfItsOneCaseAndNoEnvelope) {
  // The run calculated base case 2 of 2: its report has that case's tables alone, and
  // the pictures are of case 2 (tab 1), none of an envelope over the cases.
  const Koppen& k = GetParam();
  const std::u16string t = Rapport({k.uitvoer, k.uitvoerGeval + "2", k.verplaatsingen, "d2", k.krachten, "f2",
                                    k.oplegging, "r2", k.einde});
  // The counts still announce two base cases and a combination. nietLineairGeval has to overrule
  // them, or three cases would be looked for in a report that has one.
  RapportFiguurGegevens g = Gegevens(k.taal, 2, 1);
  // Counted from 1, where tab counts from 0: case 2 must give tab 1, although its tables are the
  // first in the text.
  g.nietLineairGeval = 2;
  g.enveloppesAfbeelden = true;  // left on by a linear run before
  struct Knop {
    const char* naam;
    std::vector<FiguurPlek> f;
    const char* na;
  };
  for (const Knop& knop : {Knop{"displacements", VerplaatsingFiguren(t, g), "\nd2"},
                           Knop{"forces", KrachtFiguren(t, g, 3), "\nf2"},
                           Knop{"reactions", OplegreactieFiguren(t, g), "\nr2"}}) {
    SCOPED_TRACE(knop.naam);
    ASSERT_EQ(knop.f.size(), 1u);
    EXPECT_EQ(knop.f[0].opdracht.tab, 1);
    EXPECT_FALSE(knop.f[0].opdracht.combinatie);
    EXPECT_FALSE(knop.f[0].opdracht.enveloppe);
    EXPECT_EQ(Na(t, knop.f[0].positie, 3), knop.na);
  }
}

TEST_P(PerTaal, AReportInTheOtherLanguageGetsNoPictures) {
  const Koppen& k = GetParam();
  // Relies on the order of Talen(): element 0 is English and element 1 Dutch.
  const Koppen& ander = Talen()[k.taal == kEngels ? 1 : 0];
  const std::u16string t = Rapport({ander.invoer, ander.geval + "1", ander.staafLasten, ander.knoopLasten, "x",
                                    ander.uitvoer, ander.uitvoerGeval + "1", ander.oplegging, ander.krachten,
                                    ander.verplaatsingen, ander.einde});
  // The data ask for pictures of one loaded case, so the empty lists come from headings that are
  // not found. A failed search must give no picture at all, not one at the start or end of the
  // text.
  const RapportFiguurGegevens g = Gegevens(k.taal, 1);
  EXPECT_TRUE(GeometrieFiguren(t, g).empty());
  EXPECT_TRUE(StaafbelastingFiguren(t, g).empty());
  EXPECT_TRUE(KnoopbelastingFiguren(t, g).empty());
  EXPECT_TRUE(OplegreactieFiguren(t, g).empty());
  EXPECT_TRUE(KrachtFiguren(t, g, 3).empty());
  EXPECT_TRUE(VerplaatsingFiguren(t, g).empty());
}

// The generator gives the tests a language name in place of an index. GoogleTest requires such
// names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Talen, PerTaal, ::testing::ValuesIn(Talen()),
                         [](const auto& info) { return info.param.taal == kEngels ? std::string("Engels") : std::string("Nederlands"); });

// nietLineairGeval must be 0 for a linear run and otherwise the number of the chosen base case.
// That number is set to 2 in every row, so a 0 shows that the switch decides and not the number.
TEST(RapportFiguren, TheOneCaseOfANonLinearRunFromTheModel) {
  struct Geval {
    const char* naam;
    bool drieD;
    // Pointer to the one switch the row turns on; nullptr leaves them all as the model sets them.
    // The plastic hinge switch counts in 2D only: in the 3D row it is on, yet 0 is expected.
    bool Model::*schakelaar;
    int verwacht;
  };
  for (const Geval& c : {Geval{"2D linear", false, nullptr, 0},
                         Geval{"2D plastic", false, &Model::PlastischeScharnierenBerekenen, 2},
                         Geval{"2D second order", false, &Model::GeometrischNietLineair2D, 2},
                         Geval{"3D linear, 2D switch left on", true, &Model::PlastischeScharnierenBerekenen, 0},
                         Geval{"3D second order", true, &Model::GeometrischNietLineair3D, 2}}) {
    SCOPED_TRACE(c.naam);
    Model m;
    if (c.drieD) m.ProgrammaModus = "Kalvo3D";
    m.AantalBasisBelastingen = 2;
    m.NietLineairBasisBelastingGeval = 2;
    if (c.schakelaar) m.*c.schakelaar = true;
    MaakTabellenOpMaat(m);
    EXPECT_EQ(FiguurGegevensUitModel(m, kEngels).nietLineairGeval, c.verwacht);
  }
}

// Reaction headings are handed out in order. Normally the base case takes R1 and the two
// combinations R2 and R3. With an earthquake calculation R2 is passed over, so the combinations
// move on to R3 and R4.
TEST(RapportFiguren, EarthquakeSkipsTheFirstReactionHeadingOfTheCombinations) {
  const Koppen& k = Talen()[0];
  const std::string ks = "** Support forces of the nodes with prescribed deformations (Global) **";
  const std::u16string t =
      Rapport({ks, "R1", ks, "R2 earthquake", ks, "R3", ks, "R4", "end of R4 and more", k.einde});
  for (const bool aardbeving : {false, true}) {
    RapportFiguurGegevens g = Gegevens(kEngels, 1, 2);
    g.drieD = true;
    g.aardbeving = aardbeving;
    const auto f = OplegreactieFiguren(t, g);
    // Envelope pictures are left out, so that only the places of the separate cases are compared.
    std::vector<std::string> na;
    for (const FiguurPlek& p : f)
      if (!p.opdracht.enveloppe) na.push_back(Na(t, p.positie, 3));
    EXPECT_EQ(na, (aardbeving ? std::vector<std::string>{"\nR1", "\nR3", "\nR4"}
                              : std::vector<std::string>{"\nR1", "\nR2", "\nR3"}));
  }
}

// Button 9 expands to three kinds of result, and KrachtFiguren is called once for each. All three
// pictures land after the force heading of the first case, in the order of KrachtSoorten: 4, 6, 5.
TEST(RapportFiguren, The3DMomentButtonMakesThreePassesPerCase) {
  const std::u16string t = Rapport({"**** O U T P U T  calculation results  (base) ****", "Base load case no. 1",
                                    "** B E A M  F O R C E S  in relation to the LOCAL system of axes  **", "f1",
                                    "Base load case no. 2",
                                    "** B E A M  F O R C E S  in relation to the LOCAL system of axes  **", "f2"});
  RapportFiguurGegevens g = Gegevens(kEngels, 2);
  g.drieD = true;
  g.basisGevallen = 1;  // one case: no envelope in between
  std::vector<int> soorten;
  for (int soort : KrachtSoorten(true, 9))
    for (const FiguurPlek& p : KrachtFiguren(t, g, soort)) {
      EXPECT_EQ(Na(t, p.positie, 3), "\nf1");
      soorten.push_back(p.opdracht.resultaatSoort);
    }
  // Torsion, bending about Z, bending about Y.
  EXPECT_EQ(soorten, (std::vector<int>{4, 6, 5}));
}

// With four diagram tabs the base case of a reinforced bar keeps quantities 0 and 1, and the
// combination keeps 0 to 3: 2 + 4 = 6 pictures.
TEST(RapportFiguren, AReinforcedBarGetsTwoQuantityPicturesPerBaseCaseAndAllPerCombination) {
  const std::string staaf = "*** Force distribution in relation to local beam axis";
  const std::u16string t = Rapport({"** BASE load cases:", "Base load case no.: 1", staaf, "b1", "** Load COMBINATIONS:",
                                    "Load COMBINATION no.: 1", staaf, "c1"});
  RapportFiguurGegevens g = Gegevens(kEngels, 1, 1);
  g.uitvoerBasis = g.uitvoerCombinaties = true;
  g.uitvoerBasisGevallen = {1};
  g.uitvoerCombinatieNummers = {1};
  g.uitvoerStaven = {1};
  g.diagramTabs = 4;
  g.wapeningsBerekening = true;
  g.wapeningsStaaf = {true};
  const auto f = NumeriekRapportFiguren(t, g);
  ASSERT_EQ(f.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const bool combinatie = i >= 2;
    EXPECT_EQ(f[i].opdracht.combinatie, combinatie);
    // The quantity starts again at 0 for the combination, so picture 2 has quantity 0 and picture
    // 5 quantity 3.
    EXPECT_EQ(f[i].opdracht.grootheid, combinatie ? i - 2 : i);
    EXPECT_EQ(Na(t, f[i].positie, 3), combinatie ? "\nc1" : "\nb1");
  }
  // Only the flag of the bar is cleared while wapeningsBerekening stays on: the reduction depends
  // on the bar itself. Now both cases get all four quantities, 4 + 4 = 8.
  g.wapeningsStaaf = {false};
  EXPECT_EQ(NumeriekRapportFiguren(t, g).size(), 8u);
}

TEST(RapportFiguren, EachEnvelopeBlockOfA3DNumericReportGetsOneSetOfPicturesPerBar) {
  // Both 3D envelope blocks have the same table header: an envelope of three cases must
  // not place its pictures a second and third time in the combinations' block.
  const std::string tabel = "Place     Min. F-x   Max. F-x    Min. F-y    Max. F-y    Min. F-z    Max. F-z";
  const std::u16string t =
      Rapport({"** ENVELOPES of MOMENTEN-, SHEAR-", "** Envelope of the next BASE load cases:", "Beam no.: 1", tabel,
               "b", "** Envelopes of the next load COMBINATIONS:", "Beam no.: 1", tabel, "c", "** End of the calculation"});
  RapportFiguurGegevens g = Gegevens(kEngels, 3, 2);
  g.drieD = true;
  g.uitvoerBasis = g.uitvoerCombinaties = true;
  g.uitvoerOmhullendeBasis = g.uitvoerOmhullendeCombinaties = true;
  g.omhullendeBasisGevallen = {1, 2, 3};
  g.omhullendeCombinatieGevallen = {1, 2};
  g.uitvoerStaven = {1};
  g.omhullendeTabs = 2;
  const auto f = NumeriekRapportFiguren(t, g);
  // Two blocks, one bar and two envelope tabs give 2 × 1 × 2 = 4. The numbers of cases, 3 and 2,
  // must not multiply this.
  ASSERT_EQ(f.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const bool combinatie = i >= 2;
    EXPECT_EQ(f[i].opdracht.soort, FiguurSoort::Omhullende);
    EXPECT_EQ(f[i].opdracht.combinatie, combinatie);
    EXPECT_EQ(f[i].opdracht.grootheid, i % 2);
    EXPECT_EQ(f[i].opdracht.staaf, 1);
    // One picture covers all cases of its block, so the request carries the whole list of case
    // numbers.
    EXPECT_EQ(f[i].opdracht.gevallen, combinatie ? g.omhullendeCombinatieGevallen : g.omhullendeBasisGevallen);
    // Right before the table header of its own block.
    EXPECT_EQ(Voor(t, f[i].positie, 1), "1");
    // The place is the end of the "Beam no.: 1" line, so 1 is added to step over the line break to
    // the table header.
    EXPECT_EQ(Na(t, f[i].positie + 1, 5), "Place");
    // Both blocks have the same bar line and table header, so only the row below the header, "b"
    // or "c", proves that the picture is in the right block.
    EXPECT_EQ(Na(t, f[i].positie + 1 + static_cast<long>(tabel.size()), 2), combinatie ? "\nc" : "\nb");
  }
}

// Case 2 is marked as loaded but has no heading in the text. It gets no picture, and its failed
// search must not move the starting point, or case 3 would no longer be found.
TEST(RapportFiguren, MissingCaseHeadingKeepsTheSearchStart) {
  const std::u16string t = Rapport({"Base load case number 1", "**** B E A M   L O A D S  ****", "one",
                                    "Base load case number 3", "**** B E A M   L O A D S  ****", "three"});
  const auto f = StaafbelastingFiguren(t, Gegevens(kEngels, 3));
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1].opdracht.tab, 2);
  EXPECT_EQ(Na(t, f[1].positie, 6), "\nthree");
}

TEST(FiguurSchaal, TheScaleTextAndTheSizes) {
  struct Geval {
    const char* tekst;
    int schaal;
  };
  // A percent sign is dropped wherever it stands, so "1%50" reads as 150. Text without a number,
  // an empty text, zero and negative values fall back to 100, while a small positive value such as
  // 5 is kept.
  for (const Geval& c : {Geval{"150%", 150}, Geval{"1%50", 150}, Geval{"abc", 100}, Geval{"0%", 100},
                         Geval{"-20", 100}, Geval{"", 100}, Geval{"5", 5}})
    EXPECT_EQ(LeesSchaalTekst(c.tekst), c.schaal) << c.tekst;
  // 2D bitmap pictures: 650 × 460 at 100 % on a screen of the design height.
  const double f100 = FiguurSchaalFactor(100, 1080, 1080), f150 = FiguurSchaalFactor(150, 1080, 1080);
  // The factor is the percentage times the screen height over the design height: 650 × 1.5 = 975
  // at 150 %, and 650 × 768 / 1080 = 462.2, which becomes 462, on the lower screen.
  EXPECT_EQ(GeschaaldeMaat(650, f100), 650);
  EXPECT_EQ(GeschaaldeMaat(460, f100), 460);
  EXPECT_EQ(GeschaaldeMaat(650, f150), 975);
  EXPECT_EQ(GeschaaldeMaat(460, f150), 690);
  // A screen of 768 lines shrinks them in proportion.
  EXPECT_EQ(GeschaaldeMaat(650, FiguurSchaalFactor(100, 768, 1080)), 462);
}

TEST(GeheugenControle, ReadsMemAvailableAndStopsBelowAQuarterOr200MB) {
  // The value is given in kB and returned in bytes, hence the factor 1024. MemFree is also present
  // and must not be taken instead.
  EXPECT_EQ(BeschikbaarGeheugenMeminfo("MemTotal:  8000000 kB\nMemFree: 100 kB\nMemAvailable:    4000000 kB\n"),
            std::optional<std::uint64_t>(4000000ull * 1024));
  // Without a MemAvailable line there is no value, which a caller can tell apart from 0 bytes
  // available.
  EXPECT_FALSE(BeschikbaarGeheugenMeminfo("MemTotal: 5 kB\n").has_value());
  constexpr std::uint64_t MB = 1024 * 1024;
  struct Geval {
    std::uint64_t nu, bijOpenen;
    bool krap;
  };
  // A quarter of 2000 MB is 500 MB: 499 is too little, exactly 500 is still enough. With 300 MB at
  // opening a quarter would be only 75 MB, so there the fixed limit of 200 MB decides and 199 is
  // too little.
  for (const Geval& c : {Geval{1000 * MB, 2000 * MB, false}, Geval{499 * MB, 2000 * MB, true},
                         Geval{500 * MB, 2000 * MB, false}, Geval{199 * MB, 300 * MB, true}})
    EXPECT_EQ(GeheugenTeKrap(c.nu, c.bijOpenen), c.krap) << c.nu / MB;
}

}  // namespace

}  // namespace rapportfiguren_test
