#pragma once
// TSnapWaarschuwing: the snapping note of graphical bar input and the tape measure. A small
// borderless window, always on top, that blinks (every 500 ms between its own colour and
// the window-frame colour) and closes itself 4 seconds after it appeared: "The snapping at
// a node was no success !!" with "(Try to draw the beam again)", or "(Try to draw the
// measure line again)" for the tape measure. One at a time: a second refused click while
// it is open opens no other. It never takes the focus from the geometry window.

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

class SnapNotitie : public QWidget {
  Q_OBJECT
 public:
  /// Shows the note unless one is open; returns the open one.
  static SnapNotitie* Toon(bool meetlint);
  /// Closes an open note (a double click in the geometry window).
  static void Sluit();

  explicit SnapNotitie(bool meetlint);
  ~SnapNotitie() override;

  QLabel *Label1 = nullptr, *Label2 = nullptr;
  QTimer *Timer1 = nullptr, *Timer2 = nullptr;
  /// The blink phase, true at creation; each tick of Timer2 flips it and paints the note in
  /// its own colour when it became false, in the window-frame colour when it became true.
  bool Switch = true;

 private:
  void Knipper();
  QColor beginKleur_;
};
