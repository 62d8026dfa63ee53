#pragma once
// The 2D model file (".kvi"): the writer SchrijfInvoer2D, the parser LeesModel2D and the
// reader LeesInvoer2D, which opens the file, parses it and shows what the parser found.
//
// The file is CP1252 text with CR LF line ends: the identity line, then twenty sections
// in a fixed order ("&HeaderText" ... "&Prestress present"), each closed by "&End".
// Reals stand in the 23-character R form, integers unpadded, switches as Y/N or 1/0; the
// concentrated masses use the fixed F form. The reader recognises every group by its
// label and keeps the reset values for groups that are missing, so older files and files
// written by earlier versions read as far as they go.

#include <string>

#include "model/model.h"
#include "modelfiles/leesresultaat.h"

class Shell;
struct Instellingen;
struct Sessie;

/// The text of the 2D model file of `model` (UTF-8, every line ended by CR LF), exactly
/// as SchrijfInvoer2D puts it on disk before the conversion to CP1252. The model is not
/// changed: a table shorter than its count is written as its freshly sized rows
/// (model/tabellenopmaat.h).
std::string InvoerTekst2D(const Model& model);

/// Writes the whole 2D model to `bestand` (a full path) and returns true when the file
/// was written. The file is replaced atomically: a failure leaves the previous file whole.
/// Refusals, each reported whatever `foutenTonen` says, and false returned:
/// - a name longer than the file system allows (ControlePadLengte names the limit);
/// - a file held by another program or not writable: text 1444;
/// - a full disk: text 9297 and the file's name;
/// - a file that cannot be created or replaced (missing folder, no rights): text 1445.
/// Any other failure while writing shows the error box (class name, text 4940, message)
/// only when `foutenTonen`; the safety store passes false. With `foutenTonen`, a name with
/// the 3D extension ".k3i" or a file that holds a 3D model (HerkenModelSoort) is written
/// over only when the user says Yes to text 9287 (Enter says no; false, nothing written).
/// Warning sounds follow
/// instellingen.GeluidBoodschap. After a write, instellingen.DefaultDirectory is the
/// file's folder (with its trailing separator).
bool SchrijfInvoer2D(const Model& model, const std::string& bestand, bool foutenTonen,
                     Instellingen& instellingen, Shell& shell);

/// Parses the text of a 2D model file (UTF-8, converted from the file's Windows-1252)
/// into a model. Shows nothing, asks nothing, touches no settings and no file.
///
/// The model starts as `basis` reset to an empty problem (NieuwProbleemGegevens): what
/// the reset keeps (the units, the material factors, the break-off criterion, ...) stays
/// as `basis` had it where the file does not say otherwise. Groups the file lacks keep
/// their reset values; a file that ends early reads the missing values as 0.
///
/// A value that cannot be read stops the reading: the result then holds the model as far
/// as it was read and the error with its line. A unit number outside its system becomes
/// 1 and a notice. After reading, also after a read that stopped early: the program mode
/// is "Kalvo2D", the support, connection and node-load tables are sized to the counts,
/// and the gravity constant follows the file's unit system (9.80665 in SI, 1 imperial).
ModelLeesResultaat LeesModel2D(const std::string& tekst, Model basis = Model());

/// Reads a 2D model file into `model` and returns true when the model in memory was
/// replaced by the file's content.
///
/// With `berichtenTonen` the user is first asked whether the model in memory may be
/// replaced (text 280); No changes nothing. A name that is too long (ControlePadLengte) or
/// a file that cannot be opened (LeesFoutMelding: 1443 when it is not there, permission
/// denied, ...; with the file's name and `leesFout` set; no
/// message for the safety copy "SafetyStore.kvi") also changes nothing: the model,
/// `sessie.Databestand` and the default folder stay as they were. No folder is ever
/// created.
///
/// The file must be read whole before it replaces anything: its form is checked first
/// (ControleerModelVorm: the identity line, every section closed) and then it is parsed
/// by LeesModel2D into a model of its own. A file that is no model, one cut off, one
/// with a value that cannot be read, or one whose tables cannot be sized is refused with
/// one error box naming the file and the line (with `leesFout` set); nothing changes.
/// A 3D model file (HerkenModelSoort) is refused in the same way with text 9290.
///
/// A whole file replaces the model (reset by NieuwProbleemGegevens with the user's
/// settings first); the parser's notices are shown as warnings (a unit number outside its
/// system: texts 4956, 4957). The model is then in 2D mode, its units are stored as the
/// user's setting, the default folder is the file's folder, and `sessie` holds the file
/// as Databestand, valid coordinates and the model as not yet saved; the main window
/// reacts to these.
bool LeesInvoer2D(Model& model, const std::string& bestand, bool& leesFout,
                  bool berichtenTonen, Instellingen& instellingen, Sessie& sessie,
                  Shell& shell);
