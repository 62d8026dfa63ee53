/*
 * Draws one mode shape of a 2D frame over its undeformed geometry. PlotEigenvorm2D first lets
 * TekenGeometrie2D draw the frame and settle the scale held by the Tekenaar2D, then writes the
 * heading and hands the mode to TekenEigenvormLijnen2D, which relies on that scale when it is
 * called by itself. For each part of a bar the mode values of the two end nodes become ten
 * displacements in EigenvormPunten2D, and these are magnified and added to the undeformed points.
 * Modes count from 1, but EigenWaarden is read at mode - 1 and EigenVormen at mode itself.
 */
#include "draw2d/eigenvormplot2d.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "draw2d/vervormingsplot2d.h"
#include "dynamics/eigenfrequenties.h"
#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

std::string EpT(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

constexpr const char* kFormaat00000E00 = " 0.00000E+00;-0.00000E+00";

/// The mode values of node n (1-based) in mode `mode`; zero for a node the results lack.
std::array<double, 3> EpKnoop(const EigenResultaten& e, int mode, int n) {
  // The mode is not checked here, so the caller must have done it. Nodes and their three values
  // are read at their own 1-based index; entry 0 is passed over.
  const auto& v = e.EigenVormen[static_cast<std::size_t>(mode)];
  if (n < 1 || static_cast<std::size_t>(n) >= v.size()) return {0, 0, 0};
  const auto& a = v[static_cast<std::size_t>(n)];
  return {a[1], a[2], a[3]};
}

}  // namespace

std::array<std::array<double, 2>, 10> EigenvormPunten2D(double L, double c, double s, const std::array<double, 3>& I,
                                                        const std::array<double, 3>& J) {
  // Turns the end values into the bar's own axes, u along it and v across it. For a bar pointing
  // straight up (c = 0, s = 1) a node moving by (1, 0) gets u = 0 and v = -1.
  const double vI = -s * I[0] + c * I[1], vJ = -s * J[0] + c * J[1];
  const double uI = c * I[0] + s * I[1], uJ = c * J[0] + s * J[1];
  const double a0 = vI, a1 = I[2];
  double a2 = 0, a3 = 0, du = 0;
  if (L != 0) {
    // The cubic must meet v and the rotation at both ends. With L = 2, v going from 0 to 1 and no
    // end rotations, a3 = -0.25 and a2 = 0.75, so v(2) = 3 - 2 = 1 with slope 3 - 3 = 0. For L = 0
    // the coefficients stay 0 and nothing is divided.
    a3 = -2 * ((vJ - vI) - L * (I[2] + J[2]) / 2) / (L * L * L);
    a2 = ((J[2] - I[2]) - 3 * a3 * L * L) / (2 * L);
    du = (uJ - uI) / L;
  }
  std::array<std::array<double, 2>, 10> p{};
  for (int k = 0; k < 10; ++k) {
    const double x = k * L / 9;
    const double v = a0 + a1 * x + a2 * x * x + a3 * x * x * x, u = uI + du * x;
    p[static_cast<std::size_t>(k)] = {c * u - s * v, s * u + c * v};
  }
  return p;
}

double EigenLengteFactor2D(const Model& m) {
  // Length code 2 has two meanings: it gives 12 when the first unit code is 0 and 0.001 otherwise.
  if (m.Eenheden[0] == 0) return m.Eenheden[1] == 2 ? 12.0 : 1.0;
  return (m.Eenheden[1] == 2 || m.Eenheden[1] == 4) ? 0.001 : 1.0;
}

std::vector<std::string> EigenvormKopRegels2D(double lambda, bool emacht, int taal) {
  // Written as a negation so that NaN also ends here, before the division. A λ of 0.04 gives ω =
  // √25 = 5 rad/s and f = 5 / 2π ≈ 0.796 Hz.
  if (!(lambda > 0)) return {EpT(taal, 4334)};
  const double a = std::abs(lambda), omega = std::sqrt(1 / a), f = omega / (2 * std::numbers::pi);
  auto fmt = [emacht](double x, int w, int d) { return emacht ? FormatFloat(kFormaat00000E00, x) : StrFixed(x, w, d); };
  return {EpT(taal, 558) + std::string(7, ' ') + fmt(a, 12, 9), EpT(taal, 4638) + "= " + fmt(omega, 10, 6) + " [rad/s]",
          EpT(taal, 559) + std::string(9, ' ') + fmt(f, 12, 9) + " [Hz]"};
}

void EigenvormAnimatie2D::Volgende() {
  k += terug ? -1 : 1;
  // The step past the end is undone in the same call, so k stays within -10 to 10 between calls.
  if (k == 11) terug = true, k = 10;
  if (k == -11) terug = false, k = -10;
}

void TekenEigenvormLijnen2D(const Model& m, const EigenResultaten& e, Tekenaar2D& t, int mode, double vergroting,
                            bool gezoemd) {
  if (mode < 1 || static_cast<std::size_t>(mode) >= e.EigenVormen.size())
    throw std::out_of_range("mode " + std::to_string(mode) + " is not in the results");
  const double fL = EigenLengteFactor2D(m);
  t.ModelGebied(gezoemd);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto [nI, nJ] = m.StaafKnopen[static_cast<std::size_t>(b - 1)];
    if (nI < 1 || nJ < 1 || nI > m.AantalKnopen || nJ > m.AantalKnopen) continue;
    const auto& cI = m.KnoopCoordinaten[static_cast<std::size_t>(nI - 1)];
    const auto& cJ = m.KnoopCoordinaten[static_cast<std::size_t>(nJ - 1)];
    const double L = std::hypot(cJ[0] - cI[0], cJ[1] - cI[1]);
    if (L == 0) continue;
    const double c = (cJ[0] - cI[0]) / L, s = (cJ[1] - cI[1]) / L;
    // Through the inner points of a bar the analysis divided: a cubic on every part, each
    // drawn with fewer segments the more parts there are (nine in all at least).
    std::vector<std::pair<double, int>> door{{0.0, nI}};
    if (const StaafDeling* d = e.EigenVormen.Deling(b - 1))
      for (std::size_t i = 0; i < d->knopen.size() && i < d->plaats.size(); ++i) door.push_back({d->plaats[i], d->knopen[i]});
    door.push_back({1.0, nJ});
    const std::size_t stukken = door.size() - 1;
    // A part gets 9 / stap segments, and stap must divide 9 for the last one to end at point 9.
    // Two parts give 18 segments, three give 9 and eight give 24.
    const int stap = stukken >= 9 ? 9 : stukken >= 3 ? 3 : 1;
    for (std::size_t k = 0; k < stukken; ++k) {
      const auto [a0, knoopA] = door[k];
      const auto [a1, knoopB] = door[k + 1];
      // Only the length for the cubic is scaled by fL, because rotation times length has to come
      // out in the unit of the displacements.
      const auto p = EigenvormPunten2D((a1 - a0) * L * fL, c, s, EpKnoop(e, mode, knoopA), EpKnoop(e, mode, knoopB));
      auto punt = [&](int i) {
        // Here x is a fraction of the whole bar while i counts within the part: point 3 of a part
        // from 0.25 to 0.5 lies at 0.333.
        const double x = a0 + (a1 - a0) * i / 9.0;
        return std::array<double, 2>{cI[0] + vergroting * p[static_cast<std::size_t>(i)][0] + x * (cJ[0] - cI[0]),
                                     cI[1] + vergroting * p[static_cast<std::size_t>(i)][1] + x * (cJ[1] - cI[1])};
      };
      for (int i = 0; i < 9; i += stap) {
        const auto a = punt(i), z = punt(i + stap);
        t.TekenLijnWereld(a[0], a[1], z[0], z[1]);
      }
    }
  }
}

EigenvormPlotUitkomst2D PlotEigenvorm2D(const Model& m, const EigenResultaten* e, Tekenaar2D& t, TekenOpties2D frame,
                                        const EigenvormPlotOpties2D& o) {
  EigenvormPlotUitkomst2D uit;
  const int taal = o.taalOffset;
  frame.venster = 2;
  frame.tekenModus = 2;
  frame.titel = EpT(taal, 2036);
  uit.frame = TekenGeometrie2D(m, t, frame);
  const double W = t.W(), H = t.H();
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte() - 2, kleuren::Zwart, true);
  t.SchrijfTekst(RondPixel(0.48 * W), RondPixel(0.02 * H), EpT(taal, 2037) + StrInt(o.mode, 2));
  // The null test must come first. The two size tests differ because one list is read at mode - 1
  // and the other at mode.
  if (!e || o.mode < 1 || static_cast<std::size_t>(o.mode) > e->EigenWaarden.size() ||
      static_cast<std::size_t>(o.mode) >= e->EigenVormen.size()) {
    uit.meldingen.push_back(EpT(taal, 9421));
    SchrijfPlotMeldingen2D(t, uit.meldingen);
    return uit;
  }
  t.ZetLettertype(t.FontGrootte() - 3, kleuren::Zwart, true);
  const auto regels = EigenvormKopRegels2D(e->EigenWaarden[static_cast<std::size_t>(o.mode - 1)], o.emacht, taal);
  // One height per heading line; EigenvormKopRegels2D returns at most three, and a fourth would
  // need an entry here.
  const double ys[] = {0.05, 0.07, 0.09};
  for (std::size_t i = 0; i < regels.size(); ++i) t.SchrijfTekst(RondPixel(0.48 * W), RondPixel(ys[i] * H), regels[i]);
  try {
    t.ZetPen(kleuren::Blauw);
    TekenEigenvormLijnen2D(m, *e, t, o.mode, o.vergroting, o.gezoemd);
  } catch (const std::exception& x) {
    uit.meldingen.push_back(std::string(typeid(x).name()) + EpT(taal, 4940) + x.what() + "(114)");
  }
  SchrijfPlotMeldingen2D(t, uit.meldingen);
  return uit;
}
