/*
 * Turns the support rows of the model into cell texts and typed texts back into values, for the
 * plane and the space frame alike. OpleggingKolommenVan describes the columns of a dimension, and
 * the other functions take their column count, first rotation and roller rule from it. Functions
 * that write go through OpenOpleggingenTabel first, so that the node's entries exist before they
 * are indexed; those that take a const model test the size of the roller vectors instead. Support
 * rows and roller angles are indexed by the node number itself, roll flags by the node number less
 * one.
 */
#include "tables/opleggingentabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

constexpr double kGraden = 180.0 / std::numbers::pi;  // degrees per radian
/// A roll angle of this size or more is no angle (never given): "  ???".
constexpr double kGeenHoek = 1e20;

using tekstkort::T;

std::string Masker(double x) { return FormatFloat(Formaat00000E00, x); }

// False for every node in 3D, even when the model still holds roll flags. Node 0 gives an index
// that wraps to a huge number and so fails the size test.
bool IsRol(const Model& m, Dimensie d, int knoop) {
  const std::size_t i = static_cast<std::size_t>(knoop - 1);
  return OpleggingKolommenVan(d).rol && i < m.RolOplegging.size() && m.RolOplegging[i];
}

bool IsRotatie(Dimensie d, int kolom) { return kolom >= OpleggingKolommenVan(d).eersteRotatie; }

// The row of a node, sized to its directions.
std::vector<double>& RijOpleggingentabel(Model& m, Dimensie d, int knoop) {
  // Opening may resize the vectors, so the returned reference holds only until the table is next
  // enlarged. The caller has already checked that the node lies in 1 to AantalKnopen.
  OpenOpleggingenTabel(m, d);
  return m.Opleggingen[static_cast<std::size_t>(knoop)];
}

// The value a cell's text gives: the free letter or an empty cell is free; else a number.
bool LeesWaardeOpleggingentabel(const std::string& tekst, int taalOffset, bool vrijToegestaan, double& waarde) {
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  // The free test comes before the number is read, so an empty cell never reaches LeesGetalCel.
  // Where free is not allowed, as for a roller's angle, both the letter and the empty cell are
  // refused and waarde stays as it was.
  if (t.empty() || t == HoofdLetters(Bijgesneden(T(taalOffset, 2587)))) {
    if (!vrijToegestaan) return false;
    waarde = VrijeWaarde;
    return true;
  }
  return LeesGetalCel(tekst, waarde);
}

}  // namespace

const OpleggingKolommen& OpleggingKolommenVan(Dimensie d) {
  // Only three headings are given for 2D; the other three pointers of the array are null, so
  // headings may be read only up to aantal.
  static const OpleggingKolommen tweeD{
      "Form18", "TForm18", 3, KolomDeltaPhi, 130, {"Delta X", "Delta Y", "Delta phi"}, 1857, true, false};
  static const OpleggingKolommen drieD{"Form99", "TForm99", 6, 4, 115,
                                       {"Delta uX", "Delta uY", "Delta uZ", "Delta phiX", "Delta phiY", "Delta phiZ"},
                                       534, false, true};
  return d == Dimensie::TweeD ? tweeD : drieD;
}

void OpenOpleggingenTabel(Model& m, Dimensie d) {
  const OpleggingKolommen& k = OpleggingKolommenVan(d);
  // A negative count is taken as 0, since the cast to an unsigned size would otherwise ask for an
  // enormous table.
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
  const std::size_t breed = static_cast<std::size_t>(k.aantal);
  // One row more than there are nodes, because node n is stored at index n: 4 nodes need 5 rows.
  // The vectors only grow here, so rows beyond the present node count keep their values.
  if (m.Opleggingen.size() < n + 1) m.Opleggingen.resize(n + 1, std::vector<double>(breed, VrijeWaarde));
  // Rows made for the plane frame hold 3 values; in 3D they are widened to 6, with the added
  // directions free.
  for (auto& r : m.Opleggingen)
    if (r.size() < breed) r.resize(breed, VrijeWaarde);
  if (!k.rol) return;
  if (m.RolOplegging.size() < n + 1) m.RolOplegging.resize(n + 1, false);
  if (m.RolHoek.size() < n + 1) m.RolHoek.resize(n + 1, VrijeWaarde);
}

std::string OpleggingEenheid(const Model& m, Dimensie d, int kolom, int taalOffset) {
  if (IsRotatie(d, kolom)) return T(taalOffset, OpleggingKolommenVan(d).rotatieEenheid);
  // The 3D table keeps a single blank before a unit of more than one letter.
  const bool breed = d == Dimensie::DrieD && m.Eenheden[0] != 1;
  return (breed ? " [" : "  [") + LengteEenheidTekst(m.Eenheden) + "]";
}

std::string OpleggingFoutKop(Dimensie d, const std::string& kop, const std::string& eenheid) {
  // With a unit row of "  [m]" this gives "Delta X  [m]" in 2D and "Delta uX [m]" in 3D.
  return d == Dimensie::TweeD ? kop + eenheid : kop + " " + Bijgesneden(eenheid);
}

std::vector<std::string> OpleggingRijTeksten(const Model& m, Dimensie d, int knoop, int taalOffset) {
  if (IsRol(m, d, knoop)) {
    const std::size_t i = static_cast<std::size_t>(knoop);
    // An angle entry that does not exist yet is read as the free value, because a const model
    // cannot be enlarged here.
    const double hoek = i < m.RolHoek.size() ? m.RolHoek[i] : VrijeWaarde;
    return {T(taalOffset, 1859), T(taalOffset, 1860), hoek < kGeenHoek ? Masker(hoek * kGraden) : "  ???"};
  }
  // A direction shows as free exactly when the calculation takes it as free.
  std::vector<std::string> t;
  for (int k = 1; k <= OpleggingKolommenVan(d).aantal; ++k) {
    // Columns count from 1 but Oplegging takes the direction from 0. Only a prescribed rotation is
    // converted to degrees; a free direction never reaches the multiplication.
    const double v = Oplegging(m, knoop, k - 1);
    t.push_back(IsVoorgeschreven(v) ? Masker(IsRotatie(d, k) ? v * kGraden : v) : T(taalOffset, 1858));
  }
  return t;
}

bool SchrijfOpleggingCel(Model& m, Dimensie d, int knoop, int kolom, const std::string& tekst, int taalOffset,
                         bool& rijVeranderd) {
  // Cleared before any test, so a refused edit also reports an unchanged row.
  rijVeranderd = false;
  if (knoop < 1 || knoop > m.AantalKnopen || kolom < 1 || kolom > OpleggingKolommenVan(d).aantal) return false;
  const bool rol = IsRol(m, d, knoop);
  double v = 0;
  if (rol && kolom == KolomDeltaPhi) {
    // The roller's angle, in degrees; it cannot be free.
    if (!LeesWaardeOpleggingentabel(tekst, taalOffset, false, v)) return false;
    // Called only to give RolHoek an entry for this node; the support row it returns is not
    // needed.
    RijOpleggingentabel(m, d, knoop);
    m.RolHoek[static_cast<std::size_t>(knoop)] = v / kGraden;
    return true;
  }
  // The text is read before the row is opened or the roll flag cleared, so a refusal leaves the
  // model as it was.
  if (!LeesWaardeOpleggingentabel(tekst, taalOffset, true, v)) return false;
  auto& r = RijOpleggingentabel(m, d, knoop);
  if (rol) {
    // Typing in column 1 or 2 ends the roll support: the row is an ordinary one from now on,
    // with the roller's stored values (X fixed, Y and rotation free) and the typed value.
    m.RolOplegging[static_cast<std::size_t>(knoop - 1)] = false;
    rijVeranderd = true;
  }
  // The free value is stored undivided, since scaling it would turn it into another number. In 2D,
  // 45 typed in column 3 is stored as about 0.785 radians; in 3D column 3 is still a displacement
  // and stores 45.
  r[static_cast<std::size_t>(kolom - 1)] = IsRotatie(d, kolom) && IsVoorgeschreven(v) ? v / kGraden : v;
  return true;
}

std::string OpleggingCelFout(const Model& m, Dimensie d, int knoop, int kolom, const std::string& kop,
                             const std::string& tekst, int taalOffset) {
  double v = 0;
  // Reads the text under the same rule as SchrijfOpleggingCel, so message and refusal agree. Only
  // a roller's angle can be refused for being empty; the free letter typed there is reported as
  // not a number.
  const bool rolHoek = IsRol(m, d, knoop) && kolom == KolomDeltaPhi;
  if (LeesWaardeOpleggingentabel(tekst, taalOffset, !rolHoek, v)) return {};
  const bool leeg = rolHoek && IsLegeCel(tekst);
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, leeg ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

std::optional<int> RolZonderHoek(const Model& m) {
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    if (!IsRol(m, Dimensie::TweeD, k)) continue;
    const std::size_t i = static_cast<std::size_t>(k);
    // Written as a negated "less than" so that a missing entry, a value of 1e20 or more and a NaN
    // all count as no angle.
    if (!(i < m.RolHoek.size() && m.RolHoek[i] < kGeenHoek)) return k;
  }
  return std::nullopt;
}

std::string RolZonderHoekTekst(int taalOffset, int knoop) {
  return T(taalOffset, 1529) + std::to_string(knoop) + ": " +
         EigenTekst(taalOffset, "de hoek van de rol-oplegging is niet ingevuld.",
                    "the angle of the roll support has not been entered.",
                    "der Winkel des Rollenlagers ist nicht eingegeben.");
}

void ZetOplegging(Model& m, Dimensie d, int knoop, OplegKeuze keuze) {
  const OpleggingKolommen& k = OpleggingKolommenVan(d);
  if (knoop < 1 || knoop > m.AantalKnopen || (keuze == OplegKeuze::Rol && !k.rol)) return;
  auto& r = RijOpleggingentabel(m, d, knoop);
  for (int c = 1; c <= k.aantal; ++c) {
    // For a roller in 2D the loop first gives 0, 0, free, as for a pinned node; Y is freed after
    // it, which leaves 0, free, free.
    const bool vast = keuze == OplegKeuze::Vast ||
                      ((keuze == OplegKeuze::Scharnier || keuze == OplegKeuze::Rol) && c < k.eersteRotatie);
    r[static_cast<std::size_t>(c - 1)] = vast ? 0.0 : VrijeWaarde;
  }
  if (!k.rol) return;
  // The roller holds X only; its angle is kept.
  if (keuze == OplegKeuze::Rol) r[1] = VrijeWaarde;
  // Any other choice clears the flag but leaves RolHoek alone, so choosing the roller again brings
  // back the earlier angle.
  m.RolOplegging[static_cast<std::size_t>(knoop - 1)] = keuze == OplegKeuze::Rol;
}

void AlleKnopenVrij(Model& m, Dimensie d) {
  OpenOpleggingenTabel(m, d);
  for (int k = 1; k <= m.AantalKnopen; ++k) ZetOplegging(m, d, k, OplegKeuze::Vrij);
}

void KopieerOpleggingRij(Model& m, Dimensie d, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalKnopen || doel > m.AantalKnopen) return;
  // Both rows must exist before either is indexed, as the source may never have been opened.
  OpenOpleggingenTabel(m, d);
  m.Opleggingen[static_cast<std::size_t>(doel)] = m.Opleggingen[static_cast<std::size_t>(bron)];
  if (!OpleggingKolommenVan(d).rol) return;
  m.RolOplegging[static_cast<std::size_t>(doel - 1)] = m.RolOplegging[static_cast<std::size_t>(bron - 1)];
  m.RolHoek[static_cast<std::size_t>(doel)] = m.RolHoek[static_cast<std::size_t>(bron)];
}

bool AllesVoorgeschreven(const Model& m, Dimensie d) {
  for (int k = 1; k <= m.AantalKnopen; ++k)
    for (int r = 0; r < OpleggingKolommenVan(d).aantal; ++r)
      if (!IsVoorgeschreven(Oplegging(m, k, r))) return false;
  // Without nodes the loops find nothing free, yet the answer is false, so an empty model does not
  // count as fully held.
  return m.AantalKnopen > 0;
}
