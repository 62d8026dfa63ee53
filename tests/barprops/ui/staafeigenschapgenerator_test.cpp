// The bar-property generators driven through their windows with the bar-property window
// open: a generation is written into that window, whose OK checks the generated rows first
// and whose Cancel asks and then takes back the generation with everything typed before it.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "barprops/staafeigenschappen2d.h"
#include "barprops/staafeigenschappen3d.h"
#include "barprops/ui/bereikgenerator2d.h"
#include "barprops/ui/sectiekiezer.h"
#include "barprops/ui/spanningengenerator3d.h"
#include "barprops/ui/staafeigenschapgenerator2d.h"
#include "barprops/ui/staafeigenschapgenerator3d.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "files/datamap.h"
#include "input2d/ui/tabelhulp.h"
#include "model/tabellenopmaat.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "windows/ui/openvensters.h"

namespace staafeigenschapgenerator_ui_test {

namespace {

using kvtest::T;

// The warnings shown, in order (the bar-property window's notices on its OK left out).
std::vector<std::string> Waarschuwingen(const OpnameShell& shell) {
  std::vector<std::string> w;
  for (const auto& b : shell.Berichten())
    if (b.soort == BoxSoort::Waarschuwing) w.push_back(b.tekst);
  return w;
}

SectieBibliotheek Bibliotheek(const std::string& bestand, const Model& m) {
  return LeesSectieBibliotheek((std::filesystem::path(BronDataMap()) / "sections" / bestand).string(), m.Eenheden);
}

// The bar-property window and the generators closed, without questions.
void SluitVensters(const char* generator, const char* ander) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* e = qobject_cast<EigenschappenVenster*>(w)) {
      e->EmergencyClose = false;
      e->close();
    }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits(generator) || w->inherits(ander)) w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the tests of both generators take from the dimension: the model of ten 2D bars or
// of three 3D bars, the windows, the fields of a complete generation and its bar list.
struct TweeD {
  using Generator = StaafEigenschapGenerator2D;
  using Tabel = StaafEigenschappenVenster2D;
  static void Bouw(InvoerDocument& doc) {
    kvtest::ModelBouwer2D b;
    for (int k = 0; k <= 10; ++k) b.Knoop(k, 0);
    for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening = true;
    b.m.StEig.STAAFTYPE.assign(11, "");
    doc.model() = b.m;
  }
  static void Sluit() { SluitVensters("StaafEigenschapGenerator2D", "BereikGenerator2D"); }
  static constexpr std::pair<const char*, const char*> kVelden[] = {
      {"MaskEdit3", "7850"}, {"MaskEdit4", "2.1E8"}, {"MaskEdit5", "0.01"},
      {"MaskEdit6", "1E-4"}, {"MaskEdit7", "1E-3"},  {"MaskEdit8", "1E-3"}};
  // A list of some of a new model's bars; the rest stays empty (the self weight off).
  static constexpr const char* kDeel = "1,3,5";
  static constexpr int kDeelAantal = 3;
  static constexpr std::array<int, 3> kDeelStaven{1, 3, 5};
  static void VoorDeel(Model& m) { m.EigenGewichtBerekenen = false; }
};

struct DrieD {
  using Generator = StaafEigenschapGenerator3D;
  using Tabel = StaafEigenschappenVenster3D;
  static void Bouw(InvoerDocument& doc) {
    kvtest3d::ModelBouwer3D b;
    for (int k = 0; k <= 3; ++k) b.Knoop(k, 0, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.model().ProgrammaModus = "Kalvo3D";
    doc.model().StEig.STAAFTYPE.assign(4, "");
    for (auto& r : doc.model().StEig.SE) r[7] = 7850;
  }
  static void Sluit() { SluitVensters("StaafEigenschapGenerator3D", "SpanningenGenerator3D"); }
  static constexpr std::pair<const char*, const char*> kVelden[] = {
      {"MaskEdit3", "7850"}, {"MaskEdit4", "2.1E8"}, {"MaskEdit5", "0.3"},  {"MaskEdit10", "0.01"},
      {"MaskEdit9", "1e-6"}, {"MaskEdit8", "1e-4"},  {"MaskEdit6", "2e-5"}};
  static constexpr const char* kDeel = "1,3";
  static constexpr int kDeelAantal = 2;
  static constexpr std::array<int, 2> kDeelStaven{1, 3};
  static void VoorDeel(Model&) {}
};

class Generator2D : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    TweeD::Bouw(doc);
  }
  void TearDown() override {
    TweeD::Sluit();
    TabelVensterTest::TearDown();
  }
  StaafEigenschappenVenster2D* OpenTabel() {
    auto* w = new StaafEigenschappenVenster2D(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  static StringGrid* G(QWidget* w, const char* naam) { return kvtest::Kind<StringGrid>(w, naam); }
};

// A value typed in the bar-property window, then a generation with a library section taken
// about its weak axis: both are in the model and the same window shows them, the generator
// stays open beside it; the window's Cancel asks and then puts back every table as it was
// before the window opened (the typed value and the generation alike), and the generator
// closes with it.
TEST_F(Generator2D, GetyptEnGegenereerdTerugNaAnnuleren) {
  MaakTabellenOpMaat(doc.model());
  const Model voor = doc.model();
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  G(tabel, "StringGrid1")->Typ(KolBeschrijving, 2, "getypt");
  Klik(tabel, "BitBtn4");
  QPointer<StaafEigenschapGenerator2D> g = OpenVenster<StaafEigenschapGenerator2D>();
  ASSERT_FALSE(g.isNull());

  // The section list hands over the entry it holds, by index.
  auto* lijst = new SectieKiezer(doc, shell, g, Dimensie::TweeD, Bibliotheek("IPE.Section", doc.model()), "IPE.Section");
  lijst->Gekozen = [&](const BibliotheekKeuze& k) { g->NeemSectie(k); };
  kvtest::Kind<QComboBox>(lijst, "ComboBox1")
      ->setCurrentIndex(kvtest::Kind<QComboBox>(lijst, "ComboBox1")->findText("IPE 300", Qt::MatchStartsWith));
  kvtest::Kind<QAbstractButton>(lijst, "RadioButton2")->setChecked(true);
  Klik(lijst, "BitBtn1");
  ASSERT_TRUE(g->Staal().has_value());
  EXPECT_EQ(g->Staal()->sectie.Naam, "IPE 300");
  EXPECT_FALSE(g->Staal()->sterk);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "Edit1")->text(), "IPE 300");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit3")->text(), "7850");
  EXPECT_FALSE(kvtest::Kind<QComboBox>(g, "ComboBox1")->isHidden());  // the steel grades after a steel section, in SI

  kvtest::Kind<QLineEdit>(g, "Edit2")->setText("3,4,7-10,2");
  Klik(g, "BitBtn1");
  ASSERT_FALSE(g.isNull());
  ASSERT_FALSE(tabel.isNull());  // written into the open window
  EXPECT_EQ(OpenVenster<StaafEigenschappenVenster2D>(), tabel.data());
  const TStEig& s = doc.model().StEig;
  EXPECT_EQ(s.STAAFTYPE[0], "getypt");
  for (int b : {3, 4, 7, 8, 9, 10, 2}) {
    SCOPED_TRACE(b);
    const auto i = static_cast<std::size_t>(b - 1);
    EXPECT_EQ(s.STAAFTYPE[i], "IPE 300");
    EXPECT_EQ(s.SE[i][1], 53.81e-4);   // the library's value, not the field's rounded text
    EXPECT_EQ(s.SE[i][2], 603.8e-8);   // the weak axis in the plane
    EXPECT_EQ(doc.model().KnikEnKip2D.TraagheidsMomentUitvlak[i], 8356e-8);
    EXPECT_TRUE(s.EC3IofHDoorsnede[i]);
    EXPECT_FALSE(s.EC3SterkeAsIofHDoorsnede[i]);
    EXPECT_EQ(G(tabel, "StringGrid1")->Cel(KolBeschrijving, b + 1), "IPE 300");
  }
  EXPECT_EQ(s.STAAFTYPE[4], "");
  EXPECT_EQ(shell.Teksten().back(), Bijgesneden(T(1111)) + " (7 beams)");

  // No keeps the window with everything; Yes puts back what it opened with.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(tabel, "BitBtn2");
  ASSERT_FALSE(tabel.isNull());
  ASSERT_EQ(shell.Teksten(), std::vector<std::string>{T(4230)});
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[2], "IPE 300");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(tabel, "BitBtn2");
  ASSERT_TRUE(tabel.isNull());
  EXPECT_EQ(kvtest::ModelVerschillen(voor, doc.model()), std::vector<std::string>{});
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(g.isNull());
}

// A refused value writes nothing and leaves the bar-property window as it is.
// The generator opens beside its table, top edges level, on the screen; not at the
// screen's corner over the main menu bar. (The table is wider than the test screen: the
// generator goes to the screen's right edge.)
TEST_F(Generator2D, OpentNaastDeTabel) {
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  tabel->move(0, 50);
  QApplication::processEvents();
  Klik(tabel, "BitBtn4");
  QPointer<StaafEigenschapGenerator2D> g = OpenVenster<StaafEigenschapGenerator2D>();
  ASSERT_FALSE(g.isNull());
  const QRect scherm = tabel->screen()->availableGeometry();
  ASSERT_LE(50 + g->frameGeometry().height(), scherm.bottom());
  EXPECT_EQ(g->frameGeometry().top(), tabel->frameGeometry().top());
  EXPECT_TRUE(scherm.contains(g->frameGeometry()));
}

TEST_F(Generator2D, WeigeringSchrijftNiets) {
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  Klik(tabel, "BitBtn4");
  QPointer<StaafEigenschapGenerator2D> g = OpenVenster<StaafEigenschapGenerator2D>();
  const auto voor = doc.model().StEig.SE;
  kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText("-1");
  kvtest::Kind<QLineEdit>(g, "MaskEdit11")->setText("0.99");
  Klik(g, "BitBtn1");
  EXPECT_EQ(doc.model().StEig.SE, voor);
  EXPECT_FALSE(tabel.isNull());
  const auto& t = shell.Teksten();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], T(1103));
  EXPECT_EQ(t.back(), T(1110));
}

// A field that is no number is refused naming its caption and the text, the generation
// writes nothing and the field has the focus; a number with a comma is read as the tables
// read it.
TEST_F(Generator2D, GeenGetalGeweigerdMetZijnKop) {
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  Klik(tabel, "BitBtn4");
  QPointer<StaafEigenschapGenerator2D> g = OpenVenster<StaafEigenschapGenerator2D>();
  ASSERT_TRUE(g);
  kvtest::Kind<QLineEdit>(g, "Edit2")->setText("1-3");
  kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText("7850");
  kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("2,1e8");
  kvtest::Kind<QLineEdit>(g, "MaskEdit5")->setText("0.02");
  kvtest::Kind<QLineEdit>(g, "MaskEdit6")->setText("2e-4");
  kvtest::Kind<QLineEdit>(g, "MaskEdit11")->setText("1");
  const auto voor = doc.model().StEig.SE;
  for (const char* tekst : {"1,2,3", "abc", "nan", "12 kN"}) {
    SCOPED_TRACE(tekst);
    shell.Wis();
    kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText(tekst);
    Klik(g, "BitBtn1");
    EXPECT_EQ(shell.Teksten(),
              std::vector<std::string>{
                  "Not a number in the field \"" +
                  kvtest::Kind<QLineEdit>(g, "MaskEdit4")->property("kop").toString().trimmed().toStdString() + "\": \"" +
                  tekst + "\""});
    EXPECT_EQ(doc.model().StEig.SE, voor);
    EXPECT_EQ(g->focusWidget(), kvtest::Kind<QLineEdit>(g, "MaskEdit4"));
  }
  shell.Wis();
  kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("2,1e8");
  Klik(g, "BitBtn1");
  EXPECT_EQ(doc.model().StEig.SE[0][0], 2.1e8);
  EXPECT_EQ(doc.model().StEig.SE[2][0], 2.1e8);
}

// A new model's bars without properties: a generation is checked as it is generated, not
// as the empty rows it replaces (no zero-density question, no E or area refusal for them,
// a typed text there not read); the rows it leaves are not checked by it (bar 10 left
// empty refuses nothing and asks nothing). A refusal, also a question answered No, writes
// nothing and says so.
TEST_F(Generator2D, LegeTabelWordtGegenereerd) {
  struct Geval {
    const char* naam;
    const char* lijst;
    const char* dichtheid;
    const char* gevraagd;  // the bar of the zero-density question ("" none)
    BoxAntwoord antwoord;  // its answer
    bool geschreven;
    std::string gezegd;  // the last message
  };
  const Geval gevallen[] = {
      {"alle staven", "1-10", "7850", "", BoxAntwoord::Ja, true, Bijgesneden(T(1111)) + " (10 beams)"},
      {"staaf 10 blijft leeg", "1-9", "7850", "", BoxAntwoord::Ja, true, Bijgesneden(T(1111)) + " (9 beams)"},
      {"gegenereerde dichtheid 0, Nee", "1-10", "0", "  1", BoxAntwoord::Nee, false, T(9163)},
      {"gegenereerde dichtheid 0, Ja", "1-10", "0", "  1", BoxAntwoord::Ja, true, Bijgesneden(T(1111)) + " (10 beams)"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    for (auto& r : doc.model().StEig.SE) std::fill(r.begin(), r.end(), 0.0);
    doc.model().EigenGewichtBerekenen = true;
    QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
    G(tabel, "StringGrid1")->Typ(KolEModulus, 2, "abc");  // bar 1, replaced in every case
    Klik(tabel, "BitBtn4");
    QPointer<StaafEigenschapGenerator2D> gen = OpenVenster<StaafEigenschapGenerator2D>();
    ASSERT_FALSE(gen.isNull());
    kvtest::Kind<QLineEdit>(gen, "Edit2")->setText(g.lijst);
    for (auto [veld, tekst] : {std::pair{kvtest::Kind<QLineEdit>(gen, "MaskEdit3"), g.dichtheid},
                               {kvtest::Kind<QLineEdit>(gen, "MaskEdit4"), "2.1E8"},
                               {kvtest::Kind<QLineEdit>(gen, "MaskEdit5"), "0.01"},
                               {kvtest::Kind<QLineEdit>(gen, "MaskEdit6"), "1E-4"},
                               {kvtest::Kind<QLineEdit>(gen, "MaskEdit7"), "1E-3"},
                               {kvtest::Kind<QLineEdit>(gen, "MaskEdit8"), "1E-3"}})
      veld->setText(tekst);
    shell.Wis();
    shell.Antwoord(g.antwoord);
    Klik(gen, "BitBtn1");
    ASSERT_FALSE(shell.Teksten().empty());
    EXPECT_EQ(shell.Teksten().back(), g.gezegd);
    std::vector<std::string> vragen;
    for (const auto& b : shell.Berichten())
      if (b.knoppen != BoxKnoppen::OK) vragen.push_back(b.tekst);
    const std::vector<std::string> verwacht =
        *g.gevraagd ? std::vector<std::string>{T(653) + g.gevraagd + T(654)} : std::vector<std::string>{};
    EXPECT_EQ(vragen, verwacht);
    EXPECT_EQ(doc.model().StEig.SE[0][0], g.geschreven ? 2.1e8 : 0.0);
    EXPECT_EQ(doc.model().StEig.SE[8][1], g.geschreven ? 0.01 : 0.0);
    if (!g.geschreven) {
      EXPECT_FALSE(tabel.isNull());  // the window stays, with its own message
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<EigenschappenVenster*>(w)) {
        e->EmergencyClose = false;
        e->close();
      }
    if (gen) gen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The generator opened again shows the section chosen before it closed, and generates
// the library's own values with it.
TEST_F(Generator2D, GekozenSectieBijHeropenen) {
  QPointer<StaafEigenschapGenerator2D> g = StaafEigenschapGenerator2D::Open(doc, shell);
  auto* lijst = new SectieKiezer(doc, shell, g, Dimensie::TweeD, Bibliotheek("IPE.Section", doc.model()), "IPE.Section");
  lijst->Gekozen = [&](const BibliotheekKeuze& k) { g->NeemSectie(k); };
  kvtest::Kind<QComboBox>(lijst, "ComboBox1")
      ->setCurrentIndex(kvtest::Kind<QComboBox>(lijst, "ComboBox1")->findText("IPE 300", Qt::MatchStartsWith));
  Klik(lijst, "BitBtn1");
  const QString A = kvtest::Kind<QLineEdit>(g, "MaskEdit5")->text();
  g->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(g.isNull());

  g = StaafEigenschapGenerator2D::Open(doc, shell);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "Edit1")->text(), "IPE 300");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit5")->text(), A);
  ASSERT_TRUE(g->Staal().has_value());
  EXPECT_EQ(g->Staal()->sectie.Naam, "IPE 300");
  kvtest::Kind<QLineEdit>(g, "Edit2")->setText("4");
  Klik(g, "BitBtn1");
  EXPECT_EQ(doc.model().StEig.SE[3][1], 53.81e-4);  // IPE 300: A = 53.81 cm2 (the library's own value)
}

// The section list's headings and units start where the text of its list starts, inside
// the list's frame, so that each heading stands over its column.
TEST_F(Generator2D, SectieLijstKoppenBovenDeWaarden) {
  QPointer<StaafEigenschapGenerator2D> g = StaafEigenschapGenerator2D::Open(doc, shell);
  auto* lijst = new SectieKiezer(doc, shell, g, Dimensie::TweeD, Bibliotheek("IPE.Section", doc.model()), "IPE.Section");
  lijst->show();
  QApplication::processEvents();
  QStyleOptionComboBox optie;
  optie.initFrom(kvtest::Kind<QComboBox>(lijst, "ComboBox1"));
  const QRect veld = lijst->style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField,
                                                    kvtest::Kind<QComboBox>(lijst, "ComboBox1"));
  const int tekstBegin =
      kvtest::Kind<QComboBox>(lijst, "ComboBox1")->mapTo(lijst, veld.topLeft()).x() + 1;  // the style's one pixel
  for (const char* naam : {"Label1", "Label2"}) {
    auto* l = kvtest::EigenKind<QLabel>(lijst, naam);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->mapTo(lijst, l->contentsRect().topLeft()).x(), tekstBegin) << naam;
  }
  lijst->close();
}

// Every field of the generator shows its whole value from the first character: E of bar 1
// (" 2.100E+08") kept its leading digit.
TEST_F(Generator2D, VeldenTonenHunHeleWaarde) {
  QPointer<StaafEigenschapGenerator2D> g = StaafEigenschapGenerator2D::Open(doc, shell);
  QApplication::processEvents();
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit4")->text(), " 2.100E+08");
  for (QLineEdit* f : g->findChildren<QLineEdit*>()) {
    if (f->text().isEmpty() || !f->isVisibleTo(g)) continue;
    SCOPED_TRACE(f->objectName().toStdString() + " \"" + f->text().toStdString() + "\"");
    QStyleOptionFrame optie;
    optie.initFrom(f);
    const QRect tekst = f->style()->subElementRect(QStyle::SE_LineEditContents, &optie, f);
    EXPECT_LE(f->fontMetrics().horizontalAdvance(f->text()), tekst.width() - 4);  // less the edit's own margins
  }
  g->close();
}

// "Steel sections on the web" without an address in the settings says so (1121) and shows
// no steel grades; nothing is started.
TEST_F(Generator2D, WebpaginaZonderAdres) {
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  Klik(tabel, "BitBtn4");
  QPointer<StaafEigenschapGenerator2D> g = OpenVenster<StaafEigenschapGenerator2D>();
  Klik(g, "BitBtn8");
  EXPECT_EQ(shell.Teksten().back(), T(1121));
  EXPECT_TRUE(kvtest::Kind<QComboBox>(g, "ComboBox1")->isHidden());
}

// TForm92 over a first bar 0 (bar 1) to a last bar 999 (bar 10) with bars 3 and 4
// prismatic changes the others only, says nothing and closes.
TEST_F(Generator2D, WapeningOverEenBereik) {
  for (int b = 1; b <= 10; ++b) doc.model().StEig.PrismatischeStaaf[static_cast<std::size_t>(b)] = b == 3 || b == 4;
  for (int b = 1; b <= 10; ++b) doc.model().StEig.SE[static_cast<std::size_t>(b - 1)][10] = 0.3;
  doc.model().StEig.StaafGewapendbeton.assign(11, std::vector<double>(5, 0.0));
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  kvtest::Kind<QAbstractButton>(tabel, "BitBtn13")->click();
  QPointer<BereikGenerator2D> r = OpenVenster<BereikGenerator2D>();
  ASSERT_FALSE(r.isNull());
  EXPECT_EQ(r->objectName(), "TForm92");
  kvtest::Kind<QLineEdit>(r, "MaskEdit3")->setText("0");
  kvtest::Kind<QLineEdit>(r, "MaskEdit4")->setText("999");
  r->Velden[0]->setText("30");
  shell.Wis();
  Klik(r, "BitBtn1");
  EXPECT_TRUE(r.isNull());
  EXPECT_TRUE(Waarschuwingen(shell).empty()) << ::testing::PrintToString(shell.Teksten());
  for (int b = 1; b <= 10; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(doc.model().StEig.StaafGewapendbeton[static_cast<std::size_t>(b - 1)][1], b == 3 || b == 4 ? 0.0 : 30.0);
  }
  EXPECT_FALSE(OpenVenster<StaafEigenschappenVenster2D>() == nullptr);
}

// TForm78 with a Poisson's ratio of 0.6: text 966, the ratio is not written, the shape
// factor is, into every bar of the range, and the window closes. A last bar that is no
// number writes nothing and keeps the window for the correction.
TEST_F(Generator2D, DwarskrachtMetEenGeweigerdeWaarde) {
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  tabel->TabbedNotebook1->setCurrentIndex(PaginaDwarskracht);
  Klik(tabel, "BitBtn7");
  QPointer<BereikGenerator2D> r = OpenVenster<BereikGenerator2D>();
  ASSERT_FALSE(r.isNull());
  ASSERT_EQ(r->objectName(), "TForm78");
  const auto voor = doc.model().StEig.SE;
  r->MaskEdit3->setText("2");
  r->MaskEdit4->setText("x");
  r->Velden[0]->setText("1.2");
  r->Velden[1]->setText("0.6");
  shell.Wis();
  Klik(r, "BitBtn1");
  ASSERT_FALSE(r.isNull());
  EXPECT_EQ(Waarschuwingen(shell), std::vector<std::string>{"Not a whole number in the field \"Last beam no.\": \"x\""});
  EXPECT_EQ(doc.model().StEig.SE, voor);

  r->MaskEdit4->setText("4");
  shell.Wis();
  Klik(r, "BitBtn1");
  EXPECT_TRUE(r.isNull());
  EXPECT_EQ(Waarschuwingen(shell), std::vector<std::string>{T(966)});
  ASSERT_FALSE(tabel.isNull());
  EXPECT_EQ(tabel->TabbedNotebook1->currentIndex(), PaginaDwarskracht);
  const auto& se = doc.model().StEig.SE;
  for (int b = 1; b <= 10; ++b) {
    SCOPED_TRACE(b);
    const auto i = static_cast<std::size_t>(b - 1);
    EXPECT_EQ(se[i][6], b >= 2 && b <= 4 ? 1.2 : voor[i][6]);
    EXPECT_EQ(se[i][7], voor[i][7]);
  }
}

// TForm73 from the stresses tab, by clicks: a generation over bars 2 to 3 is written into
// the bar-property window, which stays on the tab, writes the range only, and the generator
// closes after its own click has run.
TEST_F(Generator2D, SpanningenOverEenBereikMetKlikken) {
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  tabel->TabbedNotebook1->setCurrentIndex(PaginaSpanningen);
  Klik(tabel, "BitBtn5");
  QPointer<BereikGenerator2D> r = OpenVenster<BereikGenerator2D>();
  ASSERT_FALSE(r.isNull());
  ASSERT_EQ(r->objectName(), "TForm73");
  for (auto [naam, tekst] : {std::pair{"MaskEdit3", "2"}, {"MaskEdit4", "3"}, {"MaskEdit1", "1E-3"},
                             {"MaskEdit2", "2E-3"}, {"MaskEdit5", "235"}, {"MaskEdit6", "-235"}})
    kvtest::Kind<QLineEdit>(r, naam)->setText(tekst);
  const auto voor = doc.model().StEig.SE;
  Klik(r, "BitBtn1");
  EXPECT_TRUE(r.isNull());
  ASSERT_FALSE(tabel.isNull());
  EXPECT_EQ(OpenVenster<StaafEigenschappenVenster2D>(), tabel.data());
  EXPECT_EQ(tabel->TabbedNotebook1->currentIndex(), PaginaSpanningen);
  const auto& se = doc.model().StEig.SE;
  for (int b = 1; b <= 10; ++b) {
    SCOPED_TRACE(b);
    const auto i = static_cast<std::size_t>(b - 1);
    const bool bereik = b == 2 || b == 3;
    if (bereik) {  // the moduli of the others are the window's OK's to derive
      EXPECT_EQ(se[i][4], 1e-3);
      EXPECT_EQ(se[i][5], 2e-3);
    }
    EXPECT_EQ(se[i][8], bereik ? 235.0 : voor[i][8]);
    EXPECT_EQ(se[i][9], bereik ? -235.0 : voor[i][9]);
  }
}

// A range generation (TForm78 over bars 1 to 5) is not refused for a bar outside the range
// that is still empty (bar 10); the window's own OK refuses that bar as ever.
TEST_F(Generator2D, BereikNietGeweigerdVoorLegeStaafErbuiten) {
  doc.model().StEig.SE[9].assign(12, 0.0);
  QPointer<StaafEigenschappenVenster2D> tabel = OpenTabel();
  tabel->TabbedNotebook1->setCurrentIndex(PaginaDwarskracht);
  Klik(tabel, "BitBtn7");
  QPointer<BereikGenerator2D> r = OpenVenster<BereikGenerator2D>();
  ASSERT_FALSE(r.isNull());
  ASSERT_EQ(r->objectName(), "TForm78");
  r->MaskEdit3->setText("1");
  r->MaskEdit4->setText("5");
  r->Velden[0]->setText("1.2");
  r->Velden[1]->setText("0.3");
  shell.Wis();
  Klik(r, "BitBtn1");
  EXPECT_TRUE(r.isNull()) << ::testing::PrintToString(shell.Teksten());
  EXPECT_EQ(doc.model().StEig.SE[4][6], 1.2);
  EXPECT_EQ(doc.model().StEig.SE[5][6], 0.0);
  auto* nieuw = OpenVenster<StaafEigenschappenVenster2D>();
  ASSERT_NE(nieuw, nullptr);
  shell.Wis();
  Klik(nieuw, "BitBtn1");
  ASSERT_FALSE(shell.Teksten().empty());
  EXPECT_EQ(shell.Teksten().front(), T(655) + " 10" + T(656));
}

class Generator3D : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    DrieD::Bouw(doc);
  }
  void TearDown() override {
    DrieD::Sluit();
    TabelVensterTest::TearDown();
  }
  static void SluitVensters() { DrieD::Sluit(); }
};

// The generator of each dimension.
template <class D>
class GeneratorVanDimensie : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    D::Bouw(doc);
  }
  void TearDown() override {
    D::Sluit();
    TabelVensterTest::TearDown();
  }
};
using Dimensies = ::testing::Types<TweeD, DrieD>;
TYPED_TEST_SUITE(GeneratorVanDimensie, Dimensies);

// A Poisson's ratio that the 3D window's OK refuses is refused here; 0.25 is written, and
// the window shows it (it is not computed from an earlier ratio).
TEST_F(Generator3D, PoissonGeweigerdOfGeschrevenEnGetoond) {
  auto* tabel = new StaafEigenschappenVenster3D(doc, shell);
  tabel->Toon(nullptr);
  QPointer<StaafEigenschapGenerator3D> g = StaafEigenschapGenerator3D::Open(doc, shell);
  kvtest::Kind<QLineEdit>(g, "Edit2")->setText("2");
  for (auto [veld, tekst] : {std::pair{kvtest::Kind<QLineEdit>(g, "MaskEdit3"), "7850"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit4"), "2.1E8"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit10"), "0.01"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit9"), "1e-6"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit8"), "1e-4"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit6"), "2e-5"}})
    veld->setText(tekst);
  const auto voor = doc.model().StEig.SE;
  kvtest::Kind<QLineEdit>(g, "MaskEdit5")->setText("0.6");
  Klik(g, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), T(966));
  EXPECT_EQ(doc.model().StEig.SE, voor);

  kvtest::Kind<QLineEdit>(g, "MaskEdit5")->setText("0.25");
  Klik(g, "BitBtn1");
  EXPECT_DOUBLE_EQ(doc.model().StEig.SE[1][1], 2.1e8 / 2.5);
  auto* nieuw = OpenVenster<StaafEigenschappenVenster3D>();
  ASSERT_NE(nieuw, nullptr);
  EXPECT_DOUBLE_EQ(nieuw->Poisson()[1], 0.25);
}

// The limit-stress generator driven by clicks from the limit-stress tab: a generation is
// written into the bar-property window, and the generator stays open beside it, generates
// again into it, and only the range is written each time.
TEST_F(Generator3D, GrensspanningenMetKlikkenBlijftOpen) {
  QPointer<StaafEigenschappenVenster3D> tabel = new StaafEigenschappenVenster3D(doc, shell);
  tabel->Toon(nullptr);
  tabel->TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen2);
  Klik(tabel, "BitBtn12");
  QPointer<SpanningenGenerator3D> g = OpenVenster<SpanningenGenerator3D>();
  ASSERT_FALSE(g.isNull());
  auto vul = [&](const char* eerste, const char* laatste, const char* trek, const char* druk) {
    kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText(eerste);
    kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText(laatste);
    kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText(trek);
    kvtest::Kind<QLineEdit>(g, "MaskEdit1")->setText(druk);
  };
  doc.model().StEig.MaxMinSpanningen3D.assign(3, {100, -100});
  vul("2", "3", "235", "-235");
  Klik(g, "BitBtn1");
  ASSERT_FALSE(g.isNull());
  EXPECT_TRUE(g->isVisible());
  ASSERT_FALSE(tabel.isNull());
  EXPECT_EQ(OpenVenster<StaafEigenschappenVenster3D>(), tabel.data());
  using Paar = std::array<double, 2>;
  const auto& s = doc.model().StEig.MaxMinSpanningen3D;
  EXPECT_EQ(s[0], (Paar{100, -100}));
  EXPECT_EQ(s[1], (Paar{235, -235}));
  EXPECT_EQ(s[2], (Paar{235, -235}));
  EXPECT_EQ(shell.Teksten().back().rfind(Bijgesneden(T(3165)), 0), 0u);

  vul("1", "1", "355", "-355");
  Klik(g, "BitBtn1");
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(OpenVenster<StaafEigenschappenVenster3D>(), tabel.data());
  EXPECT_EQ(s[0], (Paar{355, -355}));
  EXPECT_EQ(s[1], (Paar{235, -235}));

  // Another check mode changes the tab's layout: the generator closes (later, not at once).
  auto* open = OpenVenster<StaafEigenschappenVenster3D>();
  ASSERT_NE(open, nullptr);
  const int ander = ControleWijzeItem3D(doc.model()) == 0 ? 2 : 0;
  open->RadioGroup2->setEnabled(true);
  kvtest::Kind<QAbstractButton>(open, QString("RadioGroup2Item%1").arg(ander))->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(g.isNull());
}

// Enter in a field presses Generation also after a click on it was refused: the button
// keeps its default mark when it loses the focus to the field the user corrects.
TEST_F(Generator3D, GrensspanningenEnterNaEenGeweigerdeKlik) {
  QPointer<StaafEigenschappenVenster3D> tabel = new StaafEigenschappenVenster3D(doc, shell);
  tabel->Toon(nullptr);
  tabel->TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen2);
  Klik(tabel, "BitBtn12");
  QPointer<SpanningenGenerator3D> g = OpenVenster<SpanningenGenerator3D>();
  ASSERT_FALSE(g.isNull());
  QApplication::setActiveWindow(g);
  Klik(g, "BitBtn1");  // the fields empty: refused
  ASSERT_EQ(shell.Berichten().size(), 1u);
  kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText("2");
  auto* laatste = kvtest::Kind<QLineEdit>(g, "MaskEdit3");
  laatste->setFocus();
  QTest::keyClicks(laatste, "3");
  QTest::keyClick(laatste, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Teksten().back().rfind(Bijgesneden(T(3165)), 0), 0u) << shell.Teksten().back();
}

// A library section generated over bars turned by 90° with releases, limit stresses and
// shear shape factors of their own: the section and its values are written, the rest each
// bar keeps (the Beta field stays empty: nothing typed there). A Beta typed is written.
TEST_F(Generator3D, BibliotheekHoudtBetaEnScharnierenVanDeStaaf) {
  constexpr double pi = 3.14159265358979323846;
  Model& m = doc.model();
  for (auto& r : m.StEig.SE) r[6] = pi / 2, r[8] = 1.2, r[9] = 1.1;
  m.StEig.MaxMinSpanningen3D.assign(3, {275, -275});
  m.Scharniercodes3D.assign(4, {'V', 'V'});
  m.Scharniercodes3D[1] = {'1', '4'};
  const SC3DP scharnieren = m.Scharniercodes3D;
  auto* tabel = new StaafEigenschappenVenster3D(doc, shell);
  tabel->Toon(nullptr);
  Klik(tabel, "BitBtn5");
  QPointer<StaafEigenschapGenerator3D> g = OpenVenster<StaafEigenschapGenerator3D>();
  ASSERT_FALSE(g.isNull());
  const SectieBibliotheek b = Bibliotheek("HE A.Section", m);
  ASSERT_FALSE(b.Secties.empty());
  g->NeemSectie({b.Secties.front(), b.Vorm, b.KoudGevormd, true});
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit7")->text(), "");
  for (const char* leeg : {"MaskEdit2", "MaskEdit1", "MaskEdit11", "MaskEdit12"}) kvtest::Kind<QLineEdit>(g, leeg)->clear();
  kvtest::Kind<QLineEdit>(g, "Edit2")->setText("1-3");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Teksten().back(), Bijgesneden(T(1111)) + " (3 beams)") << ::testing::PrintToString(shell.Teksten());
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const auto& r = m.StEig.SE[static_cast<std::size_t>(s - 1)];
    EXPECT_EQ(m.StEig.STAAFTYPE[static_cast<std::size_t>(s - 1)], b.Secties.front().Naam);
    EXPECT_NE(r[4], 1e-4);  // the section's Iy
    EXPECT_DOUBLE_EQ(r[6], pi / 2);
    EXPECT_EQ(r[8], 1.2);
    EXPECT_EQ(r[9], 1.1);
    EXPECT_EQ(m.StEig.MaxMinSpanningen3D[static_cast<std::size_t>(s - 1)], (std::array<double, 2>{275, -275}));
  }
  EXPECT_EQ(m.Scharniercodes3D[1].IKnoop, scharnieren[1].IKnoop);
  EXPECT_EQ(m.Scharniercodes3D[1].JKnoop, scharnieren[1].JKnoop);
  // The window shows the kept angle.
  auto* nieuw = OpenVenster<StaafEigenschappenVenster3D>();
  ASSERT_NE(nieuw, nullptr);
  EXPECT_EQ(kvtest::Kind<StringGrid>(nieuw, "StringGrid2")->Cel(Kol3DBeta, 3), " 90.00");

  // Typed: written.
  kvtest::Kind<QLineEdit>(g, "MaskEdit7")->setText("45");
  kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText("235");
  kvtest::Kind<QLineEdit>(g, "Edit2")->setText("2");
  Klik(g, "BitBtn1");
  EXPECT_DOUBLE_EQ(m.StEig.SE[1][6], pi / 4);
  EXPECT_DOUBLE_EQ(m.StEig.SE[0][6], pi / 2);
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[1], (std::array<double, 2>{235, -275}));
}

// With stresses calculated a bar whose compression is 0 refuses the window's OK; the
// generation that gives it one is checked with the value it writes, not refused for the
// 0 it replaces. The tension left empty stays each bar's own.
TEST_F(Generator3D, GrensspanningNulWordtVervangen) {
  Model& m = doc.model();
  m.SpanningsBerekening3D = true;
  m.StEig.WeerstandsMom3D.assign(3, {1e-4, 1e-4, 1e-4, 1e-4, 1e-5});
  m.StEig.MaxMinSpanningen3D.assign(3, {355, -355});
  m.StEig.MaxMinSpanningen3D[1] = {355, 0};
  QPointer<StaafEigenschappenVenster3D> tabel = new StaafEigenschappenVenster3D(doc, shell);
  tabel->Toon(nullptr);
  tabel->TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen2);
  Klik(tabel, "BitBtn12");
  QPointer<SpanningenGenerator3D> g = OpenVenster<SpanningenGenerator3D>();
  ASSERT_FALSE(g.isNull());
  kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText("2");
  kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText("2");
  kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("");
  kvtest::Kind<QLineEdit>(g, "MaskEdit1")->setText("-235");
  shell.Wis();
  Klik(g, "BitBtn1");
  ASSERT_FALSE(shell.Teksten().empty());
  EXPECT_EQ(shell.Teksten().back().rfind(Bijgesneden(T(3165)), 0), 0u) << ::testing::PrintToString(shell.Teksten());
  using Paar = std::array<double, 2>;
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[1], (Paar{355, -235}));
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[0], (Paar{355, -355}));
}

// In 3D as in 2D: a new model's empty rows are checked as generated (the ratio from the
// generated E and G); a row left empty refuses the generation nothing.
TEST_F(Generator3D, LegeTabelWordtGegenereerd) {
  struct Geval {
    const char* lijst;
    int aantal;
  };
  for (const Geval& gv : {Geval{"1-3", 3}, Geval{"1-2", 2}}) {
    SCOPED_TRACE(gv.lijst);
    for (auto& r : doc.model().StEig.SE) std::fill(r.begin(), r.end(), 0.0);
    auto* tabel = new StaafEigenschappenVenster3D(doc, shell);
    tabel->Toon(nullptr);
    QPointer<StaafEigenschapGenerator3D> g = StaafEigenschapGenerator3D::Open(doc, shell);
    kvtest::Kind<QLineEdit>(g, "Edit2")->setText(gv.lijst);
    for (auto [veld, tekst] : {std::pair{kvtest::Kind<QLineEdit>(g, "MaskEdit3"), "7850"},
                               {kvtest::Kind<QLineEdit>(g, "MaskEdit4"), "2.1E8"},
                               {kvtest::Kind<QLineEdit>(g, "MaskEdit5"), "0.25"},
                               {kvtest::Kind<QLineEdit>(g, "MaskEdit10"), "0.01"},
                               {kvtest::Kind<QLineEdit>(g, "MaskEdit9"), "1e-6"},
                               {kvtest::Kind<QLineEdit>(g, "MaskEdit8"), "1e-4"},
                               {kvtest::Kind<QLineEdit>(g, "MaskEdit6"), "2e-5"}})
      veld->setText(tekst);
    shell.Wis();
    Klik(g, "BitBtn1");
    ASSERT_FALSE(shell.Teksten().empty());
    EXPECT_EQ(shell.Teksten().back(), Bijgesneden(T(1111)) + " (" + std::to_string(gv.aantal) + " beams)")
        << ::testing::PrintToString(shell.Teksten());
    EXPECT_DOUBLE_EQ(doc.model().StEig.SE[0][1], 2.1e8 / 2.5);
    EXPECT_DOUBLE_EQ(doc.model().StEig.SE[1][1], 2.1e8 / 2.5);
    EXPECT_DOUBLE_EQ(doc.model().StEig.SE[2][1], gv.aantal == 3 ? 2.1e8 / 2.5 : 0.0);
    SluitVensters();
  }
}

// A list of some of a new model's bars ("1,3,5"; in 3D "1,3"): generated, the bars between
// stay empty, and the window's own OK refuses the first of them (bar 2) as it always does.
TYPED_TEST(GeneratorVanDimensie, DeelVanNieuwModelGegenereerd) {
  using D = TypeParam;
  auto& doc = this->doc;
  auto& shell = this->shell;
  for (auto& r : doc.model().StEig.SE) std::fill(r.begin(), r.end(), 0.0);
  D::VoorDeel(doc.model());
  auto* tabel = new typename D::Tabel(doc, shell);
  tabel->Toon(nullptr);
  this->Klik(tabel, "BitBtn4");
  QPointer<typename D::Generator> gen = OpenVenster<typename D::Generator>();
  ASSERT_FALSE(gen.isNull());
  kvtest::Kind<QLineEdit>(gen, "Edit2")->setText(D::kDeel);
  for (auto [naam, tekst] : D::kVelden) kvtest::Kind<QLineEdit>(gen, naam)->setText(tekst);
  shell.Wis();
  this->Klik(gen, "BitBtn1");
  ASSERT_FALSE(shell.Teksten().empty());
  EXPECT_EQ(shell.Teksten().back(), Bijgesneden(T(1111)) + " (" + std::to_string(D::kDeelAantal) + " beams)")
      << ::testing::PrintToString(shell.Teksten());
  const auto& se = doc.model().StEig.SE;
  for (int b = 1; b <= doc.model().AantalStaven; ++b) {
    const bool geschreven = std::find(D::kDeelStaven.begin(), D::kDeelStaven.end(), b) != D::kDeelStaven.end();
    EXPECT_EQ(se[static_cast<std::size_t>(b - 1)][0], geschreven ? 2.1e8 : 0.0) << b;
  }
  QPointer<typename D::Tabel> nieuw = OpenVenster<typename D::Tabel>();
  ASSERT_FALSE(nieuw.isNull());
  shell.Wis();
  this->Klik(nieuw, "BitBtn1");
  EXPECT_FALSE(nieuw.isNull());
  ASSERT_FALSE(shell.Teksten().empty());
  EXPECT_EQ(shell.Teksten().front(), T(655) + "  2" + T(656));
}

// Every kind of generation of both bar-property windows, each written into the open window
// after values were typed into it: the window stays the one it was, shows the generation,
// and its Cancel asks (text 4230) and then puts back every table of the model as it was
// before the window opened, the typed values and the generation alike.
struct AnnuleerGeval {
  const char* naam;
  bool drieD;
  /// Prepares the model before the window opens (the data a kind needs).
  std::function<void(Model&)> voorbereiden;
  /// Types into the open window, opens the generator from it and generates.
  std::function<void(InvoerDocument&, EigenschappenVenster*)> genereer;
  /// What the generation wrote, checked in the model and the window.
  std::function<void(const Model&, EigenschappenVenster*)> controle;
};

class AnnulerenNaGeneratie : public kvtest::TabelVensterTest {
 protected:
  void TearDown() override {
    TweeD::Sluit();
    DrieD::Sluit();
    TabelVensterTest::TearDown();
  }
};

void Velden(QWidget* w, std::initializer_list<std::pair<const char*, const char*>> velden) {
  for (const auto& [naam, tekst] : velden) kvtest::Kind<QLineEdit>(w, naam)->setText(tekst);
}

StringGrid* Rooster(QWidget* w, const char* naam) { return kvtest::Kind<StringGrid>(w, naam); }

// A button pressed by the mouse, and the windows closed by it gone.
void Druk(QWidget* w, const char* knop) {
  auto* b = w->findChild<QAbstractButton*>(knop);
  ASSERT_NE(b, nullptr) << knop;
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const std::vector<AnnuleerGeval>& AnnuleerGevallen() {
  // 2D: 111 typed as the density of bar 1; 3D: 111 as bar 1's tension and 30 degrees as the
  // angle of bars 1 and 2, before the generation.
  static const auto typ2D = [](EigenschappenVenster* t) { Rooster(t, "StringGrid1")->Typ(KolDichtheid, 2, "111"); };
  static const auto typ3D = [](EigenschappenVenster* t) {
    t->TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen2);
    Rooster(t, "StringGrid5")->Typ(1, 2, "111");
    t->TabbedNotebook1->setCurrentIndex(Pagina3DGeometrie);
    for (int rij : {2, 3}) Rooster(t, "StringGrid2")->Typ(Kol3DBeta, rij, "30");
  };
  static const std::vector<AnnuleerGeval> gevallen = {
      {"TForm14 fields", false, {},
       [](InvoerDocument&, EigenschappenVenster* t) {
         typ2D(t);
         Druk(t, "BitBtn4");
         auto* g = OpenVenster<StaafEigenschapGenerator2D>();
         ASSERT_NE(g, nullptr);
         for (auto [naam, tekst] : TweeD::kVelden) kvtest::Kind<QLineEdit>(g, naam)->setText(tekst);
         Velden(g, {{"Edit2", "2-4"}, {"MaskEdit4", "3.3E8"}});
         Druk(g, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster*) { EXPECT_EQ(m.StEig.SE[2][0], 3.3e8); }},
      {"TForm14 library", false, {},
       [](InvoerDocument& doc, EigenschappenVenster* t) {
         typ2D(t);
         Druk(t, "BitBtn4");
         auto* g = OpenVenster<StaafEigenschapGenerator2D>();
         ASSERT_NE(g, nullptr);
         const SectieBibliotheek b = Bibliotheek("IPE.Section", doc.model());
         ASSERT_FALSE(b.Secties.empty());
         g->NeemSectie({b.Secties.front(), b.Vorm, b.KoudGevormd, true});
         Velden(g, {{"Edit2", "2"}});
         Druk(g, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster*) { EXPECT_TRUE(m.StEig.EC3IofHDoorsnede[1]); }},
      {"TForm73", false, {},
       [](InvoerDocument&, EigenschappenVenster* t) {
         typ2D(t);
         t->TabbedNotebook1->setCurrentIndex(PaginaSpanningen);
         Druk(t, "BitBtn5");
         auto* r = OpenVenster<BereikGenerator2D>();
         ASSERT_NE(r, nullptr);
         Velden(r, {{"MaskEdit3", "2"}, {"MaskEdit4", "3"}, {"MaskEdit1", "1E-3"}, {"MaskEdit2", "2E-3"},
                    {"MaskEdit5", "235"}, {"MaskEdit6", "-235"}});
         Druk(r, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster*) { EXPECT_EQ(m.StEig.SE[2][8], 235.0); }},
      {"TForm78", false, {},
       [](InvoerDocument&, EigenschappenVenster* t) {
         typ2D(t);
         t->TabbedNotebook1->setCurrentIndex(PaginaDwarskracht);
         Druk(t, "BitBtn7");
         auto* r = OpenVenster<BereikGenerator2D>();
         ASSERT_NE(r, nullptr);
         Velden(r, {{"MaskEdit3", "1"}, {"MaskEdit4", "5"}});
         r->Velden[0]->setText("1.2");
         r->Velden[1]->setText("0.3");
         Druk(r, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster*) { EXPECT_EQ(m.StEig.SE[4][6], 1.2); }},
      {"TForm92",
       false,
       [](Model& m) {
         for (int b = 1; b <= 10; ++b) m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)] = b == 3 || b == 4;
         for (int b = 1; b <= 10; ++b) m.StEig.SE[static_cast<std::size_t>(b - 1)][10] = 0.3;
       },
       [](InvoerDocument&, EigenschappenVenster* t) {
         typ2D(t);
         Druk(t, "BitBtn13");
         auto* r = OpenVenster<BereikGenerator2D>();
         ASSERT_NE(r, nullptr);
         Velden(r, {{"MaskEdit3", "1"}, {"MaskEdit4", "10"}});
         r->Velden[0]->setText("30");
         Druk(r, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster*) { EXPECT_EQ(m.StEig.StaafGewapendbeton[0][1], 30.0); }},
      {"TForm103 fields", true, {},
       [](InvoerDocument&, EigenschappenVenster* t) {
         typ3D(t);
         Druk(t, "BitBtn5");
         auto* g = OpenVenster<StaafEigenschapGenerator3D>();
         ASSERT_NE(g, nullptr);
         for (auto [naam, tekst] : DrieD::kVelden) kvtest::Kind<QLineEdit>(g, naam)->setText(tekst);
         Velden(g, {{"Edit2", "2-3"}, {"MaskEdit10", "0.02"}});
         Druk(g, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster*) { EXPECT_EQ(m.StEig.SE[2][2], 0.02); }},
      {"TForm103 library", true, {},
       [](InvoerDocument& doc, EigenschappenVenster* t) {
         typ3D(t);
         Druk(t, "BitBtn5");
         auto* g = OpenVenster<StaafEigenschapGenerator3D>();
         ASSERT_NE(g, nullptr);
         const SectieBibliotheek b = Bibliotheek("HE A.Section", doc.model());
         ASSERT_GT(b.Secties.size(), 4u);
         g->NeemSectie({b.Secties[4], b.Vorm, b.KoudGevormd, true});
         Velden(g, {{"Edit2", "2"}});
         Druk(g, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster*) { EXPECT_EQ(m.StEig.STAAFTYPE[1].rfind("HE", 0), 0u) << m.StEig.STAAFTYPE[1]; }},
      {"TGenMaxMinSpanningen3D", true, {},
       [](InvoerDocument&, EigenschappenVenster* t) {
         typ3D(t);
         t->TabbedNotebook1->setCurrentIndex(Pagina3DSpanningen2);
         Druk(t, "BitBtn12");
         auto* g = OpenVenster<SpanningenGenerator3D>();
         ASSERT_NE(g, nullptr);
         Velden(g, {{"MaskEdit2", "3"}, {"MaskEdit3", "3"}, {"MaskEdit4", "235.0"}, {"MaskEdit1", "-235.0"}});
         Druk(g, "BitBtn1");
       },
       [](const Model& m, EigenschappenVenster* t) {
         EXPECT_EQ(m.StEig.MaxMinSpanningen3D[2], (std::array<double, 2>{235, -235}));
         // The window shows the stresses as they were typed.
         EXPECT_EQ(Rooster(t, "StringGrid5")->Cel(1, 4), "235.0");
         EXPECT_EQ(Rooster(t, "StringGrid5")->Cel(2, 4), "-235.0");
       }},
  };
  return gevallen;
}

TEST_F(AnnulerenNaGeneratie, ElkeGeneratieTerugNaAnnuleren) {
  for (const AnnuleerGeval& gv : AnnuleerGevallen()) {
    SCOPED_TRACE(gv.naam);
    if (gv.drieD)
      DrieD::Bouw(doc);
    else
      TweeD::Bouw(doc);
    if (gv.voorbereiden) gv.voorbereiden(doc.model());
    MaakTabellenOpMaat(doc.model());
    const Model voor = doc.model();
    QPointer<EigenschappenVenster> tabel;
    if (gv.drieD) {
      auto* t = new StaafEigenschappenVenster3D(doc, shell);
      t->Toon(nullptr);
      tabel = t;
    } else {
      auto* t = new StaafEigenschappenVenster2D(doc, shell);
      t->Toon(nullptr);
      tabel = t;
    }
    shell.Wis();
    gv.genereer(doc, tabel);
    ASSERT_FALSE(tabel.isNull());
    // Nothing refused; at most the message of a generation done.
    for (const auto& b : shell.Berichten()) EXPECT_TRUE(b.soort == BoxSoort::Informatie) << b.tekst;
    gv.controle(doc.model(), tabel);
    EXPECT_FALSE(kvtest::ModelVerschillen(voor, doc.model()).empty());
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Ja);
    Klik(tabel, "BitBtn2");
    EXPECT_TRUE(tabel.isNull());
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4230)});
    EXPECT_EQ(kvtest::ModelVerschillen(voor, doc.model()), std::vector<std::string>{});
    TweeD::Sluit();
    DrieD::Sluit();
  }
}

}  // namespace

}  // namespace staafeigenschapgenerator_ui_test
