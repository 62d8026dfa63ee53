#pragma once
// The input echo of a 2D model: every input datum written into the output report in
// readable tables, so that the engineer can check what the program calculates. It opens
// every report of a calculation (the solver appends its result tables after it) and is
// also written on its own, as "<model>_Echo.rtf" (or ".txt") beside the model
// (EchoBestandsNaam), by the main window's echo command.
//
// The echo is built in memory and written in one step; the headings that the report
// editor searches for are those of report/rapportkoppen.h.

#include <iosfwd>
#include <string>

#include "files/uitvoermap.h"

class Model;
class Shell;
struct Instellingen;

/// What the echo is written for.
enum class EchoDoel {
  Berekening,  ///< the head of a calculation's report: no end line, the rich text left open
  LosseEcho,   ///< the stand-alone echo file: an end line and, in rich text, the closing brace
};

/// The path of the stand-alone echo of the model file `modelPad`: its name less its
/// extension, "_Echo" and ".rtf" for rich text or ".txt" for plain text, in the model's
/// folder when that folder may be written, else in the user's folder (UitvoerMap). A model
/// without a file gives "Echo" with the extension in the default folder (or the user's).
std::string EchoBestandsNaam(const std::string& modelPad, const Instellingen& instellingen,
                             const UitvoerMappen& mappen = uitvoerMappen());

/// Writes the input echo of the 2D model `m` to the report `pad`, replacing it.
/// Rich or plain text, fixed or scientific numbers, language and word processor come
/// from `instellingen`. `tijdstip` is the date and time shown in the head ("" takes the
/// present moment, as "yyyy-mm-dd hh:mm:ss").
///
/// Returns true when the echo was written. Returns false, having written nothing, when
/// the path is empty or when another program holds the report (the user is then told
/// so through `shell`). Throws FileError when the file cannot be written (folder missing,
/// disk full, read-only folder); the previous report then stays as it was.
/// The model is only read.
bool SchrijfEchoInvoer2D(const std::string& pad, const Model& m, const Instellingen& instellingen,
                         Shell& shell, EchoDoel doel = EchoDoel::Berekening,
                         const std::string& tijdstip = {});

/// The echo as text, without touching any file: what SchrijfEchoInvoer2D writes.
std::string EchoInvoer2DTekst(const std::string& pad, const Model& m, const Instellingen& instellingen,
                              EchoDoel doel, const std::string& tijdstip = {});
/// The same text written into `uit` (UTF-8) as it is made.
void EchoInvoer2DTekst(std::ostream& uit, const std::string& pad, const Model& m, const Instellingen& instellingen,
                       EchoDoel doel, const std::string& tijdstip = {});
