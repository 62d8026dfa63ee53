// Memory that runs out during a calculation ends that calculation through the shell, with
// text 563 before the solve and text 1598 in it, without results; the program goes on and
// the next calculation runs as usual.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>

#include "calculation/berekeningsweg.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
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

Model Uitkrager2D() {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten = {"", "Tip load"};
  b.Staaf(b.Knoop(0, 0), b.Knoop(4, 0), 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  b.KnoopLast(1, 2, 0, -10, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  return b.m;
}

Model Uitkrager3D() {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.Eenheden = {1, 1};
  b.m.BasisBelastingTeksten = {"", "Tip load"};
  b.Staaf(b.Knoop(0, 0, 0), b.Knoop(4, 0, 0), 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, -10, 0, 0, 0});
  return b.m;
}

TEST(GeheugenTekort, BerekeningStoptMetZijnMeldingEnDeVolgendeLoopt) {
  struct Geval {
    const char* naam;
    Model m;
    int bij;    // the progress line that finds no memory
    int tekst;  // the message
  };
  const Geval gevallen[] = {{"2D before the solve", Uitkrager2D(), 3871, 563},
                            {"2D factorisation", Uitkrager2D(), 2436, 1598},
                            {"3D solve", Uitkrager3D(), 3561, 1598}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = g.m;
    kvtest::TijdelijkeMap map;
    BerekeningsOpdracht opdracht;
    opdracht.UitvoerFile = map.bestand(m.ProgrammaModus == "Kalvo3D" ? "job.k3u" : "job.kvu");
    Instellingen in;
    in.RTFUitvoer = false;
    Berekeningsweg weg;
    GeheugenTekortShell shell(T(g.bij));
    EXPECT_EQ(weg.VoerUit(m, opdracht, in, shell).Afloop, BerekeningsAfloop::Mislukt);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
    EXPECT_EQ(shell.Berichten()[0].tekst, T(g.tekst));
    EXPECT_FALSE(weg.Bezig());
    EXPECT_FALSE(weg.Resultaten().Statisch2D);
    EXPECT_FALSE(weg.Resultaten().Statisch3D);
    // The next calculation, with memory to spare, runs.
    OpnameShell gewoon;
    EXPECT_EQ(weg.VoerUit(m, opdracht, in, gewoon).Afloop, BerekeningsAfloop::Gereed);
    EXPECT_TRUE(weg.Resultaten().Statisch2D || weg.Resultaten().Statisch3D);
  }
}

}  // namespace

}  // namespace geheugentekort_test
