// The sparse factorisation of the static run against a plain CHOLMOD on the same matrix,
// each on one thread, one factorisation per process (as a run makes it: its memory touched
// for the first time): the stiffness of the regular space frame of raamwerk3d_bench.cpp
// with its supports. `wie` 0: the program's matrix (numerics/ijlematrix.h: its order,
// analysis and factorisation with its own memory); 3: the same with a stop request to
// watch, as a calculation runs it (the factorisation on a thread of its own); 1: CHOLMOD
// as a caller gets it (its
// default allocator, the heap) on the same upper triangle in the same order (the nested
// dissection of the node couplings); 2: the same with CHOLMOD's own choice of order.
// Counters: t_orde the order and the analysis, t_factor the numeric factorisation, t_los
// one substitution [s]; flops and factor_termen of the analysis. Run the variants as
// separate processes, alternately, and compare t_factor (and the processes' wall times);
// give the plain runs GLIBC_TUNABLES=glibc.malloc.hugetlb=0 to keep the heap of a program
// that does not ask for huge pages:
//
//   for i in 1 2 3 4 5; do for w in 0 1; do
//     bench/cholmodreferentie_bench --benchmark_filter="raam:0/kolommen:12/lagen:21/wie:$w/"; done; done

#include <benchmark/benchmark.h>
#include <cholmod.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/cholmodkop.h"
#include "bench/raamwerken.h"
#include "core/shell.h"
#include "numerics/blas.h"
#include "numerics/ijlematrix.h"
#include "numerics/lineairstelsel.h"
#include "numerics/nesteddissectie.h"
#include "solver2d/berekening2d.h"
#include "texts/rekenmeldingen.h"

namespace {

double Sinds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

/// The node couplings of a pattern of 6 equations per node (its upper triangle by columns).
std::vector<std::vector<std::size_t>> Buren(const IjlPatroon& p) {
  const std::size_t N = p.n() / 6;
  std::vector<std::vector<std::size_t>> b(N);
  for (std::size_t k = 0; k < N; ++k) {
    const std::size_t j = 6 * k;  // the first column of node k holds every earlier node
    for (auto t = p.begin[j]; t < p.begin[j + 1]; ++t) {
      const auto q = static_cast<std::size_t>(p.rijen[static_cast<std::size_t>(t)]) / 6;
      if (q < k && (b[k].empty() || b[k].back() != q)) b[k].push_back(q), b[q].push_back(k);
    }
  }
  return b;
}

void BM_CholmodReferentie(benchmark::State& state) {
  const int wie = static_cast<int>(state.range(3));
  // The peer is a plain program: its OpenMP regions are libgomp's own.
  ZetRegiosHier(wie != 1);
  const bench::RaamwerkStelsel3D raamwerk(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                                          state.range(0) == 1);
  const StijfheidsStelsel* s = raamwerk.stelsel.get();
  const std::vector<Randvoorwaarde>& rv = raamwerk.randvoorwaarden;
  GevalVectoren f(1, std::vector<double>(rv.size(), 0.0));
  for (std::size_t q = 0; q < rv.size(); q += 6) f[0][q] = rv[q].voorgeschreven ? 0.0 : 10.0;
  StelselOpties o;
  o.opslag = StelselOpslag::Ijl;
  o.draden = 1;
  double orde = 0, factor = 0, los = 0, flops = 0, termen = 0;
  for (auto _ : state) {
    AfbreekVlag stop;
    auto ls = std::make_unique<LineairStelsel>(6, s->positie, s->Elementen(), wie == 3 ? &stop : nullptr);
    auto t = std::chrono::steady_clock::now();
    if (!ls->KiesOpslag(raamwerk.W, o).Klaar() || !ls->Assembleer().Klaar()) state.SkipWithError("no memory");
    orde = Sinds(t);
    ls->Ondersteun(rv, f);
    const auto* K = dynamic_cast<const IjleMatrix*>(ls->Matrix());
    if (!K) {
      state.SkipWithError("not sparse");
      break;
    }
    if (wie == 0 || wie == 3) {
      t = std::chrono::steady_clock::now();
      if (!ls->Factoriseer().Klaar()) state.SkipWithError("factorisation failed");
      factor = Sinds(t);
      std::vector<double> b = f[0];
      t = std::chrono::steady_clock::now();
      ls->Matrix()->Substitueer(b);
      los = Sinds(t);
      flops = K->FactorFlops();
      termen = static_cast<double>(K->FactorTermen());
      continue;
    }
    // The plain CHOLMOD: the matrix copied, the program's own given back first, then
    // CHOLMOD's memory from the heap as for any caller.
    std::vector<SuiteSparse_long> begin(K->Patroon().begin.begin(), K->Patroon().begin.end());
    std::vector<SuiteSparse_long> rijen(K->Patroon().rijen.begin(), K->Patroon().rijen.end());
    std::vector<double> x = K->Waarden();
    std::vector<SuiteSparse_long> volgorde;
    if (wie == 1) {
      IjlPatroon p;
      p.begin.assign(K->Patroon().begin.begin(), K->Patroon().begin.end());
      p.rijen.assign(K->Patroon().rijen.begin(), K->Patroon().rijen.end());
      t = std::chrono::steady_clock::now();
      for (std::size_t knoop : NestedDissectie(Buren(p)))
        for (std::size_t c = 0; c < 6; ++c) volgorde.push_back(static_cast<SuiteSparse_long>(6 * knoop + c));
      orde = Sinds(t);
    } else {
      orde = 0;
    }
    ls.reset();
    SuiteSparse_config.malloc_func = std::malloc;
    SuiteSparse_config.calloc_func = std::calloc;
    SuiteSparse_config.realloc_func = std::realloc;
    SuiteSparse_config.free_func = std::free;
    const DradenGrens een(1);
    cholmod_common c;
    cholmod_l_start(&c);
    c.supernodal = CHOLMOD_SUPERNODAL;
    if (wie == 1) {
      c.nmethods = 1;
      c.method[0].ordering = CHOLMOD_GIVEN;
      c.postorder = 1;
    }
    cholmod_sparse A = bench::BovenDriehoekKop(begin, rijen, x);
    t = std::chrono::steady_clock::now();
    cholmod_factor* L = cholmod_l_analyze_p(&A, volgorde.empty() ? nullptr : volgorde.data(), nullptr, 0, &c);
    orde += Sinds(t);
    t = std::chrono::steady_clock::now();
    if (!L || !cholmod_l_factorize(&A, L, &c) || c.status != CHOLMOD_OK) state.SkipWithError("CHOLMOD failed");
    factor = Sinds(t);
    flops = c.fl;
    termen = L ? static_cast<double>(L->xsize) : 0;
    cholmod_dense B{};
    B.nrow = B.nzmax = B.d = A.nrow;
    B.ncol = 1;
    B.x = f[0].data();
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    t = std::chrono::steady_clock::now();
    cholmod_dense* X = L ? cholmod_l_solve(CHOLMOD_A, L, &B, &c) : nullptr;
    los = Sinds(t);
    cholmod_l_free_dense(&X, &c);
    cholmod_l_free_factor(&L, &c);
    cholmod_l_finish(&c);
  }
  state.counters["vergelijkingen"] = static_cast<double>(rv.size());
  state.counters["t_orde"] = orde;
  state.counters["t_factor"] = factor;
  state.counters["t_los"] = los;
  state.counters["flops"] = flops;
  state.counters["factor_termen"] = termen;
}

/// The static solve of the plane grid frame bench::Rooster2D(vakken, lagen) by a plain
/// program on one thread: K of the program's elements over all equations with the supports
/// held (its sparse pattern and values, then the model and the program's matrix given
/// back), CHOLMOD's supernodal factor in its AMD order, one substitution. Counters: t_orde
/// the order and the analysis, t_factor, t_los [s]; piek_MB the peak of the resident memory
/// over those steps, start_MB what the process held before them (the matrix K included).
void BM_CholmodReferentie2D(benchmark::State& state) {
  ZetRegiosHier(false);
  std::vector<SuiteSparse_long> begin, rijen;
  std::vector<double> x, f;
  {
    const Model m = bench::Rooster2D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    StilleShell shell;
    const auto s = BouwStijfheidsStelsel2D(m, RekenOpties{}, shell);
    std::vector<Randvoorwaarde> rv = s->randvoorwaarden;
    for (Randvoorwaarde& r : rv) r.waarde = 0;
    GevalVectoren lasten(1, std::vector<double>(rv.size(), 0.0));
    for (std::size_t q = 0; q < rv.size(); q += 3)
      if (!rv[q].voorgeschreven) lasten[0][q] = 10.0, lasten[0][q + 1] = -100.0;
    StelselOpties o;
    o.opslag = StelselOpslag::Ijl;
    o.draden = 1;
    LineairStelsel ls(3, s->positie, s->Elementen());
    if (!ls.KiesOpslag(3 * rv.size(), o).Klaar() || !ls.Assembleer().Klaar()) state.SkipWithError("no memory");
    ls.Ondersteun(rv, lasten);
    const auto* K = dynamic_cast<const IjleMatrix*>(ls.Matrix());
    if (!K) {
      state.SkipWithError("not sparse");
      return;
    }
    begin.assign(K->Patroon().begin.begin(), K->Patroon().begin.end());
    rijen.assign(K->Patroon().rijen.begin(), K->Patroon().rijen.end());
    x = K->Waarden();
    f = lasten[0];
  }
  malloc_trim(0);
  double orde = 0, factor = 0, los = 0, start = 0, piek = 0;
  for (auto _ : state) {
    start = bench::StatusMB("VmRSS:");
    bench::WisPiek();
    SuiteSparse_config.malloc_func = std::malloc;
    SuiteSparse_config.calloc_func = std::calloc;
    SuiteSparse_config.realloc_func = std::realloc;
    SuiteSparse_config.free_func = std::free;
    const DradenGrens een(1);
    cholmod_common c;
    cholmod_l_start(&c);
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_AMD;
    c.postorder = 1;
    cholmod_sparse A = bench::BovenDriehoekKop(begin, rijen, x);
    auto t = std::chrono::steady_clock::now();
    cholmod_factor* L = cholmod_l_analyze(&A, &c);
    orde = Sinds(t);
    t = std::chrono::steady_clock::now();
    if (!L || !cholmod_l_factorize(&A, L, &c) || c.status != CHOLMOD_OK) state.SkipWithError("CHOLMOD failed");
    factor = Sinds(t);
    cholmod_dense B{};
    B.nrow = B.nzmax = B.d = A.nrow;
    B.ncol = 1;
    B.x = f.data();
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    t = std::chrono::steady_clock::now();
    cholmod_dense* X = L ? cholmod_l_solve(CHOLMOD_A, L, &B, &c) : nullptr;
    los = Sinds(t);
    piek = bench::PiekGeheugenMB();
    cholmod_l_free_dense(&X, &c);
    cholmod_l_free_factor(&L, &c);
    cholmod_l_finish(&c);
  }
  state.counters["vergelijkingen"] = static_cast<double>(begin.size() - 1);
  state.counters["t_orde"] = orde;
  state.counters["t_factor"] = factor;
  state.counters["t_los"] = los;
  state.counters["start_MB"] = start;
  state.counters["piek_MB"] = piek;
}

}  // namespace

// Columns × columns × storeys (`raam:0`: raamwerk3d_bench's frames of 19 k, 57 k and 108 k
// equations; `raam:1`: the grid frames, bench::Rooster3D, of 18 k, 55 k and 106 k), who
// factorises.
BENCHMARK(BM_CholmodReferentie)
    ->Name("CholmodReferentie")
    ->ArgsProduct({{0}, {12}, {21}, {0, 1, 2, 3}})
    ->ArgsProduct({{0, 1}, {17}, {32}, {0, 1}})
    ->ArgsProduct({{0, 1}, {21}, {40}, {0, 1}})
    ->ArgsProduct({{1}, {12}, {21}, {0, 1}})
    ->ArgNames({"raam", "kolommen", "lagen", "wie"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// Bays × storeys of the plane grid frame (306 k equations).
BENCHMARK(BM_CholmodReferentie2D)
    ->Name("CholmodReferentie2D")
    ->Args({50, 2000})
    ->ArgNames({"vakken", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
