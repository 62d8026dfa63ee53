/*
 * Lets the user set up a train of point loads and the bars it runs over, and turns that into base
 * load cases appended to the model. The controls are filled from invoer_, and LeesInvoer reads
 * them back into a fresh copy for the count and for the generation. The generated cases are known
 * only by two numbers: gelezen_, the cases present at opening, and gemaakt_, those the last
 * generation added. A new generation and Cancel both remove them through HerstelMobieleLast; Close
 * leaves them in the model.
 */
#include "loads2d/ui/rijdendelastvenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "loads2d/belastinggevallen.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The flags leave out ItemIsEditable, so the cell can be ticked but no text can be typed in it.
QTableWidgetItem* Vinkje(bool aan) {
  auto* it = new QTableWidgetItem();
  it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
  it->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
  it->setBackground(QColor(224, 224, 224));
  return it;
}

}  // namespace

std::string RijdendeLastVenster::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// gelezen_ and drieD_ are read through document_, so document_ has to stay declared before them in
// the class.
RijdendeLastVenster::RijdendeLastVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                         QWidget* parent)
    : QWidget(parent),
      document_(document), diensten_(diensten), shell_(shell),
      gelezen_(document_.model().AantalBasisBelastingen),
      drieD_(document_.model().ProgrammaModus == "Kalvo3D") {
  setObjectName("TKv2MobieleLast");
  // Closing destroys the window, so a pointer to it is no longer valid after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(T(4045)));
  const Model& m = document_.model();
  // The set-up of the last generation, sized to the bars the model has now.
  invoer_ = m.MobielLaststelsel;
  // The loops here and in LeesInvoer index the per-bar lists with b - 1, so the lists must cover
  // every bar before the grid is filled.
  MaatMobieleLastInvoer(m, invoer_);
  auto* r = new QVBoxLayout(this);

  auto* kop1 = new QLabel(Q(T(4060)), this);
  r->addWidget(kop1);
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(1);
  StringGrid1->SetColCount(5);
  StringGrid1->SetRowCount(m.AantalStaven + 1);
  const std::string L = LengteEenheidTekst(m.Eenheden);
  StringGrid1->SetCells(0, 0, Q(T(2292) + "  [-]"));
  StringGrid1->SetCells(1, 0, Q(T(481) + " [" + L + "]"));
  StringGrid1->SetCells(2, 0, Q(T(974) + "   [-]"));
  StringGrid1->SetCells(3, 0, Q(T(4046) + "   [-]"));
  StringGrid1->SetCells(4, 0, Q(T(4047) + "   [-]"));
  for (int k : {0, 1, 2}) StringGrid1->ZetAlleenLezen(k);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    StringGrid1->SetCells(0, b, QString::number(b));
    StringGrid1->SetCells(1, b, Q(FormatFloat("0.000", MobieleStaafLengte(m, b))));
    StringGrid1->SetCells(2, b, QString::number(m.StaafKnopen[static_cast<std::size_t>(b - 1)][0]));
    // setItem counts without the heading row and the fixed columns, while SetCells counts with
    // them: bar 1 is row 1 for SetCells but row 0 here. LeesInvoer finds the tick with the same
    // shift.
    StringGrid1->setItem(b - 1, 3 - StringGrid1->FixedCols(), Vinkje(invoer_.StaafAktief[static_cast<std::size_t>(b - 1)]));
    StringGrid1->SetCells(4, b, QString::number(invoer_.AantalPosities[static_cast<std::size_t>(b - 1)]));
  }
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Wide enough for every column: the last one (the number of positions) is the one typed in.
  StringGrid1->resizeColumnsToContents();
  StringGrid1->setMinimumWidth(StringGrid1->VolledigeMaat(0).width());
  r->addWidget(StringGrid1, 3);  // the bar list gets the larger share of the height
  // Connected after the fill, so filling the bars does not start a count for every cell. Both a
  // tick and a typed number of positions arrive here.
  connect(StringGrid1, &QTableWidget::itemChanged, this, [this] { Tel(); });
  // The bar of the chosen row is marked in the plot of the model's dimension.
  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) {
    // Row 0 is the heading, and the model may have lost bars since the grid was filled.
    if (rij < 1 || rij > document_.model().AantalStaven) return;
    if (!drieD_)
      document_.MarkeerInGeometrie2D(0, rij);
    else if (diensten_.MarkeerStaaf3D)
      diensten_.MarkeerStaaf3D(rij);
  });
  Label1 = new QLabel(Q(T(1097) + std::to_string(m.AantalStaven)), this);
  Label1->setObjectName("Label1");
  r->addWidget(Label1);

  auto* kop2 = new QLabel(Q(T(4061)), this);
  r->addWidget(kop2);
  auto* aantal = new QHBoxLayout();
  aantal->addWidget(new QLabel(Q(T(1170)), this));
  MaskEdit3 = new QLineEdit(QString::number(static_cast<int>(invoer_.Trein.size())), this);
  MaskEdit3->setObjectName("MaskEdit3");
  MaskEdit3->setMaximumWidth(60);
  aantal->addWidget(MaskEdit3);
  aantal->addWidget(new QLabel(Q(T(4064)), this));
  aantal->addStretch();
  r->addLayout(aantal);
  connect(MaskEdit3, &QLineEdit::editingFinished, this, &RijdendeLastVenster::AantalGewijzigd);
  StringGrid2 = new StringGrid(this);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->SetFixedRows(1);
  StringGrid2->SetColCount(3);
  StringGrid2->SetCells(0, 0, Q(T(1346) + "  [-]"));
  StringGrid2->SetCells(1, 0, Q(T(4068) + " [" + L + "]  >=0"));
  StringGrid2->SetCells(2, 0, Q(T(1347) + "  [" + KrachtEenheidTekst(m.Eenheden) + "]"));
  StringGrid2->ZetAlleenLezen(0);
  StringGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  r->addWidget(StringGrid2, 2);
  // Also puts at least one load in an empty train, so the size tested for CheckBox1 below is the
  // size shown.
  VulTrein(static_cast<int>(invoer_.Trein.size()));
  CheckBox1 = new QCheckBox(Q(T(4063)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(invoer_.OverAansluitendeStaven);
  CheckBox1->setEnabled(invoer_.Trein.size() > 1);
  r->addWidget(CheckBox1);

  Panel1 = new QGroupBox(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QHBoxLayout(Panel1);
  p1->addWidget(new QLabel(Q(T(4067)), Panel1));
  MaskEdit1 = new QLineEdit(Q(FormatFloat("0.000", invoer_.Hoek)), Panel1);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMinimumWidth(90);
  MaskEdit1->setMaximumWidth(110);
  p1->addWidget(MaskEdit1);
  p1->addWidget(new QLabel(Q(T(4065)), Panel1));
  r->addWidget(Panel1);
  Panel2 = new QGroupBox(Q(T(4074)), this);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QHBoxLayout(Panel2);
  for (int i = 0; i < 3; ++i) {
    Richting[i] = new QRadioButton(Q(T(370 + i)), Panel2);
    Richting[i]->setObjectName(QString("RadioGroup1_%1").arg(i));
    p2->addWidget(Richting[i]);
  }
  // Richting3D runs from 1 to 3 and the buttons from 0 to 2, so a value outside 1 to 3 would index
  // past the array.
  Richting[invoer_.Richting3D - 1]->setChecked(true);
  r->addWidget(Panel2);
  Panel1->setVisible(!drieD_);
  Panel2->setVisible(drieD_);

  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  r->addWidget(Label3);
  auto* knoppen = new QHBoxLayout();
  BitBtn1 = new QPushButton(Q(T(4075)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(T(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip(Q(T(4077)));
  BitBtn3 = new QPushButton(Q(T(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  BitBtn4 = new QPushButton(Q(T(364)), this);
  BitBtn4->setObjectName("BitBtn4");
  knoppen->addStretch();
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) knoppen->addWidget(b);
  r->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &RijdendeLastVenster::GeneratieClick);
  connect(BitBtn2, &QPushButton::clicked, this, &RijdendeLastVenster::AnnulerenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &RijdendeLastVenster::SluitenClick);
  // The first count has to wait until here, because LeesInvoer reads the grids, CheckBox1,
  // MaskEdit1 and the direction buttons.
  Tel();
  resize(sizeHint().expandedTo(QSize(640, 640)));
  MeldOpen(this);
}

RijdendeLastVenster::~RijdendeLastVenster() { MeldGesloten(this); }

// Keeps invoer_.Trein and the rows of StringGrid2 the same length, which LeesInvoer relies on. The
// number is held between 1 and MaxPlaatsenMobiel. Loads that remain keep their values and added
// ones start at zero: going from 3 to 5 keeps the first three and adds two of 0, 0; going back to
// 3 drops the last two.
void RijdendeLastVenster::VulTrein(int aantal) {
  aantal = std::clamp(aantal, 1, MaxPlaatsenMobiel);
  invoer_.Trein.resize(static_cast<std::size_t>(aantal), {0, 0});
  StringGrid2->SetRowCount(aantal + 1);
  for (int i = 1; i <= aantal; ++i) {
    StringGrid2->SetCells(0, i, QString::number(i));
    StringGrid2->SetCells(1, i, Q(FormatFloat(Formaat000E00, invoer_.Trein[static_cast<std::size_t>(i - 1)][0])));
    StringGrid2->SetCells(2, i, Q(FormatFloat(Formaat000E00, invoer_.Trein[static_cast<std::size_t>(i - 1)][1])));
  }
}

// Starts from a copy of invoer_, so the lists already have the right length and anything without a
// control keeps its value. It changes nothing in the window; callers that want to keep the result
// assign it to invoer_ themselves.
MobieleLastInvoer RijdendeLastVenster::LeesInvoer() const {
  MobieleLastInvoer in = invoer_;
  for (int b = 1; b <= static_cast<int>(in.StaafAktief.size()); ++b) {
    const QTableWidgetItem* it = StringGrid1->item(b - 1, 3 - StringGrid1->FixedCols());
    in.StaafAktief[static_cast<std::size_t>(b - 1)] = it && it->checkState() == Qt::Checked;
    double n = 0;
    // The number is cut off, not rounded: 2.7 gives 2 positions. A cell that cannot be read gives
    // 0.
    in.AantalPosities[static_cast<std::size_t>(b - 1)] = LeesGetalCel(StringGrid1->Cel(4, b), n) ? static_cast<int>(n) : 0;
  }
  for (int i = 1; i < StringGrid2->RowCount(); ++i) {
    double x = 0, q = 0;
    LeesGetalCel(StringGrid2->Cel(1, i), x);
    LeesGetalCel(StringGrid2->Cel(2, i), q);
    in.Trein[static_cast<std::size_t>(i - 1)] = {x, q};
  }
  // A tick that is greyed out because the train has a single load counts as off.
  in.OverAansluitendeStaven = CheckBox1->isChecked() && CheckBox1->isEnabled();
  double h = 90;
  // An angle that cannot be read falls back to 90.
  in.Hoek = LeesGetalCel(MaskEdit1->text().toStdString(), h) ? h : 90;
  for (int i = 0; i < 3; ++i)
    if (Richting[i]->isChecked()) in.Richting3D = i + 1;
  return in;
}

// The count starts from gelezen_ and not from the model's present number of cases, because a new
// generation first removes the cases of the one before. The test on the pointers is needed since
// StringGrid1 is connected before Label3 and StringGrid2 are made.
void RijdendeLastVenster::Tel() {
  if (!Label3 || !StringGrid2) return;
  Label3->setText(Q(T(4062) + std::to_string(TelBasisBelastingen(LeesInvoer(), gelezen_))));
}

void RijdendeLastVenster::AantalGewijzigd() {
  // The typed cells are taken first; VulTrein rewrites the grid from invoer_ and would otherwise
  // put the old values back.
  invoer_ = LeesInvoer();
  const int n = MaskEdit3->text().trimmed().toInt();
  // Text that is not a whole number reads as 0, so it ends up as 1, as does a negative number.
  int aantal = std::max(n, 1);
  if (n > MaxPlaatsenMobiel) {
    shell_.Box(BoxSoort::Fout, T(4048) + std::to_string(n) + T(4049) + std::to_string(MaxPlaatsenMobiel));
    aantal = MaxPlaatsenMobiel;
  }
  MaskEdit3->setText(QString::number(aantal));
  VulTrein(aantal);
  CheckBox1->setEnabled(aantal > 1);
}

// The input is checked before the earlier cases are removed, so a refused set-up leaves the last
// generation in place.
void RijdendeLastVenster::GeneratieClick() {
  invoer_ = LeesInvoer();
  const std::string fout = ControleerMobieleLast(document_.model(), invoer_, instellingen().TaalOffset);
  if (!fout.empty()) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    // Text 4076 is recognised by comparing the message itself, so both sides must use the same
    // language setting.
    shell_.Box(fout == T(4076) ? BoxSoort::Waarschuwing : BoxSoort::Fout, fout);
    return;
  }
  // A new generation replaces the cases of the one before.
  if (!HerstelMobieleLast()) return;
  // gemaakt_ must take over the number of new cases, as it tells HerstelMobieleLast how many to
  // remove.
  gemaakt_ = GenereerMobieleLast(document_.model(), invoer_, drieD_, instellingen().TaalOffset);
  // Kept in the model so that the window starts from this set-up the next time it opens.
  document_.model().MobielLaststelsel = invoer_;
  gegenereerd_ = true;
  document_.sessie().Weggeschreven = false;
  Label3->setText(Q(T(4062) + std::to_string(document_.model().AantalBasisBelastingen)));
  BitBtn4->setStyleSheet("color: red; font-weight: bold;");
  shell_.Herteken();
}

// The question comes only after a generation, with No as the default answer. When a case cannot be
// removed the window stays open.
void RijdendeLastVenster::AnnulerenClick() {
  if (gegenereerd_ &&
      shell_.BoxMetStandaard(BoxSoort::Waarschuwing, T(4078), BoxKnoppen::JaNee, BoxAntwoord::Nee) != BoxAntwoord::Ja)
    return;
  if (!HerstelMobieleLast()) return;
  gegenereerd_ = false;
  shell_.Herteken();
  SluitVenster(this);
}

void RijdendeLastVenster::SluitenClick() { SluitVenster(this); }

// Case numbers shift down when a lower case goes, so removal starts at the top: with gelezen_ 4
// and gemaakt_ 3 the cases 7, 6 and 5 go in that order. This holds as long as the generated cases
// directly follow those present at opening. With gemaakt_ 0 nothing happens and the result is
// true.
bool RijdendeLastVenster::HerstelMobieleLast() {
  // Only the generated cases go, from the last one down: whatever else was edited while the
  // window was open stays.
  Model& m = document_.model();
  try {
    // gemaakt_ drops only after a removal that succeeded, so after a refusal it still counts the
    // cases left and a next attempt goes on from there.
    for (; gemaakt_ > 0; --gemaakt_) {
      const int k = gelezen_ + gemaakt_;
      // A number beyond the model's last case is skipped, as that case is already gone.
      if (k <= m.AantalBasisBelastingen) VerwijderenBasisBelasting(m, k, instellingen().TaalOffset);
    }
  } catch (const GevalFout& e) {
    shell_.Box(BoxSoort::Fout, e.what());
    return false;
  }
  return true;
}
