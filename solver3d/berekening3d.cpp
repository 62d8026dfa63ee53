#include "solver3d/berekening3d.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/shell.h"
#include "core/tabelelement.h"
#include "design/hout/houtfactor.h"
#include "geometry/staafdeling.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "numerics/lineairstelsel.h"
#include "numerics/machine.h"
#include "numerics/stelseldiagnose.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/lastkanalen3d.h"
#include "solver3d/rekenmodel3d.h"
#include "solver3d/staafbelasting3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "solver3d/tweedeordedeling3d.h"
#include "texts/foutbox.h"
#include "texts/rekenmeldingen.h"

namespace {

/// Members between two looks at the stop request in the long loops.
constexpr int kKijkIntervalBerekening3d = 4096;

Vec3 PuntBerekening3d(const std::vector<double>& v, std::size_t o = 0) {
  return {v[o], v[o + 1], v[o + 2]};
}

/// Everything of one member that the run needs: its element of the analysis model and
/// the load data formed from it.
struct StaafBerekening3d {
  explicit StaafBerekening3d(const RekenElement3D& e);
  bool geldig;  // both nodes exist and the member has a length
  const StaafGegevens3D& s;
  const StaafGeometrie3D& g;
  double Ip;    // the polar moment as the model holds it [L⁴]
  StaafLastGegevens3D last;
};

struct RunBerekening3d {
  RunBerekening3d(const Model& mm, const RekenModel3D& aa, const RekenMeldingen& md, Resultaten3D& rr)
      : m(mm), a(aa), meld(md), r(rr) {}
  const Model& m;
  const RekenModel3D& a;  // element e is slot e − 1; the user's nodes come first
  const RekenMeldingen& meld;
  Resultaten3D& r;
  int N = 0, NG = 0, S = 0, B = 0;  // nodes, the user's nodes among them, elements, base cases
  std::size_t nE = 0;
  double f = 1.0;  // load factor
  bool exc = false;
  std::vector<StaafBerekening3d> staven;  // [member − 1]
  std::vector<std::vector<double>> rhs;             // [case][equation]
  std::vector<std::vector<double>> last1, last2;    // [case][12(member − 1) + k]
  const NietLineairePass3D* pass = nullptr;  // a pass of the non-linear iteration
  /// [member − 1] the chain of a member divided inside the pass (null: one element), and
  /// [case][member − 1][element] the load terms of its elements.
  std::vector<std::unique_ptr<TweedeOrdeKeten3D>> ketens;
  std::vector<std::vector<std::vector<DeelLast3D>>> deelLasten;
  const TweedeOrdeKeten3D* Keten(std::size_t e) const { return e < ketens.size() ? ketens[e].get() : nullptr; }

  std::size_t Eq(int knoop, int d) const {
    return 6 * static_cast<std::size_t>(r.Nummering.Positie[knoop] - 1) + d;
  }
  std::array<std::size_t, 12> Vergelijkingen(int b) const {
    const auto& sk = a.Elementen()[static_cast<std::size_t>(b - 1)].knopen;
    std::array<std::size_t, 12> q{};
    for (int d = 0; d < 6; ++d) q[d] = Eq(sk[0], d), q[6 + d] = Eq(sk[1], d);
    return q;
  }
  /// The user asked to stop; looked at when `i` (a 0-based loop count) is a multiple of
  /// the look interval.
  bool Stop(int i) const { return i % kKijkIntervalBerekening3d == 0 && meld.Afgebroken(); }
};

StaafBerekening3d::StaafBerekening3d(const RekenElement3D& e) : geldig(e.geldig), s(e.s), g(e.g), Ip(e.Ip) {
  if (!geldig) return;  // a member of no length adds nothing
  const StaafDoorsnede3D& d = s.doorsnede;
  StaafLastGegevens3D& l = last;
  l.L = g.L;
  l.assen = g.assen;
  l.vrij = VrijhedenUitScharniercodes(s.codeI, s.codeJ);
  l.EA = d.E * d.A;
  l.EIy = d.E * d.Iy;
  l.EIz = d.E * d.Iz;
  l.ky = s.opties.ky;
  l.kz = s.opties.kz;
  l.PhiY = DwarskrachtParameter3D(d, l.L, s.opties, d.Iy, d.kappaY);
  l.PhiZ = DwarskrachtParameter3D(d, l.L, s.opties, d.Iz, d.kappaZ);
}

/// The polar moment of a member that turns the normal force into torsional stiffness.
double PolairMomentBerekening3d(const StaafBerekening3d& st) {
  return PolairMoment3D(st.Ip, st.s.doorsnede.Iy, st.s.doorsnede.Iz);
}

StaafStijfheid3D Stijfheid(const RunBerekening3d& run, std::size_t e) {
  const StaafBerekening3d& st = run.staven[e];
  if (const TweedeOrdeKeten3D* k = run.Keten(e)) {
    Mat12 K = k->K();
    CondenseerVrijheden3D(K, st.last.vrij);
    return GlobaleStaafStijfheid3D(K, st.g.assen, st.s.excI, st.s.excJ);
  }
  if (run.pass && e < run.pass->Krachten.size())
    return TweedeOrdeStaafStijfheid3D(st.s, PolairMomentBerekening3d(st),
                                      run.pass->Krachten[e]);
  Mat12 K = LokaleStaafStijfheid3D(st.s.doorsnede, st.g.L, st.s.opties);
  CondenseerVrijheden3D(K, st.last.vrij);
  return GlobaleStaafStijfheid3D(K, st.g.assen, st.s.excI, st.s.excJ);
}

/// Adds the local terms of member b in case c to the load vector and the term stores.
void TelOpBerekening3d(RunBerekening3d& run, int b, int c, const Vec12& lokaal) {
  const StaafBerekening3d& st = run.staven[b - 1];
  const GlobaleLastTermen3D g = LastTermenNaarGlobaal3D(lokaal, st.g.assen, st.s.excI, st.s.excJ);
  const auto q = run.Vergelijkingen(b);
  const std::size_t o = 12 * static_cast<std::size_t>(b - 1);
  for (int i = 0; i < 12; ++i) {
    run.rhs[c][q[i]] += g.knoop[i];
    run.last1[c][o + i] += g.knoop[i];
    run.last2[c][o + i] += g.eind[i];
  }
}

/// The message of a load that cannot be realised: bar, case and reason.
std::string LastMelding(const RekenMeldingen& meld, int b, int c, double L,
                        const OngeldigeStaafLast3D& e) {
  std::string s = meld.T(1783) + std::to_string(b) + "; " + meld.T(1616) + " " +
                  std::to_string(c + 1) + ":";
  switch (e.reden()) {
    case OngeldigeStaafLast3D::Reden::NietOplopend: return s + " " + meld.T(1371);
    case OngeldigeStaafLast3D::Reden::TeWeinigPunten: return s + " " + meld.T(1370);
    case OngeldigeStaafLast3D::Reden::BuitenStaaf: {
      return s + meld.T(1368) + FormatFloat("0.000", L) + meld.T(1369);
    }
  }
  return s;
}

struct OngeldigeLast {
  int staaf, geval;
  OngeldigeStaafLast3D fout;
};

/// The twelve local terms of one realised load, its values times its factor.
Vec12 TermenBerekening3d(const StaafLastGegevens3D& g, const StaafLast3D& l) {
  switch (l.soort) {
    case StaafLastSoort3D::EigenGewicht:
      return EigenGewichtTermen3D(g, l.f * l.verdeeld.qI);
    case StaafLastSoort3D::Verdeeld: {
      VerdeeldeLast3D q = l.verdeeld;
      q.qI = l.f * q.qI, q.qJ = l.f * q.qJ;
      return VerdeeldeLastTermen3D(g, q);
    }
    case StaafLastSoort3D::Temperatuur: {
      const TemperatuurLast3D& t = l.temperatuur;
      return TemperatuurTermen3D(g, {l.f * t.T0, l.f * t.Ty, l.f * t.Tz, t.alfa});
    }
    case StaafLastSoort3D::Punt: {
      PuntLast3D p = l.punt;
      p.P = l.f * p.P;
      return PuntLastTermen3D(g, p);
    }
    case StaafLastSoort3D::Willekeurig: {
      WillekeurigeLast3D w = l.willekeurig;
      for (PolyPunt3D& p : w.punten) p.q = l.f * p.q;
      return WillekeurigeLastTermen3D(g, w);
    }
  }
  return {};
}

/// The length and axes of user member b: of its element, or of a divided member the line
/// from its first element's end I to its last element's end J with the first's axes.
StaafLigging3D LiggingVanStaaf3D(const RunBerekening3d& run, int b) {
  const std::vector<int>& el = run.a.ElementenVan(b);
  const StaafBerekening3d& eerste = run.staven[static_cast<std::size_t>(el.front() - 1)];
  if (!eerste.geldig) return {};
  StaafLigging3D l = StaafLigging(eerste.g);
  if (el.size() > 1) {
    const Vec3 d = run.staven[static_cast<std::size_t>(el.back() - 1)].g.eindJ - eerste.g.eindI;
    l.L = std::hypot(d.x, d.y, d.z);
  }
  return l;
}

/// The directions of a load on element `e` in its own axes (the load's values stay).
void RichtingenOpElement3D(StaafLast3D& l, const StaafLigging3D& e) {
  switch (l.soort) {
    case StaafLastSoort3D::EigenGewicht: {
      const Vec3 r = (1.0 / l.gewicht) * l.verdeeld.qI;
      l.u[0] = {Dot(e.x, r), Dot(e.y, r), Dot(e.z, r)};
      break;
    }
    case StaafLastSoort3D::Verdeeld:
      for (int d = 0; d < 3; ++d) l.u[static_cast<std::size_t>(d)] = LokaleLastRichting3D(e, d, l.verdeeld.globaal);
      break;
    case StaafLastSoort3D::Punt:
      l.u[static_cast<std::size_t>(l.punt.richting)] = LokaleLastRichting3D(e, l.punt.richting, l.punt.globaal);
      break;
    case StaafLastSoort3D::Willekeurig:
      l.u[static_cast<std::size_t>(l.willekeurig.richting)] =
          LokaleLastRichting3D(e, l.willekeurig.richting, l.willekeurig.globaal);
      break;
    case StaafLastSoort3D::Temperatuur: break;
  }
}

/// The load `l` of a divided member on its elements, as splits of the member at its
/// division points divide it (solver3d/staafsplitsen3d.h): each split cuts the rest of the
/// load at one element's length off its front. Distributed loads are divided at the split,
/// self weight and temperature repeated, a point load beyond the split moves on, an
/// arbitrary load is cut there (a part with no value left out). Appends the parts to `uit`.
void LastOpElementen3D(const RunBerekening3d& run, const StaafLast3D& l, std::vector<StaafLast3D>& uit) {
  const std::vector<int>& el = run.a.ElementenVan(l.staaf);
  const double L = LiggingVanStaaf3D(run, l.staaf).L;
  for (auto& [j, deel] : LastOpDelen3D(l, L, static_cast<int>(el.size()))) {
    const int e = el[static_cast<std::size_t>(j)];
    deel.staaf = e;
    RichtingenOpElement3D(deel, StaafLigging(run.staven[static_cast<std::size_t>(e - 1)].g));
    uit.push_back(std::move(deel));
  }
}

/// Load realisation of every base case (barloads/staaflasten3d.h), kind by kind over the
/// cases in the order of `kStaafLastSoorten3D`: self weight (case 1 only), distributed,
/// temperature, point and arbitrary member loads; the loads of a divided member on its
/// elements. False when the user asked to stop.
bool RealiseerStaafbelastingen3D(RunBerekening3d& run) {
  const Model& m = run.m;
  GerealiseerdeLasten3D lasten =
      RealiseerStaafLasten3D(m, [&](int b) { return LiggingVanStaaf3D(run, b); }, run.f);
  if (run.a.AantalElementen() != run.a.GebruikersStaven())
    for (std::vector<StaafLast3D>& lijst : lasten.Gevallen) {
      std::vector<StaafLast3D> op;
      op.reserve(lijst.size());
      for (const StaafLast3D& l : lijst) {
        if (l.staaf >= 1 && l.staaf <= run.a.GebruikersStaven() && run.a.ElementenVan(l.staaf).size() > 1)
          LastOpElementen3D(run, l, op);
        else
          op.push_back(l);
      }
      lijst = std::move(op);
    }
  // The local terms of one load. In a second-order pass the member held at both ends
  // carries its loads across it as the beam-column under its normal force does, and a
  // member with released ends hands them on as its second-order matrix condenses them
  // (the member is condensed so in the stiffness too); otherwise the terms are those of
  // the linear member.
  const auto LastTermen = [&](const StaafLast3D& l, int c) -> std::optional<Vec12> {
    const std::size_t e = static_cast<std::size_t>(l.staaf - 1);
    const StaafBerekening3d& st = run.staven[e];
    if (const TweedeOrdeKeten3D* keten = run.Keten(e)) {
      // A member divided inside the pass: the terms of each element held at both ends, as
      // its beam-column under its own normal force carries its part of the load, and the
      // torque of the part on its bubble; condensed once every load is in.
      StaafLastGegevens3D ingeklemd = st.last;
      ingeklemd.vrij = {};
      TermenBerekening3d(ingeklemd, l);  // checks the load
      const double h = keten->DeelLengte();
      const StaafDoorsnede3D& d = st.s.doorsnede;
      StaafLastGegevens3D deel = ingeklemd;
      deel.L = h;
      deel.PhiY = DwarskrachtParameter3D(d, h, st.s.opties, d.Iy, d.kappaY);
      deel.PhiZ = DwarskrachtParameter3D(d, h, st.s.opties, d.Iz, d.kappaZ);
      std::vector<DeelLast3D>& f = run.deelLasten[static_cast<std::size_t>(c)][e];
      for (const auto& [j, stuk] : LastOpDelen3D(l, st.g.L, keten->Aantal())) {
        DeelLast3D& t = f[static_cast<std::size_t>(j)];
        Vec12 x = TermenBerekening3d(deel, stuk);
        const LastKanalen3D kanalen = VerdeelOverKanalen3D({stuk}, h);
        ZetBalkKolomVastVast3D(st.s, h, run.pass->Delen[e][static_cast<std::size_t>(j)].k.N, kanalen, x);
        t.t += x;
        t.bubbel += BubbelLast3D(kanalen[KanaalTorsie], h);
      }
      return std::nullopt;
    }
    if (!run.pass || e >= run.pass->Krachten.size()) return TermenBerekening3d(st.last, l);
    StaafLastGegevens3D ingeklemd = st.last;
    ingeklemd.vrij = {};
    Vec12 t = TermenBerekening3d(ingeklemd, l);  // checks the load; axial, torsion, temperature
    const GeometrischeKrachten3D& k = run.pass->Krachten[e];
    ZetBalkKolomVastVast3D(st.s, st.g.L, k.N, VerdeelOverKanalen3D({l}, st.g.L), t);
    if (st.last.vrij.Geen()) return t;
    return TweedeOrdeStaafLastTermen3D(st.s, PolairMomentBerekening3d(st), k, t);
  };
  // The loads of one kind in every case, with the progress line `tekst` (0: none) first.
  const auto soort = [&](StaafLastSoort3D s, int tekst) {
    if (tekst) run.meld.Regel(run.meld.T(tekst));
    for (int c = 0; c < run.B && static_cast<std::size_t>(c) < lasten.Gevallen.size(); ++c) {
      if (run.Stop(0)) return false;
      const auto& lijst = lasten.Gevallen[static_cast<std::size_t>(c)];
      for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (i > 0 && run.Stop(static_cast<int>(i))) return false;
        const StaafLast3D& l = lijst[i];
        if (l.soort != s) continue;
        try {
          if (const std::optional<Vec12> t = LastTermen(l, c)) TelOpBerekening3d(run, l.staaf, c, *t);
        } catch (const OngeldigeStaafLast3D& e) {
          throw OngeldigeLast{l.staaf, c, e};
        }
      }
    }
    return true;
  };
  bool puntlasten = false;
  for (int c = 0; c < run.B; ++c)
    for (int d = 0; d < 3; ++d) puntlasten = puntlasten || m.AantalPuntlasten3D[c][d] > 0;
  // The progress line of a kind (0: none).
  const auto tekst = [&](StaafLastSoort3D s) {
    switch (s) {
      case StaafLastSoort3D::EigenGewicht: return m.EigenGewichtBerekenen && run.B > 0 ? 3559 : 0;
      case StaafLastSoort3D::Verdeeld: return 3558;
      case StaafLastSoort3D::Temperatuur: return 0;
      case StaafLastSoort3D::Punt: return puntlasten ? 3557 : 0;
      case StaafLastSoort3D::Willekeurig: return m.WillekeurigeBelasting3DAanwezig ? 3556 : 0;
    }
    return 0;
  };
  for (StaafLastSoort3D s : kStaafLastSoorten3D)
    if (!soort(s, tekst(s))) return false;
  return true;
}

/// The inner solution of every member divided inside the pass, in every base case: its
/// own end displacements in its axes (through the offsets and axes; a released end
/// rotation as its condensed matrix and loads make it), then its elements' (Herstel).
void HerstelDelen3D(const RunBerekening3d& run, Resultaten3D& uit) {
  uit.TweedeOrdeDelen.assign(static_cast<std::size_t>(run.S), {});
  for (std::size_t e = 0; e < run.ketens.size(); ++e) {
    const TweedeOrdeKeten3D* k = run.Keten(e);
    if (!k) continue;
    const StaafBerekening3d& st = run.staven[e];
    TweedeOrdeStaafDeling3D& d = uit.TweedeOrdeDelen[e];
    for (const TweedeOrdeDeel3D& deel : run.pass->Delen[e]) d.N.push_back(deel.k.N);
    Mat12 T = RotatieMatrix12(st.g.assen);
    if (Norm(st.s.excI) > 0 || Norm(st.s.excJ) > 0) T = Mul(T, ExcentriciteitsMatrix3D(st.s.excI, st.s.excJ));
    const Vrijheden3D& vrij = st.last.vrij;
    const auto& knopen = run.a.Elementen()[e].knopen;
    for (int c = 0; c < run.B; ++c) {
      Vec12 ug{};
      for (int i = 0; i < 2; ++i) {
        const auto v = uit.Verplaatsing(c, knopen[static_cast<std::size_t>(i)]);
        std::copy(v.begin(), v.end(), ug.begin() + 6 * i);
      }
      Vec12 u = Mul(T, ug);
      const std::vector<DeelLast3D>& f = run.deelLasten[static_cast<std::size_t>(c)][e];
      if (!vrij.Geen()) VrijeRotaties3D(k->K(), k->Lasten(f), vrij, u);
      d.gevallen.push_back(k->Herstel(u, f));
    }
  }
}

/// The members as elements of the linear system: slot e is member e + 1.
class StaafElementen3D : public StelselElementen {
 public:
  explicit StaafElementen3D(const RunBerekening3d& run) : run_(run) {}
  std::size_t Aantal() const override { return run_.staven.size(); }
  bool DoetMee(std::size_t e) const override { return run_.staven[e].geldig; }
  std::array<int, 2> Knopen(std::size_t e) const override { return run_.a.Elementen()[e].knopen; }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    const StaafStijfheid3D k = Stijfheid(run_, e);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        K[12 * i + j] = k.K[i][j];
        if (KE) KE[12 * i + j] = k.Ke[i][j];
      }
  }

 private:
  const RunBerekening3d& run_;
};

/// Text 3546 with the place code and, when a pivot failed, the node and direction.
/// With the system whose factorisation or solution failed, a cause that is no instability
/// (an arithmetic overflow, an ill-conditioned structure) is named instead.
void MeldOnoplosbaar3D(const RekenMeldingen& meld, const std::string& code, int knoop = 0,
                       int richting = -1, const LineairStelsel* stelsel = nullptr,
                       std::size_t staven = 0) {
  meld.Piep(Geluid::Uitroep);
  if (stelsel) {
    StelselUitkomst stap;
    stap.code = code, stap.knoop = knoop, stap.richting = richting;
    const std::string oorzaak = StelselDiagnoseMelding(DiagnoseerStelsel(*stelsel, stap), staven, knoop, richting, 6);
    if (!oorzaak.empty()) return meld.shell.Fout(oorzaak);
  }
  const std::string plaats = InstabielePlaatsMelding(knoop, richting, 6);
  meld.shell.Fout(meld.T(3546) + "(" + code + ")" + (plaats.empty() ? "" : " " + plaats));
  meld.shell.Voortgang(" ");
  meld.shell.Voortgang(meld.T(3546));
}

}  // namespace

bool LeesStaafGegevens3D(const Model& m, int b, bool excentrisch, StaafGegevens3D& s) {
  s = StaafGegevens3D{};
  s.nummer = b;
  if (!StaafInModel(m, b)) return false;
  const auto sk = m.StaafKnopen[static_cast<std::size_t>(b - 1)];
  if (sk[0] < 1 || sk[0] > m.AantalKnopen || sk[1] < 1 || sk[1] > m.AantalKnopen) return false;
  s.knoopI = PuntBerekening3d(m.KnoopCoordinaten[static_cast<std::size_t>(sk[0] - 1)]);
  s.knoopJ = PuntBerekening3d(m.KnoopCoordinaten[static_cast<std::size_t>(sk[1] - 1)]);
  if (excentrisch) {
    const std::array<double, 6> e = Excentriciteit3D(m, b);
    s.excI = {e[0], e[1], e[2]};
    s.excJ = {e[3], e[4], e[5]};
  }
  s.beta = SE(m, b, SE3D::Beta);
  StaafDoorsnede3D& d = s.doorsnede;
  d.E = SE(m, b, SE3D::E);
  d.E = RekenModulusHout(m, b, d.E);
  d.G = SE(m, b, SE3D::G);
  d.A = SE(m, b, SE3D::A);
  d.It = SE(m, b, SE3D::It);
  d.Iy = SE(m, b, SE3D::Iy);
  d.Iz = SE(m, b, SE3D::Iz);
  d.kappaY = SE(m, b, SE3D::KappaY);
  d.kappaZ = SE(m, b, SE3D::KappaZ);
  d.Iw = SE(m, b, SE3D::Iw);
  const auto& sc = m.Scharniercodes3D[static_cast<std::size_t>(b - 1)];
  s.codeI = sc.IKnoop;
  s.codeJ = sc.JKnoop;
  s.opties.dwarskrachtVervorming = m.DwarskrachtVervorming3D;
  s.opties.welvingZijde = m.StEig.WelvingZijde[static_cast<std::size_t>(b - 1)];
  if (BeddingAanwezig(m))  // the last entry that names the member counts
    for (int k = 0; k < m.AantalBeddingStaven; ++k)
      if (m.Bedding.BeddingStaafNr[k] == b) {
        const auto& rij = Elem(m.Bedding.BeddingGrootte, static_cast<std::size_t>(k));
        s.opties.ky = Elem(rij, 1);
        s.opties.kz = Elem(rij, 2);  // a row a plane drawing made holds no z column
      }
  return true;
}


std::array<double, 6> Resultaten3D::Verplaatsing(int slot, int knoop) const {
  const std::size_t q = 6 * static_cast<std::size_t>(Nummering.Positie[knoop] - 1);
  const auto& u = Verplaatsingen3D[slot];
  return {u[q], u[q + 1], u[q + 2], u[q + 3], u[q + 4], u[q + 5]};
}

Vec12 Resultaten3D::EindKrachtenLokaal(int slot, int staaf) const {
  const auto& bron = Excentriciteiten3DAanwezig ? StaafKrachtenExc : StaafKrachten;
  const double* F = &bron[slot][12 * static_cast<std::size_t>(staaf - 1)];
  const LokaleAssen3D& a = Geometrie[staaf - 1].assen;
  Vec12 l{};
  for (int k = 0; k < 4; ++k) {
    const Vec3 v = NaarLokaal(a, {F[3 * k], F[3 * k + 1], F[3 * k + 2]});
    l[3 * k] = v.x, l[3 * k + 1] = v.y, l[3 * k + 2] = v.z;
  }
  return l;
}

GrootsteVerplaatsingen3D BepaalGrootsteVerplaatsingen3D(const Model& m, const Resultaten3D& r, int slot) {
  GrootsteVerplaatsingen3D g;
  if (slot < 0 || slot >= static_cast<int>(r.Verplaatsingen3D.size())) return g;
  for (int n = 1; n <= r.AantalKnopen; ++n) {
    const auto u = r.Verplaatsing(slot, n);
    const double t = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (t > g.translatie.waarde) {
      g.translatie = {t, n, 0};
      for (int k = 1; k < 3; ++k)
        if (std::fabs(u[k]) > std::fabs(u[g.translatie.component])) g.translatie.component = k;
    }
    for (int k = 3; k < 6; ++k)
      if (std::fabs(u[k]) > g.rotatie.waarde) g.rotatie = {std::fabs(u[k]), n, k};
  }
  for (int b = 1; b <= r.AantalStaven && b <= static_cast<int>(r.Geometrie.size()); ++b) {
    if (!(r.Geometrie[b - 1].L > 0)) continue;
    const std::optional<StaafGegevens3D> s = StaafGegevensVan3D(m, r, b);
    if (!s) continue;
    // The member's nodes as the run numbered them (of a divided model: the element's).
    const std::array<int, 2> knopen = r.Rekenmodel && b <= r.Rekenmodel->AantalElementen()
                                          ? r.Rekenmodel->Elementen()[static_cast<std::size_t>(b - 1)].knopen
                                          : m.StaafKnopen[static_cast<std::size_t>(b - 1)];
    Vec12 u{};
    for (int e = 0; e < 2; ++e) {
      const auto d = r.Verplaatsing(slot, knopen[static_cast<std::size_t>(e)]);
      std::copy(d.begin(), d.end(), u.begin() + 6 * e);
    }
    const Vec12 eigen = EigenEindVerplaatsingen3D(*s, u);
    for (int e = 0; e < 2; ++e)
      if (std::fabs(eigen[static_cast<std::size_t>(6 * e + RX)]) > g.torsie.waarde)
        g.torsie = {std::fabs(eigen[static_cast<std::size_t>(6 * e + RX)]), b, e};
  }
  return g;
}

std::vector<double> ResultaatVectorStaafkrachten3D(const Resultaten3D& r) {
  std::vector<double> lijst;
  lijst.reserve(12 * static_cast<std::size_t>(r.AantalStaven) * r.AantalBasisBelastingen);
  for (int c = 0; c < r.AantalBasisBelastingen; ++c)
    for (int b = 1; b <= r.AantalStaven; ++b) {
      const Vec12 l = r.EindKrachtenLokaal(c, b);
      lijst.insert(lijst.end(), l.begin(), l.end());
    }
  return lijst;
}

std::optional<StaafGegevens3D> StaafGegevensVan3D(const Model& m, const Resultaten3D& r, int b) {
  const RekenModel3D* a = r.Rekenmodel.get();
  if (a && a->AantalElementen() != a->GebruikersStaven()) {
    // A run on a divided model: its members are the elements.
    if (b < 1 || b > a->AantalElementen()) return std::nullopt;
    const RekenElement3D& e = a->Elementen()[static_cast<std::size_t>(b - 1)];
    const int N = a->AantalKnopen();
    if (e.knopen[0] < 1 || e.knopen[0] > N || e.knopen[1] < 1 || e.knopen[1] > N) return std::nullopt;
    return e.s;
  }
  return StaafGegevensVan3D(m, a, b, r.Excentriciteiten3DAanwezig);
}

std::optional<StaafGegevens3D> StaafGegevensVan3D(const Model& m, const RekenModel3D* a, int b, bool excentrisch) {
  if (a && b >= 1 && b <= a->GebruikersStaven() && a->ElementenVan(b).size() == 1) {
    const RekenElement3D& e = a->Elementen()[static_cast<std::size_t>(a->ElementenVan(b).front() - 1)];
    const int N = a->GebruikersKnopen();
    // The data were read when both nodes of the member lie in the model.
    if (e.knopen[0] < 1 || e.knopen[0] > N || e.knopen[1] < 1 || e.knopen[1] > N) return std::nullopt;
    return e.s;
  }
  StaafGegevens3D s;
  if (!LeesStaafGegevens3D(m, b, excentrisch, s)) return std::nullopt;
  return s;
}

bool AlfaCrGevraagd(const Model& m) {
  return AlgemeneMethodeBeschikbaar && m.KnikEigenwaardenBerekenen &&
         (m.KnikControleElastisch || m.KnikControleEC3 || m.KnikControleEC5) && !m.Wapening3DAanwezig;
}

bool BerekenConstructie3D(const Model& m, const RekenOpties& opties, Shell& shell,
                          Resultaten3D& uit, const StelselOpties& stelselOpties,
                          NietLineairePass3D* pass) {
  return BerekenConstructie3D(m, nullptr, opties, shell, uit, stelselOpties, pass);
}

bool BerekenConstructie3D(const Model& m, std::shared_ptr<const RekenModel3D> rekenModel,
                          const RekenOpties& opties, Shell& shell, Resultaten3D& uit,
                          const StelselOpties& stelselOpties, NietLineairePass3D* pass) {
  uit = Resultaten3D{};
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  // The run ends without a result: quietly when stopped, else after its message.
  auto zonderResultaat = [&] {
    uit = Resultaten3D{};
    return false;
  };
  try {
    if (!rekenModel) rekenModel = std::make_shared<const RekenModel3D>(m);
    const RekenModel3D& a = *rekenModel;
    if (a.GebruikersStaven() != std::max(m.AantalStaven, 0) || a.GebruikersKnopen() != std::max(m.AantalKnopen, 0))
      throw std::logic_error("BerekenConstructie3D: the analysis model is not the model's own");
    RunBerekening3d run{m, a, meld, uit};
    run.pass = pass;
    if (pass) pass->Instabiel = false, pass->InstabielCode.clear(), pass->InstabielKnoop = 0, pass->InstabielRichting = -1;
    // A pass of the non-linear iteration reports no instability: the iteration does.
    auto onoplosbaar = [&](const std::string& code, int knoop = 0, int richting = -1,
                           const LineairStelsel* stelsel = nullptr) {
      if (!pass) return MeldOnoplosbaar3D(meld, code, knoop, richting, stelsel, static_cast<std::size_t>(run.S));
      pass->Instabiel = true;
      pass->InstabielCode = code;
      pass->InstabielKnoop = knoop, pass->InstabielRichting = richting;
    };
    run.N = uit.AantalKnopen = a.AantalKnopen();
    run.NG = a.GebruikersKnopen();
    run.S = uit.AantalStaven = a.AantalElementen();
    run.B = uit.AantalBasisBelastingen = m.AantalBasisBelastingen;
    uit.AantalCombinaties = m.AantalCombinaties;
    run.nE = 6 * static_cast<std::size_t>(run.N);
    run.f = BelastingFactor(m);
    run.exc = uit.Excentriciteiten3DAanwezig = Excentriciteiten3DAanwezig(m);

    // 1. Node renumbering (shared with the 2D solver).
    meld.Regel(meld.T(3570));
    std::vector<std::array<int, 2>> staven;
    for (const RekenElement3D& e : a.Elementen()) {
      const auto sk = e.knopen;
      if (sk[0] >= 1 && sk[0] <= run.N && sk[1] >= 1 && sk[1] <= run.N) staven.push_back(sk);
    }
    const auto hernummerBegin = std::chrono::steady_clock::now();
    uit.Nummering = OptimaliseerBandbreedte(run.N, staven, opties.KnoopHernummeringGewenst,
                                            false, meld);
    const double hernummeren =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - hernummerBegin).count();
    if (uit.Nummering.BerekeningOnoplosbaar || uit.Nummering.Afgebroken || meld.Afgebroken())
      return zonderResultaat();

    // 2. Member data and geometry, from the analysis model; the results keep it.
    uit.Rekenmodel = rekenModel;
    run.staven.reserve(static_cast<std::size_t>(run.S));
    uit.Geometrie.resize(run.S);
    OmvangConstructie omvang;
    for (int b = 1; b <= run.S; ++b) {
      run.staven.emplace_back(a.Elementen()[static_cast<std::size_t>(b - 1)]);
      const StaafGeometrie3D& g = uit.Geometrie[b - 1] = run.staven[b - 1].g;
      omvang.Voeg(g.eindI.x, g.eindI.y, g.eindI.z);
      omvang.Voeg(g.eindJ.x, g.eindJ.y, g.eindJ.z);
    }
    const double maat = omvang.Diagonaal();

    // A bedded plane needs bending stiffness: without it the bedded member has no
    // solution (the singular end conditions of a bedded member, code "1").
    for (const StaafBerekening3d& st : run.staven)
      if (st.geldig && ((st.last.ky > 0 && !(st.last.EIz > 0)) || (st.last.kz > 0 && !(st.last.EIy > 0)))) {
        onoplosbaar("1");
        return zonderResultaat();
      }

    // A second-order pass: the members divided inside it, each condensed onto its ends. A
    // member that buckles between its held ends makes the structure unstable.
    if (pass && !pass->Delen.empty()) {
      run.ketens.resize(static_cast<std::size_t>(run.S));
      for (std::size_t e = 0; e < run.ketens.size() && e < pass->Delen.size(); ++e) {
        const StaafBerekening3d& st = run.staven[e];
        if (pass->Delen[e].size() < 2 || !st.geldig || !DeelbaarTweedeOrde3D(st.s, st.g.L)) continue;
        run.ketens[e] = std::make_unique<TweedeOrdeKeten3D>(st.s, st.g.L, PolairMomentBerekening3d(st), pass->Delen[e]);
        if (!run.ketens[e]->Stabiel()) {
          onoplosbaar("6", a.Elementen()[e].knopen[0]);
          return zonderResultaat();
        }
      }
      run.deelLasten.assign(static_cast<std::size_t>(run.B), std::vector<std::vector<DeelLast3D>>(run.ketens.size()));
      for (auto& geval : run.deelLasten)
        for (std::size_t e = 0; e < run.ketens.size(); ++e)
          if (run.ketens[e]) geval[e].assign(static_cast<std::size_t>(run.ketens[e]->Aantal()), DeelLast3D{});
    }

    // 3. Band size, and the storage of the system: a job whose factor does not fit in the
    //    memory the machine has free is refused, with the memory it would need, before
    //    anything is assembled.
    uit.HalveBandBreedte3D = HalveBandBreedte(uit.Nummering, staven);
    const std::size_t W = 6 * static_cast<std::size_t>(uit.HalveBandBreedte3D + 1);
    uit.GrootteBandMatrix = std::max<std::size_t>(20000, W * run.nE);
    meld.Regel(meld.T(3555) + std::to_string(uit.GrootteBandMatrix));
    const StaafElementen3D elementen(run);
    LineairStelsel stelsel(6, uit.Nummering.Positie, elementen, opties.afbreken);
    // A linear run whose critical load factors follow keeps its system for them.
    StelselOpties keuze = stelselOpties;
    std::shared_ptr<StelselHergebruik> bewaard;
    if (!pass && !keuze.hergebruik && AlfaCrGevraagd(m)) {
      bewaard = std::make_shared<StelselHergebruik>();
      keuze.hergebruik = bewaard.get();
    }
    StelselUitkomst stap = stelsel.KiesOpslag(W, keuze);
    if (stap.soort == StelselUitkomst::Soort::TeGroot) {
      shell.Box(BoxSoort::Fout, meld.T(2410) + " " + GeheugenMelding(stap.nodig, stap.vrij),
                BoxKnoppen::OKAnnuleren);
      return zonderResultaat();
    }

    // 4. Node loads and member loads of every base case.
    run.rhs.assign(run.B, std::vector<double>(run.nE, 0.0));
    for (int c = 0; c < run.B; ++c) {
      const auto& kb = m.KnoopBelastingen[c];
      for (int n = 1; n <= run.NG; ++n)
        for (int d = 0; d < 6; ++d) run.rhs[c][run.Eq(n, d)] = run.f * kb[6 * static_cast<std::size_t>(n - 1) + d];
    }
    const std::size_t S12 = 12 * static_cast<std::size_t>(run.S);
    run.last1.assign(run.B, std::vector<double>(S12, 0.0));
    run.last2 = run.last1;
    try {
      if (!RealiseerStaafbelastingen3D(run) || meld.Afgebroken()) return zonderResultaat();
    } catch (const OngeldigeLast& e) {
      meld.Piep(Geluid::Uitroep);
      shell.Fout(LastMelding(meld, e.staaf, e.geval, run.staven[e.staaf - 1].g.L, e.fout));
      return zonderResultaat();
    }
    // A second-order pass: the sections turned by the twists of the solve before load the
    // non-linear base case (GedraaideDoorsnedeTermen3D).
    if (pass && m.NietLineairBasisBelastingGeval >= 1 && m.NietLineairBasisBelastingGeval <= run.B)
      for (int b = 1; b <= run.S; ++b) {
        const std::size_t e = static_cast<std::size_t>(b - 1);
        if (const TweedeOrdeKeten3D* k = run.Keten(e)) {
          std::vector<DeelLast3D>& f = run.deelLasten[static_cast<std::size_t>(m.NietLineairBasisBelastingGeval - 1)][e];
          for (std::size_t j = 0; j < f.size(); ++j) f[j].t += k->GedraaideLast()[j].t;
        } else if (e < pass->Krachten.size() && run.staven[e].geldig) {
          TelOpBerekening3d(run, b, m.NietLineairBasisBelastingGeval - 1,
                            GedraaideDoorsnedeLast3D(run.staven[e].s, PolairMomentBerekening3d(run.staven[e]),
                                                     pass->Krachten[e]));
        }
      }
    // The loads of the divided members, condensed as their chains condense (and at their
    // released ends as their matrices condense).
    for (std::size_t c = 0; c < run.deelLasten.size(); ++c)
      for (std::size_t e = 0; e < run.ketens.size(); ++e)
        if (const TweedeOrdeKeten3D* k = run.Keten(e)) {
          Vec12 t = k->Lasten(run.deelLasten[c][e]);
          const Vrijheden3D& vrij = run.staven[e].last.vrij;
          if (!vrij.Geen()) {
            Mat12 K = k->K();
            CondenseerVrijheden3D(K, vrij, &t);
          }
          TelOpBerekening3d(run, static_cast<int>(e) + 1, static_cast<int>(c), t);
        }

    // 5. Assembly.
    meld.Regel(meld.T(2442));
    if (!stelsel.Assembleer().Klaar()) return zonderResultaat();

    // 6. Prescribed displacements and node springs (a spring on a prescribed direction
    //    has no effect; the last entry of a node counts).
    meld.Regel(meld.T(3560));
    std::vector<const std::array<double, 7>*> veer(run.N + 1, nullptr);
    for (int i = 1; i <= m.AantalVerendeKnopen; ++i) {
      const int n = m.VerendeKnopen.KnNr[static_cast<std::size_t>(i)];
      if (n >= 1 && n <= run.NG) veer[n] = &m.VerendeKnopen.Veerstijfh[i];
    }
    std::vector<Randvoorwaarde> steun(run.nE);
    for (int n = 1; n <= run.NG; ++n)
      for (int d = 0; d < 6; ++d) {
        const double v = Oplegging(m, n, d);
        Randvoorwaarde& r = steun[run.Eq(n, d)];
        if (IsVoorgeschreven(v)) {
          r.voorgeschreven = true;
          r.waarde = v;
        } else if (veer[n]) {
          r.veer = (*veer[n])[d + 1];
        }
      }
    stelsel.Ondersteun(std::move(steun), std::move(run.rhs));

    // 7. Factorisation once, substitution per base case.
    meld.Regel(meld.T(3561));
    stap = stelsel.Factoriseer();
    if (stap.soort == StelselUitkomst::Soort::Instabiel)
      onoplosbaar(stap.code, stap.knoop, stap.richting, &stelsel);
    if (!stap.Klaar()) return zonderResultaat();
    meld.Regel(meld.T(3562));
    stap = stelsel.Substitueer();
    if (stap.soort == StelselUitkomst::Soort::Instabiel) onoplosbaar(stap.code, 0, -1, &stelsel);
    if (!stap.Klaar()) return zonderResultaat();

    // 8. Equilibrium of every base case: an ill-conditioned structure gives no numbers.
    stap = stelsel.ControleerEvenwicht();
    if (stap.soort == StelselUitkomst::Soort::Onnauwkeurig && pass) {
      onoplosbaar("5");
    } else if (stap.soort == StelselUitkomst::Soort::Onnauwkeurig) {
      meld.Piep(Geluid::Uitroep);
      shell.Fout(SlechtGeconditioneerdMelding(stap.geval + 1, stap.residu));
    }
    if (!stap.Klaar()) return zonderResultaat();

    // 9. End forces: K·u minus the stored load terms, per member and base case.
    for (int c = 0; c < run.B; ++c) meld.Regel(meld.T(3563) + std::to_string(c + 1));
    stap = stelsel.EindKrachten(run.last1, run.exc ? &run.last2 : nullptr, uit.StaafKrachten,
                                run.exc ? &uit.StaafKrachtenExc : nullptr);
    if (!stap.Klaar() || meld.Afgebroken()) return zonderResultaat();
    uit.Verplaatsingen3D = stelsel.NeemVerplaatsingen();
    if (pass) {
      uit.TweedeOrdeNormaalKracht.assign(static_cast<std::size_t>(run.S), 0.0);
      for (std::size_t e = 0; e < pass->Krachten.size() && e < uit.TweedeOrdeNormaalKracht.size(); ++e)
        uit.TweedeOrdeNormaalKracht[e] = pass->Krachten[e].N;
      if (!run.ketens.empty()) HerstelDelen3D(run, uit);
    }
    uit.Opslag = stelsel.Opslag();
    uit.FactorGeheugen = stelsel.FactorBytes();
    uit.FoutSchattingen = stelsel.FoutSchattingen();
    uit.Tijden = stelsel.Tijden();
    uit.Tijden.hernummeren = hernummeren;
    if (bewaard && bewaard->Gevuld() && uit.Opslag == StelselOpslag::Ijl) {
      // The factor stays only while the memory left free holds as much again.
      const auto vrij = keuze.vrijGeheugen ? keuze.vrijGeheugen : VrijGeheugen();
      if (vrij && !PastInGeheugen(uit.FactorGeheugen, *vrij)) bewaard->GeefFactorVrij();
      uit.Stelsel = std::move(bewaard);
    }

    // 10. Extreme displacements: a translation beyond a quarter of the size of the
    //     structure.
    if (!pass && KwartLengteOverschreden(uit.Verplaatsingen3D, run.B, 6, 3, maat)) {
      meld.Piep(Geluid::Fout);
      shell.Waarschuwing(meld.T(2447));
      uit.ExtremeVerplaatsingen = true;
    }

    // 11. Combinations: factor times base-case values, in the slots after the base cases.
    const auto combinaties = LastCombinaties(m);
    VoegCombinatiesToe(uit.Verplaatsingen3D, run.B, run.nE, combinaties);
    VoegCombinatiesToe(uit.StaafKrachten, run.B, S12, combinaties);
    if (run.exc) VoegCombinatiesToe(uit.StaafKrachtenExc, run.B, S12, combinaties);

    // 12. Support reactions: the end forces at a supported node (global axes, offset
    //     moments included) minus its applied node loads.
    std::vector<bool> gesteund(run.N + 1, false);
    for (int n = 1; n <= run.NG; ++n)
      for (int d = 0; d < 6; ++d)
        gesteund[n] = gesteund[n] || IsVoorgeschreven(Oplegging(m, n, d)) ||
                      (veer[n] && (*veer[n])[d + 1] != 0.0);
    auto knoopLast = [&](int c, int n, int d) {
      return run.f * m.KnoopBelastingen[c][6 * static_cast<std::size_t>(n - 1) + d];
    };
    uit.OplegReacties3D.assign(uit.AantalSlots(), std::vector<std::array<double, 6>>(run.N));
    for (int slot = 0; slot < uit.AantalSlots(); ++slot) {
      std::vector<std::array<double, 6>>& R = uit.OplegReacties3D[slot];
      const std::vector<double> som = stelsel.KnoopSommen(uit.StaafKrachten[slot], gesteund);
      for (int n = 1; n <= run.NG; ++n) {
        if (!gesteund[n]) continue;
        for (int d = 0; d < 6; ++d) {
          R[n - 1][d] = som[6 * static_cast<std::size_t>(n - 1) + d];
          if (slot < run.B) {
            R[n - 1][d] -= knoopLast(slot, n, d);
          } else {
            for (const auto& [k, fac] : combinaties[slot - run.B])
              R[n - 1][d] -= fac * knoopLast(k, n, d);
          }
        }
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    uit = Resultaten3D{};
    shell.Fout(meld.T(1598));
    return false;
  } catch (const std::exception& e) {  // anything else ends this calculation only
    uit = Resultaten3D{};
    shell.Fout(FoutBoxTekst(e, opties.TaalOffset, FoutEinde::Geen()));
    return false;
  }
}
