// Times the merge of coinciding nodes (SamenvoegenKnopen) on 100 000 nodes: a square grid
// of distinct points laid twice over (half the nodes merge, each into its twin, with every
// bar end moved), and every node on one point (all but the first merge). Both should take
// well under a second; comparing every pair would take minutes.
//
//   bench/samenvoegenknopen_bench --benchmark_filter='Dubbel'

#include <benchmark/benchmark.h>

#include <vector>

#include "model/model.h"
#include "model/modeltypes.h"
#include "model/nummering.h"

namespace {

void Knoop(Model& m, std::vector<double> xyz) {
  m.KnoopCoordinaten.push_back(std::move(xyz));
  m.Opleggingen.push_back(std::vector<double>(3, VrijeWaarde));
  ++m.AantalKnopen;
}

void Voeg(benchmark::State& state, const Model& m) {
  for (auto _ : state) {
    state.PauseTiming();
    Model kopie = m;
    state.ResumeTiming();
    benchmark::DoNotOptimize(SamenvoegenKnopen(kopie));
  }
  state.counters["knopen"] = m.AantalKnopen;
}

void BM_DubbelRaster(benchmark::State& state) {
  const int zijde = static_cast<int>(state.range(0));
  Model m;
  m.Opleggingen.assign(1, std::vector<double>(3, VrijeWaarde));
  for (int laag = 0; laag < 2; ++laag)
    for (int i = 0; i < zijde; ++i)
      for (int j = 0; j < zijde; ++j) Knoop(m, {double(i), double(j)});
  // Bars along X between the nodes of the second layer, which all merge away.
  const int n = zijde * zijde;
  for (int k = n + 1; k < 2 * n; ++k)
    if ((k - n) % zijde != 0) {
      m.StaafKnopen.push_back({k, k + 1});
      ++m.AantalStaven;
    }
  Voeg(state, m);
}

void BM_EenPunt(benchmark::State& state) {
  Model m;
  m.Opleggingen.assign(1, std::vector<double>(3, VrijeWaarde));
  for (int k = 0; k < state.range(0); ++k) Knoop(m, {0, 0});
  Voeg(state, m);
}

}  // namespace

BENCHMARK(BM_DubbelRaster)->Arg(224)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EenPunt)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
