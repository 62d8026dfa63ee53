/*
 * Works out which part of the screen to enlarge and then where the crosshair falls in that
 * enlargement. VergrootKruisdraad needs the rectangle as VergrootBron returned it, already
 * shifted, with the same view size and position; only then does the cross stay on the pointer near
 * a screen edge.
 */
#include "mainwindow/vergrootglas.h"

#include <algorithm>

#include "core/schaling.h"

namespace {
int GeldigeStand(int stand) { return std::clamp(stand, 1, 4); }
}  // namespace

VergrootRechthoek VergrootBron(int muisX, int muisY, int beeldBreedte, int beeldHoogte, int stand,
                               const VergrootRechthoek& scherm) {
  const int p = GeldigeStand(stand);
  // For a view 400 wide at position 2 this is 400 / 8 = 50 to each side: 100 source pixels,
  // enlarged 4 times.
  const int dx = RondHalfEven(beeldBreedte / (4.0 * p));
  const int dy = RondHalfEven(beeldHoogte / (4.0 * p));
  VergrootRechthoek r{muisX - dx, muisY - dy, muisX + dx, muisY + dy};
  // Onto the screen: each edge in turn, as the pointer nears it.
  auto schuif = [&r](int dX, int dY) {
    r.links += dX;
    r.rechts += dX;
    r.boven += dY;
    r.onder += dY;
  };
  if (r.links < scherm.links) schuif(scherm.links - r.links, 0);
  if (r.boven < scherm.boven) schuif(0, scherm.boven - r.boven);
  if (r.rechts > scherm.rechts) schuif(scherm.rechts - r.rechts, 0);
  if (r.onder > scherm.onder) schuif(0, scherm.onder - r.onder);
  return r;
}

Kruisdraad VergrootKruisdraad(int muisX, int muisY, const VergrootRechthoek& bron, int beeldBreedte,
                              int beeldHoogte, int stand) {
  const int v = Vergroting(GeldigeStand(stand));
  Kruisdraad k;
  k.g = v * (muisX - bron.links);
  k.e = v * (muisY - bron.boven);
  k.x1 = k.g - beeldBreedte / 4;
  k.x2 = k.g + beeldBreedte / 4;
  k.y1 = k.e - beeldHoogte / 4;
  k.y2 = k.e + beeldHoogte / 4;
  return k;
}
