#include "input3d/ui/excentriciteitenvenster3d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input3d/excentriciteitentabel3d.h"
#include "input3d/ui/excentriciteitengenerator3d.h"

namespace {
constexpr int OffsetKolommen3D[6] = {2, 3, 4, 6, 7, 8};
}  // namespace

ExcentriciteitenVenster3D::ExcentriciteitenVenster3D(Shell& shell, QWidget* parent)
    : TabelVenster(shell, "KV2_3D_Exct", ModelDeel::Excentriciteiten, 337, parent) {
  MeldOpen(this);
  setObjectName("TKV2_3D_Exct");  // 3D eccentric connections
  setWindowTitle(Q(Tekst(930)));
  setToolTip(Q(Tekst(931)));
  BitBtn3->setObjectName("BitBtn4");  // Help

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(9);
  for (int k : OffsetKolommen3D) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 100);
  }
  for (int k : {Kolom3DExcKnoopI, Kolom3DExcKnoopJ}) {
    StringGrid1->ZetAlleenLezen(k);
    StringGrid1->SetColWidth(k, 60);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(936) + Tekst(4944)));

  Label1Globaal = new QLabel(Q(Tekst(932)), this);
  Label1Globaal->setObjectName("Label1");
  Label1Globaal->setWordWrap(true);
  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  for (QLabel* l : {Label1Globaal, Label9}) Paneel()->addWidget(l);
  Button1 = new QPushButton(Q(Tekst(935)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &ExcentriciteitenVenster3D::AllesNulClick);
  Generatie = new QPushButton(Q(Tekst(429)), this);
  Generatie->setObjectName("BitBtn3");
  Paneel()->addWidget(Generatie);
  connect(Generatie, &QPushButton::clicked, this, &ExcentriciteitenVenster3D::GenereerClick);
  MaakUndoRedo();
  MaakKlembordNoot();

  OpenExcentriciteitenTabel3D(model());
  Afronden();
  // The node columns cannot be typed into: the cursor starts on the first offset.
  StringGrid1->ZetHuidigeCel(Kolom3DExcXI, 2);
}

ExcentriciteitenVenster3D::~ExcentriciteitenVenster3D() {
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void ExcentriciteitenVenster3D::Vullen() {
  Model& m = model();
  OpenExcentriciteitenTabel3D(m);
  const QString eenheid = Q("  [" + LengteEenheidTekst(m.Eenheden) + "]");
  StringGrid1->SetCells(0, 1, Q(Tekst(2292)));
  StringGrid1->SetCells(Kolom3DExcKnoopI, 0, Q(Tekst(864)));
  StringGrid1->SetCells(Kolom3DExcKnoopJ, 0, Q(Tekst(865)));
  for (int k : {Kolom3DExcKnoopI, Kolom3DExcKnoopJ}) StringGrid1->SetCells(k, 1, "  [-]");
  for (int k : OffsetKolommen3D) {
    StringGrid1->SetCells(k, 0, Q(Tekst(370 + (Excentriciteit3DIndex(k) % 3))));
    StringGrid1->SetCells(k, 1, eenheid);
  }
  const int n = std::max(m.AantalStaven, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    const int rij = b + 1;
    StringGrid1->ZetCel(0, rij, StrInt(b, 7));
    if (b > m.AantalStaven) continue;
    const auto knopen = StaafKnopenVan(m, b);
    StringGrid1->ZetCel(Kolom3DExcKnoopI, rij, StrInt(knopen[0], 6));
    StringGrid1->ZetCel(Kolom3DExcKnoopJ, rij, StrInt(knopen[1], 6));
    for (int k : OffsetKolommen3D) StringGrid1->ZetCel(k, rij, Excentriciteit3DTekst(m, b, Excentriciteit3DIndex(k)));
  }
  vulKopie_ = m.Excentriciteiten;
  if (Generatie) Generatie->setEnabled(m.AantalStaven > 0 && Generator == nullptr);
}

bool ExcentriciteitenVenster3D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfExcentriciteit3DCel(model(), rij - 1, kol, tekst);
}

void ExcentriciteitenVenster3D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int i = Excentriciteit3DIndex(kol);
  const std::size_t s = static_cast<std::size_t>(rij - 2);
  OpenExcentriciteitenTabel3D(m);
  if (i >= 0 && rij >= 2 && s < vulKopie_.size() && s < m.Excentriciteiten.size() &&
      static_cast<std::size_t>(i) < vulKopie_[s].size())
    m.Excentriciteiten[s][static_cast<std::size_t>(i)] = vulKopie_[s][static_cast<std::size_t>(i)];
}

std::string ExcentriciteitenVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  if (Excentriciteit3DIndex(kol) < 0) return {};
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + StringGrid1->Cel(kol, 1);
  return Excentriciteit3DCelFout(instellingen().TaalOffset, rij - 1, kop, tekst);
}

void ExcentriciteitenVenster3D::KopieerRij(int bron, int doel) { KopieerExcentriciteit3DRij(model(), bron - 1, doel - 1); }

void ExcentriciteitenVenster3D::AllesNulClick() {
  Veilig([this] {
    AlleExcentriciteiten3DNul(model());
    VulUitModel();
  });
}

void ExcentriciteitenVenster3D::GenereerClick() {
  Veilig([this] {
    if (Generator) Generator->close();
    Generator = new ExcentriciteitenGenerator3D(shell(), this);
    Generator->Gesloten = [this] {
      Generator = nullptr;
      if (Generatie) Generatie->setEnabled(model().AantalStaven > 0);
    };
    Generatie->setEnabled(false);
    Generator->Toon();
  });
}

bool ExcentriciteitenVenster3D::OKUitvoeren() {
  // Offsets are accepted as they are; the earthquake calculation cannot take them.
  if (ExcentriciteitenMetAardbeving(model())) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(4802));
  }
  return true;
}

void ExcentriciteitenVenster3D::BijSluiten() {
  if (Generator) Generator->close();
}
