#pragma once
// TForm77: the header text printed above every page of the report and the font of the
// header and footer ("Input header text for printing"). Reads and writes the settings
// sub-key "PrinterKopTekst" (report/printinstellingen.h); OK also sets the shared header
// text KopUitvoer. A modeless window that stays on top of the others; the last one opened
// is the open one of its class (windows/ui/openvensters.h).

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "report/printinstellingen.h"
#include "report/ui/rapportprinter.h"
#include "windows/ui/veldrijen.h"

class InvoerDocument;
class Model;
class QLabel;
class QLineEdit;
class QPushButton;
class Sessie;
class Shell;

class KoptekstVenster : public QDialog {
  Q_OBJECT
 public:
  KoptekstVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~KoptekstVenster() override;

  /// Closes an open header text window and opens a new one on top; it becomes the open one.
  static KoptekstVenster* Open(InvoerDocument& document, Shell& shell, QWidget* ouder = nullptr);

  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton *BitBtn4, *BitBtn1, *BitBtn2, *BitBtn3;
  RapportPrinter RichPrinter1;

  /// The header font as it stands (read, or chosen with the font button).
  const KopFont& HeaderFont() const { return font_; }

  /// The font dialog: the start font and colour in, the chosen font and colour out (none
  /// when cancelled). By default Qt's font dialog.
  struct FontKeuze {
    QFont font;
    QColor kleur;
  };
  std::function<std::optional<FontKeuze>(const QFont&, const QColor&)> fontDialoog;

  void FontClick();
  void OKClick();

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  void ToonFontInEdit(const QFont& f);
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;

  InvoerDocument& document_;
  Shell& shell_;
  KopFont font_;
  VeldRijen rijen_;  // the header text with its caption
};
