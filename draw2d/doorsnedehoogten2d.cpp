// The section depths of the 2D bars: a band along each bar between its top and bottom
// fibres, or the Eurocode 3 outline of its section (or a plain rectangle) at mid-span.
#include <cmath>
#include <numbers>
#include <vector>

#include "draw2d/modeltekening2d.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

double V(const std::vector<double>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0; }
bool B(const std::vector<bool>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) && v[i]; }

/// A dimension in mm in model units: × 0.001 in kN-m and N-m, unchanged in kN-mm and N-mm,
/// 0 in imperial units.
double MmNaarModelEenheid(const Model& m, double v) {
  if (m.Eenheden[0] != 1) return 0;
  return (m.Eenheden[1] == 1 || m.Eenheden[1] == 3) ? 0.001 * v : v;
}

/// False when a shape flag of the bar is set and one of its dimensions is not above 0.
bool DoorsnedeMatenCompleet(const Model& m, int staaf) {
  const TStEig& e = m.StEig;
  const int i = staaf - 1;
  const auto pos = [](double v) { return v > 0; };
  if (B(e.EC3IofHDoorsnede, i) &&
      !(pos(V(e.BreedteEC3IofHDoorsnede, i)) && pos(V(e.HoogteEC3IofHDoorsnede, i)) &&
        pos(V(e.DikteLijfEC3IofHDoorsnede, i)) && pos(V(e.DikteFlensEC3IofHDoorsnede, i))))
    return false;
  if (B(e.EC3RechthoekigeHolleDoorsnede, i) &&
      !(pos(V(e.BreedteEC3RechthoekigeHolleDoorsnede, i)) && pos(V(e.HoogteEC3RechthoekigeHolleDoorsnede, i)) &&
        pos(V(e.WandDikteEC3RechthoekigeHolleDoorsnede, i))))
    return false;
  if (B(e.EC3RechthoekigeDoorsnede, i) &&
      !(pos(V(e.BreedteEC3RechthoekigeDoorsnede, i)) && pos(V(e.HoogteEC3RechthoekigeDoorsnede, i))))
    return false;
  if (B(e.EC3CirkelVormigHol, i) && !pos(V(e.WanddikteEC3CirkelVormigHol, i))) return false;
  if (B(e.EC3UVormigeDoorsnede, i) &&
      !(pos(V(e.BreedteEC3UVormigeDoorsnede, i)) && pos(V(e.HoogteEC3UVormigeDoorsnede, i)) &&
        pos(V(e.EC3UVormigeDoorsnedeDikteLijf, i)) && pos(V(e.EC3UVormigeDoorsnedeDikteFlens, i))))
    return false;
  return true;
}

}  // namespace

bool TekenDoorsnedeHoogten2D(const Model& m, Tekenaar2D& t, const TekenOpties2D& o, int huidigGeval) {
  bool ontbreekt = false;
  const double A = o.aanpassing;
  const TStEig& e = m.StEig;
  t.ModelGebied(false);
  t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  for (int s = 1; s <= m.AantalStaven; ++s) {
    const int i = s - 1;
    // 1. Fibre distances above and below the axis at node I and J [L].
    double topI, topJ, botI, botJ;
    const bool prism = s < static_cast<int>(e.PrismatischeStaaf.size()) ? e.PrismatischeStaaf[s] : true;
    if (prism) {
      const double I = SE(m, s, SE2D::I), wb = SE(m, s, SE2D::WBoven), wo = SE(m, s, SE2D::WOnder);
      if (wb == 0 || wo == 0) {
        ontbreekt = true;
        continue;
      }
      topI = topJ = A * I / wb;
      botI = botJ = A * I / wo;
    } else {
      const double hI = SE(m, s, SE2D::HoogteI), hJ = SE(m, s, SE2D::HoogteJ);
      if (hI == 0 || hJ == 0) {
        ontbreekt = true;
        continue;
      }
      topI = botI = A * hI / 2;
      topJ = botJ = A * hJ / 2;
    }
    // 2. A slack tension-only bar of the case shown has no depth.
    if (i < static_cast<int>(e.Draad.size()) && e.Draad[i].DraadVormigeStaaf &&
        huidigGeval < static_cast<int>(e.Draad[i].StaafNietAanwezig.size()) && e.Draad[i].StaafNietAanwezig[huidigGeval])
      continue;
    // 3. End points and direction; n points from the axis to the top side.
    double XI, YI, XJ, YJ;
    if (!TekenStaafEinden2D(m, s, XI, YI, XJ, YJ)) continue;
    const double L = std::hypot(XJ - XI, YJ - YI);
    double c = 0, sn = 0;
    if (L != 0) c = (XJ - XI) / L, sn = (YJ - YI) / L;
    const double nx = sn, ny = -c;
    if (o.hoogteLangs) {
      // 4. The band along the bar, closed at both ends.
      t.ZetPen(kleuren::Zilver);
      t.TekenLijnWereld(XI + topI * nx, YI + topI * ny, XJ + topJ * nx, YJ + topJ * ny);
      t.TekenLijnWereld(XI - botI * nx, YI - botI * ny, XJ - botJ * nx, YJ - botJ * ny);
      t.TekenLijnWereld(XI + topI * nx, YI + topI * ny, XI - botI * nx, YI - botI * ny);
      t.TekenLijnWereld(XJ + topJ * nx, YJ + topJ * ny, XJ - botJ * nx, YJ - botJ * ny);
      continue;
    }
    // 5. The section at mid-span, axis-parallel.
    t.ZetPen(kleuren::Zwart);
    const double Mx = (XI + XJ) / 2, My = (YI + YJ) / 2;
    const auto mm = [&](const std::vector<double>& v) { return A * MmNaarModelEenheid(m, V(v, i)); };
    const auto lijn = [&](double x1, double y1, double x2, double y2) { t.TekenLijnWereld(x1, y1, x2, y2); };
    bool getekend = false;
    if (prism && DoorsnedeMatenCompleet(m, s)) {
      if (B(e.EC3IofHDoorsnede, i)) {
        const double b = mm(e.BreedteEC3IofHDoorsnede), h = mm(e.HoogteEC3IofHDoorsnede);
        const double tw = mm(e.DikteLijfEC3IofHDoorsnede), tf = mm(e.DikteFlensEC3IofHDoorsnede);
        const bool sterk = B(e.EC3SterkeAsIofHDoorsnede, i);
        // In local terms: u across the flanges (width), w along the height.
        const auto L2 = [&](double u1, double w1, double u2, double w2) {
          if (sterk) lijn(Mx + u1, My + w1, Mx + u2, My + w2);
          else lijn(Mx + w1, My + u1, Mx + w2, My + u2);
        };
        for (const double w : {-h / 2, h / 2, -(h / 2 - tf), h / 2 - tf}) L2(-b / 2, w, b / 2, w);
        for (const double u : {-b / 2, b / 2}) {
          L2(u, -h / 2, u, -(h / 2 - tf));
          L2(u, h / 2 - tf, u, h / 2);
        }
        for (const double u : {-tw / 2, tw / 2}) L2(u, -(h / 2 - tf), u, h / 2 - tf);
        getekend = true;
      }
      if (B(e.EC3RechthoekigeHolleDoorsnede, i)) {
        double b = mm(e.BreedteEC3RechthoekigeHolleDoorsnede), h = mm(e.HoogteEC3RechthoekigeHolleDoorsnede);
        const double tw = mm(e.WandDikteEC3RechthoekigeHolleDoorsnede);
        if (!B(e.EC3SterkeAsRechthoekigeHolleDoorsnede, i)) std::swap(b, h);
        lijn(Mx - b / 2, My - h / 2, Mx + b / 2, My - h / 2);
        lijn(Mx - b / 2, My + h / 2, Mx + b / 2, My + h / 2);
        t.ZetPen(kleuren::Zwart, PenStijl::Stippel);
        const double bi = b / 2 - tw / 2, hi = h / 2 - tw / 2;
        lijn(Mx - bi, My - hi, Mx + bi, My - hi);
        lijn(Mx + bi, My - hi, Mx + bi, My + hi);
        lijn(Mx + bi, My + hi, Mx - bi, My + hi);
        lijn(Mx - bi, My + hi, Mx - bi, My - hi);
        t.ZetPen(kleuren::Zwart);
        lijn(Mx - b / 2, My - h / 2, Mx - b / 2, My + h / 2);
        lijn(Mx + b / 2, My - h / 2, Mx + b / 2, My + h / 2);
        getekend = true;
      }
      if (B(e.EC3CirkelVormigHol, i)) {
        const double tw = MmNaarModelEenheid(m, V(e.WanddikteEC3CirkelVormigHol, i));
        // A wall that is 0 in model units (imperial) collapses the tube to its centre.
        const double ro = tw > 0 ? 0.5 * A * (SE(m, s, SE2D::A) / (std::numbers::pi * tw) + tw) : 0;
        for (const double r : {ro, tw > 0 ? ro - A * tw : 0.0}) {
          std::vector<Punt> veelhoek;
          for (int k = 0; k < 15; ++k) {
            const double hoek = 2 * std::numbers::pi * k / 15;
            veelhoek.push_back(t.Scherm(Mx + r * std::cos(hoek), My + r * std::sin(hoek)));
          }
          t.canvas().Veelhoek(veelhoek);
        }
        getekend = true;
      }
      if (B(e.EC3UVormigeDoorsnede, i)) {
        const double b = mm(e.BreedteEC3UVormigeDoorsnede), h = mm(e.HoogteEC3UVormigeDoorsnede);
        const double tw = mm(e.EC3UVormigeDoorsnedeDikteLijf), tf = mm(e.EC3UVormigeDoorsnedeDikteFlens);
        const double ex = A * MmNaarModelEenheid(m, V(e.EXOnderUVormig, i));
        const bool sterk = B(e.EC3SterkeAsUVormigeDoorsnede, i);
        // In local terms: u from the back of the web towards the tips, w along the web.
        const auto L2 = [&](double u1, double w1, double u2, double w2) {
          if (sterk) lijn(Mx + u1, My + w1, Mx + u2, My + w2);
          else lijn(Mx + w1, My + u1, Mx + w2, My + u2);
        };
        const double rug = -ex, binnen = -ex + tw, tip = b - ex;
        L2(rug, -h / 2, rug, h / 2);
        L2(binnen, -(h / 2 - tf), binnen, h / 2 - tf);
        L2(rug, -h / 2, tip, -h / 2);
        L2(rug, h / 2, tip, h / 2);
        L2(binnen, -(h / 2 - tf), tip, -(h / 2 - tf));
        L2(binnen, h / 2 - tf, tip, h / 2 - tf);
        L2(tip, -h / 2, tip, -(h / 2 - tf));
        L2(tip, h / 2 - tf, tip, h / 2);
        getekend = true;
      }
    }
    if (!getekend) {
      const double w = prism ? 1.0 : A * SE(m, s, SE2D::Breedte);
      const Punt a = t.Scherm(Mx - w / 2, My - (topI + topJ) / 2), b = t.Scherm(Mx + w / 2, My + (botI + botJ) / 2);
      t.TekenRechthoek(a.x, a.y, b.x, b.y);
    }
  }
  return ontbreekt;
}
