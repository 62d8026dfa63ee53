/*
 * Brackets a 2D calculation with discs: the check stops the run at a disc that cannot be
 * calculated, the coupling changes the model copy passed in, and the last function takes the
 * coupled model out of the results.
 */
#include "calculation/schijvenweg2d.h"

#include "core/shell.h"
#include "model/model.h"
#include "solver2d/berekening2d.h"
#include "solver2d/schijfkoppeling2d.h"
#include "solver2d/schijven2d.h"
#include "texts/localizer.h"

bool SchijvenTeBerekenen(const Model& m, const RekenKader& k) {
  if (!SchijvenDoenMee(m)) return true;
  auto T = [&](int n) { return TResourceLocalizer::Tekst(k.instellingen.TaalOffset, n); };
  int reden = 0;
  // d is the number of the refused disc, 0 when there is none; reden only chooses between the two
  // messages.
  const int d = SchijfNietTeBerekenen(m, reden);
  if (d == 0) return true;
  if (k.instellingen.GeluidBoodschap) k.shell.Speel(Geluid::Sterretje);
  if (reden == 1) {
    k.shell.Fout(T(3681) + " (" + T(3655) + std::to_string(d) + ")");
  } else {
    k.shell.Fout(T(3655) + std::to_string(d) +
                 ": the thickness and E must be above 0 and Poisson's ratio from 0 to below 0.5.");
  }
  return false;
}

void KoppelSchijven(Model& kopie, const RekenKader& k) {
  if (!SchijvenDoenMee(kopie)) return;
  k.shell.Voortgang(TResourceLocalizer::Tekst(k.instellingen.TaalOffset, 2499));
  KoppelSchijfNetAanConstructie(kopie);
}

std::shared_ptr<const Model> GekoppeldSchijfModel(const RekenResultaten& r) {
  // A disc node count above 0 is what marks the model as coupled.
  if (!r.Statisch2D || !r.Statisch2D->RekenModel || r.Statisch2D->RekenModel->AantalSchijfKnopen <= 0) return nullptr;
  return r.Statisch2D->RekenModel;
}
