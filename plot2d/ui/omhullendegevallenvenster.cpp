#include "plot2d/ui/omhullendegevallenvenster.h"
#include <QAbstractButton>
#include "core/ui/tabelvenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/bereik.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/sessie.h"
#include "core/settingsstore.h"
#include "core/ui/foutafhandeling.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/schalingvenster.h"
#include "core/ui/vensterplaatsing.h"
#include "plot2d/omhullendenbereik.h"

std::function<void()> OmhullendeGevallenVenster::NaOK;

namespace {
std::string TOg(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

OmhullendeGevallenVenster* OmhullendeGevallenVenster::Open(Document& document, QWidget* eigenaar, Shell& shell) {
  if (auto* open = OpenVenster<OmhullendeGevallenVenster>()) open->close();
  auto* d = new OmhullendeGevallenVenster(document, eigenaar, shell);
  d->resize(d->sizeHint());
  HerstelVensterPositie(d, "OmhulTotSetUp");
  ToonOpScherm(d);
  return d;
}

Model& OmhullendeGevallenVenster::model() const { return document_.model(); }
Sessie& OmhullendeGevallenVenster::sessie() const { return document_.sessie(); }

OmhullendeGevallenVenster::OmhullendeGevallenVenster(Document& document, QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar), document_(document), shell_(shell) {
  setObjectName("TOmhulTotSetUp");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const Model& m = model();
  plus1_ = m.Aardbeving.Ingeschakeld ? 1 : 0;
  setWindowTitle(Q(TOg(4593)));
  auto* Label2 = new QLabel(Q(TOg(4594)), this);
  Label2->setObjectName("Label2");
  auto* Label1 = new QLabel(Q(TOg(4595)), this);
  Label1->setObjectName("Label1");
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Label4 = new QLabel(Q(TOg(448)), this);
  Label4->setObjectName("Label4");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  auto* Label3 = new QLabel(Q(TOg(1409)), this);
  Label3->setObjectName("Label3");
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TOg(3)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setAutoDefault(false);
  BitBtn3 = new QPushButton(Q(TOg(4)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setAutoDefault(false);
  BitBtn3->setEnabled(static_cast<bool>(TabelVenster::ToonHelp));
  connect(BitBtn3, &QAbstractButton::clicked, this, [] {
    if (TabelVenster::ToonHelp) TabelVenster::ToonHelp(480);
  });

  auto* rooster = new QGridLayout;
  rooster->addWidget(Label1, 0, 0);
  rooster->addWidget(Edit2, 0, 1);
  rooster->addWidget(Label4, 1, 0);
  rooster->addWidget(Edit1, 1, 1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label2);
  lay->addLayout(rooster);
  lay->addWidget(Label3);
  lay->addLayout(knoppen);
  for (QLineEdit* e : {Edit1, Edit2})
    connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
      std::string s = t.toStdString();
      FilterBereik(s);
      if (Q(s) != t) e->setText(Q(s));
    });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

  Edit2->setText(Q(VolledigBereik(m.AantalBasisBelastingen + plus1_)));
  if (m.AantalCombinaties > 0) {
    Edit1->setText(Q(VolledigBereik(m.AantalCombinaties)));
  } else {
    Label4->setEnabled(false);
    Edit1->setEnabled(false);
  }
}

OmhullendeGevallenVenster::~OmhullendeGevallenVenster() {
  BewaarVensterPositie(this, "OmhulTotSetUp");
  MeldGesloten(this);
}

bool OmhullendeGevallenVenster::BitBtn1Click() {
  try {
    const Model& m = model();
    std::vector<int> basis, combinaties;
    if (!LeesBereikOmhullenden(Edit2->text().toStdString(), true, m.AantalBasisBelastingen + plus1_, instellingen(),
                               shell_, basis))
      return false;
    if (m.AantalCombinaties > 0 &&
        !LeesBereikOmhullenden(Edit1->text().toStdString(), false, m.AantalCombinaties, instellingen(), shell_,
                               combinaties))
      return false;
    // Both accepted: written in one step.
    TEnveloppesGrafisch& e = sessie().EnveloppesGrafisch;
    e.NGELIJKOmhulling = basis;
    e.AantalBelGevalOmHul = static_cast<int>(basis.size()) - 1;
    if (m.AantalCombinaties > 0) {
      e.NGELIJKCombinatieOmhulling = combinaties;
      e.AantalCombBelGevalOmHul = static_cast<int>(combinaties.size()) - 1;
    }
    e.BASISBelastingenTekst = Edit2->text().toStdString();
    e.COMBINATIESBelastingenTekst = Edit1->text().toStdString();
    if (NaOK) NaOK();
    close();
    return true;
  } catch (const std::exception& ex) {
    BehandelFout(ex, shell_, FoutVorm::Stil);
    return false;
  }
}
