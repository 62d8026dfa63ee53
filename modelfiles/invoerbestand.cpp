/*
 * Turns a model into the lines of a text file and back, and puts that text on disk. Writer and
 * reader both walk descriptions of groups, each tying a label to a field of the model, so a format
 * change belongs in the description. The reader keeps the whole text and one position; section
 * code carries the line read last in `regel`, and a group that knows its label takes its values
 * and fetches the next line. Failures travel as exceptions: MetPlaats adds the place to one met in
 * writing, LeesTekst turns one met in reading into a LeesFout.
 */
#include "modelfiles/invoerbestand.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/bezigecursor.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"

namespace modelbestand {

namespace {

// A table whose size the counts of a file multiply (a row per load case and node) may
// take this many elements beyond eight per byte of the file: 4M elements, 32 MB of reals.
// A file that holds its loads is far below it; only counts that no entries back up reach it.
constexpr double VrijeTabelElementen = 4194304.0;
constexpr double TabelElementenPerByte = 8.0;
// The slack of a count over the bytes left in the file.
constexpr std::size_t AantalSpeling = 1000;

}  // namespace

NietEindigeWaarde::NietEindigeWaarde(double waarde)
    : EKalvoFout("A value that is not a finite number cannot be written: " + FloatToStr(waarde), "ENietEindigeWaarde"),
      waarde_(waarde) {}

// Refuses NaN and infinity before any text is formed, so the line being built is never added and
// MetPlaats can count the lines before it.
std::string R(double x) {
  if (!std::isfinite(x)) throw NietEindigeWaarde(x);
  return FormatR(x);
}

// FormatF's text is kept only when parsing it gives back exactly the same double; otherwise the
// value goes out as R writes it, so the choice of form costs no digits.
std::string F(double x) {
  if (!std::isfinite(x)) throw NietEindigeWaarde(x);
  std::string f = FormatF(x);
  double terug = 0;
  if (ParseReal(f, terug) && terug == x) return f;
  return FormatR(x);
}

std::string I(long long n) { return IntToStr(n); }

namespace {

/// Where the leading backslashes of a text line begin, when after its leading blanks (codes
/// up to 32) it holds backslashes (`minstens` or more) and then "&"; npos otherwise.
std::size_t OntsnapPlek(std::string_view s, std::size_t minstens) {
  // The cast matters: a byte above 127 would be negative as a signed char and would count as a
  // blank.
  std::size_t b = 0;
  while (b < s.size() && static_cast<unsigned char>(s[b]) <= 32) ++b;
  std::size_t e = b;
  while (e < s.size() && s[e] == '\\') ++e;
  // `e - b` is the number of backslashes. The writer asks for 0 or more, since a bare "&" needs
  // one too; the reader asks for at least 1, since there must be one to remove. "  \&x" has b = 2
  // and e = 3 and gives 2.
  return e < s.size() && s[e] == '&' && e - b >= minstens ? b : std::string_view::npos;
}

/// The text with the backslash that keeps a leading "&" from reading as a section line.
std::string Ontsnapt(std::string s) {
  // One backslash is added however many there are already: "&End" becomes "\&End" and "\&End"
  // becomes "\\&End". TekstVanRegel takes exactly one away, so both come back as they were.
  if (const std::size_t p = OntsnapPlek(s, 0); p != std::string::npos) s.insert(p, 1, '\\');
  return s;
}

}  // namespace

// Makes a text fit for one file line, because the reader takes one line per text. Each CR and each
// LF becomes a blank of its own, so a CR LF leaves two blanks.
std::string EenRegel(std::string_view tekst) {
  std::string s(tekst);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return Ontsnapt(std::move(s));
}

// The inverse of Ontsnapt. A leading "&" without a backslash is left as it is.
std::string TekstVanRegel(std::string regel) {
  if (const std::size_t p = OntsnapPlek(regel, 1); p != std::string::npos) regel.erase(p, 1);
  return regel;
}

// The folder with its last separator, either kind: "a/b\c.txt" gives "a/b\". A bare file name
// gives "", and MapDeel followed by NaamDeel is the whole name again.
std::string MapDeel(const std::string& bestand) {
  const auto p = bestand.find_last_of("/\\");
  return p == std::string::npos ? std::string() : bestand.substr(0, p + 1);
}

std::string NaamDeel(const std::string& bestand) {
  const auto p = bestand.find_last_of("/\\");
  return p == std::string::npos ? bestand : bestand.substr(p + 1);
}

// Strips every code up to 32 at both ends, so tabs and line ends go as well as blanks; a text of
// nothing else gives "". Lezer::Token uses the same limit.
std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(b, e - b));
}

// ---- SchrijverBasis --------------------------------------------------------------------

namespace {

// A line that holds values: it starts with a number (a blank or a sign before it) or is a
// Y/N letter. Every other line inside a section is a label or a line of column titles.
bool IsWaardeRegel(std::string_view regel) {
  const std::string t = Trim(regel);
  if (t.empty()) return false;
  const char c = t.front();
  // "Y" and "N" count only alone or before a blank, so that a label that merely begins with one of
  // these letters stays a label.
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || t == "Y" || t == "N" ||
         t.starts_with("Y ") || t.starts_with("N ");
}

}  // namespace

// Runs the section writers and, when a value is not finite, works out its place from the text
// already written. This relies on a line being built in full before it is added: the line that
// failed is not in `tekst_`. Any other exception passes through unchanged.
void SchrijverBasis::MetPlaats(const std::function<void()>& secties) {
  try {
    secties();
  } catch (NietEindigeWaarde& fout) {
    // The lines written so far, each ended by CR LF: the value stands on the next one.
    std::vector<std::string_view> regels;
    for (std::size_t b = 0; b < tekst_.size();) {
      const std::size_t e = tekst_.find("\r\n", b);
      if (e == std::string::npos) break;
      regels.emplace_back(tekst_.data() + b, e - b);
      b = e + 2;
    }
    fout.Regel = static_cast<int>(regels.size()) + 1;
    fout.Rij = 1;
    bool groepGevonden = false;
    for (std::size_t i = regels.size(); i-- > 0;) {
      const std::string_view r = regels[i];
      if (!r.empty() && r.front() == '&') {
        // Meeting an end line first means that the value stands between two sections, so no
        // section is named.
        if (Trim(r) != SectieEinde) fout.Sectie = Trim(r);
        break;
      }
      if (groepGevonden) continue;
      if (IsWaardeRegel(r)) {
        ++fout.Rij;
      } else {
        fout.Groep = Trim(r);
        groepGevonden = true;
      }
    }
    // Rethrows the same object, which was caught by reference, so the fields filled in above go
    // along with it.
    throw;
  }
}

void SchrijverBasis::Schrijf(const Groep& g) {
  L(g.label);
  SchrijfWaarde(g);
}

void SchrijverBasis::SchrijfWaarde(const Groep& g) {
  const std::string voor(g.voor);
  // Only the type of the argument counts, not its value: it selects which kind of field `g.veld`
  // must hold. `vorm` and the type of the field therefore have to agree in each description.
  auto waarde = [&](auto type) -> const auto& {
    using T = decltype(type);
    return std::get<Veld<T>>(g.veld).waarde(m_);
  };
  switch (g.vorm) {
    case Vorm::Kop: return;
    case Vorm::YN: L(voor + YN(waarde(bool{})) + std::string(g.na)); return;
    case Vorm::B: L(voor + B(waarde(bool{}))); return;
    case Vorm::Int:
    case Vorm::Aantal: L(voor + I(waarde(int{}))); return;
    case Vorm::Byte: L(voor + I(waarde(std::uint8_t{}))); return;
    case Vorm::R: L(voor + R(waarde(double{}))); return;
    case Vorm::Letter:
    case Vorm::Teken: L(voor + Letter(waarde(char{}), g.standaard)); return;
    case Vorm::Tekst: L(voor + EenRegel(waarde(std::string{}))); return;
    case Vorm::Rij: {
      if (!g.titel.empty()) L(g.titel);
      const std::vector<const double*> x = std::get<RijVeld>(g.veld).waarde(m_);
      // No positive `perRegel` puts all values on one line. With 7 values and 3 per line the lines
      // hold 3, 3 and 1. An empty row makes the step 0, but then the loop below does not run at
      // all.
      const std::size_t perRegel = g.perRegel > 0 ? Ix(g.perRegel) : x.size();
      for (std::size_t i = 0; i < x.size(); i += perRegel) {
        std::string r = voor;
        for (std::size_t j = i; j < i + perRegel && j < x.size(); ++j) r += (j > i ? " " : "") + R(*x[j]);
        L(r);
      }
      return;
    }
  }
}

// Writes one line per row by filling the "{}" places of `g.regel` from left to right with the
// columns. The number of rows comes from the model through `g.aantal`, not from the size of a
// table.
void SchrijverBasis::Schrijf(const TabelGroep& g) {
  if (!g.label.empty()) L(g.label);
  if (!g.titel.empty()) L(g.titel);
  const int n = g.aantal(m_);
  for (int k = 1; k <= n; ++k) {
    // `k` counts from 1 and `basis` is the index of the first row: with basis 0 row 1 is element
    // 0, with basis 1 it is element 1. LeesRijen uses the same sum.
    const std::size_t rij = Ix(k - 1 + g.basis);
    std::string r;
    std::size_t van = 0;
    for (const Kolom& kolom : g.kolommen) {
      const std::size_t plek = g.regel.find("{}", van);
      // Fewer places than columns is a mistake in the description, not in the model, hence a
      // logic_error, which MetPlaats does not catch.
      if (plek == std::string_view::npos)
        throw std::logic_error("a row of \"" + Trim(g.label) + "\" has no place for a value");
      r += g.regel.substr(van, plek - van);
      van = plek + 2;
      // A number column has no field behind it: the row number itself is written and `waarde` is
      // not called. Every other value passes through a double, whatever its form, and is turned
      // back below.
      const double x = kolom.vorm == Veldvorm::Nummer ? k : kolom.waarde(m_, rij);
      switch (kolom.vorm) {
        case Veldvorm::R: r += R(x); break;
        case Veldvorm::F: r += F(x); break;
        case Veldvorm::B: r += B(x != 0); break;
        case Veldvorm::I:
        case Veldvorm::Nummer: r += I(static_cast<long long>(x)); break;
        case Veldvorm::YN:
        case Veldvorm::YNRegel: r += YN(x != 0); break;
      }
    }
    // The template's text after the last filled place. A "{}" too many would end up in the file as
    // it stands.
    r += g.regel.substr(van);
    // The mark follows everything else on the line, because the reader hands `leesMerk` whatever
    // is left after the columns.
    if (g.merk) r += g.merk(m_, rij);
    L(r);
  }
}

void SchrijverBasis::Kop() {
  // The whole text stands on one file line; a LF (or CR LF) typed into it is written as a
  // CR so that the line stays whole.
  std::string kop;
  const std::string& t = m_.KopTekst;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // The CR of a CR LF is dropped here and its LF becomes a CR in the next step, so "a\r\nb" and
    // "a\nb" both give "a\rb". LeesKop splits the line at these CRs.
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
    kop += t[i] == '\n' ? '\r' : t[i];
  }
  // The backslash is set before the two blanks are put in front; the reader still finds it, since
  // it looks past leading blanks.
  L("  " + Ontsnapt(std::move(kop)));
}

// The order of the calls is the order in the file. Any value of `richtingen` other than 3 gives
// the plane imperfections.
void SchrijverBasis::NietLineairBlok(int richtingen) {
  Schrijf(AfbreekCriterium);
  Schrijf(ImperfectieAangegeven);
  Schrijf(ImperfectiesToepassen);
  L(LabelImperfecties);
  Schrijf(richtingen == 3 ? Imperfecties3D : Imperfecties2D);
  Schrijf(NietLineaireGroepenNaImperfecties);
}

void SchrijverBasis::Eenheden() {
  L(LabelSIEenheden);
  L("   " + YN(m_.Eenheden[0] == 1));
  L(LabelEenheidNr);
  L("   " + I(m_.Eenheden[1]));
}

// The descriptions are indexed from 1, with element 0 left out, while the counts, cases and
// factors of the combinations are indexed from 0. LeesCombinaties keeps to the same split.
void SchrijverBasis::Belastinggevallen(bool zonderVoorspanningRegel) {
  Schrijf(AantalBasisBelastingen);
  if (zonderVoorspanningRegel) Schrijf(AantalZonderVoorspanning);
  L(LabelBasisBelastingTeksten);
  for (int k = 1; k <= m_.AantalBasisBelastingen; ++k)
    L("   " + EenRegel(m_.BasisBelastingTeksten[Ix(k)]));
  L(LabelAantalCombinaties);
  L("   " + I(m_.AantalCombinaties));
  // CombinatieDelen fixes the order of the labelled parts within a combination, and
  // LeesCombinaties demands these labels in the same order. The number of terms has to come before
  // the terms, as the reader sizes its lists by it.
  for (int k = 1; k <= m_.AantalCombinaties; ++k)
    for (const auto& d : CombinatieDelen) {
      L(d.label);
      Combinatie(k, d.deel);
    }
}

void SchrijverBasis::Combinatie(int k, CombinatieDeel deel) {
  const int j = m_.AantalBasisBelastingenInCombinatie[Ix(k - 1)];
  switch (deel) {
    case CombinatieDeel::Tekst: L("   " + EenRegel(m_.CombinatieTeksten[Ix(k)])); return;
    case CombinatieDeel::AantalTermen: L("   " + I(j)); return;
    case CombinatieDeel::Termen:
      for (int i = 0; i < j; ++i)
        L("    " + I(m_.CombinatieBasisBelastingen[Ix(k - 1)][Ix(i)]) + Blanco(8) +
          R(m_.CombinatieFactoren[Ix(k - 1)][Ix(i)]));
      return;
  }
}

// The title line has no label to be recognised by: LeesStaven skips it unchecked, so exactly one
// line must stand before the bars.
void SchrijverBasis::Staven() {
  L("  Node I   Node J");
  for (int k = 1; k <= m_.AantalStaven; ++k) {
    const auto& ij = m_.StaafKnopen[Ix(k - 1)];
    L("    " + I(ij[0]) + Blanco(7) + I(ij[1]));
  }
}

// Section and group are each left out when MetPlaats found none, together with their comma.
std::string NietEindigeWaardeTekst(const NietEindigeWaarde& fout, int taalOffset) {
  auto t = [taalOffset](int nr) { return TResourceLocalizer::Tekst(taalOffset, nr); };
  std::string plaats = fout.Sectie.empty() ? std::string() : fout.Sectie + ", ";
  if (!fout.Groep.empty()) plaats += "\"" + fout.Groep + "\", ";
  return t(9643) + FloatToStr(fout.Waarde()) + t(9644) + plaats + t(9645) + std::to_string(fout.Rij) + t(9646) +
         std::to_string(fout.Regel) + t(9647);
}

// Builds the text from tables cut to size. For another mode this is done on a copy, so that the
// caller's model keeps its mode and tables; `tekst` must use the model it is handed, not the
// caller's.
std::string TekstOpMaat(const Model& m, const std::string& modus,
                        const std::function<std::string(const Model&)>& tekst) {
  if (m.ProgrammaModus == modus) return MetTabellenOpMaat(m, tekst);
  Model opMaat = m;
  opMaat.ProgrammaModus = modus;
  MaakTabellenOpMaat(opMaat);
  return tekst(opMaat);
}

// True only after the file has been replaced. Messages and sounds go to `melding`, while `shell`
// serves the busy cursor alone. `foutBoxTonen` silences only a failure in building the text; a
// refused name, a blocked file and a failed write are reported regardless.
bool SchrijfModelBestand(const std::string& bestand, const std::function<std::string()>& tekst,
                         Shell& melding, bool foutBoxTonen, Instellingen& instellingen,
                         Shell& shell) {
  // 1. A name the file system calls cannot take is refused (the check shows its message).
  if (!ControlePadLengte(bestand, instellingen.TaalOffset, melding)) return false;

  // 2. Busy cursor for the rest of the work.
  const BezigeCursor bezig(shell);

  // Returns false itself, so that a caller can refuse and leave in one statement.
  auto weigering = [&](int tekstNr) {
    if (instellingen.GeluidBoodschap) melding.Speel(Geluid::Uitroep);
    melding.Fout(TResourceLocalizer::Tekst(instellingen.TaalOffset, tekstNr));
    return false;
  };

  // 3. A file that another program holds, or that may not be written, is left alone; a
  //    folder gone or not writable, a folder named like the file or a read-only file is
  //    named as such.
  if (BestandInGebruik(bestand)) return weigering(1444);
  const SchrijfBeletsel beletsel = ZoekSchrijfBeletsel(bestand);
  if (beletsel != SchrijfBeletsel::Geen) {
    if (instellingen.GeluidBoodschap) melding.Speel(Geluid::Uitroep);
    melding.Fout(SchrijfBeletselTekst(beletsel, bestand, instellingen.TaalOffset));
    return false;
  }

  // 4. The whole text first, then one atomic replacement: a failure at any point leaves
  //    the previous file as it was.
  std::string bytes;
  // Both the building of the text and its conversion to code page 1252 happen before the file is
  // touched. The non-finite value has its own handler ahead of the general one, so that its
  // message can name the place.
  try {
    bytes = Utf8ToCp1252(tekst());
  } catch (const NietEindigeWaarde& e) {
    if (!foutBoxTonen) return false;
    if (instellingen.GeluidBoodschap) melding.Speel(Geluid::Uitroep);
    melding.Fout(NietEindigeWaardeTekst(e, instellingen.TaalOffset));
    return false;
  } catch (const std::exception& e) {
    if (foutBoxTonen) ToonFoutBox(melding, instellingen, e, FoutEinde::Geen(), true);
    return false;
  }
  try {
    WriteFileAtomic(bestand, bytes);
  } catch (const FileError& e) {
    // The cause is named: a full disk, a folder that went or may not be written.
    if (instellingen.GeluidBoodschap) melding.Speel(Geluid::Uitroep);
    melding.Fout(SchrijfFoutTekst(bestand, e.oorzaak(), instellingen.TaalOffset));
    return false;
  } catch (const std::exception&) {
    return weigering(1445);
  }

  // 5. Saving makes the file's folder the default folder.
  const std::string map = MapDeel(bestand);
  // A name without a folder leaves the default folder as it was.
  if (!map.empty()) instellingen.DefaultDirectory = map;
  return true;
}

// ---- Lezer -----------------------------------------------------------------------------

Lezer::Lezer(std::string tekst) : tekst_(std::move(tekst)), limiet_(tekst_.size() + 1000) {}

// Gives the next line without its line end and marks its start for RegelNummer. At the end of the
// text it gives "", just like an empty line; LeesSectie stops on either.
std::string Lezer::Regel() {
  begin_ = positie_;
  return RestVanRegel();
}

// Keeps the CRs inside the line, which part the lines of the heading; RestVanRegel would drop
// them. Only a CR directly before the LF belongs to the line end.
std::string Lezer::RegelMetCR() {
  begin_ = positie_;
  std::string r;
  bool regelEinde = false;
  while (positie_ < tekst_.size()) {
    const char c = tekst_[positie_++];
    if (c == '\n') {
      regelEinde = true;
      break;
    }
    r += c;
  }
  if (regelEinde && !r.empty() && r.back() == '\r') r.pop_back();  // the CR of CR LF
  return r;
}

// Leaves `begin_` alone, so an error raised before the next read still names the line of the last
// value.
void Lezer::RegelEinde() {
  while (positie_ < tekst_.size())
    if (tekst_[positie_++] == '\n') break;
}

// Nothing is added when neither direction has the default. Otherwise both letters are written, in
// plane first: true and false give " Default:YN".
std::string KnikStandaardMerk(bool inVlak, bool uitVlak) {
  return inVlak || uitVlak ? " Default:" + YN(inVlak) + YN(uitVlak) : std::string();
}

void LeesKnikStandaardMerk(std::string_view rest, TKnikEnKip2D& kk, std::size_t staaf) {
  const std::size_t p = rest.find("Default:");
  // "Default:" takes 8 characters, so the letters stand at 8 and 9 after its start. A missing mark
  // or a line that breaks off reads as not set.
  const auto letter = [&](std::size_t i) { return p != std::string_view::npos && p + i < rest.size() && rest[p + i] == 'Y'; };
  const bool in = letter(8), uit = letter(9);
  // Without a Y nothing changes: the lists of marks are not even lengthened.
  if (!in && !uit) return;
  const auto zet = [staaf](std::vector<bool>& merk, std::vector<double>& verhouding, bool gemerkt) {
    if (merk.size() <= staaf) merk.resize(staaf + 1, false);
    merk[staaf] = gemerkt;
    // Only a marked ratio that is exactly the old default moves to the present one; any other
    // ratio stays. The bar's ratio must therefore have been read before this mark is handled.
    if (gemerkt && staaf < verhouding.size() && verhouding[staaf] == KnikVerhoudingStandaardWaardeOud)
      verhouding[staaf] = KnikVerhoudingStandaardWaarde;
  };
  zet(kk.KnikInVlakStandaard, kk.KnikInVlakVerhouding, in);
  zet(kk.KnikUitVlakStandaard, kk.KnikUitVlakVerhouding, uit);
}

// Continues from the present position, so after the columns of a row it gives what is left of that
// line. Every CR is dropped, wherever it stands.
std::string Lezer::RestVanRegel() {
  std::string r;
  while (positie_ < tekst_.size()) {
    const char c = tekst_[positie_++];
    if (c == '\n') break;
    if (c != '\r') r += c;
  }
  return r;
}

// Stores the expectation before throwing, because LeesTekst asks this reader for it afterwards.
// `bereik` tells a number out of range from a text that is no number. It never returns, and
// callers count on that.
void Lezer::Fout(std::string verwacht, bool bereik) {
  verwacht_ = std::move(verwacht);
  if (bereik) throw EKalvoFout("Range check error", "ERangeError");
  throw EInOutError("Invalid numeric input");
}

// Skips blanks including line ends, so a value missing from a line is taken from the next one.
// `begin_` is set after the blanks, which makes an error name the line of the value itself. An
// empty result means the end of the text.
std::string Lezer::Token(std::size_t maxLengte, const char* verwacht) {
  while (positie_ < tekst_.size() && static_cast<unsigned char>(tekst_[positie_]) <= 32)
    ++positie_;
  begin_ = positie_;
  while (positie_ < tekst_.size() && static_cast<unsigned char>(tekst_[positie_]) > 32)
    ++positie_;
  if (positie_ - begin_ > maxLengte) Fout(verwacht, false);
  return tekst_.substr(begin_, positie_ - begin_);
}

// A text that stops early gives zeros instead of an error; a caller that must notice this has to
// check the line itself, as LeesCombinatieGevallen does.
int Lezer::Int() {
  const std::string t = Token(32, "an integer");
  if (t.empty()) return 0;  // end of the text
  int n = 0;
  if (!ParseInteger(t, n)) Fout("an integer", false);
  return n;
}

double Lezer::Real() {
  const std::string t = Token(64, "a real number");
  if (t.empty()) return 0;
  double x = 0;
  if (!ParseReal(t, x)) Fout("a real number", false);
  return x;
}

// Only a token that is exactly "Y" is true. "N", "y", any other word and the end of the text give
// false without an error.
bool Lezer::YNWaarde() { return Token(64, "Y or N") == "Y"; }

std::uint8_t Lezer::ByteRegel() {
  const int n = IntRegel();
  // Tested before the cast, which would silently turn 256 into 0.
  if (n < 0 || n > 255) Fout("an integer from 0 to 255", true);
  return static_cast<std::uint8_t>(n);
}

// Reads a row whose numbers may touch: a sign directly after a digit starts a new number, so
// "1.5-2.5" is read as 1.5 and -2.5, while the sign in "1E-5" follows a letter and stays.
void Lezer::GelijmdeReals(std::span<double> doel) {
  std::string regel = Regel();
  // Starts at 1 because the character before is looked at. After an insertion the sign has moved
  // up one place; the extra step of `i` passes it, or it would be split off again.
  for (std::size_t i = 1; i < regel.size(); ++i)
    if ((regel[i] == '-' || regel[i] == '+') && regel[i - 1] >= '0' && regel[i - 1] <= '9')
      regel.insert(i++, 1, ' ');
  // A reader over this line alone: values missing at its end become 0 instead of being taken from
  // the next line.
  Lezer rij(std::move(regel));
  try {
    for (double& x : doel) x = rij.Real();
  } catch (const EKalvoFout&) {
    Fout(rij.Verwacht(), false);  // the line of this reader, the expectation of the row
  }
}

// Reads a count and holds it against the bytes that are left plus the slack. With 5000 bytes of
// text and the position at 4200 the largest count is 1800. The sign is tested first, since a
// negative number would turn huge in the cast.
int Lezer::Aantal() {
  const int n = Int();
  // Every item a count announces stands in the rest of the file and takes at least a byte.
  const std::size_t rest = tekst_.size() - std::min(positie_, tekst_.size()) + AantalSpeling;
  if (n < 0 || static_cast<std::size_t>(n) > rest) Fout("a count from 0 to " + std::to_string(rest), true);
  return n;
}

// For a count already in the model, possibly read far back: the bound is the whole text plus 1000,
// not what remains of it.
int Lezer::Aantal(int n) {
  if (n < 0 || static_cast<std::size_t>(n) > limiet_)
    Fout("a count from 0 to " + std::to_string(limiet_), true);
  return n;
}

// Takes a double so that a product of counts cannot overflow an integer. A text of 1,000,000 bytes
// allows 4,194,304 + 8,000,000 = 12,194,304 elements. The negated test refuses NaN as well.
void Lezer::ControleerTabel(double aantal) {
  const double grens = VrijeTabelElementen + TabelElementenPerByte * static_cast<double>(tekst_.size());
  if (!(aantal <= grens)) Fout("counts whose tables a model file can fill", true);
}

// To be called before memory is taken for the items: 50 items of at least 4 bytes need 200 bytes
// after the position.
void Lezer::ControleerRest(double aantal, double bytesPerStuk) {
  const double rest = static_cast<double>(tekst_.size() - std::min(positie_, tekst_.size()));
  if (!(aantal * bytesPerStuk <= rest)) Fout("a count the rest of the file can hold", true);
}

// Measures against the whole text, so the outcome does not depend on the position.
void Lezer::ControleerInBestand(double aantal, double bytesPerStuk) {
  if (!(aantal * bytesPerStuk <= static_cast<double>(tekst_.size())))
    Fout("a count the rest of the file can hold", true);
}

void Lezer::Weiger(std::string verwacht) { Fout(std::move(verwacht), true); }

void Lezer::GeenGetal(std::string verwacht) { Fout(std::move(verwacht), false); }

void Lezer::Afwijzen(std::string verwacht, const std::string& waarom) {
  verwacht_ = std::move(verwacht);
  throw EInOutError(waarom);
}

void Lezer::Ontbreekt(std::string verwacht) {
  verwacht_ = std::move(verwacht);
  throw EInOutError("Line missing");
}

// For a line that must be there. Only a line that is exactly the section end counts as missing, so
// reading stops before it runs into the next section. An empty line passes, and so does the end of
// the text.
std::string Lezer::TekstRegel(const std::string& wat) {
  std::string regel = Regel();
  if (regel == SectieEinde) Ontbreekt(wat);
  return regel;
}

void Lezer::VerwachtLabel(std::string_view label, const std::string& van) {
  if (!IsLabel(Regel(), label)) Ontbreekt("the label \"" + Trim(label) + "\"" + van);
}

void Lezer::ControleerIndex(std::size_t index, std::size_t grootte) {
  if (index >= grootte) Fout("a count of at most " + std::to_string(grootte - 1), true);
}

// Counts the line ends before the start of the last read, from 1. It runs through the text on each
// call, which suits messages but not a loop over rows.
int Lezer::RegelNummer() const {
  int n = 1;
  for (std::size_t i = 0; i < begin_ && i < tekst_.size(); ++i)
    if (tekst_[i] == '\n') ++n;
  return n;
}

// ---- Groups ----------------------------------------------------------------------------

void LeesWaarde(Lezer& lezer, Model& m, const Groep& g) {
  // The counterpart of `waarde` in SchrijfWaarde: it gives the field itself, so that the result of
  // a read can be assigned to it.
  auto doel = [&](auto type) -> auto& {
    using T = decltype(type);
    return std::get<Veld<T>>(g.veld).doel(m);
  };
  switch (g.vorm) {
    case Vorm::Kop: return;
    case Vorm::YN: doel(bool{}) = lezer.YNRegel(); return;
    case Vorm::B: doel(bool{}) = lezer.BRegel(); return;
    case Vorm::Int: doel(int{}) = lezer.IntRegel(); return;
    case Vorm::Aantal: doel(int{}) = lezer.AantalRegel(); return;
    case Vorm::Byte: doel(std::uint8_t{}) = lezer.ByteRegel(); return;
    case Vorm::R: doel(double{}) = lezer.RealRegel(); return;
    case Vorm::Letter:
    case Vorm::Teken: {
      const std::string regel = lezer.TekstRegel("the value of \"" + Trim(g.label) + "\"");
      const std::string v = g.vorm == Vorm::Letter ? Trim(regel) : regel;
      // A letter is sought past the blanks, a character is the very first of the line, even a
      // blank. An empty value leaves the model's own in place.
      if (!v.empty()) doel(char{}) = v[0];
      return;
    }
    case Vorm::Tekst: doel(std::string{}) = Trim(TekstVanRegel(lezer.TekstRegel("the value of \"" + Trim(g.label) + "\""))); return;
    case Vorm::Rij: {
      if (!g.titel.empty()) lezer.SlaOver("the column titles of \"" + Trim(g.label) + "\"");
      // The model, not the file, decides how many values are read, so whatever sizes this row must
      // have been read before it.
      const std::vector<double*> x = std::get<RijVeld>(g.veld).doel(m);
      const std::size_t perRegel = g.perRegel > 0 ? Ix(g.perRegel) : x.size();
      for (std::size_t i = 0; i < x.size(); ++i) {
        *x[i] = lezer.Real();
        // Drops the rest of the line after every full line and after the last value: with 7 values
        // and 3 per line, after values 3, 6 and 7. The next Regel would otherwise return the tail
        // of this line in place of a label.
        if ((i + 1) % perRegel == 0 || i + 1 == x.size()) lezer.RegelEinde();
      }
      return;
    }
  }
}

// `regel` holds the line not yet dealt with. On a match the values are taken and it becomes the
// line after them; without one nothing is read, so the next group can try the same line.
bool LeesGroep(Lezer& lezer, Model& m, std::string& regel, const Groep& g) {
  if (!IsLabel(regel, g.label)) return false;
  LeesWaarde(lezer, m, g);
  regel = lezer.Regel();
  return true;
}

// One pass in the given order. A group missing from the file is passed over and its field keeps
// its value; a label that comes after its turn stays in `regel`.
void LeesGroepen(Lezer& lezer, Model& m, std::string& regel, std::span<const Groep> groepen) {
  for (const Groep& g : groepen) LeesGroep(lezer, m, regel, g);
}

// Starts again at the first group after every match, so the order in the file is free and a group
// that stands there twice keeps its last value. It ends when no group knows the line.
void LeesGroepenInElkeVolgorde(Lezer& lezer, Model& m, std::string& regel,
                               std::span<const Groep> groepen) {
  for (;;) {
    bool gevonden = false;
    for (const Groep& g : groepen)
      if (LeesGroep(lezer, m, regel, g)) {
        gevonden = true;
        break;
      }
    if (!gevonden) return;
  }
}

void LeesGroepenOpPlaats(Lezer& lezer, Model& m, std::span<const Groep> groepen) {
  for (const Groep& g : groepen) {
    lezer.SlaOver("the label \"" + Trim(g.label) + "\"");  // not checked
    LeesWaarde(lezer, m, g);
  }
}

void LeesRijen(Lezer& lezer, Model& m, const TabelGroep& g) {
  if (g.titelGecontroleerd) {
    // Another title means that the rows are not there: the line has been used up and no row is
    // read.
    if (!IsLabel(lezer.TekstRegel("the label \"" + Trim(g.titel) + "\""), g.titel)) return;
  } else if (!g.titel.empty()) {
    lezer.SlaOver(std::string(g.titelNaam));
  }
  // The count was put in the model by an earlier group. It is held against the size of the text
  // before `maat` makes room by it.
  const int n = lezer.Aantal(g.aantal(m));
  if (g.maat) g.maat(m, n);
  for (int k = 1; k <= n; ++k) {
    const std::size_t rij = Ix(k - 1 + g.basis);
    bool regelGelezen = false;
    for (const Kolom& kolom : g.kolommen) {
      // The first column that is not read ends the row; the columns after it are skipped too, and
      // their text goes with the rest of the line.
      if (!kolom.gelezen) break;
      switch (kolom.vorm) {
        case Veldvorm::R:
        case Veldvorm::F: kolom.zet(m, rij, lezer.Real()); break;
        case Veldvorm::B: kolom.zet(m, rij, lezer.Int() == 1); break;
        case Veldvorm::I: kolom.zet(m, rij, lezer.Int()); break;
        // The number is read to get past it and then dropped: rows are placed by their order in
        // the file.
        case Veldvorm::Nummer: lezer.Int(); break;
        case Veldvorm::YN: kolom.zet(m, rij, lezer.YNWaarde()); break;
        case Veldvorm::YNRegel:
          kolom.zet(m, rij, lezer.YNRegel());
          // This form has already used up its line; another RegelEinde would swallow the next row.
          regelGelezen = true;
          break;
      }
    }
    if (g.leesMerk)
      g.leesMerk(m, rij, lezer.RestVanRegel());
    else if (!regelGelezen)
      lezer.RegelEinde();
    if (g.naRij) g.naRij(m, rij);
  }
}

bool LeesTabel(Lezer& lezer, Model& m, std::string& regel, const TabelGroep& g) {
  if (!IsLabel(regel, g.label)) return false;
  LeesRijen(lezer, m, g);
  regel = lezer.Regel();
  return true;
}

// ---- Sections --------------------------------------------------------------------------

void LeesSectie(Lezer& lezer, const std::function<void(std::string& regel)>& groepen) {
  // Each round takes a new line and offers it to the groups; a line that none of them knows is
  // skipped. The test looks at the line the groups leave behind. An empty line ends the section,
  // which also stops the loop at the end of the text.
  for (;;) {
    std::string regel = lezer.Regel();
    groepen(regel);
    if (regel == SectieEinde || regel.empty()) return;
  }
}

void LeesKop(Lezer& lezer, std::string& kopTekst) {
  kopTekst.clear();
  for (bool eerste = true;; eerste = false) {
    std::string regel = lezer.RegelMetCR();
    if (eerste) regel = TekstVanRegel(std::move(regel));  // the writer's line
    // A blank line ends the heading as the end line does.
    if (regel == SectieEinde || Trim(regel).empty()) return;
    std::size_t begin = 0;
    for (;;) {
      const std::size_t cr = regel.find('\r', begin);
      const bool laatste = cr == std::string::npos;
      const std::string deel = Trim(regel.substr(begin, laatste ? cr : cr - begin));
      // Each part gets a CR behind it, so "a\rb" gives "a\rb\r". An empty part in the middle stays
      // as an empty line; only an empty last part is left out.
      if (!(laatste && deel.empty())) kopTekst += deel + '\r';
      if (laatste) break;
      begin = cr + 1;
    }
  }
}

// Accepts 1 to 4 for SI and 1 to 2 otherwise. Any other number does not stop the reading: it is
// noted with its line and unit 1 is used.
int LeesEenheidNr(Lezer& lezer, bool si, std::vector<LeesMelding>& meldingen) {
  const int nr = lezer.IntRegel();
  if (nr >= 1 && nr <= (si ? 4 : 2)) return nr;
  meldingen.push_back({LeesMelding::Soort::EenheidNummer, lezer.RegelNummer(), nr, si});
  return 1;
}

void LezerBasis::Belastinggevallen(bool zonderVoorspanningRegel) {
  LeesSectie(lz_, [&](std::string& r) {
    if (Lees(r, AantalBasisBelastingen))
      m_.BasisBelastingTeksten.resize(Ix(m_.AantalBasisBelastingen) + 1);
    if (zonderVoorspanningRegel) Lees(r, AantalZonderVoorspanning);
    if (IsLabel(r, LabelBasisBelastingTeksten)) {
      const int c = C();
      // Only ever lengthens the list, so descriptions are not cut off when this count is smaller
      // than the earlier one.
      if (m_.BasisBelastingTeksten.size() < Ix(c) + 1) m_.BasisBelastingTeksten.resize(Ix(c) + 1);
      for (int k = 1; k <= c; ++k)
        m_.BasisBelastingTeksten[Ix(k)] =
            Trim(TekstVanRegel(lz_.TekstRegel("the description of base case " + std::to_string(k))));
      r = lz_.Regel();
    }
    if (IsLabel(r, LabelAantalCombinaties)) {
      LeesCombinaties(lz_, m_);
      r = lz_.Regel();
    }
  });
}

// The unit system has to be read first, because it sets the range of the unit number: 3 is kept
// with SI and replaced by 1 without it.
void LezerBasis::Eenheden(std::string& r) {
  if (IsLabel(r, LabelSIEenheden)) {
    m_.Eenheden[0] = lz_.YNRegel() ? 1 : 0;
    r = lz_.Regel();
  }
  if (IsLabel(r, LabelEenheidNr)) {
    const int nr = LeesEenheidNr(lz_, m_.Eenheden[0] == 1, meldingen_);
    m_.Eenheden[1] = static_cast<unsigned char>(nr);
    r = lz_.Regel();
  }
}

namespace {

// A combination takes each base case at most once (the earthquake case of a 3D model
// follows the entered ones); more terms than that is a damaged count.
void CombinatieTermenBinnenGrens(Lezer& lezer, const Model& m, int j) {
  // With 5 base cases a combination may have 6 terms; a negative number of base cases counts as 0.
  const int grootste = std::max(m.AantalBasisBelastingen, 0) + 1;
  if (j > grootste) lezer.Weiger("at most " + std::to_string(grootste) + " base cases in a combination");
}

}  // namespace

void LeesCombinatieGevallen(Lezer& lezer, Model& m, int k) {
  const int j = m.AantalBasisBelastingenInCombinatie[Ix(k - 1)];
  auto& gevallen = m.CombinatieBasisBelastingen[Ix(k - 1)];
  auto& factoren = m.CombinatieFactoren[Ix(k - 1)];
  // Every term is a line of a case and a factor in the rest of the file.
  CombinatieTermenBinnenGrens(lezer, m, j);
  // The shortest term takes 4 bytes: a digit, a blank, a digit and a line end. Checked before the
  // lists are sized.
  lezer.ControleerRest(j, 4);
  gevallen.resize(Ix(j));
  factoren.resize(Ix(j));
  for (int i = 0; i < j; ++i) {
    // A pair stands on a line of its own: the line in its place is read whole, so that a
    // section's "&End" there is never passed.
    const std::string wat = "base case and factor " + std::to_string(i + 1) + " of combination " + std::to_string(k);
    const std::string regel = lezer.TekstRegel(wat);
    if (Trim(regel).empty()) lezer.Ontbreekt(wat);
    // A reader over this one line, so a factor that is missing becomes 0 and is not taken from the
    // next term.
    Lezer paar(regel);
    try {
      gevallen[Ix(i)] = paar.Int();
      factoren[Ix(i)] = paar.Real();
    } catch (const EKalvoFout&) {
      // Raised anew through the outer reader, whose line number is that of the file; `paar` knows
      // only its own single line.
      lezer.GeenGetal(paar.Verwacht() + " (" + wat + ")");
    }
  }
}

// Every label must be present and in the order of CombinatieDelen, unlike the groups of a section,
// which may be absent. Each list gets one element more than the count, since the descriptions run
// from 1 to `nc`.
void LeesCombinaties(Lezer& lezer, Model& m) {
  const int nc = lezer.AantalRegel();
  m.AantalCombinaties = nc;
  m.CombinatieTeksten.resize(Ix(nc) + 1);
  m.AantalBasisBelastingenInCombinatie.resize(Ix(nc) + 1);
  m.CombinatieBasisBelastingen.resize(Ix(nc) + 1);
  m.CombinatieFactoren.resize(Ix(nc) + 1);
  for (int k = 1; k <= nc; ++k) {
    const std::string van = " of combination " + std::to_string(k);
    for (const auto& d : CombinatieDelen) {
      lezer.VerwachtLabel(d.label, van);
      switch (d.deel) {
        case CombinatieDeel::Tekst:
          m.CombinatieTeksten[Ix(k)] = Trim(TekstVanRegel(lezer.TekstRegel("the description" + van)));
          break;
        case CombinatieDeel::AantalTermen: {
          const int j = lezer.AantalRegel();
          m.AantalBasisBelastingenInCombinatie[Ix(k - 1)] = j;
          // Tested here too, so that the error names the line of the count and not that of the
          // first term.
          CombinatieTermenBinnenGrens(lezer, m, j);
          break;
        }
        case CombinatieDeel::Termen: LeesCombinatieGevallen(lezer, m, k); break;
      }
    }
  }
}

// The number of bars must already be in the model. After the rows everything up to the section's
// end line, or an empty line, is skipped.
void LeesStaven(Lezer& lezer, Model& m) {
  lezer.SlaOver("column titles");
  m.StaafKnopen.assign(Ix(lezer.Aantal(m.AantalStaven)), {0, 0});
  for (auto& ij : m.StaafKnopen) {
    ij[0] = lezer.Int();
    ij[1] = lezer.Int();
    lezer.RegelEinde();
  }
  LeesSectie(lezer, [](std::string&) {});
}

// Lets no exception out: it becomes the error of the result, with the line and expectation of
// `lezer`. What `lees` had filled in by then stays, so a caller must look at the error before
// using the model.
void LeesTekst(Lezer& lezer, ModelLeesResultaat& resultaat, const std::function<void()>& lees) {
  auto fout = [&](const std::exception& e) {
    resultaat.Fout = LeesFout{lezer.RegelNummer(), lezer.Verwacht(), {FoutKlasseNaam(e), e.what()}};
  };
  try {
    lees();
  } catch (const std::exception& e) {
    fout(e);
  } catch (...) {
    fout(std::runtime_error("unknown error"));
  }
}

}  // namespace modelbestand

// ---- The parse result --------------------------------------------------------------------

std::string MeldingTekst(const LeesMelding& melding, int taalOffset) {
  switch (melding.soort) {
    case LeesMelding::Soort::EenheidNummer:
      return TResourceLocalizer::Tekst(taalOffset, 4956) + (melding.SI ? " [kN,m]" : " [lb,in]") +
             TResourceLocalizer::Tekst(taalOffset, 4957);
  }
  return {};
}

std::string LeesFout::Tekst() const {
  std::string t = "line " + std::to_string(Regel) + ": ";
  if (!Verwacht.empty()) t += Verwacht + " expected (";
  t += Fout.KlasseNaam + ": " + Fout.Boodschap;
  if (!Verwacht.empty()) t += ")";
  return t;
}
