#pragma once
// The exchange of an input table with a spreadsheet through a workbook file
// (workbooks/werkboek.h). A table sends its rows to a workbook next to the model, the user edits
// it in LibreOffice Calc (or any spreadsheet program) and saves it, and the table takes it
// back.
//
// Taking a workbook back is an edit in the table: the workbook is read, its sheet is parsed
// into a temporary copy of the model and checked there, and only a sheet that passes is
// written into the model, in one step. A cell that is no number, an empty cell, a node or
// bar number outside the model, or a row that is not where its number says is refused with
// its sheet and cell; the model is then left as it was.
//
// A workbook is "open" while LibreOffice's lock file lies beside it (".~lock.NAME#").

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "workbooks/werkboek.h"

class Model;

/// How one table goes to a workbook and comes back.
struct WerkboekTabel {
  /// The text of the sheet's title (4396 "Nodal coordinates", 1399 "Load no. " ...).
  int Titel = 0;
  /// The text that names the file after the model ("<model> - <text>.xlsx").
  int BestandTitel = 0;
  /// The table's sheet, laid out and named (SchoneBladNaam of the title).
  std::function<Werkblad(const Model& m, int taalOffset)> Uitvoer;
  /// Writes the sheet into `m` (a temporary copy of the model); throws WerkboekInvoerFout
  /// with the refusal.
  std::function<void(Model& m, const GelezenBlad& blad, int taalOffset)> Invoer;
  /// Tables of several sheets (the load tables: a sheet per base case, or three): when set,
  /// every sheet is written instead of Uitvoer's one, and the whole workbook is read
  /// into the copy of the model instead of Invoer's one sheet (same refusals).
  std::function<std::vector<Werkblad>(const Model& m, int taalOffset)> UitvoerBladen;
  std::function<void(Model& m, const std::vector<GelezenBlad>& bladen, int taalOffset)> InvoerBladen;
};

/// A sheet refused on import; the message names the sheet and the cell.
class WerkboekInvoerFout : public EKalvoFout {
 public:
  explicit WerkboekInvoerFout(const std::string& boodschap) : EKalvoFout(boodschap, "EWerkboekInvoerFout") {}
};

/// The workbook of a table: `<model name> - <title>.xlsx` in the folder of the model file
/// (`databestand`), or of `standaardMap` for a model without a file, when it may be written,
/// else in the user's folder (files/uitvoermap.h). A model without a file is named
/// "Kalvoran".
std::string WerkboekPad(const std::string& databestand, const std::string& standaardMap, const std::string& titel);

/// LibreOffice's lock file of the workbook `pad`: ".~lock.NAME#" beside it.
std::string SlotBestand(const std::string& pad);
/// The workbook is being edited: its lock file exists.
bool WerkboekVergrendeld(const std::string& pad);
/// True when the text `inhoud` of a lock file names user `gebruiker` on host `host`.
/// LibreOffice writes one CSV line: its own user name, the system's user name, the host,
/// the date and the profile ("user,host,user,date,path" in older versions, the host
/// among the names either way), ended by ";". An empty name or host names nobody.
bool SlotVanGebruikerOpHost(const std::string& inhoud, const std::string& gebruiker, const std::string& host);

/// A workbook that a table window wrote: where, and the modification times at which the
/// program last knew its contents (when it wrote it, and when it last read it back).
struct WerkboekStand {
  std::string Pad;
  std::filesystem::file_time_type Geschreven{};
  std::filesystem::file_time_type Ingelezen{};
  bool IsIngelezen = false;

  /// The file exists.
  bool Bestaat() const;
  /// The file was saved after the program last wrote or read it: it holds changes that
  /// are not in the table.
  bool NieuwerDanTabel() const;
};

/// The first data row of every table's sheet (one heading row).
inline constexpr int EersteWerkboekRij = 2;

/// Writes the table's sheet into `pad` and returns its state.
WerkboekStand ExporteerTabel(const Model& m, const WerkboekTabel& tabel, const std::string& pad, int taalOffset);

/// What the table can take from a workbook (LeesWerkboek's bound): the cells of as many
/// sheets as its export writes for `m` (at least one), each as wide as the widest of them
/// and as long as a spreadsheet's sheet.
WerkboekGrenzen TabelGrenzen(const Model& m, const WerkboekTabel& tabel, int taalOffset);

/// Reads the workbook of `stand` back into `m` (no more cells than TabelGrenzen): the sheet named as the table's title (or the
/// only sheet of a workbook that holds one) is parsed into a copy of the model, checked, and
/// then written into `m` at once. Returns "" when taken, else the refusal (the model
/// unchanged). `stand` records the read.
std::string ImporteerTabel(Model& m, const WerkboekTabel& tabel, WerkboekStand& stand, int taalOffset);

/// The sheets that the table's export writes for `m`.
std::vector<Werkblad> TabelBladen(const Model& m, const WerkboekTabel& tabel, int taalOffset);

/// Takes sheets already read (from a workbook, or from a live spreadsheet document named
/// `bron` in the messages) into `m` as ImporteerTabel does: "" when taken, else the refusal
/// (the model unchanged).
std::string ImporteerBladen(Model& m, const WerkboekTabel& tabel, const std::vector<GelezenBlad>& bladen,
                            const std::string& bron, int taalOffset);

// ---- for the tables' own layouts ----------------------------------------------------------

/// The sheet of a table: named by its title, `koppen` the headings of row 1, `kolommen`
/// the columns, the headings kept in view above row 2 (and column A when `bevriesA`).
Werkblad MaakTabelBlad(const std::string& titel, std::vector<WerkbladKolom> kolommen,
                       std::vector<std::string> koppen, bool bevriesA);

/// The number of data rows of a sheet: from row 2 to the last row that holds anything.
int WerkboekDataRijen(const GelezenBlad& blad);

/// The value of a number cell: a number; a text that reads as a number (a comma is the
/// decimal point, numbers/tabelcellen.h). `model`, when given, is the stored value that the
/// cell showed: a cell left alone gives it back exactly. Throws WerkboekInvoerFout naming
/// the sheet and the cell for an empty cell or anything else.
double LeesWerkboekGetal(const GelezenBlad& blad, int rij, int kol, int taalOffset,
                         double model = std::numeric_limits<double>::quiet_NaN());

/// A node or bar number cell: a whole number from 1 to `hoogste`. Throws
/// WerkboekInvoerFout naming the sheet, the cell and the row otherwise.
int LeesWerkboekNummer(const GelezenBlad& blad, int rij, int kol, int hoogste, int taalOffset);

/// Column A of the `n` data rows holds 1 to n in order (tables whose rows are matched to
/// their nodes or bars by that number). Throws WerkboekInvoerFout for the first row that
/// does not.
void ControleerWerkboekVolgorde(const GelezenBlad& blad, int n, int taalOffset);

/// The node coordinate table of a plane (`assen` 2) or space frame (3), title 4396.
WerkboekTabel KnopenWerkboek(int assen);

/// A table of spring-supported nodes (title 1399, file named by text 76): column A the
/// node, then `stijfheden` stiffness columns (Veerstijfh[i][1..]) headed by `koppen` (the
/// first the node's heading). A rigid spring goes out as 1.1e28; the fixed letter (2587) is
/// read back as rigid. `zetAantal` sizes the rows and returns the count it set.
WerkboekTabel VerenWerkboek(int stijfheden, std::vector<int> koppen, int (*zetAantal)(Model&, int));

/// A table of bars on elastic bedding (title 1399): column A the bar, then `constanten`
/// columns (BeddingGrootte[r][1..]) of width `breedte`, headed by `koppen` (the first the
/// bar's heading). `zetAantal` sizes the rows and returns the count it set.
WerkboekTabel BeddingWerkboek(int constanten, std::vector<int> koppen, double breedte,
                              int (*zetAantal)(Model&, int));
