#pragma once
// What the load tables' workbooks share (workbooks/werkboekuitwisseling.h): a sheet per base
// case named "Load no.  k" (text 1399 and the case), or three per case for the loads given
// per direction ("X-direction; Load no.  k" ...); the reddish headings; and the reading of
// a load sheet, which is strict where a spreadsheet makes mistakes easy:
//
// - a global flag reads Y or J (either case, blanks around it trimmed) as global, N or an
//   empty cell as local, whatever the language the workbook was written in; anything else
//   is refused with its cell;
// - a load value cell that is empty is 0; anything that is no number is refused;
// - a sheet of one row per node or bar holds its rows where column A says (1, 2, ...);
//   a row deleted, moved or added is refused;
// - a sheet that lists loads reads down to the last row holding a bar number; an empty
//   bar cell above it, or a bar the model does not have, is refused with its row.
//
// A refusal throws WerkboekInvoerFout naming the sheet and the cell; the table's import
// then changes no case (ImporteerTabel reads into a copy of the model).

#include <functional>
#include <string>
#include <vector>

#include "workbooks/werkboekuitwisseling.h"

/// The colours of the load tables' sheets.
inline constexpr WerkboekKleur LastKopKleur{255, 150, 150};     ///< headings
inline constexpr WerkboekKleur LastNummerKleur{255, 210, 210};  ///< bar or node numbers, locked
inline constexpr WerkboekKleur LastKnoopKleur{255, 180, 210};   ///< node numbers beside the data

/// The names of the sheets of a load table of `gevallen` base cases: "Load no.  k", or with
/// `richtingGewijs` three per case, X, Y, Z ("X-direction; Load no.  k").
std::vector<std::string> LastBladNamen(int gevallen, bool richtingGewijs, int taalOffset);

/// A sheet of a load table, named by LastBladNamen, its headings coloured as the load
/// tables have them; `actief`: the workbook opens on it.
Werkblad MaakLastBlad(std::string naam, std::vector<WerkbladKolom> kolommen,
                      std::vector<std::vector<std::string>> koppen, bool actief);

/// "Nothing has been copied from the workbook. Sheet "Load no.  2", cell B3": the start of a
/// refusal.
std::string LastCelPlaats(const GelezenBlad& blad, int rij, int kol, int taalOffset);

/// The sheets `namen` of the workbook in that order; a workbook of one sheet gives it for a
/// table of one sheet. Throws WerkboekInvoerFout (9691) for a sheet it does not hold.
std::vector<const GelezenBlad*> ZoekLastBladen(const std::vector<GelezenBlad>& bladen,
                                               const std::vector<std::string>& namen, int taalOffset);

/// A global flag cell: Y or J global, N or empty local (either case, trimmed). Throws
/// WerkboekInvoerFout naming the cell for anything else.
bool LeesGlobaalVlag(const GelezenBlad& blad, int rij, int kol, int taalOffset);

/// A load value: an empty cell is 0, else LeesWerkboekGetal (with `model`, the stored
/// value the cell showed, or NaN).
double LeesLastWaarde(const GelezenBlad& blad, int rij, int kol, int taalOffset, double model);

/// A sheet of one row per node or bar, from row 2: column A holds 1 to `n` in order and no
/// row follows them. `perKnoop`: the rows are nodes (the refusal says so), else bars.
void ControleerPerRijBlad(const GelezenBlad& blad, int n, bool perKnoop, int taalOffset);

/// The loads listed on a sheet from row `eersteRij`: the number of rows down to the last
/// row whose bar column `kol` holds anything (0 when none).
int LijstRijen(const GelezenBlad& blad, int eersteRij, int kol);

/// The sheet the workbook opens on (from 0); null: the first.
using ActiefBlad = std::function<int()>;
