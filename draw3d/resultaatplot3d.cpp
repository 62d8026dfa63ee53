/*
 * Draws the results of a 3D frame on a canvas: diagrams along the bars, envelope bands, reaction
 * arrows, displaced shapes, titles and the colour legend. A diagram plot first scans its lines for
 * their range, derives one scale from the model's diagonal, writes the titles and then draws, so
 * that the titles claim their place before the numbers do. Model lines pass through
 * RpTekenaar::Segment, which projects them and picks pen, arrow head and number from a short kind
 * code. Texts share one layout object, and the scan results, notes and recorded values gather in a
 * ResultaatUitkomst3D.
 */
#include "draw3d/resultaatplot3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw3d/camera3d.h"
#include "draw3d/tekening3d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"

// Names in this file carry the prefix Rp: the engine is compiled in batches, and the
// other 3D drawing files have helpers of their own.
namespace {

// Delphi colours are ordered blue, green, red, so full green and full red give yellow here.
const Kleur RpGeel = Kleur::Delphi(0x00FFFF);

// The colour mode of a diagram line.
enum class RpKleurModus { Teken, Unity, Rood, Blauw };

Vector3 RpV(const std::array<double, 3>& a) {
  return {a[0], a[1], a[2]};
}
Vector3 RpPlus(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 RpMaal(const Vector3& a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}

// The shared drawing state of one plot: it holds references to the model, canvas, camera, options
// and outcome, so all of these must outlive it. Constructing one already writes the model's
// diagonal into the outcome.
class RpTekenaar {
 public:
  RpTekenaar(const Model& m, Canvas& c, const Camera3D& cam, const ResultaatOpties3D& o, ResultaatUitkomst3D& u)
      : m_(m), c_(c), cam_(cam), o_(o), u_(u), W_(c.Breedte()), H_(c.Hoogte()), teksten_({0, 0, W_, H_}) {
    // The diagonal is the length from which the diagram and reaction scales are derived; it is 0
    // for a model without bounds.
    u_.diagonaal = cam_.ModelGrenzen.Leeg() ? 0 : cam_.ModelGrenzen.Diagonaal();
  }

  // A bar beyond the end of the list counts as shown, so an empty list shows every bar.
  bool Getoond(int staaf) const {  // 0-based
    return staaf >= static_cast<int>(o_.stavenTekenen.size()) || o_.stavenTekenen[static_cast<std::size_t>(staaf)];
  }
  std::string T(int n) const { return TResourceLocalizer::Tekst(o_.taalOffset, n); }
  // Sizes are given relative to the general font size and are kept at 1 or more, however small
  // that size is.
  void Font(int delta, Kleur k, bool vet = false) {
    c_.ZetLettertype({o_.fontNaam, std::max(1, o_.fontGrootte + delta), k, vet});
  }
  /// A field of the title band, laid out by its width (SchrijfKop).
  void Kop(int x, int y, const std::string& t) { SchrijfKop(c_, teksten_, {}, x, y, t); }
  /// The numbers of an envelope give way to one another (SchrijfLabel).
  void HoudWaardenVrij() { waardenVrij_ = true; }
  int Band() const { return RondPixel3D(0.1 * H_); }  // the title band's height H
  // Takes a 1-based node number, which the caller must keep within the coordinate list; a
  // coordinate missing from the node's row reads as 0.
  Vector3 Knoop(int k) const {
    const auto& r = m_.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
    return {r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0};
  }

  /// The segment a–b through the camera, in the style of its kind code (the result codes
  /// of the segment drawing: D, M, N diagrams, w reinforcement, a hatch, K reactions, A
  /// displacements). Records the far end of a segment with a value.
  void Segment(const Vector3& a, const Vector3& b, Kleur kleur, Kleur kleur2, const std::string& code, bool pijl,
               bool dun, double waarde, int staaf = 0, int knoop = 0, const double* record = nullptr);

  // The first note stands at 85% of the title band and each next one a font size plus 4 pixels
  // lower, so a longer list runs on below the band.
  void Notities(const std::vector<std::string>& notities) {
    Font(-2, kleuren::Rood, true);
    int y = RondPixel3D(0.85 * Band()) + 2;
    for (const std::string& t : notities) {
      Kop(cam_.VensterLinks + 5, y, t);
      u_.notities.push_back(t);
      y += o_.fontGrootte + 4;
    }
  }

  const Model& m_;
  Canvas& c_;
  const Camera3D& cam_;
  const ResultaatOpties3D& o_;
  ResultaatUitkomst3D& u_;
  int W_, H_;
  TekstIndeling teksten_;  // the texts written

 private:
  // Off for a single case, whose numbers are all written; switched on for envelopes, where several
  // lines crowd the same places.
  bool waardenVrij_ = false;
  void Kop(Punt p1, Punt p2, bool dubbel);
  void WaardeTekst(Punt p2, double waarde, Kleur kleur, int dx = 0);
};

// The head gets its size from the picture's width, not from the line's length. It is left out when
// either end lies outside the picture.
void RpTekenaar::Kop(Punt p1, Punt p2, bool dubbel) {
  const auto op = [this](Punt p) { return p.x >= 0 && p.x <= W_ && p.y >= 0 && p.y <= H_; };
  if (!op(p1) || !op(p2)) return;
  const auto kop = [this](Punt q1, Punt q2) {
    const double s = W_ * 0.01;
    double l = std::hypot(q2.x - q1.x, q2.y - q1.y);
    // A line seen end-on has length 0; the small substitute avoids dividing by zero and leaves a
    // head with a vertical direction.
    if (l == 0) l = 0.001;
    const double dx = (q2.x - q1.x) / l, dy = (q2.y - q1.y) / l;
    // The arctangent cannot tell left from right, which is why the strokes are mirrored below for
    // dx < 0. With W = 1000 and a line from (0,0) to (100,0), s = 10 and phi = 0, so a = -7 and b
    // = 7, and the strokes run from the tip to (93,-7) and (93,7).
    const double phi = dx != 0 ? std::atan(dy / dx) : (q1.y < q2.y ? std::numbers::pi / 2 : -std::numbers::pi / 2);
    const int a = RondPixel3D(std::sin(phi - std::numbers::pi / 4) * s),
              b = RondPixel3D(std::sin(phi + std::numbers::pi / 4) * s);
    if (dx < 0) {
      c_.Lijn(q2.x, q2.y, q2.x - a, q2.y + b);
      c_.Lijn(q2.x, q2.y, q2.x + b, q2.y + a);
    } else {
      c_.Lijn(q2.x, q2.y, q2.x + a, q2.y - b);
      c_.Lijn(q2.x, q2.y, q2.x - b, q2.y - a);
    }
  };
  kop(p1, p2);
  // The second head of a moment or reinforcement arrow has its tip at nine tenths of the line,
  // pointing the same way.
  if (dubbel) kop(p1, {RondPixel3D(p1.x + 0.9 * (p2.x - p1.x)), RondPixel3D(p1.y + 0.9 * (p2.y - p1.y))});
}

// A value of exactly 0 means "no number", which is how callers draw a segment without a label.
void RpTekenaar::WaardeTekst(Punt p2, double waarde, Kleur kleur, int dx) {
  if (!o_.waardenSchrijven || waarde == 0) return;
  Font(-4, kleur);
  const std::string s = o_.emacht ? FormatFloat(" 0.00E+00;-0.00E+00", waarde) : StrFixed(waarde, 9, 3);
  // In the envelope mode the layout object decides on the place among the texts already written;
  // otherwise the number goes straight to the point, whatever stands there.
  if (waardenVrij_) SchrijfLabel(c_, teksten_, {}, p2.x + dx, p2.y, s, teksten_.Gebied());
  else c_.Tekst(p2.x + dx, p2.y, s);
}

// The order matters: transform to view coordinates, repair, shift, clip and only then project. A
// segment that the clip rejects leaves no line, no number and no record.
void RpTekenaar::Segment(const Vector3& a, const Vector3& b, Kleur kleur, Kleur kleur2, const std::string& code,
                         bool pijl, bool dun, double waarde, int staaf, int knoop, const double* record) {
  if (code.empty()) return;
  AanzichtPunt va = TransformeerPunt3D(cam_, a), vb = TransformeerPunt3D(cam_, b);
  // Infinite, NaN or absurdly large coordinates become 0, so that clipping and projection work on
  // finite numbers. The separate finiteness test is needed because NaN fails every comparison.
  for (double* v : {&va.x, &va.y, &va.z, &vb.x, &vb.y, &vb.z})
    if (std::fabs(*v) > 1e50 || !std::isfinite(*v)) *v = 0;
  va.x += cam_.VerschuivingX, vb.x += cam_.VerschuivingX;
  va.y -= cam_.VerschuivingY, vb.y -= cam_.VerschuivingY;
  if (!KnipSegment3D(va, vb)) return;
  const Punt p1 = Projecteer(cam_, va), p2 = Projecteer(cam_, vb);
  // The record is a pointer apart from the label value, so a point whose number is not written, or
  // whose value is 0, can still be found in the outcome.
  if (record) u_.waarden.push_back({p2, *record, staaf, knoop});
  const char soort = code[0], tweede = code.size() > 1 ? code[1] : ' ';
  const bool regenboog = static_cast<bool>(o_.regenboog);
  switch (soort) {
    case 'N':
    case 'D':
    case 'M': {
      // The arrow head is drawn with this thin pen before the line's own pen is chosen. With a
      // colour scale and hatching switched off the line itself becomes 3 wide in the second
      // colour; a hatch line takes the second colour, 3 wide with a colour scale and 1 without;
      // any other line keeps this pen.
      c_.ZetPen({kleur, PenStijl::Doorgetrokken, 1});
      if (pijl && o_.pijltjes) Kop(p1, p2, soort == 'M');
      WaardeTekst(p2, waarde, kleur);
      // The hatch pen.
      if (!o_.arceren && regenboog) c_.ZetPen({kleur2, PenStijl::Doorgetrokken, 3});
      else if (dun) c_.ZetPen({kleur2, PenStijl::Doorgetrokken, regenboog ? 3 : 1});
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    }
    case 'w': {
      // The second letter names the face: B and L are red, the opposite faces O and R blue,
      // matching the side captions in the title band.
      const Kleur k = (tweede == 'B' || tweede == 'L') ? kleuren::Rood : kleuren::Blauw;
      c_.ZetPen({k, PenStijl::Doorgetrokken, 1});
      if (pijl && o_.pijltjes) Kop(p1, p2, true);
      if (o_.waardenSchrijven && waarde != 0) {
        WaardeTekst(p2, waarde, k);
        // A small black cross marks the point that the number belongs to. The pen is put back
        // afterwards because the ordinate itself is still to be drawn.
        c_.ZetPen({kleuren::Zwart, PenStijl::Doorgetrokken, 1});
        c_.Lijn(p2.x - 2, p2.y - 2, p2.x + 3, p2.y + 3);
        c_.Lijn(p2.x - 2, p2.y + 2, p2.x + 3, p2.y - 3);
        c_.ZetPen({k, PenStijl::Doorgetrokken, 1});
      }
      if (regenboog) c_.ZetPen({kleur2, PenStijl::Doorgetrokken, 3});
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    }
    // This code sets no pen of its own: the caller must have set it, as RpDiagrammen::Arceer does
    // before each line.
    case 'a':
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    case 'K': {
      Kleur k = kleur;
      bool dubbel = false;
      // Capitals are forces and small letters are moments; the moments get the double head and
      // colours of their own, the same as in the reaction legend.
      switch (tweede) {
        case 'X': k = kleuren::Rood; break;
        case 'Y': k = kleuren::Blauw; break;
        case 'Z': k = kleuren::Groen; break;
        case 'x': k = kleuren::Paars, dubbel = true; break;
        case 'y': k = kleuren::Fuchsia, dubbel = true; break;
        case 'z': k = kleuren::Kastanje, dubbel = true; break;
        default: break;
      }
      c_.ZetPen({k, PenStijl::Doorgetrokken, 2});
      if (pijl) Kop(p1, p2, dubbel);
      // The number is moved 5 pixels to the right, clear of the arrow's tip.
      WaardeTekst(p2, waarde, k, 5);
      c_.ZetPen({k, PenStijl::Doorgetrokken, 2});
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    }
    case 'A':
      if (tweede == 'P') {
        c_.ZetPen({kleur, PenStijl::Stippel, 1});
        c_.Lijn(p1.x, p1.y, p2.x, p2.y);
        WaardeTekst(p2, waarde, kleur);
      } else {
        c_.ZetPen({kleur, PenStijl::Doorgetrokken, 2});
        c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      }
      break;
    default:
      break;
  }
}

// ---- diagrams ------------------------------------------------------------------------------------

struct RpCodes {
  // The codes of the start ordinate, of the segments with their hatch, and of the end ordinate.
  // Segment reads the first two letters; the third just tells the three apart.
  std::string I, M, J;
};

// The second side matters for the reinforcement alone. The unity check borrows the codes of N, as
// it is drawn with the same pens and arrow heads; its colours come from the colour mode instead.
RpCodes RpCodesVan(PlotGrootheid3D g, bool tweedeZijde) {
  switch (g) {
    case PlotGrootheid3D::N: return {"NXI", "NXM", "NXJ"};
    case PlotGrootheid3D::Vy: return {"DYI", "DYM", "DYJ"};
    case PlotGrootheid3D::Vz: return {"DZI", "DZM", "DZJ"};
    case PlotGrootheid3D::Mx: return {"MXI", "MXM", "MXJ"};
    case PlotGrootheid3D::My: return {"MYI", "MYM", "MYJ"};
    case PlotGrootheid3D::Mz: return {"MZI", "MZM", "MZJ"};
    case PlotGrootheid3D::Unity: return {"NXI", "NXM", "NXJ"};
    case PlotGrootheid3D::WapeningY: return tweedeZijde ? RpCodes{"wOI", "wOM", "wOJ"} : RpCodes{"wBI", "wBM", "wBJ"};
    case PlotGrootheid3D::WapeningZ: return tweedeZijde ? RpCodes{"wRI", "wRM", "wRJ"} : RpCodes{"wLI", "wLM", "wLJ"};
    default: return {"MZI", "MZM", "MZJ"};
  }
}

// Diagrams of Vy, Mz, the unity check and reinforcement Z lie along local y; the others along z.
bool RpLangsY(PlotGrootheid3D g) {
  return g == PlotGrootheid3D::Vy || g == PlotGrootheid3D::Mz || g == PlotGrootheid3D::Unity ||
         g == PlotGrootheid3D::WapeningZ;
}

class RpDiagrammen {
 public:
  explicit RpDiagrammen(RpTekenaar& t) : t_(t) {}

  // To be set before Verdeling or Arceer is called: the scale turns a value into a model length,
  // and the other two are the ends of the colour scale.
  double schaal = 0, grootste = 0, kleinste = 0;

  /// `TekenVerdelingLangsStaaf3D`: one line along bar b (0-based).
  void Verdeling(const StaafPlotLijnen3D& s, const std::vector<double>& v, const RpCodes& c, bool langsY,
                 RpKleurModus modus, bool schrijven, bool arceren);
  /// `ArceerOmhullende3D`: hatch lines between two envelope lines.
  void Arceer(const StaafPlotLijnen3D& s, const std::vector<double>& w1, const std::vector<double>& w2,
              const RpCodes& c, bool langsY, Kleur kleur);

 private:
  // The faces O and R are drawn on the negative side of the bar's local axis, so that two sets of
  // positive areas do not fall on top of each other.
  static double Teken(const std::string& code) {
    return code.size() > 1 && code[0] == 'w' && (code[1] == 'O' || code[1] == 'R') ? -1.0 : 1.0;
  }
  // In the sign mode 0 counts as positive and is red. A segment passes the mean of its two ends,
  // so one from 3 to -1 has mean 1 and is red as a whole.
  Kleur ModusKleur(RpKleurModus m, double v, bool gemiddelde) const {
    switch (m) {
      case RpKleurModus::Teken: return v >= 0 ? kleuren::Rood : kleuren::Blauw;
      // Red above 1.000; exactly 1.000 passes, at an end and on a segment.
      case RpKleurModus::Unity: (void)gemiddelde; return v > 1.0 ? kleuren::Rood : kleuren::Groen;
      case RpKleurModus::Rood: return kleuren::Rood;
      default: return kleuren::Blauw;
    }
  }
  RpTekenaar& t_;
  // Used as it stands when the range is zero and no fraction of the colour scale can be formed.
  Kleur regenboogKleur_ = kleuren::Rood;
};

// Draws the start ordinate, the segments with optional hatching and the end ordinate of one line
// whose values lie at equal divisions of the bar. A list of fewer than two values has no division
// and draws nothing.
void RpDiagrammen::Verdeling(const StaafPlotLijnen3D& s, const std::vector<double>& v, const RpCodes& c, bool langsY,
                             RpKleurModus modus, bool schrijven, bool arceren) {
  const int n = static_cast<int>(v.size()) - 1;
  if (n < 1) return;
  // 1. A line within 1e-10 of zero up to the point before node J draws nothing.
  bool leeg = true;
  for (int j = 0; j < n; ++j)
    if (std::fabs(v[static_cast<std::size_t>(j)]) > 1e-10) leeg = false;
  if (leeg) return;
  const double sg = Teken(c.I);
  const Vector3 I = RpV(s.I), J = RpV(s.J), as = RpV(langsY ? s.y : s.z);
  const auto asPunt = [&](double f) { return RpPlus(I, RpMaal(VectorVerschil(J, I), f)); };
  // The point moves along the bar and then sideways along the chosen local axis. With n = 200, i =
  // 50, scale 0.1 and value 5 it lies at a quarter of the bar, 0.5 away from it, or -0.5 for a
  // mirrored face.
  const auto punt = [&](int i) {
    return RpPlus(asPunt(static_cast<double>(i) / n), RpMaal(as, schaal * sg * v[static_cast<std::size_t>(i)]));
  };
  // The bar number is 1-based and the ordinate lists are 0-based. The bounds are tested because a
  // caller of TekenVerdelingLangsStaaf3D may pass an outcome whose lists were not sized.
  const int b = s.staaf - 1;
  // The colours of the legend, for a case and an envelope alike.
  const bool regenboog = static_cast<bool>(t_.o_.regenboog);
  // 2. The start ordinate.
  if (b >= 0 && b < static_cast<int>(t_.u_.grootteL.size())) t_.u_.grootteL[static_cast<std::size_t>(b)] = sg * v[0];
  // These two flags limit the numbers to where the line leaves zero and where it returns to it.
  // For 0, 0, 4, 6, 3, 0 the 4 is written at i = 2 and the 3 at i = 4, because the next value is
  // 0; the 6 gets no number. Without such a return the end ordinate carries the last number.
  bool begonnen = false, geeindigd = false;
  double label = 0;
  if (schrijven && std::fabs(v[0]) > 1e-10) label = v[0], begonnen = true;
  t_.Segment(I, punt(0), ModusKleur(modus, v[0], false), kleuren::Zilver, c.I, true, false, label, s.staaf, 0, &v[0]);
  // 3. The segments, with their hatch lines.
  for (int i = 1; i <= n; ++i) {
    const double vi = v[static_cast<std::size_t>(i)], vv = v[static_cast<std::size_t>(i - 1)];
    Kleur lijn, arceer = kleuren::Zilver;
    // With a colour scale a segment takes the colour of the value at its start: from -10 to 30, a
    // value of 10 gives fraction 0.5. Without one it takes the colour of the mean of its ends.
    if (regenboog) {
      // The colour of the number written (v, not the side factor sg), on the legend's scale.
      if (grootste - kleinste != 0) regenboogKleur_ = t_.o_.regenboog((vv - kleinste) / (grootste - kleinste));
      lijn = arceer = regenboogKleur_;
    } else {
      lijn = ModusKleur(modus, (vv + vi) / 2, true);
    }
    label = 0;
    if (begonnen) {
      if (i < n && std::fabs(v[static_cast<std::size_t>(i + 1)]) < 1e-10 && schrijven && !geeindigd)
        label = vi, geeindigd = true;
    } else if (std::fabs(vi) > 1e-10 && schrijven) {
      label = vi, begonnen = true;
    }
    // Each point is recorded with its value, even where the label is 0 and no number appears.
    t_.Segment(punt(i - 1), punt(i), lijn, arceer, c.M, false, false, label, s.staaf, 0, &v[static_cast<std::size_t>(i)]);
    // A hatch line runs from the axis at the previous division to the line at this one, so it
    // leans slightly. With a colour scale every division has one, which fills the diagram;
    // otherwise every tenth, giving 20 lines for 200 divisions.
    if (arceren && (regenboog || i % 10 == 0))
      t_.Segment(asPunt(static_cast<double>(i - 1) / n), punt(i), lijn, arceer, c.M, false, true, 0);
  }
  // 4. The end ordinate.
  if (b >= 0 && b < static_cast<int>(t_.u_.grootteR.size())) t_.u_.grootteR[static_cast<std::size_t>(b)] = sg * v[n];
  // Skipped when the line already returned to zero, when the end value is nil or when no numbers
  // are asked for. It passes no record because the last segment recorded this very point.
  if (!geeindigd && schrijven && std::fabs(v[static_cast<std::size_t>(n)]) > 1e-10)
    t_.Segment(J, punt(n), ModusKleur(modus, v[static_cast<std::size_t>(n)], false), kleuren::Zilver, c.J, true, false,
               v[static_cast<std::size_t>(n)]);
}

// Fills the band between two lines with one thick stroke per division. It is called before the
// lines themselves so that they stay visible on top of it.
void RpDiagrammen::Arceer(const StaafPlotLijnen3D& s, const std::vector<double>& w1, const std::vector<double>& w2,
                          const RpCodes& c, bool langsY, Kleur kleur) {
  // The shorter list sets the count; when either list is empty the count is -1 and the loop does
  // not run.
  const int n = static_cast<int>(std::min(w1.size(), w2.size())) - 1;
  const double sg = Teken(c.I);
  const Vector3 I = RpV(s.I), J = RpV(s.J), as = RpV(langsY ? s.y : s.z);
  for (int i = 1; i <= n; ++i) {
    const Vector3 Q = RpPlus(I, RpMaal(VectorVerschil(J, I), static_cast<double>(i) / n));
    // Set for every stroke because the code "a" leaves the pen to its caller.
    t_.c_.ZetPen({kleur, PenStijl::Doorgetrokken, 3});
    t_.Segment(RpPlus(Q, RpMaal(as, schaal * sg * w1[static_cast<std::size_t>(i)])),
               RpPlus(Q, RpMaal(as, schaal * sg * w2[static_cast<std::size_t>(i)])), kleur, kleur, "a", false, false, 0);
  }
}

// ---- titles --------------------------------------------------------------------------------------

struct RpTitelTekst {
  int titel = 0;
  Kleur kleur = kleuren::Rood;
  // A 0 here or in the side texts means that the field is not written; the side texts come as a
  // pair, tested on the first.
  int notitie = 0;
  int zijde1 = 0, zijde2 = 0;
};

// The caption of the rainbow legend of quantity `g` (0: no legend).
int RpLegendaVan(PlotGrootheid3D g) {
  switch (g) {
    case PlotGrootheid3D::N: return 1875;
    case PlotGrootheid3D::Vy: return 3514;
    case PlotGrootheid3D::Vz: return 3518;
    case PlotGrootheid3D::Mx: return 4460;
    case PlotGrootheid3D::My: return 4461;
    case PlotGrootheid3D::Mz: return 4462;
    case PlotGrootheid3D::Unity: return 3370;
    case PlotGrootheid3D::WapeningY: return 4881;
    case PlotGrootheid3D::WapeningZ: return 4882;
    case PlotGrootheid3D::Reacties: return 0;
  }
  return 0;
}

// The unit of quantity `g` in the model's units, in brackets ("[kN]", "[kN.m]", "[mm2]");
// empty for the unity check, which has none.
std::string RpEenheidVan(PlotGrootheid3D g, const Model& m) {
  const std::string F = KrachtEenheidTekst(m.Eenheden), L = LengteEenheidTekst(m.Eenheden);
  switch (g) {
    case PlotGrootheid3D::N:
    case PlotGrootheid3D::Vy:
    case PlotGrootheid3D::Vz: return F.empty() ? "" : "[" + F + "]";
    case PlotGrootheid3D::Mx:
    case PlotGrootheid3D::My:
    case PlotGrootheid3D::Mz: return F.empty() || L.empty() ? "" : "[" + F + "." + L + "]";
    case PlotGrootheid3D::WapeningY:
    case PlotGrootheid3D::WapeningZ: return "[mm2]";
    case PlotGrootheid3D::Unity:
    case PlotGrootheid3D::Reacties: return "";
  }
  return "";
}

RpTitelTekst RpTitelVan(PlotGrootheid3D g, const Model& m) {
  // The note on shifted lines applies only with reinforcement data and the moment shift switched
  // on: 4897 goes with the shear forces, 4898 with the bending moments.
  const bool verschuiving = m.Wapening3DAanwezig && m.MomentVerschuiving3D;
  switch (g) {
    case PlotGrootheid3D::N: return {1875, kleuren::Groen};
    case PlotGrootheid3D::Vy: return {3365, kleuren::Blauw, verschuiving ? 4897 : 0};
    case PlotGrootheid3D::Vz: return {3366, kleuren::Rood, verschuiving ? 4897 : 0};
    case PlotGrootheid3D::Mx: return {3367, kleuren::Groen};
    case PlotGrootheid3D::My: return {3368, kleuren::Blauw, verschuiving ? 4898 : 0};
    case PlotGrootheid3D::Mz: return {3369, kleuren::Rood, verschuiving ? 4898 : 0};
    case PlotGrootheid3D::Reacties: return {4444, kleuren::Rood};
    case PlotGrootheid3D::Unity: return {3370, kleuren::Rood};
    case PlotGrootheid3D::WapeningY: return {4879, kleuren::Blauw, 4843, 4883, 4884};
    case PlotGrootheid3D::WapeningZ: return {4880, kleuren::Blauw, 4843, 4885, 4886};
  }
  return {};
}

// All heights are fractions of the title band, not of the picture.
void RpTitels(RpTekenaar& t, PlotGrootheid3D g) {
  const int H = t.Band(), my = 0;
  const RpTitelTekst tt = RpTitelVan(g, t.m_);
  const ResultaatTitel3D titel = TitelVanGrootheid3D(g, t.o_.algemeneMethodeTitel, t.o_.taalOffset);
  // The title first: the other fields give way to it.
  t.Font(titel.grootte, titel.kleur, true);
  t.Kop(t.cam_.VensterLinks + 20, my + RondPixel3D(0.05 * H), t.T(titel.tekst) + titel.extra);
  if (tt.notitie) {
    t.Font(-2, kleuren::Zwart);
    t.Kop(RondPixel3D(0.4 * t.W_), my + RondPixel3D(0.05 * H), t.T(tt.notitie));
  }
  // This line is left out for a reinforcement model, even when that is calculated geometrically
  // nonlinear.
  if (!t.m_.Wapening3DAanwezig && t.m_.GeometrischNietLineair3D) {
    t.Font(-2, kleuren::Blauw, true);
    t.Kop(t.cam_.VensterLinks + 20, my + RondPixel3D(0.3 * H), t.T(1766));
  }
  if (tt.zijde1) {
    const int x = t.cam_.VensterLinks + RondPixel3D(0.4 * t.W_);
    t.Font(-3, kleuren::Rood);
    t.Kop(x, my + RondPixel3D(0.35 * H), t.T(tt.zijde1));
    t.Font(-3, kleuren::Blauw);
    t.Kop(x, my + RondPixel3D(0.55 * H), t.T(tt.zijde2));
  }
}

// A legend's caption with its unit after it.
std::string RpLegendaBijschrift(const std::string& tekst, const std::string& eenheid) {
  return eenheid.empty() ? tekst : tekst + " " + eenheid;
}

// ---- reactions -----------------------------------------------------------------------------------

const char* const RpReactieCodes[6] = {"KX", "KY", "KZ", "Kx", "Ky", "Kz"};

void RpReactieLegenda(RpTekenaar& t, const PlotBerekening3D& b) {
  const int H = t.Band(), L = t.cam_.VensterLinks;
  const PlotVraag3D& v = b.Vraag();
  const Model& m = t.m_;
  // The earthquake note depends on what is shown. As a base case, it is the number just after the
  // last ordinary one: 5 in a model with 4. In a combination, it must occur in the list of base
  // cases. An envelope gets no note.
  bool aardbeving = false;
  if (m.Aardbeving.Ingeschakeld && !v.omhullend) {
    if (v.basis) {
      aardbeving = v.nummer == m.AantalBasisBelastingen + 1;
    } else if (v.nummer >= 1 && v.nummer <= static_cast<int>(m.CombinatieBasisBelastingen.size())) {
      for (int g : m.CombinatieBasisBelastingen[static_cast<std::size_t>(v.nummer - 1)])
        if (g == m.Aardbeving.Belastinggeval) aardbeving = true;
    }
  }
  if (aardbeving) {
    t.Font(-2, kleuren::Rood, true);
    t.Kop(L + 60, RondPixel3D(0.75 * H), t.T(4679));
  }
  // Forces stand in the left column and moments in the right; the colours must stay equal to those
  // that Segment gives the K codes.
  const struct {
    const char* tekst;
    Kleur kleur;
    int dx;
    double fy;
  } legenda[6] = {{"Fx", kleuren::Rood, 5, 0.3},       {"Fy", kleuren::Blauw, 5, 0.5},
                  {"Fz", kleuren::Groen, 5, 0.7},      {"Mxx", kleuren::Paars, 25, 0.3},
                  {"Myy", kleuren::Fuchsia, 25, 0.5},  {"Mzz", kleuren::Kastanje, 25, 0.7}};
  for (const auto& l : legenda) {
    t.Font(-1, l.kleur);
    t.Kop(L + l.dx, RondPixel3D(l.fy * H), l.tekst);
  }
}

// The reaction arrows of one table (per node six values); forces and moments each scaled
// to their own largest magnitude.
void RpReactiePijlen(RpTekenaar& t, const std::vector<std::array<double, 6>>& r, double krachtSchaal,
                     double momentSchaal) {
  for (int k = 1; k <= static_cast<int>(r.size()) && k <= t.m_.AantalKnopen; ++k) {
    const Vector3 p = t.Knoop(k);
    // Components 0 to 2 are forces and 3 to 5 moments. The negated comparison below skips a NaN
    // too, which a plain "smaller than" test would let through.
    for (int c = 0; c < 6; ++c) {
      const double w = r[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(c)];
      // A reaction below 1e-10 is drawn as zero (no arrow, no value); the results keep it.
      if (!(std::fabs(w) >= 1e-10)) continue;
      const double l = t.o_.plotSchaal * (c < 3 ? krachtSchaal : momentSchaal) * w;
      // The arrow lies along the global axis of its component, a moment along the axis it turns
      // about. With force scale 0.02, plot factor 1 and w = -50 the length is -1, so the arrow
      // points in the negative direction.
      const Vector3 e = c % 3 == 0 ? Vector3{l, 0, 0} : c % 3 == 1 ? Vector3{0, l, 0} : Vector3{0, 0, l};
      t.Segment(p, RpPlus(p, e), kleuren::Rood, kleuren::Zilver, RpReactieCodes[c], true, false, w, 0, k, &w);
    }
  }
}

void RpOplegreactiesResultaatplot3d(RpTekenaar& t, const PlotBerekening3D& b) {
  const Model& m = t.m_;
  const PlotVraag3D& v = b.Vraag();
  double D = t.u_.diagonaal;
  // A model without extent still gets arrows of a visible length.
  if (D == 0) D = 10;
  const int nk = std::max(0, m.AantalKnopen);
  const auto tabel = [&](int geval) {
    std::vector<std::array<double, 6>> r(static_cast<std::size_t>(nk));
    for (int k = 1; k <= nk; ++k) r[static_cast<std::size_t>(k - 1)] = b.Reactie(v.basis, geval, k);
    return r;
  };
  // Gives the largest magnitude of three columns, from 0 for the forces or from 3 for the moments.
  // An empty table returns the negative start value, which the callers replace by 1 before
  // dividing.
  const auto grootste = [](const std::vector<std::array<double, 6>>& r, int van) {
    double F = -1e28;
    for (const auto& rij : r)
      for (int c = van; c < van + 3; ++c) F = std::max(F, std::fabs(rij[static_cast<std::size_t>(c)]));
    return F;
  };
  if (!v.omhullend) {
    // One case: its reactions; the scale from this case or from all cases of its kind.
    if (b.Gevallen().empty()) return;
    const std::vector<std::array<double, 6>> r = tabel(b.Gevallen().front());
    double F = grootste(r, 0), M = grootste(r, 3);
    // Scaling over all cases keeps arrows comparable from one case to the next. The shown case is
    // already in F and M, so an earthquake case, numbered above the count, still takes part.
    if (t.o_.schalenOverGevallen) {
      const int aantal = v.basis ? m.AantalBasisBelastingen : m.AantalCombinaties;
      for (int g = 1; g <= aantal; ++g) {
        const auto rg = tabel(g);
        F = std::max(F, grootste(rg, 0)), M = std::max(M, grootste(rg, 3));
      }
    }
    if (!(F > 0)) F = 1;
    if (!(M > 0)) M = 1;
    // The largest reaction becomes a tenth of the diagonal long, before the plot factor. With D =
    // 20 and F = 400 the scale is 0.005, and 400 is drawn 2 long.
    t.u_.krachtSchaal = 0.1 * D / F, t.u_.momentSchaal = 0.1 * D / M;
    RpReactiePijlen(t, r, t.u_.krachtSchaal, t.u_.momentSchaal);
    return;
  }
  // The envelope: per node and component the largest and the smallest over the cases.
  std::vector<std::array<double, 6>> hoog(static_cast<std::size_t>(nk)), laag(static_cast<std::size_t>(nk));
  // Start values beyond any reaction, so that the first case replaces both.
  for (auto& rij : hoog) rij.fill(-1e28);
  for (auto& rij : laag) rij.fill(1e28);
  double F = -1e28, M = -1e28;
  for (int g : b.Gevallen()) {
    const auto r = tabel(g);
    F = std::max(F, grootste(r, 0)), M = std::max(M, grootste(r, 3));
    for (std::size_t k = 0; k < r.size(); ++k)
      for (std::size_t c = 0; c < 6; ++c) {
        hoog[k][c] = std::max(hoog[k][c], r[k][c]);
        laag[k][c] = std::min(laag[k][c], r[k][c]);
      }
  }
  // Start values that no case replaced and values that are practically zero both become 0, for
  // which RpReactiePijlen draws no arrow.
  for (auto* t2 : {&hoog, &laag})
    for (auto& rij : *t2)
      for (double& w : rij)
        if (std::fabs(w) < 1e-10 || std::fabs(w) >= 1e27) w = 0;
  if (!(F > 0)) F = 1;
  if (!(M > 0)) M = 1;
  t.u_.krachtSchaal = 0.1 * D / F, t.u_.momentSchaal = 0.1 * D / M;
  RpReactiePijlen(t, hoog, t.u_.krachtSchaal, t.u_.momentSchaal);
  // With one case the smallest equals the largest, and the same arrows and numbers would be drawn
  // twice.
  if (b.Gevallen().size() > 1) RpReactiePijlen(t, laag, t.u_.krachtSchaal, t.u_.momentSchaal);
}

// The notes of a plot: skipped case-list entries, checks and designs that could not be made.
std::vector<std::string> RpNotities(const RpTekenaar& t, const PlotBerekening3D& b) {
  std::vector<std::string> r;
  if (!b.Overgeslagen().empty()) {
    std::string s = t.T(9140);
    // Skipped entries are joined behind the text, for example "3, 7".
    for (std::size_t i = 0; i < b.Overgeslagen().size(); ++i) s += (i ? ", " : "") + IntToStr(b.Overgeslagen()[i]);
    r.push_back(s);
  }
  // The first message stands for all of them, to keep the band readable.
  if (!b.Fouten().empty()) r.push_back(t.T(9141) + b.Fouten().front());
  if (b.OntwerpMislukt()) r.push_back(t.T(9142));
  if (b.BeddingMislukt()) r.push_back(t.T(2023));
  return r;
}

// The titles, the colour legend with the unit in its caption (a case and an envelope alike:
// both draw in its colours) and the notes, from the scan that t.u_ holds.
void RpTitelsEnLegenda(RpTekenaar& t, const PlotBerekening3D& b) {
  // Without a scanned value the largest is still below the smallest, and the legend is left out; a
  // reinforcement range has been widened to 0 and keeps its legend.
  const PlotGrootheid3D g = b.Vraag().grootheid;
  RpTitels(t, g);
  if (g == PlotGrootheid3D::Reacties) {
    RpReactieLegenda(t, b);
  } else if (t.o_.regenboog && RpLegendaVan(g) && t.u_.grootste >= t.u_.kleinste) {
    TekenLegenda3D(t.c_, t.o_, t.W_, t.H_, t.u_.grootste, t.u_.kleinste,
                   RpLegendaBijschrift(t.T(RpLegendaVan(g)), RpEenheidVan(g, t.m_)), t.teksten_);
  }
  t.Notities(RpNotities(t, b));
}

// Before the numbers are written: the titles, legend and notes, or, when the window writes
// them over its band afterwards, the band kept free of numbers and the notes handed back.
void RpTitelsOfBand(RpTekenaar& t, const PlotBerekening3D& b, ResultaatUitkomst3D& u) {
  if (!t.o_.titelsApart) {
    RpTitelsEnLegenda(t, b);
    return;
  }
  // The whole band is entered as an occupied area, which the layout object then takes into account
  // for the envelope numbers.
  t.teksten_.Voeg({0, 0, t.W_, t.Band()});
  u.notities = RpNotities(t, b);
}

}  // namespace

void TekenResultaatTitels3D(const Model& m, const PlotBerekening3D& b, Canvas& canvas, const Camera3D& camera,
                            const ResultaatOpties3D& o, const ResultaatUitkomst3D& u) {
  // The drawing class writes into its outcome, so it gets a copy. The old notes are cleared there
  // because they are formed again. The range for the legend comes from the given outcome, so the
  // plot must have run first.
  ResultaatUitkomst3D kopie = u;
  kopie.notities.clear();
  RpTekenaar t(m, canvas, camera, o, kopie);
  RpTitelsEnLegenda(t, b);
}

ResultaatTitel3D TitelVanGrootheid3D(PlotGrootheid3D g, bool algemeneMethode, int taalOffset) {
  ResultaatTitel3D r;
  // The title's text and colour by quantity (the note and side texts: RpTitelVan).
  static const Model leeg;
  // An empty model will do here: the title number and colour depend on the quantity alone, and
  // only the notes that are ignored here look at the model.
  const RpTitelTekst tt = RpTitelVan(g, leeg);
  r.tekst = tt.titel;
  r.kleur = tt.kleur;
  // The added text makes this title longer, so it takes a font two sizes smaller.
  if (g == PlotGrootheid3D::Unity && algemeneMethode) {
    r.extra = " (" + TResourceLocalizer::Tekst(taalOffset, 5198) + ")";
    r.grootte = -2;
  }
  return r;
}

// Plots one quantity over the shown bars in two passes over the same stored lines: the first finds
// the range and scale, the second draws. The notes are read from the calculation after the bars
// have been formed, so that messages already present by then are included.
ResultaatUitkomst3D PlotKrachtsverdelingen3D(const Model& m, PlotBerekening3D& b, Canvas& canvas,
                                             const Camera3D& camera, const ResultaatOpties3D& o) {
  ResultaatUitkomst3D u;
  RpTekenaar t(m, canvas, camera, o, u);
  const PlotVraag3D& v = b.Vraag();
  const PlotGrootheid3D g = v.grootheid;
  u.n = v.n;
  // Limited by the node list as well, as a bar without end nodes cannot be placed.
  const int ns = std::min(m.AantalStaven, static_cast<int>(m.StaafKnopen.size()));
  u.grootteL.assign(static_cast<std::size_t>(std::max(0, ns)), 0.0);
  u.grootteR = u.grootteL;
  // 1. Reactions: arrows, titles, legend.
  if (g == PlotGrootheid3D::Reacties) {
    RpTitelsOfBand(t, b, u);
    if (v.omhullend) t.HoudWaardenVrij();
    RpOplegreactiesResultaatplot3d(t, b);
    return u;
  }
  // 2. Every shown bar once: its lines.
  std::vector<StaafPlotLijnen3D> lijnen;
  lijnen.reserve(static_cast<std::size_t>(std::max(0, ns)));
  for (int s = 1; s <= ns; ++s)
    if (t.Getoond(s - 1)) lijnen.push_back(b.Staaf(s));
  // 3. The scan: the largest magnitude and the range of the numbers written over every line
  //    to be drawn (the second reinforcement face is drawn on the other side, but its
  //    numbers, colours and legend are its areas as they are).
  const bool wapening = g == PlotGrootheid3D::WapeningY || g == PlotGrootheid3D::WapeningZ;
  // The starts are reversed on purpose: the first value replaces them, and if they remain, no
  // value was found.
  double maxAbs = -1e28, grootste = -1e28, kleinste = 1e28;
  const auto neem = [&](const std::vector<double>& l) {
    for (double w : l) {
      if (!(std::fabs(w) < 1e27)) continue;  // an envelope point without case
      // The unity check counts with its sign, so a negative one cannot set the scale.
      maxAbs = std::max(maxAbs, g == PlotGrootheid3D::Unity ? w : std::fabs(w));
      grootste = std::max(grootste, w), kleinste = std::min(kleinste, w);
    }
  };
  for (const StaafPlotLijnen3D& s : lijnen) {
    if (!s.geldig) continue;
    for (const auto* l : {&s.lijn, &s.min, &s.max, &s.lijn2, &s.min2, &s.max2}) neem(*l);
  }
  // Areas are read from zero: values from 200 to 800 get a colour scale from 0 to 800.
  if (wapening) grootste = std::max(grootste, 0.0), kleinste = std::min(kleinste, 0.0);
  u.maxAbs = maxAbs > -1e28 ? maxAbs : 0;
  u.grootste = grootste, u.kleinste = kleinste;
  // The largest ordinate becomes 7.5% of the diagonal, before the plot factor. With a diagonal of
  // 20 and a largest value of 300 the scale is 0.005, and 300 is drawn 1.5 long.
  u.schaal = u.maxAbs != 0 ? u.diagonaal * 0.075 / u.maxAbs * o.plotSchaal : 0;
  // 4. Titles, the colour legend and notes (unless the window writes them over its band).
  RpTitelsOfBand(t, b, u);
  // 5. The draw pass.
  if (v.omhullend) t.HoudWaardenVrij();
  RpDiagrammen d(t);
  d.schaal = u.schaal, d.grootste = grootste, d.kleinste = kleinste;
  const bool langsY = RpLangsY(g);
  const RpKleurModus modus = g == PlotGrootheid3D::Unity ? RpKleurModus::Unity : RpKleurModus::Teken;
  // With one case the smallest and largest lines coincide, so there is no band to fill.
  const bool arceerWens = b.Gevallen().size() > 1;
  const RpCodes c1 = RpCodesVan(g, false), c2 = RpCodesVan(g, true);
  // An envelope point without case is drawn as 0.
  const auto schoon = [](std::vector<double> l) {
    for (double& w : l)
      if (!(std::fabs(w) < 1e27)) w = 0;
    return l;
  };
  for (const StaafPlotLijnen3D& s : lijnen) {
    if (!s.geldig) continue;
    ++u.getekendeStaven;
    if (!v.omhullend) {
      d.Verdeling(s, s.lijn, c1, langsY, modus, true, o.arceren);
      // The shifted moment lines or the cut-off shear line of a reinforcement model, without values.
      for (const std::vector<double>& l : s.ontwerpLijnen) d.Verdeling(s, l, c1, langsY, modus, false, o.arceren);
      if (wapening) d.Verdeling(s, s.lijn2, c2, langsY, modus, true, o.arceren);
      continue;
    }
    if (!wapening) {
      // The band goes first and the lines over it. With one case the line of the smallest values
      // stands for both.
      const auto mn = schoon(s.min), mx = schoon(s.max);
      if (arceerWens) {
        d.Arceer(s, mn, mx, c1, langsY, RpGeel);
        d.Verdeling(s, mx, c1, langsY, modus, true, false);
      }
      d.Verdeling(s, mn, c1, langsY, modus, true, false);
      continue;
    }
    // Each face has its own band and two lines, red for the first and blue for the second. The
    // fixed colour modes replace the sign colours, as both faces hold areas of the same sign.
    const auto mn = schoon(s.min), mx = schoon(s.max), mn2 = schoon(s.min2), mx2 = schoon(s.max2);
    if (arceerWens) d.Arceer(s, mn, mx, c1, langsY, Kleur{255, 90, 90});
    d.Verdeling(s, mn, c1, langsY, RpKleurModus::Rood, true, false);
    d.Verdeling(s, mx, c1, langsY, RpKleurModus::Rood, true, false);
    if (arceerWens) d.Arceer(s, mn2, mx2, c2, langsY, Kleur{90, 90, 255});
    d.Verdeling(s, mn2, c2, langsY, RpKleurModus::Blauw, true, false);
    d.Verdeling(s, mx2, c2, langsY, RpKleurModus::Blauw, true, false);
  }
  return u;
}

void TekenLegenda3D(Canvas& canvas, const ResultaatOpties3D& o, int W, int H, double grootste, double kleinste,
                    const std::string& bijschrift) {
  // A fresh layout has no texts in it, so this legend keeps its normal height.
  TekstIndeling teksten({0, 0, W, H});
  TekenLegenda3D(canvas, o, W, H, grootste, kleinste, bijschrift, teksten);
}

// Draws eight strokes from the largest value on the left to the smallest on the right, with their
// numbers above and the caption below. The given layout is read for texts in the way and receives
// the legend's own texts.
void TekenLegenda3D(Canvas& canvas, const ResultaatOpties3D& o, int W, int H, double grootste, double kleinste,
                    const std::string& bijschrift, TekstIndeling& teksten) {
  if (!o.regenboog) return;
  const auto lettertype = [&](int delta, Kleur k) {
    canvas.ZetLettertype({o.fontNaam, std::max(1, o.fontGrootte + delta), k, false});
  };
  const auto tekst = [&](double w) { return o.emacht ? FormatFloat(Formaat00E00, w) : StrFixed(w, 8, 3); };
  const double w = 0.4 / 7;
  // The legend (numbers over strokes over the caption) goes down as far as a text above it
  // (the plot's title, in a low window) reaches into the line of its numbers, so that the
  // numbers of the scale are not lost under it.
  const int yGetal = RondPixel3D(0.0375 * H);
  // The right edge of the eighth stroke: eight widths of 0.4/7 and the gaps between them, about
  // 0.54 of the picture's width.
  const int links = RondPixel3D(0.01 * W), rechts = RondPixel3D((0.02 + 8 * w + 6 * 0.01) * W);
  int dy = 0;
  // Only a text that overlaps the legend sideways and spans the height of its numbers pushes it
  // down. With H = 400 the numbers stand at 15, and a title from 5 to 22 moves the legend 7
  // pixels. This must be measured before the legend's own caption joins the layout.
  for (const TekstVak& v : teksten.Vakken())
    if (v.x1 < rechts && links < v.x2 && v.y1 < yGetal && v.y2 > yGetal) dy = std::max(dy, v.y2 - yGetal);
  lettertype(-1, kleuren::Zwart);
  SchrijfKop(canvas, teksten, {}, links, RondPixel3D(0.071 * H) + dy,
             TResourceLocalizer::Tekst(o.taalOffset, 4459) + bijschrift);
  // One stroke with its value: fraction f of the colour scale from x = a·W.
  const auto streep = [&](double a, double f, double waarde) {
    const Kleur k = o.regenboog(f);
    const int y = RondPixel3D(0.067 * H) + dy;
    canvas.ZetPen({k, PenStijl::Doorgetrokken, 5});
    canvas.Lijn(RondPixel3D(a * W), y, RondPixel3D((a + w) * W), y);
    lettertype(-2, k);
    // A number that would meet its neighbour (a narrow window) is left out.
    SchrijfLabel(canvas, teksten, {}, RondPixel3D(a * W), yGetal + dy, tekst(waarde), teksten.Gebied());
  };
  streep(0.01, 1.0, grootste);
  // When all values are equal, one stroke with that value is enough.
  if (std::fabs(grootste - kleinste) <= 1e-10) return;
  // The six strokes between the ends stand at 6/7 down to 1/7 of the range. From 0 to 70 they read
  // 60, 50, 40, 30, 20 and 10, with 70 before and 0 after them.
  for (int k = 1; k <= 6; ++k) {
    const double f = 1.0 - k / 7.0;
    streep(0.02 + k * w + (k - 1) * 0.01, f, kleinste + f * (grootste - kleinste));
  }
  streep(0.02 + 7 * w + 6 * 0.01, 0.0, kleinste);
}

// Draws a single line outside a full plot, without scan or titles. The caller supplies the scale,
// and the outcome must already hold the largest and smallest value if colours of the scale are
// used.
void TekenVerdelingLangsStaaf3D(const Model& m, Canvas& canvas, const Camera3D& camera, const ResultaatOpties3D& o,
                                const StaafPlotLijnen3D& s, const std::vector<double>& v, PlotGrootheid3D g,
                                bool tweedeZijde, double schaal, ResultaatUitkomst3D& u) {
  RpTekenaar t(m, canvas, camera, o, u);
  RpDiagrammen d(t);
  d.schaal = schaal;
  d.grootste = u.grootste, d.kleinste = u.kleinste;
  d.Verdeling(s, v, RpCodesVan(g, tweedeZijde), RpLangsY(g),
              g == PlotGrootheid3D::Unity ? RpKleurModus::Unity : RpKleurModus::Teken, o.waardenSchrijven, o.arceren);
}

double GrootsteVerplaatsingsComponent3D(const Model& m, const PlotBerekening3D& b,
                                        const std::vector<bool>& stavenTekenen) {
  double grootste = 0;
  const int ns = std::min(m.AantalStaven, static_cast<int>(m.StaafKnopen.size()));
  for (int s = 1; s <= ns; ++s) {
    // The same rule as in RpTekenaar::Getoond: a bar beyond the list counts as shown.
    if (s - 1 < static_cast<int>(stavenTekenen.size()) && !stavenTekenen[static_cast<std::size_t>(s - 1)]) continue;
    const StaafVerplaatsing3D d = b.Verplaatsing(s);
    if (!d.geldig) continue;
    // Only the two bar ends are looked at, and per component rather than by vector length, so a
    // deflection halfway along a bar does not affect the automatic scale.
    for (const auto* p : {&d.D.front(), &d.D.back()})
      for (double c : *p) grootste = std::max(grootste, std::fabs(c));
  }
  return grootste;
}

// Brings the largest component to a tenth of the diagonal: 0.004 in a model with diagonal 20 gives
// 500. Without any displacement the scale is 0, which avoids a division by zero.
double AutomatischeVervormingsSchaal3D(double grootsteComponent, double diagonaal) {
  return grootsteComponent > 0 ? 0.1 * diagonaal / grootsteComponent : 0;
}

std::string VervormingsSchaalTekst3D(double schaal) {
  return StrFixed(schaal, 7, 2);
}

// Draws the displaced shape over the picture already on the canvas: per bar the dotted
// displacements of its ends, the arms to eccentric nodes and the displaced line itself.
ResultaatUitkomst3D PlotVerplaatsingen3D(const Model& m, const PlotBerekening3D& b, Canvas& canvas,
                                         const Camera3D& camera, const ResultaatOpties3D& o) {
  ResultaatUitkomst3D u;
  RpTekenaar t(m, canvas, camera, o, u);
  u.n = b.Vraag().n;
  const double S = o.schaalVervorming;
  const int ns = std::min(m.AantalStaven, static_cast<int>(m.StaafKnopen.size()));
  const auto lengte = [](const std::array<double, 3>& d) { return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]); };
  for (int s = 1; s <= ns; ++s) {
    if (!t.Getoond(s - 1)) continue;
    const StaafVerplaatsing3D d = b.Verplaatsing(s);
    if (!d.geldig) continue;
    ++u.getekendeStaven;
    // The divisions of this bar; at least two points are needed, as the position along the bar
    // divides by this number.
    const int n = static_cast<int>(d.D.size()) - 1;
    const auto& sk = m.StaafKnopen[static_cast<std::size_t>(s - 1)];
    const Vector3 I = RpV(d.eindI), J = RpV(d.eindJ);
    // The scale factor enlarges the displacement alone; the position along the undeformed bar
    // stays true to size.
    const auto verplaatst = [&](int i) {
      const double f = static_cast<double>(i) / n;
      return RpPlus(RpPlus(I, RpMaal(VectorVerschil(J, I), f)), RpMaal(RpV(d.D[static_cast<std::size_t>(i)]), S));
    };
    // The two ends: the dotted displacement with its length, the eccentric arm in green.
    const struct {
      // The bar end and its node differ for an eccentric connection. The point is the index in the
      // displacement list, 0 or the last one.
      Vector3 eind, knoop;
      std::array<double, 3> knoopVerplaatsing;
      int punt, nummer;
    } einden[2] = {{I, RpV(d.knoopI), d.knoopVerplaatsingI, 0, sk[0]}, {J, RpV(d.knoopJ), d.knoopVerplaatsingJ, n, sk[1]}};
    for (const auto& e : einden) {
      // The real length is written and recorded, while the drawn one is scaled: a displacement of
      // (0.003, 0.004, 0) reads 0.005 and is drawn 0.5 long at scale 100.
      const double l = lengte(d.D[static_cast<std::size_t>(e.punt)]);
      t.Segment(e.eind, verplaatst(e.punt), kleuren::Rood, kleuren::Zilver, "AP", false, false, l, s, e.nummer, &l);
      // The arm joins the displaced node to the displaced bar end; without eccentricity it would
      // have no length and is left out.
      if (!(e.knoop == e.eind))
        t.Segment(RpPlus(e.knoop, RpMaal(RpV(e.knoopVerplaatsing), S)), verplaatst(e.punt), kleuren::Groen,
                  kleuren::Zilver, "AA", false, false, 0);
    }
    for (int i = 1; i <= n; ++i)
      t.Segment(verplaatst(i - 1), verplaatst(i), kleuren::Rood, kleuren::Zilver, "AA", false, false, 0);
  }
  return u;
}

ResultaatUitkomst3D TekenResultaatBeeld3D(const Model& m, PlotBerekening3D& b, Canvas& canvas, int plotType,
                                          const ResultaatOpties3D& o) {
  // The model is drawn first, and the same camera then serves the results, so that the diagrams
  // fall exactly on the bars. The two calls cannot change places.
  TekenOpties3D t;
  t.plotType = plotType;
  t.uitvoer = true;
  t.taalOffset = o.taalOffset;
  t.fontGrootte = o.fontGrootte;
  t.emacht = o.emacht;
  t.stavenTekenen = o.stavenTekenen;
  t.oplegreactiesTonen = b.Vraag().grootheid == PlotGrootheid3D::Reacties;
  Camera3D camera;
  TekenPlot3D(m, canvas, t, camera);
  // Plot type 6 is the displaced shape; any other type goes to the diagrams and reactions, where
  // the quantity asked for decides.
  return plotType == 6 ? PlotVerplaatsingen3D(m, b, canvas, camera, o) : PlotKrachtsverdelingen3D(m, b, canvas, camera, o);
}
