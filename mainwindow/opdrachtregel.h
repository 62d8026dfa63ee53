#pragma once
// The data file named on the command line. The program takes one path: an input file
// (".kvi" 2D, ".k3i" 3D) is read as the model; for an output report (".kvu" 2D, ".k3u" 3D)
// the input file of the same name beside it is read. The path is used as given (Linux file
// names keep their letter case); only the extension is compared without regard to case.

#include <string>
#include <vector>

enum class OpdrachtregelSoort {
  Geen,       // no path on the command line
  Invoer2D,   // ".kvi"
  Invoer3D,   // ".k3i"
  Uitvoer2D,  // ".kvu": read the ".kvi" beside it
  Uitvoer3D,  // ".k3u": read the ".k3i" beside it
  Anders,     // any other extension: nothing is read
};

struct OpdrachtregelBestand {
  OpdrachtregelSoort soort = OpdrachtregelSoort::Geen;
  std::string pad;        // the named file, made absolute against the current folder
  std::string invoerPad;  // the model file to read: `pad` itself, or the input file of a report
};

/// Reads the arguments after the program's name. Several arguments are one path with
/// blanks that the shell split (as an unquoted "my frame.kvi"); they are joined by single
/// blanks. A relative path is taken from `huidigeMap`.
OpdrachtregelBestand LeesOpdrachtregel(const std::vector<std::string>& argumenten,
                                       const std::string& huidigeMap);

/// The input file that belongs to an output report: the same name with the last letter of
/// the extension turned into "i" (".kvu" -> ".kvi", ".k3u" -> ".k3i"), in the case of the
/// letter it replaces. When no such file exists but one whose extension differs only in
/// letter case does (the report "FRAME.KVU" beside "FRAME.kvi"), that file is the one.
std::string InvoerBijUitvoer(const std::string& uitvoerPad);
