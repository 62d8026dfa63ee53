#pragma once
// The numeric result report of a calculated plane frame (".kvs"): for every chosen base
// load case and load combination, bar by bar, the forces along the bar in its local axes
// (`UitvoerStaven2DTekst`), with the stresses or unity checks
// and their buckling marks at every printed point, the subgrade stress of a bar on
// elastic bedding, the extremes and check summaries, and when asked the displacements
// along the bar; then the envelopes over chosen base cases and combinations
// (`OmhullendenStaven2DTekst`). Rich text or plain text by the setting RTFUitvoer, with
// the line primitives of reportlines/rapportregels.h; numbers in scientific or fixed form by
// UitvoerEmachtFormaat. Bending moments are printed with their sign reversed.
//
// The writer takes everything it needs as arguments: the model the results belong to,
// the results, the settings and the choices of the numeric-output window. It never opens
// a window; the user is told through the Shell.
//
// The document: the per-case part leaves the rich text open exactly when the envelope
// part follows; the envelope part closes it, and starts a document of its own when no
// per-case part precedes it. The file is replaced in one step (a temporary file renamed
// over it), so a failure leaves the previous report whole and is never shown as new.
//
// A check that cannot be formed at a point prints "n.a." there; a bar whose forces
// cannot be formed (a bar on bedding without a positive stiffness, for instance) gets a
// line saying so, and the user gets one message per report.
//
// Concrete bars (results2d/betontabellen2d.h): a bar prestressed in the base case written
// gets the prestress table with its ultimate check instead of the stress table; a
// rectangular reinforced bar its forces with the shifted moment lines of its beam and its
// reinforcement table. A combination is never a prestress case. In imperial units these
// tables are replaced by a note that they need SI units.

#include <functional>
#include <string>
#include <vector>

#include "reportlines/unityquickscan.h"
#include "texts/foutbox.h"

class Model;
class Resultaten2D;
class Shell;
struct Instellingen;

/// What the numeric-output window chose. Numbers are 1-based, in the order typed.
struct NumeriekeUitvoerKeuze2D {
  bool BasisBelastingenUitvoeren = false;
  bool CombinatiesUitvoeren = false;
  bool OmhullendeBasisUitvoeren = false;
  bool OmhullendeCombinatiesUitvoeren = false;
  bool VerplaatsingenUitvoeren = false;  ///< displacement tables (400 divisions instead of 200)
  std::vector<int> UitvoerBasisBelastingen;
  std::vector<int> UitvoerCombinaties;
  std::vector<int> UitvoerOmhullendeBasis;
  std::vector<int> UitvoerOmhullendeCombinaties;
  std::vector<int> UitvoerStaven;
  /// Printed points per bar asked (held to 3 .. the number of divisions).
  int AantalSneden = 10;
};

/// The largest unity check per case and bar that the per-case report met (the unity
/// quick scan), shared with the 3D report (reportlines/unityquickscan.h).
using MaxUnity2D = UnityMaxima;

/// What the writer tells while it works: the case or combination being written (the
/// wait notice) and, after each bar, the running number of bars written.
struct NumeriekeVoortgang2D {
  std::function<void(const std::string& melding)> Melding;
  std::function<void(int stavenGeschreven)> Staaf;
};

/// A choice the results cannot answer: a case, combination or bar that is not in them, or
/// results that belong to another model.
class OngeldigeResultaatVraag2D : public EKalvoFout {
 public:
  explicit OngeldigeResultaatVraag2D(const std::string& boodschap)
      : EKalvoFout(boodschap, "OngeldigeResultaatVraag2D") {}
};

/// The number of divisions per bar of the per-case report: 400 with displacements, else
/// 200. The envelopes always take 200.
int AantalPuntenUitvoer2D(const NumeriekeUitvoerKeuze2D& keuze);

/// The envelope part follows the per-case part: an envelope over base cases is chosen, or
/// one over combinations in a model with more than one combination.
bool OmhullendeVolgt2D(const Model& m, const NumeriekeUitvoerKeuze2D& keuze);

/// The per-case part as text (UTF-8) for the file `bestandsNaam` (shown in the head).
/// `datum`: the date shown after text 1761 ("" now). It ends the document unless the
/// envelope part follows. `unity`, when given, receives the largest unity check of every
/// bar and case written. `meldingen` receives the problems met (each once), for the
/// caller to show.
std::string UitvoerStaven2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                 const NumeriekeUitvoerKeuze2D& keuze, const std::string& bestandsNaam,
                                 const std::string& datum = {}, const NumeriekeVoortgang2D& voortgang = {},
                                 MaxUnity2D* unity = nullptr, std::vector<std::string>* meldingen = nullptr);

/// Throws OngeldigeResultaatVraag2D when `r` is not the calculation of `m` as it stands or
/// `keuze` names a case, combination or bar that `r` does not hold.
void ControleerNumeriekeKeuze2D(const Model& m, const Resultaten2D& r, const NumeriekeUitvoerKeuze2D& keuze);

/// The envelope part as text; its choices are checked as ControleerNumeriekeKeuze2D does. `vervolg`: it follows a per-case part in the same document
/// (no rich-text head of its own). `datum`: the date shown after text 1761 ("" today).
std::string OmhullendenStaven2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                     const NumeriekeUitvoerKeuze2D& keuze, const std::string& bestandsNaam,
                                     bool vervolg, const std::string& datum = {},
                                     const NumeriekeVoortgang2D& voortgang = {},
                                     std::vector<std::string>* meldingen = nullptr);

/// The whole report: the per-case part when base cases or combinations are chosen, then
/// the envelopes when they follow. Throws OngeldigeResultaatVraag2D (before writing
/// anything) when a chosen case, combination or bar is not in the results.
std::string NumeriekRapport2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                   const NumeriekeUitvoerKeuze2D& keuze, const std::string& bestandsNaam,
                                   const std::string& datum = {}, const NumeriekeVoortgang2D& voortgang = {},
                                   MaxUnity2D* unity = nullptr, std::vector<std::string>* meldingen = nullptr);

/// Writes the report to `pad` and tells the user of the problems met (one message).
/// Returns false, writing nothing, when the file may not be written: another program
/// holds it (text 4081, 223 or 1444 by the editor, with the path), or its folder or the
/// file is read-only (the cause named). Throws what NumeriekRapport2DTekst throws, and
/// FileError when the file cannot be written (the old file then stays as it was).
bool SchrijfNumeriekRapport2D(const std::string& pad, const Model& m, const Resultaten2D& r,
                              const Instellingen& instellingen, const NumeriekeUitvoerKeuze2D& keuze, Shell& shell,
                              const NumeriekeVoortgang2D& voortgang = {}, MaxUnity2D* unity = nullptr);

// ---- The unity quick scan ("UnityQuickScan.OUT") -----------------------------------------

/// One bar of the summary: the case or combination with its largest unity check.
using QuickScanRegel2D = QuickScanRegel;

/// Per chosen bar, in the order chosen: the largest value over the chosen base cases
/// (the first case with it) and over the chosen combinations; the combination governs
/// only when its value is strictly larger.
std::vector<QuickScanRegel2D> QuickScanRegels2D(const MaxUnity2D& unity, const NumeriekeUitvoerKeuze2D& keuze);

/// The summary file's text: head, kind of check, one line per bar (the value red above 1,
/// green otherwise), the prestress note, the overall maximum and the end line.
/// `datum` as for the report ("" now).
std::string UnityQuickScanTekst(const Model& m, const Instellingen& instellingen, const MaxUnity2D& unity,
                                const NumeriekeUitvoerKeuze2D& keuze, const std::string& datum = {});

/// Runs the per-case report of `keuze` without envelopes and displacements in memory,
/// collecting the largest unity checks, and writes the summary to `pad`. Returns false,
/// writing nothing, when the file may not be written (the user told why).
bool SchrijfUnityQuickScan2D(const std::string& pad, const Model& m, const Resultaten2D& r,
                             const Instellingen& instellingen, const NumeriekeUitvoerKeuze2D& keuze, Shell& shell,
                             const NumeriekeVoortgang2D& voortgang = {});
