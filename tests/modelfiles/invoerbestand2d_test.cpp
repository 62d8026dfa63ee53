/*
 * Tests the writer, the parser and the reader of the 2D model file against each other and against
 * exact lines. Two builders feed them: an empty model with only its counts set, and a full one
 * with values in every section. InvoerTekst2D turns a model into text, SchrijfInvoer2D saves it in
 * code page 1252, LeesModel2D parses a text and reports where it stopped, and LeesInvoer2D adds
 * the questions, boxes and session data around that. Round trips compare the text written from the
 * reread model with the first text, so a value lost on either side shows. The remaining tests feed
 * damaged, old or refused files and check that the model in memory, the session and the files on
 * disk stay as they were.
 */
#include "modelfiles/invoerbestand2d.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/bestandscontrole.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/sessie.h"
#include "solver2d/berekening2d.h"
#include "support/invoerbestandhulp.h"
#include "support/testhulp.h"

using kvtest::LeesBestand;
using kvtest::RegelVan;
using kvtest::Sectie;
using kvtest::Vervang;
using kvtest::Vrij;
using kvtest::SchrijfBestand;
using kvtest::TijdelijkeMap;

namespace {

// The blank in front is the place of the sign: a negative number has its minus there, so columns
// stay aligned.
const std::string Nul = " 0.00000000000000E+0000";

/// An empty model as the program makes it, with `n` nodes and `m` bars.
Model LeegModel(int n, int m) {
  Model md;
  Instellingen in;
  NieuwProbleemGegevens(md, in);
  // Only the counts are set here, after the reset; the tables are not sized to them. The writer
  // gives rows that a table does not hold as new ones, so a test fills just the tables it looks
  // at.
  md.AantalKnopen = n;
  md.AantalStaven = m;
  return md;
}

/// A model that fills every section of the file with values of its own.
Model VolModel() {
  Model md;
  Instellingen in;
  NieuwProbleemGegevens(md, in);
  // Nodes, bars and base load cases. The three differ, so a table sized or looped by the wrong
  // count does not pass unnoticed.
  const int n = 4, m = 3, c = 2;
  md.AantalKnopen = n;
  md.AantalStaven = m;
  md.AantalBasisBelastingen = c;
  // The lines of the heading are divided by a bare "\r", the last one included, and must come back
  // in just that form.
  md.KopTekst = "Portaal hal 3\rtweede regel\r";
  md.StatischeBerekening = false;  // every switch away from its reset value
  md.GeconcentreerdeMassamatrix = true;
  md.GeometrischNietLineair2D = true;
  md.AfbreekCriterium = 1e-6;
  md.ImperfectieAangegeven = true;
  md.ImperfectiesToepassen = false;
  // One row per node counted from 0, with the X and the Y deviation.
  md.Imperfecties = {{0.01, 0}, {0, -0.02}, {0.005, 0.005}, {0, 0}};
  md.VermenigvuldigingsfactorNietLineair = 1.2;
  md.BezwijkBerekeningNietLineair = true;
  md.OndergrensVermenigvuldiger = 0.5;
  md.BovengrensVermenigvuldiger = 3.0;
  // SI with unit number 2, away from the default of 1, so that the units have to come from the
  // file.
  md.Eenheden = {1, 2};
  md.MinXCoordRaster = -1;
  md.MaxXCoordRaster = 12;
  md.MinYCoordRaster = -2;
  md.MaxYCoordRaster = 8;
  md.StepXRaster = 0.5;
  md.StepYRaster = 0.25;
  md.SnapGrootte = 0.05;

  md.AantalBasisBelastingenZonderVoorspanning = 1;
  // Texts of load cases and combinations start at entry 1; entry 0 is empty and not used.
  md.BasisBelastingTeksten = {"", "Eigen gewicht", "Wind links"};
  md.AantalCombinaties = 2;
  md.CombinatieTeksten = {"", "UGT 1", "BGT"};
  // These tables count combinations from 0 and have one spare entry at the end. Combination 1 is
  // 1.35 times case 1 plus 1.5 times case 2, and combination 2 is case 2 alone.
  md.AantalBasisBelastingenInCombinatie = {2, 1, 0};
  md.CombinatieBasisBelastingen = {{1, 2}, {2}, {}};
  md.CombinatieFactoren = {{1.35, 1.5}, {1.0}, {}};

  md.KnoopCoordinaten = {{0, 0}, {0, 4.5}, {6, 5.25}, {12, 0}};
  // The rows count bars from 0, but the node numbers in them count from 1.
  md.StaafKnopen = {{1, 2}, {2, 3}, {3, 4}};

  TStEig& st = md.StEig;
  st.STAAFTYPE = {"HEA 200", "IPE 300", "Kolom\r\nrechts", ""};  // a line break typed in
  st.SE.assign(m + 1, std::vector<double>(12));
  // Each bar and column gets a number of its own: bar 2, column 3 is 203.125. A swapped row or
  // column then shows in the text, and 0.125 is exact in binary, so rounding plays no part.
  for (int k = 0; k < m; ++k)
    for (int i = 0; i < 12; ++i) st.SE[k][i] = (k + 1) * 100.0 + i + 0.125;
  // Indexed by bar number: bars 1 and 3 are prismatic, bar 2 is not, and entry 0 has no meaning.
  st.PrismatischeStaaf = {false, true, false, true};
  md.SpanningsBerekening2D = true;
  md.KnikControleElastisch = true;
  st.EC3DataAanwezig = true;
  st.Gamma_M0 = 1.05;
  st.Gamma_M1 = 1.1;
  st.Gamma_m2 = 1.3;
  st.InclusiefTorsieknikstabiliteit = false;
  md.EigenGewichtBerekenen = false;
  md.ZwaartekrachtHoek = 270;
  auto vlag = [&](std::vector<bool>& v, std::vector<bool> w) { v = std::move(w); };
  // Three values, one per bar and all different, so that a value read into the wrong bar is
  // noticed.
  auto getal = [&](std::vector<double>& v, double basis) { v = {basis, basis + 1, basis + 2}; };
  vlag(st.EC3RechthoekigeDoorsnede, {true, false, false});
  vlag(st.EC3IofHDoorsnede, {true, false, false});  // both shapes: both are written
  vlag(st.EC3RechthoekigeHolleDoorsnede, {false, true, false});
  vlag(st.EC3CirkelVormigHol, {false, true, false});
  vlag(st.EC3UVormigeDoorsnede, {false, false, true});
  vlag(st.EC3SterkeAsRechthoekigeDoorsnede, {true, false, false});
  vlag(st.EC3SterkeAsIofHDoorsnede, {false, false, false});
  vlag(st.EC3SterkeAsRechthoekigeHolleDoorsnede, {false, true, false});
  vlag(st.EC3SterkeAsUVormigeDoorsnede, {false, false, true});
  vlag(st.EC3GewalstProfiel, {false, false, false});
  vlag(st.EC3RechthoekigeDoorsnedeWarmVervaardigd, {false, true, false});
  vlag(st.EC3CirkelVormWarmVervaardigd, {false, true, false});
  getal(st.BreedteEC3RechthoekigeDoorsnede, 0.2);
  getal(st.HoogteEC3RechthoekigeDoorsnede, 0.4);
  getal(st.BreedteEC3IofHDoorsnede, 0.15);
  getal(st.HoogteEC3IofHDoorsnede, 0.3);
  getal(st.DikteLijfEC3IofHDoorsnede, 0.0071);
  getal(st.DikteFlensEC3IofHDoorsnede, 0.0107);
  getal(st.AfrondingEC3IofHDoorsnede, 0.015);
  getal(st.BreedteEC3RechthoekigeHolleDoorsnede, 0.1);
  getal(st.HoogteEC3RechthoekigeHolleDoorsnede, 0.2);
  getal(st.WandDikteEC3RechthoekigeHolleDoorsnede, 0.008);
  getal(st.AfrondingEC3RechthoekigeHolleDoorsnede, 0.012);
  getal(st.WanddikteEC3CirkelVormigHol, 0.006);
  getal(st.BreedteEC3UVormigeDoorsnede, 0.09);
  getal(st.HoogteEC3UVormigeDoorsnede, 0.22);
  getal(st.EC3UVormigeDoorsnedeDikteLijf, 0.009);
  getal(st.EC3UVormigeDoorsnedeDikteFlens, 0.0125);
  getal(st.EC3UVormigeDoorsnedeStraal, 0.0145);
  getal(st.EXOnderUVormig, 0.0214);
  md.SpanningsControleEC5 = true;
  md.KnikControleEC3 = true;
  md.KnikControleEC5 = true;
  TKnikEnKip2D& kk = md.KnikEnKip2D;
  kk.KnikVerhoudingInHetVlakBerekend = {true, false, true};
  kk.OokUitHetVlakBerekenen = false;
  kk.InteractieFactorMethode = 1;
  kk.KnikInVlakVerhouding = {1.0, 0.7, 2.0};
  kk.KnikUitVlakVerhouding = {1.0, 0.5, 1.0};
  kk.TraagheidsMomentUitvlak = {1.3e-5, 6.04e-6, 2e-7};
  // One row of marks per bar, each with its mark in another column.
  st.HoutMateriaalfactor.assign(m, {});
  st.HoutMateriaalfactor[0][0] = st.HoutMateriaalfactor[1][1] = st.HoutMateriaalfactor[2][8] = true;
  st.HoutServiceKlasse = {{true, false, false}, {false, true, false}, {false, false, true}};
  // These rows belong to base load cases and not to bars. There are two cases, so the third, empty
  // row is a spare one that does not come back from the file.
  st.HoutBelastingduurKlasse = {{true, false, false, false, false}, {false, false, false, true, false}, {}};
  st.HoutMateriaalfactorWaarde = {1.3, 1.25, 1.2};
  kk.RechtHoekigeHoutDoorsnede = {true, false, true};
  kk.HardHout = {false, true, false};
  kk.TorsieTraagheidsMoment2D = {1e-6, 2e-6, 3e-6};
  kk.L_effVerhKnik = {0.9, 1.0, 1.1};

  TOntwerpOptie& o = md.OntwerpOptie;
  o.Ingeschakeld = true;
  o.Herberekening = true;
  o.OokKleiner = true;
  o.Aantal = 6;
  // Six options and the unused entry 0.
  const std::size_t t = 7;
  o.Beschrijving = {"", "HEA 100", "RHS 100x50", "Rechthoek 100x200", "CHS 60", "UNP 120", "Vrij"};
  o.Eigenschappen2D.assign(t, {});
  // Option 2, third value, is 2 * 10 + 2 + 0.5 = 22.5; entry 0 stays at zero.
  for (std::size_t k = 1; k < t; ++k)
    for (std::size_t i = 0; i < 6; ++i) o.Eigenschappen2D[k][i] = k * 10.0 + i + 0.5;
  o.Actief = {false, true, true, false, true, true, false};
  // Sets one option and clears the others. Options 1 to 5 get a shape each, and option 6 has none,
  // so an option without a known section is covered too.
  auto vlagO = [&](std::vector<bool>& v, std::size_t k) { v.assign(t, false); v[k] = true; };
  vlagO(o.EC3IofHDoorsnede, 1);
  vlagO(o.EC3RechthoekigeHolleDoorsnede, 2);
  vlagO(o.EC3RechthoekigeDoorsnede, 3);
  vlagO(o.EC3CirkelVormigHol, 4);
  vlagO(o.EC3UVormigeDoorsnede, 5);
  vlagO(o.EC3SterkeAsIofHDoorsnede, 1);
  vlagO(o.EC3SterkeAsRechthoekigeHolleDoorsnede, 2);
  vlagO(o.EC3SterkeAsRechthoekigeDoorsnede, 3);
  o.EC3SterkeAsUVormigeDoorsnede.assign(t, false);
  // The counter runs on through all the tables: the first gets 0.001 to 0.006, the second starts
  // at 0.007, and the last ends at 0.102. No two dimensions are equal, so two swapped lists show
  // up in the text.
  int teller = 1;
  for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
                  &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede,
                  &o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
                  &o.WandDikteEC3RechthoekigeHolleDoorsnede,
                  &o.AfrondingEC3RechthoekigeHolleDoorsnede, &o.BreedteEC3RechthoekigeDoorsnede,
                  &o.HoogteEC3RechthoekigeDoorsnede, &o.WanddikteEC3CirkelVormigHol,
                  &o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                  &o.EC3UVormigeDoorsnedeDikteLijf, &o.EC3UVormigeDoorsnedeDikteFlens,
                  &o.EC3UVormigeDoorsnedeStraal}) {
    v->assign(t, 0.0);
    for (std::size_t k = 1; k < t; ++k) (*v)[k] = 0.001 * (teller++);
  }
  // Unlike the tables of the options above, these two count from 0 and have six entries without an
  // empty first one.
  kk.OntwerpOptieTraagheidsMomentUitvlak = {1e-6, 2e-6, 3e-6, 4e-6, 5e-6, 6e-6};
  kk.OntwerpOptieTorsieTraagheidsMoment2D = {1e-7, 2e-7, 3e-7, 4e-7, 5e-7, 6e-7};
  st.AanTePassenBijOntwerpoptie = {false, true, false, true};

  md.WapeningsBerekening2D = true;
  md.MomentVerschuiving2D = false;
  // Bars 1 and 3 hold reinforcement data and bar 2 only zeros; the test of the derived state
  // expects WapeningsStaaf true for just those two.
  st.StaafGewapendbeton = {{0, 30, 500, 0.03, 0.035}, {0, 0, 0, 0, 0}, {0, 25, 435, 0.025, 0.04}, {}};
  md.MateriaalfactorenEurocode = false;
  md.MateriaalfactorenNEN = false;
  md.MateriaalfactorNEN1 = 0.7;
  md.HoekDwarskrachtWapening = 80;
  md.HoekDrukdiagonaal = 40;
  md.AlleenPlastischeAansluitingen = true;
  md.NormaalkrachtAfhankelijkeScharnieren = true;
  md.PlastischeScharnierenBerekenen = true;
  st.PlastischeScharnieren2D = {{100, 110, 900, 910, 1.1, 2.2}, {120, 130, 950, 960, 1.3, 2.4},
                                {140, 150, 990, 999, 1.5, 2.6}};
  st.Draad.assign(m, {});
  // Counted from 0, so this is bar 2.
  st.Draad[1].DraadVormigeStaaf = true;

  // This table counts nodes from 0, while the supports and RolHoek below count from 1. Entry 2
  // here and entry 3 there therefore belong to the same node 3.
  md.RolOplegging = {false, false, true, false, false};
  // Node 1 is fully held and node 2 free, node 3 has a prescribed displacement of -0.01 in Y, and
  // node 4 is held in Y only. This covers zero, another number and VrijeWaarde in one table.
  md.Opleggingen = {{}, {0, 0, 0}, {VrijeWaarde, VrijeWaarde, VrijeWaarde},
                    {VrijeWaarde, -0.01, VrijeWaarde}, {VrijeWaarde, 0, VrijeWaarde}};
  // 0.5235987755982988 is π/6, so the angle is in radians: 30 degrees at node 3.
  md.RolHoek = {0, 0, 0, 0.5235987755982988, 0};
  md.StaafAansluitingen.assign(m + 1, {});
  md.StaafAansluitingen[0].AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  md.StaafAansluitingen[1].AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde};
  md.StaafAansluitingen[2].AanSluitStijfheid = {500, VrijeWaarde, VrijeWaarde, 1e6};
  md.Excentriciteiten = {{0, 0, 0, 0}, {0.1, -0.15, 0, 0.2}, {0, 0, 0, 0}, {0, 0, 0, 0}};

  // One row per base case with three values per node: 10, -20 and 5 stand at entries 3 to 5 and so
  // act on node 2. The second row fills all twelve places with different numbers; entry 12 is
  // beyond the last node.
  md.KnoopBelastingen = {{0, 0, 0, 10, -20, 5, 0, 0, 0, 0, 0, 0, 0},
                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, {}};
  // The counts say how many loads of a case are in use; the lists below are one longer, and the
  // zero at their end is no load.
  md.AantalMomentBelastingen = {1, 0, 0};
  md.StaafMomentBelastingen.assign(c + 1, {});
  md.StaafMomentBelastingen[0] = {{2, 0}, {1.5, 0}, {-12.5, 0}, {false, false}};
  md.AantalDriehoekBelastingen = {0, 2, 0};
  md.StaafDriehoekBelastingen.assign(c + 1, {});
  // Two loads in the second case, with a different number in each column, and the only list here
  // with more than one item in use.
  md.StaafDriehoekBelastingen[1] = {{1, 3, 0}, {2.25, 1, 0}, {4, 5, 0}, {90, 270, 0}, {true, false, false}};
  md.AantalPuntBelastingen = {1, 1, 0};
  md.StaafPuntBelastingen.assign(c + 1, {});
  md.StaafPuntBelastingen[0] = {{3, 0}, {3.0, 0}, {45, 0}, {-7.5, 0}, {false, false}};
  md.StaafPuntBelastingen[1] = {{2, 0}, {1.0, 0}, {90, 0}, {8, 0}, {true, false}};
  md.AantalVerdeeldeBelastingen = {1, 0, 0};
  md.StaafVerdeeldeBelastingen.assign(c + 1, {});
  md.StaafVerdeeldeBelastingen[0] = {{2, 0}, {-3, 0}, {-4, 0}, {270, 0}, {true, false}};
  md.AantalBlokBelastingen = {0, 1, 0};
  md.StaafBlokBelastingen.assign(c + 1, {});
  md.StaafBlokBelastingen[1] = {{1, 0}, {0.5, 0}, {2, 0}, {3.5, 0}, {6, 0}, {0, 0}, {false, false}};
  md.AantalTemperatuurBelastingen = {1, 0, 0};
  md.TemperatuurBelastingen2D.TempBelStaaf = {{3, 0}, {0}, {}};
  md.TemperatuurBelastingen2D.TempBelGrootte = {{{20, 10, 1.2e-5}, {}}, {{}}, {}};
  md.WillekeurigeBelastingAanwezig = {false, true, false};
  // Only the second load case has such loads, and only one of its switches is on, for bar 2.
  md.WillekeurigeBelastingen2D.Globaal = {{false, false, false, false}, {false, true, false, false}, {}};
  md.WillekeurigeBelastingen2D.Belasting.assign(c, std::vector<std::array<double, 22>>(m));
  // Entries 1 to 21 are filled and entry 0 stays zero, as the numbering starts at 1. Bar 3, entry
  // 3 gets 2 + 3 * 0.5 = 3.5.
  for (int k = 0; k < m; ++k)
    for (int i = 1; i <= 21; ++i) md.WillekeurigeBelastingen2D.Belasting[1][k][i] = k + i * 0.5;

  md.AantalVerendeKnopen = 2;
  md.VerendeKnopen.PlastischeVeren = true;
  // The springs count from 1: the first is at node 2 and the second at node 4, and the stiffnesses
  // and plastic limits below follow that order.
  md.VerendeKnopen.KnNr = {0, 2, 4};
  md.VerendeKnopen.Veerstijfh = {{}, {0, 1e4, 2e4, 3e3, 0, 0, 0}, {0, 0, 5e4, 0, 0, 0, 0}};
  md.VerendeKnopen.PlastischX = {{}, {50, -40}, {60, -60}};
  md.VerendeKnopen.PlastischY = {{}, {70, -30}, {80, -80}};
  md.VerendeKnopen.PlastischRot = {{}, {10, -10}, {0, 0}};
  md.AantalBeddingStaven = 1;
  md.Bedding.BeddingStaafNr = {3};
  md.Bedding.BeddingGrootte = {{0, 2500}};
  // Counted from 0 per node. The usual three decimals would make 0.0004 into 0.000 and 1/3 into
  // 0.333, so node 3 tests the longer form of the writer.
  md.KnoopMassas = {{0, 0}, {2.5, 0.1}, {0.0004, 1.0 / 3.0}, {1000, 0}, {}};
  md.AantalGekoppeldeKnopen = 1;
  md.GekoppeldeKnopen.assign(2, {});
  // Entry 0 is unused. Node 3 follows node 2 here, and both must be existing node numbers.
  md.GekoppeldeKnopen[1].OnAfhKnoop = 2;
  md.GekoppeldeKnopen[1].AfhKnoop = 3;
  // The matrix is not symmetric, with -1.5 below the diagonal only, so a table written by rows and
  // read by columns does not come back equal.
  md.GekoppeldeKnopen[1].T = {{{1, 0, 0}, {0, 1, 0}, {0, -1.5, 1}}};
  md.GekoppeldeKnopen[1].C = {{{0.01, 0}, {0, 0}, {-0.02, 0}}};
  md.AantalInvloedslijnen = 2;
  // Entry 0 is unused: the lines belong to bars 1 and 3, at 2.25 and 3 along them.
  md.Invloedslijnen.StaafNr = {0, 1, 3};
  md.Invloedslijnen.Plaats = {0, 2.25, 3};
  md.AantalLastStelsels = 2;
  md.InvloedslijnLastStelsel = {{}, {0, 0, 100}, {0, 1.5, 80}};
  md.OmgekeerdeLooprichting = true;

  md.SchijvenBerekenen = true;
  md.AantalSchijven = 1;
  // A count followed by that many node numbers: one wall over nodes 1 to 4, and below it one hole
  // over nodes 1 to 3.
  md.SchijfKnopen = {{4, {1, 2, 3, 4}}};
  md.SchijfGaten = {{{3, {1, 2, 3}}}};
  md.SchijfNetFijnheid = {3};
  md.SchijfNetAanStaven = {true};
  md.SchijfNetten.assign(1, {});
  md.SchijfNetten[0].NumberOfHoles = 1;
  md.SchijfNetten[0].BorderConditions = {{0, 0}, {VrijeWaarde, 0}, {VrijeWaarde, VrijeWaarde}};
  md.SchijfEigenschappen = {{3e7, 0.2, 0.25, 2400}};
  md.SchijvenVlakspanning = false;

  md.VoorspanningAanwezig = true;
  TEigenschappenVoorsp& ev = md.EigenschappenVoorsp;
  ev.Aantal = 2;
  ev.KabelOmschrijving[1] = "Y1860S7 15.7";
  ev.KabelOmschrijving[2] = "Staaf 32";
  // The two systems are filled at entries 1 and 2. Several values depend on `s`, so that the
  // systems cannot be exchanged unnoticed.
  for (int s = 1; s <= 2; ++s) {
    ev.Mu_wrijving[s] = 0.19 + s;
    ev.K_wobble[s] = 0.005 * s;
    ev.Del_m_Slip[s] = 0.006;
    ev.Del_n_Slip[s] = 0.007 * s;
    ev.Klasse[s] = s;
    ev.Rho_1000[s] = 2.5;
    ev.fpk[s] = 1860;
    ev.fp0_1k[s] = 1600;
    ev.Fp[s] = 279;
    ev.Ap[s] = 150 * s;
  }
  ev.γP_fav = 0.9;
  ev.γsp = 1.1;
  ev.γc = 1.45;
  ev.γs = 1.15;
  md.VoorspanKabels.assign(m, {});
  for (int k = 0; k < m; ++k)
    for (int vorm = 1; vorm <= 4; ++vorm) {
      TVoorspanningKabelType& kt = md.VoorspanKabels[k][vorm];
      // Gives 0, 1 or 2 cables: bar 1 has 1, 2, 0, 1 for the shapes 1 to 4, bar 2 has 2, 0, 1, 2
      // and bar 3 has 0, 1, 2, 0. Tests further down rely on the two cables of bar 1, shape 2.
      kt.Aantalkabels = (k + vorm) % 3;
      for (int cc = 1; cc <= kt.Aantalkabels; ++cc) {
        // Adds as many cables as the count says; the number and the list must agree.
        TVoorspanKabel& kb = kt.Kabels.emplace_back();
        kb.Em = 0.1 * cc;
        kb.En = 0.2 * vorm;
        kb.Xp = 1.5 + k;
        kb.Ep = -0.3;
        kb.Rn = 10.0 * vorm;
        kb.Rm = 12.5;
        kb.SysteemNr = cc;
        kb.AantalSysteemNr = 12;
        // The first cable of a shape says "Links" and a second one "Beide", which tells them apart
        // after reading.
        kb.VoorspanZijde = cc == 1 ? "Links" : "Beide";
      }
    }
  md.KrimpRelaxatie.KrimpBeton = 3.5e-4;
  md.KrimpRelaxatie.KruipfactorBeton = 2.1;
  md.KrimpRelaxatie.RelaxatieTijd = 500000;
  md.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
  md.KrimpRelaxatie.VoorspanBasisBelNaSpannen = 2;
  md.VoorgespannenStaven.assign(m, {});
  md.VoorspanNormaalKracht.assign(m, {});
  md.VoorgespannenStaven[0][2] = true;  // bar 1, shape 2: two cables
  md.VoorgespannenStaven[2][1] = true;  // bar 3, shape 1: no cables
  auto& nk = md.VoorspanNormaalKracht[0];
  // Three points with forces 1001, 1002 and 1003, each with a text of its own.
  for (int pt = 1; pt <= 3; ++pt)
    nk.PuntenVoor(2, 1, 1).push_back({1000.0 + pt, 1.0 * pt, 0.01 * pt, 0, 0, "punt " + std::to_string(pt)});
  // A point in use after an unused one, and unused points after the last one in use.
  nk.PuntenVoor(2, 2, 2) = {{500, 0, 0, 0, 0, ""}, {-1, 0, 0, 0, 0, ""}, {700, 6, 0, 0, 0, ""},
                            {-1, 0, 0, 0, 0, ""}, {-1, 0, 0, 0, 0, ""}};
  md.ExtraWapeningAanwezig = true;
  // One row per bar: two filled with different values, and the row of bar 3 left at its defaults.
  md.ExtraWapeningVoorspanning = {{435, 0.03, 0.04, 5e-4, 6e-4}, {500, 0.035, 0.035, 0, 1e-3}, {}};
  return md;
}

/// Each test gets its own settings file, so that reading a model (which stores its units
/// as the user's setting) never touches the real one.
class Invoer2D : public ::testing::Test {
 protected:
  // Done before the test body, as a successful read or save changes the settings.
  void SetUp() override { SetSettingsFile(map.bestand("instellingen.ini")); }
  void TearDown() override { SetSettingsFile(""); }

  /// Writes `md` to `naam` in the temporary folder and returns the path.
  std::string Schrijf(const Model& md, const std::string& naam = "model.kvi") {
    // Returns the path even when the save failed. EXPECT is used because ASSERT can only leave a
    // function that returns nothing.
    const std::string pad = map.bestand(naam);
    EXPECT_TRUE(SchrijfInvoer2D(md, pad, true, in, shell));
    return pad;
  }
  /// Reads `pad` into `md` without the question and returns whether it was read.
  bool Lees(Model& md, const std::string& pad) {
    // The result and `fout` are joined, so a read that claims success but sets the flag counts as
    // failed here.
    bool fout = false;
    return LeesInvoer2D(md, pad, fout, false, in, sessie, shell) && !fout;
  }

  TijdelijkeMap map;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
};

}  // namespace

// ---- Exact lines ---------------------------------------------------------------------------

TEST(Schrijver2D, VrijeWaardeEnNulInOpleggingen) {
  Model md = LeegModel(3, 0);
  // Entry 1 counts from 0 and is node 2, whereas the angle of that node is entry 2 of RolHoek. In
  // the expected lines the Y and the 0.5 therefore both belong to the second node.
  md.RolOplegging = {false, true, false, false};
  md.Opleggingen = {{}, {0, 0, 0}, {VrijeWaarde, -0.01, VrijeWaarde}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}};
  md.RolHoek = {0, 0, 0.5, 0};
  const std::vector<std::string> verwacht = {
      "&Supports/PrescribedDisplacements",
      "  IsThisNodeRollSupport",
      "   N",
      "   Y",
      "   N",
      "  SupportsValues",
      "  DeltaX                  DeltaY                  DeltaPhi                RollAngle",
      "  " + Nul + " " + Nul + " " + Nul + " " + Nul,
      "  " + Vrij + " -1.00000000000000E-0002 " + Vrij + "  5.00000000000000E-0001",
      "  " + Vrij + " " + Vrij + " " + Vrij + " " + Nul,
      "&End"};
  // Compares the whole section line by line, including the blanks, since the columns are part of
  // the file's form.
  EXPECT_EQ(Sectie(InvoerTekst2D(md), "&Supports/PrescribedDisplacements"), verwacht);
}

TEST(Schrijver2D, InstellingenMetEnZonderGeometrischNietLineair) {
  Model md = LeegModel(2, 1);
  // The raster values of a new model: from 0 to 10 in both directions, step 1 and snap 0.1.
  const std::string raster = "   " + Nul + "  1.00000000000000E+0001 " + Nul +
                             "  1.00000000000000E+0001  1.00000000000000E+0000  "
                             "1.00000000000000E+0000  1.00000000000000E-0001";
  const std::vector<std::string> begin = {"&SetUps", "  NumberOfCoordinates", "   2",
                                          "  NumberOfBeams", "   1", "  StaticalCalculation",
                                          "   Y ", "  Lumped mass matrix", "   0",
                                          "  GeometricNonLinearCalculation"};
  const std::vector<std::string> eind = {
      "  ChoiceOfUnits", "  ISO_units", "   Y", "  UnitNo", "   1", "  GraphicsRastercoordinates",
      "   MinXCoordRaster         MaxXCoordRaster         MinYCoordRaster         MaxYCoordRaster"
      "         StepXRaster             StepYRaster             SnapSize",
      raster, "&End"};

  // The section has a fixed beginning and end; only the lines after
  // "GeometricNonLinearCalculation" depend on the switch, and with the switch off that is a single
  // "N".
  std::vector<std::string> uit = begin;
  uit.push_back("   N");
  uit.insert(uit.end(), eind.begin(), eind.end());
  EXPECT_EQ(Sectie(InvoerTekst2D(md), "&SetUps"), uit);
  // 10 lines at the beginning, 1 for the switch and 9 at the end.
  EXPECT_EQ(uit.size(), 20u);

  md.GeometrischNietLineair2D = true;
  // Two nodes, so two lines of deviations; they are written although the flag "Marked deviaton"
  // says N.
  md.Imperfecties = {{0.01, 0}, {0, -0.02}};
  std::vector<std::string> aan = begin;
  aan.insert(aan.end(),
             {"   Y", "  BreakOffCriterion", "    1.00000000000000E-0005", "  Marked deviaton",
              "   N", "  DeviationsApplied", "   Y", "  Deviations",
              "   DeviationsXDirection      DeviationsYDirection",
              "    1.00000000000000E-0002   " + Nul,
              "   " + Nul + "   -2.00000000000000E-0002",
              "   MultiPlyingFactors geometric NonLinear", "    1.00000000000000E+0000",
              "   FailureCalculationNonLinear", "    N",
              "   LowerMultiplyer         UpperMultiplier",
              "    1.00000000000000E+0000  2.00000000000000E+0000"});
  aan.insert(aan.end(), eind.begin(), eind.end());
  EXPECT_EQ(Sectie(InvoerTekst2D(md), "&SetUps"), aan);
  // 10 + 17 + 9 lines: 34 that are there for any model, and one line of deviations for each of the
  // two nodes.
  EXPECT_EQ(aan.size(), 34u + 2u);
}

TEST(Schrijver2D, KleineSecties) {
  Model md = LeegModel(2, 1);
  // The three blanks belong to the text. The file puts three of its own in front, so the expected
  // line has six and the reader can tell them apart.
  md.BasisBelastingTeksten = {"", "   drie blanco's"};
  // 2.5 and 0 fit in three decimals and get the short form. In the second row 0.0004 would become
  // 0.000 and 1234.5678 would become 1234.568, so that whole row is written in full. The third row
  // is beyond the two nodes and is not written.
  md.KnoopMassas = {{2.5, 0}, {0.0004, 1234.5678}, {}};
  const std::string t = InvoerTekst2D(md);
  struct Geval {
    const char* opening;
    std::vector<std::string> regels;
  };
  const Geval gevallen[] = {
      {"&LoadCases",
       {"&LoadCases", "  NumberOfBaseLoadCases", "   1", "  Without prestressing", "   0",
        "  DescriptiveTextBaseLoads", "      drie blanco's", "  NumberOfLoadCombinations", "   0",
        "&End"}},
      {"&Prestress present", {"&Prestress present", "0", "&End"}},
      {"&EccentricConnections",
       {"&EccentricConnections",
        "  X-direction Node I,        Y-direction Node I;        X-direction Node J,        "
        "Y-direction Node J",
        "   " + Nul + "    " + Nul + "    " + Nul + "    " + Nul + "    ", "&End"}},
      // A mass the three decimals would round away or shorten is written in the R form.
      {"&ConcentratedMasses",
       {"&ConcentratedMasses", "         Mass         MassInertionMoment",
        "          2.500        0.000", "    4.00000000000000E-0004  1.23456780000000E+0003",
        "&End"}},
      {"&ShearWallsSupports", {"&ShearWallsSupports", "&End"}},
      {"&SpringSupportedNodes", {"&SpringSupportedNodes", "  NumberOfSprings", "   0", "&End"}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.opening);
    EXPECT_EQ(Sectie(t, g.opening), g.regels);
  }
}

TEST(Schrijver2D, BestandBeginEnEind) {
  const std::string t = InvoerTekst2D(LeegModel(0, 0));
  // The identity line has 35 characters, and its line end makes 37.
  EXPECT_EQ(t.substr(0, 37), "Kalvoran program by Hedwar Tamrode.\r\n");
  // The file must end with a complete line, line end included.
  EXPECT_EQ(t.substr(t.size() - 6), "&End\r\n");
  EXPECT_EQ(t.find("\r\n\r\n"), std::string::npos);  // no blank line anywhere
  // Without nodes the section still has its heading and its "&End", so a reader always finds it.
  EXPECT_EQ(Sectie(t, "&NodalCoordinates"),
            (std::vector<std::string>{"&NodalCoordinates", "  X-Coordinates             Y-Coordinates", "&End"}));
}

// ---- Round trip ----------------------------------------------------------------------------

TEST_F(Invoer2D, HeenEnTerugGeeftHetzelfdeBestand) {
  struct Geval {
    const char* naam;
    // Changes the full model before it is written; the first case leaves it as it is.
    void (*pas)(Model&);
  };
  const Geval gevallen[] = {
      {"alles aan", [](Model&) {}},
      {"Eurocode-factoren, lineair, zonder plastische scharnieren en voorspanning",
       [](Model& md) {
         // Turns the switches that choose between blocks of the file the other way, so that the
         // lines for the opposite branch are written and read too. The units change as well, to
         // {0, 2}, which shows that the setting follows each model.
         md.MateriaalfactorenEurocode = true;
         md.SpanningsControleEC5 = false;
         md.SpanningsControleElastisch = false;
         md.StEig.EC3DataAanwezig = false;
         md.MateriaalfactorEC2 = 1.45;
         md.GeometrischNietLineair2D = false;
         md.PlastischeScharnierenBerekenen = false;
         md.VerendeKnopen.PlastischeVeren = false;
         md.VoorspanningAanwezig = false;
         md.Eenheden = {0, 2};
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model md = VolModel();
    g.pas(md);
    const std::string tekst = InvoerTekst2D(md);
    const std::string pad = Schrijf(md);
    // The text in memory is UTF-8 and the file is in code page 1252, so the text is converted
    // before the bytes are compared.
    EXPECT_EQ(LeesBestand(pad), Utf8ToCp1252(tekst));

    Model terug;
    ASSERT_TRUE(Lees(terug, pad));
    EXPECT_TRUE(shell.Berichten().empty()) << shell.Teksten()[0];
    // Equal text covers everything the writer puts out. It cannot show a value that is altered in
    // the same way on both trips, which is why some fields are checked one by one below.
    EXPECT_EQ(InvoerTekst2D(terug), tekst);

    // Values the file's forms could have changed come back exactly.
    EXPECT_EQ(terug.KnoopMassas[2][0], 0.0004);
    ExpectRel(terug.KnoopMassas[2][1], 1.0 / 3.0, 1e-14);  // 15 digits, as every real
    EXPECT_EQ(terug.KopTekst, "Portaal hal 3\rtweede regel\r");
    EXPECT_TRUE(terug.OmgekeerdeLooprichting);
    EXPECT_EQ(terug.Eenheden, md.Eenheden);
    EXPECT_EQ(in.Eenheden, md.Eenheden);  // the model's units became the setting
    EXPECT_EQ(terug.VoorspanningAanwezig, md.VoorspanningAanwezig);
    EXPECT_EQ(terug.ProgrammaModus, "Kalvo2D");
    EXPECT_EQ(sessie.Databestand, pad);
    EXPECT_TRUE(sessie.GoedeCoordinaten);
    EXPECT_EQ(in.DefaultDirectory, map.pad().string() + "/");
    // Clears the boxes, because the next case again expects none.
    shell.Wis();
  }
}

TEST_F(Invoer2D, DeUiterstenVanHetGetalbereikKomenTerug) {
  // The R form writes the largest double rounded up past the double range; a model that
  // holds it (an import let it in) must still reopen, and with the same values.
  const double grootste = std::numeric_limits<double>::max();
  Model md = VolModel();
  // With 15 digits 1.7976931348623157e308 is written as 1.79769313486232E308, just above the
  // largest double. Read plainly it would overflow, so the reader has to bring it back to the
  // largest value.
  md.KnoopCoordinaten[0][0] = grootste;
  md.KnoopCoordinaten[0][1] = -grootste;
  // The other end of the range: the smallest number greater than 0, which a reader must not turn
  // into 0 or an error.
  md.KnoopCoordinaten[1][0] = std::numeric_limits<double>::denorm_min();
  Model terug;
  ASSERT_TRUE(Lees(terug, Schrijf(md)));
  EXPECT_EQ(terug.KnoopCoordinaten[0][0], grootste);
  EXPECT_EQ(terug.KnoopCoordinaten[0][1], -grootste);
  ExpectRel(terug.KnoopCoordinaten[1][0], std::numeric_limits<double>::denorm_min(), 1e-14);
}

TEST_F(Invoer2D, AfgeleideToestandNaLezen) {
  Model terug;
  ASSERT_TRUE(Lees(terug, Schrijf(VolModel())));
  // These answers are not lines of the file; they follow from the tables that were read.
  EXPECT_TRUE(Excentriciteiten2DAanwezig(terug));
  EXPECT_TRUE(MassasAanwezig(terug));
  EXPECT_TRUE(BeddingAanwezig(terug));
  EXPECT_TRUE(GekoppeldeKnopenAanwezig(terug));
  EXPECT_TRUE(DraadStavenAanwezig(terug));
  EXPECT_TRUE(terug.SchijfNetGegenereerd);
  // Counted from 0 per bar, with one entry more than the three bars. It follows the reinforcement
  // data of bars 1 and 3.
  EXPECT_EQ(terug.StEig.WapeningsStaaf, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(terug.StEig.Draad[1].StaafNietAanwezig.size(), 2u);
  // The constants keep their place: row 3, first column, as in the model that was written.
  EXPECT_EQ(terug.GekoppeldeKnopen[1].C[2][0], -0.02);
  // The prestress point in use after an unused one is kept; the unused one stays unused.
  const auto& g = terug.VoorspanNormaalKracht[0].Punten(2, 2, 2);
  // Five points were written into the model. The two unused ones at the end are dropped, but the
  // unused second one stays, or the third would move to another place.
  ASSERT_EQ(g.size(), 3u);  // point 4 on: not used
  EXPECT_EQ(g[0].Grootte, 500);
  EXPECT_EQ(g[1].Grootte, -1);
  EXPECT_EQ(g[2].Grootte, 700);
  EXPECT_EQ(g[2].Plaats, 6);
}

TEST_F(Invoer2D, KabelsOpEenStaafKomenTerugZonderDeAndereTeVullen) {
  // Only bar 1 keeps its cables (kind 2: two of them): the bars without cables are read
  // without room for them, and the cables come back whole, in a copy too.
  Model md = VolModel();
  // Starts at 1 and so clears bars 2 and 3; the next line clears the other shapes of bar 1.
  for (std::size_t b = 1; b < md.VoorspanKabels.size(); ++b) md.VoorspanKabels[b] = {};
  for (std::size_t vorm : {1u, 3u, 4u}) md.VoorspanKabels[0][vorm] = {};
  // std::as_const picks the const index operator, so the check only looks and cannot make
  // anything. The pointers to const below do the same.
  ASSERT_EQ(std::as_const(md.VoorspanKabels[0])[2].Aantalkabels, 2);
  Model terug;
  ASSERT_TRUE(Lees(terug, Schrijf(md)));
  const Model kopie = terug;
  // The cast is needed because a braced list must have one type, and `&terug` alone would be a
  // pointer to a model that is not const. The copy is checked too, since it has to own its cables.
  for (const Model* x : {static_cast<const Model*>(&terug), &kopie}) {
    ASSERT_EQ(x->VoorspanKabels.size(), 3u);
    EXPECT_TRUE(x->VoorspanKabels[0] == md.VoorspanKabels[0]);
    EXPECT_EQ(x->VoorspanKabels[0][2].Kabels.at(1).VoorspanZijde, "Beide");
    // Gemaakt is asked before any index is used on these bars: they must have come out of the
    // reader without a table of their own.
    EXPECT_FALSE(x->VoorspanKabels[1].Gemaakt());
    EXPECT_FALSE(x->VoorspanKabels[2].Gemaakt());
  }
}

TEST(LeesModel2D, EenBelastingduurRijPerBasisGeval) {
  // The load-duration classes of the timber check are kept per base load case: after a
  // reopen the table holds one row for each case with its marks, and no row more.
  const ModelLeesResultaat r = LeesModel2D(InvoerTekst2D(VolModel()));
  ASSERT_TRUE(r.Volledig());
  // The full model has a third, empty row that belongs to no load case, so two rows come back and
  // not three.
  EXPECT_EQ(r.model.StEig.HoutBelastingduurKlasse,
            (std::vector<std::array<bool, 5>>{{true, false, false, false, false},
                                              {false, false, false, true, false}}));
}

TEST_F(Invoer2D, AlleenLFAlsRegeleinde) {
  const Model md = VolModel();
  std::string bytes = Utf8ToCp1252(InvoerTekst2D(md));
  std::string lf;
  // Drops a "\r" only when a "\n" follows it; any other "\r" is part of the contents and stays.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) lf += bytes[i];
  SchrijfBestand(map.bestand("lf.kvi"), lf);
  Model terug;
  ASSERT_TRUE(Lees(terug, map.bestand("lf.kvi")));
  EXPECT_TRUE(shell.Berichten().empty());
  // Written again, the model gives the normal text with both characters, whatever line ends it was
  // read with.
  EXPECT_EQ(InvoerTekst2D(terug), InvoerTekst2D(md));
}

TEST_F(Invoer2D, LegeRegelsNaVoorspanningZettenHaarNietUit) {
  const std::string pad = Schrijf(VolModel());
  // Blank lines after the last "&End" are not part of any section and may not change what was read
  // before them.
  SchrijfBestand(pad, LeesBestand(pad) + "\r\n\r\n\r\n");
  Model terug;
  ASSERT_TRUE(Lees(terug, pad));
  EXPECT_TRUE(terug.VoorspanningAanwezig);
}

// ---- Damaged and unusual files --------------------------------------------------------------

TEST_F(Invoer2D, BestandDatGeenGeheelModelIsWordtGeweigerd) {
  // A file that is no model, or a model that is not whole, never replaces the model in
  // memory: one error box names the file and the line where reading stopped.
  const std::string goed = LeesBestand(Schrijf(VolModel()));
  const std::string knoop3 = "    6.00000000000000E+0000";
  const std::string knoop2 = "   4.50000000000000E+0000";
  // The searches below use these positions directly. When the form of the numbers changes, this
  // stops the test here, where otherwise replace would throw on a position that was not found.
  ASSERT_NE(goed.find(knoop3), std::string::npos);
  ASSERT_NE(goed.find(knoop2), std::string::npos);
  std::string komma = goed;
  komma.replace(goed.find(knoop2), knoop2.size(), "   4,5");
  // Starts from a small model, so the claimed 900 million nodes are far beyond what the rest of
  // the file could hold.
  std::string groot = InvoerTekst2D(LeegModel(1, 0));
  const std::string aantal = "  NumberOfCoordinates\r\n   1\r\n";
  groot.replace(groot.find(aantal), aantal.size(), "  NumberOfCoordinates\r\n   900000000\r\n");
  // Cuts the file right after the X of node 3, so it ends in the middle of a line inside the
  // nodes.
  const std::string afgebroken = goed.substr(0, goed.find(knoop3) + knoop3.size());
  std::string zonderEinde = goed;
  // Removes the six characters of "&End" and its line end just before the nodes, which leaves the
  // section &LoadCases open.
  zonderEinde.erase(zonderEinde.find("&End\r\n&NodalCoordinates"), 6);
  struct Geval {
    const char* naam;
    std::string inhoud;
    std::string waarom;  // after "was not read as a model:\n"
  };
  const std::string identiteit = "line 1: the identity line \"Kalvoran program by Hedwar Tamrode.\" expected "
                                 "(this is no Kalvoran model file)";
  // The picture has its length of 16 given, because it holds zero bytes. The line numbers are
  // computed from the damaged text itself, so they stay right when the full model grows.
  const Geval gevallen[] = {
      {"leeg", "", identiteit},
      {"zonder identiteitsregel", goed.substr(goed.find("\r\n") + 2), identiteit},
      {"een plaatje", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), identiteit},
      {"afgebroken in de knopen", afgebroken,
       "line " + std::to_string(kvtest::RegelVan(afgebroken, afgebroken.size() - 1)) +
           ": \"&End\" of the section &NodalCoordinates (line " +
           std::to_string(kvtest::RegelVan(afgebroken, afgebroken.find("&NodalCoordinates"))) +
           ") expected (the file ends inside that section: it was cut off)"},
      // A section without its "&End" would take the next section's lines for its own.
      {"sectie zonder einde", zonderEinde,
       "line " + std::to_string(kvtest::RegelVan(zonderEinde, zonderEinde.find("&NodalCoordinates"))) +
           ": \"&End\" of the section &LoadCases (line " +
           std::to_string(kvtest::RegelVan(zonderEinde, zonderEinde.find("&LoadCases"))) +
           ") expected (another section begins before it)"},
      // A combination without its terms once read the nodes as part of the load cases.
      {"combinatie zonder termen", LeesBestand(kvtest::TestData("fuzz/combinatie_zonder_termen.kvi")),
       "line 39: the label \"BaseLoads  MultiplyingFactor\" of combination 1 expected (EInOutError: Line missing)"},
      {"komma in een getal", komma,
       "line " + std::to_string(kvtest::RegelVan(komma, komma.find("   4,5") + 3)) +
           ": a real number expected (EInOutError: Invalid numeric input)"},
      {"aantal dat geen bestand kan vullen", groot,
       "line " + std::to_string(kvtest::RegelVan(groot, groot.find("900000000"))) +
           ": a count from 0 to "},
  };
  const std::string pad = map.bestand("fout.kvi");
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SchrijfBestand(pad, g.inhoud);
    shell.Wis();
    Model md = LeegModel(1, 0);
    // Recognisable values in the model, the session and the settings; each one is checked again
    // after the refusal.
    md.KopTekst = "in het geheugen\r";
    sessie.Databestand = "/oud/model.kvi";
    sessie.Weggeschreven = true;
    in.DefaultDirectory = "/oud/";
    // Starts at false, so the true expected below was set by the reader.
    bool fout = false;
    EXPECT_FALSE(LeesInvoer2D(md, pad, fout, false, in, sessie, shell));
    EXPECT_TRUE(fout);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
    const std::string kop = "The file " + pad + " was not read as a model:\n";
    // Compares only as far as the expected reason goes. For the count that is too large the upper
    // bound follows, and it depends on the length of the file.
    EXPECT_EQ(shell.Berichten()[0].tekst.substr(0, kop.size() + g.waarom.size()), kop + g.waarom);
    EXPECT_NE(shell.Berichten()[0].tekst.find("The model in memory has not been changed."), std::string::npos);
    EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Fout});
    EXPECT_EQ(md.KopTekst, "in het geheugen\r");
    EXPECT_EQ(md.AantalKnopen, 1);
    EXPECT_EQ(sessie.Databestand, "/oud/model.kvi");
    EXPECT_TRUE(sessie.Weggeschreven);
    EXPECT_EQ(in.DefaultDirectory, "/oud/");
    // Whatever the reader raised to show that it is busy must be lowered again on the way out,
    // also when it refuses.
    EXPECT_EQ(shell.BezigNiveau(), 0);
  }
}

TEST_F(Invoer2D, BeschadigdBestandGeeftHooguitEenMelding) {
  // Files cut short anywhere or with a character changed anywhere: the reader never
  // fails in another way than by its one box, a refused file leaves the model as it was,
  // and what it read can be written again.
  const std::string goed = LeesBestand(Schrijf(VolModel()));
  // The text of a model that was never filled: the measure for "left as it was" further down.
  const std::string leeg = InvoerTekst2D(Model());
  // A fixed seed gives the same 80 damaged files on each run, so a failure can be repeated; the
  // trace names the round and the byte.
  std::mt19937 toeval(2024);
  for (int i = 0; i < 80; ++i) {
    std::string t = goed;
    const std::size_t p = toeval() % t.size();
    // Even rounds cut the file at byte `p` and odd ones replace that byte. The choice runs from 0
    // to 9 over nine characters and the zero that ends the string, so a zero byte is among the
    // replacements.
    if (i % 2 == 0)
      t.resize(p);
    else
      t[p] = "0-.E \n&Y9"[toeval() % 10];
    SCOPED_TRACE(std::to_string(i) + ": byte " + std::to_string(p));
    SchrijfBestand(map.bestand("beschadigd.kvi"), t);
    shell.Wis();
    Model terug;
    // Starts at true, so a successful read has to clear it; the next check asks that the result
    // and the flag are each other's opposite.
    bool fout = true;
    bool gelezen = false;
    EXPECT_NO_THROW(gelezen = LeesInvoer2D(terug, map.bestand("beschadigd.kvi"), fout, false, in, sessie, shell));
    EXPECT_EQ(gelezen, !fout);
    EXPECT_LE(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.BezigNiveau(), 0);
    if (!gelezen) {
      EXPECT_EQ(InvoerTekst2D(terug), leeg);
    }
    // Also for a damaged file that was accepted: tables and counts must agree well enough to be
    // written.
    EXPECT_NO_THROW(InvoerTekst2D(terug));
  }
}

TEST_F(Invoer2D, OnjuistEenheidnummerWordtGemeldEnWordt1) {
  struct Geval {
    const char* naam;
    const char* iso;
    int nummer;
    std::string melding;
    unsigned char stelsel;
  };
  const std::string voor = "When reading the kind of units an erroneous value is read; the units are now set as ";
  const Geval gevallen[] = {
      {"SI 7", "   Y", 7, voor + " [kN,m]. Make sure this is correct.", 1},
      {"imperiaal 3", "   N", 3, voor + " [lb,in]. Make sure this is correct.", 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Vervang returns the changed text and the line of the change; a line of 0 or less would mean
    // that nothing was replaced, and the case would test an undamaged file.
    const auto [t, regel] =
        Vervang(InvoerTekst2D(LeegModel(1, 0)), "  ISO_units\r\n   Y\r\n  UnitNo\r\n   1\r\n",
                std::string("  ISO_units\r\n") + g.iso + "\r\n  UnitNo\r\n   " + std::to_string(g.nummer) + "\r\n");
    ASSERT_GT(regel, 0);

    // The parser notes the value and its line (line 2 of the group: the value after the
    // label); reading goes on.
    const ModelLeesResultaat r = LeesModel2D(t);
    // A wrong unit number is a notice and no error: the parser ends with a complete model.
    EXPECT_TRUE(r.Volledig());
    ASSERT_EQ(r.Meldingen.size(), 1u);
    EXPECT_EQ(r.Meldingen[0].Waarde, g.nummer);
    EXPECT_EQ(r.Meldingen[0].SI, g.stelsel == 1);
    // The search finds the line of the label, and the value stands one line lower.
    EXPECT_EQ(r.Meldingen[0].Regel, RegelVan(t, t.find("  UnitNo\r\n")) + 1);

    // The reader shows it as before.
    SchrijfBestand(map.bestand("eenheden.kvi"), t);
    Model terug;
    ASSERT_TRUE(Lees(terug, map.bestand("eenheden.kvi")));
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, g.melding);
    // A warning and not the error box of a refused file, since the model has been read.
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
    EXPECT_EQ(terug.Eenheden[0], g.stelsel);
    // Only the number falls back to 1; the system read from the file, SI or imperial, is kept.
    EXPECT_EQ(terug.Eenheden[1], 1);
    shell.Wis();
  }
}

TEST_F(Invoer2D, OudBestandMetOntbrekendeGroepen) {
  // An older file: LF line ends, no lumped-mass switch, the buckling switch for all bars at
  // once, a lower-case label that is no label, and groups the file does not have.
  Model terug;
  ASSERT_TRUE(Lees(terug, kvtest::TestData("kvi/oud.kvi")));
  EXPECT_TRUE(shell.Berichten().empty()) << shell.Teksten()[0];
  EXPECT_EQ(terug.AantalKnopen, 2);
  EXPECT_EQ(terug.AantalStaven, 0);  // "numberOfBeams" is not the label
  // The file has no line for this switch, so the value of a new model stays.
  EXPECT_FALSE(terug.GeconcentreerdeMassamatrix);
  EXPECT_EQ(terug.KnoopCoordinaten[1], (std::vector<double>{5, 0}));
  EXPECT_EQ(terug.KopTekst, "Oude ligger\r");
  EXPECT_EQ(terug.AantalBasisBelastingen, 1);  // reset value kept
  EXPECT_EQ(terug.Opleggingen[2][1], 0);
  // Node 2 is held in Y, checked on the line above, and free in X, so zero and the free value are
  // told apart in an old file as well.
  EXPECT_TRUE(IsVrijeWaarde(terug.Opleggingen[2][0]));
}

TEST_F(Invoer2D, OudeKniklengteSchakelaarGeldtVoorAlleStaven) {
  std::string t = InvoerTekst2D(VolModel());
  const std::string nieuw = "   InPlaneCalculationBucklingLengthPerBeam\r\n    Y\r\n    N\r\n    Y\r\n";
  const std::size_t p = t.find(nieuw);
  ASSERT_NE(p, std::string::npos);
  // Puts the single old switch in the place of the list of three; the lines after it stay where
  // the reader expects them.
  t.replace(p, nieuw.size(), "   InPlaneCalculationBucklingLength\r\n    Y\r\n");
  SchrijfBestand(map.bestand("knik.kvi"), Utf8ToCp1252(t));
  Model terug;
  ASSERT_TRUE(Lees(terug, map.bestand("knik.kvi")));
  EXPECT_TRUE(shell.Berichten().empty());
  // Bar 2 had an N in the list that was replaced, so its true can only come from the one Y for all
  // bars.
  EXPECT_EQ(terug.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(terug.KnikEnKip2D.InteractieFactorMethode, 1);  // the groups after it still read
}

TEST(LeesModel2D, StandaardKniklengtefactorenBlijvenGemerkt) {
  // The ratios the buckling window filled in by default keep their mark through the file;
  // a line without the mark (an older file) reads as entered, with the same values.
  Model md = VolModel();
  // Each bar has two marks, one for buckling in the plane and one for out of it. Bar 1 has
  // neither, bar 2 has both and bar 3 only the second.
  md.KnikEnKip2D.KnikInVlakStandaard = {false, true, false};
  md.KnikEnKip2D.KnikUitVlakStandaard = {false, true, true};
  md.KnikEnKip2D.KnikUitVlakVerhouding[1] = 1.0;  // the window's default (a marked 0.5 is read as 1.0)
  const std::string t = InvoerTekst2D(md);
  // The mark stands at the end of the bar's own line, behind the values; for bar 2 both letters
  // are Y.
  EXPECT_NE(t.find(" 1.00000000000000E+0000  6.04000000000000E-0006 Default:YY\r\n"), std::string::npos);
  std::size_t merken = 0;
  for (std::size_t p = t.find("Default:"); p != std::string::npos; p = t.find("Default:", p + 1)) ++merken;
  // Only bars with at least one mark get the addition, so bars 2 and 3 have it and the line of bar
  // 1 keeps the old form.
  EXPECT_EQ(merken, 2u);
  const ModelLeesResultaat r = LeesModel2D(t);
  ASSERT_TRUE(r.Volledig());
  EXPECT_EQ(r.model.KnikEnKip2D.KnikInVlakStandaard, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(r.model.KnikEnKip2D.KnikUitVlakStandaard, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(InvoerTekst2D(r.model), t);

  std::string oud = t;
  // " Default:" has nine characters and two letters follow it, so eleven are removed. This gives
  // the lines an older file would have.
  for (std::size_t p = oud.find(" Default:"); p != std::string::npos; p = oud.find(" Default:")) oud.erase(p, 11);
  const ModelLeesResultaat o = LeesModel2D(oud);
  ASSERT_TRUE(o.Volledig());
  EXPECT_EQ(o.model.KnikEnKip2D.KnikInVlakStandaard, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(o.model.KnikEnKip2D.KnikUitVlakVerhouding, md.KnikEnKip2D.KnikUitVlakVerhouding);
  EXPECT_EQ(o.model.KnikEnKip2D.TraagheidsMomentUitvlak, md.KnikEnKip2D.TraagheidsMomentUitvlak);
}

// ---- The parser -------------------------------------------------------------------------------

TEST(LeesModel2D, FoutNoemtRegelEnVerwachting) {
  // Reading stops at the value that cannot be read; the result names its line and what was
  // expected there, and keeps the class and message the error box shows.
  struct Geval {
    const char* naam;
    // The piece of text to replace and what comes in its place; the change has to leave all lines
    // before it untouched.
    std::string oud, nieuw;
    std::string verwacht, klasse, boodschap;
  };
  const std::string tekst = InvoerTekst2D(VolModel());
  const Geval gevallen[] = {
      {"komma in een reeel getal", "   4.50000000000000E+0000", "   4,5", "a real number",
       "EInOutError", "Invalid numeric input"},
      {"woord als aantal", "  NumberOfBeams\r\n   3\r\n", "  NumberOfBeams\r\n   drie\r\n",
       "an integer", "EInOutError", "Invalid numeric input"},
      {"aantal dat geen bestand kan vullen", "  NumberOfBeams\r\n   3\r\n",
       "  NumberOfBeams\r\n   900000000\r\n",
       "a count from 0 to ", "ERangeError", "Range check error"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The line returned here is the one the parser has to name, as in each case the wrong value
    // stands on the line where the change begins or is reported from.
    const auto [t, regel] = Vervang(tekst, g.oud, g.nieuw);
    ASSERT_GT(regel, 0);
    // A count may be as large as the rest of the file after it could hold, a byte an item
    // and a slack of 1000.
    const std::size_t na = t.find("900000000") + 9;
    // An expectation that ends in a blank gets its upper bound added: the bytes after the number
    // plus 1000. In the other cases the number is not in the text, and the position computed above
    // is not used.
    const std::string verwacht =
        g.verwacht.back() == ' ' ? g.verwacht + std::to_string(t.size() - na + 1000) : g.verwacht;
    const ModelLeesResultaat r = LeesModel2D(t);
    ASSERT_FALSE(r.Volledig());
    EXPECT_EQ(r.Fout->Regel, regel);
    EXPECT_EQ(r.Fout->Verwacht, verwacht);
    EXPECT_EQ(r.Fout->Fout.KlasseNaam, g.klasse);
    EXPECT_EQ(r.Fout->Fout.Boodschap, g.boodschap);
    // An error is not repeated as a notice.
    EXPECT_TRUE(r.Meldingen.empty());
    // What was read before stays; the rest is the reset's.
    EXPECT_EQ(r.model.AantalKnopen, 4);
    // The number of nodes comes before each of the damaged places and is kept; the table of bars
    // comes after them and was never filled.
    EXPECT_TRUE(r.model.StaafKnopen.empty());
    EXPECT_EQ(r.model.ProgrammaModus, "Kalvo2D");
    EXPECT_EQ(r.Fout->Tekst(), "line " + std::to_string(regel) + ": " + verwacht + " expected (" +
                                   g.klasse + ": " + g.boodschap + ")");
  }
}

TEST_F(Invoer2D, ImperiaalEigenGewichtZonderHoofdvenster) {
  // A beam on two supports in lb and ft under its self weight alone. The imperial density
  // is a weight density, so g = 1: the weight is ρ A L g s = 0.284 lb/in³ × 0.1 ft² × 10 ft
  // × 1 × 1728 in³/ft³ = 490.752 lb, and each support carries half. With g = 9.80665 (the
  // SI value a fresh model holds) the reactions would be 9.8 times too large.
  Model md = LeegModel(2, 1);
  md.Eenheden = {0, 2};
  md.KnoopCoordinaten = {{0, 0}, {10, 0}};
  md.StaafKnopen = {{1, 2}};
  // All columns start at 0; only those that matter for the weight and the stiffness are set below.
  md.StEig.SE.assign(1, std::vector<double>(AantalKolommenSE2D));
  md.StEig.SE[0][static_cast<int>(SE2D::E)] = 4.176e9;  // lb/ft²
  md.StEig.SE[0][static_cast<int>(SE2D::A)] = 0.1;      // ft²
  md.StEig.SE[0][static_cast<int>(SE2D::I)] = 0.01;     // ft⁴
  md.StEig.SE[0][static_cast<int>(SE2D::Dichtheid)] = 0.284;  // lb/in³
  md.StEig.PrismatischeStaaf = {false, true};
  md.EigenGewichtBerekenen = true;
  md.ZwaartekrachtHoek = 270;  // downwards
  // Node 1 is held in X and Y and node 2 in Y only, and both can rotate. The beam is statically
  // determinate, so each support carries half the weight whatever the stiffness is.
  md.Opleggingen = {{}, {0, 0, VrijeWaarde}, {VrijeWaarde, 0, VrijeWaarde}};
  md.StaafAansluitingen.assign(1, {});
  md.StaafAansluitingen[0].AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  const std::string pad = Schrijf(md);
  // 490.752 / 2 = 245.376.
  const double half = 0.284 * 0.1 * 10 * 1728 / 2;  // lb

  Model headless;  // as a program without the main window has it: SI, g = 9.80665
  ASSERT_TRUE(Lees(headless, pad));
  // The second route to a model: the file's bytes are converted back to UTF-8 and parsed without
  // the reader around it.
  const ModelLeesResultaat ontleed = LeesModel2D(Cp1252ToUtf8(LeesBestand(pad)));
  ASSERT_TRUE(ontleed.Volledig());
  Model hoofdvenster = headless;
  // The third route sets g from the units by hand, as the main window would; all three must give
  // the same reactions.
  hoofdvenster.ZwaartekrachtVersnelling = hoofdvenster.Eenheden[0] == 1 ? 9.80665 : 1.0;

  const struct {
    const char* naam;
    // A reference, so the models above have to stay alive until the loop has ended.
    const Model& m;
  } gevallen[] = {{"LeesInvoer2D", headless}, {"LeesModel2D", ontleed.model}, {"hoofdvenster", hoofdvenster}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpnameShell rekenShell;
    RekenOpties opties;
    opties.Form42Tonen = false;
    Resultaten2D r;
    ASSERT_TRUE(BerekenConstructie2D(g.m, opties, rekenShell, r));
    // The first index is the load case counted from 0, the second the node counted from 1, and [1]
    // is the vertical component.
    ExpectRel(r.OplegReactie(0, 1)[1], half, 1e-9);
    ExpectRel(r.OplegReactie(0, 2)[1], half, 1e-9);
  }
}

// ---- Refusals leave everything as it was -----------------------------------------------------

TEST_F(Invoer2D, WeigeringenLatenModelEnBestandStaan) {
  const std::string pad = Schrijf(VolModel());
  Model md = LeegModel(1, 0);
  md.KopTekst = "in het geheugen\r";
  sessie.Databestand = "/oud/model.kvi";
  in.DefaultDirectory = "/oud/";
  // A file name longer than the file system allows (NAME_MAX bytes).
  const std::string naamTeLang = std::string(PadLimietenVoor(map.pad().string()).naam - 3, 'x') + ".kvi";
  // The name is one byte too long: the limit less 3, plus the four characters of ".kvi". With a
  // limit of 255 that is 252 + 4 = 256.
  const std::string lang = map.pad().string() + "/" + naamTeLang;
  const std::string langMelding = "The file name is longer than this system allows: at most " +
                                  std::to_string(naamTeLang.size() - 1) +
                                  " bytes for the name of a file or folder\n" + lang;
  const std::string weg = map.bestand("ontbreekt/model.kvi");
  struct Geval {
    const char* naam;
    std::string pad;
    BoxAntwoord antwoord;
    // Whether `fout` must be set. An answer of No and a name that is too long are refused before
    // reading and do not count as a read error; a missing file does.
    bool leesFout;
    std::vector<std::string> meldingen;
  };
  const Geval gevallen[] = {
      {"nee op de vraag", pad, BoxAntwoord::Nee, false,
       {"The data in memory will be removed. Save it first when needed. Are you sure?"}},
      {"pad te lang", lang, BoxAntwoord::Ja, false,
       {"The data in memory will be removed. Save it first when needed. Are you sure?",
        langMelding}},
      {"map bestaat niet", weg, BoxAntwoord::Ja, true,
       {"The data in memory will be removed. Save it first when needed. Are you sure?",
        "Cannot find the data file\n" + weg}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    shell.Antwoord(g.antwoord);
    // Starts at the opposite of what is expected, so the reader must write the flag in each case.
    bool fout = !g.leesFout;
    // Here the question is switched on, so the first box is always the one about losing the data
    // in memory.
    EXPECT_FALSE(LeesInvoer2D(md, g.pad, fout, true, in, sessie, shell));
    EXPECT_EQ(fout, g.leesFout);
    EXPECT_EQ(shell.Teksten(), g.meldingen);
    // Enter answers No: the model in memory stays.
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
    EXPECT_EQ(md.KopTekst, "in het geheugen\r");
    EXPECT_EQ(md.AantalKnopen, 1);
    EXPECT_EQ(sessie.Databestand, "/oud/model.kvi");
    EXPECT_EQ(in.DefaultDirectory, "/oud/");
    EXPECT_EQ(shell.BezigNiveau(), 0);
  }
  // Trying to read from a folder that does not exist may not create it.
  EXPECT_FALSE(std::filesystem::exists(map.bestand("ontbreekt")));  // no folder made
}

TEST_F(Invoer2D, VeiligheidskopieZonderBestandGeeftGeenMelding) {
  Model md;
  bool fout = false;
  // The same situation as a missing model, but this file name gives no box. The result and the
  // flag still tell the caller that nothing was read.
  EXPECT_FALSE(LeesInvoer2D(md, map.bestand("SafetyStore.kvi"), fout, false, in, sessie, shell));
  EXPECT_TRUE(fout);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(Invoer2D, OpslaanWeigertZonderHetOudeBestandAanTeRaken) {
  const Model md = VolModel();
  const std::string pad = map.bestand("model.kvi");
  // Not a model on purpose: any write to the file, even a partial one, would change this text.
  SchrijfBestand(pad, "het vorige model");
  // This lock file beside the model makes the save treat it as in use by another program.
  SchrijfBestand(map.bestand(".~lock.model.kvi#"), "x");
  in.DefaultDirectory = "/oud/";
  // A file name longer than the file system allows (NAME_MAX bytes).
  const std::string naamTeLang = std::string(PadLimietenVoor(map.pad().string()).naam - 3, 'x') + ".kvi";
  const std::string lang = map.pad().string() + "/" + naamTeLang;
  const std::string langMelding = "The file name is longer than this system allows: at most " +
                                  std::to_string(naamTeLang.size() - 1) +
                                  " bytes for the name of a file or folder\n" + lang;
  struct Geval {
    const char* naam;
    std::string pad;
    // The case of a file in use passes false and still expects its box: losing a save is reported
    // even when error messages are switched off.
    bool foutenTonen;
    std::string melding;
    // The name that is too long gives its box without a sound, the other two with one.
    std::vector<Geluid> geluiden;
  };
  const Geval gevallen[] = {
      {"in gebruik, ook zonder foutmeldingen", pad, false,
       "The file is in use; the data is not saved, give the data file another name.",
       {Geluid::Uitroep}},
      {"map bestaat niet", map.bestand("ontbreekt/model.kvi"), true,
       "The folder " + map.bestand("ontbreekt") +
           " does not exist; the data is not saved, give the data file another name or folder.",
       {Geluid::Uitroep}},
      {"pad te lang", lang, true, langMelding, {}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    EXPECT_FALSE(SchrijfInvoer2D(md, g.pad, g.foutenTonen, in, shell));
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{g.melding});
    EXPECT_EQ(shell.Geluiden(), g.geluiden);
    EXPECT_EQ(shell.BezigNiveau(), 0);
  }
  // None of the refusals may have touched the old contents, the default folder or the folders on
  // disk.
  EXPECT_EQ(LeesBestand(pad), "het vorige model");
  EXPECT_EQ(in.DefaultDirectory, "/oud/");
  EXPECT_FALSE(std::filesystem::exists(map.bestand("ontbreekt")));
  // Nothing but the two files of the test in the folder: no temporary file left behind.
  int aantal = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(map.pad())) ++aantal;
  EXPECT_EQ(aantal, 2);

  // Once the other program lets go, the save replaces the file and sets the default folder.
  std::filesystem::remove(map.bestand(".~lock.model.kvi#"));
  shell.Wis();
  EXPECT_TRUE(SchrijfInvoer2D(md, pad, true, in, shell));
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(LeesBestand(pad), Utf8ToCp1252(InvoerTekst2D(md)));
  EXPECT_EQ(in.DefaultDirectory, map.pad().string() + "/");
}

TEST_F(Invoer2D, OpslaanNoemtMapEnAlleenLezenBestand) {
  // A folder as target and a read-only file (left alone also where the program could
  // replace it) are named as such; nothing is written.
  const std::string alleenLezen = map.bestand("vast.kvi");
  SchrijfBestand(alleenLezen, "het vorige model");
  // Leaves the owner only the right to read. Replacing a file needs rights on the folder and not
  // on the file, so the save has to look at this itself.
  std::filesystem::permissions(alleenLezen, std::filesystem::perms::owner_read);
  const std::string submap = map.bestand("sub.kvi");
  // A folder with the name of a model file, which a check on the name alone would let through.
  std::filesystem::create_directory(submap);
  const std::string advies = "; the data is not saved, give the data file another name or folder.";
  const struct {
    std::string pad, melding;
  } gevallen[] = {
      {alleenLezen, "The file " + alleenLezen + " is read-only" + advies},
      {submap, submap + " is a folder, not a file" + advies},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.pad);
    shell.Wis();
    EXPECT_FALSE(SchrijfInvoer2D(VolModel(), g.pad, true, in, shell));
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{g.melding});
    EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
  }
  EXPECT_EQ(LeesBestand(alleenLezen), "het vorige model");
  // Nothing may have been put inside the folder either, such as a temporary file.
  EXPECT_TRUE(std::filesystem::is_empty(submap));
}

TEST_F(Invoer2D, SchrijvenLaatHetModelOngemoeid) {
  // A table shorter than its count (an input window has raised the count, and the safety
  // copy is written) is written as freshly sized rows; the model keeps its own tables.
  Model md = LeegModel(3, 0);
  // One row for three nodes, and with a Z that the 2D file has no column for.
  md.KnoopCoordinaten = {{1, 2, 3}};  // a 3D row: its Z is not the writer's to drop
  md.Opleggingen = {{}, {0, 0, 0}};   // node 1 fixed; nodes 2 and 3 not yet in the table
  const std::string pad = Schrijf(md);
  // The save has neither cut off the Z nor added the missing rows to the caller's model.
  EXPECT_EQ(md.KnoopCoordinaten, (std::vector<std::vector<double>>{{1, 2, 3}}));
  EXPECT_EQ(md.Opleggingen.size(), 2u);
  Model terug;
  ASSERT_TRUE(Lees(terug, pad));
  // The file holds X and Y only, so node 1 comes back as (1, 2); the nodes without a row were
  // written at the origin.
  EXPECT_EQ(terug.KnoopCoordinaten,
            (std::vector<std::vector<double>>{{1, 2}, {0, 0}, {0, 0}}));
  // The nodes the table did not hold yet come back free, not fixed.
  for (int k = 1; k <= 3; ++k)
    for (int d = 0; d < 3; ++d) EXPECT_EQ(IsVoorgeschreven(Oplegging(terug, k, d)), k == 1) << k << " " << d;
}
