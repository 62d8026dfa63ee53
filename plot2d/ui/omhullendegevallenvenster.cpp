/*
 * Asks which base cases and which combinations take part in the envelopes, and stores the answer
 * in the session. The constructor describes its rows to rijen_, each input row with a function
 * that supplies the proposal and one that takes the typed text. Typing is filtered at once, but
 * the lists are parsed only in BitBtn1Click. That method first reads both lists into locals, and
 * only when both are accepted fills the session, writes the texts, notifies the caller and closes.
 * Cancelling leaves the session as it was.
 */
#include "plot2d/ui/omhullendegevallenvenster.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "numbers/bereik.h"
#include "plot2d/omhullendenbereik.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/veldrijen.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TOg(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

/// A list field that shows `voorstel` and writes what was typed into `tekst`.
Veld VoorstelVeldOg(std::string voorstel, std::string& tekst) {
  // The proposal is copied into the first lambda, but tekst is held by reference, so the string
  // has to outlive the row that uses it. Here both strings belong to the session.
  return {[voorstel] { return QVariant(Q(voorstel)); },
          [&tekst](const QVariant& v) { tekst = v.toString().toStdString(); }};
}
}  // namespace

OmhullendeGevallenVenster* OmhullendeGevallenVenster::Open(Document& document, const VensterDiensten& diensten,
                                                            QWidget* eigenaar, Shell& shell) {
  if (auto* open = OpenVenster<OmhullendeGevallenVenster>()) open->close();
  auto* d = new OmhullendeGevallenVenster(document, diensten, eigenaar, shell);
  d->resize(d->sizeHint());
  // Restores the position that the destructor keeps under the same key.
  HerstelVensterPositie(d, "OmhulTotSetUp");
  ToonOpScherm(d);
  return d;
}

Model& OmhullendeGevallenVenster::model() const { return document_.model(); }
Sessie& OmhullendeGevallenVenster::sessie() const { return document_.sessie(); }

OmhullendeGevallenVenster::OmhullendeGevallenVenster(Document& document, const VensterDiensten& diensten,
                                                     QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar),
      document_(document),
      diensten_(diensten),
      shell_(shell),
      rijen_(this, instellingen().TaalOffset) {
  setObjectName("TOmhulTotSetUp");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const Model& m = model();
  // Seismic loading adds one base case to the range: with 4 base cases the list may run to 5. The
  // value is fixed at opening, and BitBtn1Click uses it again for its upper limit.
  plus1_ = m.Aardbeving.Ingeschakeld ? 1 : 0;
  setWindowTitle(Q(TOg(4593)));
  // The two lists propose every case; OK stores the texts typed, with the lists they give.
  TEnveloppesGrafisch& omhul = sessie().EnveloppesGrafisch;
  // Without combinations the second list gets an empty proposal and is disabled below, and
  // BitBtn1Click does not parse it.
  const bool combinaties = m.AantalCombinaties > 0;
  rijen_.Maak({{.naam = "Label2", .soort = VeldSoort::Label, .tekst = 4594},
               {.naam = "Edit2",
                .soort = VeldSoort::Invoer,
                .tekst = 4595,
                .veld = VoorstelVeldOg(VolledigBereik(m.AantalBasisBelastingen + plus1_), omhul.BASISBelastingenTekst),
                .bijschriftNaam = "Label1"},
               {.naam = "Edit1",
                .soort = VeldSoort::Invoer,
                .tekst = 448,
                .veld = VoorstelVeldOg(combinaties ? VolledigBereik(m.AantalCombinaties) : std::string(),
                                       omhul.COMBINATIESBelastingenTekst),
                .bijschriftNaam = "Label4"},
               {.naam = "Label3", .soort = VeldSoort::Label, .tekst = 1409}});
  // The boxes are made by Maak, so they can only be looked up after it, by the names given there.
  Edit1 = rijen_.Vak<QLineEdit>("Edit1");
  Edit2 = rijen_.Vak<QLineEdit>("Edit2");
  Label4 = static_cast<QLabel*>(rijen_.Bijschrift("Edit1"));
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TOg(3)), this);
  BitBtn2->setObjectName("BitBtn2");
  // Without auto-default, Enter stays with OK even when this button has the focus.
  BitBtn2->setAutoDefault(false);
  BitBtn3 = new QPushButton(Q(TOg(4)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setAutoDefault(false);
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });

  auto* rooster = new QFormLayout;
  rijen_.Plaats(rooster, {"Edit2", "Edit1"});
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  rijen_.Plaats(lay, {"Label2"});
  lay->addLayout(rooster);
  rijen_.Plaats(lay, {"Label3"});
  lay->addLayout(knoppen);
  for (QLineEdit* e : {Edit1, Edit2})
    connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
      // setText moves the cursor to the end, so it is called only when the filter really removed
      // something. It does not emit textEdited, so this handler does not call itself.
      std::string s = t.toStdString();
      FilterBereik(s);
      if (Q(s) != t) e->setText(Q(s));
    });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

  Label4->setEnabled(combinaties);
  Edit1->setEnabled(combinaties);
}

OmhullendeGevallenVenster::~OmhullendeGevallenVenster() {
  BewaarVensterPositie(this, "OmhulTotSetUp");
  MeldGesloten(this);
}

bool OmhullendeGevallenVenster::BitBtn1Click() {
  try {
    const Model& m = model();
    // Locals, so that a refusal of the second list leaves the session's first list untouched too.
    std::vector<int> basis, combinaties;
    if (!LeesBereikOmhullenden(Edit2->text().toStdString(), true, m.AantalBasisBelastingen + plus1_, instellingen(),
                               shell_, basis))
      return false;
    if (m.AantalCombinaties > 0 &&
        !LeesBereikOmhullenden(Edit1->text().toStdString(), false, m.AantalCombinaties, instellingen(), shell_,
                               combinaties))
      return false;
    // Both accepted: written in one step.
    TEnveloppesGrafisch& e = sessie().EnveloppesGrafisch;
    e.NGELIJKOmhulling = basis;
    // The stored number is the index of the last entry, not the count: three chosen cases give 2,
    // and an empty list gives -1.
    e.AantalBelGevalOmHul = static_cast<int>(basis.size()) - 1;
    // Without combinations the session keeps the combination list and number it already had.
    if (m.AantalCombinaties > 0) {
      e.NGELIJKCombinatieOmhulling = combinaties;
      e.AantalCombBelGevalOmHul = static_cast<int>(combinaties.size()) - 1;
    }
    rijen_.Schrijf();  // the two texts
    // Optional callback. It comes after all session fields and texts are written, so that whoever
    // it notifies finds the new choice complete.
    if (diensten_.NaOmhullendeGevallen) diensten_.NaOmhullendeGevallen();
    close();
    return true;
  } catch (const std::exception& ex) {
    // False tells the caller that nothing was concluded; the dialog has then not been closed by
    // this method unless the exception came from close itself.
    BehandelFout(ex, shell_, FoutVorm::Stil);
    return false;
  }
}
