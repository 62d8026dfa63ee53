#include "calculation/ui/modeaantalvenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "calculation/modeaantal.h"
#include "core/shell.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterhulp.h"

namespace {

/// The count the dialog proposes: 10, or the stated maximum when fewer modes are admissible
/// (none below 0), right-aligned in four places as "  10".
QString VoorstelTekst(int maximum) {
  const int voorstel = std::clamp(maximum, 0, 10);
  return QString("%1").arg(voorstel, 4);
}

}  // namespace

ModeAantalVenster::ModeAantalVenster(bool drieD, int max, Shell& shell, int taal, QWidget* parent)
    : QDialog(parent), NEMaxfreq(max), klasse_(drieD ? "TForm82" : "TForm69"), shell_(shell), taal_(taal) {
  auto T = [this](int n) { return Q(TResourceLocalizer::Tekst(taal_, n)); };
  setObjectName(Q(klasse_));
  setWindowTitle(T(1618));
  setToolTip(T(1618));
  setModal(true);
  Label1 = new QLabel(T(1618), this);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit(VoorstelTekst(NEMaxfreq), this);
  Edit1->setObjectName("Edit1");
  Label2 = new QLabel(" <= " + QString::number(NEMaxfreq), this);
  Label2->setObjectName("Label2");
  // What the maximum stands for: the modes of the finest division of the bars.
  Label3 = new QLabel(T(9059), this);
  Label3->setObjectName("Label3");
  Label3->setWordWrap(true);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(T(383), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(T(363), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  for (QPushButton* k : {BitBtn2, BitBtn3}) k->setAutoDefault(false);

  auto* invoer = new QHBoxLayout;
  invoer->addWidget(Edit1);
  invoer->addWidget(Label2);
  invoer->addStretch();
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* alles = new QVBoxLayout(this);
  alles->addWidget(Label1);
  alles->addLayout(invoer);
  alles->addWidget(Label3);
  alles->addSpacing(8);
  alles->addLayout(knoppen);

  // Wide enough for its caption in the title bar.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
  connect(BitBtn1, &QPushButton::clicked, this, &ModeAantalVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  Edit1->selectAll();
  Edit1->setFocus();
}

void ModeAantalVenster::OKClick() {
  const ModeAantalInvoer invoer = LeesModeAantal(Edit1->text().toStdString(), NEMaxfreq);
  if (invoer.tekst != 0) {
    shell_.Fout(TResourceLocalizer::Tekst(taal_, invoer.tekst));
    Edit1->setFocus();
    Edit1->selectAll();
    return;  // the dialog stays for a new entry
  }
  aantal_ = invoer.aantal;
  accept();
}

void ModeAantalVenster::done(int r) {
  if (isVisible()) BewaarVensterPositie(this, klasse_);  // only a place the user saw
  QDialog::done(r);
}

std::optional<int> VraagModeAantalVenster(bool drieD, int max, Shell& shell, int taal, QWidget* ouder) {
  auto d = std::make_unique<ModeAantalVenster>(drieD, max, shell, taal, ouder);
  d->adjustSize();
  // The stored position, else centred over the main window.
  if (!HerstelVensterPositie(d.get(), d->objectName().toStdString()) && ouder)
    d->move(ouder->frameGeometry().center() - QPoint(d->width() / 2, d->height() / 2));
  if (d->exec() != QDialog::Accepted) return std::nullopt;
  return d->Aantal();
}
