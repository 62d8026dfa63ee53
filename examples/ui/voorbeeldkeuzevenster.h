#pragma once
// TForm109: the example choice window ("Which example?"). The user picks a 2D or a 3D
// example (the program's mode is proposed); OK hands the dimension chosen over to the main
// window's example command, which builds the 2D example or opens the 3D examples window
// (Voorbeelden3DVenster), and closes. The mode is not switched here: the example that
// replaces the model brings its own, and a model in memory is never shown in the other
// dimension's mode while the 3D examples window is open. The window lives in the main
// window's workspace:
//
//   TForm109::Haken haken;
//   haken.KeuzeTypeVoorbeeld = [this](bool drieD) { KeuzeTypeVoorbeeld(drieD); };
//   haken.VoorbeeldKnoppenInschakelen = [this](bool aan) {
//     ToolButton15->setEnabled(aan); Voorbeeldinitialiseren2->setEnabled(aan); };
//   werkblad->addSubWindow(new VoorbeeldKeuzeVenster(document, shell, haken))->show();
//
// While it is open the main window's example button and menu item are disabled, so that no
// second example command can start; closing it in any way enables them again.

#include <QWidget>
#include <functional>
#include <string>

class InvoerDocument;
class Model;
class QGroupBox;
class QPushButton;
class QRadioButton;
class Shell;

class VoorbeeldKeuzeVenster : public QWidget {
  Q_OBJECT
 public:
  /// What the window asks of the main window. An empty hook means there is no main window.
  struct Haken {
    std::function<void(bool drieD)> KeuzeTypeVoorbeeld;      ///< the example command
    std::function<void(bool)> VoorbeeldKnoppenInschakelen;  ///< ToolButton15, Voorbeeldinitialiseren2
  };


  VoorbeeldKeuzeVenster(InvoerDocument& document, Shell& shell, Haken haken = {}, QWidget* parent = nullptr);
  ~VoorbeeldKeuzeVenster() override;

  QGroupBox* RadioGroup1;
  QRadioButton* Item2D;
  QRadioButton* Item3D;
  QPushButton* BitBtn1;  ///< OK
  QPushButton* BitBtn3;  ///< Cancel
  QPushButton* BitBtn2;  ///< Help

  /// OK: the main window's example command for the dimension chosen, and the window
  /// closes (without a main window: the error sound and the warning "Unexcepted error; ..."
  /// (text 4955), and the window stays).
  void OKClick();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Sluit();
  // The model of the window's document (an unqualified call in a member reads it).
  Model& model() const;

  InvoerDocument& document_;
  Shell& shell_;
  Haken haken_;
  bool gesloten_ = false;
};
