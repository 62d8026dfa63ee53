#pragma once
// Planted breach: the model layer reaching up into a solver.
#include "solver2d/berekening2d.h"
