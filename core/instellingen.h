#pragma once
// The user's preferences: what persists between runs in the settings store
// ("KALVO2.Instel"), as opposed to what a model file carries. Filled at start-up by
// the readers of files/settingsstore.h; windows that change a setting call its writer.

#include <array>
#include <string>

/// Bar snapping of the 2D geometry window; initial values.
struct SnapStaafType {
  bool AardsnapGrRelatiefStaaf = true;  // the snap size is relative to the bar length
  bool Ingeschakeld = true;             // bar snapping on
  bool Halverwege = false;              // snap to the middle of bars
  double SnapGrootte = 0.1;             // snap size
};

struct Instellingen {
  // Language: 1 Dutch, 2 English, 3 German; TaalNr is the language window's item index
  // (0, 1, 2); TaalOffset the base of the localized texts (10000, 20000, 30000).
  int TaalKeuzeNr = 2;
  int TaalNr = 1;
  int TaalOffset = 20000;

  // Units of a new model: [0] 1 SI / 0 imperial, [1] the sub-choice.
  std::array<unsigned char, 2> Eenheden{1, 1};

  int ExterneEditor = 0;           // 0 built-in editor, 1 Microsoft Word, 2 OpenOffice Writer
  int ExterneSpreadSheet = 0;      // 0 Excel, other OpenOffice Calc
  bool ExterneSpreadSheetOnTop = true;

  // Plot options. Initial values; the settings readers of 2D and 3D give
  // different defaults for a missing value (files/settingsstore.h).
  bool KnopenPlotten = true;
  bool StavenPlotten = true;
  bool Beeldvullend = false;  // plots to scale unless the user asks to fill the window
  bool RichtingLokaleAssen = false;
  bool HoogteStavenAfgebeeld2D = false;
  bool StavenPlottenLengte2D = false;
  bool WaardenPlotten = true;
  bool LokaleAssen = true;
  std::array<bool, 3> NormaleRichtingAssen{true, true, true};
  bool ScharnierenTonen3D = true;
  bool OpleggingenTonen3D = true;
  bool RasterTonen3D = true;
  bool GeheleScherm3D = true;
  bool HoogteStavenAfgebeeld3D = true;
  bool StavenPlottenLengte3D = true;
  bool AsVerdeling3D = true;
  bool MuisBeweging3D = true;
  bool Arceren = true;
  bool Regenboogkleuren = true;
  bool PijltjesTekenenBijPlottenUitvoer = true;
  bool SchalenBelastingenOverBelastinggevallen = false;
  bool SchalenBelastingenOverBelastinggevallen3D = false;
  bool WaardenPlottenBelastingen3D = true;
  SnapStaafType SnapStaaf;

  // Fonts.
  std::string AlgemeneFontNaam = "Arial";   // the main window's general font (FontNaamMain)
  int AlgemeneFontGrootte = 10;
  bool FontOpnieuwIngesteld = false;

  // Start-up and output.
  bool TipsOfTheDay = true;
  bool RTFUitvoer = true;
  bool NumeriekPlusGrafisch = true;
  bool UitvoerEmachtFormaat = true;
  bool FlashAnimatie = true;
  bool VectorFormatToClipboard = true;
  bool VersionCheck = true;
  int ChoiceSkinNumber = 0;
  bool GeluidBoodschap = true;
  // Printer orientation for graphics: portrait. The engine has no printer: the windows
  // apply it to the printer object and set it from there before SchrijfGrafischeRichting.
  bool PrinterStaand = true;

  // Folders.
  std::string DefaultDirectory;
  std::string SectionsDirectory;
  std::string WerkbladDirectory;   // folder of the workplace background picture

  // Window scaling.
  bool AutomatischeSchermVerhouding = true;
  int SchermHoogteVerhouding = 100;
};
