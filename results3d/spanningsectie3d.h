#pragma once
// The stress and unity-check section of one bar in the 3D numeric report: every division
// point of the bar goes through the point evaluator (results3d/puntevaluatie3d.h) with
// the elastic or timber check (ElastischeControle3D) or the Eurocode 3 member check
// (Eurocode3Controle3D), and every printed point gets a row with the stresses (elastic)
// or the section classes and the governing cause (Eurocode 3), the unity check and the
// marks of the governing buckling check: (-Y-), (-Z-), and (-B-) for lateral-torsional or
// (-T-) for torsional buckling. Then the extremes, the legend of the causes in the order
// in which they first occur along the bar (all points, printed or not), the entered
// buckling length ratios of the marked directions and the legend of the marks.
//
// A unity check that the check could not form (empty, or one of the sentinels ±1e28 of
// "no value") prints "n.a."; the bar's extremes then print "n.a." too and the bar has no
// largest unity check for the quick scan. A stress is red only above the limit entered
// for the bar: a bar without a limit on that side gets no red stresses.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results3d/krachtsverdeling3d.h"
#include "results3d/puntevaluatie3d.h"
#include "results3d/rapportregels3d.h"

class Model;
class Resultaten3D;
struct AardbevingResultaten;

/// Header of the elastic (and timber) stress table of bar `v.Staaf` for its case. Throws
/// OngeldigeResultaatVraag3D for a bar the model does not hold.
void KopSpanningenTabel3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, const Krachtsverdeling3D& v);

/// Header of the Eurocode 3 unity-check table of bar `staaf`.
void KopToetsingTabel3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, int staaf);

/// The check the model asks for (elastic or timber with `SpanningsControleElastisch`,
/// else Eurocode 3), with the critical load factors per base case and per combination
/// (empty: none known) and the earthquake results of the run (null: none).
std::unique_ptr<PuntControle3D> MaakPuntControle3D(const Model& m, const Resultaten3D& r,
                                                   const std::vector<double>& alfaCr,
                                                   const std::vector<double>& alfaCrComb,
                                                   const AardbevingResultaten* aardbeving, int taal);

/// Whether the critical load factor `alfaCr` of a case (−1: none known) lies below 1: the
/// structure buckles before its design loads are reached.
bool KniktOnderRekenLast(double alfaCr);

/// A unity check that can be printed: formed, finite and not a "no value" sentinel.
bool UnityGevormd(const std::optional<double>& u);

/// Writes the section of the bar of `v` (a valid distribution with k.n divisions) with
/// the check `controle`. Returns the largest unity check of the bar, empty when some point
/// had none. `meldingen` (may be null) receives each message of an error inside the check
/// once. Throws OngeldigeResultaatVraag3D for a bar the model does not hold.
std::optional<double> SchrijfSpanningSectie3D(nr3d::Regels& w, const nr3d::RapportKader3D& k,
                                              const Krachtsverdeling3D& v, const PuntControle3D& controle,
                                              std::vector<std::string>* meldingen = nullptr);
