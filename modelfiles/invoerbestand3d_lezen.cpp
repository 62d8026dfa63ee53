// The reader of the 3D model file. The writer is in invoerbestand3d.cpp; both follow the
// same section and group order.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/foutbox.h"
#include "core/instellingen.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand3d.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/sessie.h"
#include "core/settingsstore.h"
#include "core/shell.h"
#include "core/textfile.h"

using namespace modelbestand;

namespace {

// The column titles of the section properties, with and without the polar moment (files
// written before the polar moment was added hold six values per bar).
constexpr const char* TitelDoorsnede =
    "Area                    Ixx                      Iyy                    Hwarping"
    "                Izz                     Beta      Ipolar";
constexpr const char* TitelDoorsnedeZonderIpolar =
    "Area                    Ixx                      Iyy                    Hwarping"
    "                Izz                     Beta";

class Lezer3D {
 public:
  Lezer3D(Model& m, Lezer& lz, Instellingen& in, Shell& shell)
      : m_(m), lz_(lz), in_(in), shell_(shell) {}

  /// The main loop: every line that names a section starts that section; any other line
  /// is skipped.
  void Lees();

  /// The file held a stored 3D view, which the 3D plot window takes instead of computing one.
  bool WeergaveGelezen() const { return weergaveGelezen_; }

 private:
  void Kop();
  void PlotLayout();
  void Aardbeving();
  void Instellingen3D();
  void Belastinggevallen();
  void Knopen();
  void Staven();
  void Eigenschappen();
  void EC3Blok(std::string& r);
  void OntwerpKeten(std::string& r);
  void Opleggingen();
  void Scharniercodes();
  void Excentriciteiten();
  void KnoopBelastingen();
  void StaafBelastingen();
  void VerdeeldeBelastingen(std::string& r);
  void PuntLasten(std::string& r);
  void WillekeurigeBelastingen(std::string& r);
  void VerendeKnopen();
  void Bedding();
  void GrafischeInstelling();

  /// Reads the rest of a section without groups of its own up to its "&End".
  void RestVanSectie() {
    LeesSectie(lz_, [](std::string&) {});
  }
  int AantalRegel() {
    const int n = lz_.Aantal();
    lz_.RegelEinde();
    return n;
  }
  /// The counts of the model, checked against what a file of this size could hold.
  int N() const { return lz_.Aantal(m_.AantalKnopen); }
  int S() const { return lz_.Aantal(m_.AantalStaven); }
  int C() const { return lz_.Aantal(m_.AantalBasisBelastingen); }
  /// Reals of one value line into `doel`, then the rest of the line is skipped.
  void Reals(std::initializer_list<double*> doel) {
    for (double* x : doel) *x = lz_.Real();
    lz_.RegelEinde();
  }

  Model& m_;
  Lezer& lz_;
  Instellingen& in_;
  Shell& shell_;
  bool weergaveGelezen_ = false;
};

void Lezer3D::Lees() {
  using Sectie = void (Lezer3D::*)();
  static const struct {
    const char* naam;
    Sectie lees;
  } secties[] = {
      {"&HeaderText", &Lezer3D::Kop},
      {"&SetUpsPlotLayout", &Lezer3D::PlotLayout},
      {"&EarthQuake_data", &Lezer3D::Aardbeving},
      {"&SetUps", &Lezer3D::Instellingen3D},
      {"&LoadCases", &Lezer3D::Belastinggevallen},
      {"&NodalCoordinates", &Lezer3D::Knopen},
      {"&BeamConnections", &Lezer3D::Staven},
      {"&BeamProperties", &Lezer3D::Eigenschappen},
      {"&Supports/PrescribedDisplacements", &Lezer3D::Opleggingen},
      {"&KindOfBeamConnections", &Lezer3D::Scharniercodes},
      {"&EccentricConnections", &Lezer3D::Excentriciteiten},
      {"&NodalLoads", &Lezer3D::KnoopBelastingen},
      {"&BeamLoads", &Lezer3D::StaafBelastingen},
      {"&SpringSupportedNodes", &Lezer3D::VerendeKnopen},
      {"&SpringSupportedBeams", &Lezer3D::Bedding},
      {"&Graphical Setup", &Lezer3D::GrafischeInstelling},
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

void Lezer3D::Kop() { LeesKop(lz_, m_.KopTekst); }

// ---- 2. Stored 3D view -------------------------------------------------------------------

void Lezer3D::PlotLayout() {
  ::PlotLayout3D& p = m_.PlotLayout3D;
  p.Zoemen = lz_.BRegel();
  Reals({&p.OogHoek, &p.ZoomFactor, &p.VerschuivingX3D, &p.VerschuivingY3D});
  Reals({&p.RotatieVector[0], &p.RotatieVector[1], &p.RotatieVector[2], &p.OogPunt[0],
         &p.OogPunt[1], &p.OogPunt[2], &p.KijkPunt[0], &p.KijkPunt[1], &p.KijkPunt[2]});
  for (int* x : {&p.ScrollBereikHorizontaal, &p.ScrollBereikVerticaal, &p.BeeldBreedte,
                 &p.BeeldHoogte})
    *x = lz_.Int();
  lz_.RegelEinde();
  // Older files end the section here; the line read instead is its "&End".
  if (IsLabel(lz_.Regel(), "Scale Section Height")) {
    p.SchaalDoorsnedeHoogte = lz_.RealRegel();
    lz_.Regel();
  }
  weergaveGelezen_ = true;
}

// ---- 3. Earthquake data ------------------------------------------------------------------

void Lezer3D::Aardbeving() {
  // The labels of this section may stand in any order.
  TAardbeving& a = m_.Aardbeving;
  auto spectrum = [&](TSpectrumParameters& s) {
    for (auto& rij : s) Reals({&rij[0], &rij[1], &rij[2], &rij[3]});
  };
  LeesSectie(lz_, [&](std::string& r) {
    for (;;) {
      if (IsLabel(r, "SwitchedON")) {
        a.Ingeschakeld = lz_.BRegel();
      } else if (IsLabel(r, "Spectrum_Type")) {
        const int t = lz_.IntRegel();
        if (t < 0 || t > 255) throw EKalvoFout("Range check error", "ERangeError");
        a.SpectrumType = static_cast<std::uint8_t>(t);
      } else if (IsLabel(r, "Ground_Type")) {
        const std::string v = lz_.Regel();
        if (!v.empty()) a.BodemType = v[0];
      } else if (IsLabel(r, "Behaviour_factor")) {
        a.GedragsFactor = lz_.RealRegel();
      } else if (IsLabel(r, "Importance_factor")) {
        a.ImportanceFactor = lz_.RealRegel();
      } else if (IsLabel(r, "Peak_acceleration")) {
        a.PiekVersnelling_agR = lz_.RealRegel();
      } else if (IsLabel(r, "Lower_Bound_Value")) {
        a.OnderGrensFactor = lz_.RealRegel();
      } else if (IsLabel(r, "Number_Eigenmodus")) {
        a.AantalEigenModes = lz_.IntRegel();
      } else if (IsLabel(r, "Max_Number_Eigenfrequencies")) {
        a.MaxAantalEigenFrequenties = lz_.IntRegel();
      } else if (IsLabel(r, "Extended_output")) {
        a.UitgebreideUitvoer = lz_.BRegel();
      } else if (IsLabel(r, "User defined parameters Type 1 elastic response spectra")) {
        spectrum(a.SpectrumType1);
      } else if (IsLabel(r, "User defined parameters Type 2 elastic response spectra")) {
        spectrum(a.SpectrumType2);
      } else {
        return;
      }
      r = lz_.Regel();
    }
  });
}

// ---- 4. Set-ups ----------------------------------------------------------------------------

void Lezer3D::Instellingen3D() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfCoordinates")) {
      m_.AantalKnopen = AantalRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "NumberOfBeams")) {
      m_.AantalStaven = AantalRegel();
      r = lz_.Regel();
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
    if (IsLabel(r, "ViewDirectionChanged")) {
      m_.KijkrichtingGewijzigd = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "WhichFrameMode")) {
      m_.ProgrammaModus = Trim(lz_.Regel());
      r = lz_.Regel();
    }
    if (IsLabel(r, "Statical calculation")) {
      m_.StatischeBerekening3D = lz_.BRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Lumped mass matrix")) {
      m_.GeconcentreerdeMassamatrix = lz_.BRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Geometric non linear")) {
      m_.GeometrischNietLineair3D = lz_.BRegel();
      r = lz_.Regel();
      // The settings of the non-linear calculation start with the break-off criterion.
      if (m_.GeometrischNietLineair3D && IsLabel(r, "BreakOffCriterion")) {
        m_.AfbreekCriterium = lz_.RealRegel();
        r = lz_.Regel();
      }
    }
    if (!m_.GeometrischNietLineair3D) return;
    if (IsLabel(r, "Marked deviaton")) {
      m_.ImperfectieAangegeven = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "DeviationsApplied")) {
      m_.ImperfectiesToepassen = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "Deviations")) r = lz_.Regel();
    if (IsLabel(r, "DeviationsXDirection      DeviationsYDirection    DeviationsZDirection")) {
      Rijen(m_.Imperfecties, N(), 3);
      for (auto& d : m_.Imperfecties) Reals({&d[0], &d[1], &d[2]});
      r = lz_.Regel();
    }
    if (IsLabel(r, "MultiPlyingFactors geometric NonLinear")) {
      m_.VermenigvuldigingsfactorNietLineair = lz_.RealRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "FailureCalculationNonLinear")) {
      m_.BezwijkBerekeningNietLineair = lz_.YNRegel();
      r = lz_.Regel();
    }
    if (IsLabel(r, "LowerMultiplyer         UpperMultiplier")) {
      Reals({&m_.OndergrensVermenigvuldiger, &m_.BovengrensVermenigvuldiger});
      r = lz_.Regel();
    }
  });
}

// ---- 5. Load cases and combinations ------------------------------------------------------

void Lezer3D::Belastinggevallen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "NumberOfBaseLoadCases")) {
      m_.AantalBasisBelastingen = AantalRegel();
      m_.BasisBelastingTeksten.resize(Ix(m_.AantalBasisBelastingen) + 1);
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
      r = lz_.Regel();
      // Per combination its three groups in turn.
      for (int k = 1; k <= nc; ++k) {
        if (IsLabel(r, "TextLoadCombinations")) {
          m_.CombinatieTeksten[Ix(k)] = Trim(lz_.Regel());
          r = lz_.Regel();
        }
        if (IsLabel(r, "NumberOfBaseloadInCombination")) {
          m_.AantalBasisBelastingenInCombinatie[Ix(k - 1)] = AantalRegel();
          r = lz_.Regel();
        }
        if (IsLabel(r, "BaseLoads  MultiplyingFactor")) {
          LeesCombinatieGevallen(lz_, m_, k);
          r = lz_.Regel();
        }
      }
    }
  });
}

// ---- 6, 7. Nodes and bars ----------------------------------------------------------------

void Lezer3D::Knopen() {
  lz_.Regel();  // column titles
  Rijen(m_.KnoopCoordinaten, N(), 3);
  for (auto& xyz : m_.KnoopCoordinaten) Reals({&xyz[0], &xyz[1], &xyz[2]});
  RestVanSectie();
}

void Lezer3D::Staven() { LeesStaven(lz_, m_); }

// ---- 8. Bar properties -------------------------------------------------------------------

void Lezer3D::Eigenschappen() {
  TStEig& st = m_.StEig;
  TKnikEnKip2D& kk = m_.KnikEnKip2D;
  TOntwerpOptie& o = m_.OntwerpOptie;
  auto se = [&](int staaf) -> std::vector<double>& {
    if (st.SE.size() < Ix(S())) Rijen(st.SE, S(), 14);
    return st.SE[Ix(staaf - 1)];
  };

  LeesSectie(lz_, [&](std::string& r) {
    const int n = S();
    auto volgende = [&] { r = lz_.Regel(); };

    // Gravity and descriptions: four groups and the density titles, one line each.
    if (IsLabel(r, "MaterialProperties")) {
      lz_.Regel();
      m_.ZwaartekrachtPositief = lz_.YNRegel();
      lz_.Regel();
      m_.EigenGewichtBerekenen = lz_.YNRegel();
      lz_.Regel();
      const std::string richting = Trim(lz_.Regel());
      if (!richting.empty()) m_.ZwaartekrachtRichting = richting[0];
      lz_.Regel();  // "BeamDescriptions"
      lz_.Regel();  // "DescriptionsAvailable"
      st.STAAFTYPE.resize(Ix(n) + 1);
      if (lz_.YNRegel())
        for (int k = 1; k <= n; ++k) st.STAAFTYPE[Ix(k - 1)] = Trim(lz_.Regel());
      lz_.Regel();  // density, modulus, shear modulus titles
      for (int k = 1; k <= n; ++k) {
        auto& e = se(k);
        Reals({&e[7], &e[0], &e[1]});
      }
      volgende();
    }

    // Section properties. The third value is the warping constant (column 10), the fourth
    // the second moment about y (column 4).
    if (IsLabel(r, "GeometricalProperties")) volgende();
    const bool metIpolar = IsLabel(r, TitelDoorsnede);
    if (metIpolar || IsLabel(r, TitelDoorsnedeZonderIpolar)) {
      st.WelvingZijde.resize(Ix(n));
      for (int k = 1; k <= n; ++k) {
        auto& e = se(k);
        for (int kolom : {2, 3, 10, 4, 5, 6}) e[Ix(kolom)] = lz_.Real();
        e[13] = metIpolar ? lz_.Real() : 0.0;
        lz_.RegelEinde();
        const std::string zijde = Trim(lz_.Regel());
        st.WelvingZijde[Ix(k - 1)] = zijde.empty() ? 'B' : zijde[0];
      }
      volgende();
    }

    // Section moduli, stress limits, plastic ratios.
    if (IsLabel(r, "Stresses(1)")) volgende();
    if (IsLabel(r, "StressesCalculation")) {
      m_.SpanningsBerekening3D = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "ModulusY-Axis(above)    ModulusY-Axis(under)    ModulusZ-Axis(above)    "
                   "ModulusZ-Axis(under)    TorsionModules"))
      volgende();
    if (IsLabel(r, "ModulusAvailable")) {
      st.WeerstandsMom3D.resize(Ix(n));
      if (lz_.YNRegel())
        for (auto& w : st.WeerstandsMom3D) Reals({&w[0], &w[1], &w[2], &w[3], &w[4]});
      volgende();
    }
    if (IsLabel(r, "Stresses(2)")) volgende();
    if (IsLabel(r, "MaxTensionStress        MaxCompressionStress")) volgende();
    if (IsLabel(r, "ModulusAvailable")) {
      st.MaxMinSpanningen3D.resize(Ix(n));
      if (lz_.YNRegel())
        for (auto& s : st.MaxMinSpanningen3D) Reals({&s[0], &s[1]});
      volgende();
    }
    if (IsLabel(r, "Ratio_Modulus_Plastic/Elastic_Available")) {
      if (lz_.YNRegel())
        for (int k = 1; k <= n; ++k) {
          auto& e = se(k);
          Reals({&e[11], &e[12]});
          // A ratio given for one axis only holds for the other as well.
          if (e[11] == 0 && e[12] != 0) e[11] = e[12];
          if (e[12] == 0 && e[11] != 0) e[12] = e[11];
        }
      volgende();
    }

    // Check switches.
    if (IsLabel(r, "ElasticStressCheck")) {
      m_.SpanningsControleElastisch = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "ElasticBucklingCheck")) {
      m_.KnikControleElastisch = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "Lateral_torsional_buckling")) {
      st.InclusiefTorsieknikstabiliteit = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "Extra data Eurocode 3")) {
      st.EC3DataAanwezig = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "StressCheckEurode 5 (timber)")) {
      m_.SpanningsControleEC5 = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "BucklingCheck Eurocode5")) {
      m_.KnikControleEC5 = lz_.YNRegel();
      volgende();
    }

    // Eurocode 3 section data.
    if (IsLabel(r, "Partial material factors according Eurocode 3")) {
      Reals({&st.Gamma_M0, &st.Gamma_M1, &st.Gamma_m2});
      volgende();
    }
    if (IsLabel(r, "Extra properties: SectionWidth  SectionHeight WebThickness  FlangeThickness  "
                   "RadiusRoot")) {
      volgende();
      EC3Blok(r);
    }

    // Other shapes and buckling data. Without its group no bar is of another shape.
    st.AndersGevormdType.resize(Ix(n));
    if (IsLabel(r, "Is this non-determined Type section (Y/N)")) {
      for (int k = 0; k < n; ++k) st.AndersGevormdType[Ix(k)] = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "BucklingCheck")) {
      m_.KnikControleEC3 = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "BucklingCheck Eigenvalues")) {
      m_.KnikEigenwaardenBerekenen = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "InPlaneCalculationBucklingLengthPerBeam") ||
        IsLabel(r, "InPlaneCalculationBucklingLength")) {
      kk.KnikVerhoudingInHetVlakBerekend.resize(Ix(n));
      for (int k = 0; k < n; ++k) kk.KnikVerhoudingInHetVlakBerekend[Ix(k)] = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "OutPlaneCalculationBuckling")) {
      kk.OokUitHetVlakBerekenen = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "InteractionFactorMethod")) {
      kk.InteractieFactorMethode = lz_.IntRegel();
      volgende();
    }
    if (IsLabel(r, "InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor")) {
      kk.KnikInVlakVerhouding.resize(Ix(n));
      kk.KnikUitVlakVerhouding.resize(Ix(n));
      for (int k = 0; k < n; ++k)
        Reals({&kk.KnikInVlakVerhouding[Ix(k)], &kk.KnikUitVlakVerhouding[Ix(k)]});
      volgende();
    }

    // Timber data. The number at the start of each row is not used.
    if (IsLabel(r, "Kind of timber material")) volgende();
    if (IsLabel(r, "Beam no. Solid timber_Glued laminated timber_LVL, plywood, OSB_"
                   "Particleboards_Fibreboards, hard_Fibreboards, medium_Fibreboards, MDF_"
                   "Fibreboards, soft RectangularSection, Hardwood EffLength")) {
      st.HoutMateriaalfactor.resize(Ix(n));
      st.HoutMateriaalfactorWaarde.resize(Ix(n));
      kk.RechtHoekigeHoutDoorsnede.resize(Ix(n));
      kk.HardHout.resize(Ix(n));
      kk.L_effVerhKnik.resize(Ix(n));
      for (int k = 0; k < n; ++k) {
        lz_.Int();
        for (bool& f : st.HoutMateriaalfactor[Ix(k)]) f = lz_.Int() == 1;
        st.HoutMateriaalfactorWaarde[Ix(k)] = lz_.Real();
        kk.RechtHoekigeHoutDoorsnede[Ix(k)] = lz_.Int() == 1;
        kk.HardHout[Ix(k)] = lz_.Int() == 1;
        kk.L_effVerhKnik[Ix(k)] = lz_.Real();
        lz_.RegelEinde();
      }
      volgende();
    }
    if (IsLabel(r, "Service classes")) volgende();
    if (IsLabel(r, "Beam no. ServiceClass 1 ServiceClass 2 ServiceClass 3")) {
      st.HoutServiceKlasse.resize(Ix(n));
      for (auto& klasse : st.HoutServiceKlasse) {
        lz_.Int();
        for (bool& f : klasse) f = lz_.Int() == 1;
        lz_.RegelEinde();
      }
      volgende();
    }
    if (IsLabel(r, "Load-duration classes")) volgende();
    if (IsLabel(r, "Base load no. Permanent more than 10 years_Long-term 6 months \u2013 10 "
                   "years_Medium-term 1 week \u2013 6 months_Short-term less than one "
                   "week_Instantaneous")) {
      // The earthquake load case, when on, has a row of its own after the base cases.
      st.HoutBelastingduurKlasse.resize(Ix(C()) + (m_.Aardbeving.Ingeschakeld ? 1 : 0));
      for (auto& klasse : st.HoutBelastingduurKlasse) {
        lz_.Int();
        for (bool& f : klasse) f = lz_.Int() == 1;
        lz_.RegelEinde();
      }
      volgende();
    }

    // Reinforcement data: the values of all bars stand on one line.
    if (IsLabel(r, "Reinforcement data available")) {
      m_.Wapening3DAanwezig = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "Shifted Momentlines")) {
      m_.MomentVerschuiving3D = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "Width  CoverLeft  CoverRight  Height  CoverTop  CoverBottom  "
                   "ConcreteStrength  Reinforcementstrength")) {
      Rijen(st.StaafGewapendbeton, n + 1, 8);
      for (int k = 0; k < n; ++k)
        for (double& x : st.StaafGewapendbeton[Ix(k)]) x = lz_.Real();
      lz_.RegelEinde();
      volgende();
    }
    if (IsLabel(r, "MaterialFactors Eurocode")) volgende();
    if (IsLabel(r, "Const1                  Const2                  Const3                  "
                   "Const4                  Const5                  Const6")) {
      Reals({&m_.MateriaalfactorEC1, &m_.MateriaalfactorEC2, &m_.MateriaalfactorEC3,
             &m_.MateriaalfactorEC4, &m_.MateriaalfactorEC5, &m_.MateriaalfactorEC6});
      volgende();
    }
    if (IsLabel(r, "Angles shear reinforcement")) volgende();
    if (IsLabel(r, "Const7                  Const8")) {
      Reals({&m_.HoekDwarskrachtWapening, &m_.HoekDrukdiagonaal});
      volgende();
    }

    // Design option: design section k stands at index k.
    if (IsLabel(r, "DesignOption")) volgende();
    if (IsLabel(r, "Switched ON")) {
      o.Ingeschakeld = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "Recalculation kalvoran")) {
      o.Herberekening = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "Smaller beams too")) {
      o.OokKleiner = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "NumberOfDesignSections")) {
      o.Aantal = AantalRegel();
      const std::size_t len = Ix(o.Aantal) + 1;
      o.Beschrijving.resize(len);
      o.Eigenschappen3D.resize(len);
      o.Actief.resize(len);
      for (auto* v : {&o.EC3IofHDoorsnede, &o.EC3RechthoekigeHolleDoorsnede,
                      &o.EC3RechthoekigeDoorsnede, &o.EC3CirkelVormigHol, &o.EC3UVormigeDoorsnede})
        v->resize(len);
      for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede,
                      &o.DikteLijfEC3IofHDoorsnede, &o.DikteFlensEC3IofHDoorsnede,
                      &o.AfrondingEC3IofHDoorsnede, &o.BreedteEC3RechthoekigeHolleDoorsnede,
                      &o.HoogteEC3RechthoekigeHolleDoorsnede,
                      &o.WandDikteEC3RechthoekigeHolleDoorsnede,
                      &o.AfrondingEC3RechthoekigeHolleDoorsnede, &o.BreedteEC3RechthoekigeDoorsnede,
                      &o.HoogteEC3RechthoekigeDoorsnede, &o.WanddikteEC3CirkelVormigHol,
                      &o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                      &o.EC3UVormigeDoorsnedeDikteLijf, &o.EC3UVormigeDoorsnedeDikteFlens,
                      &o.EC3UVormigeDoorsnedeStraal})
        v->resize(len);
      volgende();
    }
    const int secties = lz_.Aantal(o.Aantal);
    if (o.Beschrijving.size() < Ix(secties) + 1) o.Beschrijving.resize(Ix(secties) + 1);
    if (o.Eigenschappen3D.size() < Ix(secties) + 1) o.Eigenschappen3D.resize(Ix(secties) + 1);
    if (o.Actief.size() < Ix(secties) + 1) o.Actief.resize(Ix(secties) + 1);
    if (IsLabel(r, "Description")) {
      // Written without leading blanks: the whole line is the description.
      for (int k = 1; k <= secties; ++k) o.Beschrijving[Ix(k)] = lz_.Regel();
      volgende();
    }
    if (IsLabel(r, "Area    Ixx  H   Iyy  Izz  WyAbove  WyUnder  WzAbove  WzUnder WTorsion "
                   "WyPlast_Elast WzPlast_Elast Active")) {
      for (int k = 1; k <= secties; ++k) {
        for (double& x : o.Eigenschappen3D[Ix(k)]) x = lz_.Real();
        o.Actief[Ix(k)] = lz_.Int() == 1;
        lz_.RegelEinde();
      }
      volgende();
    }
    if (IsLabel(r, "Changeable beams design option")) {
      // This table holds bar b at index b.
      st.AanTePassenBijOntwerpoptie.resize(Ix(n) + 1);
      for (int k = 1; k <= n; ++k) st.AanTePassenBijOntwerpoptie[Ix(k)] = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "Additional geometrical data")) volgende();
    if (IsLabel(r, "SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot")) {
      volgende();
      OntwerpKeten(r);
    }

    // Shear deformation and masses.
    if (IsLabel(r, "ShearDeformation")) volgende();
    if (IsLabel(r, "ShearDeformationCalculation")) {
      m_.DwarskrachtVervorming3D = lz_.YNRegel();
      volgende();
    }
    if (IsLabel(r, "ShapeFactorY-axis       ShapeFactorZ-axis")) volgende();
    if (IsLabel(r, "ModulusAvailable")) {
      if (lz_.YNRegel())
        for (int k = 1; k <= n; ++k) {
          auto& e = se(k);
          Reals({&e[8], &e[9]});
        }
      volgende();
    }
    if (IsLabel(r, "Mass    Inertia X-axis   Inertia Y-axis   Inertia Z-axis")) {
      // The values of all nodes stand on one line.
      Rijen(m_.KnoopMassas, N(), 4);
      for (auto& rij : m_.KnoopMassas)
        for (double& x : rij) {
          x = lz_.Real();
        }
      lz_.RegelEinde();
      volgende();
    }
  });
}

void Lezer3D::EC3Blok(std::string& r) {
  TStEig& st = m_.StEig;
  const int n = S();
  for (auto* v : {&st.EC3RechthoekigeDoorsnede, &st.EC3IofHDoorsnede,
                  &st.EC3RechthoekigeHolleDoorsnede, &st.EC3CirkelVormigHol,
                  &st.EC3UVormigeDoorsnede, &st.EC3GewalstProfiel,
                  &st.EC3RechthoekigeDoorsnedeWarmVervaardigd})
    v->resize(Ix(n));
  for (auto* v : {&st.BreedteEC3RechthoekigeDoorsnede, &st.HoogteEC3RechthoekigeDoorsnede,
                  &st.BreedteEC3IofHDoorsnede, &st.HoogteEC3IofHDoorsnede,
                  &st.DikteLijfEC3IofHDoorsnede, &st.DikteFlensEC3IofHDoorsnede,
                  &st.AfrondingEC3IofHDoorsnede, &st.BreedteEC3RechthoekigeHolleDoorsnede,
                  &st.HoogteEC3RechthoekigeHolleDoorsnede,
                  &st.WandDikteEC3RechthoekigeHolleDoorsnede,
                  &st.AfrondingEC3RechthoekigeHolleDoorsnede, &st.WanddikteEC3CirkelVormigHol,
                  &st.BreedteEC3UVormigeDoorsnede, &st.HoogteEC3UVormigeDoorsnede,
                  &st.EC3UVormigeDoorsnedeDikteLijf, &st.EC3UVormigeDoorsnedeDikteFlens,
                  &st.EC3UVormigeDoorsnedeStraal, &st.EC3UYs, &st.EC3UYm})
    v->resize(Ix(n));

  // Per bar the five shape questions in turn; a question that is missing leaves its shape
  // as the reset left it.
  auto volgende = [&] { r = lz_.Regel(); };
  for (std::size_t b = 0; b < Ix(n); ++b) {
    if (IsLabel(r, "Is this Rectangular_massive section (Y/N)")) {
      st.EC3RechthoekigeDoorsnede[b] = lz_.YNRegel();
      if (st.EC3RechthoekigeDoorsnede[b])
        Reals({&st.BreedteEC3RechthoekigeDoorsnede[b], &st.HoogteEC3RechthoekigeDoorsnede[b]});
      volgende();
    }
    if (IsLabel(r, "Is this I_or_H section (Y/N)")) {
      st.EC3IofHDoorsnede[b] = lz_.YNRegel();
      if (st.EC3IofHDoorsnede[b])
        Reals({&st.BreedteEC3IofHDoorsnede[b], &st.HoogteEC3IofHDoorsnede[b],
               &st.DikteLijfEC3IofHDoorsnede[b], &st.DikteFlensEC3IofHDoorsnede[b],
               &st.AfrondingEC3IofHDoorsnede[b]});
      volgende();
      // Files of before the welded sections know only rolled ones.
      if (st.EC3IofHDoorsnede[b]) {
        if (IsLabel(r, "Rolled/Welded section")) {
          st.EC3GewalstProfiel[b] = lz_.YNRegel();
          volgende();
        } else {
          st.EC3GewalstProfiel[b] = true;
        }
      }
    }
    if (IsLabel(r, "Is this Rectangular_hollow section (Y/N)")) {
      st.EC3RechthoekigeHolleDoorsnede[b] = lz_.YNRegel();
      if (st.EC3RechthoekigeHolleDoorsnede[b])
        Reals({&st.BreedteEC3RechthoekigeHolleDoorsnede[b],
               &st.HoogteEC3RechthoekigeHolleDoorsnede[b],
               &st.WandDikteEC3RechthoekigeHolleDoorsnede[b],
               &st.AfrondingEC3RechthoekigeHolleDoorsnede[b]});
      volgende();
    }
    if (IsLabel(r, "Is this Circular_hollow section (Y/N)")) {
      st.EC3CirkelVormigHol[b] = lz_.YNRegel();
      if (st.EC3CirkelVormigHol[b]) Reals({&st.WanddikteEC3CirkelVormigHol[b]});
      volgende();
    }
    if (IsLabel(r, "Is this Type U_shaped section (Y/N)")) {
      st.EC3UVormigeDoorsnede[b] = lz_.YNRegel();
      if (st.EC3UVormigeDoorsnede[b])
        Reals({&st.BreedteEC3UVormigeDoorsnede[b], &st.HoogteEC3UVormigeDoorsnede[b],
               &st.EC3UVormigeDoorsnedeDikteLijf[b], &st.EC3UVormigeDoorsnedeDikteFlens[b],
               &st.EC3UVormigeDoorsnedeStraal[b]});
      volgende();
      // Older files have no centre line: the line read is the next bar's first label.
      if (st.EC3UVormigeDoorsnede[b] && IsLabel(r, "Center of gravity and shear force center")) {
        Reals({&st.EC3UYs[b], &st.EC3UYm[b]});
        volgende();
      }
    }
  }
}

void Lezer3D::OntwerpKeten(std::string& r) {
  // Per design section the shapes are asked in turn; the first that is true ends its chain.
  TOntwerpOptie& o = m_.OntwerpOptie;
  const int secties = lz_.Aantal(o.Aantal);
  auto volgende = [&] { r = lz_.Regel(); };
  for (std::size_t k = 1; k <= Ix(secties); ++k) {
    // Sized here too, for a file whose count group was missing.
    for (auto* v : {&o.EC3IofHDoorsnede, &o.EC3RechthoekigeHolleDoorsnede,
                    &o.EC3RechthoekigeDoorsnede, &o.EC3CirkelVormigHol, &o.EC3UVormigeDoorsnede})
      if (v->size() <= k) v->resize(k + 1);
    for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede,
                    &o.DikteLijfEC3IofHDoorsnede, &o.DikteFlensEC3IofHDoorsnede,
                    &o.AfrondingEC3IofHDoorsnede, &o.BreedteEC3RechthoekigeHolleDoorsnede,
                    &o.HoogteEC3RechthoekigeHolleDoorsnede,
                    &o.WandDikteEC3RechthoekigeHolleDoorsnede,
                    &o.AfrondingEC3RechthoekigeHolleDoorsnede, &o.BreedteEC3RechthoekigeDoorsnede,
                    &o.HoogteEC3RechthoekigeDoorsnede, &o.WanddikteEC3CirkelVormigHol,
                    &o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                    &o.EC3UVormigeDoorsnedeDikteLijf, &o.EC3UVormigeDoorsnedeDikteFlens,
                    &o.EC3UVormigeDoorsnedeStraal})
      if (v->size() <= k) v->resize(k + 1);

    if (IsLabel(r, "Is this I-or_H section shape (Y/N)")) {
      o.EC3IofHDoorsnede[k] = lz_.YNRegel();
      if (o.EC3IofHDoorsnede[k])
        Reals({&o.BreedteEC3IofHDoorsnede[k], &o.HoogteEC3IofHDoorsnede[k],
               &o.DikteLijfEC3IofHDoorsnede[k], &o.DikteFlensEC3IofHDoorsnede[k],
               &o.AfrondingEC3IofHDoorsnede[k]});
      volgende();
      if (o.EC3IofHDoorsnede[k]) continue;
    }
    if (IsLabel(r, "Is this RectangularHollow shape (Y/N)")) {
      o.EC3RechthoekigeHolleDoorsnede[k] = lz_.YNRegel();
      if (o.EC3RechthoekigeHolleDoorsnede[k])
        Reals({&o.BreedteEC3RechthoekigeHolleDoorsnede[k],
               &o.HoogteEC3RechthoekigeHolleDoorsnede[k],
               &o.WandDikteEC3RechthoekigeHolleDoorsnede[k],
               &o.AfrondingEC3RechthoekigeHolleDoorsnede[k]});
      volgende();
      if (o.EC3RechthoekigeHolleDoorsnede[k]) continue;
    }
    if (IsLabel(r, "Is this massive rectangular shape (Y/N)")) {
      o.EC3RechthoekigeDoorsnede[k] = lz_.YNRegel();
      if (o.EC3RechthoekigeDoorsnede[k])
        Reals({&o.BreedteEC3RechthoekigeDoorsnede[k], &o.HoogteEC3RechthoekigeDoorsnede[k]});
      volgende();
      if (o.EC3RechthoekigeDoorsnede[k]) continue;
    }
    if (IsLabel(r, "Is this circular hollow shape (Y/N)")) {
      o.EC3CirkelVormigHol[k] = lz_.YNRegel();
      if (o.EC3CirkelVormigHol[k]) Reals({&o.WanddikteEC3CirkelVormigHol[k]});
      volgende();
      if (o.EC3CirkelVormigHol[k]) continue;
    }
    if (IsLabel(r, "Is this U_shape (Y/N)")) {
      o.EC3UVormigeDoorsnede[k] = lz_.YNRegel();
      if (o.EC3UVormigeDoorsnede[k])
        Reals({&o.BreedteEC3UVormigeDoorsnede[k], &o.HoogteEC3UVormigeDoorsnede[k],
               &o.EC3UVormigeDoorsnedeDikteLijf[k], &o.EC3UVormigeDoorsnedeDikteFlens[k],
               &o.EC3UVormigeDoorsnedeStraal[k]});
      volgende();
    }
  }
}

// ---- 9-11. Supports, hinge codes, eccentricities -----------------------------------------

void Lezer3D::Opleggingen() {
  lz_.Regel();  // column titles
  const int n = N();
  Rijen(m_.Opleggingen, n + 1, 6);
  for (int k = 1; k <= n; ++k) {
    auto& o = m_.Opleggingen[Ix(k)];
    Reals({&o[0], &o[1], &o[2], &o[3], &o[4], &o[5]});
  }
  RestVanSectie();
}

void Lezer3D::Scharniercodes() {
  lz_.Regel();  // column titles
  const int n = S();
  m_.Scharniercodes3D.resize(Ix(n) + 1);
  // Two code characters and nothing else on the line. A code that is empty (a null
  // character, a blank, a short line) is a rigid end.
  auto code = [](const std::string& regel, std::size_t i) {
    const char c = i < regel.size() ? regel[i] : '\0';
    return static_cast<unsigned char>(c) <= ' ' ? 'V' : c;
  };
  for (int k = 0; k < n; ++k) {
    const std::string regel = lz_.Regel();
    m_.Scharniercodes3D[Ix(k)] = {code(regel, 0), code(regel, 1)};
  }
  RestVanSectie();
}

void Lezer3D::Excentriciteiten() {
  lz_.Regel();  // column titles
  Rijen(m_.Excentriciteiten, S(), 6);
  for (auto& e : m_.Excentriciteiten) {
    // The six values stand side by side without a separator of their own: a negative
    // value follows the previous one directly ("...E+0000-1.0..."). A sign right after
    // a digit starts the next value.
    std::string regel = lz_.Regel();
    for (std::size_t i = 1; i < regel.size(); ++i)
      if ((regel[i] == '-' || regel[i] == '+') && regel[i - 1] >= '0' && regel[i - 1] <= '9')
        regel.insert(i++, 1, ' ');
    Lezer rij(regel);
    for (double& x : e) x = rij.Real();
  }
  RestVanSectie();
}

// ---- 12. Node loads ----------------------------------------------------------------------

void Lezer3D::KnoopBelastingen() {
  const int n = N();
  const int c = C();
  lz_.ControleerTabel((c + 1.0) * (6.0 * n + 1.0));
  Rijen(m_.KnoopBelastingen, c + 1, 6 * n + 1);
  for (int g = 0; g < c; ++g) {
    lz_.Regel();  // column titles
    lz_.Regel();  // "NodalLoadsAvailable"
    if (!lz_.YNRegel()) continue;
    auto& rij = m_.KnoopBelastingen[Ix(g)];
    for (int k = 0; k < n; ++k) {
      for (int i = 0; i < 6; ++i) rij[Ix(6 * k + i)] = lz_.Real();
      lz_.RegelEinde();
    }
  }
  RestVanSectie();
}

// ---- 13. Bar loads -----------------------------------------------------------------------

void Lezer3D::StaafBelastingen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (IsLabel(r, "DistributedLoads")) VerdeeldeBelastingen(r);
    if (IsLabel(r, "PointLoads")) PuntLasten(r);
    if (IsLabel(r, "TemperatureLoads")) r = lz_.Regel();
    if (IsLabel(r, "TemperatureLoadsEntered")) {
      m_.TemperatuurBelasting3DAanwezig = lz_.YNRegel();
      if (m_.TemperatuurBelasting3DAanwezig) {
        const int c = C(), n = S();
        lz_.ControleerTabel(4.0 * (c + 1.0) * (n + 1.0));
        Rijen(m_.TemperatuurBelastingen3D, c + 1, n + 1);
        for (int g = 0; g < c; ++g) {
          lz_.Regel();  // "Load no. " and the case number
          lz_.Regel();  // column titles
          for (int k = 0; k < n; ++k) {
            auto& t = m_.TemperatuurBelastingen3D[Ix(g)][Ix(k)];
            Reals({&t[0], &t[1], &t[2], &t[3]});
          }
        }
      }
      r = lz_.Regel();
    }
    if (IsLabel(r, "ArbitrayBeamLoads")) r = lz_.Regel();
    if (IsLabel(r, "ArbitrayBeamLoadsEntered")) WillekeurigeBelastingen(r);
  });
}

void Lezer3D::VerdeeldeBelastingen(std::string& r) {
  TVerdeeldeStaafBel3D& v = m_.VerdeeldeBelastingen3D;
  const int c = C(), n = S();
  lz_.ControleerTabel(9.0 * c * (n + 1.0));
  Rijen(v.staafbelX, c, n + 1);
  Rijen(v.staafbelY, c, n + 1);
  Rijen(v.staafbelZ, c, n + 1);
  Rijen(v.staafbelDCX, c, n + 1);
  Rijen(v.staafbelDCY, c, n + 1);
  Rijen(v.staafbelDCZ, c, n + 1);
  Rijen(v.StaafBel3DGlobaal, c, n + 1);
  r = lz_.Regel();
  for (std::size_t g = 0; g < Ix(c); ++g) {
    // r holds "BaseLoad no.  " with the case number, read and not checked.
    lz_.Regel();  // column titles
    lz_.Regel();  // "DistributedLoadsAvailable"
    if (!lz_.YNRegel()) {
      r = lz_.Regel();
      continue;
    }
    for (std::size_t k = 0; k < Ix(n); ++k) {
      auto& x = v.staafbelX[g][k];
      auto& y = v.staafbelY[g][k];
      auto& z = v.staafbelZ[g][k];
      for (double* q : {&x.QlinksX, &x.QRechtsX, &y.QlinksY, &y.QRechtsY, &z.QlinksZ, &z.QRechtsZ})
        *q = lz_.Real();
      v.StaafBel3DGlobaal[g][k] = lz_.Int() == 1;
      lz_.RegelEinde();
    }
    r = lz_.Regel();
    // Older files have no shear-centre distances: the distances stay 0 and the line read
    // is the next label.
    if (IsLabel(r, "DistanceShearCenterToCenterOfGravity")) {
      for (std::size_t k = 0; k < Ix(n); ++k)
        Reals({&v.staafbelDCX[g][k], &v.staafbelDCY[g][k], &v.staafbelDCZ[g][k]});
      r = lz_.Regel();
    }
  }
}

void Lezer3D::PuntLasten(std::string& r) {
  const int c = C();
  m_.AantalPuntlasten3D.assign(Ix(c), {0, 0, 0});
  m_.Puntlasten3D.assign(Ix(c), {});
  lz_.Regel();  // column titles of the counts
  for (auto& a : m_.AantalPuntlasten3D) {
    for (int& x : a) x = lz_.Aantal();
    lz_.RegelEinde();
  }
  r = lz_.Regel();
  for (std::size_t g = 0; g < Ix(c); ++g)
    for (std::size_t d = 0; d < 3; ++d) {
      // r holds the direction label, read and not checked.
      auto& lijst = m_.Puntlasten3D[g][d];
      lijst.resize(Ix(m_.AantalPuntlasten3D[g][d]));
      lz_.Regel();  // column titles
      for (Puntlast3D& p : lijst) {
        p.StaafNr = lz_.Int();
        p.Plaats = lz_.Real();
        p.Grootte = lz_.Real();
        p.Globaal = lz_.Int() == 1;
        lz_.RegelEinde();
      }
      r = lz_.Regel();
      // Older files have no distances to the shear centre: they stay 0.
      if (IsLabel(r, "Distance to shear centre")) {
        for (Puntlast3D& p : lijst) p.AfstDC = lz_.RealRegel();
        r = lz_.Regel();
      }
      // The line with one blank that closes the direction.
      if (Trim(r).empty() && !lz_.Einde()) r = lz_.Regel();
    }
}

void Lezer3D::WillekeurigeBelastingen(std::string& r) {
  m_.WillekeurigeBelasting3DAanwezig = lz_.YNRegel();
  r = lz_.Regel();
  if (!m_.WillekeurigeBelasting3DAanwezig) return;
  const int c = C(), n = S();
  lz_.ControleerTabel(3.0 * 23.0 * c * n);
  m_.WillekeurigeBelastingen3D.assign(Ix(c), {});
  for (auto& geval : m_.WillekeurigeBelastingen3D)
    for (auto* lijst : {&geval.XRichting, &geval.YRichting, &geval.ZRichting})
      lijst->resize(Ix(n));
  for (auto& geval : m_.WillekeurigeBelastingen3D) {
    // r holds "BaseLoad no. " with the case number, read and not checked.
    lz_.Regel();  // "ArbitrayBeamLoadsAvailable"
    if (!lz_.YNRegel()) {
      r = lz_.Regel();
      continue;
    }
    for (std::size_t k = 0; k < Ix(n); ++k) {
      lz_.Regel();  // "Beam no. " and the bar number
      for (auto* lijst : {&geval.XRichting, &geval.YRichting, &geval.ZRichting}) {
        WilStaafBelTypN3D& w = (*lijst)[k];
        for (int i = 0; i < 20; ++i) w.Belasting[Ix(i)] = lz_.Real();
        w.Globaal = lz_.Int() == 1;
        lz_.RegelEinde();
      }
    }
    r = lz_.Regel();
    // Older files have no distances to the shear centre: they stay 0.
    if (IsLabel(r, "Beam no. Dist. SC--Xaxis  SC--Yaxis  SC--Zaxis")) {
      for (std::size_t k = 0; k < Ix(n); ++k)
        Reals({&geval.XRichting[k].AfstDC, &geval.YRichting[k].AfstDC, &geval.ZRichting[k].AfstDC});
      r = lz_.Regel();
    }
  }
}

// ---- 14-16. Spring-supported nodes, bedding, lattice -------------------------------------

void Lezer3D::VerendeKnopen() {
  LeesSectie(lz_, [&](std::string& r) {
    if (!IsLabel(r, "NumberOfSpringSupportedNodes")) return;
    const int aantal = AantalRegel();
    m_.AantalVerendeKnopen = aantal;
    if (aantal > 0) {
      VerendeKnopenTyp& v = m_.VerendeKnopen;
      v.KnNr.resize(Ix(aantal) + 1);
      v.Veerstijfh.resize(Ix(aantal) + 1);
      lz_.Regel();  // column titles
      for (int k = 1; k <= aantal; ++k) {
        v.KnNr[Ix(k)] = lz_.Int();
        auto& s = v.Veerstijfh[Ix(k)];
        Reals({&s[1], &s[2], &s[3], &s[4], &s[5], &s[6]});
      }
    }
    r = lz_.Regel();
  });
}

void Lezer3D::Bedding() {
  LeesSectie(lz_, [&](std::string& r) {
    if (!IsLabel(r, "NumberSpringSupportedBeams")) return;
    const int aantal = AantalRegel();
    m_.AantalBeddingStaven = aantal;
    if (aantal > 0) {
      BeddingConstant& b = m_.Bedding;
      b.BeddingStaafNr.resize(Ix(aantal));
      Rijen(b.BeddingGrootte, aantal, 3);
      lz_.Regel();  // column titles
      for (int k = 0; k < aantal; ++k) {
        b.BeddingStaafNr[Ix(k)] = lz_.Int();
        Reals({&b.BeddingGrootte[Ix(k)][1], &b.BeddingGrootte[Ix(k)][2]});
      }
    }
    r = lz_.Regel();
  });
}

void Lezer3D::GrafischeInstelling() {
  LeesSectie(lz_, [&](std::string& r) {
    if (!IsLabel(r, "GraphicalLattice")) return;
    for (int& x : m_.RasterLijnen) x = lz_.Int();
    lz_.RegelEinde();
    r = lz_.Regel();
  });
}

}  // namespace

bool LeesInvoer3D(Model& model, const std::string& bestand, bool& leesFout,
                  Instellingen& instellingen, Sessie& sessie, Shell& shell) {
  const int taal = instellingen.TaalOffset;
  leesFout = false;

  struct Bezig {
    Shell& s;
    explicit Bezig(Shell& sh) : s(sh) { s.BezigCursor(true); }
    ~Bezig() { s.BezigCursor(false); }
  } bezig(shell);

  // 1. The whole file is read before anything changes: a file that cannot be opened
  //    leaves the model, the data file and the default folder as they were. No folder
  //    is made: a file in a missing folder cannot be found.
  std::string bytes;
  try {
    bytes = ReadFileBytes(bestand);
  } catch (const std::exception&) {
    if (NaamDeel(bestand) != "SafetyStore.k3i") {
      if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
      shell.Fout(TResourceLocalizer::Tekst(taal, 1443));
    }
    leesFout = true;
    return false;
  }

  // 2. From here the file replaces the model, as far as it can be read. A 3D file puts
  //    the program in 3D mode unless it says otherwise.
  const std::string map = MapDeel(bestand);
  if (!map.empty()) instellingen.DefaultDirectory = map;
  NieuwProbleemGegevens(model, instellingen);
  model.ProgrammaModus = "Kalvo3D";
  model.SpanningsControleEC5 = false;
  model.SpanningsControleElastisch = true;
  model.StatischeBerekening3D = true;
  sessie.Orientatie3DBewaard = false;

  std::exception_ptr fout;
  try {
    Lezer lezer(Cp1252ToUtf8(bytes));
    Lezer3D lezer3D(model, lezer, instellingen, shell);
    lezer3D.Lees();
    if (lezer3D.WeergaveGelezen()) sessie.Plot3DOpnieuwSchalen = sessie.Orientatie3DBewaard = true;

    // 3. A changed view direction turns the third axis the other way in the 3D plots.
    if (model.KijkrichtingGewijzigd) {
      instellingen.NormaleRichtingAssen[2] = false;
      SchrijfWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", false);
    }
    // 4. The model's units become the user's setting.
    instellingen.Eenheden = model.Eenheden;
    SchrijfEenheden(instellingen);
  } catch (...) {
    fout = std::current_exception();
  }

  // 5. Final steps, after a full read and after one that stopped early.
  sessie.InvoerGewijzigd = false;
  sessie.Databestand = bestand;
  sessie.GoedeCoordinaten = true;

  if (fout) {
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
