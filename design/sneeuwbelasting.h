#pragma once
// Snow on roof bars after EN 1991-1-3: the roof shape coefficients μ1 and μ2 (Table 5.2),
// the line loads s = μi · Ce · Ct · sk · W of the monopitch, pitched and multi-span roofs
// (art. 5.3), and the characteristic ground snow load sk of a climatic region from its
// zone and altitude (annex C, and the national annexes of the countries named).
//
// Units are fixed: angles in degrees, altitudes and widths in m, sk in kN/m², line loads
// in kN/m. A zone that a region's rule has no value for gives no sk (std::nullopt): the
// window shows 0 in red rather than a load from another zone.

#include <optional>
#include <string>

/// μ1(α): 0.8 up to 30°, falling linearly to 0 at 60°, 0 outside 0..60° [-].
double SneeuwVormFactor1(double alfa);
/// μ2(α): 0.8 + 0.8 α/30 up to 30°, 1.6 up to 60°; none outside 0..60° [-].
std::optional<double> SneeuwVormFactor2(double alfa);

enum class DakVorm { Lessenaar = 0, Zadel = 1, Sheddak = 2 };  // monopitch, pitched, multi-span

struct SneeuwLijnlasten {
  double S1 = 0, S2 = 0, S3 = 0;  // [kN/m]; 0 where the roof has none
};

/// The line loads with k = W · Ce · Ct · sk: monopitch S1 = μ1(α) k; pitched, by the load
/// case `geval` (0 (i), 1 (ii), 2 (iii)), S1 = μ1(α1) k and S2 = μ1(α2) k with the first
/// (ii) or the second (iii) slope halved; multi-span S1, S2 as case (i) and S3 = μ2(ᾱ) k.
SneeuwLijnlasten BerekenSneeuwLijnlasten(DakVorm vorm, int geval, double mu1a, double mu1b, double mu2, double W,
                                         double Ce, double Ct, double sk);

/// The climatic regions, by the index of the snow window's region list.
enum class SneeuwRegio {
  Alpen = 0, CentraalOost, CentraalWest, Griekenland, Iberie, Middellandse, Noorwegen, ZwedenFinland,
  VK, Tsjechie, IJsland, Polen, Roemenie, Duitsland, Oostenrijk, Frankrijk, Italie, Zweden, Finland
};
inline constexpr int AantalSneeuwRegios = 19;

/// The national annexes whose rules change sk or the reading of the zone.
struct SneeuwBijlagen {
  bool Nederlands = false, Belgisch = false, Deens = false;
  bool Duits = false, DuitseAZone = false;  // a German zone with the suffix a (1a, 2a)
  bool Frans = false, Italiaans = false, Zweeds = false, Fins = false, Tsjechisch = false;
};

/// sk [kN/m²] of region `regio` (0 to 18) for zone number Z (the named zones of the
/// Czech Republic, France and Italy by `zoneTekst`) and altitude A [m]. None for a zone or
/// an altitude that the region's rule does not cover, and for a region outside 0 to 18.
std::optional<double> GrondSneeuwBelasting(int regio, double Z, const std::string& zoneTekst, double A,
                                           const SneeuwBijlagen& bijlagen);

/// How the zone field is read.
struct ZoneLezing {
  double Z = 1;              // the zone number
  bool herschrijven = false; // the field shows Z again (two decimals)
  bool DuitseAZone = false;  // the German a-zone (set only with the German annex)
  bool geldig = true;        // false: the text is no zone (sk has no value)
};

/// Reads the zone field `tekst` by the first annex that decides it (German, Belgian,
/// French or Italian, Swedish, Finnish, Czech, none) and brings the zone into that annex's
/// range; `opgeslagen` is the zone held so far (the Belgian annex keeps it). A comma is the
/// decimal point.
ZoneLezing LeesSneeuwZone(const std::string& tekst, double opgeslagen, const SneeuwBijlagen& bijlagen);

/// The altitude the annexes allow: at most 700 m with the Belgian annex, 2000 m with the
/// French one.
double BegrensHoogte(double A, const SneeuwBijlagen& bijlagen);

/// A number typed into a field of the calculators: blanks around it allowed, a comma as
/// the decimal point; none when it is no number.
std::optional<double> LeesCalculatorGetal(const std::string& tekst);
