/*
 * Turns the forces at a place of a bar into fibre stresses, a unity check and buckling values, by
 * an elastic or a timber route that the model selects. On top of that a check object answers point
 * questions along three roads: the given distribution itself, the earthquake case mode by mode, or
 * a combination as the sum of its base cases. Each road ends in the same point evaluation, which
 * reads the forces from the distribution it is handed. Twist functions, modal lines and base case
 * distributions are kept between calls and rebuilt when the bar or another part of their key
 * changes.
 */
#include "results3d/spanningscontrole3d.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "design/hout/houtfactor.h"
#include "earthquake/modaal.h"
#include "geometry/staafcontrole.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "solver3d/berekening3d.h"

namespace {

/// The forces at the point and the section values of the bar, in the model's units.
struct PuntGegevens {
  int b = 0;
  std::size_t s = 0;  // b − 1
  double N = 0, Mx = 0, My = 0, Mz = 0;
  double A = 0;
  std::array<double, 5> W{};  // Wy above, Wy under, Wz above, Wz under, Wt
  double ft = 0, fn = 0;      // stress limits [N/mm² or lb/in²]
};

/// The five stress parts σN, σy+, σy−, σz+, σz− and the four fibre stresses.
struct Vezelspanningen {
  double sN = 0;
  std::array<double, 4> sy{}, sz{}, vezel{};
};

// Divides by A and four bending moduli, so callers first make sure these are above 0. Each fibre
// pairs a side in y with a side in z: with σN = 10 and bending stresses of ±20 about y and ±5
// about z the fibres are 35, 25, −5 and −15.
Vezelspanningen Vezels(const PuntGegevens& g, double spanning) {
  Vezelspanningen v;
  v.sN = g.N / g.A * spanning;
  const double syP = g.My / g.W[0] * spanning, syM = -g.My / g.W[1] * spanning;
  const double szP = g.Mz / g.W[3] * spanning, szM = -g.Mz / g.W[2] * spanning;
  v.sy = {syP, syP, syM, syM};
  v.sz = {szP, szM, szP, szM};
  for (std::size_t j = 0; j < 4; ++j) v.vezel[j] = v.sN + v.sy[j] + v.sz[j];
  return v;
}

/// The largest and smallest fibre stress, in fibre order, a strictly larger (smaller)
/// value replacing the one before; the fibre (0..3) of each.
void ExtremenSpanningscontrole3d(const std::array<double, 4>& vezel, double& sMax, double& sMin, std::size_t& jMax, std::size_t& jMin) {
  sMax = -1e28, sMin = 1e28;
  jMax = jMin = 0;
  for (std::size_t j = 0; j < 4; ++j) {
    if (vezel[j] > sMax) sMax = vezel[j], jMax = j;
    if (vezel[j] < sMin) sMin = vezel[j], jMin = j;
  }
}

bool EindigSpanningscontrole3d(double x) { return std::isfinite(x); }

/// The magnitude of a stress raised to r, keeping its sign (a stress of 0 counts as
/// negative, as the extremes that are not positive do).
double MetTeken(double s, double r) { return s > 0 ? r : -r; }

// Fills u step by step, so an early return leaves the fields of later steps as they came in. The
// order matters: warping stresses go into the extremes first, then shear through the comparison
// stress, then the limits are applied, and buckling at the end can only raise the unity check or
// withdraw it.
void ElastischeControle(const Model& m, const Krachtsverdeling3D& v, double xPlaats, const SpanningsControleOpties3D& o,
                        const PuntGegevens& g, SpanningsControle3DUitkomst& u) {
  // 1. The four bending moduli and the area are needed; so is a known unit pair.
  const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m.Eenheden);
  if (!f || !(g.W[0] > 0) || !(g.W[1] > 0) || !(g.W[2] > 0) || !(g.W[3] > 0) || !(g.A > 0)) return;
  const double fl = f->Lengte, fl2 = fl * fl, fl3 = fl2 * fl, fl4 = fl2 * fl2;

  // 2. The fibre stresses and their extremes, in N/mm².
  const Vezelspanningen vz = Vezels(g, f->Spanning);
  u.SigmaN = vz.sN, u.Vezels = vz.vezel;
  double sMax = 0, sMin = 0;
  std::size_t jMax = 0, jMin = 0;
  ExtremenSpanningscontrole3d(vz.vezel, sMax, sMin, jMax, jMin);
  u.VezelMax = static_cast<int>(jMax) + 1, u.VezelMin = static_cast<int>(jMin) + 1;

  // 3. The bar length and the torsion data in N and mm.
  u.StaafLengteOmgerekend = v.StaafLengte * fl;
  const double x = xPlaats * fl, Mx = g.Mx * f->Moment();
  // Each section value grows with its own power of the length factor: It with the fourth, Iw with
  // the sixth, Wt with the third. From m to mm Iw is multiplied by 10^18.
  const double It = SE(m, g.b, SE3D::It) * fl4, Iw = SE(m, g.b, SE3D::Iw) * fl4 * fl2;
  const double Wt = g.W[4] * fl3;

  // 4. Shear stress from torsion, by the shape of the section.
  double tau = 0, tauLijf = 0;
  // Moves an extreme away from zero: 50 and −30 become 60 and −40 for sw = 10. An extreme of
  // exactly 0 goes to the negative side, the same choice as in MetTeken.
  auto plusWelving = [&](double sw) {
    sMax = sMax > 0 ? sMax + sw : sMax - sw;
    sMin = sMin > 0 ? sMin + sw : sMin - sw;
  };
  // A bar marked in AndersGevormdType skips both shape formulas, even when it is also marked as
  // one of those shapes, and takes the torsion modulus branch.
  const bool anders = m.StEig.AndersGevormdType[g.s];
  if (!anders && m.StEig.EC3IofHDoorsnede[g.s]) {
    const WringingSpanningenI w = WringingSpanningenIofHDoorsnede(
        o.Wringing, x, Mx, It, Iw, m.StEig.BreedteEC3IofHDoorsnede[g.s], m.StEig.HoogteEC3IofHDoorsnede[g.s],
        m.StEig.DikteLijfEC3IofHDoorsnede[g.s], m.StEig.DikteFlensEC3IofHDoorsnede[g.s]);
    tau = w.TauSvFlens + w.TauW;
    tauLijf = w.TauSvLijf;
    plusWelving(w.SigmaW);
  } else if (!anders && m.StEig.EC3UVormigeDoorsnede[g.s]) {
    const WringingSpanningenU w = WringingSpanningenUVormigeDoorsnede(
        o.Wringing, x, Mx, It, Iw, m.StEig.BreedteEC3UVormigeDoorsnede[g.s],
        m.StEig.HoogteEC3UVormigeDoorsnede[g.s], m.StEig.EC3UVormigeDoorsnedeDikteLijf[g.s],
        m.StEig.EC3UVormigeDoorsnedeDikteFlens[g.s]);
    plusWelving(std::max(w.SigmaW1, w.SigmaW2));
    tau = w.TauSvFlens + std::max(w.TauW1, w.TauW2);
    tauLijf = w.TauSvLijf + w.TauW3;
  } else if (Wt > 0) {
    tau = Mx / Wt;
  }
  u.Tau = tau, u.TauLijf = tauLijf;

  // 5. Von Mises comparison stresses, only with a torsion modulus; the web's shear bounds them.
  if (Wt > 0) {
    // σ = 100 and τ = 40 give √(10000 + 4800) ≈ 121.7, and −100 gives −121.7. A web shear of 80
    // gives √3·80 ≈ 138.6, which then replaces 121.7 and takes over its sign.
    sMax = MetTeken(sMax, std::sqrt(sMax * sMax + 3 * tau * tau));
    sMin = MetTeken(sMin, std::sqrt(sMin * sMin + 3 * tau * tau));
    const double lijf = std::sqrt(3.0) * tauLijf;
    if (std::fabs(sMax) < lijf) sMax = MetTeken(sMax, lijf);
    if (std::fabs(sMin) < lijf) sMin = MetTeken(sMin, lijf);
  }
  // A value that is not finite ends the check here: the fibre and shear values are filled in, the
  // extremes and the unity check are not.
  if (!EindigSpanningscontrole3d(sMax) || !EindigSpanningscontrole3d(sMin)) return;
  u.SigmaMax = sMax, u.SigmaMin = sMin;

  // 6. The unity check against both stress limits.
  std::optional<double> unity;
  if (std::fabs(g.ft) > 0 && std::fabs(g.fn) > 0) {
    // The sign of the stress picks the limit and magnitudes are compared, so fn may carry either
    // sign: 120 against ft = 240 gives 0.5, −180 against fn = −240 gives 0.75, and 0.75 is kept.
    const double u1 = sMax > 0 ? std::fabs(sMax / g.ft) : std::fabs(sMax / g.fn);
    const double u2 = sMin < 0 ? std::fabs(sMin / g.fn) : std::fabs(sMin / g.ft);
    unity = std::max(u1, u2);
  }

  // 7.-8. Elastic buckling of a compressed bar that is not on elastic bedding; equal
  //       values go to the z axis.
  if (o.KnikControle && StaafNietOpBedding(m, g.b) && g.N < 0) {
    const KnikControle3D k = KnikControleOpPlaats3D(m, v, g.N, g.My, g.Mz, u.StaafLengteOmgerekend, o.AlfaCr);
    u.KnikY = k.Uy, u.KnikZ = k.Uz;
    u.GeenAlfaCr = k.GeenAlfaCr;
    if (k.KnikLengteVerhouding) u.KnikLengteVerhouding = k.KnikLengteVerhouding;
    if (!k.GeenAlfaCr) {
      // A missing buckling value withdraws the whole unity check. The test on unity in the next
      // line thereby also guards the reading of Uy and Uz.
      if (!k.Uy || !k.Uz) unity.reset();
      if (unity && (*k.Uy > *unity || *k.Uz > *unity)) {
        // Starting at 0.6 with Uy = Uz = 0.9, the first line sets 0.9 and marks y, the second
        // meets ≥ again and moves the mark to z. With Uz = 0.7 the mark stays at y.
        if (*k.Uy >= *unity) *unity = *k.Uy, u.KnikMaatgevend = {true, false};
        if (*k.Uz >= *unity) *unity = *k.Uz, u.KnikMaatgevend = {false, true};
      }
    }
  }
  u.Unity = unity;
}

// The extremes, the flags and the unity check are assigned together at the end, so an early return
// leaves none of them half done. The section check is formed first; buckling can only raise its
// value.
void HoutControle(const Model& m, const Krachtsverdeling3D& v, const SpanningsControleOpties3D& o,
                  const PuntGegevens& g, SpanningsControle3DUitkomst& u) {
  // 1. k_m; SI units only; the bending moduli, the area and both strengths are needed.
  const double km = KmHout(m, g.b);
  const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m.Eenheden);
  if (m.Eenheden[0] != 1 || !f) return;
  if (!(g.W[0] > 0) || !(g.W[1] > 0) || !(g.W[2] > 0) || !(g.W[3] > 0) || !(g.A > 0)) return;
  if (!(std::fabs(g.ft) > 0) || !(std::fabs(g.fn) > 0)) return;

  // 2.-3. The stress parts in N/mm², the bar length in mm.
  const Vezelspanningen vz = Vezels(g, f->Spanning);
  u.SigmaN = vz.sN, u.Vezels = vz.vezel;
  const double fl = f->Lengte;
  u.StaafLengteOmgerekend = v.StaafLengte * fl;
  const double L = u.StaafLengteOmgerekend;

  // 4. k_mod/γM of the bar for the case.
  const std::optional<double> kf = BepaalKmodHout(m, g.b, v.Keuze.BasisBelastingGekozen, v.Keuze.Nummer);
  if (!kf) return;
  const double k = *kf;

  // 5. Per fibre: the bending strength of its side and the compression strength.
  const double ft = std::fabs(g.ft), fn = std::fabs(g.fn);
  // a and bb hold the two section expressions per fibre, t and h the column buckling ones for y
  // and z. t and h stay 0 when that part does not run, so they cannot make a fibre fail in step 9.
  std::array<double, 4> fm{}, fc{}, a{}, bb{}, t{}, h{};
  for (std::size_t j = 0; j < 4; ++j) {
    fm[j] = vz.vezel[j] > 0 ? ft : fn;
    fc[j] = DrukSterkteHout(fm[j], m.Eenheden);
  }
  double unity = 0;
  auto buiging = [&](std::size_t j, double ky, double kz) {
    // The sum is taken before the magnitude, so opposite bending parts relieve each other: σy = 10
    // and σz = −4 with k·fm = 20, ky = 1 and kz = 0.7 give |0.5 − 0.14| = 0.36.
    return std::fabs(ky * vz.sy[j] / (k * fm[j]) + kz * vz.sz[j] / (k * fm[j]));
  };
  // Pure bending, σN = 0, goes this way too, and buckling is then not looked at.
  if (vz.sN >= 0) {
    // 6. Tension or no axial force, EN 1995-1-1 (6.17), (6.18), f_t,0,k = 0.6·f_m,k.
    const double st = vz.sN / (0.6 * k * ft);
    for (std::size_t j = 0; j < 4; ++j) {
      a[j] = std::fabs(st + vz.sy[j] / (k * fm[j]) + km * vz.sz[j] / (k * fm[j]));
      bb[j] = std::fabs(st + km * vz.sy[j] / (k * fm[j]) + vz.sz[j] / (k * fm[j]));
      unity = std::max({unity, a[j], bb[j]});
    }
    u.KnikLengteVerhouding = std::array<double, 2>{0, 0};
  } else {
    // 7. Compression, EN 1995-1-1 (6.19), (6.20).
    for (std::size_t j = 0; j < 4; ++j) {
      // Negative here; the squaring below drops the sign, so c = −0.5 adds 0.25.
      const double c = vz.sN / (k * fc[j]);
      a[j] = c * c + buiging(j, 1, km);
      bb[j] = c * c + buiging(j, km, 1);
      unity = std::max({unity, a[j], bb[j]});
    }
    if (m.KnikControleEC5) {
      // 8. Buckling, in N and mm.
      const double fc0 = DrukSterkteHout(fn, m.Eenheden);
      const double fl2 = fl * fl, fl4 = fl2 * fl2;
      const double A = g.A * fl2, Iy = SE(m, g.b, SE3D::Iy) * fl4, Iz = SE(m, g.b, SE3D::Iz) * fl4;
      const double E05 = SE(m, g.b, SE3D::E) * f->Spanning *
                         (m.KnikEnKip2D.HardHout[g.s] ? 0.84 : 0.67);
      const double betaC = BetaCHout(HoutSoort(m, g.b));
      if (m.KnikEigenwaardenBerekenen) {
        // 8.4 General method: α_cr of the case and the k_c of EN 1995-1-1 at λ.
        if (o.AlfaCr == -1) {
          // Buckling is left out and the section check still gives a unity check. Other values of
          // α_cr that are not above 0 end the check without one.
          u.GeenAlfaCr = true;
        } else {
          if (!(o.AlfaCr > 0)) return;
          const double NEd = std::fabs(g.N) * f->Kracht, NRk = fn * A;
          auto as = [&](double M, double Wa, double Wo) {
            const double MRk = std::min(std::fabs(fn * Wa), std::fabs(fn * Wo)) * fl2 * fl;
            // With NEd/NRk = 0.2, M/MRk = 0.3 and α_cr = 2 this is √(1/0.5/2) = 1. The bar is in
            // compression here, so NEd is above 0 and the inner division is defined.
            const double lambda = std::sqrt(1 / (NEd / NRk + M / MRk) / o.AlfaCr);
            const double chi = std::min(KnikFactorHout(lambda, betaC), 1.0);
            return NEd / (chi * k * NRk) + M / (chi * k * MRk);
          };
          const double uy = as(std::fabs(g.My) * f->Moment(), g.W[0], g.W[1]);
          const double uz = as(std::fabs(g.Mz) * f->Moment(), g.W[2], g.W[3]);
          if (!EindigSpanningscontrole3d(uy) || !EindigSpanningscontrole3d(uz)) return;
          u.KnikY = uy, u.KnikZ = uz;
          // Strictly larger, so equal values keep the mark of y, unlike the elastic check where
          // they go to z.
          if (uy > unity) unity = uy, u.KnikMaatgevend = {true, false};
          if (uz > unity) unity = uz, u.KnikMaatgevend = {false, true};
        }
      } else {
        // 8.2, 8.5 Column buckling, EN 1995-1-1 6.3.2, with the entered length factors.
        const double betaY = m.KnikEnKip2D.KnikInVlakVerhouding[g.s];
        const double betaZ = m.KnikEnKip2D.KnikUitVlakVerhouding[g.s];
        u.KnikLengteVerhouding = std::array<double, 2>{betaY, betaZ};
        if (!(betaY > 0) || !(betaZ > 0) || !(Iy > 0) || !(Iz > 0) || !(E05 > 0) || !(L > 0)) return;
        constexpr double pi = 3.14159265358979323846;
        // With betaY = 1, L = 3000 mm, √(Iy/A) = 57.7 mm, fc0 = 21 and E05 = 7400 the relative
        // slenderness is 3000/57.7/π·√(21/7400) ≈ 0.88.
        const double lrY = betaY * L / std::sqrt(Iy / A) / pi * std::sqrt(fc0 / E05);
        const double lrZ = betaZ * L / std::sqrt(Iz / A) / pi * std::sqrt(fc0 / E05);
        // One slender axis brings both into the check. When neither is above 0.3, KnikY and KnikZ
        // are not set and the section check alone decides.
        if (lrY > 0.3 || lrZ > 0.3) {
          const double kcY = KnikFactorHout(lrY, betaC), kcZ = KnikFactorHout(lrZ, betaC);
          for (std::size_t j = 0; j < 4; ++j) {
            // The axial part enters linearly and divided by the buckling factor, whereas the
            // section check above squares it.
            t[j] = buiging(j, 1, km) + std::fabs(vz.sN / (kcY * k * fc0));
            h[j] = buiging(j, km, 1) + std::fabs(vz.sN / (kcZ * k * fc0));
          }
          u.KnikY = *std::max_element(t.begin(), t.end());
          u.KnikZ = *std::max_element(h.begin(), h.end());
          // Only the axis whose value is u keeps its mark.
          for (std::size_t j = 0; j < 4; ++j)
            if (t[j] > unity) unity = t[j], u.KnikMaatgevend = {true, false};
          // Runs after the y loop with the raised unity, so z takes the mark only when one of its
          // fibres is strictly worse.
          for (std::size_t j = 0; j < 4; ++j)
            if (h[j] > unity) unity = h[j], u.KnikMaatgevend = {false, true};
        }
      }
    }
  }
  if (!EindigSpanningscontrole3d(unity)) return;

  // 9. The extremes and whether the fibre of each fails a check.
  double sMax = 0, sMin = 0;
  std::size_t jMax = 0, jMin = 0;
  ExtremenSpanningscontrole3d(vz.vezel, sMax, sMin, jMax, jMin);
  u.VezelMax = static_cast<int>(jMax) + 1, u.VezelMin = static_cast<int>(jMin) + 1;
  // Looks at one fibre, so a flag can be off while unity is above 1 through another fibre. The
  // values of the general method are not per fibre and do not enter.
  auto faalt = [&](std::size_t j) { return a[j] > 1 || t[j] > 1 || bb[j] > 1 || h[j] > 1; };
  u.SigmaMax = sMax, u.SigmaMin = sMin;
  u.VlagMax = faalt(jMax), u.VlagMin = faalt(jMin);
  u.Unity = unity;
}

}  // namespace

SpanningsControle3DUitkomst SpanningsControleInPunt3D(const Model& m, const Krachtsverdeling3D& v, int i,
                                                      const SpanningsControleOpties3D& opties) {
  const std::optional<PuntKrachten3D> k = KrachtenInPunt3D(v, i);
  if (!k) return {};
  return SpanningsControleOpPlaats3D(m, v, *k, opties);
}

// An exception gives a new outcome with only its message, so half-filled values of u do not reach
// the caller. A bar outside the model or an invalid distribution returns an outcome to which
// nothing was added.
SpanningsControle3DUitkomst SpanningsControleOpPlaats3D(const Model& m, const Krachtsverdeling3D& v,
                                                        const PuntKrachten3D& k, const SpanningsControleOpties3D& opties) {
  SpanningsControle3DUitkomst u;
  try {
    // 1. The forces at the place and the bar's section values.
    PuntGegevens g;
    g.b = v.Staaf;
    g.s = static_cast<std::size_t>(g.b - 1);
    // Must come before g.s is used as an index: for bar 0 the conversion above wraps to a huge
    // number.
    if (!StaafInModel(m, g.b) || !v.Geldig) return u;
    g.N = k.N, g.Mx = k.Mx, g.My = k.My, g.Mz = k.Mz;
    g.A = SE(m, g.b, SE3D::A);
    g.W = m.StEig.WeerstandsMom3D[g.s];
    g.ft = m.StEig.MaxMinSpanningen3D[g.s][0];
    g.fn = m.StEig.MaxMinSpanningen3D[g.s][1];
    if (g.My == 0 && g.Mz == 0) u.MaatgevendeControle = g.N > 0 ? 1 : g.N < 0 ? 2 : 0;
    // 2. The elastic or the timber check.
    if (!m.SpanningsControleEC5)
      ElastischeControle(m, v, k.x, opties, g, u);
    else
      HoutControle(m, v, opties, g, u);
  } catch (const std::exception& e) {
    SpanningsControle3DUitkomst fout;
    fout.Fout = e.what();
    return fout;
  }
  return u;
}

namespace {

/// The twist function of bar `staaf` in N and mm (lb and in) from the end twists that
/// `hoeken` gives (called only for a bar with warping), or none without warping.
template <class Hoeken>
Wringing3D WringingVanStaaf(const Model& m, const Resultaten3D& r, int staaf, Hoeken hoeken) {
  if (!StaafInModel(m, staaf)) return {};  // a bar the model does not hold has no warping
  const std::size_t s = static_cast<std::size_t>(staaf - 1);
  const bool vorm = !m.StEig.AndersGevormdType[s] &&
                    (m.StEig.EC3IofHDoorsnede[s] || m.StEig.EC3UVormigeDoorsnede[s]);
  // The bar's section and warping as the run took them (E after the timber rule).
  const std::optional<StaafGegevens3D> gegevens = StaafGegevensVan3D(m, r, staaf);
  if (!gegevens) return {};
  const char code = gegevens->opties.welvingZijde;
  const StaafDoorsnede3D& d = gegevens->doorsnede;
  const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m.Eenheden);
  // Tested before the bar is looked up in the results, so a bar without warping, or with unknown
  // unit factors, returns the default function and does not reach the exception below.
  if (!vorm || code == 'F' || code == 'f' || !(d.Iw > 0) || !f) return {};
  if (staaf < 1 || staaf > r.AantalStaven || static_cast<std::size_t>(staaf) > r.Geometrie.size())
    throw OngeldigeResultaatVraag3D("bar " + std::to_string(staaf) + " is not in the results");
  const std::array<double, 2> phi = hoeken(r.Geometrie[s].assen.x);
  const double fl = f->Lengte, fl2 = fl * fl, fl4 = fl2 * fl2;
  return WringingMetWelving(code, phi[0], phi[1], r.Geometrie[s].L * fl, d.E * f->Spanning, d.G * f->Spanning,
                            d.It * fl4, d.Iw * fl4 * fl2);
}

}  // namespace

Wringing3D WringingVoorControle3D(const Model& m, const Resultaten3D& r, int staaf, BelastingKeuze3D keuze) {
  // The end twists about the bar axis.
  return WringingVanStaaf(m, r, staaf, [&](const Vec3& x) {
    // Elements 3 to 5 and 9 to 11 are the rotations of the two ends; the product with the bar axis
    // leaves the twist.
    const std::array<double, 12> e = EindVerplaatsingen3D(m, r, staaf, keuze);
    return std::array<double, 2>{Dot(x, {e[3], e[4], e[5]}), Dot(x, {e[9], e[10], e[11]})};
  });
}

Wringing3D WringingModaal3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten& a, int staaf,
                            int mode, int richting, bool behouden) {
  const std::size_t j = static_cast<std::size_t>(mode - 1);
  if (mode < 1 || j >= a.Vormen.size() || j >= a.Factor.size() || richting < 0 || richting > 2) return {};
  const std::array<int, 2> knopen = StaafKnopenVan(m, staaf);
  for (int k : knopen)
    if (k < 1 || a.Vormen[j].size() < 6 * static_cast<std::size_t>(k)) return {};
  // The end twists: the local-x components of the mode's node rotations.
  return WringingVanStaaf(m, r, staaf, [&](const Vec3& x) {
    // The sign must go with that of the force lines: behouden true keeps the mode as it is, false
    // negates it.
    const double f = a.Factor[j][static_cast<std::size_t>(richting)] * (behouden ? 1 : -1);
    std::array<double, 2> phi{};
    for (std::size_t e = 0; e < 2; ++e) {
      // Six values per node, rotations last: node 4 starts at 18 and its rotations stand at 21, 22
      // and 23.
      const std::size_t o = 6 * static_cast<std::size_t>(knopen[e] - 1);
      phi[e] = f * Dot(x, {a.Vormen[j][o + 3], a.Vormen[j][o + 4], a.Vormen[j][o + 5]});
    }
    return phi;
  });
}

std::vector<StaafGeval3D> ModaleGevallen3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten& a,
                                           const Krachtsverdeling3D& v, BelastingKeuze3D keuze, int staaf) {
  std::vector<StaafGeval3D> gevallen;
  const int M = AantalModesAardbeving(a);
  for (Krachtsverdeling3D& d : ModaleVerdelingen3D(a, v, keuze)) {
    const int k = static_cast<int>(gevallen.size());  // (s·3 + richting)·M + mode − 1
    StaafGeval3D g;
    g.Verdeling = std::move(d);
    // Takes the element index apart: with M = 3, k = 16 gives mode 16 % 3 + 1 = 2, direction 16 /
    // 3 % 3 = 2 and 16 / 9 = 1, the negated forces.
    g.Wringing = WringingModaal3D(m, r, a, staaf, k % M + 1, k / M % 3, k / (3 * M) == 0);
    gevallen.push_back(std::move(g));
  }
  return gevallen;
}

std::vector<double> TussenPlaatsen3D(const Krachtsverdeling3D& v) {
  std::vector<double> x;
  x.reserve(v.TussenPunten.size());
  for (const Krachtsverdeling3D::TussenPunt& t : v.TussenPunten) x.push_back(t.x);
  return x;
}

// Adds one entry per member, also for a factor of 0 or the earthquake case, whose entry gets no
// distribution. Combinatie relies on this: it uses the position in leden as the index into this
// list.
std::vector<StaafGeval3D> CombinatieBasisGevallen3D(const Model& m, const Resultaten3D& r,
                                                    const std::vector<CombinatieLid>& leden, int staaf, int n,
                                                    const std::vector<double>& plaatsen) {
  std::vector<StaafGeval3D> gevallen;
  for (const CombinatieLid& lid : leden) {
    StaafGeval3D g;
    if (lid.factor != 0 && !IsAardbevingsGeval(m, lid.geval)) {
      const BelastingKeuze3D basis = BelastingKeuze3D::Basis(lid.geval);
      g.Verdeling = KrachtsverdelingOpPlaatsen3D(m, r, staaf, lid.geval, n, plaatsen);
      if (g.Verdeling.Geldig) g.Wringing = WringingVoorControle3D(m, r, staaf, basis);
    }
    gevallen.push_back(std::move(g));
  }
  return gevallen;
}

ElastischeControle3D::ElastischeControle3D(const Model& m, const Resultaten3D& r, std::vector<double> alfaCr,
                                           std::vector<double> alfaCrComb, int taal)
    : m_(m), r_(r), alfaCr_(std::move(alfaCr)), alfaCrComb_(std::move(alfaCrComb)), taal_(taal) {}

// Case 3 reads element 2. A number outside the table gives −1, which the timber check reads as no
// value known.
double ElastischeControle3D::AlfaCr(BelastingKeuze3D keuze) const {
  const std::vector<double>& t = keuze.BasisBelastingGekozen ? alfaCr_ : alfaCrComb_;
  if (keuze.Nummer < 1 || static_cast<std::size_t>(keuze.Nummer) > t.size()) return -1;
  return t[static_cast<std::size_t>(keuze.Nummer - 1)];
}

namespace {

// The stresses and the unity check of a new answer are 0, not empty, so they must be emptied here;
// otherwise a failed point would look like an unloaded one.
PuntAntwoord3D NietBeschikbaar(std::string fout) {
  PuntAntwoord3D a;
  a.SigmaMax.reset(), a.SigmaMin.reset(), a.Unity.reset();
  a.Fout = std::move(fout);
  return a;
}

}  // namespace

// Reads the forces from v and not from q, since v may be a mode line or a base case while q
// carries the forces of the distribution asked about. q.Tussen must therefore mean the same place
// in v, and α_cr follows keuze, not q.Keuze.
PuntAntwoord3D ElastischeControle3D::Punt(const Krachtsverdeling3D& v, const PuntVraag3D& q, BelastingKeuze3D keuze,
                                          const Wringing3D& w) const {
  SpanningsControleOpties3D o;
  o.KnikControle = m_.KnikControleElastisch;
  o.AlfaCr = AlfaCr(keuze);
  o.Wringing = w;
  const std::optional<PuntKrachten3D> k = KrachtenInPunt3D(v, q.Punt, q.Tussen, q.Na);
  const SpanningsControle3DUitkomst u = k ? SpanningsControleOpPlaats3D(m_, v, *k, o) : SpanningsControle3DUitkomst{};
  PuntAntwoord3D a;
  a.SigmaMax = u.SigmaMax, a.SigmaMin = u.SigmaMin, a.Unity = u.Unity;
  a.VlagMax = u.VlagMax, a.VlagMin = u.VlagMin;
  a.KnikKip[0] = u.KnikMaatgevend[0], a.KnikKip[1] = u.KnikMaatgevend[1];
  a.MaatgevendeControle = u.MaatgevendeControle;
  a.StaafLengteOmgerekend = u.StaafLengteOmgerekend;
  a.KnikLengteVerhouding = u.KnikLengteVerhouding;
  a.Fout = u.Fout;
  return a;
}

// An exception on one of the roads becomes a point without values that carries its message. With
// earthquake loading off, a combination is checked like a base case, on its own summed
// distribution.
PuntAntwoord3D ElastischeControle3D::Controleer(const PuntVraag3D& q) const {
  if (!q.Verdeling) return NietBeschikbaar({});
  try {
    if (m_.Aardbeving.Ingeschakeld) {
      if (q.Keuze.BasisBelastingGekozen && IsAardbevingsGeval(m_, q.Keuze.Nummer)) return Aardbevingsgeval(q);
      if (!q.Keuze.BasisBelastingGekozen) return Combinatie(q);
    }
    // The twist function is formed once per bar and case.
    if (wringingStaaf_ != q.Staaf || wringingKeuze_.BasisBelastingGekozen != q.Keuze.BasisBelastingGekozen ||
        wringingKeuze_.Nummer != q.Keuze.Nummer) {
      // Bars count from 1, so if forming the function throws, this key matches no later question
      // and the old function is not taken for the new bar.
      wringingStaaf_ = 0;
      wringing_ = WringingVoorControle3D(m_, r_, q.Staaf, q.Keuze);
      wringingStaaf_ = q.Staaf, wringingKeuze_ = q.Keuze;
    }
    return Punt(*q.Verdeling, q, q.Keuze, wringing_);
  } catch (const std::exception& e) {
    return NietBeschikbaar(e.what());
  }
}

ModaleCombinatie3D ElastischeControle3D::Modaal(const PuntVraag3D& q, int geval, PuntAntwoord3D& details) const {
  const AardbevingResultaten* a = Aardbeving();
  if (!PastBijAardbeving(r_, a)) {
    ModaleCombinatie3D c;
    c.Fout = GeenAardbevingsResultaten(taal_);
    return c;
  }
  const BelastingKeuze3D keuze = BelastingKeuze3D::Basis(geval);
  const Krachtsverdeling3D& v = *q.Verdeling;
  const std::vector<double> plaatsen = TussenPlaatsen3D(v);
  // The special places belong to the key because q.Tussen is an index into those of the kept
  // lines; another case on the same bar can have other places.
  if (modaalBron_ != a || modaalStaaf_ != q.Staaf || modaalN_ != v.AantalPuntenPerStaaf || modaalPlaatsen_ != plaatsen) {
    modaalBron_ = nullptr;
    modaal_ = ModaleGevallen3D(m_, r_, *a, v, keuze, q.Staaf);
    modaalBron_ = a, modaalStaaf_ = q.Staaf, modaalN_ = v.AantalPuntenPerStaaf, modaalPlaatsen_ = plaatsen;
  }
  const int M = AantalModesAardbeving(*a);
  double grootste = -1;
  bool vlagMax = false, vlagMin = false;
  ModaleCombinatie3D c = CombineerModaalInPunt3D(*a, true, [&](int s, int d, int mode) {
    const std::size_t k = static_cast<std::size_t>((s * 3 + d) * M + mode - 1);
    const PuntAntwoord3D u = Punt(modaal_[k].Verdeling, q, keuze, modaal_[k].Wringing);
    vlagMax = vlagMax || u.VlagMax, vlagMin = vlagMin || u.VlagMin;
    if (u.Unity && *u.Unity > grootste) grootste = *u.Unity, details = u;
    return ModaleWaarden3D{u.SigmaMax, u.SigmaMin, u.Unity, u.Fout};
  });
  // Set after the loop, because details comes from the one mode with the largest unity check and
  // the flags from all of them.
  details.VlagMax = vlagMax, details.VlagMin = vlagMin;
  return c;
}

PuntAntwoord3D ElastischeControle3D::Aardbevingsgeval(const PuntVraag3D& q) const {
  PuntAntwoord3D a;
  // Fills a from the governing mode, such as its buckling marks and length factors; the lines
  // below replace the stresses and the unity check by the combined ones.
  const ModaleCombinatie3D c = Modaal(q, q.Keuze.Nummer, a);
  if (!c.Beschikbaar) return NietBeschikbaar(c.Fout);
  a.SigmaMax = c.SigmaMax, a.SigmaMin = c.SigmaMin, a.Unity = c.Unity;
  a.BereikMax = c.BereikMax, a.BereikMin = c.BereikMin;
  a.Fout.clear();
  return a;
}

PuntAntwoord3D ElastischeControle3D::Combinatie(const PuntVraag3D& q) const {
  const std::vector<CombinatieLid> leden = CombinatieLedenVan(m_, q.Keuze.Nummer);
  const int n = q.Verdeling->AantalPuntenPerStaaf;
  // 1. The distributions and twist functions of the ordinary base cases, once per bar, at
  //    the combination's special places.
  const std::vector<double> plaatsen = TussenPlaatsen3D(*q.Verdeling);
  if (combStaaf_ != q.Staaf || combNummer_ != q.Keuze.Nummer || combN_ != n || combPlaatsen_ != plaatsen) {
    combStaaf_ = 0;
    basisGevallen_ = CombinatieBasisGevallen3D(m_, r_, leden, q.Staaf, n, plaatsen);
    combStaaf_ = q.Staaf, combNummer_ = q.Keuze.Nummer, combN_ = n, combPlaatsen_ = plaatsen;
  }
  // 2. Factor times the result of each base case, summed. The earthquake case joins the
  //    sum with the size of its factor: its modal results are magnitudes.
  double sMax = 0, sMin = 0, unity = 0, grootste = -1;
  PuntAntwoord3D details;
  bool vlagMax = false, vlagMin = false;
  for (std::size_t j = 0; j < leden.size(); ++j) {
    const double f = leden[j].factor;
    // Skipped before the validity test, so a member with factor 0 cannot make the combination
    // unavailable.
    if (f == 0) continue;
    PuntAntwoord3D u;
    double term = 0;
    if (IsAardbevingsGeval(m_, leden[j].geval)) {
      const ModaleCombinatie3D c = Modaal(q, leden[j].geval, u);
      if (!c.Beschikbaar) return NietBeschikbaar(c.Fout);
      sMax += std::fabs(f) * c.SigmaMax;
      sMin -= std::fabs(f) * c.SigmaMin;
      term = std::fabs(f) * c.Unity;
    } else {
      const StaafGeval3D& g = basisGevallen_[j];
      if (!g.Verdeling.Geldig) return NietBeschikbaar("a base case of the combination cannot be formed");
      u = Punt(g.Verdeling, q, BelastingKeuze3D::Basis(leden[j].geval), g.Wringing);
      if (!u.Unity || !u.SigmaMax || !u.SigmaMin) return NietBeschikbaar(u.Fout);
      // A negative factor turns the extremes round: f = −1.5 with stresses 100 and −40 adds 60 to
      // sMax and −150 to sMin.
      sMax += f * (f > 0 ? *u.SigmaMax : *u.SigmaMin);
      sMin += f * (f > 0 ? *u.SigmaMin : *u.SigmaMax);
      term = std::fabs(f) * *u.Unity;
    }
    unity += term;
    vlagMax = vlagMax || u.VlagMax, vlagMin = vlagMin || u.VlagMin;
    // The details come from the member with the largest factored unity check, while unity is the
    // sum: 1.35·0.4 + 1.5·0.3 = 0.54 + 0.45 = 0.99, with the details of the first.
    if (term > grootste) grootste = term, details = u;
  }
  // Without members that count, these sums are all 0 and the point is still available.
  details.SigmaMax = sMax, details.SigmaMin = sMin, details.Unity = unity;
  details.VlagMax = vlagMax, details.VlagMin = vlagMin;
  details.Fout.clear();
  return details;
}
