#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/model.h"
#include "modelfiles/veiligheidsopslag.h"
#include "support/tekstcontrole.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"

namespace {

/// A home folder of the test program's own, removed at its end: what the windows write into
/// the user's folders (a safety copy of a model without a file, previews in the cache,
/// settings) never reaches the home of the one who runs the tests.
struct EigenThuismap {
  std::string pad;
  EigenThuismap() {
    std::string sjabloon = (std::filesystem::temp_directory_path() / "kv-ui-home-XXXXXX").string();
    if (mkdtemp(sjabloon.data()) == nullptr) return;
    pad = sjabloon;
    setenv("HOME", pad.c_str(), 1);
    for (const char* naam : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) unsetenv(naam);
  }
  ~EigenThuismap() {
    std::error_code fout;
    if (!pad.empty()) std::filesystem::remove_all(pad, fout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const EigenThuismap thuis;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_ALL, "C");
  // The windows' error handling writes a safety copy as in the program: with no main
  // window, that of a document of the tests' own.
  static InvoerDocument veiligheidsDocument;
  ZetVeiligheidsOpslag([](bool naFout, Shell& s) {
    VeiligheidsOpslag(naFout, veiligheidsDocument.model(), instellingen(), veiligheidsDocument.sessie(), s,
                      StandaardModelBestanden());
  });
  testing::InitGoogleTest(&argc, argv);
  // Every text the windows ask for must exist in each complete language.
  tekstcontrole::RegistreerGebruiksControle();
  return RUN_ALL_TESTS();
}
