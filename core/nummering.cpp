#include "core/nummering.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/model.h"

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

// Calls `f` on every table with one row per bar at [bar − 1] whose new row is the
// value-initialised element: the rows that need a value of their own (section row, end
// connections, eccentricities, bar ends, the prismatic flag) are handled by the callers.
template <class F>
void PerStaafEigenschapRijen(Model& m, F&& f) {
  TStEig& e = m.StEig;
  f(e.StaafGewapendbeton);
  f(e.KnikLengteVerhouding);
  f(e.Gewijzigd);
  f(e.Draad);
  f(e.STAAFTYPE);
  f(e.PlastischeScharnieren2D);
  f(e.WeerstandsMom3D);
  f(e.MaxMinSpanningen3D);
  f(e.WapeningsStaaf);
  f(e.Aangepast);
  f(e.AanTePassenBijOntwerpoptie);
  f(e.MomentShifted);
  f(e.MomentShiftedCombStaaf);
  f(e.EC3RechthoekigeDoorsnede);
  f(e.EC3IofHDoorsnede);
  f(e.EC3CirkelVormigHol);
  f(e.EC3RechthoekigeHolleDoorsnede);
  f(e.EC3UVormigeDoorsnede);
  f(e.AndersGevormdType);
  f(e.EC3SterkeAsRechthoekigeHolleDoorsnede);
  f(e.EC3SterkeAsIofHDoorsnede);
  f(e.EC3SterkeAsRechthoekigeDoorsnede);
  f(e.EC3SterkeAsUVormigeDoorsnede);
  f(e.EC3GewalstProfiel);
  f(e.EC3RechthoekigeDoorsnedeWarmVervaardigd);
  f(e.EC3CirkelVormWarmVervaardigd);
  f(e.BreedteEC3IofHDoorsnede);
  f(e.HoogteEC3IofHDoorsnede);
  f(e.DikteLijfEC3IofHDoorsnede);
  f(e.DikteFlensEC3IofHDoorsnede);
  f(e.AfrondingEC3IofHDoorsnede);
  f(e.BreedteEC3RechthoekigeHolleDoorsnede);
  f(e.HoogteEC3RechthoekigeHolleDoorsnede);
  f(e.WandDikteEC3RechthoekigeHolleDoorsnede);
  f(e.AfrondingEC3RechthoekigeHolleDoorsnede);
  f(e.BreedteEC3RechthoekigeDoorsnede);
  f(e.HoogteEC3RechthoekigeDoorsnede);
  f(e.WanddikteEC3CirkelVormigHol);
  f(e.BreedteEC3UVormigeDoorsnede);
  f(e.HoogteEC3UVormigeDoorsnede);
  f(e.EC3UVormigeDoorsnedeDikteLijf);
  f(e.EC3UVormigeDoorsnedeDikteFlens);
  f(e.EC3UVormigeDoorsnedeStraal);
  f(e.EXOnderUVormig);
  f(e.EC3UYs);
  f(e.EC3UYm);
  f(e.HoutMateriaalfactor);
  f(e.HoutServiceKlasse);
  f(e.HoutMateriaalfactorWaarde);
  f(e.WelvingZijde);

  TKnikEnKip2D& k = m.KnikEnKip2D;
  f(k.KnikVerhoudingInHetVlakBerekend);
  f(k.RechtHoekigeHoutDoorsnede);
  f(k.HardHout);
  f(k.KnikInVlakVerhouding);
  f(k.KnikUitVlakVerhouding);
  f(k.TraagheidsMomentUitvlak);
  f(k.TorsieTraagheidsMoment2D);
  f(k.L_effVerhKnik);

  f(m.Scharniercodes3D);

  f(m.VoorspanKabels);
  f(m.VoorgespannenStaven);
  f(m.VoorspanNormaalKracht);
  f(m.ExtraWapeningVoorspanning);
  f(m.KrimpRelaxatie.RH);
  f(m.KrimpRelaxatie.Omtrek);
  f(m.KrimpRelaxatie.fck);
  f(m.KrimpRelaxatie.t0);
  f(m.KrimpRelaxatie.CementSoort);
}

// The same for the per-bar rows of the loads of every base case.
template <class F>
void PerStaafBelastingRijen(Model& m, F&& f) {
  for (auto& r : m.WillekeurigeBelastingen2D.Globaal) f(r);
  for (auto& r : m.WillekeurigeBelastingen2D.Belasting) f(r);
  TVerdeeldeStaafBel3D& v = m.VerdeeldeBelastingen3D;
  for (auto& r : v.staafbelX) f(r);
  for (auto& r : v.staafbelY) f(r);
  for (auto& r : v.staafbelZ) f(r);
  for (auto& r : v.staafbelDCX) f(r);
  for (auto& r : v.staafbelDCY) f(r);
  for (auto& r : v.staafbelDCZ) f(r);
  for (auto& r : v.StaafBel3DGlobaal) f(r);
  for (auto& r : m.TemperatuurBelastingen3D) f(r);
  for (auto& g : m.WillekeurigeBelastingen3D) {
    f(g.XRichting);
    f(g.YRichting);
    f(g.ZRichting);
  }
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

void HernummerVeelhoek(TypeKnopenSchijven& p, const Hernummering& h) {
  const size_t aantal = std::min(p.PolynoomPunten.size(), static_cast<size_t>(std::max(p.AantalPolynoomPunten, 0)));
  std::vector<int> nieuw;
  for (size_t i = 0; i < aantal; ++i) {
    const int n = h(p.PolynoomPunten[i]);
    if (n != Weg && (nieuw.empty() || nieuw.back() != n)) nieuw.push_back(n);
  }
  p.AantalPolynoomPunten = static_cast<int>(nieuw.size());
  p.PolynoomPunten = std::move(nieuw);
}

void HernummerKnoopVerwijzingen(Model& m, const Hernummering& h) {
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

  // 1. References from k on move up (before the rows, which do not refer to nodes).
  HernummerKnoopVerwijzingen(m, Hernummering{k, true, 0});

  // 2. A free, unloaded node at the origin in every per-node table.
  VoegIn(m.KnoopCoordinaten, i - 1, NieuweRij(m.KnoopCoordinaten, Is3D(m) ? 3 : 2, 0.0));
  VoegIn(m.Opleggingen, i, NieuweRij(m.Opleggingen, p, VrijeWaarde));
  VoegIn(m.RolOplegging, i - 1, false);
  VoegIn(m.RolHoek, i, VrijeWaarde);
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

  // 1. References from k on move up.
  HernummerStaafVerwijzingen(m, Hernummering{k, true, 0});

  // 2. The rows that need values of their own.
  VoegIn(m.StaafKnopen, i, std::array<int, 2>{0, 0});
  VoegIn(m.StEig.SE, i, NieuweRij(m.StEig.SE, drieD ? 14 : 12, 0.0));
  VoegIn(m.StEig.PrismatischeStaaf, i + 1, true);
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
  ++m.AantalStaven;
}

void VerwijderenStaaf(Model& m, int k) {
  ControleerNummer(k, m.AantalStaven, "Bar");
  const size_t i = static_cast<size_t>(k) - 1;
  HernummerStaafVerwijzingen(m, Hernummering{k, false, 0});
  Verwijder(m.StaafKnopen, i);
  Verwijder(m.StEig.SE, i);
  Verwijder(m.StEig.PrismatischeStaaf, i + 1);
  Verwijder(m.StaafAansluitingen, i);
  Verwijder(m.Excentriciteiten, i);
  PerStaafRijen(m, [i](auto& v) { Verwijder(v, i); });
  --m.AantalStaven;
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

std::vector<std::pair<int, int>> SamenvoegenKnopen(Model& m) {
  std::vector<std::pair<int, int>> weg;
  const int n = std::min<int>(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));
  if (n < 2) return weg;
  const size_t assen = Is3D(m) ? 3 : 2;

  // 1. The tolerance per axis: the extent over all nodes divided by 1000.
  std::vector<double> tol(assen, 0.0);
  for (size_t a = 0; a < assen; ++a) {
    double lo = 0, hi = 0;
    bool eerste = true;
    for (int k = 0; k < n; ++k) {
      const auto& c = m.KnoopCoordinaten[static_cast<size_t>(k)];
      if (a >= c.size()) continue;
      lo = eerste ? c[a] : std::min(lo, c[a]);
      hi = eerste ? c[a] : std::max(hi, c[a]);
      eerste = false;
    }
    tol[a] = (hi - lo) / 1000.0;
  }
  auto samen = [&](int k, int l) {
    const auto& ck = m.KnoopCoordinaten[static_cast<size_t>(k - 1)];
    const auto& cl = m.KnoopCoordinaten[static_cast<size_t>(l - 1)];
    for (size_t a = 0; a < assen; ++a) {
      const double xk = a < ck.size() ? ck[a] : 0.0, xl = a < cl.size() ? cl[a] : 0.0;
      if (!(std::fabs(xk - xl) <= tol[a])) return false;
    }
    return true;
  };

  // 2. Each node against the earlier ones; a merged node's successor takes its number and
  //    is examined next.
  for (int l = 2; l <= std::min<int>(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));) {
    int k = 1;
    while (k < l && !samen(k, l)) ++k;
    if (k < l) {
      VoegKnoopDataSamen(m, k, l);
      VerwijderenKnoop(m, l, k);
      weg.push_back({l, k});
    } else {
      ++l;
    }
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
  kopieer(m.StaafAansluitingen, b, d);
  kopieer(m.Excentriciteiten, b, d);
  PerStaafEigenschapRijen(m, [&](auto& v) { kopieer(v, b, d); });
}
