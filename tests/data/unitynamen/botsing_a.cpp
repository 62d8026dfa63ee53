// A planted window file (never compiled): its text helper T clashes with botsing_b.cpp's
// once both land in one batch.
#include <string>

namespace {

std::string T(int n) { return std::to_string(n); }

}  // namespace

std::string TekstA() { return T(1); }
