/*
 * Turns the ordinates of a chosen influence line into curves drawn across the bars of the entered
 * model. PlotInvloedslijnen2D draws the frame through TekenGeometrie2D, which also settles the
 * scale, then writes the headings and asks InvloedslijnPassen2D for the curves. That function gets
 * the passes of the moving load, drops bars whose parts SegmentenGekoppeld2D cannot follow from
 * end to end, and keeps one of the three quantities. The shown case passes through IpGeval
 * wherever it is split into line and quantity, so heading and curves agree on it.
 */
#include "draw2d/invloedslijnplot2d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>
#include <utility>

#include "core/tabelelement.h"
#include "draw2d/vervormingsplot2d.h"
#include "influencelines/invloedsordinaten2d.h"
#include "influencelines/rijdendelast2d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

std::string IpT(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

int IpAantalLijnen(const InvloedslijnResultaten2D& r) { return static_cast<int>(r.ordinaten.size()); }

// With two lines the cases run from 0 to 5; case 6 or -1 falls back to 0. Without lines the result
// is 0 as well, so callers must still test for an empty list before indexing.
int IpGeval(const InvloedslijnResultaten2D& r, int getoond) {
  return getoond < 0 || getoond >= 3 * IpAantalLijnen(r) ? 0 : getoond;
}

/// The bar and the place used of influence line `n` (from 1) of the run's model (a place
/// entered near an end is that end); a line the model does not hold (a number from the
/// results) has neither.
std::pair<int, double> IpLijn(const InvloedslijnModel2D& im, int n) {
  const Model& o = im.origineel;
  if (n < 1 || n > o.AantalInvloedslijnen) return {0, 0.0};
  // The influence line tables are read at the line number itself, without subtracting 1. The place
  // from the extended model goes first, and the entered one serves when that table is too short.
  const std::size_t i = static_cast<std::size_t>(n);
  const auto& gebruikt = im.uitgebreid.Invloedslijnen.Plaats;
  return {o.Invloedslijnen.StaafNr[i], i < gebruikt.size() ? gebruikt[i] : o.Invloedslijnen.Plaats[i]};
}

// Replaces the first match only and leaves the text alone when there is none.
void IpVervang(std::string& s, const std::string& oud, const std::string& nieuw) {
  const auto p = s.find(oud);
  if (p != std::string::npos) s.replace(p, oud.size(), nieuw);
}

std::string IpWaarde(double v, bool emacht) {
  std::string s = emacht ? FormatFloat(" 0.00E+00;-0.00E+00", v) : StrFixed(v, 8, 4);
  if (s.size() > 15) s.resize(15);
  return s;
}

}  // namespace

bool SegmentenGekoppeld2D(const InvloedslijnModel2D& im, int staaf) {
  const Model& o = im.origineel;
  const Model& k = im.uitgebreid;
  // The number is tested against both the segment table and the bar count, since both are indexed
  // with it below.
  if (staaf < 1 || static_cast<std::size_t>(staaf) > im.segmenten.size() || staaf > o.AantalStaven) return false;
  const auto& seg = im.segmenten[static_cast<std::size_t>(staaf - 1)];
  if (seg.empty()) return false;
  // Two nodes join when they are one node or lie at one place (the two faces of a section,
  // also at a bar end, where the bar's end becomes a face of its own).
  const auto plek = [](const Model& m, int n, std::array<double, 2>& p) {
    if (n < 1 || n > m.AantalKnopen || static_cast<std::size_t>(n) > m.KnoopCoordinaten.size()) return false;
    const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)];
    if (c.size() < 2) return false;
    p = {c[0], c[1]};
    return true;
  };
  // The tolerance grows with the distance from the origin, as rounding in the coordinates does: at
  // 100 length units it is about 1e-7. Node a is looked up in the model passed in, node b in the
  // extended one.
  const auto samen = [&](const Model& ma, int a, int b) {
    std::array<double, 2> pa{}, pb{};
    if (!plek(ma, a, pa) || !plek(k, b, pb)) return false;
    return std::hypot(pa[0] - pb[0], pa[1] - pb[1]) <= 1e-9 * (1 + std::hypot(pa[0], pa[1]));
  };
  const auto eind = o.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  // The first node number belongs to the entered model; after the first part, knoop is a number of
  // the extended model. Mixing the two would look up the wrong coordinates.
  const Model* vorigModel = &o;
  int knoop = eind[0];
  for (int s : seg) {
    if (s < 1 || s > k.AantalStaven || static_cast<std::size_t>(s) > k.StaafKnopen.size()) return false;
    const auto n = k.StaafKnopen[static_cast<std::size_t>(s - 1)];
    if (!samen(*vorigModel, knoop, n[0])) return false;
    vorigModel = &k;
    knoop = n[1];
  }
  std::array<double, 2> pJ{}, pk{};
  return plek(o, eind[1], pJ) && plek(k, knoop, pk) &&
         std::hypot(pJ[0] - pk[0], pJ[1] - pk[1]) <= 1e-9 * (1 + std::hypot(pJ[0], pJ[1]));
}

std::vector<InvloedslijnPas2D> InvloedslijnPassen2D(const InvloedslijnResultaten2D& r, int getoond,
                                                    std::vector<int>* ongekoppeld) {
  std::vector<InvloedslijnPas2D> uit;
  if (IpAantalLijnen(r) == 0) return uit;
  const int g = IpGeval(r, getoond);
  // Case 4 gives lijn = 1, the second line, and q = 1, the shear force.
  const int lijn = g / 3, q = g % 3;
  const auto passen = RijdendeLast2D(r.model, r.ordinaten[static_cast<std::size_t>(lijn)]);
  // One entry more than there are bars, so that it can be indexed by the bar number itself.
  std::vector<bool> los(static_cast<std::size_t>(r.model.origineel.AantalStaven) + 1, false);
  for (int b = 1; b <= r.model.origineel.AantalStaven; ++b)
    if (!SegmentenGekoppeld2D(r.model, b)) {
      los[static_cast<std::size_t>(b)] = true;
      if (ongekoppeld) ongekoppeld->push_back(b);
    }
  for (const InvloedPas2D& p : passen) {
    if (Elem(los, static_cast<std::size_t>(p.staaf))) continue;
    InvloedslijnPas2D d;
    d.staaf = p.staaf;
    d.pas = p.pas;
    d.U.reserve(p.som.size());
    // Each point holds a sum per quantity; only the shown one is kept.
    for (const auto& s : p.som) d.U.push_back(s[static_cast<std::size_t>(q)]);
    uit.push_back(std::move(d));
  }
  return uit;
}

std::string InvloedslijnKop2D(const InvloedslijnResultaten2D& r, int getoond, int taal) {
  const Model& o = r.model.origineel;
  const int g = IpGeval(r, getoond);
  const int n = g / 3 + 1, q = g % 3;
  std::string kop = IpT(taal, q == 0 ? 2046 : (q == 1 ? 2047 : 2044));
  const std::string F = KrachtEenheidTekst(o.Eenheden), L = LengteEenheidTekst(o.Eenheden);
  // The brackets are part of the search text, so "[kN]" does not match inside "[kN.m]". When
  // either unit text is empty the heading keeps its own units.
  if (!F.empty() && !L.empty()) {
    IpVervang(kop, "[kN.m]", "[" + F + "." + L + "]");
    IpVervang(kop, "[kN]", "[" + F + "]");
  }
  const auto [staaf, plaats] = IpLijn(r.model, n);
  // A line without a valid bar gives node 0 instead of a read outside StaafKnopen.
  const int knoopI = staaf >= 1 && staaf <= o.AantalStaven ? o.StaafKnopen[static_cast<std::size_t>(staaf - 1)][0] : 0;
  return kop + std::to_string(staaf) + IpT(taal, 2045) + std::to_string(knoopI) + "):" + StrFixed(plaats, 7, 3);
}

InvloedslijnPlotUitkomst2D PlotInvloedslijnen2D(const Model& invoer, const InvloedslijnResultaten2D* r, Tekenaar2D& t,
                                                TekenOpties2D frame, const InvloedslijnPlotOpties2D& o) {
  InvloedslijnPlotUitkomst2D uit;
  const int taal = o.taalOffset;
  // With results present, the model they were calculated for is drawn instead of the current
  // input, so bar numbers and curves belong together.
  const Model& m = r ? r->model.origineel : invoer;
  // 2. The entered model.
  frame.venster = 2;
  frame.tekenModus = 2;
  // The title is emptied because the heading of the quantity is written further down at the very
  // place where TekenGeometrie2D puts its title.
  frame.titel.clear();
  uit.frame = TekenGeometrie2D(m, t, frame);
  const double W = t.W(), H = t.H();
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte() - 2, kleuren::Marine);
  t.SchrijfKop(RondPixel(0.47 * W), RondPixel(0.073 * H), IpT(taal, 2041) + o.factorTekst);
  if (!r || r->ordinaten.empty()) {
    uit.meldingen.push_back(IpT(taal, 9422));
    SchrijfPlotMeldingen2D(t, uit.meldingen);
    return uit;
  }
  // 3.–7. The line, its direction and its quantity.
  const int g = IpGeval(*r, o.getoond);
  const int n = g / 3 + 1, q = g % 3;
  t.ZetLettertype(t.FontGrootte() - 1, kleuren::Rood, true);
  t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.007 * H), IpT(taal, 1822) + StrInt(n, 3));
  t.ZetLettertype(t.FontGrootte() - 3, kleuren::Zwart, true);
  t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.045 * H), IpT(taal, m.OmgekeerdeLooprichting ? 2043 : 2042));
  t.SchrijfKop(RondPixel(0.025 * W) + 4, RondPixel(0.008 * H), InvloedslijnKop2D(*r, g, taal));
  const auto [lijnStaaf, plaats] = IpLijn(r->model, n);
  try {
    std::vector<int> los;
    const auto passen = InvloedslijnPassen2D(*r, g, &los);
    for (int b : los) uit.meldingen.push_back(IpT(taal, 9423) + std::to_string(b));
    // 10. Every pass of every bar across its axis.
    for (const InvloedslijnPas2D& p : passen) {
      double XI = 0, YI = 0, XJ = 0, YJ = 0;
      // These ends include eccentricities, so the curve starts from the drawn bar and not from its
      // nodes.
      if (!TekenStaafEinden2D(m, p.staaf, XI, YI, XJ, YJ)) continue;
      const double L = std::hypot(XJ - XI, YJ - YI);
      if (!(L > 0)) continue;
      const double c = (XJ - XI) / L, s = (YJ - YI) / L, f = o.factor;
      const int N = static_cast<int>(p.U.size()) - 1;
      auto punt = [&](int k) {
        const double x = static_cast<double>(k) / N, u = f * p.U[static_cast<std::size_t>(k)];
        // The response is set out along (-s, c), the bar's local y axis. Halfway a bar from (0, 0)
        // to (0, 4), u = 0.5 gives the point (-0.5, 2).
        return std::array<double, 2>{XI + x * (XJ - XI) - s * u, YI + x * (YJ - YI) + c * u};
      };
      // Clipped to the model's area also unzoomed: a large factor does not run the line
      // over the title and the axes' labels.
      t.ModelGebied(true);
      // Set again for each pass, because the section dot leaves a red pen behind.
      t.ZetPen(p.pas < 2 ? kleuren::Blauw : kleuren::Rood);
      auto vorig = punt(0);
      // Together with the closing line after the loop, this joins the curve to the bar ends, so
      // the end values show as ordinates.
      t.TekenLijnWereld(XI, YI, vorig[0], vorig[1]);
      for (int k = 1; k <= N; ++k) {
        const auto z = punt(k);
        t.TekenLijnWereld(vorig[0], vorig[1], z[0], z[1]);
        vorig = z;
      }
      t.TekenLijnWereld(vorig[0], vorig[1], XJ, YJ);
      const bool sectieStaaf = p.staaf == lijnStaaf;
      const double h = L / N;
      if (o.waardenPlotten) {
        t.ZetLettertype(t.FontGrootte() - (o.gezoemd ? 3 : 4), kleuren::Kastanje);
        auto schrijf = [&](int k) {
          const auto z = punt(k);
          t.SchrijfTekstWereld(IpWaarde(p.U[static_cast<std::size_t>(k)], o.emacht), z[0], z[1]);
        };
        schrijf(0);
        schrijf(N);
        if (sectieStaaf) {
          // The point nearest to the section: with L = 5 and N = 1000, h is 0.005 and a place of 2
          // gives point 400. The cap keeps the index within U.
          const int j = std::min(N, static_cast<int>(std::nearbyint(plaats / h)));
          schrijf(j);
          // A shear influence line jumps at its own section, so inside the bar the next point gets
          // its value written too.
          if (q == 1 && plaats > 0 && plaats < 0.999999 * L && j + 1 <= N) schrijf(j + 1);
        }
      }
      // The section: a red dot on the undeformed bar, on every pass.
      if (sectieStaaf) {
        t.ZetPen(kleuren::Rood);
        t.ZetPenseel(PenseelStijl::Vol, kleuren::Rood);
        t.TekenCirkelWereld(RondPixel(0.01 * W), XI + plaats / L * (XJ - XI), YI + plaats / L * (YJ - YI));
        t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
      }
    }
  } catch (const std::exception& e) {
    uit.meldingen.push_back(std::string(typeid(e).name()) + IpT(taal, 4940) + e.what() + "(117)");
  }
  // Placed after the try block so that the red brush of the dot does not stay in use when an
  // exception cut the drawing short.
  t.ZetPenseel(PenseelStijl::Vol, kleuren::Wit);
  SchrijfPlotMeldingen2D(t, uit.meldingen);
  return uit;
}
