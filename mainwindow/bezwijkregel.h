#pragma once
// When the result commands refuse to show results: after a calculation that collapsed the
// displacements are indefinite (text 298), and nothing is drawn or listed from them.

class Model;
struct RekenResultaten;

/// The last calculation broke down: a singular system in the ultimate-load search, or
/// displacements beyond a quarter of the longest bar in the 2D non-linear iteration, or a
/// 3D non-linear run near collapse (not settled within its passes).
bool BezwijkenBereikt(const RekenResultaten& r);

/// The rule of the result commands (per bar, bar series, numeric output, whole
/// structure): the last calculation broke down and the model asks a non-linear
/// calculation (geometrically non-linear in 2D or 3D, plastic hinges, or plastic
/// spring-supported nodes). The envelope command never refuses.
bool ResultatenNaBezwijken(const Model& m, const RekenResultaten& r);
