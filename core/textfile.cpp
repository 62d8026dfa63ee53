#include "core/textfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/bestandscontrole.h"

namespace fs = std::filesystem;

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the undefined five map to
// themselves (C1 controls) so a round trip keeps them.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void AppendUtf8(std::string& uit, char32_t c) {
  if (c < 0x80) {
    uit += static_cast<char>(c);
  } else if (c < 0x800) {
    uit += static_cast<char>(0xC0 | (c >> 6));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    uit += static_cast<char>(0xE0 | (c >> 12));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    uit += static_cast<char>(0xF0 | (c >> 18));
    uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  }
}

/// The CP1252 byte of a code point, or -1 when the code page does not hold it.
int NaarCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kC1.size(); ++i)
    if (kC1[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

/// Decodes one UTF-8 character at s[i]; advances i. Returns U+FFFFFFFF for a malformed
/// byte (then i moves by one).
char32_t LeesUtf8(std::string_view s, std::size_t& i) {
  constexpr char32_t kFout = 0xFFFFFFFF;
  const unsigned char b0 = s[i];
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int n;
  char32_t c;
  if ((b0 & 0xE0) == 0xC0) {
    n = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 3;
    c = b0 & 0x07;
  } else {
    ++i;
    return kFout;
  }
  if (i + n >= s.size()) {  // truncated at the end
    ++i;
    return kFout;
  }
  for (int k = 1; k <= n; ++k) {
    const unsigned char b = s[i + k];
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kFout;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are malformed.
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kFout;
  }
  i += n + 1;
  return c;
}

std::string Reden(int fout) { return std::strerror(fout); }

/// Writes all bytes to fd; false with errno set on failure.
bool SchrijfAlles(int fd, std::string_view bytes) {
  std::size_t klaar = 0;
  while (klaar < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + klaar, bytes.size() - klaar);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    klaar += static_cast<std::size_t>(n);
  }
  return true;
}

SchrijfStoring gSchrijfStoring = nullptr;

/// True when `naam` is a temporary file name that WriteFileAtomic gives for the file
/// `doelNaam`: "." + doelNaam + ".tmp" + one or more digits.
bool IsTijdelijkeNaamVan(const std::string& naam, const std::string& doelNaam) {
  const std::string begin = "." + doelNaam + ".tmp";
  if (naam.size() <= begin.size() || naam.compare(0, begin.size(), begin) != 0) return false;
  for (std::size_t i = begin.size(); i < naam.size(); ++i)
    if (naam[i] < '0' || naam[i] > '9') return false;
  return true;
}

}  // namespace

FileError::FileError(const std::string& pad, const std::string& reden, int oorzaak)
    : EKalvoFout(pad + ": " + reden, "FileError"), pad_(pad), oorzaak_(oorzaak) {}

void ZetSchrijfStoring(SchrijfStoring storing) { gSchrijfStoring = storing; }

// ---- Conversion ------------------------------------------------------------------------

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string uit;
  uit.reserve(cp1252.size() + cp1252.size() / 8);
  for (char ch : cp1252) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      uit += ch;
    else if (b < 0xA0)
      AppendUtf8(uit, kC1[b - 0x80]);
    else
      AppendUtf8(uit, b);
  }
  return uit;
}

std::string Utf8ToCp1252(std::string_view utf8, std::size_t* vervangen) {
  std::string uit;
  uit.reserve(utf8.size());
  std::size_t aantal = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t c = LeesUtf8(utf8, i);
    const int b = c == 0xFFFFFFFF ? -1 : NaarCp1252(c);
    if (b < 0) {
      uit += '?';
      ++aantal;
    } else {
      uit += static_cast<char>(b);
    }
  }
  if (vervangen) *vervangen = aantal;
  return uit;
}

// ---- Reading ---------------------------------------------------------------------------

std::string ReadFileBytes(const std::string& pad) {
  std::error_code ec;
  if (fs::is_directory(pad, ec)) throw FileError(pad, "is a folder, not a file", EISDIR);
  const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int fout = errno;
    throw FileError(pad, "cannot be opened: " + Reden(fout), fout);
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int fout = errno;
      ::close(fd);
      throw FileError(pad, "cannot be read: " + Reden(fout), fout);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

TextFileReader::TextFileReader(const std::string& pad, LoneCr cr)
    : bytes_(ReadFileBytes(pad)), cr_(cr) {}

TextFileReader TextFileReader::FromBytes(std::string cp1252, LoneCr cr) {
  return TextFileReader(UitBytes{}, std::move(cp1252), cr);
}

bool TextFileReader::ReadLine(std::string& regel) {
  regel.clear();
  if (AtEnd()) return false;
  std::string ruw;
  while (positie_ < bytes_.size()) {
    const char c = bytes_[positie_++];
    if (c == '\n') break;
    if (c == '\r') {
      if (positie_ < bytes_.size() && bytes_[positie_] == '\n') {
        ++positie_;
        break;
      }
      if (cr_ == LoneCr::EndsLine) break;
      if (cr_ == LoneCr::Kept) ruw += c;
      continue;
    }
    ruw += c;
  }
  ++regelNummer_;
  regel = Cp1252ToUtf8(ruw);
  return true;
}

// ---- Writing ---------------------------------------------------------------------------

void TextFileWriter::WriteLine(std::string_view utf8) {
  huidig_ += utf8;
  regels_.push_back(std::move(huidig_));
  huidig_.clear();
}

std::string TextFileWriter::Bytes(std::size_t* vervangen) const {
  std::string uit;
  std::size_t totaal = 0, n = 0;
  for (const std::string& r : regels_) {
    uit += Utf8ToCp1252(r, &n);
    totaal += n;
    uit += "\r\n";
  }
  uit += Utf8ToCp1252(huidig_, &n);
  totaal += n;
  if (vervangen) *vervangen = totaal;
  return uit;
}

void TextFileWriter::Save(const std::string& pad) const { WriteFileAtomic(pad, Bytes()); }

// ---- Atomic replacement ----------------------------------------------------------------

void WriteFileAtomic(const std::string& padIn, std::string_view bytes) {
  std::error_code ec;
  fs::path doel(padIn);
  if (padIn.empty()) throw FileError(padIn, "no file name given");

  // 1. Through a symbolic link, replace the file it names, not the link.
  if (fs::is_symlink(doel, ec)) {
    const fs::path echt = fs::weakly_canonical(doel, ec);
    if (!ec) doel = echt;
  }
  const std::string pad = doel.string();
  struct stat oud {};
  const bool bestaat = ::stat(pad.c_str(), &oud) == 0;
  if (bestaat && S_ISDIR(oud.st_mode)) throw FileError(pad, "is a folder, not a file", EISDIR);
  if (!doel.has_filename()) throw FileError(pad, "no file name given");
  // A read-only file is never replaced, also where the rename would be allowed (root, or
  // a folder the program may write): the user marked it so.
  if (bestaat && IsAlleenLezen(pad)) throw FileError(pad, "is read-only; the file is unchanged", EACCES);

  // What a save that was killed left behind goes first: it is never anyone's file.
  VerwijderAchtergeblevenTijdelijkeBestanden(pad);

  // 2. A fresh temporary file beside the target (same file system, so rename is atomic).
  fs::path map = doel.parent_path();
  if (map.empty()) map = ".";
  std::random_device rd;
  std::string tijdelijk;
  int fd = -1;
  for (int poging = 0; poging < 100 && fd < 0; ++poging) {
    tijdelijk = (map / ("." + doel.filename().string() + ".tmp" + std::to_string(rd() % 1000000)))
                    .string();
    fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int fout = errno;
    throw FileError(pad, "cannot be written (temporary file in " + map.string() + "): " + Reden(fout), fout);
  }

  auto misluk = [&](const std::string& stap, int fout) {
    ::unlink(tijdelijk.c_str());  // before the close gives up the lock
    if (fd >= 0) ::close(fd);
    throw FileError(pad, stap + ": " + Reden(fout) + "; the file is unchanged", fout);
  };

  // The lock tells a later save that this file is still being written; it goes with the
  // process, so a file whose save was killed is free to be removed. A file system without
  // locks refuses it, and then refuses the later save's lock as well: nothing is removed.
  (void)::flock(fd, LOCK_EX | LOCK_NB);

  // 3. Write, keep the old permissions, flush to disk, close.
  if (gSchrijfStoring) {
    if (const int storing = gSchrijfStoring(pad)) misluk("cannot be written", storing);
  }
  if (!SchrijfAlles(fd, bytes)) misluk("cannot be written", errno);
  if (bestaat && ::fchmod(fd, oud.st_mode & 07777) != 0) misluk("cannot be written", errno);
  // Owner and group where the program may set them (root, or a group of its own); where
  // it may not, the new file is the program's and its permissions are the old ones.
  if (bestaat && (oud.st_uid != ::geteuid() || oud.st_gid != ::getegid())) {
    if (::fchown(fd, oud.st_uid, oud.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), oud.st_gid);
    // fchown may clear set-id bits: the permissions once more.
    if (::fchmod(fd, oud.st_mode & 07777) != 0) misluk("cannot be written", errno);
  }
  if (::fsync(fd) != 0) misluk("cannot be flushed to disk", errno);
  const int sluit = ::close(fd);
  fd = -1;
  if (sluit != 0) misluk("cannot be written", errno);

  // 4. Rename over the target: from here on the new content stands whole.
  if (::rename(tijdelijk.c_str(), pad.c_str()) != 0) {
    const int fout = errno;
    ::unlink(tijdelijk.c_str());
    throw FileError(pad, "cannot be replaced: " + Reden(fout) + "; the file is unchanged", fout);
  }

  // 5. Make the rename itself durable (best effort: some file systems refuse fsync here).
  const int mapFd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (mapFd >= 0) {
    ::fsync(mapFd);
    ::close(mapFd);
  }
}

int VerwijderAchtergeblevenTijdelijkeBestanden(const std::string& padIn) {
  std::error_code ec;
  const fs::path doel(padIn);
  if (!doel.has_filename()) return 0;
  fs::path map = doel.parent_path();
  if (map.empty()) map = ".";
  const std::string doelNaam = doel.filename().string();
  int weg = 0;
  for (fs::directory_iterator it(map, ec), eind; !ec && it != eind; it.increment(ec)) {
    const std::string naam = it->path().filename().string();
    if (!IsTijdelijkeNaamVan(naam, doelNaam)) continue;
    const std::string pad = it->path().string();
    struct stat st {};
    if (::lstat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    // A save that is still writing holds its lock: its file stays.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (::unlink(pad.c_str()) == 0) ++weg;
    }
    ::close(fd);
  }
  return weg;
}

bool IsGeldigeUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int n = 0;
    char32_t c = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      n = 1;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      n = 2;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      n = 3;
      c = b & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
      const unsigned char v = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((v & 0xC0) != 0x80) return false;
      c = (c << 6) | (v & 0x3F);
    }
    static constexpr char32_t kKleinste[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kKleinste[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}
