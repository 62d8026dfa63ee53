/*
 * Lets the user pick a logo bitmap and type its place and size, and stores them when the window
 * closes. The constructor reads the stored settings into logo_ and fills the fields and the
 * preview from them. LaadClick and LeegClick then change logo_ and plaatje_ in memory, while the
 * typed numbers stay in the fields. closeEvent calls Bewaar, which parses the fields, writes a
 * copy of the settings and takes that copy over into logo_ and the session once the write
 * succeeded. A refused field or a failed write keeps the window open.
 */
#include "report/ui/logovenster.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "report/ui/rapportprinter.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string LogoTekst(int positie) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie); }
QString QLogoTekst(int positie) { return Q(LogoTekst(positie)); }
constexpr int kLogoBreedte = 160, kLogoHoogte = 120;
}  // namespace

LogoVenster::LogoVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), shell_(shell) {
  setObjectName("TForm85");
  // Qt deletes the window after an accepted close, so the pointer that Open returns may not be
  // used after that. A close that closeEvent ignores leaves the window alive.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
  // 1. Captions.
  setWindowTitle(QLogoTekst(1580));
  setToolTip(QLogoTekst(1580));
  auto label = [this](const char* naam, int tekst) {
    auto* l = new QLabel(QLogoTekst(tekst), this);
    l->setObjectName(naam);
    return l;
  };
  auto veld = [this](const char* naam) {
    auto* e = new QLineEdit(this);
    e->setObjectName(naam);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
    return e;
  };
  auto knop = [this](const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, this);
    k->setObjectName(naam);
    return k;
  };
  Label5 = label("Label5", 1581);
  QFont vet = Label5->font();
  vet.setBold(true);
  Label5->setFont(vet);
  Label1 = label("Label1", 1582);
  Label2 = label("Label2", 1583);
  Label3 = label("Label3", 1584);
  Label4 = label("Label4", 1585);
  MaskEdit1 = veld("MaskEdit1");
  MaskEdit2 = veld("MaskEdit2");
  MaskEdit3 = veld("MaskEdit3");
  MaskEdit4 = veld("MaskEdit4");
  Label6 = label("Label6", 1586);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setFixedSize(kLogoBreedte, kLogoHoogte);
  Image1->setFrameShape(QFrame::Box);
  Image1->setScaledContents(true);
  // The label is a child of the preview and in no layout, so it lies over the full preview box.
  // ToonPlaatje decides whether it shows.
  Label7 = new QLabel(QLogoTekst(1589), Image1);
  Label7->setObjectName("Label7");
  Label7->setAlignment(Qt::AlignCenter);
  Label7->setGeometry(0, 0, kLogoBreedte, kLogoHoogte);
  BitBtn1 = knop("BitBtn1", QLogoTekst(1587));
  BitBtn3 = knop("BitBtn3", QLogoTekst(1588));
  BitBtn2 = knop("BitBtn2", QLogoTekst(364));
  BitBtn4 = knop("BitBtn4", QLogoTekst(363));
  BitBtn2->setDefault(true);
  BitBtn4->setEnabled(HelpBeschikbaar(this));
  Label1->setBuddy(MaskEdit1);
  Label2->setBuddy(MaskEdit2);
  Label3->setBuddy(MaskEdit3);
  Label4->setBuddy(MaskEdit4);

  auto* rooster = new QGridLayout;
  rooster->addWidget(Label5, 0, 0, 1, 2);
  // The order top, left, width, height is shared with the array of values further down and with
  // the two arrays in Bewaar. Changing one of them alone puts numbers in the wrong field.
  QLabel* labels[] = {Label1, Label2, Label3, Label4};
  QLineEdit* velden[] = {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4};
  for (int i = 0; i < 4; ++i) {
    rooster->addWidget(labels[i], i + 1, 0);
    rooster->addWidget(velden[i], i + 1, 1);
  }
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Label6);
  rechts->addWidget(Image1);
  rechts->addStretch();
  auto* boven = new QHBoxLayout;
  boven->addLayout(rooster);
  boven->addSpacing(12);
  boven->addLayout(rechts);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn3);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn4);
  auto* laag = new QVBoxLayout(this);
  laag->addLayout(boven);
  laag->addLayout(knoppen);

  // 2., 3. The stored values (the defaults without the sub-key).
  try {
    // When reading fails the user gets a message and the window still opens, with logo_ as it was
    // initialised.
    logo_ = LeesLogoInstellingen();
  } catch (const std::exception& e) {
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Geen());
  }
  document_.sessie().Print.GeenLogo = logo_.GeenLogo;
  // 4. Three decimals in six characters.
  const double waarden[] = {logo_.TopLogo, logo_.LeftLogo, logo_.WidthLogo, logo_.HeightLogo};
  for (int i = 0; i < 4; ++i) velden[i]->setText(Q(StrFixed(waarden[i], 6, 3)));
  // 5. The picture of a known file.
  if (!logo_.LogoFileName.empty()) plaatje_.load(Q(logo_.LogoFileName));
  ToonPlaatje();

  openDialoog = [this]() -> std::optional<std::string> {
    QFileDialog d(this, QLogoTekst(1570));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter("BITMAP bestand (*.[bB][mM][pP])");
    d.setDefaultSuffix("BMP");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first().toStdString();
  };
  connect(BitBtn1, &QPushButton::clicked, this, &LogoVenster::LaadClick);
  connect(BitBtn3, &QPushButton::clicked, this, &LogoVenster::LeegClick);
  // The button has no save of its own: closing runs closeEvent, and that stores the values.
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  LettertypenVolgenGrootte(this);
}

// Reports the closing again for a window that is destroyed without a close event, for instance
// together with its parent.
LogoVenster::~LogoVenster() { MeldGesloten(this); }

LogoVenster* LogoVenster::Open(InvoerDocument& document, Shell& shell, QMdiArea* werkblad, bool eerstSluiten) {
  // The former window closes before the new one is constructed, so what it stores on closing is
  // already in the settings the new one reads.
  if (auto* open = OpenVenster<LogoVenster>(); eerstSluiten && open) SluitVenster(open);
  auto* w = new LogoVenster(document, shell);
  MeldOpen(w);
  if (werkblad) {
    ToonInWerkblad(werkblad, w);
    HerstelVensterPositie(w, "Form85");
  } else {
    HerstelVensterPositie(w, "Form85");
    ToonOpScherm(w);
  }
  return w;
}

void LogoVenster::ToonPlaatje() {
  // A known file name whose picture could not be loaded gives an empty preview without the label
  // text; the text needs both an empty name and a null picture.
  const bool leeg = logo_.LogoFileName.empty() && plaatje_.isNull();
  Image1->setPixmap(plaatje_.isNull() ? QPixmap() : QPixmap::fromImage(plaatje_));
  Label7->setText(QLogoTekst(1589));
  Label7->setVisible(leeg);
}

void LogoVenster::LaadClick() {
  // An empty openDialoog function counts as a cancelled dialog.
  const auto gekozen = openDialoog ? openDialoog() : std::nullopt;
  if (!gekozen) return;
  // The file is loaded into a local image first, so plaatje_ and LogoFileName change together or
  // not at all.
  QImage nieuw;
  if (!nieuw.load(Q(*gekozen))) {
    // An unreadable picture keeps the logo there was.
    shell_.Waarschuwing(LogoTekst(9720) + " " + *gekozen);
    return;
  }
  plaatje_ = nieuw;
  logo_.LogoFileName = *gekozen;
  logo_.GeenLogo = false;
  ToonPlaatje();
}

void LogoVenster::LeegClick() {
  plaatje_ = QImage();
  logo_.LogoFileName.clear();
  logo_.GeenLogo = true;
  ToonPlaatje();
}

bool LogoVenster::Bewaar() {
  QLineEdit* velden[] = {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4};
  QLabel* labels[] = {Label1, Label2, Label3, Label4};
  // The numbers are collected here before anything is stored. The first field that is refused gets
  // the focus and ends the save, so a half-valid set of values does not reach the settings.
  double waarden[4] = {};
  for (int i = 0; i < 4; ++i) {
    // The one reader of a number field; the refusal keeps this window's own wording.
    if (!LeesGetalVeld(velden[i]->text().toStdString(), waarden[i], LeegVeld::GeenGetal)) {
      shell_.Fout(LogoTekst(9721) + " " + labels[i]->text().simplified().toStdString() + ": '" +
                  velden[i]->text().toStdString() + "'");
      velden[i]->setFocus();
      return false;
    }
  }
  // Works on a copy, so that a failed write leaves logo_ and the session's GeenLogo as they were.
  LogoInstellingen l = logo_;
  l.TopLogo = waarden[0];
  l.LeftLogo = waarden[1];
  l.WidthLogo = waarden[2];
  l.HeightLogo = waarden[3];
  try {
    SchrijfLogoInstellingen(l);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox);
    return false;
  }
  logo_ = l;
  document_.sessie().Print.GeenLogo = l.GeenLogo;
  return true;
}

void LogoVenster::closeEvent(QCloseEvent* e) {
  if (!Bewaar()) {
    e->ignore();
    return;
  }
  BewaarVensterPositie(this, "Form85");
  // Reported here already, because with WA_DeleteOnClose the destructor runs later; until then a
  // search for the open logo window would still find this one.
  MeldGesloten(this);
  e->accept();
}
