#include "examples/voorbeelden3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/schaling.h"
#include "core/shell.h"
#include "examples/voorbeeldhulp.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand3d.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "sections/sectiebibliotheek.h"
#include "texts/localizer.h"

namespace {

using voorbeeldhulp::T;
using voorbeeldhulp::V;

// ---------------------------------------------------------------------------------------
// The arch bridge. Side A lies in the plane Y = 0, side B opposite it; on each side the
// deck runs along X at Z = 0 and a parabolic arch of 16 panels springs from the deck ends.

constexpr std::array<double, 16> BoogXSI{0,     10.32, 20.64, 30.96,  41.28,  51.6,
                                         61.92, 72.24, 82.56, 92.88,  103.2,  113.52,
                                         123.84, 134.16, 144.48, 154.8};
constexpr std::array<double, 16> BoogXUS{0,      406.3,  812.6,  1218.9, 1625.2, 2031.5,
                                         2437.8, 2844.1, 3250.4, 3656.7, 4063,   4469.3,
                                         4875.6, 5281.9, 5688.2, 6094.5};
// Arch heights 29 k (16 − k) / 64 [m], rounded to centimetres; index k.
constexpr std::array<double, 16> BoogZSI{0,     6.8,   12.69, 17.67, 21.75, 24.92, 27.19, 28.55,
                                         29,    28.55, 27.19, 24.92, 21.75, 17.67, 12.69, 6.8};
constexpr std::array<double, 16> BoogZUS{0,      267.7,  499.6, 695.7, 856.3, 981.1,
                                         1070.5, 1124,   1141.7, 1124, 1070.5, 981.1,
                                         856.3,  695.7,  499.6, 267.7};

int DekKnoop(int k) { return k == 0 ? 1 : k == 16 ? 32 : 2 * k; }
int BoogKnoop(int k) { return k == 0 ? 1 : k == 16 ? 32 : 2 * k + 1; }

struct BrugDoorsnede { double A, It, Iy, Iz; };
// Deck, arch, hangers, deck cross beams, arch bracing.
constexpr std::array<BrugDoorsnede, 5> BrugSI{{{1.7, 0.3553, 0.1417, 0.409},
                                               {4.0, 17.126, 1.809, 5.62},
                                               {5.0, 0.001, 0.001, 0.001},
                                               {5.0224, 0.1694, 1000, 0.793},
                                               {0.75, 0.04931, 0.01563, 0.1406}}};
constexpr std::array<BrugDoorsnede, 5> BrugUS{{{2635, 853600, 340400, 982600},
                                               {6200, 41140000, 4346000, 13500000},
                                               {7750, 0.1, 0.1, 0.1},
                                               {7784.7, 406990, 2400000000, 1905000},
                                               {1162.5, 118500, 37550, 337800}}};

/// The bridge's nodes (1 to 32 side A, 33 to 64 side B) and bars in the table order, with
/// the member group of every bar: 0 deck, 1 arch, 2 hanger, 3 deck cross beam, 4 arch
/// bracing.
void BoogbrugGeometrie(bool SI, std::vector<std::vector<double>>& knopen,
                       std::vector<std::array<int, 2>>& staven, std::vector<int>& groep) {
  knopen.assign(64, std::vector<double>(3, 0.0));
  const auto& X = SI ? BoogXSI : BoogXUS;
  const auto& Z = SI ? BoogZSI : BoogZUS;
  const double xEind = SI ? 165.1 : 6500, yB = SI ? 30.02 : 1181.9;
  for (int zijde = 0; zijde < 2; ++zijde) {
    const int o = 32 * zijde;
    const double y = zijde == 0 ? 0.0 : yB;
    knopen[o + 0] = {0, y, 0};
    for (int k = 1; k <= 15; ++k) {
      knopen[o + 2 * k - 1] = {X[k], y, 0};
      knopen[o + 2 * k] = {X[k], y, Z[k]};
    }
    knopen[o + 31] = {xEind, y, 0};
  }
  if (!SI) {
    // Six values of the US variant that are part of the example as it was drawn.
    knopen[3 - 1][1] = 0.0001;
    knopen[5 - 1][1] = 0.0001;
    knopen[21 - 1][2] = 1070.4;
    knopen[37 - 1][1] = 1181.91;
    knopen[41 - 1][2] = 856.0;
    knopen[49 - 1][2] = 1141.8;
  }

  // Bars, by member group; the group index selects the section.
  staven.clear();
  groep.clear();
  auto staaf = [&](int i, int j, int g) {
    staven.push_back({i, j});
    groep.push_back(g);
  };
  for (int zijde = 0; zijde < 2; ++zijde) {
    const int o = 32 * zijde;
    for (int b = 1; b <= 16; ++b) staaf(DekKnoop(b - 1) + o, DekKnoop(b) + o, 0);
    for (int b = 1; b <= 16; ++b) staaf(BoogKnoop(b - 1) + o, BoogKnoop(b) + o, 1);
    for (int k = 1; k <= 15; ++k) staaf(2 * k + o, 2 * k + 1 + o, 2);
  }
  for (int k = 0; k <= 16; ++k) staaf(DekKnoop(k), DekKnoop(k) + 32, 3);
  for (int k : {2, 5, 8, 11, 14}) staaf(BoogKnoop(k), BoogKnoop(k) + 32, 4);
}

}  // namespace

VoorbeeldSchets SchetsBoogbrug3D() {
  std::vector<std::vector<double>> knopen;
  std::vector<int> groep;
  VoorbeeldSchets v;
  BoogbrugGeometrie(true, knopen, v.Staven, groep);
  for (const auto& k : knopen) v.Knopen.push_back({k[0], k[1], k[2]});
  return v;
}

VoorbeeldSchets SchetsUitBestand(const std::string& pad) {
  VoorbeeldSchets v;
  std::vector<std::string> regels;
  try {
    TextFileReader lezer(pad);
    std::string r;
    while (lezer.ReadLine(r)) regels.push_back(r);
  } catch (const FileError&) {
    return v;
  }
  // The value lines of a section: after its opening line and its title line, up to "&End".
  auto sectie = [&](const std::string& opening, auto&& regel) {
    std::size_t k = 0;
    while (k < regels.size() && regels[k] != opening) ++k;
    for (k += 2; k < regels.size() && regels[k].rfind("&End", 0) != 0; ++k) regel(regels[k]);
  };
  sectie("&NodalCoordinates", [&](const std::string& r) {
    std::istringstream s(r);
    s.imbue(std::locale::classic());
    std::array<double, 3> p{};
    if (s >> p[0] >> p[1] >> p[2]) v.Knopen.push_back(p);
  });
  sectie("&BeamConnections", [&](const std::string& r) {
    std::istringstream s(r);
    std::array<int, 2> b{};
    if (s >> b[0] >> b[1] && b[0] >= 1 && b[1] >= 1 &&
        b[0] <= static_cast<int>(v.Knopen.size()) && b[1] <= static_cast<int>(v.Knopen.size()))
      v.Staven.push_back(b);
  });
  return v;
}

void MaakVoorbeeldBoogbrug3D(Model& m, Instellingen& in, Sessie& sessie, int ontwerpSchermHoogte) {
  NieuwProbleemGegevens(m, in);
  m.ProgrammaModus = "Kalvo3D";
  m.KopTekst = T(in, 2911) + "\r" + T(in, 2901) + "\r";  // each line ended by a CR, as a read gives it
  sessie.UitvoerFile.clear();
  sessie.VoorbeeldNaam = VoorbeeldBoogbrug;

  // Nodes: 1 to 32 side A, 33 to 64 side B; bars by member group.
  const bool SI = m.Eenheden[0] != 0;
  const int n = 64, s = 116, c = 3;
  m.AantalKnopen = n;
  m.Eenheden[1] = 1;
  m.AantalStaven = s;
  std::vector<int> groep;
  BoogbrugGeometrie(SI, m.KnoopCoordinaten, m.StaafKnopen, groep);

  m.Opleggingen.assign(n + 1, std::vector<double>(6, V));
  m.StEig.STAAFTYPE.assign(s, std::string());
  for (int b = 0; b < s; ++b) m.StEig.STAAFTYPE[b] = T(in, 2902) + " " + IntToStr(b + 1);

  // Supports: one end of the bridge on rollers, the other fixed in the deck's direction;
  // side B holds the bridge sideways.
  m.Opleggingen[1][2] = 0;
  m.Opleggingen[32][0] = 0, m.Opleggingen[32][2] = 0;
  m.Opleggingen[33][1] = 0, m.Opleggingen[33][2] = 0;
  m.Opleggingen[64][0] = 0, m.Opleggingen[64][1] = 0, m.Opleggingen[64][2] = 0;
  m.AantalVerendeKnopen = 0;
  m.AantalBeddingStaven = 0;

  // Self weight downwards along Z.
  m.EigenGewichtBerekenen = true;
  m.ZwaartekrachtRichting = 'Z';
  m.ZwaartekrachtPositief = false;

  // Sections: concrete, E and G [kN/m² or lb/in²], density [kg/m³ or lb/in³].
  m.StEig.SE.assign(s, std::vector<double>(14, 0.0));
  const auto& doorsneden = SI ? BrugSI : BrugUS;
  for (int b = 0; b < s; ++b) {
    auto& se = m.StEig.SE[b];
    const BrugDoorsnede& d = doorsneden[groep[b]];
    se[0] = SI ? 37400000.0 : 5320000.0;
    se[1] = SI ? 15583333.3333 : 2216500.0;
    se[2] = d.A, se[3] = d.It, se[4] = d.Iy, se[5] = d.Iz;
    se[7] = SI ? 2400.0 : 0.08675;
  }

  // Load cases and the combination 1.2 × 1 + 1.7 × 2 + 1.7 × 3.
  m.AantalBasisBelastingen = c;
  m.BasisBelastingTeksten = {"", T(in, 2903), T(in, 2904), T(in, 2912)};
  m.AantalCombinaties = 1;
  m.CombinatieTeksten = {"", T(in, 2905)};
  m.AantalBasisBelastingenInCombinatie = {3, 0};
  m.CombinatieBasisBelastingen = {{1, 2, 3}, {}};
  m.CombinatieFactoren = {{1.2, 1.7, 1.7}, {}};

  // Case 2: uniform loads along global Z on the decks, the arches and the arch bracing.
  auto& vb = m.VerdeeldeBelastingen3D;
  vb.staafbelX.assign(c, std::vector<belasttypeX>(s + 1));
  vb.staafbelY.assign(c, std::vector<belasttypeY>(s + 1));
  vb.staafbelZ.assign(c, std::vector<belasttypeZ>(s + 1));
  vb.StaafBel3DGlobaal.assign(5, std::vector<bool>(s + 1, false));
  auto last = [&](int eerste, int laatste, double q) {
    for (int b = eerste; b <= laatste; ++b) {
      vb.staafbelZ[1][b - 1] = {q, q};
      vb.StaafBel3DGlobaal[1][b - 1] = true;
    }
  };
  const double qDek = SI ? -42.5 : -238, qBoog = SI ? -100 : -560, qSchoor = SI ? -18.75 : -105;
  last(1, 16, qDek), last(48, 63, qDek);
  last(17, 32, qBoog), last(64, 79, qBoog);
  last(112, 116, qSchoor);

  // Case 3: wind on side A as node loads along Y, on the arch and on the deck.
  m.KnoopBelastingen.assign(4, std::vector<double>(6 * n + 1, 0.0));
  for (int k = 1; k <= 15; ++k) {
    m.KnoopBelastingen[2][6 * (2 * k + 1 - 1) + 1] = SI ? 50 : 11000;
    m.KnoopBelastingen[2][6 * (2 * k - 1) + 1] = SI ? 35 : 7720;
  }

  // Every bar end rigid; no springs, rollers or bedding.
  m.Scharniercodes3D.assign(s + 1, SC3DPR{'V', 'V'});
  m.VerendeKnopen.KnNr.assign(n + 1, 0);
  m.RolOplegging.assign(n + 1, false);
  m.RolHoek.assign(n + 1, 0.0);
  m.StEig.PrismatischeStaaf.assign(s + 1, true);
  m.StEig.PrismatischeStaaf[0] = false;
  TStaafAansluitingen stijf;
  stijf.AanSluitStijfheid = {V, V, V, V};
  m.StaafAansluitingen.assign(s + 1, stijf);

  m.TemperatuurBelasting3DAanwezig = false;
  m.DwarskrachtVervorming3D = false;
  m.SpanningsBerekening3D = false;
  m.WillekeurigeBelasting3DAanwezig = false;
  m.PlastischeScharnierenBerekenen = false;
  sessie.GoedeCoordinaten = true;
  m.StEig.MaxMinSpanningen3D.assign(s, {0, 0});
  m.ZwaartekrachtVersnelling = ZwaartekrachtVanStelsel(m.Eenheden[0]);
  in.Eenheden = m.Eenheden;
  SchrijfEenheden(in);

  // The 3D view: the third axis in its normal direction, a stored camera.
  m.KijkrichtingGewijzigd = false;
  in.NormaleRichtingAssen[2] = true;
  SchrijfWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", true);
  sessie.Plot3DOpnieuwSchalen = true;
  sessie.Orientatie3DBewaard = true;
  PlotLayout3D& p = m.PlotLayout3D;
  p.Zoemen = false;
  p.OogHoek = 0.011449359893;
  p.ZoomFactor = 1;
  p.VerschuivingX3D = 0;
  p.VerschuivingY3D = 0;
  p.RotatieVector = {0, 0, 1};
  p.OogPunt = {8515, 6812, 10218};
  p.KijkPunt = {82.55, 15.01, 14.5};
  p.ScrollBereikHorizontaal = 0;
  p.ScrollBereikVerticaal = 0;
  const double F = VensterSchaalFactor(in.AutomatischeSchermVerhouding, 0,
                                       in.SchermHoogteVerhouding, ontwerpSchermHoogte);
  p.BeeldBreedte = RondHalfEven(614 * F);
  p.BeeldHoogte = RondHalfEven(436 * F);
  m.StEig.AndersGevormdType.assign(s, false);
  MaakTabellenOpMaat(m);
}

std::string StandaardVoorbeeldenMap(const std::string& programmaMap) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!programmaMap.empty()) {
    for (const fs::path& p : {fs::path(programmaMap) / "data" / "examples",
                             fs::path(programmaMap) / ".." / "share" / "kalvoran" / "examples"}) {
      if (fs::is_directory(p, ec)) return p.lexically_normal().string();
    }
  }
  return (fs::path(BronDataMap()) / "examples").string();
}

std::string VoorbeeldenMap(const Instellingen& in, const std::string& standaard, Shell& shell) {
  std::string map = standaard;
  LeesExampleDirectory(in, map, standaard, shell);
  return map;
}

bool LaadVoorbeeldBestand(const std::string& map, const std::string& bestandsNaam, Model& m,
                          Instellingen& in, Sessie& sessie, Shell& shell) {
  // 1. The folder and the name, with one separator between them.
  const std::string pad = MetScheidingsteken(map) + bestandsNaam;
  // 2. A file that cannot be opened changes nothing.
  if (!std::ifstream(pad, std::ios::binary).is_open() || std::filesystem::is_directory(pad)) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Fout(T(in, 3653));
    return false;
  }
  // 3. The 3D reader reports its own problems.
  bool leesFout = false;
  const bool gelezen = LeesInvoer3D(m, pad, leesFout, in, sessie, shell) && !leesFout;
  // 4. The example keeps the file's name, for its report.
  if (gelezen) sessie.VoorbeeldNaam = std::filesystem::path(bestandsNaam).stem().string();
  return gelezen;
}

std::string VoorbeeldUitvoerNaam(const Sessie& sessie, bool tweeD, int taalOffset) {
  if (sessie.VoorbeeldNaam.empty()) return TResourceLocalizer::Tekst(taalOffset, tweeD ? 281 : 282);
  return sessie.VoorbeeldNaam + (tweeD ? ".kvu" : ".k3u");
}

// =======================================================================================
// The two example files.

namespace {

/// One section taken from a library, with the values a 3D bar needs.
struct Profiel {
  std::string naam;
  Sectie s;
  SectieVorm vorm = SectieVorm::Geen;
  double Wt = 0;  ///< torsion modulus [L³]
};

/// Builds a 3D model in kN and m: nodes, bars with library sections, supports and loads,
/// with every table sized as the 3D file reader sizes it.
class Bouwer3D {
 public:
  Bouwer3D(Model& m, Instellingen& in, std::string sectiesMap, int gevallen)
      : m_(m), map_(std::move(sectiesMap)) {
    NieuwProbleemGegevens(m_, in);
    m_.ProgrammaModus = "Kalvo3D";
    m_.Eenheden = {1, 1};
    m_.ZwaartekrachtVersnelling = ZwaartekrachtVanStelsel(m_.Eenheden[0]);
    m_.AantalBasisBelastingen = gevallen;
    m_.BasisBelastingTeksten.assign(gevallen + 1, std::string());
    m_.EigenGewichtBerekenen = true;
    m_.ZwaartekrachtRichting = 'Z';
    m_.ZwaartekrachtPositief = false;
    m_.SpanningsBerekening3D = true;
    m_.AantalPuntlasten3D.assign(gevallen, {0, 0, 0});
    m_.Puntlasten3D.assign(gevallen, {});
  }

  /// A section from the library file `bibliotheek` (in the sections folder).
  Profiel Doorsnede(const std::string& bibliotheek, const std::string& naam) {
    auto& bib = bibliotheken_[bibliotheek];
    if (bib.Secties.empty())
      bib = LeesSectieBibliotheek((std::filesystem::path(map_) / bibliotheek).string(), m_.Eenheden);
    for (const Sectie& s : bib.Secties) {
      if (s.Naam != naam) continue;
      Profiel p{naam, s, bib.Vorm, 0};
      // Torsion modulus τ = T / Wt: the thickest wall of an open section (It / t), the
      // outer radius of a tube (2 It / D, with D from its area and wall).
      const double mm = 0.001;
      if (bib.Vorm == SectieVorm::CirkelvormigHol) {
        const double t = s.t * mm, D = s.A / (std::numbers::pi * t) + t;
        p.Wt = 2 * s.It / D;
      } else if (bib.Vorm == SectieVorm::RechthoekigHol) {
        const double t = s.tw * mm, Am = (s.b * mm - t) * (s.h * mm - t);
        p.Wt = 2 * Am * t;
      } else {
        const double t = std::max(s.tw, s.tf) * mm;
        p.Wt = t > 0 ? s.It / t : 0;
      }
      return p;
    }
    throw SectieBibliotheekFout(SectieBibliotheekFout::Soort::Inhoud,
                                "The section library " + bibliotheek + " has no section " + naam);
  }

  int Knoop(double x, double y, double z) {
    m_.KnoopCoordinaten.push_back({x, y, z});
    return ++m_.AantalKnopen;
  }

  /// A steel bar (S355: E 210000 N/mm², ν 0.3, 7850 kg/m³) of section `p`, rolled by β.
  int Staaf(int i, int j, const Profiel& p, char codeI = 'V', char codeJ = 'V', double beta = 0) {
    const Sectie& s = p.s;
    m_.StaafKnopen.push_back({i, j});
    std::vector<double> se(14, 0.0);
    se[0] = 2.1e8;
    se[1] = 2.1e8 / (2 * (1 + 0.3));
    se[2] = s.A, se[3] = s.It, se[4] = s.Iy, se[5] = s.Iz, se[6] = beta;
    se[7] = 7850;
    se[10] = s.Iw;
    se[11] = s.VerhoudingY, se[12] = s.VerhoudingZ;
    m_.StEig.SE.push_back(se);
    m_.StEig.STAAFTYPE.push_back(p.naam);
    m_.StEig.WelvingZijde.push_back('B');
    m_.StEig.WeerstandsMom3D.push_back({s.Wy, s.Wy, s.Wz, s.Wz, p.Wt});
    m_.StEig.MaxMinSpanningen3D.push_back({355, -355});
    m_.Scharniercodes3D.push_back({codeI, codeJ});
    excentriciteiten_.push_back(std::vector<double>(6, 0.0));
    return ++m_.AantalStaven;
  }

  void Excentriciteit(int b, std::array<double, 3> eI, std::array<double, 3> eJ) {
    excentriciteiten_[b - 1] = {eI[0], eI[1], eI[2], eJ[0], eJ[1], eJ[2]};
  }

  /// Six support values (0 fixed, V free) of node n.
  void Oplegging(int n, std::array<double, 6> v) { opleggingen_[n] = v; }

  void Geval(int c, const std::string& tekst) { m_.BasisBelastingTeksten[c] = tekst; }

  void KnoopLast(int c, int n, std::array<double, 3> F) { knoopLasten_.push_back({c, n, F}); }

  /// A trapezoidal load along global X (0), Y (1) or Z (2) on bar b in case c [kN/m].
  void VerdeeldeLast(int c, int b, int richting, double qI, double qJ) {
    verdeeldeLasten_.push_back({c, b, richting, qI, qJ});
  }

  /// A point load along global X (0), Y (1) or Z (2) on bar b in case c at `plaats` [m]
  /// from node I [kN].
  void PuntLast(int c, int b, int richting, double plaats, double F) {
    Puntlast3D p;
    p.StaafNr = b, p.Plaats = plaats, p.Grootte = F, p.Globaal = true;
    m_.Puntlasten3D[c - 1][richting].push_back(p);
    ++m_.AantalPuntlasten3D[c - 1][richting];
  }

  void Combinatie(const std::string& tekst, std::vector<int> gevallen, std::vector<double> f) {
    ++m_.AantalCombinaties;
    m_.CombinatieTeksten.resize(m_.AantalCombinaties);
    m_.CombinatieTeksten.push_back(tekst);
    m_.AantalBasisBelastingenInCombinatie.push_back(static_cast<int>(gevallen.size()));
    m_.CombinatieBasisBelastingen.push_back(std::move(gevallen));
    m_.CombinatieFactoren.push_back(std::move(f));
  }

  /// Sizes and fills the tables that depend on the final counts.
  void Afronden() {
    const int n = m_.AantalKnopen, s = m_.AantalStaven, c = m_.AantalBasisBelastingen;
    m_.Opleggingen.assign(n + 1, std::vector<double>(6, V));
    for (const auto& [k, v] : opleggingen_) m_.Opleggingen[k].assign(v.begin(), v.end());
    m_.Excentriciteiten = excentriciteiten_;
    m_.StEig.STAAFTYPE.resize(s + 1);
    m_.Scharniercodes3D.resize(s + 1, SC3DPR{'V', 'V'});
    m_.StEig.PrismatischeStaaf.assign(s + 1, true);
    m_.StEig.PrismatischeStaaf[0] = false;
    m_.StEig.AndersGevormdType.assign(s, false);
    m_.KnoopBelastingen.assign(c + 1, std::vector<double>(6 * n + 1, 0.0));
    for (const auto& l : knoopLasten_)
      for (int d = 0; d < 3; ++d) m_.KnoopBelastingen[l.c - 1][6 * (l.n - 1) + d] += l.F[d];
    auto& vb = m_.VerdeeldeBelastingen3D;
    auto maat = [&](auto& t) { t.assign(c, {}); for (auto& r : t) r.resize(s + 1); };
    maat(vb.staafbelX), maat(vb.staafbelY), maat(vb.staafbelZ);
    maat(vb.staafbelDCX), maat(vb.staafbelDCY), maat(vb.staafbelDCZ), maat(vb.StaafBel3DGlobaal);
    for (const auto& l : verdeeldeLasten_) {
      const std::size_t g = l.c - 1, b = l.b - 1;
      if (l.richting == 0) vb.staafbelX[g][b] = {vb.staafbelX[g][b].QlinksX + l.qI, vb.staafbelX[g][b].QRechtsX + l.qJ};
      if (l.richting == 1) vb.staafbelY[g][b] = {vb.staafbelY[g][b].QlinksY + l.qI, vb.staafbelY[g][b].QRechtsY + l.qJ};
      if (l.richting == 2) vb.staafbelZ[g][b] = {vb.staafbelZ[g][b].QlinksZ + l.qI, vb.staafbelZ[g][b].QRechtsZ + l.qJ};
      vb.StaafBel3DGlobaal[g][b] = true;
    }
    m_.VerendeKnopen.KnNr.assign(1, 0);
    m_.VerendeKnopen.Veerstijfh.assign(1, {});
    m_.AantalBasisBelastingenInCombinatie.push_back(0);
    m_.CombinatieBasisBelastingen.emplace_back();
    m_.CombinatieFactoren.emplace_back();
    MaakTabellenOpMaat(m_);
  }

 private:
  struct KnoopLastRij { int c, n; std::array<double, 3> F; };
  struct VerdeeldeLastRij { int c, b, richting; double qI, qJ; };
  Model& m_;
  std::string map_;
  std::map<std::string, SectieBibliotheek> bibliotheken_;
  std::map<int, std::array<double, 6>> opleggingen_;
  std::vector<std::vector<double>> excentriciteiten_;
  std::vector<KnoopLastRij> knoopLasten_;
  std::vector<VerdeeldeLastRij> verdeeldeLasten_;
};

constexpr std::array<double, 6> Ingeklemd{0, 0, 0, 0, 0, 0};
constexpr std::array<double, 6> Scharnierend{0, 0, 0, V, V, V};

}  // namespace

void BouwIndustrieleWerkplaats3D(Model& m, Instellingen& in, const std::string& sectiesMap) {
  Bouwer3D b(m, in, sectiesMap, 5);
  m.KopTekst =
      "Steel industrial workshop 20 x 30 m: six portal frames at 6 m, columns HEA 300 clamped at "
      "the base, rafters IPE 400, eaves 7 m, ridge 8.5 m.\r"
      "IPE 200 purlins; a 10 t overhead crane on HEB 300 runway girders, on brackets 0.4 m "
      "inside the columns at 5 m.\r"
      "Wall and roof cross bracing (CHS) in both end bays. Loads in kN and m; combinations "
      "after EN 1990 (6.10).";

  const Profiel kolom = b.Doorsnede("HE Euronorm 53-62.Section", "HEA 300");
  const Profiel spant = b.Doorsnede("IPE.Section", "IPE 400");
  const Profiel gording = b.Doorsnede("IPE.Section", "IPE 200");
  const Profiel kraanbaan = b.Doorsnede("HE Euronorm 53-62.Section", "HEB 300");
  const Profiel wandverband = b.Doorsnede("CHS hot-finished EN 10210.Section", "HFCHS 139.7x5.0");
  const Profiel dakverband = b.Doorsnede("CHS hot-finished EN 10210.Section", "HFCHS 114.3x4.0");

  // Geometry [m]: span 20 along X, frames at Y = 0, 6, ..., 30; per frame the nodes
  // 1 base left, 2 crane bracket left, 3 eaves left, 4 rafter quarter point, 5 ridge,
  // 6 rafter quarter point, 7 eaves right, 8 crane bracket right, 9 base right.
  const int spanten = 6;
  const double hart = 6.0;
  const std::array<std::array<double, 2>, 9> plaatsen{{{0, 0}, {0, 5}, {0, 7}, {5, 7.75}, {10, 8.5},
                                                        {15, 7.75}, {20, 7}, {20, 5}, {20, 0}}};
  std::vector<std::array<int, 10>> K(spanten);  // K[f][1..9]
  for (int f = 0; f < spanten; ++f)
    for (int k = 1; k <= 9; ++k) K[f][k] = b.Knoop(plaatsen[k - 1][0], f * hart, plaatsen[k - 1][1]);

  // Portal frames: columns in two pieces (below and above the crane bracket), rafters in
  // four; every joint rigid, the bases clamped.
  struct FrameStaven { int kolomOnder[2], kolomBoven[2], spant[4]; };
  std::vector<FrameStaven> fs(spanten);
  for (int f = 0; f < spanten; ++f) {
    fs[f].kolomOnder[0] = b.Staaf(K[f][1], K[f][2], kolom);
    fs[f].kolomBoven[0] = b.Staaf(K[f][2], K[f][3], kolom);
    fs[f].kolomOnder[1] = b.Staaf(K[f][9], K[f][8], kolom);
    fs[f].kolomBoven[1] = b.Staaf(K[f][8], K[f][7], kolom);
    for (int r = 0; r < 4; ++r) fs[f].spant[r] = b.Staaf(K[f][3 + r], K[f][4 + r], spant);
    b.Oplegging(K[f][1], Ingeklemd);
    b.Oplegging(K[f][9], Ingeklemd);
  }

  // Purlins at the eaves, the quarter points and the ridge, simply supported on the
  // rafters (free to bend at both ends, held in torsion).
  std::vector<std::array<int, 8>> gordingen(spanten - 1);  // [bay][node 3..7]
  for (int f = 0; f + 1 < spanten; ++f)
    for (int k = 3; k <= 7; ++k) gordingen[f][k] = b.Staaf(K[f][k], K[f + 1][k], gording, '6', '6');

  // Crane runway girders, simply supported on the brackets; the rail lies 0.4 m inside
  // the column axis.
  std::vector<std::array<int, 2>> kraanbanen(spanten - 1);
  for (int f = 0; f + 1 < spanten; ++f) {
    kraanbanen[f][0] = b.Staaf(K[f][2], K[f + 1][2], kraanbaan, '6', '6');
    b.Excentriciteit(kraanbanen[f][0], {0.4, 0, 0}, {0.4, 0, 0});
    kraanbanen[f][1] = b.Staaf(K[f][8], K[f + 1][8], kraanbaan, '6', '6');
    b.Excentriciteit(kraanbanen[f][1], {-0.4, 0, 0}, {-0.4, 0, 0});
  }

  // Cross bracing in the two end bays: walls from base to eaves, roof between the purlin
  // lines; hinged at both ends.
  for (int f : {0, spanten - 2}) {
    for (int k : {1, 9}) {
      const int top = k == 1 ? 3 : 7;
      b.Staaf(K[f][k], K[f + 1][top], wandverband, '6', '6');
      b.Staaf(K[f + 1][k], K[f][top], wandverband, '6', '6');
    }
    for (int k = 3; k < 7; ++k) {
      b.Staaf(K[f][k], K[f + 1][k + 1], dakverband, '6', '6');
      b.Staaf(K[f + 1][k], K[f][k + 1], dakverband, '6', '6');
    }
  }

  // Loads [kN, m]. Roof loads reach the frames through the purlins: a purlin carries 5 m
  // of roof (measured horizontally), an eaves purlin half of that.
  b.Geval(1, "Permanent: self weight, roofing 0.25 kN/m2");
  b.Geval(2, "Snow 0.56 kN/m2 (sk 0.7, mu 0.8)");
  b.Geval(3, "Wind across the hall (+X), qp 0.7 kN/m2");
  b.Geval(4, "Wind along the hall (+Y), qp 0.7 kN/m2");
  b.Geval(5, "Crane 10 t, trolley at the left runway, bay 3");
  auto dakLast = [&](int c, double qRand, double qMidden) {
    for (int f = 0; f + 1 < spanten; ++f)
      for (int k = 3; k <= 7; ++k) {
        const double q = (k == 3 || k == 7) ? qRand : qMidden;
        b.VerdeeldeLast(c, gordingen[f][k], 2, q, q);
      }
  };
  // 1. Roofing: 0.25 kN/m² on the roof surface (slope factor 1.011).
  dakLast(1, -0.63, -1.26);
  // 2. Snow: 0.8 × 0.7 kN/m² on the horizontal projection.
  dakLast(2, -1.4, -2.8);
  // 3. Wind across: walls cpe +0.7 (windward, left) and −0.3 (leeward, right), both
  //    pushing +X; roof suction −0.6 windward and −0.4 leeward (upwards).
  for (int f = 0; f < spanten; ++f) {
    const double breedte = (f == 0 || f == spanten - 1) ? 3.0 : 6.0;
    const double qLoef = 0.7 * 0.7 * breedte, qLij = 0.3 * 0.7 * breedte;
    for (int st : {fs[f].kolomOnder[0], fs[f].kolomBoven[0]}) b.VerdeeldeLast(3, st, 0, qLoef, qLoef);
    for (int st : {fs[f].kolomOnder[1], fs[f].kolomBoven[1]}) b.VerdeeldeLast(3, st, 0, qLij, qLij);
  }
  for (int f = 0; f + 1 < spanten; ++f) {
    const std::array<double, 8> q{0, 0, 0, 1.05, 2.1, 1.75, 1.4, 0.7};
    for (int k = 3; k <= 7; ++k) b.VerdeeldeLast(3, gordingen[f][k], 2, q[k], q[k]);
  }
  // 4. Wind along: the gables (cpe +0.7 at Y = 0, −0.3 at Y = 30) give half of their
  //    load to the roof level of the end frames; roof suction −0.6.
  const std::array<double, 8> aandeel{0, 0, 0, 0.5, 1, 1, 1, 0.5};  // roof-level shares
  for (int k = 3; k <= 7; ++k) {
    b.KnoopLast(4, K[0][k], {0, 9.5 * aandeel[k], 0});
    b.KnoopLast(4, K[spanten - 1][k], {0, 4.1 * aandeel[k], 0});
  }
  dakLast(4, 1.05, 2.1);
  // 5. Crane: two wheels per side at 3 m, in the middle of bay 3; wheel loads 55 kN on
  //    the left runway and 15 kN on the right, lateral surge 5 kN per wheel towards +X.
  for (double x : {1.5, 4.5}) {
    b.PuntLast(5, kraanbanen[2][0], 2, x, -55);
    b.PuntLast(5, kraanbanen[2][1], 2, x, -15);
    b.PuntLast(5, kraanbanen[2][0], 0, x, 5);
    b.PuntLast(5, kraanbanen[2][1], 0, x, 5);
  }

  b.Combinatie("ULS 1: 1.35 G + 1.5 snow + 0.9 wind X + 1.5 crane", {1, 2, 3, 5}, {1.35, 1.5, 0.9, 1.5});
  b.Combinatie("ULS 2: 1.35 G + 1.5 crane + 0.75 snow + 0.9 wind X", {1, 5, 2, 3}, {1.35, 1.5, 0.75, 0.9});
  b.Combinatie("ULS 3: 1.0 G + 1.5 wind X (uplift)", {1, 3}, {1.0, 1.5});
  b.Combinatie("ULS 4: 1.35 G + 1.5 wind Y + 0.75 snow", {1, 4, 2}, {1.35, 1.5, 0.75});
  b.Combinatie("SLS 1: G + snow + crane", {1, 2, 5}, {1.0, 1.0, 1.0});
  b.Combinatie("SLS 2: G + wind X", {1, 3}, {1.0, 1.0});
  b.Afronden();
}

void BouwHoogspanningsmast3D(Model& m, Instellingen& in, const std::string& sectiesMap) {
  Bouwer3D b(m, in, sectiesMap, 5);
  m.KopTekst =
      "Lattice suspension tower, 36 m: four corner legs of equal-leg angles, square base 6 x 6 m "
      "tapering to 2 x 2 m at 24 m.\r"
      "Cross-braced faces, horizontals and plan bracing; cross-arms at 26 m (4.5 m) and 31 m "
      "(3.5 m) carry one conductor at each tip, the peak at 36 m the earth wire.\r"
      "Line along Y, wind span 300 m. Loads in kN and m; pinned footings.";

  const std::string hoek = "Equal angles EN 10056-1.Section";
  const Profiel poot1 = b.Doorsnede(hoek, "L 150x150x15");
  const Profiel poot2 = b.Doorsnede(hoek, "L 120x120x12");
  const Profiel poot3 = b.Doorsnede(hoek, "L 100x100x10");
  const Profiel poot4 = b.Doorsnede(hoek, "L 80x80x8");
  const Profiel diagonaal1 = b.Doorsnede(hoek, "L 80x80x8");
  const Profiel diagonaal2 = b.Doorsnede(hoek, "L 70x70x7");
  const Profiel regel = b.Doorsnede(hoek, "L 60x60x6");
  const Profiel armrand = b.Doorsnede(hoek, "L 90x90x9");
  const Profiel armtrek = b.Doorsnede(hoek, "L 70x70x7");

  // Levels: height and half width of the square body.
  const std::array<double, 7> hoogte{0, 6, 12, 18, 24, 26, 31};
  const std::array<double, 7> half{3, 2.5, 2, 1.5, 1, 1, 1};
  // Corners in the order (+,+), (−,+), (−,−), (+,−); faces between successive corners.
  const std::array<std::array<double, 2>, 4> hoeken{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  // The nodes leg by leg, from the footing up; the calculation renumbers them for a
  // narrow band.
  std::array<std::array<int, 4>, 7> N{};
  for (int h = 0; h < 4; ++h)
    for (int l = 0; l < 7; ++l)
      N[l][h] = b.Knoop(hoeken[h][0] * half[l], hoeken[h][1] * half[l], hoogte[l]);
  const int top = b.Knoop(0, 0, 36);
  const int armL1 = b.Knoop(4.5, 0, 26), armL2 = b.Knoop(-4.5, 0, 26);
  const int armH1 = b.Knoop(3.5, 0, 31), armH2 = b.Knoop(-3.5, 0, 31);

  // Legs, continuous and rigid; the section steps down with the height.
  std::array<std::array<int, 4>, 6> poten{};
  for (int l = 0; l < 6; ++l) {
    const Profiel& p = l < 2 ? poot1 : l < 4 ? poot2 : poot3;
    for (int h = 0; h < 4; ++h) poten[l][h] = b.Staaf(N[l][h], N[l + 1][h], p);
  }
  for (int h = 0; h < 4; ++h) b.Staaf(N[6][h], top, poot4);
  // Horizontals at every level above the footings, cross bracing in every face panel.
  for (int l = 1; l < 7; ++l)
    for (int h = 0; h < 4; ++h) b.Staaf(N[l][h], N[l][(h + 1) % 4], regel);
  for (int l = 0; l < 6; ++l) {
    const Profiel& d = l < 3 ? diagonaal1 : diagonaal2;
    for (int h = 0; h < 4; ++h) {
      b.Staaf(N[l][h], N[l + 1][(h + 1) % 4], d);
      b.Staaf(N[l][(h + 1) % 4], N[l + 1][h], d);
    }
  }
  // Plan bracing at the waist and at the two cross-arm levels keeps the square.
  for (int l : {4, 5, 6}) {
    b.Staaf(N[l][0], N[l][2], regel);
    b.Staaf(N[l][1], N[l][3], regel);
  }
  // Cross-arms: bottom chords to the corners at their level, ties up to the level above
  // (the lower arms) or to the peak (the upper arms).
  for (int arm : {armL1, armL2}) {
    const bool plus = arm == armL1;
    const int a = plus ? 0 : 1, c = plus ? 3 : 2;  // the two corners on that side
    b.Staaf(N[5][a], arm, armrand);
    b.Staaf(N[5][c], arm, armrand);
    b.Staaf(N[6][a], arm, armtrek);
    b.Staaf(N[6][c], arm, armtrek);
  }
  for (int arm : {armH1, armH2}) {
    const bool plus = arm == armH1;
    const int a = plus ? 0 : 1, c = plus ? 3 : 2;
    b.Staaf(N[6][a], arm, armrand);
    b.Staaf(N[6][c], arm, armrand);
    b.Staaf(top, arm, armtrek);
  }
  for (int h = 0; h < 4; ++h) b.Oplegging(N[0][h], Scharnierend);

  // Loads [kN, m].
  b.Geval(1, "Self weight, conductors 12 kN and earth wire 3 kN per attachment");
  b.Geval(2, "Wind across the line (+X), qp 0.8 kN/m2");
  b.Geval(3, "Wind along the line (+Y), qp 0.8 kN/m2");
  b.Geval(4, "Ice on conductors and earth wire");
  b.Geval(5, "Broken conductor: 20 kN unbalanced pull at the right lower arm");
  const std::array<int, 4> armen{armL1, armL2, armH1, armH2};
  // 1. Conductors with insulator strings and the earth wire.
  for (int arm : armen) b.KnoopLast(1, arm, {0, 0, -12});
  b.KnoopLast(1, top, {0, 0, -3});
  // 2. Wind across: conductors 300 m × 0.03 m × 0.8 kN/m², the earth wire 300 × 0.016 ×
  //    0.8; on the lattice body 0.8 × 2.8 (force coefficient) × 0.2 (solidity) × 1.5
  //    (both faces) = 0.67 kN/m per metre of face width b = 2 w, shared by the four legs:
  //    0.33 w kN/m along each leg, w the half width at its ends.
  for (int arm : armen) b.KnoopLast(2, arm, {7.2, 0, 0});
  b.KnoopLast(2, top, {3.8, 0, 0});
  auto lichaamWind = [&](int c, int richting) {
    for (int l = 0; l < 6; ++l)
      for (int h = 0; h < 4; ++h) {
        const double qI = 0.33 * half[l], qJ = 0.33 * half[l + 1];
        b.VerdeeldeLast(c, poten[l][h], richting, qI, qJ);
      }
  };
  lichaamWind(2, 0);
  // 3. Wind along: the body alone, the conductors' insulators 1 kN.
  lichaamWind(3, 1);
  for (int arm : armen) b.KnoopLast(3, arm, {0, 1, 0});
  // 4. Ice: 20 mm radial ice on a 300 m weight span, about 10 kN per conductor, 4 kN on
  //    the earth wire.
  for (int arm : armen) b.KnoopLast(4, arm, {0, 0, -10});
  b.KnoopLast(4, top, {0, 0, -4});
  // 5. A broken conductor at the lower arm on the +X side pulls along the line.
  b.KnoopLast(5, armL1, {0, 20, 0});

  b.Combinatie("ULS 1: 1.35 G + 1.5 wind X", {1, 2}, {1.35, 1.5});
  b.Combinatie("ULS 2: 1.0 G + 1.5 wind X (uplift)", {1, 2}, {1.0, 1.5});
  b.Combinatie("ULS 3: 1.35 G + 1.5 wind Y", {1, 3}, {1.35, 1.5});
  b.Combinatie("ULS 4: 1.35 G + 1.5 ice + 0.75 wind X", {1, 4, 2}, {1.35, 1.5, 0.75});
  b.Combinatie("Accidental: 1.1 G + broken conductor", {1, 5}, {1.1, 1.0});
  b.Combinatie("SLS: G + wind X", {1, 2}, {1.0, 1.0});
  b.Afronden();
}
