#pragma once
// What the 2D and 3D natural-frequency roads share: the run (mode count, stiffness system,
// analysis, messages) and the report lines common to both kinds.

#include <chrono>
#include <memory>
#include <string>

#include "calculation/rekenweg.h"
#include "dynamics/eigenfrequenties.h"

class Model;
class RapportSchrijver;

/// Step 2 of both roads on the copy `m`: the mode count asked (the shell's question, up to
/// NEMaxfreqVerdeeld) and checked (texts 1620, 1621), the stiffness system of the model's dimension, the analysis. Null
/// when cancelled, stopped or failed; every failure was shown (texts 4343, 563, the
/// renumbering's refusal).
std::shared_ptr<EigenResultaten> BerekenEigenWeg(const Model& m, const RekenKader& k);

/// Step 3 of both roads: appends `tekst` to the report when it is free and writes the
/// end-of-calculation progress lines. False when another program holds the report.
bool SchrijfEigenRapport(const std::string& tekst, const RekenKader& k,
                         std::chrono::steady_clock::time_point begin);

/// The lines that say how the analysis `r` divided the bars into elements: when the
/// division stopped at a limit the warning of text 9041 (red), then the most elements of a
/// bar and the analyses made (reportlines/rekenverslag.h), Times New Roman 10.
void SchrijfEigenDeling(RapportSchrijver& w, const EigenResultaten& r, int taal);

/// The lines of one mode up to its table: the eigenvalue, and for λ ≠ 0 the period, the
/// circular frequency and the frequency (the heading blue in 3D, red in 2D). False for
/// λ = 0 (text 4334 written).
bool SchrijfModeKop(RapportSchrijver& w, int mode, double lambda, int taal, bool drieD);

/// The table of mode `mode` (1-based) of a space frame at the user's nodes: heading (560,
/// 4333), then per node its six components from `r.EigenVormen` (filled), always E5, a
/// value of magnitude 1 to six decimals blue and bold.
void SchrijfModeTabel3D(RapportSchrijver& w, const EigenResultaten& r, int mode, int taal);

/// E5 as the mode tables write a value: " 0.00000E+00" for |z| below 1e-28.
std::string ModeWaarde(double z);
/// The value of magnitude 1 to six decimals (the scaled maximum).
bool IsEenheid(double z);
