#pragma once
// The description of the model's tables: one row per table that the model holds (every
// vector member of the model's parts and of their model-wide records), naming the member,
// the count that sizes it, its index base, the columns of a row in 2D and in 3D with the
// unit dimension or the node or bar reference each holds, and the part of the model an
// input window's snapshot takes it with (model/momentopname.h). The passes over every table
// walk this list (VoorElkeTabel) instead of a list of their own: the reset to an empty
// problem (model/model.cpp), the sizing of every table to its count (model/tabellenopmaat.h),
// the renumbering of the per-bar property rows (model/nummering.cpp) and the tests that
// check every table survives renumbering, a snapshot and a change of units
// (tests/model/tabelbeschrijving_test.cpp) and is sized as the renumbering sizes it
// (tests/model/tabellenopmaat_test.cpp). A new table is one row here; the tests of this
// list fail until it is.
//
// Sizing: a table holds count + base rows (none for a count of 0), a new row as `nieuw`
// says; a table of tables holds in each row the inner rows of its `binnen` count (times
// the columns of one node for the node loads), or, for the loads of a case and the members
// of a combination, as many as the table of counts named by `aantal` holds for that row.
//
// Columns: a space-separated token per column, in the order of the row (a record's fields
// in declaration order, a row of numbers its columns). Unit tokens are exponents of the
// model's length L and force F: "L", "L2", "L3", "L4", "L6", "1/L", "F", "FL", "F/L",
// "F/L2"; "-" holds no dimension (a ratio, an angle, a flag, a code, a text, a stress in
// N/mm², a mass, a temperature: numbers/eenheden.h). "knoop" and "staaf" hold a node or a
// bar number. "?" has a unit that depends on the row (the height of a non-prismatic bar
// where a prismatic bar has its area), "rec" a record whose parts are converted where the
// record is (numbers/eenheden.cpp). An empty string: the table is not used in that mode.
//
// Node-load rows hold the values of every node one after the other (3 in 2D, 6 in 3D at
// 3 (node − 1) + d); their columns describe one node's block (`plat`).

#include <string_view>

#include "model/model.h"
#include "model/momentopname.h"

/// The count that sizes a table, or whose numbers index it.
enum class TabelMaat : unsigned char {
  Knopen,            ///< AantalKnopen
  Staven,            ///< AantalStaven
  Gevallen,          ///< AantalBasisBelastingen
  Combinaties,       ///< AantalCombinaties
  VerendeKnopen,     ///< AantalVerendeKnopen
  BeddingStaven,     ///< AantalBeddingStaven
  GekoppeldeKnopen,  ///< AantalGekoppeldeKnopen
  Invloedslijnen,    ///< AantalInvloedslijnen
  LastStelsels,      ///< AantalLastStelsels
  Schijven,          ///< AantalSchijven
  Ontwerplijst,      ///< OntwerpOptie.Aantal: the sections of the design list
  Eigen,             ///< a count of its own (the loads of one case, the train's loads)
  Geen,              ///< a table of one level: no inner rows
};

/// What a new row of a table holds (model/tabellenopmaat.h sizes the tables with it).
enum class NieuweWaarde : unsigned char {
  Leeg,  ///< the value-initialised element (0, false, empty); a row of numbers gets its columns of 0
  Vrij,  ///< VrijeWaarde: a free support direction, a rigid bar end, a roll angle not given
  Waar,  ///< true: a new bar is prismatic
};

/// One table of the model.
struct TabelRij {
  std::string_view naam;                   ///< the member as the code names it: "StEig.SE"
  TabelMaat maat;                          ///< the count of its rows
  int basis;                               ///< 0: row = number − 1; 1: row = number, row 0 never read
  TabelMaat binnen;                        ///< a table of tables: the count of the inner rows ([case][bar])
  std::string_view kolommen2D, kolommen3D; ///< the tokens of one row (see above); empty: not used
  ModelDeel deel;                          ///< the snapshot part that takes it; 0 for none
  bool plat = false;                       ///< node loads: the inner rows are blocks of one flat row
  NieuweWaarde nieuw = NieuweWaarde::Leeg;  ///< what a new row holds
  /// `binnen` = Eigen: the table of counts that sizes the inner rows (row i of this table
  /// holds at least AantalX[i] entries); empty: the inner rows have no count of their own
  /// and keep their length. `maat` = Eigen: the table has no count; it keeps its length.
  std::string_view aantal = {};
};

/// The number of columns of a token list.
constexpr int AantalKolommen(std::string_view kolommen) {
  int n = 0;
  bool inWoord = false;
  for (char c : kolommen) {
    if (c != ' ' && !inWoord) ++n;
    inWoord = c != ' ';
  }
  return n;
}

/// Calls `f(rij, tabel)` for every table of `m` (a Model or a const Model), in the order
/// of the model's headers. This is the one list of the model's tables.
template <class M, class F>
void VoorElkeTabel(M& m, F&& f) {
  using T = TabelMaat;
  using D = ModelDeel;
  using N = NieuweWaarde;
  constexpr auto G = T::Geen;
  constexpr std::string_view wil2D = "- - L F/L L F/L L F/L L F/L L F/L L F/L L F/L L F/L L F/L L F/L";

  // Geometry.
  f(TabelRij{"KnoopCoordinaten", T::Knopen, 0, G, "L L", "L L L", D::Geometrie}, m.KnoopCoordinaten);
  f(TabelRij{"StaafKnopen", T::Staven, 0, G, "knoop knoop", "knoop knoop", D::Geometrie}, m.StaafKnopen);
  f(TabelRij{"Opleggingen", T::Knopen, 1, G, "L L -", "L L L - - -", D::Opleggingen, false, N::Vrij}, m.Opleggingen);
  f(TabelRij{"RolOplegging", T::Knopen, 0, G, "-", "", D::Opleggingen}, m.RolOplegging);
  f(TabelRij{"RolHoek", T::Knopen, 1, G, "-", "", D::Opleggingen, false, N::Vrij}, m.RolHoek);
  f(TabelRij{"StaafAansluitingen", T::Staven, 0, G, "rec", "", D::Aansluitingen, false, N::Vrij},
    m.StaafAansluitingen);
  f(TabelRij{"Scharniercodes3D", T::Staven, 0, G, "", "-", D::Aansluitingen}, m.Scharniercodes3D);
  f(TabelRij{"Excentriciteiten", T::Staven, 0, G, "L L L L", "L L L L L L", D::Excentriciteiten},
    m.Excentriciteiten);
  f(TabelRij{"Imperfecties", T::Knopen, 0, G, "L L", "L L L", D::Imperfecties}, m.Imperfecties);

  // Bar properties.
  auto& e = m.StEig;
  const D eig = D::Eigenschappen;
  f(TabelRij{"StEig.SE", T::Staven, 0, G, "F/L2 ? ? - L3 L3 - - - - L -",
             "F/L2 F/L2 L2 L4 L4 L4 - - - - L6 - - L4", eig},
    e.SE);
  f(TabelRij{"StEig.StaafGewapendbeton", T::Staven, 0, G, "- - - L L", "L L L L L L - -", eig}, e.StaafGewapendbeton);
  f(TabelRij{"StEig.KnikLengteVerhouding", T::Staven, 0, G, "- -", "- -", eig}, e.KnikLengteVerhouding);
  f(TabelRij{"StEig.PrismatischeStaaf", T::Staven, 1, G, "-", "", eig, false, N::Waar}, e.PrismatischeStaaf);
  f(TabelRij{"StEig.Gewijzigd", T::Staven, 0, G, "-", "-", eig}, e.Gewijzigd);
  f(TabelRij{"StEig.Draad", T::Staven, 0, G, "rec", "", eig}, e.Draad);
  f(TabelRij{"StEig.STAAFTYPE", T::Staven, 0, G, "-", "-", eig}, e.STAAFTYPE);
  f(TabelRij{"StEig.PlastischeScharnieren2D", T::Staven, 0, G, "FL FL F F - -", "", eig}, e.PlastischeScharnieren2D);
  f(TabelRij{"StEig.WeerstandsMom3D", T::Staven, 0, G, "", "L3 L3 L3 L3 L3", eig}, e.WeerstandsMom3D);
  f(TabelRij{"StEig.MaxMinSpanningen3D", T::Staven, 0, G, "", "- -", eig}, e.MaxMinSpanningen3D);
  f(TabelRij{"StEig.WapeningsStaaf", T::Staven, 0, G, "-", "", eig}, e.WapeningsStaaf);
  f(TabelRij{"StEig.Aangepast", T::Staven, 0, G, "-", "-", eig}, e.Aangepast);
  f(TabelRij{"StEig.AanTePassenBijOntwerpoptie", T::Staven, 1, G, "-", "-", eig}, e.AanTePassenBijOntwerpoptie);
  f(TabelRij{"StEig.MomentShifted", T::Staven, 0, G, "-", "-", eig}, e.MomentShifted);
  f(TabelRij{"StEig.MomentShiftedCombStaaf", T::Staven, 0, G, "-", "-", eig}, e.MomentShiftedCombStaaf);
  // The Eurocode 3 and timber data of a bar; section dimensions in mm whatever the units.
  f(TabelRij{"StEig.EC3RechthoekigeDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.EC3RechthoekigeDoorsnede);
  f(TabelRij{"StEig.EC3IofHDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.EC3IofHDoorsnede);
  f(TabelRij{"StEig.EC3CirkelVormigHol", T::Staven, 0, G, "-", "-", eig}, e.EC3CirkelVormigHol);
  f(TabelRij{"StEig.EC3RechthoekigeHolleDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.EC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"StEig.EC3UVormigeDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.EC3UVormigeDoorsnede);
  f(TabelRij{"StEig.AndersGevormdType", T::Staven, 0, G, "", "-", eig}, e.AndersGevormdType);
  f(TabelRij{"StEig.EC3SterkeAsRechthoekigeHolleDoorsnede", T::Staven, 0, G, "-", "", eig, false, N::Waar},
    e.EC3SterkeAsRechthoekigeHolleDoorsnede);
  f(TabelRij{"StEig.EC3SterkeAsIofHDoorsnede", T::Staven, 0, G, "-", "", eig, false, N::Waar}, e.EC3SterkeAsIofHDoorsnede);
  f(TabelRij{"StEig.EC3SterkeAsRechthoekigeDoorsnede", T::Staven, 0, G, "-", "", eig, false, N::Waar},
    e.EC3SterkeAsRechthoekigeDoorsnede);
  f(TabelRij{"StEig.EC3SterkeAsUVormigeDoorsnede", T::Staven, 0, G, "-", "", eig, false, N::Waar}, e.EC3SterkeAsUVormigeDoorsnede);
  f(TabelRij{"StEig.EC3GewalstProfiel", T::Staven, 0, G, "-", "-", eig}, e.EC3GewalstProfiel);
  f(TabelRij{"StEig.EC3RechthoekigeDoorsnedeWarmVervaardigd", T::Staven, 0, G, "-", "-", eig},
    e.EC3RechthoekigeDoorsnedeWarmVervaardigd);
  f(TabelRij{"StEig.EC3CirkelVormWarmVervaardigd", T::Staven, 0, G, "-", "-", eig}, e.EC3CirkelVormWarmVervaardigd);
  f(TabelRij{"StEig.BreedteEC3IofHDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.BreedteEC3IofHDoorsnede);
  f(TabelRij{"StEig.HoogteEC3IofHDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.HoogteEC3IofHDoorsnede);
  f(TabelRij{"StEig.DikteLijfEC3IofHDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.DikteLijfEC3IofHDoorsnede);
  f(TabelRij{"StEig.DikteFlensEC3IofHDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.DikteFlensEC3IofHDoorsnede);
  f(TabelRij{"StEig.AfrondingEC3IofHDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.AfrondingEC3IofHDoorsnede);
  f(TabelRij{"StEig.BreedteEC3RechthoekigeHolleDoorsnede", T::Staven, 0, G, "-", "-", eig},
    e.BreedteEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"StEig.HoogteEC3RechthoekigeHolleDoorsnede", T::Staven, 0, G, "-", "-", eig},
    e.HoogteEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"StEig.WandDikteEC3RechthoekigeHolleDoorsnede", T::Staven, 0, G, "-", "-", eig},
    e.WandDikteEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"StEig.AfrondingEC3RechthoekigeHolleDoorsnede", T::Staven, 0, G, "-", "-", eig},
    e.AfrondingEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"StEig.BreedteEC3RechthoekigeDoorsnede", T::Staven, 0, G, "-", "-", eig},
    e.BreedteEC3RechthoekigeDoorsnede);
  f(TabelRij{"StEig.HoogteEC3RechthoekigeDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.HoogteEC3RechthoekigeDoorsnede);
  f(TabelRij{"StEig.WanddikteEC3CirkelVormigHol", T::Staven, 0, G, "-", "-", eig}, e.WanddikteEC3CirkelVormigHol);
  f(TabelRij{"StEig.BreedteEC3UVormigeDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.BreedteEC3UVormigeDoorsnede);
  f(TabelRij{"StEig.HoogteEC3UVormigeDoorsnede", T::Staven, 0, G, "-", "-", eig}, e.HoogteEC3UVormigeDoorsnede);
  f(TabelRij{"StEig.EC3UVormigeDoorsnedeDikteLijf", T::Staven, 0, G, "-", "-", eig}, e.EC3UVormigeDoorsnedeDikteLijf);
  f(TabelRij{"StEig.EC3UVormigeDoorsnedeDikteFlens", T::Staven, 0, G, "-", "-", eig},
    e.EC3UVormigeDoorsnedeDikteFlens);
  f(TabelRij{"StEig.EC3UVormigeDoorsnedeStraal", T::Staven, 0, G, "-", "-", eig}, e.EC3UVormigeDoorsnedeStraal);
  f(TabelRij{"StEig.EXOnderUVormig", T::Staven, 0, G, "-", "", eig}, e.EXOnderUVormig);
  f(TabelRij{"StEig.EC3UYs", T::Staven, 0, G, "", "-", eig}, e.EC3UYs);
  f(TabelRij{"StEig.EC3UYm", T::Staven, 0, G, "", "-", eig}, e.EC3UYm);
  f(TabelRij{"StEig.HoutMateriaalfactor", T::Staven, 0, G, "- - - - - - - - -", "- - - - - - - - -", eig},
    e.HoutMateriaalfactor);
  f(TabelRij{"StEig.HoutServiceKlasse", T::Staven, 0, G, "- - -", "- - -", eig}, e.HoutServiceKlasse);
  f(TabelRij{"StEig.HoutBelastingduurKlasse", T::Gevallen, 0, G, "- - - - -", "- - - - -", eig},
    e.HoutBelastingduurKlasse);
  f(TabelRij{"StEig.HoutMateriaalfactorWaarde", T::Staven, 0, G, "-", "-", eig}, e.HoutMateriaalfactorWaarde);
  f(TabelRij{"StEig.WelvingZijde", T::Staven, 0, G, "", "-", eig}, e.WelvingZijde);

  auto& k = m.KnikEnKip2D;
  f(TabelRij{"KnikEnKip2D.KnikVerhoudingInHetVlakBerekend", T::Staven, 0, G, "-", "-", eig},
    k.KnikVerhoudingInHetVlakBerekend);
  f(TabelRij{"KnikEnKip2D.RechtHoekigeHoutDoorsnede", T::Staven, 0, G, "-", "-", eig}, k.RechtHoekigeHoutDoorsnede);
  f(TabelRij{"KnikEnKip2D.HardHout", T::Staven, 0, G, "-", "-", eig}, k.HardHout);
  f(TabelRij{"KnikEnKip2D.OntwerpOptieKnikVerhoudingInHetVlakBerekend", T::Ontwerplijst, 0, G, "-", "-", eig},
    k.OntwerpOptieKnikVerhoudingInHetVlakBerekend);
  f(TabelRij{"KnikEnKip2D.OntwerpOptieRechtHoekigeHoutDoorsnede", T::Ontwerplijst, 0, G, "-", "-", eig},
    k.OntwerpOptieRechtHoekigeHoutDoorsnede);
  f(TabelRij{"KnikEnKip2D.OntwerpOptieHardHout", T::Ontwerplijst, 0, G, "-", "-", eig}, k.OntwerpOptieHardHout);
  f(TabelRij{"KnikEnKip2D.KnikInVlakVerhouding", T::Staven, 0, G, "-", "-", eig}, k.KnikInVlakVerhouding);
  f(TabelRij{"KnikEnKip2D.KnikUitVlakVerhouding", T::Staven, 0, G, "-", "-", eig}, k.KnikUitVlakVerhouding);
  f(TabelRij{"KnikEnKip2D.KnikInVlakStandaard", T::Staven, 0, G, "-", "-", eig}, k.KnikInVlakStandaard);
  f(TabelRij{"KnikEnKip2D.KnikUitVlakStandaard", T::Staven, 0, G, "-", "-", eig}, k.KnikUitVlakStandaard);
  f(TabelRij{"KnikEnKip2D.TraagheidsMomentUitvlak", T::Staven, 0, G, "L4", "", eig}, k.TraagheidsMomentUitvlak);
  f(TabelRij{"KnikEnKip2D.TorsieTraagheidsMoment2D", T::Staven, 0, G, "L4", "", eig}, k.TorsieTraagheidsMoment2D);
  f(TabelRij{"KnikEnKip2D.L_effVerhKnik", T::Staven, 0, G, "-", "-", eig}, k.L_effVerhKnik);
  f(TabelRij{"KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D", T::Ontwerplijst, 0, G, "L4", "", eig},
    k.OntwerpOptieTorsieTraagheidsMoment2D);
  f(TabelRij{"KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak", T::Ontwerplijst, 0, G, "L4", "", eig},
    k.OntwerpOptieTraagheidsMomentUitvlak);

  auto& o = m.OntwerpOptie;
  const T lijst = T::Ontwerplijst;
  f(TabelRij{"OntwerpOptie.Beschrijving", lijst, 1, G, "-", "-", eig}, o.Beschrijving);
  f(TabelRij{"OntwerpOptie.Eigenschappen2D", lijst, 1, G, "L2 L4 L3 L3 - L4", "", eig}, o.Eigenschappen2D);
  f(TabelRij{"OntwerpOptie.Eigenschappen3D", lijst, 1, G, "", "L2 L4 L6 L4 L4 L3 L3 L3 L3 L3 - -", eig},
    o.Eigenschappen3D);
  f(TabelRij{"OntwerpOptie.Actief", lijst, 1, G, "-", "-", eig}, o.Actief);
  f(TabelRij{"OntwerpOptie.KleinsteProfiel", lijst, 1, G, "-", "-", eig}, o.KleinsteProfiel);
  f(TabelRij{"OntwerpOptie.GrootsteProfiel", lijst, 1, G, "-", "-", eig}, o.GrootsteProfiel);
  f(TabelRij{"OntwerpOptie.KleinsteProfielA", lijst, 1, G, "-", "-", eig}, o.KleinsteProfielA);
  f(TabelRij{"OntwerpOptie.GrootsteProfielA", lijst, 1, G, "-", "-", eig}, o.GrootsteProfielA);
  f(TabelRij{"OntwerpOptie.KleinsteProfielYAs", lijst, 1, G, "-", "-", eig}, o.KleinsteProfielYAs);
  f(TabelRij{"OntwerpOptie.GrootsteProfielYAs", lijst, 1, G, "-", "-", eig}, o.GrootsteProfielYAs);
  f(TabelRij{"OntwerpOptie.KleinsteProfielZAs", lijst, 1, G, "-", "-", eig}, o.KleinsteProfielZAs);
  f(TabelRij{"OntwerpOptie.GrootsteProfielZAs", lijst, 1, G, "-", "-", eig}, o.GrootsteProfielZAs);
  f(TabelRij{"OntwerpOptie.EC3RechthoekigeDoorsnede", lijst, 1, G, "-", "-", eig}, o.EC3RechthoekigeDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3IofHDoorsnede", lijst, 1, G, "-", "-", eig}, o.EC3IofHDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3CirkelVormigHol", lijst, 1, G, "-", "-", eig}, o.EC3CirkelVormigHol);
  f(TabelRij{"OntwerpOptie.EC3RechthoekigeHolleDoorsnede", lijst, 1, G, "-", "-", eig},
    o.EC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3UVormigeDoorsnede", lijst, 1, G, "-", "-", eig}, o.EC3UVormigeDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3SterkeAsRechthoekigeHolleDoorsnede", lijst, 1, G, "-", "", eig, false, N::Waar},
    o.EC3SterkeAsRechthoekigeHolleDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3SterkeAsIofHDoorsnede", lijst, 1, G, "-", "", eig, false, N::Waar}, o.EC3SterkeAsIofHDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3SterkeAsRechthoekigeDoorsnede", lijst, 1, G, "-", "", eig, false, N::Waar},
    o.EC3SterkeAsRechthoekigeDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3SterkeAsUVormigeDoorsnede", lijst, 1, G, "-", "", eig, false, N::Waar},
    o.EC3SterkeAsUVormigeDoorsnede);
  f(TabelRij{"OntwerpOptie.BreedteEC3IofHDoorsnede", lijst, 1, G, "-", "-", eig}, o.BreedteEC3IofHDoorsnede);
  f(TabelRij{"OntwerpOptie.HoogteEC3IofHDoorsnede", lijst, 1, G, "-", "-", eig}, o.HoogteEC3IofHDoorsnede);
  f(TabelRij{"OntwerpOptie.DikteLijfEC3IofHDoorsnede", lijst, 1, G, "-", "-", eig}, o.DikteLijfEC3IofHDoorsnede);
  f(TabelRij{"OntwerpOptie.DikteFlensEC3IofHDoorsnede", lijst, 1, G, "-", "-", eig}, o.DikteFlensEC3IofHDoorsnede);
  f(TabelRij{"OntwerpOptie.AfrondingEC3IofHDoorsnede", lijst, 1, G, "-", "-", eig}, o.AfrondingEC3IofHDoorsnede);
  f(TabelRij{"OntwerpOptie.BreedteEC3RechthoekigeHolleDoorsnede", lijst, 1, G, "-", "-", eig},
    o.BreedteEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"OntwerpOptie.HoogteEC3RechthoekigeHolleDoorsnede", lijst, 1, G, "-", "-", eig},
    o.HoogteEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"OntwerpOptie.WandDikteEC3RechthoekigeHolleDoorsnede", lijst, 1, G, "-", "-", eig},
    o.WandDikteEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"OntwerpOptie.AfrondingEC3RechthoekigeHolleDoorsnede", lijst, 1, G, "-", "-", eig},
    o.AfrondingEC3RechthoekigeHolleDoorsnede);
  f(TabelRij{"OntwerpOptie.BreedteEC3RechthoekigeDoorsnede", lijst, 1, G, "-", "-", eig},
    o.BreedteEC3RechthoekigeDoorsnede);
  f(TabelRij{"OntwerpOptie.HoogteEC3RechthoekigeDoorsnede", lijst, 1, G, "-", "-", eig},
    o.HoogteEC3RechthoekigeDoorsnede);
  f(TabelRij{"OntwerpOptie.WanddikteEC3CirkelVormigHol", lijst, 1, G, "-", "-", eig}, o.WanddikteEC3CirkelVormigHol);
  f(TabelRij{"OntwerpOptie.BreedteEC3UVormigeDoorsnede", lijst, 1, G, "-", "-", eig}, o.BreedteEC3UVormigeDoorsnede);
  f(TabelRij{"OntwerpOptie.HoogteEC3UVormigeDoorsnede", lijst, 1, G, "-", "-", eig}, o.HoogteEC3UVormigeDoorsnede);
  f(TabelRij{"OntwerpOptie.EC3UVormigeDoorsnedeDikteLijf", lijst, 1, G, "-", "-", eig},
    o.EC3UVormigeDoorsnedeDikteLijf);
  f(TabelRij{"OntwerpOptie.EC3UVormigeDoorsnedeDikteFlens", lijst, 1, G, "-", "-", eig},
    o.EC3UVormigeDoorsnedeDikteFlens);
  f(TabelRij{"OntwerpOptie.EC3UVormigeDoorsnedeStraal", lijst, 1, G, "-", "-", eig}, o.EC3UVormigeDoorsnedeStraal);

  // Load cases, combinations and loads.
  f(TabelRij{"BasisBelastingTeksten", T::Gevallen, 1, G, "-", "-", D::Belastingen}, m.BasisBelastingTeksten);
  f(TabelRij{"CombinatieTeksten", T::Combinaties, 1, G, "-", "-", D::Combinaties}, m.CombinatieTeksten);
  f(TabelRij{"AantalBasisBelastingenInCombinatie", T::Combinaties, 0, G, "-", "-", D::Combinaties},
    m.AantalBasisBelastingenInCombinatie);
  constexpr std::string_view leden = "AantalBasisBelastingenInCombinatie";
  f(TabelRij{"CombinatieBasisBelastingen", T::Combinaties, 0, T::Eigen, "-", "-", D::Combinaties, false, N::Leeg, leden},
    m.CombinatieBasisBelastingen);
  f(TabelRij{"CombinatieFactoren", T::Combinaties, 0, T::Eigen, "-", "-", D::Combinaties, false, N::Leeg, leden},
    m.CombinatieFactoren);
  f(TabelRij{"KnoopBelastingen", T::Gevallen, 0, T::Knopen, "F F FL", "F F F FL FL FL", D::KnoopBelastingen, true},
    m.KnoopBelastingen);
  f(TabelRij{"KnoopBelastingAanwezig", T::Gevallen, 0, T::Knopen, "- - -", "", D::KnoopBelastingen, true},
    m.KnoopBelastingAanwezig);
  f(TabelRij{"AantalKnoopBelastingen", T::Gevallen, 0, G, "-", "-", D::KnoopBelastingen}, m.AantalKnoopBelastingen);
  // The 2D bar loads of each case: a record of parallel lists, one entry per load.
  f(TabelRij{"StaafMomentBelastingen", T::Gevallen, 0, T::Eigen, "staaf L FL -", "", D::MomentBelastingen, false, N::Leeg,
             "AantalMomentBelastingen"},
    m.StaafMomentBelastingen);
  f(TabelRij{"AantalMomentBelastingen", T::Gevallen, 0, G, "-", "", D::MomentBelastingen}, m.AantalMomentBelastingen);
  f(TabelRij{"StaafVerdeeldeBelastingen", T::Gevallen, 0, T::Eigen, "staaf F/L F/L - -", "", D::VerdeeldeBelastingen, false, N::Leeg,
             "AantalVerdeeldeBelastingen"},
    m.StaafVerdeeldeBelastingen);
  f(TabelRij{"AantalVerdeeldeBelastingen", T::Gevallen, 0, G, "-", "", D::VerdeeldeBelastingen},
    m.AantalVerdeeldeBelastingen);
  f(TabelRij{"StaafBlokBelastingen", T::Gevallen, 0, T::Eigen, "staaf L F/L L F/L - -", "", D::BlokBelastingen, false, N::Leeg,
             "AantalBlokBelastingen"},
    m.StaafBlokBelastingen);
  f(TabelRij{"AantalBlokBelastingen", T::Gevallen, 0, G, "-", "", D::BlokBelastingen}, m.AantalBlokBelastingen);
  f(TabelRij{"StaafDriehoekBelastingen", T::Gevallen, 0, T::Eigen, "staaf L F/L - -", "", D::DriehoekBelastingen, false, N::Leeg,
             "AantalDriehoekBelastingen"},
    m.StaafDriehoekBelastingen);
  f(TabelRij{"AantalDriehoekBelastingen", T::Gevallen, 0, G, "-", "", D::DriehoekBelastingen},
    m.AantalDriehoekBelastingen);
  f(TabelRij{"StaafPuntBelastingen", T::Gevallen, 0, T::Eigen, "staaf L - F -", "", D::PuntBelastingen, false, N::Leeg,
             "AantalPuntBelastingen"},
    m.StaafPuntBelastingen);
  f(TabelRij{"AantalPuntBelastingen", T::Gevallen, 0, G, "-", "", D::PuntBelastingen}, m.AantalPuntBelastingen);
  auto& t2 = m.TemperatuurBelastingen2D;
  constexpr std::string_view temp2 = "AantalTemperatuurBelastingen";
  f(TabelRij{"TemperatuurBelastingen2D.TempBelStaaf", T::Gevallen, 0, T::Eigen, "staaf", "",
             D::TemperatuurBelastingen2D, false, N::Leeg, temp2},
    t2.TempBelStaaf);
  f(TabelRij{"TemperatuurBelastingen2D.TempBelGrootte", T::Gevallen, 0, T::Eigen, "- 1/L -", "",
             D::TemperatuurBelastingen2D, false, N::Leeg, temp2},
    t2.TempBelGrootte);
  f(TabelRij{"AantalTemperatuurBelastingen", T::Gevallen, 0, G, "-", "", D::TemperatuurBelastingen2D},
    m.AantalTemperatuurBelastingen);
  auto& w2 = m.WillekeurigeBelastingen2D;
  f(TabelRij{"WillekeurigeBelastingen2D.Globaal", T::Gevallen, 0, T::Staven, "-", "", D::WillekeurigeBelastingen2D},
    w2.Globaal);
  f(TabelRij{"WillekeurigeBelastingen2D.Belasting", T::Gevallen, 0, T::Staven, wil2D, "",
             D::WillekeurigeBelastingen2D},
    w2.Belasting);
  f(TabelRij{"WillekeurigeBelastingAanwezig", T::Gevallen, 0, G, "-", "", D::WillekeurigeBelastingen2D},
    m.WillekeurigeBelastingAanwezig);
  auto& v3 = m.VerdeeldeBelastingen3D;
  const D ver3 = D::VerdeeldeBelastingen3D;
  f(TabelRij{"VerdeeldeBelastingen3D.staafbelX", T::Gevallen, 0, T::Staven, "", "F/L F/L", ver3}, v3.staafbelX);
  f(TabelRij{"VerdeeldeBelastingen3D.staafbelY", T::Gevallen, 0, T::Staven, "", "F/L F/L", ver3}, v3.staafbelY);
  f(TabelRij{"VerdeeldeBelastingen3D.staafbelZ", T::Gevallen, 0, T::Staven, "", "F/L F/L", ver3}, v3.staafbelZ);
  f(TabelRij{"VerdeeldeBelastingen3D.staafbelDCX", T::Gevallen, 0, T::Staven, "", "L", ver3}, v3.staafbelDCX);
  f(TabelRij{"VerdeeldeBelastingen3D.staafbelDCY", T::Gevallen, 0, T::Staven, "", "L", ver3}, v3.staafbelDCY);
  f(TabelRij{"VerdeeldeBelastingen3D.staafbelDCZ", T::Gevallen, 0, T::Staven, "", "L", ver3}, v3.staafbelDCZ);
  f(TabelRij{"VerdeeldeBelastingen3D.StaafBel3DGlobaal", T::Gevallen, 0, T::Staven, "", "-", ver3},
    v3.StaafBel3DGlobaal);
  f(TabelRij{"AantalPuntlasten3D", T::Gevallen, 0, G, "", "- - -", D::Puntlasten3D}, m.AantalPuntlasten3D);
  f(TabelRij{"Puntlasten3D", T::Gevallen, 0, T::Eigen, "", "rec", D::Puntlasten3D, false, N::Leeg,
             "AantalPuntlasten3D"},
    m.Puntlasten3D);
  f(TabelRij{"TemperatuurBelastingen3D", T::Gevallen, 0, T::Staven, "", "- 1/L 1/L -", D::TemperatuurBelastingen3D},
    m.TemperatuurBelastingen3D);
  f(TabelRij{"WillekeurigeBelastingen3D", T::Gevallen, 0, T::Staven, "", "rec", D::WillekeurigeBelastingen3D},
    m.WillekeurigeBelastingen3D);
  // The moving-load set-up, kept with the model while the program runs.
  auto& mo = m.MobielLaststelsel;
  f(TabelRij{"MobielLaststelsel.Trein", T::Eigen, 0, G, "L F", "L F", D::Belastingen}, mo.Trein);
  f(TabelRij{"MobielLaststelsel.StaafAktief", T::Staven, 0, G, "-", "-", D::Belastingen}, mo.StaafAktief);
  f(TabelRij{"MobielLaststelsel.AantalPosities", T::Staven, 0, G, "-", "-", D::Belastingen}, mo.AantalPosities);

  // Springs, bedding, tied nodes and masses.
  auto& vk = m.VerendeKnopen;
  const D veren = D::Veren;
  f(TabelRij{"VerendeKnopen.KnNr", T::VerendeKnopen, 1, G, "knoop", "knoop", veren}, vk.KnNr);
  f(TabelRij{"VerendeKnopen.Veerstijfh", T::VerendeKnopen, 1, G, "- F/L F/L FL - - -", "- F/L F/L F/L FL FL FL",
             veren},
    vk.Veerstijfh);
  f(TabelRij{"VerendeKnopen.PlastischX", T::VerendeKnopen, 1, G, "F F", "", veren}, vk.PlastischX);
  f(TabelRij{"VerendeKnopen.PlastischY", T::VerendeKnopen, 1, G, "F F", "", veren}, vk.PlastischY);
  f(TabelRij{"VerendeKnopen.PlastischRot", T::VerendeKnopen, 1, G, "FL FL", "", veren}, vk.PlastischRot);
  f(TabelRij{"VerendeKnopen.PlastischXBereikt", T::VerendeKnopen, 1, G, "-", "", veren}, vk.PlastischXBereikt);
  f(TabelRij{"VerendeKnopen.PlastischYBereikt", T::VerendeKnopen, 1, G, "-", "", veren}, vk.PlastischYBereikt);
  f(TabelRij{"VerendeKnopen.PlastischRotBereikt", T::VerendeKnopen, 1, G, "-", "", veren}, vk.PlastischRotBereikt);
  f(TabelRij{"Bedding.BeddingStaafNr", T::BeddingStaven, 0, G, "staaf", "staaf", D::Bedding}, m.Bedding.BeddingStaafNr);
  f(TabelRij{"Bedding.BeddingGrootte", T::BeddingStaven, 0, G, "- F/L2", "- F/L2 F/L2", D::Bedding},
    m.Bedding.BeddingGrootte);
  f(TabelRij{"GekoppeldeKnopen", T::GekoppeldeKnopen, 1, G, "knoop knoop rec rec", "", D::GekoppeldeKnopen},
    m.GekoppeldeKnopen);
  f(TabelRij{"KnoopMassas", T::Knopen, 0, G, "- L2", "- L2 L2 L2", D::Massas}, m.KnoopMassas);

  // Discs (2D).
  const D sch = D::Schijven;
  f(TabelRij{"SchijfKnopen", T::Schijven, 0, G, "- knoop", "", sch}, m.SchijfKnopen);
  f(TabelRij{"SchijfGaten", T::Schijven, 0, T::Eigen, "- knoop", "", sch}, m.SchijfGaten);
  f(TabelRij{"SchijfNetFijnheid", T::Schijven, 0, G, "-", "", sch}, m.SchijfNetFijnheid);
  f(TabelRij{"SchijfNetAanStaven", T::Schijven, 0, G, "-", "", sch}, m.SchijfNetAanStaven);
  f(TabelRij{"SchijfEigenschappen", T::Schijven, 0, G, "F/L2 - L -", "", sch}, m.SchijfEigenschappen);
  f(TabelRij{"SchijfNetten", T::Schijven, 0, G, "rec", "", sch}, m.SchijfNetten);
  f(TabelRij{"SchijfKnopenTotaal", T::Schijven, 0, G, "rec", "", sch}, m.SchijfKnopenTotaal);
  f(TabelRij{"SchijfKnoopCoordinaten", T::Eigen, 0, G, "L L", "", sch}, m.SchijfKnoopCoordinaten);

  // Prestress (2D), in fixed units (N, mm).
  const D vsp = D::Voorspanning;
  f(TabelRij{"VoorspanKabels", T::Staven, 0, G, "rec", "", vsp}, m.VoorspanKabels);
  f(TabelRij{"KrimpRelaxatie.RH", T::Staven, 0, G, "-", "", vsp}, m.KrimpRelaxatie.RH);
  f(TabelRij{"KrimpRelaxatie.Omtrek", T::Staven, 0, G, "-", "", vsp}, m.KrimpRelaxatie.Omtrek);
  f(TabelRij{"KrimpRelaxatie.fck", T::Staven, 0, G, "-", "", vsp}, m.KrimpRelaxatie.fck);
  f(TabelRij{"KrimpRelaxatie.t0", T::Staven, 0, G, "-", "", vsp}, m.KrimpRelaxatie.t0);
  f(TabelRij{"KrimpRelaxatie.CementSoort", T::Staven, 0, G, "-", "", vsp}, m.KrimpRelaxatie.CementSoort);
  f(TabelRij{"VoorgespannenStaven", T::Staven, 0, G, "- - - - -", "", vsp}, m.VoorgespannenStaven);
  f(TabelRij{"VoorspanNormaalKracht", T::Staven, 0, G, "rec", "", vsp}, m.VoorspanNormaalKracht);
  f(TabelRij{"ExtraWapeningVoorspanning", T::Staven, 0, G, "rec", "", vsp}, m.ExtraWapeningVoorspanning);

  // Influence lines (2D) and the stored portal couplings.
  f(TabelRij{"Invloedslijnen.StaafNr", T::Invloedslijnen, 1, G, "staaf", "", D::Invloedslijnen},
    m.Invloedslijnen.StaafNr);
  f(TabelRij{"Invloedslijnen.Plaats", T::Invloedslijnen, 1, G, "L", "", D::Invloedslijnen}, m.Invloedslijnen.Plaats);
  f(TabelRij{"InvloedslijnLastStelsel", T::LastStelsels, 1, G, "- L F", "", D::Invloedslijnen},
    m.InvloedslijnLastStelsel);
  f(TabelRij{"Data3Dplot.DoorkoppelenKnoop", T::Knopen, 0, G, "-", "-", D::Geometrie}, m.Data3Dplot.DoorkoppelenKnoop);
}
