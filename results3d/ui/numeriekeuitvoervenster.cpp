/*
 * Lets the user choose which load cases, combinations, envelopes and bars go into the numeric
 * report, and writes that report or the unity quick scan to a file. Opening builds the controls
 * and fills them from the model and the remembered settings; after that the check boxes decide
 * which range fields show. Applying reads the controls into one set of choices, passes it to the
 * 3D writers or to the 2D writer supplied by the surroundings, and hands the path on for display
 * once the file is written. An earthquake result counts as one extra base case throughout, and a
 * busy flag keeps the window from closing or starting again while a report is being written.
 */
#include "results3d/ui/numeriekeuitvoervenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "core/algemeen.h"
#include "core/bezigecursor.h"
#include "core/shell.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/welvingzijde.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/numeriekrapport3d.h"
#include "results3d/omhullendenrapport3d.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/informatienotitie.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterhulp.h"


namespace {

int Taal() { return instellingen().TaalOffset; }
std::string TsNu(int n) { return TResourceLocalizer::Tekst(Taal(), n); }
QString TNu(int n) { return Q(TsNu(n)); }

std::string NietBeschikbaar2D() {
  return EigenTekst(Taal(), "Het numerieke rapport van vlakke raamwerken is in deze versie van het programma niet beschikbaar.",
                    "The numeric report of plane frames is not available in this version of the program.",
                    "Der numerische Bericht ebener Stabwerke ist in dieser Programmversion nicht verfügbar.");
}

// The default output folder (never the folder the program was started from).
std::string StandaardMap() { return UitvoerMap(instellingen().DefaultDirectory, uitvoerMappen()); }

// True as soon as one bar has both a non-zero Iw and one of the six listed side letters. Both must
// hold for the same bar: Iw on bar 1 and a listed letter on bar 2, where Iw is 0, gives false.
bool HeeftWelving(const Model& m) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const char c = WelvingZijdeVan(m, b);
    if (SE(m, b, SE3D::Iw) != 0 && (c == 'B' || c == 'L' || c == 'R' || c == 'b' || c == 'l' || c == 'r'))
      return true;
  }
  return false;
}

// A control with its object name.
QWidget* NuBenoemd(QWidget* w, const char* n) {
  // The result is a plain QWidget pointer, so callers cast it back. That static_cast is right
  // because the control is created in the same expression with the type it is cast to.
  w->setObjectName(n);
  return w;
}

QLabel* NuLabel(QWidget* ouder, const QString& tekst, const char* n = nullptr) {
  auto* l = new QLabel(tekst, ouder);
  if (n) l->setObjectName(n);
  return l;
}

QLineEdit* NuVeld(QWidget* ouder, const char* n) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(n);
  e->setMinimumWidth(160);
  return e;
}

}  // namespace

// Returns the new window, or nullptr after a message when the model is a plane frame and no 2D
// writer was supplied. With a work area the window is placed in a subwindow, otherwise it stands
// on its own. The document is held by reference and must outlive the window.
NumeriekeUitvoerVenster* NumeriekeUitvoerVenster::Open(InvoerDocument& document, Omgeving omgeving,
                                                       QMdiArea* werkblad) {
  if (document.model().ProgrammaModus != "Kalvo3D" && !omgeving.schrijf2D) {
    if (omgeving.shell) omgeving.shell->Informatie(NietBeschikbaar2D());
    return nullptr;
  }
  if (OpenVenster<NumeriekeUitvoerVenster>()) {
    // Inside a work area the frame has to be closed along with its content; closing just the inner
    // widget would leave an empty subwindow behind.
    if (QWidget* sub = OpenVenster<NumeriekeUitvoerVenster>()->parentWidget(); sub && qobject_cast<QMdiSubWindow*>(sub)) sub->close();
    else OpenVenster<NumeriekeUitvoerVenster>()->close();
  }
  // The surroundings are moved into the window here, so the tests on schrijf2D and shell have to
  // come before this line.
  auto* w = new NumeriekeUitvoerVenster(document, std::move(omgeving));
  if (werkblad) {
    QMdiSubWindow* sub = werkblad->addSubWindow(w);
    // Closing the frame deletes it, and as its child this window goes with it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(sub->sizeHint().expandedTo(sub->minimumSizeHint()));
    sub->show();
  } else {
    w->resize(w->sizeHint());
    w->show();
  }
  w->FormActivate();
  return w;
}

Model& NumeriekeUitvoerVenster::model() const { return document_.model(); }

Sessie& NumeriekeUitvoerVenster::sessie() const { return document_.sessie(); }

// The order of the steps matters. The range panels yield the label width that the sections row
// needs, the layout needs the controls to exist, and the connections are made before the values
// are filled in. Filling after connecting does no harm, because setChecked and setText do not emit
// the clicked and textEdited signals that are connected.
NumeriekeUitvoerVenster::NumeriekeUitvoerVenster(InvoerDocument& document, Omgeving omgeving, QWidget* parent)
    : QWidget(parent), document_(document), omgeving_(std::move(omgeving)) {
  setObjectName("TForm54");
  setAttribute(Qt::WA_DeleteOnClose);
  MaakUitvoerKeuze();
  const int kopBreedte = MaakBereikPanelen();
  QHBoxLayout* sneden = MaakSneden(kopBreedte);
  MaakMeldingen();
  QHBoxLayout* knoppen = MaakKnoppen();
  Indelen(sneden, knoppen);
  Verbind();
  VulBeginwaarden();
  // A change of the model (bars divided, cases added) changes the counts and ranges offered.
  connect(&document_, &InvoerDocument::ModelGewijzigd, this, &NumeriekeUitvoerVenster::ToonAantallen);
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // Registers the window as open; the destructor takes it off again, so the two calls must stay a
  // pair.
  MeldOpen(this);
}

// The choice of output.
void NumeriekeUitvoerVenster::MaakUitvoerKeuze() {
  GroupBox1 = static_cast<QGroupBox*>(NuBenoemd(new QGroupBox(TNu(1626), this), "GroupBox1"));
  GroupBox1->setToolTip(TNu(1627));
  CheckBox1 = static_cast<QCheckBox*>(NuBenoemd(new QCheckBox(TNu(54), GroupBox1), "CheckBox1"));
  CheckBox3 = static_cast<QCheckBox*>(NuBenoemd(new QCheckBox(TNu(1628), GroupBox1), "CheckBox3"));
  CheckBox2 = static_cast<QCheckBox*>(NuBenoemd(new QCheckBox(TNu(1629), GroupBox1), "CheckBox2"));
  CheckBox4 = static_cast<QCheckBox*>(NuBenoemd(new QCheckBox(TNu(1640), GroupBox1), "CheckBox4"));
  // Created with the window as parent, but the grid of GroupBox1 takes it over when it is added
  // below, so it moves and hides with the group.
  LabelAantalBasis = NuLabel(this, {}, "LabelAantalBasis");
  LabelAantalCombinaties = NuLabel(this, {}, "LabelAantalCombinaties");
  // The warping box sits on a panel of its own so that it can be hidden as a whole; LeesKeuzes
  // looks at the visibility of this panel, not just at the tick.
  PanelWelving = NuBenoemd(new QWidget(GroupBox1), "PanelWelving");
  CheckBox5 = static_cast<QCheckBox*>(NuBenoemd(new QCheckBox(TNu(4553), PanelWelving), "CheckBox5"));
  (new QHBoxLayout(PanelWelving))->addWidget(CheckBox5);
  PanelWelving->layout()->setContentsMargins(0, 0, 0, 0);
  auto* g = new QGridLayout(GroupBox1);
  g->addWidget(CheckBox1, 0, 0);
  g->addWidget(LabelAantalBasis, 0, 1);
  g->addWidget(CheckBox3, 1, 0);
  g->addWidget(LabelAantalCombinaties, 1, 1);
  g->addWidget(CheckBox2, 2, 0);
  g->addWidget(CheckBox4, 3, 0);
  g->addWidget(PanelWelving, 4, 0, 1, 2);
}

// The range fields, each on a panel with its label, its limit and an example; the field labels
// share one width (returned), so that the fields line up.
int NumeriekeUitvoerVenster::MaakBereikPanelen() {
  // Builds one range row and returns its panel. The field and the limit label come back through
  // the reference parameters, which are the members of the window, so each call below also fills
  // two members.
  auto paneel = [this](const char* n, int titel, QLineEdit*& e, const char* veldNaam, QLabel*& max, int voorbeeld) {
    auto* p = NuBenoemd(new QWidget(this), n);
    auto* l = new QGridLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    e = NuVeld(this, veldNaam);
    e->setParent(p);
    max = new QLabel(p);
    auto* kop = new QLabel(TNu(titel), p);
    // The width pass below finds the label by this name. A second label called Kop within the same
    // panel would make that search ambiguous.
    kop->setObjectName("Kop");
    l->addWidget(kop, 0, 0);
    l->addWidget(e, 0, 1);
    l->addWidget(max, 0, 2);
    auto* vb = new QLabel(TNu(voorbeeld), p);
    vb->setStyleSheet("color: gray");
    l->addWidget(vb, 1, 1, 1, 2);
    l->setColumnStretch(1, 1);
    return p;
  };
  PanelBasis = paneel("PanelBasis", 1630, Edit5, "Edit5", LabelMaxBasis, 1409);
  PanelCombinaties = paneel("PanelCombinaties", 1631, Edit6, "Edit6", LabelMaxCombinaties, 1636);
  PanelOmhullendeBasis = paneel("PanelOmhullendeBasis", 1634, Edit2, "Edit2", LabelMaxOmhullendeBasis, 1409);
  PanelOmhullendeCombinaties =
      paneel("PanelOmhullendeCombinaties", 1635, Edit4, "Edit4", LabelMaxOmhullendeCombinaties, 1636);
  PanelStaven = paneel("PanelStaven", 1632, Edit3, "Edit3", LabelMaxStaven, 1633);
  // The field labels share one width, so that the fields line up.
  int kopBreedte = 0;
  // The first pass finds the widest label, the second gives that width to each of them. With hints
  // of 90, 140, 120, 150 and 60 all five become at least 150 wide.
  for (QWidget* p : {PanelBasis, PanelCombinaties, PanelOmhullendeBasis, PanelOmhullendeCombinaties, PanelStaven})
    kopBreedte = std::max(kopBreedte, p->findChild<QLabel*>("Kop")->sizeHint().width());
  for (QWidget* p : {PanelBasis, PanelCombinaties, PanelOmhullendeBasis, PanelOmhullendeCombinaties, PanelStaven})
    p->findChild<QLabel*>("Kop")->setMinimumWidth(kopBreedte);
  return kopBreedte;
}

// Sections per bar, the label as wide as those of the range fields.
QHBoxLayout* NumeriekeUitvoerVenster::MaakSneden(int kopBreedte) {
  Edit1 = NuVeld(this, "Edit1");
  Edit1->setMaximumWidth(80);
  Edit1->setToolTip(TNu(1638) + "\n" + TNu(1639));
  LabelSneden = NuLabel(this, {}, "LabelSneden");
  auto* sneden = new QHBoxLayout();
  auto* snedenLabel = NuLabel(this, TNu(1637));
  snedenLabel->setToolTip(TNu(1638));
  snedenLabel->setMinimumWidth(kopBreedte);
  sneden->addWidget(snedenLabel);
  sneden->addWidget(Edit1);
  sneden->addWidget(LabelSneden);
  sneden->addStretch(1);
  return sneden;
}

// The earthquake note, the message, the progress of writing.
void NumeriekeUitvoerVenster::MaakMeldingen() {
  LabelEffect1 = NuLabel(this, {}, "LabelEffect1");
  LabelEffect1->setStyleSheet("color: red");
  // Stays hidden unless VulBeginwaarden finds earthquake results that belong to the current static
  // results.
  LabelEffect1->hide();
  LabelMelding = NuLabel(this, {}, "LabelMelding");
  LabelGeduld = NuLabel(this, TNu(4836), "LabelGeduld");
  LabelGeduld->hide();
  ProgressBar1 = static_cast<QProgressBar*>(NuBenoemd(new QProgressBar(this), "ProgressBar1"));
  ProgressBar1->hide();
}

// Buttons.
QHBoxLayout* NumeriekeUitvoerVenster::MaakKnoppen() {
  BitBtn1 = static_cast<QPushButton*>(NuBenoemd(new QPushButton(TNu(4209), this), "BitBtn1"));
  BitBtn1->setToolTip(TNu(4794));
  BitBtn1->setDefault(true);
  BitBtn4 = static_cast<QPushButton*>(
      NuBenoemd(new QPushButton(Q(EigenTekst(Taal(), "Snelle scan unity checks", "Unity quick scan", "Schnellprüfung Ausnutzung")), this),
           "BitBtn4"));
  BitBtn4->setToolTip(TNu(4795));
  // Hidden until VulBeginwaarden has decided from the model whether a quick scan is possible.
  BitBtn4->hide();
  BitBtn5 = static_cast<QPushButton*>(NuBenoemd(new QPushButton(TNu(5200), this), "BitBtn5"));
  BitBtn5->hide();  // shown once the critical load factors are computed
  BitBtn2 = static_cast<QPushButton*>(NuBenoemd(new QPushButton(TNu(364), this), "BitBtn2"));
  BitBtn3 = static_cast<QPushButton*>(NuBenoemd(new QPushButton(TNu(363), this), "BitBtn3"));
  // The help button gets its connection here, which is why Verbind has none for it.
  VerbindHelpKnop(BitBtn3);
  auto* knoppen = new QHBoxLayout();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn4);
  knoppen->addWidget(BitBtn5);
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  return knoppen;
}

// The layout: the choice, the range fields, sections per bar, the messages and the buttons.
void NumeriekeUitvoerVenster::Indelen(QHBoxLayout* sneden, QHBoxLayout* knoppen) {
  auto* hoofd = new QVBoxLayout(this);
  hoofd->addWidget(GroupBox1);
  hoofd->addWidget(LabelEffect1);
  for (QWidget* p : {PanelBasis, PanelCombinaties, PanelOmhullendeBasis, PanelOmhullendeCombinaties, PanelStaven})
    hoofd->addWidget(p);
  hoofd->addLayout(sneden);
  // The stretch takes up the height that hidden range panels leave free, so the fields stay
  // together at the top and the messages and buttons at the bottom.
  hoofd->addStretch(1);
  hoofd->addWidget(LabelMelding);
  hoofd->addWidget(LabelGeduld);
  hoofd->addWidget(ProgressBar1);
  hoofd->addLayout(knoppen);
}

// The buttons, the boxes and the fields.
void NumeriekeUitvoerVenster::Verbind() {
  connect(BitBtn1, &QPushButton::clicked, this, &NumeriekeUitvoerVenster::ToepassenClick);
  connect(BitBtn2, &QPushButton::clicked, this, &NumeriekeUitvoerVenster::SluitenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &NumeriekeUitvoerVenster::QuickScanClick);
  connect(BitBtn5, &QPushButton::clicked, this, &NumeriekeUitvoerVenster::KnikvormenClick);
  // The boxes are connected through clicked, which setChecked does not emit. Code that sets a box
  // therefore neither overwrites a remembered setting nor updates the panels by accident, but has
  // to call Panelen and ZetSnedenLabel itself where that is needed.
  connect(CheckBox1, &QCheckBox::clicked, this, &NumeriekeUitvoerVenster::BasisBelastingenClick);
  connect(CheckBox2, &QCheckBox::clicked, this, &NumeriekeUitvoerVenster::OmhullendenClick);
  connect(CheckBox3, &QCheckBox::clicked, this, &NumeriekeUitvoerVenster::CombinatiesClick);
  connect(CheckBox4, &QCheckBox::clicked, this, &NumeriekeUitvoerVenster::VerplaatsingenClick);
  connect(CheckBox5, &QCheckBox::clicked, this, &NumeriekeUitvoerVenster::WelvingClick);
  for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6}) {
    // textEdited fires for typing but not for setText, so writing the filtered text back does not
    // call this handler again. The text is replaced only when the filter changed it, because
    // setText moves the cursor to the end. The field pointer is captured by value, as the loop
    // variable is gone when the handler runs.
    connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
      std::string s = t.toStdString();
      FilterBereik(s);
      if (s != t.toStdString()) e->setText(Q(s));
    });
  }
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterGeheelGetal(s);
    if (s != t.toStdString()) Edit1->setText(Q(s));
  });
  // Enter in a field applies, as the default button of the window.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
    connect(e, &QLineEdit::returnPressed, this, &NumeriekeUitvoerVenster::ToepassenClick);
}

// FormCreate: the counts of the model, the choices and the ranges it allows.
void NumeriekeUitvoerVenster::VulBeginwaarden() {
  setWindowTitle(TNu(1625));
  const Model& m = model();
  OmhullendenBeschikbaar = Is3D() || static_cast<bool>(omgeving_.schrijf2D);
  // Must come before the next line, because AardbevingAanwezig looks at aardbeving_.
  if (Is3D() && omgeving_.aardbeving3D) aardbeving_ = omgeving_.aardbeving3D();
  // The earthquake result takes the number after the last base case. With 4 base cases Plus1 = 1
  // makes B = 5, so the label names case 5 and the range offered becomes 1-5.
  Plus1 = AardbevingAanwezig() ? 1 : 0;
  if (Plus1 == 1) {
    LabelEffect1->setText(TNu(4622) + " " + Q(IntToStr(m.AantalBasisBelastingen + 1)));
    LabelEffect1->show();
  }
  const int B = m.AantalBasisBelastingen + Plus1, C = m.AantalCombinaties, S = m.AantalStaven;
  ToonAantallen();

  CheckBox1->setChecked(true);
  CheckBox2->setChecked(OmhullendenBeschikbaar && instellingen().Vensters.NumeriekOmhullendeBasisUitvoeren);
  if (!OmhullendenBeschikbaar) {
    CheckBox2->setEnabled(false);
    CheckBox2->setToolTip(Q(EigenTekst(Taal(), "Omhullenden zijn in deze versie van het programma niet beschikbaar.",
                                       "Envelopes are not available in this version of the program.",
                                       "Umhüllende sind in dieser Programmversion nicht verfügbar.")));
  }
  CheckBox3->setChecked(C > 0);
  CheckBox3->setVisible(C > 0);
  LabelAantalCombinaties->setVisible(C > 0);
  // Written as a range even for a single bar (1-1). ToonAantallen compares the field with exactly
  // this form to see whether it still offers all bars, so the two must be changed together.
  Edit3->setText(Q("1-" + IntToStr(S)));
  // A single case is written as 1 and not as 1-1, the same form that geval in ToonAantallen makes
  // for its comparison.
  const std::string basis = B == 1 ? "1" : "1-" + IntToStr(B);
  Edit5->setText(Q(basis));
  Edit2->setText(Q(basis));
  if (B == 1) CheckBox2->setEnabled(false);
  const std::string comb = C == 0 ? "" : C == 1 ? "1" : "1-" + IntToStr(C);
  Edit6->setText(Q(comb));
  Edit4->setText(Q(comb));
  if (m.GeometrischNietLineair2D || m.GeometrischNietLineair3D || m.PlastischeScharnierenBerekenen ||
      (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren)) {
    // A non-linear calculation: its one base case, no combinations, no envelopes.
    Edit5->setText(Q(IntToStr(m.NietLineairBasisBelastingGeval)));
    // Unticking alone would not be enough, as the user could tick the box again. Panelen and
    // LeesKeuzes also treat a disabled combinations box as not chosen.
    CheckBox3->setChecked(false);
    CheckBox3->setEnabled(false);
    CheckBox2->setChecked(false);
    CheckBox2->setVisible(false);
  }
  CheckBox4->setChecked(instellingen().Vensters.NumeriekVerplaatsingenUitvoeren);
  if (!BelastingCombinatiesMogelijk) {
    CheckBox3->setChecked(false);
    CheckBox3->setEnabled(false);
  }
  // The quick scan: with stresses and without reinforcement design.
  if (Is3D()) {
    BitBtn4->setVisible(m.SpanningsBerekening3D && !m.Wapening3DAanwezig);
  } else if (omgeving_.quickScan2D) {
    // In 2D the button stays in view and is greyed out when the model does not allow the scan,
    // whereas in 3D it is hidden.
    BitBtn4->show();
    BitBtn4->setEnabled(m.SpanningsBerekening2D && !m.WapeningsBerekening2D);
  }
  PanelWelving->setVisible(Is3D() && HeeftWelving(m));
  {
    // The button needs both computed critical load factors and a viewer for the buckling shapes.
    // KnikvormenClick asks for the factors again, since the pointer fetched here is not kept.
    const auto knik = omgeving_.knikFactoren3D ? omgeving_.knikFactoren3D() : nullptr;
    BitBtn5->setVisible(Is3D() && knik && knik->AlphaCrBerekend && omgeving_.toonKnikvormen);
  }
  CheckBox5->setChecked(instellingen().Vensters.NumeriekWelvingUitvoeren);
  // Overrules the remembered setting put in the box above, and has to happen before Panelen reads
  // the boxes.
  if (OmhullendenGeblokkeerd()) CheckBox2->setChecked(false);
  Panelen();
  ZetSnedenLabel();
  Edit1->setText("10");
}

NumeriekeUitvoerVenster::~NumeriekeUitvoerVenster() {
  MeldGesloten(this);
}

bool NumeriekeUitvoerVenster::Is3D() const { return model().ProgrammaModus == "Kalvo3D"; }

// The earthquake counts only when the model is 3D, has it switched on, earthquake results were
// obtained, and static results are in memory that fit them. If one of these is lacking the answer
// is false, so no extra base case is offered.
bool NumeriekeUitvoerVenster::AardbevingAanwezig() const {
  if (!Is3D() || !model().Aardbeving.Ingeschakeld || !aardbeving_) return false;
  const std::shared_ptr<const Resultaten3D> r = omgeving_.resultaten3D ? omgeving_.resultaten3D() : nullptr;
  return r && PastBijAardbeving(*r, aardbeving_.get());
}

// Looks at the model's switches alone: with earthquake and reinforcement both on, envelopes are
// blocked even when no earthquake results are present.
bool NumeriekeUitvoerVenster::OmhullendenGeblokkeerd() const {
  return Is3D() && model().Aardbeving.Ingeschakeld && model().Wapening3DAanwezig;
}

// The limit depends on the displacements box, so whoever changes that box must call ZetSnedenLabel
// afterwards to keep the shown limit right.
int NumeriekeUitvoerVenster::MaxSneden() const { return CheckBox4->isChecked() ? 400 : 200; }

// Runs once while the window is being filled and again after each change of the model. Range
// fields follow the new counts only if they still hold the full old range: after a fourth base
// case is added, 1-3 becomes 1-4, but a typed 2-3 is left as it is.
void NumeriekeUitvoerVenster::ToonAantallen() {
  const Model& m = model();
  const int B = m.AantalBasisBelastingen + Plus1, C = m.AantalCombinaties, S = m.AantalStaven;
  LabelAantalBasis->setText(TNu(1406) + " " + Q(StrInt(B, 3)));
  LabelAantalCombinaties->setText(TNu(1407) + " " + Q(StrInt(C, 3)));
  LabelMaxBasis->setText(Q("<= " + IntToStr(B)));
  LabelMaxOmhullendeBasis->setText(Q("<= " + IntToStr(B)));
  LabelMaxCombinaties->setText(Q("<= " + IntToStr(C)));
  LabelMaxOmhullendeCombinaties->setText(Q("<= " + IntToStr(C)));
  LabelMaxStaven->setText(Q("<= " + IntToStr(S)));
  // A field that still offers the whole range of before offers the whole range now.
  if (getoond_) {
    // Gives the full range for a count: nothing for 0, 1 for 1, and 1-4 for 4.
    const auto geval = [](int n) { return n == 0 ? std::string() : n == 1 ? std::string("1") : "1-" + IntToStr(n); };
    const auto volg = [](QLineEdit* veld, const std::string& was, const std::string& wordt) {
      if (veld->text() == Q(was)) veld->setText(Q(wordt));
    };
    volg(Edit3, "1-" + IntToStr(getoond_->staven), "1-" + IntToStr(S));
    for (QLineEdit* veld : {Edit5, Edit2}) volg(veld, geval(getoond_->basis), geval(B));
    for (QLineEdit* veld : {Edit6, Edit4}) volg(veld, geval(getoond_->combinaties), geval(C));
  }
  // Has to come last, because the comparisons above need the counts of the previous call. While
  // getoond_ is still empty the fields are left alone.
  getoond_ = Aantallen{B, C, S};
}

void NumeriekeUitvoerVenster::ZetSnedenLabel() { LabelSneden->setText(Q("(<= " + IntToStr(MaxSneden()) + ")")); }

// Brings the range panels in line with the boxes. It must be called after each change of the base,
// combinations or envelope box made in code, because such a change does not reach the click
// handlers.
void NumeriekeUitvoerVenster::Panelen() {
  const bool basis = CheckBox1->isChecked(), comb = CheckBox3->isChecked() && CheckBox3->isEnabled();
  const bool omhullend = OmhullendenBeschikbaar && CheckBox2->isChecked() && CheckBox2->isVisible();
  // With a single base case the box keeps the state it already has. Otherwise it can be used once
  // base cases or combinations are chosen and envelopes are not blocked.
  if (OmhullendenBeschikbaar && model().AantalBasisBelastingen + Plus1 > 1)
    CheckBox2->setEnabled((basis || comb) && !OmhullendenGeblokkeerd());
  PanelBasis->setVisible(basis);
  PanelCombinaties->setVisible(comb);
  PanelOmhullendeBasis->setVisible(omhullend && basis);
  // An envelope over one combination would just repeat that combination, so its panel needs at
  // least two.
  PanelOmhullendeCombinaties->setVisible(omhullend && comb && model().AantalCombinaties > 1);
  // A panel shown grows the window to its new size hint, so that nothing is squeezed.
  if (isVisible()) {
    // Makes the layout take in the panels just shown or hidden; without it the size hint read
    // below could still be the old one.
    layout()->activate();
    QWidget* w = parentWidget() && qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    // The window grows and does not shrink: at 500 x 400 with a hint of 480 x 460 it becomes 500 x
    // 460.
    w->resize(w->size().expandedTo(w->sizeHint()));
  }
}

void NumeriekeUitvoerVenster::FormActivate() { Edit1->setText("10"); }

void NumeriekeUitvoerVenster::BasisBelastingenClick() { Panelen(); }
// The one box governs the envelopes of base cases and of combinations alike, so this single
// setting remembers both.
void NumeriekeUitvoerVenster::OmhullendenClick() {
  instellingen().Vensters.NumeriekOmhullendeBasisUitvoeren = CheckBox2->isChecked();
  Panelen();
}
void NumeriekeUitvoerVenster::CombinatiesClick() { Panelen(); }

void NumeriekeUitvoerVenster::VerplaatsingenClick() {
  // The displacements along a bar are those of its deflection line, exact between the
  // nodes: no warning that they are less accurate there.
  instellingen().Vensters.NumeriekVerplaatsingenUitvoeren = CheckBox4->isChecked();
  ZetSnedenLabel();
}

void NumeriekeUitvoerVenster::WelvingClick() {
  instellingen().Vensters.NumeriekWelvingUitvoeren = CheckBox5->isChecked();
}

void NumeriekeUitvoerVenster::SluitenClick() {
  if (QWidget* sub = parentWidget(); sub && qobject_cast<QMdiSubWindow*>(sub)) sub->close();
  else close();
}

// Writing a report processes pending events, so a request to close can arrive halfway. Accepting
// it would delete the window while Schrijf is still using its members.
void NumeriekeUitvoerVenster::closeEvent(QCloseEvent* e) {
  if (bezig_) {
    e->ignore();  // a report is being written
    return;
  }
  e->accept();
}

// A named example and an unsaved model go to the default output folder, a saved model gets its
// report beside it. Only the last suffix is replaced: hal.v2.dat becomes hal.v2.kvs. The folder is
// joined to the name without a separator, so StandaardMap has to end in one.
std::string NumeriekeUitvoerVenster::RapportPad() const {
  const Sessie& s = sessie();
  // A built-in example with a name of its own (a 3D example file) keeps that name, as its
  // report does; the others are text 1624.
  if (s.Voorbeeld && !s.VoorbeeldNaam.empty()) return StandaardMap() + s.VoorbeeldNaam + ".KVS";
  if (s.Voorbeeld || s.Databestand.empty()) return StandaardMap() + TsNu(1624);
  // The model's suffix replaced (a dot in a folder name is no suffix).
  return std::filesystem::path(s.Databestand).replace_extension(".kvs").string();
}

// Chooses the folder along the same cases as RapportPad, but with a name of its own, so that a
// scan does not overwrite the report. For a saved hal.v2.dat the name becomes
// hal.v2_UnityQuickScan.OUT.
std::string NumeriekeUitvoerVenster::QuickScanPad() const {
  const Sessie& s = sessie();
  if (s.Voorbeeld && !s.VoorbeeldNaam.empty()) return StandaardMap() + s.VoorbeeldNaam + "_UnityQuickScan.OUT";
  if (s.Voorbeeld || s.Databestand.empty()) return StandaardMap() + "UnityQuickScan.OUT";
  // Beside the model with its name, as its other output (the user's folder when the model's
  // folder may not be written).
  return UitvoerMap(MapVan(s.Databestand), uitvoerMappen()) + std::filesystem::path(s.Databestand).stem().string() +
         "_UnityQuickScan.OUT";
}

// Reads one range field into a list of numbers. On a fault it puts the focus on the field, returns
// false and leaves the caller's list untouched. The shell is dereferenced here, so callers must
// have checked that there is one.
bool NumeriekeUitvoerVenster::LeesBereik(QLineEdit* veld, int hoogste, TBereik& lijst) {
  std::int32_t laatste = -1;
  TBereik l;
  LeesGeneratieInvoer(veld->text().toStdString(), Fout, laatste, l, hoogste, instellingen(), *omgeving_.shell);
  if (Fout) {
    veld->setFocus();
    return false;
  }
  // laatste is the index of the last number filled in, not a count: 2 keeps three numbers, and -1
  // gives an empty list, which LeesKeuzes then refuses.
  lijst.assign(l.begin(), l.begin() + (laatste + 1));
  return true;
}

// Collects the state of the controls into k, starting from an empty set of choices. The first
// fault sets Fout and ends the reading with false, leaving k half filled, so k may be used only
// after true.
bool NumeriekeUitvoerVenster::LeesKeuzes(Keuzes& k) {
  Shell& shell = *omgeving_.shell;
  const Model& m = model();
  Fout = false;
  k = Keuzes{};

  // 1. A choice is needed.
  const bool basis = CheckBox1->isChecked();
  const bool comb = CheckBox3->isChecked() && CheckBox3->isEnabled() && BelastingCombinatiesMogelijk;
  if (!basis && !comb) {
    Fout = true;
    shell.Informatie(TsNu(1622));
    return false;
  }
  k.BasisBelastingenUitvoeren = basis;
  k.CombinatiesUitvoeren = comb;
  const bool omhullend =
      OmhullendenBeschikbaar && CheckBox2->isChecked() && CheckBox2->isVisible() && !OmhullendenGeblokkeerd();
  // An envelope needs at least two cases. The earthquake counts as one, so a model with one base
  // case and earthquake results reaches 1 + 1 = 2.
  k.OmhullendeBasisUitvoeren = omhullend && basis && m.AantalBasisBelastingen + Plus1 >= 2;
  k.OmhullendeCombinatiesUitvoeren = omhullend && comb && m.AantalCombinaties >= 2;
  k.VerplaatsingenUitvoeren = CheckBox4->isChecked();
  // The box keeps its remembered tick even when the model has no warping, so the panel must be
  // visible as well for the choice to count.
  k.WelvingUitvoeren = PanelWelving->isVisible() && CheckBox5->isChecked();
  // Choosing envelopes in 2D switches the stresses on in these choices, also when the model has
  // them off; the model itself is not changed.
  k.SpanningsBerekening2D = m.SpanningsBerekening2D || (!Is3D() && omhullend);

  // 2. The ranges, each against its largest number; the first fault stops. A chosen list
  // may not be empty.
  auto lees = [&](QLineEdit* veld, int hoogste, TBereik& lijst) {
    if (!LeesBereik(veld, hoogste, lijst)) return false;
    if (!lijst.empty()) return true;
    Fout = true;
    shell.Fout(EigenTekst(Taal(), "Vul de nummers in; een lege lijst geeft geen uitvoer.",
                          "Enter the numbers; an empty range gives no output.",
                          "Geben Sie die Nummern ein; ein leerer Bereich ergibt keine Ausgabe."));
    veld->setFocus();
    return false;
  };
  // Only the fields of chosen output are read, so a wrong entry in an unused field does not hold
  // up the report. The upper limit includes the earthquake case.
  if (basis && !lees(Edit5, m.AantalBasisBelastingen + Plus1, k.UitvoerBasisBelastingen)) return false;
  if (comb && !lees(Edit6, m.AantalCombinaties, k.UitvoerCombinaties)) return false;
  if (k.OmhullendeBasisUitvoeren && !lees(Edit2, m.AantalBasisBelastingen + Plus1, k.UitvoerOmhullendeBasis))
    return false;
  if (k.OmhullendeCombinatiesUitvoeren && !lees(Edit4, m.AantalCombinaties, k.UitvoerOmhullendeCombinaties))
    return false;
  if (!lees(Edit3, m.AantalStaven, k.UitvoerStaven)) return false;

  // 3. Sections per bar, held to the limit shown.
  int sneden = 0;
  if (!ParseInteger(Edit1->text().toStdString(), sneden)) {
    Fout = true;
    shell.Fout(EigenTekst(Taal(), "Vul het aantal sneden per staaf in (" + TsNu(1637) + ").",
                          "Enter the number of sections per beam (" + TsNu(1637) + ").",
                          "Geben Sie die Anzahl der Schnitte je Balken ein (" + TsNu(1637) + ")."));
    Edit1->setFocus();
    return false;
  }
  // A number above the limit is lowered without a message and written back to the field: 350
  // becomes 200 without displacements, but stays 350 with them, where the limit is 400.
  if (sneden > MaxSneden()) {
    sneden = MaxSneden();
    Edit1->setText(Q(IntToStr(sneden)));
  }
  ZetSnedenLabel();
  k.AantalSneden = sneden;
  return true;
}

// Writes the file with the window disabled and returns whether that succeeded. The writer passed
// in serves plane frames; for 3D the flag quickScan selects the function. Standard exceptions are
// caught and reported here, so the lines after the try block restore the window in that case too.
// The shell must not be null.
bool NumeriekeUitvoerVenster::Schrijf(const Keuzes& k, const std::string& pad,
                      const std::function<bool(const Keuzes&, const std::string&, const Voortgang&)>& schrijver,
                      bool quickScan) {
  Shell& shell = *omgeving_.shell;
  const Model& m = model();
  Voortgang voortgang;
  voortgang.Melding = [this](const std::string& s) {
    LabelMelding->setText(Q(s));
    InformatieNotitie::ZetRegel(s);
    // Lets the window repaint during the long run, while user input is held back so that no click
    // can start something halfway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  voortgang.Staaf = [this](int n) {
    ProgressBar1->setValue(n);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  voortgang.Geduld = [this](bool aardbeving) { LabelGeduld->setVisible(aardbeving); };
  // The list of an output that is switched off counts as zero, whatever it contains.
  const auto aantal = [](bool aan, const TBereik& l) { return aan ? l.size() : std::size_t{0}; };
  const std::size_t gevallen = aantal(k.BasisBelastingenUitvoeren, k.UitvoerBasisBelastingen) +
                               aantal(k.CombinatiesUitvoeren, k.UitvoerCombinaties) +
                               aantal(k.OmhullendeBasisUitvoeren, k.UitvoerOmhullendeBasis) +
                               aantal(k.OmhullendeCombinatiesUitvoeren, k.UitvoerOmhullendeCombinaties);
  // One step for each bar in each case: 12 bars with 3 base cases and 2 combinations give 12 x 5 =
  // 60. The maximum is kept at 1 or more because a range of 0 to 0 turns a progress bar into a
  // busy indicator without an end.
  ProgressBar1->setRange(0, std::max(1, static_cast<int>(k.UitvoerStaven.size() * gevallen)));
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  LabelMelding->setText(TNu(1623));
  // The information notice says what is being written until the report is done.
  const InformatieNotitieTijdens notitie(this, TsNu(1623));
  bezig_ = true;
  setEnabled(false);
  bool geschreven = false;
  try {
    // Lives inside the try block, so it is destroyed before a catch handler shows its message.
    const BezigeCursor bezig(shell);
    if (Is3D()) {
      // The shared pointer keeps the results alive for the whole run, even if events processed
      // meanwhile make their owner let go of them.
      const std::shared_ptr<const Resultaten3D> r = omgeving_.resultaten3D ? omgeving_.resultaten3D() : nullptr;
      if (!r) {
        Fout = true;
        shell.Fout(EigenTekst(Taal(),
                              "Er zijn geen resultaten van een statische berekening van dit model in het geheugen; "
                              "start eerst de berekening.",
                              "There are no results of a static calculation of this model in memory; start the "
                              "calculation first.",
                              "Es liegen keine Ergebnisse einer statischen Berechnung dieses Modells vor; starten "
                              "Sie zuerst die Berechnung."));
      } else {
        NumeriekeUitvoerKeuze3D k3;
        k3.BasisBelastingenUitvoeren = k.BasisBelastingenUitvoeren;
        k3.CombinatiesUitvoeren = k.CombinatiesUitvoeren;
        k3.VerplaatsingenUitvoeren = k.VerplaatsingenUitvoeren;
        k3.WelvingUitvoeren = k.WelvingUitvoeren;
        k3.OmhullendeBasisUitvoeren = k.OmhullendeBasisUitvoeren;
        k3.OmhullendeCombinatiesUitvoeren = k.OmhullendeCombinatiesUitvoeren;
        k3.UitvoerBasisBelastingen = k.UitvoerBasisBelastingen;
        k3.UitvoerCombinaties = k.UitvoerCombinaties;
        k3.UitvoerStaven = k.UitvoerStaven;
        k3.UitvoerOmhullendeBasis = k.UitvoerOmhullendeBasis;
        k3.UitvoerOmhullendeCombinaties = k.UitvoerOmhullendeCombinaties;
        // Derived from the choices and lists in k3, so it has to follow their assignment.
        k3.OmhullendeVolgt = OmhullendeVolgt3D(m, k3);
        k3.AantalSneden = k.AantalSneden;
        k3.Aardbeving = Plus1 == 1 ? aardbeving_.get() : nullptr;
        NumeriekeVoortgang3D v3{voortgang.Melding, voortgang.Staaf, voortgang.Geduld};
        // The factors once, here: the report and its pictures in the editor use the same.
        if (!quickScan && !VulKritiekeFactoren3D(m, *r, k3, shell)) {
          // Without the critical load factors no report is written. The quick scan skips this
          // step.
          geschreven = false;
        } else if (quickScan) {
          geschreven = SchrijfUnityQuickScan3D(pad, m, *r, instellingen(), k3, shell, v3);
        } else if (k3.OmhullendeVolgt) {
          geschreven = SchrijfNumeriekRapport3D(pad, m, *r, instellingen(), k3, shell, v3);
        } else {
          geschreven = SchrijfUitvoerStaven3D(pad, m, *r, instellingen(), k3, shell, v3);
        }
        // The factors were stored in k3 and k is constant, so the receiver gets a copy of the
        // choices with the factors added. A quick scan is not announced, as it is not the report.
        if (geschreven && !quickScan && omgeving_.rapportGeschreven) {
          Keuzes rapport = k;
          rapport.AlfaCr = k3.AlfaCr;
          rapport.AlfaCrComb = k3.AlfaCrComb;
          omgeving_.rapportGeschreven(rapport);
        }
      }
    } else if (schrijver) {
      geschreven = schrijver(k, pad, voortgang);
      if (geschreven && !quickScan && omgeving_.rapportGeschreven) omgeving_.rapportGeschreven(k);
    } else {
      shell.Informatie(NietBeschikbaar2D());
    }
  } catch (const OngeldigeResultaatVraag3D& e) {
    // The text of this exception is shown to the user as it stands, while other exceptions go
    // through BehandelFout.
    Fout = true;
    shell.Fout(e.what());
  } catch (const std::exception& e) {
    Fout = true;
    BehandelFout(e, shell, FoutVorm::OpslagEnBox, FoutEinde::Locatie(125));
  }
  bezig_ = false;
  setEnabled(true);
  ProgressBar1->hide();
  LabelGeduld->hide();
  LabelMelding->clear();
  // Covers a writer that returned false without throwing, so that Fout and the result agree.
  if (!geschreven) Fout = true;
  return geschreven;
}

// Serves the default button as well as Enter in a field. The choices are kept in LaatsteKeuzes
// before writing, so they also remain after a failed write; the report is shown only after a
// successful one.
void NumeriekeUitvoerVenster::ToepassenClick() {
  if (bezig_ || !omgeving_.shell) return;
  Keuzes k;
  if (!LeesKeuzes(k)) return;
  LaatsteKeuzes = k;
  const std::string pad = RapportPad();
  if (!Schrijf(k, pad, omgeving_.schrijf2D)) return;
  if (omgeving_.toonRapport) omgeving_.toonRapport(pad);
}

void NumeriekeUitvoerVenster::QuickScanClick() {
  if (bezig_ || !omgeving_.shell || (!Is3D() && !omgeving_.quickScan2D)) return;
  // The quick scan runs the report without displacements and envelopes.
  CheckBox4->setChecked(false);
  // Stored explicitly because setChecked does not run VerplaatsingenClick. The envelope box below
  // is cleared without touching its remembered setting.
  instellingen().Vensters.NumeriekVerplaatsingenUitvoeren = false;
  CheckBox2->setChecked(false);
  Panelen();
  // With displacements off the limit drops to 200, so the label is renewed and LeesKeuzes brings
  // an entry of 300 down to 200.
  ZetSnedenLabel();
  Keuzes k;
  if (!LeesKeuzes(k)) return;
  LaatsteKeuzes = k;
  // A file that could not be written is never shown as if it were the new one.
  const std::string pad = QuickScanPad();
  if (Schrijf(k, pad, omgeving_.quickScan2D, true) && omgeving_.toonRapport) omgeving_.toonRapport(pad);
}

// Fetches the factors afresh and does nothing when they are absent or not computed, since this may
// have changed after the button was made visible.
void NumeriekeUitvoerVenster::KnikvormenClick() {
  const auto knik = omgeving_.knikFactoren3D ? omgeving_.knikFactoren3D() : nullptr;
  if (!knik || !knik->AlphaCrBerekend || !omgeving_.toonKnikvormen) return;
  // Set before the viewer is called, so that the viewer already finds the session in this state.
  sessie().Uitvoer3DPlotten = true;
  omgeving_.toonKnikvormen(knik);
}
