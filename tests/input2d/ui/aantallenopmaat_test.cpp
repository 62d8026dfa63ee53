// The node and bar tables of both dimensions: an OK that raised or lowered the count leaves
// every table of the model at its count (model/tabellenopmaat.h), whatever the window wrote
// by hand, so that the other windows and the calculation may read any number up to it.

#include <QPointer>
#include <gtest/gtest.h>

#include <string>

#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/stavenvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "input3d/ui/knopenvenster3d.h"
#include "model/tabellenopmaat.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/vensterdiensten.h"

namespace aantallenopmaat_test {
namespace {

class AantallenOpMaat : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: no main window here.
  VensterDiensten diensten;
  // Four nodes, the last one loose, and two bars, with a node load in every dimension; the
  // tables as the builder leaves them, many short of their counts.
  void Raam(bool drieD) {
    if (drieD) {
      kvtest3d::ModelBouwer3D b;
      for (double x : {0.0, 3.0, 6.0, 9.0}) b.Knoop(x, 0, 0);
      b.Staaf(1, 2, 2e8, 8e7, 1e-2, 1e-5, 1e-4, 1e-4);
      b.Staaf(2, 3, 2e8, 8e7, 1e-2, 1e-5, 1e-4, 1e-4);
      b.Inklemming(1);
      b.KnoopLast(1, 3, {0, 0, -5, 0, 0, 0});
      doc.model() = b.m;
      doc.model().ProgrammaModus = "Kalvo3D";
    } else {
      kvtest::ModelBouwer2D b;
      for (double x : {0.0, 3.0, 6.0, 9.0}) b.Knoop(x, 0);
      b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
      b.Staaf(2, 3, 2e8, 1e-2, 1e-4);
      b.Inklemming(1);
      b.KnoopLast(1, 3, 0, -5, 0);
      doc.model() = b.m;
    }
    doc.model().Eenheden = {1, 1};
    doc.sessie().GoedeCoordinaten = true;
  }
  TabelVenster* Open(bool drieD, bool knopen) {
    TabelVenster* w = nullptr;
    if (!knopen)
      w = new StavenVenster(doc, diensten, shell);
    else if (drieD)
      w = new KnopenVenster3D(doc, shell);
    else
      w = new KnopenVenster2D(doc, diensten, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(AantallenOpMaat, OKNaEenAndereTelling) {
  for (bool drieD : {false, true})
    for (bool knopen : {true, false})
      for (const char* aantal : {"6", "3", "1"}) {
        SCOPED_TRACE(std::string(drieD ? "3D " : "2D ") + (knopen ? "nodes " : "bars ") + aantal);
        Raam(drieD);
        ASSERT_NE(TabelBuitenMaat(doc.model()), "");
        const int voor = knopen ? doc.model().AantalKnopen : doc.model().AantalStaven;
        QPointer<TabelVenster> w = Open(drieD, knopen);
        Aantal(w, aantal);
        if (knopen)  // a new node needs a place of its own
          for (int knoop = voor + 1; knoop <= doc.model().AantalKnopen; ++knoop)
            Grid(w)->Typ(1, knoop, QString::number(10 * knoop));
        if (!knopen) {  // a new bar needs its nodes, joining two nodes no other bar joins
          const char* paren[][2] = {{"1", "3"}, {"1", "4"}, {"2", "4"}, {"3", "4"}};
          for (int staaf = voor + 1; staaf <= doc.model().AantalStaven; ++staaf) {
            Grid(w)->Typ(1, staaf, paren[staaf - voor - 1][0]);
            Grid(w)->Typ(2, staaf, paren[staaf - voor - 1][1]);
          }
        }
        Klik(w, "BitBtn1");
        ASSERT_TRUE(w.isNull()) << (shell.Berichten().empty() ? "" : shell.Berichten().back().tekst);
        const int na = knopen ? doc.model().AantalKnopen : doc.model().AantalStaven;
        EXPECT_NE(na, voor);
        EXPECT_EQ(TabelBuitenMaat(doc.model()), "");
      }
}

}  // namespace
}  // namespace aantallenopmaat_test
