#pragma once
// EigenschappenGrid: one value table of a bar-property window (2D: general, stresses,
// shear deformation, reinforced concrete, plastic hinges; 3D: material, geometry, shear
// deformation, section moduli, limit stresses, concrete section and grades), with what
// every such table does:
// the fill from the model, typing (a readable text written into the model at once),
// undo and redo of cell edits and pastes, the clipboard keys, "Equal ^" that copies the
// first bar's value down a column, the arrows that copy one column onto its neighbour,
// and a row dragged by its number onto another bar.
// Bar b lies in grid row b + 1 (two heading rows). A cell that does not apply to its bar
// cannot be edited. A cell that was never edited is never read back: the model keeps its
// stored double; a copied or undone cell that showed the stored value copies that value.
// What a table's cells mean comes from its EigenschappenTabel (barprops/eigenschappentabel.h).

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "barprops/eigenschappentabel.h"
#include "numbers/undoredo.h"
#include "windows/ui/invoerdocument.h"

class Model;
class QPushButton;
class Shell;
class StringGrid;

class EigenschappenGrid : public QObject {
  Q_OBJECT
 public:
  /// `soort` names the table for its window (a Tabel2D or Tabel3D value).
  EigenschappenGrid(StringGrid* grid, std::unique_ptr<EigenschappenTabel> bron, int soort, InvoerDocument& document, Shell& shell,
                    QObject* ouder);
  ~EigenschappenGrid() override;

  StringGrid* Grid() const { return grid_; }
  int Soort() const { return soort_; }
  EigenschappenTabel& Bron() const { return *bron_; }

  /// Fills every bar row from the model; edits not yet taken are dropped (the undo list
  /// stays: its texts are written through the model again).
  void Vullen();
  /// The grid row of bar `staaf`.
  static int Rij(int staaf) { return staaf + 1; }

  bool IsBewerkt(int kol, int rij) const { return bewerkt_.count({kol, rij}) > 0; }
  /// The refusal of the first edited cell (row by row) that cannot be taken, which becomes
  /// the current cell; "" when every edited cell can be taken. The rows of the bars in
  /// `vervangen` (bar numbers), which a generation is about to write, are not read.
  std::string EersteCelFout(const std::set<int>& vervangen = {});

  void Undo();
  void Redo();
  const UndoRedoLijst& UndoLijst() const { return undo_; }
  void ZetUndoKnoppen(QPushButton* undo, QPushButton* redo);
  /// "Equal ^" of column `kol`: the first bar's value into every other bar's cell.
  void GelijkKolom(int kol);
  /// The column-copy arrows: column `van` into its neighbour `naar` for every bar to which
  /// both cells apply. A cell shown as filled copies its stored value exactly, a typed
  /// cell its text (undone with the undo button).
  void KopieerKolom(int van, int naar);

  /// Called after the model changed through this grid (a typed, pasted, copied or undone
  /// cell, a dragged row): the window repaints and refreshes what depends on it.
  std::function<void()> Gewijzigd;
  /// Called after a dragged row changed other tables too: the window refills them.
  std::function<void()> Herladen;
  /// The text colour of column `kol` that the window's check mode gives it (an invalid
  /// QVariant: the grid's own); a cell that cannot be taken is red all the same.
  std::function<QVariant(int kol)> KolomKleur;

 private:
  void CelGetypt(int kol, int rij, const std::string& tekst);
  void ZetCelTekst(int kol, int rij, const std::string& tekst, bool onbewerkt);
  // The cell shows what the table took of `tekst` (EigenschappenTabel::GenomenTekst); returns it.
  std::string ToonGenomen(int kol, int rij, const std::string& tekst);
  void PasStapToe(const UndoRedoStap& stap, bool terug);
  void Kopieer();
  void Plak();
  void Sleep(int bron, int doel);
  void KnoppenBijwerken();
  void Kleur(int kol, int rij);
  std::string Kop(int kol) const;

  StringGrid* grid_;
  std::unique_ptr<EigenschappenTabel> bron_;
  int soort_;
  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  std::set<std::pair<int, int>> bewerkt_;  // (column, row) edited since the last fill
  UndoRedoLijst undo_;
  bool editorOnbewerkt_ = false;
  QPushButton* undoKnop_ = nullptr;
  QPushButton* redoKnop_ = nullptr;
};
