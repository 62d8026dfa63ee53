/*
 * Keeps a fixed-length list of paths in memory and moves it to and from numbered keys in one INI
 * section. Reading goes straight through QSettings, while writing goes through IniWijziging, which
 * works on a scratch copy and replaces the file at the end. The free functions share one
 * program-wide list, held in a function-local static with a flag that makes the first use read it
 * from disk.
 */
#include "files/recentbestanden.h"

#include <QSettings>
#include <QString>

#include <filesystem>
#include <stdexcept>

#include "files/settingsstore.h"

RecenteBestanden::RecenteBestanden(int laatsteIndex)
    : laatsteIndex_(laatsteIndex), lijst_(static_cast<std::size_t>(laatsteIndex + 1)) {}

// With laatsteIndex_ 4 and slots a, b, c, d, e, adding c erases the old c, keeps four entries and
// gives c, a, b, d, e.
void RecenteBestanden::Update(const std::string& pad) {
  // 1. Remove equal entries; the last slot is not compared (step 2 drops it anyway).
  for (std::size_t i = 0; i + 1 < lijst_.size();) {
    if (lijst_[i] == pad)
      lijst_.erase(lijst_.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  // 2. Cut or fill to laatsteIndex entries, 3. insert the path first.
  lijst_.resize(static_cast<std::size_t>(laatsteIndex_));
  lijst_.insert(lijst_.begin(), pad);
}

void RecenteBestanden::Wis() {
  for (std::string& s : lijst_) s.clear();
}

void RecenteBestanden::Lees(const std::string& pad, const std::string& sectie) {
  QSettings ini(QString::fromStdString(pad), QSettings::IniFormat);
  ini.beginGroup(QString::fromStdString(sectie));
  for (int i = 0; i <= laatsteIndex_; ++i)
    lijst_[static_cast<std::size_t>(i)] = ini.value(QString::number(i), QString()).toString().toStdString();
  ini.endGroup();
}

void RecenteBestanden::Schrijf(const std::string& pad, const std::string& sectie) const {
  try {
    IniWijziging w(pad, 20000);
    QSettings& ini = w.Inhoud();
    ini.beginGroup(QString::fromStdString(sectie));
    for (int i = 0; i <= laatsteIndex_; ++i)
      ini.setValue(QString::number(i), QString::fromStdString(lijst_[static_cast<std::size_t>(i)]));
    ini.endGroup();
    w.Bewaar();
  } catch (const ERegistryException& e) {
    throw std::runtime_error("Cannot write the recent-file list " + pad + ": " + e.what());
  }
}

std::string RecenteTekstBestandenIni() {
  return (std::filesystem::path(SettingsFile()).parent_path() / "TEXTEDIT.INI").string();
}

namespace {
struct ProgrammaLijst {
  RecenteBestanden lijst{4};
  bool gelezen = false;
};
ProgrammaLijst& Programma() {
  static ProgrammaLijst p;
  return p;
}
}  // namespace

RecenteBestanden& RecenteTekstBestanden() {
  ProgrammaLijst& p = Programma();
  if (!p.gelezen) LeesRecenteTekstBestanden();
  return p.lijst;
}

void LeesRecenteTekstBestanden() {
  ProgrammaLijst& p = Programma();
  // Set here, so that a direct call also counts as the first read and RecenteTekstBestanden does
  // not read again.
  p.gelezen = true;
  p.lijst = RecenteBestanden(4);
  p.lijst.Lees(RecenteTekstBestandenIni(), "MRU");
}

void BewaarRecenteTekstBestanden() {
  // Going through RecenteTekstBestanden loads the list first if needed; a save before any use
  // would otherwise overwrite the file with empty slots.
  RecenteTekstBestanden().Schrijf(RecenteTekstBestandenIni(), "MRU");
}
