#include "calculation/nietlineairstatisch3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "calculation/imperfecties.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/tabellenopmaat.h"
#include "report/echo3d.h"
#include "report/rapport3d.h"
#include "reportlines/tweedeordegrens.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/spanningscontrole3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/rekenmodel3d.h"
#include "solver3d/tweedeordedeling3d.h"
#include "stability/veldmomenten3d.h"
#include "texts/localizer.h"

namespace {

std::string Getal3D(const char* vorm, double x) {
  char t[64];
  std::snprintf(t, sizeof t, vorm, x);
  return t;
}

/// The relative change below which the results count as converged on a division of the
/// members inside the passes (and not below ten break-off errors: the iteration's own).
constexpr double kDelingsTolerantie3D = 1e-4;

/// The passes of the iteration as runs of BerekenConstructie3D, and the division of the
/// members inside them (solver3d/tweedeordedeling3d.h). After the first (linear) solve a
/// member whose moments or torsion couple with its twist gets a first division from an
/// estimate, ρ = L²/π²·max(|c|·M²/(E·I′·G·It′), T²/(4·E·Iy·E·Iz)) with M its largest moment
/// about one axis, I′ the other, c = 1 − E·I′/E·I the part the turned section leaves
/// (none for Iy = Iz) and G·It′ its St-Venant stiffness less the Wagner term under
/// compression (k·L = π·√ρ for the wave number k of the coupling). A member of ρ below the
/// tolerance stays one element; another takes the smallest power of two, at least 2 (one
/// element, its twist linear between its ends, cannot carry the twist the coupling makes
/// inside it), with ρ²/n⁴ below the tolerance (the elements converge with (k·h)⁴). Once
/// the iteration has settled on that division, the divided members are
/// divided again in two and the iteration goes on; then the results of the two divisions
/// are compared, member by member (its node displacements, end forces and the
/// deflections and twist at the inner points of the coarser division, each relative to
/// the largest of its kind in the structure): a member whose results changed by more
/// than the tolerance is divided in two again, up to kMaxTweedeOrdeDeling3D.
class SolverPassen3D : public PassRekenaar3D {
 public:
  SolverPassen3D(const RekenOpties& opties, Shell& shell, StelselHergebruik& hergebruik,
                 std::shared_ptr<const RekenModel3D> rekenModel)
      : opties_(opties), shell_(shell), rekenModel_(std::move(rekenModel)) {
    stelsel_.hergebruik = &hergebruik;
  }

  /// What the division did, for the report.
  const DelingVerslag& Deling() const { return verslag_; }

  bool VerfijnDeling(const Model& m) override {
    if (!laatste_) return false;
    // The iteration settled before the division of the estimate took part (a member whose
    // end forces the coupling leaves as they were): first the iteration on that division.
    if (vorigeDelingVan_ != deling_) return true;
    const std::size_t S = deling_.size();
    const double tol = std::max(kDelingsTolerantie3D, 10 * m.AfbreekCriterium);
    bool verfijnd = false;
    if (!vorigeRonde_) {
      // The first division has settled: every divided member in two again.
      for (std::size_t b = 0; b < S; ++b)
        if (deling_[b] > 1 && deling_[b] < kMaxTweedeOrdeDeling3D) deling_[b] *= 2, verfijnd = true;
    } else {
      // Compare the two last divisions member by member.
      const int NL = m.NietLineairBasisBelastingGeval;
      const Resultaten3D &fijn = *laatste_, &grof = *vorigeRonde_;
      Schalen sch = SchalenVan(fijn, NL - 1);
      bool grens = false;
      for (std::size_t b = 0; b < S; ++b) {
        if (vorigeDeling_[b] <= 1 && deling_[b] <= 1) continue;
        if (!(Verandering(m, grof, fijn, static_cast<int>(b) + 1, std::max(vorigeDeling_[b], 1), sch) > tol)) continue;
        if (deling_[b] < kMaxTweedeOrdeDeling3D) deling_[b] *= 2, verfijnd = true;
        else grens = true;
      }
      verslag_.geconvergeerd = !grens;
    }
    if (!verfijnd) return false;
    vorigeRonde_ = laatste_;
    vorigeDeling_ = vorigeDelingVan_;
    ++verslag_.analyses;
    verslag_.grootsteDeling = *std::max_element(deling_.begin(), deling_.end());
    veld_.clear();
    return true;
  }

  bool Los(const Model& m, const PassVraag3D& v, PassUitkomst3D& uit) override {
    const int NL = m.NietLineairBasisBelastingGeval;
    const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
    if (deling_.size() != S) deling_.assign(S, 1);
    NietLineairePass3D pass;
    // The divided members take their elements' forces from the solve before.
    if (laatste_ && !v.NormNieuw.empty() &&
        std::any_of(deling_.begin(), deling_.end(), [](int n) { return n > 1; })) {
      if (veld_.empty()) {
        std::vector<std::vector<double>> plaats(S);
        for (std::size_t b = 0; b < S; ++b)
          for (int j = 1; j < deling_[b]; ++j) plaats[b].push_back(static_cast<double>(j) / deling_[b]);
        veld_ = VeldMomentenVanDelen3D(m, plaats, {NL - 1}, m.AantalBasisBelastingen, rekenModel_.get()).front();
      }
      pass.Delen.resize(S);
      for (std::size_t b = 0; b < S; ++b)
        if (deling_[b] > 1) pass.Delen[b] = DelenVoor(m, static_cast<int>(b) + 1, deling_[b]);
    }
    for (std::size_t b = 0; b < v.NormNieuw.size(); ++b) {
      GeometrischeKrachten3D k;
      k.N = (v.NormNieuw[b][0] + v.NormNieuw[b][1]) / 2;
      k.TI = v.MxNieuw[b][0], k.TJ = v.MxNieuw[b][1], k.T = (k.TI + k.TJ) / 2;
      k.MyI = v.MyNieuw[b][0], k.MyJ = v.MyNieuw[b][1];
      k.MzI = v.MzNieuw[b][0], k.MzJ = v.MzNieuw[b][1];
      if (b < v.PhiNieuw.size()) k.PhiI = v.PhiNieuw[b][0], k.PhiJ = v.PhiNieuw[b][1];
      pass.Krachten.push_back(k);
    }
    RekenOpties o = opties_;
    o.Form42Tonen = opties_.Form42Tonen && v.Regels;
    auto r = std::make_shared<Resultaten3D>();
    if (!BerekenConstructie3D(m, rekenModel_, o, shell_, *r, stelsel_, &pass)) {
      uit.Instabiel = pass.Instabiel;
      uit.Code = pass.InstabielCode;
      uit.InstabielKnoop = pass.InstabielKnoop, uit.InstabielRichting = pass.InstabielRichting;
      return false;
    }
    // The search for a small band warns once a run: a model that keeps its own numbering
    // (its bars not one frame) keeps it in the later passes without asking again.
    if (!eerstePas_) {
      eerstePas_ = true;
      const auto& pos = r->Nummering.Positie;
      bool eigen = true;
      for (std::size_t v = 1; v < pos.size(); ++v) eigen = eigen && pos[v] == static_cast<int>(v);
      if (eigen) opties_.KnoopHernummeringGewenst = false;
    }
    for (const TweedeOrdeStaafDeling3D& d : r->TweedeOrdeDelen)
      if (d.Aantal() >= 2 && static_cast<std::size_t>(NL - 1) < d.gevallen.size())
        for (const DeelOplossing3D& o : d.gevallen[static_cast<std::size_t>(NL - 1)]) uit.Delen.push_back(o.F);
    vorigeDelingVan_ = deling_;
    // After the first solve: the first division, from the estimate.
    if (!geschat_) {
      geschat_ = true;
      verslag_ = DelingVerslag{1, 1, true};
      for (std::size_t b = 0; b < S; ++b) deling_[b] = Schatting(m, *r, static_cast<int>(b) + 1);
      verslag_.grootsteDeling = S ? *std::max_element(deling_.begin(), deling_.end()) : 1;
    }
    const int NLs = NL - 1;
    uit.F.assign(static_cast<std::size_t>(r->AantalStaven), {});
    uit.Phi.assign(static_cast<std::size_t>(r->AantalStaven), {0, 0});
    for (int b = 1; b <= r->AantalStaven; ++b) {
      if (!(r->Geometrie[b - 1].L > 0)) continue;
      const Vec12 l = r->EindKrachtenLokaal(NLs, b);
      std::copy(l.begin(), l.end(), uit.F[b - 1].begin());
      uit.LangsteStaaf = std::max(uit.LangsteStaaf, r->Geometrie[b - 1].L);
      const RekenElement3D& e = rekenModel_->Elementen()[static_cast<std::size_t>(b - 1)];
      Vec12 u{};
      for (int k = 0; k < 2; ++k) {
        const auto d = r->Verplaatsing(NLs, e.knopen[static_cast<std::size_t>(k)]);
        std::copy(d.begin(), d.end(), u.begin() + 6 * k);
      }
      const Vec12 eigen = EigenEindVerplaatsingen3D(e.s, u);
      uit.Phi[b - 1] = {eigen[RX], eigen[6 + RX]};
    }
    const GrootsteWaarde3D t = BepaalGrootsteVerplaatsingen3D(m, *r, NLs).translatie;
    uit.GrootsteVerplaatsing = t.waarde;
    uit.GrootsteVerplaatsingKnoop = t.plaats, uit.GrootsteVerplaatsingRichting = t.component;
    laatste_ = r;
    return true;
  }

  std::shared_ptr<Resultaten3D> Resultaat() const { return laatste_; }

 private:
  /// The largest values of a result by kind, the scales of the comparison.
  struct Schalen {
    double translatie = 0, rotatie = 0, twist = 0, kracht = 0, moment = 0;
  };
  Schalen SchalenVan(const Resultaten3D& r, int slot) const {
    Schalen s;
    for (int n = 1; n <= r.AantalKnopen; ++n) {
      const auto u = r.Verplaatsing(slot, n);
      s.translatie = std::max(s.translatie, std::hypot(u[0], u[1], u[2]));
      s.rotatie = std::max({s.rotatie, std::fabs(u[3]), std::fabs(u[4]), std::fabs(u[5])});
    }
    for (int b = 1; b <= r.AantalStaven; ++b) {
      if (!(r.Geometrie[static_cast<std::size_t>(b - 1)].L > 0)) continue;
      const Vec12 F = r.EindKrachtenLokaal(slot, b);
      for (int k = 0; k < 12; ++k) {
        double& x = k % 6 < 3 ? s.kracht : s.moment;
        x = std::max(x, std::fabs(F[static_cast<std::size_t>(k)]));
      }
    }
    s.twist = s.rotatie;
    for (const TweedeOrdeStaafDeling3D& d : r.TweedeOrdeDelen)
      if (static_cast<std::size_t>(slot) < d.gevallen.size())
        for (const DeelOplossing3D& o : d.gevallen[static_cast<std::size_t>(slot)])
          s.twist = std::max(s.twist, std::fabs(o.u[RX]) + std::fabs(o.bubbel));
    return s;
  }

  /// The largest relative change of member b from the coarser result `grof` to the finer
  /// `fijn`: its node displacements, end forces, and its deflections and twist at the
  /// inner points of the coarser division (n elements).
  double Verandering(const Model& m, const Resultaten3D& grof, const Resultaten3D& fijn, int b, int n,
                     const Schalen& s) const {
    const int slot = m.NietLineairBasisBelastingGeval - 1;
    double d = 0;
    auto rel = [&](double a, double c, double schaal) {
      if (schaal > 0) d = std::max(d, std::fabs(a - c) / schaal);
    };
    const auto knopen = rekenModel_->Elementen()[static_cast<std::size_t>(b - 1)].knopen;
    for (int k : knopen) {
      const auto u = grof.Verplaatsing(slot, k), w = fijn.Verplaatsing(slot, k);
      for (int c = 0; c < 6; ++c) rel(u[static_cast<std::size_t>(c)], w[static_cast<std::size_t>(c)], c < 3 ? s.translatie : s.rotatie);
    }
    const Vec12 Fg = grof.EindKrachtenLokaal(slot, b), Ff = fijn.EindKrachtenLokaal(slot, b);
    for (int k = 0; k < 12; ++k) rel(Fg[static_cast<std::size_t>(k)], Ff[static_cast<std::size_t>(k)], k % 6 < 3 ? s.kracht : s.moment);
    if (n < 2) n = 2;  // a member of one element: its middle
    try {
      const Krachtsverdeling3D a = KrachtsverdelingStaaf3D(m, grof, b, BelastingKeuze3D::Basis(slot + 1), n);
      const Krachtsverdeling3D c = KrachtsverdelingStaaf3D(m, fijn, b, BelastingKeuze3D::Basis(slot + 1), n);
      if (!a.Geldig || !c.Geldig) return d;
      for (int i = 1; i < n; ++i) {
        const auto& p = a.StaafVerplaatsingen[static_cast<std::size_t>(i)];
        const auto& q = c.StaafVerplaatsingen[static_cast<std::size_t>(i)];
        rel(p[1], q[1], s.translatie), rel(p[2], q[2], s.translatie), rel(p[0], q[0], s.twist);
      }
    } catch (const OngeldigeResultaatVraag3D&) {
    }
    return d;
  }

  /// The first division of member b from the estimate, on the forces of result `r`.
  int Schatting(const Model& m, const Resultaten3D& r, int b) const {
    const RekenElement3D& e = rekenModel_->Elementen()[static_cast<std::size_t>(b - 1)];
    if (!e.geldig || !DeelbaarTweedeOrde3D(e.s, e.g.L)) return 1;
    const int slot = m.NietLineairBasisBelastingGeval - 1;
    Krachtsverdeling3D v;
    try {
      v = KrachtsverdelingStaaf3D(m, r, b, BelastingKeuze3D::Basis(slot + 1), 16);
    } catch (const OngeldigeResultaatVraag3D&) {
      return 1;
    }
    if (!v.Geldig) return 1;
    const StaafDoorsnede3D& d = e.s.doorsnede;
    const double L = e.g.L, EIy = d.E * d.Iy, EIz = d.E * d.Iz, pi2 = std::numbers::pi * std::numbers::pi;
    const Extremen3D& x = v.Extremen;
    const double My = std::max(std::fabs(x.MinMomentY), std::fabs(x.MaxMomentY));
    const double Mz = std::max(std::fabs(x.MinMomentZ), std::fabs(x.MaxMomentZ));
    const double T = std::max(std::fabs(x.MinMomentX), std::fabs(x.MaxMomentX));
    const double druk = std::max(0.0, -x.MinNormaalKracht);
    const double GIt0 = TorsieStijfheid3D(DeelGegevens3D(e.s, L).doorsnede, L, DeelGegevens3D(e.s, L).opties) * L;
    const double GIt = std::max(0.05 * GIt0, GIt0 - druk * PolairMoment3D(e.Ip, d.Iy, d.Iz) / d.A);
    const double rho = L * L / pi2 *
                       std::max({std::fabs(1 - EIz / EIy) * My * My / (EIz * GIt),
                                 std::fabs(1 - EIy / EIz) * Mz * Mz / (EIy * GIt), T * T / (4 * EIy * EIz)});
    const double tol = std::max(kDelingsTolerantie3D, 10 * m.AfbreekCriterium);
    if (!(rho > tol)) return 1;
    int n = 2;
    while (n < kMaxTweedeOrdeDeling3D && rho * rho / std::pow(n, 4) > tol) n *= 2;
    return n;
  }

  /// The elements of member b divided into n, with the forces of the solve before: the
  /// member's mean normal force, the other end forces from its force distribution at
  /// their ends, the span moments of their loads
  /// and the moment N·δ of the deflection at their middles above them, their twist at
  /// their ends and in the middle (the bubble).
  std::vector<TweedeOrdeDeel3D> DelenVoor(const Model& m, int b, int n) const {
    std::vector<TweedeOrdeDeel3D> delen(static_cast<std::size_t>(n));
    const int slot = m.NietLineairBasisBelastingGeval - 1;
    Krachtsverdeling3D v;
    try {
      v = KrachtsverdelingStaaf3D(m, *laatste_, b, BelastingKeuze3D::Basis(slot + 1), 2 * n);
    } catch (const OngeldigeResultaatVraag3D&) {
      return delen;
    }
    if (!v.Geldig) return delen;
    const StaafGegevens3D& s = rekenModel_->Elementen()[static_cast<std::size_t>(b - 1)].s;
    const bool beddingY = s.opties.ky > 0, beddingZ = s.opties.kz > 0;
    const std::vector<VeldMomentStaaf3D>* veld =
        static_cast<std::size_t>(b - 1) < veld_.size() ? &veld_[static_cast<std::size_t>(b - 1)] : nullptr;
    constexpr double parabool[4] = {2.0 / 3, 1.0 / 3, 1.0 / 5, 2.0 / 15};  // ∫4ξ(1 − ξ)·ξᵏ dξ
    for (int j = 0; j < n; ++j) {
      const std::size_t i0 = 2 * static_cast<std::size_t>(j), im = i0 + 1, i1 = i0 + 2;
      GeometrischeKrachten3D& k = delen[static_cast<std::size_t>(j)].k;
      // The member's mean normal force, as its element of one takes it: the bending under
      // it is the member's beam-column, divided or not.
      k.N = (v.NormaalKrachtVerdeling.front() + v.NormaalKrachtVerdeling.back()) / 2;
      k.TI = v.MomentVerdeling[i0], k.TJ = v.MomentVerdeling[i1], k.T = (k.TI + k.TJ) / 2;
      k.MyI = v.MomentYVerdeling[i0], k.MyJ = v.MomentYVerdeling[i1];
      k.MzI = v.MomentZVerdeling[i0], k.MzJ = v.MomentZVerdeling[i1];
      const auto& p0 = v.StaafVerplaatsingen[i0];
      const auto& pm = v.StaafVerplaatsingen[im];
      const auto& p1 = v.StaafVerplaatsingen[i1];
      k.PhiI = p0[0], k.PhiJ = p1[0];
      delen[static_cast<std::size_t>(j)].bubbel = pm[0] - (p0[0] + p1[0]) / 2;
      if (veld && static_cast<std::size_t>(j) < veld->size()) k.veld = (*veld)[static_cast<std::size_t>(j)].momenten;
      const double dv = beddingY ? 0 : k.N * (pm[1] - (p0[1] + p1[1]) / 2);
      const double dw = beddingZ ? 0 : -k.N * (pm[2] - (p0[2] + p1[2]) / 2);
      for (std::size_t q = 0; q < 3; ++q) k.veld.Mz[q] += dv * parabool[q], k.veld.My[q] += dw * parabool[q];
      k.veld.Mz3 += dv * parabool[3], k.veld.My3 += dw * parabool[3];
    }
    return delen;
  }

  RekenOpties opties_;
  Shell& shell_;
  std::shared_ptr<const RekenModel3D> rekenModel_;  // of the road's model, shared by every pass
  StelselOpties stelsel_;  // the matrix of one pass is refactorised by the next
  std::shared_ptr<Resultaten3D> laatste_;
  bool eerstePas_ = false;
  /// [member − 1] its number of elements in the next solve, and in the last one; the
  /// result of the last settled division and its division.
  std::vector<int> deling_, vorigeDelingVan_, vorigeDeling_;
  std::shared_ptr<Resultaten3D> vorigeRonde_;
  bool geschat_ = false;
  DelingVerslag verslag_;
  /// [member − 1][element] the span moments of the non-linear case on the division.
  std::vector<std::vector<VeldMomentStaaf3D>> veld_;
};

/// The division points along a member at which its rotation inside is weighed: enough
/// that the chord between two of them turns as its axis does (the slope of a half sine
/// from its chord within 0.2 %), and four to an element of a member that the pass divided.
constexpr int kRotatiePunten3D = 32;

/// The largest rotation inside the members of result `r` in base case `geval` (1-based):
/// the slope of a member's axis between the division points of its deflection lines, the
/// two planes together, and its twist at the points between its ends (its ends are the
/// node rotations and the members' own twists). `plaats` the member, `component` 0 the
/// slope, 1 the twist; a value that is no number is kept, as beyond every range.
GrootsteWaarde3D GrootsteRotatieInStaven3D(const Model& m, const Resultaten3D& r, int geval) {
  GrootsteWaarde3D g;
  auto neem = [&](double w, int staaf, int component) {
    if (std::isnan(g.waarde)) return;
    if (std::isnan(w) || w > g.waarde) g = {w, staaf, component};
  };
  for (int b = 1; b <= r.AantalStaven; ++b) {
    if (!(r.Geometrie[static_cast<std::size_t>(b - 1)].L > 0)) continue;
    int n = kRotatiePunten3D;
    if (static_cast<std::size_t>(b) <= r.TweedeOrdeDelen.size())
      n = std::max(n, 4 * r.TweedeOrdeDelen[static_cast<std::size_t>(b - 1)].Aantal());
    try {
      const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, r, b, BelastingKeuze3D::Basis(geval), n);
      if (!v.Geldig) continue;
      const Verplaatsingslijn3D lijn = VerplaatsingslijnStaaf(m, r, v);
      if (!lijn.Geldig || !(v.StapLengte > 0)) continue;
      const TKrachtsverdeling &y = lijn.VerplaatsingYVerdeling, &z = lijn.VerplaatsingZVerdeling;
      for (std::size_t i = 1; i < y.size() && i < z.size(); ++i)
        neem(std::hypot(y[i] - y[i - 1], z[i] - z[i - 1]) / v.StapLengte, b, 0);
      for (std::size_t i = 1; i + 1 < v.StaafVerplaatsingen.size(); ++i)
        neem(std::fabs(v.StaafVerplaatsingen[i][0]), b, 1);
    } catch (const std::exception&) {
      continue;  // a member whose lines cannot be formed is weighed by the others
    }
  }
  return g;
}

}  // namespace

std::string NietLineairStatisch3D::NietBeschikbaar(const Model& m, int taalOffset) const {
  if (m.OntwerpOptie.Ingeschakeld) return TResourceLocalizer::Tekst(taalOffset, 9217);
  return {};
}

bool NietLineairStatisch3D::Voorbereiden(const Model& m, const RekenKader& k) {
  kopie_ = m;
  MaakTabellenOpMaat(kopie_);
  if (!SchrijfEchoInvoer3D(k.opdracht.UitvoerFile, kopie_, k.instellingen, k.shell, EchoDoel::Berekening,
                           k.opdracht.Tijdstip))
    return false;
  // The deviations enter the calculation's copy after the echo, which shows the model as
  // entered.
  VoegImperfectiesToe(kopie_);
  return true;
}

RunAfloop NietLineairStatisch3D::Run(const RekenKader& k, double factor, bool regels) {
  kopie_.VermenigvuldigingsfactorNietLineair = factor;
  RekenOpties opties = OptiesVoor(k);
  opties.Form42Tonen = opties.Form42Tonen && regels;
  const RekenMeldingen meld = RekenMeldingen::Voor(k.shell, opties);
  SolverPassen3D passen(opties, k.shell, hergebruik_, rekenModel_);
  const IteratieAfloop a = BerekenIteratief3D(kopie_, passen, meld, staat_);
  if (a != IteratieAfloop::Klaar) {
    if (a == IteratieAfloop::Bezweken) bezwijking_ = staat_.Bezwijking, bezwijkFactor_ = factor;
    resultaten_.reset();
    return a == IteratieAfloop::Bezweken ? RunAfloop::Bezweken : RunAfloop::Fout;
  }
  resultaten_ = passen.Resultaat();
  // Not converged within the passes (in the search): the structure is near collapse.
  resultaten_->BezwijkenBereikt = staat_.BezwijkenBereikt || !staat_.Geconvergeerd;
  resultaten_->Iteratie = staat_.Verslag;
  resultaten_->TweedeOrdeDeling = passen.Deling();
  return RunAfloop::Stabiel;
}

bool NietLineairStatisch3D::Bereken(const RekenKader& k) {
  begin_ = std::chrono::steady_clock::now();
  slotMelding_.clear();
  // The matrix the passes share is let go when the calculation ends, however it ends.
  struct LaatStelselLos {
    StelselHergebruik& h;
    ~LaatStelselLos() { h.Leeg(); }
  } laatLos{hergebruik_};
  auto T = [&](int n) { return TResourceLocalizer::Tekst(k.instellingen.TaalOffset, n); };
  const Model& m = kopie_;
  if (m.NietLineairBasisBelastingGeval < 1 || m.NietLineairBasisBelastingGeval > m.AantalBasisBelastingen) {
    k.shell.Fout(T(2457) + std::to_string(m.NietLineairBasisBelastingGeval) + ": " +
                 "there is no such base load case.");
    return false;
  }
  // The members' data do not change with the load factor: one analysis model serves every
  // pass of every run.
  rekenModel_ = std::make_shared<const RekenModel3D>(m);
  k.shell.Voortgang(T(3873) + std::to_string(m.NietLineairBasisBelastingGeval));
  auto factorRegel = [&](double f) { k.shell.Voortgang(T(3874) + Getal3D("%9.6f", f)); };
  if (!m.BezwijkBerekeningNietLineair) {
    factorRegel(m.VermenigvuldigingsfactorNietLineair);
    if (Run(k, m.VermenigvuldigingsfactorNietLineair, true) != RunAfloop::Stabiel) return false;
    WeegTweedeOrde(k, TweedeOrdeEinde3D{});
    return true;
  }
  // The ultimate-load search: only the first run shows the solvers' detailed lines.
  const double onder = m.OndergrensVermenigvuldiger, boven = m.BovengrensVermenigvuldiger;
  int runs = 0;
  bezwijking_ = {};
  const BezwijkZoekUitkomst z = ZoekBezwijkLast(onder, boven, [&](double f, bool eindRun) {
    factorRegel(f);
    return Run(k, f, ++runs == 1 || eindRun);
  });
  if (z.soort == BezwijkZoekUitkomst::Soort::InstabielBijOndergrens) {
    if (k.instellingen.GeluidBoodschap) k.shell.Speel(Geluid::Uitroep);
    k.shell.Waarschuwing(T(3875) + " (" + Getal3D("%8.3f", onder) + "); " + T(3876));
    return false;
  }
  if (z.soort != BezwijkZoekUitkomst::Soort::Klaar || resultaten_ == nullptr) return false;
  // What ended the search, in the report and in the closing lines: the factor alone reads
  // like a buckling factor, while a twist or a sway may have ended it.
  TweedeOrdeEinde3D e;
  e.zoektocht = true;
  e.factor = z.factor;
  using B = Bezwijking3D::Soort;
  using O = TweedeOrdeEinde3D::Oorzaak;
  switch (bezwijking_.soort) {
    case B::Geen: e.oorzaak = O::Geen; break;
    case B::Instabiel: e.oorzaak = O::Instabiel; break;
    case B::Onnauwkeurig: e.oorzaak = O::Onnauwkeurig; break;
    case B::Verplaatsing: e.oorzaak = O::Verplaatsing; break;
  }
  if (e.oorzaak != O::Geen) {
    e.bezwijkFactor = bezwijkFactor_;
    e.knoop = bezwijking_.knoop, e.richting = bezwijking_.richting;
    e.waarde = bezwijking_.waarde, e.grens = bezwijking_.grens;
  }
  // The factor is the elastic critical one where the system above it stopped being
  // positive (a solution out of equilibrium bounds it less surely).
  e.elastischeGrens = e.oorzaak == O::Instabiel;
  WeegTweedeOrde(k, e);
  return true;
}

void NietLineairStatisch3D::WeegTweedeOrde(const RekenKader& k, TweedeOrdeEinde3D e) {
  const Model& m = kopie_;
  const int NL = m.NietLineairBasisBelastingGeval;
  if (!e.zoektocht) e.factor = m.VermenigvuldigingsfactorNietLineair;
  // The largest rotations of the run: of its nodes, the members' own twists at their ends,
  // and inside the members.
  e.grootste = BepaalGrootsteVerplaatsingen3D(m, *resultaten_, NL - 1);
  e.binnen = GrootsteRotatieInStaven3D(m, *resultaten_, NL);
  // A run whose rotations passed the range of the theory, or that lies at the elastic
  // limit, is no converged state: no tables, no result windows, no iteration of it. The
  // stresses at the factor of a search: those of that state, or of the first-order solve
  // at the factor when none is shown.
  e.eersteOrde = e.GeenToestand();
  if (e.zoektocht) e.spanningen = SpanningenBijZoektocht3D(k, e.eersteOrde);
  if (e.GeenToestand()) {
    resultaten_->BezwijkenBereikt = true;
    resultaten_->Iteratie = IteratieVerslag{};
  }
  resultaten_->TweedeOrdeEinde = e;
  std::vector<std::string> regels = TweedeOrdeEindeRegels3D(m, e, k.instellingen.TaalOffset);
  if (e.GeenToestand()) regels.push_back(GeenToestandRegel(k.instellingen.TaalOffset));
  slotMelding_.clear();
  for (const std::string& regel : regels) {
    k.shell.Voortgang(regel);
    slotMelding_ += (slotMelding_.empty() ? "" : "\n") + regel;
  }
}

std::vector<SpanningBovenGrens> NietLineairStatisch3D::SpanningenBijZoektocht3D(const RekenKader& k, bool eersteOrde) {
  std::vector<SpanningBovenGrens> uit;
  const Model& m = kopie_;
  if (m.SpanningsControleEC5 || !resultaten_) return uit;  // the timber limits are strengths of another check
  // The state of the final run, or the first-order solve at its factor: a pass without
  // the forces of a solve before, quiet.
  std::shared_ptr<const Resultaten3D> bron = resultaten_;
  if (eersteOrde) {
    RekenOpties opties = OptiesVoor(k);
    opties.Form42Tonen = false;
    // A model that kept its own numbering in the run (the search for a small band warned
    // then) keeps it here without a second warning.
    const auto& pos = resultaten_->Nummering.Positie;
    bool eigen = true;
    for (std::size_t v = 1; v < pos.size(); ++v) eigen = eigen && pos[v] == static_cast<int>(v);
    if (eigen) opties.KnoopHernummeringGewenst = false;
    NietLineairePass3D eerste;
    auto r = std::make_shared<Resultaten3D>();
    if (!BerekenConstructie3D(m, rekenModel_, opties, k.shell, *r, StelselOpties{}, &eerste)) return uit;
    bron = r;
  }
  constexpr int kDelingen = 50;
  const BelastingKeuze3D geval = BelastingKeuze3D::Basis(m.NietLineairBasisBelastingGeval);
  for (int b = 1; b <= bron->AantalStaven; ++b) {
    const auto& grens = m.StEig.MaxMinSpanningen3D[static_cast<std::size_t>(b - 1)];
    if (!(grens[0] > 0) && !(grens[1] < 0)) continue;
    double hoogste = -std::numeric_limits<double>::infinity(), laagste = std::numeric_limits<double>::infinity();
    try {
      const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, *bron, b, geval, kDelingen);
      if (!v.Geldig) continue;
      for (int i = 0; i <= kDelingen; ++i) {
        const SpanningsControle3DUitkomst p = SpanningsControleInPunt3D(m, v, i, {});
        for (double s : p.Vezels) hoogste = std::max(hoogste, s), laagste = std::min(laagste, s);
      }
    } catch (const std::exception&) {
      continue;  // a bar whose distribution cannot be formed is left to the others
    }
    VergelijkMetGrensSpanningen(b, hoogste, laagste, grens[0], grens[1], uit);
  }
  return uit;
}

bool NietLineairStatisch3D::SchrijfRapport(const RekenKader& k) {
  RapportRun3D run;
  run.UitvoerFile = k.opdracht.UitvoerFile;
  run.Begin = begin_;
  return SchrijfResultaten3D(kopie_, *resultaten_, k.instellingen, OptiesVoor(k), run, k.shell);
}

RekenResultaten NietLineairStatisch3D::Resultaten() const {
  RekenResultaten r;
  r.Statisch3D = resultaten_;
  r.SlotMelding = slotMelding_;
  return r;
}
