/*
 * Shows and edits the six loads of each node for one base case, on top of the general load table
 * in LastTabel3D. That base handles the case choice, the parsing of cells and the generator
 * button; this class supplies the grid layout and the translation from a cell to a node and a
 * component. Vullen writes headings and values from the model, and Waarde and ZetWaarde go
 * straight to the model for the case in geval_. Copying between nodes runs in a separate dialog
 * that asks this table for its state through callbacks.
 */
#include "loads3d/ui/knoopbelastingvenster3d.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/knoopbelastinggenerator3d.h"
#include "loads3d/werkboekbelastingen3d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "tables/ui/kopieerknoopbelastingvenster.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"


KnoopBelastingVenster3D::KnoopBelastingVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : LastTabel3D(document, shell, "Form100", ModelDeel::KnoopBelastingen, parent) {
  MeldOpen(this);
  setObjectName("TForm100");  // 3D node loads
  setWindowTitle(Q(Tekst(3238) + "; " + Tekst(4065)));
  setToolTip(Q(Tekst(246)));

  // Row 0 holds the headings and row 1 the units, so node n stands in row n + 1.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(7);
  static const int breedte[7] = {80, 105, 105, 105, 105, 105, 105};
  for (int k = 1; k <= 6; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, breedte[k]);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(246) + Tekst(4944)));

  // Creates Gevallen, which the next line uses.
  MaakGevalKeuze();
  Gevallen->Label2->setText(Q(Tekst(2575)));
  auto* gelijk = new QHBoxLayout();
  static const char* namen[6] = {"Button22", "Button1", "Button2", "Button3", "Button4", "Button5"};
  for (int k = 1; k <= 6; ++k) {
    QPushButton* b = MaakGelijkKnop(namen[k - 1], k);
    b->setText(Q(Tekst(437)));
    b->setToolTip(Q(Tekst(1390)));
    // Takes the button out of the panel's own layout, which does not delete it, so that the six
    // can stand side by side in one row.
    Paneel()->removeWidget(b);
    gelijk->addWidget(b);
    GelijkKnoppen[static_cast<std::size_t>(k - 1)] = b;
  }
  Paneel()->addLayout(gelijk);
  MaakUndoRedo();
  MaakKlembordNoot();
  // The workbook part counts cases from 0, the table from 1. The function reads geval_ when it is
  // called, so it follows a later change of case.
  MaakWerkboekKnoppen(KnoopBelastingWerkboek3D([this] { return geval_ - 1; }), 4403, 4404);
  BitBtn24 = new QPushButton(Q(Tekst(4477)), this);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4478)));
  Paneel()->addWidget(BitBtn24);
  connect(BitBtn24, &QPushButton::clicked, this, [this] { Veilig([this] { KopieerClick(); }); });
  // The second function is the condition for enabling the button: without nodes there is nothing
  // to generate on.
  MaakGeneratieKnop("BitBtn4", [this] { return new KnoopBelastingGenerator3D(this->document(), this->shell(), this); }, [this] { return model().AantalKnopen > 0; });
  auto* noot = new QLabel(Q(Tekst(436)), this);
  noot->setObjectName("LabelEffect7");
  noot->setStyleSheet("color: navy;");
  Paneel()->addWidget(noot);

  OpenKnoopBelastingen3D(model());
  Afronden();
}

KnoopBelastingVenster3D::~KnoopBelastingVenster3D() {
  // Counterpart of MeldOpen in the constructor; the two have to stay paired.
  MeldGesloten(this);
}

void KnoopBelastingVenster3D::Vullen() {
  Model& m = model();
  OpenKnoopBelastingen3D(m);
  const std::string kracht = " [" + KrachtEenheidTekst(m.Eenheden) + "]";
  const std::string moment = " [" + KrachtEenheidTekst(m.Eenheden) + "." + LengteEenheidTekst(m.Eenheden) + "]";
  static const int kop[7] = {1387, 1388, 1389, 3239, 3240, 3241, 3242};
  for (int k = 0; k <= 6; ++k) StringGrid1->SetCells(k, 0, Q(Tekst(kop[k])));
  StringGrid1->SetCells(0, 1, "    [-]");
  for (int k = 1; k <= 6; ++k) StringGrid1->SetCells(k, 1, Q(k <= 3 ? kracht : moment));
  // Two heading rows plus one row per node: 3 nodes give 5 rows, with the nodes in rows 2 to 4.
  StringGrid1->SetRowCount(m.AantalKnopen + 2);
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    StringGrid1->ZetCel(0, n + 1, StrInt(n, 7));
    // VulWaarde also remembers the value, which is what HerstelCel puts back later.
    for (int k = 1; k <= 6; ++k) VulWaarde(k, n + 1);
  }
  // The number of nodes may have changed, and with it whether generating is possible; an open
  // generator refreshes its labels too.
  GeneratieBijwerken();
}

// Row 2, column 1 is node 1, component 0 (Fx); row 4, column 6 is node 3, component 5 (Mz).
// ZetWaarde uses the same shift, and the two must stay alike.
double KnoopBelastingVenster3D::Waarde(int kol, int rij) const { return KnoopBelasting3D(model(), geval_, rij - 1, kol - 1); }

void KnoopBelastingVenster3D::ZetWaarde(int kol, int rij, double w) { ZetKnoopBelasting3D(model(), geval_, rij - 1, kol - 1, w); }

std::string KnoopBelastingVenster3D::WaardeTekst(int, double w) const { return FormatFloat(Formaat00000E00, w); }

// The result is true whatever the warnings say, so they do not keep the table from being accepted.
// NaOK runs after them, if it is set.
bool KnoopBelastingVenster3D::OKUitvoeren() {
  // Every case was taken as it was typed; the warnings only inform.
  Model& m = model();
  OpenKnoopBelastingen3D(m);
  for (const std::string& w : KnoopBelasting3DWaarschuwingen(m, instellingen().TaalOffset, instellingen().UitvoerEmachtFormaat))
    shell().Waarschuwing(w);
  if (NaOK) NaOK();
  return true;
}

// The dialog reads the case through a callback, so it has to be told to show the new one.
void KnoopBelastingVenster3D::GevalGewisseld() {
  if (KopieerKnoopBelastingen) KopieerKnoopBelastingen->ToonGeval();
}

void KnoopBelastingVenster3D::KopieerClick() {
  // A QPointer turns null by itself once the dialog is deleted, so this test also holds after it
  // was closed and destroyed.
  if (!KopieerKnoopBelastingen) {
    KopieerKnoopBelastingen = new KopieerKnoopBelastingVenster(
        *this, shell(),
        {[this] { return model().AantalKnopen; }, [this] { return geval_; }, [this] { return CellenLeesbaar(); },
         [this](int van, const std::vector<int>& naar) {
           // The whole copy is written as one step, so one Undo takes back every target node. The
           // plot is redrawn after the model has changed.
           SchrijfAlsEenStap([&] { KopieerKnoopBelastingen3D(model(), geval_, van, naar); });
           shell().Herteken();
         }});
    ToonOpScherm(KopieerKnoopBelastingen);
    return;
  }
  // A dialog that still exists may be hidden, behind other windows or showing an earlier case.
  KopieerKnoopBelastingen->ToonGeval();
  KopieerKnoopBelastingen->show();
  KopieerKnoopBelastingen->raise();
  KopieerKnoopBelastingen->activateWindow();
}
