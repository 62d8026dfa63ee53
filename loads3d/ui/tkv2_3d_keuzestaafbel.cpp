#include "loads3d/ui/tkv2_3d_keuzestaafbel.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/qtekst.h"
#include "core/ui/schalingvenster.h"
#include "core/ui/staafbelastingtabel.h"
#include "core/ui/vensterplaatsing.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/tdriedpuntlastinvoer.h"
#include "loads3d/ui/tform101.h"
#include "loads3d/ui/tform3dwilbel.h"
#include "loads3d/ui/tkv2_3dtempbel.h"

TKV2_3D_Keuzestaafbel* TKV2_3D_Keuzestaafbel::KV2_3D_Keuzestaafbel = nullptr;
std::function<void()> TKV2_3D_Keuzestaafbel::AardbevingVenster;

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The texts of RadioButton1 to RadioButton5.
const int kSoortTekst[6] = {0, 2566, 3236, 2570, 3237, 4616};

std::string NietBeschikbaar() {
  return EigenTekst(instellingen().TaalOffset, "Het venster van de aardbevingsbelasting is nog niet beschikbaar.",
                    "The earthquake load window is not available yet.",
                    "Das Fenster der Erdbebenlast ist noch nicht verfügbar.");
}

}  // namespace

TKV2_3D_Keuzestaafbel::TKV2_3D_Keuzestaafbel(Shell& shell, QMdiArea* werkblad, QWidget* parent)
    : QWidget(parent), shell_(shell), werkblad_(werkblad) {
  KV2_3D_Keuzestaafbel = this;
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TKV2_3D_Keuzestaafbel");  // 3D bar-load chooser
  setWindowTitle(Q(T(72)));
  setToolTip(Q(T(2564)));

  auto* r = new QVBoxLayout(this);
  Label4 = new QLabel(Q(T(2565)), this);
  Label4->setObjectName("Label4");
  r->addWidget(Label4);
  for (int k = 1; k <= 5; ++k) {
    auto* b = new QRadioButton(Q(T(kSoortTekst[k])), this);
    b->setObjectName(QString("RadioButton%1").arg(k));
    b->installEventFilter(this);
    RadioButton[static_cast<std::size_t>(k)] = b;
    r->addWidget(b);
  }
  RadioButton[1]->setChecked(true);
  BitBtn1 = new QPushButton(Q(T(2573)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  r->addWidget(BitBtn1);
  Label5 = new QLabel(Q(T(2576)), this);
  Label5->setObjectName("Label5");
  Label5->setToolTip(Q(T(4905)));
  Label5->setWordWrap(true);
  r->addWidget(Label5);
  LabelEffect7 = new QLabel(Q(T(436)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: navy;");
  r->addWidget(LabelEffect7);
  auto* knoppen = new QHBoxLayout();
  BitBtn4 = new QPushButton(Q(T(4058)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setEnabled(false);  // the moving-load window comes with the load generators
  BitBtn2 = new QPushButton(Q(T(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(T(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(false);
  for (QPushButton* b : {BitBtn4, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  r->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &TKV2_3D_Keuzestaafbel::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

  KleurenStaafbelastingen();
}

TKV2_3D_Keuzestaafbel::~TKV2_3D_Keuzestaafbel() {
  for (auto& e : editors_)
    if (e) {
      e->NaOK = nullptr;
      e->NaSluiten = nullptr;
    }
  if (KV2_3D_Keuzestaafbel == this) KV2_3D_Keuzestaafbel = nullptr;
}

StaafBelastingTabel* TKV2_3D_Keuzestaafbel::Editor(int soort) const {
  if (soort < 1 || soort > 4) return nullptr;
  StaafBelastingTabel* e = editors_[static_cast<std::size_t>(soort)].data();
  return e && !e->Gesloten() ? e : nullptr;
}

void TKV2_3D_Keuzestaafbel::OpenSoort(int soort) {
  try {
    if (soort == 5) {
      if (AardbevingVenster)
        AardbevingVenster();
      else
        shell_.Informatie(NietBeschikbaar());
      return;
    }
    if (soort < 1 || soort > 4) return;
    // An open table comes to the front.
    if (StaafBelastingTabel* e = Editor(soort)) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(e->parentWidget())) {
        sub->showNormal();
        if (werkblad_) werkblad_->setActiveSubWindow(sub);
      } else {
        e->showNormal();
        e->activateWindow();
      }
      return;
    }
    StaafBelastingTabel* e = nullptr;
    switch (soort) {
      case 1: e = new TForm101(shell_); break;
      case 2: e = new TKv2_3DTempBel(shell_); break;
      case 3: e = new TDrieDPuntLastInvoer(shell_); break;
      default: e = new TForm3DWilBel(shell_); break;
    }
    editors_[static_cast<std::size_t>(soort)] = e;
    QRadioButton* knop = RadioButton[static_cast<std::size_t>(soort)];
    e->NaOK = [this] { KleurenStaafbelastingen(); };
    e->NaSluiten = [this, knop] {
      knop->setEnabled(true);
      if (!sluitend_) KleurenStaafbelastingen();
    };
    knop->setEnabled(false);
    e->Toon(werkblad_);
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
  }
}

void TKV2_3D_Keuzestaafbel::BitBtn1Click() {
  for (int k = 1; k <= 5; ++k)
    if (RadioButton[static_cast<std::size_t>(k)]->isChecked()) {
      OpenSoort(k);
      return;
    }
}

void TKV2_3D_Keuzestaafbel::KleurenStaafbelastingen() {
  const std::array<bool, 5> aanwezig = AanwezigeStaafbelastingen3D(model());
  for (int k = 1; k <= 5; ++k) {
    const bool a = aanwezig[static_cast<std::size_t>(k - 1)];
    QRadioButton* b = RadioButton[static_cast<std::size_t>(k)];
    QFont f = b->font();
    f.setBold(true);
    f.setUnderline(a);
    b->setFont(f);
    b->setStyleSheet(a ? "QRadioButton { color: green; background: #ffffe1; }" : "QRadioButton { color: black; }");
    b->setToolTip(Q(T(a ? 2562 : 2563)) + (k == 5 && !AardbevingVenster ? Q("; " + NietBeschikbaar()) : QString()));
  }
}

bool TKV2_3D_Keuzestaafbel::SluitTabellen() {
  // Every open table gets its OK, in the order of the kinds; the first refusal stops.
  sluitend_ = true;
  for (int k = 1; k <= 4; ++k) {
    StaafBelastingTabel* e = Editor(k);
    if (!e) continue;
    e->BitBtn1Click();
    if (!e->Gesloten()) {
      sluitend_ = false;
      return false;
    }
  }
  sluitend_ = false;
  return true;
}

bool TKV2_3D_Keuzestaafbel::BitBtn2Click() {
  if (!SluitTabellen()) return false;
  if (NaSluiten) NaSluiten();
  return SluitVenster(this);
}

void TKV2_3D_Keuzestaafbel::closeEvent(QCloseEvent* e) {
  if (!SluitTabellen()) {
    e->ignore();
    return;
  }
  if (MenuItemAan) MenuItemAan(true);
  QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
  BewaarVensterPositie(doel ? doel : this, "KV2_3D_Keuzestaafbel");
  e->accept();
}

bool TKV2_3D_Keuzestaafbel::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int k = 1; k <= 5; ++k)
      if (o == RadioButton[static_cast<std::size_t>(k)]) {
        RadioButton[static_cast<std::size_t>(k)]->setChecked(true);
        OpenSoort(k);
        return true;
      }
  return QWidget::eventFilter(o, e);
}
