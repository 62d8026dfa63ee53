/*
 * Carries out loading and saving of a load template, from the choice of a file to the message when
 * something fails. Both directions pass through a complete BelastingSjabloon in memory: saving
 * builds it from the model before the file is written, and loading reads and checks it before the
 * model is touched. Each failure ends the action with a message, preceded by a sound when the
 * settings ask for it.
 */
#include "loads2d/ui/sjabloonknoppen.h"

#include <QFileDialog>

#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "loads2d/belastingsjabloon.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"

namespace {

std::string TSj(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

void PiepSj(Shell& shell) {
  if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
}

// The default folder setting, or the program's folder.
std::string BeginMap(const std::string& programmaMap) {
  const std::string& d = instellingen().DefaultDirectory;
  return d.empty() ? programmaMap : d;
}

std::optional<std::string> QtKiezer(QWidget* ouder, bool opslaan, const std::string& beginMap) {
  // The name filter of Qt's own dialog matches without regard to letter case, so
  // "x.templatekl" and "x.TEMPLATEKL" are found as well.
  QFileDialog d(ouder, QString(), Q(beginMap),
                Q(TSj(opslaan ? 4613 : 4612)) + "  (*.TemPlateKl)");
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving must accept a name that does not exist yet; opening requires an existing file.
  d.setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<std::string> KiesSjabloonBestand(QWidget* ouder, Shell& shell, bool opslaan,
                                               const std::string& beginMap) {
  if (const std::optional<Shell::BestandKeuze> eigen = shell.KiesSjabloonBestand(opslaan, beginMap))
    return eigen->pad;
  return QtKiezer(ouder, opslaan, beginMap);
}

void SchrijfSjabloonKnop(QWidget* ouder, const Model& m, const std::string& programmaMap, Shell& shell,
                         const std::function<bool()>& voorSchrijven) {
  // 1. The name.
  const auto gekozen = KiesSjabloonBestand(ouder, shell, true, BeginMap(programmaMap));
  if (!gekozen) return;
  // 2. The combination grid taken first; a refusal writes nothing.
  if (voorSchrijven && !voorSchrijven()) return;
  // 3. The name with the template's extension; a file held by another program is refused.
  const std::string pad = SjabloonBestandsNaam(*gekozen);
  if (BestandInGebruik(pad)) {
    PiepSj(shell);
    shell.Fout(TSj(1444));
    return;
  }
  // 4. The whole template, checked, then written at once.
  BelastingSjabloon s;
  try {
    // Building the template can throw; as the file has not been touched yet, an existing template
    // then keeps its contents.
    s = SjabloonUitModel(m, instellingen().TaalOffset);
  } catch (const SjabloonFout& e) {
    PiepSj(shell);
    shell.Fout(e.what());
    return;
  }
  try {
    SchrijfSjabloon(pad, s);
  } catch (const FileError& e) {
    PiepSj(shell);
    shell.Fout(TSj(1445) + "\n" + e.what());
  }
}

// The model changes only in the last step, PasSjabloonToe, so every return of false before it
// leaves the model as it was.
bool LeesSjabloonKnop(QWidget* ouder, Model& m, const std::string& programmaMap, Shell& shell,
                      const std::function<std::string(const BelastingSjabloon&)>& controle) {
  const auto gekozen = KiesSjabloonBestand(ouder, shell, false, BeginMap(programmaMap));
  if (!gekozen) return false;
  if (BestandInGebruik(*gekozen)) {
    PiepSj(shell);
    shell.Fout(TSj(1444));
    return false;
  }
  BelastingSjabloon s;
  try {
    s = LeesSjabloon(*gekozen, instellingen().TaalOffset);
  } catch (const FileError& e) {
    PiepSj(shell);
    // A file error gets the general text 1445 above its own detail, while a SjabloonFout below is
    // shown with its own message alone.
    shell.Fout(TSj(1445) + "\n" + e.what());
    return false;
  } catch (const SjabloonFout& e) {
    PiepSj(shell);
    shell.Fout(e.what());
    return false;
  }
  if (controle)
    if (const std::string f = controle(s); !f.empty()) {
      PiepSj(shell);
      shell.Fout(f);
      return false;
    }
  // Must stay after controle, which judges the template while the model still has its old
  // contents.
  PasSjabloonToe(m, s);
  return true;
}
