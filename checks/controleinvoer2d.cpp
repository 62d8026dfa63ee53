#include "checks/controleinvoer2d.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "checks/controleinvoerhulp.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/draadstaaf.h"
#include "geometry/staafgeometrie.h"
#include "geometry/staafinlijn.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"

using namespace controleinvoer;

namespace {

// The support values are tested against the thresholds of model/modeltypes.h: below
// VrijGrens a direction counts for the X/Y questions; IsVoorgeschreven for the no-support
// question and the springs; below StijfGrens for the hinged and the tied nodes.

/// The plane's side of the rules both checks share: a bar shorter than 1e-10 has no length.
const Dimensie Vlak{true, {4034, 4035, 4036}, 1530, 461, 0, 1470, std::nextafter(1e-10, 0.0)};

/// One kind of 2D bar load: its texts for a bar number out of range, for a tension-only
/// bar, and the middle of its bedding message (between the bar number and the case).
struct LastSoort {
  int bereikBegin, bereikEind;
  int draadTekst;
  std::vector<int> beddingTekst;  // empty: the kind is allowed on bedded bars
  int beddingGeval;               // the text before the case number
};

const LastSoort Verdeeld{1474, 1475, 1473, {}, 0};
const LastSoort PuntControleinvoer2d{1474, 1477, 1476, {1487, 1488, 1489}, 1483};
const LastSoort Blok{1491, 1492, 1490, {1499, 1500, 1501}, 1483};
const LastSoort Moment{1474, 1506, 1505, {1499, 1510, 1511}, 1483};
const LastSoort Driehoek{1474, 1513, 1512, {1487, 1519, 1520}, 1521};
const LastSoort Temperatuur{1474, 1523, 1522, {1499, 1524}, 1483};

class Controle2D : ControleBasis {
 public:
  Controle2D(const Model& m, const Instellingen& s, Shell& shell)
      : ControleBasis(m, s, shell, Vlak), s_(s), shell_(shell) {}

  InvoerControle Voer() {
    // Numbers too large for the calculation: their products would overflow. Coordinates
    // that large would also make every node coincide with every other.
    const bool verreKnopen = MeldTeGroteCoordinaten(m_, melder_, true);
    if (m_.StatischeBerekening) MeldTeGroteLasten(m_, melder_, true);
    // 1-2. Coincident nodes (tolerances from the extent of the model).
    if (!verreKnopen) MeldSamenvallendeKnopen(m_, melder_, true);
    BeddingEnKnik(m_.SpanningsBerekening2D);
    if (!Richtingsvragen()) return Einde();
    NulLengtes();
    if (m_.StatischeBerekening) {
      AansluitStijfheden();
      BeddingStaven();
      BeddingOpDraadStaven();
      ScharnierendeKnopen();
    }
    StaafEindknopen();
    if (!m_.StatischeBerekening) RolOpleggingenDynamisch();
    if (m_.StatischeBerekening && m_.AantalInvloedslijnen == 0) Belastingen();
    LosseKnopen();
    VerenInVoorgeschrevenRichtingen();
    GeometrischNietLineair();
    Ontwerpoptie();
    StaafEigenschappen();
    if (!GeenOpleggingenVraag()) return Einde();
    Aantallen();
    Dichtheden();
    if (m_.AantalInvloedslijnen > MaxAantalInvloedslijnen)
      Fout(T(1321) + Getal(MaxAantalInvloedslijnen));
    GekoppeldeKnopenOpOpleggingen();
    Invloedslijnen();
    NietLineairBasisGeval();
    if (m_.SpanningsBerekening2D && m_.OntwerpOptie.Ingeschakeld &&
        m_.VerendeKnopen.PlastischeVeren)
      Fout(T(1558));
    OntwerpLijst();
    Eenheden();
    KnoopLastenOpRolOpleggingen();
    MomentVerschuiving();
    return Einde();
  }

 private:
  // ---- helpers -------------------------------------------------------------------------

  /// Connection stiffness `i` of a bar (0 flexural I, 1 axial I, 2 flexural J, 3 axial J);
  /// a bar without a connection record is rigid.
  double Aansluiting(int staaf, int i) const {
    return Aansluiting2D(m_, staaf)[static_cast<std::size_t>(i)];
  }

  bool DraadStaaf(int staaf) const { return m_.StEig.Draad[Idx(staaf - 1)].DraadVormigeStaaf; }

  double SE(int staaf, SE2D k) const { return ::SE(m_, staaf, k); }

  double Lengte(int staaf) const { return StaafLengte2D(m_, staaf); }

  // ---- the checks, in their order --------------------------------------------------------

  /// Without bedding and springs, a frame with no support in X (or in Y) is a mechanism
  /// unless the user knows better. False: the user chose to stop.
  bool Richtingsvragen() {
    if (BeddingAanwezig(m_) || m_.AantalVerendeKnopen > 0) return true;
    for (int richting : {0, 1}) {
      bool aanwezig = false;
      for (int k = 1; k <= n_ && !aanwezig; ++k)
        aanwezig = Oplegging(m_, k, richting) < VrijGrens;
      if (aanwezig) continue;
      if (s_.GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
      // Enter stops: going on is the user's explicit choice.
      if (shell_.BoxMetStandaard(BoxSoort::Waarschuwing, T(richting == 0 ? 1450 : 1451), BoxKnoppen::JaNee,
                                 BoxAntwoord::Nee) != BoxAntwoord::Ja) {
        melder_.fout = true;
        return false;
      }
    }
    return true;
  }

  void NulLengtes() {
    for (int k = 1; k <= aantalStaven_; ++k) {
      if (!GeldigeEindknopen(m_, k)) continue;
      NulLengte(k, Lengte(k));
    }
  }

  void AansluitStijfheden() {
    for (int k = 1; k <= aantalStaven_; ++k) {
      if (!(Aansluiting(k, 1) > 0)) Fout(T(1452) + Getal(k) + T(1453));
      if (!(Aansluiting(k, 3) > 0)) Fout(T(1454) + Getal(k) + T(1453));
    }
  }

  void BeddingOpDraadStaven() {
    if (!DraadStavenAanwezig(m_)) return;
    for (int b = 0; b < m_.AantalBeddingStaven; ++b) {
      const int staaf = m_.Bedding.BeddingStaafNr[Idx(b)];
      // A bar the model does not have is reported by BeddingStaven.
      if (staaf >= 1 && staaf <= aantalStaven_ && DraadStaaf(staaf)) Fout(T(347) + Getal(staaf) + T(1457));
    }
  }

  /// A node whose every bar is hinged to it has no rotational stiffness: the stiffness
  /// matrix is singular there unless the rotation is prescribed by a pinned support.
  void ScharnierendeKnopen() {
    std::vector<int> einden(static_cast<std::size_t>(n_) + 1, 0);
    std::vector<int> scharnieren(einden.size(), 0), staaf(einden.size(), 0);
    for (int b = 1; b <= aantalStaven_; ++b)
      for (int einde : {0, 1}) {
        const int k = Knoop(b, einde);
        if (k < 1 || k > n_) continue;
        ++einden[static_cast<std::size_t>(k)];
        if (Aansluiting(b, 2 * einde) == 0.0) ++scharnieren[static_cast<std::size_t>(k)];
        staaf[static_cast<std::size_t>(k)] = b;
      }
    for (int k = 1; k <= n_; ++k) {
      const int f = einden[static_cast<std::size_t>(k)];
      const int h = scharnieren[static_cast<std::size_t>(k)];
      if (f == 1) {
        if (h == 1)
          Fout(T(1458) + Getal(staaf[static_cast<std::size_t>(k)]) + T(1459) + Getal(k) + T(1460));
      } else if (f > 1 && h == f && !m_.SchijvenBerekenen) {  // a node without bars: LosseKnopen
        const std::string begin = T(1461) + Getal(k) + T(1462) + Getal(f) + T(1463) + Getal(k);
        if (Oplegging(m_, k, 2) < StijfGrens)
          Fout(begin + T(1464) + Getal(k) + T(1465));
        else
          Fout(begin + T(1466));
      }
    }
  }

  void RolOpleggingenDynamisch() {
    for (int k = 1; k <= n_; ++k)
      if (IsRolOplegging(m_, k)) Fout(T(1467) + Getal(k) + T(1468));
  }

  /// A node on the outline or a hole of a disc is held by the disc.
  void LosseKnopen() {
    std::vector<std::pair<double, double>> schijfPunten;
    if (m_.AantalSchijven >= 1) {
      auto voegToe = [&](const TypeKnopenSchijven& veelhoek) {
        for (int p = 0; p < veelhoek.AantalPolynoomPunten; ++p) {
          const int k = Elem(veelhoek.PolynoomPunten, Idx(p));
          if (k >= 1 && k <= n_)
            schijfPunten.emplace_back(Waarde(m_.KnoopCoordinaten, k - 1, 0),
                                      Waarde(m_.KnoopCoordinaten, k - 1, 1));
        }
      };
      for (int d = 0; d < m_.AantalSchijven; ++d) {
        const auto sd = static_cast<std::size_t>(d);
        voegToe(m_.SchijfKnopen[sd]);
        const auto& gaten = m_.SchijfGaten[sd];
        for (int g = 0; g < m_.SchijfNetten[sd].NumberOfHoles; ++g)
          voegToe(Elem(gaten, static_cast<std::size_t>(g)));
      }
    }
    ControleBasis::LosseKnopen([&](int v) {
      const double x = Waarde(m_.KnoopCoordinaten, v - 1, 0);
      const double y = Waarde(m_.KnoopCoordinaten, v - 1, 1);
      for (const auto& p : schijfPunten)
        if (p.first == x && p.second == y) return true;
      return false;
    });
  }

  /// The one base case that a non-linear run (second order or plastic hinges) calculates
  /// must exist; a case below 1 or above the count would leave the run with nothing to do.
  void NietLineairBasisGeval() {
    if (!m_.GeometrischNietLineair2D && !m_.PlastischeScharnierenBerekenen) return;
    const int geval = m_.NietLineairBasisBelastingGeval;
    if (geval >= 1 && geval <= m_.AantalBasisBelastingen) return;
    if (m_.GeometrischNietLineair2D && geval > m_.AantalBasisBelastingen) {
      Fout(T(1556) + Getal(m_.AantalBasisBelastingen) + T(1557));
      return;
    }
    Fout(EigenTekst(s_.TaalOffset,
                    "Het basisbelastinggeval van de niet-lineaire berekening (menu 'Soort berekening') is ",
                    "The base load case of the non-linear calculation (menu 'Type of calculation') is ",
                    "Der Grundlastfall der nichtlinearen Berechnung (Menü 'Berechnungsart') ist ") +
         Getal(geval) +
         EigenTekst(s_.TaalOffset, "; het moet liggen tussen 1 en ", "; it has to lie between 1 and ",
                    "; er muss zwischen 1 und ") +
         Getal(m_.AantalBasisBelastingen) + EigenTekst(s_.TaalOffset, "", "", " liegen"));
  }

  void GeometrischNietLineair() {
    if (!m_.GeometrischNietLineair2D) return;
    if (m_.PlastischeScharnierenBerekenen) Fout(T(4818) + T(4820));
    for (int k = 1; k <= aantalStaven_; ++k)
      if (DraadStaaf(k)) {
        Fout(T(4818) + T(4819));
        break;
      }
  }

  void Ontwerpoptie() {
    if (!m_.OntwerpOptie.Ingeschakeld) return;
    if (!m_.SpanningsBerekening2D) Fout(T(891));
    if (m_.GeometrischNietLineair2D) Fout(T(892));
    if (m_.AantalInvloedslijnen > 0) Fout(T(893));
    if (!m_.StatischeBerekening) Fout(T(894));
  }

  void StaafEigenschappen() {
    const bool statisch = m_.StatischeBerekening;
    const bool spanningen = statisch && m_.SpanningsBerekening2D;
    const std::string voorspanning =
        VoorspanningBeschikbaar && m_.VoorspanningAanwezig ? " " + T(672) : std::string();
    for (int k = 1; k <= aantalStaven_; ++k) {
      const std::string staaf = T(1532) + Getal(k, 3);
      PositieveDoorsnedeWaarden(k, {{1531, SE(k, SE2D::E), 8}, {1534, SE(k, SE2D::A), 10}, {1535, SE(k, SE2D::I), 10}});
      if (statisch) {
        const double boven = SE(k, SE2D::WBoven), onder = SE(k, SE2D::WOnder);
        if (boven < 0) Fout(T(1536) + StrExp(boven, 10) + staaf + T(1537));
        if (onder < 0) Fout(T(1538) + StrExp(onder, 10) + staaf + T(1537));
      }
      if (spanningen && m_.StEig.PrismatischeStaaf[Idx(k)]) {
        if (SE(k, SE2D::MaxTrek) < 0) Fout(T(668) + Getal(k, 3) + T(669) + voorspanning);
        if (SE(k, SE2D::MaxDruk) >= 0) Fout(T(670) + Getal(k, 3) + T(671) + voorspanning);
      }
    }
  }

  void Dichtheden() {
    if (m_.StatischeBerekening) return;
    for (int k = 1; k <= aantalStaven_; ++k)
      if (!(SE(k, SE2D::Dichtheid) > 0)) Fout(T(1545) + T(345) + Getal(k) + T(1546));
  }

  /// A tied node takes its displacements from its partner; it cannot also be prescribed.
  void GekoppeldeKnopenOpOpleggingen() {
    if (n_ < 1) return;
    const int aantal = m_.AantalGekoppeldeKnopen;
    for (int k = 1; k <= n_; ++k) {
      bool voorgeschreven = false;
      for (int d = 0; d < 3; ++d) voorgeschreven |= Oplegging(m_, k, d) < StijfGrens;
      if (!voorgeschreven) continue;
      for (int l = 1; l <= aantal; ++l) {
        const auto& paar = m_.GekoppeldeKnopen[static_cast<std::size_t>(l)];
        std::string ander;
        if (paar.AfhKnoop == k)
          ander = T(1547) + Getal(paar.OnAfhKnoop);
        else if (paar.OnAfhKnoop == k)
          ander = T(1548) + Getal(paar.AfhKnoop);
        else
          continue;
        Fout(T(1551) + T(1549) + ander + T(1550) + Getal(k));
      }
    }
  }

  void Invloedslijnen() {
    const int aantal = m_.AantalInvloedslijnen;
    for (int k = 1; k <= aantal; ++k) {
      const int staaf = m_.Invloedslijnen.StaafNr[static_cast<std::size_t>(k)];
      const double plaats = m_.Invloedslijnen.Plaats[static_cast<std::size_t>(k)];
      if (staaf < 1) {
        Fout(T(1552));
      } else if (staaf > aantalStaven_) {
        Fout(T(1553) + Getal(aantalStaven_));
      } else if (GeldigeEindknopen(m_, staaf)) {
        const double L = Lengte(staaf);
        if (plaats < 0) Fout(T(1554));
        if (plaats > L) Fout(T(1555) + StrExp(L, 23));
      }
    }
  }

  void OntwerpLijst() {
    if (!(m_.OntwerpOptie.Ingeschakeld && m_.SpanningsBerekening2D &&
          m_.SpanningsControleElastisch && m_.KnikControleElastisch &&
          m_.KnikEnKip2D.OokUitHetVlakBerekenen))
      return;
    for (int k = 1; k <= m_.OntwerpOptie.Aantal; ++k)
      if (!(m_.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(k)][5] > 0))
        Fout(T(720) + Getal(k) + T(721));
  }

  void Eenheden() {
    if (m_.Eenheden[0] == 0 && m_.WapeningsBerekening2D) Fout(T(4194));
    EenhedenEurocode();
  }

  /// A force at a roll support with an inclined rolling direction cannot be split over the
  /// turned directions; the moment is no problem.
  void KnoopLastenOpRolOpleggingen() {
    for (int c = 0; c < m_.AantalBasisBelastingen; ++c)
      for (int l = 1; l <= n_; ++l) {
        if (!IsRolOplegging(m_, l)) continue;
        const long long i = 3LL * (l - 1);
        if (Waarde(m_.KnoopBelastingen, c, i) != 0.0 ||
            Waarde(m_.KnoopBelastingen, c, i + 1) != 0.0)
          Fout(T(1563) + Getal(c + 1) + T(4811) + Getal(l) + T(4812));
      }
  }

  /// Reinforced bars that continue each other in one line across a free joint form one
  /// beam whose moment line is shifted as a whole; such a chain must run in one direction.
  void MomentVerschuiving() {
    if (!m_.WapeningsBerekening2D) return;
    const auto& st = m_.StEig;
    const auto aantal = static_cast<std::size_t>(aantalStaven_ > 0 ? aantalStaven_ : 0);
    auto& comb = uitkomst_.MomentShiftedCombStaaf;
    comb.assign(aantal, 0);

    if (!melder_.fout && !st.WapeningsStaaf.empty()) {
      // Reinforced bars given by their dimensions take part in the chains.
      comb = MarkeerStavenInLijn(
          aantalStaven_, [&](int k) { return st.WapeningsStaaf[Idx(k - 1)] && !st.PrismatischeStaaf[Idx(k)]; },
          [&](int k, const std::vector<bool>& vrij) { return ZoekStaafInLijn2D(m_, k, vrij); });
      uitkomst_.GeenMomentVerschuiving = RichtingVerschil(comb);
    }
    if (!m_.MomentVerschuiving2D) uitkomst_.GeenMomentVerschuiving = true;
  }

  // ---- load cases, combinations and bar loads --------------------------------------------

  void Belastingen() {
    const int nBC = m_.AantalBasisBelastingen;
    EnkelGevalMetCombinaties(nBC);
    Combinaties(nBC);
    for (int c = 0; c < nBC; ++c) {
      VerdeeldeLasten(c);
      PuntLasten(c);
      BlokLasten(c);
      WillekeurigOpBedding(c);
      MomentLasten(c);
      DriehoekLasten(c);
      TemperatuurLasten(c);
      WillekeurigeLasten(c);
    }
  }

  /// The first tests of every bar load: the bar number (nothing else is tested when it is
  /// out of range) and the tension-only warning. True: go on with the load's own tests.
  bool StaafVanLast(const LastSoort& soort, int v, int c) {
    if (v < 1 || v > aantalStaven_) {
      Fout(T(soort.bereikBegin) + Getal(c + 1) + T(soort.bereikEind));
      return false;
    }
    if (DraadStaaf2D(m_, v))
      Waarschuwing(T(1471) + Getal(c + 1) + T(1472) + Getal(v) + T(soort.draadTekst));
    return true;
  }

  /// A bar on an elastic bedding takes only distributed loads: one line per bedding entry
  /// of the bar.
  void BeddingTest(const LastSoort& soort, int v, int c) {
    if (soort.beddingTekst.empty()) return;
    for (int b = 0; b < m_.AantalBeddingStaven; ++b) {
      if (m_.Bedding.BeddingStaafNr[Idx(b)] != v) continue;
      std::string regel = T(347) + Getal(v, 3);
      for (int p : soort.beddingTekst) regel += T(p);
      Fout(regel + T(soort.beddingGeval) + Getal(c + 1));
    }
  }

  /// The number of loads of one kind in case c.
  static int Aantal(const TBereik& aantallen, int c) { return aantallen[Idx(c)]; }

  std::string Lengte83(double x) const { return StrFixed(x, 8, 3); }

  void VerdeeldeLasten(int c) {
    const int aantal = Aantal(m_.AantalVerdeeldeBelastingen, c);
    const auto& t = m_.StaafVerdeeldeBelastingen[Idx(c)];
    for (int k = 0; k < aantal; ++k) StaafVanLast(Verdeeld, t.QQSN[Idx(k)], c);
  }

  void PuntLasten(int c) {
    const int aantal = Aantal(m_.AantalPuntBelastingen, c);
    const auto& t = m_.StaafPuntBelastingen[Idx(c)];
    for (int k = 0; k < aantal; ++k) {
      const int v = t.FFSN[Idx(k)];
      if (!StaafVanLast(PuntControleinvoer2d, v, c)) continue;
      if (GeldigeEindknopen(m_, v)) {
        const double L = Lengte(v), x = t.XF[Idx(k)], F = t.FF[Idx(k)];
        const std::string knoop = Getal(Knoop(v, 0), 3);
        if (x < 0 && F != 0.0)
          Fout(T(1478) + Getal(v, 3) + T(1479) + T(1480) + Lengte83(x) + T(1482) + knoop + T(1483) +
               Getal(c + 1));
        if (x > L && F != 0.0)
          Fout(T(1484) + Getal(v, 3) + T(1479) + T(1480) + Lengte83(x) + T(1485) + Lengte83(L) +
               T(1486) + knoop + T(1483) + Getal(c + 1));
      }
      BeddingTest(PuntControleinvoer2d, v, c);
    }
  }

  void BlokLasten(int c) {
    const int aantal = Aantal(m_.AantalBlokBelastingen, c);
    const auto& t = m_.StaafBlokBelastingen[Idx(c)];
    for (int k = 0; k < aantal; ++k) {
      const int v = t.BBSN[Idx(k)];
      if (!StaafVanLast(Blok, v, c)) continue;
      if (GeldigeEindknopen(m_, v)) {
        const double L = Lengte(v), b1 = t.B1[Idx(k)], b2 = t.B2[Idx(k)];
        const std::string knoop = Getal(Knoop(v, 0), 3);
        if (b1 < 0)
          Fout(T(1493) + Getal(v, 3) + T(1479) + T(1494) + Lengte83(b1) + T(1495) + knoop +
               T(1496) + T(1483) + Getal(c + 1));
        // A block may end a little beyond node J: its end is often typed as a rounded length.
        if (b2 > 1.001 * L)
          Fout(T(1493) + Getal(v, 3) + T(1479) + T(1497) + Lengte83(b2) + T(1495) + knoop +
               T(1498) + Lengte83(L) + T(1483) + Getal(c + 1));
      }
      BeddingTest(Blok, v, c);
    }
  }

  /// Positions 2 to 21 of an arbitrary-load row: ten pairs of place and value.
  static bool HeeftWillekeurigeLast(const std::array<double, 22>& rij) {
    for (std::size_t p = 2; p <= 21; ++p)
      if (rij[p] != 0.0) return true;
    return false;
  }

  void WillekeurigOpBedding(int c) {
    const auto& geval = m_.WillekeurigeBelastingen2D.Belasting[Idx(c)];
    if (geval.empty()) return;  // a case without arbitrary loads holds no row of bars
    for (int e = 0; e < m_.AantalBeddingStaven; ++e) {
      const int b = m_.Bedding.BeddingStaafNr[Idx(e)];
      if (b < 1 || b > aantalStaven_) continue;
      if (HeeftWillekeurigeLast(geval[Idx(b - 1)]))
        Fout(T(347) + Getal(b, 3) + T(1502) + T(1503) + T(1504) + T(1483) + Getal(c + 1));
    }
  }

  void MomentLasten(int c) {
    const int aantal = Aantal(m_.AantalMomentBelastingen, c);
    const auto& t = m_.StaafMomentBelastingen[Idx(c)];
    for (int k = 0; k < aantal; ++k) {
      const int v = t.MMSN[Idx(k)];
      if (!StaafVanLast(Moment, v, c)) continue;
      if (GeldigeEindknopen(m_, v)) {
        const double L = Lengte(v), x = t.MX[Idx(k)];
        const std::string knoop = Getal(Knoop(v, 0), 3);
        if (x < 0)
          Fout(T(1507) + Getal(v, 3) + T(1479) + T(1480) + Lengte83(x) + T(1508) + knoop + T(1483) +
               Getal(c + 1));
        if (x > L)
          Fout(T(1507) + Getal(v, 3) + T(1479) + T(1480) + Lengte83(x) + T(1509) + knoop + T(1498) +
               Lengte83(L) + T(1483) + Getal(c + 1));
      }
      BeddingTest(Moment, v, c);
    }
  }

  void DriehoekLasten(int c) {
    const int aantal = Aantal(m_.AantalDriehoekBelastingen, c);
    const auto& t = m_.StaafDriehoekBelastingen[Idx(c)];
    for (int k = 0; k < aantal; ++k) {
      const int v = t.DRSN[Idx(k)];
      if (!StaafVanLast(Driehoek, v, c)) continue;
      if (GeldigeEindknopen(m_, v)) {
        // The top must lie strictly inside the bar: the load is split there in two parts.
        const double L = Lengte(v), x = t.XD[Idx(k)];
        if (x <= 0)
          Fout(T(1514) + Getal(v, 3) + T(1515) + T(1516) + Lengte83(x) + T(1508) +
               Getal(Knoop(v, 0), 3) + T(1517) + Getal(c + 1));
        if (x >= L)
          Fout(T(1514) + Getal(v, 3) + T(1515) + T(1516) + Lengte83(x) + T(1518) + Lengte83(L) +
               T(1517) + Getal(c + 1));
      }
      BeddingTest(Driehoek, v, c);
    }
  }

  void TemperatuurLasten(int c) {
    const int aantal = Aantal(m_.AantalTemperatuurBelastingen, c);
    const auto& staven = m_.TemperatuurBelastingen2D.TempBelStaaf[Idx(c)];
    for (int k = 0; k < aantal; ++k) {
      const int v = staven[Idx(k)];
      if (StaafVanLast(Temperatuur, v, c)) BeddingTest(Temperatuur, v, c);
    }
  }

  /// Whether point `p` (1..10) of an arbitrary-load row takes part in the calculation: the
  /// first always, a later one when its place or its value is not 0.
  static bool PuntInGebruik(const std::array<double, 22>& rij, std::size_t p) {
    return p == 1 || rij[2 * p] != 0.0 || rij[2 * p + 1] != 0.0;
  }

  void WillekeurigeLasten(int c) {
    const int taal = s_.TaalOffset;
    const auto& geval = m_.WillekeurigeBelastingen2D.Belasting[Idx(c)];
    if (geval.empty()) return;  // a case without arbitrary loads holds no row of bars
    if (!m_.WillekeurigeBelastingAanwezig[Idx(c)]) {
      // The calculation and the model file pass over the rows of a case that is marked as
      // without arbitrary loads: values in them would be left out unseen.
      for (int k = 1; k <= aantalStaven_; ++k)
        if (HeeftWillekeurigeLast(geval[Idx(k - 1)]))
          Fout(T(1526) + Getal(c + 1) + T(1527) + Getal(k) +
               EigenTekst(taal,
                          " heeft waarden, maar het basisbelastinggeval staat als zonder "
                          "willekeurige staafbelastingen te boek: ze zouden niet meegerekend "
                          "worden. Bevestig de willekeurige staafbelastingen van dit "
                          "belastinggeval met OK.",
                          " holds values, but the base load case is marked as without arbitrary "
                          "beam loads: they would be left out of the calculation. Confirm the "
                          "arbitrary beam loads of this load case with OK.",
                          " hat Werte, aber der Grundlastfall ist als ohne beliebige Balkenlasten "
                          "vermerkt: sie würden nicht mitgerechnet. Bestätigen Sie die "
                          "beliebigen Balkenlasten dieses Lastfalls mit OK."));
      return;
    }
    for (int k = 1; k <= aantalStaven_; ++k) {
      const auto& rij = geval[Idx(k - 1)];
      const std::string begin = T(1526) + Getal(c + 1) + T(1527) + Getal(k);
      if (DraadStaaf2D(m_, k) && HeeftWillekeurigeLast(rij))
        Waarschuwing(T(1471) + Getal(c + 1) + T(1472) + Getal(k) + T(1525));
      const bool geldig = GeldigeEindknopen(m_, k);
      const double L = geldig ? Lengte(k) : 0.0;
      for (std::size_t p = 2; p <= 20; p += 2) {
        const double x = rij[p];
        if (x < 0) {
          Fout(begin + T(1367));
        } else if (geldig && x > 1.000001 * L) {
          const std::string lengte =
              s_.UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, L) : StrFixed(L, 10, 3);
          Fout(begin + T(1368) + lengte + T(1369));
        }
      }
      // Trailing pairs at X = 0 with value 0 are unused places, not a fall back; a pair at
      // X = 0 that carries a value is one.
      for (std::size_t p = 4; p <= 20; p += 2)
        if (rij[p] < rij[p - 2] && (rij[p] > 0 || rij[p + 1] != 0.0)) Fout(begin + T(1528));
      // The calculation takes the points in use as consecutive points from the first: a
      // point after an unused one would be joined to the wrong neighbour or dropped.
      bool onderbroken = false;
      for (std::size_t p = 2; p <= 10; ++p) {
        if (!PuntInGebruik(rij, p)) {
          onderbroken = true;
        } else if (onderbroken) {
          Fout(begin + EigenTekst(taal,
                                  " heeft een punt na een ongebruikt punt (X-coördinaat en "
                                  "waarde beide 0); de punten moeten zonder onderbreking op "
                                  "elkaar volgen. Dit is niet toegestaan.",
                                  " holds a point after an unused point (X-Coordinate and "
                                  "value both 0); the points must follow each other without "
                                  "a gap. This is not allowed.",
                                  " hat einen Punkt nach einem unbenutzten Punkt "
                                  "(X-Koordinate und Wert beide 0); die Punkte müssen ohne "
                                  "Lücke aufeinander folgen. Dies ist nicht zulässig."));
          break;
        }
      }
    }
  }

  const Instellingen& s_;
  Shell& shell_;
};

}  // namespace

InvoerControle ControleInvoer2D(const Model& m, const Instellingen& instellingen, Shell& shell) {
  return ZonderGeheugenTekort(instellingen, shell, [&] {
    return MetTabellenOpMaat(m, [&](const Model& opMaat) { return Controle2D(opMaat, instellingen, shell).Voer(); });
  });
}

void ControleInvoer2D(const Model& m, bool& Fout, const Instellingen& instellingen, Shell& shell) {
  Fout = ControleInvoer2D(m, instellingen, shell).Fout;
}
