/*
 * Draws the 2D model itself: border, title band, legends, axes, discs, bars, nodes and the symbols
 * for supports, springs, hinges, masses and bedding. TekenGeometrie2D works in a fixed order,
 * because the margins must be known before BepaalSchaal2D fits the model, and that scale must
 * stand before anything is placed in world coordinates. The scale and margins live in the
 * PlotToestand2D of the Tekenaar2D, where they remain for plots that draw over the result. Bar
 * ends come from TekenStaafEinden2D, so lines, numbers and symbols of a bar share the same
 * eccentric ends.
 */
#include "draw2d/modeltekening2d.h"

#include <algorithm>
#include <cmath>

#include "draw2d/symbolen2d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "texts/localizer.h"

namespace {

// Gives 0 for a node or a column that is not in the table, so callers need no check of their own.
// Node numbers count from 1, axes from 0 (X) and 1 (Y).
double Coord(const Model& m, int knoop, int as) {
  if (knoop < 1 || knoop > static_cast<int>(m.KnoopCoordinaten.size())) return 0;
  const auto& r = m.KnoopCoordinaten[knoop - 1];
  return as < static_cast<int>(r.size()) ? r[as] : 0;
}

bool TrekStaaf(const Model& m, int staaf) {
  return staaf >= 1 && staaf <= static_cast<int>(m.StEig.Draad.size()) && m.StEig.Draad[staaf - 1].DraadVormigeStaaf;
}

std::string Knip(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// A point at fraction t of a bar from its end I.
struct StaafPunt {
  double XI, YI, L, c, s;
  double X(double t) const { return XI + t * L * c; }
  double Y(double t) const { return YI + t * L * s; }
};

}  // namespace

// Returns false and leaves the four coordinates untouched when an end node is not in the model;
// callers then skip the bar. A bar of zero length still returns true, so anyone dividing by the
// length has to test it first.
bool TekenStaafEinden2D(const Model& m, int staaf, double& XI, double& YI, double& XJ, double& YJ) {
  const auto [i, j] = StaafKnopenVan(m, staaf);
  if (i < 1 || j < 1 || i > m.AantalKnopen || j > m.AantalKnopen) return false;
  const auto e = StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met);
  XI = e.X1, YI = e.Y1, XJ = e.X2, YJ = e.Y2;
  return true;
}

// The result carries the pixel position of each node and whether section depths were lacking.
// Apart from the scale, the drawing also leaves its last pen, brush, font and area set, so a
// caller sets its own afterwards.
TekenUitkomst2D TekenGeometrie2D(const Model& m, Tekenaar2D& t, const TekenOpties2D& o) {
  TekenUitkomst2D uit;
  PlotToestand2D& p = t.plot();
  Canvas& c = t.canvas();
  const int W = t.W(), H = t.H(), F = o.fontGrootte;
  const auto T = [&](int n) { return TResourceLocalizer::Tekst(o.taalOffset, n); };
  c.ZetAntiAliasing(o.antiAliasing);
  // An unzoomed window fits the whole model anew.
  if (!o.gezoemd) p.PlotHerschalen = true;

  // 1. Frame around the whole surface.
  t.HeelOppervlak();
  t.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 2);
  t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t.TekenRechthoek(0, 0, W, H);
  // 2. Title band.
  p.MargeBoven = RondPixel(0.125 * H);
  // With H = 800 the title band is 100 pixels high and the bottom margin 80; the top margin is
  // doubled to 200 further down.
  p.MargeOnder = RondPixel(0.1 * H);
  t.TekenLijn(0, p.MargeBoven, W, p.MargeBoven);
  // The band height is handed over now, while MargeBoven still means the band and not yet the
  // start of the model area.
  t.ZetKopBand(p.MargeBoven);
  // 5. The model file's name in its box.
  t.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1);
  t.TekenRechthoek(RondPixel(0.75 * W), RondPixel(0.6 * p.MargeBoven), W, p.MargeBoven);
  t.ZetLettertype(F - 3, kleuren::Rood);
  // The text starts 5 pixels inside the box, and the 7 taken off its width leave 2 pixels free on
  // the right.
  t.SchrijfTekst(RondPixel(0.75 * W) + 5, RondPixel(0.65 * p.MargeBoven),
                 IngekorteTekst(c, o.bestandsNaam, W - RondPixel(0.75 * W) - 7));
  // 6. The title.
  t.ZetLettertype(F - 1, kleuren::Rood, true);
  t.SchrijfKop(RondPixel(0.025 * W) + 4, RondPixel(0.008 * H), Knip(o.titel, 80));
  // 9. The model area starts below twice the first title line.
  p.MargeBoven = 2 * p.MargeBoven;
  // 10. Legends.
  if (o.stavenPlotten) {
    t.ZetLettertype(F - 3, kleuren::Fuchsia);
    t.SchrijfKop(RondPixel(0.016 * W), RondPixel(0.045 * H), T(1988));
  }
  if (o.knopenPlotten) {
    t.ZetLettertype(F - 3, kleuren::Blauw);
    t.SchrijfKop(RondPixel(0.0162 * W), RondPixel(0.075 * H), T(1989));
  }
  // Only mode 1 shows this legend, as only mode 1 draws the local axis marks it goes with.
  if (o.tekenModus == 1) {
    t.ZetLettertype(F - 3, kleuren::Groenblauw);
    t.SchrijfKop(RondPixel(0.825 * W), RondPixel(0.02 * H), T(1990));
  }
  // 11. The scale.
  t.ZetLettertype(F - 1, kleuren::Rood);
  // Without rescaling, the scale already in the plot state is kept. The margins above must be
  // final here.
  if (o.opNieuwSchalen) BepaalSchaal2D(m, p, o.schaal);
  SymboolOmgeving so;
  so.venster = o.venster;
  so.taalOffset = o.taalOffset;
  so.emacht = o.emacht;
  Symbolen2D sym(t, so);
  // 12. Axes and ruler.
  sym.TekenAssenEnMaatlat(o.maatlat, o.beeldvullend ? 10 : 5, o.gezoemd && !o.beeldvullend, o.assen, o.verticaalOmhoog,
                          o.raster ? &*o.raster : nullptr);
  // 13. Size of the local axis mark [L].
  const double a = 0.5 * std::abs(p.WereldMaxX - p.WereldMinX) / 25, b = 0.75 * std::abs(p.WereldMaxY - p.WereldMinY) / 25;
  // Taken from the scaled extents, so that text offsets based on it keep the same share of the
  // drawing whatever the size of the model.
  const double spanY = std::abs(p.WereldMaxY - p.WereldMinY);

  // 14. The discs with their meshes.
  TekenSchijven2D(m, t, o.schijven);

  // 16. The bars.
  t.ModelGebied(false);
  const bool draad = DraadStavenAanwezig(m);
  for (int s = 1; s <= m.AantalStaven; ++s) {
    double XI, YI, XJ, YJ;
    if (!TekenStaafEinden2D(m, s, XI, YI, XJ, YJ)) continue;
    double L = std::hypot(XJ - XI, YJ - YI);
    // Both differences are 0 for such a bar, so dividing by a tiny length gives cs = sn = 0
    // instead of NaN, and its marks fall on end I.
    if (L == 0) L = 1e-10;
    const double cs = (XJ - XI) / L, sn = (YJ - YI) / L;
    const bool gemarkeerd = s == o.gemarkeerdeStaaf;
    // The first match wins: a marked bar stays red even when it is also a tie, and a tie keeps its
    // dashes when the bars are drawn grey.
    if (gemarkeerd) t.ZetPen(kleuren::Rood, PenStijl::Doorgetrokken, 3);
    else if (draad && TrekStaaf(m, s)) t.ZetPen(kleuren::Groen, PenStijl::Streep, 1);
    else if (o.stavenGrijs) t.ZetPen(Kleur{128, 128, 128}, PenStijl::Doorgetrokken, 2);
    else if (IsPrismatisch(m, s) || !m.StatischeBerekening) t.ZetPen(kleuren::Groen, PenStijl::Doorgetrokken, 2);
    else t.ZetPen(kleuren::Kastanje, PenStijl::Doorgetrokken, 3);
    if (o.staafLijnenTekenen) {
      t.TekenLijnWereld(XI, YI, XJ, YJ);
      // Where an eccentric bar end differs from its node, a thick line links the two. The bar's
      // own pen is saved before and put back after.
      if (m.StatischeBerekening && Excentriciteiten2DAanwezig(m)) {
        const auto [ni, nj] = StaafKnopenVan(m, s);
        const PenInstelling staafPen = c.Pen();
        t.ZetPen(kleuren::Groen, PenStijl::Doorgetrokken, 3);
        if (XI != Coord(m, ni, 0) || YI != Coord(m, ni, 1)) t.TekenLijnWereld(XI, YI, Coord(m, ni, 0), Coord(m, ni, 1));
        if (XJ != Coord(m, nj, 0) || YJ != Coord(m, nj, 1)) t.TekenLijnWereld(XJ, YJ, Coord(m, nj, 0), Coord(m, nj, 1));
        c.ZetPen(staafPen);
      }
    }
    // 4. Local axis mark: a chevron at mid-span pointing from node I to node J.
    if (o.tekenModus == 1 && o.richtingLokaleAssen) {
      t.ZetPen(kleuren::Groenblauw);
      constexpr double g = 3.14159265358979323846 / 180;
      double th;
      // The angle is in radians, with level and upright bars handled apart from atan2.
      if (YI == YJ) th = XI >= XJ ? 180 * g : 0;
      else if (XJ == XI) th = YI >= YJ ? -90 * g : 90 * g;
      else th = std::atan2(YJ - YI, XJ - XI);
      const double Mx = XI + 0.5 * L * cs, My = YI + 0.5 * L * sn;
      // The tip lies at mid-span and both arms run backwards from it. For a bar pointing right (th
      // = 0) with a = b = 1 they end at (-0.71, -0.71) and (-0.71, 0.71) from the tip.
      t.TekenLijnWereld(Mx, My, Mx + a * std::sin(th - 45 * g), My - b * std::sin(th + 45 * g));
      t.TekenLijnWereld(Mx, My, Mx - a * std::sin(th + 45 * g), My - b * std::sin(th - 45 * g));
    }
    // 5. Bar number.
    if (o.stavenPlotten) {
      t.ZetLettertype(F - 2, kleuren::Fuchsia);
      // Placed at 0.6 of the length to stay clear of the axis mark at the middle. Five characters
      // hold numbers up to 999 with both brackets.
      t.SchrijfTekstWereld(Knip("(" + std::to_string(s) + ")", 5), XI + 0.6 * L * cs, YI + 0.6 * L * sn - 0.02 * spanY);
    }
  }

  // 17. Section depths.
  if (o.hoogteStaven && o.venster == 1) uit.hoogteOntbreekt = TekenDoorsnedeHoogten2D(m, t, o);

  // 18. Nodes and their numbers; their absolute pixels for the pointer.
  t.ModelGebied(false);
  // One entry more than there are nodes, so that a position is found by the node number itself;
  // entry 0 is not a node.
  uit.knoopPosities.assign(m.AantalKnopen + 1, Punt{});
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    const double X = Coord(m, n, 0), Y = Coord(m, n, 1);
    t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
    const Punt q = sym.TekenKnoop2D(n, X, Y, n == o.gemarkeerdeKnoop);
    // q is relative to the drawing area, so the area's own corner is added: an area starting at 40
    // and q.x = 100 give 140.
    uit.knoopPosities[n] = {p.TekenGebiedLinks + q.x, p.TekenGebiedBoven + q.y};
    if (o.knopenPlotten) {
      t.ZetLettertype(F - 2, kleuren::Blauw, true);
      t.SchrijfTekst(q.x, q.y, Knip(std::to_string(n), 5));
    }
  }
  // 19. Nothing entered yet.
  if (m.AantalKnopen == 0 && m.AantalStaven == 0) {
    // The text position is a fraction of the whole surface, so the area is switched back from the
    // model first.
    t.HeelOppervlak();
    t.ZetLettertype(F, kleuren::Rood, true);
    t.SchrijfTekst(RondPixel(0.3 * W), RondPixel(0.4 * H), T(4386));
  }

  // The symbols: per node its support and node springs.
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    const double X = Coord(m, n, 0), Y = Coord(m, n, 1);
    const double u = Oplegging(m, n, 0), v = Oplegging(m, n, 1), phi = Oplegging(m, n, 2);
    // RolHoek is indexed by the node number itself, unlike the coordinates, which are read at n -
    // 1.
    const double rolHoek = n < static_cast<int>(m.RolHoek.size()) ? m.RolHoek[n] : 0;
    sym.TekenOplegging(KiesOplegSymbool(u, v, phi, IsRolOplegging(m, n)), u, v, phi, rolHoek, X, Y);
    const VerendeKnopenTyp& vk = m.VerendeKnopen;
    for (int k = 1; k <= m.AantalVerendeKnopen; ++k) {
      // The spring tables also count from 1. Every entry for this node is drawn, so a node listed
      // twice gets its symbols twice.
      if (k >= static_cast<int>(vk.KnNr.size()) || k >= static_cast<int>(vk.Veerstijfh.size()) || vk.KnNr[k] != n)
        continue;
      // A spring is drawn only in a direction whose displacement is not prescribed by the support.
      // Columns 1, 2 and 3 hold X, Y and rotation.
      if (!IsVoorgeschreven(u)) sym.TekenVerendeKnoopX(vk.Veerstijfh[k][1], X, Y);
      if (!IsVoorgeschreven(v)) sym.TekenVerendeKnoopY(vk.Veerstijfh[k][2], X, Y);
      if (!IsVoorgeschreven(phi)) sym.TekenVerendeKnoopRotatie(vk.Veerstijfh[k][3], X, Y);
    }
  }

  const auto staafPunt = [&](int s, StaafPunt& sp, double nulLengte) {
    double XI, YI, XJ, YJ;
    if (!TekenStaafEinden2D(m, s, XI, YI, XJ, YJ)) return false;
    const double L = std::hypot(XJ - XI, YJ - YI);
    if (L == 0) {
      // For a bar without length either choice of nulLengte puts every fraction on end I: with 0
      // because L is 0, otherwise because the direction is (0, 0).
      sp = {XI, YI, nulLengte, nulLengte == 0 ? 1.0 : 0.0, nulLengte == 0 ? 1.0 : 0.0};
    } else {
      sp = {XI, YI, L, (XJ - XI) / L, (YJ - YI) / L};
    }
    return true;
  };

  if (m.StatischeBerekening) {
    // Spring connections at bar ends: a stiffness strictly between 0 and the rigid limit.
    for (int s = 1; s <= m.AantalStaven; ++s) {
      StaafPunt sp;
      if (!staafPunt(s, sp, 1e-30)) continue;
      const std::array<double, 4> k = Aansluiting2D(m, s);
      // Both limits are left out: 0 is a hinge, drawn further down, and from StijfGrens on the
      // connection counts as rigid and gets no symbol.
      const auto veer = [](double v) { return v > 0 && v < StijfGrens; };
      const bool axiaal = !m.PlastischeScharnierenBerekenen;
      // Entries 0 and 1 are the rotation and translation at end I, 2 and 3 those at end J. The
      // symbols stand 5% in from the ends, so on a bar of length 4 at 0.2 and 3.8, clear of the
      // nodes. Translation springs are left out when plastic hinges are calculated.
      if (veer(k[0])) sym.TekenVerendeAansluitingRotatie(sp.X(0.05), sp.Y(0.05));
      if (axiaal && veer(k[1])) sym.TekenVerendeAansluitingTranslatie(sp.X(0.05), sp.Y(0.05));
      if (veer(k[2])) sym.TekenVerendeAansluitingRotatie(sp.X(0.95), sp.Y(0.95));
      if (axiaal && veer(k[3])) sym.TekenVerendeAansluitingTranslatie(sp.X(0.95), sp.Y(0.95));
    }
    // Influence-line positions, until the static calculation has run.
    if (m.AantalInvloedslijnen > 0 && !o.berekeningUitgevoerd) {
      const auto& il = m.Invloedslijnen;
      for (int j = 1; j <= m.AantalInvloedslijnen; ++j) {
        // The tables are read from index 1 and may be shorter than the count says; once one runs
        // out, no later line can be drawn either.
        if (j >= static_cast<int>(il.StaafNr.size()) || j >= static_cast<int>(il.Plaats.size())) break;
        double XI, YI, XJ, YJ;
        if (!TekenStaafEinden2D(m, il.StaafNr[j], XI, YI, XJ, YJ)) continue;
        const double L = std::hypot(XJ - XI, YJ - YI);
        if (L == 0) continue;
        // Plaats is a distance from end I, so it is divided by L first: 1 on a bar of length 4
        // lies at a quarter.
        const double Px = XI + il.Plaats[j] / L * (XJ - XI), Py = YI + il.Plaats[j] / L * (YJ - YI);
        t.ModelGebied(false);
        t.ZetPen(kleuren::Rood);
        t.ZetPenseel(PenseelStijl::Vol, kleuren::Rood);
        const Punt q = t.Scherm(Px, Py);
        c.Symbool("Invloedslijn", q.x, q.y);
        t.TekenCirkelWereld(RondPixel(0.01 * W), Px, Py);
        // The number beside the point (a fixed fraction of the extents, not of the
        // coordinates, so that it stays beside its point wherever the point lies).
        t.ZetLettertype(F - 2, kleuren::Rood, true);
        t.SchrijfTekstWereld(std::to_string(j), Px + 0.02 * std::abs(p.WereldMaxX - p.WereldMinX), Py + 0.02 * spanY);
        // Back to an empty brush, so that the red fill does not carry over into the symbols that
        // follow.
        t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
        t.ZetPen(kleuren::Blauw);
      }
    }
    // Hinges: a flexural end connection of 0; plastic when the end's flag is set.
    for (int s = 1; s <= m.AantalStaven; ++s) {
      StaafPunt sp;
      if (!staafPunt(s, sp, 0)) continue;
      const std::array<double, 4> k = Aansluiting2D(m, s);
      const bool heeft = s <= static_cast<int>(m.StaafAansluitingen.size());
      // Serves bars without an entry in StaafAansluitingen. It must outlive sa, which only refers
      // to it.
      const TStaafAansluitingen leeg{};
      const TStaafAansluitingen& sa = heeft ? m.StaafAansluitingen[s - 1] : leeg;
      // The stiffness decides whether there is a hinge, the flag only how it is drawn.
      if (k[0] == 0) sym.TekenScharnier(sa.PlastischScharnier[0], sp.X(0.05), sp.Y(0.05));
      if (k[2] == 0) sym.TekenScharnier(sa.PlastischScharnier[1], sp.X(0.95), sp.Y(0.95));
      if (m.PlastischeScharnierenBerekenen) {
        // These flags add a plastic hinge whatever the end stiffness is, but only when plastic
        // hinges are calculated.
        if (sa.TochPlastischScharnierTekenen[0]) sym.TekenScharnier(true, sp.X(0.05), sp.Y(0.05));
        if (sa.TochPlastischScharnierTekenen[1]) sym.TekenScharnier(true, sp.X(0.95), sp.Y(0.95));
      }
    }
  } else if (MassasAanwezig(m)) {
    for (int n = 1; n <= m.AantalKnopen && n <= static_cast<int>(m.KnoopMassas.size()); ++n) {
      const auto& r = m.KnoopMassas[n - 1];
      // A mass in either of the first two columns is enough, and a node with both still gets one
      // symbol.
      if ((r.size() > 0 && r[0] > 0) || (r.size() > 1 && r[1] > 0)) sym.TekenMassa(Coord(m, n, 0), Coord(m, n, 1));
    }
  }
  // Bedding, in every calculation kind.
  for (int k = 0; k < m.AantalBeddingStaven && k < static_cast<int>(m.Bedding.BeddingStaafNr.size()); ++k) {
    // Bedding is counted from 0, unlike the springs and influence lines above. A missing row
    // becomes an empty one, which the next test rejects; the reference keeps that temporary alive.
    const auto& g = k < static_cast<int>(m.Bedding.BeddingGrootte.size()) ? m.Bedding.BeddingGrootte[k]
                                                                            : std::vector<double>{};
    // The second value of the row decides. Zero, negative and NaN all leave the bar without a
    // bedding symbol.
    if (g.size() < 2 || !(g[1] > 0)) continue;
    double XI, YI, XJ, YJ;
    if (TekenStaafEinden2D(m, m.Bedding.BeddingStaafNr[k], XI, YI, XJ, YJ)) sym.TekenBeddingStaaf(XI, YI, XJ, YJ);
  }
  return uit;
}
