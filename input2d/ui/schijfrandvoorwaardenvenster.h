#pragma once
// TKV2_SchijvenRandvoorwaarden: the edge conditions of the discs, per disc (a tab) one row
// per outline segment with its begin and end node and the prescribed displacement in
// global X and Y, or free ("F"). Every edit goes into the model at once; a cell that is no
// number and holds no free letter is refused and shown as it was. "V Equal V" copies the
// first segment's value down its column. Cancel restores the edge conditions the window
// found.

#include <QWidget>

#include <array>
#include <vector>

class InvoerDocument;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTabBar;
class Shell;
class StringGrid;

class SchijfRandvoorwaardenVenster : public QWidget {
  Q_OBJECT
 public:

  SchijfRandvoorwaardenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~SchijfRandvoorwaardenVenster() override;
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  /// The disc shown (from 1; 0 without discs).
  int Schijf() const;
  void KiesSchijf(int schijf);
  /// "V Equal V" of Delta X and of Delta Y: the first segment's value down the column.
  void GelijkDeltaXClick() { KopieerOmlaag(3); }
  void GelijkDeltaYClick() { KopieerOmlaag(4); }
  /// OK: the open cell taken, and the window closes (edits are in the model already).
  void OKClick();
  /// Cancel: the edge conditions put back as the window found them.
  void AnnulerenClick();

  QTabBar* TabSet1 = nullptr;
  QLabel* LabelEffect1 = nullptr;
  StringGrid* StringGrid1 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Vullen();
  /// Reads cell (kol, rij) into the model; false (and the cell shown as the model holds
  /// it) when refused.
  bool LeesCel(int kol, int rij, bool melden);
  void KopieerOmlaag(int kol);
  InvoerDocument& document_;
  Shell& shell_;
  std::vector<std::vector<std::array<double, 2>>> vorig_;
  bool vullen_ = false;
};
