// The report writer: the rows of a long table written in pieces side by side (the text must
// be that of the rows written one after another, whatever the threads), its run prefixes
// and its number fields.
#include "report/rapportschrijver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/modeltypes.h"
#include "numbers/format.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapportschrijver_test {

namespace {

/// Rows of every kind: one line, two lines, none at all, a character beyond ASCII.
void Rij(RapportSchrijver& w, int i) {
  if (i % 7 == 0) return;
  w.Run(CN(10)) << FmtI(i, 6) + Blanco(2) + FmtE(i * 1.234567e-3, 3);
  w.Eind();
  if (i % 5 == 0) {
    w.Run(CN(9).Vet()) << "\xC2\xB5 " + FmtF(-i / 3.0, 10, 3);
    w.Eind();
  }
}

/// A head, the rows van … tot on `draden` threads and a tail; `open`: the line before the
/// rows is left open (its paragraph continues into the first row).
std::string Tabel(bool rtf, int van, int tot, unsigned draden, bool open = false) {
  RapportSchrijver w(rtf, true);
  w.ZetDraden(draden);
  w.Regel(TNR(12).Vet(), "kop");
  if (open) w.Run(CN(10)) << "open ";
  w.Rijen(van, tot, Rij);
  w.Regel(TNR(10), "staart");
  return w.Inhoud();
}

TEST(RapportSchrijverRijen, InStukkenDezelfdeTekstAlsRijVoorRij) {
  struct Geval {
    const char* naam;
    int van, tot;
    bool open;
  };
  const Geval gevallen[] = {
      {"geen rij", 1, 0, false},
      {"een rij", 1, 1, false},
      {"precies een stuk", 1, 4096, false},
      {"tweede stuk van een rij", 0, 4096, false},
      {"veel stukken, ongelijk laatste stuk", -5, 50000, false},
      {"regel open voor de rijen", 1, 20000, true},
  };
  for (bool rtf : {true, false})
    for (const Geval& g : gevallen) {
      const std::string een = Tabel(rtf, g.van, g.tot, 1, g.open);
      EXPECT_EQ(Tabel(rtf, g.van, g.tot, 4, g.open), een) << g.naam << (rtf ? " rtf" : " tekst");
      EXPECT_EQ(Tabel(rtf, g.van, g.tot, 3, g.open), een) << g.naam << (rtf ? " rtf" : " tekst");
    }
}

// The number fields write their texts at once; the forms of numbers/format.h they stand for
// are the reference: FmtE is FormatFloat of its mask, FmtI is StrInt, for values of every kind.
TEST(RapportSchrijverGetallen, ZelfdeTekstAlsDeVormen) {
  std::vector<double> waarden = {0.0, -0.0, 1.0, -1.0, 9.9995, 9.99949999, 0.00012345, 1e-5, 9.99999e-6, 1e38,
                                 9.9999e37, 1e300, -1e-300, 4.9e-324, 12345678901234567890.0,
                                 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max()};
  std::mt19937_64 toeval(2);
  std::uniform_real_distribution<double> exponent(-8.0, 40.0), mantisse(-10.0, 10.0);
  for (int i = 0; i < 100000; ++i) waarden.push_back(mantisse(toeval) * std::pow(10.0, std::floor(exponent(toeval))));
  for (int k = 1; k <= 40; ++k)  // exact halves of a last digit
    for (int i = 0; i < 200; ++i) waarden.push_back(std::ldexp(static_cast<double>((toeval() >> (11 + i % 40)) | 1), -k));
  for (int i = -20000; i <= 20000; ++i) waarden.push_back(i * 0.00125);
  const std::pair<int, std::string_view> maskers[] = {
      {2, Formaat00E00}, {3, Formaat000E00}, {4, Formaat0000E00}, {5, Formaat00000E00}, {7, Formaat000E00}};
  int fout = 0;
  for (const double x : waarden)
    for (const auto& [d, mask] : maskers)
      if (FmtE(x, d) != FormatFloat(mask, x) && ++fout <= 10)
        ADD_FAILURE() << std::hexfloat << x << " E" << d << ": " << FmtE(x, d) << " / " << FormatFloat(mask, x);
  EXPECT_EQ(fout, 0);
  for (long long n : {0LL, 7LL, -7LL, 123LL, -123LL, 1234567LL, LLONG_MIN, LLONG_MAX})
    for (int w : {-1, 0, 1, 3, 6, 25}) EXPECT_EQ(FmtI(n, w), StrInt(n, w)) << n << " " << w;
}

// The fields a row writes straight into the line are the texts of the forms: Ek is
// FormatFloat of its mask, Fw.d is Str, Iw is StrInt, sN blanks, in both settings.
TEST(RapportSchrijverGetallen, VeldenInDeRegelZijnDeVormen) {
  const double waarden[] = {0.0, -0.0, 1.0, -2.5, 9.9995, 0.00012345, 1e-7, 123456.789, -1e38, 1e300,
                            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (const bool emacht : {true, false}) {
    RapportSchrijver w(false, emacht);
    std::string verwacht;
    long long n = -12345;
    for (const double x : waarden) {
      n = n * -7 + 3;
      w.E(x, 2).S(1).E(x, 5).S(0).F(x, 10, 3).S(-1).FoE(x, 9, 4, 3).I(n, 6);
      w.Eind();
      verwacht += FormatFloat(Formaat00E00, x) + " " + FormatFloat(Formaat00000E00, x) + StrFixed(x, 10, 3) +
                  (emacht ? FormatFloat(Formaat000E00, x) : StrFixed(x, 9, 4)) + StrInt(n, 6) + "\r\n";
    }
    EXPECT_EQ(w.Inhoud(), verwacht) << emacht;
  }
}

/// A stream that takes `ruimte` bytes, then fails every write.
class KleineBuffer : public std::streambuf {
 public:
  explicit KleineBuffer(std::size_t ruimte) : ruimte_(ruimte) {}
  std::string tekst;

 protected:
  int_type overflow(int_type c) override {
    if (tekst.size() >= ruimte_ || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
    tekst += traits_type::to_char_type(c);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto k = std::min<std::streamsize>(n, static_cast<std::streamsize>(ruimte_ - tekst.size()));
    tekst.append(s, static_cast<std::size_t>(k));
    return k;
  }

 private:
  std::size_t ruimte_;
};

// The writer hands its text to the stream in blocks: the stream gets all of it, in order
// with what is written through Stroom(), and the end that a failing stream does not take
// comes out as the stream's error when the writer ends, not as a report that passes for
// whole.
TEST(RapportSchrijverBuffer, DeStroomKrijgtAllesOfDeFout) {
  KleineBuffer ruim(std::size_t{1} << 30);
  {
    std::ostream uit(&ruim);
    RapportSchrijver w(false, false, uit);
    for (int i = 0; i < 30000; ++i) w.Regel(CN(10), FmtI(i, 8));
    w.Stroom() << "midden\r\n";
    w.Regel(CN(10), "eind");
  }
  std::string verwacht;
  for (int i = 0; i < 30000; ++i) verwacht += FmtI(i, 8) + "\r\n";
  EXPECT_EQ(ruim.tekst, verwacht + "midden\r\neind\r\n");

  KleineBuffer krap(100);
  std::ostream uit(&krap);
  uit.exceptions(std::ios::badbit);
  auto schrijf = [&] {
    RapportSchrijver w(false, false, uit);
    for (int i = 0; i < 20; ++i) w.Regel(CN(10), FmtI(i, 8));  // less than a block
  };
  EXPECT_THROW(schrijf(), std::ios_base::failure);
}

// The writer keeps the prefixes of the formats it used last: with more formats in turn
// than it keeps, and with a font of the same name from another text, every run still gets
// its own format's prefix.
TEST(RapportSchrijverRun, ElkeRunZijnEigenPrefix) {
  const std::string courier = "Courier New";
  const Opmaak opmaken[] = {CN(10),         CN(10).Vet(), TNR(14).Vet(),          CN(9).In(kleur::Rood),
                            MSS(8).Onder(), CN(10).Cursief(), {courier.c_str(), 10}, {"Arial", 10}};
  RapportSchrijver w(true, false);
  std::string verwacht;
  for (int ronde = 0; ronde < 3; ++ronde)
    for (std::size_t i = 0; i < std::size(opmaken); ++i) {
      const Opmaak& o = opmaken[(i * (ronde + 1)) % std::size(opmaken)];
      w.Run(o) << "a";
      w.RunVerder(o) << "{b}";
      w.Eind();
      verwacht += w.Prefix(o, false) + "a" + w.Prefix(o, true) + "\\{b\\}\r\n";
    }
  EXPECT_EQ(w.Inhoud(), verwacht);
  RapportSchrijver tekst(false, false);
  tekst.Run(TNR(14)) << "a{\xC2\xB5}";
  tekst.Eind();
  EXPECT_EQ(tekst.Inhoud(), "a{\xC2\xB5}\r\n");
}

TEST(RapportSchrijverRijen, EenFoutInEenRijKomtBijDeAanroeper) {
  RapportSchrijver w(false, false);
  w.ZetDraden(4);
  EXPECT_THROW(w.Rijen(1, 30000,
                       [](RapportSchrijver& r, int i) {
                         if (i == 25000) throw std::runtime_error("rij");
                         r.Regel(CN(10), FmtI(i));
                       }),
               std::runtime_error);
}

TEST(RapportSchrijverRijen, EenRijDieZijnRegelOpenLaatWordtGeweigerd) {
  // Row by row and in pieces alike: the open line would run into the next row in one
  // and not where a piece begins in the other.
  for (unsigned draden : {1u, 4u}) {
    RapportSchrijver w(true, true);
    w.ZetDraden(draden);
    EXPECT_THROW(w.Rijen(1, 20000,
                         [](RapportSchrijver& r, int i) {
                           r.Run(CN(10)) << FmtI(i);
                           if (i != 15000) r.Eind();
                         }),
                 std::logic_error)
        << draden;
  }
}

/// A stream that takes nothing: every write fails.
class VolleBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(RapportSchrijverRijen, EenSchrijffoutLaatGeenDraadWachten) {
  // The thread that writes fails; those that make the pieces must stop too (a hang here
  // ends in the test's time limit).
  VolleBuffer vol;
  std::ostream uit(&vol);
  uit.exceptions(std::ios::badbit);
  RapportSchrijver w(false, false, uit);
  w.ZetDraden(4);
  EXPECT_THROW(w.Rijen(1, 100000, Rij), std::ios_base::failure);
}

}  // namespace

}  // namespace rapportschrijver_test
