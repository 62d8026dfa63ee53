/*
 * Lets the user pick or type a bar or node number and passes it to the geometry window to be
 * marked. Choosing from the list and typing both lead to NummerChange, which gets a usable number
 * from GekozenNummer and calls Markeer. The type given at opening decides between bars and nodes
 * throughout, and the dialog itself changes nothing in the model.
 */
#include "plot2d/ui/markeervenster2d.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "calculation/ui/document.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"


namespace {
std::string TMk(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

MarkeerVenster2D* MarkeerVenster2D::Open(Document& document, GeometrieVenster2D* venster, int type) {
  if (auto* open = OpenVenster<MarkeerVenster2D>()) open->close();
  auto* d = new MarkeerVenster2D(document, venster, type);
  d->resize(d->sizeHint());
  d->show();
  return d;
}

Model& MarkeerVenster2D::model() const { return document_.model(); }

MarkeerVenster2D::MarkeerVenster2D(Document& document, GeometrieVenster2D* venster, int type)
    : QDialog(venster, Qt::Dialog | Qt::WindowStaysOnTopHint), document_(document), venster_(venster), type_(type) {
  setObjectName("Markeren2D");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  // The counts come from the model the geometry window is showing; the document's model serves
  // only when there is no window.
  const Model& m = venster ? venster->Getoond() : model();
  const int aantal = type == 1 ? m.AantalStaven : m.AantalKnopen;
  Label1 = new QLabel(Q(TMk(type == 1 ? 3849 : 3850)), this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(Q(TMk(3848)), this);
  Label2->setObjectName("Label2");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  for (int i = 1; i <= aantal; ++i) ComboBox1->addItem(Q(StrInt(i, 3)));
  // Starts without a choice, so nothing is marked until the user picks or types a number.
  ComboBox1->setCurrentIndex(-1);
  BitBtn1 = new QPushButton(Q(TMk(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  setWindowTitle(Label1->text());
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  lay->addWidget(ComboBox1);
  lay->addWidget(BitBtn1);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
  // Both signals come only from user action, so filling the list or resetting the index in code
  // marks nothing. Typing marks after each keystroke: entering 12 first marks 1, then 12.
  connect(ComboBox1, &QComboBox::activated, this, &MarkeerVenster2D::NummerChange);
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &MarkeerVenster2D::NummerChange);
}

MarkeerVenster2D::~MarkeerVenster2D() {
  MeldGesloten(this);
}

void MarkeerVenster2D::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // At the geometry window's top-left corner.
  if (venster_) move(venster_->mapToGlobal(QPoint(0, 0)));
}

int MarkeerVenster2D::GekozenNummer() const {
  const Model& m = venster_ ? venster_->Getoond() : model();
  // Counted anew at each call, because the list was filled at opening and the model shown may have
  // changed since.
  const int aantal = type_ == 1 ? m.AantalStaven : m.AantalKnopen;
  if (aantal <= 0) return 0;
  const std::string tekst = ComboBox1->currentText().toStdString();
  int n = 1;
  if (!IsLegeCel(tekst)) {
    // Leading blanks are skipped before parsing, as the list entries are padded to a width of 3.
    const std::size_t begin = tekst.find_first_not_of(' ');
    if (!ParseInteger(tekst.substr(begin), n)) return 0;
  }
  // With 40 bars, 250 becomes 40 and -3 becomes 1, so Markeer gets a number that exists.
  return std::clamp(n, 1, aantal);
}

void MarkeerVenster2D::NummerChange() {
  const int n = GekozenNummer();
  if (n == 0 || !venster_) return;
  // Markeer takes the node first and the bar second; the 0 fills the place of the kind that is not
  // marked.
  if (type_ == 1) venster_->Markeer(0, n);
  else venster_->Markeer(n, 0);
}
