// A planted test file (never compiled): the second helper T, in its own file's namespace.
#include <string>

namespace eigen_b_test {
namespace {

std::string T(int n) { return std::to_string(n + 1); }

}  // namespace
}  // namespace eigen_b_test
