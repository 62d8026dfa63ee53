#pragma once
// What the model-file parsers LeesModel2D and LeesModel3D give back: the model as far as
// the file could be read, what the reader put right on the way, and why it stopped when
// it stopped early. The parsers show nothing; LeesInvoer2D and LeesInvoer3D show these to
// the user.

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"

/// Something the reader put right while reading, for the user to check.
struct LeesMelding {
  enum class Soort {
    EenheidNummer,  ///< a unit number outside its system, read as 1 (texts 4956, 4957)
  };
  Soort soort = Soort::EenheidNummer;
  int Regel = 0;   ///< the 1-based line of the value
  int Waarde = 0;  ///< the value as it stood in the file
  bool SI = true;  ///< EenheidNummer: the unit system it was read for (SI 1..4, imperial 1..2)
};

/// The user's text of a notice in the language of `taalOffset` (10000, 20000, 30000):
/// text 4956, " [kN,m]" or " [lb,in]", text 4957.
std::string MeldingTekst(const LeesMelding& melding, int taalOffset);

/// A failure as the error box names it: the class name and the message.
struct FoutBeschrijving {
  std::string KlasseNaam;  ///< "EInOutError", "ERangeError", "EOutOfMemory", ...
  std::string Boodschap;   ///< "Invalid numeric input", "Range check error", ...
};

/// Why reading stopped.
struct LeesFout {
  int Regel = 0;           ///< the 1-based line of the file where reading failed
  std::string Verwacht;    ///< what the reader expected there; "" when the failure was not a value
  FoutBeschrijving Fout;   ///< the failure itself
  /// "line 12: a real number expected (EInOutError: Invalid numeric input)".
  std::string Tekst() const;
};

struct ModelLeesResultaat {
  /// The model read, complete when `Fout` is empty; else as far as the file was read, with
  /// the rest as the reset left it. Its gravity constant follows the file's unit system.
  Model model;
  /// What the reader put right, in the order of the file.
  std::vector<LeesMelding> Meldingen;
  /// Why reading stopped early; empty when the whole file was read.
  std::optional<LeesFout> Fout;
  /// 2D: sizing the support, connection and node-load tables after reading failed (the
  /// error box with location tag 118); the tables are as far as they came.
  std::optional<FoutBeschrijving> AfrondFout;
  /// 3D: the file held a stored 3D view (&SetUpsPlotLayout), which the 3D plot window
  /// takes instead of computing one.
  bool WeergaveGelezen = false;

  bool Volledig() const { return !Fout.has_value(); }
};

/// The text (UTF-8) of a model file's bytes, as the readers take it:
/// - Windows-1252 bytes are converted to UTF-8; a file that begins with the UTF-8 byte-order
///   mark (an editor saved it so) is UTF-8 after the mark, and the mark is dropped (bytes
///   after it that are no valid UTF-8 are taken as Windows-1252 after all);
/// - a file whose lines end at a lone CR (and that has no LF at all) gets LF line ends, so
///   that it reads as the same file with CR LF or LF line ends would.
std::string ModelTekstUitBytes(const std::string& bytes);

/// Which kind of model file a text is, by the sections only one kind writes.
enum class ModelBestandSoort {
  Onbekend,  ///< neither kind's own sections (an old or a cut-down file)
  TweeD,     ///< a 2D file (".kvi"): "&ConcentratedMasses", "&Tyings", "&Prestress present", ...
  DrieD,     ///< a 3D file (".k3i"): "&SetUpsPlotLayout", "&EarthQuake_data", "&Graphical Setup"
};
ModelBestandSoort HerkenModelSoort(const std::string& tekst);

/// Checks the form of a model file's text (UTF-8) before it is parsed, so that a file that
/// is no model, or a model cut off, is never read as far as it goes: the first line must be
/// the identity line (blanks around it allowed), and a section opened by a line starting
/// with "&" must be closed by its "&End" line before the text ends and before a line that
/// names another section of the format. The first fault, with
/// its 1-based line and what was expected there; nothing when the form holds. An empty text
/// fails on line 1. The parsers themselves stay tolerant of missing groups and sections.
std::optional<LeesFout> ControleerModelVorm(const std::string& tekst);

/// The text of a read that stopped: "line 12: a real number expected (EInOutError: Invalid
/// numeric input)", or without a class "line 1: ... expected"; a failure outside the text
/// (no line) gives its class and message alone.
std::string LeesFoutTekst(const LeesFout& fout);
