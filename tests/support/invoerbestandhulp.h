#pragma once
// Helpers shared by the tests of the 2D and the 3D model file.

#include <string>
#include <vector>

namespace kvtest {

/// A real in the file's R form: the value of a free direction (1.1e28).
inline const std::string Vrij = " 1.10000000000000E+0028";

/// The lines of `tekst` (CR LF ends) from the line `opening` up to and including the
/// first "&End" after it.
inline std::vector<std::string> Sectie(const std::string& tekst, const std::string& opening) {
  std::vector<std::string> regels;
  std::size_t p = 0;
  bool binnen = false;
  while (p < tekst.size()) {
    const std::size_t e = tekst.find("\r\n", p);
    const std::string r = tekst.substr(p, e == std::string::npos ? std::string::npos : e - p);
    p = e == std::string::npos ? tekst.size() : e + 2;
    if (r == opening) binnen = true;
    if (binnen) regels.push_back(r);
    if (binnen && r == "&End") break;
  }
  return regels;
}

}  // namespace kvtest
