/*
 * Runs the version check, the window that downloads an update and the main window's version items
 * against a web server inside the test process. A test fills `server.paden` with answers, stores
 * the site's address in the settings, starts an action and then turns the event loop until the
 * checker or the download is idle. The server answers from that same loop, so a blocking wait
 * would stall it too. Results are read from records: requests in `gevraagd`, message boxes in the
 * shell, opened addresses in `geopend` and version windows in `vensters`. The address has to be
 * stored before the checker or main window that uses it starts.
 */
#include "mainwindow/ui/versiecontrole.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "mainwindow/ui/nieuweversievenster.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace fs = std::filesystem;

namespace versiecontrole_ui_test {
namespace {

// The expected texts are the English ones, from the table at 20000.
std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// A small web server on 127.0.0.1: each path answers with its status and body; a slow path
// sends its body in small pieces; a silent server accepts and never answers.
class ProefServer : public QObject {
 public:
  // The default is a 200 with an empty body. With `traag` set the body is not used: Lees then
  // sends filler bytes instead.
  struct Antwoord {
    int status = 200;
    QByteArray body;
    bool traag = false;
  };
  // No port is given to listen, so the system picks a free one and test programs running side by
  // side do not collide. The home page exists from the start; every other path gives 404 until a
  // test adds it.
  explicit ProefServer(bool stil = false) : stil_(stil) {
    paden["/kv/"] = {200, "home page"};
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      // Takes all waiting connections, as several may have queued up by the time the signal is
      // handled.
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        // The socket is born as a child of `server_`; now it lives as long as the ProefServer. It
        // is not deleted when the connection ends, so a pointer used as key in `buffers_` is not
        // taken over by a later socket.
        s->setParent(this);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Lees(s); });
      }
    });
  }
  // Ends in a slash: a file name is put straight behind it, so "Versie.txt" is asked as
  // "/kv/Versie.txt".
  std::string Basis() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/kv/"; }
  // Keyed by the whole request path, with "/kv/" in it. It is looked up per request, so a test may
  // change an answer between two requests.
  std::map<QByteArray, Antwoord> paden;
  // Paths in order of arrival, also those answered with 404. A silent server records nothing.
  std::vector<QByteArray> gevraagd;

 private:
  // A request may arrive in pieces, so the bytes are gathered per socket until the blank line that
  // ends the headers. The path is the second word: "GET /kv/Versie.txt HTTP/1.1" gives
  // "/kv/Versie.txt". The buffer is not emptied afterwards: a connection carries one request, as
  // "Connection: close" tells the client.
  void Lees(QTcpSocket* s) {
    QByteArray& buf = buffers_[s];
    buf += s->readAll();
    // A silent server stops here with the connection still open, so the client gets neither data
    // nor an error and has to run into its own time limit.
    if (!buf.contains("\r\n\r\n") || stil_) return;
    const QByteArray pad = buf.split(' ').value(1);
    gevraagd.push_back(pad);
    const auto it = paden.find(pad);
    const Antwoord a = it == paden.end() ? Antwoord{404, "missing", false} : it->second;
    // The slow answer promises 10,000,000 bytes. At 512 bytes per 20 ms that takes some 390
    // seconds, far longer than any wait in these tests, so such a download ends only by being
    // stopped.
    QByteArray kop = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: " +
                     QByteArray::number(a.traag ? 10'000'000 : a.body.size()) + "\r\nConnection: close\r\n";
    // HTTP requires a 401 answer to name the way to log in.
    if (a.status == 401) kop += "WWW-Authenticate: Basic realm=\"kv\"\r\n";
    s->write(kop + "\r\n");
    if (!a.traag) {
      s->write(a.body);
      // Closes only after the written bytes have gone out, so the body is not cut short.
      s->disconnectFromHost();
      return;
    }
    // The timer is a child of the socket and stops when the socket is deleted.
    auto* t = new QTimer(s);
    connect(t, &QTimer::timeout, s, [s] { s->write(QByteArray(512, 'x')); });
    t->start(20);
  }
  QTcpServer server_;
  std::map<QTcpSocket*, QByteArray> buffers_;
  bool stil_;
};

// Each test gets its own temporary folder, settings file and default settings, so no stored
// address or earlier choice leaks in from another test.
class VersieControleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().DefaultDirectory = map.pad().string();
    // Answers true, as if the address had been opened, while no browser or mail program starts.
    diensten.OpenWebAdres = [this](const QUrl& u) {
      geopend.push_back(u.toString().toStdString());
      return true;
    };
  }
  void TearDown() override {
    // A window left open by the test goes here, while the shell and services it was given still
    // exist. Without a window the pointer is null and delete does nothing.
    delete OpenVenster<NieuweVersieVenster>();
    SetSettingsFile("");
  }
  // A checker that records the windows it would open.
  std::unique_ptr<VersieControleur> Controleur() {
    // The limit of 2 seconds stays well under the 10 seconds of Wacht, so a check that runs out of
    // time is still seen to end.
    auto c = std::make_unique<VersieControleur>(shell, diensten, nullptr);
    c->tijdslimietMs = 2000;
    c->toonVenster = [this](const VersieBestand& v, bool nieuwer, const std::string&) {
      vensters.push_back({v, nieuwer});
    };
    return c;
  }
  // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling test
  // goes on. The wait ends at once when the checker is idle, so Controleer must have made it busy
  // before returning if there is anything to wait for.
  void Wacht(VersieControleur& c) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.Bezig(); }, 10000));
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  ProefServer server;
  // The version file that was read and whether it counted as newer.
  std::vector<std::pair<VersieBestand, bool>> vensters;
  std::vector<std::string> geopend;
  VensterDiensten diensten;  // the addresses opened are recorded in `geopend`
};

// 10.60 on the site does not count as newer. At start-up that passes in silence; on request the
// window opens all the same, with `nieuwer` false.
TEST_F(VersieControleTest, ZelfdeVersieAlleenVensterAlsGevraagd) {
  SchrijfMakerAdressen({server.Basis(), ""});
  server.paden["/kv/Versie.txt"] = {200, "10.60\nnothing new\n"};
  auto c = Controleur();
  c->Controleer(VersieControleur::Aanleiding::Start);
  Wacht(*c);
  EXPECT_TRUE(vensters.empty());
  EXPECT_FALSE(c->NieuweVersieBeschikbaar);
  // The local copy lies in the default data folder.
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("VersieCheck.txt")), "10.60\nnothing new\n");

  c->VersieControleGevraagd = true;
  c->Controleer(VersieControleur::Aanleiding::Gevraagd);
  Wacht(*c);
  ASSERT_EQ(vensters.size(), 1u);
  EXPECT_FALSE(vensters[0].second);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(VersieControleTest, NieuwereVersieOpentVensterMetNotities) {
  SchrijfMakerAdressen({server.Basis(), ""});
  // The first line holds the number and, behind it, the first note: "10.70 new: faster" gives
  // 10.70 and "new: faster". The second line becomes the second note.
  server.paden["/kv/Versie.txt"] = {200, "10.70 new: faster\nsecond\n"};
  auto c = Controleur();
  int startWeg = 0;
  c->nieuwBijStart = [&] { ++startWeg; };
  c->Controleer(VersieControleur::Aanleiding::Start);
  Wacht(*c);
  ASSERT_EQ(vensters.size(), 1u);
  EXPECT_TRUE(vensters[0].second);
  // The start window gives way at start-up only.
  EXPECT_EQ(startWeg, 1);
  c->Controleer(VersieControleur::Aanleiding::Gevraagd);
  Wacht(*c);
  EXPECT_EQ(startWeg, 1);
  EXPECT_DOUBLE_EQ(c->VersieInternetNr, 10.70);
  EXPECT_EQ(vensters[0].first.notities, (std::vector<std::string>{"new: faster", "second"}));
}

// The number has to be on the first line: "abc" ends the check although 10.70 follows on the
// second. Even a requested check then opens no window and shows no message.
TEST_F(VersieControleTest, GeenGetalEindigtZonderWoord) {
  SchrijfMakerAdressen({server.Basis(), ""});
  server.paden["/kv/Versie.txt"] = {200, "abc\n10.70\n"};
  auto c = Controleur();
  c->VersieControleGevraagd = true;
  c->Controleer(VersieControleur::Aanleiding::Gevraagd);
  Wacht(*c);
  EXPECT_TRUE(vensters.empty());
  EXPECT_TRUE(shell.Berichten().empty());
}

// A 401 counts as reachable, since a server that asks for a login is there; 404 and 500 do not
// count.
TEST_F(VersieControleTest, BereikbaarBij200En401) {
  struct Geval { int status; bool bereikbaar; };
  QNetworkAccessManager net;
  for (const Geval g : {Geval{200, true}, Geval{401, true}, Geval{404, false}, Geval{500, false}}) {
    SCOPED_TRACE(g.status);
    server.paden["/kv/"] = {g.status, "page"};
    // Empty means no answer yet, which a plain bool could not tell from the answer false.
    std::optional<bool> antwoord;
    BereikbaarWebAdres(net, server.Basis(), 2000, &server, [&](bool b) { antwoord = b; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return antwoord.has_value(); }, 5000));
    EXPECT_EQ(*antwoord, g.bereikbaar);
  }
  // Plain http to another machine is never tried.
  std::optional<bool> antwoord;
  BereikbaarWebAdres(net, "http://example.org/", 2000, &server, [&](bool b) { antwoord = b; });
  // The wait covers a refusal given at once as well as one that comes later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return antwoord.has_value(); }, 5000));
  EXPECT_FALSE(*antwoord);
}

TEST_F(VersieControleTest, StilleServerWaarschuwtAlleenAlsGevraagd) {
  ProefServer stil(true);
  SchrijfMakerAdressen({stil.Basis(), ""});
  auto c = Controleur();
  // Both checks have to run their limit out, so it is shortened.
  c->tijdslimietMs = 300;
  c->Controleer(VersieControleur::Aanleiding::Start);
  Wacht(*c);
  EXPECT_TRUE(shell.Berichten().empty());

  // The reason passed here is enough for the warning; VersieControleGevraagd stays unset in this
  // test.
  c->Controleer(VersieControleur::Aanleiding::Gevraagd);
  Wacht(*c);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Version control is not possible because you are not connected to the "
                                        "Internet. Impossible to reach '" + stil.Basis() + T(334));
  EXPECT_TRUE(vensters.empty());
}

// The settings file is new, so no maker's address is stored.
TEST_F(VersieControleTest, ZonderAdresNietsBijStartMeldingAlsGevraagd) {
  auto c = Controleur();
  c->Controleer(VersieControleur::Aanleiding::Start);
  Wacht(*c);
  EXPECT_TRUE(shell.Berichten().empty());
  c->Controleer(VersieControleur::Aanleiding::Gevraagd);
  Wacht(*c);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  // That no site is set, not a failed connection to an empty address.
  EXPECT_EQ(shell.Berichten()[0].tekst, T(6300));
  EXPECT_EQ(shell.Berichten()[0].tekst.find("no connection"), std::string::npos);
  EXPECT_TRUE(server.gevraagd.empty());
}

// The new-version window with a download folder in the test folder.
class NieuweVersieTest : public VersieControleTest {
 protected:
  // Prepares the archive on the server and opens the window for version 10.70 with `som` as the
  // expected checksum. The folder and time limit are set after opening, so they must be in place
  // before BitBtn2Click starts the download. The notes hold one web address and one file address
  // for the link test.
  NieuweVersieVenster* Venster(const QByteArray& archief, const std::string& som, bool traag = false) {
    server.paden["/kv/ORVENDAL.zip"] = {200, archief, traag};
    VersieBestand v;
    v.nummer = 10.70;
    v.notities = {"new: faster", "see https://example.org/news and file:///etc/passwd"};
    v.sha256 = som;
    auto* w = NieuweVersieVenster::Open(shell, diensten, {true, v, server.Basis()});
    w->downloadMap = map.bestand("downloads");
    w->tijdslimietMs = 5000;
    return w;
  }
  // Lists every file in the folder, so a partly written download would show up as well. A folder
  // that was never made counts as empty.
  std::vector<std::string> Downloads() {
    std::vector<std::string> r;
    if (fs::exists(map.bestand("downloads")))
      for (const auto& e : fs::directory_iterator(map.bestand("downloads"))) r.push_back(e.path().filename().string());
    return r;
  }
};

TEST_F(NieuweVersieTest, JuisteSomHoudtBestand) {
  const QByteArray archief = "PK\x03\x04 an archive that must never be unpacked";
  auto* w = Venster(archief, QCryptographicHash::hash(archief, QCryptographicHash::Sha256).toHex().toStdString());
  w->BitBtn2Click();
  // Checked before the event loop runs: the button goes off in the click itself.
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "BitBtn1")->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->DownLoadGestart; }, 10000));
  EXPECT_EQ(Downloads(), std::vector<std::string>{"ORVENDAL.zip"});
  EXPECT_EQ(kvtest::LeesBestand(w->ArchiefPad()), archief.toStdString());
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Informatie);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(9830) + w->ArchiefPad() + T(9831));
  // The folder is shown through the same service as web addresses, here as a file address.
  EXPECT_EQ(geopend, std::vector<std::string>{QUrl::fromLocalFile(QString::fromStdString(map.bestand("downloads"))).toString().toStdString()});
  EXPECT_TRUE(w->DownLoadCompleet);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "BitBtn1")->isEnabled());
}

// A wrong checksum is found only after the archive has been fetched; without a checksum nothing is
// asked from the server at all. The two cases differ in the first part of the message.
TEST_F(NieuweVersieTest, VerkeerdeOfGeenSomGooitWegEnBiedtThuispagina) {
  struct Geval { const char* naam; std::string som; bool gehaald; };
  const Geval gevallen[] = {{"wrong", std::string(64, '0'), true}, {"none", "", false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    geopend.clear();
    server.gevraagd.clear();
    auto* w = Venster("archive bytes", g.som);
    // Queued before the click, because the question comes up while the download is being handled.
    shell.Antwoord(BoxAntwoord::Ja);
    w->BitBtn2Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->DownLoadGestart; }, 10000));
    EXPECT_TRUE(Downloads().empty());
    EXPECT_EQ(server.gevraagd.empty(), !g.gehaald);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, T(g.gehaald ? 9832 : 9833) +
    " Bringing in the update of the program was NO success; the home page will be opened, try it this way. OK?");
    // Yes opens the home page; the program goes on.
    EXPECT_EQ(geopend, std::vector<std::string>{server.Basis()});
  }
}

TEST_F(NieuweVersieTest, EscapeStoptTrageDownload) {
  // A checksum is needed although it is never compared: without one the download would not start.
  auto* w = Venster("", std::string(64, 'a'), true);
  w->show();
  // The answers are used in the order of the messages: OK for text 5191, then No for text 5187, so
  // no home page opens.
  shell.Antwoord(BoxAntwoord::OK);
  shell.Antwoord(BoxAntwoord::Nee);
  w->BitBtn2Click();
  // Waits for the first bytes, so that Escape meets a running download.
  ASSERT_TRUE(QTest::qWaitFor([&] { return kvtest::Kind<QProgressBar>(w, "ProgressBar1")->value() > 0; }, 10000));
  QTest::keyClick(w, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->DownLoadGestart; }, 5000));
  // Gives late events of the stopped download time to run before the folder is checked.
  QTest::qWait(50);
  EXPECT_TRUE(Downloads().empty());
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(5191));
  EXPECT_EQ(shell.Berichten()[1].tekst, T(5187));
  EXPECT_TRUE(geopend.empty());
  // After a stopped download the close button does not close; the window is still there.
  w->BitBtn1Click();
  EXPECT_TRUE(OpenVenster<NieuweVersieVenster>());
  // Escape without a download does nothing.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(NieuweVersieTest, AlleenWebAdressenWordenGeopend) {
  auto* w = Venster("", "");
  EXPECT_NE(kvtest::Kind<QTextBrowser>(w, "RichEdit1")->toHtml().indexOf("href=\"https://example.org/news\""), -1);
  // The file address comes first and must leave no trace; only the web address is recorded.
  w->LinkClick(QUrl("file:///etc/passwd"));
  w->LinkClick(QUrl("https://example.org/news"));
  EXPECT_EQ(geopend, std::vector<std::string>{"https://example.org/news"});
}

TEST_F(NieuweVersieTest, LaatsteVersieKleinVenster) {
  auto* w = NieuweVersieVenster::Open(shell, diensten, {false, VersieBestand{}, server.Basis()});
  // A child of a hidden window is never visible, so without show() the two checks for hidden
  // controls would prove nothing.
  w->show();
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "LabelEffect1")->text().toStdString(), T(3852));
  EXPECT_FALSE(kvtest::Kind<QTextBrowser>(w, "RichEdit1")->isVisible());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "BitBtn2")->isVisible());
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "BitBtn1")->isVisible());
  EXPECT_TRUE(kvtest::Kind<QPushButton>(w, "BitBtn1")->isDefault());
}

class HoofdVensterVersieTest : public VersieControleTest {};

// Without a version site (as shipped) the automatic check is unticked and cannot be chosen,
// though the setting is on; the manual check says that no site is set.
TEST_F(HoofdVensterVersieTest, ZonderSiteGeenAutomatischeControle) {
  // Guards the test: with the setting off, an unticked item would say nothing about the missing
  // site.
  ASSERT_TRUE(instellingen().VersionCheck);
  HoofdVenster f({}, &shell, nullptr, &diensten);
  kvtest::StartIn2D(f);
  f.InstellenMenuCodes(true);
  QAction* automatisch = f.Actie("Automatischeversiecontrole1");
  EXPECT_FALSE(automatisch->isEnabled());
  EXPECT_FALSE(automatisch->isChecked());
  f.Actie("Checkfornewerversion1")->trigger();
  auto* c = kvtest::Kind<VersieControleur>(f, "VersieControleur");
  ASSERT_TRUE(c);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !c->Bezig(); }, 5000));
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().tekst, T(6300));
  EXPECT_TRUE(server.gevraagd.empty());
  // With a site set the item is there, ticked as the setting is.
  SchrijfMakerAdressen({server.Basis(), ""});
  // The menu does not follow the settings by itself in this test; its state is worked out again
  // here.
  f.InstellenMenuCodes(true);
  EXPECT_TRUE(automatisch->isEnabled());
}

TEST_F(HoofdVensterVersieTest, AutomatischeControleAanEnUit) {
  SchrijfMakerAdressen({server.Basis(), "info@example.org"});
  server.paden["/kv/Versie.txt"] = {200, "10.60\n"};
  HoofdVenster f({}, &shell, nullptr, &diensten);
  kvtest::StartIn2D(f);
  auto* c = kvtest::Kind<VersieControleur>(f, "VersieControleur");
  ASSERT_TRUE(c);
  // The start-up check (the setting is on by default) runs after the window is up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.gevraagd.size() == 1; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !c->Bezig(); }, 5000));

  f.Actie("Automatischeversiecontrole1")->trigger();
  EXPECT_FALSE(instellingen().VersionCheck);
  EXPECT_EQ(shell.Berichten().back().tekst, T(343));
  // Time for a check that should not start to reach the server; one check makes one request, so
  // the count stays 1.
  QTest::qWait(100);
  EXPECT_EQ(server.gevraagd.size(), 1u);

  f.Actie("Automatischeversiecontrole1")->trigger();
  EXPECT_TRUE(instellingen().VersionCheck);
  EXPECT_EQ(shell.Berichten().back().tekst, T(342));
  // Ticking the item again starts a check at once, without a restart.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.gevraagd.size() == 2; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !c->Bezig(); }, 5000));
  EXPECT_FALSE(OpenVenster<NieuweVersieVenster>());

  // The e-mail goes to the maker with the version in its subject.
  f.Actie("VerbindingmetInterner1")->trigger();
  ASSERT_EQ(geopend.size(), 1u);
  // rfind from position 0 tests that the address begins with this text.
  EXPECT_EQ(geopend[0].rfind("mailto:info@example.org?subject=", 0), 0u) << geopend[0];
  EXPECT_NE(geopend[0].find("10.60"), std::string::npos);
}

}  // namespace
}  // namespace versiecontrole_ui_test
