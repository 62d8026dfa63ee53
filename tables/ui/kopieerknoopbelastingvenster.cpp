/*
 * Adapts the callbacks of a node-load table to the general KopieerVenster, which runs the dialog.
 */
#include "tables/ui/kopieerknoopbelastingvenster.h"

#include "windows/ui/openvensters.h"

KopieerKnoopBelastingVenster::KopieerKnoopBelastingVenster(QWidget& tabel, Shell& shell, Tabel t)
    : KopieerVenster(tabel, shell,
                     {"TKopieerKnoopBelastingen", "Edit2", 4478, 4477, 4479, 4480, 4127, 4481, t.aantalKnopen, t.geval,
                      t.cellenLeesbaar,
                      [kopieer = t.kopieer](int van, const std::vector<int>& naar) {
                        // The table's function returns nothing, so the copy always counts as done.
                        // The lambda keeps its own copy of it, because t ends with the
                        // constructor.
                        kopieer(van, naar);
                        return true;
                      },
                      {},
                      {},
                      4119}),  // "The values have been copied": node loads, not bar loads
      Edit2(Lijst) {
  MeldOpen(this);
}

KopieerKnoopBelastingVenster::~KopieerKnoopBelastingVenster() { MeldGesloten(this); }
