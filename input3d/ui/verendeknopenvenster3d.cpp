#include "input3d/ui/verendeknopenvenster3d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/tekstgebruik.h"
#include "core/ui/generatorvenster.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input3d/verentabel3d.h"
#include "input3d/ui/verengenerator3d.h"
#include "input3d/werkboektabellen3d.h"


namespace {
std::size_t IdxVk3D(int i) { return static_cast<std::size_t>(i); }
}  // namespace

VerendeKnopenVenster3D::VerendeKnopenVenster3D(Shell& shell, QWidget* parent) : TabelVenster(shell, "Form117", ModelDeel::Veren, 344, parent) {
  MeldOpen(this);
  setObjectName("TForm117");  // 3D spring-supported nodes
  setWindowTitle(Q(ZonderSneltoets(Tekst(76))));
  setToolTip(Q(Tekst(2917)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(Veer3DKolommen);
  StringGrid1->ZetTekens(Kolom3DVeerKnoop, TekensCijfersMetSpatie);
  StringGrid1->SetColWidth(Kolom3DVeerKnoop, 70);
  for (int k = Kolom3DVeerX; k <= Kolom3DVeerRotZ; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalVrijVast);
    StringGrid1->SetColWidth(k, 105);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(3895)));

  MaakTelVeld(2924, 3890, 0);
  Label1Totaal = new QLabel(Q(Bijgesneden(Tekst(2922)) + " " + Bijgesneden(Tekst(2923))), this);
  Label1Totaal->setObjectName("Label1");
  Label2 = new QLabel(Q(StrInt(model().AantalKnopen, 3)), this);
  Label2->setObjectName("Label2");
  Label5 = new QLabel(Q(Tekst(2918)), this);
  Label5->setObjectName("Label5");
  LabelEffect7 = new QLabel(Q(Tekst(436)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  for (QLabel* l : {Label1Totaal, Label2, Label5, LabelEffect7}) Paneel()->addWidget(l);
  static const char* namen[6] = {"Button22", "Button1", "Button2", "Button3", "Button4", "Button5"};
  static const int koppen[6] = {370, 371, 372, 3891, 3892, 3893};
  for (int i = 0; i < 6; ++i) {
    // One button per stiffness column, named after its column.
    GelijkKnop[i] = MaakGelijkKnop(namen[i], Kolom3DVeerX + i);
    GelijkKnop[i]->setText(Q(Bijgesneden(Tekst(437)) + "  " + Bijgesneden(Tekst(koppen[i]))));
    GelijkKnop[i]->setToolTip(Q(Tekst(1390)));
  }
  BitBtn4 = MaakGeneratieKnop(this, Paneel(), [this]() -> QWidget* {
    auto* g = new VerenGenerator3D(this->shell(), this);
    g->Toon();
    return g;
  });
  MaakUndoRedo();
  MaakWerkboekKnoppen(VerenWerkboek3D(), 4403, 4404);
  MaakKlembordNoot();

  OpenVerenTabel3D(model());
  Afronden();
}

VerendeKnopenVenster3D::~VerendeKnopenVenster3D() {
  MeldGesloten(this);
}

void VerendeKnopenVenster3D::Vullen() {
  Model& m = model();
  OpenVerenTabel3D(m);
  const int off = instellingen().TaalOffset;
  const std::string kracht = KrachtEenheidTekst(m.Eenheden), lengte = LengteEenheidTekst(m.Eenheden);
  const QString perLengte = Q("[" + kracht + "/" + lengte + "]");
  const QString perRad = Q("[" + kracht + "." + lengte + "/rad]");
  static const int koppen[6] = {370, 371, 372, 3891, 3892, 3893};
  StringGrid1->SetCells(0, 0, Q(Tekst(2930)));
  StringGrid1->SetCells(Kolom3DVeerKnoop, 0, Q(Tekst(1303)));
  for (int i = 0; i < 6; ++i) {
    StringGrid1->SetCells(Kolom3DVeerX + i, 0, Q(Tekst(koppen[i])));
    StringGrid1->SetCells(Kolom3DVeerX + i, 1, i < 3 ? perLengte : perRad);
  }
  const int n = m.AantalVerendeKnopen;
  StringGrid1->SetRowCount(std::max(n, 1) + 2);
  for (int i = 1; i <= std::max(n, 1); ++i)
    for (int k = 0; k < Veer3DKolommen; ++k)
      StringGrid1->ZetCel(k, i + 1, k == 0 ? (i <= n ? StrInt(i, 3) : std::string()) : Veer3DCelTekst(m, i, k, off));
  vulKopie_ = m.VerendeKnopen;
  Label2->setText(Q(StrInt(m.AantalKnopen, 3)));
  for (QPushButton* b : GelijkKnop)
    if (b) b->setEnabled(n >= 2);
}

bool VerendeKnopenVenster3D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int i = rij - 1;
  // Typing into the empty table makes its first row.
  if (m.AantalVerendeKnopen == 0 && i == 1 && m.AantalKnopen >= 1) {
    ZetAantalVeren3D(m, 1);
    ZetTelVeld(1);
    StringGrid1->ZetCel(0, rij, StrInt(1, 3));
  }
  return SchrijfVeer3DCel(m, i, kol, tekst, instellingen().TaalOffset);
}

void VerendeKnopenVenster3D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int i = rij - 1;
  if (i < 1 || i > m.AantalVerendeKnopen) return;
  OpenVerenTabel3D(m);
  auto& v = m.VerendeKnopen;
  const auto& k = vulKopie_;
  if (kol == Kolom3DVeerKnoop) {
    if (IdxVk3D(i) < k.KnNr.size()) v.KnNr[IdxVk3D(i)] = k.KnNr[IdxVk3D(i)];
  } else if (IdxVk3D(i) < k.Veerstijfh.size() && kol >= Kolom3DVeerX && kol <= Kolom3DVeerRotZ) {
    v.Veerstijfh[IdxVk3D(i)][IdxVk3D(kol - 1)] = k.Veerstijfh[IdxVk3D(i)][IdxVk3D(kol - 1)];
  }
}

std::string VerendeKnopenVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  const int i = rij - 1;
  if (i > model().AantalVerendeKnopen) return {};  // a row the count no longer holds
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + " " + Bijgesneden(StringGrid1->Cel(kol, 1));
  return Veer3DCelFout(model(), i, kol, kop, tekst, instellingen().TaalOffset);
}

void VerendeKnopenVenster3D::KopieerWaarde(int kol, int bron, int doel) { KopieerVeer3DWaarde(model(), kol, bron - 1, doel - 1); }

int VerendeKnopenVenster3D::Aantal() const { return model().AantalVerendeKnopen; }

void VerendeKnopenVenster3D::ZetAantal(int n) {
  Model& m = model();
  if (n > m.AantalKnopen) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(3894) + StrInt(m.AantalKnopen, 3) + EigenTekst(instellingen().TaalOffset, " knopen.", " nodes.", " Knoten."));
  }
  ZetAantalVeren3D(m, n);
}

bool VerendeKnopenVenster3D::OKUitvoeren() {
  Model& m = model();
  const auto fouten = ControleerVeren3D(m, instellingen().TaalOffset);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  if (Veer3DOpVoorgeschrevenRichting(m)) shell().Waarschuwing(Tekst(2943));
  return true;
}
