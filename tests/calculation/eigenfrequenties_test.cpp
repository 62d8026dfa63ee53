// The natural-frequency roads under the driver, without windows: the mode count asked
// through the shell and checked, the report lines of both dimensions in plain and rich
// text for a mass on a massless column (ω² = 3EI/(M·L³) and EA/(M·L) by hand), and the
// failures (a mechanism, a cancelled question).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "calculation/berekeningsweg.h"
#include "calculation/eigenfrequenties2d.h"
#include "calculation/eigenfrequenties3d.h"
#include "calculation/modeaantal.h"
#include "checks/knikverhouding.h"
#include "core/opnameshell.h"
#include "numbers/format.h"
#include "report/rapportschrijver.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace eigenfrequenties_test {

namespace {

using kvtest::T;

constexpr double L = 4, E = 2e8, A = 0.01, I = 1e-4, M = 1000;  // kN, m; kg

// A vertical column clamped at node 1, a mass M at its top (node 2), no bar mass.
Model Kolom2D(bool lumped) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = false;
  b.m.GeconcentreerdeMassamatrix = lumped;
  b.Knoop(0, 0);
  b.Knoop(0, L);
  b.Staaf(1, 2, E, A, I);
  b.Inklemming(1);
  b.m.KnoopMassas.assign(3, {0, 0});
  b.m.KnoopMassas[1] = {M, 0};
  return b.m;
}

Model Kolom3D(bool lumped) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = false;
  b.m.GeconcentreerdeMassamatrix = lumped;
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, L);
  b.Staaf(1, 2, E, 8e7, A, 2e-4, I, 2 * I);
  b.Inklemming(1);
  b.m.KnoopMassas.assign(2, {0, 0, 0, 0});
  b.m.KnoopMassas[1] = {M, 0, 0, 0};
  return b.m;
}

BerekeningsOpdracht Opdracht(const std::string& uitvoer) {
  BerekeningsOpdracht o;
  o.UitvoerFile = uitvoer;
  o.Tijdstip = kvtest::kTijd;
  return o;
}

/// The report part after the echo: from the heading of the frequencies on.
std::string Deel(const std::string& rapport) {
  const std::size_t p = rapport.find(T(556));
  return p == std::string::npos ? std::string() : rapport.substr(p);
}

TEST(ModeAantal, InvoerZoalsHetVensterHaarLeest) {
  struct Geval { const char* invoer; int aantal, tekst; };
  const Geval gevallen[] = {{"  10", 10, 0}, {"12x", 12, 0}, {"13", 13, 1620}, {" +3 modes", 3, 0},
                            {"abc", 0, 1621}, {"", 0, 1621}, {"0", 0, 1621}, {"-2", -2, 1621},
                            {"99999999999999", 2147483647, 1620}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.invoer);
    const ModeAantalInvoer r = LeesModeAantal(g.invoer, 12);
    EXPECT_EQ(r.aantal, g.aantal);
    EXPECT_EQ(r.tekst, g.tekst);
  }
  EXPECT_EQ(LeesModeAantal("  10", 0).tekst, 1620);  // every component fixed: nothing admissible
}

TEST(Eigenfrequenties2DWeg, RapportVanMassaOpKolomPlatEnRijk) {
  // Lumped: the two translations of the top carry the mass; bending ω² = 3EI/(M·L³)
  // (1000 × for kN), axial ω² = EA/(M·L). A sway of +1 to +X turns the top clockwise by
  // 3/(2L): −3/(2L) counter-clockwise, as the static report counts rotations.
  const double w1 = std::sqrt(3 * 1000 * E * I / (M * L * L * L)), w2 = std::sqrt(1000 * E * A / (M * L));
  for (const bool rtf : {false, true}) {
    SCOPED_TRACE(rtf ? "rtf" : "plat");
    kvtest::TijdelijkeMap map;
    OpnameShell shell;
    shell.ModeAantalAntwoord(2);
    const auto u = Berekeningsweg().VoerUit(Kolom2D(true), Opdracht(map.bestand("k.kvu")), kvtest::Opties(rtf, true), shell);
    ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
    EXPECT_TRUE(shell.Berichten().empty());
    ASSERT_EQ(shell.ModeAantalVragen().size(), 1u);
    EXPECT_FALSE(shell.ModeAantalVragen()[0].drieD);
    EXPECT_EQ(shell.ModeAantalVragen()[0].maximum, 2);
    ASSERT_TRUE(u.Resultaten.Eigen);
    const EigenResultaten& r = *u.Resultaten.Eigen;
    ExpectRel(r.Omega(1), w1, 1e-10);
    ExpectRel(r.Omega(2), w2, 1e-10);
    ExpectRel(r.EigenVormen[1][2][3], -3 / (2 * L), 1e-10);
    const std::string deel = Deel(kvtest::LeesBestand(map.bestand("k.kvu")));
    auto E5 = [](double x) { return FormatFloat(" 0.00000E+00;-0.00000E+00", x); };
    const double twee = 6.283185307179586;
    if (!rtf) {
      const std::string verwacht =
          "*** OUTPUT calculation Eigen-frequencies\r\n"
          "Lumped mass matrix\r\n"
          "One element per bar gives converged natural frequencies; no bar was divided.\r\n"
          "Analyses made for the division of the bars: " + std::to_string(r.analyses) +
          "\r\n\r\n\r\n"
          "Eigen-mode no. 1\r\n"
          "Eigen-value= " + E5(1 / (w1 * w1)) +
          "\r\n"
          "Natural period=   " + E5(twee / w1) +
          " [s]\r\n"
          "Circle frequency= " + E5(w1) +
          " [rad/s]\r\n"
          "Frequency=        " + E5(w1 / twee) +
          " [Hz]\r\n\r\n"
          "The Eigen-vectors are:\r\n"
          "Node  no.      Ux           Uy       phi [rad]\r\n"
          "--------+-------------+-------------+-----------\r\n\r\n"
          "    1           0            0            0\r\n"
          "    2    1.00000E+00   0.00000E+00  " + E5(-3 / (2 * L)) +
          "\r\n\r\n\r\n"
          "Eigen-mode no. 2\r\n"
          "Eigen-value= " + E5(1 / (w2 * w2)) +
          "\r\n"
          "Natural period=   " + E5(twee / w2) +
          " [s]\r\n"
          "Circle frequency= " + E5(w2) +
          " [rad/s]\r\n"
          "Frequency=        " + E5(w2 / twee) +
          " [Hz]\r\n\r\n"
          "The Eigen-vectors are:\r\n"
          "Node  no.      Ux           Uy       phi [rad]\r\n"
          "--------+-------------+-------------+-----------\r\n\r\n"
          "    1           0            0            0\r\n"
          "    2    0.00000E+00   1.00000E+00   0.00000E+00\r\n\r\n\r\n"
          "*** End calculation Eigen-frequencies\r\n\r\n";
      EXPECT_EQ(deel, verwacht);
    } else {
      // Rich text: the same lines with their formats; the scaled maximum blue and bold,
      // and the closing line.
      const std::string blauw = "\\cf" + std::to_string(RTFKleurIndex(kleur::Blauw)) + "\\b  1.00000E+00";
      EXPECT_NE(deel.find(blauw), std::string::npos) << deel;
      EXPECT_EQ(deel.substr(deel.size() - 8), "\\par }\r\n");
    }
  }
}

TEST(Eigenfrequenties3DWeg, ConsistentRapportEnEnFurther) {
  // The stiffer plane (2I) gives the second mode; "And further..." when the earthquake
  // data admit more modes than were asked.
  kvtest::TijdelijkeMap map;
  Model m = Kolom3D(false);
  m.Aardbeving.MaxAantalEigenFrequenties = 6;
  OpnameShell shell;
  shell.ModeAantalAntwoord(1);
  const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("k.k3u")), kvtest::Opties(false, false), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_EQ(shell.ModeAantalVragen().size(), 1u);
  EXPECT_TRUE(shell.ModeAantalVragen()[0].drieD);
  EXPECT_EQ(shell.ModeAantalVragen()[0].maximum, 6);
  const double w1 = std::sqrt(3 * 1000 * E * I / (M * L * L * L));
  ExpectRel(u.Resultaten.Eigen->Omega(1), w1, 1e-10);
  const std::string deel = Deel(kvtest::LeesBestand(map.bestand("k.k3u")));
  auto E5 = [](double x) { return FormatFloat(" 0.00000E+00;-0.00000E+00", x); };
  const std::string verwacht =
      "*** OUTPUT calculation Eigen-frequencies\r\n"
      "Consistent mass matrix\r\n"
      "One element per bar gives converged natural frequencies; no bar was divided.\r\n"
      "Analyses made for the division of the bars: " + std::to_string(u.Resultaten.Eigen->analyses) +
      "\r\n\r\n"
      "Eigen-mode no. 1\r\n"
      "Eigen-value= " + FmtF(1 / (w1 * w1), 8, 6) +
      "\r\n"
      "Natural period=   " + FmtF(6.283185307179586 / w1, 9, 6) +
      " [s]\r\n"
      "Circle frequency= " + FmtF(w1, 9, 6) +
      " [rad/s]\r\n"
      "Frequency=        " + FmtF(w1 / 6.283185307179586, 9, 6) +
      " [Hz]\r\n\r\n"
      "The Eigen-vectors are:\r\n"
      "Node no.      Ux           Uy            Uz       phiX [rad]    phiY [rad]     phiZ [rad]\r\n"
      "-------+-------------+-------------+------------+-------------+--------------+-----------\r\n"
      "   1    0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00\r\n"
      "   2    1.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00  " + E5(3 / (2 * L)) +
      "   0.00000E+00\r\n"
      "And further...\r\n\r\n"
      "*** End calculation Eigen-frequencies\r\n\r\n";
  EXPECT_EQ(deel, verwacht);
}

TEST(Eigenfrequenties2DWeg, RapportZegtHoeFijnDeLiggerVerdeeldWerd) {
  // A simply supported steel beam of one bar with its own mass: ω1 = π²·√(EI/(ρA·L⁴)),
  // which one element gives 11 % too high. The report says under its heading into how many
  // elements the analysis divided the bar (its inner points; the last division its
  // progress lines name, text 9040) and how many analyses it made (each analysis writes
  // its progress line 4346).
  constexpr double Lb = 6, rho = 7850;
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = false;
  b.Knoop(0, 0);
  b.Knoop(Lb, 0);
  b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(1, 2, E, A, I) - 1)][3] = rho;
  b.Scharnier(1);
  b.Scharnier(2);
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  shell.ModeAantalAntwoord(1);
  const auto u = Berekeningsweg().VoerUit(b.m, Opdracht(map.bestand("b.kvu")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(u.Resultaten.Eigen);
  const EigenResultaten& r = *u.Resultaten.Eigen;
  const double pi = 3.141592653589793;
  ExpectRel(r.Omega(1), pi * pi * std::sqrt(1000 * E * I / (rho * A * std::pow(Lb, 4))), 1e-4);
  ASSERT_TRUE(r.geconvergeerd);
  const StaafDeling* d = r.EigenVormen.Deling(0);
  ASSERT_NE(d, nullptr);
  const int elementen = static_cast<int>(d->knopen.size()) + 1;
  int analyses = 0, laatste = 1;
  for (const std::string& regel : shell.VoortgangRegels()) {
    analyses += regel == T(4346);
    if (regel.rfind(T(9040), 0) == 0) laatste = std::stoi(regel.substr(T(9040).size()));
  }
  EXPECT_EQ(laatste, elementen);
  EXPECT_GE(analyses, 2);
  const std::string deel = Deel(kvtest::LeesBestand(map.bestand("b.kvu")));
  EXPECT_EQ(deel.rfind(T(556) + "\r\n" + T(4648) + "\r\n" + T(9040) + std::to_string(elementen) + "\r\n" + T(9862) +
                           std::to_string(analyses) + "\r\n\r\n",
                       0),
            0u)
      << deel.substr(0, 400);
  EXPECT_EQ(deel.find(T(9041)), std::string::npos);
}

/// The column as timber under the Eurocode 5 check: E_0,mean = 11000 N/mm² (1.1e7 kN/m²)
/// entered, solid timber with γM 1.3, and I raised so that E·I stays that of the steel
/// column: the hand values above hold when the mean modulus is taken.
void Hout(Model& m) {
  m.SpanningsControleEC5 = true;
  std::array<bool, 9> soort{};
  soort[0] = true;
  m.StEig.HoutMateriaalfactor = {soort};
  m.StEig.HoutMateriaalfactorWaarde = {1.3};
  m.StEig.HoutServiceKlasse = {{true, false, false}};
  m.StEig.HoutBelastingduurKlasse = {{false, false, true, false, false}};
  const double factor = E / 1.1e7;
  auto& se = m.StEig.SE[0];
  se[0] = 1.1e7;
  if (m.ProgrammaModus == "Kalvo2D") se[2] *= factor;
  else se[4] *= factor, se[5] *= factor;
}

TEST(EigenfrequentiesWeg, HoutMetGemiddeldeElasticiteitsmodulus) {
  // A vibration takes the mean stiffness E_0,mean (EN 1995-1-1 2.2.3, 7.3), not the design
  // value E/γM of the static solver: ω² = 3·E_0,mean·I/(M·L³), as for the steel column of
  // the same E·I. With E/γM it would be 1.3 times smaller.
  const double w1 = std::sqrt(3 * 1000 * E * I / (M * L * L * L));
  for (const bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    kvtest::TijdelijkeMap map;
    Model m = drieD ? Kolom3D(true) : Kolom2D(true);
    Hout(m);
    OpnameShell shell;
    shell.ModeAantalAntwoord(1);
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand(drieD ? "k.k3u" : "k.kvu")),
                                            kvtest::Opties(false, true), shell);
    ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
    ASSERT_TRUE(u.Resultaten.Eigen);
    ExpectRel(u.Resultaten.Eigen->Omega(1), w1, 1e-10);
  }
}

TEST(Eigenfrequenties2DWeg, AfgebrokenVraagTeVeelModesEnMechanisme) {
  kvtest::TijdelijkeMap map;
  {
    // Cancelled: nothing said, no results.
    OpnameShell shell;
    shell.ModeAantalAntwoord(std::nullopt);
    const auto u = Berekeningsweg().VoerUit(Kolom2D(false), Opdracht(map.bestand("a.kvu")), kvtest::Opties(false), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
    EXPECT_TRUE(shell.Berichten().empty());
    EXPECT_FALSE(u.Resultaten.Eigen);
  }
  {
    // Headless: the dialog's default of 10 is more than the 2 admissible.
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(Kolom2D(true), Opdracht(map.bestand("b.kvu")), kvtest::Opties(false), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, T(1620));
  }
  {
    // A hinged column top and bottom without a beam: a mechanism.
    Model m = Kolom2D(false);
    m.Opleggingen[1] = {0, 0, VrijeWaarde};
    OpnameShell shell;
    shell.ModeAantalAntwoord(1);
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("c.kvu")), kvtest::Opties(false), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, T(4343));
  }
}

TEST(Eigenfrequenties2DWeg, NoemtGeenKniklengteverhoudingen) {
  // A buckling check is on and the column has no ratio, so a static run names it as taken
  // by default; a natural-frequency run checks no member and says nothing of it.
  Model m = Kolom2D(true);
  m.KnikControleElastisch = true;
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  shell.ModeAantalAntwoord(2);
  const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("k.kvu")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_FALSE(StandaardKnikVerhoudingMelding(m, 20000).empty());
  for (const std::string& r : shell.VoortgangRegels()) EXPECT_EQ(r.find(T(9550)), std::string::npos) << r;
}

}  // namespace

}  // namespace eigenfrequenties_test
