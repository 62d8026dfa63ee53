#include "influencelines/invloedsordinaten2d.h"

#include <algorithm>
#include <cmath>

#include "core/houtfactor.h"
#include "core/modeltabellen.h"
#include "core/opleggingen2d.h"
#include "core/staafgeometrie.h"
#include "core/tabelelement.h"
#include "influencelines/invloedslijnmodel2d.h"

namespace {

/// The deflection line of one bar of the calculation's model in one case.
struct Kubiek {
  double L = 0, wI = 0, phiI = 0, a2 = 0, a3 = 0;
  double Op(double x) const { return wI + phiI * x + a2 * x * x + a3 * x * x * x; }
};

/// The bar's end at node I (node J) is hinged or sprung in bending: its rotation is not
/// its node's.
bool Losgelaten(const Model& k, int staaf, const std::vector<int>& scharnierCode) {
  const auto a = Aansluiting2D(k, staaf);
  const auto los = [](double s) { return !IsVrijeWaarde(s) && s < StijfGrens; };
  return los(a[0]) || los(a[2]) || scharnierCode[static_cast<std::size_t>(staaf - 1)] != 0;
}

Kubiek KubiekVan(const Model& k, int staaf, const std::vector<double>& u, const std::array<double, 2>* eindJ) {
  const StaafEinden2D e = StaafEindenEnLengte2D(k, staaf, Excentriciteit::Met);
  const double cs = e.Cos(), sn = e.Sin();
  std::vector<double> exc = Elem(k.Excentriciteiten, static_cast<std::size_t>(staaf - 1));
  exc.resize(4, 0.0);
  const bool metExc = Excentriciteiten2DAanwezig(k);
  auto einde = [&](int knoop, double ex, double ey, double& w, double& phi) {
    const std::size_t q = 3 * static_cast<std::size_t>(knoop - 1);
    phi = Elem(u, q + 2);
    // The offset end moves with its node as a rigid arm.
    const double ux = Elem(u, q) - (metExc ? phi * ey : 0.0), uy = Elem(u, q + 1) + (metExc ? phi * ex : 0.0);
    w = -sn * ux + cs * uy;
  };
  Kubiek c;
  c.L = e.Lengte;
  double wJ = 0, phiJ = 0;
  einde(e.KnoopI, exc[0], exc[1], c.wI, c.phiI);
  einde(e.KnoopJ, exc[2], exc[3], wJ, phiJ);
  if (!(c.L > 0)) return c;
  const double L = c.L;
  if (eindJ) {
    // EI·w'' = m(x) = M_J + V_J·(L − x) = a + b·x; w(0) = w_I, w(L) = w_J.
    double E = SE(k, staaf, SE2D::E);
    if (k.SpanningsControleEC5) E /= GammaMHout(k, staaf);
    const double EI = E * SE(k, staaf, SE2D::I);
    if (EI > 0) {
      const double a = ((*eindJ)[1] + (*eindJ)[0] * L) / EI, b = -(*eindJ)[0] / EI;
      c.a2 = a / 2;
      c.a3 = b / 6;
      c.phiI = (wJ - c.wI - c.a2 * L * L - c.a3 * L * L * L) / L;
      return c;
    }
  }
  c.a2 = 3 * (wJ - c.wI) / (L * L) - (2 * c.phiI + phiJ) / L;
  c.a3 = -2 * (wJ - c.wI) / (L * L * L) + (c.phiI + phiJ) / (L * L);
  return c;
}

bool IsPrismatisch(const Model& m, int b) {
  const auto& p = m.StEig.PrismatischeStaaf;
  return static_cast<std::size_t>(b) < p.size() ? p[b] : true;
}

}  // namespace

double LengteOrigineel2D(const InvloedslijnModel2D& im, int staaf) {
  // The entered geometry always with its offsets.
  const StaafEinden2D e = StaafEindenEnLengte2D(im.origineel, staaf, Excentriciteit::Met);
  return e.Lengte;
}

InvloedsOrdinaten2D BerekenInvloedsOrdinaten2D(const InvloedslijnModel2D& im, const KnoopVerplaatsingenGlobaal& u,
                                               int lijn, const EindKrachtenJ2D& eind) {
  const Model& k = im.uitgebreid;
  std::vector<int> scharnierCode(static_cast<std::size_t>(k.AantalStaven), 0);
  for (const auto& sc : TelOpleggingen2D(k).ScharnierStaven)
    if (sc[0] >= 1 && sc[0] <= k.AantalStaven) scharnierCode[static_cast<std::size_t>(sc[0] - 1)] = sc[1];
  const int S0 = im.origineel.AantalStaven;
  InvloedsOrdinaten2D ord(static_cast<std::size_t>(S0),
                          std::vector<std::array<float, 3>>(kInvloedsPunten, {0.0f, 0.0f, 0.0f}));
  for (int b = 1; b <= S0; ++b) {
    const auto& seg = im.segmenten[static_cast<std::size_t>(b - 1)];
    for (int q = 0; q < 3; ++q) {
      const std::size_t geval = 3 * static_cast<std::size_t>(lijn - 1) + static_cast<std::size_t>(q);
      if (geval >= u.size()) continue;
      std::vector<Kubiek> c;
      double totaal = 0;
      for (int s : seg) {
        const bool metMoment = geval < eind.size() && static_cast<std::size_t>(s - 1) < eind[geval].size() &&
                               IsPrismatisch(k, s) && Losgelaten(k, s, scharnierCode);
        c.push_back(KubiekVan(k, s, u[geval], metMoment ? &eind[geval][static_cast<std::size_t>(s - 1)] : nullptr));
        totaal += c.back().L;
      }
      // One common step along the whole entered bar; each point on the segment that holds it.
      const double stap = totaal / (kInvloedsPunten - 1);
      std::size_t i = 0;
      double begin = 0;
      for (int p = 0; p < kInvloedsPunten; ++p) {
        const double x = p == kInvloedsPunten - 1 ? totaal : p * stap;
        while (i + 1 < c.size() && x > begin + c[i].L) begin += c[i++].L;
        ord[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] =
            static_cast<float>(c[i].Op(std::min(x - begin, c[i].L)));
      }
    }
  }
  return ord;
}
