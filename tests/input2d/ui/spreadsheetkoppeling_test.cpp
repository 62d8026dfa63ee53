// The live link with LibreOffice Calc against a real office: a headless LibreOffice started
// here on a pipe and a profile of the test's own, and ended by its process group at the end.
// Without LibreOffice the tests of the live road are skipped; the road without an office is
// tested either way.

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QToolButton>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include "files/settingsstore.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/tabelhulp.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/werkboekbelastingen2d.h"
#include "loads3d/werkboekbelastingen3d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/spreadsheetkoppeling.h"
#include "windows/ui/werkboekknoppen.h"
#include "workbooks/werkboekbelastingen.h"
#include "workbooks/werkboekuitwisseling.h"

extern char** environ;

namespace spreadsheetkoppeling_test {

namespace {

using kvtest::T;
namespace fs = std::filesystem;

/// The test's own office: started once for all tests, ended with its whole process group.
struct TestKantoor {
  pid_t groep = 0;
  KantoorAdres adres;
  kvtest::TijdelijkeMap map;

  explicit TestKantoor(const std::string& naam = "test") {
    adres.Pijp = "kalvoran-" + naam + "-" + std::to_string(::getpid());
    adres.Programma = KantoorProgramma({});
    if (adres.Programma.empty()) return;
    const std::vector<std::string> argumenten = {
        adres.Programma, "--headless", "--invisible", "--nologo", "--norestore", "--nodefault", "--nolockcheck",
        "-env:UserInstallation=file://" + map.bestand("profiel"),
        "--accept=pipe,name=" + adres.Pijp + ";urp;StarOffice.ComponentContext"};
    std::vector<char*> argv;
    for (const std::string& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    // Its output goes nowhere, so that no office left behind holds the test run's pipes.
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
    if (::posix_spawn(&groep, adres.Programma.c_str(), &acties, &attr, argv.data(), environ) != 0) groep = 0;
    posix_spawn_file_actions_destroy(&acties);
    posix_spawnattr_destroy(&attr);
    // Only this office is used, once it accepts: the link starts none of its own.
    adres.Starten = false;
    const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (groep > 0) {
      try {
        THojaCalc proef(TTipoHojaCalc::thcOpenOffice, false, adres);
        break;
      } catch (const HojaCalcFout&) {
        if (std::chrono::steady_clock::now() > tot || ::waitpid(groep, nullptr, WNOHANG) == groep) {
          ADD_FAILURE() << "the test's LibreOffice does not accept on " << adres.Pijp;
          ::kill(-groep, SIGKILL);
          groep = 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    }
  }
  ~TestKantoor() {
    if (groep <= 0) return;
    ::kill(-groep, SIGTERM);
    for (int i = 0; i < 100 && ::waitpid(groep, nullptr, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(-groep, SIGKILL);
    ::waitpid(groep, nullptr, WNOHANG);
  }
  bool Er() const { return groep > 0; }
};

TestKantoor& Kantoor() {
  static TestKantoor k;
  return k;
}

class SpreadsheetKoppelingTest : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    TweeStavenPortaal(1.5);
    oud_ = k().Adres;
    k().Adres = Kantoor().adres;
    k().Zichtbaar = false;  // a headless office shows nothing and needs no display
  }
  void TearDown() override {
    TabelVensterTest::TearDown();
    k().SluitenSpreadsheet();
    k().Adres = oud_;
    k().Zichtbaar = true;
  }
  static Spreadsheetkoppeling& k() { return Spreadsheetkoppeling::Programma(); }
  KnopenVenster2D* Open() {
    auto* w = new KnopenVenster2D(doc, diensten, shell);
    w->Toon(nullptr);
    return w;
  }
  bool GemeldBegin(const std::string& begin) const {
    for (const auto& b : shell.Berichten())
      if (b.tekst.rfind(begin, 0) == 0) return true;
    return false;
  }

  KantoorAdres oud_;
};

#define VEREIST_KANTOOR() \
  if (!Kantoor().Er()) GTEST_SKIP() << "LibreOffice is not installed"

TEST_F(SpreadsheetKoppelingTest, BladEnCellenVanHetDocument) {
  VEREIST_KANTOOR();
  THojaCalc calc(TTipoHojaCalc::thcOpenOffice, false, Kantoor().adres);
  EXPECT_TRUE(calc.IsOpenOffice());
  EXPECT_TRUE(calc.DocumentOpen());
  ASSERT_EQ(calc.CountSheets(), 1);
  // Names cleaned as Calc takes them; activating beyond the last sheet appends "New sheet".
  calc.AddNewSheet("a:b/c", 1);
  EXPECT_EQ(calc.NameWorkSheet(), "a_b_c");
  EXPECT_TRUE(calc.ActivateSheetByIndex(3));
  EXPECT_EQ(calc.NameWorkSheet(), "New sheet");
  EXPECT_EQ(calc.CountSheets(), 3);
  EXPECT_THROW(calc.ActivateSheetByIndex(0), HojaCalcFout);
  // Cells: 1-based rows and columns; a number read as a number, a word as text.
  calc.SetCellText(2, 3, "12.5");
  calc.SetCellText(4, 1, "staal");
  EXPECT_EQ(calc.GetCellText(2, 3), "12.5");
  EXPECT_EQ(calc.getUsedRange("C65535"), 3);
  const GelezenBlad g = calc.ReadSheet(3);
  EXPECT_EQ(g.Naam, "New sheet");
  EXPECT_EQ(g.Cel(2, 3).soort, WerkboekWaarde::Soort::Getal);
  EXPECT_EQ(g.Cel(2, 3).getal, 12.5);
  EXPECT_EQ(g.Cel(4, 1).tekst, "staal");
  EXPECT_EQ(g.Cellen.size(), 2u);
}

TEST_F(SpreadsheetKoppelingTest, TabelNaarHetBladEnTerugGelijk) {
  VEREIST_KANTOOR();
  // Coordinates that a workbook's 15 digits would not keep: the live document keeps doubles.
  doc.model().KnoopCoordinaten[2][0] = 6.0 + 1.0 / 3.0;
  const WerkboekTabel tabel = KnopenWerkboek(2);
  k().OpenenSpreadsheet(this, TabelBladen(doc.model(), tabel, 20000));
  ASSERT_TRUE(k().SpreadsheetGeopend());
  EXPECT_EQ(k().Calc()->SheetNames(), std::vector<std::string>{T(4396)});
  Model terug = doc.model();
  terug.KnoopCoordinaten[2][0] = 0;
  terug.KnoopCoordinaten[1][1] = 9;
  const std::vector<GelezenBlad> bladen = k().LeesBladen(1000, 20000);
  ASSERT_EQ(ImporteerBladen(terug, tabel, bladen, "Calc", 20000), "");
  EXPECT_EQ(terug.KnoopCoordinaten, doc.model().KnoopCoordinaten);
  // More cells than the table can take: refused with the workbook's text.
  EXPECT_THROW(k().LeesBladen(5, 20000), HojaCalcFout);
}

TEST_F(SpreadsheetKoppelingTest, LastenVanElkGevalOpEigenBladEnTerug) {
  VEREIST_KANTOOR();
  auto b = kvtest::TienStaven(2);
  b.KnoopLast(1, 5, 0, 7, 0);
  b.KnoopLast(2, 6, 1.5, 0, 0);
  doc.model() = b.m;
  const WerkboekTabel tabel = KnoopBelastingWerkboek2D();
  k().OpenenSpreadsheet(this, TabelBladen(doc.model(), tabel, 20000));
  EXPECT_EQ(k().Calc()->SheetNames(), LastBladNamen(2, false, 20000));
  // Case 2's sheet changed in the document: only that case changes.
  k().Calc()->ActivateSheetByIndex(2);
  k().Calc()->SetCellText(4, 4, "2.5");
  Model terug = doc.model();
  ASSERT_EQ(ImporteerBladen(terug, tabel, k().LeesBladen(10000, 20000), "Calc", 20000), "");
  Model verwacht = doc.model();
  verwacht.KnoopBelastingen[1][3 * 2 + 2] = 2.5;  // M at node 3
  EXPECT_EQ(terug.KnoopBelastingen, verwacht.KnoopBelastingen);
}

TEST_F(SpreadsheetKoppelingTest, VerdeeldeLasten3DTerugGelijk) {
  VEREIST_KANTOOR();
  kvtest3d::ModelBouwer3D b(2);
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Knoop(8, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
  b.Staaf(2, 3, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
  b.m.Eenheden = {1, 1};
  b.VerdeeldeLast(1, 1, {0, 0, -2}, {0, 0, -3.25}, true);
  b.VerdeeldeLast(2, 2, {1.5, 0, 0}, {0, 0.7, 0});
  doc.model() = b.m;
  const WerkboekTabel tabel = VerdeeldeBelastingWerkboek3D();
  k().OpenenSpreadsheet(this, TabelBladen(doc.model(), tabel, 20000));
  EXPECT_EQ(k().Calc()->SheetNames(), LastBladNamen(2, false, 20000));
  Model terug = doc.model();
  for (auto& geval : terug.VerdeeldeBelastingen3D.staafbelZ)
    for (auto& q : geval) q = {};
  terug.VerdeeldeBelastingen3D.staafbelX[1][1] = {};
  ASSERT_EQ(ImporteerBladen(terug, tabel, k().LeesBladen(100000, 20000), "Calc", 20000), "");
  const auto& v = terug.VerdeeldeBelastingen3D;
  EXPECT_EQ(v.staafbelZ[0][0].QlinksZ, -2);
  EXPECT_EQ(v.staafbelZ[0][0].QRechtsZ, -3.25);
  EXPECT_EQ(v.staafbelX[1][1].QlinksX, 1.5);
  EXPECT_EQ(v.staafbelY[1][1].QRechtsY, 0.7);
  for (std::size_t c = 0; c < 2; ++c)  // the rows of the cases (a table may keep a spare row)
    EXPECT_EQ(v.StaafBel3DGlobaal.at(c), doc.model().VerdeeldeBelastingen3D.StaafBel3DGlobaal.at(c)) << c;
}

TEST_F(SpreadsheetKoppelingTest, KnoppenVanDeTabelLeven) {
  VEREIST_KANTOOR();
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  ASSERT_TRUE(k().SpreadsheetGeopend());
  EXPECT_EQ(shell.Notities(), std::vector<std::string>{T(9340)});
  EXPECT_FALSE(fs::exists(map.bestand("portaal - Nodal coordinates.xlsx")));  // no workbook
  ASSERT_TRUE(kvtest::Kind<QToolButton>(w, "VanExcel")->isEnabled());
  // A second copy while the document is open: refused, the document left alone.
  Klik(w, "NaarExcel");
  EXPECT_TRUE(GemeldBegin(T(4398)));

  // The user changes X of node 2 in the document (row 3, column B); the paste takes it.
  k().Calc()->ActivateSheetByIndex(1);
  k().Calc()->SetCellText(3, 2, "2.25");
  Klik(w, "VanExcel");
  EXPECT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 2.25);
  EXPECT_EQ(Grid(w)->Cel(1, 2), " 2.25000E+00");

  // OK asks before the open document goes unsaved; No keeps both, Yes closes both.
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(4397)));
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(k().SpreadsheetGeopend());
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_FALSE(k().SpreadsheetGeopend());
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 2.25);
}

TEST_F(SpreadsheetKoppelingTest, ZonderKantoorDeWerkmap) {
  // No office at this place: the Part's message, and the table goes to its workbook.
  KantoorAdres nergens;
  nergens.Pijp = "kalvoran-test-nergens";
  nergens.Programma = map.bestand("geen/soffice");
  try {
    THojaCalc calc(TTipoHojaCalc::thcOpenOffice, false, nergens);
    ADD_FAILURE() << "an office without a program";
  } catch (const HojaCalcFout& e) {
    EXPECT_EQ(std::string(e.what()).rfind("THojaCalc.create failed, may be no Office is installed?", 0), 0u);
  }
  k().Adres = nergens;
  k().Zichtbaar = true;
  shell.werkboekOpener = [](const std::string&) { return true; };
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  shell.werkboekOpener = nullptr;
  const std::string pad = map.bestand("portaal - Nodal coordinates.xlsx");
  EXPECT_TRUE(fs::exists(pad));
  EXPECT_EQ(shell.Notities(), std::vector<std::string>{"The table has gone to a workbook and not to a live "
                                                       "LibreOffice Calc document, because LibreOffice is not "
                                                       "installed.\n"
                                                       "The workbook has been written to: \n" + pad});
}

TEST_F(SpreadsheetKoppelingTest, KantoorDatNietStartDeWerkmapMetDeReden) {
  // An office program that fails at once: the wait ends at once, the reason is told.
  const std::string programma = map.bestand("soffice");
  kvtest::SchrijfBestand(programma, "#!/bin/sh\nexit 3\n");
  fs::permissions(programma, fs::perms::owner_all);
  k().Adres.Pijp = "kalvoran-test-faalt-" + std::to_string(::getpid());
  k().Adres.Programma = programma;
  k().Adres.Starten = true;  // the test's office does not accept on this pipe: this one is started
  shell.werkboekOpener = [](const std::string&) { return true; };
  QPointer<KnopenVenster2D> w = Open();
  const auto begin = std::chrono::steady_clock::now();
  Klik(w, "NaarExcel");
  shell.werkboekOpener = nullptr;
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
  ASSERT_EQ(shell.Notities().size(), 1u);
  EXPECT_EQ(shell.Notities()[0].rfind("The table has gone to a workbook and not to a live LibreOffice Calc document, "
                                      "because LibreOffice Calc could not be reached: THojaCalc.create failed", 0), 0u);
  EXPECT_TRUE(fs::exists(map.bestand("portaal - Nodal coordinates.xlsx")));
  EXPECT_FALSE(k().SpreadsheetGeopend());
  // What happened, not a guess that no office is installed.
  EXPECT_NE(shell.Notities()[0].find(T(9352) + "3"), std::string::npos) << shell.Notities()[0];
  EXPECT_EQ(shell.Notities()[0].find("may be no Office"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Whose office: the pipe and the socket.

/// A listening UNIX socket at `pad` (closed and removed when it goes).
struct LuisterSocket {
  int fd = -1;
  std::string pad;
  explicit LuisterSocket(const std::string& p) : pad(p) {
    ::unlink(pad.c_str());
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, pad.c_str(), sizeof a.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ~LuisterSocket() {
    if (fd >= 0) ::close(fd);
    ::unlink(pad.c_str());
  }
  /// Someone connected to it.
  bool Benaderd() const { return ::accept(fd, nullptr, nullptr) >= 0; }
};

/// An office program that writes `merk` when it is started at all, then does `rest`.
std::string NepKantoor(const kvtest::TijdelijkeMap& map, const std::string& rest) {
  const std::string programma = map.bestand("soffice");
  kvtest::SchrijfBestand(programma, "#!/bin/sh\necho $$ > '" + map.bestand("merk") + "'\n" + rest + "\n");
  fs::permissions(programma, fs::perms::owner_all);
  return programma;
}

/// The process group that NepKantoor started (its first process wrote its id); 0 when none.
pid_t NepGroep(const kvtest::TijdelijkeMap& map) {
  const std::string id = kvtest::LeesBestand(map.bestand("merk"));
  return id.empty() ? 0 : static_cast<pid_t>(std::stol(id));
}

/// The process group has gone (a short while for the processes it left to the system).
bool GroepWeg(pid_t groep) {
  for (int i = 0; i < 40; ++i) {
    if (::kill(-groep, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(KantoorPijp, NaamPerSchermEnProfielPerScherm) {
  using K = Spreadsheetkoppeling;
  // Signs that would break the UNO address become "_"; both displays are named.
  EXPECT_EQ(K::SchermNaam(":31", nullptr), "x_31");
  EXPECT_EQ(K::SchermNaam(":0.0", "wayland-1"), "wwayland_1-x_0_0");
  EXPECT_EQ(K::SchermNaam("", ""), "none");
  EXPECT_EQ(K::SchermNaam("h,a;b=c:0", nullptr), "xh_a_b_c_0");
  EXPECT_NE(K::PijpNaam(K::SchermNaam(":0", nullptr), "ab"), K::PijpNaam(K::SchermNaam(":1", nullptr), "ab"));
  // The program's own office gets a profile of this display, in the cache folder.
  const KantoorAdres& eigen = K::Programma().Adres;
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  EXPECT_EQ(fs::path(eigen.Profiel).filename().string(), "libreoffice-" + K::SchermNaam(x, w));

  KantoorAdres a;
  a.Pijp = "kalvoran-x_31-ab";
  a.Profiel = "/home/ik/.cache/Kalvoran/libreoffice-x_31";
  std::vector<std::string> arg = KantoorArgumenten(a);
  EXPECT_EQ(arg.front(), "-env:UserInstallation=file:///home/ik/.cache/Kalvoran/libreoffice-x_31");
  // The program's own profile takes the connection: the command line, which every user may
  // read, does not name the pipe.
  EXPECT_TRUE(KantoorVerbindingInProfiel(a));
  for (const std::string& s : arg) EXPECT_EQ(s.find("ab"), std::string::npos) << s;
  // A caller that gives its own profile keeps it, and only it, and the pipe on the command line.
  a.ExtraArgumenten = {"--headless", "-env:UserInstallation=file:///tmp/eigen"};
  arg = KantoorArgumenten(a);
  EXPECT_FALSE(KantoorVerbindingInProfiel(a));
  EXPECT_EQ(std::count_if(arg.begin(), arg.end(), [](const std::string& s) { return s.rfind("-env:UserInstallation=", 0) == 0; }), 1);
  EXPECT_EQ(arg[1], "-env:UserInstallation=file:///tmp/eigen");
  EXPECT_EQ(arg.back(), "--accept=pipe,name=kalvoran-x_31-ab;urp;StarOffice.ComponentContext");
}

TEST(KantoorPijp, VerbindingInDeConfiguratieVanHetEigenProfiel) {
  kvtest::TijdelijkeMap map;
  auto Modus = [](const std::string& pad) {
    struct stat st {};
    ::stat(pad.c_str(), &st);
    return st.st_mode & 07777;
  };
  // A profile not made yet: its folders the user's alone, the configuration readable by the
  // user alone, naming the one pipe.
  const std::string profiel = map.bestand("cache/libreoffice-x_0");
  ZetProfielPijp(profiel, "kalvoran-x_0-11", 20000);
  EXPECT_EQ(ProfielPijp(profiel), "kalvoran-x_0-11");
  EXPECT_EQ(Modus(profiel), 0700u);
  EXPECT_EQ(Modus(profiel + "/user"), 0700u);
  EXPECT_EQ(Modus(ProfielConfiguratie(profiel)), 0600u);
  // The office's own settings stay; the connection before is replaced, not added to.
  const std::string instelling =
      "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" oor:op=\"fuse\"><value>false</value>"
      "</prop></item>";
  std::string tekst = kvtest::LeesBestand(ProfielConfiguratie(profiel));
  tekst.insert(tekst.find("</oor:items>"), instelling + "\n");
  kvtest::SchrijfBestand(ProfielConfiguratie(profiel), tekst);
  ZetProfielPijp(profiel, "kalvoran-x_0-22", 20000);
  EXPECT_EQ(ProfielPijp(profiel), "kalvoran-x_0-22");
  tekst = kvtest::LeesBestand(ProfielConfiguratie(profiel));
  EXPECT_NE(tekst.find(instelling), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("ooSetupConnectionURL"), tekst.rfind("ooSetupConnectionURL")) << tekst;
  EXPECT_EQ(tekst.find("-11"), std::string::npos) << tekst;
  EXPECT_EQ(ProfielPijp(map.bestand("geen")), "");
  // A profile folder that others may write, or that another user made, takes nothing.
  const std::string open = map.bestand("open");
  ASSERT_TRUE(fs::create_directory(open));
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  EXPECT_THROW(
      try { ZetProfielPijp(open, "kalvoran-x_0-33", 20000); } catch (const HojaCalcFout& e) {
        EXPECT_EQ(std::string(e.what()).rfind(T(6200), 0), 0u) << e.what();
        throw;
      },
      HojaCalcFout);
  EXPECT_FALSE(fs::exists(ProfielConfiguratie(open)));
  if (::geteuid() == 0) {
    const std::string vreemd = map.bestand("vreemd");
    ASSERT_TRUE(fs::create_directory(vreemd));
    ASSERT_EQ(::chown(vreemd.c_str(), 65534, 65534), 0);
    EXPECT_THROW(ZetProfielPijp(vreemd, "kalvoran-x_0-44", 20000), HojaCalcFout);
    EXPECT_FALSE(fs::exists(ProfielConfiguratie(vreemd)));
  }
}

/// The command line of process `pid`, its arguments joined by blanks.
std::string Opdrachtregel(pid_t pid) {
  std::string r = kvtest::LeesBestand("/proc/" + std::to_string(pid) + "/cmdline");
  std::replace(r.begin(), r.end(), '\0', ' ');
  return r;
}

/// The processes whose command line holds `tekst`.
std::vector<pid_t> ProcessenMet(const std::string& tekst) {
  std::vector<pid_t> gevonden;
  std::error_code ec;
  for (const auto& d : fs::directory_iterator("/proc", ec)) {
    const std::string naam = d.path().filename().string();
    if (naam.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(naam));
    if (pid != ::getpid() && Opdrachtregel(pid).find(tekst) != std::string::npos) gevonden.push_back(pid);
  }
  return gevonden;
}

TEST(KantoorPijp, GestartKantoorNeemtDePijpUitZijnProfiel) {
  // A real office started on the program's own profile: it accepts on the pipe its
  // configuration names, and no process's command line (which every user may read) shows
  // the pipe. A pipe made anew while that office runs reaches it through the pipe its
  // profile named before, without a second start.
  const std::string programma = KantoorProgramma({});
  if (programma.empty()) GTEST_SKIP() << "LibreOffice is not installed";
  kvtest::TijdelijkeMap map;
  KantoorAdres a;
  a.Programma = programma;
  a.Pijp = "kalvoran-test-profiel-" + std::to_string(::getpid());
  a.Profiel = map.bestand("profiel");
  a.ExtraArgumenten = {"--headless", "--invisible", "--nolockcheck"};
  a.WachtMs = 90000;
  // Whatever this test started goes with its process group, also when the test fails
  // (its command line names the profile, or the pipe).
  struct Opruimen {
    const KantoorAdres& a;
    ~Opruimen() {
      for (const std::string& merk : {a.Profiel, a.Pijp})
        for (const pid_t pid : ProcessenMet(merk))
          if (const pid_t groep = ::getpgid(pid); groep > 1 && groep != ::getpgrp()) ::kill(-groep, SIGKILL);
      ::unlink(KantoorSocket(a.Pijp).c_str());
      ::unlink(KantoorSocket(a.Pijp + "-nieuw").c_str());
    }
  } opruimen{a};
  {
    THojaCalc calc(TTipoHojaCalc::thcOpenOffice, false, a);
    EXPECT_TRUE(calc.ProgLoaded());
  }
  const std::vector<pid_t> kantoor = ProcessenMet(a.Profiel);
  ASSERT_FALSE(kantoor.empty());
  EXPECT_TRUE(ProcessenMet(a.Pijp).empty());
  struct stat st {};
  ASSERT_EQ(::lstat(KantoorSocket(a.Pijp).c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_uid, ::geteuid());

  KantoorAdres b = a;
  b.Pijp = a.Pijp + "-nieuw";
  b.WachtMs = 20000;
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(THojaCalc(TTipoHojaCalc::thcOpenOffice, false, b));
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(15));
  EXPECT_EQ(ProcessenMet(a.Profiel).size(), kantoor.size());  // nothing started beside it
  EXPECT_EQ(ProfielPijp(a.Profiel), a.Pijp);

}

TEST(KantoorPijp, TokenPriveEnNieuwWaarHetBestandNietDeugt) {
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("instel/KALVO2.Pijp");
  auto Modus = [&] {
    struct stat st {};
    ::lstat(pad.c_str(), &st);
    return st.st_mode & 0777;
  };
  const std::string token = Spreadsheetkoppeling::PijpToken(pad, 20000);
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Modus(), 0600u);
  EXPECT_EQ(Spreadsheetkoppeling::PijpToken(pad, 20000), token);  // kept
  // Readable by others, not a token, a link elsewhere: never read, made anew.
  fs::permissions(pad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::string nieuw = Spreadsheetkoppeling::PijpToken(pad, 20000);
  EXPECT_NE(nieuw, token);
  EXPECT_EQ(Modus(), 0600u);
  kvtest::SchrijfBestand(pad, "niet geheim\n");
  fs::permissions(pad, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(Spreadsheetkoppeling::PijpToken(pad, 20000), "niet geheim");
  const std::string elders = map.bestand("elders");
  kvtest::SchrijfBestand(elders, token + "\n");
  fs::permissions(elders, fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(pad);
  fs::create_symlink(elders, pad);
  EXPECT_NE(Spreadsheetkoppeling::PijpToken(pad, 20000), token);
  EXPECT_FALSE(fs::is_symlink(pad));
  EXPECT_EQ(kvtest::LeesBestand(elders), token + "\n");
  if (::geteuid() == 0) {
    // A file of another user, even one of mode 600.
    const std::string voor = Spreadsheetkoppeling::PijpToken(pad, 20000);
    ASSERT_EQ(::chown(pad.c_str(), 65534, 65534), 0);
    EXPECT_NE(Spreadsheetkoppeling::PijpToken(pad, 20000), voor);
    struct stat st {};
    ::lstat(pad.c_str(), &st);
    EXPECT_EQ(st.st_uid, 0u);
  }
}

TEST(KantoorPijp, AlleenEenSocketVanDezeGebruiker) {
  kvtest::TijdelijkeMap map;
  const std::string pijp = "kalvoran-test-eigenaar-" + std::to_string(::getpid());
  const std::string pad = KantoorSocket(pijp);
  EXPECT_EQ(pad, "/tmp/OSL_PIPE_" + std::to_string(::geteuid()) + "_" + pijp);
  EXPECT_EQ(KantoorSocketBeletsel(pijp, 20000), "");  // none yet: an office may be started on it
  kvtest::SchrijfBestand(pad, "");
  EXPECT_EQ(KantoorSocketBeletsel(pijp, 20000), T(9347) + pad);  // a plain file
  ::unlink(pad.c_str());
  {
    LuisterSocket eigen(pad);
    ASSERT_GE(eigen.fd, 0);
    EXPECT_EQ(KantoorSocketBeletsel(pijp, 20000), "");
  }
  if (::geteuid() != 0) GTEST_SKIP() << "a socket of another user needs root";
  // Another user made the pipe first: refused, nothing sent to it, no office started.
  LuisterSocket vreemd(pad);
  ASSERT_GE(vreemd.fd, 0);
  ASSERT_EQ(::chown(pad.c_str(), 65534, 65534), 0);
  KantoorAdres a;
  a.Pijp = pijp;
  a.Programma = NepKantoor(map, "exec sleep 600");
  a.WachtMs = 3000;
  try {
    THojaCalc calc(TTipoHojaCalc::thcOpenOffice, false, a);
    ADD_FAILURE() << "connected to another user's pipe";
  } catch (const HojaCalcFout& e) {
    EXPECT_NE(std::string(e.what()).find(T(9347) + pad), std::string::npos) << e.what();
  }
  EXPECT_FALSE(vreemd.Benaderd());
  EXPECT_FALSE(fs::exists(map.bestand("merk")));
}

TEST(KantoorPijp, PijpVanEenAndereGebruikerGeeftEenNieuweInPlaatsVanEenBlijvendeWeigering) {
  // Another user who saw the pipe's name (the socket of an office that has ended) made its
  // socket while no office ran: the next copy takes a new token and starts the office on a new
  // pipe, and sends nothing to that socket. A socket made while the office starts refuses
  // that copy and leaves a new token for the next. Before, every copy was refused until the
  // user deleted the token file by hand.
  if (::geteuid() != 0) GTEST_SKIP() << "a socket of another user needs root";
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instel/KALVO2.Instel.ini"));
  Spreadsheetkoppeling& k = Spreadsheetkoppeling::Programma();
  const KantoorAdres oud = k.Adres;
  const bool zichtbaar = k.Zichtbaar;
  // The office started: it notes its arguments and which signals it ignores, and never
  // accepts.
  const std::string programma = map.bestand("soffice");
  kvtest::SchrijfBestand(programma, "#!/bin/sh\necho \"$@\" > '" + map.bestand("argumenten") + "'\ngrep SigIgn /proc/$$/status > '" +
                                        map.bestand("signalen") + "'\nexec sleep 600\n");
  fs::permissions(programma, fs::perms::owner_all);
  k.Adres = KantoorAdres{};
  k.Adres.Programma = programma;
  k.Adres.Profiel = map.bestand("profiel");
  k.Adres.WachtMs = 1500;
  k.Zichtbaar = false;
  const std::string tokenBestand = Spreadsheetkoppeling::TokenBestand();
  const std::string token = Spreadsheetkoppeling::PijpToken(tokenBestand, 20000);
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const std::string pijp = Spreadsheetkoppeling::PijpNaam(Spreadsheetkoppeling::SchermNaam(x, w), token);
  {
    LuisterSocket vreemd(KantoorSocket(pijp));
    ASSERT_GE(vreemd.fd, 0);
    ASSERT_EQ(::chown(vreemd.pad.c_str(), 65534, 65534), 0);
    try {
      k.OpenenSpreadsheet(nullptr, {});
      ADD_FAILURE() << "an office that never accepts";
    } catch (const HojaCalcFout& e) {
      EXPECT_FALSE(e.VreemdePijp) << e.what();  // the wait for the office ran out
    }
    EXPECT_FALSE(vreemd.Benaderd());
  }
  const std::string nieuw = kvtest::LeesBestand(tokenBestand);
  EXPECT_NE(nieuw, token + "\n");
  EXPECT_EQ(k.Adres.Pijp, Spreadsheetkoppeling::PijpNaam(Spreadsheetkoppeling::SchermNaam(x, w), nieuw.substr(0, 32)));
  // The new pipe is in the profile the office starts on, not on its command line.
  EXPECT_EQ(ProfielPijp(k.Adres.Profiel), k.Adres.Pijp);
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("argumenten")).find(k.Adres.Pijp), std::string::npos);
  // The office runs with SIGPIPE as it would from any other start (signal 13, bit 0x1000).
  const std::string signalen = kvtest::LeesBestand(map.bestand("signalen"));
  ASSERT_FALSE(signalen.empty());
  EXPECT_EQ(std::stoull(signalen.substr(signalen.find(':') + 1), nullptr, 16) & 0x1000u, 0u) << signalen;

  // A socket made while the office starts: this copy is refused, saying so, the next one
  // has a new pipe.
  std::unique_ptr<LuisterSocket> tussendoor;
  const std::string pijpVoor = k.Adres.Pijp;
  k.Adres.WachtMs = 10000;
  k.Adres.Voortgang = [&](int, int) {
    if (!tussendoor) {
      tussendoor = std::make_unique<LuisterSocket>(KantoorSocket(pijpVoor));
      EXPECT_EQ(::chown(tussendoor->pad.c_str(), 65534, 65534), 0);
    }
    return true;
  };
  try {
    k.OpenenSpreadsheet(nullptr, {});
    ADD_FAILURE() << "connected to another user's pipe";
  } catch (const HojaCalcFout& e) {
    EXPECT_TRUE(e.VreemdePijp);
    const std::string m = e.what();
    EXPECT_NE(m.find(T(9347) + KantoorSocket(pijpVoor)), std::string::npos) << m;
    EXPECT_NE(m.find(T(9357)), std::string::npos) << m;
  }
  ASSERT_TRUE(tussendoor);
  EXPECT_FALSE(tussendoor->Benaderd());
  EXPECT_NE(k.Adres.Pijp, pijpVoor);
  EXPECT_NE(kvtest::LeesBestand(tokenBestand), nieuw);
  k.Adres = oud;
  k.Zichtbaar = zichtbaar;
  SetSettingsFile("");
}

TEST(KantoorPijp, FifoOpDePlaatsVanHetTokenHoudtNietsVast) {
  // A FIFO where the token file belongs is never opened (the open would wait for a writer):
  // a new token in a plain file takes its place at once.
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("KALVO2.Pijp");
  ASSERT_EQ(::mkfifo(pad.c_str(), 0600), 0);
  std::string token;
  std::atomic<bool> klaar = false;
  std::thread lezer([&] {
    token = Spreadsheetkoppeling::PijpToken(pad, 20000);
    klaar = true;
  });
  const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!klaar && std::chrono::steady_clock::now() < tot) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(klaar) << "the token waited on the FIFO";
  // A waiting open is let go, so that the test ends.
  for (int i = 0; i < 100 && !klaar; ++i) {
    const int fd = ::open(pad.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  lezer.join();
  EXPECT_EQ(token.size(), 32u);
  struct stat st {};
  ASSERT_EQ(::lstat(pad.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(kvtest::LeesBestand(pad), token + "\n");
}

TEST(KantoorPijp, EenGeslotenSocketBeeindigtHetProgrammaNiet) {
  // The bridge writes to the office's socket without MSG_NOSIGNAL: once the link has been
  // used, a write to a socket whose other end the office closed fails instead of ending the
  // program with SIGPIPE.
  kvtest::TijdelijkeMap map;
  KantoorAdres nergens;
  nergens.Pijp = "kalvoran-test-sigpipe";
  nergens.Programma = map.bestand("geen/soffice");
  EXPECT_THROW(THojaCalc(TTipoHojaCalc::thcOpenOffice, false, nergens), HojaCalcFout);
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  if (kind == 0) {
    int paar[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, paar) != 0) ::_exit(2);
    ::close(paar[1]);
    const ssize_t n = ::send(paar[0], "x", 1, 0);
    ::_exit(n < 0 && errno == EPIPE ? 0 : 3);
  }
  ASSERT_GT(kind, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// ---------------------------------------------------------------------------------------
// An office that does not come: the wait ends, and so does the office started.

TEST(KantoorWachten, KantoorDatNietAanneemtWordtNaDeTijdBeeindigd) {
  kvtest::TijdelijkeMap map;
  KantoorAdres a;
  a.Pijp = "kalvoran-test-hangt-" + std::to_string(::getpid());
  a.Programma = NepKantoor(map, "sleep 600");
  a.WachtMs = 1500;
  int gemeld = 0;
  a.Voortgang = [&](int verstreken, int totaal) {
    ++gemeld;
    EXPECT_EQ(totaal, 1500);
    EXPECT_LE(verstreken, 1500);
    return true;
  };
  const auto begin = std::chrono::steady_clock::now();
  try {
    THojaCalc calc(TTipoHojaCalc::thcOpenOffice, false, a);
    ADD_FAILURE() << "an office that never accepts";
  } catch (const HojaCalcFout& e) {
    EXPECT_EQ(std::string(e.what()), "THojaCalc.create failed: " + T(9348) + "2" + T(9349) + "\n" + T(9350) + "\n" + a.Programma);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
  EXPECT_GT(gemeld, 5);
  const pid_t groep = NepGroep(map);
  ASSERT_GT(groep, 0);
  EXPECT_TRUE(GroepWeg(groep));
}

TEST(KantoorWachten, GeannuleerdWachtenBeeindigtHetKantoor) {
  kvtest::TijdelijkeMap map;
  KantoorAdres a;
  a.Pijp = "kalvoran-test-annuleer-" + std::to_string(::getpid());
  a.Programma = NepKantoor(map, "exec sleep 600");
  a.WachtMs = 60000;
  a.Voortgang = [&](int verstreken, int) { return verstreken < 300; };
  const auto begin = std::chrono::steady_clock::now();
  try {
    THojaCalc calc(TTipoHojaCalc::thcOpenOffice, false, a);
    ADD_FAILURE() << "a cancelled wait";
  } catch (const HojaCalcFout& e) {
    EXPECT_EQ(std::string(e.what()), "THojaCalc.create failed: " + T(9351) + "\n" + T(9350) + "\n" + a.Programma);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
  const pid_t groep = NepGroep(map);
  ASSERT_GT(groep, 0);
  EXPECT_TRUE(GroepWeg(groep));
}

TEST(KantoorWachten, KantoorDatNietAntwoordtHoudtHetWachtenNietVast) {
  // An office of this user that takes the connection and never answers: the wait ends when
  // the time is up, and nothing was started.
  kvtest::TijdelijkeMap map;
  KantoorAdres a;
  a.Pijp = "kalvoran-test-zwijgt-" + std::to_string(::getpid());
  a.Programma = NepKantoor(map, "exit 0");
  a.WachtMs = 800;
  LuisterSocket zwijgt(KantoorSocket(a.Pijp));
  ASSERT_GE(zwijgt.fd, 0);
  const auto begin = std::chrono::steady_clock::now();
  try {
    THojaCalc calc(TTipoHojaCalc::thcOpenOffice, false, a);
    ADD_FAILURE() << "an office that never answers";
  } catch (const HojaCalcFout& e) {
    EXPECT_EQ(std::string(e.what()), "THojaCalc.create failed: " + T(9348) + "1" + T(9349) + "\n" + a.Programma);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
  EXPECT_FALSE(fs::exists(map.bestand("merk")));
}

TEST_F(SpreadsheetKoppelingTest, WachtenToontVoortgangMetAnnuleren) {
  // The copy button's wait: a progress window after half a second; Cancel ends the office
  // and the table goes to its workbook with the reason.
  k().Adres.Pijp = "kalvoran-test-knop-" + std::to_string(::getpid());
  k().Adres.Programma = NepKantoor(map, "exec sleep 600");
  k().Adres.Starten = true;
  k().Adres.WachtMs = 30000;
  shell.werkboekOpener = [](const std::string&) { return true; };
  QPointer<KnopenVenster2D> w = Open();
  bool gezien = false;
  QTimer annuleer;
  QObject::connect(&annuleer, &QTimer::timeout, [&] {
    for (QWidget* v : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QProgressDialog*>(v); d && d->objectName() == "KantoorWachten" && d->isVisible()) {
        gezien = true;
        EXPECT_EQ(d->labelText().toStdString(), T(9355));
        d->cancel();
      }
  });
  annuleer.start(200);
  const auto begin = std::chrono::steady_clock::now();
  Klik(w, "NaarExcel");
  annuleer.stop();
  shell.werkboekOpener = nullptr;
  EXPECT_TRUE(gezien);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(15));
  ASSERT_EQ(shell.Notities().size(), 1u);
  EXPECT_NE(shell.Notities()[0].find(T(9345) + "THojaCalc.create failed: " + T(9351)), std::string::npos) << shell.Notities()[0];
  EXPECT_TRUE(GroepWeg(NepGroep(map)));
  EXPECT_FALSE(k().SpreadsheetGeopend());
}

TEST_F(SpreadsheetKoppelingTest, HetTestKantoorMaaktZijnSocketAlsVerwacht) {
  VEREIST_KANTOOR();
  // The path rule of the owner check is LibreOffice's own: the office made that socket.
  struct stat st {};
  ASSERT_EQ(::lstat(KantoorSocket(Kantoor().adres.Pijp).c_str(), &st), 0) << KantoorSocket(Kantoor().adres.Pijp);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST_F(SpreadsheetKoppelingTest, KantoorDatWegvaltWordtZoGemeld) {
  VEREIST_KANTOOR();
  // An office of this test alone, ended while its document is open: the paste says the office
  // went away, not that a cell is in input mode.
  auto eigen = std::make_unique<TestKantoor>("test-weg");
  ASSERT_TRUE(eigen->Er());
  k().Adres = eigen->adres;
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  ASSERT_TRUE(k().SpreadsheetGeopend());
  eigen.reset();
  Klik(w, "VanExcel");
  EXPECT_TRUE(Gemeld(T(9354)));
  EXPECT_FALSE(GemeldBegin(T(4400)));
  EXPECT_FALSE(k().SpreadsheetGeopend());
}

}  // namespace

}  // namespace spreadsheetkoppeling_test
