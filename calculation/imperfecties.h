#pragma once
// The node deviations (imperfections) of a non-linear run: added to the coordinates of the
// calculation's own copy of the model, so that the model as entered keeps its coordinates.

class Model;

/// The node deviations of `m` added to its coordinates (X and Y in a plane frame, X, Y and
/// Z in a space frame, as far as given) when `ImperfectieAangegeven` is on; nodes beyond
/// the deviation table (such as nodes a calculation appended) stay where they are.
void VoegImperfectiesToe(Model& m);
