#pragma once
// Where the program writes what it makes about a model: the input echo ("Echo"), the
// output report (".kvu", ".k3u") and the safety copy ("SafetyStore.kvi", ".k3i"). They go
// next to the model when that folder may be written, else into the user's own folder;
// never into the program's own data (the shipped examples and section libraries, read-only
// by intent, also where the file system would allow a write) and never into whatever
// folder the program happened to be started from. Also the guard that keeps a save out of
// the protected folders, and the job caption that names a model in its output windows.
//
//   const std::string map = UitvoerMap(instellingen.DefaultDirectory, uitvoerMappen());
//   SchrijfRapportBestand(map + "Echo", tekst);

#include <string>
#include <vector>

class Shell;
struct Instellingen;

/// The folders the decision needs.
struct UitvoerMappen {
  /// The user's folder for output that cannot go next to its model: the documents folder
  /// followed by "Kalvoran". Made when it is first needed.
  std::string Gebruiker;
  /// Folders the program reads but never writes into: its shipped data.
  std::vector<std::string> Beschermd;
};

/// The user's folder until the main window sets the desktop's: "Documents/Kalvoran" in the
/// home folder (ThuisMap: $HOME, else the password database's; else the root's).
std::string StandaardGebruikersMap();

/// The program's folders. Until the main window sets the desktop's documents folder and the
/// data folders beside the program: StandaardGebruikersMap and the data folder of the build.
UitvoerMappen& uitvoerMappen();

/// True when `map` is, or lies inside, one of the protected folders, or its path contains
/// "Program Files" (any case of letters: the folder of installed programs).
bool IsBeschermdeMap(const std::string& map, const UitvoerMappen& mappen);

/// True when the program may make a file in `map`: an existing folder that the user may
/// write and that is not protected.
bool MapBeschrijfbaar(const std::string& map, const UitvoerMappen& mappen);

/// True when a plain save may write over the model file `pad`: its folder may be written
/// (MapBeschrijfbaar) and the file, when it exists, may be written as well.
bool BestandBeschrijfbaar(const std::string& pad, const UitvoerMappen& mappen);

/// The folder, with a separator at its end, for output about a model whose folder is
/// `voorkeur` (the model file's folder, or the default folder): `voorkeur` itself when
/// MapBeschrijfbaar, else the user's folder, which is made when missing. An empty
/// `voorkeur` (a model without a file) gives the user's folder. For a file about to be
/// written. The user's folder is made readable and writable by the user alone
/// (MaakEigenMap).
std::string UitvoerMap(const std::string& voorkeur, const UitvoerMappen& mappen);

/// Why nothing may be written into `map`, or empty when it may: where `map` is, or lies
/// inside, a folder the program takes as the user's own (the user's folder of `mappen`, the
/// preview folder VoorbeeldMap), that folder must belong to the user and be writable by
/// nobody else (EigenMapBeletsel, core/eigenmap.h). Every atomic write asks it
/// (files/textfile.h), and refuses with the reason.
std::string EigenMapWeigering(const std::string& map, const UitvoerMappen& mappen);

/// The same folder without making it: for what is only shown or proposed.
std::string UitvoerMapNaam(const std::string& voorkeur, const UitvoerMappen& mappen);

/// The folder part of a path ("" when it has none), without a trailing separator unless
/// it is the root.
std::string MapVan(const std::string& pad);

/// Guards the folder chosen for a save. A folder outside the protected folders
/// (IsBeschermdeMap: the program's own data, or a path containing "Program Files" in any
/// case of letters) stays as it is. A protected one is reported in a warning box (texts 5182, 5183, the examples folder),
/// the examples folder is created when missing and becomes the default folder
/// (DefaultDirectoryVoorbeelden). Throws EKalvoFout "Cannot create " + examples folder,
/// with `map` emptied, when that folder cannot be made; throws ERegistryException when
/// the setting cannot be stored.
void ControleBeschermdeMap(std::string& map, Instellingen& instellingen,
                           const std::string& voorbeeldenDirectory, Shell& shell,
                           const UitvoerMappen& mappen = uitvoerMappen());

/// Makes the examples folder (with a trailing separator) the default folder, stores that
/// setting and returns it in `map`.
void DefaultDirectoryVoorbeelden(std::string& map, Instellingen& instellingen,
                                 const std::string& voorbeeldenDirectory);

/// The job caption of a model file: text 1987 ("Job: ") and the file name without its
/// extension, cut to 24 characters with "..." when it is longer. Both '/' and '\' (and a
/// drive colon) end the folder part.
std::string KorteBestandsNaam(const std::string& pad, int taalOffset);
