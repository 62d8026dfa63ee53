// The portal part of the 2D geometry window (TForm43) for the generation of 3D models:
// the read and save buttons of the portal file (modelfiles/portaalbestand.h), and the
// coupled-node and 3D-support input modes (plot2d/portaalinvoer2d.h). These controls exist
// only while the window serves a 3D generation (ZetPortaalGeneratie).

#include <QAction>
#include <QButtonGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "modelfiles/portaalbestand.h"
#include "plot2d/portaalinvoer2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot3d/portaalgenerator3d.h"
#include "plot3d/ui/portaalgeneratorvenster3d.h"
#include "plot3d/ui/raamwerkenvenster3d.h"
#include "plot3d/vlakkeportalen3d.h"
#include "texts/localizer.h"
#include "windows/ui/knoppictogram.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The button comes out hidden, so a window opened for plain 2D input never shows it. The explicit
// hide also holds when the parent is shown: a button appears only after its own show or
// setVisible(true). With `aanUit` the button keeps a checked state, which the input modes read as
// on or off.
QToolButton* PortaalKnop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint, bool aanUit) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setCheckable(aanUit);
  k->setAutoRaise(true);
  k->hide();
  return k;
}

// The Qt file dialogs of the portal commands; filter text 2143 is "name {*.kp3}|*.kp3".
std::string PortaalDialoogQt(QWidget* ouder, bool opslaan, const std::string& voorstel, const std::string& titel,
                             const std::string& filter) {
  // The part before the bar is kept and its braces become parentheses, the form in which Qt looks
  // for the pattern: "name {*.kp3}|*.kp3" gives "name (*.kp3)". Without a bar, find returns npos
  // and substr keeps the whole text.
  const size_t streep = filter.find('|');
  const QString f = Q(filter.substr(0, streep)).replace('{', '(').replace('}', ')');
  // Qt's own overwrite question is switched off because Bewaren2Dportaal1Click asks one itself;
  // otherwise the user would answer twice. A cancelled dialog gives an empty name, which the
  // callers take as "do nothing".
  const QString naam = opslaan ? QFileDialog::getSaveFileName(ouder, Q(titel), Q(voorstel), f, nullptr,
                                                              QFileDialog::DontConfirmOverwrite)
                               : QFileDialog::getOpenFileName(ouder, Q(titel), Q(voorstel), f);
  return naam.toStdString();
}

// The portal drawn in `p` for the 3D generation: one coupling bar per marked node, behind
// the regular bars, with the section row (and name) kept there, e.g. by a portal file.
Portaal2D PortaalVanTekening2D(Model p) {
  // The model comes in by value, so the bars added below never reach the document's model. A
  // negative count is taken as zero.
  const int n = std::max(p.AantalKnopen, 0);
  std::vector<bool> doorkoppelen(static_cast<std::size_t>(n), false);
  int gemarkeerd = 0;
  // The mark list may be shorter than the node count; nodes beyond its end stay unmarked. Entries
  // past the last node are not read, so old marks there add no coupling bar.
  for (int k = 0; k < n && static_cast<std::size_t>(k) < p.Data3Dplot.DoorkoppelenKnoop.size(); ++k)
    if (p.Data3Dplot.DoorkoppelenKnoop[static_cast<std::size_t>(k)]) doorkoppelen[static_cast<std::size_t>(k)] = true, ++gemarkeerd;
  // With 5 regular bars and 2 marked nodes, `regulier` is 5 and `totaal` 7: the coupling bars take
  // indices 5 and 6, directly behind the regular ones.
  const std::size_t regulier = static_cast<std::size_t>(std::max(p.AantalStaven, 0));
  const std::size_t totaal = regulier + static_cast<std::size_t>(gemarkeerd);
  // The list only grows here; cutting it down is not needed, as AantalStaven sets how much of it
  // counts.
  p.StaafKnopen.resize(std::max(p.StaafKnopen.size(), totaal));
  // Coupling bars have no node pair of their own, so whatever an earlier, longer bar list left in
  // these places is cleared.
  for (std::size_t s = regulier; s < totaal; ++s) p.StaafKnopen[s] = {0, 0};
  // Only missing rows are added. Rows already present behind the regular bars keep their section
  // and name, which is how those read from a portal file survive.
  if (p.StEig.SE.size() < totaal) p.StEig.SE.resize(totaal);
  if (p.StEig.STAAFTYPE.size() < totaal) p.StEig.STAAFTYPE.resize(totaal);
  p.AantalStaven = static_cast<int>(totaal);
  return PortaalUitModel2D(p, gemarkeerd, doorkoppelen);
}

}  // namespace

// The document's own model serves as the drawing board: it is copied aside, emptied by
// ZetPortaalGeneratie, drawn in, and put back when the window is destroyed. Whatever else reads
// the document's model in the meantime sees the portal, not the 3D model.
GeometrieVenster2D* GeometrieVenster2D::OpenVoorPortaal(Document& document, const VensterDiensten& diensten,
                                                        PortaalGeneratorVenster3D& generator, QMdiArea* werkblad,
                                                        Shell& shell) {
  // This copy must be made before ZetPortaalGeneratie, which sets the node and bar counts to zero.
  // The closure below shares its ownership, so it lives until the window is gone.
  auto model3D = std::make_shared<Model>(document.model());
  auto* v = Open(document, diensten, werkblad, shell);
  v->ZetPortaalGeneratie(PortaalGeneratie::Portalen, generator.Richting());
  // Inside the workspace beside the generator, which stays on top of it.
  if (werkblad) ZetNaast(v, &generator);
  // QPointer becomes null when the generator is destroyed first; the 3D model is then still
  // restored and only the hand-over is skipped.
  QPointer<PortaalGeneratorVenster3D> doel(&generator);
  Shell* sh = &shell;
  Document* doc = &document;
  generator.PortaalVensterGeopend(v);
  // QObject emits destroyed from its base destructor, when the window's own members are already
  // gone, so the closure uses captured values and never `v`. Document and shell are held as plain
  // pointers and must outlive the window.
  connect(v, &QObject::destroyed, [model3D, doel, sh, doc] {
    // The order matters: the portal is taken from the model before the 3D model overwrites it, and
    // the generator is called only after that, so that it finds the 3D model in the document
    // again.
    const Portaal2D portaal = PortaalVanTekening2D(doc->model());
    doc->model() = *model3D;
    if (doel) doel->PortaalKlaar(portaal);
    sh->Herteken();
  });
  return v;
}

// Follows the same path as OpenVoorPortaal, with the model set aside first and restored on
// destruction. The direction is left at its default, since a frame is drawn in the X-Y plane, and
// no coupling bars are added before the frame is handed over.
GeometrieVenster2D* GeometrieVenster2D::OpenVoorRaamwerken(Document& document, const VensterDiensten& diensten,
                                                           RaamwerkenVenster3D& venster, QMdiArea* werkblad,
                                                           Shell& shell) {
  auto model3D = std::make_shared<Model>(document.model());
  auto* v = Open(document, diensten, werkblad, shell);
  v->ZetPortaalGeneratie(PortaalGeneratie::Raamwerken);
  QPointer<RaamwerkenVenster3D> doel(&venster);
  Shell* sh = &shell;
  Document* doc = &document;
  venster.TekenVensterGeopend(v);
  connect(v, &QObject::destroyed, [model3D, doel, sh, doc] {
    // Read first, restore second, hand over third, for the same reason as with a portal: the next
    // line replaces the drawn frame.
    const Raamwerk2D raamwerk = RaamwerkVan(doc->model());
    doc->model() = *model3D;
    if (doel) doel->RaamwerkGetekend(raamwerk);
    sh->Herteken();
  });
  return v;
}

// Must run before ZetPortaalGeneratie, which uses these buttons and the axes label without a null
// check. Methods that can be called earlier, such as DoorkoppelInvoer, do test for null.
void GeometrieVenster2D::MaakPortaalKnoppen(QWidget* balk) {
  // The result is null when the bar has no box layout; the controls are then still made and
  // connected, but not placed in the bar.
  auto* lay = qobject_cast<QBoxLayout*>(balk->layout());
  SpeedButton16 = PortaalKnop(this, "SpeedButton16", {}, Q(T(2141)), false);
  SpeedButton17 = PortaalKnop(this, "SpeedButton17", {}, Q(T(2142)), false);
  SpeedButton18 = PortaalKnop(this, "SpeedButton18", {}, Q(T(2112)), true);
  SpeedButton16->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  SpeedButton16->setText(SpeedButton16->toolTip());
  SpeedButton17->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  SpeedButton17->setText(SpeedButton17->toolTip());
  ZetPictogram(SpeedButton18, Pictogram::Koppeling);
  SpeedButton21 = PortaalKnop(this, "SpeedButton21", "3D", Q(T(2113)), true);
  DocPanel3 = new QWidget(this);
  DocPanel3->setObjectName("DocPanel3");
  DocPanel3->setToolTip(Q(T(2117)));
  auto* soorten = new QHBoxLayout(DocPanel3);
  soorten->setContentsMargins(0, 0, 0, 0);
  auto* groep = new QButtonGroup(DocPanel3);
  groep->setExclusive(true);
  SpeedButton19 = PortaalKnop(DocPanel3, "SpeedButton19", {}, Q(T(2123)), true);
  SpeedButton20 = PortaalKnop(DocPanel3, "SpeedButton20", {}, Q(T(2124)), true);
  ZetPictogram(SpeedButton19, Pictogram::Inklemming);
  ZetPictogram(SpeedButton20, Pictogram::Bolscharnier);
  for (QToolButton* k : {SpeedButton19, SpeedButton20}) {
    groep->addButton(k);
    soorten->addWidget(k);
    // Undoes the hide of PortaalKnop, so that these two follow the visibility of DocPanel3.
    // Without it the panel would open empty.
    k->show();
  }
  // The exclusive group keeps one of the two checked from here on, so PortaalKlik needs to look at
  // SpeedButton19 only: not fixed means spherical.
  SpeedButton19->setChecked(true);
  DocPanel3->hide();
  // A line of its own under the tool bar (placed by the constructor).
  PortaalAssen = new QLabel(this);
  PortaalAssen->setObjectName("PortaalAssen");
  PortaalAssen->setStyleSheet("color: #000080; font-weight: bold;");
  PortaalAssen->hide();
  if (lay)
    for (QWidget* k : {static_cast<QWidget*>(SpeedButton16), static_cast<QWidget*>(SpeedButton17),
                       static_cast<QWidget*>(SpeedButton18), static_cast<QWidget*>(SpeedButton21),
                       DocPanel3})
      lay->addWidget(k);
  // The menu items stay hidden; the buttons run them.
  Inlezen2Dportaal1 = new QAction(Q(T(2146)), this);
  Inlezen2Dportaal1->setObjectName("Inlezen2Dportaal1");
  Inlezen2Dportaal1->setVisible(false);
  Bewaren2Dportaal1 = new QAction(Q(T(2147)), this);
  Bewaren2Dportaal1->setObjectName("Bewaren2Dportaal1");
  Bewaren2Dportaal1->setVisible(false);
  connect(SpeedButton16, &QToolButton::clicked, this, &GeometrieVenster2D::Inlezen2Dportaal1Click);
  connect(SpeedButton17, &QToolButton::clicked, this, &GeometrieVenster2D::Bewaren2Dportaal1Click);
  connect(Inlezen2Dportaal1, &QAction::triggered, this, &GeometrieVenster2D::Inlezen2Dportaal1Click);
  connect(Bewaren2Dportaal1, &QAction::triggered, this, &GeometrieVenster2D::Bewaren2Dportaal1Click);
  connect(SpeedButton18, &QToolButton::clicked, this, &GeometrieVenster2D::DoorkoppelInvoerClick);
  connect(SpeedButton21, &QToolButton::clicked, this, &GeometrieVenster2D::Oplegging3DInvoerClick);
  // A dialog that was set beforehand is kept; the Qt dialogs are only the default.
  if (!portaalDialoog)
    portaalDialoog = [this](bool opslaan, const std::string& voorstel) {
      return PortaalDialoogQt(this, opslaan, voorstel, T(opslaan ? 2145 : 2144), T(2143));
    };
}

// Switching to `Geen` only hides the controls and resets the plane; it leaves the model alone. Any
// other kind empties the document's model, so the caller must have kept a copy, as OpenVoorPortaal
// and OpenVoorRaamwerken do.
void GeometrieVenster2D::ZetPortaalGeneratie(PortaalGeneratie soort, int richting) {
  portaal_ = soort;
  const bool aan = soort != PortaalGeneratie::Geen;
  for (QToolButton* k : {SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton21}) k->setVisible(aan);
  // Up on the screen is up in the drawing's plane (the model's Y points down the screen).
  const int vlak = soort == PortaalGeneratie::Portalen ? std::clamp(richting, 0, 2) : 2;
  portaalVlak_ = aan ? vlak : 2;
  PortaalAssen->setText(Q(T(9100 + vlak)));
  PortaalAssen->setVisible(aan);
  // Coupled nodes are marked for copied portals only.
  SpeedButton18->setEnabled(soort != PortaalGeneratie::Raamwerken);
  if (!aan) return;
  // The supports of a frame for 3D are its 3D supports (fixed or spherical, SpeedButton21);
  // hinges do not go into the 3D model: the plane frame's support and hinge input are not
  // offered.
  for (QToolButton* k : {SpeedButton7, SpeedButton14}) {
    k->setChecked(false);
    k->hide();
  }
  Opleggingen1->setVisible(false);
  Scharnierendestaafaansluitingen1->setVisible(false);
  SavedPortaal2D = false;
  PortaalGewijzigd = false;
  Model& m = model();
  // Setting the counts to zero drops the nodes and bars; the arrays behind them keep their size
  // and old contents.
  m.AantalKnopen = 0;
  m.AantalStaven = 0;
  m.Data3Dplot.STTijd3DDoorgekoppeld = 0;
  // The portal is drawn from scratch: no node is marked for coupling yet.
  std::fill(m.Data3Dplot.DoorkoppelenKnoop.begin(), m.Data3Dplot.DoorkoppelenKnoop.end(), false);
  // setChecked does not emit clicked, so the handler is called by hand to start node input.
  SpeedButton8->setChecked(true);
  KnoopInvoerClick();
}

// The pair is right, then up. Plane 0 gives {1, 2}: Y to the right and Z up. Outside a 3D
// generation portaalVlak_ is 2, which gives the plain X and Y.
std::pair<int, int> GeometrieVenster2D::TekenAssen() const {
  switch (portaalVlak_) {
    case 0: return {1, 2};
    case 1: return {0, 2};
    default: return {0, 1};
  }
}

double GeometrieVenster2D::VerticaalGetoond(double y) const {
  // With extents from 0 to 6, a y of 1 is shown as 5, and 5 gives 1 again. The extents are those
  // in the plot state, so the result changes with them.
  return portaal_ == PortaalGeneratie::Geen ? y : plot_.WereldMinY + plot_.WereldMaxY - y;
}

bool GeometrieVenster2D::DoorkoppelInvoer() const { return SpeedButton18 && SpeedButton18->isChecked(); }
bool GeometrieVenster2D::Oplegging3DInvoer() const { return SpeedButton21 && SpeedButton21->isChecked(); }

// Each button is unchecked before its handler is called, because the handler reads the button to
// choose between on and off. The off branch releases no other modes, so the mutual switching
// cannot go round in circles.
void GeometrieVenster2D::LaatPortaalModiLos() {
  if (SpeedButton18 && SpeedButton18->isChecked()) {
    SpeedButton18->setChecked(false);
    DoorkoppelInvoerClick();
  }
  if (SpeedButton21 && SpeedButton21->isChecked()) {
    SpeedButton21->setChecked(false);
    Oplegging3DInvoerClick();
  }
}

void GeometrieVenster2D::LaatKnopenEnStavenLos() {
  if (SpeedButton8->isChecked()) {
    SpeedButton8->setChecked(false);
    KnoopInvoerClick();
  }
  if (SpeedButton9->isChecked()) {
    SpeedButton9->setChecked(false);
    StaafInvoerClick();
  }
}

// Expects the button to have its new state already, whether from a click or from a setChecked just
// before the call.
void GeometrieVenster2D::DoorkoppelInvoerClick() {
  const bool aan = DoorkoppelInvoer();
  // Coupled nodes, 3D supports, nodes and bars take turns: the one switches the others off.
  if (aan) {
    LaatKnopenEnStavenLos();
    if (Oplegging3DInvoer()) {
      SpeedButton21->setChecked(false);
      Oplegging3DInvoerClick();
    }
  }
  if (aan) {
    // The lattice setting is remembered only after the other modes are released. Coming from 3D
    // supports with a visible lattice, their release first puts back true, which is then stored
    // here. Stored earlier, it would be the false of the hidden lattice, and the lattice would
    // stay off after this mode.
    rasterVoorPortaalModus_ = instellingen().Vensters.RasterZichtbaar;
    instellingen().Vensters.RasterZichtbaar = false;
  } else {
    instellingen().Vensters.RasterZichtbaar = rasterVoorPortaalModus_;
  }
  ModusGewijzigd();
  if (aan) {
    // The caption of the mode, also under the pointer's coordinates.
    basisTitel_ = T(2170);
    setWindowTitle(Q(basisTitel_));
  }
}

void GeometrieVenster2D::Oplegging3DInvoerClick() {
  const bool aan = Oplegging3DInvoer();
  if (aan) {
    LaatKnopenEnStavenLos();
    if (DoorkoppelInvoer()) {
      SpeedButton18->setChecked(false);
      DoorkoppelInvoerClick();
    }
  }
  if (aan) {
    // Taken after the release of coupled-node input above, which has just restored the user's own
    // lattice setting in the same field.
    rasterVoorPortaalModus_ = instellingen().Vensters.RasterZichtbaar;
    instellingen().Vensters.RasterZichtbaar = false;
    SpeedButton25->setChecked(false);
    // Each start of the mode begins with fixed supports, whichever kind was chosen last time.
    SpeedButton19->setChecked(true);
  } else {
    instellingen().Vensters.RasterZichtbaar = rasterVoorPortaalModus_;
  }
  DocPanel3->setVisible(aan);
  ModusGewijzigd();
  if (aan) {
    basisTitel_ = T(2171);
    setWindowTitle(Q(basisTitel_));
  }
}

void GeometrieVenster2D::PortaalKnoppenBijwerken() {
  // Without the portal buttons there is nothing to update yet.
  if (!SpeedButton18) return;
  // Nodes, bars, coupled nodes and 3D supports switch from the one to the other (each
  // releases the others); the other input modes wait while one of the portal modes is on.
  const bool portaalModus = DoorkoppelInvoer() || Oplegging3DInvoer();
  const InvoerModus2D modus = Modus();
  const bool knopenOfStaven = modus == InvoerModus2D::Knopen || modus == InvoerModus2D::Staven;
  const bool vrij = modus == InvoerModus2D::Geen || knopenOfStaven;
  if (portaalModus) {
    for (QToolButton* k : {SpeedButton7, SpeedButton14, SpeedButton22}) k->setEnabled(false);
    for (QAction* a : {Opleggingen1, Scharnierendestaafaansluitingen1, Grafischeinvoeromtrekschijfelementen1})
      a->setEnabled(false);
    for (QToolButton* k : {SpeedButton8, SpeedButton9}) k->setEnabled(true);
    for (QAction* a : {Grafischeinvoerknopen1, Grafischeinvoerstaven1}) a->setEnabled(true);
  }
  // Coupling needs a portal generation, while 3D supports are offered for frames as well. Both
  // wait while an input mode other than nodes or bars is active.
  SpeedButton18->setEnabled(portaal_ == PortaalGeneratie::Portalen && vrij);
  SpeedButton21->setEnabled(portaal_ != PortaalGeneratie::Geen && vrij);
  if (portaalModus) Panel2->hide();
}

// False means no portal mode is on and the click is still the caller's to handle. True means the
// click belonged to a portal mode, also when an input table refused and nothing was written.
bool GeometrieVenster2D::PortaalKlik(double x, double y) {
  if (!DoorkoppelInvoer() && !Oplegging3DInvoer()) return false;
  Model& m = model();
  // Kind and mode are read before SchrijfModel ends the open tables, so the edit uses what was set
  // at the moment of the click.
  const bool vast = SpeedButton19->isChecked();
  const bool koppel = DoorkoppelInvoer();
  SchrijfModel([&] {
    if (koppel) DoorkoppelKlik(m, x, y);
    else Oplegging3DKlik(m, x, y, vast);
  });
  return true;
}

// The counterpart of PortaalKlik: the same test and the same return value, but the coupling or 3D
// support at the point is removed.
bool GeometrieVenster2D::PortaalDubbelKlik(double x, double y) {
  if (!DoorkoppelInvoer() && !Oplegging3DInvoer()) return false;
  Model& m = model();
  const bool koppel = DoorkoppelInvoer();
  SchrijfModel([&] {
    if (koppel) VerwijderDoorkoppeling(m, x, y);
    else VerwijderOplegging3D(m, x, y);
  });
  return true;
}

void GeometrieVenster2D::Inlezen2Dportaal1Click() {
  Instellingen& in = instellingen();
  const std::string gekozen = portaalDialoog ? portaalDialoog(false, in.DefaultDirectory) : std::string();
  if (gekozen.empty()) return;
  const std::string pad = PortaalBestandsNaam(gekozen);
  PortaalBestand = pad;
  // "/werk/a.kp3" makes "/werk/" the directory for the next dialog. A bare file name has no parent
  // path and leaves the directory as it was.
  if (const auto map = std::filesystem::path(pad).parent_path(); !map.empty()) in.DefaultDirectory = map.string() + "/";
  if (!IsPortaalBestandsNaam(pad)) {
    if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(T(2169));
    return;
  }
  Model& m = model();
  // Stays false in two cases: a table refused, so the reading never ran, or the reading itself
  // failed. Either way the steps below are skipped.
  bool gelezen = false;
  SchrijfModel([&] { gelezen = LezenPortaalBestand(m, pad, in.TaalOffset, shell_); });
  if (gelezen) {
    PortaalGewijzigd = false;  // the portal is the file's
    // The file brings its own nodes and bars, so undo steps and selections that hold the old
    // numbers would point at the wrong ones.
    KnopenHernummerd();
    StavenHernummerd();
    Redraw();
  }
}

void GeometrieVenster2D::Bewaren2Dportaal1Click() {
  Instellingen& in = instellingen();
  // A portal read or saved before is proposed under its own name; otherwise text 278 in the
  // default directory.
  const std::string voorstel = PortaalBestand.empty() ? in.DefaultDirectory + T(278) : PortaalBestand;
  const std::string gekozen = portaalDialoog ? portaalDialoog(true, voorstel) : std::string();
  if (gekozen.empty()) return;
  const std::string pad = PortaalBestandsNaam(gekozen);
  PortaalBestand = pad;
  if (const auto map = std::filesystem::path(pad).parent_path(); !map.empty()) in.DefaultDirectory = map.string() + "/";
  if (!IsPortaalBestandsNaam(pad)) {
    if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(T(2169));
    return;
  }
  SavedPortaal2D = true;
  PortaalGewijzigd = false;
  std::error_code fout;
  // The error_code form does not throw: a path that cannot be examined counts as not existing, and
  // no question is asked.
  if (std::filesystem::exists(pad, fout) &&
      !shell_.VraagJaNeeStandaardNee(T(276) + pad + T(277), BoxSoort::Waarschuwing))
    return;
  SchrijvenPortaalBestand(model(), pad, portaal_ == PortaalGeneratie::Raamwerken, in.TaalOffset, shell_);
}

void GeometrieVenster2D::PortaalBewarenBijSluiten() {
  if (portaal_ == PortaalGeneratie::Geen || SavedPortaal2D || !PortaalGewijzigd) return;
  if (shell_.VraagJaNee(T(portaal_ == PortaalGeneratie::Portalen ? 2088 : 2089), BoxSoort::Waarschuwing))
    Bewaren2Dportaal1Click();
  else PortaalBestand.clear();
}
