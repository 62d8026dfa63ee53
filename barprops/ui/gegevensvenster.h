#pragma once
// GegevensVenster: what the design-check data windows of the bar-property windows share.
// Each is a tool window owned by the window that opened it (so it closes with it) and
// works on a working copy of its document's model taken when it opens, before any default of the
// opening is applied. OK reads every cell into that copy, checks it, and only when every
// check passed writes the fields the window edits into the model, in one step; a refused OK
// writes nothing. Cancel, the close box and the closing of the owner write nothing: the
// model keeps what it had when the window opened.
//
// A derived window builds its controls into Inhoud(), calls MaakOnderregel() and fills its
// grids; OKUitvoeren() does its reading, checking and writing.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

class InvoerDocument;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Shell;

class GegevensVenster : public QWidget {
  Q_OBJECT
 public:
  ~GegevensVenster() override;

  /// Shows the window beside its owner, at least at its size hint and on screen, at the
  /// position stored under its section when there is one.
  void Toon();

  void OKClick();         ///< OK
  void AnnulerenClick();  ///< Cancel

  /// The working copy the window edits (for the windows' tests).
  const Model& Werk() const { return *werk_; }

  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
  QPushButton* BitBtn3 = nullptr;  // Help
  QLabel* LabelNietVerplicht = nullptr;

 protected:
  /// `naam` the window's class name (its objectName, whose help topic the window table
  /// gives), `sectie` the section of its stored position.
  GegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar, const char* naam, std::string sectie);

  Shell& shell() { return shell_; }
  /// The document the window edits and its model.
  InvoerDocument& document() const { return document_; }
  Model& model() const;
  Model& werk() { return *werk_; }
  QVBoxLayout* Inhoud() { return inhoud_; }
  std::string Tekst(int positie) const;
  int TaalOffset() const;
  /// The bottom line: the note `noot` (red), OK, Cancel and Help.
  void MaakOnderregel(const std::string& noot);
  /// An error box with the warning beep first when warning sounds are on.
  void Fout(const std::string& tekst, bool piep = true);
  /// Runs a handler; an exception goes to the program's error box.
  void Veilig(const std::function<void()>& f);

  /// OK: read, check, write. True: the window closes.
  virtual bool OKUitvoeren() = 0;

  void closeEvent(QCloseEvent* e) override;

 private:
  InvoerDocument& document_;
  Shell& shell_;
  std::unique_ptr<Model> werk_;
  std::string sectie_;
  QVBoxLayout* inhoud_ = nullptr;
};

class GegevensGrid;
class StringGrid;

/// Undo and redo buttons named `undo` and `redo` for `grid`, added to `onder` (the buttons
/// above a grid page, barprops/ui/eigenschappenpagina.h).
void MaakUndoKnoppen(QWidget* venster, GegevensGrid* grid, const char* undo, const char* redo,
                     std::vector<QWidget*>& onder);
/// The grid at least wide enough for every column and high enough for `rijen` data rows
/// (at most 12).
void GridMaat(StringGrid* grid, int rijen);

/// The unit label of a moment of inertia by the model's units: " [m4]", " [mm4]", " [in4]"
/// or " [ft4]".
std::string TraagheidsEenheid(const Model& m);
