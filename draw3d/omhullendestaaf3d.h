#pragma once
// The envelopes of one 3D bar over a list of base cases or combinations, and the 3D pages of
// the envelope window: the moments page (Mx, My, Mz) and the forces page (N, Vy, Vz), each
// envelope a yellow band between its smallest and largest line; the stress page (the
// largest and the smallest fibre stress against the bar's limits), the unity-check page
// and, for a concrete model, the bending reinforcement of the four faces.
//
// The lines are those of results3d/omhullenden3d.h (`Omhullenden3D`) at every one of the 200
// divisions: the forces, stresses and unity checks of the same evaluation as the 3D report
// (a combination is the factored sum, the earthquake case its straight lines), the
// reinforcement from the same per-point design. Nothing is evaluated a second time here.
//
// The list may hold numbers the model does not: an entry 0 or above the count of base cases
// (the earthquake case included) or combinations is skipped. Painting reads only and shows
// no box: a check or design that fails writes its message on the page. Positions are
// fractions of the picture's width W and height H, rounded half to even; F is the general
// font size.

#include <array>
#include <string>
#include <vector>

#include "draw3d/staafdiagram3d.h"
#include "results3d/omhullenden3d.h"

struct TEnveloppesGrafisch;

/// The pages of the envelope window of a 3D model.
enum class OmhullendePagina3D { Momenten, Krachten, Spanningen, UnityCheck, Wapening };

/// The quantity tabs of the envelope window of a 3D model, as text numbers: 1852 "Moments"
/// and 1853 "Forces"; with the stress calculation and no reinforcement data 766
/// "Stresses" (elastic or timber check) and 1835 "Unity check"; with reinforcement data
/// and no earthquake loading 2067 "Reinforcement".
std::vector<int> OmhullendeTabs3D(const Model& m);

/// The page that tab `tab` shows (a tab beyond the list shows the moments).
OmhullendePagina3D OmhullendePaginaKeuze3D(const Model& m, int tab);

/// The envelope tab that shows what tab `tab` of the per-bar window shows (KwantiteitTabs3D,
/// draw3d/staafdiagram3d.h): the tab of the same quantity, the reinforcement tab for the
/// shear reinforcement; 0 (the moments) when the envelopes have no such tab.
int OmhullendeTabVanKwantiteitTab3D(const Model& m, int tab);

/// The entries of `lijst` that name a base case (`basis`, the earthquake case included) or
/// a combination of the model, in their order; the others are skipped.
std::vector<int> GeldigeGevallen3D(const Model& m, bool basis, const std::vector<int>& lijst);

/// The base cases or combinations chosen for the graphical envelopes: the first entries of
/// the record's list, as many as its count says (never more than the list holds).
std::vector<int> GekozenGrafischeOmhulling(const TEnveloppesGrafisch& g, bool basis);
/// The list of the force pages: while graphical envelopes are shown (`g.EnveloppesAfbeelden`)
/// the chosen ones (GekozenGrafischeOmhulling); else the window's list `eigen`.
std::vector<int> KrachtGevallen3D(const TEnveloppesGrafisch& g, bool basis, const std::vector<int>& eigen);

/// The envelopes of one bar.
struct OmhullendeStaaf3D {
  int Staaf = 0;
  bool Basis = true;
  static constexpr int AantalPunten = Omhullenden3D::n;
  double StaafLengte = 0;  ///< [L]
  double StapLengte() const { return StaafLengte / AantalPunten; }
  /// N, Vy, Vz, Mx, My, Mz [F, F·L]; stresses [N/mm² or lb/in²]; reinforcement [mm²] of the
  /// faces above, under, left and right. A point no case reached holds 0 in both lines.
  std::array<OmhullendeLijn3D, 6> Krachten;
  /// The extremes of the six forces over the cases, between the points too
  /// (`Omhullenden3D::Uitersten`; [force][0 min, 1 max]); 0 when no case was added.
  std::array<std::array<double, 2>, 6> Uitersten{};
  OmhullendeLijn3D Spanning, Unity;
  /// The smallest and largest stress and unity check over the cases, between the points
  /// too (`Omhullenden3D::UitersteSpanning`, `UitersteUnity`; [0 min, 1 max]); 0 when no
  /// value was formed.
  std::array<double, 2> UitersteSpanning{}, UitersteUnity{};
  std::array<OmhullendeLijn3D, 4> Wapening;
  bool Geldig = true;        ///< every case's distribution was formed (else text 2023)
  bool AardbevingLaatst = false;  ///< base cases, the last one the earthquake case
  std::vector<std::string> Fouten;  ///< messages of checks or designs that failed, each once
  /// Per axis (0 y, 1 z) the messages (WapeningMelding) of designs that could not be made.
  std::array<std::vector<int>, 2> WapeningMeldingen;
};

/// Which lines `VulOmhullendeStaaf3D` forms.
enum class OmhullendeDeel3D { Krachten, Controles, Wapening };

/// The envelopes of bar `staaf` over the valid entries of `gevallen` (base cases or
/// combinations) at all 201 points: the forces, the stresses and unity checks (when the
/// model forms them), or the reinforcement. Throws what the distribution throws for a bar
/// the results do not hold.
OmhullendeStaaf3D VulOmhullendeStaaf3D(const StaafDiagramBron3D& bron, bool basis, const std::vector<int>& gevallen,
                                       int staaf, OmhullendeDeel3D deel);

/// What the window passes to a page.
struct OmhullendeOpties3D {
  int tab = 0;
  std::string TekstComb;      ///< the case list as typed, with its comma
  bool emacht = false;        ///< numbers in the scientific format
  bool kleurverloop = true;   ///< text areas and title bands filled
  bool arceren = true;        ///< the band of the reinforcement panels
  int taalOffset = 20000;
  std::string bestandsNaam;   ///< the short name of the model file
};

/// What a page leaves for its window and the tests.
struct OmhullendeUitkomst3D {
  OmhullendePagina3D pagina = OmhullendePagina3D::Momenten;
  int banden = 0;     ///< bands drawn
  int nullijnen = 0;  ///< panels whose two lines are 0 everywhere (text 4891)
  std::vector<std::string> fouten;
};

/// The force title of the forces page (`"[kN]"`, `"[N]"`, `"[lb]"` or empty) and the moment
/// suffix of the moments page (" [kN.m]  **" ... " [lb.ft]  **", or empty), by unit system
/// and number.
std::string KrachtEenheidOmhullende3D(const Model& m);
std::string MomentSuffixOmhullende3D(const Model& m);

/// The title of the unity-check page by the check switches: 3330, 3331, 3332, 3333, 3334 or
/// 3335, with " (" + text 5198 + ")" when the general method is used (not with 3334).
/// `klein` is set when the title takes the smaller font.
std::string UnityTitelOmhullende3D(const Model& m, int taalOffset, bool* klein = nullptr);

/// The general font size of the envelope pages for a picture of `breedte` × `hoogte` on a
/// screen `schermBreedte` wide: round((w + h) × 9 / screen), at least 7 in a vector
/// picture (`vector`) and at least 10 otherwise.
int FontGrootteOmhullenden(int breedte, int hoogte, int schermBreedte, bool vector);

/// Draws the page of `o.tab` for `e` (`PlotOmhullendeKrachten3D`, `PlotOmhullendeSpanningen3D`,
/// `PlotOmhullendeWapening3D`) on `t`, whose plot state holds the picture size.
OmhullendeUitkomst3D TekenOmhullendeVenster3D(const Model& m, const OmhullendeStaaf3D& e, const OmhullendeOpties3D& o,
                                              Tekenaar2D& t);
