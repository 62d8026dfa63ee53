#include "barprops/ui/controlegegevensopenen.h"

#include "barprops/ui/knikgegevensvenster2d.h"
#include "barprops/ui/eurocode5gegevensvenster.h"
#include "barprops/ui/voorspanwapeningvenster.h"
#include "barprops/ui/wapeningsconstantenvenster.h"

namespace {

/// Opens a window of class V owned by `eigenaar`; with `vervangen` an open one closes first,
/// otherwise an open one is brought forward and stays as it is.
template <typename V>
void Open(V*& instantie, QWidget* eigenaar, Shell& shell, bool vervangen) {
  if (instantie && !vervangen) {
    instantie->raise();
    instantie->activateWindow();
    return;
  }
  if (instantie) {
    V* oud = instantie;
    oud->close();
    if (instantie == oud) delete oud;  // closed, not yet deleted
  }
  auto* v = new V(shell, eigenaar);
  v->Toon();
}

}  // namespace

bool ControleGegevensBeschikbaar2D(int modus) { return modus == 0 || modus == 2 || modus == 3; }

bool ControleGegevensBeschikbaar3D(int modus) { return modus == 0 || modus == 1 || modus == 3; }

void OpenControleGegevens2D(QWidget* eigenaar, Shell& shell, int modus) {
  switch (modus) {
    case 0: Open(KnikGegevensVenster2D::AanvullendKnikElastisch, eigenaar, shell, false); break;
    case 2: Open(Eurocode5GegevensVenster::Eurocode5ExtraData, eigenaar, shell, false); break;
    case 3: Open(VoorspanWapeningVenster::ExtraWapeningBijVoorspanning, eigenaar, shell, false); break;
    default: break;
  }
}

void OpenMateriaalfactoren2D(QWidget* eigenaar, Shell& shell, bool eurocode) {
  if (eurocode)
    Open(WapeningsConstantenEurocodeVenster::WapeningsFactorenEurocode, eigenaar, shell, false);
  else
    Open(WapeningsConstantenVenster::WapeningsFactoren, eigenaar, shell, false);
}

void OpenControleGegevens3D(QWidget* eigenaar, Shell& shell, int modus) {
  switch (modus) {
    case 0: Open(KnikGegevensVenster3D::KV2KnikAanvullendElastisch3D, eigenaar, shell, true); break;
    case 1: Open(WapeningsConstantenEurocodeVenster::WapeningsFactorenEurocode, eigenaar, shell, true); break;
    case 3: Open(Eurocode5GegevensVenster::Eurocode5ExtraData, eigenaar, shell, true); break;
    default: break;
  }
}

void OpenOntwerpLijstGegevens2D(QWidget* eigenaar, Shell& shell, bool hout) {
  if (hout)
    Open(HoutOntwerpGegevensVenster::KV2HoutEigenschOntwerp, eigenaar, shell, true);
  else
    Open(KnikOntwerpGegevensVenster::KV2KnikAanvullendOntwerpoptie, eigenaar, shell, true);
}

void OpenNaMislukteControle(QWidget* eigenaar, Shell& shell, bool drieD, bool hout) {
  if (hout)
    Open(Eurocode5GegevensVenster::Eurocode5ExtraData, eigenaar, shell, true);
  else if (drieD)
    Open(KnikGegevensVenster3D::KV2KnikAanvullendElastisch3D, eigenaar, shell, true);
  else
    Open(KnikGegevensVenster2D::AanvullendKnikElastisch, eigenaar, shell, true);
}
