/*
 * Builds the read-only text window, fills it once in its constructor and keeps at most one of it
 * open. Open first runs SluitOpen, then makes the window, reports it with MeldOpen and shows it
 * either inside the workspace or as a top-level window. Its place is stored in closeEvent and
 * restored in Open under the same key "Form68", on the subwindow frame when there is one.
 */
#include "mainwindow/ui/mogelijkhedenvenster.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/mogelijkheden.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

MogelijkhedenVenster::MogelijkhedenVenster(QWidget* parent) : QWidget(parent) {
  setObjectName("TForm68");
  setAttribute(Qt::WA_DeleteOnClose);
  const int off = instellingen().TaalOffset;
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setStyleSheet("QPlainTextEdit { background: #00FFFF; }");
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Memo1);
  l->addWidget(BitBtn1, 0, Qt::AlignRight);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(Q(TResourceLocalizer::Tekst(off, 1231)));
  BitBtn1->setText(Q(TResourceLocalizer::Tekst(off, 364)));
  // The table lines up only in a fixed-width font; the style hint makes Qt choose another
  // monospaced one where Courier New is not installed.
  QFont vast("Courier New");
  vast.setStyleHint(QFont::Monospace);
  vast.setPointSize(10);
  Memo1->setFont(vast);
  Memo1->clear();
  for (const std::string& r : MogelijkhedenRegels(off, GeheugenVanSysteem())) Memo1->appendPlainText(Q(r));
  Memo1->moveCursor(QTextCursor::Start);
  LettertypenVolgenGrootte(this);
}

// In the workspace the parent is the QMdiSubWindow, and its place counts, not that of the content
// inside it.
void MogelijkhedenVenster::closeEvent(QCloseEvent* e) {
  auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget());
  BewaarVensterPositie(kader ? static_cast<QWidget*>(kader) : this, "Form68");
  e->accept();
}

MogelijkhedenVenster::~MogelijkhedenVenster() { MeldGesloten(this); }

// Wide enough for the table's rule line and 26 text lines high, with 60 pixels added each way: a
// line spacing of 16 gives 26 * 16 + 60 = 476. It measures Memo1's font, so it follows the font
// set there.
QSize MogelijkhedenVenster::sizeHint() const {
  const QFontMetrics fm(Memo1->font());
  return {fm.horizontalAdvance(QString(MogelijkhedenLijn)) + 60, fm.lineSpacing() * 26 + 60};
}

MogelijkhedenVenster* MogelijkhedenVenster::Instantie() { return OpenVenster<MogelijkhedenVenster>(); }

// Reports the window closed before closing it: Qt defers a deletion on close, so the destructor
// can run later than the next MeldOpen.
void MogelijkhedenVenster::SluitOpen() {
  if (MogelijkhedenVenster* v = OpenVenster<MogelijkhedenVenster>()) {
    MeldGesloten(v);
    SluitVenster(v);
  }
}

MogelijkhedenVenster* MogelijkhedenVenster::Open(QMdiArea* werkblad, QWidget* eigenaar) {
  SluitOpen();
  auto* v = new MogelijkhedenVenster(werkblad ? nullptr : eigenaar);
  // A widget with a parent would be drawn inside that parent; the flag makes it a window of its
  // own that still belongs to `eigenaar`.
  if (!werkblad && eigenaar) v->setWindowFlag(Qt::Window);
  MeldOpen(v);
  if (werkblad) {
    QMdiSubWindow* sub = ToonInWerkblad(werkblad, v);
    HerstelVensterPositie(sub ? static_cast<QWidget*>(sub) : v, "Form68");
  } else {
    const bool hersteld = HerstelVensterPositie(v, "Form68");
    ToonOpScherm(v);
    if (!hersteld && eigenaar) ZetNaast(v, eigenaar);
  }
  return v;
}
