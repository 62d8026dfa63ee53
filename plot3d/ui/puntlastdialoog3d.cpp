/*
 * Edits one point load on a bar: its place, its size and whether it is global. VulWaarden looks up
 * the load for the case, direction and bar and fills the grid, keeping each number beside the text
 * shown. OKClick finds the entry again, then deletes or writes it through the base class's Schrijf
 * and closes only when that succeeded. Nothing reaches the model before OK.
 */
#include "plot3d/ui/puntlastdialoog3d.h"

#include <QCheckBox>
#include <QLabel>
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

PuntLastDialoog3D* PuntLastDialoog3D::Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf,
                                           int richting) {
  if (auto* open = OpenVenster<PuntLastDialoog3D>()) open->close();
  auto* d = new PuntLastDialoog3D(document, plot, shell, staaf, richting);
  d->Toon();
  return d;
}

PuntLastDialoog3D::PuntLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf,
                                     int richting)
    : StaafLastDialoog3D(document, plot, shell, "TGrafischeInvoer3DPuntlastStaafbelasting", staaf, richting) {
  MeldOpen(this);
  const Model& m = model();
  setWindowTitle(Q(T(368)));
  setToolTip(Q(T(369)));
  StringGrid1 = MaakGrid(2, 2, 0, 1);
  StringGrid1->ZetCel(0, 0, "Xp        " + LengteEenheid3D(m));
  StringGrid1->ZetCel(0, 1, "Fp        " + KrachtEenheid3D(m));
  // The decimals follow from the row: 4 for the place, 3 for the force. The cells are filled
  // before the grid is measured for its minimum size below.
  for (int r = 0; r < 2; ++r) StringGrid1->ZetCel(1, r, StrFixed(0, 9, 4 - r));
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(2).expandedTo(QSize(300, 0)));
  inhoud_->addWidget(StringGrid1);
  CheckBox2 = new QCheckBox(Q(T(376)), this);
  CheckBox2->setObjectName("CheckBox2");
  inhoud_->addWidget(CheckBox2);
  LabelEffect2 = new QLabel(Q(T(1280)), this);
  LabelEffect2->setObjectName("LabelEffect2");
  inhoud_->addWidget(LabelEffect2);
  Afmaken(0);
  connect(BitBtn1, &QPushButton::clicked, this, &PuntLastDialoog3D::OKClick);
  // Called here, after the grid and CheckBox2 exist; a virtual call from the base constructor
  // would not reach this override.
  VulWaarden();
}

PuntLastDialoog3D::~PuntLastDialoog3D() { MeldGesloten(this); }

// Without an entry index_ stays negative, and a default load with the global box ticked is shown.
void PuntLastDialoog3D::VulWaarden() {
  const Model& m = model();
  index_ = ZoekPuntLast3D(m, geval_, richting_, staaf_);
  Puntlast3D p;
  if (index_ >= 0)
    p = m.Puntlasten3D[static_cast<std::size_t>(geval_)][static_cast<std::size_t>(richting_)][static_cast<std::size_t>(index_)];
  else
    p.Globaal = true;
  // A place of 1.23456 shows as 1.2346; the unrounded number is kept with the text and both go to
  // LeesCel on OK.
  getoond_[0] = {StrFixed(p.Plaats, 9, 4), p.Plaats};
  getoond_[1] = {StrFixed(p.Grootte, 9, 3), p.Grootte};
  for (int r = 0; r < 2; ++r) StringGrid1->ZetCel(1, r, getoond_[r].tekst);
  CheckBox2->setChecked(p.Globaal);
}

void PuntLastDialoog3D::OKClick() {
  GeometrieInvoer3D* invoer = plot_ ? &plot_->Invoer() : nullptr;
  // The entry may have moved since the opening (an undo, a table): found again for the bar.
  const Model& m = model();
  int index = index_;
  const auto* lijst = geval_ >= 0 && static_cast<std::size_t>(geval_) < m.Puntlasten3D.size()
                          ? &m.Puntlasten3D[static_cast<std::size_t>(geval_)][static_cast<std::size_t>(richting_)]
                          : nullptr;
  // The remembered index counts only if it still lies in the list and still belongs to this bar;
  // otherwise a deletion or change would hit another bar's load.
  if (index >= 0 && (!lijst || index >= static_cast<int>(lijst->size()) ||
                     (*lijst)[static_cast<std::size_t>(index)].StaafNr != staaf_))
    index = ZoekPuntLast3D(m, geval_, richting_, staaf_);
  if (CheckBox1->isChecked()) {
    // There is nothing to delete for a load that was never made, so no table is ended.
    if (index < 0) {
      close();
      return;
    }
    if (Schrijf({"TDrieDPuntLastInvoer"}, [&] { VerwijderPuntLast3D(model(), geval_, richting_, staaf_, index, invoer); }))
      close();
    return;
  }
  double plaats = 0, grootte = 0;
  if (!LeesCel(1, 0, getoond_[0], StringGrid1->Cel(0, 0), plaats) ||
      !LeesCel(1, 1, getoond_[1], StringGrid1->Cel(0, 1), grootte))
    return;
  const bool globaal = CheckBox2->isChecked();
  // The place is checked before any table is ended.
  const double L = KnoopAfstandStaaf3D(m, staaf_);
  // Both ends are allowed: on a bar of 5 m, 0 and 5 pass and 5.001 does not. The refused place
  // goes to ZetPuntLast3D outside Schrijf, and the window stays open for correction.
  if (plaats < 0 || plaats > L) {
    ZetPuntLast3D(model(), geval_, richting_, staaf_, index, plaats, grootte, globaal, shell_, instellingen(), nullptr);
    return;
  }
  // Schrijf reports whether the writing ran, gelukt whether the load was accepted; the window
  // closes only when both are true.
  bool gelukt = false;
  if (Schrijf({"TDrieDPuntLastInvoer"}, [&] {
        gelukt = ZetPuntLast3D(model(), geval_, richting_, staaf_, index, plaats, grootte, globaal, shell_,
                               instellingen(), invoer);
      }) &&
      gelukt)
    close();
}
