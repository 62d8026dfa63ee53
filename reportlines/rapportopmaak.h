#pragma once
// The run formats and number pieces that the numeric result reports share: a format is a
// font, a point size, a colour and the three styles; numbers are written right-aligned
// with a width and decimals (F), or by one of the scientific masks (E2, E3, E5). The line
// writers of the 2D and 3D reports build their lines from these.

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "reportlines/rapportregels.h"

namespace rapport {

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

/// x right-aligned in w characters with d decimals.
inline std::string F(double x, int w, int d) { return StrFixed(x, w, d); }
inline std::string E2(double x) { return FormatFloat(Formaat00E00, x); }
inline std::string E3(double x) { return FormatFloat(Formaat000E00, x); }
inline std::string E5(double x) { return FormatFloat(Formaat00000E00, x); }
/// n blanks (none for n <= 0).
inline std::string B(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

/// The unit pair as 0..5: kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft (an unknown pair counts as
/// the first of its system).
inline int Eenheid(const std::array<unsigned char, 2>& e) {
  if (e[0] != 1) return e[1] == 2 ? 5 : 4;
  return e[1] >= 1 && e[1] <= 4 ? e[1] - 1 : 0;
}

/// Lengths of the unit pair in metres (kN-m, N-m) rather than millimetres.
inline bool InMeters(const std::array<unsigned char, 2>& e) {
  const int k = Eenheid(e);
  return k == 0 || k == 2;
}

/// Lines of a report in which every line says itself whether it starts a paragraph: a run
/// line (Lijn) starts its own paragraph, a run continues the current one (also after a
/// line end), a paragraph line starts with the paragraph mark, and every line ends with
/// CR LF. In plain text prefixes and paragraph marks are empty.
class Lijnen {
 public:
  Lijnen(bool rtf, bool emacht = false) : rtf_(rtf), emacht_(emacht) {}
  bool Rtf() const { return rtf_; }
  bool Emacht() const { return emacht_; }
  std::ostream& Stroom() { return uit_; }
  std::string Inhoud() const { return uit_.str(); }

  std::string Prefix(const Opmaak& o, bool doorgaan) const {
    return RTFOpmaak(rtf_, o.font, static_cast<std::uint8_t>(std::clamp(o.punten, 0, 255)), o.kleur, o.cursief,
                     o.vet, o.onderstreept, doorgaan);
  }
  /// A run line: starts a new paragraph.
  Lijnen& Lijn(const Opmaak& o) {
    uit_ << Prefix(o, false);
    return *this;
  }
  /// A run that continues the current paragraph (also after a line end).
  Lijnen& Run(const Opmaak& o) {
    uit_ << Prefix(o, true);
    return *this;
  }
  Lijnen& operator<<(const std::string& t) {
    uit_ << RTFTekst(rtf_, t);
    return *this;
  }
  Lijnen& Ruw(const std::string& t) {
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

/// The first line of a document: in rich text the header with its tables, then
/// "\deflang1033\pard" and the Courier New 10 prefix without its paragraph mark; in plain
/// text an empty line.
inline void DocumentBegin(Lijnen& w) {
  if (w.Rtf()) {
    RTFKoptekst(w.Stroom());
    w.Ruw("\\deflang1033\\pard").Ruw(w.Prefix(CN(10), false).substr(4));
  }
  w.Eind();
}

/// The heading of the tables of one load case or combination: `titel` in red, a rule of
/// `streep` '=' and, when there is one, the case's own description in italics.
inline void GevalKop(Lijnen& w, const std::string& titel, std::size_t streep, const std::string& tekst) {
  w.Regel(TNR(13).In(kleur::Rood).Vet(), titel);
  w.Regel(TNR(10), std::string(streep, '='));
  if (!tekst.empty()) w.Regel(TNR(11).Cursief(), tekst);
}

/// The line of a combination's members: `kop`, then each base case with its factor as
/// " case(*factor)".
inline void CombinatieLeden(Lijnen& w, const std::string& kop, const std::vector<CombinatieLid>& leden) {
  w.Lijn(TNR(12).In(kleur::Rood).Vet()) << kop;
  for (const CombinatieLid& lid : leden) w << " " + StrInt(lid.geval, 3) + "(*" + F(lid.factor, 7, 3) + ")";
  w.Run(TNR(10)).Eind();
}

}  // namespace rapport
