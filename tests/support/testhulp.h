#pragma once
// Helpers shared by the tests.

#include <filesystem>
#include <string>

/// Expects |actual - expected| <= relTol * max(|expected|, tiny); NaN always fails.
#define ExpectRel(actual, expected, relTol) \
  ::kvtest::ExpectRelImpl((actual), (expected), (relTol), #actual, __FILE__, __LINE__)

namespace kvtest {
void ExpectRelImpl(double actual, double expected, double relTol, const char* wat,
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
}  // namespace kvtest
