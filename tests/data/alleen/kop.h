#pragma once
// A planted precompiled header for the check that sources compile alone (never built).

#include <string>
#include <vector>
