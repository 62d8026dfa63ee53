#pragma once
// The spreadsheet buttons of a bar-property window: a copy button (`NaarExcel`,
// `NaarExcel2`, ...) and a paste button (`VanExcel`, `VanExcel2`, ...) beside each table that
// goes to a spreadsheet (barprops/werkboekeigenschappen.h). All tables of a window share one
// workbook, "<model> - Beam properties.xlsx" next to the model, which holds the table copied
// last.
//
// A copy goes to a live LibreOffice Calc document where the office can show it
// (windows/ui/werkboekknoppen.h, the same road as every table); elsewhere it writes the table's
// sheet and opens it in the spreadsheet program
// (WerkboekKnoppen::OpenGeschreven); it refuses while the workbook is open there (its lock
// file, text 4398) and asks before it writes over a workbook saved with changes not yet taken.
// A finished copy enables the paste button of its own table and disables the others: the
// workbook holds that table alone. A paste takes the saved workbook back as an edit of the
// window (its Cancel takes it back with everything else) and refills the tables; a sheet
// that is not named "Beam properties" in the current language gives text 4392, no workbook
// 4392 with 4393, and a refused sheet its refusal; nothing changes then. Before the window's
// OK closes it, a workbook saved after its last paste, or still open, is asked about.
// Paste buttons keep their state after a paste, so the same sheet can be taken again.

#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "barprops/werkboekeigenschappen.h"
#include "windows/ui/invoerdocument.h"

class QToolButton;
class QWidget;
class Shell;

class EigenschappenWerkboekKnoppen : public QObject {
  Q_OBJECT
 public:
  /// `naImport` refills the window after a paste was written into the model.
  EigenschappenWerkboekKnoppen(QWidget* venster, InvoerDocument& document, Shell& shell, std::function<void()> naImport);
  /// Disposes of the live document that a table of this window opened.
  ~EigenschappenWerkboekKnoppen() override;

  /// The two buttons of table `blad`, named `naar` and `van`, children of `ouder`, with the
  /// hints of texts 4394 and 4395. `poisson`: the 3D window's Poisson's ratios (material
  /// table).
  std::pair<QToolButton*, QToolButton*> Voeg(EigenschapBlad blad, const char* naar, const char* van, QWidget* ouder,
                                              PoissonRij* poisson = nullptr);

  void NaarExcelClick(std::size_t tabel);
  void VanExcelClick(std::size_t tabel);
  /// The window's OK may close it: the workbook holds no changes that are not in the model,
  /// or the user agrees to close all the same.
  bool MagSluiten();

  const WerkboekStand& Stand() const { return stand_; }

 private:
  struct Tabel {
    EigenschapBlad blad;
    WerkboekTabel tabel;
    QToolButton* naar;
    QToolButton* van;
  };
  std::string Tekst(int n) const;

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  Sessie& sessie() const { return document_.sessie(); }
  std::function<void()> naImport_;
  std::vector<Tabel> tabellen_;
  WerkboekStand stand_;
  bool live_ = false;
};
