#pragma once
// What the 2D and 3D design optimisation (calculation/ontwerpoptie2d.h, ontwerpoptie3d.h)
// share: the frame of a run, how it ended, and the giving of a design-list section to a
// bar of the calculation's copy of the model.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/aangepastestaven.h"

class Model;
class Shell;
struct RekenOpties;

/// What the optimisation works with besides the model and the results.
struct OntwerpKader {
  OntwerpKader(const RekenOpties& o, Shell& s) : opties(o), shell(s) {}
  const RekenOpties& opties;  ///< of the calculation run; its stop request ends the passes
  Shell& shell;
  /// The pass limit of the optimisation with recalculation (`MaxIteratiesOntwerp`).
  int MaxIteraties = 1000;
  /// Called after each pass of the optimisation with recalculation, with the pass number
  /// (the progress window shows it). May be empty.
  std::function<void(int pas)> NaPas;
};

enum class OntwerpAfloop {
  Gereed,      ///< the sections are chosen; the results belong to them
  Afgebroken,  ///< the user stopped it between passes (text 2495 shown)
  Mislukt,     ///< a calculation with adjusted sections failed (its reason was shown)
};

/// The per-bar results of an optimisation are cleared: `StEig.Aangepast` (sized to the
/// bars) and the six list flags (sized to bars + 1, by bar number).
void WisOntwerpVlaggen(Model& m);

/// Gives design-list section `e` (1-based) to bar `staaf`, 2D and 3D alike: its name
/// (`STAAFTYPE`), the section row (`SE`, made at least `kolommen` long) that `vul` fills
/// with the list's values of the dimension (and whatever else the dimension holds per
/// bar), the Eurocode 3 section data where the list holds them, and the mark `Aangepast`.
void GeefOntwerpSectie(Model& m, int staaf, int e, int kolommen,
                       const std::function<void(std::vector<double>& se)>& vul);

/// The sections the optimisation gave on the calculation's copy `berekend` go into the
/// user's model `doel`: for every bar marked `Aangepast` its section name, section row,
/// section moduli, out-of-plane and torsion inertia and Eurocode 3 data; and the marks
/// `Aangepast` and the list flags of all bars. Nothing when the two models do not have
/// the same bars. Returns whether a bar changed.
bool NeemOntwerpSectiesOver(Model& doel, const Model& berekend);

/// Appends the end of a halted optimisation (OntwerpAfgebrokenTekst) to the report,
/// leaving it a whole document; a report that cannot be written is left as it is.
void SluitAfgebrokenRapport(const std::string& pad, const struct Instellingen& instellingen,
                            const std::string& reden = {});

/// The stop request of the calculation is set.
bool OntwerpStopGevraagd(const OntwerpKader& k);
/// The user's stop between passes: information box text 2495.
void MeldOntwerpAfgebroken(const OntwerpKader& k);
/// The warning of a pass limit passed: texts 2492, the limit, 2493.
void MeldPasLimiet(const OntwerpKader& k);
/// The progress lines after pass `pas` and the hook `k.NaPas`.
void MeldPas(const OntwerpKader& k, int pas);

/// The passes of an optimisation, 2D and 3D alike. `opt` offers `bool Pas(const R&)` (one
/// adjustment of all marked bars against the results; true when a bar changed),
/// `std::shared_ptr<R> Bereken()` (a calculation with the sections as they are; null when
/// it failed or was stopped) and `bool Gewijzigd()` (a bar changed in the optimisation).
///  - Without recalculation: one adjustment against `eerste`, then one calculation when a
///    bar changed.
///  - With recalculation: adjustment, and calculation when the pass changed a bar; then
///    the progress lines "******" and text 2494 with the pass number, `k.NaPas`, and a
///    stop request ends it (text 2495). It ends when no bar changed in the pass (or in the
///    whole optimisation) or when the pass number passes `k.MaxIteraties`, with the
///    warning 2492/2493 when that last pass still changed bars.
/// `laatste` receives the results of the last calculation (null when none was needed or
/// the optimisation did not end well).
template <class Optimalisatie, class Resultaten>
OntwerpAfloop VoerOntwerpPassenUit(Optimalisatie& opt, const Resultaten& eerste, const OntwerpKader& k,
                                   bool herberekening, OntwerpVerslag& verslag,
                                   std::shared_ptr<Resultaten>& laatste) {
  verslag.Herberekening = herberekening;
  auto mislukt = [&] {
    laatste.reset();
    if (!OntwerpStopGevraagd(k)) return OntwerpAfloop::Mislukt;
    MeldOntwerpAfgebroken(k);
    return OntwerpAfloop::Afgebroken;
  };
  if (!herberekening) {
    opt.Pas(eerste);
    verslag.Gewijzigd = opt.Gewijzigd();
    if (!opt.Gewijzigd()) return OntwerpAfloop::Gereed;
    laatste = opt.Bereken();
    return laatste ? OntwerpAfloop::Gereed : mislukt();
  }
  const Resultaten* huidig = &eerste;
  int pas = 0;
  for (;;) {
    const bool inPas = opt.Pas(*huidig);
    ++pas;
    verslag.Passen = pas;
    verslag.Gewijzigd = opt.Gewijzigd();
    const bool limiet = pas > k.MaxIteraties;
    if (limiet && inPas) MeldPasLimiet(k);
    // A pass that changed bars is calculated; the results before it still hold for a
    // pass that changed none.
    if (inPas) {
      laatste = opt.Bereken();
      if (!laatste) return mislukt();
      huidig = laatste.get();
    }
    MeldPas(k, pas);
    if (OntwerpStopGevraagd(k)) {
      laatste.reset();
      MeldOntwerpAfgebroken(k);
      return OntwerpAfloop::Afgebroken;
    }
    if (!opt.Gewijzigd() || limiet || !inPas) return OntwerpAfloop::Gereed;
  }
}
