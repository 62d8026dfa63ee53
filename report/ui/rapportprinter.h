#pragma once
// TRichPrinter: puts a rich text (a QTextDocument) on any QPrinter, page by page, with a
// header line, a footer line, a logo and border lines round the text area, inside margins
// that keep clear of the printer's unprintable border (report/paginaopmaak.h). The same
// layout serves the printer, the print preview and the PDF file.
//
// One instance per window that prints or sets up pages: the report editor, the print
// settings window and the header text window. The progress window "Print Progress" shows
// while a job runs when ShowProgress is on.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "report/paginaopmaak.h"
#include "report/printinstellingen.h"
#include "texts/foutbox.h"

class QLabel;
class QPainter;
class QPrinter;
class QTextDocument;
class QDialog;

/// A failure of the printer itself: the job cannot start, a page cannot be added, the job
/// cannot end. Its class name is the one the message boxes show.
class ELinePrinter : public EKalvoFout {
 public:
  explicit ELinePrinter(const std::string& boodschap) : EKalvoFout(boodschap, "ELinePrinter") {}
};

/// The font of a stored header font; a white colour prints black.
QFont AlsQFont(const KopFont& f);
QColor AlsQKleur(unsigned windowsKleur);
/// A QColor as a Windows colour value 0x00BBGGRR.
unsigned AlsWindowsKleur(const QColor& c);

/// A copy of `doc` laid out on `printer`'s pages of the text area `v` (device pixels): every
/// line wraps inside it and every picture is shown at most as wide as the text area and as
/// high as a page; a table whose rows are wider than the text area is set in a smaller font,
/// so that its rows stay whole.
std::unique_ptr<QTextDocument> OpPagina(const QTextDocument& doc, QPrinter& printer, const TekstVlak& v);

class RapportPrinter {
 public:
  RapportPrinter();
  ~RapportPrinter();
  RapportPrinter(const RapportPrinter&) = delete;
  RapportPrinter& operator=(const RapportPrinter&) = delete;

  PaginaOpmaak opmaak;
  KopFont Kop;  // the header font as stored; kept across reads (a style code 7 keeps it)
  QFont Font_HeaderFooter{"Courier New", 10};
  QColor KopKleur = Qt::black;
  QImage BitmapLogo;         // an empty picture: no logo
  std::string Title;         // {$TITLE}; also the job's name
  bool Staand = true;        // portrait (the text orientation)
  bool SaveMargins = false;  // BeginDoc and PageDialog read the stored margins, PageDialog writes them
  bool ShowProgress = true;
  /// The PDF footer: a line over the footer and "Page " n/m in Arial 10 at the left margin
  /// (`paginaTekst` holds "Page "), instead of the footer line's columns.
  bool VoetMetTotaal = false;
  std::string paginaTekst = "Page ";

  /// Sets the header font (Kop, Font_HeaderFooter): its colour, a white one black.
  void ZetKopFont(const KopFont& f);

  /// Prints `doc` as one job on `printer`: the pages chosen in the printer's page range
  /// (all when none is chosen), the first page numbered `startPage`. A last page that
  /// would hold only a closing paragraph mark is not printed. Returns the number of pages
  /// printed. Throws ELinePrinter when the printer fails.
  int PrintRichEdit(const QTextDocument& doc, QPrinter& printer, int startPage = 1);

  /// The number of pages `doc` takes on `printer` (the lone closing mark not counted).
  int AantalPaginas(const QTextDocument& doc, QPrinter& printer);

  /// Takes the printer's paper, printable area and resolution over (margins clamped anew).
  void ZetPrinter(const QPrinter& printer);
  /// Sets the printer's orientation and lets its page margins be its unprintable border.
  void BereidPrinterVoor(QPrinter& printer) const;

  /// The page setup dialog on `printer` with the margins; on confirmation the margins and
  /// orientation are taken back (clamped). With SaveMargins the stored margins are read
  /// first and written after. True when confirmed. The dialog is `paginaDialoog` when set.
  bool PageDialog(QPrinter& printer, QWidget* ouder);
  std::function<bool(QPrinter&)> paginaDialoog;

  /// The stored margins, unit and text orientation ("RichPrint.Settings/Marges"); without
  /// the sub-key nothing changes. Throws ERegistryException for a malformed margin.
  void ReadIniFile();
  void WriteIniFile() const;

 private:
  void PaginaStart(QPainter& p, QPrinter& printer, const TekstVlak& v, int regelHoogte, unsigned pagina,
                   int paginas);
  void SchrijfTabelRegel(QPainter& p, const std::string& regel, const std::string& formaat, int x0, int y,
                         unsigned pagina);
  void Voortgang(const QString& status, unsigned pagina);
  QPointer<QDialog> voortgang_;
  QLabel* lblStatus_ = nullptr;
  QLabel* lblTitle_ = nullptr;
  QLabel* lblPageNumber_ = nullptr;
};
