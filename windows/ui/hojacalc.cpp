/*
 * Drives a Calc spreadsheet in a separate LibreOffice process over UNO. The constructor finds the
 * office program, tries the named pipe, starts an office when none accepts and that is allowed,
 * and opens a new document. After that the cell methods work on uno_->ActiveSheet, which
 * StartNewDocument, ActivateSheetByIndex and AddNewSheet set; cell positions and nIndex come in
 * counted from 1 and become zero-based for the API. Apart from DocumentOpen and ReleaseDocument,
 * the methods reach the office through HcOpUno, which turns UNO exceptions into HojaCalcFout. The
 * free functions before the class settle the pipe's socket, the program's arguments and the
 * connection kept in a profile.
 */
#include "windows/ui/hojacalc.h"

#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/sheet/XViewFreezable.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/util/CellProtection.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <fcntl.h>
#include <rtl/bootstrap.hxx>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "core/eigenmap.h"
#include "files/textfile.h"
#include "texts/localizer.h"

extern char** environ;

namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

OUString HcU(const std::string& s) { return OUString(s.data(), static_cast<sal_Int32>(s.size()), RTL_TEXTENCODING_UTF8); }
std::string HcS(const OUString& s) {
  const rtl::OString o = s.toUtf8();
  return std::string(o.getStr(), static_cast<std::size_t>(o.getLength()));
}

/// Runs one call on the office; a failure of the office or the bridge becomes a HojaCalcFout.
template <class F>
auto HcOpUno(F&& f) -> decltype(f()) {
  // DisposedException is itself a css::uno::Exception, so it has to be caught first; the second
  // argument true then marks the office or document as gone, apart from a call that merely failed.
  // An empty message gets a fixed text, so the error never shows blank.
  try {
    return f();
  } catch (const css::lang::DisposedException& e) {
    throw HojaCalcFout(HcS(e.Message).empty() ? std::string("LibreOffice: gone") : HcS(e.Message), true);
  } catch (const css::uno::Exception& e) {
    throw HojaCalcFout(HcS(e.Message).empty() ? std::string("LibreOffice: no answer") : HcS(e.Message));
  }
}

/// The range from the first to the last used cell of `sheet`.
css::table::CellRangeAddress HcGebruikt(const Reference<css::sheet::XSpreadsheet>& sheet) {
  Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
  Reference<css::sheet::XUsedAreaCursor> gebruikt(cursor, UNO_QUERY_THROW);
  // The first step moves the cursor to the start of the used area without selecting, the second
  // stretches it to the end; with false in the second call the range would shrink to the last
  // cell.
  gebruikt->gotoStartOfUsedArea(false);
  gebruikt->gotoEndOfUsedArea(true);
  return Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
}

/// LibreOffice's program folder (where fundamentalrc lies) of the office program.
std::string HcProgrammaMap(const std::string& programma) {
  std::error_code ec;
  // The program found on the path is often a symbolic link. Resolved, a link to
  // /usr/lib/libreoffice/program/soffice gives /usr/lib/libreoffice/program. When it cannot be
  // resolved, the folder of the path as given is used.
  const std::filesystem::path echt = std::filesystem::canonical(programma, ec);
  return ec ? std::filesystem::path(programma).parent_path().string() : echt.parent_path().string();
}

/// The component context of this process, made once from the office's own bootstrap file.
Reference<css::uno::XComponentContext> HcEigenContext(const std::string& programmaMap) {
  static std::mutex slot;
  static Reference<css::uno::XComponentContext> context;
  std::lock_guard<std::mutex> l(slot);
  // The bootstrap variable must be set before the context is made, as that is when it is read. The
  // first program folder decides for the whole run: a later call with another folder gets the same
  // context. When making it throws, the context stays empty and the next call tries again.
  if (!context.is()) {
    rtl::Bootstrap::set("URE_BOOTSTRAP", HcU("vnd.sun.star.pathname:" + programmaMap + "/fundamentalrc"));
    context = cppu::defaultBootstrap_InitialComponentContext();
  }
  return context;
}

/// Starts the office with the arguments in a process group of its own (so that an office
/// that never accepts can be ended with everything it started). False when it could not be
/// started.
bool HcStartKantoor(const std::string& programma, const std::vector<std::string>& argumenten, pid_t& pid) {
  // The pointers refer to the strings of the caller, which stay alive during the spawn; the list
  // has to end with a null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programma.c_str()));
  for (const std::string& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The office's output goes nowhere: it outlives the program and holds no pipe of its.
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // SIGPIPE as the office would have it from any other start (this program ignores it).
  sigset_t standaard;
  sigemptyset(&standaard);
  sigaddset(&standaard, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &standaard);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  // Group 0 means a new group whose number is the child's own pid. That is why the one number in
  // `pid` serves both for waitpid and, negated, for a signal to the whole group.
  posix_spawnattr_setpgroup(&attr, 0);
  const int fout = ::posix_spawn(&pid, programma.c_str(), &acties, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&acties);
  // The pid is not defined after a failed spawn; 0 keeps the caller's `groep > 0` tests from
  // signalling a group that was not made.
  if (fout != 0) pid = 0;
  return fout;
}

/// The bridge writes to the office's socket with send() without MSG_NOSIGNAL: an office that
/// closed its end (the user ended it, it crashed) would end this program with SIGPIPE. The
/// program ignores the signal from the first connection on; the write then fails with EPIPE
/// and the bridge reports the office gone.
void HcNegeerSigpipe() {
  static std::once_flag eenmaal;
  std::call_once(eenmaal, [] {
    struct sigaction negeer {};
    negeer.sa_handler = SIG_IGN;
    sigemptyset(&negeer.sa_mask);
    ::sigaction(SIGPIPE, &negeer, nullptr);
  });
}

/// Ends the process group `groep` that HcStartKantoor started: SIGTERM, SIGKILL after a
/// short grace, its first process reaped (`geeindigd`: it was reaped already). True when
/// something of it still ran.
bool HcBeeindigGroep(pid_t groep, bool geeindigd) {
  // When the signal cannot be delivered nothing of the group is left to end; the first process is
  // then only reaped, unless that was done before.
  if (::kill(-groep, SIGTERM) != 0) {
    if (!geeindigd) ::waitpid(groep, nullptr, 0);
    return false;
  }
  const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // Polls every 50 ms for at most 2 seconds, some 40 rounds. A first process that ended but was
  // not reaped still counts as a member of its group, so the probe with signal 0 tells something
  // only once geeindigd is true.
  while (std::chrono::steady_clock::now() < tot) {
    if (!geeindigd && ::waitpid(groep, nullptr, WNOHANG) == groep) geeindigd = true;
    if (geeindigd && ::kill(-groep, 0) != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(-groep, SIGKILL);
  // SIGKILL cannot be held off, so this wait without WNOHANG ends soon.
  if (!geeindigd) ::waitpid(groep, nullptr, 0);
  return true;
}

/// One attempt to connect, shared with the thread that makes it (which may outlive the wait).
struct HcPoging {
  std::mutex slot;
  std::condition_variable signaal;
  // Set under `slot` together with the results below; the waiting side reads those only after it
  // has seen klaar true.
  bool klaar = false;
  bool geen = false;  // no office accepts on the pipe
  // The message of a failure other than a missing listener; empty when there was none.
  std::string fout;
  Reference<css::uno::XInterface> antwoord;
};

}  // namespace

std::string KantoorSocket(const std::string& pijp) {
  // LibreOffice's rule for a pipe of a user (its osl layer): /tmp, else /var/tmp.
  const std::string map = ::access("/tmp", W_OK) == 0 || ::access("/var/tmp", W_OK) != 0 ? "/tmp" : "/var/tmp";
  // For user id 1000 and pipe "abc" in /tmp this gives /tmp/OSL_PIPE_1000_abc. The name must match
  // the one the office makes, or the check of the socket looks at another file than the connection
  // uses.
  return map + "/OSL_PIPE_" + std::to_string(::geteuid()) + "_" + pijp;
}

std::string KantoorSocketBeletsel(const std::string& pijp, int taal) {
  const std::string pad = KantoorSocket(pijp);
  struct stat st {};
  // An empty result means no objection. A path that does not exist is fine, since the office makes
  // the socket itself. lstat looks at the entry and not at what a link points to, so a symbolic
  // link is refused, like a plain file or a socket of another user.
  if (::lstat(pad.c_str(), &st) != 0 && errno == ENOENT) return {};
  if (::lstat(pad.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid()) return {};
  return TResourceLocalizer::Tekst(taal, 9347) + pad;
}

bool KantoorVerbindingInProfiel(const KantoorAdres& adres) {
  // The connection can go into the profile only when the office really runs on adres.Profiel. An
  // extra argument that names its own UserInstallation takes another profile, and the connection
  // then goes on the command line.
  if (adres.Profiel.empty()) return false;
  for (const std::string& a : adres.ExtraArgumenten)
    if (a.rfind("-env:UserInstallation=", 0) == 0) return false;
  return true;
}

std::vector<std::string> KantoorArgumenten(const KantoorAdres& adres) {
  // The extra arguments come first, then the profile as a percent-encoded file URL, then the fixed
  // switches. For pipe "abc" outside a profile the last one is
  // --accept=pipe,name=abc;urp;StarOffice.ComponentContext; inside a profile it is left out,
  // because ZetProfielPijp writes the same string there.
  std::vector<std::string> argumenten = adres.ExtraArgumenten;
  const bool inProfiel = KantoorVerbindingInProfiel(adres);
  if (inProfiel)
    argumenten.push_back("-env:UserInstallation=" +
                         QUrl::fromLocalFile(QString::fromStdString(adres.Profiel)).toString(QUrl::FullyEncoded).toStdString());
  argumenten.insert(argumenten.end(), {"--nologo", "--norestore", "--nodefault"});
  if (!inProfiel) argumenten.push_back("--accept=" + KantoorVerbinding(adres.Pijp));
  return argumenten;
}

std::string KantoorVerbinding(const std::string& pijp) { return "pipe,name=" + pijp + ";urp;StarOffice.ComponentContext"; }

namespace {

// The connection string's item in a profile's configuration: LibreOffice writes every item
// on a line of its own and keeps this one as it is given.
constexpr const char* kHcVerbindingItem =
    "<item oor:path=\"/org.openoffice.Setup/Office\"><prop oor:name=\"ooSetupConnectionURL\" oor:op=\"fuse\"><value>";
constexpr const char* kHcVerbindingEinde = "</value></prop></item>";

/// `s` with the five signs of XML as their entities.
std::string HcXml(const std::string& s) {
  // One pass over the input, so the & of an entity just written is not replaced again: "a&b"
  // becomes "a&amp;b".
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      default: r += c;
    }
  }
  return r;
}

/// The lines of `tekst`.
std::vector<std::string> HcRegels(const std::string& tekst) {
  std::vector<std::string> regels;
  std::size_t begin = 0;
  // A newline at the end makes no extra line: "a\nb\n" gives "a" and "b", and an empty text gives
  // none. Empty lines in between are kept, so ZetProfielPijp writes them back.
  while (begin < tekst.size()) {
    const std::size_t eind = tekst.find('\n', begin);
    regels.push_back(tekst.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin));
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  return regels;
}

}  // namespace

std::string ProfielConfiguratie(const std::string& profiel) {
  return (std::filesystem::path(profiel) / "user" / "registrymodifications.xcu").string();
}

std::string ProfielPijp(const std::string& profiel) {
  std::string tekst;
  try {
    // A profile without a readable configuration names no pipe; the caller takes the empty result
    // as no earlier office.
    tekst = ReadFileBytes(ProfielConfiguratie(profiel));
  } catch (const FileError&) {
    return {};
  }
  const std::string begin = std::string(kHcVerbindingItem) + "pipe,name=";
  for (const std::string& regel : HcRegels(tekst)) {
    const std::size_t p = regel.find(begin);
    if (p == std::string::npos) continue;
    // The name runs up to the first semicolon: "pipe,name=abc;urp;" gives "abc". Without a
    // semicolon the item is not one of the expected form and the result is empty.
    const std::size_t van = p + begin.size(), tot = regel.find(';', van);
    return tot == std::string::npos ? std::string() : regel.substr(van, tot - van);
  }
  return {};
}

void ZetProfielPijp(const std::string& profiel, const std::string& pijp, int taal) {
  const std::string fout = TResourceLocalizer::Tekst(taal, 6200);
  // The profile folder comes before its "user" folder, since the second lies in the first. An
  // empty answer of MaakEigenMap means it succeeded; other text is the reason and ends up in the
  // error.
  for (const std::string& map : {profiel, (std::filesystem::path(profiel) / "user").string()})
    if (const std::string reden = MaakEigenMap(map); !reden.empty()) throw HojaCalcFout(fout + reden);
  const std::string pad = ProfielConfiguratie(profiel);
  std::string oud;
  try {
    oud = ReadFileBytes(pad);
  } catch (const FileError&) {
    // None yet: a new configuration holds the connection alone.
  }
  const std::string item = std::string(kHcVerbindingItem) + HcXml(KantoorVerbinding(pijp)) + kHcVerbindingEinde;
  std::string nieuw;
  bool geplaatst = false;
  // Lines with an earlier connection are dropped and the new item goes just before the first line
  // with the closing tag, so that one connection is left and the other settings keep their order.
  for (const std::string& regel : HcRegels(oud)) {
    if (regel.find("oor:name=\"ooSetupConnectionURL\"") != std::string::npos) continue;
    if (!geplaatst && regel.find("</oor:items>") != std::string::npos) nieuw += item + "\n", geplaatst = true;
    nieuw += regel + "\n";
  }
  // No line with the closing tag, as with a missing or empty file: a complete configuration is
  // built, and it replaces what the loop collected.
  if (!geplaatst)
    nieuw = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n" +
            item + "\n</oor:items>\n";
  try {
    // The file is complete before the office is started, which reads its connection at the start.
    WriteFileAtomic(pad, nieuw);
  } catch (const FileError& e) {
    throw HojaCalcFout(fout + e.what());
  }
  ::chmod(pad.c_str(), 0600);  // as LibreOffice keeps it
}

std::string KantoorProgramma(const KantoorAdres& adres) {
  // A program that was named is used or nothing is: when it cannot be executed the result is
  // empty, without a search for another one. Only without a name are the search path and then the
  // usual folder tried.
  if (!adres.Programma.empty()) return ::access(adres.Programma.c_str(), X_OK) == 0 ? adres.Programma : std::string();
  for (const char* naam : {"soffice", "libreoffice"}) {
    const QString p = QStandardPaths::findExecutable(naam);
    if (!p.isEmpty()) return p.toStdString();
  }
  const std::string eigen = "/usr/lib/libreoffice/program/soffice";
  return ::access(eigen.c_str(), X_OK) == 0 ? eigen : std::string();
}

bool KantoorToontVensters(const std::string& programma) {
  if (programma.empty()) return false;
  std::error_code ec;
  // With the error code passed, a folder that cannot be read gives an empty loop and so false.
  // "libvclplug_gtk3lo.so" counts as a window plug-in, "libvclplug_svplo.so" does not.
  for (const auto& d : std::filesystem::directory_iterator(HcProgrammaMap(programma), ec)) {
    const std::string naam = d.path().filename().string();
    // The window plug-ins; "svp" is the headless one.
    if (naam.rfind("libvclplug_", 0) == 0 && naam.find("svp") == std::string::npos) return true;
  }
  return false;
}

// The UNO references of one connection. The helpers below query with UNO_QUERY_THROW, so an empty
// or unsuitable reference raises a UNO exception; callers therefore run them inside HcOpUno or
// catch it themselves.
struct THojaCalc::Uno {
  Reference<css::uno::XComponentContext> Programa;  // the office's component context
  Reference<css::frame::XDesktop2> DeskTop;
  Reference<css::lang::XComponent> Document;
  Reference<css::sheet::XSpreadsheet> ActiveSheet;

  Reference<css::sheet::XSpreadsheets> Bladen() const {
    return Reference<css::sheet::XSpreadsheetDocument>(Document, UNO_QUERY_THROW)->getSheets();
  }
  Reference<css::table::XCellRange> Blok(const std::string& begin, const std::string& eind) const {
    // Takes cell names, not numbers: "A1" and "C5" make the range "A1:C5" of the active sheet.
    return Reference<css::table::XCellRange>(ActiveSheet, UNO_QUERY_THROW)->getCellRangeByName(HcU(begin + ":" + eind));
  }
  Reference<css::beans::XPropertySet> BlokEigenschappen(const std::string& begin, const std::string& eind) const {
    return Reference<css::beans::XPropertySet>(Blok(begin, eind), UNO_QUERY_THROW);
  }
  Reference<css::frame::XController> Besturing() const {
    return Reference<css::frame::XModel>(Document, UNO_QUERY_THROW)->getCurrentController();
  }
};

// Connects to an office that accepts on the pipe already, or starts one and tries until it
// accepts, then opens the document. Failure is reported by an exception, with Tipo at thcError
// when connecting went wrong. One clock covers the whole connection, so WachtMs is the time for
// all attempts together and not for each.
THojaCalc::THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible, const KantoorAdres& adres) : uno_(std::make_unique<Uno>()) {
  ReleaseDocument();
  ReleaseProgram();
  const std::string mislukt = "THojaCalc.create failed, may be no Office is installed?";
  const std::string faalt = "THojaCalc.create failed: ";
  auto Tekst = [&](int n) { return TResourceLocalizer::Tekst(adres.Taal, n); };
  if (MyTipo == TTipoHojaCalc::thcOpenOffice || MyTipo == TTipoHojaCalc::thcNone) {
    HcNegeerSigpipe();
    const std::string programma = KantoorProgramma(adres);
    if (programma.empty()) {
      Tipo = TTipoHojaCalc::thcError;
      throw HojaCalcFout(mislukt);
    }
    const std::string url = "uno:" + KantoorVerbinding(adres.Pijp);
    // The started office's process group while it is waited for (0: none).
    pid_t groep = 0;
    // Whether the started process was reaped already. HcBeeindigGroep has to know it: a second
    // waitpid for the same process would not find it any more.
    bool geeindigd = false;
    try {
      Reference<css::uno::XComponentContext> eigen = HcEigenContext(HcProgrammaMap(programma));
      Reference<css::bridge::XUnoUrlResolver> resolver(
          eigen->getServiceManager()->createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", eigen),
          UNO_QUERY_THROW);
      const auto begin = std::chrono::steady_clock::now();
      auto Verstreken = [&] {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count());
      };
      // Gives up: the office started (if any) is ended with its process group.
      auto Opgeven = [&](std::string bericht, bool metProgramma = true) {
        // Returns the error for the caller to throw. groep goes back to 0 here, so the catch
        // blocks at the end do not end the same group a second time. The extra line is added only
        // when something of the group still ran.
        if (groep > 0 && HcBeeindigGroep(groep, geeindigd)) bericht += "\n" + Tekst(9350);
        groep = 0;
        return HojaCalcFout(metProgramma ? bericht + "\n" + programma : bericht);
      };
      auto TijdOp = [&] {
        // Rounded up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, and 2000 ms gives 2
        // as well.
        return Opgeven(faalt + Tekst(9348) + std::to_string((adres.WachtMs + 999) / 1000) + Tekst(9349));
      };
      // Without a Voortgang the wait cannot be cancelled. The elapsed time is capped at WachtMs,
      // so a progress bar does not run past its end.
      auto Verder = [&] { return !adres.Voortgang || adres.Voortgang(std::min(Verstreken(), adres.WachtMs), adres.WachtMs); };
      // One attempt to connect to `pijp`: only to a pipe that is missing or a socket of this
      // user. The handshake runs on a thread of its own, so that an office that takes the
      // connection but never answers holds the wait no longer than the time allowed or a
      // Cancel.
      auto Bereik = [&](const std::string& pijp) -> bool {
        // Looked at again before every attempt, because the socket may appear between two of them.
        const std::string vreemd = KantoorSocketBeletsel(pijp, adres.Taal);
        if (!vreemd.empty()) {
          HojaCalcFout f = Opgeven(faalt + vreemd, false);
          f.VreemdePijp = true;
          throw f;
        }
        // The thread is detached and may still run when the constructor has thrown. It therefore
        // holds copies of the shared attempt, the resolver and the address, and nothing that
        // refers to this object or its local variables.
        auto poging = std::make_shared<HcPoging>();
        std::thread([poging, resolver, url = "uno:" + KantoorVerbinding(pijp)] {
          Reference<css::uno::XInterface> antwoord;
          bool geen = false;
          std::string fout;
          // No exception may leave the thread function, as that would end the program.
          // NoConnectException comes first because it is the ordinary case of no office listening
          // yet; other failures become a message.
          try {
            antwoord = resolver->resolve(HcU(url));
          } catch (const css::connection::NoConnectException&) {
            geen = true;
          } catch (const css::uno::Exception& e) {
            fout = HcS(e.Message).empty() ? std::string("LibreOffice: no answer") : HcS(e.Message);
          } catch (...) {
            fout = "LibreOffice: no answer";
          }
          std::lock_guard<std::mutex> l(poging->slot);
          poging->antwoord = antwoord;
          poging->geen = geen;
          poging->fout = fout;
          poging->klaar = true;
          poging->signaal.notify_all();
        }).detach();
        std::unique_lock<std::mutex> l(poging->slot);
        while (!poging->signaal.wait_for(l, std::chrono::milliseconds(100), [&] { return poging->klaar; })) {
          // The lock is let go while the time is checked and Voortgang is called: the callback may
          // take a while, ending a group can take seconds, and the thread needs the lock to hand
          // in its answer.
          l.unlock();
          if (Verstreken() > adres.WachtMs) throw TijdOp();
          if (!Verder()) throw Opgeven(faalt + Tekst(9351));
          l.lock();
        }
        // An error text stops the whole connection, while `geen` only means that this attempt
        // found no office, so the caller may start one or try again. An answer that is no
        // component context makes the query throw, which the catch below reports.
        if (!poging->fout.empty()) throw HojaCalcFout(faalt + poging->fout);
        if (poging->geen) return false;
        uno_->Programa.set(poging->antwoord, UNO_QUERY_THROW);
        return true;
      };
      // An office that accepts already is used as it is and nothing is started. Bereik has filled
      // uno_->Programa in that case, which is what the ProgLoaded tests below look at.
      if (!Bereik(adres.Pijp) && !adres.Starten) throw HojaCalcFout(faalt + url);
      if (!ProgLoaded() && KantoorVerbindingInProfiel(adres)) {
        // The connection goes into the profile, not onto the command line. An office of
        // the profile that accepts on the pipe the profile named before (the token was made
        // anew since) is the program's own and is used: an office started now would hand
        // the request to it, and it reads its connection only at its start.
        const std::string vorige = ProfielPijp(adres.Profiel);
        // The order of the conditions matters: Bereik throws on a socket that is not this user's,
        // so the obstacle is asked for first. For the previous pipe an obstacle only means that it
        // is not used.
        const bool vorigeLoopt = !vorige.empty() && vorige != adres.Pijp &&
                                 KantoorSocketBeletsel(vorige, adres.Taal).empty() && Bereik(vorige);
        if (!vorigeLoopt) ZetProfielPijp(adres.Profiel, adres.Pijp, adres.Taal);
      }
      if (!ProgLoaded()) {
        if (const int fout = HcStartKantoor(programma, KantoorArgumenten(adres), groep); fout != 0)
          throw HojaCalcFout(faalt + programma + ": " + std::strerror(fout));
        // The started process may hand the request to an office of its profile that runs
        // already and end (status 0), or be the office itself; one that fails ends the wait
        // at once, one that never accepts is ended when the time is up or the wait cancelled.
        while (!Bereik(adres.Pijp)) {
          int status = 0;
          // Asked without blocking, and no longer once the process was reaped. Exit status 0 keeps
          // the loop going, since another office may take over the request; a signal or another
          // status gives up at once.
          if (!geeindigd && ::waitpid(groep, &status, WNOHANG) == groep) {
            geeindigd = true;
            if (WIFSIGNALED(status)) throw Opgeven(faalt + Tekst(9353) + std::to_string(WTERMSIG(status)));
            if (WEXITSTATUS(status) != 0) throw Opgeven(faalt + Tekst(9352) + std::to_string(WEXITSTATUS(status)));
          }
          // Checked here too, because an attempt that finds no listener returns at once, without
          // having tested the time or a Cancel itself.
          if (Verstreken() > adres.WachtMs) throw TijdOp();
          if (!Verder()) throw Opgeven(faalt + Tekst(9351));
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // The office runs on; its process is waited for when it ends.
        if (!geeindigd) std::thread([g = groep] { ::waitpid(g, nullptr, 0); }).detach();
        // From here on the office is no longer this constructor's to end: with 0 the catch blocks
        // leave it running.
        groep = 0;
      }
    } catch (const css::uno::Exception& e) {
      Tipo = TTipoHojaCalc::thcError;
      if (groep > 0) HcBeeindigGroep(groep, geeindigd);
      throw HojaCalcFout(faalt + HcS(e.Message));
    } catch (const HojaCalcFout&) {
      Tipo = TTipoHojaCalc::thcError;
      if (groep > 0) HcBeeindigGroep(groep, geeindigd);
      throw;
    }
    if (ProgLoaded()) Tipo = TTipoHojaCalc::thcOpenOffice;
  }
  // A request for another kind than thcOpenOffice or thcNone skipped the block above and ends
  // here, with Tipo still at thcNone.
  if (Tipo == TTipoHojaCalc::thcNone) {
    Tipo = TTipoHojaCalc::thcError;
    throw HojaCalcFout(mislukt);
  }
  // Must be set before StartNewDocument, which hides the document or not by it.
  fVisible = MakeVisible;
  StartNewDocument();
}

THojaCalc::~THojaCalc() {
  ReleaseDocument();
  ReleaseProgram();
}

bool THojaCalc::ProgLoaded() const { return uno_->Programa.is(); }
bool THojaCalc::DocLoaded() const { return uno_->Document.is(); }

bool THojaCalc::DocumentOpen() const {
  if (!DocLoaded()) return false;
  try {
    // The reference stays set after the user has closed the window, so only a call to the document
    // tells. A disposed document or office also sets fWeg; another failure just gives false.
    return uno_->Besturing().is();
  } catch (const css::lang::DisposedException&) {
    fWeg = true;
    return false;
  } catch (const css::uno::Exception&) {
    return false;
  }
}

void THojaCalc::StartNewDocument() {
  if (!ProgLoaded()) throw HojaCalcFout("No program loaded for the new document.");
  ReleaseDocument();
  uno_->DeskTop.clear();
  HcOpUno([&] {
    uno_->DeskTop = css::frame::Desktop::create(uno_->Programa);
    Sequence<css::beans::PropertyValue> argumenten(1);
    argumenten.getArray()[0].Name = "Hidden";
    // Hidden is the opposite of fVisible: a document that is not to be seen is loaded without a
    // window on the screen.
    argumenten.getArray()[0].Value <<= !fVisible;
    uno_->Document = uno_->DeskTop->loadComponentFromURL("private:factory/scalc", "_blank", 0, argumenten);
    if (!uno_->Document.is()) throw HojaCalcFout("LibreOffice Calc: no new document");
  });
  // Sets ActiveSheet, which was cleared with the old document and which the cell methods need.
  ActivateSheetByIndex(1);
}

void THojaCalc::ReleaseDocument() {
  if (DocLoaded()) {
    try {
      uno_->Document->dispose();
    } catch (const css::uno::Exception&) {
      // Closed by the user or gone with the office: nothing left to dispose of.
    }
  }
  // Cleared whether or not disposing worked; the sheet belongs to the document and has no use
  // without it.
  uno_->Document.clear();
  uno_->ActiveSheet.clear();
}

void THojaCalc::ReleaseProgram() {
  // A hidden document has no window in which the user could close it, so it goes along with the
  // connection. The office is not ended here: only the references to it are given up.
  if (!fVisible) ReleaseDocument();
  uno_->DeskTop.clear();
  uno_->Programa.clear();
  Tipo = TTipoHojaCalc::thcNone;
}

int THojaCalc::CountSheets() {
  if (!DocLoaded() || !IsOpenOffice()) return 0;
  return HcOpUno([&] { return static_cast<int>(Reference<css::container::XIndexAccess>(uno_->Bladen(), UNO_QUERY_THROW)->getCount()); });
}

bool THojaCalc::ActivateSheetByIndex(int nIndex) {
  if (!DocLoaded()) return false;
  // Missing sheets are added at the end until the index exists: with 1 sheet and nIndex 3 two are
  // added, at positions 1 and 2, and the one at position 2 becomes active.
  if (nIndex < 1) throw HojaCalcFout("Can not activate sheet #" + std::to_string(nIndex));
  while (CountSheets() < nIndex) AddNewSheet("New sheet", CountSheets());
  HcOpUno([&] {
    Reference<css::container::XIndexAccess> bladen(uno_->Bladen(), UNO_QUERY_THROW);
    uno_->ActiveSheet.set(bladen->getByIndex(nIndex - 1), UNO_QUERY_THROW);
    // Queried without throwing: when there is no spreadsheet view the sheet still becomes the
    // target of the cell methods, and only the display does not follow.
    Reference<css::sheet::XSpreadsheetView> beeld(uno_->Besturing(), UNO_QUERY);
    if (beeld.is()) beeld->setActiveSheet(uno_->ActiveSheet);
  });
  return true;
}

std::string THojaCalc::CleanSheetName(const std::string& name) { return SchoneBladNaam(name, CountSheets()); }

void THojaCalc::SetActiveSheetName(const std::string& naam) {
  if (!DocLoaded()) return;
  const std::string schoon = CleanSheetName(naam);
  HcOpUno([&] { Reference<css::container::XNamed>(uno_->ActiveSheet, UNO_QUERY_THROW)->setName(HcU(schoon)); });
}

void THojaCalc::AddNewSheet(const std::string& NewName, int VanAfSheetNummer) {
  const std::string naam = CleanSheetName(NewName);
  if (!DocLoaded() || !IsOpenOffice()) return;
  HcOpUno([&] {
    Reference<css::sheet::XSpreadsheets> bladen = uno_->Bladen();
    // The position counts from 0, unlike nIndex elsewhere: 0 puts the sheet in front,
    // CountSheets() puts it at the end. The new sheet becomes the target of later writes, but the
    // view is not switched to it.
    bladen->insertNewByName(HcU(naam), static_cast<sal_Int16>(VanAfSheetNummer));
    uno_->ActiveSheet.set(bladen->getByName(HcU(naam)), UNO_QUERY_THROW);
  });
}

void THojaCalc::RemoveSheet(const std::string& naam) {
  if (!DocLoaded()) return;
  HcOpUno([&] { uno_->Bladen()->removeByName(HcU(naam)); });
}

std::string THojaCalc::NameWorkSheet() {
  return HcOpUno([&] { return HcS(Reference<css::container::XNamed>(uno_->ActiveSheet, UNO_QUERY_THROW)->getName()); });
}

std::vector<std::string> THojaCalc::SheetNames() {
  std::vector<std::string> namen;
  if (!DocLoaded()) return namen;
  HcOpUno([&] {
    for (const OUString& n : uno_->Bladen()->getElementNames()) namen.push_back(HcS(n));
  });
  return namen;
}

std::string THojaCalc::GetCellText(int row, int col) {
  if (!DocLoaded() || !IsOpenOffice()) return {};
  // The API takes the column first and counts from 0, so row 1, column 2 is position (1, 0). For a
  // cell with a formula this gives the formula's text, not its result.
  return HcOpUno([&] { return HcS(uno_->ActiveSheet->getCellByPosition(col - 1, row - 1)->getFormula()); });
}

void THojaCalc::SetCellText(int row, int col, const std::string& Txt) {
  if (!DocLoaded() || !IsOpenOffice()) return;
  // The text is interpreted as a cell's contents: one that begins with = becomes a formula and
  // "12" a number. SetBlock stores its texts as text instead.
  HcOpUno([&] { uno_->ActiveSheet->getCellByPosition(col - 1, row - 1)->setFormula(HcU(Txt)); });
}

void THojaCalc::SetBlock(int row, int col, const std::vector<std::vector<WerkboekWaarde>>& waarden) {
  if (!DocLoaded() || waarden.empty() || waarden.front().empty()) return;
  // The first row sets the width, because setDataArray takes only a block of exactly the range's
  // size. Shorter rows are filled up with empty values, and values beyond the width are left out.
  const std::size_t breed = waarden.front().size();
  Sequence<Sequence<Any>> blok(static_cast<sal_Int32>(waarden.size()));
  Sequence<Any>* rijen = blok.getArray();
  for (std::size_t r = 0; r < waarden.size(); ++r) {
    rijen[r].realloc(static_cast<sal_Int32>(breed));
    Any* cellen = rijen[r].getArray();
    for (std::size_t k = 0; k < breed; ++k) {
      const WerkboekWaarde& w = k < waarden[r].size() ? waarden[r][k] : WerkboekWaarde{};
      switch (w.soort) {
        case WerkboekWaarde::Soort::Getal:
        // A truth value is written as the number it holds, like an ordinary number.
        case WerkboekWaarde::Soort::Waarheid:
          cellen[k] <<= w.getal;
          break;
        case WerkboekWaarde::Soort::Tekst:
          cellen[k] <<= HcU(w.tekst);
          break;
        case WerkboekWaarde::Soort::Leeg:
          cellen[k] <<= OUString();
          break;
      }
    }
  }
  HcOpUno([&] {
    // The end positions are inclusive: row 2, column 3 with 4 rows of 5 values covers columns 2 to
    // 6 and rows 1 to 4, counted from 0.
    Reference<css::table::XCellRange> bereik = uno_->ActiveSheet->getCellRangeByPosition(
        col - 1, row - 1, col - 1 + static_cast<sal_Int32>(breed) - 1, row - 1 + static_cast<sal_Int32>(waarden.size()) - 1);
    Reference<css::sheet::XCellRangeData>(bereik, UNO_QUERY_THROW)->setDataArray(blok);
  });
}

GelezenBlad THojaCalc::ReadSheet(int nIndex) {
  GelezenBlad blad;
  if (!DocLoaded()) return blad;
  HcOpUno([&] {
    Reference<css::sheet::XSpreadsheet> sheet(
        Reference<css::container::XIndexAccess>(uno_->Bladen(), UNO_QUERY_THROW)->getByIndex(nIndex - 1), UNO_QUERY_THROW);
    blad.Naam = HcS(Reference<css::container::XNamed>(sheet, UNO_QUERY_THROW)->getName());
    const css::table::CellRangeAddress a = HcGebruikt(sheet);
    // The block is read from A1, not from the start of the used area, so the empty cells before it
    // count too: a last used cell C10 gives 10 × 3 = 30. The test comes before the data is
    // fetched, so a sheet that is too large does not cross the bridge.
    if (static_cast<std::uint64_t>(a.EndRow + 1) * static_cast<std::uint64_t>(a.EndColumn + 1) > MaxWerkboekCellen)
      throw HojaCalcFout("LibreOffice Calc: " + std::to_string(a.EndRow + 1) + " rows × " +
                         std::to_string(a.EndColumn + 1) + " columns");
    Reference<css::table::XCellRange> bereik = sheet->getCellRangeByPosition(0, 0, a.EndColumn, a.EndRow);
    const Sequence<Sequence<Any>> blok = Reference<css::sheet::XCellRangeData>(bereik, UNO_QUERY_THROW)->getDataArray();
    for (sal_Int32 r = 0; r < blok.getLength(); ++r)
      for (sal_Int32 k = 0; k < blok[r].getLength(); ++k) {
        const Any& cel = blok[r][k];
        double getal = 0;
        OUString tekst;
        WerkboekWaarde w;
        // Tried as a number first, then as text. Empty texts and values of another type are
        // skipped, so Cellen holds only filled cells, keyed by row and column from 1.
        if (cel >>= getal)
          w = WerkboekWaarde::Getal(getal);
        else if ((cel >>= tekst) && !tekst.isEmpty())
          w = WerkboekWaarde::Tekst(HcS(tekst));
        else
          continue;
        blad.Cellen[{r + 1, k + 1}] = std::move(w);
      }
  });
  return blad;
}

void THojaCalc::SetNumberFormat(const std::string& BereikBegin, const std::string& BereikEinde,
                                const std::string& NumberFormat) {
  HcOpUno([&] {
    // The format in the document's own language: its decimal separator and its codes.
    Reference<css::util::XNumberFormats> formaten =
        Reference<css::util::XNumberFormatsSupplier>(uno_->Document, UNO_QUERY_THROW)->getNumberFormats();
    css::lang::Locale taal;
    Reference<css::beans::XPropertySet> doc(uno_->Document, UNO_QUERY);
    // Without this property the locale stays empty, and the formats then use the default language.
    if (doc.is()) doc->getPropertyValue("CharLocale") >>= taal;
    // The mask's decimals: the zeros after its point ("###0.000": 3).
    const std::size_t punt = NumberFormat.find('.');
    sal_Int16 decimalen = 0;
    // Without a point in the mask the loop does not run, which gives 0 decimals: "###0" formats
    // whole numbers.
    for (std::size_t i = punt + 1; punt != std::string::npos && i < NumberFormat.size() && NumberFormat[i] == '0'; ++i)
      ++decimalen;
    const OUString code = formaten->generateFormat(0, taal, false, false, decimalen, 1);
    // Two sections, for values from zero up and for negative ones: with 3 decimals and a decimal
    // point, "0.000 ;-0.000". The space follows the numbers that are not negative.
    const OUString volledig = code + " ;-" + code;
    sal_Int32 sleutel = formaten->queryKey(volledig, taal, false);
    // queryKey answers -1 when the document does not know the format; it is added only then, so
    // repeated calls share one key.
    if (sleutel == -1) sleutel = formaten->addNew(volledig, taal);
    uno_->BlokEigenschappen(BereikBegin, BereikEinde)->setPropertyValue("NumberFormat", Any(sleutel));
  });
}

void THojaCalc::ColumnWidthByRange(const std::string& BereikBegin, const std::string& BereikEinde, int width) {
  if (!DocLoaded()) return;
  HcOpUno([&] {
    Reference<css::table::XTableColumns> kolommen =
        Reference<css::table::XColumnRowRange>(uno_->Blok(BereikBegin, BereikEinde), UNO_QUERY_THROW)->getColumns();
    for (sal_Int32 a = 0; a < kolommen->getCount(); ++a)
      Reference<css::beans::XPropertySet>(kolommen->getByIndex(a), UNO_QUERY_THROW)
          ->setPropertyValue("Width", Any(static_cast<sal_Int32>(width * 200)));
  });
}

int THojaCalc::getUsedRange(const std::string& /*Kolom*/) {
  return HcOpUno([&] { return static_cast<int>(HcGebruikt(uno_->ActiveSheet).EndRow); });
}

void THojaCalc::BackgroundColorByName(const std::string& row, const std::string& col, int R, int G, int B) {
  const sal_Int32 kleur = (R & 0xff) * 65536 + (G & 0xff) * 256 + (B & 0xff);
  HcOpUno([&] { uno_->BlokEigenschappen(row, col)->setPropertyValue("CellBackColor", Any(kleur)); });
}

void THojaCalc::FontSizeByName(const std::string& row, const std::string& col, int size) {
  HcOpUno([&] { uno_->BlokEigenschappen(row, col)->setPropertyValue("CharHeight", Any(static_cast<float>(size))); });
}

void THojaCalc::BlokkenCellen(const std::string& BereikBegin, const std::string& BereikEinde, bool Blokken) {
  HcOpUno([&] {
    Reference<css::util::XProtectable> beveiliging(uno_->ActiveSheet, UNO_QUERY_THROW);
    beveiliging->unprotect("");
    Reference<css::beans::XPropertySet> bereik = uno_->BlokEigenschappen(BereikBegin, BereikEinde);
    css::util::CellProtection bescherming;
    bereik->getPropertyValue("CellProtection") >>= bescherming;
    bescherming.IsLocked = Blokken;
    bereik->setPropertyValue("CellProtection", Any(bescherming));
    beveiliging->protect("");
  });
}

void THojaCalc::FreezeRows(int AantalRijen, int kolommen) {
  HcOpUno([&] {
    Reference<css::sheet::XViewFreezable> beeld(uno_->Besturing(), UNO_QUERY);
    if (beeld.is()) beeld->freezeAtPosition(kolommen, AantalRijen);
  });
}
