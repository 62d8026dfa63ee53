#pragma once
// TKv2AboutBox: the start window. It greets the user at the main window's first activation
// and comes back from the help menu's "Info": the version (a click checks for a newer one),
// the word size of the build, the authors, a built-in example, the capabilities window,
// help, and a closing animation. At creation it compares the screen size with the one
// stored at the previous start; after a change the old window placements leave the
// settings store. The program's decorative pictures are not part of this build: the window
// shows its texts, the flag (a link when its address is set) and the circling icon.

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CirkelendPlaatje;
class Label3D;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QtShell;
class Shell;

class StartVenster : public QWidget {
  Q_OBJECT
 public:
  /// `scherm`: the screen size to check (the primary screen's by default).
  explicit StartVenster(Shell& shell, QWidget* parent = nullptr, std::optional<QSize> scherm = std::nullopt);
  ~StartVenster() override;

  /// Closes an open start window and shows a new one, centred on the screen. With the main
  /// window it stays in front of that window, not of every window: what it opens (the
  /// capabilities window, help, the version check) comes in front of it.
  static StartVenster* Open(Shell& shell, std::function<void()> voorbeeld, std::function<void()> versieControle,
                            QWidget* hoofdvenster = nullptr);
  /// The open start window, or null.
  static StartVenster* Instantie();

  /// The main window's example command (the example choice window).
  std::function<void()> VoorbeeldOpenen;
  /// The main window's check for a newer version.
  std::function<void()> VersieControle;

  /// Close: the animation starts; the window closes after 50 ticks.
  void OkButtonClick();
  /// One tick of the closing animation (every 50 ms).
  void Timer3Tick();
  int Tikken() const { return tikken_; }
  /// The example: the example choice opens, the window closes at once.
  void SpeedButton1Click();
  /// Closes an open capabilities window and opens a new one, owned by this window and
  /// beside it.
  void BitBtn2Click();
  /// The version label: the check for a newer version.
  void Label3D2Click();
  /// The flag: its web page (a setting), when there is one.
  void Image2Click();

  Label3D* Label3D1 = nullptr;  // authors
  Label3D* Label3D2 = nullptr;  // version
  QLabel* Label3 = nullptr;     // "Author:"
  QLabel* Label4 = nullptr;     // word size of the build
  QLabel* Image2 = nullptr;     // flag
  QToolButton* SpeedButton1 = nullptr;  // Example
  QPushButton* OKButton = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Help
  QPushButton* BitBtn2 = nullptr;  // Capabilities
  CirkelendPlaatje* CirclingImage1 = nullptr;
  QTimer* Timer1 = nullptr;  // example button, 250 ms
  QTimer* Timer3 = nullptr;  // closing animation, 50 ms

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  /// Enter (and Escape) close the window as the close button does.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Timer1Tick();
  Shell& shell_;
  /// Boxes of the window's own commands (help, the flag) stand in front of it: the window
  /// stays on top of the main window, which owns the program's boxes.
  std::unique_ptr<QtShell> eigen_;
  bool krimpFase_ = false;  // false: the split phase
  int inzet_ = 0;
  int tikken_ = 0;
};

/// The address of a web page the program names (the sub-key Webadressen): "Versies", where
/// new versions are published, and "Vlag", the flag's page. Empty when not set.
std::string WebAdres(const std::string& naam);
