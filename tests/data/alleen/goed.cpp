// A planted file for the check that sources compile alone (never built): it includes what
// it uses, all of the planted precompiled header among it.
#include <string>
#include <vector>

std::vector<std::string> Namen() { return {"a", "b"}; }
