#pragma once
// The line structure shared by the writers of the 2D numeric report, its envelopes and
// the unity quick scan (internal to results2d/): a run line starts its own paragraph, a
// run within a line continues it, a paragraph line continues the current format, and
// every line ends with CR LF. In plain text prefixes and paragraph marks are empty.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/localizer.h"
#include "core/modeltypes.h"
#include "core/rapportregels.h"

namespace nr2d {

struct Opmaak {
  const char* font = "Courier New";
  int punten = 10;
  RGBKleur kleur = kleur::Zwart;
  bool vet = false, cursief = false, onderstreept = false;
  Opmaak Vet() const { Opmaak o = *this; o.vet = true; return o; }
  Opmaak Cursief() const { Opmaak o = *this; o.cursief = true; return o; }
  Opmaak Onder() const { Opmaak o = *this; o.onderstreept = true; return o; }
  Opmaak In(RGBKleur k) const { Opmaak o = *this; o.kleur = k; return o; }
};
inline Opmaak CN(int p) { return {"Courier New", p}; }
inline Opmaak TNR(int p) { return {"Times New Roman", p}; }
inline Opmaak MSS(int p) { return {"MS Sans Serif", p}; }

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
  /// A run line: starts a new paragraph.
  Regels& Lijn(const Opmaak& o) {
    uit_ << Prefix(o, false);
    return *this;
  }
  /// A run that continues the current paragraph (also after a line end).
  Regels& Run(const Opmaak& o) {
    uit_ << Prefix(o, true);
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
  void Eind() { uit_ << "\r\n"; }
  void Regel(const Opmaak& o, const std::string& t) { Lijn(o) << t, Eind(); }
  void AlineaRegel(const std::string& t) {
    uit_ << RTFNieuweAlinea(rtf_);
    *this << t;
    Eind();
  }
  void LegeRegel() { AlineaRegel({}); }
  void OpmaakRegel(const Opmaak& o) { Lijn(o).Eind(); }

 private:
  bool rtf_, emacht_;
  std::ostringstream uit_;
};

inline std::string F(double x, int w, int d) { return StrFixed(x, w, d); }
inline std::string E3(double x) { return FormatFloat(Formaat000E00, x); }
inline std::string E2(double x) { return FormatFloat(Formaat00E00, x); }
inline std::string E5(double x) { return FormatFloat(Formaat00000E00, x); }
inline std::string B(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

/// Sets the values of N, V and M that are rounding noise to exactly 0, so that a zero
/// force never prints as "-0.000" or "8.259E-13": a force of at most 1e-9 of the bar's
/// largest force, a moment of at most 1e-9 of its largest moment or of that force times
/// the length `L`.
inline void RuisWeg(std::vector<double>& N, std::vector<double>& V, std::vector<double>& M, double L) {
  auto grootste = [](const std::vector<double>& l) {
    double g = 0;
    for (double v : l) g = std::max(g, std::abs(v));
    return g;
  };
  const double kracht = std::max(grootste(N), grootste(V));
  const double moment = std::max(grootste(M), kracht * std::abs(L));
  auto schoon = [](std::vector<double>& l, double schaal) {
    for (double& v : l)
      if (std::abs(v) <= 1e-9 * schaal) v = 0.0;
  };
  schoon(N, kracht);
  schoon(V, kracht);
  schoon(M, moment);
}

/// −x without a negative zero: the moments are printed with their sign reversed.
inline double Min(double x) { return 0.0 - x; }

/// The unit pair as 0..5: kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft (an unknown pair counts as
/// the first of its system).
inline int Eenheid(const std::array<unsigned char, 2>& e) {
  if (e[0] != 1) return e[1] == 2 ? 5 : 4;
  return e[1] >= 1 && e[1] <= 4 ? e[1] - 1 : 0;
}

/// The first line of a document: in rich text the header with its tables, then
/// "\deflang1033\pard" and the Courier New 10 prefix without its paragraph mark; in plain
/// text an empty line.
inline void DocumentBegin(Regels& w) {
  if (w.Rtf()) {
    RTFKoptekst(w.Stroom());
    w.Ruw("\\deflang1033\\pard").Ruw(w.Prefix(CN(10), false).substr(4));
  }
  w.Eind();
}

}  // namespace nr2d
