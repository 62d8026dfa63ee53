// The report editor's printing, print preview, page setup, page numbering, PDF file and
// word-processor hand-off (RapportEditor, report/ui/rapporteditor.h).
#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

#include <filesystem>

#include "core/bezigecursor.h"
#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "report/printinstellingen.h"
#include "report/rtfbestand.h"
#include "report/ui/koptekstvenster.h"
#include "report/ui/logovenster.h"
#include "report/ui/printinstellingenvenster.h"
#include "report/ui/rapporteditor.h"
#include "report/ui/rapportprinter.h"
#include "report/ui/rtfqt.h"
#include "report/ui/tekstverwerker.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"

namespace {

/// Sets the PDF footer for a scope and takes it back, also after an error.
struct PdfVoetScope {
  // A reference, not a copy, so the printer has to outlive the scope.
  RapportPrinter& p;
  bool voet, voortgang;
  // The initialiser list takes the old values before the body overwrites them, so the destructor
  // can put back whatever was set, whether that was true or false.
  PdfVoetScope(RapportPrinter& printer, const std::string& paginaTekst)
      : p(printer), voet(printer.VoetMetTotaal), voortgang(printer.ShowProgress) {
    p.VoetMetTotaal = true;
    p.ShowProgress = false;
    p.paginaTekst = paginaTekst;
  }
  ~PdfVoetScope() {
    p.VoetMetTotaal = voet;
    p.ShowProgress = voortgang;
  }
  // A copy would restore the saved values a second time, when its own destructor runs.
  PdfVoetScope(const PdfVoetScope&) = delete;
  PdfVoetScope& operator=(const PdfVoetScope&) = delete;
};

}  // namespace

// Must run before the other methods here that use RichPrinter1, because it creates it. The margins
// and footer set first are starting values; the read at the end can replace the footer.
void RapportEditor::MaakPrintActies() {
  RichPrinter1 = std::make_unique<RapportPrinter>();
  PaginaOpmaak& o = RichPrinter1->opmaak;
  o.ZetMarginTop(30);
  o.ZetMarginBottom(15.9);
  o.ZetMarginLeft(25);
  o.ZetMarginRight(15);
  o.HeaderFormat = ">  90";
  o.FooterFormat = ">  90";
  o.Footer = "Pagina {$PAGE}";
  RichPrinter1->SaveMargins = true;

  // Falls back to the first installed printer when the system has no default. An empty result
  // means there is none at all, and printing then stops with a message.
  printerNaam = [] {
    QString naam = QPrinterInfo::defaultPrinterName();
    if (naam.isEmpty() && !QPrinterInfo::availablePrinterNames().isEmpty())
      naam = QPrinterInfo::availablePrinterNames().first();
    return naam;
  };
  // Opens with the page range chosen and filled in as 1 to the page count. The lower bound of 1
  // keeps the range valid for a count of 0. The choices land in the printer passed in, which the
  // caller then prints on; false means cancelled.
  printDialoog = [this](QPrinter& printer, int paginas) {
    QPrintDialog d(&printer, this);
    d.setOption(QAbstractPrintDialog::PrintPageRange, true);
    d.setMinMax(1, std::max(1, paginas));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, std::max(1, paginas));
    return d.exec() == QDialog::Accepted;
  };
  openBestand = [](const std::string& pad) { QDesktopServices::openUrl(QUrl::fromLocalFile(Q(pad))); };
  // Unlike openBestand this hands back whether the desktop accepted the request, so that
  // PDFKnopClick can show the folder's name instead.
  openMap = [](const std::string& map) { return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(map))); };

  for (QAction* a : {Afdrukkentekstfile1, Printpreview1, Instellenprinter1, Kopbovenuitvoeroppapier1,
                     BitmapLogobovenelkepagina1, Kaderlijnenrondom1, Paginasnummeren1, Printen1, P1})
    a->setEnabled(true);
  for (QToolButton* k : {PrintButton, SpeedButton1, PDFKnop, WordEditor, OpenOfficeWriter}) k->setEnabled(true);
  // The ticks set by LeesPrintInstellingen show only on checkable actions, so this comes before
  // that call.
  Kaderlijnenrondom1->setCheckable(true);
  Paginasnummeren1->setCheckable(true);

  for (QAction* a : {Afdrukkentekstfile1, Printen1})
    connect(a, &QAction::triggered, this, &RapportEditor::Afdrukkentekstfile1Click);
  connect(PrintButton, &QToolButton::clicked, this, &RapportEditor::Afdrukkentekstfile1Click);
  connect(Printpreview1, &QAction::triggered, this, &RapportEditor::Printpreview1Click);
  connect(Instellenprinter1, &QAction::triggered, this, &RapportEditor::Instellenprinter1Click);
  connect(Paginasnummeren1, &QAction::triggered, this, &RapportEditor::Paginasnummeren1Click);
  // The border lines are switched in the print settings window; the item only shows them.
  connect(Kaderlijnenrondom1, &QAction::triggered, this,
          [this] { Kaderlijnenrondom1->setChecked(document_.sessie().Print.Kaderlijnen); });
  connect(Kopbovenuitvoeroppapier1, &QAction::triggered, this, [this] { KoptekstVenster::Open(document_, shell_, window()); });
  connect(BitmapLogobovenelkepagina1, &QAction::triggered, this, [this] { LogoVenster::Open(document_, shell_, Werkblad()); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { PrintInstellingenVenster::Open(document_, shell_, Werkblad()); });
  for (QAction* a : {P1}) connect(a, &QAction::triggered, this, &RapportEditor::PDFKnopClick);
  connect(PDFKnop, &QToolButton::clicked, this, &RapportEditor::PDFKnopClick);
  // The number picks the word processor and also the warning text when the file is in use.
  connect(WordEditor, &QToolButton::clicked, this, [this] { TekstVerwerkerClick(1); });
  connect(OpenOfficeWriter, &QToolButton::clicked, this, [this] { TekstVerwerkerClick(2); });
  // Comes last because it needs RichPrinter1 and the checkable actions made above.
  LeesPrintInstellingen();
}

// Null when the editor is not inside an MDI subwindow; the logo and print settings windows are
// then opened with a null work area.
QMdiArea* RapportEditor::Werkblad() const {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  return sub ? sub->mdiArea() : nullptr;
}

// Can throw; the callers catch. The font is read into a copy, so a failure in that read leaves the
// printer's own header font as it was. Title and borders come from the session state after it has
// been passed to the read.
void RapportEditor::LeesKopInstellingen() {
  PrintToestand& t = document_.sessie().Print;
  KopFont font = RichPrinter1->Kop;
  LeesKopInstellingenEditor(t, font, model().ProgrammaModus, instellingen().TaalOffset);
  RichPrinter1->ZetKopFont(font);
  RichPrinter1->ReadIniFile();
  RichPrinter1->Title = t.KopUitvoer;
  RichPrinter1->opmaak.ZetAlleRanden(t.Kaderlijnen);
}

void RapportEditor::LeesPrintInstellingen() {
  PrintToestand& t = document_.sessie().Print;
  try {
    LeesKopInstellingen();
    // Without this stored key the orientation and border lines keep their present values.
    if (SubsleutelBestaat(kMargesSleutel)) {
      RichPrinter1->Staand = LeesTekstStaand();
      t.Kaderlijnen = LeesKaderlijnen();
    }
    // Repeated after LeesKopInstellingen because the border setting may just have been read anew.
    RichPrinter1->opmaak.ZetAlleRanden(t.Kaderlijnen);
    t.PaginasNummeren = LeesPaginasNummeren();
  } catch (const std::exception& e) {
    VeiligheidsOpslag(true, shell_);
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(106));
  }
  // Also reached after an error: the ticks and footer then follow whatever the session state holds
  // at that point.
  Kaderlijnenrondom1->setChecked(t.Kaderlijnen);
  Paginasnummeren1->setChecked(t.PaginasNummeren);
  RichPrinter1->opmaak.Footer = t.PaginasNummeren ? Tekst(649) : std::string();
}

// Rereads the settings each time the window becomes active, so changes stored from another window
// are picked up. The same event also arrives on deactivation, hence the isActiveWindow test, and
// can come before RichPrinter1 exists.
void RapportEditor::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && RichPrinter1) LeesPrintInstellingen();
}

// The session state is what gets flipped, not the action's tick. Qt has already toggled the tick
// on the click, so it is set again from the state to keep the two equal.
void RapportEditor::Paginasnummeren1Click() {
  PrintToestand& t = document_.sessie().Print;
  t.PaginasNummeren = !t.PaginasNummeren;
  shell_.Informatie(Tekst(t.PaginasNummeren ? 650 : 651));
  Paginasnummeren1->setChecked(t.PaginasNummeren);
  RichPrinter1->opmaak.Footer = t.PaginasNummeren ? Tekst(649) : std::string();
  try {
    // If storing fails, the new choice still holds in the session until the settings are next
    // read.
    SchrijfPaginasNummeren(t.PaginasNummeren);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
  }
}

namespace {

/// The logo of the stored settings on the print component: the file's picture at its
/// place, or none (no file, or a file that cannot be read).
void ZetLogo(RapportEditor& ed, RapportPrinter& p) {
  const LogoInstellingen l = LeesLogoInstellingen();
  ed.TopLogo = l.TopLogo;
  ed.LeftLogo = l.LeftLogo;
  ed.WidthLogo = l.WidthLogo;
  ed.HeightLogo = l.HeightLogo;
  ed.document().sessie().Print.GeenLogo = l.GeenLogo;
  // Cleared before the file name is looked at, so that removing the logo from the settings also
  // removes the picture of an earlier print.
  p.BitmapLogo = QImage();
  if (l.LogoFileName.empty()) return;
  p.opmaak.LogoTop = l.TopLogo;
  p.opmaak.LogoLeft = l.LeftLogo;
  p.opmaak.LogoWidth = l.WidthLogo;
  p.opmaak.LogoHeight = l.HeightLogo;
  p.BitmapLogo.load(Q(l.LogoFileName));
}

}  // namespace

void RapportEditor::Afdrukkentekstfile1Click() {
  // 1. A printer must exist.
  if (!printerNaam || printerNaam().isEmpty()) {
    shell_.Box(BoxSoort::Fout, Tekst(5238));
    return;
  }
  // 2. Logo and header settings.
  try {
    ZetLogo(*this, *RichPrinter1);
    LeesKopInstellingen();
  } catch (const std::exception& e) {
    VeiligheidsOpslag(true, shell_);
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(106));
    return;
  }
  // Made once and shared with the preview and the page setup, so that choices made in one carry
  // over to the others.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // 3. The print dialog with the pages of the text.
  const int paginas = RichPrinter1->AantalPaginas(*RichEdit1->document(), *printer_);
  // Cancelling ends here without a message. The page range chosen is now in printer_.
  if (!printDialoog || !printDialoog(*printer_, paginas)) return;
  // 4., 5. The pages chosen.
  try {
    // Declared inside the try, so the busy cursor is gone before the error box appears.
    const BezigeCursor bezig(shell_);
    RichPrinter1->PrintRichEdit(*RichEdit1->document(), *printer_, 1);
  } catch (const std::exception&) {
    VeiligheidsOpslag(true, shell_);
    shell_.Box(BoxSoort::Fout, Tekst(4937));
  }
}

void RapportEditor::Printpreview1Click() {
  try {
    ZetLogo(*this, *RichPrinter1);
    LeesKopInstellingen();
  } catch (const std::exception& e) {
    VeiligheidsOpslag(true, shell_);
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(106));
    return;
  }
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintPreviewDialog d(printer_.get(), this);
  // Qt asks for a repaint when the preview opens and again when its page settings change, so the
  // whole text is laid out each time. The exception is stopped inside the handler because it must
  // not pass through Qt's signal delivery.
  connect(&d, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
    const bool voortgang = RichPrinter1->ShowProgress;
    RichPrinter1->ShowProgress = false;
    try {
      RichPrinter1->PrintRichEdit(*RichEdit1->document(), *p, 1);
    } catch (const std::exception&) {
      // The preview shows what could be laid out.
    }
    // Placed after the catch so that a failed layout also gets its progress setting back.
    RichPrinter1->ShowProgress = voortgang;
  });
  d.exec();
}

void RapportEditor::Instellenprinter1Click() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  try {
    RichPrinter1->PageDialog(*printer_, this);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
  }
}

// With a file name, only the extension changes and nothing is asked: "/werk/balk.txt" with ".pdf"
// gives "/werk/balk.pdf". An empty result means the user cancelled, and callers stop silently.
std::string RapportEditor::NaamErnaast(const char* ext, const char* standaard) {
  if (!Filename.empty()) return std::filesystem::path(Filename).replace_extension(ext).string();
  // A text without a name: asked, in the documents folder.
  const std::string map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  const std::string start = (std::filesystem::path(map) / standaard).string();
  // Drops the dot: ".pdf" becomes "pdf" and the filter "PDF (*.pdf *.PDF)". Both cases are listed
  // for file systems that tell them apart.
  const QString e = QString(ext).mid(1);
  const QStringList filters{e.toUpper() + " (*." + e + " *." + e.toUpper() + ")"};
  const auto keuze = saveDialoog ? saveDialoog(start, filters, 1) : std::nullopt;
  if (!keuze || keuze->pad.empty()) return {};
  std::filesystem::path pad(keuze->pad);
  // Added only when no extension was typed: "brug" becomes "brug.pdf", while "brug.txt" stays as
  // it is.
  if (pad.extension().string().empty()) pad.replace_extension(ext);
  return pad.string();
}

void RapportEditor::PDFKnopClick() {
  const std::string naam = NaamErnaast(".pdf", "Kalvorwan.pdf");
  if (naam.empty()) return;
  const int taal = instellingen().TaalOffset;
  // Tested before any layout work, so a blocked target is reported at once.
  if (const SchrijfBeletsel b = ZoekSchrijfBeletsel(naam); b != SchrijfBeletsel::Geen) {
    shell_.Box(BoxSoort::Fout, SchrijfBeletselTekst(b, naam, taal));
    return;
  }
  try {
    const BezigeCursor bezig(shell_);
    ZetLogo(*this, *RichPrinter1);
    LeesKopInstellingen();
    PdfVoetScope voet(*RichPrinter1, Tekst(2336));
    // Written beside the final name and renamed: a failure leaves an older PDF whole.
    const std::filesystem::path doel(naam);
    // "/werk/balk.pdf" is first written as "/werk/.balk.pdf.tmp". Staying in the same folder keeps
    // the rename within one file system.
    const std::filesystem::path tijdelijk = doel.parent_path() / ("." + doel.filename().string() + ".tmp");
    // A printer of its own, so the A4 size and file output do not end up in the shared printer_.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setOutputFileName(Q(tijdelijk.string()));
    try {
      RichPrinter1->PrintRichEdit(*RichEdit1->document(), pdf, 1);
    } catch (...) {
      std::error_code weg;
      // The error_code form does not throw on a failed removal, so the original error is the one
      // passed on to the outer catch.
      std::filesystem::remove(tijdelijk, weg);
      throw;
    }
    std::filesystem::rename(tijdelijk, doel);
  } catch (const std::exception& e) {
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Geen());
    return;
  }
  if (openBestand) openBestand(naam);
  // Where it went: a desktop without a PDF viewer shows nothing, and the file must still
  // be found.
  const std::string map = MapVan(naam);
  if (!shell_.VraagJaNee(Tekst(9164) + "\n" + naam + "\n\n" + Tekst(9165), BoxSoort::Vraag)) return;
  // A missing hook counts as a failure too; the user then gets the folder's path to open by hand.
  if (!openMap || !openMap(map)) shell_.Waarschuwing(Tekst(9166) + "\n" + map);
}

// Writes the text as RTF and starts the chosen word processor on it. For a document whose own name
// ends in ".rtf" the target is that same file.
void RapportEditor::TekstVerwerkerClick(int externeEditor) {
  const std::string naam = NaamErnaast(".rtf", "Kalvorwan.rtf");
  if (naam.empty()) return;
  const bool geluid = instellingen().GeluidBoodschap;
  // Shared by each failure below, so they all run the same steps in the same order; the sound
  // depends on the setting.
  auto waarschuw = [&](const std::string& tekst) {
    VeiligheidsOpslag(true, shell_);
    if (geluid) shell_.Speel(Geluid::Fout);
    shell_.Box(BoxSoort::Waarschuwing, tekst);
  };
  // The word processor still holds the copy: nothing is written and nothing started.
  const SchrijfBeletsel b = ZoekSchrijfBeletsel(naam);
  // These two concern the file itself, so the message names it; the other obstacles and a failed
  // write name the folder.
  if (b == SchrijfBeletsel::InGebruik || b == SchrijfBeletsel::AlleenLezen) {
    waarschuw(Tekst(externeEditor == 1 ? 4081 : 223) + " (" + naam + ")");
    return;
  }
  if (b != SchrijfBeletsel::Geen) {
    waarschuw(Tekst(4934) + " (" + MapVan(naam) + ")");
    return;
  }
  try {
    SchrijfTekstBestand(naam, UitQtDocument(*RichEdit1->document()), TekstVorm::Rtf);
  } catch (const std::exception&) {
    waarschuw(Tekst(4934) + " (" + MapVan(naam) + ")");
    return;
  }
  // Reached only after a completed write, so the word processor opens the current text.
  StartTekstVerwerker(externeEditor, naam, shell_);
}
