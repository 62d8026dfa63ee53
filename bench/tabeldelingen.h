#pragma once
// The divisions of a model's tables into elements that the plain programs of the benches
// and the tests take: a copy of the model with every bar split into equal elements
// (SplitsStaaf2D, SplitsStaaf3D), numbered as the analysis model's divisions number them
// (eigenanalysis/rekenmodeldeling.h), which the program itself divides instead. The user's
// nodes and bars keep their numbers; the inner nodes and the further elements follow them.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "design/hout/houtfactor.h"
#include "eigenanalysis/eigendeling.h"
#include "eigenanalysis/knikdeling3d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "solver2d/staafsplitsen2d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/staafsplitsen3d.h"
#include "solver3d/staafstijfheid3d.h"

namespace bench {

/// The length of bar b of `m` between its end points as a split measures it (offsets
/// included).
inline double DeelLengteTabel(const Model& m, int b) {
  if (m.ProgrammaModus != "Kalvo2D") return StaafEindenEnLengte3D(m, b, Excentriciteit::Met).Lengte;
  return StaafEindenEnLengte2D(m, b, Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met : Excentriciteit::Zonder)
      .Lengte;
}

/// Member b of the copy `k` of a space frame (length L between its ends) about to be
/// divided: where its warping raises its St-Venant stiffness by the factor `w`
/// (WelvingsFactor3D over L), its torsion constant takes the factor and it warps no more,
/// so that its elements keep the member's torsional stiffness (`beide`: only where both
/// tables hold the member).
inline void HoudWelvingTabel(Model& k, int b, double w, bool beide) {
  const std::size_t i = static_cast<std::size_t>(b - 1);
  if (!(w > 1) || i >= k.StEig.SE.size() || (beide && i >= k.StEig.WelvingZijde.size())) return;
  k.StEig.SE[i][static_cast<std::size_t>(SE3D::It)] *= w;
  if (i < k.StEig.WelvingZijde.size()) k.StEig.WelvingZijde[i] = 'F';
}

/// That factor of member b of `k` over L: of the modulus its stiffness takes after the
/// timber rule (`hout`, as the buckling analysis takes it), else of its section as read.
inline double WelvingsFactorTabel(const Model& k, int b, double L, bool hout) {
  if (hout) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const char zijde = i < k.StEig.WelvingZijde.size() ? k.StEig.WelvingZijde[i] : '\0';
    return WelvingsFactor3D(RekenModulusHout(k, b, SE(k, b, SE3D::E)), SE(k, b, SE3D::G), SE(k, b, SE3D::It),
                            SE(k, b, SE3D::Iw), L, zijde);
  }
  StaafGegevens3D g;
  if (!LeesStaafGegevens3D(k, b, false, g)) return 1;
  const StaafDoorsnede3D& d = g.doorsnede;
  return WelvingsFactor3D(d.E, d.G, d.It, d.Iw, L, g.opties.welvingZijde);
}

/// Splits every bar b of the copy `k` into `delen[b − 1]` equal elements (1: as it is),
/// filling `elementen` and `punten` per bar as EigenDeling and KnikDeling3D hold them; a
/// member of a space frame keeps its warping by the modulus of its stiffness (`hout`: E
/// after the timber rule, as the buckling analysis takes it; else as its section reads).
inline void SplitsTabel(Model& k, const std::vector<int>& delen, std::vector<std::vector<int>>& elementen,
                        std::vector<StaafDeling>& punten, bool hout) {
  const bool drieD = k.ProgrammaModus != "Kalvo2D";
  const int S = k.AantalStaven;
  elementen.assign(static_cast<std::size_t>(std::max(S, 0)), {});
  punten.assign(static_cast<std::size_t>(std::max(S, 0)), {});
  for (int b = 1; b <= S; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    elementen[i] = {b};
    const int n = i < delen.size() ? delen[i] : 1;
    if (n < 2) continue;
    const double L = DeelLengteTabel(k, b);
    if (!(L > 0)) continue;
    if (drieD) HoudWelvingTabel(k, b, WelvingsFactorTabel(k, b, L, hout), !hout);
    // Every split takes one element's length off the front of the rest of the bar (the
    // last bar of the copy, from the new node to node J).
    int rest = b;
    for (int j = 1; j < n; ++j) {
      if (!(drieD ? SplitsStaaf3D(k, rest - 1, L / n) : SplitsStaaf2D(k, rest - 1, L / n))) break;
      rest = k.AantalStaven;
      elementen[i].push_back(rest);
      punten[i].plaats.push_back(static_cast<double>(j) / n);
      punten[i].knopen.push_back(k.AantalKnopen);
    }
  }
}

}  // namespace bench

/// `m` with bar b divided into `delen[b − 1]` equal elements (1: as it is) on a copy of its
/// tables, for the natural frequencies: the loads take no part in the copy.
inline EigenDeling DeelStavenEigen(const Model& m, const std::vector<int>& delen) {
  EigenDeling d;
  d.AantalKnopen = m.AantalKnopen;
  d.AantalStaven = m.AantalStaven;
  d.model = m;
  d.model.AantalBasisBelastingen = 0;  // the splits need not divide loads
  bench::SplitsTabel(d.model, delen, d.elementen, d.punten, false);
  return d;
}

/// The same of the members of a space frame for the critical load factors, the loads
/// divided with the members.
inline KnikDeling3D DeelStavenKnik3D(const Model& m, const std::vector<int>& delen) {
  KnikDeling3D d;
  d.model = m;
  bench::SplitsTabel(d.model, delen, d.elementen, d.punten, true);
  return d;
}
