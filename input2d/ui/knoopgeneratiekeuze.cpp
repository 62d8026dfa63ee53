/*
 * Lets the user choose between two node generators and opens the chosen one as a child of this
 * window. OKClick replaces a generator that is still open, so at most one is tracked at a time,
 * and closeEvent closes it along with the window. The tracking pointer is a QPointer, which turns
 * null by itself when the generator is deleted.
 */
#include "input2d/ui/knoopgeneratiekeuze.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "input2d/knoopgeneratoren.h"
#include "input2d/ui/cirkelknoopgenerator.h"
#include "input2d/ui/knopenvenster2d.h"
#include "model/model.h"
#include "tables/ui/stapknoopgenerator.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string TKeuze(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The step scheme of the plane frame: X or Y; a range beyond the nodes adds them.
const StapKnoopSoort StapSoort2D = {
    "TForm4", "Form4", {370, 371}, {1126, 1127}, &GenereerKnopenStap2D,
    []() -> TabelVenster* { return OpenVenster<KnopenVenster2D>(); },
};
}  // namespace

KnoopGeneratieKeuze::KnoopGeneratieKeuze(InvoerDocument& document, Shell& shell, QWidget* tabel)
    : QWidget(tabel, Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), shell_(shell) {
  // The window deletes itself on closing, so it has to be created with new, and a pointer kept
  // elsewhere is dead after Gesloten has been called.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TForm3");
  setWindowTitle(Q(TKeuze(997)));
  setToolTip(Q(TKeuze(997)));
  auto* buiten = new QVBoxLayout(this);
  auto* groep = new QGroupBox(Q(TKeuze(969)), this);
  groep->setObjectName("GroupBox1");
  auto* g = new QVBoxLayout(groep);
  RadioButton1 = new QRadioButton(Q(TKeuze(998)), groep);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(Q(TKeuze(999)), groep);
  RadioButton2->setObjectName("RadioButton2");
  g->addWidget(RadioButton1);
  g->addWidget(RadioButton2);
  buiten->addWidget(groep);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn4 = new QPushButton(Q(TKeuze(364)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn3 = new QPushButton(Q(TKeuze(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn3}) knoppen->addWidget(b);
  buiten->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &KnoopGeneratieKeuze::OKClick);
  connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
}

KnoopGeneratieKeuze::~KnoopGeneratieKeuze() = default;

void KnoopGeneratieKeuze::Toon() {
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // Wide enough for its title, which the frame draws in a larger bold face.
  QFont vet = font();
  vet.setBold(true);
  // The title is measured 1.2 times larger and in bold, with 160 pixels added. That width only
  // acts as a minimum, because expandedTo takes the larger of each dimension and the height passed
  // is 0.
  vet.setPointSizeF(vet.pointSizeF() * 1.2);
  const int titel = QFontMetrics(vet).horizontalAdvance(windowTitle()) + 160;
  resize(sizeHint().expandedTo(size()).expandedTo(QSize(titel, 0)));
  HerstelVensterPositie(this, "Form3");
  // This comes after the stored position is restored, so the place beside the table has the last
  // word when there is a parent.
  if (parentWidget()) ZetNaast(this, parentWidget());
  show();
  raise();
  activateWindow();
}

void KnoopGeneratieKeuze::OKClick() {
  // The old generator is closed before the pointer is overwritten; afterwards nothing here would
  // refer to it any more.
  if (generator_) generator_->close();
  // The generator belongs to this window: it closes with it.
  if (RadioButton1->isChecked())
    generator_ = new StapKnoopGenerator(document_, shell_, this, StapSoort2D);
  else
    generator_ = new CirkelKnoopGenerator(document_, shell_, this);
  generator_->Toon();
}

void KnoopGeneratieKeuze::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // The click goes through the button, so a disabled OK would ignore Enter as well. The event
    // stops here and does not reach the base class.
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void KnoopGeneratieKeuze::closeEvent(QCloseEvent* e) {
  // The generator goes first, while its parent window still exists. The position is stored next,
  // and then the owner is told.
  if (generator_) generator_->close();
  BewaarVensterPositie(this, "Form3");
  // Calling an empty std::function throws, so a window without a listener needs this test.
  if (Gesloten) Gesloten();
  e->accept();
}
