// The system information from files and the environment: secrets are not shown, values are
// cut at 255 characters, memory counts in 64 bits.
#include "mainwindow/systeeminfo.h"

#include <gtest/gtest.h>

namespace systeeminfo_test {
namespace {

TEST(SysteemInfo, OmgevingZonderGeheimen) {
  const std::string lang(300, 'x');
  // Four of the nine entries drop out because of their names, one of them in lower case. The
  // others are split at the first "=", so "A=b=c" keeps "b=c" as its value. An entry that starts
  // with "=" has an empty name, and one without "=" gets an empty name and its whole text as the
  // value.
  const auto r = OmgevingsRegels({"HOME=/home/ir", "GITHUB_TOKEN=abc", "ssh_key_path=/k", "DB_PASSWORD=p",
                                  "MY_SECRET=s", "=C:=C:\\", "GEENIS", "LANG=" + lang, "A=b=c"});
  const std::vector<InfoRegel> verwacht = {
      {"HOME", "/home/ir"}, {"", "C:=C:\\"}, {"", "GEENIS"}, {"LANG", std::string(255, 'x')}, {"A", "b=c"}};
  EXPECT_EQ(r, verwacht);
}

TEST(SysteemInfo, GeheugenRegels) {
  const auto r = GeheugenRegels("MemTotal: 8388608 kB\nMemAvailable: 2097152 kB\nSwapTotal: 1048576 kB\nSwapFree: 524288 kB\n");
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], (InfoRegel{"Memory in use", "75%"}));
  EXPECT_EQ(r[1], (InfoRegel{"Total physical memory", "$200000000 bytes"}));  // 8 GiB: beyond 32 bits
  EXPECT_EQ(r[2], (InfoRegel{"Free physical memory", "$80000000 bytes"}));
  // Virtual memory is RAM plus swap: 8 GiB + 1 GiB = 9 GiB, which is $240000000.
  EXPECT_EQ(r[5], (InfoRegel{"Total virtual memory", "$240000000 bytes"}));
  // Small numbers are padded to eight hex digits; larger ones take the digits they need, as the
  // nine above.
  EXPECT_EQ(BytesTekst(4096), "$00001000 bytes");
}

TEST(SysteemInfo, ProcessorEnLettertype) {
  // The first vendor_id counts; that of the second processor must not replace it.
  const auto id = LeesCpuinfo("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nprocessor\t: 1\nvendor_id\t: Other\n");
  EXPECT_EQ(id.vendor, "GenuineIntel");
  EXPECT_EQ(id.familie, 6);
  const auto geen = LeesCpuinfo("");
  EXPECT_EQ(geen.vendor, "<unknown>");
  EXPECT_EQ(geen.familie, 4);
  EXPECT_EQ(FontOpties(false, false, false), "");
  EXPECT_EQ(FontOpties(true, true, true), "Italics, Underline, Strikeout");
  EXPECT_EQ(FontOpties(true, false, false), "Italics");
  EXPECT_EQ(FontOpties(false, true, false), "Underline");
  EXPECT_EQ(InfoTabbladen().size(), 13u);
}

}  // namespace
}  // namespace systeeminfo_test
