#pragma once
// LibreOffice Calc driven through LibreOffice's own UNO bridge: a live spreadsheet document in
// a running office, on which the spreadsheet exchange of the input tables lays out and reads
// back its sheets (windows/ui/spreadsheetkoppeling.h).
//
// The office is reached over a named pipe of the program's choice (KantoorAdres). Before each
// connection the socket that LibreOffice makes for the pipe (KantoorSocket) must be missing
// or a socket of this user: a pipe that another user made is refused, nothing is sent to it.
// An office that already runs and accepts on that pipe is used as it is; otherwise `soffice`
// is started (never through a shell) in a process group of its own and on the profile of
// KantoorArgumenten. On the program's own profile (KantoorAdres::Profiel) the connection
// string is written into that profile's configuration (ZetProfielPijp), never onto the
// command line, which every user of the computer can read: the pipe's name shows nowhere
// another user can see before the office has made its socket. Only a caller's own profile
// (a test's), or none, takes "--accept" on the command line. When an office of that profile
// runs already, the started process hands the request to it and ends: an office of the
// program's profile that accepts on the pipe its configuration named before is then used. The wait for the office reports to
// `Voortgang`, which may cancel it; an office that does not accept in time, or whose wait is
// cancelled, is ended with its whole process group. A document made here is disposed of when
// the object goes (unsaved); an office that accepted is never asked to end.
//
// Rows and columns are 1-based as everywhere in the tables; cell blocks are named by their
// first and last cells ("B2", "D65535"), columns beyond Z included.
//
// Every failure of the office or of the bridge arrives as a HojaCalcFout with the office's
// own message; the spreadsheet exchange turns it into its messages. The bridge writes to the
// office's socket without asking the system to spare the program when the office has
// closed it: from the first connection on the program ignores SIGPIPE (the write then fails
// and the office counts as gone), and a started office gets the signal's default back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "texts/foutbox.h"
#include "workbooks/werkboek.h"

/// A failure of the office or of the connection to it.
class HojaCalcFout : public EKalvoFout {
 public:
  explicit HojaCalcFout(const std::string& boodschap, bool kantoorWeg = false)
      : EKalvoFout(boodschap, "EHojaCalcFout"), KantoorWeg(kantoorWeg) {}
  /// The office went away during the session (its bridge was disposed of): closed or ended.
  bool KantoorWeg;
  /// The pipe's socket is not one of this user (KantoorSocketBeletsel): nothing was sent to it.
  bool VreemdePijp = false;
};

enum class TTipoHojaCalc { thcError, thcNone, thcExcel, thcOpenOffice };

/// Where the office is found and how it is started when it does not run yet.
struct KantoorAdres {
  /// The pipe the office accepts on (a name, not a path).
  std::string Pijp;
  /// The office program; empty: `soffice` on the search path, else LibreOffice's own folder.
  std::string Programma;
  /// Extra arguments of a started office (a test's "--headless" and its own profile).
  std::vector<std::string> ExtraArgumenten;
  /// How long a started office may take to accept, in milliseconds.
  int WachtMs = 60000;
  /// False: only an office that accepts on the pipe already is used (one started by a test).
  bool Starten = true;
  /// The profile folder of a started office ("-env:UserInstallation"); empty: LibreOffice's
  /// own. Not used when ExtraArgumenten give a profile.
  std::string Profiel;
  /// Called about every 100 ms while a started office is waited for, with the time waited
  /// and the time allowed (ms); false cancels the wait. Empty: the wait runs its course.
  std::function<bool(int verstrekenMs, int totaalMs)> Voortgang;
  /// The language of the messages (TaalOffset).
  int Taal = 20000;
};

/// The socket file that LibreOffice makes for the pipe `pijp` of this user:
/// "/tmp/OSL_PIPE_<user id>_<pijp>" (or under /var/tmp when /tmp cannot be written).
std::string KantoorSocket(const std::string& pijp);
/// The socket of `pijp` is safe to connect to: missing (an office started here makes it), or a
/// socket owned by this user. "" when it is; else why not (a message in `taal`, with the path).
std::string KantoorSocketBeletsel(const std::string& pijp, int taal);
/// The arguments of a started office: ExtraArgumenten, the profile (unless they give one) and
/// its start options; "--accept" on the pipe only where the office does not start on the
/// program's own profile (KantoorVerbindingInProfiel).
std::vector<std::string> KantoorArgumenten(const KantoorAdres& adres);
/// The office is started on the program's own profile (`Profiel`, not one of
/// ExtraArgumenten), which takes the connection string in its configuration.
bool KantoorVerbindingInProfiel(const KantoorAdres& adres);
/// The connection string of an office accepting on `pijp`:
/// "pipe,name=<pijp>;urp;StarOffice.ComponentContext".
std::string KantoorVerbinding(const std::string& pijp);
/// The configuration file of LibreOffice's profile folder `profiel`
/// (user/registrymodifications.xcu).
std::string ProfielConfiguratie(const std::string& profiel);
/// The pipe that the configuration of profile `profiel` makes an office accept on
/// (org.openoffice.Setup/Office/ooSetupConnectionURL); "" when it names none.
std::string ProfielPijp(const std::string& profiel);
/// Makes the configuration of profile `profiel` name `pijp` as the one connection its office
/// accepts on, its other settings kept. The profile folder and its user folder are made the
/// user's alone (MaakEigenMap), the file readable by the user alone. Throws HojaCalcFout
/// (text 6200 and why, in language `taal`) where the folder belongs to another user, others
/// may write it, or the file cannot be written.
void ZetProfielPijp(const std::string& profiel, const std::string& pijp, int taal);

/// The office program that would be started: `adres.Programma`, else `soffice` on the
/// search path, else LibreOffice's folder; "" when there is none.
std::string KantoorProgramma(const KantoorAdres& adres);
/// The office can show its windows: its folder holds a window plug-in (an office installed
/// without one runs headless only).
bool KantoorToontVensters(const std::string& programma);

class THojaCalc {
 public:
  /// Connects to the office (starting it when it does not accept on `adres`'s pipe yet),
  /// opens a new spreadsheet document (shown when `MakeVisible`) and activates its first
  /// sheet. Throws HojaCalcFout "THojaCalc.create failed, may be no Office is installed?"
  /// when no office program is found, and for MyTipo thcExcel; "THojaCalc.create failed: "
  /// with what happened when the office cannot be reached (a pipe not of this user, a start
  /// that ended, a wait that timed out or was cancelled).
  THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible, const KantoorAdres& adres);
  /// The document is disposed of unsaved; the office keeps running.
  ~THojaCalc();
  THojaCalc(const THojaCalc&) = delete;
  THojaCalc& operator=(const THojaCalc&) = delete;

  TTipoHojaCalc Tipo = TTipoHojaCalc::thcNone;
  bool ProgLoaded() const;
  bool DocLoaded() const;
  bool IsOpenOffice() const { return Tipo == TTipoHojaCalc::thcOpenOffice; }
  bool IsExcel() const { return Tipo == TTipoHojaCalc::thcExcel; }
  bool Visible() const { return fVisible; }
  /// The document still exists in the office: the user has not closed it, and the office
  /// still answers.
  bool DocumentOpen() const;
  /// The office went away during the session: a call found its bridge disposed of.
  bool KantoorWeg() const { return fWeg; }

  int CountSheets();
  /// Makes sheet nIndex (from 1) the current one, appending sheets "New sheet" until there
  /// are that many. False without a document.
  bool ActivateSheetByIndex(int nIndex);
  /// Renames the current sheet (CleanSheetName).
  void SetActiveSheetName(const std::string& naam);
  /// Inserts a sheet at 0-based position VanAfSheetNummer and makes it the current one.
  void AddNewSheet(const std::string& NewName, int VanAfSheetNummer);
  /// Removes the sheet of that name.
  void RemoveSheet(const std::string& naam);
  std::string NameWorkSheet();
  std::vector<std::string> SheetNames();

  std::string GetCellText(int row, int col);
  void SetCellText(int row, int col, const std::string& Txt);
  /// The block from (row, col) on takes `waarden` (rows of equal length): numbers as numbers,
  /// texts as texts, one call for the whole block.
  void SetBlock(int row, int col, const std::vector<std::vector<WerkboekWaarde>>& waarden);
  /// Every cell of sheet nIndex (from 1) from A1 to the end of its used area, with its
  /// value: a number, a text, or nothing for an empty cell. The view stays where it is.
  GelezenBlad ReadSheet(int nIndex);

  /// The number format "mask ;-mask" ("###0.000 ;-###0.000") in the document's own decimal
  /// separator, on the block.
  void SetNumberFormat(const std::string& BereikBegin, const std::string& BereikEinde, const std::string& NumberFormat);
  /// Each column of the block `width` × 2 mm wide.
  void ColumnWidthByRange(const std::string& BereikBegin, const std::string& BereikEinde, int width);
  /// The 0-based index of the current sheet's last used row (-1 for an empty sheet).
  int getUsedRange(const std::string& Kolom);
  void BackgroundColorByName(const std::string& row, const std::string& col, int R, int G, int B);
  void FontSizeByName(const std::string& row, const std::string& col, int size);
  /// Locks or unlocks the block; the sheet is protected again after (without a password).
  void BlokkenCellen(const std::string& BereikBegin, const std::string& BereikEinde, bool Blokken);
  /// The first `rijen` rows and `kolommen` columns stay in view.
  void FreezeRows(int AantalRijen, int kolommen = 0);

  /// A sheet name as Calc takes it.
  std::string CleanSheetName(const std::string& name);

 private:
  struct Uno;
  void StartNewDocument();
  void ReleaseDocument();
  void ReleaseProgram();

  bool fVisible = false;
  mutable bool fWeg = false;
  std::unique_ptr<Uno> uno_;
};
