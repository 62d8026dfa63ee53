/*
 * Turns a typed list of bar numbers into a series and opens the per-bar diagram window for it.
 * BitBtn1Click checks and expands the text and stores the result in staven_; the static Actief
 * finds this window among the open ones and gives access to that list. The list must therefore be
 * stored before the diagram window opens, and emptied before that window is closed. An empty
 * staven_ means that no series is active, even while this window is open.
 */
#include "plot2d/ui/stavenreeksvenster.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string TReeksVenster(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

StavenreeksVenster* StavenreeksVenster::Open(Document& document, const VensterDiensten& diensten,
                                             QMdiArea* werkblad, Shell& shell) {
  if (auto* open = OpenVenster<StavenreeksVenster>()) SluitVenster(open);
  auto* w = new StavenreeksVenster(document, diensten, werkblad, shell);
  if (werkblad) {
    QMdiSubWindow* sub = ToonInWerkblad(werkblad, w);
    // If no saved position could be restored, the subwindow is shifted so that it lies within the
    // visible part of the work area.
    if (!HerstelVensterPositie(w, "Form55")) sub->move(BinnenGebied(sub->geometry(), werkblad->viewport()->rect()).topLeft());
  } else {
    w->resize(w->sizeHint());
    w->show();
  }
  return w;
}

// The test for an empty list matters twice: before the first accepted list, and during closing,
// when the window is still registered but its series has ended.
const StavenreeksVenster* StavenreeksVenster::Actief() {
  const StavenreeksVenster* v = OpenVenster<StavenreeksVenster>();
  return v && !v->staven_.empty() ? v : nullptr;
}

Model& StavenreeksVenster::model() const { return document_.model(); }

// The document, the services and the shell are kept as references, so they must outlive this
// window. The bar count is read once here, for both the default list and Label4: 12 bars give
// "1-12" and 12.
StavenreeksVenster::StavenreeksVenster(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                       Shell& shell)
    : document_(document), diensten_(diensten), werkblad_(werkblad), shell_(shell) {
  setObjectName("TForm55");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const Model& m = model();
  setWindowTitle(Q(TReeksVenster(1276)));
  setToolTip(Q(TReeksVenster(1277)));
  auto* Label1 = new QLabel(Q(TReeksVenster(1278)), this);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet("font-weight: bold;");
  auto* Label2 = new QLabel(Q(TReeksVenster(1279)), this);
  Label2->setObjectName("Label2");
  Label2->setStyleSheet("background-color: aqua;");
  Edit1 = new QLineEdit(Q("1-" + std::to_string(m.AantalStaven)), this);
  Edit1->setObjectName("Edit1");
  auto* Label3 = new QLabel(Q(TReeksVenster(433)), this);
  Label3->setObjectName("Label3");
  Label4 = new QLabel(QString::number(m.AantalStaven), this);
  Label4->setObjectName("Label4");
  Label4->setStyleSheet("background-color: olive; color: white;");
  BitBtn1 = new QPushButton("&Open", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TReeksVenster(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TReeksVenster(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  auto* Bevel2 = new QFrame(this);
  Bevel2->setObjectName("Bevel2");
  Bevel2->setFrameShape(QFrame::StyledPanel);
  Bevel2->setToolTip(Q(TReeksVenster(947)));
  auto* b2 = new QVBoxLayout(Bevel2);
  b2->addWidget(Label1);
  b2->addWidget(Label2);
  b2->addWidget(Edit1);
  auto* aantal = new QHBoxLayout;
  aantal->addWidget(Label3);
  aantal->addWidget(Label4);
  aantal->addStretch(1);
  b2->addLayout(aantal);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Bevel2);
  lay->addLayout(knoppen);

  // textEdited fires on typing and not on setText, so the correction does not call itself. The
  // comparison avoids a needless setText, which would move the cursor to the end on each
  // keystroke.
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (Q(s) != t) Edit1->setText(Q(s));
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  EnterKiestStandaardKnop(this);
  LettertypenVolgenGrootte(this);
}

// Repeats the call in closeEvent, for a window that is deleted without being closed. After a
// normal close it runs twice.
StavenreeksVenster::~StavenreeksVenster() { MeldGesloten(this); }

// Exceptions are caught here because the method runs from a button signal, and Qt does not support
// exceptions passing through its signal handling.
bool StavenreeksVenster::BitBtn1Click() {
  try {
    const Model& m = model();
    const std::string tekst = Edit1->text().toStdString();
    if (tekst.empty()) {
      // Nothing chosen: no page to draw.
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(TReeksVenster(9520));
      return false;
    }
    bool fout = false;
    std::int32_t laatste = -1;
    TBereik lijst;
    LeesGeneratieInvoer(tekst, fout, laatste, lijst, m.AantalStaven, instellingen(), shell_);
    // A refusal returns before staven_ and tekst_ change, so a series accepted earlier stays in
    // force.
    if (fout || laatste < 0) return false;
    // laatste is an index, hence the + 1: "3,4,7-10,2" gives laatste 6 and seven bars. Anything in
    // lijst beyond it is left out.
    staven_.assign(lijst.begin(), lijst.begin() + laatste + 1);
    tekst_ = tekst;
    // The per-bar window anew, so that it draws the list last accepted.
    if (auto* open = OpenVenster<StaafDiagramVenster>()) SluitVenster(open);
    StaafDiagramVenster::Open(document_, diensten_, werkblad_, shell_);
    return true;
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
    return false;
  }
}

// The series is cleared first, so Actief already returns null while the dependent windows close.
// An exception is reported but does not stop the closing, because the last two calls stand outside
// the try block.
void StavenreeksVenster::closeEvent(QCloseEvent* e) {
  try {
    staven_.clear();
    if (auto* open = OpenVenster<StaafDiagramVenster>()) SluitVenster(open);
    if (auto* open = OpenVenster<BelastingPlotVenster2D>()) SluitVenster(open);
    // The per-bar and series items on again, also when no per-bar window was opened.
    if (diensten_.StaafDiagramMenuStaat) diensten_.StaafDiagramMenuStaat(false);
    BewaarVensterPositie(this, "Form55");
  } catch (const std::exception& ex) {
    BehandelFout(ex, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
  MeldGesloten(this);
  QWidget::closeEvent(e);
}
