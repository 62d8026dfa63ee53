/*
 * Shows one list of point loads, that of the case geval_ and the direction richting_, and writes
 * typed cells straight into the model. Row numbers lead to loads through Last, which the reading,
 * writing, restoring and copying of cells share. Actions that change the list or the view first
 * call CellenLeesbaar and then VulUitModel, so typed text is dealt with while it still belongs to
 * the list on screen. Vullen also keeps a copy of the shown loads in gevuld_, from which a bar
 * number or global flag can be put back. OKUitvoeren checks the loads of all cases and turns the
 * table to the first one refused.
 */
#include "loads3d/ui/puntlastvenster3d.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/puntlastgenerator3d.h"
#include "loads3d/werkboekbelastingen3d.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


namespace {
std::size_t IPl3D(int i) { return static_cast<std::size_t>(i); }
}  // namespace

PuntLastVenster3D::PuntLastVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : LastTabel3D(document, shell, Gegevens(StaafLastSoort3D::Punt).tabel + 1,
                  Gegevens(StaafLastSoort3D::Punt).deel, parent) {
  // Paired with MeldGesloten in the destructor.
  MeldOpen(this);
  setObjectName(Gegevens(StaafLastSoort3D::Punt).tabel);  // 3D point bar loads
  setWindowTitle(Q(Tekst(3690)));
  setToolTip(Q(Tekst(3691)));

  // 1. The grid: two heading rows, the position as row heading; the bar's nodes and length
  //    follow from the bar number.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(9);
  for (int k : {KolomKnoopI, KolomKnoopJ, KolomLengte}) StringGrid1->ZetAlleenLezen(k);
  StringGrid1->SetColWidth(KolomKnoopI, 45);
  StringGrid1->SetColWidth(KolomKnoopJ, 45);
  StringGrid1->SetColWidth(KolomLengte, 80);
  StringGrid1->SetColWidth(KolomStaaf, 70);
  StringGrid1->ZetTekens(KolomStaaf, TekensCijfersMetSpatie);
  for (int k : {KolomPlaats, KolomGrootte, KolomAfstDC}) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 95);
  }
  StringGrid1->ZetTekens(KolomGlobaal, TekensJaNee);
  StringGrid1->SetColWidth(KolomGlobaal, 60);
  StringGrid1->setToolTip(Q(Tekst(434)));
  StringGrid1->ZetNummerHint(Q(Tekst(440)));

  // 2. The direction pages above the grid, the case, count, insert and delete.
  TabbedNotebook1 = new QTabBar(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  for (int t : {370, 371, 372}) TabbedNotebook1->addTab(Q(Tekst(t)));
  MaakGevalKeuze();
  Gevallen->Label2->setText(Q(Tekst(2575)));
  Gevallen->ComboBox1->setObjectName("ComboBox3");  // ComboBox1 and 2 insert and delete
  if (auto* buiten = qobject_cast<QVBoxLayout*>(layout())) buiten->insertWidget(1, TabbedNotebook1);
  connect(TabbedNotebook1, &QTabBar::currentChanged, this, [this](int d) {
    Veilig([&] {
      // The tab bar has already moved when this signal comes. If the switch is refused, the tab
      // goes back to richting_, with signals blocked so that this does not start another switch.
      if (d != richting_ && !KiesRichting(d)) {
        const QSignalBlocker blok(TabbedNotebook1);
        TabbedNotebook1->setCurrentIndex(richting_);
      }
    });
  });
  Label12 = new QLabel(Q(Tekst(370)), this);
  Label12->setObjectName("Label12");
  Paneel()->addWidget(Label12);
  MaakTelVeld(3693, 2289, 0);
  MaakInvoegVerwijder(430, 426, 431, 426, "Label6");
  auto* gelijk = new QHBoxLayout();
  static const char* namen[4] = {"Button22", "Button1", "Button2", "Button3"};
  for (int i = 0; i < 4; ++i) {
    // Button i serves column KolomPlaats + i: 5 place, 6 size, 7 global, 8 distance to the shear
    // centre. A new column between these would shift the buttons.
    QPushButton* b = MaakGelijkKnop(namen[i], KolomPlaats + i);
    b->setText(Q(Tekst(437)));
    b->setToolTip(Q(Tekst(438)));
    // The button is taken out of the panel's own layout so that the four can stand side by side in
    // one row.
    Paneel()->removeWidget(b);
    gelijk->addWidget(b);
    GelijkKnoppen[IPl3D(i)] = b;
  }
  Paneel()->addLayout(gelijk);
  RadioButton1 = new QRadioButton(Q(Tekst(528)), this);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(Tekst(529)), this);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton1->setToolTip(Q(Tekst(3696)));
  RadioButton2->setToolTip(Q(Tekst(3696)));
  Paneel()->addWidget(RadioButton1);
  Paneel()->addWidget(RadioButton2);
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(true); }); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(false); }); });
  MaakUndoRedo();
  MaakKlembordNoot();
  // The case is asked for through a lambda, so the workbook follows a later switch of case. It is
  // counted from 0 there: case 3 on screen gives 2.
  MaakWerkboekKnoppen(PuntlastWerkboek3D([this] { return geval_ - 1; }), 4403, 4404);
  BitBtn3->setObjectName("BitBtn4");  // Help (BitBtn3 is the generation here)
  MaakGeneratieKnop("BitBtn3", [this] { return new PuntlastGenerator3D(this->document(), this->shell(), this); }, [this] { return model().AantalStaven > 0; });
  Label6->setObjectName("Label13");  // Label6 is the insertion's
  auto* noot = new QLabel(Q(Tekst(436)), this);
  noot->setObjectName("LabelEffect7");
  noot->setStyleSheet("color: navy;");
  Paneel()->addWidget(noot);

  // 3. Every case in order of bar number; the copy for Cancel was taken before, so Cancel
  //    gives the model back in its own order.
  SorteerPuntlasten3D(model());
  Afronden();
}

PuntLastVenster3D::~PuntLastVenster3D() {
  MeldGesloten(this);
}

// Both forms share the lookup of the const one, so the rules for rows and bounds stand in one
// place.
Puntlast3D* PuntLastVenster3D::Last(int rij) {
  return const_cast<Puntlast3D*>(static_cast<const PuntLastVenster3D*>(this)->Last(rij));
}

const Puntlast3D* PuntLastVenster3D::Last(int rij) const {
  const Model& m = model();
  // Rows 0 and 1 are headings, so row 2 is position 1 and element 0 of the list. The result is
  // null for a heading row, a row past the count, or a case or position the model's lists do not
  // reach; callers must test for it. The pointer refers into the model's list, so do not keep it
  // across an insertion or deletion.
  const int p = rij - 1;
  if (p < 1 || p > AantalPuntlasten(m, geval_, richting_) || IPl3D(geval_ - 1) >= m.Puntlasten3D.size()) return nullptr;
  const auto& l = m.Puntlasten3D[IPl3D(geval_ - 1)][IPl3D(richting_)];
  return IPl3D(p - 1) < l.size() ? &l[IPl3D(p - 1)] : nullptr;
}

bool PuntLastVenster3D::KiesRichting(int d) {
  if (d < 0 || d > 2) return false;
  // This must come before richting_ changes: Last uses richting_, so a typed cell taken later
  // would land in the list of the new direction.
  if (!CellenLeesbaar()) return false;
  richting_ = d;
  Label12->setText(Q(Tekst(370 + d)));
  // A call from elsewhere, such as VolgRichting or OKUitvoeren, finds the tab still on the old
  // page. It is moved with signals blocked, since the switch is already under way.
  if (TabbedNotebook1->currentIndex() != d) {
    const QSignalBlocker blok(TabbedNotebook1);
    TabbedNotebook1->setCurrentIndex(d);
  }
  VulUitModel();
  return true;
}

int PuntLastVenster3D::Aantal() const { return AantalPuntlasten(model(), geval_, richting_); }

void PuntLastVenster3D::ZetAantal(int n) {
  // Too large a count is refused and the list stays as it is; a negative count becomes 0.
  if (n > MaxPuntlasten3D) {
    Weiger(Tekst(3693) + ": " + std::to_string(n) +
           EigenTekst(instellingen().TaalOffset, " is meer dan het grootste aantal (", " is more than the largest number (",
                      " ist mehr als die größte Anzahl (") +
           std::to_string(MaxPuntlasten3D) + ").");
    return;
  }
  ZetAantalPuntlasten(model(), geval_, richting_, std::max(n, 0));
}

void PuntLastVenster3D::Invoegen(int p) {
  // Position Aantal() + 1 is allowed and appends: with 4 loads, p may be 1 to 5. Any other
  // position, or a full list, is passed over without a message.
  if (p < 1 || p > Aantal() + 1 || Aantal() >= MaxPuntlasten3D) return;
  if (!CellenLeesbaar()) return;
  VoegPuntlastIn(model(), geval_, richting_, p);
  VulUitModel();
}

void PuntLastVenster3D::Verwijderen(int p) {
  if (p < 1 || p > Aantal()) return;
  if (!CellenLeesbaar()) return;
  VerwijderPuntlast(model(), geval_, richting_, p);
  VulUitModel();
}

void PuntLastVenster3D::VulStaafCellen(int rij, int staaf) {
  const Model& m = model();
  CelHints(rij, staaf);
  // A bar number outside the model is kept in the load, but nodes and length cannot be derived
  // from it, so their cells are emptied. Leaving them would show the data of the bar typed before.
  if (staaf < 1 || staaf > m.AantalStaven) {
    for (int k = KolomKnoopI; k <= KolomLengte; ++k) StringGrid1->ZetCel(k, rij, "");
    return;
  }
  const StaafEinden3D e = StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met);
  StringGrid1->ZetCel(KolomKnoopI, rij, std::to_string(e.KnoopI));
  StringGrid1->ZetCel(KolomKnoopJ, rij, std::to_string(e.KnoopJ));
  StringGrid1->ZetCel(KolomLengte, rij,
                      instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, e.Lengte) : StrFixed(e.Lengte, 7, 3));
}

void PuntLastVenster3D::CelHints(int rij, int staaf) {
  ZetRijHints(rij, staaf, KolomAfstDC, Tekst(2296) + Tekst(4944), true);
}

void PuntLastVenster3D::Vullen() {
  Model& m = model();
  OpenPuntlasten3D(m);
  const std::string lengte = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  const std::string kracht = "[" + KrachtEenheidTekst(m.Eenheden) + "]";
  StringGrid1->SetCells(0, 0, Q(Tekst(408)));
  StringGrid1->SetCells(KolomKnoopI, 0, Q(Tekst(480)));
  StringGrid1->SetCells(KolomKnoopJ, 0, Q(Tekst(480)));
  StringGrid1->SetCells(KolomLengte, 0, Q(Tekst(481)));
  StringGrid1->SetCells(KolomStaaf, 0, Q(Tekst(2292)));
  StringGrid1->SetCells(KolomPlaats, 0, "Xp");
  StringGrid1->SetCells(KolomGrootte, 0, "Fp");
  StringGrid1->SetCells(KolomGlobaal, 0, Q(Tekst(484)));
  // This heading depends on the direction (texts 4910 to 4912), so the headings are written at
  // every fill and not once in the constructor.
  StringGrid1->SetCells(KolomAfstDC, 0, Q(Tekst(4910 + richting_)));
  StringGrid1->SetCells(0, 1, "");
  StringGrid1->SetCells(KolomKnoopI, 1, "i");
  StringGrid1->SetCells(KolomKnoopJ, 1, "j");
  StringGrid1->SetCells(KolomLengte, 1, Q(lengte));
  StringGrid1->SetCells(KolomStaaf, 1, "[-]");
  StringGrid1->SetCells(KolomPlaats, 1, Q(lengte));
  StringGrid1->SetCells(KolomGrootte, 1, Q(kracht));
  StringGrid1->SetCells(KolomGlobaal, 1, Q(Tekst(485)));
  StringGrid1->SetCells(KolomAfstDC, 1, Q(lengte));
  const int n = Aantal();
  // The two extra rows are the headings; an empty list leaves only those.
  StringGrid1->SetRowCount(n + 2);
  gevuld_.clear();
  for (int p = 1; p <= n; ++p) {
    const int rij = p + 1;
    const Puntlast3D* l = Last(rij);
    // One entry is added per position, a default load where Last finds none, so that gevuld_[p -
    // 1] keeps matching row p + 1.
    gevuld_.push_back(l ? *l : Puntlast3D{});
    StringGrid1->ZetCel(0, rij, StrInt(p, 5));
    VulStaafCellen(rij, gevuld_.back().StaafNr);
    StringGrid1->ZetCel(KolomStaaf, rij, StrInt(gevuld_.back().StaafNr, 4));
    for (int k : {KolomPlaats, KolomGrootte, KolomAfstDC}) VulWaarde(k, rij);
    StringGrid1->ZetCel(KolomGlobaal, rij, Tekst(gevuld_.back().Globaal ? 489 : 490));
    CelHints(rij, gevuld_.back().StaafNr);
  }
  // Copying a value from one row to another needs at least two loads.
  const bool meer = n >= 2;
  for (QPushButton* b : GelijkKnoppen)
    if (b) b->setEnabled(meer);
  for (QRadioButton* r : {RadioButton1, RadioButton2})
    if (r) {
      // The radio buttons act as commands on the whole list and do not show its state, so a fill
      // clears both. Qt does not let the checked button of an exclusive group be unchecked, hence
      // the exclusiveness is lifted for a moment.
      r->setAutoExclusive(false);
      r->setChecked(false);
      r->setAutoExclusive(true);
    }
  GeneratieBijwerken();
}

bool PuntLastVenster3D::IsWaardeKolom(int kol) const {
  return kol == KolomPlaats || kol == KolomGrootte || kol == KolomAfstDC;
}

double PuntLastVenster3D::Waarde(int kol, int rij) const {
  const Puntlast3D* l = Last(rij);
  if (!l) return 0.0;
  // Any column other than place and size ends at AfstDC, so ask IsWaardeKolom first.
  return kol == KolomPlaats ? l->Plaats : kol == KolomGrootte ? l->Grootte : l->AfstDC;
}

void PuntLastVenster3D::ZetWaarde(int kol, int rij, double w) {
  Puntlast3D* l = Last(rij);
  if (!l) return;
  (kol == KolomPlaats ? l->Plaats : kol == KolomGrootte ? l->Grootte : l->AfstDC) = w;
}

bool PuntLastVenster3D::SchrijfAndereCel(int kol, int rij, const std::string& tekst) {
  Puntlast3D* l = Last(rij);
  if (!l) return false;
  if (kol == KolomGlobaal) {
    l->Globaal = LeesGlobaalCel(tekst);
    return true;
  }
  // Only the reading of the number is judged here; whether the model has such a bar is left to OK.
  // The node and length cells are refreshed at once because they follow from the number.
  if (kol == KolomStaaf) {
    int s = 0;
    if (!LeesNummerCel(tekst, s)) return false;
    l->StaafNr = s;
    VulStaafCellen(rij, s);
    return true;
  }
  return false;
}

void PuntLastVenster3D::HerstelAndereCel(int kol, int rij) {
  Puntlast3D* l = Last(rij);
  const int p = rij - 1;
  // p may equal the size of gevuld_, as element p - 1 is read: with 3 loads, p = 3 reads element
  // 2. Only the field of the given column is put back, so other edits in the row remain.
  if (!l || p < 1 || IPl3D(p) > gevuld_.size()) return;
  if (kol == KolomGlobaal) l->Globaal = gevuld_[IPl3D(p - 1)].Globaal;
  if (kol == KolomStaaf) l->StaafNr = gevuld_[IPl3D(p - 1)].StaafNr;
}

std::string PuntLastVenster3D::Waar(int p) const {
  const int taal = instellingen().TaalOffset;
  return Tekst(3700) + std::to_string(geval_) + Tekst(3697 + richting_) +
         EigenTekst(taal, "Positie ", "Position ", "Position ") + std::to_string(p);
}

std::string PuntLastVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  const int taal = instellingen().TaalOffset;
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0));
  const std::string niet = EigenTekst(taal, ". De invoer is niet aangenomen.", ". The input has not been accepted.",
                                      ". Die Eingabe wurde nicht übernommen.");
  if (kol == KolomStaaf) {
    int s = 0;
    if (LeesNummerCel(tekst, s)) return {};
    return Waar(rij - 1) + ", " + kop + ": \"" + Bijgesneden(tekst) + "\"" +
           EigenTekst(taal, " is geen staafnummer", " is not a beam number", " ist keine Balkennummer") + niet;
  }
  // The global column ends here without a refusal, as SchrijfAndereCel takes whatever text it
  // holds. An empty value cell is accepted too, but an empty bar number gets no such exception
  // above.
  if (!IsWaardeKolom(kol)) return {};
  double w = 0;
  if (IsLegeCel(tekst) || LeesGetalCel(tekst, w)) return {};
  return Waar(rij - 1) + ", " + kop + ": \"" + Bijgesneden(tekst) + "\"" +
         EigenTekst(taal, " is geen getal", " is not a number", " ist keine Zahl") + niet;
}

void PuntLastVenster3D::KopieerWaarde(int kol, int bron, int doel) {
  const Puntlast3D* b = Last(bron);
  Puntlast3D* d = Last(doel);
  if (!b || !d) return;
  // The two columns that hold no double are copied here; the base is then called for the value
  // columns.
  if (kol == KolomGlobaal) d->Globaal = b->Globaal;
  if (kol == KolomStaaf) d->StaafNr = b->StaafNr;
  LastTabel3D::KopieerWaarde(kol, bron, doel);
}

void PuntLastVenster3D::AllesGlobaal(bool globaal) {
  if (!CellenLeesbaar()) return;
  for (int p = 1; p <= Aantal(); ++p)
    if (Puntlast3D* l = Last(p + 1)) l->Globaal = globaal;
  VulUitModel();
  // The mark is set after the refill because Vullen clears both buttons. setChecked does not emit
  // clicked, so this does not call AllesGlobaal again.
  RadioButton1->setChecked(globaal);
  RadioButton2->setChecked(!globaal);
}

bool PuntLastVenster3D::OKUitvoeren() {
  Model& m = model();
  OpenPuntlasten3D(m);
  const Puntlast3DWeigering w = ZoekPuntlastFout3D(m, instellingen().TaalOffset);
  if (w.geval > 0) {
    // The refused load is shown, in its case and direction.
    if (w.geval != geval_) KiesGeval(w.geval);
    if (w.richting != richting_) KiesRichting(w.richting);
    StringGrid1->ZetHuidigeCel(KolomStaaf, w.positie + 1);
    Weiger(w.tekst);
    return false;
  }
  for (auto& g : m.AantalPuntlasten3D)
    for (int& n : g) n = std::max(n, 0);
  if (NaOK) NaOK();
  return true;
}
