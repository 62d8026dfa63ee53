/*
 * Turns the text of a version file into a number, a checksum and notes, compares that number with
 * the program's own, and judges and builds addresses. The published number and the program's own
 * both pass through VersieGetal, so they are read alike. The address checks rest on AdresSchema
 * and AdresHost, and VersieNotitiesHtml makes a link only of what VolgendAdres finds and
 * KlikbaarAdres accepts. No function keeps state between calls.
 */
#include "mainwindow/versiecontrole.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "files/textfile.h"
#include "model/modeltypes.h"

namespace {

std::string KleineLetters(std::string_view s) {
  std::string r(s);
  // The unsigned char matters: std::tolower is undefined for negative values, which bytes of UTF-8
  // text can be in a plain char.
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}

// Returns a view into the caller's text, so that text must outlive it. Line ends are not stripped.
std::string_view ZonderWit(std::string_view s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// "scheme:" in lower case, or "" when the address has none.
std::string AdresSchema(std::string_view adres) {
  const auto dp = adres.find(':');
  if (dp == std::string_view::npos || dp == 0) return {};
  for (char c : adres.substr(0, dp))
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return {};
  return KleineLetters(adres.substr(0, dp));
}

}  // namespace

namespace {

// The whole of `tekst` as a number with a decimal point, or nothing.
std::optional<double> VersieGetal(std::string_view tekst) {
  double x = 0;
  const auto [p, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), x);
  // The number must fill the whole text: "10.60b" stops at the b and gives nothing.
  // std::from_chars ignores the locale, so the decimal sign is a point in every language.
  if (fout != std::errc() || p != tekst.data() + tekst.size()) return std::nullopt;
  return x;
}

}  // namespace

double VersieNummer(std::string_view tekst) { return VersieGetal(ZonderWit(tekst)).value_or(0); }

std::optional<VersieBestand> LeesVersieBestand(std::string_view inhoud) {
  const bool afgekapt = inhoud.size() > MaxVersieBestandBytes;
  if (afgekapt) inhoud = inhoud.substr(0, MaxVersieBestandBytes);
  if (inhoud.substr(0, 3) == "\xEF\xBB\xBF") inhoud.remove_prefix(3);
  std::string tekst(inhoud);
  if (!IsGeldigeUtf8(tekst)) {
    // A file cut at the limit may end inside a character: that character goes. Any other
    // text that is no UTF-8 is read as CP1252.
    std::string_view geldig;
    // A UTF-8 character has at most 4 bytes, so a cut leaves at most 3 bytes of an unfinished one.
    // Dropping 1, 2, then 3 bytes finds the longest valid text.
    for (std::size_t terug = 1; afgekapt && terug <= 3 && terug < inhoud.size() && geldig.empty(); ++terug)
      if (IsGeldigeUtf8(inhoud.substr(0, inhoud.size() - terug))) geldig = inhoud.substr(0, inhoud.size() - terug);
    if (!geldig.empty())
      tekst = std::string(geldig);
    else
      tekst = Cp1252ToUtf8(inhoud);
  }

  std::vector<std::string> regels;
  std::size_t begin = 0;
  // Runs at least once, even for empty text, so regels.front() below always exists.
  while (begin <= tekst.size()) {
    auto eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    std::string regel = tekst.substr(begin, eind - begin);
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    regels.push_back(std::move(regel));
    if (eind == tekst.size()) break;
    begin = eind + 1;
  }
  // A last line end gives no empty note.
  if (regels.size() > 1 && regels.back().empty()) regels.pop_back();

  // The number: the first item of the first line, blanks before it skipped.
  const std::string_view eerste = regels.front();
  const auto a = eerste.find_first_not_of(" \t");
  if (a == std::string_view::npos) return std::nullopt;
  auto b = eerste.find_first_of(" \t", a);
  if (b == std::string_view::npos) b = eerste.size();
  const std::optional<double> nummer = VersieGetal(eerste.substr(a, b - a));
  // Written as a negation so that NaN, which std::from_chars can read, is refused along with
  // negative numbers.
  if (!nummer || !(*nummer >= 0)) return std::nullopt;
  VersieBestand v;
  v.nummer = *nummer;

  auto notitie = [&v](std::string_view regel) {
    const std::string_view z = ZonderWit(regel);
    // A line with this prefix but no valid checksum stays an ordinary note. When several are
    // valid, the last one counts, and a checksum is still picked up after the notes have reached
    // their maximum.
    if (z.size() > 8 && KleineLetters(z.substr(0, 8)) == "sha-256:") {
      const std::string_view som = ZonderWit(z.substr(8));
      if (IsSha256Tekst(som)) {
        v.sha256 = KleineLetters(som);
        return;
      }
    }
    if (v.notities.size() < MaxVersieNotities) v.notities.emplace_back(regel);
  };
  // Passed on even when empty: a first line with only a number gives an empty first note.
  notitie(ZonderWit(eerste.substr(b)));
  for (std::size_t i = 1; i < regels.size(); ++i) notitie(regels[i]);
  return v;
}

// Compared as decimals, not part by part: 10.60 equals 10.6, and 10.9 exceeds 10.10. Equal numbers
// are not newer.
bool NieuwereVersie(double gepubliceerd) { return gepubliceerd > VersieNummer(ProgrammaVersie); }

std::string VersieBestandNaam(bool nederlands) { return nederlands ? "VersieNed.txt" : "Versie.txt"; }

std::string LokaleVersieKopie(const std::string& dataMap, const std::string& voorbeeldenMap) {
  const std::string& map = dataMap.empty() ? voorbeeldenMap : dataMap;
  // With neither folder known the bare name is left, which is relative to the working directory.
  if (map.empty()) return "VersieCheck.txt";
  return map.back() == '/' ? map + "VersieCheck.txt" : map + "/VersieCheck.txt";
}

std::string AdresOnder(std::string_view basis, std::string_view naam) {
  std::string r(basis);
  while (!r.empty() && r.back() == '/') r.pop_back();
  while (!naam.empty() && naam.front() == '/') naam.remove_prefix(1);
  r += '/';
  r += naam;
  return r;
}

std::string AdresHost(std::string_view adres) {
  const auto s = adres.find("://");
  if (s == std::string_view::npos) return {};
  std::string_view rest = adres.substr(s + 3);
  // Cut off the path, query and fragment first, so that an '@' in them is not taken for the end of
  // a user name. Of "localhost@ander" the host is "ander".
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  // An IPv6 host stands in brackets because its own colons would look like the start of a port:
  // "[::1]:8080" gives "::1". Without the closing bracket there is no host.
  if (!rest.empty() && rest.front() == '[') {
    const auto sluit = rest.find(']');
    return sluit == std::string_view::npos ? std::string() : KleineLetters(rest.substr(1, sluit - 1));
  }
  return KleineLetters(rest.substr(0, rest.find(':')));
}

bool VeiligWebAdres(std::string_view adres) {
  adres = ZonderWit(adres);
  const std::string schema = AdresSchema(adres);
  const std::string host = AdresHost(adres);
  // ZonderWit took the blanks at the ends, so this refuses blanks inside the address and line ends
  // anywhere.
  if (host.empty() || adres.find_first_of(" \t\r\n") != std::string_view::npos) return false;
  if (schema == "https") return true;
  return schema == "http" && IsLokaalAdres(adres);
}

bool IsLokaalAdres(std::string_view adres) {
  const std::string host = AdresHost(adres);
  return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

bool KlikbaarAdres(std::string_view adres) {
  const std::string schema = AdresSchema(ZonderWit(adres));
  // "mailto:" is itself 7 characters, so the bare scheme is refused.
  if (schema == "mailto") return adres.size() > 7;
  return (schema == "http" || schema == "https") && !AdresHost(adres).empty();
}

std::string MailAdres(std::string_view email, std::string_view onderwerp) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string r = "mailto:";
  r += ZonderWit(email);
  r += "?subject=";
  for (unsigned char c : onderwerp) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      // One byte becomes two hex digits, high half first: a space is 32, 32 >> 4 = 2 and 32 & 15 =
      // 0, so "%20".
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

bool IsSha256Tekst(std::string_view tekst) {
  return tekst.size() == 64 &&
         std::all_of(tekst.begin(), tekst.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

namespace {

// Serves both for text and for the quoted href value, which is why the double quote is escaped
// too.
void HtmlTekst(std::string& uit, std::string_view s) {
  for (char c : s) {
    switch (c) {
      case '&': uit += "&amp;"; break;
      case '<': uit += "&lt;"; break;
      case '>': uit += "&gt;"; break;
      case '"': uit += "&quot;"; break;
      default: uit += c;
    }
  }
}

// The start of the next address in `s` from `van` on, and its length (npos when none).
std::pair<std::size_t, std::size_t> VolgendAdres(std::string_view s, std::size_t van) {
  // Lowering goes byte for byte, so positions found in this copy hold in `s` as well.
  const std::string klein = KleineLetters(s);
  std::size_t best = std::string::npos;
  for (const char* schema : {"https://", "http://", "mailto:"}) {
    const auto p = klein.find(schema, van);
    // npos is the largest value, so a scheme that was not found never wins.
    if (p < best) best = p;
  }
  if (best == std::string::npos) return {best, 0};
  // The address runs to white space, an angle bracket or a quote, then loses its closing
  // punctuation: "mailto:x)." becomes "mailto:x".
  std::size_t eind = best;
  while (eind < s.size() && !std::isspace(static_cast<unsigned char>(s[eind])) && s[eind] != '<' && s[eind] != '>' &&
         s[eind] != '"')
    ++eind;
  while (eind > best && std::string_view(".,;:!?)'").find(s[eind - 1]) != std::string_view::npos) --eind;
  return {best, eind - best};
}

}  // namespace

std::string VersieNotitiesHtml(const std::vector<std::string>& notities) {
  std::string html;
  for (const std::string& regel : notities) {
    html += "<p style=\"margin:0\">";
    std::size_t i = 0;
    while (i < regel.size()) {
      const auto [p, n] = VolgendAdres(regel, i);
      if (p == std::string::npos) break;
      HtmlTekst(html, std::string_view(regel).substr(i, p - i));
      // At least one character is taken, so `i` advances each round and the loop ends.
      const std::string_view adres = std::string_view(regel).substr(p, std::max<std::size_t>(n, 1));
      if (n > 0 && KlikbaarAdres(adres)) {
        html += "<a href=\"";
        HtmlTekst(html, adres);
        html += "\">";
        HtmlTekst(html, adres);
        html += "</a>";
      } else {
        HtmlTekst(html, adres);
      }
      i = p + adres.size();
    }
    if (i < regel.size()) HtmlTekst(html, std::string_view(regel).substr(i));
    // Without content the paragraph would have no height and the blank line would vanish.
    if (regel.empty()) html += "&nbsp;";
    html += "</p>";
  }
  return html;
}
