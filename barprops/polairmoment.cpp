#include "barprops/polairmoment.h"

#include <cstddef>
#include <vector>

#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

using tabelindex::Idx;

bool StaafVlag(const std::vector<bool>& v, int staaf) { return staaf >= 1 && Idx(staaf - 1) < v.size() && v[Idx(staaf - 1)]; }

double MaatVan(const std::vector<double>& v, int staaf) {
  return staaf >= 1 && Idx(staaf - 1) < v.size() ? v[Idx(staaf - 1)] : 0.0;
}

}  // namespace

double PolairRechthoek(double b, double h) { return (h * h + b * b) * (h * b / 12.0); }

double MaatNaarModelLengte(const Model& m) {
  if (m.Eenheden[0] == 1) return (m.Eenheden[1] == 1 || m.Eenheden[1] == 3) ? 0.001 : 1.0;
  return m.Eenheden[1] == 2 ? 1.0 / 12.0 : 1.0;
}

std::optional<double> PolairTraagheidsMoment(const Model& m, int staaf) {
  const TStEig& s = m.StEig;
  const double f = MaatNaarModelLengte(m);
  std::optional<double> ip;
  // 1. I or H section.
  if (StaafVlag(s.EC3IofHDoorsnede, staaf)) {
    const double B = f * MaatVan(s.BreedteEC3IofHDoorsnede, staaf), H = f * MaatVan(s.HoogteEC3IofHDoorsnede, staaf);
    const double tw = f * MaatVan(s.DikteLijfEC3IofHDoorsnede, staaf), tf = f * MaatVan(s.DikteFlensEC3IofHDoorsnede, staaf);
    const double lijf = PolairRechthoek(tw, H - 2 * tf);
    const double a = 0.5 * (H - tf);
    const double flens = PolairRechthoek(B, tf) + B * tf * a * a;
    ip = lijf + 2 * flens;
  }
  // 2. Channel; its centroid distance e comes from the model's own values.
  if (StaafVlag(s.EC3UVormigeDoorsnede, staaf)) {
    const double B = f * MaatVan(s.BreedteEC3UVormigeDoorsnede, staaf), H = f * MaatVan(s.HoogteEC3UVormigeDoorsnede, staaf);
    const double tw = f * MaatVan(s.EC3UVormigeDoorsnedeDikteLijf, staaf);
    const double tf = f * MaatVan(s.EC3UVormigeDoorsnedeDikteFlens, staaf);
    const double Wz = Idx(staaf - 1) < s.WeerstandsMom3D.size() ? s.WeerstandsMom3D[Idx(staaf - 1)][3] : 0.0;
    const double e = Wz != 0.0 ? SE(m, staaf, SE3D::Iz) / Wz : 0.0;
    const double dx = 0.5 * B - e, dy = 0.5 * (H - tf);
    const double flens = PolairRechthoek(B, tf) + B * tf * (dx * dx + dy * dy);
    const double hw = H - 2 * tf, ew = e - 0.5 * tw;
    const double lijf = PolairRechthoek(tw, hw) + tw * hw * ew * ew;
    ip = lijf + 2 * flens;
  }
  // 3. Circular hollow section: the torsion constant.
  if (StaafVlag(s.EC3CirkelVormigHol, staaf)) ip = SE(m, staaf, SE3D::It);
  // 4. Solid rectangle.
  if (StaafVlag(s.EC3RechthoekigeDoorsnede, staaf))
    ip = PolairRechthoek(f * MaatVan(s.BreedteEC3RechthoekigeDoorsnede, staaf), f * MaatVan(s.HoogteEC3RechthoekigeDoorsnede, staaf));
  // 5. Rectangular hollow section.
  if (StaafVlag(s.EC3RechthoekigeHolleDoorsnede, staaf)) {
    const double B = f * MaatVan(s.BreedteEC3RechthoekigeHolleDoorsnede, staaf);
    const double H = f * MaatVan(s.HoogteEC3RechthoekigeHolleDoorsnede, staaf);
    const double t = f * MaatVan(s.WandDikteEC3RechthoekigeHolleDoorsnede, staaf);
    ip = PolairRechthoek(B, H) - PolairRechthoek(B - 2 * t, H - 2 * t);
  }
  return ip;
}

double BepalenIpolair(Model& m, int staaf) {
  if (staaf < 1) return 0.0;
  auto& se = m.StEig.SE;
  if (se.size() < Idx(staaf)) se.resize(Idx(staaf), std::vector<double>(AantalKolommenSE3D, 0.0));
  auto& rij = se[Idx(staaf - 1)];
  if (rij.size() < AantalKolommenSE3D) rij.resize(AantalKolommenSE3D, 0.0);
  if (const auto ip = PolairTraagheidsMoment(m, staaf)) rij[13] = *ip;
  return rij[13];
}
