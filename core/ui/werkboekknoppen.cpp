#include "core/ui/werkboekknoppen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <filesystem>

#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/sessie.h"
#include "core/shell.h"
#include "core/ui/qtekst.h"

namespace {

/// LibreOffice Calc with the file as its one argument (never through a shell); else the
/// desktop's program for .xlsx files. Both settings of `ExterneSpreadSheet` (Excel, Calc)
/// lead here: Excel is no program of this platform.
bool WkOpenInCalc(const std::string& pad) {
  for (const char* naam : {"libreoffice", "soffice"}) {
    const QString programma = QStandardPaths::findExecutable(naam);
    if (!programma.isEmpty() && QProcess::startDetached(programma, {"--calc", Q(pad)})) return true;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(pad)));
}

}  // namespace

std::function<bool(const std::string&)> WerkboekKnoppen::OpenWerkboek = WkOpenInCalc;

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
  NaarExcel->setText(QStringLiteral("\u2192 xlsx"));
  NaarExcel->setToolTip(Q(Tekst(hintNaar)));
  VanExcel = new QToolButton(venster);
  VanExcel->setObjectName("VanExcel");
  VanExcel->setText(QStringLiteral("xlsx \u2192"));
  VanExcel->setToolTip(Q(Tekst(hintVan)));
  // Nothing to take back until a workbook was written.
  VanExcel->setEnabled(false);
  connect(NaarExcel, &QToolButton::clicked, this, &WerkboekKnoppen::NaarExcelClick);
  connect(VanExcel, &QToolButton::clicked, this, &WerkboekKnoppen::VanExcelClick);
}

int WerkboekKnoppen::Taal() const { return instellingen().TaalOffset; }
std::string WerkboekKnoppen::Tekst(int positie) const { return TResourceLocalizer::Tekst(Taal(), positie); }

void WerkboekKnoppen::NaarExcelClick() {
  try {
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
    OpenGeschreven(shell_, pad);
  } catch (const std::exception& e) {
    shell_.Fout(Tekst(4401) + "\n" + e.what());
  }
}

void WerkboekKnoppen::OpenGeschreven(Shell& shell, const std::string& pad) {
  const int taal = instellingen().TaalOffset;
  if (OpenWerkboek && OpenWerkboek(pad))
    shell.Notitie(TResourceLocalizer::Tekst(taal, 9225) + "\n" + pad, 6000);
  else
    shell.Waarschuwing(TResourceLocalizer::Tekst(taal, 4407) + "\n" + pad);
}

void WerkboekKnoppen::VanExcelClick() {
  try {
    // 1. Only a workbook this window wrote (4392, 4393).
    if (!stand_.Bestaat()) {
      shell_.Waarschuwing(Tekst(4392) + Tekst(4393));
      return;
    }
    // 2. Parsed, checked and written in one step; a refusal changes nothing.
    shell_.BezigCursor(true);
    std::string fout;
    try {
      fout = ImporteerTabel(model_, tabel_, stand_, Taal());
    } catch (...) {
      shell_.BezigCursor(false);
      throw;
    }
    shell_.BezigCursor(false);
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
  if (!stand_.Bestaat()) return true;
  if (!WerkboekVergrendeld(stand_.Pad) && !stand_.NieuwerDanTabel()) return true;
  return shell_.VraagJaNeeStandaardNee(Tekst(9694) + stand_.Pad + Tekst(9695), BoxSoort::Waarschuwing);
}
