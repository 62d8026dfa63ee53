// The report parts of the earthquake road before the static results: the natural
// frequencies of the run and the modal response (participation factors, effective
// masses, modal base forces and their combinations).
#include <algorithm>
#include <cmath>

#include "calculation/aardbeving3d.h"
#include "calculation/eigenfrequentieweg.h"
#include "core/algemeen.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

namespace {

/// The modes written in the tables: those asked for the report, at most those computed.
int GetoondeModes(const Model& m, int computed) { return std::clamp(m.Aardbeving.AantalEigenModes, 0, computed); }

/// Model force per kg·L/s² for the unit numbers 1 … 4 (kN-m, kN-mm, N-m, N-mm).
double KrachtSchaal(int eenheid) {
  // The cases count from 0, in the order of the unit pairs above. A kg·m/s² is 1 N, so kN-m takes
  // 1e-3; a kg·mm/s² is 1e-3 N, so N-mm takes 1e-3 and kN-mm 1e-6. N-m (2) needs no scaling and
  // falls under the default.
  switch (eenheid) {
    case 0: return 1e-3;
    case 1: return 1e-6;
    case 3: return 1e-3;
    default: return 1.0;
  }
}

}  // namespace

std::vector<std::string> MassaTekortRegels(const AardbevingResultaten& r, int taal, bool tabelErboven) {
  static constexpr const char* kRichting[3] = {"X", "Y", "Z"};
  std::string tekort;
  for (std::size_t d = 0; d < 3; ++d) {
    // A direction in which no mass can move has no share to reach; skipping it also keeps the
    // division below away from zero.
    if (!(r.TotaleMassa[d] > 0)) continue;
    const double procent = 100 * r.SomMeff[d] / r.TotaleMassa[d];
    // The unrounded share decides, and exactly 90 is enough. With 850 of 1000 kg in X and 950 in
    // Y, only X is listed, at 85 %.
    if (procent < 90.0)
      tekort += (tekort.empty() ? "" : ", ") + std::string(kRichting[d]) + " (" + FmtF(procent, 0, 1) + " %)";
  }
  if (tekort.empty()) return {};
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  // Two separate report lines: the directions that fall short with the number of modes, then the
  // advice, which depends on whether the reader has the mass table above it.
  return {T(9552) + tekort + "; " + T(9554) + std::to_string(r.AantalModes), T(tabelErboven ? 9553 : 6056)};
}

std::string GecombineerdeModesRegel(const Model& m, const AardbevingResultaten& r, int taal, bool tabellen) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  // With 30 modes calculated and 10 asked, 10 are shown; a request of 50 gives 30, and a negative
  // one gives 0.
  const int getoond = GetoondeModes(m, r.AantalModes);
  std::string s = T(6054) + std::to_string(r.AantalModes);
  if (tabellen && getoond < r.AantalModes) s += T(6055) + std::to_string(getoond);
  return s + ".";
}

std::string AardbevingEigenTekst(const Model& m, EigenResultaten& e, bool rtf, bool emacht, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  RapportSchrijver w(rtf, emacht);
  const int aantal = static_cast<int>(e.EigenWaarden.size());
  // The shapes of every mode, for the mode plots.
  e.VulEigenVormen();
  // This return must stay behind VulEigenVormen: the mode plots need the shapes also when the
  // report part is left out.
  if (!m.Aardbeving.UitgebreideUitvoer) return {};
  const int getoond = GetoondeModes(m, aantal);
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(MSS(14).Vet().Onder().In(kleur::Groen), T(556));
  w.Regel(MSS(10).Cursief(), T(m.GeconcentreerdeMassamatrix ? 4649 : 4648));
  SchrijfEigenDeling(w, e, taal);
  w.LegeRegel();
  for (int k = 1; k <= getoond; ++k) {
    // Modes are numbered from 1 in the report, the eigenvalues are stored from 0.
    const double lambda = e.EigenWaarden[static_cast<std::size_t>(k - 1)];
    // The heading decides whether the mode gets a table: when SchrijfModeKop returns false, only
    // what it wrote itself stands for this mode.
    if (SchrijfModeKop(w, k, lambda, taal, true)) {
      SchrijfModeTabel3D(w, e, k, taal);
    }
    if (k < getoond) {
      w.LegeRegel();
      w.LegeRegel();
    }
  }
  // Tells the reader that more modes were calculated than are listed here.
  if (aantal > getoond) w.Regel(TNR(10), T(4797));
  w.LegeRegel();
  return w.Inhoud();
}

std::string ModaleResponsTekst(const Model& m, const AardbevingResultaten& r, bool rtf, bool emacht, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  RapportSchrijver w(rtf, emacht);
  const int getoond = GetoondeModes(m, r.AantalModes);
  // True when the tables leave out calculated modes; each table then gets a row of dots after its
  // last mode.
  const bool verder = r.AantalModes > getoond;
  const Opmaak kop = CN(12).Vet().In(kleur::Groen), uitleg = CN(8).Cursief().In(kleur::Groen);
  // Shared row loop of the three tables, so that they list the same modes. It hands over the index
  // from 0 and the mode number from 1. A mode with eigenvalue exactly 0 gets no row but keeps its
  // number: with mode 2 at zero the rows read 1, 3, 4.
  auto rijen = [&](auto schrijf) {
    for (int j = 1; j <= getoond; ++j)
      if (r.EigenWaarden[static_cast<std::size_t>(j - 1)] != 0) schrijf(static_cast<std::size_t>(j - 1), j);
  };
  // 1. Participation factors.
  w.Regel(kop, "*** " + T(4666));
  w.Regel(uitleg, T(4781));
  w.Regel(CN(10).Vet(), T(4653));
  w.Regel(CN(10), "-----------+------------------+------------------+-------------");
  rijen([&](std::size_t j, int nr) {
    std::string s = FmtI(nr, 4);
    for (std::size_t d = 0; d < 3; ++d) s += "       " + w.FE(r.Gamma[j][d], 12, 9, 5);
    w.AlineaRegel(s);
  });
  if (verder) {
    w.AlineaRegel("  ....     ............       ............       ............");
    w.Regel(TNR(10), T(4797));
  }
  w.LegeRegel();
  // 2. Effective masses, as percentages of the mass that moves in each direction; the
  //    totals give the share that the modes reach.
  auto procent = [&](double x, std::size_t d) { return r.TotaleMassa[d] > 0 ? 100 * x / r.TotaleMassa[d] : 0.0; };
  // Chooses only the unit label of the masses; the values themselves are written without
  // conversion.
  const bool imperiaal = m.Eenheden[0] == 0;
  w.Regel(kop, "*** " + T(4652));
  w.Regel(uitleg, T(4782));
  w.Regel(CN(10).Vet(), T(4653));
  w.AlineaRegel(imperiaal ? "   [-]       [lb]       [%]      [lb]       [%]      [lb]        [%]"
                          : "   [-]       [kg]       [%]      [kg]       [%]      [kg]        [%]");
  w.AlineaRegel("----------+-------------------+--------------------+-------------------");
  rijen([&](std::size_t j, int nr) {
    std::string s = FmtI(nr, 4) + "     ";
    for (std::size_t d = 0; d < 3; ++d)
      s += (d ? " " : "") + w.FE(r.Meff[j][d], 12, 1, 5) + " " + FmtF(procent(r.Meff[j][d], d), 7, 3);
    w.Regel(CN(10), s);
  });
  if (verder) {
    w.AlineaRegel("  ....    ........... .......  ........... .......  ........... .......");
    w.Regel(TNR(10), T(4797));
  }
  {
    std::string s = T(4780) + "   ";
    // SomMeff comes from the analysis and is not added up from the rows above, so the total does
    // not depend on how many modes the table shows.
    for (std::size_t d = 0; d < 3; ++d)
      s += (d ? " " : "") + w.FE(r.SomMeff[d], 12, 1, 5) + " " + FmtF(procent(r.SomMeff[d], d), 7, 3);
    w.AlineaRegel(s);
  }
  {
    // Which mass the percentages are of: the mass of the free components, without what
    // the supports carry (the bars' share at supported nodes included).
    static constexpr const char* kAs[3] = {"X ", ", Y ", ", Z "};
    std::string s = T(6053);
    for (std::size_t d = 0; d < 3; ++d) s += kAs[d] + Bijgesneden(w.FE(r.TotaleMassa[d], 12, 1, 5));
    w.Regel(TNR(10), s + (imperiaal ? " [lb]" : " [kg]"));
  }
  // The table of effective masses has just been written, hence true: the advice can point to it.
  // Nothing is written when every direction with mass reaches 90 %.
  for (const std::string& regel : MassaTekortRegels(r, taal, true))
    w.Regel(TNR(10).In(kleur::Rood), regel);
  // 3. Modal base forces with the spectral accelerations, their sums, CQC and SRSS.
  const int eenheid = EenheidIndex(m.Eenheden);
  // Applied to every force in this part, the modal ones as well as the combined ones, so that rows
  // and totals share one unit.
  const double schaal = KrachtSchaal(eenheid);
  w.OpmaakRegel(kop);
  w.AlineaRegel("*** " + T(4665));
  w.Regel(CN(9).Vet(), T(4664));
  static constexpr const char* kEenheden[4] = {
      "  [-]            [kN]       [m/s2]       [kN]       [m/s2]       [kN]       [m/s2]",
      "  [-]            [kN]       [mm/s2]      [kN]       [mm/s2]      [kN]       [mm/s2]",
      "  [-]            [N]        [m/s2]       [N]        [m/s2]       [N]        [m/s2]",
      "  [-]            [N]        [mm/s2]      [N]        [mm/s2]      [N]        [mm/s2]"};
  // The clamp keeps the index inside the four headings for any unit number.
  w.AlineaRegel(kEenheden[std::clamp(eenheid, 0, 3)]);
  const std::string streep = "-------------+-----------------------+-----------------------+-----------------------";
  w.AlineaRegel(streep);
  std::array<double, 3> som{};
  // Adds the base forces of every calculated mode with their signs, not just of those shown. With
  // 30 modes calculated and 10 listed, the sum therefore differs in general from that of the
  // visible rows.
  for (int j = 0; j < r.AantalModes; ++j)
    for (std::size_t d = 0; d < 3; ++d) som[d] += schaal * r.F[static_cast<std::size_t>(j)][d];
  rijen([&](std::size_t j, int nr) {
    std::string s = FmtI(nr, 4) + "        ";
    for (std::size_t d = 0; d < 3; ++d)
      s += (d ? " " : "") + w.FE(schaal * r.F[j][d], 12, 1, 5) + " " + w.FE(r.Sa[j][d], 10, 5, 3);
    w.Regel(CN(9), s);
  });
  if (verder) w.AlineaRegel("  ....       ...........             ...........             ...........");
  w.AlineaRegel(streep);
  // Layout of a totals row: three forces under the force columns, with blanks where the rows above
  // have their accelerations. Used for the plain sums and for the combined forces.
  auto drie = [&](const std::array<double, 3>& v) {
    return T(4780) + "      " + w.FE(v[0], 12, 1, 5) + "            " + w.FE(v[1], 12, 1, 5) + "            " +
           w.FE(v[2], 12, 1, 5);
  };
  w.AlineaRegel(drie(som));
  w.AlineaRegel(T(4783));
  // The combined force per direction was formed in the analysis; here it is only brought to the
  // report's unit. It is not derived from the sums above, in which modes of opposite sign cancel.
  const std::array<double, 3> V = {schaal * r.V[0], schaal * r.V[1], schaal * r.V[2]};
  w.AlineaRegel(drie(V));
  // Square root of the sum of squares over the three directions: 3, 4 and 12 kN give 13 kN. Unit
  // numbers 0 and 1 are the kN ones, in step with KrachtSchaal.
  w.AlineaRegel(T(4816) + w.FE(std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]), 12, 1, 5) +
                (eenheid <= 1 ? " [kN]" : " [N]"));
  // 4. The modes the totals and the combinations take, beside those the tables show.
  w.Regel(TNR(10), GecombineerdeModesRegel(m, r, taal, true));
  w.LegeRegel();
  return w.Inhoud();
}
