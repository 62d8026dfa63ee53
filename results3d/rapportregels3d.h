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

class Regels {
 public:
  Regels(bool rtf, bool emacht) : rtf_(rtf), emacht_(emacht) {}
  bool Rtf() const { return rtf_; }
  bool Emacht() const { return emacht_; }
  std::ostream& Stroom() { return uit_; }
  std::string Inhoud() const { return uit_.str(); }

  std::string Prefix(const Opmaak& o, bool doorgaan) const {
    return RTFOpmaak(rtf_, o.font, static_cast<std::uint8_t>(std::clamp(o.punten, 0, 255)), o.kleur, o.cursief,
                     o.vet, o.onderstreept, doorgaan);
  }
  /// A run prefix: the first one of a line starts its paragraph, later ones continue it.
  Regels& Run(const Opmaak& o) {
    uit_ << Prefix(o, alinea_);
    alinea_ = true;
    return *this;
  }
  /// A run prefix that continues the previous line's paragraph (no paragraph mark).
  Regels& RunZonderAlinea(const Opmaak& o) {
    uit_ << Prefix(o, true);
    alinea_ = true;
    return *this;
  }
  /// The paragraph mark, unless a run of this line already started the paragraph.
  Regels& Alinea() {
    if (!alinea_) uit_ << RTFNieuweAlinea(rtf_);
    alinea_ = true;
    return *this;
  }
  Regels& operator<<(const std::string& t) {
    uit_ << RTFTekst(rtf_, t);
    return *this;
  }
  Regels& Ruw(const std::string& t) {
    uit_ << t;
    return *this;
  }
  void Eind() {
    uit_ << "\r\n";
    alinea_ = false;
  }
  void Regel(const Opmaak& o, const std::string& t) { Run(o) << t, Eind(); }
  void AlineaRegel(const std::string& t) { Alinea() << t, Eind(); }
  void LegeRegel() { Alinea().Eind(); }
  void OpmaakRegel(const Opmaak& o) { Run(o).Eind(); }

  /// E3 or x right-aligned in w:d by the scientific setting.
  std::string G(double x, int breedte, int decimalen) const { return emacht_ ? E3(x) : F(x, breedte, decimalen); }

 private:
  bool rtf_, emacht_;
  bool alinea_ = false;
  std::ostringstream uit_;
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
