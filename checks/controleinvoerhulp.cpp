/*
 * Tests the model tables against the rules that the 2D and 3D input checks share and turns each
 * breach into a line of the input-error window. Free functions handle coincident nodes, oversized
 * values and the direction of chains; the ControleBasis methods take texts and limits from the
 * dimension. Findings go through a Melder, whose error flag is set but not reset here, so checking
 * can continue after an error and still end in a stop. Node, bar and combination numbers start at
 * 1 while most tables start at 0, hence the many k - 1 positions.
 */
#include "checks/controleinvoerhulp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <unordered_map>
#include <vector>

#include "checks/invoerfouten.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace controleinvoer {

std::string Melder::T(int positie) const {
  return TResourceLocalizer::Tekst(instellingen.TaalOffset, positie);
}

std::string Melder::Getal(long long i, int breedte) { return StrInt(i, breedte); }

// Only std::bad_alloc is caught; other exceptions pass through. The partial result of the checks
// is lost, so the caller gets a fresh one with just Fout set.
InvoerControle ZonderGeheugenTekort(const Instellingen& s, Shell& shell,
                                    const std::function<InvoerControle()>& controle) {
  try {
    return controle();
  } catch (const std::bad_alloc&) {
    shell.Fout(TResourceLocalizer::Tekst(s.TaalOffset, 563));
    InvoerControle uit;
    uit.Fout = true;
    return uit;
  }
}

// The flag stays set once raised, so a later finding or warning cannot undo an earlier error.
void Melder::Fout(const std::string& regel) {
  MeldingInvoerFout(shell, regel);
  fout = true;
}

void Melder::Waarschuwing(const std::string& regel) { MeldingInvoerFout(shell, regel); }

// There is no bounds check: Idx turns a negative position into a huge one, which plain indexing
// does not catch. Callers must stay within tables that have been brought to their counts.
double Waarde(const std::vector<std::vector<double>>& tabel, long long rij, long long kolom) {
  return tabel[Idx(rij)][Idx(kolom)];
}

// Call this before using an end node as a coordinate row: node number 0 would give row -1.
bool GeldigeEindknopen(const Model& m, int staaf) {
  for (int einde : {0, 1}) {
    const int k = StaafKnopenVan(m, staaf)[static_cast<std::size_t>(einde)];
    if (k < 1 || k > m.AantalKnopen) return false;
  }
  return true;
}

void BepaalCoordinaatToleranties(const Model& m, double& tolX, double& tolY, double& tolZ,
                                 bool tweeD) {
  auto tolerantie = [&](long long as) {
    // The start values lie outside any realistic coordinate, so the first node replaces both. A
    // NaN coordinate fails both comparisons and leaves the extent as it was. For X from 0 to 5000
    // the tolerance becomes 5.
    double grootste = -1e39, kleinste = 1e39;
    for (long long k = 0; k < m.AantalKnopen; ++k) {
      const double c = Waarde(m.KnoopCoordinaten, k, as);
      if (c > grootste) grootste = c;
      if (c < kleinste) kleinste = c;
    }
    return std::fabs(grootste - kleinste) / 1000.0;
  };
  tolX = tolerantie(0);
  tolY = tolerantie(1);
  if (!tweeD) tolZ = tolerantie(2);
}

namespace {

constexpr int MaxGemeldeParen = 100;
/// At most this many pairs of nodes are compared from the nodes of one cell: a cell of up
/// to 141 nodes is counted in full, and many nodes on one point cost no more than this.
constexpr long long MaxParenPerCel = 10000;

/// The shortest bar between two distinct points, for the coincidence tolerance; infinity
/// when no bar has a length.
double KortsteStaaf(const Model& m, int assen) {
  double kortste = std::numeric_limits<double>::infinity();
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // Without this test the coordinate reads below would use rows that do not exist.
    if (!GeldigeEindknopen(m, b)) continue;
    const auto knopen = StaafKnopenVan(m, b);
    double kwadraat = 0;
    for (int a = 0; a < assen; ++a) {
      const double d = Waarde(m.KnoopCoordinaten, knopen[1] - 1, a) - Waarde(m.KnoopCoordinaten, knopen[0] - 1, a);
      kwadraat += d * d;
    }
    const double lengte = std::sqrt(kwadraat);
    // Bars of length zero are passed over, because they would make the limit 0 and hide nodes that
    // nearly coincide.
    if (lengte > 0 && lengte < kortste) kortste = lengte;
  }
  return kortste;
}

/// The cell of a coordinate on a grid of `maat` wide cells from `begin`; one cell when the
/// axis has no width. Held within what a 64-bit key holds.
long long Cel(double c, double begin, double maat) {
  // Written as a negation so that a NaN width also ends in cell 0, before the division.
  if (!(maat > 0)) return 0;
  const double i = std::floor((c - begin) / maat);
  // NaN has to be caught before the cast, since clamp lets it through and converting it to an
  // integer is undefined. The bound of 4e18 is below the 64-bit maximum of about 9.2e18, so the
  // caller can add or subtract 1 for a neighbour without overflow.
  if (std::isnan(i)) return 0;
  return static_cast<long long>(std::clamp(i, -4e18, 4e18));
}

// Grid position of a cell per axis; in 2D the third entry stays 0. The equality keeps cells apart
// when their hashes happen to be the same.
struct CelSleutel {
  std::array<long long, 3> i;
  bool operator==(const CelSleutel&) const = default;
};

struct CelHash {
  std::size_t operator()(const CelSleutel& k) const {
    std::size_t h = 1469598103934665603ull;
    // Multiplying after each xor makes the order of the axes count, so (1,2,0) and (2,1,0)
    // normally hash differently. The unsigned arithmetic wraps by definition.
    for (long long v : k.i) h = (h ^ static_cast<std::size_t>(v)) * 1099511628211ull;
    return h;
  }
};

}  // namespace

void MeldSamenvallendeKnopen(const Model& m, Melder& melder, bool tweeD) {
  double tol[3] = {0, 0, 0};
  BepaalCoordinaatToleranties(m, tol[0], tol[1], tol[2], tweeD);
  const int n = m.AantalKnopen;
  const int assen = tweeD ? 2 : 3;
  // Two ends of a bar are never one point: nodes farther apart than a hundredth of the
  // shortest bar are distinct, however large the model (a long chain of short bars).
  const double grens = KortsteStaaf(m, assen) / 100.0;
  // Flat copy of the coordinates: axis a of node k is at k * assen + a, so node index 4 in 3D
  // starts at 12.
  std::vector<double> c(static_cast<std::size_t>(n > 0 ? n : 0) * assen);
  std::array<double, 3> laagste{0, 0, 0}, maat{0, 0, 0};
  for (int a = 0; a < assen; ++a) {
    laagste[a] = std::numeric_limits<double>::infinity();
    for (int k = 0; k < n; ++k) {
      const double v = Waarde(m.KnoopCoordinaten, k, a);
      c[static_cast<std::size_t>(k) * assen + a] = v;
      laagste[a] = std::min(laagste[a], v);
    }
    // Taking the smaller of the two limits keeps cells narrow, yet no coincident pair can be more
    // than one cell apart. With a tolerance of 5 and a shortest bar of 200 the limit is 2, so
    // cells are 2 wide. An axis without extent gets width 0 and a single cell.
    maat[a] = std::min(tol[a], grens);
  }
  // 1. Every node into a grid of cells as wide as the tolerance: a coincident pair lies in
  //    the same or in neighbouring cells, so each node is compared with few others.
  auto sleutel = [&](int k) {
    CelSleutel s{{0, 0, 0}};
    for (int a = 0; a < assen; ++a) s.i[a] = Cel(c[static_cast<std::size_t>(k) * assen + a], laagste[a], maat[a]);
    return s;
  };
  // This local type hides the function Cel from here on, so the lambda that calls the function
  // must stay above it.
  struct Cel {
    std::vector<int> knopen;   // in ascending order
    long long vergeleken = 0;  // pairs compared from the nodes of this cell
  };
  std::unordered_map<CelSleutel, Cel, CelHash> cellen;
  cellen.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
  for (int k = 0; k < n; ++k) cellen[sleutel(k)].knopen.push_back(k);

  // 2. The pairs i < j in the order of i, then j: the first ones listed, the rest counted.
  //    The nodes of one cell compare at most MaxParenPerCel pairs; when a cell reaches that,
  //    the count is a lower bound (`afgekapt`) and is reported as one.
  auto samen = [&](int i, int j) {
    const double* p = &c[static_cast<std::size_t>(i) * assen];
    const double* q = &c[static_cast<std::size_t>(j) * assen];
    double kwadraat = 0;
    for (int a = 0; a < assen; ++a) {
      const double d = std::fabs(p[a] - q[a]);
      if (!(d <= tol[a])) return false;
      kwadraat += d * d;
    }
    return std::sqrt(kwadraat) <= grens;
  };
  long long aantal = 0;
  bool afgekapt = false;
  std::vector<int> partners;
  for (int i = 0; i < n; ++i) {
    partners.clear();
    const CelSleutel eigen = sleutel(i);
    // The node was put in under this same key, so the lookup succeeds. The reference stays valid
    // because nothing is added to the map in this loop, and the count is shared by all nodes of
    // the cell.
    long long& vergeleken = cellen.find(eigen)->second.vergeleken;
    const int bereik[3] = {1, 1, tweeD ? 0 : 1};
    bool vol = false;
    for (int dx = -bereik[0]; dx <= bereik[0] && !vol; ++dx)
      for (int dy = -bereik[1]; dy <= bereik[1] && !vol; ++dy)
        for (int dz = -bereik[2]; dz <= bereik[2] && !vol; ++dz) {
          const CelSleutel buur{{eigen.i[0] + dx, eigen.i[1] + dy, eigen.i[2] + dz}};
          const auto it = cellen.find(buur);
          if (it == cellen.end()) continue;
          const std::vector<int>& knopen = it->second.knopen;
          // Starting after i in the ascending list reports each pair once, from its lower node,
          // and never pairs a node with itself.
          for (auto j = std::upper_bound(knopen.begin(), knopen.end(), i); j != knopen.end(); ++j) {
            // Testing before comparing means the count is called a lower bound only when a pair is
            // really left over. A cell of 141 nodes has 141 * 140 / 2 = 9870 pairs of its own; 142
            // nodes have 10011. Pairs with neighbouring cells use up the same allowance.
            if (vergeleken >= MaxParenPerCel) {
              afgekapt = vol = true;
              break;
            }
            ++vergeleken;
            if (samen(i, *j)) partners.push_back(*j);
          }
        }
    // Partners are collected cell by cell, so they need sorting to be listed in the order of j.
    std::sort(partners.begin(), partners.end());
    for (int j : partners) {
      if (++aantal <= MaxGemeldeParen)
        melder.Fout(melder.T(1446) + Melder::Getal(i + 1) + melder.T(1447) + Melder::Getal(j + 1) +
                    melder.T(1448));
    }
  }
  const int taal = melder.instellingen.TaalOffset;
  if (afgekapt) {
    melder.Fout(EigenTekst(taal, "... en nog meer paren knopen met dezelfde coördinaten: minstens ",
                           "... and more pairs of nodes with the same coordinates: at least ",
                           "... und weitere Knotenpaare mit denselben Koordinaten: mindestens ") +
                Melder::Getal(aantal) + EigenTekst(taal, " in totaal", " in all", " insgesamt"));
  } else if (aantal > MaxGemeldeParen) {
    // This line gives the remainder, whereas the truncated case above gives the total: 130 pairs
    // list 100 and then mention 30 more.
    melder.Fout(EigenTekst(taal, "... en nog ", "... and ", "... und ") + Melder::Getal(aantal - MaxGemeldeParen) +
                EigenTekst(taal, " paren knopen met dezelfde coördinaten",
                           " more pairs of nodes with the same coordinates",
                           " weitere Knotenpaare mit denselben Koordinaten"));
  }
  if (aantal > 0) melder.Fout(melder.T(1449));
}

std::string TeGrootRegel(const Melder& melder, const std::string& wat, double waarde,
                         const std::string& waar) {
  // An infinite or NaN value is not printed and gets its own closing text, as comparing it with
  // the limit would tell the user nothing.
  if (!std::isfinite(waarde)) return wat + waar + melder.T(9270);
  return wat + " " + FloatToStr(waarde) + waar + melder.T(9269) + FloatToStr(GrootsteInvoerWaarde) + ".";
}

bool MeldTeGroteCoordinaten(const Model& m, Melder& melder, bool tweeD) {
  static const std::array<const char*, 3> as{"X", "Y", "Z"};
  // Kept apart from the flag of the melder, which may already be set by an earlier finding of
  // another kind.
  bool gemeld = false;
  for (int k = 1; k <= m.AantalKnopen; ++k)
    for (int a = 0; a < (tweeD ? 2 : 3); ++a) {
      const double x = Waarde(m.KnoopCoordinaten, k - 1, a);
      if (!BuitenInvoerGrens(x)) continue;
      melder.Fout(TeGrootRegel(melder, melder.T(9274) + as[static_cast<std::size_t>(a)] + melder.T(9275), x,
                               melder.T(9276) + Melder::Getal(k)));
      gemeld = true;
    }
  return gemeld;
}

void MeldTeGroteLasten(const Model& m, Melder& melder, bool tweeD) {
  // Padded to six entries so that both arrays have one type and the choice between them below
  // compiles; the empty names are not reached, as r stays below 3 in 2D.
  static const std::array<const char*, 6> richting2D{"Fx", "Fy", "M", "", "", ""};
  static const std::array<const char*, 6> richting3D{"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
  const int d = tweeD ? 3 : 6;
  for (int c = 0; c < m.AantalBasisBelastingen; ++c)
    for (int k = 1; k <= m.AantalKnopen; ++k)
      for (int r = 0; r < d; ++r) {
        // A load case is one flat row with d values per node: Fz of node 4 in 3D is at 6 * 3 + 2 =
        // 20, M of node 4 in 2D at 3 * 3 + 2 = 11. The cast keeps the product from overflowing an
        // int in large models.
        const double f = Waarde(m.KnoopBelastingen, c, static_cast<long long>(d) * (k - 1) + r);
        if (!BuitenInvoerGrens(f)) continue;
        const char* naam = (tweeD ? richting2D : richting3D)[static_cast<std::size_t>(r)];
        melder.Fout(TeGrootRegel(melder, melder.T(9271) + naam, f,
                                 melder.T(9272) + Melder::Getal(k) + melder.T(9273) + Melder::Getal(c + 1)));
      }
  for (int k = 1; k <= m.AantalCombinaties; ++k) {
    const int aantal = m.AantalBasisBelastingenInCombinatie[Idx(k - 1)];
    for (int j = 0; j < aantal; ++j) {
      const double f = Waarde(m.CombinatieFactoren, k - 1, j);
      if (BuitenInvoerGrens(f))
        melder.Fout(TeGrootRegel(melder, melder.T(9267), f, melder.T(9268) + Melder::Getal(k)));
    }
  }
}

bool RichtingVerschilInLijnStaven(const std::vector<int>& combStaaf, int aantal,
                                  const std::function<bool(int)>& orientatie) {
  if (aantal < 2) return false;
  bool verschil = false;
  bool richting = false;  // of the most recent run: set by its first bar
  std::vector<int> run;
  // Compares the collected bars with the direction of their first bar, then empties the run. The
  // direction itself is kept, because the last bar is still compared with it after the loop.
  auto sluit = [&] {
    for (int b : run)
      if (orientatie(b) != richting) verschil = true;
    run.clear();
  };
  // Separate runs may differ from each other: with bars 1 and 3 in chains, bar 2 in none and a
  // fourth bar outside, opposite directions of 1 and 3 give no difference. Were bar 2 in the chain
  // too, they would.
  for (int k = 1; k <= aantal - 1; ++k) {
    if (Elem(combStaaf, Idx(k - 1)) > 0) {
      if (run.empty()) richting = orientatie(k);
      run.push_back(k);
    } else {
      sluit();
    }
  }
  // A run that reaches bar aantal - 1 has not been closed by a gap, so it is judged here.
  sluit();
  if (Elem(combStaaf, Idx(aantal - 1)) > 0 && orientatie(aantal) != richting) verschil = true;
  return verschil;
}

// ---- the rules of both dimensions --------------------------------------------------------

void ControleBasis::BeddingEnKnik(bool spanningsBerekening) {
  if (BeddingAanwezig(m_) && spanningsBerekening &&
      (m_.KnikControleElastisch || m_.KnikControleEC3 || m_.KnikControleEC5))
    Fout(T(3271));
}

void ControleBasis::Combinaties(int toegestaan) {
  for (int k = 1; k <= m_.AantalCombinaties; ++k) {
    const int aantal = m_.AantalBasisBelastingenInCombinatie[Idx(k - 1)];
    if (aantal == 0) {
      Fout(T(dim_.legeCombinatieBegin) + Getal(k, dim_.legeCombinatieBreedte) + T(dim_.legeCombinatieEind));
      // An empty combination has no case numbers to test, so one line is enough.
      continue;
    }
    // A combination may only name base load cases that exist.
    const auto& rij = m_.CombinatieBasisBelastingen[Idx(k - 1)];
    for (int j = 0; j < aantal; ++j) {
      const int b = rij[static_cast<std::size_t>(j)];
      if (b < 1 || b > toegestaan)
        Fout(T(3710) + Getal(k, 4) + T(4676) + Getal(b) + T(4677) + Getal(toegestaan));
    }
  }
}

void ControleBasis::EnkelGevalMetCombinaties(int gevallen) {
  if (gevallen != 1 || m_.AantalCombinaties <= 0) return;
  Fout(T(1469));
  // Travels with the result to the caller, separately from the error flag.
  uitkomst_.BelastingCombinatiesInschakelen = true;
}

bool ControleBasis::NulLengte(int staaf, double lengte) {
  // A NaN length fails this comparison and is therefore reported as well.
  if (lengte > dim_.nulLengte) return false;
  Fout(T(1455) + Getal(staaf) + T(1456));
  return true;
}

void ControleBasis::StaafEindknopen() {
  for (int f = 1; f <= aantalStaven_; ++f) {
    if (GeldigeEindknopen(m_, f)) continue;
    const int i = Knoop(f, 0);
    Fout(T(347) + Getal(f) + T(4464) + Getal(GeldigeKnoop(i) ? Knoop(f, 1) : i) + T(4465));
  }
}

void ControleBasis::BeddingStaven() {
  const int taal = melder_.instellingen.TaalOffset;
  std::vector<int> keer(static_cast<std::size_t>(aantalStaven_ > 0 ? aantalStaven_ : 0) + 1, 0);
  for (int e = 0; e < m_.AantalBeddingStaven; ++e) {
    const int staaf = m_.Bedding.BeddingStaafNr[Idx(e)];
    if (GeldigeStaaf(staaf)) {
      // Testing for exactly 2 gives a single line even when a bar is named three times or more.
      if (++keer[static_cast<std::size_t>(staaf)] == 2) Fout(T(347) + Getal(staaf) + T(421) + T(422));
      continue;
    }
    Fout(EigenTekst(taal, "Staaf nr. ", "Beam no. ", "Balken Nr. ") + Getal(staaf) +
         EigenTekst(taal, " van de elastische bedding bestaat niet (het aantal staven is ",
                    " of the elastic bedding does not exist (the number of beams is ",
                    " der elastischen Bettung existiert nicht (die Anzahl der Balken ist ") +
         Getal(aantalStaven_) + ")");
  }
}

void ControleBasis::LosseKnopen(const std::function<bool(int knoop)>& ookVast) {
  std::vector<bool> verbonden(static_cast<std::size_t>(n_ > 0 ? n_ : 0) + 1, false);
  for (int b = 1; b <= aantalStaven_; ++b)
    for (int einde : {0, 1}) {
      const int k = Knoop(b, einde);
      // Ends are judged one by one, so a valid node of a bar whose other end is invalid still
      // counts as connected.
      if (GeldigeKnoop(k)) verbonden[static_cast<std::size_t>(k)] = true;
    }
  for (int v = 1; v <= n_; ++v)
    if (!verbonden[static_cast<std::size_t>(v)] && !(ookVast && ookVast(v)))
      Fout(T(1529) + Getal(v, 3) + T(dim_.losseKnoopTekst));
}

void ControleBasis::VerenInVoorgeschrevenRichtingen() {
  const int taal = melder_.instellingen.TaalOffset;
  for (int k = 1; k <= m_.AantalVerendeKnopen; ++k) {
    // The spring tables are read from position 1, unlike the bedding table, and the stiffnesses of
    // a node likewise start at 1, hence d + 1 below.
    const int knoop = m_.VerendeKnopen.KnNr[Idx(k)];
    if (!GeldigeKnoop(knoop)) {
      // The calculation would pass over this spring: the support it stands for is lost.
      Fout(EigenTekst(taal, "Verende knoop nr. ", "Spring supported node no. ", "Federnd gelagerter Knoten Nr. ") +
           Getal(knoop) +
           EigenTekst(taal, " bestaat niet (het aantal knopen is ", " does not exist (the number of nodes is ",
                      " existiert nicht (die Anzahl der Knoten ist ") +
           Getal(n_) + ")");
      continue;
    }
    const auto& stijfheid = m_.VerendeKnopen.Veerstijfh[Idx(k)];
    // A stiffness of exactly 0 in a prescribed direction is accepted; each conflicting direction
    // gets its own line.
    for (int d = 0; d < dim_.Vrijheden(); ++d)
      if (IsVoorgeschreven(Oplegging(m_, knoop, d)) && stijfheid[static_cast<std::size_t>(d) + 1] != 0.0)
        Fout(T(1467) + Getal(knoop) + T(dim_.veerTeksten[static_cast<std::size_t>(d)]));
  }
}

void ControleBasis::PositieveDoorsnedeWaarden(int staaf, std::initializer_list<DoorsnedeWaarde> waarden) {
  const std::string van = T(1532) + Getal(staaf, 3) + T(1533);
  // The negation reports NaN along with zero and negative values.
  for (const DoorsnedeWaarde& w : waarden)
    if (!(w.waarde > 0)) Fout(T(w.tekst) + StrExp(w.waarde, w.breedte) + van);
}

bool ControleBasis::GeenOpleggingenVraag() {
  // A single prescribed direction anywhere is enough to skip the question.
  for (int k = 1; k <= n_; ++k)
    for (int d = 0; d < dim_.Vrijheden(); ++d)
      if (IsVoorgeschreven(Oplegging(m_, k, d))) return true;
  const std::string tekst = T(1539) + T(1540) + T(1541) + T(1542);
  if (melder_.shell.Box(BoxSoort::Waarschuwing, tekst, BoxKnoppen::OKAnnuleren) != BoxAntwoord::OK) {
    // Set directly, because the user's choice to stop adds no line to the error window.
    melder_.fout = true;
    return false;
  }
  return true;
}

void ControleBasis::Aantallen() {
  if (n_ < 2) Fout(T(1543));
  if (aantalStaven_ < 1) Fout(T(1544));
}

void ControleBasis::EenhedenEurocode() {
  // With Eenheden[0] at 0 the model passes only when the elastic stress check is on and the EC5
  // one is off.
  if (m_.Eenheden[0] == 0 && (!m_.SpanningsControleElastisch || m_.SpanningsControleEC5)) Fout(T(4153));
}

bool ControleBasis::RichtingVerschil(const std::vector<int>& comb) {
  const bool verschil =
      RichtingVerschilInLijnStaven(comb, aantalStaven_, [&](int staaf) { return Knoop(staaf, 0) < Knoop(staaf, 1); });
  if (verschil) Waarschuwing(T(4899));
  return verschil;
}

}  // namespace controleinvoer
