#pragma once
// Text files as the report editor opens and saves them: rich text (RTF) when the file
// begins with the RTF header, else plain text, one paragraph per line.
//
// Plain text is read as UTF-8 when it is well-formed UTF-8 holding at least one
// multi-byte character (a text made on Linux), else as Windows-1252 (the program's own
// reports and model files); a line ends at CR LF, LF or a lone CR. It is written back with
// CR LF line ends in the same encoding; a Windows-1252 text that has gained characters
// that code page lacks is written as UTF-8 instead, so that nothing typed is lost.

#include <string>
#include <string_view>

#include "report/rtfdocument.h"

/// The form a text file has on disk.
enum class TekstVorm { Rtf, PlatCp1252, PlatUtf8 };

struct TekstInhoud {
  RtfDocument document;
  TekstVorm vorm = TekstVorm::Rtf;
};

/// Reads the bytes of a text file; plain text gets the format `platteOpmaak`.
TekstInhoud LeesTekstInhoud(std::string_view bytes, const RtfTekenOpmaak& platteOpmaak);

/// Reads a file. Throws FileError (files/textfile.h) when it cannot be read.
TekstInhoud LeesTekstBestand(const std::string& pad, const RtfTekenOpmaak& platteOpmaak);

/// The bytes of a document in a form (for the plain forms: its text without formats).
/// `vorm` becomes the form actually written (PlatUtf8 when Windows-1252 could not hold
/// every character).
std::string TekstBytes(const RtfDocument& doc, TekstVorm& vorm);

/// Writes a document in a form over `pad` atomically; returns the form written. Throws
/// FileError when the file cannot be written; the old file then stays as it was.
TekstVorm SchrijfTekstBestand(const std::string& pad, const RtfDocument& doc, TekstVorm vorm);
