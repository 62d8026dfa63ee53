#pragma once
// The two spreadsheet buttons of an input table (`NaarExcel`, `VanExcel`) and the workbook
// they share (workbooks/werkboekuitwisseling.h).
//
// NaarExcel hands the table to a new live document in LibreOffice Calc where the office can
// show it (windows/ui/spreadsheetkoppeling.h); VanExcel then reads that document back, the
// table's OK asks before it closes the document unsaved (4397), and closing the window
// disposes of it. Elsewhere, or when the office cannot be reached, the notice says why and
// NaarExcel writes the table into a workbook next to the model and opens it in LibreOffice
// Calc (`libreoffice --calc`, when installed; else the desktop's program for the file);
// it refuses while the workbook is open in a spreadsheet program (its lock file, text 4398)
// and asks before it writes over a workbook that holds changes not yet taken. VanExcel,
// enabled once a workbook was written, takes the saved workbook back into the table as an
// edit of the table (the table's Cancel takes it back). Before the table's OK closes the
// window, a workbook saved after its last import, or still open, is asked about.
// Closing the window leaves the file as it is. The spreadsheet program started is watched
// until it ends: one that never showed the workbook is reported, and the lock file it left
// behind is removed, so that the next export is not refused.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "workbooks/werkboekuitwisseling.h"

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
  /// Disposes of the live document that this table opened.
  ~WerkboekKnoppen() override;

  QToolButton* NaarExcel = nullptr;
  QToolButton* VanExcel = nullptr;

  void NaarExcelClick();
  void VanExcelClick();
  /// The table's OK may close the window: no workbook holds changes that are not in the
  /// table, or the user agrees to close all the same.
  bool MagSluiten();

  const WerkboekStand& Stand() const { return stand_; }

  /// Says where a workbook just written went (a notice, text 9225 and the path) and opens
  /// it. When no spreadsheet program is there, the warning 4407 names the file instead;
  /// when the program cannot be started, or ends without having shown the workbook (it
  /// never wrote its lock file beside it, or left one behind), the warning 9572 or 9573
  /// names the program and the file. A lock file that the ended program left behind, one
  /// naming this user on this host while no other LibreOffice runs, is removed (9574).
  /// `weg`, when given, is the first line of the notice: why the table went to a workbook.
  /// A shell with a spreadsheet program of its own (Shell::OpenWerkboek, a test's) opens
  /// the workbook instead, and the program is the shell's SpreadsheetProgramma when it names
  /// one, else LibreOffice ("libreoffice", "soffice") where installed, else the desktop's
  /// program for the file, which is not watched.
  static void OpenGeschreven(Shell& shell, const std::string& pad, const std::string& weg = {});

  /// There is a display to show the office on (not the offscreen platform of the tests).
  static bool Scherm();
  /// What the buttons name: "Calc" where a table goes to a live document, else "xlsx".
  static QString KnopSoort();
  /// Hands `bladen` to a new live document of `eigenaar` when the office can show it (a
  /// notice says so) and returns ""; returns why not otherwise (the workbook road then).
  static std::string NaarLiveDocument(Shell& shell, const void* eigenaar, const std::vector<Werkblad>& bladen);
  /// Reads every sheet of `eigenaar`'s live document (at most `cellen` cells); false, with
  /// the message shown, when it was closed (4392, 4393) or cannot be read (4400).
  static bool LeesLiveDocument(Shell& shell, const void* eigenaar, std::uint64_t cellen,
                               std::vector<GelezenBlad>& bladen);
  /// The OK of a window whose table went live: asks before its open document is closed
  /// unsaved (4397, Enter keeps it).
  static bool LiveMagSluiten(Shell& shell, const void* eigenaar);
  /// The table went to a live document (the last copy took the live road).
  bool Live() const { return live_; }

 private:
  int Taal() const;
  std::string Tekst(int positie) const;

  Model& model_;
  const Sessie& sessie_;
  Shell& shell_;
  WerkboekTabel tabel_;
  std::function<void()> naImport_;
  WerkboekStand stand_;
  bool live_ = false;
};
