#pragma once
// The refusal of a cell in a table whose rows are positions (springs, bedded bars), not
// nodes or bars: as CelFoutTekst, with the row named ("Line 3, X-direction [kN/m]: ...").

#include <string>

#include "core/tabelcellen.h"

std::string RegelCelFoutTekst(int taalOffset, int regel, const std::string& kolom, const std::string& tekst,
                              CelFoutSoort soort, int hoogste = 0);
