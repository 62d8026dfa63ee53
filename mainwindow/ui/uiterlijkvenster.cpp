/*
 * Lets the user pick a Qt style by its place in one list of names. StijlNamen builds that list,
 * PasStijlToe builds it again to turn an index into a name, and ChoiceSkinNumber stores the index,
 * so a change in the order gives a stored number another meaning. OnthoudSysteemStijl has to run
 * before the first setStyle, or the new style would be taken for the starting one at place 0. Once
 * the apply handler or PasBewaardeStijlToe has cleared SkinNogToepassen, a later activation leaves
 * the style alone.
 */
#include "mainwindow/ui/uiterlijkvenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "files/settingsstore.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

void UiterlijkVenster::OnthoudSysteemStijl() {
  std::string& naam = instellingen().Vensters.SysteemStijlNaam;
  // Filled only while empty, so a call after setStyle cannot replace the starting style by the
  // current one.
  if (naam.empty() && QApplication::style()) naam = QApplication::style()->name().toStdString();
}

QStringList UiterlijkVenster::StijlNamen() {
  OnthoudSysteemStijl();
  QStringList namen;
  if (const std::string& naam = instellingen().Vensters.SysteemStijlNaam; !naam.empty()) namen << Q(naam);
  for (const QString& n : QStyleFactory::keys()) {
    bool dubbel = false;
    // Compared without case, as the starting style's name and Qt's key may be spelled differently:
    // with "fusion" first, the keys "Windows" and "Fusion" add only "Windows".
    for (const QString& al : namen) dubbel = dubbel || al.compare(n, Qt::CaseInsensitive) == 0;
    if (!dubbel) namen << n;
  }
  return namen;
}

bool UiterlijkVenster::PasStijlToe(int index) {
  const QStringList namen = StijlNamen();
  if (index < 0 || index >= namen.size()) return false;
  // A style already in use counts as applied; setting it again would repolish every widget for
  // nothing.
  if (QApplication::style() && QApplication::style()->name().compare(namen[index], Qt::CaseInsensitive) == 0)
    return true;
  QApplication::setStyle(namen[index]);
  return true;
}

void UiterlijkVenster::PasBewaardeStijlToe() {
  if (!SkinNogToepassen) return;
  // Cleared before the attempt, so an index out of range is not tried again at the next
  // activation.
  SkinNogToepassen = false;
  // A stored index beyond the styles of this computer keeps the style the program started
  // with.
  PasStijlToe(instellingen().ChoiceSkinNumber);
}

UiterlijkVenster::UiterlijkVenster(Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), shell_(shell) {
  setObjectName("TSkinForm");
  setAttribute(Qt::WA_DeleteOnClose);
  const int taal = instellingen().TaalOffset;
  const auto T = [taal](int n) { return Q(TResourceLocalizer::Tekst(taal, n)); };
  LabelEffect1 = new QLabel(T(358), this);
  LabelEffect1->setObjectName("LabelEffect1");
  QFont kop = LabelEffect1->font();
  kop.setPointSizeF(kop.pointSizeF() * 1.4);
  kop.setBold(true);
  LabelEffect1->setFont(kop);
  Label1 = new QLabel(T(5176), this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  BitBtn1 = new QPushButton(T(4209), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(T(5181));
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(T(364), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(T(363), this);
  BitBtn3->setObjectName("BitBtn3");
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn1);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(Label1);
  lay->addWidget(ListBox1);
  lay->addLayout(knoppen);
  setWindowTitle(T(264));
  // Wide enough for its caption.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 140);

  // 1.-2. The styles, the stored one selected.
  ListBox1->addItems(StijlNamen());
  const int gekozen = instellingen().ChoiceSkinNumber;
  // Place 0 is the starting style, so a stored -1, or 7 in a list of 4, selects that one.
  ListBox1->setCurrentRow(gekozen >= 0 && gekozen < ListBox1->count() ? gekozen : 0);

  connect(BitBtn1, &QPushButton::clicked, this, &UiterlijkVenster::ToepassenClick);
  // The signal's item is not passed on; the handler reads the list's current row.
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &UiterlijkVenster::ToepassenClick);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  MeldOpen(this);
}

UiterlijkVenster::~UiterlijkVenster() { MeldGesloten(this); }

void UiterlijkVenster::ToepassenClick() {
  // 3. The chosen style for every window, stored (-1 when none is selected).
  SkinNogToepassen = false;
  const int index = ListBox1->currentRow();
  if (index >= 0) PasStijlToe(index);
  // Set in memory before the write, so the choice holds for this run even when storing it throws.
  instellingen().ChoiceSkinNumber = index;
  try {
    SchrijfSkinNumber(index);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
  }
}

void UiterlijkVenster::closeEvent(QCloseEvent* e) {
  // Taken here because WA_DeleteOnClose removes the window after the close. The key has no leading
  // T, unlike the object name.
  BewaarVensterPositie(this, "SkinForm");
  QWidget::closeEvent(e);
}
