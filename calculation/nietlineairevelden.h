#pragma once
// The settings of a non-linear run as the start dialog asks them: the base load case, the
// load factor (or the factor range of the ultimate-load search) and the relative break-off
// error. The texts are read strictly, all of them before anything is taken: a comma is the
// decimal point ("1,35" is 1.35); a text that is no number, a factor not above zero, a base
// case outside 1 .. AantalBasisBelastingen, or an upper limit not above the lower one is
// refused with a message naming the field, and the model is not touched.

#include <optional>
#include <string>

class Model;

/// The non-linear fields of the start dialog. A number field holds the text the user typed,
/// or nothing when it still shows the value the dialog put there: that keeps the model's
/// stored value unrounded.
struct NietLineaireVelden {
  std::string BasisGeval;                  ///< the base load case (ComboBox1), "  2"
  bool Bezwijk = false;                    ///< "Calculate ultimate load" (CheckBox2)
  /// The load factor (MaskEdit3); during the search its lower limit.
  std::optional<std::string> Factor;
  std::optional<std::string> Bovengrens;   ///< upper limit of the search (MaskEdit1)
  std::optional<std::string> Afbreek;      ///< relative break-off error (MaskEdit2)
};

/// The field a refusal is about, so that the dialog puts the cursor there.
enum class NietLineairVeld { BasisGeval, Factor, Bovengrens, Afbreek };

struct NietLineaireVeldFout {
  NietLineairVeld Veld;
  std::string Melding;   ///< the complete message, in the language of the call
};

/// Reads `v` into the model's `NietLineairBasisBelastingGeval`, `BezwijkBerekeningNietLineair`,
/// `VermenigvuldigingsfactorNietLineair` (without the search) or `OndergrensVermenigvuldiger`
/// and `BovengrensVermenigvuldiger` (with it), and `AfbreekCriterium` (a value not above
/// zero becomes 1e-5). Refusals: a base case that is no whole number, below 1 (text 3877)
/// or above the number of base load cases (text 3878 with that number); a factor that is
/// no number or not above zero (text 3717); an upper limit not above the lower one (text
/// 5237); a break-off error that is no number. Returns the first refusal, with `m`
/// unchanged, or nothing when all was taken.
std::optional<NietLineaireVeldFout> LeesNietLineaireVelden(const NietLineaireVelden& v, Model& m, int taalOffset);
