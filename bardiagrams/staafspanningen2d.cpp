/*
 * Derives edge stresses and required reinforcement from a force distribution that has already been
 * computed. Both line functions walk the same n + 1 points, take the section at each point and
 * keep running extremes next to the values. A bar given by section values uses its stored area and
 * moduli; a rectangular bar gets them from its width and the interpolated height. The predicates
 * tell a caller beforehand which of the two results suits a bar.
 */
#include "bardiagrams/staafspanningen2d.h"

#include <algorithm>

#include "bardiagrams/krachtsverdeling2d.h"
#include "core/tabelelement.h"
#include "design/beton/wapening.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

// Bars count from 1 and table rows from 0, hence the shift; the column index is passed on
// unchanged.
double Beton(const Model& m, int staaf, int kolom) {
  return Elem(Elem(m.StEig.StaafGewapendbeton, static_cast<std::size_t>(staaf - 1)),
              static_cast<std::size_t>(kolom));
}

}  // namespace

double SpanningsFactor2D(const std::array<unsigned char, 2>& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return 0.001;
      case 2: return 1000.0;
      case 3: return 1e-6;
      case 4: return 1.0;
    }
    // An unlisted second code leaves the stress unscaled.
    return 1.0;
  }
  // One square foot is 144 square inches, so 288 lb/ft² is shown as 2 lb/in².
  return e[1] == 2 ? 1.0 / 144.0 : 1.0;
}

VezelSpanningen2D VezelSpanningenDoorsnede2D(const std::array<unsigned char, 2>& eenheden,
                                             double N, double M, double A, double WBoven,
                                             double WOnder) {
  const double f = SpanningsFactor2D(eenheden);
  const double sN = N / A;
  return {f * (sN + M / WBoven), f * (sN - M / WOnder)};
}

VezelSpanningen2D VezelSpanningenRechthoek2D(const std::array<unsigned char, 2>& eenheden,
                                             double N, double M, double b, double h) {
  // With b = 300 and h = 500, W is 12.5e6; M = 100e6 without N then gives +8 above and −8 under at
  // factor 1.
  const double W = b * h * h / 6;
  return VezelSpanningenDoorsnede2D(eenheden, N, M, b * h, W, W);
}

double HoogteOpPlaats2D(const Model& m, int staaf, double x, double L) {
  if (IsPrismatisch(m, staaf)) return 0.0;
  const double hI = SE(m, staaf, SE2D::HoogteI), hJ = SE(m, staaf, SE2D::HoogteJ);
  // Linear taper: heights 400 and 600 over L = 5 give 480 at x = 2.
  return L != 0 ? hI + (hJ - hI) * x / L : hI;
}

bool IsWapeningsStaaf2D(const Model& m, int staaf) {
  return !IsPrismatisch(m, staaf) && m.WapeningsBerekening2D &&
         Elem(m.StEig.WapeningsStaaf, static_cast<std::size_t>(staaf - 1));
}

bool SpanningenBerekenbaar(const Model& m, int staaf) {
  // Stored moduli are divisors in the stress formula, so both must be positive; a rectangular bar
  // builds its own from b and h and needs no such test.
  if (IsPrismatisch(m, staaf))
    return SE(m, staaf, SE2D::WBoven) > 0 && SE(m, staaf, SE2D::WOnder) > 0;
  return !IsWapeningsStaaf2D(m, staaf);
}

SpanningsLijnen2D VezelSpanningenLangsStaaf2D(const Model& m, const Krachtsverdeling2D& kv) {
  SpanningsLijnen2D s;
  const int n = kv.AantalPuntenPerStaaf, b = kv.Staaf;
  s.Boven.assign(n + 1, 0.0);
  s.Onder.assign(n + 1, 0.0);
  const bool prismatisch = IsPrismatisch(m, b);
  // Besides returning the stresses, each call widens the extremes in s. The choice by section kind
  // matters: HoogteOpPlaats2D gives 0 for a prismatic bar, which would make the rectangle's area
  // and modulus zero.
  auto spanningen = [&](double x, double N, double M) {
    const VezelSpanningen2D v =
        prismatisch ? VezelSpanningenDoorsnede2D(m.Eenheden, N, M, SE(m, b, SE2D::A),
                                                 SE(m, b, SE2D::WBoven), SE(m, b, SE2D::WOnder))
                    : VezelSpanningenRechthoek2D(m.Eenheden, N, M, SE(m, b, SE2D::Breedte),
                                                 HoogteOpPlaats2D(m, b, x, kv.StaafLengte));
    s.MinimumSpanning1 = std::min(s.MinimumSpanning1, v.Boven);
    s.MaximumSpanning1 = std::max(s.MaximumSpanning1, v.Boven);
    s.MinimumSpanning2 = std::min(s.MinimumSpanning2, v.Onder);
    s.MaximumSpanning2 = std::max(s.MaximumSpanning2, v.Onder);
    return v;
  };
  for (int i = 0; i <= n; ++i) {
    const VezelSpanningen2D v = spanningen(kv.Plaats(i), kv.NormaalKrachtVerdeling[i], kv.MomentVerdeling[i]);
    s.Boven[i] = v.Boven, s.Onder[i] = v.Onder;
  }
  // The special places take part in the extremes.
  for (const Krachtsverdeling2D::TussenPunt& t : kv.TussenPunten)
    for (const auto* w : {&t.Voor, &t.Na}) spanningen(t.x, (*w)[0], (*w)[2]);
  return s;
}

WapeningsLijnen2D WapeningLangsStaaf2D(const Model& m, const Krachtsverdeling2D& kv,
                                       const TKrachtsverdeling& W1, const TKrachtsverdeling& W2,
                                       const TKrachtsverdeling& V, int huidigGeval) {
  WapeningsLijnen2D w;
  const int n = kv.AantalPuntenPerStaaf, b = kv.Staaf;
  w.WapeningBovenLijn.assign(n + 1, 0.0);
  w.WapeningOnderLijn.assign(n + 1, 0.0);
  const double fck = Beton(m, b, 1), fyk = Beton(m, b, 2);
  const double cBoven = Beton(m, b, 3), cOnder = Beton(m, b, 4);
  const double breedte = SE(m, b, SE2D::Breedte);
  for (int i = 0; i <= n; ++i) {
    // The height is taken anew at each point while width and concrete values hold for the whole
    // bar. W1, W2 and V go in whole with index i, so they must be laid out on the same points as
    // kv.
    const WapeningInPunt2D p =
        BerekenWapening2D(m, i, W1, W2, fck, fyk, kv.NormaalKrachtVerdeling[i], V, cBoven, cOnder,
                          HoogteOpPlaats2D(m, b, kv.Plaats(i), kv.StaafLengte), breedte, huidigGeval);
    w.WapeningBovenLijn[i] = p.AsBoven;
    w.WapeningOnderLijn[i] = p.AsOnder;
    // Only the regular points count here; unlike the stress extremes, these leave out
    // TussenPunten.
    w.MinimumWapeningBoven = std::min(w.MinimumWapeningBoven, p.AsBoven);
    w.MaximumWapeningBoven = std::max(w.MaximumWapeningBoven, p.AsBoven);
    w.MinimumWapeningOnder = std::min(w.MinimumWapeningOnder, p.AsOnder);
    w.MaximumWapeningOnder = std::max(w.MaximumWapeningOnder, p.AsOnder);
  }
  return w;
}
