#include "barprops/ui/staafeigenschapgenerator3d.h"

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
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/sectiekiezer.h"
#include "barprops/ui/sectieoverdracht.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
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

std::string Gen3DLengte(const TEenheden& e) {
  return e[0] == 1 ? (e[1] == 2 || e[1] == 4 ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
}

std::string Gen3DEEenheid(const TEenheden& e) {
  static const char* si[] = {"kN/m2", "kN/m2", "kN/mm2", "N/m2", "N/mm2"};
  if (e[0] == 1) return std::string(" [") + si[e[1] <= 4 ? e[1] : 1] + "]";
  return e[1] == 2 ? " [lb/ft2]" : " [lb/in2]";
}

constexpr const char* Masker3D = " 0.00000E+00;-0.00000E+00";

// What the generator showed when it last closed.
std::optional<GeneratorKeuze>& Bewaard3D() {
  static std::optional<GeneratorKeuze> k;
  return k;
}

}  // namespace

std::string StaafEigenschapGenerator3D::Tekst(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

StaafEigenschapGenerator3D* StaafEigenschapGenerator3D::Open(InvoerDocument& document, Shell& shell) {
  SluitOpenVenster<StaafEigenschapGenerator3D>();
  auto* g = new StaafEigenschapGenerator3D(document, shell, HoofdVensterWidget());
  ToonGenerator(g, true);
  return g;
}

StaafEigenschapGenerator3D::StaafEigenschapGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool), document_(document), shell_(shell) {
  MeldOpen(this);
  setObjectName("TForm103");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(3181)));
  setToolTip(Q(Tekst(3181)));
  const Model& m = model();
  const TEenheden& e = m.Eenheden;
  const bool SI = e[0] == 1;
  const std::string L = Gen3DLengte(e);

  auto* v = new QVBoxLayout(this);
  auto* boven = new QHBoxLayout();
  v->addLayout(boven);
  auto* lijst = new QGroupBox(Q(Tekst(1014)), this);
  auto* lg = new QGridLayout(lijst);
  Edit2 = new QLineEdit(Q("1-" + std::to_string(m.AantalStaven)), lijst);
  Edit2->setObjectName("Edit2");
  lg->addWidget(Edit2, 0, 0);
  lg->addWidget(new QLabel(Q(Tekst(1023)), lijst), 1, 0);
  Label1 = new QLabel(Q(Tekst(1097) + std::to_string(m.AantalStaven)), lijst);
  Label1->setObjectName("Label1");
  lg->addWidget(Label1, 2, 0);
  boven->addWidget(lijst, 1);

  // The tools.
  auto* gereedschap = new QGroupBox(Q(Tekst(1022) + " " + Tekst(1098)), this);
  auto* tg = new QGridLayout(gereedschap);
  BitBtn4 = new QPushButton(Q(Tekst(1087)), gereedschap);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(Tekst(1088)));
  BitBtn5 = NietGebouwdeKnop("BitBtn5", Q(Tekst(1090)), gereedschap);
  BitBtn6 = NietGebouwdeKnop("BitBtn6", "&Properties calculator", gereedschap);
  BitBtn6->setToolTip(Q("&" + Tekst(1092)));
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
  boven->addWidget(gereedschap);
  LaatKnipperen(BitBtn4);

  auto* waarden = new QGroupBox(Q(Tekst(1015)), this);
  auto* g = new QGridLayout(waarden);
  v->addWidget(waarden);
  auto veld = [&](const char* naam, const std::string& kop, int rij, int kolom) {
    auto* l = new QLabel(Q(kop), waarden);
    auto* f = new QLineEdit(waarden);
    f->setObjectName(naam);
    f->setProperty("kop", Q(kop));
    g->addWidget(l, rij, kolom);
    g->addWidget(f, rij, kolom + 1);
    return f;
  };
  Edit1 = veld("Edit1", Tekst(1019), 0, 0);
  Edit1->setProperty("kop", QVariant());
  MaskEdit3 = veld("MaskEdit3", Tekst(2077) + (SI ? " [kg/m3]" : " [lb/in3]"), 1, 0);
  MaskEdit4 = veld("MaskEdit4", Tekst(746) + Gen3DEEenheid(e), 2, 0);
  MaskEdit5 = veld("MaskEdit5", "Poisson [-]", 3, 0);
  Edit3 = veld("Edit3", Tekst(1594) + (SI ? " [kg/m']" : " [lb/inch']"), 4, 0);
  Edit3->setReadOnly(true);
  MaskEdit10 = veld("MaskEdit10", Tekst(744) + " [" + L + "2]", 5, 0);
  MaskEdit9 = veld("MaskEdit9", Tekst(3065) + "[" + L + "4]", 6, 0);
  MaskEdit8 = veld("MaskEdit8", Tekst(3068) + "[" + L + "4]", 7, 0);
  MaskEdit6 = veld("MaskEdit6", Tekst(3069) + "[" + L + "4]", 8, 0);
  MaskEdit7 = veld("MaskEdit7", Tekst(3186), 9, 0);
  MaskEdit17 = veld("MaskEdit17", Tekst(3066) + " [" + L + "6]   <--- " + Tekst(3180), 10, 0);
  MaskEdit13 = veld("MaskEdit13", Tekst(371) + " " + Tekst(3187) + " " + Tekst(3184) + " [" + L + "3]", 1, 2);
  MaskEdit14 = veld("MaskEdit14", Tekst(371) + " " + Tekst(3187) + " " + Tekst(3185) + " [" + L + "3]", 2, 2);
  MaskEdit15 = veld("MaskEdit15", Tekst(372) + " " + Tekst(3188) + " " + Tekst(3184) + " [" + L + "3]", 3, 2);
  MaskEdit16 = veld("MaskEdit16", Tekst(372) + " " + Tekst(3188) + " " + Tekst(3185) + " [" + L + "3]", 4, 2);
  MaskEdit18 = veld("MaskEdit18", Tekst(3183) + " " + Tekst(3182) + "[" + L + "3]", 5, 2);
  MaskEdit19 = veld("MaskEdit19", "Y: " + Tekst(3196), 6, 2);
  MaskEdit20 = veld("MaskEdit20", "Z: " + Tekst(3196), 7, 2);
  const std::string s = SI ? " [N/mm2]" : " [lb/in2]";
  MaskEdit2 = veld("MaskEdit2", Tekst(1040) + s, 8, 2);
  ComboBox1 = new QComboBox(waarden);
  ComboBox1->setObjectName("ComboBox1");
  g->addWidget(ComboBox1, 8, 4);
  MaskEdit1 = veld("MaskEdit1", Tekst(1041) + s, 9, 2);
  ComboBox2 = new QComboBox(waarden);
  ComboBox2->setObjectName("ComboBox2");
  g->addWidget(ComboBox2, 9, 4);
  MaskEdit11 = veld("MaskEdit11", Tekst(3071) + " [-]", 10, 2);
  MaskEdit12 = veld("MaskEdit12", Tekst(3072) + " [-]", 11, 2);
  auto* noot = new QLabel(Q(Tekst(3189) + " " + Tekst(3190) + "\n" + Tekst(3191) + " " + Tekst(3192) + "\n" +
                            Tekst(3193) + " " + Tekst(3194) + " " + Tekst(3195)),
                          waarden);
  noot->setStyleSheet("color: red;");
  noot->setWordWrap(true);
  g->addWidget(noot, 12, 0, 1, 5);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  MaskEdit17->setText("0.00000");
  // Left empty, these fields leave each bar its own value.
  const QString eigen = Q(EigenTekst(instellingen().TaalOffset, "(eigen waarde per staaf)", "(each beam's own)",
                                     "(eigener Wert je Balken)"));
  for (QLineEdit* f : {MaskEdit7, MaskEdit2, MaskEdit1, MaskEdit11, MaskEdit12}) f->setPlaceholderText(eigen);

  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton(Q(Tekst(429)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  v->addLayout(knoppen);

  connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s2 = t.toStdString();
    FilterBereik(s2);
    if (Q(s2) != t) Edit2->setText(Q(s2));
  });
  for (QLineEdit* f : {MaskEdit4, MaskEdit5, MaskEdit9, MaskEdit8, MaskEdit6, MaskEdit7, MaskEdit13, MaskEdit14,
                       MaskEdit15, MaskEdit16, MaskEdit18, MaskEdit19, MaskEdit20, MaskEdit2, MaskEdit1, MaskEdit11,
                       MaskEdit12})
    FilterGetalVeld(f);
  FilterGetalVeld(MaskEdit3, [this] { Activeren(); });
  FilterGetalVeld(MaskEdit10, [this] { Activeren(); });
  connect(ComboBox1, &QComboBox::textActivated, MaskEdit2, &QLineEdit::setText);
  connect(ComboBox2, &QComboBox::textActivated, MaskEdit1, &QLineEdit::setText);
  connect(BitBtn1, &QPushButton::clicked, this, &StaafEigenschapGenerator3D::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn4, &QPushButton::clicked, this, &StaafEigenschapGenerator3D::BibliotheekClick);
  connect(BitBtn8, &QPushButton::clicked, this, &StaafEigenschapGenerator3D::WebClick);
  // The section chosen when the generator last closed, in the same units and kind.
  if (const auto& b = Bewaard3D(); b && KeuzeGeldt(*b, m, m.StatischeBerekening3D)) {
    ZetVeldTeksten(this, b->velden);
    staal_ = b->staal;
    staalProfiel_ = b->staalProfiel;
  }
  Activeren();
  VolgEigenschappenVenster();
  VerbindSectieKnoppen(this, document_, shell_, true, "BitBtn5", "BitBtn6", "BitBtn7");

  EnterKiestStandaardKnop(this);
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  resize(sizeHint().expandedTo(size()));
  HerstelVensterPositie(this, "Form103");
}

StaafEigenschapGenerator3D::~StaafEigenschapGenerator3D() { MeldGesloten(this); }

SectieKiezer* StaafEigenschapGenerator3D::SectieLijst() const {
  auto* l = OpenVenster<SectieKiezer>();
  return l && l->parentWidget() == this ? l : nullptr;
}

void StaafEigenschapGenerator3D::VolgEigenschappenVenster() {
  if (auto* v = OpenVenster<StaafEigenschappenVenster3D>()) {
    volg_ = connect(v, &QObject::destroyed, this, &QWidget::close);
  }
}

void StaafEigenschapGenerator3D::Activeren() {
  const TEenheden& e = model().Eenheden;
  double A = 0, rho = 0;
  if (!LeesGetalVeld(MaskEdit10->text().toStdString(), A)) A = 0;
  if (!LeesGetalVeld(MaskEdit3->text().toStdString(), rho)) rho = 0;
  if (e[0] == 1 && (e[1] == 2 || e[1] == 4)) A *= 1e-6;
  if (e[0] == 0 && e[1] == 2) A *= 144.0;
  Edit3->setText(Q(MassaTekst(A * rho, instellingen().UitvoerEmachtFormaat)));

  const bool tonen = staalProfiel_ && e[0] == 1;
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

void StaafEigenschapGenerator3D::BibliotheekClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const QString pad = KiesSectieBibliotheek(this, 1114);
    if (pad.isEmpty()) return;
    SectieBibliotheek b = LeesSectieBibliotheek(pad.toStdString(), m.Eenheden);
    MeldEenheidsSysteem(b, m.Eenheden, shell_, instellingen().TaalOffset);
    ZetBibliotheekFamilie(m, b.Vorm);
    if (auto* oud = SectieLijst()) delete oud;
    auto* kiezer = new SectieKiezer(document_, shell_, this, Dimensie::DrieD, std::move(b), QFileInfo(pad).fileName().toStdString());
    kiezer->Gekozen = [this](const BibliotheekKeuze& k) { NeemSectie(k); };
    ToonOpScherm(kiezer);
    ZetNaast(kiezer, this);
  });
}

void StaafEigenschapGenerator3D::NeemSectie(const BibliotheekKeuze& k) {
  const SectieVelden3D v = VeldenUitSectie3D(k.sectie, model().Eenheden);
  auto zet = [](QLineEdit* f, double x) { f->setText(Q(FormatFloat(Masker3D, x))); };
  Edit1->setText(Q(v.naam));
  MaskEdit3->setText(Q(FloatToStrF(v.dichtheid, FloatFormat::General, 6, 0)));
  MaskEdit4->setText(Q(FloatToStrF(v.E, FloatFormat::General, 6, 0)));
  MaskEdit5->setText("0.3");
  // β is the bar's own turn (the portal generator turns columns about their strong axis):
  // a section taken from a library leaves it to the bars, or to what was typed.
  zet(MaskEdit10, v.A);
  zet(MaskEdit9, v.It);
  zet(MaskEdit17, v.Iw);
  zet(MaskEdit8, v.Iy);
  zet(MaskEdit6, v.Iz);
  zet(MaskEdit13, v.WyBoven);
  zet(MaskEdit14, v.WyOnder);
  zet(MaskEdit15, v.WzBoven);
  zet(MaskEdit16, v.WzOnder);
  zet(MaskEdit18, v.WTorsie);
  MaskEdit19->setText(Q(StrFixed(v.verhoudingY, 6, 3)));
  MaskEdit20->setText(Q(StrFixed(v.verhoudingZ, 6, 3)));
  // The fields show the values rounded; the generation writes the library entry's own.
  staal_ = k;
  staalProfiel_ = true;
  Activeren();
}

void StaafEigenschapGenerator3D::VeldenVanElders() { staal_.reset(); }

void StaafEigenschapGenerator3D::WebClick() {
  staal_.reset();
  if (OpenStaalWebpagina(shell_)) {
    staalProfiel_ = true;
    Activeren();
  }
}

void StaafEigenschapGenerator3D::GenereerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const int off = instellingen().TaalOffset;
    // 1. The fields; a text that is no number is refused with its caption.
    Generatie3D g;
    g.beschrijving = Edit1->text().toStdString();
    // The fields of what each bar keeps when they are left empty (β, the limit stresses,
    // the shape factors) are read only when they hold a text.
    struct Veld { QLineEdit* veld; double* doel; std::optional<double>* gegeven; };
    const Veld velden[] = {
        {MaskEdit3, &g.dichtheid, nullptr}, {MaskEdit4, &g.E, nullptr},        {MaskEdit5, &g.poisson, nullptr},
        {MaskEdit10, &g.A, nullptr},        {MaskEdit9, &g.Ixx, nullptr},      {MaskEdit8, &g.Iyy, nullptr},
        {MaskEdit6, &g.Izz, nullptr},       {MaskEdit7, nullptr, &g.beta},     {MaskEdit17, &g.H, nullptr},
        {MaskEdit13, &g.WyBoven, nullptr},  {MaskEdit14, &g.WyOnder, nullptr}, {MaskEdit15, &g.WzBoven, nullptr},
        {MaskEdit16, &g.WzOnder, nullptr},  {MaskEdit18, &g.WTorsie, nullptr}, {MaskEdit19, &g.verhoudingY, nullptr},
        {MaskEdit20, &g.verhoudingZ, nullptr}, {MaskEdit2, nullptr, &g.maxTrek}, {MaskEdit1, nullptr, &g.minDruk},
        {MaskEdit11, nullptr, &g.vormY},    {MaskEdit12, nullptr, &g.vormZ}};
    std::vector<std::string> fouten;
    QLineEdit* geenGetal = nullptr;  // the first field that is no number: it gets the focus
    for (const Veld& v : velden) {
      const std::string tekst = v.veld->text().toStdString();
      double waarde = 0;
      if (v.gegeven && v.veld->text().trimmed().isEmpty()) continue;  // each bar keeps its own
      if (!LeesGetalVeld(tekst, waarde)) {
        fouten.push_back(VeldFoutTekst(off, v.veld->property("kop").toString().toStdString(), tekst));
        if (!geenGetal) geenGetal = v.veld;
        continue;
      }
      if (v.doel) *v.doel = waarde;
      if (v.gegeven) *v.gegeven = waarde;
    }
    // 2. The checks, every one.
    if (fouten.empty()) fouten = ControleerGeneratie3D(g, off);
    for (const std::string& f : fouten) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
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
    g.staal = staal_;
    // 4. The open bar-property window ends with its OK first, which checks the rows of
    //    these bars as they are generated (a new model's empty rows refuse nothing); its
    //    refusal refuses this, and says so.
    disconnect(volg_);
    const EigenschappenVenster::Vervanging generatie{GegenereerdeStaven(nummers),
                                                     [&](Model& proef) { SchrijfGeneratie3D(proef, g, nummers); }};
    const auto heropen = BeeindigEigenschappenVenster(true, &generatie);
    if (!heropen) {
      VolgEigenschappenVenster();
      MeldGeneratieGeweigerd(shell_);
      return;
    }
    // 5. Written, the window opened again (it takes the ratios from the new E and G).
    const int aantal = SchrijfGeneratie3D(m, g, nummers);
    (*heropen)();
    VolgEigenschappenVenster();
    if (NaHeropenen) NaHeropenen();
    VernieuwOntwerpGegevensVensters();
    shell_.Herteken();
    shell_.Informatie(Bijgesneden(Tekst(1111)) + " (" + std::to_string(aantal) +
                      EigenTekst(off, " staven)", " beams)", " Balken)"));
  });
}

void StaafEigenschapGenerator3D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form103");
  const Model& m = model();
  Bewaard3D() = GeneratorKeuze{m.Identiteit, m.Eenheden, m.StatischeBerekening3D, VeldTeksten(this, Edit2), staal_,
                               staalProfiel_, 0};
  e->accept();
}
