#include "core/canvas.h"

#include <algorithm>
#include <cmath>

#include "core/algemeen.h"

namespace {
double Em(const LettertypeInstelling& font) { return std::max(1, font.punten) * 96.0 / 72.0; }
}  // namespace

int GeschatteTekstBreedte(const LettertypeInstelling& font, std::string_view tekst) {
  const double perTeken = (font.vet ? 0.65 : 0.6) * Em(font);
  return static_cast<int>(std::ceil(perTeken * static_cast<double>(AantalTekens(std::string(tekst)))));
}

int GeschatteTekstHoogte(const LettertypeInstelling& font) { return static_cast<int>(std::ceil(1.2 * Em(font))); }
