/*
 * Runs the course of a generator window: it checks the derived window's values, reads the number
 * list and hands the numbers to the derived Genereer. A derived window that changes a table's data
 * can write through GenereerInTabel, which tries the generation on a copy of the model, ends the
 * open tables concerned, writes the real model and opens them again. Closing stores the window's
 * position and calls Gesloten; MaakGeneratieKnop ties a table's button to the lifetime of the
 * generator it opened.
 */
#include "windows/ui/generatorvenster.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstddef>
#include <functional>
#include <vector>

#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


GeneratorVenster::GeneratorVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar, std::string vormNaam,
                                   bool knopen, int lijstLabel, int voorbeeld, int aantalLabel)
    : QWidget(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint),
      document_(document),
      shell_(shell),
      vormNaam_(std::move(vormNaam)),
      knopen_(knopen) {
  // Closing also deletes the window, so a pointer kept elsewhere has to notice that, as the
  // QPointer in MaakGeneratieKnop does.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* buiten = new QVBoxLayout(this);
  auto* lijst = new QGridLayout();
  buiten->addLayout(lijst);
  Label6 = new QLabel(Q(Tekst(aantalLabel)), this);
  Label6->setObjectName("Label6");
  Label7 = new QLabel(this);
  Label7->setObjectName("Label7");
  Label1 = new QLabel(Q(Tekst(lijstLabel)), this);
  Label1->setObjectName("Label1");
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName("MaskEdit1");
  Label23 = new QLabel(Q(Tekst(voorbeeld)), this);
  Label23->setObjectName("Label23");
  lijst->addWidget(Label6, 0, 0);
  lijst->addWidget(Label7, 0, 1);
  lijst->addWidget(Label1, 1, 0);
  lijst->addWidget(MaskEdit1, 1, 1);
  lijst->addWidget(Label23, 2, 0, 1, 2);
  // textEdited fires for typing but not for setText, so putting the filtered text back does not
  // call this handler again. The connection is kept because ZonderLijst has to cut it.
  lijstFilter_ = connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (QString::fromStdString(s) != t) MaskEdit1->setText(QString::fromStdString(s));
  });

  velden_ = new QGridLayout();
  buiten->addLayout(velden_);
  buiten->addStretch(1);

  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton(Q(Tekst(429)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  buiten->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &GeneratorVenster::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
}

GeneratorVenster::~GeneratorVenster() = default;

std::string GeneratorVenster::Tekst(int positie) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie);
}

Model& GeneratorVenster::model() const { return document_.model(); }

Sessie& GeneratorVenster::sessie() const { return document_.sessie(); }

int GeneratorVenster::Hoogste() const { return knopen_ ? model().AantalKnopen : model().AantalStaven; }

// With 12 bars the field reads "1-12", which selects them all.
void GeneratorVenster::ZetVolleLijst() {
  MaskEdit1->setText(QString::fromStdString("1-" + std::to_string(Hoogste())));
  Label7->setText(QString::fromStdString(StrInt(Hoogste(), 3)));
}

void GeneratorVenster::Toon() {
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // Wide enough for its title, which the frame would cut otherwise (the frame draws it in a
  // larger bold face).
  QFont vet = font();
  vet.setBold(true);
  vet.setPointSizeF(vet.pointSizeF() * 1.2);
  // The title is measured in the enlarged bold font and gets 160 pixels extra: a title of 300
  // pixels asks for a width of at least 460.
  const int titel = QFontMetrics(vet).horizontalAdvance(windowTitle()) + 160;
  // expandedTo takes the larger value per dimension, so the title's height of 0 leaves the height
  // alone.
  resize(sizeHint().expandedTo(size()).expandedTo(QSize(titel, 0)));
  // Without a stored position it opens beside its table, on the screen.
  HerstelVensterPositie(this, vormNaam_);
  if (parentWidget()) ZetNaast(this, parentWidget());
  show();
  raise();
  activateWindow();
}

void GeneratorVenster::GenereerClick() {
  try {
    // 1. The values first: a refused value writes nothing.
    const std::string fout = ControleerWaarden();
    if (!fout.empty()) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(fout);
      return;
    }
    if (!metLijst_) {
      Genereer({});
      return;
    }
    // 2. The list (its reader reports its own refusals).
    bool lijstFout = false;
    // Index of the last number read, not a count; -1 stands for an empty list.
    std::int32_t laatste = -1;
    TBereik lijst;
    const std::string tekst = MaskEdit1->text().toStdString();
    if (knopen_)
      LeesGeneratieInvoerKnopen(tekst, lijstFout, laatste, lijst, Hoogste(), instellingen(), shell_);
    else
      LeesGeneratieInvoer(tekst, lijstFout, laatste, lijst, Hoogste(), instellingen(), shell_);
    if (lijstFout) return;
    // One past the last index: `laatste` 2 copies three numbers, and -1 gives an empty range and
    // so the notice below.
    const std::vector<int> nummers(lijst.begin(), lijst.begin() + (laatste + 1));
    if (nummers.empty()) {
      MeldNietsGegenereerd();
      return;
    }
    // 3. Written, and the table shows it.
    Genereer(nummers);
  } catch (const std::exception& e) {
    // An exception must not leave a slot and run into Qt's event loop, so it ends here as an error
    // box.
    shell_.Fout(e.what());
  }
}

void GeneratorVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, vormNaam_);
  // The window still exists during this call, since Qt deletes it only after the close event has
  // been accepted.
  if (Gesloten) Gesloten();
  e->accept();
}

void GeneratorVenster::keyPressEvent(QKeyEvent* e) {
  // Qt's default button works on Enter only inside a QDialog, so this plain widget presses it
  // itself. With the button disabled the key takes its normal course.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && BitBtn1->isEnabled()) {
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void GeneratorVenster::MeldGegenereerd(int tekst, int aantal) {
  const int off = instellingen().TaalOffset;
  const std::string n = std::to_string(aantal);
  // The words carry the closing bracket that the message below opens: 5 nodes give "(5 nodes)"
  // after the text.
  const std::string wat = knopen_ ? EigenTekst(off, " knopen)", " nodes)", " Knoten)")
                                  : EigenTekst(off, " staven)", " beams)", " Balken)");
  shell_.Informatie(Bijgesneden(Tekst(tekst)) + " (" + n + wat);
}

void GeneratorVenster::MeldNietsGegenereerd() {
  shell_.Informatie(EigenTekst(instellingen().TaalOffset, "Er zijn geen nummers gegeven; er is niets gegenereerd.",
                               "No numbers have been given; nothing has been generated.",
                               "Es wurden keine Nummern angegeben; es wurde nichts generiert."));
}

bool GeneratorVenster::MeldGeneratieInTabel(TabelVenster* tabel, int tekst, int aantal) {
  // The focus is set on both outcomes, before the message is shown.
  if (tabel) tabel->StringGrid1->setFocus();
  if (aantal == 0) {
    MeldNietsGegenereerd();
    return false;
  }
  MeldGegenereerd(tekst, aantal);
  return true;
}

VeldRij GeneratorVenster::Waardeveld(std::string naam, int tekst, const std::string& begin, std::string achter,
                                     std::string bijschrift) {
  return {.naam = std::move(naam), .soort = VeldSoort::Invoer, .tekst = tekst, .veld = Beginwaarde(Q(begin)),
          .bijschriftNaam = std::move(bijschrift), .bijschriftAchter = std::move(achter)};
}

VeldRij GeneratorVenster::Keuzerij(const char* naam, int tekst, std::vector<int> teksten, const char* knopNaam,
                                   int begin) {
  std::vector<std::string> namen;
  // Names count from 1 while the button ids count from 0: three texts give names ending in 1, 2
  // and 3 for the ids 0, 1 and 2.
  for (std::size_t i = 1; i <= teksten.size(); ++i) namen.push_back(knopNaam + std::to_string(i));
  return {.naam = naam, .soort = VeldSoort::Keuzegroep, .tekst = tekst, .veld = Beginwaarde(begin),
          .keuzeTeksten = std::move(teksten), .keuzeNamen = std::move(namen)};
}

void GeneratorVenster::Filter(QLineEdit* veld, std::string_view tekens) {
  // The lambda copies the view, not its characters, so `tekens` must refer to text that outlives
  // the field, such as a string literal.
  connect(veld, &QLineEdit::textEdited, this, [veld, tekens](const QString& t) {
    const QString s = Q(GefilterdeCel(t.toStdString(), tekens));
    // Only a changed text is put back, because setText moves the cursor to the end and would
    // disturb typing in the middle.
    if (s != t) veld->setText(s);
  });
}

void GeneratorVenster::MeldLastenGegenereerd(int tekst, int aantal) {
  shell_.Informatie(Bijgesneden(Tekst(tekst)) + " (" + std::to_string(aantal) + " " + Tekst(9223) + ")");
}

void GeneratorVenster::ZonderLijst(const std::string& label) {
  // From here on GenereerClick skips the list reader and passes an empty list, so the derived
  // window must take its numbers from its own fields.
  metLijst_ = false;
  disconnect(lijstFilter_);
  Label1->setText(QString::fromStdString(label));
  Label23->hide();
}

void GeneratorVenster::ToonWeigeringen(const std::vector<std::string>& fouten) {
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(f);
  }
}

namespace {

/// Every part of `deel` is among the parts `delen` that a table's Cancel puts back (the
/// geometry holds the supports, connections, eccentricities and deviations).
bool PutTerug(ModelDeel delen, ModelDeel deel) {
  const ModelDeel inGeometrie =
      ModelDeel::Opleggingen | ModelDeel::Aansluitingen | ModelDeel::Excentriciteiten | ModelDeel::Imperfecties;
  unsigned rest = static_cast<unsigned>(deel) & ~static_cast<unsigned>(delen);
  // With `delen` holding Geometrie and `deel` being Opleggingen, the bit left over is cleared here
  // and the result is true. An empty `deel` leaves nothing over and is true as well.
  if (Bevat(delen, ModelDeel::Geometrie)) rest &= ~static_cast<unsigned>(inGeometrie);
  return rest == 0;
}

}  // namespace

// `genereer` normally runs twice, first on the copy and then on the real model, so it must write
// only to the model it is given and keep no state from the first run.
bool GeneratorVenster::GenereerInTabel(TabelVenster* tabel, const std::function<GeneratieUitkomst(Model&)>& genereer,
                                       int& aantal, ModelDeel geschreven, const EindigOmheen& eerst) {
  // 1. The refusals on a copy: the table is not ended for a generation that cannot be made.
  {
    Model proef = model();
    const GeneratieUitkomst u = genereer(proef);
    if (!u.Gelukt()) {
      ToonWeigeringen(u.Fouten);
      return false;
    }
  }
  // 2. The table ends with its OK, then every other table whose Cancel would take back
  //    part of what is written; the model is written inside all of them, and they open
  //    again on it.
  std::vector<TabelVenster*> tabellen;
  // The owner table comes first in the list; without one, the list may stay empty and the writing
  // still goes through the same call.
  if (tabel) tabellen.push_back(tabel);
  if (geschreven != ModelDeel{})
    for (TabelVenster* t : TabelVenster::OpenMetDelen(geschreven, tabel)) tabellen.push_back(t);
  // The table's Cancel takes the generation back when it puts back all that is written;
  // a generation that also ends windows that are no tables leaves it to them.
  TabelVenster* terugBij = tabel && !eerst && PutTerug(tabel->Delen(), geschreven) ? tabel : nullptr;
  // Filled by the lambda below once the tables have ended, and read only after that call has
  // succeeded.
  GeneratieUitkomst u;
  const auto tabellenEnSchrijven = [&] {
    return TabelVenster::OKEnHeropenAlle(model(), tabellen, [&] { u = genereer(model()); }, terugBij);
  };
  if (eerst) {
    // The other windows end first; a refusal there leaves the tables as they are.
    bool klaar = false;
    // Two answers are needed: `eerst` tells whether the other windows ended, `klaar` whether the
    // tables did and the model was written. `klaar` stays false if the inner function is never
    // run.
    if (!eerst([&] { klaar = tabellenEnSchrijven(); }) || !klaar) return false;
  } else if (!tabellenEnSchrijven()) {
    return false;
  }
  // With no table to open again, the redraw is requested here.
  if (tabellen.empty()) shell_.Herteken();
  // The real run can still refuse after a good trial, because the tables' OK in between may have
  // changed the model. `aantal` is set only on success.
  if (!u.Gelukt()) {
    ToonWeigeringen(u.Fouten);
    return false;
  }
  aantal = u.Aantal;
  return true;
}

QPushButton* MaakGeneratieKnop(QWidget* tabel, QBoxLayout* paneel, const std::function<QWidget*()>& open) {
  auto* knop = new QPushButton(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 429)), tabel);
  knop->setObjectName("BitBtn4");
  paneel->addWidget(knop);
  // Shared, so that the click handler can remember the generator from one click to the next; the
  // QPointer turns null by itself when that window is deleted.
  auto generator = std::make_shared<QPointer<QWidget>>();
  QObject::connect(knop, &QPushButton::clicked, knop, [knop, open, generator] {
    if (*generator) (*generator)->close();
    QWidget* g = open();
    // When `open` gives no window the button stays enabled, since no destroyed signal would come
    // to enable it again.
    if (!g) return;
    *generator = g;
    knop->setEnabled(false);
    // The button is the context object of this connection: if it is deleted before the generator,
    // Qt drops the connection and the lambda cannot touch a dead button.
    QObject::connect(g, &QObject::destroyed, knop, [knop] { knop->setEnabled(true); });
  });
  return knop;
}
