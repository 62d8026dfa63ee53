#include "mainwindow/ui/hulpmiddelen.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainwindow/toetsenbordmaat.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/klembordvenster.h"
#include "mainwindow/ui/schermafdrukvenster.h"
#include "mainwindow/ui/schermkopie.h"
#include "mainwindow/ui/schermtoetsenbord.h"
#include "mainwindow/ui/vergrootglasvenster.h"
#include "model/model.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
QString THulp(int positie) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, positie)); }

// The glyphs of the tool-bar and status-line buttons, drawn at 20 by 20 pixels.
QIcon HulpmiddelIcoon(char soort) {
  QPixmap p(20, 20);
  p.fill(Qt::transparent);
  QPainter v(&p);
  v.setRenderHint(QPainter::Antialiasing);
  v.setPen(QPen(QColor(40, 40, 40), 1.5));
  switch (soort) {
    case 'c':  // a screen with a corner mark: capture
      v.setBrush(QColor(170, 200, 240));
      v.drawRect(2, 3, 16, 11);
      v.drawLine(7, 17, 13, 17);
      v.drawLine(10, 14, 10, 17);
      v.setPen(QPen(Qt::red, 2));
      v.drawLine(4, 5, 8, 5);
      v.drawLine(4, 5, 4, 9);
      break;
    case 'g':  // a magnifying glass
      v.setBrush(QColor(200, 235, 255));
      v.drawEllipse(QPointF(8, 8), 5.5, 5.5);
      v.setPen(QPen(QColor(90, 60, 20), 3, Qt::SolidLine, Qt::RoundCap));
      v.drawLine(12, 12, 17, 17);
      break;
    default:  // a keyboard
      v.setBrush(QColor(230, 230, 230));
      v.drawRoundedRect(1, 5, 18, 11, 2, 2);
      v.setPen(QPen(QColor(40, 40, 40), 1));
      for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) v.drawRect(3 + 3 * k, 7 + 3 * r, 2, 2);
      v.drawLine(6, 13, 14, 13);
      break;
  }
  return QIcon(p);
}

QToolButton* HulpmiddelKnop(QWidget* ouder, const char* naam, char icoon) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setAutoRaise(true);
  k->setIcon(HulpmiddelIcoon(icoon));
  return k;
}
}  // namespace

Hulpmiddelen::Hulpmiddelen(HoofdVenster& f) : QObject(&f), f_(f) {
  setObjectName("Hulpmiddelen");

  // Tool bar: the home-page label before the clock, the capture and magnifier buttons
  // between the clock and the gauge.
  auto* balk = f.findChild<QToolBar*>("ToolBar1");
  QAction* voorKlok = nullptr;
  QAction* voorMeter = nullptr;
  for (QAction* a : balk->actions()) {
    if (balk->widgetForAction(a) == f.Label1) voorKlok = a;
    if (balk->widgetForAction(a) == f.Gauge1) voorMeter = a;
  }
  Label2 = new QLabel(&f);
  Label2->setObjectName("Label2");
  QFont onderstreept = Label2->font();
  onderstreept.setUnderline(true);
  Label2->setFont(onderstreept);
  Label2->setStyleSheet("QLabel { color: blue; padding: 0 8px; } QLabel:disabled { color: gray; }");
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->installEventFilter(this);
  balk->insertWidget(voorKlok, Label2);
  SpeedButton1 = HulpmiddelKnop(&f, "SpeedButton1", 'c');
  SpeedButton25 = HulpmiddelKnop(&f, "SpeedButton25", 'g');
  SpeedButton25->setCheckable(true);
  balk->insertWidget(voorMeter, SpeedButton1);
  balk->insertWidget(voorMeter, SpeedButton25);
  connect(SpeedButton1, &QToolButton::clicked, this, &Hulpmiddelen::SpeedButton1Click);
  connect(SpeedButton25, &QToolButton::clicked, this, &Hulpmiddelen::SpeedButton25Click);
  // The label can be chosen when the help menu's "Homepage" can.
  if (QAction* thuis = f.Actie("Homepage1")) {
    Label2->setEnabled(thuis->isEnabled());
    connect(thuis, &QAction::changed, Label2, [this, thuis] { Label2->setEnabled(thuis->isEnabled()); });
  }

  // Status line, left of the calculation-kind panel: the keyboard button and its size buttons.
  Panel3 = new QFrame(&f);
  Panel3->setObjectName("Panel3");
  auto* p3 = new QHBoxLayout(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  p3->setSpacing(1);
  SpeedButton2 = HulpmiddelKnop(Panel3, "SpeedButton2", 'k');
  SpinButton1 = new QWidget(Panel3);
  SpinButton1->setObjectName("SpinButton1");
  auto* spin = new QVBoxLayout(SpinButton1);
  spin->setContentsMargins(0, 0, 0, 0);
  spin->setSpacing(0);
  SpinButton1Up = new QToolButton(SpinButton1);
  SpinButton1Up->setObjectName("SpinButton1Up");
  SpinButton1Up->setArrowType(Qt::UpArrow);
  SpinButton1Down = new QToolButton(SpinButton1);
  SpinButton1Down->setObjectName("SpinButton1Down");
  SpinButton1Down->setArrowType(Qt::DownArrow);
  for (QToolButton* k : {SpinButton1Up, SpinButton1Down}) {
    k->setAutoRaise(true);
    k->setFixedSize(16, 10);
    spin->addWidget(k);
  }
  p3->addWidget(SpeedButton2);
  p3->addWidget(SpinButton1);
  SpinButton1->hide();
  f.statusBar()->insertPermanentWidget(0, Panel3);
  connect(SpeedButton2, &QToolButton::clicked, this, &Hulpmiddelen::SpeedButton2Click);
  connect(SpinButton1Up, &QToolButton::clicked, this, &Hulpmiddelen::SpinButton1UpClick);
  connect(SpinButton1Down, &QToolButton::clicked, this, &Hulpmiddelen::SpinButton1DownClick);

  // The keyboard lies over the workspace, never under a child window.
  TouchKeyboard1 = new SchermToetsenbord(&f);
  TouchKeyboard1->hide();
  ZetToetsenbordMaat(ToetsenbordBasisBreedte, ToetsenbordBasisHoogte);
  f.werkblad()->installEventFilter(this);

  // The keyboard as it was left (LeesKeyboardInstellingen); a store that cannot be read
  // leaves it hidden at its base size.
  try {
    const ToetsenbordInstellingen t = LeesKeyboardInstellingen();
    ZoomFactorKeyBoard = t.ZoomFactorKeyBoard;
    TouchKeyBoardVisible = t.TouchKeyBoardVisible;
  } catch (const std::exception&) {
  }
  if (TouchKeyBoardVisible) {
    TouchKeyboard1->show();
    SpinButton1->show();
    const ToetsenbordMaat m = ToetsenbordAfmeting(ZoomFactorKeyBoard);
    ZetToetsenbordMaat(m.breedte, m.hoogte);
    PlaatsToetsenbord();
  }
  connect(&f, &HoofdVenster::Afgesloten, this, &Hulpmiddelen::BewaarToetsenbord);

  // The screen menu's clipboard: the program's own viewer.
  HoofdVenster* hv = &f;
  f.ZetOpdracht("Klembord1", [hv] { KlembordVenster::Open(hv->werkblad()); });
  ZetTeksten();
}

void Hulpmiddelen::ZetTeksten() {
  Label2->setText(THulp(9189));
  Label2->setToolTip(THulp(4436));
  SpeedButton25->setToolTip(glasGemeld_ ? THulp(252) + "\n" + THulp(9463) : THulp(252));
  SpeedButton1->setToolTip(THulp(4377));
  SpeedButton2->setToolTip(THulp(4941));
  SpinButton1->setToolTip(THulp(4943));
  SpinButton1Up->setToolTip(THulp(4943));
  SpinButton1Down->setToolTip(THulp(4943));
}

bool Hulpmiddelen::eventFilter(QObject* o, QEvent* e) {
  if (o == Label2 && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && Label2->isEnabled()) {
    Label2Click();
    return true;
  }
  if (o == f_.werkblad() && e->type() == QEvent::Resize) PlaatsToetsenbord();
  return QObject::eventFilter(o, e);
}

void Hulpmiddelen::Label2Click() {
  QAction* thuis = f_.Actie("Homepage1");
  if (thuis && thuis->isEnabled()) thuis->trigger();
}

void Hulpmiddelen::SpeedButton1Click() {
  // The snapshot is taken before the capture window opens, so that it shows the window the
  // user saw.
  QPixmap afdruk;
  if (!KopieerSchermNaarBitmap(true, afdruk, &f_)) return;
  SchermafdrukVenster::Toon(f_.werkblad(), afdruk);
}

void Hulpmiddelen::SpeedButton25Click(bool neer) {
  if (!neer) {
    if (auto* glas = OpenVenster<VergrootglasVenster>()) glas->close();
    return;
  }
  const auto& kopie = f_.diensten().SchermGebiedKopie;
  if (!kopie || kopie(QRect(0, 0, 1, 1)).isNull()) {
    // The display gives no copy of the screen: said once, and the button stays off.
    SpeedButton25->setChecked(false);
    SpeedButton25->setEnabled(false);
    glasGemeld_ = true;
    ZetTeksten();
    f_.shell().Box(BoxSoort::Informatie, THulp(9463).toStdString());
    return;
  }
  if (OpenVenster<VergrootglasVenster>()) return;
  auto* glas = new VergrootglasVenster(&f_, kopie);
  // At the main window's right edge, 60 pixels under the tool bar.
  auto* balk = f_.findChild<QToolBar*>("ToolBar1");
  const QRect h = f_.geometry();
  glas->move(h.left() + h.width() - glas->width() - 15, h.top() + (balk ? balk->height() : 0) + 60);
  // Closed from itself (a double click on its settings): the button comes up.
  connect(glas, &QObject::destroyed, SpeedButton25, [this] { SpeedButton25->setChecked(false); });
  glas->show();
}

void Hulpmiddelen::ZetToetsenbordMaat(int breedte, int hoogte) { TouchKeyboard1->resize(breedte, hoogte); }

void Hulpmiddelen::PlaatsToetsenbord() {
  // FormResize: the bottom right corner of the workspace, just above the status line.
  const QRect w = f_.werkblad()->geometry();
  TouchKeyboard1->move(w.right() + 1 - TouchKeyboard1->width(), w.bottom() + 1 - TouchKeyboard1->height());
  TouchKeyboard1->raise();
}

void Hulpmiddelen::SpeedButton2Click() {
  TouchKeyBoardVisible = !TouchKeyBoardVisible;
  TouchKeyboard1->setVisible(TouchKeyBoardVisible);
  SpinButton1->setVisible(TouchKeyBoardVisible);
  if (TouchKeyBoardVisible) {
    const ToetsenbordMaat m = ToetsenbordAfmeting(ZoomFactorKeyBoard);
    ZetToetsenbordMaat(m.breedte, m.hoogte);
    PlaatsToetsenbord();
  }
}

void Hulpmiddelen::SpinButton1UpClick() {
  ToetsenbordMaat m;
  const QSize client = f_.werkblad()->size();
  if (ToetsenbordGroter(ZoomFactorKeyBoard, client.width(), client.height(), m)) {
    ZetToetsenbordMaat(m.breedte, m.hoogte);
    PlaatsToetsenbord();
  }
}

void Hulpmiddelen::SpinButton1DownClick() {
  ToetsenbordMaat m;
  const QSize client = f_.werkblad()->size();
  if (ToetsenbordKleiner(ZoomFactorKeyBoard, client.width(), client.height(), m)) ZetToetsenbordMaat(m.breedte, m.hoogte);
  PlaatsToetsenbord();
}

void Hulpmiddelen::BewaarToetsenbord() {
  try {
    SchrijfKeyboardInstellingen({ZoomFactorKeyBoard, TouchKeyBoardVisible});
  } catch (const std::exception&) {
    // The program closes all the same; the keyboard starts as before next time.
  }
}

void RegistreerHulpmiddelen(HoofdVenster& f, VensterDiensten& diensten) {
  diensten.SchermGebiedKopie = KopieerSchermGebied;
  new Hulpmiddelen(f);
}

void HulpmiddelenTeksten(HoofdVenster& f) {
  if (auto* h = f.findChild<Hulpmiddelen*>("Hulpmiddelen", Qt::FindDirectChildrenOnly)) h->ZetTeksten();
}
