#include "report/rapport2d.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "core/tabelelement.h"
#include "geometry/draadstaaf.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "nonlinear/nietlineair2d.h"
#include "nonlinear/plastischescharnieren2d.h"
#include "numbers/format.h"
#include "report/echo2d_eigengewicht.h"
#include "report/rapportbestand.h"
#include "report/rapportkoppen.h"
#include "report/rapportschrijver.h"
#include "reportlines/rekenverslag.h"
#include "reportlines/tweedeordegrens.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"

namespace {

constexpr double kNaarGraden = 180.0 / std::numbers::pi;

/// The largest magnitude in a list of results.
double Grootste(const std::vector<double>& v) {
  double g = 0;
  for (double x : v) g = std::max(g, std::fabs(x));
  return g;
}

/// A value that is rounding noise next to the largest result of its table (twelve orders
/// smaller) is shown as 0: a zero force gets no sign and no "compr." or "tension" label.
double Schoon(double x, double grootste) { return std::fabs(x) <= 1e-12 * grootste ? 0.0 : x; }

/// The unit lines of the tables, by unit pair (kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft).
using Eenheden6 = std::array<const char*, 6>;

constexpr Eenheden6 kVerplaatsingEenheden = {
    "                    [m]                  [m]             ",
    "                    [mm]                 [mm]            ",
    "                    [m]                  [m]             ",
    "                    [mm]                 [mm]            ",
    "                   [in]                 [in]             ",
    "                   [ft]                 [ft]             "};
constexpr Eenheden6 kStaafkrachtEenheden = {
    "                          [kN]                 [kN]             [kN.m]",
    "                          [kN]                 [kN]             [kN.mm]",
    "                          [N]                  [N]              [N.m]",
    "                          [N]                  [N]              [N.mm]",
    "                          [lb]                 [lb]            [lb.in]",
    "                          [lb]                 [lb]            [lb.ft]"};
constexpr Eenheden6 kOplegEenheden = {
    "                [kN]               [kN]           [kN.m]",
    "                [kN]               [kN]           [kN.mm]",
    "                [N]                [N]            [N.m]",
    "                [N]                [N]            [N.mm]",
    "                [lb]               [lb]          [lb.in]",
    "                [lb]               [lb]          [lb.ft]"};
constexpr Eenheden6 kEvenwichtEenheden = {
    "                [kN]             [kN]             [kN.m]",
    "                [kN]             [kN]             [kN.mm]",
    "                [N]              [N]              [N.m]",
    "                [N]              [N]              [N.mm]",
    "                [lb]             [lb]            [lb.in]",
    "                [lb]             [lb]            [lb.ft]"};
constexpr Eenheden6 kOmhullendeEenheden = {
    "          [kN]        [kN]       [kN]       [kN]       [kN.m]     [kN.m]",
    "          [kN]        [kN]       [kN]       [kN]       [kN.mm]    [kN.mm]",
    "          [N]         [N]        [N]        [N]        [N.m]      [N.m]",
    "          [N]         [N]        [N]        [N]        [N.mm]     [N.mm]",
    "          [lb]        [lb]       [lb]       [lb]       [lb.in]    [lb.in]",
    "          [lb]        [lb]       [lb]       [lb]       [lb.ft]    [lb.ft]"};

/// What one report works with.
struct Rapport {
  const Model& m;
  const Resultaten2D& r;
  RapportSchrijver& w;
  int taal;
  bool aangepast;
  int B = 0, C = 0, N = 0, S = 0;
  std::size_t eenheid = 0;
  bool nietLineair = false;
  bool draadAanwezig = false;  // DraadStavenAanwezig, once for the whole report
  double lambda = 1;
  std::vector<std::vector<std::pair<int, int>>> aanKnoop{};  // [node]: (bar, end) meeting it

  std::string T(int n) const { return TResourceLocalizer::Tekst(taal, n); }
  std::string FE(double x, int b, int d) const { return w.FE(x, b, d, 3); }
  std::string Kop(int n) const { return RapportKop(taal, n); }

  /// Direction c of node n is prescribed (a support).
  bool Voorgeschreven(int n, int c) const { return IsVoorgeschreven(Oplegging(m, n, c)); }
  bool Gesteund(int n) const {
    return Voorgeschreven(n, 0) || Voorgeschreven(n, 1) || Voorgeschreven(n, 2);
  }
  bool Draadvormig(int b) const { return DraadStaaf2D(m, b); }
  bool NietActief(int b, int slot) const { return draadAanwezig && DraadStaafNietActief2D(m, b, slot); }
  int Knoop(int b, int einde) const {
    return m.StaafKnopen[b - 1][static_cast<std::size_t>(einde)];
  }

  /// In a plastic-hinge calculation: the plastic moment that acts on end `einde` of bar b
  /// in `slot` [F·L]; empty when the end carries none.
  std::optional<double> PlastischMoment(int b, int einde, int slot, double L) const {
    if (!m.PlastischeScharnierenBerekenen || slot >= B) return std::nullopt;
    return PlastischMomentOpEinde(m, slot, b, einde, L);
  }

  /// In a plastic-hinge calculation, case NL: the moment M [F·L] at end `einde` of bar b,
  /// under normal force N [F], has reached the end's plastic moment, equal to it within
  /// the break-off error (a rigid end at Mp that formed no hinge).
  bool OpPlastischMoment(int b, int einde, int slot, double N, double M) const {
    if (!m.PlastischeScharnierenBerekenen || slot >= B || slot != m.NietLineairBasisBelastingGeval - 1 ||
        static_cast<std::size_t>(b) > m.StEig.PlastischeScharnieren2D.size())
      return false;
    const double Mp = PlastischMomentEinde(m, b, einde == 1, N);
    return Mp > 0 && std::fabs(M) >= Mp * (1 - std::max(m.AfbreekCriterium, 1e-12));
  }

  /// The reaction moment of node n in `slot` is the plastic moment of a hinge that the run
  /// moved into the support.
  bool PlastischOplegMoment(int slot, int n) const {
    return slot < B && slot == m.NietLineairBasisBelastingGeval - 1 &&
           Elem(r.PlastischOplegMoment, static_cast<std::size_t>(n - 1));
  }

  /// The node loads of a slot in global axes: λ·P for a base case, Σ factor·P of the
  /// members for a combination.
  std::array<double, 3> KnoopLast(int slot, int n) const {
    auto last = [&](int geval, int c) {
      return m.KnoopBelastingen[static_cast<std::size_t>(geval)][3 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(c)];
    };
    std::array<double, 3> P{0, 0, 0};
    if (slot < B) {
      // The pass's own node loads, less the limits of yielded springs: those are the
      // springs' forces on the node, which the support-force table shows.
      const auto& extra = Elem(r.ExtraKnoopLasten, static_cast<std::size_t>(slot));
      const bool nl = slot == m.NietLineairBasisBelastingGeval - 1;
      for (int c = 0; c < 3; ++c) {
        const std::size_t k = 3 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(c);
        P[c] = lambda * last(slot, c) + Elem(extra, k);
        if (nl && Elem(r.VeerGevloeid, k)) P[c] -= Elem(r.VeerGrensLasten, k);
      }
      return P;
    }
    const auto cb = static_cast<std::size_t>(slot - B);
    const int leden = m.AantalBasisBelastingenInCombinatie[cb];
    for (int j = 0; j < leden; ++j) {
      const int k = m.CombinatieBasisBelastingen[cb][static_cast<std::size_t>(j)];
      const double f = m.CombinatieFactoren[cb][j];
      if (k < 1 || k > B) continue;
      for (int c = 0; c < 3; ++c) P[c] += f * last(k - 1, c);
    }
    return P;
  }

  /// The sum of the end forces of every bar at node n (taken at the node, eccentric ends
  /// included), turned from the axes of a roll support into global axes.
  std::array<double, 3> KrachtSom(int slot, int n) const {
    std::array<double, 3> F{0, 0, 0};
    const auto& sk = r.Staafkrachten[static_cast<std::size_t>(slot)];
    for (const auto& [b, e] : aanKnoop[static_cast<std::size_t>(n)])
      for (int c = 0; c < 3; ++c) F[c] += sk[6 * static_cast<std::size_t>(b - 1) + 3 * e + c];
    const double a = Elem(r.knoopAsHoek_, static_cast<std::size_t>(n));
    if (a != 0) {
      const double cs = std::cos(a), sn = std::sin(a);
      const double x = cs * F[0] - sn * F[1], y = sn * F[0] + cs * F[1];
      F[0] = x, F[1] = y;
    }
    return F;
  }
};

// --- The tables of one slot (a base case or a combination) ------------------------------

void Verplaatsingen(Rapport& R, int slot) {
  RapportSchrijver& w = R.w;
  w.OpmaakRegel(CN(10));
  w.Regel(CN(10).Vet(), R.T(2416));
  w.AlineaRegel(kVerplaatsingEenheden[R.eenheid] + R.T(534));
  w.AlineaRegel("---------+------------------------+------------------+--------------");
  const double grootste = Grootste(R.r.KnoopVerplaatsingen[static_cast<std::size_t>(slot)]);
  w.Rijen(1, R.N, [&R, slot, grootste](RapportSchrijver& w, int n) {
    auto u = R.r.Verplaatsing(slot, n);
    for (double& x : u) x = Schoon(x, grootste);
    const bool rol = IsRolOplegging(R.m, n);
    w.Run(CN(10)).I(n, 3);
    if (w.Emacht())
      w.S(13).E(u[0], 3).S(11).E(u[1], 3).S(8).E(u[2] * kNaarGraden, 3);
    else
      w.S(rol ? 13 : 14).F(u[0], 10, 7).S(11).F(u[1], 10, 7).S(8).F(u[2] * kNaarGraden, 9, 5);
    w.Eind();
  });
}

void Staafkrachten(Rapport& R, int slot) {
  RapportSchrijver& w = R.w;
  const Model& m = R.m;
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(14).Vet(), R.Kop(rapportkop::Staafkrachten));
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(R.T(2418));
  w.AlineaRegel(kStaafkrachtEenheden[R.eenheid]);
  w.AlineaRegel("--------+----------+----------------------+-----------------+------------");
  const auto& F = R.r.Staafkrachten[static_cast<std::size_t>(slot)];
  const double grootste = Grootste(F);
  // The texts of the rows, looked up once for the table.
  const std::string nietActief = R.T(2427), druk = R.T(2428), trek = R.T(2429), draad = R.T(2430);
  w.Rijen(1, R.S, [&R, &m, &F, slot, grootste, &nietActief, &druk, &trek, &draad](RapportSchrijver& w, int b) {
    if (R.NietActief(b, slot)) {
      w.Alinea().I(b, 3).S(10) << nietActief;
      w.Eind();
      return;
    }
    const auto& g = R.r.Geometrie[static_cast<std::size_t>(b - 1)];
    const auto exc = Excentriciteit2D(m, b);
    w.Run(CN(10)).I(b, 3).S(8);
    for (int e = 0; e < 2; ++e) {
      // The end forces at the node (eccentric ends included) turned into the bar axes.
      const double c = e == 0 ? g.r.cI : g.r.cJ, si = e == 0 ? g.r.sI : g.r.sJ;
      const double* f = &F[6 * static_cast<std::size_t>(b - 1) + 3 * static_cast<std::size_t>(e)];
      const double N = Schoon(f[0] * c + f[1] * si, grootste);
      const double V = Schoon(-f[0] * si + f[1] * c, grootste);
      // At a plastic hinge the plastic moment acts on the bar end as a load beside the end
      // force (about 0 through the hinge): the table shows the sum, marked; so is a rigid
      // end whose moment has reached its plastic moment.
      const std::optional<double> Mp = R.PlastischMoment(b, e, slot, g.L);
      const double M = Schoon(f[2] + Mp.value_or(0.0), grootste);
      const bool plastisch = Mp || R.OpPlastischMoment(b, e, slot, N, M);
      if (e == 1) w.Alinea().S(11);
      const bool excentrisch = exc[2 * static_cast<std::size_t>(e)] != 0 || exc[2 * static_cast<std::size_t>(e) + 1] != 0;
      w.I(R.Knoop(b, e), 3);
      if (excentrisch) w.Ruw("*     ");
      else w.S(6);
      w.FoE(N, 9, 3, 3);
      if (e == 1 && N != 0) w << (N < 0 ? druk : trek);
      else w.S(9);
      if (R.Draadvormig(b)) {
        if (e == 1 && N != 0) w << draad;
      } else {
        w.S(5);
        if (w.Emacht()) w.E(V, 3).S(8);
        else w.F(V, 9, 3).S(9);
        w.FoE(M, 9, 3, 3);
        if (plastisch) w.Ruw(" plast.");
      }
      w.Eind();
    }
  });
  w.LegeRegel();
  if (Excentriciteiten2DAanwezig(m)) w.AlineaRegel(R.T(2431));
  if (m.PlastischeScharnierenBerekenen) w.AlineaRegel(R.T(2432));
  w.LegeRegel();
  w.LegeRegel();
}

void OplegKrachten(Rapport& R, int slot) {
  RapportSchrijver& w = R.w;
  const Model& m = R.m;
  const auto& v = m.VerendeKnopen;
  w.Regel(TNR(14).Vet(), R.Kop(rapportkop::Oplegreacties));
  w.Run(CN(10).Vet()) << (v.PlastischeVeren ? R.T(2419) : "");
  w.Eind();
  w.AlineaRegel(R.T(1303) + "        Fx                 Fy              M");
  w.AlineaRegel(kOplegEenheden[R.eenheid]);
  w.AlineaRegel("--------+--------------------+----------------+-------------");
  for (int n = 1; n <= R.N; ++n) {
    // Springs at this node, and which components they hold.
    bool veer[3] = {false, false, false};
    int veerNr = 0;
    for (int j = 1; j <= m.AantalVerendeKnopen; ++j) {
      if (v.KnNr[j] != n) continue;
      veerNr = j;
      const auto k = v.Veerstijfh[j];
      for (int c = 0; c < 3; ++c) veer[c] = veer[c] || k[static_cast<std::size_t>(c + 1)] != 0;
    }
    const bool metVeer = veer[0] || veer[1] || veer[2];
    const bool plastisch = R.PlastischOplegMoment(slot, n);
    if (!R.Gesteund(n) && !metVeer && !plastisch) continue;
    const auto F = R.r.OplegReactie(slot, n);
    if (F[0] == 0 && F[1] == 0 && F[2] == 0) continue;
    // A value of a plastic spring at one of its limits is marked "(P)" (a yielded spring
    // carries its limit); a direction without a spring has no limit to be at.
    std::string scheiding[3] = {Blanco(9), Blanco(7), ""};
    if (v.PlastischeVeren && veerNr > 0) {
      const std::array<double, 2> grens[3] = {v.PlastischX[veerNr], v.PlastischY[veerNr], v.PlastischRot[veerNr]};
      static const char* kMerk[3] = {" (P)     ", " (P)   ", " (P)"};
      for (int c = 0; c < 3; ++c)
        if (veer[c] && (std::fabs(F[c] - grens[c][0]) < 1e-10 || std::fabs(F[c] - grens[c][1]) < 1e-10))
          scheiding[c] = kMerk[c];
    }
    w.Run(CN(10)) << FmtI(n, 3) + Blanco(9) + R.FE(F[0], 9, 3) + scheiding[0] + R.FE(F[1], 9, 3) +
                         scheiding[1] + R.FE(F[2], 9, 3) + scheiding[2] + (plastisch ? " plast." : "");
    if (metVeer) {
      static const char* kNaam[3] = {"Fx", "Fy", "M"};
      std::string lijst;
      for (int c = 0; c < 3; ++c)
        if (veer[c]) lijst += (lijst.empty() ? "" : ",") + std::string(kNaam[c]);
      w << R.T(2433) + lijst + ")";
    } else {
      const auto P = R.KnoopLast(slot, n);
      bool belast = false;
      for (int c = 0; c < 3; ++c) belast = belast || (R.Voorgeschreven(n, c) && P[c] != 0);
      if (belast) w << R.T(2434);
    }
    w.Eind();
  }
  w.LegeRegel();
  w.LegeRegel();
}

void Evenwicht(Rapport& R, int slot) {
  RapportSchrijver& w = R.w;
  w.Regel(TNR(14).Vet(), R.T(2420));
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(R.T(2421));
  w.AlineaRegel(kEvenwichtEenheden[R.eenheid]);
  w.AlineaRegel("--------+-------------------+----------------+--------------");
  // Sums that are rounding noise next to the largest end force show as 0; a real lack of
  // equilibrium is many orders larger and shows as it is.
  const double grootste = Grootste(R.r.Staafkrachten[static_cast<std::size_t>(slot)]);
  w.Rijen(1, R.N, [&R, slot, grootste](RapportSchrijver& w, int n) {
    auto F = R.KrachtSom(slot, n);
    const auto P = R.KnoopLast(slot, n);
    for (int c = 0; c < 3; ++c) F[c] = Schoon(F[c] - P[c], grootste);
    w.Run(CN(10)).I(n, 3).S(10);
    if (w.Emacht())
      w.E(F[0], 3).S(6).E(F[1], 3).S(8).E(F[2], 3);
    else
      w.F(F[0], 10, 3).S(6).F(F[1], 10, 3).S(7).F(F[2], 10, 3);
    w.Eind();
  });
}

/// The tables of one slot: a base case (slot < B) or the combination in slot ≥ B.
/// Steps 4 and 5 of a plastic calculation: the nodes and bars added at hinges inside bars,
/// and the supports whose rotation was freed at a hinge.
void PlastischeWijzigingen(Rapport& R) {
  RapportSchrijver& w = R.w;
  const Model& m = R.m;
  const Resultaten2D& r = R.r;
  if (r.OorspronkelijkAantalKnopen > 0 && R.N != r.OorspronkelijkAantalKnopen) {
    w.Regel(TNR(10).Vet(), R.T(2463));
    w.AlineaRegel(R.T(2464));
    w.AlineaRegel(R.T(2465));
    w.LegeRegel();
    static constexpr Eenheden6 kCoordinaatEenheden = {
        "                   [m]                [m]", "                   [mm]               [mm]",
        "                   [m]                [m]", "                   [mm]               [mm]",
        "                  [in]               [in]", "                  [ft]               [ft]"};
    w.Regel(CN(10).Vet().In(kleur::Blauw), R.T(2466));
    w.Regel(CN(10).Vet(), R.T(2467));
    w.AlineaRegel(kCoordinaatEenheden[R.eenheid]);
    w.AlineaRegel(std::string(53, '-'));
    for (int n = r.OorspronkelijkAantalKnopen + 1; n <= R.N; ++n) {
      const auto& k = m.KnoopCoordinaten[n - 1];
      w.Regel(CN(10), Blanco(2) + FmtI(n, 3) + Blanco(11) + FmtF(k[0], 9, 3) + Blanco(10) + FmtF(k[1], 9, 3));
    }
    w.LegeRegel();
    w.Regel(CN(10).Vet().In(kleur::Blauw), R.T(2468));
    w.Regel(CN(10).Vet(), R.T(2469));
    w.AlineaRegel(std::string(30, '-'));
    for (int b = r.OorspronkelijkAantalStaven + 1; b <= R.S; ++b)
      w.Regel(CN(10), FmtI(b, 4) + Blanco(6) + FmtI(R.Knoop(b, 0), 4) + Blanco(7) + FmtI(R.Knoop(b, 1), 4));
    w.LegeRegel();
  }
  std::vector<int> vrij;
  for (int n = 1; n <= R.N; ++n) {
    if (n >= static_cast<int>(r.OpleggingenOrigineel.size())) break;
    if (Elem(r.OpleggingenOrigineel[static_cast<std::size_t>(n)], 2) != Oplegging(m, n, 2)) vrij.push_back(n);
  }
  if (vrij.empty()) return;
  w.Regel(CN(10).Vet(), R.T(2470));
  w.Regel(CN(10), R.T(1303));
  w.AlineaRegel("----------");
  for (int n : vrij) w.AlineaRegel(FmtI(n, 4));
  w.LegeRegel();
}

void Geval(Rapport& R, int slot, bool uitvoeren) {
  RapportSchrijver& w = R.w;
  const Model& m = R.m;
  const bool basis = slot < R.B;
  if (uitvoeren) {
    // 1. Notes; the self weight belongs to base case 1.
    if (basis)
      w.Regel(TNR(11).Vet().Cursief(),
              R.T(m.EigenGewichtBerekenen && slot == 0 ? rapportkop::EigenGewichtInbegrepen : 2423));
    // 2, 3. The self-weight table, repeated in the run with adjusted bars.
    if (basis && slot == 0 && m.EigenGewichtBerekenen && R.aangepast && m.StatischeBerekening)
      SchrijfEigenGewichtTabel(w, m, R.taal, [&](int b) {
        return b <= static_cast<int>(R.r.Geometrie.size()) ? R.r.Geometrie[static_cast<std::size_t>(b - 1)].L : 0.0;
      });
    // The nodes a pass held because all their tension-only bars were slack.
    const auto& vast = Elem(R.r.VastgehoudenKnopen, static_cast<std::size_t>(slot));
    if (basis && !vast.empty()) {
      std::string knopen;
      for (int n : vast) knopen += (knopen.empty() ? "" : " ") + std::to_string(n);
      w.Regel(TNR(10).Vet(), R.T(9022) + knopen);
    }
    w.LegeRegel();
    w.LegeRegel();
    if (basis && R.r.TweedeOrdeEinde && R.r.TweedeOrdeEinde->GeenToestand()) {
      // A second-order result beyond the range of its theory: no state to show.
      w.Regel(TNR(11).Vet().In(kleur::Rood), GeenToestandRegel(R.taal));
      w.LegeRegel();
      w.LegeRegel();
      return;
    }
    w.Regel(TNR(14).Vet(), R.Kop(rapportkop::Verplaatsingen));
    // 4. - 8.
    Verplaatsingen(R, slot);
    Staafkrachten(R, slot);
    OplegKrachten(R, slot);
    Evenwicht(R, slot);
  }
  // 11. One blank line ends every slot.
  w.LegeRegel();
}

void OmhullendeOplegKrachten(Rapport& R, bool basis) {
  RapportSchrijver& w = R.w;
  const Model& m = R.m;
  const auto& tabel = basis ? R.r.OplegReacties2D : R.r.OplegReacties2DCombinaties;
  const int aantal = basis ? R.B : R.C;
  // 8. The heading.
  if (!basis) w.LegeRegel();
  w.Regel(TNR(14).Vet(), R.T(4900));
  w.Regel(TNR(10).In(kleur::Blauw), FmtI(aantal) + "  " + ZonderSneltoets(R.T(basis ? 54 : 56)));
  // An envelope is as accurate as the least accurate case it takes in.
  const std::vector<int> gevallen = OmhullendeGevallen(m, basis, aantal);
  if (const std::string fout = FoutSchattingWaarschuwing(R.taal, R.r.FoutSchattingen, gevallen); !fout.empty())
    w.Regel(TNR(10).Vet().In(kleur::Rood), fout);
  w.Run(CN(10).Vet()) << (m.VerendeKnopen.PlastischeVeren ? R.T(2419) : "");
  w.Eind();
  w.AlineaRegel(R.T(1303) + "  FxMax       FxMin      FyMax      FyMin      MMax       MMin");
  w.AlineaRegel(kOmhullendeEenheden[R.eenheid]);
  w.AlineaRegel("--------+----------------------+---------------------+---------------------");
  // 9. The rows: extremes over every slot of the table.
  for (int n = 1; n <= R.N; ++n) {
    constexpr double kOneindig = std::numeric_limits<double>::infinity();
    double mx[3] = {-kOneindig, -kOneindig, -kOneindig};
    double mn[3] = {kOneindig, kOneindig, kOneindig};
    for (const auto& slot : tabel) {
      const auto F = Elem(slot, static_cast<std::size_t>(n - 1));
      for (int c = 0; c < 3; ++c) {
        if (F[c] > mx[c]) mx[c] = F[c];
        if (F[c] < mn[c]) mn[c] = F[c];
      }
    }
    const double v[6] = {mx[0], mn[0], mx[1], mn[1], mx[2], mn[2]};
    bool iets = false;
    std::string rij;
    for (int i = 0; i < 6; ++i) {
      const double x = std::fabs(v[i]) < 1e-10 ? 0.0 : v[i];
      iets = iets || x != 0;
      rij += (i > 0 ? " " : "") + R.FE(x, 10, 3);
    }
    if (!iets) continue;
    w.Regel(CN(10), FmtI(n, 3) + Blanco(w.Emacht() ? 7 : 8) + rij);
  }
}

}  // namespace

void Resultaten2DTekst(std::ostream& uit, const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                       bool aangepast) {
  const std::size_t slots = static_cast<std::size_t>(r.AantalSlots());
  if (r.KnoopVerplaatsingen.size() < slots || r.Staafkrachten.size() < slots ||
      r.Geometrie.size() < static_cast<std::size_t>(r.AantalStaven) ||
      r.OplegReacties2D.size() < static_cast<std::size_t>(r.AantalBasisBelastingen) ||
      r.OplegReacties2DCombinaties.size() < static_cast<std::size_t>(r.AantalCombinaties))
    throw std::invalid_argument("Resultaten2DTekst: the results of the run are incomplete");
  RapportSchrijver w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat, uit);
  Rapport R{m, r, w, instellingen.TaalOffset, aangepast};
  R.B = r.AantalBasisBelastingen;
  R.C = r.AantalCombinaties;
  R.N = r.AantalKnopen;
  R.S = r.AantalStaven;
  R.eenheid = static_cast<std::size_t>(EenheidIndex(m.Eenheden));
  R.lambda = BelastingFactor(m);
  R.draadAanwezig = DraadStavenAanwezig(m);
  R.aanKnoop.resize(static_cast<std::size_t>(R.N) + 1);
  for (int b = 1; b <= R.S; ++b)
    for (int e = 0; e < 2; ++e) {
      const int n = R.Knoop(b, e);
      if (n >= 1 && n <= R.N) R.aanKnoop[static_cast<std::size_t>(n)].push_back({b, e});
    }
  const bool plastischeVeren = m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren;
  R.nietLineair = m.GeometrischNietLineair2D || m.PlastischeScharnierenBerekenen || plastischeVeren;

  // 2. Head.
  w.OpmaakRegel(TNR(10));
  w.LegeRegel();
  if (!aangepast) {
    w.LegeRegel();
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(14).Vet().Onder(), R.Kop(rapportkop::Resultaten));
  }

  // 3. The kind of calculation.
  const Opmaak rood = TNR(12).Vet().In(kleur::Rood);
  if (R.nietLineair) {
    w.LegeRegel();
    if (m.GeometrischNietLineair2D && !m.PlastischeScharnierenBerekenen) w.Regel(rood, R.T(2451));
    if (!m.GeometrischNietLineair2D && m.PlastischeScharnierenBerekenen) w.Regel(rood, R.T(2452));
    if (m.GeometrischNietLineair2D && m.PlastischeScharnierenBerekenen) w.Regel(rood, R.T(2453));
    if (plastischeVeren) w.Regel(rood, R.T(2454));
    if (m.PlastischeScharnierenBerekenen)
      w.Regel(TNR(10).Vet(), R.T(m.AlleenPlastischeAansluitingen ? 2455 : 2456));
    w.Regel(TNR(10).Onder(), R.T(2457) + FmtI(m.NietLineairBasisBelastingGeval) + R.T(2458));
    w.Regel(TNR(10), R.T(2459));
    if (R.lambda != 1) {
      w.Regel(rood, R.T(2460) + FmtF(R.lambda, 8, 4));
      const bool bezwijken = (m.BezwijkBerekeningNietLineair && 0.999999 * m.BovengrensVermenigvuldiger > R.lambda) ||
                             r.BezwijkenBereikt;
      w.Regel(TNR(10).Vet().In(kleur::Rood), R.T(bezwijken ? 1770 : 2461));
    }
  } else if (DraadStavenAanwezig(m)) {
    w.Regel(rood, R.T(2462));
  }
  // Where a second-order run left the range of its theory, how its search ended, and
  // the stresses at its factor.
  if (r.TweedeOrdeEinde)
    for (const std::string& regel : TweedeOrdeEindeRegels2D(m, *r.TweedeOrdeEinde, R.taal))
      w.Regel(TNR(10).Vet().In(kleur::Rood), regel);
  // What the iteration did: its passes, the break-off error and the change of its last test.
  for (const std::string& regel : IteratieRegels(r.Iteratie, R.taal)) w.Regel(TNR(10), regel);
  // (A result that shows no state has no last iteration to speak of.)
  const bool geenToestand = r.TweedeOrdeEinde && r.TweedeOrdeEinde->GeenToestand();
  if (r.NietGeconvergeerd && !geenToestand) w.Regel(TNR(10).Vet().In(kleur::Rood), NietGeconvergeerdTekst(R.taal));
  w.LegeRegel();
  if (m.PlastischeScharnierenBerekenen) PlastischeWijzigingen(R);

  // 6. The base load cases.
  for (int i = 0; i < R.B; ++i) {
    const bool uitvoeren = R.nietLineair ? i == m.NietLineairBasisBelastingGeval - 1 : true;
    if (uitvoeren) {
      w.Regel(TNR(14).Vet().Onder().In(kleur::Rood), R.Kop(rapportkop::ResultaatBasisGeval) + FmtI(i + 1));
      w.LegeRegel();
      w.Regel(TNR(10).Vet(), Bijgesneden(m.BasisBelastingTeksten[i + 1]));
      w.LegeRegel();
      if (const std::string fout = FoutSchattingWaarschuwing(R.taal, r.FoutSchattingen, i); !fout.empty()) {
        w.Regel(TNR(10).Vet().In(kleur::Rood), fout);
        w.LegeRegel();
      }
    }
    Geval(R, i, uitvoeren);
  }

  // 7. Envelope of the support forces over the base cases. A non-linear run calculates
  //    one base case (the slots of the others hold no result of this run), so it has no
  //    envelope: the case's own table shows its support forces.
  if (R.B > 1 && !R.nietLineair) OmhullendeOplegKrachten(R, true);

  // 10. Combinations, for a linear calculation without tension-only bars.
  if (!R.nietLineair && !DraadStavenAanwezig(m)) {
    for (int c = 1; c <= R.C; ++c) {
      const auto ci = static_cast<std::size_t>(c - 1);
      w.OpmaakRegel(TNR(14).Vet().Onder().In(kleur::Rood));
      w.AlineaRegel(R.Kop(rapportkop::ResultaatCombinatie) + FmtI(c));
      w.OpmaakRegel(TNR(10).Vet());
      w.AlineaRegel(Bijgesneden(m.CombinatieTeksten[c]));
      w.LegeRegel();
      const std::string fout = FoutSchattingWaarschuwing(R.taal, r.FoutSchattingen, GevallenMetFactor(CombinatieLedenVan(m, c)));
      if (!fout.empty()) {
        w.Regel(TNR(10).Vet().In(kleur::Rood), fout);
        w.LegeRegel();
      }
      // The members and their factors; the line is ended by the first line of the tables.
      w.Run(rood) << R.T(2474);
      const int leden = m.AantalBasisBelastingenInCombinatie[ci];
      for (int j = 0; j < leden; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        w << " " + FmtI(m.CombinatieBasisBelastingen[ci][jj], 3) + "(*" +
                 FmtF(m.CombinatieFactoren[ci][jj], 7, 3) + ")";
      }
      Geval(R, R.B + c - 1, true);
    }
    if (R.C > 1) {
      OmhullendeOplegKrachten(R, false);
      w.LegeRegel();
    }
  }

  // 11. Tension-only note and the end.
  if (DraadStavenAanwezig(m) && m.AantalCombinaties > 0) {
    w.Regel(TNR(10).Vet(), R.T(2475));
    w.AlineaRegel(R.T(2476));
    w.LegeRegel();
  }
  const bool ontwerpGaatDoor = m.OntwerpOptie.Ingeschakeld && m.SpanningsBerekening2D && !aangepast;
  if (!ontwerpGaatDoor) {
    w.Regel(TNR(12).Vet(), R.Kop(rapportkop::EindeBerekening));
    w.LegeRegel();
    if (w.Rtf()) RTFAfsluiten(w.Stroom());
  }
}

std::vector<std::string> TweedeOrdeEindeRegels2D(const Model& m, const TweedeOrdeEinde2D& e, int taal) {
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  const bool spanningen = !e.spanningen.empty();
  if (!e.GeenToestand() && !spanningen) return {};
  std::vector<std::string> uit;
  // 1. How the search ended.
  if (e.zoektocht) {
    using O = TweedeOrdeEinde2D::Oorzaak;
    std::string regel = T(9531) + StrFixed(e.factor, 0, 5);
    if (e.oorzaak == O::Geen) {
      regel += T(9532);
    } else {
      regel += T(9533) + StrFixed(e.bezwijkFactor, 0, 5);
      switch (e.oorzaak) {
        case O::Instabiel: regel += T(9534) + "."; break;
        case O::Onnauwkeurig: regel += T(9537); break;
        case O::Mechanisme: regel += T(6151); break;
        case O::Draden: regel += T(6152); break;
        case O::Verplaatsing: regel += T(6150); break;
        case O::Geen: break;
      }
    }
    uit.push_back(regel);
  }
  // 2. The elastic critical state; the rotations beyond the range; the stresses.
  if (e.elastischeGrens) uit.push_back(ElastischeGrensRegel(e.factor, e.bezwijkFactor, taal));
  if (e.BuitenBereik()) uit.push_back(BuitenBereikRegel(e.rotatie, T(6166) + IntToStr(e.rotatieStaaf), taal));
  for (const std::string& regel :
       SpanningenRegels(e.spanningen, e.eersteOrde, m.Eenheden[0] == 1 ? "[N/mm2]" : "[lb/in2]", taal))
    uit.push_back(regel);
  return uit;
}

std::string Resultaten2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                              bool aangepast) {
  std::ostringstream uit;
  Resultaten2DTekst(uit, m, r, instellingen, aangepast);
  return uit.str();
}

bool SchrijfResultaten2D(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                         const RekenOpties& opties, RapportRun2D& run, Shell& shell) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(opties.TaalOffset, n); };
  if (!RapportBestandVrij(run.UitvoerFile, instellingen.ExterneEditor, instellingen.TaalOffset, shell))
    return false;
  if (opties.Form42Tonen) shell.Voortgang(T(2471));
  VoegToeAanRapportBestand(run.UitvoerFile, [&](std::ostream& uit) {
    Resultaten2DTekst(uit, m, r, instellingen, run.AangepasteStavenRun);
  });
  // The end of the calculation, with the time of day and the elapsed time.
  run.VerstrekenTijd =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - run.Begin).count();
  MeldEindeBerekening(shell, opties, run.VerstrekenTijd);
  return true;
}
