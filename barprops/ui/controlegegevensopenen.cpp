/*
 * Translates a check mode or material choice into the data window that belongs to it and opens
 * that window. Every opener goes through the one Open template and differs only in the window
 * class and in whether an open window is replaced. The 2D check-data and material buttons keep an
 * open window; the 3D, design-list and failed-check routes replace it.
 */
#include "barprops/ui/controlegegevensopenen.h"

#include "barprops/ui/eurocode5gegevensvenster.h"
#include "barprops/ui/houtontwerpgegevensvenster.h"
#include "barprops/ui/knikgegevensvenster2d.h"
#include "barprops/ui/knikgegevensvenster3d.h"
#include "barprops/ui/knikontwerpgegevensvenster.h"
#include "barprops/ui/voorspanwapeningvenster.h"
#include "barprops/ui/wapeningsconstanteneurocodevenster.h"
#include "barprops/ui/wapeningsconstantenvenster.h"
#include "windows/ui/openvensters.h"

namespace {

/// Opens a window of class V owned by `eigenaar`; with `vervangen` an open one closes first,
/// otherwise an open one is brought forward and stays as it is.
template <typename V>
void Open(QWidget* eigenaar, InvoerDocument& document, Shell& shell, bool vervangen) {
  // The search is by class alone, so a window opened earlier under another owner is also found and
  // brought forward.
  V* instantie = OpenVenster<V>();
  if (instantie && !vervangen) {
    instantie->raise();
    instantie->activateWindow();
    return;
  }
  // Also reached when nothing is open. Closing comes before the construction, so the old window is
  // dealt with before the new one exists.
  SluitOpenVenster<V>();
  auto* v = new V(document, shell, eigenaar);
  v->Toon();
}

}  // namespace

// Must name the same modes as the cases of OpenControleGegevens2D, since a mode accepted here
// without a case there would open nothing.
bool ControleGegevensBeschikbaar2D(int modus) { return modus == 0 || modus == 2 || modus == 3; }

// Goes with the cases of OpenControleGegevens3D; mode 2 has none.
bool ControleGegevensBeschikbaar3D(int modus) { return modus == 0 || modus == 1 || modus == 3; }

void OpenControleGegevens2D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, int modus) {
  switch (modus) {
    case 0: Open<KnikGegevensVenster2D>(eigenaar, document, shell, false); break;
    case 2: Open<Eurocode5GegevensVenster>(eigenaar, document, shell, false); break;
    case 3: Open<VoorspanWapeningVenster>(eigenaar, document, shell, false); break;
    default: break;
  }
}

// Only the chosen class is looked up, so a window of the other set of constants is not closed
// here.
void OpenMateriaalfactoren2D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, bool eurocode) {
  if (eurocode)
    Open<WapeningsConstantenEurocodeVenster>(eigenaar, document, shell, false);
  else
    Open<WapeningsConstantenVenster>(eigenaar, document, shell, false);
}

// The mode numbers differ from 2D: 3 opens the timber window here and the prestress window there,
// so a mode must not be passed from one to the other.
void OpenControleGegevens3D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, int modus) {
  switch (modus) {
    case 0: Open<KnikGegevensVenster3D>(eigenaar, document, shell, true); break;
    case 1: Open<WapeningsConstantenEurocodeVenster>(eigenaar, document, shell, true); break;
    case 3: Open<Eurocode5GegevensVenster>(eigenaar, document, shell, true); break;
    default: break;
  }
}

void OpenOntwerpLijstGegevens2D(QWidget* eigenaar, InvoerDocument& document, Shell& shell, bool hout) {
  if (hout)
    Open<HoutOntwerpGegevensVenster>(eigenaar, document, shell, true);
  else
    Open<KnikOntwerpGegevensVenster>(eigenaar, document, shell, true);
}

// Timber is tested first because one window class serves both 2D and 3D; `drieD` matters only for
// the buckling data. With both flags true the timber window opens.
void OpenNaMislukteControle(QWidget* eigenaar, InvoerDocument& document, Shell& shell, bool drieD, bool hout) {
  if (hout)
    Open<Eurocode5GegevensVenster>(eigenaar, document, shell, true);
  else if (drieD)
    Open<KnikGegevensVenster3D>(eigenaar, document, shell, true);
  else
    Open<KnikGegevensVenster2D>(eigenaar, document, shell, true);
}
