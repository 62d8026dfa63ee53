/*
 * Splits the text of a changes file into versions with their notes, and lays those out again as
 * display lines. LeesWijzigingen goes line by line with two flags: inBlok while notes are being
 * collected, naKop just after a heading. The file's hyphen lines are dropped and WijzigingenRegels
 * makes its own, so their length in the file has no effect.
 */
#include "mainwindow/wijzigingen.h"

#include <sstream>

#include "files/datamap.h"

namespace {

bool IsLeeg(const std::string& r) { return r.find_first_not_of(" \t\r") == std::string::npos; }

// A heading: one word, a blank, a version number of digits and a point.
bool IsKop(const std::string& r, std::string& versie) {
  std::istringstream in(r);
  std::string woord, nummer, rest;
  // A third word means an ordinary line, so a note is not taken for a heading.
  if (!(in >> woord >> nummer) || (in >> rest)) return false;
  if (nummer.find_first_not_of("0123456789.") != std::string::npos || nummer.find('.') == std::string::npos)
    return false;
  versie = nummer;
  return true;
}

// Version 10.00 and later get the longer hyphen line.
bool VanafTien(const std::string& versie) {
  try {
    return std::stod(versie) >= 10.0;
  } catch (...) {
    // std::stod throws on a text such as ".", which IsKop accepts as a version.
    return false;
  }
}

}  // namespace

std::vector<VersieBlok> LeesWijzigingen(const std::string& inhoud) {
  std::vector<VersieBlok> blokken;
  std::istringstream in(inhoud);
  std::string regel;
  bool inBlok = false, naKop = false;
  while (std::getline(in, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    std::string versie;
    if (!inBlok) {
      if (IsKop(regel, versie)) {
        blokken.push_back({versie, {}});
        inBlok = naKop = true;
      }
      continue;
    }
    if (naKop) {
      naKop = false;
      if (!regel.empty() && regel.find_first_not_of('-') == std::string::npos) continue;
    }
    if (IsLeeg(regel)) {
      // Everything after this is skipped until the next heading. Within a block a heading is not
      // recognised, so blocks need the blank line between them.
      inBlok = false;
      continue;
    }
    blokken.back().regels.push_back(regel);
  }
  return blokken;
}

std::vector<std::string> WijzigingenRegels(const std::vector<VersieBlok>& blokken, int TaalKeuzeNr) {
  std::vector<std::string> regels;
  const std::string kop = TaalKeuzeNr == 1 ? "Versie " : "Version ";
  for (std::size_t i = 0; i < blokken.size(); ++i) {
    if (i > 0) regels.emplace_back(" ");
    regels.push_back(kop + blokken[i].versie);
    regels.emplace_back(VanafTien(blokken[i].versie) ? 19 : 17, '-');
    regels.insert(regels.end(), blokken[i].regels.begin(), blokken[i].regels.end());
  }
  return regels;
}

std::string WijzigingenBestand(int TaalKeuzeNr) {
  if (TaalKeuzeNr == 1) return DataBestand("texts/changes.nl.txt");
  if (TaalKeuzeNr >= 2 && TaalKeuzeNr <= 10) return DataBestand("texts/changes.en.txt");
  return {};
}
