/*
 * Fills in defaults, applies mark clicks and runs the acceptance checks behind the buckling,
 * timber, concrete and prestressing data windows, on data passed in by the caller. The opening
 * functions size the arrays and replace unusable values, the click functions keep a row at one
 * mark, and the check functions report failures as text without changing anything. Timber kind and
 * service class limit each other, so both click functions consult the other's row. Bars count from
 * 1 but are stored from element 0, which I() converts.
 */
#include "barprops/ontwerpgegevens.h"

#include <cmath>
#include <numbers>

#include "barprops/staafeigenschappen2d.h"
#include "checks/knikverhouding.h"
#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

using tekstkort::T;

// Puts nothing between the parts, so blanks around the number have to come from the two texts.
std::string Melding(int taalOffset, int voor, int nummer, int achter) {
  return T(taalOffset, voor) + IntToStr(nummer) + T(taalOffset, achter);
}

// Growing keeps the values already entered and adds zero or false elements; shrinking drops the
// tail. A negative count is taken as 0, since the cast to size_t would turn it into a huge size.
template <typename V>
void Maat(V& v, int n) {
  v.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
}

// Bar 1 gives 0. Bar 0 wraps to the largest size_t, which a comparison with the array size then
// rejects.
std::size_t I(int staaf) { return static_cast<std::size_t>(staaf - 1); }

// A row outside the array gives the same empty answer as a row without marks, so callers may ask
// before the array has been sized.
template <std::size_t N>
std::optional<int> EersteMarkering(const std::vector<std::array<bool, N>>& rijen, int rij) {
  if (rij < 1 || I(rij) >= rijen.size()) return std::nullopt;
  for (std::size_t k = 0; k < N; ++k)
    if (rijen[I(rij)][k]) return static_cast<int>(k);
  return std::nullopt;
}

template <std::size_t N>
void WisAndere(std::array<bool, N>& rij, int kol) {
  for (std::size_t k = 0; k < N; ++k)
    if (k != static_cast<std::size_t>(kol)) rij[k] = false;
}

}  // namespace

// ---- Euler buckling -------------------------------------------------------------------------

void KnikStandaarden(Model& m, bool metTraagheid) {
  auto& k = m.KnikEnKip2D;
  const int n = m.AantalStaven;
  Maat(k.KnikInVlakVerhouding, n);
  Maat(k.KnikUitVlakVerhouding, n);
  Maat(k.KnikVerhoudingInHetVlakBerekend, n);
  if (metTraagheid) Maat(k.TraagheidsMomentUitvlak, n);
  Maat(k.KnikInVlakStandaard, n);
  Maat(k.KnikUitVlakStandaard, n);
  for (int b = 1; b <= n; ++b) {
    // Runs after the sizing, because the ratio and its default mark are addressed by element.
    VulStandaardKnikVerhouding(k.KnikInVlakVerhouding, k.KnikInVlakStandaard, I(b), false);
    VulStandaardKnikVerhouding(k.KnikUitVlakVerhouding, k.KnikUitVlakStandaard, I(b), true);
  }
}

std::string ControleKnik3D(const Model& m, int taalOffset) {
  const auto& k = m.KnikEnKip2D;
  auto waarde = [](const std::vector<double>& v, int b) { return I(b) < v.size() ? v[I(b)] : 0.0; };
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // This one flag exempts the bar from both ratio tests.
    if (I(b) < k.KnikVerhoudingInHetVlakBerekend.size() && k.KnikVerhoudingInHetVlakBerekend[I(b)]) continue;
    // The negated comparison makes NaN fail as well; a ratio missing from the array reads as 0 and
    // fails too.
    if (!(waarde(k.KnikInVlakVerhouding, b) > 0.0)) return Melding(taalOffset, 3845, b, 3846);
    if (!(waarde(k.KnikUitVlakVerhouding, b) > 0.0)) return Melding(taalOffset, 3845, b, 3847);
  }
  return {};
}

std::string ControleKnikOntwerpLijst(const Model& m, int taalOffset) {
  const auto& e = m.OntwerpOptie.Eigenschappen2D;
  for (int j = 1; j <= m.OntwerpOptie.Aantal; ++j) {
    const double i = static_cast<std::size_t>(j) < e.size() ? e[static_cast<std::size_t>(j)][5] : 0.0;
    if (!(i > 0.0)) return Melding(taalOffset, 720, j, 1384);
  }
  return {};
}

// ---- Eurocode 5 timber ------------------------------------------------------------------------

double GammaMHoutSoort(int soort) {
  // A kind outside 0 to 8 also ends at 1.3.
  switch (soort) {
    case 1: return 1.25;
    case 2: case 3: case 4: return 1.2;
    default: return 1.3;
  }
}

// Relies on the order of the kinds: class 2 admits kinds below 4, class 1 kinds below 7, class 0
// has no limit. Kind 5 therefore fits class 1 but not class 2.
bool HoutSoortPastBijKlasse(int soort, int klasse) {
  if (klasse == 2) return soort < 4;
  if (klasse == 1) return soort < 7;
  return true;
}

std::optional<int> GekozenHoutSoort(const TStEig& st, int staaf) { return EersteMarkering(st.HoutMateriaalfactor, staaf); }
std::optional<int> GekozenServiceKlasse(const TStEig& st, int staaf) { return EersteMarkering(st.HoutServiceKlasse, staaf); }

void HoutStandaarden(Model& m) {
  TStEig& st = m.StEig;
  auto& k = m.KnikEnKip2D;
  const int n = m.AantalStaven;
  Maat(st.HoutMateriaalfactor, n);
  Maat(st.HoutMateriaalfactorWaarde, n);
  Maat(st.HoutServiceKlasse, n);
  Maat(st.HoutBelastingduurKlasse, m.AantalBasisBelastingen + (m.Aardbeving.Ingeschakeld ? 1 : 0));
  for (auto* v : {&k.KnikVerhoudingInHetVlakBerekend, &k.RechtHoekigeHoutDoorsnede, &k.HardHout}) Maat(*v, n);
  for (auto* v : {&k.KnikInVlakVerhouding, &k.KnikUitVlakVerhouding, &k.TraagheidsMomentUitvlak,
                  &k.TorsieTraagheidsMoment2D, &k.L_effVerhKnik})
    Maat(*v, n);
  // The arrays must have their size by now, because the marks below are written by element without
  // a test.
  for (int b = 1; b <= n; ++b) {
    if (!GekozenHoutSoort(st, b)) st.HoutMateriaalfactor[I(b)][0] = true;
    if (!GekozenServiceKlasse(st, b)) st.HoutServiceKlasse[I(b)][0] = true;
    VulStandaardKnikVerhouding(k.KnikInVlakVerhouding, k.KnikInVlakStandaard, I(b), true);
    if (k.L_effVerhKnik[I(b)] == 0.0) k.L_effVerhKnik[I(b)] = 1.0;
  }
  // Rows added by the resize have no mark and get the first class here; a row with a mark keeps
  // it.
  for (auto& rij : st.HoutBelastingduurKlasse) {
    bool iets = false;
    for (bool b : rij) iets = iets || b;
    if (!iets) rij[0] = true;
  }
}

std::string KlikHoutSoort(TStEig& st, int staaf, int soort, int taalOffset) {
  if (staaf < 1 || soort < 0 || soort >= AantalHoutSoorten) return {};
  if (st.HoutMateriaalfactor.size() < I(staaf) + 1) st.HoutMateriaalfactor.resize(I(staaf) + 1);
  auto& rij = st.HoutMateriaalfactor[I(staaf)];
  const auto s = static_cast<std::size_t>(soort);
  // Toggled first: when this clears the mark the function is done, so a kind can be removed
  // whatever the service class is.
  rij[s] = !rij[s];
  if (!rij[s]) return {};
  // Tested before the other marks are cleared, so a refused click leaves the earlier kind
  // standing. Kind 5 in class 2 fails 5 < 4 and is refused; without a chosen class there is
  // nothing to test.
  if (const auto klasse = GekozenServiceKlasse(st, staaf); klasse && !HoutSoortPastBijKlasse(soort, *klasse)) {
    rij[s] = false;
    return T(taalOffset, 3931);
  }
  WisAndere(rij, soort);
  if (st.HoutMateriaalfactorWaarde.size() < I(staaf) + 1) st.HoutMateriaalfactorWaarde.resize(I(staaf) + 1);
  st.HoutMateriaalfactorWaarde[I(staaf)] = GammaMHoutSoort(soort);
  return {};
}

std::string KlikServiceKlasse(TStEig& st, int staaf, int klasse, int taalOffset) {
  if (staaf < 1 || klasse < 0 || klasse > 2) return {};
  if (st.HoutServiceKlasse.size() < I(staaf) + 1) st.HoutServiceKlasse.resize(I(staaf) + 1);
  auto& rij = st.HoutServiceKlasse[I(staaf)];
  const auto k = static_cast<std::size_t>(klasse);
  // Here the test comes before the toggle, so a forbidden combination that was already stored is
  // undone by the click instead of being kept.
  if (const auto soort = GekozenHoutSoort(st, staaf); soort && !HoutSoortPastBijKlasse(*soort, klasse)) {
    rij[k] = false;
    return T(taalOffset, 3932);
  }
  rij[k] = !rij[k];
  if (rij[k]) WisAndere(rij, klasse);
  return {};
}

void KlikBelastingduur(TStEig& st, int geval, int duur) {
  if (geval < 1 || duur < 0 || duur > 4) return;
  if (st.HoutBelastingduurKlasse.size() < I(geval) + 1) st.HoutBelastingduurKlasse.resize(I(geval) + 1);
  auto& rij = st.HoutBelastingduurKlasse[I(geval)];
  const auto d = static_cast<std::size_t>(duur);
  rij[d] = !rij[d];
  if (rij[d]) WisAndere(rij, duur);
}

std::string ControleHoutOntwerpLijst(const Model& m, int taalOffset) {
  const auto& k = m.KnikEnKip2D;
  // These two lists hold entry 1 at element 0, unlike Eigenschappen2D, which holds it at element
  // 1.
  auto waarde = [](const std::vector<double>& v, int j) { return I(j) < v.size() ? v[I(j)] : 0.0; };
  for (int j = 1; j <= m.OntwerpOptie.Aantal; ++j) {
    if (!(waarde(k.OntwerpOptieTraagheidsMomentUitvlak, j) > 0.0)) return Melding(taalOffset, 1271, j, 1272);
    if (!(waarde(k.OntwerpOptieTorsieTraagheidsMoment2D, j) > 0.0)) return Melding(taalOffset, 1271, j, 1273);
  }
  return {};
}

// ---- Reinforced-concrete constants ------------------------------------------------------------

bool IsNENStandaard(const std::array<std::string, 7>& teksten) {
  // Compared as text with three decimals, so "0.72" does not count as the standard value.
  static const char* standaard[] = {"0.720", "1.200", "1.150", "0.735", "0.035", "1.400", "2.500"};
  for (std::size_t i = 0; i < 7; ++i)
    if (Bijgesneden(teksten[i]) != standaard[i]) return false;
  return true;
}

std::vector<std::string> ControleWapeningsFactorenNEN(const WapeningsFactorenNEN& f, int taalOffset) {
  std::vector<std::string> fouten;
  bool positief = true;
  // Position 3 is left out on purpose. The six others share one message, added once however many
  // of them fail.
  for (int i : {0, 1, 2, 4, 5, 6}) positief = positief && f.C[static_cast<std::size_t>(i)] > 0.0;
  if (!positief) fouten.push_back(T(taalOffset, 3034));
  if (!(f.Alfa >= 45.0)) fouten.push_back(T(taalOffset, 4191));
  if (!(f.Theta >= 30.0 && f.Theta <= 60.0)) fouten.push_back(T(taalOffset, 4192));
  return fouten;
}

std::string ControleWapeningsFactorenEC(const WapeningsFactorenEC& f, int taalOffset) {
  for (double c : f.C)
    if (!(c > 0.0)) return T(taalOffset, 2984);
  if (!(f.Alfa > 0.0 && f.Alfa <= 90.0)) return T(taalOffset, 2984);
  // Keeps the tangent below finite and positive; at 0 the cotangent would be a division by 0.
  if (!(f.Theta > 0.0 && f.Theta < 90.0)) return HoekBuitenBereikTekst;
  // cot θ between 1 and 2.5, with room for the rounding of tan at the two ends.
  const double cot = 1.0 / std::tan(f.Theta * std::numbers::pi / 180.0);
  // 45° gives 1 apart from rounding and passes; 21.8° gives about 2.5002 and is refused, while
  // 21.81° gives about 2.499 and passes.
  if (cot < 1.0 - 1e-12 || cot > 2.5 + 1e-12) return HoekBuitenBereikTekst;
  return {};
}

// ---- Reinforcement beside prestressing --------------------------------------------------------

void ExtraWapeningStandaarden(Model& m) {
  auto& v = m.ExtraWapeningVoorspanning;
  Maat(v, m.AantalStaven);
  for (auto& w : v) {
    // The negated comparisons replace NaN too.
    if (!(w.StaalKwal > 0.0)) w.StaalKwal = 500.0;
    if (!(w.DekkingBoven > 0.0)) w.DekkingBoven = 0.05;
    if (!(w.DekkingOnder > 0.0)) w.DekkingOnder = 0.05;
    if (w.WapBoven < 0.0) w.WapBoven = 0.0;
    if (w.WapOnder < 0.0) w.WapOnder = 0.0;
  }
}

std::string ControleExtraWapening(const std::vector<TExtraWapBijVoorspanning>& rijen, int taalOffset) {
  for (std::size_t i = 0; i < rijen.size(); ++i) {
    const auto& w = rijen[i];
    const int b = static_cast<int>(i) + 1;
    if (!(w.StaalKwal > 0.0)) return Melding(taalOffset, 703, b, 5056);
    if (!(w.DekkingBoven > 0.0)) return Melding(taalOffset, 703, b, 5057);
    if (!(w.DekkingOnder > 0.0)) return Melding(taalOffset, 703, b, 5058);
    if (!(w.WapBoven >= 0.0)) return Melding(taalOffset, 703, b, 5059);
    if (!(w.WapOnder >= 0.0)) return Melding(taalOffset, 703, b, 5060);
  }
  return {};
}

RechthoekMaten ExtraWapeningDoorsnede(const Model& m, int staaf, bool emacht, int taalOffset) {
  auto getal = [emacht](double x) { return emacht ? FormatFloat(Formaat000E00, x) : StrFixed(x, 6, 3); };
  const std::string na = Bijgesneden(T(taalOffset, 747));
  const auto& se = m.StEig.SE;
  // A bar or position that is not there reads as 0, which the prismatic branch answers with the
  // text in `na`.
  auto waarde = [&](int k) {
    if (staaf < 1 || I(staaf) >= se.size() || static_cast<std::size_t>(k) >= se[I(staaf)].size()) return 0.0;
    return se[I(staaf)][static_cast<std::size_t>(k)];
  };
  if (IsPrismatisch(m, staaf)) {
    const double a = waarde(1), i = waarde(2);
    if (!(a > 0.0) || !(i > 0.0)) return {na, na};
    // From A = b·h and I = b·h³/12 follows h² = 12·I/A. With A = 0.15 and I = 0.003125 this is
    // 0.25, so h = 0.5 and b = 0.15 / 0.5 = 0.3.
    const double h = std::sqrt(12.0 * i / a);
    // Positive inputs can still overflow to infinity or underflow to 0 in the quotient.
    if (!std::isfinite(h) || !(h > 0.0)) return {na, na};
    return {getal(h), getal(a / h)};
  }
  // For a tapered bar positions 1 and 2 hold the two end heights instead of area and inertia, and
  // position 10 the width.
  const double h1 = waarde(1), h2 = waarde(2), b = waarde(10);
  RechthoekMaten r;
  r.hoogte = std::fabs(h1 - h2) < 1e-6 ? getal(h1) : T(taalOffset, 5115);
  r.breedte = getal(b);
  return r;
}
