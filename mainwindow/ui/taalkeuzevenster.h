#pragma once
// TTaalKeuzeKalvora: the choice of the language of the program and its reports. A click on
// a language (or its flag) speaks that language at once in the window, and every text
// fetched from then on comes in it; OK stores the choice, re-captions the main window and
// says so in the new language. Cancel (or closing the window) goes back to the language the
// window found, so that a language merely clicked never stays in force.

#include <QWidget>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QToolButton;
class Shell;

class TaalKeuzeVenster : public QWidget {
  Q_OBJECT
 public:
  struct Omgeving {
    Shell* shell = nullptr;  ///< must outlive the window
    /// The main window re-captions itself in the chosen language (TaalKeuze, its language
    /// item, the units).
    std::function<void()> taalKeuze;
  };

  explicit TaalKeuzeVenster(Omgeving omgeving, QWidget* parent = nullptr);
  ~TaalKeuzeVenster() override;

  /// The index of the language selected (0 Dutch, 1 English, 2 German).
  int ItemIndex() const;
  /// Selects a language as a click does.
  void KiesTaal(int index);

  QToolButton* Image1;  // the Dutch flag
  QToolButton* Image2;  // the English flag
  QToolButton* Image3;  // the German flag
  QGroupBox* LanguagesRadioGroup;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // Cancel
  QPushButton* BitBtn4;  // Help

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ZetTeksten();
  void OKClick();
  Omgeving omgeving_;
  QButtonGroup* groep_;
  int oudeOffset_;
  int oudeTaalNr_;
  bool bevestigd_ = false;
};
