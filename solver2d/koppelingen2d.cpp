#include "solver2d/koppelingen2d.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/rekenmeldingen.h"
#include "core/shell.h"
#include "core/tabelelement.h"
#include "numerics/lineairstelsel.h"
#include "solver2d/runstappen2d.h"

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
  Mat3 R = EenheidKoppelingen2d();
  if (beta == 0) return R;
  const double c = std::cos(beta), s = std::sin(beta);
  R[0][0] = c, R[0][1] = -s, R[1][0] = s, R[1][1] = c;
  return R;
}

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
  GekoppeldeElementen(const StelselElementen& basis, const std::vector<int>& afhVan,
                      const std::vector<Koppeling2D>& k, const std::vector<Mat3>& Teff)
      : basis_(basis), afhVan_(afhVan), k_(k), Teff_(Teff) {}
  std::size_t Aantal() const override { return basis_.Aantal(); }
  bool DoetMee(std::size_t e) const override { return basis_.DoetMee(e); }
  std::array<int, 2> Knopen(std::size_t e) const override {
    const auto k = basis_.Knopen(e);
    return {Eind(k[0]).knoop, Eind(k[1]).knoop};
  }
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
    double KA[6][6] = {}, R[6][6] = {};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int l = 0; l < 6; ++l) KA[i][j] += K0[6 * i + l] * A[l][j];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int l = 0; l < 6; ++l) R[i][j] += A[l][i] * KA[l][j];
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

void MeldInstabiel(const RekenMeldingen& meld, const StelselUitkomst& stap) {
  meld.Piep(Geluid::Sterretje);
  const std::string plaats = InstabielePlaatsMelding(stap.knoop, stap.richting, 3);
  meld.shell.Fout(meld.T(2407) + " (" + stap.code + ")" + (plaats.empty() ? "" : " " + plaats));
}

}  // namespace

std::vector<Koppeling2D> KoppelingenVanModel(const Model& m) {
  const int n = m.AantalGekoppeldeKnopen;
  const int N = m.AantalKnopen;
  const int B = std::max(m.AantalBasisBelastingen, 0);
  const bool invloed = m.AantalInvloedslijnen > 0;
  std::vector<Koppeling2D> uit;
  if (n <= 0) return uit;
  if (m.GekoppeldeKnopen.size() < static_cast<std::size_t>(n) + 1)
    throw KoppelingFout("The tied-node table holds fewer pairs than its count " + std::to_string(n) + ".");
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
    for (int c = 0; c < 3; ++c)
      if (IsVoorgeschreven(Oplegging(m, g.AfhKnoop, c)))
        throw KoppelingFout("The dependent node of the " + Naam(k, g) +
                            " has a support; a dependent node follows its independent node and can have none.");
    for (int i = 1; i <= m.AantalVerendeKnopen; ++i)
      if (Elem(m.VerendeKnopen.KnNr, i) == g.AfhKnoop) {
        const auto& v = Elem(m.VerendeKnopen.Veerstijfh, i);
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
  for (int k = 0; k < n; ++k) {
    Koppeling2D& t = uit[k];
    for (int stap = 0; afhVan[t.onafh] >= 0; ++stap) {
      if (stap >= n)
        throw KoppelingFout("The " + Naam(k + 1, m.GekoppeldeKnopen[k + 1]) +
                            " lies in a ring of tyings: some node depends on itself.");
      const Koppeling2D& v = eigen[afhVan[t.onafh]];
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

bool BerekenConstructie2DMetKoppelingen(const Model& m, const RekenOpties& opties, Shell& shell,
                                        Resultaten2D& uit, const StelselOpties& stelselOpties) {
  uit = Resultaten2D{};
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  auto zonderResultaat = [&] {
    uit = Resultaten2D{};
    return false;
  };
  try {
    // 1. The tyings, chains composed.
    std::vector<Koppeling2D> koppelingen;
    try {
      koppelingen = m.GekoppeldeKnopenBerekenen || m.AantalInvloedslijnen > 0 ? KoppelingenVanModel(m)
                                                                             : std::vector<Koppeling2D>{};
    } catch (const KoppelingFout& f) {
      meld.Piep(Geluid::Fout);
      shell.Fout(f.what());
      return zonderResultaat();
    }

    // 2. The system of the static run: support data, renumbering, geometry, loads.
    std::unique_ptr<StatischStelsel2D> basis = BouwStatischStelsel2D(m, opties, shell);
    if (!basis || meld.Afgebroken()) return zonderResultaat();
    uit = basis->Resultaten();  // a copy: the bars of `basis` read their geometry from its own
    const int N = uit.AantalKnopen, S = uit.AantalStaven, B = uit.AantalBasisBelastingen;
    const std::size_t nE = 3 * static_cast<std::size_t>(N);
    auto Eq = [&](int knoop, int c) {
      return 3 * static_cast<std::size_t>(uit.Nummering.Positie[knoop] - 1) + static_cast<std::size_t>(c);
    };
    std::vector<int> afhVan(static_cast<std::size_t>(N) + 1, -1);
    std::vector<Mat3> Teff(koppelingen.size());
    for (std::size_t t = 0; t < koppelingen.size(); ++t) {
      afhVan[koppelingen[t].afh] = static_cast<int>(t);
      Teff[t] = MaalKoppelingen2d(koppelingen[t].T, Draaiing(uit.knoopAsHoek_[koppelingen[t].onafh]));
    }
    const StelselElementen& staven = basis->Elementen();
    const GekoppeldeElementen elementen(staven, afhVan, koppelingen, Teff);

    // 3. Elimination of the load vectors: the offsets' load terms −Aᵀ·K·c of every bar at a
    //    dependent node, then the loads of the dependent nodes through T_effᵀ.
    GevalVectoren lasten = std::move(basis->lasten);
    if (!koppelingen.empty()) {
      double K0[36];
      for (std::size_t e = 0; e < staven.Aantal(); ++e) {
        if (!staven.DoetMee(e)) continue;
        const auto kn = staven.Knopen(e);
        const EindeKoppelingen2d a[2] = {elementen.Eind(kn[0]), elementen.Eind(kn[1])};
        if (a[0].koppeling < 0 && a[1].koppeling < 0) continue;
        staven.Matrices(e, K0, nullptr);
        for (int c = 0; c < B; ++c) {
          double ce[6] = {};
          bool iets = false;
          for (int z = 0; z < 2; ++z)
            if (a[z].koppeling >= 0)
              for (int i = 0; i < 3; ++i) {
                ce[3 * z + i] = koppelingen[a[z].koppeling].c[c][i];
                iets = iets || ce[3 * z + i] != 0;
              }
          if (!iets) continue;
          for (int z = 0; z < 2; ++z) {
            std::array<double, 3> r{};
            for (int i = 0; i < 3; ++i)
              for (int j = 0; j < 6; ++j) r[i] += K0[6 * (3 * z + i) + j] * ce[j];
            const auto f = a[z].koppeling >= 0 ? MaalT(Teff[a[z].koppeling], r) : r;
            for (int i = 0; i < 3; ++i) lasten[c][Eq(a[z].knoop, i)] -= f[i];
          }
        }
      }
      for (std::size_t t = 0; t < koppelingen.size(); ++t)
        for (int c = 0; c < B; ++c) {
          std::array<double, 3> f{};
          for (int i = 0; i < 3; ++i) f[i] = std::exchange(lasten[c][Eq(koppelingen[t].afh, i)], 0.0);
          const auto g = MaalT(Teff[t], f);
          for (int i = 0; i < 3; ++i) lasten[c][Eq(koppelingen[t].onafh, i)] += g[i];
        }
    }
    // A dependent node has no equations of its own: they are held at 0.
    std::vector<Randvoorwaarde> steun = std::move(basis->randvoorwaarden);
    for (const auto& t : koppelingen)
      for (int i = 0; i < 3; ++i) steun[Eq(t.afh, i)] = Randvoorwaarde{true, 0.0, 0.0};

    // 4. Band: every pair of nodes an element joins after the elimination.
    std::size_t d = 0;
    for (std::size_t e = 0; e < elementen.Aantal(); ++e) {
      if (!elementen.DoetMee(e)) continue;
      const auto k = elementen.Knopen(e);
      const int a = uit.Nummering.Positie[k[0]], b = uit.Nummering.Positie[k[1]];
      d = std::max<std::size_t>(d, static_cast<std::size_t>(std::abs(a - b)));
    }
    const std::size_t W = 3 * (d + 1);
    uit.HalveBandBreedte = static_cast<int>(d);
    LineairStelsel stelsel(3, uit.Nummering.Positie, elementen, opties.afbreken);
    if (!KiesOpslag2D(stelsel, W, nE, stelselOpties, meld, shell, uit)) return zonderResultaat();

    // 5. Assembly, supports and springs, factorisation, substitution, equilibrium.
    meld.Regel(meld.T(2442));
    try {
      if (!stelsel.Assembleer().Klaar()) return zonderResultaat();
    } catch (const InstabielStelsel&) {
      MeldInstabiel(meld, StelselUitkomst{StelselUitkomst::Soort::Instabiel, "1"});
      return zonderResultaat();
    }
    meld.Regel(meld.T(2435));
    stelsel.Ondersteun(std::move(steun), std::move(lasten));
    meld.Regel(meld.T(2436));
    StelselUitkomst stap = stelsel.Factoriseer();
    if (stap.soort == StelselUitkomst::Soort::Instabiel) MeldInstabiel(meld, stap);
    if (!stap.Klaar()) return zonderResultaat();
    meld.Regel(meld.T(2438));
    stap = stelsel.Substitueer();
    if (stap.soort == StelselUitkomst::Soort::Instabiel) MeldInstabiel(meld, stap);
    if (!stap.Klaar()) return zonderResultaat();
    stap = stelsel.ControleerEvenwicht();
    if (stap.soort == StelselUitkomst::Soort::Onnauwkeurig) {
      meld.Piep(Geluid::Sterretje);
      shell.Fout(SlechtGeconditioneerdMelding(stap.geval + 1, stap.residu));
    }
    if (!stap.Klaar()) return zonderResultaat();
    NeemOplossing2D(stelsel, uit.Tijden.hernummeren, uit);

    // 6. The dependent nodes restored: u_afh = T_eff·u_onafh + c.
    if (!koppelingen.empty()) meld.Regel(meld.T(2502));
    for (int c = 0; c < B; ++c) {
      auto& u = uit.KnoopVerplaatsingen[c];
      for (std::size_t t = 0; t < koppelingen.size(); ++t) {
        const auto& k = koppelingen[t];
        const std::array<double, 3> ui = {u[Eq(k.onafh, 0)], u[Eq(k.onafh, 1)], u[Eq(k.onafh, 2)]};
        const auto ua = MaalKoppelingen2d(Teff[t], ui);
        for (int i = 0; i < 3; ++i) u[Eq(k.afh, i)] = ua[i] + k.c[c][i];
      }
    }

    // 7. End forces of every bar from its own matrices: F = K·u − the end-load store.
    const std::size_t S6 = 6 * static_cast<std::size_t>(S);
    uit.Staafkrachten.assign(B, std::vector<double>(S6, 0.0));
    uit.Staafkrachten2 = uit.Staafkrachten;
    {
      double K[36], KE[36];
      for (std::size_t e = 0; e < staven.Aantal(); ++e) {
        if (!staven.DoetMee(e)) continue;
        if (opties.afbreken && e % 4096 == 0 && opties.afbreken->Gezet()) return zonderResultaat();
        staven.Matrices(e, K, KE);
        const auto kn = staven.Knopen(e);
        std::size_t q[6];
        for (int i = 0; i < 3; ++i) q[i] = Eq(kn[0], i), q[3 + i] = Eq(kn[1], i);
        for (int c = 0; c < B; ++c) {
          const auto& u = uit.KnoopVerplaatsingen[c];
          for (int i = 0; i < 6; ++i) {
            double f1 = -basis->last1[c][6 * e + i], f2 = -basis->last2[c][6 * e + i];
            for (int j = 0; j < 6; ++j) f1 += K[6 * i + j] * u[q[j]], f2 += KE[6 * i + j] * u[q[j]];
            uit.Staafkrachten[c][6 * e + i] = f1;
            uit.Staafkrachten2[c][6 * e + i] = f2;
          }
        }
      }
    }

    // 8. The quarter-length check; the unit cases of influence lines are jumps of 1, no
    //    loads, and their displacements are ordinates.
    if (m.AantalInvloedslijnen <= 0) KwartLengteStap2D(B, basis->maat, meld, shell, uit);

    // 9. Combinations.
    VoegCombinatiesToe2D(B, nE, S6, LastCombinaties(m), uit);

    // 10. Support reactions: the residual of every node in global axes, a dependent node's
    //     passed on to its independent node through Tᵀ.
    const std::vector<bool> gesteund = GesteundeKnopen2D(m, N, static_cast<std::size_t>(N) + 1);
    uit.OplegReacties2D.assign(B, std::vector<std::array<double, 3>>(N, {0, 0, 0}));
    uit.OplegReacties2DCombinaties.assign(uit.AantalCombinaties, std::vector<std::array<double, 3>>(N, {0, 0, 0}));
    for (int slot = 0; slot < uit.AantalSlots(); ++slot) {
      const auto rest = KnoopRestKrachten2D(m, uit, koppelingen, slot);
      auto& doel = slot < B ? uit.OplegReacties2D[slot] : uit.OplegReacties2DCombinaties[slot - B];
      for (int n = 1; n <= N; ++n) {
        if (!gesteund[n]) continue;
        for (int c = 0; c < 3; ++c) doel[n - 1][c] = std::fabs(rest[n - 1][c]) < 1e-5 ? 0.0 : rest[n - 1][c];
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    uit = Resultaten2D{};
    shell.Fout(meld.T(1598));
    return false;
  }
}

std::vector<std::array<double, 3>> KnoopRestKrachten2D(const Model& m, const Resultaten2D& r,
                                                       const std::vector<Koppeling2D>& koppelingen, int slot) {
  const int N = r.AantalKnopen, B = r.AantalBasisBelastingen;
  std::vector<std::array<double, 3>> rest(static_cast<std::size_t>(N), {0, 0, 0});
  // Σ end forces (set 1, node axes) at each node, turned into global axes.
  const auto& F = r.Staafkrachten[slot];
  for (int b = 1; b <= r.AantalStaven; ++b) {
    const auto kn = m.StaafKnopen[b - 1];
    for (int z = 0; z < 2; ++z)
      for (int c = 0; c < 3; ++c) rest[kn[z] - 1][c] += F[6 * static_cast<std::size_t>(b - 1) + 3 * z + c];
  }
  for (int n = 1; n <= N; ++n) {
    const double a = r.knoopAsHoek_[n];
    if (a == 0) continue;
    const auto g = MaalKoppelingen2d(Draaiing(a), rest[n - 1]);
    rest[n - 1] = g;
  }
  // Less the node loads of the slot.
  auto knoopLast = [&](int geval, int n, int c) {
    if (static_cast<std::size_t>(geval) >= m.KnoopBelastingen.size()) return 0.0;
    return Elem(m.KnoopBelastingen[geval], 3 * static_cast<std::size_t>(n - 1) + c);
  };
  const double lambda = BelastingFactor(m);
  const auto combinaties = slot >= B ? LastCombinaties(m) : std::vector<CombinatieLeden>{};
  for (int n = 1; n <= N; ++n)
    for (int c = 0; c < 3; ++c) {
      if (slot < B) {
        rest[n - 1][c] -= lambda * knoopLast(slot, n, c);
      } else {
        for (const auto& [k, f] : combinaties[slot - B]) rest[n - 1][c] -= f * knoopLast(k, n, c);
      }
    }
  // A dependent node's residual is the tying's force: it acts on the independent node.
  for (const auto& t : koppelingen) {
    const auto g = MaalT(t.T, rest[t.afh - 1]);
    for (int c = 0; c < 3; ++c) rest[t.onafh - 1][c] += g[c], rest[t.afh - 1][c] = 0;
  }
  return rest;
}
