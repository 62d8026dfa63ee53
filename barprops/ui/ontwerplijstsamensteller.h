#pragma once
// TKV2_2DInlezenOntwerp (2D) and TKV2_3DInlezenOntwerp (3D): the design-list composer,
// one class over the dimension, opened by the "Library" button of the design-option page
// of the bar-property window of that dimension; its objectName is the form name of its
// dimension. A table of candidate sections, read from a steel library (in 2D bending about
// the strong or the weak axis) or typed, each with a copy mark; "Copy to design list" puts
// the marked rows, in table order, into the design list from "From list number" on, and in
// 3D marks every bar as adjustable. Reading a library changes nothing in the model; only
// the copy does.

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "barprops/ontwerplijstsamenstelling.h"
#include "tables/tweelingtabel.h"
#include "windows/ui/invoerdocument.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Shell;
class StringGrid;

class OntwerpLijstSamensteller : public QWidget {
  Q_OBJECT
 public:
  OntwerpLijstSamensteller(InvoerDocument& document, Shell& shell, QWidget* eigenaar, Dimensie d);
  ~OntwerpLijstSamensteller() override;

  /// Whether it composes the list of a space frame.
  bool DrieD() const { return drieD_; }

  /// Reads the library `pad` into the table (all its rows marked); a library that cannot
  /// be read is reported and leaves the table as it was.
  void LeesBibliotheek(const std::string& pad);
  /// "Copy to design list".
  void BitBtn1Click();
  /// "All": every row marked.
  void AllesClick();
  /// The number-of-sections field: the table gets that many rows (new rows unmarked).
  void ZetAantal(int n);

  const std::vector<SamenstelRij>& Rijen() const { return rijen_; }
  /// Rows handed on by a section window, all marked: `vervangen` instead of the table's
  /// rows, else after them; the copy and "All" buttons enabled.
  void NeemRijenOver(std::vector<SamenstelRij> rijen, bool vervangen);

  /// Ctrl+C: the selected cells to the clipboard. Ctrl+V: the clipboard into the table from
  /// the current cell on, each cell taken as typed. Ctrl+Z: the cells the last paste
  /// overwrote get their texts back.
  void KopieerCellen();
  void PlakCellen();
  void HerstelPlak();

  /// Called after a copy that changed the design list.
  std::function<void()> NaKopie;

  StringGrid* Tabel = nullptr;
  QPushButton* BitBtn4 = nullptr;   // standard steel sections
  QCheckBox* CheckBox1 = nullptr;   // strong axis (2D)
  QLineEdit* MaskEdit1 = nullptr;   // number of sections
  QLineEdit* Edit1 = nullptr;       // from list number
  QPushButton* BitBtn1 = nullptr;   // copy to design list
  QPushButton* Alles = nullptr;     // "All"
  QPushButton* BitBtn2 = nullptr;   // close
  QPushButton* BitBtn3 = nullptr;   // help
  QLabel* Label6 = nullptr;         // the clipboard keys; a click opens their help

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Koppen();
  void VulTabel();
  void CelGetypt(int kol, int rij, const QString& tekst);
  int WaardeKolommen() const { return drieD_ ? 12 : 5; }
  int MerkKolom() const { return drieD_ ? 14 : 7; }
  std::string Tekst(int n) const;

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  bool drieD_;
  bool vullen_ = false;
  std::vector<SamenstelRij> rijen_;
  std::vector<std::pair<std::pair<int, int>, std::string>> geplakt_;  // cells the last paste overwrote
  bool geplaatst_ = false;
};
