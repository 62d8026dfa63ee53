// The calculation start command wired to the program's main window.
#include <QAction>
#include <QLabel>

#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/startberekeningopdracht.h"
#include "model/model.h"
#include "model/sessie.h"

StartUitkomst BerekeningStartenClick(HoofdVenster& f) {
  StartOpdrachtOmgeving o;
  o.shell = &f.shell();
  o.document = &f.document();
  o.werkblad = f.werkblad();
  o.diensten = &f.diensten();
  o.FilenameBestandExclExtensie = &f.FilenameBestandExclExtensie;
  // The main window's one road for a model's file name (its dialogs, which tests answer).
  o.vraagOpslagNaam = [&f](const std::string& voorstel) { return f.VraagModelOpslagPad({}, voorstel); };
  o.updateMainform = [&f] { f.UpdateMainform(); };
  o.naOpslaan = [&f](const std::string& pad) {
    f.MRUGUpdate(pad);
    f.InvoerBewaard();
  };
  o.uitvoerMenuBruikbaar = [&f] {
    // An item of the output menu that can be chosen now (its window exists).
    for (const char* n : {"perStaaf1", "Omhullenden1", "Combinatiestaaf1", "Totalekalvora1",
                          "Vervormingen1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1", "Numeriek1",
                          "Invloedslijnen2"}) {
      const QAction* a = f.Actie(n);
      if (a->isVisible() && a->isEnabled()) return true;
    }
    return false;
  };
  o.naStatischeBerekening = [&f] {
    // The input menu's next opening says that changed input no longer matches.
    f.document().sessie().BerekendSindsInvoermenu = true;
    f.InstellenMenuCodes(true);
    // After natural frequencies their mode plots can be chosen.
    if (f.document().sessie().BerekeningUitgevoerdDynamisch) {
      f.InstellenMenuCodes(false);
      for (const char* n : {"Eigenfrequenties1", "EigenfrequentiesAnimatie1"}) f.ZetMenuItem(n, true);
    }
    f.MRUDisplay();
  };
  o.eindStap = [&f] {
    // The units can no longer be changed once a calculation was started for this model.
    f.ZetMenuItem("UnitskNandmeters1", false);
    if (f.Panel5) f.Panel5->setEnabled(false);
  };
  return BerekeningStartenClick(o);
}
