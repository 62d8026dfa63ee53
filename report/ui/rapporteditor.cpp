/*
 * Edits report files, plain text or RTF, in a window with a tool bar, a ruler for indents, menus,
 * and find and replace. Text comes in through Open and goes out through Schrijf; Filename and
 * vorm_ carry the path and the form from one to the other. Commands change the text through
 * ZetOpmaak or a block format, and SelectionChange works the other way, filling the tool bar and
 * ruler from the cursor while FUpdating stops the echo. closeEvent asks about unsaved changes, and
 * FormClose then stores the size and closes the companion windows.
 */
#include "report/ui/rapporteditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unordered_map>

#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/recentbestanden.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "model/model.h"
#include "report/ui/koptekstvenster.h"
#include "report/ui/logovenster.h"
#include "report/ui/printinstellingenvenster.h"
#include "report/ui/rapportprinter.h"
#include "report/ui/rtfqt.h"
#include "report/ui/zoektekstinedit.h"
#include "report/ui/zoekvenster.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/fontkeuze.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/knoppictogram.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {

std::string S(const QString& s) { return s.toStdString(); }

// The tall bar has room for the row of picture tools; the low one is used once VerkleinSpeedBar
// has hidden that row.
constexpr int kSpeedBarHoog = 65;
constexpr int kSpeedBarLaag = 35;
// An inch is 72 points, so 96 / 72 = 4 / 3 pixels a point: an indent of 36 points is 48 pixels.
constexpr double kPixelsPerPunt = 4.0 / 3.0;  // ruler and indents: 96 pixels an inch
constexpr int kRulerGoot = 6;

/// The file name without its folder.
std::string KaleNaam(const std::string& pad) {
  return std::filesystem::path(pad).filename().string();
}

/// Available physical memory in bytes (capped at 32 bits), 0 when unknown.
std::uint32_t BeschikbaarGeheugen() {
  // The file is read as triples of name, number and unit, as in "MemAvailable: 2048 kB". On a
  // system without this file the stream does not open, the loop body is skipped and the result is
  // 0.
  std::ifstream in("/proc/meminfo");
  std::string naam;
  unsigned long long kb = 0;
  std::string eenheid;
  while (in >> naam >> kb >> eenheid) {
    if (naam == "MemAvailable:") {
      // The number is in units of 1024 bytes and is widened to 64 bits before the cap. With
      // 8388608 kB the product is 8589934592 bytes, which does not fit 32 bits, so 4294967295 is
      // returned.
      const unsigned long long bytes = kb * 1024ULL;
      return bytes > std::numeric_limits<std::uint32_t>::max()
                 ? std::numeric_limits<std::uint32_t>::max()
                 : static_cast<std::uint32_t>(bytes);
    }
  }
  return 0;
}

/// A filter entry of the program's "description|pattern" lists as a Qt file-dialog filter.
QString QtFilter(QString omschrijving, const QString& patroon) {
  // Traced for "Model (*.k3u)" with pattern "*.k3u": the closing bracket is found, the text from
  // "(" on is cut and "Model" remains. The pattern is already lower case, so its upper-case form
  // is added, and the result is "Model (*.k3u *.K3U)".
  omschrijving = omschrijving.trimmed();
  // A description that shows its own pattern, "(*.k3u)" or "{*.kvu}", loses it: Qt adds it.
  if (omschrijving.endsWith(')') || omschrijving.endsWith('}')) {
    const qsizetype open = omschrijving.lastIndexOf(omschrijving.endsWith(')') ? '(' : '{');
    // A description that consists of nothing but its pattern has the bracket at 0 and keeps its
    // text, otherwise the entry would have no name.
    if (open > 0) omschrijving = omschrijving.left(open).trimmed();
  }
  // Qt compares names with case on Linux: offer both spellings of an extension.
  QString qt = patroon;
  // A plain "*" also matches names without a dot, which are common on Linux.
  if (patroon == "*.*") qt = "*";
  else if (patroon.toLower() != patroon) qt += " " + patroon.toLower();
  else if (patroon.toUpper() != patroon) qt += " " + patroon.toUpper();
  return omschrijving + " (" + qt + ")";
}

QStringList QtFilters(const QString& delphi) {
  const QStringList delen = delphi.split('|');
  QStringList uit;
  // The list holds pairs, so "A|*.a|B|*.b" gives two filters, taken at i = 0 and i = 2. A last
  // part without a partner is left out.
  for (qsizetype i = 0; i + 1 < delen.size(); i += 2) uit << QtFilter(delen[i], delen[i + 1]);
  return uit;
}

std::optional<RapportEditor::BestandsKeuze> QtBestandsDialoog(QWidget* ouder, bool opslaan,
                                                         const std::string& startPad,
                                                         const QStringList& filters, int index) {
  QFileDialog d(ouder);
  d.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setOption(QFileDialog::ReadOnly, false);
  d.setNameFilters(filters);
  // The index counts from 1, as in the stored lists. A value outside the list leaves the dialog on
  // its own first choice.
  if (index >= 1 && index <= filters.size()) d.selectNameFilter(filters[index - 1]);
  if (!startPad.empty()) d.selectFile(Q(startPad));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  RapportEditor::BestandsKeuze k;
  k.pad = S(d.selectedFiles().first());
  // Back to counting from 1. A filter that is not in the list gives -1 + 1 = 0, which the next
  // line turns into 1, so that callers get a usable index.
  k.filterIndex = static_cast<int>(filters.indexOf(d.selectedNameFilter())) + 1;
  if (k.filterIndex < 1) k.filterIndex = 1;
  return k;
}

QToolButton* KnopRe(QWidget* ouder, const char* naam, const QString& tekst, const QIcon& icoon = {}) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  if (!icoon.isNull()) k->setIcon(icoon);
  k->setAutoRaise(true);
  return k;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Creation.

Model& RapportEditor::model() const { return document_.model(); }

Sessie& RapportEditor::sessie() const { return document_.sessie(); }

RapportEditor::RapportEditor(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QMainWindow(parent), document_(document), shell_(shell) {
  setObjectName("EditForm");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);

  // 1. The text control: writable, rich text, no length limit of its own.
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setAcceptRichText(true);
  RichEdit1->setReadOnly(false);
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  RichEdit1->document()->setDefaultFont(QFont("Courier New", 10));
  // In a QTextEdit the mouse events arrive at the viewport and not at the control itself, so
  // eventFilter has to watch the viewport to see a click on a link.
  RichEdit1->viewport()->installEventFilter(this);
  openAdres = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
  sessie().EnveloppesGrafisch.EnveloppesAfbeelden = false;

  // These come after RichEdit1, because the tool bar and the menus connect to it. They come before
  // ZetTeksten, BijwerkenKlembordKnoppen and SelectionChange, which use the buttons, actions and
  // ruler markers without testing for null.
  MaakSpeedBar();
  MaakRuler();
  MaakMenus();

  auto* midden = new QWidget(this);
  auto* laag = new QVBoxLayout(midden);
  laag->setContentsMargins(0, 0, 0, 0);
  laag->setSpacing(0);
  laag->addWidget(SpeedBar);
  laag->addWidget(Ruler);
  laag->addWidget(RichEdit1, 1);
  setCentralWidget(midden);

  FindDialog1 = new ZoekVenster(false, this);
  ReplaceDialog1 = new ZoekVenster(true, this);
  connect(FindDialog1, &ZoekVenster::Zoek, this, [this] { ZoekVolgendeFind(FindDialog1); });
  connect(ReplaceDialog1, &ZoekVenster::Zoek, this, [this] { ZoekVolgendeFind(ReplaceDialog1); });
  connect(ReplaceDialog1, &ZoekVenster::Vervang, this, [this] { VervangTekstReplace(false); });
  connect(ReplaceDialog1, &ZoekVenster::VervangAlles, this, [this] { VervangTekstReplace(true); });

  // 2. Captions and hints; 3. the page layout and what prints.
  ZetTeksten();
  MaakPrintActies();

  // 4. Fonts, the tool bar from the text, and the open dialog's filters.
  GetFontNames();
  ZetTekstFont("Courier New", 10);
  openFilters_ = QStringList{"ASCII files (*)", "Rich Text Files (*.RTF *.rtf)"};
  // 5. Right after a calculation saved the model, the open dialog offers the output files.
  if (sessie().SectieNaarGeneratie) {
    openFilters_ = QtFilters(Q(Tekst(648)));
    // Counts from 1; a value above 0 takes precedence over the choice by RTFUitvoer in
    // Inlezentekstbestand1Click.
    openFilterIndex_ = model().ProgrammaModus == "Kalvo3D" ? 2 : 1;
    // The flag is used up here, so an editor opened later starts with the ordinary filters until
    // the flag is set again.
    sessie().SectieNaarGeneratie = false;
  }

  // 6. Clipboard items follow the selection and the clipboard.
  connect(RichEdit1, &QTextEdit::selectionChanged, this, &RapportEditor::BijwerkenKlembordKnoppen);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &RapportEditor::BijwerkenKlembordKnoppen);
  connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, &RapportEditor::SelectionChange);
  connect(RichEdit1, &QTextEdit::currentCharFormatChanged, this, &RapportEditor::SelectionChange);
  connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // The menu is brought up to date first, then placed: the signal gives a point in viewport
    // coordinates, which popup needs as a screen position.
    BijwerkenKlembordKnoppen();
    PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(p));
  });
  BijwerkenKlembordKnoppen();

  // 8. The stored size, 9. the picture scale.
  openMaat_ = QSize(836, 744);
  if (SubsleutelBestaat("EditForm"))
    openMaat_ = QSize(LeesWaarde("EditForm", "Width", 836), LeesWaarde("EditForm", "Height", 744));
  resize(openMaat_);
  SchaalFactorFiguren = LeesWaarde("EditForm", "SchaalFactorFiguren", 100);
  InstellenFiguurKnoppen(false);

  openDialoog = [this](const std::string& start, const QStringList& f, int i) {
    return QtBestandsDialoog(this, false, start, f, i);
  };
  saveDialoog = [this](const std::string& start, const QStringList& f, int i) {
    return QtBestandsDialoog(this, true, start, f, i);
  };
  // Setting up the fonts and formats may have marked the empty text as changed; without this
  // reset, closing an untouched editor could ask to save it.
  RichEdit1->document()->setModified(false);
  SelectionChange();
}

// The lines of a text with their number of occurrences and length; blank lines carry no
// content and are left out.
struct RapportEditor::BewaardeRegels {
  // Lines are counted rather than put in a set, so a line that occurs three times in the report
  // must be found three times to be fully kept.
  std::unordered_map<QString, int> aantal;
  long long tekens = 0;  // the characters of the counted lines

  // The views point into the text passed in, so the caller must keep that string alive while it
  // uses them; both callers hold it in a local variable. Trimming makes a change of indentation
  // count as no change.
  static std::vector<QStringView> Regels(const QString& tekst) {
    std::vector<QStringView> uit;
    for (QStringView r : QStringView(tekst).tokenize(u'\n')) {
      r = r.trimmed();
      if (!r.isEmpty()) uit.push_back(r);
    }
    return uit;
  }
};

// Records the text as it is on disk, as the base for MeesteTekstVervangen. It runs after a
// successful open or save. The lines "aa", "aa" and "bbb" give the counts 2 and 1 and a total of 7
// characters.
void RapportEditor::OnthoudBewaardeTekst() {
  auto b = std::make_unique<BewaardeRegels>();
  const QString tekst = RichEdit1->document()->toPlainText();
  for (QStringView r : BewaardeRegels::Regels(tekst)) {
    ++b->aantal[r.toString()];
    b->tekens += r.size();
  }
  bewaard_ = std::move(b);
}

bool RapportEditor::MeesteTekstVervangen() const {
  // Without a recorded text, or with one that held blank lines only, there is nothing to lose, and
  // the total below cannot be 0.
  if (!bewaard_ || bewaard_->tekens == 0) return false;
  // The characters of the saved lines that are still there, each line matched once: a
  // picture or a line added in between keeps the lines around it.
  std::unordered_map<QString, int> over = bewaard_->aantal;
  const QString tekst = RichEdit1->document()->toPlainText();
  long long behouden = 0;
  for (QStringView r : BewaardeRegels::Regels(tekst)) {
    const auto it = over.find(r.toString());
    if (it == over.end() || it->second == 0) continue;
    // Uses up one occurrence, so a line that is repeated in the new text cannot count more often
    // than it stood in the saved one.
    --it->second;
    behouden += r.size();
  }
  // True when less than half of the saved characters is left. With 100 saved characters, 49 kept
  // give 98 < 100 and a warning; 50 kept give 100 < 100, which is false.
  return 2 * behouden < bewaard_->tekens;
}

RapportEditor::~RapportEditor() { MeldGesloten(this); }

std::string RapportEditor::Tekst(int positie) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie);
}

void RapportEditor::MaakSpeedBar() {
  SpeedBar = new QFrame(this);
  SpeedBar->setObjectName("SpeedBar");
  SpeedBar->setFixedHeight(kSpeedBarHoog);
  auto* kolom = new QVBoxLayout(SpeedBar);
  kolom->setContentsMargins(2, 2, 2, 2);
  kolom->setSpacing(2);
  auto* rij = new QHBoxLayout;
  rij->setSpacing(1);
  kolom->addLayout(rij);

  QStyle* st = style();
  OpenButton = KnopRe(SpeedBar, "OpenButton", "Open", st->standardIcon(QStyle::SP_DialogOpenButton));
  SaveButton = KnopRe(SpeedBar, "SaveButton", "Save", st->standardIcon(QStyle::SP_DialogSaveButton));
  PrintButton = KnopRe(SpeedBar, "PrintButton", "Print", KnopPictogram(Pictogram::Afdrukken));
  UndoButton = KnopRe(SpeedBar, "UndoButton", "Undo", st->standardIcon(QStyle::SP_ArrowBack));
  CutButton = KnopRe(SpeedBar, "CutButton", "Cut", KnopPictogram(Pictogram::Knippen));
  CopyButton = KnopRe(SpeedBar, "CopyButton", "Copy", KnopPictogram(Pictogram::Kopieren));
  PasteButton = KnopRe(SpeedBar, "PasteButton", "Paste", KnopPictogram(Pictogram::Plakken));
  for (QToolButton* k : {OpenButton, SaveButton, PrintButton, UndoButton, CutButton, CopyButton,
                         PasteButton})
    rij->addWidget(k);

  FontName = new QComboBox(SpeedBar);
  FontName->setObjectName("FontName");
  FontName->setEditable(true);
  FontName->setMinimumWidth(160);
  FontSize = new QLineEdit("10", SpeedBar);
  FontSize->setObjectName("FontSize");
  FontSize->setFixedWidth(36);
  // Eighteen pixels wide, so that mainly the arrows show; the number itself is displayed and typed
  // in FontSize. The range is the one FontSizeChange accepts.
  UpDown1 = new QSpinBox(SpeedBar);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setRange(1, 1638);
  UpDown1->setValue(10);
  UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  UpDown1->setFixedWidth(18);
  rij->addSpacing(6);
  rij->addWidget(FontName);
  rij->addWidget(FontSize);
  rij->addWidget(UpDown1);

  BoldButton = KnopRe(SpeedBar, "BoldButton", "B");
  ItalicButton = KnopRe(SpeedBar, "ItalicButton", "I");
  UnderlineButton = KnopRe(SpeedBar, "UnderlineButton", "U");
  LeftAlign = KnopRe(SpeedBar, "LeftAlign", "L");
  CenterAlign = KnopRe(SpeedBar, "CenterAlign", "C");
  RightAlign = KnopRe(SpeedBar, "RightAlign", "R");
  // The tags are the argument of AlignButtonClick: 0 left, 1 right, 2 centre. The alignment items
  // of the menu pass the same numbers.
  LeftAlign->setProperty("tag", 0);
  RightAlign->setProperty("tag", 1);
  CenterAlign->setProperty("tag", 2);
  rij->addSpacing(6);
  for (QToolButton* k : {BoldButton, ItalicButton, UnderlineButton, LeftAlign, CenterAlign, RightAlign}) {
    k->setCheckable(true);
    rij->addWidget(k);
  }
  QFont f = BoldButton->font();
  f.setBold(true);
  BoldButton->setFont(f);

  SpeedButton1 = KnopRe(SpeedBar, "SpeedButton1", "Setup", KnopPictogram(Pictogram::PaginaInstellen));
  BitBtn3 = KnopRe(SpeedBar, "BitBtn3", "Help");
  BitBtn1 = KnopRe(SpeedBar, "BitBtn1", "Close");
  rij->addSpacing(6);
  rij->addWidget(SpeedButton1);
  auto* Panel4 = new QFrame(SpeedBar);
  Panel4->setObjectName("Panel4");
  auto* p4 = new QHBoxLayout(Panel4);
  p4->setContentsMargins(0, 0, 0, 0);
  PDFKnop = KnopRe(Panel4, "PDFKnop", "PDF");
  WordEditor = KnopRe(Panel4, "WordEditor", "Word");
  OpenOfficeWriter = KnopRe(Panel4, "OpenOfficeWriter", "Writer");
  p4->addWidget(PDFKnop);
  p4->addWidget(WordEditor);
  p4->addWidget(OpenOfficeWriter);
  rij->addWidget(Panel4);
  rij->addStretch();
  rij->addWidget(BitBtn3);
  rij->addWidget(BitBtn1);

  Bevel2 = new QFrame(SpeedBar);
  Bevel2->setObjectName("Bevel2");
  Bevel2->setFrameShape(QFrame::HLine);
  kolom->addWidget(Bevel2);
  auto* Panel5 = new QWidget(SpeedBar);  // the row of the picture tools
  // VerkleinSpeedBar finds the row by this name, so the two must stay the same.
  Panel5->setObjectName("Panel5");
  kolom->addWidget(Panel5, 1);
  MaakFiguurKnoppen(Panel5);

  VerbindHelpKnop(BitBtn3);

  connect(OpenButton, &QToolButton::clicked, this, &RapportEditor::Inlezentekstbestand1Click);
  connect(SaveButton, &QToolButton::clicked, this, &RapportEditor::SchrijventekstbestandAls1Click);
  connect(UndoButton, &QToolButton::clicked, RichEdit1, &QTextEdit::undo);
  connect(CutButton, &QToolButton::clicked, RichEdit1, &QTextEdit::cut);
  connect(CopyButton, &QToolButton::clicked, this, [this] {
    RichEdit1->copy();
    BijwerkenKlembordKnoppen();
  });
  connect(PasteButton, &QToolButton::clicked, RichEdit1, &QTextEdit::paste);
  connect(BoldButton, &QToolButton::clicked, this, &RapportEditor::BoldButtonClick);
  connect(ItalicButton, &QToolButton::clicked, this, &RapportEditor::ItalicButtonClick);
  connect(UnderlineButton, &QToolButton::clicked, this, &RapportEditor::UnderlineButtonClick);
  for (QToolButton* k : {LeftAlign, CenterAlign, RightAlign})
    connect(k, &QToolButton::clicked, this, [this, k] { AlignButtonClick(k->property("tag").toInt()); });
  // textActivated is sent for a choice by the user and not for setCurrentText, so SelectionChange
  // can show the font name without applying it.
  connect(FontName, &QComboBox::textActivated, this, &RapportEditor::FontNameChange);
  connect(FontSize, &QLineEdit::editingFinished, this, &RapportEditor::FontSizeChange);
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
    // SelectionChange also sets this value, which sends the same signal. Without the test, merely
    // moving the cursor would write a font size into the text.
    if (FUpdating) return;
    FontSize->setText(QString::number(v));
    // Called directly, since setText does not send editingFinished.
    FontSizeChange();
  });
  // Closing closes the workspace frame too: no empty frame stays behind.
  connect(BitBtn1, &QToolButton::clicked, this, [this] { SluitVenster(this); });
}

void RapportEditor::MaakRuler() {
  Ruler = new QFrame(this);
  Ruler->setObjectName("Ruler");
  Ruler->setFixedHeight(26);
  Ruler->setFrameShape(QFrame::StyledPanel);
  RulerLine = new QFrame(Ruler);
  RulerLine->setObjectName("RulerLine");
  RulerLine->setFrameShape(QFrame::HLine);
  // The width of 100 is a start value; eventFilter fits the line to the ruler on each resize.
  RulerLine->setGeometry(4, 12, 100, 2);
  auto marker = [this](const char* naam, const QString& teken, int y) {
    auto* l = new QLabel(teken, Ruler);
    l->setObjectName(naam);
    l->setFixedSize(10, 12);
    l->move(2, y);
    l->setCursor(Qt::SizeHorCursor);
    // A label does nothing with dragging itself; its mouse events go to eventFilter, which moves
    // the marker and hands the release to RulerMarkerLos.
    l->installEventFilter(this);
    return l;
  };
  FirstInd = marker("FirstInd", QString(QChar(0x25BC)), 0);  // ▼ first-line indent
  LeftInd = marker("LeftInd", QString(QChar(0x25B2)), 13);   // ▲ left indent
  RightInd = marker("RightInd", QString(QChar(0x25B2)), 13);  // ▲ right indent
  Ruler->installEventFilter(this);
}

void RapportEditor::MaakMenus() {
  auto actie = [this](QMenu* menu, const char* naam, const QString& tekst,
                      const QKeySequence& toets = {}) {
    auto* a = new QAction(tekst, this);
    a->setObjectName(naam);
    if (!toets.isEmpty()) {
      // The editor's keys act while the focus is in this editor, so that they do not clash
      // with the same keys of the main window or of another editor.
      a->setShortcut(toets);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      // The shortcut context looks at the widgets an action belongs to. Being in the menu alone
      // would not make the key work while the focus is in the text, so the action is added to the
      // editor as well.
      addAction(a);
    }
    if (menu) menu->addAction(a);
    return a;
  };
  QMenuBar* balk = menuBar();
  QMenu* Bestanden1 = balk->addMenu("Files text");
  Bestanden1->setObjectName("Bestanden1");
  Nieuwtekstbestand1 = actie(Bestanden1, "Nieuwtekstbestand1", "New text file");
  Inlezentekstbestand1 = actie(Bestanden1, "Inlezentekstbestand1", "Load text file");
  Schrijventekstbestand1 = actie(Bestanden1, "Schrijventekstbestand1", "Save text file");
  SchrijventekstbestandAls1 = actie(Bestanden1, "SchrijventekstbestandAls1", "Save text file As");
  Bestanden1->addSeparator();
  Eindeteksteditor1 = actie(Bestanden1, "Eindeteksteditor1", "Closing text screen");

  QMenu* Printer1 = balk->addMenu("Print text");
  Printer1->setObjectName("Printer1");
  Afdrukkentekstfile1 = actie(Printer1, "Afdrukkentekstfile1", "Printing text file", QKeySequence("Ctrl+P"));
  Printpreview1 = actie(Printer1, "Printpreview1", "P&rint preview");
  Instellenprinter1 = actie(Printer1, "Instellenprinter1", "Page setups...");
  Kopbovenuitvoeroppapier1 = actie(Printer1, "Kopbovenuitvoeroppapier1", "Header above the text on paper");
  BitmapLogobovenelkepagina1 = actie(Printer1, "BitmapLogobovenelkepagina1", "BitmapLogo at each page");
  Kaderlijnenrondom1 = actie(Printer1, "Kaderlijnenrondom1", "Borderlines");
  Paginasnummeren1 = actie(Printer1, "Paginasnummeren1", "Page numbering printing");

  QMenu* Edit1 = balk->addMenu("Edit text");
  Edit1->setObjectName("Edit1");
  Herstel1 = actie(Edit1, "Herstel1", "Undo");
  Edit1->addSeparator();
  Zoeken1 = actie(Edit1, "Zoeken1", "Searching ...", QKeySequence("Ctrl+F"));
  ZoekVolgende1 = actie(Edit1, "ZoekVolgende1", "Search Next", QKeySequence("Ctrl+N"));
  // Stays off until Zoeken1Click has shown the find window, so that there is a search to continue.
  ZoekVolgende1->setEnabled(false);
  Vervangen1 = actie(Edit1, "Vervangen1", "Replacing ...", QKeySequence("Ctrl+R"));
  Edit1->addSeparator();
  Cut1 = actie(Edit1, "Cut1", "Cut", QKeySequence("Ctrl+T"));
  Copy1 = actie(Edit1, "Copy1", "Copy to the clipboard", QKeySequence("Ctrl+C"));
  Paste1 = actie(Edit1, "Paste1", "Paste to the screen", QKeySequence("Ctrl+V"));
  Delete1 = actie(Edit1, "Delete1", "Remove", QKeySequence("Ctrl+D"));
  Tekstschermschoon1 = actie(Edit1, "Tekstschermschoon1", "Cleaning text screen");
  SelectAll1 = actie(Edit1, "SelectAll1", "Select all");
  QMenu* Karakters1 = Edit1->addMenu("Characters");
  Karakters1->setObjectName("Karakters1");
  Left1 = actie(Karakters1, "Left1", "Left");
  Right1 = actie(Karakters1, "Right1", "Right");
  Center1 = actie(Karakters1, "Center1", "Center");
  Karakters1->addSeparator();
  Wordwrap1 = actie(Karakters1, "Wordwrap1", "Automatic word wrapping");
  Wordwrap1->setCheckable(true);
  Fonts1 = actie(Karakters1, "Fonts1", "Font types ...");
  Vet1 = actie(Karakters1, "Vet1", "Bold", QKeySequence("Ctrl+B"));
  Schuin1 = actie(Karakters1, "Schuin1", "Italic", QKeySequence("Ctrl+I"));
  Onderstreept1 = actie(Karakters1, "Onderstreept1", "Underlined", QKeySequence("Ctrl+U"));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Cut2 = actie(PopupMenu1, "Cut2", "Cut");
  Copy2 = actie(PopupMenu1, "Copy2", "Copy");
  Paste2 = actie(PopupMenu1, "Paste2", "Paste");
  Allesselecteren1 = actie(PopupMenu1, "Allesselecteren1", "Select all");
  Printen1 = actie(PopupMenu1, "Printen1", "Print");
  P1 = actie(PopupMenu1, "P1", "PDF format");

  connect(Edit1, &QMenu::aboutToShow, this, &RapportEditor::BijwerkenKlembordKnoppen);
  connect(PopupMenu1, &QMenu::aboutToShow, this, &RapportEditor::BijwerkenKlembordKnoppen);

  connect(Nieuwtekstbestand1, &QAction::triggered, this, [this] { Nieuwtekstbestand1Click(); });
  connect(Inlezentekstbestand1, &QAction::triggered, this, &RapportEditor::Inlezentekstbestand1Click);
  connect(Schrijventekstbestand1, &QAction::triggered, this, [this] { Schrijventekstbestand1Click(); });
  connect(SchrijventekstbestandAls1, &QAction::triggered, this,
          [this] { SchrijventekstbestandAls1Click(); });
  connect(Eindeteksteditor1, &QAction::triggered, this, [this] { SluitVenster(this); });
  connect(Herstel1, &QAction::triggered, RichEdit1, &QTextEdit::undo);
  connect(Zoeken1, &QAction::triggered, this, &RapportEditor::Zoeken1Click);
  // FindDialog1 is created after the menus. The lambda captures the editor and reads the member
  // when the item is chosen, by which time it is set.
  connect(ZoekVolgende1, &QAction::triggered, this, [this] { ZoekVolgendeFind(FindDialog1); });
  connect(Vervangen1, &QAction::triggered, this, &RapportEditor::Vervangen1Click);
  for (QAction* a : {Cut1, Cut2}) connect(a, &QAction::triggered, RichEdit1, &QTextEdit::cut);
  for (QAction* a : {Copy1, Copy2})
    connect(a, &QAction::triggered, this, [this] {
      RichEdit1->copy();
      BijwerkenKlembordKnoppen();
    });
  for (QAction* a : {Paste1, Paste2}) connect(a, &QAction::triggered, RichEdit1, &QTextEdit::paste);
  connect(Delete1, &QAction::triggered, this, [this] {
    // textCursor returns a copy, but an edit through that copy changes the document itself.
    // Without a selection nothing is removed.
    RichEdit1->textCursor().removeSelectedText();
    BijwerkenKlembordKnoppen();
  });
  connect(Tekstschermschoon1, &QAction::triggered, this, &RapportEditor::Tekstschermschoon1Click);
  for (QAction* a : {SelectAll1, Allesselecteren1})
    connect(a, &QAction::triggered, RichEdit1, &QTextEdit::selectAll);
  connect(Left1, &QAction::triggered, this, [this] { AlignButtonClick(0); });
  connect(Right1, &QAction::triggered, this, [this] { AlignButtonClick(1); });
  connect(Center1, &QAction::triggered, this, [this] { AlignButtonClick(2); });
  connect(Wordwrap1, &QAction::triggered, this, &RapportEditor::WordWrap1Click);
  connect(Fonts1, &QAction::triggered, this, [this] {
    const std::optional<QFont> gekozen = KiesFontMetDialoog(RichEdit1->currentFont(), this);
    if (!gekozen) return;
    QTextCharFormat f;
    // Carries over just the properties that are set on the chosen font, so that merging it leaves
    // the other character formats of the selection alone.
    f.setFont(*gekozen, QTextCharFormat::FontPropertiesSpecifiedOnly);
    ZetOpmaak(f);
    SelectionChange();
  });
  connect(Vet1, &QAction::triggered, this, [this] {
    // setChecked does not send clicked, so the item first flips the button, as a mouse click
    // would, and then calls the handler, which reads the button's state. The italic and underline
    // items work the same way.
    BoldButton->setChecked(!BoldButton->isChecked());
    BoldButtonClick();
  });
  connect(Schuin1, &QAction::triggered, this, [this] {
    ItalicButton->setChecked(!ItalicButton->isChecked());
    ItalicButtonClick();
  });
  connect(Onderstreept1, &QAction::triggered, this, [this] {
    UnderlineButton->setChecked(!UnderlineButton->isChecked());
    UnderlineButtonClick();
  });
}

void RapportEditor::ZetTeksten() {
  // A position of 0 leaves that part untouched. This lets the items of the popup menu get their
  // hints in the first group of calls and their captions in a later one, without the second wiping
  // the first.
  auto zet = [this](QAction* a, int caption, int hint) {
    if (caption > 0) a->setText(Q(Tekst(caption)));
    if (hint > 0) {
      a->setToolTip(Q(Tekst(hint)));
      a->setStatusTip(Q(Tekst(hint)));
    }
  };
  zet(Nieuwtekstbestand1, 568, 626);
  zet(Inlezentekstbestand1, 569, 618);
  zet(Schrijventekstbestand1, 570, 637);
  zet(SchrijventekstbestandAls1, 571, 636);
  zet(Eindeteksteditor1, 572, 613);
  zet(Afdrukkentekstfile1, 575, 600);
  zet(Instellenprinter1, 576, 619);
  zet(Kopbovenuitvoeroppapier1, 577, 622);
  zet(BitmapLogobovenelkepagina1, 578, 602);
  zet(Kaderlijnenrondom1, 579, 0);
  zet(Paginasnummeren1, 646, 647);
  zet(Herstel1, 581, 617);
  zet(Zoeken1, 582, 643);
  zet(ZoekVolgende1, 583, 644);
  zet(Vervangen1, 584, 641);
  zet(Cut1, 585, 608);
  zet(Copy1, 586, 605);
  zet(Paste1, 587, 629);
  zet(Delete1, 588, 611);
  zet(Tekstschermschoon1, 589, 639);
  zet(SelectAll1, 590, 638);
  zet(Left1, 592, 624);
  zet(Right1, 593, 635);
  zet(Center1, 594, 604);
  zet(Wordwrap1, 595, 642);
  zet(Fonts1, 596, 615);
  zet(Vet1, 597, 0);
  zet(Schuin1, 598, 0);
  zet(Onderstreept1, 599, 0);
  zet(Cut2, 0, 609);
  zet(Copy2, 0, 606);
  zet(Paste2, 0, 630);
  zet(Allesselecteren1, 0, 601);
  // The menus are no members and are looked up by the object names given in MaakMenus. A name that
  // no longer matches leaves the English title in place.
  if (auto* m = findChild<QMenu*>("Bestanden1")) m->setTitle(Q(Tekst(567)));
  if (auto* m = findChild<QMenu*>("Printer1")) m->setTitle(Q(Tekst(574)));
  if (auto* m = findChild<QMenu*>("Edit1")) m->setTitle(Q(Tekst(573)));
  if (auto* m = findChild<QMenu*>("Karakters1")) {
    m->setTitle(Q(Tekst(591)));
    m->setToolTip(Q(Tekst(621)));
  }

  auto hint = [this](QWidget* w, int positie) { w->setToolTip(Q(Tekst(positie))); };
  hint(OpenButton, 627);
  hint(SaveButton, 636);
  hint(PrintButton, 632);
  hint(UndoButton, 617);
  hint(CutButton, 610);
  hint(CopyButton, 607);
  hint(PasteButton, 629);
  hint(BoldButton, 603);
  hint(UnderlineButton, 640);
  hint(ItalicButton, 620);
  hint(LeftAlign, 624);
  hint(CenterAlign, 604);
  hint(RightAlign, 635);
  hint(FontName, 614);
  hint(FontSize, 616);
  hint(PDFKnop, 4463);
  hint(WordEditor, 4932);
  hint(OpenOfficeWriter, 4933);
  hint(SpeedButton1, 2246);
  // The tool buttons show pictures; their texts are their hints, in the user's language.
  for (QToolButton* k : {OpenButton, SaveButton, PrintButton, UndoButton, CutButton, CopyButton, PasteButton, SpeedButton1})
    k->setText(k->toolTip());
  zet(Cut2, 585, 0);
  zet(Copy2, 586, 0);
  zet(Paste2, 587, 0);
  zet(Allesselecteren1, 590, 0);
  zet(Printen1, 575, 0);
  zet(P1, 9187, 4463);
  zet(Printpreview1, 9188, 0);
  BitBtn3->setText(Q(Tekst(4)));
  BitBtn1->setText(Q(Tekst(364)));
  setToolTip(Q(Tekst(25)));
  RichEdit1->setToolTip(Q(Tekst(25)));
}

void RapportEditor::GetFontNames() {
  QStringList namen = QFontDatabase::families();
  namen.sort();
  // Refilling the list may change the text of the box but sends no textActivated, so the text in
  // the editor keeps its font.
  FontName->clear();
  FontName->addItems(namen);
}

// Sets the font for text that carries none of its own. In a text that is not empty just the
// default font changes; formats already given to characters stay. In an empty one the typing
// format is set as well, both for the block and for the cursor.
void RapportEditor::ZetTekstFont(const QString& naam, int punten) {
  const QFont f(naam, punten);
  RichEdit1->document()->setDefaultFont(f);
  QTextCharFormat c;
  c.setFontFamilies(QStringList{naam});
  c.setFontPointSize(punten);
  if (RichEdit1->document()->isEmpty()) {
    // The format of what will be typed into the empty text.
    QTextCursor cur(RichEdit1->document());
    cur.setBlockCharFormat(c);
    RichEdit1->setCurrentCharFormat(c);
  }
  SelectionChange();
}

// ---------------------------------------------------------------------------------------
// Files.

bool RapportEditor::Open(const std::string& AFilename) {
  // The file is read completely before the window changes. If reading fails, the former text,
  // Filename and vorm_ are still in place, and the caller gets false after a message.
  TekstInhoud inhoud;
  try {
    inhoud = LeesTekstBestand(AFilename,
                              UitQtOpmaak(QTextCharFormat(), RichEdit1->document()->defaultFont()));
  } catch (const FileError&) {
    VeiligheidsOpslag(true, shell_);
    shell_.Box(BoxSoort::Fout, Tekst(4411));
    return false;
  } catch (const std::exception& e) {
    VeiligheidsOpslag(true, shell_);
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Geen());
    return false;
  }
  Filename = AFilename;
  // Kept so that Save writes the file back in the form it was read in.
  vorm_ = inhoud.vorm;
  RichEdit1->setReadOnly(false);
  setWindowTitle(Q("Editor:  " + KaleNaam(AFilename)));
  {
    // The tool bar follows the text once it is in, not after every one of its lines.
    const QSignalBlocker stil(RichEdit1);
    // Filled apart from the control, whose layout would otherwise follow every line (a
    // report of 100,000 lines then opens in a second instead of several). The control
    // deletes its previous document when that is its child.
    auto* nieuw = new QTextDocument(RichEdit1);
    // A new document starts with Qt's own default font, so the font of the current one has to be
    // copied before the text goes in.
    nieuw->setDefaultFont(RichEdit1->document()->defaultFont());
    ZetInQtDocument(inhoud.document, *nieuw);
    RichEdit1->setDocument(nieuw);
    RichEdit1->moveCursor(QTextCursor::Start);
  }
  RichEdit1->setFocus();
  // Filling the document counts as editing; after this reset the modified mark stands for changes
  // by the user.
  RichEdit1->document()->setModified(false);
  BeschikBareRuimteOorspr = BeschikbaarGeheugen();
  geheugenBijOpenen_ = BeschikbaarGeheugenNu().value_or(0);
  // Qt counts the closing paragraph mark as a character, so a text of "abc" has a count of 4 and
  // this value becomes 3.
  ToEndDocument = RichEdit1->document()->characterCount() - 1;
  OnthoudBewaardeTekst();
  InstellenAfbeeldingPanelen();
  // The signals of the control were blocked while the text was replaced, so the tool bar and ruler
  // are brought up to date by hand.
  SelectionChange();
  return true;
}

void RapportEditor::Inlezentekstbestand1Click() {
  // A preset index wins. Otherwise 2 picks the RTF filter and 1 the plain one, which follows the
  // order of the filters set in the constructor.
  const int index = openFilterIndex_ > 0 ? openFilterIndex_ : (instellingen().RTFUitvoer ? 2 : 1);
  const auto keuze = openDialoog ? openDialoog(Filename, openFilters_, index) : std::nullopt;
  if (!keuze) return;
  // Done before Open, which copies the default font of the present document into the new one.
  ZetTekstFont("Courier New", 10);
  if (!Open(keuze->pad)) return;
  show();
  MRUUpdate(keuze->pad);
  MRUDisplay();
  VerkleinSpeedBar();
}

void RapportEditor::VerkleinSpeedBar() {
  // The separator and the row of picture tools are hidden together with the lower height; left
  // visible, they would be squeezed into 35 pixels with the buttons.
  SpeedBar->setFixedHeight(kSpeedBarLaag);
  Bevel2->hide();
  if (auto* p = SpeedBar->findChild<QWidget*>("Panel5")) p->hide();
}

bool RapportEditor::Schrijf(const std::string& pad, TekstVorm vorm) {
  try {
    // A file in use is raised as a FileError, so it takes the same path as a failed write: the
    // text is secured, the cause is shown and false is returned.
    if (BestandInGebruik(pad)) throw FileError(pad, "the file is held by another program");
    // The writer returns the form it used, and that becomes the form for the next save. Clearing
    // the modified mark and updating Filename are left to the callers.
    vorm_ = SchrijfTekstBestand(pad, UitQtDocument(*RichEdit1->document()), vorm);
    return true;
  } catch (const FileError& e) {
    // The file and the cause as the writer names them (a full disk, a folder gone, a
    // read-only file, a file held by another program).
    VeiligheidsOpslag(true, shell_);
    shell_.Box(BoxSoort::Fout, e.what());
  } catch (const std::exception& e) {
    VeiligheidsOpslag(true, shell_);
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Geen());
  }
  return false;
}

bool RapportEditor::Schrijventekstbestand1Click() {
  // A new text has no name yet. The result of the other command is passed on, because closeEvent
  // relies on it to know whether the text was saved.
  if (Filename.empty()) return SchrijventekstbestandAls1Click();
  // Select all and one key replace a whole report: writing that over the file loses it for
  // good. Enter keeps the file.
  if (RichEdit1->document()->isModified() && MeesteTekstVervangen() &&
      shell_.BoxMetStandaard(BoxSoort::Waarschuwing, " \"" + KaleNaam(Filename) + "\"" + Tekst(9500),
                             BoxKnoppen::JaNee, BoxAntwoord::Nee) != BoxAntwoord::Ja)
    return false;
  setWindowTitle(Q(KaleNaam(Filename)));
  if (!Schrijf(Filename, vorm_)) return false;
  // The text on disk is now this one, so a later comparison must start from here.
  OnthoudBewaardeTekst();
  RichEdit1->document()->setModified(false);
  MRUUpdate(Filename);
  MRUDisplay();
  return true;
}

bool RapportEditor::SchrijventekstbestandAls1Click() {
  // The order matters: filter index 2 is taken as RTF below.
  const QStringList filters{"ASCII files (*)", "Rich Text Files (*.RTF *.rtf)"};
  const auto keuze =
      saveDialoog ? saveDialoog(Filename, filters, instellingen().RTFUitvoer ? 2 : 1) : std::nullopt;
  if (!keuze || keuze->pad.empty()) return false;
  shell_.BezigCursor(true);
  // The filter decides the extension and the form: "Rich Text Files" writes RTF with
  // ".RTF", "ASCII files" plain text with ".TXT" (in the encoding the text came in). An
  // extension typed as the filter's in other letters stays as typed: on this system
  // "rapport.rtf" and "rapport.RTF" are two files.
  const bool rtf = keuze->filterIndex == 2;
  std::filesystem::path pad(keuze->pad);
  const QString getypt = QString::fromStdString(pad.extension().string());
  // With the plain filter "rapport" becomes "rapport.TXT" and "rapport.txt" stays as typed; with
  // the RTF filter "rapport.doc" becomes "rapport.RTF".
  if (getypt.compare(rtf ? ".RTF" : ".TXT", Qt::CaseInsensitive) != 0) pad.replace_extension(rtf ? ".RTF" : ".TXT");
  const std::string naam = pad.string();
  setWindowTitle(Q(KaleNaam(naam)));
  // A text that came in as RTF and is saved as plain goes out as PlatCp1252; UTF-8 is kept just
  // for a text that already had that form.
  const TekstVorm vorm =
      rtf ? TekstVorm::Rtf : (vorm_ == TekstVorm::PlatUtf8 ? TekstVorm::PlatUtf8 : TekstVorm::PlatCp1252);
  const bool gelukt = Schrijf(naam, vorm);
  if (gelukt) {
    // The new name is taken over after a successful write. After a failure Filename still points
    // to the former file, and a plain Save goes there.
    Filename = naam;
    OnthoudBewaardeTekst();
    RichEdit1->document()->setModified(false);
    MRUUpdate(naam);
    MRUDisplay();
  }
  shell_.BezigCursor(false);
  return gelukt;
}

// Opens a second, empty editor on the same document and leaves this window and its text as they
// are. The new window goes into the same workspace when this one is in a workspace, and is a
// window of its own otherwise.
RapportEditor* RapportEditor::Nieuwtekstbestand1Click() {
  // As the main window's text-editor command: the default folder becomes current.
  const std::string& map = instellingen().DefaultDirectory;
  // With an error code the folder test returns false instead of throwing, so an empty, missing or
  // unreachable default folder leads to StartDirectory.
  std::error_code fout;
  QDir::setCurrent(Q(!map.empty() && std::filesystem::is_directory(map, fout)
                         ? map
                         : sessie().StartDirectory));
  shell_.BezigCursor(true);
  auto* nieuw = new RapportEditor(document_, shell_);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea())
    sub->mdiArea()->addSubWindow(nieuw)->setAttribute(Qt::WA_DeleteOnClose);
  nieuw->openDialoog = openDialoog;
  nieuw->saveDialoog = saveDialoog;
  nieuw->ZetTekstFont("Courier New", 10);
  nieuw->RichEdit1->document()->setModified(false);
  nieuw->show();
  nieuw->MRUDisplay();
  shell_.BezigCursor(false);
  return nieuw;
}

void RapportEditor::MRUUpdate(const std::string& pad) {
  // Errors are shown here and go no further: the recent list is secondary, and a file that was
  // saved or opened must still count as such.
  try {
    RecenteTekstBestanden().Update(pad);
    BewaarRecenteTekstBestanden();  // kept at once: a later crash loses no entry
  } catch (const std::exception& e) {
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(21));
  }
}

void RapportEditor::MRUDisplay() {
  try {
    ToonRecenteTekstBestanden(4);
  } catch (const std::exception& e) {
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(107));
  }
}

// Writes the recent files into the menu of the main window, which is found by its object name;
// without that window nothing happens. The list counts from 0 and the actions MRU1, MRU2 and so on
// from 1. With 4 asked and 2 files known, the loop stops after 2 and leaves the other actions as
// they are.
void ToonRecenteTekstBestanden(int aantal) {
  QWidget* hoofd = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "TMainForm") hoofd = w;
  if (!hoofd) return;
  const auto& lijst = RecenteTekstBestanden().Lijst();
  for (int i = 1; i <= aantal && i <= static_cast<int>(lijst.size()); ++i) {
    auto* a = hoofd->findChild<QAction*>(QString("MRU%1").arg(i));
    if (!a) continue;
    const std::string& pad = lijst[static_cast<std::size_t>(i - 1)];
    // An "&" of the path is doubled so that it shows as itself, not as a shortcut mark.
    a->setText(QString("&%1 ").arg(i) + Q(pad).replace("&", "&&"));
    a->setVisible(!pad.empty());
  }
}

// ---------------------------------------------------------------------------------------
// Closing.

void RapportEditor::closeEvent(QCloseEvent* e) {
  // Pictures being inserted: the text is not finished (the progress window has Cancel).
  if (figuurRun_) {
    e->ignore();
    return;
  }
  if (RichEdit1->document()->isModified()) {
    std::string naam = S(windowTitle());
    // A window without a usable title gets a general name, so that the question does not show
    // empty quotes.
    if (naam.empty() || naam == " ") naam = Tekst(278);
    const std::string vraag = " \"" + naam + "\"" + Tekst(565);
    // Enter keeps the window: Yes may write over the file, No drops the changes.
    switch (shell_.BoxMetStandaard(BoxSoort::Vraag, vraag, BoxKnoppen::JaNeeAnnuleren, BoxAntwoord::Annuleren)) {
      case BoxAntwoord::Ja:
        // A text that was not saved (the save dialog cancelled, or the save failed)
        // keeps its window: closing would lose it.
        if (!Schrijventekstbestand1Click()) {
          e->ignore();
          return;
        }
        break;
      case BoxAntwoord::Nee: break;
      // Covers Cancel as well as an answer that is neither Yes nor No: the window stays.
      default: e->ignore(); return;
    }
  }
  // Runs once it is certain that the window closes. Run earlier, it would close the companion
  // windows of an editor that the user then keeps.
  FormClose();
  e->accept();
}

void RapportEditor::FormClose() {
  try {
    SchrijfWaarde("EditForm", "Height", height());
    SchrijfWaarde("EditForm", "Width", width());
    // In a workspace the position is that of the frame around the editor. The width and height
    // stored above are those of the editor without the frame; PlaatsBijOpenen adds the frame
    // again.
    const QWidget* kader = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    SchrijfVensterPositie("TEditForm", kader->x(), kader->y(), kader->width(), kader->height());
  } catch (const std::exception&) {
    // The window's size is a convenience; failing to store it must not keep the window.
    VeiligheidsOpslag(true, shell_);
  }
  ToonRecenteTekstBestanden(5);
  FindDialog1->close();
  ReplaceDialog1->close();
  // The header text, logo and print settings windows go with the editor.
  if (auto* kop = OpenVenster<KoptekstVenster>()) kop->close();
  if (auto* logo = OpenVenster<LogoVenster>()) SluitVenster(logo);
  // This comes after the header text and logo windows, which the closeEvent of the settings window
  // would otherwise look for and close itself.
  if (auto* instellingen = OpenVenster<PrintInstellingenVenster>()) SluitVenster(instellingen);
  MeldGesloten(this);
}

// ---------------------------------------------------------------------------------------
// Edit commands, find and replace.

void RapportEditor::BijwerkenKlembordKnoppen() {
  // The clipboard may hand out no data at all, hence the test for null. The method runs on a
  // change of selection or clipboard and again just before a menu shows, so a missed signal does
  // not leave items in a stale state.
  const QMimeData* m = QGuiApplication::clipboard()->mimeData();
  const bool plakken = m && (m->hasText() || m->hasImage());
  for (QAction* a : {Paste1, Paste2}) a->setEnabled(plakken);
  PasteButton->setEnabled(plakken);
  const bool selectie = RichEdit1->textCursor().hasSelection();
  for (QAction* a : {Cut1, Cut2, Copy1, Copy2, Delete1}) a->setEnabled(selectie);
  CutButton->setEnabled(selectie);
  CopyButton->setEnabled(selectie);
}

void RapportEditor::Tekstschermschoon1Click() {
  // Removing the text through a cursor keeps the step in the undo history, which clear() would
  // drop. The modified mark is taken off afterwards, so closing the emptied window does not ask to
  // save.
  QTextCursor c(RichEdit1->document());
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  RichEdit1->document()->setModified(false);
}

void RapportEditor::Zoeken1Click() {
  const QTextCursor c = RichEdit1->textCursor();
  // The selection goes before the clipboard as the text to look for. With neither, the find window
  // keeps the text it had.
  if (c.hasSelection()) {
    FindDialog1->SetFindText(c.selectedText());
  } else {
    const QString klembord = QGuiApplication::clipboard()->text();
    if (!klembord.isEmpty()) FindDialog1->SetFindText(klembord);
  }
  FindDialog1->show();
  FindDialog1->raise();
  ZoekVolgende1->setEnabled(true);
}

void RapportEditor::Vervangen1Click() {
  const QTextCursor c = RichEdit1->textCursor();
  if (c.hasSelection()) ReplaceDialog1->SetFindText(c.selectedText());
  ReplaceDialog1->show();
  ReplaceDialog1->raise();
}

void RapportEditor::ZoekVolgendeFind(ZoekVenster* d) {
  if (!d) d = FindDialog1;
  // Always forward, from the end of the selection or from the start of the text, to the
  // end of the text.
  const QTextCursor c = RichEdit1->textCursor();
  // With a selection from 10 to 14 the search starts at 14, so repeating the command moves on past
  // the current hit; without a selection it starts at 0.
  const int start = c.hasSelection() ? c.selectionEnd() : 0;
  QTextDocument::FindFlags opties = d->Opties();
  // The backward option of the window is removed here, so the direction chosen there has effect in
  // replacing and not in finding.
  opties &= ~QTextDocument::FindFlags(QTextDocument::FindBackward);
  if (ZoekTekstVanaf(RichEdit1, d->FindText(), start, opties))
    RichEdit1->setFocus();
  else
    shell_.Speel(Geluid::Sterretje);
}

void RapportEditor::VervangTekstReplace(bool alles) {
  ZoekVenster* d = ReplaceDialog1;
  const QString zoek = d->FindText();
  if (zoek.isEmpty()) return;  // an empty text finds, and so replaces, nothing
  const QString vervang = d->ReplaceText();
  const QTextDocument::FindFlags opties = d->Opties();
  const bool terug = opties.testFlag(QTextDocument::FindBackward);
  const Qt::CaseSensitivity hoofdletters = d->MatchCase() ? Qt::CaseSensitive : Qt::CaseInsensitive;

  // Replaces the selection. Searching up, the cursor stays before the new text, so that a
  // replacement that holds the sought text is never found again.
  auto vervangSelectie = [&] {
    // Inserting text over a selection replaces it and leaves the cursor behind the new text.
    // Searching down, the next search thus starts after the replacement: changing "a" into "aa"
    // does not meet its own result.
    QTextCursor c = RichEdit1->textCursor();
    const int begin = c.selectionStart();
    c.insertText(vervang);
    if (terug) c.setPosition(begin);
    RichEdit1->setTextCursor(c);
  };

  const QTextCursor c = RichEdit1->textCursor();
  // A single replace works in two steps: the selected text is replaced if it equals the sought
  // text, and then the next hit is looked up. With nothing fitting selected, the first press
  // therefore just finds.
  if (c.hasSelection() && c.selectedText().compare(zoek, hoofdletters) == 0) vervangSelectie();
  bool gevonden = ZoekTekstInEdit(RichEdit1, zoek, opties);
  if (alles) {
    while (gevonden) {
      vervangSelectie();
      RichEdit1->viewport()->update();
      gevonden = ZoekTekstInEdit(RichEdit1, zoek, opties);
    }
  } else if (!gevonden) {
    // Shown for a single replace that has no further hit; replacing everything ends without a
    // message.
    shell_.Informatie(Tekst(566) + S(zoek) + "'.");
  }
}

// ---------------------------------------------------------------------------------------
// Format.

void RapportEditor::ZetOpmaak(const QTextCharFormat& f) { RichEdit1->mergeCurrentCharFormat(f); }

void RapportEditor::BoldButtonClick() {
  if (FUpdating) return;
  // The checkable button has already switched when clicked is sent, so its state is the wanted
  // one. The format holds the weight alone, and merging it leaves font, size and the other
  // properties of a mixed selection intact.
  QTextCharFormat f;
  f.setFontWeight(BoldButton->isChecked() ? QFont::Bold : QFont::Normal);
  ZetOpmaak(f);
}

void RapportEditor::ItalicButtonClick() {
  if (FUpdating) return;
  QTextCharFormat f;
  f.setFontItalic(ItalicButton->isChecked());
  ZetOpmaak(f);
}

void RapportEditor::UnderlineButtonClick() {
  if (FUpdating) return;
  QTextCharFormat f;
  f.setFontUnderline(UnderlineButton->isChecked());
  ZetOpmaak(f);
}

void RapportEditor::FontNameChange() {
  if (FUpdating) return;
  QTextCharFormat f;
  f.setFontFamilies(QStringList{FontName->currentText()});
  ZetOpmaak(f);
}

void RapportEditor::FontSizeChange() {
  // While the tool bar is being filled the box only shows the selection's size; applying
  // it then would flatten a selection of mixed sizes.
  if (FUpdating) return;
  bool ok = false;
  const QString tekst = FontSize->text().trimmed();
  // Whole points only: "10.5" and an empty box fail to convert and are refused with a message, as
  // are values outside 1 to 1638. The text keeps its size then.
  const int punten = tekst.toInt(&ok);
  if (!ok || punten < 1 || punten > 1638) {
    ToonFoutBox(shell_, instellingen(),
                EConvertError("'" + S(tekst) + "' is not a valid integer value"), FoutEinde::Geen());
    return;
  }
  QTextCharFormat f;
  f.setFontPointSize(punten);
  ZetOpmaak(f);
}

void RapportEditor::AlignButtonClick(int tag) {
  if (FUpdating) return;
  RichEdit1->setAlignment(tag == 1 ? Qt::AlignRight : tag == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
  // The three alignment buttons are not grouped, so a click can leave two of them down. This sets
  // them again from the paragraph.
  SelectionChange();
}

void RapportEditor::WordWrap1Click() {
  // The next state is derived from the control and not from the check mark, which is then set to
  // agree with it. Wrapped lines fit the window, so the horizontal scroll bar is switched off.
  const bool wrap = RichEdit1->lineWrapMode() == QTextEdit::NoWrap;
  RichEdit1->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  Wordwrap1->setChecked(wrap);
}

void RapportEditor::SelectionChange() {
  if (FUpdating) return;
  // Filling the widgets below sends signals that lead back to the format handlers. While this flag
  // is set those handlers return at once, and a nested call of this method does too; it must be
  // cleared at the end, or the tool bar stops responding.
  FUpdating = true;
  // The paragraph's indents in points: first line from the margin, the other lines
  // relative to the first, and the right indent.
  const QTextBlockFormat bf = RichEdit1->textCursor().blockFormat();
  const double links = bf.leftMargin() / kPixelsPerPunt;
  // Qt stores the first line relative to the left margin. A margin of 48 pixels with a text indent
  // of -24 gives 36 points for the other lines and 36 - 18 = 18 for the first, so LeftInd goes to
  // x = 50 and FirstInd to x = 26.
  const double eerste = links + bf.textIndent() / kPixelsPerPunt;
  const double rechts = bf.rightMargin() / kPixelsPerPunt;
  const int breedte = Ruler->contentsRect().width();
  FirstInd->move(static_cast<int>(std::lround(eerste * kPixelsPerPunt)) + 2, FirstInd->y());
  LeftInd->move(static_cast<int>(std::lround(links * kPixelsPerPunt)) + 2, LeftInd->y());
  // Measured from the right edge. On a ruler 800 pixels wide and without a right indent this is
  // 800 - 8 - 6 = 786, where 8 is the gutter of 6 points in pixels.
  RightInd->move(breedte - static_cast<int>(std::lround((rechts + kRulerGoot) * kPixelsPerPunt)) - 6,
                 RightInd->y());

  const QTextCharFormat cf = RichEdit1->currentCharFormat();
  const QFont standaard = RichEdit1->document()->defaultFont();
  // The default font goes along for the properties that the characters at the cursor do not set
  // themselves.
  const RtfTekenOpmaak o = UitQtOpmaak(cf, standaard);
  BoldButton->setChecked(o.vet);
  ItalicButton->setChecked(o.cursief);
  UnderlineButton->setChecked(o.onderstreept);
  // Sizes come in half points, and the boxes show whole ones: 21 half points are 10.5 points and
  // round to 11.
  const int punten = static_cast<int>(std::lround(o.halvePunten / 2.0));
  FontSize->setText(QString::number(punten));
  UpDown1->setValue(punten);
  FontName->setCurrentText(Q(o.font));
  const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
  // Left is shown when no other horizontal alignment is set. A justified paragraph therefore
  // lights none of the three buttons.
  LeftAlign->setChecked(!(a & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)));
  RightAlign->setChecked(a & Qt::AlignRight);
  CenterAlign->setChecked(a & Qt::AlignHCenter);
  FUpdating = false;
}

// ---------------------------------------------------------------------------------------
// The ruler.

void RapportEditor::RulerMarkerLos(QLabel* marker) {
  // Ends a drag: turns the place of the released marker into an indent and applies it. It starts
  // from the present indents of the paragraph, so that the values of markers that were not moved
  // are kept.
  FDragging = false;
  const QTextBlockFormat huidig = RichEdit1->textCursor().blockFormat();
  // Indents in points, as the ruler shows them.
  double eerste = (huidig.leftMargin() + huidig.textIndent()) / kPixelsPerPunt;
  double rest = -huidig.textIndent() / kPixelsPerPunt;  // the other lines, relative to the first
  double rechts = huidig.rightMargin() / kPixelsPerPunt;
  auto punten = [](double px) { return std::round(px / kPixelsPerPunt); };
  // The offset turns the left edge of the marker into its middle: at x = 49, with an offset of 5
  // and a gutter of 6, the place is 48 pixels or 36 points.
  if (marker == FirstInd) eerste = punten(FirstInd->x() + FDragOfs - kRulerGoot);
  // Also done for the first-line marker. This value is relative to the first line, so if it were
  // kept, moving the first line would shift the other lines along; reading LeftInd again leaves
  // them where they are.
  if (marker == FirstInd || marker == LeftInd)
    rest = punten(LeftInd->x() + FDragOfs - kRulerGoot) - eerste;
  if (marker == RightInd)
    rechts = punten(Ruler->contentsRect().width() + FDragOfs - RightInd->x() - 2) - 12;
  eerste = std::max(0.0, eerste);
  // Keeps the left margin, the sum of the two, from going below 0. With a first line at 18 and -30
  // for the rest, the rest becomes -18 and the margin 0. The first line must be limited before
  // this step uses it.
  rest = std::max(-eerste, rest);
  rechts = std::max(0.0, rechts);
  QTextBlockFormat bf;
  // Back to the terms of Qt: 18 for the first line and 18 more for the rest give a left margin of
  // 36 points or 48 pixels and a text indent of -24 pixels.
  bf.setLeftMargin((eerste + rest) * kPixelsPerPunt);
  bf.setTextIndent(-rest * kPixelsPerPunt);
  bf.setRightMargin(rechts * kPixelsPerPunt);
  // Merging changes the three indents in each selected paragraph and leaves its alignment alone.
  RichEdit1->textCursor().mergeBlockFormat(bf);
  // Puts the markers on the rounded and limited values instead of where the mouse left them.
  SelectionChange();
}

namespace {
// The addresses a link in the text may open: web pages, e-mail and files. Anything else
// (a program, a script, an address without a kind) is never handed to the desktop.
bool OpenbaarLinkAdres(const QUrl& adres) {
  if (!adres.isValid()) return false;
  const QString soort = adres.scheme().toLower();
  // The kind alone is not enough, there must be a target too: "mailto:" without an address and
  // "http:" without a host are refused. A relative address such as "pagina.html" has no kind and
  // reaches the last return.
  if (soort == "http" || soort == "https") return !adres.host().isEmpty();
  if (soort == "mailto") return !adres.path().isEmpty();
  if (soort == "file") return !adres.toLocalFile().isEmpty();
  return false;
}
}  // namespace

// Returns true when the click fell on a link and has been dealt with, also if the address was
// refused, the user said no or opening failed. False leaves the click to the text control, which
// then places the cursor.
bool RapportEditor::LinkGeklikt(const QPoint& punt) {
  const QString href = RichEdit1->anchorAt(punt);
  if (href.isEmpty()) return false;
  // The link's characters: the run of fragments of the clicked block that carry this
  // address and hold the clicked place.
  const QTextCursor hier = RichEdit1->cursorForPosition(punt);
  const int plaats = hier.position();
  int begin = -1, eind = -1;
  for (auto it = hier.block().begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href) {
      // A fragment without this address ends a run. If the run reaches the clicked place it is the
      // one wanted; otherwise it is another link to the same address earlier in the block and is
      // forgotten.
      if (begin >= 0 && plaats <= eind) break;
      begin = eind = -1;
      continue;
    }
    // A link with mixed formatting consists of several fragments. Pieces at 4 to 8 and 8 to 12
    // join into one run from 4 to 12; a piece that does not start where the last one ended begins
    // a new run.
    if (begin < 0 || f.position() != eind) begin = f.position();
    eind = f.position() + f.length();
  }
  if (begin >= 0) {
    QTextCursor c(RichEdit1->document());
    c.setPosition(begin);
    c.setPosition(eind, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(c);
  }
  // In strict mode a malformed address is invalid instead of being repaired, so it ends up with
  // the refused ones below.
  const QUrl adres(href.trimmed(), QUrl::StrictMode);
  if (!OpenbaarLinkAdres(adres)) {
    shell_.Box(BoxSoort::Waarschuwing, Tekst(9722) + "\n" + href.toStdString());
    return true;
  }
  // A file is opened by whatever program the desktop has for it, a program itself too: the
  // user is asked first, with the file named.
  if (adres.scheme().toLower() == "file" &&
      !shell_.VraagJaNeeStandaardNee(Tekst(9724) + "\n" + adres.toLocalFile().toStdString(), BoxSoort::Waarschuwing))
    return true;
  // openAdres can be replaced by another function; an empty one is reported like an address that
  // could not be opened.
  if (!openAdres || !openAdres(adres)) shell_.Box(BoxSoort::Fout, Tekst(9723) + "\n" + href.toStdString());
  return true;
}

bool RapportEditor::eventFilter(QObject* o, QEvent* e) {
  if (o == Ruler && e->type() == QEvent::Resize) {
    // Leaves the same space on both sides: with the line at x = 4, a ruler 300 pixels wide gets a
    // line of 292. Returning false lets the ruler handle its resize as well.
    RulerLine->setFixedWidth(std::max(0, Ruler->contentsRect().width() - 2 * RulerLine->x()));
    return false;
  }
  // A left click on a link of the text (the type first: the viewport also sees the events
  // of its own ending).
  if (e->type() == QEvent::MouseButtonPress && RichEdit1 && o == RichEdit1->viewport() &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
      LinkGeklikt(static_cast<QMouseEvent*>(e)->position().toPoint()))
    return true;
  auto* marker = qobject_cast<QLabel*>(o);
  const bool muis = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                    e->type() == QEvent::MouseButtonRelease;
  if (muis && marker && (marker == FirstInd || marker == LeftInd || marker == RightInd)) {
    // Cast only once the type says it is a mouse event.
    auto* m = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        FDragOfs = marker->width() / 2;
        // The mouse position is relative to the marker, so the marker's own x is added. Pressing
        // at 2 on a marker at 50 with offset 5 moves it to 47, which puts its middle under the
        // mouse.
        marker->move(static_cast<int>(m->position().x()) + marker->x() - FDragOfs, marker->y());
        FDragging = true;
        return true;
      case QEvent::MouseMove:
        if (FDragging)
          marker->move(static_cast<int>(m->position().x()) + marker->x() - FDragOfs, marker->y());
        return true;
      case QEvent::MouseButtonRelease:
        // The marker has its final place by now; the new indent is read from that place, not from
        // this event.
        RulerMarkerLos(marker);
        return true;
      default: break;
    }
  }
  return QMainWindow::eventFilter(o, e);
}

void RapportEditor::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // The window is placed at its first show and not in the constructor, because only then is it
  // known whether it sits in a workspace. Later shows leave it where the user put it.
  if (positieGezet_) return;
  positieGezet_ = true;
  PlaatsBijOpenen();
}

void RapportEditor::PlaatsBijOpenen() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  QWidget* kader = sub ? static_cast<QWidget*>(sub) : this;
  QRect gebied;
  if (sub && sub->mdiArea())
    gebied = sub->mdiArea()->viewport()->rect();
  else if (const QScreen* scherm = screen())
    gebied = scherm->availableGeometry();
  else
    return;
  // 1. A readable size: the stored (or the design) size, at least the size hint, never
  //    beyond the workspace (the screen for a window of its own).
  const QSize rand = sub ? sub->sizeHint() - sizeHint() : KaderRand(this);
  // Suppose a stored size of 836 x 744, larger than both hints, a frame of 10 x 30 and an area of
  // 800 x 700: the outer size 846 x 774 is cut to 800 x 700. The limit comes last, so it also
  // holds when the hints are larger than the area.
  const QSize buiten = (openMaat_.expandedTo(sizeHint()).expandedTo(minimumSizeHint()) + rand).boundedTo(gebied.size());
  // The size of a workspace window includes its frame, while resize on a window of its own sets
  // the inside, so there the frame is taken off again.
  if (sub)
    sub->resize(buiten);
  else
    resize(buiten - rand);
  // 2. The stored position (a place beyond the area moves to its middle), else the middle
  //    of the area; wholly inside it, so that no part of the text is out of reach.
  QRect r(QPoint(0, 0), buiten);
  r.moveCenter(gebied.center());
  int x = 0, y = 0, w = 0, h = 0;
  // Only the position of the stored place is used; the size is the one worked out above, so that
  // it fits the present area.
  if (LeesVensterPositie("TEditForm", x, y, w, h)) r = BewaardePlaatsBinnen(QRect(QPoint(x, y), buiten), gebied);
  kader->move(BinnenGebied(r, gebied).topLeft());
}

void RapportEditor::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // RightInd is placed from the right edge of the ruler, so its position has to be worked out
  // again when the width changes.
  SelectionChange();
}
