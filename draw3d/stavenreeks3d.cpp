/*
 * Evaluates a list of bars and draws their result diagrams end to end in one to four panels with
 * the same length scale. TekenStavenreeks3D first keeps the lines of the valid bars in R3Staaf
 * records, then widens the R3Paneel ranges with them, lays out the page, and last turns the kept
 * values into pixels. R3Pagina carries the margins and SchaalX that R3Assen and the curves both
 * read, so these are set before either draws. Ticks and curves also share a baseline and a
 * vertical scale per panel. Faults of a bar go to the returned result and to a red header line.
 */
#include "draw3d/stavenreeks3d.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bardiagrams/afrondenwaarde.h"
#include "draw2d/omhullendepagina.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/omhullenden3d.h"
#include "results3d/wapening3d.h"
#include "texts/localizer.h"

namespace {

constexpr Kleur kR3Kleur1{224, 255, 255};  // the header band
constexpr Kleur kR3Kleur2{255, 250, 207};  // the title strips
// Divisions asked of the distribution for a bar, whatever its length, so a short bar gets its
// points closer together than a long one.
constexpr int kR3Delingen = 200;

int R3Rnd(double v) { return RondPixel(v); }

// Text longer than ten characters is cut after the tenth, which keeps the tick labels narrow:
// 1234567.891 becomes 1234567.89.
std::string R3Getal(double v, bool emacht) {
  std::string s = emacht ? FormatFloat(Formaat00E00, v) : StrFixed(v, 8, 3);
  return s.size() > 10 ? s.substr(0, 10) : s;
}

/// One bar of the series with what its spans draw.
struct R3Staaf {
  int staaf = 0;
  // Distance from the start of the series to this bar, the sum of the lengths before it; the
  // curves are placed by it.
  double begin = 0;
  Krachtsverdeling3D v;
  /// Per panel the main line and the extra lines (the shifted moment lines or the cut-off
  /// shear line of the design), n + 1 values each.
  std::vector<std::vector<double>> hoofd;
  // Resized to the length of `hoofd` after the evaluation, so both passes may index it with the
  // panel number even when a tab has no extra lines.
  std::vector<std::vector<std::vector<double>>> extra;
  /// Per panel the values at the special places between the points (stresses and unity
  /// checks), for the range only.
  std::vector<std::vector<double>> tussen;
};

/// A panel: strip top T, bottom B, its range, the title in its strip and on its y axis.
struct R3Paneel {
  int T = 0, B = 0;
  // The ends start crossed over, so the first value replaces both, and max < min afterwards means
  // that the panel received no value.
  double min = 1e28, max = -1e28;
  std::string strip, as;
};

// Chooses the rule for the range, the place of the axes, the value drawn at the baseline and the
// way labels are written; several tabs share one kind.
enum class R3Soort { Kracht, Spanning, Unity, Wapening };

/// The drawing state of the page, on the page base of the pages along a bar.
class R3Pagina : public omhullendepagina::Basis<R3Pagina> {
 public:
  R3Pagina(Tekenaar2D& t, const StaafDiagramOpties2D& o) : Basis(t, o.taalOffset, o.kleurverloop), o_(o) {}
  const StaafDiagramOpties2D& o_;
  // Strip height and tick size in pixels. They start at 0 and are filled in by TekenStavenreeks3D
  // before the panels are made.
  int Hs = 0, r = 0;

  // The fill comes first, with an empty pen; the border follows with an empty brush, because a
  // full brush would paint over the fill.
  void Strip(int top, int hoogte) {
    if (o_.kleurverloop) {
      t_.ZetPen(kR3Kleur2, PenStijl::Leeg, 1);
      t_.ZetPenseel(PenseelStijl::Vol, kR3Kleur2);
      t_.TekenRechthoek(0, top, W, top + hoogte);
    }
    t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
    t_.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1);
    t_.TekenRechthoek(0, top, W, top + hoogte);
  }
  // Turns a length along the series into a screen x. SchaalX must hold the scale of the whole
  // series by then, or ticks and curves land elsewhere.
  int SX(double x) const { return mX + R3Rnd(x * SchaalX); }
};

/// Widens `p` to hold every value of `l`.
void R3Neem(R3Paneel& p, const std::vector<double>& l) {
  // A NaN leaves the range as it was: both comparisons fail and the running value, the first
  // argument, is returned.
  for (double v : l) p.min = std::min(p.min, v), p.max = std::max(p.max, v);
}

/// Finishes a force range: rounded, never empty, holding zero; a range of nothing but
/// rounding noise becomes −1..1.
void R3KrachtBereik(R3Paneel& p) {
  // A panel without values still has its ends crossed over; it is treated as all zeros.
  if (p.max < p.min) p.min = p.max = 0;
  p.max = AfrondenWaarde(p.max), p.min = AfrondenWaarde(p.min);
  // Equal ends get a small gap, so that the vertical scale can be divided by max - min.
  if (p.max == p.min) p.max = p.min + 0.0001;
  // A product of zero or more means that both ends lie on one side of zero or touch it. The end
  // nearest to zero is then moved to it: 20..80 becomes 0..80 and -80..-20 becomes -80..0.
  if (p.max * p.min >= 0) {
    if (p.max > 0) p.min = 0;
    else p.max = 0;
  }
  if (std::fabs(p.max) < 0.00001 && std::fabs(p.min) < 0.00001) p.min = -1, p.max = 1;
}

void R3Assen(R3Pagina& p, const R3Paneel& q, R3Soort soort, double totaal, int basis, double schaalY) {
  Tekenaar2D& t = p.t_;
  const int r = p.r;
  t.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1);
  int ya, xA, yt;
  // For forces and stresses the x axis lies 0.65 margin above the panel bottom while the lowest
  // value lies a whole margin above it, so the curve stays clear of the axis. For reinforcement
  // and unity checks the axis is the zero line itself.
  if (soort == R3Soort::Wapening) {
    ya = basis, xA = R3Rnd(0.6 * p.mX), yt = q.T + p.Hs + R3Rnd(0.3 * p.mY);
  } else if (soort == R3Soort::Unity) {
    ya = p.H - p.mY, xA = R3Rnd(0.5 * p.mX), yt = p.Y(0.2) - p.Y(0.04);
  } else {
    ya = q.B - R3Rnd(0.65 * p.mY), xA = R3Rnd(0.5 * p.mX), yt = R3Rnd(0.5 * p.mY) + q.T + p.Hs;
  }
  const int xE = p.W - R3Rnd(0.5 * p.mX);
  t.TekenLijn(xA, ya, xE, ya);
  t.TekenLijn(xE, ya, xE - r, ya - r);  // arrow heads pointing right and up
  t.TekenLijn(xE, ya, xE - r, ya + r);
  t.TekenLijn(xA, ya, xA, yt);
  t.TekenLijn(xA, yt, xA - r, yt + r);
  t.TekenLijn(xA, yt, xA + r, yt + r);
  p.Font(-3, kleuren::Paars);
  t.SchrijfTekst(5, yt - R3Rnd(0.55 * p.Hs), q.as);
  p.Font(-3, kleuren::Zwart);
  // Eleven ticks divide the whole series, not the separate bars: a total length of 12 gives 0,
  // 1.2, 2.4 and so on up to 12.
  for (int k = 0; k <= 10; ++k) {
    const double x = k * totaal / 10;
    const int sx = p.SX(x);
    t.TekenLijn(sx, ya - r, sx, ya + r);
    t.SchrijfTekst(sx + 1, ya + 1, R3Getal(x, p.o_.emacht));
  }
  // The y ticks at the heights of their values.
  const int k = soort == R3Soort::Unity ? 10 : 5;
  // Forces and stresses run from min to max in five steps: -100..150 gives -100, -50, 0, 50, 100
  // and 150. Reinforcement and unity checks run from 0 to max, the latter in ten steps.
  for (int j = 0; j <= k; ++j) {
    const double v = soort == R3Soort::Kracht || soort == R3Soort::Spanning ? q.min + j * (q.max - q.min) / k
                                                                             : j * q.max / k;
    const int sy = basis - R3Rnd((v - (soort == R3Soort::Kracht || soort == R3Soort::Spanning ? q.min : 0)) * schaalY);
    t.TekenLijn(xA - r, sy, xA + r, sy);
    t.SchrijfTekst(1, sy, R3Getal(v, p.o_.emacht));
  }
  p.Font(-3, kleuren::Paars);
  t.SchrijfAsNaam(p.X(0.95), ya - 3 * r, xE, ya, p.T(1986), t.OppervlakVak());
  p.Font(-3, kleuren::Zwart);
}

}  // namespace

// All bars are evaluated before the first stroke, since the scales depend on the longest series
// and the largest value. An exception from KrachtsverdelingStaaf3D is not caught here, so it
// leaves the surface without a half-drawn page.
StavenreeksUitkomst3D TekenStavenreeks3D(const StaafDiagramBron3D& bron, const std::vector<int>& staven,
                                        const std::string& tekst, const StaafDiagramOpties2D& o, Tekenaar2D& t) {
  const Model& m = bron.m;
  StavenreeksUitkomst3D uit;
  uit.pagina = StaafPaginaKeuze3D(m, o.tab);
  const StaafPagina3D pg = uit.pagina;
  // `getoond` counts from 0 and the case and combination numbers from 1, hence the + 1.
  const BelastingKeuze3D keuze =
      o.basis ? BelastingKeuze3D::Basis(o.getoond + 1) : BelastingKeuze3D::Combinatie(o.getoond + 1);
  const bool verschoven = m.Wapening3DAanwezig && MomentVerschuivingAan3D(m);

  // 1. First pass: every bar evaluated once, its spans' lines kept.
  std::vector<R3Staaf> reeks;
  for (int staaf : staven) {
    R3Staaf s;
    s.staaf = staaf;
    // The start is taken before the length is added: bars of 3, 5 and 2 start at 0, 3 and 8 and
    // make a total of 10.
    s.begin = uit.totaleLengte;
    s.v = KrachtsverdelingStaaf3D(m, bron.r, staaf, keuze, kR3Delingen, bron.aardbeving);
    uit.begin.push_back(s.begin);
    uit.totaleLengte += s.v.StaafLengte;
    // The start and length of an invalid bar are already counted at this point, so the bars after
    // it keep their place; leaving it out of `reeks` is what keeps its span empty.
    if (!s.v.Geldig) {
      uit.ongeldig.push_back(staaf);
      continue;
    }
    const Krachtsverdeling3D& v = s.v;
    // Covers the design lines, the checks and the reinforcement of one bar, so a failure there
    // costs that bar its curves and not the whole page.
    try {
      switch (pg) {
        case StaafPagina3D::Momenten:
        case StaafPagina3D::Krachten: {
          std::optional<WapeningsLijnen3D> y, z;
          if (verschoven) y = GetoondeOntwerpLijnen3D(bron, v, RichtingY), z = GetoondeOntwerpLijnen3D(bron, v, RichtingZ);
          if (pg == StaafPagina3D::Momenten) {
            s.hoofd = {v.MomentVerdeling, v.MomentYVerdeling, v.MomentZVerdeling};
            // The lists follow the panel order. The first panel, torsion, has no shifted lines,
            // and without the moment shift the other two are empty as well.
            s.extra = {{}, y ? std::vector<std::vector<double>>{y->Positief, y->Negatief} : std::vector<std::vector<double>>{},
                       z ? std::vector<std::vector<double>>{z->Positief, z->Negatief} : std::vector<std::vector<double>>{}};
          } else {
            // Vy is the shear of bending about z, Vz that of bending about y.
            s.hoofd = {v.NormaalKrachtVerdeling, v.DwarsKrachtYVerdeling, v.DwarsKrachtZVerdeling};
            s.extra = {{}, z ? std::vector<std::vector<double>>{z->Dwarskracht} : std::vector<std::vector<double>>{},
                       y ? std::vector<std::vector<double>>{y->Dwarskracht} : std::vector<std::vector<double>>{}};
          }
          break;
        }
        case StaafPagina3D::Spanningen:
        case StaafPagina3D::UnityCheck: {
          ControlesLangsStaaf3D c = BerekenControlesStaaf3D(bron, v);
          // The same message from several bars is kept once, which keeps the header line short.
          for (const std::string& f : c.fouten)
            if (std::find(uit.fouten.begin(), uit.fouten.end(), f) == uit.fouten.end()) uit.fouten.push_back(f);
          if (pg == StaafPagina3D::Spanningen) s.hoofd = {c.max, c.min}, s.tussen = {c.tussenMax, c.tussenMin};
          else s.hoofd = {c.unity}, s.tussen = {c.tussenUnity};
          break;
        }
        case StaafPagina3D::Wapening:
        case StaafPagina3D::DwarskrachtWapening: {
          WapeningLangsStaaf3D w = BerekenWapeningStaaf3D(bron, v);
          if (pg == StaafPagina3D::Wapening) s.hoofd = {w.vlak[0], w.vlak[1], w.vlak[2], w.vlak[3]};
          else s.hoofd = {w.asw[0], w.asw[1]};
          break;
        }
      }
    } catch (const std::exception& e) {
      if (std::find(uit.fouten.begin(), uit.fouten.end(), e.what()) == uit.fouten.end()) uit.fouten.push_back(e.what());
      // Drops the lines of the failed bar. The later loops run over `hoofd`, so an empty list
      // skips the bar for the ranges and for the drawing.
      s.hoofd.clear();
    }
    s.extra.resize(s.hoofd.size());
    reeks.push_back(std::move(s));
  }

  // 2. The panels and their ranges, from the lines the second pass draws.
  R3Pagina p(t, o);
  // Margins, strip height and tick size follow the picture size; `maak`, the strips and the scales
  // below read them.
  p.mX = p.X(0.07), p.mY = p.Y(0.07), p.Hs = p.Y(0.04), p.r = p.Y(0.01);
  const int W = p.W, H = p.H;
  R3Soort soort = R3Soort::Kracht;
  std::vector<R3Paneel> panelen;
  std::vector<int> basis;  // per panel the screen y of its lowest value (Wapening: the baseline)
  // Makes the panels from their top edges as fractions of the height; a panel ends where the next
  // begins and the last at the page bottom. Tops 0.07, 0.38 and 0.69 give a first panel from 7 %
  // to 38 %. A text list is either empty or as long as `toppen`, because it is read with the same
  // index.
  const auto maak = [&](std::vector<double> toppen, std::vector<int> strips, std::vector<int> assen) {
    for (std::size_t k = 0; k < toppen.size(); ++k) {
      R3Paneel q;
      q.T = p.Y(toppen[k]);
      q.B = k + 1 < toppen.size() ? p.Y(toppen[k + 1]) : H;
      q.strip = strips.empty() ? "" : p.T(strips[k]);
      q.as = assen.empty() ? "" : p.T(assen[k]);
      panelen.push_back(q);
    }
  };
  const std::string mEenheid = MomentEenheidDiagram3D(m), kEenheid = KrachtEenheidDiagram3D(m);
  switch (pg) {
    case StaafPagina3D::Momenten:
      maak({0.07, 0.38, 0.69}, {3519, 3520, 3521}, {3528, 3511, 3515});
      for (R3Paneel& q : panelen) q.strip += mEenheid + " ***";
      break;
    case StaafPagina3D::Krachten:
      maak({0.07, 0.38, 0.69}, {3522, 3523, 3524}, {2261, 3514, 3518});
      for (R3Paneel& q : panelen) q.strip += kEenheid + " ***";
      break;
    case StaafPagina3D::Spanningen:
      soort = R3Soort::Spanning;
      maak({0.07, 0.5}, {3535, 3536}, {2175, 2175});
      for (R3Paneel& q : panelen) q.strip += m.Eenheden[0] == 1 ? "  [N/mm2]  ***" : "  [lb/in2]  ***";
      break;
    case StaafPagina3D::UnityCheck:
      soort = R3Soort::Unity;
      maak({0.07}, {}, {1835});
      break;
    case StaafPagina3D::Wapening:
      soort = R3Soort::Wapening;
      maak({0.07, 0.3025, 0.535, 0.7675}, {}, {2067, 2067, 2067, 2067});
      panelen[0].strip = p.T(1720) + " " + p.T(4870) + p.T(4876);
      panelen[1].strip = p.T(1720) + " " + p.T(4871) + p.T(4876);
      panelen[2].strip = p.T(1720) + " " + p.T(4872) + p.T(4877);
      panelen[3].strip = p.T(1720) + " " + p.T(4873) + p.T(4877);
      break;
    case StaafPagina3D::DwarskrachtWapening:
      soort = R3Soort::Wapening;
      maak({0.07, 0.535}, {}, {2067, 2067});
      panelen[0].strip = p.T(4888) + p.T(4876);
      panelen[1].strip = p.T(4888) + p.T(4877);
      break;
  }
  if (soort == R3Soort::Wapening)
    for (R3Paneel& q : panelen)
      q.as += pg == StaafPagina3D::Wapening ? " [mm2]" : std::string(" [mm2]") + (WapeningInMeter3D(m) ? " /'m" : " /'mm");
  for (const R3Staaf& s : reeks) {
    // Both bounds are needed: a failed bar has no lines, and the panel count depends on the tab.
    for (std::size_t k = 0; k < s.hoofd.size() && k < panelen.size(); ++k) {
      R3Neem(panelen[k], s.hoofd[k]);
      for (const auto& e : s.extra[k]) R3Neem(panelen[k], e);
      if (k < s.tussen.size()) R3Neem(panelen[k], s.tussen[k]);
    }
    // The forces between the points too (a peak under a point load).
    if (soort == R3Soort::Kracht && s.hoofd.size() == 3 && panelen.size() == 3 && s.v.Geldig) {
      const Extremen3D& e = s.v.Extremen;
      const bool mom = pg == StaafPagina3D::Momenten;
      R3Neem(panelen[0], mom ? std::vector<double>{e.MinMomentX, e.MaxMomentX}
                             : std::vector<double>{e.MinNormaalKracht, e.MaxNormaalKracht});
      R3Neem(panelen[1], mom ? std::vector<double>{e.MinMomentY, e.MaxMomentY}
                             : std::vector<double>{e.MinDwarsKrachtY, e.MaxDwarsKrachtY});
      R3Neem(panelen[2], mom ? std::vector<double>{e.MinMomentZ, e.MaxMomentZ}
                             : std::vector<double>{e.MinDwarsKrachtZ, e.MaxDwarsKrachtZ});
    }
  }
  double grootsteUnity = 0;
  for (R3Paneel& q : panelen) {
    switch (soort) {
      case R3Soort::Kracht: R3KrachtBereik(q); break;
      case R3Soort::Spanning:
        if (q.max < q.min) q.min = q.max = 0;
        if (q.max == q.min) q.max = q.min + 0.00001;
        break;
      case R3Soort::Unity:
        // The unrounded maximum is kept, because the limit line at 1 is drawn on the real value
        // and not on the rounded top of the axis.
        grootsteUnity = std::max(0.0, q.max);
        q.min = 0, q.max = AfrondenWaarde(grootsteUnity);
        break;
      case R3Soort::Wapening:
        // The lower bound of 0 also catches a panel without values, whose max is still -1e28.
        q.min = 0, q.max = AfrondenWaarde(std::max(0.0, q.max));
        break;
    }
    uit.bereik.emplace_back(q.min, q.max);
  }

  // 3. The header and the strips.
  t.HeelOppervlak();
  if (o.kleurverloop) {
    t.ZetPen(kR3Kleur1, PenStijl::Leeg, 1);
    t.ZetPenseel(PenseelStijl::Vol, kR3Kleur1);
    t.TekenRechthoek(0, 0, W, p.Y(0.07));
  }
  // The empty brush keeps the frame rectangle from covering the header band just filled.
  t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t.ZetPen(kleuren::Rood, PenStijl::Doorgetrokken, 2);
  t.TekenRechthoek(0, 0, W, H);
  if (soort == R3Soort::Unity) {
    p.Strip(panelen[0].T, R3Rnd(1.5 * p.Hs));
    std::string titel = p.T(1835);
    if (OmhullendeControleSoort3D(m) == PuntControleSoort::Elastisch) {
      titel += p.T(m.SpanningsControleEC5 ? 3530 : 3529);
      if (m.KnikControleElastisch && !m.SpanningsControleEC5) titel += p.T(3531);
      if (m.SpanningsControleEC5 && m.KnikControleEC5) titel += p.T(3532);
    } else {
      titel += p.T(3533);
      if (m.KnikControleEC3) titel += p.T(3534);
    }
    // The two title lengths differ when UnityTitel3D adds its optional part; with `alfaCr` filled
    // as well, the extra words are appended and the longer title gets a smaller font.
    const bool algemeen = UnityTitel3D(m, o.taalOffset).size() > UnityTitel3D(m, o.taalOffset, false).size() &&
                          !bron.alfaCr.empty();
    if (algemeen) titel += " (" + p.T(5198) + ")";
    p.Font(algemeen ? -2 : 1, kleuren::Blauw, true);
    t.SchrijfTekst(p.X(0.05), p.Y(0.07) + R3Rnd(0.22 * p.Hs), titel);
  } else {
    for (const R3Paneel& q : panelen) {
      p.Strip(q.T, p.Hs);
      if (soort == R3Soort::Wapening) {
        p.Font(-1, kleuren::Kastanje, true);
        t.SchrijfTekst(p.X(0.1), q.T + p.Y(0.005), q.strip);
      } else {
        p.Font(-2, kleuren::Paars, true);
        t.SchrijfTekst(p.X(0.35), q.T + R3Rnd(0.2 * p.Hs), q.strip);
      }
    }
  }
  p.Font(-2, kleuren::Zwart);
  if (verschoven && pg == StaafPagina3D::Momenten) t.SchrijfTekst(p.X(0.2), R3Rnd(0.8 * p.Hs), p.T(4898));
  if (verschoven && pg == StaafPagina3D::Krachten) t.SchrijfTekst(p.X(0.2), R3Rnd(0.8 * p.Hs), p.T(4897));
  if (pg == StaafPagina3D::Wapening) t.SchrijfTekst(p.X(0.2), R3Rnd(0.8 * p.Hs), p.T(4843));
  t.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1);
  t.TekenLijn(p.X(0.75), 0, p.X(0.75), p.Y(0.07));
  if (m.GeometrischNietLineair3D) {
    p.Font(-2, kleuren::Kastanje, true);
    t.SchrijfTekst(p.X(0.75) + 5, p.Y(0.04), p.T(1766));
  }
  p.Font(-3, kleuren::Rood, true);
  t.SchrijfTekst(p.X(0.75) + 5, p.Y(0.015), o.bestandsNaam);
  p.Font(-2, kleuren::Blauw, true);
  t.SchrijfTekst(p.X(0.05), p.Y(0.008), keuze.BasisBelastingGekozen ? p.T(1771) + StrInt(keuze.Nummer, 2)
                                                                    : p.T(1773) + StrInt(keuze.Nummer, 2));
  bool absoluut = false;
  const std::string omschr = OmschrijvingGeval3D(m, keuze, o.taalOffset, &absoluut);
  const int xo = p.X(keuze.BasisBelastingGekozen ? 0.2 : 0.24);
  p.Font(-4, kleuren::Grijs);
  if (!omschr.empty()) t.SchrijfTekst(xo, p.Y(0.008), omschr);
  if (absoluut) t.SchrijfTekst(xo, p.Y(0.03), p.T(4801));
  p.Font(-3, kleuren::Blauw, true);
  t.SchrijfTekst(p.X(0.55), p.Y(0.015), p.T(Excentriciteiten3DAanwezig(m) ? 1994 : 1995));
  t.SchrijfTekst(p.X(0.05), p.Y(0.0375), p.T(2281) + tekst);
  // One line holds both kinds of trouble: the invalid bars as a list such as (4,7), then the
  // messages, set apart by two spaces.
  if (!uit.ongeldig.empty() || !uit.fouten.empty()) {
    std::string s;
    if (!uit.ongeldig.empty()) {
      s = p.T(2023) + " (";
      for (std::size_t k = 0; k < uit.ongeldig.size(); ++k) s += (k ? "," : "") + IntToStr(uit.ongeldig[k]);
      s += ")";
    }
    for (const std::string& f : uit.fouten) s += (s.empty() ? "" : "  ") + f;
    p.Font(-3, kleuren::Rood, true);
    t.SchrijfTekst(p.X(0.55), p.Y(0.045), s);
  }

  // 4. The axes of every panel.
  p.SchaalX = uit.totaleLengte != 0 ? (W - 2.0 * p.mX) / uit.totaleLengte : 1.0;
  std::vector<double> schaalY;
  // Baselines of the reinforcement panels as fractions of the height. The first lies at 0.28 and
  // its curve rises at most 0.1375 to 0.1425, below the strip, which ends at 0.11.
  const std::vector<double> basislijnen = pg == StaafPagina3D::Wapening ? std::vector<double>{0.28, 0.5125, 0.745, 0.9775}
                                                                       : std::vector<double>{0.5, 0.965};
  for (std::size_t k = 0; k < panelen.size(); ++k) {
    const R3Paneel& q = panelen[k];
    double sY = 1;
    int b = q.B - p.mY;
    if (soort == R3Soort::Wapening) {
      b = p.Y(basislijnen[k]);
      const int c = p.Y(pg == StaafPagina3D::Wapening ? 0.1375 : 0.275);
      sY = q.max > 0 ? c / q.max : 1.0;
    } else if (soort == R3Soort::Unity) {
      b = H - p.mY;
      // The rounded maximum lands at one fifth of the page height, which leaves room for the
      // header and the title.
      sY = q.max > 0 ? (H - p.mY - p.Y(0.2)) / q.max : 1.0;
    } else {
      // What remains of the panel after the strip and a margin above and below is spread over the
      // range, so max lands one margin below the strip and min one margin above the bottom.
      sY = q.max != q.min ? (q.B - 2.0 * p.mY - q.T - p.Hs) / (q.max - q.min) : 1.0;
    }
    basis.push_back(b);
    schaalY.push_back(sY);
    R3Assen(p, q, soort, uit.totaleLengte, b, sY);
  }
  // The dotted limit at 1 appears when some check exceeds it; the test on the maximum also ensures
  // that the line lies inside the plotted range.
  if (soort == R3Soort::Unity && grootsteUnity > 1) {
    t.ZetPen(kleuren::Rood, PenStijl::Stippel, 1);
    const int y1 = basis[0] - R3Rnd(1.0 * schaalY[0]);
    t.TekenLijn(p.mX, y1, W - p.mX, y1);
  }

  // 5. Second pass: every bar's spans.
  for (const R3Staaf& s : reeks) {
    const double stap = s.v.StapLengte;
    const auto knopen = StaafKnopenVan(m, s.staaf);  // the bar comes from the window
    for (std::size_t k = 0; k < s.hoofd.size() && k < panelen.size(); ++k) {
      const R3Paneel& q = panelen[k];
      // Must be the value that R3Assen puts at the baseline: the lower end of the range for forces
      // and stresses, 0 otherwise.
      const double ref = soort == R3Soort::Kracht || soort == R3Soort::Spanning ? q.min : 0.0;
      const auto SY = [&](double v) { return basis[k] - R3Rnd((v - ref) * schaalY[k]); };
      // The base value: 0, or for stresses the panel's edge nearest to the curve.
      double bv = 0;
      if (soort == R3Soort::Spanning) bv = k == 0 ? q.min : q.max;
      // Draws one line as an outline from the base value up to the first point, along the values
      // and back to the base. The extra leading point shifts the indices: value l[i] sits at pt[i
      // + 1]. Fewer than two values draw nothing.
      const auto span = [&](const std::vector<double>& l, bool hoofdLijn) {
        const int n = static_cast<int>(l.size()) - 1;
        if (n < 1) return;
        std::vector<Punt> pt;
        pt.push_back({p.SX(s.begin), SY(bv)});
        for (int i = 0; i <= n; ++i) pt.push_back({p.SX(s.begin + i * stap), SY(l[static_cast<std::size_t>(i)])});
        pt.push_back({p.SX(s.begin + n * stap), SY(bv)});
        for (std::size_t j = 1; j < pt.size(); ++j) {
          Kleur kleur = kleuren::Rood;
          if (soort == R3Soort::Unity) {
            // A segment takes its colour from the value at its end: from 0.9 to 1.1 it is red,
            // from 1.1 back to 0.9 green. The closing stroke goes by the base value.
            const double v = j - 1 <= static_cast<std::size_t>(n) ? l[j - 1] : bv;
            kleur = v > 1.0 ? kleuren::Rood : kleuren::Groen;  // exactly 1.000 passes
          }
          t.ZetPen(hoofdLijn ? kleur : kleuren::Kastanje, PenStijl::Doorgetrokken, 1);
          t.TekenLijn(pt[j - 1].x, pt[j - 1].y, pt[j].x, pt[j].y);
        }
        // The extra lines stop here, so hatching, zero line, numbers and values are drawn once per
        // panel and bar.
        if (!hoofdLijn) return;
        // A hatch line at every tenth point; a curve of 200 divisions gets twenty, the last one on
        // the closing stroke.
        if (o.arceren)
          for (int i = 10; i <= n; i += 10) {
            t.ZetPen(kleuren::Zilver, PenStijl::Doorgetrokken, 1);
            t.TekenLijn(pt[static_cast<std::size_t>(i) + 1].x, SY(bv), pt[static_cast<std::size_t>(i) + 1].x,
                        pt[static_cast<std::size_t>(i) + 1].y);
          }
        t.ZetPen(kleuren::Kastanje, PenStijl::Stippel, 1);
        t.TekenLijn(pt.back().x, SY(0), pt.front().x, SY(0));
        if (o.knoopNummers) {
          p.Font(-3, kleuren::Fuchsia, true);
          t.SchrijfLabel(pt.front().x + 3, pt.front().y - R3Rnd(H / 50.0), IntToStr(knopen[0]), t.OppervlakVak());
          t.SchrijfLabel(pt.back().x, pt.back().y + 2, IntToStr(knopen[1]), t.OppervlakVak());
          p.Font(-3, kleuren::Blauw);
          t.SchrijfTekst((pt.front().x + pt.back().x) / 2, SY(0) + 2, "(" + IntToStr(s.staaf) + ")");
        }
        // Reinforcement: only its first reinforced stretch is labelled, at its first value
        // and at its last before it ends, each crossed; a stretch running to the bar's end
        // gets the last value, uncrossed.
        if (o.waarden && soort == R3Soort::Wapening) {
          // Values 0, 120, 150, 0 give labels at 120 and 150: `i0` is the first value above 1e-10
          // and `eind` the last before a value under the tolerance.
          std::size_t i0 = 0;
          while (i0 <= static_cast<std::size_t>(n) && !(l[i0] > 1e-10)) ++i0;
          if (i0 <= static_cast<std::size_t>(n)) {
            p.Font(-3, kleuren::Rood, true);
            const auto label = [&](std::size_t i, bool kruis) {
              const Punt& q = pt[i + 1];
              t.SchrijfLabel(q.x - p.X(0.02), q.y, R3Getal(l[i], o.emacht), t.OppervlakVak());
              if (kruis) t.TekenKruisje(kleuren::Zwart, q.x, q.y);
            };
            label(i0, true);
            std::size_t eind = i0;
            while (eind < static_cast<std::size_t>(n) && !(l[eind + 1] < NulTolerantie())) ++eind;
            if (eind < static_cast<std::size_t>(n)) label(eind, true);
            else if (l[static_cast<std::size_t>(n)] > 1e-10) label(static_cast<std::size_t>(n), false);
          }
        }
        if (o.waarden && soort != R3Soort::Wapening) {
          p.Font(-3, kleuren::Rood, true);
          // The first and last real values; the outermost points of the outline are its returns to
          // the base. Zero ends are left unlabelled in the second and third force panels.
          for (std::size_t j : {std::size_t{1}, pt.size() - 2}) {
            const double v = l[j - 1];
            if (soort == R3Soort::Kracht && k > 0 && !(std::fabs(v) > 1e-10)) continue;
            t.SchrijfLabel(pt[j].x - p.X(0.02), pt[j].y, R3Getal(v, o.emacht), t.OppervlakVak());
          }
        }
      };
      span(s.hoofd[k], true);
      for (const auto& e : s.extra[k]) span(e, false);
    }
  }
  // The frame is drawn again at the end because curves and labels may have crossed the first one.
  t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 2);
  t.TekenRechthoek(0, 0, W, H);
  return uit;
}
