#include "report/rtflezer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "files/textfile.h"
#include "report/dibafbeelding.h"

namespace {

/// Where the text of a group goes.
enum class Bestemming { Tekst, Overslaan, FontTabel, KleurTabel, Afbeelding, VeldInstructie };

/// The state RTF saves at "{" and restores at "}".
struct GroepStaat {
  Bestemming bestemming = Bestemming::Tekst;
  int font = -1;  // font number; -1: the default font (\deff)
  int halvePunten = 24;
  int kleur = -1;  // index in the colour table; -1: automatic
  bool vet = false, cursief = false, onderstreept = false;
  RtfAlineaOpmaak alinea;
  int uc = 1;  // characters that follow \uN as its fallback
  std::string link;  // the address of the HYPERLINK field the group's text shows

  void Plain() {
    font = -1;
    halvePunten = 24;
    kleur = -1;
    vet = cursief = onderstreept = false;
  }
};

/// Groups whose content is not part of the shown text. (Every group opened with "\*" is
/// passed over as well.)
const std::set<std::string_view>& OverTeSlaan() {
  static const std::set<std::string_view> s = {
      "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer",
      "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl",
      "rsidtbl", "generator", "xmlnstbl", "filetbl", "objdata", "themedata",
      "colorschememapping", "latentstyles", "datastore", "datafield", "bkmkstart", "bkmkend",
      "pgdsctbl", "nonshppict", "shpinst", "private", "annotation", "atnid", "atnauthor",
      "xe", "tc", "txe", "rxe", "comment", "keywords", "author", "title", "subject",
      "operator", "doccomm", "hlinkbase", "userprops", "mmathPr", "pn", "ftnsep", "ftnsepc",
      "ftncn", "aftnsep", "aftnsepc", "aftncn", "do", "fontemb", "fontfile", "template",
      "pgptbl", "protusertbl", "mhtmltag", "htmltag", "blipuid", "panose", "falt"};
  return s;
}

/// Control words that stand for one character.
const std::map<std::string_view, const char*>& Tekens() {
  static const std::map<std::string_view, const char*> m = {
      {"tab", "\t"},           {"cell", "\t"},          {"nestcell", "\t"},
      {"line", "\n"},          {"emdash", "\u2014"},    {"endash", "\u2013"},
      {"emspace", "\u2003"},   {"enspace", "\u2002"},   {"qmspace", "\u2005"},
      {"bullet", "\u2022"},    {"lquote", "\u2018"},    {"rquote", "\u2019"},
      {"ldblquote", "\u201C"}, {"rdblquote", "\u201D"}};
  return m;
}

void AppendUtf8Rtflezer(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int HexWaarde(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsCijferRtflezer(char c) { return c >= '0' && c <= '9'; }

class Lezer {
 public:
  explicit Lezer(std::string_view b) : b_(b) {}

  RtfDocument Lees() {
    while (p_ < b_.size()) {
      const char c = b_[p_++];
      switch (c) {
        case '{': GroepOpen(); break;
        case '}': GroepDicht(); break;
        case '\\': Besturing(); break;
        case '\r':
        case '\n': break;  // line ends of the file are not text
        default: RuwTeken(static_cast<unsigned char>(c)); break;
      }
    }
    SluitAlineaAf();
    return std::move(doc_);
  }

 private:
  GroepStaat& Staat() {
    if (stapel_.empty()) stapel_.emplace_back();
    return stapel_.back();
  }

  // ---- groups ----------------------------------------------------------------------

  void GroepOpen() {
    Verwerk();
    overslaan_ = 0;
    if (stapel_.empty()) {  // the document's own group
      stapel_.emplace_back();
      return;
    }
    GroepStaat kopie = Staat();
    stapel_.push_back(kopie);
  }

  void GroepDicht() {
    Verwerk();
    overslaan_ = 0;
    if (Staat().bestemming == Bestemming::FontTabel) BewaarFontNaam();
    // The end of a field's instruction: a HYPERLINK gives the field's group (and so its
    // result) the address.
    if (Staat().bestemming == Bestemming::VeldInstructie && stapel_.size() > 1 &&
        stapel_[stapel_.size() - 2].bestemming != Bestemming::VeldInstructie) {
      stapel_[stapel_.size() - 2].link = LinkUitInstructie(veldInstructie_);
      veldInstructie_.clear();
    }
    if (Staat().bestemming == Bestemming::Afbeelding && stapel_.size() > 1 &&
        stapel_[stapel_.size() - 2].bestemming != Bestemming::Afbeelding)
      AfbeeldingKlaar();
    // The document's own group is never left: a closing brace too many (or text after
    // the last brace) then does not lose its text or format.
    if (stapel_.size() > 1) stapel_.pop_back();
  }

  // ---- text ------------------------------------------------------------------------

  /// A character of the file that is neither a brace nor a backslash.
  void RuwTeken(unsigned char c) {
    if (c == '\t') {
      Teken("\t");
    } else if (c < 0x20) {
      // other control characters carry nothing
    } else if (c < 0x80) {
      if (Slaover()) return;
      Tekst(std::string(1, static_cast<char>(c)));
    } else {
      Byte(c);
    }
  }

  /// A Windows-1252 byte, raw or as \'hh.
  void Byte(unsigned char c) {
    if (Slaover()) return;
    const char ch = static_cast<char>(c);
    Tekst(Cp1252ToUtf8(std::string_view(&ch, 1)));
  }

  /// A character that a control word stands for.
  void Teken(const char* utf8) {
    if (Slaover()) return;
    Tekst(utf8);
  }

  /// Counts down the fallback characters after \uN; true while one is being skipped.
  bool Slaover() {
    if (overslaan_ > 0) {
      --overslaan_;
      return true;
    }
    return false;
  }

  void Tekst(const std::string& utf8) {
    LosSurrogaat();
    switch (Staat().bestemming) {
      case Bestemming::Tekst: buffer_ += utf8; break;
      case Bestemming::FontTabel:
        for (char ch : utf8) {
          if (ch == ';')
            BewaarFontNaam();
          else
            fontNaam_ += ch;
        }
        break;
      case Bestemming::KleurTabel:
        if (utf8.find(';') != std::string::npos) BewaarKleur();
        break;
      case Bestemming::Afbeelding: afbeeldingHex_ += utf8; break;
      case Bestemming::VeldInstructie: veldInstructie_ += utf8; break;
      case Bestemming::Overslaan: break;
    }
  }

  /// The end of a picture group: a PNG or a device-independent bitmap becomes a picture of
  /// the paragraph; pictures of other kinds are passed over.
  void AfbeeldingKlaar() {
    std::vector<std::uint8_t> bytes;
    if (afbeeldingDib_ || afbeeldingPng_) bytes = UitHexTekst(afbeeldingHex_);
    afbeeldingHex_.clear();
    const bool dib = afbeeldingDib_, png = afbeeldingPng_;
    afbeeldingDib_ = afbeeldingPng_ = false;
    if (bytes.empty() || !((dib && LeesDib(bytes)) || (png && IsPng(bytes)))) return;
    if (stapel_[stapel_.size() - 2].bestemming != Bestemming::Tekst) return;
    VoegAfbeeldingToe(alinea_, std::move(bytes), Opmaak(), afbeeldingBreedte_, afbeeldingHoogte_);
  }

  void Unicode(int n) {
    const char32_t c = static_cast<char32_t>(n < 0 ? n + 65536 : n) & 0xFFFF;
    if (c >= 0xD800 && c <= 0xDBFF) {
      LosSurrogaat();
      hoogSurrogaat_ = c;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      std::string s;
      if (hoogSurrogaat_ != 0) {
        AppendUtf8Rtflezer(s, 0x10000 + ((hoogSurrogaat_ - 0xD800) << 10) + (c - 0xDC00));
        hoogSurrogaat_ = 0;
      } else {
        AppendUtf8Rtflezer(s, 0xFFFD);
      }
      Tekst(s);
    } else {
      std::string s;
      AppendUtf8Rtflezer(s, c);
      Tekst(s);
    }
    overslaan_ = std::max(0, Staat().uc);
  }

  /// A high surrogate that no low one followed is shown as the replacement character.
  void LosSurrogaat() {
    if (hoogSurrogaat_ == 0) return;
    hoogSurrogaat_ = 0;
    if (Staat().bestemming == Bestemming::Tekst) AppendUtf8Rtflezer(buffer_, 0xFFFD);
  }

  /// Moves the collected text into the paragraph in the current format.
  void Verwerk() {
    if (buffer_.empty()) return;
    VoegTekstToe(alinea_, buffer_, Opmaak());
    buffer_.clear();
  }

  RtfTekenOpmaak Opmaak() {
    const GroepStaat& s = Staat();
    RtfTekenOpmaak o;
    const int f = s.font >= 0 ? s.font : deff_;
    if (auto it = fonts_.find(f); it != fonts_.end()) o.font = it->second;
    o.halvePunten = s.halvePunten;
    if (s.kleur >= 0 && s.kleur < static_cast<int>(kleuren_.size())) o.kleur = kleuren_[s.kleur];
    o.vet = s.vet;
    o.cursief = s.cursief;
    o.onderstreept = s.onderstreept;
    o.link = s.link;
    return o;
  }

  /// The address of a field instruction `HYPERLINK "address"` (with `\\l "mark"` a place in
  /// it: "address#mark"); "" for every other field.
  static std::string LinkUitInstructie(const std::string& instructie) {
    std::size_t p = instructie.find_first_not_of(" \t");
    if (p == std::string::npos) return {};
    std::string woord;
    while (p < instructie.size() && instructie[p] != ' ' && instructie[p] != '"') woord += instructie[p++];
    for (char& c : woord) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (woord != "HYPERLINK") return {};
    // The arguments: quoted strings (a doubled backslash in them is one) or plain words;
    // "\l" marks the next one as the place in the document.
    std::string adres, plek;
    bool isPlek = false;
    while (p < instructie.size()) {
      p = instructie.find_first_not_of(" \t", p);
      if (p == std::string::npos) break;
      std::string arg;
      if (instructie[p] == '"') {
        for (++p; p < instructie.size() && instructie[p] != '"'; ++p) {
          if (instructie[p] == '\\' && p + 1 < instructie.size() && instructie[p + 1] == '\\') ++p;
          arg += instructie[p];
        }
        ++p;
      } else {
        while (p < instructie.size() && instructie[p] != ' ') arg += instructie[p++];
        if (arg == "\\l") {
          isPlek = true;
          continue;
        }
        if (!arg.empty() && arg[0] == '\\') continue;  // another switch
      }
      if (isPlek) plek = arg, isPlek = false;
      else if (adres.empty()) adres = arg;
    }
    if (!plek.empty()) adres += "#" + plek;
    return adres;
  }

  void AlineaEinde() {
    if (Staat().bestemming != Bestemming::Tekst) return;
    LosSurrogaat();
    Verwerk();
    alinea_.eindOpmaak = Opmaak();
    alinea_.opmaak = Staat().alinea;
    doc_.alineas.push_back(std::move(alinea_));
    alinea_ = RtfAlinea{};
  }

  void SluitAlineaAf() {
    // The text after the last paragraph mark is the last paragraph, also when empty; its
    // format is the one at the end of the document.
    auto& stapel = stapel_;
    if (stapel.empty()) stapel.emplace_back();
    stapel.back().bestemming = Bestemming::Tekst;
    AlineaEinde();
  }

  // ---- tables ----------------------------------------------------------------------

  void BewaarFontNaam() {
    std::string naam = fontNaam_;
    fontNaam_.clear();
    const auto begin = naam.find_first_not_of(' ');
    if (begin == std::string::npos) return;
    naam = naam.substr(begin, naam.find_last_not_of(' ') - begin + 1);
    fonts_[fontNummer_] = naam;
  }

  void BewaarKleur() {
    kleuren_.push_back(kleurIngesteld_ ? kleur_ : RGBKleur{});
    kleur_ = RGBKleur{};
    kleurIngesteld_ = false;
  }

  // ---- control words ---------------------------------------------------------------

  void Besturing() {
    if (p_ >= b_.size()) return;
    const char c = b_[p_];
    if (!IsLetter(c)) {
      ++p_;
      Symbool(c);
      return;
    }
    const std::size_t begin = p_;
    while (p_ < b_.size() && IsLetter(b_[p_]) && p_ - begin < 32) ++p_;
    const std::string_view woord = b_.substr(begin, p_ - begin);
    bool heeftWaarde = false;
    long long waarde = 0;
    if (p_ < b_.size() && (IsCijferRtflezer(b_[p_]) ||
                           (b_[p_] == '-' && p_ + 1 < b_.size() && IsCijferRtflezer(b_[p_ + 1])))) {
      const bool negatief = b_[p_] == '-';
      if (negatief) ++p_;
      heeftWaarde = true;
      while (p_ < b_.size() && IsCijferRtflezer(b_[p_])) {
        if (waarde < 1'000'000'000'000LL) waarde = waarde * 10 + (b_[p_] - '0');
        ++p_;
      }
      if (negatief) waarde = -waarde;
    }
    if (p_ < b_.size() && b_[p_] == ' ') ++p_;  // the delimiting blank belongs to the word
    Woord(woord, heeftWaarde, static_cast<int>(std::clamp<long long>(waarde, INT_MIN, INT_MAX)),
          waarde);
  }

  void Symbool(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        if (Slaover()) return;
        Tekst(std::string(1, c));
        return;
      case '\'': {
        // Two hex digits; a malformed escape is passed over without taking text with it.
        int h = -1;
        if (p_ + 1 < b_.size()) {
          const int a = HexWaarde(b_[p_]), b = HexWaarde(b_[p_ + 1]);
          if (a >= 0 && b >= 0) h = a * 16 + b;
        }
        if (h < 0) return;
        p_ += 2;
        if (Staat().bestemming == Bestemming::Tekst || Staat().bestemming == Bestemming::FontTabel ||
            Staat().bestemming == Bestemming::VeldInstructie)
          Byte(static_cast<unsigned char>(h));
        else
          Slaover();
        return;
      }
      case '*':
        Verwerk();
        Staat().bestemming = Bestemming::Overslaan;
        return;
      case '~': Teken("\u00A0"); return;
      case '_': Teken("\u2011"); return;
      case '-': Slaover(); return;  // optional hyphen: shown only at a line break
      case '\r':
      case '\n':
        if (Slaover()) return;
        Verwerk();
        AlineaEinde();
        return;
      default: Slaover(); return;  // \| \: and the like
    }
  }

  void Woord(std::string_view w, bool heeftWaarde, int n, long long ruw) {
    Verwerk();
    GroepStaat& s = Staat();

    if (w == "bin") {
      // Binary data of the given length follows; it is never text.
      const std::size_t lengte = ruw > 0 ? static_cast<std::size_t>(ruw) : 0;
      p_ = lengte > b_.size() - p_ ? b_.size() : p_ + lengte;
      return;
    }
    // A field's instruction ("{\\*\\fldinst ...}"): its text is read for a link.
    if (w == "fldinst" && (s.bestemming == Bestemming::Overslaan || s.bestemming == Bestemming::Tekst) &&
        stapel_.size() > 1 && stapel_[stapel_.size() - 2].bestemming == Bestemming::Tekst) {
      s.bestemming = Bestemming::VeldInstructie;
      veldInstructie_.clear();
      return;
    }
    if (s.bestemming == Bestemming::Overslaan) return;

    if (w == "u") {
      if (heeftWaarde) Unicode(n);  // "\u" without its number names no character
      return;
    }
    if (Slaover()) return;

    // Destinations.
    if (w == "fonttbl") {
      s.bestemming = Bestemming::FontTabel;
      fontNaam_.clear();
      return;
    }
    if (w == "colortbl") {
      s.bestemming = Bestemming::KleurTabel;
      kleur_ = RGBKleur{};
      kleurIngesteld_ = false;
      return;
    }
    if (w == "pict") {
      s.bestemming = Bestemming::Afbeelding;
      afbeeldingHex_.clear();
      afbeeldingDib_ = afbeeldingPng_ = false;
      afbeeldingBreedte_ = afbeeldingHoogte_ = 0;
      return;
    }
    if (s.bestemming == Bestemming::Afbeelding) {
      if (w == "dibitmap") afbeeldingDib_ = true;
      if (w == "pngblip") afbeeldingPng_ = true;
      if (w == "picwgoal") afbeeldingBreedte_ = std::max(0, n) / 15;
      if (w == "pichgoal") afbeeldingHoogte_ = std::max(0, n) / 15;
      return;
    }
    if (OverTeSlaan().count(w)) {
      s.bestemming = Bestemming::Overslaan;
      return;
    }

    if (s.bestemming == Bestemming::FontTabel) {
      if (w == "f") {
        BewaarFontNaam();
        fontNummer_ = n;
      }
      return;
    }
    if (s.bestemming == Bestemming::KleurTabel) {
      const int v = std::clamp(n, 0, 255);
      if (w == "red") kleur_.r = v, kleurIngesteld_ = true;
      if (w == "green") kleur_.g = v, kleurIngesteld_ = true;
      if (w == "blue") kleur_.b = v, kleurIngesteld_ = true;
      return;
    }

    // Characters and paragraph ends.
    if (auto it = Tekens().find(w); it != Tekens().end()) {
      Tekst(it->second);
      return;
    }
    if (w == "par" || w == "sect" || w == "page" || w == "row" || w == "nestrow") {
      AlineaEinde();
      return;
    }

    // Character format.
    const bool aan = !heeftWaarde || n != 0;
    if (w == "plain") s.Plain();
    else if (w == "f") s.font = heeftWaarde ? n : -1;
    else if (w == "fs") s.halvePunten = heeftWaarde && n >= 0 ? n : 24;
    else if (w == "cf") s.kleur = heeftWaarde ? n : -1;
    else if (w == "b") s.vet = aan;
    else if (w == "i") s.cursief = aan;
    else if (w == "ulnone") s.onderstreept = false;
    else if (w.size() >= 2 && w.substr(0, 2) == "ul" && w != "ulc") s.onderstreept = aan;
    // Paragraph format.
    else if (w == "pard") s.alinea = RtfAlineaOpmaak{};
    else if (w == "ql") s.alinea.uitlijning = RtfUitlijning::Links;
    else if (w == "qr") s.alinea.uitlijning = RtfUitlijning::Rechts;
    else if (w == "qc") s.alinea.uitlijning = RtfUitlijning::Midden;
    else if (w == "qj" || w == "qd") s.alinea.uitlijning = RtfUitlijning::Uitgevuld;
    else if (w == "fi") s.alinea.eersteRegel = n;
    else if (w == "li" || w == "lin") s.alinea.links = n;
    else if (w == "ri" || w == "rin") s.alinea.rechts = n;
    // Document.
    else if (w == "deff") deff_ = n;
    else if (w == "uc") s.uc = std::clamp(n, 0, 10);
    // Anything else (page set-up, languages, spacing, styles \sN, \ltrpar, ...) changes
    // nothing that the editor shows.
  }

  std::string_view b_;
  std::size_t p_ = 0;
  std::vector<GroepStaat> stapel_;
  RtfDocument doc_;
  RtfAlinea alinea_;
  std::string buffer_;
  int overslaan_ = 0;
  char32_t hoogSurrogaat_ = 0;

  std::map<int, std::string> fonts_;
  int deff_ = 0;
  int fontNummer_ = 0;
  std::string fontNaam_;

  std::string veldInstructie_;  // the text of the field instruction being read
  std::string afbeeldingHex_;
  bool afbeeldingDib_ = false, afbeeldingPng_ = false;
  int afbeeldingBreedte_ = 0, afbeeldingHoogte_ = 0;

  std::vector<RGBKleur> kleuren_;
  RGBKleur kleur_;
  bool kleurIngesteld_ = false;
};

}  // namespace

bool IsRtf(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const auto begin = bytes.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return false;
  return bytes.substr(begin, 5) == "{\\rtf";
}

RtfDocument LeesRtf(std::string_view bytes) { return Lezer(bytes).Lees(); }
