/*
 * Edits the spring-supported nodes of a 2D frame: the node, three stiffnesses and, for plastic
 * springs, a maximum and minimum per direction. One grid holds all columns, and the tabs above it
 * merely hide and show them; pagina_ is the page in force, and ZetKolommen brings the columns,
 * copy buttons and tab into line with it. Edits go straight into the model, while vulKopie_ keeps
 * the state of the last fill for restoring a cell. The limit pages open only while plastic springs
 * are switched on, and OK refuses as long as ControleerVeren reports errors.
 */
#include "input2d/ui/verendeknopenvenster2d.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/tekstgebruik.h"
#include "core/ui/wizardvenster.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/ui/generatorvenster.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input2d/verentabel.h"
#include "input2d/ui/verengenerator2d.h"
#include "input2d/werkboektabellen2d.h"


namespace {

// Nothing is subtracted: spring i is stored at index i, so element 0 belongs to no spring and a
// valid i must be below size().
std::size_t IdxVk2D(int i) { return static_cast<std::size_t>(i); }

}  // namespace

VerendeKnopenVenster2D::VerendeKnopenVenster2D(Shell& shell, QWidget* parent)
    : TabelVenster(shell, "Form70", ModelDeel::Veren, 343, parent) {
  MeldOpen(this);
  setObjectName("TForm70");  // spring-supported nodes
  setWindowTitle(Q(ZonderSneltoets(Tekst(76))));
  setToolTip(Q(Tekst(2917)));

  // The pages above the grid.
  TabbedNotebook1 = new QTabBar(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  for (int t : {2925, 2926, 2927, 2928}) TabbedNotebook1->addTab(Q(Tekst(t)));
  if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->insertWidget(0, TabbedNotebook1);
  // ZetKolommen sets the tab itself, which fires this signal again; the comparison with pagina_
  // stops that second round. Choosing tab 2 with plastic springs off warns, leaves pagina_ at 0
  // and puts the tab back to 0, and the signal from that is ignored.
  connect(TabbedNotebook1, &QTabBar::currentChanged, this, [this](int p) {
    if (p != pagina_) Veilig([this, p] { ToonPagina(p); });
  });

  // One row for the headings and one for the units, so spring i stands in grid row i + 1.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(VeerKolommen);
  StringGrid1->ZetTekens(KolomVeerKnoop, TekensCijfersMetSpatie);
  for (int k = KolomVeerX; k <= KolomVeerRot; ++k) StringGrid1->ZetTekens(k, TekensGetalVrijVast);
  for (int k = KolomMaxX; k <= KolomMinRot; ++k) StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
  for (int k = KolomVeerKnoop; k < VeerKolommen; ++k) StringGrid1->SetColWidth(k, k == KolomVeerKnoop ? 80 : 120);
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(2944)));

  MaakTelVeld(2924, 2947, 0);
  Label7 = new QLabel(Q(Bijgesneden(Tekst(2922)) + " " + Bijgesneden(Tekst(2923))), this);
  Label7->setObjectName("Label1Totaal");
  Label2Knopen = new QLabel(Q(StrInt(model().AantalKnopen, 3)), this);
  Label2Knopen->setObjectName("Label2Knopen");
  Label5 = new QLabel(Q(Tekst(2918)), this);
  Label5->setObjectName("Label5");
  CheckBox1 = new QCheckBox(Q(Tekst(2929)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(model().VerendeKnopen.PlastischeVeren);
  // clicked answers to the user alone; setting the box from code, as above, doesn't run the
  // handler.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { PlastischeVerenClick(); }); });
  for (QWidget* w : std::initializer_list<QWidget*>{Label7, Label2Knopen, Label5, CheckBox1}) Paneel()->addWidget(w);
  // Button i copies column KolomVeerX + i: three stiffnesses, then six limits. ZetKolommen relies
  // on the same offset to show each button with its column.
  for (int i = 0; i < 9; ++i) {
    const std::string naam = "Button" + std::to_string(i + 1);
    GelijkKnop[i] = MaakGelijkKnop(naam.c_str(), KolomVeerX + i);
  }
  BitBtn4 = MaakGeneratieKnop(this, Paneel(), [this]() -> QWidget* {
    auto* g = new VerenGenerator2D(this->shell(), this);
    g->Toon();
    return g;
  });
  MaakUndoRedo();
  MaakWerkboekKnoppen(VerenWerkboek2D(), 4403, 4404);
  MaakKlembordNoot();

  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) {
    const int i = rij - EersteDataRij() + 1;
    const auto& v = model().VerendeKnopen;
    // Tested before indexing, because an empty table still shows a row that has no spring behind
    // it.
    if (i >= 1 && i <= model().AantalVerendeKnopen && IdxVk2D(i) < v.KnNr.size()) MarkeerInGeometrieVenster2D(v.KnNr[IdxVk2D(i)], 0);
  });

  // The rows the count asks for, and the limits of plastic springs that were never given.
  Model& m = model();
  OpenVerenTabel(m);
  StandaardGrenzen(m);
  Afronden();
  // Must precede the measuring below, which counts on the columns of the other pages being hidden.
  ZetKolommen();
  // Only one page's columns show at a time: the grid and the window need no room for the
  // hidden ones (all eleven columns together are wider than a 1366 pixel screen).
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(12));
  // Makes the layout take in the new minimum size at once; otherwise sizeHint() could still give
  // the old width.
  layout()->activate();
  resize(sizeHint().width(), height());
}

VerendeKnopenVenster2D::~VerendeKnopenVenster2D() {
  MeldGesloten(this);
}

void VerendeKnopenVenster2D::Vullen() {
  Model& m = model();
  OpenVerenTabel(m);
  const int off = instellingen().TaalOffset;
  const std::string kracht = KrachtEenheidTekst(m.Eenheden), lengte = LengteEenheidTekst(m.Eenheden);
  const QString perLengte = Q("  [" + kracht + "/" + lengte + "]");
  const QString perRad = Q("  [" + kracht + "." + lengte + "/rad]");
  const QString krachtE = Q("  [" + kracht + "]");
  const QString moment = Q("  [" + kracht + "." + lengte + "]");
  StringGrid1->SetCells(0, 0, Q(Tekst(2930)));
  StringGrid1->SetCells(KolomVeerKnoop, 0, Q(Tekst(1303)));
  StringGrid1->SetCells(KolomVeerX, 0, Q(Tekst(370)));
  StringGrid1->SetCells(KolomVeerX, 1, perLengte);
  StringGrid1->SetCells(KolomVeerY, 0, Q(Tekst(371)));
  StringGrid1->SetCells(KolomVeerY, 1, perLengte);
  StringGrid1->SetCells(KolomVeerRot, 0, Q(Tekst(2931)));
  StringGrid1->SetCells(KolomVeerRot, 1, perRad);
  // r is X, Y, rotation, with two columns each: the maximum at KolomMaxX + 2r and the minimum
  // beside it. For r = 2 that is KolomMaxX + 4 and + 5, which have their own headings and a moment
  // as unit instead of a force.
  for (int r = 0; r < 3; ++r) {
    const int k = KolomMaxX + 2 * r;
    StringGrid1->SetCells(k, 0, Q(Tekst(r == 2 ? 2934 : 2932)));
    StringGrid1->SetCells(k + 1, 0, Q(Tekst(r == 2 ? 2935 : 2933)));
    StringGrid1->SetCells(k, 1, r == 2 ? moment : krachtE);
    StringGrid1->SetCells(k + 1, 1, r == 2 ? moment : krachtE);
  }
  const int n = m.AantalVerendeKnopen;
  // Without springs there is still one row to type in: n = 0 gives 3 rows, two of headings and one
  // whose number cell stays blank.
  StringGrid1->SetRowCount(std::max(n, 1) + 2);
  for (int i = 1; i <= std::max(n, 1); ++i)
    for (int k = 0; k < VeerKolommen; ++k)
      StringGrid1->ZetCel(k, i + 1, k == 0 ? (i <= n ? StrInt(i, 3) : std::string()) : VeerCelTekst(m, i, k, off));
  vulKopie_ = m.VerendeKnopen;
  ZetTelVeld(n);
  // Copying a value to other rows needs at least two springs.
  for (QPushButton* b : GelijkKnop)
    if (b) b->setEnabled(n >= 2);
}

void VerendeKnopenVenster2D::ZetKolommen() {
  // The node on every page; beside it the stiffnesses or the limits of one direction.
  for (int k = KolomVeerX; k < VeerKolommen; ++k) {
    // The stiffnesses are page 0. The limits go in pairs by whole division: offsets 0 and 1 from
    // KolomMaxX give page 1, 2 and 3 give page 2, 4 and 5 give page 3.
    const int pagina = k <= KolomVeerRot ? 0 : 1 + (k - KolomMaxX) / 2;
    const bool zichtbaar = pagina == pagina_;
    // The grid hides columns by a number that leaves out the fixed one, hence the subtraction.
    StringGrid1->setColumnHidden(k - StringGrid1->FixedCols(), !zichtbaar);
    if (GelijkKnop[k - KolomVeerX]) GelijkKnop[k - KolomVeerX]->setVisible(zichtbaar);
  }
  TabbedNotebook1->setCurrentIndex(pagina_);
}

void VerendeKnopenVenster2D::ToonPagina(int pagina) {
  if (pagina < 0 || pagina > 3) return;
  // Limits mean nothing without plastic springs, so such a request ends on page 0 after the
  // warning; ZetKolommen still has to run to put the tab back.
  if (pagina > 0 && !model().VerendeKnopen.PlastischeVeren) {
    shell().Waarschuwing(Tekst(2945));
    pagina = 0;
  }
  pagina_ = pagina;
  ZetKolommen();
}

void VerendeKnopenVenster2D::PlastischeVerenClick() {
  Model& m = model();
  m.VerendeKnopen.PlastischeVeren = CheckBox1->isChecked();
  // Limits never given get the defaults; their cells show them unless they were edited.
  StandaardGrenzen(m);
  const int off = instellingen().TaalOffset;
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i)
    for (int k = KolomMaxX; k <= KolomMinRot; ++k)
      if (!IsBewerkt(k, i + 1)) StringGrid1->ZetCel(k, i + 1, VeerCelTekst(m, i, k, off));
  // The limit pages are closed from now on. Asking for page 0 gives no warning.
  if (!m.VerendeKnopen.PlastischeVeren && pagina_ > 0) ToonPagina(0);
}

bool VerendeKnopenVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int i = rij - 1;
  // Typing into the empty table makes its first row.
  if (m.AantalVerendeKnopen == 0 && i == 1 && m.AantalKnopen >= 1) {
    // The spring must exist before the cell is written. The count field and the row number are set
    // by hand because no refill follows. In a model without nodes no row is made.
    ZetAantal(1);
    ZetTelVeld(1);
    StringGrid1->ZetCel(0, rij, StrInt(1, 3));
  }
  return SchrijfVeerCel(m, i, kol, tekst, instellingen().TaalOffset);
}

void VerendeKnopenVenster2D::HerstelCel(int kol, int rij) {
  // The row as at the last fill, then the row's other edited cells again.
  Model& m = model();
  const int i = rij - 1;
  if (i < 1 || i > m.AantalVerendeKnopen) return;
  OpenVerenTabel(m);
  auto& v = m.VerendeKnopen;
  const auto& k = vulKopie_;
  // A spring added since the last fill has no entry in the copy, so each list is tested on its own
  // and such a row keeps its present values.
  if (IdxVk2D(i) < k.KnNr.size()) v.KnNr[IdxVk2D(i)] = k.KnNr[IdxVk2D(i)];
  if (IdxVk2D(i) < k.Veerstijfh.size()) v.Veerstijfh[IdxVk2D(i)] = k.Veerstijfh[IdxVk2D(i)];
  if (IdxVk2D(i) < k.PlastischX.size()) v.PlastischX[IdxVk2D(i)] = k.PlastischX[IdxVk2D(i)];
  if (IdxVk2D(i) < k.PlastischY.size()) v.PlastischY[IdxVk2D(i)] = k.PlastischY[IdxVk2D(i)];
  if (IdxVk2D(i) < k.PlastischRot.size()) v.PlastischRot[IdxVk2D(i)] = k.PlastischRot[IdxVk2D(i)];
  for (int c = KolomVeerKnoop; c < VeerKolommen; ++c) {
    // The cell being restored is skipped, or its rejected text would be written straight back.
    if (c == kol || !IsBewerkt(c, rij)) continue;
    SchrijfVeerCel(m, i, c, StringGrid1->Cel(c, rij), instellingen().TaalOffset);
  }
}

std::string VerendeKnopenVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  const int i = rij - 1;
  if (i > model().AantalVerendeKnopen) return {};  // a row the count no longer holds
  // Heading and unit are joined to name the column in the message.
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + " " + Bijgesneden(StringGrid1->Cel(kol, 1));
  return VeerCelFout(model(), i, kol, kop, tekst, instellingen().TaalOffset);
}

// Grid rows become spring numbers by taking off one: row 2 is spring 1.
void VerendeKnopenVenster2D::KopieerWaarde(int kol, int bron, int doel) { KopieerVeerWaarde(model(), kol, bron - 1, doel - 1); }

void VerendeKnopenVenster2D::KopieerRij(int bron, int doel) { KopieerVeerRij(model(), bron - 1, doel - 1); }

int VerendeKnopenVenster2D::Aantal() const { return model().AantalVerendeKnopen; }

void VerendeKnopenVenster2D::ZetAantal(int n) {
  Model& m = model();
  ZetAantalVeren(m, n);
  // Rows that have just been added get their default limits here.
  StandaardGrenzen(m);
}

bool VerendeKnopenVenster2D::OKUitvoeren() {
  Model& m = model();
  const int off = instellingen().TaalOffset;
  const auto fouten = ControleerVeren(m, off);
  for (const VeerFout& f : fouten) {
    // Shows the page with the faulty limit before the message: a fault at KolomMaxX + 3 opens page
    // 2. Column 0 leaves the page as it is. All faults are reported in turn before the OK is
    // refused.
    if (f.kolom > 0) ToonPagina(1 + (f.kolom - KolomMaxX) / 2);
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f.tekst);
  }
  if (!fouten.empty()) return false;
  // These two are warnings only; the OK succeeds after them.
  if (VeerOpVoorgeschrevenRichting(m)) shell().Waarschuwing(Tekst(2943));
  if (m.VerendeKnopen.PlastischeVeren) shell().Waarschuwing(Tekst(4154));
  return true;
}

void VerendeKnopenVenster2D::BijSluiten() {
  // Opened by the subgrade wizard since the last new problem: the geometry window stays.
  if (!WizardVenster::WizardVerendGestart) SluitGeometrieVenster2D();
}
