/*
 * Calculates wind loads on a bar as a chain that runs through the text fields themselves. A
 * changed text enters Gewijzigd, which stores its number and starts steps in Stap; a step writes
 * its outcome with Schrijf into another field, whose change signal carries the chain on to the
 * three result fields. A value passed by Schrijf is rounded to three decimals, and a missing input
 * empties the fields that depend on it. The chain needs the connections of Verbind, so BeginStand
 * comes after it. The cs·cd window joins in by writing Edit12.
 */
#include "design/ui/windbelastingvenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/instellingen.h"
#include "design/sneeuwbelasting.h"
#include "design/ui/rekenlasten.h"
#include "design/ui/structuurfactorvenster.h"
#include "design/windbelasting.h"
#include "model/model.h"
#include "model/modeltypes.h"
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

std::string TWind(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The kind is kept in the kvSoort property of a field and settles its colour in Kleuren. An empty
// WindInvoer field turns red; an empty field of the other kinds keeps its colour and just shows
// that there is no value.
enum WindVeldSoort { WindInvoer = 0, WindTussen = 1, WindResultaat = 2 };

const QColor kAqua(0, 255, 255), kGeldGroen(192, 220, 192), kRood(255, 128, 128);

/// The end of the drag note: the tables that take a result. A 3D model has no block loads:
/// its distributed and arbitrary bar loads take them.
int WindNaarTabelTekst(const Model& m) { return m.ProgrammaModus == "Kalvo2D" ? 4289 : 9082; }

void ZetAchtergrond(QLineEdit* e, const QColor& c) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, c);
  e->setPalette(p);
}

// The units beside the fields.
const char* const kWindMs = "[m/s]";
const char* const kWindM = "[m]";
const char* const kWindKNm2 = "[kN/m2]";
const char* const kWindKNm = "[kN/m']";

// A group of the window in `kolom`: one article, its rows in a grid.
QGridLayout* WindGroep(QWidget* venster, QVBoxLayout* kolom, int titel, const char* naam) {
  auto* g = new QGroupBox(Q(TWind(titel)), venster);
  g->setObjectName(naam);
  auto* l = new QGridLayout(g);
  kolom->addWidget(g);
  return l;
}

// One row of a group: symbol, field, unit and a note.
void WindRij(QWidget* venster, QGridLayout* l, const QString& symbool, QWidget* veld, const QString& eenheid,
             const QString& noot = {}) {
  // A new QGridLayout already reports one row, so the first row lands at index 1 and row 0 stays
  // empty. The order of the calls is the order on the screen.
  const int n = l->rowCount();
  l->addWidget(new QLabel(symbool, venster), n, 0);
  l->addWidget(veld, n, 1);
  l->addWidget(new QLabel(eenheid, venster), n, 2);
  if (!noot.isEmpty()) l->addWidget(new QLabel(noot, venster), n, 3);
}

// The formula of a group, under its rows.
void WindFormule(QWidget* venster, QGridLayout* l, const QString& tekst) {
  auto* f = new QLabel(tekst, venster);
  f->setStyleSheet("font-style: italic");
  l->addWidget(f, l->rowCount(), 0, 1, 4);
}

}  // namespace

WindBelastingVenster::WindBelastingVenster(InvoerDocument& document, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool), document_(document) {
  setObjectName("TECWindbelasting");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(TWind(4275)));
  MeldOpen(this);

  // 1. The fields, each with its start text and colour, and the choosers.
  MaakVelden();
  MaakKeuzes();

  // 2. The layout: one group per article, symbol, field and unit on a row, the group's
  //    formula under it.
  auto* r = new QVBoxLayout(this);
  auto* kolommen = new QHBoxLayout;
  auto* links = new QVBoxLayout;
  auto* rechts = new QVBoxLayout;
  kolommen->addLayout(links);
  kolommen->addLayout(rechts);
  r->addLayout(kolommen);
  MaakBasisSnelheid(links);
  MaakGemiddeldeWind(links);
  MaakStuwdruk(links);
  MaakBouwwerkFactor(links);
  MaakNettoDruk(rechts);
  MaakKrachtFactor(rechts);
  MaakWrijving(rechts);
  links->addStretch();
  rechts->addStretch();
  r->addLayout(MaakKnoppen());

  // 3. The handlers.
  Verbind();
  // 4. The start.
  BeginStand();
}

// The fields, each with its start text and colour, and the values they show.
void WindBelastingVenster::MaakVelden() {
  Edit1 = MaakVeld("Edit1", "25", WindInvoer);
  Edit2 = MaakVeld("Edit2", "1", WindInvoer);
  Edit3 = MaakVeld("Edit3", "1", WindInvoer);
  Edit4 = MaakVeld("Edit4", "25", WindTussen);
  Edit6 = MaakVeld("Edit6", "10", WindInvoer);
  Edit8 = MaakVeld("Edit8", "0.003", WindInvoer);
  Edit9 = MaakVeld("Edit9", "1", WindInvoer);
  Edit5 = MaakVeld("Edit5", "1", WindInvoer);
  Edit10 = MaakVeld("Edit10", "1", WindInvoer);
  Edit7 = MaakVeld("Edit7", "25", WindTussen);
  Edit11 = MaakVeld("Edit11", "1.25", WindInvoer);
  Edit13 = MaakVeld("Edit13", "1", WindInvoer);
  Edit14 = MaakVeld("Edit14", "1", WindTussen);
  Edit15 = MaakVeld("Edit15", "1", WindInvoer);
  Edit16 = MaakVeld("Edit16", "1", WindInvoer);
  Edit17 = MaakVeld("Edit17", "1", WindTussen);
  Edit18 = MaakVeld("Edit18", "1", WindTussen);
  Edit19 = MaakVeld("Edit19", "1", WindInvoer);
  Edit12 = MaakVeld("Edit12", "1", WindInvoer);
  Edit20 = MaakVeld("Edit20", "1", WindTussen);
  Edit21 = MaakVeld("Edit21", "1", WindTussen);
  Edit22 = MaakVeld("Edit22", "1", WindResultaat);
  Edit23 = MaakVeld("Edit23", "1", WindInvoer);
  Edit24 = MaakVeld("Edit24", "1", WindResultaat);
  Edit25 = MaakVeld("Edit25", "0.01", WindInvoer);
  Edit26 = MaakVeld("Edit26", "1", WindResultaat);
  // The numbers behind the start texts, set by hand because no handler is connected yet. lv is not
  // among them: step 4 supplies it.
  Vb_0 = 25, Cdir = 1, Cseason = 1, Vb = 25, Z = 10, Z0 = 0.003, Zmin = 1, Cr = 1, C0 = 1, Vm = 25, RhoAir = 1.25,
  K1 = 1, qp = 1, Cpe = 1, Cpi = 1, We = 1, Wi = 1, W = 1, CsCd = 1, Fe = 1, Fi = 1, Ftot = 1, Cf = 1, Fw = 1,
  Cfr = 0.01, Ffr = 1;
}

// The terrain category and the friction surface, the cs·cd button, the note of a height
// above zmax.
void WindBelastingVenster::MaakKeuzes() {
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  // The position in the list is the index that TerreinGekozen gives to TerreinCategorie, so the
  // order matters. The same holds for the surfaces in ComboBox2 and WrijvingsCoefficient.
  ComboBox1->addItems({"O", "I", "II", "III", "IV"});
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setEditable(true);
  for (int t : {4303, 4304, 4305}) ComboBox2->addItem(Q(TWind(t)));
  SpeedButton2 = new QToolButton(this);
  SpeedButton2->setObjectName("SpeedButton2");
  SpeedButton2->setText("...");
  SpeedButton2->setToolTip(Q(TWind(4295)));
  LabelBuitenBereik = new QLabel(Q(TWind(9760)), this);
  LabelBuitenBereik->setObjectName("LabelBuitenBereik");
  LabelBuitenBereik->setStyleSheet("color: red; font-weight: bold");
  LabelBuitenBereik->setWordWrap(true);
  LabelBuitenBereik->hide();
}

// The basic wind velocity (article 4.2).
void WindBelastingVenster::MaakBasisSnelheid(QVBoxLayout* kolom) {
  QGridLayout* g1 = WindGroep(this, kolom, 4276, "GroupBox1");
  WindRij(this, g1, "vb,0 =", Edit1, kWindMs);
  WindRij(this, g1, "cdir =", Edit2, {}, Q(TWind(4302)));
  WindRij(this, g1, "cseason =", Edit3, {}, Q(TWind(4302)));
  WindRij(this, g1, "vb =", Edit4, kWindMs);
  WindFormule(this, g1, "vb = cdir · cseason · vb,0");
}

// The mean wind at the height (article 4.3).
void WindBelastingVenster::MaakGemiddeldeWind(QVBoxLayout* kolom) {
  QGridLayout* g2 = WindGroep(this, kolom, 4277, "GroupBox2");
  WindRij(this, g2, Q(TWind(4283)), ComboBox1, {});
  WindRij(this, g2, Q(TWind(4280)), Edit6, kWindM);
  WindRij(this, g2, Q(TWind(4281)), Edit8, kWindM);
  WindRij(this, g2, Q(TWind(4282)), Edit9, kWindM);
  WindRij(this, g2, "cr(z) =", Edit5, {});
  WindRij(this, g2, "c0(z) =", Edit10, {});
  WindRij(this, g2, "vm(z) =", Edit7, kWindMs);
  g2->addWidget(LabelBuitenBereik, g2->rowCount(), 0, 1, 4);
  WindFormule(this, g2, "cr(z) = kr · ln(z / z0),  kr = 0.19 · (z0 / 0.05)^0.07,  z ≥ zmin");
  WindFormule(this, g2, "vm(z) = cr(z) · c0(z) · vb");
}

// The peak velocity pressure (article 4.5).
void WindBelastingVenster::MaakStuwdruk(QVBoxLayout* kolom) {
  QGridLayout* g3 = WindGroep(this, kolom, 4278, "GroupBox3");
  WindRij(this, g3, "ρair =", Edit11, "[kg/m3]");
  WindRij(this, g3, "kI =", Edit13, {}, Q(TWind(4286)));
  WindRij(this, g3, "qp(z) =", Edit14, kWindKNm2);
  WindFormule(this, g3, "qp(z) = [1 + 7 · Iv(z)] · ½ · ρair · vm²(z),  Iv(z) = kI / (c0(z) · ln(z / z0))");
}

// The structural factor cs·cd with the button of its window.
void WindBelastingVenster::MaakBouwwerkFactor(QVBoxLayout* kolom) {
  QGridLayout* g5 = WindGroep(this, kolom, 4279, "GroupBox5");
  auto* cscd = new QHBoxLayout;
  cscd->addWidget(Edit12);
  cscd->addWidget(SpeedButton2);
  auto* cscdVak = new QWidget(this);
  cscdVak->setLayout(cscd);
  cscd->setContentsMargins(0, 0, 0, 0);
  WindRij(this, g5, "cs·cd =", cscdVak, {});
}

// The net load Qtot of external and internal pressure (article 5.3 (2)).
void WindBelastingVenster::MaakNettoDruk(QVBoxLayout* kolom) {
  QGridLayout* g4 = WindGroep(this, kolom, 4287, "GroupBox4");
  // The sign of both coefficients: pressure towards the face positive, suction negative.
  WindRij(this, g4, "cpe =", Edit15, {}, Q(TWind(9080)));
  WindRij(this, g4, "cpi =", Edit16, {}, Q(TWind(9080)));
  WindRij(this, g4, "we =", Edit17, kWindKNm2);
  WindRij(this, g4, "wi =", Edit18, kWindKNm2);
  WindRij(this, g4, Q(TWind(4285)), Edit19, kWindM);
  WindRij(this, g4, "Qe =", Edit20, kWindKNm);
  WindRij(this, g4, "Qi =", Edit21, kWindKNm);
  WindRij(this, g4, "Qtot =", Edit22, kWindKNm);
  WindFormule(this, g4, "we = qp · cpe,  wi = qp · cpi");
  WindFormule(this, g4, "Qe = cs·cd · we · w,  Qi = wi · w");
  WindFormule(this, g4, Q(TWind(9081)));
  WindFormule(this, g4, Q(TWind(4288) + TWind(WindNaarTabelTekst(document_.model()))));
  WindFormule(this, g4, Q(TWind(4291)));
}

// The load Qw from a force coefficient (article 5.3 (3)).
void WindBelastingVenster::MaakKrachtFactor(QVBoxLayout* kolom) {
  QGridLayout* g6 = WindGroep(this, kolom, 4292, "GroupBox6");
  WindRij(this, g6, "cf =", Edit23, {});
  WindRij(this, g6, "Qw =", Edit24, kWindKNm);
  WindFormule(this, g6, "Qw = cs·cd · cf · qp · w");
  WindFormule(this, g6, Q(TWind(4290) + TWind(WindNaarTabelTekst(document_.model()))));
  WindFormule(this, g6, Q(TWind(4291)));
}

// The friction load Qfr along the bar.
void WindBelastingVenster::MaakWrijving(QVBoxLayout* kolom) {
  QGridLayout* g7 = WindGroep(this, kolom, 4293, "GroupBox7");
  WindRij(this, g7, "cfr =", Edit25, {});
  g7->addWidget(ComboBox2, g7->rowCount(), 0, 1, 4);
  WindRij(this, g7, "Qfr =", Edit26, kWindKNm);
  WindFormule(this, g7, "Qfr = cfr · qp · w");
  Label4294 = new QLabel(Q(TWind(4294)), this);
  Label4294->setObjectName("Label4294");
  g7->addWidget(Label4294, g7->rowCount(), 0, 1, 4);
  Label4294->setVisible(document_.model().ProgrammaModus == "Kalvo2D");
}

// Help and Close.
QHBoxLayout* WindBelastingVenster::MaakKnoppen() {
  auto* onder = new QHBoxLayout;
  onder->addStretch();
  BitBtn3 = new QPushButton(Q(TWind(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  BitBtn1 = new QPushButton(Q(TWind(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  EnterKiestStandaardKnop(this);
  onder->addWidget(BitBtn3);
  onder->addWidget(BitBtn1);
  return onder;
}

// The handlers: every field change runs its steps; the result fields drag.
void WindBelastingVenster::Verbind() {
  // Connected after MaakVelden, so that the start texts do not run the chain while part of the
  // fields has yet to be made.
  for (QLineEdit* e : velden_) connect(e, &QLineEdit::textChanged, this, [this, e] { Gewijzigd(e); });
  Edit12->installEventFilter(this);
  connect(ComboBox1, &QComboBox::currentTextChanged, this, &WindBelastingVenster::TerreinGekozen);
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, &WindBelastingVenster::OppervlakGekozen);
  connect(SpeedButton2, &QToolButton::clicked, this, &WindBelastingVenster::CsCdClick);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  // Both lists must keep the same order, since i is used as a position: 0 is Qtot, 1 is Qw, 2 is
  // Qfr. Friction works along the bar, hence LoodrechtStaaf is false for 2. The load is taken as
  // the text then on the screen.
  Sleepbron = new RekenlastSleepBron({Edit22, Edit24, Edit26}, [this](int i) {
    const QLineEdit* bron[] = {Edit22, Edit24, Edit26};
    Windlast = bron[i]->text().toStdString();
    LoodrechtStaaf = i != 2;
  }, this);
}

// The start: step 3, then terrain category O (z0 and zmin written, which runs the chain
// from step 2 on), then step 10.
void WindBelastingVenster::BeginStand() {
  // Step 3 writes vm as "25.000" over the start text "25". That difference is enough to raise the
  // change signal, so qp and the loads are calculated from the start values.
  Stap(3);
  // The box already stands at index 0 since it was filled, and choosing 0 again gives no signal.
  // Going through -1 makes the next line a real change that reaches TerreinGekozen.
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setCurrentIndex(0);
  Stap(10);
  Kleuren();
}

WindBelastingVenster::~WindBelastingVenster() { MeldGesloten(this); }

void WindBelastingVenster::Toon() {
  HerstelVensterPositie(this, "ECWindbelasting");
  ToonOpScherm(this);
}

void WindBelastingVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "ECWindbelasting");
  // Closed explicitly so that its closeEvent runs and saves its position; a child merely deleted
  // with this window would skip that. The call comes back in CsCdGesloten, which clears the
  // pointer.
  if (BepalingCsCd) BepalingCsCd->close();
  MeldGesloten(this);
  QWidget::closeEvent(e);
}

QLineEdit* WindBelastingVenster::MaakVeld(const char* naam, const char* tekst, int soort) {
  auto* e = new QLineEdit(QString::fromLatin1(tekst), this);
  e->setObjectName(naam);
  e->setAlignment(Qt::AlignRight);
  e->setProperty("kvSoort", soort);
  velden_.push_back(e);
  // Room for "31.650" and a little more.
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(" 0000.000 ") + 8);
  e->setMaximumWidth(e->fontMetrics().horizontalAdvance(" 00000.0000 ") + 12);
  if (soort == WindResultaat) {
    e->setToolTip(Q(TWind(4288) + TWind(WindNaarTabelTekst(document_.model()))));
    e->setCursor(Qt::OpenHandCursor);
  }
  return e;
}

bool WindBelastingVenster::IsRood(const QLineEdit* e) const { return e->palette().color(QPalette::Base) == kRood; }

// The later rule wins: first the colour of the kind, then aqua for cs·cd while its window is open,
// then red. An empty cs·cd is thus red even with that window open.
void WindBelastingVenster::Kleuren() {
  const bool cscdVenster = !BepalingCsCd.isNull();
  for (QLineEdit* e : velden_) {
    const int soort = e->property("kvSoort").toInt();
    QColor c = soort == WindResultaat ? kGeldGroen : soort == WindTussen ? kAqua : QColor(Qt::white);
    if (e == Edit12 && cscdVenster) c = kAqua;
    const bool leeg = !LeesCalculatorGetal(e->text().toStdString());
    if (soort == WindInvoer && leeg) c = kRood;
    // The three heights turn red together, because it is their combination that gives no cr; step
    // 2 sets the flag when the three numbers are present.
    if (hoogteRood_ && (e == Edit6 || e == Edit8 || e == Edit9)) c = kRood;
    if (c0Rood_ && e == Edit10) c = kRood;
    ZetAchtergrond(e, c);
  }
}

void WindBelastingVenster::Schrijf(QLineEdit* e, std::optional<double> w) {
  // An infinite or undefined outcome becomes an empty text, so it does not travel down the chain
  // as a number.
  const QString tekst = w && std::isfinite(*w) ? Q(StrFixed(*w, 6, 3)) : QString();
  // An equal text gives no signal and the chain does not go on from here. A different one runs
  // Gewijzigd for that field before setText returns: cr 1.2657 is written as 1.266 and read back,
  // so with c0 1 and vb 25 the next step gives vm 31.650, not 31.643.
  if (e->text() != tekst) e->setText(tekst);
}

void WindBelastingVenster::Gewijzigd(QLineEdit* e) {
  // 1. Only the characters of a number; a comma is the decimal point.
  const std::string gefilterd = GefilterdeCel(e->text().toStdString(), TekensGetalMetSpatie);
  if (Q(gefilterd) != e->text()) {
    e->setText(Q(gefilterd));
    return;
  }
  const std::optional<double> w = LeesCalculatorGetal(gefilterd);
  // 2. Into the field, then the steps that follow from it.
  auto zet = [&](std::optional<double>& veld, std::initializer_list<int> stappen) {
    veld = w;
    for (int s : stappen) Stap(s);
  };
  // The three factors of vb are read together, then step 1 runs. A calculated field such as vb can
  // also be typed over; that number counts until the step that writes the field runs again.
  if (e == Edit1 || e == Edit2 || e == Edit3) {
    Vb_0 = LeesCalculatorGetal(Edit1->text().toStdString());
    Cdir = LeesCalculatorGetal(Edit2->text().toStdString());
    Cseason = LeesCalculatorGetal(Edit3->text().toStdString());
    Stap(1);
  } else if (e == Edit4) zet(Vb, {3});
  else if (e == Edit5) zet(Cr, {3});
  else if (e == Edit10) zet(C0, {3});
  else if (e == Edit6) zet(Z, {2, 3});
  else if (e == Edit8) zet(Z0, {2, 3});
  else if (e == Edit9) zet(Zmin, {2, 3});
  else if (e == Edit7) zet(Vm, {4});
  else if (e == Edit11) zet(RhoAir, {4});
  else if (e == Edit13) zet(K1, {4});
  else if (e == Edit14) zet(qp, {5, 6, 10, 11});
  else if (e == Edit15) zet(Cpe, {5});
  else if (e == Edit16) zet(Cpi, {6});
  else if (e == Edit17) zet(We, {7});
  else if (e == Edit18) zet(Wi, {8});
  else if (e == Edit19) zet(W, {7, 8, 10, 11});
  else if (e == Edit20) zet(Fe, {9});
  else if (e == Edit21) zet(Fi, {9});
  else if (e == Edit12) zet(CsCd, {7, 10});
  else if (e == Edit23) zet(Cf, {10});
  else if (e == Edit25) zet(Cfr, {11});
  else if (e == Edit22) Ftot = w;
  else if (e == Edit24) Fw = w;
  else if (e == Edit26) Ffr = w;
  // Last, because the steps may have changed hoogteRood_ and c0Rood_. Nested calls paint as well,
  // but the outermost one paints with the final state.
  Kleuren();
}

// Runs one calculation: n picks the formula, the members supply the inputs, and Schrijf starts
// what follows. Calling a step twice in a row does no harm, as the second call finds its text
// already there; a new height does this with step 3.
void WindBelastingVenster::Stap(int n) {
  // A step whose inputs are not all there has no value; its field is left empty.
  auto alle = [](std::initializer_list<const std::optional<double>*> v) {
    for (const auto* x : v)
      if (!*x) return false;
    return true;
  };
  switch (n) {
    case 1:
      Schrijf(Edit4, alle({&Cdir, &Cseason, &Vb_0}) ? std::optional(BasisWindsnelheid(*Cdir, *Cseason, *Vb_0)) : std::nullopt);
      break;
    case 2: {
      std::optional<double> cr;
      if (alle({&Z, &Z0, &Zmin})) cr = Ruwheidsfactor(*Z, *Z0, *Zmin);
      // The warning looks at z alone and does not block the calculation. A z equal to WindZmax
      // gives no warning.
      const bool boven = Z && *Z > WindZmax;
      LabelBuitenBereik->setVisible(boven);
      hoogteRood_ = alle({&Z, &Z0, &Zmin}) && !cr;
      Schrijf(Edit5, cr);
      break;
    }
    case 3:
      Schrijf(Edit7, alle({&Cr, &C0, &Vb}) ? std::optional(GemiddeldeWindsnelheid(*Cr, *C0, *Vb)) : std::nullopt);
      break;
    case 4: {
      // lv has no field in this window that would show or clear it. Without the reset the cs·cd
      // window could go on reading a value from earlier inputs.
      lv.reset();
      if (alle({&Z, &Z0, &Zmin, &K1, &C0})) lv = TurbulentieIntensiteit(*Z, *Z0, *Zmin, *K1, *C0);
      // c0 stands in the divisor of Iv, so 0 leaves no value; the flag turns the c0 field red.
      c0Rood_ = C0 && *C0 == 0;
      // By the formulas on the screen, z 10, z0 0.003, c0 1 and kI 1 give Iv = 1 / 8.112 = 0.1233.
      // With vm 31.650 and ρair 1.25, qp is 1.863 · 0.625 · 1001.7 = 1166 N/m2, written as 1.166.
      Schrijf(Edit14, lv && alle({&Vm, &RhoAir}) ? std::optional(PiekStuwdruk(*Vm, *lv, *RhoAir)) : std::nullopt);
      break;
    }
    case 5: Schrijf(Edit17, alle({&qp, &Cpe}) ? std::optional(ExterneWinddruk(*qp, *Cpe)) : std::nullopt); break;
    case 6: Schrijf(Edit18, alle({&qp, &Cpi}) ? std::optional(InterneWinddruk(*qp, *Cpi)) : std::nullopt); break;
    case 7:
      // cs·cd counts for the external pressure alone; step 8 leaves it out for the internal one.
      Schrijf(Edit20, alle({&CsCd, &We, &W}) ? std::optional(ExterneLijnlast(*CsCd, *We, *W)) : std::nullopt);
      break;
    case 8: Schrijf(Edit21, alle({&Wi, &W}) ? std::optional(InterneLijnlast(*Wi, *W)) : std::nullopt); break;
    case 9: Schrijf(Edit22, alle({&Fe, &Fi}) ? std::optional(TotaleLijnlast(*Fe, *Fi)) : std::nullopt); break;
    case 10:
      Schrijf(Edit24, alle({&CsCd, &Cf, &qp, &W}) ? std::optional(KrachtLijnlast(*CsCd, *Cf, *qp, *W)) : std::nullopt);
      break;
    case 11:
      // With cfr 0.01, qp 1.166 and w 1 the load is 0.01166; the field shows 0.012, and that text
      // is what a drag takes.
      Schrijf(Edit26, alle({&Cfr, &qp, &W}) ? std::optional(WrijvingsLijnlast(*Cfr, *qp, *W)) : std::nullopt);
      break;
    default: break;
  }
}

// Called from the closeEvent of the cs·cd window, which still exists at that moment. The pointer
// is therefore cleared by hand; otherwise CsCdClick would show a window about to be deleted and
// Edit12 would stay aqua.
void WindBelastingVenster::CsCdGesloten() {
  BepalingCsCd = nullptr;
  Kleuren();
}

void WindBelastingVenster::TerreinGekozen(const QString& tekst) {
  // The box can be typed in, so the text may match no item; findText then gives -1. Without a
  // category for the index, z0 and zmin stay as they are.
  const int i = ComboBox1->findText(tekst.trimmed(), Qt::MatchExactly);
  const auto t = TerreinCategorie(i);
  if (!t) return;
  // z0 and zmin written; their changes run steps 2 and 3 and all that follows.
  Schrijf(Edit8, t->z0);
  Schrijf(Edit9, t->zmin);
  // If both texts were already right, neither field gave a signal and step 2 would not have run.
  Stap(2);
}

void WindBelastingVenster::OppervlakGekozen(int i) {
  const auto cfr = WrijvingsCoefficient(i);
  if (!cfr) return;
  const QString tekst = Q(StrFixed(*cfr, 4, 2));
  if (Edit25->text() != tekst) Edit25->setText(tekst);
}

// Waits for the loss of focus because a number being typed passes below the minimum: on the way to
// 0.9 the field holds 0. Once left, 0.8 becomes 0.8500, which runs steps 7 and 10. An empty field
// has no CsCd and stays empty. The event is handed on, so the field still handles it itself.
bool WindBelastingVenster::eventFilter(QObject* o, QEvent* e) {
  // The structural factor is at least 0.85 once its field is left.
  if (o == Edit12 && e->type() == QEvent::FocusOut && CsCd && *CsCd < CsCdMinimum)
    Edit12->setText(Q(StrFixed(CsCdMinimum, 6, 4)));
  return QWidget::eventFilter(o, e);
}

void WindBelastingVenster::CsCdClick() {
  // There is one cs·cd window at a time; an open one comes to the front with its inputs as they
  // are.
  if (BepalingCsCd) {
    BepalingCsCd->show();
    BepalingCsCd->raise();
    BepalingCsCd->activateWindow();
    return;
  }
  BepalingCsCd = new StructuurFactorVenster(*this);
  // The constructor may already have rewritten Edit12, but BepalingCsCd was not assigned then, so
  // that repaint took the window for closed. This one gives the field its aqua.
  Kleuren();
  BepalingCsCd->Toon();
}
