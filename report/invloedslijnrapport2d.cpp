#include "report/invloedslijnrapport2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bardiagrams/staafspanningen2d.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "core/tabelelement.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "influencelines/rijdendelast2d.h"
#include "model/model.h"
#include "numbers/format.h"
#include "report/rapportbestand.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"
#include "texts/rekenmeldingen.h"

namespace {

constexpr std::array<const char*, 6> kEenheidKop = {
    "   [m]           [kN]            [kN]        [kN.m]", "   [mm]          [kN]            [kN]        [kN.mm]",
    "   [m]           [N]             [N]         [N.m]",  "   [mm]          [N]             [N]         [N.mm]",
    "  [in]           [lb]            [lb]       [lb.in]", "  [ft]           [lb]            [lb]       [lb.ft]"};

constexpr std::array<const char*, 6> kEenheidKopSpanningen = {
    "   [m]           [kN]            [kN]        [kN.m]     [N/mm2]       [N/mm2]",
    "   [mm]          [kN]            [kN]        [kN.mm]    [N/mm2]       [N/mm2]",
    "   [m]           [N]             [N]         [N.m]      [N/mm2]       [N/mm2]",
    "   [mm]          [N]             [N]         [N.mm]     [N/mm2]       [N/mm2]",
    "  [in]           [lb]            [lb]       [lb.in]    [lb/in2]      [lb/in2]",
    "  [ft]           [lb]            [lb]       [lb.ft]    [lb/in2]      [lb/in2]"};

/// The fibre stresses at the section of one influence line, when they can be shown: a bar
/// given by dimensions at its height at the section, a bar given by section values with
/// both moduli positive; not for a concrete bar whose reinforcement is designed, nor with
/// the stress calculation off. A bar given by section values under the Eurocode 3 check
/// (the elastic check off) shows 0.
struct SectieSpanningen {
  bool beschikbaar = false;
  bool rechthoek = false, nul = false;
  double b = 0, h = 0, A = 0, WBoven = 0, WOnder = 0;
  std::array<unsigned char, 2> eenheden{1, 1};
  VezelSpanningen2D Van(double N, double M) const {
    if (nul) return {};
    return rechthoek ? VezelSpanningenRechthoek2D(eenheden, N, M, b, h)
                     : VezelSpanningenDoorsnede2D(eenheden, N, M, A, WBoven, WOnder);
  }
};

SectieSpanningen SectieSpanningenVan(const InvloedslijnModel2D& im, int staaf, double plaats) {
  const Model& o = im.origineel;
  SectieSpanningen s;
  if (!o.SpanningsBerekening2D || staaf < 1 || staaf > o.AantalStaven || !SpanningenBerekenbaar(o, staaf)) return s;
  s.beschikbaar = true;
  s.eenheden = o.Eenheden;
  const auto& se = o.StEig.SE[staaf - 1];
  auto SE = [&se](std::size_t i) { return i < se.size() ? se[i] : 0.0; };
  const auto& pr = o.StEig.PrismatischeStaaf;
  s.rechthoek = static_cast<std::size_t>(staaf) < pr.size() && !pr[static_cast<std::size_t>(staaf)];
  if (s.rechthoek) {
    s.b = SE(10);
    s.h = HoogteOpPlaats2D(o, staaf, plaats, LengteOrigineel2D(im, staaf));
  } else {
    s.A = SE(1), s.WBoven = SE(4), s.WOnder = SE(5);
    s.nul = !o.SpanningsControleElastisch;
  }
  return s;
}

/// The extremes of the two fibre stresses with their bar and place.
struct SpanningsExtremen {
  std::array<InvloedExtreem2D, 2> max, min;  ///< ABOVE, UNDER
  SpanningsExtremen() {
    for (int i = 0; i < 2; ++i) max[static_cast<std::size_t>(i)].waarde = -1e50, min[static_cast<std::size_t>(i)].waarde = 1e50;
  }
  void Neem(const VezelSpanningen2D& v, int staaf, double x) {
    const double w[2] = {v.Boven, v.Onder};
    for (std::size_t i = 0; i < 2; ++i) {
      if (w[i] > max[i].waarde) max[i] = {w[i], staaf, x};
      if (w[i] < min[i].waarde) min[i] = {w[i], staaf, x};
    }
  }
};

struct Uitvoer {
  const InvloedslijnModel2D& im;
  RapportSchrijver& w;
  int taal;
  std::string T(int n) const { return TResourceLocalizer::Tekst(taal, n); }
  int KnoopI(int staaf) const { return im.origineel.StaafKnopen[static_cast<std::size_t>(staaf - 1)][0]; }
};

void TabelInvloedslijnrapport2d(Uitvoer& U, const InvloedPas2D& ps, int aantalPunten, const SectieSpanningen& sp, SpanningsExtremen& ext) {
  RapportSchrijver& w = U.w;
  const Opmaak rood = MSS(10).In(kleur::Rood);
  w.Regel(rood.Vet().Cursief().Onder(), U.T(1783) + IntToStr(ps.staaf));
  if (ps.pas > 1) w.Regel(MSS(9).In(kleur::Rood).Vet(), U.T(1800));
  if (ps.voorWaarschuwing) w.Regel(CN(9).Vet(), U.T(1801));
  if (ps.naWaarschuwing) w.Regel(CN(9).Vet(), U.T(1802));
  const std::size_t eenheid = static_cast<std::size_t>(EenheidIndex(U.im.origineel.Eenheden));
  w.Regel(CN(10).Vet(), U.T(sp.beschikbaar ? 1803 : 1805));
  w.AlineaRegel(sp.beschikbaar ? kEenheidKopSpanningen[eenheid] : kEenheidKop[eenheid]);
  w.Regel(CN(10), U.T(1804) + IntToStr(U.KnoopI(ps.staaf)));
  w.AlineaRegel(sp.beschikbaar ? "-----------+--------------+--------------+------------+------------+----------"
                               : "-----------------------------------------------------");
  const double dx = LengteOrigineel2D(U.im, ps.staaf) / (kInvloedsPunten - 1);
  const int stap = static_cast<int>(std::nearbyint(1000.0 / aantalPunten));
  int teller = 0;
  for (int p = 1; p <= kInvloedsPunten; ++p) {
    const bool afdrukken = p == 1 || p == kInvloedsPunten || teller == stap;
    if (afdrukken) teller = 0;
    ++teller;
    const double x = (p - 1) * dx;
    const auto& s = ps.som[static_cast<std::size_t>(p - 1)];
    VezelSpanningen2D v;
    if (sp.beschikbaar) {
      v = sp.Van(s[0], s[2]);
      ext.Neem(v, ps.staaf, x);
    }
    if (!afdrukken) continue;
    std::string regel;
    if (w.Emacht())
      regel = FmtE(x, 3) + "  " + FmtE(s[0], 3) + "     " + FmtE(s[1], 3) + "    " + FmtE(s[2], 3);
    else
      regel = FmtF(x, 7, 3) + "     " + FmtF(s[0], 10, 3) + "     " + FmtF(s[1], 10, 3) + "    " + FmtF(s[2], 10, 3);
    if (sp.beschikbaar)
      regel += w.Emacht() ? "    " + FmtE(v.Boven, 3) + "   " + FmtE(v.Onder, 3)
                          : "    " + FmtF(v.Boven, 9, 3) + "    " + FmtF(v.Onder, 9, 3);
    w.AlineaRegel(regel);
  }
  w.LegeRegel();
}

void ExtreemRegel(Uitvoer& U, int label, const InvloedExtreem2D& x) {
  RapportSchrijver& w = U.w;
  if (w.Emacht())
    w.AlineaRegel(U.T(label) + FmtE(x.waarde, 3) + "      " + FmtI(x.staaf, 3) + "      " + FmtE(x.plaats, 3));
  else
    w.AlineaRegel(U.T(label) + FmtF(x.waarde, 10, 3) + "      " + FmtI(x.staaf, 3) + "        " + FmtF(x.plaats, 8, 3));
}

void MaxMin(Uitvoer& U, int lijn, const InvloedExtremen2D& e, const SectieSpanningen& sp, const SpanningsExtremen& se) {
  RapportSchrijver& w = U.w;
  w.LegeRegel();
  w.Regel(MSS(12).In(kleur::Rood).Vet().Cursief().Onder(), U.T(1806) + IntToStr(lijn));
  w.Regel(CN(10).Vet(), U.T(1807));
  w.Regel(CN(10), "----------------+-------------+----------+-------------------");
  const int labels[6] = {1808, 1809, 1810, 1811, 1812, 1813};
  for (int i = 0; i < 6; ++i) {
    const InvloedExtreem2D& x = i % 2 == 0 ? e.max[static_cast<std::size_t>(i / 2)] : e.min[static_cast<std::size_t>(i / 2)];
    ExtreemRegel(U, labels[i], x);
  }
  w.LegeRegel();
  if (sp.beschikbaar) {
    ExtreemRegel(U, 1814, se.max[0]);
    ExtreemRegel(U, 1815, se.min[0]);
    ExtreemRegel(U, 1816, se.max[1]);
    ExtreemRegel(U, 1817, se.min[1]);
    w.LegeRegel();
  }
  w.LegeRegel();
}

}  // namespace

std::string InvloedslijnenTekst(const InvloedslijnModel2D& im, const std::vector<InvloedsOrdinaten2D>& ordinaten,
                                const Instellingen& instellingen, int aantalPunten) {
  aantalPunten = std::clamp(aantalPunten, 3, 1000);
  RapportSchrijver w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat);
  Uitvoer U{im, w, instellingen.TaalOffset};
  const Model& o = im.origineel;
  const Model& k = im.uitgebreid;
  // 2. Heading and the walking direction.
  w.LegeRegel();
  w.Regel(MSS(14).Vet().Onder(), U.T(1819));
  w.Regel(MSS(10).Vet().Cursief(), U.T(o.OmgekeerdeLooprichting ? 1821 : 1820));
  // The direction of the unit load and the signs of N, V and M.
  w.Regel(MSS(10).Cursief(), U.T(9530));
  w.LegeRegel();
  // 4. Every influence line.
  for (int lijn = 1; lijn <= o.AantalInvloedslijnen && static_cast<std::size_t>(lijn) <= ordinaten.size(); ++lijn) {
    const int s = o.Invloedslijnen.StaafNr[lijn];
    const double a = Elem(k.Invloedslijnen.Plaats, static_cast<std::size_t>(lijn));
    w.LegeRegel();
    w.Regel(MSS(12).In(kleur::Rood).Vet().Onder(), U.T(1822) + IntToStr(lijn));
    w.LegeRegel();
    w.Regel(MSS(10).In(kleur::Rood), U.T(1823) + IntToStr(s));
    w.AlineaRegel(U.T(1824) + FmtF(a, 7, 3) + U.T(1825 + LengteIndex(o.Eenheden)) + IntToStr(U.KnoopI(s)));
    // A place entered near an end is taken at the end: the lines are those of the end.
    const double gevraagd = Elem(o.Invloedslijnen.Plaats, static_cast<std::size_t>(lijn));
    if (std::fabs(gevraagd - a) > 1e-9 * std::max(1.0, LengteOrigineel2D(im, s)))
      w.AlineaRegel(U.T(6100) + FmtF(gevraagd, 0, 3));
    if (o.AantalLastStelsels > 1) {
      w.AlineaRegel(U.T(1830));
      w.AlineaRegel(U.T(1831));
    }
    w.LegeRegel();
    const auto passen = RijdendeLast2D(im, ordinaten[static_cast<std::size_t>(lijn - 1)]);
    const SectieSpanningen sp = SectieSpanningenVan(im, s, a);
    SpanningsExtremen se;
    for (const auto& ps : passen) TabelInvloedslijnrapport2d(U, ps, aantalPunten, sp, se);
    MaxMin(U, lijn, ExtremenVan(im, passen), sp, se);
  }
  // 5. The end.
  w.Regel(CN(10).Vet(), U.T(1832));
  w.LegeRegel();
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
  return w.Inhoud();
}

bool SchrijfUitvoerInvloedslijnen(const InvloedslijnModel2D& im, const std::vector<InvloedsOrdinaten2D>& ordinaten,
                                  const Instellingen& instellingen, const RekenOpties& opties, RapportRun2D& run,
                                  Shell& shell) {
  if (!RapportBestandVrij(run.UitvoerFile, instellingen.ExterneEditor, instellingen.TaalOffset, shell)) return false;
  if (opties.Form42Tonen) shell.Voortgang(TResourceLocalizer::Tekst(opties.TaalOffset, 1818));
  VoegToeAanRapportBestand(run.UitvoerFile,
                           InvloedslijnenTekst(im, ordinaten, instellingen, im.origineel.AantalPuntenInvloedslijn));
  run.VerstrekenTijd = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.Begin).count();
  MeldEindeBerekening(shell, opties, run.VerstrekenTijd);
  return true;
}
