#pragma once
// TekenVlak: the scrolled drawing surface of the plot windows (ScrollBox1 with Image1).
// Image1 is the visible part of the (zoomed) picture: only that part is rendered, again
// when the surface was marked stale, changed size or scrolled. After a new rendering the
// window hears of it once the event loop runs again (NaTekenen); a size change asks the
// window to fit its picture (PasBeeldAan). Mouse positions are turned into picture pixels
// by adding the scroll position (Venster).

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;

class TekenVlak : public QAbstractScrollArea {
 public:
  explicit TekenVlak(QWidget* ouder);

  /// The scroll position: the picture pixel at the top left of Image1.
  QPoint Venster() const;
  /// Renders again at the next paint.
  void Vernieuw();
  /// The scroll ranges for a picture of `beeld` pixels.
  void PasBereikAan(QSize beeld);
  /// The rendering last shown.
  const QImage& Beeld() const { return beeld_; }

 protected:
  /// Renders the part of the picture at `venster` into `beeld` (the size of Image1).
  virtual void Render(QImage& beeld, QPoint venster) = 0;
  /// After a new rendering, from the event loop.
  virtual void NaTekenen() = 0;
  /// After a size change: the window fits its picture.
  virtual void PasBeeldAan() = 0;
  /// Draws over the rendering; `p` is in picture pixels.
  virtual void TekenOver(QPainter& p);

  void paintEvent(QPaintEvent*) override;
  void scrollContentsBy(int, int) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QImage beeld_;
  QPoint laatste_;
  bool vuil_ = true;
};
