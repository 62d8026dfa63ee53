#pragma once
// What the 2D (.kvi) and 3D (.k3i) model files share: the value forms of their lines and
// the reader's rules for lines, values and labelled groups.
//
// A model file is plain text: sections opened by a line starting with "&" and closed by
// "&End"; inside a section a label line names the values that follow on value lines. The
// files carry no version number: a reader recognises every group by its trimmed label and
// leaves what it does not find as the reset left it.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tabelelement.h"

class Model;
class Shell;
struct Instellingen;

namespace modelbestand {

/// The first line of every model file, 2D and 3D.
inline constexpr const char* IdentiteitsRegel = "Kalvoran program by Hedwar Tamrode.";

// ---- Value forms of the writers --------------------------------------------------------

/// R: a real in 23 characters, 15 significant digits, four-digit exponent; a blank or
/// '-' ahead. 1.1e28 -> " 1.10000000000000E+0028".
std::string R(double x);

/// F: three decimals right-aligned in 12 characters (the concentrated masses). A value
/// that three decimals would not carry exactly (0.0004 would become 0.000, 1/3 would lose
/// its digits) is written in the R form instead, which every reader takes in this place
/// as well, so that no mass is lost or changed by saving.
std::string F(double x);

/// I: an integer, unpadded.
std::string I(long long n);

/// YN: "Y" or "N".
inline std::string YN(bool b) { return b ? "Y" : "N"; }

/// B: "1" or "0".
inline std::string B(bool b) { return b ? "1" : "0"; }

/// n blanks.
inline std::string Blanco(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

/// A text of the model (a description, a note) as it goes on its one file line: a line
/// break inside it would split the line and shift every line after it, so CR and LF
/// become blanks. Everything else is kept as it is.
std::string EenRegel(std::string_view tekst);

/// The folder part of a file name, up to and including its last path separator ('/' or
/// '\'); "" when it has none.
std::string MapDeel(const std::string& bestand);

/// The file name without its folder.
std::string NaamDeel(const std::string& bestand);

// ---- Table access ----------------------------------------------------------------------

/// An index of the model's tables from a count of the model; a negative one lies past
/// every end.
inline std::size_t Ix(int i) {
  return i < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(i);
}

/// An element as the writers read it. The writer never changes the model: a short table
/// is written as if the missing elements were zero, false or empty.
using ::Elem;

/// Gives the table `rijen` rows of `kolommen` elements (the readers size their tables so).
template <class T>
void Rijen(std::vector<std::vector<T>>& t, int rijen, int kolommen) {
  t.resize(Ix(rijen));
  for (auto& r : t) r.resize(Ix(kolommen));
}

// ---- Writing ---------------------------------------------------------------------------

/// Gathers a model file's text, every line ended by CR LF, and writes the sections that
/// the 2D and the 3D file hold alike. Never changes the model.
class SchrijverBasis {
 public:
  explicit SchrijverBasis(const Model& m) : m_(m) {}
  std::string Tekst() && { return std::move(tekst_); }

  void Identiteit() { L(IdentiteitsRegel); }
  /// &HeaderText: the header on one file line, its lines separated by single CRs.
  void Kop();
  /// &LoadCases. `zonderVoorspanningRegel`: the group with the number of base cases
  /// without prestressing follows the number of base cases (2D only).
  void Belastinggevallen(bool zonderVoorspanningRegel);
  /// &BeamConnections.
  void Staven();

 protected:
  void L(const std::string& regel) {
    tekst_ += regel;
    tekst_ += "\r\n";
  }
  /// The groups of the geometrically non-linear calculation in &SetUps, from the
  /// break-off criterion to the load multipliers; `richtingen` (2 or 3) deviations a node.
  void NietLineairBlok(int richtingen);

  const Model& m_;
  std::string tekst_;
};

/// Saves a model file: the path is checked, a file in use is left alone, then the text of
/// `tekst` (UTF-8) replaces the file in one step as Windows-1252. Refusals go to `melding`
/// with their sound; an error while the text is made goes there in an error box when
/// `foutBoxTonen`. On success the file's folder becomes the default folder. False when
/// nothing was written.
bool SchrijfModelBestand(const std::string& bestand, const std::function<std::string()>& tekst,
                         Shell& melding, bool foutBoxTonen, Instellingen& instellingen,
                         Shell& shell);

// ---- Reading ---------------------------------------------------------------------------

/// Removes every character with a code up to 32 (blanks, tabs, control characters) at
/// both ends.
std::string Trim(std::string_view s);

/// True when the trimmed line equals the label, letter case included.
inline bool IsLabel(std::string_view regel, std::string_view label) { return Trim(regel) == label; }

/// Reads a model file's text (UTF-8 in memory) by the rules every model reader follows:
/// - A line ends at CR LF or at a lone LF; a CR that is not followed by LF is not part of
///   the line. At the end of the text a line reads as "".
/// - A number is the next token: blanks, tabs and line ends before it are skipped, so a
///   value may stand on a later line; the token runs to the first character with a code
///   up to 32. A token that is no number throws EInOutError "Invalid numeric input". At
///   the end of the text a number reads as 0.
/// - After the last value of a value line, RegelEinde skips the rest of that line.
class Lezer {
 public:
  explicit Lezer(std::string tekst);

  /// The next line without its line end; "" at the end of the text.
  std::string Regel();
  /// The next line with every lone CR inside it kept (a header text keeps its lines).
  std::string RegelMetCR();
  /// Skips the rest of the current line, its line end included.
  void RegelEinde();

  /// The next token as an integer (32-bit, optional sign).
  int Int();
  /// The next token as a real (decimal point, optional exponent).
  double Real();
  /// The next token is "Y" (a switch letter inside a value line).
  bool YNWaarde();

  /// A Y/N line: true when the next line, trimmed, is exactly "Y".
  bool YNRegel() { return Trim(Regel()) == "Y"; }
  /// A B line: true when its integer is 1; the rest of the line is skipped.
  bool BRegel() {
    const bool b = Int() == 1;
    RegelEinde();
    return b;
  }
  /// An integer alone on its line.
  int IntRegel() {
    const int n = Int();
    RegelEinde();
    return n;
  }
  /// A real alone on its line.
  double RealRegel() {
    const double x = Real();
    RegelEinde();
    return x;
  }

  /// A count read from the file: an integer from 0 up to what a file of this size could
  /// hold. Anything else throws ERangeError "Range check error", so that a damaged count
  /// cannot ask for more memory than there is.
  int Aantal();
  /// The same check for a count that is already in the model.
  int Aantal(int n) const;
  /// Throws ERangeError when a table of `aantal` elements is larger than any model file
  /// could fill (counts multiplied by counts).
  static void ControleerTabel(double aantal);
  /// Throws ERangeError when `aantal` items of at least `bytesPerStuk` bytes each could not
  /// all stand in this file: for the tables that take much memory per item.
  void ControleerInBestand(double aantal, double bytesPerStuk) const;

  bool Einde() const { return positie_ >= tekst_.size(); }

 private:
  std::string Token(std::size_t maxLengte);
  std::string tekst_;
  std::size_t positie_ = 0;
  std::size_t limiet_;
};

/// Reads one section by the group rule: a line is read; `groepen` tries the section's
/// groups on it in the order the writer writes them, each group that matches reading its
/// values and then the next line into `regel`; when the line that is left is "&End" or
/// empty (the end of the text gives an empty line) the section is done, otherwise that
/// line is dropped and the next one is tried.
void LeesSectie(Lezer& lezer, const std::function<void(std::string& regel)>& groepen);

/// &HeaderText: the header's lines stand separated by CRs on one file line; every line is
/// trimmed and ended with a CR into `kopTekst`. An empty line ends the header as "&End"
/// does.
void LeesKop(Lezer& lezer, std::string& kopTekst);

/// The value of the "UnitNo" group: a unit number outside 1..4 (SI, `si`) or 1..2 is
/// warned about through `shell` and read as 1.
int LeesEenheidNr(Lezer& lezer, bool si, const Instellingen& instellingen, Shell& shell);

/// The values of a "BaseLoads  MultiplyingFactor" group: for combination `k` (1-based)
/// its base cases and factors, one pair a line, as many as the model's count for it.
void LeesCombinatieGevallen(Lezer& lezer, Model& m, int k);

/// &BeamConnections after its label: the column titles, node I and J of every bar, the
/// rest of the section.
void LeesStaven(Lezer& lezer, Model& m);

/// Shows the busy cursor for as long as it lives.
class BezigCursor {
 public:
  explicit BezigCursor(Shell& shell);
  ~BezigCursor();
  BezigCursor(const BezigCursor&) = delete;
  BezigCursor& operator=(const BezigCursor&) = delete;

 private:
  Shell& shell_;
};

/// Throws ERangeError when `index` is outside 0..grootte-1: a count in a damaged file
/// that a fixed table cannot hold.
void ControleerIndex(std::size_t index, std::size_t grootte);

}  // namespace modelbestand
