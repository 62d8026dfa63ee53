#include "results3d/puntevaluatie3d.h"

PuntAntwoord3D BerekenWaardenInPunt(const Krachtsverdeling3D& v, int i, char vormMy, char vormMz,
                                    PuntControleSoort soort, const PuntControle3D& controle,
                                    LopendePuntWaarden3D& lopend) {
  const std::size_t p = static_cast<std::size_t>(i);
  PuntVraag3D q;
  q.Staaf = v.Staaf;
  q.Punt = i;
  q.x = i * v.StapLengte;
  q.L = v.StaafLengte;
  q.Keuze = v.Keuze;
  q.VormMy = vormMy;
  q.VormMz = vormMz;
  q.N = v.NormaalKrachtVerdeling[p];
  q.Vy = v.DwarsKrachtYVerdeling[p];
  q.Vz = v.DwarsKrachtZVerdeling[p];
  q.Mx = v.MomentVerdeling[p];
  q.My = v.MomentYVerdeling[p];
  q.Mz = v.MomentZVerdeling[p];
  q.Verdeling = &v;
  PuntAntwoord3D a = controle.Controleer(q);
  if (lopend.Codes.size() != static_cast<std::size_t>(v.AantalPuntenPerStaaf) + 1)
    lopend.Codes.assign(static_cast<std::size_t>(v.AantalPuntenPerStaaf) + 1, 0);
  if (soort == PuntControleSoort::Elastisch) {
    if (a.SigmaMax && *a.SigmaMax > lopend.SigmaMax) lopend.SigmaMax = *a.SigmaMax;
    if (a.SigmaMin && *a.SigmaMin < lopend.SigmaMin) lopend.SigmaMin = *a.SigmaMin;
  } else {
    lopend.Codes[p] = a.Code;
    if (lopend.KnikKipMaatgevend.size() != lopend.Codes.size()) lopend.KnikKipMaatgevend.assign(lopend.Codes.size(), {});
    lopend.KnikKipMaatgevend[p] = a.KnikKip;
    if (a.TorsieKnikMaatgevend) lopend.TorsieKnikMaatgevend = true;
    a.SigmaMax = a.SigmaMin = 0;
    lopend.SigmaMax = lopend.SigmaMin = 0;
  }
  return a;
}
