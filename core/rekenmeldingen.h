#pragma once
// What a 2D calculation needs to talk to the user: the shell, the language base of the
// numbered texts and the two switches that decide whether to beep and whether to write
// the detailed progress lines (`GeluidBoodschap`, `Form42Tonen`).

#include <string>

#include "core/localizer.h"
#include "core/shell.h"

struct RekenMeldingen {
  Shell& shell;
  int TaalOffset = 20000;
  bool GeluidBoodschap = true;
  bool Form42Tonen = true;

  /// Text n of the current language.
  std::string T(int n) const { return TResourceLocalizer::Tekst(TaalOffset, n); }
  /// A progress line, only when the detailed lines are shown.
  void Regel(const std::string& s) const {
    if (Form42Tonen) shell.Voortgang(s);
  }
  /// A beep, only with warning sounds on.
  void Piep(Geluid g) const {
    if (GeluidBoodschap) shell.Speel(g);
  }
};
