/*
 * Edits the heading text of the model in a plain memo and writes it back only on OK. The global
 * EmergencyClose decides how a close is treated: OK and Cancel set it to false first and so close
 * without a question, while any other close finds it as it stands and may have to be confirmed.
 * Toon and closeEvent switch the menu item off and on through a callback.
 */
#include "input2d/ui/koptekstvenster.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/shell.h"
#include "input2d/koptekst.h"
#include "model/model.h"
#include "model/sessie.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"


namespace {
std::string TKt(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

KopTekstVenster::KopTekstVenster(InvoerDocument& document, Shell& shell, QWidget* parent) : QWidget(parent), document_(document), shell_(shell) {
  MeldOpen(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TForm7");  // heading text
  setWindowTitle(Q(TKt(2622)));
  setToolTip(Q(TKt(2622)));
  auto* buiten = new QVBoxLayout(this);
  Label1 = new QLabel(Q(TKt(2623)), this);
  Label1->setObjectName("Label1");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setMinimumSize(420, 160);
  Label2 = new QLabel(Q(TKt(436)), this);
  Label2->setObjectName("Label2");
  buiten->addWidget(Label1);
  buiten->addWidget(Memo1, 1);
  buiten->addWidget(Label2);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton(Q(TKt(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TKt(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  buiten->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &KopTekstVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &KopTekstVenster::AnnulerenClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });

  for (const std::string& r : KopTekstRegels(document_.model().KopTekst)) Memo1->appendPlainText(Q(r));
}

KopTekstVenster::~KopTekstVenster() {
  MeldGesloten(this);
}

// With a work area the window is wrapped in a subwindow, and size, position and show then apply to
// that frame. Without one it is shown on its own and null is returned.
QMdiSubWindow* KopTekstVenster::Toon(QMdiArea* werkblad) {
  if (MenuItemAan) MenuItemAan(false);
  QWidget* doel = this;
  QMdiSubWindow* sub = nullptr;
  if (werkblad) {
    sub = werkblad->addSubWindow(this);
    doel = sub;
  }
  doel->resize(doel->sizeHint().expandedTo(doel->size()));
  HerstelVensterPositie(doel, "Form7");
  doel->show();
  Memo1->setFocus();
  return sub;
}

void KopTekstVenster::OKClick() {
  try {
    // Every line the memo holds, as typed (a wrapped line stays one line).
    const QStringList regels = Memo1->toPlainText().split('\n');
    // Empty lines are kept by the split, so a text with one blank line between two others gives
    // three entries, and an empty memo gives one empty entry.
    std::vector<std::string> r;
    for (const QString& q : regels) r.push_back(q.toStdString());
    document_.model().KopTekst = KopTekstUitRegels(r);
    // The changed heading marks the session as not yet written away.
    document_.sessie().Weggeschreven = false;
    // This has to be set before close(), or closeEvent could ask for a confirmation after an OK.
    EmergencyClose = false;
    if (Ingevoerd) Ingevoerd();
    close();
  } catch (const std::exception& e) {
    BehandelVensterFout(e, shell_, 0);
  }
}

void KopTekstVenster::AnnulerenClick() {
  // Nothing has been written to the model at this point, so closing is enough to drop the typed
  // text.
  EmergencyClose = false;
  close();
}

void KopTekstVenster::closeEvent(QCloseEvent* e) {
  try {
    // The question defaults to no, and a no keeps the window open with its text. It is skipped
    // while ZonderNoodvraag is active.
    if (EmergencyClose && !ZonderNoodvraag::Actief() &&
        !shell_.VraagJaNeeStandaardNee(TKt(4430), BoxSoort::Waarschuwing)) {
      e->ignore();
      return;
    }
    // Set back to true for the next close, since OK and Cancel leave it false.
    EmergencyClose = true;
    if (MenuItemAan) MenuItemAan(true);
    // The position was restored on the frame when there was one, so it is also stored from the
    // frame.
    QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
    BewaarVensterPositie(doel ? doel : this, "Form7");
  } catch (const std::exception& fout) {
    BehandelVensterFout(fout, shell_, 0);
  }
  // The close goes through even when storing the position failed; only the refused question above
  // keeps the window open.
  e->accept();
}
