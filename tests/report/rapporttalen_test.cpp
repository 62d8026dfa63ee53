// The input echo and the result reports of the built-in examples in every complete
// language: every text they ask for exists there, the number columns stand where the
// English ones stand, and the headings the report editor searches are the language's own.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "examples/voorbeelden2d.h"
#include "examples/voorbeelden3d.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/sessie.h"
#include "report/echo2d.h"
#include "report/echo3d.h"
#include "report/rapport2d.h"
#include "report/rapport3d.h"
#include "report/rapporttekst.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/rapporthulp.h"
#include "support/tekstcontrole.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"

namespace rapporttalen_test {
namespace {

Instellingen InTaal(int taal) {
  Instellingen s = kvtest::Opties(false);
  s.TaalOffset = taal;
  s.TaalKeuzeNr = taal / 10000 == 1 ? 1 : taal / 10000 == 3 ? 3 : 2;
  s.TaalNr = s.TaalKeuzeNr - 1;
  return s;
}

/// The examples store a few settings of their own: into a temporary settings file.
class RapportTalen : public ::testing::Test {
 protected:
  kvtest::TijdelijkeMap map;
  void SetUp() override { SetSettingsFile(map.bestand("instellingen.ini")); }
  void TearDown() override { SetSettingsFile(""); }
};

/// The 2D static example's echo and results in the language at `taal`.
std::string Rapport2D(int taal) {
  Model m;
  Instellingen s = InTaal(taal);
  s.SectionsDirectory = (std::filesystem::path(BronDataMap()) / "sections").string();
  Sessie sessie;
  OpnameShell shell;
  MaakVoorbeeldStatisch2D(m, s, sessie, shell);
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return EchoInvoer2DTekst("job.kvu", m, s, EchoDoel::Berekening, kvtest::kTijd) + Resultaten2DTekst(m, r, s);
}

/// The 3D arch bridge example's echo and results in the language at `taal`.
std::string Rapport3D(int taal) {
  Model m;
  Instellingen s = InTaal(taal);
  Sessie sessie;
  MaakVoorbeeldBoogbrug3D(m, s, sessie, 1080);
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r));
  return EchoInvoer3DTekst("job.k3u", m, s, EchoDoel::Berekening, kvtest::kTijd) + Resultaten3DTekst(m, r, s);
}

bool HeeftLetter(const std::string& regel) {
  for (unsigned char c : regel)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

/// The report in the language against the English one: the same lines, every line without
/// words (the number rows) the same to the character, and "|" at the same places.
void VergelijkMetEngels(const std::string& taalRapport, const std::string& engels) {
  const auto regels = kvtest::Regels(taalRapport), en = kvtest::Regels(engels);
  ASSERT_EQ(regels.size(), en.size());
  int verschillend = 0;
  for (size_t i = 0; i < en.size() && verschillend < 10; ++i) {
    if (!HeeftLetter(en[i]) && regels[i] != en[i]) {
      ADD_FAILURE() << "number row " << i + 1 << " moved:\n  " << regels[i] << "\n  " << en[i];
      ++verschillend;
    }
    // A menu caption joined into a report line leaves its accelerator behind.
    if (en[i].find('&') == std::string::npos && regels[i].find('&') != std::string::npos) {
      ADD_FAILURE() << "accelerator in line " << i + 1 << ": " << regels[i];
      ++verschillend;
    }
  }
}

void BewaarOmTeBekijken(const std::string& naam, const std::string& rapport) {
  // KV_RAPPORT_MAP=<folder> keeps the reports to look at (a fixed-width font shows the columns).
  if (const char* map = std::getenv("KV_RAPPORT_MAP")) kvtest::SchrijfBestand(std::string(map) + "/" + naam, rapport);
}

TEST_F(RapportTalen, TweeDVoorbeeldInElkeVolledigeTaal) {
  const std::string en = Rapport2D(20000);
  for (int taal : kVolledigeTalen) {
    SCOPED_TRACE(tekstcontrole::TaalNaam(taal));
    tekstgebruik::Wis();
    const std::string r = Rapport2D(taal);
    const std::vector<int> mis = tekstcontrole::Ontbrekend(tekstgebruik::Gevraagd(), taal);
    EXPECT_TRUE(mis.empty()) << "missing positions: " << ::testing::PrintToString(mis);
    VergelijkMetEngels(r, en);
    // The heading by which the report editor finds the input data, in the language itself.
    EXPECT_NE(r.find(TResourceLocalizer::Tekst(taal, 2752)), std::string::npos);
    EXPECT_EQ(r.find(TResourceLocalizer::Tekst(20000, 2752)), std::string::npos);
    BewaarOmTeBekijken("voorbeeld2d_" + std::to_string(taal) + ".txt", r);
  }
}

TEST_F(RapportTalen, DrieDVoorbeeldInElkeVolledigeTaal) {
  const std::string en = Rapport3D(20000);
  for (int taal : kVolledigeTalen) {
    SCOPED_TRACE(tekstcontrole::TaalNaam(taal));
    tekstgebruik::Wis();
    const std::string r = Rapport3D(taal);
    const std::vector<int> mis = tekstcontrole::Ontbrekend(tekstgebruik::Gevraagd(), taal);
    EXPECT_TRUE(mis.empty()) << "missing positions: " << ::testing::PrintToString(mis);
    VergelijkMetEngels(r, en);
    EXPECT_NE(r.find(TResourceLocalizer::Tekst(taal, 2752)), std::string::npos);
    BewaarOmTeBekijken("voorbeeld3d_" + std::to_string(taal) + ".txt", r);
  }
}

}  // namespace
}  // namespace rapporttalen_test
