#pragma once
// Starting the word processor on a report file: LibreOffice Writer with the file's full
// path as its one argument (through QProcess, never a shell). Microsoft Word does not exist
// on this system and is reported as not available. Shared by the calculation's report
// presentation (calculation/ui/uitvoerpresentatie.h) and the report editor's hand-off.

#include <string>

class Shell;

/// Starts the word processor of `externeEditor` (1 Microsoft Word, 2 LibreOffice Writer)
/// on `pad`. Writer is the shell's (Shell::TekstVerwerkerProgramma), else the one found on
/// the search path; it gets the full path; when it is not installed or does not start, the
/// warning "The Open Office Writer text processor cannot be found" (text 222) follows; for
/// Word always "The Microsoft text processor cannot be found" (text 2350); each after the
/// error sound when warning sounds are on. The shell starts it (Shell::StartProgramma),
/// else it is started detached. True when the program started.
bool StartTekstVerwerker(int externeEditor, const std::string& pad, Shell& shell);
