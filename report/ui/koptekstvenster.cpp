/*
 * Lets the user edit the header text of printed output and its font in a non-modal window. The
 * constructor loads the stored text, font and margins, puts the text in the session's print state
 * and shows it through the bound row. Font choices change only the window's own font_ and its
 * preview until OK stores text and font in the settings and then writes the row back to the
 * session. Cancel just closes. Opening the window again replaces the one that is open, so at most
 * one is registered through Open.
 */
#include "report/ui/koptekstvenster.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/instellingen.h"
#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/fontkeuze.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/veldrijen.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
QString KopTekst(int positie) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, positie)); }
}  // namespace

Model& KoptekstVenster::model() const { return document_.model(); }

KoptekstVenster::KoptekstVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      document_(document),
      shell_(shell),
      rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm77");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // 1. Captions.
  setWindowTitle(KopTekst(1401));
  setToolTip(KopTekst(1401));
  // The row ties the edit to KopUitvoer in the session: Toon() fills the edit from it and
  // Schrijf() puts the typed text back. Maak must come before the lookups by name below.
  rijen_.Maak({.naam = "Edit1",
               .soort = VeldSoort::Invoer,
               .tekst = 1402,
               .veld = Lid(document_.sessie().Print, &PrintToestand::KopUitvoer),
               .bijschriftNaam = "Label1",
               .bijschriftBoven = true});
  Label1 = static_cast<QLabel*>(rijen_.Bijschrift("Edit1"));
  Edit1 = rijen_.Vak<QLineEdit>("Edit1");
  Edit1->setMinimumWidth(420);
  BitBtn4 = new QPushButton(KopTekst(1403), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(KopTekst(383), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(KopTekst(363), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));

  auto* laag = new QVBoxLayout(this);
  rijen_.Plaats(laag, {"Edit1"});
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn4);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  laag->addLayout(knoppen);

  // 2.-4. The header text and font from the settings, 5. the stored margins.
  std::string kop;
  LeesKopInstellingenVenster(kop, font_, model().ProgrammaModus, instellingen().TaalOffset);
  // Must precede rijen_.Toon(), which fills the edit from this field. The session holds the stored
  // text from here on, also when the user cancels.
  document_.sessie().Print.KopUitvoer = kop;
  RichPrinter1.ZetKopFont(font_);
  try {
    // A failure here is only reported; the window still opens, with the header text and font
    // already loaded.
    RichPrinter1.ReadIniFile();
  } catch (const std::exception& e) {
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Geen());
  }
  // 6. The edit shows the text in the header font, at least 6 points.
  QFont f = AlsQFont(font_);
  // The floor is for display only: a stored size of 4 shows at 6 while font_ keeps 4.
  f.setPointSize(std::max(6, font_.grootte));
  ToonFontInEdit(f);
  rijen_.Toon();

  fontDialoog = [this](const QFont& start, const QColor& kleur) -> std::optional<FontKeuze> {
    const std::optional<QFont> gekozen = KiesFontMetDialoog(start, this);
    if (!gekozen) return std::nullopt;
    const QColor c = QColorDialog::getColor(kleur, this);
    // Cancelling the colour dialog gives an invalid colour; the font choice then stands with the
    // old colour. Cancelling the font dialog drops the whole choice.
    return FontKeuze{*gekozen, c.isValid() ? c : kleur};
  };

  connect(BitBtn4, &QPushButton::clicked, this, &KoptekstVenster::FontClick);
  connect(BitBtn1, &QPushButton::clicked, this, &KoptekstVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  LettertypenVolgenGrootte(this);
}

KoptekstVenster::~KoptekstVenster() { MeldGesloten(this); }

KoptekstVenster* KoptekstVenster::Open(InvoerDocument& document, Shell& shell, QWidget* ouder) {
  if (auto* open = OpenVenster<KoptekstVenster>()) {
    open->close();
    // WA_DeleteOnClose would delete only later, from the event loop. Deleting at once runs the
    // destructor's MeldGesloten before the new window's MeldOpen, and close() has by then saved
    // the position that the new window restores.
    delete open;
  }
  auto* w = new KoptekstVenster(document, shell, ouder);
  MeldOpen(w);
  HerstelVensterPositie(w, "Form77");
  ToonOpScherm(w);
  return w;
}

void KoptekstVenster::hideEvent(QHideEvent* e) {
  // OK, Cancel and the title bar's close all hide the window: its place is kept then.
  BewaarVensterPositie(this, "Form77");
  QDialog::hideEvent(e);
}

void KoptekstVenster::ToonFontInEdit(const QFont& f) {
  Edit1->setFont(f);
  QPalette p = Edit1->palette();
  // A QFont has no colour, so it comes from font_, which callers must update first.
  p.setColor(QPalette::Text, AlsQKleur(font_.kleur));
  Edit1->setPalette(p);
}

void KoptekstVenster::FontClick() {
  if (!fontDialoog) return;
  const auto keuze = fontDialoog(AlsQFont(font_), AlsQKleur(font_.kleur));
  if (!keuze) return;
  font_.naam = keuze->font.family().toStdString();
  font_.vet = keuze->font.bold();
  font_.cursief = keuze->font.italic();
  font_.onderstreept = keuze->font.underline();
  font_.doorgestreept = keuze->font.strikeOut();
  // Sizes under 8 points are raised: a choice of 7 is kept as 8.
  font_.grootte = std::max(8, keuze->font.pointSize());
  font_.kleur = AlsWindowsKleur(keuze->kleur);
  RichPrinter1.ZetKopFont(font_);
  ToonFontInEdit(keuze->font);
}

void KoptekstVenster::OKClick() {
  const std::string kop = Edit1->text().toStdString();
  try {
    // Stored before the session is touched: if this throws, the window stays open with the typed
    // text and the session keeps its old header.
    SchrijfKopInstellingen(kop, font_);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
    return;
  }
  rijen_.Schrijf();  // the shared header text
  close();
}
