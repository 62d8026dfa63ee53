#include "numerics/balkkolom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "numerics/machine.h"

// The file's own pieces, in a namespace of their own (the engine is compiled in batches).
namespace balkkolom_intern {

/// The states of a piece: w, ψ, M, V, then three constants 1 (of a unit load q_a, of a unit
/// free curvature, of a unit load slope feeding the place) and the local place
/// τ = (x − x_a)/h, which carry the load terms through the exponential.
constexpr int kStaten = 8;
using Mat6b = std::array<std::array<double, kStaten>, kStaten>;
using Mat2 = std::array<std::array<double, 2>, 2>;
using Vec2 = std::array<double, 2>;

/// Largest |s|·h of a piece (s a root of the homogeneous equation).
constexpr double kStukMaat = 1.5;
/// Pieces of a tapered bar at least (the Magnus rule of order four).
constexpr int kTapsStukken = 160;
/// At most this many pieces (|s|·L up to 30000); a bar beyond it is a string with boundary
/// layers (only a prismatic bar in high tension gets there in practice).
constexpr int kMaxStukken = 20000;
/// From this k·L on, the stiffness of a prismatic bar in tension without bedding is taken
/// from its closed form (the chain would need many pieces).
constexpr double kGeslotenTrek = 20.0;

/// The states that carry the load terms: rows of the system below the bar's four states are
/// zero but for the place τ (dτ/dt = 1 on the constant of the load slope), so every matrix
/// of the exponential keeps its lower-left 4 × 4 block zero, and its lower-right block is
/// the unit, that one term or nothing.
constexpr int kBalk = 4;

/// a·b for matrices whose lower-left 4 × 4 blocks are zero (the system, its powers and its
/// exponential): each term summed over k in ascending order, the products that are zero by
/// that form left out, which leaves every sum as the full product forms it.
Mat6b Maal(const Mat6b& a, const Mat6b& b) {
  Mat6b c{};
  for (int i = 0; i < kStaten; ++i)
    for (int k = i < kBalk ? 0 : kBalk; k < kStaten; ++k) {
      const double aik = a[i][k];
      if (aik == 0) continue;
      for (int j = k < kBalk ? 0 : kBalk; j < kStaten; ++j) c[i][j] += aik * b[k][j];
    }
  return c;
}

/// The rows k of `a` that are not all zero, ascending, and how many.
struct VolleRijen {
  std::array<int, kStaten> k{};
  int aantal = 0;
};

VolleRijen VolleRijenVan(const Mat6b& a) {
  VolleRijen r;
  for (int k = 0; k < kStaten; ++k)
    for (int j = 0; j < kStaten; ++j)
      if (a[k][j] != 0) {
        r.k[r.aantal++] = k;
        break;
      }
  return r;
}

// The steps of the exponential, written once and compiled for the plain instruction set
// and for AVX2 (the processor's choice), a row of eight at a time: every term is summed
// over k in ascending order with one product and one addition per term, as a plain loop
// forms it, so both give the same numbers to the last bit, and the same as the products
// that leave out the zeros of the matrices: the products of zeros that a sum takes along
// add nothing to it (a sum that starts at +0 stays +0 or takes its first non-zero product
// exactly).

/// Doubles side by side, two (the plain instruction set's registers) or four (AVX2): each
/// operation on them is the operation on each of them.
typedef double Twee __attribute__((vector_size(16)));
typedef double Vier __attribute__((vector_size(32)));

/// A row of 8 in vectors of B doubles.
template <class V, int B>
struct Rij {
  static constexpr int kDelen = kStaten / B;
  V v[kDelen];
  [[gnu::always_inline]] void Laad(const double* p) {
    #pragma GCC unroll 4
    for (int d = 0; d < kDelen; ++d) std::memcpy(&v[d], p + B * d, sizeof(V));
  }
  [[gnu::always_inline]] void Zet(double* p) const {
    #pragma GCC unroll 4
    for (int d = 0; d < kDelen; ++d) std::memcpy(p + B * d, &v[d], sizeof(V));
  }
  /// x in every place of `w`.
  [[gnu::always_inline]] static void Alle(V& w, double x) {
    for (int j = 0; j < B; ++j) w[j] = x;
  }
};

/// The series of exp(A) (A already scaled), from E = term = I: term := term·A/n and
/// E := E + term for n = 1, 2, … until a term is below 1e-18 everywhere (at most 30).
/// Row i of the next term takes only row i of the term before, so it is formed in place.
/// The rows of the load states become zero after a few terms and are then left alone.
template <class V, int B>
[[gnu::always_inline]] inline void ReeksLus(const Mat6b& A, const VolleRijen& vol, Mat6b& __restrict E,
                                            Mat6b& __restrict term) {
  using R = Rij<V, B>;
  int rijen = kStaten;  // the rows of the term that are not all zero
  for (int n = 1; n <= 30; ++n) {
    V deler;
    R::Alle(deler, n);
    R groot{};
    for (int i = 0; i < rijen; ++i) {
      R r{};
      for (int q = 0; q < vol.aantal; ++q) {
        V tik;
        R::Alle(tik, term[i][vol.k[q]]);
        R a;
        a.Laad(A[vol.k[q]].data());
        #pragma GCC unroll 4
        for (int d = 0; d < R::kDelen; ++d) r.v[d] += tik * a.v[d];
      }
      R e;
      e.Laad(E[i].data());
      #pragma GCC unroll 4
      for (int d = 0; d < R::kDelen; ++d) {
        r.v[d] /= deler;
        e.v[d] += r.v[d];
        const V a = r.v[d] < 0 ? -r.v[d] : r.v[d];
        groot.v[d] = groot.v[d] < a ? a : groot.v[d];
      }
      r.Zet(term[i].data());
      e.Zet(E[i].data());
    }
    if (rijen > kBalk) {
      bool nul = true;
      for (int i = kBalk; i < kStaten; ++i)
        for (int j = kBalk; j < kStaten; ++j) nul = nul && term[i][j] == 0;
      if (nul) rijen = kBalk;
    }
    double g = 0;
    #pragma GCC unroll 4
    for (int d = 0; d < R::kDelen; ++d)
      for (int j = 0; j < B; ++j) g = std::max(g, groot.v[d][j]);
    if (g < 1e-18) break;
  }
}

/// uit := F·F.
template <class V, int B>
[[gnu::always_inline]] inline void KwadraatLus(const Mat6b& __restrict F, Mat6b& __restrict uit) {
  using R = Rij<V, B>;
  for (int i = 0; i < kStaten; ++i) {
    R r{};
    // Below the bar's states the rows are zero left of the load states (the form of the
    // system): those products are zeros.
    for (int k = i < kBalk ? 0 : kBalk; k < kStaten; ++k) {
      V fik;
      R::Alle(fik, F[i][k]);
      R f;
      f.Laad(F[k].data());
      #pragma GCC unroll 4
      for (int d = 0; d < R::kDelen; ++d) r.v[d] += fik * f.v[d];
    }
    r.Zet(uit[i].data());
  }
}

void ReeksStandaard(const Mat6b& A, const VolleRijen& vol, Mat6b& E, Mat6b& term) {
  ReeksLus<Twee, 2>(A, vol, E, term);
}
void KwadraatStandaard(const Mat6b& F, Mat6b& uit) { KwadraatLus<Twee, 2>(F, uit); }

struct ExponentKern {
  void (*reeks)(const Mat6b&, const VolleRijen&, Mat6b&, Mat6b&);
  void (*kwadraat)(const Mat6b&, Mat6b&);
};

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] void ReeksAvx2(const Mat6b& A, const VolleRijen& vol, Mat6b& E, Mat6b& term) {
  ReeksLus<Vier, 4>(A, vol, E, term);
}
[[gnu::target("avx2")]] void KwadraatAvx2(const Mat6b& F, Mat6b& uit) { KwadraatLus<Vier, 4>(F, uit); }
#endif

const ExponentKern& KiesExponentKern() {
  static const ExponentKern standaard{ReeksStandaard, KwadraatStandaard};
#if defined(__x86_64__) && defined(__GNUC__)
  static const ExponentKern avx2{ReeksAvx2, KwadraatAvx2};
  if (GebruikAvx2()) return avx2;
#endif
  return standaard;
}

/// exp(A) by a Taylor series of A/2^s, ‖A/2^s‖ ≤ 1/2, squared s times. The norm is taken
/// over the four states of the bar; the load columns ride along (their exponential terms
/// are bounded by the same powers).
Mat6b Exponent(Mat6b A) {
  double norm = 0;
  for (int i = 0; i < 4; ++i) {
    double r = 0;
    for (int j = 0; j < 4; ++j) r += std::fabs(A[i][j]);
    norm = std::max(norm, r);
  }
  norm = std::max(norm, 1.0);
  int s = 0;
  if (norm > 0.5) s = static_cast<int>(std::ceil(std::log2(norm / 0.5)));
  const double schaal = std::ldexp(1.0, -s);
  for (auto& rij : A)
    for (double& v : rij) v *= schaal;
  Mat6b E{}, term{};
  for (int i = 0; i < kStaten; ++i) E[i][i] = term[i][i] = 1;
  const ExponentKern& kern = KiesExponentKern();
  kern.reeks(A, VolleRijenVan(A), E, term);
  // Squared s times, from one matrix into the other (the term is no longer needed).
  Mat6b* van = &E;
  Mat6b* naar = &term;
  for (int i = 0; i < s; ++i) {
    kern.kwadraat(*van, *naar);
    std::swap(van, naar);
  }
  return *van;
}

Mat2 Inverse(const Mat2& a) {
  const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
  return {{{a[1][1] / det, -a[0][1] / det}, {-a[1][0] / det, a[0][0] / det}}};
}
Mat2 Maal2(const Mat2& a, const Mat2& b) {
  Mat2 c{};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j];
  return c;
}
Vec2 Maal2(const Mat2& a, const Vec2& v) { return {a[0][0] * v[0] + a[0][1] * v[1], a[1][0] * v[0] + a[1][1] * v[1]}; }
Mat2 Min2(const Mat2& a, const Mat2& b) {
  return {{{a[0][0] - b[0][0], a[0][1] - b[0][1]}, {a[1][0] - b[1][0], a[1][1] - b[1][1]}}};
}
Mat2 Plus2(const Mat2& a, const Mat2& b) {
  return {{{a[0][0] + b[0][0], a[0][1] + b[0][1]}, {a[1][0] + b[1][0], a[1][1] + b[1][1]}}};
}
/// The swap of (M, V) into the order of the end values (force along w, moment along θ).
Mat2 Wissel(const Mat2& a) { return {{{a[1][0], a[1][1]}, {a[0][0], a[0][1]}}}; }
Vec2 Wissel(const Vec2& v) { return {v[1], v[0]}; }

/// The scaled first-order system on a piece of length h at local place t: states
/// (w, ψh, M·h²/E0, V·h³/E0, 1_q, 1_κ, 1_s, τ), d/dt, with unit loads.
Mat6b Stelsel(const BalkKolom& b, double c, double h, double E0, double EI) {
  Mat6b S{};
  const double g = 1.0 / (1.0 + c * b.N);
  const double phi = c * E0 / (h * h);
  const double nu = b.N * h * h / E0;
  // dw/dt = g·(ψ̄ + φ·V̄)
  S[0][1] = g, S[0][3] = g * phi;
  // dψ̄/dt = (E0/EI)·M̄ + κ₀h²
  S[1][2] = E0 / EI, S[1][5] = h * h;
  // dM̄/dt = −V̄ + ν·dw/dt
  S[2][3] = -1 + nu * g * phi, S[2][1] = nu * g;
  // dV̄/dt = (k h⁴/E0)·w − (h⁴/E0)·(q_a + q_s·h·τ)
  const double h4 = h * h * h * h / E0;
  S[3][0] = b.k * h4, S[3][4] = -h4, S[3][7] = -h4 * h;
  // dτ/dt = 1
  S[7][6] = 1;
  return S;
}

/// The transfer of the state (w, ψ, M, V) over a part of the bar: z_b = F·z_a + p.
struct Overdracht {
  Mat4 F{};
  Vec4 p{};
};

Overdracht Eenheid() {
  Overdracht o;
  for (int i = 0; i < 4; ++i) o.F[i][i] = 1;
  return o;
}

/// `na` after `voor`.
Overdracht Na(const Overdracht& na, const Overdracht& voor) {
  Overdracht o;
  for (int i = 0; i < 4; ++i) {
    o.p[i] = na.p[i];
    for (int k = 0; k < 4; ++k) {
      o.p[i] += na.F[i][k] * voor.p[k];
      for (int j = 0; j < 4; ++j) o.F[i][j] += na.F[i][k] * voor.F[k][j];
    }
  }
  return o;
}

/// The exact transfer of the bar alone over a length h, and the responses at its end to a
/// unit load q_a, a unit free curvature and a unit load slope.
struct Eenheden {
  Mat4 F{};
  Vec4 pq{}, pk{}, ps{};
};

/// The transfers of a prismatic bar already formed, by their length (a bar cut into equal
/// pieces and its line at equal steps need a few), and the bar they belong to.
struct Voorraad {
  std::vector<std::pair<double, Eenheden>> v;
  double L = 0, EI = 0, N = 0, GAs = 0, k = 0;
};

Eenheden MaakEenheden(const BalkKolom& b, double c, double xa, double h) {
  Mat6b F;
  double E0 = b.EI;
  if (!b.Taps()) {
    F = Exponent(Stelsel(b, c, h, b.EI, b.EI));
  } else {
    // Magnus, order four: Ω = ½(A₁ + A₂) + (√3/12)·[A₂, A₁] at the two Gauss points.
    E0 = b.EIx(xa + 0.5 * h);
    const double t1 = 0.5 - std::sqrt(3.0) / 6, t2 = 0.5 + std::sqrt(3.0) / 6;
    const Mat6b A1 = Stelsel(b, c, h, E0, b.EIx(xa + t1 * h));
    const Mat6b A2 = Stelsel(b, c, h, E0, b.EIx(xa + t2 * h));
    const Mat6b P = Maal(A2, A1), Q = Maal(A1, A2);
    Mat6b O{};
    const double w = std::sqrt(3.0) / 12;
    for (int i = 0; i < kStaten; ++i)
      for (int j = 0; j < kStaten; ++j) O[i][j] = 0.5 * (A1[i][j] + A2[i][j]) + w * (P[i][j] - Q[i][j]);
    F = Exponent(O);
  }
  const double sig[4] = {1, h, h * h / E0, h * h * h / E0};
  // Unscaled: F_ij = F̄_ij·σ_j/σ_i; the unit responses F̄_i,k/σ_i (τ = 0 at the start).
  Eenheden e;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) e.F[i][j] = F[i][j] * sig[j] / sig[i];
    e.pq[i] = F[i][4] / sig[i], e.pk[i] = F[i][5] / sig[i], e.ps[i] = F[i][6] / sig[i];
  }
  return e;
}

/// The exact transfer over [xa, xb] with a load q_a + q_s·(x − x_a) and no jump inside.
Overdracht Glad(const BalkKolom& b, double c, double xa, double xb, double qa, double qs, double kappa,
                Voorraad& voorraad) {
  const double h = xb - xa;
  const Eenheden* e = nullptr;
  Eenheden eigen;
  if (!b.Taps()) {
    for (const auto& [lengte, waarde] : voorraad.v)
      if (lengte == h) e = &waarde;
    if (!e) {
      voorraad.v.push_back({h, MaakEenheden(b, c, xa, h)});
      e = &voorraad.v.back().second;
    }
  } else {
    eigen = MaakEenheden(b, c, xa, h);
    e = &eigen;
  }
  Overdracht o;
  o.F = e->F;
  for (int i = 0; i < 4; ++i) o.p[i] = e->pq[i] * qa + e->pk[i] * kappa + e->ps[i] * qs;
  return o;
}

/// The transfer from xa to xe with the loads between: line loads piece by piece, forces and
/// couples as jumps (V := V − P, M := M − C) at their places in (xa, xe), with `metBegin` at
/// xa and with `totEnMet` at xe.
Overdracht Over(const BalkKolom& b, double c, const BalkKolomLasten& l, double xa, double xe, bool metBegin,
                bool totEnMet, Voorraad& voorraad) {
  const double L = b.L, tol = 1e-12 * L;
  auto klem = [&](double v) { return std::clamp(v, 0.0, L); };
  // Buffers of the thread, kept between calls: the line along a bar asks for one transfer
  // per place.
  thread_local std::vector<double> g, grens;
  g.clear();
  auto binnen = [&](double v) {
    if (v > xa + tol && v < xe - tol) g.push_back(v);
  };
  for (const auto& q : l.lijnen) binnen(klem(q.x1)), binnen(klem(q.x2));
  for (const auto& q : l.punten) binnen(klem(q.x));
  for (const auto& q : l.koppels) binnen(klem(q.x));
  std::sort(g.begin(), g.end());
  grens.assign(1, xa);
  for (double v : g)
    if (v - grens.back() > tol) grens.push_back(v);
  if (xe - xa > tol) grens.push_back(xe);
  Overdracht o = Eenheid();
  auto sprong = [&](double plek) {
    if (l.punten.empty() && l.koppels.empty()) return;
    Overdracht j = Eenheid();
    bool iets = false;
    for (const auto& q : l.punten)
      if (std::fabs(klem(q.x) - plek) <= tol) j.p[3] -= q.P, iets = true;
    for (const auto& q : l.koppels)
      if (std::fabs(klem(q.x) - plek) <= tol) j.p[2] -= q.C, iets = true;
    if (iets) o = Na(j, o);
  };
  if (metBegin) sprong(xa);
  for (std::size_t i = 0; i + 1 < grens.size(); ++i) {
    const double s0 = grens[i], s1 = grens[i + 1], xm = 0.5 * (s0 + s1);
    double qa = 0, qs = 0;
    for (const auto& q : l.lijnen) {
      const double x1 = klem(q.x1), x2 = klem(q.x2);
      if (!(x2 - x1 > tol) || xm < x1 || xm > x2) continue;
      const double sl = (q.q2 - q.q1) / (q.x2 - q.x1);
      qa += q.q1 + sl * (s0 - q.x1);
      qs += sl;
    }
    o = Na(Glad(b, c, s0, s1, qa, qs, l.kromming, voorraad), o);
    if (i + 2 < grens.size() || totEnMet) sprong(s1);
  }
  return o;
}

/// One piece [xa, xb] of the bar, z_b = Φ·z_a + p in the states (w, ψ, M, V), split in
/// the end values d = (w, ψ) and the forces s = (M, V).
struct Stuk {
  double xa = 0, xb = 0;
  Mat2 A{}, B{}, C{}, D{};
  Vec2 p1{}, p2{};
  // The piece as a stiffness: forces of the nodes on it (order w, θ at a then at b) =
  // K·(d_a, d_b) + r.
  Mat2 Kaa{}, Kab{}, Kba{}, Kbb{};
  Vec2 ra{}, rb{};
};

Stuk MaakStuk(const Overdracht& o, double xa, double xb) {
  Stuk st;
  st.xa = xa, st.xb = xb;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      st.A[i][j] = o.F[i][j], st.B[i][j] = o.F[i][j + 2];
      st.C[i][j] = o.F[i + 2][j], st.D[i][j] = o.F[i + 2][j + 2];
    }
  st.p1 = {o.p[0], o.p[1]};
  st.p2 = {o.p[2], o.p[3]};
  const Mat2 Binv = Inverse(st.B);
  // s_a = B⁻¹(d_b − A d_a − p₁); s_b = C d_a + D s_a + p₂; forces on the piece:
  // at a −(V, M)_a, at b (V, M)_b.
  const Mat2 BA = Maal2(Binv, st.A), DB = Maal2(st.D, Binv);
  const Vec2 Bp = Maal2(Binv, st.p1), DBp = Maal2(st.D, Bp);
  st.Kaa = Wissel(BA);
  st.Kab = Wissel(Mat2{{{-Binv[0][0], -Binv[0][1]}, {-Binv[1][0], -Binv[1][1]}}});
  st.Kba = Wissel(Min2(st.C, Maal2(st.D, BA)));
  st.Kbb = Wissel(DB);
  st.ra = Wissel(Bp);
  st.rb = Wissel(Vec2{st.p2[0] - DBp[0], st.p2[1] - DBp[1]});
  return st;
}

/// The bar cut into its pieces and condensed onto its two ends.
struct Keten {
  std::vector<double> knopen;   // [node] places x_0 = 0 … x_n = L
  std::vector<Stuk> stukken;
  // Condensation record per inner node j (1 .. n−1), and per node j (1 .. n) the chain
  // 0..j as a stiffness onto node j: the forces (V, M just before x_j) = Kj0·d_0 + Ljj·d_j + lj.
  std::vector<Mat2> Sinv, Kj0, Kjn, Ljj;
  std::vector<Vec2> cj, lj;
  Mat4 K{};
  Vec4 r{};
};

/// |s|max of the homogeneous equation E·I(1 + cN)·s⁴ − (N + E·I·k·c)·s² + k = 0.
double GrootsteWortel(const BalkKolom& b, double c, double EI) {
  const double a = EI * (1 + c * b.N), bq = b.N + EI * b.k * c;
  if (!(std::fabs(a) > 0)) return 0;
  const double s2 = (std::fabs(bq) + std::sqrt(bq * bq + 4 * std::fabs(a) * std::fabs(b.k))) / (2 * std::fabs(a));
  return std::sqrt(s2);
}

/// The chain of bar `b` into `k`, whose lists keep their memory from call to call.
void BouwKeten(const BalkKolom& b, const BalkKolomLasten& l, Voorraad& voorraad, Keten& k) {
  const double L = b.L;
  const double c = b.GAs > 0 ? 1.0 / b.GAs : 0.0;
  // Equal pieces, as many as the largest root over the bar asks; the loads lie inside
  // them wherever they are, so that no piece is ever short.
  double EImin = b.EI;
  if (b.Taps()) {
    EImin = b.EIx(0);
    for (int i = 1; i <= 16; ++i) EImin = std::min(EImin, b.EIx(L * i / 16.0));
  }
  const double mu = GrootsteWortel(b, c, EImin);
  const double nw = std::min<double>(kMaxStukken, std::ceil(mu * L / kStukMaat));
  int n = std::max(1, static_cast<int>(nw));
  if (b.Taps()) n = std::max(n, kTapsStukken);
  k.knopen.clear();
  k.stukken.clear();
  for (int j = 0; j <= n; ++j) k.knopen.push_back(j == n ? L : L * j / n);
  for (int j = 0; j < n; ++j) {
    const double xa = k.knopen[j], xb = k.knopen[j + 1];
    k.stukken.push_back(MaakStuk(Over(b, c, l, xa, xb, true, j + 1 == n, voorraad), xa, xb));
  }
  // Condensation from end I towards J: the chain 0..j as a stiffness on (d_0, d_j).
  const std::size_t N = k.stukken.size();
  const Stuk& s0 = k.stukken[0];
  Mat2 K00 = s0.Kaa, K0j = s0.Kab, Kj0 = s0.Kba, Kjj = s0.Kbb;
  Vec2 r0 = s0.ra, rj = s0.rb;
  k.Sinv.assign(N + 1, Mat2{}), k.Kj0.assign(N + 1, Mat2{}), k.Kjn.assign(N + 1, Mat2{}), k.cj.assign(N + 1, Vec2{});
  k.Ljj.assign(N + 1, Mat2{}), k.lj.assign(N + 1, Vec2{});
  for (std::size_t j = 1; j < N; ++j) {
    const Stuk& s = k.stukken[j];
    k.Ljj[j] = Kjj, k.lj[j] = rj;
    const Mat2 Sinv = Inverse(Plus2(Kjj, s.Kaa));
    const Vec2 cj = {-rj[0] - s.ra[0], -rj[1] - s.ra[1]};
    k.Sinv[j] = Sinv, k.Kj0[j] = Kj0, k.Kjn[j] = s.Kab, k.cj[j] = cj;
    const Mat2 SK0 = Maal2(Sinv, Kj0), SKn = Maal2(Sinv, s.Kab);
    const Vec2 Sc = Maal2(Sinv, cj);
    const Mat2 nK00 = Min2(K00, Maal2(K0j, SK0));
    const Mat2 nK0n = Maal2(K0j, SKn);
    const Mat2 nKn0 = Maal2(s.Kba, SK0);
    const Mat2 nKnn = Min2(s.Kbb, Maal2(s.Kba, SKn));
    const Vec2 a0 = Maal2(K0j, Sc), an = Maal2(s.Kba, Sc);
    K00 = nK00;
    K0j = {{{-nK0n[0][0], -nK0n[0][1]}, {-nK0n[1][0], -nK0n[1][1]}}};
    Kj0 = {{{-nKn0[0][0], -nKn0[0][1]}, {-nKn0[1][0], -nKn0[1][1]}}};
    Kjj = nKnn;
    r0 = {r0[0] + a0[0], r0[1] + a0[1]};
    rj = {s.rb[0] + an[0], s.rb[1] + an[1]};
  }
  k.Kj0[N] = Kj0, k.Ljj[N] = Kjj, k.lj[N] = rj;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      k.K[i][j] = K00[i][j], k.K[i][j + 2] = K0j[i][j];
      k.K[i + 2][j] = Kj0[i][j], k.K[i + 2][j + 2] = Kjj[i][j];
    }
  k.r = {r0[0], r0[1], rj[0], rj[1]};
}

/// The chain of the thread, kept between calls (a bar's terms are asked for many times in a
/// run); one of very many pieces gives its memory back.
class KetenVanDraad {
 public:
  KetenVanDraad() : k_(Eigen()) {}
  ~KetenVanDraad() {
    if (k_.stukken.capacity() > kBewaardeStukken) k_ = Keten{};
  }
  KetenVanDraad(const KetenVanDraad&) = delete;
  KetenVanDraad& operator=(const KetenVanDraad&) = delete;
  Keten& operator*() { return k_; }

 private:
  static constexpr std::size_t kBewaardeStukken = 1024;
  static Keten& Eigen() {
    thread_local Keten k;
    return k;
  }
  Keten& k_;
};

bool Snaar(const BalkKolom& b) {
  if (b.Taps()) return false;
  return !(b.EI > 0);
}

/// k·L of a prismatic bar in tension without bedding; 0 otherwise.
double TrekKL(const BalkKolom& b) {
  if (b.Taps() || b.k != 0 || !(b.N > 0) || !(b.EI > 0)) return 0;
  const double c = b.GAs > 0 ? 1.0 / b.GAs : 0.0;
  return std::sqrt(b.N / (b.EI * (1 + c * b.N))) * b.L;
}

/// The closed form of a prismatic bar in tension without bedding, stable for every k·L: the
/// end-rotation flexibilities of the bar with both w held, f_II = f_JJ =
/// ((1 + N/GAs)·μ·coth μL − 1/L)/N and f_IJ = ((1 + N/GAs)·μ·csch μL − 1/L)/N
/// (μ² = N/(EI(1 + N/GAs))), inverted; the translational terms by the equilibrium of the
/// bar, V·L = M_I + M_J + N·Δ.
Mat4 TrekStijfheid(const BalkKolom& b) {
  const double L = b.L, N = b.N, c = b.GAs > 0 ? 1.0 / b.GAs : 0.0;
  const double mu = TrekKL(b) / L, e = std::exp(-mu * L), e2 = e * e;
  const double coth = (1 + e2) / (1 - e2), csch = 2 * e / (1 - e2);
  const double fII = ((1 + c * N) * mu * coth - 1 / L) / N, fIJ = ((1 + c * N) * mu * csch - 1 / L) / N;
  const double D = fII * fII - fIJ * fIJ;
  const double a = fII / D, bb = -fIJ / D, r = (a + bb) / L, t = 2 * r / L + N / L;
  return {{{t, r, -t, r}, {r, a, -r, bb}, {-t, -r, t, -r}, {r, bb, -r, a}}};
}

/// Beyond the chain: the bar in such high tension that its bending lives in boundary
/// layers of length 1/k at its ends (k·L above 30000).
bool TeStrak(const BalkKolom& b) { return TrekKL(b) > kStukMaat * kMaxStukken; }

BalkKolomEinden SnaarEinden(const BalkKolom& b, const BalkKolomLasten& l) {
  BalkKolomEinden e;
  const double L = b.L, t = b.N / L;
  e.K[0][0] = e.K[2][2] = t, e.K[0][2] = e.K[2][0] = -t;
  // The loads shared out as on a simple beam.
  for (const auto& q : l.lijnen) {
    const double x1 = std::clamp(q.x1, 0.0, L), x2 = std::clamp(q.x2, 0.0, L), a = x2 - x1;
    if (!(a > 0)) continue;
    const double s = (q.q2 - q.q1) / (q.x2 - q.x1);
    const double q1 = q.q1 + s * (x1 - q.x1), q2 = q.q1 + s * (x2 - q.x1);
    const double F = 0.5 * (q1 + q2) * a;
    const double xc = F != 0 ? x1 + a * (q1 + 2 * q2) / (3 * (q1 + q2)) : x1;
    // The resultant F at xc, and for q1 + q2 = 0 the pure couple of the antisymmetric part.
    e.f[0] += F * (L - xc) / L, e.f[2] += F * xc / L;
    if (F == 0) {
      const double C = (q2 - q1) * a * a / 12;  // moment of the antisymmetric load about x1+a/2
      e.f[0] -= C / L, e.f[2] += C / L;
    }
  }
  for (const auto& q : l.punten) {
    const double a = std::clamp(q.x, 0.0, L);
    e.f[0] += q.P * (L - a) / L, e.f[2] += q.P * a / L;
  }
  for (const auto& q : l.koppels) e.f[0] -= q.C / L, e.f[2] += q.C / L;
  return e;
}

/// Without bedding the translational terms follow from the rotational ones by the statics
/// of the bar (V·L = M_I + M_J + N·Δ; the loads' resultant and its moment about end I), and
/// a chain of more than one piece has them set so: the condensation of many short pieces (a
/// tapered bar) leaves its terms with rounding of the order of its stiffest piece, which
/// would break the rigid-body movements of the bar (translation free of force, rotation
/// resisted by N alone) by more than a structure of many such bars can bear. The rotation
/// block itself is well conditioned. One piece keeps the terms of its exact transfer, which
/// holds a translation free of force to the last bit.
void Evenwicht(const BalkKolom& b, const BalkKolomLasten& l, BalkKolomEinden& e) {
  const double L = b.L;
  const double a = e.K[1][1], c = 0.5 * (e.K[1][3] + e.K[3][1]), d = e.K[3][3];
  const double r1 = (a + c) / L, r2 = (c + d) / L, t = (r1 + r2) / L + b.N / L;
  e.K = {{{t, r1, -t, r2}, {r1, a, -r1, c}, {-t, -r1, t, -r2}, {r2, c, -r2, d}}};
  if (l.Leeg()) return;
  // The resultant Q of the transverse loads and its moment about end I (counter-clockwise).
  double Q = 0, M = 0;
  for (const auto& q : l.lijnen) {
    const double x1 = std::clamp(q.x1, 0.0, L), x2 = std::clamp(q.x2, 0.0, L), ell = x2 - x1;
    if (!(ell > 0)) continue;
    const double s = (q.q2 - q.q1) / (q.x2 - q.x1);
    const double q1 = q.q1 + s * (x1 - q.x1), q2 = q.q1 + s * (x2 - q.x1);
    Q += 0.5 * (q1 + q2) * ell;
    M += ell / 6 * (q1 * (2 * x1 + x2) + q2 * (x1 + 2 * x2));
  }
  for (const auto& p : l.punten) Q += p.P, M += p.P * std::clamp(p.x, 0.0, L);
  for (const auto& p : l.koppels) M += p.C;
  // The held bar: f_I + f_J = Q along w; f_θI + f_θJ + f_J·L = M.
  e.f[2] = (M - e.f[1] - e.f[3]) / L;
  e.f[0] = Q - e.f[2];
}

}  // namespace balkkolom_intern

BalkKolomVoorraad::BalkKolomVoorraad() = default;
BalkKolomVoorraad::BalkKolomVoorraad(BalkKolomVoorraad&&) noexcept = default;
BalkKolomVoorraad& BalkKolomVoorraad::operator=(BalkKolomVoorraad&&) noexcept = default;
BalkKolomVoorraad::~BalkKolomVoorraad() = default;

balkkolom_intern::Voorraad& BalkKolomVoorraad::Voor(const BalkKolom& b) {
  if (!v_) v_ = std::make_unique<balkkolom_intern::Voorraad>();
  auto& v = *v_;
  if (v.L != b.L || v.EI != b.EI || v.N != b.N || v.GAs != b.GAs || v.k != b.k || b.Taps()) {
    v.v.clear();
    v.L = b.L, v.EI = b.EI, v.N = b.N, v.GAs = b.GAs, v.k = b.k;
  }
  return v;
}

BalkKolomEinden BalkKolomEindTermen(const BalkKolom& b, const BalkKolomLasten& l, BalkKolomVoorraad* voorraad) {
  using namespace balkkolom_intern;
  if (!(b.L > 0)) return {};
  if (Snaar(b)) return SnaarEinden(b, l);
  if (TrekKL(b) > kGeslotenTrek && (l.Leeg() || TeStrak(b))) {
    // The loads of a bar beyond the chain: shared out as on a string (the end moments of
    // the boundary layers, about 6/(kL) of the fixed-end moments, left out).
    BalkKolomEinden e = l.Leeg() ? BalkKolomEinden{} : SnaarEinden(b, l);
    e.K = TrekStijfheid(b);
    return e;
  }
  Voorraad eigen;
  KetenVanDraad keten;
  Keten& k = *keten;
  BouwKeten(b, l, voorraad ? voorraad->Voor(b) : eigen, k);
  BalkKolomEinden e;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) e.K[i][j] = 0.5 * (k.K[i][j] + k.K[j][i]);
  // Equivalent node loads: minus the reactions of the held bar.
  e.f = {-k.r[0], -k.r[1], -k.r[2], -k.r[3]};
  if (b.k == 0 && k.stukken.size() > 1) Evenwicht(b, l, e);
  return e;
}

Mat4 BalkKolomStijfheid(const BalkKolom& b, BalkKolomVoorraad* voorraad) {
  return BalkKolomEindTermen(b, {}, voorraad).K;
}

Vec4 BalkKolomVastVast(const BalkKolom& b, const BalkKolomLasten& l, BalkKolomVoorraad* voorraad) {
  if (l.Leeg()) return {};
  return BalkKolomEindTermen(b, l, voorraad).f;
}

std::vector<BalkKolomPunt> BalkKolomVerloop(const BalkKolom& b, const BalkKolomLasten& l, const Vec4& d,
                                            const std::vector<double>& x) {
  using namespace balkkolom_intern;
  std::vector<BalkKolomPunt> uit(x.size());
  if (!(b.L > 0)) return uit;
  const double L = b.L;
  if (Snaar(b) || TeStrak(b)) {
    // The line between the ends; no moment.
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double t = std::clamp(x[i], 0.0, L) / L;
      uit[i].w = d[0] + t * (d[2] - d[0]);
      uit[i].helling = uit[i].psi = (d[2] - d[0]) / L;
      uit[i].V = b.N * uit[i].helling;
    }
    return uit;
  }
  Voorraad voorraad;
  KetenVanDraad keten;
  Keten& k = *keten;
  BouwKeten(b, l, voorraad, k);
  const std::size_t n = k.stukken.size();
  std::vector<Vec2> dk(n + 1);
  dk[0] = {d[0], d[1]}, dk[n] = {d[2], d[3]};
  for (std::size_t j = n - 1; j >= 1; --j) {
    const Vec2 a = Maal2(k.Kj0[j], dk[0]), bb = Maal2(k.Kjn[j], dk[j + 1]);
    dk[j] = Maal2(k.Sinv[j], Vec2{k.cj[j][0] - a[0] - bb[0], k.cj[j][1] - a[1] - bb[1]});
  }
  // The state at node j from the chain before it (the forces of a long part, never the
  // difference of the end values of a short piece): (w, ψ, M, V) just before x_j; at node
  // 0 from the end forces of the whole bar.
  const double c = b.GAs > 0 ? 1.0 / b.GAs : 0.0;
  auto knoop = [&](std::size_t j) {
    Vec2 F;
    if (j == 0) {
      Vec2 a{};
      for (int i = 0; i < 2; ++i)
        a[i] = k.K[i][0] * dk[0][0] + k.K[i][1] * dk[0][1] + k.K[i][2] * dk[n][0] + k.K[i][3] * dk[n][1] + k.r[i];
      F = {-a[0], -a[1]};
    } else {
      const Vec2 a = Maal2(k.Kj0[j], dk[0]), bb = Maal2(k.Ljj[j], dk[j]);
      F = {a[0] + bb[0] + k.lj[j][0], a[1] + bb[1] + k.lj[j][1]};
    }
    return Vec4{dk[j][0], dk[j][1], F[1], F[0]};
  };
  const double tol = 1e-12 * L;
  // The places in order; within a piece each from the one before (equal steps share their
  // transfer), the first of a piece from its node.
  std::vector<std::size_t> volgorde(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) volgorde[i] = i;
  std::sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
  std::size_t vorigStuk = n;
  double vorigeX = 0;
  Vec4 z{};
  for (std::size_t i : volgorde) {
    const double v = std::clamp(x[i], 0.0, L);
    // Equal pieces: the one that holds v (a node belongs to the piece it starts).
    std::size_t j = std::min(n - 1, static_cast<std::size_t>(std::max(0.0, std::floor(v / L * n))));
    while (j + 1 < n && k.knopen[j + 1] <= v + tol) ++j;
    while (j > 0 && k.knopen[j] > v + tol) --j;
    Overdracht o;
    if (j == vorigStuk) {
      o = Over(b, c, l, vorigeX, v, false, true, voorraad);
    } else {
      z = knoop(j);
      o = Over(b, c, l, k.knopen[j], v, true, true, voorraad);
    }
    Vec4 zn = o.p;
    for (int r = 0; r < 4; ++r)
      for (int q = 0; q < 4; ++q) zn[r] += o.F[r][q] * z[q];
    z = zn, vorigStuk = j, vorigeX = v;
    BalkKolomPunt p;
    p.w = z[0], p.psi = z[1], p.M = z[2], p.V = z[3];
    p.helling = (p.psi + c * p.V) / (1 + c * b.N);
    p.Q = p.V - b.N * p.helling;
    uit[i] = p;
  }
  return uit;
}
