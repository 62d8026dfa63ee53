/*
 * Checks disc outlines and properties, and converts edge conditions and properties to and from
 * their cell texts. The checks only report: they change nothing and leave the refusal to the
 * caller. MaakRandvoorwaardenPassend is the one function that alters the model, keeping each
 * disc's list of edge conditions in step with its outline.
 */
#include "input2d/schijfinvoer.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {
using tekstkort::T;
}  // namespace

VeelhoekFouten ControleerSchijfVeelhoek(const TypeKnopenSchijven& k) {
  VeelhoekFouten f;
  const int n = std::min<int>(k.AantalPolynoomPunten, static_cast<int>(k.PolynoomPunten.size()));
  if (n < 1) return f;
  // The last entry is left out because it should repeat the first. Nodes 1, 2, 3, 1 give the list
  // 1, 2, 3 and pass; 1, 2, 2, 1 gives 1, 2, 2 and sets dubbel. Sorting a copy puts equal nodes
  // side by side without disturbing the outline's order.
  std::vector<int> v(k.PolynoomPunten.begin(), k.PolynoomPunten.begin() + (n - 1));
  std::sort(v.begin(), v.end());
  f.dubbel = std::adjacent_find(v.begin(), v.end()) != v.end();
  f.einden = k.PolynoomPunten[n - 1] != k.PolynoomPunten[0];
  return f;
}

std::string DubbeleKnopenMelding(int o, int schijf) { return T(o, 3677) + StrInt(schijf, 3) + T(o, 3678); }
std::string EindenMelding(int o, int schijf) { return T(o, 3679) + StrInt(schijf, 3) + T(o, 3680); }

bool LeesRandWaarde(const std::string& tekst, double& waarde) {
  // Tested before the number, so a text such as "5f" is free and not an error.
  if (tekst.find_first_of("FVfv") != std::string::npos) {
    waarde = VrijeWaarde;
    return true;
  }
  return ParseCellReal(tekst, waarde);
}

// The magnitude is tested, so a large negative value shows as free too.
std::string RandWaardeTekst(int o, double w) { return IsVrijeWaarde(std::fabs(w)) ? T(o, 2524) : StrFixed(w, 6, 4); }

std::string RandEenheidTekst(const ModelGeometrie& m) { return "  [" + LengteEenheidTekst(m.Eenheden) + "]"; }

void MaakRandvoorwaardenPassend(Model& m) {
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalSchijven, 0));
  // Only grows, so entries beyond the disc count stay.
  if (m.SchijfNetten.size() < S) m.SchijfNetten.resize(S);
  // An outline of 5 entries, the last closing it, has 4 edges and so 4 pairs. Shortening an
  // outline drops the pairs at the end. The second bound skips discs that have no outline entry
  // yet.
  for (std::size_t d = 0; d < S && d < m.SchijfKnopen.size(); ++d)
    m.SchijfNetten[d].BorderConditions.resize(
        static_cast<std::size_t>(std::max(m.SchijfKnopen[d].AantalPolynoomPunten - 1, 0)), {0.0, 0.0});
}

std::string ControleerSchijfEigenschappen(int o, const std::vector<TypeSchijfEigenschappen>& e) {
  for (std::size_t i = 0; i < e.size(); ++i) {
    const std::string nr = IntToStr(static_cast<long long>(i) + 1);
    // Written as a negated comparison so that a NaN is refused too.
    if (!(e[i].Dikte > 0)) return T(o, 2513) + nr + T(o, 656);
    if (!(e[i].EMod > 0)) return T(o, 2514) + nr + T(o, 656);
    // Zero passes, as does anything up to but not including 0.5.
    if (e[i].Poisson < 0) return T(o, 2515) + nr + T(o, 2516);
    if (!(e[i].Poisson < 0.5)) return T(o, 2515) + nr + " has to be smaller than 0.5.";
    if (e[i].Dichtheid < 0) return "The density of wall no. " + nr + T(o, 2516);
  }
  return "";
}

std::string SchijfEigenschapTekst(int kolom, double w) {
  switch (kolom) {
    case 1: return StrFixed(w, 6, 3);
    // Without decimals a tiny modulus would read as 0, so it switches to scientific notation.
    case 2: return w <= 1e-8 ? StrExp(w, 13) : StrFixed(w, 13, 0);
    case 3: return StrFixed(w, 5, 3);
    default: return StrFixed(w, 8, 3);
  }
}

std::string SchijfEigenschapEenheid(const ModelGeometrie& m, int kolom) {
  const bool si = m.Eenheden[0] == 1;
  const int k = m.Eenheden[1];
  switch (kolom) {
    case 1: return " [" + LengteEenheidTekst(m.Eenheden) + "]";
    case 2:
      if (si) return k == 1 ? "[kN/m2]" : k == 2 ? "[kN/mm2]" : k == 3 ? "[N/m2]" : "[N/mm2]";
      return k == 1 ? "[lb/in2]" : "[lb/ft2]";
    case 3: return " [-]";
    default: return si ? "[kg/m3]" : "[lb/in3]";
  }
}
