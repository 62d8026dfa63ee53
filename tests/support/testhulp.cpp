/*
 * Compares numbers within a relative tolerance, reporting failures at the caller's line, and gives
 * tests a temporary folder and byte-exact file access.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "support/testhulp.h"

namespace kvtest {

void ExpectRelImpl(double actual, double expected, double relTol, const char* wat,
                   const char* file, int line) {
  ExpectRelImpl(actual, expected, relTol, 0.0, wat, file, line);
}

void ExpectRelImpl(double actual, double expected, double relTol, double schaal, const char* wat,
                   const char* file, int line) {
  // std::max would silently pass over a NaN scale here, so it is caught first.
  if (std::isnan(schaal)) {
    ADD_FAILURE_AT(file, line) << wat << ": the scale of the comparison is NaN";
    return;
  }
  // With expected 0, scale 200 and relTol 1e-6 the allowed error is 2e-4. The 1e-300 keeps the
  // division below defined when both are 0.
  const double s = std::max({std::fabs(expected), std::fabs(schaal), 1e-300});
  const double fout = std::fabs(actual - expected);
  // Negated so that a NaN difference, for which every comparison is false, fails too.
  if (!(fout <= relTol * s)) {
    std::ostringstream waarvan;
    if (s > std::fabs(expected)) waarvan << " of the scale " << s;
    ADD_FAILURE_AT(file, line) << wat << " = " << actual << ", expected " << expected
                               << " within relative " << relTol << waarvan.str() << " (off by "
                               << fout / s << ")";
  }
}

TijdelijkeMap::TijdelijkeMap() {
  std::random_device rd;
  for (int i = 0; i < 100; ++i) {
    auto p = std::filesystem::temp_directory_path() /
             ("kvtest-" + std::to_string(rd()) + "-" + std::to_string(i));
    // False means the name already exists; the next round then draws another, so an existing
    // folder is never adopted.
    if (std::filesystem::create_directory(p)) {
      pad_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TijdelijkeMap::~TijdelijkeMap() {
  // The error code overloads keep the destructor from throwing. Owner rights come back first,
  // since a folder without them cannot be emptied.
  std::error_code ec;
  std::filesystem::permissions(pad_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(pad_, ec);
}

std::string LeesBestand(const std::string& pad) {
  std::ifstream f(pad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void SchrijfBestand(const std::string& pad, const std::string& inhoud) {
  std::ofstream f(pad, std::ios::binary);
  f << inhoud;
}

std::string TestData(const std::string& naam) {
  // Built in place: GCC 12 warns falsely on `string + "/" + naam` once inlined.
  std::string pad = TestDataMap();
  pad += '/';
  pad += naam;
  return pad;
}

}  // namespace kvtest
