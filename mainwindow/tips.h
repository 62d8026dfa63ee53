#pragma once
// The tips of the day: a plain-text file of pairs of lines, a tip followed by the help
// context number that explains it. The first tip is drawn at random among the tips; "next"
// goes on from the tip shown to the next one in file order, and from the last to the first.

#include <optional>
#include <random>
#include <string>
#include <vector>

/// The tips file named by text 267 of the language, in the tips folder of the data folder.
std::string TipBestandPad(const std::string& naam);

class TipLijst {
 public:
  /// Reads the file; false (the list empty) when the name is empty, the file cannot be
  /// read or it holds fewer than two lines.
  bool Laad(const std::string& pad);
  /// Takes the lines of a file already read (the same rule: at least two lines).
  bool Zet(std::vector<std::string> regels);

  /// Draws the first tip: a line index at random, drawn again while it is odd (at most
  /// 1000 draws). Returns the line index of the tip shown.
  std::size_t KiesEerste(std::mt19937& toeval);

  /// The next tip: two lines on, from the end back to the start, until the line after the
  /// tip reads as a whole number (at most 1000 steps).
  void Volgende();

  /// The line index of the tip shown.
  std::size_t Huidig() const { return huidig_; }
  /// The tip shown; "" when the list is empty.
  std::string Tip() const;
  /// The help context of the tip shown (the line after it read as a whole number).
  std::optional<int> Onderwerp() const;

  const std::vector<std::string>& Regels() const { return regels_; }

 private:
  std::vector<std::string> regels_;
  std::size_t huidig_ = 0;
};

/// A line read as a whole number (blanks around it allowed); none otherwise.
std::optional<int> AlsGeheelGetalTip(const std::string& regel);
