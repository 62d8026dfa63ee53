/*
 * Turns the force distribution of one concrete bar into reinforcement areas for bending about both
 * local axes, and prints the headings of the tables that show them. WeapeningBijAfdrukPunten3D
 * drives the calculation: it finds the bar's chain, forms the design lines per direction, derives
 * a biaxial factor at each division point and designs again at the printed points with the
 * factored moments. The factor depends on the areas of both directions, so both have to be
 * designed once on unfactored lines before it exists. Chain lines are joined with a fixed stride
 * of n + 1 values per bar, which makes an equal division of the bars a precondition for cutting
 * out a bar's own stretch.
 */
#include "results3d/wapening3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "bardiagrams/ketenstaven.h"
#include "bardiagrams/momentverschuiving.h"
#include "bardiagrams/staafketen.h"
#include "core/tabelelement.h"
#include "geometry/staafinlijn.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"
#include "results3d/rapportregels3d.h"

namespace {

// Any direction other than RichtingY selects the z line. The result refers into the distribution,
// which must outlive it.
const TKrachtsverdeling& MomentLijn(const Krachtsverdeling3D& v, int richting) {
  return richting == RichtingY ? v.MomentYVerdeling : v.MomentZVerdeling;
}
/// The shear force that goes with the bending of the direction: Vz with My, Vy with Mz.
const TKrachtsverdeling& DwarskrachtLijn(const Krachtsverdeling3D& v, int richting) {
  return richting == RichtingY ? v.DwarsKrachtZVerdeling : v.DwarsKrachtYVerdeling;
}

/// The first n + 1 points of a line (fewer when it has fewer).
std::vector<double> StukWapening3d(const TKrachtsverdeling& l, int n) {
  // A line shorter than n + 1 comes back short instead of being padded, so the caller has to
  // compare sizes before joining it to others.
  const std::size_t k = std::min(l.size(), static_cast<std::size_t>(n + 1));
  return {l.begin(), l.begin() + static_cast<std::ptrdiff_t>(k)};
}

// Without a shift the same signed moment line serves as both the positive and the negative line.
WapeningsLijnen3D GewoneLijnen(const Krachtsverdeling3D& v, int richting) {
  return {MomentLijn(v, richting), MomentLijn(v, richting), DwarskrachtLijn(v, richting)};
}

// The sign test comes first because a negative index cast to size_t would become a huge number.
double PuntWapening3d(const TKrachtsverdeling& l, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= l.size())
    throw std::out_of_range("no division point " + std::to_string(i) + " on the bar");
  return l[static_cast<std::size_t>(i)];
}

// The unit of the shear reinforcement column is left out here; the per-bar headings append it, per
// m' or per mm'.
constexpr const char* kEenheidMeter =
    "       [m]   |     [mm2]           [m]          |   [mm2]          [m]              [-]";
constexpr const char* kEenheidMillimeter =
    "       [mm]  |     [mm2]           [mm]         |   [mm2]          [mm]             [-]";
// The rulers of the two directions differ in column widths, so they cannot be exchanged.
constexpr const char* kStreepY =
    "-------------+------------------+---------------+-------------------+-------------+----------+--------------";
constexpr const char* kStreepZ =
    "-------------+------------------+---------------+--------------------+------------+-----------+-------------";
// Unlike the per-bar unit rows, the envelope rows are complete and get nothing appended.
constexpr const char* kOmhullendeMeter =
    "   [m]     |        [mm2]            [mm2]       |        [mm2]           [mm2]";
constexpr const char* kOmhullendeMillimeter =
    "   [mm]    |        [mm2]            [mm2]       |        [mm2]           [mm2]";
constexpr const char* kOmhullendeStreep =
    "-----------+-----+----------------+--------------------+--------------+--------------";

constexpr int kGrootte = 8;  // the report's base font size

}  // namespace

bool WapeningInSI3D(const Model& m) { return m.Eenheden[0] == 1; }

bool WapeningInMeter3D(const Model& m) { return m.Eenheden[1] == 1 || m.Eenheden[1] == 3; }

// The bar number counts from 1 and the rows from 0. A bar outside the model gives all zeros.
BetonGegevens3D LeesBetonGegevens3D(const Model& m, int staaf) {
  BetonGegevens3D b;
  if (!StaafInModel(m, staaf)) return b;  // a bar the model does not hold: no concrete data
  // A row a plane drawing made holds the plane's five columns: the rest read as zero.
  const std::vector<double>& rij = m.StEig.StaafGewapendbeton[static_cast<std::size_t>(staaf - 1)];
  // Elements 0 to 4 are read directly, so a row must hold at least five values; from element 5 on,
  // Elem supplies the zero for a shorter row.
  b.Breedte = rij[0], b.DekkingLinks = rij[1], b.DekkingRechts = rij[2];
  b.Hoogte = rij[3], b.DekkingBoven = rij[4], b.DekkingOnder = Elem(rij, 5);
  b.fck = Elem(rij, 6), b.fyk = Elem(rij, 7);
  return b;
}

// The first callback admits every bar to the search; the second supplies the 3D rule for finding a
// bar in line with bar k among those still free.
std::vector<int> KetenStaven3D(const Model& m) {
  return MarkeerKetenStaven(
      m, [](int) { return true; }, [&](int k, const std::vector<bool>& vrij) { return ZoekStaafInLijn3D(m, k, vrij); });
}

bool MomentVerschuivingAan3D(const Model& m) { return m.MomentVerschuiving3D && !m.StEig.GeenMomentVerschuiving; }

StaafKeten KetenVanStaaf3D(const Model& m, int staaf, const std::vector<int>& ketenStaven) {
  return KetenVanStaaf(m, staaf, ketenStaven);
}

StaafKeten KetenVoorOntwerp3D(const Model& m, int staaf, const std::vector<int>* ketenStaven) {
  // With the shift off the design needs no neighbours, so this returns before the search over the
  // bars is made.
  if (!MomentVerschuivingAan3D(m)) return StaafKeten{{staaf}, false};
  return KetenVanStaaf3D(m, staaf, ketenStaven ? *ketenStaven : KetenStaven3D(m));
}

// The cache is keyed by bar number alone, so one wrapper may serve only one load case and one
// division. It sits behind a shared pointer because std::function copies its callable, and copies
// must keep using the same map. If the wrapped function throws, nothing is stored and a later call
// tries again.
AndereStaafVerdeling3D MetGeheugen3D(AndereStaafVerdeling3D vorm) {
  auto geheugen = std::make_shared<std::map<int, Krachtsverdeling3D>>();
  return [vorm = std::move(vorm), geheugen](int b) {
    auto i = geheugen->find(b);
    if (i == geheugen->end()) i = geheugen->emplace(b, vorm(b)).first;
    return i->second;
  };
}

// Works on the whole chain and returns only the bar's part. Each early return gives the plain
// lines, so one unusable bar in the chain switches off the shift and the shear reduction for the
// requested bar too.
WapeningsLijnen3D VerschuifMomentenlijn(const Model& m, const Krachtsverdeling3D& v, int richting,
                                        const StaafKeten& keten, const AndereStaafVerdeling3D& andere) {
  const WapeningsLijnen3D gewoon = GewoneLijnen(v, richting);
  const int n = v.AantalPuntenPerStaaf;
  if (!v.Geldig || n < 1) return gewoon;
  // 1. A chain whose bars do not all run one way is not shifted.
  if (keten.Tegengesteld || keten.Plaats(v.Staaf) < 0) return gewoon;
  // 2. The joined lines: the bar's own from `v`, the others from `andere`.
  std::vector<BalkDeel> delen;
  std::vector<double> M, V;
  std::vector<TussenMoment> tussen;
  for (int b : keten.Staven) {
    Krachtsverdeling3D ander;
    if (b != v.Staaf) {
      ander = andere(b);
      // An equal division is required because the joined vectors carry no bar boundaries: a bar's
      // values are found by position only.
      if (!ander.Geldig || ander.AantalPuntenPerStaaf != n) return gewoon;
    }
    const Krachtsverdeling3D& kv = b == v.Staaf ? v : ander;
    const BetonGegevens3D beton = LeesBetonGegevens3D(m, b);
    BalkDeel d;
    d.Lengte = kv.StaafLengte;
    // Both ends get the same depth, so each bar enters the beam as a part of constant depth.
    d.HoogteI = d.HoogteJ = beton.Diepte(richting);
    d.DekkingBoven = beton.Dekking1(richting);
    d.DekkingOnder = beton.Dekking2(richting);
    delen.push_back(d);
    std::vector<double> Mb = StukWapening3d(MomentLijn(kv, richting), n), Vb = StukWapening3d(DwarskrachtLijn(kv, richting), n);
    // A short line would displace the values of all bars after it in the joined vectors.
    if (Mb.size() != static_cast<std::size_t>(n + 1) || Vb.size() != Mb.size()) return gewoon;
    // The largest moment is taken before rounding noise is cleared and sets the scale for the
    // places between the points. With a largest moment of 200, a moment there of 1e-7 lies under
    // the limit of 2e-7 and becomes 0.
    double grootste = 0;
    for (double x : Mb) grootste = std::max(grootste, std::abs(x));
    ZetRuisOpNul(Mb);
    ZetRuisOpNul(Vb);
    // The moments at the special places between the points (a peak under a point load).
    for (const Krachtsverdeling3D::TussenPunt& t : kv.TussenPunten) {
      const double Mt = richting == RichtingY ? t.My : t.Mz;
      // The part of this bar has already been added, so size − 1 is its index from 0; t.x is
      // passed on unchanged beside that index.
      tussen.push_back({static_cast<int>(delen.size()) - 1, t.x, std::abs(Mt) <= 1e-9 * grootste ? 0.0 : Mt});
    }
    // Each bar adds all its n + 1 values, so a joint between two bars appears twice. Two bars with
    // n = 10 give 22 values, with the joint at indices 10 and 11.
    M.insert(M.end(), Mb.begin(), Mb.end());
    V.insert(V.end(), Vb.begin(), Vb.end());
  }
  // 3. Shift and reduce over the whole beam.
  const VerschovenLijnen l = VerschuifMomentenLijn(delen, n, M, tussen);
  // The reduction receives the unshifted moments M, since the sign of the actual moment decides
  // which cover sets the effective depth.
  const std::vector<double> Vr = m.MateriaalfactorenEurocode ? ReduceerDwarskrachtLijn(delen, n, M, V) : V;
  // 4. The bar's own stretch.
  const auto van = static_cast<std::ptrdiff_t>(keten.Plaats(v.Staaf)) * (n + 1);
  WapeningsLijnen3D uit;
  uit.Positief.assign(l.Positief.begin() + van, l.Positief.begin() + van + n + 1);
  uit.Negatief.assign(l.Negatief.begin() + van, l.Negatief.begin() + van + n + 1);
  uit.Dwarskracht.assign(Vr.begin() + van, Vr.begin() + van + n + 1);
  return uit;
}

// With the shift off, the chain and the other bars' distributions are not consulted.
WapeningsLijnen3D OntwerpLijnen3D(const Model& m, const Krachtsverdeling3D& v, int richting,
                                  const StaafKeten& keten, const AndereStaafVerdeling3D& andere) {
  if (!MomentVerschuivingAan3D(m)) return GewoneLijnen(v, richting);
  return VerschuifMomentenlijn(m, v, richting, keten, andere);
}

// Compares the normal force with the section's resistance, in N and mm after conversion. A 300 ×
// 500 mm section with fcd = 20 and 2000 mm² of steel at fyd = 435 has NRd = 3,000,000 + 870,000 =
// 3,870,000 N, so a force of 967,500 N gives the ratio 0.25.
double DubbeleBuigingFactor(const Model& m, const BetonGegevens3D& beton, double N, const WapeningInPunt3D& y,
                            const WapeningInPunt3D& z) {
  const bool beide = (y.AsZijde1 != 0 || y.AsZijde2 != 0) && (z.AsZijde1 != 0 || z.AsZijde2 != 0);
  // The negated comparison also catches a NaN normal force, which then gives factor 1.
  if (!beide || !(std::fabs(N) > 1e-10)) return 1.0;
  const double lf = LengteFactor(m.Eenheden), ff = KrachtFactor(m.Eenheden);
  const double fcd = m.MateriaalfactorEC1 * beton.fck / m.MateriaalfactorEC2;
  const double fyd = beton.fyk / m.MateriaalfactorEC4;
  const double NRd = DubbeleBuigingNRd(lf * lf * beton.Breedte * beton.Hoogte, fcd,
                                       y.AsZijde1 + y.AsZijde2 + z.AsZijde1 + z.AsZijde2, fyd);
  // Guards the division below, for instance when both strengths are zero.
  if (!(NRd > 0)) return 1.0;
  // The absolute value makes tension and compression of equal size give the same factor.
  return DubbeleBuigingFactorVoor(std::fabs(ff * N / NRd));
}

// Only the moments are multiplied; the shear line is returned as it came. Surplus factors are
// ignored and points without a factor keep their value.
WapeningsLijnen3D GefactoreerdeLijnen3D(const WapeningsLijnen3D& lijnen, const std::vector<double>& factoren) {
  WapeningsLijnen3D uit = lijnen;
  for (std::size_t i = 0; i < factoren.size(); ++i) {
    if (i < uit.Positief.size()) uit.Positief[i] *= factoren[i];
    if (i < uit.Negatief.size()) uit.Negatief[i] *= factoren[i];
  }
  return uit;
}

// Codes not listed count as a design that was made, so a new failure message has to be added here
// to be reported as failed.
bool OntwerpMislukt3D(int melding) {
  switch (melding) {
    case TeGrootBoven: case TeGrootOnder: case DrukzoneBuitenBoven: case DrukzoneBuitenOnder:
    case GeenBetonKwaliteit: case GeenStaalKwaliteit: case GeenDekkingBoven: case GeenDekkingOnder:
    case GeenBreedte: case DrukdiagonaalBezwijkt:
      return true;
    default:
      return false;
  }
}

// Case numbers count from 1, the result from 0: base case 3 gives 2.
int HuidigGeval3D(const Krachtsverdeling3D& v) {
  return v.Keuze.BasisBelastingGekozen ? v.Keuze.Nummer - 1 : -1;
}

// The normal force and the torsional moment are taken from the distribution itself, not from the
// shifted lines. Both lookups throw for a point outside the bar.
WapeningInPunt3D OntwerpRichting3D(const Model& m, const BetonGegevens3D& beton, const Krachtsverdeling3D& v,
                                   const WapeningsLijnen3D& lijnen, int richting, int i, bool dwarskracht) {
  return BerekenWapening3D(m, i, lijnen.Positief, beton.fck, beton.fyk, PuntWapening3d(v.NormaalKrachtVerdeling, i),
                           PuntWapening3d(v.MomentVerdeling, i), lijnen.Negatief, lijnen.Dwarskracht, beton.Dekking1(richting),
                           beton.Dekking2(richting), beton.Diepte(richting), beton.BreedteVan(richting), dwarskracht,
                           HuidigGeval3D(v));
}

// Expects unfactored lines: with lines that already hold the factor, it would enter the design
// twice.
WapeningInPuntBeide3D WapeningInPunt(const Model& m, const BetonGegevens3D& beton, const Krachtsverdeling3D& v,
                                     const WapeningsLijnen3D& y, const WapeningsLijnen3D& z, int i) {
  WapeningInPuntBeide3D u;
  u.Y = OntwerpRichting3D(m, beton, v, y, RichtingY, i);
  u.Z = OntwerpRichting3D(m, beton, v, z, RichtingZ, i);
  u.Factor = DubbeleBuigingFactor(m, beton, PuntWapening3d(v.NormaalKrachtVerdeling, i), u.Y, u.Z);
  return u;
}

// The factor is found in a single pass and not recalculated from the areas that follow from the
// factored moments.
GefactoreerdeLijnen3DBeide OntwerpLijnenBeide3D(const Model& m, const BetonGegevens3D& beton,
                                                const Krachtsverdeling3D& v, const StaafKeten& keten,
                                                const AndereStaafVerdeling3D& andere) {
  const WapeningsLijnen3D Y = OntwerpLijnen3D(m, v, RichtingY, keten, andere);
  const WapeningsLijnen3D Z = OntwerpLijnen3D(m, v, RichtingZ, keten, andere);
  std::vector<double> factoren(static_cast<std::size_t>(v.AantalPuntenPerStaaf + 1), 1.0);
  for (int i = 0; i <= v.AantalPuntenPerStaaf; ++i)
    factoren[static_cast<std::size_t>(i)] = WapeningInPunt(m, beton, v, Y, Z, i).Factor;
  // Braced initialisers are evaluated from left to right, so both factored lines are formed before
  // the vector is moved away. Placing the factors first would leave them empty for the lines.
  return {GefactoreerdeLijnen3D(Y, factoren), GefactoreerdeLijnen3D(Z, factoren), std::move(factoren)};
}

std::vector<WapeningPunt3D> WapeningBijAfdrukPunten3D(const Model& m, const Resultaten3D& r,
                                                      const AardbevingResultaten* aardbeving,
                                                      const Krachtsverdeling3D& v, const std::vector<int>& punten,
                                                      const std::vector<int>* ketenStaven) {
  // The unit test precedes the validity test, so an imperial model throws even when its
  // distribution is not valid.
  if (!WapeningInSI3D(m)) throw WapeningAlleenSI3D();
  std::vector<WapeningPunt3D> uit(punten.size());
  // An invalid distribution yields a zero entry per printed point, with message code 0.
  if (!v.Geldig) return uit;
  const int n = v.AantalPuntenPerStaaf;
  // 1. The other bars of a chain, each evaluated once.
  const AndereStaafVerdeling3D andere =
      MetGeheugen3D([&](int b) { return KrachtsverdelingStaaf3D(m, r, b, v.Keuze, n, aardbeving); });
  // 2. The biaxial factor at every point; the factored lines.
  const BetonGegevens3D beton = LeesBetonGegevens3D(m, v.Staaf);
  // The cached neighbours are used for both directions here, so a chain bar asked for by Y is not
  // evaluated again for Z.
  const GefactoreerdeLijnen3DBeide l =
      OntwerpLijnenBeide3D(m, beton, v, KetenVoorOntwerp3D(m, v.Staaf, ketenStaven), andere);
  // 3. The design at the printed points.
  for (std::size_t k = 0; k < punten.size(); ++k) {
    // This second design uses the factored moments; its areas, not those behind the factor, are
    // reported.
    const WapeningInPunt3D y = OntwerpRichting3D(m, beton, v, l.Y, RichtingY, punten[k]);
    const WapeningInPunt3D z = OntwerpRichting3D(m, beton, v, l.Z, RichtingZ, punten[k]);
    uit[k] = {y.AsZijde1, y.AsZijde2, z.AsZijde1, z.AsZijde2, y.MeldingCode, z.MeldingCode};
  }
  return uit;
}

// ---- Headings ------------------------------------------------------------------------------

void KopWapeningY3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, bool geenWapening) {
  const int s = kGrootte;
  w.Regel(rapport::CN(s).Vet(), k.T(4180));
  // When no reinforcement is to be listed, the heading ends with one remark and the column head,
  // units and ruler are left out.
  if (geenWapening) {
    w.Regel(rapport::CN(s + 1).Vet().Cursief(), k.T(4869));
    return;
  }
  // The note on shifted moments appears in this heading only; the z heading does not repeat it.
  if (MomentVerschuivingAan3D(k.m)) w.Regel(rapport::CN(s).Cursief(), k.T(4834));
  w.AlineaRegel(k.T(4181));
  w.AlineaRegel(WapeningInMeter3D(k.m) ? std::string(kEenheidMeter) + "         [mm2/m']"
                           : std::string(kEenheidMillimeter) + "         [mm2/mm']");
  w.AlineaRegel(kStreepY);
}

void KopWapeningZ3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, bool geenWapening) {
  const int s = kGrootte;
  w.Regel(rapport::CN(s).Vet(), k.T(4183));
  if (geenWapening) {
    w.Regel(rapport::CN(s + 1).Vet().Cursief(), k.T(4869));
    return;
  }
  w.Regel(rapport::CN(s).Cursief(), k.T(4184));
  // The unit row is the same as in the y table, but the ruler below it is the z one.
  w.AlineaRegel(WapeningInMeter3D(k.m) ? std::string(kEenheidMeter) + "         [mm2/m']"
                           : std::string(kEenheidMillimeter) + "         [mm2/mm']");
  w.AlineaRegel(kStreepZ);
}

// One function serves both directions of the envelope; its title is two sizes larger than the base
// font.
void KopWapeningOmhullende3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, int richting, bool geenWapening) {
  const int s = kGrootte;
  if (richting == RichtingY) {
    w.Regel(rapport::CN(s + 2).Vet(), k.T(4180));
  } else {
    // The empty line sets the z table apart from what precedes it.
    w.LegeRegel();
    w.Regel(rapport::CN(s + 2).Vet(), k.T(4183));
  }
  if (geenWapening) {
    w.Regel(rapport::CN(s + 1).Vet().Cursief(), k.T(4869));
    return;
  }
  w.Regel(rapport::CN(s).Vet(), k.T(richting == RichtingY ? 4867 : 4868));
  w.AlineaRegel(WapeningInMeter3D(k.m) ? kOmhullendeMeter : kOmhullendeMillimeter);
  w.AlineaRegel(kOmhullendeStreep);
}
