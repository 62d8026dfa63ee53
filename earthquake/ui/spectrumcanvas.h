#pragma once
// The canvas of the spectrum plot on a QPainter (the window, the printer page, the
// bitmap of the clipboard), with the text measure of the chart's font.

#include <QFont>
#include <QPainter>

#include "core/canvas.h"
#include "earthquake/spectrumplot.h"

class SpectrumCanvas : public Canvas {
 public:
  SpectrumCanvas(QPainter& p, int breedte, int hoogte)
      : p_(p), breedte_(breedte), hoogte_(hoogte), basis_(p.transform()) {}
  int Breedte() const override { return breedte_; }
  int Hoogte() const override { return hoogte_; }
  void ZetPen(const PenInstelling& pen) override;
  void ZetPenseel(const PenseelInstelling& penseel) override;
  void ZetLettertype(const LettertypeInstelling& font) override;
  PenInstelling Pen() const override { return pen_; }
  void ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) override;
  void Lijn(int x1, int y1, int x2, int y2) override;
  void Rechthoek(int x1, int y1, int x2, int y2) override;
  void Ellips(int x1, int y1, int x2, int y2) override;
  void Veelhoek(const std::vector<Punt>& punten) override;
  void Tekst(int x, int y, std::string_view tekst) override;
  int TekstBreedte(std::string_view tekst) const override;
  int TekstHoogte() const override;

 private:
  QPainter& p_;
  int breedte_, hoogte_;
  QTransform basis_;  // the painter's own scale (a printer page)
  PenInstelling pen_;
  QColor tekstKleur_;
};

/// The chart's font: Arial, 11 pixels high.
QFont SpectrumFont();
/// The text measure of the chart's font.
TekstMaat SpectrumTekstMaat();
