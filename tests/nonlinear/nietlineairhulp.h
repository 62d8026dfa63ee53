#pragma once
// Runs the 2D non-linear road headless on a model built in code: the echo and the report
// go to a temporary folder, every message into an OpnameShell.

#include <memory>

#include "calculation/nietlineairstatisch2d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "support/wegrun.h"
#include "texts/localizer.h"

namespace kvtest {

inline std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

struct NietLineairRun : WegRun<NietLineairStatisch2D> {
  /// Runs the road's steps on `m` in the language of `taalOffset`; `gelukt` when the run
  /// gave results and the report.
  explicit NietLineairRun(const Model& m, int taalOffset = 20000)
      : WegRun(m, {.uitvoer = "uit.kvu", .taalOffset = taalOffset, .rtfUitvoer = Instellingen().RTFUitvoer}) {}
  const Resultaten2D& r() const { return *weg.Resultaten().Statisch2D; }
  const NietLineairStaat2D& staat() const { return weg.Staat(); }
  /// Progress lines that start with `begin`.
  int Regels(const std::string& begin) const {
    int n = 0;
    for (const auto& s : shell.VoortgangRegels()) n += s.rfind(begin, 0) == 0;
    return n;
  }
};

/// A 2D static model ready for the non-linear road.
inline ModelBouwer2D NietLineairModel(int gevallen = 1) {
  ModelBouwer2D b(gevallen);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten.assign(gevallen + 1, "Case");
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  return b;
}

}  // namespace kvtest
