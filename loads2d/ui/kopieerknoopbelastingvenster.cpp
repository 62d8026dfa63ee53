/*
 * Fills in the shared copy dialog for node loads; the copy goes through the table's model, after
 * which the table is filled again.
 */
#include "loads2d/ui/kopieerknoopbelastingvenster.h"

#include "core/model.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"

KopieerKnoopBelastingVenster::KopieerKnoopBelastingVenster(KnoopBelastingVenster2D& tabel, Shell& shell)
    : KopieerVenster(tabel, shell,
                     {"TKopieerKnoopBelastingen", "Edit2", 4478, 4477, 4479, 4480, 4127, 4481,
                      [&tabel] { return tabel.TabelModel().AantalKnopen; }, [&tabel] { return tabel.Geval(); },
                      [&tabel] { return tabel.CellenLeesbaar(); },
                      [&tabel](int van, const std::vector<int>& naar) {
                        KopieerKnoopBelastingen(tabel.TabelModel(), tabel.Geval(), van, naar);
                        tabel.VulUitModel();
                        return true;
                      }}),
      Edit2(Lijst),
      tabel_(tabel) {}

KopieerKnoopBelastingVenster::~KopieerKnoopBelastingVenster() {
  // The table's pointer is cleared only while it still refers to this dialog, so an old dialog
  // that goes late cannot wipe the pointer to a newer one.
  if (tabel_.KopieerKnoopBelastingen == this) tabel_.KopieerKnoopBelastingen = nullptr;
}
