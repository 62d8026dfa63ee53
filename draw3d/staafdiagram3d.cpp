/*
 * Draws one page of diagrams for a single bar under one base case or combination: moments, forces,
 * stresses, unity checks or reinforcement. PlotStaafDiagrammen3D turns the tab into a page,
 * computes the force distribution once and passes it to the page function. That function draws the
 * frame, stops with a message when the distribution is not valid, and otherwise derives its lines
 * and draws them panel by panel. The panels share the page's current range `b`: it is set from the
 * line first, Schaal then derives the pixel scales from it, and the curve and axes follow.
 * Messages from checks and caught design errors are gathered in uit.fouten and written in red.
 */
#include "draw3d/staafdiagram3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/algemeen.h"
#include "draw2d/staafdiagrampagina.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "results3d/ec3controle3d.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/omhullenden3d.h"
#include "results3d/puntevaluatie3d.h"
#include "results3d/spanningscontrole3d.h"
#include "results3d/wapening3d.h"
#include "results3d/wringing3d.h"
#include "solver3d/berekening3d.h"
#include "texts/localizer.h"

namespace {

constexpr Kleur kS3Kleur1{224, 255, 255};  // text areas
constexpr Kleur kS3Kleur2{255, 250, 207};  // title bands
// Divisions along the bar for a page. The loops over points run up to and including the count, so
// a line has one value more: 201 values for 200 divisions.
constexpr int kS3Delingen = 200;

int S3Rnd(double v) { return RondPixel(v); }

/// A number of a label: `dec` decimals in `breedte` places, or the scientific mask `masker`;
/// at most 10 characters.
std::string S3Getal(double v, int breedte, bool emacht, std::string_view masker = Formaat000E00, int dec = 3) {
  return DiagramGetal(v, breedte, emacht, masker, dec);
}

/// The bar comes from the window or a result: a number outside the model reads as a bar
/// without properties.
bool S3Aangepast(const Model& m, int staaf) {
  // Bars are numbered from 1 and this list from 0. The model test has to stay in front, because it
  // keeps an index from being formed for a bar the model lacks.
  return StaafInModel(m, staaf) && m.StEig.Aangepast[static_cast<std::size_t>(staaf - 1)];
}

/// The description under the case line, and whether the "(absolute extreme values)" line
/// goes with it (the earthquake case, or a combination that holds it).
struct S3Omschrijving {
  std::string tekst;
  bool absoluut = false;
};

// Picks the text in order: base case 1, the earthquake case, the other base cases, then
// combinations. A number the model does not have ends in an empty text, which GevalRegels leaves
// out.
S3Omschrijving S3OmschrijvingVan(const Model& m, const BelastingKeuze3D& k, int taal) {
  const auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  // Raises 0 and negative numbers to 1 so that the text lists can be indexed. These lists are
  // indexed with the case number itself, without the minus 1 used for bar properties. The
  // earthquake tests below still get the number as it was given.
  const int nr = std::max(1, k.Nummer);
  // The case comes from the window: one the model no longer has has no description.
  const auto basisTekst = [&m, nr] {
    return nr <= m.AantalBasisBelastingen ? Bijgesneden(m.BasisBelastingTeksten[static_cast<std::size_t>(nr)]) : std::string();
  };
  if (k.BasisBelastingGekozen) {
    if (nr == 1) {
      std::string s = basisTekst();
      // Case 1 without a text of its own shows text 2049 when the own weight is calculated; a text
      // that is filled in takes precedence.
      if (s.empty() && m.EigenGewichtBerekenen) s = T(2049);
      return {s, false};
    }
    if (IsAardbevingsGeval(m, k.Nummer)) return {T(4633), true};
    return {basisTekst(), false};
  }
  // With the earthquake calculation on, a combination's own text is not used: it shows the
  // earthquake description when it holds that case and nothing otherwise.
  if (m.Aardbeving.Ingeschakeld) {
    if (BevatAardbeving(m, k.Nummer)) return {T(4633) + " " + T(4678), true};
    return {};
  }
  if (nr > m.AantalCombinaties) return {};
  return {Bijgesneden(m.CombinatieTeksten[static_cast<std::size_t>(nr)]), false};
}

/// The drawing state of one 3D page.
class S3Pagina : public StaafDiagramPagina {
 public:
  S3Pagina(Tekenaar2D& t, const StaafDiagramOpties2D& o, const Model& m, int staaf)
      : StaafDiagramPagina(t, o, 0, 0), m_(m), staaf_(staaf) {
    const auto k = StaafKnopenVan(m, staaf);  // a bar outside the model shows no nodes
    // Both node numbers are set here, before any drawing: StaafRegels prints them in the header
    // and S3UnityPagina passes them on to the unity line.
    knoopI_ = k[0], knoopJ_ = k[1];
  }

  // Held by reference, so the model has to outlive the page. PlotStaafDiagrammen3D makes the page
  // as a local object that lasts for one call.
  const Model& m_;
  int staaf_;

  // Margins of 9 % of the surface. At 1000 pixels wide mX is 90, which leaves a half-width panel
  // 500 − 180 = 320 pixels for its curve. The panel functions read mX and mY, so each page calls
  // this before its first panel.
  void Marges() { mX = X(0.09), mY = Y(0.09); }

  // ---- frames ---------------------------------------------------------------------------
  void Lijn(Kleur k, int x1, int y1, int x2, int y2) {
    t_.ZetPen(k, PenStijl::Doorgetrokken, 2);
    t_.TekenLijn(x1, y1, x2, y2);
  }

  // ---- the header -------------------------------------------------------------------------
  void StaafRegels(double x, double yStaaf, double yKnopen, int stap) {
    Font(stap, kleuren::Blauw, true);
    Tekst(x, yStaaf, T(1783) + StrInt(staaf_, 3));
    Tekst(x, yKnopen, T(1991) + StrInt(knoopI_, 3) + T(2007) + StrInt(knoopJ_, 3));
  }
  void Bestand(double x, double yBestand, double yNietLin) {
    Font(-2, kleuren::Blauw, true);
    Tekst(x, yBestand, o_.bestandsNaam);
    if (m_.GeometrischNietLineair3D) {
      Font(-2, kleuren::Kastanje, true);
      Tekst(x, yNietLin, T(1766));
    }
  }
  // `yAbs` 0 means that the page has no row for the line with text 4801. The stress, unity and
  // reinforcement pages pass 0; the moments and forces page passes 0.3.
  void GevalRegels(const BelastingKeuze3D& k, double x, double yGeval, double yOmschr, double yAbs, int stap) {
    Font(stap, kleuren::Blauw, true);
    Tekst(x, yGeval, k.BasisBelastingGekozen ? T(1771) + StrInt(k.Nummer, 2) : T(1773) + StrInt(k.Nummer, 2));
    const S3Omschrijving d = S3OmschrijvingVan(m_, k, o_.taalOffset);
    Font(-4, kleuren::Grijs);
    if (!d.tekst.empty()) Tekst(x, yOmschr, d.tekst);
    if (d.absoluut && yAbs > 0) Tekst(x, yAbs, T(4801));
  }
  void Melding(double fx, double fy, const std::string& s) {
    Font(0, kleuren::Rood, true);
    Tekst(fx, fy, s);
  }

  // ---- the record's scales and axes -----------------------------------------------------
  void Schaal(int breedte, int hoogte) {
    // Pixels per world unit, taken from the range in `b`, which must already be that of the line
    // to be drawn. A bar of length 6 over 320 pixels gives 53.3. Equal bounds give 1.0 instead of
    // a division by zero.
    SchaalX = b.WereldMaxX != b.WereldMinX ? breedte / (b.WereldMaxX - b.WereldMinX) : 1.0;
    // A line that is zero everywhere has both bounds at 0. The tiny range around zero keeps the
    // division below defined and puts zero in its middle. It is stored in `b`, so that Assen puts
    // its ticks on the same range as the curve.
    if (b.WereldMaxY == 0 && b.WereldMinY == 0) b.WereldMinY = -1e-20, b.WereldMaxY = 1e-20;
    const double d = b.WereldMaxY - b.WereldMinY;
    SchaalY = d != 0 ? hoogte / d : 1.0;
  }

  /// Axes with arrows, titles and ticks: the horizontal axis at yA from xA to xE, the
  /// vertical from yA up to yT; `kx`, `ky` ticks; labels at (tick + 2, …).
  void Assen(int x0, int y0, int xA, int xE, int yA, int yT, int dxAs, const std::string& titel, int titelDy,
             int kx, int ky, Kleur tekstKleur = kleuren::Paars) {
    const int v = S3Rnd(0.008 * W);
    AsKruis(xA, xE, yA, yT, v, titel, titelDy, tekstKleur);
    for (int j = 0; j < kx; ++j) {
      // `kx` ticks enclose kx − 1 equal parts, so 6 ticks on a bar of length 6 stand at 0, 1.2,
      // 2.4, 3.6, 4.8 and 6. The count must be at least 2, as 1 would divide by zero; the vertical
      // ticks follow the same rule.
      const double xw = b.WereldMinX + j * (b.WereldMaxX - b.WereldMinX) / (kx - 1);
      const int sx = SX(x0, xw);
      t_.TekenLijn(sx, yA - v, sx, yA + v);
      t_.SchrijfTekst(sx + 2, yA + 1, S3Getal(xw, 8, o_.emacht, Formaat00E00));
    }
    for (int j = 0; j < ky; ++j) {
      const double yw = b.WereldMinY + j * (b.WereldMaxY - b.WereldMinY) / (ky - 1);
      const int sy = SY(y0, yw);
      t_.TekenLijn(xA - v, sy, xA + v, sy);
      t_.SchrijfTekst(xA + 2, sy + 2, S3Getal(yw, 8, o_.emacht, Formaat00E00));
    }
    t_.SchrijfAsNaam(xE + dxAs, yA + 3, xE, yA, T(1986), t_.OppervlakVak());
  }
};

/// Fills `rec` with the n + 1 values of `l` along a bar of `v`.
void S3Vul(VerloopLijn2D& rec, const std::vector<double>& l, const Krachtsverdeling3D& v) {
  rec.AantalPunten = v.AantalPuntenPerStaaf;
  rec.Vul(l, v.StapLengte);
}

// ---- moments and forces ---------------------------------------------------------------------

enum class S3Routine { N, Mx, My, Vy, Mz, Vz };

/// The range of a force line with the extremes of its bar, which take the special places
/// between the division points too (a peak under a point load): the labels give them, the
/// scale holds them.
void S3MetUitersten(VerloopBereik2D& b, const Extremen3D& e, S3Routine s) {
  double lo = 0, hi = 0;
  switch (s) {
    case S3Routine::N: lo = e.MinNormaalKracht, hi = e.MaxNormaalKracht; break;
    case S3Routine::Mx: lo = e.MinMomentX, hi = e.MaxMomentX; break;
    case S3Routine::My: lo = e.MinMomentY, hi = e.MaxMomentY; break;
    case S3Routine::Vy: lo = e.MinDwarsKrachtY, hi = e.MaxDwarsKrachtY; break;
    case S3Routine::Mz: lo = e.MinMomentZ, hi = e.MaxMomentZ; break;
    case S3Routine::Vz: lo = e.MinDwarsKrachtZ, hi = e.MaxDwarsKrachtZ; break;
  }
  MetUitersten2D(b, lo, hi);
}

/// The range of a stress line with the values at the special places of its bar (a peak
/// under a point load): the labels give them, the scale holds them.
void S3MetTussen(VerloopBereik2D& b, const std::vector<double>& tussen) {
  // An empty list has no smallest or largest element: both iterators below would be the end of the
  // list and must not be read.
  if (tussen.empty()) return;
  const auto [lo, hi] = std::minmax_element(tussen.begin(), tussen.end());
  if (!b.HeeftWaarden()) return;
  // The labels take the new extremes in any case; the world bounds change just when a value falls
  // outside them. With bounds 0 to 100 and a peak of 130, the bounds are rounded anew from 0 and
  // 130. Adding 0 to both comparisons keeps the zero line within the panel.
  b.MinimumVerloop = std::min(b.MinimumVerloop, *lo);
  b.MaximumVerloop = std::max(b.MaximumVerloop, *hi);
  if (*lo < b.WereldMinY || *hi > b.WereldMaxY) {
    const auto [l, h] = AfgerondBereik2D(std::min({b.WereldMinY, *lo, 0.0}), std::max({b.WereldMaxY, *hi, 0.0}));
    b.WereldMinY = l, b.WereldMaxY = h;
  }
}

/// One diagram of the moments or forces page (`TekenNormaalkrachtlijn3D` and its kin).
/// `vierde`: the labels of My and Mz, or `full` of the shear routines (false: only a thin
/// maroon line).
void S3Diagram(S3Pagina& p, S3Routine s, const VerloopLijn2D& r, bool basisLijn, bool gearceerd, bool vierde) {
  const int W = p.W, H = p.H, mX = p.mX, mY = p.mY;
  const int halfW = S3Rnd(W / 2.0), halfH = S3Rnd(H / 2.0);
  // These start values place the lower left quarter, for My and Vy; the branches below move the
  // others. On a surface of 1000 × 800 the margins are 90 and 72, so the origin is (90, 728) here,
  // (590, 328) for N and Mx, and (590, 728) for Mz and Vz.
  int x0 = mX, y0 = H - mY, yA = H - S3Rnd(0.4 * mY), xA = S3Rnd(0.3 * mX), xE = halfW - S3Rnd(0.3 * mX);
  int yT = halfH + S3Rnd(0.3 * mY) + S3Rnd(0.05 * H), dxAs = -12;
  if (s == S3Routine::N || s == S3Routine::Mx) {
    x0 = halfW + mX, y0 = halfH - mY, yA = halfH - S3Rnd(0.4 * mY), xA = halfW + S3Rnd(0.3 * mX);
    xE = W - S3Rnd(0.35 * mX), yT = S3Rnd(0.3 * mY) + S3Rnd(0.05 * H), dxAs = -8;
  } else if (s == S3Routine::Mz || s == S3Routine::Vz) {
    x0 = halfW + mX, xA = halfW + S3Rnd(0.3 * mX), xE = W - S3Rnd(0.3 * mX);
  }
  // The curve gets a quarter of the page less a margin on both sides. This has to come before the
  // first line is drawn, because the scales still belong to the previous panel.
  p.Schaal(halfW - 2 * mX, halfH - 2 * mY);
  const bool schuif = s == S3Routine::Vy || s == S3Routine::Vz;
  // The shear line of the reinforcement design ends here: the main line has already drawn the
  // axes, labels and node numbers of this panel.
  if (schuif && !vierde) {
    p.VerloopLijn(r, x0, y0, gearceerd, false);
    return;
  }
  p.VerloopLijn(r, x0, y0, gearceerd, true);
  if (basisLijn) p.BasisLijn(r, x0, y0);
  if (gearceerd) p.BasisLijn(r, x0, y0);
  // The texts of a panel and the heights of its two label rows, as fractions of the page. The
  // labels stand together in the column right of the header, in three pairs of rows: 0.1 and 0.15,
  // 0.225 and 0.275, 0.35 and 0.4.
  struct Tekst {
    std::string max, min, titel;
    double yMax, yMin;
  } tk;
  switch (s) {
    case S3Routine::N: tk = {p.T(3509), p.T(3510), p.T(2261), 0.1, 0.15}; break;
    case S3Routine::Mx: tk = {"Max. Moment X:", "Min. Moment X:", p.T(1198), 0.1, 0.15}; break;
    case S3Routine::My: tk = {"Max. Moment Y:", "Min. Moment Y.:", p.T(3511), 0.225, 0.275}; break;
    case S3Routine::Vy: tk = {p.T(3512), p.T(3513), p.T(3514), 0.225, 0.275}; break;
    case S3Routine::Mz: tk = {"Max. Moment Z:", "Min. Moment Z:", p.T(3515), 0.35, 0.4}; break;
    case S3Routine::Vz: tk = {p.T(3516), p.T(3517), p.T(3518), 0.35, 0.4}; break;
  }
  // The design lines of My and Mz arrive with `vierde` false. Their own extremes are not printed,
  // since they would land on top of the labels of the bar's moment.
  const bool labels = (s != S3Routine::My && s != S3Routine::Mz) || vierde;
  if (labels) {
    p.Font(-2, kleuren::Kastanje);
    p.t_.SchrijfTekst(p.X(0.285), p.Y(tk.yMax), tk.max);
    p.t_.SchrijfTekst(p.X(0.285), p.Y(tk.yMin), tk.min);
    if (p.o_.waarden) {
      p.t_.SchrijfTekst(p.X(0.415), p.Y(tk.yMax), S3Getal(p.b.MaximumVerloop, 10, p.o_.emacht));
      p.t_.SchrijfTekst(p.X(0.415), p.Y(tk.yMin), S3Getal(p.b.MinimumVerloop, 10, p.o_.emacht));
    }
  }
  p.Assen(x0, y0, xA, xE, yA, yT, dxAs, tk.titel, S3Rnd(0.02 * H), 6, 6);
  // Node numbers go with the hatched main line. The design lines pass false for both flags, so
  // they do not write the numbers a second time.
  if (basisLijn || gearceerd) p.KnoopNummers(r, x0, y0);
}

/// The torsion parts of a bar with restrained warping, drawn into the Mx panel.
struct S3Welving {
  bool aan = false;
  // Parallel lists with one entry per division point: the place along the bar, the St. Venant
  // part, the warping part and the bi-moment. They stay empty when `aan` is false, and the page
  // relies on that when it loops over `bi`.
  std::vector<double> x, sv, w, bi;  // model units
};

// Gives an empty record when the bar's Iw is not above 0, when the torsion calculation throws, or
// when its result is without warping. The page then draws the total torsion alone, and the
// exception is not reported in the list of errors.
S3Welving S3WelvingVan(const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v) {
  S3Welving u;
  if (!(SE(bron.m, v.Staaf, SE3D::Iw) > 0)) return u;
  Wringing3D w;
  try {
    w = WringingMetWelving(bron.m, bron.r, v.Staaf, v.Keuze);
  } catch (const std::exception&) {
    return u;  // no twist function (the earthquake case): the total torsion alone
  }
  if (!w.MetWelving) return u;
  u.aan = true;
  // The same places as the force lines, both ends included, so the parts fit the horizontal scale
  // of the torsion panel. With a step of 0.03, point 50 lies at 1.5.
  for (int i = 0; i <= v.AantalPuntenPerStaaf; ++i) {
    const double x = i * v.StapLengte;
    u.x.push_back(x);
    u.sv.push_back(w.StVenantMoment(x));
    u.w.push_back(w.WelvingsMoment(x));
    u.bi.push_back(w.BiMoment(x));
  }
  return u;
}

// Draws the parts over the finished Mx panel. It sets no range or scale itself and repeats the
// origin of that panel, so it must run directly after S3Diagram for Mx, and a change to the origin
// there has to be made here too.
void S3TorsieDelen(S3Pagina& p, const S3Welving& w) {
  const int x0 = S3Rnd(p.W / 2.0) + p.mX, y0 = S3Rnd(p.H / 2.0) - p.mY;
  // The legend in the info column.
  p.t_.ZetPen(kleuren::Kastanje, PenStijl::Stippel, 1);
  p.t_.TekenLijn(1, p.Y(0.393), p.X(0.275), p.Y(0.393));
  p.Font(-3, kleuren::Kastanje, true);
  p.Tekst(0.01, 0.4, p.T(4550));
  p.Font(-3, kleuren::Zwart);
  // The bi-moment has a unit with a squared length, such as [kN.m2], but it is drawn by its number
  // on the scale of the moment axis. Its unit therefore stands in the legend.
  p.Tekst(0.01, 0.425, "Bi-moment  " + MomentEenheidDiagram3D(p.m_, true));
  p.Font(-3, kleuren::Blauw);
  p.Tekst(0.01, 0.45, p.T(4551));
  p.Font(-3, kleuren::Groen);
  p.Tekst(0.01, 0.4725, p.T(4552));
  const auto lijn = [&](const std::vector<double>& y, Kleur k) {
    p.t_.ZetPen(k, PenStijl::Doorgetrokken, 1);
    // Starts at the second point because each stroke joins a point to the one before it; an empty
    // list draws nothing.
    for (std::size_t i = 1; i < y.size(); ++i)
      p.t_.TekenLijn(p.SX(x0, w.x[i - 1]), p.SY(y0, y[i - 1]), p.SX(x0, w.x[i]), p.SY(y0, y[i]));
  };
  lijn(w.sv, kleuren::Blauw);
  lijn(w.w, kleuren::Groen);
  lijn(w.bi, kleuren::Zwart);
  // Closes the bi-moment line at the far end with a vertical stroke down to zero, in the black pen
  // that the last call of `lijn` left. The test is needed because an empty list has no last
  // element.
  if (!w.x.empty()) p.t_.TekenLijn(p.SX(x0, w.x.back()), p.SY(y0, w.bi.back()), p.SX(x0, w.x.back()), p.SY(y0, 0.0));
}

// Lays down the coloured areas, the first set of dividing lines and the texts before there are
// curves. The margins are set at the end, ready for the panels. S3KrachtenSlot later goes over the
// same dividing lines in black.
void S3KrachtenKader(S3Pagina& p, bool momenten, const BelastingKeuze3D& k) {
  const int W = p.W, H = p.H, halfW = S3Rnd(W / 2.0), halfH = S3Rnd(H / 2.0);
  p.Vlak(0, 0, p.X(0.275), halfH, kS3Kleur1);
  p.Vlak(halfW, 0, W, p.Y(0.05), kS3Kleur2);
  p.Vlak(0, halfH, halfW, p.Y(0.55), kS3Kleur2);
  p.Vlak(halfW, halfH, W, p.Y(0.55), kS3Kleur2);
  p.Omtrek(kleuren::Rood);
  p.Lijn(kleuren::Rood, 0, halfH, W, halfH);
  p.Lijn(kleuren::Rood, halfW, 0, halfW, H);
  p.Lijn(kleuren::Rood, p.X(0.275), 0, p.X(0.275), halfH);
  // Titles.
  const Model& m = p.m_;
  const int stap = momenten ? -2 : -3;
  p.Font(stap, kleuren::Kastanje, true);
  if (momenten) {
    const std::string u = MomentEenheidDiagram3D(m);
    // Text 2266 enters the titles of My and Mz when the model has both reinforcement and the
    // moment shift; the torsion title goes without it.
    const std::string s = m.Wapening3DAanwezig && m.MomentVerschuiving3D ? p.T(2266) : "";
    p.Tekst(0.52, 0.01, p.T(3519) + u + "  **");
    p.Tekst(0.02, 0.51, p.T(3520) + " " + s + u + "  **");
    p.Tekst(0.52, 0.51, p.T(3521) + " " + s + u + "  **");
  } else {
    const std::string u = KrachtEenheidDiagram3D(m);
    const std::string r = m.Wapening3DAanwezig ? p.T(4892) : "";
    p.Tekst(0.52, 0.01, p.T(3522) + u + "  **");
    p.Tekst(0.02, 0.51, p.T(3523) + r + u + "  **");
    p.Tekst(0.52, 0.51, p.T(3524) + r + u + "  **");
  }
  // The info column.
  p.StaafRegels(0.01, 0.15, 0.2, -1);
  p.Bestand(0.01, 0.05, 0.08);
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.285, 0.05, p.T(2008));
  p.GevalRegels(k, 0.01, 0.25, 0.28, 0.3, -1);
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.01, 0.35, p.T(momenten && Excentriciteiten3DAanwezig(m) ? 1994 : 1995));
  if (S3Aangepast(m, p.staaf_)) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.01, 0.35, p.T(1996));
  }
  p.Marges();
}

// Runs last on both ways out of S3KrachtenPagina, so that the border and dividing lines lie over
// the curves and hatching. It also adds the lines under the title bands, which the frame did not
// draw.
void S3KrachtenSlot(S3Pagina& p) {
  const int W = p.W, H = p.H, halfW = S3Rnd(W / 2.0), halfH = S3Rnd(H / 2.0);
  p.Omtrek(kleuren::Zwart);
  p.Lijn(kleuren::Zwart, 0, halfH, W, halfH);
  p.Lijn(kleuren::Zwart, halfW, 0, halfW, H);
  p.Lijn(kleuren::Zwart, p.X(0.275), 0, p.X(0.275), halfH);
  p.Lijn(kleuren::Zwart, halfW, p.Y(0.05), W, p.Y(0.05));
  p.Lijn(kleuren::Zwart, 0, p.Y(0.55), W, p.Y(0.55));
}

// Reuses one record and the page's range for one panel after another: fill the record, set the
// range, draw. Lines that belong in the same panel must therefore follow each other directly,
// before the next main line replaces the range.
void S3KrachtenPagina(S3Pagina& p, const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v, bool momenten,
                      StaafDiagramUitkomst3D& uit) {
  const Model& m = bron.m;
  S3KrachtenKader(p, momenten, v.Keuze);
  if (!v.Geldig) {
    p.Melding(0.55, 0.25, p.T(2023));
    S3KrachtenSlot(p);
    return;
  }
  uit.geldig = true;
  // The lines the reinforcement design takes, drawn beside the bar's own.
  std::optional<WapeningsLijnen3D> ontwerpY, ontwerpZ;
  if (m.Wapening3DAanwezig && MomentVerschuivingAan3D(m)) {
    // A design that throws costs the page its extra lines and nothing more: the message goes to
    // the errors and the bar's own diagrams still follow. The Y lines may exist while the Z lines
    // failed, so the two are tested separately below.
    try {
      ontwerpY = GetoondeOntwerpLijnen3D(bron, v, RichtingY);
      ontwerpZ = GetoondeOntwerpLijnen3D(bron, v, RichtingZ);
    } catch (const std::exception& e) {
      uit.fouten.push_back(e.what());
    }
  }
  VerloopLijn2D rec;
  // Draws the bar's own line of a quantity. The range is widened with the bar's extremes before
  // the scale is set, so a peak between two division points fits in. Afterwards p.b still holds
  // this range, for the design lines.
  const auto hoofd = [&](S3Routine s, const TKrachtsverdeling& l, bool vierde) {
    S3Vul(rec, l, v);
    p.b = BepaalBereikVerloopLijn2D(rec);
    S3MetUitersten(p.b, v.Extremen, s);
    S3Diagram(p, s, rec, false, true, vierde);
  };
  // Draws a design line on the range of the main line. With a range of its own, the same value
  // would appear at two heights within one panel.
  const auto extra = [&](S3Routine s, const TKrachtsverdeling& l, const VerloopBereik2D& bereik) {
    S3Vul(rec, l, v);
    p.b = bereik;
    S3Diagram(p, s, rec, false, false, false);
  };
  if (momenten) {
    // Torsion: the bi-moment widens the extents of the panel.
    const S3Welving w = S3WelvingVan(bron, v);
    S3Vul(rec, v.MomentVerdeling, v);
    p.b = BepaalBereikVerloopLijn2D(rec);
    // Widens the world bounds and leaves MaximumVerloop and MinimumVerloop alone, so the labels
    // keep giving the total torsion. Bounds of −5 to 5 with bi-moments up to 12 become −5 to 12.
    // Without warping the list is empty and nothing changes.
    for (double bi : w.bi) {
      p.b.WereldMaxY = std::max(p.b.WereldMaxY, bi);
      p.b.WereldMinY = std::min(p.b.WereldMinY, bi);
    }
    S3Diagram(p, S3Routine::Mx, rec, false, true, true);
    if (w.aan) S3TorsieDelen(p, w);
    hoofd(S3Routine::My, v.MomentYVerdeling, true);
    if (ontwerpY) {
      // A copy, because Schaal may change p.b while a line is drawn; both design lines then start
      // from the same range.
      const VerloopBereik2D b = p.b;
      extra(S3Routine::My, ontwerpY->Positief, b);
      extra(S3Routine::My, ontwerpY->Negatief, b);
    }
    hoofd(S3Routine::Mz, v.MomentZVerdeling, true);
    if (ontwerpZ) {
      const VerloopBereik2D b = p.b;
      extra(S3Routine::Mz, ontwerpZ->Positief, b);
      extra(S3Routine::Mz, ontwerpZ->Negatief, b);
    }
  } else {
    hoofd(S3Routine::N, v.NormaalKrachtVerdeling, true);
    // Vy is the shear of bending about z, Vz that of bending about y.
    hoofd(S3Routine::Vy, v.DwarsKrachtYVerdeling, true);
    if (ontwerpZ) extra(S3Routine::Vy, ontwerpZ->Dwarskracht, p.b);
    hoofd(S3Routine::Vz, v.DwarsKrachtZVerdeling, true);
    if (ontwerpY) extra(S3Routine::Vz, ontwerpY->Dwarskracht, p.b);
  }
  // One row per message under the header, 0.025 of the page height apart: the first at 0.425, the
  // second at 0.45.
  for (std::size_t k = 0; k < uit.fouten.size(); ++k) {
    p.Font(-3, kleuren::Rood, true);
    p.Tekst(0.01, 0.425 + 0.025 * static_cast<double>(k), uit.fouten[k]);
  }
  S3KrachtenSlot(p);
}

// ---- stresses and unity checks ----------------------------------------------------------------

std::unique_ptr<PuntControle3D> S3Controle(const StaafDiagramBron3D& bron, PuntControleSoort soort) {
  std::unique_ptr<PuntControle3D> c;
  if (soort == PuntControleSoort::Elastisch)
    c = std::make_unique<ElastischeControle3D>(bron.m, bron.r, bron.alfaCr, bron.alfaCrComb);
  else
    c = std::make_unique<Eurocode3Controle3D>(bron.m, bron.r, bron.alfaCr, bron.alfaCrComb);
  c->ZetAardbeving(bron.aardbeving);
  return c;
}

}  // namespace

// Evaluates the bar's points with the check that the model's settings select, and splits the
// answers into lists for the maximum stress, minimum stress and unity. The special places between
// the division points get lists of their own, since the main lists must keep one entry per
// division point to be drawn as lines.
ControlesLangsStaaf3D BerekenControlesStaaf3D(const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v) {
  const Model& m = bron.m;
  const PuntControleSoort soort = OmhullendeControleSoort3D(m);
  const std::unique_ptr<PuntControle3D> c = S3Controle(bron, soort);
  LopendePuntWaarden3D lopend;
  const PuntwaardenStaaf3D pw = PuntwaardenLangsStaaf3D(m, v, soort, *c, lopend);
  const std::vector<PuntWaarde3D>& w = pw.Punten;
  ControlesLangsStaaf3D u;
  auto neem = [&u](const PuntWaarde3D& p, std::vector<double>& mx, std::vector<double>& mn, std::vector<double>& un) {
    // A point still at the start value has received no stress. It is stored as 0, as otherwise the
    // start value would stretch the scale of the whole diagram.
    mx.push_back(p.SigmaMax > OmhullendeStartMax ? p.SigmaMax : 0.0);
    mn.push_back(p.SigmaMin < OmhullendeStartMin ? p.SigmaMin : 0.0);
    // A point without a unity check also gets an entry, 0, so that the index in the list stays the
    // number of the division point.
    un.push_back(p.UnityBeschikbaar ? p.Unity : 0.0);
    // The same message can come from every point of the bar; it is kept once, in the order of
    // first appearance.
    if (!p.Fout.empty() && std::find(u.fouten.begin(), u.fouten.end(), p.Fout) == u.fouten.end())
      u.fouten.push_back(p.Fout);
  };
  for (const PuntWaarde3D& p : w) neem(p, u.max, u.min, u.unity);
  for (const PuntWaarde3D& p : pw.Tussen) neem(p, u.tussenMax, u.tussenMin, u.tussenUnity);
  // The timber check colours its curves by the point's own flags.
  u.vlagMax.assign(w.size(), false), u.vlagMin.assign(w.size(), false);
  if (m.SpanningsControleEC5 && soort == PuntControleSoort::Elastisch) {
    // The second pass over the points gets a running record of its own, separate from the one that
    // the first pass has filled.
    LopendePuntWaarden3D l2;
    // The second condition protects the flag lists, which are as long as the list of points and
    // may not be indexed beyond it.
    for (int i = 0; i <= v.AantalPuntenPerStaaf && static_cast<std::size_t>(i) < w.size(); ++i) {
      const PuntAntwoord3D a = BerekenWaardenInPunt(v, i, 'A', 'A', soort, *c, l2);
      u.vlagMax[static_cast<std::size_t>(i)] = a.VlagMax, u.vlagMin[static_cast<std::size_t>(i)] = a.VlagMin;
    }
  }
  return u;
}

namespace {

/// One stress panel (`TekenMaximaleSpanningen3D`, `TekenMinimaleSpanningen3D`).
void S3SpanningsPaneel(S3Pagina& p, const VerloopLijn2D& r, bool links, const std::array<double, 2>& grenzen,
                       const std::vector<bool>& vlaggen, bool ec5, bool aardbeving) {
  const int W = p.W, H = p.H, mX = p.mX, mY = p.mY, halfW = S3Rnd(W / 2.0);
  const int x0 = links ? mX : halfW + mX, y0 = H - mY;
  // The panels take the lower 65 % of the page, below the header. At a height of 800 and a margin
  // of 72 that leaves 520 − 144 = 376 pixels for the curve.
  p.Schaal(halfW - 2 * mX, S3Rnd(0.65 * H) - 2 * mY);
  // Picks the limit that suits the sign of the stresses shown. The left panel takes the first
  // limit as soon as its range reaches above zero, else the second: a range of −80 to 0 is held
  // against grenzen[1]. The right panel does the reverse.
  const double a = links ? (p.b.WereldMaxY > 0 ? grenzen[0] : grenzen[1])
                         : (p.b.WereldMinY < 0 ? grenzen[1] : grenzen[0]);
  const int n = r.AantalPunten;
  // The limit is drawn when it lies inside the range; outside it the stroke would run out of the
  // panel. The timber check has no such line, as its colours come from the flags per point.
  if (!ec5 && a > p.b.WereldMinY && a < p.b.WereldMaxY) {
    p.t_.ZetPen(kleuren::Rood, PenStijl::Stippel, 1);
    p.t_.TekenLijn(p.SX(x0, 0.0), p.SY(y0, a), p.SX(x0, r.X[n + 3]), p.SY(y0, a));
  }
  const double d = p.b.WereldMaxY - p.b.WereldMinY;
  // The value of division point `pt` is at index pt + 2 of the record. With 200 divisions the
  // values fill 2 to 202, and the stroke to index 203 closes the figure. That last stroke has no
  // division point, hence the tests pt <= n before flags, rainbow colour and hatching.
  for (int k = 2; k <= n + 3; ++k) {
    const double y = r.Y[k];
    const int pt = k - 2;
    Kleur kleur;
    if (ec5) kleur = pt <= n && pt < static_cast<int>(vlaggen.size()) && vlaggen[static_cast<std::size_t>(pt)] ? kleuren::Rood : kleuren::Groen;
    else kleur = std::fabs(y) > std::fabs(a) ? kleuren::Rood : kleuren::Groen;
    if (p.o_.regenboog && pt <= n && d != 0)
      p.t_.ZetPen(p.Regenboog(y), PenStijl::Doorgetrokken, p.o_.arceren ? p.o_.arceerKleurIndex : 3);
    else
      p.t_.ZetPen(kleur, PenStijl::Doorgetrokken, 2);
    const int x2 = p.SX(x0, r.X[k]), y2 = p.SY(y0, y);
    p.t_.TekenLijn(p.SX(x0, r.X[k - 1]), p.SY(y0, r.Y[k - 1]), x2, y2);
    // Rainbow colours hatch at each division point, which fills the area with colour; without them
    // every fifth point gets a silver line, 40 lines for 200 divisions.
    if (pt >= 1 && pt <= n && p.o_.arceren && (p.o_.regenboog || pt % 5 == 0)) {
      const PenInstelling lijnPen = p.t_.canvas().Pen();
      p.t_.ZetPen(p.o_.regenboog ? p.Regenboog(y) : kleuren::Zilver, PenStijl::Doorgetrokken, 1);
      p.t_.TekenLijn(x2, p.SY(y0, 0.0), x2, y2);
      p.t_.canvas().ZetPen(lijnPen);
    }
  }
  p.BasisLijn(r, x0, y0);
  p.Font(-1, kleuren::Kastanje, true);
  if (links) {
    p.Tekst(0.55, 0.12, p.T(3324));
    if (!aardbeving && p.o_.waarden) p.Tekst(0.66, 0.12, S3Getal(p.b.MaximumVerloop, 10, p.o_.emacht));
  } else {
    p.Tekst(0.55, 0.2, p.T(3326));
    if (p.o_.waarden) {
      p.Tekst(0.66, 0.2, S3Getal(p.b.MinimumVerloop, 10, p.o_.emacht));
      // For the earthquake case the left panel leaves its number out, and it is written here. That
      // works because S3SpanningsPagina has given both panels the same joint extremes.
      if (aardbeving) p.Tekst(0.66, 0.12, S3Getal(p.b.MaximumVerloop, 10, p.o_.emacht));
    }
  }
  const int dx = links ? 0 : halfW;
  p.Assen(x0, y0, dx + S3Rnd(0.3 * mX), dx + halfW - S3Rnd(0.3 * mX), H - S3Rnd(0.5 * mY),
          S3Rnd(0.35 * H) + S3Rnd(0.3 * mY) + S3Rnd(0.05 * H), -12, p.T(links ? 3325 : 3327), S3Rnd(0.02 * H), 6, 11);
  p.KnoopNummers(r, x0, y0);
}

// Computes the stresses once and draws the largest in the left panel and the smallest in the
// right. The ranges of both have to be complete before the first panel is drawn, because the
// earthquake case joins them.
void S3SpanningsPagina(S3Pagina& p, const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v,
                       StaafDiagramUitkomst3D& uit) {
  const Model& m = bron.m;
  const int W = p.W, H = p.H, halfW = S3Rnd(W / 2.0);
  p.Vlak(0, 0, W, p.Y(0.35), kS3Kleur1);
  p.Vlak(0, p.Y(0.35), W, p.Y(0.4), kS3Kleur2);
  p.Omtrek(kleuren::Rood);
  p.Lijn(kleuren::Rood, 0, p.Y(0.35), W, p.Y(0.35));
  p.Lijn(kleuren::Rood, 0, p.Y(0.4), W, p.Y(0.4));
  p.Lijn(kleuren::Rood, halfW, 0, halfW, H);
  p.StaafRegels(0.1, 0.125, 0.175, -1);
  p.Bestand(0.1, 0.05, 0.08);
  p.GevalRegels(v.Keuze, 0.1, 0.225, 0.259, 0, -1);
  const std::string eenheid = m.Eenheden[0] == 1 ? "[N/mm2]" : "[lb/in2]";
  p.Font(-1, kleuren::Kastanje, true);
  p.Tekst(0.02, 0.355, p.T(3328) + eenheid + "   **");
  p.Tekst(0.52, 0.355, p.T(3329) + eenheid + "   **");
  if (S3Aangepast(m, p.staaf_)) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.55, 0.275, p.T(1996));
  }
  p.Marges();
  const auto slot = [&] {
    p.Omtrek(kleuren::Zwart);
    p.Lijn(kleuren::Zwart, 0, p.Y(0.35), W, p.Y(0.35));
    p.Lijn(kleuren::Zwart, 0, p.Y(0.4), W, p.Y(0.4));
    p.Lijn(kleuren::Zwart, halfW, 0, halfW, H);
  };
  if (!v.Geldig) {
    p.Melding(0.1, 0.6, p.T(2023));
    slot();
    return;
  }
  uit.geldig = true;
  const ControlesLangsStaaf3D c = BerekenControlesStaaf3D(bron, v);
  uit.fouten = c.fouten;
  // The limits per bar are stored from 0. A bar outside the model gets two zeros instead of a read
  // beyond the list.
  const std::array<double, 2> grenzen = StaafInModel(m, v.Staaf)
                                            ? m.StEig.MaxMinSpanningen3D[static_cast<std::size_t>(v.Staaf - 1)]
                                            : std::array<double, 2>{};
  const bool ec5 = m.SpanningsControleEC5;
  // True for the earthquake case itself. A combination that contains it keeps a separate range for
  // each panel.
  const bool aardbeving = v.Keuze.BasisBelastingGekozen && IsAardbevingsGeval(m, v.Keuze.Nummer);
  VerloopLijn2D boven, onder;
  S3Vul(boven, c.max, v);
  S3Vul(onder, c.min, v);
  VerloopBereik2D bb = BepaalBereikVerloopLijn2D(boven), bo = BepaalBereikVerloopLijn2D(onder);
  // The stresses at the special places between the points too (a peak under a point load).
  S3MetTussen(bb, c.tussenMax);
  S3MetTussen(bo, c.tussenMin);
  if (aardbeving) {
    // Both panels on the joint range of the largest and smallest stresses.
    for (VerloopBereik2D* x : {&bb, &bo}) {
      // The second pass reads a `bb` that is already widened, which does not alter the outcome.
      // With 0 to 100 and −60 to 20, `bb` first becomes −60 to 100, and `bo` then gets the same
      // bounds.
      x->WereldMaxY = std::max(bb.WereldMaxY, bo.WereldMaxY), x->WereldMinY = std::min(bb.WereldMinY, bo.WereldMinY);
    }
    // Both joint extremes are worked out before either record is written, so neither depends on a
    // value just replaced.
    const double mx = std::max(bb.MaximumVerloop, bo.MaximumVerloop), mn = std::min(bb.MinimumVerloop, bo.MinimumVerloop);
    bb.MaximumVerloop = bo.MaximumVerloop = mx, bb.MinimumVerloop = bo.MinimumVerloop = mn;
  }
  p.b = bb;
  S3SpanningsPaneel(p, boven, true, grenzen, c.vlagMax, ec5, aardbeving);
  p.b = bo;
  S3SpanningsPaneel(p, onder, false, grenzen, c.vlagMin, ec5, aardbeving);
  for (std::size_t k = 0; k < c.fouten.size(); ++k) {
    p.Font(-3, kleuren::Rood, true);
    p.Tekst(0.55, 0.28 + 0.025 * static_cast<double>(k), c.fouten[k]);
  }
  slot();
}

void S3UnityPagina(S3Pagina& p, const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v,
                   StaafDiagramUitkomst3D& uit) {
  const Model& m = bron.m;
  const int W = p.W, halfW = S3Rnd(W / 2.0);
  p.Vlak(0, 0, W, p.Y(0.2), kS3Kleur1);
  p.Vlak(0, p.Y(0.2), W, p.Y(0.25), kS3Kleur2);
  p.Omtrek(kleuren::Rood);
  p.Lijn(kleuren::Rood, 0, p.Y(0.2), W, p.Y(0.2));
  p.Lijn(kleuren::Rood, 0, p.Y(0.25), W, p.Y(0.25));
  p.Lijn(kleuren::Rood, halfW, 0, halfW, p.Y(0.2));
  p.StaafRegels(0.1, 0.065, 0.1, -1);
  p.Bestand(0.1, 0.01, 0.035);
  p.GevalRegels(v.Keuze, 0.1, 0.135, 0.165, 0, -1);
  const std::string titel = UnityTitel3D(m, p.o_.taalOffset);
  // Recognises the added name of the general method by comparing the title's length with that of
  // the title without it. The longer title is set two font steps smaller.
  const bool algemeen = titel.size() > UnityTitel3D(m, p.o_.taalOffset, false).size();
  p.Font(algemeen ? -2 : 0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.21, titel);
  const auto slot = [&] {
    p.Omtrek(kleuren::Zwart);
    p.Lijn(kleuren::Zwart, 0, p.Y(0.2), W, p.Y(0.2));
    p.Lijn(kleuren::Zwart, 0, p.Y(0.25), W, p.Y(0.25));
    p.Lijn(kleuren::Zwart, halfW, 0, halfW, p.Y(0.2));
  };
  if (!v.Geldig) {
    p.Melding(0.1, 0.6, p.T(2023));
    slot();
    return;
  }
  uit.geldig = true;
  const ControlesLangsStaaf3D c = BerekenControlesStaaf3D(bron, v);
  uit.fouten = c.fouten;
  VerloopLijn2D rec;
  S3Vul(rec, c.unity, v);
  TekenUnityCheckLijn2D(p.t_, p.o_, rec, p.knoopI_, p.knoopJ_);
  // Start values beyond any real unity check, replaced by the first value. For an empty list they
  // remain, and the test below then keeps them from being written as results.
  double mn = 1e28, mx = -1e28;
  for (double u : c.unity) mn = std::min(mn, u), mx = std::max(mx, u);
  // The special places between the points too (a peak under a point load).
  if (!c.unity.empty())
    for (double u : c.tussenUnity) mn = std::min(mn, u), mx = std::max(mx, u);
  if (!c.unity.empty()) {
    // One colour rule: red above 1.000, exactly 1.000 passes.
    p.Font(-1, mn > 1.0 ? kleuren::Rood : kleuren::Groen, true);
    p.Tekst(0.55, 0.06, p.T(2263) + S3Getal(mn, 10, p.o_.emacht, Formaat000E00, 4));
    p.Font(-1, mx > 1.0 ? kleuren::Rood : kleuren::Groen, true);
    p.Tekst(0.55, 0.1, p.T(2264) + S3Getal(mx, 10, p.o_.emacht, Formaat000E00, 4));
  }
  for (std::size_t k = 0; k < c.fouten.size(); ++k) {
    p.Font(-3, kleuren::Rood, true);
    p.Tekst(0.55, 0.14 + 0.025 * static_cast<double>(k), c.fouten[k]);
  }
  slot();
}

// ---- reinforcement ----------------------------------------------------------------------------

}  // namespace

// Designs the reinforcement at each division point in both directions. Throws WapeningAlleenSI3D
// for a model that is not in SI units; S3WapeningsPagina catches this and shows the message in
// place of the panels.
WapeningLangsStaaf3D BerekenWapeningStaaf3D(const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v) {
  const Model& m = bron.m;
  if (!WapeningInSI3D(m)) throw WapeningAlleenSI3D();
  const int n = v.AantalPuntenPerStaaf;
  // Supplies the forces of another bar under the same case, division count and earthquake data, so
  // that its points match those of this bar. The function refers to `bron`, `v` and `n`, and must
  // not be kept after this call.
  const AndereStaafVerdeling3D andere =
      MetGeheugen3D([&](int b) { return KrachtsverdelingStaaf3D(m, bron.r, b, v.Keuze, n, bron.aardbeving); });
  const BetonGegevens3D beton = LeesBetonGegevens3D(m, v.Staaf);
  const GefactoreerdeLijnen3DBeide l = OntwerpLijnenBeide3D(m, beton, v, KetenVoorOntwerp3D(m, v.Staaf, nullptr), andere);
  WapeningLangsStaaf3D u;
  // One entry per division point, starting at 0; a point for which no shear reinforcement is
  // calculated keeps that 0.
  for (auto& x : u.vlak) x.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (auto& x : u.asw) x.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 0; i <= n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    for (int richting : {RichtingY, RichtingZ}) {
      const WapeningInPunt3D w = OntwerpRichting3D(m, beton, v, richting == RichtingY ? l.Y : l.Z, richting, i);
      // Fixes the order of `vlak`: direction Y side 1, Y side 2, Z side 1, Z side 2. The titles
      // and places on the reinforcement page follow this order, so they must change together.
      const std::size_t a = richting == RichtingY ? 0 : 2;
      u.vlak[a][k] = w.AsZijde1, u.vlak[a + 1][k] = w.AsZijde2;
      // Keeps the first minimum above the tolerance met along the bar, for each side; later points
      // do not replace it.
      if (w.MinimaleWapeningZijde1 > NulTolerantie() && u.minimum[a] == 0) u.minimum[a] = w.MinimaleWapeningZijde1;
      if (w.MinimaleWapeningZijde2 > NulTolerantie() && u.minimum[a + 1] == 0) u.minimum[a + 1] = w.MinimaleWapeningZijde2;
      const std::size_t r = static_cast<std::size_t>(richting);
      if (w.AswBerekend) u.asw[r][k] = w.Asw;
      // One point that needs shear reinforcement is enough to have the page draw the panel for
      // this direction.
      if (w.DwarskrachtWapeningAanwezig) u.aswNodig[r] = true;
    }
  }
  return u;
}

namespace {

/// One reinforcement panel at offset (dx, dy) (`TekenWapeningPaneel3D`).
void S3WapeningPaneel(S3Pagina& p, const VerloopLijn2D& r, int dx, int dy, double minimum, bool dwars) {
  const int W = p.W, H = p.H, mX = p.mX, mY = p.mY;
  // Shear reinforcement has two panels of full width below each other, longitudinal reinforcement
  // four of half the width.
  const int breedte = dwars ? W : S3Rnd(0.5 * W);
  p.Schaal(breedte - 2 * mX, S3Rnd(0.475 * H) - 2 * mY);
  // The origin from which the curve is drawn. At a height of 800 and a margin of 72, y0 is 480 −
  // 72 = 408 for the upper row; the lower row is shifted by 0.45 × 800 = 360, to 768.
  const int x0 = mX + dx, y0 = S3Rnd(0.6 * H) + dy - mY;
  p.VerloopLijn(r, x0, y0, true, true);
  const std::string perLengte = dwars ? (WapeningInMeter3D(p.m_) ? " / 'm" : " / 'mm") : "";
  p.Font(-3, kleuren::Blauw, true);
  p.t_.SchrijfTekst(p.X(0.15) + dx, p.Y(0.15) + dy,
                    p.T(4875) + S3Getal(p.b.MaximumVerloop, 10, p.o_.emacht) + " [mm2]" + perLengte);
  // Adds text 4878 when the largest area equals the minimum reinforcement. The second condition
  // leaves it out when both are zero. The shear page passes 0 as minimum, so the two conditions
  // cannot hold together there.
  if (std::fabs(p.b.MaximumVerloop - minimum) < NulTolerantie() && p.b.MaximumVerloop > NulTolerantie()) {
    p.Font(-4, kleuren::Blauw, true);
    p.t_.SchrijfTekst(p.X(0.15) + dx, p.Y(0.175) + dy, p.T(4878));
  }
  const int xA = dx + S3Rnd(0.3 * mX), xE = breedte + dx - S3Rnd(0.3 * mX);
  const int yT = S3Rnd(0.175 * H) + S3Rnd(0.3 * mY) + dy;
  const int v = S3Rnd(0.008 * W);
  p.t_.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1);
  p.Font(-3, kleuren::Paars);
  p.t_.TekenLijn(xA, y0, xE, y0);
  p.t_.TekenLijn(xE, y0, xE - v, y0 + v);
  p.t_.TekenLijn(xE, y0, xE - v, y0 - v);
  p.t_.TekenLijn(xA, y0, xA, yT);
  p.t_.TekenLijn(xA, yT, xA - v, yT + v);
  p.t_.TekenLijn(xA, yT, xA + v, yT + v);
  p.t_.SchrijfTekst(xA - 8, yT - S3Rnd(0.045 * H), p.T(2067) + " [mm2]" + perLengte);
  for (int k = 0; k <= 5; ++k) {
    const double xw = p.b.WereldMinX + k * (p.b.WereldMaxX - p.b.WereldMinX) / 5;
    const int sx = p.SX(x0, xw);
    p.t_.TekenLijn(sx, y0 - v, sx, y0 + v);
    p.t_.SchrijfTekst(sx + 2, y0 + 1, S3Getal(xw, 8, p.o_.emacht, Formaat00E00));
  }
  for (int k = 0; k <= 10; ++k) {
    const double yw = p.b.WereldMinY + k * (p.b.WereldMaxY - p.b.WereldMinY) / 10;
    const int sy = p.SY(y0, yw);
    p.t_.TekenLijn(xA - v, sy, xA + v, sy);
    p.t_.SchrijfTekst(xA + 2, sy - 2 * v, S3Getal(yw, 8, p.o_.emacht, Formaat00E00));
  }
  p.t_.SchrijfAsNaam(xE - 12, S3Rnd(0.6 * H) + dy - S3Rnd(0.825 * mY), xE, y0, p.T(1986), p.t_.OppervlakVak());
  p.KnoopNummers(r, x0, y0, -(S3Rnd(0.3 * mY) - 2), true, -2);
}

// Draws the frame for longitudinal or shear reinforcement, runs the design once and shows a panel
// per side or direction. Where nothing is needed, a text takes the place of the panel.
void S3WapeningsPagina(S3Pagina& p, const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v, bool dwars,
                       StaafDiagramUitkomst3D& uit) {
  const int W = p.W, H = p.H;
  p.Vlak(0, 0, W, p.Y(0.1), kS3Kleur1);
  p.Vlak(0, p.Y(0.1), W, p.Y(0.15), kS3Kleur2);
  p.Vlak(0, p.Y(0.55), W, p.Y(0.6), kS3Kleur2);
  for (double f : {0.1, 0.15, 0.55, 0.6}) p.Lijn(kleuren::Zwart, 0, p.Y(f), W, p.Y(f));
  if (!dwars) p.Lijn(kleuren::Zwart, p.X(0.5), p.Y(0.1), p.X(0.5), H);
  p.Lijn(kleuren::Zwart, p.X(0.75), 0, p.X(0.75), p.Y(0.1));
  p.Omtrek(kleuren::Rood);
  p.Font(-2, kleuren::Kastanje, true);
  if (!dwars) {
    p.Tekst(0.01, 0.11, p.T(1720) + " " + p.T(4870) + p.T(4876));
    p.Tekst(0.51, 0.11, p.T(1720) + " " + p.T(4871) + p.T(4876));
    p.Tekst(0.01, 0.56, p.T(1720) + " " + p.T(4872) + p.T(4877));
    p.Tekst(0.51, 0.56, p.T(1720) + " " + p.T(4873) + p.T(4877));
  } else {
    p.Tekst(0.01, 0.11, p.T(4888) + " " + p.T(4876));
    p.Tekst(0.01, 0.56, p.T(4888) + " " + p.T(4877));
  }
  p.StaafRegels(0.5, 0.02, 0.045, -1);
  p.Font(-2, kleuren::Blauw, true);
  p.Tekst(0.755, 0.045, p.o_.bestandsNaam);
  p.GevalRegels(v.Keuze, 0.1, 0.0075, 0.04, 0, 0);
  if (!dwars) {
    p.Font(-3, kleuren::Zwart);
    p.Tekst(0.1, 0.065, p.T(4843));
  }
  p.Marges();
  if (!v.Geldig) {
    p.Melding(0.1, 0.3, p.T(2023));
    return;
  }
  uit.geldig = true;
  WapeningLangsStaaf3D w;
  // A failed design ends the page: its message goes both into the result and onto the page, and no
  // panel is drawn from partial values.
  try {
    w = BerekenWapeningStaaf3D(bron, v);
  } catch (const std::exception& e) {
    uit.fouten.push_back(e.what());
    p.Melding(0.1, 0.3, e.what());
    return;
  }
  VerloopLijn2D rec;
  const auto paneel = [&](const std::vector<double>& l, int dx, int dy, double minimum) {
    S3Vul(rec, l, v);
    p.b = BepaalBereikVerloopLijn2D(rec);
    S3WapeningPaneel(p, rec, dx, dy, minimum, dwars);
  };
  if (!dwars) {
    const int halfW = p.X(0.5), dy = p.Y(0.45);
    // The shift of each panel, and the place of the text that replaces it, in the order of `vlak`:
    // direction Y in the left column, Z in the right, side 1 above side 2.
    const struct {
      int dx, dy;
      double fx, fy;
    } plek[4] = {{0, 0, 0.15, 0.3}, {halfW, 0, 0.65, 0.3}, {0, dy, 0.15, 0.75}, {halfW, dy, 0.65, 0.75}};
    for (std::size_t k = 0; k < 4; ++k) {
      // Areas up to 1e-10 count as zero, so a rounding remainder does not produce a panel with a
      // meaningless scale.
      const bool nodig = std::any_of(w.vlak[k].begin(), w.vlak[k].end(), [](double a) { return a > 1e-10; });
      if (nodig) {
        paneel(w.vlak[k], plek[k].dx, plek[k].dy, w.minimum[k]);
        continue;
      }
      p.Font(0, kleuren::Blauw, true);
      p.Tekst(plek[k].fx, plek[k].fy, p.T(4890));
      p.Font(-1, kleuren::Zwart);
      p.Tekst(plek[k].fx, plek[k].fy + 0.05, p.T(4843));
    }
  } else {
    for (std::size_t r = 0; r < 2; ++r) {
      const int dy = r == 0 ? 0 : p.Y(0.45);
      // Decided by the flag from the design and not by the values, which may be calculated without
      // reinforcement being needed.
      if (w.aswNodig[r]) {
        paneel(w.asw[r], 0, dy, 0);
      } else {
        p.Font(0, kleuren::Blauw, true);
        p.Tekst(0.4, r == 0 ? 0.35 : 0.8, p.T(4889));
      }
    }
  }
}

}  // namespace

// Builds the design lines for one direction from the same case, division count and chain of bars
// that BerekenWapeningStaaf3D uses, so the lines on the force pages match the design. Exceptions
// pass to the caller; S3KrachtenPagina catches them.
WapeningsLijnen3D GetoondeOntwerpLijnen3D(const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v, int richting) {
  const Model& m = bron.m;
  const AndereStaafVerdeling3D andere = MetGeheugen3D(
      [&](int b) { return KrachtsverdelingStaaf3D(m, bron.r, b, v.Keuze, v.AantalPuntenPerStaaf, bron.aardbeving); });
  return OntwerpLijnen3D(m, v, richting, KetenVoorOntwerp3D(m, v.Staaf, nullptr), andere);
}

std::string OmschrijvingGeval3D(const Model& m, const BelastingKeuze3D& k, int taalOffset, bool* absoluut) {
  const S3Omschrijving d = S3OmschrijvingVan(m, k, taalOffset);
  // The flag is optional: a caller that needs just the text passes a null pointer.
  if (absoluut) *absoluut = d.absoluut;
  return d.tekst;
}

// The text numbers of the tabs in the order shown; the position is the tab index that the two
// functions below work with. That index depends on the model: the unity check is tab 3 with the
// elastic check and tab 2 otherwise, and is absent with reinforcement.
std::vector<int> KwantiteitTabs3D(const Model& m) {
  std::vector<int> tabs{1852, 1853};
  if (m.Wapening3DAanwezig) {
    tabs.insert(tabs.end(), {2067, 4887});
  } else if (m.SpanningsBerekening3D) {
    if (OmhullendeControleSoort3D(m) == PuntControleSoort::Elastisch) tabs.push_back(766);
    tabs.push_back(1835);
  }
  return tabs;
}

// Goes from quantity to text number and then looks up its position, as the positions differ per
// model. Gives −1 for the reactions, which have no bar page, and for a quantity whose tab this
// model does not offer.
int KwantiteitTabVanGrootheid3D(const Model& m, PlotGrootheid3D g) {
  using G = PlotGrootheid3D;
  int tekst = 0;
  switch (g) {
    case G::N:
    case G::Vy:
    case G::Vz: tekst = 1853; break;
    case G::Mx:
    case G::My:
    case G::Mz: tekst = 1852; break;
    case G::WapeningY:
    case G::WapeningZ: tekst = 2067; break;
    case G::Unity: tekst = 1835; break;
    case G::Reacties: return -1;
  }
  const std::vector<int> tabs = KwantiteitTabs3D(m);
  const auto it = std::find(tabs.begin(), tabs.end(), tekst);
  return it == tabs.end() ? -1 : static_cast<int>(it - tabs.begin());
}

StaafPagina3D StaafPaginaKeuze3D(const Model& m, int tab) {
  const std::vector<int> tabs = KwantiteitTabs3D(m);
  // An index outside the list, such as one kept from a model with more tabs, falls back to the
  // moments page.
  const int tekst = tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(tab)] : 1852;
  switch (tekst) {
    case 1853: return StaafPagina3D::Krachten;
    case 2067: return StaafPagina3D::Wapening;
    case 4887: return StaafPagina3D::DwarskrachtWapening;
    case 766: return StaafPagina3D::Spanningen;
    case 1835: return StaafPagina3D::UnityCheck;
    default: return StaafPagina3D::Momenten;
  }
}

std::string MomentEenheidDiagram3D(const Model& m, bool bi) {
  const char* s = "";
  if (m.Eenheden[0] == 1) {
    switch (m.Eenheden[1]) {
      case 1: s = "[kN.m]"; break;
      case 2: s = "[kN.mm]"; break;
      case 3: s = "[N.m]"; break;
      case 4: s = "[N.mm]"; break;
      default: break;
    }
  } else if (m.Eenheden[1] == 1) {
    s = "[lb.in]";
  } else if (m.Eenheden[1] == 2) {
    s = "[lb.ft]";
  }
  std::string u = s;
  // Puts the square before the closing bracket: [kN.m] becomes [kN.m2]. An unknown unit gives an
  // empty text, and the test keeps size() − 1 from wrapping around.
  if (bi && !u.empty()) u.insert(u.size() - 1, "2");
  return u;
}

std::string KrachtEenheidDiagram3D(const Model& m) {
  if (m.Eenheden[0] != 1) return "[lb]";
  // Unit codes 1 and 2 are the ones with kN, as in the list of moment units above; the higher ones
  // are in N.
  return m.Eenheden[1] <= 2 ? "[kN]" : "[N]";
}

// The title follows the kind of check first, then whether buckling is included. Passing false for
// `algemeneMethode` gives the bare title, which S3UnityPagina uses for its comparison of lengths.
std::string UnityTitel3D(const Model& m, int taalOffset, bool algemeneMethode) {
  const auto T = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  const bool elastisch = OmhullendeControleSoort3D(m) == PuntControleSoort::Elastisch;
  int tekst;
  if (elastisch) {
    if (m.SpanningsControleEC5) tekst = m.KnikControleEC5 ? 3332 : 3333;
    else tekst = m.KnikControleElastisch ? 3525 : 3330;
  } else {
    tekst = m.KnikControleEC3 ? 3335 : 3334;
  }
  std::string s = T(tekst);
  const bool knik = m.KnikControleElastisch || m.KnikControleEC3 || m.KnikControleEC5;
  // The method is named when the caller allows it, it is available, the buckling eigenvalues are
  // calculated and at least one buckling check is on; a model with reinforcement does not get the
  // addition.
  if (algemeneMethode && AlgemeneMethodeBeschikbaar && m.KnikEigenwaardenBerekenen && knik && !m.Wapening3DAanwezig)
    s += " (" + T(5198) + ")";
  return s;
}

StaafDiagramUitkomst3D PlotStaafDiagrammen3D(const StaafDiagramBron3D& bron, int staaf,
                                             const StaafDiagramOpties2D& o, Tekenaar2D& t) {
  const Model& m = bron.m;
  StaafDiagramUitkomst3D uit;
  uit.pagina = StaafPaginaKeuze3D(m, o.tab);
  // The window counts cases from 0 and the model from 1, hence the + 1: `getoond` 0 is base case 1
  // or combination 1.
  const BelastingKeuze3D keuze =
      o.basis ? BelastingKeuze3D::Basis(o.getoond + 1) : BelastingKeuze3D::Combinatie(o.getoond + 1);
  // Calculated once and shared by everything on the page, so the diagrams and the checks rest on
  // the same points. Whether it is usable is left to the page functions, which test Geldig after
  // drawing their frame and only then set uit.geldig.
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, bron.r, staaf, keuze, kS3Delingen, bron.aardbeving);
  t.HeelOppervlak();
  S3Pagina p(t, o, m, staaf);
  switch (uit.pagina) {
    case StaafPagina3D::Momenten: S3KrachtenPagina(p, bron, v, true, uit); break;
    case StaafPagina3D::Krachten: S3KrachtenPagina(p, bron, v, false, uit); break;
    case StaafPagina3D::Spanningen: S3SpanningsPagina(p, bron, v, uit); break;
    case StaafPagina3D::UnityCheck: S3UnityPagina(p, bron, v, uit); break;
    case StaafPagina3D::Wapening: S3WapeningsPagina(p, bron, v, false, uit); break;
    case StaafPagina3D::DwarskrachtWapening: S3WapeningsPagina(p, bron, v, true, uit); break;
  }
  return uit;
}
