// The choice of the road: the kind the model's switches ask for, whether this program has a
// road for it, and the refusal that names the kind or the model feature it lacks.
#include "calculation/rekenwegkeuze.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rekenwegkeuze_test {

namespace {

// Each row starts from a fresh model with both static switches on, flips a few switches, and
// checks three answers against each other: the kind, whether a road object exists, and the
// refusal. For example, gnl2DInvloedslijnen sets the geometric switch and one influence line: the
// kind is still NietLineairStatisch2D and a road is returned, but the refusal names the influence
// lines.
TEST(RekenwegKeuze, LineaireEnEigenfrequentieRoutesZijnBeschikbaar) {
  struct Geval {
    const char* naam;
    // A plain function pointer, so the lambdas in the table must stay without captures; one that
    // captures would not convert.
    void (*zet)(Model&);
    RekenSoort soort;
    // True in every row, the refused ones included: a refusal here comes from a feature in the
    // model, not from a kind without a road.
    bool heeftWeg;      // the dispatch gives a road object
    bool beschikbaar;   // no refusal
    // English wording, compared to the letter as part of the whole sentence. It stays empty where
    // the run is available, because it is read only for refused rows.
    const char* noemt;  // the refusal names this
  };
  // Many rows come in pairs that differ by one feature, to pin where a refusal begins. With the
  // design option and one influence line, the run is refused once SpanningsBerekening2D is on
  // (ontwerpKoppelingen) and accepted without it (ontwerpZonderSpanningen). The 2D rows leave
  // ProgrammaModus alone, so they also rely on a new Model leading to a 2D kind.
  const Geval gevallen[] = {
      {"lineair2D", [](Model&) {}, RekenSoort::LineairStatisch2D, true, true, ""},
      {"eigen2D", [](Model& m) { m.StatischeBerekening = false; }, RekenSoort::Eigenfrequenties2D, true, true, ""},
      {"eigenKoppelingen", [](Model& m) { m.StatischeBerekening = false; m.AantalGekoppeldeKnopen = 1; },
       RekenSoort::Eigenfrequenties2D, true, false, "the natural-frequency calculation with tied nodes"},
      {"eigenSchijven", [](Model& m) { m.StatischeBerekening = false; m.SchijvenBerekenen = true; m.AantalSchijven = 1; },
       RekenSoort::Eigenfrequenties2D, true, false, "the natural-frequency calculation with shear walls (discs)"},
      {"gnl2D", [](Model& m) { m.GeometrischNietLineair2D = true; }, RekenSoort::NietLineairStatisch2D, true,
       true, ""},
      {"plastisch", [](Model& m) { m.PlastischeScharnierenBerekenen = true; }, RekenSoort::NietLineairStatisch2D,
       true, true, ""},
      {"plastischeVeren", [](Model& m) { m.AantalVerendeKnopen = 1; m.VerendeKnopen.PlastischeVeren = true; },
       RekenSoort::NietLineairStatisch2D, true, true, ""},
      {"draad", [](Model& m) { m.AantalStaven = 1; m.StEig.Draad.resize(1); m.StEig.Draad[0].DraadVormigeStaaf = true; },
       RekenSoort::NietLineairStatisch2D, true, true, ""},
      {"gnl2DInvloedslijnen", [](Model& m) { m.GeometrischNietLineair2D = true; m.AantalInvloedslijnen = 1; },
       RekenSoort::NietLineairStatisch2D, true, false, "the calculation of influence lines"},
      {"plastischSchijven", [](Model& m) { m.PlastischeScharnierenBerekenen = true; m.SchijvenBerekenen = true; m.AantalSchijven = 1; },
       RekenSoort::NietLineairStatisch2D, true, true, ""},
      {"invloedslijnen", [](Model& m) { m.AantalInvloedslijnen = 2; }, RekenSoort::LineairStatisch2D, true, true, ""},
      {"koppelingen", [](Model& m) { m.AantalGekoppeldeKnopen = 1; }, RekenSoort::LineairStatisch2D, true, true, ""},
      {"invloedslijnenKoppelingen",
       [](Model& m) { m.AantalInvloedslijnen = 1; m.AantalGekoppeldeKnopen = 1; m.GekoppeldeKnopenBerekenen = true; },
       RekenSoort::LineairStatisch2D, true, false, "influence lines together with tied nodes"},
      {"schijven", [](Model& m) { m.SchijvenBerekenen = true; m.AantalSchijven = 1; },
       RekenSoort::LineairStatisch2D, true, true, ""},
      {"schijvenKoppelingen",
       [](Model& m) { m.SchijvenBerekenen = true; m.AantalSchijven = 1; m.AantalGekoppeldeKnopen = 1; m.GekoppeldeKnopenBerekenen = true; },
       RekenSoort::LineairStatisch2D, true, false, "the calculation with shear walls (discs) and tied nodes or influence lines"},
      {"ontwerp", [](Model& m) { m.OntwerpOptie.Ingeschakeld = true; m.SpanningsBerekening2D = true; },
       RekenSoort::LineairStatisch2D, true, true, ""},
      {"ontwerpKoppelingen",
       [](Model& m) { m.OntwerpOptie.Ingeschakeld = m.SpanningsBerekening2D = true; m.AantalInvloedslijnen = 1; },
       RekenSoort::LineairStatisch2D, true, false, "the design optimisation together with tied nodes, influence lines or discs"},
      {"ontwerpZonderSpanningen", [](Model& m) { m.OntwerpOptie.Ingeschakeld = true; m.AantalInvloedslijnen = 1; },
       RekenSoort::LineairStatisch2D, true, true, ""},
      {"lineair3D", [](Model& m) { m.ProgrammaModus = "Kalvo3D"; }, RekenSoort::LineairStatisch3D, true, true, ""},
      {"ontwerp3D", [](Model& m) { m.ProgrammaModus = "Kalvo3D"; m.OntwerpOptie.Ingeschakeld = true; },
       RekenSoort::LineairStatisch3D, true, true, ""},
      {"eigen3D", [](Model& m) { m.ProgrammaModus = "Kalvo3D"; m.StatischeBerekening3D = false; },
       RekenSoort::Eigenfrequenties3D, true, true, ""},
      {"gnl3D", [](Model& m) { m.ProgrammaModus = "Kalvo3D"; m.GeometrischNietLineair3D = true; },
       RekenSoort::NietLineairStatisch3D, true, true, ""},
      {"gnl3DOntwerp", [](Model& m) { m.ProgrammaModus = "Kalvo3D"; m.GeometrischNietLineair3D = true; m.OntwerpOptie.Ingeschakeld = true; },
       RekenSoort::NietLineairStatisch3D, true, false, "the design optimisation"},
      {"aardbeving", [](Model& m) { m.ProgrammaModus = "Kalvo3D"; m.Aardbeving.Ingeschakeld = true; },
       RekenSoort::Aardbeving3D, true, true, ""},
  };
  for (const auto& g : gevallen) {
    // The rows share the same expectations, so the name is what tells a failing row apart.
    SCOPED_TRACE(g.naam);
    Model m;
    // Set before the row's own change, so that a natural-frequency row only has to turn its switch
    // off. The aardbeving row leaves both on, which shows that the earthquake switch wins over the
    // static one.
    m.StatischeBerekening = m.StatischeBerekening3D = true;
    g.zet(m);
    EXPECT_EQ(KiesRekenSoort(m), g.soort);
    EXPECT_EQ(KiesRekenWeg(m) != nullptr, g.heeftWeg);
    // 20000 asks for the English text, 10000 further down for the Dutch. An empty text means the
    // calculation may start.
    const std::string melding = NietBeschikbaarMelding(m, 20000);
    EXPECT_EQ(melding.empty(), g.beschikbaar);
    if (!g.beschikbaar) {
      EXPECT_EQ(melding, std::string("This calculation cannot be started: ") + g.noemt +
                             " is not available in this version of the program.");
      // In Dutch the whole refusal is Dutch: the road names what it lacks in the user's
      // language too.
      const std::string nl = NietBeschikbaarMelding(m, 10000);
      // Searching backwards from position 0 can match only at the very start, so this is a test on
      // the opening words.
      EXPECT_EQ(nl.rfind("Deze berekening kan niet worden gestart: ", 0), 0u) << nl;
      // An empty noemt would be found at position 0 and fail here, so a refused row must always
      // name something.
      EXPECT_EQ(nl.find(g.noemt), std::string::npos) << nl;
    }
  }
}

// The design option with the earthquake case is refused with the program's own texts,
// before any road is asked.
TEST(RekenwegKeuze, OntwerpOptieMetAardbevingGeweigerd) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.StatischeBerekening3D = true;
  m.Aardbeving.Ingeschakeld = true;
  m.OntwerpOptie.Ingeschakeld = true;
  // The expected text is built from the same resource entries, so rewording them does not break
  // the test; their order and the single space between them are fixed.
  EXPECT_EQ(NietBeschikbaarMelding(m, 20000), TResourceLocalizer::Tekst(20000, 4668) + " " +
                                                  TResourceLocalizer::Tekst(20000, 4669));
  m.OntwerpOptie.Ingeschakeld = false;
  // Only the absence of the first text is asked here; that the earthquake case alone gives no
  // refusal at all is checked by the aardbeving row of the table above.
  EXPECT_EQ(NietBeschikbaarMelding(m, 20000).find(TResourceLocalizer::Tekst(20000, 4668)), std::string::npos);
}

TEST(RekenwegKeuze, AlleenStatischeRunsToetsenStaven) {
  // Only a run that checks members takes the buckling length ratios (and names those taken
  // by default): static kinds, linear or not, and the earthquake kind; not natural
  // frequencies, nor influence lines.
  struct Geval {
    const char* naam;
    const char* modus;
    bool statisch, aardbeving;
    int invloedslijnen;
    bool toetst;
  };
  // The influence-line row shows that the kind alone does not decide: such a model is still
  // LineairStatisch2D in the first test, yet its members are not checked. The earthquake row has
  // the static switches off and must still give true.
  for (const Geval& g : {Geval{"statisch 2D", "Kalvo2D", true, false, 0, true},
                         Geval{"eigenfrequenties 2D", "Kalvo2D", false, false, 0, false},
                         Geval{"invloedslijnen 2D", "Kalvo2D", true, false, 2, false},
                         Geval{"statisch 3D", "Kalvo3D", true, false, 0, true},
                         Geval{"eigenfrequenties 3D", "Kalvo3D", false, false, 0, false},
                         Geval{"aardbeving 3D", "Kalvo3D", false, true, 0, true}}) {
    SCOPED_TRACE(g.naam);
    Model m;
    m.ProgrammaModus = g.modus;
    // One flag fills both switches, so a row holds for its mode without saying which of the two
    // that mode reads.
    m.StatischeBerekening = m.StatischeBerekening3D = g.statisch;
    m.Aardbeving.Ingeschakeld = g.aardbeving;
    m.AantalInvloedslijnen = g.invloedslijnen;
    EXPECT_EQ(RunToetstStaven(m), g.toetst);
  }
  // Geval has no field for the geometric switch, so the non-linear kind gets a model of its own.
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.StatischeBerekening = true;
  m.GeometrischNietLineair2D = true;
  EXPECT_TRUE(RunToetstStaven(m));
}

}  // namespace

}  // namespace rekenwegkeuze_test
