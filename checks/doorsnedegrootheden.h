#pragma once
// Section properties of the Eurocode 3 shapes from their dimensions, for the strong-axis
// switch of the Eurocode 3 data: when a 2D bar or design-list entry changes between bending
// about its strong axis (y, parallel to the width b) and its weak axis (z, parallel to the
// height h), the area, second moment of area, elastic moduli and plastic-to-elastic ratio
// of the new axis are computed and written into the bar's properties or the entry.
//
// Dimensions are in mm (SI models) or inches (imperial models), whatever the model's length
// unit; results in the same unit (mm², mm⁴, mm³). SchalenDoorsnedeGrootheden converts them to
// the model's units.

#include <array>
#include <string>

struct ModelEigenschappen;
enum class OntwerpModus;

/// The properties of one section. y: axis parallel to b; z: axis parallel to h.
struct DoorsnedeGrootheden {
  double A = 0;         ///< area [mm²]
  double Iy = 0, Iz = 0;  ///< second moments of area [mm⁴]
  double Wely = 0;      ///< elastic modulus about y [mm³]
  double Welz = 0;      ///< elastic modulus about z; for a U at the flange tips [mm³]
  double WelzRug = 0;   ///< U only: elastic modulus about z at the back of the web [mm³]
  double Wply = 0, Wplz = 0;  ///< plastic moduli [mm³]
  double e = 0;         ///< U only: centroid from the back of the web [mm]
};

/// Solid rectangle b × h. False (nothing computed) unless b and h are above 0.
bool BepalenGroothedenRechthoek(double b, double h, DoorsnedeGrootheden& g);

/// Rolled I or H section: flange width b, height h, web tw, flange tf, root radius r (the
/// usual closed forms for the fillets). False when b, h, tw or tf is not above 0, r is
/// negative, or the parts do not fit (2·tf ≥ h, tw > b).
bool BepalenGroothedenIofH(double b, double h, double tw, double tf, double r, DoorsnedeGrootheden& g);

/// Rectangular hollow section b × h, wall t, inner corner radius r; the outer corner radius
/// r + t is concentric with the inner one. Exact for that shape (the outer rounded
/// rectangle less the inner one). False when b, h or t is not above 0, r is negative, or
/// the corners do not fit (b or h below 2·(t + r)).
bool BepalenGroothedenKoker(double b, double h, double t, double r, DoorsnedeGrootheden& g);

/// Channel with parallel flanges: b (flange width, web included), h, tw, tf, root radius r
/// between web and flanges (each fillet a square r × r less a quarter disc). Exact: the
/// centroid and Iz include the fillets; the plastic modulus about z is taken about the
/// axis that halves the area. False when b, h, tw or tf is not above 0, r is negative, or
/// the parts do not fit (2·tf ≥ h, tw ≥ b, tw + r > b, 2·(tf + r) > h).
bool BepalenGroothedenUProfiel(double b, double h, double tw, double tf, double r, DoorsnedeGrootheden& g);

/// Converts an area [mm², in²], a second moment [mm⁴, in⁴] and a modulus [mm³, in³] to the
/// model's units: SI with unit choice 1 or 3 (kN-m, N-m) divides by 10⁶, 10¹², 10⁹;
/// imperial with choice 2 or 5 (foot units) by 144, 20736, 1728; otherwise unchanged.
void SchalenDoorsnedeGrootheden(const std::array<unsigned char, 2>& Eenheden, double& A, double& I, double& W);
/// The modulus factor of SchalenDoorsnedeGrootheden alone.
void SchalenWeerstandsMoment(const std::array<unsigned char, 2>& Eenheden, double& W);

/// The shapes with a strong-axis mark.
enum class SterkeAsVorm { Rechthoek, IofH, Koker, U };

/// What the strong-axis switch writes, in the model's units.
struct SterkeAsWaarden {
  double A = 0, I = 0;
  double WBoven = 0, WOnder = 0;  ///< section moduli top and bottom
  double Verhouding = 0;          ///< plastic to elastic modulus (formed before the conversion)
};

/// The values of `vorm` with the dimensions `maten` (b, h, then tw, tf, r or t, r as the
/// shape has them) for the strong axis (`sterk`) or the weak axis, converted by
/// `Eenheden`. A U about its weak axis: the smaller ratio of the two fibres; in bar mode the
/// web modulus on top and the tips below, in design-list mode the other way round. False
/// when the shape's computation refuses the dimensions.
bool BerekenSterkeAsWaarden(SterkeAsVorm vorm, const std::array<double, 5>& maten, bool sterk,
                            const std::array<unsigned char, 2>& Eenheden, OntwerpModus modus,
                            SterkeAsWaarden& uit);

/// The strong-axis mark of bar `index` + 1 (bar mode, 0-based) or design-list entry `index`
/// (design-list mode, from 1). A section bends about its strong axis unless the user said
/// otherwise: a table too short to hold the mark reads as true.
bool SterkeAs(const ModelEigenschappen& m, OntwerpModus modus, SterkeAsVorm vorm, int index);
/// Sets that mark, sizing the table when needed.
void ZetSterkeAs(ModelEigenschappen& m, OntwerpModus modus, SterkeAsVorm vorm, int index, bool aan);

/// Writes the values into bar `index` + 1 (elements A, I, W top, W bottom, Wpl/Wel of its
/// property row) or design-list entry `index` (values 0 to 4), sizing the row when needed.
/// `beschrijving` non-empty (the rectangle in bar mode) becomes the bar's section name.
void SchrijfSterkeAsWaarden(ModelEigenschappen& m, OntwerpModus modus, int index, const SterkeAsWaarden& w,
                            const std::string& beschrijving);
