#pragma once
// Where the report editor's picture buttons put their plots. Each button searches the
// section headings that the input echo and the solvers wrote (the current language's
// texts, case-sensitive, as the writers wrote them) and gives, in order, the places right
// after them with the picture that belongs there: the geometry after the input heading,
// the loads of each base load case after their echo headings, the results of each base
// case and combination after their result headings (with an envelope after the last one),
// the mode shapes, the influence lines, and the per-bar diagrams of a numeric report.
//
// Positions count characters of the editor's text (UTF-16 code units, one for every
// paragraph end and one for every picture already in it). They all refer to the text as
// it was before the button ran: the caller inserts the pictures from the last place to
// the first, so that every place stays where it was found and pictures at one place keep
// their order.
//
// A heading that is not found skips its picture without a message. A missing case heading
// leaves the search start where it was, so the following cases are still found.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Model;

/// What a picture shows.
enum class FiguurSoort {
  Geometrie,       ///< the structure
  Staafbelasting,  ///< the bar loads of a base load case
  Knoopbelasting,  ///< the node loads of a base load case
  Verplaatsing,    ///< the displacements of a case or combination
  Oplegreactie,    ///< the support reactions
  Kracht,          ///< a force quantity over the structure
  Eigenvorm,       ///< a mode shape
  Invloedslijn,    ///< one of the three plots of an influence line
  StaafDiagram,    ///< a quantity along one bar (numeric report)
  Omhullende,      ///< an envelope along one bar (numeric report)
};

/// One picture: the plot and the state of its window (the case tab, base cases or
/// combinations, the result kind, the envelope).
struct FiguurOpdracht {
  FiguurSoort soort = FiguurSoort::Geometrie;
  bool drieD = false;
  int tab = 0;                ///< case, combination, mode or influence-line plot, 0-based
  bool combinatie = false;    ///< the combinations (else the base load cases)
  int resultaatSoort = 0;     ///< force kind 1..6 (3D) or 3..5 (2D); 0 for the others
  bool enveloppe = false;     ///< the envelope over the cases (or combinations)
  int staaf = 0;              ///< the bar of a per-bar picture
  int grootheid = 0;          ///< the quantity tab of a per-bar picture, 0-based
  std::vector<int> gevallen;  ///< the cases or combinations of an envelope along a bar
  friend bool operator==(const FiguurOpdracht&, const FiguurOpdracht&) = default;
};

struct FiguurPlek {
  long positie = 0;  ///< where the picture goes in the text as it was
  FiguurOpdracht opdracht;
  friend bool operator==(const FiguurPlek&, const FiguurPlek&) = default;
};

/// What the buttons need to know of the model and of the last calculation.
struct RapportFiguurGegevens {
  bool drieD = false;
  int taalOffset = 20000;
  int basisGevallen = 0;
  int combinaties = 0;
  bool ontwerpOptie = false;            ///< the design option was on
  bool geometrischNietLineair = false;  ///< a 2D geometric non-linear calculation
  /// The one base case (1-based) that a non-linear calculation calculated (2D: second
  /// order, plastic hinges or plastic springs; 3D: second order); 0 after a linear one.
  /// Its report has that case's tables and no envelope.
  int nietLineairGeval = 0;
  bool aardbeving = false;              ///< earthquake loading (3D)
  bool enveloppesAfbeelden = false;     ///< the result plots show envelopes
  std::vector<bool> staafBelasting;     ///< [case−1]: the case has bar loads
  std::vector<bool> knoopBelasting;     ///< [case−1]: the case has node loads
  int eigenModes = 0;
  int invloedslijnen = 0;
  // The numeric report: what its window chose.
  bool uitvoerBasis = false, uitvoerCombinaties = false;
  bool uitvoerOmhullendeBasis = false, uitvoerOmhullendeCombinaties = false;
  std::vector<int> uitvoerBasisGevallen;  ///< case numbers
  std::vector<int> uitvoerCombinatieNummers;
  std::vector<int> uitvoerStaven;         ///< bar numbers
  std::vector<int> omhullendeBasisGevallen;  ///< the cases of the envelope of base cases
  std::vector<int> omhullendeCombinatieGevallen;
  int diagramTabs = 1;   ///< quantity tabs of the per-bar window
  int omhullendeTabs = 1;  ///< quantity tabs of the envelope window
  bool wapeningsBerekening = false;
  std::vector<bool> wapeningsStaaf;  ///< [bar−1]: reinforced concrete
};

/// The facts of a model (counts, loads per case, switches) for the buttons; the
/// calculation facts that the model does not hold (mode count, numeric-report choices)
/// are left for the caller.
RapportFiguurGegevens FiguurGegevensUitModel(const Model& m, int taalOffset);

/// 3D: the case (1-based) has bar loads: a distributed load in X, Y or Z at either end of
/// a bar, a point load, or temperature or arbitrary loads in the model.
bool StaafbelastingAanwezig3D(const Model& m, int geval);
/// 3D: some node-load component of the case (1-based) is not zero.
bool KnoopbelastingAanwezig3D(const Model& m, int geval);

/// The buttons. `tekst` is the editor's text.
std::vector<FiguurPlek> GeometrieFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);
std::vector<FiguurPlek> StaafbelastingFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);
std::vector<FiguurPlek> KnoopbelastingFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);
std::vector<FiguurPlek> VerplaatsingFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);
std::vector<FiguurPlek> OplegreactieFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);
/// One pass of a force button for one kind (3D 1..6, 2D 3 moments, 4 shear, 5 normal).
std::vector<FiguurPlek> KrachtFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g, int soort);
std::vector<FiguurPlek> EigenvormFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);
std::vector<FiguurPlek> InvloedslijnFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);
std::vector<FiguurPlek> NumeriekRapportFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g);

/// The kinds of a force button in their order: moments (3D torsion, about Z, about Y),
/// shear forces, normal forces.
std::vector<int> KrachtSoorten(bool drieD, int knop);  // knop 9, 10 or 11

/// UTF-8 to the editor's UTF-16.
std::u16string NaarUtf16(std::string_view utf8);

// ---- the picture scale and the memory check ----------------------------------------------

/// The scale box's text: every "%" removed, the rest a whole number; 100 when it is not a
/// positive number.
int LeesSchaalTekst(std::string_view tekst);
/// The factor on the base sizes: scale / 100 × screen height / design screen height.
double FiguurSchaalFactor(int schaalFactorFiguren, int schermHoogte, int ontwerpSchermHoogte);
/// A base size times the factor, rounded.
int GeschaaldeMaat(int basis, double factor);

/// The available memory in bytes (MemAvailable of /proc/meminfo, or of the given text).
std::optional<std::uint64_t> BeschikbaarGeheugenMeminfo(std::string_view meminfo);
std::optional<std::uint64_t> BeschikbaarGeheugenNu();
/// Too little left for more pictures: less than a quarter of the amount at opening, or
/// less than 200 MB.
bool GeheugenTeKrap(std::uint64_t nu, std::uint64_t bijOpenen);
