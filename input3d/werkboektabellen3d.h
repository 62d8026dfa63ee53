#pragma once
// The sheets of the 3D tables of spring-supported nodes and of bars on elastic bedding, for
// the exchange with a spreadsheet (core/werkboekuitwisseling.h).
//
// Springs (title 1399, one sheet): A the node, B-G the six stiffnesses (a rigid spring goes
// out as 1.1e28; the fixed letter is taken back as rigid).
// Bedding (title 1399): A the bar, B the constant along local y, C along local z.

#include "core/werkboekuitwisseling.h"

WerkboekTabel VerenWerkboek3D();
WerkboekTabel BeddingWerkboek3D();
