// Field rows of the generators: a list the user may type in, a caption with its unit, and
// rows placed in a grid under what the grid already holds.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/kind.h"
#include "texts/localizer.h"
#include "windows/ui/veldrijen.h"

namespace veldrijenbewerkbaar_test {
namespace {

constexpr int kEngels = 20000, kDuits = 30000;

QString T(int taal, int n) { return QString::fromStdString(TResourceLocalizer::Tekst(taal, n)); }

TEST(VeldRijenBewerkbaar, ToontDeTekstEnSchrijftWatGetyptIs) {
  struct Velden {
    std::string sterkte = "37";  // not an item: shown as it stands
  } v;
  QDialog d;
  VeldRijen r(&d, kDuits);
  r.Maak({.naam = "ComboBox1", .soort = VeldSoort::Bewerkbaar, .tekst = 1141, .veld = Lid(v, &Velden::sterkte),
          .keuzeTeksten = {1285}, .keuzeVast = {"15", "20"}});
  auto* c = kvtest::Kind<QComboBox>(d, "ComboBox1");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->isEditable());
  ASSERT_EQ(c->count(), 3);
  EXPECT_EQ(c->itemText(0), T(kDuits, 1285));
  EXPECT_EQ(c->itemText(2), "20");
  EXPECT_EQ(c->currentText(), "37");
  ASSERT_TRUE(r.Bijschrift("ComboBox1"));
  EXPECT_EQ(static_cast<QLabel*>(r.Bijschrift("ComboBox1"))->buddy(), c);

  // Typed, then picked: the text is what is written, not the item's place.
  struct Geval {
    const char* wat;
    std::function<void()> doe;
    std::string verwacht;
  };
  const Geval gevallen[] = {{"getypt", [c] { c->setEditText("42.5"); }, "42.5"},
                            {"gekozen", [c] { c->setCurrentIndex(1); }, "15"},
                            {"leeg", [c] { c->setEditText(""); }, ""}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    g.doe();
    r.Schrijf();
    EXPECT_EQ(v.sterkte, g.verwacht);
  }
}

TEST(VeldRijenBewerkbaar, BijschriftMetEenheidNaEenSpatie) {
  QDialog d;
  VeldRijen r(&d, kEngels);
  r.Maak({{.naam = "Edit1", .soort = VeldSoort::Invoer, .tekst = 1257, .bijschriftAchter = " [m3]"},
          {.naam = "Edit2", .soort = VeldSoort::Invoer, .tekst = 1257},
          {.naam = "CheckBox1", .soort = VeldSoort::Vinkje, .tekst = 1285, .bijschriftAchter = " [-]"}});
  EXPECT_EQ(static_cast<QLabel*>(r.Bijschrift("Edit1"))->text(), T(kEngels, 1257) + " [m3]");
  EXPECT_EQ(static_cast<QLabel*>(r.Bijschrift("Edit2"))->text(), T(kEngels, 1257));
  ASSERT_TRUE(r.Vak<QCheckBox>("CheckBox1"));
  EXPECT_EQ(r.Vak<QCheckBox>("CheckBox1")->text(), T(kEngels, 1285) + " [-]");
}

TEST(VeldRijenBewerkbaar, RijenInEenRoosterOnderWatErAlStaat) {
  struct Geval {
    const char* wat;
    bool kop;       // the grid holds a heading row first
    int eersteRij;  // where the first field row goes
  };
  for (const Geval& g : {Geval{"leeg", false, 0}, Geval{"met kop", true, 1}}) {
    SCOPED_TRACE(g.wat);
    QDialog d;
    auto* rooster = new QGridLayout(&d);
    if (g.kop) rooster->addWidget(new QLabel("kop", &d), 0, 0);
    VeldRijen r(&d, kEngels);
    r.Maak({{.naam = "Edit1", .soort = VeldSoort::Invoer, .tekst = 944},
            {.naam = "Edit2", .soort = VeldSoort::Invoer, .tekst = 945}});
    r.Plaats(rooster, {"Edit1", "Edit2"});
    for (int i = 0; i < 2; ++i) {
      const std::string naam = "Edit" + std::to_string(i + 1);
      EXPECT_EQ(rooster->itemAtPosition(g.eersteRij + i, 0)->widget(), r.Bijschrift(naam)) << naam;
      EXPECT_EQ(rooster->itemAtPosition(g.eersteRij + i, 1)->widget(), r.Besturing(naam)) << naam;
    }
    EXPECT_EQ(rooster->rowCount(), g.eersteRij + 2);
  }
}

}  // namespace
}  // namespace veldrijenbewerkbaar_test
