#include "calculation/ui/startberekeningvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>
#include <tuple>

#include "calculation/eindigeuitkomst.h"
#include "calculation/nietlineairevelden.h"
#include "calculation/ontwerpoptie.h"
#include "calculation/rekenwegkeuze.h"
#include "calculation/schijvenweg2d.h"
#include "calculation/ui/document.h"
#include "calculation/ui/rekenshell.h"
#include "calculation/ui/uitvoerpresentatie.h"
#include "calculation/ui/voortgangsvenster.h"
#include "checks/knikverhouding.h"
#include "core/bezigecursor.h"
#include "core/shell.h"
#include "files/recentbestanden.h"
#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "texts/vluchtigeinformatie.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {

/// The pass limit of the design optimisation with recalculation, kept while the program runs.
int MaxIteratiesOntwerp = 1000;

// The design optimisation runs with recalculation passes: the pass limit is asked.
bool OntwerpMetPassen(const Model& m) {
  return m.OntwerpOptie.Ingeschakeld && m.OntwerpOptie.Herberekening &&
         (m.ProgrammaModus != "Kalvo2D" || m.SpanningsBerekening2D);
}

std::string TsStart(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
QString TStart(int n) { return Q(TsStart(n)); }

// The calculation of the model needs the non-linear fields (base case, load factor).
bool NietLineair(const Model& m) {
  return m.GeometrischNietLineair2D || m.GeometrischNietLineair3D || m.PlastischeScharnierenBerekenen ||
         (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren);
}

// A label or a number field of the window, with its object name.
QLabel* SbLabel(const char* naam, QWidget* ouder) {
  auto* l = new QLabel(ouder);
  l->setObjectName(naam);
  return l;
}

QLineEdit* SbVeld(const char* naam, QWidget* ouder) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(naam);
  e->setMaximumWidth(110);
  return e;
}

}  // namespace

StartBerekeningVenster* StartBerekeningVenster::Open(Omgeving omgeving) {
  QWidget* ouder = omgeving.werkblad ? omgeving.werkblad->window() : nullptr;
  auto* d = new StartBerekeningVenster(std::move(omgeving), ouder);
  HerstelVensterPositie(d, "StartBerekening");
  ToonOpScherm(d);
  return d;
}

StartBerekeningVenster::StartBerekeningVenster(Omgeving omgeving, QWidget* parent)
    : QDialog(parent), omgeving_(std::move(omgeving)) {
  setObjectName("TStartBerekening");
  setAttribute(Qt::WA_DeleteOnClose);
  if (!omgeving_.toonRapport) {
    QMdiArea* werkblad = omgeving_.werkblad;
    Shell* shell = omgeving_.shell;
    Document* document = omgeving_.document;
    omgeving_.toonRapport = [document, werkblad, shell](const std::string& pad) {
      OpenenUitvoerInTekstVerwerker(*document, pad, *shell, werkblad);
    };
  }
  Label1 = SbLabel("Label1", this);
  Label2 = SbLabel("Label2", this);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  MaakNietLineair();
  QHBoxLayout* ontwerp = MaakOntwerp();
  QHBoxLayout* knoppen = MaakKnoppen();
  Indelen(ontwerp, knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &StartBerekeningVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &StartBerekeningVenster::AnnulerenClick);
  VerbindHelpKnop(BitBtn3);
  ZetBeginwaarden();
  MeldOpen(this);
}

// The non-linear fields, framed by Bevel3; the base case in a frame of its own (Bevel2).
void StartBerekeningVenster::MaakNietLineair() {
  Bevel3 = new QFrame(this);
  Bevel3->setObjectName("Bevel3");
  Bevel3->setFrameShape(QFrame::Box);
  Label3 = SbLabel("Label3", Bevel3);
  Label3->setWordWrap(true);
  Bevel2 = new QFrame(Bevel3);
  Bevel2->setObjectName("Bevel2");
  Bevel2->setFrameShape(QFrame::Box);
  Label4 = SbLabel("Label4", Bevel2);
  ComboBox1 = new QComboBox(Bevel2);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  Label7 = SbLabel("Label7", Bevel2);
  auto* geval = new QHBoxLayout(Bevel2);
  geval->addWidget(Label4);
  geval->addWidget(ComboBox1);
  geval->addWidget(Label7);
  geval->addStretch();
  CheckBox2 = new QCheckBox(Bevel3);
  CheckBox2->setObjectName("CheckBox2");
  Label5 = SbLabel("Label5", Bevel3);
  MaskEdit3 = SbVeld("MaskEdit3", Bevel3);
  Label6 = SbLabel("Label6", Bevel3);
  MaskEdit1 = SbVeld("MaskEdit1", Bevel3);
  Label8 = SbLabel("Label8", Bevel3);
  MaskEdit2 = SbVeld("MaskEdit2", Bevel3);
  auto* velden = new QGridLayout;
  velden->addWidget(Label5, 0, 0);
  velden->addWidget(MaskEdit3, 0, 1);
  velden->addWidget(Label6, 1, 0);
  velden->addWidget(MaskEdit1, 1, 1);
  velden->addWidget(Label8, 2, 0);
  velden->addWidget(MaskEdit2, 2, 1);
  velden->setColumnStretch(2, 1);
  auto* nl = new QVBoxLayout(Bevel3);
  nl->addWidget(Label3);
  nl->addWidget(Bevel2);
  nl->addWidget(CheckBox2);
  nl->addLayout(velden);
}

// The pass limit of the design optimisation, below the frame.
QHBoxLayout* StartBerekeningVenster::MaakOntwerp() {
  Label9 = SbLabel("Label9", this);
  MaskEdit4 = SbVeld("MaskEdit4", this);
  auto* ontwerp = new QHBoxLayout;
  ontwerp->addWidget(Label9);
  ontwerp->addWidget(MaskEdit4);
  ontwerp->addStretch();
  return ontwerp;
}

// OK, Cancel, Help.
QHBoxLayout* StartBerekeningVenster::MaakKnoppen() {
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn3);
  return knoppen;
}

// The layout: the texts and the renumbering box, the non-linear frame, the pass limit, the buttons.
void StartBerekeningVenster::Indelen(QHBoxLayout* ontwerp, QHBoxLayout* knoppen) {
  auto* hoofd = new QVBoxLayout(this);
  hoofd->addWidget(Label1);
  hoofd->addWidget(Label2);
  hoofd->addWidget(CheckBox1);
  hoofd->addWidget(Bevel3);
  hoofd->addLayout(ontwerp);
  hoofd->addStretch();
  hoofd->addLayout(knoppen);
  // The window takes the size its visible fields need, also when they change.
  hoofd->setSizeConstraint(QLayout::SetFixedSize);
}

// Set-up: the size, the boxes and fields as the model asks, the texts and the title.
void StartBerekeningVenster::ZetBeginwaarden() {
  const Model& m = omgeving_.document->model();
  const bool nietLineair = NietLineair(m);
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // Renumbering for a small band width is proposed unless discs take part.
  CheckBox1->setChecked(!(m.SchijvenBerekenen && m.AantalSchijven > 0));
  CheckBox1->setEnabled(m.ProgrammaModus == "Kalvo2D" || m.StatischeBerekening3D);
  Bevel3->setVisible(nietLineair);
  Label9->setVisible(OntwerpMetPassen(m));
  MaskEdit4->setVisible(OntwerpMetPassen(m));
  MaskEdit4->setText(Q(std::to_string(MaxIteratiesOntwerp)));
  Label6->setEnabled(false);
  MaskEdit1->setEnabled(false);
  nietLineair_ = nietLineair;
  if (nietLineair) {
    // The base case the model holds (the first when it holds none of its cases).
    const int n = m.AantalBasisBelastingen;
    for (int i = 1; i <= n; ++i) ComboBox1->addItem(Q(StrInt(i, 3)));
    const int geval = m.NietLineairBasisBelastingGeval;
    ComboBox1->setCurrentIndex(n == 0 ? -1 : (geval >= 1 && geval <= n ? geval - 1 : 0));
    Label7->setText(Q("( <= " + std::to_string(n) + " )"));
    const double f = m.VermenigvuldigingsfactorNietLineair == 0 ? 1.0 : m.VermenigvuldigingsfactorNietLineair;
    getoondFactor_ = Q(StrFixed(f, 8, 3));
    getoondOnder_ = Q(StrFixed(m.OndergrensVermenigvuldiger, 8, 4));
    getoondBoven_ = Q(StrFixed(m.BovengrensVermenigvuldiger, 8, 4));
    getoondAfbreek_ = Q(StrFixed(m.AfbreekCriterium, 8, 6));
    MaskEdit3->setText(getoondFactor_);
    andereFactorTekst_ = getoondOnder_;
    MaskEdit1->setText(getoondBoven_);
    MaskEdit2->setText(getoondAfbreek_);
    // Elasto-plastic springs: the factor is fixed and there is no ultimate-load search.
    if (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren)
      for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, Label5, MaskEdit3, MaskEdit1}) w->setEnabled(false);
  }
  connect(CheckBox2, &QCheckBox::toggled, this, &StartBerekeningVenster::BezwijkLastClick);
  Label1->setText(TStart(3859));
  Label2->setText(TStart(3860));
  CheckBox1->setText(TStart(3861));
  Label3->setText(TStart(3862));
  Label4->setText(TStart(3863));
  CheckBox2->setText(TStart(3864));
  Label5->setText(TStart(3865));
  Label6->setText(TStart(3866));
  Label8->setText(TStart(3880));
  Label9->setText(TStart(3870));
  BitBtn1->setText("OK");
  BitBtn2->setText(TStart(383));
  BitBtn3->setText(TStart(363));
  int titel = 3730;
  if (m.PlastischeScharnierenBerekenen)
    titel = 3867;
  else if (m.GeometrischNietLineair2D || m.GeometrischNietLineair3D)
    titel = 3868;
  setWindowTitle(TStart(titel));
  // The search the model asks for shows its factor range.
  if (nietLineair && m.BezwijkBerekeningNietLineair && CheckBox2->isEnabled()) CheckBox2->setChecked(true);
}

void StartBerekeningVenster::BezwijkLastClick(bool aan) {
  Label6->setEnabled(aan);
  MaskEdit1->setEnabled(aan);
  Label5->setText(TStart(aan ? 3879 : 3865));
  const QString tekst = MaskEdit3->text();
  MaskEdit3->setText(andereFactorTekst_);
  andereFactorTekst_ = tekst;
}

bool StartBerekeningVenster::LeesNietLineaireInvoer() {
  NietLineaireVelden v;
  v.BasisGeval = ComboBox1->currentText().toStdString();
  v.Bezwijk = CheckBox2->isChecked();
  auto getypt = [](const QLineEdit* e, const QString& getoond) -> std::optional<std::string> {
    if (e->text() == getoond) return std::nullopt;
    return e->text().toStdString();
  };
  v.Factor = getypt(MaskEdit3, v.Bezwijk ? getoondOnder_ : getoondFactor_);
  v.Bovengrens = getypt(MaskEdit1, getoondBoven_);
  v.Afbreek = getypt(MaskEdit2, getoondAfbreek_);

  Model& m = omgeving_.document->model();
  const auto voor = std::make_tuple(m.NietLineairBasisBelastingGeval, m.BezwijkBerekeningNietLineair,
                                    m.VermenigvuldigingsfactorNietLineair, m.OndergrensVermenigvuldiger,
                                    m.BovengrensVermenigvuldiger, m.AfbreekCriterium);
  const Instellingen& in = instellingen();
  if (const auto fout = LeesNietLineaireVelden(v, m, in.TaalOffset)) {
    Shell& shell = *omgeving_.shell;
    if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Fout(fout->Melding);
    QWidget* veld = fout->Veld == NietLineairVeld::BasisGeval ? static_cast<QWidget*>(ComboBox1)
                    : fout->Veld == NietLineairVeld::Factor   ? MaskEdit3
                    : fout->Veld == NietLineairVeld::Bovengrens ? MaskEdit1
                                                                : MaskEdit2;
    veld->setFocus();
    return false;
  }
  // The settings are the model's: it now differs from its file.
  if (voor != std::make_tuple(m.NietLineairBasisBelastingGeval, m.BezwijkBerekeningNietLineair,
                              m.VermenigvuldigingsfactorNietLineair, m.OndergrensVermenigvuldiger,
                              m.BovengrensVermenigvuldiger, m.AfbreekCriterium))
    omgeving_.document->sessie().InvoerGewijzigd = true;
  return true;
}

StartBerekeningVenster::~StartBerekeningVenster() {
  MeldGesloten(this);
}

void StartBerekeningVenster::Sluit() {
  MeldGesloten(this);
  SluitVenster(this);
}

void StartBerekeningVenster::AnnulerenClick() { Sluit(); }

void StartBerekeningVenster::reject() { AnnulerenClick(); }

void StartBerekeningVenster::closeEvent(QCloseEvent* e) {
  // Cancel, Escape and the frame's close button all end here. QDialog's own handler would
  // call reject() again, whose close inside this one is refused: the dialog would stay.
  BewaarVensterPositie(this, "StartBerekening");
  MeldGesloten(this);
  e->accept();
}

void StartBerekeningVenster::OKClick() {
  Document& doc = *omgeving_.document;
  Berekeningsweg& weg = doc.berekeningsweg();
  if (weg.Bezig()) return;
  // The dialog may be closed while the progress window lets events through: keep what the
  // road needs locally and look at `this` only while it lives.
  QPointer<StartBerekeningVenster> zelf(this);
  const Omgeving omgeving = omgeving_;
  Shell& shell = *omgeving.shell;
  Instellingen& in = instellingen();
  afloop_ = BerekeningsAfloop::Mislukt;

  // A road this program does not have is refused before anything is written or opened.
  if (const std::string melding = NietBeschikbaarMelding(doc.model(), in.TaalOffset); !melding.empty()) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(melding);
    afloop_ = BerekeningsAfloop::Geweigerd;
    Sluit();
    return;
  }

  // The pass limit: a value below 1 (or no number) becomes 1000, shown, and the start waits
  // for the next OK.
  if (!MaskEdit4->isHidden()) {
    bool getal = false;
    const int n = MaskEdit4->text().trimmed().toInt(&getal);
    if (!getal || n < 1) {
      MaxIteratiesOntwerp = 1000;
      MaskEdit4->setText(Q(std::to_string(MaxIteratiesOntwerp)));
      MaskEdit4->setFocus();
      return;
    }
    MaxIteratiesOntwerp = n;
  }

  // The base case, load factor (or factor range) and break-off error of a non-linear run:
  // a field that cannot be taken is said, and the dialog stays for the correction.
  if (nietLineair_ && !LeesNietLineaireInvoer()) {
    afloop_ = BerekeningsAfloop::Geweigerd;
    return;
  }
  // A linear run takes the loads as entered: no factor of an earlier non-linear run stays.
  if (!nietLineair_ && doc.model().VermenigvuldigingsfactorNietLineair != 1.0) {
    doc.model().VermenigvuldigingsfactorNietLineair = 1.0;
    doc.sessie().InvoerGewijzigd = true;
  }

  // The results of the previous calculation no longer hold (the road forgets its own).
  doc.sessie().BerekeningUitgevoerdStatisch = false;
  doc.sessie().BerekeningUitgevoerdDynamisch = false;
  doc.sessie().UitvoerFile = omgeving.UitvoerFile;

  // The dialog has done its part; the progress window comes in front, and its button is
  // the road's stop request.
  hide();
  VoortgangsVenster* voortgang = VoortgangsVenster::Open(omgeving.werkblad, [&weg] { weg.Afbreken(); });
  voortgang->ZetRekenBezig(true);
  if (KiesRekenSoort(doc.model()) == RekenSoort::Aardbeving3D) voortgang->ToonGeduldRegel();

  BerekeningsOpdracht opdracht;
  opdracht.UitvoerFile = omgeving.UitvoerFile;
  opdracht.KnoopHernummeringGewenst = CheckBox1->isChecked();
  opdracht.MaxIteratiesOntwerp = MaxIteratiesOntwerp;
  opdracht.NaOntwerpPas = [](int pas) {
    if (auto* open = OpenVenster<VoortgangsVenster>()) open->ToonOntwerpPas(pas);
  };
  BerekeningsAfloop afloop = BerekeningsAfloop::Mislukt;
  try {
    RekenShell rekenShell(shell);
    const BezigeCursor bezig(shell);
    const BerekeningsUitkomst uitkomst = weg.VoerUit(doc.model(), opdracht, in, rekenShell);
    afloop = uitkomst.Afloop;
    // The sections of the design optimisation go into the model in one step, after the
    // calculation that the report shows; the model then differs from its file.
    if (afloop == BerekeningsAfloop::Gereed && uitkomst.AangepastModel &&
        NeemOntwerpSectiesOver(doc.model(), *uitkomst.AangepastModel))
      doc.sessie().InvoerGewijzigd = true;
  } catch (const std::exception& e) {
    // A report that could not be written, or anything unforeseen: the safety copy and the
    // message; the model in memory is untouched.
    afloop = BerekeningsAfloop::Mislukt;
    BehandelFout(e, shell, FoutVorm::OpslagEnBox);
  }
  // The results of the previous calculation are gone in every case; the new ones are there
  // only when it ended Gereed.
  doc.MeldResultatenGewijzigd();
  // A calculation that was stopped or failed says so where its lines are.
  if (auto* open = OpenVenster<VoortgangsVenster>()) open->ToonAfloop(afloop);

  if (afloop == BerekeningsAfloop::Gereed) {
    // The report shows behind the progress window, which stays open with its lines.
    // The result in memory is named by its kind: natural frequencies, or a static one.
    const RekenResultaten& r = weg.Resultaten();
    const bool eigen = r.Eigen && !r.Statisch2D && !r.Statisch3D;
    doc.sessie().BerekeningUitgevoerdStatisch = !eigen;
    doc.sessie().BerekeningUitgevoerdDynamisch = eigen;
    omgeving.toonRapport(omgeving.UitvoerFile);
    RecenteTekstBestanden().Update(omgeving.UitvoerFile);
    try {
      BewaarRecenteTekstBestanden();
    } catch (const std::runtime_error&) {
      // The list stays in memory; it is written again with the next change.
    }
    if (omgeving.naStatischeBerekening) omgeving.naStatischeBerekening();
    // The disc meshes were coupled to the frame in the calculation's copy: an open
    // geometry window shows that copy with its meshes, and the notice says so.
    if (const auto gekoppeld = GekoppeldSchijfModel(r)) {
      if (shell.VensterOpen("TForm43") && omgeving.diensten && omgeving.diensten->OpenGeometrieMetKopie)
        omgeving.diensten->OpenGeometrieMetKopie(gekoppeld);
      shell.Informatie(kMeshNaHernummering);
    }
  }
  if (!zelf) return;
  afloop_ = afloop;
  Sluit();
  // The notice points to the output menu: only when a window there can be opened.
  // The buckling length ratios taken by default are named in the same notice, once.
  const std::string knik =
      RunToetstStaven(doc.model()) ? StandaardKnikVerhoudingMelding(doc.model(), instellingen().TaalOffset) : "";
  std::string notitie;
  if (afloop == BerekeningsAfloop::Gereed && !weg.AfbrekenGevraagd() && omgeving.uitvoerMenuBruikbaar &&
      omgeving.uitvoerMenuBruikbaar())
    notitie = VluchtigeInformatieTekst(doc.model().ProgrammaModus == "Kalvo3D", doc.model().WapeningsBerekening2D, false,
                                       instellingen().TaalOffset);
  if (afloop == BerekeningsAfloop::Gereed && !knik.empty()) notitie += (notitie.empty() ? "" : "\n") + knik;
  // A solution flagged as possibly inaccurate, once for the whole run.
  if (afloop == BerekeningsAfloop::Gereed)
    if (const std::string fout = OnnauwkeurigheidsMelding(weg.Resultaten(), instellingen().TaalOffset); !fout.empty())
      notitie += (notitie.empty() ? "" : "\n") + fout;
  // How an ultimate-load search ended: its factor is no buckling factor.
  if (const std::string& slot = weg.Resultaten().SlotMelding; afloop == BerekeningsAfloop::Gereed && !slot.empty())
    notitie += (notitie.empty() ? "" : "\n") + slot;
  if (!notitie.empty()) shell.Notitie(notitie, VluchtigeInformatieDuur);
}
