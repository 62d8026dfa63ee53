#pragma once
// TStaafDelen: the division of one bar into two, with a new node at a distance from the
// bar's node I (2D and 3D). Opened by the bar table's "Subdivision of beam" (BitBtn6), one
// at a time; it stays open so that several bars can be divided in turn, and closes with
// the bar table. The chosen bar is marked in the 2D geometry window or the 3D plot window.
//
// Applying asks 2209, checks the distance (input2d/staafdelen.h) and, when the division
// changes what an open node or bar table shows, ends those tables with their OK first (a
// refusal there refuses the division; nothing changes); the bar table then opens again on
// the divided model. Cancel of a table never takes a division back.

#include <QWidget>

#include <functional>

class InvoerDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;
struct VensterDiensten;

class StaafDelenVenster : public QWidget {
  Q_OBJECT
 public:
  StaafDelenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* eigenaar);
  ~StaafDelenVenster() override;

  /// Opens the window for the bar table `tabel` (activates an open one): a child of the
  /// table's workspace, closing with the table.
  /// `diensten` mark the chosen bar in the 3D plot (MarkeerStaaf3D).
  static StaafDelenVenster* Open(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                 QWidget* tabel);

  /// The bar chosen in ComboBox1 (4494 when it is no bar; the labels keep the bar before).
  void ComboBox1Change();
  /// Apply: the division of the chosen bar.
  void ToepassenClick();

  int StaafNr = 1;
  QComboBox* ComboBox1 = nullptr;  // the bar
  QLineEdit* Edit1 = nullptr;      // the distance from node I
  QLabel* Label3 = nullptr;        // node I of the chosen bar
  QLabel* Label4 = nullptr;        // the unit of length
  QLabel* Label6 = nullptr;        // the bar count
  QLabel* Label8 = nullptr;        // the length of the chosen bar
  QPushButton* BitBtn1 = nullptr;  // Apply
  QPushButton* BitBtn2 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void VulKeuze();
  void Markeer();
  InvoerDocument& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
};
