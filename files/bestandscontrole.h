#pragma once
// The checks that guard a file before the program opens or writes it: a path that is too
// long for the file system calls, a file that another program holds, and why a file cannot
// be written at all, so that a refusal names its real cause.

#include <string>
#include <vector>

class Shell;

/// The limits of the file system for a name, in bytes: a file or folder name (NAME_MAX)
/// and the whole path (PATH_MAX less its closing zero).
struct PadLimieten {
  std::size_t naam = 255;
  std::size_t pad = 4095;
};

/// The limits that hold for `bestand`: asked of the file system of the nearest folder of
/// its path that exists (a file system may allow less than the system's defaults).
PadLimieten PadLimietenVoor(const std::string& bestand);

/// True when `bestand` may be used: no part of it (a file or folder name) longer than the
/// file system allows and the whole path not longer than the system allows, in bytes (an
/// empty name passes). Otherwise shows an error box naming the limit that the name passes
/// (texts 9294 and 9295 or 9296) in the language `taalOffset` and returns false; the
/// caller adds no message.
bool ControlePadLengte(const std::string& bestand, int taalOffset, Shell& shell);

/// True when `bestand` exists and another program holds it: a LibreOffice lock file
/// ".~lock.NAME#" stands beside it, or a process holds a lock on it (a POSIX record lock or
/// a flock lock that a write would conflict with). A read-only file is not "in use": see
/// ZoekSchrijfBeletsel. Shows nothing and leaves the file's content and time stamps as
/// they were.
bool BestandInGebruik(const std::string& bestand);

/// True when `bestand` exists and is read-only: the program may not write it, or no write
/// permission is set on it for anyone (a file the user marked read-only stays so, even
/// where the program runs with the rights to replace it).
bool IsAlleenLezen(const std::string& bestand);

/// Why a file cannot be written.
enum class SchrijfBeletsel {
  Geen,            ///< it can be made or written over
  InGebruik,       ///< another program holds it (BestandInGebruik)
  MapOntbreekt,    ///< its folder does not exist
  MapAlleenLezen,  ///< no file can be made in its folder (no permission, read-only medium)
  AlleenLezen,     ///< the file itself may not be written, or is marked read-only
  IsMap,           ///< the name is that of a folder, not of a file
};

/// What stands in the way of writing `bestand` (making it, or replacing it in one step
/// through a new file in the same folder), in this order: a folder of that name, a lock, a
/// missing folder, a folder that may not be written, a read-only file. A file is read-only
/// when the program may not write it, and also when no write permission is set on it at
/// all, even where the program could replace it anyway (run as root). Geen when nothing
/// does.
SchrijfBeletsel ZoekSchrijfBeletsel(const std::string& bestand);

/// The user's message for a write of `bestand` refused for `beletsel`, in the language of
/// `taalOffset`: text 1444 for a file in use, else the cause with the folder or file it
/// concerns; each followed by the advice to save under another name. "" for Geen.
std::string SchrijfBeletselTekst(SchrijfBeletsel beletsel, const std::string& bestand, int taalOffset);

/// The user's message for a write of `bestand` that failed with the system's error number
/// `oorzaak` (0 when the failing library gave none), in the language of `taalOffset`: a full
/// disk (text 9297), else whatever ZoekSchrijfBeletsel now finds in the way (a folder gone
/// or not writable, a read-only file: SchrijfBeletselTekst), else, with no error number, a
/// full disk when the folder's file system has no free block left, else text 1445 with the
/// file and the system's words.
std::string SchrijfFoutTekst(const std::string& bestand, int oorzaak, int taalOffset);

/// True when `bestand` can be written. Otherwise shows the error box with
/// SchrijfBeletselTekst (after the exclamation sound when `geluid`) and returns false.
bool ControleSchrijfbaar(const std::string& bestand, int taalOffset, bool geluid, Shell& shell);

/// True when the numeric report `pad` can be written (a missing folder is made by the
/// writer). Otherwise shows why and returns false: a file held by another program gets
/// the message of the chosen editor (text 4081 Word, 223 Writer, else 1444) with the
/// path, every other obstacle its cause (SchrijfBeletselTekst).
bool MagRapportSchrijven(const std::string& pad, int externeEditor, int taalOffset, Shell& shell);

/// The problems a report met, in one warning box (none when there are none).
void ToonRapportMeldingen(const std::vector<std::string>& meldingen, Shell& shell);
