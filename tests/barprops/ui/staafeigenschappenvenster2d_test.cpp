// The 2D bar-property window driven through its controls.

#include "barprops/ui/staafeigenschappenvenster2d.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/eigenschappengrid.h"
#include "barprops/ui/kopieerpijl.h"
#include "barprops/ui/voorspanwapeningvenster.h"
#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "model/nummering.h"
#include "modelfiles/invoerbestand2d.h"
#include "numbers/tabelcellen.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtshell.h"

namespace {

using kvtest::T;

class StaafEigenschappenVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening = true;
    b.m.ZwaartekrachtHoek = 90;
    doc.model() = b.m;
  }
  void TearDown() override {
    if (OpenVenster<StaafEigenschappenVenster2D>()) {
      OpenVenster<StaafEigenschappenVenster2D>()->EmergencyClose = false;
      OpenVenster<StaafEigenschappenVenster2D>()->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  StaafEigenschappenVenster2D* Open() {
    auto* w = new StaafEigenschappenVenster2D(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  static StringGrid* G(QWidget* w, const char* naam) { return kvtest::Kind<StringGrid>(w, naam); }
  // Bar b's row of a table.
  static int R(int b) { return b + 1; }
};

TEST_F(StaafEigenschappenVenster, DrieStavenOKOpslaanHeropenenGelijk) {
  QPointer<StaafEigenschappenVenster2D> w = Open();
  StringGrid* g = G(w, "StringGrid1");
  EXPECT_EQ(g->Cel(KolEModulus, 1), " [kN/m2]");
  const char* naam[] = {"IPE 200", "HE 160 A", "Koker 100"};
  const char* A[] = {"2.85e-3", "3,88e-3", "4.5e-3"};
  for (int b = 1; b <= 3; ++b) {
    g->Typ(KolBeschrijving, R(b), naam[b - 1]);
    g->Typ(KolDichtheid, R(b), "7850");
    g->Typ(KolVi, R(b), A[b - 1]);
  }
  g->Typ(KolVj, R(2), "1.673e-5");
  StringGrid* s = G(w, "StringGrid2");
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->setChecked(true);
  for (int b = 1; b <= 3; ++b) {
    s->Typ(1, R(b), "1.94e-4");
    s->Typ(2, R(b), "1.94e-4");
    s->Typ(4, R(b), "235");
    s->Typ(5, R(b), "-235");
  }
  G(w, "StringGrid3")->Typ(2, R(3), "0.3");
  kvtest::Kind<QAbstractButton>(w, "CheckBox3")->setChecked(true);
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("270");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  const Model voor = doc.model();
  EXPECT_EQ(voor.StEig.SE[1][1], 3.88e-3);
  EXPECT_EQ(voor.StEig.SE[1][2], 1.673e-5);
  EXPECT_EQ(voor.StEig.SE[2][9], -235.0);
  EXPECT_EQ(voor.ZwaartekrachtHoek, 270.0);
  // Saved and read back: every bar property as it was.
  const auto gelezen = LeesModel2D(InvoerTekst2D(voor));
  ASSERT_TRUE(gelezen.Volledig());
  const Model& m = gelezen.model;
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(m.StEig.STAAFTYPE[static_cast<std::size_t>(b)], voor.StEig.STAAFTYPE[static_cast<std::size_t>(b)]);
    for (std::size_t e = 0; e < 12; ++e) EXPECT_EQ(m.StEig.SE[static_cast<std::size_t>(b)][e], voor.StEig.SE[static_cast<std::size_t>(b)][e]) << e;
  }
  EXPECT_TRUE(m.SpanningsBerekening2D);
  EXPECT_TRUE(m.EigenGewichtBerekenen);
  // Reopened on the read model, the tables show the same texts.
  doc.model() = m;
  w = Open();
  EXPECT_EQ(G(w, "StringGrid1")->Cel(KolBeschrijving, R(1)), "IPE 200");
  EXPECT_EQ(G(w, "StringGrid1")->Cel(KolVi, R(2)), " 3.8800E-03");
  EXPECT_EQ(G(w, "StringGrid2")->Cel(5, R(3)), "-235.00");
  EXPECT_EQ(G(w, "StringGrid3")->Cel(2, R(3)), "0.300");
}

TEST_F(StaafEigenschappenVenster, BewerktZijnDocumentEnAnnulerenZetZijnKopieTerug) {
  QPointer<StaafEigenschappenVenster2D> w = Open();
  // The window shows its document's three bars.
  EXPECT_EQ(G(w, "StringGrid1")->Cel(KolVi, R(3)), " 1.0000E-02");
  G(w, "StringGrid1")->Typ(KolVi, R(1), "2.85e-3");
  kvtest::Kind<QAbstractButton>(w, "CheckBox3")->setChecked(true);
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("270");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  EXPECT_EQ(doc.model().StEig.SE[0][1], 2.85e-3);
  EXPECT_EQ(doc.model().ZwaartekrachtHoek, 270.0);
  // Cancel puts back the document's copy.
  w = Open();
  G(w, "StringGrid1")->Typ(KolVi, R(2), "9e-3");
  EXPECT_EQ(doc.model().StEig.SE[1][1], 9e-3);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().StEig.SE[1][1], 0.01);
  EXPECT_EQ(doc.model().AantalStaven, 3);
}

TEST_F(StaafEigenschappenVenster, FouteRijGeweigerdEnVensterBlijftOpen) {
  QPointer<StaafEigenschappenVenster2D> w = Open();
  G(w, "StringGrid3")->Typ(2, R(2), "0.6");  // Poisson above 0.5
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Constant of Poisson of beam no.   2 has to be smaller or equal to a value of 0.5 and has to be "
                     "larger or equal to zero."));
  EXPECT_EQ(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->currentIndex(), PaginaDwarskracht);
  // A text that is no number is refused naming its bar, and the model keeps its value.
  G(w, "StringGrid3")->Typ(2, R(2), "0.2");
  StringGrid* g = G(w, "StringGrid1");
  g->Typ(KolEModulus, R(3), "2.1.8");
  EXPECT_EQ(doc.model().StEig.SE[2][0], 2.1e8);
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(shell.Teksten().back(),
            CelFoutTekst(20000, false, 3, "E-modulus [kN/m2]", "2.1.8", CelFoutSoort::GeenGetal));
  EXPECT_EQ(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->currentIndex(), PaginaAlgemeen);
  g->Typ(KolEModulus, R(3), "0");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(Gemeld("Youngs-modulus of beam no.   3 has to be larger than zero."));
  g->Typ(KolEModulus, R(3), "2e8");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

TEST_F(StaafEigenschappenVenster, AnnulerenHerstelt) {
  doc.model().StaafAansluitingen[1].AanSluitStijfheid = {0, VrijeWaarde, 4.5e3, VrijeWaarde};
  const std::string voor = InvoerTekst2D(doc.model());
  const Model m0 = doc.model();
  QPointer<StaafEigenschappenVenster2D> w = Open();
  G(w, "StringGrid1")->Typ(KolDichtheid, R(1), "2500");
  G(w, "StringGrid1")->item(R(2) - 2, KolPrismatisch - 1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(doc.model().StEig.PrismatischeStaaf[2]);
  G(w, "StringGrid8")->item(1, 0)->setCheckState(Qt::Checked);  // bar 2 tension-only
  EXPECT_EQ(doc.model().StaafAansluitingen[1].AanSluitStijfheid[2], 0.0);
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->setChecked(true);
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item1")->click();
  EXPECT_FALSE(doc.model().SpanningsControleElastisch);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_EQ(doc.model().SpanningsBerekening2D, m0.SpanningsBerekening2D);
  EXPECT_TRUE(doc.model().SpanningsControleElastisch);
  EXPECT_EQ(doc.model().StaafAansluitingen[1].AanSluitStijfheid[2], 4.5e3);
}

// A bar added elsewhere while the window is open: Cancel does not put back the rows of the
// bars there were, which would leave the new bar without properties.
// A bar that was tension-only when the window opened may carry hinges the user typed:
// unticking asks before it makes its ends rigid, names the bar, and Enter keeps the hinges.
TEST_F(StaafEigenschappenVenster, DraadUitzettenVraagtVoordatScharnierenStarWorden) {
  struct Geval {
    const char* naam;
    BoxAntwoord antwoord;
    double eindI, eindJ;
  };
  const Geval gevallen[] = {{"Enter (the default) keeps the hinges", BoxAntwoord::Nee, 0.0, 2e3},
                            {"Yes makes both ends rigid", BoxAntwoord::Ja, VrijeWaarde, VrijeWaarde}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    Model& m = doc.model();
    m.StEig.Draad.assign(3, {});
    m.StEig.Draad[1].DraadVormigeStaaf = true;
    m.StaafAansluitingen[1].AanSluitStijfheid = {0, VrijeWaarde, 2e3, VrijeWaarde};
    QPointer<StaafEigenschappenVenster2D> w = Open();
    shell.Antwoord(g.antwoord);
    G(w, "StringGrid8")->item(1, 0)->setCheckState(Qt::Unchecked);  // bar 2
    ASSERT_EQ(shell.Berichten().size(), 1u);
    const auto& vraag = shell.Berichten().front();
    EXPECT_EQ(vraag.tekst, "This beam is no longer thread-like and its ends are hinged. Make both ends rigid (Yes) "
                           "or keep the hinges (No)? Beam no.: 2");
    EXPECT_EQ(vraag.knoppen, BoxKnoppen::JaNee);
    ASSERT_TRUE(vraag.standaard.has_value());
    EXPECT_EQ(*vraag.standaard, BoxAntwoord::Nee);
    EXPECT_EQ(shell.OnverwachteVragen(), 0);
    Klik(w, "BitBtn1");
    ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
    EXPECT_FALSE(doc.model().StEig.Draad[1].DraadVormigeStaaf);
    EXPECT_EQ(doc.model().StaafAansluitingen[1].AanSluitStijfheid[0], g.eindI);
    EXPECT_EQ(doc.model().StaafAansluitingen[1].AanSluitStijfheid[2], g.eindJ);
  }
  // Ticked and unticked while the window is open: the ends the bar had come back unasked.
  shell.Wis();
  doc.model().StaafAansluitingen[0].AanSluitStijfheid = {0, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  QPointer<StaafEigenschappenVenster2D> w = Open();
  G(w, "StringGrid8")->item(0, 0)->setCheckState(Qt::Checked);
  G(w, "StringGrid8")->item(0, 0)->setCheckState(Qt::Unchecked);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(doc.model().StaafAansluitingen[0].AanSluitStijfheid[0], 0.0);
  EXPECT_EQ(doc.model().StaafAansluitingen[0].AanSluitStijfheid[2], VrijeWaarde);
}

TEST_F(StaafEigenschappenVenster, AnnulerenNaEenExtraStaafLaatDeEigenschappen) {
  QPointer<StaafEigenschappenVenster2D> w = Open();
  TussenVoegenStaaf(doc.model(), 4);
  doc.model().StaafKnopen[3] = {4, 1};
  const std::size_t rijen = doc.model().StEig.SE.size();
  ASSERT_GE(rijen, 4u);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_TRUE(Gemeld(kvtest::T(9425)));
  EXPECT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StEig.SE.size(), rijen);
}

TEST_F(StaafEigenschappenVenster, NoodsluitingVraagtEnHerstelt) {
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<StaafEigenschappenVenster2D> w = Open();
  G(w, "StringGrid5")->Typ(1, R(3), "250");
  EXPECT_EQ(doc.model().StEig.PlastischeScharnieren2D[2].MPI, 250.0);
  shell.Antwoord(BoxAntwoord::Nee);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld(T(4430)));
  shell.Antwoord(BoxAntwoord::Ja);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
}

TEST_F(StaafEigenschappenVenster, UndoRedoGelijkEnSlepen) {
  doc.model().StEig.SE[0][3] = 7853.981633974483;  // more digits than the table shows
  QPointer<StaafEigenschappenVenster2D> w = Open();
  StringGrid* g = G(w, "StringGrid1");
  EigenschappenGrid* t = w->Tabel(Tabel2D::Algemeen);
  g->Typ(KolDichtheid, R(1), "100");
  g->Typ(KolDichtheid, R(2), "200");
  EXPECT_EQ(doc.model().StEig.SE[0][3], 100.0);
  Klik(w, "UndoButton1");
  Klik(w, "UndoButton1");
  EXPECT_EQ(doc.model().StEig.SE[0][3], 7853.981633974483);  // the stored value, not its text
  EXPECT_EQ(doc.model().StEig.SE[1][3], 0.0);
  Klik(w, "RedoButton1");
  EXPECT_EQ(doc.model().StEig.SE[0][3], 100.0);
  EXPECT_TRUE(t->UndoLijst().KanRedo());
  g->Typ(KolEModulus, R(3), "3e7");  // a new edit drops the step that could be redone
  EXPECT_FALSE(t->UndoLijst().KanRedo());
  // "Equal ^" of the untouched area column copies bar 1's stored value exactly.
  doc.model().StEig.SE[0][1] = 1.0 / 3.0;
  w->VernieuwClick();
  Klik(w, "Button14");
  EXPECT_EQ(doc.model().StEig.SE[2][1], 1.0 / 3.0);
  // A general row dragged from bar 1 onto bar 3 carries the stresses row too.
  doc.model().StEig.SE[0][8] = 275;
  emit g->RijGesleept(R(1), R(3));
  EXPECT_EQ(doc.model().StEig.SE[2][8], 275.0);
  EXPECT_EQ(doc.model().StEig.SE[2][3], 100.0);
  EXPECT_EQ(G(w, "StringGrid2")->Cel(4, R(3)), "275.00");
}

TEST_F(StaafEigenschappenVenster, KolomPijlenKopierenEenKolomExact) {
  for (auto& r : doc.model().StEig.SE) r.resize(12), r[4] = 1.0 / 3.0;  // more digits than shown
  QPointer<StaafEigenschappenVenster2D> w = Open();
  StringGrid* s = G(w, "StringGrid2");
  s->Typ(1, R(2), "2,5e-4");
  auto* pijl = kvtest::Kind<KopieerPijl>(w, "UpDown4");
  ASSERT_TRUE(pijl);
  EXPECT_EQ(pijl->toolTip().toStdString(), T(817));
  // Over the border of the two moduli columns.
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(PaginaSpanningen);
  QApplication::processEvents();
  const QPoint midden = s->mapFromGlobal(pijl->mapToGlobal(pijl->rect().center()));
  EXPECT_NEAR(midden.x(), s->columnViewportPosition(1) + s->verticalHeader()->width() + s->frameWidth(), 2);
  QTest::mouseClick(pijl, Qt::LeftButton, {}, QPoint(25, 9));  // right half: left onto right
  EXPECT_EQ(doc.model().StEig.SE[0][5], 1.0 / 3.0);
  EXPECT_EQ(doc.model().StEig.SE[2][5], 1.0 / 3.0);
  EXPECT_EQ(doc.model().StEig.SE[1][5], 2.5e-4);
  EXPECT_EQ(s->Cel(2, R(1)), s->Cel(1, R(1)));
  // The typed cell's copy is undone with the table's undo; the others stay.
  Klik(w, "UndoButton2");
  EXPECT_EQ(doc.model().StEig.SE[1][5], 0.0);
  EXPECT_EQ(doc.model().StEig.SE[0][5], 1.0 / 3.0);
  // Plastic hinges: a left-half press copies MPJ onto MPI for every bar.
  for (auto& p : doc.model().StEig.PlastischeScharnieren2D) p.MPJ = 2.0 / 3.0;
  w->VernieuwClick();
  QTest::mouseClick(kvtest::Kind<KopieerPijl>(w, "UpDown1"), Qt::LeftButton, {}, QPoint(5, 9));
  for (const auto& p : doc.model().StEig.PlastischeScharnieren2D) EXPECT_EQ(p.MPI, 2.0 / 3.0);
  // The normal-force arrows only while the normal forces apply.
  EXPECT_TRUE(kvtest::Kind<KopieerPijl>(w, "UpDown2")->isHidden());
}

TEST_F(StaafEigenschappenVenster, ControleWijzen) {
  doc.model().SpanningsBerekening2D = true;
  QPointer<StaafEigenschappenVenster2D> w = Open();
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label33")->text().toStdString(), T(4489));
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label34")->text().toStdString(), T(841));
  StringGrid* s = G(w, "StringGrid2");
  EXPECT_EQ(s->Cel(4, 1), "Elastic [N/mm2]");
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item1")->click();
  EXPECT_FALSE(doc.model().SpanningsControleElastisch);
  EXPECT_EQ(s->Cel(4, 1), "Yield stress [N/mm2]");
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label34")->text().toStdString(), T(842));
  // The yield stress chosen from the list over the cell, and taken back by undo.
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(PaginaSpanningen);
  s->ZetHuidigeCel(5, R(2));
  ASSERT_TRUE(kvtest::Kind<QComboBox>(w, "ComboBox2")->isVisible());
  ASSERT_EQ(kvtest::Kind<QComboBox>(w, "ComboBox2")->count(), 6);
  EXPECT_EQ(kvtest::Kind<QComboBox>(w, "ComboBox2")->itemText(2).toStdString(), " -355.000");
  emit kvtest::Kind<QComboBox>(w, "ComboBox2")->activated(2);
  EXPECT_EQ(doc.model().StEig.SE[1][9], -355.0);
  EXPECT_TRUE(kvtest::Kind<QComboBox>(w, "ComboBox2")->isHidden());
  Klik(w, "UndoButton2");
  EXPECT_EQ(doc.model().StEig.SE[1][9], 0.0);
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item2")->click();
  EXPECT_EQ(s->Cel(4, 0), T(859));
  // Prestressed: the concrete, hinge and tension-only tabs close, the table shows the
  // cylinder strength and the rectangle.
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item3")->click();
  EXPECT_TRUE(doc.model().VoorspanningAanwezig);
  EXPECT_FALSE(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->isTabEnabled(PaginaWapening));
  EXPECT_FALSE(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->isTabEnabled(PaginaDraad));
  EXPECT_EQ(s->Cel(1, 0), T(4960));
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "CheckBox9")->isVisible());
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label34")->text().toStdString(), T(5231));
  // Stresses off: the buckling box clears and the mode group is disabled.
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item0")->click();
  kvtest::Kind<QAbstractButton>(w, "CheckBox9")->setChecked(true);
  EXPECT_TRUE(doc.model().KnikControleElastisch);
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->setChecked(false);
  EXPECT_FALSE(doc.model().SpanningsBerekening2D);
  EXPECT_FALSE(doc.model().KnikControleElastisch);
  EXPECT_FALSE(kvtest::Kind<QGroupBox>(w, "RadioGroup1")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label33")->text().toStdString(), T(4490));
  // The plastic-hinge switch leaves the combinations alone.
  doc.model().AantalCombinaties = 2;
  kvtest::Kind<QAbstractButton>(w, "CheckBox4")->setChecked(true);
  EXPECT_TRUE(doc.model().PlastischeScharnierenBerekenen);
  EXPECT_EQ(doc.model().AantalCombinaties, 2);
  EXPECT_TRUE(Gemeld(T(906)));
}

// The plastic/elastic modulus ratio column by the check mode: silver in the elastic and
// timber modes, red in the Eurocode 3 mode, the grid's own colour in the prestressed layout.
// In the elastic mode the buckling data's label and button follow the buckling box.
TEST_F(StaafEigenschappenVenster, ModusKleurtDeVerhoudingEnKnikgegevensVolgenHetVakje) {
  doc.model().SpanningsBerekening2D = true;
  QPointer<StaafEigenschappenVenster2D> w = Open();
  StringGrid* s = G(w, "StringGrid2");
  const QColor zilver(0xC0, 0xC0, 0xC0), rood(0xFF, 0, 0);
  struct Geval { int item; std::optional<QColor> kleur; };
  for (const Geval& g : {Geval{1, rood}, Geval{0, zilver}, Geval{2, zilver}, Geval{3, std::nullopt}, Geval{1, rood}}) {
    SCOPED_TRACE(g.item);
    kvtest::Kind<QRadioButton>(w, QString("RadioGroup1Item%1").arg(g.item))->click();
    for (int b = 1; b <= 3; ++b) {
      const QVariant v = s->item(R(b) - 2, 3 - 1)->data(Qt::ForegroundRole);
      if (g.kleur)
        EXPECT_EQ(v.value<QBrush>().color(), *g.kleur) << b;
      else
        EXPECT_FALSE(v.isValid()) << b;
    }
  }
  auto* knik = kvtest::Kind<QAbstractButton>(w, "CheckBox9");
  auto* label = kvtest::Kind<QLabel>(w, "Label30");
  auto* knop = kvtest::Kind<QPushButton>(w, "BitBtn25");
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item0")->click();
  ASSERT_FALSE(knik->isChecked());
  EXPECT_EQ(label->text().toStdString(), T(749));
  EXPECT_FALSE(label->isEnabled());
  EXPECT_FALSE(knop->isEnabled());
  QTest::mouseClick(knik, Qt::LeftButton, {}, QPoint(8, knik->height() / 2));
  ASSERT_TRUE(doc.model().KnikControleElastisch);
  EXPECT_TRUE(label->isEnabled());
  EXPECT_TRUE(knop->isEnabled());
  QTest::mouseClick(knik, Qt::LeftButton, {}, QPoint(8, knik->height() / 2));
  EXPECT_FALSE(label->isEnabled());
  EXPECT_FALSE(knop->isEnabled());
  // The timber mode's data do not hang on its buckling box.
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item2")->click();
  EXPECT_TRUE(label->isEnabled());
  EXPECT_TRUE(knop->isEnabled());
}

// The prestressed mode shows the button of the mild steel reinforcement beside the
// prestress, which opens its window (it stayed hidden with the buckling box).
TEST_F(StaafEigenschappenVenster, VoorgespannenToontDeKnopVanDeWapening) {
  doc.model().SpanningsBerekening2D = true;
  QPointer<StaafEigenschappenVenster2D> w = Open();
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item3")->click();
  ASSERT_TRUE(doc.model().VoorspanningAanwezig);
  auto* knop = kvtest::Kind<QPushButton>(w, "BitBtn25");
  EXPECT_FALSE(knop->isHidden());
  EXPECT_TRUE(knop->isEnabled());
  EXPECT_EQ(knop->text().toStdString(), T(5144));
  EXPECT_FALSE(kvtest::Kind<QLabel>(w, "Label30")->isHidden());
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label30")->text().toStdString(), T(5143));
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "CheckBox9")->isHidden());
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(PaginaSpanningen);
  QTest::mouseClick(knop, Qt::LeftButton);
  EXPECT_NE(OpenVenster<VoorspanWapeningVenster>(), nullptr);
  // Back in the elastic mode the buckling pair returns.
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item0")->click();
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "CheckBox9")->isHidden());
  EXPECT_EQ(knop->text().toStdString(), T(748));
}

TEST_F(StaafEigenschappenVenster, EersteToetsNaHetAanvinkenVanScharnierenGaatInDeCel) {
  // The real message box that the tick brings up, closed with Enter.
  QtShell echt;
  auto* w = new StaafEigenschappenVenster2D(doc, echt);
  w->Toon(nullptr);
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(PaginaScharnieren);
  QApplication::setActiveWindow(w->window());
  QTimer::singleShot(50, [] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
  });
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "CheckBox4"), Qt::LeftButton);
  ASSERT_TRUE(doc.model().PlastischeScharnierenBerekenen);
  StringGrid* g = G(w, "StringGrid5");
  const QRect cel = g->visualItemRect(g->item(R(2) - g->FixedRows(), 0));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cel.center());
  for (char c : std::string("125")) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, c);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g->Cells(1, R(2)).trimmed().toStdString(), "125");
}

TEST_F(StaafEigenschappenVenster, DubbelklikEnTypenNaHetAanvinkenVanScharnierenGaatInDeCel) {
  // Right after the tick (its message box closed with Enter), a double-click on a cell of
  // the plastic moments and the keys typed then: the value lands in the cell and, on OK,
  // in the model.
  QtShell echt;
  auto* w = new StaafEigenschappenVenster2D(doc, echt);
  w->Toon(nullptr);
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(PaginaScharnieren);
  QApplication::setActiveWindow(w->window());
  QTimer::singleShot(50, [] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
  });
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "CheckBox4"), Qt::LeftButton);
  ASSERT_TRUE(doc.model().PlastischeScharnierenBerekenen);
  StringGrid* g = G(w, "StringGrid5");
  const QRect cel = g->visualItemRect(g->item(R(2) - g->FixedRows(), 0));
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cel.center());
  for (char c : std::string("125")) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, c);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g->Cells(1, R(2)).trimmed().toStdString(), "125");
}

TEST_F(StaafEigenschappenVenster, EigenfrequentieSluitDeTabbladen) {
  doc.model().StatischeBerekening = false;
  QPointer<StaafEigenschappenVenster2D> w = Open();
  for (int p = 1; p <= 6; ++p) EXPECT_FALSE(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->isTabEnabled(p)) << p;
  EXPECT_EQ(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->tabText(PaginaSpanningen).toStdString(), T(863));
  EXPECT_EQ(G(w, "StringGrid1")->Cel(KolVi, 0), T(744));
  EXPECT_TRUE(G(w, "StringGrid1")->isColumnHidden(KolBreedte - 1));
}

// In the workspace at the sizes of two common screens (the window scaled as on a screen of
// that height), every page shows its table whole with the notes and buttons beside it: no
// control lies over the table, and the window is not smaller than its layout needs.
TEST_F(StaafEigenschappenVenster, NotenNaastDeTabelNietErover) {
  struct Scherm { const char* naam; int breedte, hoogte; };
  const Scherm schermen[] = {{"1920x1080", 1920, 1080}, {"1366x768", 1366, 768}};
  const int schermHoogte = QGuiApplication::primaryScreen()->geometry().height();
  for (const Scherm& s : schermen) {
    SCOPED_TRACE(s.naam);
    // The design height of the windows is 1080: a lower screen scales them down.
    const kvtest::OntwerpHoogte ontwerp(schermHoogte * 1080 / s.hoogte);
    QMainWindow hoofd;
    auto* werkblad = new QMdiArea(&hoofd);
    hoofd.setCentralWidget(werkblad);
    hoofd.resize(s.breedte, s.hoogte - 80);
    hoofd.show();
    QPointer<StaafEigenschappenVenster2D> w = new StaafEigenschappenVenster2D(doc, shell);
    QMdiSubWindow* sub = w->Toon(werkblad);
    QApplication::processEvents();
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());
    EXPECT_TRUE(werkblad->viewport()->rect().contains(sub->geometry()));
    for (int p = 0; p < kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->count(); ++p) {
      if (!kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->isTabEnabled(p)) continue;
      kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(p);
      QApplication::processEvents();
      QWidget* pagina = kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->currentWidget();
      auto* grid = pagina->findChild<StringGrid*>();
      ASSERT_NE(grid, nullptr) << p;
      const QRect tabel(grid->mapTo(w, QPoint(0, 0)), grid->size());
      for (QWidget* c : pagina->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c == grid || grid->isAncestorOf(c) || c->isAncestorOf(grid)) continue;
        if (!qobject_cast<QLabel*>(c) && !qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c)) continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_FALSE(r.intersects(tabel)) << "page " << p << ": " << c->objectName().toStdString() << " "
                                          << c->metaObject()->className() << " over " << grid->objectName().toStdString();
      }
    }
    w->EmergencyClose = false;
    sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
