/*
 * Stateless helpers for text, folders and time. The character functions walk over bytes and count
 * a UTF-8 character at its first byte; failures come back as false or an empty text.
 */
#include "core/algemeen.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

// Continuation bytes have the top bits 10: "é" is C3 A9, where A9 & C0 = 80 but C3 & C0 = C0.
bool IsVervolgByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }


}  // namespace

std::string EersteTekens(const std::string& s, std::size_t n) {
  std::size_t i = 0, tekens = 0;
  while (i < s.size()) {
    if (!IsVervolgByte(s[i])) {
      // Stops only at the first byte of character n + 1, so the last kept character stays whole:
      // "één" with n = 1 gives two bytes.
      if (tekens == n) break;
      ++tekens;
    }
    ++i;
  }
  return s.substr(0, i);
}

std::size_t AantalTekens(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !IsVervolgByte(c); }));
}

std::string HoofdLetters(const std::string& tekst) {
  std::string s = tekst;
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string MetScheidingsteken(const std::string& map) {
  if (map.empty() || map.back() == '/' || map.back() == '\\') return map;
  return map + '/';
}

// The unsigned cast keeps bytes from 0x80 up, which a signed char would make negative and so trim.
std::string Bijgesneden(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

bool MapBestaat(const std::string& map) {
  std::error_code fout;
  return !map.empty() && std::filesystem::is_directory(std::filesystem::path(map), fout);
}

std::string EigenTekst(int taalOffset, const std::string& nl, const std::string& en,
                       const std::string& de) {
  if (taalOffset == 10000) return nl;
  if (taalOffset == 30000) return de;
  return en;
}

std::string TijdNu(const char* vorm) {
  const std::time_t nu = std::time(nullptr);
  std::tm t{};
  localtime_r(&nu, &t);
  char buf[64];
  return std::strftime(buf, sizeof buf, vorm, &t) > 0 ? buf : "";
}
