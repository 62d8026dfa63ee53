#pragma once
// The models the tests of the model files write and read: an empty model of each dimension
// as the program makes it, and a model of each dimension that fills every section of its
// file with values of its own.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/instellingen.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace volmodellen {

/// The settings of the non-linear calculation that both full models hold (the deviations
/// per node are the dimension's own).
inline void VulNietLineair(Model& md) {
  md.AfbreekCriterium = 1e-6;
  md.ImperfectieAangegeven = true;
  md.ImperfectiesToepassen = false;
  md.VermenigvuldigingsfactorNietLineair = 1.2;
  md.BezwijkBerekeningNietLineair = true;
  md.OndergrensVermenigvuldiger = 0.5;
  md.BovengrensVermenigvuldiger = 3.0;
}

/// The two base cases' descriptions and the two combinations of both full models.
inline void VulBelastinggevallen(Model& md) {
  md.BasisBelastingTeksten = {"", "Eigen gewicht", "Wind links"};
  md.AantalCombinaties = 2;
  md.CombinatieTeksten = {"", "UGT 1", "BGT"};
  md.AantalBasisBelastingenInCombinatie = {2, 1, 0};
  md.CombinatieBasisBelastingen = {{1, 2}, {2}, {}};
  md.CombinatieFactoren = {{1.35, 1.5}, {1.0}, {}};
}

/// An empty model as the program makes it, with `n` nodes and `m` bars.
inline Model LeegModel(int n, int m) {
  Model md;
  Instellingen in;
  NieuwProbleemGegevens(md, in);
  md.AantalKnopen = n;
  md.AantalStaven = m;
  return md;
}

/// A model that fills every section of the file with values of its own.
inline Model VolModel() {
  Model md;
  Instellingen in;
  NieuwProbleemGegevens(md, in);
  const int n = 4, m = 3, c = 2;
  md.AantalKnopen = n;
  md.AantalStaven = m;
  md.AantalBasisBelastingen = c;
  md.KopTekst = "Portaal hal 3\rtweede regel\r";
  md.StatischeBerekening = false;  // every switch away from its reset value
  md.GeconcentreerdeMassamatrix = true;
  md.GeometrischNietLineair2D = true;
  VulNietLineair(md);
  md.Imperfecties = {{0.01, 0}, {0, -0.02}, {0.005, 0.005}, {0, 0}};
  md.Eenheden = {1, 2};
  md.MinXCoordRaster = -1;
  md.MaxXCoordRaster = 12;
  md.MinYCoordRaster = -2;
  md.MaxYCoordRaster = 8;
  md.StepXRaster = 0.5;
  md.StepYRaster = 0.25;
  md.SnapGrootte = 0.05;

  md.AantalBasisBelastingenZonderVoorspanning = 1;
  VulBelastinggevallen(md);

  md.KnoopCoordinaten = {{0, 0}, {0, 4.5}, {6, 5.25}, {12, 0}};
  md.StaafKnopen = {{1, 2}, {2, 3}, {3, 4}};

  TStEig& st = md.StEig;
  st.STAAFTYPE = {"HEA 200", "IPE 300", "Kolom\r\nrechts", ""};  // a line break typed in
  st.SE.assign(m + 1, std::vector<double>(12));
  for (int k = 0; k < m; ++k)
    for (int i = 0; i < 12; ++i) st.SE[k][i] = (k + 1) * 100.0 + i + 0.125;
  st.PrismatischeStaaf = {false, true, false, true};
  md.SpanningsBerekening2D = true;
  md.KnikControleElastisch = true;
  st.EC3DataAanwezig = true;
  st.Gamma_M0 = 1.05;
  st.Gamma_M1 = 1.1;
  st.Gamma_m2 = 1.3;
  st.InclusiefTorsieknikstabiliteit = false;
  md.EigenGewichtBerekenen = false;
  md.ZwaartekrachtHoek = 270;
  auto vlag = [&](std::vector<bool>& v, std::vector<bool> w) { v = std::move(w); };
  auto getal = [&](std::vector<double>& v, double basis) { v = {basis, basis + 1, basis + 2}; };
  vlag(st.EC3RechthoekigeDoorsnede, {true, false, false});
  vlag(st.EC3IofHDoorsnede, {true, false, false});  // both shapes: both are written
  vlag(st.EC3RechthoekigeHolleDoorsnede, {false, true, false});
  vlag(st.EC3CirkelVormigHol, {false, true, false});
  vlag(st.EC3UVormigeDoorsnede, {false, false, true});
  vlag(st.EC3SterkeAsRechthoekigeDoorsnede, {true, false, false});
  vlag(st.EC3SterkeAsIofHDoorsnede, {false, false, false});
  vlag(st.EC3SterkeAsRechthoekigeHolleDoorsnede, {false, true, false});
  vlag(st.EC3SterkeAsUVormigeDoorsnede, {false, false, true});
  vlag(st.EC3GewalstProfiel, {false, false, false});
  vlag(st.EC3RechthoekigeDoorsnedeWarmVervaardigd, {false, true, false});
  vlag(st.EC3CirkelVormWarmVervaardigd, {false, true, false});
  getal(st.BreedteEC3RechthoekigeDoorsnede, 0.2);
  getal(st.HoogteEC3RechthoekigeDoorsnede, 0.4);
  getal(st.BreedteEC3IofHDoorsnede, 0.15);
  getal(st.HoogteEC3IofHDoorsnede, 0.3);
  getal(st.DikteLijfEC3IofHDoorsnede, 0.0071);
  getal(st.DikteFlensEC3IofHDoorsnede, 0.0107);
  getal(st.AfrondingEC3IofHDoorsnede, 0.015);
  getal(st.BreedteEC3RechthoekigeHolleDoorsnede, 0.1);
  getal(st.HoogteEC3RechthoekigeHolleDoorsnede, 0.2);
  getal(st.WandDikteEC3RechthoekigeHolleDoorsnede, 0.008);
  getal(st.AfrondingEC3RechthoekigeHolleDoorsnede, 0.012);
  getal(st.WanddikteEC3CirkelVormigHol, 0.006);
  getal(st.BreedteEC3UVormigeDoorsnede, 0.09);
  getal(st.HoogteEC3UVormigeDoorsnede, 0.22);
  getal(st.EC3UVormigeDoorsnedeDikteLijf, 0.009);
  getal(st.EC3UVormigeDoorsnedeDikteFlens, 0.0125);
  getal(st.EC3UVormigeDoorsnedeStraal, 0.0145);
  getal(st.EXOnderUVormig, 0.0214);
  md.SpanningsControleEC5 = true;
  md.KnikControleEC3 = true;
  md.KnikControleEC5 = true;
  TKnikEnKip2D& kk = md.KnikEnKip2D;
  kk.KnikVerhoudingInHetVlakBerekend = {true, false, true};
  kk.OokUitHetVlakBerekenen = false;
  kk.InteractieFactorMethode = 1;
  kk.KnikInVlakVerhouding = {1.0, 0.7, 2.0};
  kk.KnikUitVlakVerhouding = {1.0, 0.5, 1.0};
  kk.TraagheidsMomentUitvlak = {1.3e-5, 6.04e-6, 2e-7};
  st.HoutMateriaalfactor.assign(m, {});
  st.HoutMateriaalfactor[0][0] = st.HoutMateriaalfactor[1][1] = st.HoutMateriaalfactor[2][8] = true;
  st.HoutServiceKlasse = {{true, false, false}, {false, true, false}, {false, false, true}};
  st.HoutBelastingduurKlasse = {{true, false, false, false, false}, {false, false, false, true, false}, {}};
  st.HoutMateriaalfactorWaarde = {1.3, 1.25, 1.2};
  kk.RechtHoekigeHoutDoorsnede = {true, false, true};
  kk.HardHout = {false, true, false};
  kk.TorsieTraagheidsMoment2D = {1e-6, 2e-6, 3e-6};
  kk.L_effVerhKnik = {0.9, 1.0, 1.1};

  TOntwerpOptie& o = md.OntwerpOptie;
  o.Ingeschakeld = true;
  o.Herberekening = true;
  o.OokKleiner = true;
  o.Aantal = 6;
  const std::size_t t = 7;
  o.Beschrijving = {"", "HEA 100", "RHS 100x50", "Rechthoek 100x200", "CHS 60", "UNP 120", "Vrij"};
  o.Eigenschappen2D.assign(t, {});
  for (std::size_t k = 1; k < t; ++k)
    for (std::size_t i = 0; i < 6; ++i) o.Eigenschappen2D[k][i] = k * 10.0 + i + 0.5;
  o.Actief = {false, true, true, false, true, true, false};
  auto vlagO = [&](std::vector<bool>& v, std::size_t k) { v.assign(t, false); v[k] = true; };
  vlagO(o.EC3IofHDoorsnede, 1);
  vlagO(o.EC3RechthoekigeHolleDoorsnede, 2);
  vlagO(o.EC3RechthoekigeDoorsnede, 3);
  vlagO(o.EC3CirkelVormigHol, 4);
  vlagO(o.EC3UVormigeDoorsnede, 5);
  vlagO(o.EC3SterkeAsIofHDoorsnede, 1);
  vlagO(o.EC3SterkeAsRechthoekigeHolleDoorsnede, 2);
  vlagO(o.EC3SterkeAsRechthoekigeDoorsnede, 3);
  o.EC3SterkeAsUVormigeDoorsnede.assign(t, false);
  int teller = 1;
  for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
                  &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede,
                  &o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
                  &o.WandDikteEC3RechthoekigeHolleDoorsnede,
                  &o.AfrondingEC3RechthoekigeHolleDoorsnede, &o.BreedteEC3RechthoekigeDoorsnede,
                  &o.HoogteEC3RechthoekigeDoorsnede, &o.WanddikteEC3CirkelVormigHol,
                  &o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                  &o.EC3UVormigeDoorsnedeDikteLijf, &o.EC3UVormigeDoorsnedeDikteFlens,
                  &o.EC3UVormigeDoorsnedeStraal}) {
    v->assign(t, 0.0);
    for (std::size_t k = 1; k < t; ++k) (*v)[k] = 0.001 * (teller++);
  }
  kk.OntwerpOptieTraagheidsMomentUitvlak = {1e-6, 2e-6, 3e-6, 4e-6, 5e-6, 6e-6};
  kk.OntwerpOptieTorsieTraagheidsMoment2D = {1e-7, 2e-7, 3e-7, 4e-7, 5e-7, 6e-7};
  st.AanTePassenBijOntwerpoptie = {false, true, false, true};

  md.WapeningsBerekening2D = true;
  md.MomentVerschuiving2D = false;
  st.StaafGewapendbeton = {{0, 30, 500, 0.03, 0.035}, {0, 0, 0, 0, 0}, {0, 25, 435, 0.025, 0.04}, {}};
  md.MateriaalfactorenEurocode = false;
  md.MateriaalfactorenNEN = false;
  md.MateriaalfactorNEN1 = 0.7;
  md.HoekDwarskrachtWapening = 80;
  md.HoekDrukdiagonaal = 40;
  md.AlleenPlastischeAansluitingen = true;
  md.NormaalkrachtAfhankelijkeScharnieren = true;
  md.PlastischeScharnierenBerekenen = true;
  st.PlastischeScharnieren2D = {{100, 110, 900, 910, 1.1, 2.2}, {120, 130, 950, 960, 1.3, 2.4},
                                {140, 150, 990, 999, 1.5, 2.6}};
  st.Draad.assign(m, {});
  st.Draad[1].DraadVormigeStaaf = true;

  md.RolOplegging = {false, false, true, false, false};
  md.Opleggingen = {{}, {0, 0, 0}, {VrijeWaarde, VrijeWaarde, VrijeWaarde},
                    {VrijeWaarde, -0.01, VrijeWaarde}, {VrijeWaarde, 0, VrijeWaarde}};
  md.RolHoek = {0, 0, 0, 0.5235987755982988, 0};
  md.StaafAansluitingen.assign(m + 1, {});
  md.StaafAansluitingen[0].AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  md.StaafAansluitingen[1].AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde};
  md.StaafAansluitingen[2].AanSluitStijfheid = {500, VrijeWaarde, VrijeWaarde, 1e6};
  md.Excentriciteiten = {{0, 0, 0, 0}, {0.1, -0.15, 0, 0.2}, {0, 0, 0, 0}, {0, 0, 0, 0}};

  md.KnoopBelastingen = {{0, 0, 0, 10, -20, 5, 0, 0, 0, 0, 0, 0, 0},
                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, {}};
  md.AantalMomentBelastingen = {1, 0, 0};
  md.StaafMomentBelastingen.assign(c + 1, {});
  md.StaafMomentBelastingen[0] = {{2, 0}, {1.5, 0}, {-12.5, 0}, {false, false}};
  md.AantalDriehoekBelastingen = {0, 2, 0};
  md.StaafDriehoekBelastingen.assign(c + 1, {});
  md.StaafDriehoekBelastingen[1] = {{1, 3, 0}, {2.25, 1, 0}, {4, 5, 0}, {90, 270, 0}, {true, false, false}};
  md.AantalPuntBelastingen = {1, 1, 0};
  md.StaafPuntBelastingen.assign(c + 1, {});
  md.StaafPuntBelastingen[0] = {{3, 0}, {3.0, 0}, {45, 0}, {-7.5, 0}, {false, false}};
  md.StaafPuntBelastingen[1] = {{2, 0}, {1.0, 0}, {90, 0}, {8, 0}, {true, false}};
  md.AantalVerdeeldeBelastingen = {1, 0, 0};
  md.StaafVerdeeldeBelastingen.assign(c + 1, {});
  md.StaafVerdeeldeBelastingen[0] = {{2, 0}, {-3, 0}, {-4, 0}, {270, 0}, {true, false}};
  md.AantalBlokBelastingen = {0, 1, 0};
  md.StaafBlokBelastingen.assign(c + 1, {});
  md.StaafBlokBelastingen[1] = {{1, 0}, {0.5, 0}, {2, 0}, {3.5, 0}, {6, 0}, {0, 0}, {false, false}};
  md.AantalTemperatuurBelastingen = {1, 0, 0};
  md.TemperatuurBelastingen2D.TempBelStaaf = {{3, 0}, {0}, {}};
  md.TemperatuurBelastingen2D.TempBelGrootte = {{{20, 10, 1.2e-5}, {}}, {{}}, {}};
  md.WillekeurigeBelastingAanwezig = {false, true, false};
  md.WillekeurigeBelastingen2D.Globaal = {{false, false, false, false}, {false, true, false, false}, {}};
  md.WillekeurigeBelastingen2D.Belasting.assign(c, std::vector<std::array<double, 22>>(m));
  for (int k = 0; k < m; ++k)
    for (int i = 1; i <= 21; ++i) md.WillekeurigeBelastingen2D.Belasting[1][k][i] = k + i * 0.5;

  md.AantalVerendeKnopen = 2;
  md.VerendeKnopen.PlastischeVeren = true;
  md.VerendeKnopen.KnNr = {0, 2, 4};
  md.VerendeKnopen.Veerstijfh = {{}, {0, 1e4, 2e4, 3e3, 0, 0, 0}, {0, 0, 5e4, 0, 0, 0, 0}};
  md.VerendeKnopen.PlastischX = {{}, {50, -40}, {60, -60}};
  md.VerendeKnopen.PlastischY = {{}, {70, -30}, {80, -80}};
  md.VerendeKnopen.PlastischRot = {{}, {10, -10}, {0, 0}};
  md.AantalBeddingStaven = 1;
  md.Bedding.BeddingStaafNr = {3};
  md.Bedding.BeddingGrootte = {{0, 2500}};
  md.KnoopMassas = {{0, 0}, {2.5, 0.1}, {0.0004, 1.0 / 3.0}, {1000, 0}, {}};
  md.AantalGekoppeldeKnopen = 1;
  md.GekoppeldeKnopen.assign(2, {});
  md.GekoppeldeKnopen[1].OnAfhKnoop = 2;
  md.GekoppeldeKnopen[1].AfhKnoop = 3;
  md.GekoppeldeKnopen[1].T = {{{1, 0, 0}, {0, 1, 0}, {0, -1.5, 1}}};
  md.GekoppeldeKnopen[1].C = {{{0.01, 0}, {0, 0}, {-0.02, 0}}};
  md.AantalInvloedslijnen = 2;
  md.Invloedslijnen.StaafNr = {0, 1, 3};
  md.Invloedslijnen.Plaats = {0, 2.25, 3};
  md.AantalLastStelsels = 2;
  md.InvloedslijnLastStelsel = {{}, {0, 0, 100}, {0, 1.5, 80}};
  md.OmgekeerdeLooprichting = true;

  md.SchijvenBerekenen = true;
  md.AantalSchijven = 1;
  md.SchijfKnopen = {{4, {1, 2, 3, 4}}};
  md.SchijfGaten = {{{3, {1, 2, 3}}}};
  md.SchijfNetFijnheid = {3};
  md.SchijfNetAanStaven = {true};
  md.SchijfNetten.assign(1, {});
  md.SchijfNetten[0].NumberOfHoles = 1;
  md.SchijfNetten[0].BorderConditions = {{0, 0}, {VrijeWaarde, 0}, {VrijeWaarde, VrijeWaarde}};
  md.SchijfEigenschappen = {{3e7, 0.2, 0.25, 2400}};
  md.SchijvenVlakspanning = false;

  md.VoorspanningAanwezig = true;
  TEigenschappenVoorsp& ev = md.EigenschappenVoorsp;
  ev.Aantal = 2;
  ev.KabelOmschrijving[1] = "Y1860S7 15.7";
  ev.KabelOmschrijving[2] = "Staaf 32";
  for (int s = 1; s <= 2; ++s) {
    ev.Mu_wrijving[s] = 0.19 + s;
    ev.K_wobble[s] = 0.005 * s;
    ev.Del_m_Slip[s] = 0.006;
    ev.Del_n_Slip[s] = 0.007 * s;
    ev.Klasse[s] = s;
    ev.Rho_1000[s] = 2.5;
    ev.fpk[s] = 1860;
    ev.fp0_1k[s] = 1600;
    ev.Fp[s] = 279;
    ev.Ap[s] = 150 * s;
  }
  ev.γP_fav = 0.9;
  ev.γsp = 1.1;
  ev.γc = 1.45;
  ev.γs = 1.15;
  md.VoorspanKabels.assign(m, {});
  for (int k = 0; k < m; ++k)
    for (int vorm = 1; vorm <= 4; ++vorm) {
      TVoorspanningKabelType& kt = md.VoorspanKabels[k][vorm];
      kt.Aantalkabels = (k + vorm) % 3;
      for (int cc = 1; cc <= kt.Aantalkabels; ++cc) {
        TVoorspanKabel& kb = kt.Kabels.emplace_back();
        kb.Em = 0.1 * cc;
        kb.En = 0.2 * vorm;
        kb.Xp = 1.5 + k;
        kb.Ep = -0.3;
        kb.Rn = 10.0 * vorm;
        kb.Rm = 12.5;
        kb.SysteemNr = cc;
        kb.AantalSysteemNr = 12;
        kb.VoorspanZijde = cc == 1 ? "Links" : "Beide";
      }
    }
  md.KrimpRelaxatie.KrimpBeton = 3.5e-4;
  md.KrimpRelaxatie.KruipfactorBeton = 2.1;
  md.KrimpRelaxatie.RelaxatieTijd = 500000;
  md.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
  md.KrimpRelaxatie.VoorspanBasisBelNaSpannen = 2;
  md.VoorgespannenStaven.assign(m, {});
  md.VoorspanNormaalKracht.assign(m, {});
  md.VoorgespannenStaven[0][2] = true;  // bar 1, shape 2: two cables
  md.VoorgespannenStaven[2][1] = true;  // bar 3, shape 1: no cables
  auto& nk = md.VoorspanNormaalKracht[0];
  for (int pt = 1; pt <= 3; ++pt)
    nk.PuntenVoor(2, 1, 1).push_back({1000.0 + pt, 1.0 * pt, 0.01 * pt, 0, 0, "punt " + std::to_string(pt)});
  // A point in use after an unused one, and unused points after the last one in use.
  nk.PuntenVoor(2, 2, 2) = {{500, 0, 0, 0, 0, ""}, {-1, 0, 0, 0, 0, ""}, {700, 6, 0, 0, 0, ""},
                            {-1, 0, 0, 0, 0, ""}, {-1, 0, 0, 0, 0, ""}};
  md.ExtraWapeningAanwezig = true;
  md.ExtraWapeningVoorspanning = {{435, 0.03, 0.04, 5e-4, 6e-4}, {500, 0.035, 0.035, 0, 1e-3}, {}};
  return md;
}

/// An empty 3D model as the program makes it, with `n` nodes and `m` bars.
inline Model LeegModel3D(int n, int m) {
  Model md;
  Instellingen in;
  NieuwProbleemGegevens(md, in);
  md.ProgrammaModus = "Kalvo3D";
  md.AantalKnopen = n;
  md.AantalStaven = m;
  return md;
}

/// A 3D model that fills every section and every optional block of the file.
inline Model VolModel3D() {
  const int n = 3, m = 3, c = 2;
  Model md = LeegModel3D(n, m);
  md.AantalBasisBelastingen = c;
  md.KopTekst = "Hal 3D\rtweede regel\r";

  auto& p = md.PlotLayout3D;
  p.Zoemen = true;
  p.OogHoek = 0.5;
  p.ZoomFactor = 1.25;
  p.VerschuivingX3D = -3;
  p.VerschuivingY3D = 4;
  p.RotatieVector = {0, 0.25, 1};
  p.OogPunt = {10, 20, 30};
  p.KijkPunt = {1, 2, 3};
  p.ScrollBereikHorizontaal = 5;
  p.ScrollBereikVerticaal = 6;
  p.BeeldBreedte = 800;
  p.BeeldHoogte = 600;
  p.SchaalDoorsnedeHoogte = 2.5;

  auto& a = md.Aardbeving;
  a.Ingeschakeld = true;
  a.SpectrumType = 2;
  a.BodemType = 'C';
  a.GedragsFactor = 3.9;
  a.ImportanceFactor = 1.2;
  a.PiekVersnelling_agR = 2.5;
  a.OnderGrensFactor = 0.25;
  a.AantalEigenModes = 12;
  a.MaxAantalEigenFrequenties = 20;
  a.UitgebreideUitvoer = true;
  a.SpectrumType2[3] = {1.9, 0.11, 0.31, 1.3};

  md.Eenheden = {1, 2};
  md.KijkrichtingGewijzigd = true;
  md.StatischeBerekening3D = false;
  md.GeconcentreerdeMassamatrix = true;
  md.GeometrischNietLineair3D = true;
  VulNietLineair(md);
  md.Imperfecties = {{0.01, 0, -0.5}, {0, -0.02, 0}, {0.005, 0.005, 0.125}};

  VulBelastinggevallen(md);

  md.KnoopCoordinaten = {{0, 0, 0}, {0, 0, 4.5}, {6, -2, 5.25}};
  md.StaafKnopen = {{1, 2}, {2, 3}, {3, 1}};

  TStEig& st = md.StEig;
  md.ZwaartekrachtPositief = true;
  md.EigenGewichtBerekenen = false;
  md.ZwaartekrachtRichting = 'Y';
  st.STAAFTYPE = {"HEA 200", "", "Kolom rechts", ""};
  st.SE.assign(m, std::vector<double>(14));
  for (int k = 0; k < m; ++k)
    for (int i = 0; i < 14; ++i) st.SE[k][i] = (k + 1) * 100.0 + i + 0.125;
  st.WelvingZijde = {'L', 'R', 'F'};
  md.SpanningsBerekening3D = true;
  st.WeerstandsMom3D = {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {6, 7, 8, 9, 10}};
  st.MaxMinSpanningen3D = {{235, -235}, {355, -355}, {0, 0}};
  md.SpanningsControleElastisch = false;
  md.KnikControleElastisch = true;
  st.InclusiefTorsieknikstabiliteit = false;
  st.EC3DataAanwezig = true;
  st.Gamma_M0 = 1.05;
  st.Gamma_M1 = 1.1;
  st.Gamma_m2 = 1.25;
  st.EC3RechthoekigeDoorsnede = {true, false, false};
  st.EC3IofHDoorsnede = {true, false, false};
  st.EC3RechthoekigeHolleDoorsnede = {false, true, false};
  st.EC3CirkelVormigHol = {false, true, false};
  st.EC3UVormigeDoorsnede = {false, false, true};
  st.EC3GewalstProfiel = {false, false, false};  // bar 1 welded
  auto drie = [](std::vector<double>& v, double basis) { v = {basis, basis + 1, basis + 2}; };
  drie(st.BreedteEC3RechthoekigeDoorsnede, 200);
  drie(st.HoogteEC3RechthoekigeDoorsnede, 400);
  drie(st.BreedteEC3IofHDoorsnede, 190);
  drie(st.HoogteEC3IofHDoorsnede, 290);
  drie(st.DikteLijfEC3IofHDoorsnede, 6.5);
  drie(st.DikteFlensEC3IofHDoorsnede, 10.5);
  drie(st.AfrondingEC3IofHDoorsnede, 18);
  drie(st.BreedteEC3RechthoekigeHolleDoorsnede, 150);
  drie(st.HoogteEC3RechthoekigeHolleDoorsnede, 250);
  drie(st.WandDikteEC3RechthoekigeHolleDoorsnede, 8);
  drie(st.AfrondingEC3RechthoekigeHolleDoorsnede, 12);
  drie(st.WanddikteEC3CirkelVormigHol, 5);
  drie(st.BreedteEC3UVormigeDoorsnede, 75);
  drie(st.HoogteEC3UVormigeDoorsnede, 160);
  drie(st.EC3UVormigeDoorsnedeDikteLijf, 7.5);
  drie(st.EC3UVormigeDoorsnedeDikteFlens, 11.5);
  drie(st.EC3UVormigeDoorsnedeStraal, 11);
  drie(st.EC3UYs, 18.4);
  drie(st.EC3UYm, 37.3);
  md.SpanningsControleEC5 = true;
  md.KnikControleEC5 = true;
  st.AndersGevormdType = {false, false, true};
  md.KnikControleEC3 = true;
  md.KnikEigenwaardenBerekenen = true;
  TKnikEnKip2D& kk = md.KnikEnKip2D;
  kk.KnikVerhoudingInHetVlakBerekend = {true, false, true};
  kk.OokUitHetVlakBerekenen = false;
  kk.InteractieFactorMethode = 1;
  kk.KnikInVlakVerhouding = {1, 0.7, 2};
  kk.KnikUitVlakVerhouding = {0.5, 1, 1.5};
  st.HoutMateriaalfactor.assign(m, {});
  st.HoutMateriaalfactor[0][1] = true;
  st.HoutMateriaalfactor[2][8] = true;
  st.HoutMateriaalfactorWaarde = {1.3, 1.25, 0};
  kk.RechtHoekigeHoutDoorsnede = {true, false, true};
  kk.HardHout = {false, true, false};
  kk.L_effVerhKnik = {0.9, 1, 0.95};
  st.HoutServiceKlasse = {{true, false, false}, {false, true, false}, {false, false, true}};
  st.HoutBelastingduurKlasse = {{true, false, false, false, false},
                                {false, false, false, true, false},
                                {false, false, false, false, true}};  // the earthquake case
  md.Wapening3DAanwezig = true;
  md.MomentVerschuiving3D = false;
  st.StaafGewapendbeton.assign(m + 1, std::vector<double>(8));
  for (int k = 0; k < m; ++k)
    for (int i = 0; i < 8; ++i) st.StaafGewapendbeton[k][i] = 10 * k + i + 0.5;
  md.MateriaalfactorEC1 = 1.1;
  md.MateriaalfactorEC2 = 1.4;
  md.MateriaalfactorEC3 = 0.9;
  md.MateriaalfactorEC4 = 1.2;
  md.MateriaalfactorEC5 = 0.2;
  md.MateriaalfactorEC6 = 0.16;
  md.HoekDwarskrachtWapening = 80;
  md.HoekDrukdiagonaal = 38;

  // Design list: one section of every shape and one of none.
  TOntwerpOptie& o = md.OntwerpOptie;
  o.Ingeschakeld = true;
  o.Herberekening = true;
  o.OokKleiner = true;
  o.Aantal = 6;
  o.Beschrijving = {"", "HEA 100", "RHS 100x50", "Massief 100x200", "CHS 88.9", "UPE 100",
                    "Vrij"};
  o.Eigenschappen3D.assign(7, {});
  for (int k = 1; k <= 6; ++k)
    for (int i = 0; i < 12; ++i) o.Eigenschappen3D[k][i] = k + i / 8.0;
  o.Actief = {false, true, false, true, true, true, false};
  o.EC3IofHDoorsnede = {false, true, false, false, false, false, false};
  o.EC3RechthoekigeHolleDoorsnede = {false, true, true, false, false, false, false};
  o.EC3RechthoekigeDoorsnede = {false, false, false, true, false, false, false};
  o.EC3CirkelVormigHol = {false, false, false, false, true, false, false};
  o.EC3UVormigeDoorsnede = {false, false, false, false, false, true, false};
  auto zeven = [](std::vector<double>& v, double basis) {
    v.assign(7, 0);
    for (int k = 1; k <= 6; ++k) v[k] = basis + k;
  };
  zeven(o.BreedteEC3IofHDoorsnede, 100);
  zeven(o.HoogteEC3IofHDoorsnede, 96);
  zeven(o.DikteLijfEC3IofHDoorsnede, 5);
  zeven(o.DikteFlensEC3IofHDoorsnede, 8);
  zeven(o.AfrondingEC3IofHDoorsnede, 12);
  zeven(o.BreedteEC3RechthoekigeHolleDoorsnede, 50);
  zeven(o.HoogteEC3RechthoekigeHolleDoorsnede, 100);
  zeven(o.WandDikteEC3RechthoekigeHolleDoorsnede, 4);
  zeven(o.AfrondingEC3RechthoekigeHolleDoorsnede, 6);
  zeven(o.BreedteEC3RechthoekigeDoorsnede, 100);
  zeven(o.HoogteEC3RechthoekigeDoorsnede, 200);
  zeven(o.WanddikteEC3CirkelVormigHol, 3.2);
  zeven(o.BreedteEC3UVormigeDoorsnede, 55);
  zeven(o.HoogteEC3UVormigeDoorsnede, 100);
  zeven(o.EC3UVormigeDoorsnedeDikteLijf, 4.5);
  zeven(o.EC3UVormigeDoorsnedeDikteFlens, 7.5);
  zeven(o.EC3UVormigeDoorsnedeStraal, 10);
  st.AanTePassenBijOntwerpoptie = {false, true, false, true};  // bar b at index b

  md.DwarskrachtVervorming3D = true;
  md.KnoopMassas = {{100, 1, 2, 3}, {0, 0, 0, 0}, {250.5, 0, 0, 7}};

  md.Opleggingen = {{}, {0, 0, 0, 0, 0, 0}, {VrijeWaarde, 0.01, VrijeWaarde, 0, 0, VrijeWaarde},
                    {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde}};
  md.Scharniercodes3D = {{'1', 'V'}, {'7', '3'}, {'V', 'F'}};
  md.Excentriciteiten = {{0, 0, 0.1, 0, 0, -0.1}, {0, 0, 0, 0, 0, 0}, {0.05, 0, 0, 0, 0.2, 0}};

  md.KnoopBelastingen.assign(c + 1, std::vector<double>(6 * n + 1));
  md.KnoopBelastingen[0][2] = -10;
  md.KnoopBelastingen[0][6 * 2 + 4] = 3.5;

  auto& v = md.VerdeeldeBelastingen3D;
  v.staafbelX.assign(c, std::vector<belasttypeX>(m + 1));
  v.staafbelY.assign(c, std::vector<belasttypeY>(m + 1));
  v.staafbelZ.assign(c, std::vector<belasttypeZ>(m + 1));
  v.staafbelDCX.assign(c, std::vector<double>(m + 1));
  v.staafbelDCY.assign(c, std::vector<double>(m + 1));
  v.staafbelDCZ.assign(c, std::vector<double>(m + 1));
  v.StaafBel3DGlobaal.assign(c, std::vector<bool>(m + 1));
  v.staafbelZ[0][1] = {-5, -7.5};
  v.staafbelX[0][2] = {1, 0};
  v.StaafBel3DGlobaal[0][1] = true;
  v.staafbelDCY[0][1] = 0.05;

  md.AantalPuntlasten3D = {{1, 0, 2}, {0, 0, 0}};
  md.Puntlasten3D.assign(c, {});
  md.Puntlasten3D[0][0] = {{2, 1.5, 10, 0.02, true}};
  md.Puntlasten3D[0][2] = {{1, 0.5, -4, 0, false}, {3, 2.25, -6, -0.01, true}};

  md.TemperatuurBelasting3DAanwezig = true;
  md.TemperatuurBelastingen3D.assign(c + 1, std::vector<std::array<double, 4>>(m + 1));
  md.TemperatuurBelastingen3D[1][2] = {20, 5, -5, 1.2e-5};

  md.WillekeurigeBelasting3DAanwezig = true;
  md.WillekeurigeBelastingen3D.assign(c, {});
  for (auto& g : md.WillekeurigeBelastingen3D)
    for (auto* l : {&g.XRichting, &g.YRichting, &g.ZRichting}) l->resize(m);
  auto& w = md.WillekeurigeBelastingen3D[0].ZRichting[1];
  w.Globaal = true;
  w.Belasting[0] = 0;
  w.Belasting[1] = -2;
  w.Belasting[2] = 3;
  w.Belasting[3] = -4;
  w.AfstDC = 0.03;
  md.WillekeurigeBelastingen3D[0].YRichting[0].AfstDC = -0.02;

  md.AantalVerendeKnopen = 2;
  md.VerendeKnopen.KnNr = {0, 3, 3};
  md.VerendeKnopen.Veerstijfh = {{}, {0, 1000, 2000, 3000, 0, 0, 0}, {0, 0, 0, 0, 10, 20, 30}};
  md.AantalBeddingStaven = 1;
  md.Bedding.BeddingStaafNr = {2};
  md.Bedding.BeddingGrootte = {{0, 5000, 6000}};
  md.RasterLijnen = {8, 9, 10};
  return md;
}

}  // namespace volmodellen
