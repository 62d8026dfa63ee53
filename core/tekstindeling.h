#pragma once
// Keeping the texts of a drawing apart: the boxes of the texts written so far, in the
// measure of the canvas, and where a new text may go so that it lies inside its area and
// clear of them. Labels at diagram points give way or are left out; header fields move
// inward and down a line, and are shortened when wider than the area.

#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"

/// The box a text covers: (x1, y1) its top-left corner, (x2, y2) one past its bottom-right.
struct TekstVak {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int Breedte() const { return x2 - x1; }
  int Hoogte() const { return y2 - y1; }
  bool Overlapt(const TekstVak& b) const { return x1 < b.x2 && b.x1 < x2 && y1 < b.y2 && b.y1 < y2; }
  bool Binnen(const TekstVak& g) const { return x1 >= g.x1 && y1 >= g.y1 && x2 <= g.x2 && y2 <= g.y2; }
  /// The same box moved by (dx, dy).
  TekstVak Verschoven(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
  friend bool operator==(const TekstVak&, const TekstVak&) = default;
};

/// The box of `tekst` written at (x, y) in the canvas's current font.
TekstVak MeetTekst(const Canvas& c, int x, int y, std::string_view tekst);

/// `tekst` shortened at its end, with "..." after it, to at most `breedte` px in the
/// canvas's current font (whole UTF-8 characters); as it is when it fits; empty when not
/// even "..." fits.
std::string IngekorteTekst(const Canvas& c, std::string_view tekst, int breedte);

class TekstIndeling {
 public:
  explicit TekstIndeling(TekstVak gebied = {}) : gebied_(gebied) {}
  void ZetGebied(const TekstVak& gebied) { gebied_ = gebied; }
  const TekstVak& Gebied() const { return gebied_; }
  /// A text written (or a box to keep clear of).
  void Voeg(const TekstVak& v) { vakken_.push_back(v); }
  const std::vector<TekstVak>& Vakken() const { return vakken_; }
  void Wis() { vakken_.clear(); }

  /// Whether box `v` lies inside `gebied` and clear of every text so far.
  bool Vrij(const TekstVak& v, const TekstVak& gebied) const;
  bool Vrij(const TekstVak& v) const { return Vrij(v, gebied_); }
  /// Box `v` moved the least way to lie inside `gebied` (to its left or top edge when it
  /// is wider or higher).
  static TekstVak NaarBinnen(const TekstVak& v, const TekstVak& gebied);

  /// Where a label goes: box `v` moved inside `gebied`; when that meets a text so far,
  /// one line (its own height) down or else up where that is clear (not when `wijken` is
  /// false: the tick values of a ruler stay at their ticks). None (false) when neither is.
  bool LabelPlek(TekstVak& v, const TekstVak& gebied, bool wijken = true) const;
  /// Where a header field goes: box `v` moved inside the area; while it meets a text so
  /// far, on a further line just below that text. The box must already fit the area's
  /// width (IngekorteTekst); the place found may lie below the area.
  TekstVak KopPlek(TekstVak v) const;
  /// The stretches of the line from `y1` to `y2` within the area's width that no text so
  /// far meets, 4 px clear of them, left to right.
  std::vector<TekstVak> VrijeStroken(int y1, int y2) const;

 private:
  TekstVak gebied_;
  std::vector<TekstVak> vakken_;
};

// Writing through an indeling. `indeling` holds boxes in absolute pixels; (x, y) and the
// canvas work in the viewport whose origin is `oorsprong`.
/// Writes `tekst` at (x, y) and keeps its box.
void SchrijfTekst(Canvas& c, TekstIndeling& indeling, Punt oorsprong, int x, int y, std::string_view tekst);
/// A label (LabelPlek in `gebied`, absolute); returns whether it was written.
bool SchrijfLabel(Canvas& c, TekstIndeling& indeling, Punt oorsprong, int x, int y, std::string_view tekst,
                  const TekstVak& gebied, bool wijken = true);
/// A header field: shortened to the width of the indeling's area, then KopPlek; where that
/// leaves the area (a band too full), the field goes whole into the free stretch of its
/// line or a line below it inside the area nearest to where it was wanted, else shortened
/// into the widest such stretch, and is left out when not even "..." fits.
void SchrijfKop(Canvas& c, TekstIndeling& indeling, Punt oorsprong, int x, int y, std::string_view tekst);
