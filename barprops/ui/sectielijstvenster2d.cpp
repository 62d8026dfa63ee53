/*
 * Shows a 2D section library as a list with a choice of axis and hands the picked entry to a
 * callback. The combo box and bibliotheek_.Secties run in step, so one index serves both the
 * display in Grootheden and the hand-over in OKClick. The window holds its own library and deletes
 * itself on closing, so an opener should not keep a bare pointer to it.
 */
#include "barprops/ui/sectielijstvenster2d.h"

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

std::string SectieLijstVenster2D::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

SectieLijstVenster2D::SectieLijstVenster2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar, SectieBibliotheek bibliotheek,
                                           const std::string& bestand)
    : QWidget(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), shell_(shell), bibliotheek_(std::move(bibliotheek)) {
  // From here on the body reads bibliotheek_, since the parameter's contents were moved into it.
  MeldOpen(this);
  setObjectName("TForm17");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(2236)));
  setToolTip(Q(Tekst(2236)));
  // The headings, the units and the list lines share this fixed-width font, because their columns
  // are lined up with characters; a proportional font would shift them apart.
  const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* v = new QVBoxLayout(this);
  Label3 = new QLabel(Q(bestand), this);
  Label3->setObjectName("Label3");
  Label3->setStyleSheet("font-weight: bold;");
  v->addWidget(Label3);
  auto* koppen = new QLabel(Q(SectieKopRegel2D(Tekst(2237))), this);
  koppen->setObjectName("Label1");
  koppen->setFont(vast);
  v->addWidget(koppen);
  auto* eenheden = new QLabel(Q(SectieEenhedenRegel2D(model().Eenheden)), this);
  eenheden->setObjectName("Label2");
  eenheden->setFont(vast);
  v->addWidget(eenheden);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setFont(vast);
  ComboBox1->setToolTip(Q(Tekst(2238)));
  ComboBox1->setMaxVisibleItems(10);
  // No section is skipped or sorted here; doing either would make the list index point at another
  // section.
  for (const Sectie& s : bibliotheek_.Secties) ComboBox1->addItem(Q(SectieRegel2D(s)));
  v->addWidget(ComboBox1);
  KoppenBovenLijst(ComboBox1, {koppen, eenheden});

  auto* midden = new QHBoxLayout();
  plaatje_ = new SectieVoorbeeldVenster(this);
  // Clears the window flags, so that the preview sits in this layout as an ordinary child and not
  // as a window of its own.
  plaatje_->setWindowFlags(Qt::Widget);
  plaatje_->Panel1->hide();
  plaatje_->setMinimumSize(140, 140);
  plaatje_->ToonFamilie(bibliotheek_.Vorm);
  midden->addWidget(plaatje_);
  auto* rechts = new QGridLayout();
  RadioButton1 = new QRadioButton(Q(Tekst(2241)), this);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(Tekst(2242)), this);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton1->setChecked(true);
  rechts->addWidget(RadioButton1, 0, 0, 1, 3);
  rechts->addWidget(RadioButton2, 1, 0, 1, 3);
  rechts->addWidget(new QLabel(Q(Tekst(1594)), this), 2, 0);
  Edit3 = new QLineEdit(this);
  Edit3->setObjectName("Edit3");
  Edit3->setReadOnly(true);
  rechts->addWidget(Edit3, 2, 1);
  rechts->addWidget(new QLabel(model().Eenheden[0] == 1 ? "[kg/m']" : "[lb/inch']", this), 2, 2);
  // Five labels, k = 0 to 4, become Label4 to Label8 on grid rows 3 to 7. LabelEffect1 has the
  // fixed row 8 after them, so another count here means another row there.
  for (int k = 0; k < 5; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(QString("Label%1").arg(k + 4));
    l->setFont(vast);
    Maten.push_back(l);
    rechts->addWidget(l, 3 + k, 0, 1, 3);
  }
  LabelEffect1 = new QLabel(Q(Tekst(bibliotheek_.Vorm != SectieVorm::Geen ? 1115 : 1116)), this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setStyleSheet("color: red; font-weight: bold;");
  rechts->addWidget(LabelEffect1, 8, 0, 1, 3);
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
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  v->addLayout(knoppen);

  auto kleur = [this] {
    RadioButton1->setStyleSheet(RadioButton1->isChecked() ? "background: red;" : "");
    RadioButton2->setStyleSheet(RadioButton2->isChecked() ? "background: red;" : "");
  };
  // The second button needs no connection, as the pair is exclusive and a change of one toggles
  // the other.
  connect(RadioButton1, &QRadioButton::toggled, this, kleur);
  kleur();
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &SectieLijstVenster2D::Grootheden);
  connect(BitBtn1, &QPushButton::clicked, this, &SectieLijstVenster2D::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  // The list was filled before the signal was connected, so the first entry has to be shown by
  // hand.
  Grootheden();
  EnterKiestStandaardKnop(this);
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // Takes the larger value in each direction: a hint of 400 x 300 and a size of 380 x 350 give 400
  // x 350, so the window is not smaller than its contents ask.
  resize(sizeHint().expandedTo(size()));
  HerstelVensterPositie(this, "Form17");
}

SectieLijstVenster2D::~SectieLijstVenster2D() {
  BewaarVensterPositie(this, "Form17");
  MeldGesloten(this);
}

void SectieLijstVenster2D::Grootheden() {
  const int i = ComboBox1->currentIndex();
  const bool SI = model().Eenheden[0] == 1;
  if (i < 0 || i >= static_cast<int>(bibliotheek_.Secties.size())) {
    Edit3->clear();
    for (QLabel* l : Maten) l->clear();
    return;
  }
  const Sectie& s = bibliotheek_.Secties[static_cast<std::size_t>(i)];
  Edit3->setText(Q(MassaTekst(StaalMassaPerLengte(s.A, model().Eenheden), instellingen().UitvoerEmachtFormaat)));
  const auto regels = SectieMaatRegels(s, bibliotheek_.Vorm, SI, false, instellingen().TaalOffset);
  // Runs over the labels, not the lines: with three lines the last two of the five labels are
  // emptied, which removes what a previous section left there.
  for (std::size_t k = 0; k < Maten.size(); ++k) Maten[k]->setText(k < regels.size() ? Q(regels[k]) : QString());
}

void SectieLijstVenster2D::OKClick() {
  const int i = ComboBox1->currentIndex();
  // Gekozen is tested too, because calling an empty std::function throws. With no entry or no
  // receiver, OK just closes.
  if (i >= 0 && i < static_cast<int>(bibliotheek_.Secties.size()) && Gekozen) {
    Gekozen({bibliotheek_.Secties[static_cast<std::size_t>(i)], bibliotheek_.Vorm, bibliotheek_.KoudGevormd,
             RadioButton1->isChecked()});
  }
  close();
}
