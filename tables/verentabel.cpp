/*
 * Reads, writes, checks and copies the spring rows of the model, one cell at a time, for both
 * dimensions. Rows count from 1 and element 0 of the arrays is not used, so n springs need n + 1
 * elements. What differs per dimension comes from VerenKolommenVan. The functions that change a
 * cell check the row and call OpenVerenTabel before they index, while the reading ones take a
 * missing element as zero. A rigid spring is stored as VrijeWaarde and turned into its letter only
 * for display.
 */
#include "tables/verentabel.h"

#include <algorithm>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tekstkort::T;

using tabelindex::Idx;

const VerenKolommen kVeren2D{Dimensie::TweeD, "Form70", "TForm70", 3, true, {370, 371, 2931}, Formaat000E00,
                             80, 120, "  ", true, false};
const VerenKolommen kVeren3D{Dimensie::DrieD, "Form117", "TForm117", 6, false,
                             {370, 371, 372, 3891, 3892, 3893}, Formaat0000E00, 70, 105, "", false, true};

// The dimension has to be asked along with the column: with six stiffnesses a space frame uses
// column numbers that are limits in a plane frame.
bool IsStijfheid(Dimensie d, int kol) { return kol >= KolomVeerX && kol <= VerenKolommenVan(d).LaatsteStijfheid(); }
bool IsGrens(Dimensie d, int kol) { return VerenKolommenVan(d).plastisch && kol >= KolomMaxX && kol <= KolomMinRot; }

// The limit pair of a limit column, and which of the two.
std::array<double, 2>& PaarVerentabel(Model& m, int rij, int kol) {
  // No size check here: the caller must have checked the row and called OpenVerenTabel.
  auto& v = m.VerendeKnopen;
  auto& tabel = kol <= KolomMinX ? v.PlastischX : kol <= KolomMinY ? v.PlastischY : v.PlastischRot;
  return tabel[Idx(rij)];
}
double GrensVerentabel(const Model& m, int rij, int kol) {
  const auto& v = m.VerendeKnopen;
  const auto& tabel = kol <= KolomMinX ? v.PlastischX : kol <= KolomMinY ? v.PlastischY : v.PlastischRot;
  // The model is const here and cannot be enlarged, so an array that is too short reads as 0.
  if (Idx(rij) >= tabel.size()) return 0.0;
  return tabel[Idx(rij)][Idx((kol - KolomMaxX) % 2)];
}

// A stiffness: the fixed letter or a number.
bool LeesStijfheid(const std::string& tekst, int taalOffset, double& waarde) {
  // Case and surrounding spaces do not matter. An empty cell never counts as the fixed letter and
  // goes on to the number reader.
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  if (!t.empty() && t == HoofdLetters(Bijgesneden(T(taalOffset, 2587)))) {
    waarde = VrijeWaarde;
    return true;
  }
  return LeesGetalCel(tekst, waarde);
}

}  // namespace

const VerenKolommen& VerenKolommenVan(Dimensie d) { return d == Dimensie::TweeD ? kVeren2D : kVeren3D; }

// Only enlarges: 4 springs give at least 5 elements, new ones are zero and existing values stay.
// It can therefore be called before any access.
void OpenVerenTabel(Model& m, Dimensie d) {
  auto& v = m.VerendeKnopen;
  const std::size_t n = Idx(std::max(m.AantalVerendeKnopen, 0)) + 1;
  if (v.KnNr.size() < n) v.KnNr.resize(n, 0);
  if (v.Veerstijfh.size() < n) v.Veerstijfh.resize(n, std::array<double, 7>{});
  if (VerenKolommenVan(d).plastisch)
    for (auto* t : {&v.PlastischX, &v.PlastischY, &v.PlastischRot})
      if (t->size() < n) t->resize(n, std::array<double, 2>{});
}

// Returns the count really set, which may differ from the one asked: with 8 nodes, 12 becomes 8
// and -1 becomes 0. Lowering the count drops the rows beyond it, so raising it again gives zeros
// and not the old values.
int ZetAantalVeren(Model& m, Dimensie d, int n) {
  n = std::clamp(n, 0, std::max(m.AantalKnopen, 0));
  auto& v = m.VerendeKnopen;
  const std::size_t g = Idx(n) + 1;
  v.KnNr.resize(g, 0);
  v.Veerstijfh.resize(g, std::array<double, 7>{});
  // In a space frame limits are resized only if the model already holds them; empty arrays stay
  // empty.
  for (auto* t : {&v.PlastischX, &v.PlastischY, &v.PlastischRot})
    if (VerenKolommenVan(d).plastisch || !t->empty()) t->resize(g, std::array<double, 2>{});
  m.AantalVerendeKnopen = n;
  return n;
}

std::string VeerCelTekst(const Model& m, Dimensie d, int rij, int kol, int taalOffset) {
  const auto& v = m.VerendeKnopen;
  // Gives the blank row of an empty table its empty cells.
  if (rij < 1 || rij > m.AantalVerendeKnopen) return {};
  if (kol == KolomVeerKnoop) return StrInt(Idx(rij) < v.KnNr.size() ? v.KnNr[Idx(rij)] : 0, 4);
  if (IsStijfheid(d, kol)) {
    const double s = Idx(rij) < v.Veerstijfh.size() ? v.Veerstijfh[Idx(rij)][Idx(kol - 1)] : 0.0;
    // Rigid exactly when the calculation takes it as rigid.
    if (IsVrijeWaarde(s)) return T(taalOffset, 2936);
    return FormatFloat(VerenKolommenVan(d).formaat, s);
  }
  if (IsGrens(d, kol)) return FormatFloat(Formaat0000E00, GrensVerentabel(m, rij, kol));
  return {};
}

// A value is stored only after its text has been read and, for a node, found between 1 and the
// number of nodes. On false the old value still stands.
bool SchrijfVeerCel(Model& m, Dimensie d, int rij, int kol, const std::string& tekst, int taalOffset) {
  if (rij < 1 || rij > m.AantalVerendeKnopen) return false;
  OpenVerenTabel(m, d);
  auto& v = m.VerendeKnopen;
  if (kol == KolomVeerKnoop) {
    int k = 0;
    if (!LeesNummerCel(tekst, k) || k < 1 || k > m.AantalKnopen) return false;
    v.KnNr[Idx(rij)] = k;
    return true;
  }
  double w = 0;
  if (IsStijfheid(d, kol)) {
    if (!LeesStijfheid(tekst, taalOffset, w)) return false;
    v.Veerstijfh[Idx(rij)][Idx(kol - 1)] = w;
    return true;
  }
  if (IsGrens(d, kol)) {
    if (!LeesGetalCel(tekst, w)) return false;
    PaarVerentabel(m, rij, kol)[Idx((kol - KolomMaxX) % 2)] = w;
    return true;
  }
  return false;
}

std::string VeerCelFout(const Model& m, Dimensie d, int rij, int kol, const std::string& kop,
                        const std::string& tekst, int taalOffset) {
  const CelFoutSoort leeg = CelFoutSoort::Leeg;
  // Follows the reading rules of SchrijfVeerCel without storing anything, and an empty result
  // means the text is accepted. For a node the order is empty, unreadable, out of range, so the
  // message names the first cause that applies.
  if (kol == KolomVeerKnoop) {
    int k = 0;
    if (IsLegeCel(tekst)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, leeg);
    if (!LeesNummerCel(tekst, k)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::GeenNummer);
    if (k < 1 || k > m.AantalKnopen)
      return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::BuitenBereik, m.AantalKnopen);
    return {};
  }
  double w = 0;
  const bool goed = IsGrens(d, kol) ? LeesGetalCel(tekst, w) : LeesStijfheid(tekst, taalOffset, w);
  if (goed) return {};
  return RegelCelFoutTekst(taalOffset, rij, kop, tekst, IsLegeCel(tekst) ? leeg : CelFoutSoort::GeenGetal);
}

void StandaardGrenzen(Model& m) {
  auto& v = m.VerendeKnopen;
  if (!v.PlastischeVeren) return;
  OpenVerenTabel(m, Dimensie::TweeD);
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i)
    for (auto* t : {&v.PlastischX, &v.PlastischY, &v.PlastischRot}) {
      // Both limits zero is taken as never given. A pair such as 0 and -5 has one value filled in
      // and is left alone.
      auto& p = (*t)[Idx(i)];
      if (p[0] == 0.0 && p[1] == 0.0) p = {StandaardMaximum, StandaardMinimum};
    }
}

std::vector<VeerFout> ControleerVeren(const Model& m, Dimensie d, int taalOffset) {
  const VerenKolommen& beschrijving = VerenKolommenVan(d);
  std::vector<VeerFout> fouten;
  auto t = [&](int n) { return T(taalOffset, n); };
  const auto& v = m.VerendeKnopen;
  // The check ends with the first row that has a fault, so the messages concern one spring. In
  // VeerFout the number is the limit column at fault, or 0 for a node or a stiffness.
  for (int i = 1; i <= m.AantalVerendeKnopen && fouten.empty(); ++i) {
    const std::string regel = std::to_string(i);
    // 1. The node.
    const int k = Idx(i) < v.KnNr.size() ? v.KnNr[Idx(i)] : 0;
    if (k < 1 || k > m.AantalKnopen) {
      fouten.push_back({t(2937) + regel + t(2938), 0});
      // Depending on the dimension a wrong node ends the check at once or lets the stiffnesses of
      // the same row report too.
      if (beschrijving.knoopFoutStopt) break;
    }
    // 2. No negative stiffness; every column reports.
    const std::array<double, 7> s = Idx(i) < v.Veerstijfh.size() ? v.Veerstijfh[Idx(i)] : std::array<double, 7>{};
    // The test is written as not at least zero, so that a value that is not a number is refused
    // along with the negative ones.
    for (int kol = KolomVeerX; kol <= beschrijving.LaatsteStijfheid(); ++kol)
      if (!(s[Idx(kol - 1)] >= 0)) fouten.push_back({t(2937) + regel + t(2939) + std::to_string(kol) + t(2940), 0});
    if (!fouten.empty()) break;
    // 3. The limits of an elastic spring.
    if (!beschrijving.plastisch || !v.PlastischeVeren) continue;
    for (int r = 0; r < 3 && fouten.empty(); ++r) {
      const double stijf = s[Idx(r + 1)];
      // No spring and a rigid one have no elastic range to limit, so their limits are not looked
      // at.
      if (stijf == 0.0 || IsVrijeWaarde(stijf)) continue;
      const int kolMax = KolomMaxX + 2 * r;
      const double hoog = GrensVerentabel(m, i, kolMax), laag = GrensVerentabel(m, i, kolMax + 1);
      // The largest must lie above the smallest: 5 and 5 gives the first message, 3 and 5 the
      // second. The fault points at the column of the largest value, from which the window finds
      // the page.
      if (hoog == laag)
        fouten.push_back({t(1467) + std::to_string(k) + t(2941), kolMax});
      else if (hoog < laag)
        fouten.push_back({t(1467) + std::to_string(k) + t(2942), kolMax});
    }
  }
  return fouten;
}

bool VeerOpVoorgeschrevenRichting(const Model& m, Dimensie d) {
  const VerenKolommen& beschrijving = VerenKolommenVan(d);
  const auto& v = m.VerendeKnopen;
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i) {
    if (Idx(i) >= v.KnNr.size() || Idx(i) >= v.Veerstijfh.size()) break;
    const int k = v.KnNr[Idx(i)];
    // A number outside the model has no support to look up, so the row is passed over.
    if (k < 1 || k > m.AantalKnopen) continue;
    // Directions count from 0 for the support but from 1 in the stiffness array, hence r + 1. With
    // waarschuwtZonderVeer a prescribed direction counts even where the stiffness is 0.
    for (int r = 0; r < beschrijving.stijfheden; ++r)
      if (IsVoorgeschreven(Oplegging(m, k, r)) &&
          (beschrijving.waarschuwtZonderVeer || v.Veerstijfh[Idx(i)][Idx(r + 1)] != 0.0))
        return true;
  }
  return false;
}

void KopieerVeerWaarde(Model& m, Dimensie d, int kol, int bron, int doel) {
  // Both rows must exist; otherwise nothing is copied and no row is added.
  if (bron < 1 || doel < 1 || bron > m.AantalVerendeKnopen || doel > m.AantalVerendeKnopen) return;
  OpenVerenTabel(m, d);
  auto& v = m.VerendeKnopen;
  if (kol == KolomVeerKnoop)
    v.KnNr[Idx(doel)] = v.KnNr[Idx(bron)];
  else if (IsStijfheid(d, kol))
    v.Veerstijfh[Idx(doel)][Idx(kol - 1)] = v.Veerstijfh[Idx(bron)][Idx(kol - 1)];
  else if (IsGrens(d, kol))
    PaarVerentabel(m, doel, kol)[Idx((kol - KolomMaxX) % 2)] = GrensVerentabel(m, bron, kol);
}

void KopieerVeerRij(Model& m, Dimensie d, int bron, int doel) {
  // Starts at the first stiffness, so the target keeps its own node number; in a plane frame the
  // limits go along.
  for (int kol = KolomVeerX; kol < VerenKolommenVan(d).Kolommen(); ++kol) KopieerVeerWaarde(m, d, kol, bron, doel);
}

WerkboekTabel VerenWerkboekVan(Dimensie d) {
  const VerenKolommen& k = VerenKolommenVan(d);
  std::vector<int> koppen{1303};
  // Only the headings of the stiffnesses in use follow that of the node; the plastic limits are
  // not part of the workbook table. The count is set through ZetAantalVeren, so the clamp to the
  // number of nodes holds there too.
  koppen.insert(koppen.end(), k.koppen.begin(), k.koppen.begin() + k.stijfheden);
  if (d == Dimensie::TweeD)
    return VerenWerkboek(k.stijfheden, koppen, [](Model& m, int n) { return ZetAantalVeren(m, Dimensie::TweeD, n); });
  return VerenWerkboek(k.stijfheden, koppen, [](Model& m, int n) { return ZetAantalVeren(m, Dimensie::DrieD, n); });
}
