#pragma once
// The bar-property generators without their windows: one set of section and material values
// written to every bar of a list ("3,4,7-10,2"), in a 2D and in a 3D model, and the library
// families that a section library read marks in the model.
//
// A generator checks every value first and reports every refusal; with any refusal it
// writes nothing. A section taken from a standard library also writes its Eurocode 3 shape
// and dimensions (mm in SI, in imperial models) and its manufacturing mark, to the
// generated bars only: an I or H section rolled, a hollow section hot-finished unless its
// library is of cold-formed sections (EN 10219). Typed values or another source write no
// Eurocode 3 data.

#include <optional>
#include <string>
#include <vector>

#include "barprops/sectiekeuze.h"

class Model;

/// A library was read: its shape group marks the model's four family flags (at most one
/// true) and, for one of the four groups, that Eurocode 3 data are present.
void ZetBibliotheekFamilie(Model& m, SectieVorm vorm);

/// The values of the 2D generator, in the model's units; stresses N/mm² or lb/in².
struct Generatie2D {
  std::string beschrijving;  ///< the section description (at most 50 characters are kept)
  double dichtheid = 0, E = 0;
  double Vi = 0, Vj = 0;           ///< A and I (the bars become prismatic)
  double WBoven = 0, WOnder = 0;   ///< section moduli of the top and bottom fibre
  double verhouding = 1;           ///< Wpl/Wel
  double maxTrek = 0, minDruk = 0; ///< 0: the bar keeps its own
  double IMomUitvlak = 0;          ///< second moment out of the plane
  std::optional<BibliotheekKeuze> staal;
};

/// The refusals, in the order of the checks: density < 0 (1103), E ≤ 0 (929), A ≤ 0
/// (1104), I ≤ 0 (1105), a modulus < 0 (1106, 1107), tension < 0 (1108), compression > 0
/// (1109), ratio < 1 (1110). Empty: the values can be written.
std::vector<std::string> ControleerGeneratie2D(const Generatie2D& g, int taalOffset);

/// Writes `g` into every bar of `lijst` in its order, ending at the first number below 1:
/// description, SE 0–5, SE 8 and 9 when not 0, SE 11, prismatic, the out-of-plane second
/// moment, and the Eurocode 3 data of a library section. Returns the count written.
int SchrijfGeneratie2D(Model& m, const Generatie2D& g, const std::vector<int>& lijst);

/// The values of the 3D generator, in the model's units; β in degrees. The section and its
/// values are written to every bar; β, the limit stresses and the shear shape factors only
/// when given (a field left empty): otherwise each bar keeps its own, so that a new section
/// does not turn a column back about its weak axis or drop its design data.
struct Generatie3D {
  std::string beschrijving;
  double dichtheid = 0, E = 0, poisson = 0;
  double A = 0, Ixx = 0, Iyy = 0, Izz = 0, H = 0;
  std::optional<double> beta;
  double WyBoven = 0, WyOnder = 0, WzBoven = 0, WzOnder = 0, WTorsie = 0;
  double verhoudingY = 0, verhoudingZ = 0;  ///< 0 (an empty field) is taken as 1
  std::optional<double> maxTrek, minDruk;
  std::optional<double> vormY, vormZ;       ///< shear shape factors
  std::optional<BibliotheekKeuze> staal;
};

/// The refusals, in the order of the checks (texts 1103, 929, Poisson's ratio below 0 3197,
/// 0 967 and above 0.5 966 as the 3D window's OK refuses them, 3198–3208, 1108, 1109, 3209,
/// 3210). Empty: the values can be written.
std::vector<std::string> ControleerGeneratie3D(const Generatie3D& g, int taalOffset);

/// Writes `g` into every bar of `lijst` in its order, ending at the first number below 1:
/// description, SE 0–12 (G from E and ν, β in radians; β and the shape factors when
/// given), the five moduli, the limit stresses given, and the Eurocode 3 data of a library
/// section with the polar moment derived from them. Everything else of a bar (its releases,
/// its other design data) stays. Returns the count written.
int SchrijfGeneratie3D(Model& m, const Generatie3D& g, const std::vector<int>& lijst);
