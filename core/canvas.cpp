#include "core/canvas.h"

#include <algorithm>

#include "core/algemeen.h"

// In whole numbers, so that the estimate is exact where the font makes it so: an em is
// punten × 96/72 px, a character 55/100 (60/100 bold) of it, a line 12/10.
int GeschatteTekstBreedte(const LettertypeInstelling& font, std::string_view tekst) {
  const long long perTeken = std::max(1, font.punten) * 96LL * (font.vet ? 60 : 55);  // [px / 7200]
  const long long n = static_cast<long long>(AantalTekens(std::string(tekst)));
  return static_cast<int>((n * perTeken + 7199) / 7200);
}

int GeschatteTekstHoogte(const LettertypeInstelling& font) {
  return static_cast<int>((std::max(1, font.punten) * 96LL * 12 + 719) / 720);
}
