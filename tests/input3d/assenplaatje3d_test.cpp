// The explanatory picture of the 3D coordinate table (data/pictures/assen3d*.svg) shows the
// global axes as the program computes with them: a right-handed system, X × Y = Z. The
// picture is an oblique drawing: an axis drawn to the lower left comes toward the viewer,
// one drawn to the upper right goes away from him; horizontal and vertical axes lie in the
// paper.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "support/testhulp.h"

namespace assenplaatje3d_test {
namespace {

struct Richting {
  double x = 0, y = 0, z = 0;  // right, up, toward the viewer
};

std::string LeesPlaatje(const std::string& naam) {
  std::ifstream f(std::string(kvtest::BronMap()) + "/data/pictures/" + naam);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

/// The axes of the picture: each line from the common origin, named by the one-letter
/// label nearest to its far end.
std::map<char, Richting> Assen(const std::string& svg) {
  const std::regex lijn(R"re(<line x1="(\d+)" y1="(\d+)" x2="(\d+)" y2="(\d+)")re");
  const std::regex tekst(R"re(<text x="(\d+)" y="(\d+)"[^>]*>([XYZ])</text>)re");
  std::map<char, std::array<double, 2>> labels;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tekst); it != std::sregex_iterator(); ++it)
    labels[(*it)[3].str()[0]] = {std::stod((*it)[1]), std::stod((*it)[2])};
  std::map<char, Richting> assen;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), lijn); it != std::sregex_iterator(); ++it) {
    const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]);
    const double x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
    char naam = '?';
    double naast = 1e9;
    for (const auto& [c, p] : labels) {
      const double d = std::hypot(p[0] - x2, p[1] - y2);
      if (d < naast) naast = d, naam = c;
    }
    const double dx = x2 - x1, dy = y1 - y2;  // dy upward on the paper
    Richting r;
    if (std::abs(dy) < 1e-9) r.x = dx > 0 ? 1 : -1;
    else if (std::abs(dx) < 1e-9) r.y = dy > 0 ? 1 : -1;
    else r.z = (dx < 0 && dy < 0) ? 1 : -1;
    assen[naam] = r;
  }
  return assen;
}

TEST(AssenPlaatje3D, TekentEenRechtsdraaiendStelsel) {
  for (const char* naam : {"assen3d.svg", "assen3d.nl.svg"}) {
    SCOPED_TRACE(naam);
    const std::string svg = LeesPlaatje(naam);
    ASSERT_FALSE(svg.empty());
    const auto a = Assen(svg);
    ASSERT_EQ(a.size(), 3u);
    const Richting X = a.at('X'), Y = a.at('Y'), Z = a.at('Z');
    // (X × Y) · Z: +1 for a right-handed system, −1 for its mirror image.
    const double cx = X.y * Y.z - X.z * Y.y, cy = X.z * Y.x - X.x * Y.z, cz = X.x * Y.y - X.y * Y.x;
    EXPECT_DOUBLE_EQ(cx * Z.x + cy * Z.y + cz * Z.z, 1.0);
    // Z up, as in the 3D plot.
    EXPECT_DOUBLE_EQ(Z.y, 1.0);
  }
}

}  // namespace
}  // namespace assenplaatje3d_test
