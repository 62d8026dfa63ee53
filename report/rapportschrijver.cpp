#include "report/rapportschrijver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/format.h"
#include "core/localizer.h"
#include "core/modeltypes.h"
#include "numerics/lineairstelsel.h"

std::string FmtI(long long n, int breedte) { return StrInt(n, breedte); }

std::string FmtF(double x, int breedte, int decimalen) { return StrFixed(x, breedte, decimalen); }

std::string FmtE(double x, int decimalen) {
  switch (decimalen) {
    case 2: return FormatFloat(Formaat00E00, x);
    case 4: return FormatFloat(Formaat0000E00, x);
    case 5: return FormatFloat(Formaat00000E00, x);
    default: return FormatFloat(Formaat000E00, x);
  }
}

std::string Blanco(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string FoutSchattingWaarschuwing(int taalOffset, const std::vector<double>& schattingen, int geval) {
  if (geval < 0 || static_cast<std::size_t>(geval) >= schattingen.size()) return {};
  const double x = schattingen[static_cast<std::size_t>(geval)];
  if (x <= kFoutSchattingGrens) return {};
  return TResourceLocalizer::Tekst(taalOffset, 9400) + (std::isfinite(x) ? FormatFloat("0.0E+00", x) : "> 1");
}

std::string RapportSchrijver::Prefix(const Opmaak& o, bool doorgaan) const {
  const int pt = std::clamp(o.punten, 0, 255);
  return RTFOpmaak(rtf_, o.font, static_cast<std::uint8_t>(pt), o.kleur, o.cursief, o.vet,
                   o.onderstreept, doorgaan);
}

int EenheidIndex(const std::array<unsigned char, 2>& e) {
  if (e[0] != 1) return e[1] == 2 ? 5 : 4;
  return e[1] >= 1 && e[1] <= 4 ? e[1] - 1 : 0;
}

int LengteIndex(const std::array<unsigned char, 2>& e) {
  static constexpr std::array<int, 6> kLengte = {0, 1, 0, 1, 2, 3};
  return kLengte[static_cast<std::size_t>(EenheidIndex(e))];
}
