#pragma once
// Writes an RtfDocument as rich text in the form of the program's own reports
// (reportlines/rapportregels.h): the same header line with the six-font table, the same colour
// table line, and one file line per paragraph, each "\par " followed by a run prefix
// "\plain\fN\fsN\cfN\b\i\ul " where the format changes, then the text; the file ends with
// "}". Fonts and colours that the fixed tables lack are appended to them (\f6..., entry
// 16...). A paragraph format other than the default is written as "\pard\qc\fiN\liN\riN ".
// A picture is written as "{\pict\dibitmap0\picwN\pichN " followed by its bitmap in
// lower-case hex and "}".
//
// A report read with LeesRtf and written here reads back to the same document; a report
// that the program wrote without redundant prefixes comes back byte for byte.

#include <string>

#include "report/rtfdocument.h"

/// The RTF bytes of a document (ASCII; CR LF after every line).
std::string SchrijfRtf(const RtfDocument& doc);
