/*
 * Shows the program's start window and runs its closing animation. Open closes an earlier window,
 * makes a new one, hands over the two callbacks and centres it. Timer1 runs from construction
 * until closing and flips the example button; Timer3 starts with OK or a key and plays the
 * animation through inzet_, krimpFase_ and tikken_, until it closes the window. The example button
 * closes without it. Both ways end in closeEvent, which stops the timers and takes the window off
 * the list of open ones.
 */
#include "mainwindow/ui/startvenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/shell.h"
#include "files/settingsstore.h"
#include "mainwindow/hulp.h"
#include "mainwindow/schermformaat.h"
#include "mainwindow/ui/hulpopener.h"
#include "mainwindow/ui/mogelijkhedenvenster.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "texts/localizer.h"
#include "windows/ui/cirkelendplaatje.h"
#include "windows/ui/label3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/qtshell.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The flag of the Netherlands, drawn: three bands.
QPixmap StartVlag() {
  // Three bands of 8 pixels fill the height of 24. drawRect with a pen one pixel wide covers one
  // pixel more than its size, hence 35 x 23 for a border around 36 x 24.
  QPixmap p(36, 24);
  QPainter v(&p);
  v.fillRect(0, 0, 36, 8, QColor(174, 28, 40));
  v.fillRect(0, 8, 36, 8, Qt::white);
  v.fillRect(0, 16, 36, 8, QColor(33, 70, 139));
  v.setPen(Qt::gray);
  v.drawRect(0, 0, 35, 23);
  return p;
}

}  // namespace

// Reads the page's address from the settings on each call; callers take an empty answer as no page
// and leave out the link.
std::string WebAdres(const std::string& naam) { return LeesWaarde("Webadressen", naam, ""); }

// Builds the widgets first and gives them most of their texts in the try block at the end. An
// exception there skips the steps after it, but the window is still made and Timer1 still starts.
// The constructor does not register the window; Open does, so Instantie does not find one that was
// only constructed.
StartVenster::StartVenster(Shell& shell, QWidget* parent, std::optional<QSize> scherm)
    // Owned by the main window it stays in front of that window only; alone, in front of all.
    : QWidget(parent, Qt::Dialog | (parent ? Qt::WindowFlags() : Qt::WindowStaysOnTopHint) | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      shell_(shell), eigen_(std::make_unique<QtShell>(this)) {
  setObjectName("TKv2AboutBox");
  setAttribute(Qt::WA_DeleteOnClose);
  const int off = instellingen().TaalOffset;
  auto T = [off](int n) { return Q(TResourceLocalizer::Tekst(off, n)); };

  // The middle column in a raised frame (Bevel1).
  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel1");
  bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bevel->setToolTip(T(390));
  Label3D2 = new Label3D(bevel);
  Label3D2->setObjectName("Label3D2");
  QFont groot("Arial");
  groot.setPointSize(16);
  groot.setBold(true);
  Label3D2->setFont(groot);
  Label3D2->setCursor(Qt::PointingHandCursor);
  Label3D2->setMinimumHeight(32);
  Label4 = new QLabel(bevel);
  Label4->setObjectName("Label4");
  Label3 = new QLabel(bevel);
  Label3->setObjectName("Label3");
  Label3D1 = new Label3D(bevel);
  Label3D1->setObjectName("Label3D1");
  QFont auteur("Arial");
  auteur.setPointSize(13);
  auteur.setBold(true);
  Label3D1->setFont(auteur);
  Label3D1->setMinimumHeight(26);
  Image2 = new QLabel(bevel);
  Image2->setObjectName("Image2");
  Image2->setPixmap(StartVlag());
  // A QLabel has no click signal, so eventFilter turns the mouse release into Image2Click.
  Image2->installEventFilter(this);
  auto* kolom = new QVBoxLayout(bevel);
  kolom->addWidget(Label3D2);
  kolom->addWidget(Label4);
  kolom->addSpacing(8);
  kolom->addWidget(Label3);
  kolom->addWidget(Label3D1);
  kolom->addSpacing(8);
  kolom->addWidget(Image2, 0, Qt::AlignLeft);

  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  OKButton = new QPushButton(this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setAutoDefault(false);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setAutoDefault(false);
  BitBtn2->installEventFilter(this);
  auto* knoppen = new QVBoxLayout;
  knoppen->addWidget(OKButton);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addStretch();

  CirclingImage1 = new CirkelendPlaatje(this);
  CirclingImage1->setObjectName("CirclingImage1");
  CirclingImage1->setAutoFillBackground(true);
  QPalette pal = CirclingImage1->palette();
  pal.setColor(QPalette::Window, palette().color(QPalette::Highlight));
  CirclingImage1->setPalette(pal);
  CirclingImage1->setFixedHeight(44);
  CirclingImage1->SetDelay(2);
  CirclingImage1->SetGranularity(3);
  CirclingImage1->SetUseApplicationIcon(true);

  // Wide enough for its caption.
  setMinimumWidth(QFontMetrics(font()).horizontalAdvance(Q(TResourceLocalizer::Tekst(off, 388))) + 160);
  auto* rooster = new QGridLayout(this);
  rooster->addWidget(bevel, 0, 0);
  rooster->addLayout(knoppen, 0, 1);
  rooster->addWidget(SpeedButton1, 1, 0, Qt::AlignLeft);
  rooster->addWidget(CirclingImage1, 2, 0, 1, 2);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(250);
  Timer3 = new QTimer(this);
  Timer3->setObjectName("Timer3");
  Timer3->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &StartVenster::Timer1Tick);
  connect(Timer3, &QTimer::timeout, this, &StartVenster::Timer3Tick);
  connect(OKButton, &QPushButton::clicked, this, &StartVenster::OkButtonClick);
  connect(SpeedButton1, &QToolButton::clicked, this, &StartVenster::SpeedButton1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &StartVenster::BitBtn2Click);
  connect(Label3D2, &Label3D::clicked, this, &StartVenster::Label3D2Click);
  connect(BitBtn1, &QPushButton::clicked, this,
          [this] { ToonHelpContext(1000, instellingen().TaalKeuzeNr, HulpOpenen(shell_), *eigen_); });

  // FormCreate; nothing of it stops the window.
  try {
    // 1.
    int oudeBreedte = 0;
    AanpassenFormaatFormulier(this, oudeBreedte);
    Timer3->stop();
    krimpFase_ = false;
    tikken_ = 0;
    // 2. Captions and hints.
    setWindowTitle(T(388));
    setToolTip(T(389));
    Label3D2->setText(T(387) + Q(std::string(ProgrammaVersie)));
    const std::string versies = WebAdres("Versies");
    if (!versies.empty()) Label3D2->setToolTip(Q(versies));
    // The word size of this build in text 396, "(32 bits version)".
    Label4->setText(T(396).replace("32", QString::number(QSysInfo::WordSize)));
    Label3->setText(T(395));
    Label3D1->setText(T(9185));
    Image2->setToolTip(T(403));
    SpeedButton1->setText(T(399));
    SpeedButton1->setToolTip(T(400));
    OKButton->setText(T(364));
    OKButton->setToolTip(T(397));
    BitBtn1->setText(T(363));
    BitBtn1->setToolTip(T(391));
    BitBtn2->setText(T(393));
    BitBtn2->setToolTip(T(392));
    CirclingImage1->setToolTip(T(401));
    // 3.-4. The screen.
    QSize maat = scherm.value_or(QSize());
    // A size given by the caller replaces that of the primary screen. Without either, `maat` keeps
    // the invalid size of a default QSize, -1 x -1, and the screen checks below are skipped.
    if (!scherm) {
      if (const QScreen* s = QGuiApplication::primaryScreen()) maat = s->size();
    }
    if (maat.isValid()) {
      if (IsVGAScherm(maat.width())) shell_.Box(BoxSoort::Fout, TResourceLocalizer::Tekst(off, 404));
      ControleerSchermformaat(maat.width(), maat.height());
    }
    // 5. The flag is a link only when its page is set.
    if (!WebAdres("Vlag").empty()) Image2->setCursor(Qt::PointingHandCursor);
  } catch (...) {
  }
  Timer1->start();
}

// After a normal close closeEvent has already reported this; the call here covers a window
// destroyed without being closed, as when its parent is deleted.
StartVenster::~StartVenster() { MeldGesloten(this); }

StartVenster* StartVenster::Instantie() { return OpenVenster<StartVenster>(); }

StartVenster* StartVenster::Open(Shell& shell, std::function<void()> voorbeeld, std::function<void()> versieControle,
                                 QWidget* hoofdvenster) {
  // closeEvent unregisters the old window during close(), while WA_DeleteOnClose deletes the
  // object later; the new one can therefore be registered straight away.
  if (StartVenster* oud = OpenVenster<StartVenster>()) oud->close();
  auto* v = new StartVenster(shell, hoofdvenster);
  v->VoorbeeldOpenen = std::move(voorbeeld);
  v->VersieControle = std::move(versieControle);
  MeldOpen(v);
  ToonOpScherm(v);
  // Centred on the screen.
  if (const QScreen* s = v->screen()) {
    // Done after showing, when the frame is known: frameGeometry includes the title bar, and
    // availableGeometry leaves out task bars.
    QRect r = v->frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    v->move(r.topLeft());
  }
  return v;
}

void StartVenster::showEvent(QShowEvent* e) {
  // FormActivate: the version again.
  Label3D2->setText(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 387) + std::string(ProgrammaVersie)));
  QWidget::showEvent(e);
}

void StartVenster::Timer1Tick() {
  // The example button's arrow goes to the other side: blue on the right, red on the left.
  // The colour goes through the palette: a style sheet set anew at every tick, together with
  // the change of direction, made the button deaf to a real mouse click.
  const bool rechts = SpeedButton1->layoutDirection() == Qt::LeftToRight;
  SpeedButton1->setLayoutDirection(rechts ? Qt::RightToLeft : Qt::LeftToRight);
  QPalette p = SpeedButton1->palette();
  const QColor kleur = rechts ? Qt::blue : Qt::red;
  p.setColor(QPalette::ButtonText, kleur);
  p.setColor(QPalette::WindowText, kleur);
  SpeedButton1->setPalette(p);
}

// Does not close the window itself but starts the animation, whose last tick does. The split phase
// comes first, as the constructor left krimpFase_ false.
void StartVenster::OkButtonClick() {
  inzet_ = 1;
  Timer3->start();
}

// Traced for a window 400 wide: the gap's half width grows 11, 21, ... and is 201 at tick 20, past
// the middle at 200, so the shrink phase begins with tick 21. There the inset starts again at 11
// and is 301 at tick 50, when the window closes. By then about 2.5 seconds have passed and the
// window has moved 250 pixels right and down. A narrower window can change phase more often within
// the same 50 ticks.
void StartVenster::Timer3Tick() {
  try {
    const int W = width(), H = height();
    // 1.
    move(pos() + QPoint(5, 5));
    ++tikken_;
    // 2. The shrink phase: a rounded rectangle that grows smaller.
    if (krimpFase_) {
      inzet_ += 10;
      QPainterPath pad;
      pad.addRoundedRect(QRectF(inzet_, inzet_, W - 2 * inzet_, H - 2 * inzet_), 10, 10);
      setMask(QRegion(pad.toFillPolygon().toPolygon()));
    }
    // 3.
    if (W <= inzet_) {
      // The inset has reached the window's width. As the flag is cleared here, the split phase
      // below begins in this same tick, with 11.
      krimpFase_ = false;
      inzet_ = 1;
    }
    // 4. The split phase: a gap that opens in the middle.
    if (!krimpFase_) {
      inzet_ += 10;
      const int half = W / 2;
      QRegion r(QRect(QPoint(0, 0), QPoint(std::max(0, half - inzet_), H)));
      r += QRegion(QRect(QPoint(half + inzet_, 0), QPoint(W, H)));
      setMask(r);
      if (half <= inzet_) {
        krimpFase_ = true;
        inzet_ = 1;
      }
    }
    // 5.
    if (tikken_ >= 50) {
      // The count runs over both phases together, so the duration does not depend on the window's
      // width.
      Timer3->stop();
      close();
    }
  } catch (...) {
  }
}

// Closes at once, without the animation. The object outlives close(), as the deletion by
// WA_DeleteOnClose waits for the event loop.
void StartVenster::SpeedButton1Click() {
  if (VoorbeeldOpenen) VoorbeeldOpenen();
  close();
}

void StartVenster::BitBtn2Click() { MogelijkhedenVenster::Open(nullptr, this); }

void StartVenster::Label3D2Click() {
  if (VersieControle) VersieControle();
}

void StartVenster::Image2Click() {
  const std::string adres = WebAdres("Vlag");
  if (adres.empty()) return;
  if (!QDesktopServices::openUrl(QUrl(Q(adres)))) {
    const int off = instellingen().TaalOffset;
    eigen_->Box(BoxSoort::Fout, TResourceLocalizer::Tekst(off, 405), BoxKnoppen::OK, TResourceLocalizer::Tekst(off, 317));
  }
}

// Enter and Leave are only observed and still reach BitBtn2; the release on Image2 ends here with
// true, so the label does not get it.
bool StartVenster::eventFilter(QObject* o, QEvent* e) {
  if (o == BitBtn2 && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
    BitBtn2->setStyleSheet(e->type() == QEvent::Enter ? "QPushButton { color: blue; }" : QString());
  } else if (o == Image2 && e->type() == QEvent::MouseButtonRelease) {
    Image2Click();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void StartVenster::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    // While the animation runs, these keys are swallowed without effect: OkButtonClick would set
    // inzet_ back to 1 and make the current phase begin anew.
    if (!Timer3->isActive()) OkButtonClick();
    return;
  }
  QWidget::keyPressEvent(e);
}

void StartVenster::closeEvent(QCloseEvent* e) {
  // Deletion comes later than closing, so a timer left running could still tick on the closed
  // window.
  Timer1->stop();
  Timer3->stop();
  MogelijkhedenVenster::SluitOpen();
  MeldGesloten(this);
  QWidget::closeEvent(e);
}
