// The envelope window (TForm75) with its case dialog (TForm76), the bar series window
// (TForm55) with the per-bar window it opens, and the graphical-envelope case dialog
// (TOmhulTotSetUp): the proposed lists, a refused list that changes nothing, the pages they
// draw, the settings they leave alone.
#include "plot2d/ui/omhullendenvenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "loads2d/ui/lastenhulp.h"
#include "plot2d/ui/omhullendegevallenvenster.h"
#include "plot2d/ui/omhullendenkeuzevenster.h"
#include "plot2d/ui/staafdiagramprintvenster.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot2d/ui/stavenreeksvenster.h"
#include "solver2d/berekening2d.h"
#include "support/kind.h"
#include "support/rekenresultaten.h"
#include "support/testhulp.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace omhullendenvenster_test {
namespace {

using kvtest::T;

class OmhullendenVensters : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<OmhullendenVenster*>(w) || qobject_cast<OmhullendenKeuzeVenster*>(w) ||
          qobject_cast<StavenreeksVenster*>(w) || qobject_cast<StaafDiagramVenster*>(w) ||
          qobject_cast<OmhullendeGevallenVenster*>(w))
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kvtest::LastVensterTest::TearDown();
  }
  // The ten-bar beam hinged at its ends, a load in every case; calculated.
  void Bereken(int gevallen) {
    auto b = kvtest::TienStaven(gevallen);
    b.Scharnier(1);
    b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
    for (int g = 1; g <= gevallen; ++g) b.Verdeeld(g, 5, 10.0 * g, 10.0 * g);
    doc.model() = b.m;
    doc.model().StatischeBerekening = true;
    auto r = std::make_shared<Resultaten2D>();
    ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
    doc.ZetResultaten(kvtest::Statisch2D(r));
  }
  template <class V>
  static std::vector<std::string> Teksten(V* v) {
    OpnameCanvas c(1000, 600);
    PlotToestand2D p;
    KiesTekenGebied(p, 1000, 600);
    v->TekenOp(c, p);
    return c.Teksten();
  }
  static bool Heeft(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
};

TEST_F(OmhullendenVensters, OpentMetAlleBasisGevallenEnTekentDeKrachten) {
  Bereken(3);
  instellingen().Regenboogkleuren = true;
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  v->resize(1000, 700);
  QApplication::processEvents();
  EXPECT_EQ(v->objectName(), "TForm75");
  EXPECT_EQ(v->Gevallen(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(v->TekstComb(), "1-3,");
  v->KiesStaaf(5);
  EXPECT_EQ(v->StaafNr(), 5);
  const auto t = Teksten(v);
  EXPECT_TRUE(Heeft(t, "Beam no.:   5"));
  EXPECT_TRUE(Heeft(t, "1-3,"));
  // Drawing an envelope leaves the stored rainbow setting alone.
  EXPECT_TRUE(instellingen().Regenboogkleuren);
  v->KiesStaaf(99);
  EXPECT_EQ(v->StaafNr(), 10);  // kept within the bars
  EXPECT_TRUE(shell.Teksten().empty());
}

TEST_F(OmhullendenVensters, GeweigerdeLijstVerandertNiets) {
  Bereken(3);
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  v->Button1Click();
  auto* d = OpenVenster<OmhullendenKeuzeVenster>();
  ASSERT_NE(d, nullptr);
  auto* edit = kvtest::Kind<QLineEdit>(d, "Edit2");
  EXPECT_EQ(edit->text(), "1-3");
  edit->setText("1,3-6");
  EXPECT_FALSE(d->BitBtn1Click());
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"At the input of the load cases there is one larger than the "
                                                      "number of BASE load cases = 3"});
  EXPECT_EQ(v->Gevallen(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(v->TekstComb(), "1-3,");
  EXPECT_EQ(OpenVenster<OmhullendenKeuzeVenster>(), d);  // stays open
  edit->setText("3-2");
  EXPECT_TRUE(d->BitBtn1Click());
  EXPECT_EQ(v->Gevallen(), (std::vector<int>{3, 2}));
  EXPECT_EQ(v->TekstComb(), "3-2,");
}

TEST_F(OmhullendenVensters, CombinatiesNietMetSlappeTrekstaaf) {
  // Two cases and one combination; bar 4 tension-only. Taking part in every case it allows
  // the combinations (the beam carries no normal force); left out in case 2 it does not:
  // the warning 4082 and no combinations to choose.
  Bereken(2);
  doc.model().AantalCombinaties = 1;
  doc.model().AantalBasisBelastingenInCombinatie = {2};
  doc.model().CombinatieBasisBelastingen = {{1, 2}};
  doc.model().CombinatieFactoren = {{1.0, 1.0}};
  doc.model().StEig.Draad[3].DraadVormigeStaaf = true;
  doc.model().StEig.Draad[3].StaafNietAanwezig = {false, false};
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  v->Button1Click();
  EXPECT_TRUE(kvtest::Kind<QRadioButton>(OpenVenster<OmhullendenKeuzeVenster>(), "RadioButton1")->isEnabled());
  EXPECT_TRUE(shell.Teksten().empty());
  doc.model().StEig.Draad[3].StaafNietAanwezig = {false, true};
  v->Button1Click();
  EXPECT_FALSE(kvtest::Kind<QRadioButton>(OpenVenster<OmhullendenKeuzeVenster>(), "RadioButton1")->isEnabled());
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4082)});
}

TEST_F(OmhullendenVensters, KeuzeVenstersOpenenWaarZeGeslotenWerden) {
  Bereken(2);
  const QPoint plaats(60, 70);
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  v->Button1Click();
  OpenVenster<OmhullendenKeuzeVenster>()->move(plaats);
  OpenVenster<OmhullendenKeuzeVenster>()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  v->Button1Click();
  EXPECT_EQ(OpenVenster<OmhullendenKeuzeVenster>()->pos(), plaats);

  auto* d = OmhullendeGevallenVenster::Open(doc, diensten, nullptr, shell);
  d->move(plaats + QPoint(5, 8));
  kvtest::Kind<QPushButton>(d, "BitBtn2")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OmhullendeGevallenVenster::Open(doc, diensten, nullptr, shell)->pos(), plaats + QPoint(5, 8));
}

TEST_F(OmhullendenVensters, AfdrukkenPerStaafOfAlleStaven) {
  // The print choices of the envelope window: the bar shown is one job, every bar one job
  // each, then bar 1 shown; the window's close closes them.
  Bereken(2);
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  v->KiesStaaf(4);
  kvtest::TijdelijkeMap map;
  v->print.printerAanwezig = [] { return true; };
  v->print.printDialoog = [](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    return true;
  };
  std::vector<int> taken;
  v->print.voorTaak = [&](QPrinter& p, int staaf) {
    taken.push_back(staaf);
    p.setOutputFileName(QString::fromStdString(map.bestand("staaf" + std::to_string(staaf) + ".pdf")));
  };
  struct Geval { const char* knop; std::vector<int> taken; int daarna; };
  for (const Geval& g : {Geval{"RadioButton1", {4}, 4}, Geval{"RadioButton2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1}}) {
    SCOPED_TRACE(g.knop);
    taken.clear();
    v->AfdrukkenClick();
    auto* keuze = OpenVenster<StaafDiagramPrintVenster>();
    ASSERT_NE(keuze, nullptr);
    EXPECT_EQ(keuze->parentWidget(), v);
    kvtest::Kind<QRadioButton>(keuze, g.knop)->setChecked(true);
    keuze->BitBtn1Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(taken, g.taken);
    EXPECT_EQ(v->StaafNr(), g.daarna);
    EXPECT_FALSE(v->Printen());
    EXPECT_TRUE(std::filesystem::exists(map.bestand("staaf" + std::to_string(g.taken.back()) + ".pdf")));
  }
  v->AfdrukkenClick();
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<StaafDiagramPrintVenster>(), nullptr);
}

TEST_F(OmhullendenVensters, GeenKnopAfgesnedenInHetWerkblad) {
  // In a workspace of a 1366 × 768 screen the envelope window and the per-bar window open
  // wide enough for every button and choice of their tool bars.
  Bereken(3);
  QMdiArea werkblad;
  werkblad.resize(1366, 700);
  werkblad.show();
  const auto heel = [](QWidget* w) {
    for (QAbstractButton* k : w->findChildren<QAbstractButton*>()) {
      if (!k->isVisible()) continue;
      EXPECT_GE(k->width(), k->sizeHint().width()) << k->objectName().toStdString();
    }
  };
  auto* v = OmhullendenVenster::Open(doc, diensten, &werkblad, shell);
  QApplication::processEvents();
  heel(v);
  auto* r = StavenreeksVenster::Open(doc, diensten, &werkblad, shell);
  ASSERT_TRUE(r->BitBtn1Click());
  QApplication::processEvents();
  heel(OpenVenster<StaafDiagramVenster>());
  r->close();
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(OmhullendenVensters, StavenreeksVoorstelEnOpen) {
  Bereken(1);
  std::vector<bool> menu;  // the per-bar items told that a window opened (true) or closed
  diensten.StaafDiagramMenuStaat = [&menu](bool open) { menu.push_back(open); };
  auto* r = StavenreeksVenster::Open(doc, diensten, nullptr, shell);
  EXPECT_TRUE(menu.empty());  // the series window alone leaves the items as they are
  EXPECT_EQ(kvtest::Kind<QLineEdit>(r, "Edit1")->text(), "1-10");
  EXPECT_EQ(kvtest::Kind<QLabel>(r, "Label4")->text(), "10");
  EXPECT_EQ(StavenreeksVenster::Actief(), nullptr);
  // A 0 in the list and an empty list are refused; nothing opens.
  struct Geval { const char* tekst; std::string melding; };
  for (const Geval& g : {Geval{"0,3", T(1123)}, Geval{"", T(9520)}}) {
    shell.Wis();
    kvtest::Kind<QLineEdit>(r, "Edit1")->setText(g.tekst);
    EXPECT_FALSE(r->BitBtn1Click());
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{g.melding});
    EXPECT_EQ(OpenVenster<StaafDiagramVenster>(), nullptr);
  }
  kvtest::Kind<QLineEdit>(r, "Edit1")->setText("10-7");
  ASSERT_TRUE(r->BitBtn1Click());
  EXPECT_EQ(r->Staven(), (std::vector<int>{10, 9, 8, 7}));
  auto* per = OpenVenster<StaafDiagramVenster>();
  ASSERT_NE(per, nullptr);
  EXPECT_TRUE(Heeft(Teksten(per), "Beams: 10-7"));
  EXPECT_EQ(menu, std::vector<bool>{true});  // the per-bar window turned them off
  // Closing the series window ends the mode, closes the per-bar window and turns the items
  // on again.
  menu.clear();
  r->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<StaafDiagramVenster>(), nullptr);
  EXPECT_EQ(StavenreeksVenster::Actief(), nullptr);
  ASSERT_FALSE(menu.empty());
  EXPECT_FALSE(menu.back());
  // Also when no per-bar window was opened (the items turned off by the 3D result chooser).
  menu.clear();
  StavenreeksVenster::Open(doc, diensten, nullptr, shell)->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(menu, std::vector<bool>{false});
}

TEST_F(OmhullendenVensters, GrafischeOmhullendenAlleenNaGoedeLijsten) {
  Bereken(3);
  TEnveloppesGrafisch& e = doc.sessie().EnveloppesGrafisch;
  e.NGELIJKOmhulling = {1, 2, 3};
  e.BASISBelastingenTekst = "1-3";
  auto* d = OmhullendeGevallenVenster::Open(doc, diensten, nullptr, shell);
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(d, "Edit1")->isEnabled());  // no combinations
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("2-");
  EXPECT_FALSE(d->BitBtn1Click());
  EXPECT_EQ(e.NGELIJKOmhulling, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(e.BASISBelastingenTekst, "1-3");
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("3,1");
  EXPECT_TRUE(d->BitBtn1Click());
  EXPECT_EQ(e.NGELIJKOmhulling, (std::vector<int>{3, 1}));
  EXPECT_EQ(e.AantalBelGevalOmHul, 1);
  EXPECT_EQ(e.BASISBelastingenTekst, "3,1");
}

}  // namespace
}  // namespace omhullendenvenster_test
