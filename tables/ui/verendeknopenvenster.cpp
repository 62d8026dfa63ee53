/*
 * Shows the springs of the model as rows of a grid and carries each edit back to them. The
 * constructor lays out the columns from the description of the dimension; Vullen writes the cells
 * and keeps a copy of the rows, from which HerstelCel takes a value back. Reading, writing,
 * checking and copying a cell are left to the functions of tables/verentabel.h, which count
 * springs from 1, so a grid row is passed on minus one. The pages of the plane frame only hide
 * columns: pagina_ holds the current one and ZetKolommen brings grid, buttons and tabs in line
 * with it.
 */
#include "tables/ui/verendeknopenvenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "tables/verentabel.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"
#include "windows/ui/generatorvenster.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/wizardvenster.h"

namespace {

using tabelindex::Idx;

// What the window shows beside the grid in either dimension.
struct VerenPaneel {
  int gridTip;                 // the grid's hint
  int telTip;                  // the count field's hint
  const char* totaalNaam;      // the labels of the node count
  const char* aantalNaam;
  const char* gelijkNamen[9];  // the "Gelijk ^" buttons, by column
  bool gelijkMetKop;           // their caption names their column
};

const VerenPaneel kPaneel2D{2944, 2947, "Label1Totaal", "Label2Knopen",
                            {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9"},
                            false};
// Six names for the six stiffness columns; the remaining three pointers stay null and the button
// loop does not reach them.
const VerenPaneel kPaneel3D{3895, 3890, "Label1", "Label2",
                            {"Button22", "Button1", "Button2", "Button3", "Button4", "Button5"}, true};

}  // namespace

VerendeKnopenVenster::VerendeKnopenVenster(Document& document, Dimensie dimensie, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, VerenKolommenVan(dimensie).vormNaam, ModelDeel::Veren, parent),
      kolommen_(VerenKolommenVan(dimensie)) {
  MeldOpen(this);
  setObjectName(kolommen_.objectNaam);
  setWindowTitle(Q(ZonderSneltoets(Tekst(76))));
  setToolTip(Q(Tekst(2917)));
  const VerenPaneel& paneel = TweeD() ? kPaneel2D : kPaneel3D;

  if (kolommen_.plastisch) {
    // The pages above the grid.
    TabbedNotebook1 = new QTabBar(this);
    TabbedNotebook1->setObjectName("TabbedNotebook1");
    for (int t : {2925, 2926, 2927, 2928}) TabbedNotebook1->addTab(Q(Tekst(t)));
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->insertWidget(0, TabbedNotebook1);
    // ZetKolommen sets the current tab itself, which raises this signal again. ToonPagina has
    // stored pagina_ by then, so the comparison ends the round trip.
    connect(TabbedNotebook1, &QTabBar::currentChanged, this, [this](int p) {
      if (p != pagina_) Veilig([this, p] { ToonPagina(p); });
    });
  }

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(kolommen_.Kolommen());
  StringGrid1->ZetTekens(KolomVeerKnoop, TekensCijfersMetSpatie);
  StringGrid1->SetColWidth(KolomVeerKnoop, kolommen_.breedteKnoop);
  for (int k = KolomVeerX; k < kolommen_.Kolommen(); ++k) {
    // A stiffness cell must let the fixed letter through as well as a number; a limit cell takes
    // numbers only, as SchrijfVeerCel reads them.
    StringGrid1->ZetTekens(k, k <= kolommen_.LaatsteStijfheid() ? TekensGetalVrijVast : TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, kolommen_.breedteWaarde);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(paneel.gridTip)));

  MaakTelVeld(2924, paneel.telTip, 0);
  Label1Totaal = new QLabel(Q(Bijgesneden(Tekst(2922)) + " " + Bijgesneden(Tekst(2923))), this);
  Label1Totaal->setObjectName(paneel.totaalNaam);
  Label2Knopen = new QLabel(Q(StrInt(model().AantalKnopen, 3)), this);
  Label2Knopen->setObjectName(paneel.aantalNaam);
  Label5 = new QLabel(Q(Tekst(2918)), this);
  Label5->setObjectName("Label5");
  for (QWidget* w : std::initializer_list<QWidget*>{Label1Totaal, Label2Knopen, Label5}) Paneel()->addWidget(w);
  if (kolommen_.plastisch) {
    CheckBox1 = new QCheckBox(Q(Tekst(2929)), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(model().VerendeKnopen.PlastischeVeren);
    // The signal clicked comes from the user only, so a setChecked from code does not run the
    // handler.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { PlastischeVerenClick(); }); });
    Paneel()->addWidget(CheckBox1);
  } else {
    LabelEffect7 = new QLabel(Q(Tekst(436)), this);
    LabelEffect7->setObjectName("LabelEffect7");
    Paneel()->addWidget(LabelEffect7);
  }
  for (int k = KolomVeerX; k < kolommen_.Kolommen(); ++k) {
    // A reference into the member array, so that the button made here is the one Vullen enables
    // and ZetKolommen shows. Slot 0 belongs to KolomVeerX, not to grid column 0.
    QPushButton*& knop = GelijkKnop[k - KolomVeerX];
    knop = MaakGelijkKnop(paneel.gelijkNamen[k - KolomVeerX], k);
    if (!paneel.gelijkMetKop) continue;
    // One button per stiffness column, named after its column.
    knop->setText(Q(Bijgesneden(Tekst(437)) + "  " + Bijgesneden(Tekst(kolommen_.koppen[Idx(k - KolomVeerX)]))));
    knop->setToolTip(Q(Tekst(1390)));
  }
  // MaakGenerator is looked up at the click, not now, so it may be set after the window is made.
  // Without it, or when it gives nothing, the result is null and no window opens.
  BitBtn4 = MaakGeneratieKnop(this, Paneel(), [this]() -> QWidget* {
    GeneratorVenster* g = MaakGenerator ? MaakGenerator(*this) : nullptr;
    if (g) g->Toon();
    return g;
  });
  MaakUndoRedo();
  MaakWerkboekKnoppen(VerenWerkboekVan(dimensie), 4403, 4404);
  MaakKlembordNoot();

  Model& m = model();
  OpenVerenTabel(m, dimensie);
  // A space frame has no limits, no pages and no node marking, so its construction ends here. What
  // follows may count on TabbedNotebook1 being there.
  if (!kolommen_.plastisch) {
    Afronden();
    return;
  }
  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) {
    // Grid row 2 is spring 1. The blank row of an empty table also gives 1, which exceeds the
    // count of 0, so nothing is marked.
    const int i = rij - EersteDataRij() + 1;
    const auto& v = model().VerendeKnopen;
    if (i >= 1 && i <= model().AantalVerendeKnopen && Idx(i) < v.KnNr.size()) this->document().MarkeerInGeometrie2D(v.KnNr[Idx(i)], 0);
  });
  // The limits of plastic springs that were never given.
  StandaardGrenzen(m);
  Afronden();
  ZetKolommen();
  // Only one page's columns show at a time: the grid and the window need no room for the
  // hidden ones (all eleven columns together are wider than a 1366 pixel screen).
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(12));
  // The layout has to take in the new minimum size first, or sizeHint would still give the old
  // width. The height is kept.
  layout()->activate();
  resize(sizeHint().width(), height());
}

VerendeKnopenVenster::~VerendeKnopenVenster() {
  MeldGesloten(this);
}

bool VerendeKnopenVenster::TweeD() const { return kolommen_.dimensie == Dimensie::TweeD; }

// Rebuilds headings and rows from the model. The arrays are sized first, so that every counted
// spring has its element before the copy is taken.
void VerendeKnopenVenster::Vullen() {
  Model& m = model();
  OpenVerenTabel(m, kolommen_.dimensie);
  const int off = instellingen().TaalOffset;
  const std::string kracht = KrachtEenheidTekst(m.Eenheden), lengte = LengteEenheidTekst(m.Eenheden);
  const std::string in = kolommen_.eenheidInsprong;
  const QString perLengte = Q(in + "[" + kracht + "/" + lengte + "]");
  const QString perRad = Q(in + "[" + kracht + "." + lengte + "/rad]");
  StringGrid1->SetCells(0, 0, Q(Tekst(2930)));
  StringGrid1->SetCells(KolomVeerKnoop, 0, Q(Tekst(1303)));
  // Translations first, then the rotations (one in a plane frame).
  const int translaties = TweeD() ? 2 : 3;
  for (int i = 0; i < kolommen_.stijfheden; ++i) {
    StringGrid1->SetCells(KolomVeerX + i, 0, Q(Tekst(kolommen_.koppen[Idx(i)])));
    StringGrid1->SetCells(KolomVeerX + i, 1, i < translaties ? perLengte : perRad);
  }
  if (kolommen_.plastisch) {
    const QString krachtE = Q(in + "[" + kracht + "]");
    const QString moment = Q(in + "[" + kracht + "." + lengte + "]");
    // Each direction has two neighbouring columns, the largest value and then the smallest: r = 1
    // gives KolomMaxX + 2 and KolomMaxX + 3. X and Y are forces and share their headings; the
    // rotation, r = 2, has headings of its own and the unit of a moment.
    for (int r = 0; r < 3; ++r) {
      const int k = KolomMaxX + 2 * r;
      StringGrid1->SetCells(k, 0, Q(Tekst(r == 2 ? 2934 : 2932)));
      StringGrid1->SetCells(k + 1, 0, Q(Tekst(r == 2 ? 2935 : 2933)));
      StringGrid1->SetCells(k, 1, r == 2 ? moment : krachtE);
      StringGrid1->SetCells(k + 1, 1, r == 2 ? moment : krachtE);
    }
  }
  const int n = m.AantalVerendeKnopen;
  // Two heading rows plus the springs, with at least one data row: 4 springs give 6 rows, none
  // gives 3. That one row stays blank, as VeerCelTekst returns nothing beyond the count, and
  // typing in it makes the first spring.
  StringGrid1->SetRowCount(std::max(n, 1) + 2);
  for (int i = 1; i <= std::max(n, 1); ++i)
    for (int k = 0; k < kolommen_.Kolommen(); ++k)
      StringGrid1->ZetCel(k, i + 1,
                          k == 0 ? (i <= n ? StrInt(i, 3) : std::string()) : VeerCelTekst(m, kolommen_.dimensie, i, k, off));
  // HerstelCel restores from this copy, so it has to match what the cells have just been given.
  vulKopie_ = m.VerendeKnopen;
  if (TweeD())
    ZetTelVeld(n);
  else
    Label2Knopen->setText(Q(StrInt(m.AantalKnopen, 3)));
  // Copying from the row above needs two rows. Slots without a button are null in a space frame.
  for (QPushButton* b : GelijkKnop)
    if (b) b->setEnabled(n >= 2);
}

void VerendeKnopenVenster::ZetKolommen() {
  // The node on every page; beside it the stiffnesses or the limits of one direction.
  for (int k = KolomVeerX; k < kolommen_.Kolommen(); ++k) {
    // The stiffnesses are page 0 and each pair of limit columns is a page: KolomMaxX and the next
    // give 1, KolomMaxX + 2 and + 3 give 2, the last two give 3.
    const int pagina = k <= KolomVeerRot ? 0 : 1 + (k - KolomMaxX) / 2;
    const bool zichtbaar = pagina == pagina_;
    // The hiding call counts from the first column that is not fixed, hence the subtraction.
    StringGrid1->setColumnHidden(k - StringGrid1->FixedCols(), !zichtbaar);
    if (GelijkKnop[k - KolomVeerX]) GelijkKnop[k - KolomVeerX]->setVisible(zichtbaar);
  }
  TabbedNotebook1->setCurrentIndex(pagina_);
}

// Numbers outside 0 to 3 are ignored, and so is any call in a space frame. A refused limit page
// becomes page 0, and ZetKolommen then moves the tab back as well.
void VerendeKnopenVenster::ToonPagina(int pagina) {
  if (!kolommen_.plastisch || pagina < 0 || pagina > 3) return;
  if (pagina > 0 && !model().VerendeKnopen.PlastischeVeren) {
    shell().Waarschuwing(Tekst(2945));
    pagina = 0;
  }
  pagina_ = pagina;
  ZetKolommen();
}

// Unticking leaves the limits in the model, so they are there again when the box is ticked later.
// A limit page that is showing gives way to the stiffnesses, since it may not be seen without
// plastic springs.
void VerendeKnopenVenster::PlastischeVerenClick() {
  if (!CheckBox1) return;
  Model& m = model();
  m.VerendeKnopen.PlastischeVeren = CheckBox1->isChecked();
  // Limits never given get the defaults; their cells show them unless they were edited.
  StandaardGrenzen(m);
  const int off = instellingen().TaalOffset;
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i)
    for (int k = KolomMaxX; k <= KolomMinRot; ++k)
      if (!IsBewerkt(k, i + 1)) StringGrid1->ZetCel(k, i + 1, VeerCelTekst(m, kolommen_.dimensie, i, k, off));
  if (!m.VerendeKnopen.PlastischeVeren && pagina_ > 0) ToonPagina(0);
}

bool VerendeKnopenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int i = rij - 1;
  // Typing into the empty table makes its first row.
  if (m.AantalVerendeKnopen == 0 && i == 1 && m.AantalKnopen >= 1) {
    // The row must exist before the write below, because SchrijfVeerCel refuses a row beyond the
    // count. It stays even if the typed text is then refused, with node number 0 until one is
    // entered. The condition asks for a node because the count is clamped to the number of nodes.
    ZetAantalVeren(m, kolommen_.dimensie, 1);
    if (TweeD()) StandaardGrenzen(m);
    ZetTelVeld(1);
    StringGrid1->ZetCel(0, rij, StrInt(1, 3));
  }
  return SchrijfVeerCel(m, kolommen_.dimensie, i, kol, tekst, instellingen().TaalOffset);
}

// A row added since the last fill is not in the copy, so its cell keeps its value; the size checks
// on the copy see to that.
void VerendeKnopenVenster::HerstelCel(int kol, int rij) {
  // The cell's value as at the last fill.
  Model& m = model();
  const std::size_t i = Idx(rij - 1);
  if (rij - 1 < 1 || rij - 1 > m.AantalVerendeKnopen) return;
  OpenVerenTabel(m, kolommen_.dimensie);
  auto& v = m.VerendeKnopen;
  const auto& k = vulKopie_;
  if (kol == KolomVeerKnoop) {
    if (i < k.KnNr.size()) v.KnNr[i] = k.KnNr[i];
  } else if (kol <= kolommen_.LaatsteStijfheid()) {
    if (i < k.Veerstijfh.size()) v.Veerstijfh[i][Idx(kol - 1)] = k.Veerstijfh[i][Idx(kol - 1)];
  } else if (kolommen_.plastisch && kol <= KolomMinRot) {
    const auto& kopie = kol <= KolomMinX ? k.PlastischX : kol <= KolomMinY ? k.PlastischY : k.PlastischRot;
    auto& tabel = kol <= KolomMinX ? v.PlastischX : kol <= KolomMinY ? v.PlastischY : v.PlastischRot;
    // Even distance from KolomMaxX is the largest value, odd the smallest: KolomMaxX + 3 gives
    // element 1 of the Y pair.
    const std::size_t kant = Idx((kol - KolomMaxX) % 2);
    if (i < kopie.size() && i < tabel.size()) tabel[i][kant] = kopie[i][kant];
  }
}

std::string VerendeKnopenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  const int i = rij - 1;
  if (i > model().AantalVerendeKnopen) return {};  // a row the count no longer holds
  // Both heading rows, name and unit, form the column name in the message.
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + " " + Bijgesneden(StringGrid1->Cel(kol, 1));
  return VeerCelFout(model(), kolommen_.dimensie, i, kol, kop, tekst, instellingen().TaalOffset);
}

void VerendeKnopenVenster::KopieerWaarde(int kol, int bron, int doel) {
  KopieerVeerWaarde(model(), kolommen_.dimensie, kol, bron - 1, doel - 1);
}

void VerendeKnopenVenster::KopieerRij(int bron, int doel) {
  KopieerVeerRij(model(), kolommen_.dimensie, bron - 1, doel - 1);
}

int VerendeKnopenVenster::Aantal() const { return model().AantalVerendeKnopen; }

void VerendeKnopenVenster::ZetAantal(int n) {
  Model& m = model();
  // After the message the count is still set, clamped to the number of nodes: asking for 60 with
  // 50 nodes reports the error and leaves 50 springs. A plane frame is clamped without a message.
  if (!TweeD() && n > m.AantalKnopen) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(3894) + StrInt(m.AantalKnopen, 3) +
                 EigenTekst(instellingen().TaalOffset, " knopen.", " nodes.", " Knoten."));
  }
  ZetAantalVeren(m, kolommen_.dimensie, n);
  if (TweeD()) StandaardGrenzen(m);
}

bool VerendeKnopenVenster::OKUitvoeren() {
  Model& m = model();
  const auto fouten = ControleerVeren(m, kolommen_.dimensie, instellingen().TaalOffset);
  for (const VeerFout& f : fouten) {
    // A fault in a limit carries its column, so its page is brought forward before the message:
    // KolomMaxX + 2 shows page 2. Other faults carry 0 and leave the page alone.
    if (f.kolom > 0) ToonPagina(1 + (f.kolom - KolomMaxX) / 2);
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f.tekst);
  }
  if (!fouten.empty()) return false;
  // From here on there are only warnings; they do not keep the window open.
  if (VeerOpVoorgeschrevenRichting(m, kolommen_.dimensie)) shell().Waarschuwing(Tekst(2943));
  if (TweeD() && m.VerendeKnopen.PlastischeVeren) shell().Waarschuwing(Tekst(4154));
  return true;
}

void VerendeKnopenVenster::BijSluiten() {
  // Opened by the subgrade wizard since the last new problem: the geometry window stays.
  if (TweeD() && !sessie().WizardVerendGestart) document().SluitGeometrie2D();
}
