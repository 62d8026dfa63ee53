// The stress-check and design data of the 3D echo: Eurocode 3 section details, the
// reinforced-concrete data, section moduli, buckling ratios, stress limits, the Eurocode 3
// partial and interaction factors, shear shape factors and the Eurocode 5 timber data.

#include <array>

#include "report/echo2d_intern.h"
#include "report/echo3d_intern.h"

namespace echo3d {

namespace {

/// One row of the Eurocode 3 section details: shape, width, height, thicknesses, root
/// radius and the kind of manufacture. A value the shape does not have shows " no avail".
void ProfielRij(Echo3D& e, int b) {
  // The shape tests below are separate ifs, not a chain. Each branch sets all seven strings, so a
  // bar with two shape flags shows the later shape completely and never a mix of both. A new shape
  // must also fill every string, or clear it.
  const TStEig& s = e.m.StEig;
  const std::size_t i = Idx(b);
  // Every dimension goes through one format: 9 places with 3 decimals in fixed notation, or the
  // scientific form when that setting is on.
  auto maat = [&](double x) { return e.FE(x, 9, 3, 2); };
  const std::string geen = e.T(2774);
  std::string vorm, breedte, hoogte, t1, t2, straal, soort;
  bool gevonden = false;
  if (s.EC3IofHDoorsnede[i]) {
    vorm = e.T(2768), breedte = maat(s.BreedteEC3IofHDoorsnede[i]),
    hoogte = maat(s.HoogteEC3IofHDoorsnede[i]), t1 = maat(s.DikteFlensEC3IofHDoorsnede[i]),
    t2 = maat(s.DikteLijfEC3IofHDoorsnede[i]), straal = maat(s.AfrondingEC3IofHDoorsnede[i]),
    soort = e.T(s.EC3GewalstProfiel[i] ? 5206 : 5207);
    gevonden = true;
  }
  if (s.EC3RechthoekigeHolleDoorsnede[i]) {
    // A hollow section has one wall thickness, which fills both thickness columns.
    const std::string wand = maat(s.WandDikteEC3RechthoekigeHolleDoorsnede[i]);
    vorm = e.T(2771), breedte = maat(s.BreedteEC3RechthoekigeHolleDoorsnede[i]),
    hoogte = maat(s.HoogteEC3RechthoekigeHolleDoorsnede[i]), t1 = wand, t2 = wand,
    straal = maat(s.AfrondingEC3RechthoekigeHolleDoorsnede[i]),
    soort = e.T(s.EC3RechthoekigeDoorsnedeWarmVervaardigd[i] ? 5213 : 5214);
    gevonden = true;
  }
  // A solid rectangle has no walls and no root radius, so those columns show the text for a
  // missing value. The kind of manufacture is emptied, which also removes what an earlier branch
  // may have set.
  if (s.EC3RechthoekigeDoorsnede[i]) {
    vorm = e.T(2772), breedte = maat(s.BreedteEC3RechthoekigeDoorsnede[i]),
    hoogte = maat(s.HoogteEC3RechthoekigeDoorsnede[i]), t1 = geen, t2 = geen, straal = geen,
    soort.clear();
    gevonden = true;
  }
  // For a round tube only the wall thickness and the kind of manufacture are shown; width, height
  // and radius take the text for a missing value.
  if (s.EC3CirkelVormigHol[i]) {
    const std::string wand = maat(s.WanddikteEC3CirkelVormigHol[i]);
    vorm = e.T(2773), breedte = geen, hoogte = geen, t1 = wand, t2 = wand, straal = geen,
    soort = e.T(s.EC3CirkelVormWarmVervaardigd[i] ? 5213 : 5214);
    gevonden = true;
  }
  if (s.EC3UVormigeDoorsnede[i]) {
    vorm = e.T(2775), breedte = maat(s.BreedteEC3UVormigeDoorsnede[i]),
    hoogte = maat(s.HoogteEC3UVormigeDoorsnede[i]), t1 = maat(s.EC3UVormigeDoorsnedeDikteFlens[i]),
    t2 = maat(s.EC3UVormigeDoorsnedeDikteLijf[i]), straal = maat(s.EC3UVormigeDoorsnedeStraal[i]),
    soort.clear();
    gevonden = true;
  }
  // A bar without a Eurocode 3 shape has no dimensions to show: its number only.
  if (!gevonden) {
    e.w.Regel(CN(8), FmtI(b, 3));
    return;
  }
  // The gaps are tuned by hand to the ruler in ProfielDetailsEC3; a change of a width here needs
  // the same change there.
  e.w.Regel(CN(8), FmtI(b, 3) + Blanco(2) + vorm + Blanco(1) + breedte + Blanco(1) + hoogte + Blanco(3) + t1 +
                       Blanco(7) + t2 + Blanco(7) + straal + Blanco(2) + soort);
}

// Writes the fixed head and then leaves each bar to ProfielRij, which always writes exactly one
// line. The table therefore has as many rows as there are bars, also for bars without a shape.
void ProfielDetailsEC3(Echo3D& e) {
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2871));
  w.Regel(CN(8).In(kleur::Blauw).Vet(), e.T(2710));
  w.Regel(CN(9).Vet(), e.T(2872));
  // The unit line and the ruler each on a line of their own, in rich and plain text alike.
  w.AlineaRegel(e.Imperiaal()
                    ? "                         [in]      [in]       [in]             [in]           [in]"
                    : "                         [mm]      [mm]       [mm]             [mm]           [mm]");
  w.Regel(CN(9).Vet(), "-----+-----------------+----------+--------+---------------+--------------+----------+------");
  for (int b = 1; b <= e.m.AantalStaven; ++b) ProfielRij(e, b);
}

void Gewapendbeton(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(4195));
  w.Regel(CN(8).Vet(), e.T(4196));
  // Imperial units are ruled out first, so the length index can only choose between metres and
  // millimetres here. Under imperial units the unit line is left out.
  if (!e.Imperiaal())
    w.AlineaRegel(e.Lengte() == 0
                      ? "  [m]       [m]          [m]          |   [m]      [m]           [m]        |   [N/mm2]          [N/mm2]"
                      : "  [mm]      [mm]         [mm]         |   [mm]     [mm]          [mm]       |   [N/mm2]          [N/mm2]");
  w.Regel(CN(8), "-----------+-----------+--------------+----------+------------+-----------------+----------------+------------");
  // Gaps between the first six values; the gap before value k is kTussen[k - 1]. Before value 3
  // that is kTussen[2] = 5, the wide gap where the second group of three starts. Value 0 has no
  // gap, hence the test on k.
  static constexpr std::array<int, 5> kTussen = {1, 2, 5, 1, 3};
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto rij = m.StEig.StaafGewapendbeton[Idx(b)];
    std::string r;
    for (std::size_t k = 0; k < 6; ++k) {
      if (k > 0) r += Blanco(kTussen[k - 1]);
      r += e.FE(rij[k], 10, 3, 3);
    }
    // The last two columns use FmtF and not FE, so they stay in fixed notation without decimals
    // even when the scientific setting is on.
    r += Blanco(9) + FmtF(rij[6], 3, 0) + Blanco(15) + FmtF(rij[7], 3, 0);
    w.AlineaRegel(r);
  }
  w.LegeRegel();
  w.Regel(TNR(10).Vet(), e.T(2785));
  w.Regel(CN(10).Vet(), "C1       C2       C3       C4       C5       C6");
  w.AlineaRegel("---------------------------------------------------");
  // These six factors belong to the model and not to a bar, so they are written once, after the
  // bar rows.
  w.Regel(CN(10), FmtF(m.MateriaalfactorEC1, 5, 3) + Blanco(3) + FmtF(m.MateriaalfactorEC2, 5, 3) + Blanco(4) +
                      FmtF(m.MateriaalfactorEC3, 5, 3) + Blanco(4) + FmtF(m.MateriaalfactorEC4, 5, 3) +
                      Blanco(4) + FmtF(m.MateriaalfactorEC5, 5, 3) + Blanco(4) +
                      FmtF(m.MateriaalfactorEC6, 5, 3));
  w.LegeRegel();
}

// Returns the five section moduli of a bar as a value, so that two bars can be compared in one
// step with != in Weerstandsmomenten.
std::array<double, 5> Moduli(const Echo3D& e, int b) { return e.m.StEig.WeerstandsMom3D[Idx(b)]; }

// Has two layouts. The elastic one shows five moduli; the other adds a ratio after each pair,
// which gives W0, W1, ratio Y, then W2, W3, ratio Z, then W4. When all bars are equal, only bar 1
// is written, followed by the shared note.
void Weerstandsmomenten(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const bool elastisch = m.SpanningsControleElastisch;
  const int S = m.AantalStaven;
  w.LegeRegel();
  // The heading on a line of its own, then the column headings, in rich and plain text alike.
  const Opmaak kop = CN(elastisch ? 9 : 8).Vet();
  w.Regel(kop, e.T(2843));
  if (elastisch) {
    w.AlineaRegel(e.T(2844));
    w.AlineaRegel(e.T(2845));
    w.AlineaRegel(e.Kies4({"             [m3]           [m3]       |    [m3]           [m3]       |   [m3]",
                           "             [mm3]          [mm3]      |    [mm3]          [mm3]      |   [mm3]",
                           "             [in3]          [in3]      |    [in3]          [in3]      |  [in3]",
                           "             [ft3]          [ft3]      |    [ft3]          [ft3]      |  [ft3]"}));
    w.AlineaRegel("----------+--------------+-------------|----------------+-------------|-----------");
  } else {
    w.AlineaRegel(e.T(2846));
    w.AlineaRegel(e.T(2847));
    w.AlineaRegel(e.Kies4(
        {"             [m3]           [m3]            [-]        |    [m3]           [m3]           [-]        |   [m3]",
         "             [mm3]          [mm3]           [-]        |    [mm3]          [mm3]          [-]        |   [mm3]",
         "             [in3]          [in3]           [-]        |    [in3]          [in3]          [-]        |  [in3]",
         "             [ft3]          [ft3]           [-]        |    [ft3]          [ft3]          [-]        |  [ft3]"}));
    w.AlineaRegel(
        "--------+----------------+-------------+---------------|--------------+-------------+----------------|---------");
  }
  // Compares a bar with bar 1 exactly, without a tolerance. The WpWe ratios count only in the
  // layout that prints them: two bars with equal moduli but ratios 1.12 and 1.15 collapse into one
  // row in the elastic layout and stay apart in the other. A NaN equals nothing, so it makes all
  // bars appear.
  auto gelijk = [&](int b) {
    if (Moduli(e, b) != Moduli(e, 1)) return false;
    return elastisch || (e.SE(b, SE3D::WpWeY) == e.SE(1, SE3D::WpWeY) && e.SE(b, SE3D::WpWeZ) == e.SE(1, SE3D::WpWeZ));
  };
  // Starts as true, so a single bar also counts as equal; the note after the loop therefore asks
  // for at least two bars. With three equal bars the result is the row of bar 1 plus the note,
  // with one bar it is just the row.
  bool alle = true;
  for (int b = 2; b <= S; ++b) alle = alle && gelijk(b);
  for (int b = 1; b <= S; ++b) {
    if (b > 1 && alle) break;
    const auto W = Moduli(e, b);
    std::string r = FmtI(b, 3);
    if (elastisch) {
      // In fixed notation nine decimals are needed because moduli in m3 are tiny: the last decimal
      // of a value in m3 is 1 mm3. Fewer decimals would turn small sections into zeros.
      if (w.Emacht())
        r += Blanco(7) + FmtE(W[0], 3) + Blanco(5) + FmtE(W[1], 3) + Blanco(5) + FmtE(W[2], 3) + Blanco(6) +
             FmtE(W[3], 3) + Blanco(4) + FmtE(W[4], 3);
      else
        r += Blanco(6) + FmtF(W[0], 12, 9) + Blanco(3) + FmtF(W[1], 12, 9) + Blanco(4) + FmtF(W[2], 12, 9) +
             Blanco(4) + FmtF(W[3], 12, 9) + Blanco(3) + FmtF(W[4], 12, 9);
      w.Regel(CN(9), r);
    } else {
      // The ratios are dimensionless and near one in size, so they keep fixed notation in both
      // branches below.
      const std::string rY = FmtF(e.SE(b, SE3D::WpWeY), 6, 3), rZ = FmtF(e.SE(b, SE3D::WpWeZ), 6, 3);
      if (w.Emacht())
        r += Blanco(7) + FmtE(W[0], 3) + Blanco(5) + FmtE(W[1], 3) + Blanco(7) + rY + Blanco(8) + FmtE(W[2], 3) +
             Blanco(6) + FmtE(W[3], 3) + Blanco(5) + rZ + Blanco(8) + FmtE(W[4], 3);
      else
        r += Blanco(6) + FmtF(W[0], 12, 9) + Blanco(3) + FmtF(W[1], 12, 9) + Blanco(6) + rY + Blanco(8) +
             FmtF(W[2], 12, 9) + Blanco(4) + FmtF(W[3], 12, 9) + Blanco(3) + rZ + Blanco(8) + FmtF(W[4], 11, 8);
      w.Regel(CN(8), r);
    }
  }
  if (alle && S >= 2) NotaGelijkeStaven(e);
}

// Ends in one of three ways: a short statement when the buckling values come from an eigenvalue
// calculation, the table head with one sentence when every ratio is computed, or the full table
// with a row for each bar.
void Knikgegevens(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  if (m.KnikEigenwaardenBerekenen) {
    w.Regel(CN(12).Vet(), "** " + e.T(5195));
    std::string r = e.T(3534);
    // The suffix depends on two flags. Elastic without timber gives text 922, neither gives 842,
    // both give 843. Timber without the elastic flag matches no case, and the line then stays
    // without a suffix.
    if (m.SpanningsControleElastisch && !m.SpanningsControleEC5) r += ": " + e.T(922);
    else if (!m.SpanningsControleElastisch && !m.SpanningsControleEC5) r += ": " + e.T(842);
    else if (m.SpanningsControleElastisch && m.SpanningsControleEC5) r += ": " + e.T(843);
    w.Regel(CN(9).In(kleur::Blauw).Vet(), r);
    return;
  }
  // The head of the buckling-ratio table for the local Y and Z axes.
  w.Regel(CN(11).Vet(), e.T(2684));
  w.Regel(CN(10).Vet(), e.T(2682));
  w.AlineaRegel(e.T(2685));
  w.AlineaRegel(" [-]              [-]                    [-]");
  w.Regel(CN(10), "------------+----------------------+------------------");
  const auto& k = m.KnikEnKip2D;
  // The in-plane flag alone decides whether a bar counts as computed, for both columns. One bar
  // with a given ratio is enough to get the full table. A model without bars keeps the value true
  // and ends with the single sentence.
  bool alleBerekend = true;
  for (int b = 1; b <= m.AantalStaven; ++b) alleBerekend = alleBerekend && k.KnikVerhoudingInHetVlakBerekend[Idx(b)];
  if (alleBerekend) {
    w.Regel(CN(10).In(kleur::Blauw).Vet().Cursief(), e.T(4918));
    return;
  }
  // Shared by all column calls of this table and passed to KnikStandaardNoot afterwards, so the
  // note has to stay behind the last row.
  bool standaard = false;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // A computed bar gets one text in place of its two columns.
    if (k.KnikVerhoudingInHetVlakBerekend[Idx(b)])
      w.AlineaRegel(FmtI(b, 3) + Blanco(10) + e.T(2877));
    else
      w.AlineaRegel(FmtI(b, 3) + Blanco(10) + echo2d::KnikVerhoudingKolom(m, w, b, false, true, standaard) +
                    Blanco(9) + echo2d::KnikVerhoudingKolom(m, w, b, true, false, standaard));
  }
  echo2d::KnikStandaardNoot(w, e.taal, standaard);
  w.Regel(CN(8).In(kleur::Blauw).Vet(), e.T(3534));
  w.LegeRegel();
}

// Leaves out the whole block, title included, when no bar has a limit other than zero. Equal bars
// collapse into the row of bar 1 as in Weerstandsmomenten.
void Spanningen(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  const int S = m.AantalStaven;
  auto waarden = [&](int b) { return m.StEig.MaxMinSpanningen3D[Idx(b)]; };
  bool aanwezig = false;
  // This must come before the first line is written, because a title cannot be taken back
  // afterwards.
  for (int b = 1; b <= S; ++b) aanwezig = aanwezig || waarden(b)[0] != 0 || waarden(b)[1] != 0;
  if (!aanwezig) return;
  w.LegeRegel();
  const char* imperiaal = "       [lb/in2]      |        [lb/in2]";
  if (m.SpanningsControleElastisch) {
    w.Regel(CN(11).Vet(), e.T(2848));
    w.AlineaRegel(Blanco(10) + e.T(m.SpanningsControleEC5 ? 2849 : 2850));
    w.AlineaRegel(e.T(2292) + (e.Imperiaal() ? imperiaal : "       [N/mm2]        |        [N/mm2]"));
    w.AlineaRegel("----------+-------------------|--------------------");
  } else {
    w.Regel(CN(11).Vet(), e.T(2851));
    w.AlineaRegel(Blanco(10) + e.T(2852));
    w.AlineaRegel(e.T(2292) + (e.Imperiaal() ? imperiaal : "        [N/mm2]       |        [N/mm2]"));
    w.AlineaRegel("------------------------------|-------------------------");
  }
  // The pairs are compared exactly. If three bars all have 235 and -235, one row and the note
  // appear; if bar 3 has 355, all three rows are written and the note is dropped.
  bool gelijk = true;
  for (int b = 2; b <= S; ++b) gelijk = gelijk && waarden(b) == waarden(1);
  for (int b = 1; b <= S; ++b) {
    if (b > 1 && gelijk) break;
    w.Regel(CN(10), FmtI(b, 3) + Blanco(13) + e.FE(waarden(b)[0], 10, 3, 3) + Blanco(12) +
                        e.FE(waarden(b)[1], 10, 3, 3));
  }
  if (gelijk && S >= 2) NotaGelijkeStaven(e);
}

// These values hold for the whole model, so there is no loop over the bars. The Gamma labels are
// literal and stay the same in every language.
void FactorenEC3(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  w.Regel(CN(10).Vet(), e.T(2779));
  w.Regel(CN(10), "Gamma_M0= " + FmtF(m.StEig.Gamma_M0, 5, 3));
  w.AlineaRegel("Gamma_M1= " + FmtF(m.StEig.Gamma_M1, 5, 3));
  w.AlineaRegel("Gamma_M2= " + FmtF(m.StEig.Gamma_m2, 5, 3));
  w.Regel(CN(10).Vet(), e.T(2780));
  const int methode = m.KnikEnKip2D.InteractieFactorMethode;
  // The method number sets both the letter and the annex number: method 1 gives " A " and " 1)",
  // method 2 gives " B " and " 2)".
  if (methode == 1 || methode == 2)
    w.Regel(CN(10), e.T(2781) + (methode == 1 ? " A " : " B ") + "(" + e.T(2782) + (methode == 1 ? " 1)" : " 2)"));
  else  // no method chosen: no annex to name
    w.Regel(CN(10), e.T(2781) + " n.a.");
}

// Writes a row for every bar, also when all bars have the same factors.
void Vormfactoren(Echo3D& e) {
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(e.T(2853));
  w.AlineaRegel(e.T(2854));
  w.AlineaRegel("               [-]                [-]");
  w.AlineaRegel("--------------------------------------------------");
  for (int b = 1; b <= e.m.AantalStaven; ++b)
    w.Regel(CN(10), FmtI(b, 3) + Blanco(9) + e.FE(e.SE(b, SE3D::KappaY), 8, 4, 2) + Blanco(11) + e.FE(e.SE(b, SE3D::KappaZ), 8, 4, 2));
}

}  // namespace

// Chooses the blocks from the model's flags; three independent parts follow each other in a fixed
// order, and any of them may be absent. In the first part the concrete data take the place of the
// moduli, buckling, stress and factor blocks.
void OntwerpGegevens(Echo3D& e) {
  const Model& m = e.m;
  // 1. The check data of a static calculation with stresses.
  if (m.SpanningsBerekening3D && m.StatischeBerekening3D) {
    if (!m.SpanningsControleElastisch && !m.Wapening3DAanwezig) ProfielDetailsEC3(e);
    if (m.Wapening3DAanwezig) {
      Gewapendbeton(e);
    } else {
      Weerstandsmomenten(e);
      // Any one of the three buckling checks is enough; without them the ratios play no part in
      // the result.
      if (m.KnikControleElastisch || m.KnikControleEC3 || m.KnikControleEC5) Knikgegevens(e);
      Spanningen(e);
      // The Eurocode 3 factors belong to a Eurocode 3 check only, not to an elastic or a
      // timber one.
      if (!m.SpanningsControleElastisch && !m.SpanningsControleEC5) FactorenEC3(e);
    }
  }
  // 2. Shear deformation, whatever the kind of calculation.
  if (m.DwarskrachtVervorming3D) Vormfactoren(e);
  // 3. Timber: the same table as in the 2D echo.
  if (m.SpanningsControleEC5 && m.StatischeBerekening3D) {
    // This part does not ask for a stress calculation, unlike the first one, so the timber table
    // can appear on its own.
    e.w.LegeRegel();
    // The inner braces fill the shared EchoBasis part. It holds references, so the 2D block reads
    // the same model and writes to the same report, right after the lines above.
    echo2d::Echo e2{{e.m, e.w, e.taal}};
    echo2d::HoutGegevensEC5(e2, m.Wapening3DAanwezig);
    e.w.LegeRegel();
  }
}

}  // namespace echo3d
