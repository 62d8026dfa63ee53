#pragma once
// Planted breach: one solver reaching sideways into the other.
#include "solver3d/berekening3d.h"
