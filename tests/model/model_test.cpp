// The model's program-start values, its reset NieuwProbleemGegevens and the start-up
// InitialiseerGegevens, and MachineEpsilon.

#include "model/model.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "geometry/draadstaaf.h"

namespace {

// A model as a user leaves it: 3 nodes, 2 bars, 2 base cases, a combination, tied nodes,
// eccentricities, springs, bedding, masses, discs, influence lines, earthquake on,
// prestress, design option, and settings that differ from every reset value.
Model GevuldModel() {
  // Most values are chosen to differ from what the reset gives; a field that already held its
  // reset value would pass the tests below even if the reset skipped it.
  Model m;
  Instellingen s;
  // This call has to come before the fill: it puts VermenigvuldigingsfactorNietLineair back to 1.0
  // and clears OntwerpOptie.Herberekening, so at the end it would undo part of the model.
  InitialiseerGegevens(m, s);
  m.ProgrammaModus = "Kalvo3D";
  m.Eenheden = {1, 3};
  m.AantalKnopen = 3;
  m.AantalStaven = 2;
  m.AantalBasisBelastingen = 2;
  m.AantalCombinaties = 1;
  m.AantalSchijven = 1;
  m.AantalVerendeKnopen = 1;
  m.AantalBeddingStaven = 1;
  m.AantalGekoppeldeKnopen = 2;
  m.AantalInvloedslijnen = 1;
  m.AantalLastStelsels = 4;
  m.AantalBasisBelastingenZonderVoorspanning = 2;
  m.KopTekst = "Hal\rSpant";
  // Slot 0 of the texts is unused: with 2 base cases there are 3 entries, and base case 1 is
  // "eigen gewicht".
  m.BasisBelastingTeksten = {"", "eigen gewicht", "wind"};
  m.CombinatieTeksten = {"", "uiterste"};
  m.KnoopCoordinaten = {{0, 0}, {4, 0}, {8, 0}};
  // Each row holds 1-based node numbers, while the coordinates above start at row 0: bar 2 runs
  // from node 2 to node 3, so from {4, 0} to {8, 0}.
  m.StaafKnopen = {{1, 2}, {2, 3}};
  // Four rows for three nodes: row 0 is a spare, so node n has row n. VrijeWaarde and 0 are
  // different things here, as the sentinel marks an entry that holds no prescribed value.
  m.Opleggingen = {{}, {0, 0, 0}, {VrijeWaarde, 0, VrijeWaarde}, {0, 0, VrijeWaarde}};
  m.RolOplegging = {false, true, false, false};
  m.RolHoek = {0, 0, 0.5, 0};
  m.StaafAansluitingen.resize(3);
  m.Scharniercodes3D = {{'V', '7'}, {'V', 'V'}};
  m.Excentriciteiten = {{0.1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  m.Imperfecties = {{0.01, 0}, {0, 0}, {0, 0}};
  m.ImperfectieAangegeven = true;
  m.ImperfectiesToepassen = false;
  m.StEig.SE.assign(3, std::vector<double>(12, 1.0));
  m.StEig.PrismatischeStaaf = {false, true, true};
  m.StEig.STAAFTYPE = {"HE 200 A", "HE 200 A", ""};
  m.StEig.HoutBelastingduurKlasse.resize(2);
  m.StEig.Gamma_M0 = 1.1;
  m.StEig.Gamma_M1 = 1.2;
  m.StEig.Gamma_m2 = 1.3;
  m.StEig.InclusiefTorsieknikstabiliteit = false;
  m.StEig.EC3DataAanwezig = true;
  m.StEig.GeenMomentVerschuiving = true;
  m.KnikEnKip2D.KnikInVlakVerhouding = {1.0, 0.7};
  m.KnikEnKip2D.InteractieFactorMethode = 1;
  m.KnikEnKip2D.OokUitHetVlakBerekenen = false;
  m.OntwerpOptie.Aantal = 2;
  m.OntwerpOptie.Beschrijving = {"IPE 200", "IPE 240"};
  m.OntwerpOptie.Ingeschakeld = true;
  m.OntwerpOptie.Herberekening = true;
  m.OntwerpOptie.IofHFormaat = false;
  m.OntwerpOptie.UVormig = true;
  m.KnoopBelastingen.assign(3, std::vector<double>(10, 5.0));
  m.AantalKnoopBelastingen = {1, 0, 0};
  m.StaafBlokBelastingen.resize(3);
  m.AantalBlokBelastingen = {0, 0, 0};
  m.StaafPuntBelastingen.resize(3);
  m.AantalPuntBelastingen = {1, 0, 0};
  m.WillekeurigeBelastingAanwezig = {true, false, false};
  m.WillekeurigeBelastingen2D.Belasting.resize(3);
  // The count, the case numbers and the factors of a combination go together by position:
  // combination 1 has 2 entries, base case 1 times 1.35 and base case 2 times 1.5.
  m.AantalBasisBelastingenInCombinatie = {2, 0};
  m.CombinatieBasisBelastingen = {{1, 2}};
  m.CombinatieFactoren = {{1.35, 1.5}};
  m.Puntlasten3D.resize(2);
  m.AantalPuntlasten3D.resize(2);
  m.TemperatuurBelasting3DAanwezig = true;
  m.WillekeurigeBelasting3DAanwezig = true;
  m.VerendeKnopen.PlastischeVeren = true;
  m.VerendeKnopen.KnNr = {0, 2};
  m.Bedding.BeddingStaafNr = {1};
  m.GekoppeldeKnopen.resize(3);
  m.GekoppeldeKnopenBerekenen = true;
  m.KnoopMassas = {{1, 0}, {0, 0}, {0, 0}, {0, 0}};
  m.SchijfKnopen.resize(1);
  m.SchijfNetten.resize(1);
  m.SchijvenBerekenen = true;
  m.SchijfNetGegenereerd = true;
  m.Invloedslijnen.StaafNr = {0, 1};
  m.InvloedslijnLastStelsel.resize(5);
  m.Aardbeving.Ingeschakeld = true;
  m.Aardbeving.BodemType = 'C';
  m.Aardbeving.SpectrumType = 2;
  m.Aardbeving.GedragsFactor = 3.0;
  m.Aardbeving.Belastinggeval = 3;
  // Overwrites S of ground type A, which is 1.0 by default, so that the spectrum test can see the
  // reset put the table in use back.
  m.Aardbeving.SpectrumType1[0][0] = 9.9;
  m.VoorspanningAanwezig = true;
  m.ExtraWapeningAanwezig = true;
  m.EigenschappenVoorsp.γP_fav = 0.9;
  m.EigenschappenVoorsp.γsp = 1.1;
  // γs is the one of these four factors that the reset leaves alone, so 1.2 is still there
  // afterwards; the other three go back to 1.0, 1.15 and 1.5.
  m.EigenschappenVoorsp.γs = 1.2;
  m.EigenschappenVoorsp.γc = 1.6;
  m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
  m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = 2;
  m.VoorspanKabels.resize(2);
  // These switches stand opposite to their reset values: the two static calculations come back as
  // true, the non-linear ones as false.
  m.StatischeBerekening = false;
  m.StatischeBerekening3D = false;
  m.GeometrischNietLineair2D = true;
  m.GeometrischNietLineair3D = true;
  m.GeconcentreerdeMassamatrix = true;
  m.PlastischeScharnierenBerekenen = true;
  m.NormaalkrachtAfhankelijkeScharnieren = true;
  m.EigenGewichtBerekenen = false;
  m.ZwaartekrachtHoek = 270;
  m.MateriaalfactorenNEN = false;
  m.KnikControleElastisch = m.KnikControleEC3 = m.KnikControleEC5 = true;
  m.SpanningsControleEC5 = m.SpanningsBerekening2D = m.SpanningsBerekening3D = true;
  m.WapeningsBerekening2D = m.Wapening3DAanwezig = true;
  m.MomentVerschuiving2D = m.MomentVerschuiving3D = false;
  m.MinXCoordRaster = -5;
  m.MaxXCoordRaster = 50;
  m.StepXRaster = 2;
  m.SnapGrootte = 0.5;
  m.KijkrichtingGewijzigd = true;
  m.KnikEigenwaardenBerekenen = true;
  m.PlotLayout3D.SchaalDoorsnedeHoogte = 2.5;
  m.PlotLayout3D.VlakAanzichtXY = true;
  // Values a reset keeps.
  m.AfbreekCriterium = 1e-3;
  // This factor, the criterion above it and NietLineairBasisBelastingGeval below do return to
  // their start values in the reset: 1.0, 1e-5 and 1. The other values down to RasterLijnen
  // survive it.
  m.VermenigvuldigingsfactorNietLineair = 1.7;
  m.MateriaalfactorenEurocode = false;
  m.MateriaalfactorNEN1 = 0.8;
  m.MateriaalfactorEC2 = 1.2;
  m.HoekDrukdiagonaal = 30;
  m.AantalPuntenInvloedslijn = 25;
  m.NietLineairBasisBelastingGeval = 2;
  m.ZwaartekrachtVersnelling = 1.0;
  m.ZwaartekrachtRichting = 'Y';
  m.RasterLijnen = {4, 5, 6};
  return m;
}

}  // namespace

TEST(MachineEpsilon, IsTweeTotDeMacht52) {
  // The number is 2 to the power -52, the gap between 1.0 and the next double. The comparison is
  // exact, since a computed epsilon that is off by one halving would be half or twice this value.
  EXPECT_EQ(MachineEpsilon(), 2.220446049250313e-16);
  EXPECT_EQ(MachineEpsilon(), std::numeric_limits<double>::epsilon());
}

// Pinned to the same literal as MachineEpsilon, so a change to either function alone shows up in a
// test.
TEST(NulTolerantie, IsDeMachineEpsilon) { EXPECT_EQ(NulTolerantie(), 2.220446049250313e-16); }

TEST(AfgeleideVlaggen, VolgenUitDeTabellen) {
  // Each flag is false on an empty model, true as soon as its table holds a value, and
  // false again when the value goes: no stored copy can fall behind the table.
  Model m;
  // The counts are set while the tables are still empty, so the first check also asks that the
  // questions cope with a table shorter than its count. AantalStaven = 1 matters again further on,
  // where a second row must be ignored.
  m.AantalKnopen = 2;
  m.AantalStaven = 1;
  m.AantalBasisBelastingen = 1;
  EXPECT_FALSE(Excentriciteiten2DAanwezig(m) || Excentriciteiten3DAanwezig(m) || BeddingAanwezig(m) ||
               GekoppeldeKnopenAanwezig(m) || MassasAanwezig(m) || DraadStavenAanwezig(m) ||
               Puntlasten3DAanwezig(m));
  m.Excentriciteiten = {{0, 0, 0, 0, 0.1, 0}};
  EXPECT_FALSE(Excentriciteiten2DAanwezig(m));  // a 2D row has four values ...
  m.Excentriciteiten = {{0, 0, 0, 0.1}};
  EXPECT_TRUE(Excentriciteiten2DAanwezig(m));   // ... the fourth is Y at node J
  // The only value is negative and in the sixth column: the 3D question has to look at all six
  // columns and test for non-zero, not for greater than zero.
  m.Excentriciteiten = {{0, 0, 0, 0, 0, -0.2}};
  EXPECT_TRUE(Excentriciteiten3DAanwezig(m));
  m.Excentriciteiten = {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}};  // row of bar 2: not a bar
  EXPECT_FALSE(Excentriciteiten3DAanwezig(m));
  // Bedding and ties are answered from their counts alone; no bedding row or tied node is filled
  // in here.
  m.AantalBeddingStaven = 1;
  EXPECT_TRUE(BeddingAanwezig(m));
  m.AantalGekoppeldeKnopen = 1;
  EXPECT_TRUE(GekoppeldeKnopenAanwezig(m));
  // The mass stands in the second column of the second row, so a scan that looked only at the
  // first column or the first row would miss it.
  m.KnoopMassas = {{0, 0}, {0, 3.5}};
  EXPECT_TRUE(MassasAanwezig(m));
  m.KnoopMassas[1][1] = 0;
  EXPECT_FALSE(MassasAanwezig(m));
  m.StEig.Draad.resize(1);
  m.StEig.Draad[0].DraadVormigeStaaf = true;
  EXPECT_TRUE(DraadStavenAanwezig(m));
  // Only the table of counts is filled, Puntlasten3D itself stays empty: the answer comes from the
  // counts, and a non-zero one in any place of the row is enough.
  m.AantalPuntlasten3D = {{0, 0, 2}};
  EXPECT_TRUE(Puntlasten3DAanwezig(m));
}

// The per-bar question answers as the scan together with the bar's own flag, for bars in
// and out of the count, in and beyond the table.
TEST(Model, DraadStaafPerStaafZoalsDeScan) {
  Model m;
  m.AantalStaven = 3;
  // Row i belongs to bar i + 1. Four rows for three bars give one bar that is in the table but
  // beyond the count.
  m.StEig.Draad.resize(4);
  m.StEig.Draad[1].DraadVormigeStaaf = true;  // bar 2
  m.StEig.Draad[3].DraadVormigeStaaf = true;  // bar 4: beyond the count
  struct Geval {
    int staaf;
    bool draad;
  };
  // Bars 0 and 5 lie outside the table and must give false without reading it. Bar 4 gives true
  // here: the scan over bars 1 to 3 finds bar 2, and bar 4's own flag is set, which are the two
  // conditions together.
  for (const Geval g : {Geval{0, false}, Geval{1, false}, Geval{2, true}, Geval{3, false},
                        Geval{4, true}, Geval{5, false}})
    EXPECT_EQ(DraadStaaf2D(m, g.staaf), g.draad) << "bar " << g.staaf;
  // Bar 4's flag alone, beyond the count, is no tension-only bar of the model.
  m.StEig.Draad[1].DraadVormigeStaaf = false;
  // With the flag of bar 2 gone the scan over bars 1 to 3 finds nothing, so bar 4 now gives false
  // although its own flag has not changed.
  EXPECT_FALSE(DraadStavenAanwezig(m));
  EXPECT_FALSE(DraadStaaf2D(m, 4));
}

TEST(Sessie, NieuwProbleemWistDeVensterstaatVanHetModel) {
  Sessie s;
  // The fields are moved away from their reset values first, so the checks after NieuwProbleem see
  // its work and not the defaults of a new Sessie.
  s.HuidigBasisBelastingGeval = 3;
  s.InvoerGewijzigd = s.AutomatischeExport = s.SectieNaarGeneratie = true;
  s.Plot3DOpnieuwSchalen = s.Orientatie3DBewaard = true;
  s.EnveloppesGrafisch.EnveloppesAfbeelden = true;
  s.Databestand = "hal.kvi";
  s.NieuwProbleem();
  EXPECT_EQ(s.HuidigBasisBelastingGeval, 0);
  EXPECT_FALSE(s.InvoerGewijzigd || s.AutomatischeExport || s.SectieNaarGeneratie ||
               s.Plot3DOpnieuwSchalen || s.Orientatie3DBewaard || s.EnveloppesGrafisch.EnveloppesAfbeelden);
  EXPECT_EQ(s.Databestand, "hal.kvi");  // the file name is the main window's to change
}

TEST(VrijeWaarde, IsSentinelBovenAlleDrempels) {
  // The value is compared exactly because it is stored in tables and recognised by size.
  // Thresholds of 1e28 and 1e20 are both below it, while 1e19 is below both and so counts as an
  // ordinary number.
  EXPECT_EQ(VrijeWaarde, 1.1e28);
  EXPECT_GE(VrijeWaarde, 1e28);   // every reader's "sentinel" test
  EXPECT_FALSE(1e19 >= 1e20);     // 1e19 stays a prescribed value for every consumer
}

TEST(ModelProgrammaStart, BeginWaarden) {
  // No InitialiseerGegevens or reset is called: these values must come from constructing the Model
  // itself. The object is const, so nothing in the test can set them on the way.
  const Model m;
  EXPECT_EQ(m.ProgrammaModus, "Kalvo2D");
  EXPECT_TRUE(m.ImperfectiesToepassen);
  EXPECT_EQ(m.VermenigvuldigingsfactorNietLineair, 1.0);
  EXPECT_EQ(m.AfbreekCriterium, 1e-5);
  EXPECT_EQ(m.OndergrensVermenigvuldiger, 1.0);
  EXPECT_EQ(m.BovengrensVermenigvuldiger, 2.0);
  EXPECT_EQ(m.NietLineairBasisBelastingGeval, 1);
  EXPECT_TRUE(m.SpanningsControleElastisch);
  EXPECT_TRUE(m.MateriaalfactorenEurocode);
  // The separate fields are gathered in an array so that one loop can compare them; i + 1 in the
  // message gives back the number in the field name.
  const double nen[] = {m.MateriaalfactorNEN1, m.MateriaalfactorNEN2, m.MateriaalfactorNEN3,
                        m.MateriaalfactorNEN4, m.MateriaalfactorNEN5, m.MateriaalfactorNEN6,
                        m.MateriaalfactorNEN7};
  const double nenVerwacht[] = {0.72, 1.2, 1.15, 0.735, 0.035, 1.4, 2.5};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(nen[i], nenVerwacht[i]) << "NEN" << i + 1;
  const double ec[] = {m.MateriaalfactorEC1, m.MateriaalfactorEC2, m.MateriaalfactorEC3,
                       m.MateriaalfactorEC4, m.MateriaalfactorEC5, m.MateriaalfactorEC6};
  const double ecVerwacht[] = {1.0, 1.5, 1.0, 1.15, 0.18, 0.15};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ec[i], ecVerwacht[i]) << "EC" << i + 1;
  EXPECT_EQ(m.HoekDwarskrachtWapening, 90.0);
  EXPECT_EQ(m.HoekDrukdiagonaal, 45.0);
  EXPECT_TRUE(m.SchijvenVlakspanning);
  EXPECT_EQ(m.ZwaartekrachtRichting, 'Z');
  EXPECT_EQ(m.ZwaartekrachtVersnelling, 9.80665);
  EXPECT_EQ(m.AantalPuntenInvloedslijn, 10);
  EXPECT_TRUE(m.MomentVerschuiving2D);
  EXPECT_TRUE(m.MomentVerschuiving3D);
  EXPECT_EQ(m.RasterLijnen, (std::array<int, 3>{10, 10, 10}));
  // Every count 0 and every table empty before any reset.
  EXPECT_EQ(m.AantalKnopen, 0);
  EXPECT_EQ(m.AantalStaven, 0);
  EXPECT_EQ(m.AantalBasisBelastingen, 0);
  // Base cases and load systems both count 0 here and 1 after a reset, so code that relies on at
  // least one of them needs the reset to have run.
  EXPECT_EQ(m.AantalLastStelsels, 0);
  EXPECT_TRUE(m.KnoopCoordinaten.empty());
  EXPECT_TRUE(m.StaafBlokBelastingen.empty());
}

TEST(NieuwProbleemGegevens, TellingenNaReset) {
  Model m = GevuldModel();
  Instellingen s;
  NieuwProbleemGegevens(m, s);
  EXPECT_EQ(m.AantalKnopen, 0);
  EXPECT_EQ(m.AantalStaven, 0);
  // A reset model is not wholly empty: one base case and one load system remain, while the other
  // counts checked here go to 0.
  EXPECT_EQ(m.AantalBasisBelastingen, 1);
  EXPECT_EQ(m.AantalCombinaties, 0);
  EXPECT_EQ(m.AantalSchijven, 0);
  EXPECT_EQ(m.AantalVerendeKnopen, 0);
  EXPECT_EQ(m.AantalBeddingStaven, 0);
  EXPECT_EQ(m.AantalGekoppeldeKnopen, 0);
  EXPECT_EQ(m.AantalInvloedslijnen, 0);
  EXPECT_EQ(m.AantalLastStelsels, 1);
  EXPECT_EQ(m.AantalBasisBelastingenZonderVoorspanning, 0);
  EXPECT_EQ(m.OntwerpOptie.Aantal, 0);
  EXPECT_EQ(m.KopTekst, "");
}

TEST(NieuwProbleemGegevens, BehoudtModusEenhedenEnMateriaalfactoren) {
  Model m = GevuldModel();
  Instellingen s;
  // Two settings that the reset must leave alone get values of their own; the settings object is
  // passed by the caller and is also written by the reset, as the plot options further on show.
  s.TaalKeuzeNr = 3;
  s.RichtingLokaleAssen = true;
  NieuwProbleemGegevens(m, s);
  EXPECT_EQ(m.ProgrammaModus, "Kalvo3D");
  // The mode and the units belong to the choice under which the new problem is started, so they
  // come through the reset unchanged.
  EXPECT_EQ(m.Eenheden, (std::array<unsigned char, 2>{1, 3}));
  // The settings of a non-linear run are the model's: a model read after it (a linear file
  // holds none of them) starts from their start values, never from the last model's.
  EXPECT_EQ(m.AfbreekCriterium, 1e-5);
  EXPECT_EQ(m.VermenigvuldigingsfactorNietLineair, 1.0);
  EXPECT_EQ(m.NietLineairBasisBelastingGeval, 1);
  // From here on the values set in GevuldModel must still be there: the material factors, the
  // strut angle, the gravity settings, the influence line points and the grid lines.
  EXPECT_FALSE(m.MateriaalfactorenEurocode);
  EXPECT_EQ(m.MateriaalfactorNEN1, 0.8);
  EXPECT_EQ(m.MateriaalfactorEC2, 1.2);
  EXPECT_EQ(m.HoekDrukdiagonaal, 30);
  EXPECT_EQ(m.AantalPuntenInvloedslijn, 25);
  EXPECT_EQ(m.ZwaartekrachtVersnelling, 1.0);
  EXPECT_EQ(m.ZwaartekrachtRichting, 'Y');
  EXPECT_EQ(m.RasterLijnen, (std::array<int, 3>{4, 5, 6}));
  EXPECT_EQ(m.EigenschappenVoorsp.γs, 1.2);  // γs is not among the reset's factors
  // Settings the reset does not name.
  EXPECT_EQ(s.TaalKeuzeNr, 3);
  EXPECT_TRUE(s.RichtingLokaleAssen);
}

TEST(NieuwProbleemGegevens, LeegtAlleTabellen) {
  // GevuldModel puts at least one element in every table checked below, so an empty table here is
  // the work of the reset.
  Model m = GevuldModel();
  Instellingen s;
  NieuwProbleemGegevens(m, s);
  EXPECT_TRUE(m.KnoopCoordinaten.empty());
  EXPECT_TRUE(m.StaafKnopen.empty());
  EXPECT_TRUE(m.Opleggingen.empty());
  EXPECT_TRUE(m.RolOplegging.empty());
  EXPECT_TRUE(m.RolHoek.empty());
  EXPECT_TRUE(m.StaafAansluitingen.empty());
  EXPECT_TRUE(m.Scharniercodes3D.empty());
  EXPECT_TRUE(m.Excentriciteiten.empty());
  EXPECT_TRUE(m.Imperfecties.empty());
  EXPECT_TRUE(m.KnoopMassas.empty());
  // The texts are empty although AantalBasisBelastingen is 1 after the reset: a reader has to look
  // at the size of the table before it takes the text of base case 1. The spare slot 0 is gone as
  // well.
  EXPECT_TRUE(m.BasisBelastingTeksten.empty());
  EXPECT_TRUE(m.CombinatieTeksten.empty());
  EXPECT_TRUE(m.StEig.SE.empty());
  EXPECT_TRUE(m.StEig.PrismatischeStaaf.empty());
  EXPECT_TRUE(m.StEig.STAAFTYPE.empty());
  EXPECT_TRUE(m.StEig.HoutBelastingduurKlasse.empty());
  EXPECT_TRUE(m.KnikEnKip2D.KnikInVlakVerhouding.empty());
  EXPECT_TRUE(m.OntwerpOptie.Beschrijving.empty());
  EXPECT_TRUE(m.KnoopBelastingen.empty());
  EXPECT_TRUE(m.AantalKnoopBelastingen.empty());
  EXPECT_TRUE(m.StaafBlokBelastingen.empty());
  EXPECT_TRUE(m.AantalPuntBelastingen.empty());
  EXPECT_TRUE(m.StaafPuntBelastingen.empty());
  EXPECT_TRUE(m.WillekeurigeBelastingAanwezig.empty());
  EXPECT_TRUE(m.WillekeurigeBelastingen2D.Belasting.empty());
  EXPECT_TRUE(m.AantalBasisBelastingenInCombinatie.empty());
  EXPECT_TRUE(m.CombinatieBasisBelastingen.empty());
  EXPECT_TRUE(m.CombinatieFactoren.empty());
  EXPECT_TRUE(m.Puntlasten3D.empty());
  EXPECT_TRUE(m.AantalPuntlasten3D.empty());
  EXPECT_TRUE(m.VerendeKnopen.KnNr.empty());
  EXPECT_TRUE(m.Bedding.BeddingStaafNr.empty());
  EXPECT_TRUE(m.GekoppeldeKnopen.empty());
  EXPECT_TRUE(m.SchijfKnopen.empty());
  EXPECT_TRUE(m.SchijfNetten.empty());
  EXPECT_TRUE(m.Invloedslijnen.StaafNr.empty());
  EXPECT_TRUE(m.InvloedslijnLastStelsel.empty());
  EXPECT_TRUE(m.VoorspanKabels.empty());
}

TEST(NieuwProbleemGegevens, GekoppeldeKnopenWeg) {
  // the next calculation must use the solver without ties.
  Model m = GevuldModel();
  Instellingen s;
  NieuwProbleemGegevens(m, s);
  EXPECT_EQ(m.AantalGekoppeldeKnopen, 0);
  // This answer follows from the count, but GekoppeldeKnopenBerekenen below is a stored choice and
  // needs a reset of its own; clearing only one of them would leave the two at odds.
  EXPECT_FALSE(GekoppeldeKnopenAanwezig(m));
  EXPECT_FALSE(m.GekoppeldeKnopenBerekenen);
  // Both eccentricity questions read the table, so they turn false because the reset emptied it;
  // GevuldModel had 0.1 in the first column of bar 1.
  EXPECT_FALSE(Excentriciteiten2DAanwezig(m));
  EXPECT_FALSE(Excentriciteiten3DAanwezig(m));
}

TEST(NieuwProbleemGegevens, OptiesEnVlaggenVanStap5) {
  Model m = GevuldModel();
  Instellingen s;
  // The settings start opposite to their reset values, as the model does, since a new Instellingen
  // object might already hold them.
  s.KnopenPlotten = s.StavenPlotten = s.WaardenPlotten = false;
  s.Beeldvullend = true;
  s.NormaleRichtingAssen = {false, false, false};
  // The two false values and the size 0.7 are replaced by true, true and 0.1. The true in the
  // third place is Halverwege, which the reset does not touch.
  s.SnapStaaf = {false, false, true, 0.7};
  NieuwProbleemGegevens(m, s);

  struct Vlag { const char* naam; bool waarde, verwacht; };
  // The values are copied into the table when it is built, so it has to stand after the call of
  // the reset. Entries that GevuldModel does not set, such as OntwerpOptie.CirkelVormigHol and
  // Aardbeving.BeperktPercentage, only check the end value.
  const Vlag vlaggen[] = {
      {"ImperfectieAangegeven", m.ImperfectieAangegeven, false},
      {"ImperfectiesToepassen", m.ImperfectiesToepassen, true},
      {"StatischeBerekening", m.StatischeBerekening, true},
      {"StatischeBerekening3D", m.StatischeBerekening3D, true},
      {"GeometrischNietLineair2D", m.GeometrischNietLineair2D, false},
      {"GeometrischNietLineair3D", m.GeometrischNietLineair3D, false},
      {"BeddingAanwezig", BeddingAanwezig(m), false},
      {"MassasAanwezig", MassasAanwezig(m), false},
      {"GeconcentreerdeMassamatrix", m.GeconcentreerdeMassamatrix, false},
      {"PlastischeScharnierenBerekenen", m.PlastischeScharnierenBerekenen, false},
      {"NormaalkrachtAfhankelijkeScharnieren", m.NormaalkrachtAfhankelijkeScharnieren, false},
      {"SchijvenBerekenen", m.SchijvenBerekenen, false},
      {"SchijfNetGegenereerd", m.SchijfNetGegenereerd, false},
      {"EigenGewichtBerekenen", m.EigenGewichtBerekenen, true},
      {"DraadStavenAanwezig", DraadStavenAanwezig(m), false},
      {"MateriaalfactorenNEN", m.MateriaalfactorenNEN, true},
      {"StEig.InclusiefTorsieknikstabiliteit", m.StEig.InclusiefTorsieknikstabiliteit, true},
      {"StEig.EC3DataAanwezig", m.StEig.EC3DataAanwezig, false},
      {"StEig.GeenMomentVerschuiving", m.StEig.GeenMomentVerschuiving, false},
      {"KnikControleElastisch", m.KnikControleElastisch, false},
      {"KnikControleEC3", m.KnikControleEC3, false},
      {"KnikControleEC5", m.KnikControleEC5, false},
      {"SpanningsControleEC5", m.SpanningsControleEC5, false},
      {"SpanningsBerekening2D", m.SpanningsBerekening2D, false},
      {"SpanningsBerekening3D", m.SpanningsBerekening3D, false},
      {"WapeningsBerekening2D", m.WapeningsBerekening2D, false},
      {"Wapening3DAanwezig", m.Wapening3DAanwezig, false},
      {"MomentVerschuiving2D", m.MomentVerschuiving2D, true},
      {"MomentVerschuiving3D", m.MomentVerschuiving3D, true},
      {"KnikEnKip2D.OokUitHetVlakBerekenen", m.KnikEnKip2D.OokUitHetVlakBerekenen, true},
      {"OntwerpOptie.Ingeschakeld", m.OntwerpOptie.Ingeschakeld, false},
      {"OntwerpOptie.IofHFormaat", m.OntwerpOptie.IofHFormaat, true},
      {"OntwerpOptie.RechthoekigeHolleDoorsnede", m.OntwerpOptie.RechthoekigeHolleDoorsnede, false},
      {"OntwerpOptie.CirkelVormigHol", m.OntwerpOptie.CirkelVormigHol, false},
      {"OntwerpOptie.UVormig", m.OntwerpOptie.UVormig, false},
      {"VerendeKnopen.PlastischeVeren", m.VerendeKnopen.PlastischeVeren, false},
      {"TemperatuurBelasting3DAanwezig", m.TemperatuurBelasting3DAanwezig, false},
      {"WillekeurigeBelasting3DAanwezig", m.WillekeurigeBelasting3DAanwezig, false},
      {"Aardbeving.Ingeschakeld", m.Aardbeving.Ingeschakeld, false},
      {"Aardbeving.BeperktPercentage", m.Aardbeving.BeperktPercentage, false},
      {"Aardbeving.UitgebreideUitvoer", m.Aardbeving.UitgebreideUitvoer, false},
      {"VoorspanningAanwezig", m.VoorspanningAanwezig, false},
      {"ExtraWapeningAanwezig", m.ExtraWapeningAanwezig, false},
      {"KnikEigenwaardenBerekenen", m.KnikEigenwaardenBerekenen, false},
      {"KijkrichtingGewijzigd", m.KijkrichtingGewijzigd, false},
      {"PlotLayout3D.VlakAanzichtXY", m.PlotLayout3D.VlakAanzichtXY, false},
      {"KnopenPlotten", s.KnopenPlotten, true},
      {"StavenPlotten", s.StavenPlotten, true},
      {"WaardenPlotten", s.WaardenPlotten, true},
      {"Beeldvullend", s.Beeldvullend, false},  // to scale
      {"NormaleRichtingAssen[0]", s.NormaleRichtingAssen[0], true},
      {"NormaleRichtingAssen[1]", s.NormaleRichtingAssen[1], true},
      {"NormaleRichtingAssen[2]", s.NormaleRichtingAssen[2], true},
      {"SnapStaaf relatief", s.SnapStaaf.AardsnapGrRelatiefStaaf, true},
      {"SnapStaaf aan", s.SnapStaaf.Ingeschakeld, true},
      {"SnapStaaf halverwege (niet gereset)", s.SnapStaaf.Halverwege, true},
  };
  // EXPECT and not ASSERT: one run reports every field that is off, each by its name.
  for (const auto& v : vlaggen) EXPECT_EQ(v.waarde, v.verwacht) << v.naam;

  struct Getal { const char* naam; double waarde, verwacht; };
  // Whole numbers are cast to double to share the table; they are small, so the exact comparison
  // holds for them too. γs is absent because the reset keeps it.
  const Getal getallen[] = {
      {"ZwaartekrachtHoek", m.ZwaartekrachtHoek, 90.0},
      {"Gamma_M0", m.StEig.Gamma_M0, 1.0},
      {"Gamma_M1", m.StEig.Gamma_M1, 1.0},
      {"Gamma_m2", m.StEig.Gamma_m2, 1.25},
      {"InteractieFactorMethode", double(m.KnikEnKip2D.InteractieFactorMethode), 2},
      {"SpectrumType", double(m.Aardbeving.SpectrumType), 1},
      {"GedragsFactor", m.Aardbeving.GedragsFactor, 1.5},
      {"ImportanceFactor", m.Aardbeving.ImportanceFactor, 1.0},
      {"PiekVersnelling_agR", m.Aardbeving.PiekVersnelling_agR, 1.0},
      {"OnderGrensFactor", m.Aardbeving.OnderGrensFactor, 0.2},
      {"AantalEigenModes", double(m.Aardbeving.AantalEigenModes), 10},
      {"Aardbeving.Belastinggeval", double(m.Aardbeving.Belastinggeval), 2},
      {"VoorspanBasisBelBijSpannen", double(m.KrimpRelaxatie.VoorspanBasisBelBijSpannen), -1},
      {"VoorspanBasisBelNaSpannen", double(m.KrimpRelaxatie.VoorspanBasisBelNaSpannen), -1},
      {"γP_fav", m.EigenschappenVoorsp.γP_fav, 1.0},
      {"γsp", m.EigenschappenVoorsp.γsp, 1.15},
      {"γc", m.EigenschappenVoorsp.γc, 1.5},
      {"MinXCoordRaster", m.MinXCoordRaster, 0.0},
      {"MaxXCoordRaster", m.MaxXCoordRaster, 10.0},
      {"MinYCoordRaster", m.MinYCoordRaster, 0.0},
      {"MaxYCoordRaster", m.MaxYCoordRaster, 10.0},
      {"StepXRaster", m.StepXRaster, 1.0},
      {"StepYRaster", m.StepYRaster, 1.0},
      {"SnapGrootte", m.SnapGrootte, 0.1},
      {"SchaalDoorsnedeHoogte", m.PlotLayout3D.SchaalDoorsnedeHoogte, 0.0},
      {"SnapStaaf.SnapGrootte", s.SnapStaaf.SnapGrootte, 0.1},
  };
  for (const auto& g : getallen) EXPECT_EQ(g.waarde, g.verwacht) << g.naam;
  // The ground type is a char and stands outside both tables; GevuldModel had set it to 'C'.
  EXPECT_EQ(m.Aardbeving.BodemType, 'A');
}

TEST(NieuwProbleemGegevens, SpectrumStandaardwaardenInGebruik) {
  Model m = GevuldModel();
  Instellingen s;
  NieuwProbleemGegevens(m, s);
  // EN 1998-1 Table 3.2 (type 1) and 3.3 (type 2): S, TB, TC, TD per ground type.
  struct Rij { char bodem; double s1, tb1, tc1, td1, s2, tb2, tc2, td2; };
  // One row holds both spectrum types of a ground type: the first four numbers are type 1, the
  // last four type 2. The rows stand in the order of the model's arrays, index 0 for A up to index
  // 4 for E.
  const Rij tabel[] = {
      {'A', 1.0, 0.15, 0.4, 2.0, 1.0, 0.05, 0.25, 1.2},
      {'B', 1.2, 0.15, 0.5, 2.0, 1.35, 0.05, 0.25, 1.2},
      {'C', 1.15, 0.20, 0.6, 2.0, 1.5, 0.10, 0.25, 1.2},
      {'D', 1.35, 0.20, 0.8, 2.0, 1.8, 0.10, 0.30, 1.2},
      {'E', 1.4, 0.15, 0.5, 2.0, 1.6, 0.05, 0.25, 1.2},
  };
  const auto& a = m.Aardbeving;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(tabel[i].bodem);
    const std::array<double, 4> t1{tabel[i].s1, tabel[i].tb1, tabel[i].tc1, tabel[i].td1};
    const std::array<double, 4> t2{tabel[i].s2, tabel[i].tb2, tabel[i].tc2, tabel[i].td2};
    // The defaults and the tables in use are separate arrays. Both are checked, since a reset that
    // filled only the defaults would leave the user's numbers in the calculation.
    EXPECT_EQ(a.SpectrumType1Default[i], t1);
    EXPECT_EQ(a.SpectrumType2Default[i], t2);
    EXPECT_EQ(a.SpectrumType1[i], t1);  // the user's 9.9 for ground type A is gone
    EXPECT_EQ(a.SpectrumType2[i], t2);
  }
}

TEST(InitialiseerGegevens, EenElementTabellenBijStartLeegNaEersteNieuwProbleem) {
  Model m;
  Instellingen s;
  InitialiseerGegevens(m, s);
  EXPECT_EQ(m.AantalBasisBelastingen, 1);
  // The block loads are the exception at start-up: two records, the first with one-element arrays
  // and the second empty. The other load tables have one record. ASSERT guards the indexing that
  // follows.
  ASSERT_EQ(m.StaafBlokBelastingen.size(), 2u);
  EXPECT_EQ(m.StaafBlokBelastingen[0].BBSN.size(), 1u);
  EXPECT_EQ(m.StaafBlokBelastingen[0].F1.at(0), 0.0);
  EXPECT_TRUE(m.StaafBlokBelastingen[1].BBSN.empty());
  ASSERT_EQ(m.StaafPuntBelastingen.size(), 1u);
  EXPECT_EQ(m.StaafPuntBelastingen[0].FFSN.size(), 1u);
  EXPECT_EQ(m.StaafPuntBelastingen[0].HFGlobaal.size(), 1u);
  ASSERT_EQ(m.StaafVerdeeldeBelastingen.size(), 1u);
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[0].Q2.size(), 1u);
  ASSERT_EQ(m.StaafDriehoekBelastingen.size(), 1u);
  EXPECT_EQ(m.StaafDriehoekBelastingen[0].XD.size(), 1u);
  ASSERT_EQ(m.StaafMomentBelastingen.size(), 1u);
  EXPECT_EQ(m.StaafMomentBelastingen[0].PlastischMoment.size(), 1u);
  EXPECT_EQ(m.AantalTemperatuurBelastingen, TBereik{0});
  EXPECT_EQ(m.AantalKnoopBelastingen, TBereik{0});
  ASSERT_EQ(m.WillekeurigeBelastingAanwezig.size(), 1u);
  EXPECT_FALSE(m.WillekeurigeBelastingAanwezig[0]);
  ASSERT_EQ(m.StEig.PrismatischeStaaf.size(), 1u);
  // The single slot for bars is true at start-up, though the model has no bars yet.
  EXPECT_TRUE(m.StEig.PrismatischeStaaf[0]);
  EXPECT_FALSE(m.OntwerpOptie.Herberekening);

  // The same model goes on into the reset. After it the one-element tables are gone, so code that
  // reads element 0 of them works just after start-up but not after the first new problem.
  NieuwProbleemGegevens(m, s);
  EXPECT_TRUE(m.StaafBlokBelastingen.empty());
  EXPECT_TRUE(m.StaafPuntBelastingen.empty());
  EXPECT_TRUE(m.StaafMomentBelastingen.empty());
  EXPECT_TRUE(m.AantalKnoopBelastingen.empty());
  EXPECT_TRUE(m.StEig.PrismatischeStaaf.empty());
}

TEST(InitialiseerGegevens, ZetNietLineaireFactorTerug) {
  Model m;
  Instellingen s;
  // Both fields get a value that the start-up must undo; with a fresh model alone the checks could
  // not tell a reset from an untouched default.
  m.VermenigvuldigingsfactorNietLineair = 3.0;
  m.OntwerpOptie.Herberekening = true;
  InitialiseerGegevens(m, s);
  EXPECT_EQ(m.VermenigvuldigingsfactorNietLineair, 1.0);
  EXPECT_FALSE(m.OntwerpOptie.Herberekening);
  EXPECT_EQ(m.ProgrammaModus, "Kalvo2D");
}

TEST(ModelRecords, NieuweRijIsNulZoalsSetLength) {
  // Resizing a table gives zeroed rows, never the sentinel: writers store 1.1e28 themselves.
  Model m;
  // In these tables 0 is a value with a meaning of its own, so a row that has just been added does
  // not read as free or unset. Code that adds rows and wants the sentinel has to write it itself.
  m.StaafAansluitingen.resize(2);
  m.Scharniercodes3D.resize(1);
  m.GekoppeldeKnopen.resize(1);
  EXPECT_EQ(m.StaafAansluitingen[1].AanSluitStijfheid, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(m.StaafAansluitingen[1].PlastischScharnier[1]);
  EXPECT_EQ(m.Scharniercodes3D[0].IKnoop, '\0');  // reads as 'V' by convention
  EXPECT_EQ(m.GekoppeldeKnopen[0].T[2][2], 0.0);
  // The prestress normal force holds only the series given (1-based kind, cable, series).
  TGroottePlaatsHoekToelichting n{};
  // Asking for a series that was never made gives an empty one. PuntenVoor is the call that makes
  // it, here for kind 4, cable 10, series 2.
  EXPECT_TRUE(n.Punten(4, 10, 2).empty());
  n.PuntenVoor(4, 10, 2).resize(15);
  EXPECT_EQ(n.Punten(4, 10, 2)[14].Grootte, 0.0);
  // Series 1 of the same cable stays empty: making series 2 does not fill in the lower ones.
  EXPECT_TRUE(n.Punten(4, 10, 1).empty());
}

// ---- A bar's prestressing cables: kinds made at the first write ---------------------------

namespace {

// A kind with one cable, as a model file gives it.
TVoorspanningKabelType EenKabel(double Em) {
  // Aantalkabels and the size of Kabels are separate and have to be kept equal by whoever fills
  // the record. The reference from emplace_back is valid until Kabels grows again, so all fields
  // are set before that can happen.
  TVoorspanningKabelType kt;
  kt.Aantalkabels = 1;
  TVoorspanKabel& k = kt.Kabels.emplace_back();
  k.Em = Em;
  k.SysteemNr = 1;
  k.AantalSysteemNr = 12;
  k.VoorspanZijde = "Links";
  return kt;
}

// Both counts and all three tables are looked at, because a count can be set without a table: a
// test below writes AantalPunten = 3 and nothing else, and that kind is no longer empty.
bool IsLeeg(const TVoorspanningKabelType& kt) {
  return kt.Aantalkabels == 0 && kt.AantalPunten == 0 && kt.Kabels.empty() && kt.FVoorspanning.empty() &&
         kt.FVoorspanningTekst.empty();
}

}  // namespace

TEST(VoorspanKabels, LegeStaafLeestLegeVormenEnMaaktNiets) {
  // Checked while compiling: a member added directly to the class, rather than to what it points
  // to, makes this fail, as every bar of every model would then grow.
  static_assert(sizeof(TVoorspanningKabelTyp) == sizeof(void*), "a bar without cables costs one pointer");
  Model m;
  m.VoorspanKabels.resize(3);
  m.VoorspanKabels[1][3] = EenKabel(0.25);
  // Reading through the const model, by index and by a walk over the five kinds.
  const Model& c = m;
  // The reads go through the const reference on purpose. On a bar that is not const, indexing has
  // to hand out something writable and so makes the kinds, which would spoil the Gemaakt checks
  // below.
  for (std::size_t vorm = 0; vorm < c.VoorspanKabels[0].size(); ++vorm) EXPECT_TRUE(IsLeeg(c.VoorspanKabels[0][vorm]));
  int vormen = 0;
  for (const TVoorspanningKabelType& kt : c.VoorspanKabels[2]) {
    EXPECT_TRUE(IsLeeg(kt));
    ++vormen;
  }
  EXPECT_EQ(vormen, 5);
  EXPECT_EQ(c.VoorspanKabels[1][3].Kabels.at(0).Em, 0.25);
  // A bar with a cable in kind 3 has made its kinds, yet kind 2 must still read as empty.
  EXPECT_TRUE(IsLeeg(c.VoorspanKabels[1][2]));
  // Gemaakt tells whether the bar has kinds of its own. After the reads above it must still be
  // false for bars 0 and 2: reading may not make anything.
  EXPECT_FALSE(m.VoorspanKabels[0].Gemaakt());
  EXPECT_FALSE(m.VoorspanKabels[2].Gemaakt());
  EXPECT_TRUE(m.VoorspanKabels[1].Gemaakt());
  // A write makes the kinds of that bar only.
  m.VoorspanKabels[2][4].AantalPunten = 3;
  EXPECT_TRUE(m.VoorspanKabels[2].Gemaakt());
  EXPECT_FALSE(m.VoorspanKabels[0].Gemaakt());
  EXPECT_EQ(c.VoorspanKabels[2][4].AantalPunten, 3);
  // Only kind 4 was written; the other kinds made along with it start out empty.
  EXPECT_TRUE(IsLeeg(c.VoorspanKabels[2][1]));
  // The shared empty kinds were not written through: a bar without cables still reads empty.
  EXPECT_TRUE(IsLeeg(c.VoorspanKabels[0][4]));
}

TEST(VoorspanKabels, KopieIsOnafhankelijkVanHetOrigineel) {
  TVoorspanningKabelTyp a;
  a[2] = EenKabel(0.1);
  // Copy construction and copy assignment, onto a bar with and without kinds of its own.
  TVoorspanningKabelTyp b(a), c, d;
  c = a;
  // d gets a cable in kind 1, which a does not have, so the assignment has something to remove and
  // not only something to add.
  d[1] = EenKabel(0.7);
  d = a;
  // Each copy is compared while still equal, then written in a kind that a has filled and in one
  // that it has not; neither write may show up in a.
  for (TVoorspanningKabelTyp* kopie : {&b, &c, &d}) {
    EXPECT_EQ(*kopie, a);
    (*kopie)[2].Kabels[0].Em = 0.9;
    (*kopie)[4].Aantalkabels = 2;
    // as_const keeps the check itself a plain read; without it a would be indexed as a writable
    // bar.
    EXPECT_EQ(std::as_const(a)[2].Kabels[0].Em, 0.1);
    EXPECT_EQ(std::as_const(a)[4].Aantalkabels, 0);
  }
  EXPECT_TRUE(IsLeeg(std::as_const(d)[1]));  // assignment replaced every kind
  // A write to the original leaves its copies.
  a[2].Kabels[0].Em = 0.3;
  // b still holds the 0.9 written in the loop: neither the 0.1 it was copied with nor the 0.3 just
  // given to a.
  EXPECT_EQ(std::as_const(b)[2].Kabels[0].Em, 0.9);
  // An empty bar copied: the copy is empty and a write to it does not reach the original.
  const TVoorspanningKabelTyp leeg;
  // Copying a bar without kinds must not make both share one place to write to; the write to e
  // below would then be seen in leeg.
  TVoorspanningKabelTyp e(leeg);
  e[1] = EenKabel(0.5);
  EXPECT_FALSE(leeg.Gemaakt());
  EXPECT_TRUE(IsLeeg(leeg[1]));
  // Assigning an empty bar empties one with cables.
  b = leeg;
  // The walk also goes over a const bar. Whether b still has kinds of its own after the assignment
  // is left open; only what it reads as is fixed.
  for (const TVoorspanningKabelType& kt : std::as_const(b)) EXPECT_TRUE(IsLeeg(kt));
  // A move takes the kinds along.
  TVoorspanningKabelTyp f(std::move(e));
  // Only f is read from here on; what e holds after the move is not checked.
  EXPECT_EQ(std::as_const(f)[1].Kabels.at(0).Em, 0.5);
  // Rows of a table keep their cables when the table grows and moves them.
  std::vector<TVoorspanningKabelTyp> tabel(2);
  tabel[1][3] = EenKabel(0.8);
  // Growing from 2 to 1000 rows makes the vector move its elements to new storage, so a row that
  // lost its pointer or freed its cables on the way would show here.
  tabel.resize(1000);
  EXPECT_EQ(std::as_const(tabel[1])[3].Kabels.at(0).Em, 0.8);
  EXPECT_FALSE(tabel[999].Gemaakt());
}

TEST(VoorspanNormaalKracht, LegeStaafKostEenWijzerEnKopieIsOnafhankelijk) {
  // The same bound as for the cables: a bar without prestress holds one pointer, and the map of
  // series comes with the first PuntenVoor.
  static_assert(sizeof(TGroottePlaatsHoekToelichting) == sizeof(void*), "a bar without prestress costs one pointer");
  TGroottePlaatsHoekToelichting a;
  EXPECT_TRUE(a.Punten(1, 2, 1).empty());
  EXPECT_TRUE(a.Reeksen.empty());  // reading made no map
  // The first number is Grootte and the text is Toelichting, the two fields read back below: 250
  // and "top".
  a.PuntenVoor(1, 2, 1).push_back({250, 1000, 0.1, 0, 0, "top"});
  // Copy construction and copy assignment, onto a bar with and without series of its own.
  TGroottePlaatsHoekToelichting b(a), c, d;
  c = a;
  // This series does not occur in a. After the assignment it must be gone; a merge of the two maps
  // would leave it with 2 points.
  d.PuntenVoor(3, 1, 2).resize(2);
  d = a;
  for (TGroottePlaatsHoekToelichting* kopie : {&b, &c, &d}) {
    ASSERT_EQ(kopie->Punten(1, 2, 1).size(), 1u);
    EXPECT_EQ(kopie->Punten(1, 2, 1)[0].Toelichting, "top");
    EXPECT_TRUE(kopie->Punten(3, 1, 2).empty());  // assignment replaced every series
    // Changes a series that came with the copy, and the next line makes a new one. If the copies
    // shared their map with a, the first would turn its 250 into 9 and the second would add points
    // for kind 2.
    kopie->PuntenVoor(1, 2, 1)[0].Grootte = 9;
    kopie->PuntenVoor(2, 1, 1).resize(3);
    EXPECT_EQ(a.Punten(1, 2, 1)[0].Grootte, 250);
    EXPECT_TRUE(a.Punten(2, 1, 1).empty());
  }
  // An empty bar assigned over one with series empties it; a move takes them along.
  TGroottePlaatsHoekToelichting e(std::move(b));
  // The 9 was written to b in the loop, so the move has brought along b's own series and not those
  // of a.
  EXPECT_EQ(e.Punten(1, 2, 1)[0].Grootte, 9);
  c = TGroottePlaatsHoekToelichting{};
  EXPECT_TRUE(c.Reeksen.empty());
  // Last look at the original: after writes to three copies, a move and an emptying assignment it
  // still holds its own 250.
  EXPECT_EQ(a.Punten(1, 2, 1)[0].Grootte, 250);
}

TEST(VoorspanKabels, GelijkheidVergelijktDeInhoud) {
  // Each case builds its two bars with a function of its own. The lambdas capture nothing, so they
  // convert to plain function pointers.
  struct Geval {
    const char* naam;
    void (*a)(TVoorspanningKabelTyp&);
    void (*b)(TVoorspanningKabelTyp&);
    bool gelijk;
  };
  const auto niets = [](TVoorspanningKabelTyp&) {};
  // A bar that never made its kinds equals one whose kinds were made and left empty, so comparing
  // pointers is not enough. A table with one element does count as content, even when that element
  // is 0.0 or an empty text.
  const Geval gevallen[] = {
      {"twee lege", niets, niets, true},
      {"leeg tegen vijf lege vormen", niets, [](TVoorspanningKabelTyp& x) { for (auto& kt : x) kt = {}; }, true},
      {"leeg tegen een lege vorm geschreven", niets, [](TVoorspanningKabelTyp& x) { x[3] = {}; }, true},
      {"leeg tegen een kabel", niets, [](TVoorspanningKabelTyp& x) { x[3] = EenKabel(0.1); }, false},
      {"leeg tegen vorm 0", niets, [](TVoorspanningKabelTyp& x) { x[0].AantalPunten = 1; }, false},
      {"leeg tegen een kracht", niets, [](TVoorspanningKabelTyp& x) { x[1].FVoorspanning = {0.0}; }, false},
      {"leeg tegen een tekst", niets, [](TVoorspanningKabelTyp& x) { x[4].FVoorspanningTekst = {""}; }, false},
      {"dezelfde kabel", [](TVoorspanningKabelTyp& x) { x[2] = EenKabel(0.1); },
       [](TVoorspanningKabelTyp& x) { x[2] = EenKabel(0.1); }, true},
      {"een andere excentriciteit", [](TVoorspanningKabelTyp& x) { x[2] = EenKabel(0.1); },
       [](TVoorspanningKabelTyp& x) { x[2] = EenKabel(0.2); }, false},
      {"een andere vorm", [](TVoorspanningKabelTyp& x) { x[2] = EenKabel(0.1); },
       [](TVoorspanningKabelTyp& x) { x[3] = EenKabel(0.1); }, false},
      {"een andere zijde", [](TVoorspanningKabelTyp& x) { x[2] = EenKabel(0.1); },
       [](TVoorspanningKabelTyp& x) {
         // The cables are the same in all but the side, "Links" from EenKabel against "Beide", so
         // the comparison has to go down to the text fields of a cable.
         x[2] = EenKabel(0.1);
         x[2].Kabels[0].VoorspanZijde = "Beide";
       },
       false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TVoorspanningKabelTyp a, b;
    g.a(a);
    g.b(b);
    EXPECT_EQ(a == b, g.gelijk);
    // Compared both ways round, because either side can be the bar without kinds and each order
    // can take a different path through the operator.
    EXPECT_EQ(b == a, g.gelijk);
  }
}

// Two calls must give the same object, so that a setting changed in one place is seen in the
// others; the addresses are compared, as equal contents would not prove it.
TEST(ModelInstanties, EenProgrammaBreedeInstelling) { EXPECT_EQ(&instellingen(), &instellingen()); }

TEST(ModelConstanten, VasteWaarden) {
  // Other tests lean on this number: the version comparison expects 10.61 to be newer and 10.60
  // not, and the last block of both change lists must carry it. A new version has to change them
  // together.
  EXPECT_EQ(ProgrammaVersie, "10.60");
  // The part before the semicolon starts with a space where the part after it has the minus sign,
  // so both are ten characters wide and columns stay in line.
  EXPECT_EQ(Formaat000E00, " 0.000E+00;-0.000E+00");
  // The codes are looked up by exact character: '8' is not one of them, and the lower case 'f' is.
  EXPECT_EQ(TekensScharnierCode.find('8'), std::string_view::npos);
  EXPECT_NE(TekensScharnierCode.find('f'), std::string_view::npos);
  EXPECT_EQ(OntwerpSchermBreedte, 1024);
  EXPECT_EQ(OntwerpSchermHoogte, 768);
  // Checked while compiling, so switching one of these features on or off stops the build here
  // until the test is changed with it.
  static_assert(!SchijvenBeschikbaar && VoorspanningBeschikbaar && AlgemeneMethodeBeschikbaar);
}
