#pragma once
// What every block of the 2D and of the 3D input echo works with (report/echo2d_intern.h,
// report/echo3d_intern.h): the model, the writer, the language and the unit forms of the
// tables; and the blocks whose lines are the same in both dimensions.

#include <array>
#include <cstddef>
#include <string>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

namespace echo {

struct EchoBasis {
  const Model& m;
  RapportSchrijver& w;
  int taal;  // language base of the texts (10000, 20000, 30000)

  /// Text n in the program's language.
  std::string T(int n) const { return TResourceLocalizer::Tekst(taal, n); }
  /// Fw.d or Ek by the scientific setting.
  std::string FE(double x, int b, int d, int e) const { return w.FE(x, b, d, e); }

  /// 0..5 for kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft (an unknown pair counts as kN-m).
  int Eenheid() const { return EenheidIndex(m.Eenheden); }
  /// 0..3 for a length in m, mm, in, ft.
  int Lengte() const { return LengteIndex(m.Eenheden); }
  bool Imperiaal() const { return m.Eenheden[0] != 1; }
  /// The line of `regels` for the model's unit pair (six forms) or length (four forms).
  const char* Kies6(const std::array<const char*, 6>& regels) const {
    return regels[static_cast<std::size_t>(Eenheid())];
  }
  const char* Kies4(const std::array<const char*, 4>& regels) const {
    return regels[static_cast<std::size_t>(Lengte())];
  }

  /// The end nodes of bar `b` (from 1); 0 when the table has no row for it.
  int KnoopI(int b) const { return StaafKnopenVan(m, b)[0]; }
  int KnoopJ(int b) const { return StaafKnopenVan(m, b)[1]; }
};

/// The title of the table of eccentric connections with its explanation (text 2795 and
/// `noot`, which names the offsets of the dimension), then an empty line.
void ExcentriciteitenKop(EchoBasis& e, int noot);

}  // namespace echo
