// A planted file for the check that sources compile alone (never built): it uses std::vector
// through its own header eigen.h, which the test of the check's cache changes between checks.
#include "eigen.h"

std::vector<std::string> Namen() { return {"a", "b"}; }
