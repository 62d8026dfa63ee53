#pragma once
// The arithmetic of the magnifier: which part of the screen it shows, enlarged, round the
// mouse pointer, and where its crosshair lies in the enlarged view.

/// A rectangle in pixels; `rechts` and `onder` lie just outside it (width = rechts − links).
struct VergrootRechthoek {
  int links = 0, boven = 0, rechts = 0, onder = 0;
  int Breedte() const { return rechts - links; }
  int Hoogte() const { return onder - boven; }
  bool operator==(const VergrootRechthoek&) const = default;
};

/// The enlargement at slider position `stand` (1 to 4): 2, 4, 6 or 8 times.
inline int Vergroting(int stand) { return 2 * stand; }

/// The part of the screen that a view of `beeldBreedte` × `beeldHoogte` pixels shows at
/// slider position `stand`, round the pointer (`muisX`, `muisY`): the pointer widened by
/// round(W / 4p) to each side and round(H / 4p) up and down (halves to even), so that the
/// enlargement is 2p. The rectangle is then shifted to lie on `scherm` (the screen's
/// rectangle, which may start elsewhere than 0,0): past the left or top edge it moves right
/// or down, past the right or bottom edge left or up. A position outside 1 to 4 counts as
/// the nearest of them.
VergrootRechthoek VergrootBron(int muisX, int muisY, int beeldBreedte, int beeldHoogte, int stand,
                               const VergrootRechthoek& scherm);

/// The crosshair in the enlarged view: the pointer's place there (g, e) = 2p × (pointer −
/// source corner); a horizontal line from g − W/4 to g + W/4 at height e and a vertical
/// one from e − H/4 to e + H/4 at g (W/4, H/4 in whole pixels).
struct Kruisdraad {
  int g = 0, e = 0;
  int x1 = 0, x2 = 0;  // the horizontal line
  int y1 = 0, y2 = 0;  // the vertical line
  bool operator==(const Kruisdraad&) const = default;
};
Kruisdraad VergrootKruisdraad(int muisX, int muisY, const VergrootRechthoek& bron, int beeldBreedte,
                              int beeldHoogte, int stand);
