/*
 * Lets the user define a grid plane for node input in the 3D plot window and copy nodes between
 * parallel planes. The constructor proposes values from the plot window's plane record and from
 * the extents of the model; LeesRaster turns the fields into a separate copy of that record. Apply
 * and Copy store this copy in the plot window only after ControleerRasterInvoer accepts it, so
 * refused input leaves the stored grid as it was. Changes to the model go through Schrijf, which
 * first has the open tables ended. The drawing flags in the plot window's record decide what its
 * next paint shows, so they are set before FormPaint, and closing the dialog clears them.
 */
#include "plot3d/ui/rastervlakvenster3d.h"
#include <QAbstractButton>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "draw3d/ui/snapstaafvenster.h"
#include "draw3d/vlakbewerkingen3d.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/klikdialoog3d.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string RasterTekst(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// A coordinate as the dialog shows it: scientific when the program shows numbers so,
// else fixed with three decimals in ten characters.
QString RasterGetal(double x, bool vastAltijd = false) {
  // vastAltijd overrules the scientific setting. The fixed form is padded on the left, so 2.5
  // becomes five spaces and 2.500; the line edits trim that padding, while the grid cells keep it
  // so that the numbers line up.
  return Q(instellingen().UitvoerEmachtFormaat && !vastAltijd ? FormatFloat(Formaat000E00, x) : StrFixed(x, 10, 3));
}

}  // namespace

// The old dialog is closed before the new one is built. Because of WA_DeleteOnClose its deletion
// is only scheduled by the close, so its destructor can still run after the new dialog has
// registered itself.
RasterVlakVenster3D* RasterVlakVenster3D::Open(Document& document, GeometrieVenster3D& plot, Shell& shell) {
  Sluit();
  auto* d = new RasterVlakVenster3D(document, plot, shell);
  ToonOpScherm(d);
  return d;
}

void RasterVlakVenster3D::Sluit() {
  if (auto* open = OpenVenster<RasterVlakVenster3D>()) open->close();
}

Model& RasterVlakVenster3D::model() const { return document_.model(); }

Sessie& RasterVlakVenster3D::sessie() const { return document_.sessie(); }

// The plot window is the parent, so this dialog is destroyed with it at the latest. plot_ is a
// QPointer that turns null when the plot window goes, which is why the handlers test it before
// use.
RasterVlakVenster3D::RasterVlakVenster3D(Document& document, GeometrieVenster3D& plot, Shell& shell)
    : QDialog(&plot, Qt::Tool | Qt::WindowStaysOnTopHint), plot_(&plot), document_(document), shell_(shell),
      diensten_(plot.diensten()) {
  setObjectName("TWaardeCoordinaat");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  VlakKeuze3D& v = plot.Vlak();
  v.TweeDimVlakCopieren = false;
  // Values outside 1 to 3 fall back on 1, because keuze - 1 indexes the three-element text tables
  // below: 3 gives index 2 and so title text 4208.
  const int keuze = v.Vlakkeuze >= 1 && v.Vlakkeuze <= 3 ? v.Vlakkeuze : 1;
  const VlakAssen3D assen = AssenVanVlak(keuze);
  const Model& m = model();
  const std::string eenheid = LengteEenheidTekst(m.Eenheden);

  // 1. The proposed grid window: the extents of the nodes (a flat axis 10 wide).
  double lo[3], hi[3];
  // Starting at plus and minus infinity lets the first node set both ends: x values 2, 7 and -1
  // give lo -1 and hi 7. The loop stops at the shorter of the node count and the coordinate list,
  // and a node without a value for this axis counts as 0.
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::numeric_limits<double>::infinity(), hi[a] = -lo[a];
    for (int k = 0; k < m.AantalKnopen && k < static_cast<int>(m.KnoopCoordinaten.size()); ++k) {
      const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(k)];
      const double x = static_cast<std::size_t>(a) < c.size() ? c[static_cast<std::size_t>(a)] : 0.0;
      lo[a] = std::min(lo[a], x), hi[a] = std::max(hi[a], x);
    }
    // Without nodes lo is still above hi; both become 0, so that no infinity reaches the table and
    // the window proposed is 0 to 10.
    if (lo[a] > hi[a]) lo[a] = hi[a] = 0;
  }

  const int vlakTekst[3] = {4206, 4207, 4208};
  const int coordTekst[3] = {4203, 4204, 4205};
  setWindowTitle(Q(RasterTekst(4202) + ":  " + RasterTekst(vlakTekst[keuze - 1])));
  Label1 = new QLabel(Q(RasterTekst(coordTekst[keuze - 1]) + "  " + eenheid), this);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit(RasterGetal(VlakCoordinaat(v, VlakRol::Werk)).trimmed(), this);
  Edit1->setObjectName("Edit1");
  Label2 = new QLabel(Label1->text(), this);
  Label2->setObjectName("Label2");

  // 2. The grid: window and steps of the two in-plane axes.
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(7);
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  const int minTekst[3] = {2393, 2395, 2399}, maxTekst[3] = {2394, 2396, 2400}, stapTekst[3] = {2397, 2398, 2401};
  StringGrid1->SetCells(0, 0, Q(RasterTekst(2392)));
  StringGrid1->SetCells(1, 0, Q("     [" + eenheid + "]"));
  const int ab[2] = {assen.a, assen.b};
  // The first axis fills rows 1, 2 and 5, the second rows 3, 4 and 6: minimum, maximum and step.
  // LeesRaster computes its rows with the same formulas, so both must change together.
  for (int i = 0; i < 2; ++i) {
    const int a = ab[i];
    // Nodes that all lie at 3 give a proposed window of 3 to 13. Only the shown maximum is
    // widened; the step proposal still receives the real extents.
    const double toonMax = hi[a] == lo[a] ? lo[a] + 10 : hi[a];
    StringGrid1->SetCells(0, 1 + 2 * i, Q(RasterTekst(minTekst[a])));
    StringGrid1->SetCells(0, 2 + 2 * i, Q(RasterTekst(maxTekst[a])));
    StringGrid1->SetCells(0, 5 + i, Q(RasterTekst(stapTekst[a])));
    StringGrid1->SetCells(1, 1 + 2 * i, RasterGetal(lo[a]));
    StringGrid1->SetCells(1, 2 + 2 * i, RasterGetal(toonMax));
    StringGrid1->SetCells(1, 5 + i, RasterGetal(VoorgesteldeRasterStap(lo[a], hi[a])));
  }
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(7).expandedTo(QSize(320, 0)));
  // Enter in the table acts as the Apply button does, with the same checks.
  connect(StringGrid1, &StringGrid::EnterToets, this, &RasterVlakVenster3D::ToepassenClick);

  CheckBox1 = new QCheckBox(Q(RasterTekst(4210)), this);
  CheckBox1->setObjectName("CheckBox1");
  BitBtn1 = new QPushButton(Q(RasterTekst(4209)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(RasterTekst(5181)));
  BitBtn1->setDefault(true);
  Label8 = new QLabel(Q(RasterTekst(4222)), this);
  Label8->setObjectName("Label8");
  Label11 = new QLabel(Q(RasterTekst(4379)), this);
  Label11->setObjectName("Label11");
  // Both texts belong to Apply: ToepassenClick shows them and KopieerClick hides them again.
  Label8->hide();
  Label11->hide();

  // 3. The copy from plane to plane.
  Label9 = new QLabel(Q(RasterTekst(4218)), this);
  Label9->setObjectName("Label9");
  Label10 = new QLabel(Q(RasterTekst(4228)), this);
  Label10->setObjectName("Label10");
  Label3 = new QLabel(Q(RasterTekst(4219)), this);
  Label3->setObjectName("Label3");
  Label4 = new QLabel(Q(RasterTekst(4221)), this);
  Label4->setObjectName("Label4");
  Edit2 = new QLineEdit(RasterGetal(VlakCoordinaat(v, VlakRol::Bron), keuze == 3).trimmed(), this);
  Edit2->setObjectName("Edit2");
  Edit3 = new QLineEdit(RasterGetal(VlakCoordinaat(v, VlakRol::Doel), keuze == 2).trimmed(), this);
  Edit3->setObjectName("Edit3");
  Label6 = new QLabel(Q(eenheid), this);
  Label6->setObjectName("Label6");
  Label7 = new QLabel(Q(eenheid), this);
  Label7->setObjectName("Label7");
  CheckBox2 = new QCheckBox(Q(RasterTekst(4229)), this);
  CheckBox2->setObjectName("CheckBox2");
  BitBtn4 = new QPushButton(Q(RasterTekst(4220)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn2 = new QPushButton(Q(RasterTekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(RasterTekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  // Push buttons in a QDialog are auto-default and would take over Enter once focused; switching
  // that off leaves Enter with BitBtn1.
  for (QPushButton* k : {BitBtn4, BitBtn2, BitBtn3}) k->setAutoDefault(false);

  // Typing keeps the characters of a number; the plane typed is proposed as the source.
  for (QLineEdit* e : {Edit1, Edit2, Edit3})
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
      // textEdited fires for typing only, not for setText, so the corrections here do not call
      // this handler again. The text is replaced only when the filter changed it, since setText
      // moves the cursor to the end. Edit1 feeds Edit2 but not the reverse, so a source typed in
      // Edit2 stays until Edit1 is edited again.
      std::string tekst = t.toStdString();
      FilterReeelGetal(tekst);
      if (Q(tekst) != t) e->setText(Q(tekst));
      if (e == Edit1) Edit2->setText(Q(tekst));
    });
  connect(BitBtn1, &QPushButton::clicked, this, &RasterVlakVenster3D::ToepassenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &RasterVlakVenster3D::KopieerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* Panel2 = new QGroupBox(Q(RasterTekst(2390)), this);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QVBoxLayout(Panel2);
  auto* vlakRij = new QHBoxLayout;
  vlakRij->addWidget(Label1);
  vlakRij->addWidget(Edit1);
  p2->addLayout(vlakRij);
  p2->addWidget(StringGrid1);
  p2->addWidget(CheckBox1);
  auto* toepassen = new QHBoxLayout;
  toepassen->addWidget(BitBtn1);
  toepassen->addStretch(1);
  p2->addLayout(toepassen);
  p2->addWidget(Label8);
  p2->addWidget(Label11);
  auto* kopie = new QGroupBox(this);
  kopie->setObjectName("Panel3");
  auto* kl = new QGridLayout(kopie);
  kl->addWidget(Label9, 0, 0, 1, 4);
  kl->addWidget(Label10, 1, 0, 1, 4);
  kl->addWidget(Label3, 2, 0);
  kl->addWidget(Edit2, 2, 1);
  kl->addWidget(Label6, 2, 2);
  kl->addWidget(Label4, 3, 0);
  kl->addWidget(Edit3, 3, 1);
  kl->addWidget(Label7, 3, 2);
  kl->addWidget(CheckBox2, 4, 0, 1, 3);
  kl->addWidget(BitBtn4, 4, 3);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Panel2);
  lay->addWidget(kopie);
  lay->addLayout(knoppen);
  Label2->hide();  // its text is Label1's; kept for the name
}

RasterVlakVenster3D::~RasterVlakVenster3D() { MeldGesloten(this); }

// Reads into a local copy of the plot window's record: VlakCoordinaat, RasterMin, RasterMax and
// RasterStap give references into that copy, which the field readers fill. A failure halfway
// therefore leaves the plot window's own record untouched. Values that are not read here, such as
// source and target when kopie is false, keep what the record held.
std::optional<VlakKeuze3D> RasterVlakVenster3D::LeesRaster(bool kopie) {
  if (!plot_) return std::nullopt;
  // The cell editor is closed before the cells are read, so that no cell is read while it is still
  // being edited.
  StringGrid1->SluitEditor();
  VlakKeuze3D v = plot_->Vlak();
  const VlakAssen3D assen = AssenVanVlak(v.Vlakkeuze);
  bool goed = true;
  // The first field that is no number is refused; the rest are not read.
  auto veld = [&](QLineEdit* e, const QLabel* naam, double& doel) {
    goed = goed && LeesGetalInVeld(*e, naam->text().toStdString(), doel, LeegVeld::GeenGetal, shell_);
  };
  // The text in column 0 of the same row serves as the name of the cell in the message.
  auto cel = [&](int rij, double& doel) {
    goed = goed && LeesGetalInCel(*StringGrid1, 1, rij, StringGrid1->Cel(0, rij), doel, LeegVeld::GeenGetal, shell_);
  };
  veld(Edit1, Label1, VlakCoordinaat(v, VlakRol::Werk));
  const int ab[2] = {assen.a, assen.b};
  for (int i = 0; i < 2; ++i) {
    cel(1 + 2 * i, RasterMin(v, ab[i]));
    cel(2 + 2 * i, RasterMax(v, ab[i]));
    cel(5 + i, RasterStap(v, ab[i]));
  }
  if (kopie) {
    veld(Edit2, Label3, VlakCoordinaat(v, VlakRol::Bron));
    veld(Edit3, Label4, VlakCoordinaat(v, VlakRol::Doel));
  }
  if (!goed) return std::nullopt;
  return v;
}

// The return value only tells whether the tables allowed the write; true can also mean that
// schrijf ran and changed nothing. Callers that need the outcome must take it from what their own
// function stored.
bool RasterVlakVenster3D::Schrijf(const std::function<bool()>& schrijf) {
  bool gewijzigd = false;
  if (!SchrijfNaTabellen3D(model(), {}, [&] { gewijzigd = schrijf(); }, diensten_)) return false;
  if (gewijzigd) {
    // The plot window may be gone after the tables were ended and opened again; the shell then
    // does the redraw.
    if (plot_) plot_->DialoogSchreef();
    else shell_.Herteken();
  }
  return true;
}

// Stores the grid first and removes nodes second. When a table refuses the removal, the new grid
// and its lattice stay.
void RasterVlakVenster3D::ToepassenClick() {
  if (!plot_) return;
  plot_->Vlak().TweeDimVlakCopieren = false;
  Label8->show();
  Label11->show();
  // 1. The grid is taken only when it passes its checks.
  const auto v = LeesRaster(false);
  if (!v || !ControleerRasterInvoer(*v, false, instellingen(), shell_)) return;
  bezig_ = true;
  // The whole record is replaced, including the drawing flags copied when the fields were read, so
  // both flags are set again after it and before the paint.
  plot_->Vlak() = *v;
  plot_->Vlak().TweeDimVlak = true;
  plot_->Vlak().TweeDimVlakCopieren = false;
  plot_->RasterInvoerAan();
  plot_->FormPaint();
  // 2. The free nodes of the plane, when asked for.
  if (CheckBox1->isChecked() && plot_)
    Schrijf([&] { return VerwijderKnopenInVlak(model(), *v, instellingen(), shell_).verwijderd > 0; });
  bezig_ = false;
}

// Shows both planes before asking, so that the user can judge the copy in the plot window, and
// touches the model only after a Yes.
void RasterVlakVenster3D::KopieerClick() {
  if (!plot_) return;
  Label8->hide();
  Label11->hide();
  // 1. The grid and the two planes, taken only when they pass their checks.
  const auto v = LeesRaster(true);
  if (!v || !ControleerRasterInvoer(*v, true, instellingen(), shell_)) return;
  bezig_ = true;
  // 2. The source lattice grey and the target lattice green, and the question.
  plot_->Vlak() = *v;
  plot_->Vlak().TweeDimVlak = true;
  plot_->Vlak().TweeDimVlakCopieren = true;
  plot_->RasterInvoerAan();
  plot_->FormPaint();
  const bool ja = shell_.Box(BoxSoort::Informatie, RasterTekst(4223), BoxKnoppen::JaNee) == BoxAntwoord::Ja;
  if (!plot_) return;
  // The lattice goes off whatever the answer, while the accepted grid and plane coordinates stay
  // in the record.
  plot_->Vlak().TweeDimVlak = false;
  plot_->FormPaint();
  // 3. The copy, with the bars when asked for; the message counts what the model gained.
  VlakKopie uit;
  // The tests run from left to right, so a No ends here without any open table being closed. The
  // lambda fills uit and reports a change as soon as source nodes were found, even if each already
  // existed in the target.
  if (!ja || !plot_ || !Schrijf([&] {
        uit = KopieerVlak(model(), *v, CheckBox2->isChecked());
        return uit.gevonden > 0;
      })) {
    bezig_ = false;
    return;
  }
  if (uit.gevonden == 0) {
    shell_.Informatie(RasterTekst(4226));
  } else {
    // Nodes were found but nothing was new, which gets its own text. Otherwise the number shown
    // counts nodes only: 4 new nodes and 3 new bars show 4.
    if (uit.knopenToegevoegd == 0 && uit.stavenToegevoegd == 0)
      shell_.Informatie(RasterTekst(9160));
    else
      shell_.Informatie(RasterTekst(4224) + std::to_string(uit.knopenToegevoegd) + RasterTekst(4225));
  }
  bezig_ = false;
}

void RasterVlakVenster3D::closeEvent(QCloseEvent* e) {
  bezig_ = false;
  if (plot_) {
    // The view fits the model again at the next paint; the lattice goes.
    plot_->Camera().WisWijzigingen();
    // The orientation is not stored while an automatic export runs.
    if (!sessie().AutomatischeExport) plot_->BewarenOrientatiePlotten3D();
    // Both flags are cleared before the paint, else the lattice would be drawn once more.
    plot_->Vlak().TweeDimVlak = false;
    plot_->Vlak().TweeDimVlakCopieren = false;
    plot_->FormPaint();
  }
  // Stands outside the test on plot_, so the snap window is closed even when the plot window has
  // gone.
  SnapStaafVenster::Sluit();
  e->accept();
}
