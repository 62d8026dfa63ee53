// The load part of the 2D input echo: per base load case its node loads, self weight and
// bar loads of every kind.
#include "core/algemeen.h"
#include "geometry/draadstaaf.h"
#include "geometry/staafgeometrie.h"
#include "model/staaflastsoort2d.h"
#include "report/echo2d_eigengewicht.h"
#include "report/echo2d_intern.h"
#include "report/rapportkoppen.h"

namespace echo2d {

namespace {

/// The head of a load table: a bold format line, heading, unit line and ruler.
void Kop(Echo& e, int tekst, const std::string& eenheden, const char* liniaal) {
  // The bold format set here holds for the three lines below it. Heading, units and ruler line up
  // with the rows purely by counted blanks, so a changed column width has to be carried through in
  // all of them.
  e.w.OpmaakRegel(CN(10).Vet());
  e.w.AlineaRegel(e.T(tekst));
  e.w.AlineaRegel(eenheden);
  e.w.AlineaRegel(liniaal);
}

/// A load's length field, "[unit]" with the blanks around it (m, mm, in, ft).
std::string Lengtedeel(const Echo& e, const std::array<const char*, 4>& vormen) {
  return e.Kies4(vormen);
}

/// The red line before a load on a tension-only bar: the calculation leaves it out.
void DraadWaarschuwing(const Echo& e, RapportSchrijver& w, int b) {
  // The warning does not replace the load: the caller still writes the load's own row after it.
  if (DraadStaaf2D(e.m, b))
    w.Regel(TNR(10).Vet().Cursief().In(kleur::Rood), e.T(2823) + FmtI(b) + e.T(2824));
}

/// The red line in place of a load without a bar number.
void GeenStaaf(const Echo& e, RapportSchrijver& w, int geval, int tekst) {
  // The case index counts from 0 and is shown from 1, so index 0 prints as case 1.
  w.Regel(CN(9).In(kleur::Rood), e.T(1491) + FmtI(geval + 1) + e.T(tekst));
}

// The blanks come before the letter, which lets each table set the distance to its last column.
std::string GL(bool globaal, const char* blanco) { return std::string(blanco) + (globaal ? "G" : "L"); }

// Lists the loads by component rather than by node: each non-zero value gets a row of its own. A
// node with a first and a third component fills two rows, with 14 and 44 blanks after the node
// number.
void KnoopBelastingenGeval(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet().Cursief(), RapportKop(e.taal, rapportkop::KnoopBelastingen));
  // Kies6 takes its texts in the order kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft. That order must be
  // kept in every unit line, or a model shows the units of another system.
  Kop(e, 2807,
      e.Kies6({"                    [kN]            [kN]          [kN.m]",
               "                    [kN]            [kN]          [kN.mm]",
               "                    [N]             [N]           [N.m]",
               "                    [N]             [N]           [N.mm]",
               "                    [lb]            [lb]         [lb.in]",
               "                    [lb]            [lb]         [lb.ft]"}),
      "---------+-------------------+--------------+---------------");
  // One flat row per load case, with three consecutive values for every node.
  const auto& rij = m.KnoopBelastingen[c];
  // Blanks between the node number and the value, per component; each step of 15 moves the value
  // one column to the right, under its own unit.
  static constexpr int kVoor[3] = {14, 29, 44};
  for (int n = 1; n <= m.AantalKnopen; ++n)
    for (int k = 0; k < 3; ++k) {
      const double v = rij[3 * Idx(n) + static_cast<std::size_t>(k)];
      // The test is for exactly zero, so a very small load is still listed, even where its rounded
      // value shows as zero.
      if (v != 0) w.Regel(CN(10), FmtI(n, 3) + Blanco(kVoor[k]) + e.FE(v, 8, 4, 2));
    }
  w.LegeRegel();
}

// The bar length is handed over as a function, so the table uses the lengths that StaafLength2D
// gives for this model.
void EigenGewichtTabel(Echo& e) {
  e.w.LegeRegel();
  e.w.Regel(TNR(12).Vet(), RapportKop(e.taal, rapportkop::EigenGewicht));
  SchrijfEigenGewichtTabel(e.w, e.m, e.taal, [&](int b) { return StaafLengte2D(e.m, b); });
}

// The loads of a case lie in parallel arrays: one index j gives the bar, the position, the size
// and the direction flag of the same load. The number of rows comes from the model's counter, not
// from the size of the arrays.
void PuntLasten(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2822));
  // The unit line is joined from a length part, the translated text 534 and a force part. The four
  // length forms are equally wide, with a blank given up for each extra letter, so that the text
  // after them starts in the same column in every unit system.
  Kop(e, 2808,
      Lengtedeel(e, {"                            [m]              ", "                            [mm]             ",
                     "                           [in]              ", "                           [ft]              "}) +
          e.T(534) +
          e.Kies6({"     [kN]       [G/L]", "     [kN]       [G/L]", "     [N]        [G/L]",
                   "     [N]        [G/L]", "     [lb]       [G/L]", "     [lb]       [G/L]"}),
      "-------+-------------+---------------------+------------+--------+----------");
  const auto& p = m.StaafPuntBelastingen[c];
  const int n = m.AantalPuntBelastingen[c];
  for (int j = 0; j < n; ++j) {
    const auto jj = static_cast<std::size_t>(j);
    const int b = p.FFSN[jj];
    // This test has to come first: the warning and the node lookup below need a real bar number.
    // The red line takes the place of the row and the loop goes on with the next load.
    if (b <= 0) {
      GeenStaaf(e, w, c, 2825);
      continue;
    }
    DraadWaarschuwing(e, w, b);
    w.Regel(CN(10), FmtI(b, 3) + Blanco(7) + FmtI(e.KnoopI(b), 3) + Blanco(8) + e.FE(p.XF[jj], 8, 3, 2) +
                        Blanco(15) + e.FE(p.HF[jj], 8, 2, 2) + Blanco(4) + e.FE(p.FF[jj], 8, 3, 2) +
                        GL(p.HFGlobaal[jj], "       "));
  }
}

// Differs from the other tables in writing its rows through Rijen, with a function that writes one
// row.
void VerdeeldeLasten(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2826));
  Kop(e, 2811,
      "                                      " + e.T(534) +
          e.Kies6({"     [kN/m]      [kN/m]     [G/L]", "     [kN/mm]     [kN/mm]    [G/L]",
                   "     [N/m]       [N/m]      [G/L]", "     [N/mm]      [N/mm]     [G/L]",
                   "    [lb/in]     [lb/in]     [G/L]", "    [lb/ft]     [lb/ft]     [G/L]"}),
      "-------+-------------+--------------+-----------+-----------+------------+------");
  const auto& q = m.StaafVerdeeldeBelastingen[c];
  const int n = m.AantalVerdeeldeBelastingen[c];
  // The bounds include the last row, hence n - 1. The inner `w` hides the outer one on purpose of
  // scope: a row must write into the writer it is given, which is also why the warning helpers
  // take a writer beside the Echo.
  w.Rijen(0, n - 1, [&e, &q, c](RapportSchrijver& w, int j) {
    const auto jj = static_cast<std::size_t>(j);
    const int b = q.QQSN[jj];
    if (b <= 0) {
      GeenStaaf(e, w, c, 2827);
      // Ends this row only, as `continue` does in the loops of the other tables.
      return;
    }
    DraadWaarschuwing(e, w, b);
    // For numbers of up to three digits, 2+3+6+3+11+3+9 = 37 characters stand before the first
    // value. The row is built in pieces and is complete only at the closing Eind.
    w.Run(CN(10)).S(2).I(b, 3).S(6).I(e.KnoopI(b), 3).S(11).I(e.KnoopJ(b), 3).S(9);
    w.FoE(q.HQ[jj], 8, 2, 2).S(4).FoE(q.Q1[jj], 8, 3, 2).S(4).FoE(q.Q2[jj], 8, 3, 2).S(6);
    w.Ruw(q.HQGlobaal[jj] ? "G" : "L").Eind();
  });
}

// Works as PuntLasten does, but with two positions and two load values for each load.
void BlokLasten(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2828));
  Kop(e, 2812,
      Lengtedeel(e, {"                      [m]        [m]         ", "                      [mm]       [mm]        ",
                     "                     [in]       [in]         ", "                     [ft]       [ft]         "}) +
          e.T(534) +
          e.Kies6({"     [kN/m]     [kN/m]    [G/L]", "     [kN/mm]    [kN/mm]   [G/L]",
                   "     [N/m]      [N/m]     [G/L]", "     [N/mm]     [N/mm]    [G/L]",
                   "     [lb/in]    [lb/in]   [G/L]", "     [lb/ft]    [lb/ft]   [G/L]"}),
      "-------+----------+-----------+---------+----------------+----------+----------+-----");
  const auto& q = m.StaafBlokBelastingen[c];
  const int n = m.AantalBlokBelastingen[c];
  // Scientific numbers need other gaps around the first load value. The two gaps add up to seven
  // either way, 4+3 for scientific and 6+1 for fixed, so a change to one needs the opposite change
  // to the other.
  const bool sci = w.Emacht();
  for (int j = 0; j < n; ++j) {
    const auto jj = static_cast<std::size_t>(j);
    const int b = q.BBSN[jj];
    if (b <= 0) {
      GeenStaaf(e, w, c, 2829);
      continue;
    }
    DraadWaarschuwing(e, w, b);
    w.Regel(CN(10), Blanco(2) + FmtI(b, 3) + Blanco(5) + FmtI(e.KnoopI(b), 3) + Blanco(5) +
                        e.FE(q.B1[jj], 8, 3, 2) + Blanco(3) + e.FE(q.B2[jj], 8, 3, 2) + Blanco(6) +
                        e.FE(q.HB[jj], 8, 2, 2) + Blanco(sci ? 4 : 6) + e.FE(q.F1[jj], 8, 3, 2) +
                        Blanco(sci ? 3 : 1) + e.FE(q.F2[jj], 8, 3, 2) + GL(q.HBGlobaal[jj], "   "));
  }
}

// Has no G/L column, because a moment in the plane of a 2D model is the same in global and in bar
// axes.
void MomentLasten(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2830));
  Kop(e, 2813,
      e.Kies6({"                              [m]              [kN.m]",
               "                              [mm]             [kN.mm]",
               "                              [m]              [N.m]",
               "                              [mm]             [N.mm]",
               "                             [in]             [lb.in]",
               "                             [ft]             [lb.ft]"}),
      "-------+--------------+--------------------+------------------------------------");
  const auto& q = m.StaafMomentBelastingen[c];
  const int n = m.AantalMomentBelastingen[c];
  for (int j = 0; j < n; ++j) {
    const auto jj = static_cast<std::size_t>(j);
    const int b = q.MMSN[jj];
    if (b <= 0) {
      GeenStaaf(e, w, c, 2831);
      continue;
    }
    DraadWaarschuwing(e, w, b);
    w.Regel(CN(10), Blanco(2) + FmtI(b, 3) + Blanco(4) + FmtI(e.KnoopI(b), 3) + Blanco(13) +
                        e.FE(q.MX[jj], 8, 3, 2) + Blanco(12) + e.FE(q.MM[jj], 8, 3, 2));
  }
}

// Follows the same pattern as the point loads: bar number test, warning, then the row with its G/L
// letter.
void DriehoekLasten(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2832));
  Kop(e, 2814,
      Lengtedeel(e, {"                          [m]                ", "                          [mm]               ",
                     "                         [in]                ", "                         [ft]                "}) +
          e.T(534) +
          e.Kies6({"    [kN/m]    [G/L]", "    [kN/mm]   [G/L]", "    [N/m]     [G/L]", "    [N/mm]    [G/L]",
                   "   [lb/in]    [G/L]", "   [lb/ft]    [G/L]"}),
      "-------+------------+----------------------+------------+---------+---------");
  const auto& q = m.StaafDriehoekBelastingen[c];
  const int n = m.AantalDriehoekBelastingen[c];
  for (int j = 0; j < n; ++j) {
    const auto jj = static_cast<std::size_t>(j);
    const int b = q.DRSN[jj];
    if (b <= 0) {
      GeenStaaf(e, w, c, 2833);
      continue;
    }
    DraadWaarschuwing(e, w, b);
    w.Regel(CN(10), Blanco(2) + FmtI(b, 3) + Blanco(4) + FmtI(e.KnoopI(b), 3) + Blanco(12) +
                        e.FE(q.XD[jj], 8, 3, 2) + Blanco(12) + e.FE(q.HD[jj], 8, 2, 2) + Blanco(4) +
                        e.FE(q.DF[jj], 8, 3, 2) + GL(q.HDGlobaal[jj], "     "));
  }
}

// Unlike the other kinds, these loads are stored per bar, as a row of 22 values. Index 1 is
// printed beside the bar number, 2 to 11 form the first line of ten values and 12 to 21 the
// second. The title is already written when the function finds nothing to list.
void WillekeurigeLasten(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2834));
  const auto& belasting = m.WillekeurigeBelastingen2D.Belasting[c];
  const auto& globaal = m.WillekeurigeBelastingen2D.Globaal[c];
  // This return must stay ahead of nietNul, which indexes the rows without testing that they
  // exist.
  if (belasting.empty()) return;  // a case without arbitrary loads holds no row of bars
  // Tells whether the bar has a value other than zero from `van` up to and including `tot`.
  auto nietNul = [&](int b, std::size_t van, std::size_t tot) {
    const auto r = belasting[Idx(b)];
    for (std::size_t k = van; k <= tot; ++k)
      if (r[k] != 0) return true;
    return false;
  };
  // A first pass over all bars, so that the table heading appears only when at least one row will
  // follow it.
  bool iets = false;
  for (int b = 1; b <= m.AantalStaven; ++b) iets = iets || nietNul(b, 2, 21);
  if (!iets) return;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2835));
  w.AlineaRegel(" [-]      (G/L)    " + e.T(534));
  w.AlineaRegel("-------+---------+------------");
  // Joins ten values starting at `van`: 2 gives indices 2 to 11, and 12 gives 12 to 21, the last
  // of the 22. A start above 12 would read past the end.
  auto waarden = [&](const std::array<double, 22>& r, std::size_t van) {
    std::string s;
    for (std::size_t k = van; k < van + 10; ++k) s += e.FE(r[k], 9, 3, 2) + " ";
    return s;
  };
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (!nietNul(b, 2, 21)) continue;
    const auto r = belasting[Idx(b)];
    DraadWaarschuwing(e, w, b);
    w.Regel(CN(10), FmtI(b, 3) + (Elem(globaal, Idx(b)) ? "        G     " : "        L     ") +
                        e.FE(r[1], 8, 3, 2));
    // The smaller type set here also holds for the value lines and the ruler after it; ten values
    // of nine positions plus a blank take about a hundred characters.
    w.Regel(CN(8), e.T(2836));
    w.AlineaRegel(waarden(r, 2));
    // The second line is dropped when it holds only zeros. The first is written even if it is all
    // zeros, as long as the second is not.
    if (nietNul(b, 12, 21)) {
      w.AlineaRegel(e.T(2837));
      w.AlineaRegel(waarden(r, 12));
    }
    w.AlineaRegel("---------+--------+----------+-- -----+----------+--------+----------+--------+----------+--------+-----");
  }
}

void TemperatuurLasten(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2838));
  // The gradient is per length of the model's unit; imperial temperatures are in °F.
  Kop(e, 2815,
      e.Kies4({"                   [°C]                   [°C/m]               [1/°C] * 1E-5",
               "                   [°C]                   [°C/mm]              [1/°C] * 1E-5",
               "                   [°F]                   [°F/in]              [1/°F] * 1E-5",
               "                   [°F]                   [°F/ft]              [1/°F] * 1E-5"}),
      "--------+-------------------------+---------------------+----------------------");
  // The bar numbers and the values are two lists in step: entry j of the second holds the three
  // values for the bar in entry j of the first.
  const auto& staven = m.TemperatuurBelastingen2D.TempBelStaaf[c];
  const auto& grootte = m.TemperatuurBelastingen2D.TempBelGrootte[c];
  const int n = m.AantalTemperatuurBelastingen[c];
  for (int j = 0; j < n; ++j) {
    const auto jj = static_cast<std::size_t>(j);
    const int b = staven[jj];
    const auto t = grootte[jj];
    DraadWaarschuwing(e, w, b);
    // The third value is printed as stored, under a unit that carries the factor 1E-5, so 1.2 in
    // the table reads as 1.2E-5 per degree.
    w.Regel(CN(10), Blanco(2) + FmtI(b, 3) + Blanco(11) + e.FE(t[0], 8, 3, 2) + Blanco(15) +
                        e.FE(t[1], 8, 3, 2) + Blanco(15) + e.FE(t[2], 8, 3, 2));
  }
}

// The order of the kinds' tables in a base case.
constexpr std::array<StaafLastSoort2D, kStaafLastSoorten2D.size()> kEchoVolgorde2D = {
    StaafLastSoort2D::EigenGewicht, StaafLastSoort2D::Punt,   StaafLastSoort2D::Verdeeld,
    StaafLastSoort2D::Blok,         StaafLastSoort2D::Moment, StaafLastSoort2D::Driehoek,
    StaafLastSoort2D::Willekeurig,  StaafLastSoort2D::Temperatuur,
};
// The array takes its length from the list of kinds, so a newly added kind leaves a place to fill.
// This check turns a forgotten or doubled kind into a compile error; the switch in Geval needs a
// case for it as well.
static_assert(IsVolgorde(kEchoVolgorde2D), "every kind has its place in the echo");

// Writes one base load case, with `c` counted from 0. The title and description always appear,
// even for a case without loads.
void Geval(Echo& e, int c) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const auto ci = static_cast<std::size_t>(c);
  // 1. Title and description.
  w.LegeRegel();
  w.Regel(TNR(14).Vet().Onder().In(kleur::Rood),
          RapportKop(e.taal, rapportkop::BasisBelastingGeval) + FmtI(c + 1));
  w.OpmaakRegel(TNR(10).Vet());
  // The descriptions are stored from index 1, while the load arrays start at 0: case index 0 takes
  // text 1.
  w.AlineaRegel(Bijgesneden(m.BasisBelastingTeksten[ci + 1]));
  w.LegeRegel();
  // 2. Node loads.
  if (m.AantalKnoopBelastingen[ci] > 0) KnoopBelastingenGeval(e, c);
  // 3. Bar loads.
  const bool eigenGewicht = m.EigenGewichtBerekenen && m.StatischeBerekening;
  // Self weight alone is enough to continue, because it is not among the loads entered for a case.
  if (!HeeftStaafLastenInGeval2D(m, ci) && !eigenGewicht) return;
  w.Regel(TNR(12).Vet().Cursief(), RapportKop(e.taal, rapportkop::StaafBelastingen));
  if (VoorspanningAanwezig(m)) VoorspanNotitie(e, c);
  // 4 - 11. The table of each kind.
  for (StaafLastSoort2D soort : kEchoVolgorde2D) {
    // Self weight passes this filter without a count, since its own conditions stand in the
    // switch.
    if (soort != StaafLastSoort2D::EigenGewicht && !HeeftStaafLasten2D(m, soort, ci)) continue;
    switch (soort) {
      case StaafLastSoort2D::EigenGewicht:
        // Self weight is shown once, in the first case. The bar count is tested before the first
        // bar is read, and a start node of 0 there means no table.
        if (c == 0 && eigenGewicht && m.AantalStaven > 0 && m.StaafKnopen[0][0] != 0) EigenGewichtTabel(e);
        break;
      case StaafLastSoort2D::Punt: PuntLasten(e, c); break;
      case StaafLastSoort2D::Verdeeld: VerdeeldeLasten(e, c); break;
      case StaafLastSoort2D::Blok: BlokLasten(e, c); break;
      case StaafLastSoort2D::Moment: MomentLasten(e, c); break;
      case StaafLastSoort2D::Driehoek: DriehoekLasten(e, c); break;
      case StaafLastSoort2D::Willekeurig: WillekeurigeLasten(e, c); break;
      case StaafLastSoort2D::Temperatuur: TemperatuurLasten(e, c); break;
    }
  }
  // 12. The normal forces of the prestress.
  if (VoorspanningAanwezig(m)) VoorspanNormaalKrachten(e, c);
}

}  // namespace

// With influence lines the whole load part is left out. Otherwise the prestress data, or a blank
// line in their place, come before the heading, and the cases follow in the order of the model.
void Belastingen(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  if (m.AantalInvloedslijnen > 0) return;
  if (VoorspanningAanwezig(m)) VoorspanGegevens(e);
  else w.LegeRegel();
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2816));
  for (int c = 0; c < m.AantalBasisBelastingen; ++c) {
    Geval(e, c);
  }
}

}  // namespace echo2d
