/*
 * Builds the numeric text report of a plane frame, for the chosen load cases and combinations and
 * the chosen bars, as plain text or RTF. NumeriekRapport2DTekst validates the choice, lets
 * UitvoerStaven2DTekst write the cases and appends the envelopes. For each case the writer struct
 * runs over the bars; SchrijfUitvoerStaaf2D forms the distributions, picks one table kind and
 * writes head, rows, extremes and summaries in that order. The summaries rely on a class 4 flag
 * that the rows set. Largest unity checks go into an optional MaxUnity2D store, which the quick
 * scan fills by running the same report and dropping its text.
 */
#include "results2d/numeriekrapport2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "bardiagrams/afdrukpunten.h"
#include "bardiagrams/beddingstaaf2d.h"
#include "bardiagrams/combinatiestaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafspanningen2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "checks/knikverhouding.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "geometry/draadstaaf.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "nonlinear/nietlineair2d.h"
#include "reportlines/rekenverslag.h"
#include "results2d/betontabellen2d.h"
#include "results2d/knikcontrole2d.h"
#include "results2d/numeriekrapport2d_regels.h"
#include "results2d/puntwaarden2d.h"
#include "results2d/rechthoekigedoorsnede2d.h"
#include "results2d/spanningscontrole2d.h"
#include "results2d/unitycheckeurocode3.h"
#include "results2d/voorspancontrole2d.h"
#include "solver2d/berekening2d.h"

namespace {

// ---- Unit lines and rulers of the bar tables (kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft) ------

using Eenheden6Numeriekrapport2d = std::array<const char*, 6>;

// Indexed by Eenh(), so the six strings of each of these arrays must keep the order given above.
// The spacing is part of the layout: it lines up with the widths used for the rows.
constexpr Eenheden6Numeriekrapport2d kSpanningElastisch = {
    "       [m]        [kN]          [kN]       [kN.m]       [N/mm2]      [N/mm2]       [-]",
    "       [mm]       [kN]          [kN]       [kN.mm]      [N/mm2]      [N/mm2]       [-]",
    "       [m]        [N]           [N]        [N.m]        [N/mm2]      [N/mm2]       [-]",
    "       [mm]       [N]           [N]        [N.mm]       [N/mm2]      [N/mm2]       [-]",
    "      [in]        [lb]          [lb]      [lb.in]      [lb/in2]     [lb/in2]       [-]",
    "      [ft]        [lb]          [lb]      [lb.ft]      [lb/in2]     [lb/in2]       [-]"};
// The N-m and N-mm lines of the Eurocode 3 table follow the others column for column.
constexpr Eenheden6Numeriekrapport2d kSpanningEC3 = {
    "       [m]        [kN]          [kN]       [kN.m]       [-]           [-]",
    "       [mm]       [kN]          [kN]       [kN.mm]      [-]           [-]",
    "       [m]        [N]           [N]        [N.m]        [-]           [-]",
    "       [mm]       [N]           [N]        [N.mm]       [-]           [-]",
    "      [in]        [lb]          [lb]      [lb.in]       [-]           [-]",
    "      [ft]        [lb]          [lb]      [lb.ft]       [-]           [-]"};
// Used for bars that get forces without a check, so it has four columns and no stress or unity
// column.
constexpr Eenheden6Numeriekrapport2d kKracht = {"       [m]        [kN]          [kN]       [kN.m]",
                               "       [mm]       [kN]          [kN]       [kN.mm]",
                               "       [m]        [N]           [N]        [N.m]",
                               "       [mm]       [N]           [N]        [N.mm]",
                               "      [in]        [lb]          [lb]      [lb.in]",
                               "      [ft]        [lb]          [lb]      [lb.ft]"};
// The last column is the subgrade reaction, a force per length, which the rows append after the
// check columns.
constexpr Eenheden6Numeriekrapport2d kBeddingElastisch = {
    "       [m]        [kN]          [kN]       [kN.m]     [N/mm2]      [N/mm2]          [-]        [kN/m]",
    "       [mm]       [kN]          [kN]       [kN.mm]    [N/mm2]      [N/mm2]          [-]        [kN/mm]",
    "       [m]        [N]           [N]        [N.m]      [N/mm2]      [N/mm2]          [-]        [N/m]",
    "       [mm]       [N]           [N]        [N.mm]     [N/mm2]      [N/mm2]          [-]        [N/mm]",
    "      [in]        [lb]          [lb]      [lb.in]    [lb/in2]    [lb/in2]           [-]        [lb/in]",
    "      [ft]        [lb]          [lb]      [lb.ft]    [lb/in2]    [lb/in2]           [-]        [lb/ft]"};
constexpr Eenheden6Numeriekrapport2d kBeddingEC3 = {
    "       [m]        [kN]          [kN]       [kN.m]          [-]         [-]         [kN/m]",
    "       [mm]       [kN]          [kN]       [kN.mm]         [-]         [-]         [kN/mm]",
    "       [m]        [N]           [N]        [N.m]           [-]         [-]         [N/m]",
    "       [mm]       [N]           [N]        [N.mm]          [-]         [-]         [N/mm]",
    "      [in]        [lb]          [lb]      [lb.in]          [-]         [-]         [lb/in]",
    "      [ft]        [lb]          [lb]      [lb.ft]          [-]         [-]         [lb/ft]"};
constexpr Eenheden6Numeriekrapport2d kBedding = {"       [m]        [kN]          [kN]       [kN.m]    [kN/m]",
                                "       [mm]       [kN]          [kN]       [kN.mm]   [kN/mm]",
                                "       [m]        [N]           [N]        [N.m]     [N/m]",
                                "       [mm]       [N]           [N]        [N.mm]    [N/mm]",
                                "      [in]        [lb]          [lb]       [lb.in]   [lb/in]",
                                "      [ft]        [lb]          [lb]       [lb.ft]   [lb/ft]"};
// Displacements depend on the length unit alone, which is why the kN-m and N-m lines are equal, as
// are those for kN-mm and N-mm.
constexpr Eenheden6Numeriekrapport2d kVerplaatsingNumeriekrapport2d = {
    "       [m]        [m]            [m]                  [m]                [m]",
    "       [mm]       [mm]           [mm]                 [mm]               [mm]",
    "       [m]        [m]            [m]                  [m]                [m]",
    "       [mm]       [mm]           [mm]                 [mm]               [mm]",
    "       [in]       [in]           [in]                 [in]               [in]",
    "       [ft]       [ft]           [ft]                 [ft]               [ft]"};

constexpr const char* kStreepSpanning =
    "------------+-------------+------------+-----------+--------------+-------------+-----------";
constexpr const char* kStreepKracht = "----+---------+--------------+---------+------------";
constexpr const char* kStreepBeddingCheck =
    "-------------+--------------+-----------+-------------+------------+--------------+---------+------------";
constexpr const char* kStreepBedding = "-------------+--------------+-----------+----------+-----------";
constexpr const char* kStreepVerplaatsing =
    "------------+-----------------+----------------|---------------------+-----------------";

// ---- One point of a bar ----------------------------------------------------------------

/// The check of one division point as the report shows it.
using PuntCheck = PuntWaarde2D;

// One value is picked per bar and case, and it then steers the font size, head, ruler, rows,
// extremes and summaries. A new kind has to be handled at each of those places in
// SchrijfUitvoerStaaf2D.
enum class TabelNumeriekrapport2d { Spanning, Kracht, BeddingCheck, Bedding, Voorspan, WapeningKracht };

/// The writer of one report.
struct RapportNumeriekrapport2d {
  // The model, results, choice and line writer are held by reference, so this struct must not
  // outlive the call that made it.
  const Model& m;
  const Resultaten2D& r;
  const NumeriekeUitvoerKeuze2D& keuze;
  nr2d::Regels& w;
  int taal;
  int n;                    // divisions per bar
  std::vector<int> punten;  // printed points
  // May be null, in which case BewaarUnity stores nothing; the message list after it may be null
  // too.
  MaxUnity2D* unity;
  std::vector<std::string>* meldingen;
  bool klasse4 = false;     // `Profielklasse4Gevonden` of the case being written
  std::optional<std::vector<int>> combStaven{};  // the chains of concrete bars, once per report

  std::string T(int i) const { return TResourceLocalizer::Tekst(taal, i); }
  /// A text, or the one it stands for where this program has none of its own.
  std::string T(int i, int anders) const {
    // An empty text counts as absent; `anders` is then looked up in the same language.
    const std::string t = T(i);
    return t.empty() ? T(anders) : t;
  }
  // In exponent notation the width and the number of decimals are ignored, because E3 sets its own
  // layout.
  std::string G(double x, int breedte, int decimalen) const { return w.Emacht() ? rapport::E3(x) : rapport::F(x, breedte, decimalen); }
  int Eenh() const { return rapport::Eenheid(m.Eenheden); }
  // Timber counts as elastic here, since both print fibre stresses. Where this is false, the
  // tables and summaries take the Eurocode 3 route.
  bool Elastisch() const { return m.SpanningsControleElastisch || m.SpanningsControleEC5; }

  // Each message is kept once, in order of first appearance, so a bar that fails the same way in
  // ten cases gives one message and not ten.
  void Meld(const std::string& s) {
    if (!meldingen) return;
    if (std::find(meldingen->begin(), meldingen->end(), s) == meldingen->end()) meldingen->push_back(s);
  }

  // The cheap test on the whole model comes first and spares the lookup per bar; after that, one
  // non-zero value is enough.
  bool HeeftExcentriciteit(int b) const {
    if (!Excentriciteiten2DAanwezig(m)) return false;
    const auto e = Excentriciteit2D(m, b);
    return std::any_of(e.begin(), e.end(), [](double x) { return x != 0; });
  }
  bool IsDraad(int b) const { return DraadStaaf2D(m, b); }
  bool Prismatisch(int b) const { return m.StEig.PrismatischeStaaf[b]; }
  // The flag of the bar counts when the reinforcement calculation is on as well. With that
  // calculation off, the bar can get the ordinary stress checks.
  bool WapeningsStaafVlag(int b) const {
    return m.WapeningsBerekening2D && m.StEig.WapeningsStaaf[b - 1];
  }

  // ---- The check notes above the table ---------------------------------------------------

  void CheckNotities(int b) {
    // A model with prestress gets none of these notes, not even for its bars without tendons.
    if (m.VoorspanningAanwezig) return;
    // Allowable tension is positive and allowable compression negative, so this asks whether at
    // least one of the two strengths was entered.
    if (!(SE(m, b, SE2D::MaxTrek) > 0 || SE(m, b, SE2D::MaxDruk) < 0) || !m.SpanningsBerekening2D ||
        WapeningsStaafVlag(b))
      return;
    const rapport::Opmaak o = rapport::TNR(9).In(kleur::Rood).Vet().Cursief();
    // A bar for which KnikControleVoorStaaf says no is treated as lying on elastic bedding, here
    // and in SchrijfUitvoerStaaf2D.
    const bool bedding = !KnikControleVoorStaaf(m, b);
    if (Elastisch()) {
      w.Regel(o, T(m.SpanningsControleEC5 ? 1661 : 1660));
      if (m.KnikControleElastisch) {
        if (bedding) w.Regel(o, T(1665));
        else if (Prismatisch(b)) w.Regel(o, T(1787) + T(m.KnikEnKip2D.OokUitHetVlakBerekenen ? 1662 : 1663));
        else w.Regel(o, T(1664));
      }
    } else {
      w.Regel(o, T(1666));
      // The axis the section bends about, for the shapes that have one.
      if (Prismatisch(b)) {
        // The section is looked up for prismatic bars; shapes without a strong and weak axis, such
        // as the round tube, get no line about the axis.
        const SectieEC3 s = SectieEC3VanStaaf(m, b, 0);
        if (s.Soort != SectieSoortEC3::Geen && s.Soort != SectieSoortEC3::CirkelVormigHol)
          w.Regel(o, T(s.SterkeAs ? 5240 : 5241));
      }
      if (m.KnikControleEC3) {
        if (bedding) w.Regel(o, T(1665));
        else if (Prismatisch(b)) w.Regel(o, T(1667) + T(m.KnikEnKip2D.OokUitHetVlakBerekenen ? 1668 : 1669));
        else w.Regel(o, T(1670));
      }
    }
  }

  // ---- The check columns of one row -------------------------------------------------------

  /// Writes the check columns of point p (a continuation of the row).
  void CheckKolommen(int b, bool voorgespannenInModel, const PuntCheck& p, int s) {
    // Four layouts share this function: a tension-only bar, a tapered bar and a prismatic bar in
    // the elastic or timber check, and Eurocode 3. The caller closes the paragraph after it,
    // because subgrade columns may still follow.
    const rapport::Opmaak gewoon = rapport::CN(s), roodCursief = rapport::CN(s).In(kleur::Rood).Cursief();
    auto stijl = [&](const std::optional<double>& ratio) { return ratio && *ratio > 1 ? roodCursief : gewoon; };
    // A stress that could not be formed prints the "not available" text in its column, so the
    // columns after it are still written.
    auto spanning = [&](const std::optional<double>& v) { return v ? G(*v, 9, 3) : T(1684); };
    const bool draad = IsDraad(b);
    if (Elastisch() && draad) {
      // A tension-only bar: its normal stress twice and its unity check.
      const std::string sn = spanning(p.SigmaN);
      const std::string u = !p.Unity ? T(1684) : w.Emacht() ? rapport::E2(*p.Unity) : rapport::F(*p.Unity, 6, 3);
      w.Run(gewoon) << (Prismatisch(b) ? "    " : "   ") + sn + "    " + sn + (w.Emacht() ? "   " : "     ") + u;
      return;
    }
    if (Elastisch()) {
      const rapport::Opmaak sb = stijl(p.RatioBoven), so = stijl(p.RatioOnder);
      w.Run(sb) << "    " + spanning(p.Boven);
      w.Run(so) << "    " + spanning(p.Onder);
      // A tapered bar gets no buckling marks, so its row ends with the unity check.
      if (!Prismatisch(b)) {
        w.Run(so) << (p.Unity ? " " + rapport::F(*p.Unity, 10, 4) : T(1684));
        return;
      }
      // In a model with prestress, a bar without an allowable tension shows stars in place of a
      // ratio; Samenvattingen explains them below the table.
      if (voorgespannenInModel && SE(m, b, SE2D::MaxTrek) == 0) w.Run(rapport::CN(s).In(kleur::Blauw)) << "       *****";
      else if (p.Unity) w.Run(*p.Unity > 1 ? rapport::CN(s).In(kleur::Rood) : gewoon) << " " + rapport::F(*p.Unity, 10, 4);
      else w.Run(gewoon) << T(1684);
      w.Eind();
      const KnikKipMarkering2D& k = p.Markering;
      // One mark fits in this column, taken in the order in plane, out of plane,
      // lateral-torsional. A point that carries the first and the last mark thus shows "--)".
      w.Run(gewoon) << (k.InHetVlak ? "--)" : k.UitHetVlak ? "**)" : k.Kip ? "++)" : "   ");
      return;
    }
    // Eurocode 3.
    w.Run(p.Unity && *p.Unity > 1 ? roodCursief : gewoon) << (p.Unity ? " " + rapport::F(*p.Unity, 10, 4) : T(1684));
    // Here the marks are joined instead, so one point can show "--)++)".
    std::string merk;
    if (p.Markering.InHetVlak) merk += "--)";
    if (p.Markering.UitHetVlak) merk += "**)";
    if (p.Markering.Kip) merk += "++)";
    w.Run(gewoon) << (merk.empty() ? "   " : merk) + rapport::B(8) + IntToStr(p.Klasse) + (p.Klasse == 4 ? " *)" : "");
    // Remembered for Klasse4Notitie, which runs after the rows. As rows exist for printed points,
    // a class 4 section at a point that is not printed does not set it.
    if (p.Klasse == 4) klasse4 = true;
  }

  // ---- The check summaries below the table --------------------------------------------------

  void KnikSamenvatting(int b, const std::vector<PuntCheck>& alle, bool ec3) {
    // Tells which buckling length factors were used. In plane that is the derived factor when the
    // bar asks for one, otherwise the entered or standard one; out of plane there is no derived
    // factor.
    const std::size_t k = static_cast<std::size_t>(b - 1);
    auto regel = [&](const std::string& t) {
      w.OpmaakRegel(rapport::CN(9).Cursief());
      w.AlineaRegel(t);
    };
    if (m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[k]) {
      std::optional<double> beta;
      // Points that had no buckling check carry no factor, so the whole bar is searched and the
      // last positive value is kept. When none is found, text 1704 is printed instead of a number.
      for (const PuntCheck& p : alle)
        if (p.KnikVerhouding && *p.KnikVerhouding > 0) beta = p.KnikVerhouding;
      if (beta) regel((ec3 ? T(1713, 1703) : T(1703)) + rapport::F(*beta, 6, 4));
      else regel(T(1704));
    } else if (const GebruikteKnikVerhouding in = KnikVerhoudingGebruikt(m, b, false); in.waarde > 0) {
      regel(T(in.standaard ? 9061 : 1705) + rapport::F(in.waarde, 6, 4));
    }
    // Printed when the out-of-plane check is on for the model, whatever the way in which the
    // in-plane factor was obtained.
    if (const GebruikteKnikVerhouding uit = KnikVerhoudingGebruikt(m, b, true);
        m.KnikEnKip2D.OokUitHetVlakBerekenen && uit.waarde > 0)
      regel(T(uit.standaard ? 9062 : 1706) + rapport::F(uit.waarde, 6, 4));
  }

  // Explains just the marks that the reader can find in the table, which is why it reads the
  // printed points and not every division point.
  void Legenda(const std::vector<PuntCheck>& alle, bool ec3) {
    bool in = false, uit = false, kip = false, torsie = false;
    for (int i : punten) {
      const PuntCheck& p = alle[static_cast<std::size_t>(i)];
      in |= p.Markering.InHetVlak, uit |= p.Markering.UitHetVlak, kip |= p.Markering.Kip;
      // A single printed point whose lateral mark comes from torsional buckling is enough to
      // change the wording of that line in the Eurocode 3 legend.
      torsie |= p.Markering.Kip && p.TorsieKnik;
    }
    if (ec3) {
      const rapport::Opmaak o = rapport::CN(8).In(kleur::Rood);
      if (in) w.Regel(o, T(1714));
      if (uit) w.Regel(o, T(1715));
      if (kip) w.Regel(o, T(torsie ? 4902 : 1716));
    } else if (m.SpanningsControleEC5) {
      if (in) w.Regel(rapport::CN(8), T(1709));
      if (uit) w.Regel(rapport::CN(8), T(1710));
      if (kip) w.Regel(rapport::CN(8), T(1711));
    } else {
      if (in) w.Regel(rapport::CN(8), T(1707));
      if (uit) w.Regel(rapport::CN(8), T(1708));
    }
  }

  // Does nothing unless a row of the current case was in class 4. The flag is cleared per case and
  // not per bar, so a bar written later in the same case gets the note too.
  void Klasse4Notitie(int tekst1, int tekst2) {
    if (!klasse4) return;
    w.Regel(rapport::CN(9).Vet().Cursief(), T(tekst1));
    w.AlineaRegel(T(tekst2));
  }

  /// The largest unity check of the bar (n.a. when some point has none) for the quick scan.
  void BewaarUnity(int b, const BelastingKeuze2D& bk, std::optional<double> waarde) {
    if (unity) unity->Bewaar(bk.BasisBelastingGekozen, bk.Nummer, b, waarde);
  }

  /// The summaries below the table; the extremes over the division points and the
  /// special places between them.
  void Samenvattingen(int b, const BelastingKeuze2D& bk, const PuntwaardenStaaf2D& checks) {
    // Reads every checked point, also those between the printed rows, so the largest value given
    // here can exceed each value in the table.
    const std::vector<PuntCheck>& alle = checks.Punten;
    const bool prismatisch = Prismatisch(b), draad = IsDraad(b);
    double grootste = 0;
    // Set as soon as one point has no unity check. The largest value is then withheld, because the
    // point without a result might have been the worst.
    bool nvt = false;
    // Start values far outside the range of real stresses, so that the first stress found replaces
    // them; points without a stress are passed over.
    double maxBoven = -1e20, maxOnder = -1e20, minBoven = 1e20, minOnder = 1e20;
    checks.VoorElke([&](const PuntCheck& p) {
      if (p.Unity) grootste = std::max(grootste, *p.Unity);
      else nvt = true;
      if (p.Boven) maxBoven = std::max(maxBoven, *p.Boven), minBoven = std::min(minBoven, *p.Boven);
      if (p.Onder) maxOnder = std::max(maxOnder, *p.Onder), minOnder = std::min(minOnder, *p.Onder);
    });
    // 1. Extreme stresses.
    if (Elastisch() && !draad) {
      const double trek = SE(m, b, SE2D::MaxTrek), druk = SE(m, b, SE2D::MaxDruk);
      auto stijl = [&](double v) {
        // A limit of 0 means that none was entered and gives no red. With an allowable tension of
        // 235, a stress of 240 turns red; the timber check leaves these lines black.
        const bool fout = !m.SpanningsControleEC5 && ((trek > 0 && v > trek) || (druk < 0 && v < druk));
        return fout ? rapport::CN(10).Vet().In(kleur::Rood).Cursief() : rapport::CN(10).Vet();
      };
      w.Lijn(stijl(maxBoven)) << T(1691) + G(maxBoven, 9, 3);
      w.Run(stijl(maxOnder)) << T(1692) + G(maxOnder, 9, 3);
      w.Eind();
      w.Lijn(stijl(minBoven)) << T(1695) + G(minBoven, 9, 3);
      w.Run(stijl(minOnder)) << T(1696) + G(minOnder, 9, 3);
      w.Eind();
    }
    // Splits the rest in two: Eurocode 3 for prismatic bars below, and elastic, timber and tapered
    // bars here. Each branch stores its unity check exactly once.
    const bool ec3Prismatisch = prismatisch && !Elastisch();
    if (!ec3Prismatisch) {
      // 2. Class 4 under a tapered bar of the same case.
      if (!prismatisch && !Elastisch()) Klasse4Notitie(1699, 1700);
      // 3. The largest unity check.
      if (prismatisch && nvt) {
        // Some point could not be checked: no largest value.
      } else if (prismatisch && SE(m, b, SE2D::MaxTrek) == 0) {
        // Explains the stars that CheckKolommen can print for a bar without an allowable tension;
        // a largest value would mean nothing without that limit.
        w.LegeRegel();
        w.Regel(rapport::CN(8).In(kleur::Blauw).Vet(), "***** = " + T(5120));
        w.AlineaRegel(T(5121));
      } else {
        w.LegeRegel();
        w.Lijn(rapport::CN(10).Vet()) << T(1701);
        if (nvt) w.Run(rapport::CN(10).Vet()) << T(1684);
        else w.Run(grootste > 1 ? rapport::CN(10).Vet().In(kleur::Rood) : rapport::CN(10).Vet()) << rapport::F(grootste, 10, 4);
        w.Eind();
      }
      // 4. The quick scan.
      BewaarUnity(b, bk, nvt ? std::nullopt : std::optional<double>(grootste));
      // 5. Buckling of an elastic or timber bar.
      if (prismatisch && (m.KnikControleElastisch || m.KnikControleEC5) && KnikControleVoorStaaf(m, b)) {
        // Both calls take the elastic wording; Legenda itself chooses between the timber and the
        // elastic texts.
        KnikSamenvatting(b, alle, false);
        Legenda(alle, false);
      }
    } else {
      // 6. Eurocode 3.
      w.LegeRegel();
      w.Lijn(rapport::CN(10).Vet()) << T(1712);
      // An unavailable result is passed on as an empty value to BewaarUnity as well, so the quick
      // scan can tell it apart from a ratio of 0.
      if (nvt) w.Run(rapport::CN(10).Vet()) << T(1684);
      else w.Run(grootste > 1 ? rapport::CN(10).Vet().In(kleur::Rood).Cursief() : rapport::CN(10).Vet()) << rapport::F(grootste, 7, 4);
      w.Eind();
      BewaarUnity(b, bk, nvt ? std::nullopt : std::optional<double>(grootste));
      if (m.KnikControleEC3 && KnikControleVoorStaaf(m, b)) {
        KnikSamenvatting(b, alle, true);
        Legenda(alle, true);
      }
      Klasse4Notitie(1717, 1718);
    }
    // 7. Timber.
    if (m.SpanningsControleEC5) w.Regel(rapport::CN(8).Cursief(), T(1719));
  }

  // ---- Displacements --------------------------------------------------------------------------

  void VerplaatsingTabel(int b, const Krachtsverdeling2D& kv, const Verplaatsingslijn2D& l, int s) {
    // Prints for each printed point the displacement along and across the bar, then the same
    // displacement in the global directions, and closes with the extremes of the four columns.
    w.LegeRegel();
    w.Regel(rapport::CN(s).Vet(), T(1747));
    if (HeeftExcentriciteit(b)) w.Regel(rapport::TNR(10).Vet().Cursief(), T(1748));
    w.Regel(rapport::CN(s).Vet().Cursief(), T(1749));
    w.Regel(rapport::CN(s).Vet(), T(1750));
    w.AlineaRegel(kVerplaatsingNumeriekrapport2d[static_cast<std::size_t>(Eenh())]);
    w.Regel(rapport::TNR(s).In(kleur::Rood).Vet().Cursief(), T(1675) + IntToStr(StaafKnopenVan(m, b)[0]));
    w.Regel(rapport::TNR(s + 4).In(kleur::Blauw).Vet(), StrInt(b, 3));
    w.Regel(rapport::CN(s).Vet(), kStreepVerplaatsing);
    // Used below as the cosine and sine of the bar's direction, whatever the field names suggest.
    const double c = kv.LastPlaats, sn = kv.LastPlaats2;
    // The extremes are gathered from the printed points, so they match the rows above them and not
    // necessarily the peak of the line.
    std::array<double, 4> hoog, laag;
    hoog.fill(-1e50);
    laag.fill(1e50);
    for (int i : punten) {
      const std::size_t k = static_cast<std::size_t>(i);
      const double x = kv.Plaats(i), u = l.StaafVerdeling3D[k], v = l.StaafVerdeling2D[k];
      // Rotates the bar's own displacements to global ones. With c = 0.6, sn = 0.8, u = 0.010 and
      // v = 0.005 this gives 0.006 − 0.004 = 0.002 and 0.008 + 0.003 = 0.011.
      const std::array<double, 4> waarden = {u, v, c * u - sn * v, sn * u + c * v};
      for (std::size_t j = 0; j < 4; ++j) hoog[j] = std::max(hoog[j], waarden[j]), laag[j] = std::min(laag[j], waarden[j]);
      if (w.Emacht())
        w.Regel(rapport::CN(s), " " + rapport::E3(x) + "   " + rapport::E3(u) + rapport::B(9) + rapport::E3(v) + rapport::B(8) + rapport::E3(waarden[2]) + rapport::B(10) + rapport::E3(waarden[3]));
      else
        w.Regel(rapport::CN(s), rapport::F(x, 9, 3) + rapport::B(6) + rapport::F(u, 10, 7) + rapport::B(9) + rapport::F(v, 10, 7) + rapport::B(8) + rapport::F(waarden[2], 10, 7) + rapport::B(10) +
                           rapport::F(waarden[3], 10, 7));
    }
    auto Gv = [&](double x) { return w.Emacht() ? rapport::E3(x) : rapport::F(x, 10, 7); };
    w.OpmaakRegel(rapport::CN(8).Vet());
    // The texts come in pairs of largest and smallest: 1751 and 1752 for the first column, up to
    // 1757 and 1758 for the fourth.
    for (std::size_t j = 0; j < 4; ++j)
      w.AlineaRegel(T(1751 + 2 * static_cast<int>(j)) + Gv(hoog[j]) + T(1752 + 2 * static_cast<int>(j)) + Gv(laag[j]));
    w.LegeRegel();
  }

  // ---- One bar --------------------------------------------------------------------------------

  void GeenKrachten(int b, const std::string& reden) {
    // The reason goes both into the report, at the place of the bar's table, and into the message
    // list that is shown once the file is written.
    w.Regel(rapport::TNR(12).In(kleur::Rood).Vet(), T(347) + IntToStr(b) + ": " + reden);
    w.LegeRegel();
    Meld(EigenTekst(taal, "De krachten langs staaf ", "The forces along beam ", "Die Schnittgrößen des Balkens ") +
         IntToStr(b) +
         EigenTekst(taal, " konden niet worden bepaald: ", " could not be formed: ",
                    " konnten nicht bestimmt werden: ") +
         reden);
  }

  // Writes a red line when a plastic moment of the nonlinear load case stands at the asked end of
  // the bar. The caller uses it once before and once after the rows, so the line appears at the
  // matching end of the table.
  void PlastischScharnier(int b, bool begin, double L, int s) {
    if (!m.PlastischeScharnierenBerekenen) return;
    // A case number of 0 is read as case 1; numbers count from 1 and the tables from 0.
    const int geval = std::max(m.NietLineairBasisBelastingGeval, 1);
    if (geval > m.AantalBasisBelastingen) return;  // a case the model does not hold
    const std::size_t g = static_cast<std::size_t>(geval - 1);
    const auto& mb = m.StaafMomentBelastingen[g];
    // The number of moment loads comes from its own counter and not from the size of the arrays.
    const int aantal = m.AantalMomentBelastingen[g];
    for (int j = 0; j < aantal; ++j) {
      const std::size_t k = static_cast<std::size_t>(j);
      if (mb.MMSN[k] != b || !mb.PlastischMoment[k]) continue;
      const double x = mb.MX[k];
      if (begin ? x == 0 : x == L) w.Regel(rapport::CN(s).In(kleur::Rood).Vet(), T(begin ? 1681 : 1685));
    }
  }

  /// Everything the report says about bar b for the case or combination `bk`.
  void SchrijfUitvoerStaaf2D(int b, const BelastingKeuze2D& bk) {
    // 1. The distributions.
    const int slot = bk.BasisBelastingGekozen ? bk.Nummer - 1 : r.AantalBasisBelastingen + bk.Nummer - 1;
    Krachtsverdeling2D kv;
    try {
      // A failure here ends this bar alone: GeenKrachten reports it and Staven goes on with the
      // next one. No unity check is stored for the bar in that case.
      kv = GetoondeKrachtsverdeling2D(m, r, b, bk, n);
    } catch (const BeddingStaafFout& e) {
      return GeenKrachten(b, e.Reden());
    } catch (const std::exception& e) {
      return GeenKrachten(b, e.what());
    }
    // 2. An inactive tension-only bar.
    if (DraadStaafNietActief2D(m, b, slot)) {
      // An inactive tension-only bar carries nothing, so one line replaces the table, the checks
      // and the displacements.
      w.Regel(rapport::TNR(13).In(kleur::Rood).Vet().Cursief().Onder(), T(347) + IntToStr(b) + T(1833));
      w.LegeRegel();
      return;
    }
    const bool prismatisch = Prismatisch(b), draad = IsDraad(b);
    const bool bedding = !KnikControleVoorStaaf(m, b);
    const bool voorgespannen = VoorspanningInGeval2D(m, b, bk);
    const bool wapening = IsWapeningsStaaf2D(m, b);
    const bool si = VoorspanControleMogelijk(m);  // the concrete tables need SI units
    nr2d::BetonContext beton{m, r, w, taal, punten};
    const bool wMetWaarden = SE(m, b, SE2D::WBoven) > 0 && SE(m, b, SE2D::WOnder) > 0;
    // Reinforced and prestressed bars are kept out of the stress checks, as they have concrete
    // checks of their own.
    const bool checks = m.SpanningsBerekening2D && !WapeningsStaafVlag(b) && !voorgespannen;
    // The plain force table is the fallback and the first matching test wins. A prestressed bar in
    // imperial units and not on bedding fails each test: si is false, and checks is false because
    // the bar is prestressed. It thus gets plain forces, and SchrijfAlleenSI adds the note further
    // down.
    TabelNumeriekrapport2d tabel = TabelNumeriekrapport2d::Kracht;
    if (voorgespannen && si) tabel = TabelNumeriekrapport2d::Voorspan;
    else if (bedding) tabel = checks && wMetWaarden ? TabelNumeriekrapport2d::BeddingCheck : TabelNumeriekrapport2d::Bedding;
    else if (wapening && si && !draad) tabel = TabelNumeriekrapport2d::WapeningKracht;
    else if (checks && (!prismatisch || wMetWaarden)) tabel = TabelNumeriekrapport2d::Spanning;
    // Wider tables get a smaller font: 8 with check and subgrade columns or for prestress, 10 for
    // bedding without checks and 9 for the rest. The displacement table later uses one size less.
    const int s = tabel == TabelNumeriekrapport2d::BeddingCheck || tabel == TabelNumeriekrapport2d::Voorspan ? 8 : tabel == TabelNumeriekrapport2d::Bedding ? 10 : 9;

    // 3. - 5. Heading, eccentric ends, adjusted bars.
    w.Regel(rapport::CN(11).Vet(), T(1656));
    w.LegeRegel();
    if (HeeftExcentriciteit(b)) {
      w.LegeRegel();
      w.Regel(rapport::TNR(10).Vet().Cursief(), T(1657));
    }
    // With the design option on, each bar tells whether its section was adjusted, followed by its
    // section name.
    if (m.OntwerpOptie.Ingeschakeld && m.SpanningsBerekening2D)
      w.Regel(rapport::CN(10).In(kleur::Blauw).Vet().Cursief(),
              T(m.StEig.Aangepast[b - 1] ? 1658 : 1659) +
                  m.StEig.STAAFTYPE[b - 1]);
    // 6. The check notes.
    CheckNotities(b);
    // 7. - 8. The table head.
    const std::size_t e = static_cast<std::size_t>(Eenh());
    const rapport::Opmaak kop = rapport::CN(s).Vet();
    // Each branch writes the column titles and the unit line. The two concrete kinds leave their
    // whole head to the nr2d functions, so the start node, bar number and ruler after this switch
    // are skipped for them.
    switch (tabel) {
      case TabelNumeriekrapport2d::Spanning:
        w.Regel(kop, T(!Elastisch() ? 1673 : m.SpanningsControleEC5 && m.SpanningsControleElastisch ? 1672 : 1671));
        w.AlineaRegel((Elastisch() ? kSpanningElastisch : kSpanningEC3)[e]);
        break;
      case TabelNumeriekrapport2d::Kracht:
        w.Regel(kop, T(1678));
        w.AlineaRegel(kKracht[e]);
        break;
      case TabelNumeriekrapport2d::BeddingCheck:
        w.Regel(rapport::CN(8).Vet(), T(1656));
        w.Regel(kop, T(Elastisch() ? 1680 : 1679));
        w.AlineaRegel((Elastisch() ? kBeddingElastisch : kBeddingEC3)[e]);
        break;
      case TabelNumeriekrapport2d::Bedding:
        w.Regel(rapport::CN(10).Vet(), T(1656));
        w.Regel(kop, T(1834));
        w.AlineaRegel(kBedding[e]);
        break;
      case TabelNumeriekrapport2d::Voorspan:
        nr2d::SchrijfVoorspanKop(beton, b);
        break;
      case TabelNumeriekrapport2d::WapeningKracht:
        nr2d::SchrijfWapeningKrachtKop(beton, b);
        break;
    }
    if (tabel != TabelNumeriekrapport2d::Voorspan && tabel != TabelNumeriekrapport2d::WapeningKracht) {
      w.Regel(rapport::TNR(s).In(kleur::Rood).Vet().Cursief(),
              T(1675) + IntToStr(StaafKnopenVan(m, b)[0]) + (tabel == TabelNumeriekrapport2d::Spanning && draad ? T(1674) : ""));
      w.Regel(rapport::TNR(s + 4).In(kleur::Blauw).Vet(), StrInt(b, 3));
      w.Regel(rapport::CN(s).Vet(),
              tabel == TabelNumeriekrapport2d::Spanning       ? kStreepSpanning
              : tabel == TabelNumeriekrapport2d::Kracht       ? kStreepKracht
              : tabel == TabelNumeriekrapport2d::BeddingCheck ? kStreepBeddingCheck
                                             : kStreepBedding);
    }
    // 9. A plastic hinge at the start.
    PlastischScharnier(b, true, kv.StaafLengte, s);
    // 10. The deflection line, where it is needed.
    std::optional<Verplaatsingslijn2D> lijn;
    // This interaction method makes the Eurocode 3 checks depend on the deflection line, so the
    // line is formed even when no displacements are to be printed.
    const bool annexA = !Elastisch() && m.KnikControleEC3 && m.KnikEnKip2D.InteractieFactorMethode == 1;
    if (keuze.VerplaatsingenUitvoeren || (tabel != TabelNumeriekrapport2d::Kracht && tabel != TabelNumeriekrapport2d::Bedding && annexA)) {
      try {
        // `slot` counts the base cases first and the combinations after them, from 0: with 3 base
        // cases, combination 2 is 3 + 2 − 1 = 4.
        lijn = VerplaatsingslijnStaaf2D(m, r, b, slot, kv);
      } catch (const std::exception& ex) {
        // The report goes on without the line: the checks receive a null pointer for it and the
        // displacement table is left out.
        Meld(ex.what());
      }
    }
    // The checks of every point and special place (the rows print some points, the
    // summaries read all).
    const bool metChecks = tabel == TabelNumeriekrapport2d::Spanning || tabel == TabelNumeriekrapport2d::BeddingCheck;
    PuntwaardenStaaf2D alle;
    // Computed once for the whole bar before the rows, because the rows use a selection of the
    // points and the summaries use them all.
    if (metChecks) alle = PuntwaardenLangsStaaf2D(m, bk, kv, lijn ? &lijn->StaafVerdeling2D : nullptr);
    // Bedding entries of this bar.
    std::vector<double> beddingStijfheden;
    // A bar may have several bedding entries; each stiffness found here becomes a column of its
    // own in every row.
    if (bedding)
      for (int k = 0; k < m.AantalBeddingStaven; ++k)
        if (m.Bedding.BeddingStaafNr[k] == b)
          beddingStijfheden.push_back(m.Bedding.BeddingGrootte[k][1]);
    // True for a bar that is not prestressed in this case while the model does hold prestress; it
    // enables the stars in the unity column.
    const bool voorgespannenInModel = m.VoorspanningAanwezig && !voorgespannen;
    // 11. The shifted moment lines and the reduced shear line of a concrete bar.
    std::optional<WapeningsVerdeling2D> wv;
    // This condition covers every bar with the reinforced force table, so `wv` is filled when the
    // rows dereference it. It also holds for a reinforced bar on bedding, which keeps its bedding
    // table and still gets the reinforcement table.
    if (wapening && si && !draad) {
      // Formed at the first concrete bar and reused for later bars and cases, since it depends on
      // the model alone.
      if (!combStaven) combStaven = CombinatieStaven2D(m);
      try {
        wv = KrachtsverdelingCombinatieStaaf(m, r, slot, kv, *combStaven);
      } catch (const std::exception& ex) {
        Meld(ex.what());
        // When the shifted lines cannot be formed, the unshifted moment line serves for both and
        // the shear line is taken unreduced, so the table is still written, together with the
        // message.
        wv = WapeningsVerdeling2D{kv.MomentVerdeling, kv.MomentVerdeling, kv.DwarsKrachtVerdeling};
      }
    }

    // 12. The rows.
    if (tabel == TabelNumeriekrapport2d::Voorspan) nr2d::SchrijfVoorspanRijen(beton, b, kv);
    // A prestressed bar has had its rows just above, so this loop ends at once for it.
    for (int i : punten) {
      if (tabel == TabelNumeriekrapport2d::Voorspan) break;
      if (tabel == TabelNumeriekrapport2d::WapeningKracht) {
        nr2d::SchrijfWapeningKrachtRij(beton, kv, *wv, i);
        continue;
      }
      const std::size_t k = static_cast<std::size_t>(i);
      const double x = kv.Plaats(i), N = kv.NormaalKrachtVerdeling[k], V = kv.DwarsKrachtVerdeling[k],
                   M = kv.MomentVerdeling[k];
      std::string rij;
      // A tension-only bar has no shear or moment to show; text 1682 takes the place of both
      // columns.
      if (draad)
        rij = w.Emacht() ? " " + rapport::E3(x) + "   " + rapport::E3(N) + "    " + T(1682)
                         : "   " + rapport::F(x, 9, 3) + "   " + rapport::F(N, 9, 3) + "     " + T(1682);
      else
        rij = w.Emacht() ? " " + rapport::E3(x) + "   " + rapport::E3(N) + "    " + rapport::E3(V) + "  " + rapport::E3(nr2d::Min(M))
                         : "   " + rapport::F(x, 9, 3) + "   " + rapport::F(N, 9, 3) + "     " + rapport::F(V, 9, 3) + "  " + rapport::F(nr2d::Min(M), 9, 3);
      // The force columns end the text line; the check and subgrade columns continue the
      // paragraph (in plain text on the next line).
      w.Regel(rapport::CN(s), rij);
      // Records whether columns were added behind the forces, because the paragraph needs closing
      // in that case and not otherwise.
      bool open = false;
      if (metChecks) {
        CheckKolommen(b, voorgespannenInModel, alle.Punten[k], s);
        open = true;
      }
      // The reaction is the displacement at the point times the stiffness, printed with the
      // reversed sign like the moments: 0.002 m on 5000 kN/m per metre has a size of 10 kN/m.
      for (double kb : beddingStijfheden) {
        w.Run(rapport::CN(s)) << (Elastisch() ? " " : rapport::B(8)) + G(nr2d::Min(kv.StaafVerplaatsingen[k] * kb), 9, 3);
        open = true;
      }
      if (open) w.Eind();
    }
    // 13. A plastic hinge at the end.
    PlastischScharnier(b, false, kv.StaafLengte, s);
    // 14. Extremes (of the normal force with the tendons for a prestressed bar).
    if (tabel == TabelNumeriekrapport2d::Voorspan) {
      // The normal force including the tendons replaces the extremes in `kv`, so the shared line
      // below prints the right ones. The + 1 includes the end point: 200 divisions have 201
      // points.
      const auto& Nv = kv.VoorspanKrachtVerdeling;
      kv.MinimumVoorspanning = *std::min_element(Nv.begin(), Nv.begin() + kv.AantalPuntenPerStaaf + 1);
      kv.MaximumVoorspanning = *std::max_element(Nv.begin(), Nv.begin() + kv.AantalPuntenPerStaaf + 1);
    }
    w.OpmaakRegel(rapport::CN(10).Vet());
    w.AlineaRegel(T(1686) + G(kv.MinimumVoorspanning, 9, 3) + T(1687) + G(kv.MaximumVoorspanning, 9, 3));
    w.AlineaRegel(T(1689) + G(kv.MinimumWaarde, 9, 3) + T(1690) + G(kv.MaximumWaarde, 9, 3));
    // Reversing the sign swaps the extremes, so the minimum is printed from the largest value:
    // moments from −5 to 12 print as −12 and 5.
    if (!draad)
      w.AlineaRegel("Min. moment:        " + G(nr2d::Min(kv.MaximumWaarde2), 9, 3) + "  Max. moment:        " +
                    G(nr2d::Min(kv.MinimumWaarde2), 9, 3));
    // 15. The check summaries.
    if (metChecks) Samenvattingen(b, bk, alle);
    // The prestress summary returns its largest unity check, 0 when no point is cracked, and that
    // number is what the quick scan gets.
    if (tabel == TabelNumeriekrapport2d::Voorspan) BewaarUnity(b, bk, nr2d::SchrijfVoorspanSamenvatting(beton, kv));
    // 16. The reinforcement (or the note that the concrete tables need SI units) and the
    //     displacements.
    if (wv) nr2d::SchrijfWapeningTabel(beton, b, kv, *wv, bk.BasisBelastingGekozen ? bk.Nummer - 1 : -1);
    else if (!si && (voorgespannen || (wapening && !draad))) nr2d::SchrijfAlleenSI(beton, voorgespannen);
    // Skipped for a tension-only bar, and when the deflection line could not be formed; the
    // message has been recorded by then.
    if (keuze.VerplaatsingenUitvoeren && !draad && lijn) VerplaatsingTabel(b, kv, *lijn, s - 1);
    // 17.
    w.LegeRegel();
  }

  void Staven(const BelastingKeuze2D& bk, int& geschreven, const NumeriekeVoortgang2D& voortgang) {
    // Cleared at the start of each case, so a class 4 section in one case does not bring the note
    // into the next.
    klasse4 = false;
    for (int b : keuze.UitvoerStaven) {
      SchrijfUitvoerStaaf2D(b, bk);
      // Counts on over all cases through the reference, and includes bars that got a message or a
      // single line instead of a table, so progress reaches the full total.
      ++geschreven;
      if (voortgang.Staaf) voortgang.Staaf(geschreven);
    }
  }
};

}  // namespace

// Throws OngeldigeResultaatVraag2D for a choice that the results cannot answer. The writers index
// tables with these numbers without a test of their own, so it has to run before them.
void ControleerNumeriekeKeuze2D(const Model& m, const Resultaten2D& r, const NumeriekeUitvoerKeuze2D& k) {
  // Numbers count from 1, so 0 and negative numbers are refused along with those above the limit;
  // `wat` names the kind in the message.
  auto binnen = [](const std::vector<int>& lijst, int grens, const char* wat) {
    for (int i : lijst)
      if (i < 1 || i > grens)
        throw OngeldigeResultaatVraag2D(std::string(wat) + " " + std::to_string(i) + " is not in the results");
  };
  // Compares the counts of bars, cases and combinations. These run first, as the ranges below are
  // taken from the results while the writers also read the model.
  if (r.AantalStaven != m.AantalStaven || r.AantalBasisBelastingen != m.AantalBasisBelastingen ||
      r.AantalCombinaties != m.AantalCombinaties)
    throw OngeldigeResultaatVraag2D("the model was changed after its calculation; calculate it again first");
  // A list is tested when its part of the report is asked for, so old entries in a list that is
  // switched off do no harm. The bars are used by every part and are tested in each case.
  if (k.BasisBelastingenUitvoeren) binnen(k.UitvoerBasisBelastingen, r.AantalBasisBelastingen, "base load case");
  if (k.CombinatiesUitvoeren) binnen(k.UitvoerCombinaties, r.AantalCombinaties, "load combination");
  if (k.OmhullendeBasisUitvoeren) binnen(k.UitvoerOmhullendeBasis, r.AantalBasisBelastingen, "base load case");
  if (k.OmhullendeCombinatiesUitvoeren) binnen(k.UitvoerOmhullendeCombinaties, r.AantalCombinaties, "load combination");
  binnen(k.UitvoerStaven, r.AantalStaven, "bar");
}

// The number of divisions at which forces and checks are formed for the report; how many of the
// points are printed is decided separately by AantalSneden.
int AantalPuntenUitvoer2D(const NumeriekeUitvoerKeuze2D& keuze) { return keuze.VerplaatsingenUitvoeren ? 400 : 200; }

// An envelope over combinations needs at least two of them, whereas one over base cases is made
// whenever it is asked for.
bool OmhullendeVolgt2D(const Model& m, const NumeriekeUitvoerKeuze2D& keuze) {
  return keuze.OmhullendeBasisUitvoeren || (keuze.OmhullendeCombinatiesUitvoeren && m.AantalCombinaties > 1);
}

// Writes the head, then the base cases, then the combinations. The document is left open when
// envelopes follow, so the caller has to append them to get a complete RTF text.
std::string UitvoerStaven2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                 const NumeriekeUitvoerKeuze2D& keuze, const std::string& bestandsNaam,
                                 const std::string& datum, const NumeriekeVoortgang2D& voortgang, MaxUnity2D* unity,
                                 std::vector<std::string>* meldingen) {
  // 1. The choices are checked before anything is written.
  ControleerNumeriekeKeuze2D(m, r, keuze);
  nr2d::Regels w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat);
  const int n = AantalPuntenUitvoer2D(keuze);
  // The order of these values is the order of the fields in the struct. `n` comes before the
  // printed points because they are picked from its divisions.
  RapportNumeriekrapport2d rp{m, r, keuze, w, instellingen.TaalOffset, n, AfdrukPunten(n, AantalPuntenAfdruk(keuze.AantalSneden, n)),
             unity, meldingen};
  auto T = [&](int i) { return rp.T(i); };
  auto meld = [&](const std::string& s) {
    if (voortgang.Melding) voortgang.Melding(s);
  };
  // 2. The head.
  nr2d::DocumentBegin(w);
  w.Regel(rapport::MSS(14).In(kleur::Rood).Vet().Onder(), T(1759));
  w.LegeRegel();
  w.Regel(rapport::TNR(10), T(1760));
  w.AlineaRegel(T(387) + std::string(ProgrammaVersie));
  w.AlineaRegel(T(1761) + (datum.empty() ? TijdNu("%Y-%m-%d %H:%M:%S") : datum));
  w.LegeRegel();
  RTFSchrijfTekst(w.Stroom(), w.Rtf(), m.KopTekst);
  // Sets the font anew, since the user's head text was written straight to the stream and not
  // through the line writer.
  w.OpmaakRegel(rapport::TNR(10));
  w.AlineaRegel(T(1762) + bestandsNaam);
  if (m.OntwerpOptie.Ingeschakeld && m.SpanningsBerekening2D &&
      std::any_of(m.StEig.Aangepast.begin(), m.StEig.Aangepast.end(), [](bool a) { return a; })) {
    // One warning in the head when at least one bar has an adjusted section; the bars themselves
    // repeat it above their tables.
    w.OpmaakRegel(rapport::TNR(10).In(kleur::Rood));
    w.AlineaRegel(T(1763));
  }
  w.LegeRegel();
  int geschreven = 0;
  // 3. Base load cases.
  if (keuze.BasisBelastingenUitvoeren) {
    // A nonlinear calculation gets a list of what was taken into account, instead of the plain
    // title for base cases.
    if (NietLineair2D(m)) {
      const rapport::Opmaak o = rapport::TNR(12).In(kleur::Rood).Vet();
      // At most one of these three lines appears: hinges alone, geometry alone or both. The line
      // on plastic springs is independent of them.
      if (m.PlastischeScharnierenBerekenen && !m.GeometrischNietLineair2D) w.Regel(o, T(1765));
      if (!m.PlastischeScharnierenBerekenen && m.GeometrischNietLineair2D) w.Regel(o, T(1766));
      if (m.PlastischeScharnierenBerekenen && m.GeometrischNietLineair2D) w.Regel(o, T(1767));
      if (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren) w.Regel(o, T(1768));
      const double f = BelastingFactor(m);
      if (f != 1.0) {
        w.Regel(o, T(1769) + rapport::F(f, 8, 4));
        // Collapse is reported when the load factor stays below the upper bound found. With a
        // bound of 2.0, a factor of 1.8 is below 1.999998 and reports it; a factor of 2.0 does
        // not, unless the results say collapse was reached. The small margin absorbs rounding.
        const bool bezwijk =
            (m.BezwijkBerekeningNietLineair && 0.999999 * m.BovengrensVermenigvuldiger > f) || r.BezwijkenBereikt;
        w.Regel(rapport::TNR(10).In(kleur::Rood).Vet(), T(bezwijk ? 1770 : 2461));
      }
      for (const std::string& regel : IteratieRegels(r.Iteratie, instellingen.TaalOffset))
        w.Regel(rapport::TNR(10), regel);
      if (r.NietGeconvergeerd)
        w.Regel(rapport::TNR(10).In(kleur::Rood).Vet(), NietGeconvergeerdTekst(instellingen.TaalOffset));
    } else {
      w.Regel(rapport::TNR(14).In(kleur::Rood).Vet().Onder(), T(1764));
    }
    for (int c : keuze.UitvoerBasisBelastingen) {
      // Announces the case before its bars are calculated, so a long run shows what it is working
      // on.
      meld(T(1771) + IntToStr(c));
      w.LegeRegel();
      rapport::GevalKop(w, T(1771) + IntToStr(c), 32, Bijgesneden(m.BasisBelastingTeksten[c]));
      w.LegeRegel();
      rp.Staven(BelastingKeuze2D::Basis(c), geschreven, voortgang);
    }
  }
  // 4. Load combinations.
  if (keuze.CombinatiesUitvoeren && m.AantalCombinaties > 0) {
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(rapport::TNR(14).In(kleur::Rood).Vet().Onder(), T(1772));
    w.LegeRegel();
    for (int k : keuze.UitvoerCombinaties) {
      meld(T(1773) + IntToStr(k));
      w.LegeRegel();
      const std::string tekst = Bijgesneden(m.CombinatieTeksten[k]);
      rapport::GevalKop(w, T(1773) + IntToStr(k), 35, tekst);
      // A combination without a text gets no extra blank line between its heading and the list of
      // its members.
      if (!tekst.empty()) w.LegeRegel();
      rapport::CombinatieLeden(w, T(1774), CombinatieLedenVan(m, k));
      w.LegeRegel();
      rp.Staven(BelastingKeuze2D::Combinatie(k), geschreven, voortgang);
    }
  }
  w.Regel(rapport::CN(10), std::string(81, '-'));
  // 5. The end, unless the envelopes follow and close the document.
  if (!OmhullendeVolgt2D(m, keuze) || NietLineair2D(m)) {
    // Reached under the exact opposite of the condition with which NumeriekRapport2DTekst appends
    // the envelopes. Keep the two in step, or the RTF text is closed twice or not at all.
    w.Regel(rapport::TNR(12).Vet(), T(1775));
    if (w.Rtf()) RTFAfsluiten(w.Stroom());
  }
  return w.Inhoud();
}

std::string NumeriekRapport2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                   const NumeriekeUitvoerKeuze2D& keuze, const std::string& bestandsNaam,
                                   const std::string& datum, const NumeriekeVoortgang2D& voortgang, MaxUnity2D* unity,
                                   std::vector<std::string>* meldingen) {
  // Checked here as well, because UitvoerStaven2DTekst does not run when envelopes alone are asked
  // for.
  ControleerNumeriekeKeuze2D(m, r, keuze);
  const bool perGeval = keuze.BasisBelastingenUitvoeren || keuze.CombinatiesUitvoeren;
  std::string tekst;
  if (perGeval) tekst = UitvoerStaven2DTekst(m, r, instellingen, keuze, bestandsNaam, datum, voortgang, unity, meldingen);
  // No envelopes are made for a nonlinear calculation. The envelope writer is told whether text
  // precedes it, and gets the first ten characters of the date, which hold the day without the
  // time.
  if (OmhullendeVolgt2D(m, keuze) && !NietLineair2D(m))
    tekst += OmhullendenStaven2DTekst(m, r, instellingen, keuze, bestandsNaam, perGeval,
                                      datum.empty() ? std::string() : datum.substr(0, 10), voortgang, meldingen);
  return tekst;
}

// Returns false when writing is not allowed and true once the file is there. Errors from the
// choice or the calculation leave as exceptions.
bool SchrijfNumeriekRapport2D(const std::string& pad, const Model& m, const Resultaten2D& r,
                              const Instellingen& instellingen, const NumeriekeUitvoerKeuze2D& keuze, Shell& shell,
                              const NumeriekeVoortgang2D& voortgang, MaxUnity2D* unity) {
  if (!MagRapportSchrijven(pad, instellingen.ExterneEditor, instellingen.TaalOffset, shell)) return false;
  std::vector<std::string> meldingen;
  // The whole text is formed before the write starts, so an exception on the way cannot leave half
  // a report. The messages are shown afterwards, when the file exists.
  const std::string tekst = NumeriekRapport2DTekst(m, r, instellingen, keuze, pad, {}, voortgang, unity, &meldingen);
  WriteFileAtomic(pad, Utf8ToCp1252(tekst));
  ToonRapportMeldingen(meldingen, shell);
  return true;
}

// Passes the lists on as pointers into `keuze`, so they are valid for the length of this call.
std::vector<QuickScanRegel2D> QuickScanRegels2D(const MaxUnity2D& unity, const NumeriekeUitvoerKeuze2D& keuze) {
  QuickScanKeuze k;
  k.BasisBelastingenUitvoeren = keuze.BasisBelastingenUitvoeren;
  k.CombinatiesUitvoeren = keuze.CombinatiesUitvoeren;
  k.UitvoerBasisBelastingen = &keuze.UitvoerBasisBelastingen;
  k.UitvoerCombinaties = &keuze.UitvoerCombinaties;
  k.UitvoerStaven = &keuze.UitvoerStaven;
  return QuickScanRegels(unity, k);
}

std::string UnityQuickScanTekst(const Model& m, const Instellingen& instellingen, const MaxUnity2D& unity,
                                const NumeriekeUitvoerKeuze2D& keuze, const std::string& datum) {
  // The quick scan counts cases from 1 and IsVoorgespannenStaaf from 0, hence the − 1.
  const auto voorgespannen = [&m](int staaf, int geval) { return IsVoorgespannenStaaf(m, staaf, geval - 1); };
  return UnityQuickScanSamenvatting(m, instellingen, QuickScanRegels2D(unity, keuze), voorgespannen, datum);
}

// Runs the full report over the cases for the sake of the unity checks it stores on the way, and
// writes only the summary made from them.
bool SchrijfUnityQuickScan2D(const std::string& pad, const Model& m, const Resultaten2D& r,
                             const Instellingen& instellingen, const NumeriekeUitvoerKeuze2D& keuze, Shell& shell,
                             const NumeriekeVoortgang2D& voortgang) {
  if (!MagRapportSchrijven(pad, instellingen.ExterneEditor, instellingen.TaalOffset, shell)) return false;
  // Works on a copy so the caller's choice stays as it was. Without displacements the bars are
  // divided in 200, and without envelopes no time goes into text that is thrown away.
  NumeriekeUitvoerKeuze2D k = keuze;
  k.VerplaatsingenUitvoeren = false;
  k.OmhullendeBasisUitvoeren = k.OmhullendeCombinatiesUitvoeren = false;
  // Sized for the whole model and not for the selection, because BewaarUnity stores under the
  // model's own case, combination and bar numbers.
  MaxUnity2D unity = MaxUnity2D::Voor(m.AantalBasisBelastingen, m.AantalCombinaties, m.AantalStaven);
  std::vector<std::string> meldingen;
  (void)UitvoerStaven2DTekst(m, r, instellingen, k, pad, {}, voortgang, &unity, &meldingen);
  WriteFileAtomic(pad, Utf8ToCp1252(UnityQuickScanTekst(m, instellingen, unity, k)));
  ToonRapportMeldingen(meldingen, shell);
  return true;
}
