// The main window's DXF import command: the question of the open command when the model
// holds input, the file dialog, the extension check, whether an earlier import is kept
// (4596), the import itself (modelfiles/dxfimport.h) and the state of the menus after it;
// a drawing without a unit then offers its scale factor.

#include <QAction>

#include <filesystem>

#include "mainwindow/bestandsnamen.h"
#include "mainwindow/ui/bestandkiezer.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"
#include "modelfiles/dxfimport.h"
#include "modelfiles/ui/dxfschaalvenster.h"
#include "texts/foutbox.h"
#include "windows/ui/foutafhandeling.h"

void HoofdVenster::ImporterenDXF1Click() {
  try {
    // 1. The model in memory is replaced: the open command's question when it holds input
    //    (also nodes drawn in a plot window); Enter keeps the model.
    ::InvoerVinkenAanvullen(menuStaat_, document_.model());
    if (menuStaat_["Coordinaten"].vink && !shell().VraagJaNeeStandaardNee(Tekst(272), BoxSoort::Waarschuwing)) {
      PasMenuToe();
      return;
    }
    AlleSchermensluiten1Click();

    // 2. The dialog, in the default folder, which then follows the chosen file.
    const std::string& standaard = instellingen().DefaultDirectory;
    std::error_code fout;
    const std::string map =
        !standaard.empty() && std::filesystem::is_directory(standaard, fout) ? standaard : document_.sessie().StartDirectory;
    const auto keuze = Kiezer().Openen(this, Tekst(340), Tekst(339) + " {*.dxf}|*.dxf", map, 1);
    if (!keuze) return;
    const std::string& pad = keuze->pad;
    const std::string folder = std::filesystem::path(pad).parent_path().string();
    if (!folder.empty()) instellingen().DefaultDirectory = folder + "/";
    if (ExtensieHoofdletters(pad) != ".DXF") {
      Piep(Geluid::Uitroep);
      shell().Fout(Tekst(341));
      return;
    }

    // 3. A second import may keep the model's other data by node and bar number; Enter
    //    keeps it.
    bool alles = true;
    if (document_.sessie().DXFileIngelezen) alles = shell().VraagJaNeeStandaardNee(Tekst(4596));

    // 4. The import; a drawing that was refused or held no line work changed nothing.
    const DxfImportUitkomst uit = LeesDXFGeometrie(document_.model(), instellingen(), pad, alles, shell());
    if (!uit.Ingelezen) {
      PasMenuToe();
      return;
    }
    Sessie& s = document_.sessie();
    s.BerekendSindsInvoermenu = false;  // the results were of the geometry now replaced
    if (alles) {
      s.NieuwProbleem();
      NieuwProbleemVenster();
      FilenameBestandExclExtensie = Tekst(278);
      s.Databestand.clear();
      InstellenMenuCodes(true);
    }
    s.Weggeschreven = false;
    s.GoedeCoordinaten = true;
    s.DXFileIngelezen = true;
    menuStaat_["Coordinaten"].vink = true;
    menuStaat_["Liggingstaven"].vink = true;
    for (const char* n : {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
      menuStaat_[n].aan = true;
    ::MenuInstellen3D(menuStaat_, document_.model());
    MenuNaarBerekeningsSoort();
    AanpassenUnits();
    UpdateMainform();
    PasMenuToe();

    // 5. Without a unit: the scale factor, applied to the geometry just imported.
    if (uit.SchaalVragen) {
      if (DxfSchaalVragen) {
        DxfSchaalVragen();
      } else {
        DxfSchaalVenster venster(document_.model(), shell(), [this] {
          if (QAction* a = Actie("plotGeometrie1"); a && a->isEnabled()) a->trigger();
        }, this);
        venster.exec();
      }
    }
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::BoxMetFoutgeluid);
  }
  PasMenuToe();
}
