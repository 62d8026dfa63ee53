#include "loads3d/ui/puntlastgenerator3d.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/bereik.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/getalveld.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/puntlastvenster3d.h"

PuntlastGenerator3D::PuntlastGenerator3D(InvoerDocument& document, Shell& shell, PuntLastVenster3D* tabel)
    : GeneratorVenster(document, shell, tabel, "Kv2_3DPuntlastGeneratie", false, 943, 1023, 433, 4070), tabel_(tabel) {
  setObjectName("TKv2_3DPuntlastGeneratie");
  setWindowTitle(Q(Tekst(3537)));
  ZonderLijst(Tekst(943));
  const Model& m = model();
  auto rij = [this](int r, const std::string& label, const char* labelNaam, const char* veldNaam, QLabel** l) {
    auto* lab = new QLabel(Q(label), this);
    lab->setObjectName(labelNaam);
    auto* e = new QLineEdit(this);
    e->setObjectName(veldNaam);
    Velden()->addWidget(lab, r, 0);
    Velden()->addWidget(e, r, 1);
    if (l) *l = lab;
    return e;
  };
  MaskEdit2 = rij(0, Tekst(944), "Label2", "MaskEdit2", nullptr);
  MaskEdit3 = rij(1, Tekst(945), "Label3", "MaskEdit3", nullptr);
  MaskEdit4 = rij(2, "Xp [" + LengteEenheidTekst(m.Eenheden) + "]", "Label4", "MaskEdit4", &labelPlaats_);
  MaskEdit5 = rij(3, "Fp [" + KrachtEenheidTekst(m.Eenheden) + "]", "Label5", "MaskEdit5", &labelGrootte_);
  MaskEdit6 = rij(4, Tekst(3538), "Label6", "MaskEdit6", nullptr);
  auto* l9 = new QLabel(Q(Tekst(472)), this);
  l9->setObjectName("Label9");
  Label10 = new QLabel(this);
  Label10->setObjectName("Label10");
  Label11 = new QLabel(this);
  Label11->setObjectName("Label11");
  Velden()->addWidget(l9, 5, 0);
  Velden()->addWidget(Label10, 5, 1);
  Velden()->addWidget(Label11, 6, 0, 1, 2);
  TabelGewijzigd();
}

void PuntlastGenerator3D::TabelGewijzigd() {
  const Model& m = model();
  Label7->setText(Q(StrInt(m.AantalStaven, 3)));
  if (!tabel_) return;
  Label10->setText(Q(StrInt(tabel_->GevalGetoond(), 3)));
  Label11->setText(Q(Tekst(370 + tabel_->Richting())));
  MaskEdit1->setText(Q(StrInt(AantalPuntlasten(m, tabel_->GevalGetoond(), tabel_->Richting()) + 1, 3)));
}

bool PuntlastGenerator3D::Genereer(const std::vector<int>& /*lijst*/) {
  const int taal = instellingen().TaalOffset;
  std::vector<std::string> fouten;
  int getallen[3] = {0, 0, 0};
  const QLineEdit* geheel[3] = {MaskEdit1, MaskEdit2, MaskEdit3};
  const int geheelLabel[3] = {943, 944, 945};
  for (int i = 0; i < 3; ++i) {
    const std::string t = geheel[i]->text().toStdString();
    if (!LeesGeheelVeld(t, getallen[i])) fouten.push_back(VeldFoutTekst(taal, Tekst(geheelLabel[i]), t, true));
  }
  double plaats = 0, grootte = 0;
  if (!LeesGetalVeld(MaskEdit4->text().toStdString(), plaats))
    fouten.push_back(VeldFoutTekst(taal, labelPlaats_->text().toStdString(), MaskEdit4->text().toStdString(), false));
  if (!LeesGetalVeld(MaskEdit5->text().toStdString(), grootte))
    fouten.push_back(VeldFoutTekst(taal, labelGrootte_->text().toStdString(), MaskEdit5->text().toStdString(), false));
  const bool globaal = MaskEdit6->text().toUpper().contains('Y') || MaskEdit6->text().toUpper().contains('J');
  Model& m = model();
  const int geval = tabel_ ? tabel_->GevalGetoond() : 1, richting = tabel_ ? tabel_->Richting() : 0;
  if (fouten.empty())
    fouten = ReeksFouten(taal, getallen[0], getallen[1], getallen[2], AantalPuntlasten(m, geval, richting),
                         m.AantalStaven);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  int aantal = 0;
  auto schrijf = [&] {
    aantal = GenereerPuntlasten3D(m, geval, richting, getallen[0], getallen[1], getallen[2], plaats, grootte, globaal);
  };
  if (tabel_) {
    if (!tabel_->OKEnHeropen(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(1230, aantal);
  TabelGewijzigd();
  return true;
}
