#pragma once
// TVluchtigeInformatie: the transient notice, a borderless orange band centred on the main
// window that the program shows for a moment (after a calculation, after generating the
// prestress loads, and the other short notices of the Shell). The first line of its text is
// the main line; the rest, when there is any, shows in a second line below it. It fades
// out (one opacity step per tick), its main line turns red, green and black after one, two
// and three seconds, and it closes itself when its time is over.

#include <QWidget>

#include <string>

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
};
