// The rows of a long table written in pieces side by side: the text must be that of the
// rows written one after another, whatever the threads.
#include "report/rapportschrijver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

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
