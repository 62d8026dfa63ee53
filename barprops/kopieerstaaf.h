#pragma once
// Giving the properties of one bar to other bars: the copy window's copy of ALL properties
// (2D and 3D) and the one-bar window of the 3D plot (its edited values and its copy).
//
// Bars are numbered from 1.

#include <string>
#include <vector>

class Model;
struct TStEig;
class Shell;
struct Instellingen;

/// Whether the copy window copies design-check data: in 2D with stresses calculated, in 3D
/// with stresses calculated outside the Eurocode 2 (concrete) mode.
bool KopieertOntwerpData(const Model& m);

/// Copies every property of bar `bron` to each bar of `doelen` in its order, stopping at
/// the first number below 1 (a number above the bar count is passed over, and so is a
/// `bron` outside the bars: nothing is copied). Always the description and SE 0 to 11;
/// 3D: the warping letter, SE 12 and 13, and the concrete row (Eurocode 2 mode) or the
/// section moduli and limit stresses; 2D: the prismatic and tension-only switches and the
/// plastic capacities. With design data (KopieertOntwerpData) also the data of the check
/// mode: buckling ratios, Eurocode 3 section shapes (a shape the source has not is switched
/// off at the target) or the timber classes. Returns the number of bars copied to.
int KopieerAlleEigenschappen(Model& m, int bron, const std::vector<int>& doelen);

/// The Eurocode 3 section kinds of bar `bron` follow a row of the bar-property tables
/// pasted onto bar `doel` (no grid column shows them): every kind the source has is set at
/// the target too; a kind the source has not leaves the target's as it was. Nothing
/// happens unless both bars exist; a kind table that is absent or short is passed over.
/// `bronEig`, when given, holds the source's kinds as they were before a paste of several
/// rows began (a row pasted earlier does not pass its new kinds on to the next).
void VerplaatsenEC3Vormen(Model& m, int doel, int bron, const TStEig* bronEig = nullptr);

/// The values of the one-bar window of the 3D plot as typed: density, E-modulus,
/// Poisson's ratio; area, Ixx, Iyy, Izz and Beta in degrees.
struct EenStaafWaarden3D {
  std::string Dichtheid, EModulus, Poisson;
  std::string A, Ixx, Iyy, Izz, Beta;
};

/// The texts the one-bar window shows for bar `staaf`: with `emacht`
/// (UitvoerEmachtFormaat) density, E and Poisson in " 0.000E+00", else fixed (10.3, 10.0,
/// 5.3); Poisson E / 2 / G − 1, "0" when G is 0; the geometry in " 0.0000E+00", Beta in
/// degrees.
EenStaafWaarden3D EenStaafTeksten3D(const Model& m, int staaf, bool emacht);

/// Writes the typed values into bar `staaf` (G from E and ν, Beta in radians). Refused,
/// with a message and nothing written, when a value is no number (naming it) or Poisson's
/// ratio lies outside 0 to 0.5 (text 3503).
bool OpslaanEenStaaf3D(Model& m, int staaf, const EenStaafWaarden3D& w, const Instellingen& in, Shell& shell);

/// The copy of the one-bar window: SE 0 to 12 of bar `bron` (every value but the polar
/// moment Ip, which each target keeps), the description, the warping letter, the section
/// moduli and the limit stresses, and the design-check data of the check mode
/// (KopierenStaafGegevensEC), to every bar of `doelen` but `bron` itself. Returns the
/// number of bars copied to.
int KopieerEenStaaf3D(Model& m, int bron, const std::vector<int>& doelen);
