/*
 * Turns a train of point loads into extra base load cases. For each ticked bar GenereerMobieleLast
 * steps the train along the length and first collects the cases in a local list, then appends
 * those with at least one point to the model's 2D or 3D point-load tables. MaatMobieleLastInvoer
 * must run before the check and the generation, because both index the input by bar without
 * testing its size. The check comes before the generation, which skips an unusable bar silently.
 */
#include "loads2d/mobielelast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/staafgeometrie.h"
#include "loads2d/belastinggevallen.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "texts/localizer.h"

namespace {

struct MobielPunt {
  int staaf = 0;
  double x = 0, waarde = 0;
};
struct MobielGeval {
  std::string tekst;
  std::vector<MobielPunt> punten;
};

/// A place moved off a bar end: closer than 0.001 L to an end it is put at that distance.
double OpStaaf(double x, double L) {
  // With L = 5 the tolerance tA is 0.0005 and the edge distance tB is 0.005, so a load at 0 goes
  // to 0.005 and one at 5 to 4.995.
  const double tA = 1e-4 * L, tB = 1e-3 * L;
  if (-tA < x && x < tB) return tB;
  if (L - tB < x && x <= L + tA) return L - tB;
  return x;
}
// The margin of 1e-4 L keeps the last position on the bar when the multiplied step lands just
// beyond L by rounding.
bool BinnenMobielelast(double x, double L) { return x >= -1e-4 * L && x <= L + 1e-4 * L; }

}  // namespace

void MaatMobieleLastInvoer(const Model& m, MobieleLastInvoer& in) {
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  in.StaafAktief.resize(n, false);
  // Entries already there keep their value and only added bars get 10. A count of 0 or less is
  // then reset to 10, while 1 stays and is refused by ControleerMobieleLast.
  in.AantalPosities.resize(n, 10);
  for (int& a : in.AantalPosities)
    if (a < 1) a = 10;
  if (in.Trein.empty()) in.Trein.push_back({0, 0});
}

// The geometry follows the model's own mode, whereas GenereerMobieleLast picks its tables by the
// argument drieD, so the two have to agree.
double MobieleStaafLengte(const Model& m, int staaf) {
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  return drieD ? StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met).Lengte
               : StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met).Lengte;
}

// With 8 cases read and ticked bars of 10 and 5 positions the result is 23.
int TelBasisBelastingen(const MobieleLastInvoer& in, int gelezen) {
  int n = gelezen;
  for (std::size_t b = 0; b < in.StaafAktief.size(); ++b)
    if (in.StaafAktief[b]) n += std::max(in.AantalPosities[b], 0);
  return n;
}

std::string ControleerMobieleLast(const Model& m, const MobieleLastInvoer& in, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  bool iets = false;
  for (int b = 1; b <= m.AantalStaven; ++b) iets = iets || in.StaafAktief[static_cast<std::size_t>(b - 1)];
  if (!iets) return T(4076);
  const int n = static_cast<int>(in.Trein.size());
  if (n < 1) return T(4050);
  if (n > MaxPlaatsenMobiel) return T(4051) + std::to_string(MaxPlaatsenMobiel) + T(4052);
  for (int i = 0; i < n; ++i)
    if (in.Trein[i][1] == 0) return T(4055) + std::to_string(i + 1) + ", " + T(4054);
  for (int j = 0; j < n; ++j)
    for (int k = j + 1; k < n; ++k)
      if (in.Trein[j][0] == in.Trein[k][0]) return T(4056) + std::to_string(j + 1) + T(4057) + std::to_string(k + 1);
  for (int i = 0; i < n; ++i)
    if (in.Trein[i][0] < 0) return T(4072) + std::to_string(i + 1) + T(4073);
  // Two positions are the least, since the generation divides the length by the number of
  // positions minus one.
  for (int b = 1; b <= m.AantalStaven; ++b)
    if (in.StaafAktief[static_cast<std::size_t>(b - 1)] && in.AantalPosities[static_cast<std::size_t>(b - 1)] < 2)
      return T(9180) + std::to_string(b);
  return {};
}

int GenereerMobieleLast(Model& m, const MobieleLastInvoer& in, bool drieD, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  auto aktief = [&](int b) { return static_cast<bool>(in.StaafAktief[static_cast<std::size_t>(b - 1)]); };
  auto knoop = [&](int b, int e) { return m.StaafKnopen[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(e)]; };
  const int nt = static_cast<int>(in.Trein.size());
  std::vector<MobielGeval> gevallen;
  int vorige = 0;        // the ticked bar before
  bool omgekeerd = false;  // the last continuation ran in reverse
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (!aktief(b)) continue;
    const double L = MobieleStaafLengte(m, b);
    const int n = in.AantalPosities[static_cast<std::size_t>(b - 1)];
    // The negated test also skips a length that is no number. A skipped bar does not become
    // `vorige`, so the next bar is compared with the last one used.
    if (!(L > 0) || n < 2) continue;
    // L = 6 with 4 positions gives a step of 2 and places 0, 2, 4 and 6, both ends included.
    const double stap = L / (n - 1);
    // The train's first place on this bar would repeat the last place on the bar before, so
    // position 0 is dropped, unless that bar's last continuation ran in reverse.
    const bool vervolg = vorige > 0 && !omgekeerd && knoop(vorige, 1) == knoop(b, 0);
    vorige = b;
    omgekeerd = false;
    // The bars the train runs on to from node J, in bar order: (bar, reverse).
    std::vector<std::pair<int, bool>> verder;
    if (in.OverAansluitendeStaven)
      for (int k = 1; k <= m.AantalStaven; ++k)
        if (k != b && aktief(k) && (knoop(k, 0) == knoop(b, 1) || knoop(k, 1) == knoop(b, 1)))
          verder.push_back({k, knoop(k, 1) == knoop(b, 1)});
    for (int pos = vervolg ? 1 : 0; pos < n; ++pos) {
      const double p = pos * stap;
      // The point loads on bar b, and from the first one beyond node J on the next bar.
      auto maak = [&](int naar, bool terug, bool metTekst) {
        MobielGeval g;
        g.tekst = T(4071) + std::to_string(b);
        for (int i = 0; i < nt; ++i) {
          const double x = p + in.Trein[static_cast<std::size_t>(i)][0];
          const double q = in.Trein[static_cast<std::size_t>(i)][1];
          if (x <= L + 1e-4 * L || naar == 0) {
            if (BinnenMobielelast(x, L)) g.punten.push_back({b, OpStaaf(x, L), q});
            continue;
          }
          const double Lk = MobieleStaafLengte(m, naar);
          // With L = 6 and a load at x = 7, the load is 1 beyond node J. On a next bar of length 4
          // it sits at 1 when that bar starts there, and at 3 when it ends there.
          const double y = terug ? Lk - (x - L) : x - L;
          if (BinnenMobielelast(y, Lk)) g.punten.push_back({naar, OpStaaf(y, Lk), q});
          if (metTekst) g.tekst = T(4069) + std::to_string(b) + T(4070) + std::to_string(naar);
        }
        return g;
      };
      const bool voorbij = nt > 0 && p + in.Trein.back()[0] > L + 1e-4 * L;
      if (!voorbij || verder.empty()) {
        gevallen.push_back(maak(0, false, false));
        continue;
      }
      // Each connecting bar gets its own case, and the loads still on bar b are repeated in each
      // of them.
      for (const auto& [k, terug] : verder) gevallen.push_back(maak(k, terug, true));
      omgekeerd = verder.back().second;
    }
  }
  // Cases without a point are left out; the others are appended.
  int gemaakt = 0;
  for (const MobielGeval& g : gevallen) {
    if (g.punten.empty()) continue;
    // Read anew for each case, so that every insertion comes after the cases made before it.
    const int c = m.AantalBasisBelastingen + 1;
    TussenVoegenBasisBelasting(m, c);
    ZetBasisTekst(m, c, g.tekst);
    const std::size_t ci = static_cast<std::size_t>(c - 1);
    for (const MobielPunt& pt : g.punten) {
      if (drieD) {
        const std::size_t r = static_cast<std::size_t>(std::clamp(in.Richting3D, 1, 3) - 1);
        if (m.Puntlasten3D.size() <= ci) m.Puntlasten3D.resize(ci + 1);
        if (m.AantalPuntlasten3D.size() <= ci) m.AantalPuntlasten3D.resize(ci + 1, {0, 0, 0});
        auto& lijst = m.Puntlasten3D[ci][r];
        // Cuts entries beyond the count, so that the new load lands exactly at the index the count
        // points to.
        lijst.resize(static_cast<std::size_t>(m.AantalPuntlasten3D[ci][r]));
        lijst.push_back({pt.staaf, pt.x, pt.waarde, 0.0, true});
        ++m.AantalPuntlasten3D[ci][r];
      } else {
        if (m.StaafPuntBelastingen.size() <= ci) m.StaafPuntBelastingen.resize(ci + 1);
        if (m.AantalPuntBelastingen.size() <= ci) m.AantalPuntBelastingen.resize(ci + 1, 0);
        auto& t = m.StaafPuntBelastingen[ci];
        const std::size_t k = static_cast<std::size_t>(m.AantalPuntBelastingen[ci]);
        // All five arrays are cut to the same length before the additions, otherwise the fields of
        // one load would end up at different indices.
        t.FFSN.resize(k), t.XF.resize(k), t.FF.resize(k), t.HF.resize(k), t.HFGlobaal.resize(k);
        t.FFSN.push_back(pt.staaf), t.XF.push_back(pt.x), t.FF.push_back(pt.waarde), t.HF.push_back(in.Hoek);
        t.HFGlobaal.push_back(true);
        ++m.AantalPuntBelastingen[ci];
      }
    }
    ++gemaakt;
  }
  MaakTabellenOpMaat(m);
  return gemaakt;
}
