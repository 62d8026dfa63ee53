#include "mainwindow/ui/modelvoorbeeldvenster.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

#include "core/svgcanvas.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// Calls `bijWijziging` when the dialog it watches moves or changes size.
class DialoogVolger : public QObject {
 public:
  DialoogVolger(QObject* dialoog, std::function<void()> bijWijziging) : QObject(dialoog), bij_(std::move(bijWijziging)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == parent() && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) bij_();
    return false;
  }

 private:
  std::function<void()> bij_;
};

// The preview picture of a model file by its kind: the 3D picture for a ".k3i" file, else
// the 2D one.
std::string VoorbeeldPlaatjeVan(const std::string& modelPad) {
  return QFileInfo(Q(modelPad)).suffix().compare("k3i", Qt::CaseInsensitive) == 0 ? VoorbeeldBestand3D(modelPad)
                                                                                     : VoorbeeldBestand2D(modelPad);
}

}  // namespace

ModelVoorbeeldVenster::ModelVoorbeeldVenster(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("TFormBitmapOPenFile");
  setAttribute(Qt::WA_ShowWithoutActivating);
  const int taal = instellingen().TaalOffset;
  Panel1 = new QLabel(this);
  Panel1->setObjectName("Panel1");
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setAutoFillBackground(true);
  Panel1->setBackgroundRole(QPalette::Button);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* vlak = new QWidget(this);
  vlak->setAutoFillBackground(true);
  vlak->setBackgroundRole(QPalette::Base);
  Image1 = new QLabel(vlak);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setMinimumSize(1, 1);
  Label1 = new QLabel(vlak);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  auto* stapel = new QStackedLayout(vlak);
  stapel->setStackingMode(QStackedLayout::StackAll);
  stapel->addWidget(Image1);
  stapel->addWidget(Label1);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(Panel1);
  lay->addWidget(vlak, 1);
  Panel1->setText(Q(TResourceLocalizer::Tekst(taal, 16)));
  Label1->setText(Q(TResourceLocalizer::Tekst(taal, 937)));
  setWindowTitle(Q(TResourceLocalizer::Tekst(taal, 4935)));

  // 1. A quarter of the screen wide, as high as wide plus the caption.
  const QScreen* scherm = QGuiApplication::primaryScreen();
  const int breedte = scherm ? (scherm->availableGeometry().width() + 2) / 4 : 320;
  resize(breedte, breedte + style()->pixelMetric(QStyle::PM_TitleBarHeight));
  Image1->hide();
}

ModelVoorbeeldVenster::~ModelVoorbeeldVenster() { MeldGesloten(this); }

ModelVoorbeeldVenster& ModelVoorbeeldVenster::Instantie() {
  ModelVoorbeeldVenster* venster = OpenVenster<ModelVoorbeeldVenster>();
  if (!venster) {
    venster = new ModelVoorbeeldVenster();
    MeldOpen(venster);
  }
  return *venster;
}

void ModelVoorbeeldVenster::WissenVoorbeeldPlaatje() {
  Image1->clear();
  Image1->hide();
  Label1->show();
}

bool ModelVoorbeeldVenster::ToonVoorbeeld(const std::string& modelPad) {
  // 2.-3. The texts in the current language; the picture, stretched into the picture area.
  const int taal = instellingen().TaalOffset;
  Panel1->setText(Q(TResourceLocalizer::Tekst(taal, 16)));
  Label1->setText(Q(TResourceLocalizer::Tekst(taal, 937)));
  pad_ = modelPad;
  WissenVoorbeeldPlaatje();
  if (modelPad.empty()) return false;
  QImageReader lezer(Q(VoorbeeldPlaatjeVan(modelPad)));
  const QSize maat = Image1->parentWidget()->size();
  if (lezer.canRead() && !maat.isEmpty()) {
    QSize doel = lezer.size().isValid() ? lezer.size().scaled(maat, Qt::KeepAspectRatio) : maat;
    lezer.setScaledSize(doel);
  }
  const QImage beeld = lezer.read();
  if (beeld.isNull()) return false;
  Image1->setPixmap(QPixmap::fromImage(beeld));
  Label1->hide();
  Image1->show();
  return true;
}

void ModelVoorbeeldVenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!pad_.empty() && Image1->isVisible()) ToonVoorbeeld(pad_);
}

void ModelVoorbeeldVenster::Koppel(QFileDialog& dialoog) {
  ToonVoorbeeld({});
  QObject::connect(&dialoog, &QFileDialog::currentChanged, this, [this](const QString& pad) {
    ToonVoorbeeld(QFileInfo(pad).isFile() ? pad.toStdString() : std::string());
  });
  QObject::connect(&dialoog, &QFileDialog::finished, this, [this] { hide(); });
  QObject::connect(&dialoog, &QObject::destroyed, this, [this] { hide(); });
  // Beside the dialog, also as it takes its final place and size (it is centred after it
  // is first shown): to its right, or its left when the screen has no room; where neither
  // side has room but the screen holds both, the dialog moves over to make it.
  const auto plaats = [this, d = &dialoog] {
    if (!d->isVisible() || !isVisible()) return;
    const QScreen* scherm = d->screen();
    const QRect gebied = scherm ? scherm->availableGeometry() : QRect();
    const QRect kader = d->frameGeometry();
    constexpr int kTussen = 8;  // [px]
    const int breedte = width() + KaderRand(this).width();
    if (gebied.isValid() && kader.right() + kTussen + breedte > gebied.right() &&
        kader.left() - kTussen - breedte < gebied.left() && kader.width() + kTussen + breedte <= gebied.width()) {
      d->move(gebied.left() + (gebied.width() - kader.width() - kTussen - breedte) / 2, d->y());
      return;  // its move places this window
    }
    ZetNaast(this, d);
  };
  dialoog.installEventFilter(new DialoogVolger(&dialoog, plaats));
  QTimer::singleShot(0, &dialoog, [this, plaats] {
    show();
    raise();
    plaats();
  });
}
