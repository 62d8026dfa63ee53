// Field rows in a grid: a caption with a unit after it, a field that only starts at a text,
// a label with a caption of its own, and the place of each row in the grid.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "texts/localizer.h"
#include "windows/ui/veldrijen.h"

namespace veldrijenrooster_test {
namespace {

constexpr int kEngels = 20000;

std::string Engels(int n) { return TResourceLocalizer::Tekst(kEngels, n); }

TEST(VeldRijenRooster, BijschriftMetEenheidBeginwaardeEnLabelMetBijschrift) {
  QWidget w;
  VeldRijen r(&w, kEngels);
  r.Maak({{.naam = "Edit1", .soort = VeldSoort::Invoer, .tekst = 1408, .veld = Beginwaarde(QString("  1.000")),
           .bijschriftAchter = " [m]"},
          {.naam = "Edit2", .soort = VeldSoort::Invoer, .veld = Beginwaarde(QString("0")), .bijschriftAchter = "Xp [kN]"},
          {.naam = "Edit3", .soort = VeldSoort::Invoer, .bijschriftNaam = "Label3"},
          {.naam = "Label5", .soort = VeldSoort::Label, .tekst = 472, .bijschriftNaam = "Label4"},
          {.naam = "Label6", .soort = VeldSoort::Label, .tekst = 472}});
  struct Geval {
    const char* veld;
    QString bijschrift;
  };
  const Geval gevallen[] = {{"Edit1", QString::fromStdString("Range of the envelopes: [m]")},
                            {"Edit2", "Xp [kN]"},
                            {"Edit3", ""},  // the window sets it
                            {"Label5", QString::fromStdString(Engels(472))}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.veld);
    auto* label = qobject_cast<QLabel*>(r.Bijschrift(g.veld));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), g.bijschrift);
  }
  EXPECT_EQ(r.Bijschrift("Edit3")->objectName(), "Label3");
  EXPECT_EQ(r.Bijschrift("Label5")->objectName(), "Label4");
  // The label with a caption of its own shows no caption itself; one without has none.
  EXPECT_EQ(r.Vak<QLabel>("Label5")->text(), "");
  EXPECT_EQ(r.Bijschrift("Label6"), nullptr);
  EXPECT_EQ(r.Vak<QLabel>("Label6")->text().toStdString(), Engels(472));

  // A field that only starts at a text: Schrijf keeps nothing of what was typed, Toon starts it again.
  auto* e = r.Vak<QLineEdit>("Edit1");
  EXPECT_EQ(e->text(), "  1.000");
  e->setText("2.5");
  r.Schrijf();
  r.Toon();
  EXPECT_EQ(e->text(), "  1.000");
}

TEST(VeldRijenRooster, PlaatstBijschriftEnVeldNaastElkaarEnDeRestOverTweeKolommen) {
  QWidget w;
  auto* rooster = new QGridLayout(&w);
  VeldRijen r(&w, kEngels);
  r.Maak({{.naam = "Edit1", .soort = VeldSoort::Invoer, .tekst = 1408},
          {.naam = "Box1", .soort = VeldSoort::Vinkje, .tekst = 484},
          {.naam = "Label5", .soort = VeldSoort::Label, .tekst = 472, .bijschriftNaam = "Label4"},
          {.naam = "Edit2", .soort = VeldSoort::Invoer, .tekst = 945}});
  // From row 2 on (rows above hold the window's own), in the order named, not that of the rows.
  EXPECT_EQ(r.Plaats(rooster, 2, {"Edit2", "Box1", "Label5", "Onbekend", "Edit1"}), 6);
  struct Plek {
    QWidget* w;
    int rij, kolom, kolommen;
  };
  const Plek plekken[] = {{r.Bijschrift("Edit2"), 2, 0, 1}, {r.Besturing("Edit2"), 2, 1, 1},
                          {r.Besturing("Box1"), 3, 0, 2},   {r.Bijschrift("Label5"), 4, 0, 1},
                          {r.Besturing("Label5"), 4, 1, 1}, {r.Bijschrift("Edit1"), 5, 0, 1},
                          {r.Besturing("Edit1"), 5, 1, 1}};
  for (const Plek& p : plekken) {
    SCOPED_TRACE(p.w->objectName().toStdString() + " " + std::to_string(p.rij));
    const int i = rooster->indexOf(p.w);
    ASSERT_GE(i, 0);
    int rij = -1, kolom = -1, rijen = 0, kolommen = 0;
    rooster->getItemPosition(i, &rij, &kolom, &rijen, &kolommen);
    EXPECT_EQ(rij, p.rij);
    EXPECT_EQ(kolom, p.kolom);
    EXPECT_EQ(kolommen, p.kolommen);
  }
}

}  // namespace
}  // namespace veldrijenrooster_test
