#pragma once
// The numeric result report of a calculated 3D model (".kvs", `SchrijfUitvoerStaven3D`):
// for every chosen base load case and load combination, bar by bar, the forces along the
// bar in its local axes, the St. Venant and warping torsion, the subgrade pressures of a
// bar on elastic bedding, the extreme forces and, when asked, the displacements along the
// bar (`SchrijfUitvoerStaaf3D`). Rich text or plain text by the setting RTFUitvoer, with
// the line primitives of core/rapportregels.h; numbers in scientific or fixed form by
// UitvoerEmachtFormaat.
//
// The report is written from the results in memory, never during a calculation, and
// replaces the file in one step (a temporary file renamed over it), so a failure leaves
// the previous report whole. It ends with text 1775 and, in rich text, the closing brace,
// unless an envelope report is to be appended (`OmhullendeVolgt`): then the document is
// left open for that report to close; it is never closed twice.
//
// The headings 1764, 1771 (+ case), 1772, 1773 (+ combination) and 1656 are the texts by
// which the report editor places the per-bar pictures (report/rapportkoppen.h).
//
// Not in this report yet: the stress and unity-check section and the reinforcement
// section of a model with stress calculation (a bar then gets one line saying so), the
// earthquake case (this program calculates no response spectrum yet) and the critical
// load factors unless the caller gives them.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class Model;
struct AardbevingResultaten;
class Resultaten3D;
class Shell;
struct Instellingen;

/// What the numeric-output window chose. Numbers are 1-based, in the order typed.
struct NumeriekeUitvoerKeuze3D {
  bool BasisBelastingenUitvoeren = false;
  bool CombinatiesUitvoeren = false;
  bool VerplaatsingenUitvoeren = false;  ///< displacement tables (400 divisions instead of 200)
  bool WelvingUitvoeren = false;         ///< torsion tables of bars with restrained warping
  /// An envelope report appends to this file and closes the document itself.
  bool OmhullendeVolgt = false;
  /// Envelopes over a list of base cases and over a list of combinations.
  bool OmhullendeBasisUitvoeren = false;
  bool OmhullendeCombinatiesUitvoeren = false;
  std::vector<int> UitvoerBasisBelastingen;
  std::vector<int> UitvoerCombinaties;
  std::vector<int> UitvoerStaven;
  std::vector<int> UitvoerOmhullendeBasis;
  std::vector<int> UitvoerOmhullendeCombinaties;
  /// The earthquake results of the same run (null: none; the earthquake case can then
  /// not be chosen).
  const AardbevingResultaten* Aardbeving = nullptr;
  /// Printed points per bar asked (held to 3 .. the number of divisions).
  int AantalSneden = 10;
  /// The elastic critical load factors α_cr per base case and per combination, when the
  /// buckling analysis computed them (empty: no such lines).
  std::vector<double> AlfaCr, AlfaCrComb;
};

/// What the writer tells while it works: the case or combination being written (the
/// wait notice) and, after each bar, the running number of bars written.
struct NumeriekeVoortgang3D {
  std::function<void(const std::string& melding)> Melding;
  std::function<void(int stavenGeschreven)> Staaf;
};

/// The number of divisions per bar of the report: 400 with displacements, else 200.
int AantalPuntenUitvoer3D(const NumeriekeUitvoerKeuze3D& keuze);

/// The date line of the report head: text 3309, "dddd/d mmmm/yyyy", text 4129,
/// "hh.nn", a blank and text 4130, with English weekday and month names.
std::string DatumRegel3D(int taalOffset, std::time_t tijd);

/// The whole report as text (UTF-8), for the file `bestandsNaam` (shown in the head).
/// `datum`: the date line ("" now). Throws OngeldigeResultaatVraag3D (before writing
/// anything) when a chosen case, combination or bar is not in the results, or the model
/// no longer matches them.
std::string UitvoerStaven3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                                 const NumeriekeUitvoerKeuze3D& keuze, const std::string& bestandsNaam,
                                 const std::string& datum = {}, const NumeriekeVoortgang3D& voortgang = {});

/// Writes the report to `pad`. Returns false, writing nothing, when another program
/// holds the file (the user is told which, text 4081, 223 or 1444 with the path). Throws
/// what UitvoerStaven3DTekst throws, and FileError when the file cannot be written (the
/// old file then stays as it was).
bool SchrijfUitvoerStaven3D(const std::string& pad, const Model& m, const Resultaten3D& r,
                            const Instellingen& instellingen, const NumeriekeUitvoerKeuze3D& keuze, Shell& shell,
                            const NumeriekeVoortgang3D& voortgang = {});
