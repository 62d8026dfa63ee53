#pragma once
// The load-train file ".IVL" of the influence lines: a text line, the number of point
// loads m, a unit line, then m lines of two reals (place [L] and size [F]) in the model
// files' 23-character form, separated by one blank. CP1252 text with CR LF line ends.

#include <array>
#include <string>
#include <vector>

#include "texts/foutbox.h"

/// A load-train file that cannot be taken; the text names the file and the line.
class LastStelselFout : public EKalvoFout {
 public:
  explicit LastStelselFout(const std::string& boodschap) : EKalvoFout(boodschap, "LastStelselFout") {}
};

/// One point load of the train: place from the reference point [L], size [F].
struct PuntLastTrein {
  double plaats = 0, grootte = 0;
};

inline constexpr int MaxAantalLastStelsels = 10;

/// The file's extension is ".IVL" in any case.
bool IsIvlBestand(const std::string& pad);

/// The file text: line 1 text 1332, line 2 the count, line 3 the unit line (texts 1333 to
/// 1338 by the unit pair `eenheden`), then the loads.
std::string LastStelselTekst(const std::vector<PuntLastTrein>& trein, const std::array<unsigned char, 2>& eenheden,
                             int taalOffset);

/// Writes the train to `pad` atomically. Throws FileError when the file cannot be written.
void SchrijfLastStelsel(const std::string& pad, const std::vector<PuntLastTrein>& trein,
                        const std::array<unsigned char, 2>& eenheden, int taalOffset);

/// Reads a train of 1 to 10 loads. Throws FileError when the file cannot be read, and
/// LastStelselFout (naming the line) for a count that is no whole number from 1 to 10, a
/// load line without two reals, or a file that ends early. Nothing is taken from a file
/// that is refused.
std::vector<PuntLastTrein> LeesLastStelsel(const std::string& pad);
