#include "checks/controleinvoer3d.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "checks/controleinvoerhulp.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "geometry/staafinlijn.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "model/staaflastsoort3d.h"
#include "numbers/format.h"

using namespace controleinvoer;

bool StaafLengteControle3D(const Model& m, int index, double& lengte) {
  lengte = 0;
  if (!GeldigeEindknopen(m, index + 1)) return true;
  lengte = StaafLengte3D(m, index + 1);
  return false;
}

namespace {

/// Above this warping parameter λ = L·√(G·Ix / (E·Iw)) the warping terms of the bar's
/// stiffness lose all precision (hyperbolic functions of λ overflow the digits).
constexpr double MaxWelvingsParameter = 11000.0;

/// Space's side of the rules both checks share: a bar not longer than NulTolerantie has no
/// length.
const Dimensie Ruimte{false, {4034, 4035, 4037, 4038, 4039, 4040}, 1559, 3710, 4, 3711, NulTolerantie()};

/// Hinge codes that free the rotation about the bar's own axis.
bool TorsieVrij(char code) {
  return code != 0 && std::string_view("1457").find(code) != std::string_view::npos;
}

class Controle3D : ControleBasis {
 public:
  Controle3D(const Model& m, const Instellingen& s, Shell& shell)
      : ControleBasis(m, s, shell, Ruimte) {}

  InvoerControle Voer() {
    if (m_.StatischeBerekening3D) Combinaties(AantalGevallen());
    BeddingEnKnik(m_.SpanningsBerekening3D);
    // Numbers too large for the calculation: their products would overflow. Coordinates
    // that large would also make every node coincide with every other.
    const bool verreKnopen = MeldTeGroteCoordinaten(m_, melder_, false);
    if (m_.StatischeBerekening3D || m_.Aardbeving.Ingeschakeld) MeldTeGroteLasten(m_, melder_, false);
    if (m_.Aardbeving.Ingeschakeld && BuitenInvoerGrens(m_.Aardbeving.PiekVersnelling_agR))
      Fout(TeGrootRegel(melder_, T(9277), m_.Aardbeving.PiekVersnelling_agR, T(9278)));
    if (!verreKnopen) MeldSamenvallendeKnopen(m_, melder_, false);
    LengtesEnWelving();
    EnkelGevalMetCombinaties(AantalGevallen());
    LosseKnopen();
    StaafEindknopen();
    BeddingStaven();
    Doorsneden();
    Massa();
    if (!GeenOpleggingenVraag()) return Einde();
    Aantallen();
    LastenOpBedding();
    KnikLengteVerhoudingen();
    VerenInVoorgeschrevenRichtingen();
    EenhedenEurocode();
    VrijDraaiendeStaven();
    MomentVerschuiving();
    return Einde();
  }

 private:
  double SE(int staaf, SE3D k) const { return ::SE(m_, staaf, k); }

  /// Base load cases including the earthquake case that follows them when it is on.
  int AantalGevallen() const {
    return m_.AantalBasisBelastingen + (m_.Aardbeving.Ingeschakeld ? 1 : 0);
  }

  void LengtesEnWelving() {
    const double nul = dim_.nulLengte;
    for (int k = 1; k <= aantalStaven_; ++k) {
      double L = 0;
      const bool ongeldig = StaafLengteControle3D(m_, k - 1, L);
      if (!ongeldig) NulLengte(k, L);
      const char zijde = m_.StEig.WelvingZijde[Idx(k - 1)];
      const double E = SE(k, SE3D::E), G = SE(k, SE3D::G), Ix = SE(k, SE3D::It),
                   Iw = SE(k, SE3D::Iw);
      // Without a positive E the section check below reports the bar; λ has no meaning.
      if (zijde == 'F' || zijde == 'f' || !(Iw > 0) || !(L > nul) || !(E > 0)) continue;
      const double lambda = L * std::sqrt(G * Ix / (E * Iw));
      if (lambda > MaxWelvingsParameter) {
        // The smallest warping constant that keeps λ at the limit.
        const double r = MaxWelvingsParameter / L;
        const double H = G * Ix / (r * r * E);
        Fout(T(3004) + Getal(k) + " " + T(4606) + " (H > " + FormatFloat(Formaat00000E00, H) + ")");
      }
    }
  }

  void Doorsneden() {
    for (int k = 1; k <= aantalStaven_; ++k) {
      // Without shear stiffness (G) a member does not resist torsion: the frame is a mechanism.
      PositieveDoorsnedeWaarden(k, {{1531, SE(k, SE3D::E), 8},
                                    {9281, SE(k, SE3D::G), 10},
                                    {1534, SE(k, SE3D::A), 10},
                                    {1560, SE(k, SE3D::It), 10},
                                    {1561, SE(k, SE3D::Iy), 10},
                                    {1562, SE(k, SE3D::Iz), 10}});
    }
  }

  /// The natural frequencies need mass, and the earthquake case mass that moves along the
  /// axes: a bar with a density (and an area and a length) or a node with a mass. A
  /// density below 0 or not a number is wrong in any bar.
  void Massa() {
    const bool aardbeving = m_.Aardbeving.Ingeschakeld;
    const bool eigen = !aardbeving && !m_.GeometrischNietLineair3D && !m_.StatischeBerekening3D;
    if (!aardbeving && !eigen) return;
    bool translatie = false, rotatie = false;
    for (int k = 1; k <= aantalStaven_; ++k) {
      const double rho = SE(k, SE3D::Dichtheid);
      if (!(rho >= 0)) {
        Fout(T(1545) + T(345) + Getal(k) + T(1546));
        continue;
      }
      double L = 0;
      if (rho > 0 && SE(k, SE3D::A) > 0 && !StaafLengteControle3D(m_, k - 1, L) && L > 0) translatie = true;
    }
    if (MassasAanwezig(m_))
      for (int n = 1; n <= n_; ++n) {
        translatie |= Waarde(m_.KnoopMassas, n - 1, 0) > 0;
        for (int c = 1; c <= 3; ++c) rotatie |= Waarde(m_.KnoopMassas, n - 1, c) > 0;
      }
    if (aardbeving && !translatie) Fout(T(9280));
    else if (eigen && !translatie && !rotatie) Fout(T(9279));
  }

  /// The bedded-bar stiffness takes no bar loads but distributed ones.
  void LastenOpBedding() {
    const int nBC = m_.AantalBasisBelastingen;
    std::vector<bool> gebed(static_cast<std::size_t>(aantalStaven_ > 0 ? aantalStaven_ : 0) + 1,
                            false);
    for (int e = 0; e < m_.AantalBeddingStaven; ++e) {
      const int b = m_.Bedding.BeddingStaafNr[Idx(e)];
      if (b >= 1 && b <= aantalStaven_ &&
          (Waarde(m_.Bedding.BeddingGrootte, e, 1) != 0.0 ||
           Waarde(m_.Bedding.BeddingGrootte, e, 2) != 0.0))
        gebed[static_cast<std::size_t>(b)] = true;
    }
    auto regel = [&](int c, int k, int tekst) {
      Fout(T(1563) + Getal(c + 1) + T(1564) + Getal(k) + T(tekst));
    };

    for (StaafLastSoort3D soort : kStaafLastSoorten3D) {
      switch (soort) {
        case StaafLastSoort3D::EigenGewicht:
        case StaafLastSoort3D::Verdeeld: break;  // the bedding takes them
        case StaafLastSoort3D::Temperatuur: {
          if (m_.TemperatuurBelasting3DAanwezig) {
            for (int c = 0; c < nBC; ++c) {
              const auto& geval = m_.TemperatuurBelastingen3D[Idx(c)];
              for (int k = 1; k <= aantalStaven_ && !geval.empty(); ++k) {
                const auto& w = geval[Idx(k - 1)];
                if ((w[0] != 0.0 || w[1] != 0.0 || w[2] != 0.0) && gebed[static_cast<std::size_t>(k)])
                  regel(c, k, 1565);
              }
            }
          }
          break;
        }
        case StaafLastSoort3D::Punt: {
          bool puntlasten = false;
          for (int c = 0; c < nBC; ++c)
            for (int d = 0; d < 3; ++d)
              puntlasten |= m_.AantalPuntlasten3D[Idx(c)][static_cast<std::size_t>(d)] > 0;
          if (puntlasten) {
            for (int c = 0; c < nBC; ++c) {
              std::vector<bool> belast(gebed.size(), false);
              for (int d = 0; d < 3; ++d) {
                const auto& lijst = m_.Puntlasten3D[Idx(c)][static_cast<std::size_t>(d)];
                const int aantal = m_.AantalPuntlasten3D[Idx(c)][static_cast<std::size_t>(d)];
                for (int j = 0; j < aantal; ++j) {
                  const int b = lijst[Idx(j)].StaafNr;
                  if (b >= 1 && b <= aantalStaven_) belast[static_cast<std::size_t>(b)] = true;
                }
              }
              for (int k = 1; k <= aantalStaven_; ++k)
                if (belast[static_cast<std::size_t>(k)] && gebed[static_cast<std::size_t>(k)])
                  regel(c, k, 1566);
            }
          }
          break;
        }
        case StaafLastSoort3D::Willekeurig: {
          if (m_.WillekeurigeBelasting3DAanwezig) {
            auto belast = [](const WilStaafBelTypN3D& last) {
              for (std::size_t p = 1; p <= 19; p += 2)
                if (last.Belasting[p] != 0.0) return true;
              return false;
            };
            for (int c = 0; c < nBC; ++c) {
              const auto& geval = m_.WillekeurigeBelastingen3D[Idx(c)];
              for (int k = 1; k <= aantalStaven_ && !geval.XRichting.empty(); ++k) {
                const auto i = Idx(k - 1);
                if ((belast(geval.XRichting[i]) || belast(geval.YRichting[i]) ||
                     belast(geval.ZRichting[i])) &&
                    gebed[static_cast<std::size_t>(k)])
                  regel(c, k, 1567);
              }
            }
          }
          break;
        }
      }
    }
  }

  void KnikLengteVerhoudingen() {
    const bool elastisch = m_.SpanningsControleElastisch;
    if (!(m_.SpanningsBerekening3D &&
          ((elastisch && m_.KnikControleElastisch) || (!elastisch && m_.KnikControleEC3) ||
           (m_.SpanningsControleEC5 && m_.KnikControleEC5))))
      return;
    const auto& kk = m_.KnikEnKip2D;
    for (int k = 1; k <= aantalStaven_; ++k) {
      if (kk.KnikVerhoudingInHetVlakBerekend[Idx(k - 1)]) continue;
      if (!(kk.KnikInVlakVerhouding[Idx(k - 1)] > 0)) Fout(T(703) + Getal(k) + T(1568));
      if (!(kk.KnikUitVlakVerhouding[Idx(k - 1)] > 0)) Fout(T(703) + Getal(k) + T(1569));
    }
  }

  /// A bar is held against turning about its own axis by a rigid end at a node shared with
  /// another bar, or by a prescribed rotation at one of its nodes; otherwise the torsion
  /// degree of freedom is a mechanism.
  void VrijDraaiendeStaven() {
    std::vector<int> einden(static_cast<std::size_t>(n_ > 0 ? n_ : 0) + 1, 0);
    for (int b = 1; b <= aantalStaven_; ++b)
      for (int einde : {0, 1}) {
        const int k = Knoop(b, einde);
        if (GeldigeKnoop(k)) ++einden[static_cast<std::size_t>(k)];
      }
    auto gedraaidVast = [&](int k) {
      for (int d = 3; d < 6; ++d)
        if (std::fabs(Oplegging(m_, k, d)) < VrijGrens) return true;  // NaN is not held
      return false;
    };
    for (int i = 1; i <= aantalStaven_; ++i) {
      if (!GeldigeEindknopen(m_, i)) continue;  // reported by the end-node check
      const int nI = Knoop(i, 0), nJ = Knoop(i, 1);
      const SC3DPR codes = m_.Scharniercodes3D[Idx(i - 1)];
      // Ends of other bars at a node: all ends there minus this bar's own.
      auto anderen = [&](int k) {
        return einden[static_cast<std::size_t>(k)] - (nI == k) - (nJ == k);
      };
      bool vrij = true;
      if (anderen(nI) > 0 && !TorsieVrij(codes.IKnoop)) vrij = false;
      if (anderen(nJ) > 0 && !TorsieVrij(codes.JKnoop)) vrij = false;
      if (gedraaidVast(nI) || gedraaidVast(nJ)) vrij = false;
      if (vrij) Fout(T(1843) + " " + Getal(i) + " " + T(4904));
    }
  }

  /// Chains of members in one line are treated as one beam by the reinforcement
  /// evaluation; a chain must run in one direction, or the moment line is not shifted.
  void MomentVerschuiving() {
    if (!(m_.Wapening3DAanwezig && m_.MomentVerschuiving3D)) return;
    // Every member takes part in the chains.
    uitkomst_.MomentShiftedCombStaaf = MarkeerStavenInLijn(
        aantalStaven_, [](int) { return true; },
        [&](int k, const std::vector<bool>& vrij) { return ZoekStaafInLijn3D(m_, k, vrij); });
    if (RichtingVerschil(uitkomst_.MomentShiftedCombStaaf)) uitkomst_.GeenMomentVerschuiving = true;
  }

};

}  // namespace

InvoerControle ControleInvoer3D(const Model& m, const Instellingen& instellingen, Shell& shell) {
  return ZonderGeheugenTekort(instellingen, shell, [&] {
    return MetTabellenOpMaat(m, [&](const Model& opMaat) { return Controle3D(opMaat, instellingen, shell).Voer(); });
  });
}

void ControleInvoer3D(const Model& m, bool& Fout, const Instellingen& instellingen, Shell& shell) {
  Fout = ControleInvoer3D(m, instellingen, shell).Fout;
}
