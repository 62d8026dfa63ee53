#include "report/rtfschrijver.h"

#include <array>
#include <vector>

#include "report/dibafbeelding.h"
#include "reportlines/rapportregels.h"

namespace {

constexpr const char* kRegelEindeRtfschrijver = "\r\n";

// The fixed font table of the reports, in the order of its numbers.
constexpr std::array<const char*, 6> kFonts = {"MS Sans Serif", "Symbol", "System",
                                               "Courier New", "Times New Roman", "Arial"};
// Their table entries after "\fN".
constexpr std::array<const char*, 6> kFontFamilies = {"\\fnil", "\\fnil", "\\fswiss\\fprq2",
                                                      "\\fnil", "\\fnil", "\\fnil"};

/// The fonts and colours a document uses beyond the fixed tables.
class TabellenRtfschrijver {
 public:
  explicit TabellenRtfschrijver(const RtfDocument& doc) {
    for (const RtfAlinea& a : doc.alineas) {
      for (const RtfRun& r : a.runs) Neem(r.opmaak);
      Neem(a.eindOpmaak);
    }
  }

  /// The font number; -1 for the empty name (no font given).
  int Font(const std::string& naam) const {
    if (naam.empty()) return -1;
    for (std::size_t i = 0; i < kFonts.size(); ++i)
      if (naam == kFonts[i]) return static_cast<int>(i);
    for (std::size_t i = 0; i < extraFonts_.size(); ++i)
      if (naam == extraFonts_[i]) return static_cast<int>(kFonts.size() + i);
    return -1;
  }

  int Kleur(const RGBKleur& k) const {
    if (k == kleur::Zwart) return 0;
    if (const int i = RTFKleurIndex(k); i != 0) return i;
    for (std::size_t i = 0; i < extraKleuren_.size(); ++i)
      if (extraKleuren_[i] == k) return 16 + static_cast<int>(i);
    return 0;
  }

  std::string KopRegel() const {
    std::string s = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl";
    for (std::size_t i = 0; i < kFonts.size(); ++i)
      s += "{\\f" + std::to_string(i) + kFontFamilies[i] + ' ' + kFonts[i] + ";}";
    for (std::size_t i = 0; i < extraFonts_.size(); ++i)
      s += "{\\f" + std::to_string(kFonts.size() + i) + "\\fnil " +
           RTFTekst(true, ZonderPuntkomma(extraFonts_[i])) + ";}";
    return s + "}";
  }

  std::string KleurRegel() const {
    std::string s =
        "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
        "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red0\\green255\\blue255;"
        "\\red255\\green0\\blue255;\\red0\\green255\\blue0;\\red128\\green128\\blue128;"
        "\\red192\\green192\\blue192;\\red128\\green0\\blue0;"
        "\\red0\\green0\\blue128;\\red128\\green128\\blue0;\\red128\\green0\\blue128;"
        "\\red192\\green192\\blue192;\\red0\\green128\\blue128;";
    for (const RGBKleur& k : extraKleuren_)
      s += "\\red" + std::to_string(k.r) + "\\green" + std::to_string(k.g) + "\\blue" +
           std::to_string(k.b) + ";";
    return s + "}";
  }

 private:
  void Neem(const RtfTekenOpmaak& o) {
    if (!o.font.empty() && Font(o.font) < 0) extraFonts_.push_back(o.font);
    if (!(o.kleur == kleur::Zwart) && Kleur(o.kleur) == 0) extraKleuren_.push_back(o.kleur);
  }
  static std::string ZonderPuntkomma(std::string s) {
    for (char& c : s)
      if (c == ';') c = ' ';
    return s;
  }

  std::vector<std::string> extraFonts_;
  std::vector<RGBKleur> extraKleuren_;
};

/// The run prefix in the continuing form of the report writers.
std::string Prefix(const RtfTekenOpmaak& o, const TabellenRtfschrijver& t) {
  std::string s = "\\plain";
  if (const int f = t.Font(o.font); f >= 0) s += "\\f" + std::to_string(f);
  s += "\\fs" + std::to_string(o.halvePunten < 0 ? 0 : o.halvePunten);
  s += "\\cf" + std::to_string(t.Kleur(o.kleur));
  if (o.vet) s += "\\b";
  if (o.cursief) s += "\\i";
  if (o.onderstreept) s += "\\ul";
  return s + ' ';
}

std::string AlineaPrefix(const RtfAlineaOpmaak& a) {
  std::string s = "\\pard";
  switch (a.uitlijning) {
    case RtfUitlijning::Links: break;
    case RtfUitlijning::Rechts: s += "\\qr"; break;
    case RtfUitlijning::Midden: s += "\\qc"; break;
    case RtfUitlijning::Uitgevuld: s += "\\qj"; break;
  }
  if (a.eersteRegel != 0) s += "\\fi" + std::to_string(a.eersteRegel);
  if (a.links != 0) s += "\\li" + std::to_string(a.links);
  if (a.rechts != 0) s += "\\ri" + std::to_string(a.rechts);
  return s + ' ';
}

/// Run text as RTF: tabs and line breaks as control words, the rest through the escaping
/// of the report writers (braces, backslashes, \'hh, \uN?). Other control characters are
/// dropped: RTF has no place for them.
std::string TekstRtfschrijver(const std::string& t) {
  std::string uit, stuk;
  auto weg = [&] {
    uit += RTFTekst(true, stuk);
    stuk.clear();
  };
  for (char c : t) {
    if (c == '\t') {
      weg();
      uit += "\\tab ";
    } else if (c == '\n') {
      weg();
      uit += "\\line ";
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      stuk += c;
    }
  }
  weg();
  return uit;
}

/// A link's address inside the quotes of a field instruction: a backslash doubled (the
/// field's own escape) and a quote as %22, then written as RTF text.
std::string LinkRtfschrijver(const std::string& adres) {
  std::string veld;
  for (char c : adres) {
    if (c == '"') veld += "%22";
    else if (c == '\\') veld += "\\\\";
    else if (static_cast<unsigned char>(c) >= 0x20) veld += c;
  }
  return TekstRtfschrijver(veld);
}

/// A picture as a "\pict\pngblip" group (a bitmap of an older report converted): the PNG's
/// bytes in hex, its size in pixels and, when it is shown at another size, that size in
/// twips (15 a pixel). Bytes that are neither stay the "\dibitmap" they were read as.
std::string AfbeeldingRtfschrijver(const RtfRun& r) {
  const std::vector<std::uint8_t> png = AlsPng(r.afbeelding);
  const std::vector<std::uint8_t>& bytes = png.empty() ? r.afbeelding : png;
  std::string s = png.empty() ? "{\\pict\\dibitmap0" : "{\\pict\\pngblip";
  if (const auto maat = AfbeeldingMaat(bytes)) {
    const auto [b, h] = *maat;
    s += "\\picw" + std::to_string(b) + "\\pich" + std::to_string(h);
    if (r.weergaveBreedte > 0 && r.weergaveHoogte > 0 && (r.weergaveBreedte != b || r.weergaveHoogte != h))
      s += "\\picwgoal" + std::to_string(15 * r.weergaveBreedte) + "\\pichgoal" + std::to_string(15 * r.weergaveHoogte);
  }
  return s + ' ' + HexTekst(bytes) + '}';
}

}  // namespace

std::string SchrijfRtf(const RtfDocument& doc) {
  const TabellenRtfschrijver tabellen(doc);
  std::string uit = tabellen.KopRegel() + kRegelEindeRtfschrijver + tabellen.KleurRegel() + kRegelEindeRtfschrijver;

  // The reader's state at the start of a document: the default font (\deff0), 12 pt, black.
  RtfTekenOpmaak huidig;
  huidig.font = kFonts[0];
  RtfAlineaOpmaak huidigeAlinea;

  std::string regel;
  for (std::size_t i = 0; i < doc.alineas.size(); ++i) {
    const RtfAlinea& a = doc.alineas[i];
    regel.clear();
    if (i > 0) regel = "\\par ";
    if (!(a.opmaak == huidigeAlinea)) {
      regel += AlineaPrefix(a.opmaak);
      huidigeAlinea = a.opmaak;
    }
    for (const RtfRun& r : a.runs) {
      if (!r.afbeelding.empty()) {
        regel += AfbeeldingRtfschrijver(r);
        continue;
      }
      if (r.tekst.empty()) continue;
      if (!r.opmaak.link.empty()) {
        // A link is a HYPERLINK field of its own; the group keeps the format around it.
        regel += "{\\field{\\*\\fldinst{HYPERLINK \"" + LinkRtfschrijver(r.opmaak.link) + "\"}}{\\fldrslt{" +
                 Prefix(r.opmaak, tabellen) + TekstRtfschrijver(r.tekst) + "}}}";
        continue;
      }
      if (!(r.opmaak == huidig)) {
        regel += Prefix(r.opmaak, tabellen);
        huidig = r.opmaak;
      }
      regel += TekstRtfschrijver(r.tekst);
    }
    if (!(a.eindOpmaak == huidig)) {
      regel += Prefix(a.eindOpmaak, tabellen);
      huidig = a.eindOpmaak;
    }
    const bool laatste = i + 1 == doc.alineas.size();
    if (regel.empty() && !laatste) continue;  // an empty first paragraph in the start format
    uit += regel;
    if (!laatste) uit += kRegelEindeRtfschrijver;
  }
  return uit + "}" + kRegelEindeRtfschrijver;
}
