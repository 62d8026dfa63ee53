#pragma once
// The safety copy. When a handler meets an unexpected error, the whole model is saved at
// once to "SafetyStore.kvi" (2D) or "SafetyStore.k3i" (3D) next to the model file when
// that folder may be written, else (a model never saved, a read-only or protected folder)
// in the user's folder ~/Documents/Kalvoran (files/uitvoermap.h; never the program's data or
// start folder, nor the folder a portal or another file was last saved in), the settings
// record that this happened, and a self-closing notice
// tells the user that the data was saved and will be loaded again at the next start. The
// main window's timer writes the same copy every 150 s, silently and marked as not
// after an error, so that it is never reloaded by itself.
//
// Settings sub-key "SafetyStore": "SafetyStoreHappened" ("1" only for a copy that was
// written after an error), "2_3_Dimensional" (the program mode) and "Filename" (the full
// path of the copy).

#include <cstdint>
#include <functional>
#include <string>

#include "files/uitvoermap.h"

class Model;
class Shell;
struct Instellingen;
struct Sessie;

/// The model-file writers and readers the safety copy uses (the 2D and 3D input files).
/// The program uses StandaardModelBestanden(); tests pass their own.
struct ModelBestanden {
  /// Writes the model to the path; true when the file was written. Shows nothing when
  /// the flag (show errors) is false and the shell is silent.
  std::function<bool(const Model&, const std::string&, bool, Instellingen&, Shell&)> Schrijf2D, Schrijf3D;
  /// Reads the model from the path; true when the model was replaced by the file.
  std::function<bool(Model&, const std::string&, Instellingen&, Sessie&, Shell&)> Lees2D, Lees3D;
};

/// SchrijfInvoer2D, SchrijfInvoer3D, LeesInvoer2D and LeesInvoer3D.
ModelBestanden StandaardModelBestanden();

/// The file name of the safety copy: "SafetyStore.kvi" in 2D ("Kalvo2D"), else
/// "SafetyStore.k3i".
std::string VeiligheidsBestandsNaam(const std::string& programmaModus);

/// The folder of the safety copy of the model whose file is `modelPad` ("" for a model
/// without a file), with a separator at its end: the model file's folder when it may be
/// written, else the user's folder. Only named, not made: for what is shown.
std::string VeiligheidsMapNaam(const std::string& modelPad, const UitvoerMappen& mappen = uitvoerMappen());

/// The full path of the safety copy: its name in UitvoerMap(the model file's folder), the
/// user's folder being made when it is the one.
std::string VeiligheidsBestandsPad(const std::string& programmaModus, const std::string& modelPad,
                                   const UitvoerMappen& mappen = uitvoerMappen());

/// Saves the model as the safety copy. `naFout`: after an error (warning sound when
/// warning sounds are on, the settings marked for a reload at the next start, and the
/// notice), or false for the periodic save (silent, never reloaded).
/// When the copy cannot be written beside the model (its disk is full, the file there is
/// held or read-only), it is written into the user's folder (mappen.Gebruiker) instead,
/// and the settings name that file; the default folder stays as it was.
/// The copy counts as written only when the writer succeeded: a failed copy is never
/// marked for a reload, and after an error the notice then says that the data could NOT
/// be saved. A second error within the 8 s of an open notice saves again without a second
/// notice. Never throws and never shows a box.
void VeiligheidsOpslag(bool naFout, const Model& m, Instellingen& instellingen,
                       const Sessie& sessie, Shell& shell, const ModelBestanden& bestanden,
                       const UitvoerMappen& mappen = uitvoerMappen());

/// The argument of the most recent safety save whose copy was written.
bool SafetyStoreHappened();

/// Forgets the open notice (the next error shows a fresh one). For tests and for a
/// notice the user closed.
void VergeetVeiligheidsNotitie();

/// One tick (6 s) of the main window's safety timer: while the model has more than one
/// node and at least one bar the counter in the session grows by 6000 ms and the gauge
/// shows it as a share of 150 s; past 150 s the copy is written silently and the counter
/// starts again. Returns true when a copy was written.
bool VeiligheidsOpslagTik(const Model& m, Instellingen& instellingen, Sessie& sessie, Shell& shell,
                          const ModelBestanden& bestanden, const UitvoerMappen& mappen = uitvoerMappen());

/// At program start: when the settings say that a copy was written after an error, the
/// copy of the program mode they name is read, and the model takes that mode; a copy that
/// cannot be read leaves the model and its mode as they were. When the read succeeded the
/// user is told so (warning box, text 5171 with the file name) and true is returned (the
/// start window is then skipped). The mark is cleared in any case, so that a copy is
/// offered once. Never throws.
bool HerlaadVeiligheidsKopie(Model& m, Instellingen& instellingen, Sessie& sessie, Shell& shell,
                             const ModelBestanden& bestanden);
