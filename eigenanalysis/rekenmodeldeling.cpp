/*
 * Makes a divided copy of a 2D or 3D analysis model and reports what became of each member. One
 * template walks the members for both dimensions; the two public functions hand it a lambda with
 * their own model's DeelStaaf call. The model passed in is const and is copied first, so only the
 * copy is divided.
 */
#include "eigenanalysis/rekenmodeldeling.h"

#include <cstddef>

namespace {

/// `ingevoerd` with every member divided as `delen` says (`deel(a, b, n)` divides member b
/// of the copy a into n), and per member its elements and inner points.
template <class RekenModel, class DeelStaaf>
std::shared_ptr<RekenModel> DeelRekenModel(const RekenModel& ingevoerd, const std::vector<int>& delen,
                                           std::vector<std::vector<int>>& elementen,
                                           std::vector<StaafDeling>& punten, DeelStaaf deel) {
  const int S = ingevoerd.GebruikersStaven();
  auto a = std::make_shared<RekenModel>(ingevoerd);
  elementen.assign(static_cast<std::size_t>(S), {});
  punten.assign(static_cast<std::size_t>(S), {});
  for (int b = 1; b <= S; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    // A member past the end of `delen` counts as 1: with delen = {4, 2} and three members, n is 4,
    // 2 and 1, so member 3 stays whole.
    const int n = i < delen.size() ? delen[i] : 1;
    if (n > 1) deel(*a, b, n);
    // Read after the division, and for undivided members too, so both lists have an entry for each
    // member.
    elementen[i] = a->ElementenVan(b);
    a->Punten(b, punten[i].plaats, punten[i].knopen);
  }
  return a;
}

}  // namespace

std::shared_ptr<RekenModel3D> DeelRekenModel3D(const RekenModel3D& ingevoerd, const std::vector<int>& delen,
                                               std::vector<std::vector<int>>& elementen,
                                               std::vector<StaafDeling>& punten) {
  return DeelRekenModel(ingevoerd, delen, elementen, punten,
                        [](RekenModel3D& a, int b, int n) { a.DeelStaaf(b, n, WelvingBijDeling::VanStaaf); });
}

std::shared_ptr<RekenModel2D> DeelRekenModel2D(const RekenModel2D& ingevoerd, const std::vector<int>& delen,
                                               std::vector<std::vector<int>>& elementen,
                                               std::vector<StaafDeling>& punten) {
  return DeelRekenModel(ingevoerd, delen, elementen, punten, [](RekenModel2D& a, int b, int n) { a.DeelStaaf(b, n); });
}
