/*
 * Shows the 3D drawing options and carries the choices into the settings, the model and the open
 * plot window. Opening rereads the stored options, builds the boxes from the values in memory and
 * then limits them to what the plot kind allows. Some controls write the settings at the click;
 * the others wait in their boxes until ToepassenClick takes them over, stores them, updates the
 * lattice counts and the Z direction and repaints last. The settings are shared through
 * instellingen(), while the lattice counts live in the model. Closing stores the settings without
 * taking over waiting boxes.
 */
#include "plot3d/ui/tekenoptiesvenster3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/fontkeuze.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/veldrijen.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {

std::string OptieTekst(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// A lattice count as typed: a whole number, at least 2; nothing for any other text.
std::optional<int> LeesRasterAantal(const QString& tekst) {
  int n = 0;
  // "25" gives 25 and "1" gives 2; text that does not parse gives no count, so that callers can
  // tell it from a low number and keep the old one.
  if (!ParseInteger(tekst.trimmed().toStdString(), n)) return std::nullopt;
  return std::max(n, 2);
}

}  // namespace

TekenOptiesVenster3D* TekenOptiesVenster3D::Open(InvoerDocument& document, QWidget* eigenaar, Shell& shell,
                                                 bool voorEditor) {
  // An open dialog is closed before the new one is built, so the new one starts from the options
  // stored at that moment and belongs to the given document and owner.
  if (auto* open = OpenVenster<TekenOptiesVenster3D>()) open->close();
  auto* d = new TekenOptiesVenster3D(document, eigenaar, shell, voorEditor);
  ToonOpScherm(d);
  return d;
}

Model& TekenOptiesVenster3D::model() const { return document_.model(); }

Sessie& TekenOptiesVenster3D::sessie() const { return document_.sessie(); }

// The order of the steps matters. The stored options must be in memory before MaakOpties shows
// them; VolgPlotSoort needs both the boxes and Panel1 of MaakRaster; Indelen places widgets that
// the steps before it made. The dialog deletes itself on closing, so a pointer from Open is valid
// only until then.
TekenOptiesVenster3D::TekenOptiesVenster3D(InvoerDocument& document, QWidget* eigenaar, Shell& shell, bool voorEditor)
    : QDialog(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint),
      document_(document),
      shell_(shell),
      voorEditor_(voorEditor),
      rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm114");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  LeesOpgeslagenOpties();
  setWindowTitle(Q(OptieTekst(1296)));
  setToolTip(Q(OptieTekst(1296)));
  MaakOpties();
  MaakRaster();
  VolgPlotSoort();
  MaakKleurEnKnoppen();
  Indelen();
  VerbindDirecteOpties();
}

// 1. The stored options, read anew at every opening.
void TekenOptiesVenster3D::LeesOpgeslagenOpties() {
  Instellingen& in = instellingen();
  LeesPlotInstellingen3D(in, shell_);
  LeesArceerInstellingen(in, shell_);
  LeesSchalenBelastingen3D(in, shell_);
  LeesWaardenPlottenBelastingen3D(in, shell_);
  LeesEmachtFormaat(in, shell_);
  LeesVectorFormatToClipboard(in, shell_);
  LeesGrafischeRichting(in, shell_);
}

// 2. The boxes and choices with the options in memory. Apply takes over the rows with `bijOK`;
//    the others act at once (step 5), the lattice and the section outline only where the plot
//    kind lets the user set them (OptiesOvernemen).
void TekenOptiesVenster3D::MaakOpties() {
  Instellingen& in = instellingen();
  // The settings hold whether an axis has its normal direction, while the box asks for the
  // reversed one; hence the Omgekeerd around the variable.
  const auto as = [&in](std::size_t a) { return Omgekeerd(Variabele(in.NormaleRichtingAssen[a])); };
  using I = Instellingen;
  constexpr auto V = VeldSoort::Vinkje;
  // A row ending in `false` is left out of rijen_.Schrijf. Boxes 12 and 13 are copied by
  // OptiesOvernemen instead, under a condition, and boxes 16 to 22 by their click handlers. A new
  // row with `false` needs such a handler too, or its choice is lost.
  rijen_.Maak({{"CheckBox1", V, 1285, Lid(in, &I::KnopenPlotten)},
               {"CheckBox2", V, 1286, Lid(in, &I::StavenPlotten)},
               {"CheckBox3", V, 3228, Lid(in, &I::LokaleAssen)},
               {"CheckBox4", V, 3229, Lid(in, &I::RichtingLokaleAssen)},
               {"CheckBox5", V, 0, as(0)},
               {"CheckBox6", V, 0, as(1)},
               {"CheckBox7", V, 3230, as(2)},
               {"CheckBox8", V, 3231, Lid(in, &I::ScharnierenTonen3D)},
               {"CheckBox9", V, 3232, Lid(in, &I::OpleggingenTonen3D)},
               {"CheckBox10", V, 3233, Lid(in, &I::Arceren)},
               {"CheckBox11", V, 3234, Lid(in, &I::Regenboogkleuren)},
               {"CheckBox12", V, 3235, Lid(in, &I::RasterTonen3D), 0, false},
               {"CheckBox13", V, 4320, Lid(in, &I::HoogteStavenAfgebeeld3D), 0, false},
               {"CheckBox14", V, 1287, Lid(in, &I::GeheleScherm3D)},
               {"CheckBox15", V, 4324, Lid(in, &I::AsVerdeling3D)},
               {"CheckBox16", V, 140, Lid(in, &I::VectorFormatToClipboard), 0, false},
               {"CheckBox17", V, 4440, Lid(in, &I::SchalenBelastingenOverBelastinggevallen3D), 0, false},
               {"CheckBox18", V, 1288, Lid(in, &I::WaardenPlottenBelastingen3D), 0, false},
               {"CheckBox19", V, 241, Lid(in, &I::UitvoerEmachtFormaat), 0, false},
               {"CheckBox20", V, 4450, Variabele(instellingen().Vensters.AntiAliasingLijnen3D), 0, false},
               {"CheckBox21", V, 4545, Lid(in, &I::FontOpnieuwIngesteld), 4546, false},
               {"CheckBox22", V, 5184, Lid(in, &I::PijltjesTekenenBijPlottenUitvoer), 0, false}});
  // Slot 0 is left unfilled, so that the index equals the number in the box's name.
  for (std::size_t n = 1; n < vakken_.size(); ++n) vakken_[n] = rijen_.Vak<QCheckBox>("CheckBox" + std::to_string(n));
  // The reversed X and Y axes are kept but not offered.
  CheckBox(5)->setText("Omgekeerde X-as");
  CheckBox(5)->hide();
  CheckBox(6)->setText("Omgekeerde Y-as");
  CheckBox(6)->hide();
  // The section outline's two ways follow its box (SectieKeuzeVolgen).
  RadioButton3 = new QRadioButton(Q(OptieTekst(4321)), this);
  RadioButton3->setObjectName("RadioButton3");
  RadioButton4 = new QRadioButton(Q(OptieTekst(4322)), this);
  RadioButton4->setObjectName("RadioButton4");
  // The button group makes these two exclusive between themselves, apart from other radio buttons
  // that have the same parent.
  auto* sectie = new QButtonGroup(this);
  sectie->addButton(RadioButton3);
  sectie->addButton(RadioButton4);
  rijen_.Maak({{"GroupBox3", VeldSoort::Keuzegroep, 0, EersteKeuze(Lid(in, &I::MuisBeweging3D)), 0, true, {5178, 5179},
                {"RadioButton5", "RadioButton6"}},
               {"GroupBox2", VeldSoort::Keuzegroep, 1291, EersteKeuze(Lid(in, &I::PrinterStaand)), 0, true, {1293, 1294},
                {"RadioButton1", "RadioButton2"}}});
  RadioButton5 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox3", 0));
  RadioButton6 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox3", 1));
  RadioButton1 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 0));
  RadioButton2 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 1));
  RadioButton5->setToolTip(Q(OptieTekst(5180)));
  RadioButton6->setToolTip(Q(OptieTekst(5180)));
  GroupBox2 = rijen_.Vak<QGroupBox>("GroupBox2");
}

// The lattice counts with their up-downs, which show and step the counts of the model.
void TekenOptiesVenster3D::MaakRaster() {
  Panel1 = new QGroupBox(Q(OptieTekst(4312)), this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QGridLayout(Panel1);
  const int asTeksten[3] = {370, 371, 372};
  for (int a = 0; a < 3; ++a) {
    edits_[a] = new QLineEdit(QString::number(model().RasterLijnen[a]), Panel1);
    edits_[a]->setObjectName(QString("Edit%1").arg(a + 1));
    // Room for five digits in the current font, plus 12 pixels for the frame and margins.
    edits_[a]->setMaximumWidth(edits_[a]->fontMetrics().horizontalAdvance("00000") + 12);
    p1->addWidget(new QLabel(Q(OptieTekst(asTeksten[a])), Panel1), a, 0);
    p1->addWidget(edits_[a], a, 1);
    // r 0 is the up arrow (+1) and r 1 the down arrow (-1). The six buttons lie in pairs per axis:
    // down for the second axis is 2 * 1 + 1 = 3. With auto-repeat a button held down goes on
    // sending clicks, each of them one step.
    for (int r = 0; r < 2; ++r) {
      auto* k = new QToolButton(Panel1);
      k->setObjectName(QString("UpDown%1%2").arg(a + 1).arg(r == 0 ? "Up" : "Down"));
      k->setArrowType(r == 0 ? Qt::UpArrow : Qt::DownArrow);
      k->setAutoRepeat(true);
      pijltjes_[static_cast<std::size_t>(2 * a + r)] = k;
      p1->addWidget(k, a, 2 + r);
      connect(k, &QToolButton::clicked, this, [this, a, r] { RasterStap(a, r == 0 ? 1 : -1); });
    }
    // Typing, while the lattice is on: a whole number becomes the count (at least 2); other
    // text leaves the count as it was.
    connect(edits_[a], &QLineEdit::textEdited, this, [this, a](const QString& t) {
      std::string tekst = t.toStdString();
      FilterReeelGetal(tekst);
      // Replaced only when the filter removed something, since setText puts the cursor at the end.
      // It does not emit textEdited, so this handler is not entered again.
      if (Q(tekst) != t) edits_[a]->setText(Q(tekst));
      // Ticking box 12 does not set RasterTonen3D until Apply. Until then the typed text stays in
      // the field and ToepassenClick reads it from there.
      if (!instellingen().RasterTonen3D) return;
      // Each keystroke counts: typing "12" first sets 2 (from "1") and then 12. The field keeps
      // the text as typed; ToepassenClick puts the resulting count in it.
      if (const auto n = LeesRasterAantal(Q(tekst))) model().RasterLijnen[static_cast<std::size_t>(a)] = *n;
    });
  }
}

// 3. What the plot kind allows.
void TekenOptiesVenster3D::VolgPlotSoort() {
  const Instellingen& in = instellingen();
  const Sessie& s = sessie();
  const PlotSoort pt = s.PlotType;
  CheckBox(18)->setEnabled(IsLastPlot(pt) || pt == PlotSoort::Resultaten || pt == PlotSoort::Vervormingen3D);
  CheckBox(8)->setEnabled(model().StatischeBerekening3D);
  CheckBox(9)->setEnabled(true);
  CheckBox(10)->setEnabled(pt == PlotSoort::Resultaten);
  // The rainbow colours need a result plot of a single case; with envelopes drawn the box is off.
  CheckBox(11)->setEnabled(pt == PlotSoort::Resultaten && !s.EnveloppesGrafisch.EnveloppesAfbeelden);
  // Three cases: the plain geometry plot offers the lattice, the section outline and box 15; the
  // shapes plot offers only the lattice; the other kinds offer none of them.
  if (pt == PlotSoort::Geometrie && !s.Uitvoer3DPlotten) {
    for (int n : {12, 13, 15}) CheckBox(n)->setEnabled(true);
    Panel1->setVisible(in.RasterTonen3D);
  } else if (pt == PlotSoort::Vormen3D) {
    CheckBox(12)->setEnabled(true);
    CheckBox(12)->setChecked(in.RasterTonen3D);
    Panel1->setVisible(in.RasterTonen3D);
    for (int n : {13, 15}) CheckBox(n)->setEnabled(false);
  } else {
    // This clears only the box. RasterTonen3D keeps its value, because OptiesOvernemen skips a
    // disabled box 12, and so the lattice is back at the next geometry plot.
    CheckBox(12)->setChecked(false);
    Panel1->setVisible(false);
    for (int n : {12, 13, 15}) CheckBox(n)->setEnabled(false);
  }
  SectieKeuzeVolgen();
  // Has to follow SectieKeuzeVolgen, which looks only at the tick and would leave the two ways
  // open under a disabled box 13.
  if (!CheckBox(13)->isEnabled()) RadioButton3->setEnabled(false), RadioButton4->setEnabled(false);
  CheckBox(22)->setEnabled(!(pt == PlotSoort::Geometrie || IsLastPlot(pt) || pt == PlotSoort::Vervormingen3D));
  CheckBox(17)->setVisible(IsLastPlot(pt));
  CheckBox(19)->setEnabled(in.WaardenPlottenBelastingen3D);
  CheckBox(4)->setEnabled(pt == PlotSoort::Geometrie);
}

// The colour mode of report plots and the buttons.
void TekenOptiesVenster3D::MaakKleurEnKnoppen() {
  RadioGroup1 = new QGroupBox(Q(OptieTekst(4597)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* rg = new QVBoxLayout(RadioGroup1);
  for (int i = 0; i < 2; ++i) {
    kleuren_[i] = new QRadioButton("256 " + Q(OptieTekst(4597 + i)), RadioGroup1);
    kleuren_[i]->setObjectName(QString("RadioGroup1Item%1").arg(i));
    rg->addWidget(kleuren_[i]);
    // Changes the setting in memory; this handler stores nothing itself.
    connect(kleuren_[i], &QRadioButton::clicked, this, [i] { instellingen().Vensters.RapportKleurModus3D = i; });
  }
  // Item 1 is chosen only for the value 1; any other value falls back to item 0, so that one of
  // the two is always selected.
  kleuren_[instellingen().Vensters.RapportKleurModus3D == 1 ? 1 : 0]->setChecked(true);
  Panel3 = new QWidget(this);
  Panel3->setObjectName("Panel3");
  auto* p3 = new QVBoxLayout(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  p3->addWidget(RadioGroup1);
  // The colour mode shows only when the dialog was opened for the editor and the vector format is
  // off. The click on box 16 keeps the same rule.
  Panel3->setVisible(voorEditor_ && !instellingen().VectorFormatToClipboard);

  BitBtn1 = new QPushButton(Q(OptieTekst(4209)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(OptieTekst(5181)));
  BitBtn1->setStyleSheet("QPushButton { color: red; font-weight: bold; }");
  // Enter presses Apply, which leaves the dialog open as long as a plot window exists.
  BitBtn1->setDefault(true);
  BitBtn4 = new QPushButton(Q(OptieTekst(1295)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(OptieTekst(4547)));
  BitBtn2 = new QPushButton(Q(OptieTekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(OptieTekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
}

// 4. The layout: the drawing options on the left, values, formats and printing on the right.
void TekenOptiesVenster3D::Indelen() {
  GroupBox1 = new QGroupBox(Q(OptieTekst(3227)), this);
  GroupBox1->setObjectName("GroupBox1");
  auto* g1 = new QVBoxLayout(GroupBox1);
  // Boxes 5 and 6 are the only ones not placed in either column; they stay hidden, yet their rows
  // still take part in rijen_.Schrijf.
  rijen_.Plaats(g1, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox7", "CheckBox8", "CheckBox9",
                     "CheckBox10", "CheckBox11", "CheckBox12"});
  g1->addWidget(Panel1);
  g1->addWidget(CheckBox(13));
  auto* sectie = new QWidget(GroupBox1);
  auto* sl = new QVBoxLayout(sectie);
  // The indent of 20 shows that the two ways belong to box 13 above them.
  sl->setContentsMargins(20, 0, 0, 0);
  sl->addWidget(RadioButton3);
  sl->addWidget(RadioButton4);
  g1->addWidget(sectie);
  rijen_.Plaats(g1, {"CheckBox14", "CheckBox15"});
  g1->addStretch(1);
  auto* rechts = new QVBoxLayout;
  rijen_.Plaats(rechts, {"CheckBox17", "CheckBox18", "CheckBox19", "CheckBox22", "CheckBox16", "CheckBox20",
                         "CheckBox21", "GroupBox3", "GroupBox2"});
  rechts->addWidget(Panel3);
  rechts->addStretch(1);
  auto* kolommen = new QHBoxLayout;
  kolommen->addWidget(GroupBox1);
  kolommen->addLayout(rechts);
  auto* knoppen = new QHBoxLayout;
  for (QPushButton* k : {BitBtn1, BitBtn4, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(kolommen);
  lay->addLayout(knoppen);
}

// 5. The options that take effect at once. Those the settings keep are stored at once as
//    well, so that the next plot (and the next opening of this dialog, which reads the
//    store) still has them, however this dialog closes.
void TekenOptiesVenster3D::VerbindDirecteOpties() {
  // The boxes and radio buttons are connected to `clicked`, which setChecked does not emit. So
  // filling in or correcting a box from the code, as SectieKeuzeVolgen and FontClick do, stores
  // nothing by accident.
  connect(BitBtn1, &QPushButton::clicked, this, &TekenOptiesVenster3D::ToepassenClick);
  connect(BitBtn2, &QPushButton::clicked, this, &TekenOptiesVenster3D::SluitenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &TekenOptiesVenster3D::FontClick);
  // Only shows or hides the counts; the setting itself waits for OptiesOvernemen.
  connect(CheckBox(12), &QCheckBox::clicked, this, [this](bool aan) { Panel1->setVisible(aan); });
  connect(CheckBox(13), &QCheckBox::clicked, this, [this](bool aan) {
    instellingen().HoogteStavenAfgebeeld3D = aan;
    SectieKeuzeVolgen();
    InstellingenBewaren();
  });
  for (QRadioButton* r : {RadioButton3, RadioButton4})
    connect(r, &QRadioButton::clicked, this, [this] {
      // One flag holds the pair, so reading RadioButton3 is enough for a click on either button.
      instellingen().StavenPlottenLengte3D = RadioButton3->isChecked();
      InstellingenBewaren();
    });
  connect(CheckBox(16), &QCheckBox::clicked, this, [this](bool aan) {
    instellingen().VectorFormatToClipboard = aan;
    try {
      // Has its own write because InstellingenBewaren does not cover this option. When it fails,
      // the message appears, but the new value stays in memory and the panel below still follows
      // it.
      SchrijfVectorFormatToClipboard(instellingen());
    } catch (const std::exception& e) {
      ToonFoutBox(shell_, instellingen(), e, FoutEinde::Geen());
    }
    if (voorEditor_) Panel3->setVisible(!aan);
  });
  // A choice kept in the settings: taken over and stored (`na` first, when given).
  const auto bewaar = [this](int vak, bool Instellingen::*lid, std::function<void(bool)> na = {}) {
    connect(CheckBox(vak), &QCheckBox::clicked, this, [this, lid, na](bool aan) {
      instellingen().*lid = aan;
      if (na) na(aan);
      InstellingenBewaren();
    });
  };
  bewaar(17, &Instellingen::SchalenBelastingenOverBelastinggevallen3D);
  // Box 19 can be used only while values are drawn, the same rule VolgPlotSoort applies at
  // opening.
  bewaar(18, &Instellingen::WaardenPlottenBelastingen3D, [this](bool aan) { CheckBox(19)->setEnabled(aan); });
  bewaar(21, &Instellingen::FontOpnieuwIngesteld);
  bewaar(22, &Instellingen::PijltjesTekenenBijPlottenUitvoer);
  connect(CheckBox(19), &QCheckBox::clicked, this, [this](bool aan) {
    instellingen().UitvoerEmachtFormaat = aan;
    try {
      SchrijfEmachtFormaat(instellingen());
    } catch (const std::exception& e) {
      ToonFoutBox(shell_, instellingen(), e, FoutEinde::Geen());
    }
  });
  connect(CheckBox(20), &QCheckBox::clicked, this,
          [](bool aan) { instellingen().Vensters.AntiAliasingLijnen3D = aan; });
}

// Counterpart of MeldOpen in the constructor.
TekenOptiesVenster3D::~TekenOptiesVenster3D() { MeldGesloten(this); }

// The section choice follows its box: ticked, the two ways are open and the stored one
// chosen; unticked, both are closed.
void TekenOptiesVenster3D::SectieKeuzeVolgen() {
  const bool aan = CheckBox(13)->isChecked();
  RadioButton3->setEnabled(aan);
  RadioButton4->setEnabled(aan);
  // StavenPlottenLengte3D true selects RadioButton3, false RadioButton4. When box 13 is unticked
  // the last choice stays visible but closed.
  if (aan) (instellingen().StavenPlottenLengte3D ? RadioButton3 : RadioButton4)->setChecked(true);
}

void TekenOptiesVenster3D::RasterStap(int as, int stap) {
  auto& n = model().RasterLijnen[static_cast<std::size_t>(as)];
  // Keeps the count from 2 to 100: up at 100 stays 100, down at 2 stays 2. Unlike typing, a step
  // goes into the model without asking whether the lattice is on.
  n = std::clamp(n + stap, 2, 100);
  edits_[static_cast<std::size_t>(as)]->setText(QString::number(n));
}

void TekenOptiesVenster3D::OptiesOvernemen() {
  // Writes the waiting rows first; the rows made with `false` are not among them and follow below.
  rijen_.Schrijf();
  Instellingen& in = instellingen();
  // The lattice and the section outline only where the plot kind lets the user set them.
  if (CheckBox(12)->isEnabled()) in.RasterTonen3D = CheckBox(12)->isChecked();
  if (CheckBox(13)->isEnabled()) {
    in.HoogteStavenAfgebeeld3D = CheckBox(13)->isChecked();
    in.StavenPlottenLengte3D = RadioButton3->isChecked();
  }
  // Told last, when the settings already hold the new values.
  if (auto* plot = OpenVenster<GeometrieVenster3D>()) plot->DoorsnedePaneelVolgen();
}

bool TekenOptiesVenster3D::InstellingenBewaren() {
  const Instellingen& in = instellingen();
  try {
    // The first write that throws skips those after it; what was written before stays written, and
    // the values in memory do not change. The vector and exponent formats are not in this list:
    // their own click handlers store them.
    SchrijfArceerInstellingen(in);
    SchrijfGrafischeRichting(in);
    SchrijfSchalenBelastingen3D(in);
    SchrijfWaardenPlottenBelastingen3D(in);
    SchrijfFontInstellingen(in);
    SchrijfPlotInstellingen3D(in);
  } catch (const std::exception& e) {
    ToonFoutBox(shell_, in, e, FoutEinde::Advies());
    return false;
  }
  return true;
}

void TekenOptiesVenster3D::OmgekeerdeZAsToepassen() {
  const bool omgekeerd = CheckBox(7)->isChecked();
  // Set before looking for the plot window, so the model gets the direction even when no plot is
  // open.
  model().KijkrichtingGewijzigd = omgekeerd;
  auto* plot = OpenVenster<GeometrieVenster3D>();
  if (!plot) return;
  // Found by its object name: if that field is renamed in the plot window, this finds nothing and
  // the camera quietly stays as it is.
  auto* veld = plot->findChild<QLineEdit*>("Edit9");
  double z = 0;
  if (!veld || !LeesGetalCel(veld->text().toStdString(), z)) return;
  // Sets the sign instead of flipping it, so that applying twice changes nothing: 5 becomes -5
  // when reversed, -5 stays -5, and unticking gives 5 again.
  const double nieuw = omgekeerd ? -std::fabs(z) : std::fabs(z);
  veld->setText(Q(StrFixed(nieuw, 5, 3)).trimmed());
  plot->CameraVeldenToepassen();
}

// OptiesOvernemen comes first because step 3 tests the RasterTonen3D it has just set. A failed
// store shows its message but does not stop the rest; the options then hold in memory. The repaint
// comes last, so that it draws with the new counts and camera.
void TekenOptiesVenster3D::ToepassenClick() {
  // 1.-2. Take the options over and store them.
  OptiesOvernemen();
  instellingen().Vensters.PlotInstellingenToegepast3D = true;
  InstellingenBewaren();
  // 3. The lattice counts, while the lattice is on; a count that is not a whole number is
  //    refused and the count kept.
  if (instellingen().RasterTonen3D)
    for (int a = 0; a < 3; ++a) {
      auto& n = model().RasterLijnen[static_cast<std::size_t>(a)];
      if (const auto getypt = LeesRasterAantal(edits_[a]->text())) {
        n = *getypt;
      } else {
        if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
        shell_.Fout(OptieTekst(9161));
      }
      // The field gets the count in both cases: "1" turns into "2", and refused text makes way for
      // the old count.
      edits_[a]->setText(QString::number(n));
    }
  // 4. The direction of the Z axis, then the plot.
  OmgekeerdeZAsToepassen();
  // Without a plot window there is nothing to repaint, and the dialog closes.
  if (auto* plot = OpenVenster<GeometrieVenster3D>()) plot->FormPaint();
  else close();
}

void TekenOptiesVenster3D::SluitenClick() {
  // Stores the values in memory, not the boxes, so ticks that wait for Apply are dropped here. A
  // failed store does not keep the dialog open.
  InstellingenBewaren();
  close();
}

void TekenOptiesVenster3D::FontClick() {
  const bool ok = KiesPlotFont(instellingen(), KiesFontMetDialoog, this, FontGeannuleerd::VrijeGrootte);
  // The box follows whether a font was chosen. setChecked does not run the click handler of box
  // 21, hence the separate store below.
  CheckBox(21)->setChecked(ok);
  InstellingenBewaren();
}
