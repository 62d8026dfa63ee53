#pragma once
// What the bar-property generators share in their windows: a generation written through the
// open bar-property window (its OK checks the generated rows, its Cancel takes them back),
// ending that window with its OK before a write made elsewhere and opening it again, the
// refill of the open design-check editors, the open dialog of a standard section
// library with its preview, the steel sections on the web, and the blinking library button.

#include <QMetaObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "barprops/sectiekeuze.h"
#include "barprops/ui/eigenschappenvenster.h"
#include "numbers/eenheden.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;

class Model;
class QLineEdit;
class QPushButton;
class QWidget;
class InvoerDocument;
class Shell;

/// The bar-property window of the model's dimension, when open, ended with its OK, before
/// a write made elsewhere (the graphical input). Empty when its OK refused (its message was
/// shown and it stays open); otherwise the function that opens it again as it was (same
/// workspace, page and menu hooks), which does nothing when no window was open.
std::optional<std::function<void()>> BeeindigEigenschappenVenster(bool drieD);

/// A generation `v` of bar properties written into `m`: through the open bar-property window
/// of the dimension when there is one (EigenschappenVenster::OKEnGenereer: its OK checks the
/// generated rows as generated, and its Cancel takes the generation back), else straight
/// into `m`. False when the window's OK refused: nothing is written then.
bool GenereerInEigenschappenVenster(Model& m, bool drieD, const EigenschappenVenster::Vervanging& v);

/// What a bar-property generator showed when it closed, for its next opening on the same
/// model: the texts of its fields by objectName (the bar list apart) and the library
/// section they came from. Taken back only for that model (a new job forgets it), in the
/// units and calculation kind it was made in (its fields hold values in the model's units,
/// and their meaning follows the kind).
struct GeneratorKeuze {
  std::uint64_t model = 0;  // Model::Identiteit
  TEenheden eenheden{};
  bool statisch = false;
  std::map<QString, QString> velden;
  std::optional<BibliotheekKeuze> staal;
  bool staalProfiel = false;
  double IMomUitvlak = 0;
};
/// The texts of every line field of `venster` but `lijst`, by objectName.
std::map<QString, QString> VeldTeksten(const QWidget* venster, const QLineEdit* lijst);
/// Puts the texts back into the line fields of `venster` of those names.
void ZetVeldTeksten(QWidget* venster, const std::map<QString, QString>& teksten);
/// Whether `k` was taken of this model as it is now (same model, units and kind).
bool KeuzeGeldt(const GeneratorKeuze& k, const Model& m, bool statisch);

/// The bars a generation over `lijst` writes: its numbers up to the first below 1.
std::set<int> GegenereerdeStaven(const std::vector<int>& lijst);

/// A generation of bar properties refused because the bar-property window's OK refused:
/// said (text 9163), after the window's own message or a question answered No.
void MeldGeneratieGeweigerd(Shell& shell);

/// `generator` closes with the open bar-property window of its dimension: the connection, or
/// none when no such window is open.
QMetaObject::Connection VolgEigenschappenVenster(QWidget* generator, bool drieD);

/// What a refusal of a range generation does: an error box and nothing written (the 3D
/// limit stresses), or a warning for each refused value while the values accepted are
/// written (the 2D range generators).
enum class BereikWeigering { FoutSchrijftNiets, WaarschuwingSchrijftDeRest };

/// A generation over a range of bars through the bar-property window of its dimension.
/// `genereer(model, aantal, staven)` writes the range into a model and gives its refusals,
/// the count written and (when asked) the bars it writes. Run first on a trial copy of `m`:
/// every refusal is said (with the message sound) as `weigering` says; with
/// FoutSchrijftNiets a refusal writes nothing. Then the generation is written through the
/// open bar-property window (GenereerInEigenschappenVenster), whose OK checks those bars as
/// the generation writes them and leaves the others to its own OK; when it refuses, the
/// refusal is said (MeldGeneratieGeweigerd). The count written, and in `staven` the bars
/// written; none when nothing was written for a refusal.
std::optional<int> GenereerViaEigenschappenVenster(
    Model& m, bool drieD, Shell& shell, BereikWeigering weigering,
    const std::function<std::vector<std::string>(Model&, int&, std::set<int>*)>& genereer,
    std::set<int>* staven = nullptr);

/// The row of a range generator's buttons at the foot of `kolom`: "&Generation" (BitBtn1,
/// text 429, the default button) and "Close" (BitBtn2, text 364) at its right.
void MaakGeneratieKnoppen(QWidget* generator, QBoxLayout* kolom, QPushButton*& genereer, QPushButton*& sluit);

/// A range generator made: Enter chooses its default button, it takes its size (scaled as
/// the user's window scaling asks) and its stored place (settings section `sectie`).
void PlaatsBereikGenerator(QWidget* generator, const char* sectie);

/// "&Standard steel sections" of a design-check editor: the generator of the model's
/// dimension opened anew with its library command run at once, and Eurocode 3 data marked
/// present. A generation refills the editor (VernieuwOntwerpGegevensVensters).
void OpenGeneratorMetBibliotheek(InvoerDocument& document, Shell& shell);

/// The design-check editors that are open refilled from the model (InitierenWaarden).
void VernieuwOntwerpGegevensVensters();

/// The main window (the owner of the generators), or null.
QWidget* HoofdVensterWidget();

/// Shows a bar-property generator just made: at its stored place, else beside the open
/// bar-property window of its dimension (not at the screen's corner over the main menu
/// bar), else centred over the main window; raised.
void ToonGenerator(QWidget* generator, bool drieD);

/// The open dialog of a standard section library, in the folder SectionsDirectory, with
/// the preview window beside it; `titel` the dialog's title text. Empty when cancelled;
/// otherwise the chosen file, whose folder becomes SectionsDirectory.
QString KiesSectieBibliotheek(QWidget* ouder, int titel);

/// Indents the heading lines `koppen` of a section picker as far as the text of its list
/// `lijst` stands inside the list's frame, so that the headings start where the lines do.
void KoppenBovenLijst(const QComboBox* lijst, std::initializer_list<QLabel*> koppen);

/// Opens the address of the setting "SteelSectionsAddress" (sub-key "Internet") with the
/// desktop. False, after error box 1121, when there is no address or it cannot be opened.
bool OpenStaalWebpagina(Shell& shell);

/// Keeps only the characters of a real number in `veld` as it is typed; `daarna` runs after.
void FilterGetalVeld(QLineEdit* veld, std::function<void()> daarna = {});

/// The unit `eenheid` in column 2 of the last row of `rooster` (after a field placed there
/// by VeldRijen::Plaats); nothing for an empty unit.
void EenheidAchter(QGridLayout* rooster, const QString& eenheid);

/// The library button blinks once a second: red and blue by turns.
void LaatKnipperen(QPushButton* knop);
