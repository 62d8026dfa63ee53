// The end of the structure part of the 3D echo: concentrated masses, prescribed
// displacements, eccentric connections, bar end connections, bars on elastic bedding,
// spring-supported nodes and the earthquake data.

#include <cctype>
#include <numbers>

#include "report/echo3d_intern.h"

namespace echo3d {

namespace {

// Rotations are stored in radians; 0.01 rad times this factor is shown as 0.573 degrees.
constexpr double kRadInGraden = 180.0 / std::numbers::pi;

// Writes the head first and then only the nodes that have something to show. In an earthquake
// calculation without concentrated masses the head therefore stands above an empty table.
void Massas(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(13).Vet(), e.T(4339));
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(4340));
  w.AlineaRegel(Blanco(27) + e.T(4341));
  w.AlineaRegel(e.Kies4({"               [kg]           [kg.m2]           [kg.m2]            [kg.m2]",
                         "                   [kg]           [kg.mm2]",
                         "                   [lb]          [lb.in2]",
                         "                   [lb]          [lb.ft2]"}));
  w.AlineaRegel("----------+--------------+-----------------+------------------+-----------------");
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    const auto r = m.KnoopMassas[Idx(n)];
    auto v = [&](std::size_t k) { return r[k]; };
    // Value 0 is the mass and 1 to 3 are the rotational inertias; one positive value is enough for
    // a row. Zero, negative and NaN values all fail the test, so a node with only such values is
    // skipped.
    if (!(v(0) > 0 || v(1) > 0 || v(2) > 0 || v(3) > 0)) continue;
    w.Regel(CN(10), FmtI(n, 4) + Blanco(7) + e.FE(v(0), 10, 3, 3) + Blanco(6) + e.FE(v(1), 10, 3, 3) +
                        Blanco(9) + e.FE(v(2), 10, 3, 3) + Blanco(9) + e.FE(v(3), 10, 3, 3));
  }
}

// Goes over the nodes twice in effect: for each node it first looks whether any of the six
// directions is held, and only then builds the row.
void VoorgeschrevenVerplaatsingen(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2788));
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(1303) + "     Ux        Uy        Uz      PHI-X      PHI-Y      PHI-Z");
  w.AlineaRegel(e.Kies4({"              [m]       [m]       [m]     ", "              [mm]      [mm]      [mm]    ",
                         "             [in]      [in]      [in]     ", "             [ft]      [ft]      [ft]     "}) +
                e.T(2855));
  w.AlineaRegel("--------+------------+---------+---------+----------+----------+---------");
  // A free direction is left blank; a prescribed rotation is shown in degrees.
  static constexpr int kNaWaarde[6] = {2, 2, 2, 3, 3, 0};
  static constexpr int kVrij[6] = {11, 10, 10, 10, 10, 0};
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    bool gesteund = false;
    // IsVoorgeschreven decides whether a direction is held, not a comparison with zero, since zero
    // is a meaningful prescribed displacement.
    for (int d = 0; d < 6; ++d) gesteund = gesteund || IsVoorgeschreven(Oplegging(m, n, d));
    if (!gesteund) continue;
    std::string r = FmtI(n, 4) + Blanco(6);
    for (int d = 0; d < 6; ++d) {
      const double v = Oplegging(m, n, d);
      // Only directions 3 and up are angles; converting a displacement as well would show lengths
      // multiplied by 57.3.
      if (IsVoorgeschreven(v)) r += e.FE(d >= 3 ? v * kRadInGraden : v, 8, 3, 2) + Blanco(kNaWaarde[d]);
      else r += Blanco(kVrij[d]);
    }
    w.Regel(CN(10), r);
  }
}

// Prints the head without looking whether any bar has an offset; the caller tests that first.
void Excentriciteiten(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  echo::ExcentriciteitenKop(e, 2879);
  w.Regel(CN(9).Vet(), e.T(2873));
  w.AlineaRegel(e.Kies4(
      {"        [-]        [m]         [m]         [m]        [-]        [m]         [m]         [m]",
       "        [-]        [mm]        [mm]        [mm]       [-]        [mm]        [mm]        [mm]",
       "        [-]        [in]        [in]        [in]       [-]        [in]        [in]        [in]",
       "        [-]        [ft]        [ft]        [ft]       [-]        [ft]        [ft]        [ft]"}));
  w.AlineaRegel("-----+---------+-----------+-----------+-----------+----------+-----------+-----------+----------");
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto x = m.Excentriciteiten[Idx(b)];
    auto v = [&](std::size_t k) { return x[k]; };
    bool iets = false;
    // Offsets may be negative, so the test is on being unequal to zero and not on being positive
    // as for the masses. A bar with only an offset of -0.05 still gets its row.
    for (std::size_t k = 0; k < 6; ++k) iets = iets || v(k) != 0;
    if (!iets) continue;
    auto f = [&](std::size_t k) { return e.FE(v(k), 9, 3, 2); };
    // Offsets 0 to 2 follow the number of the bar's first node, offsets 3 to 5 that of its second
    // node.
    w.Regel(CN(9), FmtI(b, 4) + Blanco(3) + FmtI(e.KnoopI(b), 3) + Blanco(5) + f(0) + Blanco(3) + f(1) +
                       Blanco(3) + f(2) + Blanco(6) + FmtI(e.KnoopJ(b), 3) + Blanco(4) + f(3) + Blanco(3) +
                       f(4) + Blanco(3) + f(5));
  }
}

/// A hinge code in upper case; no code means a fixed connection ('V').
char Code(char c) {
  if (c == '\0') return 'V';
  // std::toupper is undefined for negative values other than EOF, and char may be signed, so the
  // code passes through unsigned char first.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Needs two passes over the bars: the first finds out whether any end differs from fixed, the
// second writes those bars. If every end is fixed, nothing is written, not even the title.
void Aansluitingen(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  // Both passes read the codes through this function, so an empty code, 'v' and 'V' all count as
  // fixed in the same way.
  auto codes = [&](int b) {
    const SC3DPR c = m.Scharniercodes3D[Idx(b)];
    return std::pair{Code(c.IKnoop), Code(c.JKnoop)};
  };
  bool scharnier = false;
  for (int b = 1; b <= m.AantalStaven; ++b) scharnier = scharnier || codes(b) != std::pair{'V', 'V'};
  if (!scharnier) return;
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2880));
  w.OpmaakRegel(CN(10).Vet());
  // The explanation is nine consecutive texts, 2856 up to and including 2864, so their numbers
  // must stay adjacent.
  for (int t = 2856; t <= 2864; ++t) w.AlineaRegel(e.T(t));
  w.LegeRegel();
  w.AlineaRegel(e.T(2865));
  w.AlineaRegel(e.T(2866));
  w.AlineaRegel("-----------------------------------------------------");
  const std::string vast = e.T(2587);
  // A fixed end shows the translated text, any other code shows its own letter. A bar with one
  // fixed end and one hinge therefore shows both kinds.
  auto toon = [&](char c) { return c == 'V' ? vast : std::string(1, c); };
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto [ci, cj] = codes(b);
    if (ci == 'V' && cj == 'V') continue;
    w.Regel(CN(10), FmtI(b, 4) + Blanco(3) + FmtI(e.KnoopI(b), 3) + Blanco(9) + toon(ci) + Blanco(10) +
                        FmtI(e.KnoopJ(b), 3) + Blanco(9) + toon(cj));
  }
}

// Rows follow the bedding list and not the bars, so the bar number is read from the list itself.
void Bedding(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2797));
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2870));
  w.AlineaRegel(e.Kies6({" [-]          [kN/m2]                   [kN/m2]", " [-]          [kN/mm2]                  [kN/mm2]",
                         " [-]          [N/m2]                    [N/m2]", " [-]          [N/mm2]                   [N/mm2]",
                         " [-]         [lb/in2]                  [lb/in2]", " [-]         [lb/ft2]                  [lb/ft2]"}));
  w.AlineaRegel("----------+-------------------------+-----------------------");
  // The bedding tables are filled from element 0, so the counter is used directly; Idx is meant
  // for numbers that start at 1.
  for (int k = 0; k < m.AantalBeddingStaven; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const auto rij = m.Bedding.BeddingGrootte[i];
    // Elements 1 and 2 of the row are the two bedding values shown; element 0 is not printed.
    w.Regel(CN(10), FmtI(m.Bedding.BeddingStaafNr[i], 3) + Blanco(7) + e.FE(rij[1], 11, 2, 4) +
                        Blanco(15) + e.FE(rij[2], 11, 2, 4));
  }
}

// Writes the same list of nodes twice through one local function, so a node with springs appears
// in both tables even if it has stiffness in only one of them.
void Veren(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const auto& v = m.VerendeKnopen;
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2755));
  const std::string vast = e.T(2587);
  // One table for the translations, one for the rotations; a fixed direction shows the letter.
  auto tabel = [&](int kop, const std::array<const char*, 6>& eenheden, const char* liniaal, int eerste,
                   int naVast) {
    w.OpmaakRegel(CN(10));
    w.AlineaRegel(e.T(2867));
    w.LegeRegel();
    w.Regel(CN(10).Vet(), e.T(kop));
    w.AlineaRegel(e.Kies6(eenheden));
    w.AlineaRegel(liniaal);
    for (int k = 1; k <= m.AantalVerendeKnopen; ++k) {
      // Unlike the bedding list, these tables are read from element 1. Subtracting one here would
      // shift every row to the wrong node.
      const auto i = static_cast<std::size_t>(k);
      const auto stijf = v.Veerstijfh[i];
      std::string r = Blanco(2) + FmtI(v.KnNr[i], 3);
      // Stiffnesses are numbered from 1 as well: with eerste = 1 the loop reads 1, 2 and 3, the
      // translations; with eerste = 4 it reads 4, 5 and 6, the rotations.
      for (int d = eerste; d < eerste + 3; ++d) {
        const double c = stijf[static_cast<std::size_t>(d)];
        // A stiffness of VrijGrens or more is a fixed direction (NaN too).
        if (c < VrijGrens) r += Blanco(10) + e.FE(c, 10, 3, 3) + (eerste == 1 ? Blanco(2) : std::string());
        else r += Blanco(13) + vast + Blanco(naVast);
      }
      w.Regel(CN(10), r);
    }
  };
  tabel(2868,
        {"   [-]            [kN/m]                   [kN/m]                   [kN/m]",
         "   [-]            [kN/mm]                  [kN/mm]                  [kN/mm]",
         "   [-]            [N/m]                    [N/m]                    [N/m]",
         "   [-]            [N/mm]                   [N/mm]                   [N/mm]",
         "   [-]           [lb/in]                  [lb/in]                  [lb/in]",
         "   [-]           [lb/ft]                  [lb/ft]                  [lb/ft]"},
        "----------+------------------------+------------------------+-------------------", 1, 12);
  tabel(2869,
        {"   [-]           [kN.m/rad]          [kN.m/rad]         [kN.m/rad]",
         "   [-]           [kN.mm/rad]         [kN.mm/rad]        [kN.mm/rad]",
         "   [-]           [N.m/rad]           [N.m/rad]          [N.m/rad]",
         "   [-]           [N.mm/rad]          [N.mm/rad]         [N.mm/rad]",
         "   [-]          [lb.in/rad]         [lb.in/rad]        [lb.in/rad]",
         "   [-]          [lb.ft/rad]         [lb.ft/rad]        [lb.ft/rad]"},
        "----------+-------------------+-------------------+-----------------", 4, 6);
}

// The values are printed as stored, with the acceleration in m/s2 whatever the unit system of the
// model.
void Aardbeving(Echo3D& e) {
  const TAardbeving& a = e.m.Aardbeving;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), "*** " + e.T(4654));
  // A ground type that was never chosen shows nothing rather than a control character.
  const std::string bodem = std::isprint(static_cast<unsigned char>(a.BodemType)) ? std::string(1, a.BodemType) : "";
  w.Regel(CN(10), e.T(4655) + bodem + "    [A..E]");
  w.AlineaRegel(e.T(4656) + FmtI(a.SpectrumType) + "    [1,2]");
  w.AlineaRegel(e.T(4657) + FmtF(a.GedragsFactor, 5, 2));
  w.AlineaRegel(e.T(4658) + FmtF(a.ImportanceFactor, 5, 2));
  w.AlineaRegel(e.T(4659) + FmtF(a.PiekVersnelling_agR, 5, 2) + " [m/s2]");
  w.AlineaRegel(e.T(4661) + FmtI(a.AantalEigenModes));
  w.AlineaRegel(e.T(a.UitgebreideUitvoer ? 4650 : 4662));
}

}  // namespace

// Decides which blocks appear and fixes their order in the report. Most blocks write their head at
// once, so the conditions here are what keeps empty tables out.
void Randvoorwaarden(Echo3D& e) {
  const Model& m = e.m;
  const bool statisch = m.StatischeBerekening3D;
  // 1. Masses count only where the masses move: natural frequencies and earthquakes.
  if (!statisch && (MassasAanwezig(m) || m.Aardbeving.Ingeschakeld)) Massas(e);
  // 2. Supports, always (also when no node has one).
  VoorgeschrevenVerplaatsingen(e);
  // 3 - 6. The connections, bedding and springs of a static calculation.
  if (Excentriciteiten3DAanwezig(m) && statisch) Excentriciteiten(e);
  // Has no test on content here because Aansluitingen itself stops when all ends are fixed.
  if (statisch) Aansluitingen(e);
  if (m.AantalBeddingStaven > 0 && statisch) Bedding(e);
  if (m.AantalVerendeKnopen > 0 && statisch) Veren(e);
  // 7. Earthquake data.
  if (m.Aardbeving.Ingeschakeld) Aardbeving(e);
}

}  // namespace echo3d
