#pragma once
// Whether the design-check data that the bar checks need are complete: the Euler buckling
// data, the Eurocode 3 steel data (partial factors, section shapes and their dimensions,
// buckling ratios), the Eurocode 5 timber data and the shapes of the 3D torsional-stress
// evaluation. Each routine shows an error box through the shell for what is missing and
// sets its error flag; none changes the model. A table shorter than its count reads as a
// freshly sized one (0 or false), so new bars, entries and load cases fail until entered.
//
// The bar-property windows run the routine of their check mode at OK (OntwerpControleBijOK)
// and open the window that holds the missing value; the data windows run them at their own
// OK; a calculation may run them on its copy of the model.

#include <string>

class Model;
class Shell;
struct Instellingen;

/// What the Eurocode 3 check looks at: the bars of the model, or the entries of the design
/// list. Told by the caller, never left behind by the last opened window.
enum class OntwerpModus { Staven, Ontwerplijst };

/// The Euler buckling data: per bar the in-plane ratio; with buckling out of the plane on
/// also the out-of-plane ratio and, in 2D, the moment of inertia out of the plane. Only the
/// first failure gets a box (after the warning sound when `s.GeluidBoodschap`).
void ControleKnikElastisch(const Model& m, bool& Fout, const Instellingen& s, Shell& shell);

/// The Eurocode 3 data. Bar mode: the three partial factors, then per bar the buckling
/// ratios (with the Eurocode 3 buckling check on and the ratio not computed by the
/// program) and the dimensions of each shape the bar is marked with (I or H, rectangular
/// hollow, solid rectangle (in 2D only for a prismatic bar), circular hollow, U).
/// Design-list mode: the dimensions of each entry's shapes, the U as "C-shaped". Only the
/// first failure gets a box; its text goes into `MeldingTekst` when given.
void ControleEurocode3(const Model& m, bool& Fout, OntwerpModus modus, const Instellingen& s,
                       Shell& shell, std::string* MeldingTekst = nullptr);

/// The Eurocode 5 timber data in four groups: the material kind of every bar, then (when
/// that passed) the service class, then the load-duration class of every load case (the
/// earthquake case counted after the base cases), and with the Eurocode 5 buckling check
/// on the buckling data. Each group reports its first failure; no sound.
void ControleEurocode5(const Model& m, bool& Fout, const Instellingen& s, Shell& shell);

/// The dimensions of the shapes of the 3D torsional-stress evaluation: per bar, in the
/// order I or H, rectangular hollow, solid rectangle, circular hollow, U, each dimension of
/// a marked shape must be above 0 (root radii are not tested). Only the first failure gets
/// a box; the warning sound precedes it except for the rectangular hollow shape.
void ControleProfieltypenElastisch3D(const Model& m, bool& Fout, const Instellingen& s, Shell& shell);

/// Which routine the OK of a bar-property window runs, by the model's check mode.
enum class OntwerpControle { Geen, KnikElastisch, Eurocode3, Eurocode5 };

/// The routine of the check mode: nothing without stress calculation (in 3D also not with
/// reinforcement present); elastic with its buckling check on: Euler buckling; Eurocode 3;
/// Eurocode 5 timber.
OntwerpControle OntwerpControleBijOK(const Model& m);

/// Runs the routine of OntwerpControleBijOK on the bars (the Eurocode 3 check always in bar
/// mode) and returns it when it failed, Geen when all data are present.
OntwerpControle ControleerOntwerpData(const Model& m, const Instellingen& s, Shell& shell);
