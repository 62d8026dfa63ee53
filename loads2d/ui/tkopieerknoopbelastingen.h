#pragma once
// TKopieerKnoopBelastingen: copies the three loads of one node to a list of nodes
// ("3,4,7-10,2") in the base case the node-load table shows. It belongs to the table and
// goes when the table closes; the copy is part of the table's edits, so the table's Cancel
// takes it back as well.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;
class TForm23;

class TKopieerKnoopBelastingen : public QWidget {
  Q_OBJECT
 public:
  TKopieerKnoopBelastingen(TForm23& tabel, Shell& shell);
  ~TKopieerKnoopBelastingen() override;

  /// Copy: asks first, then copies the source node's loads to every listed node.
  void BitBtn1Click();
  /// The case shown by the table, in Panel3.
  void ToonGeval();

  QComboBox* ComboBox1 = nullptr;  // the source node
  QLineEdit* Edit2 = nullptr;      // the target list
  QLabel* Label3 = nullptr;        // the number of nodes
  QLabel* Panel3 = nullptr;        // the base case
  QPushButton* BitBtn1 = nullptr;  // Copy
  QPushButton* BitBtn2 = nullptr;  // Close

 private:
  TForm23& tabel_;
  Shell& shell_;
};
