/*
 * Keeps the lines of a tips file in one flat list, with tips at even indexes and their help
 * numbers at the odd ones after them. Laad reads and splits the file and hands the lines to Zet,
 * which resets the position. KiesEerste and Volgende then move huidig_, from which Tip and
 * Onderwerp read.
 */
#include "mainwindow/tips.h"

#include <sstream>

#include "files/datamap.h"
#include "files/textfile.h"

std::string TipBestandPad(const std::string& naam) {
  return naam.empty() ? std::string() : DataBestand("tips/" + naam);
}

std::optional<int> AlsGeheelGetalTip(const std::string& regel) {
  const auto begin = regel.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  const auto eind = regel.find_last_not_of(" \t\r");
  const std::string kern = regel.substr(begin, eind - begin + 1);
  try {
    std::size_t gelezen = 0;
    const int n = std::stoi(kern, &gelezen);
    // The whole text must be used up: "12a" stops after two of three characters and gives none.
    // Overflow throws and also ends as none.
    if (gelezen == kern.size()) return n;
  } catch (...) {
  }
  return std::nullopt;
}

bool TipLijst::Laad(const std::string& pad) {
  regels_.clear();
  if (pad.empty()) return false;
  std::string inhoud;
  try {
    inhoud = ReadFileBytes(pad);
  } catch (...) {
    return false;
  }
  std::vector<std::string> regels;
  std::istringstream in(inhoud);
  std::string regel;
  while (std::getline(in, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    regels.push_back(regel);
  }
  return Zet(std::move(regels));
}

bool TipLijst::Zet(std::vector<std::string> regels) {
  regels_.clear();
  huidig_ = 0;
  if (regels.size() < 2) return false;
  regels_ = std::move(regels);
  return true;
}

std::size_t TipLijst::KiesEerste(std::mt19937& toeval) {
  if (regels_.empty()) return 0;
  std::uniform_int_distribution<std::size_t> kies(0, regels_.size() - 1);
  std::size_t i = kies(toeval);
  // When all draws come out odd, the last one is kept, which bounds the loop.
  for (int poging = 1; poging < 1000 && i % 2 == 1; ++poging) i = kies(toeval);
  huidig_ = i;
  return i;
}

void TipLijst::Volgende() {
  if (regels_.size() < 2) return;
  for (int stap = 0; stap < 1000; ++stap) {
    huidig_ += 2;
    // With six lines, index 4 goes to 6 and so back to 0; from an even index the position stays
    // even.
    if (huidig_ >= regels_.size()) huidig_ = 0;
    if (huidig_ + 1 < regels_.size() && AlsGeheelGetalTip(regels_[huidig_ + 1])) break;
  }
}

std::string TipLijst::Tip() const { return huidig_ < regels_.size() ? regels_[huidig_] : std::string(); }

std::optional<int> TipLijst::Onderwerp() const {
  return huidig_ + 1 < regels_.size() ? AlsGeheelGetalTip(regels_[huidig_ + 1]) : std::nullopt;
}
