/*
 * Takes eight numbers, adds the wind values that the parent window holds at that moment, and
 * writes the resulting cs·cd as text into the parent's own field. An edit passes through
 * Gewijzigd, which cleans the text and stores the number; a radio button goes straight to
 * ProcedureClick, where calculation, red marking and output sit together. ResultaatGewijzigd hands
 * on a computed and a typed result alike. A missing number is an empty optional, so 0 still counts
 * as present.
 */
#include "design/ui/structuurfactorvenster.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/instellingen.h"
#include "design/sneeuwbelasting.h"
#include "design/ui/windbelastingvenster.h"
#include "design/windbelasting.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string TCsCd(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

const QColor kCsCdAqua(0, 255, 255), kCsCdRood(255, 128, 128);

void ZetCsCdAchtergrond(QLineEdit* e, const QColor& c) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, c);
  e->setPalette(p);
}

}  // namespace

StructuurFactorVenster::StructuurFactorVenster(WindBelastingVenster& wind) : QWidget(&wind, Qt::Tool), wind_(wind) {
  setObjectName("TBepalingCsCd");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(TCsCd(4301) + "  CsCd" + TCsCd(4306)));
  MeldOpen(this);

  Edit4 = MaakVeld("Edit4", "10");
  Edit5 = MaakVeld("Edit5", "10");
  Edit6 = MaakVeld("Edit6", "10");
  Edit7 = MaakVeld("Edit7", "10");
  Edit8 = MaakVeld("Edit8", "100");
  Edit9 = MaakVeld("Edit9", "0.10");
  Edit2 = MaakVeld("Edit2", "0.500");
  Edit3 = MaakVeld("Edit3", "0.375");
  Edit1 = MaakVeld("Edit1", "");
  ZetCsCdAchtergrond(Edit1, kCsCdAqua);
  // No handler is connected yet, so nothing has read the start texts; these values repeat them by
  // hand and must change along with them.
  n = 10, b = 10, h = 10, Zs = 10, Me = 100, deltaS = 0.1, Gy = 0.5, Gz = 0.375;

  auto* r = new QVBoxLayout(this);
  auto* titel = new QLabel(Q(TCsCd(4295) + " CsCd"), this);
  titel->setObjectName("Label1");
  titel->setStyleSheet("background: #c0c0c0; font-weight: bold; padding: 4px");
  r->addWidget(titel);
  auto* g = new QGridLayout;
  auto rij = [&](const QString& tekst, QLineEdit* e, const QString& eenheid, const QString& noot = {}) {
    const int k = g->rowCount();
    g->addWidget(new QLabel(tekst, this), k, 0);
    g->addWidget(e, k, 1);
    g->addWidget(new QLabel(eenheid, this), k, 2);
    if (!noot.isEmpty()) g->addWidget(new QLabel(noot, this), k, 3);
  };
  rij(Q(TCsCd(4296) + " n="), Edit4, "[Hz]");
  rij(Q(TCsCd(741) + " b="), Edit5, "[m]");
  rij(Q(TCsCd(3760) + " h="), Edit6, "[m]");
  rij(Q(TCsCd(4297) + " Zs="), Edit7, "[m]");
  rij(Q(TCsCd(4307)), Edit8, "[kg/m']");
  rij(Q(TCsCd(4308)), Edit9, "[-]", Q(TCsCd(4309)));
  r->addLayout(g);

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p = new QGridLayout(Panel1);
  p->setContentsMargins(0, 0, 0, 0);
  p->addWidget(new QLabel("Gy=", Panel1), 0, 0);
  // The layout makes Edit2 and Edit3 children of Panel1, so hiding the panel in ProcedureClick
  // takes both fields with it.
  p->addWidget(Edit2, 0, 1);
  p->addWidget(new QLabel(Q(TCsCd(4310)), Panel1), 0, 2);
  p->addWidget(new QLabel("Gz=", Panel1), 1, 0);
  p->addWidget(Edit3, 1, 1);
  r->addWidget(Panel1);

  RadioGroup1 = new QGroupBox(Q(TCsCd(4298)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* rg = new QVBoxLayout(RadioGroup1);
  Procedure1 = new QRadioButton(Q(TCsCd(4299)), RadioGroup1);
  Procedure1->setObjectName("Procedure1");
  Procedure2 = new QRadioButton(Q(TCsCd(4300)), RadioGroup1);
  Procedure2->setObjectName("Procedure2");
  rg->addWidget(Procedure1);
  rg->addWidget(Procedure2);
  keuze_ = new QButtonGroup(this);
  keuze_->addButton(Procedure1, 0);
  keuze_->addButton(Procedure2, 1);
  r->addWidget(RadioGroup1);

  auto* uitkomst = new QHBoxLayout;
  uitkomst->addWidget(new QLabel("cs·cd =", this));
  uitkomst->addWidget(Edit1);
  uitkomst->addStretch();
  r->addLayout(uitkomst);
  auto* f = new QLabel("cs·cd = (1 + 2 · kp · Iv(zs) · √(B² + R²)) / (1 + 7 · Iv(zs))", this);
  f->setStyleSheet("font-style: italic");
  r->addWidget(f);

  auto* onder = new QHBoxLayout;
  onder->addStretch();
  BitBtn3 = new QPushButton(Q(TCsCd(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  BitBtn1 = new QPushButton(Q(TCsCd(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  EnterKiestStandaardKnop(this);
  onder->addWidget(BitBtn3);
  onder->addWidget(BitBtn1);
  r->addLayout(onder);

  for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
    connect(e, &QLineEdit::textChanged, this, [this, e] { Gewijzigd(e); });
  connect(Edit1, &QLineEdit::textChanged, this, &StructuurFactorVenster::ResultaatGewijzigd);
  connect(keuze_, &QButtonGroup::idClicked, this, [this] { ProcedureClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });

  // setChecked does not raise idClicked, which reports clicks, so the first calculation is called
  // by hand. It already writes into the wind window before this constructor has returned.
  Procedure1->setChecked(true);
  ProcedureClick();
}

// MeldGesloten is repeated here for a window deleted along with its parent, without a closeEvent.
// The derived part of the parent is then already destroyed, so wind_ must not be used in this
// destructor.
StructuurFactorVenster::~StructuurFactorVenster() { MeldGesloten(this); }

void StructuurFactorVenster::Toon() {
  HerstelVensterPositie(this, "BepalingCsCd");
  ToonOpScherm(this);
}

void StructuurFactorVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "BepalingCsCd");
  MeldGesloten(this);
  // Deletion follows later, so the wind window is told now; its button can then open a new window.
  wind_.CsCdGesloten();
  QWidget::closeEvent(e);
}

QLineEdit* StructuurFactorVenster::MaakVeld(const char* naam, const char* tekst) {
  auto* e = new QLineEdit(QString::fromLatin1(tekst), this);
  e->setObjectName(naam);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(e->fontMetrics().horizontalAdvance(" 00000.0000 ") + 12);
  return e;
}

int StructuurFactorVenster::Procedure() const { return Procedure2->isChecked() ? 2 : 1; }

// The background colour itself records a refused input. ProcedureClick sets it anew for the eight
// input fields; Edit1 stays aqua.
bool StructuurFactorVenster::IsRood(const QLineEdit* e) const {
  return e->palette().color(QPalette::Base) == kCsCdRood;
}

void StructuurFactorVenster::Gewijzigd(QLineEdit* e) {
  const std::string gefilterd = GefilterdeCel(e->text().toStdString(), TekensGetalMetSpatie);
  // setText calls this method again with the filtered text, so the outer call stops here and the
  // number is handled once.
  if (Q(gefilterd) != e->text()) {
    e->setText(Q(gefilterd));
    return;
  }
  const auto w = LeesCalculatorGetal(gefilterd);
  if (e == Edit4) n = w;
  else if (e == Edit5) b = w;
  else if (e == Edit6) h = w;
  else if (e == Edit7) Zs = w;
  else if (e == Edit8) Me = w;
  else if (e == Edit9) deltaS = w;
  else if (e == Edit2) Gy = w;
  else if (e == Edit3) Gz = w;
  ProcedureClick();
}

void StructuurFactorVenster::ProcedureClick() {
  const int procedure = Procedure();
  Panel1->setVisible(procedure == 2);
  // 1. The inputs, with the wind at the bar as the wind window has it now.
  std::optional<CsCdUitkomst> u;
  const bool wind = wind_.Z0 && wind_.Zmin && wind_.Vm && wind_.lv && wind_.Cf && wind_.RhoAir;
  // The eight inputs must be present in both procedures, Gy and Gz included. The tests ask whether
  // there is a number, not whether it is above zero; judging the values is left to
  // StructuurFactor.
  if (n && b && h && Zs && Me && deltaS && Gy && Gz && wind) {
    CsCdInvoer in;
    in.n = *n, in.b = *b, in.h = *h, in.zs = *Zs, in.me = *Me, in.deltaS = *deltaS, in.Gy = *Gy, in.Gz = *Gz;
    in.z0 = *wind_.Z0, in.zmin = *wind_.Zmin, in.vm = *wind_.Vm, in.Iv = *wind_.lv, in.cf = *wind_.Cf,
    in.rho = *wind_.RhoAir;
    u = StructuurFactor(in, procedure);
  }
  // 2. Fields that leave a formula without a value are red.
  auto rood = [](const std::optional<double>& v, bool mag0) { return !v || (mag0 ? *v < 0 : !(*v > 0)); };
  // The second argument of rood lets b and h be 0: "0" in Edit5 stays white, in Edit4 it turns
  // red. δ at 0 or below is red just when no result came out, Gy and Gz when they are empty.
  const std::pair<QLineEdit*, bool> velden[] = {
      {Edit4, rood(n, false)},  {Edit5, rood(b, true)},     {Edit6, rood(h, true)},
      {Edit7, rood(Zs, false)}, {Edit8, rood(Me, false)},   {Edit9, !deltaS || (!u && *deltaS <= 0)},
      {Edit2, !Gy},             {Edit3, !Gz}};
  for (const auto& [e, r] : velden) ZetCsCdAchtergrond(e, r ? kCsCdRood : QColor(Qt::white));
  // 3. The result, shown and passed on.
  CsCd = u ? std::optional(u->CsCd) : std::nullopt;
  // The wind window reads this text back and so calculates with four decimals: 0.93456 reaches it
  // as 0.9346. Without a result the empty text clears the field there too.
  const QString tekst = CsCd ? Q(StrFixed(*CsCd, 6, 4)) : QString();
  // A new text is passed on by its change signal. An equal text gives no signal, yet the user may
  // have typed another value in the wind window's field, so the call is then made directly.
  if (Edit1->text() != tekst)
    Edit1->setText(tekst);
  else
    ResultaatGewijzigd();
}

void StructuurFactorVenster::ResultaatGewijzigd() {
  const std::string gefilterd = GefilterdeCel(Edit1->text().toStdString(), TekensGetalMetSpatie);
  if (Q(gefilterd) != Edit1->text()) {
    Edit1->setText(Q(gefilterd));
    return;
  }
  // The wind window's handler recalculates Qe and Qw from this text. It does not call back into
  // this window, so no loop arises.
  if (wind_.Edit12->text() != Edit1->text()) wind_.Edit12->setText(Edit1->text());
}
