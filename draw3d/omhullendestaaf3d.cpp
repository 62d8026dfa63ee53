#include "draw3d/omhullendestaaf3d.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bardiagrams/afrondenwaarde.h"
#include "core/algemeen.h"
#include "core/tabelelement.h"
#include "design/beton/wapening.h"
#include "draw2d/omhullendepagina.h"
#include "draw3d/staafdiagram3d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "model/sessie.h"
#include "numbers/format.h"
#include "results3d/krachtsverdeling3d.h"
#include "solver3d/berekening3d.h"
#include "texts/localizer.h"

namespace {

using omhullendepagina::kGeel;
using omhullendepagina::kKleur1;
using omhullendepagina::kKleur2;
constexpr int kO3N = OmhullendeStaaf3D::AantalPunten;

int O3Rnd(double v) { return RondPixel(v); }

/// A number of a label: 3 decimals in `breedte` places, or the scientific mask.
std::string O3Getal(double v, int breedte, bool emacht, std::string_view masker = Formaat000E00, int dec = 3) {
  return omhullendepagina::Getal(v, breedte, dec, emacht, masker);
}

/// A line that no case reached (start values still in place) reads 0 at that point; a
/// check that could not be formed (1e28) reads 0 too.
void O3Schoon(OmhullendeLijn3D& l) {
  for (std::size_t i = 0; i < l.Min.size() && i < l.Max.size(); ++i) {
    if (l.Min[i] >= OmhullendeStartMin) l.Min[i] = 0;
    if (l.Max[i] <= OmhullendeStartMax || l.Max[i] >= OmhullendeNietBeschikbaar) l.Max[i] = 0;
    if (l.Min[i] > l.Max[i]) l.Min[i] = l.Max[i];
  }
}

/// An extreme of `Omhullenden3D` as the page shows it: 0 for a start value or a value
/// that is not available.
double O3Uiterste(double v) { return std::fabs(v) >= OmhullendeNietBeschikbaar ? 0.0 : v; }

bool O3NietNul(const std::vector<double>& l) {
  return std::any_of(l.begin(), l.end(), [](double v) { return v != 0; });
}

/// The point list of one line (`TDiagramPunten`): point 0 the base point (0, 0), points 1 ..
/// N + 1 the division points, point N + 2 the closing point (N × step, value).
struct O3Punten {
  std::array<double, 204> X{}, Y{};
  void Laad(const std::vector<double>& l, double stap) {
    X[0] = 0, Y[0] = 0;
    for (int i = 0; i <= kO3N; ++i) {
      X[static_cast<std::size_t>(i + 1)] = i * stap;
      Y[static_cast<std::size_t>(i + 1)] = Elem(l, static_cast<std::size_t>(i));
    }
    X[kO3N + 2] = kO3N * stap, Y[kO3N + 2] = 0;
  }
};

/// The extents of the envelope pages (`BepaalExtremenPunten`) and the label values.
struct O3Bereik {
  double MinX = 1e35, MaxX = -1e35, MinY = 1e35, MaxY = -1e35;
  double Grootste = -1e35, Kleinste = 1e35;  // GrootsteWaardeNietNul, KleinsteWaardeNietNul
  void Neem(const O3Punten& p, bool reset) {
    if (reset) *this = {};
    for (std::size_t k = 0; k <= kO3N + 2; ++k) {
      MaxX = std::max(MaxX, p.X[k]), MinX = std::min(MinX, p.X[k]);
      MaxY = std::max(MaxY, p.Y[k]), MinY = std::min(MinY, p.Y[k]);
    }
    for (std::size_t k = 1; k <= kO3N + 1; ++k) {
      if (p.Y[k] == 0) continue;
      Grootste = std::max(Grootste, p.Y[k]), Kleinste = std::min(Kleinste, p.Y[k]);
    }
    MaxY = AfrondenWaarde(MaxY), MinY = AfrondenWaarde(MinY);
    if (MaxY == MinY) MaxY = MinY + 1e-4;
  }
  /// A label value: 0 when the lines hold no value that is not 0.
  double G() const { return Grootste > -1e35 ? Grootste : 0.0; }
  double K() const { return Kleinste < 1e35 ? Kleinste : 0.0; }
  /// The closing point of a line ending in `eind`: 1 % of the summed extremes beyond the
  /// axis, on the side away from the end value.
  double Sluit(double eind) const { return (std::fabs(G()) + std::fabs(K())) * (eind >= 0 ? -0.01 : 0.01); }
};

/// The drawing state of one envelope page.
class O3Pagina : public omhullendepagina::Basis<O3Pagina> {
 public:
  O3Pagina(Tekenaar2D& t, const OmhullendeOpties3D& o, const Model& m, const OmhullendeStaaf3D& e)
      : Basis(t, o.taalOffset, o.kleurverloop), o_(o), m_(m), e_(e) {
    const auto k = StaafKnopenVan(m, e.Staaf);  // a bar outside the model shows no nodes
    knoopI = k[0], knoopJ = k[1];
    mX = X(0.09), mY = Y(0.09);
  }

  const OmhullendeOpties3D& o_;
  const Model& m_;
  const OmhullendeStaaf3D& e_;
  int knoopI = 0, knoopJ = 0;
  O3Bereik b;
  OmhullendeUitkomst3D uit;

  /// The panel scale for a panel `breedte` × `hoogte` px with origin (ox, oy).
  void Schaal(int breedte, int hoogte, int ox, int oy) {
    if (b.MaxY == 0 && b.MinY == 0) b.MinY = -1e-20, b.MaxY = 1e-20;
    ZetSchaal(breedte, hoogte);
    x0 = ox, y0 = oy;
  }
  void Polylijn(const O3Punten& p, int van, int tot) {
    for (int k = van + 1; k <= tot; ++k) {
      const std::size_t a = static_cast<std::size_t>(k - 1), z = static_cast<std::size_t>(k);
      t_.TekenLijn(SX(p.X[a]), SY(p.Y[a]), SX(p.X[z]), SY(p.Y[z]));
    }
  }
  void KnoopNummers(int dy = 2, int stap = -3, bool vet = false) {
    Font(stap, kleuren::Fuchsia, vet);
    t_.SchrijfLabel(SX(0.0) + 2, SY(0.0) + dy, IntToStr(knoopI), t_.OppervlakVak());
    t_.SchrijfLabel(SX(e_.StaafLengte) + 2, SY(0.0) + dy, IntToStr(knoopJ), t_.OppervlakVak());
  }
  /// Axes with arrows and ticks: X from (xA, yA) to (xE, yA), Y from yA up to yT; `kx`, `ky`
  /// tick values, Y tick labels `dyLabel` below the tick.
  void Assen(int xA, int xE, int yA, int yT, int dxAs, int dyAs, const std::string& titel, int titelDy, int kx,
             int ky, int yTick, int dyLabel, std::string_view masker = Formaat000E00) {
    const int v = O3Rnd(0.008 * W);
    AsKruis(xA, xE, yA, yT, v, titel, titelDy, kleuren::Paars);
    for (int j = 0; j < kx; ++j) {
      const double xw = b.MinX + j * (b.MaxX - b.MinX) / (kx - 1);
      const int sx = SX(xw);
      t_.TekenLijn(sx, yTick - v, sx, yTick + v);
      t_.SchrijfTekst(sx + 2, yTick + 1, O3Getal(xw, 8, o_.emacht, masker));
    }
    for (int j = 0; j < ky; ++j) {
      const double yw = b.MinY + j * (b.MaxY - b.MinY) / (ky - 1);
      const int sy = SY(yw);
      t_.TekenLijn(xA - v, sy, xA + v, sy);
      t_.SchrijfTekst(xA + 2, sy + dyLabel, O3Getal(yw, 8, o_.emacht, masker));
    }
    t_.SchrijfAsNaam(xE + dxAs, yA + dyAs, xE, yA, T(1986), t_.OppervlakVak());
  }

  std::string StaafTekst() const { return T(1783) + StrInt(e_.Staaf, 3); }
  std::string KnopenTekst() const { return T(1991) + StrInt(knoopI, 3) + T(2007) + StrInt(knoopJ, 3); }
  std::string SoortTekst() const { return T(e_.Basis ? 1992 : 1993); }
  // The bar comes from the window: a number outside the model reads as a bar without
  // properties.
  bool InModel() const { return e_.Staaf >= 1 && e_.Staaf <= m_.AantalStaven; }
  bool Aangepast() const { return InModel() && m_.StEig.Aangepast[static_cast<std::size_t>(e_.Staaf - 1)]; }
  void Fouten(double fx, double fy) {
    std::vector<std::string> f = e_.Fouten;
    for (std::size_t r = 0; r < 2; ++r)
      for (int code : e_.WapeningMeldingen[r])
        f.push_back(Bijgesneden(T(1684)) + ": " + T(WapeningMeldingTekstPositie(code, r == 1)));
    for (std::size_t k = 0; k < f.size(); ++k) {
      Font(-3, kleuren::Rood, true);
      Tekst(fx, fy + 0.025 * static_cast<double>(k), f[k]);
      uit.fouten.push_back(f[k]);
    }
  }
  bool Ongeldig(double fx, double fy) {
    if (e_.Geldig) return false;
    Font(0, kleuren::Rood, true);
    Tekst(fx, fy, T(2023));
    return true;
  }
};

// ---- moments and forces -------------------------------------------------------------------

/// The three panels of the force pages: 1 the top right, 2 the bottom left, 3 the bottom right.
struct O3Paneel {
  int nr;
  Omhullenden3D::Kracht kracht;
  std::string max, min, titel;  // the label texts and the Y-axis title
  double yMax, yMin;            // the label rows
  double fxNul, fyNul;          // where "All equals to zero" stands
};

void O3Oorsprong(O3Pagina& p, int nr) {
  const int halfW = O3Rnd(p.W / 2.0), halfH = O3Rnd(p.H / 2.0);
  const int ox = nr == 2 ? p.mX : p.mX + halfW;
  const int oy = nr == 1 ? halfH - p.mY : p.H - p.mY;
  p.Schaal(halfW, halfH, ox, oy);
}

/// The yellow band of a force panel (`TekenOmhullendeBand`).
void O3Band(O3Pagina& p, int nr, const OmhullendeLijn3D& l) {
  O3Oorsprong(p, nr);
  p.Pen(kGeel, 4);
  const double stap = p.e_.StapLengte();
  for (int i = 0; i <= kO3N; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const int x = p.SX(i * stap);
    p.t_.TekenLijn(x, p.SY(l.Min[k]), x, p.SY(l.Max[k]));
  }
  ++p.uit.banden;
}

/// One line of a force panel (the diagram routines of the per-bar pages): red, thick; the
/// second line also the dotted bar axis and the node numbers.
void O3KrachtLijn(O3Pagina& p, int nr, const O3Punten& pt, bool tweede) {
  O3Oorsprong(p, nr);
  p.Pen(kleuren::Rood, 2);
  p.Polylijn(pt, 0, kO3N + 2);
  if (!tweede) return;
  p.Pen(kleuren::Blauw, 1, PenStijl::Stippel);
  p.t_.TekenLijn(p.SX(0.0), p.SY(0.0), p.SX(p.e_.StaafLengte), p.SY(0.0));
  p.KnoopNummers();
}

void O3KrachtAssen(O3Pagina& p, const O3Paneel& k) {
  O3Oorsprong(p, k.nr);
  const int W = p.W, H = p.H, mX = p.mX, mY = p.mY, halfW = O3Rnd(W / 2.0), halfH = O3Rnd(H / 2.0);
  int yA = H - O3Rnd(0.4 * mY), xA = O3Rnd(0.3 * mX), xE = halfW - O3Rnd(0.3 * mX);
  int yT = halfH + O3Rnd(0.3 * mY) + O3Rnd(0.05 * H), dx = -12;
  if (k.nr == 1) {
    yA = halfH - O3Rnd(0.4 * mY), xA = halfW + O3Rnd(0.3 * mX), xE = W - O3Rnd(0.35 * mX);
    yT = O3Rnd(0.3 * mY) + O3Rnd(0.05 * H), dx = -8;
  } else if (k.nr == 3) {
    xA = halfW + O3Rnd(0.3 * mX), xE = W - O3Rnd(0.3 * mX);
  }
  p.Assen(xA, xE, yA, yT, dx, 3, k.titel, O3Rnd(0.02 * H), 6, 6, yA, 2, Formaat00E00);
}

/// One force panel (the steps of `TekenOmhullendeKrachten3D`).
void O3KrachtPaneel(O3Pagina& p, const O3Paneel& k) {
  const OmhullendeLijn3D& l = p.e_.Krachten[k.kracht];
  const double stap = p.e_.StapLengte();
  const bool minNietNul = O3NietNul(l.Min), maxNietNul = O3NietNul(l.Max);
  O3Punten pt;
  // 1. The maximum line sets the extents, with the closing point on the axis.
  pt.Laad(l.Max, stap);
  p.b.Neem(pt, true);
  if (!minNietNul && !maxNietNul) {
    p.Font(0, kleuren::Blauw);
    p.Tekst(k.fxNul, k.fyNul, p.T(4891));
    ++p.uit.nullijnen;
    return;
  }
  // 2. The minimum line widens them, and so do the extremes of the forces between the
  //    points (a peak under a point load), which the labels give; the band, then the
  //    minimum line.
  O3Punten ptMin;
  if (minNietNul) {
    ptMin.Laad(l.Min, stap);
    p.b.Neem(ptMin, false);
  }
  const auto& u = p.e_.Uitersten[k.kracht];
  if (u[0] <= u[1]) {
    if (u[1] != 0) p.b.Grootste = std::max(p.b.Grootste, u[1]);
    if (u[0] != 0) p.b.Kleinste = std::min(p.b.Kleinste, u[0]);
    if (u[1] > p.b.MaxY) p.b.MaxY = AfrondenWaarde(u[1]);
    if (u[0] < p.b.MinY) p.b.MinY = AfrondenWaarde(u[0]);
  }
  if (minNietNul) {
    pt = ptMin;
    pt.Y[kO3N + 2] = p.b.Sluit(pt.Y[kO3N + 1]);
    O3Band(p, k.nr, l);
    O3KrachtLijn(p, k.nr, pt, !maxNietNul);
  }
  // 3. The maximum line on top.
  if (maxNietNul) {
    pt.Laad(l.Max, stap);
    pt.Y[kO3N + 2] = p.b.Sluit(pt.Y[kO3N + 1]);
    O3KrachtLijn(p, k.nr, pt, true);
  }
  p.Font(-2, kleuren::Kastanje);
  p.Tekst(0.285, k.yMax, k.max);
  p.Tekst(0.285, k.yMin, k.min);
  p.Tekst(0.415, k.yMax, O3Getal(p.b.G(), 10, p.o_.emacht));
  p.Tekst(0.415, k.yMin, O3Getal(p.b.K(), 10, p.o_.emacht));
  O3KrachtAssen(p, k);
}

void O3Krachten(O3Pagina& p, bool momenten) {
  const Model& m = p.m_;
  const int W = p.W, H = p.H, halfW = O3Rnd(W / 2.0), halfH = O3Rnd(H / 2.0);
  // 1. The frame and its fills.
  p.Vlak(0, 0, halfW, halfH, kKleur1);
  p.Vlak(halfW, 0, W, p.Y(0.05), kKleur2);
  p.Vlak(0, halfH, halfW, p.Y(0.55), kKleur2);
  p.Vlak(halfW, halfH, W, p.Y(0.55), kKleur2);
  p.Omtrek(kleuren::Rood);
  p.Pen(kleuren::Rood);
  p.Lijn(0, 0.5, 1, 0.5);
  p.Lijn(0.5, 0, 0.5, 1);
  p.Lijn(0.275, 0, 0.275, 0.5);
  p.t_.TekenRechthoek(halfW, 0, W, p.Y(0.05));
  p.Pen(kleuren::Rood, 1);
  // 2. The panel titles.
  p.Font(-3, kleuren::Kastanje);
  if (momenten) {
    const std::string s = MomentSuffixOmhullende3D(m);
    p.Tekst(0.52, 0.01, p.T(3320) + p.T(3336) + s);
    p.Tekst(0.02, 0.51, p.T(3320) + p.T(3337) + s);
    p.Tekst(0.52, 0.51, p.T(3320) + p.T(3338) + s);
  } else {
    const std::string u = KrachtEenheidOmhullende3D(m) + "   **";
    p.Tekst(0.52, 0.01, p.T(3321) + u);
    p.Tekst(0.02, 0.51, p.T(3322) + u);
    p.Tekst(0.52, 0.51, p.T(3323) + u);
  }
  // 3. The legend.
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.01, 0.05, p.o_.bestandsNaam);
  p.Tekst(0.01, 0.15, p.StaafTekst());
  p.Tekst(0.01, 0.2, p.KnopenTekst());
  p.Tekst(0.01, 0.25, p.T(momenten && Excentriciteiten3DAanwezig(m) ? 1994 : 1995));
  p.Tekst(0.285, 0.05, p.T(2008));
  p.Tekst(0.01, 0.35, p.SoortTekst());
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.01, 0.4, p.o_.TekstComb);
  if (p.Aangepast()) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.01, 0.45, p.T(1996));
  }
  // 4. The three panels.
  if (!p.Ongeldig(0.55, 0.25)) {
    if (momenten) {
      O3KrachtPaneel(p, {1, Omhullenden3D::Mx, "Max. Moment X:", "Min. Moment X:", p.T(1198), 0.1, 0.15, 0.7, 0.3});
      O3KrachtPaneel(p, {2, Omhullenden3D::My, "Max. Moment Y:", "Min. Moment Y:", p.T(3511), 0.225, 0.275, 0.2, 0.75});
      O3KrachtPaneel(p, {3, Omhullenden3D::Mz, "Max. Moment Z:", "Min. Moment Z:", p.T(3515), 0.35, 0.4, 0.7, 0.75});
    } else {
      O3KrachtPaneel(p, {1, Omhullenden3D::N, p.T(3509), p.T(3510), p.T(2261), 0.1, 0.15, 0.7, 0.3});
      O3KrachtPaneel(p, {2, Omhullenden3D::Vy, p.T(3512), p.T(3513), p.T(3514), 0.225, 0.275, 0.2, 0.75});
      O3KrachtPaneel(p, {3, Omhullenden3D::Vz, p.T(3516), p.T(3517), p.T(3518), 0.35, 0.4, 0.7, 0.75});
    }
  }
  p.Fouten(0.01, 0.47);
  // 5. The final frame.
  p.Omtrek(kleuren::Zwart);
  p.Lijn(0, 0.5, 1, 0.5);
  p.Lijn(0.5, 0, 0.5, 1);
  p.Lijn(0.275, 0, 0.275, 0.5);
  p.Lijn(0.5, 0.05, 1, 0.05);
  p.Lijn(0, 0.55, 1, 0.55);
}

// ---- stresses -----------------------------------------------------------------------------

/// One stress panel (`TekenMaxSpanningOmhullende`, `TekenMinSpanningOmhullende`).
void O3SpanningsPaneel(O3Pagina& p, const O3Punten& pt, bool links, double grens) {
  const int W = p.W, H = p.H, mX = p.mX, mY = p.mY, halfW = O3Rnd(0.5 * W);
  p.Schaal(halfW, O3Rnd(0.65 * H), links ? mX : halfW + mX, H - mY);
  // 1. The limit line, only inside the extents.
  if (grens > p.b.MinY && grens < p.b.MaxY) {
    p.Pen(kleuren::Rood, 1, PenStijl::Stippel);
    p.t_.TekenLijn(p.SX(0.0), p.SY(grens), p.SX(p.e_.StaafLengte), p.SY(grens));
  }
  // 2. The envelope line and the bar axis.
  p.Pen(kleuren::Rood, 2);
  p.Polylijn(pt, 0, kO3N + 2);
  p.Pen(kleuren::Rood, 1);
  p.t_.TekenLijn(p.SX(pt.X[0]), p.SY(pt.Y[0]), p.SX(pt.X[kO3N + 2]), p.SY(pt.Y[kO3N + 2]));
  p.Pen(kleuren::Blauw, 1, PenStijl::Stippel);
  p.t_.TekenLijn(p.SX(pt.X[0]), p.SY(pt.Y[0]), p.SX(pt.X[kO3N + 2]), p.SY(pt.Y[kO3N + 2]));
  // 3. The labels: with the earthquake case last both stand in the right panel.
  const bool aardbeving = p.e_.AardbevingLaatst;
  p.Font(-1, kleuren::Kastanje);
  if (links && !aardbeving) p.Tekst(0.55, 0.12, p.T(3324) + O3Getal(p.b.G(), 10, p.o_.emacht));
  if (!links) {
    p.Tekst(0.55, 0.2, p.T(3326) + O3Getal(p.b.K(), 10, p.o_.emacht));
    if (aardbeving) p.Tekst(0.55, 0.12, p.T(3324) + O3Getal(p.b.G(), 10, p.o_.emacht));
  }
  // 4. Axes and ticks.
  const int dx = links ? 0 : halfW;
  const int yA = links ? H - O3Rnd(0.5 * mY) : H - O3Rnd(0.4 * mY);
  const int y1 = O3Rnd(0.35 * H) + O3Rnd(0.3 * mY) + O3Rnd(0.05 * H);
  p.Assen(dx + O3Rnd(0.3 * mX), (links ? halfW : W) - O3Rnd(0.3 * mX), yA, y1, links ? -8 : -10, links ? 8 : 5,
          p.T(links ? 3325 : 3327), O3Rnd(0.02 * H), 6, 11, H - O3Rnd(0.4 * mY), 2);
  p.KnoopNummers();
}

void O3Spanningen(O3Pagina& p) {
  const Model& m = p.m_;
  const int W = p.W;
  p.Vlak(0, 0, W, p.Y(0.35), kKleur1);
  p.Vlak(0, p.Y(0.35), W, p.Y(0.4), kKleur2);
  p.Omtrek(kleuren::Rood);
  p.Lijn(0, 0.35, 1, 0.35);
  p.Lijn(0, 0.4, 1, 0.4);
  p.Lijn(0.5, 0, 0.5, 1);
  p.Pen(kleuren::Rood, 1);
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.125, p.StaafTekst());
  p.Tekst(0.1, 0.175, p.KnopenTekst());
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.1, 0.05, p.o_.bestandsNaam);
  p.Font(-1, kleuren::Rood, true);
  p.Tekst(0.1, 0.25, p.SoortTekst());
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.1, 0.3, p.o_.TekstComb);
  const std::string eenheid = m.Eenheden[0] == 1 ? "[N/mm2]" : "[lb/in2]";
  p.Font(-1, kleuren::Kastanje);
  p.Tekst(0.02, 0.355, p.T(3328) + eenheid + "   **");
  p.Tekst(0.52, 0.355, p.T(3329) + eenheid + "   **");
  if (p.Aangepast()) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.55, 0.275, p.T(1996));
  }
  if (!p.Ongeldig(0.1, 0.6)) {
    const std::array<double, 2> grenzen =
        p.InModel() ? m.StEig.MaxMinSpanningen3D[static_cast<std::size_t>(p.e_.Staaf - 1)] : std::array<double, 2>{};
    const double stap = p.e_.StapLengte();
    // The extremes of the stresses between the points too (a peak under a point load): the
    // labels give them.
    const double hoogste = p.e_.UitersteSpanning[1], laagste = p.e_.UitersteSpanning[0];
    O3Punten pt;
    pt.Laad(p.e_.Spanning.Max, stap);
    p.b.Neem(pt, true);
    if (hoogste != 0) p.b.Grootste = std::max(p.b.Grootste, hoogste);
    const O3Bereik links = p.b;
    O3SpanningsPaneel(p, pt, true, grenzen[0]);
    pt.Laad(p.e_.Spanning.Min, stap);
    p.b.Neem(pt, true);
    if (laagste != 0) p.b.Kleinste = std::min(p.b.Kleinste, laagste);
    if (p.e_.AardbevingLaatst) {
      p.b.Grootste = std::max(p.b.Grootste, links.Grootste);
      p.b.Kleinste = std::min(p.b.Kleinste, links.Kleinste);
    }
    O3SpanningsPaneel(p, pt, false, grenzen[1]);
  }
  p.Fouten(0.55, 0.26);
  p.Omtrek(kleuren::Zwart);
  p.Lijn(0, 0.35, 1, 0.35);
  p.Lijn(0, 0.4, 1, 0.4);
  p.Lijn(0.5, 0, 0.5, 1);
}

// ---- unity checks ----------------------------------------------------------------------------

/// A unity line (`TekenUnityCheckOmhullende`, hatching off): green up to and including 1.000,
/// red above it.
void O3UnityLijn(O3Pagina& p, const O3Punten& pt) {
  for (int k = 1; k <= kO3N + 2; ++k) {
    const std::size_t a = static_cast<std::size_t>(k - 1), z = static_cast<std::size_t>(k);
    const double y = k <= kO3N + 1 ? pt.Y[z] : pt.Y[a];
    p.Pen(y > 1.0 ? kleuren::Rood : kleuren::Groen, 2);
    p.t_.TekenLijn(p.SX(pt.X[a]), p.SY(pt.Y[a]), p.SX(pt.X[z]), p.SY(pt.Y[z]));
  }
}

void O3Unity(O3Pagina& p) {
  const Model& m = p.m_;
  const int W = p.W, H = p.H, mX = p.mX, mY = p.mY;
  p.Vlak(0, 0, W, p.Y(0.2), kKleur1);
  p.Vlak(0, p.Y(0.2), W, p.Y(0.25), kKleur2);
  p.Omtrek(kleuren::Rood);
  p.Lijn(0, 0.2, 1, 0.2);
  p.Lijn(0, 0.25, 1, 0.25);
  p.Lijn(0.5, 0, 0.5, 0.2);
  p.Pen(kleuren::Rood, 1);
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.065, p.StaafTekst());
  p.Tekst(0.1, 0.1, p.KnopenTekst());
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.1, 0.025, p.o_.bestandsNaam);
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.1, 0.15, p.SoortTekst() + p.o_.TekstComb);
  bool klein = false;
  const std::string titel = UnityTitelOmhullende3D(m, p.o_.taalOffset, &klein);
  p.Font(klein ? -2 : -1, kleuren::Blauw, true);
  p.Tekst(0.05, 0.205, titel);
  if (!p.Ongeldig(0.1, 0.6)) {
    const OmhullendeLijn3D& l = p.e_.Unity;
    const double stap = p.e_.StapLengte();
    O3Punten mx, mn;
    mx.Laad(l.Max, stap);
    p.b.Neem(mx, true);
    mn.Laad(l.Min, stap);
    p.b.Neem(mn, false);
    mn.Y[kO3N + 2] = p.b.Sluit(mn.Y[kO3N + 1]);
    mx.Y[kO3N + 2] = p.b.Sluit(mx.Y[kO3N + 1]);
    // The band over the full width, then the minimum line, then the maximum line.
    p.Schaal(W, O3Rnd(0.8 * H), mX, H - mY);
    p.Pen(kGeel, 4);
    for (int i = 0; i <= kO3N; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      const int x = p.SX(i * stap);
      p.t_.TekenLijn(x, p.SY(l.Min[k]), x, p.SY(l.Max[k]));
    }
    ++p.uit.banden;
    O3UnityLijn(p, mn);
    O3UnityLijn(p, mx);
    p.Pen(kleuren::Blauw, 1, PenStijl::Stippel);
    p.t_.TekenLijn(p.SX(0.0), p.SY(0.0), p.SX(p.e_.StaafLengte), p.SY(0.0));
    // The extremes between the points too (a peak under a point load).
    double grootste = *std::max_element(l.Max.begin(), l.Max.end());
    double kleinste = *std::min_element(l.Min.begin(), l.Min.end());
    if (p.e_.UitersteUnity[0] != 0 || p.e_.UitersteUnity[1] != 0)
      grootste = std::max(grootste, p.e_.UitersteUnity[1]), kleinste = std::min(kleinste, p.e_.UitersteUnity[0]);
    if (grootste >= 1.0) {
      p.Pen(kleuren::Rood, 1, PenStijl::Stippel);
      p.t_.TekenLijn(p.SX(0.0), p.SY(1.0), p.SX(p.e_.StaafLengte), p.SY(1.0));
    }
    p.Assen(O3Rnd(0.3 * mX), W - O3Rnd(0.35 * mX), H - O3Rnd(0.4 * mY), O3Rnd(0.3 * mY) + p.Y(0.25), -7, 6,
            p.T(1835), O3Rnd(0.02 * H), 6, 11, H - O3Rnd(0.4 * mY), 2);
    p.KnoopNummers();
    // One colour rule: red above 1.000, exactly 1.000 passes.
    p.Font(-1, kleinste > 1.0 ? kleuren::Rood : kleuren::Groen, true);
    p.Tekst(0.55, 0.06, p.T(2263) + O3Getal(kleinste, 10, p.o_.emacht, Formaat000E00, 4));
    p.Font(-1, grootste > 1.0 ? kleuren::Rood : kleuren::Groen, true);
    p.Tekst(0.55, 0.1, p.T(2264) + O3Getal(grootste, 10, p.o_.emacht, Formaat000E00, 4));
  }
  p.Fouten(0.55, 0.14);
  p.Omtrek(kleuren::Zwart);
  p.Lijn(0, 0.2, 1, 0.2);
  p.Lijn(0, 0.25, 1, 0.25);
  p.Lijn(0.5, 0, 0.5, 0.2);
}

// ---- reinforcement ---------------------------------------------------------------------------

/// One reinforcement panel (`BepaalExtremenWapening`, `TekenWapeningPaneel`) of face `l` at
/// offset (xo, yo).
void O3WapeningPaneel(O3Pagina& p, const OmhullendeLijn3D& l, int xo, int yo) {
  const int W = p.W, H = p.H, mX = p.mX, mY = p.mY;
  const double stap = p.e_.StapLengte();
  O3Punten a, b;  // rows 1 .. N + 3 of the lists are points 0 .. N + 2 here
  a.Laad(l.Min, stap);
  b.Laad(l.Max, stap);
  // 1. The extents: both lines, each extreme rounded.
  double aMax = -1e28, aMin = 1e28, bMax = -1e28, bMin = 1e28;
  p.b = {};
  for (std::size_t k = 0; k <= kO3N + 2; ++k) {
    p.b.MaxX = std::max(p.b.MaxX, a.X[k]), p.b.MinX = std::min(p.b.MinX, a.X[k]);
    aMax = std::max(aMax, a.Y[k]), aMin = std::min(aMin, a.Y[k]);
    bMax = std::max(bMax, b.Y[k]), bMin = std::min(bMin, b.Y[k]);
  }
  p.b.MaxY = std::max(AfrondenWaarde(aMax), AfrondenWaarde(bMax));
  p.b.MinY = std::min(AfrondenWaarde(aMin), AfrondenWaarde(bMin));
  const double grootste = p.b.MaxY;
  if (p.b.MaxY == p.b.MinY) p.b.MaxY = p.b.MinY + 1e-4;
  // 2. Scale and origin.
  p.Schaal(O3Rnd(0.5 * W), O3Rnd(0.475 * H), mX + xo, O3Rnd(0.6 * H) + yo - mY);
  // 3. The band at division points 1 .. N, then both lines.
  if (p.o_.arceren) {
    p.Pen(kGeel, 4);
    for (std::size_t k = 2; k <= kO3N + 1; ++k) {
      const int x = p.SX(a.X[k]);
      p.t_.TekenLijn(x, p.SY(a.Y[k]), x, p.SY(b.Y[k]));
    }
    ++p.uit.banden;
  }
  p.Pen(kleuren::Rood, 2);
  p.Polylijn(a, 0, kO3N + 2);
  p.Polylijn(b, 0, kO3N + 2);
  // 4. The label: the rounded largest value of both lines.
  p.Font(-3, kleuren::Blauw, true);
  p.t_.SchrijfTekst(p.X(0.15) + xo, yo + p.Y(0.15), p.T(4875) + O3Getal(grootste, 10, p.o_.emacht) + " [mm2]");
  // 5. Axes and ticks.
  const int y0 = p.y0, xA = O3Rnd(0.3 * mX) + xo, xE = xo + O3Rnd(0.5 * W) - O3Rnd(0.3 * mX);
  const int y1 = O3Rnd(0.175 * H) + O3Rnd(0.3 * mY) + yo;
  const int v = O3Rnd(0.008 * W);
  p.Assen(xA, xE, y0, y1, -12, O3Rnd(0.6 * H) + yo - O3Rnd(0.825 * mY) - y0, p.T(2067) + " [mm2]", O3Rnd(0.03 * H),
          6, 11, y0, -2 * v, Formaat00E00);
  // 6. The node numbers of the bar's ends.
  p.Font(-2, kleuren::Fuchsia, true);
  const int yk = y0 - O3Rnd(0.3 * mY) + 2;
  p.t_.SchrijfTekst(p.SX(a.X[0]) + 2, yk, IntToStr(p.knoopI));
  p.t_.SchrijfTekst(p.SX(a.X[kO3N + 2]) + 2, yk, IntToStr(p.knoopJ));
}

void O3Wapening(O3Pagina& p) {
  const int W = p.W, H = p.H;
  // 1. The frame and header (`TekenKopWapeningOmhullende`).
  p.Vlak(0, 0, W, p.Y(0.1), kKleur1);
  p.Vlak(0, p.Y(0.1), W, p.Y(0.15), kKleur2);
  p.Vlak(0, p.Y(0.55), W, p.Y(0.6), kKleur2);
  p.Pen(kleuren::Zwart);
  for (double f : {0.1, 0.15, 0.55, 0.6}) p.Lijn(0, f, 1, f);
  p.Lijn(0.5, 0.55, 0.5, 1);
  p.Lijn(0.5, 0.1, 0.5, 0.55);
  p.Lijn(0.75, 0, 0.75, 0.1);
  p.Omtrek(kleuren::Rood);
  p.Font(-2, kleuren::Kastanje, true);
  p.Tekst(0.01, 0.11, p.T(1720) + " " + p.T(4870) + p.T(4876));
  p.Tekst(0.51, 0.11, p.T(1720) + " " + p.T(4871) + p.T(4876));
  p.Tekst(0.01, 0.56, p.T(1720) + " " + p.T(4872) + p.T(4877));
  p.Tekst(0.51, 0.56, p.T(1720) + " " + p.T(4873) + p.T(4877));
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.5, 0.02, p.StaafTekst());
  p.Tekst(0.5, 0.045, p.KnopenTekst());
  p.Font(-2, kleuren::Blauw, true);
  p.Tekst(0.755, 0.045, p.o_.bestandsNaam);
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.0075, p.SoortTekst() + " " + p.o_.TekstComb);
  p.Font(-3, kleuren::Zwart);
  p.Tekst(0.1, 0.065, p.T(4843));
  if (p.Ongeldig(0.1, 0.3)) return;
  // 2. The four faces.
  const int halfW = O3Rnd(0.5 * W), dy = O3Rnd(0.45 * H);
  const auto& w = p.e_.Wapening;
  O3WapeningPaneel(p, w[Omhullenden3D::Y1], 0, 0);
  O3WapeningPaneel(p, w[Omhullenden3D::Y2], halfW, 0);
  O3WapeningPaneel(p, w[Omhullenden3D::Z1], 0, dy);
  O3WapeningPaneel(p, w[Omhullenden3D::Z2], halfW, dy);
  p.Fouten(0.01, 0.17);
}

}  // namespace

std::vector<int> OmhullendeTabs3D(const Model& m) {
  std::vector<int> tabs{1852, 1853};
  if (!m.SpanningsBerekening3D) return tabs;
  if (!m.Wapening3DAanwezig) {
    if (OmhullendeControleSoort3D(m) == PuntControleSoort::Elastisch) tabs.push_back(766);
    tabs.push_back(1835);
  } else if (!m.Aardbeving.Ingeschakeld) {
    tabs.push_back(2067);
  }
  return tabs;
}

OmhullendePagina3D OmhullendePaginaKeuze3D(const Model& m, int tab) {
  const std::vector<int> tabs = OmhullendeTabs3D(m);
  const int tekst = tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(tab)] : 1852;
  switch (tekst) {
    case 1853: return OmhullendePagina3D::Krachten;
    case 766: return OmhullendePagina3D::Spanningen;
    case 1835: return OmhullendePagina3D::UnityCheck;
    case 2067: return OmhullendePagina3D::Wapening;
    default: return OmhullendePagina3D::Momenten;
  }
}

int OmhullendeTabVanKwantiteitTab3D(const Model& m, int tab) {
  const std::vector<int> per = KwantiteitTabs3D(m), omhullend = OmhullendeTabs3D(m);
  if (tab < 0 || tab >= static_cast<int>(per.size())) return 0;
  int tekst = per[static_cast<std::size_t>(tab)];
  if (tekst == 4887) tekst = 2067;  // the shear reinforcement: the reinforcement page
  const auto it = std::find(omhullend.begin(), omhullend.end(), tekst);
  return it == omhullend.end() ? 0 : static_cast<int>(it - omhullend.begin());
}

std::vector<int> GeldigeGevallen3D(const Model& m, bool basis, const std::vector<int>& lijst) {
  const int aantal = basis ? m.AantalBasisBelastingen + (m.Aardbeving.Ingeschakeld ? 1 : 0) : m.AantalCombinaties;
  std::vector<int> uit;
  for (int g : lijst)
    if (g >= 1 && g <= aantal) uit.push_back(g);
  return uit;
}

std::vector<int> KrachtGevallen3D(const TEnveloppesGrafisch& g, bool basis, const std::vector<int>& eigen) {
  return g.EnveloppesAfbeelden ? GekozenGrafischeOmhulling(g, basis) : eigen;
}

std::vector<int> GekozenGrafischeOmhulling(const TEnveloppesGrafisch& g, bool basis) {
  const std::vector<int>& l = basis ? g.NGELIJKOmhulling : g.NGELIJKCombinatieOmhulling;
  const long long aantal = static_cast<long long>(basis ? g.AantalBelGevalOmHul : g.AantalCombBelGevalOmHul) + 1;
  const std::size_t n = static_cast<std::size_t>(std::clamp<long long>(aantal, 0, static_cast<long long>(l.size())));
  return std::vector<int>(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(n));
}

OmhullendeStaaf3D VulOmhullendeStaaf3D(const StaafDiagramBron3D& bron, bool basis, const std::vector<int>& gevallen,
                                       int staaf, OmhullendeDeel3D deel) {
  const Model& m = bron.m;
  OmhullendeStaaf3D e;
  e.Staaf = staaf;
  e.Basis = basis;
  const std::vector<int> lijst = GeldigeGevallen3D(m, basis, gevallen);
  e.AardbevingLaatst = basis && !lijst.empty() && IsAardbevingsGeval(m, lijst.back());
  std::vector<int> punten(static_cast<std::size_t>(kO3N) + 1);
  std::iota(punten.begin(), punten.end(), 0);
  Omhullenden3D o(m, bron.r, bron.aardbeving, punten, bron.alfaCr, bron.alfaCrComb);
  o.Reset(staaf);
  for (int g : lijst) {
    const BelastingKeuze3D keuze = basis ? BelastingKeuze3D::Basis(g) : BelastingKeuze3D::Combinatie(g);
    if (deel != OmhullendeDeel3D::Wapening) {
      basis ? o.VoegBasisGevalToe(g) : o.VoegCombinatieToe(g);
      continue;
    }
    try {
      o.VoegWapeningToe(keuze);
    } catch (const std::exception& ex) {
      // The design cannot be made for this model (an imperial one): said once, no lines.
      e.Fouten.push_back(ex.what());
      break;
    }
  }
  e.Geldig = o.Geldig();
  e.StaafLengte = o.StaafLengte() > 0 ? o.StaafLengte() : StaafLengte3D(m, staaf);
  for (const std::string& f : o.Fouten()) e.Fouten.push_back(f);
  e.Krachten = o.Krachten;
  if (o.Uitersten[0][0] <= o.Uitersten[0][1]) e.Uitersten = o.Uitersten;
  e.Spanning = o.Spanning;
  e.Unity = o.Unity;
  e.UitersteSpanning = {O3Uiterste(o.UitersteSpanning[0]), O3Uiterste(o.UitersteSpanning[1])};
  e.UitersteUnity = {O3Uiterste(o.UitersteUnity[0]), O3Uiterste(o.UitersteUnity[1])};
  // A check not available somewhere leaves the unity lines as they are (their point holds 0).
  if (o.UitersteUnity[1] >= OmhullendeNietBeschikbaar) e.UitersteUnity = {};
  e.Wapening = o.Wapening;
  for (OmhullendeLijn3D& l : e.Krachten) O3Schoon(l);
  for (OmhullendeLijn3D& l : e.Wapening) O3Schoon(l);
  O3Schoon(e.Spanning);
  O3Schoon(e.Unity);
  // A design that could not be made at some point: its message, once per axis and kind.
  for (std::size_t r = 0; r < 2; ++r)
    for (int code : o.WapeningMislukt[r])
      if (code != 0 && std::find(e.WapeningMeldingen[r].begin(), e.WapeningMeldingen[r].end(), code) ==
                           e.WapeningMeldingen[r].end())
        e.WapeningMeldingen[r].push_back(code);
  return e;
}

std::string KrachtEenheidOmhullende3D(const Model& m) {
  if (m.Eenheden[0] == 1) {
    if (m.Eenheden[1] == 1 || m.Eenheden[1] == 2) return "[kN]";
    if (m.Eenheden[1] == 3 || m.Eenheden[1] == 4) return "[N]";
    return "";
  }
  return m.Eenheden[1] >= 1 && m.Eenheden[1] <= 3 ? "[lb]" : "";
}

std::string MomentSuffixOmhullende3D(const Model& m) {
  if (m.Eenheden[0] == 1) {
    switch (m.Eenheden[1]) {
      case 1: return " [kN.m]  **";
      case 2: return " [kN.mm] **";
      case 3: return " [N.m]   **";
      case 4: return " [N.mm]  **";
      default: return "";
    }
  }
  if (m.Eenheden[1] == 1) return " [lb.in]  **";
  if (m.Eenheden[1] == 2) return " [lb.ft]  **";
  return "";
}

std::string UnityTitelOmhullende3D(const Model& m, int taalOffset, bool* klein) {
  const auto T = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  const bool knik = m.KnikControleElastisch || m.KnikControleEC3 || m.KnikControleEC5;
  int tekst;
  if (OmhullendeControleSoort3D(m) == PuntControleSoort::Elastisch) {
    if (!knik) tekst = 3330;
    else if (!m.SpanningsControleEC5) tekst = 3331;
    else tekst = m.KnikControleEC5 ? 3332 : 3333;
  } else {
    tekst = m.KnikControleEC3 ? 3335 : 3334;
  }
  std::string s = T(tekst);
  const bool algemeen = tekst != 3334 && AlgemeneMethodeBeschikbaar && m.KnikEigenwaardenBerekenen && knik &&
                        !m.Wapening3DAanwezig;
  if (algemeen) s += " (" + T(5198) + ")";
  if (klein) *klein = algemeen;
  return s;
}

int FontGrootteOmhullenden(int breedte, int hoogte, int schermBreedte, bool vector) {
  const int f = static_cast<int>(std::nearbyint((breedte + hoogte) * 9.0 / std::max(1, schermBreedte)));
  return std::max(vector ? 7 : 10, f);
}

OmhullendeUitkomst3D TekenOmhullendeVenster3D(const Model& m, const OmhullendeStaaf3D& e, const OmhullendeOpties3D& o,
                                              Tekenaar2D& t) {
  t.HeelOppervlak();
  O3Pagina p(t, o, m, e);
  p.uit.pagina = OmhullendePaginaKeuze3D(m, o.tab);
  switch (p.uit.pagina) {
    case OmhullendePagina3D::Momenten: O3Krachten(p, true); break;
    case OmhullendePagina3D::Krachten: O3Krachten(p, false); break;
    case OmhullendePagina3D::Spanningen: O3Spanningen(p); break;
    case OmhullendePagina3D::UnityCheck: O3Unity(p); break;
    case OmhullendePagina3D::Wapening: O3Wapening(p); break;
  }
  return p.uit;
}
