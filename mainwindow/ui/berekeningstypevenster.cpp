#include "mainwindow/ui/berekeningstypevenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculation/rekenwegkeuze.h"
#include "calculation/ui/document.h"
#include "core/shell.h"
#include "input2d/ui/afwijkingenvenster.h"
#include "mainwindow/dimensiewissel.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TsBt(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
QString TBt(int n) { return Q(TsBt(n)); }
bool Is2DBt(const Model& m) { return m.ProgrammaModus == "Kalvo2D"; }

// Items of the type list.
constexpr int kStatisch = 0, kEigen = 1, kGeometrischNL = 2, kInvloedslijnen = 3;
}  // namespace

BerekeningsTypeVenster* BerekeningsTypeVenster::Open(Omgeving omgeving, QWidget* ouder) {
  if (auto* open = OpenVenster<BerekeningsTypeVenster>()) open->Sluit();
  auto* w = new BerekeningsTypeVenster(std::move(omgeving), ouder ? ouder->window() : nullptr);
  w->FormActivate();
  HerstelVensterPositie(w, "Form86");
  ToonOpScherm(w);
  return w;
}

std::string BerekeningsTypeVenster::NietBeschikbaar(int item, bool drieD) {
  // A model with only the switches that choose the road, as OK would set them.
  Model proef;
  proef.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
  proef.StatischeBerekening = proef.StatischeBerekening3D = item != kEigen;
  proef.GeometrischNietLineair2D = !drieD && item == kGeometrischNL;
  proef.GeometrischNietLineair3D = drieD && item == kGeometrischNL;
  proef.PlastischeScharnierenBerekenen = false;
  proef.Aardbeving.Ingeschakeld = false;
  proef.AantalInvloedslijnen = item == kInvloedslijnen ? 2 : 0;
  return NietBeschikbaarMelding(proef, instellingen().TaalOffset);
}

BerekeningsTypeVenster::BerekeningsTypeVenster(Omgeving omgeving, QWidget* parent) : QDialog(parent), omgeving_(std::move(omgeving)) {
  setObjectName("TForm86");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  RadioGroup2 = new QGroupBox(this);
  RadioGroup2->setObjectName("RadioGroup2");
  Groep2 = new QButtonGroup(this);
  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName("RadioGroup1");
  Groep1 = new QButtonGroup(this);
  new QVBoxLayout(RadioGroup2);
  auto* soorten = new QVBoxLayout(RadioGroup1);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setEnabled(false);
  // The mass-matrix box stands under the natural-frequency item, indented.
  CheckBox2 = new QCheckBox(RadioGroup1);
  CheckBox2->setObjectName("CheckBox2");
  auto* massa = new QHBoxLayout;
  massa->addSpacing(24);
  massa->addWidget(CheckBox2);
  soorten->addLayout(massa);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn4 = new QPushButton(this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");

  auto* boven = new QHBoxLayout;
  boven->addWidget(RadioGroup2);
  boven->addWidget(CheckBox1, 0, Qt::AlignTop);
  boven->addStretch();
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn4);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn3);
  auto* hoofd = new QVBoxLayout(this);
  hoofd->addLayout(boven);
  hoofd->addWidget(RadioGroup1);
  hoofd->addLayout(knoppen);
  // The window takes the size its list needs, also when the list or the box changes.
  hoofd->setSizeConstraint(QLayout::SetFixedSize);

  connect(BitBtn1, &QPushButton::clicked, this, &BerekeningsTypeVenster::OKClick);
  connect(BitBtn4, &QPushButton::clicked, this, &BerekeningsTypeVenster::AnnulerenClick);
  VerbindHelpKnop(BitBtn3);
  connect(Groep2, &QButtonGroup::idClicked, this, [this](int) { ModusClick(); });
  connect(Groep1, &QButtonGroup::idClicked, this, [this](int) { BerekeningsTypeClick(); });
  connect(CheckBox1, &QCheckBox::clicked, this, &BerekeningsTypeVenster::SchijvenClick);

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  EmergencyClose = true;
  const Model& m = omgeving_.document->model();
  SchijfBerekenen2DVorig = m.SchijvenBerekenen;
  setWindowTitle(TBt(156));
  setToolTip(TBt(156));
  RadioGroup2->setTitle(TBt(2649));
  VulGroep(RadioGroup2, Groep2, {TBt(9), TBt(564)}, 0);
  CheckBox1->setText(TBt(2650));
  CheckBox1->setToolTip(TBt(2651));
  CheckBox2->setText(TBt(4648));
  BitBtn1->setText("&OK");
  BitBtn4->setText(TBt(383));
  BitBtn3->setText(TBt(363));
  AanpassenRadioGroup1();
  ZetItemIndex(Groep2, Is2DBt(m) ? 0 : 1);
  ModusClick();
  CheckBox2->setVisible(false);
  CheckBox1->setChecked(m.SchijvenBerekenen);
  CheckBox2->setChecked(!m.GeconcentreerdeMassamatrix);
  MeldOpen(this);
}

BerekeningsTypeVenster::~BerekeningsTypeVenster() {
  MeldGesloten(this);
}

void BerekeningsTypeVenster::VulGroep(QGroupBox* box, QButtonGroup* groep, const QStringList& items, int voor) {
  for (QAbstractButton* b : groep->buttons()) {
    groep->removeButton(b);
    delete b;
  }
  groep->setExclusive(false);  // so that no item is selected after a rebuild
  auto* lijst = static_cast<QBoxLayout*>(box->layout());
  for (int i = 0; i < items.size(); ++i) {
    auto* r = new QRadioButton(items[i], box);
    r->setObjectName(QString("%1_%2").arg(box->objectName()).arg(i));
    groep->addButton(r, i);
    // The items stand before the `voor` last entries of the box (the mass-matrix box).
    lijst->insertWidget(lijst->count() - voor, r);
  }
  groep->setExclusive(true);
}

int BerekeningsTypeVenster::ItemIndex(const QButtonGroup* groep) const { return groep->checkedId(); }

void BerekeningsTypeVenster::ZetItemIndex(QButtonGroup* groep, int index) {
  if (QAbstractButton* b = groep->button(index)) {
    b->setChecked(true);
  } else if (QAbstractButton* c = groep->checkedButton()) {
    groep->setExclusive(false);
    c->setChecked(false);
    groep->setExclusive(true);
  }
}

bool BerekeningsTypeVenster::GekozenDrieD() const {
  const int modus = ItemIndex(Groep2);
  return modus < 0 ? !Is2DBt(omgeving_.document->model()) : modus == 1;
}

void BerekeningsTypeVenster::AanpassenRadioGroup1() {
  const Model& m = omgeving_.document->model();
  const bool drieD = GekozenDrieD();
  QStringList items{TBt(2646), TBt(2647), TBt(2644)};
  if (!drieD) {
    // The influence lines belong to the 2D example in memory; a switch from 3D starts a
    // new model, which is no example.
    if (omgeving_.document->sessie().Voorbeeld && Is2DBt(m)) items << TBt(2652);
    if (m.SchijvenBerekenen) items[1] = TBt(2641), items[2] = TBt(2642);
  }
  VulGroep(RadioGroup1, Groep1, items, 1);
  // A kind without a calculation road is shown, but cannot be chosen.
  for (QAbstractButton* b : Groep1->buttons()) {
    const std::string waarom = NietBeschikbaar(Groep1->id(b), drieD);
    b->setEnabled(waarom.empty());
    b->setToolTip(Q(waarom));
  }
}

namespace {

/// The item of the kind the model holds for the dimension `drieD`.
int ModelItem(const Model& m, bool drieD) {
  if (!drieD) return !m.StatischeBerekening ? kEigen : m.GeometrischNietLineair2D ? kGeometrischNL : kStatisch;
  return m.StatischeBerekening3D && !m.GeometrischNietLineair3D ? kStatisch
         : m.GeometrischNietLineair3D                           ? kGeometrischNL
                                                                : kEigen;
}

}  // namespace

void BerekeningsTypeVenster::FormActivate() {
  AanpassenRadioGroup1();
  RadioGroup1->setEnabled(true);
  ZetItemIndex(Groep1, ModelItem(omgeving_.document->model(), GekozenDrieD()));
  BerekeningsTypeClick();
  CheckBox1->setVisible(SchijvenBeschikbaar);
}

bool BerekeningsTypeVenster::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(e);
}

void BerekeningsTypeVenster::ModusClick() {
  // The mode itself changes on OK (WisselDimensie): until then the model stays what it is.
  const bool drieD = GekozenDrieD();
  RadioGroup1->setTitle(TBt(drieD ? 4327 : 2645));
  AanpassenRadioGroup1();
  // The list of the other mode starts at the kind the model holds for that mode, so that a
  // switch of mode leaves a choice standing (a kind without a road stays unchosen).
  const int item = ModelItem(omgeving_.document->model(), drieD);
  if (const QAbstractButton* b = Groep1->button(item); b && b->isEnabled()) ZetItemIndex(Groep1, item);
  BerekeningsTypeClick();
  CheckBox1->setVisible(SchijvenBeschikbaar);
}

void BerekeningsTypeVenster::BerekeningsTypeClick() {
  const int item = ItemIndex(Groep1);
  if (item != kStatisch) {
    CheckBox1->setEnabled(false);
    if (CheckBox1->isChecked()) {
      CheckBox1->setChecked(false);
      SchijvenClick();
    }
  } else {
    CheckBox1->setEnabled(true);
  }
  CheckBox2->setVisible(item == kEigen);
}

void BerekeningsTypeVenster::SchijvenClick() {
  omgeving_.document->model().SchijvenBerekenen = CheckBox1->isChecked();
  if (Groep1->button(kEigen)) Groep1->button(kEigen)->setText(CheckBox1->isChecked() ? TBt(2641) : TBt(2643));
  if (Groep1->button(kGeometrischNL))
    Groep1->button(kGeometrischNL)->setText(CheckBox1->isChecked() ? TBt(2642) : TBt(2644));
}

void BerekeningsTypeVenster::OKClick() {
  Shell& shell = *omgeving_.shell;
  try {
    Model& m = omgeving_.document->model();
    const Instellingen& in = instellingen();
    const bool drieD = GekozenDrieD();
    // The kind as chosen, before a question box gives the window back its activation (which
    // selects the model's kind again). A kind that cannot be calculated counts as no choice
    // (its item is disabled).
    const QAbstractButton* gekozen = Groep1->checkedButton();
    const int item = gekozen && gekozen->isEnabled() ? ItemIndex(Groep1) : -1;
    // 1. Another dimension than the model's: a new, empty model, or nothing at all. Without
    //    a kind nothing changes: the window asks for one first.
    if (drieD != !Is2DBt(m)) {
      if (item < 0) {
        if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
        shell.Waarschuwing(TsBt(4328));
        return;
      }
      if (!WisselDimensie(drieD)) return;
    }
    const bool voorbeeld = omgeving_.document->sessie().Voorbeeld;
    auto menu = [&](bool statisch) {
      if (omgeving_.instellenMenuCodes) omgeving_.instellenMenuCodes(statisch);
    };
    auto voorbeeldOpnieuw = [&] {
      if (voorbeeld && omgeving_.keuzeTypeVoorbeeld) omgeving_.keuzeTypeVoorbeeld();
    };
    EmergencyClose = false;
    // 2. The kind.
    if (omgeving_.menuInstellen3D) omgeving_.menuInstellen3D();
    bool sluiten = true;
    if (!drieD) {
      m.SchijvenBerekenen = CheckBox1->isChecked();
      switch (item) {
        case kStatisch:
          m.AantalInvloedslijnen = 0;
          m.StatischeBerekening = true;
          m.GeometrischNietLineair2D = false;
          voorbeeldOpnieuw();
          menu(true);
          m.VermenigvuldigingsfactorNietLineair = 1.0;
          break;
        case kEigen:
          m.AantalInvloedslijnen = 0;
          m.OntwerpOptie.Ingeschakeld = false;
          shell.Waarschuwing(TsBt(2639));
          m.StatischeBerekening = false;
          m.GeometrischNietLineair2D = false;
          voorbeeldOpnieuw();
          menu(false);
          if (m.PlastischeScharnierenBerekenen) {
            shell.Waarschuwing(TsBt(1327));
            m.PlastischeScharnierenBerekenen = false;
          }
          m.GeconcentreerdeMassamatrix = !CheckBox2->isChecked();
          break;
        case kGeometrischNL:
          m.OntwerpOptie.Ingeschakeld = false;
          m.AantalInvloedslijnen = 0;
          m.StatischeBerekening = true;
          m.GeometrischNietLineair2D = true;
          sluiten = NietLineaireInstellingen(InstellenGeometrischNL);
          menu(true);
          break;
        case kInvloedslijnen:
          m.OntwerpOptie.Ingeschakeld = false;
          if (voorbeeld) {
            m.StatischeBerekening = true;
            m.GeometrischNietLineair2D = false;
            m.AantalInvloedslijnen = 2;
            voorbeeldOpnieuw();
            menu(true);
            m.VermenigvuldigingsfactorNietLineair = 1.0;
          } else {
            sluiten = false;
          }
          break;
        default:
          if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
          shell.Waarschuwing(TsBt(4328));
          sluiten = false;
      }
    } else {
      m.GeometrischNietLineair2D = false;
      m.GeometrischNietLineair3D = false;
      switch (item) {
        case kStatisch:
          m.StatischeBerekening3D = true;
          menu(true);
          m.VermenigvuldigingsfactorNietLineair = 1.0;
          break;
        case kEigen:
          m.StatischeBerekening3D = false;
          m.Aardbeving.Ingeschakeld = false;
          m.OntwerpOptie.Ingeschakeld = false;
          m.GeconcentreerdeMassamatrix = !CheckBox2->isChecked();
          shell.Waarschuwing(TsBt(2639));
          menu(false);
          break;
        case kGeometrischNL:
          m.GeometrischNietLineair3D = true;
          m.StatischeBerekening3D = true;
          m.OntwerpOptie.Ingeschakeld = false;
          sluiten = NietLineaireInstellingen(InstellenGeometrischNL3D);
          menu(true);
          break;
        default:
          if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
          shell.Waarschuwing(TsBt(4328));
          sluiten = false;
      }
    }
    MaakTabellenOpMaat(m);
    if (omgeving_.updateMainform) omgeving_.updateMainform();
    if (sluiten) Sluit();
  } catch (const std::exception& e) {
    BehandelFout(e, shell, FoutVorm::Stil);
  }
}

bool BerekeningsTypeVenster::WisselDimensie(bool drieD) {
  Model& m = omgeving_.document->model();
  Shell& shell = *omgeving_.shell;
  auto blijf = [this, &m] {
    ZetItemIndex(Groep2, Is2DBt(m) ? 0 : 1);
    ModusClick();
    return false;
  };
  // 1. A model with nodes or bars: is it to go? Enter says no.
  if (DimensieWisselVraagtEerst(m)) {
    if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    if (!shell.VraagJaNeeStandaardNee(DimensieWisselVraag(drieD, instellingen().TaalOffset), BoxSoort::Waarschuwing))
      return blijf();
    // 2. The usual question to save it; its Cancel keeps the model too.
    if (omgeving_.bewaarOpenModel && !omgeving_.bewaarOpenModel()) return blijf();
  }
  // 3. The new, empty model of the chosen dimension, and the main window's new problem.
  BeginModelVanDimensie(m, instellingen(), omgeving_.document->sessie(), drieD);
  SchijfBerekenen2DVorig = m.SchijvenBerekenen;
  if (omgeving_.nieuwModel) omgeving_.nieuwModel();
  return true;
}

bool BerekeningsTypeVenster::NietLineaireInstellingen(bool& geopend) {
  if (!geopend) {
    if (auto* open = OpenVenster<AfwijkingenVenster>()) open->AnnulerenClick();
    // A window of its own in front of this modal one, so that it takes input.
    auto* instellingen = new AfwijkingenVenster(*omgeving_.document,
                                               omgeving_.diensten ? *omgeving_.diensten : VensterDiensten::Geen(),
                                               *omgeving_.shell, this);
    instellingen->setWindowFlag(Qt::Window);
    instellingen->Toon(nullptr);
    ZetNaast(instellingen, this);  // beside this window, whose second OK the user needs
    geopend = true;
    return false;
  }
  omgeving_.shell->Informatie(TsBt(2640));
  // The settings are taken as their own OK takes them: a refused entry keeps both windows
  // open, so that nothing typed there is lost by closing it.
  if (QPointer<AfwijkingenVenster> open = OpenVenster<AfwijkingenVenster>(); open && open->parentWidget() == this) {
    open->OKClick();
    if (open && open->isVisible()) return false;
  }
  return true;
}

void BerekeningsTypeVenster::AnnulerenClick() {
  EmergencyClose = false;
  omgeving_.document->model().SchijvenBerekenen = SchijfBerekenen2DVorig;
  Sluit();
}

void BerekeningsTypeVenster::reject() { AnnulerenClick(); }

void BerekeningsTypeVenster::Sluit() {
  EmergencyClose = false;
  SluitVenster(this);
}

void BerekeningsTypeVenster::closeEvent(QCloseEvent* e) {
  if (EmergencyClose) {
    const bool ja =
        ZonderNoodvraag::Actief() || omgeving_.shell->VraagJaNeeStandaardNee(TsBt(4430), BoxSoort::Waarschuwing);
    EmergencyClose = true;
    if (!ja) {
      e->ignore();
      return;
    }
  }
  BewaarVensterPositie(this, "Form86");
  // An open settings window of the non-linear calculation goes with this one, as its Cancel
  // (one closed by its OK is only waiting to be deleted).
  if (AfwijkingenVenster* open = OpenVenster<AfwijkingenVenster>(); open && open->parentWidget() == this && open->isVisible())
    open->AnnulerenClick();
  MeldGesloten(this);
  e->accept();
}
