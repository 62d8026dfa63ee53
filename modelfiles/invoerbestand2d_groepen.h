#pragma once
// The labels and one-member groups of the 2D model file (".kvi"), in the order the file
// holds them. The writer (invoerbestand2d.cpp) and the reader (invoerbestand2d_lezen.cpp)
// both take them from here; what both formats write alike is in invoerbestand.h.

#include <string_view>
#include <vector>

#include "modelfiles/invoerbestand.h"

namespace modelbestand::kvi {

// ---- Sections only the 2D file has ------------------------------------------------------

inline constexpr std::string_view SectieMassas = "&ConcentratedMasses";
inline constexpr std::string_view SectieKoppelingen = "&Tyings";
inline constexpr std::string_view SectieInvloedslijnen = "&InfluenceLines";
inline constexpr std::string_view SectieSchijvenGeometrie = "&ShearWallsGeometry";
inline constexpr std::string_view SectieSchijvenOpleggingen = "&ShearWallsSupports";
inline constexpr std::string_view SectieSchijvenEigenschappen = "&ShearWallsProperties";
inline constexpr std::string_view SectieVoorspanning = "&Prestress present";

// ---- &SetUps ------------------------------------------------------------------------------

inline constexpr Groep StatischeBerekening =
    YNGroep("  StaticalCalculation", "   ", [](auto& m) -> auto& { return m.StatischeBerekening; }, " ");
inline constexpr Groep GeometrischNietLineair = YNGroep(
    "  GeometricNonLinearCalculation", "   ", [](auto& m) -> auto& { return m.GeometrischNietLineair2D; });
inline constexpr Groep Raster = RijGroep(
    "  GraphicsRastercoordinates",
    "   MinXCoordRaster         MaxXCoordRaster         MinYCoordRaster         MaxYCoordRaster"
    "         StepXRaster             StepYRaster             SnapSize",
    "   ", [](auto& m) {
      return std::vector{&m.MinXCoordRaster, &m.MaxXCoordRaster, &m.MinYCoordRaster, &m.MaxYCoordRaster,
                         &m.StepXRaster,     &m.StepYRaster,     &m.SnapGrootte};
    });

// ---- &BeamProperties ------------------------------------------------------------------------

inline constexpr Groep Algemeen[] = {
    KopGroep("  General"),
    EigenGewicht,
    RGroep("   AngleGravity", "   ", [](auto& m) -> auto& { return m.ZwaartekrachtHoek; }),
};
inline constexpr std::string_view LabelBeschrijvingen = "   Description";
inline constexpr Groep Spanningen = KopGroep("  Stresses");
/// The switch, then the section moduli and stress limits of every bar.
inline constexpr Groep SpanningsBerekening =
    YNGroep("   StressCalculation", "    ", [](auto& m) -> auto& { return m.SpanningsBerekening2D; });
inline constexpr std::string_view LabelWpWe = "  Wp/We";
inline constexpr Groep KnikControleEC3 =
    YNGroep("   BucklingCheck Eurocode3", "    ", [](auto& m) -> auto& { return m.KnikControleEC3; });
inline constexpr std::string_view LabelKnikFactoren =
    "   InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor OutOfPlaneMomentOfInertia";

// Eurocode 3 per bar (after the factors of invoerbestand.h).
inline constexpr std::string_view VraagEC3Rechthoek = "  Is this rectangular section (Y/N)";
inline constexpr std::string_view VraagEC3U = "  Is this U_shaped section (Y/N)";

// Timber.
inline constexpr std::string_view TitelHoutSoort =
    "   Beam no. Solid timber_Glued laminated timber_LVL, plywood, OSB_Particleboards_"
    "Fibreboards, hard_Fibreboards, medium_Fibreboards, MDF_Fibreboards, soft Rectangular "
    "section Hardwood TorsionMoment";

// Design option (after its head in invoerbestand.h).
inline constexpr std::string_view LabelOntwerpHout = "Moment of inertia OUT of plane   Torsion moment of inertia";

// Reinforced concrete.
inline constexpr Groep Wapening[] = {
    KopGroep("  ReinforcementConcrete"),
    YNGroep("   ReinforcementCalculation", "    ", [](auto& m) -> auto& { return m.WapeningsBerekening2D; }),
};
/// The switch, then the concrete data of every bar when reinforcement is calculated.
inline constexpr Groep MomentVerschuiving =
    YNGroep(LabelMomentVerschuiving, "    ", [](auto& m) -> auto& { return m.MomentVerschuiving2D; });
inline constexpr Groep BetonFactorenKop[] = {
    KopGroep("   MaterialFactors Reinforced Concrete"),
    YNGroep("   AccordingToEuroCode", "    ", [](auto& m) -> auto& { return m.MateriaalfactorenEurocode; }),
};
inline constexpr Groep MateriaalfactorenEC =
    RijGroep(LabelMateriaalfactorenEC, TitelMateriaalfactorenEC, "    ", [](auto& m) {
      return std::vector{&m.MateriaalfactorEC1, &m.MateriaalfactorEC2, &m.MateriaalfactorEC3,
                         &m.MateriaalfactorEC4, &m.MateriaalfactorEC5, &m.MateriaalfactorEC6};
    });
inline constexpr Groep VolgensNEN =
    YNGroep("   AccordingToDutchCode", "    ", [](auto& m) -> auto& { return m.MateriaalfactorenNEN; });
inline constexpr Groep MateriaalfactorenNEN = RijGroep(
    "   MaterialFactors",
    "    Const1                  Const2                  Const3                  Const4      "
    "            Const5                  Const6                  Const7",
    "    ", [](auto& m) {
      return std::vector{&m.MateriaalfactorNEN1, &m.MateriaalfactorNEN2, &m.MateriaalfactorNEN3,
                         &m.MateriaalfactorNEN4, &m.MateriaalfactorNEN5, &m.MateriaalfactorNEN6,
                         &m.MateriaalfactorNEN7};
    });
inline constexpr Groep HoekenWapening =
    RijGroep(LabelHoekenWapening, TitelHoekenWapening, "    ",
             [](auto& m) { return std::vector{&m.HoekDwarskrachtWapening, &m.HoekDrukdiagonaal}; });

// Plastic hinges.
inline constexpr Groep Plastisch[] = {
    KopGroep("  PlasticHinges"),
    YNGroep("   PlasticConnectionsOnly", "    ", [](auto& m) -> auto& { return m.AlleenPlastischeAansluitingen; }),
    YNGroep("   NormalForceDependent", "    ",
            [](auto& m) -> auto& { return m.NormaalkrachtAfhankelijkeScharnieren; }),
};
/// The switch, then the plastic moments and forces of every bar when it is on.
inline constexpr Groep PlastischeScharnieren =
    YNGroep("   PlasticHingesCalculation", "    ", [](auto& m) -> auto& { return m.PlastischeScharnierenBerekenen; });
inline constexpr std::string_view LabelDraad = "  ThreadLikeBeams";

// ---- &Supports/PrescribedDisplacements ------------------------------------------------------

inline constexpr std::string_view LabelRolOplegging = "  IsThisNodeRollSupport";
inline constexpr std::string_view LabelOpleggingWaarden = "  SupportsValues";

// ---- &NodalLoads, &BeamLoads ----------------------------------------------------------------

/// Opens the lines of one base case.
inline constexpr std::string_view LabelBasisBelasting = "  BaseLoad";
inline constexpr std::string_view LabelBelastingAantallen = "  Number of types of beam loads present";
inline constexpr std::string_view LabelMomentBelastingen = "  MomentLoads per baseload";
inline constexpr std::string_view LabelDriehoekBelastingen = "  TriangularLoads per baseload";
inline constexpr std::string_view LabelDriehoekGlobaal = "  AngleGlobal (Y/N)";
inline constexpr std::string_view LabelPuntBelastingen = "  PointLoads per baseload";
inline constexpr std::string_view LabelVerdeeldeBelastingen = "  DistributedLoads per baseload";
inline constexpr std::string_view LabelBlokBelastingen = "  BlockLoads per baseload";
inline constexpr std::string_view LabelTemperatuurBelastingen = "  TemperatureLoads per baseload";
inline constexpr Groep WillekeurigeBelastingen = KopGroep("  ArbitraryBeamLoads");
inline constexpr std::string_view LabelWillekeurigAanwezig = "  ArbitraryBeamLoads present per baseload";
/// After the arbitrary loads: the rows of cases whose present flag is off but whose rows
/// still hold values, kept for when the loads are switched on again. A reader that does
/// not know the label passes its lines over up to "&End" (no line of it is a label of the
/// section), so such a file still opens there, without those rows.
inline constexpr std::string_view LabelWillekeurigBewaard = "  ArbitraryBeamLoads kept while not present per baseload";

// ---- &SpringSupportedNodes, &SpringSupportedBeams ---------------------------------------------

inline constexpr Groep AantalVeren =
    AantalGroep("  NumberOfSprings", "   ", [](auto& m) -> auto& { return m.AantalVerendeKnopen; });
inline constexpr std::string_view LabelLineaireVeren = "  LinearProperties";
inline constexpr Groep PlastischeVeren =
    YNGroep("  PlasticPropertiesPresent", "   ", [](auto& m) -> auto& { return m.VerendeKnopen.PlastischeVeren; });
inline constexpr std::string_view LabelPlastischeVeren = "  PlasticProperties";
inline constexpr Groep AantalBeddingStaven =
    AantalGroep("  NumberOfBeamsWithSprings", "   ", [](auto& m) -> auto& { return m.AantalBeddingStaven; });
inline constexpr std::string_view LabelBedding = "  Beam no.  Size";

// ---- &Tyings, &InfluenceLines -----------------------------------------------------------------

inline constexpr std::string_view LabelAantalKoppelingen = "  NumberOfTyedNodes";
inline constexpr std::string_view LabelKoppelKnopen = "  IndepentNode    DepentNode";
inline constexpr std::string_view LabelKoppelVector = "Vector C";
inline constexpr Groep AantalInvloedslijnen =
    AantalGroep("  NumberOfInfluenceLines", "   ", [](auto& m) -> auto& { return m.AantalInvloedslijnen; });
inline constexpr std::string_view LabelInvloedslijnen = "  Beam No.  Place";
inline constexpr Groep AantalLastStelsels =
    AantalGroep("   NumberOfLoadSystems", "    ", [](auto& m) -> auto& { return m.AantalLastStelsels; });
inline constexpr std::string_view LabelLastStelsels = "   Place                      Size";
inline constexpr Groep OmgekeerdeLooprichting =
    YNGroep("  ReversedWalkingDirection", "   ", [](auto& m) -> auto& { return m.OmgekeerdeLooprichting; });

// ---- Shear walls ----------------------------------------------------------------------------

inline constexpr Groep SchijvenBerekenen =
    YNGroep("  CalculateShearWalls", "   ", [](auto& m) -> auto& { return m.SchijvenBerekenen; });
inline constexpr Groep AantalSchijven =
    AantalGroep("  NumberOfShearWalls", "   ", [](auto& m) -> auto& { return m.AantalSchijven; });
inline constexpr std::string_view LabelSchijfPunten = "  NumberOfPolynomalPoints  PolynomalPoints";
inline constexpr std::string_view LabelGaten = "  HolesInTheWalls";
inline constexpr std::string_view LabelNetFijnheid = "  MeshGenerationCoarsenessShearWall";
inline constexpr std::string_view LabelAantalGaten = "   ShearWall_NumberOfHoles";
inline constexpr std::string_view LabelGatPunten = "   NumberOfHolePoints   HolePoints";
inline constexpr std::string_view LabelNetAanStaven = "  MeshConnectedToBeams";
inline constexpr std::string_view LabelSchijf = "  ShearWall";
inline constexpr std::string_view LabelSchijfEigenschappen =
    "  Thickness               E-modulus               Poisson                 Density";
inline constexpr Groep SchijvenVlakspanning = YNGroep(
    "  Behaviour perpendicular to shearwalls; plane stress", "   ",
    [](auto& m) -> auto& { return m.SchijvenVlakspanning; });

// ---- &Prestress present (read by position; these labels are checked) ----------------------

inline constexpr std::string_view LabelVoorspanNormaalKracht = "Normal force caused by prestressing";
inline constexpr std::string_view LabelVoorspanFactoren = "Partial factor";

}  // namespace modelbestand::kvi
