// A planted file for the check that sources compile alone (never built): it uses
// std::vector but includes only <string>; with the planted precompiled header before it, it
// would compile.
#include <string>

std::vector<std::string> Namen() { return {"a", "b"}; }
