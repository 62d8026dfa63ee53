#pragma once
// Units of measure. Every number of a model is in the model's unit pair: SI (kN or N with
// m or mm) or imperial (lb with in or ft). Stresses are always N/mm² (lb/in²), specific
// masses kg/m³ (lb/in³), node masses kg (lb), temperatures °C (°F), and the Eurocode 3
// section dimensions mm (in): those never follow the pair.
//
// Changing the pair within one system rescales the whole model: every quantity of
// dimension L^p·F^q is multiplied by Lᵖ·Fᵠ (a coordinate by L, a modulus of elasticity by
// F/L², a warping constant by L⁶). The free-value sentinel (1.1e28 and above) and zero
// (a hinge) stay as they are. Between SI and imperial no conversion is offered.

#include <array>
#include <optional>
#include <string>

class Model;
class Shell;
struct Sessie;

/// [0] the system: 1 SI, 0 imperial; [1] the pair: SI 1 kN-m, 2 kN-mm, 3 N-m, 4 N-mm;
/// imperial 1 lb-in, 2 lb-ft.
using TEenheden = std::array<unsigned char, 2>;

/// The factors of one change of units: new value = old value × Lᵖ·Fᵠ with
/// L = lengteTeller / lengteNoemer and F = krachtTeller / krachtNoemer. Held as exact
/// integers, so that powers such as L⁴ = 1e12 or (1/12)⁴ = 1/20736 are exact and every
/// scaled value is rounded once.
struct Omrekening {
  double lengteTeller = 1, lengteNoemer = 1;
  double krachtTeller = 1, krachtNoemer = 1;

  /// Lᵖ·Fᵠ.
  double Factor(int p, int q) const;
  /// v × Lᵖ·Fᵠ; a value of 1e28 or more in magnitude (the free-value sentinel) is kept.
  double Schaal(double v, int p, int q) const;
};

/// Whether `e` is one of the six pairs above.
bool BestaandeEenheden(const TEenheden& e);

/// The factors from `oud` to `nieuw`; none when the systems differ, when either pair is
/// not a known one, or when nothing changes.
std::optional<Omrekening> OmrekeningTussen(const TEenheden& oud, const TEenheden& nieuw);

/// Rescales every length- and force-dimensioned quantity of the model by `r`, in 2D or
/// 3D by ProgrammaModus: every table of the table description (model/tabelbeschrijving.h)
/// by the units of its columns in that mode, the few values that are not tables by name.
/// Tables are scaled as far as they exist; nothing is resized. Throws std::logic_error
/// for a description row the walk cannot follow (a "?" column without a rule, a "rec"
/// column whose record has no converter), which the description's tests find.
void SchaalModel(Model& m, const Omrekening& r);

/// Rescales the model from `onthouden` (the units its numbers are in) to m.Eenheden and
/// then sets `onthouden` to m.Eenheden:
/// - another system: warning box text 3826, nothing rescaled;
/// - the same pair: nothing rescaled;
/// - otherwise SchaalModel, the session marked as no longer a built-in example and not
///   saved (when given), and the information box text 3825.
/// Returns whether the model was rescaled.
bool ConverterenEenheden(Model& m, TEenheden& onthouden, Sessie* sessie, Shell& shell,
                         int taalOffset);

/// The information box "The conversions have been made." (text 3825).
void MeldenConversieUitgevoerd(Shell& shell, int taalOffset);

/// The size of the model's force unit in N, by the pair number alone: 1000 for 1 and 2
/// (kN), 1 for 3 and 4 (N); the system byte is not looked at; 1 for any other number.
/// The prestressing data are in fixed units and are divided by it.
/// The gravity constant a unit system stands for [L/s²]: 9.80665 in SI (`stelsel` 1), 1 in
/// imperial units (0), whose densities are weights per volume. Every model that gets its
/// units (a file read, an example, the units window) gets its gravity from here.
inline double ZwaartekrachtVanStelsel(unsigned char stelsel) { return stelsel == 1 ? 9.80665 : 1.0; }

double KrachtFactor(const TEenheden& e);
/// The size of the model's length unit in mm, by the pair number alone: 1000 for 1 and 3
/// (m), 1 for 2 and 4 (mm); the system byte is not looked at; 1 for any other number.
double LengteFactor(const TEenheden& e);

/// The factor that turns a line load in kN/m into the model's force per length unit:
/// kN/m 1, kN/mm 0.001, N/m 1000, N/mm 1, lb/in 5.71015, lb/ft 68.5218 (1 lb = 4.4482216152605 N,
/// 1 in = 0.0254 m); none for an unknown pair.
std::optional<double> LijnlastFactorUitKNPerM(const TEenheden& e);

/// The factor that turns a self weight ρ·A·g into the model's force per length, with the
/// density ρ in kg/m³ (SI) or lb/in³ (imperial) whatever the pair, the area A in L² and g
/// = `ZwaartekrachtVersnelling` (9.80665 m/s² in SI, 1 in imperial units, whose densities
/// are weights): SI kN-m 0.001, kN-mm 1e-12, N-m 1, N-mm 1e-9; imperial lb-in 1, lb-ft
/// 1728 (in³ per ft³). Imperial 4 counts as inches and 5 as feet, as the length labels read
/// them. 0 (no self weight) for any other pair. Every self-weight load takes its factor
/// from here.
double EigenGewichtFactor(const TEenheden& e);

/// The name of the model's length unit: "m", "mm", "in", "ft"; "" for an unknown pair.
std::string LengteEenheidTekst(const TEenheden& e);
/// The name of the model's force unit: "kN", "N", "lb"; "" for an unknown pair.
std::string KrachtEenheidTekst(const TEenheden& e);
