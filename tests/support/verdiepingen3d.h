#pragma once
// A space frame built storey by storey as the grid plane dialog builds it: the first storey
// drawn (four clamped feet, four columns, a square floor of beams at Z = 3), its floor copied
// with the beams to Z = 6 and on to Z = 9, and the columns between the floors added as the bar
// input adds them. Kept apart from the tests that calculate it: the solver's and the 3D
// plot's bar geometry carry one name.

class Model;

namespace kvtest3d {

/// The frame of three storeys; `kopieen` receives what each of the two copies added
/// (nodes, bars), in order.
Model DrieVerdiepingen(int (&kopieen)[2][2]);

}  // namespace kvtest3d
