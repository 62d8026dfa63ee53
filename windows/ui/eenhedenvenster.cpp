/*
 * Lets the user choose the units of the model, in an SI or an imperial list, and converts the
 * model's numbers on request. The constructor builds both panels and remembers the model's present
 * units in onthouden_; ToonSysteem shows one panel and records in si_ which list counts. OKClick
 * stores the choice in the model and the settings, and then compares it with the remembered units
 * to see whether there is anything to convert. Cancel leaves the model and the settings as they
 * were.
 */
#include "windows/ui/eenhedenvenster.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterhulp.h"


namespace {

QGroupBox* MaakGroep(QWidget* ouder, const char* naam, const QStringList& items) {
  auto* groep = new QGroupBox(ouder);
  groep->setObjectName(naam);
  auto* lay = new QVBoxLayout(groep);
  auto* knoppen = new QButtonGroup(groep);
  for (int i = 0; i < items.size(); ++i) {
    auto* r = new QRadioButton(items[i], groep);
    lay->addWidget(r);
    // The button's id is its place in the list, counted from 0; ItemIndex and ZetItemIndex work
    // with that id.
    knoppen->addButton(r, i);
  }
  return groep;
}

QLabel* MaakLabel(QWidget* ouder, const char* naam, const std::string& tekst) {
  auto* l = new QLabel(Q(tekst), ouder);
  l->setObjectName(naam);
  return l;
}

}  // namespace

EenhedenVenster::EenhedenVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QDialog(parent), document_(document), shell_(shell) {
  setObjectName("TKV2_Eenheden");
  // Closing deletes the dialog, so it must be created with new. The destructor then stores the
  // position and signs the window off.
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const int t = instellingen().TaalOffset;
  auto tekst = [t](int positie) { return TResourceLocalizer::Tekst(t, positie); };

  setWindowTitle(Q(tekst(3816)));
  auto* hoofd = new QVBoxLayout(this);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(Panel1);
  RadioButton1 = new QRadioButton(Q(tekst(3817)), Panel1);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(tekst(3818)), Panel1);
  RadioButton2->setObjectName("RadioButton2");
  p1->addWidget(RadioButton1);
  p1->addWidget(RadioButton2);
  hoofd->addWidget(Panel1);

  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QVBoxLayout(Panel2);
  RadioGroup1 = MaakGroep(Panel2, "RadioGroup1",
                          {Q(tekst(3828) + " [kN] [m]"), Q(tekst(3829) + " [kN] [mm]"),
                           Q(tekst(3830) + " [N] [m]"), Q(tekst(3831) + " [N] [mm]")});
  RadioGroup1->setTitle(Q(tekst(3819)));
  Label1 = MaakLabel(Panel2, "Label1", tekst(3821));
  Label4 = MaakLabel(Panel2, "Label4", tekst(3823) + " [N/mm2]");
  Label6 = MaakLabel(Panel2, "Label6", tekst(3824) + " [kg/m3]");
  for (QWidget* w : {static_cast<QWidget*>(RadioGroup1), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label6)})
    p2->addWidget(w);
  hoofd->addWidget(Panel2);

  Panel3 = new QFrame(this);
  Panel3->setObjectName("Panel3");
  auto* p3 = new QVBoxLayout(Panel3);
  RadioGroup2 = MaakGroep(Panel3, "RadioGroup2",
                          {Q(tekst(3832) + " [lb] [in]"), Q(tekst(3833) + " [lb] [ft]")});
  RadioGroup2->setTitle(Q(tekst(3820)));
  Label2 = MaakLabel(Panel3, "Label2", tekst(3822));
  Label3 = MaakLabel(Panel3, "Label3", tekst(3823) + " [lb/in2]");
  Label5 = MaakLabel(Panel3, "Label5", tekst(3824) + " [lb/in3]");
  for (QWidget* w : {static_cast<QWidget*>(RadioGroup2), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label5)})
    p3->addWidget(w);
  hoofd->addWidget(Panel3);

  auto* knoppen = new QHBoxLayout;
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(tekst(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  hoofd->addLayout(knoppen);
  // The window takes the size of the system shown: a toggle between SI and imperial neither
  // grows it nor leaves the room of the hidden panel empty.
  hoofd->setSizeConstraint(QLayout::SetFixedSize);

  // Reacts to clicks by the user only; checking a button from code does not come through here.
  connect(RadioButton1, &QRadioButton::clicked, this, [this](bool aan) { if (aan) ToonSysteem(true); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this](bool aan) { if (aan) ToonSysteem(false); });
  connect(BitBtn1, &QPushButton::clicked, this, &EenhedenVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  VerbindHelpKnop(BitBtn3);

  // The units the model's numbers are in: the conversion starts from them. (The file
  // readers keep the setting equal to them.)
  onthouden_ = document_.model().Eenheden;
  // The first number is the system, 1 for SI. The second is the choice within it, counted from 1,
  // so it goes down by one for the list, with 0 as the lowest result.
  const bool si = onthouden_[0] == 1;
  const int item = std::max(0, static_cast<int>(onthouden_[1]) - 1);
  // Limited to the buttons there are, four for SI and two for imperial; the list not in use starts
  // at its first item. Units {1, 3} give item 2, [N] [m]; a stored {0, 4} gives item 3, limited to
  // 1, [lb] [ft].
  ZetItemIndex(RadioGroup1, si ? std::min(item, 3) : 0);
  ZetItemIndex(RadioGroup2, si ? 0 : std::min(item, 1));
  (si ? RadioButton1 : RadioButton2)->setChecked(true);
  // Needed here, because setChecked does not send the clicked signal that switches the panels.
  ToonSysteem(si);

  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  HerstelVensterPositie(this, "TKV2_Eenheden");
}

EenhedenVenster::~EenhedenVenster() {
  BewaarVensterPositie(this, "TKV2_Eenheden");
  MeldGesloten(this);
}

// Gives -1 when no button is checked or the box holds no button group.
int EenhedenVenster::ItemIndex(const QGroupBox* groep) {
  const auto* knoppen = groep->findChild<QButtonGroup*>();
  return knoppen ? knoppen->checkedId() : -1;
}

void EenhedenVenster::ZetItemIndex(QGroupBox* groep, int index) {
  // An index without a button leaves the choice as it is.
  if (auto* knoppen = groep->findChild<QButtonGroup*>())
    if (auto* b = knoppen->button(index)) b->setChecked(true);
}

void EenhedenVenster::ToonSysteem(bool si) {
  // OKClick reads the list of this system; the hidden list keeps its own choice.
  si_ = si;
  Panel2->setVisible(si);
  Panel3->setVisible(!si);
}

void EenhedenVenster::OKClick() {
  Model& m = document_.model();
  Instellingen& in = instellingen();
  const int index = ItemIndex(si_ ? RadioGroup1 : RadioGroup2);
  // The reverse of the constructor's reading: the second imperial item has index 1 and becomes {0,
  // 2}. With nothing checked, the -1 is raised to 0 and the first item is taken.
  const TEenheden keuze{static_cast<unsigned char>(si_ ? 1 : 0),
                        static_cast<unsigned char>(std::max(index, 0) + 1)};
  m.Eenheden = keuze;
  in.Eenheden = keuze;
  try {
    SchrijfEenheden(in);
  } catch (const std::exception& e) {
    // The choice holds for this session even when the settings file cannot be written.
    ToonFoutBox(shell_, in, e, FoutEinde::Geen());
  }
  // Sent at every OK, also when the units did not change, and before the numbers are converted.
  emit EenhedenAangepast();
  // The model already holds the new units here, so only onthouden_ still tells what its numbers
  // were in.
  if (keuze != onthouden_) {
    // On yes the numbers are converted from the old units, after which the tables are fitted and
    // the drawing is renewed. On no the numbers keep their values and count as being in the new
    // units from now on.
    if (shell_.VraagJaNee(TResourceLocalizer::Tekst(in.TaalOffset, 3827), BoxSoort::Vraag)) {
      ConverterenEenheden(m, onthouden_, &document_.sessie(), shell_, in.TaalOffset);
      MaakTabellenOpMaat(m);
      shell_.Herteken();
    } else {
      onthouden_ = keuze;
    }
  }
  accept();
}
