#pragma once
// The input echo of a 3D model: every input datum written into the output report (".k3u")
// in readable tables, so that the engineer can check what the program calculates. It
// opens every report of a 3D calculation (the result tables are appended after it) and
// is also written on its own, as "<model>_Echo.rtf" (or ".txt") beside the model
// (EchoBestandsNaam).
//
// Order: the opening (title, version, date, the job's heading text, the report's name,
// the kind of calculation), nodes, initial deviations, bar descriptions, material and
// section properties, the stress-check and design data, masses, supports, eccentric
// connections, end connections, bedding, spring-supported nodes, earthquake data, and
// then, in a static calculation, the loads of every base load case.
//
// The echo is built in memory and written in one step, through the same report-file
// helpers as the 2D echo (report/rapportbestand.h); the file name of the stand-alone echo
// and the purpose of an echo are those of report/echo2d.h.

#include <iosfwd>
#include <string>

#include "report/echo2d.h"

class Model;
class Shell;
struct Instellingen;

/// Writes the input echo of the 3D model `m` to the report `pad`, replacing it.
/// Rich or plain text, fixed or scientific numbers, language and word processor come
/// from `instellingen`. `tijdstip` is the date and time shown in the head ("" takes the
/// present moment, as "yyyy-mm-dd hh:mm:ss").
///
/// Returns true when the echo was written. Returns false, having written nothing, when
/// the path is empty or when another program holds the report (the user is then told so
/// through `shell`). Throws FileError when the file cannot be written (folder missing,
/// disk full, read-only folder); the previous report then stays as it was.
/// The model is only read.
bool SchrijfEchoInvoer3D(const std::string& pad, const Model& m, const Instellingen& instellingen,
                         Shell& shell, EchoDoel doel = EchoDoel::Berekening,
                         const std::string& tijdstip = {});

/// The echo as text, without touching any file: what SchrijfEchoInvoer3D writes.
std::string EchoInvoer3DTekst(const std::string& pad, const Model& m, const Instellingen& instellingen,
                              EchoDoel doel, const std::string& tijdstip = {});
/// The same text written into `uit` (UTF-8) as it is made.
void EchoInvoer3DTekst(std::ostream& uit, const std::string& pad, const Model& m, const Instellingen& instellingen,
                       EchoDoel doel, const std::string& tijdstip = {});
