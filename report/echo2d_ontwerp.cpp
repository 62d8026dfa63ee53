// The echo tables of buckling data, design-code data, reinforcement, shear deformation
// and plastic hinges of a 2D model.
#include "checks/knikverhouding.h"
#include "report/echo2d_intern.h"

namespace echo2d {

namespace {

/// A concrete bar with reinforcement: no buckling check.
bool BetonStaaf(const Echo& e, int b) {
  // Tested from left to right, so the reinforcement row is read only for a non-prismatic bar with
  // the concrete calculation on. Column 1 is the value that Wapening prints under the C heading; a
  // bar with 0 there does not count as reinforced concrete.
  return !e.Prismatisch(b) && e.m.WapeningsBerekening2D &&
         e.m.StEig.StaafGewapendbeton[Idx(b)][1] > 0;
}

}  // namespace

// The flag is only ever raised here, so a table passes one variable, starting at false, through
// all its rows and columns and hands it to KnikStandaardNoot after the last row. The mark and the
// blanks are both three characters wide, which keeps a following column in place.
std::string KnikVerhoudingKolom(const Model& m, const RapportSchrijver& w, int b, bool uitVlak, bool kolomVolgt,
                                bool& standaardGezien) {
  const GebruikteKnikVerhouding v = KnikVerhoudingGebruikt(m, b, uitVlak);
  standaardGezien = standaardGezien || v.standaard;
  return w.FE(v.waarde, 10, 4, 3) + (v.standaard ? " *)" : kolomVolgt ? "   " : "");
}

void KnikStandaardNoot(RapportSchrijver& w, int taal, bool standaardGezien) {
  if (standaardGezien) w.Regel(CN(9).Cursief(), TResourceLocalizer::Tekst(taal, 9060));
}

// Works in two passes: the first looks for a bar with an entered ratio, the second prints the
// rows. Without such a bar nothing is written, not even the heading.
void KniklengtesInVlak(Echo& e) {
  const Model& m = e.m;
  const auto& k = m.KnikEnKip2D;
  bool ingevoerd = false;
  for (int b = 1; b <= m.AantalStaven; ++b)
    ingevoerd = ingevoerd || !k.KnikVerhoudingInHetVlakBerekend[Idx(b)];
  if (!ingevoerd) return;
  RapportSchrijver& w = e.w;
  w.Regel(CN(12).Vet(), e.T(2679));
  w.Regel(CN(10).Vet(), e.T(2680));
  w.AlineaRegel(" [-]               [-]");
  w.Regel(CN(10), "-------------------------------");
  bool standaard = false;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // An entered ratio is printed for a reinforced bar too, as this test precedes BetonStaaf. Bars
    // with a calculated ratio get a text row only while the concrete calculation is on; otherwise
    // the table leaves them out.
    if (!k.KnikVerhoudingInHetVlakBerekend[Idx(b)]) {
      w.AlineaRegel(FmtI(b, 3) + Blanco(9) + KnikVerhoudingKolom(m, w, b, false, false, standaard));
    } else if (m.WapeningsBerekening2D) {
      if (BetonStaaf(e, b)) w.AlineaRegel(FmtI(b, 3) + e.T(2776));
      else w.AlineaRegel(FmtI(b, 3) + Blanco(9) + e.T(2777));
    }
  }
  KnikStandaardNoot(w, e.taal, standaard);
}

// Unlike the in-plane table, this one is written without looking for entered ratios first, and
// each bar gets a row.
void KniklengtesInEnUitVlak(Echo& e) {
  const Model& m = e.m;
  const auto& k = m.KnikEnKip2D;
  RapportSchrijver& w = e.w;
  w.Regel(CN(12).Vet(), e.T(2681));
  w.Regel(CN(10).Vet(), e.T(2682));
  w.AlineaRegel(e.T(2683));
  w.AlineaRegel(" [-]                [-]                     [-]");
  w.Regel(CN(10), "------------+----------------------+--------------------");
  bool standaard = false;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // Reinforced concrete is tested first here, so such a bar shows text 2776 even when a ratio
    // was entered.
    if (BetonStaaf(e, b)) {
      w.AlineaRegel(FmtI(b, 3) + e.T(2776));
    } else if (!k.KnikVerhoudingInHetVlakBerekend[Idx(b)]) {
      w.AlineaRegel(FmtI(b, 3) + Blanco(9) + KnikVerhoudingKolom(m, w, b, false, true, standaard) + Blanco(8) +
                    KnikVerhoudingKolom(m, w, b, true, false, standaard));
    } else {
      // A text fills the in-plane column, but the out-of-plane ratio still has a value to show.
      // This branch formats it without KnikVerhoudingKolom and must therefore raise the flag
      // itself; otherwise a marked row could lack its note.
      const GebruikteKnikVerhouding uit = KnikVerhoudingGebruikt(m, b, true);
      standaard = standaard || uit.standaard;
      w.AlineaRegel(FmtI(b, 3) + Blanco(9) + e.T(2778) + Blanco(11) + FmtF(uit.waarde, 10, 4) +
                    (uit.standaard ? " *)" : ""));
    }
  }
  KnikStandaardNoot(w, e.taal, standaard);
}

// Gives each bar a row, reinforced concrete included. The EC5 stress check changes only the
// heading.
void KnikUitVlak(Echo& e) {
  const Model& m = e.m;
  const auto& k = m.KnikEnKip2D;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(CN(12).Vet(), e.T(m.SpanningsControleEC5 ? 2689 : 2688));
  w.Regel(CN(10).Vet(), e.T(2690));
  w.AlineaRegel(e.Kies4({" [-]               [-]                 [m4]", " [-]               [-]                 [mm4]",
                         " [-]               [-]                 [in4]", " [-]               [-]                 [ft4]"}));
  w.Regel(CN(10), "------------+--------------------+-------------------");
  bool standaard = false;
  for (int b = 1; b <= m.AantalStaven; ++b)
    w.AlineaRegel(FmtI(b, 3) + Blanco(9) + KnikVerhoudingKolom(m, w, b, true, true, standaard) + Blanco(9) +
                  e.FE(k.TraagheidsMomentUitvlak[Idx(b)], 10, 4, 3));
  KnikStandaardNoot(w, e.taal, standaard);
}

// Needs both the EC5 stress check and the EC5 buckling check; with either one off nothing is
// written. The two flag columns share one pair of texts, 2656 for set and 2657 for not set.
void KipGegevensEC5(Echo& e) {
  const Model& m = e.m;
  if (!m.SpanningsControleEC5 || !m.KnikControleEC5) return;
  const auto& k = m.KnikEnKip2D;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(CN(12).Vet(), e.T(2653));
  w.Regel(CN(10).Vet(), e.T(2654));
  w.Regel(CN(10).Vet(), e.T(2655));
  w.AlineaRegel(std::string(" [-]                                    ") + e.Kies4({"[m4]", "[mm4]", "[in4]", "[ft4]"}));
  w.Regel(CN(10), "------------+-------------+----------+-----------------+------------------");
  for (int b = 1; b <= m.AantalStaven; ++b)
    w.Regel(CN(10), FmtI(b, 3) + Blanco(12) + e.T(k.RechtHoekigeHoutDoorsnede[Idx(b)] ? 2656 : 2657) +
                        Blanco(10) + e.T(k.HardHout[Idx(b)] ? 2656 : 2657) + Blanco(6) +
                        e.FE(k.TorsieTraagheidsMoment2D[Idx(b)], 10, 4, 3) + Blanco(8) +
                        e.FE(k.L_effVerhKnik[Idx(b)], 8, 3, 2));
}

void FactorenEC3(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.Regel(CN(10).Vet(), e.T(2779));
  w.Regel(CN(10), "Gamma_M0= " + FmtF(m.StEig.Gamma_M0, 5, 3));
  w.AlineaRegel("Gamma_M1= " + FmtF(m.StEig.Gamma_M1, 5, 3));
  w.AlineaRegel("Gamma_M2= " + FmtF(m.StEig.Gamma_m2, 5, 3));
  w.Regel(CN(10).Vet(), e.T(2780));
  // Method 1 prints as A and 2 as B; with another value the heading stands without a method line.
  const int methode = m.KnikEnKip2D.InteractieFactorMethode;
  if (methode == 1) w.Regel(CN(10), e.T(2781) + " A (" + e.T(2782) + " 1)");
  else if (methode == 2) w.Regel(CN(10), e.T(2781) + " B (" + e.T(2782) + " 2)");
}

// Writes two tables: material kind, factor and service class per bar, then the duration class per
// load case. Kind, service class and duration class are each stored as a row of flags of which the
// first one set counts; with none set, the first entry is taken.
void HoutGegevensEC5(Echo& e, bool wapeningsBerekening) {
  const Model& m = e.m;
  const TStEig& s = m.StEig;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(CN(10).Vet(), e.T(2658));
  w.AlineaRegel(e.T(2659));
  w.AlineaRegel(Blanco(35) + e.T(2660));
  w.Regel(CN(10), "-----------+-----------------------+---------------+-------------");
  struct Soort { int tekst; int vulling; const char* factor; };
  // The position in this array is the flag's column in HoutMateriaalfactor, so the order must not
  // change. The number of blanks belongs to the length of the text and lines up the factors. The
  // search below uses 9 as its "not found" value, so a new kind changes that number too.
  static constexpr Soort kSoorten[9] = {{2661, 12, "   1.300  "}, {2662, 0, "   1.250  "},
                                        {2663, 0, "   1.200  "},  {2664, 15, "   1.200  "},
                                        {2665, 0, "   1.200  "},  {2666, 9, "   1.300  "},
                                        {2667, 6, "   1.300  "},  {2668, 4, "   1.300  "},
                                        {2669, 7, "   1.300  "}};
  bool ingevoerd = false;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    std::string r = FmtI(b, 4) + Blanco(8);
    // The reinforced-bar marks are a table of the plane model: the 3D echo finds none.
    if (wapeningsBerekening && Elem(s.WapeningsStaaf, Idx(b))) {
      r += e.T(2670);
    } else {
      const auto vlaggen = s.HoutMateriaalfactor[Idx(b)];
      // With only flag 3 set, the search stops at 3: text 2664, 15 blanks and 1.200. With no flag
      // it runs to 9, which lies past the end of kSoorten, and is set back to 0: text 2661 and
      // 1.300.
      std::size_t soort = 0;
      while (soort < 9 && !vlaggen[soort]) ++soort;
      if (soort == 9) soort = 0;
      r += e.T(kSoorten[soort].tekst) + Blanco(kSoorten[soort].vulling);
      const double waarde = s.HoutMateriaalfactorWaarde[Idx(b)];
      // Zero stands for no factor entered. Another value replaces the factor of the kind and is
      // marked, and the mark brings text 2671 under the table.
      if (waarde != 0) {
        r += e.FE(waarde, 8, 3, 2) + "*)";
        ingevoerd = true;
      } else {
        r += kSoorten[soort].factor;
      }
      const auto klasse = s.HoutServiceKlasse[Idx(b)];
      // k is the class number itself, not an index: flags 0, 0, 1 give 3, and no flag at all gives
      // 4, which is printed as 1.
      int k = 1;
      while (k <= 3 && !klasse[static_cast<std::size_t>(k - 1)]) ++k;
      r += Blanco(11) + FmtI(k > 3 ? 1 : k);
    }
    w.AlineaRegel(r);
  }
  if (ingevoerd) w.Regel(CN(10).Cursief(), e.T(2671));
  w.LegeRegel();
  w.Regel(CN(10).Vet(), e.T(2672));
  w.AlineaRegel(e.T(2673));
  w.Regel(CN(10), "----------------+-----------------------------------");
  // One row per base load case, and one for the earthquake case when it is on.
  const int gevallen = m.AantalBasisBelastingen + (m.Aardbeving.Ingeschakeld ? 1 : 0);
  for (int c = 1; c <= gevallen; ++c) {
    // The earthquake case has no row of its own in the table of the base cases.
    const auto duur = Elem(s.HoutBelastingduurKlasse, Idx(c));
    // The third flag gives k = 2 and so text 2676. With none set, as for a row the table lacks, k
    // reaches 5 and becomes 0, text 2674.
    std::size_t k = 0;
    while (k < 5 && !duur[k]) ++k;
    if (k == 5) k = 0;
    w.AlineaRegel(FmtI(c, 4) + Blanco(16) + e.T(2674 + static_cast<int>(k)));
  }
}

void Wapening(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2783));
  w.LegeRegel();
  // The Eurocode switch wins when both switches are on. The second branch prints a heading without
  // values; with both switches off, seven factors are printed instead of six.
  if (m.MateriaalfactorenEurocode) {
    w.Regel(TNR(10).Vet(), e.T(2785));
    w.Regel(CN(10).Vet(), "C1       C2       C3       C4       C5       C6");
    w.AlineaRegel("-------+--------+--------+--------+--------+--------");
    w.Regel(CN(10), FmtF(m.MateriaalfactorEC1, 5, 3) + Blanco(3) + FmtF(m.MateriaalfactorEC2, 5, 3) +
                        Blanco(4) + FmtF(m.MateriaalfactorEC3, 5, 3) + Blanco(4) +
                        FmtF(m.MateriaalfactorEC4, 5, 3) + Blanco(4) + FmtF(m.MateriaalfactorEC5, 5, 3) +
                        Blanco(4) + FmtF(m.MateriaalfactorEC6, 5, 3));
  } else if (m.MateriaalfactorenNEN) {
    w.Regel(TNR(10).Vet(), e.T(2784));
  } else {
    w.Regel(TNR(10).Vet(), e.T(820));
    w.Regel(CN(10).Vet(), "C1       C2       C3       C4       C5       C6       C7");
    w.AlineaRegel("-------+--------+--------+--------+--------+---------+--------");
    w.Regel(CN(10), FmtF(m.MateriaalfactorNEN1, 5, 3) + Blanco(3) + FmtF(m.MateriaalfactorNEN2, 5, 3) +
                        Blanco(4) + FmtF(m.MateriaalfactorNEN3, 5, 3) + Blanco(4) +
                        FmtF(m.MateriaalfactorNEN4, 5, 3) + Blanco(4) + FmtF(m.MateriaalfactorNEN5, 5, 3) +
                        Blanco(4) + FmtF(m.MateriaalfactorNEN6, 5, 3) + Blanco(4) +
                        FmtF(m.MateriaalfactorNEN7, 5, 3) + Blanco(2));
  }
  w.Regel(CN(10), e.T(4186) + FmtF(m.HoekDwarskrachtWapening, 6, 3) + e.T(2790));
  w.AlineaRegel(e.T(4187) + FmtF(m.HoekDrukdiagonaal, 6, 3) + e.T(2790));
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2712));
  // The covers are lengths of the model's unit.
  w.AlineaRegel(e.Kies4({"           C ... [N/mm2]  FeB ... [N/mm2]      [m]            [m]",
                         "           C ... [N/mm2]  FeB ... [N/mm2]      [mm]           [mm]",
                         "           C ... [N/mm2]  FeB ... [N/mm2]      [in]           [in]",
                         "           C ... [N/mm2]  FeB ... [N/mm2]      [ft]           [ft]"}));
  w.AlineaRegel("--------+----------------+-----------------+--------------+------------");
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // A prismatic bar has no row here. A non-prismatic one is listed even when its C value is 0,
    // which BetonStaaf would not count as concrete.
    if (e.Prismatisch(b)) continue;
    const auto r = m.StEig.StaafGewapendbeton[Idx(b)];
    w.Regel(CN(10), FmtI(b, 3) + Blanco(10) + FmtF(r[1], 3, 0) + Blanco(13) + FmtF(r[2], 4, 0) +
                        Blanco(13) + FmtF(r[3], 6, 4) + Blanco(9) + FmtF(r[4], 6, 4));
  }
}

void DwarskrachtVervorming(Echo& e) {
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2719));
  w.AlineaRegel(" [-]         [-]                  [-]");
  w.AlineaRegel("--------------------------------------------");
  // The heading stands even when no bar has a positive shape factor and the table stays empty.
  for (int b = 1; b <= e.m.AantalStaven; ++b)
    if (e.SE(b, SE2D::Vormfactor) > 0)
      w.Regel(CN(10), FmtI(b, 3) + Blanco(8) + e.FE(e.SE(b, SE2D::Vormfactor), 8, 5, 2) + Blanco(11) +
                          e.FE(e.SE(b, SE2D::Poisson), 8, 5, 2));
}

void PlastischeScharnieren(Echo& e) {
  RapportSchrijver& w = e.w;
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2721));
  // The plastic normal force is in the model's force unit.
  w.AlineaRegel(e.Kies6({"  [-]        [kN.m]              [kN]               [-]      [-]  ",
                         "  [-]        [kN.mm]             [kN]               [-]      [-]  ",
                         "  [-]        [N.m]               [N]                [-]      [-]  ",
                         "  [-]        [N.mm]              [N]                [-]      [-]  ",
                         "  [-]        [lb.in]             [lb]               [-]      [-]  ",
                         "  [-]        [lb.ft]             [lb]               [-]      [-]  "}));
  w.AlineaRegel("--------+--------------------+---------------------+--------+------");
  for (int b = 1; b <= e.m.AantalStaven; ++b) {
    const auto p = e.m.StEig.PlastischeScharnieren2D[Idx(b)];
    // FmtE is given no field width, so the exponent layout has its own blanks between the columns.
    // A change to the columns must be made in both branches.
    if (w.Emacht())
      w.Regel(CN(10), FmtI(b, 3) + Blanco(7) + FmtE(p.MPI, 5) + Blanco(9) + FmtE(p.NPI, 5) + Blanco(8) +
                          FmtE(p.Alfa, 2) + Blanco(2) + FmtE(p.Beta, 2));
    else
      w.Regel(CN(10), FmtI(b, 3) + Blanco(6) + FmtF(p.MPI, 13, 3) + Blanco(8) + FmtF(p.NPI, 10, 3) +
                          Blanco(8) + FmtF(p.Alfa, 8, 3) + Blanco(2) + FmtF(p.Beta, 8, 4));
  }
}

void ExtraWapeningVoorspanning(Echo& e) {
  RapportSchrijver& w = e.w;
  w.Regel(TNR(12).Vet(), "--- " + e.T(4961));
  w.Regel(CN(10), e.T(4962));
  // The prestressing data are in fixed units (N/mm², m, mm²) whatever the model's units.
  w.AlineaRegel("              [N/mm2]        [m]            [m]        [mm2]      [mm2]");
  w.AlineaRegel("-----------+-------------+-------------+-------------+----------+---------");
  for (int b = 1; b <= e.m.AantalStaven; ++b) {
    const auto x = e.m.ExtraWapeningVoorspanning[Idx(b)];
    // One positive area is enough: 0 above and 500 below still gives a row, with 0 in the upper
    // column.
    if (!(x.WapBoven > 0 || x.WapOnder > 0)) continue;
    w.AlineaRegel(FmtI(b, 3) + Blanco(10) + FmtF(x.StaalKwal, 3, 0) + Blanco(10) + FmtF(x.DekkingBoven, 5, 3) +
                  Blanco(10) + FmtF(x.DekkingOnder, 5, 3) + Blanco(8) + FmtF(x.WapBoven, 5, 0) + Blanco(7) +
                  FmtF(x.WapOnder, 5, 0));
  }
  w.Regel(CN(9), e.T(5127) + e.T(4980) + " (gamma_s): " + FmtF(e.m.EigenschappenVoorsp.γs, 5, 3));
}

}  // namespace echo2d
