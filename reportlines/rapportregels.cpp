#include "reportlines/rapportregels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "texts/foutbox.h"

namespace {

constexpr const char* kRegelEinde = "\r\n";

void ControleerStroom(const std::ostream& uit) {
  if (!uit) throw EInOutError("I/O error writing the report");
}

/// Windows-1252 byte of a code point, or 0 when the code page has none.
unsigned char Cp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  static constexpr std::array<char32_t, 32> kBovenste = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (std::size_t i = 0; i < kBovenste.size(); ++i)
    if (kBovenste[i] != 0 && kBovenste[i] == c) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

/// Reads one code point of UTF-8 at s[i] and moves i past it. A byte that does not start
/// a well-formed sequence sets `los` and reads as itself, to be written as that byte
/// (Windows-1252), so no text is ever lost.
char32_t VolgendTeken(const std::string& s, std::size_t& i, bool& los) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  const std::size_t extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC0 ? 1 : 0;
  los = false;
  if (b < 0x80) {
    ++i;
    return b;
  }
  los = true;
  if (extra == 0 || i + extra >= s.size()) {
    ++i;
    return b;
  }
  char32_t c = b & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    const unsigned char v = static_cast<unsigned char>(s[i + k]);
    if ((v & 0xC0) != 0x80) {
      ++i;
      return b;
    }
    c = (c << 6) | (v & 0x3F);
  }
  los = false;
  i += 1 + extra;
  return c;
}

void UnicodeEscape(std::string& uit, char32_t c) {
  char buf[16];
  // RTF carries \uN as a signed 16-bit number, followed by one fallback character.
  auto een = [&](unsigned eenheid) {
    std::snprintf(buf, sizeof buf, "\\u%d?", static_cast<int>(static_cast<std::int16_t>(eenheid)));
    uit += buf;
  };
  if (c > 0xFFFF) {
    const char32_t v = c - 0x10000;
    een(0xD800 + (v >> 10));
    een(0xDC00 + (v & 0x3FF));
  } else {
    een(static_cast<unsigned>(c));
  }
}

}  // namespace

int RTFKleurIndex(const RGBKleur& k) {
  static constexpr std::array<std::pair<RGBKleur, int>, 14> kTabel = {{
      {kleur::Rood, 1}, {kleur::Groen, 2}, {kleur::Blauw, 3}, {kleur::Geel, 4},
      {kleur::Aqua, 5}, {kleur::Fuchsia, 6}, {kleur::Limoen, 7}, {kleur::Grijs, 8},
      {kleur::Kastanjebruin, 10}, {kleur::Marine, 11}, {kleur::Olijf, 12}, {kleur::Paars, 13},
      {kleur::Zilver, 14}, {kleur::Wintertaling, 15}}};
  for (const auto& [kl, index] : kTabel)
    if (kl == k) return index;
  return 0;
}

void RTFKoptekst(std::ostream& uit) {
  uit << "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil Symbol;}"
         "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New Roman;}"
         "{\\f5\\fnil Arial;}}"
      << kRegelEinde;
  ControleerStroom(uit);
  RTFKleurenTabel(uit);
}

void RTFKleurenTabel(std::ostream& uit) {
  uit << "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
         "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red0\\green255\\blue255;"
         "\\red255\\green0\\blue255;\\red0\\green255\\blue0;\\red128\\green128\\blue128;"
         "\\red192\\green192\\blue192;\\red128\\green0\\blue0;"
      << "\\red0\\green0\\blue128;\\red128\\green128\\blue0;\\red128\\green0\\blue128;"
         "\\red192\\green192\\blue192;\\red0\\green128\\blue128;}"
      << kRegelEinde;
  ControleerStroom(uit);
}

void RTFAfsluiten(std::ostream& uit) {
  uit << "\\par }" << kRegelEinde;
  ControleerStroom(uit);
}

std::string RTFOpmaak(bool rtf, const std::string& font, std::uint8_t punten, const RGBKleur& kl,
                      bool cursief, bool vet, bool onderstreept, bool doorgaan) {
  if (!rtf) return {};
  std::string s = doorgaan ? "\\plain\\" : "\\par \\plain\\";
  static constexpr std::array<const char*, 6> kFonts = {
      "MS Sans Serif", "Symbol", "System", "Courier New", "Times New Roman", "Arial"};
  for (std::size_t i = 0; i < kFonts.size(); ++i)
    if (font == kFonts[i]) s += "f" + std::to_string(i) + "\\";
  s += "fs" + std::to_string(2 * static_cast<int>(punten)) + "\\";
  s += "cf" + std::to_string(RTFKleurIndex(kl));
  if (vet) s += "\\b";
  if (cursief) s += "\\i";
  if (onderstreept) s += "\\ul";
  s += ' ';
  return s;
}

std::string RTFNieuweAlinea(bool rtf) { return rtf ? "\\par " : ""; }

bool RTFTekstTeOntsnappen(std::string_view tekst) {
  // Eight bytes at a time: a byte with its top bit set, or one equal to '\\', '{' or '}'
  // (a zero byte after the xor, found by the borrow into its top bit).
  constexpr std::uint64_t kEen = 0x0101010101010101ULL, kTop = 0x8080808080808080ULL;
  auto heeftNul = [](std::uint64_t v) { return ((v - kEen) & ~v & kTop) != 0; };
  std::size_t i = 0;
  for (; i + 8 <= tekst.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, tekst.data() + i, 8);
    if ((w & kTop) != 0 || heeftNul(w ^ (kEen * '\\')) || heeftNul(w ^ (kEen * '{')) || heeftNul(w ^ (kEen * '}')))
      return true;
  }
  return std::any_of(tekst.begin() + static_cast<std::ptrdiff_t>(i), tekst.end(), [](char t) {
    return static_cast<unsigned char>(t) >= 0x80 || t == '\\' || t == '{' || t == '}';
  });
}

std::string RTFTekst(bool rtf, const std::string& tekst) {
  if (!rtf) return tekst;
  std::string uit;
  uit.reserve(tekst.size());
  for (std::size_t i = 0; i < tekst.size();) {
    // A run of plain characters goes over as it is, in one piece (a report of many bars
    // is mostly such runs).
    const std::size_t gewoon = std::find_if(tekst.begin() + static_cast<std::ptrdiff_t>(i), tekst.end(),
                                            [](char t) {
                                              return static_cast<unsigned char>(t) >= 0x80 || t == '\\' ||
                                                     t == '{' || t == '}';
                                            }) -
                               tekst.begin();
    uit.append(tekst, i, gewoon - i);
    i = gewoon;
    if (i == tekst.size()) break;
    bool los = false;
    const char32_t c = VolgendTeken(tekst, i, los);
    if (los) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned>(c));
      uit += buf;
    } else if (c == '\\' || c == '{' || c == '}') {
      uit += '\\';
      uit += static_cast<char>(c);
    } else if (c < 0x80) {
      uit += static_cast<char>(c);
    } else if (const unsigned char b = Cp1252(c); b != 0) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\'%02x", b);
      uit += buf;
    } else {
      UnicodeEscape(uit, c);
    }
  }
  return uit;
}

void RTFSchrijfTekst(std::ostream& uit, bool rtf, const std::string& tekst) {
  try {
    const std::string prefix =
        RTFOpmaak(rtf, "Times New Roman", 10, kleur::Zwart, false, false, false, false);
    std::size_t begin = 0;
    while (begin < tekst.size()) {
      const std::size_t cr = tekst.find('\r', begin);
      if (cr == std::string::npos) {
        uit << prefix << RTFTekst(rtf, tekst.substr(begin)) << kRegelEinde;
        break;
      }
      uit << prefix << RTFTekst(rtf, tekst.substr(begin, cr - begin)) << kRegelEinde;
      begin = cr + 1;
    }
    ControleerStroom(uit);
  } catch (...) {
    // A report whose heading cannot be written still gets its tables; the writer that
    // owns the stream sees the failed state itself.
  }
}
