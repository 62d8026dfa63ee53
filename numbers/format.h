#pragma once
// Every number that a file, a grid or a report shows is formatted here, and every number
// that the program reads from a file or a typed cell is parsed here. Nothing depends on
// the process locale: the decimal separator is always '.', the thousands separator ','.
//
// Rounding rule (the one the original's run-time library applies, in each form below):
//  1. The double is first turned into its 18 significant decimal digits, correctly
//     rounded (the original works on the 18-digit BCD image of the 80-bit Extended).
//     The fixed form of Str for a value below 10 takes 17 decimals instead.
//  2. Those digits are rounded to the digits the form shows, halves away from zero:
//     the first dropped digit 5..9 rounds the magnitude up, 0..4 drops it.
// So 0.125 with two decimals gives 0.13 and 2.5 with none gives 3, while 1.005 (stored
// as 1.00499999999999989…) gives 1.00, as the original does. The original's Extended
// arithmetic may differ in the 18th digit from the exact conversion used here; no
// displayed form shows that digit.
//
// Not-a-number and infinities are written as the original writes them, never as a
// number: Str gives "Nan", "+Inf", "-Inf" (right-aligned in the width), FloatToStr,
// FloatToStrF and FormatFloat give "NAN", "INF", "-INF". A reader refuses all of them.

#include <string>
#include <string_view>

// The masks (Formaat00E0 … Formaat00000E00) are in model/modeltypes.h.

// ---- Model-file forms -------------------------------------------

/// The R form of the model files: 23 characters, a blank (zero or positive, -0.0
/// included) or '-', one digit, '.', 14 digits, 'E', the exponent's sign and four
/// exponent digits; 15 significant digits. 1.1e28 -> " 1.10000000000000E+0028".
/// Same as Str(x:23) except that -0.0 is written with a blank.
std::string FormatR(double x);

/// The F form of the model files (concentrated masses only): Str(x:12:3), three
/// decimals right-aligned in 12 characters (wider when needed); a value whose magnitude
/// exceeds 6.6e35 is written as Str(x:12), scientific in 12 characters.
std::string FormatF(double x);

// ---- Pascal Str ----------------------------------------------------------------------

/// Pascal Str(x:w:d): fixed, d decimals (d = 0: no point), right-aligned in w
/// characters, wider when the number needs it; '-' from the sign bit, so a negative
/// value that rounds to zero (and -0.0) keeps its minus, as in the original. A value of
/// 2^120 (about 1.33e36) or more is written as Str(x:w) instead; digits beyond the 18th
/// significant one are written as 0.
std::string StrFixed(double x, int width, int decimals);

/// Pascal Str(x:w): scientific with max(2, min(18, w - 8)) significant digits, a blank
/// or '-' ahead, 'E', sign and four exponent digits, right-aligned in w.
/// Str(x:12) of 1234.5 -> " 1.235E+0003".
std::string StrExp(double x, int width);

/// Pascal Str(i:w): the integer right-aligned in w characters (wider when needed).
std::string StrInt(long long i, int width = 0);

/// Delphi IntToStr.
std::string IntToStr(long long i);

// ---- Delphi SysUtils -----------------------------------------------------------------

/// Delphi TFloatFormat. Number is Fixed with a ',' between groups of three digits.
enum class FloatFormat { General, Exponent, Fixed, Number };

/// Delphi FloatToStrF. `precision` (significant digits) is held to 2..18.
/// General: the shorter of fixed and scientific, trailing zeros removed; scientific when
///   the integer part has more than `precision` digits or the value is below 1e-4;
///   exponent without '+', at least `digits` (0..4) digits: 1.1e28 -> "1.1E28".
/// Exponent: "-d.ddddE+dddd", `precision` digits in all, at least `digits` (0..4)
///   exponent digits, no leading blank.
/// Fixed, Number: `digits` decimals (at most 18); General when the integer part has more
///   than `precision` digits.
std::string FloatToStrF(double x, FloatFormat format, int precision, int digits);

/// Delphi FloatToStr: FloatToStrF(x, General, 15, 0). 0.1 -> "0.1", 1e-5 -> "1E-5".
std::string FloatToStr(double x);

/// Delphi FormatFloat(mask, x). The mask has up to three sections "positive;negative;zero";
/// a missing or empty section falls back to the first, which then gets a '-' ahead of a
/// negative value; a value that rounds to zero takes the zero section (without a minus).
/// In a section: '0' a digit or 0, '#' a digit or nothing, '.' the decimal point (first
/// one), ',' anywhere switches on thousands separators, "E+" "E-" "e+" "e-" followed by
/// zeros an exponent with at least that many digits (at most 4; "E-" shows only a minus),
/// text in '...' or "..." and every other character as it is.
/// Rounding: fixed masks to their decimals, scientific masks to their digit count.
/// A value whose integer part exceeds 18 digits in a fixed mask, NaN, infinities and an
/// empty mask give FloatToStr's form.
/// FormatFloat(Formaat000E00, 1234.56) -> " 1.235E+03"; (-0.5) -> "-5.000E-01".
std::string FormatFloat(std::string_view mask, double x);

// ---- Parsing -------------------------------------------------------------------------

/// Reads a real as the model files and libraries hold it: blanks and control characters
/// (codes up to 32) around it are ignored; then an optional sign, digits with at most
/// one '.', at least one digit, and an optional exponent 'E'/'e' with optional sign and
/// at least one digit. Returns false, leaving `waarde` unchanged, for anything else
/// (empty text, "1,5", "1.5x", "inf", "nan", a value beyond the double range). A value
/// below the smallest subnormal reads as 0 with its sign. The largest double rounded to the
/// digits of the text (the R form writes it as 1.79769313486232E+0308) reads as that
/// double when the text gives four digits or more: every finite value written in any of
/// our forms reads back.
bool ParseReal(std::string_view tekst, double& waarde);

/// Reads a real typed into a grid cell or edit field: as ParseReal, except that one ','
/// is taken as the decimal point ("1,5" -> 1.5). Text holding both ',' and '.', or two
/// of either, is refused.
bool ParseCellReal(std::string_view tekst, double& waarde);

/// Reads an integer: blanks and control characters around it are ignored; an optional
/// sign and decimal digits, within the range of a 32-bit int. Returns false, leaving
/// `waarde` unchanged, otherwise ("", "1.0", "1e3", "12a", "3000000000").
bool ParseInteger(std::string_view tekst, int& waarde);
