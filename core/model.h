#pragma once
// The one model: every table, count, record and model-level switch, under their domain
// names. The record types and the constants
// (VrijeWaarde, Tekens..., Formaat..., ProgrammaVersie, ...) are in core/modeltypes.h.
//
// Engine functions take a Model by reference; windows reach the program's one instance
// through model(). The default member initialisers are the values at program start:
// every count 0, every table empty, and the typed initial values listed there.
// NieuwProbleemGegevens resets a model to an empty problem; InitialiseerGegevens is the
// reset plus the start-up extras, run once by the main window.
//
// Index comments (see core/modeltypes.h): "[node−1]" row = number − 1; "[node]" row = the
// number, row 0 never read; "[case−1]" base-case number − 1; "len" the length the model-file
// readers set (n = AantalKnopen, m = AantalStaven, c = AantalBasisBelastingen). A reader of a
// table relies only on rows 0..count−1 (or 1..count); an input window may add a spare row.
//
// Not here (ARCHITECTURE.md): the results of a calculation (end forces, displacements,
// reactions, eigenvalues, renumbering, the work array MatrixSingle, AlgemeneMethode,
// NietLinear) live in the calculation's own object; the user's settings in Instellingen
// (core/instellingen.h); the main window's session state in Sessie (core/sessie.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/modeltypes.h"
#include "core/sessie.h"

/// The machine epsilon of double precision by repeated halving: 2^−52.
double MachineEpsilon();

class Model {
 public:
  // =====================================================================================
  // mode, counts, nodes, bars, supports, connections
  // =====================================================================================

  /// "Kalvo2D" (plane frames) or "Kalvo3D" (space frames). A reset leaves it unchanged.
  std::string ProgrammaModus = "Kalvo2D";

  /// Units of measure, model state: [0] 1 SI / 0 imperial; [1] sub-choice
  /// (SI 1 kN-m, 2 kN-mm, 3 N-m, 4 N-mm; imperial 1 lb-in, 2 lb-ft). A reset keeps them.
  std::array<unsigned char, 2> Eenheden{1, 1};

  // Counts (values after a reset in the comments).
  int AantalKnopen = 0;              // nodes; reset 0
  int AantalStaven = 0;              // bars; reset 0
  int AantalBasisBelastingen = 0;    // base load cases; reset 1
  int AantalCombinaties = 0;         // load combinations; reset 0
  int AantalSchijven = 0;            // discs (2D); reset 0
  int AantalVerendeKnopen = 0;       // spring-supported nodes; reset 0
  int AantalBeddingStaven = 0;       // bars on elastic bedding; reset 0
  int AantalGekoppeldeKnopen = 0;    // tied node pairs (2D); reset 0
  int AantalInvloedslijnen = 0;      // influence lines (2D), at most 50; reset 0
  int AantalLastStelsels = 0;        // loads of the influence-line load train; reset 1

  // Copies of counts while a calculation adds nodes and bars (not in the file).
  int AantalKnopenOrigineel = 0;
  int AantalStavenOrigineel = 0;
  int AantalBasisBelastingenGelezen = 0;  // base cases as read from the file

  // Node and bar geometry.
  std::vector<std::vector<double>> KnoopCoordinaten;   // [node−1][axis]; len n rows of 2 (X, Y) or 3 (X, Y, Z) [L]
  std::vector<std::array<int, 2>> StaafKnopen;          // [bar−1][end]; len m; end 0 node I, end 1 node J (1-based)
  std::vector<std::vector<double>> KnoopCoordinatenOrigineel;  // copy as KnoopCoordinaten (2D reader, influence lines)
  std::vector<std::array<int, 2>> StaafKnopenOrigineel;        // copy as StaafKnopen (influence lines)

  // Supports and prescribed displacements: sentinel = free, other = prescribed (0 fixed).
  std::vector<std::vector<double>> Opleggingen;  // [node][dir], row 0 never read; len n+1 rows of 3 (X, Y, rot) or 6 (X, Y, Z, rX, rY, rZ)
  std::vector<bool> RolOplegging;                // [node−1]; len n+1; 2D
  TKrachtsverdeling RolHoek;                     // [node], row 0 never read; len n+1; 2D roll angle [rad]
  std::vector<std::vector<double>> OpleggingenKopie;      // working copy of the support window, as Opleggingen
  std::vector<std::vector<double>> OpleggingenOrigineel;  // [node]; len n+1; saved copy
  TKrachtsverdeling RolHoekOrigineel;                     // [node]; len n+1; saved copy

  // Bar-end connections.
  std::vector<TStaafAansluitingen> StaafAansluitingen;           // [bar−1]; len m+1; 2D
  std::vector<TStaafAansluitingen> StaafAansluitingenKopie;      // working copy of the connection window
  std::vector<TStaafAansluitingen> StaafAansluitingenOrigineel;  // copy kept by the influence lines
  SC3DP Scharniercodes3D;                                        // [bar−1]; len m+1; 3D hinge codes

  // Eccentric connections (global axes) [L].
  std::vector<std::vector<double>> Excentriciteiten;  // [bar−1][comp]; 2D len m+1 rows of 4 (XI, YI, XJ, YJ); 3D len m rows of 6
  bool Excentriciteiten2DAanwezig = false;
  bool Excentriciteiten3DAanwezig = false;
  std::vector<std::vector<double>> ExcentriciteitenOrigineel;  // [bar−1]: copy

  // Node deviations (initial imperfections of the geometric non-linear calculation).
  std::vector<std::vector<double>> Imperfecties;  // [node−1][axis]; len n rows of 2 or 3 [L]
  bool ImperfectieAangegeven = false;             // "Marked deviaton"
  bool ImperfectiesToepassen = true;              // "DeviationsApplied"

  // =====================================================================================
  // bar properties and model-wide property switches
  // =====================================================================================

  TStEig StEig;
  TKnikEnKip2D KnikEnKip2D;
  TOntwerpOptie OntwerpOptie;

  bool EigenGewichtBerekenen = false;        // "SelfWeightCalculation"; reset true
  double ZwaartekrachtHoek = 0;              // 2D angle of gravity with X [deg]; reset 90
  bool ZwaartekrachtPositief = false;        // 3D: gravity in the positive axis direction
  char ZwaartekrachtRichting = 'Z';          // 3D: axis letter of gravity
  bool SpanningsBerekening2D = false;
  bool SpanningsBerekening3D = false;
  bool SpanningsControleElastisch = true;
  bool KnikControleElastisch = false;
  bool KnikControleEC3 = false;
  bool KnikControleEC5 = false;
  bool SpanningsControleEC5 = false;
  bool WapeningsBerekening2D = false;
  bool Wapening3DAanwezig = false;
  bool MomentVerschuiving2D = true;
  bool MomentVerschuiving3D = true;
  bool MateriaalfactorenEurocode = true;     // "AccordingToEuroCode"
  bool MateriaalfactorenNEN = false;         // "AccordingToDutchCode"; reset true
  double MateriaalfactorNEN1 = 0.72, MateriaalfactorNEN2 = 1.2, MateriaalfactorNEN3 = 1.15,
         MateriaalfactorNEN4 = 0.735, MateriaalfactorNEN5 = 0.035, MateriaalfactorNEN6 = 1.4,
         MateriaalfactorNEN7 = 2.5;
  double MateriaalfactorEC1 = 1.0, MateriaalfactorEC2 = 1.5, MateriaalfactorEC3 = 1.0,
         MateriaalfactorEC4 = 1.15, MateriaalfactorEC5 = 0.18, MateriaalfactorEC6 = 0.15;
  double HoekDwarskrachtWapening = 90.0;     // [deg]
  double HoekDrukdiagonaal = 45.0;           // [deg]
  bool DraadStavenAanwezig = false;
  bool DwarskrachtVervorming3D = false;      // "ShearDeformationCalculation"

  /// Working value of the current bar's modulus of elasticity; reset 2.1e8.
  double EModulus = 0;

  // =====================================================================================
  // load cases, combinations and loads
  // =====================================================================================

  std::vector<std::string> BasisBelastingTeksten;  // [case] (element 0 never read); len c+1
  int AantalBasisBelastingenZonderVoorspanning = 0;  // 2D: cases before the two prestress cases; 0 none
  int HuidigBasisBelastingGeval = 0;               // run-time: case − 1 shown by windows and plots
  std::vector<std::string> CombinatieTeksten;      // [comb] (element 0 never read); len AantalCombinaties+1
  TBereik AantalBasisBelastingenInCombinatie;      // [comb−1]; len AantalCombinaties+1
  std::vector<std::vector<int>> CombinatieBasisBelastingen;  // [comb−1][j]: base-case numbers (1-based)
  std::vector<std::vector<double>> CombinatieFactoren;       // [comb−1][j]: factors

  // Node loads: k = 3(node−1)+d in 2D (Fx, Fy, M), 6(node−1)+d in 3D (Fx, Fy, Fz, Mx, My, Mz).
  std::vector<std::vector<double>> KnoopBelastingen;     // [case−1][k]; len c+1 rows of 3n+1 (2D) / 6n+1 (3D) [F, F·L]
  std::vector<std::vector<bool>> KnoopBelastingAanwezig; // same shape, 2D
  TBereik AantalKnoopBelastingen;                        // [case−1]

  // The five 2D bar-load kinds: [case−1], len c+1; counts per case [case−1], len c+1.
  std::vector<TStaafMomentBelasting> StaafMomentBelastingen;
  TBereik AantalMomentBelastingen;
  std::vector<TStaafVerdeeldeBelasting> StaafVerdeeldeBelastingen;
  TBereik AantalVerdeeldeBelastingen;
  std::vector<TStaafBlokBelasting> StaafBlokBelastingen;
  TBereik AantalBlokBelastingen;
  std::vector<TStaafDriehoekBelasting> StaafDriehoekBelastingen;
  TBereik AantalDriehoekBelastingen;
  std::vector<TStaafPuntBelasting> StaafPuntBelastingen;
  TBereik AantalPuntBelastingen;

  TempBel2D TemperatuurBelastingen2D;
  TBereik AantalTemperatuurBelastingen;            // [case−1]
  WilStaafBelTypN WillekeurigeBelastingen2D;
  std::vector<bool> WillekeurigeBelastingAanwezig; // [case−1]; len c+1

  // 3D bar loads.
  TVerdeeldeStaafBel3D VerdeeldeBelastingen3D;
  std::vector<std::array<int, 3>> AantalPuntlasten3D;                // [case−1]: count in X, Y, Z
  std::vector<std::array<std::vector<Puntlast3D>, 3>> Puntlasten3D;  // [case−1][dir 0..2][k−1]
  TempBel3D TemperatuurBelastingen3D;             // [case−1][bar−1]; allocated (c+1) × (m+1)
  bool TemperatuurBelasting3DAanwezig = false;
  TTempBel3DUndoRedo TempBel3DUndoRedo;
  TWilBel3D WillekeurigeBelastingen3D;            // [case−1]
  bool WillekeurigeBelasting3DAanwezig = false;

  TMobielLaststelsel MobielLaststelsel;           // 3D moving loads (not in the file)
  TAardbeving Aardbeving;                         // 3D earthquake data (and its results)

  // =====================================================================================
  // springs, bedding, ties, masses, discs, influence lines, prestress
  // =====================================================================================

  VerendeKnopenTyp VerendeKnopen;                 // per spring [k], k = 1..AantalVerendeKnopen
  BeddingConstant Bedding;                        // entries [k] from 0, len AantalBeddingStaven
  bool BeddingAanwezig = false;
  NGekoppeldeKNP GekoppeldeKnopen;                // [k], k = 1..AantalGekoppeldeKnopen; element 0 unused
  bool GekoppeldeKnopenAanwezig = false;
  bool GekoppeldeKnopenBerekenen = false;
  std::vector<std::vector<double>> KnoopMassas;   // [node−1]; 2D len n+1 rows of 2 (m, J); 3D len n rows of 4 (m, Jx, Jy, Jz)
  bool MassasAanwezig = false;

  // Discs (2D walls), all [disc−1].
  std::vector<TypeKnopenSchijven> SchijfKnopen;               // outline polygon
  std::vector<std::vector<TypeKnopenSchijven>> SchijfGaten;   // holes
  std::vector<int> SchijfNetFijnheid;                         // mesh coarseness
  std::vector<bool> SchijfNetAanStaven;                       // mesh connected to the bars
  std::vector<TypeSchijfEigenschappen> SchijfEigenschappen;
  std::vector<TypePlotDriehoekenMesh> SchijfNetten;
  std::vector<TypeSchijfKnopenTotaal> SchijfKnopenTotaal;
  bool SchijvenBerekenen = false;                             // "CalculateShearWalls"
  bool SchijfNetGegenereerd = false;
  bool SchijvenVlakspanning = true;                           // plane stress

  // Influence lines (2D).
  InvloedslijnenTypeN2D Invloedslijnen;                       // [k], k = 1..AantalInvloedslijnen
  std::vector<std::array<double, 3>> InvloedslijnLastStelsel; // [k], k = 1..AantalLastStelsels; col 1 place [L], col 2 size [F]
  bool OmgekeerdeLooprichting = false;
  int AantalPuntenInvloedslijn = 10;                          // 3..1000

  // Prestress (2D).
  bool VoorspanningAanwezig = false;
  TEigenschappenVoorsp EigenschappenVoorsp;
  std::vector<TVoorspanningKabelTyp> VoorspanKabels;          // [bar−1][kind 1..4]; len m
  TKrimpRelaxatie KrimpRelaxatie;
  std::vector<std::array<bool, 5>> VoorgespannenStaven;       // [bar−1][kind 1..4]; len m
  std::vector<TGroottePlaatsHoekToelichting> VoorspanNormaalKracht;  // [bar−1]; len m
  std::vector<TExtraWapBijVoorspanning> ExtraWapeningVoorspanning;   // [bar−1]; len m
  bool ExtraWapeningAanwezig = false;

  // =====================================================================================
  // calculation choice and analysis settings
  // =====================================================================================

  bool StatischeBerekening = false;          // 2D static; reset true
  bool StatischeBerekening3D = false;        // 3D static; reset true
  bool GeometrischNietLineair2D = false;
  bool GeometrischNietLineair3D = false;
  bool GeconcentreerdeMassamatrix = false;   // lumped mass matrix
  double AfbreekCriterium = 1e-5;
  double VermenigvuldigingsfactorNietLineair = 1.0;
  bool BezwijkBerekeningNietLineair = false;
  double OndergrensVermenigvuldiger = 1.0;
  double BovengrensVermenigvuldiger = 2.0;
  int NietLineairBasisBelastingGeval = 1;
  bool PlastischeScharnierenBerekenen = false;
  bool AlleenPlastischeAansluitingen = false;
  bool NormaalkrachtAfhankelijkeScharnieren = false;
  bool KnikEigenwaardenBerekenen = false;    // 3D buckling eigenvalues
  double ZwaartekrachtVersnelling = 9.80665; // [L/s²] (SI 9.80665, imperial 1; set with the units)
  bool AlphaCrBerekend = false;              // run-time

  // Plot and view settings stored with the model.
  double MinXCoordRaster = 0, MaxXCoordRaster = 0, MinYCoordRaster = 0, MaxYCoordRaster = 0;
  double StepXRaster = 0, StepYRaster = 0;   // reset 0, 10, 0, 10, 1, 1
  double SnapGrootte = 0;                    // snap distance of the 2D input [L]; reset 0.1
  bool RasterZichtbaar = false;              // run-time; reset true
  std::array<int, 3> RasterLijnen{10, 10, 10};  // 3D lattice divisions X, Y, Z
  ::PlotLayout3D PlotLayout3D;               // the stored 3D view ("&SetUpsPlotLayout")
  bool KijkrichtingGewijzigd = false;
  double SchaalFactorVervorming = 0;         // run-time; reset 50
  double WereldMinX = 0, WereldMaxX = 0, WereldMinY = 0, WereldMaxY = 0;  // run-time [L]

  // The job's header text: lines separated by one CR ("&HeaderText").
  std::string KopTekst;
  /// Message scratch text; a reset empties it.
  std::string MeldingTekst;

  // Working globals of the model declarations (not in the model files).
  TBereik GekozenNummers;                    // numbers written by the node-list parser
  int GekozenStaaf = 0;                      // the bar (1-based) of the per-bar output
  double StaafLengte = 0;                    // length of the current bar, offsets included [L]
  std::vector<std::array<int, 2>> ScharnierStaven;  // [k]: bar, 1 hinge at I / 2 at J / 3 both
  int AantalScharnierStaven = 0;
  int AantalInklemmingen = 0;                // support statistics of the 2D solver; reset 0
  int AantalScharnierendeOpleggingen = 0;
  int AantalOverigeOpleggingen = 0;
  std::vector<TypeTekenenStaven> StavenTekenen;  // [bar−1]: the 3D plot draws the bar, in colour
  TData3Dplot Data3Dplot;                    // state of the 3D plot window
  bool VoorgeschrevenVerplaatsingenToegepast = false;
  bool InvoerGewijzigd = false;
  bool TekenenBezig = false;
  bool NieuweGeometrie3D = true;
  int KleurModus = 0;                        // 0 256 colours, 1 256 grey tones
  bool OmhullendeKiezen2D = false;
  bool AutomatischeExport = false;
  bool SectieNaarGeneratie = false;
  bool BerekeningOnoplosbaar = false;
  bool BasisBelastingGekozen = false;        // the plot shows a base case (not a combination)
  TEnveloppesGrafisch EnveloppesGrafisch;
  TWapening3D Wapening3D;                    // working data of the 3D reinforcement evaluation

  // Further working globals that other subsystems keep with the model
  // (none is in the model file; the reset does not touch them unless stated).
  int AantalGekozenNummers = -1;             // index of the last entry of GekozenNummers, −1 none
  int GekozenBasisBelastingGeval = 0;        // 1-based: the base case of the result evaluation
  int GekozenCombinatie = 0;                 // 1-based: the combination of the result evaluation
  double CombinatieFactor = 0;               // the factor of the current combination term
  int AantalSchijfKnopen = 0;                // frame nodes plus disc mesh nodes of a 2D model
  bool Puntlasten3DAanwezig = false;         // some base case holds a 3D point load
  bool MobieleLastGegenereerd = false;       // the moving-load window generated loads
  bool VoorspanningWizardGekozen = false;    // the prestress wizard was chosen in the bar-load chooser
  bool WaardenOpSchermTonen = false;         // 3D result values at the mouse (else per-bar window)
  int GemarkeerdeKnoop = 0;                  // node to highlight during one repaint (with KnoopMarkeren)
  bool KnoopMarkeren = false;
  int GemarkeerdeStaaf = 0;                  // bar (1-based) to highlight in the 2D plot
  bool StaafMarkeren = false;
  int GemarkeerdeStaaf3D = 0;                // bar to highlight in the 3D plot
  bool StaafMarkeren3D = false;

  // 3D plot window flags held with the model.
  bool Plot3DOpnieuwSchalen = false;
  bool Orientatie3DBewaard = false;
  bool OrientatieNietHerstellen3D = true;
  bool NieuweOogHoekTonen3D = false;
  bool KnikvormTonen3D = false;

  // Output choices of the numeric report: lists of case and
  // combination numbers in typed order, entries 0..count; a count of −1 means none.
  bool BasisBelastingenUitvoeren = false;
  bool CombinatiesUitvoeren = false;
  bool OmhullendeBasisUitvoeren = false;
  bool OmhullendeCombinatiesUitvoeren = false;
  bool VerplaatsingenUitvoeren = false;
  bool WelvingUitvoeren = false;
  TBereik UitvoerBasisBelastingen;
  TBereik UitvoerCombinaties;
  TBereik UitvoerOmhullendeBasis;
  TBereik UitvoerOmhullendeCombinaties;
  TBereik UitvoerStaven;
  int AantalUitvoerBasisBelastingen = -1;
  int AantalUitvoerCombinaties = -1;
  int AantalUitvoerOmhullendeBasis = -1;
  int AantalUitvoerOmhullendeCombinaties = -1;
  int AantalUitvoerStaven = -1;

  /// Values below it count as zero in diagrams and reports: the machine epsilon.
  double NulTolerantie = MachineEpsilon();
  /// The base of the window scaling: 1080, replaced at start-up by the
  /// height of the screen.
  int OntwerpSchermHoogteForms = OntwerpSchermHoogteFormsStart;
};

/// Resets the model to an empty problem: counts, texts, every table
/// emptied, options and flags to their reset values; also the few user settings
/// the reset sets (KnopenPlotten, StavenPlotten, WaardenPlotten, Beeldvullend,
/// NormaleRichtingAssen, SnapStaaf). Keeps ProgrammaModus, Eenheden, AfbreekCriterium,
/// the material factors and every other value the reset does not name. Step 1 (freeing
/// calculation results) belongs to the calculation's object and step 6 (safety-copy
/// counter, main-window flags) to the caller.
void NieuwProbleemGegevens(Model& m, Instellingen& s);

/// NieuwProbleemGegevens, then the start-up extras: the non-linear factor 1.0
/// and one-element tables so that windows can index case 1 of an empty model. The caller
/// also clears Sessie::OmhullendenAangeklikt and the deviation generator's inputs.
void InitialiseerGegevens(Model& m, Instellingen& s);

/// The program's one model, settings and session, for windows (engine code takes them
/// as arguments).
Model& model();
Instellingen& instellingen();
Sessie& sessie();
