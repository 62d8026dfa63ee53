#pragma once
// The items of the calculator of standard built-up sections: a shape with its dimensions
// in mm and a material, and the section properties the program computes for it. Rectangles,
// I or H sections, rectangular hollow sections and channels through the Eurocode 3 shape
// formulas (checks/doorsnedegrootheden.h); a circular tube by its closed form:
//   A = π (D² − d²) / 4,  I = π (D⁴ − d⁴) / 64,  W = 2 I / D,  It = 2 I   (d = D − 2t).
// The calculator works in SI units only; the results are converted to the model's units.

#include <array>
#include <string>

/// The shapes of an item.
enum class ItemVorm { Rechthoek, IofH, Koker, U, Buis };

/// One item. Dimensions [mm]: b width, h height, tw web (a hollow section's wall), tf
/// flange, r root or inner corner radius; a tube takes D in `h` and its wall in `tw`.
/// E [the model's force per area], density [kg/m³], stresses [N/mm²].
struct SamengesteldItem {
  std::string Beschrijving;
  ItemVorm Vorm = ItemVorm::IofH;
  double b = 0, h = 0, tw = 0, tf = 0, r = 0;
  double E = 0, Dichtheid = 0, Poisson = 0.3;
  double MaxTrek = 0, MinDruk = 0;
};

/// The computed properties, in the model's units. y bends about the axis parallel to b
/// (strong), z about the axis parallel to h. `It` 0 when the program gives none (shown as
/// "n.a."). A channel's z moduli: at the back of the web (`WzLinks`) and at the tips.
struct ItemGrootheden {
  double A = 0, Iy = 0, Iz = 0, It = 0;
  double WyBoven = 0, WyOnder = 0, WzLinks = 0, WzRechts = 0;
};

/// Computes an item for the model's units `Eenheden` ([0] 1 SI). False when the shape
/// refuses its dimensions (or a tube's wall is not below half its diameter).
bool BerekenItem(const SamengesteldItem& item, const std::array<unsigned char, 2>& Eenheden, ItemGrootheden& uit);
