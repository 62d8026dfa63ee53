#pragma once
// TKV2_3D_Keuzestaafbel: the entry to the bar loads of a 3D model. The kinds as radio
// buttons (distributed, temperature, point, arbitrary, earthquake); a double click or Open
// opens the kind's table, which stays open beside the chooser and the other kinds' tables
// (each has its own copy for Cancel). The kinds that hold loads in any base case are shown
// green. Closing the chooser gives every open table its OK, in the order of the kinds, and
// stops at the first that refuses; the chooser then stays open.
//
// The earthquake kind opens the window set in `AardbevingVenster`; while none is set the
// choice stays and says that the window is not available yet.

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QMdiArea;
class QPushButton;
class QRadioButton;
class Shell;
class StaafBelastingTabel;

class TKV2_3D_Keuzestaafbel : public QWidget {
  Q_OBJECT
 public:
  /// The open chooser, or null.
  static TKV2_3D_Keuzestaafbel* KV2_3D_Keuzestaafbel;
  /// The earthquake window; unset: not available yet.
  static std::function<void()> AardbevingVenster;

  /// `werkblad` holds the tables (top-level windows when null).
  TKV2_3D_Keuzestaafbel(Shell& shell, QMdiArea* werkblad, QWidget* parent = nullptr);
  ~TKV2_3D_Keuzestaafbel() override;

  /// Opens the table of kind `soort` (1 to 5), or brings an open one to the front.
  void OpenSoort(int soort);
  void BitBtn1Click();  ///< Open: the checked kind
  /// Close: every open table's OK, then the chooser closes; false when a table refused.
  bool BitBtn2Click();
  /// Sizes the load tables and greens the kinds present in any case.
  void KleurenStaafbelastingen();
  /// The open table of kind `soort` (1 to 4), or null.
  StaafBelastingTabel* Editor(int soort) const;

  /// Called with false when the chooser opens and true when it closes (its menu item), and
  /// when it closes by its Close button (the check plots).
  std::function<void(bool aan)> MenuItemAan;
  std::function<void()> NaSluiten;

  std::array<QRadioButton*, 6> RadioButton{};  // [1..5]
  QPushButton* BitBtn1 = nullptr;  // Open
  QPushButton* BitBtn2 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help
  QPushButton* BitBtn4 = nullptr;  // moving loads
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* LabelEffect7 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool SluitTabellen();
  Shell& shell_;
  QMdiArea* werkblad_;
  std::array<QPointer<StaafBelastingTabel>, 5> editors_{};
  bool sluitend_ = false;
};
