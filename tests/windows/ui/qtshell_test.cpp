#include "windows/ui/qtshell.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "model/model.h"

namespace {
// Presses the given button of the modal box as soon as it shows.
void DrukStraks(QMessageBox::StandardButton knop) {
  QTimer::singleShot(0, [knop] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(knop)->click();
  });
}
}  // namespace

TEST(QtShell, KnoppenGevenHetJuisteAntwoord) {
  QtShell s;
  DrukStraks(QMessageBox::No);
  EXPECT_EQ(s.Box(BoxSoort::Vraag, "Doorgaan?", BoxKnoppen::JaNee, {}), BoxAntwoord::Nee);
  DrukStraks(QMessageBox::Cancel);
  EXPECT_FALSE(s.VraagOKAnnuleren("Geen opleggingen"));
  DrukStraks(QMessageBox::Ok);
  EXPECT_TRUE(s.VraagOKAnnuleren("Geen opleggingen"));
}

// The box's buttons in the program's language.
TEST(QtShell, KnoppenInDeTaalVanHetProgramma) {
  const int vorige = instellingen().TaalOffset;
  QtShell s;
  for (const int taal : {10000, 30000}) {
    instellingen().TaalOffset = taal;
    std::vector<QString> teksten;
    QTimer::singleShot(0, [&teksten] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (auto knop : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        teksten.push_back(box->button(knop)->text());
      box->button(QMessageBox::Cancel)->click();
    });
    s.Box(BoxSoort::Vraag, "?", BoxKnoppen::JaNeeAnnuleren, {});
    const std::vector<QString> verwacht = taal == 10000 ? std::vector<QString>{"Ja", "Nee", "&Annuleer"}
                                                        : std::vector<QString>{"Ja", "Nein", "&Abbrechen"};
    EXPECT_EQ(teksten, verwacht) << taal;
  }
  instellingen().TaalOffset = vorige;
}

// Presses Enter in the modal box as soon as it shows.
void EnterStraks() {
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
  });
}

TEST(QtShell, EnterDruktDeGekozenStandaardknop) {
  // A question whose other answer destroys input gives the safe answer to Enter.
  struct Geval {
    BoxKnoppen knoppen;
    BoxAntwoord standaard;
  };
  const Geval gevallen[] = {{BoxKnoppen::JaNee, BoxAntwoord::Nee},
                            {BoxKnoppen::JaNee, BoxAntwoord::Ja},
                            {BoxKnoppen::OKAnnuleren, BoxAntwoord::Annuleren},
                            {BoxKnoppen::JaNeeAnnuleren, BoxAntwoord::Annuleren},
                            {BoxKnoppen::JaNeeAnnuleren, BoxAntwoord::Ja}};
  QtShell s;
  for (const Geval& g : gevallen) {
    EnterStraks();
    EXPECT_EQ(s.BoxMetStandaard(BoxSoort::Waarschuwing, "Weg?", g.knoppen, g.standaard, {}), g.standaard);
  }
  EnterStraks();
  EXPECT_FALSE(s.VraagJaNeeStandaardNee("Knopen samenvoegen?"));
}

TEST(QtShell, BoxStaatBovenEenVensterDatBovenaanBlijft) {
  // The start window stays on top of the others: a box opened while it shows must not
  // open beneath it (out of sight, holding every input); with no such window the box is
  // an ordinary one.
  QtShell s;
  for (const bool bovenaan : {false, true}) {
    SCOPED_TRACE(bovenaan);
    QWidget start(nullptr, bovenaan ? Qt::Dialog | Qt::WindowStaysOnTopHint : Qt::Dialog);
    start.show();
    bool boxBovenaan = !bovenaan;
    QTimer::singleShot(0, [&boxBovenaan] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      boxBovenaan = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      box->button(QMessageBox::Ok)->click();
    });
    s.Informatie("Voorbeeld geladen");
    EXPECT_EQ(boxBovenaan, bovenaan);
  }
}

TEST(QtShell, VensterOpenZoektOpKlasseNaam) {
  QtShell s;
  QWidget w;
  w.setObjectName("TForm116");
  EXPECT_FALSE(s.VensterOpen("TForm116"));
  w.show();
  EXPECT_TRUE(s.VensterOpen("TForm116"));
  EXPECT_FALSE(s.VensterOpen("TForm51"));
}

TEST(QtShell, HakenKrijgenDeRegels) {
  QtShell s;
  std::vector<std::string> regels;
  s.voortgangHaak = [&](const std::string& r) { regels.push_back(r); };
  s.Voortgang("Assemblage");
  s.Voortgang("Oplossen");
  EXPECT_EQ(regels, (std::vector<std::string>{"Assemblage", "Oplossen"}));
}

TEST(QtShell, ModeAantalDoorDeHaakZonderHaakDeInvoerVanHetVenster) {
  QtShell s;
  EXPECT_EQ(s.VraagModeAantal(true, 5), 10);
  bool drieD = false;
  int maximum = 0;
  s.modeAantalHaak = [&](bool d, int m) -> std::optional<int> {
    drieD = d, maximum = m;
    return std::nullopt;
  };
  EXPECT_EQ(s.VraagModeAantal(true, 5), std::nullopt);
  EXPECT_TRUE(drieD);
  EXPECT_EQ(maximum, 5);
}
