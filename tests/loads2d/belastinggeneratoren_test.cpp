// The load generators of plane frames without a window: a run of bar loads written through
// the list layer (start, first and last bar, the kind's values, the axes of the angle), the
// node-load generator, the strict reading of the generator fields, and frames solved with
// generated loads.

#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/staafbelastinglijst.h"
#include "numbers/bereik.h"
#include "numbers/getalveld.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace belastinggeneratoren_test {

namespace {

constexpr int kEn = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(kEn, n); }

kvtest::ModelBouwer2D TienStaven() {
  kvtest::ModelBouwer2D b(2);
  for (int k = 0; k <= 10; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 2e8, 1e-2, 1e-4);
  return b;
}

// A run on a list holding loads on bars 7 and 8 at positions 1 and 2 (case 1, position 1
// along its bar, position 2 in global axes): the positions that get which bar, the count
// after, the axes of the run's angle, and the refusals of a refused run.
struct Reeks {
  int start, eerste, laatste;
  bool globaal;             // the axes chosen for the run
  std::vector<int> staven;  // bars at positions 1..count after the run; empty: refused
  std::vector<std::string> fouten;
};

std::vector<Reeks> ReeksGevallen() {
  return {
      {2, 3, 5, false, {7, 3, 4, 5}, {}},      // overwrites position 2, appends 3 and 4
      {3, 3, 5, true, {7, 8, 3, 4, 5}, {}},    // the proposed start (count + 1) appends
      {1, 9, 9, true, {9, 8}, {}},             // inside the list: the count stays
      {6, 1, 2, true, {}, {"The generation may start at most one position after the last "
                           "load: 3"}},    // beyond count + 1
      {2, 5, 3, true, {}, {T(953)}},           // last before first: 953 alone
      {2, 0, 0, true, {}, {T(949), T(951)}},   // 0 and 0: 949 and 951, not 953
      {0, 12, 11, true, {}, {T(948), "The FIRST beam has to be smaller or equal to: 10",
          "The LAST beam has to be smaller or equal to: 10", T(953)}},
  };
}

TEST(ReeksGenerator2D, TabelVanReeksenOpDePuntlasten) {
  for (const Reeks& r : ReeksGevallen()) {
    SCOPED_TRACE(std::to_string(r.start) + ": " + std::to_string(r.eerste) + "-" + std::to_string(r.laatste));
    auto b = TienStaven();
    Model& m = b.m;
    const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Punt);
    l->ZetAantal(m, 1, 2);
    l->ZetStaaf(m, 1, 1, 7), l->ZetStaaf(m, 1, 2, 8);
    l->ZetWaarde(m, 1, 1, 1, 11.0), l->ZetWaarde(m, 1, 2, 1, 12.0);
    l->ZetGlobaal(m, 1, 1, false), l->ZetGlobaal(m, 1, 2, true);
    EXPECT_EQ(ReeksFouten(kEn, r.start, r.eerste, r.laatste, 2, m.AantalStaven), r.fouten);
    if (!r.fouten.empty()) {
      EXPECT_THROW(l->GenereerReeks(m, 1, r.start, r.eerste, r.laatste, {0.5, -3, 90}, r.globaal),
                   std::invalid_argument);
      EXPECT_EQ(l->Aantal(m, 1), 2);
      EXPECT_EQ(l->Staaf(m, 1, 2), 8);
      continue;
    }
    EXPECT_EQ(l->GenereerReeks(m, 1, r.start, r.eerste, r.laatste, {0.5, -3, 90}, r.globaal), r.laatste - r.eerste + 1);
    ASSERT_EQ(l->Aantal(m, 1), static_cast<int>(r.staven.size()));
    for (int p = 1; p <= l->Aantal(m, 1); ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(l->Staaf(m, 1, p), r.staven[static_cast<std::size_t>(p - 1)]);
      const bool inRun = p >= r.start && p <= r.start + r.laatste - r.eerste;
      EXPECT_EQ(l->Waarde(m, 1, p, 1), inRun ? -3.0 : p == 1 ? 11.0 : 12.0);
      if (inRun) {
        EXPECT_EQ(l->Waarde(m, 1, p, 0), 0.5);
      }
      // The run's loads, overwritten or appended, take the axes chosen; the others keep theirs.
      EXPECT_EQ(l->Globaal(m, 1, p), inRun ? r.globaal : p == 2);
    }
    EXPECT_EQ(l->Aantal(m, 2), 0);  // the other case is left alone
  }
}

TEST(ReeksGenerator2D, DezelfdeReeksenOpDeTemperatuurlasten) {
  for (const Reeks& r : ReeksGevallen()) {
    if (!r.fouten.empty()) continue;
    SCOPED_TRACE(std::to_string(r.start) + ": " + std::to_string(r.eerste) + "-" + std::to_string(r.laatste));
    auto b = TienStaven();
    Model& m = b.m;
    const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Temperatuur);
    l->ZetAantal(m, 1, 2);
    l->ZetStaaf(m, 1, 1, 7), l->ZetStaaf(m, 1, 2, 8);
    l->GenereerReeks(m, 1, r.start, r.eerste, r.laatste, {20, 5, 1.2}, true);
    ASSERT_EQ(l->Aantal(m, 1), static_cast<int>(r.staven.size()));
    for (int p = 1; p <= l->Aantal(m, 1); ++p) EXPECT_EQ(l->Staaf(m, 1, p), r.staven[static_cast<std::size_t>(p - 1)]);
    EXPECT_EQ(l->Waarde(m, 1, r.start, 0), 20.0);
    EXPECT_EQ(l->Waarde(m, 1, r.start, 2), 1.2);
    EXPECT_THROW(l->GenereerReeks(m, 1, 1, 1, 1, {20, 5}, true), std::invalid_argument);  // values of another kind
  }
}

TEST(KnoopBelastingGenerator2D, SchrijftAlleenDeGekozenSoortOpDeLijst) {
  auto b = TienStaven();
  Model& m = b.m;
  OpenKnoopBelastingTabel(m);
  for (int k = 1; k <= 11; ++k) b.KnoopLast(1, k, 1.0 * k, 2.0, 3.0);
  // The full range with Fy = 5 leaves Fx and M.
  std::vector<int> alle;
  for (int k = 1; k <= 11; ++k) alle.push_back(k);
  EXPECT_EQ(GenereerKnoopBelastingen(m, 1, KolomFY, 5.0, alle), 11);
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(KnoopBelasting(m, 1, k, KolomFX), 1.0 * k);
    EXPECT_EQ(KnoopBelasting(m, 1, k, KolomFY), 5.0);
    EXPECT_EQ(KnoopBelasting(m, 1, k, KolomM), 3.0);
    EXPECT_EQ(KnoopBelasting(m, 2, k, KolomFY), 0.0);
  }
  // A node named twice counts once; a node above the count writes nothing at all.
  EXPECT_EQ(GenereerKnoopBelastingen(m, 2, KolomM, -4.0, {3, 3, 4}), 2);
  EXPECT_EQ(KnoopBelasting(m, 2, 4, KolomM), -4.0);
  EXPECT_THROW(GenereerKnoopBelastingen(m, 2, KolomFX, 9.0, {1, 12}), std::out_of_range);
  EXPECT_EQ(KnoopBelasting(m, 2, 1, KolomFX), 0.0);
}

TEST(GeneratorVelden, WordenStriktGelezen) {
  struct Veld { const char* tekst; bool geheel; bool goed; double waarde; };
  const Veld velden[] = {
      {"1,5", false, true, 1.5},  {" -2.5 ", false, true, -2.5}, {"", false, true, 0},   {"1e3", false, true, 1000},
      {"1.5.2", false, false, 0}, {"abc", false, false, 0},      {"1,5", true, false, 0}, {"  12 ", true, true, 12},
      {"-3", true, false, 0},     {"\xE2\x88\x92" "3", true, false, 0}, {"1-5", true, false, 0}, {"", true, true, 0},
  };
  for (const Veld& v : velden) {
    SCOPED_TRACE(std::string(v.tekst) + (v.geheel ? " (whole)" : ""));
    if (v.geheel) {
      int w = -1;
      EXPECT_EQ(LeesGeheelVeld(v.tekst, w), v.goed);
      if (v.goed) {
        EXPECT_EQ(w, static_cast<int>(v.waarde));
      }
    } else {
      double w = -1;
      EXPECT_EQ(LeesGetalVeld(v.tekst, w), v.goed);
      if (v.goed) {
        EXPECT_EQ(w, v.waarde);
      }
    }
  }
  EXPECT_EQ(VeldFoutTekst(kEn, T(943), "-3", true), "Not a whole number in the field \"Generation from position:\": "
                                                    "\"-3\"");
}

TEST(ReeksGenerator2D, DoorgaandeLiggerMetGegenereerdeLast) {
  // Three equal spans of 4 m on four supports, 10 kN/m generated on bars 1 to 3: end
  // reactions 0.4qL = 16 kN, inner ones 1.1qL = 44 kN (beam tables).
  kvtest::ModelBouwer2D b;
  const double L = 4, q = 10;
  for (int k = 0; k <= 3; ++k) b.Knoop(k * L, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2e8, 1e-2, 1e-4);
  b.Scharnier(1);
  for (int k = 2; k <= 4; ++k) b.Oplegging(k, VrijeWaarde, 0, VrijeWaarde);
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  ASSERT_EQ(l->GenereerReeks(b.m, 1, 1, 1, 3, {q, q, -90}, false), 3);
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2D(b.m, {}, shell, r));
  ExpectRel(r.OplegReactie(0, 1)[1], 0.4 * q * L, 1e-9);
  ExpectRel(r.OplegReactie(0, 2)[1], 1.1 * q * L, 1e-9);
  ExpectRel(r.OplegReactie(0, 3)[1], 1.1 * q * L, 1e-9);
  ExpectRel(r.OplegReactie(0, 4)[1], 0.4 * q * L, 1e-9);
}

TEST(ReeksGenerator2D, HoekNulOpEenKolomNaarDeGekozenAssen) {
  // A column of height H clamped at its foot (node 1), its top at Y = −H (up the screen),
  // 5 kN/m generated at angle 0. In global axes the load acts along +X, across the column:
  // a cantilever with foot shear qH and foot moment qH²/2. Along the bar's own axis it acts
  // along the column: a foot force qH along Y and no shear or moment.
  const double H = 3, q = 5;
  for (const bool globaal : {true, false}) {
    SCOPED_TRACE(globaal ? "global" : "local");
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(0, -H);
    b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
    b.Oplegging(1, 0, 0, 0);
    const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
    ASSERT_EQ(l->GenereerReeks(b.m, 1, 1, 1, 1, {q, q, 0}, globaal), 1);
    OpnameShell shell;
    Resultaten2D r;
    ASSERT_TRUE(BerekenConstructie2D(b.m, {}, shell, r));
    const auto R = r.OplegReactie(0, 1);
    const double dwars = globaal ? q * H : 0, langs = globaal ? 0 : q * H, moment = globaal ? q * H * H / 2 : 0;
    EXPECT_NEAR(std::abs(R[0]), dwars, 1e-9 * q * H);
    EXPECT_NEAR(std::abs(R[1]), langs, 1e-9 * q * H);
    EXPECT_NEAR(std::abs(R[2]), moment, 1e-9 * q * H * H);
  }
}

}  // namespace
}  // namespace belastinggeneratoren_test
