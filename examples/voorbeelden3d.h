#pragma once
// The 3D example models: the arch bridge built in memory, and the two example files that
// come with the program, "IndustrialWorkshop.k3i" (a steel hall with an overhead crane)
// and "PowerPylon.k3i" (a lattice transmission tower), read from the examples folder.
//
// The two files are written by the program's own 3D file writer from the models that
// BouwIndustrieleWerkplaats3D and BouwHoogspanningsmast3D build; scripts/make-examples
// writes them again, and a test keeps the shipped files equal to the builders' output.

#include <array>
#include <string>
#include <vector>

class Model;
class Shell;
struct Instellingen;
struct Sessie;

/// The file names of the two example files in the examples folder.
inline constexpr const char* VoorbeeldIndustrieleWerkplaats = "IndustrialWorkshop.k3i";
inline constexpr const char* VoorbeeldHoogspanningsmast = "PowerPylon.k3i";

/// The own name of the arch bridge, which its report takes ("ArchBridge.k3u").
inline constexpr const char* VoorbeeldBoogbrug = "ArchBridge";

/// The output report's file name of the example in memory: its own name
/// (sessie.VoorbeeldNaam) with ".kvu" (2D) or ".k3u" (3D), so that one example's report
/// never overwrites another's; text 281 "Example.kvu" or 282 "Example.k3u" for an example
/// without a name of its own.
std::string VoorbeeldUitvoerNaam(const Sessie& sessie, bool tweeD, int taalOffset);

/// The arch bridge: 64 nodes, 116 bars (deck, arch, hangers, cross beams, arch bracing),
/// three base load cases (self weight, deck and arch loads, wind as node loads) and one
/// combination, in SI (kN, m) or US customary units (lb, in) by m.Eenheden[0]; the unit
/// pair becomes 1 and is stored as the user's setting, together with the third axis in its
/// normal direction ("NormaleRichtingAssen3"). Switches the program mode to 3D, stores a 3D
/// view for the plot window (its picture size scaled like the windows, on the design height
/// `ontwerpSchermHoogte`), empties
/// sessie.UitvoerFile, names the example (sessie.VoorbeeldNaam, VoorbeeldBoogbrug) and sets
/// sessie.GoedeCoordinaten. Throws ERegistryException when a
/// setting cannot be stored (the model is complete by then).
void MaakVoorbeeldBoogbrug3D(Model& m, Instellingen& in, Sessie& sessie, int ontwerpSchermHoogte);

/// The folder of the examples that come with the program: "data/examples" next to the
/// program (`programmaMap`), or "../share/kalvoran/examples" from it, or else the source
/// tree's data folder the program was built from. The default of the setting
/// ExampleDirectory.
std::string StandaardVoorbeeldenMap(const std::string& programmaMap);

/// The examples folder: the setting ExampleDirectory, or `standaard` when it is not set.
std::string VoorbeeldenMap(const Instellingen& in, const std::string& standaard, Shell& shell);

/// Loads the example file `bestandsNaam` from the folder `map` (a path separator is put
/// between them when the folder text lacks one) and returns true when the model in
/// memory was replaced by it (the file's mode, settings and name, sessie.Databestand,
/// come with it; sessie.VoorbeeldNaam becomes the file's name without its extension). A
/// file that cannot be opened plays the warning sound (warning sounds on) and shows the
/// error box "The calculation example could not be loaded" (text 3653); the model is then
/// untouched. Problems inside a readable file are reported by the 3D reader, and false is
/// returned.
bool LaadVoorbeeldBestand(const std::string& map, const std::string& bestandsNaam, Model& m,
                          Instellingen& in, Sessie& sessie, Shell& shell);

/// The nodes and bars of an example, enough for a small picture of it.
struct VoorbeeldSchets {
  std::vector<std::array<double, 3>> Knopen;  ///< X, Y, Z per node
  std::vector<std::array<int, 2>> Staven;     ///< node I and node J (1-based) per bar
};

/// The arch bridge's nodes and bars (SI), without touching a model or a setting.
VoorbeeldSchets SchetsBoogbrug3D();

/// The nodes and bars of the 3D model file `pad`, read from its sections
/// "&NodalCoordinates" and "&BeamConnections" only (nothing else of the file, no setting);
/// bars naming a node the file does not hold are left out. Empty when the file cannot be
/// read.
VoorbeeldSchets SchetsUitBestand(const std::string& pad);

/// The steel industrial workshop, 20 m span, 30 m long (kN, m): six portal frames at 6 m
/// (columns HEA 300 clamped at the base, rafters IPE 400, eaves 7 m, ridge 8.5 m), IPE 200
/// purlins, HEB 300 crane runway girders on brackets at 5 m, wall and roof cross bracing
/// of hollow sections in the two end bays. Five base load cases (permanent load with self
/// weight and roofing, snow, wind across, wind along, a 10 t overhead crane) and six
/// combinations. Section values come from the libraries in `sectiesMap`; throws
/// SectieBibliotheekFout when one cannot be read or lacks a section.
void BouwIndustrieleWerkplaats3D(Model& m, Instellingen& in, const std::string& sectiesMap);

/// The lattice transmission tower, 36 m high (kN, m): four corner legs of equal-leg angles
/// tapering from a 6 m square base to a 2 m waist at 24 m, cross-braced faces, horizontal
/// and plan bracing, two cross-arm levels (26 m and 31 m) and an earth-wire peak, pinned on
/// four footings. Five base load cases (self weight with conductors, wind across the
/// line, wind along the line, ice on the conductors, a broken conductor) and six
/// combinations. Section values from the libraries in `sectiesMap`.
void BouwHoogspanningsmast3D(Model& m, Instellingen& in, const std::string& sectiesMap);
