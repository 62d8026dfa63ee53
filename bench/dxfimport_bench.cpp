// Times the DXF import of 10⁵ lines: the drawing read by the library, the nodes and bars
// set up and the coinciding ends merged (every line shares its ends with its neighbours,
// so about half the nodes merge). Should take a few seconds at most.
//
//   bench/dxfimport_bench

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "modelfiles/dxfimport.h"

namespace {

// A square grid of lines: `zijde` rows and columns of unit segments.
std::string Raster(int zijde, int& lijnen) {
  std::string s = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  char b[160];
  lijnen = 0;
  for (int i = 0; i <= zijde; ++i)
    for (int j = 0; j < zijde; ++j) {
      std::snprintf(b, sizeof b, "0\nLINE\n10\n%d\n20\n%d\n30\n0\n11\n%d\n21\n%d\n31\n0\n", j, i, j + 1, i);
      s += b;
      std::snprintf(b, sizeof b, "0\nLINE\n10\n%d\n20\n%d\n30\n0\n11\n%d\n21\n%d\n31\n0\n", i, j, i, j + 1);
      s += b;
      lijnen += 2;
    }
  return s + "0\nENDSEC\n0\nEOF\n";
}

void BM_DxfImportRaster(benchmark::State& state) {
  int lijnen = 0;
  const std::string tekst = Raster(static_cast<int>(state.range(0)), lijnen);
  const auto pad = std::filesystem::temp_directory_path() / "kalvoran_dxfimport_bench.dxf";
  std::ofstream(pad, std::ios::binary) << tekst;
  StilleShell shell;
  int knopen = 0;
  for (auto _ : state) {
    Model m;
    Instellingen in;
    const auto uit = LeesDXFGeometrie(m, in, pad.string(), true, shell);
    benchmark::DoNotOptimize(uit);
    knopen = m.AantalKnopen;
  }
  std::filesystem::remove(pad);
  state.counters["lijnen"] = lijnen;
  state.counters["knopen"] = knopen;
}
BENCHMARK(BM_DxfImportRaster)->Arg(223)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
