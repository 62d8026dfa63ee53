// A planted file for the include-order check (never compiled): in order, and on the planted
// list of files still to be sorted, which it no longer needs.
#include "goed.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/algemeen.h"
#include "model/model.h"

int x = 0;
#include "laat.h"
