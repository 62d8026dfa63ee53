// The reader of the 2D model file. The writer is in invoerbestand2d.cpp; both follow the
// same section and group order.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/bestandscontrole.h"
#include "core/foutbox.h"
#include "core/instellingen.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/schijfnet.h"
#include "core/sessie.h"
#include "core/settingsstore.h"
#include "core/shell.h"
#include "core/textfile.h"
#include "core/opleggingen2d.h"

using namespace modelbestand;

namespace {

class Lezer2D {
 public:
  Lezer2D(Model& m, Lezer& lz, Instellingen& in, Shell& shell)
      : m_(m), lz_(lz), in_(in), shell_(shell) {}

  /// The main loop: every line that names a section starts that section; any other line
  /// is skipped.
  void Lees();

 private:
  void Kop();
  void Instellingen2D();
  void Belastinggevallen();
  void Knopen();
  void Staven();
  void Eigenschappen();
  void MaatEC3();
  void MaatHout();
  void Opleggingen();
  void Aansluitingen();
  void Excentriciteiten();
  void KnoopBelastingen();
  void StaafBelastingen();
  void VerendeKnopen();
  void Bedding();
  void Massas();
  void Koppelingen();
  void Invloedslijnen();
  void SchijvenGeometrie();
  void SchijvenOpleggingen();
  void SchijvenEigenschappen();
  void Voorspanning();

  /// Reads the rest of a section without groups of its own up to its "&End".
  void RestVanSectie() {
    LeesSectie(lz_, [](std::string&) {});
  }
  /// A count of the file: from 0 up to what the file could hold.
  int Aantal() { return lz_.Aantal(); }
  int AantalRegel() {
    const int n = lz_.Aantal();
    lz_.RegelEinde();
    return n;
  }
  int N() const { return lz_.Aantal(m_.AantalKnopen); }
  int S() const { return lz_.Aantal(m_.AantalStaven); }
  int C() const { return lz_.Aantal(m_.AantalBasisBelastingen); }

  Model& m_;
  Lezer& lz_;
  Instellingen& in_;
  Shell& shell_;
};

void Lezer2D::Lees() {
  using Sectie = void (Lezer2D::*)();
  static const struct {
    const char* naam;
    Sectie lees;
  } secties[] = {
      {"&HeaderText", &Lezer2D::Kop},
      {"&SetUps", &Lezer2D::Instellingen2D},
      {"&LoadCases", &Lezer2D::Belastinggevallen},
      {"&NodalCoordinates", &Lezer2D::Knopen},
      {"&BeamConnections", &Lezer2D::Staven},
      {"&BeamProperties", &Lezer2D::Eigenschappen},
      {"&Supports/PrescribedDisplacements", &Lezer2D::Opleggingen},
      {"&KindOfBeamConnections", &Lezer2D::Aansluitingen},
      {"&EccentricConnections", &Lezer2D::Excentriciteiten},
      {"&NodalLoads", &Lezer2D::KnoopBelastingen},
      {"&BeamLoads", &Lezer2D::StaafBelastingen},
      {"&SpringSupportedNodes", &Lezer2D::VerendeKnopen},
      {"&SpringSupportedBeams", &Lezer2D::Bedding},
      {"&ConcentratedMasses", &Lezer2D::Massas},
      {"&Tyings", &Lezer2D::Koppelingen},
      {"&InfluenceLines", &Lezer2D::Invloedslijnen},
      {"&ShearWallsGeometry", &Lezer2D::SchijvenGeometrie},
      {"&ShearWallsSupports", &Lezer2D::SchijvenOpleggingen},
      {"&ShearWallsProperties", &Lezer2D::SchijvenEigenschappen},
      {"&Prestress present", &Lezer2D::Voorspanning},
  };
  lz_.Regel();  // the identity line
  while (!lz_.Einde()) {
    const std::string regel = Trim(lz_.Regel());
    for (const auto& s : secties)
      if (regel == s.naam) {
        (this->*s.lees)();
        break;
      }
  }
}

// ---- 1. Header text ----------------------------------------------------------------------

void Lezer2D::Kop() { LeesKop(lz_, m_.KopTekst); }

// ---- 2. Set-ups ----------------------------------------------------------------------------

void Lezer2D::Instellingen2D() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfCoordinates")) {
      m_.AantalKnopen = AantalRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "NumberOfBeams")) {
      m_.AantalStaven = AantalRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "StaticalCalculation")) {
      m_.StatischeBerekening = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Lumped mass matrix")) {
      m_.GeconcentreerdeMassamatrix = lz_.BRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "GeometricNonLinearCalculation")) {
      m_.GeometrischNietLineair2D = lz_.YNRegel();
      r = lz_.Regel();
      // The settings of the non-linear calculation stand in a fixed row; when one of the
      // deviation labels is missing the rest of the row is not looked for.
      if (m_.GeometrischNietLineair2D) {
        if (IsLabel(r, "BreakOffCriterion")) m_.AfbreekCriterium = lz_.RealRegel();
        r = lz_.Regel();
        if (IsLabel(r, "Marked deviaton")) {
          m_.ImperfectieAangegeven = lz_.YNRegel();
          r = lz_.Regel();
        }
        if (IsLabel(r, "DeviationsApplied")) {
          m_.ImperfectiesToepassen = lz_.YNRegel();
          r = lz_.Regel();
        }
        if (IsLabel(r, "Deviations")) {
          Rijen(m_.Imperfecties, N(), 2);
          if (IsLabel(lz_.Regel(), "DeviationsXDirection      DeviationsYDirection"))
            for (auto& rij : m_.Imperfecties) {
              rij[0] = lz_.Real();
              rij[1] = lz_.Real();
              lz_.RegelEinde();
            }
          r = lz_.Regel();
          if (IsLabel(r, "MultiPlyingFactors geometric NonLinear")) {
            m_.VermenigvuldigingsfactorNietLineair = lz_.RealRegel();
            r = lz_.Regel();
          }
          if (IsLabel(r, "FailureCalculationNonLinear")) {
            m_.BezwijkBerekeningNietLineair = lz_.YNRegel();
            r = lz_.Regel();
          }
          if (IsLabel(r, "LowerMultiplyer         UpperMultiplier")) {
            m_.OndergrensVermenigvuldiger = lz_.Real();
            m_.BovengrensVermenigvuldiger = lz_.Real();
            lz_.RegelEinde();
            r = lz_.Regel();
          }
        }
      }
    }
    if (IsLabel(r, "ChoiceOfUnits")) r = lz_.Regel();
    if (IsLabel(r, "ISO_units")) {
      m_.Eenheden[0] = lz_.YNRegel() ? 1 : 0;
      r = lz_.Regel();
    }
    if (IsLabel(r, "UnitNo")) {
      const int nr = LeesEenheidNr(lz_, m_.Eenheden[0] == 1, in_, shell_);
      m_.Eenheden[1] = static_cast<unsigned char>(nr);
      r = lz_.Regel();
    }
    if (IsLabel(r, "GraphicsRastercoordinates")) {
      lz_.Regel();  // column titles
      m_.MinXCoordRaster = lz_.Real();
      m_.MaxXCoordRaster = lz_.Real();
      m_.MinYCoordRaster = lz_.Real();
      m_.MaxYCoordRaster = lz_.Real();
      m_.StepXRaster = lz_.Real();
      m_.StepYRaster = lz_.Real();
      m_.SnapGrootte = lz_.Real();
      lz_.RegelEinde();
      r = lz_.Regel();
    }
  });
}

// ---- 3. Load cases and combinations ------------------------------------------------------

void Lezer2D::Belastinggevallen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfBaseLoadCases")) {
      m_.AantalBasisBelastingen = AantalRegel();
      m_.BasisBelastingTeksten.resize(Ix(m_.AantalBasisBelastingen) + 1);
      r = lz_.Regel();
    }
    if (VoorspanningBeschikbaar && IsLabel(r, "Without prestressing")) {
      m_.AantalBasisBelastingenZonderVoorspanning = lz_.IntRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "DescriptiveTextBaseLoads")) {
      const int c = C();
      if (m_.BasisBelastingTeksten.size() < Ix(c) + 1) m_.BasisBelastingTeksten.resize(Ix(c) + 1);
      for (int k = 1; k <= c; ++k) m_.BasisBelastingTeksten[Ix(k)] = Trim(lz_.Regel());
      r = lz_.Regel();
    }
    if (IsLabel(r, "NumberOfLoadCombinations")) {
      const int nc = AantalRegel();
      m_.AantalCombinaties = nc;
      m_.CombinatieTeksten.resize(Ix(nc) + 1);
      m_.AantalBasisBelastingenInCombinatie.resize(Ix(nc) + 1);
      m_.CombinatieBasisBelastingen.resize(Ix(nc) + 1);
      m_.CombinatieFactoren.resize(Ix(nc) + 1);
      for (int k = 1; k <= nc; ++k) {
        std::string l = lz_.Regel();
        if (IsLabel(l, "TextLoadCombinations")) {
          m_.CombinatieTeksten[Ix(k)] = Trim(lz_.Regel());
          l = lz_.Regel();
        }
        if (IsLabel(l, "NumberOfBaseloadInCombination")) {
          m_.AantalBasisBelastingenInCombinatie[Ix(k - 1)] = AantalRegel();
          l = lz_.Regel();
        }
        if (IsLabel(l, "BaseLoads  MultiplyingFactor")) {
          LeesCombinatieGevallen(lz_, m_, k);
        }
      }
      r = lz_.Regel();
    }
  });
}

// ---- 4, 5. Nodes and bars ----------------------------------------------------------------

void Lezer2D::Knopen() {
  lz_.Regel();  // column titles
  Rijen(m_.KnoopCoordinaten, N(), 2);
  for (auto& xy : m_.KnoopCoordinaten) {
    xy[0] = lz_.Real();
    xy[1] = lz_.Real();
    lz_.RegelEinde();
  }
  RestVanSectie();
}

void Lezer2D::Staven() { LeesStaven(lz_, m_); }

// ---- 6. Bar properties -------------------------------------------------------------------

void Lezer2D::Eigenschappen() {
  TStEig& st = m_.StEig;
  TKnikEnKip2D& kk = m_.KnikEnKip2D;
  TOntwerpOptie& o = m_.OntwerpOptie;
  auto se = [&](int staaf) -> std::vector<double>& {
    if (st.SE.size() < Ix(S()) + 1) Rijen(st.SE, S() + 1, 12);
    return st.SE[Ix(staaf - 1)];
  };

  LeesSectie(lz_, [&](std::string& r) {
    const int n = S();
    if (IsLabel(r, "General")) r = lz_.Regel();
    if (IsLabel(r, "SelfWeightCalculation")) {
      m_.EigenGewichtBerekenen = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "AngleGravity")) {
      m_.ZwaartekrachtHoek = lz_.RealRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Description")) {
      st.STAAFTYPE.assign(Ix(n) + 1, std::string());
      for (int k = 1; k <= n; ++k) st.STAAFTYPE[Ix(k - 1)] = Trim(lz_.Regel());
      lz_.Regel();  // column titles
      Rijen(st.SE, n + 1, 12);
      st.PrismatischeStaaf.assign(Ix(n) + 1, false);
      for (int k = 1; k <= n; ++k) {
        auto& rij = se(k);
        rij[3] = lz_.Real();
        rij[0] = lz_.Real();
        rij[1] = lz_.Real();
        rij[2] = lz_.Real();
        st.PrismatischeStaaf[Ix(k)] = lz_.Int() == 1;
        rij[10] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "Stresses")) r = lz_.Regel();
    if (IsLabel(r, "StressCalculation")) {
      m_.SpanningsBerekening2D = lz_.YNRegel();
      lz_.Regel();  // column titles
      // Four values; the fifth repeats the Wp/We of the next group.
      for (int k = 1; k <= n; ++k) {
        auto& rij = se(k);
        rij[4] = lz_.Real();
        rij[5] = lz_.Real();
        rij[8] = lz_.Real();
        rij[9] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "Wp/We")) {
      for (int k = 1; k <= n; ++k) se(k)[11] = lz_.RealRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "ElasticStressCheck")) {
      m_.SpanningsControleElastisch = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "ElasticBucklingCheck")) {
      m_.KnikControleElastisch = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Lateral_torsional_buckling")) {
      st.InclusiefTorsieknikstabiliteit = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Extra data Eurocode 3")) {
      st.EC3DataAanwezig = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "StressCheckEurode 5 (timber)")) {
      m_.SpanningsControleEC5 = lz_.YNRegel();
      if (m_.SpanningsControleEC5) m_.SpanningsControleElastisch = true;
      r = lz_.Regel();
    }
    if (st.EC3DataAanwezig) {
      MaatEC3();
      if (IsLabel(r, "Partial material factors according Eurocode 3")) {
        st.Gamma_M0 = lz_.Real();
        st.Gamma_M1 = lz_.Real();
        st.Gamma_m2 = lz_.Real();
        lz_.RegelEinde();
        lz_.Regel();  // column titles
        for (int k = 1; k <= n; ++k) {
          const std::size_t b = Ix(k - 1);
          if (IsLabel(lz_.Regel(), "Is this rectangular section (Y/N)")) {
            st.EC3RechthoekigeDoorsnede[b] = lz_.YNRegel();
            if (st.EC3RechthoekigeDoorsnede[b]) {
              st.BreedteEC3RechthoekigeDoorsnede[b] = lz_.Real();
              st.HoogteEC3RechthoekigeDoorsnede[b] = lz_.Real();
              st.EC3SterkeAsRechthoekigeDoorsnede[b] = lz_.YNWaarde();
              lz_.RegelEinde();
            }
          }
          if (IsLabel(lz_.Regel(), "Is this I_or_H section (Y/N)")) {
            st.EC3IofHDoorsnede[b] = lz_.YNRegel();
            if (st.EC3IofHDoorsnede[b]) {
              st.BreedteEC3IofHDoorsnede[b] = lz_.Real();
              st.HoogteEC3IofHDoorsnede[b] = lz_.Real();
              st.DikteLijfEC3IofHDoorsnede[b] = lz_.Real();
              st.DikteFlensEC3IofHDoorsnede[b] = lz_.Real();
              st.AfrondingEC3IofHDoorsnede[b] = lz_.Real();
              st.EC3SterkeAsIofHDoorsnede[b] = lz_.YNWaarde();
              lz_.RegelEinde();
              // Files without the label describe rolled sections.
              if (IsLabel(lz_.Regel(), "Rolled/Welded section"))
                st.EC3GewalstProfiel[b] = lz_.YNRegel();
              else
                st.EC3GewalstProfiel[b] = true;
            }
          }
          if (IsLabel(lz_.Regel(), "Is this Rectangular_hollow section (Y/N)")) {
            st.EC3RechthoekigeHolleDoorsnede[b] = lz_.YNRegel();
            if (st.EC3RechthoekigeHolleDoorsnede[b]) {
              st.BreedteEC3RechthoekigeHolleDoorsnede[b] = lz_.Real();
              st.HoogteEC3RechthoekigeHolleDoorsnede[b] = lz_.Real();
              st.WandDikteEC3RechthoekigeHolleDoorsnede[b] = lz_.Real();
              st.AfrondingEC3RechthoekigeHolleDoorsnede[b] = lz_.Real();
              st.EC3SterkeAsRechthoekigeHolleDoorsnede[b] = lz_.YNWaarde();
              lz_.RegelEinde();
              if (IsLabel(lz_.Regel(), "hot_finished section"))
                st.EC3RechthoekigeDoorsnedeWarmVervaardigd[b] = lz_.YNRegel();
            }
          }
          if (IsLabel(lz_.Regel(), "Is this Circular_hollow section (Y/N)")) {
            st.EC3CirkelVormigHol[b] = lz_.YNRegel();
            if (st.EC3CirkelVormigHol[b]) {
              st.WanddikteEC3CirkelVormigHol[b] = lz_.RealRegel();
              if (IsLabel(lz_.Regel(), "hot_finished section"))
                st.EC3CirkelVormWarmVervaardigd[b] = lz_.YNRegel();
            }
          }
          if (IsLabel(lz_.Regel(), "Is this U_shaped section (Y/N)")) {
            st.EC3UVormigeDoorsnede[b] = lz_.YNRegel();
            if (st.EC3UVormigeDoorsnede[b]) {
              st.BreedteEC3UVormigeDoorsnede[b] = lz_.Real();
              st.HoogteEC3UVormigeDoorsnede[b] = lz_.Real();
              st.EC3UVormigeDoorsnedeDikteLijf[b] = lz_.Real();
              st.EC3UVormigeDoorsnedeDikteFlens[b] = lz_.Real();
              st.EC3UVormigeDoorsnedeStraal[b] = lz_.Real();
              st.EXOnderUVormig[b] = lz_.Real();
              st.EC3SterkeAsUVormigeDoorsnede[b] = lz_.YNWaarde();
              lz_.RegelEinde();
            }
          }
        }
        r = lz_.Regel();
      }
    }
    if (IsLabel(r, "BucklingCheck Eurocode3")) {
      m_.KnikControleEC3 = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "BucklingCheck Eurocode5")) {
      m_.KnikControleEC5 = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "InPlaneCalculationBucklingLengthPerBeam")) {
      kk.KnikVerhoudingInHetVlakBerekend.assign(Ix(n), false);
      for (int k = 1; k <= n; ++k) kk.KnikVerhoudingInHetVlakBerekend[Ix(k - 1)] = lz_.YNRegel();
      r = lz_.Regel();
    } else if (IsLabel(r, "InPlaneCalculationBucklingLength")) {
      // Older files hold one switch for all bars.
      kk.KnikVerhoudingInHetVlakBerekend.assign(Ix(n), lz_.YNRegel());
      r = lz_.Regel();
    }
    if (IsLabel(r, "OutPlaneCalculationBuckling")) {
      kk.OokUitHetVlakBerekenen = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "InteractionFactorMethod")) {
      kk.InteractieFactorMethode = lz_.IntRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor OutOfPlaneMomentOfInertia")) {
      kk.KnikInVlakVerhouding.assign(Ix(n), 0.0);
      kk.KnikUitVlakVerhouding.assign(Ix(n), 0.0);
      kk.TraagheidsMomentUitvlak.assign(Ix(n), 0.0);
      for (int k = 1; k <= n; ++k) {
        kk.KnikInVlakVerhouding[Ix(k - 1)] = lz_.Real();
        kk.KnikUitVlakVerhouding[Ix(k - 1)] = lz_.Real();
        kk.TraagheidsMomentUitvlak[Ix(k - 1)] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (m_.SpanningsControleEC5) {
      MaatHout();
      if (IsLabel(r, "Kind of timber material")) {
        if (IsLabel(lz_.Regel(),
                    "Beam no. Solid timber_Glued laminated timber_LVL, plywood, "
                    "OSB_Particleboards_Fibreboards, hard_Fibreboards, medium_Fibreboards, "
                    "MDF_Fibreboards, soft Rectangular section Hardwood TorsionMoment"))
          for (int k = 1; k <= n; ++k) {
            const std::size_t b = Ix(k - 1);
            lz_.Int();  // the bar number
            for (auto& f : st.HoutMateriaalfactor[b]) f = lz_.Int() == 1;
            kk.RechtHoekigeHoutDoorsnede[b] = lz_.Int() == 1;
            kk.HardHout[b] = lz_.Int() == 1;
            st.HoutMateriaalfactorWaarde[b] = lz_.Real();
            kk.TorsieTraagheidsMoment2D[b] = lz_.Real();
            kk.L_effVerhKnik[b] = lz_.Real();
            lz_.RegelEinde();
          }
        r = lz_.Regel();
      }
      if (IsLabel(r, "Service classes")) {
        if (IsLabel(lz_.Regel(), "Beam no. ServiceClass 1 ServiceClass 2 ServiceClass 3"))
          for (int k = 1; k <= n; ++k) {
            lz_.Int();
            for (auto& f : st.HoutServiceKlasse[Ix(k - 1)]) f = lz_.Int() == 1;
            lz_.RegelEinde();
          }
        r = lz_.Regel();
      }
      if (IsLabel(r, "Load-duration classes")) {
        if (IsLabel(lz_.Regel(),
                    "Base load no. Permanent more than 10 years_Long-term 6 months \u2013 10 "
                    "years_Medium-term 1 week \u2013 6 months_Short-term less than one "
                    "week_Instantaneous"))
          for (int c = 1; c <= C(); ++c) {
            lz_.Int();
            for (auto& f : st.HoutBelastingduurKlasse[Ix(c - 1)]) f = lz_.Int() == 1;
            lz_.RegelEinde();
          }
        r = lz_.Regel();
      }
    }
    if (IsLabel(r, "DesignOption")) r = lz_.Regel();
    if (IsLabel(r, "Switched ON")) {
      o.Ingeschakeld = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Recalculation kalvoran")) {
      o.Herberekening = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Smaller beams too")) {
      o.OokKleiner = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "NumberOfDesignSections")) {
      o.Aantal = AantalRegel();
      const std::size_t t = Ix(o.Aantal) + 1;
      o.Beschrijving.assign(t, std::string());
      o.Eigenschappen2D.assign(t, {});
      for (auto* v : {&o.Actief, &o.KleinsteProfiel, &o.GrootsteProfiel, &o.EC3RechthoekigeDoorsnede,
                      &o.EC3IofHDoorsnede, &o.EC3CirkelVormigHol, &o.EC3RechthoekigeHolleDoorsnede,
                      &o.EC3UVormigeDoorsnede, &o.EC3SterkeAsRechthoekigeHolleDoorsnede,
                      &o.EC3SterkeAsIofHDoorsnede, &o.EC3SterkeAsRechthoekigeDoorsnede,
                      &o.EC3SterkeAsUVormigeDoorsnede})
        v->assign(t, false);
      for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede,
                      &o.DikteLijfEC3IofHDoorsnede, &o.DikteFlensEC3IofHDoorsnede,
                      &o.AfrondingEC3IofHDoorsnede, &o.BreedteEC3RechthoekigeHolleDoorsnede,
                      &o.HoogteEC3RechthoekigeHolleDoorsnede,
                      &o.WandDikteEC3RechthoekigeHolleDoorsnede,
                      &o.AfrondingEC3RechthoekigeHolleDoorsnede,
                      &o.BreedteEC3RechthoekigeDoorsnede, &o.HoogteEC3RechthoekigeDoorsnede,
                      &o.WanddikteEC3CirkelVormigHol, &o.BreedteEC3UVormigeDoorsnede,
                      &o.HoogteEC3UVormigeDoorsnede, &o.EC3UVormigeDoorsnedeDikteLijf,
                      &o.EC3UVormigeDoorsnedeDikteFlens, &o.EC3UVormigeDoorsnedeStraal})
        v->assign(t, 0.0);
      r = lz_.Regel();
    }
    const int ns = lz_.Aantal(o.Aantal);
    auto zorgMaat = [&]() {  // the count's group may be missing
      const std::size_t t = Ix(ns) + 1;
      if (o.Beschrijving.size() < t) o.Beschrijving.resize(t);
      if (o.Eigenschappen2D.size() < t) o.Eigenschappen2D.resize(t);
      if (o.Actief.size() < t) o.Actief.resize(t);
    };
    if (IsLabel(r, "Description")) {
      zorgMaat();
      for (int k = 1; k <= ns; ++k) o.Beschrijving[Ix(k)] = Trim(lz_.Regel());
      lz_.Regel();  // column titles
      for (int k = 1; k <= ns; ++k) {
        for (double& x : o.Eigenschappen2D[Ix(k)]) x = lz_.Real();
        o.Actief[Ix(k)] = lz_.Int() == 1;
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "Moment of inertia OUT of plane   Torsion moment of inertia")) {
      if (m_.SpanningsControleEC5) {
        kk.OntwerpOptieTraagheidsMomentUitvlak.assign(Ix(ns), 0.0);
        kk.OntwerpOptieTorsieTraagheidsMoment2D.assign(Ix(ns), 0.0);
        for (int k = 1; k <= ns; ++k) {
          kk.OntwerpOptieTraagheidsMomentUitvlak[Ix(k - 1)] = lz_.Real();
          kk.OntwerpOptieTorsieTraagheidsMoment2D[Ix(k - 1)] = lz_.Real();
          lz_.RegelEinde();
        }
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "Additional geometrical data")) r = lz_.Regel();
    if (IsLabel(r, "SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot")) {
      const std::size_t t = Ix(ns) + 1;
      auto maat = [t](auto& v) {
        if (v.size() < t) v.resize(t);
      };
      for (int k = 1; k <= ns; ++k) {
        const std::size_t s = Ix(k);
        // The questions stop at the first shape that applies.
        if (IsLabel(lz_.Regel(), "Is this I-or_H section shape (Y/N)")) {
          maat(o.EC3IofHDoorsnede);
          o.EC3IofHDoorsnede[s] = lz_.YNRegel();
          if (o.EC3IofHDoorsnede[s]) {
            for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede,
                            &o.DikteLijfEC3IofHDoorsnede, &o.DikteFlensEC3IofHDoorsnede,
                            &o.AfrondingEC3IofHDoorsnede}) {
              maat(*v);
              (*v)[s] = lz_.Real();
            }
            maat(o.EC3SterkeAsIofHDoorsnede);
            o.EC3SterkeAsIofHDoorsnede[s] = lz_.YNWaarde();
            lz_.RegelEinde();
            continue;
          }
        }
        if (IsLabel(lz_.Regel(), "Is this RectangularHollow shape (Y/N)")) {
          maat(o.EC3RechthoekigeHolleDoorsnede);
          o.EC3RechthoekigeHolleDoorsnede[s] = lz_.YNRegel();
          if (o.EC3RechthoekigeHolleDoorsnede[s]) {
            for (auto* v : {&o.BreedteEC3RechthoekigeHolleDoorsnede,
                            &o.HoogteEC3RechthoekigeHolleDoorsnede,
                            &o.WandDikteEC3RechthoekigeHolleDoorsnede,
                            &o.AfrondingEC3RechthoekigeHolleDoorsnede}) {
              maat(*v);
              (*v)[s] = lz_.Real();
            }
            maat(o.EC3SterkeAsRechthoekigeHolleDoorsnede);
            o.EC3SterkeAsRechthoekigeHolleDoorsnede[s] = lz_.YNWaarde();
            lz_.RegelEinde();
            continue;
          }
        }
        if (IsLabel(lz_.Regel(), "Is this massive rectangular shape (Y/N)")) {
          maat(o.EC3RechthoekigeDoorsnede);
          o.EC3RechthoekigeDoorsnede[s] = lz_.YNRegel();
          if (o.EC3RechthoekigeDoorsnede[s]) {
            maat(o.BreedteEC3RechthoekigeDoorsnede);
            maat(o.HoogteEC3RechthoekigeDoorsnede);
            maat(o.EC3SterkeAsRechthoekigeDoorsnede);
            o.BreedteEC3RechthoekigeDoorsnede[s] = lz_.Real();
            o.HoogteEC3RechthoekigeDoorsnede[s] = lz_.Real();
            o.EC3SterkeAsRechthoekigeDoorsnede[s] = lz_.YNWaarde();
            lz_.RegelEinde();
            continue;
          }
        }
        if (IsLabel(lz_.Regel(), "Is this circular hollow shape (Y/N)")) {
          maat(o.EC3CirkelVormigHol);
          o.EC3CirkelVormigHol[s] = lz_.YNRegel();
          if (o.EC3CirkelVormigHol[s]) {
            maat(o.WanddikteEC3CirkelVormigHol);
            o.WanddikteEC3CirkelVormigHol[s] = lz_.RealRegel();
            continue;
          }
        }
        if (IsLabel(lz_.Regel(), "Is this U_shape (Y/N)")) {
          maat(o.EC3UVormigeDoorsnede);
          o.EC3UVormigeDoorsnede[s] = lz_.YNRegel();
          if (o.EC3UVormigeDoorsnede[s]) {
            for (auto* v : {&o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                            &o.EC3UVormigeDoorsnedeDikteLijf, &o.EC3UVormigeDoorsnedeDikteFlens,
                            &o.EC3UVormigeDoorsnedeStraal}) {
              maat(*v);
              (*v)[s] = lz_.Real();
            }
            maat(o.EC3SterkeAsUVormigeDoorsnede);
            o.EC3SterkeAsUVormigeDoorsnede[s] = lz_.YNWaarde();
            lz_.RegelEinde();
          }
        }
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "Changeable beams design option")) {
      st.AanTePassenBijOntwerpoptie.assign(Ix(n) + 1, false);
      for (int k = 1; k <= n; ++k) st.AanTePassenBijOntwerpoptie[Ix(k)] = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "ShearDeformation")) {
      lz_.Regel();  // column titles
      for (int k = 1; k <= n; ++k) {
        auto& rij = se(k);
        rij[6] = lz_.Real();
        rij[7] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "ReinforcementConcrete")) r = lz_.Regel();
    if (IsLabel(r, "ReinforcementCalculation")) {
      m_.WapeningsBerekening2D = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Shifted Momentlines")) {
      m_.MomentVerschuiving2D = lz_.YNRegel();
      if (m_.WapeningsBerekening2D) {
        lz_.Regel();  // column titles
        Rijen(st.StaafGewapendbeton, n + 1, 5);
        st.WapeningsStaaf.assign(Ix(n) + 1, false);
        for (int k = 1; k <= n; ++k) {
          auto& b = st.StaafGewapendbeton[Ix(k - 1)];
          for (std::size_t i = 1; i <= 4; ++i) b[i] = lz_.Real();
          lz_.RegelEinde();
          st.WapeningsStaaf[Ix(k - 1)] = b[1] != 0;
        }
      }
      r = lz_.Regel();
    }
    if (m_.WapeningsBerekening2D) {
      if (IsLabel(r, "MaterialFactors Reinforced Concrete")) r = lz_.Regel();
      if (IsLabel(r, "AccordingToEuroCode")) {
        m_.MateriaalfactorenEurocode = lz_.YNRegel();
        r = lz_.Regel();
      }
      if (m_.MateriaalfactorenEurocode && IsLabel(r, "MaterialFactors Eurocode")) {
        lz_.Regel();  // column titles
        for (double* x : {&m_.MateriaalfactorEC1, &m_.MateriaalfactorEC2, &m_.MateriaalfactorEC3,
                          &m_.MateriaalfactorEC4, &m_.MateriaalfactorEC5, &m_.MateriaalfactorEC6})
          *x = lz_.Real();
        lz_.RegelEinde();
        r = lz_.Regel();
      }
      if (!m_.MateriaalfactorenEurocode && IsLabel(r, "AccordingToDutchCode")) {
        m_.MateriaalfactorenNEN = lz_.YNRegel();
        r = lz_.Regel();
      }
      if (!m_.MateriaalfactorenEurocode && IsLabel(r, "MaterialFactors")) {
        lz_.Regel();  // column titles
        for (double* x : {&m_.MateriaalfactorNEN1, &m_.MateriaalfactorNEN2,
                          &m_.MateriaalfactorNEN3, &m_.MateriaalfactorNEN4,
                          &m_.MateriaalfactorNEN5, &m_.MateriaalfactorNEN6,
                          &m_.MateriaalfactorNEN7})
          *x = lz_.Real();
        lz_.RegelEinde();
        r = lz_.Regel();
      }
      if (IsLabel(r, "Angles shear reinforcement")) {
        lz_.Regel();  // column titles
        m_.HoekDwarskrachtWapening = lz_.Real();
        m_.HoekDrukdiagonaal = lz_.Real();
        lz_.RegelEinde();
        r = lz_.Regel();
      }
    }
    if (IsLabel(r, "PlasticHinges")) r = lz_.Regel();
    if (IsLabel(r, "PlasticConnectionsOnly")) {
      m_.AlleenPlastischeAansluitingen = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "NormalForceDependent")) {
      m_.NormaalkrachtAfhankelijkeScharnieren = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "PlasticHingesCalculation")) {
      m_.PlastischeScharnierenBerekenen = lz_.YNRegel();
      if (m_.PlastischeScharnierenBerekenen) {
        lz_.Regel();  // column titles
        st.PlastischeScharnieren2D.assign(Ix(n), {});
        for (auto& p : st.PlastischeScharnieren2D) {
          for (double* x : {&p.MPI, &p.MPJ, &p.NPI, &p.NPJ, &p.Alfa, &p.Beta}) *x = lz_.Real();
          lz_.RegelEinde();
        }
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "ThreadLikeBeams")) {
      st.Draad.assign(Ix(n), {});
      for (auto& d : st.Draad) d.DraadVormigeStaaf = lz_.YNRegel();
      r = lz_.Regel();
    }
  });
}

void Lezer2D::MaatEC3() {
  TStEig& st = m_.StEig;
  const std::size_t n = Ix(S());
  for (auto* v : {&st.EC3RechthoekigeDoorsnede, &st.EC3IofHDoorsnede, &st.EC3CirkelVormigHol,
                  &st.EC3RechthoekigeHolleDoorsnede, &st.EC3UVormigeDoorsnede,
                  &st.EC3SterkeAsRechthoekigeHolleDoorsnede, &st.EC3SterkeAsIofHDoorsnede,
                  &st.EC3SterkeAsRechthoekigeDoorsnede, &st.EC3SterkeAsUVormigeDoorsnede,
                  &st.EC3GewalstProfiel, &st.EC3RechthoekigeDoorsnedeWarmVervaardigd,
                  &st.EC3CirkelVormWarmVervaardigd})
    v->resize(n);
  for (auto* v : {&st.BreedteEC3IofHDoorsnede, &st.HoogteEC3IofHDoorsnede,
                  &st.DikteLijfEC3IofHDoorsnede, &st.DikteFlensEC3IofHDoorsnede,
                  &st.AfrondingEC3IofHDoorsnede, &st.BreedteEC3RechthoekigeHolleDoorsnede,
                  &st.HoogteEC3RechthoekigeHolleDoorsnede,
                  &st.WandDikteEC3RechthoekigeHolleDoorsnede,
                  &st.AfrondingEC3RechthoekigeHolleDoorsnede, &st.BreedteEC3RechthoekigeDoorsnede,
                  &st.HoogteEC3RechthoekigeDoorsnede, &st.WanddikteEC3CirkelVormigHol,
                  &st.BreedteEC3UVormigeDoorsnede, &st.HoogteEC3UVormigeDoorsnede,
                  &st.EC3UVormigeDoorsnedeDikteLijf, &st.EC3UVormigeDoorsnedeDikteFlens,
                  &st.EC3UVormigeDoorsnedeStraal, &st.EXOnderUVormig})
    v->resize(n);
}

void Lezer2D::MaatHout() {
  TStEig& st = m_.StEig;
  TKnikEnKip2D& kk = m_.KnikEnKip2D;
  const std::size_t n = Ix(S());
  st.HoutMateriaalfactor.resize(n);
  st.HoutServiceKlasse.resize(n);
  st.HoutBelastingduurKlasse.resize(Ix(C()) + 1);
  st.HoutMateriaalfactorWaarde.resize(n);
  kk.RechtHoekigeHoutDoorsnede.resize(n);
  kk.HardHout.resize(n);
  kk.TorsieTraagheidsMoment2D.resize(n);
  kk.L_effVerhKnik.resize(n);
}

// ---- 7, 8, 9. Supports, connections, eccentricities ---------------------------------------

void Lezer2D::Opleggingen() {
  const int n = N();
  m_.RolOplegging.assign(Ix(n) + 1, false);
  Rijen(m_.Opleggingen, n + 1, 3);
  m_.RolHoek.assign(Ix(n) + 1, 0.0);
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "IsThisNodeRollSupport")) {
      for (int k = 1; k <= n; ++k) m_.RolOplegging[Ix(k - 1)] = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "SupportsValues")) {
      lz_.Regel();  // column titles
      for (int k = 1; k <= n; ++k) {
        for (double& x : m_.Opleggingen[Ix(k)]) x = lz_.Real();
        m_.RolHoek[Ix(k)] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::Aansluitingen() {
  lz_.Regel();  // column titles
  const int n = S();
  m_.StaafAansluitingen.assign(Ix(n) + 1, {});
  for (int k = 1; k <= n; ++k) {
    for (double& x : m_.StaafAansluitingen[Ix(k - 1)].AanSluitStijfheid) x = lz_.Real();
    lz_.RegelEinde();
  }
  RestVanSectie();
}

void Lezer2D::Excentriciteiten() {
  lz_.Regel();  // column titles
  const int n = S();
  Rijen(m_.Excentriciteiten, n + 1, 4);
  for (int k = 1; k <= n; ++k) {
    for (double& x : m_.Excentriciteiten[Ix(k - 1)]) x = lz_.Real();
    lz_.RegelEinde();
  }
  RestVanSectie();
}

// ---- 10, 11. Loads -----------------------------------------------------------------------

void Lezer2D::KnoopBelastingen() {
  lz_.Regel();  // column titles
  const int c = C(), n = N();
  lz_.ControleerTabel((c + 1.0) * (3.0 * n + 1.0));
  Rijen(m_.KnoopBelastingen, c + 1, 3 * n + 1);
  Rijen(m_.KnoopBelastingAanwezig, c + 1, 3 * n + 1);
  for (int g = 1; g <= c; ++g) {
    if (!IsLabel(lz_.Regel(), "BaseLoad")) continue;
    auto& kb = m_.KnoopBelastingen[Ix(g - 1)];
    for (std::size_t i = 0; i < 3 * Ix(n); ++i) {
      kb[i] = lz_.Real();
      m_.KnoopBelastingAanwezig[Ix(g - 1)][i] = false;
      if (i % 3 == 2) lz_.RegelEinde();
    }
  }
  RestVanSectie();
}

void Lezer2D::StaafBelastingen() {
  // Per kind: the case table, and in each case the fields sized to the case's count.
  auto gevallen = [&](const TBereik& aantallen, auto&& leesGeval) {
    lz_.Regel();  // column titles
    const int c = C();
    for (int g = 1; g <= c; ++g) {
      if (!IsLabel(lz_.Regel(), "BaseLoad")) continue;
      const int aantal = lz_.Aantal(Ix(g - 1) < aantallen.size() ? aantallen[Ix(g - 1)] : 0);
      leesGeval(Ix(g - 1), aantal);
    }
  };
  auto maatBelasting = [&](auto& tabel) { tabel.resize(Ix(C()) + 1); };

  LeesSectie(lz_, [&](std::string& r) {
    const int c = C();
    if (IsLabel(r, "Number of types of beam loads present")) {
      for (TBereik* t : {&m_.AantalMomentBelastingen, &m_.AantalDriehoekBelastingen,
                         &m_.AantalPuntBelastingen, &m_.AantalVerdeeldeBelastingen,
                         &m_.AantalBlokBelastingen, &m_.AantalTemperatuurBelastingen})
        t->assign(Ix(c) + 1, 0);
      lz_.Regel();  // column titles
      for (int g = 1; g <= c; ++g) {
        if (!IsLabel(lz_.Regel(), "BaseLoad")) continue;
        for (TBereik* t : {&m_.AantalMomentBelastingen, &m_.AantalDriehoekBelastingen,
                           &m_.AantalPuntBelastingen, &m_.AantalVerdeeldeBelastingen,
                           &m_.AantalBlokBelastingen, &m_.AantalTemperatuurBelastingen})
          (*t)[Ix(g - 1)] = Aantal();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "MomentLoads per baseload")) {
      maatBelasting(m_.StaafMomentBelastingen);
      gevallen(m_.AantalMomentBelastingen, [&](std::size_t g, int aantal) {
        auto& b = m_.StaafMomentBelastingen[g];
        const std::size_t t = Ix(aantal) + 1;
        b.MMSN.assign(t, 0);
        b.MX.assign(t, 0.0);
        b.MM.assign(t, 0.0);
        b.PlastischMoment.assign(t, false);
        for (std::size_t j = 0; j < Ix(aantal); ++j) {
          b.MMSN[j] = lz_.Int();
          b.MX[j] = lz_.Real();
          b.MM[j] = lz_.Real();
          lz_.RegelEinde();
        }
      });
      r = lz_.Regel();
    }
    if (IsLabel(r, "TriangularLoads per baseload")) {
      maatBelasting(m_.StaafDriehoekBelastingen);
      gevallen(m_.AantalDriehoekBelastingen, [&](std::size_t g, int aantal) {
        auto& b = m_.StaafDriehoekBelastingen[g];
        const std::size_t t = Ix(aantal) + 1;
        b.DRSN.assign(t, 0);
        b.XD.assign(t, 0.0);
        b.DF.assign(t, 0.0);
        b.HD.assign(t, 0.0);
        b.HDGlobaal.assign(t, false);
        for (std::size_t j = 0; j < Ix(aantal); ++j) {
          if (IsLabel(lz_.Regel(), "AngleGlobal (Y/N)")) b.HDGlobaal[j] = lz_.YNRegel();
          b.DRSN[j] = lz_.Int();
          b.XD[j] = lz_.Real();
          b.HD[j] = lz_.Real();
          b.DF[j] = lz_.Real();
          lz_.RegelEinde();
        }
      });
      r = lz_.Regel();
    }
    if (IsLabel(r, "PointLoads per baseload")) {
      maatBelasting(m_.StaafPuntBelastingen);
      gevallen(m_.AantalPuntBelastingen, [&](std::size_t g, int aantal) {
        auto& b = m_.StaafPuntBelastingen[g];
        const std::size_t t = Ix(aantal) + 1;
        b.FFSN.assign(t, 0);
        b.XF.assign(t, 0.0);
        b.HF.assign(t, 0.0);
        b.FF.assign(t, 0.0);
        b.HFGlobaal.assign(t, false);
        for (std::size_t j = 0; j < Ix(aantal); ++j) {
          lz_.Regel();  // "  GlobalAngle (Y/N)"
          b.HFGlobaal[j] = lz_.YNRegel();
          b.FFSN[j] = lz_.Int();
          b.XF[j] = lz_.Real();
          b.HF[j] = lz_.Real();
          b.FF[j] = lz_.Real();
          lz_.RegelEinde();
        }
      });
      r = lz_.Regel();
    }
    if (IsLabel(r, "DistributedLoads per baseload")) {
      maatBelasting(m_.StaafVerdeeldeBelastingen);
      gevallen(m_.AantalVerdeeldeBelastingen, [&](std::size_t g, int aantal) {
        auto& b = m_.StaafVerdeeldeBelastingen[g];
        const std::size_t t = Ix(aantal) + 1;
        b.QQSN.assign(t, 0);
        b.Q1.assign(t, 0.0);
        b.Q2.assign(t, 0.0);
        b.HQ.assign(t, 0.0);
        b.HQGlobaal.assign(t, false);
        for (std::size_t j = 0; j < Ix(aantal); ++j) {
          lz_.Regel();  // "AngleGlobal Y/N)"
          b.HQGlobaal[j] = lz_.YNRegel();
          b.QQSN[j] = lz_.Int();
          b.HQ[j] = lz_.Real();
          b.Q1[j] = lz_.Real();
          b.Q2[j] = lz_.Real();
          lz_.RegelEinde();
        }
      });
      r = lz_.Regel();
    }
    if (IsLabel(r, "BlockLoads per baseload")) {
      maatBelasting(m_.StaafBlokBelastingen);
      gevallen(m_.AantalBlokBelastingen, [&](std::size_t g, int aantal) {
        auto& b = m_.StaafBlokBelastingen[g];
        const std::size_t t = Ix(aantal) + 1;
        b.BBSN.assign(t, 0);
        for (auto* v : {&b.B1, &b.F1, &b.B2, &b.F2, &b.HB}) v->assign(t, 0.0);
        b.HBGlobaal.assign(t, false);
        for (std::size_t j = 0; j < Ix(aantal); ++j) {
          lz_.Regel();  // "AngleGlobal (Y/N)"
          b.HBGlobaal[j] = lz_.YNRegel();
          b.BBSN[j] = lz_.Int();
          b.HB[j] = lz_.Real();
          b.B1[j] = lz_.Real();
          b.B2[j] = lz_.Real();
          b.F1[j] = lz_.Real();
          b.F2[j] = lz_.Real();
          lz_.RegelEinde();
        }
      });
      r = lz_.Regel();
    }
    if (IsLabel(r, "TemperatureLoads per baseload")) {
      TempBel2D& tb = m_.TemperatuurBelastingen2D;
      maatBelasting(tb.TempBelStaaf);
      maatBelasting(tb.TempBelGrootte);
      gevallen(m_.AantalTemperatuurBelastingen, [&](std::size_t g, int aantal) {
        tb.TempBelStaaf[g].assign(Ix(aantal) + 1, 0);
        tb.TempBelGrootte[g].assign(Ix(aantal) + 1, {});
        for (std::size_t j = 0; j < Ix(aantal); ++j) {
          tb.TempBelStaaf[g][j] = lz_.Int();
          for (double& x : tb.TempBelGrootte[g][j]) x = lz_.Real();
          lz_.RegelEinde();
        }
      });
      r = lz_.Regel();
    }
    if (IsLabel(r, "ArbitraryBeamLoads")) r = lz_.Regel();
    if (IsLabel(r, "ArbitraryBeamLoads present per baseload")) {
      const int n = S();
      m_.WillekeurigeBelastingAanwezig.assign(Ix(c) + 1, false);
      for (int g = 1; g <= c; ++g) m_.WillekeurigeBelastingAanwezig[Ix(g - 1)] = lz_.YNRegel();
      lz_.Regel();  // column titles
      WilStaafBelTypN& w = m_.WillekeurigeBelastingen2D;
      lz_.ControleerTabel(22.0 * c * n + (c + 1.0) * (n + 1.0));
      w.Belasting.assign(Ix(c), std::vector<std::array<double, 22>>(Ix(n)));
      w.Globaal.assign(Ix(c) + 1, std::vector<bool>(Ix(n) + 1, false));
      for (int g = 1; g <= c; ++g) {
        if (!IsLabel(lz_.Regel(), "BaseLoad") || !m_.WillekeurigeBelastingAanwezig[Ix(g - 1)])
          continue;
        for (int k = 1; k <= n; ++k) {
          w.Globaal[Ix(g - 1)][Ix(k - 1)] = lz_.Int() == 1;
          auto& rij = w.Belasting[Ix(g - 1)][Ix(k - 1)];
          for (std::size_t i = 1; i <= 21; ++i) rij[i] = lz_.Real();
          lz_.RegelEinde();
        }
      }
      r = lz_.Regel();
    }
  });
}

// ---- 12 to 19. Springs, bedding, masses, ties, influence lines, discs ---------------------

void Lezer2D::VerendeKnopen() {
  VerendeKnopenTyp& v = m_.VerendeKnopen;
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfSprings")) {
      m_.AantalVerendeKnopen = AantalRegel();
      r = lz_.Regel();
    }
    const int s = lz_.Aantal(m_.AantalVerendeKnopen);
    if (IsLabel(r, "LinearProperties")) {
      lz_.Regel();  // column titles
      v.KnNr.assign(Ix(s) + 1, 0);
      v.Veerstijfh.assign(Ix(s) + 1, {});
      for (int k = 1; k <= s; ++k) {
        v.KnNr[Ix(k)] = lz_.Int();
        for (std::size_t i = 1; i <= 3; ++i) v.Veerstijfh[Ix(k)][i] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "PlasticPropertiesPresent")) {
      v.PlastischeVeren = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (v.PlastischeVeren && IsLabel(r, "PlasticProperties")) {
      lz_.Regel();  // two lines of column titles
      lz_.Regel();
      v.PlastischX.assign(Ix(s) + 1, {});
      v.PlastischY.assign(Ix(s) + 1, {});
      v.PlastischRot.assign(Ix(s) + 1, {});
      for (int k = 1; k <= s; ++k) {
        for (auto* p : {&v.PlastischX[Ix(k)], &v.PlastischY[Ix(k)], &v.PlastischRot[Ix(k)]}) {
          (*p)[0] = lz_.Real();
          (*p)[1] = lz_.Real();
        }
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::Bedding() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfBeamsWithSprings")) {
      m_.AantalBeddingStaven = AantalRegel();
      if (m_.AantalBeddingStaven > 0) {
        m_.Bedding.BeddingStaafNr.assign(Ix(m_.AantalBeddingStaven), 0);
        Rijen(m_.Bedding.BeddingGrootte, m_.AantalBeddingStaven, 2);
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "Beam no.  Size")) {
      const int e = lz_.Aantal(m_.AantalBeddingStaven);
      if (m_.Bedding.BeddingStaafNr.size() < Ix(e)) m_.Bedding.BeddingStaafNr.resize(Ix(e));
      if (m_.Bedding.BeddingGrootte.size() < Ix(e)) Rijen(m_.Bedding.BeddingGrootte, e, 2);
      for (int k = 1; k <= e; ++k) {
        m_.Bedding.BeddingStaafNr[Ix(k - 1)] = lz_.Int();
        m_.Bedding.BeddingGrootte[Ix(k - 1)][1] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::Massas() {
  lz_.Regel();  // column titles
  const int n = N();
  Rijen(m_.KnoopMassas, n + 1, 2);
  for (int k = 1; k <= n; ++k) {
    for (double& x : m_.KnoopMassas[Ix(k - 1)]) x = lz_.Real();
    lz_.RegelEinde();
  }
  RestVanSectie();
}

void Lezer2D::Koppelingen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfTyedNodes")) {
      const int g = AantalRegel();
      m_.AantalGekoppeldeKnopen = g;
      m_.GekoppeldeKnopen.assign(Ix(g) + 1, {});
      for (int k = 1; k <= g; ++k) {
        if (!IsLabel(lz_.Regel(), "IndepentNode    DepentNode")) continue;
        GekoppeldeKNP& t = m_.GekoppeldeKnopen[Ix(k)];
        t.OnAfhKnoop = lz_.Int();
        t.AfhKnoop = lz_.Int();
        lz_.RegelEinde();
        lz_.Regel();  // "Matrix T"
        for (auto& rij : t.T)
          for (double& x : rij) x = lz_.Real();
        lz_.RegelEinde();
        if (IsLabel(lz_.Regel(), "Vector C")) {
          for (auto& rij : t.C) rij[0] = lz_.Real();
          lz_.RegelEinde();
        }
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::Invloedslijnen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfInfluenceLines")) {
      const int n = AantalRegel();
      m_.AantalInvloedslijnen = n;
      m_.Invloedslijnen.StaafNr.assign(Ix(n) + 1, 0);
      m_.Invloedslijnen.Plaats.assign(Ix(n) + 1, 0.0);
      r = lz_.Regel();
    }
    if (IsLabel(r, "Beam No.  Place")) {
      const int n = lz_.Aantal(m_.AantalInvloedslijnen);
      if (m_.Invloedslijnen.StaafNr.size() < Ix(n) + 1) {
        m_.Invloedslijnen.StaafNr.resize(Ix(n) + 1);
        m_.Invloedslijnen.Plaats.resize(Ix(n) + 1);
      }
      for (int k = 1; k <= n; ++k) {
        m_.Invloedslijnen.StaafNr[Ix(k)] = lz_.Int();
        m_.Invloedslijnen.Plaats[Ix(k)] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "NumberOfLoadSystems")) {
      m_.AantalLastStelsels = AantalRegel();
      m_.InvloedslijnLastStelsel.assign(Ix(m_.AantalLastStelsels) + 1, {});
      r = lz_.Regel();
    }
    if (IsLabel(r, "Place                      Size")) {
      const int m = lz_.Aantal(m_.AantalLastStelsels);
      if (m_.InvloedslijnLastStelsel.size() < Ix(m) + 1) m_.InvloedslijnLastStelsel.resize(Ix(m) + 1);
      for (int k = 1; k <= m; ++k) {
        m_.InvloedslijnLastStelsel[Ix(k)][1] = lz_.Real();
        m_.InvloedslijnLastStelsel[Ix(k)][2] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "ReversedWalkingDirection")) {
      m_.OmgekeerdeLooprichting = lz_.YNRegel();
      r = lz_.Regel();
    }
  });
}

void Lezer2D::SchijvenGeometrie() {
  auto leesPunten = [&](TypeKnopenSchijven& p) {
    p.AantalPolynoomPunten = Aantal();
    p.PolynoomPunten.assign(Ix(p.AantalPolynoomPunten), 0);
    for (int& k : p.PolynoomPunten) k = lz_.Int();
    lz_.RegelEinde();
  };
  auto maat = [&](int d) {
    if (m_.SchijfKnopen.size() >= Ix(d)) return;
    m_.SchijfKnopen.resize(Ix(d));
    m_.SchijfNetten.resize(Ix(d));
    m_.SchijfGaten.resize(Ix(d));
    m_.SchijfNetFijnheid.resize(Ix(d));
    m_.SchijfNetAanStaven.resize(Ix(d));
    m_.SchijfEigenschappen.resize(Ix(d));
  };
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "CalculateShearWalls")) {
      m_.SchijvenBerekenen = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "NumberOfShearWalls")) {
      m_.AantalSchijven = AantalRegel();
      maat(m_.AantalSchijven);
      r = lz_.Regel();
    }
    const int d = lz_.Aantal(m_.AantalSchijven);
    if (IsLabel(r, "NumberOfPolynomalPoints  PolynomalPoints")) {
      maat(d);
      for (int k = 1; k <= d; ++k) leesPunten(m_.SchijfKnopen[Ix(k - 1)]);
      r = lz_.Regel();
    }
    if (IsLabel(r, "HolesInTheWalls")) {
      maat(d);
      r = lz_.Regel();
      for (int k = 1; k <= d; ++k) {
        if (IsLabel(r, "MeshGenerationCoarsenessShearWall")) {
          m_.SchijfNetFijnheid[Ix(k - 1)] = lz_.IntRegel();
          r = lz_.Regel();
        }
        if (IsLabel(r, "ShearWall_NumberOfHoles")) {
          const int h = AantalRegel();
          m_.SchijfNetten[Ix(k - 1)].NumberOfHoles = h;
          m_.SchijfGaten[Ix(k - 1)].assign(Ix(h), {});
          r = lz_.Regel();
          for (auto& gat : m_.SchijfGaten[Ix(k - 1)])
            if (IsLabel(r, "NumberOfHolePoints   HolePoints")) {
              leesPunten(gat);
              r = lz_.Regel();
            }
        }
      }
      // The file holds no meshes: they are made again from the outlines and holes.
      m_.SchijfNetGegenereerd = m_.SchijvenBerekenen && d > 0;
      if (m_.SchijfNetGegenereerd)
        for (int k = 1; k <= d; ++k) MeshSchijf(m_, k);
    }
    if (IsLabel(r, "MeshConnectedToBeams")) {
      maat(d);
      for (int k = 1; k <= d; ++k) m_.SchijfNetAanStaven[Ix(k - 1)] = lz_.BRegel();
      r = lz_.Regel();
    }
  });
}

void Lezer2D::SchijvenOpleggingen() {
  LeesSectie(lz_, [&](std::string& r) {
    const int d = lz_.Aantal(m_.AantalSchijven);
    for (int k = 1; k <= d && k <= static_cast<int>(m_.SchijfNetten.size()); ++k) {
      if (!IsLabel(r, "ShearWall")) break;
      lz_.Regel();  // column titles
      const int p = Ix(k - 1) < m_.SchijfKnopen.size() ? m_.SchijfKnopen[Ix(k - 1)].AantalPolynoomPunten : 0;
      auto& randen = m_.SchijfNetten[Ix(k - 1)].BorderConditions;
      randen.assign(Ix(p > 1 ? p - 1 : 0), {});
      for (auto& rand : randen) {
        rand[0] = lz_.Real();
        rand[1] = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
  });
}

void Lezer2D::SchijvenEigenschappen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "Thickness               E-modulus               Poisson                 Density")) {
      const int d = lz_.Aantal(m_.AantalSchijven);
      if (m_.SchijfEigenschappen.size() < Ix(d)) m_.SchijfEigenschappen.resize(Ix(d));
      for (int k = 1; k <= d; ++k) {
        TypeSchijfEigenschappen& e = m_.SchijfEigenschappen[Ix(k - 1)];
        e.Dikte = lz_.Real();
        e.EMod = lz_.Real();
        e.Poisson = lz_.Real();
        e.Dichtheid = lz_.Real();
        lz_.RegelEinde();
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "Behaviour perpendicular to shearwalls; plane stress")) {
      m_.SchijvenVlakspanning = lz_.YNRegel();
      r = lz_.Regel();
    }
  });
}

// ---- 20. Prestressing ----------------------------------------------------------------------

void Lezer2D::Voorspanning() {
  m_.VoorspanningAanwezig = lz_.BRegel();
  if (m_.VoorspanningAanwezig) {
    TEigenschappenVoorsp& ev = m_.EigenschappenVoorsp;
    const int n = S();
    lz_.Regel();  // "&PrestressProperties"
    ev.Aantal = AantalRegel();
    ControleerIndex(Ix(ev.Aantal), ev.Mu_wrijving.size());
    lz_.Regel();  // column titles
    for (int k = 1; k <= ev.Aantal; ++k) {
      const std::size_t s = Ix(k);
      ev.KabelOmschrijving[s] = lz_.Regel();
      ev.Mu_wrijving[s] = lz_.Real();
      ev.K_wobble[s] = lz_.Real();
      ev.Del_m_Slip[s] = lz_.Real();
      ev.Del_n_Slip[s] = lz_.Real();
      ev.Klasse[s] = lz_.Int();
      ev.Rho_1000[s] = lz_.Real();
      ev.fpk[s] = lz_.Real();
      ev.fp0_1k[s] = lz_.Real();
      ev.Fp[s] = lz_.Real();
      ev.Ap[s] = lz_.Real();
      lz_.RegelEinde();
    }

    // The cable geometry stands by position: its label and title lines are not checked.
    lz_.Regel();  // "Geometrical properties of cables"
    m_.VoorspanKabels.assign(Ix(n), {});
    for (auto& kabels : m_.VoorspanKabels) {
      lz_.Regel();  // "Beam nr. "
      for (int vorm = 1; vorm <= 4; ++vorm) {
        TVoorspanningKabelType& kt = kabels[Ix(vorm)];
        lz_.Regel();  // "Cable type nr.: "
        lz_.Regel();  // "Number of cables"
        kt.Aantalkabels = AantalRegel();
        ControleerIndex(Ix(kt.Aantalkabels), kt.Em.size());
        lz_.Regel();  // column titles
        for (int c = 1; c <= kt.Aantalkabels; ++c) {
          const std::size_t i = Ix(c);
          std::vector<double*> w;
          switch (vorm) {
            case 1: w = {&kt.Em[i], &kt.Xp[i], &kt.Ep[i], &kt.En[i]}; break;
            case 2: w = {&kt.Em[i], &kt.Rm[i], &kt.Xp[i], &kt.Ep[i], &kt.En[i], &kt.Rn[i]}; break;
            case 3: w = {&kt.Em[i], &kt.Rm[i], &kt.Xp[i], &kt.Ep[i], &kt.En[i]}; break;
            default: w = {&kt.Em[i], &kt.Xp[i], &kt.Ep[i], &kt.En[i], &kt.Rn[i]};
          }
          for (double* x : w) *x = lz_.Real();
          lz_.RegelEinde();
          kt.VoorspanZijde[i] = Trim(lz_.Regel());
          kt.SysteemNr[i] = lz_.Int();
          kt.AantalSysteemNr[i] = lz_.Int();
          lz_.RegelEinde();
        }
      }
    }

    TKrimpRelaxatie& kr = m_.KrimpRelaxatie;
    lz_.Regel();  // "Concrete properties"
    kr.KrimpBeton = lz_.Real();
    kr.KruipfactorBeton = lz_.Real();
    lz_.RegelEinde();
    lz_.Regel();  // "Relaxation time prestress steel"
    kr.RelaxatieTijd = lz_.RealRegel();
    lz_.Regel();  // "BASE loadcases prestress"
    kr.VoorspanBasisBelBijSpannen = lz_.Int();
    kr.VoorspanBasisBelNaSpannen = lz_.Int();
    lz_.RegelEinde();
    lz_.Regel();  // "Prestress on beam numbers"
    // Every bar has lines of its own above (at least its number and four cable groups),
    // and the normal-force record of a bar is large: a count the file cannot back up is
    // refused before the memory is taken.
    lz_.ControleerInBestand(n, 64);
    m_.VoorgespannenStaven.assign(Ix(n), {});
    m_.VoorspanNormaalKracht.assign(Ix(n), {});
    m_.ExtraWapeningVoorspanning.assign(Ix(n), {});
    for (int k = 1; k <= n; ++k) {
      auto& nk = m_.VoorspanNormaalKracht[Ix(k - 1)];
      for (int vorm = 1; vorm <= 4; ++vorm) {
        const bool aan = lz_.BRegel();
        m_.VoorgespannenStaven[Ix(k - 1)][Ix(vorm)] = aan;
        if (!aan || !IsLabel(lz_.Regel(), "Normal force caused by prestressing")) continue;
        const int kabels = m_.VoorspanKabels[Ix(k - 1)][Ix(vorm)].Aantalkabels;
        for (int c = 1; c <= kabels; ++c)
          for (int reeks = 1; reeks <= 2; ++reeks) {
            auto& g = nk.Grootte[Ix(vorm)][Ix(c)][Ix(reeks)];
            auto& p = nk.Plaats[Ix(vorm)][Ix(c)][Ix(reeks)];
            auto& h = nk.Hoek[Ix(vorm)][Ix(c)][Ix(reeks)];
            auto& t = nk.Toelichting[Ix(vorm)][Ix(c)][Ix(reeks)];
            const int q = AantalRegel();
            ControleerIndex(Ix(q), g.size());
            for (int pt = 1; pt <= q; ++pt) {
              p[Ix(pt)] = lz_.Real();
              g[Ix(pt)] = lz_.Real();
              h[Ix(pt)] = lz_.Real();
              lz_.RegelEinde();
              t[Ix(pt)] = lz_.Regel();
            }
            // The points after the last one written are not in use.
            for (std::size_t pt = Ix(q) + 1; pt < g.size(); ++pt) g[pt] = -1;
          }
      }
    }
    lz_.Regel();  // "Extra reinforcement"
    m_.ExtraWapeningAanwezig = lz_.BRegel();
    if (m_.ExtraWapeningAanwezig) {
      lz_.Regel();  // column titles
      for (auto& w : m_.ExtraWapeningVoorspanning) {
        for (double* x : {&w.StaalKwal, &w.DekkingBoven, &w.DekkingOnder, &w.WapBoven, &w.WapOnder})
          *x = lz_.Real();
        lz_.RegelEinde();
      }
    }
    if (IsLabel(lz_.Regel(), "Partial factor")) {
      ev.γP_fav = lz_.Real();
      ev.γsp = lz_.Real();
      ev.γc = lz_.Real();
      ev.γs = lz_.Real();
      lz_.RegelEinde();
      // A factor that is not positive was never given: the defaults of the codes.
      if (!(ev.γP_fav > 0)) ev.γP_fav = 1.0;
      if (!(ev.γsp > 0)) ev.γsp = 1.15;
      if (!(ev.γs > 0)) ev.γs = ev.γsp;
      if (!(ev.γc > 0)) ev.γc = 1.5;
    }
  }
  RestVanSectie();
}

}  // namespace

bool LeesInvoer2D(Model& model, const std::string& bestand, bool& leesFout, bool berichtenTonen,
                  Instellingen& instellingen, Sessie& sessie, Shell& shell) {
  const int taal = instellingen.TaalOffset;
  leesFout = false;

  // 1. The model in memory goes: the user may still say no.
  if (berichtenTonen &&
      shell.Box(BoxSoort::Waarschuwing, TResourceLocalizer::Tekst(taal, 280),
                BoxKnoppen::JaNee) != BoxAntwoord::Ja)
    return false;

  // 2. A name the file system calls cannot take is refused (the check shows its message).
  if (!ControlePadLengte(bestand, taal, shell)) return false;

  const modelbestand::BezigCursor bezig(shell);

  // 3. The whole file is read before anything changes: a file that cannot be opened
  //    leaves the model, the data file and the default folder as they were. No folder
  //    is made: a file in a missing folder cannot be found.
  std::string bytes;
  try {
    bytes = ReadFileBytes(bestand);
  } catch (const std::exception&) {
    if (NaamDeel(bestand) != "SafetyStore.kvi") {
      if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
      shell.Fout(TResourceLocalizer::Tekst(taal, 1443));
    }
    leesFout = true;
    return false;
  }

  // 4. From here the file replaces the model, as far as it can be read.
  const std::string map = MapDeel(bestand);
  if (!map.empty()) instellingen.DefaultDirectory = map;
  NieuwProbleemGegevens(model, instellingen);
  model.SpanningsControleEC5 = false;
  model.SpanningsControleElastisch = true;

  // The support statistics below size the node-load table by the counts; counts whose
  // table no model file could fill are refused as a damaged value.
  auto knoopBelastingTabel = [&model] {
    return (std::max(model.AantalBasisBelastingen, 0) + 1.0) *
           (3.0 * std::max(model.AantalKnopen, 0) + 1.0);
  };
  bool volledig = true;
  std::exception_ptr fout;
  try {
    Lezer lezer(Cp1252ToUtf8(bytes));
    Lezer2D(model, lezer, instellingen, shell).Lees();
    Lezer::ControleerTabel(knoopBelastingTabel());

    // 5. State derived from what was read.
    sessie.SectieNaarGeneratie = false;
    for (auto& d : model.StEig.Draad) d.StaafNietAanwezig.assign(Ix(model.AantalBasisBelastingen), false);
    model.GekoppeldeKnopenBerekenen = model.AantalGekoppeldeKnopen > 0;
  } catch (...) {
    volledig = false;
    fout = std::current_exception();
  }

  // 6. Final steps, after a full read and after one that stopped early.
  model.ProgrammaModus = "Kalvo2D";
  try {
    Lezer::ControleerTabel(knoopBelastingTabel());
    TellenOpleggingen(model);
  } catch (const EKalvoFout&) {
    // Counts of a damaged file, reported with the reading error below.
  } catch (const std::exception& e) {
    ToonFoutBox(shell, instellingen, e, FoutEinde::Locatie(118));
  }
  model.RolHoek.resize(Ix(model.AantalKnopen) + 1);
  if (model.PlastischeScharnierenBerekenen)
    for (auto& a : model.StaafAansluitingen) {
      a.PlastischScharnier = {false, false};
      a.TochPlastischScharnierTekenen = {false, false};
    }
  sessie.InvoerGewijzigd = false;

  sessie.Databestand = bestand;
  sessie.GoedeCoordinaten = true;
  sessie.Weggeschreven = false;
  sessie.Uitvoer2DPlotten = false;
  sessie.Uitvoer3DPlotten = false;
  sessie.DXFileIngelezen = false;
  sessie.VeiligheidsOpslagTeller = 0;
  sessie.VeiligheidsGauge = 0;

  if (volledig) {
    // The model's units become the user's setting.
    instellingen.Eenheden = model.Eenheden;
    try {
      SchrijfEenheden(instellingen);
    } catch (const std::exception& e) {
      ToonFoutBox(shell, instellingen, e, FoutEinde::Geen());
    }
  } else {
    try {
      std::rethrow_exception(fout);
    } catch (const std::exception& e) {
      ToonFoutBox(shell, instellingen, e, FoutEinde::NietAllesGelezen(), true);
    } catch (...) {
      ToonFoutBox(shell, instellingen, std::runtime_error("unknown error"),
                  FoutEinde::NietAllesGelezen(), true);
    }
  }
  return true;
}
