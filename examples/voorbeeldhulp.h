#pragma once
// The short names the built-in 2D and 3D examples are written with.

#include <string>

#include "core/instellingen.h"
#include "model/modeltypes.h"
#include "texts/localizer.h"

namespace voorbeeldhulp {

/// The free-value sentinel as the example tables write it.
inline constexpr double V = VrijeWaarde;

/// Text `positie` in the language of the settings.
inline std::string T(const Instellingen& in, int positie) {
  return TResourceLocalizer::Tekst(in.TaalOffset, positie);
}

}  // namespace voorbeeldhulp
