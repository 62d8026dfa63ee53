// Times the whole linear static 2D road (the input echo, the calculation and the result
// report, as the program runs them) on plane frames of bays × storeys, with a distributed
// load on every beam or with node loads only. Prints the seconds of each step and the
// ratio of the whole road to the calculation: a road that scans the model per bar grows
// with the square of the bars, the calculation does not. The same in CPU seconds of the
// process (c_…, cpu_weg_per_bereken): on a busy machine the wall time of each step also
// holds the time others took the processor. The peak of the resident memory of each step
// (m_echo, m_bereken, m_rapport) and of the whole road (m_weg) [MB], the model built
// beforehand included, and what the process held before the road (m_begin); the heap in
// use before the road and after the echo and the calculation (h_…) [MB]: the model and the
// road's copy of it are on the heap, the band and the sparse factor are not. The solve's own
// steps inside the calculation (t_reserv: the storage choice with the sparse analysis and the
// allocation; t_factor, t_oplos: renumbering, allocation, assembly, factorisation,
// substitution and end forces): the calculation less t_oplos is what the run does around
// its solve.
//
//   bench/weg2d_bench --benchmark_filter='Weg2D/vakken:50/lagen:2000'
//
// With KV_WEG2D_UITVOER set, the output file (the echo followed by the report) is written
// there and kept, so that the texts of two builds can be compared byte for byte;
// KV_WEG2D_RTF=0 writes it as plain text instead of rich text, KV_WEG2D_EMACHT=0 its reals
// in fixed form instead of scientific (the program's defaults). With KV_WEG2D_PERF naming
// the control fifo of `perf record -D -1 --control fifo:<fifo>`, perf samples only the
// echo and the report:
//
//   mkfifo /tmp/ctl; perf record -D -1 --control fifo:/tmp/ctl -g bench/weg2d_bench … &
//   KV_WEG2D_PERF=/tmp/ctl …

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/raamwerken.h"
#include "calculation/lineairstatisch2d.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "solver2d/berekening2d.h"

namespace {

double SecondenSinds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

/// The heap in use [MB]: the blocks malloc handed out, its own mappings included.
double HeapMB() {
  const struct mallinfo2 mi = mallinfo2();
  return static_cast<double>(mi.uordblks + mi.hblkhd) / (1 << 20);
}

/// CPU seconds of the process so far (all its threads).
double ProcesCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

/// Turns the sampling of a waiting `perf record` on or off (its control fifo in
/// KV_WEG2D_PERF; nothing without one).
void Perf(const char* opdracht) {
  static std::ofstream fifo = [] {
    const char* pad = std::getenv("KV_WEG2D_PERF");
    return pad && *pad ? std::ofstream(pad) : std::ofstream();
  }();
  if (fifo.is_open()) fifo << opdracht << std::endl;
}

void BM_Weg2D(benchmark::State& state) {
  Model m = bench::Raamwerk2D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (state.range(2) == 0) {
    // Node loads only: the beams' distributed load taken away.
    m.StaafVerdeeldeBelastingen[0] = {};
    m.AantalVerdeeldeBelastingen[0] = 0;
  }
  StilleShell shell;
  Instellingen instellingen;
  instellingen.GeluidBoodschap = false;
  auto uit = [](const char* naam) {
    const char* v = std::getenv(naam);
    return v && std::string(v) == "0";
  };
  if (uit("KV_WEG2D_RTF")) instellingen.RTFUitvoer = false;
  if (uit("KV_WEG2D_EMACHT")) instellingen.UitvoerEmachtFormaat = false;
  AfbreekVlag vlag;
  BerekeningsOpdracht opdracht;
  const char* bewaar = std::getenv("KV_WEG2D_UITVOER");
  opdracht.UitvoerFile = bewaar && *bewaar
                             ? std::string(bewaar)
                             : (std::filesystem::temp_directory_path() / "kv_weg2d_bench.kvu").string();
  opdracht.Tijdstip = "1-1-2026 12:00";
  const RekenKader k{opdracht, instellingen, shell, vlag};
  double echo = 0, bereken = 0, rapport = 0, cEcho = 0, cBereken = 0, cRapport = 0;
  double mBegin = 0, mEcho = 0, mBereken = 0, mRapport = 0, hBegin = 0, hEcho = 0, hBereken = 0;
  StapTijden stappen;
  for (auto _ : state) {
    mBegin = bench::StatusMB("VmRSS:");
    bench::WisPiek();
    hBegin = HeapMB();
    LineairStatisch2D weg;
    auto t = std::chrono::steady_clock::now();
    double c = ProcesCpu();
    Perf("enable");
    if (!weg.Voorbereiden(m, k)) state.SkipWithError("echo failed");
    Perf("disable");
    echo = SecondenSinds(t);
    cEcho = ProcesCpu() - c;
    hEcho = HeapMB();
    mEcho = bench::PiekGeheugenMB();
    bench::WisPiek();
    t = std::chrono::steady_clock::now();
    c = ProcesCpu();
    if (!weg.Bereken(k)) state.SkipWithError("calculation failed");
    bereken = SecondenSinds(t);
    cBereken = ProcesCpu() - c;
    hBereken = HeapMB();
    if (const auto r = weg.Resultaten().Statisch2D) stappen = r->Tijden;
    mBereken = bench::PiekGeheugenMB();
    bench::WisPiek();
    t = std::chrono::steady_clock::now();
    c = ProcesCpu();
    Perf("enable");
    if (!weg.SchrijfRapport(k)) state.SkipWithError("report failed");
    Perf("disable");
    rapport = SecondenSinds(t);
    cRapport = ProcesCpu() - c;
    mRapport = bench::PiekGeheugenMB();
  }
  if (!(bewaar && *bewaar)) std::filesystem::remove(opdracht.UitvoerFile);
  state.counters["staven"] = m.AantalStaven;
  state.counters["t_echo"] = echo;
  state.counters["t_bereken"] = bereken;
  state.counters["t_rapport"] = rapport;
  state.counters["weg_per_bereken"] = bereken > 0 ? (echo + bereken + rapport) / bereken : 0;
  state.counters["c_echo"] = cEcho;
  state.counters["c_bereken"] = cBereken;
  state.counters["c_rapport"] = cRapport;
  state.counters["m_begin"] = mBegin;
  state.counters["m_echo"] = mEcho;
  state.counters["m_bereken"] = mBereken;
  state.counters["m_rapport"] = mRapport;
  state.counters["m_weg"] = std::max({mEcho, mBereken, mRapport});
  state.counters["h_begin"] = hBegin;
  state.counters["h_echo"] = hEcho;
  state.counters["h_bereken"] = hBereken;
  state.counters["t_reserv"] = stappen.reserveren;
  state.counters["t_factor"] = stappen.factoriseren;
  state.counters["t_oplos"] = stappen.hernummeren + stappen.reserveren + stappen.assembleren + stappen.factoriseren +
                              stappen.substitueren + stappen.eindkrachten;
  state.counters["cpu_weg_per_bereken"] = cBereken > 0 ? (cEcho + cBereken + cRapport) / cBereken : 0;
}

}  // namespace

// Bays × storeys, beam loads (1) or node loads only (0).
BENCHMARK(BM_Weg2D)
    ->Name("Weg2D")
    ->Args({10, 100, 1})
    ->Args({50, 2000, 1})
    ->Args({50, 2000, 0})
    ->ArgNames({"vakken", "lagen", "staafbel"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
