#pragma once
// Moved to core/ so that the 2D and 3D drawings share it.
#include "core/svgcanvas.h"
