#pragma once
// WizardVenster: what the beam wizards (a continuous beam, a beam on a subgrade, a beam
// grillage) share: their buttons to the windows they open (through the main window's menu
// commands), OK, Help, the clipboard note, and the emergency close. OK checks the spans
// first: a length (or subgrade stiffness) not above zero is refused with a message naming
// the span, and the window stays as it is. Any other close asks text 4430; No keeps the
// window, Yes keeps the last build made from spans that were all above zero (the model was
// cleared when the wizard opened).

#include <QWidget>

#include <functional>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Shell;

class WizardVenster : public QWidget {
  Q_OBJECT
 public:
  ~WizardVenster() override;

  /// Runs the main-window command of menu item `item` (a window of loads or properties);
  /// set by the program.
  static std::function<void(const std::string& item)> Opdracht;
  /// Sets the check mark of menu item `item`; set by the program.
  static std::function<void(const std::string& item)> ZetVink;

  /// OK: the spans checked, the model built, the three geometry items checked, closed.
  void OKClick();

  bool EmergencyClose = true;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn3 = nullptr;  // Help
  QLabel* KlembordNoot = nullptr;  // "Copy (Ctrl-C); Paste (Ctrl-V); Undo (Ctrl-Z)"

 protected:
  WizardVenster(Shell& shell, const char* objectNaam, int titel, int helpOnderwerp);

  Shell& shell() { return shell_; }
  std::string Tekst(int positie) const;
  /// The area of the wizard's own controls, above the OK row.
  QGridLayout* Inhoud() { return inhoud_; }
  /// A button named `naam` with text `tekst` that runs `actie`.
  QPushButton* Knop(const char* naam, int tekst, const std::function<void()>& actie);
  /// The clipboard note, named `naam` (help topic 4022 on a click).
  QLabel* MaakKlembordNoot(const char* naam);

  /// The refusal of the spans ("" when they can be taken).
  virtual std::string SpanFout() const = 0;
  /// Builds the model from the spans.
  virtual void Bouw() = 0;
  /// Builds the model again from the last spans that were all above zero.
  virtual void HerstelLaatsteBouw() = 0;

  void closeEvent(QCloseEvent* e) override;

 private:
  Shell& shell_;
  int helpOnderwerp_;
  QGridLayout* inhoud_ = nullptr;
};
