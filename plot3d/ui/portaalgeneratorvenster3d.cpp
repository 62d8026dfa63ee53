/*
 * Takes one plane portal from the 2D drawing window and writes a row of copies of it into the 3D
 * model. Control runs from Open2DPortaalClick, which drops the held portal, through PortaalKlaar,
 * which stores a new one and enables generation, to GeneratieClick, which reads, checks and asks
 * before it writes. The member portaal_ links these steps and stays filled after a generation, so
 * a second press builds on with the same portal. The constructor locks the plot's input buttons
 * and closeEvent releases them. The plot and the 2D window are watched through QPointer, so either
 * may disappear first.
 */
#include "plot3d/ui/portaalgeneratorvenster3d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/klikdialoog3d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

PortaalGeneratorVenster3D* PortaalGeneratorVenster3D::Open(Document& document, const VensterDiensten& diensten,
                                                            GeometrieVenster3D* plot, Shell& shell) {
  // The old window must close before the new one is constructed: its closeEvent unlocks the plot's
  // input buttons and would otherwise undo the lock the new constructor sets.
  if (auto* open = OpenVenster<PortaalGeneratorVenster3D>()) open->close();
  auto* d = new PortaalGeneratorVenster3D(document, diensten, plot, shell);
  d->resize(d->sizeHint());
  BreedGenoegVoorTitel(d);
  // The key must stay equal to the one in closeEvent, or the position kept there is not found
  // again.
  const bool hersteld = HerstelVensterPositie(d, "Form113");
  ToonOpScherm(d);
  // Beside the plot, whose picture shows what is generated.
  if (!hersteld && plot) ZetNaast(d, plot);
  d->show();
  return d;
}

std::string PortaalGeneratorVenster3D::T(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

Model& PortaalGeneratorVenster3D::model() const { return document_.model(); }

PortaalGeneratorVenster3D::PortaalGeneratorVenster3D(Document& document, const VensterDiensten& diensten,
                                                     GeometrieVenster3D* plot, Shell& shell)
    : QDialog(plot, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      plot_(plot),
      document_(document),
      diensten_(diensten),
      shell_(shell) {
  setObjectName("TForm113");
  // Closing deletes the object, so the pointer returned by Open must not be kept beyond the close.
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  setWindowTitle(Q(T(3137)));
  const Model& m = model();
  const std::string L = LengteEenheid3D(m);
  auto* v = new QVBoxLayout(this);
  // 1. The portal.
  Label6 = new QLabel(Q(T(3138)), this);
  Label6->setObjectName("Label6");
  Label6->setStyleSheet("font-weight: bold;");
  v->addWidget(Label6);
  BitBtn1 = new QPushButton(Q(T(3139)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setEnabled(static_cast<bool>(diensten_.Open2DPortaal));
  if (!diensten_.Open2DPortaal) BitBtn1->setToolTip(Q(T(9570)));
  BitBtn1->setAutoDefault(false);
  v->addWidget(BitBtn1);
  // 2. The fields.
  auto* g = new QGridLayout();
  const std::string teksten[5] = {T(3141), T(3142) + L, T(3143) + L, T(3144) + " [-]", T(3145) + " [-]"};
  // The arrays run in step: text, label and edit at index i share grid row i, and the object names
  // count from 1, so row 3 holds Label4 and Edit4.
  QLabel** labels[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  QLineEdit** edits[5] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
  for (int i = 0; i < 5; ++i) {
    *labels[i] = new QLabel(Q(teksten[i]), this);
    (*labels[i])->setObjectName(QString("Label%1").arg(i + 1));
    *edits[i] = new QLineEdit(this);
    (*edits[i])->setObjectName(QString("Edit%1").arg(i + 1));
    (*edits[i])->setAlignment(Qt::AlignRight);
    g->addWidget(*labels[i], i, 0);
    g->addWidget(*edits[i], i, 1);
  }
  Edit1->setText(Q(StrInt(2, 3)).trimmed());
  Edit2->setText(Q(StrFixed(10.0, 8, 3)).trimmed());
  Edit3->setText(Q(StrFixed(0.0, 8, 3)).trimmed());
  // In a model with 12 nodes and 20 bars the fields propose 13 and 21, the first free numbers.
  ToonStartNummers(m.AantalKnopen + 1, m.AantalStaven + 1);
  v->addLayout(g);
  auto* groep = new QGroupBox(Q(T(1130)), this);
  groep->setObjectName("RadioGroup1");
  auto* gl = new QVBoxLayout(groep);
  // The index of a button is the direction number that Richting returns, so buttons and the three
  // consecutive texts from 3146 must keep the order X, Y, Z.
  for (int i = 0; i < 3; ++i) {
    RadioGroup1[i] = new QRadioButton(Q(T(3146 + i)), groep);
    RadioGroup1[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
    gl->addWidget(RadioGroup1[i]);
  }
  RadioGroup1[0]->setChecked(true);
  v->addWidget(groep);
  CheckBox1 = new QCheckBox(Q(T(3149)), this);
  CheckBox1->setObjectName("CheckBox1");
  // The setting holds "normal direction" and the box shows "reversed", hence the negation here and
  // in the handler. The box is set before the signal is connected, so opening the window neither
  // writes the setting nor repaints the plot.
  CheckBox1->setChecked(!instellingen().NormaleRichtingAssen[2]);
  v->addWidget(CheckBox1);
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) {
    instellingen().NormaleRichtingAssen[2] = !aan;
    if (plot_) plot_->FormPaint();
  });
  // 3. Generation, Close, Help.
  Label7 = new QLabel(Q(T(3140)), this);
  Label7->setObjectName("Label7");
  Label7->setStyleSheet("font-weight: bold;");
  v->addWidget(Label7);
  auto* k = new QHBoxLayout();
  BitBtn2 = new QPushButton(Q(T(429)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setEnabled(false);
  // Enter goes to this button; the other push buttons have autoDefault off so that they do not
  // take the key when focused. While it is disabled, Enter generates nothing.
  BitBtn2->setDefault(true);
  BitBtn3 = new QPushButton(Q(T(364)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setAutoDefault(false);
  BitBtn4 = new QPushButton(Q(T(363)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setAutoDefault(false);
  k->addWidget(BitBtn2);
  k->addStretch(1);
  k->addWidget(BitBtn3);
  k->addWidget(BitBtn4);
  v->addLayout(k);
  connect(BitBtn1, &QPushButton::clicked, this, &PortaalGeneratorVenster3D::Open2DPortaalClick);
  connect(BitBtn2, &QPushButton::clicked, this, &PortaalGeneratorVenster3D::GeneratieClick);
  connect(BitBtn3, &QPushButton::clicked, this, &PortaalGeneratorVenster3D::SluitenClick);
  VerbindHelpKnop(BitBtn4);
  // The signal clicked also comes for the direction already chosen, so pressing it again closes an
  // open 2D window too; a setChecked from code does not.
  for (QRadioButton* r : RadioGroup1) connect(r, &QRadioButton::clicked, this, &PortaalGeneratorVenster3D::RichtingClick);
  // Bars, supports and hinges are not entered in the 3D window meanwhile.
  if (plot_) plot_->InvoerKnoppenVergrendelen(true);
}

PortaalGeneratorVenster3D::~PortaalGeneratorVenster3D() { MeldGesloten(this); }

void PortaalGeneratorVenster3D::ToonStartNummers(int knoop, int staaf) {
  Edit4->setText(Q(StrInt(knoop, 3)).trimmed());
  Edit5->setText(Q(StrInt(staaf, 3)).trimmed());
}

// Both buttons go off before the service is called. A PortaalKlaar arriving during that call would
// otherwise have its freshly enabled button switched off again.
void PortaalGeneratorVenster3D::Open2DPortaalClick() {
  if (!diensten_.Open2DPortaal) return;
  // The model holds the portal while it is drawn: nothing is generated meanwhile.
  portaal_.reset();
  BitBtn1->setEnabled(false);
  BitBtn2->setEnabled(false);
  diensten_.Open2DPortaal(*this);
}

// The window is only watched, not owned: the QPointer turns null by itself when the window is
// destroyed.
void PortaalGeneratorVenster3D::PortaalVensterGeopend(QWidget* venster) { portaalVenster_ = venster; }

// The pointer is cleared before the window closes, so a call that comes back here during the
// closing finds nothing to do. After a throw it is cleared as well, and the window is not closed a
// second time.
void PortaalGeneratorVenster3D::Sluit2DPortaal() {
  if (QWidget* venster = portaalVenster_) {
    portaalVenster_ = nullptr;
    SluitVenster(venster);
  }
}

void PortaalGeneratorVenster3D::RichtingClick() { Sluit2DPortaal(); }

// The 2D window is closed here, ahead of close(), so that a failure is reported and this window
// still closes. The Sluit2DPortaal in closeEvent then finds no window left.
void PortaalGeneratorVenster3D::SluitenClick() {
  try {
    Sluit2DPortaal();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
  close();
}

// Keeps its own copy, so the sender may disappear afterwards. "Open 2D portal" stays off until
// this portal has been generated.
void PortaalGeneratorVenster3D::PortaalKlaar(const Portaal2D& portaal) {
  portaal_ = portaal;
  BitBtn2->setEnabled(true);
  BitBtn1->setEnabled(false);
  raise();
  activateWindow();
}

// Stops at the first field that cannot be read. The three whole numbers come before the two
// lengths, so with errors in both Edit2 and Edit4 the message is about Edit4.
std::optional<PortaalOpties3D> PortaalGeneratorVenster3D::LeesVelden() {
  PortaalOpties3D o;
  int* gehelen[3] = {&o.aantalPortalen, &o.startKnoop, &o.startStaaf};
  QLineEdit* geheelVelden[3] = {Edit1, Edit4, Edit5};
  QLabel* geheelLabels[3] = {Label1, Label4, Label5};
  for (int i = 0; i < 3; ++i) {
    const std::string tekst = geheelVelden[i]->text().toStdString();
    if (!LeesGeheelVeld(tekst, *gehelen[i], LeegVeld::GeenGetal)) {
      WeigerGetalVeld(*geheelVelden[i], geheelLabels[i]->text().toStdString(), tekst, shell_, true);
      return std::nullopt;
    }
  }
  if (!LeesGetalInVeld(*Edit2, Label2->text().toStdString(), o.afstand, LeegVeld::GeenGetal, shell_) ||
      !LeesGetalInVeld(*Edit3, Label3->text().toStdString(), o.start, LeegVeld::GeenGetal, shell_))
    return std::nullopt;
  o.richting = Richting();
  return o;
}

// Falls back to 0, the X direction, when no button is checked.
int PortaalGeneratorVenster3D::Richting() const {
  for (int i = 0; i < 3; ++i)
    if (RadioGroup1[i]->isChecked()) return i;
  return 0;
}

void PortaalGeneratorVenster3D::GeneratieClick() {
  const int t = instellingen().TaalOffset;
  if (!portaal_) {
    shell_.Informatie(T(9565));
    return;
  }
  const auto o = LeesVelden();
  if (!o) return;
  // 1. The fields checked, a replacement asked, before any table is ended.
  const std::string fout = ControleerPortaalOpties3D(model(), *o, t);
  if (!fout.empty()) {
    shell_.Fout(fout);
    return;
  }
  // Answering No leaves the model, the open tables and the fields as they were.
  if (PortaalVervangt3D(model(), *o) && !shell_.VraagJaNeeStandaardNee(T(9567))) return;
  // 2. The open tables ended, then the portals made.
  PortaalUitkomst3D u;
  // The lambda fills u by reference and may not run at all. A false result therefore returns
  // before u is looked at, and an exception from ending the tables or from generating is reported
  // in one place.
  try {
    if (!SchrijfNaTabellen3D(model(), {}, [&] { u = GenereerPortalen3D(model(), *portaal_, *o, t); }, diensten_))
      return;
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
    return;
  }
  // The generator can also refuse without throwing. The session flag, the start numbers and the
  // plot are left alone then, so the fields can be corrected and tried again.
  if (!u.gegenereerd) {
    shell_.Fout(u.fout);
    return;
  }
  // The generated nodes are coordinates as good as typed ones: the tables that need them
  // open, and the main window ticks the geometry as entered.
  document_.sessie().GoedeCoordinaten = true;
  if (diensten_.GeometrieIngevoerd) diensten_.GeometrieIngevoerd();
  // 3. The next generation appends behind this one (with this portal or a new one). The
  // portals stand as drawn, so the view keeps the user's settings.
  ToonStartNummers(u.volgendeKnoop, u.volgendeStaaf);
  // A new portal may be drawn again; "Generation" was not switched off, because portaal_ is still
  // held.
  BitBtn1->setEnabled(static_cast<bool>(diensten_.Open2DPortaal));
  if (plot_) {
    plot_->DialoogSchreef();
    plot_->HerschalenClick();
  } else {
    shell_.Herteken();
  }
  // One message: what was made and, as the node table says it, the nodes merged.
  std::string bericht = T(9568) + std::to_string(u.knopen) + T(9569) + std::to_string(u.staven);
  // The separator goes before each number except the first, so nodes 4, 7 and 9 read "4, 7, 9".
  // Double bars are mentioned only together with merged nodes.
  if (!u.samengevoegd.empty()) {
    bericht += "\n" + T(509) + "\n" + T(9431);
    for (std::size_t i = 0; i < u.samengevoegd.size(); ++i)
      bericht += (i ? ", " : "") + std::to_string(u.samengevoegd[i]);
    if (u.dubbeleStaven > 0) bericht += "\n" + T(9432) + std::to_string(u.dubbeleStaven);
  }
  // The bars looked at next are the last u.staven below the next free number: with 8 bars made and
  // 21 as the next number, these are bars 13 to 20.
  shell_.Informatie(bericht);
  // 4. New bars without a section (a portal drawn, not read with its sections) get theirs
  // in the 3D bar properties.
  if (diensten_.OpenStaafEigenschappenTabel3D &&
      ZonderDoorsnede3D(model(), u.volgendeStaaf - u.staven, u.volgendeStaaf - 1))
    diensten_.OpenStaafEigenschappenTabel3D();
}

// The 2D window closes first because it may still hand its portal to this object, which Qt deletes
// only after the close is accepted.
void PortaalGeneratorVenster3D::closeEvent(QCloseEvent* e) {
  Sluit2DPortaal();
  if (plot_) plot_->InvoerKnoppenVergrendelen(false);
  BewaarVensterPositie(this, "Form113");
  QDialog::closeEvent(e);
}
