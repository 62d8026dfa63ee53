#include "model/model.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "core/algemeen.h"
#include "model/tabelbeschrijving.h"
#include "model/tabellenopmaat.h"

namespace {

std::uint64_t NieuweModelIdentiteit() {
  static std::atomic<std::uint64_t> laatste{0};
  return ++laatste;
}

}  // namespace

Model::Model()
    : ModelGeometrie{},
      ModelEigenschappen{},
      ModelBelastingen{},
      ModelKoppelingen{},
      ModelSchijven{},
      ModelVoorspanning{},
      ModelBerekening{},
      Identiteit(NieuweModelIdentiteit()) {}
Model::Model(const Model&) = default;
Model::Model(Model&&) noexcept = default;
Model& Model::operator=(const Model&) = default;
Model& Model::operator=(Model&&) noexcept = default;
Model::~Model() = default;

namespace {

template <class T>
void Leeg(T& tabel) {
  tabel.clear();
  tabel.shrink_to_fit();
}

}  // namespace

bool Excentriciteiten2DAanwezig(const ModelGeometrie& m) {
  const std::size_t n = std::min<std::size_t>(m.Excentriciteiten.size(), std::max(m.AantalStaven, 0));
  for (std::size_t b = 0; b < n; ++b)
    for (std::size_t k = 0; k < std::min<std::size_t>(m.Excentriciteiten[b].size(), 4); ++k)
      if (m.Excentriciteiten[b][k] != 0) return true;
  return false;
}

bool Excentriciteiten3DAanwezig(const ModelGeometrie& m) {
  const std::size_t n = std::min<std::size_t>(m.Excentriciteiten.size(), std::max(m.AantalStaven, 0));
  for (std::size_t b = 0; b < n; ++b)
    for (std::size_t k = 0; k < std::min<std::size_t>(m.Excentriciteiten[b].size(), 6); ++k)
      if (m.Excentriciteiten[b][k] != 0) return true;
  return false;
}

bool BeddingAanwezig(const ModelGeometrie& m) { return m.AantalBeddingStaven >= 1; }

bool GekoppeldeKnopenAanwezig(const ModelGeometrie& m) { return m.AantalGekoppeldeKnopen >= 1; }

bool MassasAanwezig(const Model& m) {
  const std::size_t n = std::min<std::size_t>(m.KnoopMassas.size(), std::max(m.AantalKnopen, 0));
  for (std::size_t k = 0; k < n; ++k)
    for (double x : m.KnoopMassas[k])
      if (x != 0) return true;
  return false;
}

bool DraadStavenAanwezig(const Model& m) {
  const std::size_t n = std::min<std::size_t>(m.StEig.Draad.size(), std::max(m.AantalStaven, 0));
  for (std::size_t b = 0; b < n; ++b)
    if (m.StEig.Draad[b].DraadVormigeStaaf) return true;
  return false;
}

bool Puntlasten3DAanwezig(const Model& m) {
  const std::size_t n = std::min<std::size_t>(m.AantalPuntlasten3D.size(), std::max(m.AantalBasisBelastingen, 0));
  for (std::size_t c = 0; c < n; ++c)
    for (int k : m.AantalPuntlasten3D[c])
      if (k > 0) return true;
  return false;
}

std::string GevalOmschrijving(const Model& m, bool basis, int nummer) {
  const std::vector<std::string>& teksten = basis ? m.BasisBelastingTeksten : m.CombinatieTeksten;
  if (nummer < 1 || nummer >= static_cast<int>(teksten.size())) return {};
  return Bijgesneden(teksten[static_cast<std::size_t>(nummer)]);
}

double MachineEpsilon() {
  // a halves until 1 + a, stored as a double, no longer differs from 1 (or 75 halvings).
  double a = 1.0;
  volatile double b = 0.0;  // forces the sum through a stored double
  int n = 0;
  do {
    a /= 2.0;
    b = 1.0 + a;
    ++n;
  } while (!(b == 1.0) && n < 75);
  return 2.0 * a;
}

void NieuwProbleemGegevens(Model& m, Instellingen& s) {
  // 1. Freeing the calculation's results is the calculation's own business (not in Model).
  //    The reset makes another model of it.
  m.Identiteit = NieuweModelIdentiteit();

  // 2. Counts.
  m.AantalKnopen = 0;
  m.AantalStaven = 0;
  m.AantalCombinaties = 0;
  m.AantalSchijven = 0;
  m.AantalVerendeKnopen = 0;
  m.AantalBeddingStaven = 0;
  m.AantalGekoppeldeKnopen = 0;
  m.AantalInvloedslijnen = 0;
  m.AantalBasisBelastingen = 1;
  m.AantalLastStelsels = 1;
  m.AantalBasisBelastingenZonderVoorspanning = 0;
  m.OntwerpOptie.Aantal = 0;

  // 3. Texts (the case and combination texts are tables: step 4).
  m.KopTekst.clear();

  // 4. Every model table emptied (model/tabelbeschrijving.h), and the values that go with
  //    the portal couplings and the disc coupling.
  VoorElkeTabel(m, [](const TabelRij&, auto& tabel) { Leeg(tabel); });
  m.Data3Dplot.STTijd3DDoorgekoppeld = 0;
  m.AantalSchijfKnopen = m.AantalKnopenOrigineel = m.AantalStavenOrigineel = 0;

  // 5. Options and flags.
  m.ImperfectieAangegeven = false;
  m.ImperfectiesToepassen = true;
  m.StatischeBerekening = true;
  m.StatischeBerekening3D = true;
  m.GeometrischNietLineair2D = false;
  m.GeometrischNietLineair3D = false;
  m.GekoppeldeKnopenBerekenen = false;
  m.GeconcentreerdeMassamatrix = false;
  m.PlastischeScharnierenBerekenen = false;
  m.NormaalkrachtAfhankelijkeScharnieren = false;
  // The settings of a non-linear run are the model's: a file that holds none (every linear
  // one) must not inherit a load factor, a search or a base case from the model before it.
  {
    const ModelBerekening begin;
    m.VermenigvuldigingsfactorNietLineair = begin.VermenigvuldigingsfactorNietLineair;
    m.BezwijkBerekeningNietLineair = begin.BezwijkBerekeningNietLineair;
    m.OndergrensVermenigvuldiger = begin.OndergrensVermenigvuldiger;
    m.BovengrensVermenigvuldiger = begin.BovengrensVermenigvuldiger;
    m.NietLineairBasisBelastingGeval = begin.NietLineairBasisBelastingGeval;
    m.AfbreekCriterium = begin.AfbreekCriterium;
    m.AlleenPlastischeAansluitingen = begin.AlleenPlastischeAansluitingen;
  }
  m.SchijvenBerekenen = false;
  m.SchijfNetGegenereerd = false;
  m.EigenGewichtBerekenen = true;
  m.ZwaartekrachtHoek = 90.0;
  m.MateriaalfactorenNEN = true;
  m.StEig.Gamma_M0 = 1.0;
  m.StEig.Gamma_M1 = 1.0;
  m.StEig.Gamma_m2 = 1.25;
  m.StEig.InclusiefTorsieknikstabiliteit = true;
  m.StEig.EC3DataAanwezig = false;
  m.StEig.GeenMomentVerschuiving = false;
  m.KnikControleElastisch = false;
  m.KnikControleEC3 = false;
  m.KnikControleEC5 = false;
  m.SpanningsControleEC5 = false;
  m.SpanningsBerekening2D = false;
  m.SpanningsBerekening3D = false;
  m.WapeningsBerekening2D = false;
  m.Wapening3DAanwezig = false;
  m.MomentVerschuiving2D = true;
  m.MomentVerschuiving3D = true;
  m.KnikEnKip2D.InteractieFactorMethode = 2;
  m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
  m.OntwerpOptie.Ingeschakeld = false;
  m.OntwerpOptie.IofHFormaat = true;
  m.OntwerpOptie.RechthoekigeHolleDoorsnede = false;
  m.OntwerpOptie.CirkelVormigHol = false;
  m.OntwerpOptie.UVormig = false;
  m.VerendeKnopen.PlastischeVeren = false;
  m.TemperatuurBelasting3DAanwezig = false;
  m.WillekeurigeBelasting3DAanwezig = false;
  m.Aardbeving.BodemType = 'A';
  m.Aardbeving.SpectrumType = 1;
  m.Aardbeving.GedragsFactor = 1.5;
  m.Aardbeving.ImportanceFactor = 1.0;
  m.Aardbeving.PiekVersnelling_agR = 1.0;
  m.Aardbeving.OnderGrensFactor = 0.2;
  m.Aardbeving.AantalEigenModes = 10;
  m.Aardbeving.Belastinggeval = 2;
  m.Aardbeving.Ingeschakeld = false;
  m.Aardbeving.BeperktPercentage = false;
  m.MobielLaststelsel = MobieleLastInvoer{};
  m.Aardbeving.UitgebreideUitvoer = false;
  m.Aardbeving.SpectrumType1Default = SpectrumType1EN1998;
  m.Aardbeving.SpectrumType2Default = SpectrumType2EN1998;
  m.Aardbeving.SpectrumType1 = m.Aardbeving.SpectrumType1Default;
  m.Aardbeving.SpectrumType2 = m.Aardbeving.SpectrumType2Default;
  m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = -1;
  m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = -1;
  m.VoorspanningAanwezig = false;
  m.ExtraWapeningAanwezig = false;
  m.EigenschappenVoorsp.γP_fav = 1.0;
  m.EigenschappenVoorsp.γsp = 1.15;
  m.EigenschappenVoorsp.γc = 1.5;
  m.KnikEigenwaardenBerekenen = false;
  s.KnopenPlotten = true;
  s.StavenPlotten = true;
  s.WaardenPlotten = true;
  s.Beeldvullend = false;  // to scale: a drawing of the geometry must not distort it
  m.MinXCoordRaster = 0.0;
  m.MaxXCoordRaster = 10.0;
  m.MinYCoordRaster = 0.0;
  m.MaxYCoordRaster = 10.0;
  m.StepXRaster = 1.0;
  m.StepYRaster = 1.0;
  m.SnapGrootte = 0.1;
  s.SnapStaaf.AardsnapGrRelatiefStaaf = true;
  s.SnapStaaf.Ingeschakeld = true;
  s.SnapStaaf.SnapGrootte = 0.1;
  m.KijkrichtingGewijzigd = false;
  s.NormaleRichtingAssen = {true, true, true};
  // The 3D view's part of the reset: section-height scale 0, plane views off.
  m.PlotLayout3D.SchaalDoorsnedeHoogte = 0.0;
  m.PlotLayout3D.VlakAanzichtXZ = false;
  m.PlotLayout3D.VlakAanzichtYZ = false;
  m.PlotLayout3D.VlakAanzichtXY = false;

  // 6. The safety-copy counter and the main window's flags are the caller's (Sessie).
}

void InitialiseerGegevens(Model& m, Instellingen& s) {
  NieuwProbleemGegevens(m, s);

  // 1. The load factor is the reset's (NieuwProbleemGegevens).

  // 2. The deviation generator's remembered inputs belong to subsystem 9.

  // 3. One element instead of none, so that the windows can index case 1.
  m.StEig.PrismatischeStaaf.assign(1, true);
  m.StaafVerdeeldeBelastingen.assign(1, {});
  m.StaafVerdeeldeBelastingen[0] = {{0}, {0.0}, {0.0}, {0.0}, {false}};
  m.StaafDriehoekBelastingen.assign(1, {});
  m.StaafDriehoekBelastingen[0] = {{0}, {0.0}, {0.0}, {0.0}, {false}};
  m.StaafPuntBelastingen.assign(1, {});
  m.StaafPuntBelastingen[0] = {{0}, {0.0}, {0.0}, {0.0}, {false}};
  m.StaafMomentBelastingen.assign(1, {});
  m.StaafMomentBelastingen[0] = {{0}, {0.0}, {0.0}, {false}};
  m.StaafBlokBelastingen.assign(2, {});
  m.StaafBlokBelastingen[0] = {{0}, {0.0}, {0.0}, {0.0}, {0.0}, {0.0}, {false}};
  m.AantalTemperatuurBelastingen.assign(1, 0);
  m.AantalKnoopBelastingen.assign(1, 0);
  m.WillekeurigeBelastingAanwezig.assign(1, false);

  // 4.
  m.OntwerpOptie.Aantal = 0;
  m.OntwerpOptie.Herberekening = false;

  // 5. Every table at its count (one base case, one load of the train).
  MaakTabellenOpMaat(m);
}

Instellingen& instellingen() {
  static Instellingen s;
  return s;
}
