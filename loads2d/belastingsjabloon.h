#pragma once
// The load-case template (".TemPlateKl"): the base load cases with their descriptions and
// the load combinations of one model, carried over to another. A CP1252 text with CR LF:
//
//   Template load combinations
//   Number of BASE load cases
//   n
//   Descriptions of BASE load cases
//   (n lines, one description each)
//   Number of load COMBINATIONS
//   m
//   Description  |  Active  Multiplication factor | --> repeat Number of BASE loadcases
//   (m lines: "description," then per case j = 1..n "Active," or "Not Active," and a
//    factor field with a comma, then one blank)
//
// The factor field at position j holds the factor of the combination's j-th participating
// case (not of case j): "1.000" for a position beyond them or a factor 0, otherwise the
// 23-character scientific form " 1.35000000000000E+0000". The earthquake case is never
// part of a template. The format has no quoting, so a description that holds a comma is
// refused by the writer instead of being written into a file that reads back shifted.
//
// The reader parses the whole file into a BelastingSjabloon and checks it before anything
// in the model changes; the writer writes the whole file at once (WriteFileAtomic).

#include <string>
#include <vector>

#include "texts/foutbox.h"

class Model;

/// A template that cannot be read or written: the text names the file, the line and what
/// is wrong, in the user's language.
class SjabloonFout : public EKalvoFout {
 public:
  explicit SjabloonFout(const std::string& boodschap) : EKalvoFout(boodschap, "SjabloonFout") {}
};

struct BelastingSjabloon {
  struct Combinatie {
    std::string Tekst;
    std::vector<int> Gevallen;      // case numbers 1..n, ascending
    std::vector<double> Factoren;   // the factor of each, in the same order
  };
  std::vector<std::string> BasisTeksten;  // [case − 1]
  std::vector<Combinatie> Combinaties;    // [combination − 1]
};

/// The largest counts a template may hold; a larger number is a damaged file.
inline constexpr int kMaxSjabloonGevallen = 10000;
inline constexpr int kMaxSjabloonCombinaties = 100000;

/// The template of the model: its entered cases and its combinations without the
/// earthquake case. Throws SjabloonFout (texts 3710, 3711) for a combination in which no
/// entered case takes part, and for a combination description that holds a comma.
BelastingSjabloon SjabloonUitModel(const Model& m, int taalOffset);

/// The file's text (UTF-8, lines ended by "\n").
std::string SjabloonTekst(const BelastingSjabloon& s);

/// Reads and checks a template's text: the counts must be whole numbers from 0 to their
/// limits, every announced line must be there, a combination line must hold 1 + 2n fields,
/// each factor a number, and at least one case must take part. Throws SjabloonFout naming
/// the line. A count of 0 base cases gives one case without a description.
BelastingSjabloon LeesSjabloonTekst(const std::string& tekst, int taalOffset);

/// The file name with its extension replaced by ".TemPlateKl" (appended when it has none).
std::string SjabloonBestandsNaam(const std::string& pad);

/// Writes the template atomically. Throws FileError when the file cannot be written.
void SchrijfSjabloon(const std::string& pad, const BelastingSjabloon& s);
/// Reads and checks a template file. Throws FileError or SjabloonFout; the model is not
/// touched.
BelastingSjabloon LeesSjabloon(const std::string& pad, int taalOffset);

/// Puts a checked template into the model: the number of entered cases and their
/// descriptions, and every combination (the earthquake case takes part in none). The
/// description of the earthquake case moves with it to number n + 1. The loads and all
/// other model data stay as they are.
void PasSjabloonToe(Model& m, const BelastingSjabloon& s);
