#pragma once
// The drawing target of every plot (`HoofdVenster.Waar`): an abstract canvas in device pixels
// with a pen, a brush, a font, a viewport origin and a clip rectangle. The windows draw on
// a screen image or a printer page through a QPainter canvas (draw2d/ui/qpaintercanvas.h);
// the preview picture is written by the SVG canvas (core/svgcanvas.h); tests record
// what is drawn with the recording canvas (core/opnamecanvas.h). Plots need no printer:
// only a print job draws on one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A 24-bit colour. `Delphi` builds one from the platform's colour value (red in the
/// lowest byte), the form in which the plot colours are given.
struct Kleur {
  std::uint8_t r = 0, g = 0, b = 0;
  static constexpr Kleur Delphi(std::uint32_t waarde) {
    return {static_cast<std::uint8_t>(waarde & 0xFF), static_cast<std::uint8_t>((waarde >> 8) & 0xFF),
            static_cast<std::uint8_t>((waarde >> 16) & 0xFF)};
  }
  /// The colour value with red in the lowest byte.
  constexpr std::uint32_t Waarde() const { return r + 256u * g + 65536u * b; }
  friend constexpr bool operator==(Kleur, Kleur) = default;
};

/// The named colours of the plots.
namespace kleuren {
inline constexpr Kleur Zwart = Kleur::Delphi(0x000000);
inline constexpr Kleur Wit = Kleur::Delphi(0xFFFFFF);
inline constexpr Kleur Rood = Kleur::Delphi(0x0000FF);
inline constexpr Kleur Groen = Kleur::Delphi(0x008000);
inline constexpr Kleur Blauw = Kleur::Delphi(0xFF0000);
inline constexpr Kleur Kastanje = Kleur::Delphi(0x000080);   // maroon
inline constexpr Kleur Marine = Kleur::Delphi(0x800000);     // navy
inline constexpr Kleur Olijf = Kleur::Delphi(0x008080);      // olive
inline constexpr Kleur Paars = Kleur::Delphi(0x800080);      // purple
inline constexpr Kleur Groenblauw = Kleur::Delphi(0x808000); // teal
inline constexpr Kleur Grijs = Kleur::Delphi(0x808080);
inline constexpr Kleur Zilver = Kleur::Delphi(0xC0C0C0);
inline constexpr Kleur Fuchsia = Kleur::Delphi(0xFF00FF);
inline constexpr Kleur Limoen = Kleur::Delphi(0x00FF00);
}  // namespace kleuren

enum class PenStijl { Doorgetrokken, Streep, Stippel, Leeg };
/// Solid, clear, hatched with lines rising from left to right, and cross-hatched diagonally.
enum class PenseelStijl { Vol, Leeg, Arcering, KruisArcering };

struct PenInstelling {
  Kleur kleur = kleuren::Zwart;
  PenStijl stijl = PenStijl::Doorgetrokken;
  int breedte = 1;  ///< device pixels
  friend bool operator==(const PenInstelling&, const PenInstelling&) = default;
};

struct PenseelInstelling {
  PenseelStijl stijl = PenseelStijl::Leeg;
  Kleur kleur = kleuren::Wit;
  friend bool operator==(const PenseelInstelling&, const PenseelInstelling&) = default;
};

struct LettertypeInstelling {
  std::string naam = "Arial";
  int punten = 10;
  Kleur kleur = kleuren::Zwart;
  bool vet = false;
  friend bool operator==(const LettertypeInstelling&, const LettertypeInstelling&) = default;
};

struct Punt {
  int x = 0, y = 0;
  friend bool operator==(Punt, Punt) = default;
};

/// An estimate of a text's width for a target without font metrics: 0.55 em a character
/// (0.6 em bold), characters of UTF-8 text counted, an em being `punten` × 96/72 px: the
/// width of a digit in the plots' usual fonts, what their numbers are mostly made of.
int GeschatteTekstBreedte(const LettertypeInstelling& font, std::string_view tekst);
/// The line height of the estimate: 1.2 em.
int GeschatteTekstHoogte(const LettertypeInstelling& font);

/// A drawing target. Coordinates of the drawing operations are device pixels relative to
/// the viewport origin of the last ZetTekenGebied; drawing outside the clip rectangle is
/// cut off. Implementations keep the pen, brush and font until they are set again.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Size of the drawing surface [px].
  virtual int Breedte() const = 0;
  virtual int Hoogte() const = 0;
  /// Whether this is a printer page (pen widths are then scaled, Part of ZetPen).
  virtual bool IsPrinter() const { return false; }
  /// Printer pen factor: (page width + page height) / (screen width + screen height); 1
  /// on a screen or picture.
  virtual double PenFactor() const { return 1.0; }
  /// Draws solid lines anti-aliased from now on.
  virtual void ZetAntiAliasing(bool /*aan*/) {}

  virtual void ZetPen(const PenInstelling& pen) = 0;
  virtual void ZetPenseel(const PenseelInstelling& penseel) = 0;
  virtual void ZetLettertype(const LettertypeInstelling& font) = 0;
  virtual PenInstelling Pen() const = 0;

  /// Moves the origin to (x1, y1) (absolute pixels) and clips to (x1, y1)–(x2, y2) when
  /// `knip` is set, else to the whole surface.
  virtual void ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) = 0;

  virtual void Lijn(int x1, int y1, int x2, int y2) = 0;
  /// Outline with the pen, filled with the brush.
  virtual void Rechthoek(int x1, int y1, int x2, int y2) = 0;
  /// Ellipse inside the box (x1, y1)–(x2, y2): outline with the pen, filled with the brush.
  virtual void Ellips(int x1, int y1, int x2, int y2) = 0;
  /// Closed polygon: outline with the pen, filled with the brush.
  virtual void Veelhoek(const std::vector<Punt>& punten) = 0;
  /// Text with its top-left corner at (x, y), in the current font, with a clear background.
  virtual void Tekst(int x, int y, std::string_view tekst) = 0;
  /// Width [px] of `tekst` (UTF-8) in the current font, as Tekst would write it.
  virtual int TekstBreedte(std::string_view tekst) const = 0;
  /// Height [px] of a line of text in the current font.
  virtual int TekstHoogte() const = 0;

  /// Names the structural symbol that the next primitives draw at (x, y) (a support, a
  /// hinge, a node): picture targets ignore it; the recording canvas keeps it, so that a
  /// test can ask which symbols a drawing holds.
  virtual void Symbool(std::string_view /*soort*/, int /*x*/, int /*y*/) {}
};
