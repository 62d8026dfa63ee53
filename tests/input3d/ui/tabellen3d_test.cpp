// The 3D input tables driven through their controls by name: a space frame typed in,
// saved and read again; Cancel after insert and delete; full precision through opening and
// OK.

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>

#include <array>
#include <cmath>
#include <functional>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "input2d/ui/stavenvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "input3d/ui/beddingvenster3d.h"
#include "input3d/ui/knopenvenster3d.h"
#include "modelfiles/invoerbestand3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/ui/gebruikerstoetsen.h"
#include "tables/ui/aansluitingenvenster.h"
#include "tables/ui/beddinggenerator.h"
#include "tables/ui/excentriciteitenvenster.h"
#include "tables/ui/massavenster.h"
#include "tables/ui/opleggingenvenster.h"
#include "tables/ui/stapknoopgenerator.h"
#include "tables/ui/verendeknopenvenster.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/vensterdiensten.h"

namespace {

using kvtest::T;

class Tabellen3D : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: no main window here.
  VensterDiensten diensten;
  // The tables open on the new problem of the shared setting, in the 3D mode.
  void SetUp() override {
    TabelVensterTest::SetUp();
    doc.model().ProgrammaModus = "Kalvo3D";
  }
  // Nodes 1 (0,0,0), 2 (0,0,3), 3 (4,0,3) loose, 4 (4,0,0); bars 1-2 and 2-4. Node 1
  // fixed, node 4 pinned; springs on nodes 3 and 4, a mass on node 3, loads on 3 and 4.
  void Raam() {
    kvtest3d::ModelBouwer3D b;
    b.Knoop(0, 0, 0);
    b.Knoop(0, 0, 3);
    b.Knoop(4, 0, 3);
    b.Knoop(4, 0, 0);
    b.Staaf(1, 2, 2.1e8, 8e7, 1e-2, 1e-5, 2e-5, 3e-5);
    b.Staaf(2, 4, 2.1e8, 8e7, 1e-2, 1e-5, 2e-5, 3e-5);
    b.Inklemming(1);
    b.Oplegging(4, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
    b.Veer(3, {100, 0, 0, 0, 0, 0});
    b.Veer(4, {0, 200, 0, 0, 0, 0});
    b.KnoopLast(1, 3, {5, 0, 0, 0, 0, 0});
    b.KnoopLast(1, 4, {0, 7, 0, 0, 0, 0});
    b.m.KnoopMassas = {{0, 0, 0, 0}, {0, 0, 0, 0}, {30, 1, 2, 3}, {0, 0, 0, 0}};
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.sessie().GoedeCoordinaten = true;
  }
  template <typename V>
  V* Open() {
    V* w;
    if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&>)
      w = new V(doc, diensten, shell);
    else
      w = new V(doc, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(Tabellen3D, NieuweKnopenTabelGevuldMetReturnTussenDeCellenHoudtElkeRij) {
  // Four rows, all at (0, 0, 0), filled by keys with Return between the cells: no question
  // between the cells, and all four nodes stay.
  QPointer<KnopenVenster3D> w = Open<KnopenVenster3D>();
  ASSERT_TRUE(kvtest::Activeer(w));
  Aantal(w, "4");
  StringGrid* g = Grid(w);
  ASSERT_EQ(g->RowCount(), 5);
  kvtest::KlikCel(g, 1, 1);
  kvtest::Toets(w, Qt::Key_Return);  // node 1's X stays 0
  for (const char* t : {"0", "0", "0", "0", "3", "4", "0", "3", "4", "0", "0"}) {
    kvtest::Typ(w, t);
    kvtest::Toets(w, Qt::Key_Return);
  }
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  const std::vector<std::vector<double>> verwacht{{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(doc.model().KnoopCoordinaten[k], verwacht[k]) << "node " << k + 1;
}

TEST_F(Tabellen3D, RuimtelijkRaamIngetyptOpgeslagenEnHeropend) {
  // 1. Nodes: four, one coordinate with every digit a double holds in the file's form.
  QPointer<KnopenVenster3D> knopen = Open<KnopenVenster3D>();
  Aantal(knopen, "4");
  const char* coord[4][3] = {{"0", "0", "0"}, {"0", "0", "3"}, {"4,25", "0", "3"}, {"4.25", "1.23456789012345", "0"}};
  for (int k = 0; k < 4; ++k)
    for (int a = 0; a < 3; ++a) TypCel(Grid(knopen), a + 1, k + 1, coord[k][a]);
  EXPECT_EQ(doc.model().KnoopCoordinaten[1], (std::vector<double>{0, 0, 3}));
  Klik(knopen, "BitBtn1");
  ASSERT_TRUE(knopen.isNull()) << ::testing::PrintToString(shell.Teksten());

  // 2. Bars 1-2, 2-3, 3-4 in the bar table, which serves the 3D mode too.
  QPointer<StavenVenster> staven = Open<StavenVenster>();
  Aantal(staven, "3");
  for (int b = 1; b <= 3; ++b) {
    TypCel(Grid(staven), 1, b, std::to_string(b).c_str());
    TypCel(Grid(staven), 2, b, std::to_string(b + 1).c_str());
  }
  // The hint of a row gives the bar's length in space: bar 3 from (4.25, 0, 3) to
  // (4.25, 1.23456789012345, 0), sqrt(1.2345679^2 + 3^2) = 3.244.
  EXPECT_EQ(Grid(staven)->item(2, 0)->toolTip().toStdString(), "Length beam no. 3 =   3.244");
  Klik(staven, "BitBtn1");
  ASSERT_TRUE(staven.isNull());
  EXPECT_EQ(doc.model().Scharniercodes3D.size(), 4u);
  EXPECT_EQ(doc.model().Excentriciteiten.size(), 3u);

  // 3. Supports: node 1 fixed by its chooser, node 4 a prescribed settlement in Z and a
  //    prescribed rotation of 1 degree about Y.
  QPointer<OpleggingenVenster> opl = new OpleggingenVenster(doc, Dimensie::DrieD, shell);
  opl->Toon(nullptr);
  Kies(opl, "ComboBox1", "1");
  TypCel(Grid(opl), 3, 5, "-0,002");
  TypCel(Grid(opl), 5, 5, "1");
  Klik(opl, "BitBtn1");
  ASSERT_TRUE(opl.isNull());

  // 4. A ball hinge at the start of bar 2, a release about Y at the end of bar 3.
  QPointer<AansluitingenVenster> codes = new AansluitingenVenster(doc, Dimensie::DrieD, shell);
  codes->Toon(nullptr);
  TypCel(Grid(codes), 2, 2, "7");
  TypCel(Grid(codes), 4, 3, "2");
  Klik(codes, "BitBtn1");
  ASSERT_TRUE(codes.isNull());

  // 5. An offset in Z at node I of bar 1.
  QPointer<ExcentriciteitenVenster> exc = new ExcentriciteitenVenster(doc, Dimensie::DrieD, shell);
  exc->Toon(nullptr);
  TypCel(Grid(exc), 4, 2, "0.15");
  Klik(exc, "BitBtn1");
  ASSERT_TRUE(exc.isNull());

  // 6. A spring on node 3: typing into the empty table makes its first row.
  QPointer<VerendeKnopenVenster> veren = new VerendeKnopenVenster(doc, Dimensie::DrieD, shell);
  veren->Toon(nullptr);
  TypCel(Grid(veren), 1, 2, "3");
  TypCel(Grid(veren), 2, 2, "1500");
  TypCel(Grid(veren), 7, 2, "f");
  Klik(veren, "BitBtn1");
  ASSERT_TRUE(veren.isNull());

  // 7. A mass with its inertias on node 2 (OK is BitBtn2 in this window).
  QPointer<MassaVenster> massa = new MassaVenster(doc, Dimensie::DrieD, shell);
  massa->Toon(nullptr);
  TypCel(Grid(massa), 1, 3, "250.5");
  TypCel(Grid(massa), 3, 3, "12");
  Klik(massa, "BitBtn2");
  ASSERT_TRUE(massa.isNull());

  // What was typed is in the model, exactly.
  const Model& m = doc.model();
  EXPECT_EQ(m.KnoopCoordinaten[2][0], 4.25);
  EXPECT_EQ(m.KnoopCoordinaten[3][1], 1.23456789012345);
  EXPECT_EQ(m.Opleggingen[1], std::vector<double>(6, 0.0));
  EXPECT_EQ(m.Opleggingen[4][2], -0.002);
  EXPECT_DOUBLE_EQ(m.Opleggingen[4][4], 3.14159265358979323846 / 180);
  EXPECT_EQ(m.Opleggingen[4][0], VrijeWaarde);
  EXPECT_EQ(m.Scharniercodes3D[1].IKnoop, '7');
  EXPECT_EQ(m.Scharniercodes3D[2].JKnoop, '2');
  EXPECT_EQ(m.Excentriciteiten[0], (std::vector<double>{0, 0, 0.15, 0, 0, 0}));
  ASSERT_EQ(m.AantalVerendeKnopen, 1);
  EXPECT_EQ(m.VerendeKnopen.KnNr[1], 3);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1], (std::array<double, 7>{0, 1500, 0, 0, 0, 0, VrijeWaarde}));
  EXPECT_EQ(m.KnoopMassas[1], (std::vector<double>{250.5, 0, 12, 0}));
  EXPECT_EQ(shell.OnverwachteVragen(), 0);

  // Saved and read again: the same tables, and the same file.
  const std::string tekst = InvoerTekst3D(m);
  const ModelLeesResultaat r = LeesModel3D(tekst);
  ASSERT_FALSE(r.Fout.has_value());
  const Model& g = r.model;
  EXPECT_EQ(g.KnoopCoordinaten, m.KnoopCoordinaten);
  EXPECT_EQ(g.StaafKnopen, m.StaafKnopen);
  // A rotation typed in degrees is stored in radians, which the file holds to 15 digits.
  for (std::size_t k = 1; k <= 4; ++k)
    for (std::size_t d = 0; d < 6; ++d) {
      if (d < 3) EXPECT_EQ(g.Opleggingen[k][d], m.Opleggingen[k][d]) << k << " " << d;
      else EXPECT_NEAR(g.Opleggingen[k][d], m.Opleggingen[k][d], 1e-14 * std::fabs(m.Opleggingen[k][d])) << k << " " << d;
    }
  for (std::size_t b = 0; b < 3; ++b) {
    EXPECT_EQ(g.Scharniercodes3D[b].IKnoop, m.Scharniercodes3D[b].IKnoop == '\0' ? 'V' : m.Scharniercodes3D[b].IKnoop);
    EXPECT_EQ(g.Scharniercodes3D[b].JKnoop, m.Scharniercodes3D[b].JKnoop == '\0' ? 'V' : m.Scharniercodes3D[b].JKnoop);
    EXPECT_EQ(g.Excentriciteiten[b], m.Excentriciteiten[b]);
  }
  ASSERT_EQ(g.AantalVerendeKnopen, 1);
  EXPECT_EQ(g.VerendeKnopen.KnNr[1], 3);
  EXPECT_EQ(g.VerendeKnopen.Veerstijfh[1], m.VerendeKnopen.Veerstijfh[1]);
  EXPECT_EQ(g.KnoopMassas[1], m.KnoopMassas[1]);
  EXPECT_EQ(InvoerTekst3D(g), tekst);
}

TEST_F(Tabellen3D, AnnulerenNaInvoegenEnVerwijderenZetAllesTerug) {
  Raam();
  const std::string voor = InvoerTekst3D(doc.model());
  QPointer<KnopenVenster3D> w = Open<KnopenVenster3D>();

  // Insert node 2: every table follows its node.
  Kies(w, "ComboBox1", "2");
  const Model& m = doc.model();
  ASSERT_EQ(m.AantalKnopen, 5);
  EXPECT_EQ(m.KnoopCoordinaten[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.StaafKnopen[1], (std::array<int, 2>{3, 5}));
  EXPECT_EQ(m.VerendeKnopen.KnNr[1], 4);  // the spring of old node 3
  EXPECT_EQ(m.VerendeKnopen.KnNr[2], 5);
  EXPECT_EQ(m.KnoopMassas[3][0], 30.0);   // the mass of old node 3
  EXPECT_EQ(m.Opleggingen[5][2], 0.0);    // the pin of old node 4
  EXPECT_EQ(m.KnoopBelastingen[0][6 * 3 + 0], 5.0);

  // Remove node 4 (old node 3, loose): its spring and mass go with it.
  shell.Antwoord(BoxAntwoord::Ja);  // 521
  Kies(w, "ComboBox2", "4");
  ASSERT_EQ(m.AantalKnopen, 4);
  EXPECT_EQ(m.AantalVerendeKnopen, 1);
  EXPECT_EQ(m.VerendeKnopen.KnNr[1], 4);
  EXPECT_EQ(m.KnoopMassas[2][0], 0.0);

  // A node a bar uses is not removed.
  shell.Antwoord(BoxAntwoord::Ja);
  Kies(w, "ComboBox2", "3");
  EXPECT_TRUE(Gemeld(T(522)));
  EXPECT_EQ(m.AantalKnopen, 4);

  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst3D(doc.model()), voor);
}

TEST_F(Tabellen3D, NoodsluitingNaInvoegenZetAllesTerugEnDeTabelErnaastOok) {
  Raam();
  const std::string voor = InvoerTekst3D(doc.model());
  // The spring table beside the node table: its copy follows the insertion, so its Cancel
  // puts the springs back at their nodes' new numbers.
  QPointer<VerendeKnopenVenster> veren = new VerendeKnopenVenster(doc, Dimensie::DrieD, shell);
  veren->Toon(nullptr);
  QPointer<KnopenVenster3D> w = Open<KnopenVenster3D>();
  Kies(w, "ComboBox1", "1");
  EXPECT_EQ(Grid(veren)->Cel(1, 2), "   4");
  TypCel(Grid(veren), 2, 2, "999");
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(veren, "BitBtn2");
  ASSERT_TRUE(veren.isNull());
  EXPECT_EQ(doc.model().VerendeKnopen.KnNr[1], 4);
  EXPECT_EQ(doc.model().VerendeKnopen.Veerstijfh[1][1], 100.0);
  shell.Antwoord(BoxAntwoord::Ja);  // 4430
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst3D(doc.model()), voor);
}

TEST_F(Tabellen3D, VolledigeNauwkeurigheidOverlooftOpenenEnOK) {
  struct Geval {
    const char* naam;
    std::function<TabelVenster*(Shell&)> maak;
    const char* ok;
  };
  const Geval gevallen[] = {
      {"TForm95", [this](Shell& s) { return new KnopenVenster3D(doc, s); }, "BitBtn1"},
      {"TForm99", [this](Shell& s) { return new OpleggingenVenster(doc, Dimensie::DrieD, s); }, "BitBtn1"},
      {"TForm98", [this](Shell& s) { return new AansluitingenVenster(doc, Dimensie::DrieD, s); }, "BitBtn1"},
      {"TKV2_3D_Exct", [this](Shell& s) { return new ExcentriciteitenVenster(doc, Dimensie::DrieD, s); }, "BitBtn1"},
      {"TForm117", [this](Shell& s) { return new VerendeKnopenVenster(doc, Dimensie::DrieD, s); }, "BitBtn1"},
      {"TForm93", [this](Shell& s) { return new MassaVenster(doc, Dimensie::DrieD, s); }, "BitBtn2"},
      {"TForm2", [this](Shell& s) { return new StavenVenster(doc, diensten, s); }, "BitBtn1"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Raam();
    Model& m = doc.model();
    m.KnoopCoordinaten[2] = {4.000000000000001, 1.0 / 3.0, 2.9999999999999996};
    m.Opleggingen[4][2] = 1.0 / 7.0;
    m.Opleggingen[4][3] = 1e-3 / 3.0;
    m.Opleggingen[2][1] = 5e21;  // a large prescribed value stays prescribed
    m.Excentriciteiten[0] = {0.1234567, 0, 0, 0, 0, 2.0 / 3.0};
    m.VerendeKnopen.Veerstijfh[1][1] = 98765.4321012345;
    m.KnoopMassas[2] = {1234.56789012345, 1.0 / 3.0, 0, 0};
    const Model voor = m;
    // The offsets of bar 1 make it cross bar 2: the bar table's OK asks about the crossing,
    // answered No here.
    shell.standaardAntwoord = std::string(g.naam) == "TForm2" ? BoxAntwoord::Nee : BoxAntwoord::Ja;
    QPointer<TabelVenster> w = g.maak(shell);
    w->Toon(nullptr);
    Klik(w, g.ok);
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(m.KnoopCoordinaten, voor.KnoopCoordinaten);
    EXPECT_EQ(m.Opleggingen, voor.Opleggingen);
    EXPECT_EQ(m.Excentriciteiten, voor.Excentriciteiten);
    EXPECT_EQ(m.VerendeKnopen.Veerstijfh, voor.VerendeKnopen.Veerstijfh);
    EXPECT_EQ(m.KnoopMassas, voor.KnoopMassas);
  }
}

TEST_F(Tabellen3D, KnopenTabelOKWeigertStaafEindBovenAantalEnSamenvallendeKnopen) {
  Raam();
  doc.model().StaafKnopen[1] = {2, 6};
  QPointer<KnopenVenster3D> w = Open<KnopenVenster3D>();
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("At beam   2: Node number smaller than zero or larger than the total number of nodes available "
                     "has been entered (<= 4)"));
  EXPECT_EQ(doc.model().StaafKnopen[1][1], 6);
  doc.model().StaafKnopen[1] = {2, 4};
  // Node 3 within the tolerance of node 2 (X extent 4: tolerance 0.004): merged on Yes.
  TypCel(Grid(w), 1, 3, "0.003");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(Gemeld("Two nodes or more have the same nodal coordinates, this is not allowed; it concerns for "
                     "instance the node 2 and node 3 Do you want to remove ALL the nodes with the same coordinates "
                     "by the program\n\nNodes removed by the merge: 3 (each joins the earlier node at its place, with "
                     "its supports, loads, springs and masses)."));
  EXPECT_TRUE(Gemeld(T(509)));
  EXPECT_EQ(doc.model().AantalKnopen, 3);
  EXPECT_EQ(doc.model().VerendeKnopen.KnNr[1], 2);  // the spring of node 3 went to node 2
  EXPECT_FALSE(w.isNull());
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

TEST_F(Tabellen3D, BeddingTabelEersteRijGetyptEnAnnuleren) {
  Raam();
  QPointer<BeddingVenster3D> w = Open<BeddingVenster3D>();
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->Cel(2, 1), "  [kN/m2]");
  // Typing into the empty table makes its first row; both constants 0 is refused.
  TypCel(g, 1, 2, "2");
  EXPECT_EQ(doc.model().AantalBeddingStaven, 1);
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("At beam 2', position no. 1, the value of both the spring stiffness is smaller or equal than "
                     "zero."));
  TypCel(g, 3, 2, "1,5e3");
  EXPECT_EQ(doc.model().Bedding.BeddingGrootte[0], (std::vector<double>{0, 0, 1500}));
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalBeddingStaven, 0);
  // OK keeps it.
  w = Open<BeddingVenster3D>();
  TypCel(Grid(w), 1, 2, "1");
  TypCel(Grid(w), 2, 2, "800");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalBeddingStaven, 1);
  EXPECT_EQ(doc.model().Bedding.BeddingStaafNr[0], 1);
  EXPECT_EQ(doc.model().Bedding.BeddingGrootte[0], (std::vector<double>{0, 800, 0}));
}

// The step scheme of the node table: Z of nodes 2 to 4 from 1 by steps of 0.5; a range
// beyond the nodes is refused and writes nothing.
TEST_F(Tabellen3D, StapSchemaVanDeKnopenTabel) {
  Raam();
  QPointer<KnopenVenster3D> w = Open<KnopenVenster3D>();
  const auto open = [&] {
    Klik(w, "BitBtn4");
    return kvtest::Kind<StapKnoopGenerator>(w, "TForm102");
  };
  QPointer<StapKnoopGenerator> g = open();
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(g->Richting->buttons().size(), 3);
  const auto vul = [&](const char* eind) {
    kvtest::Kind<QLineEdit>(g, "MaskEdit1")->setText("2");
    kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText(eind);
    kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText("1");
    kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("0,5");
    g->Richting->button(2)->setChecked(true);  // Z
  };
  vul("5");
  const Model voor = doc.model();
  Klik(g, "BitBtn1");
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(doc.model().KnoopCoordinaten, voor.KnoopCoordinaten);
  EXPECT_TRUE(Gemeld(T(3167) + "  4"));
  vul("4");
  Klik(g, "BitBtn1");
  EXPECT_TRUE(g.isNull());  // closes after a generation
  EXPECT_TRUE(Gemeld(Bijgesneden(T(3168)) + " (3 nodes)"));
  const auto& k = doc.model().KnoopCoordinaten;
  EXPECT_EQ(k[1], (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(k[2], (std::vector<double>{4, 0, 1.5}));
  EXPECT_EQ(k[3], (std::vector<double>{4, 0, 2}));
  EXPECT_EQ(k[0], (std::vector<double>{0, 0, 0}));
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

// The generator of the bedding table: a row for every listed bar, in the order of the
// list, with the constants about y and z.
TEST_F(Tabellen3D, BeddingGeneratorVoegtRijenToe) {
  Raam();
  QPointer<BeddingVenster3D> w = Open<BeddingVenster3D>();
  Klik(w, "BitBtn4");
  QPointer<BeddingGenerator> gen = w->Generator;
  ASSERT_FALSE(gen.isNull());
  EXPECT_EQ(gen->objectName(), "TForm121");
  ASSERT_NO_THROW(kvtest::Kind<QLineEdit>(gen, "MaskEdit2"));  // the list of bars
  EXPECT_EQ(kvtest::Kind<QLineEdit>(gen, "MaskEdit2")->text().toStdString(), "1-2");
  EXPECT_EQ(kvtest::Kind<QLabel>(gen, "Label4")->text().toStdString(), T(3154) + "[kN/m2]");
  EXPECT_EQ(kvtest::Kind<QLabel>(gen, "Label5")->text().toStdString(), T(3155) + "[kN/m2]");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit2")->setText("2,1");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit4")->setText("100");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit5")->setText("2,5e2");
  Klik(gen, "BitBtn1");
  const Model& m = doc.model();
  ASSERT_EQ(m.AantalBeddingStaven, 2);
  EXPECT_EQ(m.Bedding.BeddingStaafNr[0], 2);
  EXPECT_EQ(m.Bedding.BeddingStaafNr[1], 1);
  EXPECT_EQ(m.Bedding.BeddingGrootte[1], (std::vector<double>{0, 100, 250}));
  EXPECT_TRUE(Gemeld(Bijgesneden(T(954)) + " (2 beams)"));
  // A constant that is no number writes nothing.
  kvtest::Kind<QLineEdit>(gen, "MaskEdit5")->setText("x");
  Klik(gen, "BitBtn1");
  EXPECT_EQ(m.AantalBeddingStaven, 2);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

// A block pasted with Ctrl+V goes in cell by cell, with or without a cell editor open; a
// block longer than the table fills what fits and says that the rest did not.
TEST_F(Tabellen3D, BlokPlakkenInDeStavenTabel) {
  Raam();
  QPointer<StavenVenster> w = Open<StavenVenster>();
  StringGrid* g = Grid(w);
  QGuiApplication::clipboard()->setText("3\t4\r\n1\t3\r\n");
  g->SetSelection({1, 1, 1, 1});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{3, 4}));
  EXPECT_EQ(doc.model().StaafKnopen[1], (std::array<int, 2>{1, 3}));

  // An editor open on node I of bar 1 (a digit typed): the block still goes cell by cell.
  QTest::keyClick(g, Qt::Key_2);
  QPointer<QLineEdit> editor;
  for (QLineEdit* e : g->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_FALSE(editor.isNull());
  EXPECT_EQ(editor->text().toStdString(), "2");
  QGuiApplication::clipboard()->setText("4\t2\n");
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(editor.isNull() || !editor->isVisible());
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{4, 2}));
  EXPECT_TRUE(shell.Berichten().empty());

  // Three bars from bar 2 on into a table of two: bar 2 takes the first line, and the
  // user is told that the rest did not go in; the table keeps its two bars.
  QGuiApplication::clipboard()->setText("1\t2\r\n2\t3\r\n3\t4\r\n");
  g->SetSelection({1, 2, 1, 2});
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(doc.model().StaafKnopen[1], (std::array<int, 2>{1, 2}));
  EXPECT_EQ(doc.model().AantalStaven, 2);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(9710));
}

TEST_F(Tabellen3D, BlokPlakkenInDeKnopenTabel) {
  Raam();
  QPointer<KnopenVenster3D> w = Open<KnopenVenster3D>();
  StringGrid* g = Grid(w);
  QGuiApplication::clipboard()->setText("1\t2\t3\r\n4.5\t5\t6\r\n");
  g->SetSelection({1, 2, 1, 2});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(doc.model().KnoopCoordinaten[1], (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[2], (std::vector<double>{4.5, 5, 6}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[0], (std::vector<double>{0, 0, 0}));
  EXPECT_TRUE(shell.Berichten().empty());
  // One column too many: X to Z of node 4 go in, the fourth field does not, and that is said.
  QGuiApplication::clipboard()->setText("7\t8\t9\t10\r\n");
  g->SetSelection({1, 4, 1, 4});
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(doc.model().KnoopCoordinaten[3], (std::vector<double>{7, 8, 9}));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(9710));
}

}  // namespace
