#pragma once
// The section properties of an arbitrary section: an outline polygon less any number of
// hole polygons, each given by its corner points in order (either direction; the last
// point joins the first). Coordinates in any length unit L; results in L², L⁴ and L³.
//
// The moments come from Green's theorem over the polygon edges (exact for straight
// edges). The principal moments are those of the central moments Iuu, Ivv, Iuv about axes
// through the centroid parallel to x and y:
//   I1,2 = (Iuu + Ivv)/2 ± sqrt(((Iuu − Ivv)/2)² + Iuv²),  tan 2α = −2 Iuv / (Iuu − Ivv)
// with I1 ≥ I2 and α the angle from the x axis to the axis of I1.

#include <string>
#include <vector>

struct VeelhoekPunt {
  double x = 0, y = 0;
};
using Veelhoek = std::vector<VeelhoekPunt>;

/// The results (`DoorsnedeOppervlak`, `DoorsnedeI1` ...).
struct VeelhoekUitkomst {
  double Oppervlak = 0;          ///< area [L²]
  double xZwaartepunt = 0, yZwaartepunt = 0;  ///< centroid [L]
  double Ixx = 0, Iyy = 0, Ixy = 0;  ///< central moments about axes parallel to x and y [L⁴]
  double I1 = 0, I2 = 0;         ///< principal moments, I1 ≥ I2 [L⁴]
  double Hoek = 0;               ///< angle from the x axis to the axis of I1 [degrees]
  /// Extreme fibres, the distances of the outline from the centroid measured across the
  /// axis of I1 (along the axis of I2), largest positive and most negative (as magnitude),
  /// and likewise across the axis of I2 [L].
  double e1Max = 0, e1Min = 0, e2Max = 0, e2Min = 0;
  /// I1 / e1Max, I1 / e1Min, I2 / e2Min, I2 / e2Max [L³]; 0 when the distance is 0.
  double W1Max = 0, W1Min = 0, W2Min = 0, W2Max = 0;
};

/// Why a section cannot be computed.
enum class VeelhoekFout { Geen, TeWeinigPunten, GeenOppervlak };

/// Computes the outline less the holes. TeWeinigPunten when the outline or a hole has
/// fewer than three points; GeenOppervlak when the net area is not above 0.
VeelhoekFout BerekenVeelhoekDoorsnede(const Veelhoek& omtrek, const std::vector<Veelhoek>& gaten,
                                      VeelhoekUitkomst& uit);
