// The load part of the 3D echo: per base load case its title and description, the node
// loads and, under one beam-loads heading, the self weight (first case), distributed loads
// with their shear-centre distances, point loads, temperature loads and arbitrary loads.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "barloads/staaflasten3d.h"
#include "core/algemeen.h"
#include "geometry/staafgeometrie.h"
#include "model/staaflastsoort3d.h"
#include "report/echo3d_intern.h"
#include "report/rapportkoppen.h"

namespace echo3d {

namespace {

/// Case c (from 0) of a per-case table.
template <class V>
const typename V::value_type& Geval(const V& v, int c) {
  // Not range-checked: c must lie below the size of the table. Belastingen counts up to
  // AantalBasisBelastingen, so each per-case table needs at least that many entries. The result is
  // a reference into the model, valid as long as the table is left alone.
  return v[static_cast<std::size_t>(c)];
}

/// The axis letter of gravity in upper case.
std::string AsLetter(char c) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold. 'z' gives "Z"; a letter that is no axis gives an empty string.
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u == 'X' || u == 'Y' || u == 'Z' ? std::string(1, u) : std::string();
}

// Writes the tables of one base load case. Kop comes first; after it each load method first looks
// whether the case holds loads of its kind and, if not, returns without writing a heading. The
// self weight is the exception: its caller decides. The methods share staafKopGeschreven, so a new
// object is needed for each case.
struct GevalSchrijver {
  Echo3D& e;
  int c;                      // case from 0
  bool staafKopGeschreven = false;

  /// The beam-loads heading, once per case, before the first bar-load block.
  void StaafKop() {
    // Each bar-load method calls this once it knows it has something to write. The first one
    // prints the heading and the later calls do nothing, so a case without bar loads gets no empty
    // heading.
    if (staafKopGeschreven) return;
    e.w.Regel(TNR(12).Vet(), RapportKop(e.taal, rapportkop::StaafBelastingen));
    e.w.LegeRegel();
    staafKopGeschreven = true;
  }

  void Kop() {
    RapportSchrijver& w = e.w;
    w.LegeRegel();
    // The case is counted from 0 in the code but from 1 in the report and in
    // BasisBelastingTeksten: c = 0 prints number 1 and takes text 1.
    w.Regel(TNR(14).Vet().Onder().In(kleur::Rood), RapportKop(e.taal, rapportkop::BasisBelastingGeval) + FmtI(c + 1));
    w.OpmaakRegel(TNR(10).Vet());
    w.AlineaRegel(Bijgesneden(e.m.BasisBelastingTeksten[c + 1]));
    w.LegeRegel();
  }

  void KnoopLasten() {
    const Model& m = e.m;
    RapportSchrijver& w = e.w;
    const auto& kb = Geval(m.KnoopBelastingen, c);
    // The table is flat, with six values per node: three forces, then three moments, in the order
    // of the columns below. Node 3, component 2 is found at 6 * 2 + 2 = 14.
    auto F = [&](int n, int d) { return kb[6 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(d)]; };
    auto belast = [&](int n) {
      for (int d = 0; d < 6; ++d)
        if (F(n, d) != 0) return true;
      return false;
    };
    bool iets = false;
    // A first pass over the nodes decides whether there is a table at all, so that headings are
    // written only when at least one row follows. The bar-load methods work in the same way.
    for (int n = 1; n <= m.AantalKnopen; ++n) iets = iets || belast(n);
    if (!iets) return;
    w.Regel(TNR(12).Vet(), RapportKop(e.taal, rapportkop::KnoopBelastingen));
    w.LegeRegel();
    w.Regel(CN(10), e.T(2881));
    w.OpmaakRegel(CN(10).Vet());
    w.AlineaRegel(e.T(2882));
    w.AlineaRegel(e.Kies6({"            [kN]       [kN]       [kN]       [kN.m]        [kN.m]        [kN.m]",
                           "            [kN]       [kN]       [kN]       [kN.mm]       [kN.mm]       [kN.mm]",
                           "            [N]        [N]        [N]        [N.m]         [N.m]         [N.m]",
                           "            [N]        [N]        [N]        [N.mm]        [N.mm]        [N.mm]",
                           "            [lb]       [lb]       [lb]      [lb.in]       [lb.in]       [lb.in]",
                           "            [lb]       [lb]       [lb]      [lb.ft]       [lb.ft]       [lb.ft]"}));
    w.AlineaRegel("--------+----------+-----------+---------+------------+--------------+------------");
    for (int n = 1; n <= m.AantalKnopen; ++n) {
      // Nodes whose six values are all exactly zero get no row, so the node numbers in the table
      // may skip.
      if (!belast(n)) continue;
      auto f = [&](int d) { return e.FE(F(n, d), 10, 4, 3); };
      w.Regel(CN(10), FmtI(n, 3) + Blanco(4) + f(0) + " " + f(1) + " " + f(2) + " " + f(3) + Blanco(4) + f(4) +
                          Blanco(4) + f(5));
    }
  }

  // Does not test for itself whether there is anything to show. Belastingen calls it only for the
  // first case and only when the self weight is to be calculated.
  void EigenGewicht() {
    const Model& m = e.m;
    RapportSchrijver& w = e.w;
    StaafKop();
    w.Regel(TNR(12).Vet().Cursief(), RapportKop(e.taal, rapportkop::EigenGewicht));
    w.LegeRegel();
    // The direction of gravity, then the table head on the same paragraph.
    w.Alinea();
    // The sentence is put together from texts: ZwaartekrachtPositief picks the part before the
    // axis letter. A direction other than X, Y or Z adds no letter.
    w.Run(TNR(10).Cursief()) << e.T(2889) + e.T(m.ZwaartekrachtPositief ? 2888 : 2897) +
                                    AsLetter(m.ZwaartekrachtRichting) + e.T(2890);
    w.OpmaakRegel(CN(8).Vet());
    w.AlineaRegel(e.T(2883));
    w.AlineaRegel(e.Kies6({"                [kN/m]         [kN]", "                [kN/mm]        [kN]",
                           "                [N/m]          [N]", "                [N/mm]         [N]",
                           "                [lb/in]        [lb]", "                [lb/ft]        [lb]"}));
    w.AlineaRegel("--------+-----------------+-----------");
    // Sums the weights of the bars, in the model's force unit, for the line under the table.
    double totaal = 0;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      // The weight per length in the model's force and length units, as the solver loads it.
      const Vec3 g = EigenGewichtPerLengte3D(e.SE(b, SE3D::A), e.SE(b, SE3D::Dichtheid), m.ZwaartekrachtVersnelling,
                                             m.Eenheden, 'Z', true);
      // The weight is asked for along a fixed 'Z' axis, whatever the model's direction of gravity,
      // so its size can be read from g.z alone. The real direction appears only in the sentence
      // above the table.
      const double q = std::fabs(g.z);
      // A length needs two nodes. With fewer, each bar gets a red message instead of a row and
      // adds nothing to the total; the format is then set back to Courier for what follows.
      if (m.AantalKnopen > 1) {
        // Weight of the whole bar: 0.5 kN/m over 6 m gives 3 kN, which is added to the total.
        const double ql = q * StaafLengte3D(m, b);
        totaal += ql;
        w.Regel(CN(10), Blanco(2) + FmtI(b, 3) + Blanco(4) + e.FE(q, 10, 4, 3) + Blanco(4) + e.FE(ql, 10, 4, 3));
      } else {
        w.Regel(TNR(12).Vet().In(kleur::Rood), e.T(5146));
        w.OpmaakRegel(CN(10));
      }
    }
    // Follows the order of the six unit lines in the head: 0 and 1 are kN, 2 and 3 are N, and the
    // rest are lb. Unit 3 therefore gives [N] under a head in [N/mm].
    const int eenheid = e.Eenheid();
    w.AlineaRegel(e.T(2821) + FmtF(totaal, 10, 4) +
                  (eenheid <= 1 ? " [kN]" : eenheid <= 3 ? " [N]" : " [lb]"));
  }

  // Writes up to two tables: the load values at both ends of each loaded bar, and then the
  // distances to the shear centre. The second part is reached only when the case has distributed
  // loads.
  void VerdeeldeLasten() {
    const Model& m = e.m;
    RapportSchrijver& w = e.w;
    const auto& V = m.VerdeeldeBelastingen3D;
    // A case without loads of a kind holds no row of bars for it: Elem reads them as unloaded.
    const auto& X = Geval(V.staafbelX, c);
    const auto& Y = Geval(V.staafbelY, c);
    const auto& Z = Geval(V.staafbelZ, c);
    auto waarden = [&](int b) {
      const auto& x = Elem(X, Idx(b));
      const auto& y = Elem(Y, Idx(b));
      const auto& z = Elem(Z, Idx(b));
      return std::array<double, 6>{x.QlinksX, y.QlinksY, z.QlinksZ, x.QRechtsX, y.QRechtsY, z.QRechtsZ};
    };
    auto belast = [&](int b) {
      for (double v : waarden(b))
        if (v != 0) return true;
      return false;
    };
    bool iets = false;
    for (int b = 1; b <= m.AantalStaven; ++b) iets = iets || belast(b);
    if (!iets) return;
    StaafKop();
    w.LegeRegel();
    w.Regel(TNR(12).Vet().Cursief(), e.T(2826));
    w.OpmaakRegel(CN(8).Vet());
    w.AlineaRegel(e.T(2884));
    w.AlineaRegel(e.Kies6(
        {"                   [kN/m]    [kN/m]    [kN/m] |          [kN/m]    [kN/m]   [kN/m]    [-]",
         "                   [kN/mm]   [kN/mm]   [kN/mm]|          [kN/mm]   [kN/mm]  [kN/mm]   [-]",
         "                   [N/m]     [N/m]     [N/m]  |          [N/m]     [N/m]    [N/m]     [-]",
         "                   [N/mm]    [N/mm]    [N/mm] |          [N/mm]    [N/mm]   [N/mm]    [-]",
         "                  [lb/in]   [lb/in]   [lb/in] |         [lb/in]   [lb/in]  [lb/in]    [-]",
         "                  [lb/ft]   [lb/ft]   [lb/ft] |         [lb/ft]   [lb/ft]  [lb/ft]    [-]"}));
    w.AlineaRegel("-------+---------+---------+---------+-----------------+---------+--------+----------+----");
    // One flag holds for all six values of a bar, so a bar is shown either wholly as G or wholly
    // as L.
    const auto& globaal = Geval(V.StaafBel3DGlobaal, c);
    for (int b = 1; b <= m.AantalStaven; ++b) {
      if (!belast(b)) continue;
      const auto q = waarden(b);
      auto f = [&](std::size_t k) { return e.FE(q[k], 9, 4, 2); };
      w.Regel(CN(8), Blanco(2) + FmtI(b, 3) + Blanco(5) + FmtI(e.KnoopI(b), 3) + Blanco(3) + f(0) + " " + f(1) +
                         " " + f(2) + " | " + FmtI(e.KnoopJ(b), 3) + Blanco(3) + f(3) + " " + f(4) + " " + f(5) +
                         Blanco(4) + (Elem(globaal, Idx(b)) ? "G" : "L"));
    }
    // The distances from the point of action to the shear centre.
    const auto& DX = Geval(V.staafbelDCX, c);
    const auto& DY = Geval(V.staafbelDCY, c);
    const auto& DZ = Geval(V.staafbelDCZ, c);
    // Distances are compared with a tolerance, unlike the loads, which count as soon as they are
    // not exactly zero. One direction above the tolerance is enough to list the bar with all
    // three.
    auto afstand = [&](int b) {
      const double tol = NulTolerantie();
      return std::fabs(Elem(DX, Idx(b))) > tol || std::fabs(Elem(DY, Idx(b))) > tol ||
             std::fabs(Elem(DZ, Idx(b))) > tol;
    };
    bool afstanden = false;
    for (int b = 1; b <= m.AantalStaven; ++b) afstanden = afstanden || afstand(b);
    // When no bar has a distance, a single line of text takes the place of the table.
    if (!afstanden) {
      w.Regel(CN(8).Cursief(), e.T(4908));
      return;
    }
    w.OpmaakRegel(CN(8).Vet());
    w.AlineaRegel(e.T(4909));
    w.AlineaRegel(e.Kies4({"                      [m]        [m]        [m]", "                      [mm]       [mm]       [mm]",
                           "                      [in]       [in]       [in]", "                      [ft]       [ft]       [ft]"}));
    w.AlineaRegel("-------+----------+----------+----------+----------");
    // The choice rests on the distance alone, so a bar can stand here without having a row in the
    // load table above.
    for (int b = 1; b <= m.AantalStaven; ++b) {
      if (!afstand(b)) continue;
      w.Regel(CN(8), Blanco(2) + FmtI(b, 3) + Blanco(5) + FmtI(e.KnoopI(b), 3) + Blanco(6) +
                         e.FE(Elem(DX, Idx(b)), 9, 4, 2) + Blanco(2) + e.FE(Elem(DY, Idx(b)), 9, 4, 2) + Blanco(2) +
                         e.FE(Elem(DZ, Idx(b)), 9, 4, 2));
    }
  }

  // Point loads are kept per direction, X, Y and Z, each with its own count and list. Each
  // direction with loads gets its own head and table under one common heading.
  void PuntLasten() {
    const Model& m = e.m;
    RapportSchrijver& w = e.w;
    const auto aantal = Geval(m.AantalPuntlasten3D, c);
    const auto lasten = Geval(m.Puntlasten3D, c);
    if (aantal[0] <= 0 && aantal[1] <= 0 && aantal[2] <= 0) return;
    StaafKop();
    w.LegeRegel();
    w.Regel(TNR(12).Vet().Cursief(), e.T(2891));
    // This text goes between the brackets of the unit line, above the column that tells whether a
    // load is global.
    const std::string jn = e.T(2699);
    static constexpr const char* kAs[3] = {"X", "Y", "Z"};
    for (std::size_t r = 0; r < 3; ++r) {
      // The count and the list are stored apart, so the loop takes the smaller of the two and
      // never reads past the list. A count of 3 with two stored loads gives two rows.
      const int n = std::min<int>(aantal[r], static_cast<int>(lasten[r].size()));
      if (aantal[r] <= 0) continue;
      w.OpmaakRegel(CN(10).Vet());
      w.Regel(CN(10).Vet().In(kleur::Rood), kAs[r] + e.T(2890));
      w.Regel(CN(10).Vet(), e.T(2886));
      w.AlineaRegel(e.Kies6({"  [-]        [m]        [kN]     (", "  [-]        [mm]       [kN]     (",
                             "  [-]        [m]        [N]      (", "  [-]        [mm]       [N]      (",
                             "  [-]        [in]       [lb]     (", "  [-]        [ft]       [lb]     ("}) +
                    jn + ")     " + e.Kies4({"[m]", "[mm]", "[in]", "[ft]"}));
      w.AlineaRegel("-------+-----------+------------+------+-------------------");
      // Rows keep the order of the list and take the bar number from the load itself, so a bar
      // with several point loads has several rows and the numbers need not rise.
      for (int j = 0; j < n; ++j) {
        const Puntlast3D& p = lasten[r][static_cast<std::size_t>(j)];
        w.Regel(CN(10), FmtI(p.StaafNr, 5) + Blanco(2) + e.FE(p.Plaats, 10, 3, 3) + Blanco(3) +
                            e.FE(p.Grootte, 10, 3, 3) + Blanco(5) + (p.Globaal ? e.T(2892) : std::string("N")) +
                            Blanco(6) + e.FE(p.AfstDC, 9, 3, 2));
      }
    }
  }

  void TemperatuurLasten() {
    const Model& m = e.m;
    RapportSchrijver& w = e.w;
    const auto& T = Geval(m.TemperatuurBelastingen3D, c);
    // A case without temperature loads holds no row of bars.
    if (!m.TemperatuurBelasting3DAanwezig || T.empty()) return;
    auto belast = [&](int b) {
      // Only these three values decide whether a bar is loaded. The row further down prints every
      // value in t, so whatever follows the first three is shown with a loaded bar but does not
      // bring one into the table.
      const auto& t = T[Idx(b)];
      return t[0] != 0 || t[1] != 0 || t[2] != 0;
    };
    bool iets = false;
    for (int b = 1; b <= m.AantalStaven; ++b) iets = iets || belast(b);
    if (!iets) return;
    StaafKop();
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(12).Vet().Cursief(), e.T(2893));
    w.OpmaakRegel(CN(8).Vet());
    w.AlineaRegel(e.T(2885));
    w.AlineaRegel(e.Kies4({"  [-]       [°C]         [°C/m]         [°C/m]         (*1E-5)",
                           "  [-]       [°C]         [°C/mm]        [°C/mm]        (*1E-5)",
                           "  [-]       [F]          [F/in]         [F/in]         (*1E-5)",
                           "  [-]       [F]          [F/ft]         [F/ft]         (*1E-5)"}));
    w.AlineaRegel("-------+-----------+----------------+---------------+--------------");
    for (int b = 1; b <= m.AantalStaven; ++b) {
      if (!belast(b)) continue;
      const auto& t = T[Idx(b)];
      std::string r = FmtI(b, 4) + Blanco(2);
      for (double v : t) r += e.FE(v, 8, 3, 2) + Blanco(5);
      w.Regel(CN(10), r + " ");
    }
    w.LegeRegel();
  }

  void WillekeurigeLasten() {
    const Model& m = e.m;
    RapportSchrijver& w = e.w;
    if (!m.WillekeurigeBelasting3DAanwezig) return;
    const TypeWilBel3DPerBelastinggeval& geval = Geval(m.WillekeurigeBelastingen3D, c);
    // Pointers into the model, so the lists are not copied. The order X, Y, Z must match the
    // numbering of the direction texts used in the loop.
    const std::vector<WilStaafBelTypN3D>* richtingen[3] = {&geval.XRichting, &geval.YRichting, &geval.ZRichting};
    // A bar is listed when any of its ten points holds a value.
    auto belast = [&](const WilStaafBelTypN3D& l, std::size_t van, std::size_t tot) {
      // The range runs from van up to but not including tot. A bar has twenty values in two groups
      // of ten: 0 to 9 and 10 to 19. The calls with 0 and 20 look at both groups at once, the one
      // with 10 and 20 at the second only.
      for (std::size_t k = van; k < tot; ++k)
        if (l.Belasting[k] != 0) return true;
      return false;
    };
    // Reads through Elem, so a list without a row for a bar counts that bar as unloaded.
    auto richtingBelast = [&](const std::vector<WilStaafBelTypN3D>& r) {
      for (int b = 1; b <= m.AantalStaven; ++b)
        if (belast(Elem(r, Idx(b)), 0, 20)) return true;
      return false;
    };
    if (!richtingBelast(*richtingen[0]) && !richtingBelast(*richtingen[1]) && !richtingBelast(*richtingen[2])) return;
    StaafKop();
    w.LegeRegel();
    w.Regel(TNR(12).Vet().Cursief(), e.T(2834));
    for (int r = 0; r < 3; ++r) {
      const auto& lasten = *richtingen[r];
      if (!richtingBelast(lasten)) continue;
      // The three direction titles must keep consecutive text numbers: 2894 for X, 2895 for Y and
      // 2896 for Z.
      w.Regel(CN(10).Vet(), e.T(2894 + r));
      w.Regel(CN(8).Vet(), e.T(2887));
      w.AlineaRegel(" [-]      (G/L)");
      w.AlineaRegel("------------------------------");
      auto punten = [&](const WilStaafBelTypN3D& l, std::size_t van) {
        std::string s = Blanco(5);
        // Prints ten values starting at van: 0 gives the first group, 10 the second. Both lines
        // are built alike, so their columns stand under each other.
        for (std::size_t k = van; k < van + 10; ++k) s += e.FE(l.Belasting[k], 9, 3, 2) + " ";
        return s;
      };
      for (int b = 1; b <= m.AantalStaven; ++b) {
        const WilStaafBelTypN3D& l = Elem(lasten, Idx(b));
        if (!belast(l, 0, 20)) continue;
        w.Regel(CN(8), FmtI(b, 3) + (l.Globaal ? "        G     " : "        L     "));
        w.Regel(CN(8), Blanco(7) + e.T(2836));
        // The first group is printed for every listed bar, even if it is all zeros and the bar is
        // listed for its second group. The second group appears only when it holds a value.
        w.AlineaRegel(punten(l, 0));
        if (belast(l, 10, 20)) {
          w.AlineaRegel(Blanco(7) + e.T(2837));
          w.AlineaRegel(punten(l, 10));
        }
        w.AlineaRegel(
            "---------+--------+----------+-- -----+----------+--------+----------+--------+----------+--------+-----");
      }
      // The distances to the shear centre of this direction, for every bar.
      bool afstand = false;
      // One distance that is not exactly zero brings up the table, which then lists all bars, also
      // those with a zero distance or without a load in this direction.
      for (int b = 1; b <= m.AantalStaven; ++b) afstand = afstand || lasten[Idx(b)].AfstDC != 0;
      if (!afstand) {
        w.Regel(CN(8).Cursief(), e.T(4908));
        // Goes on with the next direction, which may well have distances of its own; a return
        // would drop its loads from the echo.
        continue;
      }
      w.LegeRegel();
      w.Regel(CN(8).Vet(), e.T(4915));
      w.AlineaRegel(std::string(" [-]      ") + e.Kies4({"   [m]", "   [mm]", "   [in]", "   [ft]"}));
      w.AlineaRegel("---------+---------------------------");
      for (int b = 1; b <= m.AantalStaven; ++b)
        w.AlineaRegel(FmtI(b, 4) + Blanco(8) + e.FE(lasten[Idx(b)].AfstDC, 9, 3, 2));
      w.LegeRegel();
    }
  }
};

// The order of the kinds' tables in a base case.
constexpr std::array<StaafLastSoort3D, kStaafLastSoorten3D.size()> kEchoVolgorde3D = {
    StaafLastSoort3D::EigenGewicht, StaafLastSoort3D::Verdeeld,    StaafLastSoort3D::Punt,
    StaafLastSoort3D::Temperatuur,  StaafLastSoort3D::Willekeurig,
};
// The array takes its length from kStaafLastSoorten3D. A kind added there leaves an entry here
// that is not filled in, and this check is meant to stop the build until the kind has its place.
// It then also needs a case in the switch of Belastingen.
static_assert(IsVolgorde(kEchoVolgorde3D), "every kind has its place in the echo");

}  // namespace

// Writes the loads of all base cases, case by case: heading, node loads, then the bar loads in the
// order of kEchoVolgorde3D. For a calculation that is not static it returns before writing even a
// blank line.
void Belastingen(Echo3D& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  if (!m.StatischeBerekening3D) return;
  w.LegeRegel();
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2816));
  for (int c = 0; c < m.AantalBasisBelastingen; ++c) {
    // Made anew in every round, which puts staafKopGeschreven back to false and so gives each case
    // its own beam-loads heading.
    GevalSchrijver g{e, c};
    g.Kop();
    g.KnoopLasten();
    for (StaafLastSoort3D soort : kEchoVolgorde3D) {
      switch (soort) {
        case StaafLastSoort3D::EigenGewicht:
          // The self weight is listed with the first base case only, so with three cases it
          // appears once, under case 1. It comes first in the order, so there it is also the block
          // that writes the beam-loads heading.
          if (c == 0 && m.EigenGewichtBerekenen) g.EigenGewicht();
          break;
        case StaafLastSoort3D::Verdeeld: g.VerdeeldeLasten(); break;
        case StaafLastSoort3D::Punt: g.PuntLasten(); break;
        case StaafLastSoort3D::Temperatuur: g.TemperatuurLasten(); break;
        case StaafLastSoort3D::Willekeurig: g.WillekeurigeLasten(); break;
      }
    }
  }
}

}  // namespace echo3d
