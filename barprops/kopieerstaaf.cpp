/*
 * Copies bar properties from one bar to others, and converts the basic data of a single 3D bar to
 * texts and back. The data sit in parallel tables of m.StEig and m.KnikEnKip2D that may be shorter
 * than the number of bars, so the copying helpers grow them before they write. What is copied
 * depends on the 2D or 3D mode and on the chosen stress check. The stored row holds the shear
 * modulus instead of Poisson's ratio, and the section angle in radians; EenStaafTeksten3D and
 * OpslaanEenStaaf3D must stay each other's inverse in this.
 */
#include "barprops/kopieerstaaf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tabelindex::Ix;

bool IsKalvo3D(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }

template <class V>
void Zorg(V& v, std::size_t n) {
  // Only grows: a longer table keeps its tail, and new elements get their default, such as 0 or
  // false.
  if (v.size() < n) v.resize(n);
}

// Element `bron` − 1 of `v` into element `doel` − 1, the vector sized to hold both.
template <class V>
void Kop(V& v, int bron, int doel) {
  // A source without an entry gives the target a default value: with 3 elements, bron 5 and doel
  // 2, the table grows to 5 and element 1 takes the new element 4.
  Zorg(v, Ix(std::max(bron, doel)));
  v[Ix(doel - 1)] = v[Ix(bron - 1)];
}

bool Vlag(const std::vector<bool>& v, int staaf) { return Ix(staaf - 1) < v.size() && v[Ix(staaf - 1)]; }

void ZetVlag(std::vector<bool>& v, int staaf, bool aan) {
  Zorg(v, Ix(staaf));
  v[Ix(staaf - 1)] = aan;
}

// The reference holds only until SE itself grows, so a row fetched earlier must not be used after
// a call that may lengthen the table.
std::vector<double>& SERij(Model& m, int staaf, std::size_t breedte) {
  Zorg(m.StEig.SE, Ix(staaf));
  auto& r = m.StEig.SE[Ix(staaf - 1)];
  if (r.size() < breedte) r.resize(breedte, 0.0);
  return r;
}

// One Eurocode 3 shape: its flag and the data that go with it.
struct Vorm {
  std::vector<bool> TStEig::*vlag;
  std::vector<std::vector<double> TStEig::*> maten;
  std::vector<bool> TStEig::*sterkeAs;
};

// Two flags select the check: neither is Eurocode 3, both together Eurocode 5, and elastic alone
// copies buckling data if that check is on. With SpanningsControleEC5 alone none of the cases
// holds and nothing is copied.
void KopieerOntwerpData(Model& m, int s, int t) {
  TStEig& e = m.StEig;
  TKnikEnKip2D& k = m.KnikEnKip2D;
  const bool drieD = IsKalvo3D(m);
  const bool elastisch = m.SpanningsControleElastisch && !m.SpanningsControleEC5;
  const bool ec3 = !m.SpanningsControleElastisch && !m.SpanningsControleEC5;
  const bool ec5 = m.SpanningsControleElastisch && m.SpanningsControleEC5;
  if (elastisch && m.KnikControleElastisch) {
    Kop(k.KnikInVlakVerhouding, s, t);
    if (k.OokUitHetVlakBerekenen) {
      Kop(k.KnikUitVlakVerhouding, s, t);
      if (!drieD) Kop(k.TraagheidsMomentUitvlak, s, t);
    }
  } else if (ec3) {
    static const Vorm vormen[] = {
        {&TStEig::EC3IofHDoorsnede,
         {&TStEig::BreedteEC3IofHDoorsnede, &TStEig::HoogteEC3IofHDoorsnede, &TStEig::DikteLijfEC3IofHDoorsnede,
          &TStEig::DikteFlensEC3IofHDoorsnede, &TStEig::AfrondingEC3IofHDoorsnede},
         &TStEig::EC3SterkeAsIofHDoorsnede},
        {&TStEig::EC3RechthoekigeHolleDoorsnede,
         {&TStEig::BreedteEC3RechthoekigeHolleDoorsnede, &TStEig::HoogteEC3RechthoekigeHolleDoorsnede,
          &TStEig::WandDikteEC3RechthoekigeHolleDoorsnede, &TStEig::AfrondingEC3RechthoekigeHolleDoorsnede},
         &TStEig::EC3SterkeAsRechthoekigeHolleDoorsnede},
        {&TStEig::EC3RechthoekigeDoorsnede,
         {&TStEig::BreedteEC3RechthoekigeDoorsnede, &TStEig::HoogteEC3RechthoekigeDoorsnede},
         nullptr},
        {&TStEig::EC3CirkelVormigHol, {&TStEig::WanddikteEC3CirkelVormigHol}, nullptr},
        {&TStEig::EC3UVormigeDoorsnede,
         {&TStEig::HoogteEC3UVormigeDoorsnede, &TStEig::BreedteEC3UVormigeDoorsnede,
          &TStEig::EC3UVormigeDoorsnedeDikteLijf, &TStEig::EC3UVormigeDoorsnedeDikteFlens,
          &TStEig::EC3UVormigeDoorsnedeStraal, &TStEig::EXOnderUVormig},
         &TStEig::EC3SterkeAsUVormigeDoorsnede},
    };
    // A shape the source has not is switched off at the target (its data stay).
    for (const Vorm& v : vormen) {
      const bool heeft = Vlag(e.*v.vlag, s);
      ZetVlag(e.*v.vlag, t, heeft);
      if (!heeft) continue;
      for (auto maat : v.maten) Kop(e.*maat, s, t);
      if (v.sterkeAs) Kop(e.*v.sterkeAs, s, t);
    }
    if (!drieD) Kop(k.TraagheidsMomentUitvlak, s, t);
    // A source flag that is off is copied together with its ratios. If it is on, or the buckling
    // check is off, the target's flag is switched on and its ratios stay as they were.
    if (m.KnikControleEC3 && !Vlag(k.KnikVerhoudingInHetVlakBerekend, s)) {
      Kop(k.KnikVerhoudingInHetVlakBerekend, s, t);
      Kop(k.KnikInVlakVerhouding, s, t);
      if (k.OokUitHetVlakBerekenen || drieD) Kop(k.KnikUitVlakVerhouding, s, t);
    } else {
      ZetVlag(k.KnikVerhoudingInHetVlakBerekend, t, true);
    }
  } else if (ec5) {
    Kop(e.HoutMateriaalfactor, s, t);
    Kop(e.HoutServiceKlasse, s, t);
    if (m.KnikControleEC5) {
      if (!drieD) {
        Kop(k.KnikInVlakVerhouding, s, t);
        if (k.OokUitHetVlakBerekenen) {
          Kop(k.TraagheidsMomentUitvlak, s, t);
          Kop(k.TorsieTraagheidsMoment2D, s, t);
          Kop(k.L_effVerhKnik, s, t);
        }
      } else {
        Kop(k.L_effVerhKnik, s, t);
        if (!Vlag(k.KnikVerhoudingInHetVlakBerekend, s)) {
          Kop(k.KnikVerhoudingInHetVlakBerekend, s, t);
          Kop(k.KnikInVlakVerhouding, s, t);
          Kop(k.KnikUitVlakVerhouding, s, t);
        } else {
          // The target's ratios stay. Unlike under Eurocode 3, the flag is left alone when the
          // buckling check is off.
          ZetVlag(k.KnikVerhoudingInHetVlakBerekend, t, true);
        }
      }
    }
  }
}

using tekstkort::T;

constexpr double GradenPerRadiaal = 180.0 / std::numbers::pi;

}  // namespace

bool KopieertOntwerpData(const Model& m) {
  return IsKalvo3D(m) ? m.SpanningsBerekening3D && !m.Wapening3DAanwezig : m.SpanningsBerekening2D;
}

// The target comes before the source here, the reverse of the copying functions below. With
// bronEig the flags come from another set of properties, but bron must still lie within the bar
// count of m.
void VerplaatsenEC3Vormen(Model& m, int doel, int bron, const TStEig* bronEig) {
  if (doel < 1 || doel > m.AantalStaven || bron < 1 || bron > m.AantalStaven) return;
  const auto d = static_cast<std::size_t>(doel - 1), b = static_cast<std::size_t>(bron - 1);
  const TStEig& v = bronEig ? *bronEig : m.StEig;
  TStEig& e = m.StEig;
  const std::pair<std::vector<bool>*, const std::vector<bool>*> soorten[] = {
      {&e.EC3IofHDoorsnede, &v.EC3IofHDoorsnede},
      {&e.EC3RechthoekigeHolleDoorsnede, &v.EC3RechthoekigeHolleDoorsnede},
      {&e.EC3RechthoekigeDoorsnede, &v.EC3RechthoekigeDoorsnede},
      {&e.EC3CirkelVormigHol, &v.EC3CirkelVormigHol},
      {&e.EC3UVormigeDoorsnede, &v.EC3UVormigeDoorsnede}};
  // Flags are only switched on, never off, so a target keeps a shape it already had. No table is
  // grown: a target beyond its end is passed over. Dimensions are not copied.
  for (const auto& [naar, van] : soorten)
    if (d < naar->size() && b < van->size() && (*van)[b]) (*naar)[d] = true;
}

int KopieerAlleEigenschappen(Model& m, int bron, const std::vector<int>& doelen) {
  const int n = m.AantalStaven;
  if (bron < 1 || bron > n) return 0;
  const bool drieD = IsKalvo3D(m);
  const std::size_t breedte = drieD ? 14 : 12;
  const bool ontwerp = KopieertOntwerpData(m);
  TStEig& e = m.StEig;
  int gekopieerd = 0;
  for (int t : doelen) {
    // A number below 1 ends the list, one above the number of bars is only skipped: with 4 bars,
    // the list 2, 9, 3, 0, 4 copies to bars 2 and 3 and returns 2.
    if (t < 1) break;
    if (t > n) continue;
    Kop(e.STAAFTYPE, bron, t);
    // Taken by value, since fetching the target's row can grow SE and move its rows.
    const std::vector<double> bronRij = SERij(m, bron, breedte);
    auto& doelRij = SERij(m, t, breedte);
    for (std::size_t i = 0; i < 12; ++i) doelRij[i] = bronRij[i];
    if (drieD) {
      Zorg(e.WelvingZijde, Ix(std::max(bron, t)));
      e.WelvingZijde[Ix(t - 1)] = e.WelvingZijde[Ix(bron - 1)];
      doelRij[12] = bronRij[12];
      doelRij[13] = bronRij[13];
      if (m.Wapening3DAanwezig) {
        Kop(e.StaafGewapendbeton, bron, t);
        // Leaves exactly eight values: a longer row is cut, a shorter one filled with zeros.
        e.StaafGewapendbeton[Ix(t - 1)].resize(8, 0.0);
      } else {
        Kop(e.WeerstandsMom3D, bron, t);
        Kop(e.MaxMinSpanningen3D, bron, t);
      }
    } else {
      // Indexed by the bar number itself, hence one element more: bars 2 and 4 need a size of 5.
      Zorg(e.PrismatischeStaaf, Ix(std::max(bron, t) + 1));
      e.PrismatischeStaaf[Ix(t)] = e.PrismatischeStaaf[Ix(bron)];
      Zorg(e.Draad, Ix(std::max(bron, t)));
      e.Draad[Ix(t - 1)].DraadVormigeStaaf = e.Draad[Ix(bron - 1)].DraadVormigeStaaf;
      Kop(e.PlastischeScharnieren2D, bron, t);
    }
    if (ontwerp) KopieerOntwerpData(m, bron, t);
    ++gekopieerd;
  }
  return gekopieerd;
}

EenStaafWaarden3D EenStaafTeksten3D(const Model& m, int staaf, bool emacht) {
  // Starts as zeros, so a missing or short row shows 0 for what it lacks.
  std::vector<double> r(14, 0.0);
  if (staaf >= 1 && Ix(staaf - 1) < m.StEig.SE.size()) {
    const auto& se = m.StEig.SE[Ix(staaf - 1)];
    std::copy_n(se.begin(), std::min<std::size_t>(se.size(), 14), r.begin());
  }
  // G = E / (2 (1 + ν)) gives ν = E / (2 G) - 1: E = 210000 and G = 80769 give 0.3. A G of 0 would
  // divide by zero and is shown as ratio 0.
  const double nu = r[1] != 0.0 ? r[0] / 2.0 / r[1] - 1.0 : 0.0;
  EenStaafWaarden3D w;
  if (emacht) {
    w.Dichtheid = FormatFloat(Formaat000E00, r[7]);
    w.EModulus = FormatFloat(Formaat000E00, r[0]);
    w.Poisson = r[1] != 0.0 ? FormatFloat(Formaat000E00, nu) : "0";
  } else {
    w.Dichtheid = StrFixed(r[7], 10, 3);
    w.EModulus = StrFixed(r[0], 10, 0);
    w.Poisson = r[1] != 0.0 ? StrFixed(nu, 5, 3) : "0";
  }
  w.A = FormatFloat(Formaat0000E00, r[2]);
  w.Ixx = FormatFloat(Formaat0000E00, r[3]);
  w.Iyy = FormatFloat(Formaat0000E00, r[4]);
  w.Izz = FormatFloat(Formaat0000E00, r[5]);
  w.Beta = FormatFloat(Formaat0000E00, r[6] * GradenPerRadiaal);
  return w;
}

// Nothing is stored until all texts are read and the ratio has passed, so a refusal leaves the
// model unchanged.
bool OpslaanEenStaaf3D(Model& m, int staaf, const EenStaafWaarden3D& w, const Instellingen& in, Shell& shell) {
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  const int to = in.TaalOffset;
  // 1. Every value must be a number; the first that is not is named.
  const std::pair<const std::string*, int> velden[] = {{&w.Dichtheid, 739}, {&w.EModulus, 746}, {&w.Poisson, 862},
                                                      {&w.A, 744},         {&w.Ixx, 3065},     {&w.Iyy, 3068},
                                                      {&w.Izz, 3069},      {&w.Beta, 3070}};
  // Filled in the order of velden, which is not that of the stored row: v[0], the density, goes to
  // element 7.
  double v[8] = {};
  for (std::size_t i = 0; i < 8; ++i)
    if (!LeesGetalCel(*velden[i].first, v[i])) {
      if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
      shell.Fout(CelFoutTekst(to, false, staaf, Bijgesneden(T(to, velden[i].second)), *velden[i].first,
                              IsLegeCel(*velden[i].first) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal));
      return false;
    }
  // 2. Poisson's ratio from 0 to 0.5.
  if (v[2] < 0 || v[2] > 0.5) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Fout(T(to, 3503));
    return false;
  }
  // 3. Store.
  auto& r = SERij(m, staaf, 14);
  r[7] = v[0];
  r[0] = v[1];
  // The ratio is at least 0 here, so the divisor cannot be zero: E = 210000 with 0.3 stores 80769.
  r[1] = v[1] / 2.0 / (v[2] + 1.0);
  r[2] = v[3];
  r[3] = v[4];
  r[4] = v[5];
  r[5] = v[6];
  r[6] = v[7] / GradenPerRadiaal;
  return true;
}

int KopieerEenStaaf3D(Model& m, int bron, const std::vector<int>& doelen) {
  const int n = m.AantalStaven;
  if (bron < 1 || bron > n) return 0;
  TStEig& e = m.StEig;
  Zorg(e.WelvingZijde, Ix(n));
  Zorg(e.WeerstandsMom3D, Ix(n));
  Zorg(e.MaxMinSpanningen3D, Ix(n));
  Zorg(e.STAAFTYPE, Ix(n + 1));
  int gekopieerd = 0;
  for (int t : doelen) {
    // The source itself is passed over and not counted, and a number below 1 does not end the list
    // as it does in KopieerAlleEigenschappen.
    if (t < 1 || t > n || t == bron) continue;
    const std::vector<double> bronRij = SERij(m, bron, 14);
    auto& doelRij = SERij(m, t, 14);
    // Element 13 keeps the target's own value, whereas KopieerAlleEigenschappen copies it too in
    // 3D.
    for (std::size_t i = 0; i <= 12; ++i) doelRij[i] = bronRij[i];
    e.STAAFTYPE[Ix(t - 1)] = e.STAAFTYPE[Ix(bron - 1)];
    e.WelvingZijde[Ix(t - 1)] = e.WelvingZijde[Ix(bron - 1)];
    e.WeerstandsMom3D[Ix(t - 1)] = e.WeerstandsMom3D[Ix(bron - 1)];
    e.MaxMinSpanningen3D[Ix(t - 1)] = e.MaxMinSpanningen3D[Ix(bron - 1)];
    KopierenStaafGegevensEC(m, bron, t, n);
    ++gekopieerd;
  }
  return gekopieerd;
}
