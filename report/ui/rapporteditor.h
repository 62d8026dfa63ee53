#pragma once
// TEditForm: the built-in report editor. One rich-text control (RichEdit1) in which the
// output report of a calculation (".kvu" 2D, ".k3u" 3D), the numeric report, the
// cross-section report or any text file is read, edited, searched and saved. Several
// editors may be open at once; the last one made is the open one of the register of open
// windows (OpenVenster<RapportEditor>()).
//
// Files are read through the engine's RTF reader (report/rtfbestand.h): a file with the
// RTF header shows its fonts, sizes, colours and styles, any other file shows as plain
// text. Saving writes the form the file was opened in (an RTF file as RTF, a plain text
// as plain text, so that a model or data file opened here stays readable); "Save as"
// writes RTF with the "Rich Text Files" filter and plain text with "ASCII files".
//
// File dialogs are reached through openDialoog and saveDialoog, so that tests can answer
// them. Printing, the print preview and the PDF file go through the editor's page layout
// (RichPrinter1, report/ui/rapportprinter.h) with the stored header, logo, margins and
// border lines; the word-processor hand-off writes an RTF copy beside the report.
//
// The picture buttons (report/ui/rapporteditor_figuren.cpp) find the section headings of a
// report that a calculation has just written and put the plot of each section right after
// its heading: geometry, loads, results, mode shapes, influence lines, and in a numeric
// report the per-bar diagrams; the scale box sizes the pictures. While a button's pictures
// are drawn the whole picture row is greyed and, after 1.5 s, a progress window offers
// Cancel; when the command ends (done, cancelled or failed) the row is as it was before.
// What one command inserts is one undo step.
//
// A left click on a link in the text selects the link and opens its address (web, e-mail
// or file only) in the desktop's program.
//
// Saving over the opened file when most of its text has gone (select all and one key
// replaces the whole report) asks first, with No as the answer Enter gives; the close
// question's Enter keeps the window open.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/rapportfiguren.h"
#include "report/rtfbestand.h"

class InvoerDocument;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class Model;
class QMenu;
class QPrinter;
class RapportPrinter;
class QSpinBox;
class Sessie;
class QTextCharFormat;
class QTextEdit;
class QToolButton;
class QUrl;
class Shell;
class ZoekVenster;

class RapportEditor : public QMainWindow {
  Q_OBJECT
 public:
  /// A new, empty editor on `document` (the model its pictures and header come from); it
  /// becomes the open editor. `shell` shows the messages and questions; both must outlive the
  /// window. The window deletes itself when closed.
  RapportEditor(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~RapportEditor() override;

  /// The document the editor reports on.
  InvoerDocument& document() const { return document_; }

  // ---- fields ------------------------------------------------------------------------
  std::string Filename;                       // full path of the file shown; "" for a new text
  int ToEndDocument = 0;                      // characters of the text when it was opened
  std::uint32_t BeschikBareRuimteOorspr = 0;  // available memory when opened [bytes]
  int SchaalFactorFiguren = 100;              // picture scale [%]
  bool FUpdating = false;  // set while SelectionChange fills the tool bar
  int FDragOfs = 0;        // half the width of the ruler marker being dragged [px]
  bool FDragging = false;
  double TopLogo = 0, LeftLogo = 0, WidthLogo = 0, HeightLogo = 0;  // [mm]

  /// The form of the file on disk, used by Save.
  TekstVorm Vorm() const { return vorm_; }

  // ---- controls (objectName = the name below) ----------------------------------------
  QTextEdit* RichEdit1;
  QFrame* SpeedBar;
  QFrame* Bevel2;
  QFrame* Ruler;
  QLabel* FirstInd;
  QLabel* LeftInd;
  QLabel* RightInd;
  QFrame* RulerLine;
  QComboBox* FontName;
  QLineEdit* FontSize;
  QSpinBox* UpDown1;
  QToolButton *OpenButton, *SaveButton, *PrintButton, *UndoButton, *CutButton, *CopyButton,
      *PasteButton, *BoldButton, *ItalicButton, *UnderlineButton, *LeftAlign, *CenterAlign,
      *RightAlign, *BitBtn3, *BitBtn1, *SpeedButton1, *PDFKnop, *WordEditor, *OpenOfficeWriter;
  QAction *Nieuwtekstbestand1, *Inlezentekstbestand1, *Schrijventekstbestand1,
      *SchrijventekstbestandAls1, *Eindeteksteditor1, *Afdrukkentekstfile1, *Instellenprinter1,
      *Kopbovenuitvoeroppapier1, *BitmapLogobovenelkepagina1, *Kaderlijnenrondom1,
      *Paginasnummeren1, *Printpreview1, *Herstel1, *Zoeken1, *ZoekVolgende1, *Vervangen1,
      *Cut1, *Copy1, *Paste1, *Delete1, *Tekstschermschoon1, *SelectAll1, *Left1, *Right1,
      *Center1, *Wordwrap1, *Fonts1, *Vet1, *Schuin1, *Onderstreept1, *Cut2, *Copy2, *Paste2,
      *Allesselecteren1, *Printen1, *P1;
  QMenu* PopupMenu1;
  ZoekVenster* FindDialog1;
  ZoekVenster* ReplaceDialog1;

  // ---- commands ----------------------------------------------------------------------

  /// Shows a file. Returns false (after the message) when it cannot be read; the editor
  /// then stays as it was.
  bool Open(const std::string& AFilename);
  /// The text font of the editor (the creators set "Courier New" 10): new and plain text.
  void ZetTekstFont(const QString& naam, int punten);

  /// The open command: the open dialog, then Open.
  void Inlezentekstbestand1Click();
  /// Save; true when the text was written.
  bool Schrijventekstbestand1Click();
  /// Save as; true when the text was written (false also when the dialog was cancelled).
  bool SchrijventekstbestandAls1Click();
  /// A further, empty editor beside this one.
  RapportEditor* Nieuwtekstbestand1Click();

  void Zoeken1Click();
  void Vervangen1Click();
  /// Find next with the options of `dialoog` (the find dialog when null).
  void ZoekVolgendeFind(ZoekVenster* dialoog = nullptr);
  /// The replace dialog's replace: replaces the selection when it is the sought text and
  /// selects the next one found (a message when there is none); with `alles` (replace all)
  /// every further one is replaced as well.
  void VervangTekstReplace(bool alles);

  void Tekstschermschoon1Click();
  void BijwerkenKlembordKnoppen();
  void SelectionChange();
  void BoldButtonClick();
  void ItalicButtonClick();
  void UnderlineButtonClick();
  void FontNameChange();
  void FontSizeChange();
  void AlignButtonClick(int tag);  // 0 left, 1 right, 2 centre
  void WordWrap1Click();
  /// Shows the recent text files in the main window's items MRU1 to MRU4.
  void MRUDisplay();
  /// Shrinks the speed bar to its file-opened height (35) and hides Bevel2.
  void VerkleinSpeedBar();

  // ---- printing, PDF and the word processors ------------------------------------------
  /// The editor's page layout: margins 30, 15.9, 25, 15 mm, header and footer format
  /// ">  90", footer "Pagina {$PAGE}" (the page-number text or nothing after activation),
  /// margins kept in the settings.
  std::unique_ptr<RapportPrinter> RichPrinter1;

  /// The header settings into RichPrinter1: title, font, margins, orientation, borders.
  void LeesKopInstellingen();
  /// What activation re-reads: the header settings, the text orientation and border lines,
  /// the page numbering and with it the footer.
  void LeesPrintInstellingen();
  /// Print: 5238 without a printer; the print dialog; the logo; the pages chosen. A failed
  /// print gives 4937.
  void Afdrukkentekstfile1Click();
  /// The print preview on the same layout.
  void Printpreview1Click();
  /// The page setup dialog; the margins are stored.
  void Instellenprinter1Click();
  void Paginasnummeren1Click();
  /// The text as a PDF file beside the report (footer "Page n/m"), opened in the viewer;
  /// then where the file is (text 9164), with the offer to open its folder (9165).
  void PDFKnopClick();
  /// An RTF copy beside the report handed to Word (1) or Writer (2).
  void TekstVerwerkerClick(int externeEditor);

  /// The name of the current printer ("" when none is installed).
  std::function<QString()> printerNaam;
  /// The print dialog on `printer` for a text of `paginas` pages; false when cancelled.
  std::function<bool(QPrinter& printer, int paginas)> printDialoog;
  /// Opens a finished file (the PDF) with the desktop's viewer.
  std::function<void(const std::string& pad)> openBestand;
  /// Opens a folder in the desktop's file manager; false when none could be started.
  std::function<bool(const std::string& map)> openMap;
  /// Opens a link's address in the desktop's program (browser, mail program, viewer);
  /// false when it could not.
  std::function<bool(const QUrl& adres)> openAdres;
  /// A left click at `punt` (viewport coordinates) on a link of the text: the link's text
  /// is selected and its address opened, when it is a web (http, https), e-mail (mailto)
  /// or file address; any other address is refused with a message and nothing runs.
  /// False when no link is there.
  bool LinkGeklikt(const QPoint& punt);

  // ---- plot pictures (rapporteditor_figuren.cpp) -----------------------------------------
  QToolButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
              *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr,
              *SpeedButton11 = nullptr, *SpeedButton12 = nullptr, *SpeedButton13 = nullptr, *SpeedButton14 = nullptr,
              *BitBtn2 = nullptr, *SpinButton1Up = nullptr, *SpinButton1Down = nullptr;
  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Bevel3 = nullptr, *Bevel4 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QWidget* SpinButton1 = nullptr;

  /// The state of the button row for a report shown right after the input echo and the
  /// calculation (`invoerEchoGeschreven`), else for a numeric report.
  void InstellenFiguurKnoppen(bool invoerEchoGeschreven);
  bool InvoerEchoGeschreven() const { return invoerEchoGeschreven_; }
  /// After a file is opened: the result panels by the headings the text holds.
  void InstellenAfbeeldingPanelen();
  void SpeedButton3Click();  // node loads
  void SpeedButton4Click();  // bar loads
  void SpeedButton5Click();  // geometry
  void SpeedButton6Click();  // all pictures
  void SpeedButton7Click();  // displacements
  void SpeedButton8Click();  // support reactions
  void SpeedButton9Click();  // moments
  void SpeedButton10Click();  // shear forces
  void SpeedButton11Click();  // normal forces
  void SpeedButton12Click();  // mode shapes
  void SpeedButton13Click();  // influence lines
  void SpeedButton14Click();  // the numeric report's diagrams
  void BitBtn2Click();  // the plot options
  void Edit2Change();
  void SpinButton1DownClick();
  void SpinButton1UpClick();
  /// The factor on the base picture sizes.
  double FiguurSchaalFactor() const;
  /// Whether a picture command is running.
  bool FigurenBezig() const { return figuurRun_ != nullptr; }
  /// The clock of the picture commands [ms]; by default the system's steady clock.
  std::function<long long()> figuurKlok;
  /// The facts of the model and the calculation the buttons go by (by default from the
  /// editor's document; the numeric report and the tests set their own).
  std::function<RapportFiguurGegevens()> figuurGegevens;
  /// The screen height the scale goes by [px].
  std::function<int()> schermHoogte;

  // ---- seams ---------------------------------------------------------------------------
  struct BestandsKeuze {
    std::string pad;
    int filterIndex = 1;  // 1-based, as the dialog's filter index
  };
  using BestandsDialoog = std::function<std::optional<BestandsKeuze>(
      const std::string& startPad, const QStringList& filters, int filterIndex)>;
  /// The open dialog (file must exist) and the save dialog; by default Qt's file dialogs.
  BestandsDialoog openDialoog;
  BestandsDialoog saveDialoog;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void MaakMenus();
  void MaakSpeedBar();
  void MaakRuler();
  void ZetTeksten();
  void GetFontNames();
  void ZetOpmaak(const QTextCharFormat& f);
  bool Schrijf(const std::string& pad, TekstVorm vorm);
  void MRUUpdate(const std::string& pad);
  void RulerMarkerLos(QLabel* marker);
  void FormClose();
  void MaakPrintActies();
  /// The file beside the report with extension `ext`; for a text without a name the save
  /// dialog asks, starting in the documents folder with `standaard`. "" when cancelled.
  std::string NaamErnaast(const char* ext, const char* standaard);
  QMdiArea* Werkblad() const;
  std::unique_ptr<QPrinter> printer_;
  std::string Tekst(int positie) const;
  // The model and session of the editor's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  InvoerDocument& document_;
  Shell& shell_;
  TekstVorm vorm_ = TekstVorm::Rtf;
  QStringList openFilters_;
  int openFilterIndex_ = 0;  // 0: from the RTF output setting
  bool positieGezet_ = false;
  QSize openMaat_;  // the stored (or design) size it opens at, the workspace allowing
  bool invoerEchoGeschreven_ = false;
  std::uint64_t geheugenBijOpenen_ = 0;  // available memory when the file was opened [bytes]
  void MaakFiguurKnoppen(QWidget* rij);
  /// One picture command: the pictures of `knoppen`, in that order, as one undo step, with
  /// the row greyed and the progress window; `naarBegin` puts the caret at the start after.
  void VoerFigurenUit(const std::vector<QToolButton*>& knoppen, bool naarBegin);
  struct FiguurRun;  // the state of a running picture command
  FiguurRun* figuurRun_ = nullptr;
  using FiguurStap = std::function<std::vector<FiguurPlek>(std::u16string_view, const RapportFiguurGegevens&)>;
  /// The searches of one button, each run on the text as the previous ones left it.
  std::vector<FiguurStap> FiguurStappen(QToolButton* knop, const RapportFiguurGegevens& g) const;
  /// Draws and inserts the pictures of one search; stops at a Cancel or when the memory
  /// runs short.
  void PlaatsFiguren(const std::vector<FiguurPlek>& plekken);
  /// After each picture: the progress, the window once the command has run 1.5 s, and the
  /// events that keep the program answering.
  void FiguurVoortgang();
  /// Every control of the picture row (buttons, Options, the scale box and its arrows).
  std::vector<QWidget*> FiguurRij() const;
  /// The text when it was opened or last saved, as its lines, for the question before
  /// saving over the file.
  struct BewaardeRegels;
  std::unique_ptr<BewaardeRegels> bewaard_;
  void OnthoudBewaardeTekst();
  /// Whether most of the text that was opened or last saved is gone.
  bool MeesteTekstVervangen() const;
  void ZetSchaalTekst();
  RapportFiguurGegevens FiguurGegevens() const;
  std::u16string FiguurTekst() const;

  /// On the first showing: sizes the window (its workspace frame) to its stored or design
  /// size, at least its size hint and at most the workspace (the screen's available area
  /// for a window of its own), and places it at its stored position or where it opened,
  /// wholly inside that area.
  void PlaatsBijOpenen();
};

/// Shows the recent text files in the main window's file-menu items MRU1 to MRU`aantal`
/// (captions "&1 " ... followed by the path; empty entries hidden). Does nothing without a
/// main window.
void ToonRecenteTekstBestanden(int aantal);
