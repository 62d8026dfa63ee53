#pragma once
// Helpers shared by the tests of the input echo and the result reports.

#include <string>

#include "core/instellingen.h"
#include "texts/localizer.h"

namespace kvtest {

/// Text n of the program in English (language base 20000).
inline std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

/// The date and time every test report shows in its head.
inline const std::string kTijd = "2024-01-01 12:00:00";

/// Settings for a report in rich (`rtf`) or plain text, with numbers in scientific
/// notation when `emacht`.
inline Instellingen Opties(bool rtf, bool emacht = false) {
  Instellingen s;
  s.RTFUitvoer = rtf;
  s.UitvoerEmachtFormaat = emacht;
  return s;
}

}  // namespace kvtest
