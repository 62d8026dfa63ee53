#pragma once
// The arithmetic and the rules behind the option windows of the main window: the
// percentage of the window scaling, and which workplace picture the main window shows.

#include <string>

// ---- window scaling ----------------------------------------------------------------------

/// The smallest and largest percentage of the window scaling.
inline constexpr int KleinsteSchaalPercentage = 80;
inline constexpr int GrootsteSchaalPercentage = 150;

/// An entered percentage checked: within 80 .. 150 it stands (`Waarschuwing` 0); below, it
/// becomes 80 with warning text 4920; above, 150 with warning text 4929.
struct SchaalPercentageKeuze {
  int Percentage = 100;
  int Waarschuwing = 0;  // 0, 4920 or 4929
};
SchaalPercentageKeuze ControleerSchaalPercentage(int percentage);

/// The warning of a refused percentage: text `tekst` (4920 or 4929), the limit as " 80 % "
/// or " 150 % ", and text 4921 (Dutch "zijn", empty in the other languages).
std::string SchaalPercentageWaarschuwing(int taalOffset, int tekst);

/// The percentage the window shows for a stored screen height: schermHoogteVerhouding ×
/// 100 / ontwerpSchermHoogteForms, to the nearest integer (100 without a design height).
int SchaalPercentageVanHoogte(int schermHoogteVerhouding, int ontwerpSchermHoogteForms);

// ---- workplace picture -------------------------------------------------------------------

/// The stored picture name that stands for the picture that changes with the hour.
inline constexpr const char* DefaultAchtergrond = "DefaultAchtergrond";

/// The pictures of the workplace shipped with the program, in the pictures folder of its data
/// (data/pictures, drawn by scripts/maak-uitlegplaatjes): the built-in frame picture, and
/// the two that change with the hour: an odd hour shows the first
/// (KeuzePlaatjeAchtergrond 1), an even hour the second (2).
inline constexpr const char* WerkbladKaderPlaatje = "werkbladkader.svg";
inline constexpr const char* WerkbladPlaatje1 = "werkbladuur1.svg";
inline constexpr const char* WerkbladPlaatje2 = "werkbladuur2.svg";

/// What the workplace shows: no picture (`Pad` empty), or the picture file `Pad`;
/// `KeuzePlaatjeAchtergrond` 1 or 2 for the two pictures of the hour, 3 otherwise.
struct WerkbladPlaatje {
  std::string Pad;
  int KeuzePlaatjeAchtergrond = 3;
};

/// The picture of the hour `uur` (0 .. 23) in `plaatjesMap`.
WerkbladPlaatje PlaatjeVanHetUur(const std::string& plaatjesMap, int uur);
/// The built-in frame picture in `plaatjesMap` (KeuzePlaatjeAchtergrond 3).
WerkbladPlaatje KaderPlaatje(const std::string& plaatjesMap);

/// The picture at start-up from the stored choice: `typeAfbeelding` (Type_Afbeelding; -1
/// when none was stored) and `naam` (NaamWerkbladBitmap). A clean workplace (0) shows none;
/// the built-in frame picture (1) the frame picture; the choice of the hour (3), and a
/// name that is empty or "DefaultAchtergrond" without a stored choice, the picture of the
/// hour; otherwise the named file.
WerkbladPlaatje WerkbladPlaatjeBijStart(int typeAfbeelding, const std::string& naam,
                                        const std::string& plaatjesMap, int uur);

/// The settings of the workplace picture: sub-key "WeergaveWerkblad" with the values
/// Type_Afbeelding, WerkbladDirectory and NaamWerkbladBitmap, and the addresses of the pages
/// about the two pictures of the hour (PaginaPlaatje1, PaginaPlaatje2).
inline constexpr const char* WeergaveWerkbladSleutel = "WeergaveWerkblad";

/// The address of the page about picture `keuze` (1 or 2) from the settings; "" when none
/// is set (then the right mouse button opens nothing).
std::string WerkbladPagina(int keuze);
