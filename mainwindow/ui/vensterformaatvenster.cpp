/*
 * Edits two settings: automatic adjustment, and a screen height that is shown to the user as a
 * percentage of the design size. The constructor reads both from the store, turns the height into
 * a percentage and only then connects the check boxes, so filling them in does not set off their
 * handlers. The automatic box changes the setting in memory at once, while the percentage stays
 * plain text until OKClick has checked it, turned it back into a height and written both values.
 */
#include "mainwindow/ui/vensterformaatvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/schaling.h"
#include "core/shell.h"
#include "files/settingsstore.h"
#include "mainwindow/optiekeuzes.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

VensterFormaatVenster::VensterFormaatVenster(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("TAanpassenFormaatSchermen");
  setAttribute(Qt::WA_DeleteOnClose);
  Instellingen& in = instellingen();
  const int taal = in.TaalOffset;
  const auto T = [taal](int n) { return Q(TResourceLocalizer::Tekst(taal, n)); };

  LabelEffect1 = new QLabel(this);
  LabelEffect1->setObjectName("LabelEffect1");
  QFont kop = LabelEffect1->font();
  kop.setPointSizeF(kop.pointSizeF() * 1.4);
  kop.setBold(true);
  LabelEffect1->setFont(kop);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  // The label, the field, the percent sign and CheckBox2 are children of this panel, so hiding it
  // hides the whole percentage part.
  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label1 = new QLabel(Panel2);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit("100", Panel2);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(4);
  // Five digits wide in the current font, one more than can be typed, plus some room for the
  // frame.
  Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance("00000") + 12);
  auto* procent = new QLabel("%", Panel2);
  CheckBox2 = new QCheckBox(Panel2);
  CheckBox2->setObjectName("CheckBox2");
  auto* regel = new QHBoxLayout;
  regel->addWidget(Label1);
  regel->addWidget(Edit1);
  regel->addWidget(procent);
  regel->addStretch();
  auto* panelLay = new QVBoxLayout(Panel2);
  panelLay->addLayout(regel);
  panelLay->addWidget(CheckBox2);

  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn3);
  knoppen->addWidget(BitBtn2);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(CheckBox1);
  lay->addWidget(Panel2);
  lay->addStretch();
  lay->addLayout(knoppen);

  // 1. The stored choice: automatic (true when missing) and the height for the percentage
  //    (the design height when missing).
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  const int ontwerp = OntwerpSchermHoogteForms();
  try {
    // The reads share one try: when the first throws, the second is skipped and both settings keep
    // their values in memory.
    in.AutomatischeSchermVerhouding =
        LeesWaarde("AutomatischeSchermVerhouding", "AutomatischeSchermVerhouding", true);
    in.SchermHoogteVerhouding = LeesWaarde("SchermHoogteVerhouding", "SchermHoogteVerhouding", ontwerp);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Box);
  }
  CheckBox1->setChecked(in.AutomatischeSchermVerhouding);
  Panel2->setVisible(!in.AutomatischeSchermVerhouding);
  Percentage = SchaalPercentageVanHoogte(in.SchermHoogteVerhouding, ontwerp);
  Edit1->setText(QString::number(Percentage));
  // At 100 the design-size box is ticked and the field locked; at 120 the box is clear and the
  // field open. The handlers are not connected yet, so the enabled states are set by hand.
  const bool ontwerpMaat = Percentage == 100;
  CheckBox2->setChecked(ontwerpMaat);
  Edit1->setEnabled(!ontwerpMaat);
  Label1->setEnabled(!ontwerpMaat);

  setWindowTitle(T(4922));
  LabelEffect1->setText(T(4922));
  CheckBox1->setText(T(4923));
  CheckBox1->setToolTip(T(4927));
  Edit1->setToolTip(T(4927));
  Label1->setToolTip(T(4927));
  Label1->setText(T(4924) + " ( >= 80 <= 150)");
  CheckBox2->setText(T(4928));
  setToolTip(T(4926));
  Panel2->setToolTip(T(4926));
  BitBtn2->setText(T(4));
  BitBtn3->setText(T(3));

  // 2. Automatic adjustment at once (in memory); the percentage only without it.
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) {
    instellingen().AutomatischeSchermVerhouding = aan;
    Panel2->setVisible(!aan);
    // The percentage panel gets its room: the window (its workspace frame) grows to fit.
    layout()->activate();
    // In the workspace the QMdiSubWindow carries the size, so that frame is resized; standing
    // alone, the window itself.
    QWidget* kader = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    // expandedTo takes the larger of each side, so the window grows but does not shrink: 300 x 200
    // with a hint of 280 x 260 becomes 300 x 260.
    kader->resize(kader->size().expandedTo(kader->sizeHint()));
  });
  // 3. The design size is 100 %.
  connect(CheckBox2, &QCheckBox::toggled, this, [this](bool aan) {
    // Ticking replaces what was typed; unticking leaves the 100 in the field, open for editing.
    if (aan) Edit1->setText("100");
    Edit1->setEnabled(!aan);
    Label1->setEnabled(!aan);
  });
  connect(BitBtn1, &QPushButton::clicked, this, &VensterFormaatVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Limits Escape to when the focus is in this window or its children, so it does not answer for
  // other windows in the workspace.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  // Goes through the button, so Escape and Cancel share one path.
  connect(escape, &QShortcut::activated, BitBtn3, &QPushButton::click);
  MeldOpen(this);
}

VensterFormaatVenster::~VensterFormaatVenster() { MeldGesloten(this); }

void VensterFormaatVenster::OKClick() {
  Instellingen& in = instellingen();
  const int taal = in.TaalOffset;
  // 4. The percentage as a whole number; a text that is none is refused and nothing is
  //    stored.
  bool getal = false;
  // Spaces around the number are allowed, so " 95 " reads as 95; an empty field or "95,5" leaves
  // getal false.
  const int gelezen = Edit1->text().trimmed().toInt(&getal);
  if (!getal) {
    if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(TResourceLocalizer::Tekst(taal, 9424));
    return;
  }
  const SchaalPercentageKeuze keuze = ControleerSchaalPercentage(gelezen);
  if (keuze.Waarschuwing != 0) {
    // The field gets the percentage that the check proposes, but Percentage and the stored height
    // stay as they were until OK is pressed again.
    Edit1->setText(QString::number(keuze.Percentage));
    if (in.GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(SchaalPercentageWaarschuwing(taal, keuze.Waarschuwing));
    return;
  }
  Percentage = keuze.Percentage;
  // Uses the same design height as the constructor's conversion; with another base the percentage
  // would come back changed at the next opening.
  in.SchermHoogteVerhouding = SchermHoogteVoorPercentage(OntwerpSchermHoogteForms(), Percentage);
  try {
    SchrijfWaarde("AutomatischeSchermVerhouding", "AutomatischeSchermVerhouding", in.AutomatischeSchermVerhouding);
    SchrijfWaarde("SchermHoogteVerhouding", "SchermHoogteVerhouding", in.SchermHoogteVerhouding);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
  }
  // Also reached after a failed write: the error has been handled and the new values stay in
  // memory.
  SluitVenster(this);
}

void VensterFormaatVenster::closeEvent(QCloseEvent* e) {
  // Saved before the base class accepts the close, while the window still exists.
  BewaarVensterPositie(this, "AanpassenFormaatSchermen");
  QWidget::closeEvent(e);
}
