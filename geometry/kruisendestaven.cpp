/*
 * Finds pairs of bars that cross or touch and has them split after a question to the user. A grid
 * over the bars' boxes yields candidate pairs, which are handled in ascending order; for each, the
 * closest points of the two lines decide between crossing, touching and neither. The splits come
 * from the caller as callbacks that change the model during the loop, so bar ends are read anew
 * for every pair and new bars are fed back into the grid. The last answer is remembered across
 * pairs and steers the later ones.
 */
#include "geometry/kruisendestaven.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/shell.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace {

double Dot3(const Punt3& a, const Punt3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Punt3 Min3(const Punt3& a, const Punt3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

struct Einden {
  Punt3 P1{}, P2{};
  bool geldig = false;
};

/// The end points of bar `staaf`: its nodes, moved by its offsets when `excentrisch`.
Einden EindenVan(const Model& m, int staaf, bool drieD, bool excentrisch) {
  Einden e;
  if (staaf < 1 || static_cast<std::size_t>(staaf) > m.StaafKnopen.size()) return e;
  const auto& s = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  if (s[0] < 1 || s[0] > m.AantalKnopen || s[1] < 1 || s[1] > m.AantalKnopen) return e;
  const std::size_t assen = drieD ? 3 : 2;
  const std::vector<double> geen;
  const auto& ex = excentrisch ? Elem(m.Excentriciteiten, static_cast<std::size_t>(staaf - 1)) : geen;
  for (int einde = 0; einde < 2; ++einde) {
    const auto& c = Elem(m.KnoopCoordinaten, static_cast<std::size_t>(s[einde] - 1));
    Punt3& p = einde == 0 ? e.P1 : e.P2;
    for (std::size_t a = 0; a < assen; ++a) p[a] = Elem(c, a) + Elem(ex, einde * assen + a);
  }
  e.geldig = true;
  return e;
}

/// A uniform grid of cells over the bars' boxes; a bar is listed in every cell its box
/// (widened by the largest tolerance) touches.
class StaafRaster {
 public:
  StaafRaster(double cel, double marge) : cel_(cel), marge_(marge) {}

  /// Lists bar `b` and calls `buur` for every bar already listed in one of its cells.
  template <class F>
  void Voeg(int b, const Einden& e, F&& buur) {
    long lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
      lo[a] = Index(std::min(e.P1[a], e.P2[a]) - marge_);
      hi[a] = Index(std::max(e.P1[a], e.P2[a]) + marge_);
    }
    for (long i = lo[0]; i <= hi[0]; ++i)
      for (long j = lo[1]; j <= hi[1]; ++j)
        for (long k = lo[2]; k <= hi[2]; ++k) {
          auto& lijst = cellen_[Sleutel(i, j, k)];
          for (int x : lijst) buur(x);
          // Added after the visits, so that a bar does not meet itself in this cell. Two bars that
          // share several cells are reported once per cell; the caller has to drop the duplicates.
          lijst.push_back(b);
        }
  }

 private:
  // Rounding down keeps the cells equally wide across zero: -0.5 falls in cell -1, where a plain
  // cast would put it in cell 0 together with 0.5.
  long Index(double x) const { return static_cast<long>(std::floor(x / cel_)); }
  static std::uint64_t Sleutel(long i, long j, long k) {
    // Each index keeps its low 21 bits, negative ones wrapped, so three fit in 63 bits. Cells
    // 2097152 apart share a key, which only adds candidate pairs; the exact comparison still
    // decides.
    auto u = [](long v) { return static_cast<std::uint64_t>(v) & 0x1FFFFF; };
    return (u(i) << 42) | (u(j) << 21) | u(k);
  }
  double cel_, marge_;
  std::unordered_map<std::uint64_t, std::vector<int>> cellen_;
};

enum class Antwoord { Geen, Ja, Nee };

}  // namespace

double SnijTolerantie(double lengteA, double lengteB, double meterPerEenheid) {
  const double f = meterPerEenheid > 0 ? meterPerEenheid : 1.0;
  // Clamped in metres, then returned in the model's unit. Bars of 20 and 30 m give 5e-5 m; the
  // same bars in mm give 50000 * 0.001 / 1e6 = 5e-5 m, returned as 0.05 mm.
  const double t = (lengteA + lengteB) * f / 1e6;
  return std::clamp(t, 1e-5, 1e-3) / f;
}

double MeterPerLengteEenheid(const Model& m) {
  if (m.Eenheden[0] == 1) return m.Eenheden[1] == 2 || m.Eenheden[1] == 4 ? 0.001 : 1.0;
  return m.Eenheden[1] == 2 ? 0.3048 : 0.0254;
}

Snijpunt SnijpuntStaven(const Punt3& A1, const Punt3& A2, const Punt3& B1, const Punt3& B2, double t) {
  Snijpunt s;
  const Punt3 dA = Min3(A2, A1), dB = Min3(B2, B1);
  auto klein = [t](const Punt3& d) { return std::fabs(d[0]) < t && std::fabs(d[1]) < t && std::fabs(d[2]) < t; };
  // Tested before the divisions below, which need both squared lengths above zero.
  if (klein(dA) || klein(dB)) {
    s.ontaard = true;
    return s;
  }
  const double a = Dot3(dA, dA), w = Dot3(dB, dB), b = Dot3(dB, dA);
  const double C = a * w - b * b;
  // Written as a negation so that a NaN also counts as degenerate. The limit on the squared sine
  // corresponds to an angle of about 1e-6 radian.
  if (!(C / (a * w) >= 1e-12)) {
    s.ontaard = true;
    return s;
  }
  const Punt3 r = Min3(A1, B1);
  const double D = Dot3(dA, r), E = Dot3(dB, r);
  // Minimises the distance between A1 + tA dA and B1 + tB dB. With A from (0,0,0) to (4,0,0) and B
  // from (1,-1,0) to (1,3,0): D = -4, E = 4, b = 0, C = 256, so tA = 64/256 = 0.25 and tB = 4/16 =
  // 0.25, both at (1,0,0). The fractions are not limited to 0..1; the caller judges where they
  // fall.
  s.tA = (b * E - w * D) / C;
  s.tB = (E + b * s.tA) / w;
  for (int k = 0; k < 3; ++k) {
    s.PA[k] = A1[k] + s.tA * dA[k];
    s.PB[k] = B1[k] + s.tB * dB[k];
  }
  return s;
}

SnijUitkomst ControleSnijden(Model& m, bool drieD, const SnijVraag& vraag, Shell& shell, const SnijSplitsingen& splits) {
  SnijUitkomst uit;
  if (m.AantalStaven < 2) return uit;
  const double meter = MeterPerLengteEenheid(m);
  // Offsets are read when the model has them; a split never adds one, so once is enough.
  const bool excentrisch = drieD ? Excentriciteiten3DAanwezig(m) : Excentriciteiten2DAanwezig(m);
  auto T = [&](int n) { return TResourceLocalizer::Tekst(vraag.TaalOffset, n); };

  // The grid: cells about as large as the mean bar.
  std::vector<Einden> einden(static_cast<std::size_t>(m.AantalStaven) + 1);
  double som = 0;
  int geteld = 0;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    einden[static_cast<std::size_t>(b)] = EindenVan(m, b, drieD, excentrisch);
    const Einden& e = einden[static_cast<std::size_t>(b)];
    if (!e.geldig) continue;
    som += std::sqrt(Dot3(Min3(e.P2, e.P1), Min3(e.P2, e.P1)));
    ++geteld;
  }
  // The upper bound of SnijTolerantie, 1 mm in the model's unit. With a smaller margin, bars
  // within tolerance of each other could end up in separate cells and never be compared.
  const double marge = 1e-3 / meter;
  // The lower limit of four margins keeps very short bars from spreading over many cells; 1.0
  // avoids a division by zero when no bar has any length.
  const double cel = geteld > 0 && som > 0 ? std::max(som / geteld, 4 * marge) : 1.0;
  StaafRaster raster(cel, marge);
  // The pairs to compare in order: those of the bars as they are, and (in `erbij`) those
  // of bars made by a split.
  std::vector<std::pair<int, int>> paren;
  for (int b = 1; b <= m.AantalStaven; ++b)
    if (einden[static_cast<std::size_t>(b)].geldig)
      raster.Voeg(b, einden[static_cast<std::size_t>(b)], [&](int a) { paren.push_back({std::min(a, b), std::max(a, b)}); });
  // Removes the repeats from shared cells and gives the order that the merge with erbij depends
  // on.
  std::sort(paren.begin(), paren.end());
  paren.erase(std::unique(paren.begin(), paren.end()), paren.end());
  std::size_t volgende = 0;
  std::set<std::pair<int, int>> erbij;

  // A Yes here lets later touching pairs be split without asking again, while vraagGesteld ends
  // the handling of crossings after any answer, also a No.
  Antwoord laatste = Antwoord::Geen;
  bool vraagGesteld = false;
  auto vraagJNA = [&](const std::string& tekst) {
    const BoxAntwoord a = shell.BoxMetStandaard(BoxSoort::Waarschuwing, tekst, BoxKnoppen::JaNeeAnnuleren, BoxAntwoord::Nee);
    vraagGesteld = true;
    return a;
  };
  // After a split: the bars from `van` on join the grid; their pairs after the current
  // one are compared too.
  auto nieuweStaven = [&](int van, std::pair<int, int> huidig) {
    for (int b = van; b <= m.AantalStaven; ++b)
      if (const Einden e = EindenVan(m, b, drieD, excentrisch); e.geldig)
        raster.Voeg(b, e, [&](int a) {
          const std::pair<int, int> p{std::min(a, b), std::max(a, b)};
          // Only pairs still ahead are queued. With (2,5) current and new bar 9, (3,9) is queued
          // and (1,9) is not.
          if (p > huidig) erbij.insert(p);
        });
  };

  while (volgende < paren.size() || !erbij.empty()) {
    std::pair<int, int> paar;
    // Merges two ascending sources by taking the smaller front pair, so that queued pairs of new
    // bars fall into their place in the order.
    if (erbij.empty() || (volgende < paren.size() && paren[volgende] < *erbij.begin())) {
      paar = paren[volgende++];
    } else {
      paar = *erbij.begin();
      erbij.erase(erbij.begin());
      if (volgende < paren.size() && paren[volgende] == paar) ++volgende;
    }
    const int A = paar.first, B = paar.second;
    // Not taken from einden, which holds the ends from before any split.
    const Einden eA = EindenVan(m, A, drieD, excentrisch), eB = EindenVan(m, B, drieD, excentrisch);
    if (!eA.geldig || !eB.geldig) continue;
    const double LA = std::sqrt(Dot3(Min3(eA.P2, eA.P1), Min3(eA.P2, eA.P1)));
    const double LB = std::sqrt(Dot3(Min3(eB.P2, eB.P1), Min3(eB.P2, eB.P1)));
    const double t = SnijTolerantie(LA, LB, meter);
    const Snijpunt s = SnijpuntStaven(eA.P1, eA.P2, eB.P1, eB.P2, t);
    if (s.ontaard) continue;
    const double ta = t / LA, tb = t / LB;  // the tolerance as fractions of each bar
    auto binnen = [](double x, double lo, double hi) { return lo < x && x < hi; };
    const Punt3 d = Min3(s.PA, s.PB);
    // In space the lines can pass each other at a distance, so places inside both bars are not
    // enough; the closest points must also coincide within the tolerance.
    const bool raak = std::sqrt(Dot3(d, d)) < t;
    // Taken before a split, so that voor + 1 is the first number nieuweStaven adds to the grid.
    const int voor = m.AantalStaven;
    if (binnen(s.tA, ta, 1 - ta) && binnen(s.tB, tb, 1 - tb)) {
      // 1. The bars cross.
      if (!raak || vraagGesteld) continue;
      uit.Staaf1 = A, uit.Staaf2 = B, uit.SnijdendeStaven = true;
      // The drawn bar is compared with B alone: NieuweStaaf gives it the highest number, which
      // makes it the second of its pairs.
      const bool vragen = (vraag.Melding && B == vraag.GetekendStaafNr) || (vraag.Melding && vraag.StaafTabelOpen) ||
                          vraag.GetekendStaafNr == -1;
      if (!vragen) continue;
      const BoxAntwoord a = vraagJNA(T(347) + std::to_string(A) + T(348) + std::to_string(B) + T(349) + "  " + T(4503));
      if (a == BoxAntwoord::Annuleren) {
        uit.Afgebroken = true;
        return uit;
      }
      laatste = a == BoxAntwoord::Ja ? Antwoord::Ja : Antwoord::Nee;
      if (laatste == Antwoord::Ja && splits.InPunt(m, A, B, s.PA) > 0) {
        uit.Verbonden = true;
        nieuweStaven(voor + 1, paar);
      }
      continue;
    }
    // 2. - 5. An end node of one bar rests on the other.
    int N = 0, R = 0, S = 0;
    const auto& kA = m.StaafKnopen[static_cast<std::size_t>(A - 1)];
    const auto& kB = m.StaafKnopen[static_cast<std::size_t>(B - 1)];
    // N is the resting end node, R the bar it belongs to and S the bar to split. For a 5 m bar
    // with t = 1e-5 m, an end counts as resting when its fraction lies within 2e-6 of 0 or 1.
    if (binnen(s.tA, ta, 1 - ta) && binnen(s.tB, 1 - tb, 1 + tb)) N = kB[1], R = B, S = A;
    else if (binnen(s.tA, ta, 1 - ta) && binnen(s.tB, -tb, tb)) N = kB[0], R = B, S = A;
    else if (binnen(s.tA, 1 - ta, 1 + ta) && binnen(s.tB, tb, 1 - tb)) N = kA[1], R = A, S = B;
    else if (binnen(s.tA, -ta, ta) && binnen(s.tB, tb, 1 - tb)) N = kA[0], R = A, S = B;
    // N stays 0 when the bars meet end to end, as at a shared node, or when the closest points lie
    // outside a bar; there is nothing to split then.
    if (N == 0 || !raak) continue;
    // After a No the question returns for the next touching pair; after a Yes the split follows
    // directly.
    if (laatste != Antwoord::Ja) {
      const std::string sS = std::to_string(S);
      const BoxAntwoord a = vraagJNA(T(1529) + std::to_string(N) + T(4431) + std::to_string(R) + T(4432) + sS + T(4433) +
                                     sS + ". " + T(4043) + "; " + T(4434));
      if (a == BoxAntwoord::Annuleren) {
        uit.Afgebroken = true;
        return uit;
      }
      laatste = a == BoxAntwoord::Ja ? Antwoord::Ja : Antwoord::Nee;
    }
    if (laatste == Antwoord::Ja && splits.InKnoop(m, S, N)) {
      uit.Verbonden = true;
      nieuweStaven(voor + 1, paar);
    }
  }
  if (laatste == Antwoord::Ja) shell.Box(BoxSoort::Informatie, T(4435), BoxKnoppen::OK);
  return uit;
}
