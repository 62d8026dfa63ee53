#pragma once
// TVluchtigeInformatie: the transient notice, a borderless orange band across the middle of
// the main window that the program shows for a moment (after a calculation, after
// generating the prestress loads, and the other short notices of the Shell). It stays on
// top, so it keeps clear of the program's other windows (a message box or dialog that
// opens while it is up): it moves to the height nearest the middle where it covers none.
// The first line of its text is the main line; the rest, when there is any, shows in a
// second line below it. It fades out (one opacity step per tick), its main line turns red,
// green and black after one, two and three seconds, and it closes itself when its time is
// over.

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QTimer;

class VluchtigeNotitie : public QWidget {
  Q_OBJECT
 public:
  /// `milliseconden`: how long it stays (4000 for the notice after a calculation); the
  /// fading is spread over that time in the same proportion as over four seconds. `hoofd`:
  /// the window it is centred on (none: the screen).
  VluchtigeNotitie(const std::string& tekst, int milliseconden, QWidget* hoofd = nullptr);
  ~VluchtigeNotitie() override;

  /// Shows a new notice; it deletes itself when it closes.
  static VluchtigeNotitie* Toon(const std::string& tekst, int milliseconden, QWidget* hoofd);

  /// Where a notice of size `maat` goes over `rond` (the main window's frame, or the
  /// screen): centred across it, at its middle unless it would cover one of `vensters` (the
  /// frames of the program's other windows); then just above or below one of them, at the
  /// free height nearest the middle within `rond`; at the top of `rond` when no height is
  /// free. Its top left corner, in the coordinates of the rectangles.
  static QPoint Plek(QSize maat, const QRect& rond, const std::vector<QRect>& vensters);

  /// Puts the notice at its place (Plek) among the windows now on the screen. It does so
  /// itself when it opens and each time another window of the program is shown or moved.
  void Plaats();

  /// One fading tick: the opacity one step lower, until it is nearly transparent; the last
  /// step (to 0) keeps the window at opacity 1/255.
  void Timer2Timer();
  /// One colour tick (every 500 ms): at 1000 ms the main line turns red, at 2000 green, at
  /// 3000 black.
  void Timer3Timer();

  int BlendValue = 255;  // the opacity, 0 .. 255
  int TotaleTijd = 0;    // ms counted by the colour ticks

  QLabel* Label1;
  QLabel* Label2;
  QTimer* Timer1;  // closes the notice
  QTimer* Timer2;  // fading
  QTimer* Timer3;  // colour changes

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* hoofd_;
  bool plaatsVraag_ = false;  // a Plaats is queued
};
