#pragma once
// TKV2_Eenheden: the choice of the model's units. The user picks the system (SI or
// imperial) and within it the force and length pair; OK stores the choice, and when it
// differs from the units the model's numbers are in, asks whether the model is to be
// rescaled (ConverterenEenheden). Stresses, specific masses and temperatures never follow
// the pair; the window says so in its labels.

#include <QDialog>

#include "numbers/eenheden.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class InvoerDocument;
class Shell;

class EenhedenVenster : public QDialog {
  Q_OBJECT
 public:

  /// Shows the units of the model in memory (model().Eenheden): its system and pair.
  /// The units of the model of `document`, which OK converts.
  EenhedenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~EenhedenVenster() override;

  /// The system and pair the window was opened with (after OK: the new ones).
  const TEenheden& Onthouden() const { return onthouden_; }

  QFrame* Panel1;
  QRadioButton* RadioButton1;  // SI
  QRadioButton* RadioButton2;  // imperial
  QFrame* Panel2;
  QGroupBox* RadioGroup1;      // the four SI pairs
  QLabel* Label1;              // temperature (SI)
  QLabel* Label4;              // stresses (SI)
  QLabel* Label6;              // specific mass (SI)
  QFrame* Panel3;
  QGroupBox* RadioGroup2;      // the two imperial pairs
  QLabel* Label2;              // temperature (imperial)
  QLabel* Label3;              // stresses (imperial)
  QLabel* Label5;              // specific mass (imperial)
  QPushButton* BitBtn1;        // OK
  QPushButton* BitBtn2;        // Cancel
  QPushButton* BitBtn3;        // Help

  /// The item index of a radio group (-1 when none is checked) and setting it.
  static int ItemIndex(const QGroupBox* groep);
  static void ZetItemIndex(QGroupBox* groep, int index);

 signals:
  /// The units were stored: the main window refreshes its unit labels (AanpassenUnits).
  void EenhedenAangepast();

 private:
  void OKClick();
  void ToonSysteem(bool si);
  InvoerDocument& document_;
  Shell& shell_;
  TEenheden onthouden_{1, 1};
  bool si_ = true;
};
