#include "input3d/ui/massavenster3d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input3d/massatabel3d.h"


MassaVenster3D::MassaVenster3D(Shell& shell, QWidget* parent) : TabelVenster(shell, "Form93", ModelDeel::Massas, 1620, parent) {
  MeldOpen(this);
  setObjectName("TForm93");  // 3D concentrated masses
  setWindowTitle(Q(Tekst(1590)));
  setToolTip(Q(Tekst(1590)));
  BitBtn1->setObjectName("BitBtn2");  // OK
  BitBtn2->setObjectName("BitBtn1");  // Cancel

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(5);
  for (int k = Kolom3DMassa; k <= Kolom3DJz; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, k == Kolom3DMassa ? 130 : 175);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1596)));

  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  Paneel()->addWidget(Label9);
  MaakUndoRedo();
  MaakKlembordNoot();

  OpenMassaTabel3D(model());
  Afronden();
}

MassaVenster3D::~MassaVenster3D() {
  MeldGesloten(this);
}

void MassaVenster3D::Vullen() {
  Model& m = model();
  OpenMassaTabel3D(m);
  StringGrid1->SetCells(0, 0, Q(Tekst(1303)));
  StringGrid1->SetCells(Kolom3DMassa, 0, Q("  " + Tekst(1594)));
  StringGrid1->SetCells(Kolom3DMassa, 1, Q("  [" + Massa3DEenheid(m) + "]"));
  // The grid has two heading rows: the title of an inertia column takes two lines.
  for (int k = Kolom3DJx; k <= Kolom3DJz; ++k) {
    StringGrid1->SetCells(k, 0, Q(Tekst(1595) + "\n" + Tekst(4336 + k - Kolom3DJx)));
    StringGrid1->SetCells(k, 1, Q("      [" + Traagheid3DEenheid(m) + "]"));
  }
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k + 1, StrInt(k, 5));
    for (int c = Kolom3DMassa; c <= Kolom3DJz; ++c) StringGrid1->ZetCel(c, k + 1, Massa3DCelTekst(m, k, c));
  }
  vulKopie_ = m.KnoopMassas;
}

bool MassaVenster3D::SchrijfCel(int kol, int rij, const std::string& tekst) { return SchrijfMassa3DCel(model(), rij - 1, kol, tekst); }

void MassaVenster3D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const std::size_t i = static_cast<std::size_t>(rij - 2), c = static_cast<std::size_t>(kol - 1);
  OpenMassaTabel3D(m);
  if (rij >= 2 && i < vulKopie_.size() && i < m.KnoopMassas.size() && c < vulKopie_[i].size())
    m.KnoopMassas[i][c] = vulKopie_[i][c];
}

std::string MassaVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0));
  for (char& c : kop)
    if (c == '\n') c = ' ';
  return Massa3DCelFout(instellingen().TaalOffset, rij - 1, kop + " " + Bijgesneden(StringGrid1->Cel(kol, 1)), tekst);
}

void MassaVenster3D::KopieerWaarde(int kol, int bron, int doel) { KopieerMassa3DWaarde(model(), kol, bron - 1, doel - 1); }

bool MassaVenster3D::OKUitvoeren() {
  const auto fouten = ControleerMassas3D(model(), instellingen().TaalOffset);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  return fouten.empty();
}
