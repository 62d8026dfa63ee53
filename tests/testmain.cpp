#include <gtest/gtest.h>

#include <clocale>

#include "support/tekstcontrole.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  testing::InitGoogleTest(&argc, argv);
  // Every text the code asks for must exist in each complete language.
  tekstcontrole::RegistreerGebruiksControle();
  return RUN_ALL_TESTS();
}
