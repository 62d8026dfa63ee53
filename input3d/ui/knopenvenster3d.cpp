#include "input3d/ui/knopenvenster3d.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/nummering.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input3d/knopentabel3d.h"


namespace {
std::size_t Idx(int i) { return static_cast<std::size_t>(i); }
}  // namespace

KnopenVenster3D::KnopenVenster3D(Shell& shell, QWidget* parent) : TabelVenster(shell, "Form95", NummeringsDelen, 3000, parent) {
  MeldOpen(this);
  setObjectName("TForm95");  // 3D node coordinate table
  setWindowTitle(Q(Tekst(3881)));
  setToolTip(Q(Tekst(3881)));

  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(4);
  for (int k = Kolom3DX; k <= Kolom3DZ; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 150);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(513)));

  MaakTelVeld(511, 3882, 1);
  CheckBox1 = new QCheckBox(Q(Tekst(515)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(true);
  Paneel()->addWidget(CheckBox1);
  LabelEffect7 = new QLabel(Q(Tekst(516)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: red;");
  Paneel()->addWidget(LabelEffect7);
  MaakInvoegVerwijder(4412, 4413, 517, 518);
  MaakUndoRedo();
  MaakKlembordNoot();

  // The model gets rows for every node before the first fill; the copy for Cancel was
  // taken before.
  OpenKnopenTabel3D(model());
  Afronden();
}

KnopenVenster3D::~KnopenVenster3D() {
  MeldGesloten(this);
}

void KnopenVenster3D::Vullen() {
  Model& m = model();
  OpenKnopenTabel3D(m);
  const std::string eenheid = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  StringGrid1->SetCells(0, 0, Q(Tekst(501)));
  for (int k = Kolom3DX; k <= Kolom3DZ; ++k) StringGrid1->SetCells(k, 0, Q(Tekst(501 + k) + eenheid));
  const int n = m.AantalKnopen;
  StringGrid1->SetRowCount(n + 1);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k, StrInt(k, 6));
    for (int a = Kolom3DX; a <= Kolom3DZ; ++a)
      StringGrid1->ZetCel(a, k, Coordinaat3DTekst(m.KnoopCoordinaten[Idx(k - 1)][Idx(a - 1)]));
  }
  vulKopie_ = m.KnoopCoordinaten;
}

bool KnopenVenster3D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfCoordinaat3DCel(model(), rij, kol, tekst);
}

void KnopenVenster3D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const std::size_t i = Idx(rij - 1), a = Idx(kol - 1);
  if (i < vulKopie_.size() && a < vulKopie_[i].size() && i < m.KnoopCoordinaten.size() && a < m.KnoopCoordinaten[i].size())
    m.KnoopCoordinaten[i][a] = vulKopie_[i][a];
}

std::string KnopenVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  return Coordinaat3DCelFout(instellingen().TaalOffset, rij, StringGrid1->Cel(kol, 0), tekst);
}

void KnopenVenster3D::KopieerWaarde(int kol, int bron, int doel) {
  Model& m = model();
  const std::size_t b = Idx(bron - 1), d = Idx(doel - 1), a = Idx(kol - 1);
  if (b < m.KnoopCoordinaten.size() && d < m.KnoopCoordinaten.size() && a < 3) m.KnoopCoordinaten[d][a] = m.KnoopCoordinaten[b][a];
}

int KnopenVenster3D::Aantal() const { return model().AantalKnopen; }

void KnopenVenster3D::ZetAantal(int n) {
  Model& m = model();
  const int oud = m.AantalKnopen;
  const int vast = ZetAantalKnopen3D(m, n);
  const int nieuw = m.AantalKnopen;
  if (nieuw < oud)
    NummeringGewijzigd(this, [nieuw](Model& k) {
      while (k.AantalKnopen > nieuw) VerwijderenKnoop(k, k.AantalKnopen);
    });
  if (vast > 0) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(1529) + std::to_string(vast) + ": " + Tekst(522));
  }
}

void KnopenVenster3D::Invoegen(int k) {
  Model& m = model();
  if (k < 1 || k > m.AantalKnopen + 1) {
    shell().Fout(Tekst(4414));
    return;
  }
  TussenVoegenKnoop(m, k);
  NummeringGewijzigd(this, [k](Model& kopie) { TussenVoegenKnoop(kopie, k); });
  VulUitModel();
  StringGrid1->MarkeerRijNummer(k);
}

void KnopenVenster3D::Verwijderen(int k) {
  Model& m = model();
  if (k < 1 || k > m.AantalKnopen) {
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, true, k, Tekst(517), std::to_string(k),
                              CelFoutSoort::BuitenBereik, m.AantalKnopen));
    return;
  }
  if (!shell().VraagJaNee(Tekst(521), BoxSoort::Waarschuwing)) return;
  if (KnoopAanStaaf3D(m, k)) {
    shell().Fout(Tekst(522));
    return;
  }
  VerwijderenKnoop(m, k);
  NummeringGewijzigd(this, [k](Model& kopie) { VerwijderenKnoop(kopie, k); });
  VulUitModel();
}

bool KnopenVenster3D::OKUitvoeren() {
  Model& m = model();
  Sessie& s = sessie();
  const int off = instellingen().TaalOffset;
  s.GoedeCoordinaten = true;

  // 1. A bar end above the node count is refused (never moved to the last node).
  if (const auto fout = StaafEindBovenAantal(m, off)) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(fout->second);
    return false;
  }

  // 2. Nodes that coincide within the tolerances: each pair is offered for the merge.
  bool samenvoegen = false;
  if (CheckBox1->isChecked() && m.AantalKnopen >= 2) {
    for (const auto& [k, l] : Samenvallende3DKnopen(m)) {
      s.GoedeCoordinaten = false;
      if (m.AantalKnopen < 3) {
        if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
        shell().Fout(Tekst(508));
        break;
      }
      if (shell().VraagJaNee(Tekst(3883) + std::to_string(k) + Tekst(506) + std::to_string(l) + Tekst(3884),
                             BoxSoort::Fout)) {
        samenvoegen = true;
        break;
      }
    }
  }

  // 3. The merge: supports, loads, springs and masses go to the surviving node; the window
  //    stays open and the next OK checks again.
  if (samenvoegen) {
    const auto samengevoegd = SamenvoegenKnopen(m);
    NummeringGewijzigd(this, [samengevoegd](Model& kopie) {
      for (const auto& [weg, blijft] : samengevoegd) VerwijderenKnoop(kopie, weg, blijft);
    });
    VulUitModel();
    shell().Informatie(Tekst(509));
    return false;
  }
  if (!s.GoedeCoordinaten) return false;

  // 4. The calculation can start; at least two nodes.
  if (BerekeningMogelijk) BerekeningMogelijk();
  if (m.AantalKnopen < 2) {
    shell().Waarschuwing(Tekst(4381));
    return false;
  }
  return true;
}

void KnopenVenster3D::NaAnnuleren() { sessie().GoedeCoordinaten = true; }
