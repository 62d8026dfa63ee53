/*
 * Turns the calculator's last result into one 2D section record that bends about the chosen
 * principal axis, and gives it to the first receiver that is open. The result, the description and
 * the receivers are read from the calculator when OK is pressed, so the calculator must outlive
 * this window, which is its child. The session flag raised by the constructor spans the time the
 * question is open.
 */
#include "sections/ui/traagheidsmomentkeuzevenster.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "sections/ui/sectieontvangers.h"
#include "sections/ui/veelhoekdoorsnedevenster.h"
#include "sections/ui/veelhoektekeningvenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string TkTekst(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

TraagheidsmomentKeuzeVenster::TraagheidsmomentKeuzeVenster(InvoerDocument& document, Shell& shell,
                                                           VeelhoekDoorsnedeVenster* calculator)
    : QWidget(calculator, Qt::Tool | Qt::WindowStaysOnTopHint),
      document_(document),
      shell_(shell),
      calculator_(calculator) {
  MeldOpen(this);
  setObjectName("TKeuzeTraagheidsmoment");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(TkTekst(4033)));
  auto* v = new QVBoxLayout(this);
  RadioButton1 = new QRadioButton(Q(TkTekst(824) + " I1"), this);
  RadioButton1->setObjectName("RadioButton1");
  // Each opening starts at I1; an earlier choice kept in the calculator is not read back.
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(Q(TkTekst(824) + " I2"), this);
  RadioButton2->setObjectName("RadioButton2");
  v->addWidget(RadioButton1);
  v->addWidget(RadioButton2);
  auto* h = new QHBoxLayout;
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TkTekst(363)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setEnabled(HelpBeschikbaar(this));
  h->addStretch(1);
  h->addWidget(BitBtn1);
  h->addWidget(BitBtn2);
  v->addLayout(h);
  connect(BitBtn1, &QPushButton::clicked, this, &TraagheidsmomentKeuzeVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  document_.sessie().SectieNaarGeneratie = true;
  EnterKiestStandaardKnop(this);
  HerstelVensterPositie(this, "KeuzeTraagheidsmoment");
}

// Also covers destruction without a close event, as when the parent is deleted; after a normal
// close this is the second sign-off.
TraagheidsmomentKeuzeVenster::~TraagheidsmomentKeuzeVenster() { MeldGesloten(this); }

void TraagheidsmomentKeuzeVenster::OKClick() {
  // 1. The choice and the values it takes; the other moment goes out of the plane.
  const bool I1 = RadioButton1->isChecked();
  calculator_->TraagheidsmomentI1 = I1;
  const VeelhoekUitkomst& u = calculator_->Uitkomst();
  TNodeData2D d;
  const auto naam = calculator_->Omschrijving();
  // Without a description the record keeps its default name.
  if (!naam.empty()) d.BeschrijvingProfiel = naam.front();
  d.Oppervlak = u.Oppervlak;
  d.Traagheidsmoment = I1 ? u.I1 : u.I2;
  // The pairs are crossed on purpose of the axis: I1 puts W1Max on top and W1Min below, I2 puts
  // W2Min on top and W2Max below. Moment and moduli must come from the same axis.
  d.WSTBoven = I1 ? u.W1Max : u.W2Min;
  d.WSTOnder = I1 ? u.W1Min : u.W2Max;
  const double uitVlak = I1 ? u.I2 : u.I1;
  // Set before a receiver is tried, so the model gets the other moment even when neither window is
  // open.
  document_.model().KnikEnKip2D.IMomUitvlak = uitVlak;
  // 2. The open composer takes one row more; 3. or else the open generator its four boxes.
  const SectieOntvangers& o = calculator_->Ontvangers();
  // Receivers may be empty, and calling an empty std::function throws, so each is tested before
  // its call. An open composer takes precedence over a generator.
  if (o.SamenstellerOpen && o.SamenstellerOpen(false)) {
    if (o.NaarSamensteller2D) o.NaarSamensteller2D({d}, false, {uitVlak});
    if (auto* t = OpenVenster<VeelhoekTekeningVenster>()) t->close();
    shell_.Informatie(TkTekst(3734));
  } else {
    // Five significant digits, with a leading space where a negative number has its sign: 1234.5
    // becomes " 1.2345E+03".
    auto m = [](double x) { return FormatFloat(" 0.0000E+00;-0.0000E+00", x); };
    const std::vector<GeneratorVeld> velden = {{"MaskEdit5", m(d.Oppervlak)}, {"MaskEdit6", m(d.Traagheidsmoment)},
                                               {"MaskEdit7", m(d.WSTBoven)},  {"MaskEdit8", m(d.WSTOnder)}};
    // False means no generator took the texts; then no message appears, and the steps below still
    // run.
    if (o.NaarGenerator && o.NaarGenerator(false, velden, uitVlak))
      shell_.Informatie(TkTekst(3735));
  }
  // 5. The width column of the bar properties does not apply to the section handed on.
  if (o.BreedteNvt2D) o.BreedteNvt2D();
  // 6. Only OK ends the hand-over; the close box leaves it set.
  document_.sessie().SectieNaarGeneratie = false;
  // Deletion on close is deferred by Qt, so returning from this click handler still finds the
  // object alive.
  close();
}

void TraagheidsmomentKeuzeVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "KeuzeTraagheidsmoment");
  MeldGesloten(this);
  e->accept();
}
