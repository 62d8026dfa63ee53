// The number forms of numbers/format.h. Expected texts are written out by hand from the
// forms' definitions (the model files' R and F forms, the grid and report masks) and the documented rules of
// Delphi's Str, FloatToStr, FloatToStrF and FormatFloat (18 significant digits of the
// value, rounded halves away from zero). Where a decimal value is not exact in binary,
// the comment gives the stored double's leading digits, which decide the rounding.

#include "numbers/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/modeltypes.h"

namespace {

// NaN and the infinities have no digits to round, so they get texts of their own: the Str forms
// write Nan and +Inf, padded to the width, while FloatToStr and FormatFloat write NAN and INF
// without padding.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMinSub = std::numeric_limits<double>::denorm_min();  // 4.94065645841246544e-324
constexpr double kMax = std::numeric_limits<double>::max();             // 1.79769313486231571e308

// Shared by the FormatR, FormatF and FloatToStr tables. Rows are filled by position, so the order
// of the fields is part of the tables.
struct Vorm {
  // Names the row in a failure message and plays no part in the comparison.
  const char* naam;
  double x;
  // Compared character by character, so leading blanks belong to the expected text.
  const char* verwacht;
};

// The R form takes 23 characters: sign or blank, one digit, the point, 14 decimals, E, the
// exponent's sign and four exponent digits (1+1+1+14+1+1+4). That leaves 15 significant digits and
// the 16th decides the rounding: 1000000000000005 is 1.000000000000005E15 and becomes
// 1.00000000000001E+0015.
TEST(FormatR, Tabel) {
  const Vorm gevallen[] = {
      {"nul", 0.0, " 0.00000000000000E+0000"},                      // example
      {"min_nul_met_blank", -0.0, " 0.00000000000000E+0000"},       // "a blank for zero"
      {"vrije_waarde", 1.1e28, " 1.10000000000000E+0028"},          // example
      {"min_vrije_waarde", -1.1e28, "-1.10000000000000E+0028"},
      {"een", 1.0, " 1.00000000000000E+0000"},
      {"min_2_5", -2.5, "-2.50000000000000E+0000"},
      {"0_1", 0.1, " 1.00000000000000E-0001"},
      {"123456_789", 123456.789, " 1.23456789000000E+0005"},
      // 1.23456789012345669…: the 16th digit 6 rounds up.
      {"zestiende_cijfer", 1.2345678901234567, " 1.23456789012346E+0000"},
      // 9.99999999999999822…: rounding carries into a new digit and a new exponent.
      {"overloop", 9.999999999999998, " 1.00000000000000E+0001"},
      // Exact halves at the 16th digit go away from zero (not to even).
      {"half_oneven", 1000000000000005.0, " 1.00000000000001E+0015"},
      {"half_even", 1000000000000015.0, " 1.00000000000002E+0015"},
      {"half_negatief", -1000000000000005.0, "-1.00000000000001E+0015"},
      {"klein", 1e-300, " 1.00000000000000E-0300"},
      {"subnormaal", kMinSub, " 4.94065645841247E-0324"},
      {"grootste", kMax, " 1.79769313486232E+0308"},
      {"nan", kNaN, "                    Nan"},   // Str's text, right-aligned in 23
      {"plus_inf", kInf, "                   +Inf"},
      {"min_inf", -kInf, "                   -Inf"},
  };
  for (const auto& g : gevallen) {
    // The loop goes on after a failed EXPECT_EQ, so the row's name is needed to tell which value
    // went wrong.
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(FormatR(g.x), g.verwacht);
  }
}

// A minus takes the place of the leading blank and a short exponent is padded to four digits, so
// neither -1e300 nor 1e-300 may make the text longer.
TEST(FormatR, AltijdDrieEnTwintigTekens) {
  for (double x : {0.0, 1.0, -1.0, 1e-300, -1e300, 1.1e28, kMinSub, -kMax, 0.3})
    EXPECT_EQ(FormatR(x).size(), 23u) << x;
}

TEST(FormatF, Tabel) {
  const Vorm gevallen[] = {
      {"nul", 0.0, "       0.000"},
      {"12_5", 12.5, "      12.500"},
      {"min_3_25", -3.25, "      -3.250"},
      {"half_exact", 0.0625, "       0.063"},        // 0.0625 exact: half goes up
      {"0_0005", 0.0005, "       0.001"},           // 5.0000000000000001e-4
      {"1_0005_onder_half", 1.0005, "       1.000"},  // 1.00049999999999994…
      {"9_9995_onder_half", 9.9995, "       9.999"},  // 9.99949999999999938…
      {"nieuw_cijfer", 9.9996, "      10.000"},
      {"breder_dan_12", 123456789.5, "123456789.500"},
      // 1e30 is 1.00000000000000002e30 to 18 digits; later digits are written as 0.
      {"groot", 1e30, "1000000000000000020000000000000.000"},
      {"boven_6_6e35", 1e36, " 1.000E+0036"},        // Str(x:12): 4 significant digits
      {"min_boven_6_6e35", -7e35, "-7.000E+0035"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(FormatF(g.x), g.verwacht);
  }
}

struct StrVast {
  const char* naam;
  double x;
  // w is a least width and never cuts: 0 means no padding, and 123456789.0 in width 5 is still
  // written whole. d is the number of decimals.
  int w, d;
  const char* verwacht;
};

// The minus stays here even when the digits round to zero: -0.0001 gives -0.000 and -0.0 gives
// -0.0. FormatR writes a blank for -0.0, and FloatToStrF and FormatFloat drop the sign of a result
// that rounds to zero, so the forms cannot stand in for one another.
TEST(StrFixed, Tabel) {
  const StrVast gevallen[] = {
      {"half_0_125", 0.125, 8, 2, "    0.13"},
      {"half_min_0_125", -0.125, 8, 2, "   -0.13"},
      {"half_2_5", 2.5, 3, 0, "  3"},
      {"half_min_2_5", -2.5, 0, 0, "-3"},
      {"half_0_0625", 0.0625, 0, 3, "0.063"},
      {"1_005_onder_half", 1.005, 0, 2, "1.00"},  // 1.00499999999999989…
      {"naar_nul_houdt_min", -0.0001, 8, 3, "  -0.000"},
      {"min_nul", -0.0, 6, 1, "  -0.0"},
      {"1234_5678", 1234.5678, 9, 3, " 1234.568"},
      {"breder", 123456789.0, 5, 2, "123456789.00"},
      {"0_5", 0.5, 9, 5, "  0.50000"},
      {"nieuw_cijfer", 9.9996, 9, 3, "   10.000"},
      {"9_5_naar_10", 9.5, 0, 0, "10"},
      {"heel", 1.0, 0, 0, "1"},
      {"klein", 1e-20, 0, 3, "0.000"},
      {"F_8_3", 3.14159, 8, 3, "   3.142"},
      {"F_10_7", -0.000123456789, 10, 7, "-0.0001235"},
      {"vanaf_2_tot_120_wetenschappelijk", 0x1p120, 12, 3, " 1.329E+0036"},
      {"nan", kNaN, 5, 2, "  Nan"},
      {"min_inf", -kInf, 0, 2, "-Inf"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(StrFixed(g.x, g.w, g.d), g.verwacht);
  }
}

struct StrWet {
  const char* naam;
  double x;
  // The width sets the number of digits: w less 8, for the sign, the point and the six characters
  // of the exponent. So 12 gives 4 digits and 23 gives 15.
  int w;
  const char* verwacht;
};

// The digit count is held between 2 and 18. Width 5 still gives the ten characters of 0.0E+0000
// with its blank; width 30 would leave room for 22 digits, so 18 are written and four more blanks
// fill the rest. Rounding can carry into the exponent: 99999.5 in four digits goes from 9.99995 to
// 10.00, written as 1.000E+0005.
TEST(StrExp, Tabel) {
  const StrWet gevallen[] = {
      {"half_1234_5", 1234.5, 12, " 1.235E+0003"},  // 4 digits; exact half goes up
      {"nul_minimaal", 0.0, 10, " 0.0E+0000"},       // at least 2 digits
      {"smaller_dan_minimum", 0.0, 5, " 0.0E+0000"},
      {"negatief_klein", -1e-5, 15, "-1.000000E-0005"},
      {"overloop", 99999.5, 12, " 1.000E+0005"},
      {"breed", 0.5, 30, "     5.00000000000000000E-0001"},  // at most 18 digits
      {"r_vorm", 1.1e28, 23, " 1.10000000000000E+0028"},
      {"nan", kNaN, 6, "   Nan"},
      {"min_inf", -kInf, 6, "  -Inf"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(StrExp(g.x, g.w), g.verwacht);
  }
}

TEST(StrInt, Tabel) {
  EXPECT_EQ(StrInt(42, 5), "   42");
  EXPECT_EQ(StrInt(-7, 3), " -7");
  EXPECT_EQ(StrInt(123456, 3), "123456");
  EXPECT_EQ(StrInt(0), "0");
  // The suffix fixes the literal as long long: 2147483648 does not fit a 32-bit int, and the minus
  // is applied only afterwards.
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

// At most 15 significant digits, without trailing zeros, and an exponent without plus sign or
// padding. Two pairs of rows guard the switch to the scientific form: 999999999999999 is written
// out and 1e15 is not, 0.0001 is written out and 1e-5 is not.
TEST(FloatToStr, Tabel) {
  const Vorm gevallen[] = {
      {"nul", 0.0, "0"},
      {"min_nul", -0.0, "0"},
      {"een", 1.0, "1"},
      {"honderd", 100.0, "100"},
      {"min_2_5", -2.5, "-2.5"},
      {"0_1", 0.1, "0.1"},
      {"derde", 1.0 / 3.0, "0.333333333333333"},
      {"twee_derde", 2.0 / 3.0, "0.666666666666667"},
      {"vijftien_cijfers", 999999999999999.0, "999999999999999"},
      {"zestien_cijfers", 1e15, "1E15"},
      {"achttien_cijfers", 123456789012345678.0, "1.23456789012346E17"},
      {"1e_4_vast", 1e-4, "0.0001"},
      {"0_00012345", 0.00012345, "0.00012345"},
      {"1e_5_wetenschappelijk", 1e-5, "1E-5"},
      {"1_5e_7", 1.5e-7, "1.5E-7"},
      {"vrije_waarde", 1.1e28, "1.1E28"},
      {"min_vrije_waarde", -1.1e28, "-1.1E28"},
      {"klein", 1e-300, "1E-300"},
      {"subnormaal", kMinSub, "4.94065645841247E-324"},
      {"nan", kNaN, "NAN"},
      {"inf", kInf, "INF"},
      {"min_inf", -kInf, "-INF"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(FloatToStr(g.x), g.verwacht);
  }
}

struct StrF {
  const char* naam;
  double x;
  FloatFormat f;
  // p is the number of significant digits. What d means depends on f: decimals for Fixed and
  // Number, the least number of exponent digits for Exponent and General. So 123456 with p 4 gives
  // 1.235E5 for d 0 and 1.235E05 for d 2.
  int p, d;
  const char* verwacht;
};

// With Fixed, p also limits the size: 1e20 has 21 digits before the point, more than 15, and falls
// back to the general form. Without decimals 0.5 becomes 1 but 0.05 becomes 0, although both start
// with a 5: the place of the digit counts, not its being the first.
TEST(FloatToStrF, Tabel) {
  const StrF gevallen[] = {
      {"vast", 1234.5678, FloatFormat::Fixed, 15, 2, "1234.57"},
      {"vast_half", 0.125, FloatFormat::Fixed, 15, 2, "0.13"},
      {"vast_naar_nul_zonder_min", -0.001, FloatFormat::Fixed, 15, 2, "0.00"},
      {"vast_0_05_nul_decimalen", 0.05, FloatFormat::Fixed, 15, 0, "0"},
      {"vast_0_5_nul_decimalen", 0.5, FloatFormat::Fixed, 15, 0, "1"},
      {"vast_te_groot_algemeen", 1e20, FloatFormat::Fixed, 15, 2, "1E20"},
      {"vast_klein", 0.0123, FloatFormat::Fixed, 15, 5, "0.01230"},
      {"exponent_r", 1.1e28, FloatFormat::Exponent, 15, 4, "1.10000000000000E+0028"},
      {"exponent_nul", 0.0, FloatFormat::Exponent, 15, 4, "0.00000000000000E+0000"},
      {"exponent_negatief", -0.5, FloatFormat::Exponent, 4, 2, "-5.000E-01"},
      {"exponent_min_cijfers_0", 1234.0, FloatFormat::Exponent, 3, 0, "1.23E+3"},
      {"getal", 1234567.891, FloatFormat::Number, 15, 2, "1,234,567.89"},
      {"getal_klein", -12.5, FloatFormat::Number, 15, 1, "-12.5"},
      {"algemeen_4", 123.456, FloatFormat::General, 4, 0, "123.5"},
      {"algemeen_4_wetenschappelijk", 123456.0, FloatFormat::General, 4, 0, "1.235E5"},
      {"algemeen_exponent_cijfers", 123456.0, FloatFormat::General, 4, 2, "1.235E05"},
      {"nan", kNaN, FloatFormat::Fixed, 15, 2, "NAN"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(FloatToStrF(g.x, g.f, g.p, g.d), g.verwacht);
  }
}

struct Masker {
  const char* naam;
  // Up to three sections between semicolons, for positive, negative and zero values. Without a
  // third section, zero takes the first.
  const char* mask;
  double x;
  const char* verwacht;
};

// The section follows from the rounded value: -0.001 under 0.00;(0.00);nul rounds to zero and
// gives nul, not (0.00). An empty negative section sends the value back to the first one with a
// minus in front, so -2.0 under 0.0;;nul gives -2.0. A 0 in the mask forces a digit and a # leaves
// it out when it is not needed: 000 turns 7 into 007, #.## turns 0.5 into .5 and zero into an
// empty text.
TEST(FormatFloat, Tabel) {
  // The blank in the first section holds the place of the minus in the second, so both signs give
  // texts of equal length.
  const char* m3 = " 0.000E+00;-0.000E+00";
  // The zeros after E are a least number of exponent digits: E+0 still gives E-12, and E+00 gives
  // E-300. E- writes a sign for negative exponents alone, so 123.0 becomes 1.23E02.
  const Masker gevallen[] = {
      {"masker_1234_56", m3, 1234.56, " 1.235E+03"},
      {"masker_min_0_5", m3, -0.5, "-5.000E-01"},
      {"e_nul", m3, 0.0, " 0.000E+00"},
      {"e_min_nul", m3, -0.0, " 0.000E+00"},
      {"e_vrije_waarde", m3, 1.1e28, " 1.100E+28"},
      {"e_klein_drie_cijfers", m3, 1e-300, " 1.000E-300"},
      {"e_onder_half", m3, 0.00012345, " 1.234E-04"},  // 1.23449999999999992e-4
      {"e_half_exact", m3, 0.0009765625, " 9.766E-04"},  // 2^-10 = 9.765625e-4
      {"e_9_9995_onder_half", m3, 9.9995, " 9.999E+00"},
      {"e_nieuw_cijfer", m3, 9.99951, " 1.000E+01"},
      {"e_subnormaal", m3, kMinSub, " 4.941E-324"},
      {"e2_2_5", " 0.00E+00;-0.00E+00", 2.5, " 2.50E+00"},
      {"e2_omlaag", " 0.00E+00;-0.00E+00", -12345.0, "-1.23E+04"},
      {"e2_half_omhoog", " 0.00E+00;-0.00E+00", -12355.0, "-1.24E+04"},
      {"e1_1e5", " 0.00E+0;-0.00E+0", 1e5, " 1.00E+5"},
      {"e1_twee_cijfers", " 0.00E+0;-0.00E+0", 1e-12, " 1.00E-12"},
      {"e5_pi", " 0.00000E+00;-0.00000E+00", 3.14159265, " 3.14159E+00"},
      {"e_hekjes", "0.###E+0", 1500.0, "1.5E+3"},
      {"e_min_teken_alleen", "0.00E-00", 0.0123, "1.23E-02"},
      {"e_min_teken_positief", "0.00E-00", 123.0, "1.23E02"},
      {"v_half", "0.00", 0.125, "0.13"},
      {"v_half_negatief", "0.00", -0.125, "-0.13"},
      {"v_2_675_onder_half", "0.00", 2.675, "2.67"},  // 2.67499999999999982…
      {"v_0_005_boven_half", "0.00", 0.005, "0.01"},  // 5.00000000000000001e-3
      {"v_een", "0.00", 1.0, "1.00"},
      {"v_nul", "0.00", 0.0, "0.00"},
      {"v_naar_nul_zonder_min", "0.00", -0.001, "0.00"},
      {"v_groot", "0.00", 123456789.0, "123456789.00"},
      {"v_te_groot_algemeen", "0.00", 1e20, "1E20"},
      {"v_drie_secties_negatief", "0.00;(0.00);nul", -1.5, "(1.50)"},
      {"v_drie_secties_nul", "0.00;(0.00);nul", 0.0, "nul"},
      {"v_drie_secties_naar_nul", "0.00;(0.00);nul", -0.001, "nul"},
      {"v_drie_secties_positief", "0.00;(0.00);nul", 2.0, "2.00"},
      {"v_lege_negatieve_sectie", "0.0;;nul", -2.0, "-2.0"},
      {"duizend", "#,##0.00", 1234567.891, "1,234,567.89"},
      {"duizend_klein", "#,##0.00", 12.3, "12.30"},
      {"duizend_negatief", "#,##0.00", -1234.5, "-1,234.50"},
      {"hekje_half", "#.##", 0.5, ".5"},
      {"hekje_heel", "#.##", 1.0, "1"},
      {"hekje_nul", "#.##", 0.0, ""},
      {"voorloopnullen", "000", 7.0, "007"},
      {"voorloopnullen_half", "000", 2.5, "003"},
      {"meer_cijfers", "000", 1234.0, "1234"},
      {"heel_half", "0", 2.5, "3"},
      {"heel_half_negatief", "0", -2.5, "-3"},
      {"heel_onder_half", "0", 0.49, "0"},
      {"tekst_achter", "0.0 kN", 12.34, "12.3 kN"},
      {"tekst_geciteerd", "'x='0.0", 1.25, "x=1.3"},
      {"leeg_masker", "", 2.5, "2.5"},
      {"nan", m3, kNaN, "NAN"},
      {"inf", m3, kInf, "INF"},
      {"min_inf", m3, -kInf, "-INF"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(FormatFloat(g.mask, g.x), g.verwacht);
  }
}

// Checks the mask constants through the texts they produce, so a change to a constant shows up
// here.
TEST(FormatFloat, MaskersVanDeModelConstanten) {
  EXPECT_EQ(FormatFloat(Formaat00E0, -250.0), "-2.50E+2");
  EXPECT_EQ(FormatFloat(Formaat00E00, 0.015), " 1.50E-02");  // 1.49999999999999994e-2 → 1.50
  EXPECT_EQ(FormatFloat(Formaat000E00, 1.1e28), " 1.100E+28");
  EXPECT_EQ(FormatFloat(Formaat0000E00, 2.0 / 3.0), " 6.6667E-01");
  EXPECT_EQ(FormatFloat(Formaat00000E00, -123456.789), "-1.23457E+05");
}

TEST(FormatFloat, EenMaskerDatVanInhoudWisseltOpDezelfdePlaats) {
  // The sections of a mask are kept from one number to the next; a mask whose text
  // changes in the same buffer is read afresh, each section of it.
  std::string mask = "0.00;(0.00);'nul'";
  // These calls use each section of the first mask, so a section wrongly kept would show after the
  // replacement.
  EXPECT_EQ(FormatFloat(mask, 1.5), "1.50");
  EXPECT_EQ(FormatFloat(mask, -1.5), "(1.50)");
  EXPECT_EQ(FormatFloat(mask, 0.0), "nul");
  EXPECT_EQ(FormatFloat(mask, 0.001), "nul");  // rounded to zero: the zero section
  // The new text has 15 characters against 17 and fits in the buffer the string already has. The
  // same address then holds another mask, and recognising a mask by address alone would still give
  // the old sections.
  mask.replace(0, mask.size(), "0.0;-0.0;'zero'");
  EXPECT_EQ(FormatFloat(mask, 1.5), "1.5");
  EXPECT_EQ(FormatFloat(mask, -1.5), "-1.5");
  EXPECT_EQ(FormatFloat(mask, 0.0), "zero");
  // A different mask in between: the next call must again find the zero section of its own mask.
  EXPECT_EQ(FormatFloat(Formaat000E00, -1.5), "-1.500E+00");
  EXPECT_EQ(FormatFloat(mask, 0.0), "zero");
}

// ---- Parsing -------------------------------------------------------------------------

struct Lees {
  const char* tekst;
  double verwacht;
};

// Values are compared exactly, without a tolerance. Too small and too large are treated
// differently: 1e-400 is accepted as zero, while the next test expects 1e400 to be refused.
TEST(ParseReal, Goed) {
  const Lees gevallen[] = {
      {" 1.10000000000000E+0028", 1.1e28},
      {"-2.5", -2.5},
      {"+3", 3.0},
      {"  7  ", 7.0},
      {"1e-3", 1e-3},
      {".5", 0.5},
      {"5.", 5.0},
      {"\t12\r", 12.0},
      {"1.5E+0003", 1500.0},
      {"-4.94065645841247E-0324", -kMinSub},
      {"1e-400", 0.0},  // below the smallest subnormal
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    // No row expects 42, so a call that reports success without writing a value fails too.
    double v = 42;
    // ASSERT_TRUE ends the test at a refused text, so the comparison below never runs on a value
    // that was not read.
    ASSERT_TRUE(ParseReal(g.tekst, v));
    EXPECT_EQ(v, g.verwacht);
  }
  double v = 42;
  ASSERT_TRUE(ParseReal("-0.00000000000000E+0000", v));
  // -0.0 compares equal to 0, so it takes signbit to show that the minus was kept.
  EXPECT_TRUE(v == 0 && std::signbit(v));
}

// A text counts as a whole: 1.5x is not read as 1.5, nor 1 2 as 1. Nan and +Inf, the texts FormatR
// writes for such values, are refused as well, so those values do not read back.
TEST(ParseReal, FoutBlijftFout) {
  for (const char* t : {"", "   ", "1,5", "abc", "1.5x", "1e", "e5", "-", ".", "inf", "nan",
                        "1e400", "1.2.3", "0x10", "1 2", "--1", "1e+", "Nan", "+Inf"}) {
    SCOPED_TRACE(t);
    double v = 42;
    EXPECT_FALSE(ParseReal(t, v));
    EXPECT_EQ(v, 42);  // never 0 in silence
  }
}

TEST(ParseReal, RVormTerugGelezen) {
  // Values with at most 15 significant digits come back exactly from the R form.
  for (double x : {0.0, 0.1, -2.5, 1.1e28, 1e-300, 123456.789, 9.80665, 1e-5, 210000.0}) {
    double v = 42;
    ASSERT_TRUE(ParseReal(FormatR(x), v)) << x;
    EXPECT_EQ(v, x);
  }
}

TEST(ParseReal, GrootsteDoubleKomtTerugUitElkeVorm) {
  // The R form rounds the largest double up past the double range; a model holding it
  // must still reopen.
  const double grootste = std::numeric_limits<double>::max();
  // FormatR gives 1.79769313486232E+0308, above the largest double 1.79769313486231571e308, and
  // four digits give 1.798E+0308. Both must come back as the largest double instead of failing as
  // overflow. The last text is wrapped in std::string because the elements of the list need one
  // type.
  for (const std::string& tekst : {FormatR(grootste), FormatR(-grootste), FormatF(grootste), StrExp(grootste, 12),
                                   std::string("1.7976931348623157e308")}) {
    SCOPED_TRACE(tekst);
    double v = 42;
    ASSERT_TRUE(ParseReal(tekst, v));
    EXPECT_EQ(std::fabs(v), grootste);
  }
  // Beyond the rounding of the digits given it stays refused.
  for (const char* t : {"1.79769313486233E+0308", "1.799e308", "2e308", "1e400"}) {
    SCOPED_TRACE(t);
    double v = 42;
    // One unit more in the last digit is already too much: 1.79769313486233 against
    // 1.79769313486232, and 1.799 against 1.798.
    EXPECT_FALSE(ParseReal(t, v));
  }
}

// Comma and point both serve as the decimal sign, but a text may hold only one of them, once.
// There are no thousands separators: 1.000,5 is refused and not read as 1000.5. ParseReal itself
// refuses 1,5.
TEST(ParseCellReal, KommaIsDecimaalteken) {
  const Lees goed[] = {{"1,5", 1.5}, {" -2,25e3 ", -2250.0}, {"1.5", 1.5}, {"7", 7.0},
                       {",5", 0.5}};
  for (const auto& g : goed) {
    SCOPED_TRACE(g.tekst);
    double v = 42;
    ASSERT_TRUE(ParseCellReal(g.tekst, v));
    EXPECT_EQ(v, g.verwacht);
  }
  for (const char* t : {"1,5.2", "1,,5", "1.000,5", "", "abc", "1,5kN", ","}) {
    SCOPED_TRACE(t);
    double v = 42;
    EXPECT_FALSE(ParseCellReal(t, v));
    EXPECT_EQ(v, 42);
  }
}

// Both ends of the 32-bit range are read, and 2147483648, one past the upper end, is refused
// instead of wrapping round. The notation of a real is refused even where the value is whole, as
// in 1.0 and 1e3.
TEST(ParseInteger, Tabel) {
  struct {
    const char* tekst;
    int verwacht;
  } goed[] = {{"12", 12}, {" -7 ", -7}, {"+3", 3}, {"-2147483648", -2147483648LL},
              {"2147483647", 2147483647}, {"007", 7}};
  for (const auto& g : goed) {
    SCOPED_TRACE(g.tekst);
    int v = 42;
    ASSERT_TRUE(ParseInteger(g.tekst, v));
    EXPECT_EQ(v, g.verwacht);
  }
  for (const char* t : {"", "1.0", "1e3", "12a", "3000000000", "2147483648", "-", "+", "1 2"}) {
    SCOPED_TRACE(t);
    int v = 42;
    EXPECT_FALSE(ParseInteger(t, v));
    EXPECT_EQ(v, 42);
  }
}

}  // namespace
