#include "windows/ui/qtshell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
// Hands the modal box to `doe` as soon as it shows, and counts in `gezien` that it did. The
// test asserts at its own line on what `doe` recorded: a box that never shows, or a modal
// window that is no box, must not hang the test. After five seconds without a box every
// modal window still open is closed, so the call under test returns and its line fails.
void BijDeBox(std::function<void(QMessageBox&)> doe, int& gezien) {
  auto* klok = new QTimer;
  auto begin = std::make_shared<QElapsedTimer>();
  begin->start();
  QObject::connect(klok, &QTimer::timeout, [klok, begin, doe = std::move(doe), &gezien] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      klok->stop();
      klok->deleteLater();
      ++gezien;
      doe(*box);
      return;
    }
    if (begin->elapsed() < 5000) return;
    klok->stop();
    klok->deleteLater();
    for (QWidget* open : QApplication::topLevelWidgets()) {
      if (!open->isVisible() || !open->isModal()) continue;
      if (auto* d = qobject_cast<QDialog*>(open))
        d->reject();
      else
        open->hide();
    }
  });
  klok->start(10);
}

// Presses the given button of the modal box as soon as it shows; a box without that button
// is closed as it stands (the answer the test then reads is not the one it asked for).
void DrukStraks(QMessageBox::StandardButton knop, int& gezien) {
  BijDeBox(
      [knop](QMessageBox& box) {
        if (QAbstractButton* b = box.button(knop))
          b->click();
        else
          box.close();
      },
      gezien);
}
}  // namespace

TEST(QtShell, KnoppenGevenHetJuisteAntwoord) {
  QtShell s;
  int gezien = 0;
  DrukStraks(QMessageBox::No, gezien);
  EXPECT_EQ(s.Box(BoxSoort::Vraag, "Doorgaan?", BoxKnoppen::JaNee, {}), BoxAntwoord::Nee);
  DrukStraks(QMessageBox::Cancel, gezien);
  EXPECT_FALSE(s.VraagOKAnnuleren("Geen opleggingen"));
  DrukStraks(QMessageBox::Ok, gezien);
  EXPECT_TRUE(s.VraagOKAnnuleren("Geen opleggingen"));
  EXPECT_EQ(gezien, 3);
}

// The box's buttons in the program's language.
TEST(QtShell, KnoppenInDeTaalVanHetProgramma) {
  const int vorige = instellingen().TaalOffset;
  QtShell s;
  for (const int taal : {10000, 30000}) {
    instellingen().TaalOffset = taal;
    std::vector<QString> teksten;
    int gezien = 0;
    BijDeBox(
        [&teksten](QMessageBox& box) {
          for (auto knop : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            teksten.push_back(box.button(knop) ? box.button(knop)->text() : QString("(none)"));
          box.close();
        },
        gezien);
    s.Box(BoxSoort::Vraag, "?", BoxKnoppen::JaNeeAnnuleren, {});
    EXPECT_EQ(gezien, 1);
    const std::vector<QString> verwacht = taal == 10000 ? std::vector<QString>{"Ja", "Nee", "&Annuleer"}
                                                        : std::vector<QString>{"Ja", "Nein", "&Abbrechen"};
    EXPECT_EQ(teksten, verwacht) << taal;
  }
  instellingen().TaalOffset = vorige;
}

// Presses Enter in the modal box as soon as it shows.
void EnterStraks(int& gezien) {
  BijDeBox([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, gezien);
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
  int gezien = 0;
  for (const Geval& g : gevallen) {
    EnterStraks(gezien);
    EXPECT_EQ(s.BoxMetStandaard(BoxSoort::Waarschuwing, "Weg?", g.knoppen, g.standaard, {}), g.standaard);
  }
  EnterStraks(gezien);
  EXPECT_FALSE(s.VraagJaNeeStandaardNee("Knopen samenvoegen?"));
  EXPECT_EQ(gezien, 6);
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
    int gezien = 0;
    BijDeBox(
        [&boxBovenaan](QMessageBox& box) {
          boxBovenaan = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
          box.close();
        },
        gezien);
    s.Informatie("Voorbeeld geladen");
    EXPECT_EQ(gezien, 1);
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

namespace qtshell_test {
namespace {

// A box whose title is longer than its text needs: the box is as wide as the title needs,
// and no wider than the screen; a text so long that, wrapped at half the screen's width, it
// would run below the screen, wraps across the screen and the box stays on it.
TEST(QtShell, BoxHoudtZijnTitelHeelEnZijnTekstOpHetScherm) {
  QtShell s;
  int gezien = 0;
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  struct Geval {
    const char* naam;
    std::string titel, tekst;
  };
  std::string lang;
  for (int i = 0; i < 120; ++i) lang += "beam no. " + std::to_string(i) + " is spring supported; ";
  const Geval gevallen[] = {
      {"korte tekst, lange titel", "Kalvoran3D (3 dimensional frame program) Version: 10.60", "Save it first?"},
      {"tekst breder dan het scherm", "Kalvoran3D (3 dimensional frame program) Version: 10.60", lang},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    int breedte = 0, nodig = 0;
    QRect kader;
    BijDeBox(
        [&](QMessageBox& box) {
          QApplication::processEvents();  // the library's second round of its size
          breedte = box.width();
          nodig = TitelBreedte(&box);
          kader = box.geometry();
          box.close();
        },
        gezien);
    s.Box(BoxSoort::Informatie, g.tekst, BoxKnoppen::OK, g.titel);
    EXPECT_GE(breedte, std::min(nodig, scherm.width() - 16));
    EXPECT_LE(breedte, scherm.width());
    EXPECT_TRUE(scherm.contains(kader));
  }
  EXPECT_EQ(gezien, 2);
}

}  // namespace
}  // namespace qtshell_test
