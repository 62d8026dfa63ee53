/*
 * Eliminates tied nodes from a 2D stiffness calculation and turns bar end forces into node
 * residuals. KoppelingenVanModel checks the pairs of the model and resolves chains;
 * KoppelingEliminatie2D then presents the run's bars as if they ended at the independent nodes.
 * Around the solution of the system its calls have an order: ElimineerLasten and
 * HoudAfhankelijkeVast before it, HerstelAfhankelijke after it. The elimination works with T_eff,
 * because its unknowns lie along the axes of the independent node; the residuals are global by the
 * time a tying passes them on and take the plain T.
 */
#include "solver2d/koppelingen2d.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/lineairstelsel.h"
#include "texts/rekenmeldingen.h"

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;

Mat3 EenheidKoppelingen2d() {
  Mat3 I{};
  for (int k = 0; k < 3; ++k) I[k][k] = 1.0;
  return I;
}

Mat3 MaalKoppelingen2d(const Mat3& a, const Mat3& b) {
  Mat3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

std::array<double, 3> MaalKoppelingen2d(const Mat3& a, const std::array<double, 3>& v) {
  std::array<double, 3> r{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) r[i] += a[i][k] * v[k];
  return r;
}

/// Tᵀ·v.
std::array<double, 3> MaalT(const Mat3& a, const std::array<double, 3>& v) {
  std::array<double, 3> r{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) r[i] += a[k][i] * v[k];
  return r;
}

/// Node-axis components to global ones at a node whose first axis lies at angle β.
Mat3 Draaiing(double beta) {
  // With β = 90° the node-axis vector (1, 0, 0) becomes (0, 1, 0) in global axes. The rotation
  // component is the same in both systems, so the third row and column stay those of the identity.
  // β = 0 returns the exact identity and adds no rounding.
  Mat3 R = EenheidKoppelingen2d();
  if (beta == 0) return R;
  const double c = std::cos(beta), s = std::sin(beta);
  R[0][0] = c, R[0][1] = -s, R[1][0] = s, R[1][1] = c;
  return R;
}

// `k` is the 1-based number of the pair, so callers with a 0-based index add 1.
std::string Naam(int k, const GekoppeldeKNP& g) {
  return "tied-node pair " + std::to_string(k) + " (dependent node " + std::to_string(g.AfhKnoop) +
         ", independent node " + std::to_string(g.OnAfhKnoop) + ")";
}

/// The end of an element after the elimination: its node and how its displacements follow
/// from that node's (u_end = T·u_node + c).
struct EindeKoppelingen2d {
  int knoop = 0;
  int koppeling = -1;  // -1: the node itself
};

/// The bars in the displacements of the independent nodes: Aᵀ·K·A with A = T_eff at a
/// dependent end (T_eff = T·R of the independent node's axes). An element whose two ends
/// fall on one node is added in its node-I block alone.
class GekoppeldeElementen : public StelselElementen {
 public:
  // Keeps references, not copies: the four arguments must outlive this object, and later changes
  // in them show through in every call.
  GekoppeldeElementen(const StelselElementen& basis, const std::vector<int>& afhVan,
                      const std::vector<Koppeling2D>& k, const std::vector<Mat3>& Teff)
      : basis_(basis), afhVan_(afhVan), k_(k), Teff_(Teff) {}
  std::size_t Aantal() const override { return basis_.Aantal(); }
  bool DoetMee(std::size_t e) const override { return basis_.DoetMee(e); }
  // Both entries can be the same node, when the two ends are tied to one node or one end is tied
  // to the other.
  std::array<int, 2> Knopen(std::size_t e) const override {
    const auto k = basis_.Knopen(e);
    return {Eind(k[0]).knoop, Eind(k[1]).knoop};
  }
  // Asks the basis for K alone and transforms it; a non-null `KE` receives the same reduced matrix
  // as `K`. All matrices are 6 × 6, row by row.
  void Matrices(std::size_t e, double* K, double* KE) const override {
    double K0[36];
    basis_.Matrices(e, K0, nullptr);
    const auto k = basis_.Knopen(e);
    const EindeKoppelingen2d a[2] = {Eind(k[0]), Eind(k[1])};
    // A as 6×6: blocks T_eff (or the identity) on the diagonal.
    double A[6][6] = {};
    for (int z = 0; z < 2; ++z) {
      const Mat3 T = a[z].koppeling >= 0 ? Teff_[a[z].koppeling] : EenheidKoppelingen2d();
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) A[3 * z + i][3 * z + j] = T[i][j];
    }
    // Two products, first K0·A and then Aᵀ·(K0·A), so a symmetric K0 gives a symmetric result.
    double KA[6][6] = {}, R[6][6] = {};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int l = 0; l < 6; ++l) KA[i][j] += K0[6 * i + l] * A[l][j];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int l = 0; l < 6; ++l) R[i][j] += A[l][i] * KA[l][j];
    // With u_I = u_J = u the force on the node is the sum of all four blocks times u. An axial
    // stiffness k with T the identity at both ends gives k − k − k + k = 0: a bar that cannot
    // stretch adds nothing. The other blocks are cleared so that no part is counted twice.
    if (a[0].knoop == a[1].knoop) {  // both ends on one node: its block holds the sum
      double S[3][3] = {};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          S[i][j] = R[i][j] + R[i][j + 3] + R[i + 3][j] + R[i + 3][j + 3];
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) R[i][j] = i < 3 && j < 3 ? S[i][j] : 0.0;
    }
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        K[6 * i + j] = R[i][j];
        if (KE) KE[6 * i + j] = R[i][j];
      }
  }
  // One lookup is enough, because chains have been composed and `onafh` is never a dependent node
  // itself. A tied end carries the index of its tying, which also selects its T_eff and offsets.
  EindeKoppelingen2d Eind(int knoop) const {
    const int t = afhVan_[knoop];
    if (t < 0) return {knoop, -1};
    return {k_[t].onafh, t};
  }

 private:
  const StelselElementen& basis_;
  const std::vector<int>& afhVan_;
  const std::vector<Koppeling2D>& k_;
  const std::vector<Mat3>& Teff_;
};

}  // namespace

// Works in three passes, since composing a chain needs every pair checked and its own T and c
// filled in. The result keeps the order of the table: entry k − 1 belongs to pair k. Without pairs
// it is empty.
std::vector<Koppeling2D> KoppelingenVanModel(const Model& m) {
  const int n = m.AantalGekoppeldeKnopen;
  const int N = m.AantalKnopen;
  const int B = std::max(m.AantalBasisBelastingen, 0);
  const bool invloed = m.AantalInvloedslijnen > 0;
  std::vector<Koppeling2D> uit;
  if (n <= 0) return uit;
  // The table is used from index 1, so n pairs need n + 1 entries.
  if (m.GekoppeldeKnopen.size() < static_cast<std::size_t>(n) + 1)
    throw KoppelingFout("The tied-node table holds fewer pairs than its count " + std::to_string(n) + ".");
  // Per node the 0-based pair in which it is dependent, −1 for none. It detects a node that is
  // dependent twice and later finds the next link of a chain.
  std::vector<int> afhVan(static_cast<std::size_t>(N) + 1, -1);
  // 1. Every pair on its own: nodes in range, not tied to itself, dependent once.
  for (int k = 1; k <= n; ++k) {
    const GekoppeldeKNP& g = m.GekoppeldeKnopen[k];
    if (g.AfhKnoop < 1 || g.AfhKnoop > N || g.OnAfhKnoop < 1 || g.OnAfhKnoop > N)
      throw KoppelingFout("The " + Naam(k, g) + " names a node the model does not have (1 to " +
                          std::to_string(N) + ").");
    if (g.AfhKnoop == g.OnAfhKnoop) throw KoppelingFout("The " + Naam(k, g) + " ties a node to itself.");
    if (afhVan[g.AfhKnoop] >= 0)
      throw KoppelingFout("Node " + std::to_string(g.AfhKnoop) + " is the dependent node of tied-node pairs " +
                          std::to_string(afhVan[g.AfhKnoop] + 1) + " and " + std::to_string(k) + ".");
    afhVan[g.AfhKnoop] = k - 1;
    // A dependent node has its equations held at 0 during the solution, which would replace a
    // support of its own; that is why one prescribed component is already refused.
    for (int c = 0; c < 3; ++c)
      if (IsVoorgeschreven(Oplegging(m, g.AfhKnoop, c)))
        throw KoppelingFout("The dependent node of the " + Naam(k, g) +
                            " has a support; a dependent node follows its independent node and can have none.");
    for (int i = 1; i <= m.AantalVerendeKnopen; ++i)
      if (m.VerendeKnopen.KnNr[i] == g.AfhKnoop) {
        // The stiffnesses are in columns 1 to 3. A row with three zeros is no spring and is
        // accepted.
        const auto& v = m.VerendeKnopen.Veerstijfh[i];
        if (v[1] != 0 || v[2] != 0 || v[3] != 0)
          throw KoppelingFout("The dependent node of the " + Naam(k, g) +
                              " is spring-supported; a dependent node follows its independent node and can have no spring.");
      }
  }
  // 2. Each pair's own T and offsets per base case.
  uit.resize(n);
  for (int k = 1; k <= n; ++k) {
    const GekoppeldeKNP& g = m.GekoppeldeKnopen[k];
    Koppeling2D& t = uit[k - 1];
    t.afh = g.AfhKnoop, t.onafh = g.OnAfhKnoop, t.T = g.T;
    t.c.assign(B, {0, 0, 0});
    if (invloed) {
      // Pair 2 owns the cases 3, 4 and 5. Each index is compared with B, so with B = 5 the cases 3
      // and 4 are filled and the last one is dropped.
      const int c0 = 3 * (k - 1);
      if (c0 < B) t.c[c0] = {g.C[0][0], g.C[1][0], 0};
      if (c0 + 1 < B) t.c[c0 + 1] = {g.C[0][1], g.C[1][1], 0};
      if (c0 + 2 < B) t.c[c0 + 2] = {0, 0, g.C[2][0]};
    } else {
      for (auto& c : t.c) c = {g.C[0][0], g.C[1][0], g.C[2][0]};
    }
  }
  // 3. Chains: while the independent node is itself dependent, compose.
  const std::vector<Koppeling2D> eigen = uit;
  // The links are read from the uncomposed copy `eigen`, so each round below crosses exactly one
  // link whatever the order of the pairs, and `stap` counts links.
  for (int k = 0; k < n; ++k) {
    Koppeling2D& t = uit[k];
    for (int stap = 0; afhVan[t.onafh] >= 0; ++stap) {
      // A chain without a ring crosses at most n − 1 links, so reaching n proves a ring. With the
      // pairs 1→2 and 2→1 the links 0 and 1 are composed and `stap` = 2 throws; without this test
      // the loop would not end.
      if (stap >= n)
        throw KoppelingFout("The " + Naam(k + 1, m.GekoppeldeKnopen[k + 1]) +
                            " lies in a ring of tyings: some node depends on itself.");
      const Koppeling2D& v = eigen[afhVan[t.onafh]];
      // The offsets go before T, because they need the T from before this link. In one component,
      // u_a = 2·u_b + 1 with u_b = 3·u_d + 4 gives c = 1 + 2·4 = 9 and T = 6; with T updated first
      // c would become 25.
      for (int c = 0; c < B; ++c) {
        const auto Tc = MaalKoppelingen2d(t.T, v.c[c]);
        for (int i = 0; i < 3; ++i) t.c[c][i] += Tc[i];
      }
      t.T = MaalKoppelingen2d(t.T, v.T);
      t.onafh = v.onafh;
    }
  }
  return uit;
}

// T expects global displacements, while the unknowns of the independent node lie along its own
// axes; T·R takes both steps at once. Each node may be dependent in at most one tying, as
// KoppelingenVanModel ensures, or the later one would overwrite the earlier in `afhVan_`.
KoppelingEliminatie2D::KoppelingEliminatie2D(const StelselElementen& basis, std::vector<Koppeling2D> koppelingen,
                                             const std::vector<int>& positie, const std::vector<double>& knoopAsHoek)
    : basis_(basis), koppelingen_(std::move(koppelingen)), positie_(positie), afhVan_(positie.size(), -1) {
  Teff_.resize(koppelingen_.size());
  for (std::size_t t = 0; t < koppelingen_.size(); ++t) {
    afhVan_[static_cast<std::size_t>(koppelingen_[t].afh)] = static_cast<int>(t);
    Teff_[t] = MaalKoppelingen2d(koppelingen_[t].T, Draaiing(knoopAsHoek[static_cast<std::size_t>(koppelingen_[t].onafh)]));
  }
  // The element view refers to members of this object, so it is tied to this address; the class
  // can be neither copied nor moved.
  elementen_ = std::make_unique<GekoppeldeElementen>(basis_, afhVan_, koppelingen_, Teff_);
}

KoppelingEliminatie2D::~KoppelingEliminatie2D() = default;

const StelselElementen& KoppelingEliminatie2D::Elementen() const { return *elementen_; }

// Equations follow the renumbered position, which is 1-based: the rotation (c = 2) of a node at
// position 4 is equation 3·3 + 2 = 11.
std::size_t KoppelingEliminatie2D::Eq(int knoop, int c) const {
  return 3 * static_cast<std::size_t>(positie_[static_cast<std::size_t>(knoop)] - 1) + static_cast<std::size_t>(c);
}

// Measured after the elimination, since a tying can widen the band: a bar between positions 4 and
// 5 whose second node is tied to a node at position 20 gives 16 instead of 1. A bar with both ends
// on one node counts as 0.
int KoppelingEliminatie2D::HalveBandBreedte() const {
  std::size_t d = 0;
  for (std::size_t e = 0; e < elementen_->Aantal(); ++e) {
    if (!elementen_->DoetMee(e)) continue;
    const auto k = elementen_->Knopen(e);
    const int a = positie_[static_cast<std::size_t>(k[0])], b = positie_[static_cast<std::size_t>(k[1])];
    d = std::max<std::size_t>(d, static_cast<std::size_t>(std::abs(a - b)));
  }
  return static_cast<int>(d);
}

// Call it once per set of load vectors: a second call would subtract the offset terms again. Each
// case in `lasten` needs an offset entry in every tying.
void KoppelingEliminatie2D::ElimineerLasten(GevalVectoren& lasten) const {
  if (koppelingen_.empty()) return;
  // The constructor makes no other type than this one, so the cast holds; it gives access to Eind,
  // which the general interface lacks.
  const auto& k = *static_cast<const GekoppeldeElementen*>(elementen_.get());
  const std::size_t B = lasten.size();
  // The offsets' load terms −Aᵀ·K·c of every element at a dependent node.
  double K0[36];
  for (std::size_t e = 0; e < basis_.Aantal(); ++e) {
    if (!basis_.DoetMee(e)) continue;
    const auto kn = basis_.Knopen(e);
    const EindeKoppelingen2d a[2] = {k.Eind(kn[0]), k.Eind(kn[1])};
    if (a[0].koppeling < 0 && a[1].koppeling < 0) continue;
    basis_.Matrices(e, K0, nullptr);
    for (std::size_t c = 0; c < B; ++c) {
      double ce[6] = {};
      bool iets = false;
      for (int z = 0; z < 2; ++z)
        if (a[z].koppeling >= 0)
          for (int i = 0; i < 3; ++i) {
            ce[3 * z + i] = koppelingen_[static_cast<std::size_t>(a[z].koppeling)].c[c][static_cast<std::size_t>(i)];
            iets = iets || ce[3 * z + i] != 0;
          }
      if (!iets) continue;
      for (int z = 0; z < 2; ++z) {
        std::array<double, 3> r{};
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 6; ++j) r[static_cast<std::size_t>(i)] += K0[6 * (3 * z + i) + j] * ce[j];
        // A tied end passes its force through T_effᵀ to the independent node, an ordinary end
        // keeps it. When both ends share a node, the two parts add up in the same equations.
        const auto f = a[z].koppeling >= 0 ? MaalT(Teff_[static_cast<std::size_t>(a[z].koppeling)], r) : r;
        for (int i = 0; i < 3; ++i) lasten[c][Eq(a[z].knoop, i)] -= f[static_cast<std::size_t>(i)];
      }
    }
  }
  // The loads of the dependent nodes to their independent nodes through T_effᵀ.
  for (std::size_t t = 0; t < koppelingen_.size(); ++t)
    for (std::size_t c = 0; c < B; ++c) {
      // Taking the load out and leaving 0 keeps it from counting twice. Several dependent nodes of
      // one independent node add up there.
      std::array<double, 3> f{};
      for (int i = 0; i < 3; ++i) f[static_cast<std::size_t>(i)] = std::exchange(lasten[c][Eq(koppelingen_[t].afh, i)], 0.0);
      const auto g = MaalT(Teff_[t], f);
      for (int i = 0; i < 3; ++i) lasten[c][Eq(koppelingen_[t].onafh, i)] += g[static_cast<std::size_t>(i)];
    }
}

// No element reaches the equations of a dependent node any more, so unless they are fixed their
// rows would be empty and the matrix singular.
void KoppelingEliminatie2D::HoudAfhankelijkeVast(std::vector<Randvoorwaarde>& steun) const {
  for (const auto& t : koppelingen_)
    for (int i = 0; i < 3; ++i) steun[Eq(t.afh, i)] = Randvoorwaarde{true, 0.0, 0.0};
}

// Overwrites the zeros of the held equations. The order of the tyings is free, because no
// independent node is itself restored here.
void KoppelingEliminatie2D::HerstelAfhankelijke(GevalVectoren& u) const {
  for (std::size_t c = 0; c < u.size(); ++c) {
    auto& v = u[c];
    for (std::size_t t = 0; t < koppelingen_.size(); ++t) {
      const auto& k = koppelingen_[t];
      const std::array<double, 3> ui = {v[Eq(k.onafh, 0)], v[Eq(k.onafh, 1)], v[Eq(k.onafh, 2)]};
      const auto ua = MaalKoppelingen2d(Teff_[t], ui);
      for (int i = 0; i < 3; ++i) v[Eq(k.afh, i)] = ua[static_cast<std::size_t>(i)] + k.c[c][static_cast<std::size_t>(i)];
    }
  }
}

void KnoopResten2D(const Model& m, const std::vector<double>& knoopAsHoek, const KnoopLastenVanSlot2D& lasten,
                   const std::vector<Koppeling2D>& koppelingen, const std::vector<bool>& nodig,
                   std::vector<std::array<double, 3>>& rest) {
  const int N = static_cast<int>(rest.size());
  // Applied load in global axes from the flat row [3(n − 1) + c]; a case or node outside the model
  // counts as unloaded.
  auto knoopLast = [&](int geval, int n, int c) {
    // The results may hold more nodes than the model they are set against.
    if (geval >= m.AantalBasisBelastingen || n > m.AantalKnopen) return 0.0;
    return m.KnoopBelastingen[static_cast<std::size_t>(geval)][3 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(c)];
  };
  for (int n = 1; n <= N; ++n) {
    if (!nodig.empty() && !nodig[static_cast<std::size_t>(n)]) continue;
    auto& F = rest[static_cast<std::size_t>(n - 1)];
    const double a = knoopAsHoek[static_cast<std::size_t>(n)];
    // The sums must be global before the loads come off, since the node loads are global. Both new
    // components are computed before either is stored.
    if (a != 0) {
      const double cs = std::cos(a), sn = std::sin(a);
      const double x = cs * F[0] - sn * F[1], y = sn * F[0] + cs * F[1];
      F[0] = x, F[1] = y;
    }
    for (int c = 0; c < 3; ++c) {
      // λ scales the loads of the case but not `extra`: λ = 1.5, P = 10 and an extra of 2 take off
      // 17. A combination uses its own factors and neither λ nor `extra`.
      if (!lasten.combinatie) {
        const std::size_t k = 3 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(c);
        const double extra = lasten.extra && k < lasten.extra->size() ? (*lasten.extra)[k] : 0.0;
        F[static_cast<std::size_t>(c)] -= lasten.lambda * knoopLast(lasten.geval, n, c) + extra;
      } else {
        for (const auto& [k, f] : *lasten.combinatie) F[static_cast<std::size_t>(c)] -= f * knoopLast(k, n, c);
      }
    }
  }
  // A dependent node's residual is the tying's force: it acts on the independent node.
  for (const auto& t : koppelingen) {
    // T and not T_eff, as both residuals are global by now. A caller that limits `nodig` must also
    // set the dependent nodes of the nodes it wants, or their sums arrive unturned and unloaded.
    // If T couples the vertical displacement to the rotation with an arm of 2, a vertical 10 adds
    // a moment of 20.
    const auto g = MaalT(t.T, rest[static_cast<std::size_t>(t.afh - 1)]);
    for (int c = 0; c < 3; ++c)
      rest[static_cast<std::size_t>(t.onafh - 1)][static_cast<std::size_t>(c)] += g[static_cast<std::size_t>(c)],
          rest[static_cast<std::size_t>(t.afh - 1)][static_cast<std::size_t>(c)] = 0;
  }
}

std::vector<std::array<double, 3>> KnoopRestKrachten2D(const Model& m, const Resultaten2D& r,
                                                       const std::vector<Koppeling2D>& koppelingen, int slot) {
  const int N = r.AantalKnopen, B = r.AantalBasisBelastingen;
  std::vector<std::array<double, 3>> rest(static_cast<std::size_t>(N), {0, 0, 0});
  // Σ end forces (set 1, node axes) at each node.
  const auto& F = r.Staafkrachten[static_cast<std::size_t>(slot)];
  // End forces lie as 6(b − 1) + 3z + c: the moment at end J of bar 2 is entry 6 + 3 + 2 = 11.
  for (int b = 1; b <= r.AantalStaven; ++b) {
    const auto kn = m.StaafKnopen[static_cast<std::size_t>(b - 1)];
    for (int z = 0; z < 2; ++z)
      for (int c = 0; c < 3; ++c)
        rest[static_cast<std::size_t>(kn[static_cast<std::size_t>(z)] - 1)][static_cast<std::size_t>(c)] +=
            F[6 * static_cast<std::size_t>(b - 1) + 3 * static_cast<std::size_t>(z) + static_cast<std::size_t>(c)];
  }
  // Slots from B on are combinations: with B = 4, slot 5 is the combination at index 1. The list
  // stays in this local because `lasten` points into it until KnoopResten2D returns.
  const auto combinaties = slot >= B ? LastCombinaties(m) : std::vector<CombinatieLeden>{};
  KnoopLastenVanSlot2D lasten;
  lasten.geval = slot, lasten.lambda = BelastingFactor(m);
  if (slot >= B) lasten.combinatie = &combinaties[static_cast<std::size_t>(slot - B)];
  KnoopResten2D(m, r.knoopAsHoek_, lasten, koppelingen, {}, rest);
  return rest;
}

bool BerekenConstructie2DMetKoppelingen(const Model& m, const RekenOpties& opties, Shell& shell,
                                        Resultaten2D& uit, const StelselOpties& stelsel) {
  return BerekenConstructie2D(m, opties, shell, uit, stelsel, nullptr, Beperking2D::Koppelingen);
}
