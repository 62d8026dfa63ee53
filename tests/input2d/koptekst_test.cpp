#include "input2d/koptekst.h"

#include <gtest/gtest.h>

// A namespace of its own: the test program compiles several test files as one.
namespace koptekst_test {

namespace {

using Regels = std::vector<std::string>;

TEST(KopTekst, RegelsNaarTekst) {
  struct Geval {
    Regels regels;
    std::string tekst;
  };
  const Geval gevallen[] = {
      {{"Job 12", "Hall B", ""}, "Job 12\rHall B "},
      // Every line is kept, also after an empty or blank one.
      {{"A", " ", "B"}, "A\r \rB "},
      {{"A", "", "B", "", " "}, "A\r\rB "},
      {{}, " "},
      {{""}, " "},
  };
  for (const auto& g : gevallen) EXPECT_EQ(KopTekstUitRegels(g.regels), g.tekst);
}

TEST(KopTekst, TekstNaarRegels) {
  EXPECT_EQ(KopTekstRegels("Job 12\rHall B "), (Regels{"Job 12", "Hall B"}));
  // As read from a model file: a carriage return after the last line, no extra line.
  EXPECT_EQ(KopTekstRegels("A\r\rB\r"), (Regels{"A", "", "B"}));
  EXPECT_EQ(KopTekstRegels(""), Regels{});
  EXPECT_EQ(KopTekstUitRegels(KopTekstRegels("A\r\rB\r")), "A\r\rB ");
}

}  // namespace

}  // namespace koptekst_test
