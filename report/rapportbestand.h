#pragma once
// The output report file (".kvu"): the input echo creates it, the result tables are
// appended to it. Both write the new content atomically (a temporary file in the same
// folder, renamed over the report), so a failure leaves the previous report whole.
// The report is CP1252 text with CR LF line ends; rich-text reports are plain ASCII.

#include <functional>
#include <iosfwd>
#include <string>

class Shell;
struct RekenOpties;

/// Whether the report may be written. When another program holds it (a word processor's
/// lock file beside it, or a lock on the file) the message names the word processor that
/// shows reports (`externeEditor` 1 Word: text 4081, 2 Writer: text 223; with the built-in
/// editor (0) text 1444), followed by the report's path on a line of its own. When its
/// folder may not be written or the report is read-only, the message names that cause
/// (ZoekSchrijfBeletsel). In each case the user is told in an error box, nothing has been
/// written, and false is returned. A missing folder passes: the writer then throws.
bool RapportBestandVrij(const std::string& pad, int externeEditor, int taalOffset, Shell& shell);

/// Replaces (or creates) the report with `inhoud` (UTF-8, written as CP1252).
/// Throws FileError when the file cannot be written.
void SchrijfRapportBestand(const std::string& pad, const std::string& inhoud);
/// The same with the text `schrijf` writes into the stream it is given, converted as it is
/// written; an exception thrown by `schrijf` comes out as it was and the report stays.
void SchrijfRapportBestand(const std::string& pad, const std::function<void(std::ostream&)>& schrijf);

/// Appends `inhoud` to the existing report. Throws FileError when the report does not
/// exist, cannot be read or cannot be written; the report then stays as it was.
void VoegToeAanRapportBestand(const std::string& pad, const std::string& inhoud);

/// Appends the text `schrijf` writes into the stream it is given (UTF-8) to the existing
/// report, converted to CP1252 as it is written: the report's bytes go into the new file,
/// the text follows them, and the new file replaces the report. Large result tables so
/// never stand whole in memory. Throws as the overload above; an exception thrown by
/// `schrijf` comes out as it was, and in every case the report stays as it was.
void VoegToeAanRapportBestand(const std::string& pad, const std::function<void(std::ostream&)>& schrijf);

/// The progress lines that close a calculation whose result tables were written: a blank
/// line, text 2477, the time of day (text 554) and the elapsed time `verstreken` [s]
/// (text 555). Nothing without the detailed progress lines (`opties.Form42Tonen`).
void MeldEindeBerekening(Shell& shell, const RekenOpties& opties, double verstreken);
