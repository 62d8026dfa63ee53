#include "barprops/ui/staafeigenschapgenerator2d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "barprops/staafeigenschapgenerator.h"
#include "barprops/staalstandaard.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/sectiekiezer.h"
#include "barprops/ui/sectieoverdracht.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

/// The length unit of the model's pair to the power `macht` ("[m2]").
std::string Gen2DEenheid(const TEenheden& e, int macht) {
  const std::string l = e[0] == 1 ? (e[1] == 2 || e[1] == 4 ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
  return "[" + l + (macht > 1 ? std::to_string(macht) : "") + "]";
}

std::string Gen2DEModulusEenheid(const TEenheden& e) {
  static const char* si[] = {"kN/m2", "kN/m2", "kN/mm2", "N/m2", "N/mm2"};
  if (e[0] == 1) return std::string("[") + si[e[1] <= 4 ? e[1] : 1] + "]";
  return e[1] == 2 ? "[lb/ft2]" : "[lb/in2]";
}

constexpr const char* MaskerE = " 0.000E+00;-0.000E+00";
constexpr const char* MaskerSectie = " 0.00000E+00;-0.00000E+00";

// What the generator showed when it last closed.
std::optional<GeneratorKeuze>& Bewaard2D() {
  static std::optional<GeneratorKeuze> k;
  return k;
}

}  // namespace

std::string StaafEigenschapGenerator2D::Tekst(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

StaafEigenschapGenerator2D* StaafEigenschapGenerator2D::Open(InvoerDocument& document, Shell& shell) {
  SluitOpenVenster<StaafEigenschapGenerator2D>();
  auto* g = new StaafEigenschapGenerator2D(document, shell, HoofdVensterWidget());
  ToonGenerator(g, false);
  return g;
}

StaafEigenschapGenerator2D::StaafEigenschapGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool), document_(document), shell_(shell), rijen_(this, instellingen().TaalOffset) {
  MeldOpen(this);
  setObjectName("TForm14");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(1013)));
  setToolTip(Q(Tekst(1013)));
  const Model& m = model();
  const TEenheden& e = m.Eenheden;
  const bool SI = e[0] == 1;

  auto* v = new QVBoxLayout(this);
  // The bars.
  auto* lijst = new QGroupBox(Q(Tekst(1014)), this);
  lijst->setObjectName("Panel2");
  auto* lg = new QGridLayout(lijst);
  Edit2 = new QLineEdit(Q("1-" + std::to_string(m.AantalStaven)), lijst);
  Edit2->setObjectName("Edit2");
  lg->addWidget(Edit2, 0, 0, 1, 2);
  lg->addWidget(new QLabel(Q(Tekst(1023)), lijst), 1, 0, 1, 2);
  Label20 = new QLabel(Q(Tekst(1097) + std::to_string(m.AantalStaven)), lijst);
  Label20->setObjectName("Label20");
  lg->addWidget(Label20, 2, 0, 1, 2);
  v->addWidget(lijst);

  // The values.
  auto* waarden = new QGroupBox(Q(Tekst(1015)), this);
  waarden->setObjectName("Panel3");
  auto* g = new QGridLayout(waarden);
  // Each field's caption is also the name its error message gives it ("kop").
  auto veld = [&](const char* naam, int kop, const std::string& eenheid = {}) {
    rijen_.Maak({.naam = naam, .soort = VeldSoort::Invoer, .tekst = kop, .bijschriftAchter = eenheid.empty() ? std::string() : " " + eenheid});
    rijen_.Plaats(g, {naam});
    auto* f = rijen_.Vak<QLineEdit>(naam);
    f->setProperty("kop", static_cast<QLabel*>(rijen_.Bijschrift(naam))->text());
    return f;
  };
  Edit1 = veld("Edit1", 1019);
  Edit1->setMaxLength(50);
  MaskEdit3 = veld("MaskEdit3", 1024, SI ? "[kg/m3]" : "[lb/in3]");
  MaskEdit4 = veld("MaskEdit4", e[0] == 1 && e[1] == 1 ? 928 : 1031, Gen2DEModulusEenheid(e));
  const bool statisch = m.StatischeBerekening;
  MaskEdit5 = statisch ? veld("MaskEdit5", 1099) : veld("MaskEdit5", 1101, Gen2DEenheid(e, 2));
  MaskEdit6 = statisch ? veld("MaskEdit6", 1100) : veld("MaskEdit6", 1102, Gen2DEenheid(e, 4));
  auto* spanning = new QLabel(Q(Tekst(1095)), waarden);
  spanning->setObjectName("Label19");
  spanning->setStyleSheet("font-weight: bold;");
  g->addWidget(spanning, g->rowCount(), 0, 1, 2);
  MaskEdit7 = veld("MaskEdit7", 1025, Gen2DEenheid(e, 3));
  MaskEdit8 = veld("MaskEdit8", 1026, Gen2DEenheid(e, 3));
  MaskEdit11 = veld("MaskEdit11", 1096);
  const std::string sEenheid = SI ? "[N/mm2]" : "[lb/in2]";
  MaskEdit9 = veld("MaskEdit9", 1040, sEenheid);
  ComboBox1 = new QComboBox(waarden);
  ComboBox1->setObjectName("ComboBox1");
  g->addWidget(ComboBox1, g->rowCount() - 1, 2);
  MaskEdit10 = veld("MaskEdit10", 1041, sEenheid);
  ComboBox2 = new QComboBox(waarden);
  ComboBox2->setObjectName("ComboBox2");
  g->addWidget(ComboBox2, g->rowCount() - 1, 2);
  v->addWidget(waarden);

  // The explanation of Vi and Vj in a static calculation.
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setToolTip(Q(Tekst(1018)));
  auto* pg = new QGridLayout(Panel1);
  pg->addWidget(new QLabel(Q(Tekst(772)), Panel1), 0, 0);
  pg->addWidget(new QLabel(Q(Tekst(1027) + " " + Gen2DEenheid(e, 2)), Panel1), 0, 1);
  pg->addWidget(new QLabel(Q(Tekst(1028) + " " + Gen2DEenheid(e, 4)), Panel1), 0, 2);
  pg->addWidget(new QLabel(Q(Tekst(773)), Panel1), 1, 0);
  pg->addWidget(new QLabel(Q(Tekst(1029) + " " + Gen2DEenheid(e, 1)), Panel1), 1, 1);
  pg->addWidget(new QLabel(Q(Tekst(1030) + " " + Gen2DEenheid(e, 1)), Panel1), 1, 2);
  Panel1->setVisible(statisch);
  v->addWidget(Panel1);

  // The tools.
  auto* gereedschap = new QGroupBox(Q(Tekst(1022) + " " + Tekst(1098)), this);
  gereedschap->setObjectName("LabelEffect1");
  auto* tg = new QGridLayout(gereedschap);
  BitBtn4 = new QPushButton(Q(Tekst(1087)), gereedschap);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(Tekst(1088)));
  BitBtn5 = NietGebouwdeKnop("BitBtn5", Q(Tekst(1090)), gereedschap);
  BitBtn5->setToolTip(Q(Tekst(1091)));
  BitBtn6 = NietGebouwdeKnop("BitBtn6", "&Properties calculator", gereedschap);
  BitBtn6->setToolTip(Q(Tekst(1092)));
  BitBtn7 = NietGebouwdeKnop("BitBtn7", Q(Tekst(1020)), gereedschap);
  BitBtn7->setToolTip(Q(Tekst(1021)));
  BitBtn8 = new QPushButton(Q(Tekst(1093)), gereedschap);
  BitBtn8->setObjectName("BitBtn8");
  BitBtn8->setToolTip(Q(Tekst(1094)));
  tg->addWidget(BitBtn4, 0, 0);
  tg->addWidget(BitBtn5, 0, 1);
  tg->addWidget(BitBtn6, 1, 0);
  tg->addWidget(BitBtn7, 1, 1);
  tg->addWidget(BitBtn8, 2, 0, 1, 2);
  v->addWidget(gereedschap);
  LaatKnipperen(BitBtn4);

  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton(Q(Tekst(429)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(Tekst(1089)));
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  v->addLayout(knoppen);

  // Defaults from bar 1.
  if (m.AantalStaven > 0 && !m.StEig.SE.empty() && m.StEig.SE[0].size() >= 6) {
    const auto& r = m.StEig.SE[0];
    MaskEdit3->setText(Q(StrFixed(r[3], 8, 3)));
    MaskEdit4->setText(Q(FormatFloat(MaskerE, r[0])));
    MaskEdit5->setText(Q(FormatFloat(MaskerSectie, r[1])));
    MaskEdit6->setText(Q(FormatFloat(MaskerSectie, r[2])));
    MaskEdit7->setText(Q(FormatFloat(MaskerSectie, r[4])));
    MaskEdit8->setText(Q(FormatFloat(MaskerSectie, r[5])));
  }
  MaskEdit11->setText("   1.000");
  // The section chosen when the generator last closed, in the same units and kind.
  if (const auto& b = Bewaard2D(); b && KeuzeGeldt(*b, m, statisch)) {
    ZetVeldTeksten(this, b->velden);
    staal_ = b->staal;
    staalProfiel_ = b->staalProfiel;
    IMomUitvlak_ = b->IMomUitvlak;
  }

  connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (Q(s) != t) Edit2->setText(Q(s));
  });
  for (QLineEdit* f : {MaskEdit3, MaskEdit4, MaskEdit5, MaskEdit6, MaskEdit7, MaskEdit8, MaskEdit9, MaskEdit10, MaskEdit11})
    FilterGetalVeld(f);
  connect(ComboBox1, &QComboBox::textActivated, MaskEdit9, &QLineEdit::setText);
  connect(ComboBox2, &QComboBox::textActivated, MaskEdit10, &QLineEdit::setText);
  connect(BitBtn1, &QPushButton::clicked, this, &StaafEigenschapGenerator2D::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn4, &QPushButton::clicked, this, &StaafEigenschapGenerator2D::BibliotheekClick);
  connect(BitBtn8, &QPushButton::clicked, this, &StaafEigenschapGenerator2D::WebClick);
  Activeren();
  VolgEigenschappenVenster();
  VerbindSectieKnoppen(this, document_, shell_, false, "BitBtn5", "BitBtn6", "BitBtn7");

  EnterKiestStandaardKnop(this);
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  resize(sizeHint().expandedTo(size()));
  HerstelVensterPositie(this, "Form14");
}

StaafEigenschapGenerator2D::~StaafEigenschapGenerator2D() { MeldGesloten(this); }

SectieKiezer* StaafEigenschapGenerator2D::SectieLijst() const {
  auto* l = OpenVenster<SectieKiezer>();
  return l && l->parentWidget() == this ? l : nullptr;
}

void StaafEigenschapGenerator2D::VolgEigenschappenVenster() {
  if (auto* v = OpenVenster<StaafEigenschappenVenster2D>()) {
    volg_ = connect(v, &QObject::destroyed, this, &QWidget::close);
  }
}

void StaafEigenschapGenerator2D::Activeren() {
  const bool tonen = staalProfiel_ && model().Eenheden[0] == 1;
  ComboBox1->setVisible(tonen);
  ComboBox2->setVisible(tonen);
  if (!tonen) return;
  ComboBox1->clear();
  ComboBox2->clear();
  for (const char* s : {"235", "275", "355", "420", "440", "460"}) {
    ComboBox1->addItem(s);
    ComboBox2->addItem(QString("-") + s);
  }
  ComboBox1->setCurrentIndex(-1);
  ComboBox2->setCurrentIndex(-1);
  // The picks take room beside their fields: the window grows rather than squeeze them.
  if (QLayout* l = layout()) l->activate();
  resize(size().expandedTo(sizeHint()));
}

void StaafEigenschapGenerator2D::BibliotheekClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const QString pad = KiesSectieBibliotheek(this, 1112);
    if (pad.isEmpty()) return;
    // Read whole before anything changes: a bad library changes nothing.
    SectieBibliotheek b = LeesSectieBibliotheek(pad.toStdString(), m.Eenheden);
    MeldEenheidsSysteem(b, m.Eenheden, shell_, instellingen().TaalOffset);
    ZetBibliotheekFamilie(m, b.Vorm);
    MaskEdit4->setText(Q(FormatFloat(MaskerE, StaalEModulus(m.Eenheden))));
    if (auto* oud = SectieLijst()) delete oud;
    staalProfiel_ = false;
    Activeren();
    auto* lijst = new SectieKiezer(document_, shell_, this, Dimensie::TweeD, std::move(b), QFileInfo(pad).fileName().toStdString());
    lijst->Gekozen = [this](const BibliotheekKeuze& k) { NeemSectie(k); };
    ToonOpScherm(lijst);
    ZetNaast(lijst, this);
  });
}

void StaafEigenschapGenerator2D::NeemSectie(const BibliotheekKeuze& k) {
  const Model& m = model();
  const SectieVelden2D v = VeldenUitSectie2D(k.sectie, k.sterk, m.Eenheden);
  MaskEdit5->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.A)));
  MaskEdit6->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.I)));
  IMomUitvlak_ = v.IUitVlak;
  if (m.StatischeBerekening) {
    MaskEdit7->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.WBoven)));
    MaskEdit8->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.WOnder)));
    MaskEdit11->setText(Q(StrFixed(v.verhouding, 5, 3)));
    Edit1->setText(Q(v.naam.substr(0, 50)));
  }
  MaskEdit3->setText(Q(FloatToStrF(v.dichtheid, FloatFormat::General, 6, 0)));
  // The fields show the values rounded; the generation writes the library entry's own.
  staal_ = k;
  staalProfiel_ = true;
  Activeren();
}

void StaafEigenschapGenerator2D::VeldenVanElders(double IMomUitvlak) {
  staal_.reset();
  if (IMomUitvlak > 0) IMomUitvlak_ = IMomUitvlak;
}

void StaafEigenschapGenerator2D::WebClick() {
  staal_.reset();
  if (OpenStaalWebpagina(shell_)) {
    staalProfiel_ = true;
    Activeren();
  }
}

void StaafEigenschapGenerator2D::GenereerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const int off = instellingen().TaalOffset;
    auto piep = [this] {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    };
    // 1. The fields; a text that is no number is refused with its caption.
    Generatie2D g;
    g.beschrijving = Edit1->text().toStdString();
    struct Veld { QLineEdit* veld; double* doel; };
    const Veld velden[] = {{MaskEdit3, &g.dichtheid}, {MaskEdit4, &g.E},       {MaskEdit5, &g.Vi},
                           {MaskEdit6, &g.Vj},        {MaskEdit7, &g.WBoven},  {MaskEdit8, &g.WOnder},
                           {MaskEdit11, &g.verhouding}, {MaskEdit9, &g.maxTrek}, {MaskEdit10, &g.minDruk}};
    std::vector<std::string> fouten;
    QLineEdit* geenGetal = nullptr;  // the first field that is no number: it gets the focus
    for (const Veld& v : velden) {
      if (!LeesGetalVeld(v.veld->text().toStdString(), *v.doel)) {
        fouten.push_back(VeldFoutTekst(off, v.veld->property("kop").toString().toStdString(), v.veld->text().toStdString()));
        if (!geenGetal) geenGetal = v.veld;
      }
    }
    // 2. The checks, every one.
    if (fouten.empty()) fouten = ControleerGeneratie2D(g, off);
    for (const std::string& f : fouten) {
      piep();
      shell_.Fout(f);
    }
    // 3. The list (its reader reports its own refusals).
    bool lijstFout = false;
    std::int32_t laatste = -1;
    TBereik lijst;
    LeesGeneratieInvoer(Edit2->text().toStdString(), lijstFout, laatste, lijst, m.AantalStaven, instellingen(), shell_);
    if (geenGetal) GeefVeldDeFocus(*geenGetal);
    if (!fouten.empty() || lijstFout) return;
    const std::vector<int> nummers(lijst.begin(), lijst.begin() + (laatste + 1));
    if (nummers.empty() || nummers.front() < 1) {
      shell_.Informatie(EigenTekst(off, "Er zijn geen nummers gegeven; er is niets gegenereerd.",
                                   "No numbers have been given; nothing has been generated.",
                                   "Es wurden keine Nummern angegeben; es wurde nichts generiert."));
      return;
    }
    g.IMomUitvlak = IMomUitvlak_;
    g.staal = staal_;
    // 4. The open bar-property window ends with its OK first, which checks the rows of
    //    these bars as they are generated (a new model's empty rows refuse nothing); its
    //    refusal refuses this, and says so.
    disconnect(volg_);
    const EigenschappenVenster::Vervanging generatie{GegenereerdeStaven(nummers),
                                                     [&](Model& proef) { SchrijfGeneratie2D(proef, g, nummers); }};
    const auto heropen = BeeindigEigenschappenVenster(false, &generatie);
    if (!heropen) {
      VolgEigenschappenVenster();
      MeldGeneratieGeweigerd(shell_);
      return;
    }
    // 5. Written, the window opened again.
    const int aantal = SchrijfGeneratie2D(m, g, nummers);
    (*heropen)();
    VolgEigenschappenVenster();
    if (NaHeropenen) NaHeropenen();
    VernieuwOntwerpGegevensVensters();
    shell_.Herteken();
    shell_.Informatie(Bijgesneden(Tekst(1111)) + " (" + std::to_string(aantal) +
                      EigenTekst(off, " staven)", " beams)", " Balken)"));
  });
}

void StaafEigenschapGenerator2D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form14");
  const Model& m = model();
  Bewaard2D() = GeneratorKeuze{m.Identiteit, m.Eenheden, m.StatischeBerekening, VeldTeksten(this, Edit2), staal_,
                               staalProfiel_, IMomUitvlak_};
  e->accept();
}
