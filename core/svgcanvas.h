#pragma once
// A canvas that records the drawing as an SVG picture (vector): the model preview picture
// written beside a saved model, and the vector copy of a plot. Pixels become SVG user
// units; a point of a font is 96/72 of a unit, as on the screen.

#include <map>
#include <string>
#include <vector>

#include "core/canvas.h"

class SvgCanvas : public Canvas {
 public:
  SvgCanvas(int breedte, int hoogte) : breedte_(breedte), hoogte_(hoogte) {}

  int Breedte() const override { return breedte_; }
  int Hoogte() const override { return hoogte_; }
  void ZetPen(const PenInstelling& pen) override { pen_ = pen; }
  void ZetPenseel(const PenseelInstelling& penseel) override { penseel_ = penseel; }
  void ZetLettertype(const LettertypeInstelling& font) override { font_ = font; }
  PenInstelling Pen() const override { return pen_; }
  void ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) override;
  void Lijn(int x1, int y1, int x2, int y2) override;
  void Rechthoek(int x1, int y1, int x2, int y2) override;
  void Ellips(int x1, int y1, int x2, int y2) override;
  void Veelhoek(const std::vector<Punt>& punten) override;
  void Tekst(int x, int y, std::string_view tekst) override;
  /// A picture has no font metrics of its reader: the estimate of the font.
  int TekstBreedte(std::string_view tekst) const override { return GeschatteTekstBreedte(font_, tekst); }
  int TekstHoogte() const override { return GeschatteTekstHoogte(font_); }

  /// The whole picture as an SVG document (UTF-8).
  std::string Svg() const;

 private:
  std::string Lijnstijl() const;   // stroke attributes of the pen
  std::string Vulling();           // fill attribute of the brush (adds hatch patterns)
  std::string Knip() const;        // clip attribute of the current clip
  int breedte_, hoogte_;
  int ox_ = 0, oy_ = 0;
  int knip_ = 0;  // 0: the whole surface, else the id of the clip rectangle
  PenInstelling pen_;
  PenseelInstelling penseel_;
  LettertypeInstelling font_;
  std::string defs_;
  std::string inhoud_;
  std::map<std::string, int> patronen_;
  int volgendeId_ = 1;
};

/// The folder of the model preview pictures, which the program keeps for itself and never
/// writes beside a model: the user's cache folder ($XDG_CACHE_HOME, else ".cache" in the
/// home folder, ThuisMap) followed by "Kalvoran/previews", until the main window sets the
/// desktop's cache folder. Made the user's alone, and written only while it is
/// (EigenMapBeletsel).
std::string& VoorbeeldMap();
/// The preview picture of a 2D model file, in VoorbeeldMap(): the file's name less its
/// extension (only the name's own extension; a dot in a folder name stays), "-", sixteen
/// hexadecimal digits that tell the model's full path from any other, and "2.svg".
std::string VoorbeeldBestand2D(const std::string& modelPad);
/// The preview picture of a 3D model file: the same with "3.svg".
std::string VoorbeeldBestand3D(const std::string& modelPad);
