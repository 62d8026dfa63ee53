/*
 * Describes the layout of the 2D model file as constant data that both reading and writing can
 * follow. A group or column reaches its model member through a generic lambda that takes a const
 * or a changeable model. A table joins the text of a line, with "{}" for each value, to its
 * columns, a row count from the model and, where set, a sizing step that must run before values
 * are stored. Several tables fill the same rows of StEig.SE, so later sizing must keep those rows.
 * Bar loads are sized in two steps, first the cases, then the loads of a case.
 */
#pragma once
// The labels, one-member groups and tables of a row per node, bar or entry of the 2D model
// file (".kvi"), in the order the file holds them. The writer (invoerbestand2d.cpp) and the
// reader (invoerbestand2d_lezen.cpp) both take them from here; what both formats write alike
// is in invoerbestand.h.

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "model/modeltabellen.h"
#include "model/staaflastsoort2d.h"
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

// ---- Sizing of the tables the reader fills row by row --------------------------------------

/// The section rows of the bars, when a group of them comes before the one that sizes them.
inline void MaatSE2D(Model& m, int n) {
  // The rows grow only when there are fewer than n + 1, because several groups store their columns
  // in the same StEig.SE rows; sizing them again for each group could lose what an earlier group
  // had read. With 3 bars the test asks for 4 rows: after Doorsneden has made them nothing happens
  // here, and with 0 bars the table is left alone.
  if (n > 0 && m.StEig.SE.size() < Ix(n) + 1) Rijen(m.StEig.SE, n + 1, AantalKolommenSE2D);
}
/// Column k of the section row at index i.
template <SE2D K>
constexpr Kolom SEKolom2D(Veldvorm vorm = Veldvorm::R, bool gelezen = true) {
  // K is a template parameter and not an argument, so the lambda can use it without a capture.
  // With `gelezen` false the column is written but skipped in reading, which lets a line repeat a
  // value that another group owns. The brackets round the returned expression belong with
  // decltype(auto): an element that is an lvalue comes back as a reference, so it can be assigned
  // through the same lambda.
  return Kol(
      vorm, [](auto& m, std::size_t i) -> decltype(auto) { return (Cel(m.StEig.SE, i, static_cast<std::size_t>(K))); },
      gelezen);
}

// ---- &SetUps ------------------------------------------------------------------------------

inline constexpr Groep StatischeBerekening =
    YNGroep("  StaticalCalculation", "   ", [](auto& m) -> auto& { return m.StatischeBerekening; }, " ");
inline constexpr Groep GeometrischNietLineair = YNGroep(
    "  GeometricNonLinearCalculation", "   ", [](auto& m) -> auto& { return m.GeometrischNietLineair2D; });
// The seven values share one line, and the order of the pointers is their order on that line.
// Moving a pointer without the matching title word would put, for instance, a step in the place of
// a limit, and nothing in the types would show it.
inline constexpr Groep Raster = RijGroep(
    "  GraphicsRastercoordinates",
    "   MinXCoordRaster         MaxXCoordRaster         MinYCoordRaster         MaxYCoordRaster"
    "         StepXRaster             StepYRaster             SnapSize",
    "   ", [](auto& m) {
      // The vector takes its element type from the pointers, so these members must all have one
      // type. For a const model the lambda yields pointers to const, for a changeable model
      // pointers that can be written through; the one list therefore serves both directions.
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
/// After the descriptions: the material and section of every bar.
inline constexpr auto KolommenDoorsneden = Kolommen(
    SEKolom2D<SE2D::Dichtheid>(), SEKolom2D<SE2D::E>(), SEKolom2D<SE2D::A>(), SEKolom2D<SE2D::I>(),
    Kol(Veldvorm::B, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.PrismatischeStaaf[i + 1]); }),
    SEKolom2D<SE2D::Breedte>());
// Row i describes bar i + 1. Its section values go to SE[i], but its prismatic mark goes to
// PrismatischeStaaf[i + 1]: for bar 3 that is SE[2] and PrismatischeStaaf[3]. With reals of 23
// characters the first four values begin at offsets 3, 27, 51 and 75, and the mark follows at 105.
// The title gives the third and fourth values two meanings each, an area or a height, and a moment
// of inertia or a height. Tabellen lists the tables by hand, so a new table has to be added there
// too.
inline constexpr TabelGroep Doorsneden{
    .titel =
        "   Density                 E-modulus               Vi (Area/HeightBegin)   Vj "
        "(MomentInertia/HeightEnd) PrismaticBeam Width",
    .regel = "   {} {} {} {}       {}            {}",
    .kolommen = KolommenDoorsneden,
    .aantal = PerStaaf,
    .maat =
        [](Model& m, int n) {
          // One row more than there are bars, the size that MaatSE2D tests for. The later groups
          // that share StEig.SE then find their rows present and leave the values of this table in
          // place.
          Rijen(m.StEig.SE, n + 1, AantalKolommenSE2D);
          // The spare element is needed here: the marks are stored from index 1, so with n bars
          // the last one is at index n. Assigning also clears the marks of bars that were there
          // before.
          m.StEig.PrismatischeStaaf.assign(Ix(n) + 1, false);
        },
    .tabel = "StEig.SE"};
inline constexpr Groep Spanningen = KopGroep("  Stresses");
/// The switch, then the section moduli and stress limits of every bar.
inline constexpr Groep SpanningsBerekening =
    YNGroep("   StressCalculation", "    ", [](auto& m) -> auto& { return m.SpanningsBerekening2D; });
/// After the switch: the section moduli and stress limits of every bar. The fifth value
/// repeats the Wp/We of the next group and is not read.
inline constexpr auto KolommenSpanningen =
    Kolommen(SEKolom2D<SE2D::WBoven>(), SEKolom2D<SE2D::WOnder>(), SEKolom2D<SE2D::MaxTrek>(),
             SEKolom2D<SE2D::MaxDruk>(), SEKolom2D<SE2D::WpWe>(Veldvorm::R, false));
// The line has five values while the title names four. The fifth is the Wp/We value, which is
// passed over here and taken from its own table, so a change to WpWe in the reading direction
// belongs there. The sizing is MaatSE2D and not a fresh table, because density, modulus and
// section values already stand in the same rows.
inline constexpr TabelGroep SpanningsWaarden{
    .titel = "   ModulusAbove            ModulusUnder            MaxTension              MaxCompression",
    .regel = "   {} {} {} {} {}",
    .kolommen = KolommenSpanningen,
    .aantal = PerStaaf,
    .maat = MaatSE2D,
    .tabel = "StEig.SE"};
inline constexpr std::string_view LabelWpWe = "  Wp/We";
// This column needs a name because the table refers to it by pointer and count. The object must
// live as long as the table does, which a constant at namespace scope guarantees and a temporary
// would not.
inline constexpr Kolom KolomWpWe = SEKolom2D<SE2D::WpWe>();
// This is the place from which the Wp/We column is read; the copy at the end of the stress line is
// not used for it. The rows are a bare value without indentation, and bar k fills SE[k - 1].
inline constexpr TabelGroep WpWe{.label = LabelWpWe,
                                 .regel = "{}",
                                 .kolommen = {&KolomWpWe, 1},
                                 .aantal = PerStaaf,
                                 .maat = MaatSE2D,
                                 .tabel = "StEig.SE"};
inline constexpr Groep KnikControleEC3 =
    YNGroep("   BucklingCheck Eurocode3", "    ", [](auto& m) -> auto& { return m.KnikControleEC3; });
inline constexpr std::string_view LabelKnikFactoren =
    "   InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor OutOfPlaneMomentOfInertia";
/// The buckling length ratios and the moment of inertia out of the plane of every bar, and
/// the mark of the ratios the program filled in by default.
inline constexpr auto KolommenKnikFactoren = Kolommen(
    KolommenKnikVerhoudingen,
    Kol(Veldvorm::R,
        [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.TraagheidsMomentUitvlak[i]); }));
// Three values per bar: the two ratios that come from the shared columns, then the moment of
// inertia, which only this table adds. The marks for ratios filled in by default are no columns of
// the line; they go through `merk` and `leesMerk`, so a change to the "{}" text does not touch
// them.
inline constexpr TabelGroep KnikFactoren{
    .label = LabelKnikFactoren,
    .regel = "{} {} {}",
    .kolommen = KolommenKnikFactoren,
    .aantal = PerStaaf,
    .maat =
        [](Model& m, int n) {
          // The five vectors are set together and from scratch, so that no ratio is paired with a
          // default mark left by an earlier bar. With 3 bars they have indices 0 to 2; unlike
          // StEig.SE there is no spare row, and index n is out of range.
          TKnikEnKip2D& kk = m.KnikEnKip2D;
          kk.KnikInVlakVerhouding.assign(Ix(n), 0.0);
          kk.KnikUitVlakVerhouding.assign(Ix(n), 0.0);
          kk.KnikInVlakStandaard.assign(Ix(n), false);
          kk.KnikUitVlakStandaard.assign(Ix(n), false);
          kk.TraagheidsMomentUitvlak.assign(Ix(n), 0.0);
        },
    .merk = KnikVerhoudingMerk,
    .leesMerk = LeesKnikVerhoudingMerk,
    .tabel = "KnikEnKip2D.KnikInVlakVerhouding"};

// Eurocode 3 per bar (after the factors of invoerbestand.h).
inline constexpr std::string_view VraagEC3Rechthoek = "  Is this rectangular section (Y/N)";
inline constexpr std::string_view VraagEC3U = "  Is this U_shaped section (Y/N)";

/// The shapes of a bar's Eurocode 3 data, each with its strong-axis letter.
inline constexpr DoorsnedeVorm<TStEig> EC3Vormen[] = {
    {.vraag = VraagEC3Rechthoek, .voorSchakelaar = "    ", .schakelaar = &TStEig::EC3RechthoekigeDoorsnede,
     .maten = {&TStEig::BreedteEC3RechthoekigeDoorsnede, &TStEig::HoogteEC3RechthoekigeDoorsnede},
     .sterkeAs = &TStEig::EC3SterkeAsRechthoekigeDoorsnede},
    MetSterkeAs(EC3IofH, &TStEig::EC3SterkeAsIofHDoorsnede),
    MetSterkeAs(EC3HolRechthoek, &TStEig::EC3SterkeAsRechthoekigeHolleDoorsnede),
    EC3CirkelHol,
    {.vraag = VraagEC3U, .voorSchakelaar = "    ", .schakelaar = &TStEig::EC3UVormigeDoorsnede,
     .maten = {&TStEig::BreedteEC3UVormigeDoorsnede, &TStEig::HoogteEC3UVormigeDoorsnede,
               &TStEig::EC3UVormigeDoorsnedeDikteLijf, &TStEig::EC3UVormigeDoorsnedeDikteFlens,
               &TStEig::EC3UVormigeDoorsnedeStraal, &TStEig::EXOnderUVormig},
     .sterkeAs = &TStEig::EC3SterkeAsUVormigeDoorsnede},
};

/// The U section of a design section with its switch indented.
constexpr DoorsnedeVorm<TOntwerpOptie> IngesprongenU() {
  // Works on a copy, so OntwerpU keeps its own indentation for whoever else uses it. Changing the
  // constant itself would move the switch wherever that shape is written.
  DoorsnedeVorm<TOntwerpOptie> u = OntwerpU;
  u.voorSchakelaar = "   ";
  return u;
}

/// The shapes asked in turn for a design section, each with its strong-axis letter; the
/// first that applies ends the chain.
inline constexpr DoorsnedeVorm<TOntwerpOptie> OntwerpVormen[] = {
    MetSterkeAs(OntwerpIofH, &TOntwerpOptie::EC3SterkeAsIofHDoorsnede),
    MetSterkeAs(OntwerpHolRechthoek, &TOntwerpOptie::EC3SterkeAsRechthoekigeHolleDoorsnede),
    MetSterkeAs(OntwerpRechthoek, &TOntwerpOptie::EC3SterkeAsRechthoekigeDoorsnede),
    OntwerpCirkelHol,
    MetSterkeAs(IngesprongenU(), &TOntwerpOptie::EC3SterkeAsUVormigeDoorsnede),
};

// Timber: the kind of every bar, its service classes, the load-duration class of every
// base case. The number at the start of a row is not read.
inline constexpr std::string_view TitelHoutSoort =
    "   Beam no. Solid timber_Glued laminated timber_LVL, plywood, OSB_Particleboards_"
    "Fibreboards, hard_Fibreboards, medium_Fibreboards, MDF_Fibreboards, soft Rectangular "
    "section Hardwood TorsionMoment";
// A row holds fifteen values: the row number, nine from the shared material columns, then two
// marks and three reals. The title does not name HoutMateriaalfactorWaarde or L_effVerhKnik, so
// take the number of values from the "{}" text and not from the title. A column added here needs
// its "{}" at the same place in HoutSoort.
inline constexpr auto KolommenHoutSoort = Kolommen(
    RijNummer,
    KolommenHoutMateriaal,
    Kol(Veldvorm::B,
        [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.RechtHoekigeHoutDoorsnede[i]); }),
    Kol(Veldvorm::B, [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.HardHout[i]); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.HoutMateriaalfactorWaarde[i]); }),
    Kol(Veldvorm::R,
        [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.TorsieTraagheidsMoment2D[i]); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.KnikEnKip2D.L_effVerhKnik[i]); }));
// No sizing step is set, unlike in Beton or Draad. The columns are spread over StEig and
// KnikEnKip2D, and the vectors in both must have room for each bar before the first row is stored.
// The title is marked as checked, which makes its exact text part of the format.
inline constexpr TabelGroep HoutSoort{.label = LabelHoutSoort,
                                      .titel = TitelHoutSoort,
                                      .regel = "    {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}",
                                      .kolommen = KolommenHoutSoort,
                                      .aantal = PerStaaf,
                                      .titelGecontroleerd = true,
                                      .tabel = "StEig.HoutMateriaalfactor"};
inline constexpr TabelGroep HoutKlassen{.label = LabelHoutKlassen,
                                        .titel = TitelHoutKlassen,
                                        .regel = "    {} {} {} {} ",
                                        .kolommen = KolommenHoutKlassen,
                                        .aantal = PerStaaf,
                                        .titelGecontroleerd = true,
                                        .tabel = "StEig.HoutServiceKlasse"};
// The rows here count base cases and not bars, as PerGeval says. A model with 10 bars and 2 cases
// thus has 10 rows in HoutKlassen but 2 rows here. The blank after the last "{}" belongs to the
// line.
inline constexpr TabelGroep HoutDuur{.label = LabelHoutDuur,
                                     .titel = TitelHoutDuur,
                                     .regel = "    {} {} {} {} {} {} ",
                                     .kolommen = KolommenHoutDuur,
                                     .aantal = PerGeval,
                                     .titelGecontroleerd = true,
                                     .tabel = "StEig.HoutBelastingduurKlasse"};

// Design option (after its head in invoerbestand.h).
/// After the descriptions of the design sections: the section values of each (section k
/// at index k) and whether it takes part.
inline constexpr auto KolommenOntwerpSecties = Kolommen(
    Kols<6>(
        Veldvorm::R,
        [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (m.OntwerpOptie.Eigenschappen2D[i][j]); }),
    Kol(Veldvorm::B, [](auto& m, std::size_t i) -> decltype(auto) { return (m.OntwerpOptie.Actief[i]); }));
// `basis` is 1, so the first row goes to index 1 of both Eigenschappen2D and Actief, and index 0
// is not used by the file. The last of the seven values is the mark from Actief, the six before it
// are columns 0 to 5 of Eigenschappen2D.
inline constexpr TabelGroep OntwerpSecties{
    .titel =
        "Area    Moment of inertia   ModulusAbove    ModulusUnder Moment of inertia OUT plane  "
        "Wp/WE  Active",
    .regel = "   {} {} {} {} {} {} {}",
    .kolommen = KolommenOntwerpSecties,
    .aantal = [](const Model& m) { return m.OntwerpOptie.Aantal; },
    .basis = 1,
    .tabel = "OntwerpOptie.Eigenschappen2D"};
// The label is a constant apart from OntwerpHout, whose own label stays unset. Handling the table
// alone therefore does not deal with this line; it has to be written or passed separately.
inline constexpr std::string_view LabelOntwerpHout = "Moment of inertia OUT of plane   Torsion moment of inertia";
/// Under its label when timber is checked (section k at index k − 1).
inline constexpr auto KolommenOntwerpHout =
    Kolommen(Kol(Veldvorm::R,
                 [](auto& m, std::size_t i) -> decltype(auto) {
                   return (m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak[i]);
                 }),
             Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) {
               return (m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D[i]);
             }));
// Counts the same design sections as OntwerpSecties but starts at index 0, because `basis` is left
// out. Section 2 thus has its area in Eigenschappen2D[2] and its torsion value in element 1 here.
// Code that combines the two tables must shift the index by one.
inline constexpr TabelGroep OntwerpHout{.regel = "   {} {}",
                                        .kolommen = KolommenOntwerpHout,
                                        .aantal = [](const Model& m) { return m.OntwerpOptie.Aantal; },
                                        .maat =
                                            [](Model& m, int n) {
                                              // Both vectors get exactly one element per design
                                              // section, with no spare one, and lose their former
                                              // content. They are sized together because each row
                                              // stores one value in each of them.
                                              m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak.assign(Ix(n), 0.0);
                                              m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D.assign(Ix(n), 0.0);
                                            },
                                        .tabel = "KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak"};
/// The shear deformation of every bar.
inline constexpr auto KolommenDwarskracht = Kolommen(SEKolom2D<SE2D::Vormfactor>(), SEKolom2D<SE2D::Poisson>());
inline constexpr TabelGroep Dwarskracht{.label = LabelDwarskracht,
                                        .titel = "   ShapeFactor             Poisson",
                                        .regel = "   {} {}",
                                        .kolommen = KolommenDwarskracht,
                                        .aantal = PerStaaf,
                                        .maat = MaatSE2D,
                                        .tabel = "StEig.SE"};

// Reinforced concrete.
inline constexpr Groep Wapening[] = {
    KopGroep("  ReinforcementConcrete"),
    YNGroep("   ReinforcementCalculation", "    ", [](auto& m) -> auto& { return m.WapeningsBerekening2D; }),
};
/// The switch, then the concrete data of every bar when reinforcement is calculated.
inline constexpr Groep MomentVerschuiving =
    YNGroep(LabelMomentVerschuiving, "    ", [](auto& m) -> auto& { return m.MomentVerschuiving2D; });
/// After the switch when reinforcement is calculated: the concrete of every bar; a bar with
/// a concrete grade is reinforced.
inline constexpr auto KolommenBeton = Kols<4>(Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) {
  // The four values of a line go to columns 1 to 4: j = 0 is the concrete grade in column 1 and j
  // = 3 the cover under in column 4. Column 0 is neither written nor read by this table.
  return (m.StEig.StaafGewapendbeton[i][j + 1]);
});
// Besides the four values, each row sets a mark that is not in the file. `naRij` looks at column 1
// of the row, so it must run after the values of that row are stored. If the second bar has grade
// 25, StaafGewapendbeton[1][1] is 25 and WapeningsStaaf[1] becomes true; grade 0 gives false. This
// mark uses the row's own index, whereas PrismatischeStaaf is shifted by one.
inline constexpr TabelGroep Beton{
    .titel = "   ConcreteGrade           SteelGrade              CoverAbove              CoverUnder",
    .regel = "   {} {} {} {}",
    .kolommen = KolommenBeton,
    .aantal = PerStaaf,
    .maat =
        [](Model& m, int n) {
          // Five columns for four values, since column 0 stays unused and the last value goes to
          // column 4. With four columns the cover under would fall outside the row.
          Rijen(m.StEig.StaafGewapendbeton, n + 1, 5);
          // All marks start as false and are then set row by row. If reading stops halfway, the
          // bars whose row was not reached count as not reinforced and do not keep a mark from a
          // former model.
          m.StEig.WapeningsStaaf.assign(Ix(n) + 1, false);
        },
    .naRij = [](Model& m, std::size_t i) { m.StEig.WapeningsStaaf[i] = m.StEig.StaafGewapendbeton[i][1] != 0; },
    .tabel = "StEig.StaafGewapendbeton"};
inline constexpr Groep BetonFactorenKop[] = {
    KopGroep("   MaterialFactors Reinforced Concrete"),
    YNGroep("   AccordingToEuroCode", "    ", [](auto& m) -> auto& { return m.MateriaalfactorenEurocode; }),
};
// Label and title come from the shared header, while the six members are picked here. The order of
// the pointers gives the order of the constants on the line, with MateriaalfactorEC1 first.
inline constexpr Groep MateriaalfactorenEC =
    RijGroep(LabelMateriaalfactorenEC, TitelMateriaalfactorenEC, "    ", [](auto& m) {
      return std::vector{&m.MateriaalfactorEC1, &m.MateriaalfactorEC2, &m.MateriaalfactorEC3,
                         &m.MateriaalfactorEC4, &m.MateriaalfactorEC5, &m.MateriaalfactorEC6};
    });
inline constexpr Groep VolgensNEN =
    YNGroep("   AccordingToDutchCode", "    ", [](auto& m) -> auto& { return m.MateriaalfactorenNEN; });
// This line has seven constants, one more than the Eurocode line. Each set has its own members, so
// reading one set leaves the values of the other as they were.
inline constexpr Groep MateriaalfactorenNEN = RijGroep(
    "   MaterialFactors",
    "    Const1                  Const2                  Const3                  Const4      "
    "            Const5                  Const6                  Const7",
    "    ", [](auto& m) {
      return std::vector{&m.MateriaalfactorNEN1, &m.MateriaalfactorNEN2, &m.MateriaalfactorNEN3,
                         &m.MateriaalfactorNEN4, &m.MateriaalfactorNEN5, &m.MateriaalfactorNEN6,
                         &m.MateriaalfactorNEN7};
    });
// The braces round the two pointers matter. They make a vector with two elements, the two angles;
// with round brackets the same pointers would be taken as the begin and end of a range, and the
// group would no longer name its two members.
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
/// After the switch when it is on: the plastic moments and forces of every bar.
inline constexpr auto KolommenPlastisch = Kolommen(
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.PlastischeScharnieren2D[i].MPI); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.PlastischeScharnieren2D[i].MPJ); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.PlastischeScharnieren2D[i].NPI); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.PlastischeScharnieren2D[i].NPJ); }),
    Kol(Veldvorm::R,
        [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.PlastischeScharnieren2D[i].Alfa); }),
    Kol(Veldvorm::R,
        [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.PlastischeScharnieren2D[i].Beta); }));
// Row i belongs to bar i + 1 and fills one PlastischeScharnieren2D element: the moments at both
// nodes, the normal forces at both nodes, then the two exponents or factors that the title calls
// Alpha and Beta. The table is made afresh with one element per bar and no spare one.
inline constexpr TabelGroep PlastischeWaarden{
    .titel =
        "   PlastMomNodeI           PlastMomNodeJ           PlastForceNodeI         "
        "PlastForceNodeJ         Alpha                   Beta",
    .regel = "   {} {} {} {} {} {}",
    .kolommen = KolommenPlastisch,
    .aantal = PerStaaf,
    .maat = [](Model& m, int n) { m.StEig.PlastischeScharnieren2D.assign(Ix(n), {}); },
    .tabel = "StEig.PlastischeScharnieren2D"};
inline constexpr std::string_view LabelDraad = "  ThreadLikeBeams";
inline constexpr Kolom KolomDraad = Kol(
    Veldvorm::YNRegel, [](auto& m, std::size_t i) -> decltype(auto) { return (m.StEig.Draad[i].DraadVormigeStaaf); });
// The line holds one switch, but the sizing replaces the whole Draad element of each bar. Whatever
// else such an element holds is reset as well, so values that must survive have to be set after
// this step.
inline constexpr TabelGroep Draad{.label = LabelDraad,
                                  .regel = "   {}",
                                  .kolommen = {&KolomDraad, 1},
                                  .aantal = PerStaaf,
                                  .maat = [](Model& m, int n) { m.StEig.Draad.assign(Ix(n), {}); },
                                  .tabel = "StEig.Draad"};

// ---- &Supports/PrescribedDisplacements ------------------------------------------------------

inline constexpr std::string_view LabelRolOplegging = "  IsThisNodeRollSupport";
inline constexpr std::string_view LabelOpleggingWaarden = "  SupportsValues";
inline constexpr Kolom KolomRolOplegging =
    Kol(Veldvorm::YNRegel, [](auto& m, std::size_t i) -> decltype(auto) { return (m.RolOplegging[i]); });
// `basis` is left out, so the switch of node k is at index k - 1. The values of the same node in
// OpleggingWaarden are at index k. For node 4 these are RolOplegging[3] next to Opleggingen[4] and
// RolHoek[4]; using one index for both would give a node the support kind of its neighbour.
inline constexpr TabelGroep RolOplegging{.label = LabelRolOplegging,
                                         .regel = "   {}",
                                         .kolommen = {&KolomRolOplegging, 1},
                                         .aantal = PerKnoop,
                                         .tabel = "RolOplegging"};
/// Node k at index k: the three prescribed values and the angle of a roll support.
inline constexpr auto KolommenOpleggingen = Kolommen(
    Kols<3>(Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (m.Opleggingen[i][j]); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.RolHoek[i]); }));
// Rows start at index 1 because `basis` is 1. The fourth value does not come from Opleggingen but
// from RolHoek, a separate vector, so both need an element at index n for n nodes. No sizing step
// is set, so that room must exist before the rows are read.
inline constexpr TabelGroep OpleggingWaarden{
    .label = LabelOpleggingWaarden,
    .titel = "  DeltaX                  DeltaY                  DeltaPhi                RollAngle",
    .regel = "  {} {} {} {}",
    .kolommen = KolommenOpleggingen,
    .aantal = PerKnoop,
    .basis = 1,
    .tabel = "Opleggingen"};

// ---- Sections that hold one table ------------------------------------------------------------

inline constexpr TabelGroep Knopen = KnopenTabel<2>(
    "  X-Coordinates             Y-Coordinates", "   {}  {}");
/// The stiffness of both ends of every bar; the spare row after the last bar is rigid.
inline constexpr auto KolommenAansluitingen =
    Kols<4>(Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) {
      // Two values per end: j = 0 and 1 are the flexural and axial stiffness at node I, j = 2 and
      // 3 those at node J. The "{}" text leaves a wider gap between the second and third value to
      // set the two ends apart.
      return (m.StaafAansluitingen[i].AanSluitStijfheid[j]);
    });
inline constexpr TabelGroep Aansluitingen{
    .titel =
        "  NodeI: FlexuralStiff           AxialStiff              NodeJ: FlexuralStiff           "
        "AxialStiff",
    .regel = "         {} {}        {} {}",
    .kolommen = KolommenAansluitingen,
    .aantal = PerStaaf,
    .maat =
        [](Model& m, int n) {
          // The same start value goes to all four stiffnesses of each row, and not only to the
          // spare one. A row that is not reached when reading stops early thus keeps VrijeWaarde
          // and not a zero stiffness.
          TStaafAansluitingen stijf;
          stijf.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
          m.StaafAansluitingen.assign(Ix(n) + 1, stijf);
        },
    .tabel = "StaafAansluitingen"};
inline constexpr auto KolommenExcentriciteiten = Kols<4>(
    Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (m.Excentriciteiten[i][j]); });
// Per bar the x and y offset at node I, then those at node J, in columns 0 to 3. The four blanks
// after the last "{}" are part of the line as it is written. The table has a spare row after the
// last bar.
inline constexpr TabelGroep Excentriciteiten{
    .titel =
        "  X-direction Node I,        Y-direction Node I;        X-direction Node J,        "
        "Y-direction Node J",
    .regel = "   {}    {}    {}    {}    ",
    .kolommen = KolommenExcentriciteiten,
    .aantal = PerStaaf,
    .maat = [](Model& m, int n) { Rijen(m.Excentriciteiten, n + 1, 4); },
    .tabel = "Excentriciteiten"};
inline constexpr auto KolommenMassas =
    Kols<2>(Veldvorm::F, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (m.KnoopMassas[i][j]); });
// Row i belongs to node i + 1, with the mass in column 0 and the inertia moment in column 1. The
// columns use the fixed form F and not R, so the spacing of this table differs from that of the
// other real values.
inline constexpr TabelGroep Massas{.titel = "         Mass         MassInertionMoment",
                                   .regel = "   {} {}",
                                   .kolommen = KolommenMassas,
                                   .aantal = PerKnoop,
                                   .maat = [](Model& m, int n) { Rijen(m.KnoopMassas, n + 1, 2); },
                                   .tabel = "KnoopMassas"};

// ---- &NodalLoads, &BeamLoads ----------------------------------------------------------------

/// Opens the lines of one base case.
inline constexpr std::string_view LabelBasisBelasting = "  BaseLoad";
inline constexpr std::string_view LabelBelastingAantallen = "  Number of types of beam loads present";
inline constexpr std::string_view LabelMomentBelastingen = "  MomentLoads per baseload";
inline constexpr std::string_view LabelDriehoekBelastingen = "  TriangularLoads per baseload";
// This angle label has a constant of its own, while the other kinds give theirs directly in
// StaafLastLijsten2D. It is also the one that is marked there as checked, so its text decides
// whether a switch line follows.
inline constexpr std::string_view LabelDriehoekGlobaal = "  AngleGlobal (Y/N)";
inline constexpr std::string_view LabelPuntBelastingen = "  PointLoads per baseload";
inline constexpr std::string_view LabelVerdeeldeBelastingen = "  DistributedLoads per baseload";
inline constexpr std::string_view LabelBlokBelastingen = "  BlockLoads per baseload";
inline constexpr std::string_view LabelTemperatuurBelastingen = "  TemperatureLoads per baseload";
// The words name the kinds in the order of StaafLastLijsten2D, which is also the order of the
// counts under them. The title is typed out by hand: when the order of the kinds changes, the
// checks on the kinds below do not notice that this text is out of step.
inline constexpr std::string_view TitelBelastingAantallen = "   Moment   Triangular  Point  Distributed Block Temperature";

/// One value of a bar load of a list: its form (Veldvorm::I or R) and the element of load j
/// of case g, named by a generic lambda as for Kol: [](auto& m, std::size_t g, std::size_t j)
/// -> decltype(auto) { return (m.StaafMomentBelastingen[g].MX[j]); }.
struct LastKolom {
  // The form decides how the value looks in the file, not how it travels: bar numbers and reals
  // alike pass through the two functions below as a double.
  Veldvorm vorm = Veldvorm::R;
  // Null unless the column was made by LastKol. Both functions index without a check, so case g
  // and load j must exist in the model before either is called.
  double (*waarde)(const Model&, std::size_t g, std::size_t j) = nullptr;
  void (*zet)(Model&, std::size_t g, std::size_t j, double) = nullptr;
};
// Only the type of the lambda is used; the argument itself has no name. F{} makes a new one inside
// each function, which works for lambdas without captures and lets `waarde` and `zet` be plain
// function pointers in a constant. A lambda that captures something would not compile here.
template <class F>
constexpr LastKolom LastKol(Veldvorm vorm, F) {
  LastKolom k;
  k.vorm = vorm;
  // Reads through the const model. Bar number 12 comes out as 12.0; a double holds whole numbers
  // of 32 bits exactly, so nothing is lost on the way.
  k.waarde = [](const Model& m, std::size_t g, std::size_t j) { return static_cast<double>(F{}(m, g, j)); };
  // The same lambda, now given a changeable model, yields the element itself, and ZetElement
  // stores x in it. Naming the element once for both directions keeps a column from being written
  // from one member and read into another.
  k.zet = [](Model& m, std::size_t g, std::size_t j, double x) { detail::ZetElement(F{}(m, g, j), x); };
  return k;
}

/// A kind of 2D bar load held in a list per case (LastOpslag2D::Lijst), as &BeamLoads holds
/// it: its count in the line of counts of each case, then its own table: the label, the
/// column titles, and per case the "BaseLoad" line and a line per load, for the kinds with
/// an angle first a label line and the switch of a global angle on a line of its own.
struct StaafLastLijst2D {
  StaafLastSoort2D soort{};
  std::string_view label = {};
  std::string_view titel = {};
  // The blanks are counted from the end of the previous count, not from the start of the line.
  // With counts of one digit the six stand 9, 11, 8, 12 and 6 columns apart; a count of two digits
  // shifts those after it by one. The positions are thus not fixed columns.
  int tussenruimte = 0;  ///< the blanks before its count on the line of counts
  /// The label line before the angle switch of each load, as written; "" for a kind
  /// without one.
  std::string_view hoekLabel = {};
  /// The reader checks the angle's label: a load without it has no switch line (the line
  /// there is taken for the label and passed). Else it passes the line unchecked.
  bool hoekLabelGecontroleerd = false;
  /// The switch of a global angle of load j of case g.
  bool (*hoek)(const Model&, std::size_t g, std::size_t j) = nullptr;
  // Null for a kind without an angle label, here Moment and Temperatuur, and so is `hoek`. Test
  // `hoekLabel` before calling either of them.
  void (*zetHoek)(Model&, std::size_t g, std::size_t j, bool) = nullptr;
  std::string_view regel = {};          ///< a load's line: its text with "{}" where each value stands
  // The span does not own the columns. It must point to an array that lives as long as the table,
  // such as the constants at namespace scope below, and the array needs as many columns as `regel`
  // has "{}".
  std::span<const LastKolom> kolommen = {};  ///< the values, in the order of the "{}"
  TBereik& (*aantallen)(Model&) = nullptr;  ///< the counts per case (case − 1)
  // The counterpart of `aantallen` for a const model. Both must return the same member; if they
  // differed, the counts written and the counts read would belong to different kinds of load.
  const TBereik& (*aantallenVan)(const Model&) = nullptr;
  /// The reader's sizing: the tables of the kind to `gevallen` cases, and those of case g
  /// to `t` loads, every element reset.
  void (*maatGevallen)(Model&, std::size_t gevallen) = nullptr;
  // Indexes case g directly, so `maatGevallen` must have run with more than g cases. With counts 3
  // and 0 for two cases the steps are maatGevallen(2), maatGeval(0, 3) and maatGeval(1, 0), the
  // last of which leaves empty lists. After that the columns and the switch may be stored.
  void (*maatGeval)(Model&, std::size_t g, std::size_t t) = nullptr;
};

namespace detail {
template <class T>
void MaatLijst(std::vector<T>& v, std::size_t t) {
  // Drops the old content and fills t value-initialised elements. A resize would keep the loads of
  // a former model at the low indices, and a line that is not read would then show them again.
  // With t = 0 the list is empty.
  v.assign(t, T{});
}
}  // namespace detail

// The order of the entries is the order on the line: bar, distance, size. A line with bar 4,
// distance 1.5 and size 10 sets MMSN[j] to 4, MX[j] to 1.5 and MM[j] to 10. The lists run
// parallel, so element j of each belongs to the same load.
inline constexpr LastKolom KolommenMomentLast[] = {
    LastKol(Veldvorm::I, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafMomentBelastingen[g].MMSN[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafMomentBelastingen[g].MX[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafMomentBelastingen[g].MM[j]); }),
};
// The angle HD stands before the size DF, as in the title. Whether that angle is global is no
// column; it comes from the switch on the line before the load, through `zetHoek`.
inline constexpr LastKolom KolommenDriehoekLast[] = {
    LastKol(Veldvorm::I, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafDriehoekBelastingen[g].DRSN[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafDriehoekBelastingen[g].XD[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafDriehoekBelastingen[g].HD[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafDriehoekBelastingen[g].DF[j]); }),
};
inline constexpr LastKolom KolommenPuntLast[] = {
    LastKol(Veldvorm::I, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafPuntBelastingen[g].FFSN[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafPuntBelastingen[g].XF[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafPuntBelastingen[g].HF[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafPuntBelastingen[g].FF[j]); }),
};
// This kind has no distance: after the bar come the angle and the sizes at both ends. The first
// real is therefore an angle, whereas for triangular and point loads the first real is a distance.
inline constexpr LastKolom KolommenVerdeeldeLast[] = {
    LastKol(Veldvorm::I, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafVerdeeldeBelastingen[g].QQSN[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafVerdeeldeBelastingen[g].HQ[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafVerdeeldeBelastingen[g].Q1[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafVerdeeldeBelastingen[g].Q2[j]); }),
};
// The two distances come before the two sizes, with the angle ahead of them all. Distances and
// sizes are all reals, so swapping B2 and F1 here would compile and still exchange a distance with
// a size in the file.
inline constexpr LastKolom KolommenBlokLast[] = {
    LastKol(Veldvorm::I, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafBlokBelastingen[g].BBSN[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafBlokBelastingen[g].HB[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafBlokBelastingen[g].B1[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafBlokBelastingen[g].B2[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafBlokBelastingen[g].F1[j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.StaafBlokBelastingen[g].F2[j]); }),
};
// Temperature loads have no structure per case. The bar number is in TempBelStaaf[g][j], the three
// values in TempBelGrootte[g][j]: index 0 is the mean rise, 1 the gradient and 2 the expansion
// coefficient.
inline constexpr LastKolom KolommenTemperatuurLast[] = {
    LastKol(Veldvorm::I, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.TemperatuurBelastingen2D.TempBelStaaf[g][j]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.TemperatuurBelastingen2D.TempBelGrootte[g][j][0]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.TemperatuurBelastingen2D.TempBelGrootte[g][j][1]); }),
    LastKol(Veldvorm::R, [](auto& m, std::size_t g, std::size_t j) -> decltype(auto) { return (m.TemperatuurBelastingen2D.TempBelGrootte[g][j][2]); }),
};

/// The kinds held in lists, in the order of the file: of the counts on a case's line and of
/// their tables.
inline constexpr StaafLastLijst2D StaafLastLijsten2D[] = {
    {.soort = StaafLastSoort2D::Moment,
     .label = LabelMomentBelastingen,
     .titel = "  Beam no. Distance                Size",
     .tussenruimte = 4,
     .regel = "   {}       {}  {}",
     .kolommen = KolommenMomentLast,
     .aantallen = [](Model& m) -> TBereik& { return m.AantalMomentBelastingen; },
     .aantallenVan = [](const Model& m) -> const TBereik& { return m.AantalMomentBelastingen; },
     .maatGevallen = [](Model& m, std::size_t c) { m.StaafMomentBelastingen.resize(c); },
     .maatGeval =
         [](Model& m, std::size_t g, std::size_t t) {
           // The three lists get the same length t because one line fills element j of each. A
           // list left out here would be written out of range as soon as a load is stored.
           auto& b = m.StaafMomentBelastingen[g];
           detail::MaatLijst(b.MMSN, t), detail::MaatLijst(b.MX, t), detail::MaatLijst(b.MM, t);
           // PlastischMoment has no column in KolommenMomentLast, so this table neither writes nor
           // reads it. The reset still has to give it t elements, so that it stays parallel to the
           // other lists and a load that was read starts as not plastic.
           b.PlastischMoment.assign(t, false);
         }},
    {.soort = StaafLastSoort2D::Driehoek,
     .label = LabelDriehoekBelastingen,
     .titel = "  Beam no. Distance                Angle                   Size",
     .tussenruimte = 8,
     .hoekLabel = LabelDriehoekGlobaal,
     .hoekLabelGecontroleerd = true,
     .hoek = [](const Model& m, std::size_t g, std::size_t j) -> bool { return m.StaafDriehoekBelastingen[g].HDGlobaal[j]; },
     .zetHoek = [](Model& m, std::size_t g, std::size_t j, bool b) { m.StaafDriehoekBelastingen[g].HDGlobaal[j] = b; },
     .regel = "   {}       {} {} {}",
     .kolommen = KolommenDriehoekLast,
     .aantallen = [](Model& m) -> TBereik& { return m.AantalDriehoekBelastingen; },
     .aantallenVan = [](const Model& m) -> const TBereik& { return m.AantalDriehoekBelastingen; },
     .maatGevallen = [](Model& m, std::size_t c) { m.StaafDriehoekBelastingen.resize(c); },
     .maatGeval =
         [](Model& m, std::size_t g, std::size_t t) {
           auto& b = m.StaafDriehoekBelastingen[g];
           detail::MaatLijst(b.DRSN, t), detail::MaatLijst(b.XD, t), detail::MaatLijst(b.DF, t);
           detail::MaatLijst(b.HD, t);
           b.HDGlobaal.assign(t, false);
         }},
    {.soort = StaafLastSoort2D::Punt,
     .label = LabelPuntBelastingen,
     .titel = "  Beam no. Distance                Angle                   Size",
     .tussenruimte = 10,
     .hoekLabel = "  GlobalAngle (Y/N)",
     .hoek = [](const Model& m, std::size_t g, std::size_t j) -> bool { return m.StaafPuntBelastingen[g].HFGlobaal[j]; },
     .zetHoek = [](Model& m, std::size_t g, std::size_t j, bool b) { m.StaafPuntBelastingen[g].HFGlobaal[j] = b; },
     .regel = "   {}       {} {} {}",
     .kolommen = KolommenPuntLast,
     .aantallen = [](Model& m) -> TBereik& { return m.AantalPuntBelastingen; },
     .aantallenVan = [](const Model& m) -> const TBereik& { return m.AantalPuntBelastingen; },
     .maatGevallen = [](Model& m, std::size_t c) { m.StaafPuntBelastingen.resize(c); },
     .maatGeval =
         [](Model& m, std::size_t g, std::size_t t) {
           auto& b = m.StaafPuntBelastingen[g];
           detail::MaatLijst(b.FFSN, t), detail::MaatLijst(b.XF, t), detail::MaatLijst(b.HF, t);
           detail::MaatLijst(b.FF, t);
           b.HFGlobaal.assign(t, false);
         }},
    {.soort = StaafLastSoort2D::Verdeeld,
     .label = LabelVerdeeldeBelastingen,
     .titel = "  Beam no. Angle                    SizeI                  SizeJ",
     .tussenruimte = 7,
     .hoekLabel = "AngleGlobal Y/N)",
     .hoek = [](const Model& m, std::size_t g, std::size_t j) -> bool { return m.StaafVerdeeldeBelastingen[g].HQGlobaal[j]; },
     .zetHoek = [](Model& m, std::size_t g, std::size_t j, bool b) { m.StaafVerdeeldeBelastingen[g].HQGlobaal[j] = b; },
     .regel = "   {}       {} {} {}",
     .kolommen = KolommenVerdeeldeLast,
     .aantallen = [](Model& m) -> TBereik& { return m.AantalVerdeeldeBelastingen; },
     .aantallenVan = [](const Model& m) -> const TBereik& { return m.AantalVerdeeldeBelastingen; },
     .maatGevallen = [](Model& m, std::size_t c) { m.StaafVerdeeldeBelastingen.resize(c); },
     .maatGeval =
         [](Model& m, std::size_t g, std::size_t t) {
           auto& b = m.StaafVerdeeldeBelastingen[g];
           detail::MaatLijst(b.QQSN, t), detail::MaatLijst(b.Q1, t), detail::MaatLijst(b.Q2, t);
           detail::MaatLijst(b.HQ, t);
           b.HQGlobaal.assign(t, false);
         }},
    {.soort = StaafLastSoort2D::Blok,
     .label = LabelBlokBelastingen,
     .titel = "  Beam no. Angle             DistanceLeft            DistanceRight           SizeLeft     "
              "           SizeRight",
     .tussenruimte = 11,
     .hoekLabel = "AngleGlobal (Y/N)",
     .hoek = [](const Model& m, std::size_t g, std::size_t j) -> bool { return m.StaafBlokBelastingen[g].HBGlobaal[j]; },
     .zetHoek = [](Model& m, std::size_t g, std::size_t j, bool b) { m.StaafBlokBelastingen[g].HBGlobaal[j] = b; },
     .regel = "   {} {} {} {} {} {}",
     .kolommen = KolommenBlokLast,
     .aantallen = [](Model& m) -> TBereik& { return m.AantalBlokBelastingen; },
     .aantallenVan = [](const Model& m) -> const TBereik& { return m.AantalBlokBelastingen; },
     .maatGevallen = [](Model& m, std::size_t c) { m.StaafBlokBelastingen.resize(c); },
     .maatGeval =
         [](Model& m, std::size_t g, std::size_t t) {
           auto& b = m.StaafBlokBelastingen[g];
           detail::MaatLijst(b.BBSN, t);
           // The braces make a list of pointers of one type, so only vectors of equal type can
           // join this loop. The bar numbers are sized separately above. The order in the loop
           // does not matter; the order in the file follows from KolommenBlokLast.
           for (auto* v : {&b.B1, &b.F1, &b.B2, &b.F2, &b.HB}) detail::MaatLijst(*v, t);
           b.HBGlobaal.assign(t, false);
         }},
    {.soort = StaafLastSoort2D::Temperatuur,
     .label = LabelTemperatuurBelastingen,
     .titel = "  Beam no.  MeanTempRise            TempGradient            ExpansionCoeffient",
     .tussenruimte = 5,
     .regel = "   {}        {} {} {}",
     .kolommen = KolommenTemperatuurLast,
     .aantallen = [](Model& m) -> TBereik& { return m.AantalTemperatuurBelastingen; },
     .aantallenVan = [](const Model& m) -> const TBereik& { return m.AantalTemperatuurBelastingen; },
     .maatGevallen =
         [](Model& m, std::size_t c) {
           // Two separate tables must both get c cases, since the columns index each of them by g.
           // Resizing keeps the cases already there; their loads are cleared case by case in the
           // next step.
           m.TemperatuurBelastingen2D.TempBelStaaf.resize(c);
           m.TemperatuurBelastingen2D.TempBelGrootte.resize(c);
         },
     .maatGeval =
         [](Model& m, std::size_t g, std::size_t t) {
           detail::MaatLijst(m.TemperatuurBelastingen2D.TempBelStaaf[g], t);
           detail::MaatLijst(m.TemperatuurBelastingen2D.TempBelGrootte[g], t);
         }},
};

/// The order in which &BeamLoads holds the kinds: the self weight holds nothing there (its
/// switch is in &BeamProperties), the lists follow StaafLastLijsten2D, the arbitrary loads
/// come last.
inline constexpr std::array<StaafLastSoort2D, 8> StaafLastVolgorde2D = {
    StaafLastSoort2D::EigenGewicht, StaafLastSoort2D::Moment,     StaafLastSoort2D::Driehoek,
    StaafLastSoort2D::Punt,         StaafLastSoort2D::Verdeeld,   StaafLastSoort2D::Blok,
    StaafLastSoort2D::Temperatuur,  StaafLastSoort2D::Willekeurig,
};
// A kind added to StaafLastSoort2D also needs its place in StaafLastVolgorde2D, even when it
// writes nothing in the section, as the self weight does. Compilation stops here until it has one.
static_assert(IsVolgorde(StaafLastVolgorde2D), "&BeamLoads places every kind of bar load");
// Every kind held in lists has its table, in the order of the section, and no other kind has one.
static_assert([] {
  // Counts the tables matched so far. The walk skips the self weight, matches Moment to
  // Temperatuur with tables 0 to 5, so that l ends at 6, and skips the arbitrary loads.
  std::size_t l = 0;
  for (StaafLastSoort2D s : StaafLastVolgorde2D) {
    if (Gegevens(s).opslag != LastOpslag2D::Lijst) continue;
    // The range test comes first, so that an extra kind held in lists gives a plain false and not
    // an access past the end of the array. The second test catches tables that are in another
    // order than the section.
    if (l >= std::size(StaafLastLijsten2D) || StaafLastLijsten2D[l].soort != s) return false;
    ++l;
  }
  // Without this last comparison a table left over at the end, which no kind in the order asks
  // for, would go unnoticed.
  return l == std::size(StaafLastLijsten2D);
}(), "StaafLastLijsten2D holds the table of every kind held in lists, in the order of StaafLastVolgorde2D");

/// The table of a kind held in lists; null for another kind.
constexpr const StaafLastLijst2D* LastLijst(StaafLastSoort2D soort) {
  // Loops by reference, because the address of the element is returned. That address points into a
  // constant with static storage, so callers may keep it and must not delete it.
  for (const StaafLastLijst2D& l : StaafLastLijsten2D)
    if (l.soort == soort) return &l;
  // Reached for the self weight and the arbitrary loads. A caller that goes through
  // StaafLastVolgorde2D meets both of them and must test for null before using the table.
  return nullptr;
}

inline constexpr Groep WillekeurigeBelastingen = KopGroep("  ArbitraryBeamLoads");
inline constexpr std::string_view LabelWillekeurigAanwezig = "  ArbitraryBeamLoads present per baseload";
// A switch and an angle, then eight pairs of a coordinate and a value: 18 values under this title.
// The rows have no column description here, so a change to this text has to be matched by hand
// where the rows are handled.
inline constexpr std::string_view TitelWillekeurigeBelastingen =
    "  Global  Angle                   XCoord1                 Value1                  XCoord2 "
    "                Value2                  XCoord3                 Value3                  "
    "XCoord4                 Value4                  XCoord5                Value5             "
    "      XCoord6                 Value6                  XCoord7                  Value7     "
    "            XCoord8                 Value8";
/// After the arbitrary loads: the rows of cases whose present flag is off but whose rows
/// still hold values, kept for when the loads are switched on again. A reader that does
/// not know the label passes its lines over up to "&End" (no line of it is a label of the
/// section), so such a file still opens there, without those rows.
inline constexpr std::string_view LabelWillekeurigBewaard = "  ArbitraryBeamLoads kept while not present per baseload";

// ---- &SpringSupportedNodes, &SpringSupportedBeams ---------------------------------------------

inline constexpr Groep AantalVeren =
    AantalGroep("  NumberOfSprings", "   ", [](auto& m) -> auto& { return m.AantalVerendeKnopen; });
inline constexpr std::string_view LabelLineaireVeren = "  LinearProperties";
/// Spring k at index k: its node and its stiffness in X, Y and rotation.
inline constexpr auto KolommenLineaireVeren =
    Kolommen(Kol(Veldvorm::I, [](auto& m, std::size_t i) -> decltype(auto) { return (m.VerendeKnopen.KnNr[i]); }),
             Kols<3>(Veldvorm::R, [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) {
               // The stiffnesses are stored from column 1: j = 0 is X in column 1, j = 1 is Y in
               // column 2 and j = 2 the rotation in column 3. Column 0 takes no part in the file.
               return (m.VerendeKnopen.Veerstijfh[i][j + 1]);
             }));
// Spring 1 is at index 1 and not 0, so both vectors have n + 1 elements and the first one stays at
// its reset value. A loop over the springs therefore runs from 1 up to and including
// AantalVerendeKnopen.
inline constexpr TabelGroep LineaireVeren{
    .label = LabelLineaireVeren,
    .titel = "  Node no.  X-direction            Y-direction             AngleRotation",
    .regel = "   {}       {} {} {}",
    .kolommen = KolommenLineaireVeren,
    .aantal = [](const Model& m) { return m.AantalVerendeKnopen; },
    .basis = 1,
    .maat =
        [](Model& m, int n) {
          // Assigning replaces both vectors completely, so node numbers of springs that existed
          // before do not remain behind. The bedding table below is sized differently: it only
          // grows.
          m.VerendeKnopen.KnNr.assign(Ix(n) + 1, 0);
          m.VerendeKnopen.Veerstijfh.assign(Ix(n) + 1, {});
        },
    .tabel = "VerendeKnopen.Veerstijfh"};
inline constexpr Groep PlastischeVeren =
    YNGroep("  PlasticPropertiesPresent", "   ", [](auto& m) -> auto& { return m.VerendeKnopen.PlastischeVeren; });
inline constexpr std::string_view LabelPlastischeVeren = "  PlasticProperties";
inline constexpr Groep AantalBeddingStaven =
    AantalGroep("  NumberOfBeamsWithSprings", "   ", [](auto& m) -> auto& { return m.AantalBeddingStaven; });
inline constexpr std::string_view LabelBedding = "  Beam no.  Size";
inline constexpr auto KolommenBedding = Kolommen(
    Kol(Veldvorm::I, [](auto& m, std::size_t i) -> decltype(auto) { return (m.Bedding.BeddingStaafNr[i]); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.Bedding.BeddingGrootte[i][1]); }));
// Row i is bedded bar i + 1, counted from 0, unlike the springs above. The size is column 1 of a
// row with two columns; column 0 is not in the file.
inline constexpr TabelGroep BeddingWaarden{.label = LabelBedding,
                                           .regel = "   {}        {}",
                                           .kolommen = KolommenBedding,
                                           .aantal = [](const Model& m) { return m.AantalBeddingStaven; },
                                           .maat =
                                               [](Model& m, int n) {
                                                 // Each of the two vectors has its own test, so one
                                                 // that is already long enough is left as it is while
                                                 // the other one grows. Rows beyond n can remain from
                                                 // an earlier, longer table, so the count decides how
                                                 // many are valid, not the size of the vectors.
                                                 if (m.Bedding.BeddingStaafNr.size() < Ix(n))
                                                   m.Bedding.BeddingStaafNr.resize(Ix(n));
                                                 if (m.Bedding.BeddingGrootte.size() < Ix(n))
                                                   Rijen(m.Bedding.BeddingGrootte, n, 2);
                                               },
                                           .tabel = "Bedding.BeddingGrootte"};

// ---- &Tyings, &InfluenceLines -----------------------------------------------------------------

inline constexpr std::string_view LabelAantalKoppelingen = "  NumberOfTyedNodes";
// This label and those around it are texts of the format, spelling included. A change here makes
// the label differ from the one in files that already exist.
inline constexpr std::string_view LabelKoppelKnopen = "  IndepentNode    DepentNode";
inline constexpr std::string_view LabelKoppelVector = "Vector C";
inline constexpr Groep AantalInvloedslijnen =
    AantalGroep("  NumberOfInfluenceLines", "   ", [](auto& m) -> auto& { return m.AantalInvloedslijnen; });
inline constexpr std::string_view LabelInvloedslijnen = "  Beam No.  Place";
/// Influence line k at index k: its bar and the place on it.
inline constexpr auto KolommenInvloedslijnen =
    Kolommen(Kol(Veldvorm::I, [](auto& m, std::size_t i) -> decltype(auto) { return (m.Invloedslijnen.StaafNr[i]); }),
             Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.Invloedslijnen.Plaats[i]); }));
inline constexpr TabelGroep Invloedslijnen{.label = LabelInvloedslijnen,
                                           .regel = "   {}        {}",
                                           .kolommen = KolommenInvloedslijnen,
                                           .aantal = [](const Model& m) { return m.AantalInvloedslijnen; },
                                           .basis = 1,
                                           .maat =
                                               [](Model& m, int n) {
                                                 // Only StaafNr is tested, while both vectors are
                                                 // resized. This holds as long as the two have the
                                                 // same length, so other code must not resize one
                                                 // without the other. For 2 lines the vectors need 3
                                                 // elements, as the rows are stored at index 1 and 2.
                                                 if (m.Invloedslijnen.StaafNr.size() < Ix(n) + 1) {
                                                   m.Invloedslijnen.StaafNr.resize(Ix(n) + 1);
                                                   m.Invloedslijnen.Plaats.resize(Ix(n) + 1);
                                                 }
                                               },
                                           .tabel = "Invloedslijnen.StaafNr"};
inline constexpr Groep AantalLastStelsels =
    AantalGroep("   NumberOfLoadSystems", "    ", [](auto& m) -> auto& { return m.AantalLastStelsels; });
inline constexpr std::string_view LabelLastStelsels = "   Place                      Size";
inline constexpr auto KolommenLastStelsels = Kols<2>(
    Veldvorm::R,
    [](auto& m, std::size_t i, std::size_t j) -> decltype(auto) { return (m.InvloedslijnLastStelsel[i][j + 1]); });
// Load k is at index k, with its place in column 1 and its size in column 2 of the row. Index 0
// and column 0 are not used by the file.
inline constexpr TabelGroep LastStelsels{.label = LabelLastStelsels,
                                         .regel = "   {}    {}",
                                         .kolommen = KolommenLastStelsels,
                                         .aantal = [](const Model& m) { return m.AantalLastStelsels; },
                                         .basis = 1,
                                         .maat =
                                             [](Model& m, int n) {
                                               // Grows only when needed and never shrinks. After a
                                               // model with 5 loads, a file with 2 leaves elements
                                               // 3 to 5 in place, so loops must follow
                                               // AantalLastStelsels and not the size of the vector.
                                               if (m.InvloedslijnLastStelsel.size() < Ix(n) + 1)
                                                 m.InvloedslijnLastStelsel.resize(Ix(n) + 1);
                                             },
                                         .tabel = "InvloedslijnLastStelsel"};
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
/// The tables of the discs, when a group of them comes before the count or after a count
/// larger than the tables.
inline void MaatSchijven(Model& m, int d) {
  // SchijfKnopen stands for all six vectors: if it is long enough the others are taken to be so as
  // well. Code that resizes it alone would make this test skip the rest, and the next access by
  // disc number could fall outside them. A count of 0 returns at once, and the tables never shrink
  // here.
  if (m.SchijfKnopen.size() >= Ix(d)) return;
  // From here on the six vectors get the same length d. Discs already read keep their content;
  // with 1 disc present and d = 3, the elements at index 1 and 2 are new.
  m.SchijfKnopen.resize(Ix(d));
  m.SchijfNetten.resize(Ix(d));
  m.SchijfGaten.resize(Ix(d));
  m.SchijfNetFijnheid.resize(Ix(d));
  m.SchijfNetAanStaven.resize(Ix(d));
  m.SchijfEigenschappen.resize(Ix(d));
}
inline constexpr Kolom KolomNetAanStaven =
    Kol(Veldvorm::B, [](auto& m, std::size_t i) -> decltype(auto) { return (m.SchijfNetAanStaven[i]); });
// The sizing goes through MaatSchijven, so that reading this table also prepares the points, holes
// and properties of the same discs. Disc k is at index k - 1, and each row is a bare switch
// without indentation.
inline constexpr TabelGroep NetAanStaven{.label = LabelNetAanStaven,
                                         .regel = "{}",
                                         .kolommen = {&KolomNetAanStaven, 1},
                                         .aantal = [](const Model& m) { return m.AantalSchijven; },
                                         .maat = MaatSchijven,
                                         .tabel = "SchijfNetAanStaven"};
inline constexpr std::string_view LabelSchijf = "  ShearWall";
inline constexpr std::string_view LabelSchijfEigenschappen =
    "  Thickness               E-modulus               Poisson                 Density";
inline constexpr auto KolommenSchijfEigenschappen = Kolommen(
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.SchijfEigenschappen[i].Dikte); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.SchijfEigenschappen[i].EMod); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.SchijfEigenschappen[i].Poisson); }),
    Kol(Veldvorm::R, [](auto& m, std::size_t i) -> decltype(auto) { return (m.SchijfEigenschappen[i].Dichtheid); }));
// Disc i + 1 fills one element with thickness, modulus, Poisson ratio and density. These rows are
// read under a label of their own, and the sizing prepares only the vector they need.
inline constexpr TabelGroep SchijfEigenschappen{.label = LabelSchijfEigenschappen,
                                                .regel = "  {} {} {} {}",
                                                .kolommen = KolommenSchijfEigenschappen,
                                                .aantal = [](const Model& m) { return m.AantalSchijven; },
                                                .maat =
                                                    [](Model& m, int n) {
                                                      // Grows this vector alone. A later MaatSchijven
                                                      // still sizes the other disc tables, since it looks
                                                      // at SchijfKnopen and not at the properties.
                                                      if (m.SchijfEigenschappen.size() < Ix(n))
                                                        m.SchijfEigenschappen.resize(Ix(n));
                                                    },
                                                .tabel = "SchijfEigenschappen"};
inline constexpr Groep SchijvenVlakspanning = YNGroep(
    "  Behaviour perpendicular to shearwalls; plane stress", "   ",
    [](auto& m) -> auto& { return m.SchijvenVlakspanning; });

// ---- &Prestress present (read by position; these labels are checked) ----------------------

inline constexpr std::string_view LabelVoorspanNormaalKracht = "Normal force caused by prestressing";
inline constexpr std::string_view LabelVoorspanFactoren = "Partial factor";

// ---- Every table of the file that a row description drives --------------------------------

/// For the tests: each reads back what it writes and follows the table description.
inline constexpr const TabelGroep* Tabellen[] = {&Doorsneden,
                                                 &SpanningsWaarden,
                                                 &WpWe,
                                                 &HoutSoort,
                                                 &HoutKlassen,
                                                 &HoutDuur,
                                                 &OntwerpSecties,
                                                 &OntwerpHout,
                                                 &Dwarskracht,
                                                 &Beton,
                                                 &PlastischeWaarden,
                                                 &Draad,
                                                 &RolOplegging,
                                                 &OpleggingWaarden,
                                                 &Knopen,
                                                 &Aansluitingen,
                                                 &Excentriciteiten,
                                                 &Massas,
                                                 &LineaireVeren,
                                                 &BeddingWaarden,
                                                 &Invloedslijnen,
                                                 &LastStelsels,
                                                 &NetAanStaven,
                                                 &SchijfEigenschappen,
                                                 &KnikFactoren,
                                                 &modelbestand::KnikInVlakPerStaaf,
                                                 &modelbestand::AanTePassenStaven,
                                                 &modelbestand::Imperfecties2D};

}  // namespace modelbestand::kvi
