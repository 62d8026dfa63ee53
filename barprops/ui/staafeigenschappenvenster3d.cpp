/*
 * Builds and runs the window in which the bars of a 3D model are edited: tab pages of tables, with
 * side panels whose switches decide which tables and columns count. The constructor takes the
 * snapshot for Cancel, builds the pages, loads the switches while vullen_ mutes their handlers,
 * and then fills the tables. A later change of check mode, or a change made elsewhere, comes back
 * through VulAlles. The Poisson's ratios live in poisson_ and not in the model, so they are
 * realigned with the bars before use. OK checks a trial copy first and writes the model after the
 * checks have passed.
 */
#include "barprops/ui/staafeigenschappenvenster3d.h"

#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "barloads/staaflasten3d.h"
#include "barprops/eigenschappentabel.h"
#include "barprops/ui/controlegegevensopenen.h"
#include "barprops/ui/eigenschappengrid.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/eigenschappenwerkboekknoppen.h"
#include "barprops/ui/eurocode3gegevensvenster.h"
#include "barprops/ui/ontwerplijstsamensteller.h"
#include "barprops/ui/ontwerpoptiepagina.h"
#include "barprops/ui/sectieoverdracht.h"
#include "barprops/ui/spanningengenerator3d.h"
#include "barprops/ui/staafeigenschapgenerator3d.h"
#include "barprops/ui/verhoudingenvenster3d.h"
#include "barprops/ui/welvinggegevensvenster.h"
#include "barprops/werkboekeigenschappen.h"
#include "checks/ontwerpcontrole.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/tabellenopmaat.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/knipperen.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterhulp.h"


namespace {
// Any unit code other than 1 counts as imperial. The leading space lets the result be glued
// straight behind a heading text.
std::string SpanningsEenheid3D(const Model& m) { return m.Eenheden[0] == 1 ? " [N/mm2]" : " [lb/in2]"; }
}  // namespace

// The order of the steps matters: the switches in step 4 and the choice lists need controls that
// the page builders create, and the tables can be filled once both exist.
StaafEigenschappenVenster3D::StaafEigenschappenVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : EigenschappenVenster(document, shell, parent, "TForm97", "Form97") {
  MeldOpen(this);  // 3D bar-property window
  Model& m = model();
  // 1. The copy for Cancel before anything changes the model; then the arrays sized.
  NeemOpname();

  setWindowTitle(Q(Tekst(3043)));
  setToolTip(Q(Tekst(764) + Tekst(4944)));
  auto* buiten = new QVBoxLayout(this);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  buiten->addWidget(TabbedNotebook1, 1);

  // 2. The pages.
  BouwMateriaal();
  // The order of these calls fixes the tab indices: 0 material, 1 geometry, 2 and 3 stresses, 4
  // design list, 5 shear. ZetTabs, HelpOnderdeel and PaginaGekozen count on those positions, so a
  // page moved here must move there too.
  BouwGeometrie();
  BouwSpanningen1();
  BouwSpanningen2();
  OntwerpOptiePagina::Haken haken;
  haken.NaarSpanningen = [this] { TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen1); };
  haken.OpenSamensteller = [this] {
    // A composer still open from an earlier click goes first. findChild gives null when there is
    // none, and deleting null does nothing.
    delete findChild<QWidget*>("TKV2_3DInlezenOntwerp", Qt::FindDirectChildrenOnly);
    auto* s = new OntwerpLijstSamensteller(document_, shell_, this, Dimensie::DrieD);
    // Runs after the composer has copied its list: the design page is filled again, and the ratio
    // window, if one is open, starts from the new values.
    s->NaKopie = [this] {
      if (ontwerpPagina_) ontwerpPagina_->Vul();
      if (auto* r = findChild<VerhoudingenVenster3D*>(QString(), Qt::FindDirectChildrenOnly)) r->InitierenWaarden();
    };
    s->show();
  };
  haken.OpenExtraGegevens = [this] {
    // Opens nothing while SpanningsControleElastisch is set. The flag is read at the click, so a
    // later change of mode needs no new hook.
    if (!model().SpanningsControleElastisch) Eurocode3GegevensVenster::Open(document_, shell_, this, OntwerpModus::Ontwerplijst);
  };
  ontwerpPagina_ = new OntwerpOptiePagina(document, shell, this, true, std::move(haken));
  ontwerpPagina_->VoegKnoppenToe(WerkboekRij(EigenschapBlad::Ontwerplijst3D, "NaarExcel5", "VanExcel5", ontwerpPagina_));
  ontwerpPagina_->VoegHelpKnopToe(HelpKnop("HelpOntwerplijst", ontwerpPagina_));
  TabbedNotebook1->addTab(ontwerpPagina_, Q(Tekst(767)));
  BouwDwarskracht();

  // The choice lists over the limit-stress, grade and warping cells.
  ComboBox2 = MaakKeuzeLijst(StringGrid5, "ComboBox2", false);
  ComboBox1 = MaakKeuzeLijst(StringGrid7, "ComboBox1", false);
  ComboBox3 = MaakKeuzeLijst(StringGrid2, "ComboBox3", false);

  // 3. Status line and buttons.
  buiten->addLayout(MaakOnderregel("Panel2", {&Label8, &Label9, &Label10}, {"Label8", "Label9", "Label10"}));

  // 4. The switches from the model, then the tables.
  vullen_ = true;
  // With vullen_ true the handlers of the sign boxes, CheckBox5 and CheckBox6 return without
  // writing the model back to itself. What they skip, such as enabling RadioGroup2, is done by
  // hand here and by the calls after the block.
  CheckBox1->setChecked(m.EigenGewichtBerekenen);
  // The axis the solver loads (a lower-case letter from a file counts); Z for a letter that
  // names none.
  const int gelezen = ZwaartekrachtAs3D(m.ZwaartekrachtRichting);
  const int as = gelezen < 0 ? 2 : gelezen;
  ZetRadioGroup1Item(as);
  // The model holds one sign for gravity, so just the box of the loaded axis gets it. With as = 1
  // that is CheckBox3, and the other two stay unticked and are disabled by ZwaartekrachtKnoppen.
  QCheckBox* positief[] = {CheckBox2, CheckBox3, CheckBox4};
  positief[as]->setChecked(m.ZwaartekrachtPositief);
  CheckBox5->setChecked(m.SpanningsBerekening3D);
  RadioGroup2->setEnabled(m.SpanningsBerekening3D);
  CheckBox6->setChecked(m.MomentVerschuiving3D);
  ZetRadioGroup2Item(ControleWijzeItem3D(m));
  vullen_ = false;
  ZwaartekrachtKnoppen();
  ControleWijzeClick();
  VulAlles();
  // The first page is chosen before currentChanged is connected, so opening the window here runs
  // none of the refusals of PaginaGekozen.
  TabbedNotebook1->setCurrentIndex(Pagina3DMateriaal);

  // 5. Scaled with the screen setting; the material and geometry tables show all their
  //    columns beside their panels.
  PasMaatAan({StringGrid1, StringGrid2, StringGrid4});
  // Connected this late because adding the first tab already emits currentChanged, and
  // PaginaGekozen uses the choice lists and the design page without testing whether they exist.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int p) { Veilig([&] { PaginaGekozen(p); }); });

  // 6. The option check boxes blink to draw the eye.
  LaatKnipperen(this, {CheckBox1, CheckBox5, ontwerpPagina_->CheckBox7}, QColor(192, 192, 192), 500);
}

// Pairs with the MeldOpen at the start of the constructor.
StaafEigenschappenVenster3D::~StaafEigenschappenVenster3D() {
  MeldGesloten(this);
}

// =========================================================================================
// Pages
// =========================================================================================

EigenschappenGrid* StaafEigenschappenVenster3D::MaakTabel(StringGrid* grid, Tabel3D t, const char* undo, const char* redo,
                                      std::vector<QWidget*>& onder) {
  grid->ZetNummerHint(Q(Tekst(440)));
  // The kind travels as the int value of the enum: TabelVanSoort finds the table by it, and
  // OKUitvoeren casts Soort() back to Tabel3D. The ratios are passed along because they are the
  // window's and cannot be read from the model.
  return VoegTabelToe(grid, MaakTabel3D(t, poisson_), static_cast<int>(t), undo, redo, onder);
}

// The position of a name decides its column: index i serves column i + 1, since column 0 holds the
// bar numbers. Button31, the eighth name of the geometry page, has index 7 and so serves column 8.
// Inserting a name in the middle shifts the buttons after it.
void StaafEigenschappenVenster3D::GelijkKnoppen(Tabel3D t, const std::vector<const char*>& namen, std::vector<QWidget*>& onder) {
  for (std::size_t i = 0; i < namen.size(); ++i)
    GelijkKnop(namen[i], static_cast<int>(t), static_cast<int>(i) + 1, onder);
}

EigenschappenGrid* StaafEigenschappenVenster3D::Tabel(Tabel3D t) const { return TabelVanSoort(static_cast<int>(t)); }

// The material, geometry, first stresses and shear pages each get one of these. They open the same
// generator and differ in object name alone.
QPushButton* StaafEigenschappenVenster3D::GeneratorKnop(const char* naam, QWidget* ouder) {
  auto* b = new QPushButton(Q(Tekst(783)), ouder);
  b->setObjectName(naam);
  connect(b, &QPushButton::clicked, this, [this] { Veilig([this] { StaafEigenschapGenerator3D::Open(document_, shell_); }); });
  return b;
}

QPushButton* StaafEigenschappenVenster3D::HelpKnop(const char* naam, QWidget* ouder) {
  auto* b = new QPushButton(Q(Tekst(363)), ouder);
  b->setObjectName(naam);
  b->setProperty(HelpKnopEigenschap, true);  // asks for help, changes nothing
  // Decided once, when the button is built; a later change in the availability of help does not
  // reach it.
  b->setEnabled(HelpBeschikbaar(this));
  // The topic of the page it lies on (HelpOnderdeel).
  connect(b, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  return b;
}

QString StaafEigenschappenVenster3D::HelpOnderdeel() const {
  // Material, geometry, stresses (1) and (2), the design list, shear deformations.
  static const char* const pagina[] = {"", "geometrie", "spanningen", "spanningen 2", "ontwerplijst", "dwarskracht"};
  // A tab widget that does not exist yet counts as page 0, and the index -1 of one without pages
  // falls back to the first name below, so the result is usable while the window is being built.
  const int p = TabbedNotebook1 ? TabbedNotebook1->currentIndex() : 0;
  return p >= 0 && p < 6 ? pagina[p] : pagina[0];
}

void StaafEigenschappenVenster3D::BouwMateriaal() {
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setToolTip(Q(Tekst(3047)));
  std::vector<QWidget*> onder;
  MaakTabel(StringGrid1, Tabel3D::Materiaal, "UndoButton1", "RedoButton1", onder);
  // Runs after MaakTabel has turned the grid into a property table, so a dropped section meets a
  // table that is ready to take it.
  VerbindSectieDrop(this, StringGrid1, true, shell());  // a section from a user library or calculator
  GelijkKnoppen(Tabel3D::Materiaal, {"Button22", "Button1", "Button13", "Button14"}, onder);
  StringGrid1->SetColWidth(1, 150);
  for (int k = 2; k <= 4; ++k) StringGrid1->SetColWidth(k, k == 4 ? 70 : 100);

  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(EigenschappenNoot(Q(Tekst(516)), paneel, true));
  CheckBox1 = new QCheckBox(Q(Tekst(761)), paneel);
  CheckBox1->setObjectName("CheckBox1");
  v->addWidget(CheckBox1);
  auto* label7 = EigenschappenNoot(Q(Tekst(848)), paneel, true);
  label7->setObjectName("Label7");
  v->addWidget(label7);
  RadioGroup1 = new QGroupBox(Q(Tekst(3049)), paneel);
  RadioGroup1->setObjectName("RadioGroup1");
  RadioGroup1->setToolTip(Q(Tekst(3050)));
  richting_ = new QButtonGroup(this);
  auto* rv = new QVBoxLayout(RadioGroup1);
  const int as[] = {1986, 355, 356};
  // Pointers to the members, so that the loop can create the boxes and fill CheckBox2, CheckBox3
  // and CheckBox4 in one go.
  QCheckBox** positief[] = {&CheckBox2, &CheckBox3, &CheckBox4};
  // The index i is also the button id in richting_, and OKUitvoeren uses that id as a position in
  // "XYZ": id 0 gives X, id 2 gives Z. The order of the rows is therefore part of what gets
  // stored. The boxes are numbered from 2, so row 0 makes CheckBox2.
  for (int i = 0; i < 3; ++i) {
    auto* rij = new QHBoxLayout();
    auto* r = new QRadioButton(Q(Tekst(as[i])), RadioGroup1);
    r->setObjectName(QString("RadioGroup1Item%1").arg(i));
    richting_->addButton(r, i);
    *positief[i] = new QCheckBox(Q(Tekst(3051)), RadioGroup1);
    (*positief[i])->setObjectName(QString("CheckBox%1").arg(i + 2));
    rij->addWidget(r);
    rij->addWidget(*positief[i]);
    rv->addLayout(rij);
    // The three boxes share the single ZwaartekrachtPositief, which is written at once and not at
    // OK. The test on vullen_ keeps the constructor's setChecked from counting as a choice of the
    // user.
    connect(*positief[i], &QCheckBox::toggled, this, [this](bool aan) {
      if (!vullen_) model().ZwaartekrachtPositief = aan;
    });
  }
  v->addWidget(RadioGroup1);
  auto* bitBtn4 = GeneratorKnop("BitBtn4", paneel);
  bitBtn4->setToolTip(Q(Tekst(784)));
  v->addWidget(bitBtn4);
  BitBtn24 = new QPushButton(Q(Tekst(4467)), paneel);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4470)));
  v->addWidget(BitBtn24);
  // This is the one workbook row that is given poisson_: the ratios are not in the model, so
  // reading or writing a workbook has to reach the window's own list.
  v->addLayout(WerkboekRij(EigenschapBlad::Materiaal3D, "NaarExcel", "VanExcel", paneel, &poisson_));
  v->addWidget(EigenschappenNoot(Q(Tekst(5223)), paneel));
  v->addStretch(1);
  v->addWidget(HelpKnop("BitBtn3", paneel));
  // Self weight and its axis are not written to the model here. These two handlers merely enable
  // controls; OKUitvoeren reads the choices into OKKeuzes3D.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { ZwaartekrachtKnoppen(); });
  connect(richting_, &QButtonGroup::idClicked, this, [this] { ZwaartekrachtKnoppen(); });
  connect(BitBtn24, &QPushButton::clicked, this, &StaafEigenschappenVenster3D::KopieerClick);
  TabbedNotebook1->addTab(Pagina(StringGrid1, paneel, onder), Q(Tekst(3044)));
}

void StaafEigenschappenVenster3D::BouwGeometrie() {
  StringGrid2 = new StringGrid(this);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->setToolTip(Q(Tekst(3047)));
  std::vector<QWidget*> onder;
  MaakTabel(StringGrid2, Tabel3D::Geometrie, "UndoButton2", "RedoButton2", onder);
  GelijkKnoppen(Tabel3D::Geometrie, {"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button31"},
                onder);
  for (int k = 1; k <= 8; ++k) StringGrid2->SetColWidth(k, k == Kol3DWelving ? 80 : k == Kol3DBeta ? 70 : 105);
  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(EigenschappenNoot(Q(Tekst(516) + " " + Tekst(3052)), paneel, true));
  auto* welving = EigenschappenNoot(Q(Tekst(3053) + "\n<-- St. Venant --><------------- Vlasov ------------>"), paneel);
  welving->setToolTip(Q(Tekst(3054)));
  v->addWidget(welving);
  auto* frequenties = EigenschappenNoot(Q("Eigen " + Tekst(4330)), paneel);
  // VulAlles looks the note up by this name and shows it together with the polar moment column. If
  // the name changes, the lookup gives null and the note is silently left as it is.
  frequenties->setObjectName("LabelFrequenties");
  v->addWidget(frequenties);
  v->addWidget(GeneratorKnop("BitBtn5", paneel));
  v->addLayout(WerkboekRij(EigenschapBlad::Geometrie3D, "NaarExcel2", "VanExcel2", paneel));
  v->addWidget(EigenschappenNoot(Q(Tekst(5223)), paneel));
  v->addStretch(1);
  v->addWidget(HelpKnop("BitBtn6", paneel));
  TabbedNotebook1->addTab(Pagina(StringGrid2, paneel, onder), Q(Tekst(3045)));
}

void StaafEigenschappenVenster3D::BouwSpanningen1() {
  StringGrid4 = new StringGrid(this);
  StringGrid4->setObjectName("StringGrid4");
  StringGrid6 = new StringGrid(this);
  StringGrid6->setObjectName("StringGrid6");
  StringGrid6->setToolTip(Q(Tekst(4832)));
  std::vector<QWidget*> onder4, onder6;
  // Each table keeps its own list of controls that go under it, so that undo, redo and the column
  // buttons disappear along with their table when the stack turns to the other one.
  MaakTabel(StringGrid4, Tabel3D::Weerstandsmomenten, "UndoButton3", "RedoButton3", onder4);
  GelijkKnoppen(Tabel3D::Weerstandsmomenten, {"Button9", "Button10", "Button11", "Button12", "Button15"}, onder4);
  MaakTabel(StringGrid6, Tabel3D::BetonDoorsnede, "UndoButton6", "RedoButton6", onder6);
  GelijkKnoppen(Tabel3D::BetonDoorsnede, {"Button34", "Button35", "Button36", "Button37", "Button38", "Button39"}, onder6);
  KolomPijl("UpDown2", static_cast<int>(Tabel3D::Weerstandsmomenten), 1, onder4);
  KolomPijl("UpDown3", static_cast<int>(Tabel3D::Weerstandsmomenten), 3, onder4);
  KolomPijl("UpDown4", static_cast<int>(Tabel3D::BetonDoorsnede), 2, onder6);
  KolomPijl("UpDown6", static_cast<int>(Tabel3D::BetonDoorsnede), 5, onder6);
  // The comma operator puts both calls in the loop body; a semicolon in its place would leave the
  // second one outside the loop, where k no longer exists.
  for (int k = 1; k <= 6; ++k) StringGrid4->SetColWidth(k, 110), StringGrid6->SetColWidth(k, 100);
  stapel1_ = new QStackedWidget(this);
  // Index 0 must be the section moduli and index 1 the concrete cross-section, because VulAlles
  // selects by those numbers.
  stapel1_->addWidget(Pagina(StringGrid4, nullptr, onder4));
  stapel1_->addWidget(Pagina(StringGrid6, nullptr, onder6));

  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  // The four texts stand in the order of the mode items: 0 elastic, 1 Eurocode 2, 2 Eurocode 3, 3
  // timber. The text tables in ControleWijzeClick and VulAlles are indexed by the same numbers, so
  // the order has to stay equal in all of them.
  const ControleKeuze c = MaakControleKeuze(
      paneel, v, "CheckBox5", "RadioGroup2", {Tekst(841), Tekst(4150), Tekst(842), Tekst(843)}, 922,
      [this] { return ControleWijzeItem3D(model()); }, 2, [this](int modus) { OpenControleGegevens3D(this, document_, shell_, modus); });
  // The helper has already created the controls in the panel; the members take over the pointers
  // so that the handlers and the constructor can reach them.
  CheckBox5 = c.spanningen;
  RadioGroup2 = c.groep;
  modus_ = c.modus;
  CheckBox9 = c.knik;
  Label30 = c.label;
  BitBtn25 = c.editor;
  CheckBox6 = new QCheckBox(Q(Tekst(4903)), paneel);
  CheckBox6->setObjectName("CheckBox6");
  v->addWidget(CheckBox6);
  auto* bitBtn13 = new QPushButton(Q(Tekst(4565)), paneel);
  bitBtn13->setObjectName("BitBtn13");
  v->addWidget(bitBtn13);
  connect(bitBtn13, &QPushButton::clicked, this, [this] { Veilig([this] { WelvingGegevensVenster::Open(document_, shell_, this); }); });
  v->addWidget(GeneratorKnop("BitBtn9", paneel));
  v->addLayout(WerkboekRij(EigenschapBlad::Spanningen3D, "NaarExcel3", "VanExcel3", paneel));
  v->addWidget(EigenschappenNoot(Q(Tekst(5223)), paneel));
  v->addStretch(1);
  v->addWidget(HelpKnop("BitBtn10", paneel));
  connect(CheckBox5, &QCheckBox::toggled, this, [this] { Veilig([this] { SpanningsBerekeningClick(); }); });
  connect(modus_, &QButtonGroup::idClicked, this, [this] { Veilig([this] { ControleWijzeClick(); }); });
  connect(CheckBox9, &QCheckBox::toggled, this, [this] { Veilig([this] { KnikControleClick(); }); });
  // Written to the model at once. There is no call to refill the tables, unlike a change of check
  // mode.
  connect(CheckBox6, &QCheckBox::toggled, this, [this](bool aan) {
    if (!vullen_) model().MomentVerschuiving3D = aan;
  });
  // Laid out by hand because each stacked table already went through Pagina with its own buttons
  // and without a panel. The one panel beside the stack thus stays in place when the tables
  // change.
  auto* pagina = new QWidget(this);
  auto* h = new QHBoxLayout(pagina);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(stapel1_, 1);
  h->addWidget(paneel);
  TabbedNotebook1->addTab(pagina, Q(Tekst(766) + "(1)"));
}

void StaafEigenschappenVenster3D::BouwSpanningen2() {
  StringGrid5 = new StringGrid(this);
  StringGrid5->setObjectName("StringGrid5");
  StringGrid7 = new StringGrid(this);
  StringGrid7->setObjectName("StringGrid7");
  std::vector<QWidget*> onder5, onder7;
  EigenschappenGrid* grens = MaakTabel(StringGrid5, Tabel3D::Grensspanningen, "UndoButton8", "RedoButton8", onder5);
  // The plastic/elastic modulus ratios about Y and Z: silver where the elastic and timber
  // checks leave them aside, red where the Eurocode checks take them.
  grens->KolomKleur = [this](int kol) -> QVariant {
    // The other columns return an empty QVariant, so they get no colour from here. The model is
    // read at each call, which means a change of mode needs no new function.
    if (kol != 3 && kol != 4) return {};
    return QBrush(model().SpanningsControleElastisch ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xFF, 0, 0));
  };
  GelijkKnoppen(Tabel3D::Grensspanningen, {"Button32", "Button33", "Button40", "Button41"}, onder5);
  MaakTabel(StringGrid7, Tabel3D::BetonSterkte, "UndoButton4", "RedoButton4", onder7);
  GelijkKnoppen(Tabel3D::BetonSterkte, {"Button42", "Button43"}, onder7);
  for (int k = 1; k <= 4; ++k) StringGrid5->SetColWidth(k, k <= 2 ? 130 : 90);
  for (int k = 1; k <= 2; ++k) StringGrid7->SetColWidth(k, 130);
  stapel2_ = new QStackedWidget(this);
  // Same numbering as the stack of the first stresses page: 0 for the limit stresses, 1 for the
  // concrete grades. VulAlles sets both stacks from one condition, so they cannot show different
  // modes.
  stapel2_->addWidget(Pagina(StringGrid5, nullptr, onder5));
  stapel2_->addWidget(Pagina(StringGrid7, nullptr, onder7));
  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(EigenschappenNoot(Q(Tekst(436)), paneel, true));
  auto* l17 = EigenschappenNoot(Q(Tekst(3057)), paneel);
  l17->setObjectName("LabelEffect17");
  v->addWidget(l17);
  // Left empty here; VulAlles writes the name of the current check mode in it.
  LabelEffect20 = new QLabel(paneel);
  LabelEffect20->setObjectName("LabelEffect20");
  LabelEffect20->setStyleSheet("font-weight: bold;");
  v->addWidget(LabelEffect20);
  auto* bitBtn12 = new QPushButton(Q(Tekst(429)), paneel);
  bitBtn12->setObjectName("BitBtn12");
  connect(bitBtn12, &QPushButton::clicked, this, [this] { Veilig([this] { SpanningenGenerator3D::Open(document_, shell_); }); });
  v->addWidget(bitBtn12);
  // The limit stresses, or in the Eurocode 2 mode the grades, as the page shows them.
  grensRij_ = new QWidget(paneel);
  // A layout cannot be hidden, a widget can. Each workbook row therefore sits in a widget of its
  // own, which VulAlles shows or hides with the table it belongs to.
  grensRij_->setLayout(WerkboekRij(EigenschapBlad::Grensspanningen3D, "NaarExcel4", "VanExcel4", grensRij_));
  grensRij_->layout()->setContentsMargins(0, 0, 0, 0);
  v->addWidget(grensRij_);
  sterkteRij_ = new QWidget(paneel);
  sterkteRij_->setLayout(WerkboekRij(EigenschapBlad::Sterkte3D, "NaarExcel10", "VanExcel10", sterkteRij_));
  sterkteRij_->layout()->setContentsMargins(0, 0, 0, 0);
  v->addWidget(sterkteRij_);
  v->addWidget(EigenschappenNoot(Q(Tekst(5223)), paneel));
  v->addStretch(1);
  v->addWidget(HelpKnop("BitBtn11", paneel));
  auto* pagina = new QWidget(this);
  auto* h = new QHBoxLayout(pagina);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(stapel2_, 1);
  h->addWidget(paneel);
  TabbedNotebook1->addTab(pagina, Q(Tekst(766) + "(2)"));
}

void StaafEigenschappenVenster3D::BouwDwarskracht() {
  StringGrid3 = new StringGrid(this);
  StringGrid3->setObjectName("StringGrid3");
  std::vector<QWidget*> onder;
  MaakTabel(StringGrid3, Tabel3D::Dwarskracht, "UndoButton7", "RedoButton7", onder);
  GelijkKnoppen(Tabel3D::Dwarskracht, {"Button20", "Button21"}, onder);
  StringGrid3->SetColWidth(1, 140);
  StringGrid3->SetColWidth(2, 140);
  auto* paneel = new QWidget(this);
  auto* v = new QVBoxLayout(paneel);
  v->addWidget(EigenschappenNoot(Q(Tekst(436)), paneel, true));
  v->addWidget(EigenschappenNoot(Q(Tekst(791) + "\n" + Tekst(792)), paneel, true));
  v->addWidget(GeneratorKnop("BitBtn8", paneel));
  v->addLayout(WerkboekRij(EigenschapBlad::Dwarskracht3D, "NaarExcel6", "VanExcel6", paneel));
  v->addWidget(EigenschappenNoot(Q(Tekst(5223)), paneel));
  v->addStretch(1);
  v->addWidget(HelpKnop("BitBtn7", paneel));
  TabbedNotebook1->addTab(Pagina(StringGrid3, paneel, onder), Q(Tekst(3046)));
}

// =========================================================================================
// Headings, fill, tabs, status
// =========================================================================================

void StaafEigenschappenVenster3D::Koppen() {
  // Runs again on each fill, because both the units and the check mode can have changed since the
  // last one and the headings depend on them.
  const Model& m = model();
  const bool si = m.Eenheden[0] == 1;
  const std::string L = LengteEenheidTekst(m.Eenheden), F = KrachtEenheidTekst(m.Eenheden);
  const std::string sp = SpanningsEenheid3D(m);
  // A heading takes two rows, the name in row 0 and the unit in row 1. That is why bar 1 stands in
  // row 2, and bar b in row b + 1.
  auto kop = [](StringGrid* g, int k, const std::string& a, const std::string& b) {
    g->ZetCel(k, 0, a);
    g->ZetCel(k, 1, b);
  };
  for (StringGrid* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid4, StringGrid5, StringGrid6, StringGrid7})
    kop(g, 0, Tekst(2292), "  [-]");
  kop(StringGrid1, 1, Tekst(737), Tekst(738));
  kop(StringGrid1, 2, Tekst(739), si ? " [kg/m3]" : " [lb/in3]");
  kop(StringGrid1, 3, Tekst(746), " [" + F + "/" + L + "2]");
  kop(StringGrid1, 4, Tekst(862), "  [-]");
  kop(StringGrid2, Kol3DA, Tekst(744), " [" + L + "2]");
  kop(StringGrid2, Kol3DIxx, Tekst(3065), " [" + L + "4]");
  kop(StringGrid2, Kol3DH, Tekst(3066), " [" + L + "6]");
  kop(StringGrid2, Kol3DWelving, Tekst(3067), "(B,L,R,F)");
  kop(StringGrid2, Kol3DIyy, Tekst(3068), " [" + L + "4]");
  kop(StringGrid2, Kol3DIzz, Tekst(3069), " [" + L + "4]");
  kop(StringGrid2, Kol3DBeta, Tekst(3070), Tekst(534));
  kop(StringGrid2, Kol3DIp, Tekst(4329), " [" + L + "4]");
  kop(StringGrid3, 1, Tekst(3071), "        [-]");
  kop(StringGrid3, 2, Tekst(3072), "        [-]");
  const std::string U = "[" + L + "3]";
  kop(StringGrid4, 1, Tekst(3073), Tekst(3118) + U);
  kop(StringGrid4, 2, Tekst(3073), Tekst(3119) + U);
  kop(StringGrid4, 3, Tekst(3074), Tekst(3118) + U);
  kop(StringGrid4, 4, Tekst(3074), Tekst(3119) + U);
  kop(StringGrid4, 5, Tekst(3075), "   " + U);
  // Two flags act separately here: SpanningsControleEC5 picks the names of the first two columns,
  // SpanningsControleElastisch the text before their unit. In SI units with the elastic flag set,
  // the second row reads Tekst(841) followed by " [N/mm2]".
  const bool ec5 = m.SpanningsControleEC5;
  const std::string grens = Tekst(m.SpanningsControleElastisch ? 841 : 3117) + sp;
  kop(StringGrid5, 1, Tekst(ec5 ? 859 : 857), grens);
  kop(StringGrid5, 2, Tekst(ec5 ? 860 : 858), grens);
  kop(StringGrid5, 3, Tekst(354), Tekst(355));
  kop(StringGrid5, 4, Tekst(354), Tekst(356));
  const int beton[] = {4144, 4145, 4146, 4147, 4148, 4149};
  for (int k = 1; k <= 6; ++k) kop(StringGrid6, k, Tekst(beton[k - 1]), "  [" + L + "]");
  // The grades are headed in N/mm2 whatever units the model uses, unlike the limit stresses above,
  // which follow the model.
  kop(StringGrid7, 1, Tekst(1141), Tekst(4143) + " [N/mm2]");
  kop(StringGrid7, 2, Tekst(1143), Tekst(1145) + " [N/mm2]");
  // Comes last, since the widths are fitted to the headings that were just written.
  for (StringGrid* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid4, StringGrid5, StringGrid6, StringGrid7})
    KolommenOpKopBreedte(g);
}

void StaafEigenschappenVenster3D::VulAlles() {
  const Model& m = model();
  // A choice list lies over one cell, and that cell may move or vanish in the fill. The test on
  // null allows a fill before the lists have been made.
  for (QComboBox* l : {ComboBox1, ComboBox2, ComboBox3})
    if (l) l->hide();
  // Brings the ratios into step with the bars as the model has them now. It has to happen before
  // the tables are filled, or a row could show the ratio of another bar.
  RichtPoissonUit3D(m, poisson_, einden_);
  vullen_ = true;
  Koppen();
  for (EigenschappenGrid* e : tabellen_) e->Vullen();
  if (ontwerpPagina_) ontwerpPagina_->Vul();
  // The polar moment with natural frequencies or earthquake loading (then no self weight).
  const bool ip = ToonIpolair3D(m);
  // The grid counts the bar numbers as column 0 while this call starts counting at the first value
  // column, hence the minus one.
  StringGrid2->setColumnHidden(Kol3DIp - 1, !ip);
  if (QWidget* l = findChild<QWidget*>("LabelFrequenties")) l->setVisible(ip);
  // The button of a hidden column must go with it. The property is set before plaatsers_ run at
  // the end, so the placing of the buttons can take it into account.
  if (QWidget* b = findChild<QPushButton*>("Button31")) b->setProperty("aan", ip);
  CheckBox1->setEnabled(!ip);
  // The concrete tables in the Eurocode 2 mode.
  const bool beton = BetonModus3D(m);
  // Both stacks turn together, and below them exactly one of the two workbook rows is visible, so
  // a workbook exchange concerns the table on screen.
  stapel1_->setCurrentIndex(beton ? 1 : 0);
  stapel2_->setCurrentIndex(beton ? 1 : 0);
  grensRij_->setVisible(!beton);
  sterkteRij_->setVisible(beton);
  static const int modus[] = {841, 4150, 842, 843};
  LabelEffect20->setText(Q(Tekst(modus[ControleWijzeItem3D(m)])));
  // Released once the last control has been set; from here a toggled switch counts as a choice of
  // the user again.
  vullen_ = false;
  ZetTabs();
  ZetStatusRegel();
  // Done last, when the column widths, the hidden columns and the visible tables are settled.
  for (const auto& p : plaatsers_) p();
}

void StaafEigenschappenVenster3D::ZetTabs() {
  const Model& m = model();
  // The names repeat those given when the tabs were added, in tab order, because a tab that became
  // usable again has to get its own name back.
  const QString namen[] = {Q(Tekst(3044)), Q(Tekst(3045)), Q(Tekst(766) + "(1)"),
                           Q(Tekst(766) + "(2)"), Q(Tekst(767)), Q(Tekst(3046))};
  // Without a static calculation pages 2 to 5 lose their name; with a geometrically non-linear one
  // just the design list does. The tabs remain clickable, and the refusal itself happens in
  // PaginaGekozen.
  for (int p = 0; p < 6; ++p) {
    bool nvt = false;
    if (!m.StatischeBerekening3D && p >= 2) nvt = true;
    if (m.StatischeBerekening3D && m.GeometrischNietLineair3D && p == Pagina3DOntwerplijst) nvt = true;
    TabbedNotebook1->setTabText(p, nvt ? Q(Tekst(863)) : namen[p]);
  }
}

void StaafEigenschappenVenster3D::ZetStatusRegel() { ZetStatus(StatusRegel3D(model(), instellingen().TaalOffset)); }

void StaafEigenschappenVenster3D::VernieuwClick() {
  gewijzigd_ = true;  // another window wrote the bars: Cancel would take that back
  Veilig([this] { VulAlles(); });
}

void StaafEigenschappenVenster3D::PaginaGekozen(int pagina) {
  const Model& m = model();
  // A page of the stresses, the design list or the shear is refused outside a linear
  // static calculation (the non-linear one refuses only the design list).
  if (Reedsgeopend && pagina >= 2 && pagina <= 5 && !(m.StatischeBerekening3D && !m.GeometrischNietLineair3D)) {
    // Inside this block the calculation is either absent or non-linear. Absent refuses all four
    // pages. In a non-linear one page 3, for example, passes both tests and is shown after all,
    // while page 4 is sent back.
    if (!m.StatischeBerekening3D) {
      shell_.Waarschuwing(Tekst(894));
      // Changing the index emits currentChanged, so this method runs again for page 0 and does the
      // remaining work there. The return keeps the outer call from continuing with the refused
      // page.
      TabbedNotebook1->setCurrentIndex(Pagina3DMateriaal);
      return;
    }
    if (pagina == Pagina3DOntwerplijst) {
      shell_.Waarschuwing(Tekst(892));
      TabbedNotebook1->setCurrentIndex(Pagina3DMateriaal);
      return;
    }
  }
  // The design option cannot work with the reinforcement design: its page is refused
  // whenever reinforcement data are present, also while the window opens.
  if (pagina == Pagina3DOntwerplijst && m.Wapening3DAanwezig) {
    shell_.Informatie(Tekst(4151));
    // As above, the jump runs this method once more for the new page, and the outer call stops
    // here.
    TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen1);
    return;
  }
  vorigePagina_ = pagina;
  // The ratio window sits above the window beside the design list while the bars are
  // checked to a Eurocode.
  delete findChild<VerhoudingenVenster3D*>(QString(), Qt::FindDirectChildrenOnly);
  // The old window was deleted just above, on each accepted page change. There is therefore at
  // most one, it disappears on leaving the design list, and a return to the list makes a new one
  // from the current data.
  if (pagina == Pagina3DOntwerplijst && m.SpanningsBerekening3D && !m.SpanningsControleElastisch) {
    auto* r = new VerhoudingenVenster3D(document_, this, ontwerpPagina_->StringGrid9);
    r->Volg();
    r->show();
  }
  // The cell under an open list may be on the page just left. No test on null is needed, as the
  // signal is connected after the lists are made.
  for (QComboBox* l : {ComboBox1, ComboBox2, ComboBox3}) l->hide();
  ZetStatusRegel();
  for (const auto& p : plaatsers_) p();
}

// =========================================================================================
// Gravity, check modes and switches
// =========================================================================================

int StaafEigenschappenVenster3D::RadioGroup1Item() const { return richting_->checkedId(); }

void StaafEigenschappenVenster3D::ZetRadioGroup1Item(int item) {
  // An unknown item gives a null button and leaves the choice as it was. Setting the button from
  // code does not emit idClicked, so the caller must call ZwaartekrachtKnoppen itself, as the
  // constructor does.
  if (QAbstractButton* b = richting_->button(item)) b->setChecked(true);
}

int StaafEigenschappenVenster3D::RadioGroup2Item() const { return modus_->checkedId(); }

void StaafEigenschappenVenster3D::ZetRadioGroup2Item(int item) {
  // This too emits no idClicked: after it, ControleWijzeClick has to be called for the controls
  // and tables to follow.
  if (QAbstractButton* b = modus_->button(item)) b->setChecked(true);
}

void StaafEigenschappenVenster3D::ZwaartekrachtKnoppen() {
  const bool aan = CheckBox1->isChecked();
  RadioGroup1->setEnabled(aan);
  QCheckBox* positief[] = {CheckBox2, CheckBox3, CheckBox4};
  // checkedId is -1 while no axis is chosen, and that counts as the first. With self weight on and
  // as = 2, CheckBox4 is the one box enabled; with self weight off none is.
  const int as = std::max(RadioGroup1Item(), 0);
  for (int i = 0; i < 3; ++i) positief[i]->setEnabled(aan && i == as);
}

// Serves both as the handler of the mode buttons and as the common refresh after the stress switch
// or the opening. It first writes the chosen mode, then sets the controls from the model, and
// finally refills the tables.
void StaafEigenschappenVenster3D::ControleWijzeClick() {
  Model& m = model();
  const int item = std::max(RadioGroup2Item(), 0);
  if (!vullen_) {
    // Compared before the write, because afterwards the model holds the chosen mode and the
    // difference can no longer be seen.
    const bool anders = item != ControleWijzeItem3D(m);
    ZetControleWijze3D(m, item);
    // The limit-stress tab changes its layout: its generator no longer fits it. The window
    // opening (again after a generation) keeps the mode, and the generator.
    if (anders) SpanningenGenerator3D::Sluit();
  }
  // From here on the mode is the one the model reports and not the button's, so the controls also
  // fit when the call came while vullen_ was set.
  const int huidig = ControleWijzeItem3D(m);
  // 1. The buckling box, the editor button and its label by mode.
  static const int knop[] = {4570, 820, 750, 752}, label[] = {749, 4152, 751, 753};
  BitBtn25->setText(Q(Tekst(knop[huidig])));
  BitBtn25->setEnabled(huidig == 2);  // the Eurocode 3 editor
  Label30->setText(Q(Tekst(label[huidig])));
  // Mode 2 was enabled above without a condition; for the other modes it depends on whether an
  // editor for the check data is available.
  if (huidig != 2) BitBtn25->setEnabled(ControleGegevensBeschikbaar3D(huidig));
  CheckBox9->setVisible(huidig != 1);
  CheckBox9->setText(Q(Tekst(huidig == 0 ? 922 : huidig == 2 ? 838 : 3116)));
  CheckBox6->setVisible(huidig == 1);
  // Without this guard setChecked would run KnikControleClick, which writes the tick into the
  // model. With the stresses switched off the box is shown unticked while the model keeps its
  // stored value, and that value would be lost.
  vullen_ = true;
  CheckBox9->setEnabled(m.SpanningsBerekening3D && huidig != 1);
  CheckBox9->setChecked(m.SpanningsBerekening3D && KnikVinkje3D(m));
  vullen_ = false;
  // In the elastic mode the label is tied to the buckling tick, in the other modes to the stress
  // calculation alone. It reads the box, so it must follow the setChecked above.
  Label30->setEnabled(m.SpanningsBerekening3D && (huidig != 0 || CheckBox9->isChecked()));
  // 2. The Eurocodes work in SI units.
  if (Reedsgeopend && huidig >= 1 && m.Eenheden[0] != 1) {
    Uitroep();
    shell_.Waarschuwing(Tekst(4153));
  }
  // 3. The tables in the mode's layout.
  if (!vullen_ && !tabellen_.empty()) VulAlles();
  ZetStatusRegel();
}

// Stores the switch and leaves the rest to ControleWijzeClick, which derives the buckling box, the
// label and the tables from it.
void StaafEigenschappenVenster3D::SpanningsBerekeningClick() {
  if (vullen_) return;
  Model& m = model();
  m.SpanningsBerekening3D = CheckBox5->isChecked();
  RadioGroup2->setEnabled(m.SpanningsBerekening3D);
  CheckBox6->setEnabled(m.SpanningsBerekening3D);
  ControleWijzeClick();
}

void StaafEigenschappenVenster3D::KnikControleClick() {
  if (vullen_) return;
  Model& m = model();
  ZetKnikVinkje3D(m, CheckBox9->isChecked());
  // Same rule as in ControleWijzeClick: the label depends on the tick in the elastic mode only, so
  // the other modes leave it alone.
  if (ControleWijzeItem3D(m) == 0) Label30->setEnabled(CheckBox9->isChecked());
  ZetStatusRegel();
}

QStringList StaafEigenschappenVenster3D::KeuzeItems(StringGrid* grid, int kol, int) {
  const Model& m = model();
  QStringList items;
  const int item = ControleWijzeItem3D(m);
  // The strengths below are numbers in N/mm2, so the list is offered in SI units alone. In the
  // elastic mode the limits are free input and no list appears.
  if (grid == StringGrid5 && (kol == 1 || kol == 2) && m.Eenheden[0] == 1 && item != 0) {
    const QStringList hout = {"14", "16", "18", "20", "22", "24", "27", "30", "35", "40", "45", "50", "60", "70"};
    const QStringList staal = {"235", "275", "355", "420", "440", "460"};
    // Column 2 holds the compression limit, which is entered as a negative number. In the Eurocode
    // 3 mode 235 becomes " 235.000" in column 1 and " -235.000" in column 2.
    for (const QString& w : item == 3 ? hout : staal) items << (kol == 2 ? " -" : " ") + w + ".000";
  } else if (grid == StringGrid7 && kol == 1) {
    items = {" 12", " 16", " 20", " 25", " 30", " 35", " 40", " 45", " 50", " 55", " 60", " 70", " 80", " 90"};
  } else if (grid == StringGrid7 && kol == 2) {
    items = {" 220", " 400", " 500"};
  } else if (grid == StringGrid2 && kol == Kol3DWelving) {
    items = {"   B", "   L", "   R", "   F"};
  }
  // Empty for a cell that matched none of the cases: there is nothing to choose from.
  return items;
}

void StaafEigenschappenVenster3D::KopieerClick() { OpenKopieVenster(); }

// =========================================================================================
// OK, Cancel, closing
// =========================================================================================

bool StaafEigenschappenVenster3D::OKUitvoeren() {
  Model& m = model();
  // Bars may have been added or removed since the last fill, and the checks below pair ratio and
  // bar by position.
  RichtPoissonUit3D(m, poisson_, einden_);
  // 1. Every edited cell of every table of the mode must be readable.
  const bool beton = BetonModus3D(m);
  for (EigenschappenGrid* e : tabellen_) {
    const auto t = static_cast<Tabel3D>(e->Soort());
    const bool betonTabel = t == Tabel3D::BetonDoorsnede || t == Tabel3D::BetonSterkte;
    const bool spanningsTabel = t == Tabel3D::Weerstandsmomenten || t == Tabel3D::Grensspanningen;
    // Tables that the mode does not show are passed over. An unreadable entry there would
    // otherwise block OK with an error in a cell the user cannot see.
    if ((betonTabel && !beton) || (spanningsTabel && beton)) continue;
    // The bars that a generation replaces are passed along, as the text typed in their rows is not
    // what will be stored.
    const std::string f = e->EersteCelFout(VervangenStaven());
    if (f.empty()) continue;
    // The page is turned before the message appears, so the faulty table is in view while the user
    // reads it.
    TabbedNotebook1->setCurrentIndex(PaginaTabel3D(t));
    Uitroep();
    shell_.Fout(f);
    Fout = true;
    return false;
  }
  // 2. The checks, on a copy: a refused OK writes nothing.
  const OKKeuzes3D k{CheckBox1->isChecked(), "XYZ"[std::clamp(RadioGroup1Item(), 0, 2)], CheckBox5->isChecked()};
  // A full copy of the model, on which the pending replacement is carried out as well, so the
  // checks judge the result and not the present state.
  Model proef = m;
  PasVervangingToe(proef);
  // The rows a generation writes take the Poisson's ratio that its E and G give.
  PoissonRij poisson = poisson_;
  // Bars are numbered from 1 and the ratios from 0, so bar 5 fills poisson[4]; numbers outside the
  // list are skipped. The work is done on a local copy, which leaves poisson_ untouched if OK is
  // refused.
  for (const int b : VervangenStaven())
    if (b >= 1 && static_cast<std::size_t>(b) <= poisson.size())
      poisson[static_cast<std::size_t>(b - 1)] =
          PoissonUitEG(StaafWaarde(proef.StEig.SE, b, 0), StaafWaarde(proef.StEig.SE, b, 1));
  // A generation over a range checks the rows it writes; this window's own OK the rest.
  const OKUitkomst3D u = ControleerStaafEigenschappen3D(proef, poisson, k, instellingen(), shell_, GegenereerdeRijen());
  Fout = u.fout;
  if (u.fout) {
    if (u.pagina != Pagina3DOntwerplijst) TabbedNotebook1->setCurrentIndex(u.pagina);
    return false;
  }
  // The design-check data of the check mode: refused, the window that holds them opens.
  if (OntwerpDataGeweigerd(proef, true)) return false;
  // A workbook with changes not taken, or still open: asked about.
  if (werkboek_ && !werkboek_->MagSluiten()) return false;
  // 3. Store and mark the menu item.
  m.KnikEnKip2D = proef.KnikEnKip2D;
  // No refusal follows the storing, so a rejected OK cannot leave the model half written. Apart
  // from the one field taken over just above, the trial copy is dropped, and the values come from
  // the model, the window's ratios and the choices in k.
  OpslaanStaafEigenschappen3D(m, poisson_, k, instellingen(), shell_, &document_.sessie().GetoondeStaafNoten);
  // Written just when the box shows the real tick. With the stresses off it is displayed unticked
  // whatever the model holds, and in mode 1 it is hidden; storing it then would erase the user's
  // earlier choice.
  if (m.SpanningsBerekening3D && ControleWijzeItem3D(m) != 1) ZetKnikVinkje3D(m, CheckBox9->isChecked());
  MaakTabellenOpMaat(m);
  // An optional callback, run when everything has been stored and before the redraw.
  if (Ingevoerd) Ingevoerd();
  shell_.Herteken();
  return true;
}

void StaafEigenschappenVenster3D::NeemOpname() {
  Model& m = model();
  // The copy for Cancel before anything changes the model; then the arrays sized.
  opname_ = std::make_unique<ModelMomentopname>(m, ModelDeel::Eigenschappen);
  // The bar count and the identity of the model are kept beside the snapshot, so that it can be
  // told to which model and how many bars it belongs.
  opnameStaven_ = m.AantalStaven;
  opnameModel_ = m.Identiteit;
  getoondeStaven_ = m.AantalStaven;
  // Read together with the snapshot, because HerstelSchakelaars puts the switches back from this
  // copy.
  schakelaars_ = LeesSchakelaars3D(m);
  poisson_ = OpenStaafEigenschappen3D(m);
  // Must describe the same bars as poisson_ on the line before: RichtPoissonUit3D uses the pair to
  // find out which ratio goes with which bar.
  einden_ = StaafEindenVan(m);
}

void StaafEigenschappenVenster3D::WerkboekIngelezen() {
  EigenschappenVenster::WerkboekIngelezen();
  // The base class has taken in the workbook first, so an open ratio window starts from the new
  // values. Usually the window is absent and nothing happens.
  if (auto* r = findChild<VerhoudingenVenster3D*>(QString(), Qt::FindDirectChildrenOnly)) r->InitierenWaarden();
}

void StaafEigenschappenVenster3D::StavenGekopieerd(int bron, const std::vector<int>& doelen) {
  // The ratio is the window's own (OK derives G from it): the copied G alone would be
  // derived again from the target's old ratio.
  RichtPoissonUit3D(model(), poisson_, einden_);
  const auto n = static_cast<int>(poisson_.size());
  // A source outside the list has no ratio to hand out, and the targets keep theirs.
  if (bron < 1 || bron > n) return;
  for (const int t : doelen) {
    // A number below 1 ends the list, whereas one above the bar count is merely skipped. With ten
    // bars and the targets 3, 12, 5, 0, 7 the bars 3 and 5 get the ratio and bar 7 does not.
    if (t < 1) break;
    if (t <= n) poisson_[static_cast<std::size_t>(t - 1)] = poisson_[static_cast<std::size_t>(bron - 1)];
  }
}

// The reverse of what OK does: here E and G in the model are given and the ratio follows from
// them. It is meant for rows whose stiffnesses were written from outside the table.
void StaafEigenschappenVenster3D::PoissonVanStaven(const std::vector<int>& staven) {
  const Model& m = model();
  // Aligned first, so that position b - 1 in the list really belongs to bar b when it is
  // overwritten.
  RichtPoissonUit3D(m, poisson_, einden_);
  for (const int b : staven)
    if (b >= 1 && static_cast<std::size_t>(b) <= poisson_.size())
      poisson_[static_cast<std::size_t>(b - 1)] = PoissonUitEG(StaafWaarde(m.StEig.SE, b, 0), StaafWaarde(m.StEig.SE, b, 1));
}

// A generation writes E and G directly, so the ratios of those bars have to be derived again;
// without that, OK would compute G back from the old ratio.
void StaafEigenschappenVenster3D::NaGeneratie(const std::set<int>& staven) {
  PoissonVanStaven(std::vector<int>(staven.begin(), staven.end()));
}

void StaafEigenschappenVenster3D::ToonGrensspanningenAlsGetypt(const std::set<int>& staven, const QString& trek,
                                                               const QString& druk) {
  // Two rows are headings. A grid of 12 rows thus has 10 bars, and bar 10 stands in row 11.
  const int n = StringGrid5->RowCount() - 2;
  for (const int b : staven) {
    if (b < 1 || b > n) continue;
    // Puts the text in the cell exactly as it was typed. An empty or blank text means that this
    // limit was not generated, and the cell keeps what it shows.
    if (!trek.trimmed().isEmpty()) StringGrid5->SetCells(1, b + 1, trek);
    if (!druk.trimmed().isEmpty()) StringGrid5->SetCells(2, b + 1, druk);
  }
}

// Puts back the switches that NeemOpname read, among them those that the handlers write to the
// model straight away.
void StaafEigenschappenVenster3D::HerstelSchakelaars() { HerstelSchakelaars3D(model(), schakelaars_); }

QMdiSubWindow* StaafEigenschappenVenster3D::Toon(QMdiArea* werkblad) {
  QMdiSubWindow* sub = ToonVenster(werkblad);
  StringGrid1->setFocus();
  // The first activation: from now on the tabs refuse pages, and the Eurocodes in
  // imperial units are warned against.
  QTimer::singleShot(0, this, [this] {
    Reedsgeopend = true;
    // Runs when the event loop gets its turn, after the window has been shown. Because the timer
    // has the window as its context, it does not fire if the window is destroyed before that.
    const int item = ControleWijzeItem3D(model());
    if ((item == 2 || item == 3) && model().Eenheden[0] != 1) {
      // Turned to the page with the check mode first, so that the setting the warning is about is
      // on screen.
      TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen1);
      shell_.Waarschuwing(Tekst(4153));
    }
  });
  return sub;
}
