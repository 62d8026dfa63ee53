// What the machine gives a calculation: the free processors of the process's own mask from
// readings of their busy time (and of the running tasks where those cannot be read), and the
// memory left under an address space limit.
#include "numerics/machine.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace machine_test {
namespace {

TEST(Machine, VrijeProcessorsUitDeMediaanVanDeLezingen) {
  struct Geval {
    const char* naam;
    unsigned beschikbaar;
    std::vector<unsigned> lopend;
    double minuut;
    unsigned vrij;
    unsigned aanwezig = 0;
  };
  const Geval gevallen[] = {
      {"alleen deze taak", 8, {1, 1, 1}, 1.0, 8},
      {"een piek telt niet", 8, {3, 40, 3, 1, 3}, 0.0, 6},
      {"een dal telt niet", 8, {30, 1, 30}, 0.0, 1},
      {"drukker dan de machine", 8, {12, 9, 20}, 0.0, 1},
      {"geen lezing", 4, {}, 0.0, 4},
      {"nul processors", 0, {1}, 0.0, 1},
      // A quiet moment on a machine busy for the last minute: the minute counts.
      {"stil moment op drukke machine", 8, {1, 2, 1}, 8.7, 1},
      {"minuut van 4,4 taken", 8, {1, 1, 1}, 4.4, 5},
      {"nu drukker dan de minuut", 8, {6, 6, 6}, 2.0, 3},
      // The counts are of the whole machine: a run held to part of it counts its share.
      {"4 van 8, minuut 1,5", 4, {1, 1, 1}, 1.5, 4, 8},
      {"4 van 8, minuut 5", 4, {2, 2, 2}, 5.0, 2, 8},
      {"4 van 8, minuut 9", 4, {1, 1, 1}, 9.0, 1, 8},
      {"4 van 8, 9 lopend", 4, {9, 9, 9}, 0.0, 1, 8},
      {"8 van 8, minuut 7", 8, {1, 1, 1}, 7.0, 2, 8},
      {"8 van 8, minuut 9", 8, {1, 1, 1}, 9.0, 1, 8},
      {"1 van 8, stil", 1, {1, 1, 1}, 0.0, 1, 8},
      {"minder aanwezig dan beschikbaar", 8, {1, 1, 1}, 4.4, 5, 4},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(VrijeProcessors(g.beschikbaar, g.lopend, g.minuut, g.aanwezig), g.vrij) << g.naam;
}

TEST(Machine, DradenVoorWerkNooitMeerDanDeProcessorsOfHetWerk) {
  // Work worth one thread gets one, whatever the machine.
  EXPECT_EQ(DradenVoorWerk(0), 1u);
  EXPECT_EQ(DradenVoorWerk(1), 1u);
  const unsigned alle = BeschikbareProcessors();
  EXPECT_GE(DradenVoorWerk(1000), 1u);
  EXPECT_LE(DradenVoorWerk(1000), alle);
  EXPECT_LE(DradenVoorWerk(2), 2u);
  // A count the caller gives stands, up to what the work is worth.
  EXPECT_EQ(DradenVoorWerk(1000, 4 * alle), 4 * alle);
  EXPECT_EQ(DradenVoorWerk(3, 8), 3u);
  EXPECT_EQ(DradenVoorWerk(0, 8), 1u);
  // A run pinned to one processor gets one thread, however much work it has.
  cpu_set_t oud, een;
  ASSERT_EQ(sched_getaffinity(0, sizeof(oud), &oud), 0);
  CPU_ZERO(&een);
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &oud)) {
      CPU_SET(c, &een);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof(een), &een), 0);
  const unsigned vastgezet = DradenVoorWerk(1000);
  ASSERT_EQ(sched_setaffinity(0, sizeof(oud), &oud), 0);
  EXPECT_EQ(vastgezet, 1u);
}

// A reading of 16 processors over 100 ticks each: `bezig` the busy ticks of each (the
// rest idle), `eigen` the ticks this process ran, `gestolen` the busy ticks of each that
// the host took (steal).
ProcessorLezing Lezing(const std::vector<std::uint64_t>& bezig, std::uint64_t eigen, double tijd = 0.1,
                       std::optional<double> quotum = std::nullopt, std::optional<double> groep = std::nullopt,
                       std::vector<std::uint64_t> gestolen = {}) {
  ProcessorLezing l;
  l.bezig = bezig;
  l.bezig.resize(16, 0);
  l.alles.assign(16, 100);
  l.gestolen = std::move(gestolen);
  l.gestolen.resize(16, 0);
  l.eigen = eigen;
  l.tijd = tijd;
  l.quotum = quotum;
  l.groepGebruik = groep;
  return l;
}

TEST(Machine, VrijeProcessorsVanHetEigenMasker) {
  ProcessorLezing voor;  // the start: every count at 0
  voor.bezig.assign(16, 0);
  voor.alles.assign(16, 0);
  voor.gestolen.assign(16, 0);
  voor.groepGebruik = 0.0;
  const std::vector<unsigned> vierEigen{0, 1, 2, 3}, twaalf{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  struct Geval {
    const char* naam;
    ProcessorLezing na;
    std::vector<unsigned> mag;
    unsigned vrij;
  };
  const Geval gevallen[] = {
      // Four idle processors of its own while the other twelve are busy: all four.
      {"vier eigen stil, de rest bezet", Lezing({0, 0, 0, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 0),
       vierEigen, 4},
      {"vier eigen, twee bezet", Lezing({100, 100, 0, 0}, 0), vierEigen, 2},
      {"vier eigen, alle bezet", Lezing({100, 100, 100, 100}, 0), vierEigen, 1},
      // The process's own threads ran on two of them (a factorisation, helpers spinning).
      {"eigen draden tellen niet", Lezing({100, 100, 0, 0}, 200), vierEigen, 4},
      {"eigen en een ander", Lezing({100, 100, 100, 0}, 200), vierEigen, 3},
      // Busy shares add up: four half-busy processors are two processors of other work.
      {"half bezet", Lezing({50, 50, 50, 50}, 0), vierEigen, 2},
      {"ruis", Lezing({10, 5, 20, 0}, 0), vierEigen, 4},
      {"twaalf van zestien, acht bezet", Lezing({100, 100, 100, 100, 100, 100, 100, 100}, 0), twaalf, 4},
      // A quota of 2.5 processors for the group: no more than that, less its other use.
      {"quotum", Lezing({}, 0, 0.1, 2.5, 0.0), vierEigen, 2},
      {"quotum, groep elders bezet", Lezing({}, 0, 0.1, 4.0, 0.2), vierEigen, 2},
      {"quotum, eigen gebruik", Lezing({100, 100}, 200, 0.1, 4.0, 0.2), vierEigen, 4},
      // The host took half the time of the two processors its own threads ran on: those
      // threads ran 100 ticks, and nothing else did.
      {"eigen draden, gastheer bezet", Lezing({100, 100}, 100, 0.1, std::nullopt, std::nullopt, {50, 50}), vierEigen,
       4},
      // Another process on two processors the host took half of: still two processors busy.
      {"een ander, gastheer bezet", Lezing({100, 100}, 0, 0.1, std::nullopt, std::nullopt, {50, 50}), vierEigen, 2},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(VrijeProcessors(voor, g.na, g.mag), g.vrij);
  }
  // No time between the readings, or no processor of the mask listed: the whole mask.
  EXPECT_EQ(VrijeProcessors(voor, voor, vierEigen), 4u);
  EXPECT_EQ(VrijeProcessors(voor, Lezing({}, 0), {20, 21}), 2u);
}

TEST(Machine, SpinnersOpDeEigenProcessorsLatenEenDraad) {
  // Held to two processors with a process spinning on each: one thread, not two.
  cpu_set_t oud, twee;
  ASSERT_EQ(sched_getaffinity(0, sizeof(oud), &oud), 0);
  CPU_ZERO(&twee);
  int gekozen = 0;
  for (int c = 0; c < CPU_SETSIZE && gekozen < 2; ++c)
    if (CPU_ISSET(c, &oud)) CPU_SET(c, &twee), ++gekozen;
  if (gekozen < 2) GTEST_SKIP() << "one processor";
  ASSERT_EQ(sched_setaffinity(0, sizeof(twee), &twee), 0);
  std::vector<pid_t> spinners;
  for (int i = 0; i < 2; ++i) {
    const pid_t kind = fork();
    if (kind == 0) {
      alarm(20);  // never outlives the test
      volatile unsigned long x = 0;
      for (;;) x = x + 1;
    }
    if (kind > 0) spinners.push_back(kind);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const unsigned vrij = VrijeProcessors(), draden = DradenVoorWerk(1000);
  for (pid_t kind : spinners) {
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof(oud), &oud), 0);
  ASSERT_EQ(spinners.size(), 2u);
  EXPECT_EQ(vrij, 1u);
  EXPECT_EQ(draden, 1u);
}

TEST(Machine, OpDradenDraaitElkDeelEenKeer) {
  // Every part once, each told the count; an exception of a part comes out after all ran.
  std::vector<std::atomic<int>> gedaan(5);
  std::atomic<int> fouteTelling{0};
  OpDraden(5, [&](unsigned deel, unsigned delen) {
    fouteTelling += delen == 5 ? 0 : 1;
    ++gedaan[deel];
  });
  EXPECT_EQ(fouteTelling, 0);
  for (const auto& g : gedaan) EXPECT_EQ(g, 1);
  for (auto& g : gedaan) g = 0;
  EXPECT_THROW(OpDraden(5,
                        [&](unsigned deel, unsigned) {
                          ++gedaan[deel];
                          if (deel == 3) throw std::runtime_error("deel 3");
                        }),
               std::runtime_error);
  for (const auto& g : gedaan) EXPECT_EQ(g, 1);
  int alleen = 0;
  OpDraden(0, [&](unsigned deel, unsigned delen) { alleen += deel == 0 && delen == 1 ? 1 : 10; });
  EXPECT_EQ(alleen, 1);
}

TEST(Machine, GeheugenOnderDeAdresruimteGrens) {
  constexpr std::uint64_t GB = std::uint64_t{1} << 30;
  // A 1.5 GB limit of which the process takes 1.2 GB leaves 0.3 GB, however much the
  // machine has free; without a limit the machine's free memory counts.
  EXPECT_EQ(VrijGeheugen(20 * GB, 3 * GB / 2, 6 * GB / 5), 3 * GB / 2 - 6 * GB / 5);
  EXPECT_EQ(VrijGeheugen(GB, 3 * GB / 2, GB / 10), GB);
  EXPECT_EQ(VrijGeheugen(20 * GB, std::nullopt, 6 * GB / 5), 20 * GB);
  EXPECT_EQ(VrijGeheugen(std::nullopt, GB, 2 * GB), std::uint64_t{0});
  EXPECT_EQ(VrijGeheugen(std::nullopt, std::nullopt, GB), std::nullopt);
  // The check then refuses a band of 0.5 GB under that limit.
  EXPECT_FALSE(PastInGeheugen(GB / 2, *VrijGeheugen(20 * GB, 3 * GB / 2, 6 * GB / 5)));
}

TEST(Machine, GeheugenOnderDeGroepsgrens) {
  constexpr std::uint64_t GB = std::uint64_t{1} << 30;
  // A 4 GB group limit of which 3 GB are used, 1 GB of it file pages not used lately,
  // leaves 2 GB; a group above its limit leaves none; "max" (read as nothing) and v1's
  // "no limit" (2⁶³ less a page) are no limit.
  EXPECT_EQ(CgroupOver(4 * GB, 3 * GB, GB), 2 * GB);
  EXPECT_EQ(CgroupOver(4 * GB, 5 * GB, 0), std::uint64_t{0});
  EXPECT_EQ(CgroupOver(4 * GB, GB, 2 * GB), 4 * GB);
  EXPECT_EQ(CgroupOver(std::nullopt, GB, 0), std::nullopt);
  EXPECT_EQ(CgroupOver(std::uint64_t{9223372036854771712u}, GB, 0), std::nullopt);
}

}  // namespace
}  // namespace machine_test
