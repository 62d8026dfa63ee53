// Times the reading of a workbook of many sheets (a load table of 1,000 base cases in three
// directions holds 3,000): each sheet's part is found in the zip directory read once, so the
// time grows with the sheets, not with their square. 4,000 sheets should read in well under
// a second; 16,000 in a few.
//
//   bench/werkboek_bench

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "workbooks/werkboek.h"

namespace {

/// A workbook of `n` sheets, each of a heading and one row of two numbers.
std::string VeleBladen(int n) {
  std::vector<Werkblad> bladen;
  for (int i = 1; i <= n; ++i) {
    Werkblad b;
    b.Naam = "Load no. " + std::to_string(i);
    b.Kolommen = {{0, PositieKleur, true, ""}, {12, DataKleur, false, "###0.000"}};
    b.Koppen = {{"Node no.", "F"}};
    b.Rijen = {{WerkboekWaarde::Getal(1), WerkboekWaarde::Getal(i)}};
    bladen.push_back(std::move(b));
  }
  const auto pad = std::filesystem::temp_directory_path() /
                   ("kalvoran_werkboek_bench_" + std::to_string(n) + ".xlsx");
  SchrijfWerkboek(pad.string(), bladen);
  return pad.string();
}

void BM_WerkboekVeleBladen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string pad = VeleBladen(n);
  std::size_t gelezen = 0;
  for (auto _ : state) {
    const std::vector<GelezenBlad> b = LeesWerkboek(pad, 20000);
    gelezen = b.size();
    benchmark::DoNotOptimize(b.data());
  }
  std::filesystem::remove(pad);
  state.counters["bladen"] = static_cast<double>(gelezen);
}
BENCHMARK(BM_WerkboekVeleBladen)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
