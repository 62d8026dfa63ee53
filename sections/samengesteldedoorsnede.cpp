/*
 * Computes the section properties of one built-up item. The shape picks a formula that fills
 * unscaled values, and these pass through the unit scaling into the caller's result. Refused
 * dimensions end the computation before that result is touched.
 */
#include "sections/samengesteldedoorsnede.h"

#include <cmath>
#include <numbers>

#include "checks/doorsnedegrootheden.h"

bool BerekenItem(const SamengesteldItem& it, const std::array<unsigned char, 2>& Eenheden, ItemGrootheden& uit) {
  DoorsnedeGrootheden g;
  double It = 0;
  switch (it.Vorm) {
    case ItemVorm::Rechthoek:
      if (!BepalenGroothedenRechthoek(it.b, it.h, g)) return false;
      break;
    case ItemVorm::IofH:
      if (!BepalenGroothedenIofH(it.b, it.h, it.tw, it.tf, it.r, g)) return false;
      break;
    case ItemVorm::Koker:
      if (!BepalenGroothedenKoker(it.b, it.h, it.tw, it.r, g)) return false;
      break;
    case ItemVorm::U:
      if (!BepalenGroothedenUProfiel(it.b, it.h, it.tw, it.tf, it.r, g)) return false;
      break;
    case ItemVorm::Buis: {
      const double D = it.h, d = it.h - 2 * it.tw;
      // The negated comparisons also refuse NaN.
      if (!(D > 0) || !(it.tw > 0) || !(d >= 0)) return false;
      const double pi = std::numbers::pi;
      g.A = pi * (D * D - d * d) / 4;
      g.Iy = g.Iz = pi * (std::pow(D, 4) - std::pow(d, 4)) / 64;
      g.Wely = g.Welz = 2 * g.Iy / D;
      It = 2 * g.Iy;
      break;
    }
  }
  ItemGrootheden u;
  const double WzRug = it.Vorm == ItemVorm::U ? g.WelzRug : g.Welz;
  double A = g.A, Iy = g.Iy, Wy = g.Wely;
  SchalenDoorsnedeGrootheden(Eenheden, A, Iy, Wy);
  // The scaling call takes one area, one inertia and one modulus, so three passes cover the
  // values; a2 and a3 are fresh copies of the unscaled area, since reusing A would scale it twice.
  double a2 = g.A, Iz = g.Iz, Wz = g.Welz;
  SchalenDoorsnedeGrootheden(Eenheden, a2, Iz, Wz);
  double a3 = g.A, ItM = It, WzL = WzRug;
  SchalenDoorsnedeGrootheden(Eenheden, a3, ItM, WzL);
  u.A = A;
  u.Iy = Iy;
  u.Iz = Iz;
  u.It = ItM;
  u.WyBoven = u.WyOnder = Wy;
  u.WzLinks = WzL;
  u.WzRechts = Wz;
  uit = u;
  return true;
}
