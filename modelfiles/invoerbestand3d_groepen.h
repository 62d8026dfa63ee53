#pragma once
// The labels and one-member groups of the 3D model file (".k3i"), in the order the file
// holds them. The writer (invoerbestand3d.cpp) and the reader (invoerbestand3d_lezen.cpp)
// both take them from here; what both formats write alike is in invoerbestand.h.

#include <string_view>
#include <vector>

#include "modelfiles/invoerbestand.h"

namespace modelbestand::k3i {

// ---- Sections only the 3D file has ------------------------------------------------------

inline constexpr std::string_view SectiePlotLayout = "&SetUpsPlotLayout";
inline constexpr std::string_view SectieAardbeving = "&EarthQuake_data";
inline constexpr std::string_view SectieGrafisch = "&Graphical Setup";

// ---- &SetUpsPlotLayout (read by position up to this group, which older files lack) ------------

inline constexpr Groep SchaalDoorsnedeHoogte =
    RGroep("Scale Section Height", "", [](auto& m) -> auto& { return m.PlotLayout3D.SchaalDoorsnedeHoogte; });

// ---- &EarthQuake_data (the groups may stand in any order) -------------------------------------

inline constexpr Groep Aardbeving[] = {
    BGroep("  SwitchedON", "", [](auto& m) -> auto& { return m.Aardbeving.Ingeschakeld; }),
    ByteGroep("  Spectrum_Type", "", [](auto& m) -> auto& { return m.Aardbeving.SpectrumType; }),
    TekenGroep("  Ground_Type", "", [](auto& m) -> auto& { return m.Aardbeving.BodemType; }, 'A'),
    RGroep("  Behaviour_factor", "", [](auto& m) -> auto& { return m.Aardbeving.GedragsFactor; }),
    RGroep("  Importance_factor", "", [](auto& m) -> auto& { return m.Aardbeving.ImportanceFactor; }),
    RGroep("  Peak_acceleration", "", [](auto& m) -> auto& { return m.Aardbeving.PiekVersnelling_agR; }),
    RGroep("  Lower_Bound_Value", "", [](auto& m) -> auto& { return m.Aardbeving.OnderGrensFactor; }),
    IntGroep("  Number_Eigenmodus", "", [](auto& m) -> auto& { return m.Aardbeving.AantalEigenModes; }),
    IntGroep("  Max_Number_Eigenfrequencies", "",
             [](auto& m) -> auto& { return m.Aardbeving.MaxAantalEigenFrequenties; }),
    BGroep("  Extended_output", "", [](auto& m) -> auto& { return m.Aardbeving.UitgebreideUitvoer; }),
    RijGroep("User defined parameters Type 1 elastic response spectra", {}, "",
             [](auto& m) { return Adressen(m.Aardbeving.SpectrumType1); }, 4),
    RijGroep("User defined parameters Type 2 elastic response spectra", {}, "",
             [](auto& m) { return Adressen(m.Aardbeving.SpectrumType2); }, 4),
};

// ---- &SetUps (after the counts and the units of invoerbestand.h) ------------------------------

inline constexpr Groep Instellingen[] = {
    YNGroep("  ViewDirectionChanged", "   ", [](auto& m) -> auto& { return m.KijkrichtingGewijzigd; }),
    TekstGroep("  WhichFrameMode", "   ", [](auto& m) -> auto& { return m.ProgrammaModus; }),
    BGroep("  Statical calculation", "   ", [](auto& m) -> auto& { return m.StatischeBerekening3D; }),
};
inline constexpr Groep GeometrischNietLineair =
    BGroep("  Geometric non linear", "   ", [](auto& m) -> auto& { return m.GeometrischNietLineair3D; });

// ---- &BeamProperties --------------------------------------------------------------------------

inline constexpr std::string_view LabelMateriaal = "  MaterialProperties";
/// Read by position after "MaterialProperties": every label line is skipped unchecked.
inline constexpr Groep Materiaal[] = {
    YNGroep("   PositiveDirectionGravity", "    ", [](auto& m) -> auto& { return m.ZwaartekrachtPositief; }),
    EigenGewicht,
    LetterGroep("   DirectionGravity", "    ", [](auto& m) -> auto& { return m.ZwaartekrachtRichting; }, 'Z'),
    KopGroep("  BeamDescriptions"),
};
/// A switch that the writer computes (some bar has a description), then the descriptions.
inline constexpr std::string_view LabelBeschrijvingenAanwezig = "  DescriptionsAvailable";

inline constexpr Groep Geometrie = KopGroep("  GeometricalProperties");
/// The title of the section properties, with and without the polar moment (files written
/// before the polar moment was added hold six values per bar).
inline constexpr std::string_view TitelDoorsnede =
    "   Area                    Ixx                      Iyy                    Hwarping     "
    "           Izz                     Beta      Ipolar";
inline constexpr std::string_view TitelDoorsnedeZonderIpolar =
    "Area                    Ixx                      Iyy                    Hwarping"
    "                Izz                     Beta";

inline constexpr Groep Spanningen1[] = {
    KopGroep("  Stresses(1)"),
    YNGroep("  StressesCalculation", "    ", [](auto& m) -> auto& { return m.SpanningsBerekening3D; }),
    KopGroep("   ModulusY-Axis(above)    ModulusY-Axis(under)    ModulusZ-Axis(above)    "
             "ModulusZ-Axis(under)    TorsionModules"),
};
inline constexpr Groep Spanningen2[] = {
    KopGroep("  Stresses(2)"),
    KopGroep("   MaxTensionStress        MaxCompressionStress"),
};
/// A switch that the writer computes (some value of the table is not 0), then the table.
inline constexpr std::string_view LabelWaardenAanwezig = "  ModulusAvailable";
inline constexpr std::string_view LabelVerhoudingen = "  Ratio_Modulus_Plastic/Elastic_Available";

// Eurocode 3 per bar (after the factors of invoerbestand.h).
inline constexpr std::string_view LabelEC3Maten =
    "  Extra properties: SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot";
inline constexpr std::string_view VraagEC3Rechthoek = "  Is this Rectangular_massive section (Y/N)";
inline constexpr std::string_view VraagEC3U = "  Is this Type U_shaped section (Y/N)";
inline constexpr std::string_view LabelEC3UCentra = "   Center of gravity and shear force center";

inline constexpr std::string_view LabelAndersGevormd = "  Is this non-determined Type section (Y/N)";
inline constexpr Groep Knikcontroles[] = {
    YNGroep("   BucklingCheck", "    ", [](auto& m) -> auto& { return m.KnikControleEC3; }),
    YNGroep("   BucklingCheck Eigenvalues", "    ", [](auto& m) -> auto& { return m.KnikEigenwaardenBerekenen; }),
};
inline constexpr std::string_view LabelKnikFactoren = "   InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor";

// Timber.
inline constexpr std::string_view TitelHoutSoort =
    "   Beam no. Solid timber_Glued laminated timber_LVL, plywood, OSB_Particleboards_"
    "Fibreboards, hard_Fibreboards, medium_Fibreboards, MDF_Fibreboards, soft "
    "RectangularSection, Hardwood EffLength";

// Reinforced concrete: the switches, then (when on) all bars on one line and the factors.
inline constexpr Groep Wapening[] = {
    YNGroep("   Reinforcement data available", "    ", [](auto& m) -> auto& { return m.Wapening3DAanwezig; }),
    YNGroep(LabelMomentVerschuiving, "    ", [](auto& m) -> auto& { return m.MomentVerschuiving3D; }),
};
inline constexpr std::string_view TitelBeton =
    "Width  CoverLeft  CoverRight  Height  CoverTop  CoverBottom  ConcreteStrength  "
    "Reinforcementstrength";
inline constexpr Groep BetonFactoren[] = {
    KopGroep(LabelMateriaalfactorenEC),
    RijGroep(TitelMateriaalfactorenEC, {}, "    ", [](auto& m) {
      return std::vector{&m.MateriaalfactorEC1, &m.MateriaalfactorEC2, &m.MateriaalfactorEC3,
                         &m.MateriaalfactorEC4, &m.MateriaalfactorEC5, &m.MateriaalfactorEC6};
    }),
    KopGroep(LabelHoekenWapening),
    RijGroep(TitelHoekenWapening, {}, "    ",
             [](auto& m) { return std::vector{&m.HoekDwarskrachtWapening, &m.HoekDrukdiagonaal}; }),
};

// Design option (after its head in invoerbestand.h).
inline constexpr std::string_view TitelOntwerpEigenschappen =
    "  Area    Ixx  H   Iyy  Izz  WyAbove  WyUnder  WzAbove  WzUnder WTorsion WyPlast_Elast "
    "WzPlast_Elast Active";

// Shear deformation and masses.
inline constexpr Groep Dwarskracht[] = {
    KopGroep(LabelDwarskracht),
    YNGroep("   ShearDeformationCalculation", "    ", [](auto& m) -> auto& { return m.DwarskrachtVervorming3D; }),
    KopGroep("   ShapeFactorY-axis       ShapeFactorZ-axis"),
};
inline constexpr std::string_view LabelMassas = "  Mass    Inertia X-axis   Inertia Y-axis   Inertia Z-axis";

// ---- &BeamLoads -------------------------------------------------------------------------------

inline constexpr std::string_view LabelVerdeeldeBelastingen = " DistributedLoads";
inline constexpr std::string_view LabelVerdeeldAfstanden = "  DistanceShearCenterToCenterOfGravity";
inline constexpr std::string_view LabelPuntLasten = " PointLoads";
inline constexpr std::string_view LabelPuntAfstanden = "  Distance to shear centre";
inline constexpr Groep Temperatuur = KopGroep(" TemperatureLoads");
/// The switch, then the temperature loads of every case when it is on.
inline constexpr Groep TemperatuurAanwezig = YNGroep(
    "  TemperatureLoadsEntered", "   ", [](auto& m) -> auto& { return m.TemperatuurBelasting3DAanwezig; });
inline constexpr Groep Willekeurig = KopGroep(" ArbitrayBeamLoads");
/// The switch, then the arbitrary loads of every case when it is on.
inline constexpr Groep WillekeurigAanwezig = YNGroep(
    "  ArbitrayBeamLoadsEntered", "   ", [](auto& m) -> auto& { return m.WillekeurigeBelasting3DAanwezig; });
inline constexpr std::string_view LabelWillekeurigAfstanden = "   Beam no. Dist. SC--Xaxis  SC--Yaxis  SC--Zaxis";

// ---- &SpringSupportedNodes, &SpringSupportedBeams, &Graphical Setup ------------------------

/// The count, then (when not 0) the springs.
inline constexpr Groep AantalVeren = AantalGroep("  NumberOfSpringSupportedNodes", "   ",
                                                 [](auto& m) -> auto& { return m.AantalVerendeKnopen; });
/// The count, then (when not 0) the bedded bars.
inline constexpr Groep AantalBeddingStaven = AantalGroep(
    "  NumberSpringSupportedBeams", "   ", [](auto& m) -> auto& { return m.AantalBeddingStaven; });
inline constexpr std::string_view LabelRaster = "  GraphicalLattice";

}  // namespace modelbestand::k3i
