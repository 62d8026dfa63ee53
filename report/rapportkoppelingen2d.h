#pragma once
// The result tables of a 2D static run with tied nodes (solver2d/koppelingen2d.h),
// appended to the output report after the input echo: per base load case and per load
// combination the node displacements, the end forces in the bar axes, the support forces
// and the equilibrium check of the nodal forces, then the end of the calculation. The
// unit lines follow the model's unit pair. In a run with influence lines the influence-line
// tables (report/invloedslijnrapport2d.h) take the place of these tables.

#include <iosfwd>
#include <string>

#include "report/rapport2d.h"

class Model;
class Resultaten2D;
class Shell;
struct Instellingen;
struct RekenOpties;

/// The tables as report text (rich or plain by `instellingen`), ending with the end line
/// (and the closing brace of rich text). Throws std::invalid_argument when `r` holds no
/// complete results.
std::string Resultaten2DMetKoppelingenTekst(const Model& m, const Resultaten2D& r,
                                             const Instellingen& instellingen);
/// The same text written into `uit` (UTF-8) as it is made.
void Resultaten2DMetKoppelingenTekst(std::ostream& uit, const Model& m, const Resultaten2D& r,
                                     const Instellingen& instellingen);

/// `SchrijfResultaten2DMetKoppelingen`: appends the tables to `run.UitvoerFile` and reports
/// the end of the calculation (texts 2471, 2477, 554, 555). False, with nothing written,
/// when another program holds the report (the user is told). Throws FileError when the
/// report is missing or cannot be written.
bool SchrijfResultaten2DMetKoppelingen(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                                       const RekenOpties& opties, RapportRun2D& run, Shell& shell);
