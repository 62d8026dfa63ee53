/*
 * Fits the general copy window to the arbitrary loads of bars by handing it a set of functions on
 * the table. They ask the table for its case and direction at the moment they are called, so the
 * window keeps no copy of either that could go stale.
 */
#include "loads3d/ui/kopieerwillekeurigebelastingvenster3d.h"

#include "core/shell.h"
#include "loads3d/kopieerwillekeurig3d.h"
#include "loads3d/ui/willekeurigebelastingvenster3d.h"
#include "model/model.h"
#include "texts/localizer.h"

// The functions hold the table by reference, so it must outlive this window.
KopieerWillekeurigeBelastingVenster3D::KopieerWillekeurigeBelastingVenster3D(WillekeurigeBelastingVenster3D& tabel,
                                                                             Shell& shell)
    : KopieerVenster(tabel, shell,
                     {"TKopieerWilBel3D", "Edit2", 4470, 4475, 1783, 4472, 1023, 1097,
                      [&tabel] { return tabel.model().AantalStaven; }, [&tabel] { return tabel.GevalGetoond(); },
                      [&tabel] { return tabel.CellenLeesbaar(); },
                      [&tabel, &shell](int van, const std::vector<int>& naar) {
                        int n = 0;
                        tabel.SchrijfAlsEenStap([&] {
                          n = KopieerWillekeurigeBelasting3D(tabel.model(), tabel.GevalGetoond(), tabel.Richting(), van,
                                                             naar);
                        });
                        shell.Herteken();
                        // True means at least one bar was written; a list naming just the source
                        // gives false.
                        return n > 0;
                      },
                      [&tabel] {
                        // Directions 0, 1 and 2 pick texts 370, 371 and 372.
                        return TResourceLocalizer::Tekst(instellingen().TaalOffset, 370 + tabel.Richting());
                      },
                      [&tabel](int van, const std::vector<int>& naar) {
                        return StavenTeKortVoorWillekeurigeBelasting3D(tabel.model(), tabel.GevalGetoond(),
                                                                       tabel.Richting(), van, naar);
                      }}),
      Edit2(Lijst) {}
