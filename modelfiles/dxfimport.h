#pragma once
// The import of a drawing's line work (modelfiles/dxftekening.h) as nodes and bars
// (`LeesDXFGeometrie`), and the scale factor offered for a drawing without a unit.
//
// Nodes and bars are numbered in the order lines, plane polylines, 3D polylines, each in
// file order: every LINE gives two nodes and a bar; a polyline a node per vertex and a bar
// per segment, closed ones a bar back to their own first vertex (a polyline of one vertex
// gives nothing). The model is 3D when any Z is not 0; in 2D the Y axis of the drawing
// changes sign. The drawing's unit ($INSUNITS) is compared with the model's units: a unit
// the program does not know is reported (1429, 1430), one of the other unit system too
// (1431, 1432), and a conversion between metres and millimetres, feet, inches and yards is
// offered (1433 to 1440). A coordinate that comes out (converted or not) beyond the size the
// input checks allow refuses the drawing, naming it (9648 to 9654): a model of it could not
// be calculated, and the node merge would take such nodes for one. Then coinciding nodes
// merge (SamenvoegenKnopen, model/nummering.h).
//
// The drawing is read into a copy of the model and the model is replaced only when the
// drawing held at least one bar: a file that cannot be read, is refused, or holds no line
// work leaves the model as it was (texts 1428, 1441 or the error box).

#include <optional>
#include <string>

class Model;
class Shell;
struct Instellingen;

struct DxfImportUitkomst {
  bool Ingelezen = false;     ///< the model now holds the drawing (`DXFileIngelezen`)
  bool SchaalVragen = false;  ///< the drawing has no unit: offer the scale factor
  bool DrieD = false;         ///< the drawing gave a space frame
};

/// Imports `pad` into `m`. `alleGegevensInitialiseren`: the model starts as a new problem
/// (NieuwProbleemGegevens with `in`); false keeps every other table by node and bar
/// number: nodes and bars beyond the old counts are new (free, prismatic, rigid ends), and
/// those beyond the drawing's counts go with their loads. When the drawing's dimension
/// differs from the model's mode, nothing can be kept and the model starts anew. Every
/// message and question goes through `shell`; nothing is thrown.
DxfImportUitkomst LeesDXFGeometrie(Model& m, Instellingen& in, const std::string& pad, bool alleGegevensInitialiseren,
                                   Shell& shell);

/// The name of a unit the program does not support (3, 5, 7 to 9, 11 to 20); "" else.
std::string DxfEenheidNaam(int eenheid);

/// A coordinate that a factor would carry beyond the size a coordinate may have
/// (GrootsteInvoerWaarde, numbers/invoergrens.h), or make infinite.
struct CoordinaatBuitenBereik {
  int Knoop = 0;      ///< the node, from 1
  char As = 'X';      ///< 'X', 'Y' or 'Z'
  double Waarde = 0;  ///< the coordinate before [L]
  double Factor = 1;  ///< the factor [-]
  double Product = 0; ///< Waarde × Factor [L]
};

/// The first coordinate of the model's nodes (X and Y; Z too in 3D; node 1 first) whose
/// product with `factor` is not finite or larger in size than GrootsteInvoerWaarde; none
/// when every product stays within it.
std::optional<CoordinaatBuitenBereik> ZoekCoordinaatBuitenBereik(const Model& m, double factor);

/// The user's message for it (texts 9648 to 9654): the coordinate, what it would become,
/// the largest size, and that nothing was changed.
std::string CoordinaatBuitenBereikTekst(const CoordinaatBuitenBereik& c, int taalOffset);

/// Multiplies the coordinates of every node by `factor` (X and Y; Z too in 3D). With fewer
/// than two nodes nothing changes. False, nothing changed, when the factor is not greater
/// than 0 (NaN too), or when a product would leave the range (ZoekCoordinaatBuitenBereik).
bool VermenigvuldigCoordinaten(Model& m, double factor);
