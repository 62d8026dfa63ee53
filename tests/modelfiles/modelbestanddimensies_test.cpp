// What the 2D and the 3D model file do alike, tested once for both dimensions: the parser
// names the line and what it expected where a value cannot be read, a unit number outside
// its system is noted, shown and read as 1, and the ratios of the buckling lengths filled
// in by default keep their mark through a save and a reopen. Each dimension gives its
// writer, its parser, its reader, its models and what differs between the two files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/leesresultaat.h"
#include "support/invoerbestandhulp.h"
#include "support/testhulp.h"
#include "volmodellen.h"

namespace modelbestanddimensies_test {
namespace {

using kvtest::RegelVan;
using kvtest::SchrijfBestand;
using kvtest::TijdelijkeMap;
using kvtest::Vervang;

/// A value of a full model's file made unreadable: the text it replaces, what the parser
/// expected there and the error it gives. An expectation that ends in a blank is followed
/// by the largest count the rest of the file after "900000000" could hold.
struct FoutGeval {
  const char* naam;
  std::string oud, nieuw;
  std::string verwacht, klasse, boodschap;
};

struct TweeD {
  static std::string Tekst(const Model& m) { return InvoerTekst2D(m); }
  static ModelLeesResultaat Lees(const std::string& t) { return LeesModel2D(t); }
  static Model Vol() { return volmodellen::VolModel(); }
  static Model Leeg(int n, int m) { return volmodellen::LeegModel(n, m); }
  static constexpr const char* kExtensie = ".kvi";
  /// Reads `pad` into `md` without the question; true when it was read.
  static bool Open(Model& md, const std::string& pad, Instellingen& in, Sessie& sessie, Shell& shell) {
    bool fout = false;
    return LeesInvoer2D(md, pad, fout, false, in, sessie, shell) && !fout;
  }

  static std::vector<FoutGeval> FoutGevallen() {
    return {
        {"komma in een reeel getal", "   4.50000000000000E+0000", "   4,5", "a real number",
         "EInOutError", "Invalid numeric input"},
        {"woord als aantal", "  NumberOfBeams\r\n   3\r\n", "  NumberOfBeams\r\n   drie\r\n",
         "an integer", "EInOutError", "Invalid numeric input"},
        {"aantal dat geen bestand kan vullen", "  NumberOfBeams\r\n   3\r\n",
         "  NumberOfBeams\r\n   900000000\r\n", "a count from 0 to ", "ERangeError", "Range check error"},
    };
  }
  /// What was read before the fault stays; the rest is the reset's.
  static void NaFout(const Model& m) {
    EXPECT_EQ(m.AantalKnopen, 4);
    EXPECT_TRUE(m.StaafKnopen.empty());
    EXPECT_EQ(m.ProgrammaModus, "Kalvo2D");
  }

  /// Marks bars 2 and 3 as filled in by default; bar 2's ratio out of the plane is the
  /// window's default (a marked 0.5 is read as 1.0).
  static void MerkStandaard(Model& md) {
    md.KnikEnKip2D.KnikInVlakStandaard = {false, true, false};
    md.KnikEnKip2D.KnikUitVlakStandaard = {false, true, true};
    md.KnikEnKip2D.KnikUitVlakVerhouding[1] = 1.0;
  }
  static constexpr const char* kStandaardRegel = " 1.00000000000000E+0000  6.04000000000000E-0006 Default:YY\r\n";
};

struct DrieD {
  static std::string Tekst(const Model& m) { return InvoerTekst3D(m); }
  static ModelLeesResultaat Lees(const std::string& t) { return LeesModel3D(t); }
  static Model Vol() { return volmodellen::VolModel3D(); }
  static Model Leeg(int n, int m) { return volmodellen::LeegModel3D(n, m); }
  static constexpr const char* kExtensie = ".k3i";
  static bool Open(Model& md, const std::string& pad, Instellingen& in, Sessie& sessie, Shell& shell) {
    bool fout = false;
    return LeesInvoer3D(md, pad, fout, in, sessie, shell) && !fout;
  }

  static std::vector<FoutGeval> FoutGevallen() {
    return {
        {"komma in een coordinaat", "Z-Coordinates\r\n    0.00000000000000E+0000", "Z-Coordinates\r\n   1,5",
         "a real number", "EInOutError", "Invalid numeric input"},
        {"excentriciteit aan de vorige vastgeplakt", "E+0000-1.00000000000000E-0001",
         "E+0000-1.0000000000000xE-0001", "a real number", "EInOutError", "Invalid numeric input"},
        {"spectrumtype buiten een byte", "  Spectrum_Type\r\n2\r\n", "  Spectrum_Type\r\n300\r\n",
         "an integer from 0 to 255", "ERangeError", "Range check error"},
    };
  }
  static void NaFout(const Model& m) {
    EXPECT_EQ(m.KopTekst, "Hal 3D\rtweede regel\r");  // read before the fault
    EXPECT_EQ(m.AantalBeddingStaven, 0);                 // after it: the reset's
  }

  static void MerkStandaard(Model& md) {
    md.KnikEnKip2D.KnikInVlakStandaard = {false, true, false};
    md.KnikEnKip2D.KnikUitVlakStandaard = {false, false, true};
  }
  static constexpr const char* kStandaardRegel = " 7.00000000000000E-0001  1.00000000000000E+0000 Default:YN\r\n";
};

/// Each test gets its own settings file, so that reading a model (which stores its units
/// as the user's setting) never touches the real one.
template <class D>
class ModelBestandDimensie : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsFile(map.bestand("instellingen.ini")); }
  void TearDown() override { SetSettingsFile(""); }

  TijdelijkeMap map;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
};

using Dimensies = ::testing::Types<TweeD, DrieD>;
TYPED_TEST_SUITE(ModelBestandDimensie, Dimensies);

TYPED_TEST(ModelBestandDimensie, FoutNoemtRegelEnVerwachting) {
  // Reading stops at the value that cannot be read; the result names its line and what was
  // expected there, and keeps the class and message the error box shows.
  using D = TypeParam;
  const std::string tekst = D::Tekst(D::Vol());
  for (const FoutGeval& g : D::FoutGevallen()) {
    SCOPED_TRACE(g.naam);
    const auto [t, regel] = Vervang(tekst, g.oud, g.nieuw);
    ASSERT_GT(regel, 0);
    // A count may be as large as the rest of the file after it could hold, a byte an item
    // and a slack of 1000.
    const std::size_t na = t.find("900000000") + 9;
    const std::string verwacht =
        g.verwacht.back() == ' ' ? g.verwacht + std::to_string(t.size() - na + 1000) : g.verwacht;
    const ModelLeesResultaat r = D::Lees(t);
    ASSERT_FALSE(r.Volledig());
    EXPECT_EQ(r.Fout->Regel, regel);
    EXPECT_EQ(r.Fout->Verwacht, verwacht);
    EXPECT_EQ(r.Fout->Fout.KlasseNaam, g.klasse);
    EXPECT_EQ(r.Fout->Fout.Boodschap, g.boodschap);
    EXPECT_TRUE(r.Meldingen.empty());
    D::NaFout(r.model);
    EXPECT_EQ(r.Fout->Tekst(), "line " + std::to_string(regel) + ": " + verwacht + " expected (" +
                                   g.klasse + ": " + g.boodschap + ")");
  }
}

TYPED_TEST(ModelBestandDimensie, OnjuistEenheidnummerWordtGemeldEnWordt1) {
  using D = TypeParam;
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
    const auto [t, regel] =
        Vervang(D::Tekst(D::Leeg(1, 0)), "  ISO_units\r\n   Y\r\n  UnitNo\r\n   1\r\n",
                std::string("  ISO_units\r\n") + g.iso + "\r\n  UnitNo\r\n   " + std::to_string(g.nummer) + "\r\n");
    ASSERT_GT(regel, 0);

    // The parser notes the value and its line (line 2 of the group: the value after the
    // label); reading goes on.
    const ModelLeesResultaat r = D::Lees(t);
    EXPECT_TRUE(r.Volledig());
    ASSERT_EQ(r.Meldingen.size(), 1u);
    EXPECT_EQ(r.Meldingen[0].Waarde, g.nummer);
    EXPECT_EQ(r.Meldingen[0].SI, g.stelsel == 1);
    EXPECT_EQ(r.Meldingen[0].Regel, RegelVan(t, t.find("  UnitNo\r\n")) + 1);

    // The reader shows it as before.
    const std::string pad = this->map.bestand(std::string("eenheden") + D::kExtensie);
    SchrijfBestand(pad, t);
    Model terug;
    ASSERT_TRUE(D::Open(terug, pad, this->in, this->sessie, this->shell));
    ASSERT_EQ(this->shell.Berichten().size(), 1u);
    EXPECT_EQ(this->shell.Berichten()[0].tekst, g.melding);
    EXPECT_EQ(this->shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
    EXPECT_EQ(terug.Eenheden[0], g.stelsel);
    EXPECT_EQ(terug.Eenheden[1], 1);
    this->shell.Wis();
  }
}

TYPED_TEST(ModelBestandDimensie, StandaardKniklengtefactorenBlijvenGemerkt) {
  // The ratios the buckling window filled in by default keep their mark through the file;
  // a line without the mark (an older file) reads as entered, with the same values.
  using D = TypeParam;
  Model md = D::Vol();
  D::MerkStandaard(md);
  const std::string t = D::Tekst(md);
  EXPECT_NE(t.find(D::kStandaardRegel), std::string::npos);
  std::size_t merken = 0;
  for (std::size_t p = t.find("Default:"); p != std::string::npos; p = t.find("Default:", p + 1)) ++merken;
  EXPECT_EQ(merken, 2u);
  const ModelLeesResultaat r = D::Lees(t);
  ASSERT_TRUE(r.Volledig());
  EXPECT_EQ(r.model.KnikEnKip2D.KnikInVlakStandaard, md.KnikEnKip2D.KnikInVlakStandaard);
  EXPECT_EQ(r.model.KnikEnKip2D.KnikUitVlakStandaard, md.KnikEnKip2D.KnikUitVlakStandaard);
  EXPECT_EQ(r.model.KnikEnKip2D.KnikUitVlakVerhouding, md.KnikEnKip2D.KnikUitVlakVerhouding);
  EXPECT_EQ(D::Tekst(r.model), t);

  std::string oud = t;
  for (std::size_t p = oud.find(" Default:"); p != std::string::npos; p = oud.find(" Default:")) oud.erase(p, 11);
  const ModelLeesResultaat o = D::Lees(oud);
  ASSERT_TRUE(o.Volledig());
  EXPECT_EQ(o.model.KnikEnKip2D.KnikInVlakStandaard, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(o.model.KnikEnKip2D.KnikUitVlakVerhouding, md.KnikEnKip2D.KnikUitVlakVerhouding);
  EXPECT_EQ(o.model.KnikEnKip2D.TraagheidsMomentUitvlak, md.KnikEnKip2D.TraagheidsMomentUitvlak);
}

TYPED_TEST(ModelBestandDimensie, OudBestandZonderGewalstRegelLeestGewalst) {
  // Bar 1 is a welded I section. A file of before the welded sections has no "Rolled/Welded"
  // line after its dimensions: the section reads as rolled, and the shapes of the next bar
  // are read as written.
  using D = TypeParam;
  const Model md = D::Vol();
  ASSERT_TRUE(md.StEig.EC3IofHDoorsnede[0]);
  ASSERT_FALSE(md.StEig.EC3GewalstProfiel[0]);
  const std::string t = D::Tekst(md);
  const ModelLeesResultaat nu = D::Lees(t);
  ASSERT_TRUE(nu.Volledig());
  EXPECT_FALSE(nu.model.StEig.EC3GewalstProfiel[0]);

  const auto [oud, regel] = Vervang(t, "Rolled/Welded section\r\nN\r\n", "");
  ASSERT_GT(regel, 0);
  const ModelLeesResultaat r = D::Lees(oud);
  ASSERT_TRUE(r.Volledig());
  const TStEig& st = r.model.StEig;
  EXPECT_TRUE(st.EC3IofHDoorsnede[0]);
  EXPECT_TRUE(st.EC3GewalstProfiel[0]);
  EXPECT_EQ(st.BreedteEC3IofHDoorsnede[0], md.StEig.BreedteEC3IofHDoorsnede[0]);
  EXPECT_EQ(st.AfrondingEC3IofHDoorsnede[0], md.StEig.AfrondingEC3IofHDoorsnede[0]);
  EXPECT_TRUE(st.EC3RechthoekigeHolleDoorsnede[1]);
  EXPECT_EQ(st.WandDikteEC3RechthoekigeHolleDoorsnede[1], md.StEig.WandDikteEC3RechthoekigeHolleDoorsnede[1]);
  EXPECT_TRUE(st.EC3CirkelVormigHol[1]);
  EXPECT_EQ(st.WanddikteEC3CirkelVormigHol[1], md.StEig.WanddikteEC3CirkelVormigHol[1]);
  EXPECT_TRUE(st.EC3UVormigeDoorsnede[2]);
}

}  // namespace
}  // namespace modelbestanddimensies_test
