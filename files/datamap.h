#pragma once
// The program's shipped data folder (texts, tips, help pages, pictures, section libraries,
// examples): beside the program ("data"), where it was installed ("../share/kalvoran"), or
// the source tree's data folder of the build. It is read, never written.

#include <string>

/// The folder of the running program; the main program sets it once at start-up (the
/// default, empty, looks in the build's data folder only).
void ZetProgrammaMap(const std::string& map);

/// The shipped data folder, without a trailing separator.
std::string DataMap();

/// The data folder of the source tree this program was built from (absolute, without a
/// trailing separator): where DataMap() looks last. Only one generated file of the build
/// holds the path (CMakeLists.txt), so that no other compile depends on where the tree lies.
const char* BronDataMap();

/// A file of the data folder: `deel` is relative to it ("tips/KV2Tip.tip").
std::string DataBestand(const std::string& deel);

/// An explanatory picture of the data folder (pictures/<naam>.svg) in the language of
/// `TaalKeuzeNr`: the Dutch drawing pictures/<naam>.nl.svg for language 1 or the German one
/// pictures/<naam>.de.svg for language 3 when there is one, otherwise the drawing of every
/// language (English labels). Empty when none exists.
std::string UitlegPlaatje(const std::string& naam, int TaalKeuzeNr);
