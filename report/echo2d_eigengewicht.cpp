/*
 * Lists the self weight of the bars of a plane model: the load per length at both ends of a bar,
 * the weight of the bar, and the sum over the model. The first function takes the loads from the
 * shared bar-load calculation with factor 1. The second calls it per bar, combines the result with
 * a length supplied by the caller, and writes the rows and the total. One unit index picks both
 * the unit line of the table and the force unit of the total.
 */
#include "report/echo2d_eigengewicht.h"

#include "barloads/staaflasten2d.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

EigenGewichtEcho2D EigenGewichtStaaf2D(const Model& m, int b) {
  // A bar number outside the table yields zero loads, so its row prints 0 and adds nothing to the
  // total.
  if (b < 1 || static_cast<std::size_t>(b - 1) >= m.StEig.SE.size()) return {};
  // The weight as entered, as every other load of the echo: a load-factor run states its
  // factor once in the report, for all loads alike.
  const EigenGewicht2D q = EigenGewichtPerLengte2D(m, b, 1.0);
  return {q.qI, q.qJ};
}

void SchrijfEigenGewichtTabel(RapportSchrijver& w, const Model& m, int taal,
                              const std::function<double(int)>& lengte) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  auto knoop = [&](int b, int einde) { return StaafKnopenVan(m, b)[static_cast<std::size_t>(einde)]; };
  const int eenheid = EenheidIndex(m.Eenheden);
  w.Alinea().RunVerder(TNR(9).Cursief()) << T(2809) + FmtF(m.ZwaartekrachtHoek, 7, 2) + T(2790);
  w.Eind();
  w.RunVerder(CN(10).Vet()).Eind();
  w.AlineaRegel(T(2810));
  static constexpr std::array<const char*, 6> kEenheden = {
      "                                         [kN/m]      [kN/m]      [kN]",
      "                                         [kN/mm]     [kN/mm]     [kN]",
      "                                         [N/m]       [N/m]       [N]",
      "                                         [N/mm]      [N/mm]      [N]",
      "                                         [lb/in]     [lb/in]     [lb]",
      "                                         [lb/ft]     [lb/ft]     [lb]"};
  w.AlineaRegel(kEenheden[static_cast<std::size_t>(eenheid)]);
  w.AlineaRegel("--------+--------------+--------------+-----------+-----------+--------");
  double totaal = 0;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const EigenGewichtEcho2D q = EigenGewichtStaaf2D(m, b);
    // For example, end loads of 2 and 4 over a length of 3 give a weight of 9.
    const double gewicht = q.Gewicht(lengte(b));
    totaal += gewicht;
    w.Regel(CN(10), Blanco(2) + FmtI(b, 3) + Blanco(6) + FmtI(knoop(b, 0), 3) + Blanco(12) +
                        FmtI(knoop(b, 1), 3) + Blanco(7) + w.FE(q.q1, 10, 4, 3) + Blanco(2) +
                        w.FE(q.q2, 10, 4, 3) + Blanco(3) + w.FE(gewicht, 10, 4, 3));
  }
  // Indexed like kEenheden, so the two orders must stay equal: index 2 pairs [N/m] with [N].
  static constexpr std::array<const char*, 6> kKracht = {" [kN]", " [kN]", " [N]", " [N]", " [lb]", " [lb]"};
  w.AlineaRegel(T(2821) + w.FE(totaal, 10, 4, 3) + kKracht[static_cast<std::size_t>(eenheid)]);
}
