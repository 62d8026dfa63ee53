/*
 * Lets the user pick one entry of a section library, in 2D or 3D, from one body of code steered by
 * a constant description of what that dimension shows. The constructor takes over the library and
 * adds one list line per section in the library's order, so the index in ComboBox1 is also the
 * index into bibliotheek_.Secties. A change of that index runs Grootheden, which refills the mass
 * and the dimension labels, and OKClick uses the same index to pass the entry on. The opener has
 * to set Gekozen after construction; without it OK only closes the window.
 */
#include "barprops/ui/sectiekiezer.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/sectievoorbeeldvenster.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

// Both descriptions are static, so the reference a window keeps in beschrijving_ stays valid for
// the window's whole life. The values are positional and follow the order of the struct: the 2D
// one ends in 5, 4, which gives Label4 to Label8, the 3D one in 7, 7, which gives Label7 to
// Label13.
const KiezerBeschrijving& KiezerBeschrijvingVan(Dimensie d) {
  static const KiezerBeschrijving tweeD{
      "TForm17", "Form17", 2237, SectieRegel2D, SectieKopRegel2D,
      [](const TEenheden& e, int) { return SectieEenhedenRegel2D(e); },
      10, true, false, false, 5, 4};
  static const KiezerBeschrijving drieD{
      "TKV2_3DInlezenProfielen", "KV2_3DInlezenProfielen", 3504, SectieRegel3D, SectieKopRegel3D,
      [](const TEenheden& e, int taalOffset) {
        return SectieEenhedenRegel3D(e, TResourceLocalizer::Tekst(taalOffset, 3505),
                                     TResourceLocalizer::Tekst(taalOffset, 3506));
      },
      15, false, true, true, 7, 7};
  return d == Dimensie::DrieD ? drieD : tweeD;
}

std::string SectieKiezer::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

SectieKiezer::SectieKiezer(InvoerDocument& document, Shell& shell, QWidget* eigenaar, Dimensie d,
                           SectieBibliotheek bibliotheek, const std::string& bestand)
    : QWidget(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint),
      document_(document),
      shell_(shell),
      beschrijving_(KiezerBeschrijvingVan(d)),
      bibliotheek_(std::move(bibliotheek)) {
  const KiezerBeschrijving& b = beschrijving_;
  MeldOpen(this);
  setObjectName(b.objectNaam);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(2236)));
  setToolTip(Q(Tekst(2236)));
  const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* v = new QVBoxLayout(this);
  Label3 = new QLabel(Q(bestand), this);
  Label3->setObjectName("Label3");
  Label3->setStyleSheet("font-weight: bold;");
  v->addWidget(Label3);
  auto* koppen = new QLabel(Q(b.kopRegel(Tekst(b.kopTekst))), this);
  koppen->setObjectName("Label1");
  koppen->setFont(vast);
  v->addWidget(koppen);
  auto* eenheden = new QLabel(Q(b.eenhedenRegel(model().Eenheden, instellingen().TaalOffset)), this);
  eenheden->setObjectName("Label2");
  eenheden->setFont(vast);
  v->addWidget(eenheden);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setFont(vast);
  ComboBox1->setToolTip(Q(Tekst(2238)));
  ComboBox1->setMaxVisibleItems(b.zichtbaar);
  for (const Sectie& s : bibliotheek_.Secties) ComboBox1->addItem(Q(b.regel(s)));
  KoppenBovenLijst(ComboBox1, {koppen, eenheden});
  v->addWidget(ComboBox1);

  auto* midden = new QHBoxLayout();
  plaatje_ = new SectieVoorbeeldVenster(this);
  plaatje_->setWindowFlags(Qt::Widget);
  plaatje_->Panel1->hide();
  plaatje_->setMinimumSize(140, 140);
  plaatje_->ToonFamilie(bibliotheek_.Vorm);
  midden->addWidget(plaatje_);
  auto* rechts = new QGridLayout();
  // Grid rows 0 and 1 hold either the axis choice or the warping texts. Neither description sets
  // both `as` and `welving`; if one did, the two would overlap. Without `as` the radio buttons
  // stay null.
  if (b.as) {
    RadioButton1 = new QRadioButton(Q(Tekst(2241)), this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(Q(Tekst(2242)), this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton1->setChecked(true);
    rechts->addWidget(RadioButton1, 0, 0, 1, 3);
    rechts->addWidget(RadioButton2, 1, 0, 1, 3);
  }
  if (b.welving) {
    const bool welving = bibliotheek_.Vorm == SectieVorm::IofH || bibliotheek_.Vorm == SectieVorm::UVormig;
    Label6 = new QLabel(Q(Tekst(welving ? 3211 : 3212)), this);
    Label6->setObjectName("Label6");
    rechts->addWidget(Label6, 0, 0, 1, 3);
    auto* noot = new QLabel(Q(Tekst(3507) + "\n" + Tekst(3508)), this);
    noot->setObjectName("Label4");
    rechts->addWidget(noot, 1, 0, 1, 3);
  }
  rechts->addWidget(new QLabel(Q(Tekst(1594)), this), 2, 0);
  Edit3 = new QLineEdit(this);
  Edit3->setObjectName("Edit3");
  Edit3->setReadOnly(true);
  rechts->addWidget(Edit3, 2, 1);
  rechts->addWidget(new QLabel(model().Eenheden[0] == 1 ? "[kg/m']" : "[lb/inch']", this), 2, 2);
  // Line k goes to grid row 3 + k: in 2D rows 3 to 7, so that LabelEffect1 below lands on row 3 +
  // 5 = 8, in 3D rows 3 to 9 and then row 10.
  for (int k = 0; k < b.maten; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(QString("Label%1").arg(k + b.eersteMaat));
    l->setFont(vast);
    Maten.push_back(l);
    rechts->addWidget(l, 3 + k, 0, 1, 3);
  }
  LabelEffect1 = new QLabel(Q(Tekst(bibliotheek_.Vorm != SectieVorm::Geen ? 1115 : 1116)), this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setStyleSheet("color: red; font-weight: bold;");
  rechts->addWidget(LabelEffect1, 3 + b.maten, 0, 1, 3);
  midden->addLayout(rechts, 1);
  v->addLayout(midden);

  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  v->addLayout(knoppen);

  if (b.as) {
    // The chosen axis stands out.
    auto kleur = [this] {
      RadioButton1->setStyleSheet(RadioButton1->isChecked() ? "background: red;" : "");
      RadioButton2->setStyleSheet(RadioButton2->isChecked() ? "background: red;" : "");
    };
    // One connection is enough: radio buttons with the same parent exclude each other, so choosing
    // the second also toggles the first. The first was checked before this connection existed,
    // hence the direct call for the starting colours.
    connect(RadioButton1, &QRadioButton::toggled, this, kleur);
    kleur();
  }
  // Connected only now, because adding the first item already changed the current index, when
  // Edit3 and the labels did not exist yet. The direct call to Grootheden shows the first entry
  // instead.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &SectieKiezer::Grootheden);
  connect(BitBtn1, &QPushButton::clicked, this, &SectieKiezer::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  Grootheden();
  EnterKiestStandaardKnop(this);
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  resize(sizeHint().expandedTo(size()));
  HerstelVensterPositie(this, b.vormNaam);
}

SectieKiezer::~SectieKiezer() {
  // OK, Cancel and the title bar all end here through WA_DeleteOnClose, so the place is saved in
  // one spot, under the same name the constructor restores from.
  BewaarVensterPositie(this, beschrijving_.vormNaam);
  MeldGesloten(this);
}

void SectieKiezer::Grootheden() {
  const int i = ComboBox1->currentIndex();
  const bool SI = model().Eenheden[0] == 1;
  // An empty library leaves the index at -1; the fields are then cleared, so no values of an
  // earlier entry remain.
  if (i < 0 || i >= static_cast<int>(bibliotheek_.Secties.size())) {
    Edit3->clear();
    for (QLabel* l : Maten) l->clear();
    return;
  }
  const Sectie& s = bibliotheek_.Secties[static_cast<std::size_t>(i)];
  Edit3->setText(Q(MassaTekst(StaalMassaPerLengte(s.A, model().Eenheden), instellingen().UitvoerEmachtFormaat)));
  const auto regels = SectieMaatRegels(s, bibliotheek_.Vorm, SI, beschrijving_.YsYm, instellingen().TaalOffset);
  for (std::size_t k = 0; k < Maten.size(); ++k) Maten[k]->setText(k < regels.size() ? Q(regels[k]) : QString());
}

void SectieKiezer::OKClick() {
  const int i = ComboBox1->currentIndex();
  if (i >= 0 && i < static_cast<int>(bibliotheek_.Secties.size()) && Gekozen) {
    // The null test comes first: in 3D there is no RadioButton1, and the axis is passed as strong
    // without touching it. The window closes only after Gekozen has returned.
    Gekozen({bibliotheek_.Secties[static_cast<std::size_t>(i)], bibliotheek_.Vorm, bibliotheek_.KoudGevormd,
             !RadioButton1 || RadioButton1->isChecked()});
  }
  close();
}
