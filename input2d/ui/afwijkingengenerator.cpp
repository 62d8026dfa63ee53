/*
 * Asks for a direction and two points and turns them into deviations in the model. The constructor
 * fills the grid from the points remembered in the settings, and KeuzeGewijzigd sets the headings
 * and the picture for the direction. GenereerClick reads the four cells into one array, stores it
 * in the settings, generates, refills the owner's table and closes. Closing calls Gesloten and
 * then deletes the window.
 */
#include "input2d/ui/afwijkingengenerator.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "files/datamap.h"
#include "input2d/afwijkingentabel.h"
#include "input2d/ui/afwijkingenvenster.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TGen(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
QString EenheidGen(const Model& m) { return Q("    [" + LengteEenheidTekst(m.Eenheden) + "]"); }
}  // namespace

AfwijkingenGenerator::AfwijkingenGenerator(InvoerDocument& document, Shell& shell, AfwijkingenVenster* eigenaar)
    : QWidget(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), shell_(shell), eigenaar_(eigenaar) {
  // A pointer to this window goes stale once it has closed; the Gesloten callback is the moment to
  // drop it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TForm88");
  setWindowTitle(Q(TGen(1221)));
  auto* buiten = new QVBoxLayout(this);
  RadioGroup1 = new QGroupBox(Q(TGen(1222)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* rk = new QVBoxLayout(RadioGroup1);
  Keuze = new QButtonGroup(this);
  // The button id is the direction, 0 for x and 1 for y, with texts 1223 and 1224. KeuzeGewijzigd
  // and GenereerClick both read it back.
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(Q(TGen(1223 + i)), RadioGroup1);
    Keuze->addButton(r, i);
    rk->addWidget(r);
  }
  Keuze->button(0)->setChecked(true);
  connect(Keuze, &QButtonGroup::idClicked, this, [this](int) { KeuzeGewijzigd(); });
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(3);
  // Two heading rows and one row for each of the two points.
  StringGrid1->SetRowCount(4);
  const QString eenheid = EenheidGen(document_.model());
  StringGrid1->SetCells(0, 0, Q(TGen(1228)));
  StringGrid1->SetCells(0, 1, "  [-]");
  for (int k = 1; k <= 2; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetCells(k, 1, eenheid);
    StringGrid1->SetColWidth(k, 130);  // room for "Delta X-direction" in the heading
  }
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(2).expandedTo(QSize(360, 150)));
  for (int p = 0; p < 2; ++p) {
    StringGrid1->SetCells(0, p + 2, Q(StrInt(p + 1, 4)));
    for (int k = 1; k <= 2; ++k) {
      const auto& punten = instellingen().Vensters.AfwijkingPunten;
      // The four numbers lie point by point: for point 2 (p = 1) and column 1 the index is 2 * 1 +
      // 1 - 1 = 2. GenereerClick fills its array in the same order.
      std::string s = FormatFloat("0.00000", punten[static_cast<std::size_t>(2 * p + k - 1)]);
      // Pads on the left to 8 characters: a text of 7, such as 1.50000, gets one space, and a text
      // of 8 or more stays as it is.
      StringGrid1->ZetCel(k, p + 2, std::string(s.size() < 8 ? 8 - s.size() : 0, ' ') + s);
    }
  }
  BitBtn1 = new QPushButton(Q(TGen(429)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TGen(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TGen(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  // The picture beside the points: the deviation and the coordinate it follows.
  const int taal = instellingen().TaalKeuzeNr;
  Plaatje = new QLabel(this);
  Plaatje->setObjectName(taal == 1 ? "Image1" : "Image2");
  Plaatje->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Plaatje->setToolTip(Q(TGen(1225)));
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* midden = new QHBoxLayout();
  midden->addWidget(StringGrid1, 1);
  midden->addWidget(Plaatje, 0, Qt::AlignTop);
  buiten->addWidget(RadioGroup1);
  buiten->addLayout(midden, 1);
  buiten->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &AfwijkingenGenerator::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  // Read once, when the window opens: without the flag the direction is greyed out and the points
  // and the picture are hidden.
  const bool aan = document_.model().ImperfectieAangegeven;
  RadioGroup1->setEnabled(aan);
  StringGrid1->setVisible(aan);
  Plaatje->setVisible(aan);
  // Called this late because it writes to both StringGrid1 and Plaatje, which must exist by then.
  // Checking the first button above does not send idClicked, so the headings would otherwise stay
  // empty.
  KeuzeGewijzigd();
  // Enter generates, also from the grid of the points.
  EnterKiestStandaardKnop(this);
  // The grid reports Enter through a signal of its own, so it is tied to the button separately.
  connect(StringGrid1, &StringGrid::EnterToets, BitBtn1, &QPushButton::click);
}

void AfwijkingenGenerator::KeuzeGewijzigd() {
  const bool x = Keuze->checkedId() == 0;
  // Only the headings follow the direction; numbers already typed stay in their cells when the
  // choice changes.
  StringGrid1->SetCells(1, 0, Q(TGen(x ? 1226 : 1227)));
  StringGrid1->SetCells(2, 0, Q(TGen(x ? 1004 : 1003)));
  // The picture of the direction, in the language of the labels.
  const std::string pad = UitlegPlaatje(x ? "afwijkingx" : "afwijkingy", instellingen().TaalKeuzeNr);
  Plaatje->setProperty("plaatje", Q(pad));
  // No path or an unreadable picture both end in a null image, and the label is then cleared so
  // that the other direction's picture does not stay behind.
  const QImage beeld = pad.empty() ? QImage() : QImageReader(Q(pad)).read();
  if (beeld.isNull())
    Plaatje->clear();
  else
    Plaatje->setPixmap(QPixmap::fromImage(beeld));
}

void AfwijkingenGenerator::GenereerClick() {
  try {
    // 1. The four cells; one that cannot be read writes nothing.
    std::array<double, 4> p{};
    for (int i = 0; i < 4; ++i) {
      // i = 0 and 1 are columns 1 and 2 of row 2 (point 1); i = 2 and 3 are the same columns of
      // row 3 (point 2).
      const int kol = 1 + i % 2, rij = 2 + i / 2;
      const std::string t = StringGrid1->Cel(kol, rij);
      if (!LeesGetalCel(t, p[static_cast<std::size_t>(i)])) {
        // The message is worded for a node, so its first word is exchanged for the word for a
        // point. The replacement goes by length alone and needs a message that begins with exactly
        // that word. Row 2 is reported as number 1.
        shell_.Fout(CelFoutTekst(instellingen().TaalOffset, true, rij - 1, StringGrid1->Cel(kol, 0), t,
                                 IsLegeCel(t) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal)
                        .replace(0, EigenTekst(instellingen().TaalOffset, "Knoop", "Node", "Knoten").size(),
                                 EigenTekst(instellingen().TaalOffset, "Punt", "Point", "Punkt")));
        return;
      }
    }
    // Stored only after all four cells have been read, so a refused entry leaves the remembered
    // points alone. The next window starts with these values.
    instellingen().Vensters.AfwijkingPunten = p;
    // 2. The deviations, and the table shows them.
    const bool x = Keuze->checkedId() == 0;
    document_.model().ImperfectiesToepassen = x;
    GenereerAfwijkingen(document_.model(), x, p[0], p[1], p[2], p[3]);
    // Comes after the generation, since the table takes its new contents from the model.
    if (eigenaar_) eigenaar_->VulUitModel();
    close();
  } catch (const std::exception& e) {
    // An exception must not leave a Qt slot, so it ends here as a message. The window stays open
    // because close() was not reached, but points stored before the failure remain stored.
    shell_.Fout(e.what());
  }
}

void AfwijkingenGenerator::closeEvent(QCloseEvent* e) {
  // Runs for both the cancel button and the close after generating, so the callback cannot tell
  // from the call which of them it was.
  if (Gesloten) Gesloten();
  e->accept();
}
