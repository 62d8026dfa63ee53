#pragma once
// The error box that every event handler shows when it catches an exception: the
// exception's class name, text 4940 (" error raised, with message: "), the message and
// one ending fixed per handler (nothing, a location tag such as "(25)" or "C", the
// advice text 4466 or, for the model-file readers and the DXF import, text 4938).
//
//   catch (const std::exception& e) {
//     VeiligheidsOpslag(true, ...);                          // when the handler saves
//     ToonFoutBox(shell, instellingen, e, FoutEinde::Locatie(25));
//   }

#include <exception>
#include <stdexcept>
#include <string>

class Shell;
struct Instellingen;

/// The common base of the program's own exceptions: a message and the class name that
/// the error box shows (e.g. "EConvertError"). Derived classes pass their own name.
class EKalvoFout : public std::runtime_error {
 public:
  explicit EKalvoFout(const std::string& boodschap, std::string klasseNaam = "Exception")
      : std::runtime_error(boodschap), klasseNaam_(std::move(klasseNaam)) {}
  const std::string& KlasseNaam() const noexcept { return klasseNaam_; }

 private:
  std::string klasseNaam_;
};

/// A text that cannot be read as a number, a date, a value of the expected kind.
class EConvertError : public EKalvoFout {
 public:
  explicit EConvertError(const std::string& boodschap) : EKalvoFout(boodschap, "EConvertError") {}
};

/// A file that cannot be read or written.
class EInOutError : public EKalvoFout {
 public:
  explicit EInOutError(const std::string& boodschap) : EKalvoFout(boodschap, "EInOutError") {}
};

/// The class name the error box shows for an exception: the name an EKalvoFout carries;
/// for the standard exceptions the name of the matching failure of the program
/// (std::bad_alloc "EOutOfMemory", std::ios_base::failure "EInOutError",
/// std::invalid_argument "EConvertError", std::out_of_range "ERangeError",
/// std::overflow_error "EOverflow", std::underflow_error "EUnderflow"); for any other
/// class its own unqualified name (ERegistryException stays ERegistryException).
std::string FoutKlasseNaam(const std::exception& e);

/// The ending of an error box, fixed per handler.
class FoutEinde {
 public:
  enum class Soort { Geen, Tag, Advies, NietAllesGelezen };
  /// No ending.
  static FoutEinde Geen() { return FoutEinde(Soort::Geen, {}); }
  /// The location tag "(n)" that identifies the handler, written without a blank.
  static FoutEinde Locatie(int n) { return FoutEinde(Soort::Tag, "(" + std::to_string(n) + ")"); }
  /// The location tag of one capital letter ("A" to "I"), written without a blank.
  static FoutEinde Letter(char c) { return FoutEinde(Soort::Tag, std::string(1, c)); }
  /// Text 4466: " If the program behaves strangely from now than store data and restart
  /// the program".
  static FoutEinde Advies() { return FoutEinde(Soort::Advies, {}); }
  /// Text 4938: " It is possible that not all the data is read, do check this!!".
  static FoutEinde NietAllesGelezen() { return FoutEinde(Soort::NietAllesGelezen, {}); }

  Soort soort() const { return soort_; }
  const std::string& tag() const { return tag_; }

 private:
  FoutEinde(Soort s, std::string t) : soort_(s), tag_(std::move(t)) {}
  Soort soort_;
  std::string tag_;
};

/// The text of the error box in the language of `taalOffset` (10000, 20000, 30000).
std::string FoutBoxTekst(const std::exception& e, int taalOffset, const FoutEinde& einde);

/// Shows the error box (error icon, one OK button). With `foutGeluid` (the model-file
/// readers and writers and the DXF import) the error sound plays first when warning
/// sounds are on.
void ToonFoutBox(Shell& shell, const Instellingen& instellingen, const std::exception& e,
                 const FoutEinde& einde, bool foutGeluid = false);
