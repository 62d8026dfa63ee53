#include "input2d/ui/knopenvenster2d.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/nummering.h"
#include "core/schijfnet.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input2d/knopentabel.h"


namespace {

std::string Kop(const Model& m, int tekst, int taalOffset) {
  return TResourceLocalizer::Tekst(taalOffset, tekst) + "[" + LengteEenheidTekst(m.Eenheden) + "]";
}

}  // namespace

KnopenVenster2D::KnopenVenster2D(Shell& shell, QWidget* parent) : TabelVenster(shell, "Form1", NummeringsDelen, 310, parent) {
  MeldOpen(this);
  setObjectName("TForm1");  // node coordinate table
  setWindowTitle(Q(Tekst(520) + Tekst(4944)));
  setToolTip(Q(Tekst(510)));

  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(3);
  StringGrid1->ZetTekens(KolomX, TekensGetalMetSpatie);
  StringGrid1->ZetTekens(KolomY, TekensGetalMetSpatie);
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(513)));
  StringGrid1->SetColWidth(KolomX, 150);
  StringGrid1->SetColWidth(KolomY, 150);

  MaakTelVeld(511, 514, 1);
  CheckBox1 = new QCheckBox(Q(Tekst(515)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(true);
  Paneel()->addWidget(CheckBox1);
  LabelEffect7 = new QLabel(Q(Tekst(516)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: red;");
  Paneel()->addWidget(LabelEffect7);
  MaakInvoegVerwijder(4412, 4413, 517, 518);
  BitBtn5 = new QPushButton(Q(Tekst(519)), this);
  BitBtn5->setObjectName("BitBtn5");
  Paneel()->addWidget(BitBtn5);
  connect(BitBtn5, &QPushButton::clicked, this, &KnopenVenster2D::KeerYOmClick);
  MaakUndoRedo();
  MaakKlembordNoot();

  connect(StringGrid1, &StringGrid::CelGekozen, this, [](int, int rij) { MarkeerInGeometrieVenster2D(rij, 0); });

  // The model gets rows for every node before the first fill; the copy for Cancel was
  // taken before.
  OpenKnopenTabel(model());
  Afronden();
}

KnopenVenster2D::~KnopenVenster2D() {
  MeldGesloten(this);
}

void KnopenVenster2D::Vullen() {
  const Model& m = model();
  const int off = instellingen().TaalOffset;
  StringGrid1->SetCells(0, 0, Q(Tekst(501)));
  StringGrid1->SetCells(KolomX, 0, Q(Kop(m, 502, off)));
  StringGrid1->SetCells(KolomY, 0, Q(Kop(m, 503, off)));
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 1);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k, StrInt(k, 6));
    const auto& c = k <= static_cast<int>(m.KnoopCoordinaten.size()) ? m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)]
                                                                      : std::vector<double>{};
    StringGrid1->ZetCel(KolomX, k, c.size() > 0 ? CoordinaatTekst(c[0]) : std::string());
    StringGrid1->ZetCel(KolomY, k, c.size() > 1 ? CoordinaatTekst(c[1]) : std::string());
  }
  vulKopie_ = m.KnoopCoordinaten;
}

bool KnopenVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfCoordinaatCel(model(), rij, kol, tekst);
}

void KnopenVenster2D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const std::size_t i = static_cast<std::size_t>(rij - 1), a = static_cast<std::size_t>(kol - 1);
  if (i < vulKopie_.size() && a < vulKopie_[i].size() && i < m.KnoopCoordinaten.size() && a < m.KnoopCoordinaten[i].size())
    m.KnoopCoordinaten[i][a] = vulKopie_[i][a];
}

std::string KnopenVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  return CoordinaatCelFout(instellingen().TaalOffset, rij, StringGrid1->Cel(kol, 0), tekst);
}

void KnopenVenster2D::KopieerWaarde(int kol, int bron, int doel) {
  Model& m = model();
  const std::size_t b = static_cast<std::size_t>(bron - 1), d = static_cast<std::size_t>(doel - 1),
                    a = static_cast<std::size_t>(kol - 1);
  if (b < m.KnoopCoordinaten.size() && d < m.KnoopCoordinaten.size() && a < m.KnoopCoordinaten[b].size() &&
      a < m.KnoopCoordinaten[d].size())
    m.KnoopCoordinaten[d][a] = m.KnoopCoordinaten[b][a];
}

int KnopenVenster2D::Aantal() const { return model().AantalKnopen; }

void KnopenVenster2D::ZetAantal(int n) {
  Model& m = model();
  const int oud = m.AantalKnopen;
  const int vast = ZetAantalKnopen(m, n);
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

void KnopenVenster2D::Invoegen(int k) {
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

void KnopenVenster2D::Verwijderen(int k) {
  Model& m = model();
  if (k < 1 || k > m.AantalKnopen) {
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, true, k, Tekst(517), std::to_string(k),
                              CelFoutSoort::BuitenBereik, m.AantalKnopen));
    return;
  }
  if (!shell().VraagJaNee(Tekst(521), BoxSoort::Waarschuwing)) return;
  if (KnoopAanStaaf(m, k)) {
    shell().Fout(Tekst(522));
    return;
  }
  VerwijderenKnoop(m, k);
  NummeringGewijzigd(this, [k](Model& kopie) { VerwijderenKnoop(kopie, k); });
  VulUitModel();
}

void KnopenVenster2D::KeerYOmClick() {
  Veilig([this] {
    KeerYOm(model());
    VulUitModel();
  });
}

bool KnopenVenster2D::OKUitvoeren() {
  Model& m = model();
  Sessie& s = sessie();
  s.GoedeCoordinaten = true;

  // 1. Nodes with exactly the same coordinates: each pair is offered for the merge.
  bool samenvoegen = false;
  if (CheckBox1->isChecked() && m.AantalKnopen >= 2) {
    for (const auto& [k, l] : GelijkeKnopen(m)) {
      s.GoedeCoordinaten = false;
      if (m.AantalKnopen == 2) {
        if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
        shell().Fout(Tekst(508));
        break;
      }
      if (shell().VraagJaNee(Tekst(505) + std::to_string(k) + Tekst(506) + std::to_string(l) + Tekst(507),
                             BoxSoort::Waarschuwing)) {
        samenvoegen = true;
        break;
      }
    }
  }

  // 2. The merge: every node within the tolerances goes into the earlier one, with its
  //    supports, loads and masses; the window stays open and the next OK checks again.
  if (samenvoegen) {
    SluitGeometrieVenster2D();
    const auto samengevoegd = SamenvoegenKnopen(m);
    NummeringGewijzigd(this, [samengevoegd](Model& kopie) {
      for (const auto& [weg, blijft] : samengevoegd) VerwijderenKnoop(kopie, weg, blijft);
    });
    VulUitModel();
    if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
    shell().Informatie(Tekst(509));
    return false;
  }
  if (!s.GoedeCoordinaten) return false;

  // 3. The discs are meshed on the accepted nodes; the calculation can start.
  m.SchijfNetGegenereerd = m.SchijvenBerekenen && m.AantalSchijven > 0;
  if (m.SchijfNetGegenereerd)
    for (int d = 1; d <= m.AantalSchijven; ++d) MeshSchijf(m, d);
  if (BerekeningMogelijk) BerekeningMogelijk();
  if (m.AantalKnopen < 2) {
    shell().Waarschuwing(Tekst(4381));
    return false;
  }
  return true;
}

void KnopenVenster2D::NaAnnuleren() { sessie().GoedeCoordinaten = true; }

void KnopenVenster2D::BijSluiten() { SluitGeometrieVenster2D(); }
