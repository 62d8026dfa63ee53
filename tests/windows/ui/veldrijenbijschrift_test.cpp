// The caption of a field row: its objectName and its place above the control.
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

#include "support/kind.h"
#include "texts/localizer.h"
#include "windows/ui/veldrijen.h"

namespace veldrijenbijschrift_test {
namespace {

constexpr int kEngels = 20000;

TEST(VeldRijenBijschrift, DraagtZijnNaamEnStaatBovenOfNaastHetVeld) {
  struct Geval {
    const char* naam;
    std::function<QLayout*(QWidget*)> kolom;
  };
  const Geval gevallen[] = {{"kolom", [](QWidget* w) { return new QVBoxLayout(w); }},
                            {"formulier", [](QWidget* w) { return new QFormLayout(w); }}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    QDialog d;
    std::string tekst = "1-4";
    VeldRijen r(&d, kEngels);
    r.Maak({{.naam = "Edit2", .soort = VeldSoort::Invoer, .tekst = 1408, .veld = Variabele(tekst),
             .bijschriftNaam = "Label2", .bijschriftBoven = true},
            {.naam = "Edit1", .soort = VeldSoort::Invoer, .tekst = 448, .veld = Variabele(tekst),
             .bijschriftNaam = "Label4"}});
    auto* boven = kvtest::Kind<QLabel>(d, "Label2");
    auto* naast = kvtest::Kind<QLabel>(d, "Label4");
    ASSERT_TRUE(boven && naast);
    EXPECT_EQ(boven->text().toStdString(), TResourceLocalizer::Tekst(kEngels, 1408));
    EXPECT_EQ(boven->buddy(), kvtest::Kind<QLineEdit>(d, "Edit2"));
    EXPECT_EQ(naast->buddy(), kvtest::Kind<QLineEdit>(d, "Edit1"));

    QLayout* kolom = g.kolom(&d);
    r.Plaats(kolom, {"Edit2", "Edit1"});
    d.show();
    kolom->activate();
    // The caption above: the whole width of the column, the field on the line below it.
    EXPECT_LT(boven->geometry().bottom(), r.Besturing("Edit2")->geometry().top());
    EXPECT_LE(r.Besturing("Edit2")->geometry().left(), boven->geometry().left());
    // The caption beside: on the field's line, before it.
    EXPECT_LT(naast->geometry().right(), r.Besturing("Edit1")->geometry().left());
    EXPECT_GT(naast->geometry().bottom(), r.Besturing("Edit1")->geometry().top());
    EXPECT_LT(r.Besturing("Edit2")->geometry().bottom(), r.Besturing("Edit1")->geometry().top());
  }
}

}  // namespace
}  // namespace veldrijenbijschrift_test
