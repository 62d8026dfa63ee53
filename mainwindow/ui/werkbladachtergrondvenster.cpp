/*
 * Lets the user pick one of four workplace backgrounds and applies the pick to the main window at
 * once, through the WerkbladAchtergrond it is given. The constructor builds the controls, reads
 * the stored choice and sends it through Kies, the same path a click takes. Loading a file
 * remembers its path in gekozenBestand_, and OK turns that path and the selected item into the
 * stored folder, choice and name. Closing in another way stores no choice, yet leaves the
 * workplace as last shown.
 */
#include "mainwindow/ui/werkbladachtergrondvenster.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

#include <utility>

#include "files/settingsstore.h"
#include "mainwindow/optiekeuzes.h"
#include "mainwindow/ui/werkbladachtergrond.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// Qt's picture-open dialog with every format the picture reader knows.
std::optional<std::string> KiesWerkbladPlaatje(QWidget* ouder, const std::string& map) {
  QStringList patronen;
  for (const QByteArray& f : QImageReader::supportedImageFormats()) patronen << "*." + QString::fromLatin1(f);
  const QString filter = QString("%1 (%2)").arg(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 2995)),
                                                patronen.join(' '));
  const QString pad = QFileDialog::getOpenFileName(ouder, QString(), Q(map), filter);
  // An empty path is Qt's sign of a cancelled dialog.
  if (pad.isEmpty()) return std::nullopt;
  return pad.toStdString();
}

}  // namespace

WerkbladAchtergrondVenster::WerkbladAchtergrondVenster(Omgeving omgeving, QWidget* parent)
    : QWidget(parent), omgeving_(std::move(omgeving)) {
  setObjectName("TKV2Werkblad");
  setAttribute(Qt::WA_DeleteOnClose);
  // With the default filled in here, LaadPlaatjeClick can call kiesPlaatje without testing it.
  if (!omgeving_.kiesPlaatje) omgeving_.kiesPlaatje = KiesWerkbladPlaatje;
  const int taal = instellingen().TaalOffset;
  const auto T = [taal](int n) { return Q(TResourceLocalizer::Tekst(taal, n)); };

  RadioGroup1 = new QGroupBox(T(2986), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* groep = new QButtonGroup(this);
  auto* groepLay = new QVBoxLayout(RadioGroup1);
  const QString items[4] = {T(2987), T(2988), T(2989), T(9182)};
  for (int i = 0; i < 4; ++i) {
    Items[i] = new QRadioButton(items[i], RadioGroup1);
    Items[i]->setObjectName(QString("RadioGroup1Item%1").arg(i));
    groep->addButton(Items[i], i);
    groepLay->addWidget(Items[i]);
  }
  BitBtn1 = new QPushButton(T(2995), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton("OK", this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setDefault(true);
  BitBtn3 = new QPushButton(T(363), this);
  BitBtn3->setObjectName("BitBtn3");
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn1);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(RadioGroup1);
  lay->addLayout(knoppen);

  // 1. Scaled, with its captions.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(T(2985));
  setToolTip(T(2985));

  connect(groep, &QButtonGroup::idClicked, this, &WerkbladAchtergrondVenster::Kies);
  connect(BitBtn1, &QPushButton::clicked, this, &WerkbladAchtergrondVenster::LaadPlaatjeClick);
  connect(BitBtn2, &QPushButton::clicked, this, &WerkbladAchtergrondVenster::OKClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });

  // 2. The stored choice again (the picture file's item when none was stored).
  int keuze = 2;
  // A missing key or a failing read leaves item 2, so a settings error thrown here does not keep
  // the window from opening.
  try {
    if (SubsleutelBestaat(WeergaveWerkbladSleutel)) keuze = LeesWaarde(WeergaveWerkbladSleutel, "Type_Afbeelding", 0);
  } catch (const std::exception&) {
    keuze = 2;
  }
  // A stored number outside 0 to 3, say 7, would make Kies return without checking an item, so it
  // becomes 2.
  if (keuze < 0 || keuze > 3) keuze = 2;
  Kies(keuze);
  MeldOpen(this);
}

WerkbladAchtergrondVenster::~WerkbladAchtergrondVenster() { MeldGesloten(this); }

int WerkbladAchtergrondVenster::ItemIndex() const {
  for (int i = 0; i < 4; ++i)
    if (Items[i]->isChecked()) return i;
  return -1;
}

void WerkbladAchtergrondVenster::Kies(int index) {
  if (index < 0 || index > 3) return;
  // setChecked does not emit idClicked, so this does not call Kies again.
  Items[index]->setChecked(true);
  // 3. Effective at once in the main window.
  BitBtn1->setVisible(index == 2);
  WerkbladAchtergrond* w = omgeving_.werkblad;
  if (!w) return;
  if (index == 0) {
    w->Toon(false);
    return;
  }
  if (index == 1 || index == 3) {
    const WerkbladPlaatje p = index == 1 ? KaderPlaatje(omgeving_.plaatjesMap)
                                         : PlaatjeVanHetUur(omgeving_.plaatjesMap, Uur());
    // Set to 3 first: when Laad fails the old picture stays, and a right click then opens no page
    // for it.
    w->KeuzePlaatjeAchtergrond = 3;
    if (w->Laad(p.Pad)) w->KeuzePlaatjeAchtergrond = p.KeuzePlaatjeAchtergrond;
  }
  w->Toon(true);
}

int WerkbladAchtergrondVenster::Uur() const {
  return omgeving_.uur ? omgeving_.uur() : QTime::currentTime().hour();
}

void WerkbladAchtergrondVenster::LaadPlaatjeClick() {
  // 4. A picture file of the user's; cancelled, the workplace keeps its picture.
  WerkbladAchtergrond* w = omgeving_.werkblad;
  std::string map = w && !w->DirectoryWerkblad.empty() ? w->DirectoryWerkblad : instellingen().WerkbladDirectory;
  const std::optional<std::string> pad = omgeving_.kiesPlaatje(this, map);
  // gekozenBestand_ is set after a successful load, so OK does not store the name of an unreadable
  // file.
  if (pad && w && w->Laad(*pad)) {
    gekozenBestand_ = *pad;
    w->Toon(true);
  }
  if (w) w->KeuzePlaatjeAchtergrond = 3;
}

void WerkbladAchtergrondVenster::OKClick() {
  // 5. The folder of the picture, the choice and the picture's name stored. Without a new
  //    picture chosen here the name of the picture the workplace shows stays stored, so
  //    that OK never loses it.
  WerkbladAchtergrond* w = omgeving_.werkblad;
  const int keuze = ItemIndex();
  std::string naam;
  // Item 3 takes the fixed name even when a file was chosen earlier in this window. With item 2
  // and no new file, the path of the shown picture counts under number 3 alone; 1 and 2 mark a
  // picture of the hour, which is no file of the user's.
  if (keuze == 3) naam = DefaultAchtergrond;
  else if (!gekozenBestand_.empty()) naam = gekozenBestand_;
  else if (keuze == 2 && w && w->HeeftPlaatje() && w->KeuzePlaatjeAchtergrond == 3) naam = w->Pad();
  // The folder of a file chosen here wins, then the workplace's own, then the current directory:
  // after choosing /a/b.png, map is /a.
  std::string map = QDir::currentPath().toStdString();
  if (!gekozenBestand_.empty()) map = QFileInfo(Q(gekozenBestand_)).absolutePath().toStdString();
  else if (w && !w->DirectoryWerkblad.empty()) map = w->DirectoryWerkblad;
  if (w) w->DirectoryWerkblad = map;
  instellingen().WerkbladDirectory = map;
  // A throw skips the remaining writes, but the folder set above holds for this run and the window
  // still closes.
  try {
    SchrijfWaarde(WeergaveWerkbladSleutel, "Type_Afbeelding", keuze);
    SchrijfWaarde(WeergaveWerkbladSleutel, "WerkbladDirectory", map);
    SchrijfWaarde(WeergaveWerkbladSleutel, "NaamWerkbladBitmap", naam);
  } catch (const std::exception& e) {
    BehandelFout(e, *omgeving_.shell, FoutVorm::OpslagEnBox);
  }
  // Copied because the window deletes itself on closing and omgeving_ goes with it; code after
  // SluitVenster must not touch members.
  const std::function<void()> taalKeuze = omgeving_.taalKeuze;
  SluitVenster(this);
  if (taalKeuze) taalKeuze();
}

void WerkbladAchtergrondVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "KV2Werkblad");
  QWidget::closeEvent(e);
}
