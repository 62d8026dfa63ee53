#include "numerics/delingsplan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::vector<int> PlanDeling(const std::vector<double>& fout, const std::vector<int>& delen, double doel, double macht,
                            int maxDelen, double eersteVal) {
  // The error a bar keeps once divided, at its element length to the power: of a bar of one
  // element whose first halving falls slower, what that step leaves, falling on from there.
  const double traag = eersteVal > 0 ? std::max(1.0, std::pow(2.0, macht) / eersteVal) : 1.0;
  auto gedeeld = [&](std::size_t b) { return delen[b] == 1 ? traag * fout[b] : fout[b]; };
  auto deling = [&](double drempel) {
    std::vector<int> n = delen;
    for (std::size_t b = 0; b < n.size(); ++b)
      if (gedeeld(b) > drempel)
        n[b] = static_cast<int>(std::min<double>(maxDelen, std::ceil(delen[b] * std::pow(gedeeld(b) / drempel, 1 / macht))));
    return n;
  };
  auto rest = [&](const std::vector<int>& n) {
    double r = 0;
    for (std::size_t b = 0; b < n.size(); ++b)
      r += n[b] > delen[b] ? gedeeld(b) * std::pow(static_cast<double>(delen[b]) / n[b], macht) : fout[b];
    return r;
  };
  double hoog = 0;
  for (double f : fout) hoog = std::max(hoog, f);
  if (!(hoog > 0) || rest(delen) <= doel) return delen;
  // The largest threshold whose division meets the aim (the error left falls as it drops).
  double laag = hoog * 1e-12;
  for (int i = 0; i < 60; ++i) {
    const double midden = std::sqrt(laag * hoog);
    (rest(deling(midden)) <= doel ? laag : hoog) = midden;
  }
  return deling(laag);
}

std::vector<int> PlanDelingPerMode(const std::vector<std::vector<double>>& fouten, const std::vector<int>& delen,
                                   double doel, double macht, int maxDelen) {
  const std::size_t S = delen.size();
  std::vector<double> grootste(S, 0.0);
  for (const std::vector<double>& f : fouten)
    for (std::size_t b = 0; b < S && b < f.size(); ++b) grootste[b] = std::max(grootste[b], f[b]);
  auto fout = [&](std::size_t q, std::size_t b) { return b < fouten[q].size() ? fouten[q][b] : 0.0; };
  // The error each mode keeps on `n` (`val`: each bar's fall).
  std::vector<double> val(S);
  auto rest = [&](const std::vector<int>& n, std::vector<double>& r) {
    for (std::size_t b = 0; b < S; ++b) val[b] = std::pow(static_cast<double>(delen[b]) / n[b], macht);
    r.assign(fouten.size(), 0.0);
    double hoogste = 0;
    for (std::size_t q = 0; q < fouten.size(); ++q) {
      for (std::size_t b = 0; b < S; ++b) r[q] += fout(q, b) * val[b];
      hoogste = std::max(hoogste, r[q]);
    }
    return hoogste;
  };
  auto deling = [&](double drempel) {
    std::vector<int> n = delen;
    for (std::size_t b = 0; b < S; ++b)
      if (grootste[b] > drempel)
        n[b] = static_cast<int>(std::min<double>(maxDelen, std::ceil(delen[b] * std::pow(grootste[b] / drempel, 1 / macht))));
    return n;
  };
  double hoog = 0;
  for (double f : grootste) hoog = std::max(hoog, f);
  std::vector<double> r;
  if (!(hoog > 0) || rest(delen, r) <= doel) return delen;
  // 1. The largest threshold whose division meets the aim for every mode.
  double laag = hoog * 1e-12;
  for (int i = 0; i < 60; ++i) {
    const double midden = std::sqrt(laag * hoog);
    (rest(deling(midden), r) <= doel ? laag : hoog) = midden;
  }
  std::vector<int> n = deling(laag);
  if (rest(n, r) > doel) return n;  // the aim lies beyond the most elements a bar may have
  // 2. The elements spared, first from the bars where one element less adds least to the
  //    errors, as long as every mode stays within the aim.
  auto erbij = [&](std::size_t b, int na) {
    return std::pow(static_cast<double>(delen[b]) / (na - 1), macht) - std::pow(static_cast<double>(delen[b]) / na, macht);
  };
  std::vector<std::size_t> volgorde;
  for (std::size_t b = 0; b < S; ++b)
    if (n[b] > delen[b]) volgorde.push_back(b);
  std::vector<double> kosten(S, 0.0);
  for (std::size_t b : volgorde) kosten[b] = grootste[b] * erbij(b, n[b]);
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) { return kosten[a] < kosten[b]; });
  for (std::size_t b : volgorde)
    while (n[b] > delen[b]) {
      const double d = erbij(b, n[b]);
      bool past = true;
      for (std::size_t q = 0; q < fouten.size() && past; ++q) past = r[q] + fout(q, b) * d <= doel;
      if (!past) break;
      for (std::size_t q = 0; q < fouten.size(); ++q) r[q] += fout(q, b) * d;
      --n[b];
    }
  return n;
}

double RestNaDeling(const std::vector<double>& fout, const std::vector<int>& delen, const std::vector<int>& nieuw,
                    double macht) {
  double r = 0;
  for (std::size_t b = 0; b < fout.size(); ++b) {
    const double voor = b < delen.size() ? delen[b] : 1, na = b < nieuw.size() ? nieuw[b] : voor;
    r += na > voor ? fout[b] * std::pow(voor / na, macht) : fout[b];
  }
  return r;
}
