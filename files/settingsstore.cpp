/*
 * Reads and writes the program's settings in one INI file. A Sleutel serves one operation: it
 * reads the file directly until the first change, then moves to an IniWijziging, which edits a
 * scratch copy, checks it by reading it back and replaces the real file in Bewaar. Changes that
 * never reach Bewaar are dropped. The Lees functions that take a Shell turn errors into a message
 * box and use fallbacks for what is missing; the Schrijf functions let errors reach their caller.
 * LeesAlleInstellingen runs the start-up reads, language first, because the error texts depend on
 * it.
 */
#include "files/settingsstore.h"

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cxxabi.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>

#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "texts/localizer.h"

namespace {

// The path set by SetSettingsFile; empty means the standard place. Being a function-local static,
// it is built on the first call and does not depend on the initialisation order of other globals.
std::string& GekozenBestand() {
  static std::string pad;
  return pad;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// ---------------------------------------------------------------------------------------
// Value formats.

std::optional<int> AlsGeheelGetal(const QVariant& v) {
  // Surrounding blanks are allowed, anything else around the digits is not: " 7 " gives 7, while
  // "1.5", "true" and an empty text give none, after which the callers use their fallback.
  bool ok = false;
  const int i = v.toString().trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return i;
}

// The list is joined with a comma and one space, so an unquoted a,b in the file comes back as "a,
// b".
std::string AlsTekst(const QVariant& v) {
  // An unquoted comma in a hand-written INI value makes QSettings return a list.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ").toStdString();
  return v.toString().toStdString();
}

// The value is stored as its exact bits, so no digits are lost in a text conversion. Shifting
// instead of copying memory fixes the byte order whatever the machine: 1.0 has the bits
// 3FF0000000000000 (hex) and becomes 00 00 00 00 00 00 F0 3F.
QByteArray DoubleNaarBytes(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  QByteArray b(8, '\0');
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);  // little-endian
  return b;
}

// The inverse of DoubleNaarBytes. A number typed by hand, such as 0.1, arrives as text and not as
// a byte array, so it is rejected with an exception instead of being converted.
double BytesNaarDouble(const QVariant& v, const std::string& naam) {
  if (v.typeId() != QMetaType::QByteArray || v.toByteArray().size() != 8)
    throw ERegistryException("Invalid data type for '" + naam + "'");
  const QByteArray b = v.toByteArray();
  std::uint64_t bits = 0;
  // The cast to unsigned char comes first because a plain char may be signed: a byte such as F0
  // would then widen to a negative number and set all the higher bits of the result.
  for (int i = 0; i < 8; ++i)
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(b[i])) << (8 * i);
  return std::bit_cast<double>(bits);
}

/// The scratch files of the store `pad` start with this: "." + its name + ".klad" + the
/// process id, "-" and a count.
std::string KladBegin(const std::string& pad) {
  return "." + std::filesystem::path(pad).filename().string() + ".klad";
}

/// Removes the scratch files that a write of a process that has ended left beside `pad`.
void OudeKladWeg(const std::string& pad) {
  const std::string begin = KladBegin(pad);
  std::error_code ec;
  // With an error code the iterator does not throw when the folder cannot be opened; it equals the
  // end iterator and the loop does nothing. Cleaning up is a courtesy that must not stop a write.
  for (const auto& d : std::filesystem::directory_iterator(std::filesystem::path(pad).parent_path(), ec)) {
    const std::string naam = d.path().filename().string();
    if (naam.compare(0, begin.size(), begin) != 0) continue;
    // The number ends at the "-" before the count: "123-4" gives 123. A name without a number
    // there gives 0 and is left alone.
    const long pid = std::strtol(naam.c_str() + begin.size(), nullptr, 10);
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means that it
    // is gone; a process of another user gives EPERM, and its file stays. The test on pid > 0
    // matters because kill treats zero and negative numbers as process groups. Files of this
    // process itself also stay, since it is running.
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::error_code weg;
      std::filesystem::remove(d.path(), weg);
    }
  }
}

/// Writes `bytes` to the new file `pad`; 0, or the error number.
int SchrijfKlad(const std::string& pad, const std::string& bytes) {
  // An existing file of this name is emptied, not refused, but a symbolic link in its place makes
  // the open fail. Mode 0600 lets only the owner read the copy of the settings.
  const int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return errno;
  std::size_t klaar = 0;
  int fout = 0;
  // write may take fewer bytes than offered, so the loop goes on from the first unwritten byte. An
  // interrupted call (EINTR) is repeated; a call that writes nothing counts as an I/O error, since
  // repeating it could go on forever.
  while (klaar < bytes.size() && fout == 0) {
    const ssize_t n = ::write(fd, bytes.data() + klaar, bytes.size() - klaar);
    if (n > 0)
      klaar += static_cast<std::size_t>(n);
    else if (n == 0)
      fout = EIO;
    else if (errno != EINTR)
      fout = errno;
  }
  // Some file systems report a failed write only at close. An earlier error is kept, because it is
  // nearer to the cause.
  if (::close(fd) != 0 && fout == 0) fout = errno;
  return fout;
}

/// Every key of the store with its value.
std::map<QString, QVariant> AlleWaarden(QSettings& s) {
  // A sorted map makes two stores comparable with ==, whatever order their keys have in the file.
  // Bewaar uses this to compare what was meant with what was written.
  std::map<QString, QVariant> w;
  for (const QString& k : s.allKeys()) w[k] = s.value(k);
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Writing an INI file.

IniWijziging::IniWijziging(std::string pad, int taalOffset) : pad_(std::move(pad)), taal_(taalOffset) {
  // Empty for a bare file name, which means the current folder; then there is nothing to create.
  const std::filesystem::path map = std::filesystem::path(pad_).parent_path();
  std::error_code ec;
  if (!map.empty()) std::filesystem::create_directories(map, ec);
  if (ec) Mislukt(ec.value());
  std::string bytes;
  // A file that does not exist yet is no error: the change starts from an empty store. An existing
  // one must be readable, since starting empty would lose its other settings when Bewaar replaces
  // it.
  if (std::filesystem::exists(pad_, ec)) {
    try {
      bytes = ReadFileBytes(pad_);
    } catch (const FileError& e) {
      Mislukt(e.oorzaak());
    }
  }
  OudeKladWeg(pad_);
  // Counts within the process, so two changes to the same file get scratch files of their own.
  // QSettings shares its in-memory contents between objects with the same file name, which a fresh
  // name also avoids.
  static int teller = 0;
  // For a store "a.ini", process 123 and the first change this gives ".a.ini.klad123-1", in the
  // same folder as the store. OudeKladWeg relies on this layout to find the process id.
  klad_ = (map / (KladBegin(pad_) + std::to_string(::getpid()) + "-" + std::to_string(++teller))).string();
  // klad_ is already set here, so Mislukt can remove a half-written scratch file. It has to do so
  // itself, because a constructor that throws does not run the destructor.
  if (const int fout = SchrijfKlad(klad_, bytes); fout != 0) Mislukt(fout);
  s_ = std::make_unique<QSettings>(Q(klad_), QSettings::IniFormat);
}

// Without a Bewaar this discards the change: the scratch files go and the store keeps its old
// contents.
IniWijziging::~IniWijziging() { Opruimen(); }

// The reference is valid until Bewaar or Opruimen, which destroy the QSettings object behind it.
QSettings& IniWijziging::Inhoud() {
  if (!s_) throw ERegistryException(pad_ + ": written already");
  return *s_;
}

void IniWijziging::Bewaar() {
  // An empty klad_ marks a change that is finished, by success or by failure. One object can
  // therefore be saved once; another change needs a new IniWijziging.
  if (klad_.empty()) throw ERegistryException(pad_ + ": written already");
  const std::string& pad = pad_;
  // 1. QSettings lays the store out in the scratch file.
  s_->sync();
  // QSettings gives a status but no system error number, so 0 stands for "cause unknown" and
  // Mislukt looks for the cause itself.
  if (s_->status() != QSettings::NoError) Mislukt(0);
  // Taken from the live object before it is destroyed; this is the reference for the check in step
  // 2.
  const std::map<QString, QVariant> bedoeld = AlleWaarden(*s_);
  // Destroyed before the scratch file is read, so no QSettings object can still write to it
  // afterwards.
  s_.reset();
  std::string bytes;
  try {
    bytes = ReadFileBytes(klad_);
  } catch (const FileError& e) {
    Mislukt(e.oorzaak());
  }
  // 2. Read back by a reader of its own (under a name no QSettings has seen, so that none
  //    answers from what it keeps in memory): every key with its value, or nothing goes on.
  const std::string proef = klad_ + "p";
  // The proof file holds the very bytes that will go into the store, so the check covers those
  // bytes and not a second layout by QSettings.
  if (const int fout = SchrijfKlad(proef, bytes); fout != 0) Mislukt(fout);
  {
    QSettings terug(Q(proef), QSettings::IniFormat);
    if (terug.status() != QSettings::NoError || AlleWaarden(terug) != bedoeld) Mislukt(0);
  }
  // 3. The file replaced in one step. A file written within the millisecond of the one
  //    before gets a later time: a QSettings that read an earlier one reads it again (it
  //    goes by the size and the time of the file).
  struct stat oud {};
  // The old time must be taken before the replacement, because afterwards the name leads to the
  // new file.
  const bool bestond = ::stat(pad.c_str(), &oud) == 0;
  try {
    WriteFileAtomic(pad, bytes);
  } catch (const FileError& e) {
    Mislukt(e.oorzaak());
  }
  struct stat nieuw {};
  auto ms = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
  // Times are compared in whole milliseconds. "Not later" also covers a clock that was set back.
  // For a store that did not exist before there is no earlier time to pass.
  if (bestond && ::stat(pad.c_str(), &nieuw) == 0 && ms(nieuw.st_mtim) <= ms(oud.st_mtim)) {
    // If both times are 5000123 ms, the new one becomes 5000124 ms: 5000 seconds and 124000000
    // nanoseconds. UTIME_OMIT in the first entry leaves the access time as it is. The result is
    // ignored, since the settings themselves are already in place.
    const long long later = ms(oud.st_mtim) + 1;
    const timespec tijden[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(later / 1000), static_cast<long>(later % 1000) * 1000000}};
    (void)::utimensat(AT_FDCWD, pad.c_str(), tijden, 0);
  }
  Opruimen();
}

void IniWijziging::Opruimen() {
  if (klad_.empty()) return;
  // The QSettings object goes first, because its destructor writes pending changes and would
  // otherwise create the scratch file again after its removal.
  s_.reset();
  std::error_code ec;
  // The scratch file, the proof copy, and the lock files that QSettings may leave beside each of
  // them. A name that does not exist is no error for remove.
  for (const std::string& n : {klad_, klad_ + ".lock", klad_ + "p", klad_ + "p.lock"})
    std::filesystem::remove(n, ec);
  // Makes a second call do nothing, so the destructor can run after Bewaar or Mislukt has cleaned
  // up.
  klad_.clear();
}

// Ends in an exception in either case, so code after a call to it does not run. The scratch files
// are removed before the cause is looked for.
void IniWijziging::Mislukt(int oorzaak) {
  const std::string pad = pad_;
  Opruimen();
  // The system refused the write for want of room, or it did not read back whole (what a
  // full disk does to a store that QSettings writes) while nothing else stands in its way:
  // the settings saved before stand.
  const bool vol = oorzaak == ENOSPC || oorzaak == EDQUOT || (oorzaak == 0 && ZoekSchrijfBeletsel(pad) == SchrijfBeletsel::Geen);
  // A full disk or an exceeded quota gets its own text, in the language given to the constructor;
  // other causes are described by SchrijfFoutTekst.
  if (vol) throw ERegistryException(TResourceLocalizer::Tekst(taal_, 9286) + "\n" + pad);
  throw ERegistryException(SchrijfFoutTekst(pad, oorzaak, taal_));
}

namespace {

// ---------------------------------------------------------------------------------------
// The key: one QSettings object per operation, with names looked up without regard to case.

class Sleutel {
 public:
  // Starts as a plain reader. Nothing is copied or written as long as only reading methods are
  // called.
  Sleutel() : lees_(std::make_unique<QSettings>(Q(SettingsFile()), QSettings::IniFormat)) {}

  /// The spelling of the sub-key in the file, or an empty string when it is missing. A
  /// sub-key of a sub-key is written with '/' ("RichPrint.Settings/Marges"); each level is
  /// found without regard to case.
  QString Groep(const std::string& sub) {
    QString pad;
    // For "richprint.settings/marges" the first round searches the top groups and finds
    // "RichPrint.Settings"; the second searches inside that group and finds "Marges", which gives
    // "RichPrint.Settings/Marges". If the file holds several spellings of one name, the first in
    // the list wins.
    for (const QString& deel : Q(sub).split('/')) {
      // beginGroup and endGroup are paired within each round, so the store is back at its top
      // level on return. The other methods build full paths and count on that.
      if (!pad.isEmpty()) S().beginGroup(pad);
      const QStringList groepen = S().childGroups();
      if (!pad.isEmpty()) S().endGroup();
      QString gevonden;
      for (const QString& g : groepen)
        if (g.compare(deel, Qt::CaseInsensitive) == 0) {
          gevonden = g;
          break;
        }
      // One missing level makes the whole sub-key missing; a partly found path is not returned.
      if (gevonden.isEmpty()) return {};
      pad = pad.isEmpty() ? gevonden : pad + '/' + gevonden;
    }
    return pad;
  }

  /// The spelling of the value name inside `groep`, or an empty string when it is missing.
  QString Naam(const QString& groep, const std::string& naam) {
    // Needed because an empty group would mean the top level of the file, and a name there would
    // be taken for a value of the missing sub-key.
    if (groep.isEmpty()) return {};
    const QString gezocht = Q(naam);
    S().beginGroup(groep);
    const QStringList namen = S().childKeys();
    S().endGroup();
    for (const QString& k : namen)
      if (k.compare(gezocht, Qt::CaseInsensitive) == 0) return k;
    return {};
  }

  /// Opens the sub-key for reading (never creates it); false when it is missing.
  bool Open(const std::string& sub) {
    // groep_ remembers the spelling found, for the later calls of Waarde. After a failed Open it
    // is empty and each value counts as missing.
    groep_ = Groep(sub);
    return !groep_.isEmpty();
  }

  /// The value `naam` of the opened sub-key, or none.
  std::optional<QVariant> Waarde(const std::string& naam) {
    const QString k = Naam(groep_, naam);
    if (k.isEmpty()) return std::nullopt;
    return S().value(groep_ + '/' + k);
  }

  // Any whole number but 0 is true, so "2" gives true; a text that is no whole number, such as
  // "yes", gives the fallback just like a missing value.
  bool Bool(const std::string& naam, bool standaard) {
    const auto v = Waarde(naam);
    if (!v) return standaard;
    const auto i = AlsGeheelGetal(*v);
    return i ? *i != 0 : standaard;
  }
  int Int(const std::string& naam, int standaard) {
    const auto v = Waarde(naam);
    if (!v) return standaard;
    return AlsGeheelGetal(*v).value_or(standaard);
  }
  std::string Tekst(const std::string& naam, const std::string& standaard) {
    const auto v = Waarde(naam);
    return v ? AlsTekst(*v) : standaard;
  }
  // Unlike Bool and Int, a value of the wrong type does not give a fallback here but an exception
  // from BytesNaarDouble. None means that the value is missing.
  std::optional<double> Double(const std::string& naam) {
    const auto v = Waarde(naam);
    if (!v) return std::nullopt;
    return BytesNaarDouble(*v, naam);
  }

  /// Sets a value, creating the sub-key when needed and keeping the spelling in the file.
  void Zet(const std::string& sub, const std::string& naam, const QVariant& v) {
    // Must come before the look-ups, since it switches S() from the reader to the scratch copy.
    // Zet looks up the sub-key by itself, so no Open is needed and the opened sub-key stays as it
    // was.
    Schrijfbaar();
    QString g = Groep(sub);
    // Without an existing spelling the caller's own is used. With one, the value is replaced in
    // place; QSettings could otherwise store "left" beside "Left" as two separate keys.
    if (g.isEmpty()) g = Q(sub);
    QString k = Naam(g, naam);
    if (k.isEmpty()) k = Q(naam);
    S().setValue(g + '/' + k, v);
  }
  void Zet(const std::string& sub, const std::string& naam, bool b) {
    // Written as the text 1 or 0, which is what AlsGeheelGetal reads back; the word "true" would
    // not be understood by Bool.
    Zet(sub, naam, QVariant(QStringLiteral("%1").arg(b ? 1 : 0)));
  }
  void Zet(const std::string& sub, const std::string& naam, int i) {
    Zet(sub, naam, QVariant(QString::number(i)));
  }
  void Zet(const std::string& sub, const std::string& naam, const std::string& t) {
    Zet(sub, naam, QVariant(Q(t)));
  }
  void Zet(const std::string& sub, const std::string& naam, double x) {
    Zet(sub, naam, QVariant(DoubleNaarBytes(x)));
  }

  void Wis(const std::string& sub, const std::string& naam) {
    // The scratch copy is made before it is known whether the value exists, so a following Bewaar
    // writes the file even when nothing was removed.
    Schrijfbaar();
    const QString g = Groep(sub);
    const QString k = Naam(g, naam);
    if (!k.isEmpty()) S().remove(g + '/' + k);
  }

  /// The store to change directly (what Zet and Wis do not cover), on the scratch copy.
  QSettings& Inhoud() {
    Schrijfbaar();
    return S();
  }

  /// Writes the changes (IniWijziging::Bewaar); nothing changed, nothing is written.
  void Bewaar() {
    // Without a change there is no IniWijziging. After a written change this Sleutel is used up:
    // S() then ends in the exception of IniWijziging::Inhoud.
    if (wijziging_) wijziging_->Bewaar();
  }

 private:
  // The one place that decides which store is used. After the first change reads see the new
  // values too, because they come from the scratch copy.
  QSettings& S() { return wijziging_ ? wijziging_->Inhoud() : *lees_; }
  /// From the first change on, the work goes to a scratch copy of the settings file, in the
  /// language the settings hold for the message of a failed write.
  void Schrijfbaar() {
    if (wijziging_) return;
    // Reading the language uses Open, which overwrites groep_; the caller's opened sub-key is put
    // back afterwards.
    const QString geopend = groep_;
    // Read while lees_ still exists. If the setting is missing or is no whole number, choice 2 is
    // used, as in LeesTaalkeuzeNr.
    const int taal = TaalOffsetVoor(Open("TaalUitvoer") ? Int("TaalkeuzeNr", 2) : 2);
    groep_ = geopend;
    lees_.reset();
    wijziging_.emplace(SettingsFile(), taal);
  }

  std::unique_ptr<QSettings> lees_;
  std::optional<IniWijziging> wijziging_;
  QString groep_;
};

// ---------------------------------------------------------------------------------------
// One setting per sub-key: the usual shapes of the table.

/// A Boolean in a sub-key of its own name. `subMist` none: a missing sub-key leaves `g`.
void LeesBool(bool& g, const std::string& naam, bool waardeMist,
              std::optional<bool> subMist = std::nullopt) {
  // Three outcomes: no sub-key gives subMist, or leaves g alone when there is none; a sub-key
  // without a usable value gives waardeMist; otherwise the stored value counts. With waardeMist
  // true and no subMist, a g of false thus stays false on an empty store.
  Sleutel k;
  if (k.Open(naam))
    g = k.Bool(naam, waardeMist);
  else if (subMist)
    g = *subMist;
}

void LeesBoolIn(bool& g, const std::string& sub, const std::string& naam, bool waardeMist,
                std::optional<bool> subMist = std::nullopt) {
  // The same rules as LeesBool, for a value whose name differs from that of its sub-key.
  Sleutel k;
  if (k.Open(sub))
    g = k.Bool(naam, waardeMist);
  else if (subMist)
    g = *subMist;
}

void LeesInt(int& g, const std::string& naam, int waardeMist,
             std::optional<int> subMist = std::nullopt) {
  Sleutel k;
  if (k.Open(naam))
    g = k.Int(naam, waardeMist);
  else if (subMist)
    g = *subMist;
}

template <class T>
void SchrijfEen(const std::string& sub, const std::string& naam, const T& waarde) {
  // Each call copies, checks and replaces the whole file. Functions that save several settings
  // therefore use one Sleutel with several Zet calls and a single Bewaar.
  Sleutel k;
  k.Zet(sub, naam, waarde);
  k.Bewaar();
}

// ---------------------------------------------------------------------------------------
// The error box of the program's convention.

std::string KlasseNaam(const std::exception& e) {
  // typeid on a reference to a polymorphic type gives the class that was really thrown, not
  // std::exception. The name is in compiler form and is made readable below.
  const char* ruw = typeid(e).name();
  int status = 0;
  char* naam = abi::__cxa_demangle(ruw, nullptr, nullptr, &status);
  std::string uit = (status == 0 && naam) ? naam : ruw;
  // The demangler allocates the text with malloc, so it must be freed here, after uit has taken
  // its copy. On failure the pointer is null, which free accepts.
  std::free(naam);
  return uit;
}

/// Text 4940 (" error raised, with message: ") in the user's language.
std::string FoutMetBoodschap(const Instellingen& in) {
  return TResourceLocalizer::Tekst(in.TaalOffset, 4940);
}

/// Runs `werk`; an error is shown in the error box and the settings keep what was
/// assigned before it.
template <class F>
void Veilig(const Instellingen& in, Shell& shell, F&& werk) {
  // Nothing thrown leaves this function, so one bad setting does not keep the following ones from
  // being read. The language is taken from `in` at the moment of the error.
  try {
    werk();
  } catch (const std::exception& e) {
    shell.Box(BoxSoort::Fout, KlasseNaam(e) + FoutMetBoodschap(in) + e.what());
  } catch (...) {
    shell.Box(BoxSoort::Fout, "Exception" + FoutMetBoodschap(in));
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Where the store lives.

std::string SettingsFile() {
  // Worked out again at each call, so a new choice takes effect at the next Sleutel without any
  // reset.
  if (!GekozenBestand().empty()) return GekozenBestand();
  return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
          QStringLiteral("/Kalvoran/KALVO2.Instel.ini"))
      .toStdString();
}

// An empty path restores the standard place. The file is neither opened nor checked here.
void SetSettingsFile(const std::string& pad) { GekozenBestand() = pad; }

// ---------------------------------------------------------------------------------------
// Settings of the general module.

void LeesEenheden(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    Sleutel k;
    // Both values live in one sub-key and fall back to 1, whether a single value or the whole
    // sub-key is missing.
    if (k.Open("ISO_units")) {
      in.Eenheden[0] = k.Bool("ISO_units", true) ? 1 : 0;
      in.Eenheden[1] = static_cast<unsigned char>(k.Int("EenheidNr", 1));
    } else {
      in.Eenheden = {1, 1};
    }
  });
}

void SchrijfEenheden(const Instellingen& in) {
  // One Sleutel for both values: they reach the file together in one replacement, or not at all
  // when something fails before it.
  Sleutel k;
  k.Zet("ISO_units", "ISO_units", in.Eenheden[0] != 0);
  k.Zet("ISO_units", "EenheidNr", static_cast<int>(in.Eenheden[1]));
  k.Bewaar();
}

void LeesExterneProgrammas(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    // The two numbers keep their current value when their sub-key is missing, whereas the Boolean
    // below is then set to true.
    LeesInt(in.ExterneEditor, "ExterneEditor", 0);
    LeesInt(in.ExterneSpreadSheet, "ExterneSpreadSheet", 0);
    LeesBool(in.ExterneSpreadSheetOnTop, "ExterneSpreadSheetOnTop", true, true);
  });
}

void SchrijfExterneProgrammas(const Instellingen& in) {
  Sleutel k;
  k.Zet("ExterneEditor", "ExterneEditor", in.ExterneEditor);
  k.Zet("ExterneSpreadSheet", "ExterneSpreadSheet", in.ExterneSpreadSheet);
  k.Zet("ExterneSpreadSheetOnTop", "ExterneSpreadSheetOnTop", in.ExterneSpreadSheetOnTop);
  k.Bewaar();
}

void LeesPlotInstellingen2D(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    // KnopenPlotten, StavenPlotten and RichtingLokaleAssen use the same sub-keys and the same
    // fields as the 3D functions. What one mode saves, the other reads; only the fallback for a
    // missing value differs, false here and true there.
    LeesBool(in.KnopenPlotten, "KnopenPlotten", false);
    LeesBool(in.StavenPlotten, "StavenPlotten", false);
    // The one setting in this group that is also reset when its sub-key is missing; the others
    // then keep the value they have.
    LeesBool(in.Beeldvullend, "Beeldvullend", false, false);
    LeesBool(in.RichtingLokaleAssen, "RichtingLokaleAssen", false);
    LeesBool(in.HoogteStavenAfgebeeld2D, "HoogteStavenAfgebeeld2D", false);
    LeesBool(in.StavenPlottenLengte2D, "StavenPlottenLengte2D", false);
    LeesBool(in.WaardenPlotten, "WaardenPlotten", false);
  });
}

void SchrijfPlotInstellingen2D(const Instellingen& in) {
  Sleutel k;
  k.Zet("KnopenPlotten", "KnopenPlotten", in.KnopenPlotten);
  k.Zet("StavenPlotten", "StavenPlotten", in.StavenPlotten);
  k.Zet("Beeldvullend", "Beeldvullend", in.Beeldvullend);
  k.Zet("RichtingLokaleAssen", "RichtingLokaleAssen", in.RichtingLokaleAssen);
  k.Zet("HoogteStavenAfgebeeld2D", "HoogteStavenAfgebeeld2D", in.HoogteStavenAfgebeeld2D);
  k.Zet("StavenPlottenLengte2D", "StavenPlottenLengte2D", in.StavenPlottenLengte2D);
  k.Zet("WaardenPlotten", "WaardenPlotten", in.WaardenPlotten);
  k.Bewaar();
}

void LeesPlotInstellingen3D(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    // No call here passes subMist, so on a store without these sub-keys the fields keep what they
    // held before; true applies only to a sub-key without a usable value.
    LeesBool(in.KnopenPlotten, "KnopenPlotten", true);
    LeesBool(in.StavenPlotten, "StavenPlotten", true);
    LeesBool(in.RichtingLokaleAssen, "RichtingLokaleAssen", true);
    LeesBool(in.LokaleAssen, "LokaleAssen", true);
    // The array counts from 0 and the names from 1: index 0 belongs to "NormaleRichtingAssen1",
    // index 2 to "NormaleRichtingAssen3". The writer must use the same shift.
    for (int i = 0; i < 3; ++i)
      LeesBool(in.NormaleRichtingAssen[i], "NormaleRichtingAssen" + std::to_string(i + 1), true);
    LeesBool(in.ScharnierenTonen3D, "ScharnierenTonen3D", true);
    LeesBool(in.OpleggingenTonen3D, "OpleggingenTonen3D", true);
    LeesBool(in.RasterTonen3D, "RasterTonen3D", true);
    LeesBool(in.GeheleScherm3D, "GeheleScherm3D", true);
    LeesBool(in.HoogteStavenAfgebeeld3D, "HoogteStavenAfgebeeld3D", true);
    LeesBool(in.StavenPlottenLengte3D, "StavenPlottenLengte3D", true);
    LeesBool(in.AsVerdeling3D, "AsVerdeling3D", true);
    LeesBool(in.MuisBeweging3D, "MuisBeweging3D", true);
  });
}

void SchrijfPlotInstellingen3D(const Instellingen& in) {
  Sleutel k;
  k.Zet("KnopenPlotten", "KnopenPlotten", in.KnopenPlotten);
  k.Zet("StavenPlotten", "StavenPlotten", in.StavenPlotten);
  k.Zet("RichtingLokaleAssen", "RichtingLokaleAssen", in.RichtingLokaleAssen);
  k.Zet("LokaleAssen", "LokaleAssen", in.LokaleAssen);
  for (int i = 0; i < 3; ++i) {
    const std::string naam = "NormaleRichtingAssen" + std::to_string(i + 1);
    k.Zet(naam, naam, in.NormaleRichtingAssen[i]);
  }
  k.Zet("ScharnierenTonen3D", "ScharnierenTonen3D", in.ScharnierenTonen3D);
  k.Zet("OpleggingenTonen3D", "OpleggingenTonen3D", in.OpleggingenTonen3D);
  k.Zet("RasterTonen3D", "RasterTonen3D", in.RasterTonen3D);
  k.Zet("GeheleScherm3D", "GeheleScherm3D", in.GeheleScherm3D);
  k.Zet("HoogteStavenAfgebeeld3D", "HoogteStavenAfgebeeld3D", in.HoogteStavenAfgebeeld3D);
  k.Zet("StavenPlottenLengte3D", "StavenPlottenLengte3D", in.StavenPlottenLengte3D);
  k.Zet("AsVerdeling3D", "AsVerdeling3D", in.AsVerdeling3D);
  k.Zet("MuisBeweging3D", "MuisBeweging3D", in.MuisBeweging3D);
  k.Bewaar();
}

void LeesFontInstellingen(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    Sleutel k;
    // The fallbacks for single values and for the whole sub-key are the same, so these three
    // fields never keep an old value after a read without errors. A change to one set of fallbacks
    // belongs in the other too.
    if (k.Open("AlgemeneFontEigenschappen")) {
      in.AlgemeneFontNaam = k.Tekst("AlgemeneFontNaam", "Arial");
      in.AlgemeneFontGrootte = k.Int("AlgemeneFontGrootte", 10);
      in.FontOpnieuwIngesteld = k.Bool("FontOpnieuwIngesteld", false);
    } else {
      in.AlgemeneFontNaam = "Arial";
      in.AlgemeneFontGrootte = 10;
      in.FontOpnieuwIngesteld = false;
    }
  });
}

void SchrijfFontInstellingen(const Instellingen& in) {
  Sleutel k;
  k.Zet("AlgemeneFontEigenschappen", "AlgemeneFontNaam", in.AlgemeneFontNaam);
  k.Zet("AlgemeneFontEigenschappen", "AlgemeneFontGrootte", in.AlgemeneFontGrootte);
  k.Zet("AlgemeneFontEigenschappen", "FontOpnieuwIngesteld", in.FontOpnieuwIngesteld);
  k.Bewaar();
}

void LeesTipsOfTheDay(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] { LeesBool(in.TipsOfTheDay, "TipsOfTheDay", true, true); });
}
void SchrijfTipsOfTheDay(const Instellingen& in) {
  SchrijfEen("TipsOfTheDay", "TipsOfTheDay", in.TipsOfTheDay);
}

void LeesRTFWeergave(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] { LeesBoolIn(in.RTFUitvoer, "RTF_weergave", "RTF", true, true); });
}
void SchrijfRTFWeergave(const Instellingen& in) {
  SchrijfEen("RTF_weergave", "RTF", in.RTFUitvoer);
}

void LeesDefaultDirectory(Instellingen& in, const std::string& standaard,
                          const std::string& voorbeeldenDirectory) {
  {
    // The block ends the Sleutel before the folders are looked at. This function has no Veilig
    // around it: its errors go to the caller, and LeesAlleInstellingen shows them.
    Sleutel k;
    in.DefaultDirectory = k.Open("DefaultDir") ? k.Tekst("DefaultDirectory", standaard)
                                               : standaard;
  }
  // The Program Files rule of the original: data must not be kept under the program's
  // folder, so the examples folder must exist.
  if (!Q(in.DefaultDirectory).contains(QStringLiteral("Program Files"), Qt::CaseInsensitive) ||
      voorbeeldenDirectory.empty())
    return;
  // Reached only when the data folder has "Program Files" in its path, in any case, and an
  // examples folder was given.
  const std::filesystem::path map(voorbeeldenDirectory);
  std::error_code fout;
  if (std::filesystem::is_directory(map, fout)) return;
  std::filesystem::create_directories(map, fout);
  // Success is judged by the folder being there as well as by the error code.
  if (fout || !std::filesystem::is_directory(map, fout)) {
    // Emptied before the throw, so a caller that catches the error and carries on does not go on
    // using the rejected folder.
    in.DefaultDirectory.clear();
    throw std::runtime_error("Cannot create " + voorbeeldenDirectory);
  }
}
void SchrijfDefaultDirectory(const Instellingen& in) {
  SchrijfEen("DefaultDir", "DefaultDirectory", in.DefaultDirectory);
}

void LeesTaalkeuzeNr(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    Sleutel k;
    in.TaalKeuzeNr = k.Open("TaalUitvoer") ? k.Int("TaalkeuzeNr", 2) : 2;
    // The number and the text offset are derived from the choice and are not stored themselves.
    // Code that changes TaalKeuzeNr has to update both, or texts keep coming in the old language.
    in.TaalNr = TaalNrVoor(in.TaalKeuzeNr);
    in.TaalOffset = TaalOffsetVoor(in.TaalKeuzeNr);
  });
}
void SchrijfTaalkeuzeNr(const Instellingen& in) {
  SchrijfEen("TaalUitvoer", "TaalkeuzeNr", in.TaalKeuzeNr);
}

void LeesSchermweergave(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    LeesBoolIn(in.NumeriekPlusGrafisch, "Schermweergave", "NumeriekPlusGrafisch", true, true);
  });
}
void SchrijfSchermweergave(const Instellingen& in) {
  SchrijfEen("Schermweergave", "NumeriekPlusGrafisch", in.NumeriekPlusGrafisch);
}

void LeesEmachtFormaat(Instellingen& in, Shell& shell) {
  Veilig(in, shell,
         [&] { LeesBool(in.UitvoerEmachtFormaat, "UitvoerEmachtFormaat", true, true); });
}
void SchrijfEmachtFormaat(const Instellingen& in) {
  SchrijfEen("UitvoerEmachtFormaat", "UitvoerEmachtFormaat", in.UitvoerEmachtFormaat);
}

void LeesFlashAnimatie(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] { LeesBoolIn(in.FlashAnimatie, "FlashAnimatie", "Flash", true, true); });
}

void LeesVectorFormatToClipboard(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    // The two fallbacks differ: a missing sub-key gives true, a sub-key without a usable value
    // gives false.
    LeesBool(in.VectorFormatToClipboard, "VectorFormatToClipboard", false, true);
  });
}
void SchrijfVectorFormatToClipboard(const Instellingen& in) {
  SchrijfEen("VectorFormatToClipboard", "VectorFormatToClipboard", in.VectorFormatToClipboard);
}

void LeesAutomaticVersionCheck(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    LeesBoolIn(in.VersionCheck, "AutomaticVersionCheck", "VersionCheck", true, true);
  });
}
void SchrijfAutomaticVersionCheck(const Instellingen& in) {
  SchrijfEen("AutomaticVersionCheck", "VersionCheck", in.VersionCheck);
}

void LeesSkinNumber(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    Sleutel k;
    // Without the sub-key the current skin number stays; 0 applies only when the sub-key lacks a
    // usable number.
    if (k.Open("SkinNumber")) in.ChoiceSkinNumber = k.Int("ChoiceSkinNumber", 0);
  });
}
void SchrijfSkinNumber(int skin) { SchrijfEen("SkinNumber", "ChoiceSkinNumber", skin); }

void LeesGeluidBoodschap(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] { LeesBool(in.GeluidBoodschap, "GeluidBoodschap", true, true); });
}
void SchrijfGeluidBoodschap(const Instellingen& in) {
  SchrijfEen("GeluidBoodschap", "GeluidBoodschap", in.GeluidBoodschap);
}

void LeesSectionsDirectory(Instellingen& in, const std::string& standaard, Shell& shell) {
  Veilig(in, shell, [&] {
    Sleutel k;
    in.SectionsDirectory =
        k.Open("SectionsDirectory") ? k.Tekst("SectionsDirectory", standaard) : standaard;
  });
}
void SchrijfSectionsDirectory(const Instellingen& in) {
  SchrijfEen("SectionsDirectory", "SectionsDirectory", in.SectionsDirectory);
}

void LeesExampleDirectory(const Instellingen& in, std::string& map,
                          const std::string& standaard, Shell& shell) {
  // The settings are not changed here; `in` only supplies the language of an error message. The
  // result goes to `map`.
  Veilig(in, shell, [&] {
    Sleutel k;
    map = k.Open("ExampleDirectory") ? k.Tekst("ExampleDirectory", standaard) : standaard;
  });
}

void LeesEersteKeerStarten(const Instellingen& in, bool& eersteKeer, Shell& shell) {
  Veilig(in, shell, [&] {
    // Both fallbacks are true, so a store without this setting counts as a first start whatever
    // the caller passed in. An error leaves the caller's value alone.
    bool b = eersteKeer;
    LeesBool(b, "EersteKeerstarten", true, true);
    eersteKeer = b;
  });
}
void SchrijfEersteKeerStarten(bool eersteKeer) {
  SchrijfEen("EersteKeerstarten", "EersteKeerstarten", eersteKeer);
}

void LeesWeergaveWerkblad(Instellingen& in, std::string& naamBitmap, Shell& shell) {
  Veilig(in, shell, [&] {
    Sleutel k;
    if (k.Open("WeergaveWerkblad")) {
      // Inside an existing sub-key a missing value keeps what the caller holds. Without the
      // sub-key only the bitmap name is reset, and WerkbladDirectory stays.
      in.WerkbladDirectory = k.Tekst("WerkbladDirectory", in.WerkbladDirectory);
      naamBitmap = k.Tekst("NaamWerkbladBitmap", naamBitmap);
    } else {
      naamBitmap = "DefaultAchtergrond";
    }
  });
}

void LeesArceerInstellingen(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    LeesBool(in.Arceren, "Arceren", true);
    LeesBool(in.Regenboogkleuren, "Regenboogkleuren", true);
    LeesBool(in.PijltjesTekenenBijPlottenUitvoer, "PijltjesTekenenBijPlottenUitvoer", true);
  });
}
void SchrijfArceerInstellingen(const Instellingen& in) {
  Sleutel k;
  k.Zet("Arceren", "Arceren", in.Arceren);
  k.Zet("Regenboogkleuren", "Regenboogkleuren", in.Regenboogkleuren);
  k.Zet("PijltjesTekenenBijPlottenUitvoer", "PijltjesTekenenBijPlottenUitvoer",
        in.PijltjesTekenenBijPlottenUitvoer);
  k.Bewaar();
}

void LeesGrafischeRichting(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    Sleutel k;
    // Here only the number 1 means true: a stored 2 gives false, where Bool would give true. A
    // missing or unreadable number falls back to 1 and so to true.
    in.PrinterStaand = k.Open("GrafischeRichting") ? k.Int("CodeDirectionGrafics", 1) == 1 : true;
  });
}
void SchrijfGrafischeRichting(const Instellingen& in) {
  SchrijfEen("GrafischeRichting", "CodeDirectionGrafics", in.PrinterStaand ? 1 : 0);
}

void LeesSchalenBelastingen(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    LeesBool(in.SchalenBelastingenOverBelastinggevallen,
             "SchalenBelastingenOverBelastinggevallen", false);
  });
}
void SchrijfSchalenBelastingen(const Instellingen& in) {
  SchrijfEen("SchalenBelastingenOverBelastinggevallen",
             "SchalenBelastingenOverBelastinggevallen",
             in.SchalenBelastingenOverBelastinggevallen);
}

void LeesSchalenBelastingen3D(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    LeesBool(in.SchalenBelastingenOverBelastinggevallen3D,
             "SchalenBelastingenOverBelastinggevallen3D", false);
  });
}
void SchrijfSchalenBelastingen3D(const Instellingen& in) {
  SchrijfEen("SchalenBelastingenOverBelastinggevallen3D",
             "SchalenBelastingenOverBelastinggevallen3D",
             in.SchalenBelastingenOverBelastinggevallen3D);
}

void LeesWaardenPlottenBelastingen3D(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    LeesBool(in.WaardenPlottenBelastingen3D, "WaardenPlottenBelastingen3D", true);
  });
}
void SchrijfWaardenPlottenBelastingen3D(const Instellingen& in) {
  SchrijfEen("WaardenPlottenBelastingen3D", "WaardenPlottenBelastingen3D",
             in.WaardenPlottenBelastingen3D);
}

void LeesSnapStaaf(Instellingen& in, Shell& shell) {
  Veilig(in, shell, [&] {
    SnapStaafType& s = in.SnapStaaf;
    LeesBool(s.AardsnapGrRelatiefStaaf, "SnapStaaf_AardsnapGrRelatiefStaaf", false, false);
    {
      Sleutel k;
      // A missing sub-key gives 0.1, but a sub-key without the value, or with one that is not 8
      // bytes, throws. Veilig then shows the error, and the two settings read after this block
      // keep their old values, while the one before it is already assigned.
      if (k.Open("SnapStaaf_SnapGrootte")) {
        const auto x = k.Double("SnapStaaf_SnapGrootte");
        if (!x) throw ERegistryException("Failed to get data for 'SnapStaaf_SnapGrootte'");
        s.SnapGrootte = *x;
      } else {
        s.SnapGrootte = 0.1;
      }
    }
    LeesBool(s.Ingeschakeld, "SnapStaaf_Ingeschakeld", false, false);
    LeesBool(s.Halverwege, "SnapStaaf_Halverwege", false, false);
  });
}
void SchrijfSnapStaaf(const Instellingen& in) {
  const SnapStaafType& s = in.SnapStaaf;
  Sleutel k;
  k.Zet("SnapStaaf_AardsnapGrRelatiefStaaf", "SnapStaaf_AardsnapGrRelatiefStaaf",
        s.AardsnapGrRelatiefStaaf);
  // SnapGrootte is a double, so this picks the overload that stores 8 bytes, the form that
  // LeesSnapStaaf requires. The neighbouring Booleans are stored as text.
  k.Zet("SnapStaaf_SnapGrootte", "SnapStaaf_SnapGrootte", s.SnapGrootte);
  k.Zet("SnapStaaf_Ingeschakeld", "SnapStaaf_Ingeschakeld", s.Ingeschakeld);
  k.Zet("SnapStaaf_Halverwege", "SnapStaaf_Halverwege", s.Halverwege);
  k.Bewaar();
}

// ---------------------------------------------------------------------------------------
// Start-up.

void LeesAlleInstellingen(Instellingen& in, Shell& shell, const StandaardMappen& mappen) {
  // 1. Language first: the error boxes of the later reads speak it. Then the sounds.
  LeesTaalkeuzeNr(in, shell);
  LeesGeluidBoodschap(in, shell);
  // 2. What a new model and the output take.
  LeesEenheden(in, shell);
  LeesExterneProgrammas(in, shell);
  LeesFontInstellingen(in, shell);
  LeesTipsOfTheDay(in, shell);
  LeesRTFWeergave(in, shell);
  LeesSchermweergave(in, shell);
  LeesEmachtFormaat(in, shell);
  LeesFlashAnimatie(in, shell);
  LeesVectorFormatToClipboard(in, shell);
  LeesAutomaticVersionCheck(in, shell);
  LeesSkinNumber(in, shell);
  // 3. Folders. The error of LeesDefaultDirectory is the caller's to show: here.
  try {
    // This read takes no Shell and throws, so the box is built here in the same form as in Veilig.
    // The start-up goes on afterwards.
    LeesDefaultDirectory(in, mappen.DefaultDirectory, mappen.VoorbeeldenDirectory);
  } catch (const std::exception& e) {
    shell.Box(BoxSoort::Fout, KlasseNaam(e) + FoutMetBoodschap(in) + e.what());
  }
  LeesSectionsDirectory(in, mappen.SectionsDirectory, shell);
  // 4. Plot and print options shared by both modes.
  LeesArceerInstellingen(in, shell);
  LeesGrafischeRichting(in, shell);
  LeesSchalenBelastingen(in, shell);
  LeesSchalenBelastingen3D(in, shell);
  LeesWaardenPlottenBelastingen3D(in, shell);
  LeesSnapStaaf(in, shell);
  // The bitmap name is dropped at the end of this function; what this read can leave in the
  // settings is WerkbladDirectory.
  std::string naamBitmap;
  LeesWeergaveWerkblad(in, naamBitmap, shell);
}

// ---------------------------------------------------------------------------------------
// Generic access.

bool SubsleutelBestaat(const std::string& subsleutel) { return Sleutel().Open(subsleutel); }

bool WaardeBestaat(const std::string& subsleutel, const std::string& naam) {
  // True for an empty value as well: what counts is that the name is in the file, not what it
  // holds.
  Sleutel k;
  return k.Open(subsleutel) && k.Waarde(naam).has_value();
}

std::string LeesWaarde(const std::string& subsleutel, const std::string& naam,
                       const std::string& standaard) {
  Sleutel k;
  return k.Open(subsleutel) ? k.Tekst(naam, standaard) : standaard;
}
std::string LeesWaarde(const std::string& subsleutel, const std::string& naam,
                       const char* standaard) {
  // Needed for string literals: C++ prefers the built-in conversion from pointer to bool over the
  // one to std::string, so without this overload a literal fallback would select the bool version.
  return LeesWaarde(subsleutel, naam, std::string(standaard));
}
int LeesWaarde(const std::string& subsleutel, const std::string& naam, int standaard) {
  Sleutel k;
  return k.Open(subsleutel) ? k.Int(naam, standaard) : standaard;
}
bool LeesWaarde(const std::string& subsleutel, const std::string& naam, bool standaard) {
  Sleutel k;
  return k.Open(subsleutel) ? k.Bool(naam, standaard) : standaard;
}
double LeesWaarde(const std::string& subsleutel, const std::string& naam, double standaard) {
  Sleutel k;
  // A missing sub-key or value gives the fallback, but a value that is not 8 bytes throws
  // ERegistryException, unlike the int and bool versions.
  if (!k.Open(subsleutel)) return standaard;
  return k.Double(naam).value_or(standaard);
}

void SchrijfWaarde(const std::string& subsleutel, const std::string& naam,
                   const std::string& waarde) {
  SchrijfEen(subsleutel, naam, waarde);
}
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, const char* waarde) {
  // The explicit std::string keeps a literal from being stored as a Boolean, for the same reason
  // as in LeesWaarde.
  SchrijfEen(subsleutel, naam, std::string(waarde));
}
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, int waarde) {
  SchrijfEen(subsleutel, naam, waarde);
}
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, bool waarde) {
  SchrijfEen(subsleutel, naam, waarde);
}
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, double waarde) {
  SchrijfEen(subsleutel, naam, waarde);
}

void WisWaarde(const std::string& subsleutel, const std::string& naam) {
  Sleutel k;
  k.Wis(subsleutel, naam);
  k.Bewaar();
}

// ---------------------------------------------------------------------------------------
// Window placement.

bool LeesVensterPositie(const std::string& sectie, int& x, int& y, int& w, int& h) {
  Sleutel k;
  if (!k.Open(sectie)) return false;
  // The four numbers are collected first and handed over only when each of them is present and
  // whole. When the result is false, the caller's x, y, w and h are untouched, so defaults set
  // beforehand remain usable.
  std::optional<int> v[4];
  const char* namen[4] = {"Left", "Top", "Width", "Height"};
  for (int i = 0; i < 4; ++i) {
    const auto waarde = k.Waarde(namen[i]);
    if (!waarde) return false;
    v[i] = AlsGeheelGetal(*waarde);
    if (!v[i]) return false;
  }
  x = *v[0];
  y = *v[1];
  w = *v[2];
  h = *v[3];
  return true;
}

void SchrijfVensterPositie(const std::string& sectie, int x, int y, int w, int h) {
  // One Bewaar for the four values, so the file does not end up with the position of one window
  // state and the size of another.
  Sleutel k;
  k.Zet(sectie, "Left", x);
  k.Zet(sectie, "Top", y);
  k.Zet(sectie, "Width", w);
  k.Zet(sectie, "Height", h);
  k.Bewaar();
}

int WisVensterPosities() {
  Sleutel sleutel;
  // This makes the scratch copy at once, even if nothing turns out to need removal. Changing the
  // store directly is possible because only top-level groups are visited.
  QSettings& s = sleutel.Inhoud();
  int aantal = 0;
  const QStringList plaatsing = {"left", "top", "width", "height"};
  for (const QString& g : s.childGroups()) {
    s.beginGroup(g);
    const QStringList sleutels = s.childKeys();
    QStringList gevonden;
    for (const QString& k : sleutels)
      if (plaatsing.contains(k.toLower())) gevonden << k;
    // A group counts as a window placement only when four such names are found; one with just Left
    // and Top is left as it is. Other values in a matching group are kept.
    if (gevonden.size() == plaatsing.size()) {
      for (const QString& k : gevonden) s.remove(k);
      ++aantal;
    }
    s.endGroup();
  }
  // With no placement found Bewaar is skipped, so the store is not rewritten and the destructor
  // removes the scratch copy.
  if (aantal > 0) sleutel.Bewaar();
  return aantal;
}
