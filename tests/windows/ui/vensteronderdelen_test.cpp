// The small visual parts of the start window and the hints: the raised label's angle, the
// picture that circles its control, and the tinted hint's transparency and blend.
#include <QApplication>
#include <QEnterEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <stdexcept>

#include "windows/ui/cirkelendplaatje.h"
#include "windows/ui/doorzichtigehint.h"
#include "windows/ui/label3d.h"
#include "windows/ui/stringgrid.h"

namespace vensteronderdelen_test {
namespace {

TEST(Label3D, HoekTussenNulEn360) {
  struct Geval { int in, uit; };
  for (const Geval g : {Geval{-10, 350}, Geval{720, 360}, Geval{0, 0}, Geval{360, 360}, Geval{-370, 350}, Geval{45, 45}}) {
    Label3D l;
    l.SetEscapement(g.in);
    EXPECT_EQ(l.Escapement(), g.uit) << g.in;
  }
}

TEST(Label3D, LinkOnderstreeptEnRoodZolangDeMuisErBovenIs) {
  Label3D l;
  l.SetLabelStyle(Label3D::lsWWWAddress);
  QPalette p = l.palette();
  p.setColor(l.foregroundRole(), Qt::blue);
  l.setPalette(p);
  QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&l, &in);
  EXPECT_TRUE(l.font().underline());
  EXPECT_EQ(l.palette().color(l.foregroundRole()), QColor(Qt::red));
  QEvent uit(QEvent::Leave);
  QApplication::sendEvent(&l, &uit);
  EXPECT_FALSE(l.font().underline());
  EXPECT_EQ(l.palette().color(l.foregroundRole()), QColor(Qt::blue));
}

// A 10 by 10 picture in a 40 by 30 control (maxX = 30, maxY = 20), not animated.
void ZetOp(CirkelendPlaatje& c, int g) {
  c.SetAnimate(false);
  c.resize(40, 30);
  QPixmap p(10, 10);
  p.fill(Qt::red);
  c.SetPicture(p);
  c.SetInitialCorner(CirkelendPlaatje::icTopLeft);
  c.SetGranularity(g);
}

std::vector<QPoint> Tikken(CirkelendPlaatje& c, std::size_t n) {
  std::vector<QPoint> r;
  for (std::size_t i = 0; i < n; ++i) {
    c.Tik();
    r.push_back(c.ImageOffset());
  }
  return r;
}

TEST(CirkelendPlaatje, MetDeKlokMeeBijPlusDrie) {
  // 3 px per tick; the last step of an edge is clamped to its corner; back at the start.
  const std::vector<QPoint> verwacht = {
      {3, 0},   {6, 0},   {9, 0},   {12, 0},  {15, 0},  {18, 0},  {21, 0},  {24, 0},  {27, 0},  {30, 0},
      {30, 3},  {30, 6},  {30, 9},  {30, 12}, {30, 15}, {30, 18}, {30, 20},
      {27, 20}, {24, 20}, {21, 20}, {18, 20}, {15, 20}, {12, 20}, {9, 20},  {6, 20},  {3, 20},  {0, 20},
      {0, 17},  {0, 14},  {0, 11},  {0, 8},   {0, 5},   {0, 2},   {0, 0}};
  CirkelendPlaatje c;
  ZetOp(c, 3);
  EXPECT_EQ(Tikken(c, verwacht.size()), verwacht);
}

TEST(CirkelendPlaatje, TegenDeKlokInBijMinDrie) {
  CirkelendPlaatje c;
  ZetOp(c, -3);
  // From the top-left corner down the left edge, then right along the bottom, up the right
  // edge and left along the top.
  const auto r = Tikken(c, 34);
  EXPECT_EQ(r[0], QPoint(0, 3));
  EXPECT_EQ(r[6], QPoint(0, 20));
  EXPECT_EQ(r[7], QPoint(3, 20));
  EXPECT_EQ(r[16], QPoint(30, 20));
  EXPECT_EQ(r[17], QPoint(30, 17));
  EXPECT_EQ(r[23], QPoint(30, 0));
  EXPECT_EQ(r[24], QPoint(27, 0));
  EXPECT_EQ(r[33], QPoint(0, 0));
}

TEST(DoorzichtigeHint, TransparantieBuitenNulTot100Geweigerd) {
  QMainWindow w;
  DoorzichtigeHint h(&w);
  EXPECT_EQ(h.Transparency(), 30);
  try {
    h.SetTransparency(101);
    FAIL() << "101 accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid transparency percentage value.");
  }
  EXPECT_THROW(h.SetTransparency(-1), std::invalid_argument);
  EXPECT_EQ(h.Transparency(), 30);
  h.SetTransparency(100);
  EXPECT_EQ(h.Transparency(), 100);
  EXPECT_THROW(DoorzichtigeHint(nullptr), std::invalid_argument);
}

TEST(DoorzichtigeHint, MengingPerKanaal) {
  QImage scherm(2, 1, QImage::Format_RGB32);
  scherm.setPixel(0, 0, qRgb(200, 100, 0));
  scherm.setPixel(1, 0, qRgb(0, 0, 255));
  const QColor geel(255, 255, 0);
  // 100: the screen unchanged; 0: the plain colour; 20: (80 * c + 20 * s) / 100, truncated.
  EXPECT_EQ(DoorzichtigBeeld::Meng(scherm, geel, 100).pixel(0, 0), qRgb(200, 100, 0));
  EXPECT_EQ(DoorzichtigBeeld::Meng(scherm, geel, 0).pixel(1, 0), qRgb(255, 255, 0));
  EXPECT_EQ(DoorzichtigBeeld::Meng(scherm, geel, 20).pixel(0, 0), qRgb(244, 224, 0));
  EXPECT_EQ(DoorzichtigBeeld::Meng(scherm, geel, 20).pixel(1, 0), qRgb(204, 204, 51));
}

TEST(DoorzichtigeHint, ZonderSchermbeeldDeEffenKleurOpHetBureaublad) {
  QMainWindow w;
  DoorzichtigeHint h(&w);
  h.TranspColor = Qt::yellow;
  auto* v = h.Venster();
  const QRect r = v->CalcHintRect(300, "Een hint");
  EXPECT_EQ(r.width(), QFontMetrics(h.Font).boundingRect(QRect(0, 0, 300, 1000), Qt::TextWordWrap, "Een hint").width() + 10);
  v->ActivateHint(QRect(QPoint(100000, 100000), r.size()), "Een hint");
  ASSERT_FALSE(v->Achtergrond().isNull());
  EXPECT_EQ(v->Achtergrond().pixel(0, 0), QColor(Qt::yellow).rgb());
  // Kept on the desktop.
  const QRect bureau = v->screen()->geometry();
  EXPECT_TRUE(bureau.contains(v->geometry())) << v->geometry().x() << "," << v->geometry().y();
  v->hide();
}

// The hint window shows what the pointer rests on: a grid's own cell, column heading and
// row-number hints, the grid's hint over a cell without one, nothing where nothing has one.
TEST(DoorzichtigeHint, ToontDeHintVanCelKolomEnRijnummerInEenTabel) {
  QMainWindow w;
  auto* g = new StringGrid(&w);
  w.setCentralWidget(g);
  g->SetFixedCols(1);
  g->SetColCount(3);
  g->SetRowCount(4);
  for (int k = 1; k < 3; ++k)
    for (int r = 0; r < 4; ++r) g->SetCells(k, r, QString::number(k * 10 + r));
  g->setToolTip("Tabel");
  g->ZetNummerHint("Rij slepen");
  g->item(1, 0)->setToolTip("Lengte staaf 2");
  g->horizontalHeaderItem(1)->setToolTip("Kolom Y");
  w.resize(500, 300);
  w.show();
  DoorzichtigeHint h(&w);
  h.SetEnabled(true);
  const auto hint = [&](QWidget* onder, QPoint pos) {
    h.Venster()->hide();
    QHelpEvent e(QEvent::ToolTip, pos, onder->mapToGlobal(pos));
    QApplication::sendEvent(onder, &e);
    return h.Venster()->isVisible() ? h.Venster()->Tekst() : QString("(geen)");
  };
  QWidget* cellen = g->viewport();
  EXPECT_EQ(hint(cellen, g->visualItemRect(g->item(1, 0)).center()), "Lengte staaf 2");
  EXPECT_EQ(hint(cellen, g->visualItemRect(g->item(2, 1)).center()), "Tabel");
  QHeaderView* kop = g->horizontalHeader();
  const QPoint kolom(kop->sectionViewportPosition(1) + kop->sectionSize(1) / 2, kop->height() / 2);
  EXPECT_EQ(hint(kop->viewport(), kolom), "Kolom Y");
  const QPoint kolom0(kop->sectionViewportPosition(0) + 2, kop->height() / 2);
  EXPECT_EQ(hint(kop->viewport(), kolom0), "Tabel");
  QHeaderView* nummers = g->verticalHeader();
  const QPoint rij(nummers->width() / 2, nummers->sectionViewportPosition(2) + nummers->sectionSize(2) / 2);
  EXPECT_EQ(hint(nummers->viewport(), rij), "Rij slepen");
  // A window without a hint anywhere under the pointer shows none.
  g->setToolTip(QString());
  EXPECT_EQ(hint(cellen, g->visualItemRect(g->item(2, 1)).center()), "(geen)");
  h.SetEnabled(false);
}

}  // namespace
}  // namespace vensteronderdelen_test
