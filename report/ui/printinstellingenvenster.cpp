/*
 * Shows the print settings of the program and opens the header text and logo windows. The settings
 * are stored at different moments: the border lines at the click, the margins when the page dialog
 * is accepted, and the graphics orientation with OKClick. FormActivate reads the stored values
 * back into RichPrinter1, the session's print state and the radio buttons, at construction and
 * again when the window becomes active. rijen_ links the radio buttons to the settings in memory:
 * Toon fills the buttons and Schrijf copies the choice back. closeEvent takes the header text and
 * logo windows along.
 */
#include "report/ui/printinstellingenvenster.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "report/ui/koptekstvenster.h"
#include "report/ui/logovenster.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/veldrijen.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

QString InstelTekst(int positie) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, positie)); }

/// The glyph of the border-line button: a framed page, or a page without frame.
QIcon KaderGlyph(bool aan) {
  QPixmap pm(20, 20);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(Qt::gray);
  // Three grey lines, at y = 6, 10 and 14, suggest the text on the page.
  for (int y = 6; y <= 14; y += 4) p.drawLine(6, y, 14, y);
  if (aan) {
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(2, 2, 16, 16);
  }
  return QIcon(pm);
}

}  // namespace

PrintInstellingenVenster::PrintInstellingenVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QWidget(parent),
      document_(document),
      shell_(shell),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm81");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
  setWindowTitle(InstelTekst(2246));
  setToolTip(InstelTekst(2246));

  // The orientation of printed graphics, shown again whenever the window is activated.
  rijen_.Maak({.naam = "GroupBox2",
               .soort = VeldSoort::Keuzegroep,
               .tekst = 2247,
               .veld = EersteKeuze(Lid(instellingen(), &Instellingen::PrinterStaand)),
               .keuzeTeksten = {1293, 1294},
               .keuzeNamen = {"RadioButton1", "RadioButton2"}});
  GroupBox2 = rijen_.Vak<QGroupBox>("GroupBox2");
  // The index follows the order of keuzeNamen above: 0 is portrait and 1 is landscape. Reordering
  // the lists swaps the meaning of the two buttons.
  RadioButton1 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 0));
  RadioButton2 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 1));

  Label3 = new QLabel(InstelTekst(2248), this);
  Label3->setObjectName("Label3");
  QFont f = Label3->font();
  f.setBold(true);
  f.setItalic(true);
  f.setUnderline(true);
  Label3->setFont(f);
  Label3->setStyleSheet("color: red;");
  auto knop = [this](const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, this);
    k->setObjectName(naam);
    return k;
  };
  BitBtn3 = knop("BitBtn3", InstelTekst(2249));
  BitBtn6 = knop("BitBtn6", InstelTekst(2250));
  BitBtn7 = knop("BitBtn7", InstelTekst(2251));
  BitBtn5 = knop("BitBtn5", InstelTekst(2252));
  BitBtn2 = knop("BitBtn2", "&OK");
  BitBtn1 = knop("BitBtn1", InstelTekst(383));
  BitBtn4 = knop("BitBtn4", InstelTekst(363));
  BitBtn2->setDefault(true);
  BitBtn4->setEnabled(HelpBeschikbaar(this));

  auto* tekst = new QVBoxLayout;
  tekst->addWidget(Label3);
  for (QPushButton* k : {BitBtn3, BitBtn6, BitBtn7, BitBtn5}) tekst->addWidget(k);
  auto* boven = new QHBoxLayout;
  boven->addWidget(GroupBox2, 0, Qt::AlignTop);
  boven->addSpacing(12);
  boven->addLayout(tekst);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn4);
  auto* laag = new QVBoxLayout(this);
  laag->addLayout(boven);
  laag->addLayout(knoppen);

  // The window's own print component: its margins, header and footer.
  RichPrinter1.opmaak.ZetMarginTop(25);
  RichPrinter1.opmaak.ZetMarginBottom(25);
  RichPrinter1.opmaak.ZetMarginLeft(25);
  RichPrinter1.opmaak.ZetMarginRight(15);
  RichPrinter1.opmaak.HeaderFormat = ">90";
  RichPrinter1.opmaak.FooterFormat = ">90";
  RichPrinter1.opmaak.Footer = "Pagina {$PAGE}";
  RichPrinter1.ShowProgress = false;

  // Creation: the text orientation, then the graphics orientation.
  RichPrinter1.Staand = LeesTekstStaand();
  LeesGrafischeRichting(instellingen(), shell_);

  connect(BitBtn2, &QPushButton::clicked, this, &PrintInstellingenVenster::OKClick);
  // Closes without rijen_.Schrijf, so a changed orientation is dropped. Border lines and margins
  // that were changed meanwhile are already stored and stay.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  connect(BitBtn7, &QPushButton::clicked, this, &PrintInstellingenVenster::KaderlijnenClick);
  connect(BitBtn5, &QPushButton::clicked, this, &PrintInstellingenVenster::MargesClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { KoptekstVenster::Open(document_, shell_, window()); });
  connect(BitBtn6, &QPushButton::clicked, this, [this] { LogoVenster::Open(document_, shell_, Werkblad()); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  // Fills the icon and the radio buttons before the window is first shown. It comes last because
  // it needs BitBtn7, RichPrinter1 and rijen_ to be ready.
  FormActivate();
}

PrintInstellingenVenster::~PrintInstellingenVenster() { MeldGesloten(this); }

PrintInstellingenVenster* PrintInstellingenVenster::Open(InvoerDocument& document, Shell& shell, QMdiArea* werkblad) {
  auto* w = new PrintInstellingenVenster(document, shell);
  MeldOpen(w);
  if (werkblad) ToonInWerkblad(werkblad, w);
  else ToonOpScherm(w);
  return w;
}

// Gives null for a window that is not inside a workspace; LogoVenster::Open then shows the logo
// window on the screen instead.
QMdiArea* PrintInstellingenVenster::Werkblad() const {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  return sub ? sub->mdiArea() : nullptr;
}

void PrintInstellingenVenster::ToonKaderlijnen() {
  // The icon and hint show the state as it is now, not the state a click would give.
  const bool aan = document_.sessie().Print.Kaderlijnen;
  BitBtn7->setIcon(KaderGlyph(aan));
  BitBtn7->setToolTip(InstelTekst(aan ? 2253 : 2254));
}

void PrintInstellingenVenster::FormActivate() {
  // 1. The text orientation and the border lines; without the sub-key portrait and on.
  if (SubsleutelBestaat(kMargesSleutel)) {
    RichPrinter1.Staand = LeesTekstStaand();
    document_.sessie().Print.Kaderlijnen = LeesKaderlijnen();
  } else {
    RichPrinter1.Staand = true;
    document_.sessie().Print.Kaderlijnen = true;
  }
  ToonKaderlijnen();
  // 2., 3. The graphics orientation.
  LeesGrafischeRichting(instellingen(), shell_);
  // Comes after the read above, since the buttons show what instellingen() holds at this moment.
  rijen_.Toon();
}

void PrintInstellingenVenster::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Qt sends this event both when the window gains and when it loses activation; the second test
  // keeps the gain.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void PrintInstellingenVenster::OKClick() {
  // The choice must be in instellingen() before SchrijfGrafischeRichting stores it from there. If
  // storing fails the window stays open, while the settings in memory already hold the new choice.
  rijen_.Schrijf();
  try {
    SchrijfGrafischeRichting(instellingen());
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
    return;
  }
  SluitVenster(this);
}

void PrintInstellingenVenster::KaderlijnenClick() {
  // A reference to the session's own print state, so the switch counts for the document at once.
  // It is shown before it is stored; a failed write gives a message and leaves the new state in
  // the session.
  PrintToestand& t = document_.sessie().Print;
  t.Kaderlijnen = !t.Kaderlijnen;
  ToonKaderlijnen();
  try {
    SchrijfKaderlijnen(t.Kaderlijnen);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
  }
}

void PrintInstellingenVenster::MargesClick() {
  try {
    // Margins are written when the dialog returns true; a cancelled dialog leaves the stored
    // values alone.
    if (RichPrinter1.PageDialog(*printer_, this)) RichPrinter1.WriteIniFile();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
  }
}

void PrintInstellingenVenster::closeEvent(QCloseEvent* e) {
  // The dependent windows close first. The logo window may sit in a workspace frame of its own and
  // therefore goes through SluitVenster, while the header text window is a dialog and can be
  // closed directly.
  if (auto* kop = OpenVenster<KoptekstVenster>()) kop->close();
  if (auto* logo = OpenVenster<LogoVenster>()) SluitVenster(logo);
  // The window is deleted later than this event, so it is reported closed now and is no longer
  // found as the open one.
  MeldGesloten(this);
  e->accept();
}
