#pragma once
// The built-in 2D example models: a small steel frame for a static calculation (with every
// kind of 2D load, a hinge, eccentric connections, a mass and a design list), the same
// frame with two influence lines, and a frame set up for natural frequencies. Each builder
// replaces the model in memory without asking; the model is left complete and unsaved.
//
// Every example exists in SI units (kN, m) and in US customary units (lb, in); the variant
// follows the unit system of the model (m.Eenheden[0]), which is kept, while the unit pair
// becomes 1 (kN-m or lb-in) and is stored as the user's setting. Texts (header, load case
// and combination names, bar descriptions) are taken in the user's language.
//
// The main window's example command chooses the builder (KeuzeVoorbeeld2D), then marks
// the model as an example, names it "Example.KVI" (text 300), re-captions its units and
// enables its calculation and plot commands.

class Model;
class Shell;
struct Instellingen;
struct Sessie;

/// The static frame: 9 nodes, 8 bars, two base load cases and one combination. Its design
/// list is read from the library "HE Euronorm 53-62.Section" in in.SectionsDirectory
/// (when that folder does not exist, in the shipped sections folder next to the program
/// in sessie.StartDirectory, which then becomes in.SectionsDirectory for this run). A
/// library that cannot be opened leaves the design list empty without a message; a
/// library in the other unit system is converted after an information box (texts 2906 to
/// 2908); a library that cannot be read is reported in an error box and leaves the design
/// list empty, the example being complete otherwise. Empties sessie.UitvoerFile and
/// sessie.VoorbeeldNaam and sets sessie.GoedeCoordinaten. Throws ERegistryException when
/// the unit setting cannot be stored (the model is complete by then).
void MaakVoorbeeldStatisch2D(Model& m, Instellingen& in, Sessie& sessie, Shell& shell);

/// The static frame with two influence lines (bar 1 at 3.0 m, bar 3 at 2.0 m) and a moving
/// load of one force 100.
void MaakVoorbeeldInvloedslijnen2D(Model& m, Instellingen& in, Sessie& sessie, Shell& shell);

/// A frame of 14 nodes and 13 bars with one mass, its calculation kind set to natural
/// frequencies (StatischeBerekening false). Empties sessie.UitvoerFile and
/// sessie.VoorbeeldNaam and sets sessie.GoedeCoordinaten.
void MaakVoorbeeldEigentrillingen2D(Model& m, Instellingen& in, Sessie& sessie);

/// Which 2D example the example command builds for the model in memory.
enum class Voorbeeld2D { Statisch, Invloedslijnen, Eigentrillingen };

/// Natural frequencies when the calculation kind is not static; with influence lines in
/// the model the influence-line example; otherwise the static frame.
Voorbeeld2D KeuzeVoorbeeld2D(const Model& m);

/// Builds the example that KeuzeVoorbeeld2D chooses and returns which one it was.
Voorbeeld2D MaakVoorbeeld2D(Model& m, Instellingen& in, Sessie& sessie, Shell& shell);
