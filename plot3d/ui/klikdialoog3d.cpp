/*
 * Gives the plot window's click dialogs their common parts: buttons, placement, the reading of a
 * number field and the guarded write to the model. A derived constructor builds its fields, calls
 * MaakKnoppen and connects BitBtn1 itself, since just Cancel and Help are connected here. Toon
 * comes after that, because it sizes the window from the finished layout. On OK a dialog reads its
 * fields with LeesVeld3D and hands the change as a function to Schrijf, which tells the plot
 * window once the model is written.
 */
#include "plot3d/ui/klikdialoog3d.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <optional>

#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/sessie.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

bool SchrijfNaTabellen3D(Model& m, const std::vector<std::string>& namen, const std::function<void()>& schrijf,
                         const VensterDiensten& diensten) {
  // The empty function keeps the call below valid when tables are named. For an empty list the
  // property window answers instead, and no value in the optional means stop before a table is
  // touched.
  std::optional<std::function<void()>> heropen = std::function<void()>([] {});
  if (namen.empty()) heropen = diensten.BeeindigEigenschappen();
  if (!heropen) return false;
  // The property window opens again below whatever the result, so a refusing table does not leave
  // it closed.
  const bool geschreven = TabelVenster::OKEnHeropenAlle(m, TabelVenster::OpenTabelVensters(namen), schrijf);
  (*heropen)();
  return geschreven;
}

bool LeesVeld3D(QLineEdit& veld, const GetoondGetal3D& getoond, const std::string& kop, double& w, Shell& shell) {
  // A stored 1.23456 shown as 1.235 comes back as 1.23456 when the text is untouched, so OK
  // without editing does not round the model.
  if (veld.text().toStdString() == getoond.tekst) {
    w = getoond.waarde;
    return true;
  }
  return LeesGetalInVeld(veld, kop, w, LeegVeld::GeenGetal, shell);
}

void BreedGenoegVoorTitel(QWidget* venster) {
  // The caption and the frame's buttons: the window manager elides a longer caption.
  QFont vet = venster->font();
  vet.setBold(true);
  // A caption 300 wide asks for 450; on a screen 400 wide the limit is 360, and that is used. The
  // window's own width is the lower bound, so it is never narrowed.
  const int nodig = QFontMetrics(vet).horizontalAdvance(venster->windowTitle()) + 150;
  int ruimte = nodig;
  if (const QScreen* s = venster->screen()) ruimte = s->availableGeometry().width() - 40;
  venster->resize(std::max(venster->width(), std::min(nodig, ruimte)), venster->height());
}

QLabel* GekleurdLabel3D(const QString& tekst, const char* kleur, QWidget* ouder, const char* naam) {
  auto* l = new QLabel(tekst, ouder);
  l->setObjectName(naam);
  l->setStyleSheet(QString("background: %1; padding: 1px 4px;").arg(kleur));
  return l;
}

KlikDialoog3D::KlikDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, const char* naam)
    : QDialog(plot, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      document_(document),
      diensten_(plot->diensten()),
      plot_(plot),
      shell_(shell),
      sectie_(naam) {
  setObjectName(naam);
  setAttribute(Qt::WA_DeleteOnClose);
}

KlikDialoog3D::~KlikDialoog3D() = default;

std::string KlikDialoog3D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

Model& KlikDialoog3D::model() const { return document_.model(); }

Sessie& KlikDialoog3D::sessie() const { return document_.sessie(); }

int KlikDialoog3D::Geval() const { return sessie().HuidigBasisBelastingGeval; }

void KlikDialoog3D::MaakKnoppen(bool help) {
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn2 = new QPushButton(Q(T(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  // An auto-default button that gets the focus would take the Enter key over from OK.
  BitBtn2->setAutoDefault(false);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  if (help) {
    BitBtn3 = new QPushButton(Q(T(363)), this);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn3->setAutoDefault(false);
    VerbindHelpKnop(BitBtn3);
  }
}

void KlikDialoog3D::Toon() {
  resize(sizeHint());
  BreedGenoegVoorTitel(this);
  HerstelVensterPositie(this, sectie_);
  ToonOpScherm(this);
  show();
}

bool KlikDialoog3D::Schrijf(const std::vector<std::string>& tabellen, const std::function<void()>& schrijf) {
  bool geschreven = false;
  try {
    geschreven = SchrijfNaTabellen3D(model(), tabellen, schrijf, diensten_);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
    return false;
  }
  if (geschreven) {
    // The QPointer reads null once the plot window is destroyed; the shell is then asked to redraw
    // instead.
    if (plot_) plot_->DialoogSchreef();
    else shell_.Herteken();
  }
  return geschreven;
}

void KlikDialoog3D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, sectie_);
  if (plot_) plot_->KlikDialoogGesloten();
  QDialog::closeEvent(e);
}
