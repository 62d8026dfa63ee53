#include "mainwindow/ui/startberekeningopdracht.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>

#include "calculation/ui/document.h"
#include "calculation/ui/startberekeningvenster.h"
#include "calculation/ui/voortgangsvenster.h"
#include "checks/controleinvoer2d.h"
#include "checks/controleinvoer3d.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "examples/voorbeelden3d.h"
#include "files/bestandscontrole.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "report/ui/rapporteditor.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string TSo(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

bool HeeftMap(const std::string& pad) { return pad.find_first_of("/\\") != std::string::npos; }

// The file name without its folder.
std::string NaamVan(const std::string& pad) {
  const std::size_t scheiding = pad.find_last_of("/\\");
  return scheiding == std::string::npos ? pad : pad.substr(scheiding + 1);
}

// The model path without the extension of its file name.
std::string ZonderExtensieVanNaam(const std::string& pad) {
  const std::size_t scheiding = pad.find_last_of("/\\");
  const std::size_t naamBegin = scheiding == std::string::npos ? 0 : scheiding + 1;
  const std::size_t punt = pad.find_last_of('.');
  return punt == std::string::npos || punt <= naamBegin ? pad : pad.substr(0, punt);
}

StartUitkomst Start(const StartOpdrachtOmgeving& o) {
  Shell& shell = *o.shell;
  Model& m = o.document->model();
  Instellingen& in = instellingen();
  Sessie& s = o.document->sessie();
  const bool tweeD = m.ProgrammaModus == "Kalvo2D";

  // 1-3. The report editor and the progress window go; any other window refuses.
  QWidget* editor = OpenVenster<RapportEditor>();
  QWidget* voortgang = OpenVenster<VoortgangsVenster>();
  int open = 0;
  if (o.werkblad)
    for (QMdiSubWindow* sub : o.werkblad->subWindowList())
      if (sub->isVisible() && (!editor || sub->widget() != editor) && (!voortgang || sub->widget() != voortgang))
        ++open;
  if (editor) SluitVenster(editor);
  VoortgangsVenster::Sluit();
  if (open > 0) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(TSo(4441));
    return StartUitkomst::Geweigerd;
  }

  // 4-5. The default folder falls back to the user's folder when it is gone (never to the
  //      folder the program was started from).
  if (!in.DefaultDirectory.empty() && !std::filesystem::is_directory(in.DefaultDirectory))
    in.DefaultDirectory = UitvoerMap("", uitvoerMappen());

  // 7. Saving: a model is calculated from a file of its own, an example from memory. The
  //    name is proposed where the model may be written: beside its file, or in the user's
  //    folder for a model from the program's own data or a folder that cannot be written.
  // A model that has a file of its own (opened or saved under its name) is written there
  // again; only a model without one gets the dialog.
  if (!s.Voorbeeld && !s.Weggeschreven && HeeftEigenModelBestand(s)) {
    if (ControleSchrijfbaar(s.Databestand, in.TaalOffset, in.GeluidBoodschap, shell))
      s.Weggeschreven = tweeD ? SchrijfInvoer2D(m, s.Databestand, true, in, shell)
                              : SchrijfInvoer3D(m, s.Databestand, true, in, shell);
    if (s.Weggeschreven && o.naOpslaan) o.naOpslaan(s.Databestand);
  } else if (!s.Voorbeeld && !s.Weggeschreven) {
    std::string basis = o.FilenameBestandExclExtensie ? *o.FilenameBestandExclExtensie : std::string();
    if (basis.empty()) basis = TSo(278);
    std::string voorstel = basis + (tweeD ? ".kvi" : ".k3i");
    const std::string voorstelMap = HeeftMap(voorstel) ? MapVan(voorstel) : in.DefaultDirectory;
    voorstel = UitvoerMapNaam(voorstelMap, uitvoerMappen()) + NaamVan(voorstel);
    // The name comes with the extension of the model's dimension, outside a protected folder
    // and, for an existing file, with the user's leave to write over it.
    const std::optional<std::string> gekozen = o.vraagOpslagNaam ? o.vraagOpslagNaam(voorstel) : std::nullopt;
    s.Weggeschreven = false;
    if (gekozen && !gekozen->empty()) {
      const std::string& pad = *gekozen;
      // A folder or file that cannot be written is said so, naming why.
      if (ControleSchrijfbaar(pad, in.TaalOffset, in.GeluidBoodschap, shell)) {
        // A model whose file could not be written is not calculated: the report would have
        // no model beside it (the writer has said why).
        s.Weggeschreven = tweeD ? SchrijfInvoer2D(m, pad, true, in, shell) : SchrijfInvoer3D(m, pad, true, in, shell);
        if (s.Weggeschreven) {
          s.Databestand = pad;
          if (o.FilenameBestandExclExtensie) *o.FilenameBestandExclExtensie = ZonderExtensieVanNaam(pad);
          if (o.naOpslaan) o.naOpslaan(pad);
        }
      }
      if (o.updateMainform) o.updateMainform();
    }
  }

  StartUitkomst uitkomst;
  if (!s.Weggeschreven && !s.Voorbeeld) {
    // 9. No file, no calculation.
    shell.Fout(TSo(283));
    uitkomst = StartUitkomst::NietOpgeslagen;
  } else {
    // 10. The output report's name, the input checks, the start dialog.
    StartBerekeningVenster::Omgeving d;
    d.shell = o.shell;
    d.document = o.document;
    d.werkblad = o.werkblad;
    d.diensten = o.diensten;
    d.naStatischeBerekening = o.naStatischeBerekening;
    d.uitvoerMenuBruikbaar = o.uitvoerMenuBruikbaar;
    // The report goes beside the model (an example: the default folder, under the
    // example's own name) when that folder may be written, else into the user's folder.
    if (s.Voorbeeld)
      d.UitvoerFile = UitvoerMap(in.DefaultDirectory, uitvoerMappen()) + VoorbeeldUitvoerNaam(s, tweeD, in.TaalOffset);
    else
      d.UitvoerFile = UitvoerMap(MapVan(s.Databestand), uitvoerMappen()) + NaamVan(UitvoerBestandsNaam(s.Databestand, tweeD));
    const InvoerControle controle = tweeD ? ControleInvoer2D(m, in, shell) : ControleInvoer3D(m, in, shell);
    if (controle.Fout) {
      s.Weggeschreven = false;  // the next start writes the mended model again
      uitkomst = StartUitkomst::InvoerFouten;
    } else {
      StartBerekeningVenster::Open(std::move(d));
      uitkomst = StartUitkomst::DialoogOpen;
    }
  }
  // 11. The final step.
  if (o.eindStap) o.eindStap();
  return uitkomst;
}

}  // namespace

bool HeeftEigenModelBestand(const Sessie& s) {
  return !s.Voorbeeld && !s.Databestand.empty() && BestandBeschrijfbaar(s.Databestand, uitvoerMappen());
}

StartUitkomst BerekeningStartenClick(const StartOpdrachtOmgeving& omgeving) {
  if (omgeving.document->berekeningsweg().Bezig()) return StartUitkomst::Geweigerd;
  try {
    return Start(omgeving);
  } catch (const std::exception& e) {
    BehandelFout(e, *omgeving.shell, FoutVorm::Stil);
    return StartUitkomst::Fout;
  }
}
