#pragma once
// What the 2D (.kvi) and 3D (.k3i) model files share: the value forms of their lines, the
// groups whose label and model member pair one to one, and the reader's rules for lines,
// values and labelled groups.
//
// A model file is plain text: sections opened by a line starting with "&" and closed by
// "&End"; inside a section a label line names the values that follow on value lines. The
// files carry no version number: a reader recognises every group by its trimmed label and
// leaves what it does not find as the reset left it.
//
// A label is spelled once. The groups of one label and one member (a switch, a count, a
// real, a fixed row of reals) are `Groep` values in the table of their format
// (invoerbestand2d_groepen.h, invoerbestand3d_groepen.h, and below for what both formats
// write alike); the writer writes them and the reader reads them from that one table. So
// are the tables of a row per node, bar or entry (`TabelGroep`): the layout of a row, the
// element of the model each value is, the count and index base of the rows (those of the
// table's row in model/tabelbeschrijving.h) and the reader's sizing. So are, in their own
// descriptions, the 2D bar loads of each kind held in lists per case (`StaafLastLijst2D`,
// walked in the file's order of the kinds), the parts of the 3D bar loads
// (`StaafLastDelen3D`), the groups of a load combination (`CombinatieDelen`) and the
// questions per section shape of the Eurocode 3 data and of the design sections
// (`DoorsnedeVorm`), which the writer writes and the reader reads (the 2D file by place, the
// 3D file by label). Groups with a layout of their own (the node loads of a case, the
// arbitrary bar loads, values of all bars on one line, older variants) are written and read
// by hand, with their labels taken from the same tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/tabelelement.h"
#include "model/model.h"
#include "modelfiles/leesresultaat.h"
#include "texts/foutbox.h"

class FileError;
class Shell;
struct Instellingen;

namespace modelbestand {

/// The first line of every model file, 2D and 3D.
inline constexpr const char* IdentiteitsRegel = "Kalvoran program by Hedwar Tamrode.";

// ---- Value forms of the writers --------------------------------------------------------

/// A value of the model that a model file cannot hold: infinite or not a number. The
/// readers refuse such a file, so the writers refuse to write it (R and F throw this), and
/// the file on disk stays as it was. The writer names where the value would stand: the
/// section (the file's table), the label or column titles above it, the row under them
/// and the line of the file.
class NietEindigeWaarde : public EKalvoFout {
 public:
  explicit NietEindigeWaarde(double waarde);
  double Waarde() const { return waarde_; }
  std::string Sectie, Groep;  ///< "&NodalCoordinates"; the trimmed label line, "" when none
  int Rij = 0;                ///< the row under the label (1 for the first value line)
  int Regel = 0;              ///< the 1-based line of the file

 private:
  double waarde_;
};

/// R: a real in 23 characters, 15 significant digits, four-digit exponent; a blank or
/// '-' ahead. 1.1e28 -> " 1.10000000000000E+0028". Throws NietEindigeWaarde for an
/// infinite value or NaN.
std::string R(double x);

/// F: three decimals right-aligned in 12 characters (the concentrated masses). A value
/// that three decimals would not carry exactly (0.0004 would become 0.000, 1/3 would lose
/// its digits) is written in the R form instead, which every reader takes in this place
/// as well, so that no mass is lost or changed by saving. Throws NietEindigeWaarde as R.
std::string F(double x);

/// I: an integer, unpadded.
std::string I(long long n);

/// YN: "Y" or "N".
inline std::string YN(bool b) { return b ? "Y" : "N"; }

/// B: "1" or "0".
inline std::string B(bool b) { return b ? "1" : "0"; }

/// A code letter of the model as it goes on its line: an empty one (never set) as
/// `standaard`.
inline std::string Letter(char c, char standaard) {
  return std::string(1, c == '\0' ? standaard : c);
}

/// n blanks.
inline std::string Blanco(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

/// A text of the model (a description, a name, a note) as it goes on its one file line: a
/// line break inside it would split the line and shift every line after it, so CR and LF
/// become blanks. A text whose first character after its leading blanks is "&" would read
/// as the start or the end of a section ("&End", "&Tyings"), so it gets a "\" in front of
/// that character; a text that already begins with backslashes and then "&" gets one more,
/// so that every text reads back whole (TekstVanRegel). Everything else is kept as it is.
std::string EenRegel(std::string_view tekst);

/// A text read from its file line, as the model holds it: the "\" that EenRegel put in
/// front of a leading "&" (after any backslashes) is taken off again. A line without it
/// reads as it stands: of the files of earlier versions only a text that began with a
/// backslash and then "&" reads otherwise (one backslash less).
std::string TekstVanRegel(std::string regel);

/// The folder part of a file name, up to and including its last path separator ('/' or
/// '\'); "" when it has none.
std::string MapDeel(const std::string& bestand);

/// The file name without its folder.
std::string NaamDeel(const std::string& bestand);

/// The mark after the buckling length ratios of a bar whose ratio in the plane (local Y)
/// or out of the plane (local Z) the program filled in by default: " Default:" and a Y/N
/// letter for each. Written only when one is set, so that a line without defaults stays as
/// it was; readers that do not know it skip it with the rest of the line.
std::string KnikStandaardMerk(bool inVlak, bool uitVlak);
/// Reads that mark from the rest of a ratio line of bar `staaf` (from 0; anything else:
/// neither). A marked ratio that still holds the default of earlier versions (0.5) was not
/// entered either: it becomes the default of today (1.0), so that no check takes a buckling
/// length the engineer never gave.
void LeesKnikStandaardMerk(std::string_view rest, TKnikEnKip2D& kk, std::size_t staaf);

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

// ---- Groups of one label and one member ------------------------------------------------

/// One member of the model of type T: `waarde` gives it to the writer, `doel` to the reader.
template <class T>
struct Veld {
  const T& (*waarde)(const Model&) = nullptr;
  T& (*doel)(Model&) = nullptr;
};

/// The reals of a fixed row, in the order they stand in the file.
struct RijVeld {
  std::vector<const double*> (*waarde)(const Model&) = nullptr;
  std::vector<double*> (*doel)(Model&) = nullptr;
};

/// How the value of a group stands in the file.
enum class Vorm {
  Kop,     ///< the label alone
  YN,      ///< a switch, "Y" or "N"; read as true for exactly "Y"
  B,       ///< a switch, "1" or "0"; read as true for the integer 1
  Int,     ///< an integer
  Aantal,  ///< a count: an integer checked against what the file could hold
  Byte,    ///< an integer from 0 to 255
  R,       ///< a real in the R form
  Letter,  ///< a code letter: the first character of the trimmed line
  Teken,   ///< a code letter: the first character of the line as it stands, blanks included
  Tekst,   ///< a text: the trimmed line
  Rij,     ///< reals in the R form, `perRegel` to a line (0: all on one line)
};

/// A group: its label line and the value line(s) of one member, as both the writer and the
/// reader handle them. Made by the functions below.
struct Groep {
  std::string_view label;  ///< the label line as written, indentation included
  Vorm vorm = Vorm::Kop;
  std::string_view voor;   ///< what stands before the value on its line
  std::variant<std::monostate, Veld<bool>, Veld<int>, Veld<std::uint8_t>, Veld<double>,
               Veld<char>, Veld<std::string>, RijVeld>
      veld;
  std::string_view na;     ///< Vorm::YN: what follows the letter on its line
  std::string_view titel;  ///< Vorm::Rij: the column titles between label and values
  int perRegel = 0;        ///< Vorm::Rij: values to a line, 0 for all on one line
  char standaard = 0;      ///< Vorm::Letter, Teken: what an empty letter is written as
};

namespace detail {
template <class F>
using VeldType = std::remove_cvref_t<decltype(std::declval<F&>()(std::declval<Model&>()))>;
template <class T, class F>
constexpr Groep MaakGroep(std::string_view label, Vorm vorm, std::string_view voor, F f) {
  static_assert(std::is_same_v<VeldType<F>, T>, "the member's type does not fit the form");
  Groep g;
  g.label = label;
  g.vorm = vorm;
  g.voor = voor;
  g.veld = Veld<T>{f, f};
  return g;
}
}  // namespace detail

// The member is named by a generic lambda that works for the writer's const model and the
// reader's model alike: [](auto& m) -> auto& { return m.StEig.EC3DataAanwezig; }.

constexpr Groep KopGroep(std::string_view label) {
  Groep g;
  g.label = label;
  return g;
}
template <class F>
constexpr Groep YNGroep(std::string_view label, std::string_view voor, F f, std::string_view na = {}) {
  Groep g = detail::MaakGroep<bool>(label, Vorm::YN, voor, f);
  g.na = na;
  return g;
}
template <class F>
constexpr Groep BGroep(std::string_view label, std::string_view voor, F f) {
  return detail::MaakGroep<bool>(label, Vorm::B, voor, f);
}
template <class F>
constexpr Groep IntGroep(std::string_view label, std::string_view voor, F f) {
  return detail::MaakGroep<int>(label, Vorm::Int, voor, f);
}
template <class F>
constexpr Groep AantalGroep(std::string_view label, std::string_view voor, F f) {
  return detail::MaakGroep<int>(label, Vorm::Aantal, voor, f);
}
template <class F>
constexpr Groep ByteGroep(std::string_view label, std::string_view voor, F f) {
  return detail::MaakGroep<std::uint8_t>(label, Vorm::Byte, voor, f);
}
template <class F>
constexpr Groep RGroep(std::string_view label, std::string_view voor, F f) {
  return detail::MaakGroep<double>(label, Vorm::R, voor, f);
}
template <class F>
constexpr Groep LetterGroep(std::string_view label, std::string_view voor, F f, char standaard) {
  Groep g = detail::MaakGroep<char>(label, Vorm::Letter, voor, f);
  g.standaard = standaard;
  return g;
}
template <class F>
constexpr Groep TekenGroep(std::string_view label, std::string_view voor, F f, char standaard) {
  Groep g = detail::MaakGroep<char>(label, Vorm::Teken, voor, f);
  g.standaard = standaard;
  return g;
}
template <class F>
constexpr Groep TekstGroep(std::string_view label, std::string_view voor, F f) {
  return detail::MaakGroep<std::string>(label, Vorm::Tekst, voor, f);
}
/// A fixed row: `f` gives the addresses of its reals, [](auto& m) { return std::vector{&m.a, &m.b}; }.
template <class F>
constexpr Groep RijGroep(std::string_view label, std::string_view titel, std::string_view voor, F f,
                         int perRegel = 0) {
  Groep g;
  g.label = label;
  g.vorm = Vorm::Rij;
  g.voor = voor;
  g.veld = RijVeld{f, f};
  g.titel = titel;
  g.perRegel = perRegel;
  return g;
}

/// The addresses of the elements of a nested array, row after row, for a RijGroep.
template <class A>
auto Adressen(A& tabel) {
  std::vector<decltype(&tabel[0][0])> a;
  for (auto& rij : tabel)
    for (auto& x : rij) a.push_back(&x);
  return a;
}

// ---- Tables of a row per node, bar or entry --------------------------------------------

/// How one value of a table row stands in the file.
enum class Veldvorm : unsigned char {
  R,        ///< a real in the R form
  F,        ///< a real in the F form (read as any real)
  B,        ///< a switch, "1" or "0"; read as true for the integer 1
  I,        ///< an integer
  YN,       ///< a switch letter among the values of the line
  YNRegel,  ///< a switch letter that is the whole line: true when the trimmed line is "Y"
  Nummer,   ///< the row's number (from 1), written for the eye and read over
};

/// One value of a row: its form and the element of the row at index i of the model's table.
/// Made by Kol and Kols from a generic lambda that names the element for the writer's const
/// model and the reader's model alike, in parentheses so that the reader gets the element
/// itself: [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.Draad[i].DraadVormigeStaaf); }.
struct Kolom {
  Veldvorm vorm = Veldvorm::R;
  double (*waarde)(const Model&, std::size_t) = nullptr;
  void (*zet)(Model&, std::size_t, double) = nullptr;
  bool gelezen = true;  ///< false: written only (a copy of a value the file holds elsewhere)
};

namespace detail {
template <class T>
void ZetElement(T&& doel, double x) {
  using E = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<E, double>)
    doel = x;
  else if constexpr (std::is_integral_v<E> && !std::is_same_v<E, bool>)
    doel = static_cast<E>(x);
  else
    doel = x != 0;  // bool and the element of a vector<bool>
}
template <class F, std::size_t J>
struct Element {
  decltype(auto) operator()(auto& m, std::size_t i) const { return F{}(m, i, J); }
};
template <class F, std::size_t... J>
constexpr auto ElementKolommen(Veldvorm vorm, std::index_sequence<J...>);
template <class K>
constexpr std::size_t AantalKolommenIn() {
  if constexpr (std::is_same_v<K, Kolom>)
    return 1;
  else
    return std::tuple_size_v<K>;
}
}  // namespace detail

/// A value of the row (see Kolom).
template <class F>
constexpr Kolom Kol(Veldvorm vorm, F, bool gelezen = true) {
  using Doel = decltype(F{}(std::declval<Model&>(), std::size_t{}));
  static_assert(std::is_lvalue_reference_v<Doel> || std::is_same_v<Doel, std::vector<bool>::reference>,
                "the reader must reach the element itself: return (m.Tabel[i].Veld);");
  Kolom k;
  k.vorm = vorm;
  k.waarde = [](const Model& m, std::size_t i) { return static_cast<double>(F{}(m, i)); };
  k.zet = [](Model& m, std::size_t i, double x) { detail::ZetElement(F{}(m, i), x); };
  k.gelezen = gelezen;
  return k;
}
/// N values of the row of the same form: element j of row i is f(m, i, j).
template <std::size_t N, class F>
constexpr std::array<Kolom, N> Kols(Veldvorm vorm, F) {
  return detail::ElementKolommen<F>(vorm, std::make_index_sequence<N>{});
}
template <class F, std::size_t... J>
constexpr auto detail::ElementKolommen(Veldvorm vorm, std::index_sequence<J...>) {
  return std::array<Kolom, sizeof...(J)>{Kol(vorm, Element<F, J>{})...};
}
/// The row's number, written for the eye where the value stands and read over.
inline constexpr Kolom RijNummer{Veldvorm::Nummer};
/// The values of a row in the order of the line, from single Kolom values and Kols arrays.
template <class... K>
constexpr auto Kolommen(const K&... delen) {
  constexpr std::size_t n = (detail::AantalKolommenIn<K>() + ... + 0);
  std::array<Kolom, n> a{};
  std::size_t i = 0;
  auto voegToe = [&](const auto& d) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(d)>, Kolom>)
      a[i++] = d;
    else
      for (const Kolom& k : d) a[i++] = k;
  };
  (voegToe(delen), ...);
  return a;
}

/// A table of the file: a row of values per node, bar or entry, one line a row, under an
/// optional label and optional column titles. The writer writes the rows of the model's
/// count; the reader sizes the model's table (`maat`, with the count it checked against
/// the file) and reads the rows back, value by value, so that the spacing of a line does
/// not matter to it.
struct TabelGroep {
  std::string_view label = {};            ///< the label line; "" when the table stands right after its section's line
  std::string_view titel = {};            ///< the column titles; "" for none
  std::string_view regel = {};            ///< a row as written: its text with "{}" where each value stands
  std::span<const Kolom> kolommen = {};   ///< the values, in the order of the "{}"
  int (*aantal)(const Model&) = nullptr;  ///< the number of rows
  int basis = 0;                          ///< the index of the first row in the model's table
  void (*maat)(Model&, int aantal) = nullptr;  ///< the reader's sizing before the rows; none: the table is sized
  /// What follows from a row read (a flag set by a value), for the row at index i.
  void (*naRij)(Model&, std::size_t i) = nullptr;
  /// A mark after the values that a row carries only when it has something to say: written
  /// after the row's text, read from the rest of its line. A reader that does not know it
  /// passes it with the rest of the line.
  std::string (*merk)(const Model&, std::size_t i) = nullptr;
  void (*leesMerk)(Model&, std::size_t i, std::string_view rest) = nullptr;
  /// The titles are checked: a file whose line there is another one holds no rows (the
  /// reader passes that line and goes on after it). Else the line is passed unchecked.
  bool titelGecontroleerd = false;
  std::string_view titelNaam = "column titles";  ///< the titles in a message when their line is missing
  /// The table of the table description (model/tabelbeschrijving.h) whose rows these are:
  /// the count and index base above are its count and base.
  std::string_view tabel = {};
};

/// The counts of the model that number the rows of its tables.
inline int PerKnoop(const Model& m) { return m.AantalKnopen; }
inline int PerStaaf(const Model& m) { return m.AantalStaven; }
inline int PerGeval(const Model& m) { return m.AantalBasisBelastingen; }

/// Element j of row i of a nested table: for the writer (a const table) its value, zero
/// beyond a short row; for the reader, which sized the table, the element itself.
template <class T>
decltype(auto) Cel(T& tabel, std::size_t i, std::size_t j) {
  if constexpr (std::is_const_v<T>)
    return Elem(Elem(tabel, i), j);
  else
    return (tabel[i][j]);
}
/// Cel, where the writer reads `nieuw` beyond a short row: what a new row of the table holds
/// there (a free support direction).
template <class T>
decltype(auto) CelOf(T& tabel, std::size_t i, std::size_t j, double nieuw) {
  if constexpr (std::is_const_v<T>) {
    const auto& rij = Elem(tabel, i);
    return static_cast<double>(j < rij.size() ? rij[j] : nieuw);
  } else {
    return (tabel[i][j]);
  }
}

// ---- Labels and groups both formats write alike -----------------------------------------

inline constexpr std::string_view SectieEinde = "&End";
inline constexpr std::string_view SectieKop = "&HeaderText";
inline constexpr std::string_view SectieInstellingen = "&SetUps";
inline constexpr std::string_view SectieBelastinggevallen = "&LoadCases";
inline constexpr std::string_view SectieKnopen = "&NodalCoordinates";
inline constexpr std::string_view SectieStaven = "&BeamConnections";
inline constexpr std::string_view SectieEigenschappen = "&BeamProperties";
inline constexpr std::string_view SectieOpleggingen = "&Supports/PrescribedDisplacements";
inline constexpr std::string_view SectieAansluitingen = "&KindOfBeamConnections";
inline constexpr std::string_view SectieExcentriciteiten = "&EccentricConnections";
inline constexpr std::string_view SectieKnoopBelastingen = "&NodalLoads";
inline constexpr std::string_view SectieStaafBelastingen = "&BeamLoads";
inline constexpr std::string_view SectieVerendeKnopen = "&SpringSupportedNodes";
inline constexpr std::string_view SectieBedding = "&SpringSupportedBeams";

// &SetUps.
inline constexpr Groep Aantallen[] = {
    AantalGroep("  NumberOfCoordinates", "   ", [](auto& m) -> auto& { return m.AantalKnopen; }),
    AantalGroep("  NumberOfBeams", "   ", [](auto& m) -> auto& { return m.AantalStaven; }),
};
inline constexpr Groep GeconcentreerdeMassamatrix =
    BGroep("  Lumped mass matrix", "   ", [](auto& m) -> auto& { return m.GeconcentreerdeMassamatrix; });
inline constexpr Groep KeuzeEenheden = KopGroep("  ChoiceOfUnits");
inline constexpr std::string_view LabelSIEenheden = "  ISO_units";  // "Y": SI, Eenheden[0] = 1
inline constexpr std::string_view LabelEenheidNr = "  UnitNo";

// &LoadCases.
inline constexpr Groep AantalBasisBelastingen =
    AantalGroep("  NumberOfBaseLoadCases", "   ", [](auto& m) -> auto& { return m.AantalBasisBelastingen; });
inline constexpr Groep AantalZonderVoorspanning = IntGroep(
    "  Without prestressing", "   ",
    [](auto& m) -> auto& { return m.AantalBasisBelastingenZonderVoorspanning; });
inline constexpr std::string_view LabelBasisBelastingTeksten = "  DescriptiveTextBaseLoads";
inline constexpr std::string_view LabelAantalCombinaties = "  NumberOfLoadCombinations";
inline constexpr std::string_view LabelCombinatieTekst = "  TextLoadCombinations";
inline constexpr std::string_view LabelAantalInCombinatie = "  NumberOfBaseloadInCombination";
inline constexpr std::string_view LabelCombinatieGevallen = "  BaseLoads  MultiplyingFactor";
/// The groups of one combination, each its label and its value line(s): its description,
/// its number of terms and its terms, one pair of a base case and a factor a line. A
/// combination without terms still holds all three, the last without lines under its label.
enum class CombinatieDeel : unsigned char { Tekst, AantalTermen, Termen };
inline constexpr struct {
  CombinatieDeel deel;
  std::string_view label;
} CombinatieDelen[] = {
    {CombinatieDeel::Tekst, LabelCombinatieTekst},
    {CombinatieDeel::AantalTermen, LabelAantalInCombinatie},
    {CombinatieDeel::Termen, LabelCombinatieGevallen},
};

// The geometrically non-linear calculation (&SetUps), from the break-off criterion to
// the load multipliers. The deviations stand per node between them.
inline constexpr Groep AfbreekCriterium =
    RGroep("  BreakOffCriterion", "   ", [](auto& m) -> auto& { return m.AfbreekCriterium; });
inline constexpr Groep ImperfectieAangegeven =
    YNGroep("  Marked deviaton", "   ", [](auto& m) -> auto& { return m.ImperfectieAangegeven; });
inline constexpr Groep ImperfectiesToepassen =
    YNGroep("  DeviationsApplied", "   ", [](auto& m) -> auto& { return m.ImperfectiesToepassen; });
inline constexpr std::string_view LabelImperfecties = "  Deviations";
inline constexpr std::string_view TitelImperfecties2D =
    "   DeviationsXDirection      DeviationsYDirection";
inline constexpr std::string_view TitelImperfecties3D =
    "   DeviationsXDirection      DeviationsYDirection    DeviationsZDirection";
/// The deviations of every node: under the 2D title, which is checked (a file with another
/// line there holds none), or under the 3D title, which the 3D reader takes for the label.
inline constexpr auto KolommenImperfecties = Kols<3>(
    Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (Cel(m.Imperfecties, i, j)); });
inline constexpr TabelGroep Imperfecties2D{.titel = TitelImperfecties2D,
                                           .regel = "   {}   {}",
                                           .kolommen = std::span(KolommenImperfecties).first<2>(),
                                           .aantal = PerKnoop,
                                           .maat = [](Model& m, int n) { Rijen(m.Imperfecties, n, 2); },
                                           .titelGecontroleerd = true,
                                           .tabel = "Imperfecties"};
inline constexpr TabelGroep Imperfecties3D{.label = TitelImperfecties3D,
                                           .regel = "   {}   {}   {}",
                                           .kolommen = KolommenImperfecties,
                                           .aantal = PerKnoop,
                                           .maat = [](Model& m, int n) { Rijen(m.Imperfecties, n, 3); },
                                           .tabel = "Imperfecties"};
inline constexpr Groep NietLineaireGroepenNaImperfecties[] = {
    RGroep("   MultiPlyingFactors geometric NonLinear", "   ",
           [](auto& m) -> auto& { return m.VermenigvuldigingsfactorNietLineair; }),
    YNGroep("   FailureCalculationNonLinear", "    ",
            [](auto& m) -> auto& { return m.BezwijkBerekeningNietLineair; }),
    RijGroep("   LowerMultiplyer         UpperMultiplier", {}, "   ", [](auto& m) {
      return std::vector{&m.OndergrensVermenigvuldiger, &m.BovengrensVermenigvuldiger};
    }),
};

// &BeamProperties.
inline constexpr Groep EigenGewicht =
    YNGroep("   SelfWeightCalculation", "    ", [](auto& m) -> auto& { return m.EigenGewichtBerekenen; });
inline constexpr Groep KnikControleEC5 =
    YNGroep("   BucklingCheck Eurocode5", "    ", [](auto& m) -> auto& { return m.KnikControleEC5; });
inline constexpr std::string_view LabelKnikInVlakPerStaaf = "   InPlaneCalculationBucklingLengthPerBeam";
/// Older files hold one switch for all bars.
inline constexpr std::string_view LabelKnikInVlakOud = "   InPlaneCalculationBucklingLength";
inline constexpr Kolom KolomKnikInVlak = Kol(Veldvorm::YNRegel, [](auto& m, std::size_t i) -> decltype(auto) {
  return (m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[i]);
});
inline constexpr TabelGroep KnikInVlakPerStaaf{
    .label = LabelKnikInVlakPerStaaf,
    .regel = "    {}",
    .kolommen = {&KolomKnikInVlak, 1},
    .aantal = PerStaaf,
    .maat = [](Model& m, int n) { m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend.assign(Ix(n), false); },
    .tabel = "KnikEnKip2D.KnikVerhoudingInHetVlakBerekend"};
inline constexpr Groep KnikGroepen[] = {
    YNGroep("   OutPlaneCalculationBuckling", "    ",
            [](auto& m) -> auto& { return m.KnikEnKip2D.OokUitHetVlakBerekenen; }),
    IntGroep("   InteractionFactorMethod", "", [](auto& m) -> auto& { return m.KnikEnKip2D.InteractieFactorMethode; }),
};
/// The buckling length ratios in and out of the plane of every bar, at the start of the row
/// of both files, with the mark of those the program filled in by default after it.
inline constexpr auto KolommenKnikVerhoudingen = Kolommen(
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.KnikInVlakVerhouding[i]); }),
    Kol(Veldvorm::R,
        [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.KnikUitVlakVerhouding[i]); }));
inline std::string KnikVerhoudingMerk(const Model& m, std::size_t i) {
  return KnikStandaardMerk(m.KnikEnKip2D.KnikInVlakStandaard[i], m.KnikEnKip2D.KnikUitVlakStandaard[i]);
}
inline void LeesKnikVerhoudingMerk(Model& m, std::size_t i, std::string_view rest) {
  LeesKnikStandaardMerk(rest, m.KnikEnKip2D, i);
}
inline constexpr std::string_view LabelDwarskracht = "  ShearDeformation";
inline constexpr std::string_view LabelMomentVerschuiving = "   Shifted Momentlines";
inline constexpr std::string_view LabelMateriaalfactorenEC = "   MaterialFactors Eurocode";
inline constexpr std::string_view TitelMateriaalfactorenEC =
    "    Const1                  Const2                  Const3                  Const4      "
    "            Const5                  Const6";
inline constexpr std::string_view LabelHoekenWapening = "   Angles shear reinforcement";
inline constexpr std::string_view TitelHoekenWapening = "    Const7                  Const8";

// The Eurocode 3 data per bar (&BeamProperties): the factors and the questions both formats ask.
inline constexpr Groep EC3Factoren =
    RijGroep("  Partial material factors according Eurocode 3", {}, "", [](auto& m) {
      return std::vector{&m.StEig.Gamma_M0, &m.StEig.Gamma_M1, &m.StEig.Gamma_m2};
    });
inline constexpr std::string_view VraagEC3IofH = "  Is this I_or_H section (Y/N)";
inline constexpr std::string_view LabelEC3Gewalst = "Rolled/Welded section";
inline constexpr std::string_view VraagEC3HolRechthoek = "  Is this Rectangular_hollow section (Y/N)";
inline constexpr std::string_view VraagEC3CirkelHol = "  Is this Circular_hollow section (Y/N)";
/// After the values of a rectangular or circular hollow section: hot-finished (Y) or
/// cold-formed (N). A file without it holds cold-formed sections.
inline constexpr std::string_view LabelWarmVervaardigd = "hot_finished section";

/// One section shape of a row of the Eurocode 3 data (TStEig: a bar; TOntwerpOptie: a design
/// section) as the writers put it and the readers read it: its question, the line of its
/// switch and, when the switch is on, the line of its dimensions (the reals, then the
/// strong-axis letter where the file holds one) and what follows that line: a label with a
/// switch or with reals under it.
template <class T>
struct DoorsnedeVorm {
  using Maat = std::vector<double> T::*;
  using Schakelaar = std::vector<bool> T::*;
  std::string_view vraag{};
  std::string_view voorSchakelaar{};  ///< what stands before the Y/N of the switch
  Schakelaar schakelaar = nullptr;
  std::array<Maat, 6> maten{};      ///< up to the first empty one
  Schakelaar sterkeAs = nullptr;    ///< none: the line holds no strong-axis letter
  std::string_view naLabel{};       ///< empty: nothing follows the dimensions
  Schakelaar naSchakelaar = nullptr;
  std::string_view voorNaSchakelaar{};
  std::array<Maat, 2> naMaten{};    ///< without naSchakelaar: the reals under naLabel
  /// What the switch after the dimensions is in a file without its label (older files);
  /// none: it stays as it was.
  std::optional<bool> naZonderLabel{};
};

/// Every column of the shapes `vormen` in the row table `rij` (their switches, dimensions,
/// strong-axis letters and what follows them), each handed to `f` as its vector: the
/// readers size them so.
template <class T, class Vormen, class F>
void VoorElkeVormKolom(T& rij, const Vormen& vormen, F&& f) {
  for (const DoorsnedeVorm<T>& v : vormen) {
    f(rij.*v.schakelaar);
    for (const auto maat : v.maten)
      if (maat) f(rij.*maat);
    if (v.sterkeAs) f(rij.*v.sterkeAs);
    if (v.naSchakelaar) f(rij.*v.naSchakelaar);
    for (const auto maat : v.naMaten)
      if (maat) f(rij.*maat);
  }
}

/// The shape `v` with the strong-axis letter `as` after its dimensions (the 2D file).
template <class T>
constexpr DoorsnedeVorm<T> MetSterkeAs(DoorsnedeVorm<T> v, typename DoorsnedeVorm<T>::Schakelaar as) {
  v.sterkeAs = as;
  return v;
}

// The shapes of a bar's Eurocode 3 data that both files write alike, but for the strong-axis
// letter of the 2D file.
inline constexpr DoorsnedeVorm<TStEig> EC3IofH = {
    .vraag = VraagEC3IofH, .voorSchakelaar = "    ", .schakelaar = &TStEig::EC3IofHDoorsnede,
    .maten = {&TStEig::BreedteEC3IofHDoorsnede, &TStEig::HoogteEC3IofHDoorsnede, &TStEig::DikteLijfEC3IofHDoorsnede,
              &TStEig::DikteFlensEC3IofHDoorsnede, &TStEig::AfrondingEC3IofHDoorsnede},
    .naLabel = LabelEC3Gewalst,
    .naSchakelaar = &TStEig::EC3GewalstProfiel,
    // Files of before the welded sections know only rolled ones.
    .naZonderLabel = true};
inline constexpr DoorsnedeVorm<TStEig> EC3HolRechthoek = {
    .vraag = VraagEC3HolRechthoek, .voorSchakelaar = "    ", .schakelaar = &TStEig::EC3RechthoekigeHolleDoorsnede,
    .maten = {&TStEig::BreedteEC3RechthoekigeHolleDoorsnede, &TStEig::HoogteEC3RechthoekigeHolleDoorsnede,
              &TStEig::WandDikteEC3RechthoekigeHolleDoorsnede, &TStEig::AfrondingEC3RechthoekigeHolleDoorsnede},
    .naLabel = LabelWarmVervaardigd,
    .naSchakelaar = &TStEig::EC3RechthoekigeDoorsnedeWarmVervaardigd};
inline constexpr DoorsnedeVorm<TStEig> EC3CirkelHol = {
    .vraag = VraagEC3CirkelHol, .voorSchakelaar = "    ", .schakelaar = &TStEig::EC3CirkelVormigHol,
    .maten = {&TStEig::WanddikteEC3CirkelVormigHol},
    .naLabel = LabelWarmVervaardigd,
    .naSchakelaar = &TStEig::EC3CirkelVormWarmVervaardigd,
    .voorNaSchakelaar = "    "};

// The check switches and the head of the design option.
inline constexpr Groep ControleSchakelaars[] = {
    YNGroep("  ElasticStressCheck", "    ", [](auto& m) -> auto& { return m.SpanningsControleElastisch; }),
    YNGroep("  ElasticBucklingCheck", "    ", [](auto& m) -> auto& { return m.KnikControleElastisch; }),
    YNGroep("  Lateral_torsional_buckling", "    ",
            [](auto& m) -> auto& { return m.StEig.InclusiefTorsieknikstabiliteit; }),
    YNGroep("  Extra data Eurocode 3", "    ", [](auto& m) -> auto& { return m.StEig.EC3DataAanwezig; }),
};
inline constexpr Groep HoutControle =
    YNGroep("  StressCheckEurode 5 (timber)", "    ", [](auto& m) -> auto& { return m.SpanningsControleEC5; });
inline constexpr Groep OntwerpOptieKop[] = {
    KopGroep("  DesignOption"),
    YNGroep("  Switched ON", "    ", [](auto& m) -> auto& { return m.OntwerpOptie.Ingeschakeld; }),
    YNGroep("  Recalculation kalvoran", "    ", [](auto& m) -> auto& { return m.OntwerpOptie.Herberekening; }),
    YNGroep("  Smaller beams too", "    ", [](auto& m) -> auto& { return m.OntwerpOptie.OokKleiner; }),
};
inline constexpr Groep AantalOntwerpSecties =
    AantalGroep("  NumberOfDesignSections", "   ", [](auto& m) -> auto& { return m.OntwerpOptie.Aantal; });
inline constexpr std::string_view LabelOntwerpBeschrijving = "  Description";
inline constexpr std::string_view LabelAanTePassenStaven = "  Changeable beams design option";
/// Bar b at index b.
inline constexpr Kolom KolomAanTePassen = Kol(Veldvorm::YNRegel, [](auto& m, std::size_t i) -> decltype(auto) {
  return (m.StEig.AanTePassenBijOntwerpoptie[i]);
});
inline constexpr TabelGroep AanTePassenStaven{
    .label = LabelAanTePassenStaven,
    .regel = "    {}",
    .kolommen = {&KolomAanTePassen, 1},
    .aantal = PerStaaf,
    .basis = 1,
    .maat = [](Model& m, int n) { m.StEig.AanTePassenBijOntwerpoptie.assign(Ix(n) + 1, false); },
    .tabel = "StEig.AanTePassenBijOntwerpoptie"};
inline constexpr std::string_view LabelOntwerpVormen = "  Additional geometrical data";
inline constexpr std::string_view TitelOntwerpVormen =
    "  SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot";
inline constexpr std::string_view VraagOntwerpIofH = "  Is this I-or_H section shape (Y/N)";
inline constexpr std::string_view VraagOntwerpHolRechthoek = "  Is this RectangularHollow shape (Y/N)";
inline constexpr std::string_view VraagOntwerpRechthoek = "  Is this massive rectangular shape (Y/N)";
inline constexpr std::string_view VraagOntwerpCirkelHol = "  Is this circular hollow shape (Y/N)";
inline constexpr std::string_view VraagOntwerpU = "  Is this U_shape (Y/N)";

// The shapes asked in turn for a design section, the first that applies ending the chain, as
// both files write them but for the strong-axis letters of the 2D file and the indented
// switch of its U section.
inline constexpr DoorsnedeVorm<TOntwerpOptie> OntwerpIofH = {
    .vraag = VraagOntwerpIofH, .voorSchakelaar = "   ", .schakelaar = &TOntwerpOptie::EC3IofHDoorsnede,
    .maten = {&TOntwerpOptie::BreedteEC3IofHDoorsnede, &TOntwerpOptie::HoogteEC3IofHDoorsnede,
              &TOntwerpOptie::DikteLijfEC3IofHDoorsnede, &TOntwerpOptie::DikteFlensEC3IofHDoorsnede,
              &TOntwerpOptie::AfrondingEC3IofHDoorsnede}};
inline constexpr DoorsnedeVorm<TOntwerpOptie> OntwerpHolRechthoek = {
    .vraag = VraagOntwerpHolRechthoek, .voorSchakelaar = "   ",
    .schakelaar = &TOntwerpOptie::EC3RechthoekigeHolleDoorsnede,
    .maten = {&TOntwerpOptie::BreedteEC3RechthoekigeHolleDoorsnede, &TOntwerpOptie::HoogteEC3RechthoekigeHolleDoorsnede,
              &TOntwerpOptie::WandDikteEC3RechthoekigeHolleDoorsnede,
              &TOntwerpOptie::AfrondingEC3RechthoekigeHolleDoorsnede}};
inline constexpr DoorsnedeVorm<TOntwerpOptie> OntwerpRechthoek = {
    .vraag = VraagOntwerpRechthoek, .voorSchakelaar = "   ", .schakelaar = &TOntwerpOptie::EC3RechthoekigeDoorsnede,
    .maten = {&TOntwerpOptie::BreedteEC3RechthoekigeDoorsnede, &TOntwerpOptie::HoogteEC3RechthoekigeDoorsnede}};
inline constexpr DoorsnedeVorm<TOntwerpOptie> OntwerpCirkelHol = {
    .vraag = VraagOntwerpCirkelHol, .schakelaar = &TOntwerpOptie::EC3CirkelVormigHol,
    .maten = {&TOntwerpOptie::WanddikteEC3CirkelVormigHol}};
inline constexpr DoorsnedeVorm<TOntwerpOptie> OntwerpU = {
    .vraag = VraagOntwerpU, .schakelaar = &TOntwerpOptie::EC3UVormigeDoorsnede,
    .maten = {&TOntwerpOptie::BreedteEC3UVormigeDoorsnede, &TOntwerpOptie::HoogteEC3UVormigeDoorsnede,
              &TOntwerpOptie::EC3UVormigeDoorsnedeDikteLijf, &TOntwerpOptie::EC3UVormigeDoorsnedeDikteFlens,
              &TOntwerpOptie::EC3UVormigeDoorsnedeStraal}};

// The timber block (&BeamProperties): its labels; the title of the material columns differs.
inline constexpr std::string_view LabelHoutSoort = "   Kind of timber material";
/// The nine material kinds of every bar, as both files hold them after the bar's number.
inline constexpr auto KolommenHoutMateriaal = Kols<9>(
    Veldvorm::B,
    [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (m.StEig.HoutMateriaalfactor[i][j]); });
inline constexpr std::string_view LabelHoutKlassen = " Service classes";
inline constexpr std::string_view TitelHoutKlassen = "   Beam no. ServiceClass 1 ServiceClass 2 ServiceClass 3";
/// The service classes of every bar; the number at the start of a row is not read.
inline constexpr auto KolommenHoutKlassen =
    Kolommen(RijNummer, Kols<3>(Veldvorm::B, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) {
               return (m.StEig.HoutServiceKlasse[i][j]);
             }));
inline constexpr std::string_view LabelHoutDuur = "   Load-duration classes";
inline constexpr std::string_view TitelHoutDuur =
    "   Base load no. Permanent more than 10 years_Long-term 6 months \u2013 10 years_Medium-term "
    "1 week \u2013 6 months_Short-term less than one week_Instantaneous";
/// The load-duration classes of every case; the number at the start of a row is not read.
inline constexpr auto KolommenHoutDuur =
    Kolommen(RijNummer, Kols<5>(Veldvorm::B, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) {
               return (m.StEig.HoutBelastingduurKlasse[i][j]);
             }));

// &NodalCoordinates: the coordinates of every node, `D` to a row.
template <std::size_t D>
inline constexpr auto KolommenKnopen = Kols<D>(
    Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (Cel(m.KnoopCoordinaten, i, j)); });
template <std::size_t D>
constexpr TabelGroep KnopenTabel(std::string_view titel, std::string_view regel) {
  return {.titel = titel,
          .regel = regel,
          .kolommen = KolommenKnopen<D>,
          .aantal = PerKnoop,
          .maat = [](Model& m, int n) { Rijen(m.KnoopCoordinaten, n, static_cast<int>(D)); },
          .tabel = "KnoopCoordinaten"};
}

// ---- Writing ---------------------------------------------------------------------------

/// Gathers a model file's text, every line ended by CR LF, and writes the sections that
/// the 2D and the 3D file hold alike. Never changes the model.
class SchrijverBasis {
 public:
  explicit SchrijverBasis(const Model& m) : m_(m) {}
  std::string Tekst() && { return std::move(tekst_); }
  /// Runs `secties`; a NietEindigeWaarde thrown by them gets the place in the file where
  /// its value would stand and is thrown on.
  void MetPlaats(const std::function<void()>& secties);

  void Identiteit() { L(IdentiteitsRegel); }
  /// &HeaderText: the header on one file line, its lines separated by single CRs.
  void Kop();
  /// &LoadCases. `zonderVoorspanningRegel`: the group with the number of base cases
  /// without prestressing follows the number of base cases (2D only).
  void Belastinggevallen(bool zonderVoorspanningRegel);
  /// &BeamConnections.
  void Staven();

  /// The whole file: the identity line, then each part of `delen` that the file holds
  /// (`schrijf` set), its section's line, what the part writes, and "&End".
  template <class Delen>
  void Bestand(const Delen& delen) {
    Identiteit();
    for (const auto& d : delen) {
      if (!d.schrijf) continue;
      L(d.sectie);
      Deel(d.schrijf);
      L(SectieEinde);
    }
  }

 private:
  /// The value line(s) of a group of combination k.
  void Combinatie(int k, CombinatieDeel deel);

 protected:
  /// A part of the dimension's writer `S` (a class derived from this one).
  template <class S>
  void Deel(void (S::*deel)()) {
    (static_cast<S&>(*this).*deel)();
  }
  void L(std::string_view regel) {
    tekst_ += regel;
    tekst_ += "\r\n";
  }
  /// A group: its label line and its value line(s).
  void Schrijf(const Groep& g);
  void Schrijf(std::span<const Groep> groepen) {
    for (const Groep& g : groepen) Schrijf(g);
  }
  /// The value line(s) of a group without its label.
  void SchrijfWaarde(const Groep& g);
  /// A table: its label and column titles when it has them, then a line per row.
  void Schrijf(const TabelGroep& g);
  /// The unit system and the unit number of &SetUps, each under its label.
  void Eenheden();
  /// The section shapes of row `i` of `rij` in the order of `vormen` (DoorsnedeVorm); with
  /// `totEerste` they stop after the first whose switch is on (the chain of a design section).
  template <class T, class Vormen>
  void Doorsnedevormen(const T& rij, std::size_t i, const Vormen& vormen, bool totEerste) {
    auto reals = [&](const auto& maten) {
      std::string r;
      for (const auto maat : maten)
        if (maat) r += (r.empty() ? "" : " ") + R((rij.*maat)[i]);
      return r;
    };
    for (const DoorsnedeVorm<T>& v : vormen) {
      const bool aan = (rij.*v.schakelaar)[i];
      L(v.vraag);
      L(std::string(v.voorSchakelaar) + YN(aan));
      if (!aan) continue;
      L(reals(v.maten) + (v.sterkeAs ? " " + YN((rij.*v.sterkeAs)[i]) : std::string()));
      if (!v.naLabel.empty()) {
        L(v.naLabel);
        L(v.naSchakelaar ? std::string(v.voorNaSchakelaar) + YN((rij.*v.naSchakelaar)[i]) : reals(v.naMaten));
      }
      if (totEerste) return;
    }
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
/// `foutBoxTonen`, a value the file cannot hold (NietEindigeWaarde) as the message of
/// NietEindigeWaardeTekst. On success the file's folder becomes the default folder. False
/// when nothing was written.
bool SchrijfModelBestand(const std::string& bestand, const std::function<std::string()>& tekst,
                         Shell& melding, bool foutBoxTonen, Instellingen& instellingen,
                         Shell& shell);

/// The user's message for a value the file cannot hold (texts 9643 to 9647): the value,
/// where it would stand, and that nothing was written.
std::string NietEindigeWaardeTekst(const NietEindigeWaarde& fout, int taalOffset);

/// `tekst(m)` read from a model of mode `modus` ("Kalvo2D", "Kalvo3D") at its counts: `m`
/// itself when it is one (every model whose counts have settled, written in its own mode),
/// else a copy of that mode brought to its counts (model/tabellenopmaat.h), so that a copy
/// written while an input window has a count ahead of its table (the safety copy) writes
/// the freshly sized rows, and no writer reads a table beyond its end.
std::string TekstOpMaat(const Model& m, const std::string& modus,
                        const std::function<std::string(const Model&)>& tekst);

// ---- Reading ---------------------------------------------------------------------------

/// Why a model file could not be opened or read, for the user, followed by a line with the
/// file's name: text 1443 ("Cannot find the data file") only when it is not there; text
/// 9292 ("... permission denied") when the user may not read it; else text 9293 with the
/// system's reason.
std::string LeesFoutMelding(const FileError& fout, const std::string& bestand, int taal);

/// Removes every character with a code up to 32 (blanks, tabs, control characters) at
/// both ends.
std::string Trim(std::string_view s);

/// True when the trimmed line equals the trimmed label, letter case included.
inline bool IsLabel(std::string_view regel, std::string_view label) {
  return Trim(regel) == Trim(label);
}

/// Reads a model file's text (UTF-8 in memory) by the rules every model reader follows:
/// - A line ends at CR LF or at a lone LF; a CR that is not followed by LF is not part of
///   the line. At the end of the text a line reads as "".
/// - A number is the next token: blanks, tabs and line ends before it are skipped, so a
///   value may stand on a later line; the token runs to the first character with a code
///   up to 32. A token that is no number throws EInOutError "Invalid numeric input". At
///   the end of the text a number reads as 0.
/// - After the last value of a value line, RegelEinde skips the rest of that line.
/// It keeps where the last value or line began, so that a failure can name its line, and
/// what it expected when it threw itself.
class Lezer {
 public:
  explicit Lezer(std::string tekst);

  /// The next line without its line end; "" at the end of the text.
  std::string Regel();
  /// The next line with every lone CR inside it kept (a header text keeps its lines).
  std::string RegelMetCR();
  /// Skips the rest of the current line, its line end included.
  void RegelEinde();
  /// The rest of the current line without its line end, which is passed.
  std::string RestVanRegel();

  /// The next token as an integer (32-bit, optional sign).
  int Int();
  /// The next token as a real (decimal point, optional exponent).
  double Real();
  /// The next token is "Y" (a switch letter inside a value line).
  bool YNWaarde();

  /// A Y/N line: true when the next line, trimmed, is exactly "Y". The section's "&End"
  /// in its place is refused (Ontbreekt).
  bool YNRegel() { return Trim(TekstRegel("Y or N")) == "Y"; }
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
  /// A count alone on its line (Aantal).
  int AantalRegel() {
    const int n = Aantal();
    RegelEinde();
    return n;
  }
  /// An integer from 0 to 255 alone on its line; anything else throws ERangeError.
  std::uint8_t ByteRegel();
  /// The next line as `doel.size()` reals that may stand glued together: a sign right
  /// after a digit starts the next value ("...E+0000-1.0..."). Missing values read as 0.
  void GelijmdeReals(std::span<double> doel);

  /// A count read from the file: an integer from 0 up to what the rest of the file could
  /// hold (a byte an item, and a small slack). Anything else throws ERangeError "Range
  /// check error", so that a damaged count cannot ask for more memory than there is.
  int Aantal();
  /// The same check for a count that is already in the model, against the whole file.
  int Aantal(int n);
  /// Throws ERangeError when a table of `aantal` elements is larger than a file of this
  /// size could fill (counts multiplied by counts): more than 4M elements plus eight per
  /// byte of the file.
  void ControleerTabel(double aantal);
  /// Throws ERangeError when `aantal` entries of at least `bytesPerStuk` bytes each (two
  /// per value: a digit and its separator) cannot all stand in the rest of the file: the
  /// check before a table of entries still to be read is allocated.
  void ControleerRest(double aantal, double bytesPerStuk);
  /// Throws ERangeError when `aantal` items of at least `bytesPerStuk` bytes each could not
  /// all stand in this file: for the tables that take much memory per item.
  void ControleerInBestand(double aantal, double bytesPerStuk);
  /// Throws ERangeError "Range check error" for a value that a model cannot hold,
  /// `verwacht` saying what was expected there.
  [[noreturn]] void Weiger(std::string verwacht);
  /// Throws EInOutError "Invalid numeric input" for the line just read, `verwacht` saying
  /// what was expected there (a value of it read apart).
  [[noreturn]] void GeenGetal(std::string verwacht);
  /// Throws EInOutError `waarom` for the line just read, whose value the model cannot take
  /// (a frame mode of the other dimension), `verwacht` saying what was expected there.
  [[noreturn]] void Afwijzen(std::string verwacht, const std::string& waarom);
  /// Throws EInOutError "Line missing" for the line just read when it is not the one the
  /// file must hold there (a label left out, the section's "&End" where values stand),
  /// `verwacht` saying what was expected there.
  [[noreturn]] void Ontbreekt(std::string verwacht);
  /// The next line as a value line read whole (a description, a code line): the
  /// section's "&End" standing where the line should be is refused (Ontbreekt, `wat`), so
  /// that a section never reads on into the next one. At the end of the text it is "".
  std::string TekstRegel(const std::string& wat);
  /// Passes a line that is read and not checked (column titles, a label read by its
  /// place); the section's "&End" in its place is refused (Ontbreekt, `wat`).
  void SlaOver(const std::string& wat) { TekstRegel(wat); }
  /// The next line when it is the label `label`; else Ontbreekt names it, `van` saying
  /// whose label it is (" of combination 2").
  void VerwachtLabel(std::string_view label, const std::string& van = "");
  /// Throws ERangeError when `index` is outside 0..grootte-1: a count in a damaged file
  /// that a fixed table cannot hold.
  void ControleerIndex(std::size_t index, std::size_t grootte);

  bool Einde() const { return positie_ >= tekst_.size(); }

  /// The 1-based line where the last value or line read began.
  int RegelNummer() const;
  /// What the reader expected when it threw itself ("a real number", "a count from 0 to
  /// 1234"); "" when nothing it read failed.
  const std::string& Verwacht() const { return verwacht_; }

 private:
  std::string Token(std::size_t maxLengte, const char* verwacht);
  [[noreturn]] void Fout(std::string verwacht, bool bereik);
  std::string tekst_;
  std::size_t positie_ = 0;
  std::size_t begin_ = 0;  // where the last value or line began
  std::size_t limiet_;
  std::string verwacht_;
};

/// A group's value(s), its label line already read.
void LeesWaarde(Lezer& lezer, Model& m, const Groep& g);
/// When `regel` is the group's label: its value(s), then the next line into `regel`; true
/// then, false when the line is another one.
bool LeesGroep(Lezer& lezer, Model& m, std::string& regel, const Groep& g);
/// LeesGroep for each group in turn: the groups that follow one another in the file.
void LeesGroepen(Lezer& lezer, Model& m, std::string& regel, std::span<const Groep> groepen);
/// The groups in any order: as long as `regel` is the label of one of them, its values and
/// the next line are read.
void LeesGroepenInElkeVolgorde(Lezer& lezer, Model& m, std::string& regel,
                               std::span<const Groep> groepen);
/// The groups by position: for each in turn a label line is skipped unchecked and the
/// values are read.
void LeesGroepenOpPlaats(Lezer& lezer, Model& m, std::span<const Groep> groepen);

/// The rows of a table, its label line already read (or, without a label, its section's
/// line): the column titles are passed when it has them, the count is checked against the
/// file, the table sized, and each row read value by value, the rest of its line passed.
void LeesRijen(Lezer& lezer, Model& m, const TabelGroep& g);
/// When `regel` is the table's label: its rows, then the next line into `regel`; true
/// then, false when the line is another one.
bool LeesTabel(Lezer& lezer, Model& m, std::string& regel, const TabelGroep& g);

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
/// noted in `meldingen` and read as 1.
int LeesEenheidNr(Lezer& lezer, bool si, std::vector<LeesMelding>& meldingen);

/// The values of a "BaseLoads  MultiplyingFactor" group: for combination `k` (1-based)
/// its base cases and factors, one pair a line, as many as the model's count for it. A
/// count above the number of base cases (+1, the earthquake case) throws ERangeError; a
/// line of a pair that is missing (the section's "&End" in its place) throws EInOutError.
void LeesCombinatieGevallen(Lezer& lezer, Model& m, int k);

/// The combinations of &LoadCases, 2D and 3D alike, the line "NumberOfLoadCombinations"
/// read: the count, then per combination its groups (CombinatieDelen) as the writer writes
/// them. A section ends where its
/// "&End" stands: a label or a line that is missing refuses the file at the line found
/// instead (EInOutError), and the number of terms is held to its bound (ERangeError, see
/// LeesCombinatieGevallen) as soon as it is read, whether the terms follow or not.
void LeesCombinaties(Lezer& lezer, Model& m);

/// &BeamConnections after its label: the column titles, node I and J of every bar, the
/// rest of the section.
void LeesStaven(Lezer& lezer, Model& m);

/// Reads a whole model file: `lees` reads the sections into the result's model; a failure
/// stops the reading and becomes the result's error with the line where it happened. The
/// notices `lees` makes go into the result.
void LeesTekst(Lezer& lezer, ModelLeesResultaat& resultaat, const std::function<void()>& lees);

/// What the reader of each dimension shares: the model it reads into, the text and the
/// notices, the helpers its parts read groups and counts with, and the sections that the
/// 2D and the 3D file hold alike. A part reads its section from the line after the
/// section's line.
class LezerBasis {
 public:
  LezerBasis(Model& m, Lezer& lz, std::vector<LeesMelding>& meldingen)
      : m_(m), lz_(lz), meldingen_(meldingen) {}

  /// The main loop over the parts of the file, `delen`: after the identity line, every line
  /// that names the section of a part starts that part; any other line is skipped.
  template <class Delen>
  void Bestand(const Delen& delen) {
    lz_.Regel();  // the identity line
    while (!lz_.Einde()) {
      const std::string regel = Trim(lz_.Regel());
      for (const auto& d : delen)
        if (regel == d.sectie) {
          Deel(d.lees);
          break;
        }
    }
  }

  /// &HeaderText.
  void Kop() { LeesKop(lz_, m_.KopTekst); }
  /// &LoadCases. `zonderVoorspanningRegel`: the group with the number of base cases
  /// without prestressing may follow the number of base cases (2D only).
  void Belastinggevallen(bool zonderVoorspanningRegel);
  /// &BeamConnections.
  void Staven() { LeesStaven(lz_, m_); }

 protected:
  /// A part of the dimension's reader `L` (a class derived from this one).
  template <class L>
  void Deel(void (L::*deel)()) {
    (static_cast<L&>(*this).*deel)();
  }
  /// A section that is one table under no label of its own (&NodalCoordinates): its rows,
  /// then the rest of the section up to its "&End".
  void TabelSectie(const TabelGroep& g) {
    LeesRijen(lz_, m_, g);
    RestVanSectie();
  }
  /// The unit system and the unit number of &SetUps when `r` is their label (each read
  /// only under its own label); the line after them is left in `r`.
  void Eenheden(std::string& r);
  /// Reads the rest of a section without groups of its own up to its "&End".
  void RestVanSectie() {
    LeesSectie(lz_, [](std::string&) {});
  }
  /// The next line, that should be `label` (or another line of the section): the
  /// section's "&End" in its place refuses the file, so that a group cut short never
  /// reads on into the next section.
  std::string LabelRegel(std::string_view label) { return lz_.TekstRegel("the label \"" + Trim(label) + "\""); }
  /// A count of the file: from 0 up to what the file could hold.
  int Aantal() { return lz_.Aantal(); }
  int AantalRegel() { return lz_.AantalRegel(); }
  /// One group or a run of groups of the table, when the line `r` is (the first) one.
  bool Lees(std::string& r, const Groep& g) { return LeesGroep(lz_, m_, r, g); }
  void Lees(std::string& r, std::span<const Groep> g) { LeesGroepen(lz_, m_, r, g); }
  /// The counts of the model, checked against what a file of this size could hold.
  int N() const { return lz_.Aantal(m_.AantalKnopen); }
  int S() const { return lz_.Aantal(m_.AantalStaven); }
  int C() const { return lz_.Aantal(m_.AantalBasisBelastingen); }
  /// Reals of one value line into `doel`, then the rest of the line is skipped.
  void Reals(std::initializer_list<double*> doel) {
    for (double* x : doel) *x = lz_.Real();
    lz_.RegelEinde();
  }

  /// Sizes nothing: the columns of the shapes are sized already.
  struct GeenMaat {
    void operator()(auto&) const {}
  };
  /// The section shapes of row `i` of `rij` as Doorsnedevormen writes them, in the order of
  /// `vormen`; with `totEerste` they stop after the first whose switch is on. A question
  /// that is another line leaves its shape as it was, and so does a label after the
  /// dimensions, but for the switch an older file without it means (`naZonderLabel`).
  /// With `regel` the shapes are read by label: `*regel` is the line read last, tried
  /// against each question and label, and the next line after each group read. Without it
  /// they are read by place: each question and label is the next line, passed when it is
  /// another one. `maat` sizes a column before a value of it is read.
  template <class T, class Vormen, class Maat = GeenMaat>
  void LeesDoorsnedevormen(T& rij, std::size_t i, const Vormen& vormen, bool totEerste, std::string* regel,
                           Maat maat = {}) {
    auto label = [&](std::string_view l) { return regel ? IsLabel(*regel, l) : IsLabel(LabelRegel(l), l); };
    auto verder = [&] {
      if (regel) *regel = lz_.Regel();
    };
    auto reals = [&](const auto& maten) {
      for (const auto m : maten)
        if (m) {
          maat(rij.*m);
          (rij.*m)[i] = lz_.Real();
        }
    };
    for (const DoorsnedeVorm<T>& v : vormen) {
      if (!label(v.vraag)) continue;
      maat(rij.*v.schakelaar);
      const bool aan = (rij.*v.schakelaar)[i] = lz_.YNRegel();
      if (aan) {
        reals(v.maten);
        if (v.sterkeAs) {
          maat(rij.*v.sterkeAs);
          (rij.*v.sterkeAs)[i] = lz_.YNWaarde();
        }
        lz_.RegelEinde();
      }
      verder();
      if (!aan) continue;
      if (!v.naLabel.empty()) {
        if (label(v.naLabel)) {
          if (v.naSchakelaar) {
            (rij.*v.naSchakelaar)[i] = lz_.YNRegel();
          } else {
            reals(v.naMaten);
            lz_.RegelEinde();
          }
          verder();
        } else if (v.naSchakelaar && v.naZonderLabel) {
          (rij.*v.naSchakelaar)[i] = *v.naZonderLabel;
        }
      }
      if (totEerste) return;
    }
  }

  Model& m_;
  Lezer& lz_;
  std::vector<LeesMelding>& meldingen_;
};

}  // namespace modelbestand
