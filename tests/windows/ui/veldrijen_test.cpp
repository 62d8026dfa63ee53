/*
 * Checks that rows of dialog controls, built from a list of descriptions, show the values of a
 * plain struct and write them back. A description ties a control's name and kind to a text number
 * and usually to a struct member; Maak creates the controls and fills them at once. After that the
 * two sides stay apart: Toon copies fields to controls, Schrijf copies controls to fields, and
 * SchrijfBijOK leaves that writing until the dialog is accepted. The tests build rows over a local
 * struct, change one side, and check what reaches the other.
 */
#include "windows/ui/veldrijen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/kind.h"
#include "texts/localizer.h"

namespace veldrijen_test {
namespace {

// The fields a small dialog shows: one of each kind.
struct Velden {
  // These values differ from what WijzigAlles sets, so a field that was not written back shows up
  // as a failed check.
  bool aan = true;
  bool normaal = true;
  std::string naam = "Ligger A";
  int aantal = 7;
  int soort = 2;
  int richting = 1;
  std::string uitleg = "alleen lezen";
};

constexpr int kNederlands = 10000, kDuits = 30000;

// Builds the rows over `v`.
void MaakRijen(VeldRijen& r, Velden& v) {
  // Positional order: name, kind, text number, field, tooltip text number (0 for none), whether
  // Schrijf writes the row, choice text numbers, names for the choice buttons, minimum, maximum.
  // The bindings reach into `v` on later reads and writes, so `v` must outlive the use of `r`.
  r.Maak({{"CheckBox1", VeldSoort::Vinkje, 1285, Lid(v, &Velden::aan), 1286},
          {"CheckBox2", VeldSoort::Vinkje, 3230, Omgekeerd(Lid(v, &Velden::normaal))},
          {"Edit1", VeldSoort::Invoer, 370, Lid(v, &Velden::naam)},
          {"SpinEdit1", VeldSoort::Teller, 371, Lid(v, &Velden::aantal), 0, true, {}, {}, 2, 100},
          {"ComboBox1", VeldSoort::Keuzelijst, 372, Lid(v, &Velden::soort), 0, true, {1285, 1286, 3228}},
          {"RadioGroup1", VeldSoort::Keuzegroep, 1291, Lid(v, &Velden::richting), 0, true, {1293, 1294},
           {"RadioButton1", "RadioButton2"}},
          {"Label1", VeldSoort::Label, 0, Lid(v, &Velden::uitleg)},
          {"Label2", VeldSoort::Label, 1287}});
}

std::string T(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

TEST(VeldRijen, ElkeSoortMetNaamBijschriftEnWaarde) {
  // Expected texts come from the same localizer as the captions, so the last check of the loop
  // also compares with language 20000; otherwise a fallback to that text would go unnoticed.
  for (int taal : {kNederlands, kDuits}) {
    QDialog d;
    Velden v;
    VeldRijen r(&d, taal);
    MaakRijen(r, v);
    const auto tekst = [taal](int n) { return QString::fromStdString(T(taal, n)); };

    auto* vak = kvtest::Kind<QCheckBox>(d, "CheckBox1");
    ASSERT_TRUE(vak);
    EXPECT_EQ(vak->text(), tekst(1285)) << taal;
    EXPECT_EQ(vak->toolTip(), tekst(1286));
    EXPECT_TRUE(vak->isChecked());
    EXPECT_FALSE(kvtest::Kind<QCheckBox>(d, "CheckBox2")->isChecked());  // shown reversed

    auto* edit = kvtest::Kind<QLineEdit>(d, "Edit1");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "Ligger A");
    auto* label = qobject_cast<QLabel*>(r.Bijschrift("Edit1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), tekst(370));
    EXPECT_EQ(label->buddy(), edit);

    auto* teller = kvtest::Kind<QSpinBox>(d, "SpinEdit1");
    ASSERT_TRUE(teller);
    EXPECT_EQ(teller->value(), 7);
    EXPECT_EQ(teller->minimum(), 2);
    EXPECT_EQ(teller->maximum(), 100);

    auto* lijst = kvtest::Kind<QComboBox>(d, "ComboBox1");
    ASSERT_TRUE(lijst);
    ASSERT_EQ(lijst->count(), 3);
    EXPECT_EQ(lijst->itemText(2), tekst(3228));
    // The field holds a position counted from 0: soort = 2 selects the third item, text 3228.
    EXPECT_EQ(lijst->currentIndex(), 2);

    auto* groep = kvtest::Kind<QGroupBox>(d, "RadioGroup1");
    ASSERT_TRUE(groep);
    EXPECT_EQ(groep->title(), tekst(1291));
    auto* tweede = kvtest::Kind<QRadioButton>(d, "RadioButton2");
    ASSERT_TRUE(tweede);
    EXPECT_EQ(tweede->text(), tekst(1294));
    EXPECT_TRUE(tweede->isChecked());
    EXPECT_EQ(r.Keuze("RadioGroup1", 1), tweede);

    EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label1")->text(), "alleen lezen");  // a field's text
    EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label2")->text(), tekst(1287));     // a caption
    EXPECT_NE(tekst(1285), QString::fromStdString(T(20000, 1285)));    // not the English text
  }
}

// Changes every control away from the field's value.
void WijzigAlles(QDialog& d) {
  kvtest::Kind<QCheckBox>(d, "CheckBox1")->setChecked(false);
  kvtest::Kind<QCheckBox>(d, "CheckBox2")->setChecked(true);
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("Kolom B");
  kvtest::Kind<QSpinBox>(d, "SpinEdit1")->setValue(12);
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentIndex(0);
  kvtest::Kind<QRadioButton>(d, "RadioButton1")->setChecked(true);
  // Changed on screen only to show that even an altered label leaves its field alone.
  kvtest::Kind<QLabel>(d, "Label1")->setText("anders");
}

TEST(VeldRijen, OKSchrijftAllesTerugAnnulerenNiets) {
  struct Geval {
    bool ok;
  };
  for (const Geval g : {Geval{true}, Geval{false}}) {
    QDialog d;
    Velden v;
    VeldRijen r(&d, kNederlands);
    MaakRijen(r, v);
    // Has to be connected before the dialog closes, since accept() is what triggers the writing.
    r.SchrijfBijOK(&d);
    WijzigAlles(d);
    // Copied just before closing, so the cancel branch measures what reject() itself does to the
    // fields.
    const Velden voor = v;
    EXPECT_TRUE(v.aan);  // nothing written while the dialog is open
    if (g.ok) d.accept();
    else d.reject();
    if (g.ok) {
      EXPECT_FALSE(v.aan);
      // The box was checked, and the reversed binding stores true as false.
      EXPECT_FALSE(v.normaal);
      EXPECT_EQ(v.naam, "Kolom B");
      EXPECT_EQ(v.aantal, 12);
      EXPECT_EQ(v.soort, 0);
      EXPECT_EQ(v.richting, 0);
    } else {
      EXPECT_EQ(v.aan, voor.aan);
      EXPECT_EQ(v.normaal, voor.normaal);
      EXPECT_EQ(v.naam, voor.naam);
      EXPECT_EQ(v.aantal, voor.aantal);
      EXPECT_EQ(v.soort, voor.soort);
      EXPECT_EQ(v.richting, voor.richting);
    }
    EXPECT_EQ(v.uitleg, "alleen lezen");  // a label is never written
  }
}

TEST(VeldRijen, EenRijDieDirectWerktSchrijftOKNiet) {
  QDialog d;
  Velden v;
  VeldRijen r(&d, kNederlands);
  // The false in sixth place keeps CheckBox7 out of Schrijf; CheckBox8 leaves it at the default
  // and proves that Schrijf did run.
  r.Maak({{"CheckBox7", VeldSoort::Vinkje, 4440, Lid(v, &Velden::aan), 0, false},
          {"CheckBox8", VeldSoort::Vinkje, 140, Lid(v, &Velden::normaal)}});
  EXPECT_TRUE(r.Vak<QCheckBox>("CheckBox7")->isChecked());  // shown all the same
  r.Vak<QCheckBox>("CheckBox7")->setChecked(false);
  r.Vak<QCheckBox>("CheckBox8")->setChecked(false);
  r.Schrijf();
  EXPECT_TRUE(v.aan);  // the window stores it when clicked
  EXPECT_FALSE(v.normaal);
}

TEST(VeldRijen, VasteNamenAchterDeTekstenEnZonderKeuzeBlijftHetVeld) {
  QDialog d;
  Velden v;
  v.richting = 7;  // no button of that index: none is checked
  VeldRijen r(&d, kNederlands);
  // Localized choices come first and fixed names follow, numbered on: text 1293 is 0, the two
  // fixed names are 1 and 2.
  r.Maak({.naam = "RadioGroup1",
          .soort = VeldSoort::Keuzegroep,
          .tekst = 1291,
          .veld = Lid(v, &Velden::richting),
          .keuzeTeksten = {1293},
          .keuzeVast = {"Microsoft Word", "Open Office Writer"}});
  ASSERT_NE(r.Keuze("RadioGroup1", 2), nullptr);
  EXPECT_EQ(r.Keuze("RadioGroup1", 0)->text(), QString::fromStdString(T(kNederlands, 1293)));
  EXPECT_EQ(r.Keuze("RadioGroup1", 2)->text(), "Open Office Writer");
  // Without button names of its own, a group names each button after itself, an underscore and the
  // index.
  EXPECT_EQ(r.Keuze("RadioGroup1", 1)->objectName(), "RadioGroup1_1");
  r.Schrijf();
  EXPECT_EQ(v.richting, 7);  // not -1
  r.Keuze("RadioGroup1", 1)->setChecked(true);
  r.Schrijf();
  EXPECT_EQ(v.richting, 1);
}

TEST(VeldRijen, ToonLeestDeVeldenOpnieuwEnPlaatsZetInVolgorde) {
  QDialog d;
  Velden v;
  VeldRijen r(&d, kNederlands);
  MaakRijen(r, v);
  v.aan = false;
  v.naam = "Nieuw";
  // Changing the struct does not touch the controls; they keep the old values until this call.
  r.Toon();
  EXPECT_FALSE(r.Vak<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(r.Vak<QLineEdit>("Edit1")->text(), "Nieuw");
  auto* kolom = new QVBoxLayout(&d);
  // Named in the reverse of the order in which Maak got them, so the layout must follow this list.
  r.Plaats(kolom, {"Edit1", "CheckBox1"});
  // Two items for three widgets: Edit1's caption and edit share one nested layout.
  ASSERT_EQ(kolom->count(), 2);
  auto* regel = kolom->itemAt(0)->layout();  // caption and edit on one line
  ASSERT_TRUE(regel);
  EXPECT_EQ(regel->itemAt(0)->widget(), r.Bijschrift("Edit1"));
  EXPECT_EQ(regel->itemAt(1)->widget(), r.Besturing("Edit1"));
  EXPECT_EQ(kolom->itemAt(1)->widget(), r.Besturing("CheckBox1"));
  EXPECT_EQ(r.Besturing("Onbekend"), nullptr);
}

}  // namespace
}  // namespace veldrijen_test
