#pragma once
// A planted header for the include-order check (never compiled): ours before the standard
// library.

#include <QString>

#include "model/model.h"
#include <vector>
