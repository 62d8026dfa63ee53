#pragma once
// Copying the arbitrary load of one bar of a space frame to a list of bars, for one base
// case and one direction: what the copy window of the 3D arbitrary loads does with the
// model.
//
// Bars and base cases are numbered from 1; directions 0 X, 1 Y, 2 Z.

#include <string>
#include <vector>

class Model;
class Shell;
struct Instellingen;

/// Copies the arbitrary load of bar `bron` (its global flag, its ten points and its
/// distance to the shear centre) in direction `richting` of base case `geval` to every
/// bar of `lijst` ("3,4,7-10") in its order, stopping at the first number below 1 and
/// passing over the source itself. Refused with a warning, nothing copied: a source
/// outside the bars (text 4474), an empty list (text 4469), a list the parser refuses
/// (its own message). Afterwards text 4476, or text 9181 when no bar was copied to.
/// Returns the number of bars copied to, −1 when refused.
int KopieerWillekeurigeBelasting3D(Model& m, int geval, int richting, int bron, const std::string& lijst,
                                   const Instellingen& instellingen, Shell& shell, int taalOffset);

/// The copy itself, without questions or messages: bar `bron`'s arbitrary load in
/// direction `richting` of base case `geval` to every bar of `naar` in its order, stopping
/// at the first number below 1, passing over the source and numbers above the bars.
/// Returns the number of bars copied to (0 when the source, case or direction is outside
/// the model).
int KopieerWillekeurigeBelasting3D(Model& m, int geval, int richting, int bron, const std::vector<int>& naar);

/// The bars of `naar` (in its order, up to the first number below 1; the source and numbers
/// above the bars passed over) that are too short for bar `bron`'s arbitrary load in
/// direction `richting` of base case `geval`: a place of it lies beyond their end (beyond
/// 1.000001 L, the rule of the table's OK, WillekeurigeFouten3D). A copy leaves these out.
std::vector<int> StavenTeKortVoorWillekeurigeBelasting3D(const Model& m, int geval, int richting, int bron,
                                                          const std::vector<int>& naar);
