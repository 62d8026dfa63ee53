/*
 * Writes one block of tables per result slot of a 2D run in which nodes may be tied, as rich or
 * plain text. A slot is a single 0-based number: the base load cases come first and the
 * combinations follow them, and it selects the displacements, bar forces, reactions and node
 * residuals of one block. The stream version checks the sizes of the results, builds the shared
 * context (model, results, writer, unit column, ties) and lets one table routine write each slot.
 * The string version wraps it, and the file version appends its output to the report once that
 * file is free.
 */
#include "report/rapportkoppelingen2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "report/rapportbestand.h"
#include "report/rapportschrijver.h"
#include "solver2d/berekening2d.h"
#include "solver2d/koppelingen2d.h"
#include "texts/localizer.h"

namespace {

constexpr double kRadNaarGraden = 180.0 / std::numbers::pi;

using Eenheden6Rapportkoppelingen2d = std::array<const char*, 6>;  // kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft

// Each unit table is indexed by EenheidIndex in the order of the six pairs named above. The blanks
// place the units under the column headings, so a change of column width in the rows must be made
// here too. The unit of the rotation is not in these strings: text 534 is appended when the line
// is written.
constexpr Eenheden6Rapportkoppelingen2d kVerplaatsing = {
    "                    [m]                  [m]             ", "                    [mm]                 [mm]            ",
    "                    [m]                  [m]             ", "                    [mm]                 [mm]            ",
    "                    [in]                 [in]            ", "                    [ft]                 [ft]            "};
constexpr Eenheden6Rapportkoppelingen2d kStaafkracht = {
    "                          [kN]                 [kN]             [kN.m]",
    "                          [kN]                 [kN]             [kN.mm]",
    "                          [N]                  [N]              [N.m]",
    "                          [N]                  [N]              [N.mm]",
    "                          [lb]                 [lb]             [lb.in]",
    "                          [lb]                 [lb]             [lb.ft]"};
constexpr Eenheden6Rapportkoppelingen2d kOpleg = {
    "                [kN]               [kN]           [kN.m]", "                [kN]               [kN]           [kN.mm]",
    "                [N]                [N]            [N.m]",  "                [N]                [N]            [N.mm]",
    "                [lb]               [lb]           [lb.in]", "                [lb]               [lb]           [lb.ft]"};
constexpr Eenheden6Rapportkoppelingen2d kEvenwicht = {
    "                [kN]             [kN]             [kN.m]", "                [kN]             [kN]             [kN.mm]",
    "                [N]              [N]              [N.m]",  "                [N]              [N]              [N.mm]",
    "                [lb]             [lb]             [lb.in]", "                [lb]             [lb]             [lb.ft]"};

// Largest absolute value, 0 for an empty list. It sets the scale for SchoonGetal.
double GrootsteWaarde(const std::vector<double>& v) {
  double g = 0;
  for (double x : v) g = std::max(g, std::fabs(x));
  return g;
}

/// Rounding noise next to the largest value of a table (twelve orders smaller) shows as 0.
double SchoonGetal(double x, double grootste) { return std::fabs(x) <= 1e-12 * grootste ? 0.0 : x; }

// Context shared by all tables of one report. It holds references, so the model, the results and
// the writer must outlive it. It is filled by position, so the order of the members matters.
struct RapportKoppelingen {
  const Model& m;
  const Resultaten2D& r;
  RapportSchrijver& w;
  int taal = 20000;
  std::size_t eenheid = 0;
  std::vector<Koppeling2D> koppelingen;
  std::string T(int n) const { return TResourceLocalizer::Tekst(taal, n); }
  // True as soon as one of the node's three components is prescribed; a partly supported node
  // counts as a support.
  bool Voorgeschreven(int n) const {
    for (int c = 0; c < 3; ++c)
      if (IsVoorgeschreven(Oplegging(m, n, c))) return true;
    return false;
  }
  /// The node loads of a slot: λ·P for a base case, Σ factor·P for a combination.
  std::array<double, 3> KnoopLast(int slot, int n) const {
    // Cases count from 0 here and nodes from 1, with three values per node: component 1 of node 4
    // is at 3·3 + 1 = 10.
    auto last = [&](int geval, int c) {
      return m.KnoopBelastingen[geval][3 * static_cast<std::size_t>(n - 1) + c];
    };
    std::array<double, 3> P{0, 0, 0};
    const int B = r.AantalBasisBelastingen;
    // With 3 base cases, slot 2 is the last base case and slot 4 is combinaties[1], the second
    // combination. The general load factor multiplies base cases only; a combination uses its own
    // factors as they stand.
    if (slot < B) {
      for (int c = 0; c < 3; ++c) P[c] = BelastingFactor(m) * last(slot, c);
      return P;
    }
    const auto combinaties = LastCombinaties(m);
    for (const auto& [k, f] : combinaties[static_cast<std::size_t>(slot - B)])
      for (int c = 0; c < 3; ++c) P[c] += f * last(k, c);
    return P;
  }
};

// Writes all tables of one slot. The order is also a dependency: the force scale gf found for the
// bar table is used again for the equilibrium table.
void TabellenRapportkoppelingen2d(RapportKoppelingen& R, int slot) {
  RapportSchrijver& w = R.w;
  const Model& m = R.m;
  const Resultaten2D& r = R.r;
  const bool basis = slot < r.AantalBasisBelastingen;
  // 1. The self-weight note.
  if (basis) w.AlineaRegel(R.T(m.EigenGewichtBerekenen && slot == 0 ? 2422 : 2423));
  // 2. Displacements.
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(14).Vet(), R.T(2424));
  w.Regel(CN(10).Vet(), R.T(2416));
  w.Regel(CN(10), kVerplaatsing[R.eenheid] + R.T(534));
  w.AlineaRegel("---------+------------------------+------------------+--------------");
  // One scale for the whole slot, taken over translations and rotations together.
  const double gu = GrootsteWaarde(r.KnoopVerplaatsingen[static_cast<std::size_t>(slot)]);
  for (int n = 1; n <= r.AantalKnopen; ++n) {
    const auto u = r.Verplaatsing(slot, n);
    // The rotation is cleaned in radians, in which the scale was taken, and only then turned into
    // degrees: 0.01 rad prints as 0.57296.
    w.Regel(CN(10), FmtI(n, 3) + Blanco(15) + FmtF(SchoonGetal(u[0], gu), 9, 5) + Blanco(12) +
                        FmtF(SchoonGetal(u[1], gu), 9, 5) + Blanco(8) + FmtF(SchoonGetal(u[2], gu) * kRadNaarGraden, 9, 5));
  }
  // 3. End forces in the bar axes, at the nodes (eccentric ends included).
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(14).Vet(), R.T(2500));
  w.Regel(CN(10).Vet(), R.T(2418));
  w.Regel(CN(10), kStaafkracht[R.eenheid]);
  w.AlineaRegel("--------+----------+----------------------+-----------------+------------");
  const auto& F = r.Staafkrachten[static_cast<std::size_t>(slot)];
  // Forces and moments of all bars in this slot share this scale, so what counts as noise is
  // relative to the largest of them.
  const double gf = GrootsteWaarde(F);
  for (int b = 1; b <= r.AantalStaven; ++b) {
    const auto& g = r.Geometrie[static_cast<std::size_t>(b - 1)];
    const auto exc = Excentriciteit2D(m, b);
    w.Run(CN(10)) << FmtI(b, 3) + Blanco(8);
    for (int e = 0; e < 2; ++e) {
      // Each end has its own direction, so the cosine and sine are picked per end.
      const double c = e == 0 ? g.r.cI : g.r.cJ, s = e == 0 ? g.r.sI : g.r.sJ;
      // Six values per bar, three per end: end J of bar 3 starts at 6·2 + 3 = 15.
      const double* f = &F[6 * static_cast<std::size_t>(b - 1) + 3 * static_cast<std::size_t>(e)];
      // Turns the two force components into the bar's direction; the moment stays as it is. With c
      // = 0.6, s = 0.8 and components 10 and 5, N = 6 + 4 = 10 and V = 3 − 8 = −5.
      const double N = SchoonGetal(f[0] * c + f[1] * s, gf), V = SchoonGetal(f[1] * c - f[0] * s, gf), M = SchoonGetal(f[2], gf);
      // The row of end J has no bar number; 11 blanks replace its 3 digits and the 8 blanks after
      // it.
      if (e == 1) w.Alinea() << Blanco(11);
      // Two offsets per end: 0 and 1 for I, 2 and 3 for J. One that is not exactly zero marks the
      // end.
      const bool excentrisch = exc[2 * static_cast<std::size_t>(e)] != 0 || exc[2 * static_cast<std::size_t>(e) + 1] != 0;
      // The star and its blanks take the same six characters as the empty field, so the columns do
      // not shift. Text 2431 follows below the table when the model has eccentricities.
      w << FmtI(m.StaafKnopen[b - 1][static_cast<std::size_t>(e)], 3) +
               (excentrisch ? "*     " : Blanco(6)) + FmtF(N, 9, 3);
      // The tension or compression word of end J has a field of its own, blank at end I
      // and for N = 0, so that V and M stay under their headings in every row.
      w << (e == 1 && N != 0 ? R.T(N >= 0 ? 2429 : 2428) : Blanco(9));
      w << Blanco(6) + FmtF(V, 9, 3) + Blanco(9) + FmtF(M, 9, 3);
      w.Eind();
    }
    w.LegeRegel();
  }
  if (Excentriciteiten2DAanwezig(m)) {
    w.LegeRegel();
    w.AlineaRegel(R.T(2431));
  }
  // 4. Support forces.
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(14).Vet(), R.T(2497));
  w.Regel(CN(10).Vet(), R.T(1303) + "        Fx                 Fy              M");
  w.Regel(CN(10), kOpleg[R.eenheid]);
  w.AlineaRegel("--------+--------------------+----------------+-------------");
  for (int n = 1; n <= r.AantalKnopen; ++n) {
    bool veer = false;
    // The list of spring nodes is counted from 1.
    for (int j = 1; j <= m.AantalVerendeKnopen; ++j) veer = veer || m.VerendeKnopen.KnNr[j] == n;
    const bool steun = R.Voorgeschreven(n);
    if (!steun && !veer) continue;
    const auto Fr = r.OplegReactie(slot, n);
    // An exact test on values that have not been through SchoonGetal: a node gets no row only when
    // all three are precisely zero.
    if (Fr[0] == 0 && Fr[1] == 0 && Fr[2] == 0) continue;
    std::string rij = FmtI(n, 3) + Blanco(9);
    if (w.Emacht())
      rij += FormatFloat(Formaat00E00, Fr[0]) + Blanco(10) + FormatFloat(Formaat00E00, Fr[1]) + Blanco(8) +
             FormatFloat(Formaat00E00, Fr[2]);
    else
      rij += FmtF(Fr[0], 9, 3) + Blanco(10) + FmtF(Fr[1], 9, 3) + Blanco(8) + FmtF(Fr[2], 9, 3);
    // Text 2501 goes to nodes with a spring and no prescribed component, text 2434 to prescribed
    // nodes without a spring that carry a load of their own in this slot. A node with both gets
    // neither.
    if (veer && !steun) {
      rij += R.T(2501);
    } else if (!veer) {
      const auto P = R.KnoopLast(slot, n);
      if (P[0] != 0 || P[1] != 0 || P[2] != 0) rij += R.T(2434);
    }
    w.Regel(CN(10), rij);
  }
  // 5. Equilibrium of every node; a tying's force counts at its independent node.
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(14).Vet(), R.T(2420));
  w.Regel(CN(10).Vet(), R.T(2421));
  w.Regel(CN(10), kEvenwicht[R.eenheid]);
  w.AlineaRegel("--------+-------------------+----------------+--------------");
  const auto rest = KnoopRestKrachten2D(m, r, R.koppelingen, slot);
  for (int n = 1; n <= r.AantalKnopen; ++n) {
    std::array<double, 3> x = rest[static_cast<std::size_t>(n - 1)];
    // Two limits: an absolute one, then one relative to the largest bar force. With gf = 500 the
    // second is 5e-10, so a residual of 3e-10 passes the first and still prints as 0. Below gf =
    // 100 the absolute limit is the wider one.
    for (double& v : x) v = std::fabs(v) < 1e-10 ? 0.0 : SchoonGetal(v, gf);
    if (w.Emacht())
      w.Regel(CN(10), FmtI(n, 3) + Blanco(11) + FormatFloat(Formaat00E00, x[0]) + Blanco(9) +
                          FormatFloat(Formaat00E00, x[1]) + Blanco(9) + FormatFloat(Formaat00E00, x[2]));
    else
      w.Regel(CN(10), FmtI(n, 3) + Blanco(7) + StrExp(x[0], 13) + Blanco(6) + StrExp(x[1], 13) + Blanco(5) +
                          StrExp(x[2], 13));
  }
  // 6.
  w.LegeRegel();
  w.LegeRegel();
}

}  // namespace

void Resultaten2DMetKoppelingenTekst(std::ostream& uit, const Model& m, const Resultaten2D& r,
                                     const Instellingen& instellingen) {
  const std::size_t slots = static_cast<std::size_t>(r.AantalSlots());
  // Checked before anything is written, because the tables index these lists without bounds
  // checks.
  if (r.KnoopVerplaatsingen.size() < slots || r.Staafkrachten.size() < slots ||
      r.Geometrie.size() < static_cast<std::size_t>(r.AantalStaven) ||
      r.OplegReacties2D.size() < static_cast<std::size_t>(r.AantalBasisBelastingen) ||
      r.OplegReacties2DCombinaties.size() < static_cast<std::size_t>(r.AantalCombinaties))
    throw std::invalid_argument("Resultaten2DMetKoppelingenTekst: the results of the run are incomplete");
  RapportSchrijver w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat, uit);
  // The unit column and the ties start empty and are set in the next two lines, before the first
  // table needs them. Without the tie switch the list stays empty and the same tables are written.
  RapportKoppelingen R{m, r, w, instellingen.TaalOffset, 0, {}};
  R.eenheid = static_cast<std::size_t>(EenheidIndex(m.Eenheden));
  R.koppelingen = m.GekoppeldeKnopenBerekenen ? KoppelingenVanModel(m) : std::vector<Koppeling2D>{};
  const Opmaak rood = TNR(14).Vet().Onder().In(kleur::Rood);
  w.LegeRegel();
  // 3. Base load cases.
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(14).Vet().Onder(), R.T(2503));
  w.LegeRegel();
  for (int c = 0; c < r.AantalBasisBelastingen; ++c) {
    w.LegeRegel();
    // This heading, like 2473, 2424 and 2497, is one the report editor searches for literally to
    // place pictures, so its text and the bare number after it must stay as they are.
    w.Regel(rood, R.T(2472) + FmtI(c + 1));
    w.LegeRegel();
    w.Regel(TNR(10).Vet(), Bijgesneden(m.BasisBelastingTeksten[c + 1]));
    w.LegeRegel();
    TabellenRapportkoppelingen2d(R, c);
  }
  // 4. Load combinations.
  for (int k = 1; k <= r.AantalCombinaties; ++k) {
    w.LegeRegel();
    w.Regel(rood, R.T(2473) + FmtI(k));
    w.LegeRegel();
    w.Regel(TNR(10).Vet(), Bijgesneden(m.CombinatieTeksten[k]));
    w.LegeRegel();
    w.Alinea() << R.T(2474);
    // Each term shows the case and its factor: case 1 with 1.35 gives "1(*  1.350)", padded in
    // front.
    for (const auto& lid : CombinatieLedenVan(m, k)) {
      w.Alinea() << " " + FmtI(lid.geval, 3) + "(*" + FmtF(lid.factor, 7, 3) + ")";
    }
    w.Eind();
    // Combinations count from 1: with 3 base cases, combination 2 is slot 3 + 2 − 1 = 4.
    TabellenRapportkoppelingen2d(R, r.AantalBasisBelastingen + k - 1);
  }
  // 5. The end.
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
}

std::string Resultaten2DMetKoppelingenTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen) {
  std::ostringstream uit;
  Resultaten2DMetKoppelingenTekst(uit, m, r, instellingen);
  return uit.str();
}

bool SchrijfResultaten2DMetKoppelingen(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                       const RekenOpties& opties, RapportRun2D& run, Shell& shell) {
  // Comes first, so a report that is in use leaves both the file and `run` unchanged.
  if (!RapportBestandVrij(run.UitvoerFile, instellingen.ExterneEditor, instellingen.TaalOffset, shell)) return false;
  if (opties.Form42Tonen) shell.Voortgang(TResourceLocalizer::Tekst(opties.TaalOffset, 2471));
  // The tables are streamed straight into the report, without a copy of the whole text in memory.
  VoegToeAanRapportBestand(run.UitvoerFile,
                           [&](std::ostream& uit) { Resultaten2DMetKoppelingenTekst(uit, m, r, instellingen); });
  // Taken after the append, so the reported time includes writing the tables. It counts from
  // run.Begin, which must have been set at the start of the run.
  run.VerstrekenTijd = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.Begin).count();
  MeldEindeBerekening(shell, opties, run.VerstrekenTijd);
  return true;
}
