#pragma once
// TForm50: copies ALL properties of one bar to a list of bars, in a 2D or a 3D model
// (barprops/kopieerstaaf.h). Opened by the bar-property window of the mode, which owns it;
// at most one exists. After a copy the opener's tables are refreshed (Vernieuwen).

#include <QWidget>

#include <functional>
#include <vector>
#include "windows/ui/invoerdocument.h"
#include "windows/ui/veldrijen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;

class KopieerEigenschappenVenster : public QWidget {
  Q_OBJECT
 public:

  KopieerEigenschappenVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~KopieerEigenschappenVenster() override;

  /// The copy (BitBtn1).
  void KopieerClick();

  /// Refreshes the bar-property window after a copy.
  std::function<void()> Vernieuwen;
  /// Told the copy first (source, target list), before Vernieuwen.
  std::function<void(int, const std::vector<int>&)> Gekopieerd;

  QComboBox* ComboBox1 = nullptr;  // the source bar
  QLineEdit* Edit2 = nullptr;      // the target list
  QLabel* Label3 = nullptr;        // the bar count
  QPushButton* BitBtn1 = nullptr;  // copy
  QPushButton* BitBtn2 = nullptr;  // close

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BronStaafChange();  // the source bar typed or chosen (ComboBox1)
  std::string Tekst(int n) const;

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  VeldRijen rijen_;
  int bron_ = 1;
};
