#pragma once
// The settings store: the registry key "KALVO2.Instel"
// becomes an INI file read and written through QSettings. Each setting has a sub-key of
// its own (an INI group) holding one or more values (keys of that group). Sub-key and value
// names are compared without regard to case, as the registry does: a file edited by hand
// with "[knopenplotten]" is still found, and a writer keeps the spelling already in the file.
//
// Value format, as in the registry: an integer is its decimal digits, a Boolean "1" or "0"
// (on reading any non-zero integer is True; text that is no integer counts as missing),
// a string is itself, and a binary double (the bar snap size, the logo placement) is its
// 8 bytes in little-endian order, kept as a QByteArray so that it round-trips bit-exactly.
//
// Every operation opens the file, does its work and lets it go again; nothing stays open.
// A sub-key exists when its group holds at least one value. Main thread only.
//
// Readers take a Shell (and the settings, for the language of the error box): most of them catch any error, show the program's error box (the
// error's class name, text 4940 " error raised, with message: ", the message) and keep
// the values assigned before the error. The error of LeesDefaultDirectory reaches its
// caller. Writers throw ERegistryException when the file cannot be written; the window
// that called them reports it. A writer never leaves the file half written: the file is
// replaced whole (IniWijziging), or stays as it was.

#include <memory>
#include <string>

#include "core/instellingen.h"
#include "texts/foutbox.h"

class QSettings;
class Shell;

/// A failure of the settings store itself: a value of the wrong kind, a file that cannot
/// be written. Named after the registry error of the original, whose class name the error
/// box shows.
class ERegistryException : public EKalvoFout {
 public:
  explicit ERegistryException(const std::string& boodschap) : EKalvoFout(boodschap, "ERegistryException") {}
};

// ---------------------------------------------------------------------------------------
// Writing an INI file (the store, the recent-file lists).

/// A change of the INI file `pad` through QSettings without QSettings ever writing that
/// file: a QSettings that writes on a full disk may leave its file empty and report no
/// error. The change is made on a scratch copy beside the file (".<name>.klad<process>-<n>",
/// made when the object is); Bewaar writes it as a model is written: the scratch copy as
/// QSettings lays it out is read back whole by a reader of its own, and only then replaces
/// the file atomically (WriteFileAtomic: a temporary file beside it, flushed to disk,
/// renamed). Without Bewaar, or when it fails at any step, the file stays as it was. The
/// scratch files go with the object; those of a process that has ended go at the next change.
/// Errors throw ERegistryException in the language `taalOffset`, naming the file: a full
/// disk (or a copy that did not read back whole where nothing else stands in the way) with
/// text 9286, which says that the settings saved before stay; any other cause as
/// SchrijfFoutTekst names it (a folder gone or not writable, a read-only file).
class IniWijziging {
 public:
  IniWijziging(std::string pad, int taalOffset);
  ~IniWijziging();
  IniWijziging(const IniWijziging&) = delete;
  IniWijziging& operator=(const IniWijziging&) = delete;

  /// The content to read and change (the scratch copy).
  QSettings& Inhoud();
  /// Writes the change over the file; once.
  void Bewaar();

 private:
  void Opruimen();
  [[noreturn]] void Mislukt(int oorzaak);

  std::string pad_, klad_;
  int taal_;
  std::unique_ptr<QSettings> s_;
};

// ---------------------------------------------------------------------------------------
// Where the store lives.

/// The INI file of the store: by default the user's configuration folder (XDG, e.g.
/// ~/.config) + "/Kalvoran/KALVO2.Instel.ini".
std::string SettingsFile();

/// Chooses another INI file (tests use a temporary folder); an empty path restores the
/// default. The folder is created by the first writer that needs it.
void SetSettingsFile(const std::string& pad);

// ---------------------------------------------------------------------------------------
// Settings of the general module: each reader fills its globals in `in` as listed below; each writer stores the current value of its globals.

/// ISO_units: Eenheden[0] SI (1) or imperial (0), Eenheden[1] the sub-choice.
/// Value missing: SI, 1. Sub-key missing: both elements 1.
void LeesEenheden(Instellingen& in, Shell& shell);
void SchrijfEenheden(const Instellingen& in);

/// ExterneEditor (missing value 0), ExterneSpreadSheet (0), ExterneSpreadSheetOnTop
/// (True, also for a missing sub-key). The first two keep their value when the sub-key is
/// missing.
void LeesExterneProgrammas(Instellingen& in, Shell& shell);
void SchrijfExterneProgrammas(const Instellingen& in);

/// KnopenPlotten, StavenPlotten, Beeldvullend, RichtingLokaleAssen,
/// HoogteStavenAfgebeeld2D, StavenPlottenLengte2D, WaardenPlotten. A missing value gives
/// False; a missing sub-key leaves the global, except Beeldvullend, which becomes False
/// (plots to scale).
void LeesPlotInstellingen2D(Instellingen& in, Shell& shell);
void SchrijfPlotInstellingen2D(const Instellingen& in);

/// KnopenPlotten, StavenPlotten, RichtingLokaleAssen, LokaleAssen,
/// NormaleRichtingAssen1..3, ScharnierenTonen3D, OpleggingenTonen3D, RasterTonen3D,
/// GeheleScherm3D, HoogteStavenAfgebeeld3D, StavenPlottenLengte3D, AsVerdeling3D,
/// MuisBeweging3D. A missing value gives True; a missing sub-key leaves the global.
void LeesPlotInstellingen3D(Instellingen& in, Shell& shell);
void SchrijfPlotInstellingen3D(const Instellingen& in);

/// AlgemeneFontEigenschappen: AlgemeneFontNaam ("Arial"), AlgemeneFontGrootte (10),
/// FontOpnieuwIngesteld (False); the same defaults for a missing sub-key.
void LeesFontInstellingen(Instellingen& in, Shell& shell);
void SchrijfFontInstellingen(const Instellingen& in);

/// TipsOfTheDay (True).
void LeesTipsOfTheDay(Instellingen& in, Shell& shell);
void SchrijfTipsOfTheDay(const Instellingen& in);

/// RTF_weergave / RTF into RTFUitvoer (True).
void LeesRTFWeergave(Instellingen& in, Shell& shell);
void SchrijfRTFWeergave(const Instellingen& in);

/// DefaultDir / DefaultDirectory; `standaard` when the value or the sub-key is missing.
/// Then, when the folder's path contains "Program Files" (any case) and
/// `voorbeeldenDirectory` is given, that examples folder is created when it does not
/// exist; when that fails, DefaultDirectory becomes "" and std::runtime_error
/// "Cannot create " + the examples folder is thrown. No other folder is ever created.
/// Errors are not caught here: they reach the caller.
void LeesDefaultDirectory(Instellingen& in, const std::string& standaard,
                          const std::string& voorbeeldenDirectory = {});
void SchrijfDefaultDirectory(const Instellingen& in);

/// TaalUitvoer / TaalkeuzeNr into TaalKeuzeNr (2), and derives TaalNr (1 -> 0, 2 -> 1,
/// 3 -> 2, other 1) and TaalOffset (1 -> 10000, 3 -> 30000, other 20000).
void LeesTaalkeuzeNr(Instellingen& in, Shell& shell);
void SchrijfTaalkeuzeNr(const Instellingen& in);

/// Schermweergave / NumeriekPlusGrafisch (True).
void LeesSchermweergave(Instellingen& in, Shell& shell);
void SchrijfSchermweergave(const Instellingen& in);

/// UitvoerEmachtFormaat (True).
void LeesEmachtFormaat(Instellingen& in, Shell& shell);
void SchrijfEmachtFormaat(const Instellingen& in);

/// FlashAnimatie / Flash (True). The program never writes it.
void LeesFlashAnimatie(Instellingen& in, Shell& shell);

/// VectorFormatToClipboard: a missing value gives False, a missing sub-key True.
void LeesVectorFormatToClipboard(Instellingen& in, Shell& shell);
void SchrijfVectorFormatToClipboard(const Instellingen& in);

/// AutomaticVersionCheck / VersionCheck (True).
void LeesAutomaticVersionCheck(Instellingen& in, Shell& shell);
void SchrijfAutomaticVersionCheck(const Instellingen& in);

/// SkinNumber / ChoiceSkinNumber (missing value 0; missing sub-key leaves the global).
void LeesSkinNumber(Instellingen& in, Shell& shell);
/// Stores the style index `skin` (not the global).
void SchrijfSkinNumber(int skin);

/// GeluidBoodschap (True).
void LeesGeluidBoodschap(Instellingen& in, Shell& shell);
void SchrijfGeluidBoodschap(const Instellingen& in);

/// SectionsDirectory; `standaard` when the value or the sub-key is missing.
void LeesSectionsDirectory(Instellingen& in, const std::string& standaard, Shell& shell);
void SchrijfSectionsDirectory(const Instellingen& in);

/// ExampleDirectory into `map`; `standaard` when the value or the sub-key is missing.
/// On an error `map` keeps what it held. The program never writes it.
void LeesExampleDirectory(const Instellingen& in, std::string& map,
                          const std::string& standaard, Shell& shell);

/// EersteKeerstarten into `eersteKeer` (True when the value or the sub-key is missing).
void LeesEersteKeerStarten(const Instellingen& in, bool& eersteKeer, Shell& shell);
void SchrijfEersteKeerStarten(bool eersteKeer);

/// WeergaveWerkblad: WerkbladDirectory into in.WerkbladDirectory (a missing value or
/// sub-key leaves it), NaamWerkbladBitmap into `naamBitmap` (a missing value leaves it,
/// a missing sub-key gives "DefaultAchtergrond"). Written by the background window
/// through SchrijfWaarde.
void LeesWeergaveWerkblad(Instellingen& in, std::string& naamBitmap, Shell& shell);

/// Arceren, Regenboogkleuren, PijltjesTekenenBijPlottenUitvoer (True; a missing sub-key
/// leaves the global).
void LeesArceerInstellingen(Instellingen& in, Shell& shell);
void SchrijfArceerInstellingen(const Instellingen& in);

/// GrafischeRichting / CodeDirectionGrafics into PrinterStaand: 1 (also a missing value
/// or sub-key) portrait, any other value landscape. The writer stores 1 for portrait, else
/// 0; the window sets PrinterStaand from the printer before calling it.
void LeesGrafischeRichting(Instellingen& in, Shell& shell);
void SchrijfGrafischeRichting(const Instellingen& in);

/// SchalenBelastingenOverBelastinggevallen (False; a missing sub-key leaves the global).
void LeesSchalenBelastingen(Instellingen& in, Shell& shell);
void SchrijfSchalenBelastingen(const Instellingen& in);

/// SchalenBelastingenOverBelastinggevallen3D (False; a missing sub-key leaves the global).
void LeesSchalenBelastingen3D(Instellingen& in, Shell& shell);
void SchrijfSchalenBelastingen3D(const Instellingen& in);

/// WaardenPlottenBelastingen3D (True; a missing sub-key leaves the global).
void LeesWaardenPlottenBelastingen3D(Instellingen& in, Shell& shell);
void SchrijfWaardenPlottenBelastingen3D(const Instellingen& in);

/// The four sub-keys SnapStaaf_AardsnapGrRelatiefStaaf, SnapStaaf_SnapGrootte (binary
/// double), SnapStaaf_Ingeschakeld, SnapStaaf_Halverwege, read in that order. Each missing
/// sub-key gives False (the size 0.1). A missing size value in an existing
/// SnapStaaf_SnapGrootte sub-key is an error: the relative flag stays as read, the rest
/// keeps its value, and the error box shows.
void LeesSnapStaaf(Instellingen& in, Shell& shell);
void SchrijfSnapStaaf(const Instellingen& in);

// ---------------------------------------------------------------------------------------
// Start-up.

/// The default folders the program passes to the folder readers.
struct StandaardMappen {
  std::string DefaultDirectory;      // model files
  std::string SectionsDirectory;     // section libraries
  std::string VoorbeeldenDirectory;  // examples folder, for the Program Files rule
};

/// Runs the start-up reads: language first (so that the error boxes are in the user's
/// language), warning sounds, then units, external programs, fonts, tips, output format,
/// screen layout, clipboard, version check, skin, the two folders, hatching, printer
/// orientation, load scaling and values, bar snapping and the background folder. The 2D
/// and 3D plot settings are not read here: the window of each mode reads its own pair.
/// An error of LeesDefaultDirectory is shown in the error box; reading goes on.
void LeesAlleInstellingen(Instellingen& in, Shell& shell, const StandaardMappen& mappen = {});

// ---------------------------------------------------------------------------------------
// Generic access for the windows that keep their own values in the store (PrinterKopTekst,
// BedrijfsLogo, EditForm, SafetyStore, ...). Names without regard to case. A reader gives
// `standaard` when the sub-key or the value is missing (or, for int and bool, is no
// integer); a binary double of the wrong size throws ERegistryException. A writer creates
// the sub-key when needed and throws ERegistryException when the file cannot be written.

bool SubsleutelBestaat(const std::string& subsleutel);
bool WaardeBestaat(const std::string& subsleutel, const std::string& naam);

std::string LeesWaarde(const std::string& subsleutel, const std::string& naam,
                       const std::string& standaard);
std::string LeesWaarde(const std::string& subsleutel, const std::string& naam,
                       const char* standaard);
int LeesWaarde(const std::string& subsleutel, const std::string& naam, int standaard);
bool LeesWaarde(const std::string& subsleutel, const std::string& naam, bool standaard);
/// A binary double (8 bytes).
double LeesWaarde(const std::string& subsleutel, const std::string& naam, double standaard);

void SchrijfWaarde(const std::string& subsleutel, const std::string& naam,
                   const std::string& waarde);
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, const char* waarde);
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, int waarde);
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, bool waarde);
/// As a binary double (8 bytes), bit-exact.
void SchrijfWaarde(const std::string& subsleutel, const std::string& naam, double waarde);

/// Removes one value; the sub-key goes with its last value. Nothing happens when missing.
void WisWaarde(const std::string& subsleutel, const std::string& naam);

// ---------------------------------------------------------------------------------------
// Window placement (form placement of the original), kept in the sub-key `sectie` with
// the values Left, Top, Width, Height. Use the window's class name (e.g. "PlotOptiesVenster2D") as
// `sectie`; it must not contain '/'.

/// True and x, y, w, h filled when all four values are present and integers; otherwise
/// false and the arguments untouched.
bool LeesVensterPositie(const std::string& sectie, int& x, int& y, int& w, int& h);
void SchrijfVensterPositie(const std::string& sectie, int x, int y, int w, int h);
/// Removes every stored window placement (the four values of each sub-key that holds all
/// of them; a sub-key left empty goes too), after a change of screen size. The number of
/// placements removed.
int WisVensterPosities();
