/*
 * Keeps the outline, the holes and the last result of a section calculation, and steers the input,
 * drawing and choice windows around them. BerekenClick is the centre: it pulls the points from an
 * open input window, computes, stores the result and then refreshes or opens the windows that use
 * it. The display and the hand-over to a 3D generator work from that stored result and do nothing
 * with it until a calculation has succeeded.
 */
#include "sections/ui/veelhoekdoorsnedevenster.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "core/shell.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "sections/ui/sectieontvangers.h"
#include "sections/ui/traagheidsmomentkeuzevenster.h"
#include "sections/ui/veelhoekinvoervenster.h"
#include "sections/ui/veelhoektekeningvenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

constexpr const char* kVdMasker = " 0.0000E+00;-0.0000E+00";

// Names the length unit from the first two unit codes: 1 and 4 give "mm", 1 and 3 give "m", and
// with a first code other than 1 a second code of 2 gives "ft", else "in". The input window's
// constructor makes the same choice for its column headings, so a change here belongs there too.
std::string VdLengte(const TEenheden& e) {
  return e[0] == 1 ? (e[1] == 2 || e[1] == 4 ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
}

}  // namespace

std::string VeelhoekDoorsnedeVenster::Tekst(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

// The dimension is fixed here from the program mode and is not followed afterwards; it decides how
// a result is handed on.
VeelhoekDoorsnedeVenster::VeelhoekDoorsnedeVenster(InvoerDocument& document, Shell& shell, SectieOntvangers ontvangers,
                                                   QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool),
      document_(document),
      shell_(shell),
      ontvangers_(std::move(ontvangers)),
      drieD_(document.model().ProgrammaModus == "Kalvo3D") {
  MeldOpen(this);
  setObjectName("TKV2_Doorsnede");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(1020)));
  auto* v = new QVBoxLayout(this);
  auto* kop = new QHBoxLayout;
  kop->addWidget(new QLabel(Q(Tekst(1019)), this));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  kop->addWidget(Edit1, 1);
  v->addLayout(kop);
  Uitslag = new QLabel(this);
  Uitslag->setObjectName("Uitslag");
  Uitslag->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Uitslag->setMinimumWidth(380);
  // ToonUitkomst lines up its columns with spaces, which needs a fixed-width font.
  QFont f("Courier New");
  f.setStyleHint(QFont::Monospace);
  Uitslag->setFont(f);
  v->addWidget(Uitslag, 1);
  auto* knoppen = new QHBoxLayout;
  // Each call adds its button to the row at once, so the order of the calls below is the order on
  // screen.
  auto knop = [this, knoppen](const char* naam, const std::string& tekst) {
    auto* b = new QPushButton(Q(tekst), this);
    b->setObjectName(naam);
    knoppen->addWidget(b);
    return b;
  };
  BitBtn2 = knop("BitBtn2", Tekst(9886));
  BitBtn1 = knop("BitBtn1", Tekst(9885));
  BitBtn3 = knop("BitBtn3", Tekst(9887));
  BitBtn5 = knop("BitBtn5", Tekst(9888));
  BitBtn5->setVisible(drieD_);
  // Stays off until the first successful calculation; a later refused one does not switch it off
  // again, as the earlier result is still held.
  BitBtn5->setEnabled(false);
  knoppen->addStretch(1);
  BitBtn4 = knop("BitBtn4", Tekst(364));
  BitBtn1->setDefault(true);
  v->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BerekenClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, &VeelhoekDoorsnedeVenster::InvoerClick);
  connect(BitBtn3, &QPushButton::clicked, this, &VeelhoekDoorsnedeVenster::TekeningClick);
  connect(BitBtn5, &QPushButton::clicked, this, &VeelhoekDoorsnedeVenster::NaarGeneratorClick);
  connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
  ToonUitkomst();
  EnterKiestStandaardKnop(this);
  HerstelVensterPositie(this, "KV2_Doorsnede");
}

VeelhoekDoorsnedeVenster::~VeelhoekDoorsnedeVenster() { MeldGesloten(this); }

// Gives no entry or exactly one, so a caller must test for empty before taking the first line.
std::vector<std::string> VeelhoekDoorsnedeVenster::Omschrijving() const {
  const std::string t = Edit1->text().toStdString();
  if (t.empty()) return {};
  return {t};
}

void VeelhoekDoorsnedeVenster::InvoerClick() {
  // An input window already open is brought forward rather than replaced, which keeps the cells
  // typed in it.
  if (auto* oud = OpenVenster<VeelhoekInvoerVenster>()) {
    oud->raise();
    oud->activateWindow();
    return;
  }
  // The new window fills its tables from these points. Edits come back only when BerekenClick
  // reads the window while it is open.
  auto* w = new VeelhoekInvoerVenster(document_, Omtrek, Gaten, this);
  ToonOpScherm(w);
  ZetNaast(w, this);
}

bool VeelhoekDoorsnedeVenster::BerekenClick() {
  // 1. The open coordinate tables are read first; a refused cell stops here.
  if (auto* invoer = OpenVenster<VeelhoekInvoerVenster>()) {
    // Lees empties its outputs before it parses, so it gets local ones; a refused cell then leaves
    // Omtrek and Gaten as they were.
    Veelhoek o;
    std::vector<Veelhoek> g;
    std::string fout;
    if (!invoer->Lees(o, g, fout)) {
      shell_.Fout(fout);
      return false;
    }
    Omtrek = std::move(o);
    Gaten = std::move(g);
  }
  // 2. The section.
  VeelhoekUitkomst u;
  // The result goes into a local too: a refused section leaves the previous result, its display
  // and berekend_ unchanged.
  switch (BerekenVeelhoekDoorsnede(Omtrek, Gaten, u)) {
    case VeelhoekFout::TeWeinigPunten:
      shell_.Fout(Tekst(9889));
      return false;
    case VeelhoekFout::GeenOppervlak:
      shell_.Fout(Tekst(9890));
      return false;
    case VeelhoekFout::Geen:
      break;
  }
  uitkomst_ = u;
  berekend_ = true;
  ToonUitkomst();
  BitBtn5->setEnabled(true);
  if (auto* t = OpenVenster<VeelhoekTekeningVenster>()) t->update();
  // 3. In 2D the choice of principal moment hands the section on.
  if (!drieD_) {
    // The old question goes first. Its close event saves its position, which the new window's
    // constructor then restores, and the new constructor raises the session flag again.
    if (auto* oud = OpenVenster<TraagheidsmomentKeuzeVenster>()) oud->close();
    ToonOpScherm(new TraagheidsmomentKeuzeVenster(document_, shell_, this));
  }
  return true;
}

void VeelhoekDoorsnedeVenster::ToonUitkomst() {
  if (!berekend_) {
    Uitslag->setText(QString());
    return;
  }
  const VeelhoekUitkomst& u = uitkomst_;
  const TEenheden& e = document_.model().Eenheden;
  const std::string l = VdLengte(e);
  auto regel = [](const std::string& kop, double x, const std::string& eenheid) {
    std::string k = kop;
    // Pads a short heading to 34 characters, so "W1 max" gets 28 spaces; a longer one is kept
    // whole and pushes its number to the right.
    if (k.size() < 34) k.resize(34, ' ');
    return k + FormatFloat(kVdMasker, x) + " " + eenheid + "\n";
  };
  std::string t;
  // The power is appended to the unit's name: "mm" gives "[mm2]" here, "[mm4]" for moments and
  // "[mm3]" for moduli.
  t += regel(Tekst(744), u.Oppervlak, "[" + l + "2]");
  t += regel(Tekst(9893) + " X", u.xZwaartepunt, "[" + l + "]");
  t += regel(Tekst(9893) + " Y", u.yZwaartepunt, "[" + l + "]");
  t += regel(Tekst(824) + " I1", u.I1, "[" + l + "4]");
  t += regel(Tekst(824) + " I2", u.I2, "[" + l + "4]");
  t += regel(Tekst(9894), u.Hoek, "");
  t += regel("W1 max", u.W1Max, "[" + l + "3]");
  t += regel("W1 min", u.W1Min, "[" + l + "3]");
  t += regel("W2 min", u.W2Min, "[" + l + "3]");
  t += regel("W2 max", u.W2Max, "[" + l + "3]");
  Uitslag->setText(Q(t));
}

void VeelhoekDoorsnedeVenster::TekeningClick() {
  if (auto* oud = OpenVenster<VeelhoekTekeningVenster>()) {
    oud->update();
    oud->raise();
    return;
  }
  auto* t = new VeelhoekTekeningVenster(this);
  ToonOpScherm(t);
  ZetNaast(t, this);
}

void VeelhoekDoorsnedeVenster::NaarGeneratorClick() {
  // The method is public, so it can be reached without the button that is disabled before a
  // calculation.
  if (!berekend_) return;
  const VeelhoekUitkomst& u = uitkomst_;
  auto m = [](double x) { return FormatFloat(kVdMasker, x); };
  const std::vector<GeneratorVeld> velden = {
      {"MaskEdit10", m(u.Oppervlak)}, {"MaskEdit8", m(u.I1)},     {"MaskEdit6", m(u.I2)},
      {"MaskEdit13", m(u.W1Max)},     {"MaskEdit14", m(u.W1Min)}, {"MaskEdit15", m(u.W2Min)},
      {"MaskEdit16", m(u.W2Max)},     {"MaskEdit7", ""},          {"MaskEdit9", "???"}};
  // An empty receiver and a generator that is not open end in the same error. The 0.0 passes no
  // out-of-plane moment, which is a 2D matter.
  if (ontvangers_.NaarGenerator && ontvangers_.NaarGenerator(true, velden, 0.0))
    shell_.Informatie(Tekst(3735));
  else
    shell_.Fout(Tekst(2216));
}

void VeelhoekDoorsnedeVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "KV2_Doorsnede");
  // These windows work on this one's data, so they close with it; closing them explicitly also
  // lets the choice window save its position. The casts give the list one pointer type, and a
  // window that is not open yields null.
  for (QWidget* w : {static_cast<QWidget*>(OpenVenster<VeelhoekInvoerVenster>()),
                     static_cast<QWidget*>(OpenVenster<VeelhoekTekeningVenster>()),
                     static_cast<QWidget*>(OpenVenster<TraagheidsmomentKeuzeVenster>())})
    if (w) w->close();
  MeldGesloten(this);
  e->accept();
}
