/*
 * Lets the user choose how bars snap: one of three kinds, a size for two of them, and an on/off
 * switch. The window keeps no copy of these values; its handlers change the shared `SnapStaaf`
 * settings directly, and each change ends in one routine that checks them and writes them only if
 * accepted. A size typed in the field is pending until the field is finished or another control is
 * clicked, so those clicks take it in first.
 */
#include "draw3d/ui/snapstaafvenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/shell.h"
#include "draw3d/snapstaaf.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
// The language offset is read at every call, but captions set in the constructor keep the language
// in force when the window was opened.
std::string SnapTekst(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

// At most one window is open: when one is found it is returned as it stands, and the document,
// owner and shell passed in are ignored.
SnapStaafVenster* SnapStaafVenster::Open(const InvoerDocument& document, QWidget* eigenaar, Shell& shell) {
  if (auto* open = OpenVenster<SnapStaafVenster>()) return open;
  auto* d = new SnapStaafVenster(document, eigenaar, shell);
  ToonOpScherm(d);
  return d;
}

void SnapStaafVenster::Sluit() {
  if (auto* open = OpenVenster<SnapStaafVenster>()) open->close();
}

SnapStaafVenster::SnapStaafVenster(const InvoerDocument& document, QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), shell_(shell) {
  setObjectName("TSnapGrootteStaaf");
  // Closing deletes the object, so a pointer obtained from Open must not be used after the window
  // has closed.
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  // The settings are loaded before any control is built, because the initial states below are
  // taken from them.
  LeesSnapStaaf(instellingen(), shell_);
  const SnapStaafType& s = instellingen().SnapStaaf;
  setWindowTitle(Q(SnapTekst(4510)));

  RadioGroup1 = new QGroupBox(Q(SnapTekst(4506)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* rg = new QVBoxLayout(RadioGroup1);
  const int teksten[3] = {4507, 4508, 4513};
  for (int i = 0; i < 3; ++i) {
    soorten_[i] = new QRadioButton(Q(SnapTekst(teksten[i])), RadioGroup1);
    soorten_[i]->setObjectName(QString("RadioGroup1Item%1").arg(i));
    rg->addWidget(soorten_[i]);
    connect(soorten_[i], &QRadioButton::clicked, this, [this, i] { SoortClick(i); });
  }
  // The kind's enum value is used as the button index, so the order of the buttons and their texts
  // must match `SnapSoort`. `setChecked` emits no `clicked`, so nothing is saved here.
  soorten_[static_cast<int>(SnapSoortVan(s))]->setChecked(true);

  CheckBox1 = new QCheckBox(Q(SnapTekst(4509)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(s.Ingeschakeld);
  KleurAanUit();
  connect(CheckBox1, &QCheckBox::clicked, this, &SnapStaafVenster::AanUitClick);

  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  Label1 = new QLabel(Panel2);
  Label1->setObjectName("Label1");
  MaskEdit1 = new QLineEdit(Panel2);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMinimumWidth(MaskEdit1->fontMetrics().horizontalAdvance(" -0.000E+00 ") + 8);
  Label2 = new QLabel(Panel2);
  Label2->setObjectName("Label2");
  p2->addWidget(Label1);
  p2->addWidget(MaskEdit1);
  p2->addWidget(Label2);
  // Halfway needs no size, so the size row is hidden for that kind.
  Panel2->setVisible(SnapSoortVan(s) != SnapSoort::Halverwege);
  // Typing only: the characters of a number are kept (a comma is the decimal point).
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string tekst = t.toStdString();
    FilterReeelGetal(tekst);
    // The text is replaced only if filtering changed it. `setText` emits no `textEdited`, so this
    // does not recurse, but it moves the cursor to the end. The old position is therefore
    // restored, capped at the new length: with "12a" cut to "12", cursor 3 becomes 2.
    if (Q(tekst) != t) {
      const int plek = MaskEdit1->cursorPosition();
      MaskEdit1->setText(Q(tekst));
      MaskEdit1->setCursorPosition(std::min<int>(plek, static_cast<int>(tekst.size())));
    }
    getypt_ = true;
  });
  connect(MaskEdit1, &QLineEdit::editingFinished, this, &SnapStaafVenster::GrootteKlaar);

  BitBtn2 = new QPushButton(Q(SnapTekst(28)), this);
  BitBtn2->setObjectName("BitBtn2");
  // Enter in the size field first emits `editingFinished`, which takes the size, and then presses
  // this default button, which closes the window.
  BitBtn2->setDefault(true);
  BitBtn3 = new QPushButton(Q(SnapTekst(4)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  p1->addWidget(RadioGroup1);
  p1->addWidget(CheckBox1);
  p1->addWidget(Panel2);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Panel1);
  lay->addLayout(knoppen);
  ToonSnapLabels();
}

SnapStaafVenster::~SnapStaafVenster() { MeldGesloten(this); }

// Also discards pending typing, since the field is refilled from the settings; callers that want
// the typed size must run GrootteKlaar first.
void SnapStaafVenster::ToonSnapLabels() {
  const SnapStaafType& s = instellingen().SnapStaaf;
  if (SnapSoortVan(s) == SnapSoort::Absoluut) {
    Label1->setText(Q(SnapTekst(4504)));
    Label2->setText(Q("[" + LengteEenheidTekst(document_.model().Eenheden) + "]"));
  } else {
    Label1->setText(Q(SnapTekst(4505)));
    Label2->setText("(> 0; < 1)");
  }
  // The size as the program shows it; the field only shows it, the stored size stays.
  MaskEdit1->setText(Q(instellingen().UitvoerEmachtFormaat ? StrFixed(s.SnapGrootte, 6, 3)
                                                           : FormatFloat(Formaat000E00, s.SnapGrootte)));
  // The shown text is rounded. With the flag cleared, leaving the field untouched cannot store the
  // rounded value: 0.12345 shown with three decimals stays 0.12345.
  getypt_ = false;
}

void SnapStaafVenster::KleurAanUit() {
  // `palette()` gives a copy to modify, so the colour takes effect only once it is set back.
  QPalette p = CheckBox1->palette();
  p.setColor(QPalette::WindowText, CheckBox1->isChecked() ? Qt::red : Qt::gray);
  CheckBox1->setPalette(p);
}

void SnapStaafVenster::SoortClick(int soort) {
  SnapStaafType& s = instellingen().SnapStaaf;
  // This must precede the change of kind, so that the typed size is judged under the kind it was
  // typed for and ToonSnapLabels does not overwrite it.
  GrootteKlaar();  // a size typed just before is taken first
  ZetSnapSoort(s, static_cast<SnapSoort>(soort));
  soorten_[soort]->setChecked(true);
  Panel2->setVisible(soort != static_cast<int>(SnapSoort::Halverwege));
  ToonSnapLabels();
  BewaarSnapInstelling();
}

void SnapStaafVenster::AanUitClick(bool aan) {
  GrootteKlaar();
  instellingen().SnapStaaf.Ingeschakeld = aan;
  CheckBox1->setChecked(aan);
  KleurAanUit();
  BewaarSnapInstelling();
}

void SnapStaafVenster::GrootteKlaar() {
  if (!getypt_) return;
  // Cleared before a message can appear: if that takes the focus, the field may emit
  // `editingFinished` again, and this second call then returns at once.
  getypt_ = false;
  double waarde = 0;
  SnapStaafType& s = instellingen().SnapStaaf;
  if (!LeesGetalCel(MaskEdit1->text().toStdString(), waarde)) {
    // Not a number: refused as a size out of range is, the stored size stays.
    SnapStaafType fout = s;
    fout.SnapGrootte = 0;
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(SnapSoortVan(fout) == SnapSoort::Relatief ? SnapTekst(4505) + SnapTekst(4511) : SnapTekst(4512));
    return;
  }
  s.SnapGrootte = waarde;
  BewaarSnapInstelling();
}

void SnapStaafVenster::BewaarSnapInstelling() {
  const SnapStaafType& s = instellingen().SnapStaaf;
  // Both refusals return before the write, so a size that fails the check for its kind is reported
  // and not written.
  switch (ControleerSnapStaaf(s)) {
    case SnapWeigering::Relatief:
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(SnapTekst(4505) + SnapTekst(4511));
      return;
    case SnapWeigering::Absoluut:
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(SnapTekst(4512));
      return;
    case SnapWeigering::Geen:
      break;
  }
  // A failed write is reported here, because an exception must not escape from a slot into the Qt
  // event loop.
  try {
    SchrijfSnapStaaf(instellingen());
  } catch (const std::exception& e) {
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(111));
  }
}
