/*
 * Finds out whether a path can be written and turns an obstacle into a message in the user's
 * language. ZoekSchrijfBeletsel is the centre: it probes the file and its folder and returns one
 * cause, which SchrijfBeletselTekst words. ControleSchrijfbaar and MagRapportSchrijven join the
 * two ahead of a write; SchrijfFoutTekst repeats the search after a failed one. The path length
 * check stands apart and shows its own error box. Nothing is remembered between calls, so an
 * answer holds only for the moment of asking.
 */
#include "files/bestandscontrole.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/algemeen.h"
#include "core/shell.h"
#include "texts/localizer.h"

namespace fs = std::filesystem;

namespace {

// True when a lock held through another open file description conflicts with a write:
// a record lock (traditional or open-file-description) on any byte, or a flock lock.
bool Vergrendeld(const std::string& bestand) {
  const int fd = ::open(bestand.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // A file that cannot be opened for reading counts as not locked.
  if (fd < 0) return false;
  bool slot = false;
  // The braces also zero l_pid, which the F_OFD commands demand; with another value fcntl fails.
  struct flock vraag {};
  vraag.l_type = F_WRLCK;
  vraag.l_whence = SEEK_SET;
  vraag.l_start = 0;
  vraag.l_len = 0;  // the whole file
  // The query places no lock: it overwrites vraag with a conflicting lock, or sets l_type to
  // F_UNLCK when there is none.
  if (::fcntl(fd, F_OFD_GETLK, &vraag) == 0 && vraag.l_type != F_UNLCK) slot = true;
  // A flock lock: taking an exclusive one without waiting fails while another holds one.
  if (!slot) {
    // A lock obtained here is released at once. Only EWOULDBLOCK proves another holder; other
    // errors count as no lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::flock(fd, LOCK_UN);
    else if (errno == EWOULDBLOCK)
      slot = true;
  }
  ::close(fd);
  return slot;
}

// The folder part of a path, "." for a bare name, so that access and statvfs get a folder to test:
// "out/a.k3u" gives "out", "a.k3u" gives ".".
std::string Map(const std::string& bestand) {
  const fs::path ouder = fs::path(bestand).parent_path();
  return ouder.empty() ? std::string(".") : ouder.string();
}

}  // namespace

PadLimieten PadLimietenVoor(const std::string& bestand) {
  PadLimieten l;
#ifdef PATH_MAX
  l.pad = PATH_MAX - 1;
#endif
#ifdef NAME_MAX
  l.naam = NAME_MAX;
#endif
  // The nearest folder that exists answers for the file system the file will be on.
  std::error_code ec;
  // The walk upwards ends at the root, which has no relative part. For "/home/a/new/x.k3u" without
  // a folder "new", "/home/a" is asked.
  fs::path map = fs::absolute(fs::path(bestand.empty() ? "." : bestand), ec).parent_path();
  while (!map.empty() && !fs::is_directory(map, ec) && map.has_relative_path()) map = map.parent_path();
  if (!map.empty()) {
    const long naam = ::pathconf(map.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 both on failure and for "no limit"; the default then stays.
    if (naam > 0) l.naam = static_cast<std::size_t>(naam);
    const long pad = ::pathconf(map.c_str(), _PC_PATH_MAX);
    // The path limit can only go down here, while the name limit above is replaced outright. The
    // value counts the closing zero, hence the 1 taken off.
    if (pad > 1) l.pad = std::min(l.pad, static_cast<std::size_t>(pad) - 1);
  }
  return l;
}

bool ControlePadLengte(const std::string& bestand, int taalOffset, Shell& shell) {
  if (bestand.empty()) return true;
  const PadLimieten l = PadLimietenVoor(bestand);
  // Shows the box and yields false, so that a caller can refuse in one return; soort is the text
  // number that follows the limit.
  auto weiger = [&](std::size_t limiet, int soort) {
    shell.Fout(TResourceLocalizer::Tekst(taalOffset, 9294) + " " + std::to_string(limiet) + " " +
               TResourceLocalizer::Tekst(taalOffset, soort) + "\n" + bestand);
    return false;
  };
  std::size_t begin = 0;
  // For "a/bc" (size 4) begin runs 0, 2, 5, and 5 ends the loop after the last part. Empty parts,
  // as before a leading slash, have length 0 and pass.
  while (begin <= bestand.size()) {
    std::size_t eind = bestand.find('/', begin);
    if (eind == std::string::npos) eind = bestand.size();
    if (eind - begin > l.naam) return weiger(l.naam, 9295);
    begin = eind + 1;
  }
  if (bestand.size() > l.pad) return weiger(l.pad, 9296);
  return true;
}

bool BestandInGebruik(const std::string& bestand) {
  std::error_code ec;
  const fs::path pad(bestand);
  // Leaves out missing files, folders and devices, so that Vergrendeld opens regular files only.
  if (bestand.empty() || !fs::is_regular_file(pad, ec)) return false;

  // A document open in LibreOffice is marked by a lock file in the same folder.
  const fs::path slot = pad.parent_path() / (".~lock." + pad.filename().string() + "#");
  if (fs::exists(slot, ec)) return true;

  // Only looking: the file is opened for reading, its content and times stay as they are.
  return Vergrendeld(bestand);
}

bool IsAlleenLezen(const std::string& bestand) {
  struct stat st {};
  if (bestand.empty() || ::stat(bestand.c_str(), &st) != 0) return false;
  // The mode test catches 0444 even for root, for whom access succeeds; access catches a 0644 file
  // that belongs to another user.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(bestand.c_str(), W_OK) != 0;
}

SchrijfBeletsel ZoekSchrijfBeletsel(const std::string& bestand) {
  std::error_code ec;
  // Must come first: a folder is never "in use" and could otherwise pass every later test.
  if (!bestand.empty() && fs::is_directory(bestand, ec)) return SchrijfBeletsel::IsMap;
  if (BestandInGebruik(bestand)) return SchrijfBeletsel::InGebruik;
  const std::string map = Map(bestand);
  // Stands before the access test, which fails on a missing folder too and would report it as
  // write-protected.
  if (!MapBestaat(map)) return SchrijfBeletsel::MapOntbreekt;
  // A save writes a new file beside the old one and renames it: the folder must allow that.
  if (::access(map.c_str(), W_OK | X_OK) != 0) return SchrijfBeletsel::MapAlleenLezen;
  // Still needed after the folder test, because a rename asks permission of the folder only and
  // would replace a read-only file.
  if (IsAlleenLezen(bestand)) return SchrijfBeletsel::AlleenLezen;
  return SchrijfBeletsel::Geen;
}

std::string SchrijfBeletselTekst(SchrijfBeletsel beletsel, const std::string& bestand, int taalOffset) {
  const std::string map = Map(bestand);
  const std::string nl = "; de gegevens zijn niet bewaard, geef het bestand een andere naam of map.";
  const std::string en = "; the data is not saved, give the data file another name or folder.";
  const std::string de = "; die Daten sind nicht gespeichert, geben Sie der Datei einen anderen Namen oder Ordner.";
  switch (beletsel) {
    case SchrijfBeletsel::Geen:
      return {};
    case SchrijfBeletsel::InGebruik:
      return TResourceLocalizer::Tekst(taalOffset, 1444) + "\n" + bestand;
    case SchrijfBeletsel::MapOntbreekt:
      return EigenTekst(taalOffset, "De map " + map + " bestaat niet" + nl,
                        "The folder " + map + " does not exist" + en,
                        "Der Ordner " + map + " existiert nicht" + de);
    case SchrijfBeletsel::MapAlleenLezen:
      return EigenTekst(taalOffset, "In de map " + map + " mag niet worden geschreven" + nl,
                        "The folder " + map + " cannot be written (no permission to write there)" + en,
                        "In den Ordner " + map + " darf nicht geschrieben werden" + de);
    case SchrijfBeletsel::IsMap:
      return EigenTekst(taalOffset, bestand + " is een map, geen bestand" + nl,
                        bestand + " is a folder, not a file" + en,
                        bestand + " ist ein Ordner, keine Datei" + de);
    case SchrijfBeletsel::AlleenLezen:
      return EigenTekst(taalOffset, "Het bestand " + bestand + " is alleen-lezen" + nl,
                        "The file " + bestand + " is read-only" + en,
                        "Die Datei " + bestand + " ist schreibgeschützt" + de);
  }
  return {};
}

std::string SchrijfFoutTekst(const std::string& bestand, int oorzaak, int taalOffset) {
  const std::string vol = TResourceLocalizer::Tekst(taalOffset, 9297) + "\n" + bestand;
  // The system's own word on a full disk or quota goes before a new search, which looks at
  // neither.
  if (oorzaak == ENOSPC || oorzaak == EDQUOT) return vol;
  const SchrijfBeletsel b = ZoekSchrijfBeletsel(bestand);
  if (b != SchrijfBeletsel::Geen) return SchrijfBeletselTekst(b, bestand, taalOffset);
  if (oorzaak == 0) {
    struct statvfs v {};
    // File systems that report no block counts have f_blocks 0 and are not taken for full;
    // f_bavail counts the blocks open to ordinary users.
    if (::statvfs(Map(bestand).c_str(), &v) == 0 && v.f_blocks > 0 && v.f_bavail == 0) return vol;
  }
  return TResourceLocalizer::Tekst(taalOffset, 1445) + "\n" + bestand +
         (oorzaak != 0 ? " (" + std::string(std::strerror(oorzaak)) + ")" : std::string());
}

bool ControleSchrijfbaar(const std::string& bestand, int taalOffset, bool geluid, Shell& shell) {
  const SchrijfBeletsel b = ZoekSchrijfBeletsel(bestand);
  if (b == SchrijfBeletsel::Geen) return true;
  if (geluid) shell.Speel(Geluid::Uitroep);
  shell.Fout(SchrijfBeletselTekst(b, bestand, taalOffset));
  return false;
}

bool MagRapportSchrijven(const std::string& pad, int externeEditor, int taalOffset, Shell& shell) {
  const SchrijfBeletsel beletsel = ZoekSchrijfBeletsel(pad);
  // Unlike in ControleSchrijfbaar, a missing folder is no reason to refuse.
  if (beletsel == SchrijfBeletsel::Geen || beletsel == SchrijfBeletsel::MapOntbreekt) return true;
  if (beletsel == SchrijfBeletsel::InGebruik) {
    const int tekst = externeEditor == 1 ? 4081 : externeEditor == 2 ? 223 : 1444;
    shell.Fout(TResourceLocalizer::Tekst(taalOffset, tekst) + "\n" + pad);
  } else {
    shell.Fout(SchrijfBeletselTekst(beletsel, pad, taalOffset));
  }
  return false;
}

void ToonRapportMeldingen(const std::vector<std::string>& meldingen, Shell& shell) {
  if (meldingen.empty()) return;
  std::string t;
  // The line break goes between messages, not before the first: "a" and "b" give two lines.
  for (const std::string& s : meldingen) t += (t.empty() ? "" : "\n") + s;
  shell.Waarschuwing(t);
}
