// The generators of the node, bar and spring tables and the bar split window, driven
// through their controls, with their tables open.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "input2d/ui/cirkelknoopgenerator.h"
#include "input2d/ui/knoopgeneratiekeuze.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/staafdelenvenster.h"
#include "input2d/ui/staafknoopgenerator.h"
#include "input2d/ui/stavenvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "tables/ui/opleggingenvenster.h"
#include "tables/ui/stapknoopgenerator.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knoopgeneratoren2d_test {

namespace {

using kvtest::T;

class Generatoren2D : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: no main window here.
  VensterDiensten diensten;
  // Nodes 1 (0, 0) clamped, 2 (3, 2), 3 (6, 0); bar 1-3.
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(3, 2);
    b.Knoop(6, 0);
    b.Staaf(1, 3, 2e8, 1e-2, 1e-4);
    b.Inklemming(1);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.sessie().GoedeCoordinaten = true;
  }
  template <class V>
  V* OpenTabel() {
    V* w;
    if constexpr (std::is_constructible_v<V, Document&, Dimensie, Shell&>)
      w = new V(doc, Dimensie::TweeD, shell);
    else if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&>)
      w = new V(doc, diensten, shell);
    else
      w = new V(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  // The step generator through the choice window of an open node table.
  StapKnoopGenerator* StapGenerator(KnopenVenster2D* w) {
    Klik(w, "BitBtn4");
    auto* keuze = w->findChild<KnoopGeneratieKeuze*>("TForm3");
    if (!keuze) return nullptr;
    EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(w, "ZijKolom"), "BitBtn4")->isEnabled());
    Klik(keuze, "BitBtn1");
    return qobject_cast<StapKnoopGenerator*>(keuze->Generator());
  }
};

TEST_F(Generatoren2D, StapMetOpenTabelEindigtDeTabelMetOK) {
  QPointer<KnopenVenster2D> w = OpenTabel<KnopenVenster2D>();
  Grid(w)->Typ(1, 2, "4,5");  // typed, not yet taken by OK
  QPointer<StapKnoopGenerator> g = StapGenerator(w);
  ASSERT_FALSE(g.isNull());
  kvtest::Kind<QLineEdit>(g, "MaskEdit1")->setText("3");
  kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText("5");
  kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText("1");
  kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("2,5");
  kvtest::Kind<QAbstractButton>(g, "RadioButton2")->setChecked(true);
  Klik(g, "BitBtn1");
  EXPECT_TRUE(g.isNull());  // closes after a generation
  EXPECT_TRUE(Gemeld(Bijgesneden(T(1127)) + " (3 nodes)"));
  // Both the typed value and the generation reach the model; the table shows them.
  ASSERT_FALSE(w.isNull());
  ASSERT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 4.5);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2], (std::vector<double>{6, 1}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[4], (std::vector<double>{0, 6}));
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>{0, 0, 0}));  // the clamp stays
  EXPECT_EQ(Grid(w)->RowCount(), 6);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit1")->text().trimmed().toStdString(), "5");
  // Cancel asks as after typing; Yes takes back the generation and the typed value: the
  // nodes as the table found them.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 3);
  EXPECT_EQ(doc.model().KnoopCoordinaten[1], (std::vector<double>{3, 2}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[2], (std::vector<double>{6, 0}));
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>{0, 0, 0}));  // the clamp of node 1
  EXPECT_EQ(shell.OnverwachteVragen(), 0);
}

TEST_F(Generatoren2D, StapEindigtOokDeOpenOpleggingenTabel) {
  QPointer<KnopenVenster2D> w = OpenTabel<KnopenVenster2D>();
  QPointer<OpleggingenVenster> o = OpenTabel<OpleggingenVenster>();
  Grid(o)->Typ(2, 3, "-2,5");  // node 2, Y: prescribed, not yet taken by OK
  QPointer<StapKnoopGenerator> g = StapGenerator(w);
  ASSERT_FALSE(g.isNull());
  kvtest::Kind<QLineEdit>(g, "MaskEdit1")->setText("3");
  kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText("5");
  kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText("1");
  kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("2,5");
  kvtest::Kind<QAbstractButton>(g, "RadioButton2")->setChecked(true);
  Klik(g, "BitBtn1");
  ASSERT_EQ(doc.model().AantalKnopen, 5);
  // The supports table was ended with its OK and opened again: its Cancel takes back
  // neither its typed support nor the generation.
  ASSERT_FALSE(o.isNull());
  Klik(o, "BitBtn2");
  EXPECT_TRUE(o.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_EQ(doc.model().Opleggingen[2][1], -2.5);
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>{0, 0, 0}));
}

TEST_F(Generatoren2D, OnleesbareCelWeigertDeGeneratie) {
  QPointer<KnopenVenster2D> w = OpenTabel<KnopenVenster2D>();
  Grid(w)->Typ(1, 2, "--");
  QPointer<StapKnoopGenerator> g = StapGenerator(w);
  ASSERT_FALSE(g.isNull());
  kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText("6");
  kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("1");
  const Model voor = doc.model();
  Klik(g, "BitBtn1");
  EXPECT_FALSE(g.isNull());
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 3);
  EXPECT_EQ(doc.model().KnoopCoordinaten, voor.KnoopCoordinaten);
  EXPECT_FALSE(shell.Berichten().empty());
}

TEST_F(Generatoren2D, GeneratieKnopWeerAanNaSluiten) {
  QPointer<KnopenVenster2D> w = OpenTabel<KnopenVenster2D>();
  Klik(w, "BitBtn4");
  QPointer<KnoopGeneratieKeuze> keuze = kvtest::Kind<KnoopGeneratieKeuze>(w, "TForm3");
  ASSERT_FALSE(keuze.isNull());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(w, "ZijKolom"), "BitBtn4")->isEnabled());
  Klik(keuze, "BitBtn4");
  EXPECT_TRUE(keuze.isNull());
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(w, "ZijKolom"), "BitBtn4")->isEnabled());
}

TEST_F(Generatoren2D, StaafKnopenMetOpenStaafTabel) {
  QPointer<StavenVenster> w = OpenTabel<StavenVenster>();
  Klik(w, "BitBtn4");
  QPointer<StaafKnoopGenerator> g = kvtest::Kind<StaafKnoopGenerator>(w, "TForm6");
  ASSERT_FALSE(g.isNull());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(w, "ZijKolom"), "BitBtn4")->isEnabled());
  kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText("1");  // one bar: 1200
  Klik(g, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(1200)));
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{1, 3}));
}

TEST_F(Generatoren2D, StaafDelenMetOpenStaafTabel) {
  instellingen().UitvoerEmachtFormaat = false;
  QPointer<StavenVenster> w = OpenTabel<StavenVenster>();
  Klik(w, "BitBtn6");
  QPointer<StaafDelenVenster> d = OpenVenster<StaafDelenVenster>();
  ASSERT_FALSE(d.isNull());
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label8")->text().toStdString(), "  6.000");
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("6");
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld("The distance of the new node has to be smaller than the length of the original beam (<   "
                     "6.000)"));
  EXPECT_EQ(doc.model().AantalStaven, 1);
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("2");
  Klik(d, "BitBtn1");
  ASSERT_EQ(doc.model().AantalStaven, 2);
  ASSERT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().KnoopCoordinaten[3], (std::vector<double>{2, 0}));
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{1, 4}));
  EXPECT_EQ(doc.model().StaafKnopen[1], (std::array<int, 2>{4, 3}));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(Grid(w)->RowCount(), 3);
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label6")->text().toStdString(), "  2");
  // The table's Cancel does not take the division back.
  Klik(w, "BitBtn2");
  EXPECT_EQ(doc.model().AantalStaven, 2);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.isNull());  // closes with the table
}

TEST_F(Generatoren2D, StaafDelenEindigtElkeOpenTabel) {
  // A support typed into the open supports table, not yet taken by its OK, and a node
  // table open beside it: the division ends both with OK and opens them again, so their
  // Cancel takes back neither the typed support nor the division.
  QPointer<StavenVenster> w = OpenTabel<StavenVenster>();
  QPointer<KnopenVenster2D> k = OpenTabel<KnopenVenster2D>();
  QPointer<OpleggingenVenster> o = OpenTabel<OpleggingenVenster>();
  Grid(o)->Typ(2, 3, "-2,5");
  Klik(w, "BitBtn6");
  QPointer<StaafDelenVenster> d = OpenVenster<StaafDelenVenster>();
  ASSERT_FALSE(d.isNull());
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("2");
  Klik(d, "BitBtn1");
  ASSERT_EQ(doc.model().AantalKnopen, 4);
  ASSERT_FALSE(k.isNull());
  EXPECT_EQ(Grid(k)->RowCount(), 5);
  ASSERT_FALSE(o.isNull());
  Klik(o, "BitBtn2");
  Klik(k, "BitBtn2");
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().AantalStaven, 2);
  EXPECT_EQ(doc.model().Opleggingen[2][1], -2.5);
  EXPECT_EQ(doc.model().KnoopCoordinaten[3], (std::vector<double>{2, 0}));
}

}  // namespace

}  // namespace knoopgeneratoren2d_test
