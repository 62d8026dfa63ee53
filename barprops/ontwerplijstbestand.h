#pragma once
// Design-list files: the candidate sections of the design option saved to and read from
// ".DesignList" (2D) and ".DesignList3D" (3D) files, and a standard steel-section library
// (".Section") read as a design list.
//
// The files are CP1252 text with CR LF line ends. Labels are compared after trimming;
// numbers are the model files' 23-character reals, one blank apart; flags "Y" or "N".
// Section values are held in library units: cm2, cm4, cm3 and dm6 (10^-6 m6) in an SI
// file, in2, in4, in3 and in6 in an imperial one, whatever the model's unit pair. Shape
// dimensions are in mm (SI) or in (imperial).
//
// Reading never writes half a list: a file is parsed into a DesignLijstGelezen, its count
// checked against its content and every number read, and only then taken over by
// NeemOntwerpLijstOver. A file of the other unit system is converted (its notice 2906 or
// 2907 is handed back); the model's own unit system never changes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/modeleigenschappen.h"
#include "texts/foutbox.h"

class Model;
class Shell;
class TextFileWriter;

/// A design-list file that cannot be used; what() names the file and the line.
class OntwerpLijstFout : public EKalvoFout {
 public:
  explicit OntwerpLijstFout(const std::string& tekst) : EKalvoFout(tekst, "OntwerpLijstFout") {}
};

/// A list read from a file, not yet in the model.
struct OntwerpLijstGelezen {
  /// The model's design option with the list fields (count, descriptions, values, active
  /// marks and, as far as the file holds them, the Eurocode 3 shape data and family flags)
  /// replaced; the switches as they were.
  TOntwerpOptie Lijst;
  /// 2D Eurocode 5 block: inertia out of the plane and torsion constant per entry (0-based).
  bool MetEC5 = false;
  std::vector<double> TraagheidUitvlak, TorsieTraagheid;
  /// 2D partial factors γM0, γM1, γM2 when the file holds them.
  std::optional<std::array<double, 3>> Gamma;
  /// The unit-system notice to show (2906, 2907, 2908), 0 for none.
  int Melding = 0;
};

/// The name a chosen save name gives: the folder stays, the name up to its first "." is
/// kept and ".DesignList" (2D) or ".DesignList3D" (3D) appended. Beams.txt and
/// Beams.old.DesignList give Beams.DesignList; Liste gives Liste.DesignList.
std::string OntwerpLijstBestandsNaam(const std::string& gekozen, bool drieD);

/// The file text of the model's 2D (3D) design list, the model's own unit system in line 1.
TextFileWriter OntwerpLijst2DTekst(const Model& m);
TextFileWriter OntwerpLijst3DTekst(const Model& m);

/// Reads a design list (the CP1252 bytes of file `naam`) for the model `m`. Throws
/// OntwerpLijstFout naming the line when the file is not a design list, ends early or
/// holds a value that is not a number. The 3D reader also takes the older layout without
/// count (description and ten numbers per entry; both ratios 1.0, every entry active).
OntwerpLijstGelezen LeesOntwerpLijst2D(const std::string& bytes, const Model& m, const std::string& naam);
OntwerpLijstGelezen LeesOntwerpLijst3D(const std::string& bytes, const Model& m, const std::string& naam);

/// A section library read as a design list: one active entry per section with its
/// Eurocode 3 shape data, the list's family flags from the library's family. 2D: strong
/// axis in the plane, the weak-axis inertia as the inertia out of the plane. Throws
/// OntwerpLijstFout with the library reader's message.
OntwerpLijstGelezen LeesBibliotheekAlsOntwerpLijst(const std::string& bytes, const Model& m, const std::string& naam,
                                                   bool drieD);

/// Takes a read list into the model: the design option's list fields, the 2D Eurocode 5
/// arrays and partial factors when read, and every bar marked as adjustable.
void NeemOntwerpLijstOver(Model& m, const OntwerpLijstGelezen& g);

/// Open command of the design-list page: reads `pad` (a library when `bibliotheek`),
/// shows its unit notice through `shell` and takes the list over. Throws OntwerpLijstFout
/// (the model unchanged) or FileError.
void OpenOntwerpLijst(Model& m, const std::string& pad, bool drieD, bool bibliotheek, Shell& shell, int taalOffset);

/// Save command: writes the model's list atomically to `pad`. Throws FileError.
void BewaarOntwerpLijst(const Model& m, const std::string& pad, bool drieD);

/// Every per-entry array of `o` (values, descriptions, marks and Eurocode 3 data) sized to
/// `Aantal` + 1, keeping what is there and filling with zero.
void MaatOntwerpLijst(TOntwerpOptie& o);
