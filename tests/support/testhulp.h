#pragma once
// Helpers shared by the tests.

#include <filesystem>
#include <string>

/// ExpectRel(actual, expected, relTol[, scale]): the one tolerance check of the tests.
/// Expects |actual − expected| ≤ relTol·max(|expected|, scale, tiny); NaN always fails.
/// Without `scale` the tolerance is relative to the expected value alone. `scale` is the
/// size of the whole the value belongs to (the largest term of a matrix or a row, the
/// largest ordinate of a line, the load behind a reaction): a term expected to be 0 or
/// small beside the others is then held to relTol of that size instead of to itself.
#define ExpectRel(actual, expected, ...) \
  ::kvtest::ExpectRelImpl((actual), (expected), __VA_ARGS__, #actual, __FILE__, __LINE__)

namespace kvtest {
void ExpectRelImpl(double actual, double expected, double relTol, const char* wat,
                   const char* file, int line);
void ExpectRelImpl(double actual, double expected, double relTol, double schaal, const char* wat,
                   const char* file, int line);

/// A fresh empty folder under the system's temporary folder, removed with its contents
/// when the object goes.
class TijdelijkeMap {
 public:
  TijdelijkeMap();
  ~TijdelijkeMap();
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;
  const std::filesystem::path& pad() const { return pad_; }
  std::string bestand(const std::string& naam) const { return (pad_ / naam).string(); }

 private:
  std::filesystem::path pad_;
};

/// The bytes of a file ("" when it cannot be read).
std::string LeesBestand(const std::string& pad);
/// Writes bytes to a file as they are.
void SchrijfBestand(const std::string& pad, const std::string& inhoud);
/// Path of a fixture under tests/data.
std::string TestData(const std::string& naam);
/// The folder tests/data of the source tree (absolute). This and BronMap() are held by one
/// generated file of the build (tests/CMakeLists.txt), the only test code that depends on
/// where the tree lies.
const char* TestDataMap();
/// The root folder of the source tree (absolute).
const char* BronMap();
}  // namespace kvtest
