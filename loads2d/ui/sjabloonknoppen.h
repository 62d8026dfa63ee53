#pragma once
// The "Load template" and "Save template" buttons of the base-load-case and combination
// windows: the file dialogs, the file-in-use test, reading into a checked template before
// anything changes, and the atomic write.

#include <functional>
#include <optional>
#include <string>

class QWidget;
class Model;
class Shell;
struct BelastingSjabloon;

/// Asks for a template file (`opslaan`: to write), starting in `beginMap`. Nothing when the
/// user cancels. `shell`'s own answer when it has one (a test's, Shell::KiesSjabloonBestand),
/// else Qt's dialog over `ouder`.
std::optional<std::string> KiesSjabloonBestand(QWidget* ouder, Shell& shell, bool opslaan, const std::string& beginMap);

/// The file dialogs start in the default folder of the settings, or else in `programmaMap`
/// (the folder the program started in, Sessie::StartDirectory).

/// Writes the cases and combinations of `m` as a template after asking for the name;
/// the combination window first takes its grid (`voorSchrijven` false: stop). Messages for
/// a file in use (1444), a write failure (1445) and a template that cannot be written.
void SchrijfSjabloonKnop(QWidget* ouder, const Model& m, const std::string& programmaMap, Shell& shell,
                         const std::function<bool()>& voorSchrijven = {});

/// Reads a template after asking for the file and puts it into `m`; true when the model
/// changed. A file in use (1444), one that cannot be opened (1445) or that is damaged
/// is refused with its message and changes nothing; so is a template for which `controle`
/// returns a refusal.
bool LeesSjabloonKnop(QWidget* ouder, Model& m, const std::string& programmaMap, Shell& shell,
                      const std::function<std::string(const BelastingSjabloon&)>& controle = {});
