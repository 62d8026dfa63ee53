// TPlotGeometrie3D, the click dialogs: the nodal-load kinds and the space generation
// button, a click on a bar or node in load input opening its load dialog, a double click on
// a node (geometry input) or on a load value (load plots) opening the node or value dialog.
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/sessie.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/knooplastdialoog3d.h"
#include "plot3d/ui/knoopvenster3d.h"
#include "plot3d/ui/lastwaardevenster3d.h"
#include "plot3d/ui/portaalgeneratorvenster3d.h"
#include "plot3d/ui/puntlastdialoog3d.h"
#include "plot3d/ui/raamwerkenvenster3d.h"
#include "plot3d/ui/rastervlakvenster3d.h"
#include "plot3d/ui/temperatuurlastdialoog3d.h"
#include "plot3d/ui/verdeeldelastdialoog3d.h"
#include "plot3d/ui/willekeurigelastdialoog3d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

// Adds the nodal-load kinds and two generator buttons to the button bar, and decides which dialog
// a single or double click opens. BouwInvoerKnoppen calls the builder while filling the bar, so
// balk must already have a QHBoxLayout. Klik and Dubbelklik hand the pointer position to
// OpenKlikDialoog and OpenDubbelklikDialoog: true means the click is used up, false lets the
// caller go on with its own handling. That choice rests on the plot type, the checked buttons and
// the node positions in uitkomst_. KlikDialoogGesloten clears the marks a click left in the
// picture.
void GeometrieVenster3D::BouwDialoogKnoppen(QWidget* balk) {
  auto* lay = qobject_cast<QHBoxLayout*>(balk->layout());
  const PlotSoort pt = sessie().PlotType;
  const bool invoer = !sessie().Uitvoer3DPlotten;
  // The nodal-load kinds beside SpeedButton18: force X, Y, Z, moment X, Y, Z.
  Panel11 = new QWidget(balk);
  Panel11->setObjectName("Panel11");
  auto* p11 = new QHBoxLayout(Panel11);
  p11->setContentsMargins(0, 0, 0, 0);
  const char* tekst[6] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
  for (int i = 0; i < 6; ++i) {
    auto* k = new QToolButton(Panel11);
    k->setObjectName(QString("SpeedButton%1").arg(19 + i));
    k->setText(tekst[i]);
    k->setToolTip(Q(T(3439 + i)));
    k->setCheckable(true);
    // Exclusive among the buttons of one parent, here Panel11, so the switches directly on the bar
    // are not released.
    k->setAutoExclusive(true);
    p11->addWidget(k);
    knoopSoorten_[i] = k;
    connect(k, &QToolButton::clicked, this, [this] { StandaardHintsTonen(); });
  }
  // setChecked emits no clicked signal, so StandaardHintsTonen does not run while the bar is still
  // being built.
  knoopSoorten_[0]->setChecked(true);
  Panel11->hide();
  lay->addWidget(Panel11);
  // Space generation from 2D portals.
  SpeedButton2 = new QToolButton(balk);
  SpeedButton2->setObjectName("SpeedButton2");
  SpeedButton2->setText("3D");
  SpeedButton2->setToolTip(Q(T(3404)));
  lay->addWidget(SpeedButton2);
  SpeedButton2->setVisible(pt == PlotSoort::Geometrie && invoer);
  connect(SpeedButton2, &QToolButton::clicked, this, &GeometrieVenster3D::RuimteGeneratieClick);
  // 2D frames placed in 3D.
  SpeedButton25 = new QToolButton(balk);
  SpeedButton25->setObjectName("SpeedButton25");
  SpeedButton25->setText("2D");
  SpeedButton25->setToolTip(Q(T(3619)));
  lay->addWidget(SpeedButton25);
  SpeedButton25->setVisible(pt == PlotSoort::Geometrie && invoer);
  connect(SpeedButton25, &QToolButton::clicked, this, &GeometrieVenster3D::RaamwerkenClick);
}

int GeometrieVenster3D::Richting() const { return Opties().richting; }

void GeometrieVenster3D::ZetRichting(int richting) {
  // Directions run from 0 to 3; another number, or a button that does not exist, leaves the choice
  // as it was.
  if (richting < 0 || richting > 3 || !richtingen_[richting]) return;
  richtingen_[richting]->setChecked(true);
  // Called by hand because setChecked does not emit clicked.
  RichtingClick();
}

// The index is also an offset for the caller: My is 4, which gives title 3491 + 2 * 4 = 3499 and
// pointer 104 + 4 = 108. With no kind checked the result is -1, so callers test for >= 0 first.
int GeometrieVenster3D::KnoopLastSoort() const {
  for (int i = 0; i < 6; ++i)
    if (knoopSoorten_[i] && knoopSoorten_[i]->isChecked()) return i;
  return -1;
}

void GeometrieVenster3D::KlikDialoogGesloten() {
  // Node numbers count from 1, so 0 is no node; marked bars count from 0, so there it takes -1.
  gemarkeerdeKnoop_ = 0;
  gemarkeerdeStaaf_ = -1;
  FormPaint();
}

// Runs the refresh that SchrijfModel does after a write; the model must already hold the new
// values.
void GeometrieVenster3D::DialoogSchreef() { NaWijziging(); }

void GeometrieVenster3D::RuimteGeneratieClick() {
  RasterVlakVenster3D::Sluit();
  // The two generators exclude each other: each handler closes the other's window before opening
  // its own.
  if (auto* open = OpenVenster<RaamwerkenVenster3D>()) open->close();
  PortaalGeneratorVenster3D::Open(document(), diensten_, this, shell_);
}

void GeometrieVenster3D::RaamwerkenClick() {
  RasterVlakVenster3D::Sluit();
  if (auto* open = OpenVenster<PortaalGeneratorVenster3D>()) open->close();
  RaamwerkenVenster3D::Open(document(), diensten_, this, shell_);
}

void GeometrieVenster3D::RaamwerkenVensterOpen(bool open) {
  for (QToolButton* k : {SpeedButton2, SpeedButton25})
    if (k) k->setEnabled(!open);
  InvoerKnoppenVergrendelen(open);
}

// Replaces the whole list without repainting.
void GeometrieVenster3D::ZetStavenRood(std::vector<bool> rood) { stavenRood_ = std::move(rood); }

void GeometrieVenster3D::InvoerKnoppenVergrendelen(bool vergrendeld) {
  // Locking twice would store the lock hint as the button's own hint, and unlocking could not
  // bring the real one back.
  if (vergrendeld == invoerVergrendeld_) return;
  invoerVergrendeld_ = vergrendeld;
  const char* bewaard = "hintBuitenGeneratie";
  for (QToolButton* k : {SpeedButton1, SpeedButton3, SpeedButton4}) {
    if (!k) continue;
    if (vergrendeld) {
      // A mode that is on ends first (its own handler releases what it held).
      if (k->isChecked()) k->click();
      k->setProperty(bewaard, k->toolTip());
      k->setToolTip(Q(T(3136)));
      // Disabled last, since click() does nothing on a disabled button and the mode would stay on.
      k->setEnabled(false);
    } else {
      k->setToolTip(k->property(bewaard).toString());
      k->setEnabled(true);
    }
  }
}

bool GeometrieVenster3D::OpenKlikDialoog(QPoint p) {
  const Model& m = model();
  const PlotSoort pt = sessie().PlotType;
  if (sessie().Uitvoer3DPlotten) return false;
  // M. A bar in bar-load input: the dialog of the kind chosen.
  if (pt == PlotSoort::StaafBelastingen && SpeedButton13->isChecked() && m.AantalKnopen >= 2) {
    const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, uitkomst_.knoopPosities, p.x(), p.y());
    // Bars count from 1 here and 0 means none was hit; the marking below takes the index from 0,
    // hence the - 1.
    if (!t.staaf || t.staaf > m.AantalStaven) return false;
    MarkeerAparteStaafInRood3D(t.staaf - 1);
    const StaafLastSoort3D soort = LastSoort();
    const int r = Richting();
    // Direction 3 is refused for loads that need a direction; the temperature dialog receives
    // none. The warning still returns true, so Klik does nothing more with this click.
    if (r == 3 && soort != StaafLastSoort3D::Temperatuur) {
      shell_.Waarschuwing(T(4913));
      return true;
    }
    switch (soort) {
      case StaafLastSoort3D::EigenGewicht: break;  // no button enters it
      case StaafLastSoort3D::Verdeeld: VerdeeldeLastDialoog3D::Open(document(), this, shell_, t.staaf, r); break;
      case StaafLastSoort3D::Punt: PuntLastDialoog3D::Open(document(), this, shell_, t.staaf, r); break;
      case StaafLastSoort3D::Temperatuur: TemperatuurLastDialoog3D::Open(document(), this, shell_, t.staaf); break;
      case StaafLastSoort3D::Willekeurig: WillekeurigeLastDialoog3D::Open(document(), this, shell_, t.staaf, r); break;
    }
    return true;
  }
  // N. A node in nodal-load input of a base case: the nodal-load dialog.
  if (pt == PlotSoort::KnoopBelastingen && SpeedButton18->isChecked() && Opties().basisGekozen &&
      KnoopLastSoort() >= 0) {
    const int k = ZoekKnoopOpScherm3D(uitkomst_.knoopPosities, m.AantalKnopen, p.x(), p.y());
    if (!k) return false;
    // Closed before the new mark is set, so that a KlikDialoogGesloten during the close cannot
    // wipe it.
    if (auto* open = OpenVenster<KnoopLastDialoog3D>()) open->close();
    gemarkeerdeKnoop_ = k;
    FormPaint();
    KnoopLastDialoog3D::Open(document(), this, shell_, k, KnoopLastSoort());
    return true;
  }
  return false;
}

bool GeometrieVenster3D::OpenDubbelklikDialoog(QPoint p) {
  const Model& m = model();
  const PlotSoort pt = sessie().PlotType;
  if (sessie().Uitvoer3DPlotten) return false;
  // The node dialog: a node in the geometry plot without bar, support or hinge input.
  if (pt == PlotSoort::Geometrie && !SpeedButton1->isChecked() && !SpeedButton3->isChecked() &&
      !SpeedButton4->isChecked()) {
    const int k = ZoekKnoopOpScherm3D(uitkomst_.knoopPosities, m.AantalKnopen, p.x(), p.y());
    // Beside a node, Dubbelklik can still open the properties of a bar under the pointer.
    if (!k) return false;
    KnoopVenster3D::Open(document(), this, shell_, k);
    return true;
  }
  // The value dialog: a load value written in a load plot (its input switch up).
  const bool lastPlot = (pt == PlotSoort::StaafBelastingen && !SpeedButton13->isChecked()) ||
                        (pt == PlotSoort::KnoopBelastingen && !SpeedButton18->isChecked());
  if (!lastPlot || !Opties().basisGekozen) return false;
  const LastWaarde3D w = LastWaardeOnderMuis3D(m, uitkomst_, PlotNummer(pt), p.x(), p.y());
  const int r = Richting();
  WaardeSoort3D soort = WaardeSoort3D::KnoopLast;
  switch (w.soort) {
    case LastWaardeSoort3D::Knoop: soort = WaardeSoort3D::KnoopLast; break;
    case LastWaardeSoort3D::Verdeeld: soort = WaardeSoort3D::VerdeeldeLast; break;
    case LastWaardeSoort3D::Punt: soort = WaardeSoort3D::PuntLast; break;
    default: return false;
  }
  // Bar loads need a direction from 0 to 2, while nodal loads ignore it: with direction 3 a
  // distributed load of 5 opens nothing, a nodal load of 5 does. A value of 0 opens nothing for
  // either.
  if (w.waarde == 0 || (soort != WaardeSoort3D::KnoopLast && (r < 0 || r > 2))) return false;
  LastWaardeVenster3D::Open(document(), this, shell_, soort, w.nummer, GevalGetoond(), r);
  return true;
}
