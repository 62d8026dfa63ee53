/*
 * Lays out the 3D section and material fields in two blocks, fills them from a library section,
 * and turns them into one Generatie3D for a list of bars. The base class drives the generation
 * through LeesEnControleer, which fills generatie_, and Schrijf, which adds the chosen library
 * entry and writes. Some fields may stay empty, and these are read into separate targets so that
 * "empty" remains distinguishable from a number. ToonAfgeleid keeps one read-only field, the mass
 * per length, in step with area and density.
 */
#include "barprops/ui/staafeigenschapgenerator3d.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "windows/ui/qtekst.h"

namespace {

// Positive values get a leading blank in the place of the minus sign: 0.00538 becomes "
// 5.38000E-03".
constexpr const char* Masker3D = " 0.00000E+00;-0.00000E+00";

const GeneratorBeschrijving kDrieD{Dimensie::DrieD, "TForm103", "Form103", 3181, 1114, "Label1", false, "&"};

}  // namespace

StaafEigenschapGenerator3D* StaafEigenschapGenerator3D::Open(InvoerDocument& document, Shell& shell) {
  return OpenNieuw<StaafEigenschapGenerator3D>(document, shell);
}

StaafEigenschapGenerator3D::StaafEigenschapGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : EigenschapGeneratorVenster(kDrieD, document, shell, eigenaar) {
  MeldOpen(this);
  const Model& m = model();
  const TEenheden& e = m.Eenheden;
  const bool SI = e[0] == 1;
  const std::string L = LengteEenheid(e);

  auto* v = new QVBoxLayout(this);
  // The bars and the tools side by side.
  auto* boven = new QHBoxLayout();
  v->addLayout(boven);
  boven->addWidget(MaakLijst(), 1);
  boven->addWidget(MaakGereedschap());

  auto* waarden = new QGroupBox(Q(Tekst(1015)), this);
  auto* g = new QGridLayout(waarden);
  v->addWidget(waarden);
  // The caption goes into `kolom` and the field into the next one, so the blocks use columns 0 and
  // 1, and 2 and 3; column 4 is left for the steel grades. The "kop" property holds the caption
  // for error messages.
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
  // The description is not read as a number, so it needs no name for such a message.
  Edit1->setProperty("kop", QVariant());
  MaskEdit3 = veld("MaskEdit3", Tekst(2077) + (SI ? " [kg/m3]" : " [lb/in3]"), 1, 0);
  MaskEdit4 = veld("MaskEdit4", Tekst(746) + " " + EModulusEenheid(e), 2, 0);
  MaskEdit5 = veld("MaskEdit5", "Poisson [-]", 3, 0);
  Edit3 = veld("Edit3", Tekst(1594) + (SI ? " [kg/m']" : " [lb/inch']"), 4, 0);
  // Read-only because ToonAfgeleid computes it; it is not read back for the generation.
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
  ComboBox1 = MaakStaalSoorten("ComboBox1", waarden);
  // The grade sits in the same row as its stress. Rows are fixed numbers here, so moving a stress
  // field means moving its list too.
  g->addWidget(ComboBox1, 8, 4);
  MaskEdit1 = veld("MaskEdit1", Tekst(1041) + s, 9, 2);
  ComboBox2 = MaakStaalSoorten("ComboBox2", waarden);
  g->addWidget(ComboBox2, 9, 4);
  MaskEdit11 = veld("MaskEdit11", Tekst(3071) + " [-]", 10, 2);
  MaskEdit12 = veld("MaskEdit12", Tekst(3072) + " [-]", 11, 2);
  auto* noot = new QLabel(Q(Tekst(3189) + " " + Tekst(3190) + "\n" + Tekst(3191) + " " + Tekst(3192) + "\n" +
                            Tekst(3193) + " " + Tekst(3194) + " " + Tekst(3195)),
                          waarden);
  noot->setStyleSheet("color: red;");
  noot->setWordWrap(true);
  g->addWidget(noot, 12, 0, 1, 5);
  // Columns 1 and 3 hold the input fields and share the extra width; captions and grades keep
  // their own.
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  // This field is not one of those that may stay empty, so it starts with a number that can be
  // read.
  MaskEdit17->setText("0.00000");
  // Left empty, these fields leave each bar its own value.
  const QString eigen = Q(EigenTekst(instellingen().TaalOffset, "(eigen waarde per staaf)", "(each beam's own)",
                                     "(eigener Wert je Balken)"));
  for (QLineEdit* f : {MaskEdit7, MaskEdit2, MaskEdit1, MaskEdit11, MaskEdit12}) f->setPlaceholderText(eigen);

  v->addLayout(MaakKnoppen());

  // Density and area stand in a list of their own: they are the two inputs of ToonAfgeleid. The
  // description and the read-only mass are in neither list. All fields must exist before this
  // call, as the pointers are taken as they are.
  Verbind({MaskEdit4, MaskEdit5, MaskEdit9, MaskEdit8, MaskEdit6, MaskEdit7, MaskEdit13, MaskEdit14, MaskEdit15,
           MaskEdit16, MaskEdit18, MaskEdit19, MaskEdit20, MaskEdit2, MaskEdit1, MaskEdit11, MaskEdit12},
          {MaskEdit3, MaskEdit10}, MaskEdit2, MaskEdit1);
  Afronden();
}

StaafEigenschapGenerator3D::~StaafEigenschapGenerator3D() { MeldGesloten(this); }

void StaafEigenschapGenerator3D::ToonAfgeleid() {
  const TEenheden& e = model().Eenheden;
  double A = 0, rho = 0;
  // Text that is not a number counts as 0, so the mass shows as zero while a field is empty or
  // half typed.
  if (!LeesGetalVeld(MaskEdit10->text().toStdString(), A)) A = 0;
  if (!LeesGetalVeld(MaskEdit3->text().toStdString(), rho)) rho = 0;
  // The area is brought to the length unit of the density. In SI, with e[1] 2 or 4, it goes from
  // mm2 to m2: 5380 with density 7850 gives 0.00538 * 7850 = 42.233 kg per metre.
  if (e[0] == 1 && (e[1] == 2 || e[1] == 4)) A *= 1e-6;
  // In the other system, with e[1] 2, square feet become square inches, since the density is per
  // cubic inch: 0.1 becomes 14.4, and with 0.284 that gives 4.0896 lb per inch.
  if (e[0] == 0 && e[1] == 2) A *= 144.0;
  Edit3->setText(Q(MassaTekst(A * rho, instellingen().UitvoerEmachtFormaat)));
}

void StaafEigenschapGenerator3D::NeemSectie(const BibliotheekKeuze& k) {
  const SectieVelden3D v = VeldenUitSectie3D(k.sectie, model().Eenheden);
  auto zet = [](QLineEdit* f, double x) { f->setText(Q(FormatFloat(Masker3D, x))); };
  Edit1->setText(Q(v.naam));
  MaskEdit3->setText(Q(FloatToStrF(v.dichtheid, FloatFormat::General, 6, 0)));
  MaskEdit4->setText(Q(FloatToStrF(v.E, FloatFormat::General, 6, 0)));
  // Poisson's ratio is the same 0.3 for every section taken from a library; it does not come from
  // the entry. Unlike the 2D generator, this one also takes E from the section. The limit stresses
  // and shape factors keep what was typed.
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
  // The ratios are written with three decimals in a width of six, so 1.15 becomes " 1.150".
  MaskEdit19->setText(Q(StrFixed(v.verhoudingY, 6, 3)));
  MaskEdit20->setText(Q(StrFixed(v.verhoudingZ, 6, 3)));
  // The fields show the values rounded; the generation writes the library entry's own.
  staal_ = k;
  // Both the entry and the flag are set before Activeren, so that the refresh sees the section as
  // chosen.
  staalProfiel_ = true;
  Activeren();
}

std::vector<std::string> StaafEigenschapGenerator3D::LeesEnControleer(QLineEdit*& geenGetal) {
  Generatie3D& g = generatie_;
  // Starting empty matters most for the optional values: one typed in an earlier attempt and then
  // cleared would otherwise still be written to the bars. It also clears `staal`, which Schrijf
  // puts back.
  g = Generatie3D{};
  g.beschrijving = Edit1->text().toStdString();
  // The fields of what each bar keeps when they are left empty (β, the limit stresses,
  // the shape factors) are read only when they hold a text.
  std::vector<std::string> fouten = LeesGetallen(
      {{MaskEdit3, &g.dichtheid},  {MaskEdit4, &g.E},          {MaskEdit5, &g.poisson},
       {MaskEdit10, &g.A},         {MaskEdit9, &g.Ixx},        {MaskEdit8, &g.Iyy},
       {MaskEdit6, &g.Izz},        {MaskEdit7, nullptr, &g.beta}, {MaskEdit17, &g.H},
       {MaskEdit13, &g.WyBoven},   {MaskEdit14, &g.WyOnder},   {MaskEdit15, &g.WzBoven},
       {MaskEdit16, &g.WzOnder},   {MaskEdit18, &g.WTorsie},   {MaskEdit19, &g.verhoudingY},
       {MaskEdit20, &g.verhoudingZ}, {MaskEdit2, nullptr, &g.maxTrek}, {MaskEdit1, nullptr, &g.minDruk},
       {MaskEdit11, nullptr, &g.vormY}, {MaskEdit12, nullptr, &g.vormZ}},
      geenGetal);
  // The list above names a required value in the second place of an entry; an optional one has
  // null there and its target in the third. The rules are checked only when reading gave no
  // errors, so they never judge a value that failed to read.
  if (fouten.empty()) fouten = ControleerGeneratie3D(g, instellingen().TaalOffset);
  return fouten;
}

int StaafEigenschapGenerator3D::Schrijf(Model& m, const std::vector<int>& nummers) {
  // Must follow LeesEnControleer, which resets generatie_. The library entry goes along so that
  // its own values can be written in place of the rounded ones in the fields.
  generatie_.staal = staal_;
  return SchrijfGeneratie3D(m, generatie_, nummers);
}
