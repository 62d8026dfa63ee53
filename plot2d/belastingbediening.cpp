/*
 * Turns node extents, arrow positions and typed text into magnification factors for the 2D view
 * and composes its tab texts; only AanpassingPijl carries state from one click to the next.
 */
#include "plot2d/belastingbediening.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

bool NietLineairModel2D(const Model& m) { return NietLineair2D(m); }

double StartVergrotingEigenTrillingen(const Model& m) {
  double minX = 1e35, minY = 1e35, maxX = -1e35, maxY = -1e35;
  for (int n = 0; n < m.AantalKnopen && n < static_cast<int>(m.KnoopCoordinaten.size()); ++n) {
    const auto& k = m.KnoopCoordinaten[n];
    if (k.size() < 2) continue;
    minX = std::min(minX, k[0]), maxX = std::max(maxX, k[0]);
    minY = std::min(minY, k[1]), maxY = std::max(maxY, k[1]);
  }
  if (minX > maxX) return 1;
  const double d = std::hypot(maxX - minX, maxY - minY);
  // Rounded as the platform rounds: halves to the even neighbour.
  const double v = std::nearbyint(0.05 * d);
  // Nodes spanning 30 by 40 give d = 50 and 0.05 × 50 = 2.5, which rounds to 2.
  return std::max(1.0, v);
}

double VergrotingVanPijl(int positie, double basis) {
  const double f = (1 - (14.0 - positie) / 15) * basis;
  return f > 0 ? f : 0.001;
}

double AanpassingPijl::Klik(int p) {
  // The base changes before the factor is taken, so the sixth click already uses the new one: six
  // clicks upward from Basis 1, ending at p = 14, return 2. An unchanged position halves.
  if (++Teller > 5) {
    Teller = 0;
    Basis = VorigePositie < p ? Basis * 2 : Basis / 2;
  }
  const double a = VergrotingVanPijl(p, Basis);
  VorigePositie = p;
  return a;
}

bool LeesVergroting(const std::string& tekst, double& waarde) {
  double v = 0;
  if (!LeesGetalCel(tekst, v)) return false;
  waarde = v;
  return true;
}

std::string TabTekstGeval(int n, bool basis, int taalOffset) {
  return TResourceLocalizer::Tekst(taalOffset, basis ? 1399 : 9224) + std::to_string(n);
}
