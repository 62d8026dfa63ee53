/*
 * Finds the drawing that belongs to an input window and shows it in a label. The window's
 * objectName is looked up in a fixed table, the name found is turned into a path for the language,
 * and the image read from that path goes into the label. One entry point takes a drawing name and
 * gives a plain label; the other starts from the window and gives a label that can shrink. Without
 * a path both return null and leave no label behind.
 */
#include "windows/ui/uitlegplaatje.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>

#include "files/datamap.h"
#include "windows/ui/qtekst.h"

// The name must match exactly. Two windows can share a drawing: TForm18 and TForm99 both give
// "opleggingen".
std::string UitlegPlaatjeVan(const std::string& vormNaam) {
  static const std::map<std::string, std::string> plaatjes = {
      {"TForm1", "assen2d"},           {"TForm95", "assen3d"},
      {"TForm2", "staafas"},           {"TForm18", "opleggingen"},
      {"TForm99", "opleggingen"},      {"TForm19", "aansluitingen"},
      {"TForm98", "aansluitingen"},    {"TForm21", "excentriciteit"},
      {"TKV2_3D_Exct", "excentriciteit"}, {"TForm70", "verendeknoop"},
      {"TForm117", "verendeknoop"},    {"TForm39", "bedding"},
      {"TForm120", "bedding"},         {"TForm41", "massa"},
      {"TForm93", "massa"},            {"TForm71", "koppeling"},
      {"TForm23", "knoopbelasting"},   {"TForm100", "knoopbelasting3d"},
      {"TForm26", "verdeeldelast"},    {"TForm27", "bloklast"},
      {"TForm28", "driehoekslast"},    {"TForm29", "puntlast"},
      {"TForm30", "momentlast"},       {"TForm37", "temperatuurlast"},
      {"TForm101", "verdeeldelast3d"}, {"TDrieDPuntLastInvoer", "puntlast3d"},
      {"TKv2_3DTempBel", "temperatuurlast3d"},
  };
  const auto it = plaatjes.find(vormNaam);
  return it == plaatjes.end() ? std::string() : it->second;
}

namespace {

// A table's picture beside its grid: at its own size where the column beside the grid has
// the room, smaller (down to a third, its proportions kept) where the window is too low
// for the column, so that the column's buttons and fields need no scrolling.
class KrimpendPlaatje final : public QLabel {
 public:
  using QLabel::QLabel;

  // Only the height may give way: a label 300 high can be squeezed to 100, its width stays. The
  // second term keeps one pixel inside the frame.
  QSize minimumSizeHint() const override {
    const QSize vol = sizeHint();
    return {vol.width(), std::max(vol.height() / 3, 2 * frameWidth() + 1)};
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    const QPixmap beeld = pixmap();
    const QRect vlak = contentsRect();
    if (beeld.isNull() || vlak.height() >= beeld.height()) {
      QLabel::paintEvent(e);
      return;
    }
    // QLabel's own painting would draw the picture unscaled as well, so only the frame is painted
    // here.
    QFrame::paintEvent(e);  // the frame
    // A 200 x 300 picture in a 200 x 150 area becomes 100 x 150, centred below.
    const QSize maat = beeld.size().scaled(vlak.size(), Qt::KeepAspectRatio);
    QRect doel(QPoint(0, 0), maat);
    doel.moveCenter(vlak.center());
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(doel, beeld);
  }
};

// The drawing `naam` into `label`; false when the drawing is missing.
bool VulUitlegLabel(QLabel* label, const std::string& naam, int TaalKeuzeNr, const char* objectNaam) {
  const std::string pad = UitlegPlaatje(naam, TaalKeuzeNr);
  if (pad.empty()) return false;
  QImageReader lezer(Q(pad));
  const QImage beeld = lezer.read();
  label->setObjectName(objectNaam);
  label->setProperty("plaatje", Q(pad));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A file that cannot be decoded still counts as present: the label has its name, path and frame,
  // but no picture.
  if (!beeld.isNull()) label->setPixmap(QPixmap::fromImage(beeld));
  return true;
}

}  // namespace

QLabel* MaakUitlegLabel(QWidget* ouder, const std::string& naam, int TaalKeuzeNr, const char* objectNaam) {
  auto* label = new QLabel(ouder);
  if (VulUitlegLabel(label, naam, TaalKeuzeNr, objectNaam)) return label;
  delete label;
  return nullptr;
}

QLabel* PlaatsUitlegPlaatje(QWidget* venster, QBoxLayout* plek, int TaalKeuzeNr) {
  if (!venster || !plek) return nullptr;
  const std::string naam = UitlegPlaatjeVan(venster->objectName().toStdString());
  if (naam.empty()) return nullptr;
  auto* label = new KrimpendPlaatje(venster);
  if (!VulUitlegLabel(label, naam, TaalKeuzeNr, TaalKeuzeNr == 1 ? "Image1" : "Image2")) {
    delete label;
    return nullptr;
  }
  plek->addWidget(label, 0, Qt::AlignHCenter);
  return label;
}
