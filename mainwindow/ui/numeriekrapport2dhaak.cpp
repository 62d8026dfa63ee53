/*
 * Fills the two 2D writers of the numerical output window, the report and the unity quick scan,
 * with functions that fetch the results when they are called. Both go through metModel, which
 * finds the results, picks the model that belongs to them and applies the window's stress choice
 * before the writer runs. Keuze2D and Voortgang2D translate the window's types to those of the 2D
 * report, which therefore needs no knowledge of the window.
 */
#include "mainwindow/ui/numeriekrapport2dhaak.h"

#include <string>

#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "results2d/numeriekrapport2d.h"
#include "solver2d/berekening2d.h"

namespace {

// Copies the choices field by field; a new choice reaches the 2D report only when it is added
// here. SpanningsBerekening2D is left out because it travels in the model.
NumeriekeUitvoerKeuze2D Keuze2D(const NumeriekeUitvoerVenster::Keuzes& k) {
  NumeriekeUitvoerKeuze2D u;
  u.BasisBelastingenUitvoeren = k.BasisBelastingenUitvoeren;
  u.CombinatiesUitvoeren = k.CombinatiesUitvoeren;
  u.OmhullendeBasisUitvoeren = k.OmhullendeBasisUitvoeren;
  u.OmhullendeCombinatiesUitvoeren = k.OmhullendeCombinatiesUitvoeren;
  u.VerplaatsingenUitvoeren = k.VerplaatsingenUitvoeren;
  u.UitvoerBasisBelastingen.assign(k.UitvoerBasisBelastingen.begin(), k.UitvoerBasisBelastingen.end());
  u.UitvoerCombinaties.assign(k.UitvoerCombinaties.begin(), k.UitvoerCombinaties.end());
  u.UitvoerOmhullendeBasis.assign(k.UitvoerOmhullendeBasis.begin(), k.UitvoerOmhullendeBasis.end());
  u.UitvoerOmhullendeCombinaties.assign(k.UitvoerOmhullendeCombinaties.begin(), k.UitvoerOmhullendeCombinaties.end());
  u.UitvoerStaven.assign(k.UitvoerStaven.begin(), k.UitvoerStaven.end());
  u.AantalSneden = k.AantalSneden;
  return u;
}

NumeriekeVoortgang2D Voortgang2D(const NumeriekeUitvoerVenster::Voortgang& v) { return {v.Melding, v.Staaf}; }

}  // namespace

// `shell` and `resultaten` are copied into the functions, but `model` is held by reference and
// must outlive them. o.shell must be set before this call, since its value is taken here.
void ZetNumeriekRapport2D(NumeriekeUitvoerVenster::Omgeving& o, std::function<std::shared_ptr<const Resultaten2D>()> resultaten,
                          const Model& model) {
  Shell* shell = o.shell;
  // Runs `schrijf` on the results and the model they belong to (the non-linear run's own
  // model when it made one), with the stresses as the window asks; the model itself is
  // never changed.
  auto metModel = [shell, resultaten, &model](const NumeriekeUitvoerVenster::Keuzes& k, auto schrijf) {
    // Asked for at each write, so a later calculation is picked up; the shared pointer keeps these
    // results alive until the writer is done. An empty function counts as no results.
    const std::shared_ptr<const Resultaten2D> r = resultaten ? resultaten() : nullptr;
    if (!r) {
      shell->Fout(EigenTekst(instellingen().TaalOffset,
                             "Er zijn geen resultaten van een statische berekening van dit model in het geheugen; "
                             "start eerst de berekening.",
                             "There are no results of a static calculation of this model in memory; start the "
                             "calculation first.",
                             "Es liegen keine Ergebnisse einer statischen Berechnung dieses Modells vor; starten Sie "
                             "zuerst die Berechnung."));
      return false;
    }
    const Model& basis = r->RekenModel ? *r->RekenModel : model;
    // The model is copied only when its stress setting differs from the window's; with equal
    // settings the writer gets the original. `schrijf` must return bool, as the failure above
    // does, because the return type is deduced.
    if (basis.SpanningsBerekening2D == k.SpanningsBerekening2D) return schrijf(basis, *r);
    Model kopie = basis;
    kopie.SpanningsBerekening2D = k.SpanningsBerekening2D;
    return schrijf(kopie, *r);
  };
  o.schrijf2D = [shell, metModel](const NumeriekeUitvoerVenster::Keuzes& k, const std::string& pad, const NumeriekeUitvoerVenster::Voortgang& v) {
    // Capturing by reference is enough here, because metModel calls this before it returns.
    // instellingen() is read at the moment of writing.
    return metModel(k, [&](const Model& m, const Resultaten2D& r) {
      return SchrijfNumeriekRapport2D(pad, m, r, instellingen(), Keuze2D(k), *shell, Voortgang2D(v));
    });
  };
  o.quickScan2D = [shell, metModel](const NumeriekeUitvoerVenster::Keuzes& k, const std::string& pad, const NumeriekeUitvoerVenster::Voortgang& v) {
    return metModel(k, [&](const Model& m, const Resultaten2D& r) {
      return SchrijfUnityQuickScan2D(pad, m, r, instellingen(), Keuze2D(k), *shell, Voortgang2D(v));
    });
  };
}
