/*
 * Checks the unit conversion by rebuilding small 2D and 3D models, converting them in place and
 * comparing selected values with the old value times a power of the length factor and of the force
 * factor. The two model builders and the two field lists belong together: a list entry reaches
 * into a fixed position that its builder must have filled. A common helper reads the values, sets
 * the new units on the model, passes the old units as the remembered pair and compares afterwards.
 * Further tests pin exact everyday numbers, the calls that convert nothing, with their messages,
 * the session flags, and the stand-alone factor functions for lengths, forces, line loads and self
 * weight.
 */
#include "numbers/eenheden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/opnameshell.h"
#include "model/model.h"
#include "model/sessie.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

// Short name that keeps the tables below readable. The value marks a free or rigid entry and is
// recognised by its exact value, so a conversion that scaled it would turn it into an ordinary
// number.
constexpr double V = VrijeWaarde;

/// One model value with its dimension L^p·F^q; p = q = 0 means it must not change.
struct Veld {
  // Label for the failure trace. The checks run in a loop, so without it a failure would not tell
  // which quantity was wrong.
  std::string naam;
  // Returns a reference into whichever model it is given, so one entry reads the value both before
  // and after the conversion. It holds no pointer of its own and therefore also works on a copy of
  // the model.
  std::function<double&(Model&)> waarde;
  // Exponents of length and force: a modulus of elasticity is force per area, so p = -2 and q = 1,
  // and a moment is p = 1 and q = 1.
  int p, q;
};

/// A 2D model holding one value of every kind the conversion touches, and some it must
/// leave alone (stresses, densities, angles, ratios, the sentinel, a hinge).
Model Model2D() {
  // The numbers are chosen to be nonzero wherever a power is tested, because a zero would pass
  // with any factor. Several tables also hold empty or all-zero rows, so that the conversion meets
  // those too.
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  // Units kN and m. ControleerOmrekening overwrites this pair, so the same numbers also serve as
  // N-mm or lb-in input; the check is on ratios and does not need them to be realistic there.
  m.Eenheden = {1, 1};
  m.AantalKnopen = 2;
  m.AantalStaven = 2;
  m.AantalBasisBelastingen = 1;
  m.KnoopCoordinaten = {{3, 0}, {7, 4}};
  m.Imperfecties = {{0.01, 0}, {0, 0}};
  // Row 1 mixes the three cases: a prescribed displacement that scales with length, a free
  // direction that must keep its marker, and a prescribed rotation in radians that has no unit to
  // convert.
  m.Opleggingen = {{0, 0, 0}, {0.01, V, 0.002}, {V, V, V}};
  m.StaafKnopen = {{1, 2}, {2, 1}};
  m.StaafAansluitingen.resize(3);
  // Four kinds of stiffness in one row: a rotational spring (force times length), an axial spring
  // (force per length), 0 for a hinge and the marker for a rigid connection. From kN-m to kN-mm
  // they become 5e6, 200, 0 and the unchanged marker.
  m.StaafAansluitingen[0].AanSluitStijfheid = {5000, 2e5, 0, V};
  m.Excentriciteiten = {{0.1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  // These flags are shifted by one against the SE rows: entry 1 (true) belongs to SE[0] and entry
  // 2 (false) to SE[1]. The flag decides what the columns of an SE row mean, so a wrong index
  // would apply the wrong powers.
  m.StEig.PrismatischeStaaf = {false, true, false};
  // Columns 1 and 2 depend on the kind of bar. In the prismatic first row they are A and I,
  // scaling with L² and L⁴; in the tapered second row they are the heights at both ends, scaling
  // with L.
  m.StEig.SE = {{2.1e8, 0.01, 1e-4, 7850, 2e-4, 3e-4, 1.2, 0.3, 235, 200, 0.2, 1.14},
                {2.1e8, 0.5, 0.4, 2400, 0, 0, 0, 0, 0, 0, 0.3, 0},
                std::vector<double>(12, 0)};
  m.StEig.StaafGewapendbeton = {{0, 30, 500, 0.03, 0.035}, {0, 0, 0, 0, 0}};
  m.StEig.PlastischeScharnieren2D = {{100, 120, 500, 600, 1.1, 2.2}, {}};
  m.PlastischeScharnierenBerekenen = false;  // the capacities are rescaled all the same
  m.KnikEnKip2D.TraagheidsMomentUitvlak = {2e-5, 0};
  m.KnikEnKip2D.TorsieTraagheidsMoment2D = {3e-6, 0};
  m.KnikEnKip2D.KnikInVlakVerhouding = {0.7, 0};
  m.OntwerpOptie.Eigenschappen2D = {{}, {0.02, 4e-4, 5e-4, 6e-4, 1.15, 7e-5}};
  // The second node has no columns at all, so the conversion may not assume that a row exists in
  // full for every node.
  m.KnoopBelastingen = {{10, 20, 30, 0, 0, 0, 0}, {}};
  // Bar loads are kept as parallel columns per load case: the entries with the same index in all
  // columns form one load. Intensities scale with F/L, while the angle of 45 has to stay 45.
  m.StaafVerdeeldeBelastingen = {{{1}, {5}, {6}, {45}, {false}}};
  m.StaafBlokBelastingen = {{{1}, {0.5}, {7}, {1.5}, {8}, {90}, {false}}};
  m.StaafDriehoekBelastingen = {{{1}, {2}, {9}, {90}, {false}}};
  m.StaafPuntBelastingen = {{{2}, {1.5}, {30}, {11}, {false}}};
  m.StaafMomentBelastingen = {{{2}, {2.5}, {12}, {false}}};
  m.TemperatuurBelastingen2D.TempBelGrootte = {{{20, 15, 1.2e-5}}};
  m.WillekeurigeBelastingen2D.Belasting = {{std::array<double, 22>{}}};
  auto& w = m.WillekeurigeBelastingen2D.Belasting[0][0];
  // After the angle in element 1 follow ten pairs of position and intensity, at 2 and 3 up to 20
  // and 21. The first and the last pair are filled, so that a loop that starts late or stops early
  // is noticed.
  w[1] = 30, w[2] = 0.5, w[3] = 4, w[20] = 2.5, w[21] = 6;
  m.AantalVerendeKnopen = 1;
  // Row 0 is an unused empty row and the spring sits in row 1; within the row the stiffnesses
  // start at element 1. The marker in element 3 must survive the conversion.
  m.VerendeKnopen.Veerstijfh = {{}, {0, 100, 200, V, 0, 0, 0}};
  m.VerendeKnopen.PlastischX = {{}, {50, -50}};
  m.VerendeKnopen.PlastischRot = {{}, {70, -70}};
  m.AantalBeddingStaven = 1;
  m.Bedding.BeddingGrootte = {{0, 4000}};
  m.GekoppeldeKnopen.resize(2);
  auto& t = m.GekoppeldeKnopen[1];
  // The coupling matrix mixes displacements and rotations, so the power depends on the position:
  // displacement from rotation scales with L, rotation from displacement with 1/L, and like from
  // like not at all. From m to mm T[0][2] goes from 0.5 to 500 and T[2][1] from 4 to 0.004.
  t.T = {{{1, 0, 0.5}, {0, 1, 0.25}, {2, 4, 1}}};
  // The constant part of the coupling: the x row is a displacement and scales with L, the last row
  // is a rotation and stays as it is.
  t.C = {{{0.01, 0.02}, {0.03, 0}, {0.001, 0}}};
  // Mass itself is not converted, but the mass moment of inertia beside it is mass times length
  // squared: 250 becomes 2.5e8 going from m to mm.
  m.KnoopMassas = {{100, 250}, {0, 0}, {0, 0}};
  m.SchijfEigenschappen = {{3e7, 0.2, 0.2, 2500}};
  m.SchijfNetten.resize(1);
  m.SchijfNetten[0].BorderConditions = {{0.004, V}};
  m.SchijfNetten[0].PuntCoordinaten = {{1.5, 2.5}};
  m.Invloedslijnen.Plaats = {0, 1.25};
  m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 3.5, 150}};
  m.MaxXCoordRaster = 10;
  return m;
}

// The expected powers are written out by hand instead of being taken from the conversion, so an
// error there cannot hide itself. A new field in Model2D that has a unit needs an entry here, or
// nothing checks it.
std::vector<Veld> Velden2D() {
  using M = Model&;
  // Entries with powers 0, 0 matter as much as the others: they catch a conversion that touches
  // too much. Note that E scales with F/L² while the allowable stress and the concrete grade are
  // expected to stay unchanged.
  return {
      {"coordinate", [](M m) -> double& { return m.KnoopCoordinaten[0][0]; }, 1, 0},
      {"deviation", [](M m) -> double& { return m.Imperfecties[0][0]; }, 1, 0},
      {"prescribed X", [](M m) -> double& { return m.Opleggingen[1][0]; }, 1, 0},
      {"free Y", [](M m) -> double& { return m.Opleggingen[1][1]; }, 0, 0},
      {"prescribed rotation", [](M m) -> double& { return m.Opleggingen[1][2]; }, 0, 0},
      {"flexural spring", [](M m) -> double& { return m.StaafAansluitingen[0].AanSluitStijfheid[0]; }, 1, 1},
      {"axial spring", [](M m) -> double& { return m.StaafAansluitingen[0].AanSluitStijfheid[1]; }, -1, 1},
      {"hinge", [](M m) -> double& { return m.StaafAansluitingen[0].AanSluitStijfheid[2]; }, 0, 0},
      {"rigid", [](M m) -> double& { return m.StaafAansluitingen[0].AanSluitStijfheid[3]; }, 0, 0},
      {"offset", [](M m) -> double& { return m.Excentriciteiten[0][0]; }, 1, 0},
      {"E", [](M m) -> double& { return m.StEig.SE[0][0]; }, -2, 1},
      {"A", [](M m) -> double& { return m.StEig.SE[0][1]; }, 2, 0},
      {"I", [](M m) -> double& { return m.StEig.SE[0][2]; }, 4, 0},
      {"density", [](M m) -> double& { return m.StEig.SE[0][3]; }, 0, 0},
      {"W above", [](M m) -> double& { return m.StEig.SE[0][4]; }, 3, 0},
      {"W under", [](M m) -> double& { return m.StEig.SE[0][5]; }, 3, 0},
      {"Poisson", [](M m) -> double& { return m.StEig.SE[0][7]; }, 0, 0},
      {"max tension", [](M m) -> double& { return m.StEig.SE[0][8]; }, 0, 0},
      {"width", [](M m) -> double& { return m.StEig.SE[0][10]; }, 1, 0},
      {"Wp/We", [](M m) -> double& { return m.StEig.SE[0][11]; }, 0, 0},
      {"height at I (tapered)", [](M m) -> double& { return m.StEig.SE[1][1]; }, 1, 0},
      {"height at J (tapered)", [](M m) -> double& { return m.StEig.SE[1][2]; }, 1, 0},
      {"concrete grade", [](M m) -> double& { return m.StEig.StaafGewapendbeton[0][1]; }, 0, 0},
      {"cover top (prismatic bar)", [](M m) -> double& { return m.StEig.StaafGewapendbeton[0][3]; }, 1, 0},
      {"cover bottom", [](M m) -> double& { return m.StEig.StaafGewapendbeton[0][4]; }, 1, 0},
      {"plastic moment", [](M m) -> double& { return m.StEig.PlastischeScharnieren2D[0].MPJ; }, 1, 1},
      {"plastic normal force", [](M m) -> double& { return m.StEig.PlastischeScharnieren2D[0].NPI; }, 0, 1},
      {"interaction alfa", [](M m) -> double& { return m.StEig.PlastischeScharnieren2D[0].Alfa; }, 0, 0},
      {"I out of plane", [](M m) -> double& { return m.KnikEnKip2D.TraagheidsMomentUitvlak[0]; }, 4, 0},
      {"torsion constant 2D", [](M m) -> double& { return m.KnikEnKip2D.TorsieTraagheidsMoment2D[0]; }, 4, 0},
      {"buckling ratio", [](M m) -> double& { return m.KnikEnKip2D.KnikInVlakVerhouding[0]; }, 0, 0},
      {"design list A", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen2D[1][0]; }, 2, 0},
      {"design list I", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen2D[1][1]; }, 4, 0},
      {"design list W", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen2D[1][3]; }, 3, 0},
      {"design list ratio", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen2D[1][4]; }, 0, 0},
      {"design list I out of plane", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen2D[1][5]; }, 4, 0},
      {"node force X", [](M m) -> double& { return m.KnoopBelastingen[0][0]; }, 0, 1},
      {"node force Y", [](M m) -> double& { return m.KnoopBelastingen[0][1]; }, 0, 1},
      {"node moment", [](M m) -> double& { return m.KnoopBelastingen[0][2]; }, 1, 1},
      {"distributed q1", [](M m) -> double& { return m.StaafVerdeeldeBelastingen[0].Q1[0]; }, -1, 1},
      {"distributed angle", [](M m) -> double& { return m.StaafVerdeeldeBelastingen[0].HQ[0]; }, 0, 0},
      {"block start", [](M m) -> double& { return m.StaafBlokBelastingen[0].B1[0]; }, 1, 0},
      {"block intensity", [](M m) -> double& { return m.StaafBlokBelastingen[0].F2[0]; }, -1, 1},
      {"triangle top", [](M m) -> double& { return m.StaafDriehoekBelastingen[0].XD[0]; }, 1, 0},
      {"triangle intensity", [](M m) -> double& { return m.StaafDriehoekBelastingen[0].DF[0]; }, -1, 1},
      {"point position", [](M m) -> double& { return m.StaafPuntBelastingen[0].XF[0]; }, 1, 0},
      {"point force", [](M m) -> double& { return m.StaafPuntBelastingen[0].FF[0]; }, 0, 1},
      {"point angle", [](M m) -> double& { return m.StaafPuntBelastingen[0].HF[0]; }, 0, 0},
      {"couple position", [](M m) -> double& { return m.StaafMomentBelastingen[0].MX[0]; }, 1, 0},
      {"couple", [](M m) -> double& { return m.StaafMomentBelastingen[0].MM[0]; }, 1, 1},
      {"mean temperature", [](M m) -> double& { return m.TemperatuurBelastingen2D.TempBelGrootte[0][0][0]; }, 0, 0},
      {"temperature gradient", [](M m) -> double& { return m.TemperatuurBelastingen2D.TempBelGrootte[0][0][1]; }, -1, 0},
      {"arbitrary angle", [](M m) -> double& { return m.WillekeurigeBelastingen2D.Belasting[0][0][1]; }, 0, 0},
      {"arbitrary position 1", [](M m) -> double& { return m.WillekeurigeBelastingen2D.Belasting[0][0][2]; }, 1, 0},
      {"arbitrary intensity 1", [](M m) -> double& { return m.WillekeurigeBelastingen2D.Belasting[0][0][3]; }, -1, 1},
      {"arbitrary position 10", [](M m) -> double& { return m.WillekeurigeBelastingen2D.Belasting[0][0][20]; }, 1, 0},
      {"arbitrary intensity 10", [](M m) -> double& { return m.WillekeurigeBelastingen2D.Belasting[0][0][21]; }, -1, 1},
      {"node spring X", [](M m) -> double& { return m.VerendeKnopen.Veerstijfh[1][1]; }, -1, 1},
      {"node spring rotation", [](M m) -> double& { return m.VerendeKnopen.Veerstijfh[1][2]; }, -1, 1},
      {"node spring free", [](M m) -> double& { return m.VerendeKnopen.Veerstijfh[1][3]; }, 0, 0},
      {"spring limit X", [](M m) -> double& { return m.VerendeKnopen.PlastischX[1][1]; }, 0, 1},
      {"spring limit moment", [](M m) -> double& { return m.VerendeKnopen.PlastischRot[1][0]; }, 1, 1},
      {"bedding", [](M m) -> double& { return m.Bedding.BeddingGrootte[0][1]; }, -2, 1},
      {"tie x from rotation", [](M m) -> double& { return m.GekoppeldeKnopen[1].T[0][2]; }, 1, 0},
      {"tie rotation from y", [](M m) -> double& { return m.GekoppeldeKnopen[1].T[2][1]; }, -1, 0},
      {"tie x from x", [](M m) -> double& { return m.GekoppeldeKnopen[1].T[0][0]; }, 0, 0},
      {"tie offset x", [](M m) -> double& { return m.GekoppeldeKnopen[1].C[0][0]; }, 1, 0},
      {"tie offset rotation", [](M m) -> double& { return m.GekoppeldeKnopen[1].C[2][0]; }, 0, 0},
      {"mass", [](M m) -> double& { return m.KnoopMassas[0][0]; }, 0, 0},
      {"mass moment of inertia", [](M m) -> double& { return m.KnoopMassas[0][1]; }, 2, 0},
      {"disc E", [](M m) -> double& { return m.SchijfEigenschappen[0].EMod; }, -2, 1},
      {"disc thickness", [](M m) -> double& { return m.SchijfEigenschappen[0].Dikte; }, 1, 0},
      {"disc density", [](M m) -> double& { return m.SchijfEigenschappen[0].Dichtheid; }, 0, 0},
      {"disc edge X", [](M m) -> double& { return m.SchijfNetten[0].BorderConditions[0][0]; }, 1, 0},
      {"disc edge free", [](M m) -> double& { return m.SchijfNetten[0].BorderConditions[0][1]; }, 0, 0},
      {"mesh point", [](M m) -> double& { return m.SchijfNetten[0].PuntCoordinaten[0][1]; }, 1, 0},
      {"influence line place", [](M m) -> double& { return m.Invloedslijnen.Plaats[1]; }, 1, 0},
      {"load train place", [](M m) -> double& { return m.InvloedslijnLastStelsel[1][1]; }, 1, 0},
      {"load train size", [](M m) -> double& { return m.InvloedslijnLastStelsel[1][2]; }, 0, 1},
      {"lattice", [](M m) -> double& { return m.MaxXCoordRaster; }, 1, 0},
  };
}

// The 3D counterpart of Model2D. Many tables have the same name but another column layout: SE
// column 2 is the moment of inertia in 2D and the area here, so indices cannot be carried over
// from one list to the other.
Model Model3D() {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.Eenheden = {1, 1};
  m.AantalKnopen = 2;
  m.AantalStaven = 1;
  m.AantalBasisBelastingen = 1;
  m.KnoopCoordinaten = {{1, 2, 3}, {4, 5, 6}};
  // Six directions per node: the first three are displacements and scale with length, the last
  // three are rotations and do not. Row 1 has prescribed values in both groups and a free
  // rotation.
  m.Opleggingen = {std::vector<double>(6, 0), {0.01, 0, 0.02, 0.003, V, 0}, std::vector<double>(6, V)};
  m.StaafKnopen = {{1, 2}};
  // Column 10, the warping constant, has the highest power in the lists, L⁶: from m to mm 5e-9
  // becomes 5e9.
  m.StEig.SE = {{2.1e8, 8.1e7, 0.01, 2e-6, 3e-5, 4e-5, 0.5, 7850, 1.2, 1.2, 5e-9, 1.14, 1.5, 7e-5}};
  m.StEig.WeerstandsMom3D = {{1e-4, 2e-4, 3e-4, 4e-4, 5e-4}};
  m.StEig.MaxMinSpanningen3D = {{235, -235}};
  // The concrete columns are ordered differently from those in 2D: here the lengths come first and
  // the strengths 30 and 500 last, whereas in 2D the strengths stand before the covers.
  m.StEig.StaafGewapendbeton = {{0.3, 0.03, 0.03, 0.5, 0.035, 0.035, 30, 500}};
  m.KnoopBelastingen = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}};
  m.VerdeeldeBelastingen3D.staafbelZ = {{{-5, -6}}};
  m.VerdeeldeBelastingen3D.staafbelDCZ = {{0.05}};
  m.Puntlasten3D = {{}};
  m.Puntlasten3D[0][2] = {{1, 1.5, -20, 0.04, false}};
  m.TemperatuurBelastingen3D = {{{20, 10, 15, 1.2e-5}}};
  m.WillekeurigeBelastingen3D.resize(1);
  m.WillekeurigeBelastingen3D[0].ZRichting.resize(1);
  auto& w = m.WillekeurigeBelastingen3D[0].ZRichting[0];
  // The pairs start at element 0 here, because there is no angle in front of them as in 2D; the
  // last pair is at 18 and 19. Again both ends of the range are filled.
  w.Belasting[0] = 0.5, w.Belasting[1] = -3, w.Belasting[18] = 2, w.Belasting[19] = -4;
  w.AfstDC = 0.06;
  m.AantalVerendeKnopen = 1;
  m.VerendeKnopen.Veerstijfh = {{}, {0, 100, 200, 300, 400, V, 600}};
  m.AantalBeddingStaven = 1;
  m.Bedding.BeddingGrootte = {{0, 4000, 5000}};
  m.KnoopMassas = {{100, 1, 2, 3}, {0, 0, 0, 0}};
  // An acceleration, so it scales with length while the seconds stay: 2.5 m/s² becomes 2500 mm/s².
  m.Aardbeving.PiekVersnelling_agR = 2.5;
  m.OntwerpOptie.Eigenschappen3D = {{}, {0.01, 2e-6, 3e-9, 4e-5, 5e-5, 1e-4, 1e-4, 2e-4, 2e-4, 3e-5, 1.1, 1.2}};
  return m;
}

// Covers what differs from the 2D list, such as G, the warping constant and the distances to the
// shear centre. Translational springs are force per length and rotational springs force times
// length, so both signs of p occur within one row of spring stiffnesses.
std::vector<Veld> Velden3D() {
  using M = Model&;
  return {
      {"Z", [](M m) -> double& { return m.KnoopCoordinaten[1][2]; }, 1, 0},
      {"prescribed Z", [](M m) -> double& { return m.Opleggingen[1][2]; }, 1, 0},
      {"prescribed rotation X", [](M m) -> double& { return m.Opleggingen[1][3]; }, 0, 0},
      {"free rotation Y", [](M m) -> double& { return m.Opleggingen[1][4]; }, 0, 0},
      {"E", [](M m) -> double& { return m.StEig.SE[0][0]; }, -2, 1},
      {"G", [](M m) -> double& { return m.StEig.SE[0][1]; }, -2, 1},
      {"A", [](M m) -> double& { return m.StEig.SE[0][2]; }, 2, 0},
      {"torsion constant", [](M m) -> double& { return m.StEig.SE[0][3]; }, 4, 0},
      {"Iy", [](M m) -> double& { return m.StEig.SE[0][4]; }, 4, 0},
      {"Iz", [](M m) -> double& { return m.StEig.SE[0][5]; }, 4, 0},
      {"beta", [](M m) -> double& { return m.StEig.SE[0][6]; }, 0, 0},
      {"density", [](M m) -> double& { return m.StEig.SE[0][7]; }, 0, 0},
      {"warping constant", [](M m) -> double& { return m.StEig.SE[0][10]; }, 6, 0},
      {"Wpl/Wel z", [](M m) -> double& { return m.StEig.SE[0][12]; }, 0, 0},
      {"polar moment", [](M m) -> double& { return m.StEig.SE[0][13]; }, 4, 0},
      {"section modulus", [](M m) -> double& { return m.StEig.WeerstandsMom3D[0][4]; }, 3, 0},
      {"allowable stress", [](M m) -> double& { return m.StEig.MaxMinSpanningen3D[0][1]; }, 0, 0},
      {"concrete width", [](M m) -> double& { return m.StEig.StaafGewapendbeton[0][0]; }, 1, 0},
      {"concrete bottom cover", [](M m) -> double& { return m.StEig.StaafGewapendbeton[0][5]; }, 1, 0},
      {"concrete strength", [](M m) -> double& { return m.StEig.StaafGewapendbeton[0][6]; }, 0, 0},
      {"node force Z", [](M m) -> double& { return m.KnoopBelastingen[0][8]; }, 0, 1},
      {"node moment X", [](M m) -> double& { return m.KnoopBelastingen[0][9]; }, 1, 1},
      {"distributed Z", [](M m) -> double& { return m.VerdeeldeBelastingen3D.staafbelZ[0][0].QRechtsZ; }, -1, 1},
      {"shear-centre distance", [](M m) -> double& { return m.VerdeeldeBelastingen3D.staafbelDCZ[0][0]; }, 1, 0},
      {"point load place", [](M m) -> double& { return m.Puntlasten3D[0][2][0].Plaats; }, 1, 0},
      {"point load", [](M m) -> double& { return m.Puntlasten3D[0][2][0].Grootte; }, 0, 1},
      {"point load shear-centre", [](M m) -> double& { return m.Puntlasten3D[0][2][0].AfstDC; }, 1, 0},
      {"mean temperature", [](M m) -> double& { return m.TemperatuurBelastingen3D[0][0][0]; }, 0, 0},
      {"gradient y", [](M m) -> double& { return m.TemperatuurBelastingen3D[0][0][1]; }, -1, 0},
      {"gradient z", [](M m) -> double& { return m.TemperatuurBelastingen3D[0][0][2]; }, -1, 0},
      {"expansion", [](M m) -> double& { return m.TemperatuurBelastingen3D[0][0][3]; }, 0, 0},
      {"arbitrary position", [](M m) -> double& { return m.WillekeurigeBelastingen3D[0].ZRichting[0].Belasting[18]; }, 1, 0},
      {"arbitrary intensity", [](M m) -> double& { return m.WillekeurigeBelastingen3D[0].ZRichting[0].Belasting[1]; }, -1, 1},
      {"arbitrary shear-centre", [](M m) -> double& { return m.WillekeurigeBelastingen3D[0].ZRichting[0].AfstDC; }, 1, 0},
      {"spring Z", [](M m) -> double& { return m.VerendeKnopen.Veerstijfh[1][3]; }, -1, 1},
      {"spring rotation X", [](M m) -> double& { return m.VerendeKnopen.Veerstijfh[1][4]; }, 1, 1},
      {"spring free", [](M m) -> double& { return m.VerendeKnopen.Veerstijfh[1][5]; }, 0, 0},
      {"bedding at J", [](M m) -> double& { return m.Bedding.BeddingGrootte[0][2]; }, -2, 1},
      {"mass", [](M m) -> double& { return m.KnoopMassas[0][0]; }, 0, 0},
      {"mass inertia Z", [](M m) -> double& { return m.KnoopMassas[0][3]; }, 2, 0},
      {"peak ground acceleration", [](M m) -> double& { return m.Aardbeving.PiekVersnelling_agR; }, 1, 0},
      {"design list warping", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen3D[1][2]; }, 6, 0},
      {"design list W torsion", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen3D[1][9]; }, 3, 0},
      {"design list ratio", [](M m) -> double& { return m.OntwerpOptie.Eigenschappen3D[1][11]; }, 0, 0},
  };
}

/// Converts `m` from `van` to `naar` and checks every field against old × Lᵖ·Fᵠ, with L
/// and F the size of the old unit in the new one.
void ControleerOmrekening(Model m, const std::vector<Veld>& velden, TEenheden van, TEenheden naar,
                          double L, double F) {
  // The old values have to be copied first, because the conversion overwrites the model in place.
  std::vector<double> oud;
  for (const auto& v : velden) oud.push_back(v.waarde(m));
  m.Eenheden = naar;
  // The conversion runs from this remembered pair to the pair in the model. Swapping the two would
  // apply the inverse factors.
  TEenheden onthouden = van;
  OpnameShell shell;
  ASSERT_TRUE(ConverterenEenheden(m, onthouden, nullptr, shell, 20000));
  // The remembered pair must follow the model, otherwise a second call would convert the same
  // values again.
  EXPECT_EQ(onthouden, naar);
  for (std::size_t i = 0; i < velden.size(); ++i) {
    SCOPED_TRACE(velden[i].naam);
    const double verwacht = oud[i] * std::pow(L, velden[i].p) * std::pow(F, velden[i].q);
    // Exact comparison where nothing may change, since zeros and the free marker have a meaning of
    // their own. Elsewhere a small relative tolerance absorbs the rounding of std::pow in the
    // expected value.
    if (velden[i].p == 0 && velden[i].q == 0)
      EXPECT_EQ(velden[i].waarde(m), oud[i]);  // untouched, bit for bit
    else
      ExpectRel(velden[i].waarde(m), verwacht, 1e-14);
  }
}

TEST(ConverterenEenheden, ElkeGrootheidMetZijnEigenMacht2D) {
  SCOPED_TRACE("kN-m -> kN-mm");
  ControleerOmrekening(Model2D(), Velden2D(), {1, 1}, {1, 2}, 1000, 1);
  SCOPED_TRACE("N-mm -> kN-m");
  ControleerOmrekening(Model2D(), Velden2D(), {1, 4}, {1, 1}, 0.001, 0.001);
  SCOPED_TRACE("lb-in -> lb-ft");
  ControleerOmrekening(Model2D(), Velden2D(), {0, 1}, {0, 2}, 1.0 / 12, 1);
}

TEST(ConverterenEenheden, ElkeGrootheidMetZijnEigenMacht3D) {
  SCOPED_TRACE("kN-m -> kN-mm");
  ControleerOmrekening(Model3D(), Velden3D(), {1, 1}, {1, 2}, 1000, 1);
  SCOPED_TRACE("N-m -> kN-mm");
  ControleerOmrekening(Model3D(), Velden3D(), {1, 3}, {1, 2}, 1000, 0.001);
  SCOPED_TRACE("lb-ft -> lb-in");
  ControleerOmrekening(Model3D(), Velden3D(), {0, 2}, {0, 1}, 12, 1);
}

// Compares exactly instead of with a tolerance, because round values typed by a user should come
// out round after a conversion.
TEST(ConverterenEenheden, GetallenUitDePraktijk) {
  Model m = Model2D();
  m.Eenheden = {1, 2};
  TEenheden onthouden{1, 1};
  OpnameShell shell;
  ConverterenEenheden(m, onthouden, nullptr, shell, 20000);
  EXPECT_EQ(m.KnoopCoordinaten[0][0], 3000.0);   // 3 m = 3000 mm
  EXPECT_EQ(m.StEig.SE[0][0], 210.0);            // 2.1e8 kN/m² = 210 kN/mm²
  EXPECT_EQ(m.StEig.SE[0][2], 1e8);              // 1e-4 m⁴ = 1e8 mm⁴
  EXPECT_EQ(m.Opleggingen[1][1], VrijeWaarde);   // free stays free, exactly
  EXPECT_EQ(m.StaafAansluitingen[0].AanSluitStijfheid[2], 0.0);  // a hinge stays a hinge
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"The conversions have been made."});
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Informatie);

  // lb-in -> lb-ft: a node spring of 100 lb/in is 1200 lb/ft, 144 in is 12 ft.
  Model u = Model2D();
  // Replaces the coordinate by one that is a whole number of feet, so that the exact comparison
  // below is possible.
  u.KnoopCoordinaten[0][0] = 144;
  u.Eenheden = {0, 2};
  TEenheden inch{0, 1};
  ConverterenEenheden(u, inch, nullptr, shell, 20000);
  EXPECT_EQ(u.VerendeKnopen.Veerstijfh[1][1], 1200.0);
  EXPECT_EQ(u.KnoopCoordinaten[0][0], 12.0);
}

// A change of the first number of the pair, metric to imperial, is refused with a warning. The
// model and the example flag stay as they were, yet the remembered pair does take the new value.
TEST(ConverterenEenheden, AnderStelselWordtGeweigerd) {
  const Model voor = Model2D();
  Model m = voor;
  m.Eenheden = {0, 1};
  TEenheden onthouden{1, 1};
  Sessie sessie;
  sessie.Voorbeeld = true;
  OpnameShell shell;
  EXPECT_FALSE(ConverterenEenheden(m, onthouden, &sessie, shell, 20000));
  // Asserted before the messages are indexed, since reading element 0 of an empty list would be
  // undefined behaviour.
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 3826));
  EXPECT_EQ(m.KnoopCoordinaten, voor.KnoopCoordinaten);
  EXPECT_EQ(m.StEig.SE, voor.StEig.SE);
  EXPECT_TRUE(sessie.Voorbeeld);
  EXPECT_EQ(onthouden, (TEenheden{0, 1}));  // the new choice is remembered
}

// Equal pairs give false without any message. The return value alone thus does not separate
// "nothing to do" from a refusal; the recorded messages do.
TEST(ConverterenEenheden, ZelfdeEenhedenDoenNiets) {
  Model m = Model2D();
  TEenheden onthouden{1, 1};
  OpnameShell shell;
  EXPECT_FALSE(ConverterenEenheden(m, onthouden, nullptr, shell, 20000));
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(m.KnoopCoordinaten[0][0], 3.0);
}

// Once its numbers have changed, the model is no longer the supplied example and no longer matches
// what was written to disk, so a successful conversion clears both flags. A caller without a
// session passes a null pointer, as the other tests do.
TEST(ConverterenEenheden, OmgerekendVoorbeeldMoetOpgeslagenWorden) {
  Model m = Model2D();
  m.Eenheden = {1, 3};
  TEenheden onthouden{1, 1};
  Sessie sessie;
  sessie.Voorbeeld = true;
  sessie.Weggeschreven = true;
  OpnameShell shell;
  EXPECT_TRUE(ConverterenEenheden(m, onthouden, &sessie, shell, 20000));
  EXPECT_FALSE(sessie.Voorbeeld);
  EXPECT_FALSE(sessie.Weggeschreven);
  EXPECT_EQ(m.StEig.SE[0][0], 2.1e11);  // kN/m² -> N/m²
}

// The first number agrees, so this is not the refusal between systems: 7 is simply not a known
// unit number. The user gets a message and the values stay put, rather than being scaled by a
// guessed factor.
TEST(ConverterenEenheden, OnbekendePaarWordtGemeld) {
  Model m = Model2D();
  m.Eenheden = {1, 2};
  TEenheden onthouden{1, 7};
  OpnameShell shell;
  EXPECT_FALSE(ConverterenEenheden(m, onthouden, nullptr, shell, 20000));
  EXPECT_EQ(shell.Teksten(),
            std::vector<std::string>{"The units of the model are not known; nothing has been converted."});
  EXPECT_EQ(m.KnoopCoordinaten[0][0], 3.0);
}

// For metric pairs these are newtons per force unit and millimetres per length unit. The imperial
// pairs 1 and 2 give the same numbers as the metric pairs 1 and 2, so there the factors are no
// physical ratios; only the unit texts differ.
TEST(EenheidFactoren, KrachtEnLengteFactorNaarHetPaarNummer) {
  struct Geval {
    TEenheden e;
    double kracht, lengte;
    const char* L;
    const char* F;
  };
  const Geval gevallen[] = {
      {{1, 1}, 1000, 1000, "m", "kN"}, {{1, 2}, 1000, 1, "mm", "kN"},
      {{1, 3}, 1, 1000, "m", "N"},     {{1, 4}, 1, 1, "mm", "N"},
      {{0, 1}, 1000, 1000, "in", "lb"}, {{0, 2}, 1000, 1, "ft", "lb"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.e[0]) + "/" + std::to_string(g.e[1]));
    EXPECT_EQ(KrachtFactor(g.e), g.kracht);
    EXPECT_EQ(LengteFactor(g.e), g.lengte);
    EXPECT_EQ(LengteEenheidTekst(g.e), g.L);
    EXPECT_EQ(KrachtEenheidTekst(g.e), g.F);
  }
}

// Whole powers must come out as the nearest double, for instance 12⁴ = 20736 below the line and
// 12³ = 1728 for a negative power. Repeated multiplication by a rounded 1/12 could miss these by a
// last digit.
TEST(EenheidFactoren, MachtenZijnExact) {
  const auto r = OmrekeningTussen({0, 1}, {0, 2});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Factor(4, 0), 1.0 / 20736);
  EXPECT_EQ(r->Factor(-3, 0), 1728.0);
  const auto s = OmrekeningTussen({1, 4}, {1, 1});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Factor(1, 1), 1e-6);  // a moment in N·mm to kN·m
  EXPECT_EQ(s->Factor(6, 0), 1e-18);
  // No result comes back between two systems, nor for two equal pairs, so callers have to test the
  // result before using it.
  EXPECT_FALSE(OmrekeningTussen({1, 1}, {0, 1}));
  EXPECT_FALSE(OmrekeningTussen({1, 2}, {1, 2}));
}

// 1 kN/m = 1000 N / 1000 mm; 1 lb = 4.4482216152605 N, 1 in = 0.0254 m, so
// 1 kN/m = 224.80894 lb / 39.370079 in = 5.710147 lb/in = 68.52177 lb/ft.
TEST(Eenheden, LijnlastFactorUitKNPerM) {
  struct Geval { TEenheden e; double factor; };
  const Geval gevallen[] = {{{1, 1}, 1}, {{1, 2}, 0.001}, {{1, 3}, 1000}, {{1, 4}, 1},
                            {{0, 1}, 5.710147}, {{0, 2}, 68.52177}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.e[0] * 10 + g.e[1]);
    // The tolerance matches the table, whose imperial factors are given to seven digits. The
    // result is dereferenced directly, which relies on every pair in the table being a known one.
    ExpectRel(*LijnlastFactorUitKNPerM(g.e), g.factor, 1e-6);
  }
  EXPECT_FALSE(LijnlastFactorUitKNPerM({1, 7}));
  EXPECT_FALSE(LijnlastFactorUitKNPerM({0, 3}));
}

// ρ·A·g with ρ in kg/m³, A in L² and g in m/s² is ρ·A·g·ℓ² N per m for a length unit of
// ℓ m, so ℓ³/φ force units of φ N per length unit. In imperial units (g = 1) ρ·A is
// ρ·A·λ² lb per in for a length unit of λ in, so λ³ lb per length unit: 12³ = 1728 for
// feet. Every unit number is listed, also those the readers refuse: imperial 4 and 5 are
// read as inches and feet, any other number gives no self weight.
TEST(Eenheden, EigenGewichtFactorPerEenheidNummer) {
  // A length of 0 stands for a unit number without a self weight: the expected value is then 0³ /
  // 1 = 0. The force is 1 there merely to avoid dividing by zero.
  struct Geval { TEenheden e; double lengte, kracht; };  // ℓ [m] or λ [in]; φ [N] or 1
  const Geval gevallen[] = {
      {{1, 0}, 0, 1},    {{1, 1}, 1, 1000}, {{1, 2}, 0.001, 1000}, {{1, 3}, 1, 1},
      {{1, 4}, 0.001, 1}, {{1, 5}, 0, 1},   {{1, 6}, 0, 1},        {{1, 255}, 0, 1},
      {{0, 0}, 0, 1},    {{0, 1}, 1, 1},    {{0, 2}, 12, 1},       {{0, 3}, 0, 1},
      {{0, 4}, 1, 1},    {{0, 5}, 12, 1},   {{0, 6}, 0, 1},        {{0, 255}, 0, 1}};
  for (const Geval& g : gevallen) {
    // Multiplied by 1000 because unit numbers run up to 255, so the pair stays readable in the
    // trace: {1, 255} shows as 1255.
    SCOPED_TRACE(g.e[0] * 1000 + g.e[1]);
    // For kN-mm this expects 0.001³ / 1000 = 1e-12. Both sides may round differently, so the
    // comparison allows a few units in the last place.
    EXPECT_DOUBLE_EQ(EigenGewichtFactor(g.e), std::pow(g.lengte, 3) / g.kracht);
  }
}

}  // namespace
