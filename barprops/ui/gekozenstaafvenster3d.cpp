/*
 * Shows one bar's stored values as editable text and writes them back, copies them to other bars
 * or deletes the bar. The constructor fills two small grids from EenStaafTeksten3D; Opslaan
 * collects the same cells in the same order and hands them to OpslaanEenStaaf3D, whose false
 * result stops both OKClick and KopieerClick. After a change both refresh the
 * StaafEigenschappenVenster3D if one is open, then have the shell redraw. The window registers
 * itself on construction and unregisters on destruction, so that OpenStaafVenster3D can replace an
 * earlier one.
 */
#include "barprops/ui/gekozenstaafvenster3d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "barprops/kopieerstaaf.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/nummering.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"


std::string GekozenStaafVenster3D::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

namespace {

// Rows 0 and 1 are the fixed headings (name and unit), so the single data row of the three is row
// 2, which the constructor fills and Opslaan reads.
StringGrid* Tabel(QWidget* ouder, const char* naam, int kolommen) {
  auto* g = new StringGrid(ouder);
  g->setObjectName(naam);
  g->SetFixedRows(2);
  g->SetFixedCols(0);
  g->SetColCount(kolommen);
  g->SetRowCount(3);
  for (int k = 0; k < kolommen; ++k) {
    g->SetColWidth(k, 110);
    g->ZetTekens(k, TekensGetalMetSpatie);
  }
  return g;
}

QLabel* Limoen(const QString& tekst, QWidget* ouder) {
  auto* l = new QLabel(tekst, ouder);
  l->setStyleSheet("background: lime; padding: 1px 4px;");
  return l;
}

}  // namespace

GekozenStaafVenster3D::GekozenStaafVenster3D(InvoerDocument& document, Shell& shell, int staaf, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), shell_(shell), staaf_(staaf) {
  MeldOpen(this);
  setObjectName("TForm112");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(2061)));
  setToolTip(Q(Tekst(2061)));
  const Model& m = model();
  // Bars count from 1 and the arrays from 0: bar 5 is at index 4. The size checks below leave the
  // description blank and the nodes 0 when an array is too short.
  const std::size_t k = static_cast<std::size_t>(staaf - 1);
  auto* v = new QVBoxLayout(this);
  auto* kop = new QLabel(Q(Tekst(2062)), this);
  kop->setObjectName("Header1");
  kop->setStyleSheet("font-weight: bold;");
  v->addWidget(kop);
  // 1. The bar: number, description, nodes.
  auto* rij = new QHBoxLayout();
  rij->addWidget(new QLabel(Q(Tekst(2292)), this));
  Label6 = Limoen(Q(StrInt(staaf, 3)), this);
  Label6->setObjectName("Label6");
  rij->addWidget(Label6);
  Label3 = new QLabel(k < m.StEig.STAAFTYPE.size() ? Q(m.StEig.STAAFTYPE[k]) : QString(), this);
  Label3->setObjectName("Label3");
  rij->addWidget(Label3, 1);
  v->addLayout(rij);
  auto* knopen = new QHBoxLayout();
  const std::array<int, 2> kn = k < m.StaafKnopen.size() ? m.StaafKnopen[k] : std::array<int, 2>{0, 0};
  MaskEdit8 = new QLineEdit(QString::number(kn[0]), this);
  MaskEdit8->setObjectName("MaskEdit8");
  MaskEdit9 = new QLineEdit(QString::number(kn[1]), this);
  MaskEdit9->setObjectName("MaskEdit9");
  for (QLineEdit* e : {MaskEdit8, MaskEdit9}) {
    e->setReadOnly(true);
    e->setMaximumWidth(70);
    e->setStyleSheet("background: lime;");
  }
  knopen->addWidget(new QLabel(Q(Tekst(2074)), this));
  knopen->addWidget(MaskEdit8);
  knopen->addWidget(new QLabel(Q(Tekst(2075)), this));
  knopen->addWidget(MaskEdit9);
  knopen->addStretch(1);
  v->addLayout(knopen);

  // 2. The two tables: headings and the bar's values.
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  StringGrid1 = Tabel(this, "StringGrid1", 3);
  StringGrid2 = Tabel(this, "StringGrid2", 5);
  const bool si = m.Eenheden[0] == 1;
  const std::string L = LengteEenheidTekst(m.Eenheden), F = KrachtEenheidTekst(m.Eenheden);
  const std::string kop1[] = {Tekst(739), Tekst(746), Tekst(862)};
  const std::string eenh1[] = {si ? "  [kg/m3]" : "  [lb/in3]", "  [" + F + "/" + L + "2]", "  [-]"};
  for (int c = 0; c < 3; ++c) StringGrid1->ZetCel(c, 0, kop1[c]), StringGrid1->ZetCel(c, 1, eenh1[c]);
  const std::string kop2[] = {Tekst(744), Tekst(3065), Tekst(3068), Tekst(3069), "  " + Tekst(3070)};
  const std::string eenh2[] = {"  [" + L + "2]", "  [" + L + "4]", "  [" + L + "4]", "  [" + L + "4]", Tekst(534)};
  for (int c = 0; c < 5; ++c) StringGrid2->ZetCel(c, 0, kop2[c]), StringGrid2->ZetCel(c, 1, eenh2[c]);
  const EenStaafWaarden3D w = EenStaafTeksten3D(m, staaf, instellingen().UitvoerEmachtFormaat);
  // The order of these pointers ties each column to its field. Opslaan lists the fields in the
  // same order, and the headings above must follow it too.
  const std::string* waarden1[] = {&w.Dichtheid, &w.EModulus, &w.Poisson};
  for (int c = 0; c < 3; ++c) StringGrid1->ZetCel(c, 2, *waarden1[c]);
  const std::string* waarden2[] = {&w.A, &w.Ixx, &w.Iyy, &w.Izz, &w.Beta};
  for (int c = 0; c < 5; ++c) StringGrid2->ZetCel(c, 2, *waarden2[c]);
  for (StringGrid* g : {StringGrid1, StringGrid2}) {
    KolommenOpKopBreedte(g);
    g->setMinimumSize(g->VolledigeMaat(1));
    g->setMaximumHeight(g->VolledigeMaat(1).height());
  }
  TabbedNotebook1->addTab(StringGrid1, Q(Tekst(3044)));
  TabbedNotebook1->addTab(StringGrid2, Q(Tekst(3045)));
  // The page choice is passed on to the table window when that is open. It is looked up at each
  // change, because it can be closed or reopened meanwhile.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [](int p) {
    if (auto* open = OpenVenster<StaafEigenschappenVenster3D>()) open->TabbedNotebook1->setCurrentIndex(p);
  });
  v->addWidget(TabbedNotebook1, 1);
  CheckBox1 = new QCheckBox(Q(Tekst(2063)), this);
  CheckBox1->setObjectName("CheckBox1");
  v->addWidget(CheckBox1);

  // 3. The copy.
  auto* kopie = new QGridLayout();
  auto* l7 = new QLabel(Q(Tekst(4123)), this);
  l7->setStyleSheet("font-weight: bold;");
  kopie->addWidget(l7, 0, 0, 1, 4);
  kopie->addWidget(new QLabel(Q(Tekst(3004) + std::to_string(staaf)), this), 1, 0);
  kopie->addWidget(new QLabel(Q(Tekst(4112)), this), 1, 1);
  // The list starts as the whole model, for example "1-12" with 12 bars, so it has to be narrowed
  // to copy to fewer.
  MaskEdit1 = new QLineEdit(Q("1-" + std::to_string(m.AantalStaven)), this);
  MaskEdit1->setObjectName("MaskEdit1");
  kopie->addWidget(MaskEdit1, 1, 2);
  kopie->addWidget(new QLabel(Q(Tekst(4113)), this), 1, 3);
  kopie->addWidget(new QLabel(Q(Tekst(1023)), this), 2, 0, 1, 4);
  BitBtn4 = new QPushButton(Q(Tekst(4114)), this);
  BitBtn4->setObjectName("BitBtn4");
  kopie->addWidget(BitBtn4, 3, 0, 1, 2);
  v->addLayout(kopie);
  // textEdited fires for typing and not for setText, so writing the filtered text back does not
  // call this again. It is written only when it differs, because setText moves the cursor to the
  // end.
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (Q(s) != t) MaskEdit1->setText(Q(s));
  });

  // 4. OK, Cancel.
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  v->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &GekozenStaafVenster3D::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn4, &QPushButton::clicked, this, &GekozenStaafVenster3D::KopieerClick);
  resize(sizeHint());
  HerstelVensterPositie(this, "Form112");
}

GekozenStaafVenster3D::~GekozenStaafVenster3D() {
  MeldGesloten(this);
}

// Hands the texts of both data rows to OpslaanEenStaaf3D for staaf_. On a false result callers go
// no further: OKClick leaves the window open and KopieerClick copies nothing.
bool GekozenStaafVenster3D::Opslaan() {
  EenStaafWaarden3D w;
  std::string* waarden1[] = {&w.Dichtheid, &w.EModulus, &w.Poisson};
  for (int c = 0; c < 3; ++c) *waarden1[c] = StringGrid1->Cel(c, 2);
  std::string* waarden2[] = {&w.A, &w.Ixx, &w.Iyy, &w.Izz, &w.Beta};
  for (int c = 0; c < 5; ++c) *waarden2[c] = StringGrid2->Cel(c, 2);
  StringGrid1->SluitEditor();
  StringGrid2->SluitEditor();
  return OpslaanEenStaaf3D(model(), staaf_, w, instellingen(), shell_);
}

void GekozenStaafVenster3D::OKClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    // The window is modeless, so bars can disappear while it is open. With staaf_ 12 and only 10
    // bars left it closes without writing.
    if (staaf_ < 1 || staaf_ > m.AantalStaven) {
      close();
      return;
    }
    // Deleting skips Opslaan, so edits in the cells are dropped with the bar.
    if (CheckBox1->isChecked()) {
      // The bar goes from every per-bar table; the bars after it move up.
      VerwijderenStaaf(m, staaf_);
      if (auto* open = OpenVenster<StaafEigenschappenVenster3D>()) open->VernieuwClick();
    } else {
      if (!Opslaan()) return;
      if (auto* open = OpenVenster<StaafEigenschappenVenster3D>()) {
        open->PoissonVanStaven({staaf_});
        open->VernieuwClick();
      }
    }
    shell_.Herteken();
    // WA_DeleteOnClose makes Qt delete the window later, from the event loop, so this handler can
    // still finish.
    close();
  });
}

void GekozenStaafVenster3D::KopieerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    // The source bar is stored first, because KopieerEenStaaf3D gets only the model and bar
    // numbers and no cell texts.
    if (!Opslaan()) return;
    bool fout = false;
    // laatste is the last valid index in lijst, not a count: 2 gives three targets, and the
    // starting -1 gives none.
    std::int32_t laatste = -1;
    TBereik lijst;
    LeesGeneratieInvoer(MaskEdit1->text().toStdString(), fout, laatste, lijst, m.AantalStaven, instellingen(), shell_);
    if (fout) return;
    std::vector<int> doelen;
    for (std::int32_t i = 0; i <= laatste; ++i) doelen.push_back(lijst[static_cast<std::size_t>(i)]);
    // Called before staaf_ is added to doelen below, so the source is no extra target of its own
    // copy. It can still be one when the typed list names it, as the default list does.
    KopieerEenStaaf3D(m, staaf_, doelen);
    if (auto* open = OpenVenster<StaafEigenschappenVenster3D>()) {
      doelen.push_back(staaf_);  // its own ratio, as saved above
      open->PoissonVanStaven(doelen);
      open->VernieuwClick();
    }
    shell_.Herteken();
    shell_.Informatie(Tekst(4119));
  });
}

// A plain QWidget lacks the default-button handling of a QDialog, so Enter and Escape are handled
// here. The method sees a key when the focused child leaves it unhandled.
void GekozenStaafVenster3D::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    OKClick();
    return;
  }
  QWidget::keyPressEvent(e);
}

// OK, Cancel and Escape all arrive here through close(), so each stores the position, under the
// section the constructor restores from.
void GekozenStaafVenster3D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form112");
  e->accept();
}

GekozenStaafVenster3D* OpenStaafVenster3D(InvoerDocument& document, Shell& shell, int staaf, QWidget* ouder) {
  // Checked before the old window is closed, so a refused number leaves that one open.
  if (staaf < 1 || staaf > document.model().AantalStaven) return nullptr;
  SluitOpenVenster<GekozenStaafVenster3D>();
  auto* v = new GekozenStaafVenster3D(document, shell, staaf, ouder);
  v->show();
  v->raise();
  return v;
}
