// Memory that runs out during a calculation ends it with text 563 through the shell,
// without results, and the next calculation runs as usual.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>

#include "calculation/berekeningsweg.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace geheugentekort_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

/// A shell in which the progress line `bij` finds no memory.
class GeheugenTekortShell : public OpnameShell {
 public:
  explicit GeheugenTekortShell(std::string bij) : bij_(std::move(bij)) {}
  void Voortgang(const std::string& regel) override {
    OpnameShell::Voortgang(regel);
    if (regel == bij_) throw std::bad_alloc();
  }

 private:
  std::string bij_;
};

TEST(GeheugenTekort, BerekeningStoptMetTekst563) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten = {"", "Tip load"};
  b.Staaf(b.Knoop(0, 0), b.Knoop(4, 0), 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  b.KnoopLast(1, 2, 0, -10, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  kvtest::TijdelijkeMap map;
  BerekeningsOpdracht opdracht;
  opdracht.UitvoerFile = map.bestand("job.kvu");
  Instellingen in;
  in.RTFUitvoer = false;
  Berekeningsweg weg;
  GeheugenTekortShell shell(T(3871));
  EXPECT_EQ(weg.VoerUit(b.m, opdracht, in, shell).Afloop, BerekeningsAfloop::Mislukt);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(563));
  EXPECT_FALSE(weg.Bezig());
  EXPECT_FALSE(weg.Resultaten().Statisch2D);
  // The next calculation, with memory to spare, runs.
  OpnameShell gewoon;
  EXPECT_EQ(weg.VoerUit(b.m, opdracht, in, gewoon).Afloop, BerekeningsAfloop::Gereed);
  EXPECT_TRUE(weg.Resultaten().Statisch2D);
}

}  // namespace

}  // namespace geheugentekort_test
