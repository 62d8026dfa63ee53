/*
 * Checks the scaling of a window with its children and fonts by a factor, and the stretching of
 * table columns after a resize. The first call hands back the old frame width through its second
 * argument, the kind of value the column call takes as its reference.
 */
#include "windows/ui/schalingvenster.h"

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SchalingVenster, VensterKinderenEnFontsEenmaalGeschaald) {
  QWidget w;
  w.resize(400, 200);
  QFont f = w.font();
  f.setPixelSize(12);
  w.setFont(f);
  auto* label = new QLabel("x", &w);   // inherits the window's font
  label->setGeometry(10, 20, 100, 30);
  auto* eigen = new QLabel("y", &w);   // a font of its own
  QFont g;
  g.setPixelSize(20);
  eigen->setFont(g);
  const int vooraf = w.frameGeometry().width();
  int oud = -1;
  // Halves round to even. The inherited 12-pixel font must be scaled once: 12 × 1.25 = 15, whereas
  // a second pass over the label would give about 19.
  AanpassenFormaatFormulier(&w, oud, 1.25);
  EXPECT_EQ(oud, vooraf);  // the width before scaling
  EXPECT_EQ(w.size(), QSize(500, 250));
  EXPECT_EQ(label->geometry(), QRect(12, 25, 125, 38));  // 12.5 -> 12, 37.5 -> 38
  EXPECT_EQ(label->font().pixelSize(), 15);
  EXPECT_EQ(w.font().pixelSize(), 15);
  EXPECT_EQ(eigen->font().pixelSize(), 25);

  int niets = 7;
  AanpassenFormaatFormulier(nullptr, niets, 2.0);
  EXPECT_EQ(niets, 7);
}

TEST(SchalingVenster, KolommenBehalveDeEersteVolgenDeBreedte) {
  QWidget w;
  w.resize(400, 300);
  auto* tabel = new QTableWidget(3, 3, &w);
  tabel->setColumnWidth(0, 64);
  tabel->setColumnWidth(1, 64);
  tabel->setColumnWidth(2, 65);
  const int oud = w.frameGeometry().width();
  // resize() sets the size without the frame, so the frame's share is subtracted to make the outer
  // width 5/4 of the old one.
  w.resize(oud * 5 / 4 - (w.frameGeometry().width() - w.width()), 300);
  const double r = static_cast<double>(w.frameGeometry().width()) / oud;
  AanpassenKolomBreedtes(&w, tabel, oud);
  EXPECT_EQ(tabel->columnWidth(0), 64);  // the row-header column keeps its width
  EXPECT_EQ(tabel->columnWidth(1), static_cast<int>(std::nearbyint(64 * r)));
  EXPECT_EQ(tabel->columnWidth(2), static_cast<int>(std::nearbyint(65 * r)));
  // Guards against a ratio of 1, with which the two checks above would pass without any scaling.
  EXPECT_GT(tabel->columnWidth(1), 64);
}

}  // namespace
