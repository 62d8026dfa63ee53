/*
 * Samples the design spectrum of an earthquake record and draws it with axes, grid, curve and
 * legend through the abstract Canvas. TekenSpectrum drives the rest: it takes the points from
 * SpectrumKromme, fits the axis ranges to them, maps values to pixels and places the texts by the
 * widths that the caller's TekstMaat reports. That measure has to match the font the canvas draws
 * with, or labels go off centre and the legend outgrows its box.
 */
#include "earthquake/spectrumplot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "earthquake/spectrum.h"
#include "texts/localizer.h"

namespace {

std::string F53(double x) {
  char t[64];
  std::snprintf(t, sizeof t, "%5.3f", x);
  return t;
}

constexpr Kleur kRoom = Kleur::Delphi(0xF0FBFF);  // cream

}  // namespace

std::vector<SpectrumPunt> SpectrumKromme(const TAardbeving& a, bool verticaal) {
  std::vector<SpectrumPunt> p;
  for (int i = 0; i <= 50; ++i) {
    // Dividing a whole counter keeps rounding from piling up, as it would with T += 0.1: i = 50
    // gives exactly 5.0.
    const double T = i / 10.0;
    p.push_back({T, SpectrumVerhouding(a, verticaal, T)});
  }
  return p;
}

std::vector<std::string> SpectrumLegenda(const TAardbeving& a, bool verticaal, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  // "Behaviour factor q:" + ": " would show two colons.
  auto Naam = [&](int n) {
    const std::string t = T(n);
    return t + (!t.empty() && t.back() == ':' ? " " : ": ");
  };
  std::vector<std::string> r;
  r.push_back(T(verticaal ? 4632 : 4631) + T(4627));
  r.push_back(Naam(4617) + std::string(1, a.BodemType));
  r.push_back(Naam(4618) + std::to_string(a.SpectrumType));
  r.push_back(T(4625) + " (agR):" + F53(a.PiekVersnelling_agR));
  if (verticaal) r.push_back("avg = " + F53(VerticaleVerhouding(a.SpectrumType)) + "*agR");
  r.push_back(Naam(4619) + F53(a.GedragsFactor));
  r.push_back(Naam(4620) + F53(a.ImportanceFactor));
  return r;
}

std::string AsLabel(double x) {
  char t[64];
  std::snprintf(t, sizeof t, "%.2f", x);
  std::string s = t;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The loop stops at the point, so zeros before it survive: "10.00" becomes "10." and here "10",
  // while "2.50" has become "2.5". A small negative such as -0.001 prints as "-0.00" and ends as
  // "-0", hence the last test.
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

TekstMaat GeschatteTekstMaat() {
  // Counts bytes, so a letter stored in two bytes is taken as 12 px; "00.00" gives 30.
  return {[](std::string_view s) { return static_cast<int>(6 * s.size()); }, 13};
}

void TekenSpectrum(Canvas& c, const TAardbeving& a, bool verticaal, int taal, const TekstMaat& maat) {
  const std::vector<SpectrumPunt> p = SpectrumKromme(a, verticaal);
  // 1. Ranges: T from the smallest to the largest, y from 0 to the largest; each limit
  //    rounded away from zero.
  double tMin = p.front().T, tMax = p.front().T, yMax = 0;
  for (const SpectrumPunt& q : p) {
    tMin = std::min(tMin, q.T), tMax = std::max(tMax, q.T), yMax = std::max(yMax, q.y);
  }
  // A largest ordinate of 2.3 gives an axis up to 3, and 0.6 one up to 1. The two tests that
  // follow keep both spans above zero, since X and Y divide by them.
  auto weg = [](double x) { return x > 0 ? std::ceil(x) : std::floor(x); };
  tMin = weg(tMin), tMax = weg(tMax), yMax = weg(yMax);
  if (tMax <= tMin) tMax = tMin + 1;
  if (yMax <= 0) yMax = 1;
  // 2. The plot field.
  const int h = maat.hoogte;
  // Room for the labels beside the field and the caption above it; with the estimated measure
  // links is 46 and boven 34.
  const int links = 16 + maat.breedte("00.00"), boven = 2 * h + 8;
  const int rechts = c.Breedte() - 16, onder = c.Hoogte() - 2 * h - 14;
  // Nothing has been drawn yet, so a target that is too small stays untouched.
  if (rechts - links < 40 || onder - boven < 40) return;
  auto X = [&](double t) { return links + static_cast<int>(std::lround((t - tMin) / (tMax - tMin) * (rechts - links))); };
  // Pixels count downwards, so the height is taken off onder: y = 0 lies on the lower border, yMax
  // on the upper.
  auto Y = [&](double y) { return onder - static_cast<int>(std::lround(y / yMax * (onder - boven))); };
  c.ZetTekenGebied(0, 0, c.Breedte(), c.Hoogte(), false);
  c.ZetPen({kleuren::Zwart, PenStijl::Doorgetrokken, 1});
  c.ZetPenseel({PenseelStijl::Vol, kRoom});
  c.Rechthoek(links, boven, rechts, onder);
  // 3. Grid, ticks and labels: 11 on each axis.
  const LettertypeInstelling font{"Arial", 8, kleuren::Zwart, false};
  c.ZetLettertype(font);
  for (int i = 0; i <= 10; ++i) {
    const double t = tMin + (tMax - tMin) * i / 10, y = yMax * i / 10;
    const int x = X(t), yy = Y(y);
    c.ZetPen({kleuren::Grijs, PenStijl::Stippel, 1});
    // The first and last lines would fall on the black border, so the nine inner ones are drawn.
    if (i > 0 && i < 10) {
      c.Lijn(x, boven + 1, x, onder - 1);
      c.Lijn(links + 1, yy, rechts - 1, yy);
    }
    c.ZetPen({kleuren::Zwart, PenStijl::Doorgetrokken, 1});
    c.Lijn(x, onder, x, onder + 4);
    c.Lijn(links - 4, yy, links, yy);
    const std::string tl = AsLabel(t), yl = AsLabel(y);
    c.Tekst(x - maat.breedte(tl) / 2, onder + 6, tl);
    c.Tekst(links - 6 - maat.breedte(yl), yy - h / 2, yl);
  }
  // 4. Axis captions.
  c.Tekst(links, boven - h - 4, "Sd(T)/ag");
  const std::string onderschrift = TResourceLocalizer::Tekst(taal, 4629) + " T [s]";
  c.Tekst((links + rechts - maat.breedte(onderschrift)) / 2, onder + h + 10, onderschrift);
  // 5. The curve with a cross at every point.
  c.ZetTekenGebied(0, 0, c.Breedte(), c.Hoogte(), false);
  c.ZetPen({kleuren::Zwart, PenStijl::Doorgetrokken, 2});
  for (std::size_t i = 1; i < p.size(); ++i) c.Lijn(X(p[i - 1].T), Y(p[i - 1].y), X(p[i].T), Y(p[i].y));
  c.ZetPen({kleuren::Zwart, PenStijl::Doorgetrokken, 1});
  for (const SpectrumPunt& q : p) {
    const int x = X(q.T), y = Y(q.y);
    c.Lijn(x - 3, y - 3, x + 4, y + 4);
    c.Lijn(x - 3, y + 3, x + 4, y - 4);
  }
  // 6. The legend at the top right of the plot field, when it fits there.
  const std::vector<std::string> regels = SpectrumLegenda(a, verticaal, taal);
  const int pitch = h + 2;
  int breedst = 0, aantal = 0;
  for (const std::string& r : regels) {
    // Empty lines are skipped here and in the drawing loop alike; otherwise the box height would
    // not match the text.
    if (r.empty()) continue;
    breedst = std::max(breedst, maat.breedte(r));
    ++aantal;
  }
  const int bw = breedst + pitch / 2 + 8, bh = aantal * pitch + 2;
  const int bx2 = rechts - 6, bx1 = bx2 - bw, by1 = boven + 6, by2 = by1 + bh;
  // The legend comes last, so leaving here drops nothing else. Six lines at h = 13 have a pitch of
  // 15 and need 6 * 15 + 2 = 92 px.
  if (bx1 < links - 2 || by2 > onder - 2) return;
  c.ZetPen({kleuren::Zwart, PenStijl::Doorgetrokken, 1});
  c.ZetPenseel({PenseelStijl::Vol, kleuren::Wit});
  c.Rechthoek(bx1, by1, bx2, by2);
  c.ZetLettertype({"Arial", 8, kleuren::Rood, false});
  int y = by1 + 1;
  for (const std::string& r : regels) {
    if (r.empty()) continue;
    c.Tekst(bx1 + 3, y, r);
    y += pitch;
  }
}
