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

/// Hinge codes that free the rotation about the bar's own axis.
bool TorsieVrij(char code) {
  return code != 0 && std::string_view("1457").find(code) != std::string_view::npos;
}

class Controle3D : ControleBasis {
 public:
  Controle3D(const Model& m, const Instellingen& s, Shell& shell)
      : ControleBasis(m, s, shell), shell_(shell) {}

  InvoerControle Voer() {
    if (m_.StatischeBerekening3D) Combinaties();
    if (BeddingAanwezig(m_) && m_.SpanningsBerekening3D &&
        (m_.KnikControleElastisch || m_.KnikControleEC3 || m_.KnikControleEC5))
      Fout(T(3271));
    // Numbers too large for the calculation: their products would overflow. Coordinates
    // that large would also make every node coincide with every other.
    const bool verreKnopen = MeldTeGroteCoordinaten(m_, melder_, false);
    if (m_.StatischeBerekening3D || m_.Aardbeving.Ingeschakeld) MeldTeGroteLasten(m_, melder_, false);
    if (m_.Aardbeving.Ingeschakeld && BuitenInvoerGrens(m_.Aardbeving.PiekVersnelling_agR))
      Fout(TeGrootRegel(melder_, T(9277), m_.Aardbeving.PiekVersnelling_agR, T(9278)));
    if (!verreKnopen) MeldSamenvallendeKnopen(m_, melder_, false);
    LengtesEnWelving();
    if (AantalGevallen() == 1 && m_.AantalCombinaties > 0) {
      Fout(T(1469));
      uitkomst_.BelastingCombinatiesInschakelen = true;
    }
    LosseKnopen();
    StaafEindknopen();
    DubbeleBedding();
    Doorsneden();
    Massa();
    if (!GeenOpleggingenVraag()) return Einde();
    LastenOpBedding();
    KnikLengteVerhoudingen();
    VerenInVoorgeschrevenRichtingen();
    if (m_.Eenheden[0] == 0 && (!m_.SpanningsControleElastisch || m_.SpanningsControleEC5))
      Fout(T(4153));
    VrijDraaiendeStaven();
    MomentVerschuiving();
    return Einde();
  }

 private:
  bool GeldigeKnoop(int k) const { return k >= 1 && k <= n_; }
  double SE(int staaf, SE3D k) const { return ::SE(m_, staaf, k); }

  /// Base load cases including the earthquake case that follows them when it is on.
  int AantalGevallen() const {
    return m_.AantalBasisBelastingen + (m_.Aardbeving.Ingeschakeld ? 1 : 0);
  }

  void Combinaties() {
    const int toegestaan = AantalGevallen();
    for (int k = 1; k <= m_.AantalCombinaties; ++k) {
      const int aantal = m_.AantalBasisBelastingenInCombinatie[Idx(k - 1)];
      if (aantal == 0) {
        Fout(T(3710) + Getal(k, 4) + T(3711));
        continue;
      }
      const auto& rij = m_.CombinatieBasisBelastingen[Idx(k - 1)];
      for (int j = 0; j < aantal; ++j) {
        const int b = rij[static_cast<std::size_t>(j)];
        if (b < 1 || b > toegestaan)
          Fout(T(3710) + Getal(k, 4) + T(4676) + Getal(b) + T(4677) + Getal(toegestaan));
      }
    }
  }

  void LengtesEnWelving() {
    const double nul = NulTolerantie();
    for (int k = 1; k <= aantalStaven_; ++k) {
      double L = 0;
      const bool ongeldig = StaafLengteControle3D(m_, k - 1, L);
      if (!(L > nul) && !ongeldig) Fout(T(1455) + Getal(k) + T(1456));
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

  void LosseKnopen() {
    std::vector<bool> verbonden(static_cast<std::size_t>(n_ > 0 ? n_ : 0) + 1, false);
    for (int b = 1; b <= aantalStaven_; ++b)
      for (int einde : {0, 1}) {
        const int k = Knoop(b, einde);
        if (GeldigeKnoop(k)) verbonden[static_cast<std::size_t>(k)] = true;
      }
    for (int v = 1; v <= n_; ++v)
      if (!verbonden[static_cast<std::size_t>(v)]) Fout(T(1529) + Getal(v, 3) + T(1559));
  }

  void StaafEindknopen() {
    for (int k = 1; k <= aantalStaven_; ++k) {
      if (GeldigeEindknopen(m_, k)) continue;
      const int i = Knoop(k, 0);
      Fout(T(347) + Getal(k) + T(4464) + Getal(GeldigeKnoop(i) ? Knoop(k, 1) : i) + T(4465));
    }
  }

  /// The bedded stiffness of a bar is built from one bedding entry; a second entry for the
  /// same bar would be ignored or doubled, so it is refused.
  void DubbeleBedding() {
    std::vector<int> keer(static_cast<std::size_t>(aantalStaven_ > 0 ? aantalStaven_ : 0) + 1, 0);
    for (int e = 0; e < m_.AantalBeddingStaven; ++e) {
      const int b = m_.Bedding.BeddingStaafNr[Idx(e)];
      if (b < 1 || b > aantalStaven_) continue;
      if (++keer[static_cast<std::size_t>(b)] == 2) Fout(T(347) + Getal(b) + T(421) + T(422));
    }
  }

  void Doorsneden() {
    for (int k = 1; k <= aantalStaven_; ++k) {
      const std::string staaf = T(1532) + Getal(k, 3) + T(1533);
      const double E = SE(k, SE3D::E), G = SE(k, SE3D::G), A = SE(k, SE3D::A),
                   It = SE(k, SE3D::It), Iy = SE(k, SE3D::Iy), Iz = SE(k, SE3D::Iz);
      if (!(E > 0)) Fout(T(1531) + StrExp(E, 8) + staaf);
      // Without shear stiffness a member does not resist torsion: the frame is a mechanism.
      if (!(G > 0)) Fout(T(9281) + StrExp(G, 10) + staaf);
      if (!(A > 0)) Fout(T(1534) + StrExp(A, 10) + staaf);
      if (!(It > 0)) Fout(T(1560) + StrExp(It, 10) + staaf);
      if (!(Iy > 0)) Fout(T(1561) + StrExp(Iy, 10) + staaf);
      if (!(Iz > 0)) Fout(T(1562) + StrExp(Iz, 10) + staaf);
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

  /// Nothing supported at all. False: the user chose to stop. OK goes on without
  /// clearing the errors reported before.
  bool GeenOpleggingenVraag() {
    for (int k = 1; k <= n_; ++k)
      for (int d = 0; d < 6; ++d)
        if (IsVoorgeschreven(Oplegging(m_, k, d))) return true;
    const std::string tekst = T(1539) + T(1540) + T(1541) + T(1542);
    if (shell_.Box(BoxSoort::Waarschuwing, tekst, BoxKnoppen::OKAnnuleren) != BoxAntwoord::OK) {
      melder_.fout = true;
      return false;
    }
    return true;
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

  void VerenInVoorgeschrevenRichtingen() {
    static const std::array<int, 6> tekst{4034, 4035, 4037, 4038, 4039, 4040};
    for (int k = 1; k <= m_.AantalVerendeKnopen; ++k) {
      const int knoop = m_.VerendeKnopen.KnNr[Idx(k)];
      if (!GeldigeKnoop(knoop)) continue;
      const auto& stijfheid = m_.VerendeKnopen.Veerstijfh[Idx(k)];
      for (int d = 0; d < 6; ++d)
        if (IsVoorgeschreven(Oplegging(m_, knoop, d)) &&
            stijfheid[static_cast<std::size_t>(d) + 1] != 0.0)
          Fout(T(1467) + Getal(knoop) + T(tekst[static_cast<std::size_t>(d)]));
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
    const auto aantal = static_cast<std::size_t>(aantalStaven_ > 0 ? aantalStaven_ : 0);
    // Every bar starts marked; a bar found in a chain, and its partners, lose the mark.
    // The search reads the marks as they are built.
    std::vector<bool> momentShifted(aantal, true);
    for (int k = 1; k <= aantalStaven_; ++k) {
      const StaafInLijn r = ZoekStaafInLijn3D(m_, k, momentShifted);
      if (!r.Gevonden) continue;
      momentShifted[static_cast<std::size_t>(k) - 1] = false;
      for (int partner : {r.Volgende, r.Vorige})
        if (partner > 0) momentShifted[static_cast<std::size_t>(partner) - 1] = false;
    }
    auto& comb = uitkomst_.MomentShiftedCombStaaf;
    comb.assign(aantal, 0);
    for (int f = 1; f <= aantalStaven_; ++f)
      comb[static_cast<std::size_t>(f) - 1] = momentShifted[static_cast<std::size_t>(f) - 1] ? -1 : f;
    auto orientatie = [&](int staaf) { return Knoop(staaf, 0) < Knoop(staaf, 1); };
    if (RichtingVerschilInLijnStaven(comb, aantalStaven_, orientatie)) {
      melder_.Waarschuwing(T(4899));
      uitkomst_.GeenMomentVerschuiving = true;
    }
  }

  Shell& shell_;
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
