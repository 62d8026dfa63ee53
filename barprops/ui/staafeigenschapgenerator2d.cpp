/*
 * Lays out the value fields of the 2D generator, fills them from bar 1 or from a chosen library
 * section, and turns them into one Generatie2D for a list of bars. Control runs through the base
 * class: it calls LeesEnControleer to fill generatie_, then Schrijf to write it. A chosen section
 * leaves two things behind that no field shows, staal_ and IMomUitvlak_, and Schrijf adds these at
 * the last moment. A static calculation changes the captions and what a section fills in.
 */
#include "barprops/ui/staafeigenschapgenerator2d.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "barprops/staalstandaard.h"
#include "core/algemeen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "windows/ui/qtekst.h"

namespace {

// The part before the semicolon is for positive values and starts with a blank where the negative
// one has its minus sign, so digits line up: 210000 becomes " 2.100E+05".
constexpr const char* MaskerE = " 0.000E+00;-0.000E+00";
constexpr const char* MaskerSectie = " 0.00000E+00;-0.00000E+00";

const GeneratorBeschrijving kTweeD{Dimensie::TweeD, "TForm14", "Form14", 1013, 1112, "Label20", true, ""};

}  // namespace

/// The model's length unit to the power `macht` ("[m2]").
std::string StaafEigenschapGenerator2D::Eenheid(const TEenheden& e, int macht) {
  // The exponent is written only above 1: with metres, power 1 gives "[m]" and power 4 gives
  // "[m4]".
  return "[" + LengteEenheid(e) + (macht > 1 ? std::to_string(macht) : "") + "]";
}

StaafEigenschapGenerator2D* StaafEigenschapGenerator2D::Open(InvoerDocument& document, Shell& shell) {
  return OpenNieuw<StaafEigenschapGenerator2D>(document, shell);
}

StaafEigenschapGenerator2D::StaafEigenschapGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : EigenschapGeneratorVenster(kTweeD, document, shell, eigenaar), rijen_(this, instellingen().TaalOffset) {
  MeldOpen(this);
  const Model& m = model();
  const TEenheden& e = m.Eenheden;
  const bool SI = e[0] == 1;

  auto* v = new QVBoxLayout(this);
  // The bars.
  v->addWidget(MaakLijst());

  // The values.
  auto* waarden = new QGroupBox(Q(Tekst(1015)), this);
  waarden->setObjectName("Panel3");
  auto* g = new QGridLayout(waarden);
  // Each field's caption is also the name its error message gives it ("kop").
  auto veld = [&](const char* naam, int kop, const std::string& eenheid = {}) {
    rijen_.Maak({.naam = naam, .soort = VeldSoort::Invoer, .tekst = kop, .bijschriftAchter = eenheid.empty() ? std::string() : " " + eenheid});
    rijen_.Plaats(g, {naam});
    auto* f = rijen_.Vak<QLineEdit>(naam);
    // The name is read back from the label as it was made, so that an error message uses the
    // caption the user sees.
    f->setProperty("kop", static_cast<QLabel*>(rijen_.Bijschrift(naam))->text());
    return f;
  };
  Edit1 = veld("Edit1", 1019);
  Edit1->setMaxLength(50);
  MaskEdit3 = veld("MaskEdit3", 1024, SI ? "[kg/m3]" : "[lb/in3]");
  MaskEdit4 = veld("MaskEdit4", e[0] == 1 && e[1] == 1 ? 928 : 1031, EModulusEenheid(e));
  const bool statisch = m.StatischeBerekening;
  // In a static calculation these two fields get captions without a unit, and Panel1 below
  // explains them. Otherwise they are an area and a second moment, with the length unit to the
  // power 2 and 4.
  MaskEdit5 = statisch ? veld("MaskEdit5", 1099) : veld("MaskEdit5", 1101, Eenheid(e, 2));
  MaskEdit6 = statisch ? veld("MaskEdit6", 1100) : veld("MaskEdit6", 1102, Eenheid(e, 4));
  auto* spanning = new QLabel(Q(Tekst(1095)), waarden);
  spanning->setObjectName("Label19");
  spanning->setStyleSheet("font-weight: bold;");
  g->addWidget(spanning, g->rowCount(), 0, 1, 2);
  MaskEdit7 = veld("MaskEdit7", 1025, Eenheid(e, 3));
  MaskEdit8 = veld("MaskEdit8", 1026, Eenheid(e, 3));
  MaskEdit11 = veld("MaskEdit11", 1096);
  const std::string sEenheid = SI ? "[N/mm2]" : "[lb/in2]";
  MaskEdit9 = veld("MaskEdit9", 1040, sEenheid);
  ComboBox1 = MaakStaalSoorten("ComboBox1", waarden);
  // rowCount() - 1 is the row `veld` has just added, so the list of grades lands beside its
  // stress. It has to be added before the next field is made; the same holds for ComboBox2.
  g->addWidget(ComboBox1, g->rowCount() - 1, 2);
  MaskEdit10 = veld("MaskEdit10", 1041, sEenheid);
  ComboBox2 = MaakStaalSoorten("ComboBox2", waarden);
  g->addWidget(ComboBox2, g->rowCount() - 1, 2);
  v->addWidget(waarden);

  // The explanation of Vi and Vj in a static calculation.
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setToolTip(Q(Tekst(1018)));
  auto* pg = new QGridLayout(Panel1);
  pg->addWidget(new QLabel(Q(Tekst(772)), Panel1), 0, 0);
  pg->addWidget(new QLabel(Q(Tekst(1027) + " " + Eenheid(e, 2)), Panel1), 0, 1);
  pg->addWidget(new QLabel(Q(Tekst(1028) + " " + Eenheid(e, 4)), Panel1), 0, 2);
  pg->addWidget(new QLabel(Q(Tekst(773)), Panel1), 1, 0);
  pg->addWidget(new QLabel(Q(Tekst(1029) + " " + Eenheid(e, 1)), Panel1), 1, 1);
  pg->addWidget(new QLabel(Q(Tekst(1030) + " " + Eenheid(e, 1)), Panel1), 1, 2);
  Panel1->setVisible(statisch);
  v->addWidget(Panel1);

  // The tools.
  v->addWidget(MaakGereedschap());
  v->addLayout(MaakKnoppen());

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
  // The ratio starts at 1 whether or not there are bars, as it is not among the values taken from
  // bar 1.
  MaskEdit11->setText("   1.000");

  // The list takes the pointers as they are now, so every field must have been created before this
  // call. Edit1 is left out because it holds text, not a number.
  Verbind({MaskEdit3, MaskEdit4, MaskEdit5, MaskEdit6, MaskEdit7, MaskEdit8, MaskEdit9, MaskEdit10, MaskEdit11}, {},
          MaskEdit9, MaskEdit10);
  Afronden();
}

StaafEigenschapGenerator2D::~StaafEigenschapGenerator2D() { MeldGesloten(this); }

void StaafEigenschapGenerator2D::BibliotheekGelezen() {
  MaskEdit4->setText(Q(FormatFloat(MaskerE, StaalEModulus(model().Eenheden))));
  // The flag is cleared before Activeren, so that the refresh works with the new state.
  staalProfiel_ = false;
  Activeren();
}

void StaafEigenschapGenerator2D::NeemSectie(const BibliotheekKeuze& k) {
  const Model& m = model();
  // The conversion also gets k.sterk and the model's units, so the values arrive ready for the
  // fields. E is not among the fields set here; it keeps what BibliotheekGelezen or the user put
  // there.
  const SectieVelden2D v = VeldenUitSectie2D(k.sectie, k.sterk, m.Eenheden);
  MaskEdit5->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.A)));
  MaskEdit6->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.I)));
  // The second moment out of the plane has no field, so it is kept here until Schrijf.
  IMomUitvlak_ = v.IUitVlak;
  if (m.StatischeBerekening) {
    MaskEdit7->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.WBoven)));
    MaskEdit8->setText(Q(FormatFloat(" 0.0000E+00;-0.0000E+00", v.WOnder)));
    MaskEdit11->setText(Q(StrFixed(v.verhouding, 5, 3)));
    // The cut at 50 matches the maximum length set on Edit1.
    Edit1->setText(Q(v.naam.substr(0, 50)));
  }
  MaskEdit3->setText(Q(FloatToStrF(v.dichtheid, FloatFormat::General, 6, 0)));
  // The fields show the values rounded; the generation writes the library entry's own.
  staal_ = k;
  staalProfiel_ = true;
  Activeren();
}

std::vector<std::string> StaafEigenschapGenerator2D::LeesEnControleer(QLineEdit*& geenGetal) {
  Generatie2D& g = generatie_;
  // Each attempt starts from an empty generation, so nothing of a refused one remains. This also
  // clears IMomUitvlak and staal, which is why Schrijf sets them afterwards and not NeemSectie.
  g = Generatie2D{};
  g.beschrijving = Edit1->text().toStdString();
  std::vector<std::string> fouten =
      LeesGetallen({{MaskEdit3, &g.dichtheid}, {MaskEdit4, &g.E}, {MaskEdit5, &g.Vi}, {MaskEdit6, &g.Vj},
                    {MaskEdit7, &g.WBoven}, {MaskEdit8, &g.WOnder}, {MaskEdit11, &g.verhouding},
                    {MaskEdit9, &g.maxTrek}, {MaskEdit10, &g.minDruk}},
                   geenGetal);
  // The values are checked against the rules only when all of them could be read; otherwise the
  // check would judge numbers that were never filled in.
  if (fouten.empty()) fouten = ControleerGeneratie2D(g, instellingen().TaalOffset);
  return fouten;
}

int StaafEigenschapGenerator2D::Schrijf(Model& m, const std::vector<int>& nummers) {
  // Relies on LeesEnControleer having filled generatie_ from the fields; only the two values
  // without a field are added here.
  generatie_.IMomUitvlak = IMomUitvlak_;
  generatie_.staal = staal_;
  return SchrijfGeneratie2D(m, generatie_, nummers);
}
