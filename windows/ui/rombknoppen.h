#pragma once
// The geometry of the arrow pad (a square of four rhombus-shaped arrow buttons: up, left,
// down, right), the button under a point, and the order in which the pad's buttons are
// walked. All divisions are whole-number divisions, in control pixels.

#include <array>

/// The buttons of the pad (`ButtonDown`): 0 none, 1 up, 2 left, 3 down, 4 right (`Btn`).
enum class RombKnop { Geen = 0, Boven = 1, Links = 2, Onder = 3, Rechts = 4 };

/// One button's rhombus.
struct Romb {
  int x = 0, y = 0;  // top-left corner of its bounding box (`OffSetX`, `OffSetY`)
  /// The vertices top, left, bottom, right, each (x, y).
  std::array<std::array<int, 2>, 4> Hoeken(int halfB, int halfH) const {
    return {{{x + halfB, y}, {x, y + halfH}, {x + halfB, y + 2 * halfH}, {x + 2 * halfB, y + halfH}}};
  }
};

/// The pad of width W and height H with gap s (`ButtonSpace`).
struct RombGeometrie {
  int halfB = 0, halfH = 0;  // `BtnHalfW` = W div 4 − s, `BtnHalfH` = H div 4 − s
  std::array<Romb, 5> knop{};  // [1..4] up, left, down, right; [0] not used
};

RombGeometrie BerekenRombGeometrie(int W, int H, int s);

/// The button under point (X, Y) of a pad W × H with gap s: nothing on the bands along both
/// diagonals (|Y − X| < 2s; W div 2 + 2·BtnHalfW < X + Y < 3·(W div 2) − 2·BtnHalfW), else
/// by the quarter the point lies in.
RombKnop RombTreffer(int W, int H, int s, int X, int Y);

/// `DownNext`: the next button in the order right, down, left, up; from none right; after
/// up none when `geenNaLaatste` (DownNone), else right again.
RombKnop VolgendeRombKnop(RombKnop k, bool geenNaLaatste);
/// `DownPrev`: the order up, left, down, right; from none up; after right none when
/// `geenNaLaatste`, else up again.
RombKnop VorigeRombKnop(RombKnop k, bool geenNaLaatste);

/// The gap a pad of width W allows: at most W div 6 and at least `minimum` (2 when the pad
/// is resized, 1 when the gap is set).
int BegrensRombRuimte(int s, int W, int minimum);
