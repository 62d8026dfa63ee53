#pragma once
// The main window's small aids: in the tool bar the home-page label (Label2), the screen
// capture button (SpeedButton1) and the magnifier toggle (SpeedButton25) beside the clock
// and the gauge; in the status line the on-screen keyboard button (SpeedButton2) with the
// keyboard's grow and shrink buttons (SpinButton1); the keyboard itself (TouchKeyboard1),
// at the bottom right of the workspace; and the screen menu's clipboard viewer. The
// keyboard's size factor and visibility are read at start-up and stored when the program
// closes.

#include <QObject>

class HoofdVenster;
struct VensterDiensten;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;
class SchermToetsenbord;
class VergrootglasVenster;

class Hulpmiddelen : public QObject {
  Q_OBJECT
 public:
  explicit Hulpmiddelen(HoofdVenster& f);

  /// The hints in the chosen language (the main window's language switch calls it).
  void ZetTeksten();

  /// The capture button: the active window into the screen-capture window.
  void SpeedButton1Click();
  /// The magnifier button, pressed (`neer`) or released.
  void SpeedButton25Click(bool neer);
  /// The home-page label: the help menu's "Homepage" when it can be chosen.
  void Label2Click();
  /// The keyboard button: shows or hides the keyboard and its size buttons.
  void SpeedButton2Click();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  /// Places the keyboard at the bottom right of the workspace (FormResize).
  void PlaatsToetsenbord();
  /// Stores the keyboard's factor and visibility.
  void BewaarToetsenbord();

  double ZoomFactorKeyBoard = 1.0;
  bool TouchKeyBoardVisible = false;

  QLabel* Label2;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton25;
  QFrame* Panel3;
  QToolButton* SpeedButton2;
  QWidget* SpinButton1;
  QToolButton* SpinButton1Up;
  QToolButton* SpinButton1Down;
  SchermToetsenbord* TouchKeyboard1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ZetToetsenbordMaat(int breedte, int hoogte);
  HoofdVenster& f_;
  bool glasGemeld_ = false;
};

/// Makes the aids of main window `f` (called once, as it connects its commands) and gives
/// `diensten` the program's copy of the screen.
void RegistreerHulpmiddelen(HoofdVenster& f, VensterDiensten& diensten);
/// Re-captions them in the chosen language; nothing when they were not made.
void HulpmiddelenTeksten(HoofdVenster& f);
