/*
 * Lets the user type a list of bar numbers and, on OK, turns it into the visibility flags of the
 * session. The constructor builds the widgets in code and fills the edit with a proposal based on
 * the list kept at the last OK. Typing is only filtered by character; the list as a whole is
 * judged in OKClick. The session is the state shared with the 3D plot: OKClick writes it first and
 * then has an open GeometrieVenster3D paint itself.
 */
#include "plot3d/ui/zichtbarestavenvenster3d.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "draw3d/staafselectie3d.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string SelectieTekst(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

ZichtbareStavenVenster3D* ZichtbareStavenVenster3D::Open(Document& document, QWidget* eigenaar, Shell& shell) {
  // Because of WA_DeleteOnClose, close() deletes the old window through deleteLater. Its
  // destructor, with MeldGesloten, therefore normally runs after the new window has called
  // MeldOpen.
  if (auto* open = OpenVenster<ZichtbareStavenVenster3D>()) open->close();
  auto* d = new ZichtbareStavenVenster3D(document, eigenaar, shell);
  ToonOpScherm(d);
  return d;
}

Model& ZichtbareStavenVenster3D::model() const { return document_.model(); }

Sessie& ZichtbareStavenVenster3D::sessie() const { return document_.sessie(); }

ZichtbareStavenVenster3D::ZichtbareStavenVenster3D(Document& document, QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar, Qt::Dialog | Qt::WindowStaysOnTopHint), document_(document), shell_(shell) {
  setObjectName("TSelectieStaven3D");
  // The window ends its own life on closing, so the pointer returned by Open must not be used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const int aantal = model().AantalStaven;
  setWindowTitle(Q(SelectieTekst(3571)));
  const auto label = [this](const char* naam, const std::string& tekst) {
    auto* l = new QLabel(Q(tekst), this);
    l->setObjectName(naam);
    return l;
  };
  Label1 = label("Label1", SelectieTekst(3571));
  Label2 = label("Label2", SelectieTekst(1023));
  Label3 = label("Label3", SelectieTekst(433));
  Label4 = label("Label4", StrInt(aantal, 3));
  Edit1 = new QLineEdit(Q(VoorgesteldeStavenLijst(sessie().ZichtbareStavenTekst, aantal)), this);
  Edit1->setObjectName("Edit1");
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(Label2->text()) / 2);
  // Typing keeps the characters of a list only.
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    // setText puts the cursor at the end, so it is called only when the filter changed something.
    // It does not emit textEdited, so this handler does not call itself again.
    std::string tekst = t.toStdString();
    FilterBereik(tekst);
    if (Q(tekst) != t) Edit1->setText(Q(tekst));
  });
  BitBtn1 = new QPushButton("&Ok", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(SelectieTekst(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(SelectieTekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  connect(BitBtn1, &QPushButton::clicked, this, &ZichtbareStavenVenster3D::OKClick);
  // Closing this way writes nothing to the session, so the typed text is dropped.
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* aantalRij = new QHBoxLayout;
  aantalRij->addWidget(Label3);
  aantalRij->addWidget(Label4);
  aantalRij->addStretch(1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(Edit1);
  lay->addWidget(Label2);
  lay->addLayout(aantalRij);
  lay->addLayout(knoppen);
}

ZichtbareStavenVenster3D::~ZichtbareStavenVenster3D() { MeldGesloten(this); }

void ZichtbareStavenVenster3D::OKClick() {
  // 1. The list; a refusal (its message shown by the reader) leaves everything as it was.
  const std::string tekst = Edit1->text().toStdString();
  const auto zichtbaar = LeesZichtbareStaven(tekst, model().AantalStaven, instellingen(), shell_);
  if (!zichtbaar) {
    Edit1->setFocus();
    return;
  }
  // 2. The flags and the list for the next opening; the plot shows them.
  sessie().StavenTekenen = *zichtbaar;
  sessie().ZichtbareStavenTekst = tekst;
  if (auto* plot = OpenVenster<GeometrieVenster3D>()) plot->FormPaint();
  close();
}
