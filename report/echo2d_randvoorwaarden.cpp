// The echo tables of supports, bar end connections, eccentric connections, bedding, tied
// nodes, influence lines, discs and concentrated masses of a 2D model.
#include <cmath>
#include <numbers>

#include "report/echo2d_intern.h"

namespace echo2d {

namespace {

// Degrees per radian: a roller angle of π/2 in the model prints as 90.
constexpr double kNaarGraden = 180.0 / std::numbers::pi;

}  // namespace

// Lists the nodes with at least one prescribed component; components 0, 1 and 2 fill the columns
// Ux, Uy and PHI. Displacements are printed as stored, while the rotation is converted to degrees.
// A row is written in pieces, so both branches must reach the w.Eind() that closes it.
void Opleggingen(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(1303) + "        Ux          Uy          PHI");
  w.AlineaRegel(e.Kies4({"                  [m]         [m]       ", "                  [mm]        [mm]      ",
                         "                 [in]        [in]       ", "                 [ft]        [ft]       "}) +
                e.T(534));
  w.AlineaRegel("----------+--------------+-------------+-------------");
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    const double u[3] = {Oplegging(m, k, 0), Oplegging(m, k, 1), Oplegging(m, k, 2)};
    if (!(IsVoorgeschreven(u[0]) || IsVoorgeschreven(u[1]) || IsVoorgeschreven(u[2]))) continue;
    w.Run(CN(10)) << FmtI(k, 4);
    // A roller shows its angle in place of the three components. RolHoek is indexed by the node
    // number itself, not through Idx. The test above applies to rollers too: without a prescribed
    // component there is no row.
    if (IsRolOplegging(m, k)) {
      w << e.T(2789) + FmtF(m.RolHoek[k] * kNaarGraden, 8, 3) + e.T(2790);
    } else {
      w << Blanco(9);
      for (int c = 0; c < 2; ++c)
        w << (IsVoorgeschreven(u[c]) ? e.FE(u[c], 8, 3, 2) + Blanco(5) : Blanco(w.Emacht() ? 14 : 13));
      if (IsVoorgeschreven(u[2])) w << e.FE(u[2] * kNaarGraden, 8, 3, 2);
    }
    w.Eind();
  }
}

// Each bar has four end stiffnesses: bending and translation at node I (0 and 1), then the same at
// node J (2 and 3). A bar gets a row, with all four values, as soon as one of them lies below
// StijfGrens.
void StaafAansluitingen(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2791));
  w.OpmaakRegel(TNR(10));
  w.AlineaRegel(e.T(2792));
  w.AlineaRegel(e.T(2793));
  w.LegeRegel();
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2714));
  w.AlineaRegel(e.Kies6(
      {"       [-]      [kN.m]         [kN/m]       [-]      [kN.m]         [kN/m]",
       "       [-]      [kN.mm]        [kN/mm]      [-]      [kN.mm]        [kN/mm]",
       "       [-]      [N.m]          [N/m]        [-]      [N.m]          [N/m]",
       "       [-]      [N.mm]         [N/mm]       [-]      [N.mm]         [N/mm]",
       "       [-]     [lb.in]        [lb/in]       [-]     [lb.in]        [lb/in]",
       "       [-]     [lb.ft]        [lb/ft]       [-]     [lb.ft]        [lb/ft]"}));
  w.AlineaRegel("-----+--------+-------------+--------------+-------+-------------+------------");
  // The free value is a marker and not a real stiffness, so it shows as text 2587 instead of a
  // number.
  auto cel = [&](double k) {
    return IsVrijeWaarde(k) ? Blanco(3) + "\"" + e.T(2587) + "\"" + Blanco(3) : e.FE(k, 9, 0, 2);
  };
  const std::string scharnier = Blanco(3) + "\"" + e.T(2586) + "\"" + Blanco(3);
  // A bending stiffness of 0 is a hinge. The letter follows from the bar's own data, not
  // from a hinge list that an earlier calculation may have left.
  auto buigCel = [&](int b, int einde) {
    // 2 * einde picks the bending value: 0 for node I, 2 for node J. The zero test stands here and
    // not in cel, because a 0 in the translation columns is printed as a number.
    const double k = Aansluiting2D(m, b)[static_cast<std::size_t>(2 * einde)];
    return k == 0 ? scharnier : cel(k);
  };
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto a = Aansluiting2D(m, b);
    bool stijf = true;
    for (double k : a) stijf = stijf && k >= StijfGrens;
    if (stijf) continue;
    w.Regel(CN(10), FmtI(b, 4) + Blanco(3) + FmtI(e.KnoopI(b), 3) + Blanco(6) + buigCel(b, 0) + Blanco(5) +
                        cel(a[1]) + Blanco(5) + FmtI(e.KnoopJ(b), 3) + Blanco(6) +
                        buigCel(b, 1) + Blanco(5) + cel(a[3]));
  }
}

void Excentriciteiten(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  echo::ExcentriciteitenKop(e, 2796);
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2715));
  w.AlineaRegel(e.Kies4({"       [-]        [m]         [m]         [-]        [m]         [m]",
                         "       [-]        [mm]        [mm]        [-]        [mm]        [mm]",
                         "       [-]       [in]        [in]         [-]       [in]        [in]",
                         "       [-]       [ft]        [ft]         [-]       [ft]        [ft]"}));
  w.AlineaRegel("-----+--------+-----------+-------------+---------+-----------+-----------");
  for (int b = 1; b <= m.AantalStaven; ++b) {
    double x[4];
    bool iets = false;
    // The assignment must stay to the left of ||. With iets first, the reads would stop after the
    // first non-zero value and the rest of x would be printed uninitialised. For 0, 0.1, 0, 0 the
    // flag turns true at k = 1, and x[2] and x[3] are still filled.
    for (int k = 0; k < 4; ++k) iets = (x[k] = e.Excentriciteit(b, k)) != 0 || iets;
    if (!iets) continue;
    w.Regel(CN(10), FmtI(b, 4) + Blanco(3) + FmtI(e.KnoopI(b), 3) + Blanco(5) + e.FE(x[0], 9, 3, 2) +
                        Blanco(3) + e.FE(x[1], 9, 3, 2) + Blanco(6) + FmtI(e.KnoopJ(b), 3) + Blanco(5) +
                        e.FE(x[2], 9, 3, 2) + Blanco(3) + e.FE(x[3], 9, 3, 2));
  }
}

void Bedding(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2718));
  w.AlineaRegel(e.Kies6({" [-]          [kN/m2]", " [-]          [kN/mm2]", " [-]          [N/m2]",
                         " [-]          [N/mm2]", " [-]         [lb/in2]", " [-]         [lb/ft2]"}));
  w.AlineaRegel("------------------------------");
  // The two bedding tables run in parallel and are read from 0, while the bar number they hold
  // counts from 1. The rows follow the order of the entries, not of the bars.
  for (int i = 0; i < m.AantalBeddingStaven; ++i) {
    const int b = m.Bedding.BeddingStaafNr[i];
    const double k = m.Bedding.BeddingGrootte[i][1];
    w.Regel(CN(10), FmtI(b, 3) + Blanco(9) + e.FE(k, 9, 0, 3));
    // This is the condition by which DwarskrachtVervorming lists a bar; here it adds text 2798
    // under the row.
    if (e.SE(b, SE2D::Vormfactor) > 0) w.AlineaRegel(e.T(2798));
  }
}

void GekoppeldeKnopen(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(1168));
  w.AlineaRegel("------------------------------------------------------------------------------");
  for (int i = 1; i <= m.AantalGekoppeldeKnopen; ++i) {
    // Read by i itself, not through Idx, so entry 0 is not shown.
    const auto g = m.GekoppeldeKnopen[i];
    auto v = [&](double x) { return e.FE(x, 8, 3, 2); };
    // The coupling vector holds three rows of two; the first column is the constant.
    w.Regel(CN(10).Vet(), e.T(2800));
    w.Regel(CN(10), FmtI(g.OnAfhKnoop, 5) + Blanco(6) + FmtI(g.AfhKnoop, 5) + "    T11 = " + v(g.T[0][0]) +
                        " T12 = " + v(g.T[0][1]) + " T13 =" + v(g.T[0][2]) + " C1 = " + v(g.C[0][0]));
    // Each term is labelled by its own row and column.
    w.AlineaRegel("                    T21 = " + v(g.T[1][0]) + " T22 = " + v(g.T[1][1]) + " T23 =" +
                  v(g.T[1][2]) + " C2 = " + v(g.C[1][0]));
    w.AlineaRegel("                    T31 = " + v(g.T[2][0]) + " T32 = " + v(g.T[2][1]) + " T33 =" +
                  v(g.T[2][2]) + " C3 = " + v(g.C[2][0]));
    w.LegeRegel();
  }
}

// Writes two tables: the bar and place of each influence line, then the distance and force of each
// load in the load system. Both sources are indexed from 1 without Idx.
void Invloedslijnen(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2720));
  w.AlineaRegel(e.Kies4({"    [-]             [-]        [m]", "    [-]             [-]        [mm]",
                         "    [-]             [-]       [in]", "    [-]             [-]       [ft]"}));
  w.AlineaRegel("------------------+--------+-------");
  for (int i = 1; i <= m.AantalInvloedslijnen; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    w.Regel(CN(10), FmtI(i, 6) + Blanco(14) + FmtI(m.Invloedslijnen.StaafNr[ii], 3) + Blanco(5) +
                        e.FE(m.Invloedslijnen.Plaats[ii], 8, 3, 2));
  }
  w.LegeRegel();
  w.Regel(CN(10).Vet().Onder(), e.T(2802));
  w.Regel(CN(10).Vet(), e.T(2803));
  w.Regel(CN(10), e.Kies6({"    [-]         [m]         [kN]", "    [-]         [mm]        [kN]",
                           "    [-]         [m]         [N]", "    [-]         [mm]        [N]",
                           "    [-]        [in]         [lb]", "    [-]        [ft]         [lb]"}));
  w.AlineaRegel("-------------+----------+------------");
  for (int j = 1; j <= m.AantalLastStelsels; ++j) {
    const auto l = m.InvloedslijnLastStelsel[j];
    w.AlineaRegel(Blanco(3) + FmtI(j, 3) + Blanco(7) + e.FE(l[1], 8, 3, 2) + Blanco(4) + e.FE(l[2], 9, 4, 2));
  }
  w.Regel(CN(10).Vet(), e.T(2804));
}

// Goes over the discs twice: first the edges and holes of all discs, then the triangles of all
// discs. The outline and hole points come from tables of the model, while the edge conditions, the
// number of holes and the triangles come from the mesh.
void Schijven(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const int lengte = e.Lengte();
  // Takes the place of the mesh when there are fewer meshes than discs, so that such a disc still
  // gets its headings and outline.
  static const TypePlotDriehoekenMesh kGeenNet{};
  static constexpr std::array<const char*, 4> kRand = {
      "   [-]          [-]          [-]         [m]        [m]", "   [-]          [-]          [-]         [mm]       [mm]",
      "   [-]          [-]          [-]         [in]       [in]", "   [-]          [-]          [-]         [ft]       [ft]"};
  // Through the absolute value the free marker is recognised with either sign, and shows as text
  // 2806.
  auto conditie = [&](double v) { return IsVrijeWaarde(std::fabs(v)) ? e.T(2806) : FmtF(v, 6, 4); };
  for (int d = 1; d <= m.AantalSchijven; ++d) {
    const auto rand = m.SchijfKnopen[Idx(d)];
    const auto& net = Idx(d) < m.SchijfNetten.size() ? m.SchijfNetten[Idx(d)] : kGeenNet;
    w.LegeRegel();
    w.Regel(CN(12).Vet(), e.T(2722) + FmtI(d));
    w.Regel(CN(10).Vet(), e.T(2723));
    w.AlineaRegel(kRand[static_cast<std::size_t>(lengte)]);
    w.AlineaRegel("------------------------------------------------------------");
    const int n = rand.AantalPolynoomPunten;
    // n points give n - 1 edges, edge k running from point k to k + 1: with 5 points the last edge
    // is 4 to 5. An edge back to the start appears only when the first point is repeated at the
    // end.
    for (int k = 1; k < n; ++k) {
      const auto c = Elem(net.BorderConditions, Idx(k));
      w.Regel(CN(10), FmtI(k, 3) + Blanco(12) + FmtI(Elem(rand.PolynoomPunten, Idx(k)), 3) + Blanco(10) +
                          FmtI(Elem(rand.PolynoomPunten, Idx(k + 1)), 3) + Blanco(9) + conditie(c[0]) +
                          Blanco(7) + conditie(c[1]));
    }
    const auto gaten = m.SchijfGaten[Idx(d)];
    // Edges of a hole are counted like those of the outline, but have no condition columns. A hole
    // that the model's table lacks reads as an empty element.
    for (int h = 1; h <= net.NumberOfHoles; ++h) {
      const auto gat = Elem(gaten, Idx(h));
      w.LegeRegel();
      w.Regel(CN(12).Vet(), e.T(2724) + FmtI(h) + e.T(2725) + FmtI(d));
      w.Regel(CN(10).Vet(), e.T(2723));
      w.AlineaRegel("------------------------------------");
      for (int k = 1; k < gat.AantalPolynoomPunten; ++k)
        w.Regel(CN(10), FmtI(k, 3) + Blanco(12) + FmtI(Elem(gat.PolynoomPunten, Idx(k))) + Blanco(11) +
                            FmtI(Elem(gat.PolynoomPunten, Idx(k + 1))));
    }
  }
  static constexpr std::array<const char*, 4> kDriehoek = {
      "Coord.            [m]      [m]      [m]      [m]      [m]      [m]",
      "Coord.            [mm]     [mm]     [mm]     [mm]     [mm]     [mm]",
      "Coord.            [in]     [in]     [in]     [in]     [in]     [in]",
      "Coord.            [ft]     [ft]     [ft]     [ft]     [ft]     [ft]"};
  for (int d = 1; d <= m.AantalSchijven; ++d) {
    const auto& net = Idx(d) < m.SchijfNetten.size() ? m.SchijfNetten[Idx(d)] : kGeenNet;
    w.LegeRegel();
    w.Regel(CN(12).Vet(), e.T(2728) + FmtI(d));
    w.Regel(CN(10).Vet(), e.T(2729));
    w.AlineaRegel(kDriehoek[static_cast<std::size_t>(lengte)]);
    w.AlineaRegel("---------------------------------------------------------------------");
    for (int t = 1; t <= net.NumberOfTriangles; ++t) {
      const auto p = Elem(net.PuntNummersHoekenDriehoeken, Idx(t));
      // The first point number is added here, so the loop adds numbers from c = 1 but coordinates
      // from c = 0. A further number takes 4 + 5 places and a further coordinate 2 + 7, so the
      // columns advance by 9 on all three lines.
      std::string nrs = FmtI(t, 5) + Blanco(10) + FmtI(p[0], 5), xs = "X-coord.       ", ys = "Y-coord.       ";
      for (std::size_t c = 0; c < 6; ++c) {
        if (c > 0) nrs += Blanco(4) + FmtI(p[c], 5);
        // Point numbers index PuntCoordinaten directly, without Idx; a number outside the table
        // prints as 0, 0.
        const auto xy = Elem(net.PuntCoordinaten, static_cast<std::size_t>(p[c]));
        xs += (c > 0 ? Blanco(2) : "") + FmtF(xy[0], 7, 3);
        ys += (c > 0 ? Blanco(2) : "") + FmtF(xy[1], 7, 3);
      }
      w.Regel(CN(10), nrs);
      w.AlineaRegel(xs);
      w.AlineaRegel(ys);
    }
  }
}

void Massas(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.Run(TNR(13).Vet()).Alinea() << e.T(4339);
  w.Eind();
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2691));
  w.AlineaRegel(e.Kies4({"                   [kg]           [kg.m2]", "                   [kg]           [kg.mm2]",
                         "                   [lb]          [lb.in2]", "                   [lb]          [lb.ft2]"}));
  w.AlineaRegel("----------+---------------+--------------------------");
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    const auto& r = m.KnoopMassas[Idx(k)];
    const double massa = r[0], traagheid = r[1];
    // One positive value is enough: a node with mass 0 and inertia 2 gets a row with 0 in the mass
    // column.
    if (!(massa > 0 || traagheid > 0)) continue;
    w.Regel(CN(10), Blanco(1) + FmtI(k, 3) + Blanco(8) + e.FE(massa, 12, 3, 5) + Blanco(5) +
                        e.FE(traagheid, 12, 3, 5));
  }
}

}  // namespace echo2d
