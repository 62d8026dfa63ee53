/*
 * Runs a window in which the user picks a kind of load with a radio button and opens its table, by
 * the button below or by a double click. Kind k belongs to knoppen_[k - 1] and editors_[k]; a kind
 * with a button but no slot in editors_ goes to OpenZonderTabel. An open table reports back
 * through NaOK and NaSluiten, which refresh the colours and release the radio button that was
 * disabled on opening. Closing the window first gives the open tables their OK, and one that stays
 * open keeps the chooser open too.
 */
#include "windows/ui/belastingsoortkiezer.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "core/shell.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/staafbelastingtabel.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string TSoort(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

// editors_ gets one slot more than there are tables, so that kinds 1 to `tabellen` index it
// directly and slot 0 is left unused. The window deletes itself on close, so it must be created
// with new.
BelastingSoortKiezer::BelastingSoortKiezer(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                           QMdiArea* werkblad, QWidget* parent, const char* naam, std::string sectie,
                                           int tabellen)
    : QWidget(parent),
      document_(document),
      shell_(shell),
      diensten_(diensten),
      werkblad_(werkblad),
      sectie_(std::move(sectie)),
      editors_(static_cast<std::size_t>(tabellen) + 1) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(naam);
  setWindowTitle(Q(TSoort(72)));
  setToolTip(Q(TSoort(2564)));
}

Model& BelastingSoortKiezer::model() const { return document_.model(); }

Sessie& BelastingSoortKiezer::sessie() const { return document_.sessie(); }

BelastingSoortKiezer::~BelastingSoortKiezer() {
  // A table that outlives the chooser no longer reports to it.
  for (auto& e : editors_)
    if (e) {
      // Both callbacks capture this chooser; a call after its destruction would use a dead object.
      e->NaOK = nullptr;
      e->NaSluiten = nullptr;
    }
}

// =========================================================================================
// Building
// =========================================================================================

void BelastingSoortKiezer::MaakKop(QVBoxLayout* r) {
  Label4 = new QLabel(Q(TSoort(2565)), this);
  Label4->setObjectName("Label4");
  r->addWidget(Label4);
}

// Text i becomes kind i + 1, so the order of `teksten` fixes the numbering. The list must not be
// empty, because front() needs a button. The event filter is what brings double clicks to
// eventFilter.
std::vector<QRadioButton*> BelastingSoortKiezer::MaakSoortKnoppen(const std::vector<int>& teksten) {
  for (std::size_t i = 0; i < teksten.size(); ++i) {
    auto* b = new QRadioButton(Q(TSoort(teksten[i])), this);
    b->setObjectName(QString("RadioButton%1").arg(i + 1));
    b->installEventFilter(this);
    knoppen_.push_back(b);
  }
  knoppen_.front()->setChecked(true);
  return knoppen_;
}

void BelastingSoortKiezer::MaakOpenKnop(QVBoxLayout* r) {
  BitBtn1 = new QPushButton(Q(TSoort(2573)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  r->addWidget(BitBtn1);
  connect(BitBtn1, &QPushButton::clicked, this, &BelastingSoortKiezer::OpenClick);
}

void BelastingSoortKiezer::MaakOnderkant(QVBoxLayout* r) {
  Label5 = new QLabel(Q(TSoort(2576)), this);
  Label5->setObjectName("Label5");
  Label5->setToolTip(Q(TSoort(4905)));
  Label5->setWordWrap(true);
  r->addWidget(Label5);
  LabelEffect7 = new QLabel(Q(TSoort(436)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: navy;");
  r->addWidget(LabelEffect7);
  auto* knoppen = new QHBoxLayout();
  BitBtn4 = new QPushButton(Q(TSoort(4058)), this);
  BitBtn4->setObjectName("BitBtn4");
  // The moving-load window (TKv2MobieleLast), when the window services open it.
  BitBtn4->setEnabled(static_cast<bool>(diensten_.OpenMobieleLasten));
  BitBtn2 = new QPushButton(Q(TSoort(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TSoort(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  for (QPushButton* b : {BitBtn4, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  r->addLayout(knoppen);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SluitenClick(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    // A click that arrives while SluitTabellen is working through the tables is ignored.
    if (!sluitend_ && diensten_.OpenMobieleLasten) diensten_.OpenMobieleLasten();
  });
}

void BelastingSoortKiezer::KleurSoort(QRadioButton* b, bool aanwezig) {
  QFont f = b->font();
  f.setBold(true);
  f.setUnderline(aanwezig);
  b->setFont(f);
  b->setStyleSheet(aanwezig ? "QRadioButton { color: green; background: #ffffe1; }" : "QRadioButton { color: black; }");
  b->setToolTip(Q(TSoort(aanwezig ? 2562 : 2563)));
}

// =========================================================================================
// The tables
// =========================================================================================

StaafBelastingTabel* BelastingSoortKiezer::Editor(int soort) const {
  // A table that has closed but whose object still exists counts as not open, just like an empty
  // slot or a kind outside the range.
  if (soort < 1 || soort >= static_cast<int>(editors_.size())) return nullptr;
  StaafBelastingTabel* e = editors_[static_cast<std::size_t>(soort)].data();
  return e && !e->Gesloten() ? e : nullptr;
}

void BelastingSoortKiezer::OpenSoort(int soort) {
  try {
    if (soort < 1 || soort > static_cast<int>(knoppen_.size())) return;
    // With three tables editors_ has four slots, so kind 4, if it has a button, takes this path.
    if (soort >= static_cast<int>(editors_.size())) {
      OpenZonderTabel(soort);
      return;
    }
    // An open table comes to the front.
    if (StaafBelastingTabel* e = Editor(soort)) {
      // Inside the work area the table is only the content of a QMdiSubWindow, so the frame must
      // be restored and activated instead of the table.
      if (auto* sub = qobject_cast<QMdiSubWindow*>(e->parentWidget())) {
        sub->showNormal();
        if (werkblad_) werkblad_->setActiveSubWindow(sub);
      } else {
        e->showNormal();
        e->activateWindow();
      }
      return;
    }
    StaafBelastingTabel* e = MaakTabel(soort);
    // Without a table nothing has been registered yet and the radio button stays enabled.
    if (!e) return;
    editors_[static_cast<std::size_t>(soort)] = e;
    QRadioButton* knop = knoppen_[static_cast<std::size_t>(soort - 1)];
    e->NaOK = [this] {
      NaTabelOK();
      Kleuren();
    };
    e->NaSluiten = [this, knop] {
      // Done even while sluitend_ is set, so that after a refused close the kinds whose tables did
      // close can be chosen again.
      knop->setEnabled(true);
      if (!sluitend_) Kleuren();
    };
    // Must come before Toon: if the table closes while it is being shown, NaSluiten enables the
    // button again and nothing disables it afterwards.
    knop->setEnabled(false);
    e->Toon(werkblad_);
  } catch (const std::exception& e) {
    // This runs from a click or a double click, and an exception must not escape into Qt's event
    // handling.
    shell_.Fout(e.what());
  }
}

void BelastingSoortKiezer::OpenClick() {
  for (std::size_t i = 0; i < knoppen_.size(); ++i)
    if (knoppen_[i]->isChecked()) {
      OpenSoort(static_cast<int>(i) + 1);
      return;
    }
}

bool BelastingSoortKiezer::SluitTabellen() {
  // Every open table gets its OK, in the order of the kinds; the first refusal stops.
  sluitend_ = true;
  for (int k = 1; k < static_cast<int>(editors_.size()); ++k) {
    StaafBelastingTabel* e = Editor(k);
    if (!e) continue;
    e->OKClick();
    // A table that is still open after its OK has refused it. Tables handled earlier in the loop
    // stay closed; later ones are not touched.
    if (!e->Gesloten()) {
      sluitend_ = false;
      return false;
    }
  }
  sluitend_ = false;
  return true;
}

bool BelastingSoortKiezer::SluitenClick() {
  if (!SluitTabellen()) return false;
  if (NaSluiten) NaSluiten();
  return SluitVenster(this);
}

void BelastingSoortKiezer::closeEvent(QCloseEvent* e) {
  // Covers a close that does not come through SluitenClick, such as the frame's close button.
  // Ignoring the event keeps the window open, and the steps below are then not carried out.
  if (!SluitTabellen()) {
    e->ignore();
    return;
  }
  BijSluiten();
  if (MenuItemAan) MenuItemAan(true);
  // Inside the work area the position is that of the surrounding QMdiSubWindow; a free window
  // stores its own.
  QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
  BewaarVensterPositie(doel ? doel : this, sectie_);
  e->accept();
}

bool BelastingSoortKiezer::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (std::size_t i = 0; i < knoppen_.size(); ++i)
      if (o == knoppen_[i]) {
        knoppen_[i]->setChecked(true);
        OpenSoort(static_cast<int>(i) + 1);
        // Returning true ends the handling here, so the radio button does not process the double
        // click as well.
        return true;
      }
  return QWidget::eventFilter(o, e);
}
