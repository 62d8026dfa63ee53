#pragma once
// The sheet of the 3D table of bars on elastic bedding, for the exchange with a spreadsheet
// (workbooks/werkboekuitwisseling.h); the sheet of the springs is the table's own
// (tables/verentabel.h).
//
// Bedding (title 1399): A the bar, B the constant along local y, C along local z.

#include "workbooks/werkboekuitwisseling.h"

WerkboekTabel BeddingWerkboek3D();
