#pragma once
// What the tests of the 3D numeric report, its stress section and its envelopes share:
// the static run of a test model, the lines of a report, the date line of the head and
// the fixed-ended beam with an earthquake case.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/opnameshell.h"
#include "model/model.h"
#include "results3d/numeriekrapport3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"

namespace kvtest3d {

/// The date line every test report shows in its head.
inline const std::string kDatum = "Date is: Monday/1 January/2024, at: 12.00 hour";

/// The static results of `m`; a run that fails fails the test.
inline Resultaten3D Bereken(const Model& m) {
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r));
  return r;
}

/// The lines of a report without their line ends.
inline std::vector<std::string> TekstRegels(const std::string& tekst) {
  std::vector<std::string> r;
  std::istringstream s(tekst);
  for (std::string l; std::getline(s, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

/// A simply supported beam (L = 6, kN and m) with `gevallen` base cases, under q = 10
/// along local z in case 1: My = 5x(6 − x), 45 at mid-span.
inline ModelBouwer3D OpgelegdeLigger(int gevallen) {
  ModelBouwer3D b(gevallen);
  b.Knoop(0, 0, 0);
  b.Knoop(6, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.VerdeeldeLast(1, 1, {0, 0, 10}, {0, 0, 10});
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

/// A fixed-ended beam (L = 6, kN and m) under q = 10 along local z in case 1, with
/// `combinaties` combinations 1.0 × case 1.
inline ModelBouwer3D IngeklemdeLigger(int combinaties) {
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(6, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Inklemming(1);
  b.Inklemming(2);
  b.VerdeeldeLast(1, 1, {0, 0, 10}, {0, 0, 10});
  for (int k = 0; k < combinaties; ++k) b.Combinatie({1}, {1.0});
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

/// Makes case 2 the earthquake case and combination `c` (from 1) 1.0 × case 1 + 0.3 × the
/// earthquake case.
inline void MetAardbeving(ModelBouwer3D& b, int c) {
  b.m.Aardbeving.Ingeschakeld = true;
  b.m.Aardbeving.Belastinggeval = 2;
  const auto i = static_cast<std::size_t>(c - 1);
  b.m.CombinatieBasisBelastingen[i] = {1, 2};
  b.m.CombinatieFactoren[i] = {1.0, 0.3};
  b.m.AantalBasisBelastingenInCombinatie[i] = 2;
}

/// The base cases `gevallen` of the bars `staven`, each with `sneden` divisions.
inline NumeriekeUitvoerKeuze3D Keuze(std::vector<int> gevallen, std::vector<int> staven, int sneden = 10) {
  NumeriekeUitvoerKeuze3D k;
  k.BasisBelastingenUitvoeren = true;
  k.UitvoerBasisBelastingen = std::move(gevallen);
  k.UitvoerStaven = std::move(staven);
  k.AantalSneden = sneden;
  return k;
}

}  // namespace kvtest3d
