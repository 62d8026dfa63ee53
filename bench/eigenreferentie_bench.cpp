// The converged ten natural frequencies of the regular space frame of raamwerk3d_bench.cpp
// (columns × columns on a number of storeys, fixed bases, steel members with their mass,
// consistent mass) against a plain program that reaches the same accuracy by meshing every
// bar uniformly into `delen` elements and solving once: K and M of the meshed frame over
// its free equations (the program's own element matrices), CHOLMOD's supernodal factor of
// K in CHOLMOD's own order, and Spectra's shift-invert Lanczos at σ = 0 (twelve pairs, 25
// basis vectors), no Sturm check. `wie` 0: the program's converged analysis
// (eigenanalysis/eigendeling.h); 1: that plain program. Counters: `cpu` the CPU seconds of
// the process for the run (every thread), `t` its wall seconds, `omega1` … `omega10` the
// ten frequencies [rad/s], `vergelijkingen` the equations solved (the free ones for the plain
// program; for the program every equation of its last division, the held ones too), `delen` the most elements of a bar, `analyses` and `schattingen` the
// analyses and error estimates the program's division took, `overgenomen` 1 when its last
// analysis took K's factor from the frame as entered (DelingsFactor), `stappen` the Lanczos
// steps of its last analysis.
//
// One thread, paired runs one after the other on a busy machine (uptime before each):
//
//   for i in 1 2; do for w in 0 1; do uptime; OMP_NUM_THREADS=1 taskset -c 3 bench/eigenreferentie_bench
//     --benchmark_filter="kolommen:12/lagen:20/delen:2/wie:$w/"; done; done
//
// (the command on one line).

#include <Eigen/Core>
#include <Spectra/SymGEigsShiftSolver.h>
#include <benchmark/benchmark.h>
#include <cholmod.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/cholmodkop.h"
#include "bench/raamwerken.h"
#include "bench/tabeldelingen.h"
#include "core/shell.h"
#include "dynamics/eigenfrequenties.h"
#include "eigenanalysis/eigendeling.h"
#include "numerics/blas.h"
#include "numerics/eigenstelsel.h"
#include "solver3d/eigenstelsel3d.h"

namespace {

using bench::Bovendriehoek;
using bench::ProcesTijd;

/// (K − σ·M)⁻¹·x for Spectra by CHOLMOD (σ = 0 here: K's factor).
class CholmodShiftInvert {
 public:
  using Scalar = double;
  CholmodShiftInvert(cholmod_sparse* K, Eigen::Index n) : K_(K), n_(n) {}
  Eigen::Index rows() const { return n_; }
  Eigen::Index cols() const { return n_; }
  void set_shift(double sigma) {
    if (sigma != 0.0) throw std::logic_error("only σ = 0");
    factor_.Factoriseer(K_, "K");
  }
  void perform_op(const double* x, double* y) const { factor_.Los(x, y); }

 private:
  cholmod_sparse* K_;
  Eigen::Index n_;
  bench::CholmodFactor factor_;
};

/// y = M·x.
class MassaProductOp {
 public:
  using Scalar = double;
  explicit MassaProductOp(const IjleSymmetrischeMatrix& M) : M_(M) {}
  Eigen::Index rows() const { return static_cast<Eigen::Index>(M_.n()); }
  Eigen::Index cols() const { return rows(); }
  void perform_op(const double* x, double* y) const {
    std::fill(y, y + M_.n(), 0.0);
    M_.VoorElkeTerm([&](std::size_t i, std::size_t j, double v) {
      y[i] += v * x[j];
      if (i != j) y[j] += v * x[i];
    });
  }

 private:
  const IjleSymmetrischeMatrix& M_;
};

/// The plain program: the frame meshed, K and M assembled, factor and Lanczos; ω₁ … ω₁₀.
std::vector<double> Referentie(const Model& m, int delen, std::size_t& vergelijkingen) {
  const EigenDeling d = DeelStavenEigen(m, std::vector<int>(static_cast<std::size_t>(m.AantalStaven), delen));
  StilleShell shell;
  const auto s = BouwStijfheidsStelsel3D(d.model, {}, shell);
  const DynamicaEenheden eh = DynamicaEenhedenVan(d.model);
  const VrijeVergelijkingen v = NummerVrij(*s);
  IjleSymmetrischeMatrix K(*s, v), M(*s, v);
  BouwStijfheid(K, *s, v, eh.Stijfheid());
  for (std::size_t e = 0; e < s->Elementen().Aantal(); ++e) {
    if (!s->Elementen().DoetMee(e)) continue;
    const std::vector<double> me = ElementMassa(*s, e, false, eh);
    TelOp(M, ElementIndices(*s, v, e), me.data(), 1.0);
  }
  vergelijkingen = v.n;
  Bovendriehoek k(K);
  cholmod_sparse A = k.Kop();
  CholmodShiftInvert op(&A, static_cast<Eigen::Index>(v.n));
  MassaProductOp bop(M);
  // Twelve pairs for the ten: with ten (21 vectors) the search found one of the two equal
  // tenth frequencies of the square grid frames of 18 k and 55 k equations and took the
  // eleventh for the tenth.
  Spectra::SymGEigsShiftSolver<CholmodShiftInvert, MassaProductOp, Spectra::GEigsMode::ShiftInvert> eigs(op, bop, 12,
                                                                                                        25, 0.0);
  eigs.init();
  eigs.compute(Spectra::SortRule::LargestMagn, 1000, 1e-10, Spectra::SortRule::SmallestAlge);
  if (eigs.info() != Spectra::CompInfo::Successful) throw std::runtime_error("Lanczos did not converge");
  std::vector<double> omega;
  for (Eigen::Index j = 0; j < 10; ++j) omega.push_back(std::sqrt(eigs.eigenvalues()(j)));
  return omega;
}

void BM_EigenReferentie3D(benchmark::State& state) {
  const bool rooster = state.range(0) == 1;
  const int kolommen = static_cast<int>(state.range(1)), lagen = static_cast<int>(state.range(2));
  const int delen = static_cast<int>(state.range(3));
  const bool referentie = state.range(4) == 1;
  // The peer is a plain program: its OpenMP regions are libgomp's own.
  ZetRegiosHier(!referentie);
  const Model m = rooster ? bench::Rooster3D(kolommen, kolommen, lagen)
                          : bench::Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  StilleShell shell;
  RekenOpties opties;
  double cpu = 0, t = 0;
  std::vector<double> omega(10, 0.0);
  std::size_t vergelijkingen = 0;
  int grootste = 0, analyses = 1, schattingen = 0, overgenomen = 0;
  long stappen = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const double c0 = ProcesTijd();
    if (referentie) {
      omega = Referentie(m, delen, vergelijkingen);
      grootste = delen;
    } else {
      EigenOpdracht opdracht;
      opdracht.aantal = 10;
      EigenDeling deling;
      const auto e = BerekenEigenfrequentiesVerdeeld(m, opdracht, 10, opties, shell, &deling);
      if (!e) state.SkipWithError("converged eigen analysis failed");
      for (int j = 1; e && j <= 10; ++j) omega[static_cast<std::size_t>(j - 1)] = e->Omega(j);
      grootste = e ? e->grootsteDeling : 0;
      analyses = e ? e->analyses : 0, schattingen = e ? e->schattingen : 0;
      overgenomen = e && e->factorOvergenomen ? 1 : 0;
      stappen = e ? e->iteraties : 0;
      vergelijkingen = static_cast<std::size_t>(6 * deling.RekenKnopen());
    }
    cpu = ProcesTijd() - c0;
    t = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  state.counters["cpu"] = cpu;
  state.counters["t"] = t;
  for (std::size_t j = 0; j < omega.size(); ++j) state.counters["omega" + std::to_string(j + 1)] = omega[j];
  state.counters["vergelijkingen"] = static_cast<double>(vergelijkingen);
  state.counters["delen"] = grootste;
  state.counters["analyses"] = analyses;
  state.counters["schattingen"] = schattingen;
  state.counters["overgenomen"] = overgenomen;
  state.counters["stappen"] = static_cast<double>(stappen);
}

}  // namespace

// The frames of raamwerken.h (`raam:0`): 2 400, 18 144 and 55 566 equations as entered.
// The grid frames (`raam:1`, bench::Rooster3D): 5 · 5 · 16 2 400, 12 · 12 · 21 18 144, 17 · 17 ·
// 32 55 488.
BENCHMARK(BM_EigenReferentie3D)
    ->Name("EigenReferentie3D")
    ->ArgsProduct({{0}, {10}, {3}, {2}, {0, 1}})
    ->ArgsProduct({{0}, {10}, {3}, {3, 4, 8}, {1}})
    ->ArgsProduct({{0}, {12}, {20}, {2}, {0, 1}})
    ->ArgsProduct({{0}, {12}, {20}, {1, 7}, {1}})
    ->ArgsProduct({{0}, {21}, {20}, {2}, {0, 1}})
    ->ArgsProduct({{0}, {21}, {20}, {1, 5}, {1}})
    ->ArgsProduct({{1}, {5}, {16}, {1, 2, 3, 4, 8}, {0, 1}})
    ->ArgsProduct({{1}, {12}, {21}, {1, 2, 3, 6}, {0, 1}})
    ->ArgsProduct({{1}, {17}, {32}, {1, 2, 4}, {0, 1}})
    ->ArgNames({"raam", "kolommen", "lagen", "delen", "wie"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
