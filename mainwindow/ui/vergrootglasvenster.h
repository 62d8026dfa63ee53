#pragma once
// TVergrootglas: the magnifier. A small borderless window, on top of the others, that shows
// 20 times a second the screen round the mouse pointer enlarged 2, 4, 6 or 8 times, with a
// crosshair on the pointer when asked. With the pointer over the magnifier it shows its
// settings instead (the zoom factor and the crosshair); dragging anywhere moves it, a double
// click on the settings closes it. It needs a copy of the screen (the window service
// SchermGebiedKopie): the main window does not open it where the display gives none.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

#include "mainwindow/vergrootglas.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;

class VergrootglasVenster : public QWidget {
  Q_OBJECT
 public:
  /// `eigenaar`: the main window; while it is minimised the view is not refreshed. `kopie`:
  /// the copy of a screen rectangle (`schermKopie`).
  VergrootglasVenster(QWidget* eigenaar, std::function<QPixmap(const QRect&)> kopie);
  ~VergrootglasVenster() override;

  /// One refresh (Timer1, every 50 ms).
  void Timer1Timer();

  // Seams: the copy of a screen rectangle, the pointer and the screen it lies on (by
  // default the display's).
  std::function<QPixmap(const QRect&)> schermKopie;
  std::function<QPoint()> muisPositie;
  std::function<QRect(const QPoint&)> schermVan;

  /// The screen rectangle shown at the last refresh and its crosshair (when drawn).
  VergrootRechthoek LaatsteBron;
  Kruisdraad LaatsteKruisdraad;
  bool KruisdraadGetekend = false;
  /// The enlarged view of the last refresh.
  const QImage& Beeld() const { return beeld_; }

  QLabel* Image1;
  QFrame* Panel1;
  QGroupBox* GroupBox1;
  QSlider* Slider;
  QCheckBox* cbSrediste;
  QTimer* Timer1;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void BeginVerplaatsen(const QPoint& globaal);
  QWidget* eigenaar_;
  QImage beeld_;
  bool slepen_ = false;
  QPoint sleepStart_;
};
