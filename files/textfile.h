#pragma once
// Text files as the model files, templates and libraries hold them: CP1252 bytes with
// CR LF line ends on disk, UTF-8 in memory. A reader that also takes LF alone, a writer
// that collects lines, and the atomic replacement every save goes through.
// Whether a file is held by another program: BestandInGebruik (files/bestandscontrole.h).

#include <cstddef>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "texts/foutbox.h"

/// A file that cannot be read or written; what() names the file and the reason.
class FileError : public EKalvoFout {
 public:
  /// `oorzaak`: the system's error number (errno) behind the failure, 0 when there is none.
  FileError(const std::string& pad, const std::string& reden, int oorzaak = 0);
  const std::string& pad() const { return pad_; }
  /// The system's error number (ENOENT, EACCES, ENOSPC, ...); 0 when the failure has none.
  int oorzaak() const { return oorzaak_; }

 private:
  std::string pad_;
  int oorzaak_ = 0;
};

// ---- CP1252 <-> UTF-8 ----------------------------------------------------------------

/// CP1252 bytes to UTF-8. All 256 bytes map: 0x80..0x9F to the Windows-1252 characters
/// (0x80 '€', 0x96 '–', …), the five bytes that code page leaves undefined (0x81, 0x8D,
/// 0x8F, 0x90, 0x9D) to U+0081, U+008D, U+008F, U+0090, U+009D, every other byte to
/// the code point of the same number. So Utf8ToCp1252(Cp1252ToUtf8(b)) == b for any b.
std::string Cp1252ToUtf8(std::string_view cp1252);

/// UTF-8 to CP1252 bytes. A character that CP1252 does not hold, and every byte of
/// malformed UTF-8, becomes '?'; `vervangen` (when given) receives how many did.
std::string Utf8ToCp1252(std::string_view utf8, std::size_t* vervangen = nullptr);

/// An output stream that takes UTF-8 text and hands it on as CP1252 bytes to `uit`, in
/// pieces of about `stuk` bytes, as it is written: the bytes are those Utf8ToCp1252 makes
/// of the whole text at once, also where a write ends inside a character. Close() hands
/// on the rest (an unfinished character at the end becomes '?', as in Utf8ToCp1252); text
/// not closed is dropped. An exception thrown by `uit` comes out of the write or Close.
class Cp1252Stream : public std::ostream {
 public:
  explicit Cp1252Stream(std::function<void(std::string_view)> uit, std::size_t stuk = 1 << 16);
  void Close();

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer(std::function<void(std::string_view)> uit, std::size_t stuk);
    void Doorgeven(bool laatste);

   protected:
    int_type overflow(int_type c) override;

   private:
    std::function<void(std::string_view)> uit_;
    std::size_t stuk_;
    std::vector<char> in_;
    std::string bytes_;
  };
  Buffer buffer_;
};

/// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past
/// U+10FFFF).
bool IsGeldigeUtf8(std::string_view s);

// ---- Reading -------------------------------------------------------------------------

/// What a CR that is not followed by LF means to TextFileReader.
enum class LoneCr {
  EndsLine,  // a line end, as CR LF and LF are
  Dropped,   // not part of the line and dropped (the model readers' rule)
  Kept,      // a character of the line (a header text keeps its inner line breaks)
};

/// Reads a CP1252 text line by line, returning UTF-8 lines without their line ends.
/// A line ends at CR LF or LF (and at a lone CR when `cr` is EndsLine); the last line
/// needs no line end; a text that ends with a line end has no empty line after it.
class TextFileReader {
 public:
  /// Reads the whole file. Throws FileError when it cannot be opened or read.
  explicit TextFileReader(const std::string& pad, LoneCr cr = LoneCr::EndsLine);
  /// Reads from bytes in memory (CP1252).
  static TextFileReader FromBytes(std::string cp1252, LoneCr cr = LoneCr::EndsLine);

  /// The next line into `regel`; false (and `regel` empty) at the end of the text.
  bool ReadLine(std::string& regel);
  /// True when every line has been read.
  bool AtEnd() const { return positie_ >= bytes_.size(); }
  /// The number (from 1) of the line ReadLine returned last; 0 before the first.
  int LineNumber() const { return regelNummer_; }

 private:
  struct UitBytes {};
  TextFileReader(UitBytes, std::string bytes, LoneCr cr) : bytes_(std::move(bytes)), cr_(cr) {}
  std::string bytes_;
  std::size_t positie_ = 0;
  LoneCr cr_;
  int regelNummer_ = 0;
};

// ---- Writing -------------------------------------------------------------------------

/// Collects UTF-8 text and writes it as CP1252 with CR LF after every line. Text holding
/// a lone CR or LF is written as it is (a header text stands on one file line).
class TextFileWriter {
 public:
  /// Adds text to the current line.
  void Write(std::string_view utf8) { huidig_ += utf8; }
  /// Adds text to the current line and ends it.
  void WriteLine(std::string_view utf8 = {});

  /// The CP1252 bytes: every ended line with CR LF, then an unended rest as it is.
  /// `vervangen` receives how many characters became '?'.
  std::string Bytes(std::size_t* vervangen = nullptr) const;

  /// Writes Bytes() over `pad` atomically (WriteFileAtomic). Throws FileError.
  void Save(const std::string& pad) const;

 private:
  std::vector<std::string> regels_;
  std::string huidig_;
};

// ---- Files ---------------------------------------------------------------------------

/// The bytes of a file. Throws FileError when it cannot be opened or read.
std::string ReadFileBytes(const std::string& pad);

/// The bytes of a file handed to `stuk` in pieces of up to 64 KiB, in order. Throws
/// FileError when it cannot be opened or read; an exception from `stuk` comes out as it was.
void ReadFileInPieces(const std::string& pad, const std::function<void(std::string_view)>& stuk);

/// Replaces `pad` by `bytes` atomically: writes a temporary file in the same folder,
/// flushes it to disk, gives it the old file's permissions (and its owner and group
/// where the program may set them) and renames it over `pad` (through a symbolic link,
/// to the file it names). Throws FileError when any step fails — folder not writable,
/// disk full, `pad` a folder, `pad` read-only (IsAlleenLezen: also when the program could
/// replace it) — after removing the temporary file; the old file then stays as it was. A
/// failure is never silent.
///
/// The temporary file is named "." + the file's name + ".tmp" + digits and stays locked
/// (flock) while it is written. Before writing, the temporary files of earlier saves of the
/// same file that no process holds any more (a save that was killed or lost its power)
/// are removed.
void WriteFileAtomic(const std::string& pad, std::string_view bytes);

/// WriteFileAtomic in pieces, for content too large to hold at once: the constructor makes
/// the temporary file (steps 1 and 2), Write fills it, Commit gives it
/// the old file's permissions, flushes it and renames it over the file. Every step throws
/// FileError as WriteFileAtomic does and then removes the temporary file; so does the
/// destructor of a writer that was not committed. The old file stays as it was until Commit.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& pad);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  [[noreturn]] void Misluk(const std::string& stap, int fout);
  std::string pad_, tijdelijk_, map_;
  int fd_ = -1;
  bool bestaat_ = false;
  unsigned modus_ = 0, eigenaar_ = 0, groep_ = 0;
};

/// Removes the temporary files that earlier saves of `pad` left beside it (see
/// WriteFileAtomic): those that no running save holds locked. Returns how many went.
int VerwijderAchtergeblevenTijdelijkeBestanden(const std::string& pad);

/// For tests: a function asked before the temporary file for `pad` is written; an error
/// number it returns (not 0) makes that write fail as the system would (ENOSPC: a full
/// disk). nullptr (the default) for none.
using SchrijfStoring = int (*)(const std::string& pad);
void ZetSchrijfStoring(SchrijfStoring storing);

/// For tests: the disk takes `ruimte` bytes more of what the atomic writes put in their
/// temporary files, and refuses the rest as a full disk does (ENOSPC: a disk that fills
/// while a file is written, after its first blocks). SIZE_MAX (the default) for no limit.
void ZetSchrijfRuimte(std::size_t ruimte);
