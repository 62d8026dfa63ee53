/*
 * Finds the node under a click in the portal drawing and changes its coupling mark or its support
 * row directly in the model; a click beside the nodes returns 0 and changes nothing. Both tables
 * grow on demand, but the support row of node k is row k while its mark is entry k - 1.
 */
#include "plot2d/portaalinvoer2d.h"

#include <filesystem>

#include "model/model.h"
#include "plot2d/geometriepicks2d.h"

namespace {

std::vector<double>& PortaalOplegRij(Model& m, int k) {
  const size_t n = static_cast<size_t>(k);
  // New rows start free, so a support on node 5 in an empty table adds rows 0 to 4 without
  // restraint.
  if (m.Opleggingen.size() <= n) m.Opleggingen.resize(n + 1, std::vector<double>(3, VrijeWaarde));
  auto& rij = m.Opleggingen[n];
  if (rij.size() < 3) rij.resize(3, VrijeWaarde);
  return rij;
}

void ZetDoorkoppeling(Model& m, int k, bool aan) {
  auto& v = m.Data3Dplot.DoorkoppelenKnoop;
  if (v.size() < static_cast<size_t>(m.AantalKnopen) + 1) v.resize(static_cast<size_t>(m.AantalKnopen) + 1, false);
  v[static_cast<size_t>(k) - 1] = aan;
}

}  // namespace

int DoorkoppelKlik(Model& m, double x, double y) {
  const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (k) ZetDoorkoppeling(m, k, true);
  return k;
}

int VerwijderDoorkoppeling(Model& m, double x, double y) {
  const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (k) ZetDoorkoppeling(m, k, false);
  return k;
}

int Oplegging3DKlik(Model& m, double x, double y, bool vast) {
  const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (!k) return 0;
  auto& rij = PortaalOplegRij(m, k);
  rij[0] = 0;
  rij[1] = 0;
  rij[2] = vast ? 0 : VrijeWaarde;
  // A fixed or spherical support is no roller; a table too short for the node has no flag to
  // clear.
  if (static_cast<size_t>(k) - 1 < m.RolOplegging.size()) m.RolOplegging[static_cast<size_t>(k) - 1] = false;
  return k;
}

int VerwijderOplegging3D(Model& m, double x, double y) {
  const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte);
  if (!k) return 0;
  auto& rij = PortaalOplegRij(m, k);
  std::fill(rij.begin(), rij.end(), VrijeWaarde);
  return k;
}

std::string PortaalBestandsNaam(const std::string& gekozen) {
  // "portaal" becomes "portaal.kp3", but "deel.2" already has an extension and stays as it is.
  return std::filesystem::path(gekozen).has_extension() ? gekozen : gekozen + ".kp3";
}

bool IsPortaalBestandsNaam(const std::string& pad) {
  std::string e = std::filesystem::path(pad).extension().string();
  for (char& c : e)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return e == ".KP3";
}
