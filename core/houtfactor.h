#pragma once
// The partial material factor of a timber bar (`GammaMHout`), by
// which the 2D stiffness and load routines divide E when `SpanningsControleEC5` is set.
// It lives here until the timber checks provide it; then this one goes.

class Model;

/// γM of bar `staaf` (1-based): `HoutMateriaalfactorWaarde` when non-zero, else 1.0;
/// a negative entry is replaced by the factor of the first set kind flag (1.25 glued
/// laminated timber, 1.2 LVL/plywood/OSB, 1.3 any other kind or none).
double GammaMHout(const Model& m, int staaf);
