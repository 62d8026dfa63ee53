/*
 * Edits the Euler buckling data of the 2D bars in two grids side by side, in the plane on the left
 * and out of the plane on the right. Vullen fills both from the working copy. Ticks and the check
 * box change that copy at once and then redraw the cells that depend on them, while typed numbers
 * stay in the grids until OK. OKUitvoeren reads those into a second copy, has it checked and only
 * then writes the model, so a refused OK changes nothing there. Both grids keep bar b in row b +
 * 1, which the shared scrolling and the row arithmetic rely on.
 */
#include "barprops/ui/knikgegevensvenster2d.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/knikgegevenshulp.h"
#include "checks/ontwerpcontrole.h"
#include "core/shell.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

using namespace knikgegevens;

namespace {

/// The two grids scroll together.
void SamenScrollen(StringGrid* a, StringGrid* b) {
  // The two connections do not call each other endlessly: a scroll bar emits valueChanged only
  // when its value really changes, so the echo stops at the bar that moved first.
  QObject::connect(a->verticalScrollBar(), &QScrollBar::valueChanged, b->verticalScrollBar(), &QScrollBar::setValue);
  QObject::connect(b->verticalScrollBar(), &QScrollBar::valueChanged, a->verticalScrollBar(), &QScrollBar::setValue);
}

}  // namespace

KnikGegevensVenster2D::KnikGegevensVenster2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TAanvullendKnikElastisch", "AanvullendKnikElastisch") {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Gegevens voor elastische knik (Euler)", "Data for elastic buckling (Euler)",
                     "Daten für elastisches Knicken (Euler)")));
  const std::string beam = Bijgesneden(Tekst(347));
  const std::string ratio = E(to, "Kniklengteverhouding", "Buckle length ratio", "Knicklängenbeiwert");
  StringGrid1 = MaakGrid(this, "StringGrid1", 3,
                         {{{beam, ""}},
                          {{ratio, E(to, "IN het vlak", "IN plane", "IN der Ebene") + " [-]"}},
                          {{E(to, "Berekend", "Calculated", "Berechnet"), E(to, "door programma", "by program", "vom Programm")}}});
  StringGrid2 = MaakGrid(this, "StringGrid2", 3,
                         {{{beam, ""}},
                          {{ratio, E(to, "UIT het vlak", "OUT of plane", "AUS der Ebene") + " [-]"}},
                          {{Tekst(824), E(to, "UIT het vlak", "OUT of plane", "AUS der Ebene") + " " + TraagheidsEenheid(werk())}}});
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid2->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid2->ZetTekens(2, TekensGetalMetSpatie);
  StringGrid1->setToolTip(Q(E(to, "Invoer kniklengteverhouding IN het vlak", "Input buckling length ratio IN the plane",
                              "Eingabe Knicklängenbeiwert IN der Ebene")));
  StringGrid2->setToolTip(Q(E(to, "Invoer kniklengteverhouding en traagheidsmoment UIT het vlak",
                              "Input buckling length ratio and moment of inertia OUT of the plane",
                              "Eingabe Knicklängenbeiwert und Trägheitsmoment AUS der Ebene")));
  StringGrid1->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  StringGrid2->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  inVlak_ = new GegevensGrid(StringGrid1, shell, this);
  inVlak_->ZetVinkKolom(2);
  inVlak_->SleepKolommen = {1};
  // A row whose ratio the program calculates may not be dragged. Grid row 2 is bar 1, hence rij -
  // 1; a row beyond the array counts as not calculated.
  inVlak_->MagSlepen = [this](int rij) {
    const auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
    return !(I(rij - 1) < f.size() && f[I(rij - 1)]);
  };
  // The flag is flipped in the working copy first, because ZetInVlakRij reads it back from there
  // to draw the tick and the grey ratio cell.
  inVlak_->VinkGedrukt = [this](int, int rij) {
    Veilig([&] {
      auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
      f[I(rij - 1)] = !f[I(rij - 1)];
      ZetInVlakRij(rij - 1);
    });
  };
  uitVlak_ = new GegevensGrid(StringGrid2, shell, this);
  // Unlike in the left grid, the answer is the same for each row: it follows the check box through
  // the flag in the working copy.
  uitVlak_->MagSlepen = [this](int) { return werk().KnikEnKip2D.OokUitHetVlakBerekenen; };
  SamenScrollen(StringGrid1, StringGrid2);

  QVBoxLayout* v = Inhoud();
  v->addWidget(Vet(E(to, "Voor elastische knik (Euler)", "For elastic buckling (Euler)", "Für elastisches Knicken (Euler)"), this));
  auto* rij = new QHBoxLayout();
  std::vector<std::function<void()>> plaatsers;
  // In the plane.
  std::vector<QWidget*> onder1;
  MaakUndoKnoppen(this, inVlak_, "UndoButton1", "RedoButton1", onder1);
  // Gets the same row test as dragging, so both follow one rule about calculated ratios.
  MaakGelijkKnop(this, "Button1", 1, [this] { Veilig([this] { inVlak_->GelijkKolom(1, inVlak_->MagSlepen); }); }, onder1);
  MaakGelijkKnop(this, "Button2", 2, [this] {
    Veilig([this] {
      auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
      // Bar 1 is the source, so copying starts at index 1; with no bars or one bar nothing is
      // copied. The rows are redrawn afterwards, since the ratio cells turn grey or normal with
      // their flags.
      for (std::size_t i = 1; i < f.size(); ++i) f[i] = f[0];
      for (int b = 1; b <= werk().AantalStaven; ++b) ZetInVlakRij(b);
    });
  }, onder1);
  auto* links = new QVBoxLayout();
  links->addWidget(Vet(E(to, "Knik IN het vlak", "Buckling IN plane", "Knicken IN der Ebene"), this));
  links->addWidget(BouwEigenschappenPagina(this, StringGrid1, nullptr, onder1, plaatsers), 1);
  // Out of the plane.
  std::vector<QWidget*> onder2;
  MaakUndoKnoppen(this, uitVlak_, "UndoButton2", "RedoButton2", onder2);
  // Kept in uitKnoppen_ so that UitHetVlakClick can enable and disable these buttons along with
  // the out-of-plane cells.
  uitKnoppen_.push_back(MaakGelijkKnop(this, "Button3", 1, [this] { Veilig([this] { uitVlak_->GelijkKolom(1); }); }, onder2));
  uitKnoppen_.push_back(MaakGelijkKnop(this, "Button4", 2, [this] { Veilig([this] { uitVlak_->GelijkKolom(2); }); }, onder2));
  auto* rechts = new QVBoxLayout();
  rechts->addWidget(Vet(E(to, "Knik UIT het vlak", "Buckling OUT of plane", "Knicken AUS der Ebene"), this));
  rechts->addWidget(BouwEigenschappenPagina(this, StringGrid2, nullptr, onder2, plaatsers), 1);
  rij->addLayout(links, 1);
  rij->addLayout(rechts, 1);
  v->addLayout(rij, 1);
  auto* paneel = new QHBoxLayout();
  CheckBox1 = new QCheckBox(Q(E(to, "Berekening knik UIT het vlak", "Calculation buckling OUT of plane",
                                  "Berechnung Knicken AUS der Ebene")),
                            this);
  CheckBox1->setObjectName("CheckBox1");
  paneel->addWidget(CheckBox1);
  // The standard sections come from the bar-property generator, which then shows this window
  // again.
  auto* standaard = new QPushButton(Q(Tekst(1087)), this);
  standaard->setObjectName("BitBtn4");
  // The constructor's parameters document and shell hide the accessors of the same name, so the
  // lambda, which captures only this, has to reach them through this->.
  connect(standaard, &QPushButton::clicked, this, [this] {
    Veilig([this] {
      OpenGeneratorMetBibliotheek(this->document(), this->shell());
    });
  });
  uitKnoppen_.push_back(standaard);
  paneel->addWidget(standaard);
  auto* klembord = EigenschappenNoot(Q(Tekst(5223)), this);
  klembord->setObjectName("Label2");
  klembord->setToolTip(Q(Tekst(5225)));
  HelpBijKlik(klembord);
  paneel->addWidget(klembord, 1);
  v->addLayout(paneel);
  MaakOnderregel(Tekst(3062));
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { UitHetVlakClick(); }); });
  // Comes last: Vullen uses both grids and the check box, and through UitHetVlakClick also the
  // collected buttons.
  Vullen();
}

// Counterpart of the MeldOpen in the constructor; the two calls must stay paired.
KnikGegevensVenster2D::~KnikGegevensVenster2D() {
  MeldGesloten(this);
}

void KnikGegevensVenster2D::Vullen() {
  Model& m = werk();
  // Runs before any row is filled, so the grids show the working copy as this call leaves it.
  KnikStandaarden(m, true);
  const auto& k = m.KnikEnKip2D;
  const int n = m.AantalStaven;
  StringGrid1->SetRowCount(n + 2);
  StringGrid2->SetRowCount(n + 2);
  // With n = 3 the grids have 5 rows and the bars fill rows 2 to 4; with no bars only the headings
  // remain. A ratio of 0.85 is shown as 0.8500.
  for (int b = 1; b <= n; ++b) {
    const int r = b + 1;
    StringGrid1->ZetCel(0, r, StrInt(b, 3));
    StringGrid2->ZetCel(0, r, StrInt(b, 3));
    inVlak_->ZetWaarde(1, r, k.KnikInVlakVerhouding[I(b)], Ratio(k.KnikInVlakVerhouding[I(b)]));
    uitVlak_->ZetWaarde(1, r, k.KnikUitVlakVerhouding[I(b)], Ratio(k.KnikUitVlakVerhouding[I(b)]));
    uitVlak_->ZetWaarde(2, r, k.TraagheidsMomentUitvlak[I(b)], FormatFloat(Formaat0000E00, k.TraagheidsMomentUitvlak[I(b)]));
    ZetInVlakRij(b);
  }
  inVlak_->Wis();
  uitVlak_->Wis();
  CheckBox1->setChecked(k.OokUitHetVlakBerekenen);
  // setChecked does not emit clicked, to which the handler is connected, so it is called here to
  // bring cells and buttons in line with the flag.
  UitHetVlakClick();
  GridMaat(StringGrid1, n);
  GridMaat(StringGrid2, n);
}

// Draws what depends on the calculated flag of one bar: the tick in column 2 and the grey ratio in
// column 1. Whoever changes the flag must call this for that bar, or the row keeps showing the old
// state.
void KnikGegevensVenster2D::ZetInVlakRij(int staaf) {
  const int r = staaf + 1;
  const bool berekend = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[I(staaf)];
  inVlak_->ZetVink(2, r, berekend);
  inVlak_->ZetGrijs(1, r, berekend);
  // The table's own items do not count the two heading rows: bar 1 is grid row 2 but item row 0.
  if (QTableWidgetItem* i = StringGrid1->item(r - 2, 1))
    i->setToolTip(Q(E(TaalOffset(),
                      "Pas deze optie alleen toe als er GEEN tussenknopen in een staaf aanwezig zijn, anders gaat de bepaling "
                      "van de kniklengte fout (zie verder de helppagina)",
                      "Apply this option if there are NO intermediate nodes present in a beam only, otherwise the "
                      "determination of the buckling length goes wrong (see further the help page)",
                      "Diese Option nur anwenden, wenn in einem Balken KEINE Zwischenknoten vorhanden sind, sonst wird die "
                      "Knicklänge falsch bestimmt (siehe die Hilfeseite)")));
}

// Carries the check box over to the working copy, the out-of-plane cells and their buttons.
// Switching off erases no values: the cells turn grey and cannot be chosen, but OK still reads
// them.
void KnikGegevensVenster2D::UitHetVlakClick() {
  const bool aan = CheckBox1->isChecked();
  werk().KnikEnKip2D.OokUitHetVlakBerekenen = aan;
  for (int b = 1; b <= werk().AantalStaven; ++b)
    for (int k = 1; k <= 2; ++k) {
      uitVlak_->ZetGrijs(k, b + 1, !aan);
      uitVlak_->ZetKiesbaar(k, b + 1, aan);
    }
  // Cells selected earlier would otherwise stay selected although they can no longer be chosen.
  if (!aan) StringGrid2->clearSelection();
  // The library button is in the list too, but is passed over by its name and stays as it is
  // whether the check box is on or off.
  for (QWidget* w : uitKnoppen_)
    if (w->objectName() != "BitBtn4") w->setEnabled(aan);
}

bool KnikGegevensVenster2D::OKUitvoeren() {
  // Open editors are closed before any cell is read.
  StringGrid1->SluitEditor();
  StringGrid2->SluitEditor();
  // 1. Every cell read into the working copy; a cell that is no number refuses the OK.
  Model w = werk();
  auto& k = w.KnikEnKip2D;
  auto fout = [this](const std::string& f) { Fout(f); };
  for (int b = 1; b <= w.AantalStaven; ++b) {
    // Values go into w and not into werk(), so a refusal halfway through the bars leaves the
    // window's working copy untouched as well.
    if (!LeesCel(inVlak_, 1, b, k.KnikInVlakVerhouding[I(b)], fout)) return false;
    if (!LeesCel(uitVlak_, 1, b, k.KnikUitVlakVerhouding[I(b)], fout)) return false;
    if (!LeesCel(uitVlak_, 2, b, k.TraagheidsMomentUitvlak[I(b)], fout)) return false;
    // A ratio typed in is entered, also when it equals the default.
    if (inVlak_->IsBewerkt(1, b + 1)) k.KnikInVlakStandaard[I(b)] = false;
    // Each direction has its own flag: editing only the out-of-plane ratio of a bar leaves its
    // in-plane ratio marked as default.
    if (uitVlak_->IsBewerkt(1, b + 1)) k.KnikUitVlakStandaard[I(b)] = false;
  }
  // 2. The check of the Euler buckling data; a refused OK writes nothing.
  bool f = false;
  // Needs the complete copy, so it runs after the last cell has been read; f comes back true when
  // the data are refused.
  ControleKnikElastisch(w, f, instellingen(), shell());
  if (f) return false;
  // 3. Written in one step.
  auto& doel = model().KnikEnKip2D;
  // Only the fields listed here reach the model. A further field made editable in this window
  // needs its own line, or its changes are lost at OK.
  doel.KnikInVlakVerhouding = k.KnikInVlakVerhouding;
  doel.KnikUitVlakVerhouding = k.KnikUitVlakVerhouding;
  doel.KnikInVlakStandaard = k.KnikInVlakStandaard;
  doel.KnikUitVlakStandaard = k.KnikUitVlakStandaard;
  doel.TraagheidsMomentUitvlak = k.TraagheidsMomentUitvlak;
  doel.KnikVerhoudingInHetVlakBerekend = k.KnikVerhoudingInHetVlakBerekend;
  doel.OokUitHetVlakBerekenen = k.OokUitHetVlakBerekenen;
  // Reached only after the model has been written, so a refused OK does not play this sound.
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Standaard);
  return true;
}
