#include "windows/ui/werkboekknoppen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QSysInfo>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/sessie.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/spreadsheetkoppeling.h"

namespace {

std::string WkTekst(int positie) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie); }

/// The process `pid` runs. A program started detached is no child of ours: it ended when
/// its process is gone, or left as a zombie.
bool WkDraait(qint64 pid) {
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string regel;
  std::getline(stat, regel);
  const std::size_t sluit = regel.rfind(')');
  return !(sluit != std::string::npos && sluit + 2 < regel.size() && regel[sluit + 2] == 'Z');
}

/// A LibreOffice runs other than the process `eigen`: a lock file may be that one's (the
/// program started hands a file to a LibreOffice that runs already, and ends).
bool WkAndereLibreOffice(qint64 eigen) {
  std::error_code ec;
  for (const auto& d : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string naam = d.path().filename().string();
    if (naam.empty() || naam.find_first_not_of("0123456789") != std::string::npos || naam == std::to_string(eigen))
      continue;
    std::ifstream comm(d.path() / "comm");
    std::string c;
    std::getline(comm, c);
    if (c.rfind("soffice", 0) == 0) return true;
  }
  return false;
}

/// The user this program runs as, by name.
std::string WkGebruiker() {
  const passwd* p = ::getpwuid(::geteuid());
  return p && p->pw_name ? std::string(p->pw_name) : std::string();
}

/// Watches the spreadsheet program started on a workbook until its process ends, then says
/// so when it never showed the workbook, and removes the lock file it left behind.
class WkWachter : public QObject {
 public:
  WkWachter(Shell& shell, std::string pad, std::string programma, qint64 pid)
      : QObject(QCoreApplication::instance()),
        shell_(shell),
        pad_(std::move(pad)),
        programma_(std::move(programma)),
        pid_(pid) {
    setObjectName("WerkboekWachter");
    auto* timer = new QTimer(this);
    timer->setInterval(250);
    connect(timer, &QTimer::timeout, this, &WkWachter::Kijk);
    timer->start();
  }

 private:
  void Kijk() {
    const bool slot = WerkboekVergrendeld(pad_);
    slotGezien_ = slotGezien_ || slot;
    if (WkDraait(pid_)) return;
    // Once: the program has ended.
    deleteLater();
    if (auto* timer = findChild<QTimer*>()) timer->stop();
    // Only LibreOffice hands a file to a LibreOffice that runs already.
    const std::string naam = std::filesystem::path(programma_).filename().string();
    const bool libreOffice = naam.rfind("soffice", 0) == 0 || naam.rfind("libreoffice", 0) == 0;
    const bool andere = libreOffice && WkAndereLibreOffice(pid_);
    std::string bericht = WkTekst(9573) + programma_ + "\n" + WkTekst(9225) + "\n" + pad_;
    if (slot) {
      // A lock file that names another user or host, or that a LibreOffice still running
      // may hold, belongs to a program that shows the workbook: left alone.
      const std::string slotPad = SlotBestand(pad_);
      std::ifstream f(std::filesystem::path(slotPad), std::ios::binary);
      const std::string inhoud((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      f.close();
      if (andere || !SlotVanGebruikerOpHost(inhoud, WkGebruiker(), QSysInfo::machineHostName().toStdString())) return;
      std::error_code ec;
      if (std::filesystem::remove(slotPad, ec)) bericht += "\n" + WkTekst(9574) + slotPad;
    } else if (slotGezien_ || andere) {
      // Shown and closed again, or handed to the LibreOffice that runs.
      return;
    }
    shell_.Waarschuwing(bericht);
  }

  Shell& shell_;
  std::string pad_, programma_;
  qint64 pid_;
  bool slotGezien_ = false;
};

/// How the spreadsheet program went.
enum class WkStart { Gestart, NietGestart, Geen };

/// Starts the spreadsheet program (the shell's SpreadsheetProgramma, else LibreOffice where
/// installed) with "--calc" and the file as its arguments (never through a shell) and
/// watches it; without either, the desktop's program for .xlsx files (Excel is no program
/// of this platform, whatever `ExterneSpreadSheet` says). `programma` gets the program
/// tried.
WkStart WkOpen(Shell& shell, const std::string& pad, std::string& programma) {
  QString gevonden = Q(shell.SpreadsheetProgramma());
  if (gevonden.isEmpty()) gevonden = Q(KantoorProgramma({}));
  if (gevonden.isEmpty())
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(pad))) ? WkStart::Gestart : WkStart::Geen;
  programma = gevonden.toStdString();
  qint64 pid = 0;
  if (!QProcess::startDetached(gevonden, {"--calc", Q(pad)}, {}, &pid) || pid <= 0) return WkStart::NietGestart;
  new WkWachter(shell, pad, programma, pid);
  return WkStart::Gestart;
}

}  // namespace


WerkboekKnoppen::WerkboekKnoppen(QWidget* venster, Model& model, const Sessie& sessie, Shell& shell,
                                 WerkboekTabel tabel, int hintNaar, int hintVan, std::function<void()> naImport)
    : QObject(venster),
      model_(model),
      sessie_(sessie),
      shell_(shell),
      tabel_(std::move(tabel)),
      naImport_(std::move(naImport)) {
  NaarExcel = new QToolButton(venster);
  NaarExcel->setObjectName("NaarExcel");
  const QString soort = KnopSoort();
  NaarExcel->setText(QStringLiteral("\u2192 ") + soort);
  NaarExcel->setToolTip(Q(Tekst(hintNaar)));
  VanExcel = new QToolButton(venster);
  VanExcel->setObjectName("VanExcel");
  VanExcel->setText(soort + QStringLiteral(" \u2192"));
  VanExcel->setToolTip(Q(Tekst(hintVan)));
  // Nothing to take back until a workbook was written.
  VanExcel->setEnabled(false);
  connect(NaarExcel, &QToolButton::clicked, this, &WerkboekKnoppen::NaarExcelClick);
  connect(VanExcel, &QToolButton::clicked, this, &WerkboekKnoppen::VanExcelClick);
}

WerkboekKnoppen::~WerkboekKnoppen() { Spreadsheetkoppeling::Programma().SluitenSpreadsheet(this); }

bool WerkboekKnoppen::Scherm() {
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal") return false;
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

std::string WerkboekKnoppen::NaarLiveDocument(Shell& shell, const void* eigenaar, const std::vector<Werkblad>& bladen) {
  Spreadsheetkoppeling& k = Spreadsheetkoppeling::Programma();
  const int taal = instellingen().TaalOffset;
  std::string reden = k.Beletsel(Scherm(), taal);
  if (!reden.empty()) return reden;
  shell.BezigCursor(true);
  // The wait for an office that starts: shown after half a second, with Cancel.
  std::unique_ptr<QProgressDialog> voortgang;
  k.Adres.Taal = taal;
  k.Adres.Voortgang = [&](int verstreken, int totaal) {
    if (!voortgang && verstreken >= 500) {
      voortgang = std::make_unique<QProgressDialog>(Q(TResourceLocalizer::Tekst(taal, 9355)),
                                                    Q(TResourceLocalizer::Tekst(taal, 3)), 0, std::max(totaal, 1),
                                                    QApplication::activeWindow());
      voortgang->setObjectName("KantoorWachten");
      voortgang->setWindowModality(Qt::WindowModal);
      voortgang->setMinimumDuration(0);
      voortgang->show();
    }
    if (voortgang) voortgang->setValue(std::min(verstreken, voortgang->maximum()));
    QCoreApplication::processEvents();
    return !(voortgang && voortgang->wasCanceled());
  };
  try {
    k.OpenenSpreadsheet(eigenaar, bladen);
  } catch (const std::exception& e) {
    reden = TResourceLocalizer::Tekst(taal, 9345) + e.what();
  }
  k.Adres.Voortgang = nullptr;
  voortgang.reset();
  shell.BezigCursor(false);
  if (reden.empty()) shell.Notitie(TResourceLocalizer::Tekst(taal, 9340), 8000);
  return reden;
}

QString WerkboekKnoppen::KnopSoort() {
  return Spreadsheetkoppeling::Programma().Beletsel(Scherm(), instellingen().TaalOffset).empty() ? QStringLiteral("Calc")
                                                                                             : QStringLiteral("xlsx");
}

int WerkboekKnoppen::Taal() const { return instellingen().TaalOffset; }
std::string WerkboekKnoppen::Tekst(int positie) const { return TResourceLocalizer::Tekst(Taal(), positie); }

void WerkboekKnoppen::NaarExcelClick() {
  try {
    // 0. A live document of a table still open is left alone (4398); else the table goes
    //    to a new one when the office can show it.
    if (Spreadsheetkoppeling::Programma().SpreadsheetGeopend()) {
      shell_.Waarschuwing(Tekst(4398));
      return;
    }
    const std::string reden = NaarLiveDocument(shell_, this, TabelBladen(model_, tabel_, Taal()));
    live_ = reden.empty();
    if (live_) {
      VanExcel->setEnabled(true);
      return;
    }
    const std::string pad =
        WerkboekPad(sessie_.Databestand, instellingen().DefaultDirectory, Tekst(tabel_.BestandTitel));
    // 1. A workbook that a spreadsheet program has open is left alone (4398).
    if (WerkboekVergrendeld(pad)) {
      shell_.Waarschuwing(Tekst(4398) + "\n" + pad);
      return;
    }
    // 2. One saved with changes that are not in the table: asked first (Enter keeps it).
    std::error_code ec;
    const bool bestaat = std::filesystem::exists(pad, ec);
    const bool eigen = stand_.Pad == pad && !stand_.NieuwerDanTabel();
    if (bestaat && !eigen &&
        !shell_.VraagJaNeeStandaardNee(Tekst(9692) + pad + Tekst(9693), BoxSoort::Waarschuwing))
      return;
    // 3. Written, then opened.
    shell_.BezigCursor(true);
    try {
      stand_ = ExporteerTabel(model_, tabel_, pad, Taal());
    } catch (...) {
      shell_.BezigCursor(false);
      throw;
    }
    shell_.BezigCursor(false);
    VanExcel->setEnabled(true);
    OpenGeschreven(shell_, pad, Tekst(9341) + reden);
  } catch (const std::exception& e) {
    shell_.Fout(Tekst(4401) + "\n" + e.what());
  }
}

void WerkboekKnoppen::OpenGeschreven(Shell& shell, const std::string& pad, const std::string& weg) {
  std::string programma;
  const std::optional<bool> eigen = shell.OpenWerkboek(pad);
  const WkStart start = eigen ? (*eigen ? WkStart::Gestart : WkStart::Geen) : WkOpen(shell, pad, programma);
  switch (start) {
    case WkStart::Gestart:
      shell.Notitie((weg.empty() ? std::string() : weg + "\n") + WkTekst(9225) + "\n" + pad, 6000);
      break;
    case WkStart::NietGestart:
      shell.Waarschuwing(WkTekst(9572) + programma + "\n" + WkTekst(9225) + "\n" + pad);
      break;
    case WkStart::Geen:
      shell.Waarschuwing(WkTekst(4407) + "\n" + pad);
      break;
  }
}

bool WerkboekKnoppen::LeesLiveDocument(Shell& shell, const void* eigenaar, std::uint64_t cellen,
                                       std::vector<GelezenBlad>& bladen) {
  Spreadsheetkoppeling& k = Spreadsheetkoppeling::Programma();
  const int taal = instellingen().TaalOffset;
  if (k.Eigenaar() == eigenaar && k.Calc() && !k.SpreadsheetGeopend() && k.Calc()->KantoorWeg()) {
    shell.Fout(TResourceLocalizer::Tekst(taal, 9354));
    return false;
  }
  if (k.Eigenaar() != eigenaar || !k.SpreadsheetGeopend()) {
    shell.Waarschuwing(TResourceLocalizer::Tekst(taal, 4392) + TResourceLocalizer::Tekst(taal, 4393) + "\n" +
                       TResourceLocalizer::Tekst(taal, 9346));
    return false;
  }
  shell.BezigCursor(true);
  try {
    bladen = k.LeesBladen(cellen, taal);
  } catch (const std::exception& e) {
    shell.BezigCursor(false);
    if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    // An office that went away is told as such; another failure may be a cell in input mode.
    const auto* hc = dynamic_cast<const HojaCalcFout*>(&e);
    shell.Fout(hc && hc->KantoorWeg ? TResourceLocalizer::Tekst(taal, 9354)
                                    : TResourceLocalizer::Tekst(taal, 4400) + "\n" + e.what());
    return false;
  }
  shell.BezigCursor(false);
  return true;
}

void WerkboekKnoppen::VanExcelClick() {
  try {
    std::string fout;
    if (live_) {
      // The live document, read as a whole.
      std::vector<GelezenBlad> bladen;
      if (!LeesLiveDocument(shell_, this, TabelGrenzen(model_, tabel_, Taal()).Cellen, bladen)) return;
      fout = ImporteerBladen(model_, tabel_, bladen, Spreadsheetkoppeling::DocumentNaam(), Taal());
    } else {
      // 1. Only a workbook this window wrote (4392, 4393).
      if (!stand_.Bestaat()) {
        shell_.Waarschuwing(Tekst(4392) + Tekst(4393));
        return;
      }
      // 2. Parsed, checked and written in one step; a refusal changes nothing.
      shell_.BezigCursor(true);
      try {
        fout = ImporteerTabel(model_, tabel_, stand_, Taal());
      } catch (...) {
        shell_.BezigCursor(false);
        throw;
      }
      shell_.BezigCursor(false);
    }
    if (!fout.empty()) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(fout);
      return;
    }
    if (naImport_) naImport_();
    shell_.Informatie(Tekst(4391));
  } catch (const std::exception& e) {
    shell_.Fout(Tekst(9696) + e.what());
  }
}

bool WerkboekKnoppen::MagSluiten() {
  if (live_) return LiveMagSluiten(shell_, this);
  if (!stand_.Bestaat()) return true;
  if (!WerkboekVergrendeld(stand_.Pad) && !stand_.NieuwerDanTabel()) return true;
  return shell_.VraagJaNeeStandaardNee(Tekst(9694) + stand_.Pad + Tekst(9695), BoxSoort::Waarschuwing);
}

bool WerkboekKnoppen::LiveMagSluiten(Shell& shell, const void* eigenaar) {
  const Spreadsheetkoppeling& k = Spreadsheetkoppeling::Programma();
  if (k.Eigenaar() != eigenaar || !k.SpreadsheetGeopend()) return true;
  return shell.VraagJaNeeStandaardNee(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4397), BoxSoort::Waarschuwing);
}
