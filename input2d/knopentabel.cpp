#include "input2d/knopentabel.h"

#include <algorithm>

#include "core/format.h"
#include "core/model.h"
#include "core/nummering.h"
#include "core/opleggingen2d.h"
#include "core/tabelcellen.h"

std::string CoordinaatTekst(double x) { return FormatFloat(Formaat00000E00, x); }

void OpenKnopenTabel(Model& m) {
  // 1. A new model starts with two nodes at the origin.
  if (m.AantalKnopen < 1) {
    m.AantalKnopen = 0;
    m.KnoopCoordinaten.clear();
    TussenVoegenKnoop(m, 1);
    TussenVoegenKnoop(m, 2);
  }
  // 2. Rows for every node in the tables the table and its insert and delete move.
  const std::size_t n = static_cast<std::size_t>(m.AantalKnopen);
  if (m.KnoopCoordinaten.size() < n) m.KnoopCoordinaten.resize(n, std::vector<double>(2, 0.0));
  for (auto& c : m.KnoopCoordinaten)
    if (c.size() < 2) c.resize(2, 0.0);
  if (m.ProgrammaModus == "Kalvo2D") TellenOpleggingen(m);
  if (m.RolOplegging.size() < n + 1) m.RolOplegging.resize(n + 1, false);
  if (m.RolHoek.size() < n + 1) m.RolHoek.resize(n + 1, VrijeWaarde);
}

bool SchrijfCoordinaatCel(Model& m, int knoop, int kolom, const std::string& tekst) {
  double x = 0;
  if (knoop < 1 || knoop > m.AantalKnopen || (kolom != KolomX && kolom != KolomY)) return false;
  if (!LeesGetalCel(tekst, x)) return false;
  auto& rij = m.KnoopCoordinaten.at(static_cast<std::size_t>(knoop - 1));
  if (rij.size() < 2) rij.resize(2, 0.0);
  rij[static_cast<std::size_t>(kolom - 1)] = x;
  return true;
}

std::string CoordinaatCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst) {
  double x = 0;
  if (LeesGetalCel(tekst, x)) return {};
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

bool KnoopAanStaaf(const Model& m, int knoop) {
  const std::size_t aantal = std::min<std::size_t>(m.StaafKnopen.size(), static_cast<std::size_t>(std::max(m.AantalStaven, 0)));
  for (std::size_t b = 0; b < aantal; ++b)
    if (m.StaafKnopen[b][0] == knoop || m.StaafKnopen[b][1] == knoop) return true;
  return false;
}

int ZetAantalKnopen(Model& m, int n) {
  n = std::max(n, 1);
  while (m.AantalKnopen < n) TussenVoegenKnoop(m, m.AantalKnopen + 1);
  while (m.AantalKnopen > n) {
    if (KnoopAanStaaf(m, m.AantalKnopen)) return m.AantalKnopen;
    VerwijderenKnoop(m, m.AantalKnopen);
  }
  return 0;
}

std::vector<std::pair<int, int>> GelijkeKnopen(const Model& m) {
  std::vector<std::pair<int, int>> paren;
  const int n = std::min<int>(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));
  for (int k = 1; k <= n; ++k)
    for (int l = k + 1; l <= n; ++l) {
      const auto& a = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
      const auto& b = m.KnoopCoordinaten[static_cast<std::size_t>(l - 1)];
      if (a.size() >= 2 && b.size() >= 2 && a[0] == b[0] && a[1] == b[1]) paren.push_back({k, l});
    }
  return paren;
}

void KeerYOm(Model& m) {
  const std::size_t n = std::min<std::size_t>(m.KnoopCoordinaten.size(), static_cast<std::size_t>(std::max(m.AantalKnopen, 0)));
  for (std::size_t k = 0; k < n; ++k)
    if (m.KnoopCoordinaten[k].size() >= 2) m.KnoopCoordinaten[k][1] = -m.KnoopCoordinaten[k][1];
}
