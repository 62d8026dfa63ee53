/*
 * Builds the 2D bar-property window and ties its seven tabs to the model. The constructor first
 * lets NeemOpname copy what Cancel must restore, then builds the pages with their signal handlers,
 * sets the switches from the model and fills the tables. After that most switches write to the
 * model at once, and VulAlles reads everything back into the window whenever units, mode or bars
 * may have changed. The flag vullen_ keeps handlers from taking a fill for a user's action.
 * OKUitvoeren tests a copy of the model and stores only when nothing is refused.
 */
#include "barprops/ui/staafeigenschappenvenster2d.h"

#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "barprops/ui/bereikgenerator2d.h"
#include "barprops/ui/controlegegevensopenen.h"
#include "barprops/ui/eigenschappengrid.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/eigenschappenwerkboekknoppen.h"
#include "barprops/ui/eurocode3gegevensvenster.h"
#include "barprops/ui/houtontwerpgegevensvenster.h"
#include "barprops/ui/knikontwerpgegevensvenster.h"
#include "barprops/ui/kopieerpijl.h"
#include "barprops/ui/ontwerplijstsamensteller.h"
#include "barprops/ui/ontwerpoptiepagina.h"
#include "barprops/ui/sectieoverdracht.h"
#include "barprops/ui/staafeigenschapgenerator2d.h"
#include "barprops/werkboekeigenschappen.h"
#include "checks/ontwerpcontrole.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/tabellenopmaat.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/knipperen.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"


namespace {

QLabel* Noot(const QString& tekst, QWidget* ouder, bool rood = false) { return EigenschappenNoot(tekst, ouder, rood); }

QPushButton* NietGebouwd(const char* naam, const QString& tekst, QWidget* ouder) {
  return NietGebouwdeKnop(naam, tekst, ouder);
}

// Eenheden[0] equal to 1 means SI units, here and in the unit tests further on; any other value
// gives the imperial unit.
std::string SpanningsEenheid2D(const Model& m) { return m.Eenheden[0] == 1 ? "[N/mm2]" : "[lb/in2]"; }

}  // namespace

StaafEigenschappenVenster2D::StaafEigenschappenVenster2D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : EigenschappenVenster(document, shell, parent, "TForm12", "Form12") {
  // Paired with MeldGesloten in the destructor.
  MeldOpen(this);  // 2D bar-property window
  Model& m = model();
  // 1. The copy for Cancel before anything changes the model; then the arrays sized.
  NeemOpname();

  setWindowTitle(Q(Tekst(763)));
  setToolTip(Q(Tekst(764) + Tekst(4944)));
  auto* buiten = new QVBoxLayout(this);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->setToolTip(Q(Tekst(758)));
  buiten->addWidget(TabbedNotebook1, 1);

  // 2. The pages.
  BouwAlgemeen();
  // The order in which tabs are added fixes their page numbers: general 0, stresses 1, design list
  // 2, shear 3, reinforcement 4, hinges 5, tension only 6. ZetTabs and HelpOnderdeel count on
  // these numbers, so a page that moves here must move there as well.
  BouwSpanningen();
  OntwerpOptiePagina::Haken haken;
  haken.NaarSpanningen = [this] {
    // Sent to the stresses switch: not a leaving of the design list that is checked.
    vorigePagina_ = PaginaSpanningen;
    // With the signal blocked PaginaGekozen does not run, which is why vorigePagina_ is set by
    // hand just before. Left on the design list, it would make the next tab change look like a
    // departure from that list and bring up its messages.
    const QSignalBlocker stil(TabbedNotebook1);
    TabbedNotebook1->setCurrentIndex(PaginaSpanningen);
  };
  // The this-> is needed: the constructor's parameter document hides the method of the same name.
  haken.Markeer = [this](int staaf) { this->document().MarkeerInGeometrie2D(0, staaf); };
  haken.OpenSamensteller = [this] {
    // A composer that still hangs directly under this window is deleted at once, before its
    // successor is made. findChild gives null when there is none, and deleting null does nothing.
    delete findChild<QWidget*>("TKV2_2DInlezenOntwerp", Qt::FindDirectChildrenOnly);
    auto* s = new OntwerpLijstSamensteller(document_, shell_, this, Dimensie::TweeD);
    // The composer writes to the model, not to this page, so the design list has to be read again
    // after a copy.
    s->NaKopie = [this] {
      if (ontwerpPagina_) ontwerpPagina_->Vul();
    };
    s->show();
  };
  haken.OpenExtraGegevens = [this] {
    const Model& mo = model();
    // The elastic switch is tested first: with it off the Eurocode 3 data open, whatever the
    // timber switch says. With it on, SpanningsControleEC5 decides between the timber and the
    // buckling data.
    if (!mo.SpanningsControleElastisch) {
      Eurocode3GegevensVenster::Open(document_, shell_, this, OntwerpModus::Ontwerplijst);
      return;
    }
    // Both branches are cast to QWidget* because the conditional operator needs one common type.
    // The cast back to GegevensVenster is not checked at run time, so any class added here must
    // derive from it.
    QWidget* w = mo.SpanningsControleEC5 ? static_cast<QWidget*>(new HoutOntwerpGegevensVenster(document_, shell_, this))
                                         : static_cast<QWidget*>(new KnikOntwerpGegevensVenster(document_, shell_, this));
    static_cast<GegevensVenster*>(w)->Toon();
  };
  ontwerpPagina_ = new OntwerpOptiePagina(document, shell, this, false, std::move(haken));
  ontwerpPagina_->VoegKnoppenToe(WerkboekRij(EigenschapBlad::Ontwerplijst2D, "NaarExcel3", "VanExcel3", ontwerpPagina_));
  TabbedNotebook1->addTab(ontwerpPagina_, Q(Tekst(767)));
  BouwDwarskracht();
  BouwWapening();
  BouwScharnieren();
  BouwDraad();

  // The choice lists of the stresses and concrete cells.
  ComboBox2 = MaakKeuzeLijst(StringGrid2, "ComboBox2", true);
  ComboBox1 = MaakKeuzeLijst(StringGrid7, "ComboBox1", true);

  // 3. Status line and buttons.
  auto* onder = MaakOnderregel("Panel3", {&Label33, &Label34, &Label35}, {"Label33", "Label34", "Label35"});
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  onder->addWidget(BitBtn3);
  buiten->addLayout(onder);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });

  // 4. The switches from the model, then the tables.
  vullen_ = true;
  // From here to the reset of vullen_ the handlers that write to the model return at once.
  // Otherwise setting a box from the model would count as a click, with its warnings and its
  // writes.
  CheckBox1->setChecked(m.SpanningsBerekening2D);
  RadioGroup1->setEnabled(m.SpanningsBerekening2D);
  ZetRadioGroup1Item(ControleWijzeItem(m));
  CheckBox2->setChecked(m.WapeningsBerekening2D);
  CheckBox11->setChecked(m.MomentVerschuiving2D);
  CheckBox11->setEnabled(m.WapeningsBerekening2D);
  // Button 0 is EN 1992-1-1 and button 1 is NEN 6720, as numbered in BouwWapening.
  voorschrift_->button(m.MateriaalfactorenEurocode ? 0 : 1)->setChecked(true);
  CheckBox4->setChecked(m.PlastischeScharnierenBerekenen);
  CheckBox5->setChecked(m.NormaalkrachtAfhankelijkeScharnieren);
  CheckBox6->setChecked(m.AlleenPlastischeAansluitingen);
  // The handler of this box does not look at vullen_: switched on with an empty angle field it
  // fills in 90.00. The angle of the model is therefore written after it and replaces that
  // default.
  CheckBox3->setChecked(m.EigenGewichtBerekenen);
  Edit1->setText(Q(StrFixed(m.ZwaartekrachtHoek, 7, 3)));
  // Done explicitly because setChecked(false) on a box that is already clear emits no toggled
  // signal, so the handler would not hide the angle.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2}) w->setVisible(m.EigenGewichtBerekenen);
  vullen_ = false;
  // Called with vullen_ cleared but before Reedsgeopend is set below: the mode just read from the
  // model is written back unchanged, the controls of the mode are set, and the unit warning and
  // the refill are skipped. That is why VulAlles follows as a separate call.
  ControleWijzeClick();
  VulAlles();
  TabbedNotebook1->setCurrentIndex(PaginaAlgemeen);

  // 5. Scaled with the screen setting; the general table shows all its columns.
  PasMaatAan({StringGrid1});
  // Connected after the first page has been chosen, so opening the window does not run the page
  // checks.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int p) { Veilig([&] { PaginaGekozen(p); }); });
  Reedsgeopend = true;

  // 6. The option check boxes blink to draw the eye: reinforcement only while some bar is
  //    not prismatic, the buckling check only while stresses are calculated.
  const QColor zilver(192, 192, 192);
  LaatKnipperen(this, {CheckBox1, CheckBox4, CheckBox3, ontwerpPagina_->CheckBox7}, zilver, 500);
  LaatKnipperen(this, {CheckBox2}, zilver, 500, 1000, [this] { return !AlleStavenPrismatisch(model()); });
  LaatKnipperen(this, {CheckBox9}, zilver, 500, 1000, [this] { return model().SpanningsBerekening2D; });
}

// Guards the design list on both sides. Leaving it reports what the design option cannot work
// with; entering it with the option on but no stress calculation sends the user to the stresses
// tab. The tab has already changed when this runs, so a refusal means switching once more.
void StaafEigenschappenVenster2D::PaginaGekozen(int pagina) {
  const int vorige = vorigePagina_;
  vorigePagina_ = pagina;
  // vorigePagina_ is updated before this return, so a change of page during opening or filling is
  // still remembered as the page to come from.
  if (!Reedsgeopend || vullen_) return;
  const Model& m = model();
  // -1 means that no other page is wanted.
  int doel = -1;
  if (vorige == PaginaOntwerplijst && pagina != PaginaOntwerplijst) {
    // Leaving the design list: what the design option cannot work with, each message in
    // its order; the page of the last one is shown.
    for (const auto& [tekst, naar] : OntwerpOptieVertrekFouten2D(m)) {
      Uitroep();
      shell_.Fout(Tekst(tekst));
      // Overwritten on each round, so with two messages leading to pages 1 and 3 the window ends
      // on page 3.
      doel = naar;
    }
  } else if (pagina == PaginaOntwerplijst && m.OntwerpOptie.Ingeschakeld && !m.SpanningsBerekening2D) {
    shell_.Waarschuwing(Tekst(891));
    doel = PaginaSpanningen;
  }
  if (doel < 0 || doel == pagina) return;
  // The switch below runs with signals blocked, so this method is not called again and has to
  // record the new page itself.
  vorigePagina_ = doel;
  const QSignalBlocker stil(TabbedNotebook1);
  TabbedNotebook1->setCurrentIndex(doel);
}

StaafEigenschappenVenster2D::~StaafEigenschappenVenster2D() {
  MeldGesloten(this);
}

// =========================================================================================
// Pages
// =========================================================================================

EigenschappenGrid* StaafEigenschappenVenster2D::MaakTabel(StringGrid* grid, Tabel2D t, const char* undo, const char* redo,
                                      std::vector<QWidget*>& onder) {
  // The Tabel2D value doubles as the number of the table: Tabel finds it again by that number, and
  // OKUitvoeren uses the number to choose the page of a faulty cell.
  auto* e = VoegTabelToe(grid, MaakTabel2D(t), static_cast<int>(t), undo, redo, onder);
  // These tables have two heading rows, 0 and 1, so grid row 2 is bar 1 and the bar number is the
  // row less one.
  connect(grid, &StringGrid::CelGekozen, this, [this](int, int rij) { this->document().MarkeerInGeometrie2D(0, rij - 1); });
  return e;
}

QPushButton* StaafEigenschappenVenster2D::GelijkKnop(const char* naam, Tabel2D t, int kol, std::vector<QWidget*>& onder) {
  // Qualified because this method hides the one of the base class, which takes the table as a
  // plain number.
  QPushButton* b = EigenschappenVenster::GelijkKnop(naam, static_cast<int>(t), kol, onder);
  b->setProperty("tabel", static_cast<int>(t));
  return b;
}

EigenschappenGrid* StaafEigenschappenVenster2D::Tabel(Tabel2D t) const { return TabelVanSoort(static_cast<int>(t)); }

void StaafEigenschappenVenster2D::BouwAlgemeen() {
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setToolTip(Q(Tekst(901) + Tekst(4944)));
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  std::vector<QWidget*> onder;
  MaakTabel(StringGrid1, Tabel2D::Algemeen, "UndoButton1", "RedoButton1", onder);
  VerbindSectieDrop(this, StringGrid1, false, shell());  // a section from a user library or calculator
  GelijkKnop("Button22", Tabel2D::Algemeen, KolBeschrijving, onder);
  GelijkKnop("Button1", Tabel2D::Algemeen, KolDichtheid, onder);
  GelijkKnop("Button13", Tabel2D::Algemeen, KolEModulus, onder);
  GelijkKnop("Button14", Tabel2D::Algemeen, KolVi, onder);
  GelijkKnop("Button15", Tabel2D::Algemeen, KolVj, onder);
  GelijkKnop("Button27", Tabel2D::Algemeen, KolPrismatisch, onder);
  Button17 = GelijkKnop("Button17", Tabel2D::Algemeen, KolBreedte, onder);
  for (int k : {1, 2, 3, 4, 5, 7}) StringGrid1->SetColWidth(k, k == 1 ? 132 : 92);
  StringGrid1->SetColWidth(KolPrismatisch, 70);
  // The prismatic switch: a click on its box.
  connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    // The item counts from the first data cell, while the Kol constants count the bar-number
    // column as 0. Item column 0 is thus grid column 1, and item row 0 is bar 1.
    if (vullen_ || i->column() + 1 != KolPrismatisch) return;
    Veilig([&] {
      ZetPrismatisch2D(model(), i->row() + 1, i->checkState() == Qt::Checked);
      BijwerkenWpWe2D(model());
      // Postponed until the event loop is back: VulAlles rewrites the items of this same table,
      // which is still busy reporting the change of one of them. The window is the context object,
      // so the call lapses if the window is gone by then.
      QTimer::singleShot(0, this, [this] { VulAlles(); });
      shell_.Herteken();
    });
  });

  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  auto* verplicht = Noot(Q(Tekst(516)), paneel, true);
  v->addWidget(verplicht);
  const Model& m = model();
  const std::string L = LengteEenheidTekst(m.Eenheden);
  // The legend describes the columns of a static calculation. Without one, Koppen gives KolVi and
  // KolVj other headings and units, so the legend would not fit them.
  if (m.StatischeBerekening) {
    auto* legenda = Noot(Q(Tekst(772) + "\n" + Tekst(774) + "[" + L + "2]\n" + Tekst(775) + "[" + L + "4]\n" + Tekst(773) +
                           "\n" + Tekst(776) + "[" + L + "]\n" + Tekst(777) + "[" + L + "]"),
                         paneel);
    legenda->setObjectName("Legenda");
    legenda->setToolTip(Q(Tekst(780)));
    v->addWidget(legenda);
    v->addWidget(Noot(Q(Tekst(778) + " " + Tekst(779)), paneel, true));
  }
  CheckBox3 = new QCheckBox(Q(Tekst(761)), paneel);
  CheckBox3->setObjectName("CheckBox3");
  CheckBox3->setToolTip(Q(Tekst(762)));
  v->addWidget(CheckBox3);
  v->addWidget(Noot(Q(Tekst(848)), paneel, true));
  Label1 = new QLabel(Q(Tekst(759)), paneel);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit(paneel);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(90);
  Label2 = new QLabel(Q(Tekst(534)), paneel);
  Label2->setObjectName("Label2");
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2}) w->setToolTip(Q(Tekst(760)));
  auto* hoek = new QHBoxLayout();
  hoek->addWidget(Edit1);
  hoek->addWidget(Label2);
  hoek->addStretch(1);
  v->addWidget(Label1);
  v->addLayout(hoek);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, Label1, Edit1, Label2})
    w->setVisible(m.StatischeBerekening);
  // Neither this box nor the angle is written to the model here. OKUitvoeren reads both and hands
  // them to OpslaanStaafEigenschappen2D.
  connect(CheckBox3, &QCheckBox::toggled, this, [this](bool aan) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2}) w->setVisible(aan);
    if (aan && Bijgesneden(Edit1->text().toStdString()).empty()) Edit1->setText("90.00");
  });
  // textEdited comes from typing and not from setText, so the correction does not call this
  // handler again. The comparison leaves an acceptable text alone, since setText would move the
  // cursor to the end.
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalMetSpatie));
    if (s != t) Edit1->setText(s);
  });
  BitBtn4 = new QPushButton(Q(Tekst(783)), paneel);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(Tekst(784)));
  connect(BitBtn4, &QPushButton::clicked, this, [this] { Veilig([this] { StaafEigenschapGenerator2D::Open(document_, shell_); }); });
  BitBtn24 = new QPushButton(Q(Tekst(4467)), paneel);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4470)));
  connect(BitBtn24, &QPushButton::clicked, this, [this] { OpenKopieVenster(); });
  v->addWidget(BitBtn4);
  v->addWidget(BitBtn24);
  v->addLayout(WerkboekRij(EigenschapBlad::Algemeen2D, "NaarExcel", "VanExcel", paneel));
  auto* klembord = Noot(Q(Tekst(5223)), paneel);
  klembord->setObjectName("Label36");
  v->addWidget(klembord);
  v->addStretch(1);
  TabbedNotebook1->addTab(Pagina(StringGrid1, paneel, onder), Q(Tekst(765)));
}

void StaafEigenschappenVenster2D::BouwSpanningen() {
  StringGrid2 = new StringGrid(this);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->ZetNummerHint(Q(Tekst(440)));
  std::vector<QWidget*> onder;
  EigenschappenGrid* spanningen = MaakTabel(StringGrid2, Tabel2D::Spanningen, "UndoButton2", "RedoButton2", onder);
  // The plastic/elastic modulus ratio: red where the Eurocode 3 check takes it, silver where
  // the elastic and timber checks leave it aside; the prestressed layout has other columns.
  spanningen->KolomKleur = [this](int kol) -> QVariant {
    if (kol != 3) return {};
    switch (ControleWijzeItem(model())) {
      case 1: return QBrush(QColor(0xFF, 0, 0));
      case 3: return {};
      default: return QBrush(QColor(0xC0, 0xC0, 0xC0));
    }
  };
  GelijkKnop("Button2", Tabel2D::Spanningen, 1, onder);
  GelijkKnop("Button10", Tabel2D::Spanningen, 2, onder);
  GelijkKnop("Button26", Tabel2D::Spanningen, 3, onder);
  GelijkKnop("Button11", Tabel2D::Spanningen, 4, onder);
  GelijkKnop("Button12", Tabel2D::Spanningen, 5, onder);
  UpDown4 = KolomPijl("UpDown4", static_cast<int>(Tabel2D::Spanningen), 1, onder);
  for (int k = 1; k <= 5; ++k) StringGrid2->SetColWidth(k, k == 3 ? 80 : 110);

  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  // The position in this list is the mode number used throughout: 0 elastic, 1 Eurocode 3, 2
  // timber, 3 prestressed. Mode 3 is added last, so leaving it out does not shift the others.
  std::vector<std::string> modi = {Tekst(841), Tekst(842), Tekst(843)};
  if (VoorspanningBeschikbaar) modi.push_back(Tekst(4959) + " (EC2)");
  const ControleKeuze c = MaakControleKeuze(
      paneel, v, "CheckBox1", "RadioGroup1", modi, 838, [this] { return ControleWijzeItem(model()); }, 1,
      [this](int modus) { OpenControleGegevens2D(this, document_, shell_, modus); });
  CheckBox1 = c.spanningen;
  CheckBox1->setToolTip(Q(Tekst(786)));
  RadioGroup1 = c.groep;
  modus_ = c.modus;
  CheckBox9 = c.knik;
  Label30 = c.label;
  BitBtn25 = c.editor;
  BitBtn5 = new QPushButton(Q(Tekst(429)), paneel);
  BitBtn5->setObjectName("BitBtn5");
  BitBtn5->setToolTip(Q(Tekst(790)));
  connect(BitBtn5, &QPushButton::clicked, this,
          [this] { Veilig([this] { BereikGenerator2D::Open(document_, shell_, BereikSoort::Spanningen); }); });
  v->addWidget(BitBtn5);
  Label822 = Noot(Q(Tekst(822)), paneel, true);
  Label822->setObjectName("Label822");
  v->addWidget(Label822);
  v->addLayout(WerkboekRij(EigenschapBlad::Spanningen2D, "NaarExcel2", "VanExcel2", paneel));
  auto* klembord = Noot(Q(Tekst(5223)), paneel);
  klembord->setObjectName("Label37");
  v->addWidget(klembord);
  v->addStretch(1);
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { Veilig([this] { SpanningsBerekeningClick(); }); });
  // idClicked comes from a click by the user, not from setChecked. The toggled signals of the two
  // check boxes come from both, so their handlers need the vullen_ test.
  connect(modus_, &QButtonGroup::idClicked, this, [this] { Veilig([this] { ControleWijzeClick(); }); });
  connect(CheckBox9, &QCheckBox::toggled, this, [this] { Veilig([this] { KnikControleClick(); }); });
  TabbedNotebook1->addTab(Pagina(StringGrid2, paneel, onder), Q(Tekst(766)));
}

void StaafEigenschappenVenster2D::BouwDwarskracht() {
  StringGrid3 = new StringGrid(this);
  StringGrid3->setObjectName("StringGrid3");
  StringGrid3->setToolTip(Q(Tekst(794)));
  StringGrid3->ZetNummerHint(Q(Tekst(440)));
  std::vector<QWidget*> onder;
  MaakTabel(StringGrid3, Tabel2D::Dwarskracht, "UndoButton4", "RedoButton4", onder);
  // Columns 1 and 2 are the ones Koppen heads for this table; column 0 holds the bar numbers. A
  // column that moves must be changed in both places.
  GelijkKnop("Button3", Tabel2D::Dwarskracht, 1, onder);
  GelijkKnop("Button9", Tabel2D::Dwarskracht, 2, onder);
  StringGrid3->SetColWidth(1, 110);
  StringGrid3->SetColWidth(2, 110);
  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(Noot(Q(Tekst(436)), paneel, true));
  v->addWidget(Noot(Q(Tekst(791) + "\n" + Tekst(792)), paneel, true));
  auto* bitBtn7 = new QPushButton(Q(Tekst(429)), paneel);
  bitBtn7->setObjectName("BitBtn7");
  connect(bitBtn7, &QPushButton::clicked, this,
          [this] { Veilig([this] { BereikGenerator2D::Open(document_, shell_, BereikSoort::Dwarskracht); }); });
  v->addWidget(bitBtn7);
  v->addLayout(WerkboekRij(EigenschapBlad::Dwarskracht2D, "NaarExcel4", "VanExcel4", paneel));
  auto* klembord = Noot(Q(Tekst(5223)), paneel);
  klembord->setObjectName("Label38");
  v->addWidget(klembord);
  v->addStretch(1);
  TabbedNotebook1->addTab(Pagina(StringGrid3, paneel, onder), Q(Tekst(768)));
}

void StaafEigenschappenVenster2D::BouwWapening() {
  StringGrid7 = new StringGrid(this);
  StringGrid7->setObjectName("StringGrid7");
  StringGrid7->setToolTip(Q(Tekst(798)));
  std::vector<QWidget*> onder;
  MaakTabel(StringGrid7, Tabel2D::Wapening, "UndoButton5", "RedoButton5", onder);
  GelijkKnop("Button4", Tabel2D::Wapening, 1, onder);
  GelijkKnop("Button5", Tabel2D::Wapening, 2, onder);
  GelijkKnop("Button7", Tabel2D::Wapening, 3, onder);
  GelijkKnop("Button8", Tabel2D::Wapening, 4, onder);
  KolomPijl("UpDown3", static_cast<int>(Tabel2D::Wapening), 3, onder);
  for (int k = 1; k <= 4; ++k) StringGrid7->SetColWidth(k, 150);
  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(Noot(Q(Tekst(436)), paneel, true));
  v->addWidget(Noot(Q(Tekst(797) + "\n" + Tekst(818)), paneel));
  CheckBox2 = new QCheckBox(Q(Tekst(795)), paneel);
  CheckBox2->setObjectName("CheckBox2");
  v->addWidget(CheckBox2);
  CheckBox11 = new QCheckBox(Q(Tekst(4903)), paneel);
  CheckBox11->setObjectName("CheckBox11");
  v->addWidget(CheckBox11);
  RadioGroup2 = new QGroupBox(Q(Tekst(849)), paneel);
  RadioGroup2->setObjectName("RadioGroup2");
  voorschrift_ = new QButtonGroup(this);
  auto* rv = new QVBoxLayout(RadioGroup2);
  // The order gives the button numbers: 0 sets MateriaalfactorenEurocode, 1 clears it. The
  // constructor and the handler below rely on it.
  const char* codes[] = {"EN 1992-1-1", "NEN 6720"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(codes[i], RadioGroup2);
    r->setObjectName(QString("RadioGroup2Item%1").arg(i));
    voorschrift_->addButton(r, i);
    rv->addWidget(r);
  }
  v->addWidget(RadioGroup2);
  BitBtn19 = NietGebouwd(
      "BitBtn19", Q(EigenTekst(instellingen().TaalOffset, "Materiaalfactoren", "Material factors", "Teilsicherheitsbeiwerte")),
      paneel);
  BitBtn19->setEnabled(true);
  connect(BitBtn19, &QPushButton::clicked, this, [this] {
    // The design code is read at the moment of the click, so the factors opened belong to the code
    // chosen then.
    Veilig([this] { OpenMateriaalfactoren2D(this, document_, shell_, model().MateriaalfactorenEurocode); });
  });
  v->addWidget(BitBtn19);
  auto* bitBtn13 = new QPushButton(Q(Tekst(429)), paneel);
  bitBtn13->setObjectName("BitBtn13");
  connect(bitBtn13, &QPushButton::clicked, this,
          [this] { Veilig([this] { BereikGenerator2D::Open(document_, shell_, BereikSoort::Wapening); }); });
  v->addWidget(bitBtn13);
  v->addWidget(Noot(Q(Tekst(819)), paneel, true));
  auto* klembord = Noot(Q(Tekst(5223)), paneel);
  klembord->setObjectName("Label40");
  v->addWidget(klembord);
  v->addStretch(1);
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { Veilig([this] { WapeningsBerekeningClick(); }); });
  connect(CheckBox11, &QCheckBox::toggled, this, [this](bool aan) {
    if (!vullen_) model().MomentVerschuiving2D = aan;
  });
  connect(voorschrift_, &QButtonGroup::idClicked, this, [this](int id) {
    if (vullen_) return;
    // The strength heading names the class of the chosen code, so the headings are written again.
    // The list of concrete grades needs no action, as KeuzeItems looks at the model each time it
    // is asked.
    model().MateriaalfactorenEurocode = id == 0;
    Koppen();
  });
  TabbedNotebook1->addTab(Pagina(StringGrid7, paneel, onder), Q(Tekst(769)));
}

void StaafEigenschappenVenster2D::BouwScharnieren() {
  StringGrid5 = new StringGrid(this);
  StringGrid5->setObjectName("StringGrid5");
  StringGrid5->setToolTip(Q(Tekst(907) + Tekst(4944)));
  StringGrid5->ZetNummerHint(Q(Tekst(440)));
  std::vector<QWidget*> onder;
  MaakTabel(StringGrid5, Tabel2D::Scharnieren, "UndoButton6", "RedoButton6", onder);
  // The names do not run on: Button17 and Button22 belong to the general table. Hence a list, in
  // which entry k - 1 serves column k.
  const char* namen[] = {"Button16", "Button18", "Button19", "Button20", "Button21", "Button23"};
  for (int k = 1; k <= 6; ++k) GelijkKnop(namen[k - 1], Tabel2D::Scharnieren, k, onder);
  KolomPijl("UpDown1", static_cast<int>(Tabel2D::Scharnieren), 1, onder);
  // Kept as a member, unlike the arrow of column 1, because it is switched off while the hinges do
  // not depend on the normal force.
  UpDown2 = KolomPijl("UpDown2", static_cast<int>(Tabel2D::Scharnieren), 3, onder);
  for (int k = 1; k <= 6; ++k) StringGrid5->SetColWidth(k, k <= 4 ? 120 : 80);
  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(Noot(Q(Tekst(436)), paneel, true));
  CheckBox4 = new QCheckBox(Q(Tekst(809)), paneel);
  CheckBox4->setObjectName("CheckBox4");
  CheckBox4->setToolTip(Q(Tekst(810)));
  auto* elasto = new QGroupBox(Q(Tekst(813)), paneel);
  auto* ev = new QVBoxLayout(elasto);
  // Adding the box to this layout also moves it from the panel, its first parent, into the group
  // box.
  ev->addWidget(CheckBox4);
  CheckBox6 = new QCheckBox(Q(Tekst(815)), elasto);
  CheckBox6->setObjectName("CheckBox6");
  ev->addWidget(CheckBox6);
  v->addWidget(elasto);
  auto* normaal = new QGroupBox(Q(Tekst(814)), paneel);
  auto* nv = new QVBoxLayout(normaal);
  CheckBox5 = new QCheckBox(Q(Tekst(811)), normaal);
  CheckBox5->setObjectName("CheckBox5");
  nv->addWidget(CheckBox5);
  v->addWidget(normaal);
  v->addLayout(WerkboekRij(EigenschapBlad::Scharnieren2D, "NaarExcel6", "VanExcel6", paneel));
  auto* klembord = Noot(Q(Tekst(5223)), paneel);
  klembord->setObjectName("Label41");
  v->addWidget(klembord);
  v->addStretch(1);
  connect(CheckBox4, &QCheckBox::toggled, this, [this] { Veilig([this] { PlastischeScharnierenClick(); }); });
  connect(CheckBox5, &QCheckBox::toggled, this, [this] { Veilig([this] { NormaalkrachtAfhankelijkClick(); }); });
  connect(CheckBox6, &QCheckBox::toggled, this, [this](bool aan) {
    if (!vullen_) model().AlleenPlastischeAansluitingen = aan;
  });
  TabbedNotebook1->addTab(Pagina(StringGrid5, paneel, onder), Q(Tekst(770)));
}

void StaafEigenschappenVenster2D::BouwDraad() {
  // Made without MaakTabel: it has one heading row instead of two and no undo or redo buttons, and
  // VulDraad fills it.
  StringGrid8 = new StringGrid(this);
  StringGrid8->setObjectName("StringGrid8");
  StringGrid8->SetFixedRows(1);
  StringGrid8->SetFixedCols(1);
  StringGrid8->SetColCount(2);
  StringGrid8->SetColWidth(1, 120);
  StringGrid8->setToolTip(Q(Tekst(920)));
  connect(StringGrid8, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (vullen_) return;
    Veilig([&] {
      const int staaf = i->row() + 1;
      const bool draad = i->checkState() == Qt::Checked;
      // Hinges the window cannot put back may be the user's own: Enter keeps them.
      bool houden = false;
      // Asked only when tension-only is switched off and that would change hinges the window has
      // no record of. Anything but Yes sets houden, so the default answer No keeps them. The same
      // eerder_ goes into the question and into the change, so both judge by the same record.
      if (!draad && DraadUitMaaktEindStar2D(model(), staaf, eerder_))
        houden = shell_.BoxMetStandaard(BoxSoort::Vraag, Tekst(9430) + std::to_string(staaf), BoxKnoppen::JaNee,
                                        BoxAntwoord::Nee) != BoxAntwoord::Ja;
      ZetDraadStaaf2D(model(), staaf, draad, eerder_, houden);
      shell_.Herteken();
    });
  });
  // One heading row here, so the row number is the bar number, without the shift the other tables
  // need.
  connect(StringGrid8, &StringGrid::CelGekozen, this, [this](int, int rij) { this->document().MarkeerInGeometrie2D(0, rij); });
  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(Noot(Q(Tekst(436)), paneel, true));
  std::string uitleg;
  // Six texts joined by line breaks, with none after the last.
  for (int n = 871; n <= 876; ++n) uitleg += Tekst(n) + (n < 876 ? "\n" : "");
  auto* l = Noot(Q(uitleg), paneel);
  l->setObjectName("Uitleg");
  l->setMaximumWidth(420);
  v->addWidget(l);
  v->addStretch(1);
  TabbedNotebook1->addTab(Pagina(StringGrid8, paneel, {}), Q(Tekst(771)));
}

// =========================================================================================
// Headings, fill, tabs, status
// =========================================================================================

void StaafEigenschappenVenster2D::Koppen() {
  // The headings depend on the units, the kind of calculation, the check mode and the concrete
  // code. Whoever changes one of these must run this again, directly or through VulAlles.
  const Model& m = model();
  const bool si = m.Eenheden[0] == 1;
  const std::string L = LengteEenheidTekst(m.Eenheden), F = KrachtEenheidTekst(m.Eenheden);
  const std::string sp = SpanningsEenheid2D(m);
  const bool statisch = m.StatischeBerekening;
  // Row 0 takes the name of the quantity and row 1 its unit or second half.
  auto kop = [](StringGrid* g, int k, const std::string& a, const std::string& b) {
    g->ZetCel(k, 0, a);
    g->ZetCel(k, 1, b);
  };
  for (StringGrid* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid5, StringGrid7}) {
    g->ZetCel(0, 0, "");
    g->ZetCel(0, 1, Tekst(347));
  }
  // General.
  kop(StringGrid1, KolBeschrijving, Tekst(737), Tekst(738));
  kop(StringGrid1, KolDichtheid, Tekst(739), si ? "  [kg/m3]" : "  [lb/in3]");
  kop(StringGrid1, KolEModulus, Tekst(746), " [" + F + "/" + L + "2]");
  // The same two columns have two meanings. In a static calculation they get the unit [..];
  // without one they show a quantity in length squared and one in length to the fourth power.
  kop(StringGrid1, KolVi, statisch ? Tekst(742) : Tekst(744), statisch ? "    [..]" : "  [" + L + "2]");
  kop(StringGrid1, KolVj, statisch ? Tekst(743) : Tekst(745), statisch ? "    [..]" : "  [" + L + "4]");
  kop(StringGrid1, KolPrismatisch, Tekst(740), "");
  kop(StringGrid1, KolBreedte, Tekst(741), "  [" + L + "]");
  // Stresses, by layout.
  if (IsVoorspanModus(m)) {
    kop(StringGrid2, 1, Tekst(4960), "  [N/mm2]");
    kop(StringGrid2, 2, Tekst(859), "  [N/mm2]");
    kop(StringGrid2, 3, Tekst(860), "  [N/mm2]");
    kop(StringGrid2, 4, Tekst(741), " [" + L + "]");
    kop(StringGrid2, 5, Tekst(3760), " [" + L + "]");
  } else {
    const bool ec5 = m.SpanningsControleEC5;
    // The limit heading has its own text for Eurocode 3. In SI units mode 1 gives text 925
    // followed by [N/mm2], and modes 0 and 2 give text 923 with the same unit.
    const std::string grens = Tekst(ControleWijzeItem(m) == 1 ? 925 : 923) + " " + sp;
    kop(StringGrid2, 1, Tekst(854), Tekst(855) + "  [" + L + "3]");
    kop(StringGrid2, 2, Tekst(854), Tekst(856) + "  [" + L + "3]");
    kop(StringGrid2, 3, Tekst(844), "  [-]");
    kop(StringGrid2, 4, Tekst(ec5 ? 859 : 857), grens);
    kop(StringGrid2, 5, Tekst(ec5 ? 860 : 858), grens);
  }
  // Shear, concrete, hinges.
  kop(StringGrid3, 1, Tekst(861), "  [-]");
  kop(StringGrid3, 2, Tekst(862), "  [-]");
  // Units and design code together choose one of four texts: SI with the Eurocode gives 754, SI
  // with the other code 755, and imperial units give 756 and 757 in the same order.
  const int sterkte = si ? (m.MateriaalfactorenEurocode ? 754 : 755) : (m.MateriaalfactorenEurocode ? 756 : 757);
  kop(StringGrid7, 1, Tekst(801), Tekst(sterkte));
  kop(StringGrid7, 2, Tekst(802), "FeB ... " + sp);
  kop(StringGrid7, 3, Tekst(803), " [" + L + "]");
  kop(StringGrid7, 4, Tekst(804), " [" + L + "]");
  const std::string M = "  [" + F + "." + L + "]", N = "  [" + F + "]";
  kop(StringGrid5, 1, Tekst(864), Tekst(866) + M);
  kop(StringGrid5, 2, Tekst(865), Tekst(866) + M);
  kop(StringGrid5, 3, Tekst(864), Tekst(867) + N);
  kop(StringGrid5, 4, Tekst(865), Tekst(867) + N);
  kop(StringGrid5, 5, "", Tekst(9186) + "  [-]");
  kop(StringGrid5, 6, "", Tekst(3070) + "  [-]");
  StringGrid8->ZetCel(0, 0, Tekst(347));
  StringGrid8->ZetCel(1, 0, Tekst(870));
  // Every column at least as wide as its heading.
  for (StringGrid* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid5, StringGrid7, StringGrid8}) KolommenOpKopBreedte(g);
}

void StaafEigenschappenVenster2D::VulAlles() {
  const Model& m = model();
  // Hidden first, because the cell a list belongs to may get another value or meaning in this
  // refill.
  for (QComboBox* l : {ComboBox1, ComboBox2})
    if (l) l->hide();
  // The flag is cleared at the end rather than put back to its earlier value, so a caller that had
  // set it finds it off after this call.
  vullen_ = true;
  Koppen();
  for (EigenschappenGrid* e : tabellen_) e->Vullen();
  if (ontwerpPagina_) ontwerpPagina_->Vul();
  VulDraad();
  // The prismatic and width columns belong to a static calculation.
  StringGrid1->setColumnHidden(KolPrismatisch - 1, !m.StatischeBerekening);
  StringGrid1->setColumnHidden(KolBreedte - 1, !m.StatischeBerekening);
  // Becomes false at the first prismatic bar, and stays true when there are no bars. This is not
  // the opposite of allePrismatisch: with bars 1 and 3 tapered and bar 2 prismatic both are false,
  // so the copy button of the width is off while the reinforcement switch is available.
  bool geenPrismatisch = true;
  for (int b = 1; b <= m.AantalStaven; ++b) geenPrismatisch = geenPrismatisch && !IsPrismatisch(m, b);
  Button17->setProperty("aan", m.StatischeBerekening && geenPrismatisch);
  if (QWidget* b = findChild<QPushButton*>("Button27")) b->setProperty("aan", m.StatischeBerekening);
  // The moduli arrows have nothing to join in the prestressed layout, the normal-force
  // arrows nothing while the normal forces do not apply.
  UpDown4->setProperty("uit", IsVoorspanModus(m));
  UpDown2->setProperty("uit", !m.NormaalkrachtAfhankelijkeScharnieren);
  // Controls that follow from the bars.
  const bool allePrismatisch = AlleStavenPrismatisch(m);
  CheckBox2->setEnabled(!allePrismatisch);
  RadioGroup2->setEnabled(!allePrismatisch);
  Label822->setVisible(m.SpanningsBerekening2D && !allePrismatisch);
  vullen_ = false;
  ZetTabs();
  ZetStatusRegel();
  // Last, after the aan and uit properties and the tabs have been set;
  // NormaalkrachtAfhankelijkClick keeps the same order.
  for (const auto& p : plaatsers_) p();
}

void StaafEigenschappenVenster2D::VulDraad() {
  const Model& m = model();
  // Setting a check state raises itemChanged, whose handler would change hinges and might ask a
  // question. The earlier blocking state is kept and put back at the end, so a block set by a
  // caller survives.
  const bool blok = StringGrid8->blockSignals(true);
  StringGrid8->SetRowCount(m.AantalStaven + 1);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    StringGrid8->ZetCel(0, b, StrInt(b, 4));
    StringGrid8->ZetCel(1, b, "");
    if (QTableWidgetItem* i = StringGrid8->item(b - 1, 0)) {
      i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      const auto& d = m.StEig.Draad;
      // The list in the model may be shorter than the number of bars. With 5 bars and 3 entries,
      // bars 4 and 5 show an empty box instead of being read past the end.
      i->setCheckState(static_cast<std::size_t>(b - 1) < d.size() && d[static_cast<std::size_t>(b - 1)].DraadVormigeStaaf
                           ? Qt::Checked
                           : Qt::Unchecked);
    }
  }
  StringGrid8->blockSignals(blok);
}

void StaafEigenschappenVenster2D::ZetTabs() {
  const Model& m = model();
  const std::string nvt = Tekst(863);
  const QString namen[] = {Q(Tekst(765)), Q(Tekst(766)), Q(Tekst(767)), Q(Tekst(768)),
                           Q(Tekst(769)), Q(Tekst(770)), Q(Tekst(771))};
  // The rules run in order and can only switch a tab off, so one that applies is enough. A later
  // rule replaces the reason of an earlier one if it has its own: with both a prestressed mode and
  // influence lines, page 2 keeps the reason of the prestress and also gets the not-applicable
  // text as its title.
  for (int p = 0; p < 7; ++p) {
    bool aan = true, naTekst = false;
    std::string waarom;
    if (!m.StatischeBerekening && p > 0) aan = false, naTekst = true, waarom = Tekst(4823);
    if (IsVoorspanModus(m) && (p == 2 || p == 4 || p == 5 || p == 6)) aan = false, waarom = Tekst(5142);
    if (m.AantalInvloedslijnen > 0 && (p == 2 || p == 4 || p == 5 || p == 6)) aan = false, naTekst = true;
    if (m.GeometrischNietLineair2D && (p == 2 || p == 5 || p == 6)) aan = false, naTekst = true;
    if (m.SchijvenBerekenen && (p == 5 || p == 6)) aan = false, waarom = Tekst(887);
    TabbedNotebook1->setTabEnabled(p, aan);
    TabbedNotebook1->setTabText(p, naTekst ? Q(nvt) : namen[p]);
    TabbedNotebook1->setTabToolTip(p, Q(waarom));
  }
  // The general page is a sure place to fall back on, since none of the rules above disables page
  // 0.
  if (!TabbedNotebook1->isTabEnabled(TabbedNotebook1->currentIndex())) TabbedNotebook1->setCurrentIndex(PaginaAlgemeen);
}

void StaafEigenschappenVenster2D::BreedteNietVanToepassing() {
  // This only writes texts into the width column and leaves the model alone, so the change must
  // not reach the handlers as if it were typed.
  const bool blok = StringGrid1->blockSignals(true);
  for (int b = 1; b <= model().AantalStaven; ++b) StringGrid1->ZetCel(KolBreedte, EigenschappenGrid::Rij(b), Tekst(863));
  StringGrid1->blockSignals(blok);
  StringGrid1->viewport()->update();
}

void StaafEigenschappenVenster2D::ZetStatusRegel() { ZetStatus(StatusRegel2D(model(), instellingen().TaalOffset)); }

void StaafEigenschappenVenster2D::VernieuwClick() {
  gewijzigd_ = true;  // another window wrote the bars: Cancel would take that back
  Veilig([this] {
    // Before the refill, so that the table shows ratios derived from the bars as the other window
    // left them.
    BijwerkenWpWe2D(model());
    VulAlles();
  });
}

// =========================================================================================
// Check modes and switches
// =========================================================================================

int StaafEigenschappenVenster2D::RadioGroup1Item() const { return modus_->checkedId(); }

void StaafEigenschappenVenster2D::ZetRadioGroup1Item(int item) {
  // A mode without a button, such as the prestressed one when it is not offered, leaves the choice
  // as it was. setChecked does not emit idClicked, so the caller has to run ControleWijzeClick
  // itself.
  if (QAbstractButton* b = modus_->button(item)) b->setChecked(true);
}

// Gives the values to choose from for one cell. An empty list means there is nothing to choose: a
// cell that is only shown, or a column without standard values in this mode.
QStringList StaafEigenschappenVenster2D::KeuzeItems(StringGrid* grid, int kol, int rij) {
  const Model& m = model();
  const int staaf = rij - 1;
  QStringList items;
  if (grid == StringGrid2) {
    if (IsAlleenTonen2D(m, Tabel2D::Spanningen, staaf, kol)) return {};
    const int item = ControleWijzeItem(m);
    if (item == 3 && kol == 1) {
      items = {"12", "16", "20", "25", "30", "35", "40", "45", "50", "55", "60", "70", "80", "90"};
    } else if ((item == 1 || item == 2) && (kol == 4 || kol == 5)) {
      const QStringList hout = {"14", "16", "18", "20", "22", "24", "27", "30", "35", "40", "45", "50", "60", "70"};
      const QStringList staal = {"235", "275", "355", "420", "440", "460"};
      // Written like the cells themselves, with the limits of column 5 negative: 235 becomes "
      // 235.000" in column 4 and " -235.000" in column 5.
      for (const QString& w : item == 2 ? hout : staal) items << (kol == 5 ? " -" : " ") + w + ".000";
    }
  } else if (grid == StringGrid7) {
    if (IsAlleenTonen2D(m, Tabel2D::Wapening, staaf, kol)) return {};
    if (kol == 1 && m.MateriaalfactorenEurocode)
      items = {"12", "16", "20", "25", "30", "35", "40", "45", "50", "55", "60", "70", "80", "90"};
    else if (kol == 1)
      items = {"15", "25", "35", "45", "55", "65"};
    else if (kol == 2)
      items = {"220", "400", "500"};
  }
  return items;
}

void StaafEigenschappenVenster2D::KnikKnopCaptions() {
  const Model& m = model();
  const int item = ControleWijzeItem(m);
  // Indexed by the mode number, 0 to 3; a new mode needs an entry in both lists.
  static const int knop[] = {748, 750, 752, 5144}, label[] = {749, 751, 753, 5143};
  BitBtn25->setText(Q(Tekst(knop[item])));
  BitBtn25->setEnabled(item == 1);  // the Eurocode 3 editor
  Label30->setText(Q(Tekst(label[item])));
  // The later lines overrule the earlier ones, so their order counts. Mode 1 is always enabled,
  // the others follow the availability of their data, and mode 0 is then decided afresh by the
  // stress switch and the buckling tick.
  if (item != 1) BitBtn25->setEnabled(ControleGegevensBeschikbaar2D(item));
  // The data of the elastic buckling check: only while that check is on.
  if (item == 0) BitBtn25->setEnabled(m.SpanningsBerekening2D && KnikVinkje2D(m));
  if (item == 0) CheckBox9->setText(Q(Tekst(922)));
  if (item == 1) CheckBox9->setText(Q(Tekst(838)));
  // The prestressed mode hides the buckling pair, but shows its own: the mild steel
  // reinforcement beside the prestress (its only way in).
  if (item == 3) {
    Label30->setVisible(true);
    Label30->setEnabled(true);
    BitBtn25->setVisible(true);
  }
}

// Runs on a click on a mode, after the stress switch changes, and once from the constructor. It
// writes the mode, sets the controls that belong to it and refills the window.
void StaafEigenschappenVenster2D::ControleWijzeClick() {
  Model& m = model();
  // checkedId is -1 when no button is chosen; that counts as mode 0.
  const int item = std::max(RadioGroup1Item(), 0);
  if (!vullen_) {
    // Compared before the mode is written, as afterwards the two would agree.
    const bool anders = item != ControleWijzeItem(m);
    ZetControleWijze2D(m, item);
    // The stresses tab changes its layout: its range generator no longer fits it. The
    // window opening (again after a generation) keeps the mode, and the generator.
    if (anders) BereikGenerator2D::Sluit(BereikSoort::Spanningen);
  }
  const bool voorspan = ControleWijzeItem(m) == 3;
  // 1. Controls of the mode.
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox9, Label30, BitBtn25}) w->setVisible(!voorspan);
  BitBtn5->setVisible(!voorspan);
  // Must follow the hiding above: in the prestressed mode it shows the label and the button again
  // for their other use.
  KnikKnopCaptions();
  // Keeps KnikControleClick and WapeningsBerekeningClick from answering these changes. The
  // reinforcement box is read from the model again too, so it shows what the change of mode left
  // there.
  vullen_ = true;
  CheckBox9->setEnabled(m.SpanningsBerekening2D && !voorspan);
  CheckBox9->setChecked(m.SpanningsBerekening2D && KnikVinkje2D(m));
  CheckBox2->setChecked(m.WapeningsBerekening2D);
  vullen_ = false;
  // Comes after the buckling box has been set, because it reads it. In mode 0 the label is on only
  // with that box ticked; in the other modes the stress switch alone decides.
  Label30->setEnabled(m.SpanningsBerekening2D && (voorspan || ControleWijzeItem(m) != 0 || CheckBox9->isChecked()));
  // 2. The Eurocodes work in SI units.
  if (Reedsgeopend && item >= 1 && m.Eenheden[0] != 1) {
    Uitroep();
    shell_.Waarschuwing(Tekst(4153));
  }
  // 3. The stresses table in the mode's layout.
  if (Reedsgeopend) VulAlles();
}

void StaafEigenschappenVenster2D::SpanningsBerekeningClick() {
  if (vullen_) return;
  Model& m = model();
  m.SpanningsBerekening2D = CheckBox1->isChecked();
  RadioGroup1->setEnabled(m.SpanningsBerekening2D);
  // Without stresses there is no buckling check, so its tick goes too. The box is cleared under
  // vullen_ to keep its handler out, and the model is then written directly.
  if (!m.SpanningsBerekening2D) {
    vullen_ = true;
    CheckBox9->setChecked(false);
    vullen_ = false;
    ZetKnikVinkje2D(m, false);
  }
  ControleWijzeClick();
  ZetStatusRegel();
}

void StaafEigenschappenVenster2D::KnikControleClick() {
  if (vullen_) return;
  Model& m = model();
  ZetKnikVinkje2D(m, CheckBox9->isChecked());
  // The tick is already in the model here. Clearing the box starts a second, nested run that
  // writes it back as off and updates the controls and the status line, so this first run has
  // nothing left to do.
  if (CheckBox9->isChecked() && Reedsgeopend && m.AantalInvloedslijnen > 0) {
    shell_.Waarschuwing(Tekst(921));
    CheckBox9->setChecked(false);  // runs this handler again with the box cleared
    return;
  }
  // In the elastic mode the buckling data follow the box.
  if (ControleWijzeItem(m) == 0) {
    Label30->setEnabled(CheckBox9->isChecked());
    BitBtn25->setEnabled(CheckBox9->isChecked());
  }
  ZetStatusRegel();
}

void StaafEigenschappenVenster2D::WapeningsBerekeningClick() {
  if (vullen_) return;
  Model& m = model();
  m.WapeningsBerekening2D = CheckBox2->isChecked();
  CheckBox11->setEnabled(m.WapeningsBerekening2D);
  if (Reedsgeopend && m.WapeningsBerekening2D && m.Eenheden[0] != 1) {
    Uitroep();
    shell_.Fout(Tekst(4194));
    Fout = true;
  }
  VulAlles();
}

void StaafEigenschappenVenster2D::PlastischeScharnierenClick() {
  if (vullen_) return;
  ZetPlastischeScharnieren2D(model(), CheckBox4->isChecked());
  if (CheckBox4->isChecked() && Reedsgeopend) shell_.Informatie(Tekst(906));
}

void StaafEigenschappenVenster2D::NormaalkrachtAfhankelijkClick() {
  if (vullen_) return;
  model().NormaalkrachtAfhankelijkeScharnieren = CheckBox5->isChecked();
  CheckBox5->setStyleSheet(CheckBox5->isChecked() ? "" : "color: red;");
  // Refilling this one table is enough. The lookup can return null, hence the test.
  if (EigenschappenGrid* e = Tabel(Tabel2D::Scharnieren)) e->Vullen();
  UpDown2->setProperty("uit", !CheckBox5->isChecked());
  for (const auto& p : plaatsers_) p();
}

// =========================================================================================
// OK, Cancel, closing
// =========================================================================================

bool StaafEigenschappenVenster2D::OKUitvoeren() {
  Model& m = model();
  // 1. Every edited cell of every table must be readable.
  for (EigenschappenGrid* e : tabellen_) {
    // An empty text means that every cell could be read. The first table with a fault stops the
    // OK, before anything has been written.
    const std::string f = e->EersteCelFout(VervangenStaven());
    if (f.empty()) continue;
    // Indexed by the number of the table, not of the page. The two differ because the design list
    // and the tension-only page have no entry here: table 2, shear, is on page 3.
    static const int pagina[] = {PaginaAlgemeen, PaginaSpanningen, PaginaDwarskracht, PaginaWapening, PaginaScharnieren};
    TabbedNotebook1->setCurrentIndex(pagina[e->Soort()]);
    Uitroep();
    shell_.Fout(f);
    Fout = true;
    return false;
  }
  // 2. The angle of gravity, when self weight is on.
  double hoek = m.ZwaartekrachtHoek;
  // With self weight off the field is not read, so an unreadable angle does not block the OK, and
  // hoek passes the value of the model on unchanged.
  if (CheckBox3->isChecked() && !LeesGetalVeld(Edit1->text().toStdString(), hoek, LeegVeld::GeenGetal)) {
    TabbedNotebook1->setCurrentIndex(PaginaAlgemeen);
    WeigerGetalVeld(*Edit1, Tekst(759), Edit1->text().toStdString(), shell_);
    Fout = true;
    return false;
  }
  // 3. The checks, on a copy: a refused OK writes nothing (the checks derive missing
  //    section moduli and may switch the reinforcement off).
  Model proef = m;
  // Applied to the copy, and before the checks, so they judge the bars with the replacement in
  // place while the model itself stays untouched.
  PasVervangingToe(proef);
  // A generation over a range checks the rows it writes; this window's own OK the rest.
  const OKUitkomst2D u =
      ControleerStaafEigenschappen2D(proef, CheckBox3->isChecked(), instellingen(), shell_, GegenereerdeRijen());
  Fout = u.fout;
  if (u.fout) {
    // The window stays open; a later close through the close box still asks and puts
    // everything back.
    VulAlles();
    // After VulAlles, which may have changed which tabs are available; a page that is disabled is
    // not opened.
    if (TabbedNotebook1->isTabEnabled(u.pagina)) TabbedNotebook1->setCurrentIndex(u.pagina);
    return false;
  }
  // The design-check data of the check mode: refused, the window that holds them opens.
  if (OntwerpDataGeweigerd(proef, false)) return false;
  // A workbook with changes not taken, or still open: asked about.
  if (werkboek_ && !werkboek_->MagSluiten()) return false;
  // 4. Store and mark the menu item.
  m.StEig.SE = proef.StEig.SE;
  // proef began as a copy of m, so only what the checks may have changed in it is taken over: the
  // section data and this switch.
  m.WapeningsBerekening2D = proef.WapeningsBerekening2D;
  OpslaanStaafEigenschappen2D(m, CheckBox3->isChecked(), hoek, instellingen(), shell_,
                              &document_.sessie().GetoondeStaafNoten, u.noten);
  MaakTabellenOpMaat(m);
  // The callback is optional; it is called when the values have been stored, and not after a
  // refused OK.
  if (Ingevoerd) Ingevoerd();
  shell_.Herteken();
  return true;
}

QString StaafEigenschappenVenster2D::HelpOnderdeel() const {
  // General, stresses, design list, shear, reinforcement, plastic hinges, tension only.
  static const char* const pagina[] = {"", "spanningen", "ontwerplijst", "dwarskracht", "wapening", "scharnieren",
                                       "trekstaven"};
  // Falls back on the first entry, the general page, while there is no tab widget yet; an index
  // outside the list, such as -1 for no page, does the same below.
  const int p = TabbedNotebook1 ? TabbedNotebook1->currentIndex() : 0;
  return p >= 0 && p < 7 ? pagina[p] : pagina[0];
}

void StaafEigenschappenVenster2D::NeemOpname() {
  Model& m = model();
  // The copy for Cancel before anything changes the model; then the arrays sized.
  opname_ = std::make_unique<ModelMomentopname>(m, ModelDeel::Eigenschappen | ModelDeel::Aansluitingen);
  opnameStaven_ = m.AantalStaven;
  opnameModel_ = m.Identiteit;
  getoondeStaven_ = m.AantalStaven;
  // Read before the two calls below work on the model, so HerstelSchakelaars puts back the
  // switches as they were before this window opened.
  schakelaars_ = LeesSchakelaars2D(m);
  OpenStaafEigenschappen2D(m);
  BijwerkenWpWe2D(m);
}

void StaafEigenschappenVenster2D::HerstelSchakelaars() { HerstelSchakelaars2D(model(), schakelaars_); }

QMdiSubWindow* StaafEigenschappenVenster2D::Toon(QMdiArea* werkblad) {
  QMdiSubWindow* sub = ToonVenster(werkblad);
  // After the window is shown, so that the keyboard starts in the general table.
  StringGrid1->setFocus();
  return sub;
}

// The geometry plot beside the window goes with it.
void StaafEigenschappenVenster2D::NaSluiten() { document().SluitGeometrie2D(); }
