// A planted test file (never compiled): its helper T lives in a namespace named after the
// file, so it never meets eigen_b_test.cpp's.
#include <string>

namespace eigen_a_test {
namespace {

std::string T(int n) { return std::to_string(n); }

}  // namespace
}  // namespace eigen_a_test
