/*
 * Turns the realised loads of one bar in one base case into separate lists by kind. The load
 * factor goes in when the record is built and the caller's factor when it is combined, so the
 * switch only sorts values that are already scaled.
 */
#include "bardiagrams/staafbelastingen2d.h"

#include "geometry/draadstaaf.h"
#include "model/modeltabellen.h"

bool IsDraadStaaf(const Model& m, int staaf) { return DraadStaaf2D(m, staaf); }

StaafBelastingen2D VerzamelStaafBelastingen2D(const Model& m, int staaf, int geval, double factor,
                                              double L, double hoek, bool opBedding) {
  StaafBelastingen2D s;
  const bool draad = IsDraadStaaf(m, staaf);
  auto& g = s.GeheleStaaf;
  g.x1 = 0, g.x2 = L;
  // The lambda ignores the bar number it receives and always answers with L and hoek, so the
  // request has to stay limited to this one bar.
  const StaafLasten2D record = RealiseerStaafLasten2D(
      m, [L, hoek](int) { return StaafLigging2D{L, hoek}; }, BelastingFactor(m), {staaf, geval});
  for (const StaafLast2D& l : CombineerStaafLasten2D(record, {{geval, factor}})) {
    switch (l.soort) {
      // Self weight and distributed loads: summed into one load over the whole bar.
      case StaafLastSoort2D::EigenGewicht:
      case StaafLastSoort2D::Verdeeld:
        // End values are added without looking at l.x1 and l.x2, which holds only for loads over
        // the full length: 2→4 plus 3→3 gives 5→7.
        g.t1 += l.t1(), g.t2 += l.t2(), g.a1 += l.a1(), g.a2 += l.a2();
        s.GeheleStaafAanwezig = true;
        break;
      case StaafLastSoort2D::Temperatuur:
        if (!draad) s.TemperatuurKromming += l.Kromming();
        break;
      // Concentrated and partial loads: not on a bedded or tension-only bar.
      case StaafLastSoort2D::Punt:
        if (!opBedding && !draad) s.PuntLasten.push_back({l.x1, l.t1(), l.a1()});
        break;
      case StaafLastSoort2D::Moment:
        if (!opBedding && !draad) s.MomentLasten.push_back({l.x1, l.M()});
        break;
      case StaafLastSoort2D::Blok:
      case StaafLastSoort2D::Driehoek:
      case StaafLastSoort2D::Willekeurig:
        if (!opBedding && !draad)
          for (const LijnLast2D& d : LijnDelen(l)) s.DeelLasten.push_back(d);
        break;
    }
  }
  return s;
}
