// What the connections table of a space frame puts back of the hinge codes when it ends
// without OK: the copy taken at opening, as a renumbering made elsewhere left it, and
// nothing into a model that replaced the one it opened on.

#include "model/nummering.h"
#include "tables/aansluitingentabel.h"
#include "tables/ui/aansluitingenvenster.h"
#include "tables/ui/tweelingtabelhulp.h"

namespace aansluitingencodes_test {
namespace {

enum class Einde { Annuleren, Kruisje };

class AansluitcodesHerstel : public kvtest::TweelingTabelTest {
 protected:
  // Bars 1-2 and 2-3: bar 1 with code 3 at node I, bar 2 with code 5 at node J.
  void ZetRaam() {
    doc.model() = Raam3D();
    doc.model().Scharniercodes3D[0] = {'3', 'V'};
    doc.model().Scharniercodes3D[1] = {'V', '5'};
  }
  AansluitingenVenster* Open() {
    auto* w = new AansluitingenVenster(doc, Dimensie::DrieD, shell);
    w->Toon(nullptr);
    return w;
  }
  static void Beeindig(AansluitingenVenster* w, Einde e) {
    if (e == Einde::Annuleren) Klik(w, "BitBtn2");  // 4230 answered Yes
    if (e == Einde::Kruisje) w->close();            // 4430 answered Yes
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::string Codes(int staaf) const {
    const auto& c = doc.model().Scharniercodes3D[static_cast<std::size_t>(staaf - 1)];
    return {c.IKnoop, c.JKnoop};
  }
};

TEST_F(AansluitcodesHerstel, NaHernummeringStaatElkeCodeBijZijnStaaf) {
  // Another table removes bar 1 while this one is open; the codes then typed are taken
  // back to bar 2's codes, now bar 1's, and the model keeps one bar.
  for (const Einde e : {Einde::Annuleren, Einde::Kruisje}) {
    SCOPED_TRACE(static_cast<int>(e));
    ZetRaam();
    QPointer<AansluitingenVenster> w = Open();
    VerwijderenStaaf(doc.model(), 1);
    TabelVenster::NummeringGewijzigd(nullptr, [](Model& kopie) { VerwijderenStaaf(kopie, 1); });
    ASSERT_EQ(Grid(w)->Cel(Kolom3DCodeI, 1), "F");
    TypCel(Grid(w), Kolom3DCodeI, 1, "7");
    ASSERT_EQ(Codes(1), "75");
    Beeindig(w, e);
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(doc.model().AantalStaven, 1);
    EXPECT_EQ(Codes(1), "V5");
  }
}

TEST_F(AansluitcodesHerstel, EenVervangenModelHoudtZijnCodes) {
  // A file read or a new job replaces the model while the table stays open: no way of
  // ending the table writes the codes held at opening into the new model.
  for (const Einde e : {Einde::Annuleren, Einde::Kruisje}) {
    SCOPED_TRACE(static_cast<int>(e));
    ZetRaam();
    QPointer<AansluitingenVenster> w = Open();
    TypCel(Grid(w), Kolom3DCodeJ, 2, "6");
    doc.model() = Raam3D();  // another model, all connections fixed
    doc.model().Scharniercodes3D[1] = {'2', 'V'};
    Beeindig(w, e);
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(Codes(1), "VV");
    EXPECT_EQ(Codes(2), "2V");
  }
}

}  // namespace
}  // namespace aansluitingencodes_test
