#include "files/uitvoermap.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "core/algemeen.h"
#include "core/eigenmap.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "core/svgcanvas.h"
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

/// Whether `map` is `basis` or lies inside it, both made absolute and normal.
bool InMap(const std::string& map, const std::string& basis) {
  return !map.empty() && !basis.empty() && BinnenUitvoermap(Normaal(map), Normaal(basis));
}

}  // namespace

std::string StandaardGebruikersMap() {
  // Without a home folder the root's, as Qt takes it: never a folder others share (where
  // it cannot be made, what would go there is refused with a message).
  const std::string thuis = ThuisMap();
  return (fs::path(thuis.empty() ? "/" : thuis) / "Documents" / "Kalvoran").string();
}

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
  // The user's folder is made the user's alone; one that is not theirs, or that cannot be
  // made, is refused when the file is written (EigenMapWeigering).
  if (!MapBestaat(map)) MaakEigenMap(map);
  return map;
}

std::string EigenMapWeigering(const std::string& map, const UitvoerMappen& mappen) {
  // The folder taken as the user's own; what the user keeps in it is the user's affair.
  for (const std::string& eigen : {mappen.Gebruiker, VoorbeeldMap()})
    if (InMap(map, eigen))
      if (std::string reden = EigenMapBeletsel(eigen); !reden.empty()) return reden;
  return {};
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
  // Inside the user's folder a folder of the user's own, as that folder.
  if (InMap(voorbeeldenDirectory, mappen.Gebruiker)) MaakEigenMap(voorbeeldenDirectory);
  else std::filesystem::create_directories(voorbeeldenDirectory, ec);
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
