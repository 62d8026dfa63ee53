#pragma once
// The workbooks of the 3D load tables (workbooks/werkboekuitwisseling.h, workbooks/werkboekbelastingen.h):
// every base case on a sheet of its own ("Load no.  k"), the arbitrary loads on three per
// case ("X-direction; Load no.  k", then Y and Z); the workbook opens on the sheet the
// table shows. An import reads every case, checks it and writes all of them at once; a
// refused cell changes no case. The distances to the shear centre are never exchanged:
// they stay with their bar, or with their position in a list of point loads.
//
// Node loads: row k + 1 node k (by column A), B-G Fx, Fy, Fz, Mx, My, Mz.
// Distributed loads: row b + 1 bar b (by column A): B node I, C-E the loads along X, Y, Z
// at node I, F node J, G-I at node J, J the flag ("  Y" or "  N"); the node columns are
// locked and not read.
// Temperature loads: row b + 1 bar b (by column A): B the mean, C and D the gradients along
// Y and Z, E the expansion coefficient.
// Point loads: three blocks of five columns, X in A-E, Y in F-J, Z in K-O; row 1 the
// direction, row 2 the headings, from row 3 one load per row: its position (locked, not
// read), bar, place, size and flag ("  Y" or "  N"). A direction holds the loads down to
// the last row with a bar number.
// Arbitrary loads: row b + 1 bar b (by column A): B the flag ("   Y" or "   N"), C-V the
// ten pairs of place and value.
//
// The presence flags of the temperature and arbitrary loads follow the values taken.

#include "workbooks/werkboekbelastingen.h"

WerkboekTabel KnoopBelastingWerkboek3D(ActiefBlad actief = {});
WerkboekTabel VerdeeldeBelastingWerkboek3D(ActiefBlad actief = {});
WerkboekTabel TemperatuurBelastingWerkboek3D(ActiefBlad actief = {});
WerkboekTabel PuntlastWerkboek3D(ActiefBlad actief = {});
/// Sheet 3(k − 1) + r (from 0) holds case k in direction r (0 X, 1 Y, 2 Z).
WerkboekTabel WillekeurigeBelastingWerkboek3D(ActiefBlad actief = {});
