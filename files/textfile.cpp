#include "files/textfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "files/bestandscontrole.h"
#include "files/uitvoermap.h"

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
std::size_t gSchrijfRuimte = static_cast<std::size_t>(-1);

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
void ZetSchrijfRuimte(std::size_t ruimte) { gSchrijfRuimte = ruimte; }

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

namespace {

/// The length of the run of ASCII at the start of `t`, eight bytes at a time.
std::size_t AsciiLengte(std::string_view t) {
  std::size_t i = 0;
  for (; i + 8 <= t.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, t.data() + i, 8);
    if ((w & 0x8080808080808080ULL) != 0) break;
  }
  while (i < t.size() && static_cast<unsigned char>(t[i]) < 0x80) ++i;
  return i;
}

/// Converts utf8 into uit as Utf8ToCp1252 does, up to the first character that may go on
/// past the end of `utf8` when it is not the `laatste` piece. Returns the bytes taken.
std::size_t Utf8ToCp1252Deel(std::string_view utf8, bool laatste, std::string& uit, std::size_t& vervangen) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    // A run of ASCII goes over as it is.
    const std::size_t j = i + AsciiLengte(utf8.substr(i));
    if (j > i) {
      uit.append(utf8.data() + i, j - i);
      i = j;
      continue;
    }
    if (!laatste) {
      const unsigned char b0 = static_cast<unsigned char>(utf8[i]);
      const std::size_t volg = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : 0;
      if (i + volg >= utf8.size()) break;
    }
    const char32_t c = LeesUtf8(utf8, i);
    const int b = c == 0xFFFFFFFF ? -1 : NaarCp1252(c);
    if (b < 0) {
      uit += '?';
      ++vervangen;
    } else {
      uit += static_cast<char>(b);
    }
  }
  return i;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8, std::size_t* vervangen) {
  std::string uit;
  uit.reserve(utf8.size());
  std::size_t aantal = 0;
  Utf8ToCp1252Deel(utf8, true, uit, aantal);
  if (vervangen) *vervangen = aantal;
  return uit;
}

Cp1252Stream::Buffer::Buffer(std::function<void(std::string_view)> uit, std::size_t stuk)
    : uit_(std::move(uit)), stuk_(std::max<std::size_t>(stuk, 1)), in_(stuk_ + 4) {
  setp(in_.data(), in_.data() + stuk_);
}

void Cp1252Stream::Buffer::Doorgeven(bool laatste) {
  const std::string_view tekst(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  if (AsciiLengte(tekst) == tekst.size()) {
    // All ASCII (most of a report): the same bytes in Windows-1252, handed on from the
    // buffer itself.
    setp(in_.data(), in_.data() + stuk_);
    if (!tekst.empty()) uit_(tekst);
    return;
  }
  bytes_.clear();
  std::size_t vervangen = 0;
  const std::size_t klaar = Utf8ToCp1252Deel(tekst, laatste, bytes_, vervangen);
  // An unfinished character (at most three bytes) waits at the front for the rest.
  const std::size_t rest = tekst.size() - klaar;
  std::memmove(in_.data(), in_.data() + klaar, rest);
  setp(in_.data(), in_.data() + std::max(stuk_, rest + 1));
  pbump(static_cast<int>(rest));
  if (!bytes_.empty()) uit_(bytes_);
}

Cp1252Stream::Buffer::int_type Cp1252Stream::Buffer::overflow(int_type c) {
  Doorgeven(false);
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

Cp1252Stream::Cp1252Stream(std::function<void(std::string_view)> uit, std::size_t stuk)
    : std::ostream(nullptr), buffer_(std::move(uit), stuk) {
  rdbuf(&buffer_);
  // An error of the receiver comes out of the write as it was thrown.
  exceptions(std::ios::badbit);
}

void Cp1252Stream::Close() { buffer_.Doorgeven(true); }

// ---- Reading ---------------------------------------------------------------------------

void ReadFileInPieces(const std::string& pad, const std::function<void(std::string_view)>& stuk) {
  std::error_code ec;
  if (fs::is_directory(pad, ec)) throw FileError(pad, "is a folder, not a file", EISDIR);
  const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int fout = errno;
    throw FileError(pad, "cannot be opened: " + Reden(fout), fout);
  }
  std::vector<char> buf(1 << 16);
  for (;;) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int fout = errno;
      ::close(fd);
      throw FileError(pad, "cannot be read: " + Reden(fout), fout);
    }
    if (n == 0) break;
    try {
      stuk(std::string_view(buf.data(), static_cast<std::size_t>(n)));
    } catch (...) {
      ::close(fd);
      throw;
    }
  }
  ::close(fd);
}

std::string ReadFileBytes(const std::string& pad) {
  std::string bytes;
  ReadFileInPieces(pad, [&](std::string_view stuk) { bytes += stuk; });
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

AtomicFileWriter::AtomicFileWriter(const std::string& padIn) {
  std::error_code ec;
  fs::path doel(padIn);
  if (padIn.empty()) throw FileError(padIn, "no file name given");

  // 1. Through a symbolic link, replace the file it names, not the link.
  if (fs::is_symlink(doel, ec)) {
    const fs::path echt = fs::weakly_canonical(doel, ec);
    if (!ec) doel = echt;
  }
  pad_ = doel.string();
  struct stat oud {};
  bestaat_ = ::stat(pad_.c_str(), &oud) == 0;
  if (bestaat_ && S_ISDIR(oud.st_mode)) throw FileError(pad_, "is a folder, not a file", EISDIR);
  if (!doel.has_filename()) throw FileError(pad_, "no file name given");
  // A read-only file is never replaced, also where the rename would be allowed (root, or
  // a folder the program may write): the user marked it so.
  if (bestaat_ && IsAlleenLezen(pad_)) throw FileError(pad_, "is read-only; the file is unchanged", EACCES);
  modus_ = oud.st_mode;
  eigenaar_ = oud.st_uid;
  groep_ = oud.st_gid;
  fs::path map = doel.parent_path();
  if (map.empty()) map = ".";
  map_ = map.string();
  // Nothing goes into a folder taken as the user's own that is not theirs alone: another
  // user could read it there, or put a file in its place.
  if (const std::string reden = EigenMapWeigering(map_, uitvoerMappen()); !reden.empty())
    throw FileError(pad_, reden, EACCES);

  // What a save that was killed left behind goes first: it is never anyone's file.
  VerwijderAchtergeblevenTijdelijkeBestanden(pad_);

  // 2. A fresh temporary file beside the target (same file system, so rename is atomic).
  std::random_device rd;
  for (int poging = 0; poging < 100 && fd_ < 0; ++poging) {
    tijdelijk_ = (map / ("." + doel.filename().string() + ".tmp" + std::to_string(rd() % 1000000)))
                     .string();
    fd_ = ::open(tijdelijk_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    const int fout = errno;
    throw FileError(pad_, "cannot be written (temporary file in " + map_ + "): " + Reden(fout), fout);
  }

  // The lock tells a later save that this file is still being written; it goes with the
  // process, so a file whose save was killed is free to be removed. A file system without
  // locks refuses it, and then refuses the later save's lock as well: nothing is removed.
  (void)::flock(fd_, LOCK_EX | LOCK_NB);

  if (gSchrijfStoring) {
    if (const int storing = gSchrijfStoring(pad_)) Misluk("cannot be written", storing);
  }
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ < 0) return;
  ::unlink(tijdelijk_.c_str());  // before the close gives up the lock
  ::close(fd_);
}

void AtomicFileWriter::Misluk(const std::string& stap, int fout) {
  ::unlink(tijdelijk_.c_str());  // before the close gives up the lock
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  throw FileError(pad_, stap + ": " + Reden(fout) + "; the file is unchanged", fout);
}

void AtomicFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0) throw FileError(pad_, "cannot be written: the save has ended");
  if (gSchrijfRuimte != static_cast<std::size_t>(-1)) {
    const std::size_t past = std::min(bytes.size(), gSchrijfRuimte);
    gSchrijfRuimte -= past;
    if (!SchrijfAlles(fd_, bytes.substr(0, past))) Misluk("cannot be written", errno);
    if (past < bytes.size()) Misluk("cannot be written", ENOSPC);
    return;
  }
  if (!SchrijfAlles(fd_, bytes)) Misluk("cannot be written", errno);
}

void AtomicFileWriter::Commit() {
  if (fd_ < 0) throw FileError(pad_, "cannot be written: the save has ended");
  // 3. Keep the old permissions, flush to disk, close.
  const auto modus = static_cast<mode_t>(modus_ & 07777);
  if (bestaat_ && ::fchmod(fd_, modus) != 0) Misluk("cannot be written", errno);
  // Owner and group where the program may set them (root, or a group of its own); where
  // it may not, the new file is the program's and its permissions are the old ones.
  if (bestaat_ && (eigenaar_ != ::geteuid() || groep_ != ::getegid())) {
    if (::fchown(fd_, eigenaar_, groep_) != 0) (void)!::fchown(fd_, static_cast<uid_t>(-1), groep_);
    // fchown may clear set-id bits: the permissions once more.
    if (::fchmod(fd_, modus) != 0) Misluk("cannot be written", errno);
  }
  if (::fsync(fd_) != 0) Misluk("cannot be flushed to disk", errno);
  const int sluit = ::close(fd_);
  fd_ = -1;
  if (sluit != 0) {
    const int fout = errno;
    ::unlink(tijdelijk_.c_str());
    throw FileError(pad_, "cannot be written: " + Reden(fout) + "; the file is unchanged", fout);
  }

  // 4. Rename over the target: from here on the new content stands whole.
  if (::rename(tijdelijk_.c_str(), pad_.c_str()) != 0) {
    const int fout = errno;
    ::unlink(tijdelijk_.c_str());
    throw FileError(pad_, "cannot be replaced: " + Reden(fout) + "; the file is unchanged", fout);
  }

  // 5. Make the rename itself durable (best effort: some file systems refuse fsync here).
  const int mapFd = ::open(map_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (mapFd >= 0) {
    ::fsync(mapFd);
    ::close(mapFd);
  }
}

void WriteFileAtomic(const std::string& pad, std::string_view bytes) {
  AtomicFileWriter schrijver(pad);
  schrijver.Write(bytes);
  schrijver.Commit();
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
