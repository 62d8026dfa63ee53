#include <clocale>

#include <QApplication>
#include <gtest/gtest.h>

#include "core/model.h"
#include "core/ui/foutafhandeling.h"
#include "core/ui/invoerdocument.h"
#include "modelfiles/veiligheidsopslag.h"
#include "support/tekstcontrole.h"

int main(int argc, char** argv) {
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
