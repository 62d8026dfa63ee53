#pragma once
// TAanvullendDesignList3DForm: the ratios of plastic to elastic modulus about Y and Z of
// each entry of the 3D design list, beside the design-list page of the 3D bar-property
// window while the bars are checked to a Eurocode. Its table scrolls together with the
// design list. A ratio below 1 is shown and stored as 1 when the table is filled; a typed
// ratio is stored at once; undo and redo (buttons, Ctrl+Z and Ctrl+Y) put typed texts back
// and store them again. It stays on the bar-property window's upper edge when that window
// moves.

#include <QWidget>

#include "numbers/undoredo.h"
#include "windows/ui/invoerdocument.h"

class QPushButton;
class StringGrid;

class VerhoudingenVenster3D : public QWidget {
  Q_OBJECT
 public:
  /// `lijst` the design-list table of the page it belongs to.
  VerhoudingenVenster3D(InvoerDocument& document, QWidget* eigenaar, StringGrid* lijst);

  /// Fills the table from the design list.
  void InitierenWaarden();

  /// Moves the window onto the owner's upper edge: the owner's left, its top minus this
  /// window's height (not above the screen's top).
  void Volg();

  void Undo();
  void Redo();

  StringGrid* StringGrid1 = nullptr;
  QPushButton* UndoButton1 = nullptr;
  QPushButton* RedoButton1 = nullptr;

 private:
  void ZetVerhouding(int kol, int rij, const QString& tekst);
  void Knoppen();
  Model& model() const { return document_.model(); }

  InvoerDocument& document_;
  UndoRedoLijst undo_;
  QWidget* eigenaar_ = nullptr;
};
