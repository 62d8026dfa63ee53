#pragma once
// What the 2D bar-property window does with a model, without a window: the sizing and
// defaults at opening, the cell texts of its five value tables and reading an edited cell
// back, copying values between bars, the prismatic and tension-only switches, the check
// mode with its status line, and the checks and the store of OK.
//
// Bars are numbered from 1. The tables (page of the window in brackets):
//   Algemeen (0)    1 description, 2 density SE 3, 3 E SE 0, 4 area or height at I SE 1,
//                   5 inertia or height at J SE 2, 6 prismatic, 7 width SE 10
//   Spanningen (1)  ordinary: 1 W above SE 4, 2 W under SE 5, 3 Wpl/Wel SE 11,
//                   4 max. tension SE 8, 5 min. compression SE 9;
//                   prestressed: 1 cylinder strength SE 11, 2 max. SE 8, 3 min. SE 9,
//                   4 width and 5 height of the rectangle (shown only)
//   Dwarskracht (3) 1 shape factor SE 6, 2 Poisson's ratio SE 7
//   Wapening (4)    1 concrete grade, 2 steel grade, 3 cover above, 4 cover under
//                   (StaafGewapendbeton elements 1 to 4; non-prismatic bars only)
//   Scharnieren (5) 1 MPI, 2 MPJ, 3 NPI, 4 NPJ, 5 Alfa, 6 Beta
// A cell that does not apply to a bar shows text 747 "  n.a." and cannot be edited. Whether
// a bar is prismatic is decided by its flag StEig.PrismatischeStaaf alone.
//
// A cell's text is read back only when it was edited: a number (a comma is the decimal
// point) is written into the model at once; a text that is no number, or an empty number
// cell, leaves the model as it is and is refused by OK with the bar and the column.

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "barprops/sluitnoten.h"
#include "model/modeltabellen.h"  // IsPrismatisch

class EigenschappenTabel;
class Model;
class Shell;
struct Instellingen;

/// The value tables of the window, by page.
enum class Tabel2D { Algemeen, Spanningen, Dwarskracht, Wapening, Scharnieren };

/// The pages of the window.
enum Pagina2D : int {
  PaginaAlgemeen = 0,
  PaginaSpanningen = 1,
  PaginaOntwerplijst = 2,
  PaginaDwarskracht = 3,
  PaginaWapening = 4,
  PaginaScharnieren = 5,
  PaginaDraad = 6,
};

/// The columns of the general table.
enum AlgemeenKolom : int {
  KolBeschrijving = 1,
  KolDichtheid = 2,
  KolEModulus = 3,
  KolVi = 4,
  KolVj = 5,
  KolPrismatisch = 6,
  KolBreedte = 7,
};

/// The number of value columns (column 0 the bar number counted) of a table.
int KolommenTabel2D(Tabel2D t);

/// The prestressed check mode: VoorspanningBeschikbaar and VoorspanningAanwezig.
bool IsVoorspanModus(const Model& m);
/// Every bar is prismatic.
bool AlleStavenPrismatisch(const Model& m);
/// Bar `staaf` is a reinforced-concrete bar: not prismatic, with a concrete grade (element
/// 1 of its StaafGewapendbeton row) other than 0.
bool HeeftWapening(const Model& m, int staaf);

/// Opening of the window: the per-bar arrays sized for the bar count (SE rows of 12,
/// StaafGewapendbeton rows of 5, descriptions, prismatic flags, plastic capacities,
/// tension-only switches, reinforcement flags); a width SE 10 not above 0 becomes 1.0;
/// a new table of plastic capacities starts with forces 1.0e7 and exponents 1, and a field
/// that is 0 for every bar gets 1.0e8 (moments and forces) or 1 (exponents) for all; the
/// design list count is at least 2.
void OpenStaafEigenschappen2D(Model& m);

/// Fills a missing elastic section modulus (`element` 4 above or 5 under) of a prismatic
/// bar from its area A and inertia I as the modulus of the rectangle with that area and
/// inertia: h = √|12·I/A|, W = 2·I/h [L³]; 0 when A or h is not above 0. Only a modulus
/// of 0 (not entered) is derived: a given one, also a negative one (which OK refuses), and
/// a non-prismatic bar are left alone.
void BepalenWeerstandsmoment(Model& m, int staaf, int element);

/// The ratio Wpl/Wel when the stresses page is shown (not in the prestressed mode): 1.5 for
/// a non-prismatic bar, 1.0 for a bar whose ratio is not above 0.
void BijwerkenWpWe2D(Model& m);

/// The width b and height h [L] of the rectangle of a prestressed bar: a prismatic bar's
/// h = √(12·I/A) and b = A/h (b = −1 when h is not above 0); a non-prismatic bar's b = SE 10
/// and h its height, −1 when its two heights differ by 1e-6 or more.
std::array<double, 2> VoorspanBreedteHoogte(const Model& m, int staaf);

/// The text of cell `kol` of bar `staaf` in table `t`, as the window shows it.
std::string CelTekst2D(const Model& m, Tabel2D t, int staaf, int kol, int taalOffset);
/// The cell does not apply to the bar (it shows "n.a." and cannot be edited), or is one
/// that the window only shows (the prestressed rectangle).
bool IsAlleenTonen2D(const Model& m, Tabel2D t, int staaf, int kol);
/// Writes an edited cell into the model when its text can be taken (any text for the
/// description, a number elsewhere); false, and the model unchanged, otherwise.
bool SchrijfCel2D(Model& m, Tabel2D t, int staaf, int kol, const std::string& tekst);
/// The refusal of an edited cell's text ("" when it can be taken); `kop` the column's name.
std::string CelFout2D(Tabel2D t, int staaf, int kol, const std::string& kop, const std::string& tekst,
                      int taalOffset);
/// The stored value behind cell `kol` copied exactly from bar `bron` to bar `doel`.
void KopieerWaarde2D(Model& m, Tabel2D t, int kol, int bron, int doel);
/// The column-copy arrows: the pairs of neighbouring columns they join are the two section
/// moduli of the stresses table (not in the prestressed layout, whose columns mean other
/// things), the two cover depths of the concrete table and the moments and the normal
/// forces of the plastic-hinge table. The stored value of cell `van` of bar `staaf` goes
/// exactly into cell `naar`; false, and nothing changed, for any other pair or a cell that
/// does not apply to the bar.
bool KopieerKolom2D(Model& m, Tabel2D t, int staaf, int van, int naar);
/// After a column copy wrote cell `kol` of bar `staaf`: a section modulus of 0 is derived
/// from the area and inertia (BepalenWeerstandsmoment); true when that changed it.
bool NaKolomKopie2D(Model& m, Tabel2D t, int staaf, int kol);
/// Table `t` as the window's grid works with it (barprops/eigenschappentabel.h).
std::unique_ptr<EigenschappenTabel> MaakTabel2D(Tabel2D t);

/// Puts the value of cell `kol` of bar `staaf` back from `kopie` (a copy of the model taken
/// when the table was filled) into `m`, exactly.
void HerstelWaarde2D(Model& m, Model& kopie, Tabel2D t, int staaf, int kol);
/// A row dragged from bar `bron` onto bar `doel` in table `t`. In the general table the
/// bar's description, density, E, area or height, inertia or height, prismatic flag and
/// width go over with its stresses row, its concrete row and its Eurocode 3 section data
/// (AanpassenStaafArrays); in the other tables the table's own row.
void KopieerRij2D(Model& m, Tabel2D t, int bron, int doel);

/// The prismatic switch of a bar; a bar that becomes non-prismatic with width 0 gets 1.0.
void ZetPrismatisch2D(Model& m, int staaf, bool prismatisch);

/// The bending stiffnesses at node I and J of the bars that were made tension-only while
/// the window is open, as they were before.
using EerdereStijfheden = std::map<int, std::array<double, 2>>;

/// The tension-only switch of a bar. Ticked: both bending stiffnesses of its end
/// connection become 0 (hinges) and their earlier values are kept in `eerder`. Unticked:
/// the bar's own earlier stiffnesses come back (rigid, 1.1e28, when the bar was
/// tension-only already when the window opened), or, with `eindenHouden`, both ends stay
/// as they are. The other bars' connections never change.
void ZetDraadStaaf2D(Model& m, int staaf, bool draad, EerdereStijfheden& eerder, bool eindenHouden = false);

/// Whether unticking tension-only bar `staaf` would make an end rigid that is hinged (or
/// sprung) now and whose value the window cannot put back: the bar was tension-only already
/// when the window opened, so its hinges may be the user's own. The window asks first.
bool DraadUitMaaktEindStar2D(const Model& m, int staaf, const EerdereStijfheden& eerder);

/// What leaving the design-list page refuses while the design option is on, in this order,
/// each as its error text and the page that mends it: 888 when the first entry of the list
/// has no area above 0 (the design list), 889 when a bar is tension-only (those bars), 890
/// when plastic hinges are calculated (their page). Empty when the option is off.
std::vector<std::pair<int, int>> OntwerpOptieVertrekFouten2D(const Model& m);

/// The check mode item: 0 elastic, 1 Eurocode 3, 2 Eurocode 5, 3 prestressed concrete.
int ControleWijzeItem(const Model& m);
/// Sets the flags of check mode `item` (item 3 also switches the reinforcement off).
void ZetControleWijze2D(Model& m, int item);
/// The buckling flag of the current check mode (none in the prestressed mode: false).
bool KnikVinkje2D(const Model& m);
/// Writes the buckling box into the flag of the current check mode (none when prestressed).
void ZetKnikVinkje2D(Model& m, bool aan);

/// The three texts of the status line: whether stresses are calculated, the check mode
/// (with "reinforcement too"), and the buckling check.
std::array<std::string, 3> StatusRegel2D(const Model& m, int taalOffset);

/// The plastic-hinge switch. The number of load combinations is left as it is: a
/// calculation with plastic hinges forms no combinations by itself.
void ZetPlastischeScharnieren2D(Model& m, bool aan);

/// The model's switches that the window's controls write when they are clicked; Cancel
/// puts them back with the bar data.
struct Schakelaars2D {
  bool SpanningsBerekening2D, SpanningsControleElastisch, SpanningsControleEC5, VoorspanningAanwezig,
      WapeningsBerekening2D, KnikControleElastisch, KnikControleEC3, KnikControleEC5, MomentVerschuiving2D,
      MateriaalfactorenEurocode, PlastischeScharnierenBerekenen, NormaalkrachtAfhankelijkeScharnieren,
      AlleenPlastischeAansluitingen;
  int OntwerpLijstAantal;
};
Schakelaars2D LeesSchakelaars2D(const Model& m);
void HerstelSchakelaars2D(Model& m, const Schakelaars2D& s);

/// What OK found.
struct OKUitkomst2D {
  bool fout = false;            ///< a check failed: nothing is stored, the window stays
  int pagina = PaginaAlgemeen;  ///< the page of the last message
  bool eenhedenVenster = false; ///< the units window is to be opened
  /// The notes on reinforcement (texts 696 to 699), said by the store with the closing
  /// notes when the OK passes.
  std::vector<Sluitnoot> noten;
};

/// The checks of OK on the model, in their order, each message through `shell` (a
/// warning sound first when warning sounds are on, except for the question and the notes).
/// `eigenGewicht` is the state of the self-weight box. Before the checks every prismatic
/// bar's missing section moduli are derived (BepalenWeerstandsmoment) and, with every
/// bar prismatic, the reinforcement calculation is switched off: the only changes to `m`
/// (the window checks a copy, so that a refused OK writes nothing). A zero density with self
/// weight asks once; Yes suppresses only that question for the bars that follow.
/// With `alleen` only the values of those bars are checked (a generation over a range:
/// the bars it writes), the checks of the whole model as always.
OKUitkomst2D ControleerStaafEigenschappen2D(Model& m, bool eigenGewicht, const Instellingen& in, Shell& shell,
                                            const std::set<int>* alleen = nullptr);

/// The store of an OK that passed: self weight and its angle [deg], the not-applicable
/// values set to 0 (section moduli of a non-prismatic bar, concrete row of a prismatic
/// bar), a positive minimum compression stress negated, the reinforcement flags; then the
/// notes of the checks (`vooraf`) and the closing notes (texts 732 to 736) in one box
/// (ZegSluitnoten, barprops/sluitnoten.h): with `getoond`, a note whose cause stands in it
/// is not said again.
void OpslaanStaafEigenschappen2D(Model& m, bool eigenGewicht, double hoek, const Instellingen& in, Shell& shell,
                                 std::vector<int>* getoond = nullptr, const std::vector<Sluitnoot>& vooraf = {});
