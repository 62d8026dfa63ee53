// The earthquake windows: the input window's OK with its checks and its clean-up question,
// Cancel putting back all it changed, the imperial model refused; the spectrum tables
// with a cell that is no number, loading a file that cannot serve and saving; the plot
// drawing both tabs and copying.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/opnameshell.h"
#include "earthquake/aardbevingsinvoer.h"
#include "earthquake/ui/aardbevingkolom.h"
#include "earthquake/ui/aardbevingsbelastingvenster.h"
#include "earthquake/ui/spectrumplotvenster.h"
#include "earthquake/ui/spectrumtabellenvenster.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace {

using kvtest::T;

/// The column of the earthquake tests in `doc`.
void Kolom(InvoerDocument& doc) { doc.model() = kvtest3d::AardbevingKolom(); }

TEST(AardbevingsVenster, OKControleertEnCancelZetAllesTerug) {
  InvoerDocument doc;
  Kolom(doc);
  OpnameShell shell;
  VensterDiensten diensten;
  std::vector<std::pair<std::string, bool>> items;  // the menu items set, in order
  diensten.ZetMenuItem = [&items](const std::string& item, bool aan) { items.emplace_back(item, aan); };
  AardbevingsBelastingVenster* v = AardbevingsBelastingVenster::Open(doc, diensten, shell);
  ASSERT_TRUE(v);
  v->show();
  EXPECT_GE(v->width(), v->sizeHint().width());
  EXPECT_TRUE(kvtest::Kind<QPushButton>(v, "BitBtn1")->isDefault());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(v, "MaskEdit1")->text(), "1.500");
  EXPECT_TRUE(v->Bodem[1]->isChecked());
  EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label9")->text(), "( <= 6 )");  // consistent: 6 free components of node 2
  // β of 1 is refused, and the window stays.
  kvtest::Kind<QAbstractButton>(v, "CheckBox1")->setChecked(true);
  kvtest::Kind<QLineEdit>(v, "MaskEdit6")->setText("1");
  EXPECT_FALSE(v->OKClick());
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().tekst, "lower bound factor for the horizontal design spectrum β: 1.000: 0 <= β "
                                            "< 1");
  // A text that is no number is refused before anything is taken.
  for (const char* geen : {"0,2x", "nan"}) {
    kvtest::Kind<QLineEdit>(v, "MaskEdit6")->setText(geen);
    EXPECT_FALSE(v->OKClick()) << geen;
    EXPECT_EQ(shell.Berichten().back().tekst.rfind(T(9222), 0), 0u) << geen;
  }
  // Lumped mass lowers the limit at once; the spectrum tables change; Cancel puts back all.
  kvtest::Kind<QAbstractButton>(v, "CheckBox2")->click();
  EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label9")->text(), "( <= 3 )");
  EXPECT_TRUE(doc.model().GeconcentreerdeMassamatrix);
  doc.model().Aardbeving.SpectrumType1[0][0] = 9;
  doc.model().StatischeBerekening3D = false;
  kvtest::Kind<QLineEdit>(v, "MaskEdit6")->setText("0.2");
  ASSERT_TRUE(v->Toepassen());
  EXPECT_TRUE(doc.model().StatischeBerekening3D);
  items.clear();
  v->AnnulerenClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The eccentric connections as before the window: the earthquake case was off.
  EXPECT_EQ(items, (std::vector<std::pair<std::string, bool>>{{"Excentrischeaansluitingen1", true}}));
  EXPECT_FALSE(OpenVenster<AardbevingsBelastingVenster>());
  EXPECT_FALSE(doc.model().GeconcentreerdeMassamatrix);
  EXPECT_FALSE(doc.model().Aardbeving.Ingeschakeld);
  EXPECT_EQ(doc.model().Aardbeving.SpectrumType1[0][0], 1.0);
  EXPECT_FALSE(doc.model().StatischeBerekening3D);
}

TEST(AardbevingsVenster, AanzettenEnUitzettenMetOpruimvraag) {
  InvoerDocument doc;
  Kolom(doc);
  OpnameShell shell;
  VensterDiensten diensten;
  std::vector<std::pair<std::string, bool>> items;  // the menu items set, in order
  diensten.ZetMenuItem = [&items](const std::string& item, bool aan) { items.emplace_back(item, aan); };
  AardbevingsBelastingVenster* v = AardbevingsBelastingVenster::Open(doc, diensten, shell);
  kvtest::Kind<QAbstractButton>(v, "CheckBox1")->setChecked(true);
  ASSERT_TRUE(v->OKClick()) << (shell.Berichten().empty() ? "" : shell.Berichten().back().tekst);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // With the earthquake case on: no eccentric connections, the lumped masses can be entered.
  EXPECT_EQ(items, (std::vector<std::pair<std::string, bool>>{{"Excentrischeaansluitingen1", false},
                                                              {"Geconcentreerdemassas1", true}}));
  EXPECT_TRUE(doc.model().Aardbeving.Ingeschakeld);
  EXPECT_EQ(doc.model().Aardbeving.Belastinggeval, 2);
  EXPECT_EQ(doc.model().Aardbeving.MaxAantalEigenFrequenties, 6);
  // Off again: the combination still names case 2; asked once, Yes removes it.
  v = AardbevingsBelastingVenster::Open(doc, diensten, shell);
  kvtest::Kind<QAbstractButton>(v, "CheckBox1")->setChecked(false);
  shell.Antwoord(BoxAntwoord::Ja);
  const std::size_t voor = shell.Berichten().size();
  ASSERT_TRUE(v->OKClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(shell.Berichten().size(), voor + 1);
  EXPECT_EQ(shell.Berichten().back().tekst, VervallenIngangVraag({1, 2}, 20000));
  EXPECT_EQ(doc.model().AantalBasisBelastingenInCombinatie[0], 1);
  EXPECT_EQ(doc.model().CombinatieBasisBelastingen[0], std::vector<int>{1});
}

TEST(AardbevingsVenster, ImperiaalGeweigerd) {
  InvoerDocument doc;
  Kolom(doc);
  doc.model().Eenheden = {0, 1};
  OpnameShell shell;
  const VensterDiensten diensten;
  EXPECT_FALSE(AardbevingsBelastingVenster::Open(doc, diensten, shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4814));
}

// The corner of each spectrum grid names its rows, in full, over the row headings.
TEST(SpectrumTabellen, HoekNoemtDeGrondsoort) {
  InvoerDocument doc;
  Kolom(doc);
  OpnameShell shell;
  auto* t = new SpectrumTabellenVenster(doc, shell);
  t->show();
  QApplication::processEvents();
  for (const char* naam : {"StringGrid1", "StringGrid2"}) {
    auto* g = kvtest::Kind<QTableWidget>(t, naam);
    auto* hoek = kvtest::Kind<QLabel>(g, (std::string(naam) + "Hoek").c_str());
    EXPECT_EQ(hoek->text().toStdString(), T(4617)) << naam;
    EXPECT_TRUE(hoek->isVisible()) << naam;
    EXPECT_GE(g->verticalHeader()->width(), hoek->sizeHint().width()) << naam;
    EXPECT_EQ(hoek->geometry().height(), g->horizontalHeader()->height()) << naam;
  }
  t->close();
}

TEST(SpectrumTabellen, CelZonderGetalLadenEnOpslaan) {
  InvoerDocument doc;
  Kolom(doc);
  OpnameShell shell;
  auto* t = new SpectrumTabellenVenster(doc, shell);
  EXPECT_EQ(kvtest::Kind<QTableWidget>(t, "StringGrid1")->item(0, 1)->text(), "0.15");
  EXPECT_EQ(kvtest::Kind<QTableWidget>(t, "StringGrid2")->item(4, 3)->text(), "1.20");
  kvtest::Kind<QTableWidget>(t, "StringGrid1")->item(2, 0)->setText("abc");
  t->OKClick();
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_NE(shell.Berichten().back().tekst.find("ground type C"), std::string::npos);
  EXPECT_TRUE(OpenVenster<SpectrumTabellenVenster>());  // still open
  kvtest::Kind<QTableWidget>(t, "StringGrid1")->item(2, 0)->setText("1.25");
  // Save under another extension: the file gets ".SpectrumKl", the model the tables.
  kvtest::TijdelijkeMap map;
  t->KiesBestand = [&](bool, const std::string&) { return map.bestand("eigen.txt"); };
  t->SchrijvenClick();
  const std::string pad = map.bestand("eigen.SpectrumKl");
  ASSERT_TRUE(std::filesystem::exists(pad));
  EXPECT_EQ(doc.model().Aardbeving.SpectrumType1[2][0], 1.25);
  // A file with falling periods loads nothing.
  {
    TSpectrumParameters slecht = SpectrumType1EN1998;
    slecht[0][2] = 0.1;
    std::ofstream(map.bestand("slecht.SpectrumKl"), std::ios::binary) << SpectrumBestandTekst(slecht, SpectrumType2EN1998);
  }
  t->KiesBestand = [&](bool, const std::string&) { return map.bestand("slecht.SpectrumKl"); };
  t->InlezenClick();
  EXPECT_EQ(doc.model().Aardbeving.SpectrumType1[0][2], 0.4);
  EXPECT_EQ(kvtest::Kind<QTableWidget>(t, "StringGrid1")->item(0, 2)->text(), "0.40");
  t->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SpectrumPlotVenster, TabsEnKopie) {
  InvoerDocument doc;
  Kolom(doc);
  OpnameShell shell;
  auto* p = new SpectrumPlotVenster(doc, shell);
  p->resize(700, 500);
  p->show();
  int toegepast = 0;
  p->Toepassen = [&] { ++toegepast; };
  const QImage horizontaal = p->Beeld(QSize(600, 400));
  kvtest::Kind<QTabBar>(p, "TabSet1")->setCurrentIndex(1);
  EXPECT_EQ(toegepast, 1);
  EXPECT_TRUE(p->Verticaal());
  EXPECT_NE(p->Beeld(QSize(600, 400)), horizontaal);
  p->InZoemenClick();
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(p, "SpeedButton2")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QLabel>(p, "Label1")->text().isEmpty());
  p->UitZoemenClick();
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(p, "SpeedButton2")->isEnabled());
  instellingen().VectorFormatToClipboard = true;
  p->NaarKlembordClick();
  const QMimeData* d = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->hasImage());
  EXPECT_TRUE(d->data("image/svg+xml").startsWith("<"));
  p->printerAanwezig = [] { return false; };
  p->AfdrukkenClick();
  EXPECT_EQ(shell.Berichten().back().tekst, T(5238));
  p->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
