#pragma once
// The 3D model file (".k3i"): the writer SchrijfInvoer3D, the parser LeesModel3D and the
// reader LeesInvoer3D, which opens the file, parses it and shows what the parser found.
//
// The file is CP1252 text with CR LF line ends: the identity line, then sixteen sections
// in a fixed order ("&HeaderText", "&SetUpsPlotLayout", "&EarthQuake_data", "&SetUps",
// "&LoadCases", "&NodalCoordinates", "&BeamConnections", "&BeamProperties",
// "&Supports/PrescribedDisplacements", "&KindOfBeamConnections", "&EccentricConnections",
// "&NodalLoads", "&BeamLoads", "&SpringSupportedNodes", "&SpringSupportedBeams",
// "&Graphical Setup"), each closed by "&End". Reals stand in the 23-character R form,
// integers unpadded, switches as Y/N or 1/0. The reader recognises sections and groups by
// their labels, so files of older versions (without the polar moment, without the
// shear-centre distances of the loads, without the hot-finished marks of hollow sections,
// ...) read as far as they go.

#include <string>

#include "model/model.h"
#include "modelfiles/leesresultaat.h"

class Shell;
struct Instellingen;
struct Sessie;

/// The text of the 3D model file of `model` (UTF-8, every line ended by CR LF), exactly
/// as SchrijfInvoer3D puts it on disk before the conversion to CP1252. The model is not
/// changed: a table shorter than its count is written as its freshly sized rows
/// (model/tabellenopmaat.h), an empty hinge code as "V" and an empty warping side as "B".
///
/// Everything the model holds is written: the node masses also when the model is static
/// and without earthquake loading (when any mass is not zero), and the plastic-to-elastic
/// modulus ratios whenever one is not zero.
std::string InvoerTekst3D(const Model& model);

/// Writes the whole 3D model to `bestand` (a full path) and returns true when the file
/// was written. The file is replaced atomically: a failure leaves the previous file whole.
/// Refusals, each returning false:
/// - a name longer than the file system allows (ControlePadLengte names the limit);
/// - a file held by another program or not writable: text 1444;
/// - a full disk: text 9297 and the file's name;
/// - a file that cannot be created or replaced (missing folder, no rights): text 1445;
/// - any other failure while writing: the error box (class name, text 4940, message);
/// - a name with the 2D extension ".kvi" or a file that holds a 2D model
///   (HerkenModelSoort): text 9288 asks first, and only Yes writes (Enter says no).
/// With `foutenTonen` false (the safety store) nothing at all is shown or played; the
/// result alone tells the caller. Warning sounds follow instellingen.GeluidBoodschap.
/// After a write, instellingen.DefaultDirectory is the file's folder (with its trailing
/// separator); after a refusal it is unchanged.
bool SchrijfInvoer3D(const Model& model, const std::string& bestand, bool foutenTonen,
                     Instellingen& instellingen, Shell& shell);

/// Parses the text of a 3D model file (UTF-8, converted from the file's Windows-1252)
/// into a model. Shows nothing, asks nothing, touches no settings and no file.
///
/// The model starts as `basis` reset to an empty problem (NieuwProbleemGegevens) in 3D
/// mode: what the reset keeps (the units, the material factors, ...) stays as `basis` had
/// it where the file does not say otherwise; `ProgrammaModus` is "Kalvo3D". A
/// "WhichFrameMode" that says anything else stops the reading at its line (a file in the 3D
/// format with the tables of a 2D model would be neither). Groups the file lacks keep their
/// reset values; a file that ends early reads the missing values as 0.
///
/// A value that cannot be read stops the reading: the result then holds the model as far
/// as it was read and the error with its line. A unit number outside its system becomes
/// 1 and a notice. The result says whether the file held a stored 3D view. The gravity
/// constant follows the file's unit system (9.80665 in SI, 1 imperial).
ModelLeesResultaat LeesModel3D(const std::string& tekst, Model basis = Model());

/// Reads a 3D model file into `model` and returns true when the model in memory was
/// replaced by the file's content.
///
/// A file that cannot be opened (LeesFoutMelding and the file's name, with `leesFout` set; no
/// message for the safety copy "SafetyStore.k3i") changes nothing: the model, the
/// settings and `sessie` stay as they were. No folder is ever created.
///
/// As in 2D the file must be read whole before it replaces anything (ControleerModelVorm,
/// then LeesModel3D into a model of its own); a file that is no model, one cut off or one
/// with a value that cannot be read is refused with one error box naming the file and the
/// line (with `leesFout` set), and nothing changes. A 2D model file (HerkenModelSoort) is
/// refused in the same way with text 9291.
///
/// A whole file replaces the model (reset by NieuwProbleemGegevens with the user's
/// settings first); the parser's notices are shown as warnings (texts 4956, 4957). The
/// units are stored as the user's setting and a changed view direction switches off the
/// normal direction of the third axis (setting "NormaleRichtingAssen3"); a failure to
/// store them is shown in an error box, the model stays read. The default folder is the
/// file's folder, and `sessie` holds the file as Databestand with valid coordinates.
/// sessie.Orientatie3DBewaard (with Plot3DOpnieuwSchalen) tells the main window that the
/// file carried a stored 3D view; when it did not, the window opens the geometry plot.
bool LeesInvoer3D(Model& model, const std::string& bestand, bool& leesFout,
                  Instellingen& instellingen, Sessie& sessie, Shell& shell);
