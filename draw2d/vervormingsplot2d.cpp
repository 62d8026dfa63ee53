/*
 * Draws the deformed 2D frame over the undeformed one. PlotVervormingen2D first draws the frame
 * and headers, then picks the result slot of the shown base case or combination and draws bars,
 * labels and tied nodes from it. VervormdeStaafVan2D supplies a bar's displacements in model axes,
 * and Punt adds them, enlarged, to the straight bar. The spread of the end displacements met on
 * the way feeds VoorgesteldeVergroting2D. Messages are collected in the outcome and written once
 * the drawing is done or cannot go on.
 */
#include "draw2d/vervormingsplot2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <typeinfo>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modelkoppelingen.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"

namespace {

std::string VpT(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

/// Bar b is tension-only and slack in base case `geval` (from 0).
bool VpSlap(const Model& m, int b, int geval) {
  if (!StaafInModel(m, b)) return false;
  const auto& d = m.StEig.Draad[static_cast<std::size_t>(b - 1)];
  return d.DraadVormigeStaaf && Elem(d.StaafNietAanwezig, static_cast<std::size_t>(geval));
}

/// A tension-only bar is left out when it is slack in the shown base case, or in every
/// base case of the shown combination.
bool VpWeglaten(const Model& m, int b, bool basis, int getoond) {
  if (basis) return VpSlap(m, b, getoond);
  // The combination shown comes from the window: one the model no longer has leaves no bar out.
  if (getoond < 0 || getoond >= m.AantalCombinaties) return false;
  const auto& gevallen = m.CombinatieBasisBelastingen[static_cast<std::size_t>(getoond)];
  const int n = std::min<int>(m.AantalBasisBelastingenInCombinatie[static_cast<std::size_t>(getoond)],
                              static_cast<int>(gevallen.size()));
  // An empty combination must stop here: the loop below would find no case that keeps the bar, and
  // the bar would be left out.
  if (n <= 0) return false;
  // The combination lists base cases from 1 while VpSlap counts from 0: entry 3 becomes 2. One
  // case in which the bar is not slack is enough to draw it.
  for (int i = 0; i < n; ++i)
    if (!VpSlap(m, b, std::max(0, gevallen[static_cast<std::size_t>(i)] - 1))) return false;
  return true;
}

// The distance of a node's label from the node, right and down [px]: clear of the marker.
constexpr int kVpLabelAfstand = 5;

// A translation as its label shows it; rounding noise (at most 1e-9 of the largest
// translation `grootste` of the case) shows as 0, never as "4.49E-15" or "-0.00000".
std::string VpWaarde(double v, double grootste, bool emacht) {
  // With a largest translation of 12.5 the limit is 1.25E-8. When the largest is 0, only zero
  // itself passes, which also clears a minus sign.
  if (std::abs(v) <= 1e-9 * grootste) v = 0.0;
  std::string s = emacht ? FormatFloat(" 0.00E+00;-0.00E+00", v) : StrFixed(v, 8, 5);
  if (s.size() > 15) s.resize(15);
  return s;
}

}  // namespace

// `k` runs from 0 to kVervormingsDelingen2D. Only the displacement is multiplied by `f`; f = 0
// gives the undeformed bar.
std::array<double, 2> VervormdeStaaf2D::Punt(int k, double f) const {
  const double x = L > 0 ? static_cast<double>(k) / kVervormingsDelingen2D : 0.0;
  const auto& p = d[static_cast<std::size_t>(k)];
  return {XI + (XJ - XI) * x + f * p[0], YI + (YJ - YI) * x + f * p[1]};
}

VervormdeStaaf2D VervormdeStaafVan2D(const Model& m, const Resultaten2D& r, int staaf, int slot) {
  VervormdeStaaf2D v;
  v.staaf = staaf;
  TekenStaafEinden2D(m, staaf, v.XI, v.YI, v.XJ, v.YJ);
  v.L = std::hypot(v.XJ - v.XI, v.YJ - v.YI);
  const auto [nI, nJ] = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  v.knoopI = r.Verplaatsing(slot, nI);
  v.knoopJ = r.Verplaatsing(slot, nJ);
  // Filled before the length test, so that a bar without length still has points, and front() and
  // back() can be read.
  v.d.assign(kVervormingsDelingen2D + 1, {0.0, 0.0});
  if (!(v.L > 0)) return v;
  const double c = (v.XJ - v.XI) / v.L, s = (v.YJ - v.YI) / v.L;
  const Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(m, r, staaf, slot, kVervormingsDelingen2D);
  const Verplaatsingslijn2D lijn = VerplaatsingslijnStaaf2D(m, r, staaf, slot, kv);
  for (int k = 0; k <= kVervormingsDelingen2D; ++k) {
    const double w = Elem(lijn.StaafVerdeling2D, static_cast<std::size_t>(k));
    const double u = Elem(lijn.StaafVerdeling3D, static_cast<std::size_t>(k));
    // Turns the displacement from bar axes (u along, w across) to model axes. For a vertical bar,
    // with c = 0 and s = 1, w = 2 becomes (-2, 0). `StaafVerdeling3D` holds the part along the bar
    // here.
    v.d[static_cast<std::size_t>(k)] = {c * u - s * w, s * u + c * w};
  }
  return v;
}

// Rounds to two significant figures: D = 10 and R = 0.03 give v = 16.67, stap = 1 and a factor of
// 17. Without a usable span the factor is 1.
double VoorgesteldeVergroting2D(double D, double R) {
  if (R == 0 || !std::isfinite(R)) return 1.0;
  const double v = std::abs(0.05 * D / R);
  if (!(v > 0) || !std::isfinite(v)) return 1.0;
  const double stap = std::pow(10.0, std::floor(std::log10(v)) - 1);
  const double f = std::nearbyint(v / stap) * stap;
  // If the step is too small for a double and becomes 0, f is NaN and the unrounded v is used.
  return f > 0 ? f : v;
}

std::string VergrotingTekst2D(double f) {
  const std::string s = StrFixed(f, 8, 3);
  double terug = 0;
  // A factor such as 0.0002 would read as 0.000; the other notation then keeps it from looking
  // like zero.
  if (f != 0 && ParseReal(s, terug) && terug == 0) return FloatToStr(f);
  return s;
}

void SchrijfPlotMeldingen2D(Tekenaar2D& t, const std::vector<std::string>& meldingen) {
  if (meldingen.empty()) return;
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte() - 1, kleuren::Rood, true);
  // Starts halfway down, with lines two font sizes apart: height 600 and font size 10 give y =
  // 300, 320, 340.
  int y = RondPixel(0.5 * t.H());
  for (const std::string& s : meldingen) {
    t.SchrijfTekst(RondPixel(0.05 * t.W()), y, s);
    y += 2 * t.FontGrootte();
  }
}

VervormingsPlotUitkomst2D PlotVervormingen2D(const Model& invoer, const Resultaten2D* r, Tekenaar2D& t, TekenOpties2D frame,
                                             const VervormingsPlotOpties2D& o) {
  VervormingsPlotUitkomst2D uit;
  // When the results bring their own model, the frame, numbering and counts are taken from it, so
  // that they fit the displacements.
  const Model& m = r && r->RekenModel ? *r->RekenModel : invoer;
  const int taal = o.taalOffset;
  auto meld = [&uit](const std::string& s) {
    if (std::find(uit.meldingen.begin(), uit.meldingen.end(), s) == uit.meldingen.end()) uit.meldingen.push_back(s);
  };
  // 1. The undeformed frame with its title.
  frame.venster = 2;
  frame.tekenModus = 2;
  // The displacements are in the model's length unit, said in the title.
  frame.titel = VpT(taal, 2040);
  if (const std::string l = LengteEenheidTekst(m.Eenheden); !l.empty()) frame.titel += "  [" + l + "]";
  uit.frame = TekenGeometrie2D(m, t, frame);
  const double W = t.W(), H = t.H();
  // 2.–7. The factor and the shown case.
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte() - 2, kleuren::Marine);
  t.SchrijfKop(RondPixel(0.47 * W), RondPixel(0.073 * H), VpT(taal, 2041) + o.factorTekst);
  const bool nietLineair = m.GeometrischNietLineair2D || m.PlastischeScharnierenBerekenen ||
                           (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren);
  if (!o.basis && nietLineair) return uit;  // no combinations of a non-linear model
  const int getoond = std::max(0, o.getoond);
  if (!r) {
    meld(VpT(taal, 9320));
    SchrijfPlotMeldingen2D(t, uit.meldingen);
    return uit;
  }
  {
    t.HeelOppervlak();
    t.ZetLettertype(t.FontGrootte() - 1, kleuren::Rood, true);
    std::string beschrijving;
    if (o.basis) {
      t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.008 * H), VpT(taal, 2024) + StrInt(getoond + 1, 3));
      // The texts count from 1, `getoond` from 0.
      if (getoond < m.AantalBasisBelastingen) beschrijving = m.BasisBelastingTeksten[static_cast<std::size_t>(getoond + 1)];
      // A blank first base case gets a standard text when self-weight is calculated.
      if (beschrijving.find_first_not_of(" \t") == std::string::npos && getoond == 0 && m.EigenGewichtBerekenen)
        beschrijving = VpT(taal, 2049);
    } else {
      t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.008 * H), VpT(taal, 2025) + StrInt(getoond + 1, 3));
      if (getoond < m.AantalCombinaties) beschrijving = m.CombinatieTeksten[static_cast<std::size_t>(getoond + 1)];
    }
    const auto a = beschrijving.find_first_not_of(" \t");
    if (a != std::string::npos) {
      beschrijving = beschrijving.substr(a, beschrijving.find_last_not_of(" \t") - a + 1);
      t.ZetLettertype(t.FontGrootte() - 3, kleuren::Grijs);
      t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.042 * H), beschrijving);
    }
  }
  // Base cases fill the first slots and combinations follow: with 3 base cases the second
  // combination, getoond = 1, is slot 4.
  const int slot = o.basis ? getoond : r->AantalBasisBelastingen + getoond;
  if (slot >= r->AantalSlots() || static_cast<std::size_t>(slot) >= r->KnoopVerplaatsingen.size()) {
    meld(VpT(taal, 9320));
    SchrijfPlotMeldingen2D(t, uit.meldingen);
    return uit;
  }
  const double f = o.factor;
  // Reversed bounds: the first value replaces both, and with no bar drawn they stay reversed,
  // which the proposal below tests.
  double kleinste = 1e50, grootste = -1e50;
  // The largest translation of the case, the measure of rounding noise in the labels.
  double grootsteVerplaatsing = 0;
  // Taken over the nodes, also those whose bars are left out below, so the noise limit does not
  // depend on the bars shown.
  for (int k = 1; k <= m.AantalKnopen && k <= r->AantalKnopen; ++k) {
    const auto u = r->Verplaatsing(slot, k);
    grootsteVerplaatsing = std::max({grootsteVerplaatsing, std::abs(u[0]), std::abs(u[1])});
  }
  // A standard exception ends the drawing but not the function: it becomes a message, and the
  // proposal uses the bars reached so far.
  try {
    // 9.–11. Every bar along its line, its arms and its labels.
    const bool excentrisch = Excentriciteiten2DAanwezig(m);
    for (int b = 1; b <= m.AantalStaven && b <= r->AantalStaven; ++b) {
      // A bar left out also stays out of the span for the proposed factor.
      if (VpWeglaten(m, b, o.basis, getoond)) continue;
      const VervormdeStaaf2D v = VervormdeStaafVan2D(m, *r, b, slot);
      // Horizontal and vertical values share one span: ends displaced by (-0.01, 0) and (0.02,
      // 0.005) give 0.03.
      for (const auto& p : {v.d.front(), v.d.back()})
        for (double x : p) kleinste = std::min(kleinste, x), grootste = std::max(grootste, x);
      if (v.L > 0) {
        t.ModelGebied(o.gezoemd);
        t.ZetPen(kleuren::Blauw);
        auto vorig = v.Punt(0, f);
        for (int k = 1; k <= kVervormingsDelingen2D; ++k) {
          const auto p = v.Punt(k, f);
          t.TekenLijnWereld(vorig[0], vorig[1], p[0], p[1]);
          vorig = p;
        }
        const std::array<double, 4> e = Excentriciteit2D(m, b);
        if (excentrisch && (e[0] != 0 || e[1] != 0 || e[2] != 0 || e[3] != 0)) {
          const double pI = v.knoopI[2], pJ = v.knoopJ[2];
          // The offsets turned by the node's rotation, to first order (cos = 1, sin = angle):
          // offset (0, 0.2) and rotation 0.01 give (-0.002, 0.2). Each arm runs between the bar
          // end and the point this vector back from it.
          const std::array<double, 2> rI{e[0] - pI * e[1], pI * e[0] + e[1]}, rJ{e[2] - pJ * e[3], pJ * e[2] + e[3]};
          const auto P0 = v.Punt(0, f), P1 = v.Punt(kVervormingsDelingen2D, f);
          t.TekenLijnWereld(P0[0] - rI[0], P0[1] - rI[1], P0[0], P0[1]);
          t.TekenLijnWereld(P1[0] - rJ[0], P1[1] - rJ[1], P1[0], P1[1]);
        }
      }
      if (o.waardenPlotten) {
        t.ModelGebied(o.gezoemd);
        t.ZetLettertype(t.FontGrootte() - (o.gezoemd ? 3 : 4), kleuren::Kastanje);
        const auto label = [&](const std::array<double, 3>& u) {
          return "(" + VpWaarde(u[0], grootsteVerplaatsing, o.emacht) + "," +
                 VpWaarde(u[1], grootsteVerplaatsing, o.emacht) + ")";
        };
        // Beside the node, so that the node's marker does not hide the sign of the value.
        const Punt pI = t.Scherm(v.XI, v.YI), pJ = t.Scherm(v.XJ, v.YJ);
        // The labels stand at the undeformed bar ends, so the factor does not move them.
        t.SchrijfTekst(pI.x + kVpLabelAfstand, pI.y + kVpLabelAfstand, label(v.knoopI));
        t.SchrijfTekst(pJ.x + kVpLabelAfstand, pJ.y + kVpLabelAfstand, label(v.knoopJ));
      }
    }
    // 13. The tied nodes, each at its displaced place.
    if (m.GekoppeldeKnopenBerekenen) {
      t.ModelGebied(o.gezoemd);
      t.ZetPen(kleuren::Kastanje);
      for (int k = 1; k <= m.AantalGekoppeldeKnopen; ++k) {
        const auto& g = m.GekoppeldeKnopen[static_cast<std::size_t>(k)];
        // Ties with a node number outside the model are skipped, since the numbers minus 1 index
        // the coordinates.
        if (g.AfhKnoop < 1 || g.OnAfhKnoop < 1 || g.AfhKnoop > m.AantalKnopen || g.OnAfhKnoop > m.AantalKnopen) continue;
        const auto a = r->Verplaatsing(slot, g.OnAfhKnoop), d = r->Verplaatsing(slot, g.AfhKnoop);
        const auto& ca = m.KnoopCoordinaten[static_cast<std::size_t>(g.OnAfhKnoop - 1)];
        const auto& cd = m.KnoopCoordinaten[static_cast<std::size_t>(g.AfhKnoop - 1)];
        t.TekenLijnWereld(ca[0] + f * a[0], ca[1] + f * a[1], cd[0] + f * d[0], cd[1] + f * d[1]);
      }
    }
  } catch (const std::exception& e) {
    meld(std::string(typeid(e).name()) + VpT(taal, 4940) + e.what() + "(116)");
  }
  // 12. The proposed factor: 0.05 of the node extents' diagonal over the span of the end
  // displacements.
  if (o.voorstellen) {
    double x0 = 1e50, x1 = -1e50, y0 = 1e50, y1 = -1e50;
    for (int n = 0; n < m.AantalKnopen; ++n) {
      const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(n)];
      if (c.size() < 2) continue;
      x0 = std::min(x0, c[0]), x1 = std::max(x1, c[0]), y0 = std::min(y0, c[1]), y1 = std::max(y1, c[1]);
    }
    // Without usable coordinates x1 stays below x0 and D is 0, which leads to a factor of 1; so
    // does a plot in which no bar was reached.
    const double D = x1 >= x0 ? std::hypot(x1 - x0, y1 - y0) : 0.0;
    uit.voorstel = VoorgesteldeVergroting2D(D, grootste >= kleinste ? grootste - kleinste : 0.0);
  }
  SchrijfPlotMeldingen2D(t, uit.meldingen);
  return uit;
}
