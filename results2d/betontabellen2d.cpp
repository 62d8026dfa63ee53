/*
 * Writes the concrete tables of a plane-frame bar: forces, stresses and checks for a prestressed
 * bar, forces and required reinforcement for a reinforced one. The functions share a BetonContext,
 * which carries the model, the results, the language, the points to print and the writer, so the
 * order of the calls is the order of the text. A head function comes before its row functions,
 * because the rows are padded by hand to fit the columns of that head. The design and check values
 * themselves come from functions called per point; here they are selected, coloured and formatted.
 */
#include "results2d/betontabellen2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bardiagrams/staafspanningen2d.h"
#include "core/algemeen.h"
#include "design/beton/wapening.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results2d/voorspancontrole2d.h"
#include "solver2d/berekening2d.h"

namespace nr2d {

namespace {

using Eenheden4 = std::array<const char*, 4>;  // kN-m, kN-mm, N-m, N-mm

// Indexed by SI(), so the order of the rows must follow the unit codes 1 to 4. The spacing lines
// up with kVoorspanStreep and with the fixed gaps in SchrijfVoorspanRijen; change them together.
constexpr Eenheden4 kVoorspanEenheden = {
    "       [m]        [kN]         [kN]       [kN.m]      [N/mm2]    [N/mm2]        [-]             [-]",
    "       [mm]       [kN]         [kN]       [kN.mm]     [N/mm2]    [N/mm2]        [-]             [-]",
    "       [m]        [N]          [N]        [N.m]       [N/mm2]    [N/mm2]        [-]             [-]",
    "       [mm]       [N]          [N]        [N.mm]      [N/mm2]    [N/mm2]        [-]             [-]"};
constexpr const char* kVoorspanStreep =
    "--------------+-------------+-----------+-----------+----------+----------+----------------+-------------";

// Indexed by Eenheid() and not by SI(), since this table also has the two pound rows, which SI()
// would never reach: it clamps the code to 1 to 4.
constexpr std::array<const char*, 6> kWapeningKrachtEenheden = {
    "       [m]        [kN]          [kN]       [kN.m]     [kN.m]        [kN.m]",
    "       [mm]       [kN]          [kN]       [kN.mm]    [kN.mm]       [kN.mm]",
    "       [m]        [N]           [N]        [N.m]      [N.m]         [N.m]",
    "       [mm]       [N]           [N]        [N.mm]     [N.mm]        [N.mm]",
    "      [in]        [lb]          [lb]      [lb.in]     [lb.in]       [lb.in]",
    "      [ft]        [lb]          [lb]      [lb.ft]     [lb.ft]       [lb.ft]"};
constexpr const char* kWapeningKrachtStreep =
    "-------------+--------------+-----------+------------+--------------+-----------";
constexpr const char* kWapeningStreep =
    "------------+-----------------+---------------+----------------+------------------+-----------------";
constexpr const char* kOmhullendeStreep =
    "-------------+--------------+----------------+--------------+-------------";

/// The unit pair 0..3 of an SI model (kN-m, kN-mm, N-m, N-mm).
std::size_t SI(const Model& m) { return static_cast<std::size_t>(std::clamp<int>(m.Eenheden[1], 1, 4) - 1); }
/// Lengths in metres (kN-m and N-m).
bool Meter(const Model& m) { return m.Eenheden[1] == 1 || m.Eenheden[1] == 3; }

// The bar is 1-based but the column counts from 0. The callers here read columns 1 to 4 as fck,
// fyk and the covers cBoven and cOnder.
double BetonKolom(const Model& m, int b, std::size_t kolom) {
  if (!StaafInModel(m, b)) return 0.0;  // a bar the model does not hold has no values
  return m.StEig.StaafGewapendbeton[static_cast<std::size_t>(b - 1)][kolom];
}

// The line that opens the rows of a table: the first node of the bar in red, then the bar number
// four points larger in blue.
void KnoopEnStaaf(BetonContext& c, int b, int s) {
  c.w.Regel(TNR(s).In(kleur::Rood).Vet().Cursief(), c.T(1675) + IntToStr(StaafKnopenVan(c.m, b)[0]));
  c.w.Regel(TNR(s + 4).In(kleur::Blauw).Vet(), StrInt(b, 3));
}

}  // namespace

std::string BetonContext::T(int i) const { return TResourceLocalizer::Tekst(taal, i); }

void SchrijfAlleenSI(BetonContext& c, bool voorspanning) {
  c.w.LegeRegel();
  c.w.Regel(TNR(10).In(kleur::Rood).Cursief(), c.T(voorspanning ? 5138 : 4194));
}

// ---- A prestressed bar -------------------------------------------------------------------

void SchrijfVoorspanKop(BetonContext& c, int b) {
  const Model& m = c.m;
  // 1. The section note.
  double breedte = -1, hoogte = 0;
  // StaafInModel comes first in the condition below, so the table of prismatic bars is not read
  // for a bar outside the model.
  bool variabel = false;
  if (StaafInModel(m, b) && m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)]) {
    const double A = SE(m, b, SE2D::A);
    // A prismatic bar is described by A and I, so the note shows the rectangle that has both: from
    // A = b·h and I = b·h³/12 follows h = √(12·I/A), then b = A/h. With A = 0.15 and I = 0.003125
    // this gives h = 0.5 and b = 0.3. The test on A avoids a division by zero; without a height
    // the width stays -1.
    hoogte = A > 0 ? std::sqrt(12 * SE(m, b, SE2D::I) / A) : 0.0;
    if (hoogte > 0) breedte = A / hoogte;
  } else {
    breedte = SE(m, b, SE2D::Breedte);
    hoogte = SE(m, b, SE2D::HoogteI);
    // Heights at the two ends that differ by 1e-6 or more count as tapered, and the note then
    // prints a text where the single height would stand.
    variabel = std::abs(SE(m, b, SE2D::HoogteI) - SE(m, b, SE2D::HoogteJ)) >= 1e-6;
  }
  auto getal = [&](double x) { return c.w.Emacht() ? E3(x) : F(x, 6, 3); };
  const std::string eenheid = Meter(m) ? " [m]" : " [mm]";
  c.w.Regel(TNR(9).In(kleur::Blauw).Cursief(), c.T(5122) + ". " + c.T(2065) + getal(breedte) + eenheid + c.T(5165) +
                                                   (variabel ? c.T(5115) : getal(hoogte)) + eenheid + " " + c.T(5166));
  // 2. The head.
  c.w.Regel(CN(8).Vet(), c.T(5123));
  // The units line has no format of its own and follows the bold 8-point line above it.
  c.w.AlineaRegel(kVoorspanEenheden[SI(m)]);
  KnoopEnStaaf(c, b, 8);
  c.w.Regel(CN(8).Vet(), kVoorspanStreep);
}

// A value from 1e10 up stands for a check without a usable number and becomes a text, always red.
// Otherwise the width sets the decimals: three up to width 7, four above it, so 1.25 is written as
// 1.250 or 1.2500. Red starts above 1; exactly 1 is not red.
UnityULS UnityULSTekst(const BetonContext& c, double u, int breedte) {
  if (u >= 1e10) return {c.T(5147), true};
  return {F(u, breedte, breedte <= 7 ? 3 : 4), u > 1};
}

void SchrijfVoorspanRijen(BetonContext& c, int b, const Krachtsverdeling2D& kv) {
  Regels& w = c.w;
  // The allowable tension belongs to the bar, so one value serves all its points.
  const double ft = SE(c.m, b, SE2D::MaxTrek);
  const Opmaak gewoon = CN(8), rood = CN(8).In(kleur::Rood), groen = CN(8).In(kleur::Groen);
  for (int i : c.punten) {
    const std::size_t k = static_cast<std::size_t>(i);
    const VoorspanControle2D u = VoorspanControleLangsStaaf2D(c.m, kv, i);
    const double x = kv.Plaats(i), N = kv.VoorspanKrachtVerdeling[k], V = kv.DwarsKrachtVerdeling[k],
                 M = kv.MomentVerdeling[k];
    // 1. The forces.
    w.Lijn(gewoon) << (w.Emacht() ? " " + E3(x) + "   " + E3(N) + "    " + E3(V) + "  " + E3(Min(M))
                                  : "   " + F(x, 9, 3) + "   " + F(N, 9, 3) + "     " + F(V, 9, 3) + "   " +
                                        F(Min(M), 9, 3));
    // 2. The stresses: the one above the allowable tension in red when the other is not.
    const bool boven = u.SpanningBoven > ft, onder = u.SpanningOnder > ft;
    // Red points at the one fibre that causes the failure. With ft = 3, stresses of 4.2 above and
    // 1.0 below colour the upper one; if both pass 3 neither is coloured, and the verdict further
    // on carries the message alone.
    const bool alleen = !u.Voldoet && boven != onder;
    w.Run(alleen && boven ? rood : gewoon) << (w.Emacht() ? "  " + E3(u.SpanningBoven) : "    " + F(u.SpanningBoven, 7, 3));
    w.Run(alleen && onder ? rood : gewoon) << (w.Emacht() ? "  " + E3(u.SpanningOnder) : "     " + F(u.SpanningOnder, 7, 3));
    // 3. - 4. The check.
    if (u.NietGescheurd) {
      // An uncracked point is finished with this text: no verdict and no unity value follow.
      w.Run(groen) << "  " + c.T(5126);
    } else {
      w.Run(u.Voldoet ? groen : rood) << "    " + c.T(u.Voldoet ? 5125 : 5124) + "    ";
      // The order of these tests matters: the unity value is printed only after both cases with a
      // message of their own, no result and over-reinforced, have been ruled out.
      if (u.GeenUitkomst) {
        w.Run(rood) << c.T(5120);
      } else if (u.OverGewapend) {
        w.Run(rood) << EigenTekst(c.taal, "Overgewapend: de drukzone ligt niet in de doorsnede",
                                  "Over-reinforced: the compression zone lies outside the cross-section",
                                  "Überbewehrt: die Druckzone liegt außerhalb des Querschnitts");
      } else {
        const UnityULS t = UnityULSTekst(c, u.Unity, 7);
        w.Run(t.rood ? rood : groen) << t.tekst;
      }
    }
    w.Eind();
  }
}

double SchrijfVoorspanSamenvatting(BetonContext& c, const Krachtsverdeling2D& kv) {
  // Start values outside the range of real checks, so the first value found replaces both. If
  // grootste is still -1e30 after the loop, no point gave a unity value.
  double grootste = -1e30, kleinste = 1e30;
  // Runs over every point of the distribution and not just over c.punten, so the maximum may
  // belong to a point that has no row in the table.
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    const VoorspanControle2D u = VoorspanControleLangsStaaf2D(c.m, kv, i);
    const std::optional<double> unity = VoorspanUnity2D(u);
    if (!unity) continue;
    grootste = std::max(grootste, *unity);
    kleinste = std::min(kleinste, *unity);
  }
  const bool gevormd = grootste > -1e30;
  auto waarde = [&](double v) {
    if (!gevormd) return void(c.w.Run(CN(10).Vet()) << c.T(1684));
    const UnityULS t = UnityULSTekst(c, v, 8);
    // The text for an unusable value is red without bold; a real number is bold, and red or green
    // by the same limit as in the rows.
    if (v >= 1e10) c.w.Run(CN(10).In(kleur::Rood)) << t.tekst;
    else c.w.Run(CN(10).Vet().In(t.rood ? kleur::Rood : kleur::Groen)) << t.tekst;
  };
  c.w.Lijn(CN(10).Vet()) << "Max. unity check ULS: ";
  waarde(grootste);
  c.w.Eind();
  c.w.Run(CN(10).Vet()) << "  Min. unity check ULS: ";
  waarde(kleinste);
  c.w.Eind();
  // The caller gets 0 when no point gave a value, so that the start value -1e30 does not reach a
  // later comparison.
  return gevormd ? grootste : 0.0;
}

// ---- A reinforced bar ----------------------------------------------------------------------

void SchrijfWapeningKrachtKop(BetonContext& c, int b) {
  const Model& m = c.m;
  // EC5 counts as elastic here. This choice decides which of the two buckling settings matters for
  // the note: KnikControleElastisch with an elastic stress check, KnikControleEC3 otherwise.
  const bool elastisch = m.SpanningsControleElastisch || m.SpanningsControleEC5;
  if ((elastisch && m.KnikControleElastisch) || (!elastisch && m.KnikControleEC3))
    c.w.Regel(CN(9).In(kleur::Rood).Cursief(), c.T(1676));
  c.w.Regel(CN(9).Vet(), c.T(1677));
  c.w.AlineaRegel(kWapeningKrachtEenheden[static_cast<std::size_t>(Eenheid(m.Eenheden))]);
  KnoopEnStaaf(c, b, 9);
  c.w.Regel(CN(9).Vet(), kWapeningKrachtStreep);
}

void SchrijfWapeningKrachtRij(BetonContext& c, const Krachtsverdeling2D& kv, const WapeningsVerdeling2D& wv, int i) {
  // One index serves both distributions, so wv must have been made from this kv or at least with
  // the same points.
  const std::size_t k = static_cast<std::size_t>(i);
  const double x = kv.Plaats(i), N = kv.NormaalKrachtVerdeling[k], V = kv.DwarsKrachtVerdeling[k],
               M = kv.MomentVerdeling[k], W1 = wv.WapeningVerdeling1[k], W2 = wv.WapeningVerdeling2[k];
  // Both formats write the columns in the order of the head: place, N, V, M and the two
  // reinforcement moments. The moments pass through Min, the forces do not.
  c.w.Regel(CN(9), c.w.Emacht() ? " " + E3(x) + "   " + E3(N) + "    " + E3(V) + "  " + E3(Min(M)) + "    " +
                                      E3(Min(W1)) + "    " + E3(Min(W2))
                                : "   " + F(x, 9, 3) + "   " + F(N, 9, 3) + "     " + F(V, 9, 3) + "  " +
                                      F(Min(M), 9, 3) + "    " + F(Min(W1), 9, 3) + "     " + F(Min(W2), 9, 3));
}

void SchrijfWapeningTabel(BetonContext& c, int b, const Krachtsverdeling2D& kv, const WapeningsVerdeling2D& wv,
                          int huidigGeval) {
  const Model& m = c.m;
  Regels& w = c.w;
  const double fck = BetonKolom(m, b, 1), fyk = BetonKolom(m, b, 2), cBoven = BetonKolom(m, b, 3), cOnder = BetonKolom(m, b, 4);
  const double breedte = SE(m, b, SE2D::Breedte);
  // Designs one point. The moments go in as whole distributions together with the index, while the
  // normal force is that of the point alone. The height is taken at the place of the point, so a
  // tapered bar is designed with its local height.
  auto ontwerp = [&](int i) {
    return BerekenWapening2D(m, i, wv.WapeningVerdeling1, wv.WapeningVerdeling2, fck, fyk,
                             kv.NormaalKrachtVerdeling[static_cast<std::size_t>(i)], wv.CombinatieStaafVerdeling,
                             cBoven, cOnder, HoogteOpPlaats2D(m, b, kv.Plaats(i), kv.StaafLengte), breedte, huidigGeval);
  };
  // 1. The design at every printed point.
  std::vector<WapeningInPunt2D> p;
  // The design of all printed points comes before any output, because the choice between a table
  // and a single sentence depends on all of them. p[j] belongs to c.punten[j], and the rows below
  // reuse it without designing again.
  bool nodig = false;
  for (int i : c.punten) {
    p.push_back(ontwerp(i));
    nodig = nodig || p.back().AsBoven > 0 || p.back().AsOnder > 0 || p.back().Asw > 0;
  }
  // 2. - 3. The heading; no table when nothing is needed.
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), c.T(1720));
  // The heading above is already written, so a bar that needs nothing still shows that it was
  // designed.
  if (!nodig) {
    w.Regel(CN(8).Vet().Cursief(), c.T(4869));
    return;
  }
  // 4. The head.
  const bool meter = Meter(m);
  w.Regel(TNR(10).Cursief(), c.T(4834));
  w.Regel(CN(8).Vet(), c.T(1721));
  w.AlineaRegel(meter ? c.T(1722) + "   [mm2/m']" : c.T(1723) + "   [mm2/mm']");
  KnoopEnStaaf(c, b, 8);
  w.Regel(CN(8).Vet(), kWapeningStreep);
  // 5. The rows.
  auto asw = [&](double v) { return w.Emacht() ? E3(v) : F(v, 10, meter ? 0 : 8); };
  // Indexed by message code, so codes 1 to 19 fit and entry 0 stays unused.
  std::array<bool, 20> meldingen{};
  bool dwarskracht = false;
  double grootsteAsw = 0;
  for (std::size_t j = 0; j < c.punten.size(); ++j) {
    const WapeningInPunt2D& q = p[j];
    const double x = kv.Plaats(c.punten[j]);
    // Below 1 mm2 of reinforcement the compression zone is replaced by dashes; 0.6 mm2 therefore
    // shows an area rounded to 1 in the plain format, but no zone.
    auto zone = [&](double As, double xz) {
      return As >= 1 ? (w.Emacht() ? E2(xz) : F(xz, 9, 1)) : std::string("     ----");
    };
    auto procent = [](double v) { return "(" + F(v, 5, 3) + "%)"; };
    auto as = [&](double v) { return w.Emacht() ? E2(v) : F(v, 9, 0); };
    std::string rij = " " + (w.Emacht() ? E3(x) : F(x, 10, 3)) + " " + as(q.AsBoven) + " " + procent(q.PercentageBoven) +
                      "    " + zone(q.AsBoven, q.XPositief) + "  " + as(q.AsOnder) + " " + procent(q.PercentageOnder) +
                      "    " + zone(q.AsOnder, q.XNegatief) + "    ";
    dwarskracht = dwarskracht || q.DwarskrachtNodig;
    w.Lijn(CN(8)) << rij;
    // A number appears only when shear reinforcement is needed and its area is above 0; other
    // points get dashes and do not count for the largest value.
    if (q.DwarskrachtNodig && q.Asw > 0) {
      w << "   " + asw(q.Asw);
      grootsteAsw = std::max(grootsteAsw, q.Asw);
    } else {
      w << "      -------";
      w.Eind();
    }
    w.Run(CN(8)) << " " + (q.MeldingCode != 0 ? c.T(1727) + IntToStr(q.MeldingCode) : std::string());
    w.Eind();
    // The range test protects the array. A code outside it is still printed in the row above, but
    // gets no explanation under the table.
    if (q.MeldingCode > 0 && q.MeldingCode < static_cast<int>(meldingen.size()))
      meldingen[static_cast<std::size_t>(q.MeldingCode)] = true;
  }
  // 7. The meaning of the messages met, each once, in their order.
  if (std::any_of(meldingen.begin(), meldingen.end(), [](bool v) { return v; })) {
    w.LegeRegel();
    w.Regel(TNR(8).Vet(), c.T(1730));
    // Walking through the codes gives ascending order and one line per code, however many rows
    // carried it.
    for (int code = 1; code <= 19; ++code)
      if (meldingen[static_cast<std::size_t>(code)]) w.Regel(TNR(8), c.T(WapeningMeldingTekstPositie(code)));
  }
  // 8. The largest shear reinforcement.
  if (dwarskracht && grootsteAsw > 0)
    w.Regel(TNR(8).Vet(), c.T(4193) + asw(grootsteAsw) + (meter ? " [mm2/m']" : " [mm2/mm']"));
}

void SchrijfWapeningOmhullende(BetonContext& c, int b, const std::vector<BelastingKeuze2D>& gevallen) {
  const Model& m = c.m;
  Regels& w = c.w;
  // The envelope uses its own fixed grid of 200 steps, so the indices in c.punten must refer to
  // that grid and lie between 0 and 200.
  constexpr int n = 200;
  // The start values lie far outside real areas, so the first case replaces both the maximum and
  // the minimum at each point.
  std::vector<double> maxBoven(n + 1, -1e28), minBoven(n + 1, 1e28), maxOnder(n + 1, -1e28), minOnder(n + 1, 1e28);
  // Depends on the model alone, so it is made once and reused for each case.
  const std::vector<int> comb = CombinatieStaven2D(m);
  const double fck = BetonKolom(m, b, 1), fyk = BetonKolom(m, b, 2), cBoven = BetonKolom(m, b, 3), cOnder = BetonKolom(m, b, 4);
  const double breedte = SE(m, b, SE2D::Breedte);
  double stap = 0;
  // 1. - 2. The required reinforcement of every case at every point.
  for (const BelastingKeuze2D& bk : gevallen) {
    // The results hold the base cases first and the combinations after them, from slot 0. With 3
    // base cases, base case 2 is slot 1 and combination 2 is slot 3 + 2 - 1 = 4.
    const int slot = bk.BasisBelastingGekozen ? bk.Nummer - 1 : c.r.AantalBasisBelastingen + bk.Nummer - 1;
    Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(m, c.r, b, slot, n);
    // Has to come before the next steps, since the reinforcement moments and the design both read
    // kv and would otherwise work with the forces as they were before this call.
    RuisWeg(kv.NormaalKrachtVerdeling, kv.DwarsKrachtVerdeling, kv.MomentVerdeling, kv.StaafLengte);
    stap = kv.StapLengte;
    const WapeningsVerdeling2D wv = KrachtsverdelingCombinatieStaaf(m, c.r, slot, kv, comb);
    for (int i = 0; i <= n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      // The last argument is the base case counted from 0, or -1 for a combination.
      const WapeningInPunt2D p = BerekenWapening2D(
          m, i, wv.WapeningVerdeling1, wv.WapeningVerdeling2, fck, fyk, kv.NormaalKrachtVerdeling[k],
          wv.CombinatieStaafVerdeling, cBoven, cOnder, HoogteOpPlaats2D(m, b, kv.Plaats(i), kv.StaafLengte), breedte,
          bk.BasisBelastingGekozen ? bk.Nummer - 1 : -1);
      // Top and bottom are kept apart, and so are maximum and minimum: the four values in one row
      // may come from four different cases.
      maxBoven[k] = std::max(maxBoven[k], p.AsBoven), minBoven[k] = std::min(minBoven[k], p.AsBoven);
      maxOnder[k] = std::max(maxOnder[k], p.AsOnder), minOnder[k] = std::min(minOnder[k], p.AsOnder);
    }
  }
  // 3. Nothing needed at any printed point.
  bool allesNul = true;
  // One printed point with an area above 0 is enough for a table, hence the early break.
  for (int i : c.punten) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (maxBoven[k] > 0 || minBoven[k] > 0 || maxOnder[k] > 0 || minOnder[k] > 0) {
      allesNul = false;
      break;
    }
  }
  // 4. The head and the rows.
  w.Regel(TNR(12).Vet(), c.T(1720));
  if (allesNul) {
    w.Regel(CN(10).Vet().Cursief(), c.T(4869));
    return;
  }
  w.Regel(TNR(10).Cursief(), c.T(4834));
  w.Regel(CN(10).Vet(), c.T(4855));
  w.AlineaRegel("       [m]   |     [mm2]          [mm2]      |     [mm2]         [mm2]");
  w.Regel(TNR(10).In(kleur::Rood).Vet().Cursief(), c.T(1675) + IntToStr(StaafKnopenVan(m, b)[0]));
  w.Regel(TNR(12).In(kleur::Blauw).Vet(), StrInt(b, 3));
  w.Regel(CN(10).Vet(), kOmhullendeStreep);
  for (int i : c.punten) {
    const std::size_t k = static_cast<std::size_t>(i);
    // The distributions are gone after the loop over the cases, so the place is rebuilt from the
    // step: in a 10 m bar the step is 0.05 and point 100 lies at 5.000.
    const double x = i * stap;
    if (w.Emacht())
      w.Regel(CN(10), " " + E3(x) + "   " + E3(maxBoven[k]) + "     " + E3(minBoven[k]) + "       " + E3(maxOnder[k]) +
                          "     " + E3(minOnder[k]));
    else
      w.Regel(CN(10), "   " + F(x, 9, 3) + "   " + F(maxBoven[k], 9, 3) + "     " + F(minBoven[k], 9, 3) + "       " +
                          F(maxOnder[k], 9, 3) + "     " + F(minOnder[k], 9, 3));
  }
  w.Regel(TNR(10).Cursief(), c.T(4856));
}

}  // namespace nr2d
