/*
 * Turns clicks, drags and deletions in the 2D geometry window into edits of the model. A click is
 * first resolved to a node or bar within the model's snap size; the edit follows, and what
 * happened goes back in a KlikUitkomst2D or a number. Support edits read the state before they
 * write, because the recorded step needs both states. Clicks share the node where a line began,
 * the selection and one history per kind of item. Those hold node and bar numbers, so renumbering
 * elsewhere must be followed by StavenHernummerd or KnopenHernummerd.
 */
#include "plot2d/geometrieinvoer2d.h"

#include <algorithm>
#include <cmath>

#include "draw3d/snapstaaf.h"
#include "geometry/geometrieinvoerdef.h"
#include "geometry/knoopcoordinaten.h"
#include "geometry/lijnklik.h"
#include "geometry/schijfnet.h"
#include "model/model.h"
#include "model/nummering.h"
#include "model/tabellenopmaat.h"
#include "plot2d/geometriepicks2d.h"
#include "solver2d/staafsplitsen2d.h"
#include "texts/localizer.h"

namespace {

// VrijeWaarde means rigid in a bar connection, where 0 is a hinge; in a support row it means the
// opposite, a free displacement.
TStaafAansluitingen StijveAansluiting2D() {
  TStaafAansluitingen a;
  a.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  return a;
}

}  // namespace

// ---- the description of the shared part -------------------------------------------------

void GeometrieInvoerDimensie2D::ZorgKnoopRijen(Model& m, int n) {
  // The tables do not share one base: coordinates of node n sit at n - 1, while Opleggingen and
  // RolHoek are indexed by n itself and so need n + 1 rows. Tables only grow here, so existing
  // rows keep their values.
  const std::size_t N = static_cast<std::size_t>(n);
  if (m.KnoopCoordinaten.size() < N) m.KnoopCoordinaten.resize(N, std::vector<double>(2, 0.0));
  if (m.Opleggingen.size() <= N) m.Opleggingen.resize(N + 1, std::vector<double>(3, VrijeWaarde));
  if (m.Opleggingen[N].size() < 3) m.Opleggingen[N].resize(3, VrijeWaarde);
  if (m.RolOplegging.size() <= N) m.RolOplegging.resize(N + 1, false);
  if (m.RolHoek.size() <= N) m.RolHoek.resize(N + 1, VrijeWaarde);
}

void GeometrieInvoerDimensie2D::ZorgStaafRijen(Model& m, int n) {
  const std::size_t i = static_cast<std::size_t>(n - 1);
  // PrismatischeStaaf must reach index n, SE only n - 1. For bar 3 that means at least 4 flags and
  // 3 rows.
  if (m.StEig.PrismatischeStaaf.size() <= i + 1) m.StEig.PrismatischeStaaf.resize(i + 2, true);
  if (m.StEig.SE.size() <= i) m.StEig.SE.resize(i + 1, std::vector<double>(12, 0.0));
}

void GeometrieInvoerDimensie2D::ZetStijveEinden(Model& m, int n) {
  const std::size_t i = static_cast<std::size_t>(n - 1);
  // Growing fills any gap with rigid rows; the assignment then also resets a row that existed
  // already, hinges included.
  if (m.StaafAansluitingen.size() <= i) m.StaafAansluitingen.resize(i + 1, StijveAansluiting2D());
  m.StaafAansluitingen[i] = StijveAansluiting2D();
}

std::vector<TStaafAansluitingen>& GeometrieInvoerDimensie2D::ScharnierRijen(Model& m) {
  return m.StaafAansluitingen;
}

void GeometrieInvoerDimensie2D::ZetOplegging(Model& m, int knoop, const OplegToestand2D& t) {
  ZorgKnoopRijen(m, knoop);
  const std::size_t n = static_cast<std::size_t>(knoop);
  // The row is replaced whole, so a shorter one is padded with free values to keep three freedoms.
  // The roll flag is stored at n - 1, unlike the row and the angle.
  m.Opleggingen[n] = t.waarden;
  if (m.Opleggingen[n].size() < 3) m.Opleggingen[n].resize(3, VrijeWaarde);
  m.RolOplegging[n - 1] = t.rol;
  m.RolHoek[n] = t.hoek;
}

void GeometrieInvoerDimensie2D::ControleSnijden(Model& m, const SnijVraag& vraag, Shell& shell) {
  ControleSnijden2D(m, vraag, shell);
}

template class GeometrieInvoerBasis<GeometrieInvoerDimensie2D>;


// A 0 holds the displacement and V leaves it free. RolY and RolOnderHoek give the same three
// values; only the roll flag that OplegKlik sets tells them apart.
std::array<double, 3> OplegWaarden2D(OplegSoort2D soort) {
  const double V = VrijeWaarde;
  switch (soort) {
    case OplegSoort2D::Vast: return {0, 0, 0};
    case OplegSoort2D::Scharnierend: return {0, 0, V};
    case OplegSoort2D::RolX: return {V, 0, V};
    case OplegSoort2D::RolY: return {0, V, V};
    case OplegSoort2D::RolOnderHoek: return {0, V, V};
  }
  return {V, V, V};
}

void HermaakSchijfNetten2D(Model& m) {
  m.SchijfNetGegenereerd = m.SchijvenBerekenen && m.AantalSchijven > 0;
  if (m.SchijfNetGegenereerd)
    for (int d = 1; d <= m.AantalSchijven; ++d) MeshSchijf(m, d);
}

// ---- undo and redo ---------------------------------------------------------------------

bool GeometrieInvoer2D::Undo(Model& m, InvoerModus2D modus, std::string& fout, int taalOffset) {
  return Terug(m, Van(modus), fout, taalOffset);
}

bool GeometrieInvoer2D::Redo(Model& m, InvoerModus2D modus, std::string& fout, int taalOffset) {
  return Vooruit(m, Van(modus), fout, taalOffset);
}

// ---- nodes -------------------------------------------------------------------------------

KlikUitkomst2D GeometrieInvoer2D::KnoopKlik(Model& m, double x, double y, const Raster2D* raster) {
  KlikUitkomst2D u;
  double px = x, py = y;
  if (raster) {
    const auto p = KiesRasterPunt2D(*raster, x, y, m.SnapGrootte);
    if (!p) return u;
    px = (*p)[0], py = (*p)[1];
  }
  // The search runs around the snapped point, not the click, so a second click near an occupied
  // lattice point adds no second node there.
  if (KnoopBijPunt2D(m, px, py, m.SnapGrootte, true)) return u;
  u.gewijzigd = true;
  u.nieuweKnoop = NieuweKnoop(m, {px, py});
  return u;
}

// ---- bars --------------------------------------------------------------------------------

int GeometrieInvoer2D::SplitsOp(Model& m, int staaf, double afstand, double L) {
  // Returns the node at the given distance from the bar's first node: an end node without any
  // change to the model, or the node the split appended, which has the highest number. 0 means
  // that the split failed.
  const auto& k = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  // A place snapped onto an end is that end's node.
  if (!(afstand > 0)) return k[0];
  if (!(afstand < L)) return k[1];
  return SplitsStaaf2D(m, staaf - 1, afstand) ? m.AantalKnopen : 0;
}

KlikUitkomst2D GeometrieInvoer2D::StaafKlik(Model& m, double x, double y, const SnapStaafType& snap, bool meetlint,
                                            Shell& shell, int taalOffset) {
  KlikUitkomst2D u;
  if (m.AantalKnopen < 1) return u;
  int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (!k && !meetlint) {
    const StaafTreffer2D t = ZoekStaaf2D(m, x, y, m.SnapGrootte);
    if (t.staaf) {
      // A line ends on a bar only on its inner part; nearer an end the line stays open.
      if (eersteKnoop_ && !(t.fractie > 0.1 && t.fractie < 0.9)) {
        u.lijnBezig = true;
        return u;
      }
      // SplitsOp may return an existing end node, so a change is recognised by the node count and
      // not by k. On a bar of length 5 with a line begun, places between 0.5 and 4.5 get this far.
      const int voor = m.AantalKnopen;
      k = SplitsOp(m, t.staaf, SnapOpStaaf(snap, t.fractie * t.lengte, t.lengte), t.lengte);
      u.gewijzigd = m.AantalKnopen != voor;
    }
  }
  const int ki = LijnKlik(m, eersteKnoop_, k, meetlint, u, [&](int begin) {
    u.beginX = m.KnoopCoordinaten[static_cast<std::size_t>(begin - 1)][0];
    u.beginY = m.KnoopCoordinaten[static_cast<std::size_t>(begin - 1)][1];
  });
  // Without a start node no bar is added, but the split above may already have changed the model.
  if (!ki) return u;
  u.gewijzigd = true;
  u.nieuweStaaf = NieuweStaaf(m, ki, k, shell, taalOffset);
  return u;
}

// ---- supports and hinges -----------------------------------------------------------------

OplegToestand2D GeometrieInvoer2D::OplegToestand(const Model& m, int knoop) {
  OplegToestand2D t;
  const std::size_t n = static_cast<std::size_t>(knoop);
  // The model is const here, so missing rows are not created but read as free, without roll and
  // without an angle.
  t.waarden = n < m.Opleggingen.size() ? m.Opleggingen[n] : std::vector<double>(3, VrijeWaarde);
  t.rol = n - 1 < m.RolOplegging.size() && m.RolOplegging[n - 1];
  t.hoek = n < m.RolHoek.size() ? m.RolHoek[n] : VrijeWaarde;
  return t;
}

void GeometrieInvoer2D::LegOplegStapVast(const Model& m, int knoop, const OplegToestand2D& voor) {
  OplegStap(knoop, voor, OplegToestand(m, knoop));
}

KlikUitkomst2D GeometrieInvoer2D::OplegKlik(Model& m, double x, double y, OplegSoort2D soort) {
  KlikUitkomst2D u;
  const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (!k) return u;
  const OplegToestand2D voor = OplegToestand(m, k);
  // Starting from the old state keeps the roll angle, which the support kinds do not set.
  OplegToestand2D na = voor;
  const auto w = OplegWaarden2D(soort);
  na.waarden.assign(w.begin(), w.end());
  na.rol = soort == OplegSoort2D::RolOnderHoek;
  GeometrieInvoerDimensie2D::ZetOplegging(m, k, na);
  LegOplegStapVast(m, k, voor);
  u.gewijzigd = true;
  if (na.rol) u.rolKnoop = k;
  return u;
}

int GeometrieInvoer2D::VerwijderOplegging(Model& m, double x, double y) {
  const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (!k) return 0;
  const OplegToestand2D voor = OplegToestand(m, k);
  OplegToestand2D vrij;
  // The roll flag stays false by default and the angle is carried over, so only the support itself
  // disappears.
  vrij.waarden.assign(std::max<std::size_t>(voor.waarden.size(), 3), VrijeWaarde);
  vrij.hoek = voor.hoek;
  GeometrieInvoerDimensie2D::ZetOplegging(m, k, vrij);
  LegOplegStapVast(m, k, voor);
  return k;
}

namespace {

// The bar under the point and the end of it (0 node I, 1 node J) nearer the point,
// measured between the bar's nodes; staaf 0 when none.
std::pair<int, int> ScharnierPlek2D(const Model& m, double x, double y) {
  const StaafTreffer2D t = ZoekStaaf2D(m, x, y, m.SnapGrootte);
  // A bar without a connection row counts as no hit, so the callers can rely on row b - 1 being
  // there.
  if (!t.staaf || t.staaf > static_cast<int>(m.StaafAansluitingen.size())) return {0, 0};
  const auto& s = m.StaafKnopen[static_cast<std::size_t>(t.staaf - 1)];
  const auto& ci = m.KnoopCoordinaten[static_cast<std::size_t>(s[0] - 1)];
  const auto& cj = m.KnoopCoordinaten[static_cast<std::size_t>(s[1] - 1)];
  const double L = std::hypot(cj[0] - ci[0], cj[1] - ci[1]);
  const double d = std::hypot(t.voetX - ci[0], t.voetY - ci[1]);
  return {t.staaf, ScharnierEinde2D(L, d) - 1};
}

}  // namespace

KlikUitkomst2D GeometrieInvoer2D::ScharnierKlik(Model& m, double x, double y) {
  KlikUitkomst2D u;
  const auto [b, einde] = ScharnierPlek2D(m, x, y);
  if (!b) return u;
  // Each end owns two of the four stiffnesses, and the hinge goes into the first: index 0 for end
  // I, 2 for end J. The init capture is there because C++17 lambdas cannot capture a structured
  // binding by name.
  ScharnierStap(m, b, [e = einde](TStaafAansluitingen& a) { a.AanSluitStijfheid[static_cast<std::size_t>(2 * e)] = 0; });
  u.gewijzigd = true;
  return u;
}

int GeometrieInvoer2D::VerwijderScharnier(Model& m, double x, double y) {
  const auto [b, einde] = ScharnierPlek2D(m, x, y);
  if (!b) return 0;
  ScharnierStap(m, b, [e = static_cast<std::size_t>(einde)](TStaafAansluitingen& a) {
    // Undoes what ScharnierKlik writes at the same index; the plastic flags have one entry per
    // end, hence e and not 2 * e.
    a.AanSluitStijfheid[2 * e] = VrijeWaarde;
    a.PlastischScharnier[e] = false;
  });
  return b;
}

// ---- selection and the Delete key ----------------------------------------------------------

bool GeometrieInvoer2D::SelecteerStaaf(const Model& m, double x, double y) {
  return selectie_.VoegStaaf(m, ZoekStaaf2D(m, x, y, m.SnapGrootte).staaf);
}

bool GeometrieInvoer2D::SelecteerKnoop(const Model& m, double x, double y) {
  return selectie_.VoegKnoop(m, KnoopBijPunt2D(m, x, y, m.SnapGrootte));
}

bool GeometrieInvoer2D::VerwijderSelectie(Model& m, InvoerModus2D modus) {
  // The kind given here is only a start value; the one s holds after VerwijderGeselecteerd decides
  // which stack receives the step.
  Stap s(Soort::Knoop, 0);
  if (!VerwijderGeselecteerd(m, modus, s)) return false;
  // One step on the stack of the mode.
  (s.soort == Soort::Staaf ? staven_ : knopen_).Stapel(std::move(s));
  return true;
}

// ---- pointer edits -------------------------------------------------------------------------

int GeometrieInvoer2D::GrijpKnoop(const Model& m, double x, double y) { return KnoopBijPunt2D(m, x, y, m.SnapGrootte, true); }

void GeometrieInvoer2D::SleepKnoop(Model& m, int knoop, double x, double y) {
  if (knoop < 1 || knoop > m.AantalKnopen || knoop > static_cast<int>(m.KnoopCoordinaten.size())) return;
  const double s = m.SnapGrootte;
  // Rounds to multiples of the snap size counted from 0, not to the lattice: with s = 0.25, 1.1
  // becomes 4.4 steps, then 4, so 1.0. Testing s > 0 also avoids a division by zero.
  const auto snap = [s](double v) { return s > 0 ? std::nearbyint(v / s) * s : v; };
  auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  if (c.size() < 2) c.resize(2, 0.0);
  c[0] = snap(x), c[1] = snap(y);
}

// Hinge steps go as well because they are recorded by bar number. Node and support histories stay,
// as node numbers have not changed.
void GeometrieInvoer2D::StavenHernummerd() {
  staven_ = Geschiedenis{};
  scharnieren_ = Geschiedenis{};
  selectie_.staven.clear();
}

void GeometrieInvoer2D::KnopenHernummerd() {
  knopen_ = Geschiedenis{};
  opleggingen_ = Geschiedenis{};
  selectie_.knopen.clear();
  // 0 stands for no line begun, so the next bar click starts a new one.
  eersteKnoop_ = 0;
}
