#pragma once
// The report section of the design optimisation (calculation/ontwerpoptie2d.h,
// ontwerpoptie3d.h): the bars that got a section of the design list, with their new
// section values and, per bar, whether the section is the weakest or strongest active
// section of the list; or the notice that no bar needed a change. The section follows the
// results of the first calculation; when bars changed, the results of the last
// calculation (with the new sections) follow it and close the report, else the section
// closes it itself with the end line.
//
// Units: the model's length unit (area L², inertia L⁴, warping constant L⁶, moduli L³);
// the unit lines name it.

#include <string>

class Model;
struct Instellingen;

/// What the optimisation did, as its report section tells it.
struct OntwerpVerslag {
  bool Gewijzigd = false;     ///< some bar got a new section (`OptimalisatieBezig`)
  bool Herberekening = false; ///< passes of adjustment and recalculation were made
  int Passen = 0;             ///< the number of passes, told with Herberekening
};

/// The 2D section (`SchrijfAangepasteStaven2D`): with changed bars the heading (text 2479),
/// the notice of the recalculation (2482) or of its absence (2480, 2481), the table of the
/// changed bars (2483, 2478, unit line, ruler; per bar its number, section name, A, I,
/// W above, W under and the notes 2484..2487 of its list flags), "Number of iterations: "
/// (2488) after passes of recalculation, and the results heading (2450) under which the
/// last calculation's tables follow; without changed bars the notice 2489 (and 2490 when
/// weaker sections are not allowed) and the end line. Rich or plain text by `instellingen`.
std::string AangepasteStaven2DTekst(const Model& m, const Instellingen& instellingen, const OntwerpVerslag& v);

/// The 3D section (`SchrijfAangepasteStaven3D`): as in 2D, with the section table (3539:
/// A, Ix, H, Iy, Iz) and the moduli table (3540, 3541: W_y above and under, W_z above and
/// under, W_t) and at most one note per bar, the first of 2484, 2485, 3542..3545 that
/// applies; no results heading (the 3D tables write their own).
std::string AangepasteStaven3DTekst(const Model& m, const Instellingen& instellingen, const OntwerpVerslag& v);

/// The end of a report whose optimisation was halted by the user or failed: the line of
/// text 2495 (or `reden` when given), the end line and the closing of rich text, so that
/// the report stays a valid document.
std::string OntwerpAfgebrokenTekst(const Instellingen& instellingen, const std::string& reden = {});
