#pragma once
// After a model file is read, every load table a run, a check or a writer reads is
// brought to the model's counts by one routine, so that a file with a group left out (the
// readers accept that) cannot leave two parallel tables of different lengths.

class Model;

/// Sizes the bar-load tables of a 2D model to its counts: every kind's case table and
/// count table to AantalBasisBelastingen + 1 rows; in each case the parallel fields of a
/// kind to its count + 1. A count larger than the loads actually present (a group left
/// out of the file) becomes the number present, so that no load is made up. The
/// arbitrary loads: a case marked as loaded without a row of loads is unmarked.
/// Never allocates more than the counts and the loads present need.
void MaakBelastingTabellenPassend2D(Model& m);

/// The same for a 3D model: the point-load counts per case and direction become at most
/// the point loads present; the case tables get AantalBasisBelastingen + 1 rows.
void MaakBelastingTabellenPassend3D(Model& m);
