#pragma once
// Planted breach: an engine folder that has no level in the table.
#include "core/model.h"
