/*
 * Shows the temperature load of one bar in a four-row grid and stores, copies or removes it. The
 * constructor builds the grid and ends with VulWaarden, which reads the model and keeps in
 * getoond_ every number beside the text shown for it. LeesWaarden reads the cells back with that
 * record at hand, so filling has to come before reading. Changes go through Schrijf, except that
 * OK hands a zero coefficient straight to ZetTemperatuurLast3D to be refused.
 */
#include "plot3d/ui/temperatuurlastdialoog3d.h"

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

TemperatuurLastDialoog3D* TemperatuurLastDialoog3D::Open(Document& document, GeometrieVenster3D* plot, Shell& shell,
                                                         int staaf) {
  if (auto* open = OpenVenster<TemperatuurLastDialoog3D>()) open->close();
  auto* d = new TemperatuurLastDialoog3D(document, plot, shell, staaf);
  d->Toon();
  return d;
}

// The base gets -1 as direction, and none of the temperature calls below takes one.
TemperatuurLastDialoog3D::TemperatuurLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell,
                                                   int staaf)
    : StaafLastDialoog3D(document, plot, shell, "TGrafischeInvoer3DTempStaafbelasting", staaf, -1) {
  MeldOpen(this);
  const Model& m = model();
  setWindowTitle(Q(T(2626)));
  setToolTip(Q(T(3219)));
  LabelEffect1 = new QLabel(Q(T(3220)), this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setStyleSheet("color: red; font-weight: bold;");
  inhoud_->addWidget(LabelEffect1);
  // The units: degrees of the system, gradients per length unit.
  const bool si = m.Eenheden[0] == 1;
  const std::string graad = si ? "°C" : "°F";
  // With Eenheden[0] = 1 and Eenheden[1] = 4 the gradient rows end in [°C/mm]; with another
  // Eenheden[0], Eenheden[1] = 2 gives [°F/ft] and any other value [°F/in].
  const std::string per = si ? (m.Eenheden[1] == 2 || m.Eenheden[1] == 4 ? "mm" : "m") : (m.Eenheden[1] == 2 ? "ft" : "in");
  // The factor is part of the last label: 1.2 in that row stands for 1.2E-5 per degree.
  const std::string eenheden[4] = {" [" + graad + "]", " [" + graad + "/" + per + "]", " [" + graad + "/" + per + "]",
                                   " [1/" + graad + "]*1E-5"};
  const int labels[4] = {3221, 3222, 3223, 3218};
  StringGrid1 = MaakGrid(2, 4, 0, 1);
  for (int r = 0; r < 4; ++r) {
    StringGrid1->ZetCel(0, r, T(labels[r]) + eenheden[r]);
    StringGrid1->ZetCel(1, r, StrFixed(0, 8, r == 3 ? 4 : 3));
  }
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(4).expandedTo(QSize(320, 0)));
  inhoud_->addWidget(StringGrid1);
  LabelEffect2 = new QLabel(Q(T(1280)), this);
  LabelEffect2->setObjectName("LabelEffect2");
  inhoud_->addWidget(LabelEffect2);
  Afmaken(4122);
  connect(BitBtn1, &QPushButton::clicked, this, &TemperatuurLastDialoog3D::OKClick);
  connect(BitBtn4, &QPushButton::clicked, this, &TemperatuurLastDialoog3D::KopieerClick);
  connect(BitBtn5, &QPushButton::clicked, this, &TemperatuurLastDialoog3D::VerwijderClick);
  // Called from this constructor, the virtual call reaches this class's version, which needs the
  // grid made above.
  VulWaarden();
}

TemperatuurLastDialoog3D::~TemperatuurLastDialoog3D() { MeldGesloten(this); }

void TemperatuurLastDialoog3D::VulWaarden() {
  const std::array<double, 4> t = LeesTemperatuurLast3D(model(), geval_, staaf_);
  for (std::size_t r = 0; r < 4; ++r) {
    // The cell is rounded but the pair keeps the full number: 12.34567 shows as 12.346 in the
    // first three rows.
    getoond_[r] = {StrFixed(t[r], 8, r == 3 ? 4 : 3), t[r]};
    StringGrid1->ZetCel(1, static_cast<int>(r), getoond_[r].tekst);
  }
}

bool TemperatuurLastDialoog3D::LeesWaarden(std::array<double, 4>& t) {
  // Stops at the first cell refused, so after false `t` may be partly filled and must not be used.
  for (int r = 0; r < 4; ++r)
    if (!LeesCel(1, r, getoond_[static_cast<std::size_t>(r)], StringGrid1->Cel(0, r), t[static_cast<std::size_t>(r)]))
      return false;
  return true;
}

void TemperatuurLastDialoog3D::OKClick() {
  std::array<double, 4> t{};
  // With the box ticked the cells are not read at all, so a bad entry cannot block a removal.
  const bool weg = CheckBox1->isChecked();
  if (!weg && !LeesWaarden(t)) return;
  if (!weg && t[3] == 0) {
    // Refused before any table is ended.
    ZetTemperatuurLast3D(model(), geval_, staaf_, t, false, shell_, instellingen(), nullptr);
    return;
  }
  GeometrieInvoer3D* invoer = plot_ ? &plot_->Invoer() : nullptr;
  if (Schrijf({"TKv2_3DTempBel"}, [&] { ZetTemperatuurLast3D(model(), geval_, staaf_, t, weg, shell_, instellingen(), invoer); }))
    close();
}

void TemperatuurLastDialoog3D::KopieerClick() {
  std::array<double, 4> t{};
  // Copies what the grid holds now, which may differ from the load stored for this bar.
  if (!LeesWaarden(t)) return;
  const std::string lijst = MaskEdit1->text().toStdString();
  Schrijf({"TKv2_3DTempBel"}, [&] { KopieerTemperatuurLast3D(model(), geval_, staaf_, t, lijst, shell_, instellingen()); });
}

void TemperatuurLastDialoog3D::VerwijderClick() {
  const std::string lijst = MaskEdit1->text().toStdString();
  Schrijf({"TKv2_3DTempBel"}, [&] { VerwijderTemperatuurLast3D(model(), geval_, staaf_, lijst, shell_, instellingen()); });
}
