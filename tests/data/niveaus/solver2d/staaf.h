#pragma once
// Planted tree of the include check: a sound include downward.
#include "core/model.h"
