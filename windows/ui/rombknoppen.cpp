/*
 * Lays out the four arrow buttons, tests which one a point hits and steps between them, all
 * without state; layout and hit test each derive the half-width from W and s, so both need the
 * same values.
 */
#include "windows/ui/rombknoppen.h"

#include <algorithm>
#include <cstdlib>

RombGeometrie BerekenRombGeometrie(int W, int H, int s) {
  RombGeometrie g;
  g.halfB = W / 4 - s;
  g.halfH = H / 4 - s;
  g.knop[1] = {W / 4 + s - 2, 0};
  g.knop[2] = {0, H / 4 + s - 2};
  g.knop[3] = {W / 4 + s - 2, H / 2 + 2 * s - 4};
  g.knop[4] = {W / 2 + 2 * s - 4, H / 4 + s - 2};
  return g;
}

RombKnop RombTreffer(int W, int H, int s, int X, int Y) {
  const int halfB = W / 4 - s;
  // 1. The diagonal bands between the buttons.
  if (std::abs(Y - X) < 2 * s) return RombKnop::Geen;
  // W = 100 and s = 4 give halfB 21, so sums 93 to 107 hit nothing.
  if (W / 2 + 2 * halfB < X + Y && X + Y < 3 * (W / 2) - 2 * halfB) return RombKnop::Geen;
  // 2., 3. The quarter of the point: up, the side of its half, or down.
  const int a = std::abs(W / 2 - X), h = H / 2;
  const RombKnop zijde = X < W / 2 ? RombKnop::Links : RombKnop::Rechts;
  if (Y < h - a) return Y > a ? RombKnop::Boven : RombKnop::Geen;
  // At (20, 50) on a 100 × 100 pad a is 30: 50 lies between 20 and 80, and within the outer edges
  // 30 and 70, so Links.
  if (h - a < Y && Y < h + a) return Y > a && Y < H - a ? zijde : RombKnop::Geen;
  return Y < H - a ? RombKnop::Onder : RombKnop::Geen;
}

RombKnop VolgendeRombKnop(RombKnop k, bool geenNaLaatste) {
  switch (k) {
    case RombKnop::Geen: return RombKnop::Rechts;
    case RombKnop::Rechts: return RombKnop::Onder;
    case RombKnop::Onder: return RombKnop::Links;
    case RombKnop::Links: return RombKnop::Boven;
    case RombKnop::Boven: break;
  }
  return geenNaLaatste ? RombKnop::Geen : RombKnop::Rechts;
}

// Undoes VolgendeRombKnop when both get the same flag.
RombKnop VorigeRombKnop(RombKnop k, bool geenNaLaatste) {
  switch (k) {
    case RombKnop::Geen: return RombKnop::Boven;
    case RombKnop::Boven: return RombKnop::Links;
    case RombKnop::Links: return RombKnop::Onder;
    case RombKnop::Onder: return RombKnop::Rechts;
    case RombKnop::Rechts: break;
  }
  return geenNaLaatste ? RombKnop::Geen : RombKnop::Boven;
}

// The minimum is applied last, so it wins over the cap: W = 6 with minimum 2 gives 2, not 1.
int BegrensRombRuimte(int s, int W, int minimum) { return std::max(std::min(s, W / 6), minimum); }
