#include "modelfiles/ui/dxfschaalvenster.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/shell.h"
#include "model/model.h"
#include "modelfiles/dxfimport.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

namespace {
std::string TSchaal(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

DxfSchaalVenster::DxfSchaalVenster(Model& m, Shell& shell, std::function<void()> naSchalen, QWidget* parent)
    : QDialog(parent), m_(m), shell_(shell), naSchalen_(std::move(naSchalen)) {
  setObjectName("TConversieDXF_Kalvoran");
  setModal(true);
  // A single border with the system menu and a minimize box; no maximize, no help button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  MeldOpen(this);
  setWindowTitle(Q(TSchaal(3714)));
  auto vet = [this](int tekst, const char* naam) {
    auto* l = new QLabel(Q(TSchaal(tekst)), this);
    l->setObjectName(naam);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  Label1 = vet(3715, "Label1");
  Label3 = vet(3716, "Label3");
  Label2 = vet(450, "Label2");
  auto* Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  auto* uitleg = new QVBoxLayout(Bevel1);
  uitleg->addWidget(Label1);
  uitleg->addWidget(Label3);
  MaskEdit1 = new QLineEdit("1.000", this);
  MaskEdit1->setObjectName("MaskEdit1");
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TSchaal(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  auto* veld = new QHBoxLayout;
  veld->addWidget(Label2);
  veld->addWidget(MaskEdit1);
  veld->addStretch(1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Bevel1);
  lay->addLayout(veld);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &DxfSchaalVenster::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  resize(sizeHint().expandedTo(QSize(459, 132)));
}

DxfSchaalVenster::~DxfSchaalVenster() { MeldGesloten(this); }

void DxfSchaalVenster::BitBtn1Click() {
  // An empty field is 0; a comma is taken as the decimal point.
  const std::string tekst = MaskEdit1->text().trimmed().toStdString();
  double factor = 0;
  if (!tekst.empty() && !ParseCellReal(tekst, factor)) factor = 0;
  if (!(factor > 0) || !std::isfinite(factor)) {
    shell_.Box(BoxSoort::Fout, TSchaal(3717));
    return;
  }
  // A factor that would carry a coordinate beyond the size the input checks allow (or make
  // it infinite, which no model file can hold) is refused with the coordinate named.
  if (const auto c = ZoekCoordinaatBuitenBereik(m_, factor); c && m_.AantalKnopen > 1) {
    shell_.Box(BoxSoort::Fout, CoordinaatBuitenBereikTekst(*c, instellingen().TaalOffset));
    return;
  }
  if (!VermenigvuldigCoordinaten(m_, factor)) {
    shell_.Box(BoxSoort::Fout, TSchaal(3717));
    return;
  }
  // The window goes first, so that the plot and the notice are not behind it.
  accept();
  if (m_.AantalKnopen > 1) {
    if (naSchalen_) naSchalen_();
    shell_.Box(BoxSoort::Informatie, TSchaal(3718));
  }
}
