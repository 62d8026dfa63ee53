#pragma once
// A canvas that draws nothing and records every primitive with the pen, brush and font it
// was drawn with, in absolute pixels (the viewport origin added). Tests of the plots ask
// it which lines, texts and symbols were drawn where.

#include <string>
#include <vector>

#include "core/canvas.h"

enum class PrimitiefSoort { Lijn, Rechthoek, Ellips, Veelhoek, Tekst, Symbool };

struct Primitief {
  PrimitiefSoort soort = PrimitiefSoort::Lijn;
  std::vector<Punt> punten;  ///< absolute pixels: the two ends, the box corners, the corners
  std::string tekst;         ///< the text, or the symbol's kind
  PenInstelling pen;
  PenseelInstelling penseel;
  LettertypeInstelling font;
  /// The clip rectangle it was drawn under (absolute pixels), empty when none.
  std::vector<Punt> knip;
};

class OpnameCanvas : public Canvas {
 public:
  OpnameCanvas(int breedte, int hoogte, bool printer = false, double penFactor = 1.0)
      : breedte_(breedte), hoogte_(hoogte), printer_(printer), penFactor_(penFactor) {}

  int Breedte() const override { return breedte_; }
  int Hoogte() const override { return hoogte_; }
  bool IsPrinter() const override { return printer_; }
  double PenFactor() const override { return penFactor_; }
  void ZetPen(const PenInstelling& pen) override { pen_ = pen; }
  void ZetPenseel(const PenseelInstelling& penseel) override { penseel_ = penseel; }
  void ZetLettertype(const LettertypeInstelling& font) override { font_ = font; }
  PenInstelling Pen() const override { return pen_; }
  void ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) override {
    ox_ = x1, oy_ = y1;
    knip_ = knip ? std::vector<Punt>{{x1, y1}, {x2, y2}} : std::vector<Punt>{};
  }
  void Lijn(int x1, int y1, int x2, int y2) override;
  void Rechthoek(int x1, int y1, int x2, int y2) override;
  void Ellips(int x1, int y1, int x2, int y2) override;
  void Veelhoek(const std::vector<Punt>& punten) override;
  void Tekst(int x, int y, std::string_view tekst) override;
  void Symbool(std::string_view soort, int x, int y) override;
  /// A fixed measure, so that tests can tell where texts meet: the estimate of the font
  /// (GeschatteTekstBreedte).
  int TekstBreedte(std::string_view tekst) const override { return GeschatteTekstBreedte(font_, tekst); }
  int TekstHoogte() const override { return GeschatteTekstHoogte(font_); }

  const std::vector<Primitief>& Primitieven() const { return lijst_; }
  /// The primitives of one kind.
  std::vector<Primitief> VanSoort(PrimitiefSoort s) const;
  /// The texts drawn, in order.
  std::vector<std::string> Teksten() const;
  /// The bottom-right corner (exclusive) of the box a recorded text covers, by the measure
  /// of the font it was written in.
  static Punt TekstEinde(const Primitief& tekst);
  /// The first text equal to `tekst`, or null.
  const Primitief* ZoekTekst(const std::string& tekst) const;
  /// The symbols of a kind, in order.
  std::vector<Primitief> Symbolen(const std::string& soort) const;
  void Wis() { lijst_.clear(); }

 private:
  void Voeg(PrimitiefSoort s, std::vector<Punt> p, std::string t = {});
  int breedte_, hoogte_;
  bool printer_;
  double penFactor_;
  int ox_ = 0, oy_ = 0;
  std::vector<Punt> knip_;
  PenInstelling pen_;
  PenseelInstelling penseel_;
  LettertypeInstelling font_;
  std::vector<Primitief> lijst_;
};
