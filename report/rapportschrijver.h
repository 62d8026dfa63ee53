#pragma once
// Building the lines of an output report in memory: the input echo and the result tables
// write through one RapportSchrijver, which puts the run prefixes and paragraph marks of
// reportlines/rapportregels.h in front of the text, escapes every text for rich text, and keeps
// the same line structure in plain text (where prefixes and marks are empty). The text is
// collected in memory, or written into a stream given to the writer: a large report goes
// straight into the new report file (VoegToeAanRapportBestand, report/rapportbestand.h),
// which replaces the old one only when it is whole. The writer gathers its lines in a
// buffer of its own and hands them to the stream a block at a time (64 kB, and whatever is
// left when the stream is asked for or the writer ends).
//
// Terms used by the report writers:
//   a *run line*        a run prefix that starts a new paragraph, then text (Regel);
//   a *paragraph line*  the paragraph mark "\par ", then text, in the current run (AlineaRegel);
//   a *blank line*      the paragraph mark alone (LegeRegel);
//   a *format line*     a run prefix alone (OpmaakRegel).
// A line may be built from several pieces and is ended once with Eind().
//
// Number fields: Iw (FmtI), Fw.d (FmtF, Pascal Str(x:w:d)), E2..E5 (FmtE, the masks
// Formaat00E00 .. Formaat00000E00), sN (Blanco). Fw.d | Ek chooses by the scientific
// setting (FE). The writer's I, F, E, FoE and S write the same fields straight into the
// line, with no text of their own: the long tables' rows are built that way.

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/modeltabellen.h"
#include "reportlines/rapportregels.h"

/// The character format of a run: font, size in points, colour and style.
struct Opmaak {
  const char* font = "Courier New";
  int punten = 10;
  RGBKleur kleur = kleur::Zwart;
  bool vet = false, cursief = false, onderstreept = false;

  constexpr Opmaak Vet() const { Opmaak o = *this; o.vet = true; return o; }
  constexpr Opmaak Cursief() const { Opmaak o = *this; o.cursief = true; return o; }
  constexpr Opmaak Onder() const { Opmaak o = *this; o.onderstreept = true; return o; }
  constexpr Opmaak In(RGBKleur k) const { Opmaak o = *this; o.kleur = k; return o; }
};

/// Courier New, Times New Roman and MS Sans Serif of the given size, black, plain.
constexpr Opmaak CN(int punten) { return {"Courier New", punten}; }
constexpr Opmaak TNR(int punten) { return {"Times New Roman", punten}; }
constexpr Opmaak MSS(int punten) { return {"MS Sans Serif", punten}; }

/// Iw: the integer right-aligned in w characters (wider when needed); w = 0 gives I0.
std::string FmtI(long long n, int breedte = 0);
/// Fw.d: fixed, d decimals, right-aligned in w characters, wider when needed.
std::string FmtF(double x, int breedte, int decimalen);
/// E2 .. E5: the scientific masks " 0.00E+00;-0.00E+00" .. " 0.00000E+00;-0.00000E+00".
std::string FmtE(double x, int decimalen);
/// sN: n blanks.
std::string Blanco(int n);

/// The warning of base case `geval` (0-based) whose displacements the refinement of the
/// solve left with an estimated relative error (`schattingen`, per base case) above
/// kFoutSchattingGrens, or not finite: text 9400 of language `taalOffset` and the
/// estimate. Empty when the estimate is within the limit or not known.
std::string FoutSchattingWaarschuwing(int taalOffset, const std::vector<double>& schattingen, int geval);
/// The same warning for a combination or an envelope: its estimate is the largest of the
/// base cases (from 1) in `gevallen`, a case without an estimate counting as none.
std::string FoutSchattingWaarschuwing(int taalOffset, const std::vector<double>& schattingen,
                                      const std::vector<int>& gevallen);
/// The base cases (from 1) of a combination that take part in it: those with a factor.
std::vector<int> GevallenMetFactor(const std::vector<CombinatieLid>& leden);
/// The base cases (from 1) an envelope takes in: 1 .. `aantal` over the base cases, else
/// those with a factor in combinations 1 .. `aantal`.
std::vector<int> OmhullendeGevallen(const Model& m, bool basis, int aantal);
/// The base cases (from 1) whose estimate is above the limit or not finite.
std::vector<int> OnnauwkeurigeGevallen(const std::vector<double>& schattingen);

/// The unit pair of a model (`Eenheden`) as 0..5: kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft;
/// an unknown pair counts as the first of its system.
int EenheidIndex(const std::array<unsigned char, 2>& eenheden);
/// The model's length unit as 0..3: m, mm, in, ft.
int LengteIndex(const std::array<unsigned char, 2>& eenheden);

class RapportSchrijver {
 public:
  /// `rtf`: rich text (else plain text); `emacht`: reals in scientific notation.
  RapportSchrijver(bool rtf, bool emacht) : rtf_(rtf), emacht_(emacht) { buffer_.reserve(kBlok + 4096); }
  /// Writes into `doel` instead of collecting the text; Inhoud() is then empty.
  RapportSchrijver(bool rtf, bool emacht, std::ostream& doel) : rtf_(rtf), emacht_(emacht), uit_(&doel) {
    buffer_.reserve(kBlok + 4096);
  }
  RapportSchrijver(const RapportSchrijver&) = delete;
  RapportSchrijver& operator=(const RapportSchrijver&) = delete;
  /// Hands what is left in the buffer to the stream. A failure of the stream comes out
  /// here as it was thrown, unless the writer ends because of another exception (the
  /// text is then given to the stream as far as it takes it): a report whose end did not
  /// reach its file must not pass for whole.
  ~RapportSchrijver() noexcept(false);

  bool Rtf() const { return rtf_; }
  bool Emacht() const { return emacht_; }

  /// Fw.d when the scientific setting is off, else E with `eDecimalen` decimals.
  std::string FE(double x, int breedte, int decimalen, int eDecimalen) const {
    return emacht_ ? FmtE(x, eDecimalen) : FmtF(x, breedte, decimalen);
  }

  /// Fw.d, Ek, Fw.d | Ek, Iw and sN written into the line (FmtF, FmtE, FE, FmtI, Blanco).
  RapportSchrijver& F(double x, int breedte, int decimalen);
  RapportSchrijver& E(double x, int decimalen);
  RapportSchrijver& FoE(double x, int breedte, int decimalen, int eDecimalen) {
    return emacht_ ? E(x, eDecimalen) : F(x, breedte, decimalen);
  }
  RapportSchrijver& I(long long n, int breedte = 0);
  RapportSchrijver& S(int n) {
    if (n > 0) buffer_.append(static_cast<std::size_t>(n), ' ');
    return *this;
  }

  /// The stream under the writer, for the primitives that write whole lines themselves
  /// (RTFKoptekst, RTFSchrijfTekst, RTFAfsluiten): what the writer holds goes first.
  std::ostream& Stroom() {
    Leeg();
    return *uit_;
  }

  /// A run prefix. The first paragraph piece of a line (Run, RunVerder or Alinea) starts
  /// the line's paragraph ("\par "); later ones on the same line continue it. So every
  /// line of a rich-text report is exactly one paragraph, and rich text shows the same
  /// lines as plain text, also where a line is continued or a format changes within it.
  RapportSchrijver& Run(const Opmaak& o) {
    if (rtf_) Ruw(BewaardPrefix(o, alineaOpRegel_));
    alineaOpRegel_ = true;
    return *this;
  }
  /// Another format within the line; the same as Run (named for the reader).
  RapportSchrijver& RunVerder(const Opmaak& o) { return Run(o); }
  /// The paragraph mark, when the line has none yet.
  RapportSchrijver& Alinea() {
    if (!alineaOpRegel_) Ruw(RTFNieuweAlinea(rtf_));
    alineaOpRegel_ = true;
    return *this;
  }
  /// Text, escaped for rich text (braces, backslashes and characters beyond ASCII).
  RapportSchrijver& Tekst(std::string_view t) {
    // Most text of a report has nothing to escape: it goes over as it is.
    if (!rtf_ || !RTFTekstTeOntsnappen(t)) return Ruw(t);
    return Ruw(RTFTekst(rtf_, std::string(t)));
  }
  RapportSchrijver& operator<<(std::string_view t) { return Tekst(t); }
  /// Control text written as it is.
  RapportSchrijver& Ruw(std::string_view t) {
    buffer_.append(t);
    return *this;
  }
  /// Ends the current line (CR LF); a full block goes to the stream.
  void Eind() {
    buffer_.append("\r\n", 2);
    alineaOpRegel_ = false;
    if (buffer_.size() >= blok_) Leeg();
  }

  void Regel(const Opmaak& o, std::string_view t) { Run(o).Tekst(t).Eind(); }
  void AlineaRegel(std::string_view t) { Alinea().Tekst(t).Eind(); }
  void LegeRegel() { Alinea().Eind(); }
  void OpmaakRegel(const Opmaak& o) { Run(o).Eind(); }

  /// The rows `van` … `tot` of a table, row i written by rij(w, i) into the writer `w`
  /// it is given: whole lines (ended with Eind), reading only what no thread writes. A
  /// long table is made in pieces on other threads, each piece in a writer of its own,
  /// while this thread writes the pieces out in order: the text is exactly that of the
  /// rows written one after another. The threads: those set with ZetDraden, else the
  /// processors other work leaves free, read at the first long table of this writer;
  /// one thread writes row by row. The first exception of any thread is thrown here; a
  /// row that leaves its line open is refused (std::logic_error).
  void Rijen(int van, int tot, const std::function<void(RapportSchrijver&, int)>& rij);
  /// The most threads Rijen may take (at least 1).
  void ZetDraden(unsigned draden) { draden_ = std::max(draden, 1u); }

  /// Everything written so far (UTF-8 in plain mode, ASCII in rich-text mode).
  std::string Inhoud() const { return uit_ == &eigen_ ? eigen_.str() + buffer_ : std::string(); }

  /// The run prefix of a format.
  std::string Prefix(const Opmaak& o, bool doorgaan) const;

 private:
  /// The block the buffer gathers before it goes to the stream [bytes].
  static constexpr std::size_t kBlok = 1 << 16;

  bool rtf_;
  bool emacht_;
  /// Hands the buffer to the stream, in one write.
  void Leeg();
  /// Prefix(o, doorgaan), kept for the last few formats: a table's rows take one or two.
  const std::string& BewaardPrefix(const Opmaak& o, bool doorgaan);

  struct BewaardeOpmaak {
    Opmaak opmaak;
    bool doorgaan = false;
    bool gezet = false;
    std::string prefix;
  };
  std::array<BewaardeOpmaak, 4> prefixen_{};
  std::size_t volgendePrefix_ = 0;  // the entry the next new format takes
  bool alineaOpRegel_ = false;  // the current line has started its paragraph
  unsigned draden_ = 0;         // threads of Rijen; 0: not read yet
  std::string buffer_;          // written, not yet handed to the stream
  std::size_t blok_ = kBlok;    // a piece of Rijen keeps all of its rows
  int uitzonderingen_ = std::uncaught_exceptions();  // those under way when the writer began
  std::ostringstream eigen_;
  std::ostream* uit_ = &eigen_;
};
