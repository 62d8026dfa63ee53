#include "mainwindow/menustaat.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/model.h"

namespace {

// One expectation on one item: shown (Z), can be chosen (A).
struct Verwacht {
  const char* naam;
  char veld;  // 'Z' zichtbaar, 'A' aan
  bool waarde;
};

void Controleer(const MenuToestand& t, const std::vector<Verwacht>& lijst) {
  for (const Verwacht& v : lijst) {
    SCOPED_TRACE(std::string(v.naam) + " " + v.veld);
    EXPECT_EQ(v.veld == 'Z' ? t[v.naam].zichtbaar : t[v.naam].aan, v.waarde);
  }
}

Model Leeg(const char* modus) {
  Model m;
  Instellingen in;
  InitialiseerGegevens(m, in);
  m.ProgrammaModus = modus;
  return m;
}

TEST(MenuStaat, BerekeningsSoortBepaaltDeMenus) {
  struct Geval {
    const char* naam;
    Model m;
    bool uitgevoerd;
    bool statisch;
    int panel2;
    std::vector<Verwacht> verwacht;
  };
  std::vector<Geval> gevallen;

  {  // A linear static 2D model before its calculation: output shown but not usable.
    Model m = Leeg("Kalvo2D");
    gevallen.push_back({"statisch_2d", m, false, true, 6,
                        {{"Grafisch1", 'Z', true}, {"Grafisch1", 'A', false}, {"Numeriek1", 'A', false},
                         {"Eigenfrequenties1", 'Z', false}, {"Geconcentreerdemassas1", 'Z', false},
                         {"Invloedslijnen2", 'Z', false}, {"BelastingCombinaties1", 'A', true},
                         {"Knoopbelastingen1", 'A', true}, {"ToolButton11", 'A', false},
                         {"Omhullenden1", 'Z', true}, {"N16", 'Z', true}}});
  }
  {  // Envelopes per bar with more than one case to envelop, the earthquake case counting;
     // after a non-linear state switched them off, too (the loop starts from that state).
    Model m = Leeg("Kalvo2D");
    m.AantalBasisBelastingen = 1;
    gevallen.push_back({"een_geval", m, true, true, 6, {{"Omhullenden1", 'A', false}}});
    m.AantalBasisBelastingen = 2;
    gevallen.push_back({"twee_gevallen", m, true, true, 6, {{"Omhullenden1", 'A', true}}});
    m.AantalBasisBelastingen = 1;
    m.ProgrammaModus = "Kalvo3D";
    m.StatischeBerekening3D = true;
    m.Aardbeving.Ingeschakeld = true;
    gevallen.push_back({"een_geval_met_aardbeving", m, true, true, 4833, {{"Omhullenden1", 'A', true}}});
  }
  {  // ... and after it: the output can be used.
    Model m = Leeg("Kalvo2D");
    gevallen.push_back({"statisch_2d_berekend", m, true, true, 6,
                        {{"Grafisch1", 'A', true}, {"Numeriek1", 'A', true}, {"perStaaf1", 'A', true},
                         {"ToolButton11", 'A', true}, {"ToolButton12", 'A', true},
                         {"InvoerControle", 'A', true}}});
  }
  {  // Natural frequencies: no loads; masses and the eigenfrequency output.
    Model m = Leeg("Kalvo2D");
    gevallen.push_back({"eigenfrequenties_2d", m, false, false, 7,
                        {{"Knoopbelastingen1", 'A', false}, {"Belastiggevallen", 'A', false},
                         {"Excentrischeaansluitingen1", 'A', false}, {"ToolButton8", 'A', false},
                         {"Geconcentreerdemassas1", 'Z', true}, {"Eigenfrequenties1", 'Z', true},
                         {"EigenfrequentiesAnimatie1", 'Z', true}, {"Grafisch1", 'Z', false},
                         {"Numeriek1", 'Z', false}, {"Vervormingen1", 'Z', false},
                         {"N16", 'Z', false}}});
  }
  {  // One influence line: its own output only; after the calculation the input stays open.
    Model m = Leeg("Kalvo2D");
    m.AantalInvloedslijnen = 1;
    gevallen.push_back({"invloedslijn_2d", m, false, true, 82,
                        {{"Grafisch1", 'Z', false}, {"Numeriek1", 'Z', false},
                         {"Invloedslijnen2", 'Z', true}, {"Invloedslijnen2", 'A', false},
                         {"Knoopbelastingen1", 'A', false}, {"plotStaafbelastingen1", 'A', false},
                         {"Gekoppeldeknopen1", 'A', false}, {"Invloedslijnen1", 'A', true},
                         {"InvoerControle", 'A', true}}});
    gevallen.push_back({"invloedslijn_2d_berekend", m, true, true, 82,
                        {{"InvoerControle", 'A', true}, {"Invloedslijnen1", 'A', true},
                         {"Invloedslijnen2", 'A', true},
                         {"ToolButton12", 'A', true}, {"ToolButton11", 'A', false}}});
  }
  {  // Non-linear: no combinations, no influence lines, no envelopes.
    Model m = Leeg("Kalvo2D");
    m.PlastischeScharnierenBerekenen = true;
    gevallen.push_back({"niet_lineair_2d", m, false, true, 5,
                        {{"BelastingCombinaties1", 'A', false}, {"Invloedslijnen1", 'A', false},
                         {"Omhullenden1", 'A', false}, {"Knoopbelastingen1", 'A', true}}});
    Model v = Leeg("Kalvo2D");
    v.AantalVerendeKnopen = 1;
    v.VerendeKnopen.PlastischeVeren = true;
    gevallen.push_back({"plastische_veren_2d", v, false, true, 5, {{"BelastingCombinaties1", 'A', false}}});
  }
  {  // 3D static: eccentric connections allowed; geometric non-linear reads "(NL)".
    Model m = Leeg("Kalvo3D");
    m.StatischeBerekening3D = true;
    gevallen.push_back({"statisch_3d", m, false, true, 6, {{"Excentrischeaansluitingen1", 'A', true}}});
    m.GeometrischNietLineair3D = true;
    gevallen.push_back({"niet_lineair_3d", m, false, true, 5, {{"Excentrischeaansluitingen1", 'A', true}}});
  }
  {  // 3D with the earthquake case: static menus whatever the kind, masses, no eccentricities.
    Model m = Leeg("Kalvo3D");
    m.StatischeBerekening3D = false;
    m.Aardbeving.Ingeschakeld = true;
    gevallen.push_back({"aardbeving_3d", m, false, false, 4833,
                        {{"Geconcentreerdemassas1", 'Z', true}, {"Knoopbelastingen1", 'A', true},
                         {"Excentrischeaansluitingen1", 'A', false}, {"Eigenfrequenties1", 'Z', false},
                         {"Grafisch1", 'Z', true}}});
  }
  {  // A 3D model that is no static calculation: no eccentric connections in the static state.
    Model m = Leeg("Kalvo3D");
    m.StatischeBerekening3D = false;
    gevallen.push_back({"niet_statisch_3d", m, false, true, 6, {{"Excentrischeaansluitingen1", 'A', false}}});
  }

  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Start from the natural-frequency state, so that the rules must show again what it hid.
    MenuToestand t;
    InstellenMenuCodes(t, g.m, false, false);
    Model nietLineair = g.m;
    nietLineair.PlastischeScharnierenBerekenen = true;
    InstellenMenuCodes(t, nietLineair, true, true);
    InstellenMenuCodes(t, g.m, g.uitgevoerd, g.statisch);
    EXPECT_EQ(t.Panel2Tekst, g.panel2);
    Controleer(t, g.verwacht);
  }
}

TEST(MenuStaat, OmhullendenNaNietLineaireBerekeningZeggenWaaromNiet) {
  // A non-linear calculation takes one base case: the envelopes per bar are off, and their
  // hint says why (text 3862); a linear state gives the item its own hint back.
  Model m = Leeg("Kalvo2D");
  m.AantalBasisBelastingen = 3;
  MenuToestand t;
  for (auto zet : {+[](Model& x) { x.GeometrischNietLineair2D = true; }, +[](Model& x) { x.PlastischeScharnierenBerekenen = true; },
                   +[](Model& x) { x.AantalVerendeKnopen = 1, x.VerendeKnopen.PlastischeVeren = true; }}) {
    Model n = m;
    zet(n);
    InstellenMenuCodes(t, n, true, true);
    EXPECT_FALSE(t["Omhullenden1"].aan);
    EXPECT_EQ(t["Omhullenden1"].hint, 3862);
    InstellenMenuCodes(t, m, true, true);
    EXPECT_TRUE(t["Omhullenden1"].aan);
    EXPECT_EQ(t["Omhullenden1"].hint, 0);
  }
}

TEST(MenuStaat, EigenfrequentieUitvoerBehoudtHaarStaat) {
  // The natural-frequency state shows the eigenfrequency output but leaves its enabled
  // state to the calculation: disabled at start, enabled after an eigenvalue run.
  Model m = Leeg("Kalvo2D");
  MenuToestand t;
  InstellenMenuCodes(t, m, false, false);
  EXPECT_FALSE(t["Eigenfrequenties1"].aan);
  t["Eigenfrequenties1"].aan = true;
  InstellenMenuCodes(t, m, false, false);
  EXPECT_TRUE(t["Eigenfrequenties1"].aan);
}

TEST(MenuStaat, ModusToontDeInvoerVan2Dof3D) {
  MenuToestand t;
  Model m = Leeg("Kalvo3D");
  t["Geconcentreerdemassas1"].zichtbaar = true;
  MenuInstellen3D(t, m);
  Controleer(t, {{"Invloedslijnen1", 'Z', false}, {"Gekoppeldeknopen1", 'Z', false},
                 {"Wizarddoorgaandebalk1", 'Z', false},
                 {"Wizardverendondersteundedoogaandebalken1", 'Z', false},
                 {"Wizardbalkrooster1", 'Z', true}, {"Geconcentreerdemassas1", 'Z', false},
                 {"Excentrischeaansluitingen1", 'Z', true}});
  m.ProgrammaModus = "Kalvo2D";
  MenuInstellen3D(t, m);
  Controleer(t, {{"Invloedslijnen1", 'Z', true}, {"Gekoppeldeknopen1", 'Z', true},
                 {"Wizarddoorgaandebalk1", 'Z', true}, {"Wizardbalkrooster1", 'Z', false},
                 {"Geconcentreerdemassas1", 'Z', false}});
}

TEST(MenuStaat, VinkjesEnInschakelenVanDeInvoer) {
  MenuToestand t;
  AlleInvoerChecked(t);
  EXPECT_TRUE(t["Coordinaten"].vink);
  EXPECT_TRUE(t["Basisbelastinggevallen1"].vink);
  EXPECT_TRUE(t["Geconcentreerdemassas1"].vink);
  EXPECT_FALSE(t["Typeberekening1"].vink);
  AlleInvoerUNChecked(t);
  EXPECT_FALSE(t["Coordinaten"].vink);
  EXPECT_FALSE(t["Invloedslijnen1"].vink);

  t["Knoopbelastingen1"].aan = false;
  t["Invloedslijnen1"].aan = false;
  AlleInvoerEnabled(t);
  EXPECT_TRUE(t["Knoopbelastingen1"].aan);
  EXPECT_FALSE(t["Invloedslijnen1"].aan);  // left to the calculation-kind state
}

TEST(MenuStaat, StartToestandEnOnbekendeNaam) {
  const MenuToestand t;
  EXPECT_FALSE(t["SchrijvenGeg"].aan);
  EXPECT_FALSE(t["Grafisch1"].aan);
  EXPECT_FALSE(t["Wizardbalkrooster1"].zichtbaar);
  EXPECT_FALSE(t["Liggingschijfelementen1"].zichtbaar);
  EXPECT_TRUE(t["Tipsbijstarten1"].vink);
  EXPECT_TRUE(t["ToolButton1"].aan);
  EXPECT_THROW(t["Coördinaten"], std::out_of_range);
}

}  // namespace
