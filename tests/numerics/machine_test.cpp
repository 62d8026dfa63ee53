// What the machine gives a calculation: the free processors from readings of the running
// tasks, and the memory left under an address space limit.
#include "numerics/machine.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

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
  EXPECT_LE(DradenVoorWerk(1000, 2), std::max(1u, alle / 2));
  EXPECT_LE(DradenVoorWerk(2), 2u);
  // A count the caller gives stands, up to what the work is worth.
  EXPECT_EQ(DradenVoorWerk(1000, 2, 4 * alle), 4 * alle);
  EXPECT_EQ(DradenVoorWerk(3, 1, 8), 3u);
  EXPECT_EQ(DradenVoorWerk(0, 1, 8), 1u);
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
