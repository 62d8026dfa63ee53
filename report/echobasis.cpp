/*
 * Writes the head of the eccentric connections table; the caller adds columns and rows.
 */
#include "report/echobasis.h"

namespace echo {

void ExcentriciteitenKop(EchoBasis& e, int noot) {
  RapportSchrijver& w = e.w;
  w.LegeRegel();
  w.LegeRegel();
  w.Regel(TNR(12).Vet(), e.T(2794));
  w.OpmaakRegel(TNR(10));
  w.AlineaRegel(e.T(2795));
  w.AlineaRegel(e.T(noot));
  w.LegeRegel();
}

}  // namespace echo
