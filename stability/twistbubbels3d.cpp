#include "stability/twistbubbels3d.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "model/model.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/rekenmodel3d.h"

namespace {

/// The bubble's component at its node.
constexpr int kBubbelRichting = 3;

/// The elements of the static run's system and, behind them, the two elements of every
/// bubble.
class BubbelElementen : public EigenElementen {
 public:
  explicit BubbelElementen(const EigenElementen& basis) : basis_(basis) {}
  std::size_t Aantal() const override { return basis_.Aantal() + knopen.size(); }
  bool DoetMee(std::size_t e) const override { return e < basis_.Aantal() ? basis_.DoetMee(e) : true; }
  std::array<int, 2> Knopen(std::size_t e) const override {
    return e < basis_.Aantal() ? basis_.Knopen(e) : knopen[e - basis_.Aantal()];
  }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    if (e < basis_.Aantal()) return basis_.Matrices(e, K, KE);
    const std::size_t b = e - basis_.Aantal();
    std::fill(K, K + 144, 0.0);
    // Half of the bubble's stiffness in each of its two elements.
    const std::size_t i = b % 2 == 0 ? 6 + kBubbelRichting : kBubbelRichting;
    K[12 * i + i] = stijfheid[b / 2] / 2;
    if (KE) std::copy(K, K + 144, KE);
  }
  StaafMassaGegevens Massa(std::size_t e) const override {
    return e < basis_.Aantal() ? basis_.Massa(e) : StaafMassaGegevens{};
  }
  std::vector<std::array<int, 2>> knopen;  // [bubble element] its nodes
  std::vector<double> stijfheid;           // [bubble] TwistBubbel3D::K

 private:
  const EigenElementen& basis_;
};

class BubbelStelsel : public StijfheidsStelsel {
 public:
  explicit BubbelStelsel(std::unique_ptr<StijfheidsStelsel> basis) : basis_(std::move(basis)), el_(basis_->Elementen()) {}
  const EigenElementen& Elementen() const override { return el_; }
  BubbelElementen& Bewerk() { return el_; }

 private:
  std::unique_ptr<StijfheidsStelsel> basis_;
  BubbelElementen el_;
};

}  // namespace

TwistBubbelStelsel3D BouwTwistBubbelStelsel3D(const Model& m, const RekenOpties& opties, Shell& shell) {
  return BouwTwistBubbelStelsel3D(RekenModel3D(m), m, opties, shell);
}

TwistBubbelStelsel3D BouwTwistBubbelStelsel3D(const RekenModel3D& a, const Model& m, const RekenOpties& opties,
                                              Shell& shell) {
  TwistBubbelStelsel3D uit;
  std::unique_ptr<StijfheidsStelsel> basis = BouwStijfheidsStelsel3D(a, m, opties, shell);
  if (!basis) return uit;
  const StijfheidsStelsel& b0 = *basis;
  const int N = b0.aantalKnopen;
  const EigenElementen& el = b0.Elementen();
  const std::size_t S = el.Aantal();
  uit.element.assign(S, -1);
  // 1. The elements with torsional stiffness and their bubbles' own stiffness.
  std::vector<std::pair<std::size_t, double>> bubbels;  // element slot, K
  for (std::size_t e = 0; e < S && e < static_cast<std::size_t>(a.AantalElementen()); ++e) {
    if (!el.DoetMee(e)) continue;
    const auto kn = el.Knopen(e);
    if (kn[0] < 1 || kn[0] > N || kn[1] < 1 || kn[1] > N || kn[0] == kn[1]) continue;
    const StaafGegevens3D& s = a.Elementen()[e].s;
    double K = 0;
    try {
      K = TwistBubbelStijfheid3D(s);
    } catch (const StaafZonderLengte3D&) {
      continue;
    }
    if (K > 0) bubbels.push_back({e, K});
  }
  // 2. The places: each bubble node just behind the later end of its member.
  const std::size_t B = bubbels.size();
  std::vector<std::tuple<long, std::size_t, int>> orde;  // key, tie, node
  orde.reserve(static_cast<std::size_t>(N) + B);
  for (int n = 1; n <= N; ++n) orde.emplace_back(2L * b0.positie[static_cast<std::size_t>(n)], 0, n);
  for (std::size_t k = 0; k < B; ++k) {
    const auto kn = el.Knopen(bubbels[k].first);
    const long later = std::max(b0.positie[static_cast<std::size_t>(kn[0])], b0.positie[static_cast<std::size_t>(kn[1])]);
    orde.emplace_back(2 * later + 1, k, N + 1 + static_cast<int>(k));
  }
  std::sort(orde.begin(), orde.end());
  auto s = std::make_unique<BubbelStelsel>(std::move(basis));
  s->vrijheden = 6;
  s->aantalKnopen = N + static_cast<int>(B);
  s->positie.assign(static_cast<std::size_t>(N) + B + 1, 0);
  for (std::size_t p = 0; p < orde.size(); ++p) s->positie[static_cast<std::size_t>(std::get<2>(orde[p]))] = static_cast<int>(p) + 1;
  // The bubbles first (each couples only its member's two ends, which its element couples
  // already), then the chains of a division.
  for (std::size_t k = 0; k < B; ++k) s->binnenKnopen.push_back(N + 1 + static_cast<int>(k));
  s->binnenKnopen.insert(s->binnenKnopen.end(), b0.binnenKnopen.begin(), b0.binnenKnopen.end());
  // 3. The supports and springs of the model's nodes where they now are; a bubble node
  //    holds all but its bubble.
  s->randvoorwaarden.assign(6 * (static_cast<std::size_t>(N) + B), {});
  for (int n = 1; n <= N; ++n)
    for (int c = 0; c < 6; ++c) s->randvoorwaarden[s->Vergelijking(n, c)] = b0.randvoorwaarden[b0.Vergelijking(n, c)];
  for (std::size_t k = 0; k < B; ++k)
    for (int c = 0; c < 6; ++c)
      s->randvoorwaarden[s->Vergelijking(N + 1 + static_cast<int>(k), c)].voorgeschreven = c != kBubbelRichting;
  // 4. The two elements of each bubble.
  BubbelElementen& be = s->Bewerk();
  for (std::size_t k = 0; k < B; ++k) {
    const auto kn = el.Knopen(bubbels[k].first);
    const int bn = N + 1 + static_cast<int>(k);
    uit.element[bubbels[k].first] = static_cast<long>(S + be.knopen.size());
    be.knopen.push_back({kn[0], bn});
    be.knopen.push_back({bn, kn[1]});
    be.stijfheid.push_back(bubbels[k].second);
  }
  uit.stelsel = std::move(s);
  return uit;
}

void TwistBubbelGeometrisch3D(const TwistBubbel3D& t, double* IB, double* BJ) {
  std::fill(IB, IB + 144, 0.0);
  std::fill(BJ, BJ + 144, 0.0);
  constexpr int bIB = 6 + kBubbelRichting, bBJ = kBubbelRichting;
  IB[12 * bIB + bIB] = t.G / 2;
  BJ[12 * bBJ + bBJ] = t.G / 2;
  for (int i = 0; i < 6; ++i) {
    IB[12 * bIB + i] = IB[12 * i + bIB] = t.g[static_cast<std::size_t>(i)];
    BJ[12 * bBJ + 6 + i] = BJ[12 * (6 + i) + bBJ] = t.g[static_cast<std::size_t>(6 + i)];
  }
}
