#include "model/nummering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/model.h"
#include "model/momentopname.h"
#include "model/tabelbeschrijving.h"

namespace {

using std::size_t;

bool Is3D(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }
size_t PerKnoop(const Model& m) { return Is3D(m) ? 6 : 3; }

// ---- rows ---------------------------------------------------------------------------------

template <class V>
void VoegIn(V& v, size_t i, typename V::value_type w) {
  if (i <= v.size()) v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), std::move(w));
}

template <class V>
void Verwijder(V& v, size_t i) {
  if (i < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
}

// A new row of a table of rows: as wide as the rows already there (or `breedte` in an empty
// table), every value `waarde`.
std::vector<double> NieuweRij(const std::vector<std::vector<double>>& v, size_t breedte, double waarde) {
  for (const auto& r : v)
    if (!r.empty()) return std::vector<double>(r.size(), waarde);
  return std::vector<double>(breedte, waarde);
}

// Inserts or removes `aantal` values at `plaats` of a flat per-node row (the node loads).
template <class T>
void VoegBlokIn(std::vector<T>& v, size_t plaats, size_t aantal) {
  if (plaats <= v.size()) v.insert(v.begin() + static_cast<std::ptrdiff_t>(plaats), aantal, T{});
}
template <class T>
void VerwijderBlok(std::vector<T>& v, size_t plaats, size_t aantal) {
  if (plaats >= v.size()) return;
  const size_t eind = std::min(v.size(), plaats + aantal);
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(plaats), v.begin() + static_cast<std::ptrdiff_t>(eind));
}

// ---- per-bar tables -----------------------------------------------------------------------

// The per-bar tables whose new row needs a value of its own (bar ends, section row, end
// connections, eccentricities): their callers handle them.
bool EigenNieuweRij(std::string_view naam) {
  return naam == "StaafKnopen" || naam == "StEig.SE" || naam == "StaafAansluitingen" || naam == "Excentriciteiten";
}

bool IsBelastingTabel(const TabelRij& r) { return DelenRaken(r.deel, ModelDeel::Belastingen); }

// Calls `f` on every table of the bar properties (model/tabelbeschrijving.h) with one row per
// bar at [bar − 1] whose new row is the value-initialised element: the rows that need a
// value of their own and the two flags held at [bar] (prismatic, to be adjusted by the
// design optimisation) are handled by the callers.
template <class F>
void PerStaafEigenschapRijen(Model& m, F&& f) {
  VoorElkeTabel(m, [&f](const TabelRij& r, auto& tabel) {
    if (r.maat == TabelMaat::Staven && r.basis == 0 && !IsBelastingTabel(r) && !EigenNieuweRij(r.naam)) f(tabel);
  });
}

template <class T>
struct IsRijenTabel : std::false_type {};
template <class T, class A>
struct IsRijenTabel<std::vector<T, A>> : std::true_type {};

// The per-bar rows of one base case: a row per bar, or (3D arbitrary loads) one per
// direction.
template <class R, class F>
void PerStaafDeelVan(R& geval, F& f) {
  if constexpr (std::is_same_v<R, TypeWilBel3DPerBelastinggeval>) {
    f(geval.XRichting);
    f(geval.YRichting);
    f(geval.ZRichting);
  } else if constexpr (IsRijenTabel<R>::value) {
    f(geval);
  }
}

// The same for the per-bar rows of the loads: those of every base case, and the per-bar
// rows of the moving-load set-up.
template <class F>
void PerStaafBelastingRijen(Model& m, F&& f) {
  VoorElkeTabel(m, [&f](const TabelRij& r, auto& tabel) {
    using Rij = typename std::decay_t<decltype(tabel)>::value_type;
    if (r.maat == TabelMaat::Staven && r.basis == 0 && IsBelastingTabel(r)) f(tabel);
    if constexpr (!std::is_same_v<Rij, bool>)
      if (r.maat == TabelMaat::Gevallen && r.binnen == TabelMaat::Staven)
        for (auto& geval : tabel) PerStaafDeelVan(geval, f);
  });
}

template <class F>
void PerStaafRijen(Model& m, F&& f) {
  PerStaafEigenschapRijen(m, f);
  PerStaafBelastingRijen(m, f);
}

// ---- references ---------------------------------------------------------------------------

// The new number of a referenced node or bar; Weg when the reference goes. A number that
// refers to nothing (0 or less, a row not filled in yet) stays as it is.
constexpr int Weg = std::numeric_limits<int>::min();
struct Hernummering {
  int k = 0;          // the inserted or removed number
  bool invoegen = false;
  int vervanger = 0;  // removal: the number a reference to k moves to (0: it goes)

  int operator()(int n) const {
    if (n < 1) return n;
    if (invoegen) return n >= k ? n + 1 : n;
    if (n == k) {
      if (vervanger == 0) return Weg;
      n = vervanger;
    }
    return n > k ? n - 1 : n;
  }
};

// A list of loads per base case: bar numbers and the parallel value arrays, with the
// count per case. A load on a bar that goes is removed from every array.
template <class R, class... T>
void HernummerLijst(std::vector<R>& gevallen, TBereik& aantallen, const Hernummering& h,
                    std::vector<int> R::*nummers, std::vector<T> R::*... velden) {
  for (size_t c = 0; c < gevallen.size(); ++c) {
    R& r = gevallen[c];
    std::vector<int>& nrs = r.*nummers;
    const int aantal = c < aantallen.size() ? aantallen[c] : static_cast<int>(nrs.size());
    for (int j = std::min(aantal, static_cast<int>(nrs.size())) - 1; j >= 0; --j) {
      const size_t i = static_cast<size_t>(j);
      const int n = h(nrs[i]);
      if (n != Weg) {
        nrs[i] = n;
        continue;
      }
      Verwijder(nrs, i);
      (Verwijder(r.*velden, i), ...);
      if (c < aantallen.size()) --aantallen[c];
    }
  }
}

void HernummerStaafVerwijzingen(Model& m, const Hernummering& h) {
  HernummerLijst(m.StaafMomentBelastingen, m.AantalMomentBelastingen, h, &TStaafMomentBelasting::MMSN,
                 &TStaafMomentBelasting::MX, &TStaafMomentBelasting::MM, &TStaafMomentBelasting::PlastischMoment);
  HernummerLijst(m.StaafVerdeeldeBelastingen, m.AantalVerdeeldeBelastingen, h,
                 &TStaafVerdeeldeBelasting::QQSN, &TStaafVerdeeldeBelasting::Q1, &TStaafVerdeeldeBelasting::Q2,
                 &TStaafVerdeeldeBelasting::HQ, &TStaafVerdeeldeBelasting::HQGlobaal);
  HernummerLijst(m.StaafBlokBelastingen, m.AantalBlokBelastingen, h, &TStaafBlokBelasting::BBSN,
                 &TStaafBlokBelasting::B1, &TStaafBlokBelasting::F1, &TStaafBlokBelasting::B2,
                 &TStaafBlokBelasting::F2, &TStaafBlokBelasting::HB, &TStaafBlokBelasting::HBGlobaal);
  HernummerLijst(m.StaafDriehoekBelastingen, m.AantalDriehoekBelastingen, h, &TStaafDriehoekBelasting::DRSN,
                 &TStaafDriehoekBelasting::XD, &TStaafDriehoekBelasting::DF, &TStaafDriehoekBelasting::HD,
                 &TStaafDriehoekBelasting::HDGlobaal);
  HernummerLijst(m.StaafPuntBelastingen, m.AantalPuntBelastingen, h, &TStaafPuntBelasting::FFSN,
                 &TStaafPuntBelasting::XF, &TStaafPuntBelasting::HF, &TStaafPuntBelasting::FF,
                 &TStaafPuntBelasting::HFGlobaal);

  // 2D temperature loads: [case][k] bar and values.
  TempBel2D& t = m.TemperatuurBelastingen2D;
  for (size_t c = 0; c < t.TempBelStaaf.size(); ++c) {
    auto& nrs = t.TempBelStaaf[c];
    const bool geteld = c < m.AantalTemperatuurBelastingen.size();
    const int aantal = geteld ? m.AantalTemperatuurBelastingen[c] : static_cast<int>(nrs.size());
    for (int j = std::min(aantal, static_cast<int>(nrs.size())) - 1; j >= 0; --j) {
      const size_t i = static_cast<size_t>(j);
      const int n = h(nrs[i]);
      if (n != Weg) {
        nrs[i] = n;
        continue;
      }
      Verwijder(nrs, i);
      if (c < t.TempBelGrootte.size()) Verwijder(t.TempBelGrootte[c], i);
      if (geteld) --m.AantalTemperatuurBelastingen[c];
    }
  }

  // 3D point loads: [case][direction][k].
  for (size_t c = 0; c < m.Puntlasten3D.size(); ++c)
    for (size_t r = 0; r < 3; ++r) {
      auto& lijst = m.Puntlasten3D[c][r];
      const bool geteld = c < m.AantalPuntlasten3D.size();
      const int aantal = geteld ? m.AantalPuntlasten3D[c][r] : static_cast<int>(lijst.size());
      for (int j = std::min(aantal, static_cast<int>(lijst.size())) - 1; j >= 0; --j) {
        const size_t i = static_cast<size_t>(j);
        const int n = h(lijst[i].StaafNr);
        if (n != Weg) {
          lijst[i].StaafNr = n;
          continue;
        }
        Verwijder(lijst, i);
        if (geteld) --m.AantalPuntlasten3D[c][r];
      }
    }

  // Bars on elastic bedding: rows from 0.
  BeddingConstant& b = m.Bedding;
  for (int j = std::min(m.AantalBeddingStaven, static_cast<int>(b.BeddingStaafNr.size())) - 1; j >= 0; --j) {
    const size_t i = static_cast<size_t>(j);
    const int n = h(b.BeddingStaafNr[i]);
    if (n != Weg) {
      b.BeddingStaafNr[i] = n;
      continue;
    }
    Verwijder(b.BeddingStaafNr, i);
    Verwijder(b.BeddingGrootte, i);
    --m.AantalBeddingStaven;
  }

  // Influence lines: rows 1..count.
  InvloedslijnenTypeN2D& il = m.Invloedslijnen;
  {
    const int eind = std::min(m.AantalInvloedslijnen, static_cast<int>(il.StaafNr.size()) - 1);
    for (int j = eind; j >= 1; --j) {
      const size_t i = static_cast<size_t>(j);
      const int n = h(il.StaafNr[i]);
      if (n != Weg) {
        il.StaafNr[i] = n;
        continue;
      }
      Verwijder(il.StaafNr, i);
      Verwijder(il.Plaats, i);
      --m.AantalInvloedslijnen;
    }
  }
}

template <class H>
void HernummerVeelhoek(TypeKnopenSchijven& p, const H& h) {
  const size_t aantal = std::min(p.PolynoomPunten.size(), static_cast<size_t>(std::max(p.AantalPolynoomPunten, 0)));
  std::vector<int> nieuw;
  for (size_t i = 0; i < aantal; ++i) {
    const int n = h(p.PolynoomPunten[i]);
    if (n != Weg && (nieuw.empty() || nieuw.back() != n)) nieuw.push_back(n);
  }
  p.AantalPolynoomPunten = static_cast<int>(nieuw.size());
  p.PolynoomPunten = std::move(nieuw);
}

// `h` maps an old node number to the new one (Weg: the reference goes).
template <class H>
void HernummerKnoopVerwijzingen(Model& m, const H& h) {
  for (auto& s : m.StaafKnopen)
    for (int& n : s) n = h(n) == Weg ? 0 : h(n);

  // Spring-supported nodes: rows 1..count; a spring whose node goes, goes with it.
  VerendeKnopenTyp& v = m.VerendeKnopen;
  const int eindVeer = std::min(m.AantalVerendeKnopen, static_cast<int>(v.KnNr.size()) - 1);
  for (int j = eindVeer; j >= 1; --j) {
    const size_t i = static_cast<size_t>(j);
    const int n = h(v.KnNr[i]);
    if (n != Weg) {
      v.KnNr[i] = n;
      continue;
    }
    Verwijder(v.KnNr, i);
    Verwijder(v.Veerstijfh, i);
    Verwijder(v.PlastischX, i);
    Verwijder(v.PlastischY, i);
    Verwijder(v.PlastischRot, i);
    Verwijder(v.PlastischXBereikt, i);
    Verwijder(v.PlastischYBereikt, i);
    Verwijder(v.PlastischRotBereikt, i);
    --m.AantalVerendeKnopen;
  }

  // Tied pairs: rows 1..count; a pair that loses a node, or ties a node to itself after a
  // merge, goes.
  const int eindKoppel = std::min(m.AantalGekoppeldeKnopen, static_cast<int>(m.GekoppeldeKnopen.size()) - 1);
  for (int j = eindKoppel; j >= 1; --j) {
    const size_t i = static_cast<size_t>(j);
    GekoppeldeKNP& g = m.GekoppeldeKnopen[i];
    const int a = h(g.AfhKnoop), o = h(g.OnAfhKnoop);
    if (a != Weg && o != Weg && (a != o || a < 1)) {
      g.AfhKnoop = a;
      g.OnAfhKnoop = o;
      continue;
    }
    Verwijder(m.GekoppeldeKnopen, i);
    --m.AantalGekoppeldeKnopen;
  }

  // Disc outlines and holes: a point whose node goes leaves the polygon; a point that
  // becomes equal to the one before it (a merge) too.
  for (auto& p : m.SchijfKnopen) HernummerVeelhoek(p, h);
  for (auto& gaten : m.SchijfGaten)
    for (auto& p : gaten) HernummerVeelhoek(p, h);
  if (m.AantalSchijven > 0) m.SchijfNetGegenereerd = false;
}

void ControleerNummer(int k, int hoogste, const char* wat) {
  if (k < 1 || k > hoogste)
    throw std::out_of_range(std::string(wat) + " " + std::to_string(k) + " outside 1.." + std::to_string(hoogste));
}

}  // namespace

void TussenVoegenKnoop(Model& m, int k) {
  ControleerNummer(k, m.AantalKnopen + 1, "Node");
  const size_t i = static_cast<size_t>(k);
  const size_t p = PerKnoop(m);

  // 1. References from k on move up (before the rows, which do not refer to nodes); a node
  //    appended after the last has none to move (a split appends one per part).
  if (k <= m.AantalKnopen) HernummerKnoopVerwijzingen(m, Hernummering{k, true, 0});

  // 2. A free, unloaded node at the origin in every per-node table.
  VoegIn(m.KnoopCoordinaten, i - 1, NieuweRij(m.KnoopCoordinaten, Is3D(m) ? 3 : 2, 0.0));
  VoegIn(m.Opleggingen, i, NieuweRij(m.Opleggingen, p, VrijeWaarde));
  VoegIn(m.RolOplegging, i - 1, false);
  VoegIn(m.RolHoek, i, VrijeWaarde);
  VoegIn(m.Data3Dplot.DoorkoppelenKnoop, i - 1, false);
  for (auto& r : m.KnoopBelastingen) VoegBlokIn(r, p * (i - 1), p);
  for (auto& r : m.KnoopBelastingAanwezig) VoegBlokIn(r, p * (i - 1), p);
  VoegIn(m.KnoopMassas, i - 1, NieuweRij(m.KnoopMassas, Is3D(m) ? 4 : 2, 0.0));
  VoegIn(m.Imperfecties, i - 1, NieuweRij(m.Imperfecties, Is3D(m) ? 3 : 2, 0.0));
  ++m.AantalKnopen;
}

void VerwijderenKnoop(Model& m, int k, int vervanger) {
  ControleerNummer(k, m.AantalKnopen, "Node");
  if (vervanger != 0) ControleerNummer(vervanger, m.AantalKnopen, "Node");
  if (vervanger == k) throw std::invalid_argument("A node cannot be merged into itself");
  if (vervanger == 0)
    for (size_t b = 0; b < m.StaafKnopen.size() && b < static_cast<size_t>(std::max(m.AantalStaven, 0)); ++b)
      if (m.StaafKnopen[b][0] == k || m.StaafKnopen[b][1] == k)
        throw std::invalid_argument("Node " + std::to_string(k) + " is still used by bar " + std::to_string(b + 1));

  const size_t i = static_cast<size_t>(k);
  const size_t p = PerKnoop(m);
  // 1. References: to k they move to the replacement or go; above k they move down.
  HernummerKnoopVerwijzingen(m, Hernummering{k, false, vervanger});
  // 2. The node's rows go.
  Verwijder(m.KnoopCoordinaten, i - 1);
  Verwijder(m.Opleggingen, i);
  Verwijder(m.RolOplegging, i - 1);
  Verwijder(m.RolHoek, i);
  Verwijder(m.Data3Dplot.DoorkoppelenKnoop, i - 1);
  for (auto& r : m.KnoopBelastingen) VerwijderBlok(r, p * (i - 1), p);
  for (auto& r : m.KnoopBelastingAanwezig) VerwijderBlok(r, p * (i - 1), p);
  Verwijder(m.KnoopMassas, i - 1);
  Verwijder(m.Imperfecties, i - 1);
  --m.AantalKnopen;
}

void TussenVoegenStaaf(Model& m, int k) {
  ControleerNummer(k, m.AantalStaven + 1, "Bar");
  const size_t i = static_cast<size_t>(k) - 1;
  const bool drieD = Is3D(m);

  // 1. References from k on move up; a bar appended after the last has none to move.
  if (k <= m.AantalStaven) HernummerStaafVerwijzingen(m, Hernummering{k, true, 0});

  // 2. The rows that need values of their own.
  VoegIn(m.StaafKnopen, i, std::array<int, 2>{0, 0});
  VoegIn(m.StEig.SE, i, NieuweRij(m.StEig.SE, drieD ? 14 : 12, 0.0));
  VoegIn(m.StEig.PrismatischeStaaf, i + 1, true);
  VoegIn(m.StEig.AanTePassenBijOntwerpoptie, i + 1, false);
  TStaafAansluitingen stijf;
  stijf.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  VoegIn(m.StaafAansluitingen, i, stijf);
  VoegIn(m.Excentriciteiten, i, NieuweRij(m.Excentriciteiten, drieD ? 6 : 4, 0.0));

  // 3. Every other per-bar table gets an empty row; the section and concrete rows get the
  //    width of their neighbours.
  PerStaafRijen(m, [i](auto& v) {
    using Rij = typename std::decay_t<decltype(v)>::value_type;
    if constexpr (std::is_same_v<Rij, std::vector<double>>) {
      Rij rij;
      for (const auto& r : v)
        if (!r.empty()) {
          rij.assign(r.size(), 0.0);
          break;
        }
      VoegIn(v, i, rij);
    } else {
      VoegIn(v, i, Rij{});
    }
  });
  // A new bar bends about the strong axis of its section, as a bar without a mark does.
  for (auto* t : {&m.StEig.EC3SterkeAsRechthoekigeHolleDoorsnede, &m.StEig.EC3SterkeAsIofHDoorsnede,
                  &m.StEig.EC3SterkeAsRechthoekigeDoorsnede, &m.StEig.EC3SterkeAsUVormigeDoorsnede})
    if (i < t->size()) (*t)[i] = true;
  ++m.AantalStaven;
}

void VerwijderenStaaf(Model& m, int k) {
  ControleerNummer(k, m.AantalStaven, "Bar");
  const size_t i = static_cast<size_t>(k) - 1;
  HernummerStaafVerwijzingen(m, Hernummering{k, false, 0});
  Verwijder(m.StaafKnopen, i);
  Verwijder(m.StEig.SE, i);
  Verwijder(m.StEig.PrismatischeStaaf, i + 1);
  Verwijder(m.StEig.AanTePassenBijOntwerpoptie, i + 1);
  Verwijder(m.StaafAansluitingen, i);
  Verwijder(m.Excentriciteiten, i);
  PerStaafRijen(m, [i](auto& v) { Verwijder(v, i); });
  --m.AantalStaven;
}

namespace {

template <class V, class W>
void KopieerRij(V& doel, const W& van, size_t i, size_t j) {
  if (i < doel.size() && j < van.size()) doel[i] = van[j];
}

// Appends to `doel` every load of `van` on bar `kb`, numbered `k`, case by case.
template <class R, class... T>
void KopieerLijstItems(std::vector<R>& doel, TBereik& aantD, const std::vector<R>& van, const TBereik& aantV, int kb,
                       int k, std::vector<int> R::*nummers, std::vector<T> R::*... velden) {
  for (size_t c = 0; c < van.size() && c < doel.size(); ++c) {
    const R& r = van[c];
    const std::vector<int>& nrs = r.*nummers;
    const size_t aantal = std::min(nrs.size(), c < aantV.size() ? static_cast<size_t>(std::max(aantV[c], 0)) : nrs.size());
    for (size_t j = 0; j < aantal; ++j) {
      if (nrs[j] != kb) continue;
      R& d = doel[c];
      std::vector<int>& dn = d.*nummers;
      const size_t plaats =
          std::min(dn.size(), c < aantD.size() ? static_cast<size_t>(std::max(aantD[c], 0)) : dn.size());
      VoegIn(dn, plaats, k);
      (VoegIn(d.*velden, std::min(plaats, (d.*velden).size()), j < (r.*velden).size() ? (r.*velden)[j] : T{}), ...);
      if (c < aantD.size()) ++aantD[c];
    }
  }
}

}  // namespace

void KopieerKnoopUit(Model& m, int k, const Model& bron, int kb) {
  if (k < 1 || kb < 1) return;
  const size_t i = static_cast<size_t>(k), j = static_cast<size_t>(kb);
  const size_t p = PerKnoop(m);
  KopieerRij(m.KnoopCoordinaten, bron.KnoopCoordinaten, i - 1, j - 1);
  KopieerRij(m.Opleggingen, bron.Opleggingen, i, j);
  KopieerRij(m.RolOplegging, bron.RolOplegging, i - 1, j - 1);
  KopieerRij(m.RolHoek, bron.RolHoek, i, j);
  KopieerRij(m.Data3Dplot.DoorkoppelenKnoop, bron.Data3Dplot.DoorkoppelenKnoop, i - 1, j - 1);
  for (size_t c = 0; c < m.KnoopBelastingen.size() && c < bron.KnoopBelastingen.size(); ++c)
    for (size_t d = 0; d < p; ++d) KopieerRij(m.KnoopBelastingen[c], bron.KnoopBelastingen[c], p * (i - 1) + d, p * (j - 1) + d);
  for (size_t c = 0; c < m.KnoopBelastingAanwezig.size() && c < bron.KnoopBelastingAanwezig.size(); ++c)
    for (size_t d = 0; d < p; ++d)
      KopieerRij(m.KnoopBelastingAanwezig[c], bron.KnoopBelastingAanwezig[c], p * (i - 1) + d, p * (j - 1) + d);
  KopieerRij(m.KnoopMassas, bron.KnoopMassas, i - 1, j - 1);
  KopieerRij(m.Imperfecties, bron.Imperfecties, i - 1, j - 1);

  // The springs on the node, appended.
  const VerendeKnopenTyp& v = bron.VerendeKnopen;
  VerendeKnopenTyp& w = m.VerendeKnopen;
  for (int r = 1; r <= bron.AantalVerendeKnopen && r < static_cast<int>(v.KnNr.size()); ++r) {
    if (v.KnNr[static_cast<size_t>(r)] != kb) continue;
    const size_t a = static_cast<size_t>(r);
    const size_t plaats = static_cast<size_t>(std::max(m.AantalVerendeKnopen, 0)) + 1;
    const auto zet = [plaats, a](auto& doel, const auto& van) {
      using Rij = typename std::decay_t<decltype(doel)>::value_type;
      if (doel.size() <= plaats) doel.resize(plaats + 1, Rij{});
      if (a < van.size()) doel[plaats] = van[a];
    };
    zet(w.KnNr, v.KnNr);
    w.KnNr[plaats] = k;
    zet(w.Veerstijfh, v.Veerstijfh);
    zet(w.PlastischX, v.PlastischX);
    zet(w.PlastischY, v.PlastischY);
    zet(w.PlastischRot, v.PlastischRot);
    zet(w.PlastischXBereikt, v.PlastischXBereikt);
    zet(w.PlastischYBereikt, v.PlastischYBereikt);
    zet(w.PlastischRotBereikt, v.PlastischRotBereikt);
    ++m.AantalVerendeKnopen;
  }
}

void KopieerStaafUit(Model& m, int k, const Model& bron, int kb) {
  if (k < 1 || kb < 1) return;
  const size_t i = static_cast<size_t>(k) - 1, j = static_cast<size_t>(kb) - 1;
  KopieerRij(m.StaafKnopen, bron.StaafKnopen, i, j);
  KopieerRij(m.StEig.SE, bron.StEig.SE, i, j);
  KopieerRij(m.StEig.PrismatischeStaaf, bron.StEig.PrismatischeStaaf, i + 1, j + 1);
  KopieerRij(m.StEig.AanTePassenBijOntwerpoptie, bron.StEig.AanTePassenBijOntwerpoptie, i + 1, j + 1);
  KopieerRij(m.StaafAansluitingen, bron.StaafAansluitingen, i, j);
  KopieerRij(m.Excentriciteiten, bron.Excentriciteiten, i, j);

  // Every other per-bar row: the same tables are visited in the same order in both models,
  // so the n-th table of one is the n-th of the other, of the same type. The source is
  // only read.
  Model& van = const_cast<Model&>(bron);
  const auto rijen = [](Model& x, auto bezoek) {
    std::vector<void*> lijst;
    bezoek(x, [&lijst](auto& v) { lijst.push_back(&v); });
    return lijst;
  };
  const auto overzetten = [&](auto bezoek) {
    const std::vector<void*> bronRijen = rijen(van, bezoek);
    if (rijen(m, bezoek).size() != bronRijen.size()) return;
    size_t n = 0;
    bezoek(m, [&](auto& v) {
      using V = std::decay_t<decltype(v)>;
      KopieerRij(v, *static_cast<const V*>(bronRijen[n++]), i, j);
    });
  };
  overzetten([](Model& x, auto f) { PerStaafEigenschapRijen(x, f); });
  overzetten([](Model& x, auto f) { PerStaafBelastingRijen(x, f); });

  // The loads, bedding and influence lines on the bar.
  KopieerLijstItems(m.StaafMomentBelastingen, m.AantalMomentBelastingen, bron.StaafMomentBelastingen,
                    bron.AantalMomentBelastingen, kb, k, &TStaafMomentBelasting::MMSN, &TStaafMomentBelasting::MX,
                    &TStaafMomentBelasting::MM, &TStaafMomentBelasting::PlastischMoment);
  KopieerLijstItems(m.StaafVerdeeldeBelastingen, m.AantalVerdeeldeBelastingen, bron.StaafVerdeeldeBelastingen,
                    bron.AantalVerdeeldeBelastingen, kb, k, &TStaafVerdeeldeBelasting::QQSN,
                    &TStaafVerdeeldeBelasting::Q1, &TStaafVerdeeldeBelasting::Q2, &TStaafVerdeeldeBelasting::HQ,
                    &TStaafVerdeeldeBelasting::HQGlobaal);
  KopieerLijstItems(m.StaafBlokBelastingen, m.AantalBlokBelastingen, bron.StaafBlokBelastingen,
                    bron.AantalBlokBelastingen, kb, k, &TStaafBlokBelasting::BBSN, &TStaafBlokBelasting::B1,
                    &TStaafBlokBelasting::F1, &TStaafBlokBelasting::B2, &TStaafBlokBelasting::F2,
                    &TStaafBlokBelasting::HB, &TStaafBlokBelasting::HBGlobaal);
  KopieerLijstItems(m.StaafDriehoekBelastingen, m.AantalDriehoekBelastingen, bron.StaafDriehoekBelastingen,
                    bron.AantalDriehoekBelastingen, kb, k, &TStaafDriehoekBelasting::DRSN,
                    &TStaafDriehoekBelasting::XD, &TStaafDriehoekBelasting::DF, &TStaafDriehoekBelasting::HD,
                    &TStaafDriehoekBelasting::HDGlobaal);
  KopieerLijstItems(m.StaafPuntBelastingen, m.AantalPuntBelastingen, bron.StaafPuntBelastingen,
                    bron.AantalPuntBelastingen, kb, k, &TStaafPuntBelasting::FFSN, &TStaafPuntBelasting::XF,
                    &TStaafPuntBelasting::HF, &TStaafPuntBelasting::FF, &TStaafPuntBelasting::HFGlobaal);

  const TempBel2D& t = bron.TemperatuurBelastingen2D;
  TempBel2D& u = m.TemperatuurBelastingen2D;
  for (size_t c = 0; c < t.TempBelStaaf.size() && c < u.TempBelStaaf.size(); ++c) {
    const size_t aantal = std::min(t.TempBelStaaf[c].size(), c < bron.AantalTemperatuurBelastingen.size()
                                                                  ? static_cast<size_t>(std::max(bron.AantalTemperatuurBelastingen[c], 0))
                                                                  : t.TempBelStaaf[c].size());
    for (size_t r = 0; r < aantal; ++r) {
      if (t.TempBelStaaf[c][r] != kb) continue;
      const bool geteld = c < m.AantalTemperatuurBelastingen.size();
      const size_t plaats = std::min(u.TempBelStaaf[c].size(),
                                     geteld ? static_cast<size_t>(std::max(m.AantalTemperatuurBelastingen[c], 0)) : u.TempBelStaaf[c].size());
      VoegIn(u.TempBelStaaf[c], plaats, k);
      if (c < u.TempBelGrootte.size() && c < t.TempBelGrootte.size() && r < t.TempBelGrootte[c].size())
        VoegIn(u.TempBelGrootte[c], std::min(plaats, u.TempBelGrootte[c].size()), t.TempBelGrootte[c][r]);
      if (geteld) ++m.AantalTemperatuurBelastingen[c];
    }
  }

  // 3D point loads on bars: appended after the counted loads of their case and direction.
  for (size_t c = 0; c < bron.Puntlasten3D.size() && c < m.Puntlasten3D.size(); ++c)
    for (size_t r = 0; r < 3; ++r) {
      const auto& van = bron.Puntlasten3D[c][r];
      const size_t aantal = std::min(van.size(), c < bron.AantalPuntlasten3D.size()
                                                     ? static_cast<size_t>(std::max(bron.AantalPuntlasten3D[c][r], 0))
                                                     : van.size());
      auto& naar = m.Puntlasten3D[c][r];
      const bool geteld = c < m.AantalPuntlasten3D.size();
      for (size_t i = 0; i < aantal; ++i) {
        if (van[i].StaafNr != kb) continue;
        const size_t plaats =
            std::min(naar.size(), geteld ? static_cast<size_t>(std::max(m.AantalPuntlasten3D[c][r], 0)) : naar.size());
        Puntlast3D p = van[i];
        p.StaafNr = k;
        VoegIn(naar, plaats, p);
        if (geteld) ++m.AantalPuntlasten3D[c][r];
      }
    }

  for (int r = 0; r < bron.AantalBeddingStaven && r < static_cast<int>(bron.Bedding.BeddingStaafNr.size()); ++r) {
    const size_t a = static_cast<size_t>(r);
    if (bron.Bedding.BeddingStaafNr[a] != kb) continue;
    const size_t plaats = std::min(m.Bedding.BeddingStaafNr.size(), static_cast<size_t>(std::max(m.AantalBeddingStaven, 0)));
    VoegIn(m.Bedding.BeddingStaafNr, plaats, k);
    VoegIn(m.Bedding.BeddingGrootte, std::min(plaats, m.Bedding.BeddingGrootte.size()),
           a < bron.Bedding.BeddingGrootte.size() ? bron.Bedding.BeddingGrootte[a] : std::vector<double>{});
    ++m.AantalBeddingStaven;
  }

  const InvloedslijnenTypeN2D& il = bron.Invloedslijnen;
  for (int r = 1; r <= bron.AantalInvloedslijnen && r < static_cast<int>(il.StaafNr.size()); ++r) {
    const size_t a = static_cast<size_t>(r);
    if (il.StaafNr[a] != kb) continue;
    InvloedslijnenTypeN2D& w = m.Invloedslijnen;
    const size_t plaats = static_cast<size_t>(std::max(m.AantalInvloedslijnen, 0)) + 1;
    if (w.StaafNr.size() < plaats) w.StaafNr.resize(plaats, 0);
    if (w.Plaats.size() < plaats) w.Plaats.resize(plaats, 0.0);
    VoegIn(w.StaafNr, plaats, k);
    VoegIn(w.Plaats, plaats, a < il.Plaats.size() ? il.Plaats[a] : 0.0);
    ++m.AantalInvloedslijnen;
  }
}

void VoegKnoopDataSamen(Model& m, int naar, int van) {
  if (naar < 1 || van < 1 || naar == van) return;
  const size_t a = static_cast<size_t>(naar), b = static_cast<size_t>(van);
  const size_t p = PerKnoop(m);

  // 1. Supports: a free surviving node takes the other's supports whole (with its roll
  //    support); a supported one adds the other's prescribed directions, unless that is a
  //    roll support, whose fixed X belongs to its inclined direction.
  if (a < m.Opleggingen.size() && b < m.Opleggingen.size()) {
    auto& oa = m.Opleggingen[a];
    const auto& ob = m.Opleggingen[b];
    const bool rolA = a - 1 < m.RolOplegging.size() && m.RolOplegging[a - 1];
    const bool rolB = b - 1 < m.RolOplegging.size() && m.RolOplegging[b - 1];
    const bool vrijA = !rolA && std::none_of(oa.begin(), oa.end(), [](double x) { return IsVoorgeschreven(x); });
    if (vrijA) {
      oa = ob;
      if (rolB) {
        m.RolOplegging[a - 1] = true;
        if (a < m.RolHoek.size() && b < m.RolHoek.size()) m.RolHoek[a] = m.RolHoek[b];
      }
    } else if (!rolB) {
      for (size_t d = 0; d < oa.size() && d < ob.size(); ++d)
        if (!IsVoorgeschreven(oa[d]) && IsVoorgeschreven(ob[d])) oa[d] = ob[d];
    }
  }

  // 2. Node loads of every base case add up.
  for (auto& r : m.KnoopBelastingen)
    for (size_t d = 0; d < p; ++d)
      if (p * (a - 1) + d < r.size() && p * (b - 1) + d < r.size()) r[p * (a - 1) + d] += r[p * (b - 1) + d];
  for (auto& r : m.KnoopBelastingAanwezig)
    for (size_t d = 0; d < p; ++d)
      if (p * (a - 1) + d < r.size() && p * (b - 1) + d < r.size() && r[p * (b - 1) + d]) r[p * (a - 1) + d] = true;

  // 3. Masses add up.
  if (a - 1 < m.KnoopMassas.size() && b - 1 < m.KnoopMassas.size()) {
    auto& ma = m.KnoopMassas[a - 1];
    const auto& mb = m.KnoopMassas[b - 1];
    for (size_t j = 0; j < ma.size() && j < mb.size(); ++j) ma[j] += mb[j];
  }
}

namespace {

// The coincidence rule of the input check: two nodes coincide when they differ by no more
// than a thousandth of the model's extent along every axis and lie no farther apart than a
// hundredth of the shortest bar. The nodes are sorted into cells as wide as that, so that a
// node is compared with the few nodes of its own and the neighbouring cells only.
class KnoopRooster {
 public:
  explicit KnoopRooster(const Model& m)
      : m_(m),
        n_(std::min<int>(std::max(m.AantalKnopen, 0), static_cast<int>(m.KnoopCoordinaten.size()))),
        assen_(Is3D(m) ? 3 : 2) {
    // 1. The tolerance per axis: the extent over all nodes divided by 1000.
    for (int a = 0; a < assen_; ++a) {
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (int k = 1; k <= n_; ++k) lo = std::min(lo, C(k, a)), hi = std::max(hi, C(k, a));
      tol_[a] = n_ > 0 ? std::fabs(hi - lo) / 1000.0 : 0.0;
      laagste_[a] = n_ > 0 ? lo : 0.0;
    }
    // 2. Two ends of a bar are never one point: a hundredth of the shortest bar.
    double kortste = std::numeric_limits<double>::infinity();
    for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b) {
      const auto [i, j] = m.StaafKnopen[static_cast<size_t>(b)];
      if (i < 1 || j < 1 || i > n_ || j > n_) continue;
      double kwadraat = 0;
      for (int a = 0; a < assen_; ++a) kwadraat += (C(j, a) - C(i, a)) * (C(j, a) - C(i, a));
      const double l = std::sqrt(kwadraat);
      if (l > 0 && l < kortste) kortste = l;
    }
    grens_ = kortste / 100.0;
    for (int a = 0; a < assen_; ++a) maat_[a] = std::min(tol_[a], grens_);
  }

  int Aantal() const { return n_; }

  bool Samen(int k, int l) const {
    double kwadraat = 0;
    for (int a = 0; a < assen_; ++a) {
      const double d = std::fabs(C(k, a) - C(l, a));
      if (!(d <= tol_[a])) return false;
      kwadraat += d * d;
    }
    return std::sqrt(kwadraat) <= grens_;
  }

  // Enters node k (nodes are entered in ascending order).
  void Voeg(int k) { cellen_[Sleutel(k)].push_back(k); }

  // Calls f(l) for the entered nodes l of k's cell and its neighbours, each cell in
  // ascending order, until f returns true for a cell.
  template <class F>
  void Buren(int k, F&& f) const {
    const std::array<long long, 3> eigen = Sleutel(k);
    const int dz = assen_ == 3 ? 1 : 0;
    for (int x = -1; x <= 1; ++x)
      for (int y = -1; y <= 1; ++y)
        for (int z = -dz; z <= dz; ++z) {
          const auto it = cellen_.find({eigen[0] + x, eigen[1] + y, eigen[2] + z});
          if (it == cellen_.end()) continue;
          for (int l : it->second)
            if (f(l)) break;
        }
  }

 private:
  double C(int k, int a) const {
    const auto& r = m_.KnoopCoordinaten[static_cast<size_t>(k - 1)];
    return static_cast<size_t>(a) < r.size() ? r[static_cast<size_t>(a)] : 0.0;
  }
  std::array<long long, 3> Sleutel(int k) const {
    std::array<long long, 3> s{0, 0, 0};
    for (int a = 0; a < assen_; ++a) {
      if (!(maat_[a] > 0) || std::isinf(maat_[a])) continue;
      const double i = std::floor((C(k, a) - laagste_[a]) / maat_[a]);
      if (!std::isnan(i)) s[static_cast<size_t>(a)] = static_cast<long long>(std::clamp(i, -4e18, 4e18));
    }
    return s;
  }
  struct Hash {
    size_t operator()(const std::array<long long, 3>& k) const {
      size_t h = 1469598103934665603ull;
      for (long long v : k) h = (h ^ static_cast<size_t>(v)) * 1099511628211ull;
      return h;
    }
  };

  const Model& m_;
  int n_;
  int assen_;
  double tol_[3] = {0, 0, 0}, laagste_[3] = {0, 0, 0}, maat_[3] = {0, 0, 0};
  double grens_ = 0;
  std::unordered_map<std::array<long long, 3>, std::vector<int>, Hash> cellen_;
};

// Keeps the elements of a per-node table whose node stays: element e belongs to node
// e / breedte + verschuiving (tables indexed by node − 1: verschuiving 1, by node: 0).
template <class T>
void HoudBlijvendeRijen(std::vector<T>& v, const std::vector<char>& weg, size_t breedte, size_t verschuiving) {
  size_t doel = 0;
  for (size_t e = 0; e < v.size(); ++e) {
    const size_t k = e / breedte + verschuiving;
    if (k >= 1 && k < weg.size() && weg[k]) continue;
    if (doel != e) v[doel] = std::move(v[e]);
    ++doel;
  }
  v.resize(doel);
}

}  // namespace

std::vector<std::pair<int, int>> SamenvallendeKnoopParen(const Model& m) {
  std::vector<std::pair<int, int>> paren;
  KnoopRooster r(m);
  for (int k = 1; k <= r.Aantal(); ++k) r.Voeg(k);
  std::vector<int> partners;
  for (int k = 1; k <= r.Aantal(); ++k) {
    partners.clear();
    r.Buren(k, [&](int l) {
      if (l > k && r.Samen(k, l)) partners.push_back(l);
      return false;
    });
    std::sort(partners.begin(), partners.end());
    for (int l : partners) paren.push_back({k, l});
  }
  return paren;
}

std::vector<std::pair<int, int>> SamenvoegenKnopen(Model& m) {
  std::vector<std::pair<int, int>> weg;
  KnoopRooster r(m);
  const int n = r.Aantal();
  if (n < 2) return weg;

  // 1. Each node against the earlier nodes that stay: it goes into the first one it
  //    coincides with. Only staying nodes enter the grid, so a node never goes into one
  //    that went itself.
  std::vector<int> doel(static_cast<size_t>(n) + 1, 0);
  for (int l = 1; l <= n; ++l) {
    int eerste = l;
    r.Buren(l, [&](int k) {
      if (k >= eerste) return true;  // the cell holds no earlier candidate any more
      if (r.Samen(k, l)) {
        eerste = k;
        return true;
      }
      return false;
    });
    if (eerste < l) doel[static_cast<size_t>(l)] = eerste;
    else r.Voeg(l);
  }

  // 2. The data of each node joins the node it goes into, in the order of the merges.
  std::vector<char> gaat(static_cast<size_t>(n) + 1, 0);
  std::vector<int> eerderWeg(static_cast<size_t>(n) + 2, 0);  // merged nodes below k
  for (int l = 1; l <= n; ++l) {
    const size_t i = static_cast<size_t>(l);
    eerderWeg[i + 1] = eerderWeg[i] + (doel[i] ? 1 : 0);
    if (!doel[i]) continue;
    gaat[i] = 1;
    VoegKnoopDataSamen(m, doel[i], l);
  }
  const int aantalWeg = eerderWeg[static_cast<size_t>(n) + 1];
  if (aantalWeg == 0) return weg;

  // 3. Every reference at once: to a merged node it moves to the node it went into; the
  //    numbers close up. A number beyond the nodes (a bar end still to be corrected) moves
  //    down by all the merged nodes.
  auto nieuw = [&](int k) {
    if (k < 1) return k;
    if (k > n) return k - aantalWeg;
    const size_t i = static_cast<size_t>(doel[static_cast<size_t>(k)] ? doel[static_cast<size_t>(k)] : k);
    return static_cast<int>(i) - eerderWeg[i];
  };
  HernummerKnoopVerwijzingen(m, nieuw);

  // 4. The rows of the merged nodes go from every per-node table.
  const size_t p = PerKnoop(m);
  HoudBlijvendeRijen(m.KnoopCoordinaten, gaat, 1, 1);
  HoudBlijvendeRijen(m.Opleggingen, gaat, 1, 0);
  HoudBlijvendeRijen(m.RolOplegging, gaat, 1, 1);
  HoudBlijvendeRijen(m.Data3Dplot.DoorkoppelenKnoop, gaat, 1, 1);
  HoudBlijvendeRijen(m.RolHoek, gaat, 1, 0);
  for (auto& rij : m.KnoopBelastingen) HoudBlijvendeRijen(rij, gaat, p, 1);
  for (auto& rij : m.KnoopBelastingAanwezig) HoudBlijvendeRijen(rij, gaat, p, 1);
  HoudBlijvendeRijen(m.KnoopMassas, gaat, 1, 1);
  HoudBlijvendeRijen(m.Imperfecties, gaat, 1, 1);
  m.AantalKnopen -= aantalWeg;

  // 5. The merges as one at a time would number them: node l is l less the merged nodes
  //    before it, the node it went into likewise.
  for (int l = 1; l <= n; ++l) {
    const size_t i = static_cast<size_t>(l);
    if (!doel[i]) continue;
    const size_t k = static_cast<size_t>(doel[i]);
    weg.push_back({l - eerderWeg[i], doel[i] - eerderWeg[k]});
  }
  return weg;
}

void KopieerStaafRijen(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron == doel) return;
  const size_t b = static_cast<size_t>(bron) - 1, d = static_cast<size_t>(doel) - 1;
  auto kopieer = [](auto& v, size_t van, size_t naar) {
    if (van >= v.size() || naar >= v.size()) return;
    const auto w = v[van];
    v[naar] = w;
  };
  kopieer(m.StEig.SE, b, d);
  kopieer(m.StEig.PrismatischeStaaf, b + 1, d + 1);
  kopieer(m.StEig.AanTePassenBijOntwerpoptie, b + 1, d + 1);
  kopieer(m.StaafAansluitingen, b, d);
  kopieer(m.Excentriciteiten, b, d);
  PerStaafEigenschapRijen(m, [&](auto& v) { kopieer(v, b, d); });
}
