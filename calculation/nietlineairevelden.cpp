#include "calculation/nietlineairevelden.h"

#include "core/algemeen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

// The refusal of a text that is no number, naming the field by its label.
std::string GeenGetal(int taalOffset, int label, const std::string& tekst, bool geheel) {
  return Bijgesneden(TResourceLocalizer::Tekst(taalOffset, label)) + " \"" + Bijgesneden(tekst) + "\"" +
         (geheel ? EigenTekst(taalOffset, " is geen geheel getal", " is not a whole number", " ist keine ganze Zahl")
                 : EigenTekst(taalOffset, " is geen getal", " is not a number", " ist keine Zahl")) +
         EigenTekst(taalOffset, ". De invoer is niet aangenomen.", ". The input has not been accepted.",
                    ". Die Eingabe wurde nicht übernommen.");
}

}  // namespace

std::optional<NietLineaireVeldFout> LeesNietLineaireVelden(const NietLineaireVelden& v, Model& m, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  using V = NietLineairVeld;

  // 1. The base load case: a whole number within the base load cases.
  int geval = 0;
  if (!ParseInteger(v.BasisGeval, geval)) return NietLineaireVeldFout{V::BasisGeval, GeenGetal(taalOffset, 3863, v.BasisGeval, true)};
  if (geval < 1) return NietLineaireVeldFout{V::BasisGeval, T(3877)};
  if (geval > m.AantalBasisBelastingen)
    return NietLineaireVeldFout{V::BasisGeval, T(3878) + StrInt(m.AantalBasisBelastingen, 3) + "."};

  // 2. The load factor, or the factor range of the search; an untouched field keeps the
  //    model's value as it is stored.
  auto leesGetal = [](const std::optional<std::string>& tekst, double opgeslagen, double& uit) {
    if (!tekst) {
      uit = opgeslagen;
      return true;
    }
    return LeesGetalCel(*tekst, uit);
  };
  const int factorLabel = v.Bezwijk ? 3879 : 3865;
  double factor = 0;
  if (!leesGetal(v.Factor, v.Bezwijk ? m.OndergrensVermenigvuldiger : m.VermenigvuldigingsfactorNietLineair,
                 factor))
    return NietLineaireVeldFout{V::Factor, GeenGetal(taalOffset, factorLabel, *v.Factor, false)};
  // A stored factor of 0 stands for 1.0 (not given); a typed one is refused.
  if (!v.Factor && !v.Bezwijk && factor == 0) factor = 1.0;
  if (!(factor > 0)) return NietLineaireVeldFout{V::Factor, T(3717)};
  double boven = m.BovengrensVermenigvuldiger;
  if (v.Bezwijk) {
    if (!leesGetal(v.Bovengrens, m.BovengrensVermenigvuldiger, boven))
      return NietLineaireVeldFout{V::Bovengrens, GeenGetal(taalOffset, 3866, *v.Bovengrens, false)};
    if (!(boven > factor)) return NietLineaireVeldFout{V::Bovengrens, T(5237)};
  }

  // 3. The break-off error; not above zero is the default 1e-5.
  double afbreek = 0;
  if (!leesGetal(v.Afbreek, m.AfbreekCriterium, afbreek))
    return NietLineaireVeldFout{V::Afbreek, GeenGetal(taalOffset, 3880, *v.Afbreek, false)};
  if (!(afbreek > 0)) afbreek = 1e-5;

  // 4. Everything was read: into the model in one step.
  m.NietLineairBasisBelastingGeval = geval;
  m.BezwijkBerekeningNietLineair = v.Bezwijk;
  if (v.Bezwijk) {
    m.OndergrensVermenigvuldiger = factor;
    m.BovengrensVermenigvuldiger = boven;
  } else {
    m.VermenigvuldigingsfactorNietLineair = factor;
  }
  m.AfbreekCriterium = afbreek;
  return std::nullopt;
}
