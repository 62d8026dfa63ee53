#pragma once
// OntwerpOptiePagina: the design-option page of the 2D (TForm12, "TabSheetOntwerplijst")
// and 3D (TForm97) bar-property windows. The design list of candidate sections
// (StringGrid9), the bars that may be adjusted (StringGrid10), the count field with its spin
// button, the switches of the design option, "All"/"None" for both tables, the copy arrows
// between the two moduli of an axis, and the buttons that open the composer, the extra data
// of the entries and design-list files.
//
// The page edits the model's design option in place: a typed cell stores its value at once,
// a cell that was not typed keeps its stored double; the window's Cancel puts the whole
// design option back.

#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "barprops/ui/kopieerpijl.h"
#include "model/modeleigenschappen.h"
#include "numbers/undoredo.h"
#include "windows/ui/invoerdocument.h"

class QCheckBox;
class QHBoxLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class Shell;
class StringGrid;

class OntwerpOptiePagina : public QWidget {
  Q_OBJECT
 public:
  /// What the page asks of its window.
  struct Haken {
    std::function<void()> NaarSpanningen;       // turn to the stresses page
    std::function<void()> OpenSamensteller;     // the design-list composer
    std::function<void()> OpenExtraGegevens;    // the extra data of the entries
    std::function<void(int staaf)> Markeer;     // highlight bar `staaf` (from 1) in the plot
  };

  OntwerpOptiePagina(InvoerDocument& document, Shell& shell, QWidget* ouder, bool drieD, Haken haken);

  /// Every control refilled from the model (algorithm of the design list's filling: the
  /// count at least 2 in 2D, 1 in 3D; a 2D ratio below 1 stored as 1).
  void Vul();

  /// The count field left: its digits become the count (at least 2 in 2D, 1 in 3D).
  void MaskEdit1Exit();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void Button24Click();  ///< all or no entries active
  void Button25Click();  ///< all or no bars to adjust
  void CheckBox7Click();
  /// Undo and redo of the list's cell edits and pastes. A cell put back to what it showed
  /// when the list was filled gets its stored value back, exactly.
  void Undo();
  void Redo();
  const UndoRedoLijst& UndoLijst() const { return undo_; }
  /// Ctrl+C: the selected cells of the list to the clipboard; Ctrl+V: the clipboard into
  /// the list from the current cell on, each cell stored as typed (one undo step).
  void KopieerLijst();
  void PlakLijst();
  /// Copies one modulus column onto the other: `pijl` 0 the Y moduli (2D: the moduli), 1
  /// the Z moduli (3D).
  void KopieerModulus(int pijl, bool naarRechts);

  /// Reads a design list (a library when `bibliotheek`) and shows it; a refused file is
  /// reported and changes nothing.
  void OpenBestand(const std::string& pad, bool bibliotheek);
  /// Saves the list under the name derived from `gekozen`; asks before replacing a file the
  /// user did not confirm in the dialog (`bevestigd`: the exact name was confirmed there).
  void BewaarBestand(const std::string& gekozen, bool bevestigd);

  /// Places `knoppen` in the row of buttons under the design list, after the others.
  void VoegKnoppenToe(QLayout* knoppen);
  /// Places the page's Help button `knop` at the foot of the column of the bars, under the
  /// switches, where the other pages of the window have theirs.
  void VoegHelpKnopToe(QWidget* knop);

  StringGrid* StringGrid9 = nullptr;
  StringGrid* StringGrid10 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLabel* Label27 = nullptr;  // "---->" before the count
  QLabel* Label28 = nullptr;  // "<----" after it
  QToolButton* SpinOp = nullptr;
  QToolButton* SpinNeer = nullptr;
  QCheckBox* CheckBox7 = nullptr;
  QCheckBox* CheckBox8 = nullptr;
  QCheckBox* CheckBox10 = nullptr;
  QPushButton* Button24 = nullptr;
  QPushButton* Button25 = nullptr;
  KopieerPijl* UpDown5 = nullptr;
  KopieerPijl* UpDown1 = nullptr;  // 3D only
  QPushButton* BitBtn21 = nullptr;
  QPushButton* BitBtn26 = nullptr;
  QPushButton* BitBtn22 = nullptr;
  QPushButton* BitBtn23 = nullptr;
  QPushButton* UndoKnop = nullptr;  // UndoButton3 (2D), UndoButton5 (3D)
  QPushButton* RedoKnop = nullptr;  // RedoButton3 (2D), RedoButton5 (3D)

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The steps of the constructor, in their order.
  QHBoxLayout* MaakTelling();
  QWidget* MaakPijlRij();
  void MaakLijst(QVBoxLayout* links);
  QHBoxLayout* MaakKnoppen();
  QVBoxLayout* MaakStaven();
  void Koppen();
  void Verbind();
  void VerbindLijsten();
  /// Open (BitBtn22) and Save (BitBtn23): the file dialog, then OpenBestand or BewaarBestand.
  void OpenClick();
  void BewaarClick();
  void VulLijst();
  void VulStaven();
  void CelGetypt(int kol, int rij, const QString& tekst);
  void ZetLijstCel(int kol, int rij, const std::string& tekst, bool onbewerkt);
  void PasStapToe(const UndoRedoStap& stap, bool terug);
  void UndoKnoppen();
  void ExtraGegevensKnop();
  void Hints();
  void PlaatsPijlen();
  void MarkeringGewijzigd(StringGrid* grid, int rij, bool aan);
  std::string Tekst(int n) const;
  int Minimum() const { return drieD_ ? 1 : 2; }
  int ActiefKolom() const { return drieD_ ? 12 : 7; }

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  QHBoxLayout* knoppen_ = nullptr;
  QVBoxLayout* rechts_ = nullptr;  // the column of the bars and the switches
  bool drieD_;
  Haken haken_;
  bool vullen_ = false;
  bool AlleProfielenActief = true;
  bool AlleStavenActief = true;
  UndoRedoLijst undo_;
  std::set<std::pair<int, int>> bewerkt_;  // (column, row) typed since the list was filled
  bool editorOnbewerkt_ = false;
  TOntwerpOptie gevuld_;  // the list as it was filled, for a cell put back
};
