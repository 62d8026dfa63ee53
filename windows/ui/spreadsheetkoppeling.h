#pragma once
// The live link of the input tables with LibreOffice Calc: the one spreadsheet document of the
// run, to which a table's copy button hands its sheets and from which its paste button takes
// them back (windows/ui/werkboekknoppen.h).
//
// The office is reached over the pipe "kalvoran-<display>-<token>": the display this program
// shows on, and a random token of the user's own (kept in a file of mode 600 beside the
// settings file), so that no other user can guess the pipe and make it first. The office
// started takes the pipe from its profile's configuration (mode 600 in a folder of the
// user's alone), not from its command line: the name shows only as the name of the socket,
// once the office has made it. A pipe of the program's own whose socket another user has
// made (one who saw the name of an office that has ended since) gets a new token before a
// copy, and a copy that meets such a socket while the office starts says so and leaves a
// new token for the next. An office
// started by an earlier copy on this display is used; otherwise `soffice` is started on a
// profile of its own per display (in the user's cache folder), so that a LibreOffice of the
// user running on another display cannot take the request over and show the document there.
// One document exists at a time; it belongs to the table window that opened it and is
// disposed of, unsaved, when that window closes. The office keeps running.
//
// A table takes the live road only where the office can show the document: on a display,
// with a LibreOffice that has its windows. Elsewhere, or when the office cannot be reached,
// the table goes to an .xlsx workbook beside the model, and Beletsel says why.

#include <memory>
#include <string>
#include <vector>

#include "windows/ui/hojacalc.h"
#include "workbooks/werkboek.h"

class Spreadsheetkoppeling {
 public:
  /// The program's one link, for the whole run.
  static Spreadsheetkoppeling& Programma();

  /// Where the office is found. An empty pipe is the program's own (PijpNaam), made at the
  /// first copy; a test sets another.
  KantoorAdres Adres;

  /// The display part of the pipe and profile names: DISPLAY and WAYLAND_DISPLAY with every
  /// sign that is no letter or digit as "_" ("x_0", "wwayland_0-x_0"; "none" without either).
  static std::string SchermNaam(const char* x11, const char* wayland);
  /// The program's pipe on display `scherm` with the user's `token`.
  static std::string PijpNaam(const std::string& scherm, const std::string& token);
  /// The token kept in `bestand`: read when the file is a plain file of this user that no one
  /// else may read and holds a token (anything else there, a FIFO included, is never opened
  /// and nothing waits on it); otherwise, or with `nieuw`, made anew (whatever lies there is
  /// removed; O_CREAT|O_EXCL, mode 600). Throws HojaCalcFout (text 9356) when it cannot be
  /// written.
  static std::string PijpToken(const std::string& bestand, int taal, bool nieuw = false);
  /// The file of the token: beside the settings file.
  static std::string TokenBestand();
  /// The document is shown; a test on a headless office sets false (and needs no display).
  bool Zichtbaar = true;

  /// Why the live road cannot be taken now, as a text of language `taalOffset` ("" when it
  /// can): no display (`scherm` false), no LibreOffice, or a LibreOffice without windows.
  std::string Beletsel(bool scherm, int taalOffset) const;

  /// A document of this link is open and still exists in the office (the user may close it).
  bool SpreadsheetGeopend() const;
  /// The window that opened the document (nullptr when none is open).
  const void* Eigenaar() const { return calc_ ? eigenaar_ : nullptr; }

  /// Opens a new document for `eigenaar` and lays out `bladen` in it, as the program's tables
  /// look in a spreadsheet. Ends a document left over first. Throws HojaCalcFout; the link
  /// is then closed.
  void OpenenSpreadsheet(const void* eigenaar, const std::vector<Werkblad>& bladen);

  /// Every sheet of the document, in its order; at most `cellen` cells that hold something
  /// (text 9661 otherwise). Throws HojaCalcFout.
  std::vector<GelezenBlad> LeesBladen(std::uint64_t cellen, int taalOffset);

  /// Disposes of the document of `eigenaar` (any document when nullptr), unsaved.
  void SluitenSpreadsheet(const void* eigenaar = nullptr);

  /// The open document (nullptr when none): what the user does in it, a test does here.
  THojaCalc* Calc() const { return calc_.get(); }

  /// The name of the live document in messages.
  static std::string DocumentNaam();

 private:
  void SchrijfBlad(const Werkblad& blad, int index);

  std::unique_ptr<THojaCalc> calc_;
  const void* eigenaar_ = nullptr;
  /// The pipe made from the token (PijpNaam); a test's own pipe is never renewed.
  std::string eigenPijp_;
};
