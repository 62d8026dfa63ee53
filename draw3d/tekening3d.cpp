/*
 * Paints the 3D model on a canvas and records the pixels of nodes, bars, lattice points and loads
 * for picking. Teken sets the viewport and the title band; Inhoud then collects the nodes,
 * computes the camera and draws the model in layers. Lines go through Lijn, which applies bar
 * offsets and the view transform, to Segment, which pans, clips, projects and takes the style from
 * a code string; load and mode lines end in LastSegment. Nodes and camera must be ready before a
 * line is drawn, and fields holding the value or style of the current segment are reset after use.
 */
#include "draw3d/tekening3d.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <numbers>
#include <string>

#include "core/tekstindeling.h"
#include "draw3d/lastplot3d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"

// Converts section sizes, tabled in millimetres, to the model's length unit. In metric models
// codes 1 and 3 mean metres, so 200 becomes 0.2, and other codes keep millimetres. Otherwise codes
// 2 and 5 give feet and the rest inches, so 254 becomes 10.
double DoorsnedeMaatOmrekenen(double mm, const std::array<unsigned char, 2>& eenheden) {
  if (eenheden[0] == 1) return (eenheden[1] == 1 || eenheden[1] == 3) ? mm * 0.001 : mm;
  return (eenheden[1] == 2 || eenheden[1] == 5) ? mm / 304.8 : mm / 25.4;
}

namespace {

constexpr double KnoopSymboolGrootte = 0.0075;  // node circle: a fraction of the drawing width
// Number of value marks on a global axis; the start of the axis gets none.
constexpr int AsVerdelingen = 10;
const Kleur Grijs = kleuren::Grijs, Zilver = kleuren::Zilver;

// A hinge code as drawn: a digit 1..7, anything else no hinge.
char ScharnierCode(char c) {
  // 'V' is the mark for no hinge that Segment and Scharnieren test, so blanks and unknown
  // characters must end up here as 'V' too.
  return c >= '1' && c <= '7' ? c : 'V';
}

Vector3 Plus(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 Maal(const Vector3& a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}

// Draws one plot or one frame. It keeps references to the model, canvas, options, camera and
// result, which must outlive it, and its node table is filled during the drawing, so an object
// serves a single call.
class Tekenaar3D {
 public:
  Tekenaar3D(const Model& m, Canvas& c, const TekenOpties3D& o, Camera3D& cam, TekenUitkomst3D& u)
      : m_(m), c_(c), o_(o), cam_(cam), u_(u), W_(c.Breedte()), H_(c.Hoogte()) {}

  void Teken();
  /// The frame and the title band alone, with the viewport of the camera as it stands.
  void Titelband();
  /// One frame of a swinging mode with the camera as it stands.
  void EigenvormFrame(double fractie);

 private:
  // ---- pens, fonts, texts ----------------------------------------------------------------
  void Pen(Kleur k, PenStijl s = PenStijl::Doorgetrokken, int breedte = 1) {
    // On a printer the width is multiplied by the device's pen factor and kept at 1 or more, so a
    // thin line cannot round to 0.
    int b = breedte;
    if (c_.IsPrinter()) b = std::max(1, RondPixel3D(breedte * c_.PenFactor()));
    c_.ZetPen({k, s, b});
  }
  // Sizes are given relative to the chosen font size and do not go below 1: 8 with -5 gives 3, and
  // 4 with -5 gives 1.
  void Font(int delta, Kleur k, bool vet = false) {
    c_.ZetLettertype({o_.fontNaam, std::max(1, o_.fontGrootte + delta), k, vet});
  }
  std::string T(int n) const { return TResourceLocalizer::Tekst(o_.taalOffset, n); }
  int R(double x) const { return RondPixel3D(x); }
  std::string Getal(double x, int breedte, int decimalen) const {
    return o_.emacht ? FormatFloat(" 0.00E+00;-0.00E+00", x) : StrFixed(x, breedte, decimalen);
  }
  // Splitting the diameter in two unequal halves keeps odd sizes exact: 7 becomes 3 on one side
  // and 4 on the other.
  void Cirkel(Punt p, int diameter) {
    const int r1 = diameter / 2, r2 = diameter - r1;
    c_.Ellips(p.x - r1, p.y - r1, p.x + r2, p.y + r2);
  }

  // ---- segments ----------------------------------------------------------------------------
  void Segment(int nummer, Kleur kleur, AanzichtPunt a, AanzichtPunt b, const std::string& code, bool pijl,
               bool secundair);
  // `staaf` tells that `nummer` is twice a bar number, which enables the eccentric offsets;
  // without it the number is just passed on. `doorsnede` asks for the section outline as well.
  void Lijn(const Vector3& p1, const Vector3& p2, int nummer, Kleur kleur, const std::string& code, bool pijl = false,
            bool staaf = false, bool doorsnede = false);
  void StaafLijn(Punt p1, Punt p2, int nummer, Kleur kleur, const std::string& code, bool secundair);
  void Pijlpunt(Punt p1, Punt p2, bool dubbel);
  void Kop(Punt p1, Punt p2);
  void GlobaleAs(Punt p1, Punt p2, char as, Kleur kleur);
  void LokaleAs(Punt p1, Punt p2, char as, Kleur kleur);
  void RegistreerKnoopPosities(const std::string& code, int nummer, Punt p1, Punt p2, bool secundair);
  void Knoop(const Vector3& p, int nummer, bool los);
  void SymboolOp(const char* soort, const Vector3& p);

  // ---- the plot ----------------------------------------------------------------------------
  void Titels();
  void Inhoud();
  // Titels asks this for the legend and Inhoud for the cubes, so the two appear together. Result
  // plots show no masses, and a static calculation shows them only with the earthquake load on.
  bool MassasGetoond() const {
    return o_.plotType == 0 && !o_.uitvoer && (!m_.StatischeBerekening3D || m_.Aardbeving.Ingeschakeld) &&
           MassasAanwezig(m_);
  }
  void Assenstelsel();
  void Opleggingen();
  void Veren();
  void Scharnieren();
  void Staven(bool resultaatweergave);
  void RasterVlak(bool kopie);
  void Massas();
  void LosseKnopen();
  void Doorsnede(int b, const Vector3& p1, const Vector3& p2);

  // ---- load and mode plots ------------------------------------------------------------
  void Belastingen();
  void LastLijn(const LastSegment3D& s);
  void LastSegment(int nummer, Kleur kleur, Punt p1, Punt p2, const std::string& code, bool pijl);
  void WaardeTekst(Punt p, Kleur kleur, bool ookNul);
  void Eigenvormen(double fractie);
  void KnoopPunten();

  // A bar beyond the end of the list counts as shown, so an empty list shows the whole model.
  bool Getoond(int staaf) const {  // 0-based
    return staaf >= static_cast<int>(o_.stavenTekenen.size()) || o_.stavenTekenen[static_cast<std::size_t>(staaf)];
  }
  // An unknown number gives the origin, which looks like a real point; code that must not draw
  // there tests KnoopBestaat first.
  Vector3 KnoopPunt(int knoop) const {
    return knoop >= 1 && knoop < static_cast<int>(knopen_.size()) ? knopen_[static_cast<std::size_t>(knoop)]
                                                                  : Vector3{};
  }
  // Entry 0 of the table is a placeholder, so valid numbers start at 1 and end below its size.
  bool KnoopBestaat(int knoop) const { return knoop >= 1 && knoop < static_cast<int>(knopen_.size()); }
  // The offsets of a bar's ends (0 when the model has none).
  std::array<double, 6> Excentriciteit(int staaf) const {
    // Values 0 to 2 are the x, y and z offsets at the first end, 3 to 5 those at the second. A
    // missing or short row leaves the rest at 0.
    std::array<double, 6> e{};
    if (staaf >= 0 && staaf < static_cast<int>(m_.Excentriciteiten.size())) {
      const auto& r = m_.Excentriciteiten[static_cast<std::size_t>(staaf)];
      for (std::size_t k = 0; k < 6 && k < r.size(); ++k)
        e[k] = r[k];
    }
    return e;
  }
  // Offset of the drawn bar line at fraction `t` of its length, linear between the ends: x offsets
  // of 0 and 0.4 give 0.1 at t = 0.25.
  Vector3 ExcentriciteitOpFractie(int staaf, double t) const {
    const auto e = Excentriciteit(staaf);
    return {(1 - t) * e[0] + t * e[3], (1 - t) * e[1] + t * e[4], (1 - t) * e[2] + t * e[5]};
  }

  const Model& m_;
  Canvas& c_;
  const TekenOpties3D& o_;
  Camera3D& cam_;
  TekenUitkomst3D& u_;
  int W_, H_;
  std::vector<Vector3> knopen_;  // index = node number
  // Extents of the nodes and the chosen plane. They set the length and the values of the global
  // axes, while symbol sizes and the lattice box follow the camera's ModelGrenzen.
  Grenzen3D knoopGrenzen_;
  // Set by Doorsnede around hidden edges and read for code 'H'; it must go back to false or later
  // outlines are dotted too.
  bool gestippeld_ = false;  // outline lines dotted
  // Set by Assenstelsel for the bar in hand, so that LokaleAs can find the section rotation; 0
  // means none.
  int gekozenStaaf_ = 0;     // the bar whose local axes are drawn (1-based)
  // Whether the model has offsets at all; it is set together with the node table, and without it
  // Lijn leaves the ends at the nodes.
  bool excentrisch_ = false;
  // Read while the segment is being drawn, for a load value or a twist; 0 means that there is
  // nothing to write for most kinds.
  double segmentWaarde_ = 0;        // the value of the segment being drawn
  bool dikkeStaafLijnen_ = false;   // the bar line of a temperature load: solid 2 px
};

// The points the automatic view fits: the nodes and the lattice points (both tables
// numbered from 1, entry 0 unused).
std::vector<Vector3> ZichtPunten3D(const std::vector<Vector3>& knopen, const std::vector<Vector3>& raster) {
  std::vector<Vector3> p;
  for (const auto* t : {&knopen, &raster})
    if (t->size() > 1) p.insert(p.end(), t->begin() + 1, t->end());
  return p;
}

// ---- segment drawing ------------------------------------------------------------------------

void Tekenaar3D::Segment(int nummer, Kleur kleur, AanzichtPunt a, AanzichtPunt b, const std::string& code, bool pijl,
                         bool secundair) {
  // Without a code there is no style; the return also protects the reading of code[0] below.
  if (code.empty()) return;
  // 1. An unset sentinel is drawn as 0.
  for (double* v : {&a.x, &a.y, &a.z, &b.x, &b.y, &b.z})
    if (std::fabs(*v) > 1e50 || !std::isfinite(*v)) *v = 0;
  // 2. The pan.
  a.x += cam_.VerschuivingX, b.x += cam_.VerschuivingX;
  // The y shift is subtracted and the x shift added. SymboolOp and Knoop use the same signs,
  // otherwise symbols would drift from their lines when the view is panned.
  a.y -= cam_.VerschuivingY, b.y -= cam_.VerschuivingY;
  // 3. Clipping; the global axes are never clipped.
  const char soort = code[0];
  // Capital X, Y and Z as first letter mean a global axis; the local axes start with 'L' and are
  // clipped like other lines.
  const bool as = soort == 'X' || soort == 'Y' || soort == 'Z';
  if (!as && !KnipSegment3D(a, b)) return;
  if (as && (a.z <= 0 || b.z <= 0)) return;  // an axis behind the eye has no picture
  // 4. Pixels.
  const Punt p1 = Projecteer(cam_, a), p2 = Projecteer(cam_, b);
  // 5. The style of the kind code.
  const char tweede = code.size() > 1 ? code[1] : ' ';
  // The first letter chooses the style: G bar, B bedding, E mass cube, R lattice, H section
  // outline, S hinge, V support or spring, X, Y and Z global axis, L local axis. Remaining letters
  // are load and mode lines and go to LastSegment.
  switch (soort) {
    case 'G':
      StaafLijn(p1, p2, nummer, kleur, code, secundair);
      break;
    case 'B':
      Pen(kleuren::Zwart);
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    case 'E':
    case 'R':
      Pen(kleur);
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    case 'H':
      Pen(kleur, gestippeld_ ? PenStijl::Stippel : PenStijl::Doorgetrokken);
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    case 'a':
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    // Only the first point is marked. Here `nummer` is the bar number itself, not twice it as for
    // code 'G', so 1 is subtracted and nothing halved.
    case 'S': {
      Pen(kleur, PenStijl::Doorgetrokken, 2);
      c_.Symbool("Scharnier", p1.x, p1.y);
      Cirkel(p1, R(W_ * KnoopSymboolGrootte));
      const int staaf = nummer - 1;
      char sc = 'V';
      if (staaf >= 0 && staaf < static_cast<int>(m_.Scharniercodes3D.size())) {
        const SC3DPR& s = m_.Scharniercodes3D[static_cast<std::size_t>(staaf)];
        sc = ScharnierCode(tweede == 'J' ? s.JKnoop : s.IKnoop);
      }
      Font(-2, kleur);
      c_.Tekst(p1.x + R(W_ * 0.0025), p1.y + R(H_ * 0.0025),
               T(2586) + "(" + (sc == 'V' ? "" : std::string(1, sc)) + ")");
      break;
    }
    case 'V':
      // Width 4 is for the stub of a partly held node, which Opleggingen sends with number 1.
      // Springs pass -1 and the pinned and clamped symbols use VS and VV, so those stay thin.
      Pen(kleur, PenStijl::Doorgetrokken, (tweede == 'S' || tweede == 'V') ? 1 : (nummer == 1 ? 4 : 1));
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    case 'X':
    case 'Y':
    case 'Z':
      GlobaleAs(p1, p2, soort, kleur);
      break;
    case 'L':
      // The lowercased second letter is the name written at the axis: "LX" gives x.
      LokaleAs(p1, p2, static_cast<char>(std::tolower(static_cast<unsigned char>(tweede))), kleur);
      break;
    default:
      LastSegment(nummer, kleur, p1, p2, code, pijl);
      break;
  }
}

void Tekenaar3D::StaafLijn(Punt p1, Punt p2, int nummer, Kleur kleur, const std::string& code, bool secundair) {
  // 1. The node positions, for picking.
  RegistreerKnoopPosities(code, nummer, p1, p2, secundair);
  // 3. The pen: dotted under a load or result plot.
  const int pt = o_.plotType;
  // The bar line of a temperature load goes before the dotted style, so it stands out in a load
  // plot. With results shown a green bar is dotted and a red or blue one stays solid.
  if (dikkeStaafLijnen_)
    Pen(kleur, PenStijl::Doorgetrokken, 2);
  else if (pt == 1 || pt == 2 || pt == 3 || pt == 6 || pt == 7 || (o_.uitvoer && kleur == kleuren::Groen))
    Pen(kleur, PenStijl::Stippel, secundair ? 2 : 1);
  else
    Pen(kleur, PenStijl::Doorgetrokken, secundair ? 3 : 2);
  // Undoes the doubling done by Staven: 14 belongs to bar 7. The sign is ignored.
  const int staaf = RondPixel3D(std::fabs(nummer * 0.5));
  // The marked bar counts from 0 and `staaf` from 1; a negative mark means none. The pen set here
  // replaces the one chosen above.
  if (!secundair && o_.gemarkeerdeStaaf >= 0 && staaf == o_.gemarkeerdeStaaf + 1)
    Pen(kleuren::Rood, PenStijl::Doorgetrokken, 4);
  // 4. The line.
  c_.Lijn(p1.x, p1.y, p2.x, p2.y);
  // The eccentric arms carry the number of their bar too; skipping them keeps the picking position
  // on the bar itself.
  if (!secundair && staaf >= 1 && staaf <= static_cast<int>(u_.staafPosities.size())) {
    u_.staafPosities[static_cast<std::size_t>(staaf - 1)] = {p1, p2};
    u_.staafGetekend[static_cast<std::size_t>(staaf - 1)] = true;
  }
  // 5. The direction arrow of the local x axis.
  if (!o_.uitvoer && pt != 1 && pt != 2 && pt != 3 && o_.richtingLokaleAssen && !secundair) {
    Pen(kleuren::Groen);
    Kop(p1, p2);
  }
  // 6. Node circles.
  Pen(kleuren::Blauw);
  Cirkel(p1, R(W_ * KnoopSymboolGrootte));
  Cirkel(p2, R(W_ * KnoopSymboolGrootte));
  // 7. Numbers.
  if (nummer > 0 && !secundair) {
    // The node numbers travel in the code: "G3,7," is read from its second character and gives 3
    // and 7. If two numbers cannot be read, no numbers are written.
    int ki = 0, kj = 0;
    if (std::sscanf(code.c_str() + 1, "%d,%d", &ki, &kj) != 2) return;
    if (o_.knopenPlotten) {
      Font(-3, kleuren::Blauw);
      c_.Tekst(p1.x, p1.y, IntToStr(ki));
      c_.Tekst(p2.x, p2.y, IntToStr(kj));
    }
    if (o_.stavenPlotten) {
      Font(-3, kleuren::Fuchsia);
      c_.Tekst(R((p1.x + p2.x) / 2.0), R((p1.y + p2.y) / 2.0), "(" + IntToStr(staaf) + ")");
    }
  }
}

// Stores the end pixels of a bar under its node numbers, read from the code. The arms are left
// out, and a later bar at the same node overwrites the earlier pixel.
void Tekenaar3D::RegistreerKnoopPosities(const std::string& code, int nummer, Punt p1, Punt p2, bool secundair) {
  if (secundair) return;
  const int n = RondPixel3D(std::fabs(nummer * 0.5));
  // Rejects numbers that are no bar, such as the -1 of auxiliary lines, which rounds to 1 or 0
  // after halving but must then still fit the model.
  if (n < 1 || n > m_.AantalStaven) return;
  int ki = 0, kj = 0;
  if (std::sscanf(code.c_str() + 1, "%d,%d", &ki, &kj) != 2) return;
  // Only nodes of the model are recorded.
  const auto zet = [this](int k, Punt p) {
    // Entry 0 is unused and the list is sized by node number, so a number outside it is dropped
    // rather than written past the end.
    if (k < 1 || k >= static_cast<int>(u_.knoopPosities.size())) return;
    u_.knoopPosities[static_cast<std::size_t>(k)] = p;
    u_.knoopGetekend[static_cast<std::size_t>(k)] = true;
  };
  zet(ki, p1), zet(kj, p2);
}

// An arrowhead at p2 of the pixel segment p1 → p2, drawn only on the surface.
void Tekenaar3D::Pijlpunt(Punt p1, Punt p2, bool dubbel) {
  const auto op = [this](Punt p) { return p.x >= 0 && p.x <= W_ && p.y >= 0 && p.y <= H_; };
  // Both ends must lie on the surface; with one end outside the head is left away though the line
  // itself may be visible.
  if (!op(p1) || !op(p2)) return;
  Kop(p1, p2);
  // A moment gets a second head at nine tenths of the line: from x = 10 to x = 110 it sits at 100.
  if (dubbel) Kop(p1, {R(p1.x + 0.9 * (p2.x - p1.x)), R(p1.y + 0.9 * (p2.y - p1.y))});
}

// The two strokes of a head at p2, pointing from p1 to p2.
void Tekenaar3D::Kop(Punt p1, Punt p2) {
  // The strokes are one hundredth of the picture width long, independent of the line.
  const double s = W_ * 0.01;
  double m = std::hypot(p2.x - p1.x, p2.y - p1.y);
  // A line seen end-on has no length; the small value avoids a division by zero, and the head then
  // points up.
  if (m == 0) m = 0.001;
  const double dx = (p2.x - p1.x) / m, dy = (p2.y - p1.y) / m;
  // The arctangent covers half a turn only, so lines to the left get the mirrored strokes below,
  // and a vertical line gets its angle from the order of the y values.
  const double phi = dx != 0 ? std::atan(dy / dx) : (p1.y < p2.y ? std::numbers::pi / 2 : -std::numbers::pi / 2);
  // For a line to the right and s = 10, a is -7 and b is 7. The strokes then end at (-7, -7) and
  // (-7, 7) from the tip, so they open backwards.
  const int a = R(std::sin(phi - std::numbers::pi / 4) * s), b = R(std::sin(phi + std::numbers::pi / 4) * s);
  if (dx < 0) {
    c_.Lijn(p2.x, p2.y, p2.x - a, p2.y + b);
    c_.Lijn(p2.x, p2.y, p2.x + b, p2.y + a);
  } else {
    c_.Lijn(p2.x, p2.y, p2.x + a, p2.y - b);
    c_.Lijn(p2.x, p2.y, p2.x - b, p2.y - a);
  }
}

void Tekenaar3D::GlobaleAs(Punt p1, Punt p2, char as, Kleur kleur) {
  // 1. The axis, 10 % longer, with its head.
  Pen(kleur);
  // The extra tenth holds the arrow head, so the last value mark, at p2, stays free of it: p1.x =
  // 100 and p2.x = 300 give an end at 320.
  const Punt e{p2.x + R(0.1 * (p2.x - p1.x)), p2.y + R(0.1 * (p2.y - p1.y))};
  c_.Lijn(p1.x, p1.y, e.x, e.y);
  Pijlpunt(p1, e, false);
  // 2. The label with the unit.
  std::string label = T(as == 'X' ? 1986 : as == 'Y' ? 355 : 356);
  if (o_.plotType == 0 && o_.asVerdeling) {
    const int u = m_.Eenheden[1];
    if (m_.Eenheden[0] == 1)
      label += (u == 1 || u == 3) ? " [m]" : (u == 2 || u == 4) ? " [mm]" : "";
    else
      label += (u == 1 || u == 4) ? " [in]" : (u == 2 || u == 5) ? " [ft]" : "";
  }
  Font(-2, kleuren::Rood);
  // Beside the head, but kept inside the picture: an axis that ends near an edge has its
  // label moved in rather than cut.
  int x = e.x + R(W_ * KnoopSymboolGrootte), y = e.y + R(H_ * KnoopSymboolGrootte) - 5;
  x = std::max(0, std::min(x, W_ - c_.TekstBreedte(label) - 2));
  y = std::max(0, std::min(y, H_ - c_.TekstHoogte()));
  c_.Tekst(x, y, label);
  // 3. The value divisions of the node range.
  if (o_.plotType != 0 || !o_.asVerdeling) return;
  const double lo = as == 'X' ? knoopGrenzen_.XMin : as == 'Y' ? knoopGrenzen_.YMin : knoopGrenzen_.ZMin;
  const double hi = as == 'X' ? knoopGrenzen_.XMax : as == 'Y' ? knoopGrenzen_.YMax : knoopGrenzen_.ZMax;
  // Mark i stands at i tenths of the pixel segment with the value at i tenths of the range: a
  // range from 2 to 12 writes 3, 4 and so on up to 12.
  for (int i = 1; i <= AsVerdelingen; ++i) {
    const Punt q{R(p1.x + i * (p2.x - p1.x) / double(AsVerdelingen)),
                 R(p1.y + i * (p2.y - p1.y) / double(AsVerdelingen))};
    Pen(kleuren::Kastanje);
    c_.ZetPenseel({PenseelStijl::Vol, kleuren::Rood});
    c_.Ellips(q.x - 2, q.y - 2, q.x + 2, q.y + 2);
    // The brush goes back to empty, because the circles and frames drawn later rely on it and
    // would otherwise be filled.
    c_.ZetPenseel({PenseelStijl::Leeg, kleuren::Wit});
    Font(-3, kleuren::Rood);
    c_.Tekst(q.x, q.y - 4, Getal(lo + i * (hi - lo) / AsVerdelingen, 8, 3));
  }
}

void Tekenaar3D::LokaleAs(Punt p1, Punt p2, char as, Kleur kleur) {
  Pen(kleur);
  c_.Lijn(p1.x, p1.y, p2.x, p2.y);
  Pijlpunt(p1, p2, false);
  Font(-2, kleur);
  c_.Tekst(p2.x + R(W_ * 0.005), p2.y - R(H_ * 0.005), std::string(1, as));
  // The twist of a buckled bar beside its local x axis.
  if (as == 'x' && m_.KnikEigenwaardenBerekenen && m_.StatischeBerekening3D && segmentWaarde_ != 0) {
    Font(-3, kleuren::Zwart, true);
    // The twist is kept in radians and written in degrees: 0.05 gives 2.86. Eigenvormen sets it
    // for the x axis and clears it for the other two.
    c_.Tekst(p2.x + R(W_ * 0.01), p2.y - R(H_ * 0.015),
             "\xcf\x86" "x=" + StrFixed(segmentWaarde_ * 180 / std::numbers::pi, 6, 2) + "\xc2\xb0");
  }
  // The section rotation beside the local z axis.
  if (as == 'z' && !o_.stavenPlotten && !o_.knopenPlotten && gekozenStaaf_ >= 1 &&
      gekozenStaaf_ <= static_cast<int>(m_.StEig.SE.size()) && m_.StEig.SE[gekozenStaaf_ - 1].size() > 6) {
    // The rotation is the seventh value of the section row, hence the size test before it. It is
    // converted to degrees unless it is already stored so, and a rotation of 0 writes nothing.
    double beta = m_.StEig.SE[gekozenStaaf_ - 1][6];
    if (beta != 0) {
      if (!o_.betaInGraden) beta *= 180 / std::numbers::pi;
      Font(-3, kleuren::Groen);
      c_.Tekst(p2.x, p2.y - R(H_ * 0.015), "Beta=" + StrFixed(beta, 6, 2));
    }
  }
}

// Places a named symbol at a model point. It is drawn only when the point itself lies in view,
// since a symbol cannot be clipped the way a line is.
void Tekenaar3D::SymboolOp(const char* soort, const Vector3& p) {
  AanzichtPunt a = TransformeerPunt3D(cam_, p);
  a.x += cam_.VerschuivingX, a.y -= cam_.VerschuivingY;
  if (ClipCode(a.x, a.y, a.z) != 0) return;
  const Punt q = Projecteer(cam_, a);
  c_.Symbool(soort, q.x, q.y);
}

void Tekenaar3D::Lijn(const Vector3& p1, const Vector3& p2, int nummer, Kleur kleur, const std::string& code, bool pijl,
                      bool staaf, bool doorsnede) {
  // 1-2. The ends, moved by the bar's eccentric connections.
  Vector3 a = p1, b = p2;
  // Means something only for bar lines, whose number is doubled; the `staaf` flag below keeps the
  // numbers of other lines from being taken for a bar.
  const int s = RondPixel3D(std::fabs(nummer * 0.5));
  const bool bestaat = staaf && s >= 1 && s <= m_.AantalStaven;
  std::array<double, 6> e{};
  bool armI = false, armJ = false;
  if (bestaat && excentrisch_) {
    e = Excentriciteit(s - 1);
    // The bar is drawn between the moved ends, and the arms below connect them to the nodes. An
    // end with zero offsets needs no arm.
    a = Plus(a, {e[0], e[1], e[2]}), b = Plus(b, {e[3], e[4], e[5]});
    armI = e[0] != 0 || e[1] != 0 || e[2] != 0;
    armJ = e[3] != 0 || e[4] != 0 || e[5] != 0;
  }
  // 3. The segment.
  Segment(nummer, kleur, TransformeerPunt3D(cam_, a), TransformeerPunt3D(cam_, b), code, pijl, false);
  // 4. The eccentric arms in green.
  if (armI)
    Segment(nummer, kleuren::Groen, TransformeerPunt3D(cam_, p1), TransformeerPunt3D(cam_, a), code, false, true);
  if (armJ)
    Segment(nummer, kleuren::Groen, TransformeerPunt3D(cam_, p2), TransformeerPunt3D(cam_, b), code, false, true);
  // 5. The section outline of the geometry plot.
  if (bestaat && doorsnede && o_.hoogteStaven && o_.plotType == 0 && Getoond(s - 1)) Doorsnede(s, p1, p2);
}

// ---- section outline --------------------------------------------------------------------------

void Tekenaar3D::Doorsnede(int b, const Vector3& p1, const Vector3& p2) {
  // The arrays per bar count from 0 and `b` from 1.
  const std::size_t i = static_cast<std::size_t>(b - 1);
  const TStEig& se = m_.StEig;
  // 6-7. The section moduli; without them no outline, and the window is told.
  if (i >= se.WeerstandsMom3D.size() || i >= se.SE.size() || se.SE[i].size() < 6) {
    u_.moduliOntbreken = true;
    return;
  }
  const auto& w = se.WeerstandsMom3D[i];
  // Written as a negation so that a NaN is refused along with zero and negative values; the moduli
  // are divisors below.
  if (!(w[0] > 0 && w[1] > 0 && w[2] > 0 && w[3] > 0)) {
    u_.moduliOntbreken = true;
    return;
  }
  // 8. The local axes and the fibre distances.
  const PlotStaafGeometrie3D g = StaafGeometriePlot3D(m_, b - 1, o_.betaInGraden);
  if (!g.geldig) return;
  const Vector3 ey = g.As(1), ez = g.As(2);
  const double Iyy = se.SE[i][4], Izz = se.SE[i][5];
  // An inertia divided by a section modulus gives the distance from the centroid to that outer
  // fibre: 0.00008 / 0.0004 = 0.2. The two sides have their own modulus, so an asymmetric section
  // comes out asymmetric.
  const double zb = Iyy / w[0], zo = Iyy / w[1], yb = Izz / w[2], yo = Izz / w[3];
  const double s = o_.schaalDoorsnede;
  const auto vlag = [i](const std::vector<bool>& v) { return i < v.size() && v[i]; };
  const auto maat = [i](const std::vector<double>& v) { return i < v.size() ? v[i] : 0.0; };
  const auto omr = [this](double mm) { return DoorsnedeMaatOmrekenen(mm, m_.Eenheden); };
  // More than one flag may be set; each one set draws its shape, and each one needs complete sizes
  // or the outline is skipped entirely.
  const bool ih = vlag(se.EC3IofHDoorsnede), rh = vlag(se.EC3RechthoekigeHolleDoorsnede),
             rv = vlag(se.EC3RechthoekigeDoorsnede), ch = vlag(se.EC3CirkelVormigHol),
             uv = vlag(se.EC3UVormigeDoorsnede);
  // The shape sizes must be complete.
  if ((ih && !(maat(se.BreedteEC3IofHDoorsnede) > 0 && maat(se.HoogteEC3IofHDoorsnede) > 0 &&
               maat(se.DikteLijfEC3IofHDoorsnede) > 0 && maat(se.DikteFlensEC3IofHDoorsnede) > 0)) ||
      (rh && !(maat(se.BreedteEC3RechthoekigeHolleDoorsnede) > 0 && maat(se.HoogteEC3RechthoekigeHolleDoorsnede) > 0 &&
               maat(se.WandDikteEC3RechthoekigeHolleDoorsnede) > 0)) ||
      (rv && !(maat(se.BreedteEC3RechthoekigeDoorsnede) > 0 && maat(se.HoogteEC3RechthoekigeDoorsnede) > 0)) ||
      (ch && !(maat(se.WanddikteEC3CirkelVormigHol) > 0)) ||
      (uv && !(maat(se.BreedteEC3UVormigeDoorsnede) > 0 && maat(se.HoogteEC3UVormigeDoorsnede) > 0 &&
               maat(se.EC3UVormigeDoorsnedeDikteLijf) > 0 && maat(se.EC3UVormigeDoorsnedeDikteFlens) > 0)))
    return;

  const Vector3 M = Maal(Plus(p1, p2), 0.5);
  // Turns section coordinates u along the local y axis and v along the local z axis into a model
  // point at base C, enlarged by the section scale.
  const auto P = [&](const Vector3& C, double u, double v) { return Plus(C, Plus(Maal(ey, s * u), Maal(ez, s * v))); };
  // Code 'H' and no `staaf` flag: Lijn neither shifts these lines again nor starts another outline
  // from them.
  const auto L = [&](const Vector3& a, const Vector3& c, Kleur k) { Lijn(a, c, 2 * b, k, "H"); };
  // The outline corners K0..K3 and a set of local points at one base point.
  struct Lok {
    double u, v;
  };
  // The corners run around the rectangle of the outer fibres, so neighbours in the list share an
  // edge and K[3] joins K[0].
  const Lok K[4] = {{-yb, -zb}, {yo, -zb}, {yo, zo}, {-yb, zo}};
  // Lines between local points at both ends (at M only for the mid-length variant), and
  // the long edges.
  const bool langs = o_.stavenLengte;
  // Draws one edge of the cross-section: at both bar ends when the full length is shown, otherwise
  // once at the middle.
  const auto dwars = [&](Lok a, Lok c, Kleur k) {
    if (langs) {
      L(P(p1, a.u, a.v), P(p1, c.u, c.v), k);
      L(P(p2, a.u, a.v), P(p2, c.u, c.v), k);
    } else {
      L(P(M, a.u, a.v), P(M, c.u, c.v), k);
    }
  };
  // Draws the edge running along the bar through one corner; it is used in the full-length
  // variant.
  const auto lang = [&](Lok a, Kleur k) { L(P(p1, a.u, a.v), P(p2, a.u, a.v), k); };
  // The plain rectangle, used for solid and hollow rectangles and for sections without a known
  // shape.
  const auto blok = [&] {
    gestippeld_ = false;
    dwars(K[0], K[1], Grijs), dwars(K[2], K[3], Grijs), dwars(K[0], K[3], Grijs), dwars(K[1], K[2], Grijs);
    if (langs)
      for (const Lok& k : K)
        lang(k, Zilver);
  };

  // 9. The shapes.
  bool getekend = false;
  if (ih) {
    // The tabled sizes are in millimetres, while the fibre distances are already in model units;
    // both must agree before they are added.
    const double tf = omr(maat(se.DikteFlensEC3IofHDoorsnede)), tw = omr(maat(se.DikteLijfEC3IofHDoorsnede));
    const Lok F[4] = {{-yb, -zb + tf}, {yo, -zb + tf}, {yo, zo - tf}, {-yb, zo - tf}};
    // The web is centred on the local z axis and ends at the inner faces of the flanges.
    const Lok Wp[4] = {{-tw / 2, -(zb - tf)}, {tw / 2, -(zb - tf)}, {tw / 2, zo - tf}, {-tw / 2, zo - tf}};
    gestippeld_ = false;
    dwars(K[0], K[1], Grijs), dwars(K[2], K[3], Grijs);
    if (langs)
      for (const Lok& k : K)
        lang(k, Zilver);
    dwars(F[1], F[0], Grijs), dwars(F[2], F[3], Grijs);
    dwars(K[1], F[1], Grijs), dwars(K[0], F[0], Grijs), dwars(K[2], F[2], Grijs), dwars(K[3], F[3], Grijs);
    dwars(Wp[1], Wp[2], Grijs), dwars(Wp[0], Wp[3], Grijs);
    if (langs) {
      lang(F[1], Zilver), lang(F[0], Zilver), lang(F[3], Zilver), lang(F[2], Zilver);
      // The web edges lie behind the flanges and are dotted along the length; the flag is reset
      // right after them.
      gestippeld_ = true;
      lang(Wp[1], Zilver), lang(Wp[0], Zilver), lang(Wp[2], Zilver), lang(Wp[3], Zilver);
      gestippeld_ = false;
    }
    getekend = true;
  }
  if (rh) {
    const double t = omr(maat(se.WandDikteEC3RechthoekigeHolleDoorsnede));
    // The inner rectangle lies one wall thickness inside the outer fibres: 0.1 with a wall of 0.01
    // gives 0.09.
    const Lok I[4] = {{-(yb - t), -(zb - t)}, {yo - t, -(zb - t)}, {yo - t, zo - t}, {-(yb - t), zo - t}};
    blok();
    gestippeld_ = langs;
    dwars(I[1], I[0], Grijs), dwars(I[2], I[3], Grijs), dwars(I[1], I[2], Grijs), dwars(I[0], I[3], Grijs);
    if (langs)
      for (const Lok& k : I)
        lang(k, Grijs);
    gestippeld_ = false;
    getekend = true;
  }
  if (rv) {
    blok();
    getekend = true;
  }
  if (ch) {
    const double t = omr(maat(se.WanddikteEC3CirkelVormigHol));
    const double A = se.SE[i][2];
    // A thin tube of the section's area and wall; a wall that converts to 0 has no radius.
    if (t > 0 && A > 0) {
      // The outer radius follows from area and wall: with A = 628.3 and t = 10, A / (pi t) is 20,
      // so r = 15 and ri = 5, and pi (225 - 25) gives the area back.
      const double r = (A / (std::numbers::pi * t) + t) / 2, ri = r - t;
      // The circle is a polygon. At full length it has fewer sides, as the outer corners also get
      // a line along the bar.
      const int n = langs ? 10 : 15;
      const auto cirkel = [&](double rho, bool lange) {
        for (int k = 0; k < n; ++k) {
          const double f1 = 2 * std::numbers::pi * k / n, f2 = 2 * std::numbers::pi * (k + 1) / n;
          const Lok a{rho * std::cos(f1), rho * std::sin(f1)}, c{rho * std::cos(f2), rho * std::sin(f2)};
          dwars(a, c, Grijs);
          if (lange) lang(a, Zilver);
        }
      };
      gestippeld_ = false;
      cirkel(r, langs);
      gestippeld_ = langs;
      cirkel(ri, false);
      gestippeld_ = false;
    }
    // Also set when no circle could be formed, so that the rectangle at the end does not take the
    // place of a tube.
    getekend = true;
  }
  if (uv) {
    const double tw = omr(maat(se.EC3UVormigeDoorsnedeDikteLijf)), tf = omr(maat(se.EC3UVormigeDoorsnedeDikteFlens));
    // The web lies at the -yb side. U[0] and U[3] are the inner corners at the web, U[1] and U[2]
    // the flange tips at the open side.
    const Lok U[4] = {{-(yb - tw), -(zb - tf)}, {yo, -zb + tf}, {yo, zo - tf}, {-(yb - tw), zo - tf}};
    gestippeld_ = false;
    if (langs) {
      dwars(K[0], K[1], Zilver), dwars(K[2], K[3], Zilver), dwars(K[0], K[3], Zilver);
      lang(K[0], Zilver), lang(K[1], Zilver), lang(K[3], Zilver), lang(K[2], Zilver);
    } else {
      // The edge from K[1] to K[2] is left out, because that is where the channel is open.
      dwars(K[0], K[1], Grijs), dwars(K[2], K[3], Grijs), dwars(K[0], K[3], Grijs);
    }
    dwars(U[1], U[0], Grijs), dwars(U[2], U[3], Grijs), dwars(U[0], U[3], Grijs), dwars(K[1], U[1], Grijs),
        dwars(K[2], U[2], Grijs);
    if (langs) {
      gestippeld_ = true;
      lang(U[0], Zilver), lang(U[3], Zilver);
      gestippeld_ = false;
    }
    getekend = true;
  }
  // No shape flag was set: the rectangle of the fibre distances is still shown.
  if (!getekend) blok();
}

// ---- nodes --------------------------------------------------------------------------------------

void Tekenaar3D::Knoop(const Vector3& p, int nummer, bool los) {
  // 1. The pixel, not clipped; a point behind the eye is not drawn.
  AanzichtPunt a = TransformeerPunt3D(cam_, p);
  a.x += cam_.VerschuivingX, a.y -= cam_.VerschuivingY;
  // Projecting a point behind the eye would put a mirrored marker on the picture.
  if (a.z < 0) return;
  const Punt q = Projecteer(cam_, a);
  const bool vlak = o_.vlak.TweeDimVlak;
  // 2-3. The marker.
  Pen(!vlak || los ? kleuren::Rood : kleuren::Grijs);
  c_.Symbool(los ? "Knoop" : "Rasterpunt", q.x, q.y);
  // A free node gets twice the circle of a lattice point. While a plane is being copied the
  // circles are left out and the symbol alone remains.
  if (!o_.vlak.TweeDimVlakCopieren) Cirkel(q, los ? R(2 * KnoopSymboolGrootte * W_) : R(W_ * KnoopSymboolGrootte));
  // 4. The number.
  if ((o_.knopenPlotten && !vlak) || los) {
    if (los)
      Font(0, kleuren::Rood, true);
    else
      Font(-3, kleuren::Rood);
    c_.Tekst(q.x, q.y, IntToStr(nummer));
  }
  // 5. The pixel for picking: a lattice point in the lattice list, a node in the node list.
  std::vector<Punt>& lijst = los ? u_.knoopPosities : u_.rasterPosities;
  // Both lists are indexed by number with entry 0 unused; a number outside the list leaves it
  // unchanged.
  if (nummer >= 1 && nummer < static_cast<int>(lijst.size())) {
    lijst[static_cast<std::size_t>(nummer)] = q;
    if (los) u_.knoopGetekend[static_cast<std::size_t>(nummer)] = true;
  }
}

// Marks the nodes that no bar refers to. Hidden bars count as well, so hiding a bar does not turn
// its nodes into free ones.
void Tekenaar3D::LosseKnopen() {
  std::vector<bool> inStaaf(knopen_.size(), false);
  const int ns = std::min(m_.AantalStaven, static_cast<int>(m_.StaafKnopen.size()));
  for (int b = 0; b < ns; ++b)
    for (int k : m_.StaafKnopen[static_cast<std::size_t>(b)])
      if (KnoopBestaat(k)) inStaaf[static_cast<std::size_t>(k)] = true;
  for (int i = 1; i < static_cast<int>(knopen_.size()); ++i)
    if (!inStaaf[static_cast<std::size_t>(i)]) Knoop(knopen_[static_cast<std::size_t>(i)], i, true);
}

// ---- symbols ------------------------------------------------------------------------------------

void Tekenaar3D::Opleggingen() {
  // Symbol sizes are fractions of the model diagonal, so they keep their proportion to the
  // structure: a diagonal of 50 gives a half width of 0.6 for a pinned support.
  const double D = cam_.ModelGrenzen.Diagonaal();
  const auto vast = [](double v) { return IsVoorgeschreven(v); };
  for (int n = 1; n < static_cast<int>(knopen_.size()); ++n) {
    // A node without a row of supports is free.
    if (n >= static_cast<int>(m_.Opleggingen.size()) || m_.Opleggingen[static_cast<std::size_t>(n)].size() < 6)
      continue;
    const auto& S = m_.Opleggingen[static_cast<std::size_t>(n)];
    const Vector3 k = knopen_[static_cast<std::size_t>(n)];
    const double x = k.x, y = k.y, z = k.z;
    // The first three values of a row are the displacements, the last three the rotations. All six
    // held means clamped, displacements only means pinned, any other mix is drawn per direction.
    const bool trans = vast(S[0]) && vast(S[1]) && vast(S[2]);
    const bool rot = vast(S[3]) && vast(S[4]) && vast(S[5]);
    const bool geenRot = !vast(S[3]) && !vast(S[4]) && !vast(S[5]);
    if (trans && geenRot) {
      // Pinned: an inverted pyramid under the node.
      const double s = 0.012 * D;
      const Vector3 h[4] = {
          {x - s, y - s, z - 2 * s}, {x + s, y - s, z - 2 * s}, {x + s, y + s, z - 2 * s}, {x - s, y + s, z - 2 * s}};
      // The remainder closes the square: after corner 3 comes corner 0 again.
      for (int i = 0; i < 4; ++i)
        Lijn(h[i], h[(i + 1) % 4], -1, kleuren::Fuchsia, "VS");
      for (const Vector3& c : h)
        Lijn(c, k, -1, kleuren::Fuchsia, "VS");
      SymboolOp("OplegScharnierend", k);
    } else if (trans && rot) {
      // Clamped: a cube around the node.
      const double s = 0.012 * D;
      for (int zz : {-1, 1}) {
        const Vector3 h[4] = {{x - s, y - s, z + zz * s},
                              {x + s, y - s, z + zz * s},
                              {x + s, y + s, z + zz * s},
                              {x - s, y + s, z + zz * s}};
        for (int i = 0; i < 4; ++i)
          Lijn(h[i], h[(i + 1) % 4], -1, kleuren::Zwart, "VV");
      }
      for (int xx : {-1, 1})
        for (int yy : {-1, 1})
          Lijn({x + xx * s, y + yy * s, z - s}, {x + xx * s, y + yy * s, z + s}, -1, kleuren::Zwart, "VV");
      SymboolOp("OplegIngeklemd", k);
    } else if (std::any_of(S.begin(), S.begin() + 6, vast)) {
      // Partly held: a square per held direction on the negative side, with a stub.
      const double s = 0.015 * D;
      const Kleur kl[3] = {kleuren::Rood, kleuren::Groen, kleuren::Kastanje};
      const char* codes[6] = {"VX", "VY", "VZ", "Vx", "Vy", "Vz"};
      for (int r = 0; r < 6; ++r) {
        if (!vast(S[static_cast<std::size_t>(r)])) continue;
        // Directions 0 and 3 share the x axis, 1 and 4 the y axis, 2 and 5 the z axis, and with it
        // the colour.
        const int as = r % 3;
        // A held rotation sits a little further out, so that its square does not coincide with
        // that of a held displacement along the same axis.
        const double afstand = r < 3 ? s : 1.15 * s;
        const auto punt = [&](double a, double b, double c) {  // a along the axis, b and c across
          double v[3];
          // The axes are filled in cyclic order: for y the values a, b and c go to y, z and x. One
          // description of the square then serves all three directions.
          v[as] = a, v[(as + 1) % 3] = b, v[(as + 2) % 3] = c;
          return Plus(k, {v[0], v[1], v[2]});
        };
        const Vector3 h[4] = {punt(-afstand, -s / 2, -s / 2), punt(-afstand, s / 2, -s / 2),
                              punt(-afstand, s / 2, s / 2), punt(-afstand, -s / 2, s / 2)};
        for (int i = 0; i < 4; ++i)
          Lijn(h[i], h[(i + 1) % 4], -1, kl[as], codes[r]);
        // The diagonals set a held rotation apart from a held displacement.
        if (r >= 3) Lijn(h[0], h[2], -1, kl[as], codes[r]), Lijn(h[1], h[3], -1, kl[as], codes[r]);
        // The number 1 is a signal to Segment, which draws this stub four pixels wide.
        Lijn(punt(-afstand, 0, 0), k, 1, kl[as], codes[r]);
      }
      SymboolOp("OplegDeels", k);
    }
  }
}

void Tekenaar3D::Veren() {
  const double D = cam_.ModelGrenzen.Diagonaal();
  const VerendeKnopenTyp& v = m_.VerendeKnopen;
  // Both tables count from 1, so their size less one is the highest usable entry; the stated count
  // may not go beyond it.
  const int n = std::min(
      {m_.AantalVerendeKnopen, static_cast<int>(v.KnNr.size()) - 1, static_cast<int>(v.Veerstijfh.size()) - 1});
  const char* codes[6] = {"VX", "VY", "VZ", "Vx", "Vy", "Vz"};
  for (int i = 1; i < static_cast<int>(knopen_.size()); ++i) {
    int j = 0;  // the last entry of this node
    // The loop runs on after a match, so of two entries for one node the later one is drawn.
    for (int k = 1; k <= n; ++k)
      if (v.KnNr[static_cast<std::size_t>(k)] == i) j = k;
    if (j == 0) continue;
    const Vector3 p = knopen_[static_cast<std::size_t>(i)];
    for (int r = 0; r < 6; ++r) {
      // The stiffnesses start at index 1, hence r + 1; a direction with stiffness 0 has no spring.
      if (v.Veerstijfh[static_cast<std::size_t>(j)][static_cast<std::size_t>(r + 1)] == 0) continue;
      // Rotation springs are twice as long, so both stay visible along the same axis.
      const double l = (r < 3 ? 0.015 : 0.03) * D;
      Vector3 e = p;
      (r % 3 == 0 ? e.x : r % 3 == 1 ? e.y : e.z) += l;
      Lijn(p, e, -1, kleuren::Rood, codes[r], true);
    }
    SymboolOp("Veer", p);
  }
}

void Tekenaar3D::Scharnieren() {
  const int ns = std::min(
      {m_.AantalStaven, static_cast<int>(m_.StaafKnopen.size()), static_cast<int>(m_.Scharniercodes3D.size())});
  for (int b = 1; b <= ns; ++b) {
    const SC3DPR& sc = m_.Scharniercodes3D[static_cast<std::size_t>(b - 1)];
    const int ki = m_.StaafKnopen[static_cast<std::size_t>(b - 1)][0],
              kj = m_.StaafKnopen[static_cast<std::size_t>(b - 1)][1];
    if (!KnoopBestaat(ki) || !KnoopBestaat(kj)) continue;
    const Vector3 I = KnoopPunt(ki), J = KnoopPunt(kj);
    for (int eind = 0; eind < 2; ++eind) {
      if (ScharnierCode(eind == 0 ? sc.IKnoop : sc.JKnoop) == 'V') continue;
      // The mark stands at one twentieth of the bar from its end, so hinges of several bars at one
      // node do not fall together: 0.3 from the node for a bar of 6.
      const double f = eind == 0 ? 0.05 : 0.95;
      const Vector3 e = ExcentriciteitOpFractie(b - 1, f);
      // The offset at that fraction is added because the bar line itself is drawn shifted; the
      // mark would otherwise lie beside it.
      const Vector3 p = Plus(Plus(I, Maal(VectorVerschil(J, I), f)), e);
      // Segment draws the hinge at the first point, so the point on the bar goes first and the
      // node second. The bar number is not doubled here.
      Lijn(p, Plus(I, e), b, kleuren::Marine, eind == 0 ? "SI" : "SJ", true);
    }
  }
}

void Tekenaar3D::Assenstelsel() {
  const Grenzen3D& g = cam_.ModelGrenzen;
  const double D = g.Diagonaal();
  // 2. The lattice box on the three back planes of the box.
  if ((o_.plotType == 0 || o_.plotType == 7) && o_.rasterTonen && !(o_.plotType == 0 && o_.vlak.TweeDimVlak)) {
    // The line count is a divisor and a loop bound; 1 to 1000 rules out a division by zero and an
    // endless drawing.
    const auto n = [&](int as) { return std::clamp(o_.rasterLijnen[static_cast<std::size_t>(as)], 1, 1000); };
    const double dx = std::fabs(g.XMax - g.XMin) / n(0), dy = std::fabs(g.YMax - g.YMin) / n(1),
                 dz = std::fabs(g.ZMax - g.ZMin) / n(2);
    const double x0 = g.XMin, y0 = g.YMin, z0 = g.ZMin;
    double t = g.XMin;
    // The loop counts lines and not positions, so rounding in the repeated addition cannot drop
    // the last one; n divisions give n + 1 lines.
    for (int k = 0; k <= n(0); ++k, t += dx)
      Lijn({t, y0, g.ZMax}, {t, y0, g.ZMin}, -1, Zilver, "R", true);
    t = g.ZMin;
    for (int k = 0; k <= n(2); ++k, t += dz)
      Lijn({g.XMax, y0, t}, {g.XMin, y0, t}, -1, Zilver, "R", true);
    t = g.YMin;
    for (int k = 0; k <= n(1); ++k, t += dy)
      Lijn({x0, t, g.ZMax}, {x0, t, g.ZMin}, -1, Zilver, "R", true);
    t = g.ZMin;
    for (int k = 0; k <= n(2); ++k, t += dz)
      Lijn({x0, g.YMax, t}, {x0, g.YMin, t}, -1, Zilver, "R", true);
    t = g.XMin;
    for (int k = 0; k <= n(0); ++k, t += dx)
      Lijn({t, g.YMax, z0}, {t, g.YMin, z0}, -1, Zilver, "R", true);
    t = g.YMin;
    for (int k = 0; k <= n(1); ++k, t += dy)
      Lijn({g.XMax, t, z0}, {g.XMin, t, z0}, -1, Zilver, "R", true);
  }
  // 3. The global axes, as long as the node ranges.
  const double x0 = g.XMin > 0 ? g.XMin : 0, y0 = g.YMin > 0 ? g.YMin : 0, z0 = g.ZMin > 0 ? g.ZMin : 0;
  const Grenzen3D& k = knoopGrenzen_;
  Lijn({g.XMin, y0, z0}, {g.XMin + std::fabs(k.XMax - k.XMin), y0, z0}, -1, kleuren::Rood, "X", true);
  Lijn({x0, g.YMin, z0}, {x0, g.YMin + std::fabs(k.YMax - k.YMin), z0}, -1, kleuren::Rood, "Y", true);
  Lijn({x0, y0, g.ZMin}, {x0, y0, g.ZMin + std::fabs(k.ZMax - k.ZMin)}, -1, kleuren::Rood, "Z", true);
  // 4. The local axes at the middle of every shown bar.
  if (o_.lokaleAssen) {
    const double a = 0.025 * D;
    for (int i = 0; i < m_.AantalStaven; ++i) {
      // LokaleAs needs the bar to write the section rotation beside the z axis, so it is set
      // before the three axes are drawn.
      gekozenStaaf_ = i + 1;
      if (!Getoond(i)) continue;
      const PlotStaafGeometrie3D sg = StaafGeometriePlot3D(m_, i, o_.betaInGraden);
      if (!sg.geldig) continue;
      const auto& sk = m_.StaafKnopen[static_cast<std::size_t>(i)];
      Vector3 M = Maal(Plus(KnoopPunt(sk[0]), KnoopPunt(sk[1])), 0.5);
      // With eccentric ends the drawn bar runs beside its nodes, and the axes must start on that
      // line.
      if (excentrisch_) M = Plus(M, ExcentriciteitOpFractie(i, 0.5));
      Lijn(M, Plus(M, Maal(sg.As(0), a)), -1, kleuren::Zwart, "LX", true);
      Lijn(M, Plus(M, Maal(sg.As(1), a)), -1, kleuren::Zwart, "LY", true);
      Lijn(M, Plus(M, Maal(sg.As(2), a)), -1, kleuren::Zwart, "LZ", true);
    }
  }
  // 5. Strokes across the bars on elastic bedding.
  if (BeddingAanwezig(m_)) {
    const double s = 0.0075 * D;
    const BeddingConstant& bd = m_.Bedding;
    // The bedding list counts from 0 and holds bar numbers from 1; its length is limited to the
    // shortest of the count and the two tables.
    const int nb = std::min({m_.AantalBeddingStaven, static_cast<int>(bd.BeddingStaafNr.size()),
                             static_cast<int>(bd.BeddingGrootte.size())});
    for (int i = 0; i < m_.AantalStaven && i < static_cast<int>(m_.StaafKnopen.size()); ++i) {
      if (!Getoond(i)) continue;
      const auto& sk = m_.StaafKnopen[static_cast<std::size_t>(i)];
      if (!KnoopBestaat(sk[0]) || !KnoopBestaat(sk[1])) continue;
      const PlotStaafGeometrie3D sg = StaafGeometriePlot3D(m_, i, o_.betaInGraden);
      if (!sg.geldig) continue;
      const Vector3 I = KnoopPunt(sk[0]), J = KnoopPunt(sk[1]);
      for (int k2 = 0; k2 < nb; ++k2) {
        if (bd.BeddingStaafNr[static_cast<std::size_t>(k2)] != i + 1) continue;
        const auto& wg = bd.BeddingGrootte[static_cast<std::size_t>(k2)];
        // The second and third values of a row switch on the strokes along the local y and z axis;
        // a missing value counts as no bedding.
        const bool byy = wg.size() > 1 && wg[1] > 0, bzz = wg.size() > 2 && wg[2] > 0;
        // 26 strokes at steps of 0.04 run from 0 to 25 * 0.04 = 1, so both bar ends get one.
        for (int j = 1; j <= 26; ++j) {
          const double t = (j - 1) * 0.04;
          Vector3 P = Plus(I, Maal(VectorVerschil(J, I), t));
          if (excentrisch_) P = Plus(P, ExcentriciteitOpFractie(i, t));
          if (byy) Lijn(Plus(P, Maal(sg.As(1), -s)), Plus(P, Maal(sg.As(1), s)), -1, kleuren::Zwart, "BY");
          if (bzz) Lijn(Plus(P, Maal(sg.As(2), -s)), Plus(P, Maal(sg.As(2), s)), -1, kleuren::Zwart, "BZ");
        }
      }
    }
  }
}

// ---- bars and lattice -----------------------------------------------------------------------------

void Tekenaar3D::Staven(bool resultaatweergave) {
  const int ns = std::min(m_.AantalStaven, static_cast<int>(m_.StaafKnopen.size()));
  for (int b = 1; b <= ns; ++b) {
    if (!Getoond(b - 1)) continue;
    const int ki = m_.StaafKnopen[static_cast<std::size_t>(b - 1)][0],
              kj = m_.StaafKnopen[static_cast<std::size_t>(b - 1)][1];
    if (!KnoopBestaat(ki) || !KnoopBestaat(kj)) continue;  // an unfinished bar has no line
    // The node numbers go along in the code, for example "G3,7,", because StaafLijn and
    // RegistreerKnoopPosities receive nothing else that identifies the nodes.
    const std::string code = "G" + IntToStr(ki) + "," + IntToStr(kj) + ",";
    const bool rood = b - 1 < static_cast<int>(o_.stavenRood.size()) && o_.stavenRood[static_cast<std::size_t>(b - 1)];
    // A bar on the red list keeps red in a result plot too. Green also makes StaafLijn dot the
    // bar, so the undeformed model stays in the background.
    const Kleur kleur = rood ? kleuren::Rood : resultaatweergave ? kleuren::Groen : kleuren::Blauw;
    // The doubled number is what Lijn and StaafLijn halve again; the three flags ask for the
    // arrow, the offsets and the outline.
    Lijn(KnoopPunt(ki), KnoopPunt(kj), 2 * b, kleur, code, true, true, true);
  }
  if (o_.vlak.TweeDimVlak) RasterVlak(o_.vlak.TweeDimVlakCopieren);
}

void Tekenaar3D::RasterVlak(bool kopie) {
  const VlakKeuze3D& v = o_.vlak;
  if (v.Vlakkeuze < 1 || v.Vlakkeuze > 3) return;
  // Taken from the result and not from the options, because Inhoud passed these counts to
  // RasterPunten3D; lines and lattice points then agree.
  const std::array<int, 3>& n = u_.rasterLijnen;
  // Draws the two crossing families of lines in the chosen plane, with `vast` as its fixed
  // coordinate: z for plane 1, y for plane 2, x for plane 3.
  const auto gezin = [&](double vast, Kleur kleur) {
    int nr = 1;
    if (v.Vlakkeuze == 1) {
      double x = v.MinXCoordRaster;
      for (int k = 0; k <= n[0]; ++k, x += v.StapXRaster)
        Lijn({x, v.MaxYCoordRaster, vast}, {x, v.MinYCoordRaster, vast}, nr++, kleur, "R", true);
      double y = v.MinYCoordRaster;
      for (int k = 0; k <= n[1]; ++k, y += v.StapYRaster)
        Lijn({v.MaxXCoordRaster, y, vast}, {v.MinXCoordRaster, y, vast}, nr++, kleur, "R", true);
    } else if (v.Vlakkeuze == 2) {
      double x = v.MinXCoordRaster;
      for (int k = 0; k <= n[0]; ++k, x += v.StapXRaster)
        Lijn({x, vast, v.MaxZCoordRaster}, {x, vast, v.MinZCoordRaster}, nr++, kleur, "R", true);
      double z = v.MinZCoordRaster;
      for (int k = 0; k <= n[2]; ++k, z += v.StapZRaster)
        Lijn({v.MaxXCoordRaster, vast, z}, {v.MinXCoordRaster, vast, z}, nr++, kleur, "R", true);
    } else {
      double y = v.MinYCoordRaster;
      for (int k = 0; k <= n[1]; ++k, y += v.StapYRaster)
        Lijn({vast, y, v.MaxZCoordRaster}, {vast, y, v.MinZCoordRaster}, nr++, kleur, "R", true);
      double z = v.MinZCoordRaster;
      for (int k = 0; k <= n[2]; ++k, z += v.StapZRaster)
        Lijn({vast, v.MaxYCoordRaster, z}, {vast, v.MinYCoordRaster, z}, nr++, kleur, "R", true);
    }
  };
  const double eigen = v.Vlakkeuze == 1   ? v.CoordinaatKeuzeZ_as
                       : v.Vlakkeuze == 2 ? v.CoordinaatKeuzeY_as
                                          : v.CoordinaatKeuzeX_as;
  const double bron = v.Vlakkeuze == 1   ? v.CoordinaatKeuzeZ_asVlak1
                      : v.Vlakkeuze == 2 ? v.CoordinaatKeuzeY_asVlak1
                                         : v.CoordinaatKeuzeX_asVlak1;
  const double doel = v.Vlakkeuze == 1   ? v.CoordinaatKeuzeZ_asVlak2
                      : v.Vlakkeuze == 2 ? v.CoordinaatKeuzeY_asVlak2
                                         : v.CoordinaatKeuzeX_asVlak2;
  // When copying, the source plane is silver and the target green; otherwise the single chosen
  // plane is drawn at its own coordinate.
  gezin(kopie ? bron : eigen, Zilver);
  if (kopie) gezin(doel, kleuren::Groen);
}

void Tekenaar3D::Massas() {
  if (!MassasAanwezig(m_)) return;
  const double L = cam_.ModelGrenzen.Diagonaal();
  double a = 0.0075 * L;
  // A model without extent, such as a single node, has diagonal 0; the fixed size keeps the cube
  // visible.
  if (a == 0) a = 5.0;
  for (int n = 1; n < static_cast<int>(knopen_.size()) && n <= static_cast<int>(m_.KnoopMassas.size()); ++n) {
    // Masses are listed from 0 per node, while the node table counts from 1.
    const auto& r = m_.KnoopMassas[static_cast<std::size_t>(n - 1)];
    // Only the first four values decide, or fewer in a shorter row; a node with zeros there gets
    // no cube.
    if (std::none_of(r.begin(), r.begin() + std::min<std::size_t>(4, r.size()), [](double v) { return v != 0; }))
      continue;
    const Vector3 k = knopen_[static_cast<std::size_t>(n)];
    const double x = k.x, y = k.y, z = k.z;
    // Two horizontal squares at z - a and z + a; the four uprights that complete the cube follow.
    for (double zz : {z - a, z + a}) {
      const Vector3 h[4] = {{x - a, y + a, zz}, {x + a, y + a, zz}, {x + a, y - a, zz}, {x - a, y - a, zz}};
      for (int i = 0; i < 4; ++i)
        Lijn(h[i], h[(i + 1) % 4], 0, kleuren::Kastanje, "E");
    }
    const double hoeken[4][2] = {{x - a, y + a}, {x + a, y + a}, {x + a, y - a}, {x - a, y - a}};
    for (const auto& h : hoeken)
      Lijn({h[0], h[1], z - a}, {h[0], h[1], z + a}, 0, kleuren::Kastanje, "E");
    SymboolOp("Massa", k);
  }
}

// ---- titles -------------------------------------------------------------------------------------

void Tekenaar3D::Titels() {
  const int mx = o_.margeX, my = o_.margeY;
  const int vb = cam_.VensterBoven;
  const int hb = vb - my, wv = cam_.VensterRechts - cam_.VensterLinks;
  // Turns fractions of the band into pixels inside the margins: a width of 1000 and a margin of 10
  // put 0.715 at x = 725.
  const auto pos = [&](double fx, double fy) { return Punt{R(wv * fx) + mx, R(hb * fy) + my}; };
  // The band keeps the boxes of its texts, so that the legends go clear of them.
  TekstIndeling band({mx, my, mx + W_ - 4, vb - 1});
  const auto schrijf = [&](Punt p, const std::string& t) {
    if (!t.empty()) SchrijfTekst(c_, band, {0, 0}, p.x, p.y, t);
  };
  // 1-3. Frame, band and divider. A band drawn over the plot covers what lies under it.
  if (o_.kleurverloopAchtergrond || o_.titelbandApart) {
    // A band drawn apart needs an opaque ground even without the gradient option, hence white.
    const Kleur achtergrond = o_.kleurverloopAchtergrond ? Kleur{224, 255, 255} : kleuren::Wit;
    c_.ZetPen({achtergrond, PenStijl::Leeg, 1});
    c_.ZetPenseel({PenseelStijl::Vol, achtergrond});
    c_.Rechthoek(mx, my, mx + W_ - 4, vb - 1);
  }
  Pen(kleuren::Zwart);
  // From here on rectangles are outlines; with the full brush the frame around the picture would
  // wipe out what is inside it.
  c_.ZetPenseel({PenseelStijl::Leeg, kleuren::Wit});
  c_.Rechthoek(mx, my, mx + W_ - 4, my + H_ - 4);
  c_.Lijn(mx, vb - 1, mx + W_, vb - 1);
  c_.Lijn(R(wv * 0.7) + mx, my, R(wv * 0.7) + mx, vb - 1);

  // 4. The texts of the plot type.
  const int pt = o_.plotType;
  // The options count cases from 0, the text tables from 1.
  const int nr = o_.geval + 1;
  std::string hoofd, geval, omschrijving;
  // Finds the description of the case. For a base case the order matters: the own-weight text
  // fills in only when case 1 has no text, while the earthquake text replaces whatever was there.
  const auto beschrijving = [&]() -> std::string {
    std::string s;
    if (o_.basisGekozen) {
      if (nr >= 1 && nr < static_cast<int>(m_.BasisBelastingTeksten.size()))
        s = m_.BasisBelastingTeksten[static_cast<std::size_t>(nr)];
      const auto trim = [](std::string t) {
        // For a text of spaces alone the search finds nothing and the whole text is erased, so it
        // counts as empty below.
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
      };
      s = trim(s);
      if (nr == 1 && s.empty() && m_.EigenGewichtBerekenen) s = T(2049);
      if (m_.Aardbeving.Ingeschakeld && nr == m_.Aardbeving.Belastinggeval) s = T(4633);
      return s;
    }
    if (nr >= 1 && nr < static_cast<int>(m_.CombinatieTeksten.size()))
      s = m_.CombinatieTeksten[static_cast<std::size_t>(nr)];
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  };
  if (pt == 1 || pt == 2) {
    hoofd = T(pt == 1 ? 3371 : 3377);
    geval = T(o_.basisGekozen ? 3372 : 2473) + IntToStr(nr);
    omschrijving = beschrijving();
    if (pt == 1) {
      Font(0, kleuren::Rood, true);
      // Directions 0 to 2 have consecutive texts from 3373; 3 has a text of its own.
      const int r = std::clamp(o_.richting, 0, 3);
      schrijf({cam_.VensterLinks + 20, R(hb * 0.55) + my}, T(r == 3 ? 4420 : 3373 + r));
    }
  } else if (pt == 3) {
    hoofd = T(3378);
    // A heading supplied by the caller replaces the case number, and the description is then left
    // out because it would belong to that number.
    geval = !o_.kopGeval.empty() ? o_.kopGeval : T(o_.basisGekozen ? 3372 : 3379) + IntToStr(nr);
    if (o_.kopGeval.empty()) omschrijving = beschrijving();
  } else if (pt == 7 && !m_.StatischeBerekening3D) {
    hoofd = T(4335);
    Font(0, kleuren::Kastanje, true);
    const std::string sleutel = o_.modeSleutel.empty() ? "" : "   " + o_.modeSleutel;
    schrijf({cam_.VensterLinks + 25, R(hb * 0.2) + my}, T(557) + IntToStr(o_.eigenModeNr) + sleutel);
  } else if (o_.uitvoer) {
    hoofd = T(3380);
    if (const std::string l = LengteEenheidTekst(m_.Eenheden); pt == 0 && !l.empty())
      hoofd += "  [" + l + "]";  // the displacements' unit
    geval = T(o_.basisGekozen ? 3372 : 3379) + IntToStr(nr);
    if (pt == 7 && !o_.modeSleutel.empty()) geval += "   " + o_.modeSleutel;
    omschrijving = beschrijving();
  } else {
    hoofd = T(3381);
  }
  Font(-5, Grijs);
  schrijf(pos(0.715, 0.35), omschrijving);
  // 5. The main title.
  if (pt == 0 || pt == 1 || pt == 2 || pt == 6) {
    Font(1, kleuren::Rood, true);
    schrijf({R(0.035 * cam_.VensterRechts + cam_.VensterLinks), R(hb * 0.125) + my}, hoofd);
  }
  // 9. File name and case.
  Font(-2, kleuren::Rood, true);
  schrijf(pos(0.715, 0.6), o_.bestandsNaam);
  Font(1, kleuren::Fuchsia, true);
  schrijf(pos(0.715, 0.05), geval);
  // 10., 11. The option legends and the plane view, one under the other: a line that
  //     meets a text already in the band (a low band, a long legend reaching the case
  //     text) goes down below it, or where the band has room.
  const auto legenda = [&](double fy, const std::string& t) {
    const Punt p = pos(0.56, fy);
    SchrijfKop(c_, band, {0, 0}, p.x, p.y, t);
  };
  if (BeddingAanwezig(m_)) Font(-1, kleuren::Zwart), legenda(0.05, T(3384));
  if (o_.stavenPlotten) Font(-1, kleuren::Fuchsia), legenda(0.3, T(3383));
  if (o_.knopenPlotten) Font(-1, kleuren::Blauw), legenda(0.55, T(3382));
  // One view at most is named; XY goes before YZ and YZ before XZ.
  const int vlak = o_.vlakAanzichtXY ? 3421 : o_.vlakAanzichtYZ ? 3423 : o_.vlakAanzichtXZ ? 3422 : 0;
  if (vlak) Font(-3, Grijs, true), legenda(0.775, T(vlak));
  // The concentrated masses of the geometry plot.
  if (MassasGetoond()) Font(-1, kleuren::Kastanje), schrijf(pos(0.25, 0.6), T(1983));
  // 13. An empty model.
  if (m_.AantalKnopen <= 0 && m_.AantalStaven <= 0) {
    Font(2, kleuren::Rood, true);
    schrijf({R(0.3 * W_), R(0.5 * H_)}, T(4386));
  }
}

// ---- the paint ----------------------------------------------------------------------------------

void Tekenaar3D::Inhoud() {
  // 1. The node points and their extents (widened by the chosen plane).
  for (int i = 1; i <= m_.AantalKnopen && i <= static_cast<int>(m_.KnoopCoordinaten.size()); ++i) {
    // Coordinates are stored from 0 and a short row counts as 0 in the missing directions. The
    // table already holds its placeholder, so this node lands at index i.
    const auto& r = m_.KnoopCoordinaten[static_cast<std::size_t>(i - 1)];
    knopen_.push_back({r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0});
    knoopGrenzen_.Neem(knopen_.back());
  }
  const VlakKeuze3D& v = o_.vlak;
  if (v.TweeDimVlak) {
    // The points come before the extents and the camera, as both must include the lattice.
    u_.rasterPunten = RasterPunten3D(v, u_.rasterLijnen);
    u_.rasterPosities.assign(u_.rasterPunten.size(), Punt{});
    // Two opposite corners are enough to stretch the extents over the whole plane.
    if (v.Vlakkeuze == 1)
      knoopGrenzen_.Neem({v.MinXCoordRaster, v.MinYCoordRaster, v.CoordinaatKeuzeZ_as}),
          knoopGrenzen_.Neem({v.MaxXCoordRaster, v.MaxYCoordRaster, v.CoordinaatKeuzeZ_as});
    if (v.Vlakkeuze == 2)
      knoopGrenzen_.Neem({v.MinXCoordRaster, v.CoordinaatKeuzeY_as, v.MinZCoordRaster}),
          knoopGrenzen_.Neem({v.MaxXCoordRaster, v.CoordinaatKeuzeY_as, v.MaxZCoordRaster});
    if (v.Vlakkeuze == 3)
      knoopGrenzen_.Neem({v.CoordinaatKeuzeX_as, v.MinYCoordRaster, v.MinZCoordRaster}),
          knoopGrenzen_.Neem({v.CoordinaatKeuzeX_as, v.MaxYCoordRaster, v.MaxZCoordRaster});
  }
  // Without a single point the extents still hold their empty state; a zero box gives the axes
  // usable numbers.
  if (knoopGrenzen_.Leeg()) knoopGrenzen_ = Grenzen3D{0, 0, 0, 0, 0, 0};
  excentrisch_ = Excentriciteiten3DAanwezig(m_);
  // 2. The camera.
  const Grenzen3D box = ModelGrenzen3D(knopen_, v, u_.rasterPunten, o_.staafInvoer || o_.geheleScherm, o_.staafInvoer);
  // These four calls follow the same order in BepaalCamera3D. A change here has to be made there
  // too, or its camera no longer matches the plot.
  BepaalKijkpunt(cam_, box, o_.geheleScherm, o_.staafInvoer);
  BepaalOogpunt(cam_, o_.geheleScherm, o_.staafInvoer);
  BepaalCameraAssen(cam_);
  PasOoghoekAan3D(cam_, ZichtPunten3D(knopen_, u_.rasterPunten));
  // From here on the view is usable, so Teken can still draw the free nodes if something below
  // throws.
  u_.cameraBerekend = true;
  // The lattice markers, with the camera of this paint.
  for (int t = 1; t < static_cast<int>(u_.rasterPunten.size()); ++t)
    Knoop(u_.rasterPunten[static_cast<std::size_t>(t)], t, false);
  if (m_.AantalKnopen < 2) {
    Font(0, kleuren::Rood, true);
    c_.Tekst(R(0.1 * W_), R(0.45 * H_), T(4949));
  }
  // 4-8. Axes, supports, springs, bars, hinges.
  Assenstelsel();
  // With the reactions shown the support symbols are left out, as both would stand at the same
  // nodes.
  if (o_.opleggingenTonen && !o_.oplegreactiesTonen) Opleggingen();
  // A pan step is one fifth of the model diagonal: 10 for a diagonal of 50.
  cam_.VerschuivingStapX = cam_.VerschuivingStapY = 0.2 * cam_.ModelGrenzen.Diagonaal();
  Veren();
  Staven(o_.plotType == 0 && o_.uitvoer);
  if (o_.plotType != 1 && o_.plotType != 2 && o_.scharnierenTonen) Scharnieren();
  // 9. The plot type's own content.
  if (o_.plotType == 0) {
    // Masses come after the bars, so their cubes lie over the bar lines.
    if (MassasGetoond()) Massas();
  } else if (o_.plotType == 1 && (m_.AantalStaven < 1 || m_.AantalKnopen < 2)) {
    Font(0, kleuren::Rood, true);
    c_.Tekst(R(0.1 * W_), R(0.5 * H_), T(4948));
  } else if (o_.plotType == 1 || o_.plotType == 2) {
    Belastingen();
  } else if (o_.plotType == 7 && !o_.animatie) {
    // Full amplitude for a still picture; during an animation the shapes are left to
    // EigenvormFrame, which draws them alone.
    Eigenvormen(1.0);
  }
}

void Tekenaar3D::Teken() {
  // One entry more than there are nodes, because node numbers start at 1; the bar lists count from
  // 0. They are sized first, since drawing writes into them by index.
  u_.knoopPosities.assign(static_cast<std::size_t>(std::max(0, m_.AantalKnopen) + 1), Punt{});
  u_.knoopGetekend.assign(u_.knoopPosities.size(), false);
  u_.staafPosities.assign(static_cast<std::size_t>(std::max(0, m_.AantalStaven)), {});
  u_.staafGetekend.assign(u_.staafPosities.size(), false);
  u_.rasterLijnen = o_.rasterLijnen;
  // The placeholder at index 0 makes the index equal to the node number; Inhoud appends behind it.
  knopen_.assign(1, Vector3{});
  c_.ZetAntiAliasing(o_.antiAliasing);
  c_.ZetTekenGebied(0, 0, W_, H_, true);
  // 1. Viewport (magnified by the window's zoom) and titles.
  Kijkvenster3D(cam_, W_, H_, o_.margeX, o_.margeY, o_.normaleRichtingAssen[2]);
  ZoomKijkvenster3D(cam_, o_.zoom, o_.schuifX, o_.schuifY);
  // The band may be left for later: TekenTitelband3D can then draw it over a finished plot.
  if (!o_.titelbandApart) Titels();
  // 2. The model; a failure is written on the plot, and the free nodes still follow.
  if (m_.AantalKnopen > 0 || m_.AantalStaven > 0 || o_.vlak.TweeDimVlak) {
    try {
      Inhoud();
    } catch (const std::exception& e) {
      Font(0, kleuren::Rood, true);
      c_.Tekst(R(0.1 * W_), R(0.55 * H_), e.what());
    }
    // If Inhoud failed before the camera was set, there is no view in which to place the nodes.
    if (u_.cameraBerekend) LosseKnopen();
  }
}

void Tekenaar3D::Titelband() {
  c_.ZetTekenGebied(0, 0, W_, H_, true);
  Titels();
}

// ---- load plots -----------------------------------------------------------------------------------

void Tekenaar3D::Belastingen() {
  LastKeuze3D k;
  k.tabsZichtbaar = o_.tabsZichtbaar;
  k.tab = o_.geval;
  k.basis = o_.basisGekozen;
  k.richting = std::clamp(o_.richting, 0, 3);
  k.schalenOverGevallen = o_.schalenOverGevallen;
  k.uitvoer = o_.uitvoer;
  k.betaInGraden = o_.betaInGraden;
  k.stavenTekenen = o_.stavenTekenen;
  k.diagonaal = cam_.ModelGrenzen.Diagonaal();
  // The load builders hand each segment back through this function, so loads take the same path as
  // the model: LastLijn, Lijn, Segment and then LastSegment.
  const auto lijn = [this](const LastSegment3D& s) { LastLijn(s); };
  const LastPlotUitkomst3D r =
      o_.plotType == 1 ? StaafBelastingen3D(m_, k, lijn) : KnoopBelastingen3D(m_, k, lijn);
  // The case comes back from the builder and is kept in the result for the window, next to the
  // count of point loads on missing bars.
  u_.geval = r.geval;
  u_.puntlastenBuiten = r.puntlastenBuiten;
  if (r.aardbeving) {
    Font(0, kleuren::Rood, true);
    c_.Tekst(R(0.2 * W_), R(0.95 * H_), T(4826));
  }
  // Point loads on a bar that does not exist: said once, not drawn on another bar.
  if (r.puntlastenBuiten > 0) {
    Font(-1, kleuren::Rood, true);
    c_.Tekst(R(0.2 * W_), R(0.91 * H_), T(9120));
  }
}

// Value and thickness cannot travel through Lijn, so they wait in fields. Clearing them afterwards
// keeps the next segment from showing this value or this width.
void Tekenaar3D::LastLijn(const LastSegment3D& s) {
  segmentWaarde_ = s.waarde;
  dikkeStaafLijnen_ = s.dik;
  Lijn(s.p1, s.p2, s.nummer, s.kleur, s.code, s.pijl);
  segmentWaarde_ = 0;
  dikkeStaafLijnen_ = false;
}

// The value of the segment being drawn at p, in the pen's colour (a point load also when 0).
void Tekenaar3D::WaardeTekst(Punt p, Kleur kleur, bool ookNul) {
  // Zero values are usually skipped; a point load passes `ookNul` and is written even then.
  if (!o_.waardenPlotten || (segmentWaarde_ == 0 && !ookNul)) return;
  Font(-4, kleur);
  c_.Tekst(p.x, p.y, o_.emacht ? FormatFloat(" 0.00E+00;-0.00E+00", segmentWaarde_) : StrFixed(segmentWaarde_, 9, 3));
}

void Tekenaar3D::LastSegment(int nummer, Kleur kleur, Punt p1, Punt p2, const std::string& code, bool pijl) {
  const char soort = code[0];
  const char tweede = code.size() > 1 ? code[1] : ' ';
  const char derde = code.size() > 2 ? code[2] : ' ';
  switch (soort) {
    case 'W':
    case 'Q':
    case 'P': {
      Pen(kleur, PenStijl::Doorgetrokken, pijl ? 2 : 1);
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      // Lines without an arrow are auxiliary, such as the outline of a load; those with one also
      // get a head, their value and an entry for picking.
      if (!pijl) break;
      Pijlpunt(p1, p2, false);
      WaardeTekst(p2, kleur, soort == 'P');
      std::vector<WaardePositie3D>& lijst = soort == 'W'   ? u_.eigenGewichtPosities
                                            : soort == 'Q' ? u_.verdeeldePosities
                                                           : u_.puntlastPosities;
      // The letters of the code tell what was hit; a point load has no third letter of meaning, so
      // a blank is stored.
      lijst.push_back({nummer, p2, soort == 'P' ? ' ' : derde, tweede});
      break;
    }
    case 'C':
      Pen(kleur, PenStijl::Doorgetrokken, pijl ? 2 : 1);
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      if (pijl && tweede == 'P') Pijlpunt(p1, p2, false);
      WaardeTekst(p2, kleur, false);
      break;
    case 'K': {
      // Forces X red, Y blue, Z green with one head; moments purple, fuchsia, maroon with two.
      const char* kracht = "XYZ";
      const char* moment = "xyz";
      const Kleur kleurF[3] = {kleuren::Rood, kleuren::Blauw, kleuren::Groen};
      const Kleur kleurM[3] = {kleuren::Paars, kleuren::Fuchsia, kleuren::Kastanje};
      const char* labelF[3] = {"Fx", "FY", "Fz"};
      const char* labelM[3] = {"Mx", "My", "Mz"};
      const char* f = std::strchr(kracht, tweede);
      const char* mo = std::strchr(moment, tweede);
      // strchr also finds the terminating zero, so a zero character would pass as a match; the
      // extra test excludes it.
      const bool isMoment = mo != nullptr && tweede != '\0';
      const int as = isMoment ? static_cast<int>(mo - moment) : f && tweede != '\0' ? static_cast<int>(f - kracht) : -1;
      // A letter that is neither a force nor a moment draws nothing and leaves no picking entry.
      if (as < 0) break;
      const Kleur k = isMoment ? kleurM[as] : kleurF[as];
      Pen(k, PenStijl::Doorgetrokken, 2);
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      Pijlpunt(p1, p2, isMoment);
      WaardeTekst({p2.x + 5, p2.y}, k, false);
      u_.knoopLastPosities.push_back({nummer, p2, ' ', tweede});
      // Without the values the name of the component is written instead; with them it would run
      // into the number.
      if (pijl && !o_.waardenPlotten) {
        Font(-2, isMoment ? kleuren::Paars : kleuren::Rood);
        c_.Tekst(p2.x + R(W_ * 0.0075), p2.y + R(H_ * 0.0075), isMoment ? labelM[as] : labelF[as]);
      }
      break;
    }
    case 'A':
      Pen(kleur, PenStijl::Doorgetrokken, 2);
      c_.Lijn(p1.x, p1.y, p2.x, p2.y);
      break;
    default:
      break;
  }
}

// ---- mode shapes ----------------------------------------------------------------------------------

void Tekenaar3D::KnoopPunten() {
  // Fills the node table as Inhoud does but leaves the camera and the plane alone, so the frames
  // of an animation keep the view they started with.
  for (int i = 1; i <= m_.AantalKnopen && i <= static_cast<int>(m_.KnoopCoordinaten.size()); ++i) {
    const auto& r = m_.KnoopCoordinaten[static_cast<std::size_t>(i - 1)];
    knopen_.push_back({r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0});
    knoopGrenzen_.Neem(knopen_.back());
  }
  if (knoopGrenzen_.Leeg()) knoopGrenzen_ = Grenzen3D{0, 0, 0, 0, 0, 0};
  excentrisch_ = Excentriciteiten3DAanwezig(m_);
}

// The mode lines of every bar (hidden bars too) at `fractie` of the full amplitude; for a
// buckling mode with local axes asked, the axes of every buckled bar at its middle.
void Tekenaar3D::Eigenvormen(double fractie) {
  if (!o_.eigenVormen) return;
  // The number of divisions depends on the bar count of the whole model, so it is asked once for
  // all bars.
  const int n = EigenvormVerdelingen3D(m_.AantalStaven);
  double schaal = o_.modeSchaal;
  // The negated test also catches a NaN. Without a given scale a buckling shape gets 1 and a
  // swinging mode 5 % of the node diagonal, rounded and at least 1: a diagonal of 100 gives 5, one
  // of 12 gives 1.
  if (!(schaal > 0))
    schaal = o_.knikvormen ? 1.0 : std::max(1.0, std::nearbyint(0.05 * knoopGrenzen_.Diagonaal()));
  const bool assen = o_.knikvormen && o_.lokaleAssen && m_.KnikEigenwaardenBerekenen && m_.StatischeBerekening3D;
  const double a = 0.025 * cam_.ModelGrenzen.Diagonaal();
  for (int b = 0; b < m_.AantalStaven; ++b) {
    // The fraction multiplies the scale, so 0 gives the bars at rest and a negative value the
    // opposite swing.
    const std::vector<Vector3> lijn =
        EigenvormLijn3D(m_, *o_.eigenVormen, o_.eigenModeNr, b, n, fractie * schaal, o_.betaInGraden);
    for (std::size_t i = 1; i < lijn.size(); ++i)
      Lijn(lijn[i - 1], lijn[i], b, kleuren::Rood, "AA");
    if (!assen || lijn.empty()) continue;
    const KnikAssen3D k = KnikvormAssen3D(m_, *o_.eigenVormen, o_.eigenModeNr, b, lijn, o_.betaInGraden);
    if (!k.geldig) continue;
    // The offset at half length moves the origin along with an eccentric bar.
    const Vector3 O = excentrisch_ ? Plus(k.O, ExcentriciteitOpFractie(b, 0.5)) : k.O;
    const char* codes[3] = {"LX", "LY", "LZ"};
    for (int r = 0; r < 3; ++r) {
      // Only the x axis carries the twist. LokaleAs reads this field, so it is cleared after the
      // last axis.
      segmentWaarde_ = r == 0 ? k.twist : 0;
      Lijn(O, Plus(O, Maal(k.assen[static_cast<std::size_t>(r)], a)), -1, kleuren::Rood, codes[r], true);
    }
    segmentWaarde_ = 0;
  }
}

void Tekenaar3D::EigenvormFrame(double fractie) {
  // Starts the table again with its placeholder, as KnoopPunten appends the nodes behind it and
  // numbers would shift without it.
  knopen_.assign(1, Vector3{});
  KnoopPunten();
  c_.ZetAntiAliasing(o_.antiAliasing);
  c_.ZetTekenGebied(0, 0, W_, H_, true);
  Eigenvormen(fractie);
}

}  // namespace

// Computes the view of a plot without drawing it, with the same viewport, zoom and camera steps as
// Teken and Inhoud.
void BepaalCamera3D(const Model& m, const TekenOpties3D& o, Camera3D& camera, int breedte, int hoogte) {
  Kijkvenster3D(camera, breedte, hoogte, o.margeX, o.margeY, o.normaleRichtingAssen[2]);
  ZoomKijkvenster3D(camera, o.zoom, o.schuifX, o.schuifY);
  // An empty model without a chosen plane has no points to look at; the viewport is set and the
  // rest of the camera keeps its values.
  if (m.AantalKnopen <= 0 && m.AantalStaven <= 0 && !o.vlak.TweeDimVlak) return;
  std::vector<Vector3> knopen(1);
  for (int i = 1; i <= m.AantalKnopen && i <= static_cast<int>(m.KnoopCoordinaten.size()); ++i) {
    const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(i - 1)];
    knopen.push_back({r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0});
  }
  // A local copy goes to RasterPunten3D, so the caller's options keep their line counts.
  std::array<int, 3> lijnen = o.rasterLijnen;
  const std::vector<Vector3> raster = o.vlak.TweeDimVlak ? RasterPunten3D(o.vlak, lijnen) : std::vector<Vector3>{};
  BepaalKijkpunt(camera, ModelGrenzen3D(knopen, o.vlak, raster, o.staafInvoer || o.geheleScherm, o.staafInvoer),
                 o.geheleScherm, o.staafInvoer);
  BepaalOogpunt(camera, o.geheleScherm, o.staafInvoer);
  BepaalCameraAssen(camera);
  PasOoghoekAan3D(camera, ZichtPunten3D(knopen, raster));
}

// Works on a copy of the camera, because the drawer takes one it may change and the caller's is
// const; the result record is dropped.
void TekenTitelband3D(const Model& m, Canvas& canvas, const TekenOpties3D& o, const Camera3D& camera) {
  Camera3D c = camera;
  TekenUitkomst3D u;
  Tekenaar3D(m, canvas, o, c, u).Titelband();
}

// Draws the mode shape alone, without axes, bars or titles. The camera must already hold a
// computed view, since none is made here.
void TekenEigenvormFrame3D(const Model& m, Canvas& canvas, const TekenOpties3D& o, Camera3D& camera, double fractie) {
  TekenUitkomst3D u;
  Tekenaar3D(m, canvas, o, camera, u).EigenvormFrame(fractie);
}

// The camera is passed by reference and keeps the view of this plot, ready for TekenTitelband3D or
// TekenEigenvormFrame3D; the returned record holds the picking positions.
TekenUitkomst3D TekenPlot3D(const Model& m, Canvas& canvas, const TekenOpties3D& o, Camera3D& camera) {
  TekenUitkomst3D u;
  Tekenaar3D(m, canvas, o, camera, u).Teken();
  return u;
}
