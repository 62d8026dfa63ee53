#pragma once
// Two checks that guard the model files before they are opened: a path that is too long
// for the file system calls, and a file that another program holds.

#include <string>

class Shell;

/// The longest file name, folder included, that the model files accept, in characters.
inline constexpr std::size_t MaxPadLengte = 255;

/// True when `bestand` may be used: at most MaxPadLengte characters (counted as
/// characters, not bytes; an empty name passes). Otherwise shows the error box with text
/// 1442 in the language `taalOffset` and returns false; the caller adds no message.
bool ControlePadLengte(const std::string& bestand, int taalOffset, Shell& shell);

/// True when `bestand` exists and is held by another program or may not be written: a
/// LibreOffice lock file ".~lock.NAME#" stands beside it, or it cannot be opened for
/// reading and writing (read-only, no access). A file that does not exist is not in use.
/// Shows nothing and leaves the file's content and time stamps as they were.
bool BestandInGebruik(const std::string& bestand);
