#pragma once
// TOmhulTotSetUp: "Load cases for envelopes", the base cases and combinations over which
// the result windows draw their graphical envelopes (`Sessie::EnveloppesGrafisch`). Opened
// by the envelope button of the 2D result chooser (TForm49). OK reads both lists
// (plot2d/omhullendenbereik.h) and writes them, with their texts, only when both are
// accepted; then the result chooser that is open draws again.

#include <QDialog>

#include <functional>

#include "windows/ui/veldrijen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Document;
class Model;
class Shell;
struct Sessie;
struct VensterDiensten;

class OmhullendeGevallenVenster : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens a new one on `document`, owned by `eigenaar`. After an
  /// accepted OK the result chooser of the model's dimension draws again (the service
  /// NaOmhullendeGevallen of `diensten`).
  static OmhullendeGevallenVenster* Open(Document& document, const VensterDiensten& diensten, QWidget* eigenaar,
                                         Shell& shell);
  OmhullendeGevallenVenster(Document& document, const VensterDiensten& diensten, QWidget* eigenaar, Shell& shell);
  ~OmhullendeGevallenVenster() override;

  /// OK; false when a list is refused (nothing written, the dialog stays open).
  bool BitBtn1Click();

 private:
  // The model and session of the dialog's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  int plus1_ = 0;
  VeldRijen rijen_;  // the two lists with their captions and notes
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
};
