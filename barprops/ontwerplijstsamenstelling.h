#pragma once
// The rows of the design-list composers: sections taken from a steel library (with their
// Eurocode 3 shape data) or typed, marked for copying, and copied into the design list
// from a given list number on.

#include <optional>
#include <string>
#include <vector>

#include "model/modeleigenschappen.h"
#include "sections/sectiebibliotheek.h"

/// The Eurocode 3 shape of a row that came from a library; dimensions in mm (SI model) or
/// in (imperial model); `t` the wall thickness of a circular tube, `tw` that of a
/// rectangular hollow section.
struct SamenstelVorm {
  SectieVorm Vorm = SectieVorm::Geen;  // Geen: a solid rectangle b x h
  double b = 0, h = 0, tw = 0, tf = 0, r = 0, t = 0;
  bool SterkeAs = true;
};

/// One composer row. `Waarden` in the model's units: 2D six values (area, inertia about the
/// bending axis, modulus above, modulus under, ratio plastic/elastic, inertia about the
/// other axis); 3D twelve, in the order of `Eigenschappen3D`.
struct SamenstelRij {
  std::string Naam;
  std::vector<double> Waarden;
  std::optional<SamenstelVorm> Vorm;  // rows not from a library carry none
  bool Kopieren = true;
};

/// The rows of a library (already in the model's units). 2D: with `sterkeAs` the strong
/// axis bends (Iy, Wy above and under, ratio about y, Iz as the other inertia); otherwise
/// the weak axis (Iz, the web-side modulus above, Wz under, ratio about z, Iy). 3D: A, It,
/// Iw, Iy, Iz, Wy, Wy, the web-side Z modulus, Wz, Wt and both ratios.
std::vector<SamenstelRij> RijenUitBibliotheek(const SectieBibliotheek& b, bool drieD, bool sterkeAs);

/// What a copy did.
enum class KopieUitkomst { Gekopieerd, NietsGemarkeerd, VanafBuitenBereik };

/// Copies the marked rows, in their order, into entries `vanaf`, `vanaf` + 1, ... of `o`:
/// name, values, an active mark and the row's shape data (a row without shape data leaves
/// its entry without a shape). The list then ends with the last copied entry (at least 2
/// entries in 2D, 1 in 3D; entries before `vanaf` stay). `vanaf` must lie in 1 to
/// `Aantal` + 1; nothing marked or `vanaf` outside that range changes nothing.
KopieUitkomst KopieerNaarOntwerpLijst(TOntwerpOptie& o, const std::vector<SamenstelRij>& rijen, int vanaf, bool drieD);
