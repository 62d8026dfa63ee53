/*
 * Turns the results of a 3D frame calculation into report text and appends that text to the report
 * file. Resultaten3DTekst builds the writer, has RapportOplegReacties3D prepare the support
 * forces, and passes both to a Rapport3D, whose Tekst decides which sections appear and in what
 * order. Results are held per slot, counted from 0: the base cases come first and the combinations
 * follow them. The table methods share the prepared support forces and the optional earthquake
 * results, and work on copies where they subtract or clean values. SchrijfResultaten3D wraps this
 * for the end of a run: check the file, append, then report the elapsed time.
 */
#include "report/rapport3d.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <numbers>
#include <sstream>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "core/tabelelement.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "report/rapportbestand.h"
#include "report/rapportkoppen.h"
#include "report/rapportschrijver.h"
#include "reportlines/rekenverslag.h"
#include "reportlines/tweedeordegrens.h"
#include "solver3d/berekening3d.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"

namespace {

// Radians to degrees: a rotation of 0.01 rad is printed as 0.57296. The results stay in radians,
// and the conversion is made at the moment of printing.
constexpr double kGradenRapport3d = 180.0 / std::numbers::pi;
/// What is shown as zero: noise of the member-force sums, and of the printed values.
constexpr double kRuisSom = 1e-5;
// The finer of the two limits, for values about to be printed; in E notation a remainder of 3e-12
// would otherwise look like a real result.
constexpr double kRuis = 1e-10;

// The headings of the 3D result tables that the report editor searches for.

using Reacties = std::vector<std::vector<std::array<double, 6>>>;

// `n` is a node number counted from 1, and the list of spring nodes is read from index 1 as well.
// The search is linear, and a model without spring nodes gives false.
bool IsVeerKnoop(const Model& m, int n) {
  for (int k = 1; k <= m.AantalVerendeKnopen; ++k)
    if (m.VerendeKnopen.KnNr[k] == n) return true;
  return false;
}

// Mixed counting: `geval` is a slot from 0, `n` a node number from 1 and `d` a direction from 0 to
// 5. Node 3 in direction 1 is read at 6 * 2 + 1 = 13. The callers here pass slots of base cases,
// not of combinations.
double KnoopLast(const Model& m, int geval, int n, int d) {
  return m.KnoopBelastingen[static_cast<std::size_t>(geval)][6 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(d)];
}

/// The writer of the tables of one run.
struct Rapport3D {
  // Resultaten3DTekst fills this struct by position, so the order of the fields matters. The
  // model, the results and the writer are references and must outlive the struct.
  const Model& m;
  const Resultaten3D& r;
  RapportSchrijver& w;
  int taal;
  // Indexed by slot, then by node number minus 1; components 0 to 2 are forces and 3 to 5 are
  // moments. Nodes without a support or spring hold six exact zeros, which the tables rely on to
  // leave them out.
  Reacties reacties;
  /// The earthquake case of the run; null when the run has none.
  const AardbevingResultaten* a = nullptr;

  std::string T(int n) const { return TResourceLocalizer::Tekst(taal, n); }
  /// E3 or w:d by the scientific setting.
  std::string Getal(double x, int breedte, int decimalen) const { return w.FE(x, breedte, decimalen, 3); }
  // Runs from 0 to 5 in the order of the unit rows below: kN with m, kN with mm, N with m, N with
  // mm, lb with in, lb with ft. A list given to Kies6 must keep this order.
  int Eenheid() const { return EenheidIndex(m.Eenheden); }
  // Runs from 0 to 3: m, mm, in, ft.
  int Lengte() const { return LengteIndex(m.Eenheden); }
  const char* Kies6(const std::array<const char*, 6>& regels) const {
    return regels[static_cast<std::size_t>(Eenheid())];
  }

  /// The six-character mark after the normal force at end J: tension "tens " (3553),
  /// compression "pres " (3554), none; a blank before it, so that a number that fills its
  /// width ("-2.536E+01") does not run into the word.
  std::string TrekDruk(double n) const { return n > 0 ? " " + T(3553) : n < 0 ? " " + T(3554) : Blanco(6); }

  // --- Table heads ----------------------------------------------------------------------

  void KopVerplaatsingen3D() {
    // Heads and rows line up by counted blanks alone. A change of width here has to be made in
    // VerplaatsingRijen too, and in the combined displacements of the earthquake case, which use
    // the same head.
    w.Regel(CN(10).Vet(), T(1303) + "      Ux          Uy         Uz        phi-x      phi-y      phi-z");
    static constexpr std::array<const char*, 4> kEenheden = {
        "              [m]         [m]        [m]       ", "              [mm]        [mm]       [mm]      ",
        "             [in]        [in]       [in]       ", "             [ft]        [ft]       [ft]       "};
    w.AlineaRegel(kEenheden[static_cast<std::size_t>(Lengte())] + T(3547));
    w.Regel(CN(10), "-------+------------+------------+-----------+-----------+----------+---------");
  }

  // Shared by StaafRijen and AardbevingStaafRij, so both row layouts depend on these column
  // positions.
  void KopStaafkrachten3D() {
    w.Regel(CN(9).Vet(), T(3548));
    w.AlineaRegel(T(3549) + "   F-x          F-y       F-z       M-x        M-y        M-z");
    w.AlineaRegel(Kies6({"                       [kN]         [kN]      [kN]     [kN.m]     [kN.m]     [kN.m]",
                         "                       [kN]         [kN]      [kN]     [kN.mm]    [kN.mm]    [kN.mm]",
                         "                       [N]          [N]       [N]      [N.m]      [N.m]      [N.m]",
                         "                       [N]          [N]       [N]      [N.mm]     [N.mm]     [N.mm]",
                         "                       [lb]         [lb]      [lb]    [lb.in]    [lb.in]    [lb.in]",
                         "                       [lb]         [lb]      [lb]    [lb.ft]    [lb.ft]    [lb.ft]"}));
    w.AlineaRegel("-------+---------+---------------+----------+----------+----------+----------+---------");
  }

  void KopOplegreacties3D() {
    w.Regel(CN(10).Vet(), T(3550));
    w.AlineaRegel(T(1303) + "      Fx          Fy         Fz          Mx         My         Mz");
    w.AlineaRegel(Kies6({"              [kN]        [kN]       [kN]       [kN.m]     [kN.m]     [kN.m]",
                         "              [kN]        [kN]       [kN]       [kN.mm]    [kN.mm]    [kN.mm]",
                         "              [N]         [N]        [N]        [N.m]      [N.m]      [N.m]",
                         "              [N]         [N]        [N]        [N.mm]     [N.mm]     [N.mm]",
                         "              [lb]        [lb]       [lb]      [lb.in]    [lb.in]    [lb.in]",
                         "              [lb]        [lb]       [lb]      [lb.ft]    [lb.ft]    [lb.ft]"}));
    w.AlineaRegel("-------+-------------+----------+------------+----------+----------+---------");
  }

  // Writes the head of one block: forces or moments. The title and the number of cases belong to
  // the force block; `fout` is a warning line, left out when empty.
  void KopOmhullendeOplegreacties3D(bool basis, bool krachten, int aantal, const std::string& fout) {
    w.LegeRegel();
    if (krachten) {
      w.Regel(TNR(14).Vet(), T(4900));
      w.Regel(TNR(10).In(kleur::Blauw), FmtI(aantal) + "  " + ZonderSneltoets(T(basis ? 54 : 56)));
    }
    if (!fout.empty()) w.Regel(TNR(10).Vet().In(kleur::Rood), fout);
    w.Regel(CN(10).Vet(), T(1303) + (krachten ? "   FxMax       FxMin      FyMax       FyMin      FZMax      FZMin"
                                              : "   MxxMax      MxxMin     MyyMax      MyyMin     MzzMax      MzzMin"));
    if (krachten) {
      static constexpr std::array<const char*, 3> kKracht = {
          "           [kN]        [kN]       [kN]        [kN]       [kN]       [kN]",
          "           [N]         [N]        [N]         [N]        [N]        [N]",
          "           [lb]        [lb]       [lb]        [lb]       [lb]       [lb]"};
      const int e = Eenheid();
      // The six unit pairs share three force units, because the length plays no part here: indices
      // 0 and 1 give kN, 2 and 3 give N, 4 and 5 give lb.
      w.AlineaRegel(kKracht[e <= 1 ? 0u : e <= 3 ? 1u : 2u]);
    } else {
      w.AlineaRegel(Kies6({"           [kN.m]      [kN.m]     [kN.m]      [kN.m]     [kN.m]      [kN.m]",
                           "           [kN.mm]     [kN.mm]    [kN.mm]     [kN.mm]    [kN.mm]     [kN.mm]",
                           "           [N.m]       [N.m]      [N.m]       [N.m]      [N.m]       [N.m]",
                           "           [N.mm]      [N.mm]     [N.mm]      [N.mm]     [N.mm]      [N.mm]",
                           "           [lb.in]     [lb.in]    [lb.in]     [lb.in]    [lb.in]     [lb.in]",
                           "           [lb.ft]     [lb.ft]    [lb.ft]     [lb.ft]    [lb.ft]     [lb.ft]"}));
    }
    w.AlineaRegel("--------+-----------------------+---------------------+-----------------------");
  }

  // --- The three tables of one base case or combination ---------------------------------

  /// The earthquake share of a combination reversed: `tegen` = 2·f of the earthquake
  /// case is taken off once more (0: the slot as it is).
  void Verplaatsingen(int slot, bool varianten) {
    w.OpmaakRegel(TNR(10));
    w.Regel(TNR(12).Vet(), T(rapportkop::Verplaatsingen3D));
    w.LegeRegel();
    if (varianten) w.Regel(TNR(10).In(kleur::Blauw), T(4824));
    VerplaatsingRijen(slot, 0);
  }

  // Prints one row per node. The slot already holds the earthquake share once with its factor f,
  // so taking off 2·f of the earthquake case leaves that share with the opposite sign. A nonzero
  // `tegen` requires `a` to be set, since it is dereferenced without a further test.
  void VerplaatsingRijen(int slot, double tegen) {
    KopVerplaatsingen3D();
    for (int n = 1; n <= r.AantalKnopen; ++n) {
      // A local copy: the subtraction below must not reach the stored results, which the other
      // tables still read.
      auto u = r.Verplaatsing(slot, n);
      if (tegen != 0)
        for (std::size_t k = 0; k < 6; ++k) u[k] -= tegen * a->UTotAardbeving[static_cast<std::size_t>(n - 1)][k];
      std::string regel = FmtI(n, 3) + Blanco(6);
      if (w.Emacht())
        regel += FmtE(u[0], 3) + "  " + FmtE(u[1], 3) + "   " + FmtE(u[2], 3) + "  " + FmtE(u[3] * kGradenRapport3d, 3) +
                 " " + FmtE(u[4] * kGradenRapport3d, 3) + " " + FmtE(u[5] * kGradenRapport3d, 3);
      else
        regel += FmtF(u[0], 10, 7) + " " + FmtF(u[1], 10, 7) + "   " + FmtF(u[2], 10, 7) + "  " +
                 FmtF(u[3] * kGradenRapport3d, 9, 5) + "  " + FmtF(u[4] * kGradenRapport3d, 9, 5) + "  " + FmtF(u[5] * kGradenRapport3d, 9, 5);
      w.Regel(CN(10), regel);
    }
  }

  void Staafkrachten(int slot, bool varianten) {
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(12).Vet(), T(rapportkop::Staafkrachten3D));
    w.LegeRegel();
    if (varianten) w.Regel(TNR(10).In(kleur::Blauw), T(4824));
    StaafRijen(slot, 0);
    // Depends on the model alone: the line appears as soon as the model has eccentricities, while
    // StaafRijen decides per member end whether the row gets a star.
    if (Excentriciteiten3DAanwezig(m)) w.AlineaRegel(T(2431));
    w.LegeRegel();
  }

  /// The member rows of a slot; with `tegen` ≠ 0 the earthquake share reversed and no
  /// eccentric mark.
  void StaafRijen(int slot, double tegen) {
    KopStaafkrachten3D();
    const bool exc = Excentriciteiten3DAanwezig(m) && tegen == 0;
    // A flat copy with 12 values per member: six for end I, then six for end J, in global axes.
    // Component k of an end stands at 12 * i + 6 * einde + k, so the values of end J of member 3
    // begin at 30.
    std::vector<double> F = r.StaafKrachten[static_cast<std::size_t>(slot)];
    // The reversal is done in global axes, before the rotation to member axes and before the
    // largest values are sought, so the reversed table is cleaned against its own maxima.
    if (tegen != 0)
      for (std::size_t b = 0; b < static_cast<std::size_t>(r.AantalStaven); ++b)
        for (std::size_t k = 0; k < 12; ++k) F[12 * b + k] -= tegen * a->StaafKrachtenGlobaal[b][k];
    // Local components of every member end: the force and the moment vector on the axes of
    // the member. Rounding noise next to the largest force (or moment) of the table is shown
    // as 0, so that a member without normal force gets no "tens" or "pres" label.
    std::vector<std::array<Vec3, 2>> krachten(static_cast<std::size_t>(r.AantalStaven));
    // Two passes over the members are needed: the noise limit depends on the largest value of the
    // whole table, which is not known until every end has been rotated.
    std::vector<std::array<Vec3, 2>> momenten(static_cast<std::size_t>(r.AantalStaven));
    double grootsteKracht = 0, grootsteMoment = 0;
    for (int b = 1; b <= r.AantalStaven; ++b) {
      const std::size_t i = static_cast<std::size_t>(b - 1);
      // Inside this loop `a` is the set of axes of the member and hides the earthquake results of
      // the same name.
      const LokaleAssen3D& a = r.Geometrie[i].assen;
      for (std::size_t einde = 0; einde < 2; ++einde) {
        const std::size_t e0 = 12 * i + 6 * einde;
        krachten[i][einde] = NaarLokaal(a, {F[e0], F[e0 + 1], F[e0 + 2]});
        momenten[i][einde] = NaarLokaal(a, {F[e0 + 3], F[e0 + 4], F[e0 + 5]});
        // A component that is not a number leaves the maximum as it was, because std::max keeps
        // its first argument when the comparison fails.
        for (double v : {krachten[i][einde].x, krachten[i][einde].y, krachten[i][einde].z})
          grootsteKracht = std::max(grootsteKracht, std::fabs(v));
        for (double v : {momenten[i][einde].x, momenten[i][einde].y, momenten[i][einde].z})
          grootsteMoment = std::max(grootsteMoment, std::fabs(v));
      }
    }
    // The limit is relative, so it works in any unit: with a largest force of 500, anything up to
    // 5e-10 becomes 0. The test includes equality, so a table of zeros passes too and a negative
    // zero turns into a plain one. Forces and moments get separate limits because their sizes are
    // not comparable.
    const auto schoon = [](Vec3 v, double grootste) {
      for (double* c : {&v.x, &v.y, &v.z})
        if (std::fabs(*c) <= 1e-12 * grootste) *c = 0;
      return v;
    };
    for (int b = 1; b <= r.AantalStaven; ++b) {
      // Six offsets per member: the first three belong to end I, the last three to end J.
      const auto x = m.Excentriciteiten[b - 1];
      const auto knopen = m.StaafKnopen[b - 1];
      for (int einde = 0; einde < 2; ++einde) {
        const std::size_t i = static_cast<std::size_t>(b - 1), e = static_cast<std::size_t>(einde);
        const Vec3 f = schoon(krachten[i][e], grootsteKracht);
        const Vec3 mo = schoon(momenten[i][e], grootsteMoment);
        // One nonzero offset out of the three at this end is enough for the star; the comparison
        // is exact, without a tolerance.
        bool verzet = false;
        if (exc)
          for (std::size_t k = 0; k < 3; ++k) verzet = verzet || x[3 * static_cast<std::size_t>(einde) + k] != 0;
        std::string regel = einde == 0 ? FmtI(b, 3) + Blanco(6) : Blanco(9);
        regel += FmtI(knopen[static_cast<std::size_t>(einde)], 3) + (verzet ? "*    " : "     ");
        regel += Getal(f.x, 10, 2) + (einde == 0 ? Blanco(6) : TrekDruk(f.x));
        regel += Getal(f.y, 10, 2) + " " + Getal(f.z, 10, 2) + " " + Getal(mo.x, 10, 2) + " " +
                 Getal(mo.y, 10, 2) + " " + Getal(mo.z, 10, 2);
        if (einde == 0) w.Regel(CN(9), regel);
        else w.AlineaRegel(regel);
      }
    }
  }

  /// The six values of a reaction row: E masks with the row's separators, or 10:d with
  /// single blanks.
  std::string ZesWaarden(const std::array<double, 6>& v, int decimalen) const {
    // In E notation `decimalen` has no effect; the width is fixed by the mask.
    if (w.Emacht())
      return FmtE(v[0], 3) + " " + FmtE(v[1], 3) + " " + FmtE(v[2], 3) + "   " + FmtE(v[3], 3) + " " +
             FmtE(v[4], 3) + " " + FmtE(v[5], 3);
    std::string s;
    for (std::size_t k = 0; k < 6; ++k) s += (k ? " " : "") + FmtF(v[k], 10, decimalen);
    return s;
  }

  // Prints the prepared support forces of a slot and their sums. `combinatie` suppresses the note
  // about a node load on a support, because node loads are looked up per base case; `tegen` works
  // as in VerplaatsingRijen.
  void Oplegreacties(int slot, bool combinatie, double tegen = 0) {
    w.Regel(TNR(12).Vet(), RapportKop(taal, rapportkop::Oplegreacties));
    w.LegeRegel();
    KopOplegreacties3D();
    std::array<double, 6> totaal{};
    for (int n = 1; n <= r.AantalKnopen; ++n) {
      std::array<double, 6> R = reacties[static_cast<std::size_t>(slot)][static_cast<std::size_t>(n - 1)];
      if (tegen != 0)
        for (std::size_t k = 0; k < 6; ++k) R[k] -= tegen * a->OplegReacties[static_cast<std::size_t>(n - 1)][k];
      // Tests for exact zeros, before the noise is removed below. This drops the nodes that
      // RapportOplegReacties3D left empty, while a supported node with a remainder of 1e-12 still
      // gets its row.
      if (std::all_of(R.begin(), R.end(), [](double v) { return v == 0; })) continue;
      // Besides noise this removes the negative zero that RapportOplegReacties3D can leave in a
      // direction without load.
      for (double& v : R)
        if (std::fabs(v) < kRuis) v = 0;
      w.Regel(CN(10), FmtI(n, 3) + Blanco(7) + ZesWaarden(R, 2));
      // Adds the cleaned values, so the bottom line agrees with the rows above it. The moment
      // columns are plain sums of the support moments; forces times their arms are not included.
      for (std::size_t k = 0; k < 6; ++k) totaal[k] += R[k];
      // Notes: a node held by springs only, or a supported node that also carries a node
      // load of this case (the load is in the reaction).
      const bool veer = IsVeerKnoop(m, n);
      bool voorgeschreven = false, lastOpSteun = false;
      for (int d = 0; d < 6; ++d) {
        const bool vast = IsVoorgeschreven(Oplegging(m, n, d));
        voorgeschreven = voorgeschreven || vast;
        // The order of the conditions matters: the node load is read last, and only for a base
        // case, so a combination slot is never used as an index into the node loads.
        lastOpSteun = lastOpSteun || (vast && !combinatie && KnoopLast(m, slot, n, d) != 0);
      }
      // The two notes exclude each other. A node that has a spring and also a prescribed direction
      // gets neither.
      if (veer && !voorgeschreven) w.AlineaRegel(T(2501));
      else if (!veer && lastOpSteun && tegen == 0) w.AlineaRegel(T(2434));
    }
    for (double& v : totaal)
      if (std::fabs(v) < kRuis) v = 0;
    w.Regel(CN(10), "-------+-------------+----------+------------+----------+----------+---------");
    w.Regel(CN(10), T(4780) + "    " + ZesWaarden(totaal, 2));
  }

  /// The three tables of a slot. `tegen` = 2·f of the earthquake case in a combination
  /// that holds it with extended earthquake output: the tables twice, with the earthquake
  /// share as combined (STANDARD) and reversed (OPPOSITE), since the response-spectrum
  /// values have no sign.
  void Hoofdresultaten3D(int slot, bool combinatie, double tegen = 0) {
    // Without a reversed share the method writes three tables and stops there; with one it writes
    // six.
    const bool varianten = tegen != 0;
    Verplaatsingen(slot, varianten);
    if (varianten) {
      w.LegeRegel();
      w.Regel(TNR(10).In(kleur::Blauw), T(4825));
      VerplaatsingRijen(slot, tegen);
    }
    Staafkrachten(slot, varianten);
    Oplegreacties(slot, combinatie);
    // One label covers both tables that follow, the reversed member forces and the reversed
    // support forces. The reversed displacements have their own label, directly after the standard
    // ones.
    if (varianten) {
      w.LegeRegel();
      w.Regel(TNR(10).In(kleur::Blauw), T(4825));
      StaafRijen(slot, tegen);
      w.LegeRegel();
      Oplegreacties(slot, combinatie, tegen);
    }
  }

  // --- The earthquake case ---------------------------------------------------------------

  void KopGlobaleVerplaatsingen3D() {
    w.Regel(CN(9).Vet(), T(1303) + "      U-x         U-y         U-z");
    static constexpr std::array<const char*, 4> kEenheden = {
        "               [m]         [m]         [m]", "               [mm]        [mm]        [mm]",
        "               [in]        [in]        [in]", "               [ft]        [ft]        [ft]"};
    w.AlineaRegel(kEenheden[static_cast<std::size_t>(Lengte())]);
    w.AlineaRegel("-----------+-----------+-----------+-----------");
  }

  /// The two lines of one member: end I then end J, local components.
  void AardbevingStaafRij(int b, const std::array<double, 12>& k) {
    const auto knopen = m.StaafKnopen[b - 1];
    std::string regel = FmtI(b, 3) + Blanco(6) + FmtI(knopen[0], 3) + "     " + Getal(k[0], 10, 2) + Blanco(6);
    for (std::size_t c = 1; c < 6; ++c) regel += (c > 1 ? " " : "") + Getal(k[c], 10, 2);
    w.Regel(CN(9), regel);
    // These values arrive in member axes and are printed without the relative cleaning of
    // StaafRijen, so any nonzero normal force gets a tension or compression mark.
    regel = Blanco(9) + FmtI(knopen[1], 3) + "     " + Getal(k[6], 10, 2) + TrekDruk(k[6]);
    for (std::size_t c = 7; c < 12; ++c) regel += (c > 7 ? " " : "") + Getal(k[c], 10, 2);
    w.AlineaRegel(regel);
  }

  void AardbevingResultaten3D() {
    // Tekst calls this on the setting of the model alone; without earthquake results the whole
    // section is left out.
    if (!a) return;
    const TAardbeving& ab = m.Aardbeving;
    // The number of modes asked for, limited to what was computed. Asking for 10 with 6 computed
    // shows 6 and no remark; asking for 4 shows 4 and sets `verder`, which adds the remark after
    // the tables; a negative number shows none.
    const int getoond = std::clamp(ab.AantalEigenModes, 0, a->AantalModes);
    const bool verder = getoond < a->AantalModes;
    // 1. Heading.
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(14).Vet().Onder().In(kleur::Rood), T(rapportkop::ResultaatBasisGeval3D) + FmtI(ab.Belastinggeval));
    w.OpmaakRegel(CN(10));
    w.AlineaRegel(T(4633));
    w.Regel(CN(8).Cursief(), T(4674));
    // 2. With extended output: the member forces and displacements of every mode.
    if (ab.UitgebreideUitvoer) {
      w.LegeRegel();
      w.Regel(TNR(14).Vet().Onder().In(kleur::Groen), "*** " + T(4796));
      for (int d = 0; d < 3; ++d) {
        // The three directions use consecutive text numbers, 370 to 372, so these texts must stay
        // together.
        w.Regel(TNR(12).Vet().In(kleur::Rood), T(4817) + T(370 + d));
        for (int j = 1; j <= getoond; ++j) {
          w.LegeRegel();
          w.Regel(TNR(12).In(kleur::Blauw), T(557) + FmtI(j, 4));
          KopStaafkrachten3D();
          for (int b = 1; b <= r.AantalStaven; ++b) AardbevingStaafRij(b, a->StaafKr(d, j, b));
        }
        if (verder) w.Regel(TNR(10), T(4797));
        w.LegeRegel();
      }
      w.LegeRegel();
      w.Regel(TNR(14).Vet().Onder().In(kleur::Groen), "*** " + T(4815));
      for (int j = 1; j <= getoond; ++j) {
        w.Regel(TNR(12).In(kleur::Blauw), T(557) + FmtI(j, 4));
        KopGlobaleVerplaatsingen3D();
        for (int n = 1; n <= r.AantalKnopen; ++n) {
          std::string regel = FmtI(n, 3) + Blanco(9);
          for (int d = 0; d < 3; ++d) regel += (d ? "  " : "") + Getal(a->UModaal(j, n, d), 10, 2);
          w.Regel(CN(9), regel);
        }
        w.LegeRegel();
      }
      if (verder) w.Regel(TNR(10), T(4797));
      w.LegeRegel();
    }
    // 3. The combined displacements.
    w.LegeRegel();
    w.Regel(TNR(12).Vet(), T(rapportkop::Verplaatsingen3D));
    w.Regel(TNR(10).Vet().Cursief().In(kleur::Groen), T(4799));
    w.AlineaRegel(T(4800));
    w.LegeRegel();
    KopVerplaatsingen3D();
    for (int n = 1; n <= r.AantalKnopen; ++n) {
      // The same values that VerplaatsingRijen subtracts for the reversed variant. This array
      // counts nodes from 0, while GevalKrachten further down takes the member number from 1.
      const auto& u = a->UTotAardbeving[static_cast<std::size_t>(n - 1)];
      std::string regel = FmtI(n, 4) + Blanco(7);
      for (std::size_t c = 0; c < 6; ++c)
        regel += (c == 0 ? "" : c == 3 ? "  " : " ") + Getal(c < 3 ? u[c] : u[c] * kGradenRapport3d, 9, 5);
      w.AlineaRegel(regel);
    }
    // 4. The combined member forces.
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(12).Vet(), T(rapportkop::Staafkrachten3D));
    w.Regel(TNR(10).Vet().Cursief().In(kleur::Groen), T(4798));
    w.AlineaRegel(T(4821));
    KopStaafkrachten3D();
    for (int b = 1; b <= r.AantalStaven; ++b) AardbevingStaafRij(b, a->GevalKrachten(b));
    if (Excentriciteiten3DAanwezig(m)) w.AlineaRegel(T(2431));
    w.LegeRegel();
    // 5. Support forces from the combined member forces.
    w.Regel(TNR(12).Vet(), RapportKop(taal, rapportkop::Oplegreacties));
    w.LegeRegel();
    KopOplegreacties3D();
    for (int n = 1; n <= r.AantalKnopen; ++n) {
      std::array<double, 6> R = a->OplegReacties[static_cast<std::size_t>(n - 1)];
      // The order differs from Oplegreacties: these sums are cleaned with the coarse limit first
      // and tested for zero afterwards. A node where the sums leave nothing but rounding, say
      // 4e-7, therefore disappears from the table.
      for (double& v : R)
        if (std::fabs(v) < kRuisSom) v = 0;
      if (std::all_of(R.begin(), R.end(), [](double v) { return v == 0; })) continue;
      for (double& v : R)
        if (std::fabs(v) < kRuis) v = 0;
      w.Regel(CN(10), FmtI(n, 3) + Blanco(7) + ZesWaarden(R, 2));
      // The note on springs needs all six directions to be free; one direction below the limit is
      // enough to drop it.
      bool alleVrij = true;
      for (int d = 0; d < 6; ++d) alleVrij = alleVrij && Oplegging(m, n, d) >= VoorgeschrevenGrens;  // NaN is not free
      if (IsVeerKnoop(m, n) && alleVrij) w.AlineaRegel(T(2501));
    }
    // 6. The remark.
    w.Regel(TNR(10).Cursief(), T(4670));
    w.AlineaRegel(T(4671));
  }

  /// The envelope of the reactions over the base cases or over the combinations.
  void OmhullendeOplegreacties(bool basis) {
    // The slots to scan: with 4 base cases and 3 combinations these are 0 to 3 for the base cases
    // and 4 to 6 for the combinations.
    const int eerste = basis ? 0 : r.AantalBasisBelastingen;
    const int aantal = basis ? r.AantalBasisBelastingen : r.AantalCombinaties;
    // An envelope is as accurate as the least accurate case it takes in.
    std::string fout = FoutSchattingWaarschuwing(taal, r.FoutSchattingen, OmhullendeGevallen(m, basis, aantal));
    // Block 0 takes the forces, from component 0, and block 1 the moments, from component 3. A
    // block without any value above the noise limit is skipped together with its head, as happens
    // to the moments when the supports are all hinged.
    for (int blok = 0; blok < 2; ++blok) {
      const std::size_t k0 = 3 * static_cast<std::size_t>(blok);
      bool aanwezig = false;
      for (int s = eerste; s < eerste + aantal && !aanwezig; ++s)
        for (const auto& R : reacties[static_cast<std::size_t>(s)])
          for (std::size_t k = k0; k < k0 + 3; ++k) aanwezig = aanwezig || std::fabs(R[k]) > kRuis;
      if (!aanwezig) continue;
      KopOmhullendeOplegreacties3D(basis, blok == 0, aantal, fout);
      fout.clear();  // once, above the first of the two blocks
      for (int n = 1; n <= r.AantalKnopen; ++n) {
        // Max and min of each component: X max, X min, Y max, Y min, Z max, Z min.
        std::array<double, 6> v;
        constexpr double kOneindig = std::numeric_limits<double>::infinity();
        // Starting from infinities lets the first case set both values. Starting from 0 would add
        // a case that does not exist: reactions of 5 and 8 must give a minimum of 5, not 0. The
        // search above has already found a value in one of the slots, so the infinities are always
        // replaced.
        for (std::size_t k = 0; k < 3; ++k) v[2 * k] = -kOneindig, v[2 * k + 1] = kOneindig;
        for (int s = eerste; s < eerste + aantal; ++s) {
          const auto& R = reacties[static_cast<std::size_t>(s)][static_cast<std::size_t>(n - 1)];
          for (std::size_t k = 0; k < 3; ++k) {
            v[2 * k] = std::max(v[2 * k], R[k0 + k]);
            v[2 * k + 1] = std::min(v[2 * k + 1], R[k0 + k]);
          }
        }
        for (double& x : v)
          if (std::fabs(x) < kRuis) x = 0;
        // Tested after the cleaning, unlike the rows in Oplegreacties: a node with nothing but
        // noise over the cases gets no row.
        if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0; })) continue;
        std::string regel = FmtI(n, 3) + Blanco(7);
        if (w.Emacht())
          regel += FmtE(v[0], 3) + " " + FmtE(v[1], 3) + " " + FmtE(v[2], 3) + "   " + FmtE(v[3], 3) + " " +
                   FmtE(v[4], 3) + " " + FmtE(v[5], 3);
        else
          for (std::size_t k = 0; k < 6; ++k) regel += (k ? " " : "") + FmtF(v[k], 10, 3);
        w.Regel(CN(10), regel);
      }
    }
  }

  void Tekst(bool afsluiten) {
    // 1. Heading.
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(14).Vet().Onder(), RapportKop(taal, rapportkop::Resultaten));
    // A geometric non-linear run: its notes, and only its one base case.
    const bool nietLineair = m.GeometrischNietLineair3D;
    if (nietLineair) {
      const Opmaak rood = TNR(12).Vet().In(kleur::Rood);
      w.LegeRegel();
      w.Regel(rood, T(2451));
      w.Regel(TNR(10).Onder(), T(2457) + FmtI(m.NietLineairBasisBelastingGeval) + T(2458));
      w.Regel(TNR(10), T(2459));
      const double f = BelastingFactor(m);
      if (f != 1) {
        w.Regel(rood, T(2460) + FmtF(f, 8, 4));
        // Three ways to reach the failure text: a search that ended clearly below its upper limit,
        // extreme displacements, or failure reported by the run. The margin absorbs rounding: with
        // an upper limit of 5 the bound is 4.999995, so a factor of 4.2 counts as failure and a
        // factor of 5 does not.
        const bool bezwijken = (m.BezwijkBerekeningNietLineair && 0.999999 * m.BovengrensVermenigvuldiger > f) ||
                               r.ExtremeVerplaatsingen || r.BezwijkenBereikt;
        w.Regel(TNR(10).Vet().In(kleur::Rood), T(bezwijken ? 1770 : 2461));
      }
      // What ended the search, how far the structure had moved by then, and where the run
      // left the range of its theory.
      if (r.TweedeOrdeEinde)
        for (const std::string& regel : TweedeOrdeEindeRegels3D(m, *r.TweedeOrdeEinde, taal)) w.Regel(TNR(10), regel);
      // What the iteration did: its solves, the break-off error and the change of its last test.
      for (const std::string& regel : IteratieRegels(r.Iteratie, taal)) w.Regel(TNR(10), regel);
      // The warning needs at least one iteration, because a run that did not iterate has no
      // convergence to judge. The division of the members below is treated the same way.
      if (r.Iteratie.iteraties > 0 && !r.Iteratie.geconvergeerd) w.Regel(TNR(10).Vet().In(kleur::Rood), T(9868));
      // The theory, and how finely the members were divided inside the passes.
      w.Regel(TNR(10), T(6003));
      for (const std::string& regel : DelingRegels(r.TweedeOrdeDeling, DelingDoel::TweedeOrde, taal))
        w.Regel(TNR(10), regel);
      if (r.TweedeOrdeDeling.analyses > 0 && !r.TweedeOrdeDeling.geconvergeerd)
        w.Regel(TNR(10).Vet().In(kleur::Rood), T(6002));
    }

    // 2. Base load cases.
    for (int c = 1; c <= r.AantalBasisBelastingen; ++c) {
      if (nietLineair && c != m.NietLineairBasisBelastingGeval) continue;
      w.OpmaakRegel(CN(10));
      w.Regel(TNR(14).Vet().Onder().In(kleur::Rood), T(rapportkop::ResultaatBasisGeval3D) + FmtI(c));
      w.OpmaakRegel(CN(10));
      const std::string omschrijving = Bijgesneden(m.BasisBelastingTeksten[c]);
      if (!omschrijving.empty()) w.AlineaRegel(omschrijving);
      // The self-weight belongs to base case 1; the other cases get the line for a case without
      // it, and so does case 1 when self-weight is switched off.
      if (c == 1 && m.EigenGewichtBerekenen) {
        w.AlineaRegel(T(3565));
        // The cast to unsigned char is required: std::toupper has undefined behaviour for a
        // negative char. A lower-case 'x' is shown as 'X', and a character other than the three
        // axes leaves the letter out of the line.
        const char as = static_cast<char>(std::toupper(static_cast<unsigned char>(m.ZwaartekrachtRichting)));
        const std::string letter = as == 'X' || as == 'Y' || as == 'Z' ? std::string(1, as) : std::string();
        w.AlineaRegel(T(rapportkop::Zwaartekracht3D) + letter + T(3567));
      } else {
        w.AlineaRegel(T(3568));
      }
      if (const std::string fout = FoutSchattingWaarschuwing(taal, r.FoutSchattingen, c - 1); !fout.empty())
        w.Regel(TNR(10).Vet().In(kleur::Rood), fout);
      // A second-order run beyond the range of its theory: no state to show.
      if (nietLineair && r.TweedeOrdeEinde && r.TweedeOrdeEinde->GeenToestand()) {
        w.Regel(TNR(11).Vet().In(kleur::Rood), GeenToestandRegel(taal));
        // The heading and the warnings of the case stay; the line above takes the place of its
        // three tables.
        continue;
      }
      Hoofdresultaten3D(c - 1, false);
    }

    // 3. Envelope over the base cases; the earthquake case.
    if (r.AantalBasisBelastingen > 1 && !nietLineair) OmhullendeOplegreacties(true);
    if (m.Aardbeving.Ingeschakeld) AardbevingResultaten3D();

    // 4. Load combinations: heading, the members with their factors, the tables.
    for (int k = 1; k <= (nietLineair ? 0 : r.AantalCombinaties); ++k) {
      w.LegeRegel();
      w.LegeRegel();
      w.Regel(TNR(14).Vet().Onder().In(kleur::Rood), T(rapportkop::ResultaatCombinatie3D) + FmtI(k));
      w.OpmaakRegel(CN(9));
      const std::string omschrijving = Bijgesneden(m.CombinatieTeksten[k]);
      if (!omschrijving.empty()) w.AlineaRegel(omschrijving);
      w.LegeRegel();
      // The warning looks at the cases that take part in this combination, not at the combination
      // slot itself.
      if (const std::string fout = FoutSchattingWaarschuwing(taal, r.FoutSchattingen, GevallenMetFactor(CombinatieLedenVan(m, k)));
          !fout.empty())
        w.Regel(TNR(10).Vet().In(kleur::Rood), fout);
      // The list stays on one line; the first line of the tables ends it.
      w.Alinea() << T(2474);
      for (const CombinatieLid& l : CombinatieLedenVan(m, k)) {
        w.Alinea() << " " + FmtI(l.geval, 3) + "(*" + FmtF(l.factor, 7, 3) + ")";
        // The earthquake member adds its own remark and ends the line here, ahead of the tables.
        if (m.Aardbeving.Ingeschakeld && l.geval == m.Aardbeving.Belastinggeval) {
          w << T(4679) + ". " + T(2026) + FmtI(m.Aardbeving.Belastinggeval);
          w.Eind();
        }
      }
      // The earthquake share reversed as well, with extended earthquake output.
      double tegen = 0;
      // Twice the factor, because taking the share off once would merely remove it. With 10 from
      // the other cases, 4 from the earthquake and factor 0.5 the slot holds 12; `tegen` is 1, and
      // 12 - 4 = 8 equals 10 - 2. Repeated members add up, and a sum of 0 means no variants.
      if (a && m.Aardbeving.UitgebreideUitvoer)
        for (const CombinatieLid& l : CombinatieLedenVan(m, k))
          if (l.geval == m.Aardbeving.Belastinggeval) tegen += 2 * l.factor;
      // Combinations count from 1 and follow the base cases: with 4 base cases, combination 2 is
      // slot 5.
      Hoofdresultaten3D(r.AantalBasisBelastingen + k - 1, true, tegen);
    }
    if (r.AantalCombinaties > 1 && !nietLineair) OmhullendeOplegreacties(false);

    // 5. The end.
    w.LegeRegel();
    w.LegeRegel();
    // Without closing, the rich text keeps its last brace open, so that more text can follow in
    // the same document.
    if (afsluiten) {
      w.Regel(TNR(12).Vet(), RapportKop(taal, rapportkop::EindeBerekening));
      w.LegeRegel();
      if (w.Rtf()) RTFAfsluiten(w.Stroom());
    }
  }
};

}  // namespace

// Gives a table of every slot by every node, filled with zeros at first. Working it out once makes
// the support tables and the envelopes show the same cleaned values.
Reacties RapportOplegReacties3D(const Model& m, const Resultaten3D& r) {
  Reacties uit(static_cast<std::size_t>(r.AantalSlots()),
               std::vector<std::array<double, 6>>(static_cast<std::size_t>(r.AantalKnopen)));
  const double f = BelastingFactor(m);
  // The second condition covers results with fewer reaction sets than slots; the slots beyond them
  // keep their zeros.
  for (int s = 0; s < r.AantalSlots() && static_cast<std::size_t>(s) < r.OplegReacties3D.size(); ++s)
    for (int n = 1; n <= r.AantalKnopen; ++n) {
      // A node counts as supported when it has a spring or at least one prescribed direction.
      // Other nodes are skipped, because their sums hold no support force and would otherwise
      // appear as rows of noise or loads.
      bool gesteund = IsVeerKnoop(m, n);
      for (int d = 0; d < 6; ++d) gesteund = gesteund || IsVoorgeschreven(Oplegging(m, n, d));
      if (!gesteund) continue;
      std::array<double, 6> R = r.OplegReactie(s, n);
      if (s < r.AantalBasisBelastingen)
        for (int d = 0; d < 6; ++d) {
          // The member-force sum of the run, cleaned of its rounding noise.
          const double last = f * KnoopLast(m, s, n, d);
          // The reaction plus the node load is what the members contribute. If that is just
          // rounding, the reaction becomes exactly the opposite of the load: a load of 10 with a
          // reaction of -9.999999 gives -10. The load carries the load factor of the run, as the
          // reaction does. Combination slots are taken over unchanged.
          if (std::fabs(R[static_cast<std::size_t>(d)] + last) < kRuisSom) R[static_cast<std::size_t>(d)] = -last;
        }
      uit[static_cast<std::size_t>(s)][static_cast<std::size_t>(n - 1)] = R;
    }
  return uit;
}

// The lines come in a fixed order: cause and largest displacements after a search, then the
// elastic limit, the rotation beyond the range, and the stresses. Each part has its own condition,
// so the list can be empty.
std::vector<std::string> TweedeOrdeEindeRegels3D(const Model& m, const TweedeOrdeEinde3D& e, int taal) {
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  static constexpr std::array<const char*, 4> kLengte = {" [m]", " [mm]", " [in]", " [ft]"};
  static constexpr std::array<const char*, 6> kRichting = {"Ux", "Uy", "Uz", "phi-x", "phi-y", "phi-z"};
  const std::string lengte = kLengte[static_cast<std::size_t>(LengteIndex(m.Eenheden))];
  // Gives the text for a place, to be put after a value. A node number below 1 means there is no
  // place and gives an empty text; a direction outside 0 to 5 leaves the node alone.
  auto plaats = [&](int knoop, int richting) {
    if (knoop < 1) return std::string();
    std::string s = T(9535) + IntToStr(knoop);
    if (richting >= 0 && richting < 6) s += T(9536) + kRichting[static_cast<std::size_t>(richting)];
    return s;
  };
  // Shows an angle in both units: 0.1 becomes "0.1000 [rad] (5.7°)".
  auto hoek = [](double rad) {
    return StrFixed(rad, 0, 4) + " [rad] (" + StrFixed(rad * kGradenRapport3d, 0, 1) + "°)";
  };
  const GrootsteVerplaatsingen3D& g = e.grootste;
  std::vector<std::string> uit;
  if (e.zoektocht) {
    // 1. The cause.
    std::string oorzaak = T(9531) + StrFixed(e.factor, 0, 5);
    using O = TweedeOrdeEinde3D::Oorzaak;
    if (e.oorzaak == O::Geen) {
      oorzaak += T(9532);
    } else {
      oorzaak += T(9533) + StrFixed(e.bezwijkFactor, 0, 5);
      // The case without a cause was handled above; its label here completes the list of values of
      // the enumeration.
      switch (e.oorzaak) {
        case O::Instabiel: oorzaak += T(9534) + plaats(e.knoop, e.richting) + "."; break;
        case O::Onnauwkeurig: oorzaak += T(9537); break;
        case O::Verplaatsing:
          oorzaak += T(9538) + StrFixed(e.grens, 0, 4) + lengte + ")" + plaats(e.knoop, e.richting) + ": " +
                     StrFixed(e.waarde, 0, 4) + lengte + ".";
          break;
        case O::Geen: break;
      }
    }
    // 2. The largest displacements of the final run.
    std::string grootste = T(9539) + StrFixed(g.translatie.waarde, 0, 4) + lengte +
                           plaats(g.translatie.plaats, g.translatie.component) + T(9540) + hoek(g.rotatie.waarde) +
                           plaats(g.rotatie.plaats, g.rotatie.component);
    // Torsion belongs to a member, not a node, so the text names the member and its end: component
    // 0 is end I, any other is end J. A number below 1 means there is none to report.
    if (g.torsie.plaats >= 1)
      grootste += T(9541) + IntToStr(g.torsie.plaats) + T(9542) + (g.torsie.component == 0 ? "I" : "J") + ": " +
                  hoek(g.torsie.waarde);
    uit = {oorzaak, grootste + "."};
  }
  // 3. The elastic critical state; the largest rotation beyond the range of the theory,
  //    where it is; the stresses.
  if (e.elastischeGrens) uit.push_back(ElastischeGrensRegel(e.factor, e.bezwijkFactor, taal));
  if (e.BuitenBereik()) {
    // (A rotation that is no number goes before every other: it is beyond the range.)
    auto voor = [](double a, double b) { return std::isnan(a) || a > b; };
    // Picks the largest of three rotations, at the nodes, in torsion and inside the members, with
    // the text of its place. With 0.30, 0.45 and 0.40 the torsion is reported. Equal values keep
    // the earlier one, and once a value that is not a number has been chosen, an ordinary number
    // does not replace it.
    double rotatie = g.rotatie.waarde;
    std::string waar = plaats(g.rotatie.plaats, g.rotatie.component);
    if (voor(g.torsie.waarde, rotatie)) {
      rotatie = g.torsie.waarde;
      waar = T(6167) + IntToStr(g.torsie.plaats) + T(9542) + (g.torsie.component == 0 ? "I" : "J");
    }
    if (voor(e.binnen.waarde, rotatie)) {
      rotatie = e.binnen.waarde;
      waar = T(e.binnen.component == 1 ? 6167 : 6166) + IntToStr(e.binnen.plaats);
    }
    uit.push_back(BuitenBereikRegel(rotatie, waar, taal));
  }
  // The stress unit follows the first entry of the unit setting: 1 gives the metric unit, anything
  // else the imperial one.
  for (const std::string& regel :
       SpanningenRegels(e.spanningen, e.eersteOrde, m.Eenheden[0] == 1 ? "[N/mm2]" : "[lb/in2]", taal))
    uit.push_back(regel);
  return uit;
}

void Resultaten3DTekst(std::ostream& uit, const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                       bool rapportAfsluiten, const AardbevingResultaten* aardbeving) {
  RapportSchrijver w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat, uit);
  // The support forces are worked out here, before the first line is written. The fields are given
  // by position and must follow the order of the declaration.
  Rapport3D rapport{m, r, w, instellingen.TaalOffset, RapportOplegReacties3D(m, r), aardbeving};
  rapport.Tekst(rapportAfsluiten);
}

std::string Resultaten3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                              bool rapportAfsluiten, const AardbevingResultaten* aardbeving) {
  // Collects the text in memory through the stream version, so both give the same content.
  std::ostringstream uit;
  Resultaten3DTekst(uit, m, r, instellingen, rapportAfsluiten, aardbeving);
  return uit.str();
}

bool SchrijfResultaten3D(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                         const RekenOpties& opties, RapportRun3D& run, Shell& shell, bool rapportAfsluiten) {
  // Tested first: when the report is in use the function returns with nothing written and the
  // elapsed time untouched.
  if (!RapportBestandVrij(run.UitvoerFile, instellingen.ExterneEditor, instellingen.TaalOffset, shell))
    return false;
  // A report that cannot be read or written throws here, before anything says the
  // calculation is ready.
  VoegToeAanRapportBestand(run.UitvoerFile, [&](std::ostream& uit) {
    Resultaten3DTekst(uit, m, r, instellingen, rapportAfsluiten);
  });
  // Taken after the report has been written, so the elapsed time includes the writing. The steady
  // clock is not affected when the system time is changed during the run.
  run.VerstrekenTijd = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.Begin).count();
  MeldEindeBerekening(shell, opties, run.VerstrekenTijd);
  return true;
}
