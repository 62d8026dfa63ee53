/*
 * Turns the program's arguments into one normalized path and lets its extension decide which model
 * file goes with it. For a report, the name of the input file is derived from the report's name
 * and then looked up on disk, first exactly and then with the extension in other letter case. The
 * path of an input file is not checked for existence here.
 */
#include "mainwindow/opdrachtregel.h"

#include <filesystem>
#include <system_error>

#include "core/algemeen.h"
#include "mainwindow/bestandsnamen.h"

namespace fs = std::filesystem;

OpdrachtregelBestand LeesOpdrachtregel(const std::vector<std::string>& argumenten,
                                       const std::string& huidigeMap) {
  OpdrachtregelBestand r;
  std::string pad;
  for (const std::string& a : argumenten) {
    if (a.empty()) continue;
    if (!pad.empty()) pad += ' ';
    pad += a;
  }
  // Arguments that hold nothing but blanks count as no path, so the kind stays Geen.
  if (pad.find_first_not_of(' ') == std::string::npos) return r;

  fs::path p = fs::path(pad);
  if (p.is_relative() && !huidigeMap.empty()) p = fs::path(huidigeMap) / p;
  // Works on the text alone: "/a/b/../c.kvi" becomes "/a/c.kvi" without consulting the disk, so
  // symbolic links are not resolved.
  r.pad = p.lexically_normal().string();

  const std::string ext = ExtensieHoofdletters(r.pad);
  if (ext == ".KVI") {
    r.soort = OpdrachtregelSoort::Invoer2D;
    r.invoerPad = r.pad;
  } else if (ext == ".K3I") {
    r.soort = OpdrachtregelSoort::Invoer3D;
    r.invoerPad = r.pad;
  } else if (ext == ".KVU") {
    r.soort = OpdrachtregelSoort::Uitvoer2D;
    r.invoerPad = InvoerBijUitvoer(r.pad);
  } else if (ext == ".K3U") {
    r.soort = OpdrachtregelSoort::Uitvoer3D;
    r.invoerPad = InvoerBijUitvoer(r.pad);
  } else {
    // invoerPad stays empty here, while pad still names the file.
    r.soort = OpdrachtregelSoort::Anders;
  }
  return r;
}

std::string InvoerBijUitvoer(const std::string& uitvoerPad) {
  if (uitvoerPad.empty()) return uitvoerPad;
  std::string invoer = uitvoerPad;
  const char laatste = invoer.back();
  invoer.back() = (laatste >= 'a' && laatste <= 'z') ? 'i' : 'I';

  std::error_code fout;
  if (fs::exists(fs::path(invoer), fout)) return invoer;

  // The same name with the extension in other letters.
  const fs::path gezocht = fs::path(invoer);
  // A bare file name has an empty parent path, which cannot be listed, hence ".".
  const fs::path map = gezocht.has_parent_path() ? gezocht.parent_path() : fs::path(".");
  const std::string stam = ZonderExtensie(gezocht.filename().string());
  const std::string ext = ExtensieHoofdletters(invoer);
  // The error code replaces exceptions: a folder that cannot be read ends the loop, and the
  // derived name is returned although no such file was found.
  for (fs::directory_iterator it(map, fout), eind; !fout && it != eind; it.increment(fout)) {
    const std::string naam = it->path().filename().string();
    if (ZonderExtensie(naam) == stam && ExtensieHoofdletters(naam) == ext &&
        it->is_regular_file(fout))
      return (map / it->path().filename()).string();
  }
  return invoer;
}
