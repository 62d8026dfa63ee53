/*
 * Lets the user type the angle of one node's roll support or tick a box to remove it, and writes
 * the result to the model. The constructor fills the field from the stored angle; OK reads the
 * field, checks the node, records the old support state and then writes. With a geometry window
 * the write goes through that window, which also gets the undo step; without one the model is
 * changed directly. The dialog deletes itself on closing, so the order of the last steps in OK
 * matters.
 */
#include "plot2d/ui/rolhoekvenster2d.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot2d/geometrieinvoer2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

namespace {
std::string TRol(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

RolHoekVenster2D* RolHoekVenster2D::Open(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop) {
  if (auto* open = OpenVenster<RolHoekVenster2D>()) open->close();
  auto* d = new RolHoekVenster2D(document, venster, shell, knoop);
  d->resize(d->sizeHint());
  d->show();
  return d;
}

Model& RolHoekVenster2D::model() const { return document_.model(); }

RolHoekVenster2D::RolHoekVenster2D(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop)
    : QDialog(venster), document_(document), venster_(venster), shell_(shell), knoop_(knoop) {
  setObjectName("TForm91");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  MeldOpen(this);
  setWindowTitle(Q(TRol(1259)));
  setToolTip(Q(TRol(1259)));
  const Model& m = model();
  const std::size_t n = static_cast<std::size_t>(knoop);
  // The angle list may be shorter than the node number, as it grows only when an angle is written.
  // A node beyond its end counts as having no angle.
  const double hoek = n < m.RolHoek.size() ? m.RolHoek[n] : VrijeWaarde;
  auto* Label2 = new QLabel(Q(TRol(1260)), this);
  Label2->setObjectName("Label2");
  Label3 = new QLabel(QString::number(knoop), this);
  Label3->setObjectName("Label3");
  Label3->setStyleSheet("color: green");
  auto* Label1 = new QLabel(Q(TRol(1261)), this);
  Label1->setObjectName("Label1");
  // VrijeWaarde marks an absent angle, and the test against 1e20 makes it appear as 0. A real
  // angle is converted from radians: 0.7854 appears as about 45.
  Edit1 = new QLineEdit(Q(hoek < 1e20 ? StrFixed(hoek * 180 / std::numbers::pi, 7, 3) : StrFixed(0, 7, 3)), this);
  Edit1->setObjectName("Edit1");
  CheckBox1 = new QCheckBox(Q(TRol(1262)), this);
  CheckBox1->setObjectName("CheckBox1");
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TRol(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  auto* rooster = new QGridLayout;
  rooster->addWidget(Label2, 0, 0);
  rooster->addWidget(Label3, 0, 1);
  rooster->addWidget(Label1, 1, 0);
  rooster->addWidget(Edit1, 1, 1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(rooster);
  lay->addWidget(CheckBox1);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &RolHoekVenster2D::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

RolHoekVenster2D::~RolHoekVenster2D() { MeldGesloten(this); }

void RolHoekVenster2D::OKClick() {
  double graden = 0;
  const bool weg = CheckBox1->isChecked();
  // With the removal box ticked the field is not read, so unreadable text in it cannot block a
  // removal.
  if (!weg && !LeesGetalInVeld(*Edit1, TRol(1261), graden, LeegVeld::GeenGetal, shell_)) return;
  Model& m = model();
  // The dialog is shown without blocking the caller, so the number of nodes can have dropped since
  // it opened. It then closes without writing.
  if (knoop_ < 1 || knoop_ > m.AantalKnopen) {
    close();
    return;
  }
  // Must be taken before the write, because it is the state that undo goes back to.
  const OplegToestand2D voor = GeometrieInvoer2D::OplegToestand(m, knoop_);
  const int knoop = knoop_;
  const auto schrijf = [&m, knoop, weg, graden] {
    const std::size_t n = static_cast<std::size_t>(knoop);
    // Each list is lengthened just far enough to hold the node; new entries get the value for
    // "nothing set", so nodes in between gain no support.
    if (m.RolHoek.size() <= n) m.RolHoek.resize(n + 1, VrijeWaarde);
    if (m.RolOplegging.size() <= n) m.RolOplegging.resize(n + 1, false);
    if (weg) {
      if (m.Opleggingen.size() <= n) m.Opleggingen.resize(n + 1, std::vector<double>(3, VrijeWaarde));
      std::fill(m.Opleggingen[n].begin(), m.Opleggingen[n].end(), VrijeWaarde);
      m.RolHoek[n] = 0;
      m.RolOplegging[n - 1] = false;
    } else {
      m.RolHoek[n] = graden * std::numbers::pi / 180;
    }
  };
  // Closing destroys the dialog, and the write may lead to that. The pointer then becomes null,
  // which keeps the final close from touching a destroyed object.
  QPointer<RolHoekVenster2D> zelf(this);
  if (venster_) {
    // A refused write leaves the dialog open and adds no undo step.
    if (!venster_->SchrijfModel(schrijf)) return;
    venster_->LegOplegStapVast(knoop, voor);
  } else {
    schrijf();
  }
  if (zelf) close();
}
