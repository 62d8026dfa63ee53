#pragma once
// Helpers shared by the tests of the 2D and the 3D model file.

#include <string>
#include <utility>
#include <vector>

namespace kvtest {

/// A real in the file's R form: the value of a free direction (1.1e28).
inline const std::string Vrij = " 1.10000000000000E+0028";

/// The 1-based line of `tekst` on which the character at `positie` stands.
inline int RegelVan(const std::string& tekst, std::size_t positie) {
  int regel = 1;
  for (std::size_t i = 0; i < positie && i < tekst.size(); ++i)
    if (tekst[i] == '\n') ++regel;
  return regel;
}

/// `tekst` with its first `oud` replaced by `nieuw`, and the line of the first character
/// that differs (the value the reader is to stumble on); 0 when `oud` is not in `tekst`.
inline std::pair<std::string, int> Vervang(std::string tekst, const std::string& oud,
                                           const std::string& nieuw) {
  const std::size_t p = tekst.find(oud);
  if (p == std::string::npos) return {tekst, 0};
  std::size_t d = 0;
  while (d < oud.size() && d < nieuw.size() && oud[d] == nieuw[d]) ++d;
  tekst.replace(p, oud.size(), nieuw);
  return {tekst, RegelVan(tekst, p + d)};
}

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
