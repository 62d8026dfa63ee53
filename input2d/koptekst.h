#pragma once
// The heading text above the output (KopTekst): its lines as the heading window shows and
// takes them. The text holds each line followed by a carriage return, the one after the
// last line replaced by a blank; an empty text is no heading.

#include <string>
#include <vector>

/// The lines of `kopTekst`: cut at its carriage returns; the last character (the blank or
/// carriage return after the last line) belongs to no line.
std::vector<std::string> KopTekstRegels(const std::string& kopTekst);

/// The text of `regels`: every line kept, empty lines between others too; blank lines at
/// the end are dropped (the first line is always kept), and the carriage return after the
/// last line becomes a blank. No lines give a single blank.
std::string KopTekstUitRegels(const std::vector<std::string>& regels);
