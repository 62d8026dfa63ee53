#pragma once
// The canvas of the screen and the printer: draws through a QPainter on any paint device
// (an image of the window, a printer page). `venster` is the part of the drawing surface
// that the device holds: a zoomed window paints only what it shows, never an image many
// times its own size.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include "core/canvas.h"

class QPainterCanvas : public Canvas {
 public:
  /// `painter` draws on the device; the drawing surface is `breedte` × `hoogte` px, of which
  /// the device shows the part from (`venster`.x, `venster`.y). A printer page scales the
  /// pen widths by `penFactor`.
  QPainterCanvas(QPainter& painter, int breedte, int hoogte, QPoint venster = {}, bool printer = false,
                 double penFactor = 1.0);

  int Breedte() const override { return breedte_; }
  int Hoogte() const override { return hoogte_; }
  bool IsPrinter() const override { return printer_; }
  double PenFactor() const override { return penFactor_; }
  void ZetAntiAliasing(bool aan) override { p_.setRenderHint(QPainter::Antialiasing, aan); }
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
  QTransform basis_;
  bool printer_;
  double penFactor_;
  PenInstelling pen_;
  QColor tekstKleur_;
};

/// A Qt colour of ours.
inline QColor QKleur(Kleur k) { return QColor(k.r, k.g, k.b); }
