#include "loads2d/ui/tform25.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/qtekst.h"
#include "core/ui/schalingvenster.h"
#include "core/ui/vensterplaatsing.h"
#include "core/ui/gevalkeuze.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "loads2d/ui/tform89.h"

TForm25* TForm25::Form25 = nullptr;
int TForm25::typebelasting = 0;
bool TForm25::TabChange25 = false;
std::function<void()> TForm25::VoorspanningWizard;

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The texts of RadioButton1 to RadioButton8.
const int kSoortTekst[9] = {0, 2566, 2567, 2568, 2570, 2571, 2572, 2569, 4990};

}  // namespace

std::array<std::function<StaafBelastingTabel*(Shell&)>, 8>& TForm25::Editors() {
  static std::array<std::function<StaafBelastingTabel*(Shell&)>, 8> e = [] {
    std::array<std::function<StaafBelastingTabel*(Shell&)>, 8> a;
    for (int k = 1; k <= 6; ++k)
      a[static_cast<std::size_t>(k)] = [k](Shell& s) {
        return new StaafBelastingVenster(s, StandaardOpmaak(static_cast<StaafBelastingSoort>(k)));
      };
    a[7] = [](Shell& s) { return new TForm89(s); };
    return a;
  }();
  return e;
}

TForm25::TForm25(Shell& shell, QMdiArea* werkblad, QWidget* parent)
    : QWidget(parent), shell_(shell), werkblad_(werkblad) {
  Form25 = this;
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TForm25");  // bar-load chooser
  setWindowTitle(Q(T(72)));
  setToolTip(Q(T(2564)));
  Model& m = model();
  if (sessie().HuidigBasisBelastingGeval < 0) sessie().HuidigBasisBelastingGeval = 0;
  typebelasting = 0;

  auto* r = new QVBoxLayout(this);
  Label4 = new QLabel(Q(T(2565)), this);
  Label4->setObjectName("Label4");
  r->addWidget(Label4);
  auto* soorten = new QGridLayout();
  for (int k = 1; k <= 8; ++k) {
    auto* b = new QRadioButton(Q(T(kSoortTekst[k])), this);
    b->setObjectName(QString("RadioButton%1").arg(k));
    b->installEventFilter(this);
    RadioButton[static_cast<std::size_t>(k)] = b;
    soorten->addWidget(b, (k - 1) % 4, (k - 1) / 4);
  }
  r->addLayout(soorten);
  RadioButton[1]->setChecked(true);
  BitBtn1 = new QPushButton(Q(T(2573)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  r->addWidget(BitBtn1);

  auto* kop = new QLabel(Q(T(2574)), this);
  kop->setObjectName("Label1");
  r->addWidget(kop);
  Gevallen = new GevalKeuze(this);
  Gevallen->Label2->setText(Q(T(2575)));
  Gevallen->Kies = [this](int g) { return KiesGeval(g); };
  r->addWidget(Gevallen->TabSet1);
  auto* rij = new QHBoxLayout();
  rij->addWidget(Gevallen->Label2);
  rij->addWidget(Gevallen->Label3);
  rij->addWidget(Gevallen->ComboBox1);
  rij->addStretch(1);
  r->addLayout(rij);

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
  BitBtn4->setToolTip(Q(T(4059)));
  BitBtn4->setEnabled(false);  // the moving-load window comes with the load generators
  BitBtn2 = new QPushButton(Q(T(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(T(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(false);
  for (QPushButton* b : {BitBtn4, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  r->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm25::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

  // The chooser always opens on base case 1.
  sessie().HuidigBasisBelastingGeval = 0;
  Gevallen->Vul(std::max(m.AantalBasisBelastingen, 1), 1);
  KleurenAanwezigeBelastingen();
}

TForm25::~TForm25() {
  // A table that outlives the chooser no longer reports to it.
  for (auto& e : editors_)
    if (e) {
      e->NaOK = nullptr;
      e->NaSluiten = nullptr;
    }
  if (Form25 == this) Form25 = nullptr;
}

StaafBelastingTabel* TForm25::Editor(int soort) const {
  if (soort < 1 || soort > 7) return nullptr;
  StaafBelastingTabel* e = editors_[static_cast<std::size_t>(soort)].data();
  return e && !e->Gesloten() ? e : nullptr;
}

void TForm25::OpenSoort(int soort) {
  try {
    if (soort == 8) {
      if (model().Eenheden[0] == 0) {
        if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
        shell_.Waarschuwing(T(5138));
      } else if (VoorspanningWizard) {
        VoorspanningWizard();
      }
      return;
    }
    if (soort < 1 || soort > 7) return;
    const std::size_t k = static_cast<std::size_t>(soort);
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
    if (!Editors()[k]) return;
    typebelasting = soort;
    StaafBelastingTabel* e = Editors()[k](shell_);
    editors_[k] = e;
    QRadioButton* knop = RadioButton[k];
    e->NaOK = [this] {
      typebelasting = 0;
      KleurenAanwezigeBelastingen();
    };
    e->NaSluiten = [this, knop] {
      knop->setEnabled(true);
      if (!sluitend_) KleurenAanwezigeBelastingen();
    };
    knop->setEnabled(false);
    e->Toon(werkblad_);
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
  }
}

void TForm25::BitBtn1Click() {
  for (int k = 1; k <= 8; ++k)
    if (RadioButton[static_cast<std::size_t>(k)]->isChecked()) {
      OpenSoort(k);
      return;
    }
}

bool TForm25::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  TabChange25 = true;
  // 1. Every open table must be able to leave its case; then all of them switch.
  for (int k = 1; k <= 7; ++k)
    if (StaafBelastingTabel* e = Editor(k); e && !e->CellenLeesbaar()) {
      TabChange25 = false;
      return false;
    }
  sessie().HuidigBasisBelastingGeval = geval - 1;
  for (int k = 1; k <= 7; ++k)
    if (StaafBelastingTabel* e = Editor(k)) e->KiesGeval(geval);
  TabChange25 = false;
  KleurenAanwezigeBelastingen();
  return true;
}

void TForm25::KleurenAanwezigeBelastingen() {
  const Model& m = model();
  const int g = sessie().HuidigBasisBelastingGeval + 1;
  for (int k = 1; k <= 8; ++k) {
    bool aanwezig = false;
    if (k <= 6) {
      aanwezig = MaakStaafBelastingLijst(static_cast<StaafBelastingSoort>(k))->Aantal(m, g) > 0;
    } else if (k == 7) {
      const std::size_t i = static_cast<std::size_t>(g - 1);
      aanwezig = i < m.WillekeurigeBelastingAanwezig.size() && m.WillekeurigeBelastingAanwezig[i];
    } else {
      aanwezig = m.VoorspanningAanwezig;
    }
    QRadioButton* b = RadioButton[static_cast<std::size_t>(k)];
    QFont f = b->font();
    f.setBold(true);
    f.setUnderline(aanwezig);
    b->setFont(f);
    b->setStyleSheet(aanwezig ? "QRadioButton { color: green; background: #ffffe1; }" : "QRadioButton { color: black; }");
    b->setToolTip(Q(T(aanwezig ? 2562 : 2563)));
  }
  // Kinds without a table, and the wizard without prestress cables, cannot be chosen.
  for (int k = 1; k <= 7; ++k)
    if (!Editor(k)) RadioButton[static_cast<std::size_t>(k)]->setEnabled(static_cast<bool>(Editors()[static_cast<std::size_t>(k)]));
  RadioButton[8]->setEnabled(VoorspanningBeschikbaar && m.VoorspanningAanwezig && static_cast<bool>(VoorspanningWizard));
}

bool TForm25::SluitTabellen() {
  // Every open table gets its OK, in the order of the kinds; the first refusal stops.
  sluitend_ = true;
  for (int k = 1; k <= 7; ++k) {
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

bool TForm25::BitBtn2Click() {
  if (!SluitTabellen()) return false;
  if (NaSluiten) NaSluiten();
  return SluitVenster(this);
}

void TForm25::closeEvent(QCloseEvent* e) {
  if (!SluitTabellen()) {
    e->ignore();
    return;
  }
  typebelasting = 0;
  if (MenuItemAan) MenuItemAan(true);
  QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
  BewaarVensterPositie(doel ? doel : this, "Form25");
  e->accept();
}

bool TForm25::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int k = 1; k <= 8; ++k)
      if (o == RadioButton[static_cast<std::size_t>(k)]) {
        RadioButton[static_cast<std::size_t>(k)]->setChecked(true);
        OpenSoort(k);
        return true;
      }
  return QWidget::eventFilter(o, e);
}
