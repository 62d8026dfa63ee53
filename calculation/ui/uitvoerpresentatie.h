#pragma once
// Presenting an output report after a calculation: in a new built-in report editor
// (RapportEditor), or handed to LibreOffice Writer when that word processor is chosen
// (ExterneEditor 2). Microsoft Word (ExterneEditor 1) does not exist on this system and
// is reported as not available.

#include <string>

#include "report/ui/tekstverwerker.h"

class Document;
class QMdiArea;
class Shell;

/// Shows the report `pad`. With the built-in editor the editor opens in `werkblad`
/// (top-level when null) and shows the file. Writer gets the full path as its argument;
/// when it is not installed or does not start, the warning "The Open Office Writer text
/// processor cannot be found" (text 222) follows; for Word the warning "The Microsoft text
/// processor cannot be found" (text 2350). The report stays on disk in every case.
/// `naInvoerEcho`: the report of a calculation, headed by its input echo (the editor offers
/// the picture buttons of the echo and the results); else a numeric report (the button of
/// its per-bar diagrams).
void OpenenUitvoerInTekstVerwerker(Document& document, const std::string& pad, Shell& shell, QMdiArea* werkblad,
                                   bool naInvoerEcho = true);
