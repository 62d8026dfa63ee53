/*
 * Ties three menu commands to one template that differs only in the window type. Each click looks
 * up the open window of that type anew, then the template activates it or builds one on the main
 * window's document and shell.
 */
#include "mainwindow/ui/invoervensters.h"

#include <exception>

#include "core/shell.h"
#include "input2d/ui/schijfeigenschappenvenster.h"
#include "input2d/ui/schijfrandvoorwaardenvenster.h"
#include "input2d/ui/schijvenvenster.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/tabelhaken.h"
#include "mainwindow/ui/vensteropenen.h"
#include "model/model.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/tabelvenster.h"

namespace {

// The disc windows (outlines, properties, edge conditions): an open one comes to the front,
// the geometry plot opens beside it.
template <typename Venster>
void OpenSchijfVenster(HoofdVenster& f, Venster* open) {
  // The plot opens first, so an exception there means that the disc window is neither activated
  // nor made.
  try {
    if (instellingen().NumeriekPlusGrafisch) f.diensten().OpenGeometrie2D();
    if (!ActiveerVenster(open)) (new Venster(f.document(), f.shell()))->Toon(f.werkblad());
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

}  // namespace

// The commands keep a reference to the main window, which must outlive them.
void RegistreerInvoervensters(HoofdVenster& f) {
  f.ZetOpdracht("Liggingschijfelementen1",
                [&f] { OpenSchijfVenster(f, OpenVenster<SchijvenVenster>()); });
  f.ZetOpdracht("Eigenschappenschijfelementen1", [&f] { OpenSchijfVenster(f, OpenVenster<SchijfEigenschappenVenster>()); });
  f.ZetOpdracht("Randvoorwaardenschijfelementen1",
                [&f] { OpenSchijfVenster(f, OpenVenster<SchijfRandvoorwaardenVenster>()); });
}
