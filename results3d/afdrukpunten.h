#pragma once
// The printed points of the numeric reports live with the per-bar distributions, so that
// the 2D and the 3D reports share them: bardiagrams/afdrukpunten.h.
#include "bardiagrams/afdrukpunten.h"
