#pragma once
// What the 3D bar-property window does with a model, without a window: the sizing and the
// values settled at opening, the cell texts of its value tables and reading an edited cell
// back, the check mode with its status line, and the checks and the store of OK.
//
// Bars are numbered from 1. The tables (page of the window in brackets):
//   Materiaal (0)          1 description, 2 density SE 7, 3 E SE 0, 4 Poisson's ratio ν
//                          (stored as G = E / 2 / (1 + ν) in SE 1)
//   Geometrie (1)          1 A SE 2, 2 Ixx SE 3, 3 warping constant H SE 10, 4 restrained
//                          warping (B, L, R, F), 5 Iyy SE 4, 6 Izz SE 5, 7 Beta in degrees
//                          (SE 6 in radians), 8 Ip SE 13 (natural frequencies, earthquake)
//   Weerstandsmomenten (2) 1–5 WeerstandsMom3D: Wy above, Wy under, Wz above, Wz under, Wt
//   Grensspanningen (3)    1 max. and 2 min. allowable stress MaxMinSpanningen3D [N/mm²],
//                          3 Wpl/Wel about Y SE 11, 4 about Z SE 12
//   BetonDoorsnede (2)     1 width, 2 cover left, 3 cover right, 4 height, 5 cover above,
//                          6 cover under: StaafGewapendbeton 0 to 5 (Eurocode 2 mode)
//   BetonSterkte (3)       1 concrete strength 6, 2 steel strength 7 [N/mm²] (Eurocode 2)
//   Dwarskracht (5)        1 shape factor Y SE 8, 2 shape factor Z SE 9
// A cell's text is read back only when it was edited: a number (a comma is the decimal
// point) is written into the model at once; a text that is no number leaves the model as
// it is and is refused by OK with the bar and the column.

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

class EigenschappenTabel;
class Model;
class Shell;
struct Instellingen;

enum class Tabel3D { Materiaal, Geometrie, Weerstandsmomenten, Grensspanningen, BetonDoorsnede, BetonSterkte, Dwarskracht };

/// The pages of the window.
enum Pagina3D : int {
  Pagina3DMateriaal = 0,
  Pagina3DGeometrie = 1,
  Pagina3DSpanningen1 = 2,
  Pagina3DSpanningen2 = 3,
  Pagina3DOntwerplijst = 4,
  Pagina3DDwarskracht = 5,
};

/// The columns of the geometry table.
enum GeometrieKolom3D : int {
  Kol3DA = 1,
  Kol3DIxx = 2,
  Kol3DH = 3,
  Kol3DWelving = 4,
  Kol3DIyy = 5,
  Kol3DIzz = 6,
  Kol3DBeta = 7,
  Kol3DIp = 8,
};

/// The Poisson's ratio of every bar as the material table shows it (index bar − 1): E and
/// G are not enough when either is 0, so the window keeps the ratio the user typed.
using PoissonRij = std::vector<double>;

/// The number of columns (column 0 counted) of a table; the geometry table with the
/// polar-moment column.
int KolommenTabel3D(Tabel3D t);
/// The page of a table.
int PaginaTabel3D(Tabel3D t);
/// The geometry table shows the polar moment Ip: natural frequencies or earthquake loading.
bool ToonIpolair3D(const Model& m);
/// The reinforced-concrete check mode (Eurocode 2): the concrete tables replace the section
/// moduli and limit stresses.
bool BetonModus3D(const Model& m);

/// Poisson's ratio from E and G: E / (2 G) − 1, and 0.001 when E or G is 0.
double PoissonUitEG(double E, double G);

/// Opening of the window: the per-bar arrays sized for the bar count, keeping their
/// contents (SE rows of 14, descriptions, warping letters, section moduli, limit stresses,
/// design-option marks, and concrete rows of 8 in the Eurocode 2 mode); a warping letter
/// that is none of B, L, R, F (either case) becomes "F"; a Wpl/Wel below 1 becomes 1 (the
/// table shows 1.000); the concrete values settled (BetonStandaard3D); with the Ip column
/// shown and Eurocode 3 data present, a polar moment not above 0 is derived from the
/// section shape; the design list holds at least two entries. Returns the Poisson's ratios.
PoissonRij OpenStaafEigenschappen3D(Model& m);

/// Bars added while the window was open (the bar table's count, a split): `poisson` gets
/// the ratio of each bar beyond its length from that bar's E and G, as the opening does.
void VulPoissonAan3D(const Model& m, PoissonRij& poisson);

/// The places of both ends of every bar (index bar − 1; x, y, z of node I, then of node J):
/// how RichtPoissonUit3D finds a bar again. Node numbers would not do: a node inserted or
/// removed renumbers the nodes after it, and another bar could then take a bar's numbers.
using StaafEinden = std::vector<std::array<double, 6>>;
StaafEinden StaafEindenVan(const Model& m);

/// Bars inserted or removed while the window was open (the bar table, the plots, a
/// generator) shift every later bar's number, and its ratio must go with it, or the window's
/// OK derives G of those bars from another bar's ratio. `einden` holds the bars' ends when
/// the ratios were last lined up: the bars are found again by their ends in order (the
/// longest common subsequence of the part between the unchanged first and last bars); a
/// bar not found again (new, or an end moved) takes the ratio of its own E and G, as the
/// opening does. Then `einden` holds the model's bars.
void RichtPoissonUit3D(const Model& m, PoissonRij& poisson, StaafEinden& einden);

/// The concrete data as the concrete tables show them: rows of 8 for every bar; a bar of
/// width 0 gets the equivalent rectangle of its section, width √(12·Izz/A) and height
/// √(12·Iyy/A) (0 when A is not above 0); a concrete strength of 0 becomes 35 and a steel
/// strength of 0 becomes 500 N/mm².
void BetonStandaard3D(Model& m);

/// Table `t` as the window's grid works with it; `poisson` belongs to the window and lives
/// as long as the table.
std::unique_ptr<EigenschappenTabel> MaakTabel3D(Tabel3D t, PoissonRij& poisson);
/// The column-copy arrows: the pairs of neighbouring columns they join are the Y moduli
/// (columns 1, 2) and the Z moduli (3, 4) of the section-moduli table and the covers at
/// the sides (2, 3) and at top and bottom (5, 6) of the concrete-section table. The stored
/// value of cell `van` of bar `staaf` goes exactly into cell `naar`; false, and nothing
/// changed, for any other pair.
bool KopieerKolom3D(Model& m, Tabel3D t, int staaf, int van, int naar);

/// The text cell `kol` of table `t` shows once `tekst` is typed into it: `tekst`, or for a
/// positive number in the minimum allowable stress (a compression) the same number with the
/// minus sign it is stored with ("355" shows "-355").
std::string GenomenTekst3D(Tabel3D t, int kol, const std::string& tekst);
/// The text of cell `kol` of bar `staaf` in table `t`, as the window shows it.
std::string CelTekst3D(const Model& m, const PoissonRij& poisson, Tabel3D t, int staaf, int kol, int taalOffset);
/// Writes an edited cell into the model when its text can be taken; false, and the model
/// unchanged, otherwise. A typed E keeps the bar's Poisson's ratio (G follows); a typed ν
/// sets G; Beta is typed in degrees; the warping column takes the last of the letters
/// B, L, R, F in it (an empty cell changes nothing). The minimum allowable stress is a
/// compression, entered as a negative number: typed without its sign, it takes the minus
/// sign (GenomenGrensTekst3D says what the cell then shows).
bool SchrijfCel3D(Model& m, PoissonRij& poisson, Tabel3D t, int staaf, int kol, const std::string& tekst);

/// The check mode item: 0 elastic, 1 Eurocode 2 (concrete), 2 Eurocode 3, 3 Eurocode 5.
int ControleWijzeItem3D(const Model& m);
/// Sets the flags of check mode `item`; item 1 switches the concrete data on (settled by
/// BetonStandaard3D), every other item off.
void ZetControleWijze3D(Model& m, int item);
/// The buckling flag of the current check mode (none in the Eurocode 2 mode: false).
bool KnikVinkje3D(const Model& m);
/// Clears the three buckling flags and sets the one of the current check mode (none in the
/// Eurocode 2 mode).
void ZetKnikVinkje3D(Model& m, bool aan);
/// The three texts of the status line: whether stresses are calculated, the check mode,
/// and the buckling check (empty in the Eurocode 2 mode and with stresses off).
std::array<std::string, 3> StatusRegel3D(const Model& m, int taalOffset);

/// The model's switches that the window's controls write when they are clicked; Cancel
/// puts them back with the bar data.
struct Schakelaars3D {
  bool SpanningsBerekening3D, SpanningsControleElastisch, SpanningsControleEC5, Wapening3DAanwezig,
      KnikControleElastisch, KnikControleEC3, KnikControleEC5, MomentVerschuiving3D, ZwaartekrachtPositief;
  int OntwerpLijstAantal;
};
Schakelaars3D LeesSchakelaars3D(const Model& m);
void HerstelSchakelaars3D(Model& m, const Schakelaars3D& s);

/// What OK found.
struct OKUitkomst3D {
  bool fout = false;              ///< a check failed or a question was answered No
  int pagina = Pagina3DMateriaal; ///< the page of the last message
  bool eenhedenVenster = false;   ///< the units window is to be opened
};

/// The controls of the window that OK reads besides the tables.
struct OKKeuzes3D {
  bool eigenGewicht = false;  ///< self weight (CheckBox1)
  char richting = 'Z';        ///< gravity axis 'X', 'Y' or 'Z' (RadioGroup1)
  bool spanningen = false;    ///< stresses calculated (CheckBox5)
};

/// The checks of OK on the model, in their order, each message through `shell` (a warning
/// sound first when warning sounds are on). Each group reports its first failing bar. The
/// questions: a density of 0 with self weight (No refuses), an extreme torsion constant
/// (OK or Cancel, neither refuses) and restrained warping at every bar (No refuses). Only
/// arrays are sized in `m`; the window checks a copy, so that a refused OK writes nothing.
/// With `alleen` only the values of those bars are checked (a generation over a range:
/// the bars it writes), the checks of the whole model as always.
OKUitkomst3D ControleerStaafEigenschappen3D(Model& m, const PoissonRij& poisson, const OKKeuzes3D& k,
                                            const Instellingen& in, Shell& shell,
                                            const std::set<int>* alleen = nullptr);

/// The store of an OK that passed: G from E and ν for every bar, self weight, gravity axis,
/// shear deformation (on when a shape factor is above 0) and the stress switch; then the
/// closing note of a static calculation (texts 732 to 734), with `getoond` once per cause
/// (ZegSluitnoten, barprops/sluitnoten.h).
void OpslaanStaafEigenschappen3D(Model& m, const PoissonRij& poisson, const OKKeuzes3D& k, const Instellingen& in,
                                 Shell& shell, std::vector<int>* getoond = nullptr);
