/*
 * Places drawn 2D frames in the 3D model as numbered generations that can be copied, moved and
 * removed. Open2DClick starts the drawing window and RaamwerkGetekend receives the frame into
 * raamwerk_; PlaatsClick then places it, or copies the last generation when no frame is waiting.
 * generaties_ holds the numbered list, and its numbers run from 1, with 0 standing for none.
 * Changes to the model pass through Schrijf, after which VulLijsten and MarkeerGeneratie bring the
 * lists and the red bars in the plot up to date. The window announces itself to the plot in the
 * constructor and signs off in closeEvent.
 */
#include "plot3d/ui/raamwerkenvenster3d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/portaalgenerator3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/klikdialoog3d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

RaamwerkenVenster3D* RaamwerkenVenster3D::Open(Document& document, const VensterDiensten& diensten,
                                                GeometrieVenster3D* plot, Shell& shell) {
  // The old window closes first: its closeEvent switches the input menu on and tells the plot that
  // the window is gone, which would cancel what the new window sets.
  if (auto* open = OpenVenster<RaamwerkenVenster3D>()) open->close();
  auto* d = new RaamwerkenVenster3D(document, diensten, plot, shell);
  // Switched on again in closeEvent; the two calls belong together.
  if (diensten.InvoerMenuAan) diensten.InvoerMenuAan(false);
  d->resize(d->sizeHint());
  BreedGenoegVoorTitel(d);
  const bool hersteld = HerstelVensterPositie(d, "Kv2_3D_2Dschermen");
  ToonOpScherm(d);
  if (!hersteld && plot) ZetNaast(d, plot);
  d->show();
  return d;
}

std::string RaamwerkenVenster3D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

Model& RaamwerkenVenster3D::model() const { return document_.model(); }

Sessie& RaamwerkenVenster3D::sessie() const { return document_.sessie(); }

RaamwerkenVenster3D::RaamwerkenVenster3D(Document& document, const VensterDiensten& diensten,
                                         GeometrieVenster3D* plot, Shell& shell)
    : QDialog(plot, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      plot_(plot),
      document_(document),
      diensten_(diensten),
      shell_(shell) {
  setObjectName("TKv2_3D_2Dschermen");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  setWindowTitle(Q(T(3619)));
  auto* v = new QVBoxLayout(this);
  // Only the characters of a number with blanks can be typed in the placement.
  getal_ = new QRegularExpressionValidator(QRegularExpression("[ +\\-.0-9Ee]*"), this);
  Maak2DRaamwerk(v);
  MaakPlaatsing(v);
  MaakAantallen(v);
  MaakKnoppen(v);
  // The counts and lists are filled once all labels, fields and boxes exist, because VulLijsten
  // touches widgets from several of the steps above.
  ToonAantallen();
  VulLijsten(0);
  Verbind();
  if (plot_) plot_->RaamwerkenVensterOpen(true);
}

// A label of the window.
void RaamwerkenVenster3D::MaakLabel(QLabel*& l, const char* naam, const std::string& tekst) {
  // The pointer is passed by reference, so the member itself is set; the object name is what
  // findChild searches by.
  l = new QLabel(Q(tekst), this);
  l->setObjectName(naam);
}

// A field of the window: a placement field takes only the characters of a number, a count is
// read only.
void RaamwerkenVenster3D::MaakEdit(QLineEdit*& e, const char* naam, bool alleenLezen) {
  e = new QLineEdit(this);
  e->setObjectName(naam);
  e->setAlignment(Qt::AlignRight);
  if (alleenLezen) {
    e->setReadOnly(true);
    e->setToolTip(Q(T(3642)));
  } else {
    e->setValidator(getal_);
  }
}

// 1. The 2D frame.
void RaamwerkenVenster3D::Maak2DRaamwerk(QVBoxLayout* v) {
  BitBtn1 = new QPushButton(Q(T(3621)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(T(3638)));
  BitBtn1->setEnabled(static_cast<bool>(diensten_.Open2DRaamwerken));
  BitBtn1->setAutoDefault(false);
  v->addWidget(BitBtn1);
  MaakLabel(Label11, "Label11", T(3634));
  v->addWidget(Label11);
}

// 2. Rotations, then translations; 3. placing.
void RaamwerkenVenster3D::MaakPlaatsing(QVBoxLayout* v) {
  const std::string L = " " + LengteEenheid3D(model());
  auto* draai = new QGroupBox(Q(T(3627)), this);
  draai->setObjectName("GroupBox2");
  auto* dg = new QGridLayout(draai);
  auto* schuif = new QGroupBox(Q(T(3623)), this);
  schuif->setObjectName("GroupBox1");
  auto* sg = new QGridLayout(schuif);
  // One row per field. It holds the addresses of the member pointers, because the widgets are made
  // only in the loop below.
  struct Veld {
    QLabel** label;
    const char* labelNaam;
    QLineEdit** edit;
    const char* editNaam;
    std::string tekst;
    QGridLayout* groep;
    int rij;
  };
  const Veld velden[] = {
      {&Label6, "Label6", &Edit6, "Edit6", T(3628) + T(483), dg, 0},
      {&Label7, "Label7", &Edit7, "Edit7", T(3629) + T(483), dg, 1},
      {&Label8, "Label8", &Edit8, "Edit8", T(3630) + T(483), dg, 2},
      {&Label1, "Label1", &Edit1, "Edit1", T(3624) + L, sg, 0},
      {&Label2, "Label2", &Edit2, "Edit2", T(3625) + L, sg, 1},
      {&Label3, "Label3", &Edit3, "Edit3", T(3626) + L, sg, 2},
  };
  for (const Veld& f : velden) {
    MaakLabel(*f.label, f.labelNaam, f.tekst);
    MaakEdit(*f.edit, f.editNaam, false);
    f.groep->addWidget(*f.label, f.rij, 0);
    f.groep->addWidget(*f.edit, f.rij, 1);
  }
  v->addWidget(draai);
  v->addWidget(schuif);
  MaakLabel(Label9, "Label9", T(3631));
  MaakLabel(Label10, "Label10", T(3632));
  v->addWidget(Label9);
  v->addWidget(Label10);
  ToonPlaatsing({});
  // 3. Placing.
  BitBtn2 = new QPushButton(Q(T(3622)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip(Q(T(3639)));
  // Enabled when RaamwerkGetekend delivers a frame.
  BitBtn2->setEnabled(false);
  BitBtn2->setDefault(true);
  v->addWidget(BitBtn2);
}

// 4. The model's counts and the generations.
void RaamwerkenVenster3D::MaakAantallen(QVBoxLayout* v) {
  auto* g = new QGridLayout();
  MaakLabel(Label4, "Label4", T(511) + " [-]");
  MaakLabel(Label5, "Label5", T(2602) + " [-]");
  MaakLabel(Label12, "Label12", T(3635));
  MaakEdit(Edit4, "Edit4", true);
  MaakEdit(Edit5, "Edit5", true);
  MaakEdit(Edit9, "Edit9", true);
  g->addWidget(Label4, 0, 0);
  g->addWidget(Edit4, 0, 1);
  g->addWidget(Label5, 1, 0);
  g->addWidget(Edit5, 1, 1);
  g->addWidget(Label12, 2, 0);
  g->addWidget(Edit9, 2, 1);
  MaakLabel(Label13, "Label13", T(3636));
  // Two lists with the same numbers: ComboBox2 chooses the generation to view or move, ComboBox1
  // removes the one picked.
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  BitBtn5 = new QPushButton(Q(T(3637)), this);
  BitBtn5->setObjectName("BitBtn5");
  BitBtn5->setToolTip(Q(T(3640)));
  BitBtn5->setAutoDefault(false);
  auto* wijzig = new QHBoxLayout();
  wijzig->addWidget(ComboBox2, 1);
  wijzig->addWidget(BitBtn5);
  g->addWidget(Label13, 3, 0);
  g->addLayout(wijzig, 3, 1);
  auto* wegLabel = new QLabel(Q(T(3633)), this);
  // This label has no member; VulLijsten finds it by this name. With another name it would
  // silently no longer follow the enabling of the lists.
  wegLabel->setObjectName("Label14");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setToolTip(Q(T(3641)));
  g->addWidget(wegLabel, 4, 0);
  g->addWidget(ComboBox1, 4, 1);
  v->addLayout(g);
}

// 5. Close and Help.
void RaamwerkenVenster3D::MaakKnoppen(QVBoxLayout* v) {
  auto* k = new QHBoxLayout();
  BitBtn3 = new QPushButton(Q(T(364)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setAutoDefault(false);
  BitBtn4 = new QPushButton(Q(T(363)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setAutoDefault(false);
  BitBtn4->setEnabled(HelpBeschikbaar(this));
  k->addStretch(1);
  k->addWidget(BitBtn3);
  k->addWidget(BitBtn4);
  v->addLayout(k);
}

// The blinking of the placement button and the buttons and lists.
void RaamwerkenVenster3D::Verbind() {
  // The placement button blinks red and blue while it can be pressed.
  knipper_ = new QTimer(this);
  knipper_->setInterval(500);
  connect(knipper_, &QTimer::timeout, this, &RaamwerkenVenster3D::Knipper);
  knipper_->start();
  connect(BitBtn1, &QPushButton::clicked, this, &RaamwerkenVenster3D::Open2DClick);
  connect(BitBtn2, &QPushButton::clicked, this, &RaamwerkenVenster3D::PlaatsClick);
  connect(BitBtn5, &QPushButton::clicked, this, &RaamwerkenVenster3D::WijzigClick);
  connect(BitBtn3, &QPushButton::clicked, this, &QDialog::close);
  connect(BitBtn4, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  // The signal activated comes only from the user, and also when the item already shown is picked
  // again. ComboBox1 depends on that: with a single generation its only item is already current,
  // and picking it must still remove it.
  connect(ComboBox2, &QComboBox::activated, this, &RaamwerkenVenster3D::GeneratieGekozen);
  connect(ComboBox1, &QComboBox::activated, this, &RaamwerkenVenster3D::VerwijderClick);
}

RaamwerkenVenster3D::~RaamwerkenVenster3D() { MeldGesloten(this); }

// Runs every half second, so a full red and blue cycle takes one second. A disabled button gets an
// empty style and so loses the colour.
void RaamwerkenVenster3D::Knipper() {
  rood_ = !rood_;
  BitBtn2->setStyleSheet(BitBtn2->isEnabled() ? QString("color: %1;").arg(rood_ ? "red" : "blue") : QString());
}

void RaamwerkenVenster3D::ToonPlaatsing(const Plaatsing3D& p) {
  Edit1->setText(Q(StrFixed(p.DeltaX, 12, 4)).trimmed());
  Edit2->setText(Q(StrFixed(p.DeltaY, 12, 4)).trimmed());
  Edit3->setText(Q(StrFixed(p.DeltaZ, 12, 4)).trimmed());
  Edit6->setText(Q(StrFixed(p.Alpha, 7, 2)).trimmed());
  Edit7->setText(Q(StrFixed(p.Beta, 7, 2)).trimmed());
  Edit8->setText(Q(StrFixed(p.Gamma, 7, 2)).trimmed());
}

void RaamwerkenVenster3D::ToonAantallen() {
  const Model& m = model();
  // A negative count is shown as 0.
  Edit4->setText(Q(StrInt(std::max(m.AantalKnopen, 0), 4)).trimmed());
  Edit5->setText(Q(StrInt(std::max(m.AantalStaven, 0), 4)).trimmed());
}

// Rebuilds both lists with 1 to n and selects generation getoond, which stands at index getoond -
// 1: of 3 generations, number 3 is at index 2. The inner max keeps the upper bound of clamp at 1
// or more, as clamp requires, when the list is empty.
void RaamwerkenVenster3D::VulLijsten(int getoond) {
  const int n = generaties_.Aantal();
  for (QComboBox* lijst : {ComboBox1, ComboBox2}) {
    const QSignalBlocker stil(lijst);
    lijst->clear();
    for (int i = 1; i <= n; ++i) lijst->addItem(Q(StrInt(i, 3)));
    lijst->setCurrentIndex(std::clamp(getoond, 1, std::max(n, 1)) - 1);
    lijst->setEnabled(n > 0);
  }
  Edit9->setText(Q(StrInt(std::max(getoond, 1), 3)));
  // Together with the setEnabled in the loop this also undoes the disabling done by Open2DClick.
  BitBtn5->setEnabled(n > 0);
  for (QLabel* l : {Label12, Label13}) l->setEnabled(n > 0);
  if (QWidget* l = findChild<QWidget*>("Label14")) l->setEnabled(n > 0);
}

// Returns 0 when there are no generations, which callers take as "do nothing". A list without a
// current item has index -1 and gives generation 1.
int RaamwerkenVenster3D::GekozenGeneratie(QComboBox* lijst) const {
  const int n = generaties_.Aantal();
  if (n == 0) return 0;
  return std::clamp(lijst->currentIndex() + 1, 1, n);
}

// Colours the bars of generation g red and all others normal; a g outside the list, such as 0,
// clears the marks.
void RaamwerkenVenster3D::MarkeerGeneratie(int g, bool herschalen) {
  if (!plot_) return;
  std::vector<bool> rood(static_cast<std::size_t>(std::max(model().AantalStaven, 0)), false);
  if (g >= 1 && g <= generaties_.Aantal()) {
    const PortaalGeneratie3D& gen = generaties_.Generatie(g);
    for (std::size_t s = 0; s < gen.Portaal.Staven.size(); ++s) {
      // Bar numbers start at 1 and the vector at 0: a generation of 3 bars from bar 21 sets
      // indexes 20 to 22. Indexes beyond the model's bars are skipped.
      const std::size_t i = static_cast<std::size_t>(gen.BeginStaaf - 1) + s;
      if (i < rood.size()) rood[i] = true;
    }
  }
  plot_->ZetStavenRood(std::move(rood));
  // A changed geometry is fitted to the window again; a mere choice from the list only repaints.
  if (herschalen) plot_->HerschalenClick();
  else plot_->FormPaint();
}

// The one way to the model for this window. It returns true only when the write ran without an
// exception, and only then are the plot notified and the counts refreshed, so callers must stop on
// false.
bool RaamwerkenVenster3D::Schrijf(const std::function<void()>& schrijf) {
  try {
    if (!SchrijfNaTabellen3D(model(), {}, schrijf, diensten_)) return false;
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
    return false;
  }
  if (plot_) plot_->DialoogSchreef();
  ToonAantallen();
  return true;
}

// Reads the shifts before the rotations, although the rotations stand higher in the window, and
// stops at the first field refused. No partly read placement reaches a caller.
std::optional<Plaatsing3D> RaamwerkenVenster3D::LeesPlaatsing() {
  Plaatsing3D p;
  const struct {
    QLineEdit* edit;
    QLabel* label;
    double* waarde;
  } velden[] = {{Edit1, Label1, &p.DeltaX}, {Edit2, Label2, &p.DeltaY}, {Edit3, Label3, &p.DeltaZ},
                {Edit6, Label6, &p.Alpha},  {Edit7, Label7, &p.Beta},   {Edit8, Label8, &p.Gamma}};
  for (const auto& v : velden)
    if (!LeesGetalInVeld(*v.edit, v.label->text().toStdString(), *v.waarde, LeegVeld::GeenGetal, shell_))
      return std::nullopt;
  return p;
}

void RaamwerkenVenster3D::Open2DClick() {
  if (!diensten_.Open2DRaamwerken) return;
  // The model holds the frame while it is drawn: no generation is placed, moved or
  // removed meanwhile.
  raamwerk_.reset();
  // Switched off before the service is called, so that a frame handed over during the call does
  // not have its buttons disabled afterwards. RaamwerkGetekend switches them on again.
  for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn5),
                     static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2)})
    w->setEnabled(false);
  diensten_.Open2DRaamwerken(*this);
}

void RaamwerkenVenster3D::TekenVensterGeopend(QWidget* venster) { tekenVenster_ = venster; }

// The pointer is cleared before the closing, so that a repeated call does not close the same
// window twice.
void RaamwerkenVenster3D::Sluit2DVenster() {
  if (QWidget* venster = tekenVenster_) {
    tekenVenster_ = nullptr;
    SluitVenster(venster);
  }
}

// Stores a copy of the frame. VulLijsten selects the last generation and brings back the lists
// that Open2DClick switched off; the button gets its placing text again, as it may have been
// offering a copy.
void RaamwerkenVenster3D::RaamwerkGetekend(const Raamwerk2D& raamwerk) {
  raamwerk_ = raamwerk;
  VulLijsten(generaties_.Aantal());
  BitBtn1->setEnabled(static_cast<bool>(diensten_.Open2DRaamwerken));
  BitBtn2->setText(Q(T(3622)));
  BitBtn2->setEnabled(true);
  raise();
  activateWindow();
}

void RaamwerkenVenster3D::PlaatsClick() {
  if (!plot_) return;
  const auto p = LeesPlaatsing();
  if (!p) return;
  // Remembered here because raamwerk_ is emptied after the write, while the section check at the
  // end still needs to know whether this was a new frame or a copy.
  const bool nieuw = raamwerk_.has_value();
  if (!nieuw && generaties_.Aantal() == 0) return;
  if (nieuw && raamwerk_->Knopen.empty()) {
    shell_.Fout(T(9571));
    return;
  }
  // A copy at the very place of the generation it copies.
  if (!nieuw && generaties_.Aantal() > 0 && generaties_.Generatie(generaties_.Aantal()).Plaatsing == *p) {
    shell_.Fout(T(3645));
    return;
  }
  // g stays 0 when nothing was placed, and the method then ends with the waiting frame kept for
  // another try.
  int g = 0;
  if (!Schrijf([&] { g = nieuw ? generaties_.Plaats(model(), *raamwerk_, *p) : generaties_.Kopieer(model(), *p); }) ||
      g == 0)
    return;
  // Emptied only after a successful placing; from here on the same button makes copies.
  if (nieuw) raamwerk_.reset();
  sessie().GoedeCoordinaten = true;
  if (diensten_.GeometrieIngevoerd) diensten_.GeometrieIngevoerd();
  BitBtn2->setText(Q(T(3644)));
  // Nodes of the new generation on nodes already there: asked per pair; Yes takes it out.
  for (const auto& [i, j] : generaties_.SamenvallendeKnopen(model(), g)) {
    if (!shell_.VraagJaNeeStandaardNee(T(505) + std::to_string(i) + T(506) + std::to_string(j) + T(3643),
                                       BoxSoort::Waarschuwing))
      continue;
    // After one Yes the whole generation goes and the loop ends, since the remaining pairs are
    // about nodes of that same generation. With g at 0 nothing is marked below and no bar
    // properties open.
    Schrijf([&] { generaties_.Verwijder(model(), g); });
    g = 0;
    break;
  }
  ToonAantallen();
  VulLijsten(generaties_.Aantal());
  if (generaties_.Aantal() == 0) BitBtn2->setText(Q(T(3622)));
  MarkeerGeneratie(g, true);
  // A frame drawn without sections gets them in the 3D bar properties.
  if (g && nieuw && diensten_.OpenStaafEigenschappenTabel3D) {
    const PortaalGeneratie3D& gen = generaties_.Generatie(g);
    // The last bar of the generation: 8 bars from bar 21 end at 28. A frame without bars gives a
    // number below its first bar, and the check is skipped.
    const int tot = gen.BeginStaaf + static_cast<int>(gen.Portaal.Staven.size()) - 1;
    if (tot >= gen.BeginStaaf && ZonderDoorsnede3D(model(), gen.BeginStaaf, tot))
      diensten_.OpenStaafEigenschappenTabel3D();
  }
}

// Shows the placement of the chosen generation in the fields, where WijzigClick will read it after
// editing, and sets the removal list to the same number.
void RaamwerkenVenster3D::GeneratieGekozen() {
  const int g = GekozenGeneratie(ComboBox2);
  if (!g) return;
  Edit9->setText(Q(StrInt(g, 3)));
  {
    const QSignalBlocker stil(ComboBox1);
    ComboBox1->setCurrentIndex(g - 1);
  }
  ToonPlaatsing(generaties_.Generatie(g).Plaatsing);
  MarkeerGeneratie(g, false);
}

// The fields give the new placement of the chosen generation. They are read before Schrijf, so a
// refused field leaves the open tables alone.
void RaamwerkenVenster3D::WijzigClick() {
  if (!plot_) return;
  const int g = GekozenGeneratie(ComboBox2);
  if (!g) return;
  const auto p = LeesPlaatsing();
  if (!p) return;
  if (!Schrijf([&] { generaties_.Verplaats(model(), g, *p); })) return;
  Edit9->setText(Q(StrInt(g, 3)));
  MarkeerGeneratie(g, true);
}

// Picking a number in ComboBox1 is itself the command to remove, hence the question with No as its
// default.
void RaamwerkenVenster3D::VerwijderClick() {
  if (!plot_) return;
  const int g = GekozenGeneratie(ComboBox1);
  if (!g) return;
  if (!shell_.VraagJaNeeStandaardNee(T(3646) + std::to_string(g) + T(3647))) return;
  if (!Schrijf([&] { generaties_.Verwijder(model(), g); })) return;
  const int n = generaties_.Aantal();
  // The numbers are dealt out again from 1, so two generations that remain are listed as 1 and 2,
  // with the last one selected.
  VulLijsten(n);
  if (n == 0) {
    BitBtn2->setText(Q(T(3622)));
    // A frame still waiting to be placed keeps the button usable even without generations.
    if (!raamwerk_) BitBtn2->setEnabled(false);
  }
  MarkeerGeneratie(0, true);
}

void RaamwerkenVenster3D::closeEvent(QCloseEvent* e) {
  // A failure while closing the 2D window is reported and goes no further: the plot and the input
  // menu must be released in any case.
  try {
    Sluit2DVenster();
  } catch (const std::exception& ex) {
    BehandelFout(ex, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
  knipper_->stop();
  if (plot_) {
    // An empty list takes the red marks off before the last repaint, as this window will no longer
    // be there to do it.
    plot_->ZetStavenRood({});
    plot_->RaamwerkenVensterOpen(false);
    plot_->FormPaint();
  }
  BewaarVensterPositie(this, "Kv2_3D_2Dschermen");
  if (diensten_.InvoerMenuAan) diensten_.InvoerMenuAan(true);
  QDialog::closeEvent(e);
}
