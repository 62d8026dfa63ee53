#pragma once
// The fixture of the design-check data window tests: three concrete bars of 0.2 by 0.3 m
// (A = 0.06, I = 0.00045) in kN and m, a recording shell, and short ways to press a mark
// cell, type into a field and save and reopen the model.

#include <QLineEdit>
#include <QTableWidget>

#include "barprops/ui/gegevensvenster.h"
#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace kvtest {

class GegevensVensters : public TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    ModelBouwer2D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
    // A = 0.06, I = 0.00045: a rectangle of 0.2 by 0.3.
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 3e7, 0.06, 0.00045);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening = true;
    doc.model() = b.m;
    instellingen().UitvoerEmachtFormaat = false;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<GegevensVenster*>(w)) delete w;
    TabelVensterTest::TearDown();
  }
  /// The model as a saved and reopened 2D file gives it back.
  Model Heropend() const {
    const ModelLeesResultaat r = LeesModel2D(InvoerTekst2D(doc.model()));
    EXPECT_TRUE(r.Volledig());
    return r.model;
  }
  static void Zet(QLineEdit* e, const char* tekst) {
    e->selectAll();
    QTest::keyClicks(e, tekst);
  }
  /// Presses a mark cell of a grid.
  static void Druk(StringGrid* g, int kol, int rij) {
    const QRect r = g->visualRect(g->model()->index(rij - g->FixedRows(), kol - g->FixedCols()));
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
  }
};

}  // namespace kvtest
