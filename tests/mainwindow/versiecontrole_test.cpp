/*
 * Checks how the bytes of a version file become a number, notes and a checksum, and how web and
 * mail addresses are judged, built and turned into links. LeesVersieBestand returns an optional:
 * the cases look at whether it holds a value, then at its fields, and pass nummer on to
 * NieuwereVersie. The address cases hand plain strings to their functions and share no state with
 * the file cases.
 */
#include "mainwindow/versiecontrole.h"

#include <gtest/gtest.h>

#include <string>

namespace versiecontrole_test {
namespace {

// What follows the number on its line is the first note. CR and LF both go, an empty line in the
// middle stays a note, and the last line end adds none.
TEST(VersieBestand, NummerEnNotities) {
  const auto v = LeesVersieBestand("10.70 new: faster\r\nsecond line\r\n\r\nlast\r\n");
  ASSERT_TRUE(v);
  EXPECT_DOUBLE_EQ(v->nummer, 10.70);
  EXPECT_EQ(v->notities, (std::vector<std::string>{"new: faster", "second line", "", "last"}));
  EXPECT_TRUE(v->sha256.empty());
}

TEST(VersieBestand, GeenGetalVooraanGeeftNiets) {
  for (const char* inhoud : {"abc\n10.70", "", "\n10.70", "10.70abc rest", "v10.70", "-1.0"}) {
    SCOPED_TRACE(inhoud);
    EXPECT_FALSE(LeesVersieBestand(inhoud));
  }
}

TEST(VersieBestand, VergelijkingIsNumeriek) {
  // The program's own version is 10.60.
  struct Geval { const char* inhoud; bool nieuwer; };
  const Geval gevallen[] = {{"10.60", false}, {"10.6", false}, {"10.7", true}, {"10.599", false},
                            {"10.61", true},  {"9.99", false}, {"11", true}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.inhoud);
    const auto v = LeesVersieBestand(g.inhoud);
    ASSERT_TRUE(v);
    EXPECT_EQ(NieuwereVersie(v->nummer), g.nieuwer);
  }
}

TEST(VersieBestand, ControlesomIsGeenNotitie) {
  const std::string som(64, 'A');
  const auto v = LeesVersieBestand("10.70\nfirst\nSHA-256: " + som + "\nSHA-256: 123\n");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->sha256, std::string(64, 'a'));
  // A line that only looks like one stays a note.
  EXPECT_EQ(v->notities, (std::vector<std::string>{"", "first", "SHA-256: 123"}));
}

TEST(VersieBestand, Cp1252EnUtf8) {
  EXPECT_EQ(LeesVersieBestand("10.70\n\xE9t\xE9")->notities.back(), "\xC3\xA9t\xC3\xA9");
  // The literal is split after \xBF because a hex escape would otherwise take the digits of 10.70
  // along.
  EXPECT_EQ(LeesVersieBestand("\xEF\xBB\xBF" "10.70\n\xC3\xA9t\xC3\xA9")->notities.back(), "\xC3\xA9t\xC3\xA9");
}

TEST(VersieBestand, Grenzen) {
  std::string veel = "10.70\n";
  for (int i = 0; i < 2000; ++i) veel += "note " + std::to_string(i) + "\n";
  const auto v = LeesVersieBestand(veel);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->notities.size(), MaxVersieNotities);
  // A file cut at the byte limit inside a two-byte character loses that character, not
  // the whole text to the CP1252 reading.
  std::string lang = "10.70\n" + std::string(MaxVersieBestandBytes - 7, 'x') + "\xC3\xA9";
  // 6 bytes of first line and MaxVersieBestandBytes - 7 letters leave room for one byte, so the
  // limit falls between \xC3 and \xA9.
  const auto w = LeesVersieBestand(lang);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->notities.back().size(), MaxVersieBestandBytes - 7);
}

TEST(WebAdressen, VeiligOfNiet) {
  struct Geval { const char* adres; bool veilig; bool klikbaar; };
  const Geval gevallen[] = {
      {"https://example.org/kalvoran/", true, true},
      {"http://example.org/kalvoran/", false, true},
      {"http://127.0.0.1:8080/kv/", true, true},
      {"http://localhost/kv/", true, true},
      {"http://[::1]:80/", true, true},
      {"http://127.0.0.1.example.org/", false, true},
      {"http://localhost@example.org/", false, true},
      {"file:///etc/passwd", false, false},
      {"ftp://example.org/x", false, false},
      {"javascript:alert(1)", false, false},
      {"mailto:info@example.org", false, true},
      {"", false, false},
      {"https://", false, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.adres);
    EXPECT_EQ(VeiligWebAdres(g.adres), g.veilig);
    EXPECT_EQ(KlikbaarAdres(g.adres), g.klikbaar);
  }
}

TEST(WebAdressen, PadenEnMail) {
  EXPECT_EQ(AdresOnder("https://a.org/kv/", "/Versie.txt"), "https://a.org/kv/Versie.txt");
  EXPECT_EQ(AdresOnder("https://a.org/kv", "VersieNed.txt"), "https://a.org/kv/VersieNed.txt");
  EXPECT_EQ(VersieBestandNaam(true), "VersieNed.txt");
  EXPECT_EQ(VersieBestandNaam(false), "Versie.txt");
  // The second folder serves only when the first is empty; a slash at the end is not doubled.
  EXPECT_EQ(LokaleVersieKopie("/data/", "/voorbeelden"), "/data/VersieCheck.txt");
  EXPECT_EQ(LokaleVersieKopie("", "/voorbeelden"), "/voorbeelden/VersieCheck.txt");
  EXPECT_EQ(MailAdres("info@example.org", "Version no.= 10.60)"),
            "mailto:info@example.org?subject=Version%20no.%3D%2010.60%29");
}

TEST(WebAdressen, NotitiesAlsHtml) {
  const std::string html = VersieNotitiesHtml(
      {"See https://example.org/new. Or mail mailto:a@b.org", "<b> & file:///etc/passwd", ""});
  // The full stop that ends the sentence stays outside the link.
  EXPECT_NE(html.find("<a href=\"https://example.org/new\">https://example.org/new</a>."), std::string::npos) << html;
  EXPECT_NE(html.find("<a href=\"mailto:a@b.org\">"), std::string::npos) << html;
  EXPECT_NE(html.find("&lt;b&gt; &amp; file:///etc/passwd"), std::string::npos) << html;
  EXPECT_EQ(html.find("href=\"file:"), std::string::npos) << html;
}

}  // namespace
}  // namespace versiecontrole_test
