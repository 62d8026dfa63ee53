#include "plot2d/geometrieinvoer2d.h"

#include <algorithm>
#include <cmath>

#include "draw3d/snapstaaf.h"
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

// The per-node rows of node n exist: supports (3 values, free), roll flag and angle.
void ZorgKnoopRijen2D(Model& m, int n) {
  const std::size_t N = static_cast<std::size_t>(n);
  if (m.KnoopCoordinaten.size() < N) m.KnoopCoordinaten.resize(N, std::vector<double>(2, 0.0));
  if (m.Opleggingen.size() <= N) m.Opleggingen.resize(N + 1, std::vector<double>(3, VrijeWaarde));
  if (m.Opleggingen[N].size() < 3) m.Opleggingen[N].resize(3, VrijeWaarde);
  if (m.RolOplegging.size() <= N) m.RolOplegging.resize(N + 1, false);
  if (m.RolHoek.size() <= N) m.RolHoek.resize(N + 1, VrijeWaarde);
}

TStaafAansluitingen StijveAansluiting2D() {
  TStaafAansluitingen a;
  a.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  return a;
}

}  // namespace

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

// ---- histories ---------------------------------------------------------------------------

GeometrieInvoer2D::Geschiedenis& GeometrieInvoer2D::Van(InvoerModus2D modus) {
  return const_cast<Geschiedenis&>(*static_cast<const GeometrieInvoer2D*>(this)->Van(modus));
}

const GeometrieInvoer2D::Geschiedenis* GeometrieInvoer2D::Van(InvoerModus2D modus) const {
  switch (modus) {
    case InvoerModus2D::Knopen: return &knopen_;
    case InvoerModus2D::Staven: return &staven_;
    case InvoerModus2D::Opleggingen: return &opleggingen_;
    case InvoerModus2D::Scharnieren: return &scharnieren_;
    case InvoerModus2D::Geen:
    case InvoerModus2D::Schijven: break;
  }
  return nullptr;
}

bool GeometrieInvoer2D::KanUndo(InvoerModus2D modus) const {
  const Geschiedenis* g = Van(modus);
  return g && g->KanUndo();
}

bool GeometrieInvoer2D::KanRedo(InvoerModus2D modus) const {
  const Geschiedenis* g = Van(modus);
  return g && g->KanRedo();
}

bool GeometrieInvoer2D::Verwijder(Model& m, Stap& s, std::string& fout, int taalOffset) {
  const bool staven = s.soort == Soort::Staaf;
  const int aantal = staven ? m.AantalStaven : m.AantalKnopen;
  for (int n : s.nummers) {
    if (n < 1 || n > aantal) return false;
    // A node that a bar uses stays (a bar may have reached it since it was put back).
    if (!staven && KnoopAanStaaf(m, n)) {
      fout = TResourceLocalizer::Tekst(taalOffset, 522);
      return false;
    }
  }
  // 1. The model with every item still in it, for putting them back.
  s.kopie = std::make_shared<const Model>(m);
  // 2. Removed from the highest number down, so that the numbers still to go hold.
  for (auto it = s.nummers.rbegin(); it != s.nummers.rend(); ++it) {
    if (staven) VerwijderenStaaf(m, *it);
    else VerwijderenKnoop(m, *it);
  }
  return true;
}

bool GeometrieInvoer2D::Herstel(Model& m, const Stap& s) {
  const bool staven = s.soort == Soort::Staaf;
  const int aantal = staven ? m.AantalStaven : m.AantalKnopen;
  if (!s.kopie) return false;
  for (std::size_t k = 0; k < s.nummers.size(); ++k)
    if (s.nummers[k] > aantal + static_cast<int>(k) + 1) return false;
  // From the lowest number up: each goes to its own number again, with every row, load and
  // reference it had.
  for (int n : s.nummers) {
    if (staven) {
      TussenVoegenStaaf(m, n);
      KopieerStaafUit(m, n, *s.kopie, n);
    } else {
      TussenVoegenKnoop(m, n);
      KopieerKnoopUit(m, n, *s.kopie, n);
    }
  }
  return true;
}

bool GeometrieInvoer2D::Undo(Model& m, InvoerModus2D modus, std::string& fout, int taalOffset) {
  fout.clear();
  if (!KanUndo(modus)) return false;
  Geschiedenis& g = Van(modus);
  Stap& s = g.stappen[static_cast<std::size_t>(g.positie - 1)];
  switch (s.soort) {
    case Soort::Knoop:
    case Soort::Staaf:
      if (!(s.verwijdering ? Herstel(m, s) : Verwijder(m, s, fout, taalOffset))) return false;
      break;
    case Soort::Oplegging:
      if (s.nummer > m.AantalKnopen) return false;
      ZetOplegging(m, s.nummer, s.oplegVoor);
      break;
    case Soort::Scharnier:
      if (s.nummer > m.AantalStaven || s.nummer > static_cast<int>(m.StaafAansluitingen.size())) return false;
      m.StaafAansluitingen[static_cast<std::size_t>(s.nummer - 1)] = s.aanslVoor;
      break;
  }
  MaakTabellenOpMaat(m);
  --g.positie;
  return true;
}

bool GeometrieInvoer2D::Redo(Model& m, InvoerModus2D modus, std::string& fout, int taalOffset) {
  fout.clear();
  if (!KanRedo(modus)) return false;
  Geschiedenis& g = Van(modus);
  Stap& s = g.stappen[static_cast<std::size_t>(g.positie)];
  switch (s.soort) {
    case Soort::Knoop:
    case Soort::Staaf:
      if (!(s.verwijdering ? Verwijder(m, s, fout, taalOffset) : Herstel(m, s))) return false;
      break;
    case Soort::Oplegging:
      if (s.nummer > m.AantalKnopen) return false;
      ZetOplegging(m, s.nummer, s.oplegNa);
      break;
    case Soort::Scharnier:
      if (s.nummer > m.AantalStaven || s.nummer > static_cast<int>(m.StaafAansluitingen.size())) return false;
      m.StaafAansluitingen[static_cast<std::size_t>(s.nummer - 1)] = s.aanslNa;
      break;
  }
  MaakTabellenOpMaat(m);
  ++g.positie;
  return true;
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
  if (KnoopBijPunt2D(m, px, py, m.SnapGrootte, true)) return u;
  const int n = m.AantalKnopen + 1;
  TussenVoegenKnoop(m, n);
  ZorgKnoopRijen2D(m, n);
  m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)] = {px, py};
  knopen_.Stapel(Stap(Soort::Knoop, n, false));
  u.gewijzigd = true;
  u.nieuweKnoop = n;
  return u;
}

// ---- bars --------------------------------------------------------------------------------

int GeometrieInvoer2D::VoegStaafToe(Model& m, int ki, int kj) {
  const int n = m.AantalStaven + 1;
  TussenVoegenStaaf(m, n);
  const std::size_t i = static_cast<std::size_t>(n - 1);
  if (m.StaafKnopen.size() <= i) m.StaafKnopen.resize(i + 1, {0, 0});
  m.StaafKnopen[i] = {ki, kj};
  if (m.StEig.PrismatischeStaaf.size() <= i + 1) m.StEig.PrismatischeStaaf.resize(i + 2, true);
  if (m.StEig.SE.size() <= i) m.StEig.SE.resize(i + 1, std::vector<double>(12, 0.0));
  // The properties of the last bar (it stays as it is), with rigid ends and no offsets.
  if (n > 1) KopieerStaafRijen(m, n - 1, n);
  if (m.StaafAansluitingen.size() <= i) m.StaafAansluitingen.resize(i + 1, StijveAansluiting2D());
  m.StaafAansluitingen[i] = StijveAansluiting2D();
  if (i < m.Excentriciteiten.size()) std::fill(m.Excentriciteiten[i].begin(), m.Excentriciteiten[i].end(), 0.0);
  return n;
}

int GeometrieInvoer2D::SplitsOp(Model& m, int staaf, double afstand, double L) {
  const auto& k = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  // A place snapped onto an end is that end's node.
  if (!(afstand > 0)) return k[0];
  if (!(afstand < L)) return k[1];
  return SplitsStaaf2D(m, staaf - 1, afstand) ? m.AantalKnopen : 0;
}

void GeometrieInvoer2D::LijnAfbreken() { eersteKnoop_ = 0; }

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
      const int voor = m.AantalKnopen;
      k = SplitsOp(m, t.staaf, SnapOpStaaf(snap, t.fractie * t.lengte, t.lengte), t.lengte);
      u.gewijzigd = m.AantalKnopen != voor;
    }
  }
  const int ki = LijnKlik(m, eersteKnoop_, k, meetlint, u, [&](int begin) {
    u.beginX = m.KnoopCoordinaten[static_cast<std::size_t>(begin - 1)][0];
    u.beginY = m.KnoopCoordinaten[static_cast<std::size_t>(begin - 1)][1];
  });
  if (!ki) return u;
  const int n = VoegStaafToe(m, ki, k);
  staven_.Stapel(Stap(Soort::Staaf, n, false));
  u.gewijzigd = true;
  u.nieuweStaaf = n;
  // The crossing check for the new bar: a crossing or a resting end asks whether to connect.
  SnijVraag vraag;
  vraag.Melding = true;
  vraag.GetekendStaafNr = n;
  vraag.TaalOffset = taalOffset;
  ControleSnijden2D(m, vraag, shell);
  return u;
}

// ---- supports and hinges -----------------------------------------------------------------

OplegToestand2D GeometrieInvoer2D::OplegToestand(const Model& m, int knoop) {
  OplegToestand2D t;
  const std::size_t n = static_cast<std::size_t>(knoop);
  t.waarden = n < m.Opleggingen.size() ? m.Opleggingen[n] : std::vector<double>(3, VrijeWaarde);
  t.rol = n - 1 < m.RolOplegging.size() && m.RolOplegging[n - 1];
  t.hoek = n < m.RolHoek.size() ? m.RolHoek[n] : VrijeWaarde;
  return t;
}

void GeometrieInvoer2D::ZetOplegging(Model& m, int knoop, const OplegToestand2D& t) {
  ZorgKnoopRijen2D(m, knoop);
  const std::size_t n = static_cast<std::size_t>(knoop);
  m.Opleggingen[n] = t.waarden;
  if (m.Opleggingen[n].size() < 3) m.Opleggingen[n].resize(3, VrijeWaarde);
  m.RolOplegging[n - 1] = t.rol;
  m.RolHoek[n] = t.hoek;
}

void GeometrieInvoer2D::LegOplegStapVast(const Model& m, int knoop, const OplegToestand2D& voor) {
  Stap s(Soort::Oplegging, knoop);
  s.oplegVoor = voor;
  s.oplegNa = OplegToestand(m, knoop);
  opleggingen_.Voeg(std::move(s));
}

KlikUitkomst2D GeometrieInvoer2D::OplegKlik(Model& m, double x, double y, OplegSoort2D soort) {
  KlikUitkomst2D u;
  const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (!k) return u;
  const OplegToestand2D voor = OplegToestand(m, k);
  OplegToestand2D na = voor;
  const auto w = OplegWaarden2D(soort);
  na.waarden.assign(w.begin(), w.end());
  na.rol = soort == OplegSoort2D::RolOnderHoek;
  ZetOplegging(m, k, na);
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
  vrij.waarden.assign(std::max<std::size_t>(voor.waarden.size(), 3), VrijeWaarde);
  vrij.hoek = voor.hoek;
  ZetOplegging(m, k, vrij);
  LegOplegStapVast(m, k, voor);
  return k;
}

namespace {

// The bar under the point and the end of it (0 node I, 1 node J) nearer the point,
// measured between the bar's nodes; staaf 0 when none.
std::pair<int, int> ScharnierPlek2D(const Model& m, double x, double y) {
  const StaafTreffer2D t = ZoekStaaf2D(m, x, y, m.SnapGrootte);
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
  TStaafAansluitingen& a = m.StaafAansluitingen[static_cast<std::size_t>(b - 1)];
  Stap s(Soort::Scharnier, b);
  s.aanslVoor = a;
  a.AanSluitStijfheid[static_cast<std::size_t>(2 * einde)] = 0;
  s.aanslNa = a;
  scharnieren_.Voeg(std::move(s));
  u.gewijzigd = true;
  return u;
}

int GeometrieInvoer2D::VerwijderScharnier(Model& m, double x, double y) {
  const auto [b, einde] = ScharnierPlek2D(m, x, y);
  if (!b) return 0;
  TStaafAansluitingen& a = m.StaafAansluitingen[static_cast<std::size_t>(b - 1)];
  Stap s(Soort::Scharnier, b);
  s.aanslVoor = a;
  a.AanSluitStijfheid[static_cast<std::size_t>(2 * einde)] = VrijeWaarde;
  a.PlastischScharnier[static_cast<std::size_t>(einde)] = false;
  s.aanslNa = a;
  scharnieren_.Voeg(std::move(s));
  return b;
}

// ---- selection and the Delete key ----------------------------------------------------------

bool GeometrieInvoer2D::SelecteerStaaf(const Model& m, double x, double y) {
  return selectie_.VoegStaaf(m, ZoekStaaf2D(m, x, y, m.SnapGrootte).staaf);
}

bool GeometrieInvoer2D::SelecteerKnoop(const Model& m, double x, double y) {
  return selectie_.VoegKnoop(m, KnoopBijPunt2D(m, x, y, m.SnapGrootte));
}

void GeometrieInvoer2D::WisSelectie() { selectie_.Wis(); }

bool GeometrieInvoer2D::VerwijderSelectie(Model& m, InvoerModus2D modus) {
  const bool staven = modus == InvoerModus2D::Staven;
  if (!staven && modus != InvoerModus2D::Knopen) return false;
  Stap s(staven ? Soort::Staaf : Soort::Knoop, 0, true);
  s.nummers = selectie_.TeVerwijderen(m, staven);
  WisSelectie();
  if (s.nummers.empty()) return false;
  std::string fout;
  if (!Verwijder(m, s, fout, 0)) return false;
  // One step on the stack of the mode. The support and hinge steps name nodes and bars by
  // numbers that moved: they go.
  (staven ? staven_ : knopen_).Stapel(std::move(s));
  if (staven) scharnieren_ = {};
  else opleggingen_ = {};
  return true;
}

// ---- pointer edits -------------------------------------------------------------------------

int GeometrieInvoer2D::GrijpKnoop(const Model& m, double x, double y) { return KnoopBijPunt2D(m, x, y, m.SnapGrootte, true); }

void GeometrieInvoer2D::SleepKnoop(Model& m, int knoop, double x, double y) {
  if (knoop < 1 || knoop > m.AantalKnopen || knoop > static_cast<int>(m.KnoopCoordinaten.size())) return;
  const double s = m.SnapGrootte;
  const auto snap = [s](double v) { return s > 0 ? std::nearbyint(v / s) * s : v; };
  auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  if (c.size() < 2) c.resize(2, 0.0);
  c[0] = snap(x), c[1] = snap(y);
}

bool GeometrieInvoer2D::KopieerStaafEigenschappen(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron == doel || bron > m.AantalStaven || doel > m.AantalStaven) return false;
  const std::size_t d = static_cast<std::size_t>(doel - 1);
  // The target keeps its connections and offsets: they belong to where it lies.
  const bool metAansl = d < m.StaafAansluitingen.size(), metExc = d < m.Excentriciteiten.size(),
             met3D = d < m.Scharniercodes3D.size();
  const TStaafAansluitingen a = metAansl ? m.StaafAansluitingen[d] : TStaafAansluitingen{};
  const std::vector<double> e = metExc ? m.Excentriciteiten[d] : std::vector<double>{};
  const SC3DPR c = met3D ? m.Scharniercodes3D[d] : SC3DPR{};
  KopieerStaafRijen(m, bron, doel);
  if (metAansl) m.StaafAansluitingen[d] = a;
  if (metExc) m.Excentriciteiten[d] = e;
  if (met3D) m.Scharniercodes3D[d] = c;
  return true;
}

void GeometrieInvoer2D::StavenHernummerd() {
  staven_ = Geschiedenis{};
  scharnieren_ = Geschiedenis{};
  selectie_.staven.clear();
}

void GeometrieInvoer2D::KnopenHernummerd() {
  knopen_ = Geschiedenis{};
  opleggingen_ = Geschiedenis{};
  selectie_.knopen.clear();
  eersteKnoop_ = 0;
}
