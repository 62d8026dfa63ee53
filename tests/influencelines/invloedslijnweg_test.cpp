// The influence-line calculation through the calculation road: the user's model stays as
// entered, the results hold the cut model and the ordinates, the report the extremes.
#include <gtest/gtest.h>

#include "calculation/berekeningsweg.h"
#include "calculation/lineairstatisch2d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "influencelines/invloedsordinaten2d.h"
#include "modelfiles/invoerbestand2d.h"
#include "numbers/format.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// A simply supported beam of span L (hinge at node 1, roller at node 2) with one
// influence line on its bar at `plaats`.
kvtest::ModelBouwer2D LiggerMetLijn(double L, double plaats) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.Knoop(0, 0);
  b.Knoop(L, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Scharnier(1);
  b.Oplegging(2, VrijeWaarde, 0, VrijeWaarde);
  b.m.AantalInvloedslijnen = 1;
  b.m.Invloedslijnen.StaafNr = {0, 1};
  b.m.Invloedslijnen.Plaats = {0, plaats};
  return b;
}

TEST(InvloedslijnWeg, LiggerMetTweeLasten) {
  // 10 m simply supported beam, section at mid-span, two unit loads 2 m apart: the largest
  // moment 4.0, the largest shear 0.8 (loads at 5+ and 7), the smallest −0.8.
  kvtest::ModelBouwer2D b = LiggerMetLijn(10, 5.0);
  b.m.AantalLastStelsels = 2;
  b.m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 0, 1}, {0, 2, 1}};
  const std::string voor = InvoerTekst2D(b.m);
  kvtest::TijdelijkeMap map;
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("job.kvu");
  Instellingen s;
  s.RTFUitvoer = false;
  s.UitvoerEmachtFormaat = false;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(b.m, o, s, shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  EXPECT_FALSE(u.Resultaten.Statisch2D);
  ASSERT_TRUE(u.Resultaten.Invloedslijnen2D);
  const auto& il = *u.Resultaten.Invloedslijnen2D;
  EXPECT_EQ(il.model.uitgebreid.AantalKnopen, 4);
  ASSERT_EQ(il.ordinaten.size(), 1u);
  EXPECT_NEAR(il.ordinaten[0][0][500][2], 2.5, 1e-5);
  EXPECT_EQ(InvoerTekst2D(b.m), voor);
  const std::string r = kvtest::LeesBestand(o.UitvoerFile);
  EXPECT_NE(r.find(T(1819)), std::string::npos);
  // The heading says in which direction the unit load acts.
  EXPECT_NE(r.find("The load moves IN the direction of the local beam axes\r\n"
                   "The unit load acts across the bar: perpendicular to it, towards its lower side, whichever way "
                   "the bar was drawn (a vertical bar: along its local y axis); on an inclined bar, such as a "
                   "rafter, it is no vertical load. N is positive in tension, M positive when "
                   "the local y side of the section's bar is in tension (a beam drawn from left to right: when it "
                   "sags), V positive when the part before the section pushes the part after it along the local y "
                   "axis."), std::string::npos);
  EXPECT_NE(r.find(T(1820)), std::string::npos);
  EXPECT_NE(r.find("At a distance of   5.000 [m]  in relation to node no. 1"), std::string::npos);
  EXPECT_NE(r.find("MAX. moment          4.000        1"), std::string::npos);
  EXPECT_NE(r.find("MIN. moment          0.000"), std::string::npos);
  EXPECT_NE(r.find(T(1832)), std::string::npos);
}

TEST(InvloedslijnWeg, OngeldigeLijnWordtGemeld) {
  kvtest::ModelBouwer2D b = LiggerMetLijn(10, 12.0);
  b.m.AantalLastStelsels = 1;
  b.m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 0, 1}};
  kvtest::TijdelijkeMap map;
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("job.kvu");
  Instellingen s;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(b.m, o, s, shell);
  EXPECT_NE(u.Afloop, BerekeningsAfloop::Gereed);
  EXPECT_FALSE(u.Resultaten.Invloedslijnen2D);
}

TEST(InvloedslijnWeg, OrdinatenKomenUitDeBerekening) {
  // 8 m simply supported beam, moment line at a = 2 m: the ordinate at x is x(L − a)/L left
  // of the section and a(L − x)/L right of it. The calculation step gives them; the report
  // step only writes them.
  kvtest::ModelBouwer2D b = LiggerMetLijn(8, 2.0);
  kvtest::TijdelijkeMap map;
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("job.kvu");
  Instellingen s;
  s.RTFUitvoer = false;
  OpnameShell shell;
  AfbreekVlag vlag;
  const RekenKader k{o, s, shell, vlag};
  LineairStatisch2D weg;
  ASSERT_TRUE(weg.Voorbereiden(b.m, k) && weg.Bereken(k)) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  const auto il = weg.Resultaten().Invloedslijnen2D;
  ASSERT_TRUE(il);
  ASSERT_EQ(il->ordinaten.size(), 1u);
  // Points 1 … 1001 over the bar: x = 1 m is point 126, x = 2 m point 251, x = 6 m point 751.
  for (const auto& [p, x] : {std::pair{126, 1.0}, {251, 2.0}, {751, 6.0}})
    EXPECT_NEAR(il->ordinaten[0][0][p - 1][2], x <= 2 ? x * 6 / 8 : 2 * (8 - x) / 8, 1e-5) << x;
}

}  // namespace
