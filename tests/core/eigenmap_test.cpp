// The user's own folders: the home folder where HOME is missing, and which folders count
// as the user's alone (owner and who may write them).
#include "core/eigenmap.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/testhulp.h"

namespace eigenmap_test {
namespace {

/// HOME as it was, put back at the end of a test.
struct BewaarThuis {
  std::optional<std::string> oud;
  BewaarThuis() {
    if (const char* h = std::getenv("HOME")) oud = h;
  }
  ~BewaarThuis() {
    if (oud) setenv("HOME", oud->c_str(), 1);
    else unsetenv("HOME");
  }
};

TEST(ThuisMap, ZonderHomeUitDeWachtwoordgegevens) {
  // Without HOME (or with HOME empty) the home folder of the password database, never a
  // shared folder such as /tmp; with HOME, HOME.
  const BewaarThuis bewaar;
  const passwd* p = getpwuid(getuid());
  ASSERT_NE(p, nullptr);
  const std::string wachtwoord = p->pw_dir;
  ASSERT_FALSE(wachtwoord.empty());
  struct Geval {
    const char* naam;
    const char* home;  // nullptr: unset
    std::string verwacht;
  };
  const Geval gevallen[] = {
      {"HOME gezet", "/srv/ik", "/srv/ik"},
      {"HOME leeg", "", wachtwoord},
      {"HOME weg", nullptr, wachtwoord},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    if (g.home) setenv("HOME", g.home, 1);
    else unsetenv("HOME");
    EXPECT_EQ(ThuisMap(), g.verwacht);
    // And for the libraries: HOME filled in where it was missing, left where it was given.
    EXPECT_TRUE(VulThuisMapAan());
    EXPECT_STREQ(std::getenv("HOME"), g.verwacht.c_str());
  }
}

TEST(EigenMap, AlleenVanDeGebruikerEnDoorNiemandAndersTeSchrijven) {
  kvtest::TijdelijkeMap map;
  const bool root = geteuid() == 0;
  const uid_t ander = 4242;  // a user id nobody on this machine has
  struct Geval {
    const char* naam;
    mode_t modus;
    bool vanAnder;      // made over to another user (only a test run as root can)
    const char* reden;  // a part of the reason; nullptr: the user's own
  };
  const Geval gevallen[] = {
      {"eigen, 0700", 0700, false, nullptr},
      {"eigen, 0755", 0755, false, nullptr},
      {"eigen, door iedereen te schrijven", 0777, false, "every user"},
      {"eigen, sticky maar door iedereen te schrijven", 01777, false, "every user"},
      {"van een ander, 0700", 0700, true, "belongs to"},
      {"van een ander, 0777 (voor ons gemaakt)", 0777, true, "belongs to"},
  };
  int k = 0;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    if (g.vanAnder && !root) continue;  // another owner needs root
    const std::string m = map.bestand("m" + std::to_string(k++));
    ASSERT_TRUE(std::filesystem::create_directory(m));
    ASSERT_EQ(chmod(m.c_str(), g.modus), 0);
    if (g.vanAnder) {
      ASSERT_EQ(chown(m.c_str(), ander, static_cast<gid_t>(-1)), 0);
    }
    const std::string reden = EigenMapBeletsel(m);
    if (!g.reden) EXPECT_EQ(reden, "");
    else EXPECT_NE(reden.find(g.reden), std::string::npos) << reden;
    // Made again: an existing folder is taken as it is, and refused alike.
    EXPECT_EQ(MaakEigenMap(m), reden);
  }
  // A group that is not the user's own may not write it either.
  if (root) {
    const std::string m = map.bestand("groep");
    ASSERT_TRUE(std::filesystem::create_directory(m));
    ASSERT_EQ(chown(m.c_str(), static_cast<uid_t>(-1), 4242), 0);
    ASSERT_EQ(chmod(m.c_str(), 0770), 0);
    EXPECT_NE(EigenMapBeletsel(m).find("group"), std::string::npos);
  }
  kvtest::SchrijfBestand(map.bestand("bestand"), "x");
  EXPECT_NE(EigenMapBeletsel(map.bestand("bestand")).find("not a folder"), std::string::npos);
  EXPECT_NE(EigenMapBeletsel(map.bestand("weg")).find("does not exist"), std::string::npos);
  EXPECT_NE(EigenMapBeletsel(""), "");
}

TEST(EigenMap, GemaaktAlleenVoorDeGebruiker) {
  // Every folder made on the way is the user's alone (0700), whatever the umask leaves.
  kvtest::TijdelijkeMap map;
  const mode_t oud = umask(0);
  const std::string diep = map.bestand("a/b/Kalvoran");
  const std::string reden = MaakEigenMap(diep);
  umask(oud);
  EXPECT_EQ(reden, "");
  for (const char* deel : {"a", "a/b", "a/b/Kalvoran"}) {
    struct stat s {};
    ASSERT_EQ(stat(map.bestand(deel).c_str(), &s), 0) << deel;
    EXPECT_EQ(s.st_mode & 07777, 0700u) << deel;
    EXPECT_EQ(s.st_uid, geteuid()) << deel;
  }
}

}  // namespace
}  // namespace eigenmap_test
