#include "report/ui/zoekvenster.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ZoekVenster::ZoekVenster(bool vervangen, QWidget* parent) : QDialog(parent) {
  setObjectName(vervangen ? "ReplaceDialog1" : "FindDialog1");
  setWindowTitle(vervangen ? "Replace" : "Find");
  setModal(false);

  auto* velden = new QFormLayout;
  zoekVeld = new QLineEdit(this);
  zoekVeld->setObjectName("FindText");
  velden->addRow("Find what:", zoekVeld);
  if (vervangen) {
    vervangVeld = new QLineEdit(this);
    vervangVeld->setObjectName("ReplaceText");
    velden->addRow("Replace with:", vervangVeld);
  }
  hoofdletters = new QCheckBox("Match case", this);
  hoofdletters->setObjectName("MatchCase");
  heleWoorden = new QCheckBox("Match whole word only", this);
  heleWoorden->setObjectName("WholeWord");

  auto* richting = new QGroupBox("Direction", this);
  omhoog = new QRadioButton("Up", richting);
  omhoog->setObjectName("Up");
  omlaag = new QRadioButton("Down", richting);
  omlaag->setObjectName("Down");
  omlaag->setChecked(true);
  auto* rl = new QHBoxLayout(richting);
  rl->addWidget(omhoog);
  rl->addWidget(omlaag);

  auto* links = new QVBoxLayout;
  links->addLayout(velden);
  links->addWidget(heleWoorden);
  links->addWidget(hoofdletters);
  links->addWidget(richting);

  auto* knoppen = new QVBoxLayout;
  zoekKnop = new QPushButton("Find Next", this);
  zoekKnop->setObjectName("FindNext");
  zoekKnop->setDefault(true);
  knoppen->addWidget(zoekKnop);
  connect(zoekKnop, &QPushButton::clicked, this, &ZoekVenster::Zoek);
  if (vervangen) {
    vervangKnop = new QPushButton("Replace", this);
    vervangKnop->setObjectName("Replace");
    allesKnop = new QPushButton("Replace All", this);
    allesKnop->setObjectName("ReplaceAll");
    knoppen->addWidget(vervangKnop);
    knoppen->addWidget(allesKnop);
    connect(vervangKnop, &QPushButton::clicked, this, &ZoekVenster::Vervang);
    connect(allesKnop, &QPushButton::clicked, this, &ZoekVenster::VervangAlles);
  }
  auto* annuleren = new QPushButton("Cancel", this);
  annuleren->setObjectName("Cancel");
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  knoppen->addWidget(annuleren);
  knoppen->addStretch();

  auto* hoofd = new QHBoxLayout(this);
  hoofd->addLayout(links);
  hoofd->addLayout(knoppen);
}

QString ZoekVenster::FindText() const { return zoekVeld->text(); }
void ZoekVenster::SetFindText(const QString& s) { zoekVeld->setText(s); }
QString ZoekVenster::ReplaceText() const { return vervangVeld ? vervangVeld->text() : QString(); }
void ZoekVenster::SetReplaceText(const QString& s) {
  if (vervangVeld) vervangVeld->setText(s);
}
bool ZoekVenster::MatchCase() const { return hoofdletters->isChecked(); }
bool ZoekVenster::WholeWord() const { return heleWoorden->isChecked(); }
bool ZoekVenster::Omlaag() const { return !omhoog->isChecked(); }

QTextDocument::FindFlags ZoekVenster::Opties() const {
  QTextDocument::FindFlags f;
  if (MatchCase()) f |= QTextDocument::FindCaseSensitively;
  if (WholeWord()) f |= QTextDocument::FindWholeWords;
  if (!Omlaag()) f |= QTextDocument::FindBackward;
  return f;
}
