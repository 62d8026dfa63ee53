#pragma once
// The command "Berekening starten" (menu item BerekeningStarten, tool button ToolButton5):
// the only way into a calculation. It closes the report editor and the progress window,
// refuses while any other window is open (so that nothing edits the model while it is
// calculated), has the model saved (an example is calculated without a file), runs the
// input checks, and opens the start dialog StartBerekeningVenster whose OK runs the
// calculation.
//
// The main window calls it as
//   BerekeningStartenClick(*this);
// the overload with an explicit StartOpdrachtOmgeving serves tests and other callers.

#include <functional>
#include <optional>
#include <string>

class Document;
class QMdiArea;
class Shell;
struct VensterDiensten;
class HoofdVenster;
struct Sessie;

/// The model has a file of its own that may be written (opened or saved under its name, not
/// an example): a changed model is saved there again without asking for a name, by Save
/// (F3) and by the calculation start (F8) alike.
bool HeeftEigenModelBestand(const Sessie& s);

struct StartOpdrachtOmgeving {
  Shell* shell = nullptr;
  /// The document calculated, handed to the start dialog; while its road runs a
  /// calculation the command refuses. Must outlive the dialog.
  Document* document = nullptr;
  QMdiArea* werkblad = nullptr;
  /// The window services, handed to the start dialog; may be null (none asked).
  const VensterDiensten* diensten = nullptr;
  /// The save dialog: the proposed path (beside the model, or in the user's folder when the
  /// model's folder may not be written); gives the path to write, or nothing when cancelled.
  /// The path has the extension of the model's dimension, a chosen protected folder is
  /// replaced by the examples folder in the user's folder (with a warning) and an existing
  /// file has been agreed to be written over (the main window: HoofdVenster::VraagModelOpslagPad).
  /// A folder or file that cannot be written is refused here, naming why.
  std::function<std::optional<std::string>(const std::string& voorstel)> vraagOpslagNaam;
  /// The main window's model path without extension (read and written); may be null.
  std::string* FilenameBestandExclExtensie = nullptr;
  /// Refreshes the caption after the model got a name. May be empty.
  std::function<void()> updateMainform;
  /// The model was saved under a new name (the recent-file list). May be empty.
  std::function<void(const std::string& pad)> naOpslaan;
  /// Handed to the start dialog: whether the output menu offers a window after the
  /// calculation (the notice points there only then). May be empty: no notice.
  std::function<bool()> uitvoerMenuBruikbaar;
  /// Menu state after a calculation with results. May be empty.
  std::function<void()> naStatischeBerekening;
  /// The command's final step in the main window (units locked, input marked as changed).
  /// Runs after every start that was not refused. May be empty.
  std::function<void()> eindStap;
};

enum class StartUitkomst {
  Geweigerd,       ///< other windows open, or a calculation runs: nothing happened
  NietOpgeslagen,  ///< the model has no file (save cancelled or failed)
  InvoerFouten,    ///< the input checks stopped it (the input-error window lists why)
  DialoogOpen,     ///< the start dialog is open
  Fout,            ///< an exception: the safety copy was written
};

StartUitkomst BerekeningStartenClick(const StartOpdrachtOmgeving& omgeving);

/// The same for the program's main window: its shell, calculation road, workspace, save
/// dialog, caption, menus and units lock.
StartUitkomst BerekeningStartenClick(HoofdVenster& hoofdvenster);
