/*
 * Shows the distributed load of one bar in one direction, as two end values and a global-axes
 * flag, and stores, copies or removes it. VulWaarden fills the grid and check box from the model
 * and keeps the numbers with their shown texts in getoond_, which LeesWaarden needs to read the
 * cells back. The three button handlers gather the dialog's state first and then change the model
 * inside Schrijf.
 */
#include "plot3d/ui/verdeeldelastdialoog3d.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/instellingen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

VerdeeldeLastDialoog3D* VerdeeldeLastDialoog3D::Open(Document& document, GeometrieVenster3D* plot, Shell& shell,
                                                     int staaf, int richting) {
  // An open dialog of this type is closed before the new one is built, so the new one starts from
  // the bar and direction given now.
  if (auto* open = OpenVenster<VerdeeldeLastDialoog3D>()) open->close();
  auto* d = new VerdeeldeLastDialoog3D(document, plot, shell, staaf, richting);
  d->Toon();
  return d;
}

VerdeeldeLastDialoog3D::VerdeeldeLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf,
                                               int richting)
    : StaafLastDialoog3D(document, plot, shell, "TGrafischeInvoer3DVerdeeldeStaafbelasting", staaf, richting) {
  MeldOpen(this);
  const Model& m = model();
  setWindowTitle(Q(T(2952)));
  setToolTip(Q(T(2200)));
  StringGrid1 = MaakGrid(2, 2, 0, 1);
  const std::string eenheid = "        " + LijnlastEenheid3D(m);
  // The label with its unit is also the field name that LeesWaarden passes to LeesCel.
  StringGrid1->ZetCel(0, 0, T(2201) + eenheid);
  StringGrid1->ZetCel(0, 1, T(2202) + eenheid);
  for (int r = 0; r < 2; ++r) StringGrid1->ZetCel(1, r, StrFixed(0, 9, 3));
  // The width is at least 300 pixels; the 0 leaves the measured height as it is.
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(2).expandedTo(QSize(300, 0)));
  inhoud_->addWidget(StringGrid1);
  CheckBox2 = new QCheckBox(Q(T(376)), this);
  CheckBox2->setObjectName("CheckBox2");
  inhoud_->addWidget(CheckBox2);
  LabelEffect2 = new QLabel(Q(T(1280)), this);
  LabelEffect2->setObjectName("LabelEffect2");
  inhoud_->addWidget(LabelEffect2);
  Afmaken(4111);
  connect(BitBtn1, &QPushButton::clicked, this, &VerdeeldeLastDialoog3D::OKClick);
  connect(BitBtn4, &QPushButton::clicked, this, &VerdeeldeLastDialoog3D::KopieerClick);
  connect(BitBtn5, &QPushButton::clicked, this, &VerdeeldeLastDialoog3D::VerwijderClick);
  // Runs after the grid and CheckBox2 exist, since it writes to both, and replaces the zeros set
  // above.
  VulWaarden();
}

VerdeeldeLastDialoog3D::~VerdeeldeLastDialoog3D() { MeldGesloten(this); }

void VerdeeldeLastDialoog3D::VulWaarden() {
  const VerdeeldeLast3D q = LeesVerdeeldeLast3D(model(), geval_, staaf_, richting_);
  // The full value stays beside the rounded text: 2.71828 shows as 2.718.
  getoond_[0] = {StrFixed(q.qi, 9, 3), q.qi};
  getoond_[1] = {StrFixed(q.qj, 9, 3), q.qj};
  for (int r = 0; r < 2; ++r) StringGrid1->ZetCel(1, r, getoond_[r].tekst);
  CheckBox2->setChecked(q.globaal);
}

bool VerdeeldeLastDialoog3D::LeesWaarden(double& qi, double& qj) {
  // The && stops at the first refused cell, so `qj` stays unread when `qi` fails.
  return LeesCel(1, 0, getoond_[0], StringGrid1->Cel(0, 0), qi) && LeesCel(1, 1, getoond_[1], StringGrid1->Cel(0, 1), qj);
}

void VerdeeldeLastDialoog3D::OKClick() {
  VerdeeldeLast3D q;
  const bool weg = CheckBox1->isChecked();
  if (!weg && !LeesWaarden(q.qi, q.qj)) return;
  q.globaal = CheckBox2->isChecked();
  // Without a plot window a null input object is passed on.
  GeometrieInvoer3D* invoer = plot_ ? &plot_->Invoer() : nullptr;
  // The dialog closes only when Schrijf returns true; otherwise it stays open with the entries in
  // place.
  if (Schrijf({"TForm101"}, [&] { ZetVerdeeldeLast3D(model(), geval_, staaf_, richting_, q, weg, invoer); })) close();
}

void VerdeeldeLastDialoog3D::KopieerClick() {
  VerdeeldeLast3D q;
  // A refused cell ends the copy before the bar list is read.
  if (!LeesWaarden(q.qi, q.qj)) return;
  q.globaal = CheckBox2->isChecked();
  const std::string lijst = MaskEdit1->text().toStdString();
  Schrijf({"TForm101"},
          [&] { KopieerVerdeeldeLast3D(model(), geval_, staaf_, richting_, q, lijst, shell_, instellingen()); });
}

void VerdeeldeLastDialoog3D::VerwijderClick() {
  const std::string lijst = MaskEdit1->text().toStdString();
  // Removal skips the two values but does pass on the axes flag as it is ticked now, not as it was
  // stored.
  const bool globaal = CheckBox2->isChecked();
  Schrijf({"TForm101"},
          [&] { VerwijderVerdeeldeLast3D(model(), geval_, staaf_, richting_, globaal, lijst, shell_, instellingen()); });
}
