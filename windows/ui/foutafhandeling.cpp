/*
 * Turns caught exceptions into a safety copy, an error box or both. The copy is made by one
 * installed function shared by the whole process; BehandelVensterFout maps a location number to a
 * form and BehandelFout carries it out.
 */
#include "windows/ui/foutafhandeling.h"

#include <utility>

#include "core/shell.h"
#include "model/model.h"

namespace {

// A function-local static is constructed at first use, so installing works even during static
// initialisation.
VeiligheidsOpslagFunctie& Opslag() {
  static VeiligheidsOpslagFunctie opslag;
  return opslag;
}

}  // namespace

VeiligheidsOpslagFunctie ZetVeiligheidsOpslag(VeiligheidsOpslagFunctie opslag) {
  return std::exchange(Opslag(), std::move(opslag));
}

void VeiligheidsOpslag(bool naFout, Shell& shell) {
  if (!Opslag()) return;
  try {
    Opslag()(naFout, shell);
  } catch (...) {
    // The safety copy is the last resort after an error: it never raises another one.
  }
}

void BehandelFout(const std::exception& e, Shell& shell, FoutVorm vorm, const FoutEinde& einde) {
  try {
    if (vorm == FoutVorm::Stil || vorm == FoutVorm::OpslagEnBox) VeiligheidsOpslag(true, shell);
    if (vorm != FoutVorm::Stil)
      ToonFoutBox(shell, instellingen(), e, einde, vorm == FoutVorm::BoxMetFoutgeluid);
  } catch (...) {
    // Reporting an error must not raise another one.
  }
}

void BehandelVensterFout(const std::exception& e, Shell& shell, int locatie) {
  // For example, 25 gives the ending with location 25, -1 the advice, and 0 no ending.
  const FoutEinde einde = locatie > 0 ? FoutEinde::Locatie(locatie) : locatie < 0 ? FoutEinde::Advies() : FoutEinde::Geen();
  if (!Opslag())
    BehandelFout(e, shell, FoutVorm::Box, einde);
  else
    BehandelFout(e, shell, locatie == 0 ? FoutVorm::Stil : FoutVorm::OpslagEnBox, einde);
}
