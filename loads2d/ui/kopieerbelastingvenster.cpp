/*
 * Fills in the shared copy dialog for bar loads, handing it the bar count, the base case shown,
 * the check of the typed cells and the copy itself.
 */
#include "loads2d/ui/kopieerbelastingvenster.h"

#include "core/model.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/willekeurigebelastingvenster2d.h"

KopieerBelastingVenster::KopieerBelastingVenster(WillekeurigeBelastingVenster2D& tabel, Shell& shell)
    : KopieerVenster(tabel, shell,
                     {"KopieerBelastingen", "Edit1", 4470, 4475, 1783, 4472, 1023, 1097,
                      [&tabel] { return tabel.model().AantalStaven; }, [&tabel] { return tabel.Geval(); },
                      [&tabel] { return tabel.CellenLeesbaar(); },
                      [&tabel](int van, const std::vector<int>& naar) {
                        KopieerWillekeurigeBelasting(tabel.model(), tabel.Geval(), van, naar);
                        // The copy writes to the model, so the table is filled from it again.
                        tabel.VulUitModel();
                        return true;
                      }}),
      Edit1(Lijst) {}
