/*
 * Finds the data folder by looking at the disk anew on each call, and builds file paths inside it.
 * ZetProgrammaMap must run before any lookup that should see the program's own folder.
 */
#include "files/datamap.h"

#include <filesystem>

namespace {

std::string& GekozenProgrammaMap() {
  static std::string map;
  return map;
}

}  // namespace

void ZetProgrammaMap(const std::string& map) { GekozenProgrammaMap() = map; }

std::string DataMap() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string& programma = GekozenProgrammaMap();
  if (!programma.empty()) {
    for (const fs::path& p : {fs::path(programma) / "data", fs::path(programma) / ".." / "share" / "kalvoran"}) {
      // A bare "data" folder is passed over: a candidate counts only when it holds texts or help.
      if (fs::is_directory(p / "texts", ec) || fs::is_directory(p / "help", ec))
        return p.lexically_normal().string();
    }
  }
  return fs::path(BronDataMap()).lexically_normal().string();
}

std::string DataBestand(const std::string& deel) {
  return (std::filesystem::path(DataMap()) / deel).string();
}

std::string UitlegPlaatje(const std::string& naam, int TaalKeuzeNr) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Other languages, and a missing translated drawing, fall through to the common one.
  if (TaalKeuzeNr == 1 || TaalKeuzeNr == 3) {
    const std::string taal = DataBestand("pictures/" + naam + (TaalKeuzeNr == 1 ? ".nl.svg" : ".de.svg"));
    if (fs::is_regular_file(taal, ec)) return taal;
  }
  const std::string elk = DataBestand("pictures/" + naam + ".svg");
  return fs::is_regular_file(elk, ec) ? elk : std::string();
}
