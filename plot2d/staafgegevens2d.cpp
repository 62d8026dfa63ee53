/*
 * Moves the section values of one bar between the model's per-bar tables and the popup's struct,
 * and copies a whole section from one bar to others. Reading tolerates short tables, while writing
 * and copying first grow the rows they need. Section, name and reinforcement rows lie at bar
 * number - 1, the prismatic flags at the bar number itself, so each method keeps two indices. The
 * unit labels depend only on the unit pair passed in.
 */
#include "plot2d/staafgegevens2d.h"

#include <stdexcept>

#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

constexpr std::size_t kWapeningBreedte2D = 5;

double SectieWaarde(const Model& m, int staaf, int kol) { return SE(m, staaf, static_cast<SE2D>(kol)); }

// Index `i` is the place in the stored row, so the popup's entries 0..3 are asked for as 1..4. A
// missing row or a short one reads as 0.
double WapeningWaarde(const Model& m, int staaf, std::size_t i) {
  const auto b = static_cast<std::size_t>(staaf - 1);
  const auto& w = m.StEig.StaafGewapendbeton;
  return b < w.size() && i < w[b].size() ? w[b][i] : 0.0;
}

// Row `b` of a per-bar table of rows, grown to `breedte` values (and the table to b + 1 rows).
std::vector<double>& RijStaafgegevens2d(std::vector<std::vector<double>>& tabel, std::size_t b, std::size_t breedte) {
  // Resizing the table can move its rows, so a reference returned earlier for the same table must
  // not be used after a later call.
  if (tabel.size() <= b) tabel.resize(b + 1);
  if (tabel[b].size() < breedte) tabel[b].resize(breedte, 0.0);
  return tabel[b];
}

// Per unit pair: SI 1..4, imperial 1..2 (area, inertia and volume also 4 and 5 as the length).
std::string PerStelsel(const std::array<unsigned char, 2>& e, const char* si1, const char* si2, const char* imp1,
                       const char* imp2) {
  if (e[0] == 1) {
    if (e[1] == 1 || e[1] == 3) return si1;
    if (e[1] == 2 || e[1] == 4) return si2;
  } else {
    if (e[1] == 1 || e[1] == 4) return imp1;
    if (e[1] == 2 || e[1] == 5) return imp2;
  }
  return {};
}

}  // namespace

StaafGegevens2D LeesStaafGegevens2D(const Model& m, int staaf) {
  StaafGegevens2D g;
  for (int i = 0; i < 4; ++i) g.algemeen[static_cast<std::size_t>(i)] = SectieWaarde(m, staaf, i);
  g.WBoven = SectieWaarde(m, staaf, 4);
  g.WOnder = SectieWaarde(m, staaf, 5);
  g.Vormfactor = SectieWaarde(m, staaf, 6);
  g.Poisson = SectieWaarde(m, staaf, 7);
  g.MaxTrek = SectieWaarde(m, staaf, 8);
  g.MaxDruk = SectieWaarde(m, staaf, 9);
  g.Breedte = SectieWaarde(m, staaf, 10);
  for (std::size_t i = 0; i < 4; ++i) g.wapening[i] = WapeningWaarde(m, staaf, i + 1);
  const auto& p = m.StEig.PrismatischeStaaf;
  // For bar 3 this looks at p[3], while its section row is row 2.
  g.prismatisch = staaf < 0 || static_cast<std::size_t>(staaf) >= p.size() || p[static_cast<std::size_t>(staaf)];
  return g;
}

void SchrijfStaafGegevens2D(Model& m, int staaf, const StaafGegevens2D& g) {
  // The check comes before any table is touched, so a wrong number leaves the model unchanged.
  if (staaf < 1 || staaf > m.AantalStaven) throw std::out_of_range("Bar " + std::to_string(staaf) + " outside the model");
  const auto b = static_cast<std::size_t>(staaf - 1);
  auto& se = RijStaafgegevens2d(m.StEig.SE, b, AantalKolommenSE2D);
  for (std::size_t i = 0; i < 4; ++i) se[i] = g.algemeen[i];
  // Only the values of the chosen form are written. The other form's columns keep what they held,
  // so a bar switched to rectangular still has its old section moduli in columns 4 and 5.
  if (g.prismatisch) {
    se[4] = g.WBoven;
    se[5] = g.WOnder;
  } else {
    se[10] = g.Breedte;
  }
  se[6] = g.Vormfactor;
  se[7] = g.Poisson;
  se[8] = g.MaxTrek;
  se[9] = g.MaxDruk;
  auto& p = m.StEig.PrismatischeStaaf;
  // Bars that had no flag yet become prismatic, which is also how LeesStaafGegevens2D reads a
  // missing flag.
  if (p.size() <= static_cast<std::size_t>(staaf)) p.resize(static_cast<std::size_t>(staaf) + 1, true);
  p[static_cast<std::size_t>(staaf)] = g.prismatisch;
  auto& w = RijStaafgegevens2d(m.StEig.StaafGewapendbeton, b, kWapeningBreedte2D);
  // Entry 0 of the reinforcement row is not part of the popup and keeps its value.
  for (std::size_t i = 0; i < 4; ++i) w[i + 1] = g.wapening[i];
}

int KopieerStaafDoorsnede2D(Model& m, int bron, const std::vector<int>& doelen) {
  if (bron < 1 || bron > m.AantalStaven) return 0;
  const auto s = static_cast<std::size_t>(bron - 1);
  // The source's rows, taken before any target (a list may name a bar twice).
  std::vector<double> se(AantalKolommenSE2D, 0.0);
  for (int i = 0; i < AantalKolommenSE2D; ++i) se[static_cast<std::size_t>(i)] = SectieWaarde(m, bron, i);
  std::array<double, 4> wap{};
  for (std::size_t i = 0; i < 4; ++i) wap[i] = WapeningWaarde(m, bron, i + 1);
  const std::string type = s < m.StEig.STAAFTYPE.size() ? m.StEig.STAAFTYPE[s] : std::string();
  // Read through LeesStaafGegevens2D so that a source without a stored flag counts as prismatic.
  const bool prismatisch = LeesStaafGegevens2D(m, bron).prismatisch;
  int aantal = 0;
  for (int doel : doelen) {
    // Skipped numbers are not counted: from bar 2 to the list 2, 3, 99 in a model of 10 bars gives
    // 1. A bar listed twice is written and counted twice.
    if (doel == bron || doel < 1 || doel > m.AantalStaven) continue;
    const auto d = static_cast<std::size_t>(doel - 1);
    auto& rij = RijStaafgegevens2d(m.StEig.SE, d, AantalKolommenSE2D);
    for (std::size_t i = 0; i < se.size(); ++i) rij[i] = se[i];
    // Bars between the old end of the table and this target get an empty section name.
    if (m.StEig.STAAFTYPE.size() <= d) m.StEig.STAAFTYPE.resize(d + 1);
    m.StEig.STAAFTYPE[d] = type;
    auto& p = m.StEig.PrismatischeStaaf;
    if (p.size() <= static_cast<std::size_t>(doel)) p.resize(static_cast<std::size_t>(doel) + 1, true);
    p[static_cast<std::size_t>(doel)] = prismatisch;
    auto& w = RijStaafgegevens2d(m.StEig.StaafGewapendbeton, d, kWapeningBreedte2D);
    for (std::size_t i = 0; i < 4; ++i) w[i + 1] = wap[i];
    AanpassenStaafArrays(m, bron, doel);
    ++aantal;
  }
  return aantal;
}

std::string SpanningsEenheid2D(const std::array<unsigned char, 2>& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return "[kN/m2]";
      case 2: return "[kN/mm2]";
      case 3: return "[N/m2]";
      case 4: return "[N/mm2]";
      default: return {};
    }
  }
  return e[1] == 1 ? "[lb/in2]" : e[1] == 2 ? "[lb/ft2]" : "";
}

std::string OppervlakteEenheid2D(const std::array<unsigned char, 2>& e) {
  return PerStelsel(e, "[m2]", "[mm2]", "[in2]", "[ft2]");
}
std::string TraagheidEenheid2D(const std::array<unsigned char, 2>& e) {
  return PerStelsel(e, "[m4]", "[mm4]", "[in4]", "[ft4]");
}
std::string InhoudEenheid2D(const std::array<unsigned char, 2>& e) {
  return PerStelsel(e, " [m3]", " [mm3]", " [in3]", " [ft3]");
}
