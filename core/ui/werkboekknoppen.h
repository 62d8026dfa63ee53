#pragma once
// The two spreadsheet buttons of an input table (`NaarExcel`, `VanExcel`) and the workbook
// they share (core/werkboekuitwisseling.h).
//
// NaarExcel writes the table into a workbook next to the model and opens it in LibreOffice
// Calc (`libreoffice --calc`, when installed; else the desktop's program for the file);
// it refuses while the workbook is open in a spreadsheet program (its lock file, text 4398)
// and asks before it writes over a workbook that holds changes not yet taken. VanExcel,
// enabled once a workbook was written, takes the saved workbook back into the table as an
// edit of the table (the table's Cancel takes it back). Before the table's OK closes the
// window, a workbook saved after its last import, or still open, is asked about.
// Closing the window leaves the file as it is.

#include <QObject>

#include <functional>
#include <string>

#include "core/werkboekuitwisseling.h"

class QToolButton;
class QLayout;
class QWidget;
class Model;
class Shell;
struct Sessie;

class WerkboekKnoppen : public QObject {
  Q_OBJECT
 public:
  /// Makes the two buttons (children of `venster`, hints `hintNaar`, `hintVan`).
  /// `naImport` refills the table after an import was written into the model.
  WerkboekKnoppen(QWidget* venster, Model& model, const Sessie& sessie, Shell& shell, WerkboekTabel tabel,
                  int hintNaar, int hintVan, std::function<void()> naImport);

  QToolButton* NaarExcel = nullptr;
  QToolButton* VanExcel = nullptr;

  void NaarExcelClick();
  void VanExcelClick();
  /// The table's OK may close the window: no workbook holds changes that are not in the
  /// table, or the user agrees to close all the same.
  bool MagSluiten();

  const WerkboekStand& Stand() const { return stand_; }

  /// Opens a written workbook in the spreadsheet program; false when none could be started
  /// (text 4407). Tests replace it.
  static std::function<bool(const std::string& pad)> OpenWerkboek;
  /// Says where a workbook just written went (a notice, text 9225 and the path) and opens
  /// it; when no spreadsheet program starts, the warning 4407 names the file instead.
  static void OpenGeschreven(Shell& shell, const std::string& pad);

 private:
  int Taal() const;
  std::string Tekst(int positie) const;

  Model& model_;
  const Sessie& sessie_;
  Shell& shell_;
  WerkboekTabel tabel_;
  std::function<void()> naImport_;
  WerkboekStand stand_;
};
