#include "input2d/werkboektabellen2d.h"

#include <algorithm>

#include "input2d/beddingtabel.h"
#include "input2d/staventabel.h"
#include "model/model.h"
#include "texts/localizer.h"

WerkboekTabel StavenWerkboek() {
  WerkboekTabel t;
  t.Titel = 4389;
  t.BestandTitel = 4389;
  t.Uitvoer = [](const Model& m, int taal) {
    auto tekst = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
    Werkblad b = MaakTabelBlad(tekst(4389),
                               {{0, PositieKleur, true, ""}, {0, DataKleur, false, ""}, {0, DataKleur, false, ""}},
                               {tekst(2292), tekst(864), tekst(865)}, true);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      const auto& ij = m.StaafKnopen.at(static_cast<std::size_t>(s - 1));
      b.Rijen.push_back({WerkboekWaarde::Getal(s), WerkboekWaarde::Getal(ij[0]), WerkboekWaarde::Getal(ij[1])});
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    // 1. At least one bar (4390, as the table has it); each row where column A says.
    const int n = WerkboekDataRijen(blad);
    if (n < 1) throw WerkboekInvoerFout(TResourceLocalizer::Tekst(taal, 4390));
    ControleerWerkboekVolgorde(blad, n, taal);
    // 2. Every node number a node of the model, read before anything is written.
    std::vector<std::array<int, 2>> ij(static_cast<std::size_t>(n));
    for (int s = 1; s <= n; ++s)
      for (int e = 0; e < 2; ++e)
        ij[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(e)] =
            LeesWerkboekNummer(blad, EersteWerkboekRij + s - 1, 2 + e, m.AantalKnopen, taal);
    // 3. The count: new bars take the properties of the last bar, removed ones their loads.
    if (n != m.AantalStaven || m.StaafKnopen.size() < static_cast<std::size_t>(n)) ZetAantalStaven(m, n);
    for (int s = 1; s <= n; ++s) m.StaafKnopen[static_cast<std::size_t>(s - 1)] = ij[static_cast<std::size_t>(s - 1)];
  };
  return t;
}

WerkboekTabel BeddingWerkboek2D() {
  return BeddingWerkboek(1, {347, 409}, 12, [](Model& m, int n) {
    ZetAantalBedding(m, n);
    return m.AantalBeddingStaven;
  });
}
