// The string tables of the complete languages (kVolledigeTalen) against the English one:
// every position has a text, and each text keeps the form the program relies on when it
// joins texts to numbers, lines up report columns and writes CP1252 files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/tekstcontrole.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"

extern const char kTekstenNl[];
extern const char kTekstenEn[];
extern const char kTekstenDe[];

namespace teksttabellen_test {
namespace {

const std::map<int, std::string>& Tabel(int taalOffset) {
  static const std::map<int, std::string> nl = LeesTekstTabel(kTekstenNl).teksten;
  static const std::map<int, std::string> en = LeesTekstTabel(kTekstenEn).teksten;
  static const std::map<int, std::string> de = LeesTekstTabel(kTekstenDe).teksten;
  switch (taalOffset) {
    case 10000: return nl;
    case 30000: return de;
    default: return en;
  }
}

std::vector<int> Talen() { return {std::begin(kVolledigeTalen), std::end(kVolledigeTalen)}; }

/// The code points of a UTF-8 text (the tables are UTF-8; widths count characters).
std::u32string CodePunten(const std::string& s) {
  std::u32string uit;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    uit.push_back(cp);
    i += n;
  }
  return uit;
}

int Voor(const std::u32string& s) {
  int n = 0;
  while (n < static_cast<int>(s.size()) && s[n] == U' ') ++n;
  return n;
}

int Achter(const std::u32string& s) {
  int n = 0;
  while (n < static_cast<int>(s.size()) && s[s.size() - 1 - n] == U' ') ++n;
  return n;
}

/// True when the code point has a place in code page 1252.
bool InCp1252(char32_t c) {
  static const std::set<char32_t> extra = {
      0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
      0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
      0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
  return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || extra.count(c);
}

/// The printf-like placeholders and the escapes of a text, sorted.
std::vector<std::string> Plaatshouders(const std::string& s) {
  static const std::regex re(R"(%[-+ 0#]*\d*(?:\.\d+)?[sdifgexXcu]|[\t\n\r])");
  std::vector<std::string> uit;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
    uit.push_back(it->str());
  std::sort(uit.begin(), uit.end());
  return uit;
}

std::vector<size_t> StreepKolommen(const std::u32string& s) {
  std::vector<size_t> uit;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == U'|') uit.push_back(i);
  return uit;
}

/// Texts whose leading blanks differ from English on purpose, per language: the Dutch
/// spring heading 2918 is given so by the Parts, and in 9687 the Dutch verb of the sentence
/// 9686 + number + 9687 moves behind the number ("... het nummer 12 bevatten.").
const std::set<int>& EigenVoorloop(int taalOffset) {
  static const std::set<int> nl = {2918, 9687};
  static const std::set<int> geen;
  return taalOffset == 10000 ? nl : geen;
}

/// Texts whose "|" columns differ from English on purpose: the German capability rows have
/// their own spacing in the Parts.
const std::set<int>& EigenStrepen(int taalOffset) {
  static const std::set<int> de = {3947, 3948, 3949, 3950, 3951, 3952, 3953,
                                   3954, 3955, 3956, 3957, 3958, 3959, 3960};
  static const std::set<int> geen;
  return taalOffset == 30000 ? de : geen;
}

std::string Lijst(const std::vector<int>& posities) {
  std::ostringstream s;
  for (int p : posities) s << ' ' << p;
  return s.str();
}

TEST(TekstTabellen, ElkeEngelsePositieHeeftEenTekstInElkeVolledigeTaal) {
  ASSERT_FALSE(Talen().empty());
  const auto& en = Tabel(20000);
  ASSERT_GT(en.size(), 4000u);
  for (int taal : Talen()) {
    SCOPED_TRACE(tekstcontrole::TaalNaam(taal));
    std::vector<int> posities;
    for (const auto& [p, tekst] : en) posities.push_back(p);
    EXPECT_EQ(tekstcontrole::Ontbrekend(posities, taal), std::vector<int>{})
        << "positions without a text:" << Lijst(tekstcontrole::Ontbrekend(posities, taal));
  }
}

TEST(TekstTabellen, VormGelijkAanEngels) {
  const auto& en = Tabel(20000);
  for (int taal : Talen()) {
    SCOPED_TRACE(tekstcontrole::TaalNaam(taal));
    std::vector<int> voorloop, naloop, plaats, strepen, codepagina;
    for (const auto& [p, tekst] : Tabel(taal)) {
      auto e = en.find(p);
      if (e == en.end()) continue;
      const std::u32string t = CodePunten(tekst), te = CodePunten(e->second);
      // Joined to other texts or numbers: the same leading blanks, and the same trailing
      // blanks unless the text keeps the English width (a padded label or heading).
      if (Voor(t) != Voor(te) && !EigenVoorloop(taal).count(p)) voorloop.push_back(p);
      if (Achter(t) != Achter(te) && t.size() != te.size()) naloop.push_back(p);
      if (Plaatshouders(tekst) != Plaatshouders(e->second)) plaats.push_back(p);
      const bool kolommen = e->second.find(" |") != std::string::npos ||
                            e->second.find("| ") != std::string::npos;
      if (kolommen && StreepKolommen(t) != StreepKolommen(te) && !EigenStrepen(taal).count(p))
        strepen.push_back(p);
      for (char32_t c : t)
        if (!InCp1252(c) && te.find(c) == std::u32string::npos) {
          codepagina.push_back(p);
          break;
        }
    }
    EXPECT_TRUE(voorloop.empty()) << "leading blanks differ from English:" << Lijst(voorloop);
    EXPECT_TRUE(naloop.empty()) << "trailing blanks and width differ from English:" << Lijst(naloop);
    EXPECT_TRUE(plaats.empty()) << "placeholders or escapes differ:" << Lijst(plaats);
    EXPECT_TRUE(strepen.empty()) << "\"|\" columns differ:" << Lijst(strepen);
    EXPECT_TRUE(codepagina.empty()) << "characters outside CP1252:" << Lijst(codepagina);
  }
}

TEST(TekstTabellen, VormregelsVangenDeFouten) {
  // The helpers the form check relies on, on a small fixture.
  EXPECT_EQ(Voor(CodePunten("  ab ")), 2);
  EXPECT_EQ(Achter(CodePunten("  ab ")), 1);
  EXPECT_EQ(CodePunten("Coördinaat").size(), 10u);  // widths count characters, not bytes
  EXPECT_TRUE(InCp1252(U'ë'));
  EXPECT_TRUE(InCp1252(U'€'));
  EXPECT_FALSE(InCp1252(U'γ'));
  EXPECT_FALSE(InCp1252(0x81));
  EXPECT_EQ(Plaatshouders("Rij %d: \"%s\"\n"), (std::vector<std::string>{"\n", "%d", "%s"}));
  EXPECT_NE(Plaatshouders("a %s"), Plaatshouders("a %d"));
  EXPECT_EQ(StreepKolommen(CodePunten("ab | cd |")), (std::vector<size_t>{3, 8}));
}

// The texts the program reads back or compares keep the letters the typed-character
// filters and readers accept in each language.
TEST(TekstTabellen, TeruggelezenLettersPerTaal) {
  struct Geval { int taal, positie; const char* tekst; };
  const Geval gevallen[] = {
      {10000, 2587, "V"}, {10000, 2586, "S"}, {10000, 2892, "J"}, {10000, 489, "  J"},
      {10000, 490, "  N"}, {10000, 3001, "   J"}, {10000, 3002, "   N"}, {10000, 2936, "  V"},
      {10000, 1858, "    V"}, {10000, 2156, "    S"}, {10000, 4921, "zijn"},
      {10000, 300, "Voorbld.KVI"}, {10000, 301, "Voorbld.K3I"}, {10000, 267, "KV2Tip.tip"},
      {10000, 364, "&Sluiten"}, {10000, 1231, "Mogelijkheden van het programma"},
      {10000, 2752, "**** I N V O E R G E G E V E N S    ****"},
      {10000, 2817, "Basis-belastinggeval nr. "},
  };
  for (const auto& g : gevallen) {
    if (std::find(Talen().begin(), Talen().end(), g.taal) == Talen().end()) continue;
    EXPECT_EQ(TResourceLocalizer::Tekst(g.taal, g.positie), g.tekst) << g.positie;
  }
}

}  // namespace
}  // namespace teksttabellen_test
