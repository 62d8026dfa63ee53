/*
 * Turns mouse positions in the 3D plots into picked nodes, bars and load values, and clicks into
 * model edits with the steps that undo them. Picking uses the screen positions recorded by the
 * last drawing, so they must belong to the model as it stands. A bar click runs from the hit on
 * screen through snapping to a plan, which StaafKlik then carries out. Load edits take a copy of
 * the affected rows before and after, and ZetLasten can put either copy back. Nodes and bars are
 * numbered from 1, but tables differ in their index: supports use the node number itself, bar rows
 * the number less 1.
 */
#include "plot3d/geometrieinvoer3d.h"

#include <algorithm>
#include <cmath>

#include "draw3d/lastplot3d.h"
#include "draw3d/tekening3d.h"
#include "geometry/geometrieinvoerdef.h"
#include "geometry/knoopcoordinaten.h"
#include "geometry/kruisendestaven.h"
#include "geometry/lijnklik.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/nummering.h"
#include "model/tabellenopmaat.h"
#include "solver3d/staafsplitsen3d.h"

namespace {

// Rounding of the pixel distances: to the nearest integer, halves to even.
long RondPixels3D(double v) { return std::lrint(v); }

// A node number outside the table gives the origin, and a coordinate missing from a short row
// counts as 0.
Vector3 KnoopPunt3D(const Model& m, int k) {
  if (k < 1 || k > static_cast<int>(m.KnoopCoordinaten.size())) return {};
  const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
  return {r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0};
}

}  // namespace

// ---- the description of the shared part -------------------------------------------------

void GeometrieInvoerDimensie3D::ZorgKnoopRijen(Model& m, int n) {
  // Support rows are indexed by the node number itself, so node 4 needs five rows. Added rows are
  // free in six directions, and existing rows keep their values.
  const std::size_t N = static_cast<std::size_t>(n);
  if (m.Opleggingen.size() <= N) m.Opleggingen.resize(N + 1, std::vector<double>(6, VrijeWaarde));
  if (m.Opleggingen[N].size() < 6) m.Opleggingen[N].resize(6, VrijeWaarde);
}

// Hands the creation of a new bar's rows to the shared 3D helper.
void GeometrieInvoerDimensie3D::ZorgStaafRijen(Model& m, int n) { EigenschappenNieuweStaaf3D(m, n, false); }

// Overwrites both end codes of bar n, also when its row already existed. 'V' is the code
// VerwijderScharnier writes back as well.
void GeometrieInvoerDimensie3D::ZetStijveEinden(Model& m, int n) {
  const std::size_t i = static_cast<std::size_t>(n - 1);
  if (m.Scharniercodes3D.size() <= i) m.Scharniercodes3D.resize(i + 1);
  m.Scharniercodes3D[i] = {'V', 'V'};
}

std::vector<SC3DPR>& GeometrieInvoerDimensie3D::ScharnierRijen(Model& m) { return m.Scharniercodes3D; }

// Replaces the whole row; values missing from a short `w` become free, so a reader can count on
// six numbers.
void GeometrieInvoerDimensie3D::ZetOplegging(Model& m, int knoop, const std::vector<double>& w) {
  ZorgKnoopRijen(m, knoop);
  m.Opleggingen[static_cast<std::size_t>(knoop)] = w;
  if (w.size() < 6) m.Opleggingen[static_cast<std::size_t>(knoop)].resize(6, VrijeWaarde);
}

void GeometrieInvoerDimensie3D::ControleSnijden(Model& m, const SnijVraag& vraag, Shell& shell) {
  ControleSnijden3D(m, vraag, shell);
}

// Compiles the shared base for the 3D description here; the static functions above are what it
// calls for the parts that differ by dimension.
template class GeometrieInvoerBasis<GeometrieInvoerDimensie3D>;

// ---- picks ---------------------------------------------------------------------------------

int ZoekKnoopOpScherm3D(const std::vector<Punt>& posities, int aantal, int x, int y, int delta) {
  // Entry 0 of the positions is not a node, hence the size less 1. An empty list gives −1, and the
  // loop does not run.
  const int n = std::min(aantal, static_cast<int>(posities.size()) - 1);
  for (int k = 1; k <= n; ++k) {
    const Punt p = posities[static_cast<std::size_t>(k)];
    // The first node in range wins, not the nearest. Because the distance is rounded first, 5.4
    // pixels still counts as a hit with a delta of 5.
    if (RondPixels3D(std::hypot(p.x - x, p.y - y)) <= delta) return k;
  }
  return 0;
}

StaafTreffer3D ZoekStaafOnderMuis3D(const Model& m, const std::vector<Punt>& pos, int x, int y, double t) {
  StaafTreffer3D u;
  const int nk = std::min(m.AantalKnopen, static_cast<int>(pos.size()) - 1);
  // While all positions still have their default value nothing has been painted; without this test
  // each bar would be a point there and could be hit.
  bool geschilderd = false;
  for (int k = 1; k <= nk; ++k)
    if (pos[static_cast<std::size_t>(k)] != Punt{}) geschilderd = true;
  if (!geschilderd) return u;
  for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b) {
    const auto& s = m.StaafKnopen[static_cast<std::size_t>(b)];
    // Skips a bar with a node that is unset or has no screen position, before its numbers are used
    // as an index.
    if (s[0] < 1 || s[1] < 1 || s[0] > nk || s[1] > nk) continue;
    const Punt I = pos[static_cast<std::size_t>(s[0])], J = pos[static_cast<std::size_t>(s[1])];
    const double dx = J.x - I.x, dy = J.y - I.y, l2 = dx * dx + dy * dy;
    // A bar seen end-on has length 0 on screen; its foot is then point I, which avoids the
    // division by zero.
    double xf = I.x, yf = I.y;
    if (l2 > 0) {
      const double f = ((x - I.x) * dx + (y - I.y) * dy) / l2;
      xf = I.x + f * dx, yf = I.y + f * dy;
    }
    // On a level or upright bar the range test below has no width in one direction, so a rounding
    // error in the foot would reject a good hit. The exact coordinate prevents that.
    if (I.y == J.y) yf = I.y;
    if (I.x == J.x) xf = I.x;
    if (std::hypot(x - xf, y - yf) > t) continue;
    // The perpendicular was dropped on the endless line; a foot beyond either end is no hit on the
    // bar.
    if (xf < std::min(I.x, J.x) || xf > std::max(I.x, J.x) || yf < std::min(I.y, J.y) || yf > std::max(I.y, J.y))
      continue;
    u.staaf = b + 1;
    u.voetX = xf, u.voetY = yf;
    u.schermLengte = std::sqrt(l2);
    // Measured from the mouse itself, not from the foot; it is the kind of distance
    // ScharnierEinde3D compares with half the screen length.
    u.afstandI = std::hypot(x - I.x, y - I.y);
    const double l = std::hypot(xf - I.x, yf - I.y);
    u.fractie = u.schermLengte > 0 ? l / u.schermLengte : 0;
    // Stays below 1, so a hit right at J gives 0.99 and an unsnapped click there does not count as
    // the end itself.
    if (u.fractie >= 1.0) u.fractie = 0.99;
    return u;
  }
  return u;
}

// Gives end I (0) for the first half and J (1) from the middle on: with a length of 100 pixels, 49
// gives 0 and 50 gives 1.
int ScharnierEinde3D(double afstandI, double schermLengte) {
  const long A = RondPixels3D(afstandI), B = RondPixels3D(schermLengte);
  return A < RondPixels3D(static_cast<double>(B) * 0.5) ? 0 : 1;
}

double SnapFractie3D(const SnapStaafType& s, double d, double L) {
  // A bar without length has no fraction; the negated test catches a NaN length too.
  if (!(std::fabs(L) > 1e-20)) return 0;
  if (!s.Ingeschakeld || !(s.SnapGrootte > 0)) return d / L;
  // Halfway snapping ignores both the mouse position and the step size.
  if (s.Halverwege) return 0.5;
  // A relative step is a part of the bar length: 0.25 on a bar of 8 gives steps of 2.
  const double stap = s.AardsnapGrRelatiefStaaf ? s.SnapGrootte * L : s.SnapGrootte;
  for (long k = 0;; ++k) {
    const double a = static_cast<double>(k) * stap, b = a + stap;
    if (a <= d && d <= b) return (d - a <= b - d ? a : b) / L;
    // Stops the walk once the steps have passed the end of the bar, with the unsnapped fraction as
    // the answer.
    if (b >= L) return d / L;
  }
}

// Gives the ends of the bar itself, which differ from its nodes when it has eccentricities. An
// unknown bar gives two origins, so a length computed from them is 0.
std::array<Vector3, 2> StaafEindPunten3D(const Model& m, int staaf) {
  std::array<Vector3, 2> e{};
  if (staaf < 1 || staaf > static_cast<int>(m.StaafKnopen.size())) return e;
  const auto& s = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  e[0] = KnoopPunt3D(m, s[0]);
  e[1] = KnoopPunt3D(m, s[1]);
  if (Excentriciteiten3DAanwezig(m) && staaf <= static_cast<int>(m.Excentriciteiten.size())) {
    const auto& x = m.Excentriciteiten[static_cast<std::size_t>(staaf - 1)];
    if (x.size() >= 6) {
      e[0].x += x[0], e[0].y += x[1], e[0].z += x[2];
      e[1].x += x[3], e[1].y += x[4], e[1].z += x[5];
    }
  }
  return e;
}

// ---- zoom rectangle and turning ------------------------------------------------------------

ZoomRechthoekUitkomst3D ZoomRechthoek3D(int x1, int y1, int x2, int y2, int W, int H, const Grenzen3D& box,
                                        double automatischeOoghoek) {
  ZoomRechthoekUitkomst3D u;
  // Only a drag to the right and down counts; for any other, or without a picture or box, zoomen
  // keeps its default.
  if (!(x1 < x2 && y1 < y2) || W <= 0 || H <= 0 || box.Leeg()) return u;
  u.zoomen = true;
  // The picture is taken as the full width and nine tenths of the height.
  const double beeld = static_cast<double>(W) * static_cast<double>(std::lrint(0.9 * H));
  const double rechthoek = static_cast<double>(x2 - x1) * static_cast<double>(y2 - y1);
  // The eye angle shrinks with the square root of the area ratio. In a window of 1000 by 1000, a
  // rectangle of 500 by 450 covers a quarter of the picture and halves the angle.
  u.ooghoek = std::sqrt(rechthoek / beeld) * automatischeOoghoek;
  const double cx = static_cast<double>(std::lrint(0.5 * (x1 + x2)));
  const double cy = static_cast<double>(std::lrint(0.5 * (y1 + y2)));
  const double Dx = box.XMax - box.XMin, Dy = box.YMax - box.YMin;
  // A rectangle centred in the width looks at the middle of the box. A centre at three quarters of
  // the width shifts the view by half of Dx, down to XMin, because X is subtracted.
  u.kijkX = 0.5 * (box.XMin + box.XMax) - (cx - 0.5 * W) / W * Dx * 2;
  // The middle of the picture is at 0.45 H, half of the nine tenths used; here a lower rectangle
  // raises the Y looked at.
  u.kijkY = 0.5 * (box.YMin + box.YMax) + (cy - 0.45 * H) / (0.9 * H) * Dy;
  return u;
}

DraaiStand3D DraaiVanSleep3D(int verschil, int grootte) {
  DraaiStand3D d;
  if (grootte <= 0) return d;
  // A drag over half the size gives u = 1 and position 10, no drag gives 0 and 5, and half the
  // size the other way −1 and 0. Longer drags are not limited here.
  d.u = 2.0 * verschil / grootte;
  d.positie = static_cast<int>(std::lrint(5 * (d.u + 1)));
  return d;
}

// ---- undo and redo -------------------------------------------------------------------------

bool GeometrieInvoer3D::Undo(Model& m, InvoerModus3D modus, int geval) {
  // Filled by the base but not passed on; the caller learns only whether a step was taken back.
  std::string fout;
  return Terug(m, Van(modus, geval), fout, 0);
}

bool GeometrieInvoer3D::Redo(Model& m, InvoerModus3D modus, int geval) {
  std::string fout;
  return Vooruit(m, Van(modus, geval), fout, 0);
}

// ---- bars ----------------------------------------------------------------------------------

GeometrieInvoer3D::KlikPlan GeometrieInvoer3D::Plan(const Model& m, const TekenUitkomst3D& beeld, int x, int y,
                                                    const SnapStaafType& snap, bool meetlint) const {
  // Decides what a click means without changing the model or the line in progress, so
  // StaafKlikWijzigt can ask beforehand and StaafKlik gets the same answer for the same input.
  KlikPlan p;
  // A node goes before a bar: near a node the bars ending there would be hit as well.
  p.knoop = ZoekKnoopOpScherm3D(beeld.knoopPosities, m.AantalKnopen, x, y);
  if (p.knoop || m.AantalKnopen < 2) return p;
  const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, beeld.knoopPosities, x, y);
  if (!t.staaf) return p;
  const auto e = StaafEindPunten3D(m, t.staaf);
  const double L = VectorLengte({e[1].x - e[0].x, e[1].y - e[0].y, e[1].z - e[0].z});
  // The fraction found on screen is applied to the bar's length in space, with eccentric ends
  // included.
  const double f = SnapFractie3D(snap, t.fractie * L, L);
  const auto& s = m.StaafKnopen[static_cast<std::size_t>(t.staaf - 1)];
  const bool gesnapt = snap.Ingeschakeld && snap.SnapGrootte > 0;
  // Snapped onto or before end I, the click uses the existing node instead of splitting off a part
  // without length; the next branch does the same for J.
  if (gesnapt && !(f > 0)) {
    p.knoop = s[0];
  } else if (gesnapt && !(f < 1)) {
    p.knoop = s[1];
  } else if (f > 0.1 && f < 0.9 && !meetlint) {
    // Splitting is limited to between 0.1 and 0.9 of the length, so no very short part arises. On
    // a bar of 10, f = 0.3 splits at 3 from end I, while 0.05 leaves the bar whole.
    p.splitsStaaf = t.staaf;
    p.splitsAfstand = f * L;
  } else {
    // Near an end and not snapped there (or the tape measure on a bar): the line stays.
    p.blijf = true;
  }
  return p;
}

bool GeometrieInvoer3D::StaafKlikWijzigt(const Model& m, const TekenUitkomst3D& beeld, int x, int y,
                                         const SnapStaafType& snap, bool meetlint) const {
  const KlikPlan p = Plan(m, beeld, x, y, snap, meetlint);
  // A split adds a node even when no line has been started, so it counts as a change.
  if (p.splitsStaaf) return true;
  const int k = p.knoop;
  // A first click, a second click on the starting node and any measuring without a split leave the
  // model alone.
  if (p.blijf || !k || meetlint || eersteKnoop_ == 0 || k == eersteKnoop_) return false;
  // A bar between the two nodes may be stored in either direction; both mean that no new one would
  // come.
  for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b) {
    const auto& s = m.StaafKnopen[static_cast<std::size_t>(b)];
    if ((s[0] == eersteKnoop_ && s[1] == k) || (s[0] == k && s[1] == eersteKnoop_)) return false;
  }
  return true;
}

KlikUitkomst3D GeometrieInvoer3D::StaafKlik(Model& m, const TekenUitkomst3D& beeld, int x, int y,
                                            const SnapStaafType& snap, bool meetlint, Shell& shell, int taalOffset) {
  KlikUitkomst3D u;
  const KlikPlan p = Plan(m, beeld, x, y, snap, meetlint);
  int k = p.knoop;
  if (p.blijf) {
    // Reports the line in progress unchanged, so the caller can go on drawing it from its first
    // node.
    u.lijnBezig = eersteKnoop_ != 0;
    u.beginKnoop = eersteKnoop_;
    return u;
  }
  if (p.splitsStaaf) {
    // The split takes a bar index from 0, hence the −1. If it fails, the click ends before the
    // line in progress is touched.
    if (!SplitsStaaf3D(m, p.splitsStaaf - 1, p.splitsAfstand)) return u;
    // The node made by the split has the highest number; from here on it is treated as the node
    // clicked.
    k = m.AantalKnopen;
    u.gewijzigd = true;
    u.nieuweKnoop = k;
  }
  // A nonzero ki is the node from which a bar to k must be made. With 0 the click ends here, but u
  // still reports a split made above.
  const int ki = LijnKlik(m, eersteKnoop_, k, meetlint, u, [&](int begin) { u.beginKnoop = begin; });
  if (!ki) return u;
  u.gewijzigd = true;
  u.nieuweStaaf = NieuweStaaf(m, ki, k, shell, taalOffset);
  return u;
}

// ---- supports, hinges, lattice nodes -------------------------------------------------------

void GeometrieInvoer3D::OplegNaar(Model& m, int knoop, const std::vector<double>& na) {
  // The row must exist before it is copied as the old state.
  GeometrieInvoerDimensie3D::ZorgKnoopRijen(m, knoop);
  std::vector<double> voor = m.Opleggingen[static_cast<std::size_t>(knoop)];
  GeometrieInvoerDimensie3D::ZetOplegging(m, knoop, na);
  // The new state is read back from the model, because ZetOplegging may have filled out a short
  // row.
  OplegStap(knoop, std::move(voor), m.Opleggingen[static_cast<std::size_t>(knoop)]);
}

bool GeometrieInvoer3D::OplegKlik(Model& m, int knoop, OplegSoort3D soort) {
  if (knoop < 1 || knoop > m.AantalKnopen) return false;
  GeometrieInvoerDimensie3D::ZorgKnoopRijen(m, knoop);
  std::vector<double> na = m.Opleggingen[static_cast<std::size_t>(knoop)];
  // Vast holds all six directions; any other kind sets the first three to 0 and leaves the last
  // three as they were.
  const int tot = soort == OplegSoort3D::Vast ? 6 : 3;
  for (int i = 0; i < tot; ++i) na[static_cast<std::size_t>(i)] = 0;
  OplegNaar(m, knoop, na);
  return true;
}

// Removing is a change to six free values through the same step, so undo brings the earlier
// support back.
bool GeometrieInvoer3D::VerwijderOplegging(Model& m, int knoop) {
  if (knoop < 1 || knoop > m.AantalKnopen) return false;
  OplegNaar(m, knoop, std::vector<double>(6, VrijeWaarde));
  return true;
}

void GeometrieInvoer3D::ScharnierNaar(Model& m, int staaf, int einde, char code) {
  const std::size_t i = static_cast<std::size_t>(staaf - 1);
  // Rows added for bars in between get 'V' at both ends, so giving one bar a hinge does not alter
  // the others.
  if (m.Scharniercodes3D.size() <= i) m.Scharniercodes3D.resize(i + 1, SC3DPR{'V', 'V'});
  // Only the edit of one end is passed on; the code at the other end stays.
  ScharnierStap(m, staaf, [&](SC3DPR& c) { (einde == 0 ? c.IKnoop : c.JKnoop) = code; });
}

bool GeometrieInvoer3D::ScharnierKlik(Model& m, int staaf, int einde) {
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  ScharnierNaar(m, staaf, einde, '7');
  return true;
}

bool GeometrieInvoer3D::VerwijderScharnier(Model& m, int staaf, int einde) {
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  ScharnierNaar(m, staaf, einde, 'V');
  return true;
}

int GeometrieInvoer3D::KnoopKlik(Model& m, const Vector3& p) {
  // Coordinates are compared exactly; a node already at this point makes the method return 0 and
  // add nothing.
  for (int i = 1; i <= m.AantalKnopen; ++i)
    if (KnoopPunt3D(m, i) == p) return 0;
  return NieuweKnoop(m, {p.x, p.y, p.z});
}

// ---- selection and the Delete key ----------------------------------------------------------

bool GeometrieInvoer3D::SelecteerStaaf(const Model& m, int staaf) {
  return selectie_.VoegStaaf(m, staaf);
}

bool GeometrieInvoer3D::SelecteerKnoop(const Model& m, int k) {
  return selectie_.VoegKnoop(m, k);
}

bool GeometrieInvoer3D::VerwijderSelectie(Model& m, InvoerModus3D modus) {
  // Filled by the removal with the kind, the numbers and the copy of what went; the steps below
  // are built from it.
  Stap weg(Soort::Knoop, 0);
  if (!VerwijderGeselecteerd(m, modus, weg)) return false;
  // Their way back: the lowest number first, each at its own number from the one copy. The
  // steps recorded before refer to the numbers before the removal and go, and so do the
  // load steps whose numbers moved.
  const bool staven = weg.soort == Soort::Staaf;
  Geschiedenis& g = staven ? staven_ : knopen_;
  g = {};
  // One step for each number removed: taking out bars 3 and 5 leaves two steps in the cleared
  // history.
  for (int n : weg.nummers) {
    Stap s(weg.soort, n, false);
    s.kopie = weg.kopie;
    g.stappen.push_back(std::move(s));
  }
  if (staven) staafLasten_.clear();
  else knoopLasten_.clear();
  return true;
}

// ---- drag-and-drop copies ------------------------------------------------------------------

bool GeometrieInvoer3D::StaafLengtesGelijk(const Model& m, int bron, int doel, StaafLastSoort3D soort) {
  switch (soort) {
    // These kinds have no places along the bar, so a copy fits whatever the lengths.
    case StaafLastSoort3D::EigenGewicht:
    case StaafLastSoort3D::Verdeeld:
    case StaafLastSoort3D::Temperatuur: return true;
    case StaafLastSoort3D::Punt:
    case StaafLastSoort3D::Willekeurig: break;
  }
  const auto a = StaafEindPunten3D(m, bron), b = StaafEindPunten3D(m, doel);
  const double La = VectorLengte({a[1].x - a[0].x, a[1].y - a[0].y, a[1].z - a[0].z});
  const double Lb = VectorLengte({b[1].x - b[0].x, b[1].y - b[0].y, b[1].z - b[0].z});
  // The difference is divided by the sum of both lengths, so the limit is about 2 percent of one
  // bar: 10 and 10.2 give 0.0099 and pass, 10 and 10.3 give 0.0148 and do not. Two bars without
  // length give NaN and so false.
  return std::fabs(Lb - La) / std::fabs(La + Lb) < 0.01;
}

namespace {

// Gives the row of a bar in a table by case, or null when the case or bar has none, so callers can
// skip tables that were never filled. The pointer holds until the table is resized.
template <class T>
T* RijVan3D(std::vector<std::vector<T>>& v, int geval, int staaf) {
  if (geval < 0 || geval >= static_cast<int>(v.size())) return nullptr;
  auto& r = v[static_cast<std::size_t>(geval)];
  if (staaf < 1 || staaf > static_cast<int>(r.size())) return nullptr;
  return &r[static_cast<std::size_t>(staaf - 1)];
}

// Copies the loads of one bar or one node in case c, as the before or after state of a step.
// Missing rows leave the defaults in place; a number of 0 skips that part.
LastDeel3D NeemLastDeel3D(const Model& m, int c, int staaf, int knoop) {
  Model& mm = const_cast<Model&>(m);  // read only: the row helpers take no const tables
  LastDeel3D d;
  const std::size_t C = static_cast<std::size_t>(c);
  d.knoop = knoop;
  if (knoop >= 1 && C < m.KnoopBelastingen.size())
    for (int i = 0; i < 6; ++i) {
      // Each node has six numbers in a row: node 3 uses indexes 12 to 17.
      const std::size_t k = static_cast<std::size_t>((knoop - 1) * 6 + i);
      if (k < m.KnoopBelastingen[C].size()) d.kn[static_cast<std::size_t>(i)] = m.KnoopBelastingen[C][k];
    }
  // Point loads stand in lists per case and not per bar, so the lists of the whole case are
  // copied.
  if (C < m.Puntlasten3D.size()) d.punt = m.Puntlasten3D[C];
  if (C < m.AantalPuntlasten3D.size()) d.puntAantal = m.AantalPuntlasten3D[C];
  d.staaf = staaf;
  if (staaf < 1) return d;
  auto& v = mm.VerdeeldeBelastingen3D;
  if (auto* r = RijVan3D(v.staafbelX, c, staaf)) d.vx = *r;
  if (auto* r = RijVan3D(v.staafbelY, c, staaf)) d.vy = *r;
  if (auto* r = RijVan3D(v.staafbelZ, c, staaf)) d.vz = *r;
  if (C < v.StaafBel3DGlobaal.size() && staaf <= static_cast<int>(v.StaafBel3DGlobaal[C].size()))
    d.globaal = v.StaafBel3DGlobaal[C][static_cast<std::size_t>(staaf - 1)];
  if (auto* r = RijVan3D(mm.TemperatuurBelastingen3D, c, staaf)) d.temp = *r;
  if (C < m.WillekeurigeBelastingen3D.size()) {
    const auto& w = m.WillekeurigeBelastingen3D[C];
    const std::vector<WilStaafBelTypN3D>* r[3] = {&w.XRichting, &w.YRichting, &w.ZRichting};
    for (int k = 0; k < 3; ++k)
      if (staaf <= static_cast<int>(r[k]->size())) d.wil[static_cast<std::size_t>(k)] = (*r[k])[static_cast<std::size_t>(staaf - 1)];
  }
  return d;
}

}  // namespace

// Writes a copy made by NeemLastDeel3D back. It adds no rows: what has no place in the model is
// skipped, so a caller with new data must make the rows first.
void GeometrieInvoerDimensie3D::ZetLasten(Model& m, int c, const LastDeel3D& d) {
  const std::size_t C = static_cast<std::size_t>(c);
  if (d.knoop >= 1 && C < m.KnoopBelastingen.size())
    for (int i = 0; i < 6; ++i) {
      const std::size_t k = static_cast<std::size_t>((d.knoop - 1) * 6 + i);
      if (k < m.KnoopBelastingen[C].size()) m.KnoopBelastingen[C][k] = d.kn[static_cast<std::size_t>(i)];
    }
  const int staaf = d.staaf;
  // A copy made for a node ends here, so the point loads it also carries are not written.
  if (staaf < 1 || staaf > m.AantalStaven) return;
  // Replaces the point loads of all bars in this case, which is why a copy must hold the complete
  // lists.
  if (C < m.Puntlasten3D.size()) m.Puntlasten3D[C] = d.punt;
  if (C < m.AantalPuntlasten3D.size()) m.AantalPuntlasten3D[C] = d.puntAantal;
  auto& v = m.VerdeeldeBelastingen3D;
  if (auto* r = RijVan3D(v.staafbelX, c, staaf)) *r = d.vx;
  if (auto* r = RijVan3D(v.staafbelY, c, staaf)) *r = d.vy;
  if (auto* r = RijVan3D(v.staafbelZ, c, staaf)) *r = d.vz;
  if (C < v.StaafBel3DGlobaal.size() && staaf <= static_cast<int>(v.StaafBel3DGlobaal[C].size()))
    v.StaafBel3DGlobaal[C][static_cast<std::size_t>(staaf - 1)] = d.globaal;
  if (auto* r = RijVan3D(m.TemperatuurBelastingen3D, c, staaf)) *r = d.temp;
  if (C < m.WillekeurigeBelastingen3D.size()) {
    auto& w = m.WillekeurigeBelastingen3D[C];
    // Pointers to the three directions, so the assignment below reaches the model's own rows.
    std::vector<WilStaafBelTypN3D>* r[3] = {&w.XRichting, &w.YRichting, &w.ZRichting};
    for (int k = 0; k < 3; ++k)
      if (staaf <= static_cast<int>(r[k]->size())) (*r[k])[static_cast<std::size_t>(staaf - 1)] = d.wil[static_cast<std::size_t>(k)];
  }
}

KopieerUitkomst3D GeometrieInvoer3D::KopieerStaafBelastingen(Model& m, int s, int t, int c, StaafLastSoort3D soort) {
  KopieerUitkomst3D u;
  // Refused without a message; cases count from 0, so c must stay below their number.
  if (s < 1 || t < 1 || s == t || s > m.AantalStaven || t > m.AantalStaven || c < 0 || c >= m.AantalBasisBelastingen)
    return u;
  const LastDeel3D voor = NeemLastDeel3D(m, c, t, 0);
  const LastDeel3D bron = NeemLastDeel3D(m, c, s, 0);
  // Starts from the target's present loads, so the kinds that are not copied keep their values.
  LastDeel3D na = voor;
  switch (soort) {
    case StaafLastSoort3D::EigenGewicht: return u;
    case StaafLastSoort3D::Verdeeld: {
      // A source without this load gives a message number and leaves the target alone, rather than
      // wiping its load with zeros.
      const bool last = bron.vx.QlinksX != 0 || bron.vx.QRechtsX != 0 || bron.vy.QlinksY != 0 ||
                        bron.vy.QRechtsY != 0 || bron.vz.QlinksZ != 0 || bron.vz.QRechtsZ != 0;
      if (!last) {
        u.melding = 4092;
        u.eigenGewichtNoot = c == 0;
        return u;
      }
      na.vx = bron.vx, na.vy = bron.vy, na.vz = bron.vz, na.globaal = bron.globaal;
      break;
    }
    case StaafLastSoort3D::Punt: {
      bool gevonden = false;
      for (std::size_t r = 0; r < 3; ++r) {
        // The stored count and the list length can differ; only entries within both are taken.
        const int n = std::min<int>(voor.puntAantal[r], static_cast<int>(voor.punt[r].size()));
        // Cuts off entries beyond the count, so the copies added below follow directly on the
        // valid ones.
        na.punt[r].resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
          // Reads from `voor` while `na` grows, so the copies are not visited and p stays valid.
          // Point loads are added to those of the target: four loads with two on bar s become six.
          const Puntlast3D& p = voor.punt[r][static_cast<std::size_t>(k)];
          if (p.StaafNr != s) continue;
          Puntlast3D q;
          q.StaafNr = t, q.Plaats = p.Plaats, q.Grootte = p.Grootte, q.Globaal = p.Globaal;
          na.punt[r].push_back(q);
          gevonden = true;
        }
        na.puntAantal[r] = static_cast<int>(na.punt[r].size());
      }
      if (!gevonden) {
        u.melding = 4107;
        return u;
      }
      break;
    }
    case StaafLastSoort3D::Temperatuur:
      if (std::none_of(bron.temp.begin(), bron.temp.end(), [](double v) { return v != 0; })) {
        u.melding = 4094;
        return u;
      }
      na.temp = bron.temp;
      break;
    case StaafLastSoort3D::Willekeurig: {
      bool last = false;
      for (const auto& w : bron.wil)
        for (double v : w.Belasting) last = last || v != 0;
      if (!last) {
        u.melding = 4109;
        return u;
      }
      for (std::size_t r = 0; r < 3; ++r) {
        // Only the axes flag and the load values are taken over; the other members of the target's
        // row stay.
        na.wil[r].Globaal = bron.wil[r].Globaal;
        na.wil[r].Belasting = bron.wil[r].Belasting;
      }
      break;
    }
  }
  // The rows of the target exist for every kind copied.
  if (m.Puntlasten3D.size() <= static_cast<std::size_t>(c)) m.Puntlasten3D.resize(static_cast<std::size_t>(c) + 1);
  if (m.AantalPuntlasten3D.size() <= static_cast<std::size_t>(c)) m.AantalPuntlasten3D.resize(static_cast<std::size_t>(c) + 1);
  GeometrieInvoerDimensie3D::ZetLasten(m, c, na);
  if (staafLasten_.size() <= static_cast<std::size_t>(c)) staafLasten_.resize(static_cast<std::size_t>(c) + 1);
  Stap stap(Soort::Lasten, t);
  stap.geval = c;
  stap.lastVoor = voor;
  // Read back from the model instead of taken from `na`, because ZetLasten skips rows that do not
  // exist; the step then holds what was really written.
  stap.lastNa = NeemLastDeel3D(m, c, t, 0);
  staafLasten_[static_cast<std::size_t>(c)].Voeg(std::move(stap));
  u.gekopieerd = true;
  return u;
}

// True when at least one of the six numbers is not 0; a missing case or a short row counts as no
// load.
bool GeometrieInvoer3D::KnoopHeeftBelasting(const Model& m, int knoop, int c) {
  if (knoop < 1 || c < 0 || c >= static_cast<int>(m.KnoopBelastingen.size())) return false;
  const auto& r = m.KnoopBelastingen[static_cast<std::size_t>(c)];
  for (int i = 0; i < 6; ++i) {
    const std::size_t k = static_cast<std::size_t>((knoop - 1) * 6 + i);
    if (k < r.size() && r[k] != 0) return true;
  }
  return false;
}

bool GeometrieInvoer3D::KopieerKnoopBelastingen(Model& m, int n, int t, int c) {
  if (n < 1 || t < 1 || n == t || n > m.AantalKnopen || t > m.AantalKnopen || c < 0 || c >= m.AantalBasisBelastingen)
    return false;
  // Must come before the reference to the row is taken, as growing the outer table can move its
  // rows.
  if (m.KnoopBelastingen.size() <= static_cast<std::size_t>(c)) m.KnoopBelastingen.resize(static_cast<std::size_t>(c) + 1);
  auto& r = m.KnoopBelastingen[static_cast<std::size_t>(c)];
  if (r.size() < static_cast<std::size_t>(6 * m.AantalKnopen + 1)) r.resize(static_cast<std::size_t>(6 * m.AantalKnopen + 1), 0.0);
  // Taken after the row has grown, so numbers that were missing are recorded as 0 and an undo can
  // write them back.
  const LastDeel3D voor = NeemLastDeel3D(m, c, 0, t);
  // The source replaces the target's six numbers, zeros included; nothing is added up.
  for (int i = 0; i < 6; ++i)
    r[static_cast<std::size_t>((t - 1) * 6 + i)] = r[static_cast<std::size_t>((n - 1) * 6 + i)];
  if (knoopLasten_.size() <= static_cast<std::size_t>(c)) knoopLasten_.resize(static_cast<std::size_t>(c) + 1);
  Stap stap(Soort::Lasten, t);
  stap.geval = c;
  stap.lastVoor = voor;
  stap.lastNa = NeemLastDeel3D(m, c, 0, t);
  knoopLasten_[static_cast<std::size_t>(c)].Voeg(std::move(stap));
  return true;
}

// Keeps the state before a load edit made elsewhere; EindLastStap must follow once the model has
// been changed. Starting again drops a step that was not ended, and a negative case leaves none
// waiting.
void GeometrieInvoer3D::BeginLastStap(const Model& m, int c, int staaf, int knoop) {
  lopend_.clear();
  if (c < 0) return;
  Stap s(Soort::Lasten, staaf > 0 ? staaf : knoop);
  s.geval = c;
  // With both a bar and a node given, the bar counts and the node is left out.
  s.lastVoor = NeemLastDeel3D(m, c, staaf, staaf > 0 ? 0 : knoop);
  lopend_.push_back(std::move(s));
}

// Completes the waiting step with the present state of the same bar or node and files it under its
// case. Without a waiting step it does nothing, so a second call is harmless.
void GeometrieInvoer3D::EindLastStap(const Model& m) {
  if (lopend_.empty()) return;
  Stap s = std::move(lopend_.front());
  lopend_.clear();
  const bool staaf = s.lastVoor.staaf > 0;
  s.lastNa = NeemLastDeel3D(m, s.geval, s.lastVoor.staaf, s.lastVoor.knoop);
  auto& lijst = staaf ? staafLasten_ : knoopLasten_;
  if (lijst.size() <= static_cast<std::size_t>(s.geval)) lijst.resize(static_cast<std::size_t>(s.geval) + 1);
  lijst[static_cast<std::size_t>(s.geval)].Voeg(std::move(s));
}

// ---- values at the mouse in the load plots ---------------------------------------------------

namespace {

// The first recorded value tip within `delta` px of (x, y), or null.
const WaardePositie3D* EersteWaardeTip3D(const std::vector<WaardePositie3D>& lijst, int x, int y, int delta) {
  // The order of recording decides, not the smallest distance, when several tips lie in range.
  for (const WaardePositie3D& w : lijst) {
    const double d = std::nearbyint(std::hypot(static_cast<double>(w.p.x - x), static_cast<double>(w.p.y - y)));
    if (d <= delta) return &w;
  }
  return nullptr;
}

int AsVanLetter3D(char c) { return c == 'X' ? 0 : c == 'Y' ? 1 : c == 'Z' ? 2 : -1; }

}  // namespace

// Finds the value drawn at the mouse: node loads for plot type 2, bar loads for type 1, nothing
// for others. On bars, own weight goes before distributed loads and those before point loads. The
// case is the one the picture was drawn for.
LastWaarde3D LastWaardeOnderMuis3D(const Model& m, const TekenUitkomst3D& beeld, int plotType, int x, int y,
                                   int delta) {
  LastWaarde3D r;
  const int c = beeld.geval;
  // Limited to 0 because a negative case would become a huge index; the next line then returns for
  // it.
  const std::size_t C = static_cast<std::size_t>(std::max(c, 0));
  if (c < 0) return r;
  if (plotType == 2) {
    if (const WaardePositie3D* w = EersteWaardeTip3D(beeld.knoopLastPosities, x, y, delta)) {
      r.soort = LastWaardeSoort3D::Knoop;
      r.nummer = w->nummer;
      // The recorded number is used directly as index in the case's row. If that index is missing,
      // the kind and number are still reported with the default value.
      if (C < m.KnoopBelastingen.size() && w->nummer >= 0 &&
          static_cast<std::size_t>(w->nummer) < m.KnoopBelastingen[C].size())
        r.waarde = m.KnoopBelastingen[C][static_cast<std::size_t>(w->nummer)];
    }
    return r;
  }
  if (plotType != 1) return r;
  const int ns = m.AantalStaven;
  // A bar-end tip: index i is end I of bar i + 1, index ns + i end J.
  auto staafEnEinde = [&](const WaardePositie3D& w, int& b, bool& eindJ) {
    // With ten bars, number 13 at side J means index 3, so bar 4. A number outside the bars makes
    // the test fail and the search goes on with the next list.
    eindJ = w.zijde == 'J';
    b = eindJ ? w.nummer - ns : w.nummer;
    return b >= 0 && b < ns;
  };
  if (const WaardePositie3D* w = EersteWaardeTip3D(beeld.eigenGewichtPosities, x, y, delta)) {
    int b = 0;
    bool j = false;
    if (staafEnEinde(*w, b, j)) {
      r.soort = LastWaardeSoort3D::EigenGewicht;
      r.nummer = w->nummer;
      r.waarde = EigenGewichtStaaf3D(m, b);
      // Own weight is reported as global whatever the bar's axes flag says.
      r.globaal = true;
      return r;
    }
  }
  if (const WaardePositie3D* w = EersteWaardeTip3D(beeld.verdeeldePosities, x, y, delta)) {
    int b = 0;
    bool j = false;
    const int d = AsVanLetter3D(w->richting);
    if (d >= 0 && staafEnEinde(*w, b, j)) {
      const TVerdeeldeStaafBel3D& v = m.VerdeeldeBelastingen3D;
      const std::size_t B = static_cast<std::size_t>(b);
      r.soort = LastWaardeSoort3D::Verdeeld;
      r.nummer = w->nummer;
      // Reads from whichever of the three direction tables is passed; a missing row leaves the
      // value at its default.
      auto pak = [&](const auto& tabel, auto lees) {
        if (C < tabel.size() && B < tabel[C].size()) r.waarde = lees(tabel[C][B]);
      };
      if (d == 0) pak(v.staafbelX, [&](const belasttypeX& q) { return j ? q.QRechtsX : q.QlinksX; });
      if (d == 1) pak(v.staafbelY, [&](const belasttypeY& q) { return j ? q.QRechtsY : q.QlinksY; });
      if (d == 2) pak(v.staafbelZ, [&](const belasttypeZ& q) { return j ? q.QRechtsZ : q.QlinksZ; });
      // The sizes are tested before the flag is read, and a missing flag counts as not global.
      r.globaal = C < v.StaafBel3DGlobaal.size() && B < v.StaafBel3DGlobaal[C].size() && v.StaafBel3DGlobaal[C][B];
      return r;
    }
  }
  if (const WaardePositie3D* w = EersteWaardeTip3D(beeld.puntlastPosities, x, y, delta)) {
    const int d = AsVanLetter3D(w->richting);
    if (d >= 0 && C < m.Puntlasten3D.size()) {
      // For point loads the number is a place in the list of this direction, not a bar number.
      const auto& lijst = m.Puntlasten3D[C][static_cast<std::size_t>(d)];
      if (w->nummer >= 0 && static_cast<std::size_t>(w->nummer) < lijst.size()) {
        const Puntlast3D& p = lijst[static_cast<std::size_t>(w->nummer)];
        r.soort = LastWaardeSoort3D::Punt;
        r.nummer = w->nummer;
        r.waarde = p.Grootte;
        r.globaal = p.Globaal;
      }
    }
  }
  return r;
}
