#pragma once
// The line structure shared by the writers of the 3D numeric report, its stress,
// reinforcement and envelope sections and the unity quick scan (internal to results3d/):
// a run starts the paragraph of its line unless an earlier run of the same line did, a
// paragraph line continues the current format, and every line ends with CR LF. In plain
// text prefixes and paragraph marks are empty.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reportlines/rapportopmaak.h"
#include "reportlines/rapportregels.h"
#include "texts/localizer.h"

class Model;
class Resultaten3D;
struct AardbevingResultaten;

namespace nr3d {

using rapport::B;
using rapport::CN;
using rapport::E2;
using rapport::E3;
using rapport::E5;
using rapport::Eenheid;
using rapport::F;
using rapport::InMeters;
using rapport::MSS;
using rapport::Opmaak;
using rapport::TNR;

/// The lines of rapport::Lijnen, with the paragraph kept by the writer: the first run of a
/// line starts its paragraph, a later one continues it. What writes whole lines on
/// rapport::Lijnen (DocumentBegin, GevalKop, CombinatieLeden) writes them on these too.
class Regels : public rapport::Lijnen {
 public:
  Regels(bool rtf, bool emacht) : Lijnen(rtf, emacht) {}

  /// A run prefix: the first one of a line starts its paragraph, later ones continue it.
  Regels& Run(const Opmaak& o) {
    if (alinea_) Lijnen::Run(o);
    else Lijnen::Lijn(o);
    alinea_ = true;
    return *this;
  }
  /// A run prefix that continues the previous line's paragraph (no paragraph mark).
  Regels& RunZonderAlinea(const Opmaak& o) {
    Lijnen::Run(o);
    alinea_ = true;
    return *this;
  }
  /// The paragraph mark, unless a run of this line already started the paragraph.
  Regels& Alinea() {
    if (!alinea_) Lijnen::Ruw(RTFNieuweAlinea(Rtf()));
    alinea_ = true;
    return *this;
  }
  Regels& operator<<(const std::string& t) {
    Lijnen::operator<<(t);
    return *this;
  }
  Regels& Ruw(const std::string& t) {
    Lijnen::Ruw(t);
    return *this;
  }
  void Eind() {
    Lijnen::Eind();
    alinea_ = false;
  }
  void Regel(const Opmaak& o, const std::string& t) { Run(o) << t, Eind(); }
  void AlineaRegel(const std::string& t) { Alinea() << t, Eind(); }
  void LegeRegel() { Alinea().Eind(); }
  void OpmaakRegel(const Opmaak& o) { Run(o).Eind(); }

  /// E3 or x right-aligned in w:d by the scientific setting.
  std::string G(double x, int breedte, int decimalen) const { return Emacht() ? E3(x) : F(x, breedte, decimalen); }

 private:
  bool alinea_ = false;
};

/// What the sections of one bar need besides the lines: the model and its results (with
/// the earthquake results when the earthquake case was calculated), the language, the
/// divisions per bar and the printed points.
struct RapportKader3D {
  const Model& m;
  const Resultaten3D& r;
  const AardbevingResultaten* Aardbeving = nullptr;
  int taal = 0;
  int n = 200;
  std::vector<int> punten;
  std::string T(int i) const { return TResourceLocalizer::Tekst(taal, i); }
};

}  // namespace nr3d
