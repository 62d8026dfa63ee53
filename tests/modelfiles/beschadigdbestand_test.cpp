// Damaged and hostile model files: a group left out gives tables that fit their counts
// and a run that calculates; counts that no entries back up are refused before the memory
// is taken; a combination naming more base cases than the model has is refused; the
// prestress of a model takes memory for the cables and points it has, not per bar.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand2d_groepen.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/leesresultaat.h"
#include "modelfiles/tabelmaten.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

const double E = 2e8, A = 0.01, I = 1e-4;  // kN/m², m², m⁴
const double L = 4, P = -10;                // m, kN

/// A cantilever of length L with a tip load P in case 1 and a temperature load on its bar.
Model Uitkrager() {
  kvtest::ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, P, 0);
  b.m.AantalTemperatuurBelastingen[0] = 1;
  b.m.TemperatuurBelastingen2D.TempBelStaaf[0] = {1, 0};
  b.m.TemperatuurBelastingen2D.TempBelGrootte[0] = {{20, 0, 1.2}, {}};
  return b.m;
}

/// `tekst` without the lines from the line `van` up to (not including) the line `tot`;
/// `tot` empty: up to and including the first "&End" after `van`.
std::string ZonderRegels(const std::string& tekst, const std::string& van, const std::string& tot) {
  const std::size_t b = tekst.find(van + "\r\n");
  EXPECT_NE(b, std::string::npos) << van;
  if (b == std::string::npos) return tekst;
  std::size_t e = tot.empty() ? tekst.find("&End\r\n", b) + 6 : tekst.find(tot + "\r\n", b);
  EXPECT_NE(e, std::string::npos) << tot;
  return tekst.substr(0, b) + tekst.substr(e);
}

/// `tekst` with the value line after the label line `label` replaced by `waarde`.
std::string MetWaarde(const std::string& tekst, const std::string& label, const std::string& waarde) {
  const std::size_t b = tekst.find(label + "\r\n");
  EXPECT_NE(b, std::string::npos) << label;
  if (b == std::string::npos) return tekst;
  const std::size_t v = b + label.size() + 2, e = tekst.find("\r\n", v);
  return tekst.substr(0, v) + waarde + tekst.substr(e);
}

TEST(BeschadigdModel2D, OntbrekendeBelastingGroepGeeftPassendeTabellenEnEenRun) {
  // The reader accepts a file without the temperature group or without the whole bar-load
  // section; the count of temperature loads in the counts row is then not backed up.
  const std::string tekst = InvoerTekst2D(Uitkrager());
  const struct {
    const char* naam;
    std::string tekst;
  } gevallen[] = {
      {"zonder temperatuurgroep", ZonderRegels(tekst, "  TemperatureLoads per baseload", "  ArbitraryBeamLoads")},
      {"zonder staafbelastingen", ZonderRegels(tekst, "&BeamLoads", "")},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ASSERT_NE(g.tekst, tekst);
    const ModelLeesResultaat r = LeesModel2D(g.tekst);
    ASSERT_TRUE(r.Volledig()) << r.Fout->Tekst();
    const Model& m = r.model;
    const TempBel2D& t = m.TemperatuurBelastingen2D;
    ASSERT_EQ(t.TempBelStaaf.size(), 2u);
    ASSERT_EQ(t.TempBelGrootte.size(), 2u);
    EXPECT_EQ(m.AantalTemperatuurBelastingen[0], 0);
    for (const auto* aantal : {&m.AantalPuntBelastingen, &m.AantalVerdeeldeBelastingen, &m.AantalBlokBelastingen,
                               &m.AantalMomentBelastingen, &m.AantalDriehoekBelastingen})
      EXPECT_EQ(aantal->size(), 2u);
    // The run takes the tip load alone: w = PL³/3EI (beam tables).
    OpnameShell shell;
    Resultaten2D uit;
    ASSERT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, uit));
    ExpectRel(uit.Verplaatsing(0, 2)[1], P * L * L * L / (3 * E * I), 1e-12);
  }
}

TEST(BeschadigdModel2D, VolledigBestandHoudtZijnTemperatuurBelasting) {
  // The same file whole: the temperature load is kept, and a uniform rise of a cantilever
  // lengthens it by α·ΔT·L without bending.
  const ModelLeesResultaat r = LeesModel2D(InvoerTekst2D(Uitkrager()));
  ASSERT_TRUE(r.Volledig());
  ASSERT_EQ(r.model.AantalTemperatuurBelastingen[0], 1);
  OpnameShell shell;
  Resultaten2D uit;
  ASSERT_TRUE(BerekenConstructie2D(r.model, RekenOpties{}, shell, uit));
  ExpectRel(uit.Verplaatsing(0, 2)[0], 1.2e-5 * 20 * L, 1e-9);
}

TEST(BelastingTabellenPassend, TabellenVanVerschillendeLengteWordenGelijk) {
  // A bar list without its values (what the solver once indexed past): the count becomes
  // the number of loads present, both tables one row per case.
  Model m;
  m.AantalBasisBelastingen = 2;
  m.AantalTemperatuurBelastingen = {3, 0};
  m.TemperatuurBelastingen2D.TempBelStaaf = {{1, 1, 1, 0}};
  m.AantalPuntBelastingen = {0, 2, 0};
  m.StaafPuntBelastingen.resize(3);
  auto& p = m.StaafPuntBelastingen[1];
  p.FFSN = {1, 1, 0};
  p.XF = {1, 2, 0};
  p.HF = {90, 90, 0};
  p.FF = {5, 6, 0};
  p.HFGlobaal = {false, false, false};
  MaakBelastingTabellenPassend2D(m);
  const TempBel2D& t = m.TemperatuurBelastingen2D;
  EXPECT_EQ(t.TempBelStaaf.size(), 3u);
  EXPECT_EQ(t.TempBelGrootte.size(), 3u);
  EXPECT_EQ(m.AantalTemperatuurBelastingen, (TBereik{0, 0, 0}));
  EXPECT_EQ(m.AantalPuntBelastingen, (TBereik{0, 2, 0}));  // backed up: kept
  EXPECT_EQ(m.StaafPuntBelastingen[1].FF, (std::vector<double>{5, 6, 0}));
}

/// The number of elements of the tables whose size the counts of a file multiply.
double Omvang(const Model& m) {
  double n = 0;
  for (const auto& r : m.KnoopBelastingen) n += static_cast<double>(r.size());
  for (const auto& g : m.Puntlasten3D)
    for (const auto& d : g) n += static_cast<double>(d.size()) * 5;
  for (const auto& g : m.WillekeurigeBelastingen3D)
    n += 23.0 * static_cast<double>(g.XRichting.size() + g.YRichting.size() + g.ZRichting.size());
  for (const auto& g : m.WillekeurigeBelastingen2D.Belasting) n += 22.0 * static_cast<double>(g.size());
  for (const auto& g : m.VerdeeldeBelastingen3D.staafbelX) n += 9.0 * static_cast<double>(g.size());
  for (const auto& g : m.TemperatuurBelastingen3D) n += 4.0 * static_cast<double>(g.size());
  for (const auto& g : m.CombinatieBasisBelastingen) n += 2.0 * static_cast<double>(g.size());
  return n;
}

/// A 3D model of one bar with `gevallen` base cases: in case 1 a point load and a
/// distributed load, in every case an arbitrary load.
Model Ligger3D(int gevallen) {
  kvtest3d::ModelBouwer3D b(gevallen);
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, E, 8e7, A, 2e-4, I, I);
  b.Inklemming(n1);
  b.PuntLast(1, 2, Puntlast3D{1, 2.0, -5.0, 0, true});
  b.VerdeeldeLast(1, 1, {0, 0, -1}, {0, 0, -1}, true);
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(static_cast<std::size_t>(gevallen));
  for (auto& g : b.m.WillekeurigeBelastingen3D) {
    for (auto* r : {&g.XRichting, &g.YRichting, &g.ZRichting}) r->resize(1);
    g.ZRichting[0].Belasting = {0, -1, L, -1};
  }
  return b.m;
}

TEST(VijandigBestand, TellingenZonderInhoudWordenGeweigerdVoordatHetGeheugenWordtGenomen) {
  // Files of a few kilobytes whose counts ask for tables of gigabytes: refused, and the
  // tables read stay in proportion to the file.
  const std::string t2 = InvoerTekst2D(Uitkrager());
  // 3D: 20 cases, each asking for 40000 point loads in every direction (before: 100 MB).
  std::string puntlasten3D = InvoerTekst3D(Ligger3D(20));
  {
    const std::size_t p = puntlasten3D.find("\r\n", puntlasten3D.find(" PointLoads\r\n")) + 2;
    const std::size_t q = puntlasten3D.find("\r\n", p) + 2;  // after the column titles
    std::string tellingen;
    for (int g = 0; g < 20; ++g) tellingen += "40000 40000 40000\r\n";
    std::size_t e = q;
    for (int g = 0; g < 20; ++g) e = puntlasten3D.find("\r\n", e) + 2;
    puntlasten3D.replace(q, e - q, tellingen);
  }
  const struct {
    const char* naam;
    bool drieD;
    std::string tekst;
  } gevallen[] = {
      // The counts alone, the header text behind them filling the file to a few kilobytes.
      {"2D knoopbelastingen: veel gevallen maal veel knopen", false,
       "Kalvoran program by Hedwar Tamrode.\r\n&SetUps\r\n  NumberOfCoordinates\r\n   3000\r\n"
       "&End\r\n&LoadCases\r\n  NumberOfBaseLoadCases\r\n   3000\r\n&End\r\n&HeaderText\r\n  " +
           std::string(4000, 'x') + "\r\n&End\r\n"},
      {"2D combinatie met een miljoen termen", false,
       MetWaarde(MetWaarde(t2, "  NumberOfLoadCombinations", "   1\r\n  TextLoadCombinations\r\n  c\r\n"
                                                              "  NumberOfBaseloadInCombination\r\n   1000000\r\n"
                                                              "  BaseLoads  MultiplyingFactor\r\n   1 1.0"),
                 "  NumberOfBaseLoadCases", "   1")},
      {"3D puntlasten", true, puntlasten3D},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ASSERT_LT(g.tekst.size(), 64u * 1024);
    const ModelLeesResultaat r = g.drieD ? LeesModel3D(g.tekst) : LeesModel2D(g.tekst);
    ASSERT_FALSE(r.Volledig());
    EXPECT_EQ(r.Fout->Fout.KlasseNaam, "ERangeError") << r.Fout->Tekst();
    EXPECT_LE(Omvang(r.model), 16.0 * static_cast<double>(g.tekst.size()) + 4194304.0);
  }
}

TEST(VijandigBestand, CombinatieMetMeerGevallenDanHetModelHeeftWordtGeweigerd) {
  // One base case: a combination of two terms cannot be right; one term is read.
  const std::string t2 = InvoerTekst2D(Uitkrager());
  auto combinatie = [&](int termen) {
    std::string c = "   1\r\n  TextLoadCombinations\r\n  c\r\n  NumberOfBaseloadInCombination\r\n   " +
                    std::to_string(termen) + "\r\n  BaseLoads  MultiplyingFactor";
    for (int k = 0; k < termen; ++k) c += "\r\n   1 1.5";
    return LeesModel2D(MetWaarde(t2, "  NumberOfLoadCombinations", c));
  };
  const ModelLeesResultaat goed = combinatie(1);
  ASSERT_TRUE(goed.Volledig()) << goed.Fout->Tekst();
  EXPECT_EQ(goed.model.CombinatieBasisBelastingen[0], (std::vector<int>{1}));
  EXPECT_EQ(goed.model.CombinatieFactoren[0], (std::vector<double>{1.5}));
  const ModelLeesResultaat fout = combinatie(3);
  ASSERT_FALSE(fout.Volledig());
  EXPECT_EQ(fout.Fout->Fout.KlasseNaam, "ERangeError");
  EXPECT_NE(fout.Fout->Verwacht.find("at most 2 base cases"), std::string::npos) << fout.Fout->Verwacht;
}

/// `tekst` with the first occurrence of `van` replaced by `door`.
std::string Vervangen(std::string tekst, const std::string& van, const std::string& door) {
  const std::size_t p = tekst.find(van);
  EXPECT_NE(p, std::string::npos) << van;
  if (p != std::string::npos) tekst.replace(p, van.size(), door);
  return tekst;
}

TEST(BeschadigdModel, OntbrekendeRegelWordtBijDeRegelGeweigerd) {
  // A combination whose terms are missing once took the section's "&End" for one of its
  // lines and read on into "&NodalCoordinates": the file read "whole", with every node at
  // (0, 0), and with a count above the base cases + 1 the model saved from it could not be
  // opened. A section ends where its "&End" stands: the file is refused where a line is
  // missing, 2D and 3D alike, and the count is held to its bound whether its terms follow
  // or not.
  const std::string heel2D = kvtest::LeesBestand(kvtest::TestData("kvi/combinatiefactor_te_groot.kvi"));
  const ModelLeesResultaat heel = LeesModel2D(ModelTekstUitBytes(heel2D));
  ASSERT_TRUE(heel.Volledig()) << heel.Fout->Tekst();
  ASSERT_EQ(heel.model.CombinatieFactoren[0].size(), 2u);
  // The 3D file of a frame of its own (the 2D model's tables are not those of a 3D one):
  // two base cases with node loads, one combination of both.
  kvtest3d::ModelBouwer3D b3(2);
  b3.Knoop(0, 0, 0);
  b3.Knoop(0, 0, 4);
  b3.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b3.Inklemming(1);
  b3.KnoopLast(1, 2, {10, 0, 0, 0, 0, 0});
  b3.KnoopLast(2, 2, {0, 5, 0, 0, 0, 0});
  b3.Combinatie({1, 2}, {1.0, 1.5});
  const std::string heel3D = InvoerTekst3D(b3.m);
  ASSERT_TRUE(LeesModel3D(ModelTekstUitBytes(heel3D)).Volledig());
  const std::string termen = "  BaseLoads  MultiplyingFactor\r\n    1         1.00000000000000E+0000\r\n"
                             "    2         1.50000000000000E+0000\r\n";
  ASSERT_NE(heel3D.find(termen), std::string::npos);
  const std::string label = "the label \"BaseLoads  MultiplyingFactor\" of combination 1";
  // The section `sectie` of `tekst` with nothing between its opening line and its "&End".
  auto leeg = [](std::string tekst, const std::string& sectie) {
    const std::size_t b = tekst.find(sectie + "\r\n") + sectie.size() + 2;
    tekst.erase(b, tekst.find("&End\r\n", b) - b);
    return tekst;
  };
  struct G {
    const char* naam;
    std::string tekst;
    bool drieD;
    int regel;                 // the line refused (0: not counted here)
    const char* regelTekst;    // what stands there
    std::string verwacht;
    const char* klasse;
  };
  const G gevallen[] = {
      {"2D zonder label en termen", kvtest::LeesBestand(kvtest::TestData("fuzz/combinatie_zonder_termen.kvi")), false,
       39, "&End", label, "EInOutError"},
      {"2D telling 5 zonder termen", kvtest::LeesBestand(kvtest::TestData("fuzz/combinatie_telling_te_groot.kvi")),
       false, 38, "   5", "at most 3 base cases in a combination", "ERangeError"},
      {"2D tweede term ontbreekt",
       Vervangen(heel2D, "    2         1.50000000000000E+0000\r\n", ""), false, 41, "&End",
       "base case and factor 2 of combination 1", "EInOutError"},
      {"2D tekstlabel ontbreekt", Vervangen(heel2D, "  TextLoadCombinations\r\n   ULS\r\n", ""), false, 35,
       "  NumberOfBaseloadInCombination", "the label \"TextLoadCombinations\" of combination 1", "EInOutError"},
      // A Y/N line missing at the end of a section: "&End" was read as N, and the next
      // section, the supports, went with the rest of this one.
      {"2D draadstaaf ontbreekt", Vervangen(heel2D, "  ThreadLikeBeams\r\n   N\r\n", "  ThreadLikeBeams\r\n"), false,
       123, "&End", "Y or N", "EInOutError"},
      {"3D zonder label en termen", Vervangen(heel3D, termen, ""), true, 0, "&End", label, "EInOutError"},
      // Lines read by their place: the node loads without their lines took the bar loads
      // along.
      {"3D knooplasten zonder regels", leeg(heel3D, "&NodalLoads"), true, 0, "&End", "column titles", "EInOutError"},
      {"3D telling 5 zonder termen",
       Vervangen(Vervangen(heel3D, termen, ""), "  NumberOfBaseloadInCombination\r\n   2",
                 "  NumberOfBaseloadInCombination\r\n   5"),
       true, 0, "   5", "at most 3 base cases in a combination", "ERangeError"},
  };
  for (const G& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string tekst = ModelTekstUitBytes(g.tekst);
    ASSERT_FALSE(ControleerModelVorm(tekst).has_value());  // every section closed: the form holds
    const ModelLeesResultaat r = g.drieD ? LeesModel3D(tekst) : LeesModel2D(tekst);
    ASSERT_FALSE(r.Volledig()) << "node 2 read as (" << r.model.KnoopCoordinaten[1][0] << ", "
                               << r.model.KnoopCoordinaten[1][1] << ")";
    EXPECT_EQ(r.Fout->Verwacht, g.verwacht);
    EXPECT_EQ(r.Fout->Fout.KlasseNaam, g.klasse);
    // The line refused: the one that stands where the missing line should, or the count out
    // of its bound.
    const std::size_t regelBegin = [&] {
      std::size_t p = 0;
      for (int k = 1; k < r.Fout->Regel; ++k) p = tekst.find('\n', p) + 1;
      return p;
    }();
    const std::string regel = tekst.substr(regelBegin, tekst.find('\r', regelBegin) - regelBegin);
    if (g.regel > 0) {
      EXPECT_EQ(r.Fout->Regel, g.regel);
    }
    EXPECT_EQ(regel, g.regelTekst) << LeesFoutTekst(*r.Fout);
  }
}

/// How a read in a child process under a memory limit ended (its exit code).
enum Afloop : int { Gelezen = 0, Geweigerd = 1, AndereFout = 2, GeenGeheugen = 3, Anders = 4 };

/// Runs `lees` in a child process whose address space may grow by at most `ruimte` bytes
/// beyond what it holds when it starts, and gives its exit code (128 + the signal when it
/// crashed). Under AddressSanitizer, whose shadow memory rules out an address-space limit,
/// the child runs without one.
int OnderGeheugenLimiet(const std::function<int()>& lees, [[maybe_unused]] rlim_t ruimte) {
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  if (kind < 0) return -1;
  if (kind == 0) {
#ifndef __SANITIZE_ADDRESS__
    unsigned long paginas = 0;
    std::ifstream("/proc/self/statm") >> paginas;
    const rlim_t grens = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + ruimte;
    const rlimit r{grens, grens};
    if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(Anders);
#endif
    int code = Anders;
    try {
      code = lees();
    } catch (const std::bad_alloc&) {
      code = GeenGeheugen;
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(kind, &status, 0) != kind) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The exit code of a 2D read: read whole (and written back to the same text when `tekst`
/// is given), refused with a range error, out of memory, or another error.
int Afloop2D(const ModelLeesResultaat& r, const std::string* tekst = nullptr) {
  if (r.Volledig()) return !tekst || InvoerTekst2D(r.model) == *tekst ? Gelezen : Anders;
  if (r.Fout->Fout.KlasseNaam == "ERangeError") return Geweigerd;
  return r.Fout->Fout.KlasseNaam == "EOutOfMemory" ? GeenGeheugen : AndereFout;
}

/// A chain of `staven` bars with prestress on the first: one cable of shape 1 with a
/// normal force of two points at tensioning.
Model VoorgespannenKetting(int staven) {
  kvtest::ModelBouwer2D b(2);
  int vorige = b.Knoop(0, 0);
  b.Inklemming(vorige);
  for (int k = 1; k <= staven; ++k) {
    const int volgende = b.Knoop(0.5 * k, 0);
    b.Staaf(vorige, volgende, E, A, I);
    vorige = volgende;
  }
  Model& m = b.m;
  const auto n = static_cast<std::size_t>(staven);
  m.VoorspanningAanwezig = true;
  m.EigenschappenVoorsp.Aantal = 1;
  m.EigenschappenVoorsp.KabelOmschrijving[1] = "VSL 6-7";
  m.EigenschappenVoorsp.Ap[1] = 1050;
  m.EigenschappenVoorsp.γP_fav = 1, m.EigenschappenVoorsp.γsp = m.EigenschappenVoorsp.γs = 1.15;
  m.EigenschappenVoorsp.γc = 1.5;
  m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
  m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = 2;
  m.VoorspanKabels.assign(n, {});
  TVoorspanningKabelType& kt = m.VoorspanKabels[0][1];
  kt.Aantalkabels = 1;
  TVoorspanKabel& kabel = kt.Kabels.emplace_back();
  kabel.Em = kabel.En = 50;
  kabel.Xp = 0.25;
  kabel.Ep = -100;
  kabel.SysteemNr = 1;
  kabel.AantalSysteemNr = 2;
  kabel.VoorspanZijde = "Links";
  m.VoorgespannenStaven.assign(n, {});
  m.VoorgespannenStaven[0][1] = true;
  m.VoorspanNormaalKracht.assign(n, {});
  m.VoorspanNormaalKracht[0].PuntenVoor(1, 1, 1) = {{1.2e6, 0, 0.02, 0, 0, "kop"}, {1.1e6, 500, 0, 0, 0, "eind"}};
  m.ExtraWapeningVoorspanning.assign(n, {});
  return m;
}

constexpr rlim_t kMegabyte = 1024 * 1024;

TEST(VijandigBestand, VoorspanningNeemtGeheugenNaarKabelsEnPunten) {
  // 700 bars and one cable: the bars without cables cost (nearly) nothing, so the file
  // reads whole, and writes back unchanged, within 100 MB (a fixed record per bar took
  // some 200 kB each, 140 MB in all).
  const std::string tekst = InvoerTekst2D(VoorgespannenKetting(700));
  ASSERT_LT(tekst.size(), 1024u * 1024);
  const int afloop = OnderGeheugenLimiet(
      [&]() -> int {
        const ModelLeesResultaat r = LeesModel2D(tekst);
        const auto& punten = r.model.VoorspanNormaalKracht.at(0).Punten(1, 1, 1);
        if (punten.size() != 2 || punten[1].Plaats != 500 || punten[1].Toelichting != "eind") return Anders;
        return Afloop2D(r, &tekst);
      },
      100 * kMegabyte);
  EXPECT_EQ(afloop, Gelezen);
}

TEST(VijandigBestand, VoorspanTellingenBuitenHunGrenzenWordenGeweigerd) {
  // A file of a few kilobytes whose prestress counts ask for far more than their tables
  // hold: refused with a range error, within the memory limit.
  const std::string tekst = InvoerTekst2D(VoorgespannenKetting(3));
  ASSERT_LT(tekst.size(), 16u * 1024);
  const std::string kabels = "Number of cables", punten = std::string(modelbestand::kvi::LabelVoorspanNormaalKracht),
                    stalen = "&PrestressProperties";
  const struct {
    std::string label, waarde;
    int afloop;
  } gevallen[] = {
      {stalen, "2147483647", Geweigerd}, {stalen, "16", Geweigerd},     {stalen, "-1", Geweigerd},
      {kabels, "2147483647", Geweigerd}, {kabels, "1000000", Geweigerd}, {kabels, "6", Geweigerd},
      {kabels, "-1", Geweigerd},         {punten, "1000000000", Geweigerd}, {punten, "16", Geweigerd},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.label + " " + g.waarde);
    const std::string t = MetWaarde(tekst, g.label, g.waarde);
    ASSERT_NE(t, tekst);
    EXPECT_EQ(OnderGeheugenLimiet([&] { return Afloop2D(LeesModel2D(t)); }, 100 * kMegabyte), g.afloop);
  }
}

TEST(VijandigBestand, GeheugenTekortBijHetOpenen2DGeeftDeTekstVanHetProgramma) {
  // A 2D model opened under memory limits that stop the open at different steps (the
  // bytes, the text, the copy of the model the parser starts from, the tables): the open
  // either reads the model or ends in one box with the program's out-of-memory text (563),
  // never with the bare "std::bad_alloc" nor with an exception out of it.
  enum : int { Ontsnapt = 5 };
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("groot.kvi");
  {
    kvtest::ModelBouwer2D b;
    int vorige = b.Knoop(0, 0);
    b.Inklemming(vorige);
    for (int k = 1; k <= 20000; ++k) {
      const int volgende = b.Knoop(0.5 * k, 0);
      b.Staaf(vorige, volgende, E, A, I);
      vorige = volgende;
    }
    kvtest::SchrijfBestand(pad, Utf8ToCp1252(InvoerTekst2D(b.m)));
  }
  ::malloc_trim(0);  // the memory of the model above is no headroom for the reads below
  Instellingen in;
  const std::string teWeinig = TResourceLocalizer::Tekst(in.TaalOffset, 563);
  const auto grootte = static_cast<rlim_t>(std::filesystem::file_size(pad));
  int gestopt = 0;
  for (const rlim_t vierde : {0, 1, 2, 4, 8, 12, 20, 32, 52, 84, 136}) {  // the headroom in quarters of the file
    SCOPED_TRACE(vierde);
    const int afloop = OnderGeheugenLimiet(
        [&]() -> int {
          try {
            Model m;
            Sessie sessie;
            OpnameShell shell;
            bool fout = false;
            if (LeesInvoer2D(m, pad, fout, false, in, sessie, shell)) return Gelezen;
            if (shell.Berichten().size() != 1) return Anders;
            const std::string& t = shell.Berichten()[0].tekst;
            return t.find(teWeinig) != std::string::npos && t.find("bad_alloc") == std::string::npos ? GeenGeheugen
                                                                                                      : AndereFout;
          } catch (const std::bad_alloc&) {
            return Ontsnapt;
          }
        },
        vierde * grootte / 4);
    EXPECT_TRUE(afloop == Gelezen || afloop == GeenGeheugen) << afloop;
    gestopt += afloop == GeenGeheugen ? 1 : 0;
  }
#ifndef __SANITIZE_ADDRESS__
  EXPECT_GT(gestopt, 1);  // limits stopped the open, at more than one step
#endif
}

}  // namespace
