#pragma once
// The 2D portal file (".kp3"): a plane portal drawn in the 2D geometry window, kept for
// the generation of 3D frames. Text in CP1252 with CR LF, Dutch label lines, reals in the
// 23-character form of the model files (numbers/format.h: FormatR).
//
//   Aantallen / Knopen Staven DoorGekoppelde staven / N, five blanks, B, two blanks, C
//   KnoopCoördinaten per knoop / "  X-as         Y-as" / N lines: X, four blanks, Y
//   Ligging staven / "Knoop I     Knoop J" / B lines: I, seven blanks, J
//   the property title / B + C lines of ten reals (StEig.SE columns 7, 0 .. 6, 8, 9)
//   "Per knoop doorkoppelen 1= ja  0= nee" / N lines 1 or 0
//   Opleggingen / N lines of three reals / 1 for SI units, else 0
//   Gegevens van het raster / seven reals (lattice and snap size)
//   B − C lines: the section name of each bar
//
// N nodes; C = Data3Dplot.STTijd3DDoorgekoppeld, the coupling bars kept after the regular
// ones; B the bar count written, AantalStaven + C while the window that places 2D frames in
// the 3D model is open (its coupling bars then follow the regular bars), else AantalStaven.
//
// Reading goes through LeesPortaal, which checks the whole text before anything is used:
// the 3D generation calls it to place frames; LezenPortaalBestand puts it into the model.

#include <array>
#include <string>
#include <vector>

#include "texts/foutbox.h"

class Model;
class Shell;

/// A portal file as read: every row in the file's order, nodes and bars from 1.
struct PortaalGegevens {
  int AantalKnopen = 0;                          // N
  int AantalStavenGeschreven = 0;                // B
  int Doorgekoppeld = 0;                         // C
  std::vector<std::array<double, 2>> Knopen;     // [node−1]: X, Y [L]
  std::vector<std::array<int, 2>> Staven;        // [bar−1]: node I, node J; B rows
  std::vector<std::vector<double>> SE;           // [bar−1]: StEig.SE rows of 12; B + C rows
  std::vector<bool> Doorkoppelen;                // [node−1]
  std::vector<std::array<double, 3>> Opleggingen;  // [node−1]: dX, dY, rotation (1.1e28 free)
  bool SI = true;                                // the unit line was 1
  bool RasterGegeven = false;                    // the lattice label and values were there
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, StapX = 0, StapY = 0, SnapGrootte = 0;
  std::vector<std::string> StaafTypen;           // [bar−1]; B − C rows (the regular bars)
  /// The regular bars: B − C, or 0 when that is negative.
  int AantalStaven() const { return AantalStavenGeschreven - Doorgekoppeld > 0 ? AantalStavenGeschreven - Doorgekoppeld : 0; }
};

/// A portal file whose text is not what the writer writes; `Regel` is the line (from 1).
class PortaalFout : public EKalvoFout {
 public:
  PortaalFout(int regel, const std::string& wat);
  int Regel() const { return regel_; }

 private:
  int regel_;
};

/// The text of the portal in `m` (CP1252 bytes). `frames2DOpen`: the window that places 2D
/// frames in the 3D model is open (B = AantalStaven + C). A table short of its count is
/// written as its freshly sized rows (a free support, a zero property, an uncoupled node,
/// an empty name); the bar ends and properties of the coupling bars beyond the bar count
/// are zero where the table lacks them.
std::string PortaalTekst(const Model& m, bool frames2DOpen);

/// Reads a portal file whole. Throws FileError (files/textfile.h) when it cannot be read,
/// PortaalFout naming the first line that is not as written: a count, a number, a node
/// number outside 1..N on a regular bar (0..N on a coupling bar), a missing line.
PortaalGegevens LeesPortaal(const std::string& pad);
/// The same from the bytes of a file.
PortaalGegevens LeesPortaalTekst(const std::string& bytes);

/// Puts a portal into the model: counts, coordinates, bars (the coupling rows after the
/// regular ones), properties, coupling flags, supports, the lattice when given, the section
/// names; every bar prismatic, no roll support, every new bar end rigid. Loads and the other
/// tables stay. The unit system is not touched (see LezenPortaalBestand).
void PortaalNaarModel(Model& m, const PortaalGegevens& p);

/// `LezenPortaalBestand`: reads `pad` into `m`. A file that cannot be read, is damaged
/// (the message names the line), or is in the other unit system than the model (the
/// message names both) changes nothing. Messages through `shell`; true when read.
bool LezenPortaalBestand(Model& m, const std::string& pad, int taalOffset, Shell& shell);

/// `SchrijvenPortaalBestand`: writes the portal of `m` to `pad` atomically; never creates a
/// folder. A failure is reported through `shell` (the old file stays whole); true when
/// written.
bool SchrijvenPortaalBestand(const Model& m, const std::string& pad, bool frames2DOpen, int taalOffset, Shell& shell);
