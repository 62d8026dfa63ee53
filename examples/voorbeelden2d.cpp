#include "examples/voorbeelden2d.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/instellingen.h"
#include "core/shell.h"
#include "examples/voorbeeldhulp.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "sections/sectiebibliotheek.h"
#include "texts/localizer.h"

namespace {

using voorbeeldhulp::T;
using voorbeeldhulp::V;

/// Sizes the per-case bar-load records and counts to `c` + 1 empty entries.
void LeegStaafBelastingen2D(Model& m, int c) {
  const std::size_t n = static_cast<std::size_t>(c) + 1;
  m.StaafMomentBelastingen.assign(n, {});
  m.StaafVerdeeldeBelastingen.assign(n, {});
  m.StaafBlokBelastingen.assign(n, {});
  m.StaafDriehoekBelastingen.assign(n, {});
  m.StaafPuntBelastingen.assign(n, {});
  m.AantalMomentBelastingen.assign(n, 0);
  m.AantalVerdeeldeBelastingen.assign(n, 0);
  m.AantalBlokBelastingen.assign(n, 0);
  m.AantalDriehoekBelastingen.assign(n, 0);
  m.AantalPuntBelastingen.assign(n, 0);
  m.TemperatuurBelastingen2D.TempBelStaaf.assign(n, {});
  m.TemperatuurBelastingen2D.TempBelGrootte.assign(n, {});
  m.AantalTemperatuurBelastingen.assign(n, 0);
}

/// Node loads of `c` cases on `n` nodes, all zero and not entered.
void LeegKnoopBelastingen2D(Model& m, int c, int n) {
  const std::size_t rijen = static_cast<std::size_t>(c) + 1, kolommen = 3 * n + 1;
  m.KnoopBelastingen.assign(rijen, std::vector<double>(kolommen, 0.0));
  m.KnoopBelastingAanwezig.assign(rijen, std::vector<bool>(kolommen, false));
  m.AantalKnoopBelastingen.assign(rijen, 0);
}

/// Rigid ends without plastic hinges for `aantal` bars (table of aantal + 1).
void StijveAansluitingen2D(Model& m, int aantal) {
  TStaafAansluitingen stijf;
  stijf.AanSluitStijfheid = {V, V, V, V};
  m.StaafAansluitingen.assign(aantal + 1, stijf);
}

/// No springs, no roll supports, roll angles 0 for nodes 0..n.
void GeenVerenEnRollen(Model& m, int n) {
  m.VerendeKnopen.KnNr.assign(n + 1, 0);
  m.RolOplegging.assign(n + 1, false);
  m.RolHoek.assign(n + 1, 0.0);
}

/// Stores the units of the model as the user's setting; gravity in the model's units
/// (9.80665 m/s² in SI; the imperial self weight is density × volume).
void BewaarEenheden(Model& m, Instellingen& in) {
  m.ZwaartekrachtVersnelling = ZwaartekrachtVanStelsel(m.Eenheden[0]);
  in.Eenheden = m.Eenheden;
  SchrijfEenheden(in);
}

// ---------------------------------------------------------------------------------------
// The static frame: two columns on the left and right (bars 1, 6), a hinged-in beam with
// eccentric ends at the bottom (bars 2 to 5), and a cantilevering strut (bars 7, 8).

struct Knoop2D { double x, y; };
constexpr std::array<Knoop2D, 9> KnopenStatischSI{{
    {0, 9}, {0, 3}, {-0.15, 0}, {6.15, 0}, {6, 3}, {6, 9}, {6.15, 1.5}, {10, 5.5}, {10, 9}}};
constexpr std::array<Knoop2D, 9> KnopenStatischUS{{
    {0, 354.3}, {0, 118.1}, {-5.9, 0}, {242.1, 0}, {236.2, 118.1}, {236.2, 354.3},
    {242.1, 59}, {393.7, 216.5}, {393.7, 354.3}}};

struct Staaf2D { int i, j; double A, I, W, Iuit; };
constexpr std::array<Staaf2D, 8> StavenStatischSI{{
    {1, 2, 0.03, 0.0002, 0.00288, 0.0001},
    {2, 3, 0.015, 0.00002, 0.00134, 0.00001},
    {3, 4, 0.015, 0.00002, 0.00134, 0.00001},
    {4, 7, 0.015, 0.00002, 0.00134, 0.00001},
    {5, 7, 0.015, 0.00002, 0.00134, 0.00001},
    {5, 6, 0.03, 0.0002, 0.00288, 0.0001},
    {7, 8, 0.01, 0.000005, 0.00084, 0.000001},
    {8, 9, 0.01, 0.000005, 0.00084, 0.000001}}};
constexpr std::array<Staaf2D, 8> StavenStatischUS{{
    {1, 2, 46.5, 480.5, 175.7, 240},
    {2, 3, 23.25, 48.05, 81.8, 240},
    {3, 4, 23.25, 48.05, 81.8, 240},
    {4, 7, 23.25, 48.05, 81.8, 240},
    {5, 7, 23.25, 48.05, 81.8, 240},
    {5, 6, 46.5, 480.5, 175.7, 240},
    {7, 8, 15.5, 12, 51.25, 60},
    {8, 9, 15.5, 12, 51.25, 60}}};

/// The design list of the static frame from the library "HE Euronorm 53-62.Section" that
/// the program ships: the example stands alone, whatever the user's sections folder holds
/// (a library of that name missing there, or one of the user's own, changes nothing).
void LeesOntwerpLijst(Model& m, Instellingen& in, Sessie& sessie, Shell& shell) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // 1. A sections folder that does not exist: the program's own libraries (this run only).
  if (!fs::is_directory(in.SectionsDirectory, ec))
    in.SectionsDirectory = StandaardSectiesMap(sessie.StartDirectory);
  const std::string pad = (fs::path(StandaardSectiesMap(sessie.StartDirectory)) / "HE Euronorm 53-62.Section").string();

  // The allowable stresses of S355 (N/mm², also in lb-in models) belong to the example, not
  // to the list: they hold even when the library cannot be read.
  for (int b = 0; b < m.AantalStaven; ++b) {
    m.StEig.SE[b][8] = 355;
    m.StEig.SE[b][9] = -355;
  }

  // 2-6. Read and convert the whole library first; a bad one changes nothing.
  SectieBibliotheek bib;
  try {
    bib = LeesSectieBibliotheek(pad, m.Eenheden);
  } catch (const SectieBibliotheekFout& e) {
    m.OntwerpOptie.Aantal = 0;
    if (e.soort() == SectieBibliotheekFout::Soort::Inhoud) shell.Fout(e.what());
    return;
  }
  MeldEenheidsSysteem(bib, m.Eenheden, shell, in.TaalOffset);

  // 7. One entry per section, from 1 (entry 0 is not used).
  TOntwerpOptie& o = m.OntwerpOptie;
  const std::size_t n = bib.Secties.size() + 1;
  o.Beschrijving.resize(n);
  o.Eigenschappen2D.resize(n);
  o.Actief.resize(n);
  o.EC3IofHDoorsnede.resize(n);
  o.BreedteEC3IofHDoorsnede.resize(n);
  o.HoogteEC3IofHDoorsnede.resize(n);
  o.DikteLijfEC3IofHDoorsnede.resize(n);
  o.DikteFlensEC3IofHDoorsnede.resize(n);
  o.AfrondingEC3IofHDoorsnede.resize(n);
  o.IofHFormaat = true;
  for (std::size_t k = 1; k < n; ++k) {
    const Sectie& s = bib.Secties[k - 1];
    o.Beschrijving[k] = s.Naam;
    o.Eigenschappen2D[k] = {s.A, s.Iy, s.Wy, s.Wy, s.VerhoudingY, s.Iz};
    o.Actief[k] = true;
    o.EC3IofHDoorsnede[k] = true;
    o.BreedteEC3IofHDoorsnede[k] = s.b;
    o.HoogteEC3IofHDoorsnede[k] = s.h;
    o.DikteLijfEC3IofHDoorsnede[k] = s.tw;
    o.DikteFlensEC3IofHDoorsnede[k] = s.tf;
    o.AfrondingEC3IofHDoorsnede[k] = s.r;
  }

  // 8. Count; smaller sections allowed.
  o.Aantal = static_cast<int>(bib.Secties.size());
  o.OokKleiner = true;
}

}  // namespace

void MaakVoorbeeldStatisch2D(Model& m, Instellingen& in, Sessie& sessie, Shell& shell) {
  // 1-2. An empty problem with eccentric connections; the header text.
  NieuwProbleemGegevens(m, in);
  m.KopTekst = T(in, 2900) + "\r" + T(in, 2901) + "\r";  // each line ended by a CR, as a read gives it
  sessie.UitvoerFile.clear();
  sessie.VoorbeeldNaam.clear();  // the reports of the 2D examples keep text 281

  // 3. Nodes; unit pair 1 (kN-m or lb-in) in the current system.
  const bool SI = m.Eenheden[0] != 0;
  const int n = 9, s = 8, c = 2;
  m.AantalKnopen = n;
  m.Eenheden[1] = 1;
  m.KnoopCoordinaten.assign(n + 1, std::vector<double>(2, 0.0));
  const auto& knopen = SI ? KnopenStatischSI : KnopenStatischUS;
  for (int k = 0; k < n; ++k) m.KnoopCoordinaten[k] = {knopen[k].x, knopen[k].y};

  // 4. Bars: section values, descriptions, out-of-plane inertias, design marks.
  m.AantalStaven = s;
  m.StaafKnopen.assign(s + 1, {0, 0});
  m.StEig.SE.assign(s + 1, std::vector<double>(12, 0.0));
  m.StEig.STAAFTYPE.assign(s + 1, std::string());
  m.KnikEnKip2D.TraagheidsMomentUitvlak.assign(s, 0.0);
  m.StEig.AanTePassenBijOntwerpoptie.assign(s + 1, false);
  m.StEig.PrismatischeStaaf.assign(s + 1, false);
  const auto& staven = SI ? StavenStatischSI : StavenStatischUS;
  for (int b = 0; b < s; ++b) {
    const Staaf2D& st = staven[b];
    m.StaafKnopen[b] = {st.i, st.j};
    auto& se = m.StEig.SE[b];
    se[0] = SI ? 210000000.0 : 29870000.0;  // E [kN/m², lb/in²]
    se[1] = st.A;
    se[2] = st.I;
    se[3] = SI ? 7850.0 : 0.28359;          // density [kg/m³, lb/in³]
    se[4] = se[5] = st.W;
    m.KnikEnKip2D.TraagheidsMomentUitvlak[b] = st.Iuit;
    m.StEig.PrismatischeStaaf[b + 1] = true;
    if (SI) {
      m.StEig.STAAFTYPE[b] = T(in, 2902) + " " + IntToStr(b + 1);
      m.StEig.AanTePassenBijOntwerpoptie[b + 1] = true;
    }
  }

  // Supports: nodes 1 and 6 clamped, node 9 pinned, the rest free.
  m.Opleggingen.assign(n + 1, std::vector<double>(3, V));
  m.Opleggingen[1] = {0, 0, 0};
  m.Opleggingen[6] = {0, 0, 0};
  m.Opleggingen[9] = {0, 0, V};

  // Bar ends rigid, except a hinge at node I of bar 7.
  StijveAansluitingen2D(m, s);
  m.StaafAansluitingen[6].AanSluitStijfheid[0] = 0.0;

  // Eccentric connections at node I of bars 2 and 5 (the beam meets the columns' faces).
  m.Excentriciteiten.assign(s + 1, std::vector<double>(4, 0.0));
  m.Excentriciteiten[1][0] = SI ? -0.15 : -5.9;
  m.Excentriciteiten[4][0] = SI ? 0.15 : 5.9;
  m.AantalBeddingStaven = 0;

  // Load cases and the combination 1.7 × case 1 + 1.5 × case 2.
  m.AantalBasisBelastingen = c;
  m.BasisBelastingTeksten = {"", T(in, 2903), T(in, 2904)};
  m.AantalCombinaties = 1;
  m.CombinatieTeksten = {"", T(in, 2905)};
  m.AantalBasisBelastingenInCombinatie = {2, 0};
  m.CombinatieBasisBelastingen = {{1, 2}, {}};
  m.CombinatieFactoren = {{1.7, 1.5}, {}};

  // Node loads of case 2: Fy at nodes 2 and 5, a moment at node 3, Fx at node 8.
  LeegKnoopBelastingen2D(m, c, n);
  auto& kb = m.KnoopBelastingen[1];
  kb[3 * (2 - 1) + 1] = SI ? 50 : 11000;
  kb[3 * (3 - 1) + 2] = SI ? -10.5 : -2300;
  kb[3 * (5 - 1) + 1] = SI ? 7 : 1500;
  kb[3 * (8 - 1) + 0] = SI ? -13.5 : -2980;
  m.AantalKnoopBelastingen[1] = 4;

  // Bar loads of case 2, one of each kind and two distributed ones.
  LeegStaafBelastingen2D(m, c);
  m.StaafPuntBelastingen[1] = {{3}, {SI ? 4.0 : 157.5}, {90}, {SI ? 33.5 : 500}, {true}};
  m.AantalPuntBelastingen[1] = 1;
  m.StaafVerdeeldeBelastingen[1] = {{3, 7},
                                    {SI ? 20.0 : 112.0, SI ? 9.0 : 50.4},
                                    {SI ? 9.0 : 50.4, SI ? 20.0 : 112.0},
                                    {90, 90},
                                    {true, false}};
  m.AantalVerdeeldeBelastingen[1] = 2;
  m.StaafBlokBelastingen[1] = {{7},
                               {SI ? 1.2 : 47.0},
                               {SI ? 12.0 : 67.0},
                               {SI ? 3.0 : 118.0},
                               {SI ? 34.0 : 190.5},
                               {90},
                               {true}};
  m.AantalBlokBelastingen[1] = 1;
  m.StaafMomentBelastingen[1] = {{2}, {1.0}, {SI ? -25.0 : -21700.0}, {false}};
  m.AantalMomentBelastingen[1] = 1;
  m.StaafDriehoekBelastingen[1] = {{6}, {SI ? 3.0 : 118.0}, {SI ? 17.5 : 98.0}, {0}, {true}};
  m.AantalDriehoekBelastingen[1] = 1;

  // Concentrated mass at node 4.
  m.KnoopMassas.assign(n + 1, std::vector<double>(2, 0.0));
  m.KnoopMassas[3] = {SI ? 100.0 : 220.0, SI ? 250.0 : 900.0};

  // Arbitrary (polyline) loads: every case and bar global at 90° and empty, then two in
  // case 2 given as angle and (distance, value) pairs.
  auto& wb = m.WillekeurigeBelastingen2D;
  std::array<double, 22> leeg{};
  leeg[1] = 90;
  wb.Globaal.assign(3, std::vector<bool>(9, true));
  wb.Belasting.assign(3, std::vector<std::array<double, 22>>(9, leeg));
  m.WillekeurigeBelastingAanwezig = {false, true, false};
  auto polylijn = [&](int staaf, double hoek, std::vector<std::array<double, 2>> punten) {
    auto& r = wb.Belasting[1][staaf - 1];
    r[1] = hoek;
    for (std::size_t p = 0; p < punten.size(); ++p) {
      r[2 * (p + 1)] = punten[p][0];
      r[2 * (p + 1) + 1] = punten[p][1];
    }
  };
  if (SI) {
    polylijn(1, 0, {{1.5, 40}, {2.7, 10}, {2.7, 35}, {4.5, 10}});
    polylijn(3, 45, {{1.0, 40}, {2.3, 10}, {3.5, 30}, {5.0, -15}, {6.3, -25}});
  } else {
    polylijn(1, 0, {{59, 224}, {106, 56}, {106, 196}, {177, 56}});
    polylijn(3, 45, {{39, 224}, {90.5, 56}, {137.8, 168}, {197, -84}, {248, -140}});
  }

  // 5. Common part.
  GeenVerenEnRollen(m, n);
  m.SpanningsBerekening2D = true;
  sessie.GoedeCoordinaten = true;
  m.AantalInvloedslijnen = 0;
  m.DwarskrachtVervorming3D = false;
  m.PlastischeScharnierenBerekenen = false;
  m.StEig.PlastischeScharnieren2D.clear();
  m.StEig.Draad.assign(s, TDraad{});
  BewaarEenheden(m, in);

  // 6. The design list, and every table at its count.
  LeesOntwerpLijst(m, in, sessie, shell);
  MaakTabellenOpMaat(m);
}

void MaakVoorbeeldInvloedslijnen2D(Model& m, Instellingen& in, Sessie& sessie, Shell& shell) {
  m.Eenheden[1] = 1;
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  const bool SI = m.Eenheden[0] != 0;
  m.AantalInvloedslijnen = 2;
  m.Invloedslijnen.StaafNr = {0, 1, 3};
  m.Invloedslijnen.Plaats = {0, SI ? 3.0 : 118.11, SI ? 2.0 : 78.74};
  m.AantalLastStelsels = 1;
  m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 0, 100}};
  m.AantalPuntenInvloedslijn = 10;
  m.OmgekeerdeLooprichting = false;
  m.PlastischeScharnierenBerekenen = false;
  MaakTabellenOpMaat(m);
}

namespace {

constexpr std::array<Knoop2D, 14> KnopenEigenSI{{
    {0, 6}, {0, 4}, {0, 2}, {4, 2}, {4, 4}, {4, 6}, {4, 0},
    {6, 0}, {8, 0}, {10, 0}, {10, 2}, {10, 4}, {10, 6}, {2, 2}}};
constexpr std::array<Knoop2D, 14> KnopenEigenUS{{
    {0, 236.2}, {0, 157.5}, {0, 78.7}, {157.5, 78.7}, {157.5, 157.5}, {157.5, 236.2},
    {157.5, 0}, {236.2, 0}, {315, 0}, {393.7, 0}, {393.7, 78.7}, {393.7, 157.5},
    {393.7, 236.2}, {78.7, 78.7}}};

struct StaafEigen { int i, j; double A, I, AUS, IUS; };
constexpr std::array<StaafEigen, 13> StavenEigen{{
    {1, 2, 0.005, 0.0000006, 7.75, 1.4415},
    {2, 3, 0.001, 0.0000001, 1.55, 0.24},
    {4, 5, 0.001, 0.0000001, 1.55, 0.24},
    {5, 6, 0.001, 0.0000001, 1.55, 0.24},
    {4, 7, 0.005, 0.0000006, 7.75, 1.4415},
    {7, 8, 0.005, 0.0000006, 7.75, 1.4415},
    {8, 9, 0.005, 0.0000006, 7.75, 1.4415},
    {9, 10, 0.005, 0.0000006, 7.75, 1.4415},
    {10, 11, 0.003, 0.0000004, 4.65, 0.961},
    {11, 12, 0.003, 0.0000004, 4.65, 0.961},
    {12, 13, 0.003, 0.0000004, 4.65, 0.961},
    {3, 14, 0.003, 0.0000004, 4.65, 0.961},
    {14, 4, 0.003, 0.0000004, 4.65, 0.961}}};

}  // namespace

void MaakVoorbeeldEigentrillingen2D(Model& m, Instellingen& in, Sessie& sessie) {
  NieuwProbleemGegevens(m, in);
  m.KopTekst = T(in, 2909) + "\r" + T(in, 2910) + "\r";  // each line ended by a CR, as a read gives it
  m.StatischeBerekening = false;
  sessie.UitvoerFile.clear();
  sessie.VoorbeeldNaam.clear();  // the reports of the 2D examples keep text 281

  const bool SI = m.Eenheden[0] != 0;
  const int n = 14, s = 13, c = 1;
  m.AantalKnopen = n;
  m.Eenheden[1] = 1;
  m.KnoopCoordinaten.assign(n + 1, std::vector<double>(2, 0.0));
  const auto& knopen = SI ? KnopenEigenSI : KnopenEigenUS;
  for (int k = 0; k < n; ++k) m.KnoopCoordinaten[k] = {knopen[k].x, knopen[k].y};

  m.AantalStaven = s;
  m.StaafKnopen.assign(s + 1, {0, 0});
  m.StEig.SE.assign(s + 1, std::vector<double>(12, 0.0));
  m.StEig.STAAFTYPE.assign(s + 1, std::string());
  m.StEig.PrismatischeStaaf.assign(s + 1, false);
  for (int b = 0; b < s; ++b) {
    const StaafEigen& st = StavenEigen[b];
    m.StaafKnopen[b] = {st.i, st.j};
    auto& se = m.StEig.SE[b];
    se[0] = SI ? 200000000.0 : 28400000.0;
    se[1] = SI ? st.A : st.AUS;
    se[2] = SI ? st.I : st.IUS;
    se[3] = SI ? 7860.0 : 0.2841;
    m.StEig.PrismatischeStaaf[b + 1] = true;
  }

  m.Opleggingen.assign(n + 1, std::vector<double>(3, V));
  m.Opleggingen[1] = {0, 0, 0};
  m.Opleggingen[6] = {0, 0, 0};
  m.Opleggingen[13] = {0, 0, V};
  m.AantalBeddingStaven = 0;

  m.AantalBasisBelastingen = c;
  m.BasisBelastingTeksten = {"", T(in, 2903)};
  m.AantalCombinaties = 0;

  m.KnoopMassas.assign(n + 1, std::vector<double>(2, 0.0));
  m.KnoopMassas[7] = {SI ? 100.0 : 220.0, SI ? 250.0 : 500.0};
  sessie.GoedeCoordinaten = true;

  StijveAansluitingen2D(m, s);
  m.Excentriciteiten.assign(s + 1, std::vector<double>(4, 0.0));
  LeegStaafBelastingen2D(m, c);
  LeegKnoopBelastingen2D(m, c, n);
  m.AantalLastStelsels = 0;
  m.StEig.StaafGewapendbeton.assign(s + 1, std::vector<double>(8, 0.0));
  GeenVerenEnRollen(m, n);
  m.DwarskrachtVervorming3D = false;
  m.PlastischeScharnierenBerekenen = false;
  BewaarEenheden(m, in);
  MaakTabellenOpMaat(m);
}

Voorbeeld2D KeuzeVoorbeeld2D(const Model& m) {
  if (!m.StatischeBerekening) return Voorbeeld2D::Eigentrillingen;
  return m.AantalInvloedslijnen > 0 ? Voorbeeld2D::Invloedslijnen : Voorbeeld2D::Statisch;
}

Voorbeeld2D MaakVoorbeeld2D(Model& m, Instellingen& in, Sessie& sessie, Shell& shell) {
  const Voorbeeld2D keuze = KeuzeVoorbeeld2D(m);
  switch (keuze) {
    case Voorbeeld2D::Eigentrillingen: MaakVoorbeeldEigentrillingen2D(m, in, sessie); break;
    case Voorbeeld2D::Invloedslijnen: MaakVoorbeeldInvloedslijnen2D(m, in, sessie, shell); break;
    case Voorbeeld2D::Statisch: MaakVoorbeeldStatisch2D(m, in, sessie, shell); break;
  }
  return keuze;
}
