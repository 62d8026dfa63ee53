#pragma once
// The line work of an ASCII drawing (DXF), read through libdxflib: the one place that
// knows that library. Entities are recognised by their type (LINE, LWPOLYLINE, POLYLINE
// with its VERTEX entities), so drawings of every release read alike, with or without
// subclass markers; arcs, circles, blocks, texts and meshes give nothing.
//
// Before the library sees the text it is checked as a whole: it must be text (no NUL
// byte), every group code a number, every real one the library reads whole into a value
// within the double range (judged by the library's own number reading), the counts the
// library allocates by (the vertex count of a lightweight polyline, that of a leader) no
// larger than the file could hold, and the text must end with its end marker (0 / EOF). A
// file that fails is refused whole.
// Numbers are read in the C locale, whatever the desktop's locale is.

#include <string>
#include <vector>

#include "texts/foutbox.h"

struct DxfPunt {
  double X = 0, Y = 0, Z = 0;
};

/// One LINE: start and end point.
struct DxfLijn {
  DxfPunt Begin, Eind;
};

/// One polyline: its vertices in order; closed (bit 1 of group 70) adds the closing
/// segment. Plane polylines (LWPOLYLINE, and POLYLINE without bit 8) carry their
/// elevation in every vertex's Z.
struct DxfPolylijn {
  std::vector<DxfPunt> Punten;
  bool Gesloten = false;
};

struct DxfTekening {
  std::vector<DxfLijn> Lijnen;
  std::vector<DxfPolylijn> Polylijnen2D;  // LWPOLYLINE and plane POLYLINE, in file order
  std::vector<DxfPolylijn> Polylijnen3D;  // POLYLINE with bit 8 (3D polyline), in file order
  int Eenheid = 0;                        // $INSUNITS (the last one read); 0 without it
  bool EenheidGegeven = false;            // a $INSUNITS variable was read
};

/// Why a drawing was refused: `TekstNummer` is the program's text that says so, `Regel`
/// the line of the file (from 1) where it shows, 0 when no one line is to blame.
class DxfFout : public EKalvoFout {
 public:
  DxfFout(int tekstNummer, int regel, const std::string& wat);
  int TekstNummer() const { return tekstNummer_; }
  int Regel() const { return regel_; }

 private:
  int tekstNummer_;
  int regel_;
};

/// The text numbers of DxfFout.
namespace dxftekst {
constexpr int Onvolledig = 9600;    // the text ends before its end marker
constexpr int GeenTekst = 9601;     // binary DXF or no text at all
constexpr int GeenGroepCode = 9602; // a group code that is not a number, at line …
constexpr int Onaannemelijk = 9603; // a count larger than the file could hold, at line …
constexpr int TeLangeRegel = 9611;  // a line longer than the reader takes, at line …
constexpr int BuitenBereik = 9612;  // a number beyond the range of the model, at line …
constexpr int GeenGetal = 9655;     // a real the library would not read whole, at line …
}  // namespace dxftekst

/// Reads the drawing. Throws FileError (files/textfile.h) when the file cannot be opened,
/// DxfFout when its text is refused, std::bad_alloc when memory runs out.
DxfTekening LeesDxfTekening(const std::string& pad);

/// The same from the bytes of a drawing in memory.
DxfTekening LeesDxfTekst(const std::string& bytes);
