// The capabilities window's content: the table lines exactly, and the memory figures of
// /proc/meminfo in 64 bits.
#include "mainwindow/mogelijkheden.h"

#include <gtest/gtest.h>

#include "texts/localizer.h"

namespace mogelijkheden_test {
namespace {

TEST(Mogelijkheden, TabelRegelsZoalsHetProgrammaZeSchrijft) {
  const GeheugenStand g{17179869184ull, 42};
  const auto r = MogelijkhedenRegels(20000, g);
  ASSERT_EQ(r.size(), 21u);
  EXPECT_EQ(r[3], "---------------------------|--------|--------------|----------------|------------|--------------");
  EXPECT_EQ(r[4], "Non prismatic beams        |  yes   |      yes     |      no        |    yes     |     no");
  EXPECT_EQ(r[17], "Tyings                     |  yes   |      no      |      no        |    no      |     no");
  EXPECT_EQ(r[18], "");
  EXPECT_EQ(r[19], "Addressable physical RAM memory (bytes)  : 17179869184");
  EXPECT_EQ(r[20], "Total addressable memory used (%)  : 42");
  // The rule line is the same in Dutch.
  const auto nl = MogelijkhedenRegels(10000, g);
  EXPECT_EQ(nl[3], r[3]);
  EXPECT_EQ(nl[4], "Niet prismatische staven   |  ja    |      ja      |      nee       |    ja      |     nee");
  EXPECT_EQ(nl[19], "Adresbaar fysiek RAM geheugen (bytes)     : 17179869184");
}

TEST(Mogelijkheden, GeheugenUitMeminfo) {
  // 16 GiB, of which 4 GiB available: 75 % in use; the total needs more than 32 bits.
  const auto g = LeesMeminfo("MemTotal:       16777216 kB\nMemFree:         1048576 kB\nMemAvailable:    4194304 kB\n");
  EXPECT_EQ(g.totaal, 17179869184ull);
  EXPECT_EQ(g.gebruiktProcent, 75);
  // Without MemAvailable the free memory counts: 8 of 10 in use.
  const auto oud = LeesMeminfo("MemTotal: 1000 kB\nMemFree: 200 kB\n");
  EXPECT_EQ(oud.totaal, 1024000u);
  EXPECT_EQ(oud.gebruiktProcent, 80);
  EXPECT_EQ(LeesMeminfo("").totaal, 0u);
}

}  // namespace
}  // namespace mogelijkheden_test
