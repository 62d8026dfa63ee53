/*
 * Calculates the line loads of snow on a roof and offers them for dragging into a table. The
 * fields are the working state: a change of text goes through Gewijzigd, which checks it and
 * writes the fields that depend on it, whose own change signals carry the calculation on to the
 * three results. Region, zone, altitude and annex lead to sk, the roof angles to the shape
 * coefficients, and Lijnlasten combines both with the remaining factors. The fields must exist
 * before the groups that place them, and the handlers before BeginStand, which relies on them.
 * Region page, region list and annex boxes steer each other, so their signals are blocked while
 * they are brought into line.
 */
#include "design/ui/sneeuwbelastingvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/instellingen.h"
#include "design/ui/rekenlasten.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "model/sessie.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string TSneeuw(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The kind decides the background and cursor of a field. It is also kept as the property kvSoort,
// from which Gewijzigd restores the colour once a red field is readable again.
enum SneeuwVeldSoort { SInvoer = 0, STussen = 1, SResultaat = 2 };

const QColor kSAqua(0, 255, 255), kSGeldGroen(192, 220, 192), kSRood(255, 128, 128);

void ZetSneeuwAchtergrond(QLineEdit* e, const QColor& c) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, c);
  e->setPalette(p);
}

// The region names (texts), by region index.
const int kRegioTekst[AantalSneeuwRegios] = {4254, 4255, 4256, 4257, 4258, 4259, 4260, 4261, 4262, 4263,
                                             4264, 4265, 4266, 4521, 4527, 4529, 4533, 4535, 4537};
// The zone range of each region page (page = index + 1; page 0 the overview).
const char* const kZoneHint[AantalSneeuwRegios + 1] = {
    "",          "(>=1 <=4.5)", "(>=1 <=4.5)",   "(>=1 <=4.5)", "(>=1 <=4)",     "(>=1 <=4)",    "(>=1 <=4.5)",
    "(>=1 <=5)", "(>=1 <=4.5)", "(>=1 <=6.5)",   "(>=I <=VII)", "(>=1 <=4)",     "(>=1 <=5)",    "(>=1 <=3)",
    "(1,1a,2,2a,3)", "(>=1 <=4)", "(A1..C2,D,E)", "(1A,1M,2,3)", "(>=1 <=5.5)",  "(>=2 <=3.5)"};
// The map picture of each page, when one is in the data folder.
const int kKaartNummer[AantalSneeuwRegios + 1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 19, 20, 21, 22};
// The annex box a country page checks (0: none).
const int kPaginaBijlage[AantalSneeuwRegios + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 13, 0, 12, 11, 3, 5, 7, 8, 9, 10};
// The page each annex box selects, by box 1..13.
const int kBijlagePagina[14] = {0, 3, 3, 14, 9, 15, 2, 16, 17, 18, 19, 13, 12, 10};
// Boxes count from 1, so entry 0 is a filler here and in kBijlagePagina.
const int kBijlageTekst[14] = {0, 4520, 4523, 4524, 4525, 4530, 4531, 4532, 4534, 4536, 4538, 4544, 4540, 4542};

QString KaartPad(const Sessie& sessie, int nummer) {
  const std::string naam = "Snow" + std::to_string(nummer) + ".bmp";
  // The data folder goes before the start folder itself; an empty path comes back when neither has
  // the picture, and the map label is then hidden.
  const std::string start = sessie.StartDirectory;
  for (const std::string& p : {start + "/data/" + naam, start + "/" + naam})
    if (QFileInfo::exists(Q(p))) return Q(p);
  return {};
}

// One row of a group: symbol, field, unit and a note; all of them, to show and hide together.
std::vector<QWidget*> SneeuwRij(QWidget* venster, QGridLayout* l, const QString& a, QWidget* veld,
                                const QString& eenheid, const QString& noot = {}) {
  // Taken once, before the widgets are added, because adding to row n raises the count. An empty
  // grid layout already counts one row, so the first row of a group without a header lands on row
  // 1.
  const int n = l->rowCount();
  std::vector<QWidget*> w{new QLabel(a, venster), veld, new QLabel(eenheid, venster)};
  l->addWidget(w[0], n, 0);
  l->addWidget(veld, n, 1);
  l->addWidget(w[2], n, 2);
  if (!noot.isEmpty()) {
    w.push_back(new QLabel(noot, venster));
    l->addWidget(w.back(), n, 3);
  }
  return w;
}

}  // namespace

// The roof of the page with its load arrangement, drawn simply: the slopes, and above
// each a band as high as its shape coefficient.
class SneeuwBelastingVenster::DakTekening : public QWidget {
 public:
  explicit DakTekening(QWidget* ouder) : QWidget(ouder) { setMinimumSize(260, 120); }
  // TekenDak fills these and then asks for a repaint. `pagina` is the roof tab (0 one slope, 1
  // pitched, 2 multi-span) and `geval` the index in the case list.
  int pagina = 0, geval = 0;
  double mu1a = 0.8, mu1b = 0.8, mu2 = 1.6;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A coefficient of 2 would take the height less 50 pixels. At a height of 120 the scale is 35,
    // so μ1 = 0.8 gives a band of 28 pixels.
    const double b = width(), h = height(), voet = h - 12, schaal = (h - 50) / 2.0;
    // The band is a parallelogram that follows the slope, 4 pixels above it; a negative
    // coefficient is drawn with height 0.
    auto band = [&](QPointF a, QPointF c, double mu, const QString& naam) {
      const double d = std::max(mu, 0.0) * schaal;
      QPolygonF v{{a.x(), a.y() - 4}, {c.x(), c.y() - 4}, {c.x(), c.y() - 4 - d}, {a.x(), a.y() - 4 - d}};
      p.setBrush(QColor(200, 220, 255));
      p.setPen(QColor(40, 80, 160));
      p.drawPolygon(v);
      p.drawText(QPointF((a.x() + c.x()) / 2 - 12, std::min(a.y(), c.y()) - 8 - d), naam);
    };
    p.setPen(QPen(Qt::black, 2));
    if (pagina == 0) {
      const QPointF a(20, voet), c(b - 20, voet - 40);
      p.drawLine(a, c);
      band(a, c, mu1a, "μ1");
    } else if (pagina == 1) {
      const QPointF a(20, voet), t(b / 2, voet - 45), c(b - 20, voet);
      p.drawLine(a, t);
      p.drawLine(t, c);
      // Case (i) loads both slopes in full, index 1 halves the left slope and index 2 the right
      // one.
      band(a, t, (geval == 1 ? 0.5 : 1.0) * mu1a, geval == 1 ? "0.5μ1(α1)" : "μ1(α1)");
      band(t, c, (geval == 2 ? 0.5 : 1.0) * mu1b, geval == 2 ? "0.5μ1(α2)" : "μ1(α2)");
    } else {
      // Four slopes of equal width. At a width of 260 each takes 55, which puts the ridges at 75
      // and 185 and the valley at 130; only the two slopes beside the valley get a band.
      const double s = (b - 40) / 4;
      const QPointF a(20, voet), t1(20 + s, voet - 35), v(20 + 2 * s, voet), t2(20 + 3 * s, voet - 35),
          c(b - 20, voet);
      p.drawPolyline(QPolygonF{a, t1, v, t2, c});
      band(t1, v, mu1a, "μ1");
      band(v, t2, mu1b, "μ1");
      p.setPen(QPen(QColor(160, 40, 40), 1, Qt::DashLine));
      const double d = mu2 * schaal;
      p.drawLine(QPointF(t1.x(), voet - 40 - d / 2), QPointF(t2.x(), voet - 40 - d / 2));
      p.drawText(QPointF(v.x() - 10, voet - 44 - d / 2), "μ2");
    }
  }
};

SneeuwBelastingVenster::SneeuwBelastingVenster(InvoerDocument& document, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool), document_(document) {
  setObjectName("TECSneeuwBelastingen");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(TSneeuw(4267)));
  // From here on OpenVenster can find this window, which keeps a second one from being opened.
  MeldOpen(this);
  // The group builders below put these fields in their layouts, so they have to exist first.
  MaakVelden();

  // 1. Title and formula; the roof on the left, the region and the loads on the right.
  auto* r = new QVBoxLayout(this);
  MaakKop(r);
  auto* midden = new QHBoxLayout;
  r->addLayout(midden);
  auto* links = new QVBoxLayout;
  auto* rechts = new QVBoxLayout;
  midden->addLayout(links);
  midden->addLayout(rechts);
  // 2. The roof, its coefficients.
  links->addWidget(MaakDak());
  links->addWidget(MaakFactoren());
  // 3. The region, the annexes.
  rechts->addWidget(MaakRegio());
  rechts->addWidget(MaakBijlagen());
  // 4. The loads to drag.
  rechts->addWidget(MaakLasten());
  links->addStretch();
  rechts->addStretch();
  r->addLayout(MaakKnoppen());

  // 5. What each page shows, the handlers.
  Verbind();
  // 6. The start.
  BeginStand();
}

// The fields, each with its start text and colour.
void SneeuwBelastingVenster::MaakVelden() {
  // No handler is connected yet, so the start texts set off no calculation; BeginStand makes the
  // first one.
  Edit1 = MaakVeld("Edit1", "30", SInvoer);
  Edit9 = MaakVeld("Edit9", "30", SInvoer);
  Edit3 = MaakVeld("Edit3", "0.8", STussen);
  Edit14 = MaakVeld("Edit14", "0.8", STussen);
  Edit10 = MaakVeld("Edit10", "1.6", STussen);
  Edit2 = MaakVeld("Edit2", "1.0", STussen);
  Edit4 = MaakVeld("Edit4", "1.0", STussen);
  Edit5 = MaakVeld("Edit5", "0.0", SInvoer);
  Edit7 = MaakVeld("Edit7", "1", SInvoer);
  Edit6 = MaakVeld("Edit6", "1", STussen);
  Edit12 = MaakVeld("Edit12", "1", STussen);
  Edit8 = MaakVeld("Edit8", "", SResultaat);
  Edit11 = MaakVeld("Edit11", "", SResultaat);
  Edit13 = MaakVeld("Edit13", "", SResultaat);
  Edit7->setMaxLength(8);
}

// The title and the formula.
void SneeuwBelastingVenster::MaakKop(QVBoxLayout* r) {
  auto* titel = new QLabel(Q(TSneeuw(4235)), this);
  titel->setObjectName("Label1");
  QFont vet = titel->font();
  vet.setBold(true);
  vet.setPointSize(vet.pointSize() + 2);
  titel->setFont(vet);
  r->addWidget(titel);
  // By this formula the start values 0.8 · 1.0 · 1.0 · 0.651 · 1 give 0.521 kN per metre.
  r->addWidget(new QLabel(Q("s = μi · Ce · Ct · sk · W  " + TSneeuw(4236)), this));
}

// The roof: its pages, drawing, angles and shape coefficients.
QWidget* SneeuwBelastingVenster::MaakDak() {
  auto* dak = new QGroupBox(Q(TSneeuw(4237)), this);
  dak->setObjectName("GroupBoxDak");
  auto* dl = new QGridLayout(dak);
  PageControl2 = new QTabBar(dak);
  PageControl2->setObjectName("PageControl2");
  PageControl2->setUsesScrollButtons(false);
  // The tab index is cast to DakVorm in Lijnlasten, so the order of the tabs must stay that of the
  // enumeration.
  for (int t : {4250, 4251, 4252}) PageControl2->addTab(Q(TSneeuw(t)));
  dl->addWidget(PageControl2, 0, 0, 1, 4);
  tekening_ = new DakTekening(dak);
  // DakVormGekozen looks the drawing up by this name.
  tekening_->setObjectName("DakTekening");
  dl->addWidget(tekening_, 1, 0, 1, 4);
  // The symbol label is kept because PaginaZichtbaar changes its text: with a single slope the
  // angle has no number.
  labelAlfa1_ = static_cast<QLabel*>(SneeuwRij(this, dl, "α1 =", Edit1, Q(TSneeuw(534)), Q(TSneeuw(4268)))[0]);
  rijAlfa2_ = SneeuwRij(this, dl, "α2 =", Edit9, Q(TSneeuw(534)));
  SneeuwRij(this, dl, "μ1(α1) =", Edit3, "[-]");
  rijMu1b_ = SneeuwRij(this, dl, "μ1(α2) =", Edit14, "[-]");
  rijMu2_ = SneeuwRij(this, dl, "μ2(ᾱ) =", Edit10, "[-]");
  gevalPaneel_ = new QWidget(dak);
  gevalPaneel_->setObjectName("Panel2");
  auto* p2 = new QHBoxLayout(gevalPaneel_);
  p2->setContentsMargins(0, 0, 0, 0);
  ComboBox3 = new QComboBox(gevalPaneel_);
  ComboBox3->setObjectName("ComboBox3");
  ComboBox3->addItems({"(i)", "(ii)", "(iii)"});
  p2->addWidget(ComboBox3);
  p2->addStretch();
  dl->addWidget(gevalPaneel_, dl->rowCount(), 0, 1, 4);
  auto* noot = new QLabel(Q(TSneeuw(4249)), dak);
  noot->setWordWrap(true);
  dl->addWidget(noot, dl->rowCount(), 0, 1, 4);
  return dak;
}

// The exposure and thermal coefficients and the effective width.
QWidget* SneeuwBelastingVenster::MaakFactoren() {
  auto* coef = new QGroupBox(this);
  auto* cl = new QGridLayout(coef);
  ComboBox2 = new QComboBox(coef);
  ComboBox2->setObjectName("ComboBox2");
  for (int t : {4271, 4272, 4273}) ComboBox2->addItem(Q(TSneeuw(t)));
  // Index 1 goes with the start text 1.0 of Edit2. It is set before Verbind connects the list, so
  // the two have to agree by themselves.
  ComboBox2->setCurrentIndex(1);
  SneeuwRij(this, cl, "Ce =", Edit2, "[-]", Q(TSneeuw(4238)));
  cl->addWidget(ComboBox2, cl->rowCount(), 1, 1, 3);
  SneeuwRij(this, cl, "Ct =", Edit4, "[-]", Q(TSneeuw(4239)));
  SneeuwRij(this, cl, Q(TSneeuw(4243)), Edit12, "[m]");
  return coef;
}

// The region: its list and pages, altitude, zone and sk.
QWidget* SneeuwBelastingVenster::MaakRegio() {
  auto* regio = new QGroupBox(Q(TSneeuw(4240)), this);
  regio->setObjectName("GroupBoxRegio");
  auto* rl = new QGridLayout(regio);
  ComboBox1 = new QComboBox(regio);
  ComboBox1->setObjectName("ComboBox1");
  for (int t : kRegioTekst) ComboBox1->addItem(Q(TSneeuw(t)));
  // A combo box selects its first entry as soon as it is filled; the window starts on the
  // overview, where no region is chosen.
  ComboBox1->setCurrentIndex(-1);
  rl->addWidget(ComboBox1, 0, 0, 1, 4);
  PageControl1 = new QTabBar(regio);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setUsesScrollButtons(true);
  // The region tabs scroll: their full row (every region side by side) would make the
  // window as wide as the screen, over the table the loads are dragged into.
  PageControl1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  PageControl1->addTab(Q(TSneeuw(4253)));
  for (int t : kRegioTekst) PageControl1->addTab(Q(TSneeuw(t)));
  rl->addWidget(PageControl1, 1, 0, 1, 4);
  LabelRegio = new QLabel(regio);
  LabelRegio->setObjectName("LabelRegio");
  LabelRegio->setWordWrap(true);
  LabelRegio->setMinimumHeight(LabelRegio->fontMetrics().lineSpacing() * 3);
  rl->addWidget(LabelRegio, 2, 0, 1, 4);
  Kaart = new QLabel(regio);
  Kaart->setObjectName("Kaart");
  rl->addWidget(Kaart, 3, 0, 1, 4);
  SneeuwRij(this, rl, Q(TSneeuw(4241)), Edit5, "[m]");
  LabelZone = new QLabel(regio);
  LabelZone->setObjectName("LabelZone");
  SneeuwRij(this, rl, Q(TSneeuw(4242)), Edit7, "", "");
  // The row just added has an empty unit label; the zone range is laid over it and takes the
  // note's column as well.
  rl->addWidget(LabelZone, rl->rowCount() - 1, 2, 1, 2);
  SneeuwRij(this, rl, "sk =", Edit6, "[kN/m2]");
  return regio;
}

// The annex boxes, each with its handler.
QWidget* SneeuwBelastingVenster::MaakBijlagen() {
  auto* Panel3 = new QGroupBox(Q(TSneeuw(4526)), this);
  Panel3->setObjectName("Panel3");
  auto* bl = new QGridLayout(Panel3);
  for (int k = 1; k <= 13; ++k) {
    CheckBox[static_cast<std::size_t>(k)] = new QCheckBox(Q(TSneeuw(kBijlageTekst[k])), Panel3);
    CheckBox[static_cast<std::size_t>(k)]->setObjectName(Q("CheckBox" + std::to_string(k)));
    // Four boxes to a row: box 5 starts the second row and box 13 stands alone on the fourth.
    bl->addWidget(CheckBox[static_cast<std::size_t>(k)], (k - 1) / 4, (k - 1) % 4);
    // clicked comes from the user only, not from setChecked, so ZetBijlage can set the boxes
    // without coming back here.
    connect(CheckBox[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, [this, k](bool aan) { BijlageGeklikt(k, aan); });
  }
  return Panel3;
}

// The line loads to drag.
QWidget* SneeuwBelastingVenster::MaakLasten() {
  auto* lasten = new QGroupBox(Q(TSneeuw(4246)), this);
  lasten->setObjectName("GroupBoxLasten");
  auto* ll = new QGridLayout(lasten);
  auto* hint = new QLabel(Q(TSneeuw(4244) + TSneeuw(4245)), lasten);
  hint->setWordWrap(true);
  ll->addWidget(hint, 0, 0, 1, 4);
  SneeuwRij(this, ll, "S1 =", Edit8, "[kN/m']");
  rijS2_ = SneeuwRij(this, ll, "S2 =", Edit11, "[kN/m']");
  rijS3_ = SneeuwRij(this, ll, "S3{μ2(ᾱ)} =", Edit13, "[kN/m']");
  auto* proj = new QLabel(Q(TSneeuw(4247)), lasten);
  proj->setWordWrap(true);
  ll->addWidget(proj, ll->rowCount(), 0, 1, 4);
  for (QLineEdit* e : {Edit8, Edit11, Edit13}) e->setToolTip(Q(TSneeuw(4269)));
  return lasten;
}

// Help and Close.
QHBoxLayout* SneeuwBelastingVenster::MaakKnoppen() {
  auto* onder = new QHBoxLayout;
  onder->addStretch();
  BitBtn3 = new QPushButton(Q(TSneeuw(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  BitBtn1 = new QPushButton(Q(TSneeuw(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  // A default button answers Enter by itself only in a QDialog, and this window is a plain
  // QWidget.
  EnterKiestStandaardKnop(this);
  onder->addWidget(BitBtn3);
  onder->addWidget(BitBtn1);
  return onder;
}

// Fields that are hidden keep their text. The calculation therefore chooses by page what it uses,
// and does not go by what is visible.
void SneeuwBelastingVenster::PaginaZichtbaar(int p) {
  const bool twee = p != 0;
  labelAlfa1_->setText(twee ? "α1 =" : "α =");
  for (const auto* r : {&rijAlfa2_, &rijMu1b_, &rijS2_})
    for (QWidget* w : *r) w->setVisible(twee);
  for (const auto* r : {&rijMu2_, &rijS3_})
    for (QWidget* w : *r) w->setVisible(p == 2);
  gevalPaneel_->setVisible(p == 1);
}

void SneeuwBelastingVenster::TekenDak() {
  tekening_->pagina = PageControl2->currentIndex();
  tekening_->geval = ComboBox3->currentIndex();
  // A coefficient that cannot be read is drawn as 0.
  tekening_->mu1a = LeesCalculatorGetal(Edit3->text().toStdString()).value_or(0);
  tekening_->mu1b = LeesCalculatorGetal(Edit14->text().toStdString()).value_or(0);
  tekening_->mu2 = LeesCalculatorGetal(Edit10->text().toStdString()).value_or(0);
  tekening_->update();
}

// The handlers (the roof drawing follows the page, case and coefficients); the result
// fields drag.
void SneeuwBelastingVenster::Verbind() {
  // The search goes by object name and reaches into the group boxes, so a new input field needs a
  // name that starts with "Edit". The three results are left out: Lijnlasten writes them, and
  // nothing is calculated from them.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (e->objectName().startsWith("Edit") && e != Edit8 && e != Edit11 && e != Edit13)
      connect(e, &QLineEdit::textChanged, this, [this, e] {
        Gewijzigd(e);
        TekenDak();
      });
  // The drawing comes last, since DakVormGekozen resets the case and writes the coefficients that
  // it reads.
  connect(PageControl2, &QTabBar::currentChanged, this, [this](int p) {
    PaginaZichtbaar(p);
    DakVormGekozen(p);
    TekenDak();
  });
  connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] {
    Lijnlasten();
    TekenDak();
  });
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
    static const char* const ce[] = {"0.8", "1.0", "1.2"};
    // The change of Edit2 recalculates the loads. A value typed into Edit2 afterwards counts too,
    // while the list stays as it was.
    if (i >= 0 && i <= 2) ZetTekst(Edit2, ce[i]);
  });
  // activated also comes when the same entry is chosen again. The list has no entry for the
  // overview, so region index i is page i + 1.
  connect(ComboBox1, &QComboBox::activated, this, [this](int i) { RegioPaginaGekozen(i + 1); });
  connect(PageControl1, &QTabBar::currentChanged, this, [this](int p) { RegioPaginaGekozen(p); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  // The index of a field here must agree with the array in Geactiveerd, which copies the same text
  // again.
  Sleepbron = new RekenlastSleepBron({Edit8, Edit11, Edit13}, [this](int i) {
    const QLineEdit* bron[] = {Edit8, Edit11, Edit13};
    SneeuwLast = bron[i]->text().toStdString();
  }, this);
}

// The start: region 0, zone 1, altitude 0 (sk 0.651), then the overview page, which leaves
// sk as it is.
void SneeuwBelastingVenster::BeginStand() {
  regio_ = 0;
  // Writing Edit6 sets Sk through its change signal, so this works only after Verbind. It must
  // also precede the overview page, which puts regio_ at -1 and so stops the calculation of sk.
  BerekenSk();
  // Page 0 is current from the moment the tabs were made, so no change signal comes for it and its
  // handlers are called by hand.
  PaginaZichtbaar(0);
  DakVormGekozen(0);
  RegioPaginaGekozen(0);
  TekenDak();
}

// Covers a window destroyed along with its owner, which gets no close event; after a normal close
// this is the second report.
SneeuwBelastingVenster::~SneeuwBelastingVenster() { MeldGesloten(this); }

void SneeuwBelastingVenster::Toon() {
  // The name must be the one closeEvent saves under, or the position is not found again.
  HerstelVensterPositie(this, "ECSneeuwBelastingen");
  ToonOpScherm(this);
}

void SneeuwBelastingVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "ECSneeuwBelastingen");
  // The deletion that follows a close comes later, so the window is reported closed now and
  // OpenVenster does not hand it out in between.
  MeldGesloten(this);
  QWidget::closeEvent(e);
}

bool SneeuwBelastingVenster::event(QEvent* e) {
  // The event still goes on to QWidget; Geactiveerd only acts ahead of it.
  if (e->type() == QEvent::WindowActivate) Geactiveerd();
  return QWidget::event(e);
}

QLineEdit* SneeuwBelastingVenster::MaakVeld(const char* naam, const char* tekst, int soort) {
  auto* e = new QLineEdit(QString::fromLatin1(tekst), this);
  e->setObjectName(naam);
  e->setAlignment(Qt::AlignRight);
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(" 0000.000 ") + 8);
  e->setMaximumWidth(e->fontMetrics().horizontalAdvance(" 00000.0000 ") + 12);
  ZetSneeuwAchtergrond(e, soort == SResultaat ? kSGeldGroen : soort == STussen ? kSAqua : QColor(Qt::white));
  e->setProperty("kvSoort", soort);
  if (soort == SResultaat) e->setCursor(Qt::OpenHandCursor);
  return e;
}

void SneeuwBelastingVenster::ZetTekst(QLineEdit* e, const QString& t) {
  // Setting an equal text would still move the cursor to the end and clear the selection and the
  // undo history.
  if (e->text() != t) e->setText(t);
}

void SneeuwBelastingVenster::Gewijzigd(QLineEdit* e) {
  // The zone goes first and past the number filter below, because under some annexes it holds
  // letters, such as "A1" or "1A".
  if (e == Edit7) {
    ZoneGewijzigd();
    return;
  }
  if (e != Edit6) {
    const std::string gefilterd = GefilterdeCel(e->text().toStdString(), TekensGetalMetSpatie);
    if (Q(gefilterd) != e->text()) {
      // Setting the filtered text calls this method again through the change signal. That inner
      // call does the work, so the outer one stops.
      e->setText(Q(gefilterd));
      return;
    }
  }
  if (e == Edit5) {
    HoogteGewijzigd();
    return;
  }
  const auto w = LeesCalculatorGetal(e->text().toStdString());
  const int soort = e->property("kvSoort").toInt();
  if (soort != SResultaat && e != Edit6)
    ZetSneeuwAchtergrond(e, w ? (soort == STussen ? kSAqua : QColor(Qt::white)) : kSRood);
  if (e == Edit1 || e == Edit9) {
    (e == Edit1 ? Alfa : Alfa_) = w.value_or(0);
    // This ends in Lijnlasten itself, hence the return.
    HoekenEnFactoren();
    return;
  }
  if (e == Edit6) {
    Sk = w.value_or(0);
    // sk of zero or less (no value for the zone) in red bold.
    QFont f = Edit6->font();
    f.setBold(!(Sk > 0));
    Edit6->setFont(f);
    QPalette p = Edit6->palette();
    p.setColor(QPalette::Text, Sk > 0 ? QColor(Qt::black) : QColor(Qt::red));
    Edit6->setPalette(p);
  }
  Lijnlasten();
}

void SneeuwBelastingVenster::HoekenEnFactoren() {
  const int p = PageControl2->currentIndex();
  const auto a1 = LeesCalculatorGetal(Edit1->text().toStdString());
  // A single slope uses its own angle for both, whatever the hidden second field holds.
  const auto a2 = p == 0 ? a1 : LeesCalculatorGetal(Edit9->text().toStdString());
  auto schrijf = [this](QLineEdit* e, std::optional<double> w) { ZetTekst(e, w ? Q(StrFixed(*w, 5, 3)) : QString()); };
  std::optional<double> mu2;
  // μ2 follows the second angle, but in a multi-span roof the mean of both: 20° and 40° give the
  // value for 30°. With the first angle unreadable the second alone counts.
  if (a2) mu2 = SneeuwVormFactor2(*a2);
  if (p == 2 && a1 && a2) mu2 = SneeuwVormFactor2((*a1 + *a2) / 2);
  // A μ2 for an angle outside 0..60° does not exist: the field keeps its value.
  if (mu2) Mu2 = *mu2;
  // An unreadable angle empties its coefficient, which in turn makes Lijnlasten empty the results.
  schrijf(Edit3, a1 ? std::optional(SneeuwVormFactor1(*a1)) : std::nullopt);
  schrijf(Edit14, a2 ? std::optional(SneeuwVormFactor1(*a2)) : std::nullopt);
  schrijf(Edit10, Mu2);
  // Needed even though each changed field already triggered it: those calls may have seen a
  // half-updated set, and when no text changed there was no call at all, as after a change of
  // page.
  Lijnlasten();
}

void SneeuwBelastingVenster::Lijnlasten() {
  auto lees = [](const QLineEdit* e) { return LeesCalculatorGetal(e->text().toStdString()); };
  const int p = PageControl2->currentIndex();
  // Read from the fields and not from members, so a coefficient typed over by hand counts.
  const auto m1 = lees(Edit3), m1b = lees(Edit14), m2 = lees(Edit10), ce = lees(Edit2), ct = lees(Edit4),
             w = lees(Edit12), sk = lees(Edit6);
  // Only what the page uses is required: μ1(α2) from the pitched roof on, μ2 for the multi-span
  // roof alone.
  const bool alles = m1 && ce && ct && w && sk && (p == 0 || m1b) && (p != 2 || m2);
  if (!alles) {
    for (QLineEdit* e : {Edit8, Edit11, Edit13}) ZetTekst(e, "");
    return;
  }
  // The case index is -1 while a list is empty and is then taken as case (i).
  const SneeuwLijnlasten s = BerekenSneeuwLijnlasten(static_cast<DakVorm>(p), std::max(ComboBox3->currentIndex(), 0),
                                                     *m1, m1b.value_or(0), m2.value_or(0), *w, *ce, *ct, *sk);
  ZetTekst(Edit8, Q(StrFixed(s.S1, 6, 3)));
  // A result the page does not have is emptied, so that no load of the previous page remains in a
  // field that was chosen for dragging.
  ZetTekst(Edit11, p == 0 ? QString() : Q(StrFixed(s.S2, 6, 3)));
  ZetTekst(Edit13, p == 2 ? Q(StrFixed(s.S3, 6, 3)) : QString());
}

void SneeuwBelastingVenster::DakVormGekozen(int pagina) {
  // The case list: the three cases of a pitched roof; a multi-span roof has (i) and (ii)
  // in its picture and no choice.
  const bool blok = ComboBox3->blockSignals(true);
  // Emptying and filling the list moves its index to -1 and back to 0. With signals on, each step
  // would calculate loads for a list that is not complete.
  ComboBox3->clear();
  if (pagina == 1)
    ComboBox3->addItems({"(i)", "(ii)", "(iii)"});
  else
    ComboBox3->addItems({"(i)", "(ii)"});
  ComboBox3->setCurrentIndex(0);
  ComboBox3->blockSignals(blok);
  // The blocked list does not report its return to the first case, so the drawing is told
  // directly.
  if (auto* tekening = static_cast<DakTekening*>(findChild<QWidget*>("DakTekening"))) {
    tekening->geval = 0;
    tekening->update();
  }
  HoekenEnFactoren();
}

void SneeuwBelastingVenster::BerekenSk() {
  if (regio_ < 0 || regio_ >= AantalSneeuwRegios) return;  // the overview: sk stays
  std::optional<double> sk;
  // An unreadable altitude or zone leaves sk without a value; it is then written as 0.000, which
  // Gewijzigd shows in red bold. The zone is passed both as number and as text, for the annexes
  // that name their zones.
  if (geldigA_ && geldigZ_) sk = GrondSneeuwBelasting(regio_, Z, Edit7->text().toStdString(), A, bijlagen_);
  ZetTekst(Edit6, Q(StrFixed(sk.value_or(0.0), 6, 3)));
}

void SneeuwBelastingVenster::ZoneGewijzigd() {
  std::string tekst = Edit7->text().toStdString();
  // Under these annexes the zone text may hold letters and is left as typed; otherwise all but
  // number characters are filtered out.
  const bool benoemd = bijlagen_.Duits || bijlagen_.Belgisch || bijlagen_.Frans || bijlagen_.Italiaans ||
                       bijlagen_.Zweeds || bijlagen_.Fins || bijlagen_.Tsjechisch;
  if (!benoemd) {
    const std::string gefilterd = GefilterdeCel(tekst, TekensGetalMetSpatie);
    if (gefilterd != tekst) {
      Edit7->setText(Q(gefilterd));
      return;
    }
  }
  const ZoneLezing z = LeesSneeuwZone(tekst, Z, bijlagen_);
  geldigZ_ = z.geldig;
  Z = z.Z;
  // The German zones 1a and 2a share their number with 1 and 2. The difference is kept in the
  // annex flags, which go along to GrondSneeuwBelasting.
  if (bijlagen_.Duits) bijlagen_.DuitseAZone = z.DuitseAZone;
  // Under the French, Italian and Czech annexes the field stays white whatever is typed; an
  // invalid zone shows there through sk alone.
  ZetSneeuwAchtergrond(Edit7, geldigZ_ || bijlagen_.Frans || bijlagen_.Italiaans || bijlagen_.Tsjechisch ? QColor(Qt::white) : kSRood);
  if (z.herschrijven) {
    const QString t = Q(StrFixed(Z, 4, 2));
    // Writes the accepted zone back with two decimals, 4.5 as "4.50". The comparison ends the
    // recursion: the inner call finds the text already equal and goes on to sk.
    if (Edit7->text() != t) {
      Edit7->setText(t);
      return;
    }
  }
  BerekenSk();
}

void SneeuwBelastingVenster::HoogteGewijzigd() {
  const auto w = LeesCalculatorGetal(Edit5->text().toStdString());
  geldigA_ = w.has_value();
  ZetSneeuwAchtergrond(Edit5, geldigA_ ? QColor(Qt::white) : kSRood);
  if (w) {
    // An altitude outside the bounds of the annex is replaced by the bound. The new text calls
    // this method again, and that call calculates sk. An unreadable text leaves A at its last
    // value.
    A = BegrensHoogte(*w, bijlagen_);
    if (A != *w) {
      Edit5->setText(Q(StrFixed(A, 4, 2)));
      return;
    }
  }
  BerekenSk();
}

void SneeuwBelastingVenster::VeldenAanUit() {
  const bool overzicht = pagina_ == 0;
  const SneeuwBijlagen& b = bijlagen_;
  // A disabled field still counts: its text goes into sk and ZetBijlage can still write it. Only
  // typing is stopped.
  Edit5->setEnabled(!overzicht && !b.Nederlands && !b.Deens && !b.Zweeds && !b.Fins && !b.Tsjechisch);
  Edit7->setEnabled(!overzicht && !b.Nederlands && !b.Belgisch && !b.Deens);
}

void SneeuwBelastingVenster::ZetBijlage(int k) {
  // 1. At most one box checked; the flags follow the boxes.
  bijlage_ = k;
  for (int i = 1; i <= 13; ++i) {
    QCheckBox* c = CheckBox[static_cast<std::size_t>(i)];
    const bool blok = c->blockSignals(true);
    c->setChecked(i == k);
    c->blockSignals(blok);
  }
  // Boxes 4, 5, 11 and 12 set no flag, so with them sk is calculated from the region, zone and
  // altitude with every annex flag off.
  SneeuwBijlagen b;
  b.Nederlands = k == 1, b.Belgisch = k == 2, b.Duits = k == 3, b.Deens = k == 6, b.Frans = k == 7,
  b.Italiaans = k == 8, b.Zweeds = k == 9, b.Fins = k == 10, b.Tsjechisch = k == 13;
  const bool wasDuits = bijlagen_.Duits;
  // The flags must be in place before a text is written below: the change signal of Edit7 runs
  // ZoneGewijzigd, which without the French flag would filter "A1" as a number.
  bijlagen_ = b;
  VeldenAanUit();
  // 2. What the annex sets when it is checked.
  switch (k) {
    case 1:
      ZetTekst(Edit5, "0.00");
      Z = 4.5;
      ZetTekst(Edit7, Q(StrFixed(Z, 4, 2)));
      ZoneGewijzigd();
      break;
    case 2:
      // The altitude was entered under another annex, so it is brought down when this one is
      // chosen.
      if (A > 700) ZetTekst(Edit5, "700.00");
      break;
    case 3:
      // Only on the change to this annex is the zone brought to a whole number of 1 to 3: 4.5
      // becomes 4 and then 3. Clicking the box selects its page first and so may come here twice;
      // the second time the text is left alone.
      if (!wasDuits) {
        Z = std::clamp(std::trunc(Z), 1.0, 3.0);
        ZetTekst(Edit7, Q(StrInt(static_cast<long long>(Z))));
      }
      ZoneGewijzigd();
      break;
    case 7: ZetTekst(Edit7, "A1"); break;
    case 8: ZetTekst(Edit7, "1A"); break;
    case 9: ZetTekst(Edit7, "1"); break;
    case 10: ZetTekst(Edit7, "2"); break;
    case 11:
    case 12: ZetTekst(Edit7, "1"); break;
    case 13: ZetTekst(Edit7, "I"); break;
    default: break;
  }
  // When the text was already the one wanted, no change signal came; the zone still has to be read
  // again under the new flags.
  ZoneGewijzigd();
}

void SneeuwBelastingVenster::RegioPaginaGekozen(int pagina) {
  // Page tabs and region list both lead here; `bezig_` keeps a call from starting inside another.
  if (bezig_ || pagina < 0 || pagina > AantalSneeuwRegios) return;
  bezig_ = true;
  pagina_ = pagina;
  const bool blok = PageControl1->blockSignals(true);
  PageControl1->setCurrentIndex(pagina);
  PageControl1->blockSignals(blok);
  const bool blok1 = ComboBox1->blockSignals(true);
  // The overview gives -1, which leaves the list without a choice.
  ComboBox1->setCurrentIndex(pagina - 1);
  ComboBox1->blockSignals(blok1);
  LabelZone->setText(kZoneHint[pagina]);
  // 1. The page: the region, where its zone is read, and a map picture when there is one.
  std::string tekst = pagina == 0 ? TSneeuw(9763)
                                  : TSneeuw(kRegioTekst[pagina - 1]) + " " + kZoneHint[pagina] + "\n" +
                                        TSneeuw(pagina >= 9 && pagina != 11 ? 9762 : 9761);
  LabelRegio->setText(Q(tekst));
  const QString pad = KaartPad(document_.sessie(), kKaartNummer[pagina]);
  Kaart->setPixmap(pad.isEmpty() ? QPixmap() : QPixmap(pad).scaledToWidth(240, Qt::SmoothTransformation));
  Kaart->setVisible(!pad.isEmpty());
  // 2. The annex of a country page; a CEN page unchecks them (the Danish, Dutch and
  //    Belgian annexes stay on their own region).
  const int eigen = kPaginaBijlage[pagina];
  // Set before the annex, because ZetBijlage already calculates sk for this region. The overview
  // gives -1, at which BerekenSk leaves sk alone.
  regio_ = pagina - 1;
  if (eigen)
    ZetBijlage(eigen);
  else if (!(pagina == 2 && bijlage_ == 6) && !(pagina == 3 && (bijlage_ == 1 || bijlage_ == 2)))
    ZetBijlage(0);
  else
    VeldenAanUit();
  // Needed for the branch that keeps the annex: it only enables fields and calculates nothing.
  BerekenSk();
  bezig_ = false;
}

void SneeuwBelastingVenster::BijlageGeklikt(int k, bool aan) {
  if (k < 1 || k > 13) return;
  if (!aan) {
    // Unchecking a box leaves the region page and the zone text as they are; sk follows from the
    // same region without an annex.
    ZetBijlage(0);
    BerekenSk();
    return;
  }
  // Checking a box selects its region first, then sets the annex.
  const int pagina = kBijlagePagina[k];
  if (pagina_ != pagina) RegioPaginaGekozen(pagina);
  // Boxes 1, 2 and 6 belong to pages that set no annex of their own, so this call is what checks
  // them.
  ZetBijlage(k);
  BerekenSk();
}

void SneeuwBelastingVenster::Geactiveerd() {
  if (bijlagen_.Nederlands) {
    // The Dutch zone is fixed and its field disabled, so both the number and the text are put back
    // to 4.50.
    Z = 4.5;
    ZetTekst(Edit7, Q(StrFixed(Z, 4, 2)));
  }
  VeldenAanUit();
  // The roof page anew: a pitched roof is back at case (i), and the line loads follow.
  DakVormGekozen(PageControl2->currentIndex());
  // The chosen load field carries what it shows now, not what it showed when pressed.
  const QLineEdit* bron[] = {Edit8, Edit11, Edit13};
  // Before the first press the index is -1 and SneeuwLast stays as it was. After a change of page
  // the chosen field may be empty, and a drop then finds no load.
  if (const int i = Sleepbron->Gekozen(); i >= 0 && i < 3) SneeuwLast = bron[i]->text().toStdString();
}
