/*
 * Lets the user edit the mass and moment of inertia of each node in a grid on top of TabelVenster,
 * which holds the shared table behaviour. Vullen copies the model into the grid and keeps
 * vulKopie_, the state that HerstelCel goes back to. SchrijfCel, CelFout and KopieerWaarde turn
 * grid rows into node numbers and leave the real work to the mass table functions. OpenMassaTabel
 * runs before the model's masses are read or put back.
 */
#include "input2d/ui/massavenster2d.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input2d/massatabel.h"


MassaVenster2D::MassaVenster2D(Shell& shell, QWidget* parent) : TabelVenster(shell, "Form41", ModelDeel::Massas, 475, parent) {
  MeldOpen(this);
  setObjectName("TForm41");  // concentrated masses
  setWindowTitle(Q(Tekst(1590)));
  setToolTip(Q(Tekst(1590)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(3);
  for (int k : {KolomMassa, KolomTraagheid}) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 150);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1596)));

  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  Paneel()->addWidget(Label9);
  MaakUndoRedo();
  MaakKlembordNoot();

  // Row to node: rij - 2 + 1, so choosing row 6 marks node 5 in the geometry window.
  connect(StringGrid1, &StringGrid::CelGekozen, this,
          [this](int, int rij) { MarkeerInGeometrieVenster2D(rij - EersteDataRij() + 1, 0); });

  OpenMassaTabel(model());
  Afronden();
}

MassaVenster2D::~MassaVenster2D() {
  MeldGesloten(this);
}

void MassaVenster2D::Vullen() {
  Model& m = model();
  OpenMassaTabel(m);
  StringGrid1->SetCells(0, 0, Q(Tekst(1303)));
  StringGrid1->SetCells(KolomMassa, 0, Q("  " + Tekst(1594)));
  StringGrid1->SetCells(KolomMassa, 1, Q("  [" + MassaEenheid(m) + "]"));
  StringGrid1->SetCells(KolomTraagheid, 0, Q(Tekst(1595)));
  StringGrid1->SetCells(KolomTraagheid, 1, Q("      [" + TraagheidEenheid(m) + "]"));
  // Without nodes one data row still remains below the two header rows.
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k + 1, StrInt(k, 5));
    for (int c : {KolomMassa, KolomTraagheid}) StringGrid1->ZetCel(c, k + 1, MassaCelTekst(m, k, c));
  }
  // Taken at the end of each fill, so HerstelCel returns to what the grid showed then.
  vulKopie_ = m.KnoopMassas;
}

bool MassaVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) { return SchrijfMassaCel(model(), rij - 1, kol, tekst); }

void MassaVenster2D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int knoop = rij - 1;
  // KnoopMassas counts from 0: grid row 6 is node 5, index 4. The test on knoop comes first
  // because node 0 would wrap to a huge index.
  const std::size_t i = static_cast<std::size_t>(knoop - 1);
  OpenMassaTabel(m);
  if (knoop >= 1 && i < vulKopie_.size() && i < m.KnoopMassas.size()) m.KnoopMassas[i] = vulKopie_[i];
  OpenMassaTabel(m);
  // The copy puts back the node's whole row, so the edit in the other column has to be written
  // again; only column kol loses its edit.
  for (int c : {KolomMassa, KolomTraagheid})
    if (c != kol && IsBewerkt(c, rij)) SchrijfMassaCel(m, knoop, c, StringGrid1->Cel(c, rij));
}

std::string MassaVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + " " + Bijgesneden(StringGrid1->Cel(kol, 1));
  return MassaCelFout(instellingen().TaalOffset, rij - 1, kop, tekst);
}

void MassaVenster2D::KopieerWaarde(int kol, int bron, int doel) { KopieerMassaWaarde(model(), kol, bron - 1, doel - 1); }

bool MassaVenster2D::OKUitvoeren() {
  // An empty text means that the check found nothing; otherwise the text is shown and false
  // refuses the OK.
  const std::string fout = ControleerMassas(model(), instellingen().TaalOffset);
  if (fout.empty()) return true;
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
  shell().Fout(fout);
  return false;
}

void MassaVenster2D::BijSluiten() { SluitGeometrieVenster2D(); }
