#pragma once
// Presenting an output report after a calculation: in a new built-in report editor
// (RapportEditor), or handed to LibreOffice Writer when that word processor is chosen
// (ExterneEditor 2). Microsoft Word (ExterneEditor 1) does not exist on this system and
// is reported as not available.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QMdiArea;
class Shell;

/// Starts an outside program with an argument list (never through a shell); true when it
/// started. Replaceable for tests.
using ProgrammaStarter = std::function<bool(const QString& programma, const QStringList& argumenten)>;
ProgrammaStarter& programmaStarter();

/// The LibreOffice Writer program found on the search path ("" when none is installed).
/// Replaceable for tests.
std::function<QString()>& zoekWriter();

/// Shows the report `pad`. With the built-in editor the editor opens in `werkblad`
/// (top-level when null) and shows the file. Writer gets the full path as its argument;
/// when it is not installed or does not start, the warning "The Open Office Writer text
/// processor cannot be found" (text 222) follows; for Word the warning "The Microsoft text
/// processor cannot be found" (text 2350). The report stays on disk in every case.
void OpenenUitvoerInTekstVerwerker(const std::string& pad, Shell& shell, QMdiArea* werkblad);
