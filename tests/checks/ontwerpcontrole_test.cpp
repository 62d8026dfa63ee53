// The completeness checks of the design-check data: which data each check mode needs, the
// exact texts and their order, and that only the first failure of a routine is shown.

#include "checks/ontwerpcontrole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"

// A namespace of its own: the test program compiles several test files as one.
namespace ontwerpcontrole_test {

namespace {

/// `n` bars with complete Eurocode 3 data (solid rectangles, factors, ratios).
Model Staven(int n, bool tweeD = true) {
  Model m;
  m.ProgrammaModus = tweeD ? "Kalvo2D" : "Kalvo3D";
  m.AantalStaven = n;
  m.AantalBasisBelastingen = 1;
  auto& st = m.StEig;
  // Every value is above zero, so a test can spoil one field and know that a finding comes from
  // that field alone.
  st.Gamma_M0 = st.Gamma_M1 = 1.0;
  st.Gamma_m2 = 1.25;
  // This table is indexed by the bar number itself, so it has n + 1 elements and element 0 belongs
  // to no bar. The tables below are indexed by bar number minus one. A case that changes bar 2
  // therefore sets PrismatischeStaaf[2] but BreedteEC3RechthoekigeDoorsnede[1].
  st.PrismatischeStaaf.assign(n + 1, true);
  st.EC3RechthoekigeDoorsnede.assign(n, true);
  st.BreedteEC3RechthoekigeDoorsnede.assign(n, 100);
  st.HoogteEC3RechthoekigeDoorsnede.assign(n, 200);
  // Only the data of the buckling checks is filled in here. The switches KnikControleEC3 and
  // KnikControleEC5 are not touched, so a case that needs these ratios tested turns its switch on
  // itself.
  auto& kk = m.KnikEnKip2D;
  kk.KnikInVlakVerhouding.assign(n, 1);
  kk.KnikUitVlakVerhouding.assign(n, 1);
  kk.TraagheidsMomentUitvlak.assign(n, 1e-5);
  kk.TorsieTraagheidsMoment2D.assign(n, 1e-6);
  kk.L_effVerhKnik.assign(n, 1);
  return m;
}

// Texts in the order in which they were shown. Comparing the whole list with an expected one
// checks the number of boxes and their order as well as the wording.
std::vector<std::string> Teksten(const OpnameShell& s) { return s.Teksten(); }

TEST(ControleKnikElastisch, EenBoxVoorDeLaagsteStaaf) {
  Model m = Staven(2);
  // Both bars fail, yet only bar 1 is expected in the list below: the check stops at the first
  // failing bar.
  m.KnikEnKip2D.KnikInVlakVerhouding = {0, 0};
  Instellingen s;
  OpnameShell shell;
  bool fout = false;
  ControleKnikElastisch(m, fout, s, shell);
  EXPECT_TRUE(fout);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{"For beam no. 1 the buckling length ratio IN plane has to be larger than zero"});
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
  // Without the warning sound no sound.
  s.GeluidBoodschap = false;
  // A fresh shell, because the first one already holds a sound and would fail the check for
  // silence.
  OpnameShell stil;
  ControleKnikElastisch(m, fout, s, stil);
  EXPECT_TRUE(stil.Geluiden().empty());
}

TEST(ControleKnikElastisch, UitHetVlakAlleenAlsDatAanStaat) {
  struct Geval {
    const char* naam;
    bool tweeD, uitVlak;
    // The out-of-plane buckling length ratio and the out-of-plane moment of inertia of the single
    // bar. The in-plane ratio stays 1 from Staven, so a finding can only come from these two.
    double uit, iUit;
    std::string verwacht;  // "" passes
  };
  // The rows pair the switch with the number of dimensions. In 2D the switch brings in both the
  // ratio and the inertia; in 3D it brings in the ratio only, so an inertia of 0 passes there. The
  // 3D finding still says "OUT of plane", whereas the 3D Eurocode 3 check speaks of the local
  // Z-axis.
  const Geval gevallen[] = {
      {"2D off: ratio 0 passes", true, false, 0, 0, ""},
      {"2D on: ratio 0", true, true, 0, 1e-5, "For beam no. 1 the buckling length ratio OUT of plane has to be larger than zero"},
      {"2D on: I out of plane 0", true, true, 1, 0, "For beam no. 1 the moment of inertia OUT of plane has to be larger than zero"},
      {"3D off: Z ratio untested", false, false, 0, 0, ""},
      {"3D on: no inertia test", false, true, 1, 0, ""},
      {"3D on: Z ratio, in-plane text", false, true, 0, 0, "For beam no. 1 the buckling length ratio OUT of plane has to be larger than zero"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Staven(1, g.tweeD);
    m.KnikEnKip2D.OokUitHetVlakBerekenen = g.uitVlak;
    m.KnikEnKip2D.KnikUitVlakVerhouding = {g.uit};
    m.KnikEnKip2D.TraagheidsMomentUitvlak = {g.iUit};
    OpnameShell shell;
    bool fout = true;  // set false on entry
    ControleKnikElastisch(m, fout, Instellingen{}, shell);
    // An empty expected text means a pass, so the flag and the box have to agree: no failure
    // without a text and no text without a failure.
    EXPECT_EQ(fout, !g.verwacht.empty());
    EXPECT_EQ(Teksten(shell), g.verwacht.empty() ? std::vector<std::string>{} : std::vector<std::string>{g.verwacht});
  }
}

TEST(ControleKnikElastisch, GeenStavenGeenBoxEnKorteTabelFaalt) {
  // With no bars all ratio tables are empty as well. The flag starts as true, so the expectation
  // below also shows that the check clears it when there is nothing to test.
  Model m = Staven(0);
  OpnameShell shell;
  bool fout = true;
  ControleKnikElastisch(m, fout, Instellingen{}, shell);
  EXPECT_FALSE(fout);
  // A bar added after the ratios were sized has no ratio: it fails.
  Model n = Staven(2);
  // Only the count goes up; the ratio tables keep two elements. Bar 3 would be element 2, which
  // does not exist, and the check has to report that as a ratio that is not larger than zero
  // instead of reading past the end.
  n.AantalStaven = 3;
  ControleKnikElastisch(n, fout, Instellingen{}, shell);
  EXPECT_TRUE(fout);
  EXPECT_EQ(Teksten(shell).back(), "For beam no. 3 the buckling length ratio IN plane has to be larger than zero");
}

TEST(ControleEurocode3, FactorenEerstDanStavenInVolgorde) {
  struct Geval {
    const char* naam;
    void (*zet)(Model&);
    std::string verwacht;
  };
  // Each row spoils a fresh, complete model of two bars. The factors come first, in the order M0,
  // M1, M2, and a NaN factor must fail too, which a plain test for "smaller than or equal to zero"
  // would let through.
  const Geval gevallen[] = {
      {"complete", [](Model&) {}, ""},
      {"gamma M1 before M2", [](Model& m) { m.StEig.Gamma_M1 = 0, m.StEig.Gamma_m2 = -1; },
       "The partial factor Gamma_M1 has to be larger than zero"},
      {"gamma M2 negative", [](Model& m) { m.StEig.Gamma_m2 = -1.25; }, "The partial factor Gamma_M2 has to be larger than zero"},
      {"gamma not a number", [](Model& m) { m.StEig.Gamma_M0 = std::nan(""); }, "The partial factor Gamma_M0 has to be larger than zero"},
      {"I or H tested before U, web first failure",
       [](Model& m) {
         auto& st = m.StEig;
         st.EC3RechthoekigeDoorsnede = {false, false};
         st.EC3IofHDoorsnede = {false, true};
         st.EC3UVormigeDoorsnede = {false, true};
         st.BreedteEC3IofHDoorsnede = {0, 150}, st.HoogteEC3IofHDoorsnede = {0, 300};
         st.DikteLijfEC3IofHDoorsnede = {0, 0}, st.DikteFlensEC3IofHDoorsnede = {0, 0};
       },
       "For beam no. 2 the thickness of the web of the I or H section has to be larger than zero"},
      {"U height", [](Model& m) { m.StEig.EC3UVormigeDoorsnede = {true, false}; },
       "For beam no. 1 the height of the U-shaped section has to be larger than zero"},
      {"hollow wall", [](Model& m) {
         // The wall thickness table is never filled, so a missing element has to count as zero.
         // Bar 2 also keeps its mark as a solid rectangle from Staven, with complete dimensions,
         // which therefore gives no finding of its own.
         auto& st = m.StEig;
         st.EC3RechthoekigeHolleDoorsnede = {false, true};
         st.BreedteEC3RechthoekigeHolleDoorsnede = {0, 100}, st.HoogteEC3RechthoekigeHolleDoorsnede = {0, 200};
       },
       "For beam no. 2 the thickness of the wall of the rectangular hollow section has to be larger than zero"},
      {"circular wall", [](Model& m) { m.StEig.EC3CirkelVormigHol = {true, false}; },
       "For beam no. 1 the thickness of the wall of the circular shaped hollow section has to be larger than zero"},
      {"2D non-prismatic rectangle untested", [](Model& m) {
         // Both lines concern bar 2: index 2 in the table by bar number, index 1 in the width
         // table. The width of 0 goes unreported only because the bar is non-prismatic; the 3D
         // test further down expects the opposite.
         m.StEig.PrismatischeStaaf[2] = false;
         m.StEig.BreedteEC3RechthoekigeDoorsnede[1] = 0;
       }, ""},
      {"ratios untested without the buckling check", [](Model& m) { m.KnikEnKip2D.KnikInVlakVerhouding = {0, 0}; }, ""},
      {"in-plane ratio", [](Model& m) {
         m.KnikControleEC3 = true;
         m.KnikEnKip2D.KnikInVlakVerhouding = {1, 0};
       }, "For beam no. 2 the buckling length ratio IN plane has to be larger than zero"},
      {"computed ratio not tested", [](Model& m) {
         // The same zero ratio for bar 2 as in the row before, now marked as computed by the
         // program. An entered value is then not needed and must not be asked for.
         m.KnikControleEC3 = true;
         m.KnikEnKip2D.KnikInVlakVerhouding = {1, 0};
         m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {false, true};
       }, ""},
      {"2D out of plane off: ratio 0 passes", [](Model& m) {
         m.KnikControleEC3 = true;
         m.KnikEnKip2D.KnikUitVlakVerhouding = {0, 0};
       }, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Staven(2);
    g.zet(m);
    OpnameShell shell;
    bool fout = true;
    std::string melding;
    // The last argument is optional and receives the text that the box shows, or stays empty when
    // the check passes. The other tests leave it out.
    ControleEurocode3(m, fout, OntwerpModus::Staven, Instellingen{}, shell, &melding);
    EXPECT_EQ(fout, !g.verwacht.empty());
    EXPECT_EQ(Teksten(shell), g.verwacht.empty() ? std::vector<std::string>{} : std::vector<std::string>{g.verwacht});
    EXPECT_EQ(melding, g.verwacht);
  }
}

TEST(ControleEurocode3, DrieDRatiosEnRechthoekAltijd) {
  Model m = Staven(2, false);
  m.KnikControleEC3 = true;
  m.KnikEnKip2D.KnikUitVlakVerhouding = {1, 0};  // tested in 3D without the out-of-plane switch
  OpnameShell shell;
  bool fout = false;
  ControleEurocode3(m, fout, OntwerpModus::Staven, Instellingen{}, shell);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{
                                "For beam no. 2 the buckling length ratio in relation to the local Z-axis has to be larger than zero"});
  // A new model also drops the zero Z ratio set above, so that only the Y ratio of bar 1 can fail.
  m = Staven(1, false);
  m.KnikControleEC3 = true;
  m.KnikEnKip2D.KnikInVlakVerhouding = {0};
  // The shell keeps collecting over several calls. Without clearing it, the comparison with a list
  // of one text would also see the box of the previous call.
  shell.Wis();
  ControleEurocode3(m, fout, OntwerpModus::Staven, Instellingen{}, shell);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{
                                "For beam no. 1 the buckling length ratio in relation to the local Y-axis has to be larger than zero"});
  // A non-prismatic 3D bar's rectangle is tested.
  m = Staven(1, false);
  // Element 0 belongs to no bar; the false is for bar 1.
  m.StEig.PrismatischeStaaf = {true, false};
  m.StEig.BreedteEC3RechthoekigeDoorsnede = {0};
  shell.Wis();
  ControleEurocode3(m, fout, OntwerpModus::Staven, Instellingen{}, shell);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{
                                "For beam no. 1 the width of the rectangular massive section has to be larger than zero"});
}

TEST(ControleEurocode3, OntwerplijstZonderFactorenMetCVorm) {
  Model m = Staven(1);
  m.StEig.Gamma_M0 = 0;  // not tested for the design list
  m.StEig.BreedteEC3RechthoekigeDoorsnede = {0};  // bars not tested either
  auto& o = m.OntwerpOptie;
  // The list tables have four elements for three entries, since they are indexed by entry number
  // with element 0 unused. Entries 1 and 2 are complete rectangles; entry 3 is a U shape with
  // height 0. The text gives the entry number as the beam number and says "C-shaped" where the
  // check of the bars says "U-shaped".
  o.Aantal = 3;  // longer than the model
  o.EC3RechthoekigeDoorsnede = {false, true, true, false};
  o.BreedteEC3RechthoekigeDoorsnede = {0, 100, 100, 0};
  o.HoogteEC3RechthoekigeDoorsnede = {0, 200, 200, 0};
  o.EC3UVormigeDoorsnede = {false, false, false, true};
  o.HoogteEC3UVormigeDoorsnede = {0, 0, 0, 0};
  OpnameShell shell;
  bool fout = false;
  ControleEurocode3(m, fout, OntwerpModus::Ontwerplijst, Instellingen{}, shell);
  EXPECT_TRUE(fout);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{"For beam no. 3 the height of the C-shaped section has to be larger than zero"});
  // The bars' check of the same model tests the bars, not the list.
  shell.Wis();
  // Gamma_M0 and the width of bar 1 are both 0 here. The factor is named first, as the factors are
  // tested before any bar.
  ControleEurocode3(m, fout, OntwerpModus::Staven, Instellingen{}, shell);
  EXPECT_EQ(Teksten(shell).front(), "The partial factor Gamma_M0 has to be larger than zero");
}

TEST(ControleEurocode5, GroepenInVolgorde) {
  // Builds a model with complete Eurocode 5 choices. Material and service class are stored per
  // bar, the load-duration class per base load case; both counts are 2 here. One true mark in a
  // row is enough for a choice, and an empty row means that nothing was chosen.
  auto Hout = [](bool tweeD) {
    Model m = Staven(2, tweeD);
    m.AantalBasisBelastingen = 2;
    m.StEig.HoutMateriaalfactor.assign(2, {});
    m.StEig.HoutMateriaalfactor[0][3] = m.StEig.HoutMateriaalfactor[1][8] = true;
    m.StEig.HoutServiceKlasse.assign(2, {true, false, false});
    m.StEig.HoutBelastingduurKlasse.assign(2, {false, false, true, false, false});
    return m;
  };
  struct Geval {
    const char* naam;
    bool tweeD;
    void (*zet)(Model&);
    std::vector<std::string> verwacht;
  };
  // Material, service class and load duration form one group that shows at most one box. The
  // buckling data is tested apart from it and adds its own: one box in 2D, and in 3D one for the
  // effective length and one for the ratios.
  const Geval gevallen[] = {
      {"complete", true, [](Model&) {}, {}},
      {"material hides service class", true,
       [](Model& m) {
         // Bar 2 lacks a material and bar 1 a service class. The text names bar 2, so the material
         // of all bars is tested before any service class.
         m.StEig.HoutMateriaalfactor[1] = {};
         m.StEig.HoutServiceKlasse[0] = {};
       },
       {"For the kind of material for beam number 2 a choice should me made still."}},
      {"service class", true, [](Model& m) { m.StEig.HoutServiceKlasse[1] = {}; },
       {"For the service class for beam number 2 a choice should me made still."}},
      {"earthquake case counted", false, [](Model& m) { m.Aardbeving.Ingeschakeld = true; },
       {"For the load-duration class for load base case no. 3 a choice should me made still."}},
      {"2D buckling: torsion inertia", true,
       [](Model& m) {
         // Bar 1 has an effective length ratio of 0 and bar 2 a torsion inertia of 0. Only bar 1
         // is reported: within the 2D buckling test the lowest bar decides, whatever its missing
         // value is.
         m.KnikControleEC5 = true;
         m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
         m.KnikEnKip2D.TorsieTraagheidsMoment2D = {1e-6, 0};
         m.KnikEnKip2D.L_effVerhKnik = {0, 1};
       },
       {"For beam number 1 the ratio of the effective length for lateral torsional buckling calculations has to be larger than zero."}},
      {"2D group and buckling: two boxes", true,
       [](Model& m) {
         m.StEig.HoutServiceKlasse[0] = {};
         m.KnikControleEC5 = true;
         m.KnikEnKip2D.KnikInVlakVerhouding = {1, 0};
       },
       {"For the service class for beam number 1 a choice should me made still.",
        "For beam number 2 the ration of the buckling length has to be larger than zero."}},
      {"3D: three boxes", false,
       [](Model& m) {
         // The effective length of bar 2 is named before the Z ratio of bar 1, so in 3D these are
         // two separate passes over the bars, each with its own box.
         m.StEig.HoutMateriaalfactor[0] = {};
         m.KnikControleEC5 = true;
         m.KnikEnKip2D.L_effVerhKnik = {1, 0};
         m.KnikEnKip2D.KnikUitVlakVerhouding = {0, 1};
       },
       {"For the kind of material for beam number 1 a choice should me made still.",
        "For beam number 2 the ratio of the effective length for lateral torsional buckling calculations has to be larger than zero.",
        "For beam number 1 the ration of the buckling length in relation to the local Z-axis has to be larger than zero."}},
      {"3D: computed ratios untested", false,
       [](Model& m) {
         m.KnikControleEC5 = true;
         m.KnikEnKip2D.KnikInVlakVerhouding = {0, 1};
         m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {true, false};
       },
       {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Hout(g.tweeD);
    g.zet(m);
    OpnameShell shell;
    bool fout = true;
    ControleEurocode5(m, fout, Instellingen{}, shell);
    EXPECT_EQ(fout, !g.verwacht.empty());
    EXPECT_EQ(Teksten(shell), g.verwacht);
    // The default settings give a warning sound in the elastic buckling check, but the Eurocode 5
    // boxes come without one.
    EXPECT_TRUE(shell.Geluiden().empty());
  }
}

TEST(ControleEurocode5, ZonderStavenDeBelastingduurKlassen) {
  // Without bars there is no material or service class to ask for, but the load cases remain.
  // Staven does not fill the load-duration table, so base case 1 has no class and is reported.
  Model m = Staven(0);
  m.AantalBasisBelastingen = 1;
  OpnameShell shell;
  bool fout = false;
  ControleEurocode5(m, fout, Instellingen{}, shell);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{"For the load-duration class for load base case no. 1 a choice should me made still."});
}

TEST(ControleProfieltypenElastisch3D, EersteFoutEnGeluid) {
  Model m = Staven(3, false);
  auto& st = m.StEig;
  st.EC3RechthoekigeDoorsnede = {false, false, false};
  st.AndersGevormdType = {true, false, false};
  st.EC3IofHDoorsnede = {false, true, false};
  st.BreedteEC3IofHDoorsnede = {0, 150, 0}, st.HoogteEC3IofHDoorsnede = {0, 300, 0};
  st.DikteLijfEC3IofHDoorsnede = {0, 7.1, 0}, st.DikteFlensEC3IofHDoorsnede = {0, 10.7, 0};
  st.AfrondingEC3IofHDoorsnede = {0, 0, 0};  // a root radius of 0 passes
  st.EC3RechthoekigeHolleDoorsnede = {false, false, true};
  OpnameShell shell;
  bool fout = false;
  ControleProfieltypenElastisch3D(m, fout, Instellingen{}, shell);
  EXPECT_TRUE(fout);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{
                                "For beam no. 3 the width of the rectangular hollow section has to be larger than zero"});
  EXPECT_TRUE(shell.Geluiden().empty());  // the hollow section's box comes without a sound
  // Bar 2 now fails ahead of bar 3, and its box replaces that of the hollow section. This one does
  // come with the warning sound.
  st.DikteLijfEC3IofHDoorsnede[1] = 0;
  shell.Wis();
  ControleProfieltypenElastisch3D(m, fout, Instellingen{}, shell);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{
                                "For beam no. 2 the thickness of the web of the I or H section has to be larger than zero"});
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
}

TEST(OntwerpControleBijOK, TabelVanModi) {
  struct Geval {
    const char* naam;
    bool tweeD, spanningen, wapening3D, elastisch, ec5, knikElastisch;
    OntwerpControle verwacht;
  };
  // Some rows set more than one switch to fix which one wins. Eurocode 5 goes before the elastic
  // check when both are on, and the elastic buckling switch has no effect without the elastic
  // check: the row then gives Eurocode 3. Reinforcement in 3D turns the check off.
  const Geval gevallen[] = {
      {"no stresses", true, false, false, false, false, false, OntwerpControle::Geen},
      {"elastic without buckling", true, true, false, true, false, false, OntwerpControle::Geen},
      {"elastic with buckling", true, true, false, true, false, true, OntwerpControle::KnikElastisch},
      {"Eurocode 3", true, true, false, false, false, true, OntwerpControle::Eurocode3},
      {"Eurocode 5", true, true, false, true, true, false, OntwerpControle::Eurocode5},
      {"3D Eurocode 3", false, true, false, false, false, false, OntwerpControle::Eurocode3},
      {"3D with reinforcement", false, true, true, false, false, false, OntwerpControle::Geen},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Staven(1, g.tweeD);
    (g.tweeD ? m.SpanningsBerekening2D : m.SpanningsBerekening3D) = g.spanningen;
    m.Wapening3DAanwezig = g.wapening3D;
    m.SpanningsControleElastisch = g.elastisch;
    m.SpanningsControleEC5 = g.ec5;
    m.KnikControleElastisch = g.knikElastisch;
    EXPECT_EQ(OntwerpControleBijOK(m), g.verwacht);
  }
  // The OK of the bars checks the bars: a complete design list does not hide a bar without
  // dimensions.
  Model m = Staven(1);
  // Stresses on and the elastic check off select Eurocode 3, as in the table above. The returned
  // value tells which check was run, also when that check found a failure.
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = false;
  m.StEig.HoogteEC3RechthoekigeDoorsnede = {0};
  OpnameShell shell;
  EXPECT_EQ(ControleerOntwerpData(m, Instellingen{}, shell), OntwerpControle::Eurocode3);
  EXPECT_EQ(Teksten(shell), std::vector<std::string>{"For beam no. 1 the height of the rectangular massive section has to be larger than zero"});
}

}  // namespace

}  // namespace ontwerpcontrole_test
