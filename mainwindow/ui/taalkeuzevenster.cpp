/*
 * Lets the user choose the program's language and try it before confirming. Flags and radio
 * buttons both lead to KiesTaal, which writes the choice into the shared settings at once and has
 * ZetTeksten redraw the window's captions from them. The constructor therefore remembers the
 * language in force before its own first KiesTaal. OKClick stores the choice and sets bevestigd_;
 * closeEvent puts the remembered language back when that flag is not set.
 */
#include "mainwindow/ui/taalkeuzevenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

#include "core/bezigecursor.h"
#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// A small flag: three bands (horizontal), or the crosses of the English flag.
QIcon TaalKeuzeVlag(int taal) {
  // A new pixmap has undefined contents, so each branch must paint the full area; the three bands
  // of 10 rows add up to its height of 30.
  QPixmap p(48, 30);
  QPainter g(&p);
  const auto banden = [&](QColor a, QColor b, QColor c) {
    g.fillRect(0, 0, 48, 10, a);
    g.fillRect(0, 10, 48, 10, b);
    g.fillRect(0, 20, 48, 10, c);
  };
  if (taal == 0) {
    banden(QColor(174, 28, 40), Qt::white, QColor(33, 70, 139));
  } else if (taal == 2) {
    banden(Qt::black, QColor(221, 0, 0), QColor(255, 206, 0));
  } else {
    // Later strokes cover earlier ones: the diagonals come first, then the white cross, then the
    // red one. The red bar of 6 inside the white bar of 10 leaves a white edge of 2 on either
    // side.
    g.fillRect(p.rect(), QColor(1, 33, 105));
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 6));
    g.drawLine(0, 0, 48, 30);
    g.drawLine(0, 30, 48, 0);
    g.setPen(QPen(QColor(200, 16, 46), 2));
    g.drawLine(0, 0, 48, 30);
    g.drawLine(0, 30, 48, 0);
    g.fillRect(19, 0, 10, 30, Qt::white);
    g.fillRect(0, 10, 48, 10, Qt::white);
    g.fillRect(21, 0, 6, 30, QColor(200, 16, 46));
    g.fillRect(0, 12, 48, 6, QColor(200, 16, 46));
  }
  g.end();
  return QIcon(p);
}

}  // namespace

TaalKeuzeVenster::TaalKeuzeVenster(Omgeving omgeving, QWidget* parent)
    : QWidget(parent), omgeving_(std::move(omgeving)) {
  setObjectName("TTaalKeuzeKalvora");
  setAttribute(Qt::WA_DeleteOnClose);
  Instellingen& in = instellingen();
  // Must come before KiesTaal below, which overwrites both values.
  oudeOffset_ = in.TaalOffset;
  oudeTaalNr_ = in.TaalNr;

  // Position is the language index here, in vlaggen and in TaalKeuzeVlag, and the flag passes it
  // to KiesTaal. The localizer's list must have the same order, or a flag selects another
  // language.
  const char* welkom[] = {"Welkom", "Welcome", "Wilkommen"};
  QToolButton** vlaggen[] = {&Image1, &Image2, &Image3};
  auto* vlagRij = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    auto* v = new QToolButton(this);
    v->setObjectName(QString("Image%1").arg(i + 1));
    v->setIcon(TaalKeuzeVlag(i));
    v->setIconSize(QSize(48, 30));
    v->setAutoRaise(true);
    v->setCursor(Qt::PointingHandCursor);
    v->setToolTip(welkom[i]);
    connect(v, &QToolButton::clicked, this, [this, i] { KiesTaal(i); });
    *vlaggen[i] = v;
    vlagRij->addWidget(v);
  }

  LanguagesRadioGroup = new QGroupBox(this);
  LanguagesRadioGroup->setObjectName("LanguagesRadioGroup");
  groep_ = new QButtonGroup(this);
  auto* groepLay = new QVBoxLayout(LanguagesRadioGroup);
  // The languages of the localizer, each with its text base.
  std::vector<std::pair<std::string, int>> talen;
  TResourceLocalizer::GetLanguages(talen);
  for (std::size_t i = 0; i < talen.size(); ++i) {
    auto* r = new QRadioButton(Q(talen[i].first), LanguagesRadioGroup);
    r->setObjectName(QString("Taal%1").arg(i));
    // The button carries the text base of its language, so KiesTaal needs only the button's id to
    // find it.
    r->setProperty("tekstBasis", talen[i].second);
    groep_->addButton(r, static_cast<int>(i));
    groepLay->addWidget(r);
  }
  // idClicked comes from a click and not from setChecked, so the setChecked in KiesTaal does not
  // call it again.
  connect(groep_, &QButtonGroup::idClicked, this, &TaalKeuzeVenster::KiesTaal);

  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn4 = new QPushButton(this);
  BitBtn4->setObjectName("BitBtn4");
  connect(BitBtn1, &QPushButton::clicked, this, &TaalKeuzeVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape works whichever control in the window has the focus, and takes the same path as a click
  // on Cancel.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, BitBtn2, &QPushButton::click);

  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn4);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(vlagRij);
  lay->addWidget(LanguagesRadioGroup);
  lay->addLayout(knoppen);

  // 1. The language of the settings (English for any number other than 1, 2 or 3).
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // Also gives the group box, Cancel and Help their first captions, as they were created without
  // text.
  KiesTaal(TaalNrVoor(in.TaalKeuzeNr));
  MeldOpen(this);
}

TaalKeuzeVenster::~TaalKeuzeVenster() { MeldGesloten(this); }

// Gives -1 when no button is checked.
int TaalKeuzeVenster::ItemIndex() const { return groep_->checkedId(); }

// Reads the text base from the settings, so the new one must be stored there before the call.
void TaalKeuzeVenster::ZetTeksten() {
  const int taal = instellingen().TaalOffset;
  const auto T = [taal](int n) { return Q(TResourceLocalizer::Tekst(taal, n)); };
  setWindowTitle(T(1));
  LanguagesRadioGroup->setTitle(T(2));
  BitBtn2->setText(T(3));
  BitBtn4->setText(T(4));
}

void TaalKeuzeVenster::KiesTaal(int index) {
  QAbstractButton* b = groep_->button(index);
  // An index without a button leaves the selection and the settings as they were.
  if (!b) return;
  b->setChecked(true);
  // 2. The chosen language at once: every text fetched from now on comes in it.
  Instellingen& in = instellingen();
  in.TaalNr = index;
  in.TaalOffset = b->property("tekstBasis").toInt();
  ZetTeksten();
}

void TaalKeuzeVenster::OKClick() {
  Shell& shell = *omgeving_.shell;
  try {
    // 3. Store the language, re-caption the main window and say so in the new language.
    Instellingen& in = instellingen();
    // With nothing selected the choice falls to index 1. The stored number counts from 1 and
    // TaalNr from 0: German, index 2, is stored as 3.
    const int index = ItemIndex() < 0 ? 1 : ItemIndex();
    in.TaalKeuzeNr = index + 1;
    in.TaalNr = index;
    const BezigeCursor bezig(shell);
    // Set before the store, so that closeEvent keeps the chosen language for this session even
    // when writing throws.
    bevestigd_ = true;
    SchrijfTaalkeuzeNr(in);
    // Called once the settings hold the new language, because the main window takes its captions
    // from it.
    if (omgeving_.taalKeuze) omgeving_.taalKeuze();
    shell.Informatie(TResourceLocalizer::Tekst(in.TaalOffset, 8));
  } catch (const std::exception& e) {
    BehandelFout(e, shell, FoutVorm::OpslagEnBox, FoutEinde::Locatie(104));
  }
  // Also reached after a reported error, so OK closes the window either way.
  SluitVenster(this);
}

void TaalKeuzeVenster::closeEvent(QCloseEvent* e) {
  // 4. Without OK the language the window found comes back.
  if (!bevestigd_) {
    Instellingen& in = instellingen();
    in.TaalOffset = oudeOffset_;
    in.TaalNr = oudeTaalNr_;
  }
  // The position is kept after Cancel as well as after OK.
  BewaarVensterPositie(this, "TaalKeuzeKalvora");
  QWidget::closeEvent(e);
}
