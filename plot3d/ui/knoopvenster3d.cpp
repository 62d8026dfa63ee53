/*
 * Moves one node to typed coordinates or deletes it. The constructor copies the node's coordinates
 * into three fields and keeps each shown text with its exact value. OKClick follows one of two
 * paths, chosen by the tick box: deleting a free node ends every open table first, moving it ends
 * just TForm95. Node numbers count from 1, while rows of the coordinate table count from 0.
 */
#include "plot3d/ui/knoopvenster3d.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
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

KnoopVenster3D* KnoopVenster3D::Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop) {
  if (auto* open = OpenVenster<KnoopVenster3D>()) open->close();
  auto* d = new KnoopVenster3D(document, plot, shell, knoop);
  d->Toon();
  return d;
}

KnoopVenster3D::KnoopVenster3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop)
    : KlikDialoog3D(document, plot, shell, "TForm110"), knoop_(knoop) {
  MeldOpen(this);
  const Model& m = model();
  setWindowTitle(Q(T(3347)));
  const std::string L = LengteEenheid3D(m);
  auto* v = new QVBoxLayout(this);
  auto* rij = new QHBoxLayout();
  Label4 = new QLabel(Q(T(3226)), this);
  Label4->setObjectName("Label4");
  Label5 = GekleurdLabel3D(QString::number(knoop), "aqua", this, "Label5");
  rij->addWidget(Label4);
  rij->addWidget(Label5);
  rij->addStretch(1);
  v->addLayout(rij);
  auto* g = new QGridLayout();
  const int teksten[3] = {1003, 1004, 3348};
  // Pointers to the members let one loop build the rows for X, Y and Z and still set the named
  // fields.
  QLabel** labels[3] = {&Label1, &Label2, &Label3};
  QLineEdit** edits[3] = {&Edit1, &Edit2, &Edit3};
  for (int a = 0; a < 3; ++a) {
    *labels[a] = new QLabel(Q(T(teksten[a]) + L), this);
    (*labels[a])->setObjectName(QString("Label%1").arg(a + 1));
    // Node 5 reads row 4. A node without a row, or a row with too few coordinates, shows 0 instead
    // of reading past the table.
    const double x = knoop >= 1 && knoop <= static_cast<int>(m.KnoopCoordinaten.size()) &&
                             static_cast<std::size_t>(a) < m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)].size()
                         ? m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)][static_cast<std::size_t>(a)]
                         : 0.0;
    // The same string goes into the field untrimmed, so LeesVeld3D finds it equal while nobody
    // edits it: 2.00049 is shown as 2.000 and goes back as 2.00049.
    getoond_[static_cast<std::size_t>(a)] = {StrFixed(x, 8, 3), x};
    *edits[a] = new QLineEdit(Q(getoond_[static_cast<std::size_t>(a)].tekst), this);
    (*edits[a])->setObjectName(QString("Edit%1").arg(a + 1));
    g->addWidget(*labels[a], a, 0);
    g->addWidget(*edits[a], a, 1);
  }
  v->addLayout(g);
  CheckBox1 = new QCheckBox(Q(T(1970)), this);
  CheckBox1->setObjectName("CheckBox1");
  v->addWidget(CheckBox1);
  MaakKnoppen(false);
  auto* k = new QHBoxLayout();
  k->addStretch(1);
  k->addWidget(BitBtn1);
  k->addWidget(BitBtn2);
  v->addLayout(k);
  connect(BitBtn1, &QPushButton::clicked, this, &KnoopVenster3D::OKClick);
}

KnoopVenster3D::~KnoopVenster3D() { MeldGesloten(this); }

void KnoopVenster3D::OKClick() {
  Model& m = model();
  // The node may have disappeared while the dialog was open; it then closes without a message or a
  // write.
  if (knoop_ < 1 || knoop_ > m.AantalKnopen) {
    close();
    return;
  }
  if (CheckBox1->isChecked()) {
    // A node on a bar is refused before any table is ended.
    bool aanStaaf = false;
    // Bounded by the bar count as well as by the table's size, so a table shorter than the count
    // is not read past its end. Either end of a bar counts as use.
    for (int s = 0; s < m.AantalStaven && s < static_cast<int>(m.StaafKnopen.size()); ++s)
      aanStaaf = aanStaaf || m.StaafKnopen[static_cast<std::size_t>(s)][0] == knoop_ ||
                 m.StaafKnopen[static_cast<std::size_t>(s)][1] == knoop_;
    if (aanStaaf) {
      // Called directly, without Schrijf, for its refusal message: nothing changes, so no table
      // has to be ended and the plot need not be redrawn.
      VerwijderKnoop3D(m, knoop_, shell_, instellingen());
      close();
      return;
    }
    // Every per-node table follows the removal: every open table is ended first.
    if (Schrijf({}, [&] { VerwijderKnoop3D(model(), knoop_, shell_, instellingen()); })) close();
    return;
  }
  std::array<double, 3> xyz{};
  QLineEdit* edits[3] = {Edit1, Edit2, Edit3};
  QLabel* labels[3] = {Label1, Label2, Label3};
  // The values are gathered in a local array, so a bad Z leaves the model's X and Y alone too. The
  // first field that cannot be read ends the handler and keeps the dialog open.
  for (std::size_t a = 0; a < 3; ++a)
    if (!LeesVeld3D(*edits[a], getoond_[a], labels[a]->text().toStdString(), xyz[a], shell_))
      return;
  if (Schrijf({"TForm95"}, [&] { ZetKnoopCoordinaten3D(model(), knoop_, xyz[0], xyz[1], xyz[2]); })) close();
}
