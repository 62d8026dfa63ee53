// The report editor's picture buttons: the row, its state, the searches (report/
// rapportfiguren.h) and the insertion of the pictures that the plots draw through the
// picture seam (report/ui/rapportfiguurhaak.h).

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "core/instellingen.h"
#include "core/schaling.h"
#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "report/dibafbeelding.h"
#include "report/ui/rapporteditor.h"
#include "report/ui/rapportfiguurhaak.h"
#include "report/ui/rtfqt.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"

// Turns a press of a picture button into plots inserted in the report text. A button maps to one
// or more searches; each search gives places in the text with a drawing order, the plots are drawn
// through callbacks of a hook object kept with the document, and the results go in from the last
// place to the first. VoerFigurenUit keeps the state of a run on its stack and lends it to
// PlaatsFiguren and FiguurVoortgang through figuurRun_. The row must be built first, then set by
// InstellenFiguurKnoppen, and then narrowed by InstellenAfbeeldingPanelen. The hook object is made
// on first request.
RapportFiguurHaak& FiguurHaak(InvoerDocument& document) {
  std::shared_ptr<RapportFiguurHaak>& haak = document.RapportFiguren();
  if (!haak) haak = std::make_shared<RapportFiguurHaak>();
  return *haak;
}

namespace {

QToolButton* FiguurKnop(QWidget* ouder, const char* naam, const QString& tekst) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setAutoRaise(true);
  return k;
}

// The frame has a layout of its own without margins, so a group of buttons shows and hides as one
// and lines up with the loose buttons beside it.
QFrame* FiguurPaneel(QWidget* ouder, const char* naam) {
  auto* p = new QFrame(ouder);
  p->setObjectName(naam);
  auto* l = new QHBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(1);
  return p;
}

QFrame* FiguurStreep(QWidget* ouder, const char* naam) {
  auto* b = new QFrame(ouder);
  b->setObjectName(naam);
  b->setFrameShape(QFrame::VLine);
  return b;
}

/// The text that names a picture in the message after a run.
int FiguurNaamTekst(FiguurSoort s) {
  // No default label, so that a compiler can warn about a kind without a case; a value outside the
  // cases falls through to the geometry text.
  switch (s) {
    case FiguurSoort::Geometrie: return 9971;
    case FiguurSoort::Staafbelasting: return 9972;
    case FiguurSoort::Knoopbelasting: return 9973;
    case FiguurSoort::Verplaatsing: return 9974;
    case FiguurSoort::Oplegreactie: return 9975;
    case FiguurSoort::Kracht: return 9976;
    case FiguurSoort::Eigenvorm: return 9977;
    case FiguurSoort::Invloedslijn: return 9978;
    case FiguurSoort::StaafDiagram: return 9979;
    case FiguurSoort::Omhullende: return 9980;
  }
  return 9971;
}

/// The base size of a picture before scaling: the plot window's size for pictures. The
/// per-bar and envelope windows are 2D windows in both programs.
QSize FiguurBasisMaat(const FiguurOpdracht& o, bool vector) {
  // A 3D force plot as a bitmap starts from 800 x 551; a per-bar diagram of the same 3D model
  // starts from 650 x 460, because its kind overrules drieD.
  const bool venster3D = o.drieD && o.soort != FiguurSoort::StaafDiagram && o.soort != FiguurSoort::Omhullende;
  if (venster3D) return vector ? QSize(680, 451) : QSize(800, 551);  // the 3D window one pixel taller
  return vector ? QSize(520, 370) : QSize(650, 460);
}

// Both callbacks must be set before the question is put to `beschikbaar`. Button states, the
// picture count and the drawing loop all ask here, so they agree on what can be drawn.
bool KanFiguur(const RapportFiguurHaak& h, FiguurSoort s, bool drieD) {
  return h.teken && h.beschikbaar && h.beschikbaar(s, drieD);
}

}  // namespace

// The row's member pointers are null until this has run, so it comes before every other use of the
// row. `rij` gets its layout here and must not have one yet. Edit2 stays empty until
// ZetSchaalTekst fills it.
void RapportEditor::MaakFiguurKnoppen(QWidget* rij) {
  auto* l = new QHBoxLayout(rij);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(1);
  SpeedButton5 = FiguurKnop(rij, "SpeedButton5", "Geo");
  SpeedButton4 = FiguurKnop(rij, "SpeedButton4", "q");
  SpeedButton3 = FiguurKnop(rij, "SpeedButton3", "F");
  Bevel3 = FiguurStreep(rij, "Bevel3");
  Panel1 = FiguurPaneel(rij, "Panel1");
  SpeedButton7 = FiguurKnop(Panel1, "SpeedButton7", "u");
  SpeedButton8 = FiguurKnop(Panel1, "SpeedButton8", "R");
  SpeedButton9 = FiguurKnop(Panel1, "SpeedButton9", "M");
  SpeedButton10 = FiguurKnop(Panel1, "SpeedButton10", "V");
  SpeedButton11 = FiguurKnop(Panel1, "SpeedButton11", "N");
  for (QToolButton* k : {SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11})
    Panel1->layout()->addWidget(k);
  Panel2 = FiguurPaneel(rij, "Panel2");
  SpeedButton12 = FiguurKnop(Panel2, "SpeedButton12", QString::fromUtf8("\u03c6"));
  Panel2->layout()->addWidget(SpeedButton12);
  Panel3 = FiguurPaneel(rij, "Panel3");
  SpeedButton13 = FiguurKnop(Panel3, "SpeedButton13", "IL");
  Panel3->layout()->addWidget(SpeedButton13);
  Bevel4 = FiguurStreep(rij, "Bevel4");
  SpeedButton6 = FiguurKnop(rij, "SpeedButton6", QString::fromUtf8("\u2211"));
  SpeedButton14 = FiguurKnop(rij, "SpeedButton14", QString::fromUtf8("\u2211"));
  BitBtn2 = FiguurKnop(rij, "BitBtn2", Q(Tekst(130)));
  BitBtn2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Label1 = new QLabel(Q(Tekst(5228)), rij);
  Label1->setObjectName("Label1");
  Edit2 = new QLineEdit(rij);
  Edit2->setObjectName("Edit2");
  Edit2->setFixedWidth(48);
  SpinButton1 = new QWidget(rij);
  SpinButton1->setObjectName("SpinButton1");
  auto* spin = new QVBoxLayout(SpinButton1);
  spin->setContentsMargins(0, 0, 0, 0);
  spin->setSpacing(0);
  SpinButton1Up = FiguurKnop(SpinButton1, "SpinButton1Up", QString::fromUtf8("\u25b2"));
  SpinButton1Down = FiguurKnop(SpinButton1, "SpinButton1Down", QString::fromUtf8("\u25bc"));
  for (QToolButton* k : {SpinButton1Up, SpinButton1Down}) {
    k->setFixedSize(16, 11);
    k->setAutoRaise(false);
    spin->addWidget(k);
  }
  // The list type is spelled out because buttons, frames and panels are different pointer types,
  // from which a plain braced list cannot deduce one. This order is the order on screen.
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton4, SpeedButton3, Bevel3, Panel1, Panel2,
                                                    Panel3, Bevel4, SpeedButton6, SpeedButton14, BitBtn2})
    l->addWidget(w);
  l->addSpacing(12);
  l->addWidget(Label1);
  l->addWidget(Edit2);
  l->addWidget(SpinButton1);
  l->addStretch();

  // Hints.
  const auto hint = [this](QWidget* w, int n) { w->setToolTip(Q(Tekst(n))); };
  hint(SpeedButton5, 4576);
  hint(SpeedButton4, 4577);
  hint(SpeedButton3, 4578);
  hint(SpeedButton6, 4579);
  hint(SpeedButton7, 4580);
  hint(SpeedButton8, 4581);
  hint(SpeedButton9, 4584);
  hint(SpeedButton10, 4583);
  hint(SpeedButton11, 4582);
  hint(SpeedButton12, 4586);
  hint(SpeedButton13, 4587);
  // Same tip as SpeedButton6: InstellenFiguurKnoppen shows one of these two sum buttons at a time,
  // depending on the kind of report.
  hint(SpeedButton14, 4579);
  hint(BitBtn2, 4585);
  hint(Edit2, 5228);
  hint(SpinButton1, 5228);

  connect(SpeedButton3, &QToolButton::clicked, this, &RapportEditor::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &RapportEditor::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &RapportEditor::SpeedButton5Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &RapportEditor::SpeedButton6Click);
  connect(SpeedButton7, &QToolButton::clicked, this, &RapportEditor::SpeedButton7Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &RapportEditor::SpeedButton8Click);
  connect(SpeedButton9, &QToolButton::clicked, this, &RapportEditor::SpeedButton9Click);
  connect(SpeedButton10, &QToolButton::clicked, this, &RapportEditor::SpeedButton10Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &RapportEditor::SpeedButton11Click);
  connect(SpeedButton12, &QToolButton::clicked, this, &RapportEditor::SpeedButton12Click);
  connect(SpeedButton13, &QToolButton::clicked, this, &RapportEditor::SpeedButton13Click);
  connect(SpeedButton14, &QToolButton::clicked, this, &RapportEditor::SpeedButton14Click);
  connect(BitBtn2, &QToolButton::clicked, this, &RapportEditor::BitBtn2Click);
  connect(SpinButton1Up, &QToolButton::clicked, this, &RapportEditor::SpinButton1UpClick);
  connect(SpinButton1Down, &QToolButton::clicked, this, &RapportEditor::SpinButton1DownClick);
  // textChanged also fires when the program sets the text. The arrow buttons rely on that to get
  // their new scale stored; ZetSchaalTekst blocks it.
  connect(Edit2, &QLineEdit::textChanged, this, &RapportEditor::Edit2Change);

  // A steady clock does not jump when the system time is changed, so the 1.5 s wait for the
  // progress window holds.
  figuurKlok = [] {
    using namespace std::chrono;
    return static_cast<long long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
  // Falls back from the window's own screen to the primary one, and to the design height when
  // there is no screen at all.
  schermHoogte = [this] {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->size().height() : OntwerpSchermHoogteForms();
  };
}

void RapportEditor::ZetSchaalTekst() {
  // Without the blocker, showing the scale would run Edit2Change, which parses the text again and
  // writes the setting.
  const QSignalBlocker stil(Edit2);
  Edit2->setText(QString::number(SchaalFactorFiguren) + "%");
}

// Starts from everything enabled and then takes away, so it can be called again for another report
// without traces of the previous state. Steps after the first loop may disable a button but do not
// enable one; keep that order when adding a rule.
void RapportEditor::InstellenFiguurKnoppen(bool invoerEchoGeschreven) {
  invoerEchoGeschreven_ = invoerEchoGeschreven;
  ZetSchaalTekst();
  const Model& m = model();
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  for (QToolButton* k : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8,
                         SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14, BitBtn2})
    k->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, Panel1,
                                                    Panel2, Bevel3, Bevel4})
    w->setVisible(invoerEchoGeschreven);
  Panel3->hide();
  SpeedButton14->setVisible(!invoerEchoGeschreven);
  if (!drieD) {
    const bool invloed = m.AantalInvloedslijnen > 0;
    // Two 2D cases grey the load buttons: no influence lines with neither a static nor a
    // geometrically non-linear calculation, and influence lines with a static, linear one. With 2
    // influence lines, static on and non-linear off, the second case holds and Panel3 appears if
    // the input echo was written. With 0 lines and static on, neither holds and the load buttons
    // stay enabled.
    if ((!invloed && !m.StatischeBerekening && !m.GeometrischNietLineair2D) ||
        (m.StatischeBerekening && !m.GeometrischNietLineair2D && invloed)) {
      SpeedButton4->setEnabled(false);
      SpeedButton3->setEnabled(false);
      Panel3->setVisible(invoerEchoGeschreven && invloed);
    }
  } else if (!m.StatischeBerekening3D) {
    SpeedButton4->setEnabled(false);
    SpeedButton3->setEnabled(false);
  }
  // A button whose plot this program cannot draw stays disabled.
  const auto soort = [&](QToolButton* k, FiguurSoort s) {
    // Disables but never enables, so a button that the calculation type ruled out above stays out
    // even when its plot can be drawn.
    if (!KanFiguur(FiguurHaak(document_), s, drieD)) k->setEnabled(false);
  };
  soort(SpeedButton5, FiguurSoort::Geometrie);
  soort(SpeedButton4, FiguurSoort::Staafbelasting);
  soort(SpeedButton3, FiguurSoort::Knoopbelasting);
  soort(SpeedButton7, FiguurSoort::Verplaatsing);
  soort(SpeedButton8, FiguurSoort::Oplegreactie);
  soort(SpeedButton9, FiguurSoort::Kracht);
  soort(SpeedButton10, FiguurSoort::Kracht);
  soort(SpeedButton11, FiguurSoort::Kracht);
  soort(SpeedButton12, FiguurSoort::Eigenvorm);
  soort(SpeedButton13, FiguurSoort::Invloedslijn);
  // Both kinds are required: if either the per-bar diagram or the envelope cannot be drawn, the
  // whole button is off.
  if (!KanFiguur(FiguurHaak(document_), FiguurSoort::StaafDiagram, drieD) ||
      !KanFiguur(FiguurHaak(document_), FiguurSoort::Omhullende, drieD))
    SpeedButton14->setEnabled(false);
  // The drawing callback is enough here, because SpeedButton6Click itself leaves out the buttons
  // that are disabled.
  if (!FiguurHaak(document_).teken) SpeedButton6->setEnabled(false);
  if (!FiguurHaak(document_).opties) BitBtn2->setEnabled(false);
}

// Refines the state that InstellenFiguurKnoppen left, and relies on the flag stored there: for a
// numeric report it changes nothing.
void RapportEditor::InstellenAfbeeldingPanelen() {
  if (!invoerEchoGeschreven_) return;
  const Model& m = model();
  const std::u16string tekst = FiguurTekst();
  // An empty heading counts as absent; searching for an empty string would succeed at position 0
  // and show a panel without reason. The match is case-sensitive and accepts the words anywhere in
  // the text, not just in a heading line.
  const auto komtVoor = [&](int n) {
    QString kop = Q(Tekst(n)).trimmed();
    return !kop.isEmpty() && tekst.find(reinterpret_cast<const char16_t*>(kop.utf16())) != std::u16string::npos;
  };
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  const bool aardbeving = drieD && m.Aardbeving.Ingeschakeld;
  // The test for text 556 below comes later and wins. A report holding both headings first shows
  // Panel1, then ends with Panel1 hidden, Panel2 shown and SpeedButton12 set again by whether mode
  // shapes can be drawn.
  if (komtVoor(2450)) {
    Panel1->show();
    SpeedButton12->setEnabled(false);
  } else {
    Panel1->hide();
  }
  if (!aardbeving || m.Aardbeving.UitgebreideUitvoer) {
    if (komtVoor(556)) {
      Panel1->hide();
      Panel2->show();
      SpeedButton12->setEnabled(KanFiguur(FiguurHaak(document_), FiguurSoort::Eigenvorm, drieD));
    } else {
      Panel2->hide();
    }
  } else {
    Panel3->hide();
  }
}

// The raw text has one UTF-16 unit for each cursor position: a paragraph end is one unit and so is
// a picture. An index found by a search can therefore be used directly as a cursor position in
// PlaatsFiguren.
std::u16string RapportEditor::FiguurTekst() const {
  const QString t = RichEdit1->document()->toRawText();
  return std::u16string(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<std::size_t>(t.size()));
}

// A replacement set in figuurGegevens answers alone; the model and the hook's `aanvullen` are then
// not consulted.
RapportFiguurGegevens RapportEditor::FiguurGegevens() const {
  if (figuurGegevens) return figuurGegevens();
  RapportFiguurGegevens g = FiguurGegevensUitModel(model(), instellingen().TaalOffset);
  if (FiguurHaak(document_).aanvullen) FiguurHaak(document_).aanvullen(g);
  return g;
}

double RapportEditor::FiguurSchaalFactor() const {
  const Instellingen& in = instellingen();
  const int h = in.AutomatischeSchermVerhouding ? (schermHoogte ? schermHoogte() : OntwerpSchermHoogteForms())
                                                : in.SchermHoogteVerhouding;
  // The leading :: is needed: inside the class the plain name finds this member, which hides the
  // free function.
  return ::FiguurSchaalFactor(SchaalFactorFiguren, h, OntwerpSchermHoogteForms());
}

// ---------------------------------------------------------------------------------------
// One picture command.

struct RapportEditor::FiguurRun {
  // Guarded pointers, because events are handled during a run and a widget destroyed meanwhile
  // must not be touched when the row is restored.
  std::vector<std::pair<QPointer<QWidget>, bool>> rij;  // the row as it was
  QPointer<QDialog> venster;
  QProgressBar* balk = nullptr;
  long long start = 0;
  // `gedaan` counts pictures attempted, failed ones included. `totaal` is an estimate made before
  // the first insertion, so `gedaan` may pass it.
  int gedaan = 0, totaal = 0;
  bool geannuleerd = false;
  bool geheugenOp = false;
  bool eersteBlok = true;  // the next insertion opens the command's undo step
  // Names of pictures that failed; they are gathered for one message at the end instead of a box
  // for each.
  std::vector<std::string> mislukt;
};

// A new input control in the row belongs in this list too, otherwise it stays usable while a
// command runs.
std::vector<QWidget*> RapportEditor::FiguurRij() const {
  return {SpeedButton3,  SpeedButton4,  SpeedButton5,  SpeedButton6,  SpeedButton7, SpeedButton8,
          SpeedButton9,  SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14,
          BitBtn2,       Edit2,         SpinButton1Up, SpinButton1Down};
}

// An influence line button on a 3D model gives no searches, and so does a button not known here;
// the command then runs without inserting anything.
std::vector<RapportEditor::FiguurStap> RapportEditor::FiguurStappen(QToolButton* knop,
                                                                    const RapportFiguurGegevens& g) const {
  if (knop == SpeedButton5) return {GeometrieFiguren};
  if (knop == SpeedButton4) return {StaafbelastingFiguren};
  if (knop == SpeedButton3) return {KnoopbelastingFiguren};
  if (knop == SpeedButton7) return {VerplaatsingFiguren};
  if (knop == SpeedButton8) return {OplegreactieFiguren};
  if (knop == SpeedButton12) return {EigenvormFiguren};
  if (knop == SpeedButton13) return g.drieD ? std::vector<FiguurStap>{} : std::vector<FiguurStap>{InvloedslijnFiguren};
  if (knop == SpeedButton14) return {NumeriekRapportFiguren};
  // The three force buttons share one search function that differs by force kind. The button's
  // number selects the kinds from KrachtSoorten, and each kind becomes a step of its own, so each
  // gets its own pass over the text.
  const int nummer = knop == SpeedButton9 ? 9 : knop == SpeedButton10 ? 10 : knop == SpeedButton11 ? 11 : 0;
  std::vector<FiguurStap> stappen;
  if (nummer)
    for (int soort : KrachtSoorten(g.drieD, nummer))
      stappen.push_back([soort](std::u16string_view t, const RapportFiguurGegevens& gg) { return KrachtFiguren(t, gg, soort); });
  return stappen;
}

void RapportEditor::VoerFigurenUit(const std::vector<QToolButton*>& knoppen, bool naarBegin) {
  // FiguurVoortgang handles events in the middle of a run, so a second call can arrive before the
  // first has returned. It would overwrite figuurRun_ and record the greyed row as the state to
  // restore.
  if (figuurRun_) return;  // one command at a time
  FiguurRun run;
  for (QWidget* w : FiguurRij()) {
    // The state is read before the control is disabled; a button that was already off must come
    // back off.
    run.rij.emplace_back(w, w->isEnabled());
    w->setEnabled(false);
  }
  run.start = figuurKlok();

  // The progress window, shown once the command has run 1.5 s; it holds the program's input
  // while it shows, so the text cannot change under the pictures.
  auto* venster = new QDialog(this);
  venster->setObjectName("FiguurVoortgang");
  venster->setWindowTitle(Q(Tekst(9501)));
  venster->setWindowModality(Qt::ApplicationModal);
  auto* laag = new QVBoxLayout(venster);
  auto* label = new QLabel(Q(Tekst(9501)), venster);
  run.balk = new QProgressBar(venster);
  run.balk->setObjectName("Voortgang");
  auto* annuleren = new QPushButton(Q(Tekst(383)), venster);
  annuleren->setObjectName("Annuleren");
  laag->addWidget(label);
  laag->addWidget(run.balk);
  laag->addWidget(annuleren, 0, Qt::AlignRight);
  // The handlers hold a reference to the local `run`. That works because the dialog is deleted
  // further down, while `run` still exists.
  connect(annuleren, &QPushButton::clicked, venster, [&run] { run.geannuleerd = true; });
  // Closing the window or pressing Escape rejects the dialog and counts as Cancel.
  connect(venster, &QDialog::rejected, venster, [&run] { run.geannuleerd = true; });
  run.venster = venster;

  figuurRun_ = &run;
  shell_.BezigCursor(true);
  // An exception is kept rather than reported at once, so that the row, cursor and dialog are
  // restored along one path whatever the ending, and before any message box opens.
  std::exception_ptr fout;
  try {
    // The model facts are taken once for the whole command; the text is read again for each
    // search.
    const RapportFiguurGegevens g = FiguurGegevens();
    std::vector<FiguurStap> stappen;
    for (QToolButton* k : knoppen)
      for (FiguurStap& s : FiguurStappen(k, g)) stappen.push_back(std::move(s));
    // The pictures to come, as the text stands now (each search runs again when its turn comes).
    const std::u16string nu = FiguurTekst();
    // Kinds that cannot be drawn are not counted, matching PlaatsFiguren, which skips them without
    // raising `gedaan`.
    for (const FiguurStap& s : stappen)
      for (const FiguurPlek& p : s(nu, g))
        if (KanFiguur(FiguurHaak(document_), p.opdracht.soort, p.opdracht.drieD)) ++run.totaal;
    // At least 1, since a range of 0 to 0 turns a Qt progress bar into a busy indicator.
    run.balk->setRange(0, std::max(1, run.totaal));
    // Each search must see the text after the earlier insertions. A picture placed before a line
    // adds two positions, the picture and its paragraph end, so a place further on found at 200
    // has moved to 202.
    for (const FiguurStap& s : stappen) {
      if (run.geannuleerd || run.geheugenOp) break;
      PlaatsFiguren(s(FiguurTekst(), g));
    }
  } catch (const std::exception&) {
    fout = std::current_exception();
  } catch (...) {
    // Anything that is not a standard exception is wrapped in one, so the single handler at the
    // end can report it.
    fout = std::make_exception_ptr(std::runtime_error("unknown error"));
  }

  // Done, cancelled or failed: the window goes and the row is as it was.
  figuurRun_ = nullptr;
  // Must come before the function returns, as the dialog's handlers refer to `run`. If the dialog
  // is already gone the pointer is null and the delete does nothing.
  delete run.venster.data();
  for (auto& [w, aan] : run.rij)
    if (w) w->setEnabled(aan);
  shell_.BezigCursor(false);
  RichEdit1->setFocus();
  if (naarBegin) RichEdit1->moveCursor(QTextCursor::Start);

  // The first name follows the message text after a space, later ones after a comma. This warning
  // also appears when the run was cancelled or ended in an error.
  if (!run.mislukt.empty()) {
    std::string regel = Tekst(9970);
    for (std::size_t i = 0; i < run.mislukt.size(); ++i) regel += (i ? ", " : " ") + run.mislukt[i];
    shell_.Waarschuwing(regel);
  }
  if (run.geheugenOp) shell_.Box(BoxSoort::Fout, Tekst(4589));
  if (fout) {
    // Thrown again to get at the exception object for the error box; VeiligheidsOpslag is called
    // before that box.
    try {
      std::rethrow_exception(fout);
    } catch (const std::exception& e) {
      VeiligheidsOpslag(true, shell_);
      ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(109));
    }
  }
  // A single button that finished sounds; "all pictures" does not.
  if (!fout && !run.geannuleerd && !run.geheugenOp && !naarBegin && instellingen().GeluidBoodschap)
    shell_.Speel(Geluid::Standaard);
}

// Needs a running command: figuurRun_ is used without a test, which the check at the top of
// PlaatsFiguren covers.
void RapportEditor::FiguurVoortgang() {
  FiguurRun& run = *figuurRun_;
  if (run.balk) {
    // The maximum grows when later searches find more than was estimated: with a total of 3 and 4
    // done it becomes 4, so the bar never has to show a value beyond its range.
    run.balk->setMaximum(std::max({1, run.totaal, run.gedaan}));
    run.balk->setValue(run.gedaan);
  }
  // The time is tested between pictures, so one slow picture delays the window until that picture
  // is finished.
  if (run.venster && !run.venster->isVisible() && figuurKlok() - run.start >= 1500) run.venster->show();
  // With the window up its modality keeps the input from the text, and its Cancel must be
  // heard; before that no input is taken at all.
  if (run.venster && run.venster->isVisible())
    QCoreApplication::processEvents();
  else
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Works in two phases: first everything is drawn, then everything is inserted. The positions come
// from a search on the current text and stay usable because the drawing phase does not change it.
void RapportEditor::PlaatsFiguren(const std::vector<FiguurPlek>& plekken) {
  const RapportFiguurHaak& haak = FiguurHaak(document_);
  if (!figuurRun_ || !haak.teken || plekken.empty()) return;
  FiguurRun& run = *figuurRun_;
  const bool vector = instellingen().VectorFormatToClipboard;
  const double factor = FiguurSchaalFactor();
  const bool grijs = haak.grijs && haak.grijs();
  // A finished picture waiting for insertion: its place, the PNG bytes, the decoded image and the
  // size it gets in the text.
  struct Klaar {
    long positie;
    std::vector<std::uint8_t> png;
    QImage beeld;
    QSize maat;
  };
  std::vector<Klaar> klaar;
  for (const FiguurPlek& p : plekken) {
    if (run.geannuleerd) break;
    // Without a memory reading the test is skipped. When no amount was stored at opening, the
    // current one is compared with itself. Running short also stops the remaining searches, but
    // what is already drawn is still inserted.
    if (const auto nu = BeschikbaarGeheugenNu(); nu && GeheugenTeKrap(*nu, geheugenBijOpenen_ ? geheugenBijOpenen_ : *nu)) {
      run.geheugenOp = true;
      break;
    }
    const FiguurOpdracht& o = p.opdracht;
    if (!KanFiguur(FiguurHaak(document_), o.soort, o.drieD)) continue;
    const QSize basis = FiguurBasisMaat(o, vector);
    // Each side is kept at one pixel or more, whatever the scale yields, so the plot is not asked
    // for an empty image.
    const QSize maat(std::max(1, GeschaaldeMaat(basis.width(), factor)), std::max(1, GeschaaldeMaat(basis.height(), factor)));
    try {
      const QImage beeld = haak.teken(o, maat, vector ? 2.0 : 1.0);
      // A null image takes the same path as a drawing error: its name is recorded and the next
      // picture is tried.
      if (beeld.isNull()) throw std::runtime_error("empty picture");
      // The picture goes in as the one its rich text holds: at most 256 colours, as PNG.
      const DibAfbeelding a = UitQImage(beeld, grijs);
      klaar.push_back({p.positie, PngBytes(a), NaarQImage(a), maat});
    } catch (const std::exception&) {
      // `tab` counts from 0 and the message from 1, so tab 0 is reported as 1.
      run.mislukt.push_back(Tekst(FiguurNaamTekst(o.soort)) + " " + std::to_string(o.tab + 1));
    }
    ++run.gedaan;
    FiguurVoortgang();
  }
  // Leaves before an edit block is opened, so eersteBlok stays true and the first search that does
  // deliver a picture opens the undo step.
  if (klaar.empty()) return;
  // Each picture in a paragraph of its own, so that it never stands beside another one or
  // beside text. From the last place to the first: every place stays where it was found;
  // the pictures of one place go in one after the other, in their order. What was drawn
  // before a Cancel goes in too. All insertions of one command are one undo step.
  QTextDocument& doc = *RichEdit1->document();
  QTextCursor c(&doc);
  // The command's first insertion must not join: it would merge with the user's last edit, and one
  // Undo would then remove both.
  if (run.eersteBlok)
    c.beginEditBlock();
  else
    c.joinPreviousEditBlock();
  run.eersteBlok = false;
  // Takes the pictures in groups with the same place. With places 40, 90, 90 the first round has
  // eind 3 and begin 1 and handles both at 90; the next has eind 1 and begin 0 and handles 40.
  // Nothing is sorted here, so the searches must deliver ascending places.
  for (std::size_t eind = klaar.size(); eind > 0;) {
    std::size_t begin = eind - 1;
    while (begin > 0 && klaar[begin - 1].positie == klaar[eind - 1].positie) --begin;
    // characterCount includes the closing paragraph end, so the last valid cursor position is one
    // less. Qt ignores a position outside the range, which would leave the cursor at the previous
    // group.
    c.setPosition(std::clamp<int>(static_cast<int>(klaar[begin].positie), 0, doc.characterCount() - 1));
    const auto plaatje = [&](std::size_t i) {
      c.insertImage(AfbeeldingOpmaak(doc, klaar[i].beeld, klaar[i].png, klaar[i].maat));
    };
    if (c.atBlockStart()) {
      // Before the line: each picture with its own paragraph end.
      for (std::size_t i = begin; i < eind; ++i) {
        plaatje(i);
        c.insertBlock();
      }
    } else {
      // After text (the end of a heading): a paragraph end before each picture, and one
      // after the last when text follows on that line.
      const bool tekstVolgt = !c.atBlockEnd();
      // A and B at the end of "Moments" give three paragraphs: "Moments", A, B. With one picture
      // between "ab" and "cd" the result is "ab", the picture, "cd". Whether text follows is
      // determined before this loop, because the insertions move the cursor to a new line.
      for (std::size_t i = begin; i < eind; ++i) {
        c.insertBlock();
        plaatje(i);
      }
      if (tekstVolgt) c.insertBlock();
    }
    eind = begin;
  }
  // Closes the block for both ways of opening it; a later search of the same command joins this
  // one again.
  c.endEditBlock();
}

// The buttons. Each may be used again: a second run puts its pictures in once more (one
// Undo takes them out).

void RapportEditor::SpeedButton5Click() { VoerFigurenUit({SpeedButton5}, false); }

void RapportEditor::SpeedButton4Click() { VoerFigurenUit({SpeedButton4}, false); }

void RapportEditor::SpeedButton3Click() { VoerFigurenUit({SpeedButton3}, false); }

void RapportEditor::SpeedButton7Click() { VoerFigurenUit({SpeedButton7}, false); }

void RapportEditor::SpeedButton8Click() { VoerFigurenUit({SpeedButton8}, false); }

void RapportEditor::SpeedButton9Click() { VoerFigurenUit({SpeedButton9}, false); }

void RapportEditor::SpeedButton10Click() { VoerFigurenUit({SpeedButton10}, false); }

void RapportEditor::SpeedButton11Click() { VoerFigurenUit({SpeedButton11}, false); }

void RapportEditor::SpeedButton12Click() { VoerFigurenUit({SpeedButton12}, false); }

void RapportEditor::SpeedButton13Click() { VoerFigurenUit({SpeedButton13}, false); }

// True puts the caret back at the start of the report and leaves out the closing sound.
void RapportEditor::SpeedButton14Click() { VoerFigurenUit({SpeedButton14}, true); }

void RapportEditor::SpeedButton6Click() {
  // The enabled ones of the input buttons, then of the shown result panels, in this order.
  std::vector<QToolButton*> knoppen;
  const auto neem = [&](QToolButton* k) {
    // The enabled state must be read here, before VoerFigurenUit greys the whole row. With nothing
    // enabled the list is empty and the command just moves the caret to the start.
    if (k->isEnabled()) knoppen.push_back(k);
  };
  neem(SpeedButton5);
  neem(SpeedButton4);
  neem(SpeedButton3);
  // isHidden looks at the panel's own state. isVisible would also be false while the editor window
  // itself is not shown, and the result pictures would then be left out.
  if (!Panel1->isHidden())
    for (QToolButton* k : {SpeedButton7, SpeedButton11, SpeedButton9, SpeedButton10, SpeedButton8}) neem(k);
  if (!Panel2->isHidden()) neem(SpeedButton12);
  if (!Panel3->isHidden()) neem(SpeedButton13);
  VoerFigurenUit(knoppen, true);
}

void RapportEditor::BitBtn2Click() {
  if (FiguurHaak(document_).opties) FiguurHaak(document_).opties(document_, this, shell_, invoerEchoGeschreven_);
}

// Runs at every keystroke and stores the scale at once. The text is not rewritten here, so typing
// is not disturbed halfway.
void RapportEditor::Edit2Change() {
  SchaalFactorFiguren = LeesSchaalTekst(Edit2->text().toStdString());
  SchrijfWaarde("EditForm", "SchaalFactorFiguren", SchaalFactorFiguren);
}

void RapportEditor::SpinButton1DownClick() {
  // The arrow stops at 5: from 100 it goes to 95, from 7 to 5, and at 5 it stays. Storing is left
  // to Edit2Change, which the changed text sets off.
  SchaalFactorFiguren = std::max(5, SchaalFactorFiguren - 5);
  Edit2->setText(QString::number(SchaalFactorFiguren) + "%");
}

void RapportEditor::SpinButton1UpClick() {
  // There is no upper limit at this spot; the value that counts is the one Edit2Change reads back
  // from the text through LeesSchaalTekst.
  SchaalFactorFiguren += 5;
  Edit2->setText(QString::number(SchaalFactorFiguren) + "%");
}
