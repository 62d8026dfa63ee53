#include "sections/sectiebibliotheek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "core/opnameshell.h"
#include "files/datamap.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

using kvtest::TijdelijkeMap;

namespace {

const TEenheden kNm{1, 1}, kNmm{1, 2}, Nm{1, 3}, Nmm{1, 4}, lbin{0, 1}, lbft{0, 2};

std::string Gedeeld(const std::string& bestand) {
  return (std::filesystem::path(BronDataMap()) / "sections" / bestand).string();
}

const Sectie& Zoek(const SectieBibliotheek& b, const std::string& naam) {
  for (const Sectie& s : b.Secties)
    if (s.Naam == naam) return s;
  ADD_FAILURE() << "no section " << naam;
  static const Sectie leeg;
  return leeg;
}

/// A library text of one section; `regel3` the unit-system line.
std::string EenSectie(const std::string& familie, const std::string& regel3,
                      const std::string& waarden) {
  return "Test library\r\n" + familie + "\r\n" + regel3 + "\r\nX 1\r\n" + waarden + "\r\n";
}

}  // namespace

// Every library that comes with the program reads back whole: its count of sections (the
// rows of the published table it was made from) and its family.
TEST(StandaardBibliotheken, LezenMetHetJuisteAantalSecties) {
  struct Geval { const char* bestand; std::size_t aantal; SectieVorm vorm; bool SI; };
  const Geval gevallen[] = {
      {"IPE.Section", 18, SectieVorm::IofH, true},
      {"HE A.Section", 24, SectieVorm::IofH, true},
      {"HE B.Section", 24, SectieVorm::IofH, true},
      {"HE M.Section", 24, SectieVorm::IofH, true},
      {"HE Euronorm 53-62.Section", 72, SectieVorm::IofH, true},
      {"UPN.Section", 18, SectieVorm::UVormig, true},
      {"UPE.Section", 14, SectieVorm::UVormig, true},
      {"SHS hot-finished EN 10210.Section", 123, SectieVorm::RechthoekigHol, true},
      {"SHS cold-formed EN 10219.Section", 96, SectieVorm::RechthoekigHol, true},
      {"RHS hot-finished EN 10210.Section", 161, SectieVorm::RechthoekigHol, true},
      {"RHS cold-formed EN 10219.Section", 137, SectieVorm::RechthoekigHol, true},
      {"CHS hot-finished EN 10210.Section", 103, SectieVorm::CirkelvormigHol, true},
      {"CHS cold-formed EN 10219.Section", 106, SectieVorm::CirkelvormigHol, true},
      {"W shapes AISC.Section", 289, SectieVorm::IofH, false},
      {"Equal angles EN 10056-1.Section", 36, SectieVorm::Geen, true},
  };
  std::set<std::string> getest;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    getest.insert(g.bestand);
    const SectieBibliotheek b = LeesSectieBibliotheek(Gedeeld(g.bestand), kNm);
    EXPECT_EQ(b.Secties.size(), g.aantal);
    EXPECT_EQ(b.Vorm, g.vorm);
    EXPECT_EQ(b.BibliotheekSI, g.SI);
    for (const Sectie& s : b.Secties) {
      EXPECT_GT(s.A, 0) << s.Naam;
      EXPECT_GE(s.Iy, s.Iz) << s.Naam;  // y is the strong axis
      EXPECT_GT(s.Iz, 0) << s.Naam;
      EXPECT_GT(s.It, 0) << s.Naam;
    }
  }
  // A library added to the folder without a row above fails here.
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(BronDataMap()) / "sections")) {
    if (e.path().extension() == ".Section") {
      EXPECT_TRUE(getest.count(e.path().filename().string())) << e.path().filename();
    }
  }
}

// Spot values against the published tables: IPE 300 has A = 53.8 cm², Iy = 8356 cm⁴,
// Iw = 0.1259 dm⁶, b = 150 mm; in a kN·m model the properties are in metres, the
// dimensions stay in millimetres.
TEST(StandaardBibliotheken, SteekproevenInEenKNmModel) {
  const SectieBibliotheek ipe = LeesSectieBibliotheek(Gedeeld("IPE.Section"), kNm);
  const Sectie& s = Zoek(ipe, "IPE 300");
  ExpectRel(s.A, 53.81e-4, 1e-12);
  ExpectRel(s.Iy, 8356e-8, 1e-12);
  ExpectRel(s.Iz, 603.8e-8, 1e-12);
  ExpectRel(s.It, 20.12e-8, 1e-12);
  ExpectRel(s.Wy, 557.1e-6, 1e-12);
  ExpectRel(s.Iw, 0.1259e-6, 1e-12);  // 0.1259 dm⁶ = 125 900 cm⁶ = 1.259e-7 m⁶
  ExpectRel(s.VerhoudingY, 628.4 / 557.1, 1e-12);
  EXPECT_EQ(s.b, 150);
  EXPECT_EQ(s.h, 300);
  EXPECT_EQ(s.tw, 7.1);
  EXPECT_EQ(s.tf, 10.7);
  EXPECT_EQ(s.r, 15);

  const SectieBibliotheek he = LeesSectieBibliotheek(Gedeeld("HE Euronorm 53-62.Section"), kNm);
  EXPECT_EQ(he.Secties.front().Naam, "HEA 100");
  EXPECT_EQ(he.Secties.back().Naam, "HEM 1000");
  ExpectRel(Zoek(he, "HEB 300").A, 149.1e-4, 1e-12);

  // A channel's weak-axis modulus at the web: Iz / ys = 148 cm⁴ / 2.01 cm.
  const SectieBibliotheek upn = LeesSectieBibliotheek(Gedeeld("UPN.Section"), kNm);
  const Sectie& u = Zoek(upn, "UPN 200");
  ExpectRel(u.WzLijf, 148.0 / 2.01 * 1e-6, 1e-12);
  EXPECT_EQ(u.ys, 20.1);
  EXPECT_EQ(u.ym, 39.4);

  // Hollow sections: warping constant 0; the corner radius of the product standard.
  const SectieBibliotheek chs = LeesSectieBibliotheek(Gedeeld("CHS hot-finished EN 10210.Section"), kNm);
  const Sectie& c = Zoek(chs, "HFCHS 88.9x4.0");
  EXPECT_EQ(c.t, 4.0);
  EXPECT_EQ(c.Iw, 0.0);
  EXPECT_EQ(c.b, 0.0);
  const SectieBibliotheek rhs = LeesSectieBibliotheek(Gedeeld("RHS hot-finished EN 10210.Section"), kNm);
  EXPECT_DOUBLE_EQ(Zoek(rhs, "HFRHS 50x30x3.2").r, 1.5 * 3.2);
  const SectieBibliotheek koud = LeesSectieBibliotheek(Gedeeld("SHS cold-formed EN 10219.Section"), kNm);
  for (const Sectie& s2 : koud.Secties) {
    const double t = s2.tw, verwacht = t <= 6 ? 2 * t : t <= 10 ? 2.5 * t : 3 * t;
    EXPECT_NEAR(s2.r, verwacht, 1e-9) << s2.Naam;
  }

  // Angles, computed from the EN 10056-1 dimensions, against the published tables
  // (A, Iu, Iv to three figures).
  const SectieBibliotheek hoek = LeesSectieBibliotheek(Gedeeld("Equal angles EN 10056-1.Section"), kNm);
  struct Hoek { const char* naam; double A, Iu, Iv; };  // cm², cm⁴
  for (const Hoek& h : {Hoek{"L 50x50x5", 4.80, 17.4, 4.54}, Hoek{"L 100x100x10", 19.2, 280, 72.9},
                        Hoek{"L 200x200x20", 76.3, 4530, 1170}}) {
    SCOPED_TRACE(h.naam);
    const Sectie& s2 = Zoek(hoek, h.naam);
    ExpectRel(s2.A, h.A * 1e-4, 5e-3);
    ExpectRel(s2.Iy, h.Iu * 1e-8, 5e-3);
    ExpectRel(s2.Iz, h.Iv * 1e-8, 5e-3);
  }
}

// The imperial library in a kN·mm model: 1 in = 25.4 mm exactly. W14X90 has A = 26.5 in²,
// Iy = 999 in⁴, Iw = 16000 in⁶, b = 14.5 in; the root radius is kdes − tf = 1.31 − 0.71.
TEST(StandaardBibliotheken, ImperialeBibliotheekInKNmm) {
  const SectieBibliotheek w = LeesSectieBibliotheek(Gedeeld("W shapes AISC.Section"), kNmm);
  EXPECT_EQ(w.EenheidsRegel, "IMPERIAL_system");
  const Sectie& s = Zoek(w, "W14X90");
  ExpectRel(s.A, 26.5 * 645.16, 1e-12);
  ExpectRel(s.Iy, 999 * 416231.4256, 1e-12);
  ExpectRel(s.Wy, 143 * 16387.064, 1e-12);
  ExpectRel(s.Iw, 16000 * 268535866.54096, 1e-9);
  ExpectRel(s.b, 14.5 * 25.4, 1e-12);
  ExpectRel(s.r, (1.31 - 0.71) * 25.4, 1e-9);
  EXPECT_EQ(EenheidsMeldingPositie(w.EenheidsRegel, kNmm), 2907);
}

// Every pair of library and model units, with independent values: 1 in = 2.54 cm, 1 ft =
// 12 in, 1 dm⁶ = 10⁶ cm⁶. A library value of 1 is converted to the listed value.
TEST(SectieOmrekening, AlleCombinatiesVanBibliotheekEnModel) {
  const double in = 2.54;  // cm
  struct Geval { const char* naam; bool bibSI; TEenheden model; double A, I, W, Iw, maat; };
  const Geval gevallen[] = {
      {"SI in kN-m", true, kNm, 1e-4, 1e-8, 1e-6, 1e-6, 1},
      {"SI in N-m", true, Nm, 1e-4, 1e-8, 1e-6, 1e-6, 1},
      {"SI in kN-mm", true, kNmm, 1e2, 1e4, 1e3, 1e12, 1},
      {"SI in N-mm", true, Nmm, 1e2, 1e4, 1e3, 1e12, 1},
      {"SI in lb-in", true, lbin, 1 / (in * in), 1 / std::pow(in, 4), 1 / std::pow(in, 3),
       1e6 / std::pow(in, 6), 1 / (10 * in)},
      {"SI in lb-ft", true, lbft, 1 / (in * in) / 144, 1 / std::pow(in, 4) / 20736,
       1 / std::pow(in, 3) / 1728, 1e6 / std::pow(in, 6) / 2985984, 1 / (10 * in)},
      {"imperial in kN-m", false, kNm, 6.4516e-4, 4.162314256e-7, 1.6387064e-5,
       2.685358665e-10, 25.4},
      {"imperial in kN-mm", false, kNmm, 645.16, 416231.4256, 16387.064, 2.685358665e8, 25.4},
      {"imperial in lb-in", false, lbin, 1, 1, 1, 1, 1},
      {"imperial in lb-ft", false, lbft, 1.0 / 144, 1.0 / 20736, 1.0 / 1728, 1.0 / 2985984, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const SectieOmrekening f = OmrekeningSectieBibliotheek(g.bibSI, g.model);
    ExpectRel(f.Oppervlak, g.A, 1e-9);
    ExpectRel(f.Traagheid, g.I, 1e-9);
    ExpectRel(f.Weerstand, g.W, 1e-9);
    ExpectRel(f.Welving, g.Iw, 1e-9);
    ExpectRel(f.Maat, g.maat, 1e-12);
  }
}

// The worked cases of the format: an SI library in kN-m (A = 28.5 cm² → 0.00285 m²,
// b = 100 mm stays), in kN-mm (2850 mm²), in lb-ft (6.4516 cm² = 1 in² = 1/144 ft²,
// b = 25.4 mm → 1 in); an imperial one in kN-mm (1 in² → 645.16 mm², 1 in → 25.4 mm).
TEST(SectieOmrekening, UitgewerkteVoorbeelden) {
  const std::string si = EenSectie("IPE_SECTION", "SI_system",
                                   "28.5 1 1 1 1 1 1 1 1 100 200 5 8 12");
  ExpectRel(LeesSectieBibliotheekTekst(si, kNm, "t").Secties[0].A, 0.00285, 1e-12);
  EXPECT_EQ(LeesSectieBibliotheekTekst(si, kNm, "t").Secties[0].b, 100);
  ExpectRel(LeesSectieBibliotheekTekst(si, kNmm, "t").Secties[0].A, 2850, 1e-12);

  const std::string si2 = EenSectie("IPE_SECTION", "SI_system",
                                    "6.4516 1 1 1 1 1 1 1 1 25.4 200 5 8 12");
  const Sectie ft = LeesSectieBibliotheekTekst(si2, lbft, "t").Secties[0];
  ExpectRel(ft.A, 1.0 / 144, 1e-12);
  ExpectRel(ft.b, 1.0, 1e-12);

  const std::string imp = EenSectie("AMERICAN W SHAPES", "IMPERIAL_system",
                                    "1 1 1 1 1 1 1 1 1 1 2 0.5 0.5 0.25");
  const Sectie mm = LeesSectieBibliotheekTekst(imp, kNmm, "t").Secties[0];
  ExpectRel(mm.A, 645.16, 1e-12);
  ExpectRel(mm.b, 25.4, 1e-12);
  ExpectRel(mm.h, 50.8, 1e-12);
}

// The notice when library and model differ in unit system; line 3 is compared exactly.
TEST(SectieBibliotheekEenheden, MeldingVolgensRegelDrie) {
  struct Geval { const char* regel3; TEenheden model; int positie; };
  const Geval gevallen[] = {
      {"SI_system", kNm, 0},           {"SI_system", lbin, 2906},
      {"IMPERIAL_system", kNmm, 2907}, {"IMPERIAL_system", lbft, 0},
      {"METRIC", kNm, 0},              {"METRIC", lbin, 2908},
      {"SI_system ", lbin, 2908},      {"si_system", lbin, 2908},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.regel3);
    EXPECT_EQ(EenheidsMeldingPositie(g.regel3, g.model), g.positie);
  }
  // Any line other than the imperial keyword reads as SI.
  const SectieBibliotheek b = LeesSectieBibliotheekTekst(
      EenSectie("HE_SECTION", "SI_system ", "1 2 3 4 5 6 7 8 9 10 11 12 13 14"), lbin, "t");
  EXPECT_TRUE(b.BibliotheekSI);
  ExpectRel(b.Secties[0].A, 1 / 6.4516, 1e-12);

  OpnameShell shell;
  MeldEenheidsSysteem(b, lbin, shell, 20000);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Informatie);
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 2908));
  EXPECT_TRUE(shell.Geluiden().empty());
  shell.Wis();
  MeldEenheidsSysteem(b, kNm, shell, 20000);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(SectieBibliotheekFamilie, SleutelwoordKiestVormEnAantalWaarden) {
  struct Geval { const char* regel2; SectieVorm vorm; int waarden; };
  const Geval gevallen[] = {
      {"IPE_SECTION", SectieVorm::IofH, 14},     {"  ipe_section", SectieVorm::IofH, 14},
      {"UNIVERSAL", SectieVorm::IofH, 14},       {"American W Shapes ", SectieVorm::IofH, 14},
      {"SQUARE", SectieVorm::RechthoekigHol, 14}, {"RECTANGULAR", SectieVorm::RechthoekigHol, 14},
      {"CIRCULAR", SectieVorm::CirkelvormigHol, 10}, {"U_CHANNEL", SectieVorm::UVormig, 16},
      {"EQUAL_ANGLE", SectieVorm::Geen, 14},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.regel2);
    EXPECT_EQ(VormVanFamilie(g.regel2), g.vorm);
    EXPECT_EQ(WaardenPerRegel(VormVanFamilie(g.regel2)), g.waarden);
  }
}

// A plastic modulus of 0 or below the elastic one is a missing value: the ratio is 1. An
// imperial channel's web-side modulus is Iz / ys in in³ (no factor 10).
TEST(SectieBibliotheekWaarden, VerhoudingEnLijfzijdeVanEenUProfiel) {
  const SectieBibliotheek b = LeesSectieBibliotheekTekst(
      "t\r\nU_CHANNEL\r\nIMPERIAL_system\r\nC 1\r\n1 8 4 1 2 1 0 0 0.5 3 6 0.2 0.3 0.1 0.5 0.9 extra words\r\n",
      lbin, "t");
  const Sectie& s = b.Secties.at(0);
  EXPECT_EQ(s.VerhoudingY, 1.0);  // Wpl 0
  EXPECT_EQ(s.VerhoudingZ, 1.0);  // Wpl 0.5 below Wel 1
  ExpectRel(s.WzLijf, 4 / 0.5, 1e-12);
  EXPECT_EQ(s.ys, 0.5);
  EXPECT_EQ(s.ym, 0.9);
}

// A bad library is refused as a whole, naming the line; empty lines at the end are no
// section.
TEST(SectieBibliotheekFouten, SlechteRegelsWordenGenoemd) {
  struct Geval { const char* naam; std::string tekst; const char* deel; };
  const Geval gevallen[] = {
      {"no number", EenSectie("IPE_SECTION", "SI_system", "1 2 3 4 5 x 7 8 9 10 11 12 13 14"),
       "line 5: value 6 of the section \"X 1\", \"x\", is not a number"},
      {"comma", EenSectie("IPE_SECTION", "SI_system", "1 2 3 4 5 6,5 7 8 9 10 11 12 13 14"),
       "line 5: value 6"},
      {"short line", EenSectie("CIRCULAR", "SI_system", "1 2 3 4 5 6 7 8 9"),
       "line 5: the section \"X 1\" needs 10 values, the line holds 9"},
      {"no value line", "t\r\nIPE_SECTION\r\nSI_system\r\nIPE 80\r\n",
       "line 5: the section \"IPE 80\" has no line of values"},
      {"no header", "t\r\nIPE_SECTION\r\n", "line 3"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    try {
      LeesSectieBibliotheekTekst(g.tekst, kNm, "lib.Section");
      ADD_FAILURE() << "no error";
    } catch (const SectieBibliotheekFout& e) {
      EXPECT_EQ(e.soort(), SectieBibliotheekFout::Soort::Inhoud);
      EXPECT_NE(std::string(e.what()).find("lib.Section, " + std::string(g.deel)), std::string::npos)
          << e.what();
    }
  }
  const SectieBibliotheek b = LeesSectieBibliotheekTekst(
      EenSectie("IPE_SECTION", "SI_system", "1 2 3 4 5 6 7 8 9 10 11 12 13 14") + "\r\n  \r\n", kNm, "t");
  EXPECT_EQ(b.Secties.size(), 1u);

  TijdelijkeMap map;
  try {
    LeesSectieBibliotheek(map.bestand("missing.Section"), kNm);
    ADD_FAILURE() << "no error";
  } catch (const SectieBibliotheekFout& e) {
    EXPECT_EQ(e.soort(), SectieBibliotheekFout::Soort::NietLeesbaar);
  }
}

TEST(SectieBibliotheekMap, StandaardNaastHetProgrammaAndersDeBronboom) {
  TijdelijkeMap map;
  EXPECT_EQ(StandaardSectiesMap(map.pad().string()),
            (std::filesystem::path(BronDataMap()) / "sections").string());
  std::filesystem::create_directories(map.pad() / "data" / "sections");
  EXPECT_EQ(StandaardSectiesMap(map.pad().string()), (map.pad() / "data" / "sections").string());
}

// The torsion modulus, against hand values from the published tables: IPE 300 It / tf =
// 20.12 cm⁴ / 1.07 cm = 18.80 cm³; HFCHS 168.3x10 It / R with R = (A / (π t) + t) / 2 =
// (49.7 / π + 1) / 2 = 8.41 cm gives 3130 / 8.41 = 372 cm³; a rectangular hollow section
// It (b + h) / (b h). The same section in a kN·mm model is 1000 times the cm³ value.
TEST(SectieBibliotheekWaarden, TorsieModulusPerVorm) {
  // The libraries are kept: Zoek gives a section inside them.
  const SectieBibliotheek ipeLib = LeesSectieBibliotheek(Gedeeld("IPE.Section"), kNm);
  const Sectie& ipe = Zoek(ipeLib, "IPE 300");
  ExpectRel(ipe.WTorsie, 20.12 / 1.07 * 1e-6, 1e-12);
  ExpectRel(ipe.WTorsie * 1e6, 18.80, 5e-4);
  const SectieBibliotheek ipeLibMm = LeesSectieBibliotheek(Gedeeld("IPE.Section"), kNmm);
  const Sectie& ipeMm = Zoek(ipeLibMm, "IPE 300");
  ExpectRel(ipeMm.WTorsie, 20.12 / 1.07 * 1e3, 1e-12);

  const SectieBibliotheek chsLib = LeesSectieBibliotheek(Gedeeld("CHS hot-finished EN 10210.Section"), kNm);
  const Sectie& chs = Zoek(chsLib, "HFCHS 168.3x10.0");
  ExpectRel(chs.WTorsie * 1e6, 372.0, 2e-3);

  struct Geval { const char* naam; const char* familie; const char* waarden; double Wt; };  // cm³
  const Geval gevallen[] = {
      // b 100, h 200 mm: 120 · (10 + 20) / (10 · 20) = 18
      {"rechthoekig", "RECTANGULAR", "10 1 1 120 1 1 0 1 1 100 200 5 5 7", 18.0},
      // a zero flange thickness gives no modulus, not a fault
      {"tf nul", "IPE_SECTION", "10 1 1 120 1 1 0 1 1 100 200 5 0 7", 0.0},
      {"t nul", "CIRCULAR", "10 1 1 120 1 1 0 1 1 0", 0.0},
      {"b maal h nul", "SQUARE", "10 1 1 120 1 1 0 1 1 0 0 5 5 7", 0.0},
      // a family outside the four shape groups has none
      {"hoekstaal", "EQUAL_ANGLE", "10 1 1 120 1 1 0 1 1 100 100 5 5 7", 0.0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const SectieBibliotheek b = LeesSectieBibliotheekTekst(EenSectie(g.familie, "SI_system", g.waarden), kNm, "t");
    EXPECT_NEAR(b.Secties[0].WTorsie, g.Wt * 1e-6, 1e-15);
  }
  // An imperial library divides in inches, without the factor of the SI one.
  const SectieBibliotheek inch =
      LeesSectieBibliotheekTekst(EenSectie("IPE_SECTION", "IMPERIAL_system", "1 1 1 2 1 1 0 1 1 4 8 .2 .5 .3"), lbin, "t");
  ExpectRel(inch.Secties[0].WTorsie, 4.0, 1e-12);
}

// The libraries that come with the program say in their title whether their hollow
// sections are cold-formed (EN 10219) or hot-finished (EN 10210).
TEST(SectieBibliotheekWaarden, KoudGevormdVolgensDeTitel) {
  struct Geval { const char* bestand; bool koud; };
  for (const Geval& g : {Geval{"RHS cold-formed EN 10219.Section", true}, Geval{"CHS cold-formed EN 10219.Section", true},
                         Geval{"SHS cold-formed EN 10219.Section", true}, Geval{"RHS hot-finished EN 10210.Section", false},
                         Geval{"IPE.Section", false}}) {
    SCOPED_TRACE(g.bestand);
    EXPECT_EQ(LeesSectieBibliotheek(Gedeeld(g.bestand), kNm).KoudGevormd, g.koud);
  }
}

// The preview of the open dialog reads the family of the selected file; a name without the
// extension is taken with ".Section".
TEST(SectieBibliotheekVoorbeeld, FamilieVanHetGekozenBestand) {
  EXPECT_EQ(VoorbeeldFamilie(Gedeeld("UPN.Section")), SectieVorm::UVormig);
  EXPECT_EQ(VoorbeeldFamilie(Gedeeld("IPE")), SectieVorm::IofH);
  EXPECT_EQ(VoorbeeldFamilie(Gedeeld("Equal angles EN 10056-1.Section")), SectieVorm::Geen);
  EXPECT_EQ(VoorbeeldFamilie(Gedeeld("missing.Section")), std::nullopt);
}
