/*
 * Gives the ends and lengths of bars in the plane and in space, finds a bar's nodes in a node
 * numbering, refuses load combinations that press on tension-only bars, and copies per-bar data
 * from one bar to another. The length functions rest on StaafEindenEnLengte2D and its 3D twin and
 * differ in when they let the offsets count. The copying rests on Kopieer, which grows a table
 * before it writes, while the model's check switches choose the tables. Bar and node numbers start
 * at 1 and the tables at 0, hence the many subtractions of one.
 */
#include "geometry/staafgeometrie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"

namespace {

/// Coordinate `as` of node `knoop` (from 1); 0 for a node or axis not in the table.
double Coordinaat(const Model& m, int knoop, std::size_t as) {
  // The test is against the table's length and not the model's node count, so a spare row can be
  // read as well.
  if (knoop < 1 || static_cast<std::size_t>(knoop) > m.KnoopCoordinaten.size()) return 0.0;
  const auto& rij = m.KnoopCoordinaten[static_cast<std::size_t>(knoop) - 1];
  return as < rij.size() ? rij[as] : 0.0;
}

/// Offset component `k` of bar `staaf` (from 1); 0 when the table holds none.
double Offset(const Model& m, int staaf, std::size_t k) {
  // Bar 0 wraps round to the largest index here and is caught by the size test below.
  const auto b = static_cast<std::size_t>(staaf) - 1;
  if (b >= m.Excentriciteiten.size()) return 0.0;
  const auto& rij = m.Excentriciteiten[b];
  return k < rij.size() ? rij[k] : 0.0;
}

/// Whether bar `staaf` (from 1) has a non-zero offset among its first `n` components. A bar
/// without one keeps its node coordinates exactly; asking the bar itself instead of scanning
/// the whole table keeps a pass over every bar linear in their number.
bool EigenOffsets(const Model& m, int staaf, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k)
    if (Offset(m, staaf, k) != 0) return true;
  return false;
}

/// Whether the offsets apply under `regel`; `statisch`: the model's static switch.
bool MetOffsets(Excentriciteit regel, bool statisch) {
  // Under any other rule the offsets are left out.
  return regel == Excentriciteit::Met || (regel == Excentriciteit::AlleenStatisch && statisch);
}

// The bar must be within the model's count and also have a row in the node table; the callers
// index StaafKnopen without a further test once this holds.
bool GeldigeStaaf(const Model& m, int staaf) {
  return staaf >= 1 && staaf <= m.AantalStaven &&
         static_cast<std::size_t>(staaf) <= m.StaafKnopen.size();
}

// "Size to n": never shorter, so that no spare row or later bar is lost.
template <class V>
void ZorgLengte(V& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

/// Element doel − 1 := element bron − 1, after sizing to n (and to both bars).
template <class V>
void Kopieer(V& v, int bron, int doel, std::size_t n) {
  // Both bars count in the new size, so the two indices below exist even when n is smaller than
  // either. The bar numbers themselves must be 1 or more.
  ZorgLengte(v, std::max({n, static_cast<std::size_t>(bron), static_cast<std::size_t>(doel)}));
  v[static_cast<std::size_t>(doel) - 1] = v[static_cast<std::size_t>(bron) - 1];
}

/// As Kopieer for a table of rows: every row at least `kolommen` long first.
void KopieerRijStaafgeometrie(std::vector<std::vector<double>>& v, int bron, int doel, std::size_t n,
                std::size_t kolommen) {
  ZorgLengte(v, std::max({n, static_cast<std::size_t>(bron), static_cast<std::size_t>(doel)}));
  // Every row is widened, not just the two involved, so that a row added by the sizing has its
  // columns as well. Longer rows keep their extra columns.
  for (auto& rij : v) ZorgLengte(rij, kolommen);
  v[static_cast<std::size_t>(doel) - 1] = v[static_cast<std::size_t>(bron) - 1];
}

// A list that is too short for the bar reads as false.
bool VlagStaafgeometrie(const std::vector<bool>& v, int staaf) {
  const auto i = static_cast<std::size_t>(staaf) - 1;
  return i < v.size() && v[i];
}

/// The Eurocode 3 section shapes: kind flag, dimension arrays, and (with `metExtra`)
/// the flags that belong to the kind (rolled, hot-finished). Copies the kind flag always,
/// and the rest when the source's flag is set, or always with `alles`.
void KopieerEC3Vormen(TStEig& s, int bron, int doel, std::size_t n, bool alles,
                      bool metExtra) {
  // Handles one shape: `vlag` tells whether a bar has it, `maten` are its dimensions and `extra`
  // the flags that go along on request.
  auto soort = [&](std::vector<bool>& vlag, std::initializer_list<std::vector<double>*> maten,
                   std::initializer_list<std::vector<bool>*> extra) {
    // The flag goes first and also when it is false, so the target loses a shape the source does
    // not have. The target's old dimensions then remain in the tables unless `alles` is set, but
    // its flag no longer points to them.
    Kopieer(vlag, bron, doel, n);
    if (!alles && !VlagStaafgeometrie(vlag, bron)) return;
    for (auto* maat : maten) Kopieer(*maat, bron, doel, n);
    if (metExtra)
      for (auto* e : extra) Kopieer(*e, bron, doel, n);
  };
  soort(s.EC3IofHDoorsnede,
        {&s.BreedteEC3IofHDoorsnede, &s.HoogteEC3IofHDoorsnede, &s.DikteLijfEC3IofHDoorsnede,
         &s.DikteFlensEC3IofHDoorsnede, &s.AfrondingEC3IofHDoorsnede},
        {&s.EC3GewalstProfiel});
  soort(s.EC3RechthoekigeHolleDoorsnede,
        {&s.BreedteEC3RechthoekigeHolleDoorsnede, &s.HoogteEC3RechthoekigeHolleDoorsnede,
         &s.WandDikteEC3RechthoekigeHolleDoorsnede, &s.AfrondingEC3RechthoekigeHolleDoorsnede},
        {&s.EC3RechthoekigeDoorsnedeWarmVervaardigd});
  soort(s.EC3RechthoekigeDoorsnede,
        {&s.BreedteEC3RechthoekigeDoorsnede, &s.HoogteEC3RechthoekigeDoorsnede}, {});
  soort(s.EC3CirkelVormigHol, {&s.WanddikteEC3CirkelVormigHol}, {&s.EC3CirkelVormWarmVervaardigd});
  soort(s.EC3UVormigeDoorsnede,
        {&s.BreedteEC3UVormigeDoorsnede, &s.HoogteEC3UVormigeDoorsnede,
         &s.EC3UVormigeDoorsnedeDikteLijf, &s.EC3UVormigeDoorsnedeDikteFlens,
         &s.EC3UVormigeDoorsnedeStraal},
        {});
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Bar lengths

StaafEinden2D StaafEindenEnLengte2D(const Model& m, int staaf, Excentriciteit excentriciteit) {
  // A bar that does not exist returns this record as constructed, so callers need no test of their
  // own before calling.
  StaafEinden2D e;
  if (!GeldigeStaaf(m, staaf)) return e;
  const auto& knopen = m.StaafKnopen[static_cast<std::size_t>(staaf) - 1];
  e.KnoopI = knopen[0];
  e.KnoopJ = knopen[1];
  e.X1 = Coordinaat(m, e.KnoopI, 0);
  e.Y1 = Coordinaat(m, e.KnoopI, 1);
  e.X2 = Coordinaat(m, e.KnoopJ, 0);
  e.Y2 = Coordinaat(m, e.KnoopJ, 1);
  if (MetOffsets(excentriciteit, m.StatischeBerekening) && EigenOffsets(m, staaf, 4)) {
    e.X1 += Offset(m, staaf, 0);
    e.Y1 += Offset(m, staaf, 1);
    e.X2 += Offset(m, staaf, 2);
    e.Y2 += Offset(m, staaf, 3);
  }
  // Ends at (0,0) and (3,4) give 5; an offset of (3,4) at node J moves that end to (6,8) and gives
  // 10. The node numbers in the record do not change with the offsets.
  e.Lengte = std::hypot(e.X1 - e.X2, e.Y1 - e.Y2);
  return e;
}

StaafEinden3D StaafEindenEnLengte3D(const Model& m, int staaf, Excentriciteit excentriciteit) {
  StaafEinden3D e;
  if (!GeldigeStaaf(m, staaf)) return e;
  const auto& knopen = m.StaafKnopen[static_cast<std::size_t>(staaf) - 1];
  e.KnoopI = knopen[0];
  e.KnoopJ = knopen[1];
  e.X1 = Coordinaat(m, e.KnoopI, 0);
  e.Y1 = Coordinaat(m, e.KnoopI, 1);
  e.Z1 = Coordinaat(m, e.KnoopI, 2);
  e.X2 = Coordinaat(m, e.KnoopJ, 0);
  e.Y2 = Coordinaat(m, e.KnoopJ, 1);
  e.Z2 = Coordinaat(m, e.KnoopJ, 2);
  if (MetOffsets(excentriciteit, m.StatischeBerekening3D) && EigenOffsets(m, staaf, 6)) {
    e.X1 += Offset(m, staaf, 0);
    e.Y1 += Offset(m, staaf, 1);
    e.Z1 += Offset(m, staaf, 2);
    e.X2 += Offset(m, staaf, 3);
    e.Y2 += Offset(m, staaf, 4);
    e.Z2 += Offset(m, staaf, 5);
  }
  e.Lengte = std::hypot(e.X2 - e.X1, e.Y2 - e.Y1, e.Z2 - e.Z1);
  return e;
}

void StaafLengteEnEinden2D(const Model& m, int staaf, double& lengte, double& X1, double& Y1,
                           double& X2, double& Y2) {
  // For a bar that does not exist the length becomes 0 and the four coordinates keep what the
  // caller had in them.
  lengte = 0;
  if (!GeldigeStaaf(m, staaf)) return;
  const StaafEinden2D e = StaafEindenEnLengte2D(m, staaf, Excentriciteit::AlleenStatisch);
  lengte = e.Lengte;
  X1 = e.X1;
  Y1 = e.Y1;
  X2 = e.X2;
  Y2 = e.Y2;
}

// Follows the static switch: the same bar can have another length in a calculation that is not
// static.
double StaafLengte2D(const Model& m, int staaf) {
  return StaafEindenEnLengte2D(m, staaf, Excentriciteit::AlleenStatisch).Lengte;
}

void StaafEindCoordinaten2D(const Model& m, int staaf, int& NodeI, int& NodeJ, double& XI,
                            double& YI, double& XJ, double& YJ) {
  // The offsets count here whatever the static switch says, so these ends can differ from those of
  // StaafLengteEnEinden2D. For a bar that does not exist, all outputs are overwritten with the
  // record's initial values.
  const StaafEinden2D e = StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met);
  NodeI = e.KnoopI;
  NodeJ = e.KnoopJ;
  XI = e.X1;
  YI = e.Y1;
  XJ = e.X2;
  YJ = e.Y2;
}

// Includes the offsets regardless of the static switch, unlike StaafLengte2D.
double StaafLengte3D(const Model& m, int staaf) {
  return StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met).Lengte;
}

// ---------------------------------------------------------------------------------------
// Node order, sign change

void ZoekVrijheidsgraden(const Model& m, const std::vector<int>& knoopNummering, int staaf,
                         int& positieI, int& positieJ, int K, int& einde) {
  if (!GeldigeStaaf(m, staaf))
    throw EKalvoFout("Bar " + std::to_string(staaf) + " does not exist");
  const auto& knopen = m.StaafKnopen[static_cast<std::size_t>(staaf) - 1];
  // Finds the place of a node by a linear search. Places start at 1, so entry 0 of the numbering
  // is skipped, and a node that is absent ends in an exception instead of a place that could be
  // mistaken for a real one.
  auto plaats = [&](int knoop) {
    for (std::size_t k = 1; k < knoopNummering.size(); ++k)
      if (knoopNummering[k] == knoop) return static_cast<int>(k);
    throw EKalvoFout("Node " + std::to_string(knoop) + " of bar " + std::to_string(staaf) +
                     " is not in the node numbering");
  };
  positieI = plaats(knopen[0]);
  positieJ = plaats(knopen[1]);
  // With the numbering 0, 5, 2, 7 and a bar from node 7 to node 2, the places are 3 and 2; K = 2
  // then gives 1 and K = 3 gives 0.
  einde = positieJ == K ? 1 : 0;
}

// Zero has no sign here: -1 and 2 change sign, -1 and 0 do not. Comparing the signs also works for
// values so small that their product would round to zero.
bool TekenWisseling(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// ---------------------------------------------------------------------------------------
// Combinations with tension-only bars

bool ControleCombinatiesDraadStaven(const Model& m, const std::function<void()>& vulWerkMatrix,
                                    const EindKrachtLezer& lees, const Instellingen& instellingen,
                                    Shell& shell) {
  // Without tension-only bars the combinations are accepted at once, before the work matrix is
  // filled or a result is read.
  if (!DraadStavenAanwezig(m)) return true;
  // The list may be shorter than the number of bars; a bar beyond its end counts as an ordinary
  // one.
  auto isDraad = [&](int b) {
    const auto i = static_cast<std::size_t>(b) - 1;
    return i < m.StEig.Draad.size() && m.StEig.Draad[i].DraadVormigeStaaf;
  };

  // 1. A tension-only bar left out in some base case: the cases are different structures.
  bool toegestaan = true;
  // One absence is enough, so both loops stop at the first. Adding up cases is only valid when
  // they share one structure.
  for (int b = 1; b <= m.AantalStaven && toegestaan; ++b) {
    if (!isDraad(b)) continue;
    const auto& weg = m.StEig.Draad[static_cast<std::size_t>(b) - 1].StaafNietAanwezig;
    for (int g = 0; g < m.AantalBasisBelastingen && toegestaan; ++g)
      if (static_cast<std::size_t>(g) < weg.size() && weg[static_cast<std::size_t>(g)])
        toegestaan = false;
  }

  // 2. A combination that puts a tension-only bar in compression (normal force at node J).
  if (toegestaan) {
    // Must come before the first call of `lees` below, so that a caller can prepare the values it
    // reads. An empty function is skipped.
    if (vulWerkMatrix) vulWerkMatrix();
    for (int b = 1; b <= m.AantalStaven; ++b) {
      if (!isDraad(b)) continue;
      for (int c = 0; c < m.AantalCombinaties; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        if (ci >= m.CombinatieBasisBelastingen.size() || ci >= m.CombinatieFactoren.size()) continue;
        const auto& gevallen = m.CombinatieBasisBelastingen[ci];
        const auto& factoren = m.CombinatieFactoren[ci];
        // The number of terms is the smallest of the two list lengths and, where present, the
        // stated count, so that neither list is read past its end.
        int aantal = static_cast<int>(std::min(gevallen.size(), factoren.size()));
        if (ci < m.AantalBasisBelastingenInCombinatie.size())
          aantal = std::min(aantal, m.AantalBasisBelastingenInCombinatie[ci]);
        // Factors 1.2 and 1.5 on forces of 10 and -9 give 12 - 13.5 = -1.5, which is compression
        // and refuses the combination. The stored case numbers start at 1, those of `lees` at 0. A
        // combination without terms sums to 0 and passes.
        double som = 0;
        for (int j = 0; j < aantal; ++j)
          som += factoren[static_cast<std::size_t>(j)] *
                 lees(gevallen[static_cast<std::size_t>(j)] - 1, b - 1, 3);
        if (som < 0) {
          toegestaan = false;
          // Leaves the loop over the combinations only. The remaining bars are still examined,
          // which cannot turn the refusal back, since nothing sets `toegestaan` to true again.
          break;
        }
      }
    }
  }

  // One warning serves both tests, however many bars or combinations fail.
  if (!toegestaan) {
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Standaard);
    shell.Waarschuwing(TResourceLocalizer::Tekst(instellingen.TaalOffset, 4082));
  }
  return toegestaan;
}

// ---------------------------------------------------------------------------------------
// Copying per-bar data

void EigenschappenNieuweStaaf3D(Model& m, int n, bool metOntwerpData) {
  // Bar 1 has no bar before it to copy from.
  if (n <= 1) return;
  const int bron = n - 1, doel = n;
  const auto N = static_cast<std::size_t>(n);
  TStEig& s = m.StEig;
  TKnikEnKip2D& k = m.KnikEnKip2D;

  // Every column of the section row, the polar moment (13) included.
  KopieerRijStaafgeometrie(s.SE, bron, doel, N, 14);
  Kopieer(s.STAAFTYPE, bron, doel, N);
  Kopieer(s.WelvingZijde, bron, doel, N);
  // Without design data the new bar gets just its section row, type and WelvingZijde; the design
  // tables are not even sized.
  if (!metOntwerpData) return;

  Kopieer(s.WeerstandsMom3D, bron, doel, N);
  Kopieer(s.MaxMinSpanningen3D, bron, doel, N);
  // The reinforcement table and the buckling tables exclude each other here. The former is sized
  // to one row more than the bar's number.
  if (m.Wapening3DAanwezig) {
    KopieerRijStaafgeometrie(s.StaafGewapendbeton, bron, doel, N + 1, 8);
  } else {
    Kopieer(k.KnikVerhoudingInHetVlakBerekend, bron, doel, N);
    Kopieer(k.KnikInVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikInVlakStandaard, bron, doel, N);
    Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
  }
  // Only the dimensions of a shape the source has go over, and the rolled and hot-finished flags
  // are not copied along.
  if (!m.SpanningsControleElastisch && !m.Wapening3DAanwezig && !m.SpanningsControleEC5)
    KopieerEC3Vormen(s, bron, doel, N, false, false);
  if (m.SpanningsControleElastisch && m.SpanningsControleEC5 && !m.Wapening3DAanwezig) {
    Kopieer(s.HoutMateriaalfactorWaarde, bron, doel, N);
    Kopieer(s.HoutMateriaalfactor, bron, doel, N);
    Kopieer(s.HoutServiceKlasse, bron, doel, N);
    // In this mode the tables go along only when the out-of-plane timber buckling check is on; in
    // any other mode L_effVerhKnik goes without that condition.
    if (m.ProgrammaModus == "Kalvo2D") {
      if (m.KnikControleEC5 && k.OokUitHetVlakBerekenen) {
        Kopieer(k.TraagheidsMomentUitvlak, bron, doel, N);
        Kopieer(k.TorsieTraagheidsMoment2D, bron, doel, N);
        Kopieer(k.L_effVerhKnik, bron, doel, N);
      }
    } else {
      Kopieer(k.L_effVerhKnik, bron, doel, N);
    }
  }
}

void AanpassenStaafArrays(Model& m, int bron, int doel) {
  // The blocks below do not exclude each other, so a table may be copied more than once. That
  // changes nothing, as source and target stay the same throughout.
  if (!m.SpanningsBerekening2D) return;
  const auto N = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  TStEig& s = m.StEig;
  TKnikEnKip2D& k = m.KnikEnKip2D;

  if (!m.SpanningsControleElastisch && !m.SpanningsControleEC5) {
    // Eurocode 3 check: the whole section description goes over, so that the target is
    // never left with a mix of its own and the source's shape data.
    KopieerEC3Vormen(s, bron, doel, N, true, true);
    // The strong-axis flags are not among the extras of KopieerEC3Vormen and have to be copied
    // separately.
    for (auto* sterk : {&s.EC3SterkeAsRechthoekigeHolleDoorsnede, &s.EC3SterkeAsIofHDoorsnede,
                        &s.EC3SterkeAsRechthoekigeDoorsnede, &s.EC3SterkeAsUVormigeDoorsnede})
      Kopieer(*sterk, bron, doel, N);
    Kopieer(s.EXOnderUVormig, bron, doel, N);
  }
  if (k.OokUitHetVlakBerekenen && m.SpanningsControleElastisch && m.KnikControleElastisch) {
    Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
    Kopieer(k.TraagheidsMomentUitvlak, bron, doel, N);
  }
  if (m.SpanningsControleEC5 && k.OokUitHetVlakBerekenen && m.KnikControleEC5) {
    Kopieer(k.RechtHoekigeHoutDoorsnede, bron, doel, N);
    Kopieer(k.TraagheidsMomentUitvlak, bron, doel, N);
    Kopieer(k.L_effVerhKnik, bron, doel, N);
    Kopieer(k.TorsieTraagheidsMoment2D, bron, doel, N);
    Kopieer(k.KnikInVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikInVlakStandaard, bron, doel, N);
  }
  if (m.KnikControleEC3 && !m.SpanningsControleElastisch) {
    Kopieer(k.KnikVerhoudingInHetVlakBerekend, bron, doel, N);
    Kopieer(k.KnikInVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikInVlakStandaard, bron, doel, N);
    Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
  }
  // Any one of the three checks, elastic, Eurocode 3 or Eurocode 5, brings the buckling ratios
  // along for a space frame.
  if (m.SpanningsBerekening3D &&
      ((m.SpanningsControleElastisch && m.KnikControleElastisch) ||
       (!m.SpanningsControleElastisch && m.KnikControleEC3) ||
       (m.SpanningsControleEC5 && m.KnikControleEC5))) {
    Kopieer(k.KnikVerhoudingInHetVlakBerekend, bron, doel, N);
    Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
    // These two are sized one longer than in the blocks above. Since ZorgLengte never shortens a
    // table, the larger size holds whichever block ran first.
    Kopieer(k.KnikInVlakVerhouding, bron, doel, N + 1);
    Kopieer(k.KnikInVlakStandaard, bron, doel, N + 1);
  }
}

void KopierenStaafGegevensEC(Model& m, int bron, int doel, int n) {
  // The tables are sized by the caller's `n`, not by the bar count in the model.
  if (!m.SpanningsBerekening3D) return;
  const auto N = static_cast<std::size_t>(std::max(n, 0));
  TStEig& s = m.StEig;
  TKnikEnKip2D& k = m.KnikEnKip2D;

  if (m.SpanningsControleElastisch && m.KnikControleElastisch && !m.Wapening3DAanwezig) {
    Kopieer(k.KnikInVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikInVlakStandaard, bron, doel, N);
    Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
    Kopieer(k.KnikVerhoudingInHetVlakBerekend, bron, doel, N);
  }
  if (m.Wapening3DAanwezig && !m.SpanningsControleElastisch && !m.SpanningsControleEC5)
    KopieerRijStaafgeometrie(s.StaafGewapendbeton, bron, doel, N + 1, 8);
  if (!m.SpanningsControleElastisch && !m.SpanningsControleEC5) {
    // Unlike in AanpassenStaafArrays, only the dimensions of a shape the source has are copied,
    // here with the rolled or hot-finished flags.
    KopieerEC3Vormen(s, bron, doel, N, false, true);
    // A U section hands over its out-of-plane ratios whatever the flag tested below says.
    if (VlagStaafgeometrie(s.EC3UVormigeDoorsnede, bron)) {
      Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
      Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
    }
    Kopieer(k.KnikVerhoudingInHetVlakBerekend, bron, doel, N);
    // The target's flag was copied just before and so equals the source's. When it is set, the
    // target keeps its in-plane ratios, and its out-of-plane ones too unless the source is a U
    // section.
    if (!VlagStaafgeometrie(k.KnikVerhoudingInHetVlakBerekend, doel)) {
      Kopieer(k.KnikInVlakVerhouding, bron, doel, N);
      Kopieer(k.KnikInVlakStandaard, bron, doel, N);
      Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
      Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
    }
  }
  if (m.SpanningsControleElastisch && m.SpanningsControleEC5 && !m.Wapening3DAanwezig) {
    ZorgLengte(s.HoutBelastingduurKlasse,
               m.Aardbeving.Ingeschakeld ? N + 1 : N);  // one row per base case
    // This table and the next are sized but not copied, so the target keeps its own values in
    // them.
    ZorgLengte(k.RechtHoekigeHoutDoorsnede, N);
    ZorgLengte(k.HardHout, N);
    Kopieer(s.HoutMateriaalfactorWaarde, bron, doel, N);
    Kopieer(s.HoutMateriaalfactor, bron, doel, N);
    Kopieer(s.HoutServiceKlasse, bron, doel, N);
    Kopieer(k.KnikInVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikInVlakStandaard, bron, doel, N);
    Kopieer(k.KnikVerhoudingInHetVlakBerekend, bron, doel, N);
    Kopieer(k.KnikUitVlakVerhouding, bron, doel, N);
    Kopieer(k.KnikUitVlakStandaard, bron, doel, N);
    Kopieer(k.TraagheidsMomentUitvlak, bron, doel, N);
    Kopieer(k.TorsieTraagheidsMoment2D, bron, doel, N);
    Kopieer(k.L_effVerhKnik, bron, doel, N);
  }
}
