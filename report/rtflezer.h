#pragma once
// Reads rich text (RTF) into an RtfDocument. It understands what the program's report
// writers produce (reportlines/rapportregels.h: the fixed font and colour tables, run prefixes
// "\plain\fN\fsN\cfN\b\i\ul ", "\par ", escaped braces and backslashes, \'hh and \uN)
// and what a word processor writes back when it saves such a report: style sheets,
// document information, "\*" destinations and other groups it does not show are passed
// over; a picture stored as a device-independent bitmap ("\pict\dibitmap", as the report
// editor writes its plot pictures) becomes a picture run, other pictures are passed over; unknown control words are ignored while the text around them is kept;
// \line, \tab, \pard, paragraph alignment and indents, fields (their shown result), table
// cells (as tabs) and rows (as paragraphs) are understood.
//
// The reader never fails: a brace too many or too few, a truncated file or a malformed
// escape loses no text around it. 8-bit characters (raw or \'hh) are Windows-1252.

#include <string_view>

#include "report/rtfdocument.h"

/// True when the bytes are rich text: they begin with "{\rtf" (after an optional UTF-8
/// byte-order mark and white space).
bool IsRtf(std::string_view bytes);

/// Reads RTF bytes. The result holds at least one paragraph: every "\par" ends one, and
/// the text after the last one (often nothing) is the last paragraph.
RtfDocument LeesRtf(std::string_view bytes);
