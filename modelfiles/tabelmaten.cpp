/*
 * Brings the bar-load tables of a model to matching lengths, so that code indexing by load case
 * and load number stays within them. Each routine first sizes the per-case rows, then walks the
 * cases and holds the stored counts to the entries really there. The 2D one also lengthens short
 * fields and unmarks arbitrary loads whose row has fewer values than there are bars.
 * AantalBasisBelastingen and, in 2D, AantalStaven must be set beforehand.
 */
#include "modelfiles/tabelmaten.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/model.h"
#include "model/staaflastsoort3d.h"

namespace {

// A negative count is taken as 0 before the cast, which would otherwise wrap to a huge size;
// callers add 1, so row 0 exists even without load cases.
std::size_t GevallenTabelmaten(const Model& m) { return static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0)); }

/// The smallest length of the parallel fields of one case.
template <class... V>
std::size_t Kleinste(const V&... velden) {
  return std::min({velden.size()...});
}

/// One kind of 2D bar load: the count of case `g` held to the entries present, then every
/// field sized to that count + 1.
template <class... V>
void MaakGevalPassend(int& aantal, V&... velden) {
  // The shortest field limits the count: with a count of 5 and fields of 3, 4 and 4 entries, the
  // count becomes 3 and the short field grows to 4. Longer fields are not cut.
  const std::size_t aanwezig = Kleinste(velden...);
  aantal = static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(aantal, 0)), 0, aanwezig));
  const std::size_t maat = static_cast<std::size_t>(aantal) + 1;
  ((velden.size() < maat ? velden.resize(maat) : void()), ...);
}

}  // namespace

void MaakBelastingTabellenPassend2D(Model& m) {
  const std::size_t rijen = GevallenTabelmaten(m) + 1;
  for (TBereik* t : {&m.AantalMomentBelastingen, &m.AantalDriehoekBelastingen, &m.AantalPuntBelastingen,
                     &m.AantalVerdeeldeBelastingen, &m.AantalBlokBelastingen, &m.AantalTemperatuurBelastingen})
    t->resize(rijen, 0);
  m.StaafMomentBelastingen.resize(rijen);
  m.StaafDriehoekBelastingen.resize(rijen);
  m.StaafPuntBelastingen.resize(rijen);
  m.StaafVerdeeldeBelastingen.resize(rijen);
  m.StaafBlokBelastingen.resize(rijen);
  TempBel2D& t = m.TemperatuurBelastingen2D;
  t.TempBelStaaf.resize(rijen);
  t.TempBelGrootte.resize(rijen);
  for (std::size_t g = 0; g < rijen; ++g) {
    auto& mo = m.StaafMomentBelastingen[g];
    MaakGevalPassend(m.AantalMomentBelastingen[g], mo.MMSN, mo.MX, mo.MM);
    // Sized after the call above, which may lengthen MMSN, and kept out of it because an empty
    // field there would bring the count to 0.
    mo.PlastischMoment.resize(mo.MMSN.size(), false);  // not in the file
    auto& dr = m.StaafDriehoekBelastingen[g];
    MaakGevalPassend(m.AantalDriehoekBelastingen[g], dr.DRSN, dr.XD, dr.DF, dr.HD, dr.HDGlobaal);
    auto& pu = m.StaafPuntBelastingen[g];
    MaakGevalPassend(m.AantalPuntBelastingen[g], pu.FFSN, pu.XF, pu.HF, pu.FF, pu.HFGlobaal);
    auto& ve = m.StaafVerdeeldeBelastingen[g];
    MaakGevalPassend(m.AantalVerdeeldeBelastingen[g], ve.QQSN, ve.Q1, ve.Q2, ve.HQ, ve.HQGlobaal);
    auto& bl = m.StaafBlokBelastingen[g];
    MaakGevalPassend(m.AantalBlokBelastingen[g], bl.BBSN, bl.B1, bl.F1, bl.B2, bl.F2, bl.HB, bl.HBGlobaal);
    MaakGevalPassend(m.AantalTemperatuurBelastingen[g], t.TempBelStaaf[g], t.TempBelGrootte[g]);
  }
  // Arbitrary loads: a row per marked case with a value row per bar.
  WilStaafBelTypN& w = m.WillekeurigeBelastingen2D;
  m.WillekeurigeBelastingAanwezig.resize(rijen, false);
  if (w.Belasting.size() < rijen - 1) w.Belasting.resize(rijen - 1);
  if (w.Globaal.size() < rijen) w.Globaal.resize(rijen);
  const std::size_t staven = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  // Belasting is only sure to have rijen − 1 rows, so the loop stops one short; with 3 cases g
  // runs from 0 to 2.
  for (std::size_t g = 0; g + 1 < rijen; ++g)
    if (m.WillekeurigeBelastingAanwezig[g] && w.Belasting[g].size() < staven)
      m.WillekeurigeBelastingAanwezig[g] = false;
}

void MaakBelastingTabellenPassend3D(Model& m) {
  const std::size_t rijen = GevallenTabelmaten(m) + 1;
  for (StaafLastSoort3D soort : kStaafLastSoorten3D) {
    switch (soort) {
      case StaafLastSoort3D::EigenGewicht:
      case StaafLastSoort3D::Verdeeld:
      case StaafLastSoort3D::Temperatuur: break;  // a row per bar: the sizing of every table
      case StaafLastSoort3D::Punt:
        m.AantalPuntlasten3D.resize(rijen, {0, 0, 0});
        m.Puntlasten3D.resize(rijen);
        for (std::size_t g = 0; g < rijen; ++g)
          for (std::size_t d = 0; d < 3; ++d) {
            int& n = m.AantalPuntlasten3D[g][d];
            // Only the count is lowered, 4 with 2 loads present becoming 2; the list itself stays
            // as read.
            n = static_cast<int>(
                std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), m.Puntlasten3D[g][d].size()));
          }
        break;
      case StaafLastSoort3D::Willekeurig:
        if (m.WillekeurigeBelastingen3D.size() < rijen) m.WillekeurigeBelastingen3D.resize(rijen);
        break;
    }
  }
}
