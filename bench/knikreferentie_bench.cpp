// The converged lowest critical factor of one base case (the self weight and the beam loads)
// of the regular space frame Raamwerk3D(kolommen − 1, kolommen − 1, lagen) (raamwerk3d_bench.cpp)
// against a plain program that reaches the same accuracy by meshing every member uniformly
// into `delen` elements and solving once. `wie` 0: the program, the static run of the frame
// as entered and its converged buckling analysis (eigenanalysis/knikdeling3d.h); 1: the plain
// program, the static run of the meshed frame, K of its elements with their twist bubbles
// (stability/twistbubbels3d.h, the program's own elements) and Kg of its member forces with
// the moments of their span loads over the free equations, CHOLMOD's supernodal factor of K
// in CHOLMOD's own order and Spectra's Lanczos on K⁻¹·(−Kg) (shift and invert at σ = 0: the
// largest μ = 1/α; one pair, 20 basis vectors), no Sturm check; 2: the same plain program
// shifting and inverting at σ 2 % below the converged factor (Spectra's buckling mode on the
// factor of K + σ·Kg: what the plain program takes if it knows where the factor lies, its
// fastest). Counters: `cpu` the CPU
// seconds of the process for the run (every thread; the static run included), `statisch_cpu`
// those of its static run, `alfa` the factor, `vergelijkingen` the equations of the division
// solved last (every equation of the nodes, the held ones too), `delen` the most elements of
// a member, `analyses`, `schattingen` the program's division.
//
// One thread, paired runs one after the other, one process each:
//
//   for i in 1 2; do for w in delen:1/wie:0 delen:14/wie:1 delen:14/wie:2; do OMP_NUM_THREADS=1 taskset -c 3
//     bench/knikreferentie_bench --benchmark_filter="kolommen:10/lagen:3/$w/"; done; done
//
// (the command on one line). The latest paired figures: docs/solver-cost.md, rows K1.

#include <Eigen/Core>
#include <Spectra/SymGEigsShiftSolver.h>
#include <Spectra/SymGEigsSolver.h>
#include <benchmark/benchmark.h>
#include <cholmod.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "bench/cholmodkop.h"
#include "bench/raamwerken.h"
#include "bench/tabeldelingen.h"
#include "core/shell.h"
#include "eigenanalysis/knikdeling3d.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "numerics/blas.h"
#include "numerics/eigenstelsel.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "stability/twistbubbels3d.h"
#include "stability/veldmomenten3d.h"

namespace {

using bench::Bovendriehoek;
using bench::ProcesTijd;

/// y = teken·A·x for Spectra (K·x, or −Kg·x with `teken` −1).
class Product {
 public:
  using Scalar = double;
  explicit Product(const IjleSymmetrischeMatrix& A, double teken = 1) : A_(A), teken_(teken) {}
  Eigen::Index rows() const { return static_cast<Eigen::Index>(A_.n()); }
  Eigen::Index cols() const { return rows(); }
  void perform_op(const double* x, double* y) const {
    A_.Vermenigvuldig(x, y);
    if (teken_ != 1)
      for (std::size_t i = 0; i < A_.n(); ++i) y[i] *= teken_;
  }

 private:
  const IjleSymmetrischeMatrix& A_;
  double teken_;
};

/// K·x and K⁻¹·x for Spectra's regular inverse mode, K factorised by CHOLMOD.
class CholmodK {
 public:
  using Scalar = double;
  CholmodK(const IjleSymmetrischeMatrix& K, cholmod_sparse* A) : K_(K), n_(static_cast<Eigen::Index>(K.n())) {
    factor_.Factoriseer(A, "K");
  }
  Eigen::Index rows() const { return n_; }
  Eigen::Index cols() const { return n_; }
  void perform_op(const double* x, double* y) const { K_.Vermenigvuldig(x, y); }
  void solve(const double* x, double* y) const { factor_.Los(x, y); }

 private:
  const IjleSymmetrischeMatrix& K_;
  Eigen::Index n_;
  bench::CholmodFactor factor_;
};

/// (K + σ·Kg)⁻¹·x for Spectra's buckling mode, factorised by CHOLMOD: K and Kg in the same
/// pattern (their upper triangles `k`, `g`).
class CholmodVerschoven {
 public:
  using Scalar = double;
  CholmodVerschoven(Bovendriehoek& k, const Bovendriehoek& g) : k_(k), g_(g), n_(static_cast<Eigen::Index>(k.p.size() - 1)) {
    if (k.p != g.p || k.i != g.i) throw std::runtime_error("K and Kg in different patterns");
  }
  Eigen::Index rows() const { return n_; }
  Eigen::Index cols() const { return n_; }
  void set_shift(double sigma) {
    // The buckling mode factorises K − σ·KG with KG = −Kg.
    std::vector<double> x = k_.x;
    for (std::size_t t = 0; t < x.size(); ++t) x[t] += sigma * g_.x[t];
    std::vector<SuiteSparse_long> p = k_.p, i = k_.i;
    cholmod_sparse A = bench::BovenDriehoekKop(p, i, x);
    factor_.Factoriseer(&A, "K + σ·Kg");
  }
  void perform_op(const double* x, double* y) const { factor_.Los(x, y); }

 private:
  Bovendriehoek& k_;
  const Bovendriehoek& g_;
  Eigen::Index n_;
  bench::CholmodFactor factor_;
};

/// The plain program: the frame meshed, its static run, K and Kg assembled, factor and
/// Lanczos; the lowest factor. `sigma` > 0: shift and invert at that σ (Spectra's buckling
/// mode, the factor just above it) instead of K⁻¹·(−Kg).
double Referentie(const Model& m, int delen, double sigma, std::size_t& vergelijkingen) {
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  const KnikDeling3D d = DeelStavenKnik3D(m, std::vector<int>(static_cast<std::size_t>(m.AantalStaven), delen));
  Resultaten3D rd;
  if (!BerekenConstructie3D(d.model, opties, shell, rd)) throw std::runtime_error("static run of the mesh failed");
  const TwistBubbelStelsel3D b = BouwTwistBubbelStelsel3D(d.model, opties, shell);
  const StijfheidsStelsel& s = *b.stelsel;
  const VrijeVergelijkingen v = NummerVrij(s);
  IjleSymmetrischeMatrix K(s, v), G(s, v);
  BouwStijfheid(K, s, v, 1.0);
  const std::vector<VeldMomentStaaf3D> veld = VeldMomentenVanStaven3D(d.model, {0}, 1).front();
  const bool exc = Excentriciteiten3DAanwezig(d.model);
  for (int e = 1; e <= d.model.AantalStaven; ++e) {
    const std::size_t ei = static_cast<std::size_t>(e - 1);
    StaafGegevens3D g;
    if (!s.Elementen().DoetMee(ei) || !LeesStaafGegevens3D(d.model, e, exc, g)) continue;
    const double Ip = PolairMoment3D(SE(d.model, e, SE3D::Ipolar), g.doorsnede.Iy, g.doorsnede.Iz);
    GeometrischeKrachten3D k = GeometrischeKrachtenUitEindkrachten3D(rd.EindKrachtenLokaal(0, e));
    k.veld = veld[ei].momenten;
    const Mat12 gm = GlobaleGeometrischeStijfheid3D(g, Ip, k);
    double plat[144];
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j) plat[12 * i + j] = gm[i][j];
    TelOp(G, ElementIndices(s, v, ei), plat, 1.0);
    if (ei < b.element.size() && b.element[ei] >= 0) {
      double IB[144], BJ[144];
      TwistBubbelGeometrisch3D(TwistBubbelTermen3D(g, Ip, k), IB, BJ);
      const std::size_t be = static_cast<std::size_t>(b.element[ei]);
      TelOp(G, ElementIndices(s, v, be), IB, 1.0);
      TelOp(G, ElementIndices(s, v, be + 1), BJ, 1.0);
    }
  }
  vergelijkingen = 6 * static_cast<std::size_t>(d.model.AantalKnopen);
  Bovendriehoek bk(K);
  if (sigma > 0) {
    const Bovendriehoek bg(G);
    CholmodVerschoven op(bk, bg);
    Product bop(K);
    Spectra::SymGEigsShiftSolver<CholmodVerschoven, Product, Spectra::GEigsMode::Buckling> eigs(op, bop, 1, 20, sigma);
    eigs.init();
    eigs.compute(Spectra::SortRule::LargestAlge, 1000, 1e-10);
    if (eigs.info() != Spectra::CompInfo::Successful) throw std::runtime_error("Lanczos did not converge");
    return eigs.eigenvalues()(0);
  }
  cholmod_sparse A = bk.Kop();
  Product op(G, -1);
  CholmodK bop(K, &A);
  Spectra::SymGEigsSolver<Product, CholmodK, Spectra::GEigsMode::RegularInverse> eigs(op, bop, 1, 20);
  eigs.init();
  eigs.compute(Spectra::SortRule::LargestAlge, 1000, 1e-10);
  if (eigs.info() != Spectra::CompInfo::Successful) throw std::runtime_error("Lanczos did not converge");
  return 1 / eigs.eigenvalues()(0);
}

void BM_KnikReferentie3D(benchmark::State& state) {
  const bool rooster = state.range(0) == 1;
  const int kolommen = static_cast<int>(state.range(1)), lagen = static_cast<int>(state.range(2));
  const int delen = static_cast<int>(state.range(3));
  const bool referentie = state.range(4) >= 1;
  // The peer is a plain program: its OpenMP regions are libgomp's own.
  ZetRegiosHier(!referentie);
  // The shift of a plain program that knows where the factor lies: 2 % below the converged
  // factors of the three frames (7.20698, 7.24781, 2.18511) and of the three grid frames
  // (26.14259, 27.83890 and 3.67041: 8 and 16 elements a member, the error falling with
  // the fourth power).
  const double bekend = rooster ? (kolommen == 5 ? 26.14259 : kolommen == 10 ? 27.83890 : 3.67041)
                                : (kolommen == 5 ? 7.20698 : kolommen == 10 ? 7.24781 : 2.18511);
  const double sigma = state.range(4) != 2 ? 0.0 : 0.98 * bekend;
  Model m = rooster ? bench::Rooster3D(kolommen, kolommen, lagen) : bench::Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.AantalBasisBelastingen = 1;
  m.KnikEigenwaardenBerekenen = true;
  MaakTabellenOpMaat(m);
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  double cpu = 0, statisch = 0, t = 0, alfa = 0;
  std::size_t vergelijkingen = 0;
  int grootste = 0, analyses = 1, schattingen = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const double c0 = ProcesTijd();
    if (referentie) {
      alfa = Referentie(m, delen, sigma, vergelijkingen);
      grootste = delen;
    } else {
      Resultaten3D r;
      if (!BerekenConstructie3D(m, opties, shell, r)) state.SkipWithError("static run failed");
      statisch = ProcesTijd() - c0;
      const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(m, r, {0}, opties, shell);
      alfa = v.factoren.empty() ? 0 : v.factoren[0].factor;
      grootste = v.grootsteDeling, analyses = v.analyses, schattingen = v.schattingen;
      if (!v.geconvergeerd) state.SkipWithError("the division stopped short");
      int knopen = m.AantalKnopen;
      for (const StaafDeling& p : v.punten) knopen += static_cast<int>(p.knopen.size());
      vergelijkingen = 6 * static_cast<std::size_t>(knopen);
    }
    cpu = ProcesTijd() - c0;
    t = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  state.counters["cpu"] = cpu;
  state.counters["statisch_cpu"] = statisch;
  state.counters["t"] = t;
  state.counters["alfa"] = alfa;
  state.counters["vergelijkingen"] = static_cast<double>(vergelijkingen);
  state.counters["delen"] = grootste;
  state.counters["analyses"] = analyses;
  state.counters["schattingen"] = schattingen;
}

}  // namespace

// 600, 2 400 and 18 144 equations as entered (`raam:0`, the frames of raamwerken.h; `raam:1`,
// the grid frames, bench::Rooster3D: 5 · 5 · 4, 10 · 10 · 4 and 12 · 12 · 21, the case of the
// node loads); the plain program on the fewest elements a member that reach 10⁻⁴ (14, 14,
// 7; the grid frames 5, 5, 4), on their neighbours and on a fine division. The
// factor of the 18 k frame falls with the first power of the element length (as a twist
// under a normal force that grows along the member does), so that 16 elements are still
// 3.8·10⁻⁵ off and its converged value comes from 16 and 32 by that power.
BENCHMARK(BM_KnikReferentie3D)
    ->Name("KnikReferentie3D")
    ->ArgsProduct({{0}, {5}, {4}, {1}, {0}})
    ->ArgsProduct({{0}, {5}, {4}, {8, 12, 14, 16, 64}, {1, 2}})
    ->ArgsProduct({{0}, {10}, {3}, {1}, {0}})
    ->ArgsProduct({{0}, {10}, {3}, {8, 12, 14, 16, 64}, {1, 2}})
    ->ArgsProduct({{0}, {12}, {20}, {1}, {0}})
    ->ArgsProduct({{0}, {12}, {20}, {4, 6, 7, 8, 16, 32}, {1, 2}})
    ->ArgsProduct({{1}, {5}, {4}, {1}, {0}})
    ->ArgsProduct({{1}, {5}, {4}, {1, 2, 3, 4, 5, 6, 8, 16}, {1, 2}})
    ->ArgsProduct({{1}, {10}, {4}, {1}, {0}})
    ->ArgsProduct({{1}, {10}, {4}, {1, 2, 3, 4, 5, 6, 8, 16}, {1, 2}})
    ->ArgsProduct({{1}, {12}, {21}, {1}, {0}})
    ->ArgsProduct({{1}, {12}, {21}, {1, 2, 3, 4, 8}, {1, 2}})
    ->ArgNames({"raam", "kolommen", "lagen", "delen", "wie"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
