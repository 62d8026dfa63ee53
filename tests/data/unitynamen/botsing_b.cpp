// A planted window file (never compiled): the second helper T.
#include <string>

namespace {

std::string T(int n) { return std::to_string(n + 1); }

}  // namespace

std::string TekstB() { return T(2); }
