#pragma once
// The concrete tables of the 2D numeric report (internal to results2d/): the table of a
// bar prestressed in the base case written (its section note, the forces with the fibre
// stresses, the check against the allowable tension, the ultimate unity check and their
// summary), the forces of a reinforced bar with its shifted moment lines, the
// reinforcement table with its messages and largest shear reinforcement, and the
// reinforcement envelope over a list of cases. The per-case writer and the envelope
// writer call them in their bar sections.
//
// The concrete checks are made in SI units only: a model in imperial units gets, in place
// of a concrete table, one note that the table needs SI units.

#include <string>
#include <vector>

#include "bardiagrams/combinatiestaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "results2d/numeriekrapport2d_regels.h"
#include "results2d/spanningscontrole2d.h"

class Model;
class Resultaten2D;

namespace nr2d {

/// What every concrete table needs: the model and results, the lines, the language and
/// the printed points.
struct BetonContext {
  const Model& m;
  const Resultaten2D& r;
  Regels& w;
  int taal;
  const std::vector<int>& punten;
  std::string T(int i) const;
};

/// The one note that stands for the concrete tables of an imperial model.
void SchrijfAlleenSI(BetonContext& c, bool voorspanning);

// ---- A prestressed bar -----------------------------------------------------------------

/// The section note and the table head of prestressed bar `b` (font size 8).
void SchrijfVoorspanKop(BetonContext& c, int b);
/// The rows at the printed points: the prestress normal force, V, −M, the two fibre
/// stresses (the one above the allowable tension in red when the other is not) and the
/// check: not cracked, or satisfying / not satisfying with the ultimate unity check
/// ("Very large value" from 1e10; a point whose check cannot be formed says why).
void SchrijfVoorspanRijen(BetonContext& c, int b, const Krachtsverdeling2D& kv);
/// The summary over every division point: the largest and smallest unity check of the
/// cracked points ("n.a." when no point is cracked). Returns the largest (0 when none).
double SchrijfVoorspanSamenvatting(BetonContext& c, const Krachtsverdeling2D& kv);
/// The unity check as the prestress table writes it: text 5147 at 1e10 or more, else
/// fixed with `breedte` and 3 (`breedte` 7) or 4 (`breedte` 8) decimals; red above 1.
struct UnityULS {
  std::string tekst;
  bool rood = false;
};
UnityULS UnityULSTekst(const BetonContext& c, double u, int breedte);

// ---- A reinforced bar ------------------------------------------------------------------

/// The head of the forces of reinforced bar `b` with its two moment lines (font size 9),
/// with the note that no buckling check is made for it when one is asked.
void SchrijfWapeningKrachtKop(BetonContext& c, int b);
/// One row of that table.
void SchrijfWapeningKrachtRij(BetonContext& c, const Krachtsverdeling2D& kv, const WapeningsVerdeling2D& wv, int i);
/// The reinforcement table of bar `b` with the messages met and the largest shear
/// reinforcement, or the note that no reinforcement is needed. `huidigGeval` is the base
/// case (from 0) written, −1 for a combination.
void SchrijfWapeningTabel(BetonContext& c, int b, const Krachtsverdeling2D& kv, const WapeningsVerdeling2D& wv,
                          int huidigGeval);

/// The reinforcement envelope of bar `b` over `gevallen` (200 divisions): the largest and
/// smallest required reinforcement above and under at every printed point. Throws what
/// the force distribution throws.
void SchrijfWapeningOmhullende(BetonContext& c, int b, const std::vector<BelastingKeuze2D>& gevallen);

}  // namespace nr2d
