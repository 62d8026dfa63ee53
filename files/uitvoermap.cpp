#include "files/uitvoermap.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNaamLengte = 24;  // characters of the job caption's name part

/// The absolute, normalised form of a path that may not exist (yet).
fs::path Normaal(const std::string& pad) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(fs::path(pad), ec), ec);
  if (ec) p = fs::absolute(fs::path(pad), ec).lexically_normal();
  return p;
}

/// True when `p` is `basis` or lies inside it (compared by whole path components).
bool BinnenUitvoermap(const fs::path& p, const fs::path& basis) {
  auto b = basis.begin(), be = basis.end();
  // A trailing separator gives an empty last component; it is no part of the folder.
  if (!basis.empty() && basis.filename().empty()) be = std::prev(be);
  auto q = p.begin();
  for (; b != be; ++b, ++q)
    if (q == p.end() || *q != *b) return false;
  return true;
}

std::string StandaardGebruikersMap() {
  const char* thuis = std::getenv("HOME");
  return (fs::path(thuis && *thuis ? thuis : "/tmp") / "Documents" / "Kalvoran").string();
}

}  // namespace

UitvoerMappen& uitvoerMappen() {
  static UitvoerMappen mappen{StandaardGebruikersMap(), {BronDataMap()}};
  return mappen;
}

bool IsBeschermdeMap(const std::string& map, const UitvoerMappen& mappen) {
  std::string klein = map;
  std::transform(klein.begin(), klein.end(), klein.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (klein.find("program files") != std::string::npos) return true;
  if (map.empty()) return false;
  const fs::path p = Normaal(map);
  return std::any_of(mappen.Beschermd.begin(), mappen.Beschermd.end(), [&](const std::string& b) {
    return !b.empty() && BinnenUitvoermap(p, Normaal(b));
  });
}

bool MapBeschrijfbaar(const std::string& map, const UitvoerMappen& mappen) {
  return MapBestaat(map) && ::access(map.c_str(), W_OK | X_OK) == 0 && !IsBeschermdeMap(map, mappen);
}

bool BestandBeschrijfbaar(const std::string& pad, const UitvoerMappen& mappen) {
  std::error_code ec;
  if (pad.empty() || !MapBeschrijfbaar(MapVan(fs::absolute(pad, ec).string()), mappen)) return false;
  return !fs::exists(pad, ec) || ::access(pad.c_str(), W_OK) == 0;
}

std::string UitvoerMapNaam(const std::string& voorkeur, const UitvoerMappen& mappen) {
  return MetScheidingsteken(MapBeschrijfbaar(voorkeur, mappen) ? voorkeur : mappen.Gebruiker);
}

std::string UitvoerMap(const std::string& voorkeur, const UitvoerMappen& mappen) {
  const std::string map = UitvoerMapNaam(voorkeur, mappen);
  std::error_code ec;
  if (!MapBestaat(map)) fs::create_directories(map, ec);  // a failure shows when the file is written
  return map;
}

std::string MapVan(const std::string& pad) {
  const std::size_t scheiding = pad.find_last_of('/');
  if (scheiding == std::string::npos) return {};
  return scheiding == 0 ? "/" : pad.substr(0, scheiding);
}

void ControleBeschermdeMap(std::string& map, Instellingen& instellingen,
                           const std::string& voorbeeldenDirectory, Shell& shell,
                           const UitvoerMappen& mappen) {
  if (!IsBeschermdeMap(map, mappen)) return;

  if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  const int t = instellingen.TaalOffset;
  shell.Waarschuwing(TResourceLocalizer::Tekst(t, 5182) + map + TResourceLocalizer::Tekst(t, 5183) +
                     voorbeeldenDirectory);

  std::error_code ec;
  std::filesystem::create_directories(voorbeeldenDirectory, ec);
  if (!std::filesystem::is_directory(voorbeeldenDirectory)) {
    map.clear();
    throw EKalvoFout("Cannot create " + voorbeeldenDirectory);
  }
  DefaultDirectoryVoorbeelden(map, instellingen, voorbeeldenDirectory);
}

void DefaultDirectoryVoorbeelden(std::string& map, Instellingen& instellingen,
                                 const std::string& voorbeeldenDirectory) {
  instellingen.DefaultDirectory = MetScheidingsteken(voorbeeldenDirectory);
  map = instellingen.DefaultDirectory;
  SchrijfDefaultDirectory(instellingen);
}

std::string KorteBestandsNaam(const std::string& pad, int taalOffset) {
  const auto scheiding = pad.find_last_of("/\\:");
  const std::string naam = scheiding == std::string::npos ? pad : pad.substr(scheiding + 1);
  const auto punt = naam.rfind('.');
  const std::string romp = punt == std::string::npos ? naam : naam.substr(0, punt);
  std::string resultaat = romp;
  if (AantalTekens(romp) > kMaxNaamLengte) resultaat = EersteTekens(romp, kMaxNaamLengte) + "...";
  return TResourceLocalizer::Tekst(taalOffset, 1987) + resultaat;
}
