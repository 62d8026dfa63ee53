/*
 * Backs the 3D bar-property tables: it turns model values into cell texts, writes edited cells
 * back, copies and restores values, and checks and stores everything on OK. Poisson's ratio is not
 * kept in the model, which holds only E and G, so the ratios live in a separate PoissonRij that
 * OpenStaafEigenschappen3D derives and the other functions receive. Tabel3DBron puts these
 * functions behind the grid interface and keeps a copy of the values for restoring cells. When the
 * bar list changes, RichtPoissonUit3D moves the ratios to the new bar numbers. On OK,
 * ControleerStaafEigenschappen3D must pass first, because OpslaanStaafEigenschappen3D writes
 * without checking the bar values.
 */
#include "barprops/staafeigenschappen3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "barprops/eigenschappentabel.h"
#include "barprops/polairmoment.h"
#include "barprops/sluitnoten.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "model/welvingzijde.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

// Elements run from 0 to 13; the polar moment at 13 is the highest one used here, so a shorter row
// would put it out of range.
constexpr int AantalSE3D = 14;
// Angles are stored in radians and shown in degrees: multiply to show, divide to store. A typed 90
// is stored as about 1.5708.
constexpr double RadiaalInGraden = 180.0 / std::numbers::pi;

using tabelindex::Ix;

std::vector<double>& SERij3D(Model& m, int staaf) { return StaafRij(m.StEig.SE, staaf, AantalSE3D); }

double SEWaarde3D(const Model& m, int staaf, int k) { return StaafWaarde(m.StEig.SE, staaf, k); }

std::vector<double>& BetonRij3D(Model& m, int staaf) { return StaafRij(m.StEig.StaafGewapendbeton, staaf, 8); }

double BetonWaarde3D(const Model& m, int staaf, int k) { return StaafWaarde(m.StEig.StaafGewapendbeton, staaf, k); }

// Grows the array with zero moduli when the bar has no entry yet, so a mere lookup can change the
// model. The reference is valid only until the array grows again, and `staaf` must be at least 1.
std::array<double, 5>& Moduli(Model& m, int staaf) {
  auto& w = m.StEig.WeerstandsMom3D;
  if (w.size() < Ix(staaf)) w.resize(Ix(staaf), std::array<double, 5>{});
  return w[Ix(staaf - 1)];
}

std::array<double, 2>& Grens(Model& m, int staaf) {
  auto& g = m.StEig.MaxMinSpanningen3D;
  if (g.size() < Ix(staaf)) g.resize(Ix(staaf), std::array<double, 2>{});
  return g[Ix(staaf - 1)];
}

// A bar without an entry gets kWelvingLeeg here; OpenStaafEigenschappen3D then replaces that by a
// real letter.
char& Welving(Model& m, int staaf) {
  auto& w = m.StEig.WelvingZijde;
  if (w.size() < Ix(staaf)) w.resize(Ix(staaf), kWelvingLeeg);
  return w[Ix(staaf - 1)];
}

char WelvingVan(const Model& m, int staaf) { return WelvingZijdeVan(m, staaf); }

// The NUL character is excluded separately, so an empty entry never passes as a letter whatever
// the set holds.
bool IsWelvingLetter(char c) { return TekensRichting.find(c) != std::string_view::npos && c != '\0'; }

// A bar outside the list gets 0.001, the same fallback as PoissonUitEG. It lies above 0, so the
// check on OK does not refuse it.
double PoissonVan(const PoissonRij& p, int staaf) { return staaf >= 1 && Ix(staaf - 1) < p.size() ? p[Ix(staaf - 1)] : 0.001; }

// The model value behind a number cell; nullptr for the description, the Poisson's ratio,
// the warping letter and Beta (which are converted).
double* WaardeStaafeigenschappen3d(Model& m, Tabel3D t, int staaf, int kol) {
  switch (t) {
    case Tabel3D::Materiaal:
      if (kol == 2) return &SERij3D(m, staaf)[7];
      if (kol == 3) return &SERij3D(m, staaf)[0];
      return nullptr;
    case Tabel3D::Geometrie: {
      // Indexed by column, giving the SE element; -1 marks column 0 and the two converted columns,
      // 4 (the letter) and 7 (Beta). Column 3, for example, leads to SE 10.
      static const int e[] = {-1, 2, 3, 10, -1, 4, 5, -1, 13};
      return kol >= 0 && kol <= 8 && e[kol] >= 0 ? &SERij3D(m, staaf)[Ix(e[kol])] : nullptr;
    }
    case Tabel3D::Weerstandsmomenten:
      return kol >= 1 && kol <= 5 ? &Moduli(m, staaf)[Ix(kol - 1)] : nullptr;
    case Tabel3D::Grensspanningen:
      if (kol == 1 || kol == 2) return &Grens(m, staaf)[Ix(kol - 1)];
      // Columns 3 and 4 are the plastic/elastic ratios in SE 11 and 12, while columns 1 and 2 of
      // the same table live in MaxMinSpanningen3D.
      if (kol == 3 || kol == 4) return &SERij3D(m, staaf)[Ix(kol + 8)];
      return nullptr;
    case Tabel3D::BetonDoorsnede:
      return kol >= 1 && kol <= 6 ? &BetonRij3D(m, staaf)[Ix(kol - 1)] : nullptr;
    case Tabel3D::BetonSterkte:
      return kol == 1 || kol == 2 ? &BetonRij3D(m, staaf)[Ix(kol + 5)] : nullptr;
    case Tabel3D::Dwarskracht:
      return kol == 1 || kol == 2 ? &SERij3D(m, staaf)[Ix(kol + 7)] : nullptr;
  }
  return nullptr;
}

using tekstkort::T;

// The minimum allowable stress: a compression, stored negative.
bool IsDrukGrens3D(Tabel3D t, int kol) { return t == Tabel3D::Grensspanningen && kol == 2; }

void Fout3D(Shell& shell, const Instellingen& in, const std::string& tekst) {
  if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Fout(tekst);
}

// Joins one table to the grid. It holds the caller's ratio list by reference, so that list must
// outlive the table and is shared by the tables made with it. Onthoud takes the copy;
// HerstelWaarde and OnthoudWaarde then move single cells from and to it through Zet.
class Tabel3DBron : public EigenschappenTabel {
 public:
  Tabel3DBron(Tabel3D t, PoissonRij& poisson) : t_(t), poisson_(poisson) {}
  int Kolommen() const override { return KolommenTabel3D(t_); }
  std::string_view Tekens(int kol) const override {
    if (t_ == Tabel3D::Materiaal && kol == 1) return {};
    // The space belongs to the set because CelTekst3D puts three blanks before the letter.
    if (t_ == Tabel3D::Geometrie && kol == Kol3DWelving) return " BFLRbflr";
    return TekensGetalMetSpatie;
  }
  bool RijSlepen() const override { return true; }
  std::string CelTekst(const Model& m, int staaf, int kol, int taalOffset) const override {
    return CelTekst3D(m, poisson_, t_, staaf, kol, taalOffset);
  }
  bool IsAlleenTonen(const Model&, int, int) const override { return false; }
  bool SchrijfCel(Model& m, int staaf, int kol, const std::string& tekst) override {
    return SchrijfCel3D(m, poisson_, t_, staaf, kol, tekst);
  }
  std::string GenomenTekst(int kol, const std::string& tekst) const override { return GenomenTekst3D(t_, kol, tekst); }
  std::string CelFout(int staaf, int kol, const std::string& kop, const std::string& tekst,
                      int taalOffset) const override {
    // The description takes any text. A warping cell without a valid letter is not reported
    // either: SchrijfCel3D leaves the old letter in place.
    if (t_ == Tabel3D::Materiaal && kol == 1) return {};
    if (t_ == Tabel3D::Geometrie && kol == Kol3DWelving) return {};
    double v = 0;
    if (LeesGetalCel(tekst, v)) return {};
    return CelFoutTekst(taalOffset, false, staaf, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
  }
  void KopieerWaarde(Model& m, int kol, int bron, int doel) override { Zet(m, poisson_, m, poisson_, kol, bron, doel); }
  bool KopieerKolomWaarde(Model& m, int staaf, int van, int naar) override { return KopieerKolom3D(m, t_, staaf, van, naar); }
  void Onthoud(const Model& m) override {
    // The bar count is copied too, because Zet refuses a target bar above the count of the model
    // it writes to; with a count of 0 OnthoudWaarde could store nothing in the copy. Only the
    // StEig arrays that the seven tables read are kept.
    kopie_.AantalStaven = m.AantalStaven;
    kopie_.StEig.SE = m.StEig.SE;
    kopie_.StEig.STAAFTYPE = m.StEig.STAAFTYPE;
    kopie_.StEig.WelvingZijde = m.StEig.WelvingZijde;
    kopie_.StEig.WeerstandsMom3D = m.StEig.WeerstandsMom3D;
    kopie_.StEig.MaxMinSpanningen3D = m.StEig.MaxMinSpanningen3D;
    kopie_.StEig.StaafGewapendbeton = m.StEig.StaafGewapendbeton;
    poissonKopie_ = poisson_;
  }
  // Both directions use Zet with the same bar number on each side; only source and target change
  // places.
  void HerstelWaarde(Model& m, int staaf, int kol) override { Zet(m, poisson_, kopie_, poissonKopie_, kol, staaf, staaf); }
  void OnthoudWaarde(Model& m, int staaf, int kol) override { Zet(kopie_, poissonKopie_, m, poisson_, kol, staaf, staaf); }

 private:
  // The stored value behind cell `kol`, from bar `bron` of `van` to bar `doel` of `naar`.
  void Zet(Model& naar, PoissonRij& pNaar, Model& van, const PoissonRij& pVan, int kol, int bron, int doel) {
    if (bron < 1 || doel < 1 || doel > naar.AantalStaven || (&naar == &van && bron == doel)) return;
    if (t_ == Tabel3D::Materiaal && kol == 1) {
      auto& d = naar.StEig.STAAFTYPE;
      if (d.size() < Ix(doel)) d.resize(Ix(doel));
      const auto& s = van.StEig.STAAFTYPE;
      d[Ix(doel - 1)] = Ix(bron - 1) < s.size() ? s[Ix(bron - 1)] : std::string();
      return;
    }
    if (t_ == Tabel3D::Materiaal && kol == 4) {
      if (pNaar.size() < Ix(doel)) pNaar.resize(Ix(doel), 0.001);
      pNaar[Ix(doel - 1)] = PoissonVan(pVan, bron);
      // The ratio travels with the stored G, so restoring a cell puts both back exactly as they
      // were. OpslaanStaafEigenschappen3D derives G once more from E and the ratio.
      const double G = SEWaarde3D(van, bron, 1);
      SERij3D(naar, doel)[1] = G;
      return;
    }
    if (t_ == Tabel3D::Geometrie && kol == Kol3DWelving) {
      Welving(naar, doel) = WelvingVan(van, bron);
      return;
    }
    if (t_ == Tabel3D::Geometrie && kol == Kol3DBeta) {
      const double v = SEWaarde3D(van, bron, 6);
      SERij3D(naar, doel)[6] = v;
      return;
    }
    const double* v = WaardeStaafeigenschappen3d(van, t_, bron, kol);
    if (!v) return;
    // The value is taken out before the target is looked up: when both bars are in one model, that
    // lookup can grow the array and leave `v` pointing at released memory.
    const double w = *v;
    if (double* d = WaardeStaafeigenschappen3d(naar, t_, doel, kol)) *d = w;
    // E copied with its G, so that the target keeps the source's ratio.
    if (t_ == Tabel3D::Materiaal && kol == 3) {
      if (pNaar.size() < Ix(doel)) pNaar.resize(Ix(doel), 0.001);
      // The ratio is read from the target's own entry in pNaar, so a copied E changes G but not
      // the ratio: E = 210000 with a ratio of 0.3 gives G = 210000 / 2 / 1.3 = 80769.
      const double nu = PoissonVan(pNaar, doel);
      SERij3D(naar, doel)[1] = w / 2.0 / (nu + 1.0);
    }
  }

  Tabel3D t_;
  PoissonRij& poisson_;
  Model kopie_;
  PoissonRij poissonKopie_;
};

}  // namespace

// Copies one cell sideways within a bar, in either direction. Only neighbouring columns that form
// a pair are accepted.
bool KopieerKolom3D(Model& m, Tabel3D t, int staaf, int van, int naar) {
  if (staaf < 1 || staaf > m.AantalStaven || std::abs(van - naar) != 1) return false;
  const int links = std::min(van, naar);
  // The lower column number identifies the pair: 1-2 and 3-4 for the section moduli, 2-3 and 5-6
  // for the concrete section. From 2 to 1 gives `links` 1 and is copied; from 2 to 3 in the moduli
  // gives 2 and is refused. These columns all hold plain numbers, so the pointers below cannot be
  // null.
  const bool paar = (t == Tabel3D::Weerstandsmomenten && (links == 1 || links == 3)) ||
                    (t == Tabel3D::BetonDoorsnede && (links == 2 || links == 5));
  if (!paar) return false;
  const double v = *WaardeStaafeigenschappen3d(m, t, staaf, van);
  *WaardeStaafeigenschappen3d(m, t, staaf, naar) = v;
  return true;
}

// One more than the highest value column, because column 0 counts as well: the geometry table has
// value columns 1 to 8 and returns 9.
int KolommenTabel3D(Tabel3D t) {
  switch (t) {
    case Tabel3D::Materiaal: return 5;
    case Tabel3D::Geometrie: return 9;
    case Tabel3D::Weerstandsmomenten: return 6;
    case Tabel3D::Grensspanningen: return 5;
    case Tabel3D::BetonDoorsnede: return 7;
    case Tabel3D::BetonSterkte: return 3;
    case Tabel3D::Dwarskracht: return 3;
  }
  return 0;
}

// Two pages each carry two tables, one for the ordinary stress check and one for the concrete
// mode. ControleerStaafEigenschappen3D sends its refusals to the same pages.
int PaginaTabel3D(Tabel3D t) {
  switch (t) {
    case Tabel3D::Materiaal: return Pagina3DMateriaal;
    case Tabel3D::Geometrie: return Pagina3DGeometrie;
    case Tabel3D::Weerstandsmomenten:
    case Tabel3D::BetonDoorsnede: return Pagina3DSpanningen1;
    case Tabel3D::Grensspanningen:
    case Tabel3D::BetonSterkte: return Pagina3DSpanningen2;
    case Tabel3D::Dwarskracht: return Pagina3DDwarskracht;
  }
  return Pagina3DMateriaal;
}

bool ToonIpolair3D(const Model& m) { return !m.StatischeBerekening3D || m.Aardbeving.Ingeschakeld; }

bool BetonModus3D(const Model& m) { return m.Wapening3DAanwezig; }

// Inverts G = E / (2·(1 + ν)): E = 210000 and G = 80769 give about 0.3. When either is 0 no ratio
// can be derived, and the small positive 0.001 stands in for it.
double PoissonUitEG(double E, double G) { return E != 0.0 && G != 0.0 ? E / (2.0 * G) - 1.0 : 0.001; }

// Fills in only what is still 0, so running it again on filled data changes nothing. It runs at
// opening in the concrete mode and again whenever that mode is chosen.
void BetonStandaard3D(Model& m) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& c = BetonRij3D(m, b);
    // Element 0 being 0 marks both sizes as not filled, so element 3 is written along with it.
    if (c[0] == 0.0) {
      const double A = SEWaarde3D(m, b, 2);
      // For a rectangle A = b·h and I = b·h³/12, so h = √(12·I/A). With A = 0.15 and I = 0.003125
      // this is √0.25 = 0.5. An area not above 0 leaves the size at 0, which the concrete check on
      // OK refuses.
      c[0] = A > 0 ? std::sqrt(std::fabs(12.0 * SEWaarde3D(m, b, 5) / A)) : 0.0;
      c[3] = A > 0 ? std::sqrt(std::fabs(12.0 * SEWaarde3D(m, b, 4) / A)) : 0.0;
    }
    // The same 35 and 500 that CelTekst3D shows for a stored 0, so text and model agree after
    // this.
    if (c[6] == 0.0) c[6] = 35.0;
    if (c[7] == 0.0) c[7] = 500.0;
  }
}

// Prepares the model for the tables and returns the ratios, one per bar with bar 1 at index 0. It
// changes the model itself: missing rows, warping letters and ratios below 1 are filled in here.
PoissonRij OpenStaafEigenschappen3D(Model& m) {
  const int n = std::max(m.AantalStaven, 0);
  TStEig& s = m.StEig;
  // 1. The design list holds at least two entries; the arrays sized, contents kept.
  if (m.OntwerpOptie.Aantal < 2) m.OntwerpOptie.Aantal = 2;
  if (s.STAAFTYPE.size() < Ix(n + 1)) s.STAAFTYPE.resize(Ix(n + 1));
  // This list is indexed by the bar number itself, with element 0 unused, hence n + 1 entries.
  if (s.AanTePassenBijOntwerpoptie.size() < Ix(n + 1)) s.AanTePassenBijOntwerpoptie.resize(Ix(n + 1), false);
  PoissonRij poisson(Ix(n), 0.001);
  for (int b = 1; b <= n; ++b) {
    auto& r = SERij3D(m, b);
    // 2. An empty warping letter is the "B" that the file and the stiffness take it for
    //    (model/welvingzijde.h); any other that is no letter of B, L, R, F is free ("F"),
    //    as the stiffness takes it.
    char& w = Welving(m, b);
    w = WelvingLetter(w);
    // This must follow WelvingLetter, which deals with the empty letter; done the other way round,
    // an empty entry would become free instead of "B".
    if (!IsWelvingLetter(w)) w = 'F';
    // 3. The ratios shown as 1.000 when below 1 are 1.
    if (!(r[11] >= 1)) r[11] = 1.0;
    if (!(r[12] >= 1)) r[12] = 1.0;
    // Called only for their side effect: they give the bar its rows of moduli and limit stresses.
    Moduli(m, b);
    Grens(m, b);
    poisson[Ix(b - 1)] = PoissonUitEG(r[0], r[1]);
  }
  // 4. The concrete data of the Eurocode 2 mode; the polar moments from the section shapes.
  if (m.Wapening3DAanwezig) BetonStandaard3D(m);
  if (ToonIpolair3D(m) && s.EC3DataAanwezig)
    for (int b = 1; b <= n; ++b)
      if (!(SERij3D(m, b)[13] > 0)) BepalenIpolair(m, b);
  return poisson;
}

// Adds ratios for bars that came after the list was made. Existing entries stay untouched, so
// typed ratios are kept; bars renumbered by an insertion or deletion need RichtPoissonUit3D
// instead.
void VulPoissonAan3D(const Model& m, PoissonRij& poisson) {
  for (int b = static_cast<int>(poisson.size()) + 1; b <= m.AantalStaven; ++b)
    poisson.push_back(PoissonUitEG(SEWaarde3D(m, b, 0), SEWaarde3D(m, b, 1)));
}

// Gives each bar six numbers, the coordinates of its first node and then of its second.
// RichtPoissonUit3D uses them to recognise a bar after its number has changed.
StaafEinden StaafEindenVan(const Model& m) {
  StaafEinden e(static_cast<std::size_t>(std::max(m.AantalStaven, 0)));
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const std::array<int, 2> knopen = StaafKnopenVan(m, b);
    auto& rij = e[static_cast<std::size_t>(b - 1)];
    for (std::size_t kant = 0; kant < 2; ++kant) {
      const int k = knopen[kant];
      const bool bekend = k >= 1 && k <= m.AantalKnopen && static_cast<std::size_t>(k) <= m.KnoopCoordinaten.size();
      for (std::size_t c = 0; c < 3; ++c) {
        // An end without a node is never found again (NaN equals nothing).
        double x = std::numeric_limits<double>::quiet_NaN();
        if (bekend) {
          const auto& xyz = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
          x = c < xyz.size() ? xyz[c] : 0.0;
        }
        // Element 3·kant + c: the second node's third coordinate lands at 3 + 2 = 5.
        rij[3 * kant + c] = x;
      }
    }
  }
  return e;
}

namespace {

/// The middle parts of two bar lists larger than this (old × new) are not matched: the
/// table of the common subsequence would take too long, and their bars take the ratio of
/// their own E and G.
constexpr std::size_t kMaxUitlijnCellen = std::size_t{4} << 20;

}  // namespace

// Carries the ratios over to a changed bar list by matching bars on exactly equal end coordinates,
// in order. Equal bars at the front and at the back are paired first, which settles a single
// insertion or deletion cheaply; only the part between needs the subsequence table. With old bars
// A B C and new bars A C, A matches from the front, C from the back, and B's ratio is dropped. A
// bar whose node moved, or whose ends were swapped, counts as new.
void RichtPoissonUit3D(const Model& m, PoissonRij& poisson, StaafEinden& einden) {
  const StaafEinden nu = StaafEindenVan(m);
  const std::size_t n = nu.size();
  // The old bars whose ratio is known and whose end nodes were recorded.
  const std::size_t o = std::min(poisson.size(), einden.size());
  PoissonRij uit(n);
  std::vector<bool> gevonden(n, false);
  std::size_t voor = 0;
  while (voor < o && voor < n && einden[voor] == nu[voor]) {
    uit[voor] = poisson[voor];
    gevonden[voor] = true;
    ++voor;
  }
  std::size_t na = 0;
  // Counting from `voor` keeps the tail from overlapping the head. Going from two identical bars
  // to three, the head takes both old ones and the tail none, so no old bar is used twice.
  while (na < o - voor && na < n - voor && einden[o - 1 - na] == nu[n - 1 - na]) {
    uit[n - 1 - na] = poisson[o - 1 - na];
    gevonden[n - 1 - na] = true;
    ++na;
  }
  // The part between: old bars [voor, o − na), new bars [voor, n − na).
  const std::size_t a = o - na - voor, b = n - na - voor;
  if (a > 0 && b > 0 && (a + 1) * (b + 1) <= kMaxUitlijnCellen) {
    // L[i][j]: the longest common subsequence of old bars i… and new bars j… of the part.
    std::vector<std::uint32_t> L((a + 1) * (b + 1), 0);
    // Row a and column b stay 0: nothing is left to match there. They are the reason for the + 1
    // in both sizes.
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return L[i * (b + 1) + j]; };
    for (std::size_t i = a; i-- > 0;)
      for (std::size_t j = b; j-- > 0;)
        at(i, j) = einden[voor + i] == nu[voor + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    // Walks the table from the front. On a match both lists move on; otherwise the step goes to
    // the side that still allows the longer match, and on a tie the old bar is skipped.
    for (std::size_t i = 0, j = 0; i < a && j < b;) {
      if (einden[voor + i] == nu[voor + j]) {
        uit[voor + j] = poisson[voor + i];
        gevonden[voor + j] = true;
        ++i, ++j;
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  for (std::size_t k = 0; k < n; ++k)
    if (!gevonden[k]) {
      const int staaf = static_cast<int>(k) + 1;
      // This usually gives a typed ratio back, since SchrijfCel3D wrote G with it. With E at 0 it
      // does not: the result is then 0.001.
      uit[k] = PoissonUitEG(SEWaarde3D(m, staaf, 0), SEWaarde3D(m, staaf, 1));
    }
  poisson = std::move(uit);
  // The new ends become the reference for the next call. Ratios and ends must be replaced
  // together, because they are matched by index.
  einden = nu;
}

std::unique_ptr<EigenschappenTabel> MaakTabel3D(Tabel3D t, PoissonRij& poisson) {
  return std::make_unique<Tabel3DBron>(t, poisson);
}

// Only reads: a bar without a row shows a default instead of getting one. The text can therefore
// differ from the stored value, as with a ratio below 1 that shows as 1.000.
std::string CelTekst3D(const Model& m, const PoissonRij& poisson, Tabel3D t, int staaf, int kol, int /*taalOffset*/) {
  auto se = [&](int e) { return SEWaarde3D(m, staaf, e); };
  auto beton = [&](int e) { return BetonWaarde3D(m, staaf, e); };
  switch (t) {
    case Tabel3D::Materiaal:
      switch (kol) {
        case 1: {
          const auto& d = m.StEig.STAAFTYPE;
          return Ix(staaf - 1) < d.size() ? d[Ix(staaf - 1)] : std::string();
        }
        case 2: return FormatFloat(Formaat000E00, se(7));
        case 3: return FormatFloat(Formaat000E00, se(0));
        case 4: {
          const double nu = PoissonVan(poisson, staaf);
          // A negative ratio is shown as 0.000, although it remains stored as it is until the
          // check on OK refuses it.
          return nu >= 0 ? StrFixed(nu, 5, 3) : "0.000";
        }
        default: return {};
      }
    case Tabel3D::Geometrie:
      switch (kol) {
        case Kol3DWelving: return std::string("   ") + WelvingVan(m, staaf);
        case Kol3DBeta: return StrFixed(se(6) * RadiaalInGraden, 6, 2);
        case Kol3DA: return FormatFloat(Formaat00000E00, se(2));
        case Kol3DIxx: return FormatFloat(Formaat00000E00, se(3));
        case Kol3DH: return FormatFloat(Formaat00000E00, se(10));
        case Kol3DIyy: return FormatFloat(Formaat00000E00, se(4));
        case Kol3DIzz: return FormatFloat(Formaat00000E00, se(5));
        case Kol3DIp: return FormatFloat(Formaat00000E00, se(13));
        default: return {};
      }
    case Tabel3D::Weerstandsmomenten: {
      const auto& w = m.StEig.WeerstandsMom3D;
      if (kol < 1 || kol > 5) return {};
      return FormatFloat(Formaat00000E00, Ix(staaf - 1) < w.size() ? w[Ix(staaf - 1)][Ix(kol - 1)] : 0.0);
    }
    case Tabel3D::Grensspanningen: {
      if (kol == 1 || kol == 2) {
        const auto& g = m.StEig.MaxMinSpanningen3D;
        return FormatFloat(Formaat000E00, Ix(staaf - 1) < g.size() ? g[Ix(staaf - 1)][Ix(kol - 1)] : 0.0);
      }
      if (kol == 3 || kol == 4) {
        const double v = se(kol + 8);
        return v >= 1 ? StrFixed(v, 5, 3) : "1.000";
      }
      return {};
    }
    case Tabel3D::BetonDoorsnede:
      return kol >= 1 && kol <= 6 ? FormatFloat(Formaat000E00, beton(kol - 1)) : std::string();
    case Tabel3D::BetonSterkte:
      if (kol == 1) return beton(6) == 0.0 ? "  35" : StrFixed(beton(6), 4, 0);
      if (kol == 2) return beton(7) == 0.0 ? " 500" : StrFixed(beton(7), 4, 0);
      return {};
    case Tabel3D::Dwarskracht:
      return kol == 1 || kol == 2 ? StrFixed(se(kol + 7), 6, 4) : std::string();
  }
  return {};
}

// Gives the text a cell should show once its value is taken, matching the sign change in
// SchrijfCel3D: for the minimum stress "250" and "+250" both become "-250". Texts that are 0,
// negative or no number come back unchanged, as do those of the other columns.
std::string GenomenTekst3D(Tabel3D t, int kol, const std::string& tekst) {
  double v = 0;
  if (!IsDrukGrens3D(t, kol) || !LeesGetalCel(tekst, v) || !(v > 0)) return tekst;
  std::string getal = Bijgesneden(tekst);
  if (!getal.empty() && getal.front() == '+') getal.erase(0, 1);
  return "-" + getal;
}

// Writes an edited cell at once and keeps G in step with E and the ratio. False means that the
// text could not be taken and the bar's values are unchanged.
bool SchrijfCel3D(Model& m, PoissonRij& poisson, Tabel3D t, int staaf, int kol, const std::string& tekst) {
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  // This has to come before any write: a missing ratio is derived from the E and G the bar has
  // now, and a new E would distort it. It also guarantees that the ratio entry used below exists.
  VulPoissonAan3D(m, poisson);
  if (t == Tabel3D::Materiaal && kol == 1) {
    auto& d = m.StEig.STAAFTYPE;
    if (d.size() < Ix(staaf)) d.resize(Ix(staaf));
    d[Ix(staaf - 1)] = tekst;
    return true;
  }
  if (t == Tabel3D::Geometrie && kol == Kol3DWelving) {
    // The last letter of the set counts; a cell without one changes nothing.
    for (auto it = tekst.rbegin(); it != tekst.rend(); ++it)
      if (IsWelvingLetter(*it)) {
        Welving(m, staaf) = *it;
        return true;
      }
    return false;
  }
  double v = 0;
  if (!LeesGetalCel(tekst, v)) return false;
  auto& r = SERij3D(m, staaf);
  if (t == Tabel3D::Materiaal && kol == 4) {
    poisson[Ix(staaf - 1)] = v;
    // E is kept and G follows: E = 210000 with a typed 0.2 gives G = 210000 / 2 / 1.2 = 87500.
    r[1] = r[0] / 2.0 / (v + 1.0);
    return true;
  }
  if (t == Tabel3D::Geometrie && kol == Kol3DBeta) {
    r[6] = v / RadiaalInGraden;
    return true;
  }
  double* doel = WaardeStaafeigenschappen3d(m, t, staaf, kol);
  if (!doel) return false;
  // A compression strength is negative; typed without its sign it takes the minus sign.
  if (IsDrukGrens3D(t, kol) && v > 0) v = -v;
  *doel = v;
  // A new E keeps the bar's ratio and moves G along; without this line a ratio later derived from
  // E and G would change.
  if (t == Tabel3D::Materiaal && kol == 3) r[1] = v / 2.0 / (poisson[Ix(staaf - 1)] + 1.0);
  return true;
}

// The order of the tests matters. The Eurocode 5 mode also has the elastic flag on, so it must be
// recognised before that flag is looked at.
int ControleWijzeItem3D(const Model& m) {
  if (m.Wapening3DAanwezig) return 1;
  if (m.SpanningsControleEC5) return 3;
  return m.SpanningsControleElastisch ? 0 : 2;
}

// Sets the three flags together, in the combinations that ControleWijzeItem3D reads back. An item
// outside 0 to 3 changes nothing.
void ZetControleWijze3D(Model& m, int item) {
  switch (item) {
    case 0: m.SpanningsControleElastisch = true, m.SpanningsControleEC5 = false, m.Wapening3DAanwezig = false; break;
    case 1:
      m.SpanningsControleElastisch = false, m.SpanningsControleEC5 = false, m.Wapening3DAanwezig = true;
      // Choosing the concrete mode fills sizes and grades that are still 0, so its tables open
      // with usable values.
      BetonStandaard3D(m);
      break;
    case 2: m.SpanningsControleElastisch = false, m.SpanningsControleEC5 = false, m.Wapening3DAanwezig = false; break;
    case 3: m.SpanningsControleElastisch = true, m.SpanningsControleEC5 = true, m.Wapening3DAanwezig = false; break;
    default: break;
  }
}

bool KnikVinkje3D(const Model& m) {
  switch (ControleWijzeItem3D(m)) {
    case 0: return m.KnikControleElastisch;
    case 2: return m.KnikControleEC3;
    case 3: return m.KnikControleEC5;
    // The concrete mode has no buckling flag.
    default: return false;
  }
}

void ZetKnikVinkje3D(Model& m, bool aan) {
  // All three flags are cleared first, so at most the flag of the current mode is on afterwards.
  // In the concrete mode they all end up off, whatever `aan` is.
  m.KnikControleElastisch = m.KnikControleEC3 = m.KnikControleEC5 = false;
  switch (ControleWijzeItem3D(m)) {
    case 0: m.KnikControleElastisch = aan; break;
    case 2: m.KnikControleEC3 = aan; break;
    case 3: m.KnikControleEC5 = aan; break;
    default: break;
  }
}

std::array<std::string, 3> StatusRegel3D(const Model& m, int taalOffset) {
  if (!m.SpanningsBerekening3D) return {T(taalOffset, 4490), "", ""};
  // Indexed by check mode item, so the order must follow ControleWijzeItem3D.
  static const int modus[] = {841, 4150, 842, 843};
  const int item = ControleWijzeItem3D(m);
  return {T(taalOffset, 4489), T(taalOffset, modus[item]),
          item == 1 ? std::string() : T(taalOffset, KnikVinkje3D(m) ? 4491 : 4492)};
}

Schakelaars3D LeesSchakelaars3D(const Model& m) {
  // Filled by position: the order must equal that of the fields in Schakelaars3D, and neighbouring
  // bools that change places would still compile.
  return {m.SpanningsBerekening3D, m.SpanningsControleElastisch, m.SpanningsControleEC5, m.Wapening3DAanwezig,
          m.KnikControleElastisch, m.KnikControleEC3,            m.KnikControleEC5,      m.MomentVerschuiving3D,
          m.ZwaartekrachtPositief, m.OntwerpOptie.Aantal};
}

// Sets the flags directly and not through ZetControleWijze3D, which would fill in concrete data
// while restoring the concrete mode.
void HerstelSchakelaars3D(Model& m, const Schakelaars3D& s) {
  m.SpanningsBerekening3D = s.SpanningsBerekening3D;
  m.SpanningsControleElastisch = s.SpanningsControleElastisch;
  m.SpanningsControleEC5 = s.SpanningsControleEC5;
  m.Wapening3DAanwezig = s.Wapening3DAanwezig;
  m.KnikControleElastisch = s.KnikControleElastisch;
  m.KnikControleEC3 = s.KnikControleEC3;
  m.KnikControleEC5 = s.KnikControleEC5;
  m.MomentVerschuiving3D = s.MomentVerschuiving3D;
  m.ZwaartekrachtPositief = s.ZwaartekrachtPositief;
  m.OntwerpOptie.Aantal = s.OntwerpLijstAantal;
}

// Runs the checks in a fixed order and stops at the first refusal, whose page goes into the
// result; step 9 alone can give two messages. Conditions of the form !(x > 0) refuse NaN as well.
// Its only change to the model is sizing the buckling arrays in step 11. `alleen` limits the
// checks of bar values to those bars, while steps 9 and 13 look at the whole model.
OKUitkomst3D ControleerStaafEigenschappen3D(Model& m, const PoissonRij& poisson, const OKKeuzes3D& k,
                                            const Instellingen& in, Shell& shell, const std::set<int>* alleen) {
  const int to = in.TaalOffset;
  const int n = m.AantalStaven;
  const auto telt = [alleen](int b) { return !alleen || alleen->count(b) > 0; };
  OKUitkomst3D u;
  auto fout = [&](int pagina, const std::string& tekst) {
    u.fout = true;
    u.pagina = pagina;
    Fout3D(shell, in, tekst);
  };
  auto se = [&](int b, int e) { return SEWaarde3D(m, b, e); };
  // The elastic flag is also on in the Eurocode 5 mode, so both flags are needed to recognise the
  // purely elastic check. The concrete mode counts as not elastic and so needs SI units too.
  const bool elastisch = m.SpanningsControleElastisch && !m.SpanningsControleEC5;
  const bool beton = m.Wapening3DAanwezig;
  const bool spanningen = k.spanningen;

  // 1. The Eurocodes need SI units.
  if (!elastisch && m.Eenheden[0] != 1) {
    fout(Pagina3DSpanningen1, T(to, 4153));
    u.eenhedenVenster = true;
    return u;
  }

  // 2. Material. A density of 0 with self weight asks; No refuses.
  for (int b = 1; b <= n && !u.fout; ++b) {
    if (!telt(b)) continue;
    const std::string nr = StrInt(b, 3);
    const double nu = PoissonVan(poisson, b);
    if (se(b, 7) < 0) {
      fout(Pagina3DMateriaal, T(to, 652) + nr + T(to, 439));
      break;
    }
    // The question comes back for every bar with density 0. After Yes the bar still goes through
    // the checks on E and ratio below.
    if (se(b, 7) == 0.0 && k.eigenGewicht) {
      if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
      if (!shell.VraagJaNee(T(to, 653) + nr + T(to, 654), BoxSoort::Waarschuwing)) {
        u.fout = true;
        u.pagina = Pagina3DMateriaal;
        break;
      }
    }
    // The ratio must lie above 0 and may be 0.5 at most.
    if (!(se(b, 0) > 0))
      fout(Pagina3DMateriaal, T(to, 655) + nr + T(to, 656));
    else if (!(nu > 0))
      fout(Pagina3DMateriaal, T(to, 3084) + nr + T(to, 656));
    else if (nu > 0.5)
      fout(Pagina3DMateriaal, T(to, 3084) + nr + T(to, 3085));
  }

  // 3. Geometry.
  for (int b = 1; b <= n && !u.fout; ++b) {
    if (!telt(b)) continue;
    const std::string nr = StrInt(b, 3);
    // SE 10 may be 0, unlike the area and the moments of inertia; step 13 reads that 0 as no
    // restrained warping. The angle passed through radians, so the small margin keeps an entered
    // 360 from being refused by rounding.
    if (!(se(b, 2) > 0))
      fout(Pagina3DGeometrie, T(to, 657) + nr + T(to, 656));
    else if (!(se(b, 3) > 0))
      fout(Pagina3DGeometrie, T(to, 3086) + nr + T(to, 656));
    else if (se(b, 10) < 0)
      fout(Pagina3DGeometrie, T(to, 3087) + nr + T(to, 663));
    else if (!(se(b, 4) > 0))
      fout(Pagina3DGeometrie, T(to, 3088) + nr + T(to, 656));
    else if (!(se(b, 5) > 0))
      fout(Pagina3DGeometrie, T(to, 3089) + nr + T(to, 656));
    else if (!(std::fabs(se(b, 6) * RadiaalInGraden) <= 360.0 + 1e-9))
      fout(Pagina3DGeometrie, T(to, 4374) + std::to_string(b));
  }

  // 4. Shear deformation (static calculation).
  if (m.StatischeBerekening3D)
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      const std::string nr = StrInt(b, 3);
      // A shape factor of 0 is accepted: if both are 0, the bar does not switch on shear
      // deformation at the store.
      if (se(b, 8) < 0)
        fout(Pagina3DDwarskracht, T(to, 3090) + nr + T(to, 663));
      else if (se(b, 9) < 0)
        fout(Pagina3DDwarskracht, T(to, 3091) + nr + T(to, 663));
    }

  const auto& w = m.StEig.WeerstandsMom3D;
  const auto& g = m.StEig.MaxMinSpanningen3D;
  // A bar without a row reads as 0, so a missing modulus is refused just like one entered as 0.
  auto mod = [&](int b, int e) { return Ix(b - 1) < w.size() ? w[Ix(b - 1)][Ix(e)] : 0.0; };
  auto grens = [&](int b, int e) { return Ix(b - 1) < g.size() ? g[Ix(b - 1)][Ix(e)] : 0.0; };
  // 5. Section moduli, when stresses are calculated without the concrete mode.
  if (!u.fout && spanningen && !beton)
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      const std::string nr = StrInt(b, 3);
      static const int tekst[] = {3092, 3093, 3094, 3095};
      for (int e = 0; e < 4 && !u.fout; ++e)
        if (!(mod(b, e) > 0)) fout(Pagina3DSpanningen1, T(to, tekst[e]) + nr + T(to, 656));
      // The fifth modulus may be 0, unlike the first four.
      if (!u.fout && mod(b, 4) < 0) fout(Pagina3DSpanningen1, T(to, 3096) + nr + T(to, 3097));
    }

  // 6. Limit stresses and plastic/elastic ratios (the ratios outside the elastic mode).
  if (!u.fout && spanningen && !beton) {
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      const std::string nr = StrInt(b, 3);
      // Only the signs are tested here: the maximum may not be negative, the minimum not positive.
      // A 0 gets through and is refused in step 10.
      if (grens(b, 0) < 0)
        fout(Pagina3DSpanningen2, T(to, 3098) + nr + T(to, 663));
      else if (grens(b, 1) > 0)
        fout(Pagina3DSpanningen2, T(to, 3099) + nr + T(to, 3100));
    }
    // The elastic flag is on in the Eurocode 5 mode as well, so of the modes that get here only
    // item 2 has its ratios checked.
    if (!u.fout && !m.SpanningsControleElastisch)
      for (int b = 1; b <= n && !u.fout; ++b) {
        if (!telt(b)) continue;
        const std::string nr = StrInt(b, 3);
        if (se(b, 11) < 1)
          fout(Pagina3DSpanningen2, T(to, 3101) + nr + T(to, 3102));
        else if (se(b, 12) < 1)
          fout(Pagina3DSpanningen2, T(to, 3101) + nr + T(to, 3103));
      }
  }

  // 7. Concrete section and grades (Eurocode 2 mode).
  if (!u.fout && beton) {
    const std::string nr0;
    static const std::pair<int, int> maten[] = {{0, 4156}, {3, 4157}, {1, 4158}, {2, 4159}, {4, 4160}, {5, 4161}};
    for (int b = 1; b <= n && !u.fout; ++b)
      for (const auto& [e, tekst] : maten)
        if (telt(b) && !(BetonWaarde3D(m, b, e) > 0)) {
          fout(Pagina3DSpanningen1, T(to, tekst) + std::to_string(b) + T(to, 4155));
          // Leaves only the loop over the sizes; the loop over the bars ends on u.fout.
          break;
        }
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      if (!(BetonWaarde3D(m, b, 6) > 0))
        fout(Pagina3DSpanningen2, T(to, 4162) + std::to_string(b) + T(to, 4155));
      else if (!(BetonWaarde3D(m, b, 7) > 0))
        fout(Pagina3DSpanningen2, T(to, 4163) + std::to_string(b) + T(to, 4155));
    }
  }

  // 8. Torsion stiffness far from the bending stiffnesses: a question that refuses nothing;
  //    Cancel asks no more.
  if (!u.fout)
    for (int b = 1; b <= n; ++b) {
      if (!telt(b)) continue;
      const double som = se(b, 4) + se(b, 5);
      if (!(som > 0)) continue;
      // Ixx against Iyy + Izz: 1e-12 against 2e-4 gives 5e-9, below 1e-6, and asks with text 3104.
      const double r = se(b, 3) / som;
      int tekst = 0;
      if (r < 1e-6) tekst = 3104;
      else if (r > 1e6) tekst = 4311;
      // Cancel ends the questions for the remaining bars but does not set u.fout, so the later
      // steps still run.
      if (tekst && !shell.VraagOKAnnuleren(T(to, 703) + std::to_string(b) + T(to, tekst))) break;
    }

  // 9. The design option: a bar to adjust and an active section.
  if (!u.fout && m.OntwerpOptie.Ingeschakeld) {
    // Both lists are indexed from 1 with element 0 unused, unlike the value arrays with their b -
    // 1.
    const auto& a = m.StEig.AanTePassenBijOntwerpoptie;
    bool staaf = false, profiel = false;
    for (int b = 1; b <= n; ++b) staaf = staaf || (Ix(b) < a.size() && a[Ix(b)]);
    const auto& act = m.OntwerpOptie.Actief;
    for (int e = 1; e <= m.OntwerpOptie.Aantal; ++e) profiel = profiel || (Ix(e) < act.size() && act[Ix(e)]);
    // Both conditions are tested, so two messages can follow each other here.
    if (!staaf) fout(Pagina3DOntwerplijst, T(to, 3105));
    if (!profiel) fout(Pagina3DOntwerplijst, T(to, 3106));
  }

  // 10. Limit stresses must not be 0 when stresses are calculated.
  if (!u.fout && spanningen && !beton)
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      // The second half of the test in step 6: with the signs already right, only 0 is left to
      // refuse.
      if (grens(b, 0) == 0.0)
        fout(Pagina3DSpanningen2, T(to, 3107) + std::to_string(b) + T(to, 3108));
      else if (grens(b, 1) == 0.0)
        fout(Pagina3DSpanningen2, T(to, 3109) + std::to_string(b) + T(to, 3108));
    }

  // 11. Buckling length ratios of the bars whose ratio is entered, not computed.
  const bool knik = (elastisch && m.KnikControleElastisch) || (!m.SpanningsControleElastisch && m.KnikControleEC3) ||
                    (m.SpanningsControleEC5 && m.KnikControleEC5);
  if (!u.fout && spanningen && knik && !beton) {
    TKnikEnKip2D& kk = m.KnikEnKip2D;
    // Missing entries become 0 and "not computed", so a bar without buckling data is refused below
    // instead of being read out of range.
    if (kk.KnikInVlakVerhouding.size() < Ix(n)) kk.KnikInVlakVerhouding.resize(Ix(n), 0.0);
    if (kk.KnikUitVlakVerhouding.size() < Ix(n)) kk.KnikUitVlakVerhouding.resize(Ix(n), 0.0);
    if (kk.KnikVerhoudingInHetVlakBerekend.size() < Ix(n)) kk.KnikVerhoudingInHetVlakBerekend.resize(Ix(n), false);
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      if (kk.KnikVerhoudingInHetVlakBerekend[Ix(b - 1)]) continue;
      if (!(kk.KnikInVlakVerhouding[Ix(b - 1)] > 0))
        fout(Pagina3DSpanningen1, T(to, 703) + std::to_string(b) + T(to, 3110));
      else if (!(kk.KnikUitVlakVerhouding[Ix(b - 1)] > 0))
        fout(Pagina3DSpanningen1, T(to, 703) + std::to_string(b) + T(to, 3111));
    }
  }

  // 12. Unrealistic shape factors; the design option with earthquake loading.
  if (!u.fout)
    for (int b = 1; b <= n; ++b)
      if (telt(b) && (se(b, 8) > 2 || se(b, 9) > 2)) {
        // The text names no bar, so one message covers them all.
        fout(Pagina3DDwarskracht, T(to, 4452));
        break;
      }
  if (!u.fout && m.OntwerpOptie.Ingeschakeld && m.Aardbeving.Ingeschakeld) {
    fout(Pagina3DMateriaal, T(to, 4668));
  }

  // 13. Restrained warping at every bar: a question; No refuses.
  if (!u.fout && n > 0) {
    bool alle = true;
    for (int b = 1; b <= n && alle; ++b) {
      const char c = WelvingVan(m, b);
      // A single bar with SE 10 at 0 or a free letter is enough to skip the question. Lower-case f
      // counts too, because typed letters are stored as they were typed.
      alle = se(b, 10) != 0.0 && c != 'F' && c != 'f';
    }
    if (alle) {
      if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
      if (!shell.VraagJaNee(T(to, 4835), BoxSoort::Waarschuwing)) {
        u.fout = true;
        u.pagina = Pagina3DGeometrie;
      }
    }
  }
  return u;
}

// Writes the choices and derived values of an OK that passed. The ratios themselves are not
// stored: they survive only through G, from which the next opening derives them again.
void OpslaanStaafEigenschappen3D(Model& m, const PoissonRij& poisson, const OKKeuzes3D& k, const Instellingen& in,
                                 Shell& shell, std::vector<int>* getoond) {
  const int to = in.TaalOffset;
  // 1. Self weight and the axis of gravity.
  m.EigenGewichtBerekenen = k.eigenGewicht;
  // Any other character leaves the axis of gravity as it was.
  if (k.richting == 'X' || k.richting == 'Y' || k.richting == 'Z') m.ZwaartekrachtRichting = k.richting;
  // 2. G from E and ν; shear deformation when a shape factor is above 0.
  m.DwarskrachtVervorming3D = false;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& r = SERij3D(m, b);
    r[1] = r[0] / 2.0 / (PoissonVan(poisson, b) + 1.0);
    // The switch was turned off before the loop, so it ends up on only if at least one bar has a
    // shape factor above 0.
    if (r[8] > 0 || r[9] > 0) m.DwarskrachtVervorming3D = true;
  }
  // 3. The stress switch and the closing note.
  m.SpanningsBerekening3D = k.spanningen;
  std::vector<Sluitnoot> noten;
  if (m.StatischeBerekening3D) {
    // With both stresses and self weight on there is nothing to note. Stresses without self weight
    // gives 733, self weight without stresses 732, neither of them 734.
    const int noot = !k.spanningen && k.eigenGewicht   ? 732
                     : k.spanningen && !k.eigenGewicht ? 733
                     : !k.spanningen && !k.eigenGewicht ? 734
                                                        : 0;
    if (noot) noten.push_back({noot, T(to, noot), false});
  }
  // Called even without notes; outside a static calculation the list stays empty.
  ZegSluitnoten(noten, getoond, in.GeluidBoodschap, shell);
}
