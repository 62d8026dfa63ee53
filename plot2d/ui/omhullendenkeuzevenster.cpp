/*
 * Lets the user choose base cases or combinations and a range text, and hands the parsed case
 * numbers to the envelope window. The constructor proposes the full range of base cases and
 * decides whether combinations can be chosen. A click on either kind replaces the text with the
 * full range of that kind. OK parses the text against the count of the chosen kind and calls
 * ZetGevallen on the owner, which stores the list and repaints. The base case count is the model's
 * count plus plus1_, and the proposal, the click handler and the parser have to use the same sum.
 */
#include "plot2d/ui/omhullendenkeuzevenster.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "plot2d/belastingbediening.h"
#include "plot2d/omhullendenbereik.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/veldrijen.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string TOk(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

/// Whether combinations may be enveloped: not when a tension-only bar is left out in some
/// base case or a combination puts one in compression (the end forces of the last run).
bool OkCombinatiesToegestaan(const Model& m, const Resultaten2D* r, Shell& shell) {
  // Reads one end force for the check: geval and staaf count from 0 here, while EindKrachtenLokaal
  // gets the bar as staaf + 1. Without results, or for a case slot or component out of range, the
  // answer is 0.0. Component 2 is MI and component 5 is MJ, so the order of the array is part of
  // the contract with the check.
  const EindKrachtLezer lees = [r](int geval, int staaf, int component) {
    if (!r || geval < 0 || geval >= r->AantalSlots()) return 0.0;
    const EindKrachten2D k = r->EindKrachtenLokaal(geval, staaf + 1);
    const double waarden[6] = {k.NI, k.VI, k.MI, k.NJ, k.VJ, k.MJ};
    return component >= 0 && component < 6 ? waarden[component] : 0.0;
  };
  return ControleCombinatiesDraadStaven(m, {}, lees, instellingen(), shell);
}
}  // namespace

// The dialog deletes itself when closed (WA_DeleteOnClose), so a caller must not keep the returned
// pointer beyond that.
OmhullendenKeuzeVenster* OmhullendenKeuzeVenster::Open(Document& document, OmhullendenVenster* venster, Shell& shell) {
  if (auto* open = OpenVenster<OmhullendenKeuzeVenster>()) open->close();
  auto* d = new OmhullendenKeuzeVenster(document, venster, shell);
  // Wide enough for its title, which the frame draws in a larger bold face.
  QFont vet = d->font();
  vet.setBold(true);
  vet.setPointSizeF(vet.pointSizeF() * 1.2);
  // The title sets a minimum width only: a text of 200 pixels asks for at least 360, and the
  // height 0 in expandedTo leaves the hinted height alone.
  const int titel = QFontMetrics(vet).horizontalAdvance(d->windowTitle()) + 160;
  d->resize(d->sizeHint().expandedTo(QSize(titel, 0)));
  // The key must equal the one in the destructor, otherwise the stored position is not found
  // again.
  HerstelVensterPositie(d, "Form76");
  ToonOpScherm(d);
  return d;
}

Model& OmhullendenKeuzeVenster::model() const { return document_.model(); }

// venster becomes the Qt parent, so the dialog is destroyed along with the envelope window that
// venster_ points to.
OmhullendenKeuzeVenster::OmhullendenKeuzeVenster(Document& document, OmhullendenVenster* venster, Shell& shell)
    : QDialog(venster), document_(document), venster_(venster), shell_(shell), rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm76");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  MeldOpen(this);
  const Model& m = model();
  // With 5 base cases and the earthquake enabled the count becomes 6. The value is taken once, at
  // construction, and used again by the click handler and OK.
  plus1_ = m.Aardbeving.Ingeschakeld ? 1 : 0;
  setWindowTitle(Q(TOk(1404)));
  setToolTip(Q(TOk(1404)));

  auto* Label4 = new QLabel(Q(TOk(1406)), this);
  Label4->setObjectName("Label4");
  Label6 = new QLabel(Q(StrInt(m.AantalBasisBelastingen + plus1_, 3)), this);
  Label6->setObjectName("Label6");
  auto* Label5 = new QLabel(Q(TOk(1407)), this);
  Label5->setObjectName("Label5");
  Label7 = new QLabel(Q(StrInt(m.AantalCombinaties, 3)), this);
  Label7->setObjectName("Label7");
  // The kind of cases and their list, which proposes every case of the kind; OK hands the
  // list to the envelope window.
  const std::string basisLijst = VolledigBereik(m.AantalBasisBelastingen + plus1_);
  // The names in this table are the keys for the lookups below and for Plaats, so a renamed field
  // has to change in those places too.
  rijen_.Maak({{.naam = "GroupBox1",
                .soort = VeldSoort::Keuzegroep,
                .tekst = 1411,
                .hint = 1412,
                .keuzeTeksten = {1413, 1414},
                .keuzeNamen = {"RadioButton3", "RadioButton1"}},
               {.naam = "Edit2",
                .soort = VeldSoort::Invoer,
                .tekst = 1408,
                .veld = Beginwaarde(Q(basisLijst)),
                .bijschriftNaam = "Label2",
                .bijschriftBoven = true},
               {.naam = "Label3", .soort = VeldSoort::Label, .tekst = 1409, .hint = 1410}});
  // These casts are not checked at run time: they rely on Keuzegroep producing radio buttons and
  // on the order of keuzeNamen, index 0 being the base cases and index 1 the combinations.
  RadioButton3 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox1", 0));
  RadioButton1 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox1", 1));
  Label2 = static_cast<QLabel*>(rijen_.Bijschrift("Edit2"));
  Edit2 = rijen_.Vak<QLineEdit>("Edit2");
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  // Enter presses OK. The other buttons have autoDefault off, because a QDialog otherwise makes
  // such a button the default as soon as it has the focus.
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TOk(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setAutoDefault(false);
  BitBtn3 = new QPushButton(Q(TOk(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setAutoDefault(false);
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });

  auto* tellers = new QGridLayout;
  tellers->addWidget(Label4, 0, 0);
  tellers->addWidget(Label6, 0, 1);
  tellers->addWidget(Label5, 1, 0);
  tellers->addWidget(Label7, 1, 1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(tellers);
  rijen_.Plaats(lay, {"GroupBox1", "Edit2", "Label3"});
  lay->addLayout(knoppen);

  // The handlers hang on clicked, which setChecked does not emit. Selecting the base cases further
  // down therefore leaves the caption and the proposed list as they were built.
  connect(RadioButton3, &QRadioButton::clicked, this, &OmhullendenKeuzeVenster::RadioButton3Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &OmhullendenKeuzeVenster::RadioButton1Click);
  // textEdited reports typing only, so the setText below does not come back here. The comparison
  // skips that call when nothing was filtered out, which leaves the cursor where the user is
  // typing.
  connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (Q(s) != t) Edit2->setText(Q(s));
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

  // Base cases first, the full range proposed; combinations only when there are some, a
  // linear run formed them and (2D) its tension-only bars allow them.
  RadioButton3->setChecked(true);
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  const bool nietLineair = drieD ? m.GeometrischNietLineair3D : NietLineairModel2D(m);
  // The conditions are evaluated from left to right, so the check of the tension-only bars runs
  // only for a linear 2D model with at least one combination.
  RadioButton1->setEnabled(m.AantalCombinaties > 0 && !nietLineair && (drieD || OkCombinatiesToegestaan(m, document_.Resultaten().Statisch2D.get(), shell_)));
}

// Saving the position here covers each way of closing: OK, cancel, and replacement by Open.
OmhullendenKeuzeVenster::~OmhullendenKeuzeVenster() {
  BewaarVensterPositie(this, "Form76");
  MeldGesloten(this);
}

// A click on the kind that is already chosen comes here too and puts the full range back over a
// typed list.
void OmhullendenKeuzeVenster::RadioButton3Click() {
  if (!RadioButton3->isChecked()) return;
  Label2->setText(Q(TOk(1415)));
  Edit2->setText(Q(VolledigBereik(model().AantalBasisBelastingen + plus1_)));
}

// plus1_ is left out here: the extra earthquake number belongs to the base cases only.
void OmhullendenKeuzeVenster::RadioButton1Click() {
  if (!RadioButton1->isChecked()) return;
  Label2->setText(Q(TOk(1416)));
  Edit2->setText(Q(VolledigBereik(model().AantalCombinaties)));
}

// A refused list and a caught exception both return false before close(), so the dialog keeps the
// typed text for correction.
bool OmhullendenKeuzeVenster::BitBtn1Click() {
  try {
    const Model& m = model();
    const bool basis = !RadioButton1->isChecked();
    const std::string tekst = Edit2->text().toStdString();
    std::vector<int> lijst;
    if (!LeesBereikOmhullenden(tekst, basis, basis ? m.AantalBasisBelastingen + plus1_ : m.AantalCombinaties,
                               instellingen(), shell_, lijst))
      return false;  // the window's list and header stay as they were
    // The window keeps its case text with a closing comma: "1,3-6" is passed as "1,3-6,", the same
    // form as the "1-5," it builds for itself.
    if (venster_) venster_->ZetGevallen(basis, lijst, tekst + ",");
    close();
    return true;
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
    return false;
  }
}
