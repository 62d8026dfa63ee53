#include "checks/controleinvoerhulp.h"

#include <cmath>

#include "core/format.h"
#include "core/instellingen.h"
#include "checks/invoerfouten.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/shell.h"

namespace controleinvoer {

std::string Melder::T(int positie) const {
  return TResourceLocalizer::Tekst(instellingen.TaalOffset, positie);
}

std::string Melder::Getal(long long i, int breedte) { return StrInt(i, breedte); }

void Melder::Fout(const std::string& regel) {
  MeldingInvoerFout(shell, regel);
  fout = true;
}

void Melder::Waarschuwing(const std::string& regel) { MeldingInvoerFout(shell, regel); }

double Waarde(const std::vector<std::vector<double>>& tabel, long long rij, long long kolom) {
  return Elem(Elem(tabel, Idx(rij)), Idx(kolom));
}

bool GeldigeEindknopen(const Model& m, int staaf) {
  for (int einde : {0, 1}) {
    const int k = StaafKnopenVan(m, staaf)[static_cast<std::size_t>(einde)];
    if (k < 1 || k > m.AantalKnopen) return false;
  }
  return true;
}

void BepaalCoordinaatToleranties(const Model& m, double& tolX, double& tolY, double& tolZ,
                                 bool tweeD) {
  auto tolerantie = [&](long long as) {
    double grootste = -1e39, kleinste = 1e39;
    for (long long k = 0; k < m.AantalKnopen; ++k) {
      const double c = Waarde(m.KnoopCoordinaten, k, as);
      if (c > grootste) grootste = c;
      if (c < kleinste) kleinste = c;
    }
    return std::fabs(grootste - kleinste) / 1000.0;
  };
  tolX = tolerantie(0);
  tolY = tolerantie(1);
  if (!tweeD) tolZ = tolerantie(2);
}

void MeldSamenvallendeKnopen(const Model& m, Melder& melder, bool tweeD) {
  double tolX = 0, tolY = 0, tolZ = 0;
  BepaalCoordinaatToleranties(m, tolX, tolY, tolZ, tweeD);
  const int n = m.AantalKnopen;
  // The coordinates once, as a flat table: the pair loop is the costly part of the checks.
  const int assen = tweeD ? 2 : 3;
  std::vector<double> c(static_cast<std::size_t>(n > 0 ? n : 0) * assen);
  for (int k = 0; k < n; ++k)
    for (int a = 0; a < assen; ++a)
      c[static_cast<std::size_t>(k) * assen + a] = Waarde(m.KnoopCoordinaten, k, a);
  bool gevonden = false;
  for (int i = 0; i < n; ++i) {
    const double* p = &c[static_cast<std::size_t>(i) * assen];
    for (int j = i + 1; j < n; ++j) {
      const double* q = &c[static_cast<std::size_t>(j) * assen];
      if (std::fabs(p[0] - q[0]) <= tolX && std::fabs(p[1] - q[1]) <= tolY &&
          (tweeD || std::fabs(p[2] - q[2]) <= tolZ)) {
        melder.Fout(melder.T(1446) + Melder::Getal(i + 1) + melder.T(1447) + Melder::Getal(j + 1) +
                    melder.T(1448));
        gevonden = true;
      }
    }
  }
  if (gevonden) melder.Fout(melder.T(1449));
}

bool RichtingVerschilInLijnStaven(const std::vector<int>& combStaaf, int aantal,
                                  const std::function<bool(int)>& orientatie) {
  if (aantal < 2) return false;
  bool verschil = false;
  bool richting = false;  // of the most recent run: set by its first bar
  std::vector<int> run;
  auto sluit = [&] {
    for (int b : run)
      if (orientatie(b) != richting) verschil = true;
    run.clear();
  };
  for (int k = 1; k <= aantal - 1; ++k) {
    if (Elem(combStaaf, Idx(k - 1)) > 0) {
      if (run.empty()) richting = orientatie(k);
      run.push_back(k);
    } else {
      sluit();
    }
  }
  sluit();
  if (Elem(combStaaf, Idx(aantal - 1)) > 0 && orientatie(aantal) != richting) verschil = true;
  return verschil;
}

}  // namespace controleinvoer
