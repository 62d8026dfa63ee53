// The main window's commands that open the print settings of the report: the print
// settings window PrintInstellingenVenster (menu item Printerinstellingen1) and the logo
// window LogoVenster (menu item Bedrijfslogo1, which leaves an open logo window as it is).
// The main window calls RegistreerPrintVensters once, when it connects its commands.
#include "mainwindow/ui/hoofdvenster.h"
#include "report/ui/logovenster.h"
#include "report/ui/printinstellingenvenster.h"

void RegistreerPrintVensters(HoofdVenster& f) {
  f.ZetOpdracht("Printerinstellingen1", [&f] { PrintInstellingenVenster::Open(f.document(), f.shell(), f.werkblad()); });
  f.ZetOpdracht("Bedrijfslogo1", [&f] { LogoVenster::Open(f.document(), f.shell(), f.werkblad(), false); });
}
