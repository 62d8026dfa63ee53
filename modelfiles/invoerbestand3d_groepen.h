#pragma once
// The labels, one-member groups and tables of a row per node, bar or entry of the 3D model
// file (".k3i"), in the order the file holds them. The writer (invoerbestand3d.cpp) and the
// reader (invoerbestand3d_lezen.cpp) both take them from here; what both formats write alike
// is in invoerbestand.h.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/modeltabellen.h"
#include "model/staaflastsoort3d.h"
#include "modelfiles/invoerbestand.h"

namespace modelbestand::k3i {

// ---- Sizing of the tables the reader fills row by row --------------------------------------

/// The section rows of the bars, when a group of them comes before the one that sizes them.
inline void MaatSE3D(Model& m, int n) {
  if (n > 0 && m.StEig.SE.size() < Ix(n)) Rijen(m.StEig.SE, n, AantalKolommenSE3D);
}
/// Column k of the section row at index i.
template <SE3D K>
constexpr Kolom SEKolom3D() {
  return Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) {
    return (Cel(m.StEig.SE, i, static_cast<std::size_t>(K)));
  });
}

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
/// The frame mode among them: the 3D file holds "Kalvo3D" there, and the reader takes no other.
inline constexpr const Groep& Programmamodus = Instellingen[1];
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

/// After the descriptions: the density and moduli of every bar.
inline constexpr auto KolommenMateriaal =
    Kolommen(SEKolom3D<SE3D::Dichtheid>(), SEKolom3D<SE3D::E>(), SEKolom3D<SE3D::G>());
inline constexpr TabelGroep Dichtheden{.titel = "   SpecificDensity         E-modulus               E/2/(1+pois)",
                                       .regel = "   {} {} {}",
                                       .kolommen = KolommenMateriaal,
                                       .aantal = PerStaaf,
                                       .maat = MaatSE3D,
                                       .titelNaam = "density, modulus, shear modulus titles",
                                       .tabel = "StEig.SE"};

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
inline constexpr auto KolommenWeerstandsMomenten =
    Kols<5>(Veldvorm::R,
            [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (Cel(m.StEig.WeerstandsMom3D, i, j)); });
inline constexpr TabelGroep WeerstandsMomenten{.regel = "   {} {} {} {} {}",
                                               .kolommen = KolommenWeerstandsMomenten,
                                               .aantal = PerStaaf,
                                               .tabel = "StEig.WeerstandsMom3D"};
inline constexpr auto KolommenSpanningsGrenzen =
    Kols<2>(Veldvorm::R,
            [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (Cel(m.StEig.MaxMinSpanningen3D, i, j)); });
inline constexpr TabelGroep SpanningsGrenzen{
    .regel = "   {} {}", .kolommen = KolommenSpanningsGrenzen, .aantal = PerStaaf, .tabel = "StEig.MaxMinSpanningen3D"};
inline constexpr std::string_view LabelVerhoudingen = "  Ratio_Modulus_Plastic/Elastic_Available";
/// A ratio given for one axis only holds for the other as well.
inline constexpr auto KolommenVerhoudingen = Kolommen(SEKolom3D<SE3D::WpWeY>(), SEKolom3D<SE3D::WpWeZ>());
inline constexpr TabelGroep Verhoudingen{.regel = "   {} {}",
                                         .kolommen = KolommenVerhoudingen,
                                         .aantal = PerStaaf,
                                         .maat = MaatSE3D,
                                         .naRij =
                                             [](Model& m, std::size_t i) {
                                               double& y = m.StEig.SE[i][static_cast<std::size_t>(SE3D::WpWeY)];
                                               double& z = m.StEig.SE[i][static_cast<std::size_t>(SE3D::WpWeZ)];
                                               if (y == 0 && z != 0) y = z;
                                               if (z == 0 && y != 0) z = y;
                                             },
                                         .tabel = "StEig.SE"};

// Eurocode 3 per bar (after the factors of invoerbestand.h).
inline constexpr std::string_view LabelEC3Maten =
    "  Extra properties: SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot";
inline constexpr std::string_view VraagEC3Rechthoek = "  Is this Rectangular_massive section (Y/N)";
inline constexpr std::string_view VraagEC3U = "  Is this Type U_shaped section (Y/N)";
inline constexpr std::string_view LabelEC3UCentra = "   Center of gravity and shear force center";

/// The shapes of a bar's Eurocode 3 data; a U section is followed by its centre of gravity
/// and shear centre.
inline constexpr DoorsnedeVorm<TStEig> EC3Vormen[] = {
    {.vraag = VraagEC3Rechthoek, .voorSchakelaar = "    ", .schakelaar = &TStEig::EC3RechthoekigeDoorsnede,
     .maten = {&TStEig::BreedteEC3RechthoekigeDoorsnede, &TStEig::HoogteEC3RechthoekigeDoorsnede}},
    EC3IofH,
    // A hollow section says whether it is hot-finished, as in the 2D file: its buckling
    // curve depends on it.
    EC3HolRechthoek,
    EC3CirkelHol,
    {.vraag = VraagEC3U, .voorSchakelaar = "    ", .schakelaar = &TStEig::EC3UVormigeDoorsnede,
     .maten = {&TStEig::BreedteEC3UVormigeDoorsnede, &TStEig::HoogteEC3UVormigeDoorsnede,
               &TStEig::EC3UVormigeDoorsnedeDikteLijf, &TStEig::EC3UVormigeDoorsnedeDikteFlens,
               &TStEig::EC3UVormigeDoorsnedeStraal},
     .naLabel = LabelEC3UCentra,
     .naMaten = {&TStEig::EC3UYs, &TStEig::EC3UYm}},
};

/// The shapes asked in turn for a design section; the first that applies ends the chain.
inline constexpr DoorsnedeVorm<TOntwerpOptie> OntwerpVormen[] = {
    OntwerpIofH, OntwerpHolRechthoek, OntwerpRechthoek, OntwerpCirkelHol, OntwerpU,
};

inline constexpr std::string_view LabelAndersGevormd = "  Is this non-determined Type section (Y/N)";
/// Sized before its label is looked for: without the group no bar is of another shape.
inline constexpr Kolom KolomAndersGevormd =
    Kol(Veldvorm::YNRegel, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.AndersGevormdType[i]); });
inline constexpr TabelGroep AndersGevormd{.label = LabelAndersGevormd,
                                          .regel = "    {}",
                                          .kolommen = {&KolomAndersGevormd, 1},
                                          .aantal = PerStaaf,
                                          .tabel = "StEig.AndersGevormdType"};
inline constexpr Groep Knikcontroles[] = {
    YNGroep("   BucklingCheck", "    ", [](auto& m) -> auto& { return m.KnikControleEC3; }),
    YNGroep("   BucklingCheck Eigenvalues", "    ", [](auto& m) -> auto& { return m.KnikEigenwaardenBerekenen; }),
};
inline constexpr std::string_view LabelKnikFactoren = "   InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor";
/// The buckling length ratios of every bar, and the mark of those the program filled in by
/// default.
inline constexpr TabelGroep KnikFactoren{
    .label = LabelKnikFactoren,
    .regel = "{} {}",
    .kolommen = KolommenKnikVerhoudingen,
    .aantal = PerStaaf,
    .maat =
        [](Model& m, int n) {
          TKnikEnKip2D& kk = m.KnikEnKip2D;
          kk.KnikInVlakVerhouding.resize(Ix(n));
          kk.KnikUitVlakVerhouding.resize(Ix(n));
          kk.KnikInVlakStandaard.assign(Ix(n), false);
          kk.KnikUitVlakStandaard.assign(Ix(n), false);
        },
    .merk = KnikVerhoudingMerk,
    .leesMerk = LeesKnikVerhoudingMerk,
    .tabel = "KnikEnKip2D.KnikInVlakVerhouding"};

// Timber.
inline constexpr std::string_view TitelHoutSoort =
    "   Beam no. Solid timber_Glued laminated timber_LVL, plywood, OSB_Particleboards_"
    "Fibreboards, hard_Fibreboards, medium_Fibreboards, MDF_Fibreboards, soft "
    "RectangularSection, Hardwood EffLength";
// The timber tables stand under their titles, which the reader takes for their labels; the
// number at the start of a row is not read.
inline constexpr auto KolommenHoutSoort = Kolommen(
    RijNummer,
    KolommenHoutMateriaal,
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.HoutMateriaalfactorWaarde[i]); }),
    Kol(Veldvorm::B,
        [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.RechtHoekigeHoutDoorsnede[i]); }),
    Kol(Veldvorm::B, [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.HardHout[i]); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.L_effVerhKnik[i]); }));
inline constexpr TabelGroep HoutSoort{.label = TitelHoutSoort,
                                      .regel = "    {} {} {} {} {} {} {} {} {} {} {} {} {} {}",
                                      .kolommen = KolommenHoutSoort,
                                      .aantal = PerStaaf,
                                      .maat =
                                          [](Model& m, int n) {
                                            m.StEig.HoutMateriaalfactor.resize(Ix(n));
                                            m.StEig.HoutMateriaalfactorWaarde.resize(Ix(n));
                                            m.KnikEnKip2D.RechtHoekigeHoutDoorsnede.resize(Ix(n));
                                            m.KnikEnKip2D.HardHout.resize(Ix(n));
                                            m.KnikEnKip2D.L_effVerhKnik.resize(Ix(n));
                                          },
                                      .tabel = "StEig.HoutMateriaalfactor"};
inline constexpr TabelGroep HoutKlassen{.label = TitelHoutKlassen,
                                        .regel = "    {} {} {} {} ",
                                        .kolommen = KolommenHoutKlassen,
                                        .aantal = PerStaaf,
                                        .maat = [](Model& m, int n) { m.StEig.HoutServiceKlasse.resize(Ix(n)); },
                                        .tabel = "StEig.HoutServiceKlasse"};
/// The earthquake load case, when on, has a row of its own after the base cases.
inline constexpr TabelGroep HoutDuur{
    .label = TitelHoutDuur,
    .regel = "    {} {} {} {} {} {} ",
    .kolommen = KolommenHoutDuur,
    .aantal = [](const Model& m) { return m.AantalBasisBelastingen + (m.Aardbeving.Ingeschakeld ? 1 : 0); },
    .maat = [](Model& m, int n) { m.StEig.HoutBelastingduurKlasse.resize(Ix(n)); },
    .tabel = "StEig.HoutBelastingduurKlasse"};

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
/// Design section k at index k.
inline constexpr auto KolommenOntwerpSecties = Kolommen(
    Kols<12>(
        Veldvorm::R,
        [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (Cel(m.OntwerpOptie.Eigenschappen3D, i, j)); }),
    Kol(Veldvorm::B, [](auto& m, std::size_t i) -> decltype(auto) { return (m.OntwerpOptie.Actief[i]); }));
inline constexpr TabelGroep OntwerpSecties{.label = TitelOntwerpEigenschappen,
                                           .regel = "   {} {} {} {} {} {} {} {} {} {} {} {} {}",
                                           .kolommen = KolommenOntwerpSecties,
                                           .aantal = [](const Model& m) { return m.OntwerpOptie.Aantal; },
                                           .basis = 1,
                                           .tabel = "OntwerpOptie.Eigenschappen3D"};

// Shear deformation and masses.
inline constexpr Groep Dwarskracht[] = {
    KopGroep(LabelDwarskracht),
    YNGroep("   ShearDeformationCalculation", "    ", [](auto& m) -> auto& { return m.DwarskrachtVervorming3D; }),
    KopGroep("   ShapeFactorY-axis       ShapeFactorZ-axis"),
};
inline constexpr auto KolommenDwarskracht = Kolommen(SEKolom3D<SE3D::KappaY>(), SEKolom3D<SE3D::KappaZ>());
inline constexpr TabelGroep DwarskrachtWaarden{
    .regel = "   {} {}", .kolommen = KolommenDwarskracht, .aantal = PerStaaf, .maat = MaatSE3D, .tabel = "StEig.SE"};
inline constexpr std::string_view LabelMassas = "  Mass    Inertia X-axis   Inertia Y-axis   Inertia Z-axis";

// ---- Sections that hold one table ------------------------------------------------------------

inline constexpr TabelGroep Knopen = KnopenTabel<3>(
    "  X-Coordinates             Y-Coordinates            Z-Coordinates", "   {}  {}  {}");
/// Node k at index k.
inline constexpr auto KolommenOpleggingen =
    Kols<6>(Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (CelOf(m.Opleggingen, i, j, VrijeWaarde)); });
inline constexpr TabelGroep Opleggingen{
    .titel =
        "  X-direction             Y-direction             Z-direction             PHI-X         "
        "          PHI-Y                   PHI-Z",
    .regel = "  {} {} {} {} {} {}",
    .kolommen = KolommenOpleggingen,
    .aantal = PerKnoop,
    .basis = 1,
    .maat = [](Model& m, int n) { Rijen(m.Opleggingen, n + 1, 6); },
    .tabel = "Opleggingen"};

// ---- &BeamLoads -------------------------------------------------------------------------------

/// The kinds of 3D bar load in the order of &BeamLoads, each a part with its own layout: the
/// writer and the reader walk this order, and a switch on the kind in each names the part
/// that writes or reads it. The self weight holds nothing there (its switch is in
/// &BeamProperties).
inline constexpr std::array<StaafLastSoort3D, 5> StaafLastDelen3D = {
    StaafLastSoort3D::EigenGewicht, StaafLastSoort3D::Verdeeld,    StaafLastSoort3D::Punt,
    StaafLastSoort3D::Temperatuur,  StaafLastSoort3D::Willekeurig,
};
static_assert(IsVolgorde(StaafLastDelen3D), "&BeamLoads places every kind of 3D bar load");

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
/// Spring k at index k: its node and its six stiffnesses.
inline constexpr auto KolommenVeren =
    Kolommen(Kol(Veldvorm::I, [](auto& m, std::size_t i) -> decltype(auto) { return (m.VerendeKnopen.KnNr[i]); }),
             Kols<6>(Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) {
               return (m.VerendeKnopen.Veerstijfh[i][j + 1]);
             }));
inline constexpr TabelGroep Veren{
    .titel =
        "  Node no. Translation X-direction Translation Y-direction Translation Z-direction "
        "RotationAngle X-axis    RotationAngle Y-axis    RotationAngle Z-axis",
    .regel = "   {}      {} {} {} {} {} {} ",
    .kolommen = KolommenVeren,
    .aantal = [](const Model& m) { return m.AantalVerendeKnopen; },
    .basis = 1,
    .maat =
        [](Model& m, int n) {
          m.VerendeKnopen.KnNr.resize(Ix(n) + 1);
          m.VerendeKnopen.Veerstijfh.resize(Ix(n) + 1);
        },
    .tabel = "VerendeKnopen.Veerstijfh"};
/// The count, then (when not 0) the bedded bars.
inline constexpr Groep AantalBeddingStaven = AantalGroep(
    "  NumberSpringSupportedBeams", "   ", [](auto& m) -> auto& { return m.AantalBeddingStaven; });
inline constexpr auto KolommenBedding =
    Kolommen(Kol(Veldvorm::I, [](auto& m, std::size_t i) -> decltype(auto) { return (m.Bedding.BeddingStaafNr[i]); }),
             Kols<2>(Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) {
               return (Cel(m.Bedding.BeddingGrootte, i, j + 1));
             }));
inline constexpr TabelGroep Bedding{.titel = "   Beam no. SizeNodeI               SizeNodeJ",
                                    .regel = "    {}       {} {}",
                                    .kolommen = KolommenBedding,
                                    .aantal = [](const Model& m) { return m.AantalBeddingStaven; },
                                    .maat =
                                        [](Model& m, int n) {
                                          m.Bedding.BeddingStaafNr.resize(Ix(n));
                                          Rijen(m.Bedding.BeddingGrootte, n, 3);
                                        },
                                    .tabel = "Bedding.BeddingGrootte"};
inline constexpr std::string_view LabelRaster = "  GraphicalLattice";

// ---- Every table of the file that a row description drives --------------------------------

/// For the tests: each reads back what it writes and follows the table description.
inline constexpr const TabelGroep* Tabellen[] = {&Dichtheden,
                                                 &WeerstandsMomenten,
                                                 &SpanningsGrenzen,
                                                 &Verhoudingen,
                                                 &AndersGevormd,
                                                 &HoutSoort,
                                                 &HoutKlassen,
                                                 &HoutDuur,
                                                 &OntwerpSecties,
                                                 &DwarskrachtWaarden,
                                                 &Knopen,
                                                 &Opleggingen,
                                                 &Veren,
                                                 &Bedding,
                                                 &KnikFactoren,
                                                 &modelbestand::KnikInVlakPerStaaf,
                                                 &modelbestand::AanTePassenStaven,
                                                 &modelbestand::Imperfecties3D};

}  // namespace modelbestand::k3i
