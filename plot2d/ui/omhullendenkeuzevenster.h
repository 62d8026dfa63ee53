#pragma once
// TForm76: "Selection of load cases" of the envelope window (TForm75, OmhullendenVenster):
// base cases or combinations and their list ("1,3-6"). OK reads the list
// (plot2d/omhullendenbereik.h); a refused list changes neither the window's list nor its
// header text and the dialog stays open. Stays on top of the envelope window.

#include <QDialog>

#include "windows/ui/veldrijen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Shell;
class Document;
class Model;
class OmhullendenVenster;

class OmhullendenKeuzeVenster : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens a new one on `document`, owned by `venster`.
  static OmhullendenKeuzeVenster* Open(Document& document, OmhullendenVenster* venster, Shell& shell);
  OmhullendenKeuzeVenster(Document& document, OmhullendenVenster* venster, Shell& shell);
  ~OmhullendenKeuzeVenster() override;

  void RadioButton3Click();
  void RadioButton1Click();
  /// OK: reads the list into the envelope window and repaints it; false when refused.
  bool BitBtn1Click();

 private:
  // The model of the dialog's document (an unqualified call in a member reads it).
  Model& model() const;

  Document& document_;
  OmhullendenVenster* venster_;
  Shell& shell_;
  int plus1_ = 0;
  VeldRijen rijen_;  // the kind of cases, the list with its caption, the note
  QLabel *Label2 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QRadioButton *RadioButton3 = nullptr, *RadioButton1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
};
