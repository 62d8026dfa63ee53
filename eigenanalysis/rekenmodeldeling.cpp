#include "eigenanalysis/rekenmodeldeling.h"

#include <cstddef>

std::shared_ptr<RekenModel3D> DeelRekenModel3D(const RekenModel3D& ingevoerd, const std::vector<int>& delen,
                                               std::vector<std::vector<int>>& elementen,
                                               std::vector<StaafDeling>& punten) {
  const int S = ingevoerd.GebruikersStaven();
  auto a = std::make_shared<RekenModel3D>(ingevoerd);
  elementen.assign(static_cast<std::size_t>(S), {});
  punten.assign(static_cast<std::size_t>(S), {});
  for (int b = 1; b <= S; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const int n = i < delen.size() ? delen[i] : 1;
    if (n > 1) a->DeelStaaf(b, n, WelvingBijDeling::VanStaaf);
    elementen[i] = a->ElementenVan(b);
    a->Punten(b, punten[i].plaats, punten[i].knopen);
  }
  return a;
}
