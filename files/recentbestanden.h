#pragma once
// A list of recently used files, most recent first, as the file menu shows it: a fixed
// number of slots (an empty string is an empty slot), stored in an INI file under one
// section with the keys "0", "1", ... The program keeps two: the text files of the report
// editor ("TEXTEDIT.INI", section "MRU", 5 slots) and the model files ("GEGEVENS.INI",
// section "MRUG", 10 slots). The INI files lie beside the settings store.

#include <string>
#include <vector>

class RecenteBestanden {
 public:
  /// A list of `laatsteIndex` + 1 empty slots.
  explicit RecenteBestanden(int laatsteIndex);

  /// Puts `pad` first: every equal entry (exact comparison) is removed, the list is cut
  /// or filled to `laatsteIndex` entries, and the path inserted at index 0.
  void Update(const std::string& pad);

  /// Empties every slot.
  void Wis();

  const std::vector<std::string>& Lijst() const { return lijst_; }
  int LaatsteIndex() const { return laatsteIndex_; }

  /// Reads the slots from `sectie` of the INI file `pad`; missing keys (or a missing
  /// file) give empty slots.
  void Lees(const std::string& pad, const std::string& sectie);
  /// Writes every slot, the empty ones as empty values. Throws std::runtime_error when the
  /// file cannot be written.
  void Schrijf(const std::string& pad, const std::string& sectie) const;

 private:
  int laatsteIndex_;
  std::vector<std::string> lijst_;
};

/// The INI file of the recent text files: "TEXTEDIT.INI" in the folder of the settings
/// store.
std::string RecenteTekstBestandenIni();

/// The program's list of recent text files (5 slots), read from RecenteTekstBestandenIni()
/// on first use.
RecenteBestanden& RecenteTekstBestanden();

/// Reads the program's list again (after the settings store moved, in tests).
void LeesRecenteTekstBestanden();

/// Writes the program's list to RecenteTekstBestandenIni(). Throws std::runtime_error.
void BewaarRecenteTekstBestanden();
