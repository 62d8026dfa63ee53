#include "core/bestandscontrole.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/localizer.h"
#include "core/shell.h"

namespace fs = std::filesystem;

namespace {

// Number of characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t AantalTekens(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

bool ControlePadLengte(const std::string& bestand, int taalOffset, Shell& shell) {
  if (AantalTekens(bestand) <= MaxPadLengte) return true;
  shell.Fout(TResourceLocalizer::Tekst(taalOffset, 1442));
  return false;
}

bool BestandInGebruik(const std::string& bestand) {
  std::error_code ec;
  const fs::path pad(bestand);
  if (bestand.empty() || !fs::exists(pad, ec)) return false;

  // A document open in LibreOffice is marked by a lock file in the same folder.
  const fs::path slot = pad.parent_path() / (".~lock." + pad.filename().string() + "#");
  if (fs::exists(slot, ec)) return true;

  // Opening for reading and writing without writing anything changes neither the content
  // nor the time stamps.
  const int fd = ::open(bestand.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}
