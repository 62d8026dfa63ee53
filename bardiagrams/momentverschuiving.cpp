#include "bardiagrams/momentverschuiving.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// The places of the joined points and the lookups on them.
struct Balk {
  const std::vector<BalkDeel>& delen;
  int n;
  int punten;                  // k·(n + 1)
  std::vector<double> begin;   // place of the start of every part

  Balk(const std::vector<BalkDeel>& d, int n_, std::size_t lijn) : delen(d), n(n_) {
    if (n < 1 || delen.empty()) throw std::invalid_argument("a beam needs parts and at least one division");
    punten = static_cast<int>(delen.size()) * (n + 1);
    if (lijn != static_cast<std::size_t>(punten))
      throw std::invalid_argument("the joined line does not have a point for every division of every part");
    double x = 0;
    for (const BalkDeel& p : delen) begin.push_back(x), x += p.Lengte;
  }
  int Laatste() const { return punten - 1; }
  int Deel(int k) const { return k / (n + 1); }
  int Index(int k) const { return k % (n + 1); }
  double Stap(int deel) const { return delen[static_cast<std::size_t>(deel)].Lengte / n; }
  double Totaal() const { return begin.back() + delen.back().Lengte; }
  double Plaats(int k) const {
    const int j = Deel(k), i = Index(k);
    return begin[static_cast<std::size_t>(j)] + (i == n ? delen[static_cast<std::size_t>(j)].Lengte : i * Stap(j));
  }
  double Hoogte(int k) const {
    const BalkDeel& p = delen[static_cast<std::size_t>(Deel(k))];
    return p.HoogteI + (p.HoogteJ - p.HoogteI) * Index(k) / n;
  }
  /// The joined point nearest to place x (clamped to the beam).
  int Nabij(double x) const {
    int j = 0;
    while (j + 1 < static_cast<int>(delen.size()) && x > begin[static_cast<std::size_t>(j)] + delen[static_cast<std::size_t>(j)].Lengte)
      ++j;
    const double s = Stap(j);
    double i = s > 0 ? std::nearbyint((x - begin[static_cast<std::size_t>(j)]) / s) : 0.0;
    i = std::clamp(i, 0.0, static_cast<double>(n));
    return j * (n + 1) + static_cast<int>(i);
  }
};

bool Positief(double M) { return M > 0; }
bool ZelfdeTeken(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

}  // namespace

void ZetRuisOpNul(std::vector<double>& l) {
  double g = 0;
  for (double v : l) g = std::max(g, std::abs(v));
  for (double& v : l)
    if (std::abs(v) <= 1e-9 * g) v = 0.0;
}

double NuttigeHoogte(const std::vector<BalkDeel>& delen, int n, int k, double M) {
  const int deel = k / (n + 1), i = k % (n + 1);
  const BalkDeel& p = delen.at(static_cast<std::size_t>(deel));
  const double h = p.HoogteI + (p.HoogteJ - p.HoogteI) * i / n;
  return h - (Positief(M) ? p.DekkingBoven : p.DekkingOnder);
}

VerschovenLijnen VerschuifMomentenLijn(const std::vector<BalkDeel>& delen, int n, const std::vector<double>& M,
                                       const std::vector<TussenMoment>& tussen) {
  const Balk balk(delen, n, M.size());
  const int laatste = balk.Laatste();
  VerschovenLijnen r;
  r.Positief.assign(M.size(), 0.0);
  r.Negatief.assign(M.size(), 0.0);
  auto lijn = [&](double Mk) -> std::vector<double>& { return Positief(Mk) ? r.Positief : r.Negatief; };
  const int delenAantal = static_cast<int>(delen.size());

  // The samples in order of place: the joined points and the special places between them
  // (after the point before them, in their own order).
  struct Monster {
    int k;          // the joined point; for a special place the point before it
    bool tussen;    // a special place
    double plaats;  // from the start of the beam
    double M;
    double d;       // effective depth (0 or more)
  };
  std::vector<Monster> s;
  s.reserve(M.size() + tussen.size());
  for (int k = 0; k <= laatste; ++k)
    s.push_back({k, false, balk.Plaats(k), M[static_cast<std::size_t>(k)],
                 std::max(NuttigeHoogte(delen, n, k, M[static_cast<std::size_t>(k)]), 0.0)});
  for (const TussenMoment& t : tussen) {
    if (t.Deel < 0 || t.Deel >= delenAantal) continue;
    const BalkDeel& p = delen[static_cast<std::size_t>(t.Deel)];
    const double stap = balk.Stap(t.Deel);
    if (!(t.x > 0 && t.x < p.Lengte) || !(stap > 0)) continue;
    const int i = std::clamp(static_cast<int>(std::floor(t.x / stap)), 0, n - 1);
    const double h = p.HoogteI + (p.HoogteJ - p.HoogteI) * t.x / p.Lengte;
    const double d = std::max(h - (Positief(t.M) ? p.DekkingBoven : p.DekkingOnder), 0.0);
    s.push_back({t.Deel * (n + 1) + i, true, balk.begin[static_cast<std::size_t>(t.Deel)] + t.x, t.M, d});
  }
  std::stable_sort(s.begin(), s.end(), [](const Monster& a, const Monster& b) {
    return a.k != b.k ? a.k < b.k : (!a.tussen && b.tussen) || (a.tussen == b.tussen && a.tussen && a.plaats < b.plaats);
  });
  const int aantal = static_cast<int>(s.size());
  auto B = [&](const Monster& q) {
    const double st = balk.Stap(balk.Deel(q.k));
    return st > 0 ? static_cast<int>(std::nearbyint(q.d / st)) : 0;
  };

  // 1. The ends.
  lijn(M.front()).front() = M.front();
  lijn(M.back()).back() = M.back();

  // 2. Forward: a sample falling towards the next one carries its moment over the points
  //    from itself (a special place: from the point after it) to the one nearest to x + d.
  for (int j = 0; j + 1 < aantal; ++j) {
    const Monster& q = s[static_cast<std::size_t>(j)];
    const Monster& volgend = s[static_cast<std::size_t>(j) + 1];
    const int k = q.k, eerste = q.tussen ? k + 1 : k;
    const int deel = balk.Deel(k), eindDeel = (deel + 1) * (n + 1) - 1;
    int t = q.tussen ? std::max(balk.Nabij(q.plaats + q.d), eerste) : k + B(q);
    if (t > eindDeel) {
      if (deel + 1 >= delenAantal) t = q.tussen ? eindDeel : -1;
      else {
        const double doel = q.plaats + q.d;
        t = doel > balk.Totaal() + 0.5 * balk.Stap(delenAantal - 1) ? -1 : std::max(balk.Nabij(doel), eerste);
      }
    }
    if (q.tussen && q.plaats + q.d > balk.Totaal() + 0.5 * balk.Stap(delenAantal - 1)) t = -1;
    const double Mk = q.M;
    if (std::abs(Mk) > 1e-10 && t >= eerste && t <= laatste && k < laatste && std::abs(Mk) > std::abs(volgend.M) &&
        ZelfdeTeken(Mk, volgend.M)) {
      auto& l = lijn(Mk);
      for (int i = t; i >= eerste; --i)
        if (l[static_cast<std::size_t>(i)] == 0) l[static_cast<std::size_t>(i)] = Mk;
      // The last point of a part and the first of the next are one place: both take it.
      if (balk.Index(t) == n && t < laatste && l[static_cast<std::size_t>(t) + 1] == 0)
        l[static_cast<std::size_t>(t) + 1] = Mk;
    }
  }
  // 3. Entries of M's sign below |M| are cleared.
  for (std::size_t k = 0; k < M.size(); ++k)
    for (auto* l : {&r.Positief, &r.Negatief}) {
      double& v = (*l)[k];
      if (ZelfdeTeken(v, M[k]) && std::abs(v) < std::abs(M[k])) v = 0;
    }
  // 4. Backward: a sample rising from the one before carries its moment back over the
  //    points from the one nearest to x − d to itself (a special place: to the point before).
  for (int j = aantal - 1; j >= 1; --j) {
    const Monster& q = s[static_cast<std::size_t>(j)];
    const Monster& vorig = s[static_cast<std::size_t>(j) - 1];
    const int k = q.k;
    const int deel = balk.Deel(k), beginDeel = deel * (n + 1);
    int t = q.tussen ? std::min(balk.Nabij(q.plaats - q.d), k) : k - B(q);
    if (t < beginDeel) {
      if (deel == 0) t = q.tussen ? beginDeel : -1;
      else {
        const double doel = q.plaats - q.d;
        t = doel < -0.5 * balk.Stap(0) ? -1 : std::min(balk.Nabij(doel), k);
      }
    }
    if (q.tussen && q.plaats - q.d < -0.5 * balk.Stap(0)) t = -1;
    const double Mk = q.M;
    if (std::abs(Mk) > 1e-10 && t >= 0 && t <= k && (q.tussen || k > 0) && std::abs(Mk) > std::abs(vorig.M) &&
        ZelfdeTeken(Mk, vorig.M)) {
      auto& l = lijn(Mk);
      for (int i = t; i <= k; ++i)
        if (l[static_cast<std::size_t>(i)] == 0) l[static_cast<std::size_t>(i)] = Mk;
      if (balk.Index(t) == 0 && t > 0 && l[static_cast<std::size_t>(t) - 1] == 0)
        l[static_cast<std::size_t>(t) - 1] = Mk;
    }
  }
  // 5. The line of M's sign is never below M.
  for (std::size_t k = 0; k < M.size(); ++k) {
    double& v = lijn(M[k])[k];
    if (v == 0 || (ZelfdeTeken(v, M[k]) && std::abs(v) < std::abs(M[k]))) v = M[k];
  }
  return r;
}

std::vector<double> ReduceerDwarskrachtLijn(const std::vector<BalkDeel>& delen, int n, const std::vector<double>& M,
                                            const std::vector<double>& V) {
  const Balk balk(delen, n, M.size());
  if (V.size() != M.size()) throw std::invalid_argument("the shear line and the moment line differ in length");
  std::vector<double> R = V;
  const int laatste = balk.Laatste();
  const double totaal = balk.Totaal();
  const int helft = static_cast<int>(std::nearbyint(laatste / 2.0));
  auto waarde = [&](int k, double x, int punt2d, double d) {
    const double V2d = V[static_cast<std::size_t>(punt2d)];
    const double a = x <= 0.5 * d ? 0.5 * d : x;
    const double beta = a / (2 * d);
    return V2d + (V[static_cast<std::size_t>(k)] - V2d) * beta;
  };
  bool voorbij = false;  // the first half met a point with 2d < x
  for (int k = 0; k < helft; ++k) {
    const double x = balk.Plaats(k), d = NuttigeHoogte(delen, n, k, M[static_cast<std::size_t>(k)]);
    if (voorbij || !(d > 0) || 2 * d < x) {
      voorbij = voorbij || 2 * d < x;
      continue;
    }
    const double v = waarde(k, x, balk.Nabij(2 * d), d);
    if (std::abs(v) <= std::abs(V.front())) R[static_cast<std::size_t>(k)] = v;
  }
  if (!voorbij) return R;
  for (int k = std::max(helft, 0); k <= laatste; ++k) {
    const double x = totaal - balk.Plaats(k), d = NuttigeHoogte(delen, n, k, M[static_cast<std::size_t>(k)]);
    if (!(d > 0) || x > 2 * d) continue;
    const double v = waarde(k, x, balk.Nabij(totaal - 2 * d), d);
    if (std::abs(v) <= std::abs(V.back())) R[static_cast<std::size_t>(k)] = v;
  }
  return R;
}
