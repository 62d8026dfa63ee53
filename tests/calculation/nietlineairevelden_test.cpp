// The non-linear fields of the start dialog read into the model: a comma is the decimal
// point, a refusal names the field and leaves the model as it was, an untouched field keeps
// the stored value unrounded.
#include "calculation/nietlineairevelden.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/model.h"
#include "texts/localizer.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }
using Tekst = std::optional<std::string>;

// Three base cases; the stored settings as a model file leaves them.
Model Drie() {
  Model m;
  m.AantalBasisBelastingen = 3;
  m.NietLineairBasisBelastingGeval = 1;
  m.VermenigvuldigingsfactorNietLineair = 1.23456;
  m.OndergrensVermenigvuldiger = 1;
  m.BovengrensVermenigvuldiger = 2;
  m.AfbreekCriterium = 2.5e-7;
  return m;
}

TEST(NietLineaireVelden, GetypteWaardenGaanInHetModel) {
  struct Geval {
    const char* naam;
    NietLineaireVelden v;
    int geval;
    double factor, onder, boven, afbreek;
  };
  const Geval gevallen[] = {
      {"kommaIsDecimaalpunt", {"  2", false, "1,35", {}, {}}, 2, 1.35, 1, 2, 2.5e-7},
      {"punt", {"3", false, " 2.0 ", {}, "0.001"}, 3, 2.0, 1, 2, 1e-3},
      // Untouched fields keep what the model holds, not the 3 or 6 decimals shown.
      {"onaangeroerd", {"  1", false, {}, {}, {}}, 1, 1.23456, 1, 2, 2.5e-7},
      // The search takes the range; the load factor stays.
      {"bezwijkZoeken", {"1", true, "0,5", "1,75", {}}, 1, 1.23456, 0.5, 1.75, 2.5e-7},
      // A break-off error not above zero is the default.
      {"afbreekNul", {"1", false, {}, {}, "0"}, 1, 1.23456, 1, 2, 1e-5},
      {"afbreekNegatief", {"1", false, {}, {}, "-1e-3"}, 1, 1.23456, 1, 2, 1e-5},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Drie();
    EXPECT_FALSE(LeesNietLineaireVelden(g.v, m, 20000).has_value());
    EXPECT_EQ(m.NietLineairBasisBelastingGeval, g.geval);
    EXPECT_EQ(m.BezwijkBerekeningNietLineair, g.v.Bezwijk);
    EXPECT_EQ(m.VermenigvuldigingsfactorNietLineair, g.factor);
    EXPECT_EQ(m.OndergrensVermenigvuldiger, g.onder);
    EXPECT_EQ(m.BovengrensVermenigvuldiger, g.boven);
    EXPECT_EQ(m.AfbreekCriterium, g.afbreek);
  }
}

TEST(NietLineaireVelden, OngeldigeInvoerWordtGeweigerdEnVeranderNiets) {
  struct Geval {
    const char* naam;
    NietLineaireVelden v;
    NietLineairVeld veld;
    std::string melding;
  };
  const std::string nietAangenomen = ". The input has not been accepted.";
  const Geval gevallen[] = {
      {"geenGetal", {"2", false, "abc", {}, {}}, NietLineairVeld::Factor,
       "Multiplication factor loads: \"abc\" is not a number" + nietAangenomen},
      {"leeg", {"2", false, "", {}, {}}, NietLineairVeld::Factor,
          "Multiplication factor loads: \"\" is not a number" + nietAangenomen},
      {"factorNul", {"2", false, "0", {}, {}}, NietLineairVeld::Factor, T(3717)},
      {"factorNegatief", {"2", false, "-1,5", {}, {}}, NietLineairVeld::Factor, T(3717)},
      {"ondergrensNul", {"2", true, "0", "2", {}}, NietLineairVeld::Factor, T(3717)},
      {"ondergrensGeenGetal", {"2", true, "x", "2", {}}, NietLineairVeld::Factor,
       "Lower limit multiplication factor \"x\" is not a number" + nietAangenomen},
      {"gevalNul", {"  0", false, "2", {}, {}}, NietLineairVeld::BasisGeval, T(3877)},
      {"gevalTeGroot", {"4", false, "2", {}, {}}, NietLineairVeld::BasisGeval,
          "The base-load number may not be larger than   3."},
      {"gevalGeenGeheelGetal", {"1.5", false, "2", {}, {}}, NietLineairVeld::BasisGeval,
       "Which base-load to calculate? \"1.5\" is not a whole number" + nietAangenomen},
      {"bovengrensGelijk", {"2", true, "2.0", "2", {}}, NietLineairVeld::Bovengrens, T(5237)},
      {"bovengrensLager", {"2", true, "1,5", "1", {}}, NietLineairVeld::Bovengrens, T(5237)},
      {"bovengrensGeenGetal", {"2", true, "1", "1..2", {}}, NietLineairVeld::Bovengrens,
       "Upper limit multiplication factor \"1..2\" is not a number" + nietAangenomen},
      {"afbreekGeenGetal", {"2", false, "2", {}, "1e-5x"}, NietLineairVeld::Afbreek,
       "Relative break off error \"1e-5x\" is not a number" + nietAangenomen},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Drie();
    const auto fout = LeesNietLineaireVelden(g.v, m, 20000);
    ASSERT_TRUE(fout.has_value());
    EXPECT_EQ(fout->Veld, g.veld);
    EXPECT_EQ(fout->Melding, g.melding);
    // Nothing was taken, also not the fields before the refused one.
    EXPECT_EQ(m.NietLineairBasisBelastingGeval, 1);
    EXPECT_FALSE(m.BezwijkBerekeningNietLineair);
    EXPECT_EQ(m.VermenigvuldigingsfactorNietLineair, 1.23456);
    EXPECT_EQ(m.OndergrensVermenigvuldiger, 1);
    EXPECT_EQ(m.BovengrensVermenigvuldiger, 2);
    EXPECT_EQ(m.AfbreekCriterium, 2.5e-7);
  }
}

TEST(NietLineaireVelden, OpgeslagenFactorNulIsEen) {
  // A model without a factor holds 0; untouched, that is the factor 1.0 the dialog shows.
  Model m = Drie();
  m.VermenigvuldigingsfactorNietLineair = 0;
  EXPECT_FALSE(LeesNietLineaireVelden({"1", false, {}, {}, {}}, m, 20000).has_value());
  EXPECT_EQ(m.VermenigvuldigingsfactorNietLineair, 1.0);
}

}  // namespace
