#include "barprops/ui/eigenschappenwerkboekknoppen.h"

#include <QToolButton>
#include <QWidget>

#include <filesystem>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/sessie.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/spreadsheetkoppeling.h"
#include "windows/ui/werkboekknoppen.h"

EigenschappenWerkboekKnoppen::EigenschappenWerkboekKnoppen(QWidget* venster, InvoerDocument& document, Shell& shell, std::function<void()> naImport)
    : QObject(venster), document_(document), shell_(shell), naImport_(std::move(naImport)) {}

EigenschappenWerkboekKnoppen::~EigenschappenWerkboekKnoppen() { Spreadsheetkoppeling::Programma().SluitenSpreadsheet(this); }

std::string EigenschappenWerkboekKnoppen::Tekst(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

std::pair<QToolButton*, QToolButton*> EigenschappenWerkboekKnoppen::Voeg(EigenschapBlad blad, const char* naar,
                                                                         const char* van, QWidget* ouder,
                                                                         PoissonRij* poisson) {
  auto* n = new QToolButton(ouder);
  n->setObjectName(naar);
  n->setText(QStringLiteral("\u2192 ") + WerkboekKnoppen::KnopSoort());
  n->setToolTip(Q(Tekst(4394)));
  auto* v = new QToolButton(ouder);
  v->setObjectName(van);
  v->setText(WerkboekKnoppen::KnopSoort() + QStringLiteral(" \u2192"));
  v->setToolTip(Q(Tekst(4395)));
  // Nothing to take back until this table was copied.
  v->setEnabled(false);
  const std::size_t i = tabellen_.size();
  tabellen_.push_back({blad, EigenschappenWerkboek(blad, poisson), n, v});
  connect(n, &QToolButton::clicked, this, [this, i] { NaarExcelClick(i); });
  connect(v, &QToolButton::clicked, this, [this, i] { VanExcelClick(i); });
  return {n, v};
}

void EigenschappenWerkboekKnoppen::NaarExcelClick(std::size_t tabel) {
  try {
    // 0. A live document still open is left alone (4398); else the table goes to a new one
    //    when the office can show it, and only its own paste button stays usable.
    if (Spreadsheetkoppeling::Programma().SpreadsheetGeopend()) {
      shell_.Waarschuwing(Tekst(4398));
      return;
    }
    const std::string reden = WerkboekKnoppen::NaarLiveDocument(
        shell_, this, TabelBladen(model(), tabellen_.at(tabel).tabel, instellingen().TaalOffset));
    live_ = reden.empty();
    if (live_) {
      for (std::size_t i = 0; i < tabellen_.size(); ++i) tabellen_[i].van->setEnabled(i == tabel);
      return;
    }
    const std::string pad = WerkboekPad(sessie().Databestand, instellingen().DefaultDirectory, Tekst(4399));
    // 1. A workbook that a spreadsheet program has open is left alone (4398); the paste
    //    buttons keep their state.
    if (WerkboekVergrendeld(pad)) {
      shell_.Waarschuwing(Tekst(4398) + "\n" + pad);
      return;
    }
    // 2. One saved with changes that are not in the window: asked first (Enter keeps it).
    std::error_code ec;
    const bool bestaat = std::filesystem::exists(pad, ec);
    const bool eigen = stand_.Pad == pad && !stand_.NieuwerDanTabel();
    if (bestaat && !eigen && !shell_.VraagJaNeeStandaardNee(Tekst(9692) + pad + Tekst(9693), BoxSoort::Waarschuwing))
      return;
    // 3. Written; only this table's paste button stays usable; then opened.
    shell_.BezigCursor(true);
    try {
      stand_ = ExporteerTabel(model(), tabellen_.at(tabel).tabel, pad, instellingen().TaalOffset);
    } catch (...) {
      shell_.BezigCursor(false);
      throw;
    }
    shell_.BezigCursor(false);
    for (std::size_t i = 0; i < tabellen_.size(); ++i) tabellen_[i].van->setEnabled(i == tabel);
    WerkboekKnoppen::OpenGeschreven(shell_, pad, Tekst(9341) + reden);
  } catch (const std::exception& e) {
    shell_.Fout(Tekst(4401) + "\n" + e.what());
  }
}

void EigenschappenWerkboekKnoppen::VanExcelClick(std::size_t tabel) {
  try {
    EigenschappenImport uit;
    const int taal = instellingen().TaalOffset;
    if (live_) {
      // The live document, read as a whole.
      std::vector<GelezenBlad> bladen;
      if (!WerkboekKnoppen::LeesLiveDocument(shell_, this, TabelGrenzen(model(), tabellen_.at(tabel).tabel, taal).Cellen,
                                             bladen))
        return;
      uit = ImporteerEigenschappenBladen(model(), tabellen_.at(tabel).tabel, bladen, taal);
    } else {
      // 1. Only the workbook this window wrote (4392, 4393).
      if (!stand_.Bestaat()) {
        shell_.Waarschuwing(Tekst(4392) + Tekst(4393));
        return;
      }
      // 2. Parsed, checked and written in one step; a refusal changes nothing.
      shell_.BezigCursor(true);
      try {
        uit = ImporteerEigenschappen(model(), tabellen_.at(tabel).tabel, stand_, taal);
      } catch (...) {
        shell_.BezigCursor(false);
        throw;
      }
      shell_.BezigCursor(false);
    }
    switch (uit.uitkomst) {
      case EigenschappenImport::Uitkomst::GeenBlad:
        shell_.Waarschuwing(Tekst(4392));
        return;
      case EigenschappenImport::Uitkomst::Geweigerd:
        if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
        shell_.Fout(uit.melding);
        return;
      case EigenschappenImport::Uitkomst::Genomen:
        break;
    }
    if (naImport_) naImport_();
    shell_.Informatie(Tekst(4391));
  } catch (const std::exception& e) {
    shell_.Fout(Tekst(9696) + e.what());
  }
}

bool EigenschappenWerkboekKnoppen::MagSluiten() {
  if (live_) return WerkboekKnoppen::LiveMagSluiten(shell_, this);
  if (!stand_.Bestaat()) return true;
  if (!WerkboekVergrendeld(stand_.Pad) && !stand_.NieuwerDanTabel()) return true;
  return shell_.VraagJaNeeStandaardNee(Tekst(9694) + stand_.Pad + Tekst(9695), BoxSoort::Waarschuwing);
}
