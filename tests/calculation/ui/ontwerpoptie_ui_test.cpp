// The design optimisation through the start dialog: the pass limit field shown for the
// optimisation with recalculation (a value below 1 refused and replaced by 1000), the pass
// shown in the progress window, and the chosen sections taken into the model in memory,
// which then differs from its file. The beam: 6 m, q = 20 kN/m, σ = M/W ≤ 235 N/mm² needs
// W ≥ 383 cm³: IPE 270 (428.9 cm³) of IPE 200, 240, 270, 300.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "calculation/berekeningsweg.h"
#include "calculation/ui/startberekeningvenster.h"
#include "calculation/ui/voortgangsvenster.h"
#include "core/opnameshell.h"
#include "files/recentbestanden.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "solver2d/berekening2d.h"
#include "startvenstertest.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"

namespace ontwerpoptie_ui_test {
namespace {

struct Ipe {
  const char* naam;
  double A, I, W;  // cm², cm⁴, cm³
};
constexpr Ipe kLijst[] = {{"IPE 200", 28.48, 1943, 194.3},
                          {"IPE 240", 39.12, 3892, 324.3},
                          {"IPE 270", 45.95, 5790, 428.9},
                          {"IPE 300", 53.81, 8356, 557.1}};

Model Ligger() {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.SpanningsBerekening2D = true;
  b.Knoop(0, 0);
  b.Knoop(6, 0);
  b.Staaf(1, 2, 2.1e8, 28.48e-4, 1943e-8);
  auto& se = b.m.StEig.SE[0];
  se[4] = se[5] = 194.3e-6, se[8] = 235, se[9] = -235;
  b.m.StEig.STAAFTYPE = {"IPE 200", ""};
  b.Oplegging(1, 0, 0, VrijeWaarde);
  b.Oplegging(2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 20, 20);
  TOntwerpOptie& o = b.m.OntwerpOptie;
  o.Ingeschakeld = o.Herberekening = true;
  o.Aantal = 4;
  o.Beschrijving.assign(5, "");
  o.Eigenschappen2D.assign(5, {});
  o.Actief.assign(5, true);
  for (int e = 1; e <= 4; ++e) {
    const Ipe& p = kLijst[e - 1];
    o.Beschrijving[e] = p.naam;
    o.Eigenschappen2D[e] = {p.A * 1e-4, p.I * 1e-8, p.W * 1e-6, p.W * 1e-6, 1.1, 0};
  }
  b.m.StEig.AanTePassenBijOntwerpoptie.assign(2, true);
  return b.m;
}

class OntwerpVensters : public StartVensterTest {
 protected:
  StartBerekeningVenster* OpenDialoog(const std::string& uitvoer) {
    StartBerekeningVenster::Omgeving o = Omgeving(uitvoer);
    o.toonRapport = [](const std::string&) {};
    return StartBerekeningVenster::Open(o);
  }
};

TEST_F(OntwerpVensters, PasLimietPassenEnSectiesInHetModel) {
  doc.model() = Ligger();
  doc.sessie().InvoerGewijzigd = false;
  const std::string uitvoer = map.bestand("ligger.kvu");
  StartBerekeningVenster* d = OpenDialoog(uitvoer);
  ASSERT_FALSE(kvtest::Kind<QLineEdit>(d, "MaskEdit4")->isHidden());
  EXPECT_FALSE(kvtest::Kind<QLabel>(d, "Label9")->isHidden());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit4")->text(), "1000");

  // A limit below 1: replaced by 1000 and nothing runs.
  kvtest::Kind<QLineEdit>(d, "MaskEdit4")->setText("0");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit4")->text(), "1000");
  EXPECT_FALSE(std::filesystem::exists(uitvoer));
  EXPECT_EQ(OpenVenster<StartBerekeningVenster>(), d);

  // The run: the progress window shows the pass.
  QTimer kijk;
  QString pas;
  bool alleenVoortgang = true;  // no other window takes input while the passes run
  QObject::connect(&kijk, &QTimer::timeout, [&] {
    if (!OpenVenster<VoortgangsVenster>()) return;
    if (QApplication::activeModalWidget() != OpenVenster<VoortgangsVenster>()) alleenVoortgang = false;
    if (!kvtest::Kind<QLabel>(OpenVenster<VoortgangsVenster>(), "Label3")->isHidden())
      pas = kvtest::Kind<QLabel>(OpenVenster<VoortgangsVenster>(), "Label3")->text();
  });
  kijk.start(0);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
  kijk.stop();
  QApplication::processEvents();

  ASSERT_TRUE(std::filesystem::exists(uitvoer));
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_FALSE(pas.isEmpty());
  EXPECT_TRUE(alleenVoortgang);
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[0], "IPE 270");
  ExpectRel(doc.model().StEig.SE[0][4], 428.9e-6, 1e-12);
  EXPECT_TRUE(doc.model().StEig.Aangepast[0]);
  EXPECT_TRUE(doc.sessie().InvoerGewijzigd);
  // The results held belong to the sections now in the model: end rotation qL³/24EI.
  ASSERT_TRUE(weg.Resultaten().Statisch2D);
  ExpectRel(std::fabs(weg.Resultaten().Statisch2D->Verplaatsing(0, 1)[2]), 20.0 * 216 / (24 * 2.1e8 * 5790e-8),
            1e-9);
}

TEST_F(OntwerpVensters, ZonderHerberekeningGeenPasLimiet) {
  doc.model() = Ligger();
  doc.model().OntwerpOptie.Herberekening = false;
  StartBerekeningVenster* d = OpenDialoog(map.bestand("x.kvu"));
  EXPECT_TRUE(kvtest::Kind<QLineEdit>(d, "MaskEdit4")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QLabel>(d, "Label9")->isHidden());
  d->AnnulerenClick();
}

}  // namespace
}  // namespace ontwerpoptie_ui_test
