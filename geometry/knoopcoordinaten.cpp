/*
 * Turns coordinate cells into text and back, answers which nodes and pairs of nodes the bars use,
 * and sets the node count. Writing a cell and explaining its refusal both rest on LeesGetalCel, so
 * they agree on what counts as a number. The questions about bars walk the whole bar list on each
 * call.
 */
#include "geometry/knoopcoordinaten.h"

#include <algorithm>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/nummering.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"

std::string CoordinaatTekst(double x) { return FormatFloat(Formaat00000E00, x); }

bool SchrijfCoordinaatCel(Model& m, int knoop, int kolom, int assen, const std::string& tekst) {
  double x = 0;
  if (knoop < 1 || knoop > m.AantalKnopen || kolom < 1 || kolom > assen) return false;
  if (!LeesGetalCel(tekst, x)) return false;
  auto& rij = m.KnoopCoordinaten.at(static_cast<std::size_t>(knoop - 1));
  if (rij.size() < static_cast<std::size_t>(assen)) rij.resize(static_cast<std::size_t>(assen), 0.0);
  rij[static_cast<std::size_t>(kolom - 1)] = x;
  return true;
}

std::string CoordinaatCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst) {
  double x = 0;
  if (LeesGetalCel(tekst, x)) return {};
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

bool KnoopAanStaaf(const Model& m, int knoop) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto e = StaafKnopenVan(m, b);
    if (e[0] == knoop || e[1] == knoop) return true;
  }
  return false;
}

bool StaafTussenKnopen(const Model& m, int a, int b) {
  for (int s = 1; s <= m.AantalStaven; ++s) {
    const auto e = StaafKnopenVan(m, s);
    if ((e[0] == a && e[1] == b) || (e[0] == b && e[1] == a)) return true;
  }
  return false;
}

int ZetAantalKnopen(Model& m, int n) {
  n = std::max(n, 1);
  while (m.AantalKnopen < n) TussenVoegenKnoop(m, m.AantalKnopen + 1);
  // Nodes go one at a time from the end, each checked first. From 6 nodes to 3 with a bar at node
  // 5, node 6 goes, then 5 is returned and 5 nodes remain.
  while (m.AantalKnopen > n) {
    if (KnoopAanStaaf(m, m.AantalKnopen)) return m.AantalKnopen;
    VerwijderenKnoop(m, m.AantalKnopen);
  }
  return 0;
}
