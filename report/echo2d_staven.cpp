// The echo tables of nodes, spring supports, bars and sections of a 2D model.
#include <cmath>

#include "checks/doorsnedegrootheden.h"
#include "checks/ontwerpcontrole.h"
#include "geometry/staafgeometrie.h"
#include "report/echo2d_intern.h"

namespace echo2d {

namespace {

/// The head of a table: a bold format line, the column heading, the unit line, the ruler.
void TabelKop(Echo& e, const std::string& kop, const std::string& eenheden, const char* liniaal,
              const Opmaak& o = CN(10).Vet()) {
  // The format is passed only on this line; the three lines after it name none, so it has to come
  // before them.
  e.w.OpmaakRegel(o);
  e.w.AlineaRegel(kop);
  e.w.AlineaRegel(eenheden);
  e.w.AlineaRegel(liniaal);
}

}  // namespace

// Lists every node under its printed number k, which counts from 1; Idx turns that number into the
// position in the model's array. The four unit lines stand in the order m, mm, in, ft, the order
// kept by the other four-way choices in these tables.
void KnoopCoordinaten(Echo& e) {
  TabelKop(e, e.T(2467),
           e.Kies4({"                   [m]                [m]", "                   [mm]               [mm]",
                    "                  [in]               [in]", "                  [ft]               [ft]"}),
           "------------+------------------+---------------------");
  // The row is written to the w handed to the lambda, not to e.w, and depends on nothing but its
  // own k and the model.
  e.w.Rijen(1, e.m.AantalKnopen, [&e](RapportSchrijver& w, int k) {
    const auto& c = e.m.KnoopCoordinaten[Idx(k)];
    const double x = c[0], y = c[1];
    w.Run(CN(10)).S(2).I(k, 3);
    // The exponent form gets one blank less before each number than the fixed form, to leave room
    // for its wider figures. When a width changes here, the blanks in both branches and the ruler
    // above have to change with it.
    if (w.Emacht()) w.S(10).E(x, 3).S(9).E(y, 3);
    else w.S(11).F(x, 9, 3).S(10).F(y, 9, 3);
    w.Eind();
  });
}

// Lists only the nodes that have an imperfection, so the printed numbers may show gaps. A model
// without imperfections gives the table head and no rows.
void Imperfecties(Echo& e) {
  TabelKop(e, e.T(2692),
           e.Kies4({"                   [m]               [m]", "                   [mm]              [mm]",
                    "                  [in]              [in]", "                  [ft]              [ft]"}),
           "-----------------------------------------------------");
  for (int k = 1; k <= e.m.AantalKnopen; ++k) {
    const auto& d = e.m.Imperfecties[Idx(k)];
    const double dx = d[0], dy = d[1];
    // The comparison with zero is exact and both directions must be zero to skip the node: (0,
    // 0.002) is printed with its zero, and so is a value as small as 1e-12.
    if (dx == 0 && dy == 0) continue;
    e.w.Run(CN(10)) << Blanco(2) + FmtI(k, 3) + Blanco(12) + e.FE(dx, 8, 5, 2) + Blanco(10) +
                           e.FE(dy, 8, 5, 2);
    e.w.Eind();
  }
}

// Gives one row per spring support with three cells: the two translations and the rotation,
// matching the units in the heading. Each cell holds a text for a prescribed direction, a text for
// a free one, or else the spring stiffness.
void VerendeKnopen(Echo& e) {
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10));
  w.AlineaRegel(e.T(2867));
  w.LegeRegel();
  w.Regel(CN(10).Vet(), e.T(2716));
  // The six unit lines stand in a fixed order, kN with m, kN with mm, N with m, N with mm, lb with
  // in, lb with ft. The other six-way choices in these tables follow the same order, so an entry
  // can't be moved in one of them alone.
  w.AlineaRegel(e.Kies6(
      {"   [-]            [kN/m]                     [kN/m]              [kN.m/rad]",
       "   [-]            [kN/mm]                    [kN/mm]             [kN.mm/rad]",
       "   [-]            [N/m]                      [N/m]               [N.m/rad]",
       "   [-]            [N/mm]                     [N/mm]              [N.mm/rad]",
       "   [-]           [lb/in]                    [lb/in]             [lb.in/rad]",
       "   [-]           [lb/ft]                    [lb/ft]             [lb.ft/rad]"}));
  w.AlineaRegel("----------+--------------------------+------------------------+--------------");
  const auto& v = e.m.VerendeKnopen;
  // The support arrays are read from index 1 with the support number itself, without Idx, unlike
  // the node and bar arrays.
  for (int i = 1; i <= e.m.AantalVerendeKnopen; ++i) {
    const int k = v.KnNr[i];
    // The stiffnesses sit at positions 1 to 3, so direction d, which runs from 0 to 2, reads
    // position d + 1.
    const auto stijf = v.Veerstijfh[i];
    w.Run(CN(10)) << Blanco(2) + FmtI(k, 3);
    // Blanks before a free text and before a number, per direction. With a text of one character
    // and a number field of ten, both cells end in the same column: 13 + 1 + 6 = 10 + 10, 20 + 1 +
    // 6 = 17 + 10 and 15 + 1 + 6 = 12 + 10.
    static constexpr int kVoorVast[3] = {13, 20, 15};
    static constexpr int kVoorGetal[3] = {10, 17, 12};
    // The tests run in order of precedence: a prescribed direction shows its text whatever
    // stiffness is stored for it, and only then is the stored value looked at. The test on k comes
    // first in its condition, so that Oplegging is not called for node 0.
    for (int d = 0; d < 3; ++d) {
      // A spring at no node (0) stands at no support.
      if (k >= 1 && IsVoorgeschreven(Oplegging(e.m, k, d))) {
        w << (d == 0 ? e.T(2756) : d == 1 ? Blanco(6) + e.T(2756) : Blanco(5) + e.T(2757));
      } else if (IsVrijeWaarde(stijf[static_cast<std::size_t>(d + 1)])) {
        w << Blanco(kVoorVast[d]) + e.T(2587) + Blanco(6);
      } else {
        w << Blanco(kVoorGetal[d]) + e.FE(stijf[static_cast<std::size_t>(d + 1)], 10, 3, 3);
      }
    }
    w.Eind();
  }
}

// Prints the limits of all spring supports, two per direction, using the same one-based support
// numbers as VerendeKnopen. No support is left out, whatever its values are.
void PlastischeVeren(Echo& e) {
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(CN(10).Cursief().Vet(), e.T(2899));
  w.Regel(CN(10).Vet(), e.T(2717));
  w.AlineaRegel(e.T(1303) + "  Max.       Min.        Max.       Min.        Max.        Min.");
  w.AlineaRegel(e.Kies6(
      {"  [-]      [kN]      [kN]        [kN]       [kN]        [kN.m]      [kN.m]",
       "  [-]      [kN]      [kN]        [kN]       [kN]        [kN.mm]     [kN.mm]",
       "  [-]      [N]       [N]         [N]        [N]         [N.m]       [N.m]",
       "  [-]      [N]       [N]         [N]        [N]         [N.mm]      [N.mm]",
       "  [-]      [lb]      [lb]        [lb]       [lb]        [lb.in]     [lb.in]",
       "  [-]      [lb]      [lb]        [lb]       [lb]        [lb.ft]     [lb.ft]"}));
  w.Regel(CN(10), "-------+------------+-----------+----------+-----------+-----------+-----------");
  const auto& v = e.m.VerendeKnopen;
  for (int i = 1; i <= e.m.AantalVerendeKnopen; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    // Each pair is printed with element 0 under the Max. heading and element 1 under Min., so the
    // order within the pair matters.
    const auto x = v.PlastischX[ii], y = v.PlastischY[ii], r = v.PlastischRot[ii];
    w.AlineaRegel(FmtI(v.KnNr[ii], 4) + Blanco(5) + e.FE(x[0], 10, 5, 3) + Blanco(2) +
                  e.FE(x[1], 10, 5, 3) + Blanco(2) + e.FE(y[0], 10, 5, 3) + Blanco(1) +
                  e.FE(y[1], 10, 5, 3) + Blanco(2) + e.FE(r[0], 10, 5, 3) + Blanco(2) +
                  e.FE(r[1], 10, 5, 3));
  }
}

// StaafLengte2D takes the one-based bar number as it is, while the type name is looked up through
// Idx; the two arguments are not interchangeable.
void StaafOmschrijvingen(Echo& e) {
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2693) + e.Kies4({" [m]", " [mm]", " [in]", " [ft]"}) + Blanco(4) + e.T(737));
  w.AlineaRegel("--------+----------------+--------------");
  for (int b = 1; b <= e.m.AantalStaven; ++b)
    w.Regel(CN(10), FmtI(b, 3) + Blanco(5) + e.FE(StaafLengte2D(e.m, b), 10, 3, 3) + Blanco(9) +
                        e.m.StEig.STAAFTYPE[Idx(b)]);
}

void PrismatischeStaven(Echo& e) {
  TabelKop(e, e.T(2694),
           e.Kies6({"                                [kN/m2]    [kg/m3]     [m2]        [m4]",
                    "                                [kN/mm2]   [kg/m3]     [mm2]       [mm4]",
                    "                                [N/m2]     [kg/m3]     [m2]        [m4]",
                    "                                [N/mm2]    [kg/m3]     [mm2]       [mm4]",
                    "                                [lb/in2]   [lb/in3]    [in2]       [in4]",
                    "                                [lb/ft2]   [lb/in3]    [ft2]       [ft4]"}),
           "--------+-----------+-------+-----------+----------+--------------+-------------");
  const Model& m = e.m;
  // Bars with the properties of bar 1 (E, A, I, specific mass) are listed once.
  bool gelijk = true;
  // Bar 1 sits at position 0 and is the reference; the loop compares bars 2 and up with it and
  // stops at the first that differs.
  const auto& eerste = Elem(m.StEig.SE, 0);
  for (int b = 2; b <= m.AantalStaven && gelijk; ++b) {
    const auto& rij = Elem(m.StEig.SE, Idx(b));
    // These are the four properties that the table prints, compared exactly on the stored values.
    // One difference in one bar is enough to print the values of all bars: with three bars of
    // which only the third has another A, bar 2 gets its figures too. A property added to the rows
    // must be added here, or a difference in it would go unseen.
    for (SE2D k : {SE2D::E, SE2D::A, SE2D::I, SE2D::Dichtheid})
      gelijk = gelijk && Elem(rij, static_cast<std::size_t>(k)) == Elem(eerste, static_cast<std::size_t>(k));
  }
  // The outcome of the comparison is settled before the rows start and is captured by value. The
  // node numbers are printed for each bar, also when the properties appear only in the row of bar
  // 1.
  e.w.Rijen(1, m.AantalStaven, [&e, gelijk](RapportSchrijver& w, int b) {
    w.Run(CN(10)).I(b, 3).S(11).I(e.KnoopI(b), 3).S(5).I(e.KnoopJ(b), 3);
    if (!gelijk || b == 1) {
      if (w.Emacht())
        w.S(4).E(e.SE(b, SE2D::E), 3).S(2).E(e.SE(b, SE2D::Dichtheid), 2).S(3).E(e.SE(b, SE2D::A), 3).S(4).E(
            e.SE(b, SE2D::I), 3);
      else
        w.S(3).F(e.SE(b, SE2D::E), 10, 0).S(2).F(e.SE(b, SE2D::Dichtheid), 9, 3).S(2).F(e.SE(b, SE2D::A), 13, 10).S(2).F(
            e.SE(b, SE2D::I), 13, 10);
    }
    w.Eind();
  });
  // The note explains the empty cells below bar 1. With a single bar nothing has been left out, so
  // it is not printed.
  if (gelijk && m.AantalStaven > 1) e.w.Regel(CN(10).In(kleur::Blauw).Cursief().Vet(), e.T(4588));
}

void NietPrismatischeStaven(Echo& e) {
  TabelKop(e, e.T(2695),
           e.Kies6({"                           [kN/m2]   [kg/m3]      [m]        [m]          [m]",
                    "                           [kN/mm2]  [kg/m3]      [mm]       [mm]         [mm]",
                    "                           [N/m2]    [kg/m3]      [m]        [m]          [m]",
                    "                           [N/mm2]   [kg/m3]      [mm]       [mm]         [mm]",
                    "                           [lb/in2]  [lb/in3]     [in]       [in]         [in]",
                    "                           [lb/ft2]  [lb/in3]     [ft]       [ft]         [ft]"}),
           "-----+---------+--------+----------+----------+-----------+-----------+---------");
  for (int b = 1; b <= e.m.AantalStaven; ++b) {
    e.w.Run(CN(10)) << FmtI(b, 3) + Blanco(4) + FmtI(e.KnoopI(b), 3) + Blanco(5) + FmtI(e.KnoopJ(b), 3) +
                           Blanco(6);
    if (e.w.Emacht())
      e.w << FmtE(e.SE(b, SE2D::E), 3) + Blanco(2) + FmtE(e.SE(b, SE2D::Dichtheid), 2) + Blanco(2) + FmtE(e.SE(b, SE2D::HoogteI), 3) +
                 Blanco(1) + FmtE(e.SE(b, SE2D::HoogteJ), 3) + Blanco(2) + FmtE(e.SE(b, SE2D::Breedte), 3);
    else
      e.w << FmtF(e.SE(b, SE2D::E), 10, 0) + Blanco(2) + FmtF(e.SE(b, SE2D::Dichtheid), 9, 3) + Blanco(2) +
                 FmtF(e.SE(b, SE2D::HoogteI), 9, 5) + Blanco(3) + FmtF(e.SE(b, SE2D::HoogteJ), 9, 5) + Blanco(2) +
                 FmtF(e.SE(b, SE2D::Breedte), 7, 3);
    e.w.Eind();
  }
}

// The stresses are headed N/mm2 whatever units the model uses. The first column is filled from the
// WpWe entry, which Weerstandsmomenten prints under a dimensionless heading instead; the meaning
// of that entry thus depends on the table it is shown in.
void VoorspanSpanningen(Echo& e) {
  TabelKop(e, e.T(5139), " [-]          [N/mm2]          [N/mm2]          [N/mm2]",
           "----------+------------------+----------------+-------------", CN(9).Vet());
  for (int b = 1; b <= e.m.AantalStaven; ++b)
    e.w.Regel(CN(9), FmtI(b, 3) + Blanco(11) + FmtF(e.SE(b, SE2D::WpWe), 8, 3) + Blanco(9) +
                         FmtF(e.SE(b, SE2D::MaxTrek), 8, 3) + Blanco(9) + FmtF(e.SE(b, SE2D::MaxDruk), 8, 3));
}

// Puts prismatic and other bars in one table. Two columns hold different quantities depending on
// the bar, which is why their unit reads [..] and the two legend lines above the table spell out
// the units for both kinds.
void GemengdeStaven(Echo& e) {
  RapportSchrijver& w = e.w;
  // The rows are indexed by Lengte(): 0 is m, 1 is mm, 2 is in and 3 is ft. Within a row come the
  // units of area, moment of inertia and the two heights.
  static constexpr std::array<std::array<const char*, 4>, 4> kUnits = {{
      {" [m2];   ", " [m4]", " [m]; ", " [m]"},
      {" [mm2];   ", " [mm4]", " [mm]; ", " [mm]"},
      {"[in2];   ", " [in4]", " [in]; ", " [in]"},
      {" [ft2];   ", " [ft4]", " [ft]; ", " [ft]"},
  }};
  const auto& u = kUnits[static_cast<std::size_t>(e.Lengte())];
  w.OpmaakRegel(CN(9));
  w.AlineaRegel(e.T(2759) + u[0] + e.T(2760) + u[1]);
  w.AlineaRegel(e.T(2761) + u[2] + e.T(2762) + u[3]);
  static constexpr std::array<const char*, 6> kVoor = {
      "                          [kN/m2]    [kg/m3]     [..]         [..]       (",
      "                          [kN/mm2]   [kg/m3]     [..]         [..]       (",
      "                          [N/m2]     [kg/m3]     [..]         [..]       (",
      "                          [N/mm2]    [kg/m3]     [..]         [..]       (",
      "                         [lb/in2]   [lb/in3]     [..]         [..]       (",
      "                         [lb/ft2]   [lb/in3]     [..]         [..]       ("};
  static constexpr std::array<const char*, 6> kNa = {")    [m])", ")    [mm])", ")    [m])",
                                                      ")    [mm])", ")   [in])", ")   [ft])"};
  // The unit line is joined from three parts, the translated word falling between the brackets
  // opened in kVoor and closed in kNa. Both arrays therefore need the same order of unit systems.
  TabelKop(e, e.T(2696), std::string(e.Kies6(kVoor)) + e.T(2699) + e.Kies6(kNa),
           "-------+--------+-----+-------------+-------+-------------+-------------+--------+----",
           CN(9).Vet());
  for (int b = 1; b <= e.m.AantalStaven; ++b) {
    w.Run(CN(9)) << FmtI(b, 3) + Blanco(6) + FmtI(e.KnoopI(b), 3) + Blanco(5) + FmtI(e.KnoopJ(b), 3) +
                        Blanco(3) + e.FE(e.SE(b, SE2D::E), 11, 0, 4) + Blanco(2) + FmtF(e.SE(b, SE2D::Dichtheid), 6, 0);
    // A and I of a prismatic bar, the heights at node I and J of another.
    const double vi = e.SE(b, SE2D::A), vj = e.SE(b, SE2D::I);
    if (vi > 1e-8 && vj > 1e-8) {
      if (w.Emacht()) w << Blanco(4) + FmtE(vi, 3) + Blanco(4) + FmtE(vj, 3) + Blanco(1);
      else w << Blanco(1) + FmtF(vi, 13, 10) + Blanco(1) + FmtF(vj, 13, 10) + Blanco(1);
    }
    // A prismatic bar has dashes in the width column, since its section is already given by A and
    // I.
    if (e.Prismatisch(b)) w << e.T(489) + "       ---";
    else w << e.T(490) + Blanco(5) + FmtF(e.SE(b, SE2D::Breedte), 7, 3);
    w.Eind();
  }
}

void DraadStaven(Echo& e) {
  e.w.OpmaakRegel(CN(10).Vet());
  e.w.AlineaRegel(e.T(2292));
  e.w.AlineaRegel("-----------");
  // The heading and ruler are already written at this point, so a model without such bars still
  // shows the heading with nothing under it.
  if (!DraadStavenAanwezig(e.m)) return;
  for (int b = 1; b <= e.m.AantalStaven; ++b)
    if (e.Draadvormig(b)) e.w.AlineaRegel(FmtI(b, 4));
}

// Gives each bar a width and a height. For a prismatic bar they are worked back from A and I, for
// another they are read from the stored width and heights.
void BreedteHoogte(Echo& e) {
  RapportSchrijver& w = e.w;
  w.Regel(TNR(10).Vet(), "--- " + e.T(5140));
  w.Regel(CN(9), e.T(5141));
  w.AlineaRegel(e.Kies4({"  [-]       [m]        [m]", "  [-]       [mm]       [mm]",
                         "  [-]       [in]       [in]", "  [-]       [ft]       [ft]"}));
  w.AlineaRegel("----------+----------+---------");
  for (int b = 1; b <= e.m.AantalStaven; ++b) {
    double breedte = 0, hoogte = 0;
    bool variabel = false;
    if (e.Prismatisch(b)) {
      // The rectangle with the bar's area and moment of inertia: h = √(12 I / A), b = A / h.
      const double A = e.SE(b, SE2D::A), I = e.SE(b, SE2D::I);
      // Both must be positive, as the lines below divide by A and by the height. For A = 0.06 and
      // I = 0.00045 the height is √(0.0054 / 0.06) = 0.3 and the width 0.06 / 0.3 = 0.2.
      if (A > 0 && I > 0) {
        hoogte = std::sqrt(12 * I / A);
        breedte = A / hoogte;
      }
    } else {
      breedte = e.SE(b, SE2D::Breedte);
      hoogte = e.SE(b, SE2D::HoogteI);
      variabel = !(std::fabs(e.SE(b, SE2D::HoogteI) - e.SE(b, SE2D::HoogteJ)) < 1e-6);
    }
    w.Alinea();
    if (w.Emacht()) {
      w << FmtI(b, 3) + Blanco(7) + FmtE(breedte, 3);
      w << (variabel ? Blanco(2) + e.T(5115) : Blanco(1) + FmtE(hoogte, 3));
    } else {
      w << FmtI(b, 3) + Blanco(9) + FmtF(breedte, 6, 3);
      w << (variabel ? Blanco(2) + e.T(5115) : Blanco(5) + FmtF(hoogte, 6, 3));
    }
    w.Eind();
  }
}

// Prints the section moduli with the stress limits per bar. The heading depends on both the
// elastic and the EC5 setting, the columns and letter size of the rows on the elastic setting
// alone.
void Weerstandsmomenten(Echo& e) {
  RapportSchrijver& w = e.w;
  const Model& m = e.m;
  const bool elastisch = m.SpanningsControleElastisch;
  static constexpr std::array<int, 4> kModuli = {2700, 2701, 2702, 2703};
  const std::string moduli = e.T(kModuli[static_cast<std::size_t>(e.Lengte())]);
  // When both settings are on, the EC5 title is chosen, while the rows still take the elastic
  // form.
  if (elastisch || m.SpanningsControleEC5) {
    TabelKop(e, e.T(m.SpanningsControleEC5 ? 2697 : 2698),
             Blanco(11) + moduli +
                 e.Kies4({"         [N/mm2]       [N/mm2]", "        [N/mm2]       [N/mm2]",
                          "        [lb/in2]      [lb/in2]", "        [lb/in2]      [lb/in2]"}),
             "---------+----------------------+------------------+-------------+--------------");
  } else {
    w.OpmaakRegel(CN(9).Vet());
    w.AlineaRegel(e.T(2705));
    const int l = e.Lengte();
    // Lengte() below 2 is metric and gets the blank between brackets that fits m or mm; in and ft
    // share one line.
    if (l < 2) w.AlineaRegel(Blanco(12) + moduli + (l == 0 ? "  [-]    " : " [-]    ") + e.T(2706));
    else w.AlineaRegel(Blanco(8) + moduli + "     [-]   " + e.T(2707));
    w.Regel(CN(9).Cursief().Vet(), e.T(2708));
    w.Regel(CN(9).Vet(), "--------------+-------------------+--------------+---------+------------------+----------------");
  }
  const Opmaak rij = elastisch ? CN(10) : CN(9);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const double boven = e.SE(b, SE2D::WBoven), onder = e.SE(b, SE2D::WOnder);
    w.Run(rij) << FmtI(b, 3);
    // Moduli are printed only for a prismatic bar with both values above zero. If one is zero, for
    // example 0.002 at the top and 0 at the bottom, the bar falls through to the texts below.
    if (e.Prismatisch(b) && boven > 0 && onder > 0) {
      w << (w.Emacht() ? Blanco(13) + FmtE(boven, 3) + Blanco(10) + FmtE(onder, 3)
                       : Blanco(10) + FmtF(boven, 13, 10) + Blanco(7) + FmtF(onder, 13, 10));
      if (elastisch)
        w << Blanco(6) + FmtF(e.SE(b, SE2D::MaxTrek), 8, 3) + Blanco(6) + FmtF(e.SE(b, SE2D::MaxDruk), 8, 3);
      else
        w << Blanco(5) + FmtF(e.SE(b, SE2D::WpWe), 5, 3) + Blanco(7) + FmtF(e.SE(b, SE2D::MaxTrek), 8, 3) + Blanco(10) +
                 FmtF(e.SE(b, SE2D::MaxDruk), 8, 3);
    } else if (m.WapeningsBerekening2D && m.StEig.WapeningsStaaf[Idx(b)]) {
      // For a bar marked as reinforced, while the reinforcement calculation is on, this text ends
      // the row: no limits follow it.
      w << e.T(elastisch ? 2765 : 2766);
    } else {
      // Here the text replaces only the moduli; the limits that the check uses are still printed
      // after it.
      w << e.T(2767);
      if (elastisch)
        w << e.FE(e.SE(b, SE2D::MaxTrek), 8, 3, 2) + Blanco(6) + e.FE(e.SE(b, SE2D::MaxDruk), 8, 3, 2);
      else if (w.Emacht())
        w << FmtE(e.SE(b, SE2D::WpWe), 2) + Blanco(3) + FmtE(e.SE(b, SE2D::MaxTrek), 2) + Blanco(10) + FmtE(e.SE(b, SE2D::MaxDruk), 2);
      else
        w << FmtF(e.SE(b, SE2D::WpWe), 5, 3) + Blanco(6) + FmtF(e.SE(b, SE2D::MaxTrek), 8, 3) + Blanco(10) +
                 FmtF(e.SE(b, SE2D::MaxDruk), 8, 3);
    }
    w.Eind();
  }
}

// Fills one row per bar from the arrays of whichever section shape the bar is marked with. The
// cells are gathered as texts first and written in one go at the end, so each shape only has to
// set what it knows.
void DoorsnedenEC3(Echo& e) {
  RapportSchrijver& w = e.w;
  const TStEig& s = e.m.StEig;
  w.Regel(TNR(12).Vet(), e.T(2709));
  w.Regel(CN(8).In(kleur::Blauw).Vet(), e.T(2710));
  w.RunVerder(CN(8).Vet()).Alinea() << e.T(2711);
  w.Eind();
  // Section sizes are headed in mm or in only; a model in m or ft does not change this line beyond
  // that choice.
  w.Alinea() << (e.Imperiaal() ? "                         [in]      [in]       [in]             [in]           [in]     "
                               : "                         [mm]      [mm]       [mm]             [mm]           [mm]     ")
             << e.T(2898);
  w.Eind();
  w.Regel(CN(8).Vet(), "----+-----------------+----------+----------+--------------+--------------+------------+---------+------");
  for (int b = 1; b <= e.m.AantalStaven; ++b) {
    const std::size_t i = Idx(b);
    // A cell that no section shape of this bar fills stays empty: never another bar's value.
    std::string vorm = Blanco(15), breedte = Blanco(9), hoogte = Blanco(9), flens = Blanco(9),
                lijf = Blanco(9), straal = Blanco(9), as = Blanco(3), soort;
    auto getal = [&](const std::vector<double>& v) { return e.FE(v[i], 9, 3, 2); };
    // The strong axis unless the bar's mark says otherwise, as the check reads it.
    auto sterk = [&](SterkeAsVorm v) { return e.T(SterkeAs(e.m, OntwerpModus::Staven, v, b - 1) ? 2769 : 2770); };
    // This text stands for a size that the shape does not have, as opposed to the blanks of a bar
    // without any shape.
    const std::string geen = e.T(2774);
    // The shape marks are tested one after another, not as alternatives. If a bar carries more
    // than one, the later block overwrites the cells of the earlier, so the order of the blocks
    // decides which shape is shown.
    if (s.EC3IofHDoorsnede[i]) {
      vorm = e.T(2768);
      breedte = getal(s.BreedteEC3IofHDoorsnede), hoogte = getal(s.HoogteEC3IofHDoorsnede);
      flens = getal(s.DikteFlensEC3IofHDoorsnede), lijf = getal(s.DikteLijfEC3IofHDoorsnede);
      straal = getal(s.AfrondingEC3IofHDoorsnede), as = sterk(SterkeAsVorm::IofH);
      soort = e.T(s.EC3GewalstProfiel[i] ? 5206 : 5207);
    }
    if (s.EC3RechthoekigeHolleDoorsnede[i]) {
      vorm = e.T(2771);
      breedte = getal(s.BreedteEC3RechthoekigeHolleDoorsnede);
      hoogte = getal(s.HoogteEC3RechthoekigeHolleDoorsnede);
      // A hollow section has one wall thickness, which fills both the flange and the web cell.
      flens = lijf = getal(s.WandDikteEC3RechthoekigeHolleDoorsnede);
      straal = getal(s.AfrondingEC3RechthoekigeHolleDoorsnede);
      as = sterk(SterkeAsVorm::Koker);
      soort = e.T(s.EC3RechthoekigeDoorsnedeWarmVervaardigd[i] ? 5213 : 5214);
    }
    if (s.EC3RechthoekigeDoorsnede[i]) {
      vorm = e.T(2772);
      breedte = getal(s.BreedteEC3RechthoekigeDoorsnede), hoogte = getal(s.HoogteEC3RechthoekigeDoorsnede);
      flens = lijf = straal = geen;
      as = sterk(SterkeAsVorm::Rechthoek);
      // Clears what an earlier block may have set, as this shape has no manufacturing text of its
      // own.
      soort.clear();
    }
    // For a round tube only the wall thickness is given as a number. The axis cell takes a fixed
    // text, without asking for a strong axis.
    if (s.EC3CirkelVormigHol[i]) {
      vorm = e.T(2773);
      breedte = hoogte = straal = geen;
      flens = lijf = getal(s.WanddikteEC3CirkelVormigHol);
      as = e.T(2656);
      soort = e.T(s.EC3CirkelVormWarmVervaardigd[i] ? 5213 : 5214);
    }
    if (s.EC3UVormigeDoorsnede[i]) {
      vorm = e.T(2775);
      breedte = getal(s.BreedteEC3UVormigeDoorsnede), hoogte = getal(s.HoogteEC3UVormigeDoorsnede);
      flens = getal(s.EC3UVormigeDoorsnedeDikteFlens), lijf = getal(s.EC3UVormigeDoorsnedeDikteLijf);
      straal = getal(s.EC3UVormigeDoorsnedeStraal), as = sterk(SterkeAsVorm::U);
      soort.clear();
    }
    w.Regel(CN(8), FmtI(b, 3) + Blanco(3) + vorm + Blanco(2) + breedte + Blanco(1) + hoogte + Blanco(3) +
                       flens + Blanco(7) + lijf + Blanco(5) + straal + Blanco(5) + as + Blanco(6) + soort);
  }
}

}  // namespace echo2d
