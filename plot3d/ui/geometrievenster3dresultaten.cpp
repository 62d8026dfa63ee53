// The result side of the 3D plot window TPlotGeometrie3D (plot3d/ui/geometrievenster3d.h):
// the whole-structure result plot and the displacement plot drawn over the structure, the
// displacement factor (Panel1: Edit12, UpDown3) and the diagram scale (Panel6: Edit15,
// UpDown1), and the values at the mouse.
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

#include "calculation/ui/document.h"
#include "draw2d/tekenaar2d.h"
#include "draw3d/omhullendestaaf3d.h"
#include "draw3d/staafdiagram3d.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterdiensten.h"

// Builds and runs the result side of the plot window. The panels set two factors: the displacement
// factor is kept in schaalVervorming_, the diagram scale in the model's PlotLayout3D, and a change
// to either repaints through FormPaint. While painting, TekenResultaten turns the chosen case,
// envelope and quantity into a PlotVraag3D, gathers the drawing options and stores what was drawn
// in resultaat_. The mouse methods depend on an earlier paint: WaardeBijPixel searches resultaat_,
// while the bar and node lookups use the screen positions in uitkomst_. RadioButton2, TabSet1 and
// Image1 must exist before the panels are built.
void GeometrieVenster3D::BouwResultaatPanelen(QVBoxLayout* rechts) {
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  // The displacement factor: shown with the displacement plot.
  Panel1 = new QGroupBox(this);
  Panel1->setObjectName("Panel1");
  Panel1->setToolTip(Q(T(3398)));
  auto* p1 = new QHBoxLayout(Panel1);
  auto* Label8 = new QLabel(Q(T(450)), Panel1);
  Label8->setObjectName("Label8");
  p1->addWidget(Label8);
  Edit12 = new QLineEdit(Panel1);
  Edit12->setObjectName("Edit12");
  Edit12->setMaximumWidth(100);
  UpDown3 = new QSpinBox(Panel1);
  UpDown3->setObjectName("UpDown3");
  UpDown3->setRange(0, 500);
  // Set before the connect below, so building the panel does not fire UpDown3Changing and no
  // factor is derived yet.
  UpDown3->setValue(15);
  UpDown3->setMaximumWidth(60);
  p1->addWidget(Edit12);
  p1->addWidget(UpDown3);
  // textEdited fires for typing only, not for setText, so a factor filled in by the program does
  // not pass through here and has to call Edit12Change itself.
  connect(Edit12, &QLineEdit::textEdited, this, [this] {
    edit12Gewijzigd_ = true;  // a typed factor stays for this case
    Edit12Change();
  });
  connect(UpDown3, &QSpinBox::valueChanged, this, &GeometrieVenster3D::UpDown3Changing);
  Panel1->setVisible(uitvoer && pt == PlotSoort::Vervormingen3D);
  rechts->addWidget(Panel1);

  // The diagram scale PlotSchaal3D: shown with the force plot.
  Panel6 = new QGroupBox(this);
  Panel6->setObjectName("Panel6");
  auto* p6 = new QHBoxLayout(Panel6);
  Edit15 = new QLineEdit(Panel6);
  Edit15->setObjectName("Edit15");
  Edit15->setMaximumWidth(80);
  const double schaal = model().PlotLayout3D.SchaalDoorsnedeHoogte;
  Edit15->setText(Q(StrFixed(schaal > 0 ? schaal : 1.0, 5, 3)).trimmed());
  UpDown1 = new QSpinBox(Panel6);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setRange(0, 500);
  UpDown1->setValue(10);
  UpDown1->setMaximumWidth(60);
  p6->addWidget(Edit15);
  p6->addWidget(UpDown1);
  connect(Edit15, &QLineEdit::textEdited, this, &GeometrieVenster3D::Edit15Change);
  connect(UpDown1, &QSpinBox::valueChanged, this, &GeometrieVenster3D::UpDown1Changing);
  Panel6->setVisible(uitvoer && pt == PlotSoort::Resultaten);
  rechts->addWidget(Panel6);

  Image1->setMouseTracking(true);
  // Comes last because the proposal writes into Edit12 and, through ResultaatVraag, reads the case
  // controls.
  if (uitvoer && pt == PlotSoort::Vervormingen3D) VervormingsSchaalVoorstellen();
}

void GeometrieVenster3D::ZetGevalTabsZichtbaar(bool tabs, bool lijst) {
  TabSet1->setVisible(tabs);
  ComboBox3->setVisible(lijst);
}

// True only when the force plot is on and the open result-type dialog has the reactions selected.
// The test on keuze stands before its use, since the dialog may be closed.
bool GeometrieVenster3D::OplegreactiesGekozen() const {
  const auto* keuze = OpenVenster<ResultaatKeuze3D>();
  return sessie().Uitvoer3DPlotten && sessie().PlotType == PlotSoort::Resultaten && keuze &&
         PlotGrootheidVanItem3D(keuze->Item(), model().Wapening3DAanwezig) == PlotGrootheid3D::Reacties;
}

// Describes what to compute for quantity g from the current state of the controls. The
// displacement methods pass N here, as they need the case selection and not a force quantity.
PlotVraag3D GeometrieVenster3D::ResultaatVraag(PlotGrootheid3D g) const {
  const Model& m = model();
  const Sessie& s = sessie();
  PlotVraag3D v;
  v.grootheid = g;
  v.basis = !RadioButton2->isChecked();
  // currentIndex is -1 when there are no tabs; the max turns that into the first case.
  const int tab = std::max(0, TabSet1->currentIndex());
  // Cases count from 1 and tabs from 0, so tab index 2 asks for case 3. A geometrically non-linear
  // model ignores the tab for base cases and uses its one stored base case. The point count below
  // depends on this number, so it must be set first.
  v.nummer = v.basis && m.GeometrischNietLineair3D ? m.NietLineairBasisBelastingGeval : tab + 1;
  v.n = AantalPuntenPlot3D(m, g, v.basis, v.nummer);
  // Envelopes over the chosen entries (the lists' last index is the count less one).
  const TEnveloppesGrafisch& e = s.EnveloppesGrafisch;
  // Envelopes apply to the force plot only; a displacement query stays with a single case even
  // when the envelope option is on.
  v.omhullend = s.PlotType == PlotSoort::Resultaten && e.EnveloppesAfbeelden;
  if (v.omhullend) v.lijst = GekozenGrafischeOmhulling(e, v.basis);
  if (const auto* keuze = OpenVenster<ResultaatKeuze3D>()) {
    v.alfaCr = keuze->AlfaCr().AlfaCr;
    v.alfaCrComb = keuze->AlfaCr().AlfaCrComb;
  }
  return v;
}

ResultaatOpties3D GeometrieVenster3D::ResultaatOpties() const {
  const Instellingen& in = instellingen();
  const Model& m = model();
  const TekenOpties3D t = Opties();
  ResultaatOpties3D o;
  o.taalOffset = t.taalOffset;
  o.fontGrootte = t.fontGrootte;
  o.fontNaam = t.fontNaam;
  o.emacht = in.UitvoerEmachtFormaat;
  // A scale of zero or below, which Edit15 can store, is drawn as 1.0.
  o.plotSchaal = m.PlotLayout3D.SchaalDoorsnedeHoogte > 0 ? m.PlotLayout3D.SchaalDoorsnedeHoogte : 1.0;
  o.waardenSchrijven = in.WaardenPlottenBelastingen3D;
  o.arceren = in.Arceren;
  o.pijltjes = in.PijltjesTekenenBijPlottenUitvoer;
  o.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen3D;
  // The rainbow colours with their legend, for a case and an envelope alike.
  if (in.Regenboogkleuren) o.regenboog = [](double w) { return RegenboogKleur(w); };
  const auto* keuze = OpenVenster<ResultaatKeuze3D>();
  // This title needs a buckling eigenvalue calculation, at least one of the three buckling checks,
  // and an open dialog whose critical factor has been calculated.
  o.algemeneMethodeTitel = m.KnikEigenwaardenBerekenen &&
                           (m.KnikControleElastisch || m.KnikControleEC3 || m.KnikControleEC5) && keuze &&
                           keuze->AlfaCr().AlphaCrBerekend;
  o.stavenTekenen = t.stavenTekenen;
  o.schaalVervorming = schaalVervorming_;
  return o;
}

// Calls titelband exactly once on every normal path, also when there is nothing to plot. For
// forces the order is diagrams, title band, then titles; titelsApart makes the titles a separate
// last step, after the band.
void GeometrieVenster3D::TekenResultaten(Canvas& canvas, const std::function<void()>& titelband) {
  // Cleared before the early returns, so that WaardeBijPixel cannot report values from a previous
  // plot when nothing is drawn now.
  resultaat_ = {};
  const Sessie& s = sessie();
  const PlotSoort pt = s.PlotType;
  // Holds its own share of the results, which keeps them alive for the whole drawing.
  const std::shared_ptr<const Resultaten3D> r =
      s.Uitvoer3DPlotten && (pt == PlotSoort::Resultaten || pt == PlotSoort::Vervormingen3D)
          ? document_.Resultaten().Statisch3D
          : nullptr;
  // Without the result-type dialog no bar is drawn.
  const auto* keuze = OpenVenster<ResultaatKeuze3D>();
  if (!r || (pt == PlotSoort::Resultaten && !keuze)) {
    titelband();
    return;
  }
  const Model& m = model();
  const std::shared_ptr<const AardbevingResultaten>& a = document_.Resultaten().Aardbeving;
  ResultaatOpties3D o = ResultaatOpties();
  o.titelsApart = true;
  if (pt == PlotSoort::Vervormingen3D) {
    PlotBerekening3D b(m, *r, a.get(), ResultaatVraag(PlotGrootheid3D::N));
    resultaat_ = PlotVerplaatsingen3D(m, b, canvas, camera_, o);
    titelband();
    return;
  }
  // keuze is not null here: the force plot without a dialog has already returned, and so has the
  // displacement plot.
  PlotBerekening3D b(m, *r, a.get(), ResultaatVraag(PlotGrootheidVanItem3D(keuze->Item(), m.Wapening3DAanwezig)));
  resultaat_ = PlotKrachtsverdelingen3D(m, b, canvas, camera_, o);
  titelband();
  TekenResultaatTitels3D(m, b, canvas, camera_, o, resultaat_);
}

// Fills Edit12 with a factor derived from the largest displacement component and the diagonal of
// the model's bounds. It does nothing once a factor has been typed, stepped or proposed, as
// edit12Gewijzigd_ then is set. Missing or unfitting results leave that flag off, so a later call
// can still make the proposal.
void GeometrieVenster3D::VervormingsSchaalVoorstellen() {
  if (!Edit12 || edit12Gewijzigd_ || !sessie().Uitvoer3DPlotten || sessie().PlotType != PlotSoort::Vervormingen3D)
    return;
  const std::shared_ptr<const Resultaten3D>& r = document_.Resultaten().Statisch3D;
  if (!r) return;
  const Model& m = model();
  const std::shared_ptr<const AardbevingResultaten>& a = document_.Resultaten().Aardbeving;
  try {
    PlotBerekening3D b(m, *r, a.get(), ResultaatVraag(PlotGrootheid3D::N));
    // Works on a copy with a fixed 800 by 600 picture, so the camera of the window keeps its
    // state.
    Camera3D c = camera_;
    BepaalCamera3D(m, Opties(), c, 800, 600);
    const double grootste = GrootsteVerplaatsingsComponent3D(m, b, Opties().stavenTekenen);
    const double schaal = AutomatischeVervormingsSchaal3D(grootste, c.ModelGrenzen.Diagonaal());
    Edit12->setText(Q(VervormingsSchaalTekst3D(schaal)));
    Edit12Change();
    edit12Gewijzigd_ = true;
  } catch (const std::exception&) {
    // Results that do not fit the model: the plot says so when it is drawn.
  }
}

void GeometrieVenster3D::Edit12Change() {
  double v = 0;
  // Text that is not a number, such as a half-typed entry, keeps the last good factor and does not
  // repaint.
  if (!LeesGetalCel(Edit12->text().toStdString(), v)) return;
  schaalVervorming_ = v;
  FormPaint();
}

void GeometrieVenster3D::UpDown3Changing(int p) {
  // The first use for this case takes the factor in the field as its base.
  if (vfvOorspr_ == 0) {
    double v = 0;
    LeesGetalCel(Edit12->text().toStdString(), v);
    vfvOorspr_ = v;
  }
  // Position 14 gives the base itself, and each step adds or removes a fifteenth of it. With base
  // 30, position 15 gives 32, position 29 gives 60 and position 0 gives 2.
  double f = (1 - (14.0 - p) / 15.0) * vfvOorspr_;
  // Reached with a base of zero or below; the negated test also catches NaN.
  if (!(f > 0)) f = 0.001;
  edit12Gewijzigd_ = true;
  Edit12->setText(Q(StrFixed(f, 8, 3)).trimmed());
  Edit12Change();
}

void GeometrieVenster3D::UpDown1Changing(int p) {
  // Works out as p / 10, independent of the text in Edit15: position 25 gives 2.5 and position 10
  // gives 1. Position 0 would give a scale of zero and becomes 0.001.
  double s = 1 - (10.0 - p) / 10.0;
  if (!(s > 0)) s = 0.001;
  model().PlotLayout3D.SchaalDoorsnedeHoogte = s;
  const QSignalBlocker stil(Edit15);
  Edit15->setText(Q(StrFixed(s, 5, 3)).trimmed());
  FormPaint();
}

void GeometrieVenster3D::Edit15Change() {
  double s = 1.0;
  // Unlike the displacement factor, unreadable text here does change the plot: it resets the scale
  // to 1.0, while the field keeps what was typed.
  if (!LeesGetalCel(Edit15->text().toStdString(), s)) s = 1.0;
  model().PlotLayout3D.SchaalDoorsnedeHoogte = s;
  FormPaint();
}

std::string GeometrieVenster3D::WaardeBijPixel(QPoint p) const {
  const WaardeOpScherm3D* beste = nullptr;
  double afstand = 6;  // px
  for (const WaardeOpScherm3D& w : resultaat_.waarden) {
    const double d = std::hypot(w.p.x - p.x(), w.p.y - p.y());
    // The limit shrinks to each hit, so the nearest value wins. Values at 5 and then 3 pixels
    // leave the second; at equal distance the later one in the list is taken. Exactly 6 pixels
    // still counts.
    if (d <= afstand) afstand = d, beste = &w;
  }
  if (!beste) return {};
  return instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.00E+00;-0.00E+00", beste->waarde)
                                             : StrFixed(beste->waarde, 9, 3);
}

// Gives the bar number from 1, or 0 for none. It also gives 0 while values are shown on the screen
// and for the reactions plot.
int GeometrieVenster3D::ResultaatStaafOnderMuis(QPoint p) const {
  const Sessie& s = sessie();
  const auto* keuze = OpenVenster<ResultaatKeuze3D>();
  if (!s.Uitvoer3DPlotten || s.PlotType != PlotSoort::Resultaten || !keuze ||
      instellingen().Vensters.WaardenOpSchermTonen)
    return 0;
  const Model& m = model();
  if (PlotGrootheidVanItem3D(keuze->Item(), m.Wapening3DAanwezig) == PlotGrootheid3D::Reacties) return 0;
  // A few pixels' room: the pointer need not sit on the thin line under the diagrams.
  const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, uitkomst_.knoopPosities, p.x(), p.y(), DeltaRaster3D);
  return t.staaf >= 1 && t.staaf <= m.AantalStaven ? t.staaf : 0;
}

// The return value tells whether the click belonged to the force plot, not whether a bar was hit:
// a click beside the bars, or without a connected service, still gives true. Outside that plot,
// without the dialog or while the camera is marked as changed, it gives false.
bool GeometrieVenster3D::ResultaatKlik(QPoint p) {
  const Sessie& s = sessie();
  const auto* keuze = OpenVenster<ResultaatKeuze3D>();
  if (!s.Uitvoer3DPlotten || s.PlotType != PlotSoort::Resultaten || !keuze || camera_.IetsGewijzigd) return false;
  const int staaf = ResultaatStaafOnderMuis(p);
  if (!staaf || !diensten_.ResultaatStaafAangeklikt3D) return true;
  const Model& m = model();
  ResultaatStaafKlik3D klik;
  klik.staaf = staaf;
  klik.tab = KwantiteitTabVanGrootheid3D(m, PlotGrootheidVanItem3D(keuze->Item(), m.Wapening3DAanwezig));
  klik.basis = !RadioButton2->isChecked();
  // Stays the tab index from 0, unlike the number in ResultaatVraag, which counts from 1.
  klik.geval = std::max(0, TabSet1->currentIndex());
  klik.omhullend = s.EnveloppesGrafisch.EnveloppesAfbeelden;
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  diensten_.ResultaatStaafAangeklikt3D(document_, diensten_, sub ? sub->mdiArea() : nullptr, shell_, klik);
  return true;
}

std::string GeometrieVenster3D::VerplaatsingBijKnoop(QPoint p) const {
  // The node under the mouse in the displacement plot and its three translations; for a
  // combination the factored sum of its base cases in every direction (as in the report).
  const Sessie& s = sessie();
  if (!s.Uitvoer3DPlotten || s.PlotType != PlotSoort::Vervormingen3D) return {};
  const Model& m = model();
  const int k = ZoekKnoopOpScherm3D(uitkomst_.knoopPosities, m.AantalKnopen, p.x(), p.y());
  if (!k) return {};
  const std::shared_ptr<const Resultaten3D>& r = document_.Resultaten().Statisch3D;
  if (!r) return {};
  try {
    const std::shared_ptr<const AardbevingResultaten>& a = document_.Resultaten().Aardbeving;
    PlotBerekening3D b(m, *r, a.get(), ResultaatVraag(PlotGrootheid3D::N));
    // Displacements are available per bar, so the node's values come from the first bar that ends
    // in it and has a valid result. For node 7 and a bar from 4 to 7 that is end J. A node without
    // such a bar gives an empty text.
    for (int st = 1; st <= m.AantalStaven && st <= static_cast<int>(m.StaafKnopen.size()); ++st) {
      const auto& sk = m.StaafKnopen[static_cast<std::size_t>(st - 1)];
      if (sk[0] != k && sk[1] != k) continue;
      const StaafVerplaatsing3D d = b.Verplaatsing(st);
      if (!d.geldig) continue;
      const std::array<double, 3>& u = sk[0] == k ? d.knoopVerplaatsingI : d.knoopVerplaatsingJ;
      auto getal = [](double v) {
        return instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.000E+00;-0.000E+00", v) : StrFixed(v, 9, 6);
      };
      return "(" + getal(u[0]) + "," + getal(u[1]) + "," + getal(u[2]) + ")";
    }
  } catch (const std::exception&) {
    // Results that do not fit the model: no value.
  }
  return {};
}
