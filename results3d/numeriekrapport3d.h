#pragma once
// The numeric result report of a calculated 3D model (".kvs", `SchrijfUitvoerStaven3D`):
// for every chosen base load case and load combination, bar by bar, the forces along the
// bar in its local axes, the St. Venant and warping torsion, the subgrade pressures of a
// bar on elastic bedding, the extreme forces and, when asked, the displacements along the
// bar (`SchrijfUitvoerStaaf3D`). Rich text or plain text by the setting RTFUitvoer, with
// the line primitives of reportlines/rapportregels.h; numbers in scientific or fixed form by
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
// With stress calculation every bar gets the stress and unity-check section
// (results3d/spanningsectie3d.h), or in a model with reinforced-concrete data the
// reinforcement section (results3d/wapeningsectie3d.h). The earthquake case (base case AantalBasisBelastingen + 1
// while earthquake loading is on) and the combinations that hold it can be chosen when
// the earthquake results of the run are given. Errors met inside the checks are told once
// per report.
//
// The unity quick scan (`SchrijfUnityQuickScan3D`) runs the same per-case report in memory,
// keeps the largest unity check of every bar and case, and writes the summary of
// reportlines/unityquickscan.h.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "reportlines/rekenverslag.h"
#include "reportlines/unityquickscan.h"

class Model;
namespace nr3d {
class Regels;
}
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
  /// The division of the bars into elements that gave those factors: the report says how
  /// finely it divided them and in how many analyses, and beside each factor that the
  /// lowest may be too high when the division reached its limit before they converged.
  DelingVerslag AlfaCrDeling;
};

/// What the writer tells while it works: the case or combination being written (the
/// wait notice) and, after each bar, the running number of bars written.
struct NumeriekeVoortgang3D {
  std::function<void(const std::string& melding)> Melding;
  std::function<void(int stavenGeschreven)> Staaf;
  /// Whether the case being written holds the earthquake case (the wait notice then asks
  /// for patience, text 4836).
  std::function<void(bool aardbeving)> Geduld;
};

/// Checks the lists of `keuze` against the results before anything is written: the
/// chosen cases and combinations (`perGeval`), the envelope lists (`omhullenden`; the
/// combination list only when the model has more than one combination) and the bars. The
/// earthquake case, and a combination that names it, need earthquake results that fit.
/// Throws OngeldigeResultaatVraag3D, also for a model changed since its calculation.
void ControleerUitvoerKeuze3D(const Model& m, const Resultaten3D& r, const NumeriekeUitvoerKeuze3D& keuze,
                              bool perGeval, bool omhullenden);

/// The path as the heads of the report show it: every backslash doubled.
std::string VerdubbelBackslash(const std::string& pad);

/// The number of divisions per bar of the report: 400 with displacements, else 200.
int AantalPuntenUitvoer3D(const NumeriekeUitvoerKeuze3D& keuze);

/// The date line of the report head: text 3309, "dddd/d mmmm/yyyy", text 4129,
/// "hh.nn", a blank and text 4130, with English weekday and month names.
std::string DatumRegel3D(int taalOffset, std::time_t tijd);

/// The whole report as text (UTF-8), for the file `bestandsNaam` (shown in the head with
/// every backslash doubled). `datum`: the date line ("" now). `unity`, when given, receives
/// the largest unity check of every bar and case written; `meldingen` the errors met
/// inside the checks, each once. Throws OngeldigeResultaatVraag3D (before writing
/// anything) when a chosen case, combination or bar is not in the results, the model no
/// longer matches them, or the earthquake case (or a combination holding it) is chosen
/// without the earthquake results of the run.
std::string UitvoerStaven3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                                 const NumeriekeUitvoerKeuze3D& keuze, const std::string& bestandsNaam,
                                 const std::string& datum = {}, const NumeriekeVoortgang3D& voortgang = {},
                                 UnityMaxima* unity = nullptr, std::vector<std::string>* meldingen = nullptr);

/// The choices with the critical load factors the report's checks need: when the
/// eigenvalue buckling check is on, stresses are calculated without reinforcement and the
/// caller gave none, they are computed for every case and combination. False (the user
/// told why through the shell) when that computation failed.
bool VulKritiekeFactoren3D(const Model& m, const Resultaten3D& r, NumeriekeUitvoerKeuze3D& keuze, Shell& shell);

/// Writes the report to `pad`. Returns false, writing nothing, when another program
/// holds the file (the user is told which, text 4081, 223 or 1444 with the path) or the
/// critical load factors could not be computed. The errors met inside the checks are
/// told in one message. Throws what UitvoerStaven3DTekst throws, and FileError when the
/// file cannot be written (the old file then stays as it was).
bool SchrijfUitvoerStaven3D(const std::string& pad, const Model& m, const Resultaten3D& r,
                            const Instellingen& instellingen, const NumeriekeUitvoerKeuze3D& keuze, Shell& shell,
                            const NumeriekeVoortgang3D& voortgang = {}, UnityMaxima* unity = nullptr);

/// The unity quick scan: runs the per-case report of `keuze` without envelopes and
/// displacements in memory, collecting the largest unity check of every bar and case
/// (the earthquake case after the entered base cases), and writes the summary to `pad`.
/// Returns false, writing nothing, when the file may not be written or the report could
/// not run (the user told why).
bool SchrijfUnityQuickScan3D(const std::string& pad, const Model& m, const Resultaten3D& r,
                             const Instellingen& instellingen, const NumeriekeUitvoerKeuze3D& keuze, Shell& shell,
                             const NumeriekeVoortgang3D& voortgang = {});
