// The calculation start command wired to the program's main window.
#include <QAction>
#include <QFileDialog>
#include <QLabel>

#include "core/model.h"
#include "shell/ui/startberekeningopdracht.h"
#include "shell/ui/tmainform.h"

StartUitkomst BerekeningStartenClick(TMainForm& f) {
  StartOpdrachtOmgeving o;
  o.shell = &f.shell();
  o.werkblad = f.werkblad();
  o.FilenameBestandExclExtensie = &f.FilenameBestandExclExtensie;
  o.vraagOpslagNaam = [&f](const std::string& voorstel, const std::string& filter) -> std::optional<std::string> {
    // "Input 2D {*.kvi}|*.kvi" → "Input 2D (*.kvi *.KVI)"
    const QString q = QString::fromStdString(filter);
    const QString beschrijving = q.section('|', 0, 0).section('{', 0, 0).trimmed();
    const QString patroon = q.section('|', 1, 1);
    const QString pad = QFileDialog::getSaveFileName(
        &f, QString(), QString::fromStdString(voorstel),
        beschrijving + " (" + patroon + " " + patroon.toUpper() + ")");
    if (pad.isEmpty()) return std::nullopt;
    return pad.toStdString();
  };
  o.updateMainform = [&f] { f.UpdateMainform(); };
  o.naStatischeBerekening = [&f] {
    f.InstellenMenuCodes(true);
    f.MRUDisplay();
  };
  o.eindStap = [&f] {
    // The units can no longer be changed once a calculation was started for this model.
    if (QAction* a = f.Actie("UnitskNandmeters1")) a->setEnabled(false);
    if (f.Panel5) f.Panel5->setEnabled(false);
  };
  return BerekeningStartenClick(o);
}
