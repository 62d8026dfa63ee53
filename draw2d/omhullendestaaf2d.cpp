/*
 * Collects the envelope of one bar over a list of load cases and draws it as a page of panels.
 * VulOmhullendeStaaf2D gathers minimum and maximum lines per division point, and the concrete
 * reinforcement, into one record. TekenOmhullendeVenster2D then picks the page for the chosen tab
 * and draws from that record. Within a page, an OhPagina holds the extents `b`, the margins and
 * the origin that turn values into pixels. Margins have to be set first, then `b`, then the panel
 * scale, and only then can lines be drawn.
 */
#include "draw2d/omhullendestaaf2d.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bardiagrams/afrondenwaarde.h"
#include "bardiagrams/combinatiestaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafspanningen2d.h"
#include "core/algemeen.h"
#include "core/tabelelement.h"
#include "draw2d/omhullendepagina.h"
#include "geometry/draadstaaf.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"

namespace {

using omhullendepagina::kGeel;
using omhullendepagina::kKleur1;
using omhullendepagina::kKleur2;

int OhRnd(double v) { return RondPixel(v); }

// Both notations end up at no more than 10 characters, because the shared Getal cuts off what is
// longer.
std::string OhGetal(double v, int breedte, int decimalen, bool emacht) {
  return omhullendepagina::Getal(v, breedte, decimalen, emacht, Formaat00E00);
}

// Returns the moment unit first and the force unit second. A pair of codes outside the table gives
// two empty strings, so the panel title then simply stands without a unit.
std::pair<std::string, std::string> OhEenheden(const std::array<unsigned char, 2>& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return {"[kN.m]", "[kN]"};
      case 2: return {"[kN.mm]", "[kN]"};
      case 3: return {"[N.m]", "[N]"};
      case 4: return {"[N.mm]", "[N]"};
      default: return {"", ""};
    }
  }
  if (e[0] == 0 && e[1] == 1) return {"[lb.in]", "[lb]"};
  if (e[0] == 0 && e[1] == 2) return {"[lb.ft]", "[lb]"};
  return {"", ""};
}

/// A line that no case reached (start values still in place) reads 0 at that point; a
/// check that could not be formed (1e28) reads 0 too.
void OhSchoon(OmhullendeLijn2D& l) {
  // Max is cleaned before the last test, which compares the cleaned values. With Min unavailable
  // and Max at -5, Min first becomes 0 and is then pulled down to -5, so that Min never ends above
  // Max.
  for (std::size_t i = 0; i < l.Min.size(); ++i) {
    if (l.Min[i] >= OmhullendeNietBeschikbaar2D) l.Min[i] = 0;
    if (l.Max[i] <= -OmhullendeNietBeschikbaar2D || l.Max[i] >= OmhullendeNietBeschikbaar2D) l.Max[i] = 0;
    if (l.Min[i] > l.Max[i]) l.Min[i] = l.Max[i];
  }
}

/// Extents of an envelope record (`BepaalBereikOmhullendeLijn2D`).
struct OhBereik {
  // The start values lie beyond any real result, so the first point taken replaces them. Neem can
  // be called for several records in a row and then widens the same extents. MinX to MaxY serve
  // the scale, while MinV and MaxV keep the unrounded values for the labels.
  double MinX = 1e35, MaxX = -1e35, MinY = 1e35, MaxY = -1e35, MaxV = -1e35, MinV = 1e35;
  void Neem(const VerloopLijn2D& r) {
    const int n = r.AantalPunten;
    for (int k = 1; k <= n + 3; ++k) {
      MinX = std::min(MinX, r.X[k]), MaxX = std::max(MaxX, r.X[k]);
      MinY = std::min(MinY, r.Y[k]), MaxY = std::max(MaxY, r.Y[k]);
    }
    // Only points 2 to n+2 carry values of the line; 1 and n+3 are the ends of the baseline. They
    // count for the scale above but must not turn up as an extreme in a label.
    for (int k = 2; k <= n + 2; ++k) MaxV = std::max(MaxV, r.Y[k]), MinV = std::min(MinV, r.Y[k]);
    // Rounding happens on every call, so a second record starts from the rounded extents of the
    // first. A flat line gets a height of 0.0001, because ZetSchaal divides by MaxY - MinY.
    MaxY = AfrondenWaarde(MaxY), MinY = AfrondenWaarde(MinY);
    if (MaxY == MinY) MaxY = MinY + 0.0001;
  }
};

// The first three belong to the forces page, Boven and Onder to the second page (stresses, or
// reinforcement for a concrete bar), and Unity to the last.
enum class OhPaneel { Moment = 1, Dwarskracht, Normaalkracht, Boven, Onder, Unity };

/// The line of `Omhullenden2D::Uitersten` that panel `k` draws.
std::optional<std::size_t> OhUitersteVan(OhPaneel k) {
  switch (k) {
    case OhPaneel::Moment: return Omhullenden2D::M;
    case OhPaneel::Dwarskracht: return Omhullenden2D::V;
    case OhPaneel::Normaalkracht: return Omhullenden2D::N;
    case OhPaneel::Boven: return Omhullenden2D::Boven;
    case OhPaneel::Onder: return Omhullenden2D::Onder;
    case OhPaneel::Unity: return Omhullenden2D::Unity;
  }
  return std::nullopt;
}

// State of one page during one paint. It keeps references to the options, the model and the
// envelope, so these must outlive it. The base class reads `b` through the derived type, which is
// why `b` has to be public and keep its name.
class OhPagina : public omhullendepagina::Basis<OhPagina> {
 public:
  OhPagina(Tekenaar2D& t, const OmhullendeOpties2D& o, const Model& m, const OmhullendeStaaf2D& e)
      : Basis(t, o.taalOffset, o.kleurverloop), o_(o), m_(m), e_(e) {
    // The bar comes from the window: a number outside the model shows no nodes.
    const auto k = StaafKnopenVan(m, e.Staaf);
    knoopI = k[0], knoopJ = k[1];
  }

  const OmhullendeOpties2D& o_;
  const Model& m_;
  const OmhullendeStaaf2D& e_;
  int knoopI = 0, knoopJ = 0;
  // Belongs to one panel at a time: Envelope, NulLijn and Wapening each reset it before use. A
  // change after Paneel does not reach the scale factors until Paneel runs again.
  OhBereik b;
  // The counts of bands drawn and of envelopes that were zero everywhere, returned to the window.
  // The zero lines of a tension-only bar count in neither.
  OmhullendeUitkomst2D uit;

  // ---- panels ---------------------------------------------------------------------------
  void Paneel(OhPaneel k) {
    // Sets the panel's lower left origin and then its scale, so `b`, mX and mY must be ready. On a
    // page of 1000 by 800 px with margins of 90 and 72, the moment panel starts at x0 = 590, y0 =
    // 328. A bar of length 6 gets (500 - 180) / 6 = 53.3 px per unit and ends at x = 910.
    const int halfW = OhRnd(W / 2.0), halfH = OhRnd(H / 2.0);
    int breedte = halfW, hoogte = halfH;
    switch (k) {
      case OhPaneel::Moment: x0 = halfW + mX, y0 = halfH - mY; break;
      case OhPaneel::Dwarskracht: x0 = mX, y0 = H - mY; break;
      case OhPaneel::Normaalkracht: x0 = halfW + mX, y0 = H - mY; break;
      // These panels are taller than half a page: they take the part below the headings, 0.6 of
      // the height here and 0.8 for the unity panel.
      case OhPaneel::Boven: hoogte = Y(0.6), x0 = mX, y0 = H - mY; break;
      case OhPaneel::Onder: hoogte = Y(0.6), x0 = halfW + mX, y0 = H - mY; break;
      case OhPaneel::Unity: breedte = W, hoogte = Y(0.8), x0 = mX, y0 = H - mY; break;
    }
    ZetSchaal(breedte, hoogte);
  }

  /// The band between the two lines (`TekenOmhullendeBand`): a yellow stroke at every point.
  void Band(OhPaneel k, const OmhullendeLijn2D& l) {
    // Reinforcement that is 0 along the whole bar arrives here with both extents 0. The tiny range
    // avoids a division by zero in ZetSchaal and puts the zero line halfway up the panel.
    if (b.MaxY == 0 && b.MinY == 0) b.MinY = -1e-20, b.MaxY = 1e-20;
    Paneel(k);
    Pen(kGeel, 4);
    const double stap = e_.StapLengte();
    for (std::size_t i = 0; i < l.Max.size(); ++i) {
      const int x = SX(static_cast<double>(i) * stap);
      t_.TekenLijn(x, SY(l.Min[i]), x, SY(l.Max[i]));
    }
  }

  void Verloop(const VerloopLijn2D& r) {
    Pen(kleuren::Rood, 2);
    // Each step joins point k-1 to point k, up to n+3, so the first and last strokes tie the curve
    // to the ends of the baseline.
    for (int k = 2; k <= r.AantalPunten + 3; ++k) t_.TekenLijn(SX(r.X[k - 1]), SY(r.Y[k - 1]), SX(r.X[k]), SY(r.Y[k]));
  }
  void BasisLijn(const VerloopLijn2D& r) {
    Pen(kleuren::Blauw, 1, PenStijl::Stippel);
    const int n = r.AantalPunten;
    t_.TekenLijn(SX(r.X[1]), SY(r.Y[1]), SX(r.X[n + 3]), SY(r.Y[n + 3]));
  }
  void KnoopNummers(const VerloopLijn2D& r) {
    Font(-3, kleuren::Fuchsia);
    const int n = r.AantalPunten;
    t_.SchrijfLabel(SX(r.X[1]) + 2, SY(r.Y[1]) + 2, IntToStr(knoopI), t_.OppervlakVak());
    t_.SchrijfLabel(SX(r.X[n + 3]) + 2, SY(r.Y[n + 3]) + 2, IntToStr(knoopJ), t_.OppervlakVak());
  }

  /// Axes with `k` ticks; y tick values times `yTeken`.
  void Assen(int xs, int xe, int yA, int yT, const std::string& titel, int k, double yTeken, int dx, int dy, Kleur tk) {
    // The k ticks divide each axis into k-1 equal parts, so k must be at least 2: six ticks on 0
    // to 6 stand at 0, 1.2, 2.4 and so on to 6. `yTeken` changes only the printed number, not the
    // place of the tick. The tick labels use the font that AsKruis leaves set.
    const int v = OhRnd(0.008 * W);
    AsKruis(xs, xe, yA, yT, v, titel, Y(0.02), tk);
    for (int j = 0; j < k; ++j) {
      const double xw = b.MinX + j * (b.MaxX - b.MinX) / (k - 1);
      const double yw = b.MinY + j * (b.MaxY - b.MinY) / (k - 1);
      const int sx = SX(xw), sy = SY(yw);
      t_.TekenLijn(sx, yA - v, sx, yA + v);
      t_.SchrijfTekst(sx + 2, yA + 1, OhGetal(xw, 8, 3, o_.emacht));
      t_.TekenLijn(xs - v, sy, xs + v, sy);
      t_.SchrijfTekst(xs + 2, sy + 2, OhGetal(yTeken * yw, 8, 3, o_.emacht));
    }
    t_.SchrijfAsNaam(xe + dx, yA + dy, xe, yA, T(1986), t_.OppervlakVak());
  }

  // The fixed columns fall between the divider at 0.275 and the middle of the page, so this fits
  // the forces page only; the other panels place their own values.
  void Label(double fy, const std::string& tekst, double waarde, int stap) {
    Font(stap, kleuren::Kastanje);
    Tekst(0.285, fy, tekst);
    Tekst(0.415, fy, OhGetal(waarde, 10, 3, o_.emacht));
  }

  /// One line of a panel drawn by the panel's routine, with its axes and labels.
  void PaneelLijn(OhPaneel k, const VerloopLijn2D& r, bool basisLijn) {
    // Runs twice per panel, first for the minimum line and then for the maximum. Both calls need
    // the same `b`, or the second line and its axes would not match the first. The baseline and
    // the node numbers wait for the second call.
    const int halfW = OhRnd(W / 2.0), halfH = OhRnd(H / 2.0);
    Paneel(k);
    Verloop(r);
    if (basisLijn) BasisLijn(r);
    switch (k) {
      case OhPaneel::Moment:
        Assen(halfW + OhRnd(0.3 * mX), W - OhRnd(0.35 * mX), halfH - OhRnd(0.4 * mY), OhRnd(0.3 * mY) + Y(0.05), "Moment",
              6, -1.0, -8, 5, kleuren::Kastanje);
        // Moments are shown with the opposite sign of the stored values, so the extremes change
        // places: a stored range of -45 to 30 reads as a maximum of 45 and a minimum of -30. The
        // axis gets -1.0 for the same reason.
        Label(0.1, "Max. Moment:", -b.MinV, -2);
        Label(0.15, "Min. Moment:", -b.MaxV, -2);
        break;
      case OhPaneel::Dwarskracht:
        Assen(OhRnd(0.3 * mX), halfW - OhRnd(0.3 * mX), H - OhRnd(0.4 * mY), halfH + OhRnd(0.3 * mY) + Y(0.05), T(2258), 6,
              1.0, -8, 5, kleuren::Kastanje);
        Label(0.225, T(2256), b.MaxV, -2);
        Label(0.275, T(2257), b.MinV, -2);
        break;
      case OhPaneel::Normaalkracht:
        Assen(halfW + OhRnd(0.3 * mX), W - OhRnd(0.3 * mX), H - OhRnd(0.4 * mY), halfH + OhRnd(0.3 * mY) + Y(0.05), T(2261),
              6, 1.0, -8, 5, kleuren::Kastanje);
        Label(0.35, T(2259), b.MaxV, -2);
        Label(0.4, T(2260), b.MinV, -2);
        break;
      case OhPaneel::Boven:
      case OhPaneel::Onder: {
        const bool boven = k == OhPaneel::Boven;
        Font(-2, kleuren::Kastanje);
        Tekst(0.55, boven ? 0.1 : 0.2, T(boven ? 1691 : 2177));
        Tekst(0.735, boven ? 0.1 : 0.2, OhGetal(b.MaxV, 10, 3, o_.emacht));
        Tekst(0.55, boven ? 0.135 : 0.235, T(boven ? 1695 : 2178));
        Tekst(0.735, boven ? 0.135 : 0.235, OhGetal(b.MinV, 10, 3, o_.emacht));
        const int xs = boven ? OhRnd(0.3 * mX) : halfW + OhRnd(0.3 * mX);
        const int xe = boven ? halfW - OhRnd(0.35 * mX) : W - OhRnd(0.35 * mX);
        Assen(xs, xe, H - OhRnd(0.4 * mY), OhRnd(0.3 * mY) + Y(0.405), T(2175), 6, 1.0, -8, 5, kleuren::Paars);
        if (!m_.SpanningsControleEC5) {
          const double tt = SE(m_, e_.Staaf, SE2D::MaxTrek), cc = SE(m_, e_.Staaf, SE2D::MaxDruk);
          Pen(kleuren::Rood, 1, PenStijl::Stippel);
          const int xEind = SX(r.X[r.AantalPunten + 3]);
          // A limit is drawn only when it falls within the extents; it never stretches the scale.
          // With a tension limit of 235 and a panel that ends at 180 there is no line. A limit of
          // 0 counts as not given.
          if (tt > 0 && tt <= b.MaxY) t_.TekenLijn(x0, SY(tt), xEind, SY(tt));
          if (cc < 0 && cc >= b.MinY) t_.TekenLijn(x0, SY(cc), xEind, SY(cc));
        }
        break;
      }
      case OhPaneel::Unity: {
        Font(-2, kleuren::Kastanje);
        Tekst(0.55, 0.1, T(2174));
        // One colour rule: red above 1.000, exactly 1.000 passes.
        Font(-2, b.MaxV > 1 ? kleuren::Rood : kleuren::Groen, true);
        Tekst(0.735, 0.1, OhGetal(b.MaxV, 10, 4, o_.emacht));
        Assen(OhRnd(0.3 * mX), W - OhRnd(0.35 * mX), H - OhRnd(0.4 * mY), OhRnd(0.3 * mY) + Y(0.25), T(1835), 11, 1.0, -7,
              6, kleuren::Paars);
        // The limit line appears from exactly 1.0, while the colour above turns red only beyond
        // it. A maximum of 1.0 therefore reads green with the dotted line at its peak.
        if (b.MaxV >= 1) {
          Pen(kleuren::Rood, 1, PenStijl::Stippel);
          t_.TekenLijn(x0, SY(1.0), SX(r.X[r.AantalPunten + 3]), SY(1.0));
        }
        break;
      }
    }
    if (basisLijn) KnoopNummers(r);
  }

  /// The envelope panel of one pair of lines: band, minimum line, maximum line. An
  /// envelope that is 0 everywhere writes text 5169 at (fx, fy) instead, and the page goes on.
  void Envelope(OhPaneel k, const OmhullendeLijn2D& l, double fx, double fy) {
    // Works in two rounds: both lines first go through `b`, so that they share one scale, and only
    // then is anything drawn. The band goes first because the curves and axes have to lie on top
    // of it.
    VerloopLijn2D rec;
    rec.AantalPunten = e_.AantalPunten;
    const double stap = e_.StapLengte();
    rec.Vul(l.Max, stap);
    b = {};
    b.Neem(rec);
    rec.Vul(l.Min, stap);
    b.Neem(rec);
    // The extremes between the division points too (a peak under a point load): the
    // labels give them, the scale holds them. A concrete beam's unity line is no check.
    if (const std::optional<std::size_t> q = OhUitersteVan(k); q && !(k == OhPaneel::Unity && e_.Beton)) {
      const auto& u = e_.Uitersten[*q];
      // Extremes are taken over only when the lines hold something other than 0 and the pair is
      // ordered and available. With MaxY at 50, a peak of 48 can change the label but leaves the
      // scale alone; a peak of 53 also sets a newly rounded top.
      if ((b.MaxV != 0 || b.MinV != 0) && u[0] <= u[1] && u[0] > -OmhullendeNietBeschikbaar2D &&
          u[1] < OmhullendeNietBeschikbaar2D) {
        b.MinV = std::min(b.MinV, u[0]), b.MaxV = std::max(b.MaxV, u[1]);
        if (u[0] < b.MinY) b.MinY = AfrondenWaarde(u[0]);
        if (u[1] > b.MaxY) b.MaxY = AfrondenWaarde(u[1]);
      }
    }
    if (b.MaxV == 0 && b.MinV == 0) {
      Font(0, kleuren::Rood, true);
      Tekst(fx, fy, T(5169));
      ++uit.nullijnen;
      return;
    }
    // The record is filled again for drawing, now with the final extremes, because they determine
    // its adjusted end point. That point was not part of the extents taken above.
    VulOmhullendeRecord2D(rec, l.Min, stap, b.MaxV, b.MinV);
    Band(k, l);
    PaneelLijn(k, rec, false);
    VulOmhullendeRecord2D(rec, l.Max, stap, b.MaxV, b.MinV);
    PaneelLijn(k, rec, true);
    ++uit.banden;
  }

  /// A zero line of a tension-only bar: the record of zeros drawn twice, no band.
  void NulLijn(OhPaneel k) {
    // Goes straight to PaneelLijn, since Envelope would replace a line of zeros by a text. Neem
    // gives the flat record its small height, so the scale still works. The second call adds the
    // baseline and the node numbers.
    VerloopLijn2D rec;
    rec.AantalPunten = e_.AantalPunten;
    rec.Vul(std::vector<double>(static_cast<std::size_t>(e_.AantalPunten) + 1, 0.0), e_.StapLengte());
    b = {};
    b.Neem(rec);
    PaneelLijn(k, rec, false);
    PaneelLijn(k, rec, true);
  }

  /// The two reinforcement lines of one face (`TekenWapeningOmhullendeBoven`/`Onder`).
  void Wapening(bool boven, const OmhullendeLijn2D& l) {
    // Both lines must hold at least one value, because the results of the searches are
    // dereferenced at once. The extents are the plain extremes without rounding, so the lowest
    // value lies on the panel's origin and the highest at its top.
    const double maxV = *std::max_element(l.Max.begin(), l.Max.end());
    const double minV = *std::min_element(l.Min.begin(), l.Min.end());
    b = {};
    b.MinX = 0, b.MaxX = e_.StaafLengte, b.MinY = minV, b.MaxY = maxV, b.MaxV = maxV, b.MinV = minV;
    // One non-zero value everywhere (the minimum reinforcement) still gets a scale.
    if (b.MaxY == b.MinY && b.MaxY != 0) b.MaxY = b.MinY + 0.0001;
    const OhPaneel k = boven ? OhPaneel::Boven : OhPaneel::Onder;
    Band(k, l);
    VerloopLijn2D rec;
    rec.AantalPunten = e_.AantalPunten;
    const int halfW = OhRnd(W / 2.0);
    // Both lines use the scale that Band also used, since `b` does not change in between.
    // Afterwards `rec` holds the minimum line, whose ends place the node numbers.
    for (const std::vector<double>* lijn : {&l.Max, &l.Min}) {
      rec.Vul(*lijn, e_.StapLengte());
      Paneel(k);
      Verloop(rec);
      BasisLijn(rec);
    }
    LettertypeInstelling f{"Courier New", std::max(1, F - 4), kleuren::Kastanje, false};
    // Set on the canvas directly because ZetLettertype of the tekenaar is not given a font name
    // here. The size is kept at 1 or more for small base fonts; a base of 10 gives 6.
    t_.canvas().ZetLettertype(f);
    // Below this threshold the amount counts as none and its text is left out; the same holds for
    // the minimum.
    if (maxV > 0.00001)
      Tekst(0.525, boven ? 0.195 : 0.26, T(boven ? 4846 : 4847) + OhGetal(maxV, 10, 3, o_.emacht) + " [mm2]");
    if (minV > 0.00001)
      Tekst(0.525, boven ? 0.22 : 0.2845, T(boven ? 4848 : 4849) + OhGetal(minV, 10, 3, o_.emacht) + " [mm2]");
    const int xs = boven ? OhRnd(0.3 * mX) : halfW + OhRnd(0.3 * mX);
    const int xe = boven ? halfW - OhRnd(0.35 * mX) : W - OhRnd(0.35 * mX);
    Assen(xs, xe, H - OhRnd(0.4 * mY), OhRnd(0.3 * mY) + Y(0.405), T(2067) + " [mm2]", 6, 1.0, -8, 5, kleuren::Paars);
    KnoopNummers(rec);
    ++uit.banden;
  }

  // ---- texts ------------------------------------------------------------------------------
  std::string StaafTekst() const { return T(1783) + StrInt(e_.Staaf, 3); }
  std::string KnopenTekst() const { return T(1991) + StrInt(knoopI, 3) + T(2007) + StrInt(knoopJ, 3); }
  std::string AsTekst() const { return T(Excentriciteiten2DAanwezig(m_) ? 1994 : 1995); }
  std::string SoortTekst() const { return T(e_.Basis ? 1992 : 1993); }
  bool Aangepast() const {
    // The bar comes from the window: one outside the model has no mark.
    return e_.Staaf >= 1 && e_.Staaf <= m_.AantalStaven && m_.StEig.Aangepast[static_cast<std::size_t>(e_.Staaf - 1)];
  }
  void Inactief(double fx, double fy) {
    Font(0, kleuren::Rood, true);
    Tekst(fx, fy, T(1997));
  }
};

// Page of four quarters: texts at the upper left, moment at the upper right, shear at the lower
// left and normal force at the lower right. The fills must come first, as they would cover
// anything drawn before them.
void OhKrachten(OhPagina& p) {
  const int W = p.W, H = p.H;
  const int halfW = OhRnd(W / 2.0), halfH = OhRnd(H / 2.0);
  p.Vlak(0, 0, halfW, halfH, kKleur1);
  p.Vlak(halfW, 0, W, p.Y(0.05), kKleur2);
  p.Vlak(0, halfH, halfW, p.Y(0.55), kKleur2);
  p.Vlak(halfW, halfH, W, p.Y(0.55), kKleur2);
  p.Pen(kleuren::Rood);
  p.t_.TekenLijn(0, halfH, W, halfH);
  p.t_.TekenLijn(halfW, 0, halfW, H);
  p.t_.TekenLijn(p.X(0.275), 0, p.X(0.275), halfH);
  p.t_.TekenRechthoek(halfW, 0, W, p.Y(0.05));
  p.t_.TekenRechthoek(0, halfH, halfW, p.Y(0.55));
  p.t_.TekenRechthoek(halfW, halfH, W, p.Y(0.55));
  const auto [mEenheid, kEenheid] = OhEenheden(p.m_.Eenheden);
  p.Font(-3, kleuren::Kastanje);
  p.Tekst(0.52, 0.01, p.T(2004) + "  " + mEenheid);
  p.Tekst(0.02, 0.51, p.T(2005) + "  " + kEenheid);
  p.Tekst(0.52, 0.51, p.T(2006) + "  " + kEenheid);
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.01, 0.05, p.o_.bestandsNaam);
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.01, 0.15, p.StaafTekst());
  p.Tekst(0.01, 0.2, p.KnopenTekst());
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.01, 0.25, p.AsTekst());
  if (p.Aangepast()) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.01, 0.3, p.T(1996));
  }
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.285, 0.05, p.T(2008));
  p.Tekst(0.01, 0.35, p.SoortTekst());
  p.Tekst(0.01, 0.4, p.o_.TekstComb);
  // Must precede the first panel: the margins start at 0 and both the origins and the scales are
  // derived from them.
  p.mX = p.X(0.09), p.mY = p.Y(0.09);
  const OmhullendeStaaf2D& e = p.e_;
  if (e.Inactief) {
    p.Inactief(0.55, 0.25);
    p.Inactief(0.1, 0.75);
    p.Inactief(0.55, 0.75);
  } else {
    // For a tension-only bar the moment and shear panels show a zero line with text 2009; the
    // normal force still goes through the ordinary envelope.
    if (e.Draad) {
      p.NulLijn(OhPaneel::Moment);
      p.NulLijn(OhPaneel::Dwarskracht);
      p.Font(0, kleuren::Rood);
      p.Tekst(0.65, 0.25, p.T(2009));
      p.Tekst(0.15, 0.75, p.T(2009));
    } else {
      p.Envelope(OhPaneel::Moment, e.M, 0.55, 0.3);
      p.Envelope(OhPaneel::Dwarskracht, e.V, 0.05, 0.7);
    }
    p.Envelope(OhPaneel::Normaalkracht, e.N, 0.55, 0.7);
  }
  // The dividers are drawn again at the end, so that they lie over whatever the panels have put
  // across them.
  p.Pen(kleuren::Zwart);
  p.t_.TekenLijn(0, halfH, W, halfH);
  p.t_.TekenLijn(halfW, 0, halfW, H);
  p.t_.TekenLijn(p.X(0.275), 0, p.X(0.275), halfH);
  p.t_.TekenLijn(0, p.Y(0.55), W, p.Y(0.55));
  p.t_.TekenLijn(halfW, p.Y(0.05), W, p.Y(0.05));
}

// Two panels side by side below a shared heading: reinforcement for a concrete bar, stresses for
// the others. The concrete branch does not look at the inactive mark or at whether stresses can be
// calculated.
void OhTweede(OhPagina& p) {
  const Model& m = p.m_;
  const OmhullendeStaaf2D& e = p.e_;
  const int W = p.W, H = p.H, halfW = OhRnd(W / 2.0);
  p.Vlak(0, 0, W, p.Y(0.35), kKleur1);
  p.Vlak(0, p.Y(0.35), W, p.Y(0.4), kKleur2);
  p.Pen(kleuren::Rood);
  p.Lijn(0, 0.35, 1, 0.35);
  p.Lijn(0, 0.4, 1, 0.4);
  p.t_.TekenLijn(halfW, 0, halfW, H);
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.1, 0.075, p.StaafTekst());
  p.Tekst(0.1, 0.125, p.KnopenTekst());
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.1, 0.025, p.o_.bestandsNaam);
  p.Font(-1, kleuren::Blauw, true);
  if (!e.Beton) {
    const double tt = SE(m, e.Staaf, SE2D::MaxTrek), cc = SE(m, e.Staaf, SE2D::MaxDruk);
    std::string s = p.T(2008);
    // The limits follow the text when at least one differs from 0 and the EC5 stress check is off.
    // A tension limit of 0 with a compression limit of -160 is therefore still printed.
    if (!((tt == 0 && cc == 0) || m.SpanningsControleEC5))
      s += " (" + OhGetal(tt, 10, 3, p.o_.emacht) + " /" + OhGetal(cc, 10, 3, p.o_.emacht) + ")";
    p.Tekst(0.55, 0.05, s);
  }
  p.Tekst(0.1, 0.225, p.SoortTekst());
  p.Tekst(0.1, 0.275, p.o_.TekstComb);
  p.mX = p.X(0.09), p.mY = p.Y(0.09);
  if (e.Beton) {
    p.Font(1, kleuren::Rood, true);
    p.Tekst(0.525, 0.045, p.T(4841));
    p.Font(-1, kleuren::Zwart, true);
    p.Tekst(0.525, 0.075, p.T(4842) + (m.MateriaalfactorenEurocode ? "Eurocode EN 1992-1-1" : "NEN 6720 (VBC 1995)"));
    p.Font(-3, kleuren::Zwart);
    p.Tekst(0.525, 0.105, p.T(4834));
    p.Tekst(0.525, 0.125, p.T(4856));
    p.Font(-2, kleuren::Kastanje, true);
    p.Tekst(0.02, 0.3625, "*** " + p.T(4844) + "  [mm2]" + " *** ");
    p.Tekst(0.52, 0.3625, "*** " + p.T(4845) + "  [mm2]" + " *** ");
    p.Wapening(true, e.WapeningBoven);
    p.Wapening(false, e.WapeningOnder);
  } else {
    p.Font(-3, kleuren::Blauw, true);
    p.Tekst(0.1, 0.175, p.AsTekst());
    if (p.Aangepast()) {
      p.Font(-2, kleuren::Rood, true);
      p.Tekst(0.1, 0.31, p.T(1996));
    }
    const bool si = m.Eenheden[0] != 0;
    p.Font(-2, kleuren::Zwart);
    p.Tekst(0.1, 0.357, p.T(si ? 2010 : 2012));
    p.Tekst(0.6, 0.357, p.T(si ? 2011 : 2013));
    const bool tekenbaar = SpanningenBerekenbaar(m, e.Staaf);
    // The inactive text takes precedence over the stresses; text 2003 is left for a bar that is
    // active but whose stresses cannot be calculated.
    if (e.Inactief) p.Inactief(0.55, 0.75);
    else if (tekenbaar) p.Envelope(OhPaneel::Boven, e.Boven, 0.05, 0.7);
    else {
      p.Font(0, kleuren::Rood, true);
      p.Tekst(0.1, 0.7, p.T(2003));
    }
    if (e.Inactief) p.Inactief(0.1, 0.75);
    else if (tekenbaar) p.Envelope(OhPaneel::Onder, e.Onder, 0.55, 0.7);
    else {
      p.Font(0, kleuren::Rood, true);
      p.Tekst(0.6, 0.7, p.T(2003));
    }
  }
  p.Pen(kleuren::Zwart);
  p.Lijn(0, 0.35, 1, 0.35);
  p.Lijn(0, 0.4, 1, 0.4);
  p.t_.TekenLijn(halfW, 0, halfW, H);
}

// `eenvoudig` is set when the window has no second page, and it only affects the title above the
// panel.
void OhUnity(OhPagina& p, bool eenvoudig) {
  const Model& m = p.m_;
  const OmhullendeStaaf2D& e = p.e_;
  const int W = p.W, halfW = OhRnd(W / 2.0);
  p.Vlak(0, 0, W, p.Y(0.2), kKleur1);
  p.Vlak(0, p.Y(0.2), W, p.Y(0.25), kKleur2);
  p.Pen(kleuren::Rood);
  p.Lijn(0, 0.2, 1, 0.2);
  p.Lijn(0, 0.25, 1, 0.25);
  p.t_.TekenLijn(halfW, 0, halfW, p.Y(0.2));
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.06, p.StaafTekst());
  p.Tekst(0.1, 0.09, p.KnopenTekst());
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.1, 0.0125, p.o_.bestandsNaam);
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.55, 0.02, p.SoortTekst());
  p.Tekst(0.55, 0.05, p.o_.TekstComb);
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.1, 0.125, p.AsTekst());
  if (p.Aangepast()) {
    p.Font(-2, kleuren::Rood, true);
    p.Tekst(0.1, 0.16, p.T(1996));
  }
  p.mX = p.X(0.09), p.mY = p.Y(0.14);
  const bool tekenbaar = !e.Inactief && (e.Beton || SpanningenBerekenbaar(m, e.Staaf));
  if (e.Inactief) p.Inactief(0.55, 0.75);
  // In a model with prestress, a bar that is not prestressed itself and has a MaxTrek of 0 gets
  // two lines of text in place of the unity panel. This test comes before the ordinary drawing, so
  // it also holds for bars whose check could be drawn.
  if (VoorspanningBeschikbaar && m.VoorspanningAanwezig && !e.Voorgespannen && SE(m, e.Staaf, SE2D::MaxTrek) == 0) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.1, 0.45, p.T(5120));
    p.Tekst(0.1, 0.5, p.T(5121));
  } else if (tekenbaar) {
    // A copy, because the concrete case overwrites the values and the envelope itself is read-only
    // here.
    OmhullendeLijn2D l = e.Unity;
    if (e.Beton) {
      // Just under 1 on purpose of the tests that follow: it is not 0, so Envelope draws the
      // panel, and it stays below 1, so the value is green and no limit line appears.
      std::fill(l.Max.begin(), l.Max.end(), 0.999999);
      std::fill(l.Min.begin(), l.Min.end(), 0.0);
    }
    p.Envelope(OhPaneel::Unity, l, 0.1, 0.7);
    p.Font(1, kleuren::Blauw, true);
    // The order of the tests decides: the simple page wins, then a model with neither buckling
    // check, then the EC5 stress check; 1999 remains for the rest.
    int titel = 1999;
    if (eenvoudig) titel = 1998;
    else if (!m.KnikControleElastisch && !m.KnikControleEC5) titel = 2001;
    else if (m.SpanningsControleEC5) titel = 2000;
    p.Tekst(0.1, 0.205, p.T(titel));
    if (e.Beton) {
      p.Font(1, kleuren::Rood, true);
      p.Tekst(0.15, 0.55, p.T(2002));
    }
  } else if (!e.Inactief) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.1, 0.7, p.T(2003));
  }
  p.Pen(kleuren::Zwart);
  p.Lijn(0, 0.2, 1, 0.2);
  p.Lijn(0, 0.25, 1, 0.25);
  p.t_.TekenLijn(halfW, 0, halfW, p.Y(0.2));
}

}  // namespace

// Base cases come back unchanged, combinations are replaced by the base cases they contain.
// Combinations 2 and 3 with cases {1, 4} and {1, 5} give 1, 4, 1, 5: duplicates stay, which does
// not matter to the all-of and any-of tests in VulOmhullendeStaaf2D. Numbers outside the model's
// combinations are skipped, and a list shorter than its count is read to its end.
std::vector<int> BereikteBasisGevallen2D(const Model& m, bool basis, const std::vector<int>& gevallen) {
  if (basis) return gevallen;
  std::vector<int> uit;
  for (int c : gevallen) {
    if (c < 1 || c > m.AantalCombinaties) continue;
    const std::size_t k = static_cast<std::size_t>(c - 1);
    const int aantal = m.AantalBasisBelastingenInCombinatie[k];
    const auto& lijst = m.CombinatieBasisBelastingen[k];
    for (int j = 0; j < aantal && static_cast<std::size_t>(j) < lijst.size(); ++j) uit.push_back(lijst[static_cast<std::size_t>(j)]);
  }
  return uit;
}

// Fills the record in a fixed order: empty lines, the bar's classes, one round per case, and the
// clean-up of start values last. With no usable case, the lines therefore come out as 0 and the
// page writes its zero text.
OmhullendeStaaf2D VulOmhullendeStaaf2D(const Model& invoer, const Resultaten2D& r, bool basis,
                                       const std::vector<int>& gevallen, int staaf) {
  // From here on `m` is the model that goes with these results; reading `invoer` further down
  // could mix two models.
  const Model& m = GetoondModel2D(invoer, r);
  OmhullendeStaaf2D e;
  e.Staaf = staaf;
  e.Basis = basis;
  e.Beton = IsWapeningsStaaf2D(m, staaf);
  e.Draad = DraadStaaf2D(m, staaf);
  const int n = e.AantalPunten;
  for (OmhullendeLijn2D* l : {&e.N, &e.V, &e.M, &e.Boven, &e.Onder, &e.Unity, &e.WapeningBoven, &e.WapeningOnder})
    l->Reset(n);

  // The classes that depend on the cases are judged from every base case the list
  // reaches: a tension-only bar is inactive only when it is slack in all of them, a bar
  // is prestressed when one of them prestresses it.
  const std::vector<int> bereikt = BereikteBasisGevallen2D(m, basis, gevallen);
  // The test for an empty list is needed because all_of is true for no elements, which would mark
  // the bar inactive. A case number below 1 counts as present.
  if (e.Draad && !bereikt.empty()) {
    const auto& d = m.StEig.Draad[static_cast<std::size_t>(staaf - 1)].StaafNietAanwezig;
    e.Inactief = std::all_of(bereikt.begin(), bereikt.end(),
                             [&d](int g) { return g >= 1 && Elem(d, static_cast<std::size_t>(g - 1)); });
  }
  e.Voorgespannen = std::any_of(bereikt.begin(), bereikt.end(),
                                [&](int g) { return g >= 1 && IsVoorgespannenStaaf(m, staaf, g - 1); });

  Omhullenden2D om(m, r, n);
  om.Reset(staaf);
  // Determined once before the loop, and only for a concrete bar, since it does not depend on the
  // case.
  const std::vector<int> combStaven = e.Beton ? CombinatieStaven2D(m) : std::vector<int>{};
  for (int g : gevallen) {
    if (g < 1) continue;  // the window never passes one; a 0 must not read as case 1
    const BelastingKeuze2D keuze = basis ? BelastingKeuze2D::Basis(g) : BelastingKeuze2D::Combinatie(g);
    om.VoegToe(keuze);
    if (!e.Beton) continue;
    const int slot = ResultaatSlot2D(r, keuze);
    const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(m, r, staaf, keuze, n);
    const WapeningsVerdeling2D w = KrachtsverdelingCombinatieStaaf(m, r, slot, kv, combStaven);
    // The last argument is the zero-based base case, or -1 for a combination: base case 3 passes
    // 2.
    const WapeningsLijnen2D a =
        WapeningLangsStaaf2D(m, kv, w.WapeningVerdeling1, w.WapeningVerdeling2, w.CombinatieStaafVerdeling, basis ? g - 1 : -1);
    for (int i = 0; i <= n; ++i) {
      e.WapeningBoven.Neem(i, a.WapeningBovenLijn[static_cast<std::size_t>(i)]);
      e.WapeningOnder.Neem(i, a.WapeningOnderLijn[static_cast<std::size_t>(i)]);
    }
  }
  e.StaafLengte = om.StaafLengte();
  e.N = om.Lijnen[Omhullenden2D::N];
  e.V = om.Lijnen[Omhullenden2D::V];
  e.M = om.Lijnen[Omhullenden2D::M];
  // Without any case added, the record keeps its own initial extremes.
  if (om.AantalGevallen() > 0) e.Uitersten = om.Uitersten;
  e.Boven = om.Lijnen[Omhullenden2D::Boven];
  e.Onder = om.Lijnen[Omhullenden2D::Onder];
  e.Unity = om.Lijnen[Omhullenden2D::Unity];
  for (OmhullendeLijn2D* l : {&e.N, &e.V, &e.M, &e.Boven, &e.Onder, &e.Unity, &e.WapeningBoven, &e.WapeningOnder})
    OhSchoon(*l);
  return e;
}

// Moves the closing point to the other side of zero from the line's end value, by 1% of the summed
// extremes. With 120 and -80 and an end value of 5 it lies at -2; for a negative end value it
// would be 2. `rec.AantalPunten` must be set beforehand.
void VulOmhullendeRecord2D(VerloopLijn2D& rec, const std::vector<double>& lijn, double stap, double maxV, double minV) {
  rec.Vul(lijn, stap);
  const int n = rec.AantalPunten;
  const double eind = Elem(lijn, static_cast<std::size_t>(n));
  rec.Y[static_cast<std::size_t>(n + 3)] = (std::abs(maxV) + std::abs(minV)) * (eind >= 0 ? -0.01 : 0.01);
}

// Text numbers of the tabs, in the order that `o.tab` counts them. The condition has to stay equal
// to `tweede` in TekenOmhullendeVenster2D, or a tab would open the wrong page. With reinforcement
// the middle entry is 0 instead of a text number.
std::vector<int> OmhullendeTabs2D(const Model& m) {
  if ((m.SpanningsControleElastisch && m.SpanningsBerekening2D) || m.WapeningsBerekening2D)
    return {1848, m.WapeningsBerekening2D ? 0 : 766, 1835};
  return {1848, 1835};
}

// Without a second page, any tab other than 0 shows the unity page. With one, a tab above 2 or
// below 0 returns early, with only the red frame drawn and both counts untouched. Otherwise the
// black frame goes last, over the page's content.
OmhullendeUitkomst2D TekenOmhullendeVenster2D(const Model& m, const OmhullendeStaaf2D& e,
                                              const OmhullendeOpties2D& o, Tekenaar2D& t) {
  t.HeelOppervlak();
  OhPagina p(t, o, m, e);
  p.Omtrek(kleuren::Rood);
  if (o.tab == 0) {
    OhKrachten(p);
  } else {
    const bool tweede = (m.SpanningsControleElastisch && m.SpanningsBerekening2D) || m.WapeningsBerekening2D;
    if (!tweede) OhUnity(p, true);
    else if (o.tab == 1) OhTweede(p);
    else if (o.tab == 2) OhUnity(p, false);
    else return p.uit;
  }
  p.Omtrek(kleuren::Zwart);
  return p.uit;
}
