#pragma once
// Every table of the model at its count. The table description (model/tabelbeschrijving.h)
// gives each table the count that sizes it, its index base, the columns of a row and what
// a new row holds; MaakTabellenOpMaat walks it and gives every table the rows its count
// asks for (count + base; none for a count of 0; a new row of numbers with its columns),
// and every table of tables its inner rows (the nodes or bars of a case, the loads of a case,
// the members of a combination). Where the counts settle (an example, a new job, a wizard
// or generator, an input window's OK or Cancel, the graphical input's undo and redo, a
// change of units, a calculation taking its copy) the model is brought to its counts, so
// that a reader may index a table by any number up to its count.
//
// Rows beyond a count are kept: a window that lowers a count (the base cases, the springs)
// and raises it again finds its rows back, and a file, report or window never reads past
// the count. Removing a node or a bar removes its rows (model/nummering.h); the windows
// that lower a count and mean its rows to go cut them themselves.
//
// A table not used in the model's mode (no columns there) is left as it is. The bar loads
// held per case and bar (3D distributed, temperature and arbitrary loads, 2D arbitrary
// loads) keep an empty row for a case without loads of that kind: a reader takes an empty
// row of a case as no load; a row that is there holds every bar.

#include <string>
#include <utility>

#include "model/model.h"

/// Brings every table of `m` to at least its count: missing rows are added as the table's
/// new row (model/tabelbeschrijving.h `NieuweWaarde`: zero, free or true; a row of numbers
/// with its columns). A row present keeps its width (a portal drawn in a space frame holds
/// rows of the plane's width). A count below 0 counts as 0. Nothing that is present is
/// changed or removed.
void MaakTabellenOpMaat(Model& m);

/// The first table of `m` that is shorter than its count, as "StEig.SE: 2 rows of 3" or
/// "KnoopBelastingen[0]: 6 rows of 9"; empty when every table holds its count (what
/// MaakTabellenOpMaat establishes).
std::string TabelBuitenMaat(const Model& m);

/// `f(model)` with `m` at its counts: `m` itself when it holds them (every model whose
/// counts have settled), else a copy brought to them, so that a check or a writer started
/// while a window has a count ahead of its table reads the freshly sized rows and no table
/// beyond its end.
template <class F>
decltype(auto) MetTabellenOpMaat(const Model& m, F&& f) {
  if (TabelBuitenMaat(m).empty()) return std::forward<F>(f)(m);
  Model opMaat = m;
  MaakTabellenOpMaat(opMaat);
  return std::forward<F>(f)(static_cast<const Model&>(opMaat));
}
