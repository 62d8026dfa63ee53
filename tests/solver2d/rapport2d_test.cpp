/*
 * Runs a small frame with two load cases through the analysis and prints its input echo and
 * results as plain text; only the success of the run is asserted.
 */
#include "solver2d/rapport2d.h"

#include <gtest/gtest.h>
#include <iostream>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "modelbouwer2d.h"
#include "report/echo2d.h"
#include "solver2d/berekening2d.h"

TEST(Rapport2D, Smoke) {
  kvtest::ModelBouwer2D b(2);
  b.m.StatischeBerekening = true;
  // Entry 0 stays blank so that the texts line up with load cases numbered from 1.
  b.m.BasisBelastingTeksten = {"", "Permanent", "Wind"};
  b.m.CombinatieTeksten = {"", "ULS"};
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 3), n3 = b.Knoop(4, 3);
  b.Staaf(n1, n2, 2e8, 0.01, 1e-4);
  b.Staaf(n2, n3, 2e8, 0.01, 1e-4);
  b.Inklemming(n1);
  b.KnoopLast(1, n3, 0, -10, 0);
  b.KnoopLast(2, n2, 5, 0, 0);
  b.m.AantalKnoopBelastingen = {1, 1, 0};
  // Factored loads: -10 · 1.35 = -13.5 at n3 and 5 · 1.5 = 7.5 at n2.
  b.Combinatie({1, 2}, {1.35, 1.5});
  Instellingen s;
  s.RTFUitvoer = false;
  s.UitvoerEmachtFormaat = false;
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2D(b.m, RekenOpties2D{}, shell, r));
  std::cout << EchoInvoer2DTekst("x.kvu", b.m, s, EchoDoel::Berekening, "2024-01-01 12:00:00")
            << Resultaten2DTekst(b.m, r, s);
}
