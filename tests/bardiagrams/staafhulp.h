#pragma once
// Helpers of the bar-diagram tests: the loads the shared model builder has no call for
// (block, triangular, arbitrary, bedding, self weight), one linear run, and the force
// distribution of a slot.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "core/opnameshell.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "texts/rekenmeldingen.h"

namespace kvtest {

inline void Blok(ModelBouwer2D& b, int geval, int staaf, double x1, double f1, double x2, double f2,
                 double hoek = -90, bool globaal = true) {
  auto& q = b.m.StaafBlokBelastingen[geval - 1];
  q.BBSN.push_back(staaf), q.B1.push_back(x1), q.F1.push_back(f1), q.B2.push_back(x2),
      q.F2.push_back(f2), q.HB.push_back(hoek), q.HBGlobaal.push_back(globaal);
  ++b.m.AantalBlokBelastingen[geval - 1];
}

inline void Driehoek(ModelBouwer2D& b, int geval, int staaf, double a, double F, double hoek = -90,
                     bool globaal = true) {
  auto& q = b.m.StaafDriehoekBelastingen[geval - 1];
  q.DRSN.push_back(staaf), q.XD.push_back(a), q.DF.push_back(F), q.HD.push_back(hoek),
      q.HDGlobaal.push_back(globaal);
  ++b.m.AantalDriehoekBelastingen[geval - 1];
}

/// An arbitrary (polyline) load on `staaf` in `geval`: ordinates (place, value).
inline void Willekeurig(ModelBouwer2D& b, int geval, int staaf, double hoek, bool globaal,
                        const std::vector<std::pair<double, double>>& punten) {
  auto& w = b.m.WillekeurigeBelastingen2D;
  const std::size_t c = b.m.AantalBasisBelastingen + 1;
  w.Globaal.resize(c);
  w.Belasting.resize(c);
  for (auto& r : w.Globaal) r.resize(b.m.AantalStaven, false);
  for (auto& r : w.Belasting) r.resize(b.m.AantalStaven, std::array<double, 22>{});
  auto& r = w.Belasting[geval - 1][staaf - 1];
  r[1] = hoek;
  for (std::size_t p = 0; p < punten.size(); ++p) {
    r[2 * (p + 1)] = punten[p].first;
    r[2 * (p + 1) + 1] = punten[p].second;
  }
  w.Globaal[geval - 1][staaf - 1] = globaal;
  b.m.WillekeurigeBelastingAanwezig[geval - 1] = true;
}

inline void Bedding(ModelBouwer2D& b, int staaf, double k) {
  b.m.Bedding.BeddingStaafNr.push_back(staaf);
  b.m.Bedding.BeddingGrootte.push_back({0.0, k});
  ++b.m.AantalBeddingStaven;
}

/// One linear static run; the test fails when it gives no result.
inline Resultaten2D Bereken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  RekenOpties o;
  const bool ok = BerekenConstructie2D(m, o, shell, r);
  EXPECT_TRUE(ok) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  return r;
}

}  // namespace kvtest
