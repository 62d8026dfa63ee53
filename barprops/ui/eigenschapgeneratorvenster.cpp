/*
 * Runs the window that generates section properties for a list of bars, in 2D or 3D as its
 * description says. A derived window first makes the parts with the Maak functions, then joins
 * them with Verbind, and calls Afronden last, since both of these use the widgets made before.
 * Values reach the fields by typing, from the section picker or from a section window, and staal_,
 * staalProfiel_ and IMomUitvlak_ remember what came with them. GenereerClick reads and checks the
 * fields and the bar list, then hands Schrijf to the open bar-property window. On closing, the
 * choice goes into the settings of its dimension, where Afronden finds it at the next opening.
 */
#include "barprops/ui/eigenschapgeneratorvenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <any>

#include "barprops/staafeigenschapgenerator.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/sectiekiezer.h"
#include "barprops/ui/sectieoverdracht.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/getalveld.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// What the generator of each dimension showed when it last closed (a GeneratorKeuze), or
// nothing.
std::any& Bewaard(Dimensie d) { return instellingen().Vensters.EigenschapGeneratorKeuze[d == Dimensie::DrieD ? 1 : 0]; }

}  // namespace

// The description is held by reference, so it must outlive the window. The window deletes itself
// on closing, so a pointer to it ends there. The parts are not made here, because the virtual
// functions of the derived window cannot be reached from this constructor.
EigenschapGeneratorVenster::EigenschapGeneratorVenster(const GeneratorBeschrijving& beschrijving,
                                                       InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool), document_(document), shell_(shell), beschrijving_(beschrijving) {
  setObjectName(beschrijving_.objectNaam);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(beschrijving_.titel)));
  setToolTip(Q(Tekst(beschrijving_.titel)));
}

EigenschapGeneratorVenster::~EigenschapGeneratorVenster() = default;

std::string EigenschapGeneratorVenster::Tekst(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

// e[0] chooses the system and e[1] the unit within it: {1, 4} gives "mm", {1, 3} gives "m", and
// with another e[0] a second number 2 gives "ft" and the rest "in". The second numbers 2 and 4 are
// also those of the mm2 units in EModulusEenheid, so the two must change together.
std::string EigenschapGeneratorVenster::LengteEenheid(const TEenheden& e) {
  return e[0] == 1 ? (e[1] == 2 || e[1] == 4 ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
}

// In the metric system e[1] is the index into the table, and a number above 4 falls back to entry
// 1: {1, 4} gives "[N/mm2]", {1, 7} gives "[kN/m2]".
std::string EigenschapGeneratorVenster::EModulusEenheid(const TEenheden& e) {
  static const char* si[] = {"kN/m2", "kN/m2", "kN/mm2", "N/m2", "N/mm2"};
  if (e[0] == 1) return std::string("[") + si[e[1] <= 4 ? e[1] : 1] + "]";
  return e[1] == 2 ? "[lb/ft2]" : "[lb/in2]";
}

// The model has a flag for each dimension. The outcome is stored at closing and compared at the
// next opening, so a choice made for one kind of calculation is not put back under the other.
bool EigenschapGeneratorVenster::Statisch() const {
  const Model& m = model();
  return beschrijving_.dimensie == Dimensie::DrieD ? m.StatischeBerekening3D : m.StatischeBerekening;
}

// The list starts with every bar of the model: 12 bars give "1-12". That text and the count are
// made once, when the window is built, and do not follow a later change in the number of bars.
QGroupBox* EigenschapGeneratorVenster::MaakLijst() {
  const Model& m = model();
  const int breed = beschrijving_.groepenBenoemd ? 2 : 1;
  auto* lijst = new QGroupBox(Q(Tekst(1014)), this);
  if (beschrijving_.groepenBenoemd) lijst->setObjectName("Panel2");
  auto* lg = new QGridLayout(lijst);
  Edit2 = new QLineEdit(Q("1-" + std::to_string(m.AantalStaven)), lijst);
  Edit2->setObjectName("Edit2");
  lg->addWidget(Edit2, 0, 0, 1, breed);
  lg->addWidget(new QLabel(Q(Tekst(1023)), lijst), 1, 0, 1, breed);
  AantalStaven = new QLabel(Q(Tekst(1097) + std::to_string(m.AantalStaven)), lijst);
  AantalStaven->setObjectName(beschrijving_.aantalNaam);
  lg->addWidget(AantalStaven, 2, 0, 1, breed);
  return lijst;
}

// Buttons 5, 6 and 7 get no connection here or in Verbind: Afronden passes their object names to
// VerbindSectieKnoppen, so a name changed here must be changed there too.
QGroupBox* EigenschapGeneratorVenster::MaakGereedschap() {
  const bool uitleg = beschrijving_.groepenBenoemd;
  auto* gereedschap = new QGroupBox(Q(Tekst(1022) + " " + Tekst(1098)), this);
  if (uitleg) gereedschap->setObjectName("LabelEffect1");
  auto* tg = new QGridLayout(gereedschap);
  BitBtn4 = new QPushButton(Q(Tekst(1087)), gereedschap);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(Tekst(1088)));
  BitBtn5 = NietGebouwdeKnop("BitBtn5", Q(Tekst(1090)), gereedschap);
  if (uitleg) BitBtn5->setToolTip(Q(Tekst(1091)));
  BitBtn6 = NietGebouwdeKnop("BitBtn6", "&Properties calculator", gereedschap);
  BitBtn6->setToolTip(Q(beschrijving_.rekenhulpTip + Tekst(1092)));
  BitBtn7 = NietGebouwdeKnop("BitBtn7", Q(Tekst(1020)), gereedschap);
  BitBtn7->setToolTip(Q(Tekst(1021)));
  BitBtn8 = new QPushButton(Q(Tekst(1093)), gereedschap);
  BitBtn8->setObjectName("BitBtn8");
  BitBtn8->setToolTip(Q(Tekst(1094)));
  tg->addWidget(BitBtn4, 0, 0);
  tg->addWidget(BitBtn5, 0, 1);
  tg->addWidget(BitBtn6, 1, 0);
  tg->addWidget(BitBtn7, 1, 1);
  tg->addWidget(BitBtn8, 2, 0, 1, 2);
  LaatKnipperen(BitBtn4);
  return gereedschap;
}

// Generation is the default button, so Return in the window can press it. Help is enabled only
// when there is help for this window, which is asked once, here.
QHBoxLayout* EigenschapGeneratorVenster::MaakKnoppen() {
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton(Q(Tekst(429)), this);
  BitBtn1->setObjectName("BitBtn1");
  if (beschrijving_.groepenBenoemd) BitBtn1->setToolTip(Q(Tekst(1089)));
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  return knoppen;
}

// The box is left empty: Activeren fills it each time the grades are shown.
QComboBox* EigenschapGeneratorVenster::MaakStaalSoorten(const char* naam, QWidget* ouder) {
  auto* c = new QComboBox(ouder);
  c->setObjectName(naam);
  return c;
}

void EigenschapGeneratorVenster::Verbind(std::initializer_list<QLineEdit*> getallen,
                                         std::initializer_list<QLineEdit*> afgeleid, QLineEdit* trek,
                                         QLineEdit* druk) {
  // textEdited comes only from the user's typing and not from setText, so putting the filtered
  // text back does not call this again. It is put back only when the filter changed something,
  // because setText moves the cursor to the end.
  connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (Q(s) != t) Edit2->setText(Q(s));
  });
  for (QLineEdit* f : getallen) FilterGetalVeld(f);
  for (QLineEdit* f : afgeleid) FilterGetalVeld(f, [this] { Activeren(); });
  // textActivated comes only from a pick by the user, so the clearing and refilling in Activeren
  // leaves the limit stresses alone.
  connect(ComboBox1, &QComboBox::textActivated, trek, &QLineEdit::setText);
  connect(ComboBox2, &QComboBox::textActivated, druk, &QLineEdit::setText);
  connect(BitBtn1, &QPushButton::clicked, this, &EigenschapGeneratorVenster::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn4, &QPushButton::clicked, this, &EigenschapGeneratorVenster::BibliotheekClick);
  connect(BitBtn8, &QPushButton::clicked, this, &EigenschapGeneratorVenster::WebClick);
}

// The kept choice goes in before Activeren, which needs staalProfiel_ to decide on the grades. The
// size is settled before the place is restored, since the place depends on how large the window
// is.
void EigenschapGeneratorVenster::Afronden() {
  // The section chosen when the generator last closed, in the same units and kind.
  if (const auto* b = std::any_cast<GeneratorKeuze>(&Bewaard(beschrijving_.dimensie));
      b && KeuzeGeldt(*b, model(), Statisch())) {
    // The pointer form of any_cast gives null when nothing has been kept yet, so a first opening
    // passes over this and keeps the fields as they were built.
    ZetVeldTeksten(this, b->velden);
    staal_ = b->staal;
    staalProfiel_ = b->staalProfiel;
    IMomUitvlak_ = b->IMomUitvlak;
  }
  Activeren();
  VolgEigenschappenVenster();
  VerbindSectieKnoppen(this, document_, shell_, beschrijving_.dimensie == Dimensie::DrieD, "BitBtn5", "BitBtn6",
                       "BitBtn7");

  EnterKiestStandaardKnop(this);
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  resize(sizeHint().expandedTo(size()));
  HerstelVensterPositie(this, beschrijving_.vormNaam);
}

// A picker may be open for another generator; only one whose parent is this window counts as its
// own.
SectieKiezer* EigenschapGeneratorVenster::SectieLijst() const {
  auto* l = OpenVenster<SectieKiezer>();
  return l && l->parentWidget() == this ? l : nullptr;
}

// The link is to the destruction of the bar-property window, so it works whichever way that window
// goes. When none is open, no link is made and this window stays until it is closed itself.
void EigenschapGeneratorVenster::VolgEigenschappenVenster() {
  QWidget* v = beschrijving_.dimensie == Dimensie::DrieD
                   ? static_cast<QWidget*>(OpenVenster<StaafEigenschappenVenster3D>())
                   : static_cast<QWidget*>(OpenVenster<StaafEigenschappenVenster2D>());
  if (v) volg_ = connect(v, &QObject::destroyed, this, &QWidget::close);
}

// May be called again and again: the lists are cleared before they are filled, so no grade appears
// twice. The compression list holds the same grades with a minus sign, "-235" beside "235", as the
// pick goes into the field as it reads.
void EigenschapGeneratorVenster::Activeren() {
  ToonAfgeleid();
  const bool tonen = staalProfiel_ && model().Eenheden[0] == 1;
  ComboBox1->setVisible(tonen);
  ComboBox2->setVisible(tonen);
  if (!tonen) return;
  ComboBox1->clear();
  ComboBox2->clear();
  for (const char* s : {"235", "275", "355", "420", "440", "460"}) {
    ComboBox1->addItem(s);
    ComboBox2->addItem(QString("-") + s);
  }
  // The first item added to an empty box becomes its current one. Index -1 undoes that, so no
  // grade seems chosen before the user picks one.
  ComboBox1->setCurrentIndex(-1);
  ComboBox2->setCurrentIndex(-1);
  // The picks take room beside their fields: the window grows rather than squeeze them.
  if (QLayout* l = layout()) l->activate();
  resize(size().expandedTo(sizeHint()));
}

// A cancelled file dialog gives an empty path and ends here with the model untouched. After a good
// read the library's family goes into the model at once, before a section is picked.
void EigenschapGeneratorVenster::BibliotheekClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const QString pad = KiesSectieBibliotheek(this, beschrijving_.bibliotheekTitel);
    if (pad.isEmpty()) return;
    // Read whole before anything changes: a bad library changes nothing.
    SectieBibliotheek b = LeesSectieBibliotheek(pad.toStdString(), m.Eenheden);
    MeldEenheidsSysteem(b, m.Eenheden, shell_, instellingen().TaalOffset);
    ZetBibliotheekFamilie(m, b.Vorm);
    BibliotheekGelezen();
    // The earlier picker of this window goes first, so that SectieLijst cannot find the old one
    // once the new one is open.
    if (auto* oud = SectieLijst()) delete oud;
    // The library moves into the picker here, so b must not be used after this line.
    auto* kiezer = new SectieKiezer(document_, shell_, this, beschrijving_.dimensie, std::move(b),
                                    QFileInfo(pad).fileName().toStdString());
    kiezer->Gekozen = [this](const BibliotheekKeuze& k) { NeemSectie(k); };
    ToonOpScherm(kiezer);
    ZetNaast(kiezer, this);
  });
}

// Only the library section is forgotten. staalProfiel_ stays, so the grades remain shown or hidden
// as they were, and a value of 0 or less keeps the earlier second moment.
void EigenschapGeneratorVenster::VeldenVanElders(double IMomUitvlak) {
  staal_.reset();
  if (IMomUitvlak > 0) IMomUitvlak_ = IMomUitvlak;
}

// The library section is dropped even when the page does not open; the grades are offered only
// when it does.
void EigenschapGeneratorVenster::WebClick() {
  staal_.reset();
  if (OpenStaalWebpagina(shell_)) {
    staalProfiel_ = true;
    Activeren();
  }
}

// Reading goes on after a refused field, so one press reports them all. A refused field leaves its
// target unchanged, and geenGetal keeps the first such field, also over several calls with the
// same pointer.
std::vector<std::string> EigenschapGeneratorVenster::LeesGetallen(std::initializer_list<GetalVeld> velden,
                                                                  QLineEdit*& geenGetal) const {
  const int off = instellingen().TaalOffset;
  std::vector<std::string> fouten;
  for (const GetalVeld& v : velden) {
    const std::string tekst = v.veld->text().toStdString();
    double waarde = 0;
    if (v.gegeven && v.veld->text().trimmed().isEmpty()) continue;  // each bar keeps its own
    if (!LeesGetalVeld(tekst, waarde)) {
      // The caption in the message comes from the field's "kop" property, which must have been set
      // when the field was made.
      fouten.push_back(VeldFoutTekst(off, v.veld->property("kop").toString().toStdString(), tekst));
      if (!geenGetal) geenGetal = v.veld;  // the first field that is no number gets the focus
      continue;
    }
    if (v.doel) *v.doel = waarde;
    if (v.gegeven) *v.gegeven = waarde;
  }
  return fouten;
}

void EigenschapGeneratorVenster::GenereerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const int off = instellingen().TaalOffset;
    // 1. The fields, 2. the checks, every one.
    QLineEdit* geenGetal = nullptr;
    const std::vector<std::string> fouten = LeesEnControleer(geenGetal);
    for (const std::string& f : fouten) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(f);
    }
    // 3. The list (its reader reports its own refusals).
    bool lijstFout = false;
    std::int32_t laatste = -1;
    TBereik lijst;
    LeesGeneratieInvoer(Edit2->text().toStdString(), lijstFout, laatste, lijst, m.AantalStaven, instellingen(), shell_);
    if (geenGetal) GeefVeldDeFocus(*geenGetal);
    // The list has been read by now even when fields were refused, so the user hears of both in
    // one press. Nothing has been written to the model yet.
    if (!fouten.empty() || lijstFout) return;
    // laatste is the index of the last number, not their count: 4 gives five numbers, and -1 gives
    // an empty list.
    const std::vector<int> nummers(lijst.begin(), lijst.begin() + (laatste + 1));
    if (nummers.empty() || nummers.front() < 1) {
      shell_.Informatie(EigenTekst(off, "Er zijn geen nummers gegeven; er is niets gegenereerd.",
                                   "No numbers have been given; nothing has been generated.",
                                   "Es wurden keine Nummern angegeben; es wurde nichts generiert."));
      return;
    }
    // 4. Written through the open bar-property window: its OK checks the rows of these
    //    bars as they are generated (a new model's empty rows refuse nothing), and its
    //    refusal refuses this, and says so; its Cancel takes the generation back. (The 3D
    //    window takes its ratios from the new E and G.)
    int aantal = 0;
    // The function may be run on a model other than the window's own, so only the run on m sets
    // the count for the message. It refers to locals of this call and must not be kept beyond it.
    const EigenschappenVenster::Vervanging generatie{GegenereerdeStaven(nummers), [&](Model& doel) {
      const int n = Schrijf(doel, nummers);
      if (&doel == &m) aantal = n;
    }};
    if (!GenereerInEigenschappenVenster(m, beschrijving_.dimensie == Dimensie::DrieD, generatie)) {
      MeldGeneratieGeweigerd(shell_);
      return;
    }
    VernieuwOntwerpGegevensVensters();
    shell_.Herteken();
    shell_.Informatie(Bijgesneden(Tekst(1111)) + " (" + std::to_string(aantal) +
                      EigenTekst(off, " staven)", " beams)", " Balken)"));
  });
}

// The fields still exist here, as the deletion on closing comes after this event. The model's
// identity, its units and the kind of calculation go along, for KeuzeGeldt to judge whether the
// choice still fits at the next opening.
void EigenschapGeneratorVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, beschrijving_.vormNaam);
  const Model& m = model();
  Bewaard(beschrijving_.dimensie) = GeneratorKeuze{m.Identiteit, m.Eenheden, Statisch(), VeldTeksten(this, Edit2),
                                                   staal_, staalProfiel_, IMomUitvlak_};
  e->accept();
}
