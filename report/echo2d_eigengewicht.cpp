#include "report/echo2d_eigengewicht.h"

#include "core/eenheden.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "report/rapportschrijver.h"

EigenGewichtEcho2D EigenGewichtStaaf2D(const Model& m, int b) {
  EigenGewichtEcho2D q;
  const auto i = static_cast<std::size_t>(b - 1);
  if (b < 1 || i >= m.StEig.SE.size()) return q;
  auto v = [&](SE2D k) { return SE(m, b, k); };
  const double schaal = v(SE2D::Dichtheid) * m.ZwaartekrachtVersnelling * EigenGewichtFactor(m.Eenheden);
  const auto& p = m.StEig.PrismatischeStaaf;
  const bool prismatisch = static_cast<std::size_t>(b) < p.size() ? p[b] : true;
  if (prismatisch) {
    q.q1 = q.q2 = schaal * v(SE2D::A);
  } else {
    // The load factor of a load-factor run scales every load, also this one, whatever the
    // units.
    const double lambda = m.VermenigvuldigingsfactorNietLineair;
    q.q1 = schaal * v(SE2D::HoogteI) * v(SE2D::Breedte) * lambda;
    q.q2 = schaal * v(SE2D::HoogteJ) * v(SE2D::Breedte) * lambda;
  }
  return q;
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
    const double gewicht = q.Gewicht(lengte(b));
    totaal += gewicht;
    w.Regel(CN(10), Blanco(2) + FmtI(b, 3) + Blanco(6) + FmtI(knoop(b, 0), 3) + Blanco(12) +
                        FmtI(knoop(b, 1), 3) + Blanco(7) + w.FE(q.q1, 10, 4, 3) + Blanco(2) +
                        w.FE(q.q2, 10, 4, 3) + Blanco(3) + w.FE(gewicht, 10, 4, 3));
  }
  static constexpr std::array<const char*, 6> kKracht = {" [kN]", " [kN]", " [N]", " [N]", " [lb]", " [lb]"};
  w.AlineaRegel(T(2821) + w.FE(totaal, 10, 4, 3) + kKracht[static_cast<std::size_t>(eenheid)]);
}
