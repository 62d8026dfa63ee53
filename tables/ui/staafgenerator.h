#pragma once
// The generator of a bar table of tables/ (the eccentricities, the connections), opened
// from its table. The eccentricities' generator serves both dimensions and is made by its
// table; the connections' generator of the table's dimension lives in the folder of that
// dimension and is made by a hook that whoever opens the table sets.

#include <QPushButton>

#include <functional>

#include "model/model.h"
#include "windows/ui/generatorvenster.h"

/// Opens the generator that `maak` makes over `tabel` (an open one is closed first; nothing
/// happens without `maak`). `knop` is off while it is open; when it closes `generator` is
/// cleared and `knop` is on again while `m` has bars.
template <class V>
void OpenStaafGenerator(V& tabel, const Model& m, GeneratorVenster*& generator, QPushButton* knop,
                        const std::function<GeneratorVenster*(V&)>& maak) {
  if (generator) generator->close();
  if (!maak) return;
  generator = maak(tabel);
  if (!generator) return;
  generator->Gesloten = [&generator, knop, &m] {
    generator = nullptr;
    if (knop) knop->setEnabled(m.AantalStaven > 0);
  };
  if (knop) knop->setEnabled(false);
  generator->Toon();
}
