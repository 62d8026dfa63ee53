#pragma once
// The sheets of the bar table and of the 2D table of bars on elastic bedding, for the
// exchange with a spreadsheet (workbooks/werkboekuitwisseling.h).
//
// Bars (title 4389): column A the bar's number (locked: rows are matched to their bars by
// it), B node I, C node J. The import sets the bar count to the number of rows (new bars
// take the properties of the last bar, core ZetAantalStaven) and refuses a node number
// that is no node of the model.
// The sheet of the springs is the table's own (tables/verentabel.h).
// Bedding (title 1399): A the bar, B the bedding constant.

#include "workbooks/werkboekuitwisseling.h"

WerkboekTabel StavenWerkboek();
WerkboekTabel BeddingWerkboek2D();
