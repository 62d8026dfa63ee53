/*
 * Keeps one list of recent model files for the whole program, filled from disk at first use, and
 * builds the menu captions for its entries. Access goes through RecenteInvoerBestanden, which
 * triggers the reading when needed. Changes stay in memory until the list is written.
 */
#include "mainwindow/recentebestanden.h"

#include <filesystem>
#include <vector>

#include "files/settingsstore.h"

namespace {

struct ProgrammaLijstRecentebestanden {
  RecenteBestanden lijst{9};
  bool gelezen = false;
};

ProgrammaLijstRecentebestanden& ProgrammaRecentebestanden() {
  static ProgrammaLijstRecentebestanden p;
  return p;
}

std::string ZonderAccelerator(const std::string& pad) {
  std::string s;
  for (char c : pad) {
    s += c;
    if (c == '&') s += '&';
  }
  return s;
}

}  // namespace

std::string RecenteInvoerBestandenIni() {
  return (std::filesystem::path(SettingsFile()).parent_path() / "GEGEVENS.INI").string();
}

RecenteBestanden& RecenteInvoerBestanden() {
  ProgrammaLijstRecentebestanden& p = ProgrammaRecentebestanden();
  if (!p.gelezen) LeesRecenteInvoerBestanden();
  return p.lijst;
}

void LeesRecenteInvoerBestanden() {
  ProgrammaLijstRecentebestanden& p = ProgrammaRecentebestanden();
  // Set before the reading, so a read that throws is not repeated at the next access.
  p.gelezen = true;
  p.lijst = RecenteBestanden(9);
  p.lijst.Lees(RecenteInvoerBestandenIni(), "MRUG");
}

void BewaarRecenteInvoerBestanden() {
  // Going through the accessor reads the stored list first if that has not happened yet, so saving
  // cannot replace it with an unread, empty one.
  RecenteInvoerBestanden().Schrijf(RecenteInvoerBestandenIni(), "MRUG");
}

void VerwijderUitLijst(RecenteBestanden& lijst, const std::string& pad) {
  std::vector<std::string> blijft;
  for (const std::string& s : lijst.Lijst())
    if (s != pad) blijft.push_back(s);
  // Equal sizes mean that nothing matched, so the list is left untouched.
  if (blijft.size() == lijst.Lijst().size()) return;
  // Rebuild the list in its old order: putting the entries first from the last one up
  // leaves them where they stood, moved up past the removed ones.
  lijst.Wis();
  for (auto it = blijft.rbegin(); it != blijft.rend(); ++it)
    if (!it->empty()) lijst.Update(*it);
}

std::string MRUGCaption(int index, const std::string& pad) {
  // Index 0 gives "&a" and 9 gives "&j"; a path "R&D.kvi" is shown through "R&&D.kvi".
  return std::string("&") + static_cast<char>('a' + index) + " " + ZonderAccelerator(pad);
}

std::string MRUCaption(int index, const std::string& pad) {
  return "&" + std::to_string(index + 1) + " " + ZonderAccelerator(pad);
}
