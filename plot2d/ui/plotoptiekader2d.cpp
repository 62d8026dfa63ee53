/*
 * Builds the widgets and option rows that several 2D plot option dialogs have in common. A caller
 * passes its dialog as parent and gets back a struct of pointers to widgets which that dialog
 * owns. Options reach the settings by two routes: the rows of NummerRijen2D wait until the dialog
 * writes them, while boxes passed to VerbindDirecteVakken2D change and store the setting on the
 * click itself. KiesPlotFont2D belongs to the second route and ticks the font box after a
 * successful choice.
 */
#include "plot2d/ui/plotoptiekader2d.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/settingsstore.h"
#include "model/model.h"
#include "plot2d/ui/belastingplotoptiesvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"

namespace {
std::string TekstKader(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

PlotOptieKnoppen2D MaakPlotOptieKnoppen2D(QDialog* dialoog) {
  PlotOptieKnoppen2D k{};
  k.BitBtn1 = new QPushButton(Q(TekstKader(4209)), dialoog);
  k.BitBtn1->setObjectName("BitBtn1");
  k.BitBtn1->setToolTip(Q(TekstKader(5181)));
  k.BitBtn1->setDefault(true);
  k.BitBtn4 = new QPushButton(Q(TekstKader(1295)), dialoog);
  k.BitBtn4->setObjectName("BitBtn4");
  k.BitBtn4->setToolTip(Q(TekstKader(4547)));
  k.BitBtn2 = new QPushButton(Q(TekstKader(364)), dialoog);
  k.BitBtn2->setObjectName("BitBtn2");
  k.BitBtn3 = new QPushButton(Q(TekstKader(363)), dialoog);
  k.BitBtn3->setObjectName("BitBtn3");
  k.BitBtn3->setEnabled(HelpBeschikbaar(dialoog));
  QObject::connect(k.BitBtn3, &QAbstractButton::clicked, dialoog, [dialoog] { VraagVensterHelp(dialoog); });
  QObject::connect(k.BitBtn2, &QPushButton::clicked, dialoog, &QDialog::close);
  return k;
}

// The row has no parent yet: the caller must add it to a layout, which then takes it over.
QHBoxLayout* PlotOptieKnoppen2D::Rij() const {
  auto* rij = new QHBoxLayout;
  for (QPushButton* k : {BitBtn1, BitBtn4, BitBtn2, BitBtn3}) rij->addWidget(k);
  return rij;
}

PlotOptieKader2D MaakPlotOptieKader2D(QDialog* dialoog, bool voorEditor) {
  PlotOptieKader2D k{};
  k.Panel3 = new QGroupBox(Q(TekstKader(4597)), dialoog);
  k.Panel3->setObjectName("Panel3");
  auto* p3 = new QVBoxLayout(k.Panel3);
  k.RadioKleuren = new QRadioButton(Q("256 " + TekstKader(4597)), k.Panel3);
  k.RadioKleuren->setObjectName("RadioGroup1_0");
  k.RadioGrijs = new QRadioButton(Q("256 " + TekstKader(4598)), k.Panel3);
  k.RadioGrijs->setObjectName("RadioGroup1_1");
  p3->addWidget(k.RadioKleuren);
  p3->addWidget(k.RadioGrijs);
  (instellingen().Vensters.RapportKleurModus2D == 1 ? k.RadioGrijs : k.RadioKleuren)->setChecked(true);
  k.Panel3->setVisible(voorEditor && !instellingen().VectorFormatToClipboard);
  // Connected after the starting choice is set, so building the frame writes nothing back. One
  // button is enough because the pair excludes each other: choosing grey switches the colours off,
  // `aan` is false and the mode becomes 1.
  QObject::connect(k.RadioKleuren, &QRadioButton::toggled, dialoog,
                   [](bool aan) { instellingen().Vensters.RapportKleurModus2D = aan ? 0 : 1; });

  // Assigning through the base part fills the four button pointers and leaves the panel and radio
  // buttons set above untouched.
  static_cast<PlotOptieKnoppen2D&>(k) = MaakPlotOptieKnoppen2D(dialoog);
  k.BitBtn2->setVisible(!voorEditor);
  return k;
}

std::vector<VeldRij> NummerRijen2D() {
  Instellingen& in = instellingen();
  using I = Instellingen;
  constexpr auto V = VeldSoort::Vinkje;
  return {{"CheckBox1", V, 1285, Lid(in, &I::KnopenPlotten)},
          {"CheckBox2", V, 1286, Lid(in, &I::StavenPlotten)},
          {"CheckBox3", V, 1287, Lid(in, &I::Beeldvullend)}};
}

std::vector<VeldRij> OpmaakRijen2D() {
  Instellingen& in = instellingen();
  using I = Instellingen;
  constexpr auto V = VeldSoort::Vinkje;
  // These rows carry a closing false, unlike those of NummerRijen2D, because they do not wait for
  // Apply. A dialog that uses them has to connect the boxes itself, as PlotOptiesVenster2D does in
  // VerbindDirecteOpties.
  return {{"CheckBox9", V, 241, Lid(in, &I::UitvoerEmachtFormaat), 0, false},
          {"CheckBox8", V, 140, Lid(in, &I::VectorFormatToClipboard), 0, false},
          {"CheckBox20", V, 4450, Variabele(instellingen().Vensters.AntiAliasingLijnen2D), 0, false},
          {"CheckBox10", V, 4545, Lid(in, &I::FontOpnieuwIngesteld), 4546, false}};
}

void VerbindDirecteVakken2D(QDialog* dialoog, QCheckBox* klembord, QCheckBox* font, QGroupBox* Panel3,
                            bool voorEditor) {
  // `clicked` answers the user and not setChecked, so code may tick these boxes without storing
  // anything.
  QObject::connect(klembord, &QCheckBox::clicked, dialoog, [Panel3, voorEditor](bool aan) {
    instellingen().VectorFormatToClipboard = aan;
    SchrijfVectorFormatToClipboard(instellingen());
    if (voorEditor) Panel3->setVisible(!aan);
  });
  QObject::connect(font, &QCheckBox::clicked, dialoog, [](bool aan) {
    instellingen().FontOpnieuwIngesteld = aan;
    SchrijfFontInstellingen(instellingen());
  });
}

void KiesPlotFont2D(const std::function<std::optional<QFont>(const QFont&, QWidget*)>& kies, QWidget* ouder,
                    QCheckBox* fontVak) {
  if (!KiesPlotFont(instellingen(), kies, ouder, FontGeannuleerd::Ongewijzigd)) return;  // cancelled: nothing changes
  // Ticking from code does not emit `clicked`, so the handler of VerbindDirecteVakken2D stays
  // silent and the settings have to be stored here.
  fontVak->setChecked(true);
  SchrijfFontInstellingen(instellingen());
}
