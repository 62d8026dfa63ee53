#pragma once
// What the user chose in the numeric output window, as the report writers of both
// dimensions read it and as the report editor places its pictures after a report.

#include <vector>

#include "model/modeltypes.h"

/// What the user chose, as the report writers read it (numbers 1-based, in the order
/// typed).
struct NumeriekeUitvoerKeuzes {
  bool BasisBelastingenUitvoeren = false;
  bool CombinatiesUitvoeren = false;
  bool OmhullendeBasisUitvoeren = false;
  bool OmhullendeCombinatiesUitvoeren = false;
  bool VerplaatsingenUitvoeren = false;
  bool WelvingUitvoeren = false;
  TBereik UitvoerBasisBelastingen, UitvoerCombinaties, UitvoerOmhullendeBasis,
      UitvoerOmhullendeCombinaties, UitvoerStaven;
  int AantalSneden = 10;  ///< sections per bar asked (the writers hold it to 3 .. 200 or 400)
  /// 2D: stresses and unity checks in the report: the model's `SpanningsBerekening2D`, or
  /// on while envelopes are checked.
  bool SpanningsBerekening2D = false;
  /// 3D: the critical load factors the report was written with (per base case and per
  /// combination; empty when it needed none). Filled by writing.
  std::vector<double> AlfaCr, AlfaCrComb;
};
