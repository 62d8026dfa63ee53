#pragma once
// The workbooks of the 2D load tables (workbooks/werkboekuitwisseling.h, workbooks/werkboekbelastingen.h):
// every base case on a sheet of its own ("Load no.  k"), the workbook opening on the case
// the table shows. An import reads every case, checks it and writes all of them at once;
// a refused cell changes no case.
//
// Node loads: row 1 headings (node, F-Xaxis, F-Yaxis, Moment), row k + 1 node k: A the node
// (locked), B-D the X force, the Y force and the moment. The rows are matched to their
// nodes by column A. The counts of the loads of every case are taken anew.
//
// Bar loads held as lists (distributed, block, triangular, point, moment, temperature):
// one load per row, column A its bar and then the kind's values, in the order of the
// table's columns; the kinds with a global flag end with it ("     Y" or "     N") and
// have a second heading row (" [Y/N]" over the flag), so their loads start at row 3; the
// moment and temperature sheets start at row 2. A case holds the loads down to the last
// row with a bar number. Two temperature loads on one bar are refused, as the table's OK
// refuses them.
//
// Arbitrary loads: row b + 1 bar b (by column A): B the flag ("  Y" or "  N"), C the
// angle, D to W the ten pairs of place and value. Every bar's load must pass the table's
// rules (pairs in use first, places not going back, on the bar); the presence flags follow
// the values.

#include "loads2d/staafbelastinglijst.h"
#include "workbooks/werkboekbelastingen.h"

WerkboekTabel KnoopBelastingWerkboek2D(ActiefBlad actief = {});
/// A list kind (1 to 6).
WerkboekTabel StaafBelastingWerkboek2D(StaafLastSoort2D soort, ActiefBlad actief = {});
/// `emacht`: lengths in refusals in the scientific number format (UitvoerEmachtFormaat).
WerkboekTabel WillekeurigeBelastingWerkboek2D(bool emacht, ActiefBlad actief = {});
