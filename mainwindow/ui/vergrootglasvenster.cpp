/*
 * Draws an enlarged copy of the screen round the mouse pointer in a floating window. A timer
 * drives it: each tick reads the pointer and, away from the window, takes a screen copy, scales it
 * and may draw a crosshair over it. With the pointer over the window the tick puts the settings
 * panel in the picture's place. The slider and the check box are read afresh at each refresh, so a
 * change needs no signal of its own. Presses on the panel and on the window itself share one
 * dragging routine.
 */
#include "mainwindow/ui/vergrootglasvenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "mainwindow/ui/schermkopie.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

namespace {
QString TGlas(int positie) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, positie)); }

// A pointer can lie on no screen, in a gap between two monitors for instance; the primary screen
// then stands in. The 1 x 1 rectangle keeps callers going when there is no screen at all.
QRect SchermRondPunt(const QPoint& p) {
  QScreen* s = QGuiApplication::screenAt(p);
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1, 1);
}
}  // namespace

VergrootglasVenster::VergrootglasVenster(QWidget* eigenaar, std::function<QPixmap(const QRect&)> kopie)
    : QWidget(eigenaar, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      schermKopie(std::move(kopie)),
      muisPositie([] { return QCursor::pos(); }),
      schermVan(SchermRondPunt),
      eigenaar_(eigenaar) {
  setObjectName("TVergrootglas");
  // Closing destroys the object, so it must be created with new and no pointer to it may be used
  // after close(). MeldOpen here is paired with MeldGesloten in the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));  // mint green
  setPalette(pal);
  setMinimumSize(158, 177);
  setMaximumSize(350, 350);
  // Image1 and Panel1 do not exist yet, though resizeEvent uses them. Qt holds the resize event of
  // a hidden widget back until it is shown, so the window must not be shown before the constructor
  // is done.
  resize(220, 220);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Presses on the picture go through to the window, whose mousePressEvent starts the drag.
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A thin dark edge: over an even stretch of screen the view would otherwise not be told
  // from what lies around it.
  Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Image1->setLineWidth(1);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  GroupBox1 = new QGroupBox(Panel1);
  GroupBox1->setObjectName("GroupBox1");
  Slider = new QSlider(Qt::Horizontal, GroupBox1);
  Slider->setObjectName("Slider");
  // The slider holds a step, not the factor: position 1 stands above "2 x" and position 4 above "8
  // x".
  Slider->setRange(1, 4);
  Slider->setSingleStep(1);
  Slider->setPageStep(1);
  Slider->setTickPosition(QSlider::TicksBelow);
  Slider->setTickInterval(1);
  Slider->setValue(1);
  auto* groep = new QGridLayout(GroupBox1);
  groep->addWidget(Slider, 0, 0, 1, 4);
  const char* standen[] = {"2 x", "4 x", "6 x", "8 x"};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(standen[i], GroupBox1);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    groep->addWidget(l, 1, i, Qt::AlignHCenter);
  }
  cbSrediste = new QCheckBox(Panel1);
  cbSrediste->setObjectName("cbSrediste");
  auto* paneel = new QVBoxLayout(Panel1);
  paneel->setContentsMargins(4, 4, 4, 4);
  paneel->addWidget(GroupBox1);
  paneel->addWidget(cbSrediste);
  Panel1->adjustSize();
  Panel1->hide();
  // The panel covers part of the window and takes the mouse there, so its events are watched to
  // keep dragging possible. The slider and the check box get no filter and work as usual.
  Panel1->installEventFilter(this);
  GroupBox1->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &VergrootglasVenster::Timer1Timer);

  // FormCreate: the captions and hints; centred on the screen at first.
  setToolTip(TGlas(4030));
  Panel1->setToolTip(TGlas(4031));
  GroupBox1->setTitle(TGlas(9462));
  cbSrediste->setText(TGlas(4029));
  Panel1->adjustSize();
  const QRect scherm = SchermRondPunt(eigenaar ? eigenaar->geometry().center() : QPoint());
  // Half the window is taken off the middle of the screen: on a 1920 x 1080 screen at (0, 0) the
  // centres are (959, 539) and (109, 109), which puts the window at (850, 430).
  move(scherm.center() - rect().center());
  Timer1->start();
}

VergrootglasVenster::~VergrootglasVenster() {
  Timer1->stop();
  MeldGesloten(this);
}

void VergrootglasVenster::Timer1Timer() {
  try {
    // 1. Nothing while the program is minimised.
    if (eigenaar_ && eigenaar_->isMinimized()) return;
    // 2. The pointer over the magnifier: its settings.
    const QPoint muis = muisPositie();
    if (frameGeometry().contains(muis)) {
      Image1->hide();
      Panel1->show();
      Panel1->raise();
      return;
    }
    // 3. The part of the screen round the pointer, kept on the screen.
    Panel1->hide();
    Image1->show();
    // The size inside the frame line: a label of 220 x 220 with an edge of 1 leaves 218 x 218
    // pixels to fill.
    const int W = Image1->contentsRect().width(), H = Image1->contentsRect().height();
    const int p = Slider->value();
    const QRect s = schermVan(muis);
    // The right and lower edges lie one past the last pixel. For a screen 1920 wide from 0 that is
    // 1920, where QRect::right() would give 1919.
    const VergrootRechthoek scherm{s.left(), s.top(), s.left() + s.width(), s.top() + s.height()};
    LaatsteBron = VergrootBron(muis.x(), muis.y(), W, H, p, scherm);
    const QRect bron(LaatsteBron.links, LaatsteBron.boven, LaatsteBron.Breedte(), LaatsteBron.Hoogte());
    // An empty function would throw when called, and the catch below would let every tick try
    // again; a null pixmap leads to the message and stops the timer.
    const QPixmap kopie = schermKopie ? schermKopie(bron) : QPixmap();
    if (kopie.isNull()) {
      // No copy of the screen to be had: said on the view, and no more refreshes.
      Timer1->stop();
      Image1->setPixmap({});
      Image1->setWordWrap(true);
      Image1->setText(TGlas(9463));
      return;
    }
    // 4. Enlarged over the whole view.
    beeld_ = kopie.toImage()
                 .scaled(W, H, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .convertToFormat(QImage::Format_RGB32);
    // 5. The crosshair on the pointer.
    KruisdraadGetekend = cbSrediste->isChecked();
    // Without a crosshair LaatsteKruisdraad keeps its old value, so it counts only while
    // KruisdraadGetekend is true.
    if (KruisdraadGetekend) {
      LaatsteKruisdraad = VergrootKruisdraad(muis.x(), muis.y(), LaatsteBron, W, H, p);
      QPainter verf(&beeld_);
      verf.setPen(Qt::black);
      const Kruisdraad& k = LaatsteKruisdraad;
      verf.drawLine(k.x1, k.e, k.x2, k.e);
      verf.drawLine(k.g, k.y1, k.g, k.y2);
    }
    Image1->setPixmap(QPixmap::fromImage(beeld_));
  } catch (...) {
    // A refresh that fails is skipped; the next one tries again.
  }
}

void VergrootglasVenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Image1->setGeometry(rect());
  // The old picture has the old size; the next tick fills the view again.
  Image1->clear();
  Panel1->adjustSize();
  Panel1->move(Image1->width() / 2 - Panel1->width() / 2, Image1->height() / 2 - Panel1->height() / 2);
}

void VergrootglasVenster::BeginVerplaatsen(const QPoint& globaal) {
  // The window manager moves the window where it can; otherwise the window follows the
  // pointer itself.
  if (QWindow* w = windowHandle(); w && w->startSystemMove()) return;
  slepen_ = true;
  // Remembers where the window was gripped. Pointer at (500, 400) and window at (450, 380) give
  // (50, 20); a move to (510, 405) then puts the window at (460, 385).
  sleepStart_ = globaal - frameGeometry().topLeft();
}

void VergrootglasVenster::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) BeginVerplaatsen(e->globalPosition().toPoint());
  QWidget::mousePressEvent(e);
}

void VergrootglasVenster::mouseMoveEvent(QMouseEvent* e) {
  // After a system move has started slepen_ is still false, so the window is not moved twice.
  if (slepen_) move(e->globalPosition().toPoint() - sleepStart_);
  QWidget::mouseMoveEvent(e);
}

void VergrootglasVenster::mouseReleaseEvent(QMouseEvent* e) {
  slepen_ = false;
  QWidget::mouseReleaseEvent(e);
}

bool VergrootglasVenster::eventFilter(QObject* o, QEvent* e) {
  // close() only schedules the deletion, so returning from here is still possible; true keeps the
  // event from going further to the panel.
  if (o == Panel1 && e->type() == QEvent::MouseButtonDblClick) {
    close();
    return true;
  }
  if ((o == Panel1 || o == GroupBox1) && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton) BeginVerplaatsen(m->globalPosition().toPoint());
    return false;
  }
  if ((o == Panel1 || o == GroupBox1) && e->type() == QEvent::MouseMove && slepen_) {
    move(static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - sleepStart_);
    return false;
  }
  if ((o == Panel1 || o == GroupBox1) && e->type() == QEvent::MouseButtonRelease) slepen_ = false;
  return QWidget::eventFilter(o, e);
}
