#pragma once
// BelastingSoortKiezer: what the 2D and the 3D bar-load chooser share. The kinds of bar load
// as radio buttons; a double click or Open opens the kind's table, which stays open beside
// the chooser (an open one comes to the front, its button disabled while it is open). The
// first kinds have a table; the kinds after them open something else (a wizard, another
// window). Closing the chooser gives every open table its OK, in the order of the kinds,
// and stops at the first that refuses; the chooser then stays open.
//
// A derived chooser builds its layout from MaakKop(), MaakSoortKnoppen(), MaakOpenKnop() and
// MaakOnderkant(), says which table a kind opens (MaakTabel), what a kind without a table
// does (OpenZonderTabel) and how the kinds are coloured (Kleuren, with KleurSoort).

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class InvoerDocument;
class Model;
struct Sessie;
class QLabel;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class Shell;
class StaafBelastingTabel;
struct VensterDiensten;

class BelastingSoortKiezer : public QWidget {
  Q_OBJECT
 public:
  ~BelastingSoortKiezer() override;

  /// Opens the table of kind `soort` (from 1), or brings an open one to the front; a kind
  /// without a table does what OpenZonderTabel says.
  void OpenSoort(int soort);
  void OpenClick();  ///< Open: the checked kind
  /// Close: every open table's OK, then the chooser closes; false when a table refused.
  bool SluitenClick();
  /// The open table of kind `soort`, or null.
  StaafBelastingTabel* Editor(int soort) const;

  /// Called with false when the chooser opens and true when it closes (its menu item), and
  /// when it closes by its Close button (the check plots).
  std::function<void(bool aan)> MenuItemAan;
  std::function<void()> NaSluiten;

  QPushButton* BitBtn1 = nullptr;  // Open
  QPushButton* BitBtn2 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help
  QPushButton* BitBtn4 = nullptr;  // moving loads
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* LabelEffect7 = nullptr;

 protected:
  /// `naam` the class name (objectName), `sectie` the section of the stored position,
  /// `tabellen` the number of kinds with a table (kinds 1 to `tabellen`). `werkblad` holds
  /// the tables (top-level windows when null). The moving-loads button (BitBtn4) opens
  /// its window through `diensten` (OpenMobieleLasten); without that service it is off.
  BelastingSoortKiezer(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QMdiArea* werkblad,
                       QWidget* parent, const char* naam, std::string sectie, int tabellen);

  /// The document whose loads the kinds' tables edit, its model and session.
  InvoerDocument& document() const { return document_; }
  Model& model() const;
  Sessie& sessie() const;

  /// The new table of kind `soort` (1 to `tabellen`); null: the kind cannot be opened.
  virtual StaafBelastingTabel* MaakTabel(int soort) = 0;
  /// Kind `soort` after the kinds with a table.
  virtual void OpenZonderTabel(int soort) = 0;
  /// Colours the kinds by the loads present.
  virtual void Kleuren() = 0;
  /// After a table's OK, before the colouring.
  virtual void NaTabelOK() {}
  /// On closing, after every table accepted its OK.
  virtual void BijSluiten() {}

  /// The heading above the kinds (Label4), added to `r`.
  void MaakKop(QVBoxLayout* r);
  /// A radio button for each kind, texts `teksten` (text numbers, kind 1 first), named
  /// RadioButton1 and on; the caller places them.
  std::vector<QRadioButton*> MaakSoortKnoppen(const std::vector<int>& teksten);
  /// Open (BitBtn1, the default button), added to `r`.
  void MaakOpenKnop(QVBoxLayout* r);
  /// The notes (Label5, LabelEffect7) and the buttons (moving loads, Close, Help), added
  /// to `r`.
  void MaakOnderkant(QVBoxLayout* r);
  /// Kind button `b` bold, and green and underlined when `aanwezig`, with its tooltip.
  static void KleurSoort(QRadioButton* b, bool aanwezig);

  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

  InvoerDocument& document_;
  Shell& shell_;
  const VensterDiensten& diensten_;

 private:
  bool SluitTabellen();
  QMdiArea* werkblad_;
  std::string sectie_;
  std::vector<QRadioButton*> knoppen_;                    // kind 1 first
  std::vector<QPointer<StaafBelastingTabel>> editors_;  // [1..tabellen]
  bool sluitend_ = false;
};
