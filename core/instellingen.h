#pragma once
// The user's preferences: what persists between runs in the settings store
// ("KALVO2.Instel"), as opposed to what a model file carries. Filled at start-up by
// the readers of files/settingsstore.h; windows that change a setting call its writer.
// Beside them the view choices the windows share while the program runs (VensterWeergave).

#include <any>
#include <array>
#include <string>

/// Bar snapping of the 2D geometry window; initial values.
struct SnapStaafType {
  bool AardsnapGrRelatiefStaaf = true;  // the snap size is relative to the bar length
  bool Ingeschakeld = true;             // bar snapping on
  bool Halverwege = false;              // snap to the middle of bars
  double SnapGrootte = 0.1;             // snap size
};

/// The view choices of the windows in this run, shared by every window of one kind: kept
/// while the program runs, from one window to the next (a window's own state is its
/// member). Not in the settings store, except where a window reads and writes one by name
/// (WaardenOpSchermTonen).
struct VensterWeergave {
  // The 2D geometry window.
  bool RasterZichtbaar = true;          ///< the lattice drawn (and the snapped readout used) in node input
  double BewaardeAanpassing2D = 0;      ///< the depth scale of the last closed window (0: none)
  double ZoemStapGeometrie2D = 1.25;    ///< one zoom step; 1.05 from the first turn of the mouse wheel on
  bool AntiAliasingLijnen2D = false;    ///< solid lines of the 2D plots drawn anti-aliased
  /// The arrow of the drawn bar heights' factor (UpDown1): every sixth step doubles (up) or
  /// halves (down) the base of the factor, counted from one window to the next.
  double HoogteAanpassingBasis2D = 1;
  int HoogteAanpassingStappen2D = 0;    ///< the steps since the base last changed
  int HoogteAanpassingPositie2D = 15;   ///< the arrow's position at the last step
  // The 2D loads and results window and its options.
  double ZoomStapBelastingPlot2D = 1.25;  ///< one zoom step; 1.05 from the first turn of the mouse wheel on
  /// Line width of the rainbow-coloured result plots [px] (scaled with the window's width
  /// while a window is open, restored when it closes).
  int RegenboogLijnDikte = 3;
  bool AnimatieEigenvormen2D = false;   ///< mode shapes animated (the natural-frequency command with animation)
  int RapportKleurModus2D = 0;          ///< colours (0) or grey shades (1) of a 2D plot taken into the report
  bool OplegkrachtenGekozen2D = false;  ///< the 2D result chooser shows support reaction forces
  /// The base of the result diagrams' magnification arrow, doubled or halved every sixth
  /// click (its clicks are the window's own).
  double AanpassingBasis2D = 1.0;
  // The per-bar diagrams' options: node and bar numbers of the combination bar.
  bool KnopenPlottenCombinatiestaaf = true;
  bool StavenPlottenCombinatiestaaf = true;
  // The 3D plot window, its drawing options and its result chooser.
  bool AntiAliasingLijnen3D = false;    ///< solid lines of the 3D plot drawn anti-aliased
  int RapportKleurModus3D = 0;          ///< colours (0) or grey shades (1) of a 3D plot taken into the report
  /// Raised by Apply of the drawing options (and at start): the next 3D geometry paint that
  /// meets a bar without section moduli while the options are open warns once and lowers it.
  bool PlotInstellingenToegepast3D = true;
  /// Values shown at the mouse cursor (true) or a click on a bar opens the per-bar window;
  /// stored by the 3D result chooser under the settings value of that name.
  bool WaardenOpSchermTonen = false;
  // The numeric output window: the choices that last from one use to the next.
  bool NumeriekVerplaatsingenUitvoeren = false;
  bool NumeriekWelvingUitvoeren = false;
  bool NumeriekOmhullendeBasisUitvoeren = false;
  // The tables and generators.
  /// What the bar-property generator of each dimension (2D, 3D) showed when it last closed:
  /// its own record (barprops/ui/generatorhulp.h, `GeneratorKeuze`), which this level
  /// cannot name; empty until one closed.
  std::array<std::any, 2> EigenschapGeneratorKeuze;
  /// The user section library of each dimension (2D, 3D) was changed and not saved since.
  std::array<bool, 2> GebruikersBibliotheekGewijzigd{};
  bool SchijfControleAan = true;  ///< the polygon check of the discs window
  /// The two points of the initial-deviation generator (deviation 1, coordinate 1,
  /// deviation 2, coordinate 2).
  std::array<double, 4> AfwijkingPunten{};
  // The appearance window.
  /// The style the program started with (the first in the window's list of styles),
  /// remembered before the user chose another one; "" until the window first looked.
  std::string SysteemStijlNaam;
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

  /// The windows' view choices of this run (not stored, except as noted there).
  VensterWeergave Vensters;
};
