/*
 * Gathers findings in one window that stays open between calls. MeldingInvoerFout looks up the
 * open instance, or builds, registers and places a new one, then hands the text to Voeg, which
 * numbers it and appends it to the list. The constructor lays out the children in unscaled design
 * pixels and scales the window afterwards; later size changes go through FormResize. Closing
 * stores the position and unregisters the window.
 */
#include "checks/ui/invoerfoutvenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "core/schaling.h"
#include "core/shell.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"


namespace {

// Design: client area 901 × 243; the list and the button keep their distance to the
// right and bottom edges when the window is resized.
constexpr int kBreedte = 901, kHoogte = 243;
}  // namespace

InvoerFoutVenster::InvoerFoutVenster(Shell& shell, QWidget* parent) : QWidget(parent) {
  setObjectName("TForm116");
  // Closing deletes the object, and the numbering in meldingen_ goes with it.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kBreedte, kHoogte);
  QFont vensterFont("Times New Roman");
  vensterFont.setPixelSize(13);
  setFont(vensterFont);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(6, 6, 121, 22);
  QFont kop("Times New Roman");
  kop.setPixelSize(19);
  kop.setBold(true);
  Label1->setFont(kop);
  Label1->setStyleSheet("color: red;");

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(5, 31, 892, 178);
  Memo1->setReadOnly(true);
  // A long finding wraps at the list's edge, so that it reads whole without scrolling
  // sideways (a refusal names its case and bar before it says what is wrong).
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QFont lijst("MS Sans Serif");
  lijst.setPixelSize(11);
  lijst.setBold(true);
  Memo1->setFont(lijst);
  Memo1->setStyleSheet("QPlainTextEdit { background: #FFFF80; color: red; }");

  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(789, 215, 75, 25);
  BitBtn1->setDefault(true);  // Enter closes the window, as in a message box
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });

  Image5 = new QLabel(this);
  Image5->setObjectName("Image5");
  Image5->setGeometry(881, 226, 16, 16);
  Image5->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  const Instellingen& in = instellingen();
  if (in.GeluidBoodschap) shell.Speel(Geluid::Sterretje);
  setWindowTitle(Q(TResourceLocalizer::Tekst(in.TaalOffset, 940)));
  Label1->setText(Q(TResourceLocalizer::Tekst(in.TaalOffset, 941)));
  Label1->adjustSize();
  BitBtn1->setText(Q(TResourceLocalizer::Tekst(in.TaalOffset, 364)));
  // Taken after the scaling, so that sizeHint gives the size as scaled for the screen.
  ontwerp_ = size();
}

QSize InvoerFoutVenster::sizeHint() const { return ontwerp_; }

QSize InvoerFoutVenster::minimumSizeHint() const {
  // The heading, a few lines of the list and the button keep their room.
  return QSize(BitBtn1->width() + Label1->width() + 40, Memo1->y() + 80 + BitBtn1->height());
}

// Covers a window destroyed without a close event, for example together with its parent; after a
// normal close it reports the same window a second time.
InvoerFoutVenster::~InvoerFoutVenster() {
  MeldGesloten(this);
}

void InvoerFoutVenster::MeldingInvoerFout(const std::string& tekst, Shell& shell, QMdiArea* werkblad) {
  auto* venster = OpenVenster<InvoerFoutVenster>();
  if (!venster) {
    if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    venster = new InvoerFoutVenster(shell);
    MeldOpen(venster);
    if (werkblad) {
      ToonInWerkblad(werkblad, venster);
      HerstelVensterPositie(venster, "Form116");
    } else {
      HerstelVensterPositie(venster, "Form116");
      ToonOpScherm(venster);
    }
  }
  venster->Voeg(tekst);
}

void InvoerFoutVenster::Voeg(const std::string& tekst) {
  Memo1->appendPlainText(Q(meldingen_.Voeg(tekst)));
}

// Each distance is a difference of design sizes, scaled by f. At f = 1 a window of 1001 × 343
// gives a list of 1001 - 9 = 992 by 343 - 65 = 278, and the button at (1001 - 112, 343 - 28) =
// (889, 315). The 9 is the list's left margin 5 plus 4 at the right. A window smaller than the
// margins gives the list size 0, not a negative one.
void InvoerFoutVenster::FormResize() {
  const Instellingen& in = instellingen();
  const QScreen* s = QGuiApplication::primaryScreen();
  const double f = VensterSchaalFactor(in.AutomatischeSchermVerhouding, s ? s->geometry().height() : 0,
                                       in.SchermHoogteVerhouding, OntwerpSchermHoogteForms());
  const int W = width(), H = height();
  auto r = [f](int v) { return RondHalfEven(v * f); };
  Memo1->resize(std::max(0, W - r(kBreedte - 892)), std::max(0, H - r(kHoogte - 178)));
  BitBtn1->move(W - r(kBreedte - 789), H - r(kHoogte - 215));
  Image5->move(W - r(kBreedte - 881), H - r(kHoogte - 226));
}

// Qt holds back the resize event of a hidden widget until it is shown, so the resize at the start
// of the constructor does not reach FormResize before the children exist.
void InvoerFoutVenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FormResize();
}

void InvoerFoutVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form116");
  // WA_DeleteOnClose deletes later, not at once, so the window is unregistered here already and
  // not only in the destructor.
  MeldGesloten(this);
  QWidget::closeEvent(e);
}
