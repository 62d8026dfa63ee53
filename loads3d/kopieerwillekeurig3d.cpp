/*
 * Copies one bar's arbitrary load to other bars within a single row of the model: the row of one
 * base case and one direction, indexed by bar number minus 1. The version that takes text checks
 * the source, has the list parsed, hands the numbers to the version that takes a vector, and
 * reports the outcome through the shell. That second version touches nothing but the model, so a
 * window can call it inside its own undo step. The length check walks a target list by the same
 * rules as the copy, so both look at the same bars.
 */
#include "loads3d/kopieerwillekeurig3d.h"

#include <algorithm>
#include <cstdint>

#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "loads3d/belastingen3d.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "texts/localizer.h"

namespace {

// Strips spaces and tabs at both ends. For " 3,4 " the first kept index is 1 and the last 3, so 3
// characters remain; a text of blanks alone gives an empty string.
std::string Getrimd(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace

int KopieerWillekeurigeBelasting3D(Model& m, int geval, int richting, int bron, const std::string& lijst,
                                   const Instellingen& instellingen, Shell& shell, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  if (bron < 1 || bron > m.AantalStaven) {
    shell.Box(BoxSoort::Waarschuwing, T(4474), BoxKnoppen::OK);
    return -1;
  }
  if (Getrimd(lijst).empty()) {
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Box(BoxSoort::Waarschuwing, T(4469), BoxKnoppen::OK);
    return -1;
  }
  bool fout = false;
  std::int32_t laatste = -1;
  TBereik nummers;
  // The parser gets the shell and reports its own errors, hence the silent return on fout.
  LeesGeneratieInvoer(lijst, fout, laatste, nummers, m.AantalStaven, instellingen, shell);
  if (fout) return -1;
  if (geval < 1 || geval > m.AantalBasisBelastingen || richting < 0 || richting > 2) return -1;
  // laatste is the index of the last number read: 2 keeps three numbers, and -1 keeps none. The
  // cast to an unsigned size needs the lower bound of 0.
  nummers.resize(static_cast<std::size_t>(std::max<std::int32_t>(laatste + 1, 0)));
  const int gekopieerd =
      KopieerWillekeurigeBelasting3D(m, geval, richting, bron, std::vector<int>(nummers.begin(), nummers.end()));
  // A copy made is a success (an information box); nothing copied is a warning.
  shell.Box(gekopieerd > 0 ? BoxSoort::Informatie : BoxSoort::Waarschuwing, gekopieerd > 0 ? T(4476) : T(9181),
            BoxKnoppen::OK);
  return gekopieerd;
}

int KopieerWillekeurigeBelasting3D(Model& m, int geval, int richting, int bron, const std::vector<int>& naar) {
  if (bron < 1 || bron > m.AantalStaven || geval < 1 || geval > m.AantalBasisBelastingen || richting < 0 ||
      richting > 2)
    return 0;
  // The case's rows, sized to the bars.
  auto& W = m.WillekeurigeBelastingen3D;
  // Grows but never shrinks, so the loads of other cases stay. Case 3 in a list of one makes it
  // three long and then uses index 2.
  if (W.size() < static_cast<std::size_t>(geval)) W.resize(static_cast<std::size_t>(geval));
  auto& g = W[static_cast<std::size_t>(geval - 1)];
  auto& rij = richting == 0 ? g.XRichting : richting == 1 ? g.YRichting : g.ZRichting;
  if (rij.size() < static_cast<std::size_t>(m.AantalStaven)) rij.resize(static_cast<std::size_t>(m.AantalStaven));
  // Taken after the row has been sized, so the source has an element even if the row was shorter
  // before. A source without a load then copies its default-made element over the targets.
  const WilStaafBelTypN3D van = rij[static_cast<std::size_t>(bron - 1)];
  int gekopieerd = 0;
  for (const int b : naar) {
    // A number below 1 ends the list, while one above the bars is merely skipped: 4, 0, 7 reaches
    // bar 4 only. A bar named twice is written and counted twice.
    if (b < 1) break;
    if (b > m.AantalStaven || b == bron) continue;
    rij[static_cast<std::size_t>(b - 1)] = van;
    ++gekopieerd;
  }
  return gekopieerd;
}

std::vector<int> StavenTeKortVoorWillekeurigeBelasting3D(const Model& m, int geval, int richting, int bron,
                                                          const std::vector<int>& naar) {
  std::vector<int> teKort;
  const WilStaafBelTypN3D* van = WillekeurigeLast3D(m, geval, bron, richting);
  if (!van || bron > m.AantalStaven) return teKort;
  double verste = 0;
  // The even elements 0, 2 to 18 hold the places of the ten points. Starting from 0 keeps the
  // farthest place from being negative.
  for (int k = 0; k < 10; ++k) verste = std::max(verste, van->Belasting[static_cast<std::size_t>(2 * k)]);
  for (const int b : naar) {
    if (b < 1) break;
    if (b > m.AantalStaven || b == bron) continue;
    if (WillekeurigVoorbijStaafEinde3D(verste, StaafLengte3D(m, b))) teKort.push_back(b);
  }
  return teKort;
}
