/*
 * Carries out the grid-plane operations of the 3D node input: checking a grid, finding the nodes
 * in its window, removing the free ones and copying a plane with its bars. The plane number is
 * first turned into two in-plane axes and a normal one, and the accessors then pick the matching
 * grid fields, so the operations are written once for all three planes. Removal and copying both
 * start from `KnopenInVlak`. Both change the model's numbering, so lists of node numbers gathered
 * beforehand stay usable only through the order of removal or by renumbering after a merge.
 */
#include "draw3d/vlakbewerkingen3d.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/nummering.h"
#include "texts/localizer.h"

namespace {

std::string VlakTekst(const Instellingen& in, int n) { return TResourceLocalizer::Tekst(in.TaalOffset, n); }

double KnoopWaarde(const Model& m, int k, int as) {
  // `k` counts from 1 and must lie within the table; only the axis is checked. A row too short for
  // `as` reads as 0, so a node stored with X and Y alone lies in the plane Z = 0.
  const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
  return static_cast<std::size_t>(as) < r.size() ? r[static_cast<std::size_t>(as)] : 0.0;
}

void VlakFout(const Instellingen& in, Shell& shell, int tekst) {
  if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Fout(VlakTekst(in, tekst));
}

}  // namespace

VlakAssen3D AssenVanVlak(int vlakkeuze) {
  // Any number other than 2 or 3 is taken as X-Y, so an unset choice still yields valid axes.
  switch (vlakkeuze) {
    case 2:
      return {0, 2, 1};
    case 3:
      return {1, 2, 0};
    default:
      return {0, 1, 2};
  }
}

double& RasterMin(VlakKeuze3D& v, int as) {
  return as == 0 ? v.MinXCoordRaster : as == 1 ? v.MinYCoordRaster : v.MinZCoordRaster;
}
double& RasterMax(VlakKeuze3D& v, int as) {
  return as == 0 ? v.MaxXCoordRaster : as == 1 ? v.MaxYCoordRaster : v.MaxZCoordRaster;
}
double& RasterStap(VlakKeuze3D& v, int as) { return as == 0 ? v.StapXRaster : as == 1 ? v.StapYRaster : v.StapZRaster; }
// The const readers borrow the writable accessor and return its value by copy, so `v` itself is
// not changed.
double RasterMin(const VlakKeuze3D& v, int as) { return RasterMin(const_cast<VlakKeuze3D&>(v), as); }
double RasterMax(const VlakKeuze3D& v, int as) { return RasterMax(const_cast<VlakKeuze3D&>(v), as); }
double RasterStap(const VlakKeuze3D& v, int as) { return RasterStap(const_cast<VlakKeuze3D&>(v), as); }

double& VlakCoordinaat(VlakKeuze3D& v, VlakRol rol) {
  // Each normal axis has its own three coordinates, so switching planes leaves those of the other
  // planes as they were.
  switch (AssenVanVlak(v.Vlakkeuze).normaal) {
    case 0:
      return rol == VlakRol::Werk ? v.CoordinaatKeuzeX_as
                                  : rol == VlakRol::Bron ? v.CoordinaatKeuzeX_asVlak1 : v.CoordinaatKeuzeX_asVlak2;
    case 1:
      return rol == VlakRol::Werk ? v.CoordinaatKeuzeY_as
                                  : rol == VlakRol::Bron ? v.CoordinaatKeuzeY_asVlak1 : v.CoordinaatKeuzeY_asVlak2;
    default:
      return rol == VlakRol::Werk ? v.CoordinaatKeuzeZ_as
                                  : rol == VlakRol::Bron ? v.CoordinaatKeuzeZ_asVlak1 : v.CoordinaatKeuzeZ_asVlak2;
  }
}
double VlakCoordinaat(const VlakKeuze3D& v, VlakRol rol) { return VlakCoordinaat(const_cast<VlakKeuze3D&>(v), rol); }

double VoorgesteldeRasterStap(double min, double max) {
  // From 0 to 10 this gives 10/25 = 0.4. From 0 to 0.5 the range rounds to 0, and the step becomes
  // 1.
  const double stap = std::nearbyint(std::fabs(max - min)) / 25.0;  // the default rounding: halves to even
  return stap == 0 || std::isnan(stap) ? 1.0 : stap;
}

double AantalRasterPunten(const VlakKeuze3D& v) {
  const VlakAssen3D as = AssenVanVlak(v.Vlakkeuze);
  // With 0 to 10 and step 0.4 on both axes: 26 × 26 = 676 points. A zero step would divide by
  // zero, which is why the check tests the steps before calling this.
  const double na = std::fabs((RasterMax(v, as.a) - RasterMin(v, as.a)) / RasterStap(v, as.a) + 1);
  const double nb = std::fabs((RasterMax(v, as.b) - RasterMin(v, as.b)) / RasterStap(v, as.b) + 1);
  return std::nearbyint(na * nb);
}

bool ControleerRasterInvoer(const VlakKeuze3D& v, bool kopie, const Instellingen& in, Shell& shell) {
  const VlakAssen3D as = AssenVanVlak(v.Vlakkeuze);
  const int assen[2] = {as.a, as.b};
  // 1. Both steps above zero (a step that is no number fails too).
  for (int a : assen)
    if (!(RasterStap(v, a) > 0)) {
      VlakFout(in, shell, 4216);
      return false;
    }
  // 2. A very large lattice only when the user insists.
  const double n = AantalRasterPunten(v);
  // NaN compares false with everything, so it needs its own test to reach the question.
  if (n > MaxRasterPunten || std::isnan(n))
    if (!shell.VraagJaNeeStandaardNee(VlakTekst(in, 4351), BoxSoort::Waarschuwing)) return false;
  // 3. and 4. A window of some width, the minimum below the maximum.
  for (int a : assen)
    if (RasterMin(v, a) == RasterMax(v, a)) {
      VlakFout(in, shell, 4214);
      return false;
    }
  // A second loop, so that an empty window on either axis is reported before a reversed one. The
  // negated comparison also refuses bounds that are NaN.
  for (int a : assen)
    if (!(RasterMin(v, a) < RasterMax(v, a))) {
      VlakFout(in, shell, 4215);
      return false;
    }
  // 5. A copy goes to another plane.
  if (kopie && VlakCoordinaat(v, VlakRol::Bron) == VlakCoordinaat(v, VlakRol::Doel)) {
    VlakFout(in, shell, 4217);
    return false;
  }
  return true;
}

std::vector<int> KnopenInVlak(const Model& m, const VlakKeuze3D& v, double coordinaat, int vanaf) {
  const VlakAssen3D as = AssenVanVlak(v.Vlakkeuze);
  std::vector<int> knopen;
  const int n = std::min<int>(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));
  // A start below 1 is raised to the first node.
  for (int k = std::max(vanaf, 1); k <= n; ++k) {
    // Compared without a tolerance: a node at 3.0000001 is not in the plane at 3.
    if (KnoopWaarde(m, k, as.normaal) != coordinaat) continue;
    const double a = KnoopWaarde(m, k, as.a), b = KnoopWaarde(m, k, as.b);
    if (a >= RasterMin(v, as.a) && a <= RasterMax(v, as.a) && b >= RasterMin(v, as.b) && b <= RasterMax(v, as.b))
      knopen.push_back(k);
  }
  return knopen;
}

VlakVerwijdering VerwijderKnopenInVlak(Model& m, const VlakKeuze3D& v, const Instellingen& in, Shell& shell) {
  VlakVerwijdering uit;
  // 1. The nodes of the plane; none: nothing to ask.
  const std::vector<int> knopen = KnopenInVlak(m, v, VlakCoordinaat(v, VlakRol::Werk));
  if (knopen.empty()) {
    shell.Waarschuwing(VlakTekst(in, 4213));
    return uit;
  }
  // 2. The question; Enter keeps the nodes.
  if (!shell.VraagJaNeeStandaardNee(VlakTekst(in, 4211), BoxSoort::Waarschuwing)) return uit;
  // 3. The free ones go, the last first, so that the numbers still to visit stay put.
  std::vector<char> opStaaf(static_cast<std::size_t>(std::max(m.AantalKnopen, 0)) + 1, 0);
  // The marks are indexed by node number itself, hence the one extra element; bar ends outside the
  // node range are ignored.
  for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b)
    for (int k : m.StaafKnopen[static_cast<std::size_t>(b)])
      if (k >= 1 && k < static_cast<int>(opStaaf.size())) opStaaf[static_cast<std::size_t>(k)] = 1;
  for (auto it = knopen.rbegin(); it != knopen.rend(); ++it) {
    // The marks were made before the first removal and still fit here: with nodes 4 and 7,
    // removing 7 first leaves 4 under its own number.
    if (opStaaf[static_cast<std::size_t>(*it)]) {
      ++uit.gebleven;
      continue;
    }
    VerwijderenKnoop(m, *it);
    ++uit.verwijderd;
  }
  // 4. Nodes that carry bars stay, and the user hears why.
  if (uit.gebleven > 0) shell.Waarschuwing(VlakTekst(in, 4212));
  return uit;
}

VlakKopie KopieerVlak(Model& m, const VlakKeuze3D& v, bool staven, int vanafKnoop, int vanafStaaf) {
  VlakKopie uit;
  const VlakAssen3D as = AssenVanVlak(v.Vlakkeuze);
  const double doel = VlakCoordinaat(v, VlakRol::Doel);

  // 1. The nodes of the source plane, each with a new node at the end in the target plane
  //    that is supported as its own node is.
  std::vector<int> bron = KnopenInVlak(m, v, VlakCoordinaat(v, VlakRol::Bron), vanafKnoop);
  // Returns before anything is inserted or merged, so the model is unchanged.
  if (bron.empty()) return uit;
  uit.gevonden = static_cast<int>(bron.size());
  const int voor = m.AantalKnopen;
  std::vector<int> kopie;
  kopie.reserve(bron.size());
  for (int k : bron) {
    std::vector<double> c = {KnoopWaarde(m, k, 0), KnoopWaarde(m, k, 1), KnoopWaarde(m, k, 2)};
    c[static_cast<std::size_t>(as.normaal)] = doel;
    // Inserted behind the last node, so the numbers in `bron` still to be visited do not shift.
    TussenVoegenKnoop(m, m.AantalKnopen + 1);
    const int n = m.AantalKnopen;
    m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)] = c;
    // Supports are indexed by the node number, coordinates by the number minus 1.
    if (static_cast<std::size_t>(std::max(n, k)) < m.Opleggingen.size())
      m.Opleggingen[static_cast<std::size_t>(n)] = m.Opleggingen[static_cast<std::size_t>(k)];
    kopie.push_back(n);
  }

  // 2. Coinciding nodes merge; every source node and copy follows its node's number.
  for (const auto& [weg, blijft] : SamenvoegenKnopen(m)) {
    // For a pair (7, 3), node 7 becomes 3, 9 becomes 8 and 5 stays 5. The pairs are applied in the
    // order given, each to the numbers the previous one left.
    auto volg = [w = weg, b = blijft](int& k) { k = k == w ? b : k > w ? k - 1 : k; };
    for (int& k : bron) volg(k);
    for (int& k : kopie) volg(k);
  }
  // The merge covers the whole model, so it can also join nodes that coincided earlier: 10 nodes
  // plus 4 copies less 5 merged is 9, reported as 0 rather than -1.
  uit.knopenToegevoegd = std::max(0, m.AantalKnopen - voor);
  if (!staven) return uit;

  // 3. The bars between two copied nodes, joined between their copies through the map
  //    from source node to copy; a pair already joined by a bar gets no second one.
  std::unordered_map<int, int> naarKopie;
  // Source nodes merged into one share a key; `emplace` keeps the first.
  for (std::size_t i = 0; i < bron.size(); ++i) naarKopie.emplace(bron[i], kopie[i]);
  std::set<std::pair<int, int>> verbonden;
  // Lowest number first, so a bar from 5 to 2 equals one from 2 to 5.
  auto paar = [](int i, int j) { return std::make_pair(std::min(i, j), std::max(i, j)); };
  // Fixed before bars are added, so the loop below does not copy its own new bars.
  const int aantal = std::min<int>(m.AantalStaven, static_cast<int>(m.StaafKnopen.size()));
  for (int b = 0; b < aantal; ++b)
    verbonden.insert(paar(m.StaafKnopen[static_cast<std::size_t>(b)][0], m.StaafKnopen[static_cast<std::size_t>(b)][1]));
  for (int b = std::max(vanafStaaf, 1); b <= aantal; ++b) {
    const auto [i, j] = m.StaafKnopen[static_cast<std::size_t>(b - 1)];
    const auto ki = naarKopie.find(i), kj = naarKopie.find(j);
    // Skips a bar with an end that was not copied, and one whose two ends landed in the same node.
    if (ki == naarKopie.end() || kj == naarKopie.end() || ki->second == kj->second) continue;
    // Tests and records in one step, so two source bars between the same nodes yield a single
    // copy.
    if (!verbonden.insert(paar(ki->second, kj->second)).second) continue;
    const int nieuw = m.AantalStaven + 1;
    TussenVoegenStaaf(m, nieuw);
    m.StaafKnopen[static_cast<std::size_t>(nieuw - 1)] = {ki->second, kj->second};
    EigenschappenNieuweStaaf3D(m, nieuw, m.SpanningsBerekening3D);
    ++uit.stavenToegevoegd;
  }
  return uit;
}
