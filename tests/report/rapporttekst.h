#pragma once
// Test helpers for output reports: the text lines a rich-text report shows (control words
// dropped, escapes decoded), a check that its groups are balanced, and finding a table
// row in plain text.

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "files/textfile.h"

namespace kvtest {

/// The lines of a report text (CR LF separated; a last line without CR LF counts too).
inline std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> uit;
  std::size_t begin = 0;
  while (begin < tekst.size()) {
    const auto eind = tekst.find("\r\n", begin);
    if (eind == std::string::npos) {
      uit.push_back(tekst.substr(begin));
      break;
    }
    uit.push_back(tekst.substr(begin, eind - begin));
    begin = eind + 2;
  }
  return uit;
}

/// The paragraphs a rich-text report shows, each as its text (UTF-8): the font and colour
/// table lines are skipped, line ends are ignored (as RTF ignores them), every "\par"
/// ends a paragraph, other control words and braces are dropped, and \\ \{ \} \'hh
/// (Windows-1252) and \uN? are decoded. What follows the closing "\par }" is no paragraph.
inline std::vector<std::string> RtfAlsTekst(const std::string& rtf) {
  std::string r;
  for (const auto& regel : Regels(rtf))
    if (regel.rfind("{\\rtf1", 0) != 0 && regel.rfind("{\\colortbl", 0) != 0) r += regel;
  std::vector<std::string> alineas;
  std::string uit;
  for (std::size_t i = 0; i < r.size();) {
    const char c = r[i];
    if (c == '{' || c == '}') {
      ++i;
      continue;
    }
    if (c != '\\') {
      uit += c;
      ++i;
      continue;
    }
    const char d = i + 1 < r.size() ? r[i + 1] : '\0';
    if (d == '\\' || d == '{' || d == '}') {
      uit += d;
      i += 2;
    } else if (d == '\'') {
      const std::string hex = r.substr(i + 2, 2);
      uit += Cp1252ToUtf8(std::string(1, static_cast<char>(std::strtol(hex.c_str(), nullptr, 16))));
      i += 4;
    } else if (d == 'u' && i + 2 < r.size() &&
               (std::isdigit(static_cast<unsigned char>(r[i + 2])) || r[i + 2] == '-')) {
      std::size_t j = i + 2;
      long v = std::strtol(r.c_str() + j, nullptr, 10);
      while (j < r.size() && r[j] != '?') ++j;
      if (v < 0) v += 65536;
      // A code point of the basic plane as UTF-8.
      if (v < 0x80) {
        uit += static_cast<char>(v);
      } else if (v < 0x800) {
        uit += static_cast<char>(0xC0 | (v >> 6));
        uit += static_cast<char>(0x80 | (v & 0x3F));
      } else {
        uit += static_cast<char>(0xE0 | (v >> 12));
        uit += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (v & 0x3F));
      }
      i = j + 1;
    } else {
      // A control word: letters, an optional number, an optional blank.
      std::size_t j = i + 1;
      while (j < r.size() && std::isalpha(static_cast<unsigned char>(r[j]))) ++j;
      const std::string woord = r.substr(i + 1, j - i - 1);
      if (j < r.size() && r[j] == '-') ++j;
      while (j < r.size() && std::isdigit(static_cast<unsigned char>(r[j]))) ++j;
      if (j < r.size() && r[j] == ' ') ++j;
      if (woord == "par") {
        alineas.push_back(uit);
        uit.clear();
      }
      i = j;
    }
  }
  // Text after the last paragraph mark is a paragraph, unless the closing line ended it.
  if (rtf.find("\r\n\\par }") == std::string::npos) alineas.push_back(uit);
  return alineas;
}

/// The depth of the unescaped braces at the end of a rich text, and whether it ever went
/// below zero (-1 then). Every byte must be 7-bit ASCII; otherwise -2.
inline int GroepDiepte(const std::string& rtf) {
  int diepte = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(rtf[i]);
    if (c > 127) return -2;
    if (c == '\\') {
      ++i;  // the escaped character, or the first letter of a control word
      continue;
    }
    if (c == '{') ++diepte;
    if (c == '}' && --diepte < 0) return -1;
  }
  return diepte;
}

/// The numbers in a line (words that read whole as a number).
inline std::vector<double> Getallen(const std::string& regel) {
  std::vector<double> uit;
  std::istringstream s(regel);
  std::string woord;
  while (s >> woord) {
    char* eind = nullptr;
    const double v = std::strtod(woord.c_str(), &eind);
    if (eind != woord.c_str() && *eind == '\0') uit.push_back(v);
  }
  return uit;
}

/// The index of the first line at or after `vanaf` equal to `tekst`; -1 when none.
inline int ZoekRegel(const std::vector<std::string>& regels, const std::string& tekst, int vanaf = 0) {
  for (int i = vanaf; i < static_cast<int>(regels.size()); ++i)
    if (regels[static_cast<std::size_t>(i)] == tekst) return i;
  return -1;
}

/// How many lines equal `tekst`.
inline int Aantal(const std::vector<std::string>& regels, const std::string& tekst) {
  int n = 0;
  for (const auto& r : regels) n += r == tekst;
  return n;
}

}  // namespace kvtest
