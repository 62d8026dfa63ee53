// The calculation road through its windows: the start command, the start dialog, the
// progress window with its abort button, and the report on screen (the built-in editor,
// or a word processor). Tip deflections are checked against PL³/3EI.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "calculation/berekeningsweg.h"
#include "calculation/ui/startberekeningvenster.h"
#include "calculation/ui/uitvoerpresentatie.h"
#include "calculation/ui/voortgangsvenster.h"
#include "core/opnameshell.h"
#include "files/recentbestanden.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/startberekeningopdracht.h"
#include "model/model.h"
#include "modelfiles/invoerbestand2d.h"
#include "report/rapport3d.h"
#include "report/ui/rapporteditor.h"
#include "reportlines/tweedeordegrens.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "startvenstertest.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"

namespace berekeningsweg_ui_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }
constexpr double L = 4, E = 2e8, A = 0.01, I = 1e-4, P = 10;

// A cantilever of `n` bars along X (length L in all), clamped at node 1, force `last` down
// at the tip.
Model Uitkrager2D(int n = 1, double last = P) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten = {"", "Tip load"};
  b.Knoop(0, 0);
  for (int i = 1; i <= n; ++i) {
    b.Knoop(L * i / n, 0);
    b.Staaf(i, i + 1, E, A, I);
  }
  b.Inklemming(1);
  b.KnoopLast(1, n + 1, 0, -last, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  return b.m;
}

Model Uitkrager3D() {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.BasisBelastingTeksten = {"", "Tip load"};
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, 8e7, A, 2e-4, I, I);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, -P, 0, 0, 0});
  return b.m;
}

class BerekeningswegVensters : public StartVensterTest {
 protected:
  void SetUp() override {
    StartVensterTest::SetUp();
    instellingen().DefaultDirectory = map.pad().string() + "/";
  }

  StartBerekeningVenster* OpenDialoog(const std::string& uitvoer) {
    StartBerekeningVenster::Omgeving o = Omgeving(uitvoer);
    o.naStatischeBerekening = [this] { ++naBerekening; };
    o.uitvoerMenuBruikbaar = [] { return true; };
    o.toonRapport = [this](const std::string& pad) {
      // The progress window is still there when the report shows, and no longer modal.
      voortgangBijRapport = OpenVenster<VoortgangsVenster>() != nullptr && !QApplication::activeModalWidget();
      OpenenUitvoerInTekstVerwerker(doc, pad, shell, &werkblad);
    };
    return StartBerekeningVenster::Open(o);
  }

  StartOpdrachtOmgeving Opdracht() {
    StartOpdrachtOmgeving o;
    o.shell = &shell;
    o.document = &doc;
    o.werkblad = &werkblad;
    o.FilenameBestandExclExtensie = &bestandsnaam;
    o.vraagOpslagNaam = [this](const std::string& voorstel) {
      voorgesteld = voorstel;
      return opslagAntwoord;
    };
    return o;
  }

  int naBerekening = 0;
  bool voortgangBijRapport = false;
  std::string bestandsnaam, voorgesteld;
  std::optional<std::string> opslagAntwoord;
};

// With the reinforcement calculated, the notice after the calculation also points to the
// reinforcement in the numerical output, on its second line.
TEST_F(BerekeningswegVensters, NotitieNaBerekeningMetWapeningHeeftDeTweedeRegel) {
  doc.model() = Uitkrager2D();
  doc.model().WapeningsBerekening2D = true;
  StartBerekeningVenster* d = OpenDialoog(map.bestand("wapening.kvu"));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(shell.Notities(), std::vector<std::string>{"For further output of calculation results see main menu "
                                                       "entry: 'Output'\n"
                                                       "For the calculated amount of reinforcement see "
                                                       "'Output/numerical (per beam)'"});
}

// The notice after a 3D search for the largest load factor says what ended it: here a
// column that buckles in torsion (It small) long before its Euler load, so that the
// system is no longer positive in a twist one step above the last stable factor.
TEST_F(BerekeningswegVensters, NotitieNaZoektochtIn3DZegtWatHaarBeeindigde) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.ProgrammaModus = "Kalvo3D";
  b.m.StatischeBerekening3D = true;
  b.m.GeometrischNietLineair3D = true;
  b.m.BasisBelastingTeksten = {"", "Column"};
  constexpr double G = 8.1e7, Ak = 10, It = 3e-10, Iy = 2e-4, Iz = 1e-4;
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 4; ++i) {
    const int n = b.Knoop(0, 0, i);
    b.Staaf(vorige, n, 2.1e8, G, Ak, It, Iy, Iz);
    vorige = n;
  }
  b.KnoopLast(1, vorige, {0, 0, -G * It * Ak / (Iy + Iz) / 10, 0, 0, 1e-6});
  b.m.NietLineairBasisBelastingGeval = 1;
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 5;
  b.m.BovengrensVermenigvuldiger = 15;
  b.m.AfbreekCriterium = 1e-7;
  doc.model() = b.m;
  StartBerekeningVenster* d = OpenDialoog(map.bestand("kolom.k3u"));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(weg.Resultaten().Statisch3D);
  ASSERT_TRUE(weg.Resultaten().Statisch3D->TweedeOrdeEinde);
  const TweedeOrdeEinde3D& z = *weg.Resultaten().Statisch3D->TweedeOrdeEinde;
  EXPECT_EQ(z.oorzaak, TweedeOrdeEinde3D::Oorzaak::Instabiel);
  EXPECT_EQ(z.richting, 5);
  const std::vector<std::string> regels = TweedeOrdeEindeRegels3D(doc.model(), z, 20000);
  ASSERT_EQ(shell.Notities().size(), 1u);
  // The search ended at the elastic critical state: its lines, and that no state is shown.
  ASSERT_TRUE(z.GeenToestand());
  std::string slot;
  for (const std::string& r : regels) slot += "\n" + r;
  slot += "\n" + GeenToestandRegel(20000);
  const std::string& notitie = shell.Notities()[0];
  ASSERT_GE(notitie.size(), slot.size());
  EXPECT_EQ(notitie.substr(notitie.size() - slot.size()), slot) << notitie;
}

TEST_F(BerekeningswegVensters, Model2DDoorDeDialoogTotHetRapportInDeEditor) {
  doc.model() = Uitkrager2D();
  const std::string uitvoer = map.bestand("balk.kvu");
  StartBerekeningVenster* d = OpenDialoog(uitvoer);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(d, "CheckBox1")->isChecked());
  // The progress window is in front while the road runs: its lines are read as they come.
  QTimer kijk;
  QStringList regels;
  bool voortgangZichtbaar = false;
  QObject::connect(&kijk, &QTimer::timeout, [&] {
    if (!OpenVenster<VoortgangsVenster>()) return;
    voortgangZichtbaar = voortgangZichtbaar || (OpenVenster<VoortgangsVenster>()->isVisible() && OpenVenster<VoortgangsVenster>()->isWindow());
    regels = kvtest::Kind<QPlainTextEdit>(OpenVenster<VoortgangsVenster>(), "Memo1")->toPlainText().split('\n');
  });
  kijk.start(0);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
  kijk.stop();
  QApplication::processEvents();

  EXPECT_EQ(OpenVenster<StartBerekeningVenster>(), nullptr);  // the dialog closed
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_TRUE(std::filesystem::exists(uitvoer));
  ASSERT_TRUE(OpenVenster<RapportEditor>());
  EXPECT_EQ(OpenVenster<RapportEditor>()->Filename, uitvoer);
  EXPECT_TRUE(kvtest::Kind<QTextEdit>(OpenVenster<RapportEditor>(), "RichEdit1")
                  ->toPlainText()
                  .contains(QString::fromStdString(T(2416))));
  ASSERT_TRUE(weg.Resultaten().Statisch2D);
  ExpectRel(weg.Resultaten().Statisch2D->Verplaatsing(0, 2)[1], -P * L * L * L / (3 * E * I), 1e-9);
  EXPECT_TRUE(doc.sessie().BerekeningUitgevoerdStatisch);
  EXPECT_EQ(naBerekening, 1);
  EXPECT_EQ(RecenteTekstBestanden().Lijst().front(), uitvoer);
  EXPECT_EQ(shell.Notities(), std::vector<std::string>{T(2916)});
  EXPECT_TRUE(voortgangZichtbaar);
  ASSERT_GE(regels.size(), 4);
  EXPECT_EQ(regels[0].toStdString().rfind(T(544), 0), 0u);
  EXPECT_EQ(regels[2].toStdString(), T(3871));
  EXPECT_EQ(regels[3].toStdString(), T(3872));
  // The progress window stays beside the report with every line of the run, up to the
  // end time and the total time, and lets the report be used; its button closes it.
  EXPECT_TRUE(voortgangBijRapport);
  VoortgangsVenster* voortgang = OpenVenster<VoortgangsVenster>();
  ASSERT_TRUE(voortgang);
  EXPECT_TRUE(voortgang->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const QStringList alles = kvtest::Kind<QPlainTextEdit>(voortgang, "Memo1")->toPlainText().split('\n');
  ASSERT_GE(alles.size(), regels.size());
  EXPECT_EQ(alles.mid(0, static_cast<int>(regels.size())), regels);
  EXPECT_TRUE(alles.filter(QString::fromStdString(T(554))).size() == 1) << alles.join('|').toStdString();
  EXPECT_TRUE(alles.filter(QString::fromStdString(T(555))).size() == 1);
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(voortgang, "BitBtn1")->text().toStdString(), T(364));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(voortgang, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(OpenVenster<VoortgangsVenster>(), nullptr);
  EXPECT_TRUE(OpenVenster<RapportEditor>());
}

TEST_F(BerekeningswegVensters, Model3DDoorDeOpdrachtEnDeDialoog) {
  doc.model() = Uitkrager3D();
  doc.model().ProgrammaModus = "Kalvo3D";
  doc.sessie().Voorbeeld = false;
  doc.sessie().Weggeschreven = false;
  opslagAntwoord = map.bestand("ruimte.k3i");
  const StartUitkomst u = BerekeningStartenClick(Opdracht());
  for (const auto& f : shell.InvoerFouten()) ADD_FAILURE() << "input finding: " << f;
  ASSERT_EQ(u, StartUitkomst::DialoogOpen);
  EXPECT_TRUE(std::filesystem::exists(map.bestand("ruimte.k3i")));  // saved first
  EXPECT_EQ(bestandsnaam, map.bestand("ruimte"));
  ASSERT_TRUE(OpenVenster<StartBerekeningVenster>());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(OpenVenster<StartBerekeningVenster>(), "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();

  ASSERT_TRUE(std::filesystem::exists(map.bestand("ruimte.k3u")));
  ASSERT_TRUE(OpenVenster<RapportEditor>());
  EXPECT_EQ(OpenVenster<RapportEditor>()->Filename, map.bestand("ruimte.k3u"));
  ASSERT_TRUE(weg.Resultaten().Statisch3D);
  ExpectRel(weg.Resultaten().Statisch3D->Verplaatsing(0, 2)[2], -P * L * L * L / (3 * E * I), 1e-9);
  // No output window offered (uitvoerMenuBruikbaar not given): no notice pointing there.
  EXPECT_TRUE(shell.Notities().empty());
}

TEST_F(BerekeningswegVensters, AnnulerenEscapeEnSluitenSluitenDeDialoog) {
  doc.model() = Uitkrager2D();
  const std::string uitvoer = map.bestand("niet.kvu");
  const std::function<void(StartBerekeningVenster*)> wijzen[] = {
      [](StartBerekeningVenster* d) { QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn2"), Qt::LeftButton); },
      [](StartBerekeningVenster* d) { QTest::keyClick(d, Qt::Key_Escape); },
      [](StartBerekeningVenster* d) { d->close(); },  // the frame's close button
  };
  for (const auto& sluit : wijzen) {
    QPointer<StartBerekeningVenster> d = OpenDialoog(uitvoer);
    ASSERT_TRUE(d && d->isVisible());
    sluit(d);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d && d->isVisible());
    EXPECT_EQ(OpenVenster<StartBerekeningVenster>(), nullptr);
  }
  EXPECT_FALSE(std::filesystem::exists(uitvoer));
  EXPECT_EQ(naBerekening, 0);
}

TEST_F(BerekeningswegVensters, InvoerFoutStoptVoorDeDialoog) {
  doc.model() = Uitkrager2D();
  doc.model().StaafKnopen[0] = {1, 7};  // node 7 does not exist
  doc.sessie().Weggeschreven = true;
  doc.sessie().Databestand = map.bestand("fout.kvi");
  const StartUitkomst u = BerekeningStartenClick(Opdracht());
  EXPECT_EQ(u, StartUitkomst::InvoerFouten);
  EXPECT_FALSE(shell.InvoerFouten().empty());
  EXPECT_EQ(OpenVenster<StartBerekeningVenster>(), nullptr);
  EXPECT_FALSE(doc.sessie().Weggeschreven);  // the next start asks for the file again
  EXPECT_FALSE(std::filesystem::exists(map.bestand("fout.kvu")));
}

TEST_F(BerekeningswegVensters, AndereVenstersOpenWeigertNaSluitenVanEditorEnVoortgang) {
  doc.model() = Uitkrager2D();
  VoortgangsVenster::Open(&werkblad);
  auto* editor = new RapportEditor(doc, shell);
  werkblad.addSubWindow(editor)->show();
  auto* ander = new QWidget;
  werkblad.addSubWindow(ander)->show();
  EXPECT_EQ(BerekeningStartenClick(Opdracht()), StartUitkomst::Geweigerd);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4441)});
  QApplication::processEvents();
  EXPECT_EQ(OpenVenster<VoortgangsVenster>(), nullptr);
  EXPECT_EQ(OpenVenster<RapportEditor>(), nullptr);
}

TEST_F(BerekeningswegVensters, OpslaanGeannuleerdGeeftTekst283) {
  doc.model() = Uitkrager2D();
  doc.sessie().Voorbeeld = false;
  doc.sessie().Weggeschreven = false;
  int eind = 0;
  StartOpdrachtOmgeving o = Opdracht();
  o.eindStap = [&] { ++eind; };
  EXPECT_EQ(BerekeningStartenClick(o), StartUitkomst::NietOpgeslagen);
  EXPECT_EQ(voorgesteld, instellingen().DefaultDirectory + "Untitled.kvi");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(283)});
  EXPECT_EQ(eind, 1);
}

TEST_F(BerekeningswegVensters, InstabielModelGeeftMeldingEnLaatHetModelOngemoeid) {
  doc.model() = Uitkrager2D();
  doc.model().Opleggingen[1] = {0, 0, 1.1e28};  // hinge: a mechanism
  const std::string voor = InvoerTekst2D(doc.model());
  StartBerekeningVenster* d = OpenDialoog(map.bestand("mech.kvu"));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst.rfind(T(2407), 0), 0u);
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_FALSE(weg.Resultaten().Statisch2D);
  EXPECT_FALSE(doc.sessie().BerekeningUitgevoerdStatisch);
  EXPECT_EQ(OpenVenster<RapportEditor>(), nullptr);
  EXPECT_TRUE(shell.Notities().empty());
  EXPECT_EQ(naBerekening, 0);
  // The progress window stays with its lines and says that the calculation failed.
  VoortgangsVenster* voortgang = OpenVenster<VoortgangsVenster>();
  ASSERT_TRUE(voortgang);
  const QStringList regels = kvtest::Kind<QPlainTextEdit>(voortgang, "Memo1")->toPlainText().split('\n');
  ASSERT_GE(regels.size(), 2);
  EXPECT_EQ(regels.back().toStdString(), T(9005));
  EXPECT_EQ(regels[regels.size() - 2].toStdString(), " ");
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(voortgang, "BitBtn1")->text().toStdString(), T(364));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(voortgang, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(OpenVenster<VoortgangsVenster>(), nullptr);
}

TEST_F(BerekeningswegVensters, AfbrekenTijdensEenGroteBerekening) {
  // A light load: the tip deflection (1.1e-4) stays below a quarter of a bar (3.3e-4), so
  // a solver that runs on to its end after the stop has nothing to warn about.
  doc.model() = Uitkrager2D(3000, P / 100);
  const std::string voor = InvoerTekst2D(doc.model());
  StartBerekeningVenster* d = OpenDialoog(map.bestand("groot.kvu"));
  // Press the progress window's button once the stiffness matrix is being built.
  QTimer druk;
  int gelezenRegels = 0;
  std::optional<StartUitkomst> tweedeStart;
  QObject::connect(&druk, &QTimer::timeout, [&] {
    if (!OpenVenster<VoortgangsVenster>()) return;
    if (!tweedeStart) tweedeStart = BerekeningStartenClick(Opdracht());  // while it runs
    const QString tekst = kvtest::Kind<QPlainTextEdit>(OpenVenster<VoortgangsVenster>(), "Memo1")->toPlainText();
    gelezenRegels = static_cast<int>(tekst.count('\n')) + 1;
    if (tekst.contains(QString::fromStdString(T(2442))))
      QTest::mouseClick(kvtest::Kind<QAbstractButton>(OpenVenster<VoortgangsVenster>(), "BitBtn1"), Qt::LeftButton);
  });
  druk.start(0);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
  druk.stop();
  QApplication::processEvents();

  EXPECT_EQ(tweedeStart, StartUitkomst::Geweigerd);
  EXPECT_TRUE(weg.AfbrekenGevraagd());
  EXPECT_FALSE(weg.Bezig());
  EXPECT_GE(gelezenRegels, 5);
  // The progress window stayed until the calculation had stopped, and says so; its button
  // closes it now.
  VoortgangsVenster* voortgang = OpenVenster<VoortgangsVenster>();
  ASSERT_TRUE(voortgang);
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(voortgang, "Memo1")->toPlainText().split('\n').back().toStdString(), T(2495));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(voortgang, "BitBtn1")->text().toStdString(), T(364));
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(voortgang, "BitBtn1")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(voortgang, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(OpenVenster<VoortgangsVenster>(), nullptr);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_FALSE(weg.Resultaten().Statisch2D);
  EXPECT_FALSE(doc.sessie().BerekeningUitgevoerdStatisch);
  EXPECT_EQ(OpenVenster<RapportEditor>(), nullptr);
  EXPECT_TRUE(shell.Notities().empty());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  // The report holds the echo only: no result tables of a stopped run.
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("groot.kvu")).find(T(2416)), std::string::npos);
}

TEST_F(BerekeningswegVensters, WordBestaatNietWriterKrijgtHetVollePad) {
  const std::string pad = map.bestand("job.kvu");
  kvtest::SchrijfBestand(pad, "report");
  QString programma;
  QStringList argumenten;
  shell.programmaStarter = [&](const std::string& p, const std::vector<std::string>& a) {
    programma = QString::fromStdString(p), argumenten.clear();
    for (const std::string& s : a) argumenten << QString::fromStdString(s);
    return true;
  };
  shell.tekstVerwerker = "/usr/bin/soffice";

  instellingen().ExterneEditor = 1;
  OpenenUitvoerInTekstVerwerker(doc, pad, shell, &werkblad);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(2350)});
  EXPECT_TRUE(programma.isEmpty());

  shell.Wis();
  instellingen().ExterneEditor = 2;
  OpenenUitvoerInTekstVerwerker(doc, pad, shell, &werkblad);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(programma, "/usr/bin/soffice");
  EXPECT_EQ(argumenten, (QStringList{"--writer", QString::fromStdString(pad)}));

  shell.tekstVerwerker = "";
  OpenenUitvoerInTekstVerwerker(doc, pad, shell, &werkblad);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(222)});
  EXPECT_EQ(OpenVenster<RapportEditor>(), nullptr);
}

}  // namespace
}  // namespace berekeningsweg_ui_test
