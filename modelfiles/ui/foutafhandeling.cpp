/*
 * Reports a caught exception by a safety copy, an error box or both, as the form asks, working on
 * the program-wide model, settings and session.
 */
#include "modelfiles/ui/foutafhandeling.h"

#include "core/model.h"
#include "core/shell.h"
#include "modelfiles/veiligheidsopslag.h"

void VeiligheidsOpslag(bool naFout, Shell& shell) {
  VeiligheidsOpslag(naFout, model(), instellingen(), sessie(), shell, StandaardModelBestanden());
}

void BehandelFout(const std::exception& e, Shell& shell, FoutVorm vorm, const FoutEinde& einde) {
  try {
    // The copy comes before the box, so an exception while showing the box cannot prevent it.
    if (vorm == FoutVorm::Stil || vorm == FoutVorm::OpslagEnBox) VeiligheidsOpslag(true, shell);
    if (vorm != FoutVorm::Stil)
      ToonFoutBox(shell, instellingen(), e, einde, vorm == FoutVorm::BoxMetFoutgeluid);
  } catch (...) {
    // Reporting an error must not raise another one.
  }
}
