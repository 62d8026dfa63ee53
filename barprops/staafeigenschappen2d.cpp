/*
 * Holds the logic behind the 2D bar-property tables: it maps table cells to model values, formats
 * and parses them, copies and restores them, and checks and stores the whole set on OK. Waarde is
 * the central step, turning a table, bar and column into a pointer into the model, and the write,
 * copy and restore functions go through it. OpenStaafEigenschappen2D fills missing rows and
 * defaults before editing. ControleerStaafEigenschappen2D must run before
 * OpslaanStaafEigenschappen2D, which refuses nothing itself. Bars count from 1, but the model's
 * arrays differ: some keep bar b at index b - 1, the prismatic flags at index b.
 */
#include "barprops/staafeigenschappen2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "barprops/eigenschappentabel.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tabelindex::Ix;

// SE holds the numeric properties of a bar by element number. Elements 1 and 2 have two readings:
// area and second moment for a prismatic bar, the heights at its two ends for a non-prismatic one.
std::vector<double>& SERijStaafeigenschappen2d(Model& m, int staaf) { return StaafRij(m.StEig.SE, staaf, AantalKolommenSE2D); }

double SEWaarde(const Model& m, int staaf, int k) { return StaafWaarde(m.StEig.SE, staaf, k); }

// The concrete row is 5 wide because its elements are addressed by column number 1 to 4; element 0
// is not used by the concrete table.
std::vector<double>& BetonRij(Model& m, int staaf) { return StaafRij(m.StEig.StaafGewapendbeton, staaf, 5); }

double BetonWaarde(const Model& m, int staaf, int k) { return StaafWaarde(m.StEig.StaafGewapendbeton, staaf, k); }

// Grows the table up to this bar when needed, so a reference or pointer obtained earlier can be
// invalid after a call for a higher bar. The bar number must be at least 1; it is not tested here.
TPlastischeScharnieren2D& Scharnier(Model& m, int staaf) {
  auto& p = m.StEig.PlastischeScharnieren2D;
  if (p.size() < Ix(staaf)) p.resize(Ix(staaf));
  return p[Ix(staaf - 1)];
}

// The reading counterpart of Scharnier: it leaves the model as it is and returns a copy, a default
// row when the bar is below 1 or has no row yet.
TPlastischeScharnieren2D ScharnierVan(const Model& m, int staaf) {
  const auto& p = m.StEig.PlastischeScharnieren2D;
  return staaf >= 1 && Ix(staaf - 1) < p.size() ? p[Ix(staaf - 1)] : TPlastischeScharnieren2D{};
}

// Columns 1 to 6 give the fields in table order. Column 0 and anything beyond 6 give nullptr, so a
// caller that takes a column from outside has to test the result.
double* ScharnierVeld(TPlastischeScharnieren2D& p, int kol) {
  switch (kol) {
    case 1: return &p.MPI;
    case 2: return &p.MPJ;
    case 3: return &p.NPI;
    case 4: return &p.NPJ;
    case 5: return &p.Alfa;
    case 6: return &p.Beta;
    default: return nullptr;
  }
}

// A bar without a row counts as not tension-only, which lets callers pass a bar number from
// another list, such as the bedding bars, without a range test.
bool IsDraad(const Model& m, int staaf) {
  const auto& d = m.StEig.Draad;
  return staaf >= 1 && Ix(staaf - 1) < d.size() && d[Ix(staaf - 1)].DraadVormigeStaaf;
}

// The SE element behind a stresses column, by layout; -1 for a column shown only.
int SpanningenElement(bool voorspan, int kol) {
  // With prestress, columns 4 and 5 have no element of their own: they show the width and height
  // worked out by VoorspanBreedteHoogte. Column 2, for example, gives element 8.
  if (voorspan) {
    static const int e[] = {-1, 11, 8, 9, -1, -1};
    return kol >= 0 && kol < 6 ? e[kol] : -1;
  }
  // The same column means something else here than with prestress: column 2 is element 5 in this
  // layout and element 8 in the other. That is why callers have to pass the mode of the model they
  // read.
  static const int e[] = {-1, 4, 5, 11, 8, 9};
  return kol >= 0 && kol < 6 ? e[kol] : -1;
}

// The model value behind a cell; nullptr for the description, the prismatic flag and
// cells shown only.
double* Waarde(Model& m, Tabel2D t, int staaf, int kol) {
  // The pointer leads into the model's own vectors, so use it before asking for another one. For
  // the hinge table merely asking can add rows. Whether a cell may be edited depends on the bar as
  // well and is for IsAlleenTonen2D to say.
  switch (t) {
    case Tabel2D::Algemeen: {
      // Indexed by column: 2 is element 3 (density), 3 is element 0 (E), 4 and 5 are elements 1
      // and 2, and 7 is element 10 (width). The -1 entries are the columns without a number behind
      // them.
      static const int e[] = {-1, -1, 3, 0, 1, 2, -1, 10};
      if (kol < 0 || kol > 7 || e[kol] < 0) return nullptr;
      return &SERijStaafeigenschappen2d(m, staaf)[Ix(e[kol])];
    }
    case Tabel2D::Spanningen: {
      const int e = SpanningenElement(IsVoorspanModus(m), kol);
      return e < 0 ? nullptr : &SERijStaafeigenschappen2d(m, staaf)[Ix(e)];
    }
    case Tabel2D::Dwarskracht:
      if (kol == 1) return &SERijStaafeigenschappen2d(m, staaf)[6];
      if (kol == 2) return &SERijStaafeigenschappen2d(m, staaf)[7];
      return nullptr;
    case Tabel2D::Wapening:
      return kol >= 1 && kol <= 4 ? &BetonRij(m, staaf)[Ix(kol)] : nullptr;
    case Tabel2D::Scharnieren:
      return ScharnierVeld(Scharnier(m, staaf), kol);
  }
  return nullptr;
}

using tekstkort::T;

// The bar number as the general, stresses, shear and concrete checks write it.
std::string Nr3(int staaf) { return StrInt(staaf, 3); }

// One error box of OK: the warning sound first when warning sounds are on.
void Fout(Shell& shell, const Instellingen& in, const std::string& tekst) {
  if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Fout(tekst);
}

}  // namespace

// The count includes column 0, so the value columns run from 1 to the count minus 1, as
// KopieerRij2D walks them.
int KolommenTabel2D(Tabel2D t) {
  switch (t) {
    case Tabel2D::Algemeen: return 8;
    case Tabel2D::Spanningen: return 6;
    case Tabel2D::Dwarskracht: return 3;
    case Tabel2D::Wapening: return 5;
    case Tabel2D::Scharnieren: return 7;
  }
  return 0;
}

// Both the availability constant and the model's flag must be true. A model that carries the flag
// while prestress is not available is therefore handled as an ordinary one throughout.
bool IsVoorspanModus(const Model& m) { return VoorspanningBeschikbaar && m.VoorspanningAanwezig; }

// True for a model without bars as well, since no bar contradicts it.
bool AlleStavenPrismatisch(const Model& m) {
  for (int b = 1; b <= m.AantalStaven; ++b)
    if (!IsPrismatisch(m, b)) return false;
  return true;
}

// Concrete data on a prismatic bar do not count, whatever its grade element says, so switching a
// bar to prismatic takes it out of the reinforcement checks even before its concrete values are
// cleared on saving.
bool HeeftWapening(const Model& m, int staaf) { return !IsPrismatisch(m, staaf) && BetonWaarde(m, staaf, 1) != 0.0; }

// Changes the model before anything is edited: short arrays are lengthened, and some missing
// values get a default. Values that are already there stay, apart from a design count below 2 and
// a width that is not above 0.
void OpenStaafEigenschappen2D(Model& m) {
  const int n = std::max(m.AantalStaven, 0);
  TStEig& s = m.StEig;
  // 1. The design list holds at least two entries.
  if (m.OntwerpOptie.Aantal < 2) m.OntwerpOptie.Aantal = 2;
  // 2. The arrays sized; a missing width is 1.0.
  if (s.STAAFTYPE.size() < Ix(n + 1)) s.STAAFTYPE.resize(Ix(n + 1));
  // This array is addressed by the bar number itself, so bar n needs n + 1 entries. New entries
  // are true: a bar without a flag starts as prismatic.
  if (s.PrismatischeStaaf.size() < Ix(n + 1)) s.PrismatischeStaaf.resize(Ix(n + 1), true);
  if (s.Draad.size() < Ix(n)) s.Draad.resize(Ix(n));
  if (s.WapeningsStaaf.size() < Ix(n + 1)) s.WapeningsStaaf.resize(Ix(n + 1), false);
  SERijStaafeigenschappen2d(m, n + 1);
  BetonRij(m, n + 1);
  for (int b = 1; b <= n; ++b) {
    auto& r = SERijStaafeigenschappen2d(m, b);
    // Written as a negated comparison so that a NaN is replaced as well as a zero or negative
    // width.
    if (!(r[10] > 0)) r[10] = 1.0;
  }
  // 3. Plastic capacities: a new table starts with forces 1e7 and exponents 1; a field that
  //    is 0 for every bar gets its default for all.
  auto& p = s.PlastischeScharnieren2D;
  // Runs for a wholly empty table. The moments stay at their initial value here and are left to
  // the loop below: if they are 0 for all bars they become 1e8, while the axial forces just set to
  // 1e7 are no longer 0 and keep that value.
  if (p.empty() && n > 0) {
    p.resize(Ix(n));
    for (auto& r : p) r.NPI = r.NPJ = 1.0e7, r.Alfa = r.Beta = 1.0;
  }
  if (p.size() < Ix(n)) p.resize(Ix(n));
  for (int kol = 1; kol <= 6 && n > 0; ++kol) {
    bool alleNul = true;
    // One bar with a value other than 0 is enough to keep the whole column as entered. The zeros
    // of the other bars then remain, and the check on OK refuses them if plastic hinges are
    // calculated.
    for (int b = 1; b <= n; ++b) alleNul = alleNul && *ScharnierVeld(p[Ix(b - 1)], kol) == 0.0;
    if (alleNul)
      for (int b = 1; b <= n; ++b) *ScharnierVeld(p[Ix(b - 1)], kol) = kol <= 4 ? 1.0e8 : 1.0;
  }
}

// Treats the bar as a rectangle with the same area and second moment: h = √(12I/A) and W = 2I/h.
// With A = 20000 and I = 66,666,667, h is 200 and W is 666,667, which equals bh²/6 for 100 × 200.
// Element 4 (top) and element 5 (bottom) get the same value, as the rectangle is symmetric.
void BepalenWeerstandsmoment(Model& m, int staaf, int element) {
  if (element != 4 && element != 5) return;
  auto& r = SERijStaafeigenschappen2d(m, staaf);
  // Only a modulus not entered (0) is derived; a negative one stays for OK to refuse.
  if (r[Ix(element)] != 0.0 || !IsPrismatisch(m, staaf)) return;
  const double A = r[1], I = r[2];
  double W = 0;
  // An area of 0 or a second moment of 0 gives no height, and the modulus then stays 0 instead of
  // dividing by zero.
  if (A > 0) {
    const double h = std::sqrt(std::fabs(12.0 * I / A));
    if (h > 0) W = 2.0 * I / h;
  }
  r[Ix(element)] = W;
}

// Sets the ratio Wpl/Wel in element 11. With prestress that element is the separate whole-number
// value of the first stresses column, so it must not be overwritten.
void BijwerkenWpWe2D(Model& m) {
  if (IsVoorspanModus(m)) return;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& r = SERijStaafeigenschappen2d(m, b);
    // A non-prismatic bar is a rectangle here, for which the ratio is bh²/4 divided by bh²/6, or
    // 1.5; an entered value is replaced. For a prismatic bar just a missing or negative ratio
    // becomes 1, and a value such as 0.8 stays for the check on OK to judge.
    if (!IsPrismatisch(m, b)) r[11] = 1.5;
    if (!(r[11] > 0)) r[11] = 1.0;
  }
}

// Returns width and height, with -1 for one that cannot be given. For a prismatic bar they follow
// from A = bh and I = bh³/12: A = 20000 and I = 66,666,667 give h = 200 and b = 100.
std::array<double, 2> VoorspanBreedteHoogte(const Model& m, int staaf) {
  const double v1 = SEWaarde(m, staaf, 1), v2 = SEWaarde(m, staaf, 2);
  if (IsPrismatisch(m, staaf)) {
    const double h = v1 != 0.0 ? std::sqrt(std::fabs(12.0 * v2 / v1)) : 0.0;
    return {h > 0 ? v1 / h : -1.0, h};
  }
  // Elements 1 and 2 are end heights here. A single height exists when they agree to within 1e-6;
  // a bar running from 300 to 500 gives -1, which CelTekst2D shows as a text.
  return {SEWaarde(m, staaf, 10), std::fabs(v1 - v2) < 1e-6 ? v1 : -1.0};
}

// Decides per bar and per mode which cells are locked. SchrijfCel2D, KopieerWaarde2D and
// KopieerKolom2D all ask it first, so a new locked cell has to be added here to be protected
// against typing and copying alike.
bool IsAlleenTonen2D(const Model& m, Tabel2D t, int staaf, int kol) {
  switch (t) {
    case Tabel2D::Algemeen:
      return kol == KolBreedte && IsPrismatisch(m, staaf);
    case Tabel2D::Spanningen:
      if (IsVoorspanModus(m)) return kol == 4 || kol == 5;
      if (IsPrismatisch(m, staaf)) return false;
      if (kol == 1 || kol == 2) return true;
      // The limit stresses of a reinforced bar are locked while reinforcement is calculated. The
      // check on OK skips the same bars, so the user is not asked for a value that cannot be
      // typed.
      return (kol == 4 || kol == 5) && m.WapeningsBerekening2D && HeeftWapening(m, staaf);
    case Tabel2D::Wapening:
      return IsPrismatisch(m, staaf);
    case Tabel2D::Scharnieren:
      return kol >= 3 && !m.NormaalkrachtAfhankelijkeScharnieren;
    case Tabel2D::Dwarskracht:
      return false;
  }
  return false;
}

// Cells that do not apply show text 747. The prismatic column gives an empty text here, because
// the table source supplies its tick itself.
std::string CelTekst2D(const Model& m, Tabel2D t, int staaf, int kol, int taalOffset) {
  const std::string nvt = T(taalOffset, 747);
  auto se = [&](int e) { return SEWaarde(m, staaf, e); };
  switch (t) {
    case Tabel2D::Algemeen:
      switch (kol) {
        case KolBeschrijving: {
          const auto& d = m.StEig.STAAFTYPE;
          return Ix(staaf - 1) < d.size() ? d[Ix(staaf - 1)] : std::string();
        }
        case KolDichtheid: return FormatFloat(Formaat000E00, se(3));
        case KolEModulus: return FormatFloat(Formaat000E00, se(0));
        case KolVi: return FormatFloat(Formaat0000E00, se(1));
        case KolVj: return FormatFloat(Formaat0000E00, se(2));
        case KolBreedte: return IsPrismatisch(m, staaf) ? nvt : FormatFloat(Formaat000E00, se(10));
        default: return {};
      }
    case Tabel2D::Spanningen:
      // This branch must come before the test for locked cells below: with prestress, columns 4
      // and 5 are locked too, yet they show a calculated width and height and not the text for
      // "does not apply".
      if (IsVoorspanModus(m)) {
        if (kol == 1) return StrFixed(se(11), 3, 0);
        if (kol == 2 || kol == 3) return StrFixed(se(kol == 2 ? 8 : 9), 6, 2);
        if (kol == 4 || kol == 5) {
          const double v = VoorspanBreedteHoogte(m, staaf)[Ix(kol - 4)];
          return kol == 5 && v == -1.0 ? T(taalOffset, 5115) : FormatFloat(Formaat000E00, v);
        }
        return {};
      }
      if (IsAlleenTonen2D(m, t, staaf, kol)) return nvt;
      switch (kol) {
        case 1: return FormatFloat(Formaat0000E00, se(4));
        case 2: return FormatFloat(Formaat0000E00, se(5));
        case 3: return StrFixed(se(11), 6, 3);
        case 4:
        case 5: {
          const double v = se(kol == 4 ? 8 : 9);
          // The limit stresses have two notations: two decimals for a prismatic bar, an exponent
          // for the others.
          return IsPrismatisch(m, staaf) ? StrFixed(v, 6, 2) : FormatFloat(Formaat00E00, v);
        }
        default: return {};
      }
    case Tabel2D::Dwarskracht:
      return kol == 1 || kol == 2 ? StrFixed(se(kol == 1 ? 6 : 7), 5, 3) : std::string();
    case Tabel2D::Wapening:
      if (IsPrismatisch(m, staaf)) return nvt;
      switch (kol) {
        case 1: return StrFixed(BetonWaarde(m, staaf, 1), 3, 0);
        case 2: return StrFixed(BetonWaarde(m, staaf, 2), 4, 0);
        case 3:
        case 4: return StrFixed(BetonWaarde(m, staaf, kol), 6, 4);
        default: return {};
      }
    case Tabel2D::Scharnieren: {
      // Works on a copy because ScharnierVeld takes a changeable row while the model is const
      // here. Locked hinge columns still show their stored value, unlike the locked cells of the
      // stresses table.
      TPlastischeScharnieren2D p = ScharnierVan(m, staaf);
      const double* v = ScharnierVeld(p, kol);
      if (!v) return {};
      return FormatFloat(kol <= 4 ? Formaat00000E00 : Formaat00E00, *v);
    }
  }
  return {};
}

// Returns true when the text was stored. A locked cell, a bar out of range or a text that is not a
// number leaves the model unchanged; what was wrong with the text is worded by CelFout2D. Whether
// the number is acceptable, for instance a negative density, is not judged until OK.
bool SchrijfCel2D(Model& m, Tabel2D t, int staaf, int kol, const std::string& tekst) {
  if (staaf < 1 || staaf > m.AantalStaven || IsAlleenTonen2D(m, t, staaf, kol)) return false;
  if (t == Tabel2D::Algemeen && kol == KolBeschrijving) {
    auto& d = m.StEig.STAAFTYPE;
    if (d.size() < Ix(staaf)) d.resize(Ix(staaf));
    d[Ix(staaf - 1)] = tekst;
    return true;
  }
  double v = 0;
  if (!LeesGetalCel(tekst, v)) return false;
  double* doel = Waarde(m, t, staaf, kol);
  if (!doel) return false;
  *doel = v;
  return true;
}

// An empty result means the text can be stored as far as its notation goes. It reads the text with
// the same LeesGetalCel as SchrijfCel2D, so that the two agree on what a number is.
std::string CelFout2D(Tabel2D t, int staaf, int kol, const std::string& kop, const std::string& tekst,
                      int taalOffset) {
  if (t == Tabel2D::Algemeen && kol == KolBeschrijving) return {};
  double v = 0;
  if (LeesGetalCel(tekst, v)) return {};
  return CelFoutTekst(taalOffset, false, staaf, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

// Copying onto the same bar or a bar out of range does nothing. A cell locked for either bar
// blocks the copy: a prismatic bar's width, for example, is neither taken nor overwritten.
void KopieerWaarde2D(Model& m, Tabel2D t, int kol, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven || bron == doel) return;
  if (t == Tabel2D::Algemeen && kol == KolBeschrijving) {
    auto& d = m.StEig.STAAFTYPE;
    // Lengthened for the higher of the two bars first, so that both elements exist before one is
    // assigned to the other.
    if (d.size() < Ix(std::max(bron, doel))) d.resize(Ix(std::max(bron, doel)));
    d[Ix(doel - 1)] = d[Ix(bron - 1)];
    return;
  }
  if (t == Tabel2D::Algemeen && kol == KolPrismatisch) {
    // The flag goes through ZetPrismatisch2D and not straight into the array, so that the target
    // bar also gets a width if it has none.
    ZetPrismatisch2D(m, doel, IsPrismatisch(m, bron));
    return;
  }
  if (IsAlleenTonen2D(m, t, bron, kol) || IsAlleenTonen2D(m, t, doel, kol)) return;
  const double* van = Waarde(m, t, bron, kol);
  if (!van) return;
  // The number is taken out before the second pointer is asked for. Waarde may lengthen the hinge
  // table for the target bar, which would leave the first pointer invalid.
  const double v = *van;
  if (double* naar = Waarde(m, t, doel, kol)) *naar = v;
}

// Copies one cell from `kopie` to `m`. The table source also calls it with the two models
// exchanged, to bring its copy up to date. `kopie` is not const because Waarde may add missing
// rows to it.
void HerstelWaarde2D(Model& m, Model& kopie, Tabel2D t, int staaf, int kol) {
  if (staaf < 1 || staaf > m.AantalStaven) return;
  if (t == Tabel2D::Algemeen && kol == KolBeschrijving) {
    auto& d = m.StEig.STAAFTYPE;
    if (d.size() < Ix(staaf)) d.resize(Ix(staaf));
    const auto& k = kopie.StEig.STAAFTYPE;
    d[Ix(staaf - 1)] = Ix(staaf - 1) < k.size() ? k[Ix(staaf - 1)] : std::string();
    return;
  }
  // Each model is asked with its own mode, so both must have the same prestress flag for a
  // stresses column to mean the same element on either side. Onthoud copies that flag for this
  // reason.
  const double* van = Waarde(kopie, t, staaf, kol);
  double* naar = Waarde(m, t, staaf, kol);
  if (van && naar) *naar = *van;
}

// Gives each obstacle as a text number with the page where it can be solved, and collects all of
// them rather than stopping at the first. With the design option off the list is empty.
std::vector<std::pair<int, int>> OntwerpOptieVertrekFouten2D(const Model& m) {
  std::vector<std::pair<int, int>> fouten;
  const TOntwerpOptie& o = m.OntwerpOptie;
  if (!o.Ingeschakeld) return fouten;
  // The design list is read from row 1, not row 0, and its first value must be above 0. The size
  // is tested first so that a short list counts as empty.
  if (!(o.Eigenschappen2D.size() > 1 && o.Eigenschappen2D[1][0] > 0)) fouten.push_back({888, PaginaOntwerplijst});
  if (DraadStavenAanwezig(m)) fouten.push_back({889, PaginaDraad});
  if (m.PlastischeScharnierenBerekenen) fouten.push_back({890, PaginaScharnieren});
  return fouten;
}

// Copies between two neighbouring columns of one bar, in either direction, provided they form a
// pair: the top and bottom moduli, concrete columns 3 and 4, or the two ends of a plastic moment
// or force. From 2 to 3 in the hinge table gives a left column of 2, which is no pair, so nothing
// is copied.
bool KopieerKolom2D(Model& m, Tabel2D t, int staaf, int van, int naar) {
  if (staaf < 1 || staaf > m.AantalStaven || std::abs(van - naar) != 1) return false;
  const int links = std::min(van, naar);
  bool paar = false;
  switch (t) {
    case Tabel2D::Spanningen: paar = links == 1 && !IsVoorspanModus(m); break;
    case Tabel2D::Wapening: paar = links == 3; break;
    case Tabel2D::Scharnieren: paar = links == 1 || links == 3; break;
    default: break;
  }
  if (!paar || IsAlleenTonen2D(m, t, staaf, van) || IsAlleenTonen2D(m, t, staaf, naar)) return false;
  const double* bron = Waarde(m, t, staaf, van);
  if (!bron) return false;
  const double v = *bron;
  double* doel = Waarde(m, t, staaf, naar);
  if (!doel) return false;
  *doel = v;
  return true;
}

// Follows a column copy in the moduli. If the copied value was 0, the modulus is derived again
// from A and I, as for a modulus that was not entered. The result tells whether the cell changed,
// and so whether its text is out of date.
bool NaKolomKopie2D(Model& m, Tabel2D t, int staaf, int kol) {
  if (t != Tabel2D::Spanningen || IsVoorspanModus(m) || (kol != 1 && kol != 2)) return false;
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  const int e = kol == 1 ? 4 : 5;
  const double voor = SEWaarde(m, staaf, e);
  BepalenWeerstandsmoment(m, staaf, e);
  return SEWaarde(m, staaf, e) != voor;
}

namespace {

// Ties one table to the general table interface. It adds the tick column and a remembered copy of
// the values; the rest is passed on to the functions of this unit with the table filled in.
class Tabel2DBron : public EigenschappenTabel {
 public:
  explicit Tabel2DBron(Tabel2D t) : t_(t) {}
  int Kolommen() const override { return KolommenTabel2D(t_); }
  std::string_view Tekens(int kol) const override {
    return t_ == Tabel2D::Algemeen && (kol == KolBeschrijving || kol == KolPrismatisch) ? std::string_view()
                                                                                         : TekensGetalMetSpatie;
  }
  bool IsVinkKolom(int kol) const override { return t_ == Tabel2D::Algemeen && kol == KolPrismatisch; }
  bool RijSlepen() const override { return t_ != Tabel2D::Wapening; }
  // The tick column is given as "1" or "0" and has to be caught before CelTekst2D, which has no
  // text for it.
  std::string CelTekst(const Model& m, int staaf, int kol, int taalOffset) const override {
    if (IsVinkKolom(kol)) return IsPrismatisch(m, staaf) ? "1" : "0";
    return CelTekst2D(m, t_, staaf, kol, taalOffset);
  }
  bool IsAlleenTonen(const Model& m, int staaf, int kol) const override { return IsAlleenTonen2D(m, t_, staaf, kol); }
  bool SchrijfCel(Model& m, int staaf, int kol, const std::string& tekst) override {
    return SchrijfCel2D(m, t_, staaf, kol, tekst);
  }
  std::string CelFout(int staaf, int kol, const std::string& kop, const std::string& tekst,
                      int taalOffset) const override {
    return CelFout2D(t_, staaf, kol, kop, tekst, taalOffset);
  }
  void KopieerWaarde(Model& m, int kol, int bron, int doel) override { KopieerWaarde2D(m, t_, kol, bron, doel); }
  void KopieerRij(Model& m, int bron, int doel) override { KopieerRij2D(m, t_, bron, doel); }
  bool KopieerKolomWaarde(Model& m, int staaf, int van, int naar) override { return KopieerKolom2D(m, t_, staaf, van, naar); }
  bool NaKolomKopie(Model& m, int staaf, int kol) override { return NaKolomKopie2D(m, t_, staaf, kol); }
  // Copies the arrays behind the cells and the flags that decide their meaning, not the whole
  // model. A value reached through Waarde from any other array would have to be added here, or
  // restoring it would bring back a default.
  void Onthoud(const Model& m) override {
    kopie_.AantalStaven = m.AantalStaven;
    kopie_.StEig.SE = m.StEig.SE;
    kopie_.StEig.STAAFTYPE = m.StEig.STAAFTYPE;
    kopie_.StEig.StaafGewapendbeton = m.StEig.StaafGewapendbeton;
    kopie_.StEig.PlastischeScharnieren2D = m.StEig.PlastischeScharnieren2D;
    kopie_.StEig.PrismatischeStaaf = m.StEig.PrismatischeStaaf;
    kopie_.VoorspanningAanwezig = m.VoorspanningAanwezig;
    kopie_.NormaalkrachtAfhankelijkeScharnieren = m.NormaalkrachtAfhankelijkeScharnieren;
    kopie_.WapeningsBerekening2D = m.WapeningsBerekening2D;
  }
  void HerstelWaarde(Model& m, int staaf, int kol) override { HerstelWaarde2D(m, kopie_, t_, staaf, kol); }
  // The same function with source and target exchanged: the current cell goes into the copy, and
  // the other remembered cells keep their older values.
  void OnthoudWaarde(Model& m, int staaf, int kol) override { HerstelWaarde2D(kopie_, m, t_, staaf, kol); }

 private:
  Tabel2D t_;
  Model kopie_;
};

}  // namespace

std::unique_ptr<EigenschappenTabel> MaakTabel2D(Tabel2D t) { return std::make_unique<Tabel2DBron>(t); }

// For the general table this copies far more than the visible row: the stresses and concrete
// values go along, since they belong to the same section. For the other tables it copies column by
// column, and locked cells are passed over.
void KopieerRij2D(Model& m, Tabel2D t, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven || bron == doel) return;
  if (t != Tabel2D::Algemeen) {
    for (int k = 1; k < KolommenTabel2D(t); ++k) KopieerWaarde2D(m, t, k, bron, doel);
    return;
  }
  // The whole section of the bar: general row, flag and width, stresses and concrete.
  auto& d = m.StEig.STAAFTYPE;
  if (d.size() < Ix(std::max(bron, doel))) d.resize(Ix(std::max(bron, doel)));
  d[Ix(doel - 1)] = d[Ix(bron - 1)];
  // The flags need one entry more than the descriptions, because they are addressed by the bar
  // number and not by the number minus 1.
  if (m.StEig.PrismatischeStaaf.size() < Ix(std::max(bron, doel) + 1))
    m.StEig.PrismatischeStaaf.resize(Ix(std::max(bron, doel) + 1), true);
  m.StEig.PrismatischeStaaf[Ix(doel)] = IsPrismatisch(m, bron);
  // Elements 6 and 7, the values of the shear table, are not in this list. The row of each bar is
  // asked for anew at every step and the number held in between, so no reference has to survive a
  // second call.
  for (int e : {3, 0, 1, 2, 10, 4, 5, 11, 8, 9}) {
    const double v = SERijStaafeigenschappen2d(m, bron)[Ix(e)];
    SERijStaafeigenschappen2d(m, doel)[Ix(e)] = v;
  }
  for (int e = 1; e <= 4; ++e) {
    const double v = BetonRij(m, bron)[Ix(e)];
    BetonRij(m, doel)[Ix(e)] = v;
  }
  AanpassenStaafArrays(m, bron, doel);
}

// Elements 1 and 2 keep their numbers although their meaning changes with the flag: an area of
// 20000 is read as an end height of 20000 once the bar is no longer prismatic, until the user
// enters another.
void ZetPrismatisch2D(Model& m, int staaf, bool prismatisch) {
  if (staaf < 1 || staaf > m.AantalStaven) return;
  auto& p = m.StEig.PrismatischeStaaf;
  if (p.size() < Ix(staaf + 1)) p.resize(Ix(staaf + 1), true);
  p[Ix(staaf)] = prismatisch;
  auto& r = SERijStaafeigenschappen2d(m, staaf);
  // A non-prismatic bar needs a width, and OK refuses one of 0. A width entered earlier is kept.
  if (!prismatisch && r[10] == 0.0) r[10] = 1.0;
}

// Makes a bar tension-only or ordinary again and adjusts its end stiffnesses with it. `eerder`
// holds the stiffnesses from before the tick and must be the same map for ticking and unticking.
// Elements 0 and 2 of the connection are changed; 1 and 3 stay.
void ZetDraadStaaf2D(Model& m, int staaf, bool draad, EerdereStijfheden& eerder, bool eindenHouden) {
  if (staaf < 1 || staaf > m.AantalStaven) return;
  auto& d = m.StEig.Draad;
  if (d.size() < Ix(staaf)) d.resize(Ix(staaf));
  // Nothing happens when the flag already has the wanted value. Without this test, unticking an
  // ordinary bar would overwrite its end stiffnesses.
  if (d[Ix(staaf - 1)].DraadVormigeStaaf == draad) return;
  d[Ix(staaf - 1)].DraadVormigeStaaf = draad;
  auto& a = m.StaafAansluitingen;
  if (a.size() < Ix(staaf)) {
    // Bars without connection data are filled in as rigid at all four places, so that the
    // lengthening itself does not bring hinges into the model.
    TStaafAansluitingen star;
    star.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    a.resize(Ix(staaf), star);
  }
  auto& s = a[Ix(staaf - 1)].AanSluitStijfheid;
  if (draad) {
    // 1. Hinged at both ends; the stiffnesses before are kept for unticking.
    if (!eerder.count(staaf)) eerder[staaf] = {s[0], s[2]};
    s[0] = s[2] = 0.0;
  } else if (eindenHouden) {
    // 2. The ends stay as they are (the user keeps the hinges).
    eerder.erase(staaf);
  } else {
    // 3. The bar's own stiffnesses come back; rigid when they are not known.
    const auto it = eerder.find(staaf);
    // For example, a bar with 5000 and a rigid end is ticked and gets 0 and 0; unticking returns
    // 5000 and rigid. A bar that was already tension-only when the map was started has no entry
    // and becomes rigid at both ends.
    const std::array<double, 2> terug = it != eerder.end() ? it->second : std::array<double, 2>{VrijeWaarde, VrijeWaarde};
    s[0] = terug[0];
    s[2] = terug[1];
    if (it != eerder.end()) eerder.erase(it);
  }
}

// Predicts step 3 of ZetDraadStaaf2D: true when unticking would turn an end that is not rigid into
// a rigid one because no earlier stiffness is known. It changes nothing, so it can be asked before
// the user decides.
bool DraadUitMaaktEindStar2D(const Model& m, int staaf, const EerdereStijfheden& eerder) {
  if (staaf < 1 || staaf > m.AantalStaven || eerder.count(staaf)) return false;
  const auto& d = m.StEig.Draad;
  if (Ix(staaf - 1) >= d.size() || !d[Ix(staaf - 1)].DraadVormigeStaaf) return false;
  const auto& a = m.StaafAansluitingen;
  // Without a connection row the ends count as rigid already, as ZetDraadStaaf2D would fill them
  // in, so unticking changes nothing there.
  if (Ix(staaf - 1) >= a.size()) return false;
  const auto& s = a[Ix(staaf - 1)].AanSluitStijfheid;
  return !(s[0] >= StijfGrens) || !(s[2] >= StijfGrens);
}

// The order of the tests matters. ZetControleWijze2D sets the elastic flag for Eurocode 5 and
// prestress as well, so testing that flag first would report both as item 0.
int ControleWijzeItem(const Model& m) {
  if (IsVoorspanModus(m)) return 3;
  if (m.SpanningsControleEC5) return 2;
  return m.SpanningsControleElastisch ? 0 : 1;
}

// Sets the three flags together so that ControleWijzeItem reads the same item back. An item
// outside 0 to 3, or prestress when it is not available, leaves the model unchanged.
void ZetControleWijze2D(Model& m, int item) {
  switch (item) {
    case 0:
      m.SpanningsControleElastisch = true, m.SpanningsControleEC5 = false, m.VoorspanningAanwezig = false;
      break;
    case 1:
      m.SpanningsControleElastisch = false, m.SpanningsControleEC5 = false, m.VoorspanningAanwezig = false;
      break;
    case 2:
      m.SpanningsControleElastisch = true, m.SpanningsControleEC5 = true, m.VoorspanningAanwezig = false;
      break;
    case 3:
      if (!VoorspanningBeschikbaar) return;
      m.SpanningsControleElastisch = true, m.SpanningsControleEC5 = false, m.VoorspanningAanwezig = true;
      // Reinforcement is switched off with prestress. Going back to another way of checking does
      // not switch it on again.
      m.WapeningsBerekening2D = false;
      break;
    default:
      break;
  }
}

// Each way of checking has its own buckling flag, so a tick set for one way is still there after
// switching to another and back. Prestress has none and gives false.
bool KnikVinkje2D(const Model& m) {
  switch (ControleWijzeItem(m)) {
    case 0: return m.KnikControleElastisch;
    case 1: return m.KnikControleEC3;
    case 2: return m.KnikControleEC5;
    default: return false;
  }
}

void ZetKnikVinkje2D(Model& m, bool aan) {
  switch (ControleWijzeItem(m)) {
    case 0: m.KnikControleElastisch = aan; break;
    case 1: m.KnikControleEC3 = aan; break;
    case 2: m.KnikControleEC5 = aan; break;
    default: break;
  }
}

// Returns three parts: whether stresses are calculated, the way of checking, and whether buckling
// is checked. Without the stress calculation the last two are empty.
std::array<std::string, 3> StatusRegel2D(const Model& m, int taalOffset) {
  if (!m.SpanningsBerekening2D) return {T(taalOffset, 4490), "", ""};
  const int item = ControleWijzeItem(m);
  if (item == 3) return {T(taalOffset, 4489), T(taalOffset, 5231), T(taalOffset, 5232)};
  std::string modus = T(taalOffset, item == 0 ? 841 : item == 1 ? 842 : 843);
  if (m.WapeningsBerekening2D) modus += " - " + T(taalOffset, 4493);
  return {T(taalOffset, 4489), modus, T(taalOffset, KnikVinkje2D(m) ? 4491 : 4492)};
}

void ZetPlastischeScharnieren2D(Model& m, bool aan) { m.PlastischeScharnierenBerekenen = aan; }

// The values are matched to the struct by position, not by name. Another order of its members
// would silently exchange switches, as nearly all of them are of the same type.
Schakelaars2D LeesSchakelaars2D(const Model& m) {
  return {m.SpanningsBerekening2D,      m.SpanningsControleElastisch,           m.SpanningsControleEC5,
          m.VoorspanningAanwezig,       m.WapeningsBerekening2D,                m.KnikControleElastisch,
          m.KnikControleEC3,            m.KnikControleEC5,                      m.MomentVerschuiving2D,
          m.MateriaalfactorenEurocode,  m.PlastischeScharnierenBerekenen,       m.NormaalkrachtAfhankelijkeScharnieren,
          m.AlleenPlastischeAansluitingen, m.OntwerpOptie.Aantal};
}

// Must cover the same switches as LeesSchakelaars2D: one that is missing on either side would keep
// its changed value. It restores switches and the design count, not the values of the bars.
void HerstelSchakelaars2D(Model& m, const Schakelaars2D& s) {
  m.SpanningsBerekening2D = s.SpanningsBerekening2D;
  m.SpanningsControleElastisch = s.SpanningsControleElastisch;
  m.SpanningsControleEC5 = s.SpanningsControleEC5;
  m.VoorspanningAanwezig = s.VoorspanningAanwezig;
  m.WapeningsBerekening2D = s.WapeningsBerekening2D;
  m.KnikControleElastisch = s.KnikControleElastisch;
  m.KnikControleEC3 = s.KnikControleEC3;
  m.KnikControleEC5 = s.KnikControleEC5;
  m.MomentVerschuiving2D = s.MomentVerschuiving2D;
  m.MateriaalfactorenEurocode = s.MateriaalfactorenEurocode;
  m.PlastischeScharnierenBerekenen = s.PlastischeScharnierenBerekenen;
  m.NormaalkrachtAfhankelijkeScharnieren = s.NormaalkrachtAfhankelijkeScharnieren;
  m.AlleenPlastischeAansluitingen = s.AlleenPlastischeAansluitingen;
  m.OntwerpOptie.Aantal = s.OntwerpLijstAantal;
}

// Goes through the checks in a fixed order and stops at the first group with an error, reporting
// its page. `alleen` limits most checks per bar to the given numbers; nullptr means all bars. It
// also changes the model: missing moduli are filled in and reinforcement may be switched off, even
// when a later check refuses.
OKUitkomst2D ControleerStaafEigenschappen2D(Model& m, bool eigenGewicht, const Instellingen& in, Shell& shell,
                                            const std::set<int>* alleen) {
  const int to = in.TaalOffset;
  const int n = m.AantalStaven;
  const auto telt = [alleen](int b) { return !alleen || alleen->count(b) > 0; };
  OKUitkomst2D u;
  // Shows the message at once and marks the result. If a second error follows, the page of the
  // last one remains.
  auto fout = [&](int pagina, const std::string& tekst) {
    u.fout = true;
    u.pagina = pagina;
    Fout(shell, in, tekst);
  };
  const bool voorspan = IsVoorspanModus(m);
  // Prestress has the elastic flag set too, so it counts as elastic here and escapes the
  // requirement of SI units in step 2. The code therefore tests `voorspan` separately where
  // prestress differs.
  const bool elastisch = m.SpanningsControleElastisch && !m.SpanningsControleEC5;
  const bool ec3 = !m.SpanningsControleElastisch && !m.SpanningsControleEC5;
  const bool ec5 = m.SpanningsControleEC5;
  const bool statisch = m.StatischeBerekening;
  const bool spanningen = m.SpanningsBerekening2D;
  auto se = [&](int b, int e) { return SEWaarde(m, b, e); };

  // 1. The missing section moduli of prismatic bars are derived, as the stresses page does;
  //    with every bar prismatic there is nothing to reinforce.
  if (!voorspan)
    for (int b = 1; b <= n; ++b) {
      if (!telt(b)) continue;
      BepalenWeerstandsmoment(m, b, 4);
      BepalenWeerstandsmoment(m, b, 5);
    }
  if (AlleStavenPrismatisch(m)) m.WapeningsBerekening2D = false;

  // 2. The Eurocodes need SI units (when their checks run: with the stresses).
  if (spanningen && !elastisch && m.Eenheden[0] != 1) {
    fout(PaginaSpanningen, T(to, 4153));
    return u;
  }

  // 3. General table. A zero density with self weight asks; Yes asks no more for the bars
  //    that follow, No marks the error and the bar's other checks go on.
  bool dichtheidGevraagd = false;
  for (int b = 1; b <= n && !u.fout; ++b) {
    if (!telt(b)) continue;
    // The flag also picks the wording, since elements 1 and 2 are an area and a second moment for
    // a prismatic bar and heights for another. The comparisons are negated so that a NaN is
    // refused along with 0.
    const bool prism = IsPrismatisch(m, b);
    const std::string nr = Nr3(b);
    if (se(b, 3) < 0) {
      fout(PaginaAlgemeen, T(to, 652) + nr + T(to, 439));
      break;
    }
    if (se(b, 3) == 0.0 && eigenGewicht && !dichtheidGevraagd) {
      if (shell.VraagJaNee(T(to, 653) + nr + T(to, 654), BoxSoort::Waarschuwing)) {
        dichtheidGevraagd = true;
      } else {
        u.fout = true;
        u.pagina = PaginaAlgemeen;
      }
    }
    if (!(se(b, 0) > 0)) {
      fout(PaginaAlgemeen, T(to, 655) + nr + T(to, 656));
    } else if (!(se(b, 1) > 0)) {
      fout(PaginaAlgemeen, T(to, prism ? 657 : 658) + nr + T(to, 656));
    } else if (!(se(b, 2) > 0)) {
      fout(PaginaAlgemeen, T(to, prism ? 659 : 660) + nr + T(to, 656));
    } else if (!prism && !(se(b, 10) > 0)) {
      fout(PaginaAlgemeen, T(to, 661) + nr + T(to, 656));
    }
  }
  if (u.fout) return u;

  // 4. Stresses table (static calculation only).
  if (statisch) {
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      const bool prism = IsPrismatisch(m, b);
      const std::string nr = Nr3(b);
      // Holds when reinforcement is calculated and this bar has it. Such a bar needs no limit
      // stresses, and its cells for them are locked.
      const bool gewapend = m.WapeningsBerekening2D && HeeftWapening(m, b);
      // One chain, so each bar gets at most one message. A modulus of 0 passes with prestress or
      // without the stress calculation; a negative one does not. Tension must be above 0 and
      // compression below 0. The last two tests matter when plastic hinges are calculated: the
      // stricter ones above are then skipped, but the design option still needs limits other than
      // 0.
      if ((prism || voorspan) && se(b, 4) < 0)
        fout(PaginaSpanningen, T(to, 662) + nr + T(to, 663));
      else if (spanningen && !voorspan && prism && !(se(b, 4) > 0))
        fout(PaginaSpanningen, T(to, 662) + nr + T(to, 664));
      else if ((prism || voorspan) && se(b, 5) < 0)
        fout(PaginaSpanningen, T(to, 665) + nr + T(to, 663));
      else if (spanningen && !voorspan && prism && !(se(b, 5) > 0))
        fout(PaginaSpanningen, T(to, 665) + nr + T(to, 664));
      else if (voorspan && !(se(b, 11) > 0))
        fout(PaginaSpanningen, T(to, 4958) + nr + T(to, 656));
      else if (!m.SpanningsControleElastisch && !voorspan && se(b, 11) < 1)
        fout(PaginaSpanningen, T(to, 666) + nr + T(to, 667));
      else if (spanningen && !m.PlastischeScharnierenBerekenen && !voorspan && !gewapend && !(se(b, 8) > 0))
        fout(PaginaSpanningen, T(to, 668) + nr + T(to, 669));
      else if (spanningen && !m.PlastischeScharnierenBerekenen && !voorspan && !gewapend && !(se(b, 9) < 0))
        fout(PaginaSpanningen, T(to, 670) + nr + T(to, 671));
      else if (spanningen && m.OntwerpOptie.Ingeschakeld && !voorspan && !gewapend && se(b, 8) == 0.0)
        fout(PaginaSpanningen, T(to, 668) + nr + T(to, 673));
      else if (spanningen && m.OntwerpOptie.Ingeschakeld && !voorspan && !gewapend && se(b, 9) == 0.0)
        fout(PaginaSpanningen, T(to, 670) + nr + T(to, 673));
    }
    if (u.fout) return u;
    // 5. The design option needs a bar to adjust.
    if (spanningen && m.OntwerpOptie.Ingeschakeld) {
      bool een = false;
      const auto& a = m.StEig.AanTePassenBijOntwerpoptie;
      // These flags are addressed by the bar number itself. The whole model is searched, also when
      // `alleen` is given, because one bar to adjust anywhere is enough.
      for (int b = 1; b <= n; ++b) een = een || (Ix(b) < a.size() && a[Ix(b)]);
      if (!een) {
        fout(PaginaOntwerplijst, T(to, 675));
        return u;
      }
    }
    // 6. Shear deformation.
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      const std::string nr = Nr3(b);
      // Element 6 must not be negative and element 7 has to lie from 0 to 0.5, both ends included.
      if (se(b, 6) < 0)
        fout(PaginaDwarskracht, T(to, 676) + nr + T(to, 663));
      else if (se(b, 7) < 0)
        fout(PaginaDwarskracht, T(to, 677) + nr + T(to, 663));
      else if (se(b, 7) > 0.5)
        fout(PaginaDwarskracht, T(to, 677) + nr + T(to, 678));
    }
    if (u.fout) return u;
    // 7. Reinforced concrete: the non-prismatic bars with a concrete grade.
    if (m.WapeningsBerekening2D) {
      for (int b = 1; b <= n && !u.fout; ++b) {
        if (!telt(b)) continue;
        // A bar without a concrete grade is not a reinforced bar, so its other concrete values may
        // stay empty.
        if (IsPrismatisch(m, b) || !(BetonWaarde(m, b, 1) > 0)) continue;
        const std::string nr = Nr3(b);
        if (!(BetonWaarde(m, b, 2) > 0))
          fout(PaginaWapening, T(to, 680) + nr + T(to, 663));
        else if (!(BetonWaarde(m, b, 3) > 0))
          fout(PaginaWapening, T(to, 681) + nr + T(to, 656));
        else if (!(BetonWaarde(m, b, 4) > 0))
          fout(PaginaWapening, T(to, 682) + nr + T(to, 656));
      }
      if (u.fout) return u;
    }
  }

  // 8. Plastic capacities.
  if (m.PlastischeScharnierenBerekenen) {
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      const TPlastischeScharnieren2D p = ScharnierVan(m, b);
      const std::string nr = std::to_string(b);
      if (p.MPI == 0.0)
        fout(PaginaScharnieren, T(to, 683) + nr + T(to, 684));
      else if (p.MPJ == 0.0)
        fout(PaginaScharnieren, T(to, 683) + nr + T(to, 685));
      else if (m.NormaalkrachtAfhankelijkeScharnieren) {
        // The axial forces and the exponents are checked just when the hinges depend on the axial
        // force. Otherwise their columns are locked and the user could not correct them.
        if (p.NPI == 0.0)
          fout(PaginaScharnieren, T(to, 686) + nr + T(to, 684));
        else if (p.NPJ == 0.0)
          fout(PaginaScharnieren, T(to, 686) + nr + T(to, 685));
        else if (!(p.Alfa >= 1))
          fout(PaginaScharnieren, T(to, 687) + nr + T(to, 688));
        else if (!(p.Beta >= 0 && p.Beta <= 1))
          fout(PaginaScharnieren, T(to, 689) + nr + T(to, 690));
      }
    }
    if (u.fout) return u;
  }

  // 9. Tension-only bars: not with influence lines, natural frequencies or bedding.
  if (DraadStavenAanwezig(m)) {
    // Influence lines and a calculation that is not static each get their own message, so both can
    // appear before the return.
    if (m.AantalInvloedslijnen != 0) fout(PaginaDraad, T(to, 691));
    if (!statisch) fout(PaginaDraad, T(to, 692));
    if (u.fout) return u;
  }
  // Bounded by both the count and the list's length, in case the two differ. The bedding bars are
  // looked at regardless of `alleen`.
  for (int k = 0; k < m.AantalBeddingStaven && Ix(k) < m.Bedding.BeddingStaafNr.size(); ++k) {
    const int b = m.Bedding.BeddingStaafNr[Ix(k)];
    if (IsDraad(m, b)) {
      fout(PaginaDraad, T(to, 347) + std::to_string(b) + T(to, 693));
      return u;
    }
  }

  // 10. Plastic hinges go neither with Euler buckling checks nor with Eurocode 3 checks;
  //     checks that are switched off with the stress calculation block nothing (the
  //     greyed way of check may still stand on Eurocode 3).
  if (m.PlastischeScharnierenBerekenen && m.SpanningsBerekening2D && m.KnikControleElastisch) {
    fout(PaginaScharnieren, T(to, 694));
    return u;
  }
  if (m.PlastischeScharnierenBerekenen && m.SpanningsBerekening2D && !m.SpanningsControleElastisch) {
    fout(PaginaScharnieren, T(to, 695));
    return u;
  }

  // 11. Notes on reinforcement (information, no sound), said when the OK passes.
  if (m.WapeningsBerekening2D) u.noten.push_back({696, T(to, 696), false});
  bool ongebruikteWapening = false;
  int draadEnWapening = 0;
  for (int b = 1; b <= n; ++b) {
    if (!telt(b)) continue;
    // Looks for concrete data that will not be used because the reinforcement calculation is off.
    // Neither this nor the case below is an error, so both end up as notes.
    ongebruikteWapening = ongebruikteWapening || (!m.WapeningsBerekening2D && HeeftWapening(m, b));
    // Keeps the highest bar number that is both tension-only and reinforced, so the note names one
    // bar even when there are several.
    if (HeeftWapening(m, b) && IsDraad(m, b)) draadEnWapening = b;
  }
  if (ongebruikteWapening) u.noten.push_back({697, T(to, 697), false});
  if (draadEnWapening > 0)
    u.noten.push_back({698, T(to, 698) + std::to_string(draadEnWapening) + T(to, 699), false});

  // 12. Eurocode 3 section data (with stresses calculated): the first dimension of 0.
  if (ec3 && spanningen) {
    const TStEig& s = m.StEig;
    auto vlag = [](const std::vector<bool>& v, int b) { return Ix(b - 1) < v.size() && v[Ix(b - 1)]; };
    // A dimension missing from its array counts as 0 and is therefore refused like one that was
    // not entered.
    auto maat = [](const std::vector<double>& v, int b) { return Ix(b - 1) < v.size() ? v[Ix(b - 1)] : 0.0; };
    bool metData = false;
    for (int b = 1; b <= n && !u.fout; ++b) {
      if (!telt(b)) continue;
      struct Maat { const std::vector<double>* v; int tekst; };
      std::vector<Maat> maten;
      if (vlag(s.EC3IofHDoorsnede, b))
        maten = {{&s.BreedteEC3IofHDoorsnede, 704}, {&s.HoogteEC3IofHDoorsnede, 705}, {&s.DikteLijfEC3IofHDoorsnede, 706},
                 {&s.DikteFlensEC3IofHDoorsnede, 707}, {&s.AfrondingEC3IofHDoorsnede, 708}};
      else if (vlag(s.EC3RechthoekigeHolleDoorsnede, b))
        maten = {{&s.BreedteEC3RechthoekigeHolleDoorsnede, 709}, {&s.HoogteEC3RechthoekigeHolleDoorsnede, 710},
                 {&s.WandDikteEC3RechthoekigeHolleDoorsnede, 711}};
      else if (vlag(s.EC3RechthoekigeDoorsnede, b)) {
        // The dimensions of a solid rectangle are demanded just for a non-prismatic bar without
        // reinforcement; for other bars this shape passes without them.
        if (!IsPrismatisch(m, b) && !HeeftWapening(m, b))
          maten = {{&s.BreedteEC3RechthoekigeDoorsnede, 712}, {&s.HoogteEC3RechthoekigeDoorsnede, 713}};
      } else if (vlag(s.EC3CirkelVormigHol, b))
        maten = {{&s.WanddikteEC3CirkelVormigHol, 714}};
      else if (vlag(s.EC3UVormigeDoorsnede, b))
        maten = {{&s.HoogteEC3UVormigeDoorsnede, 715}, {&s.BreedteEC3UVormigeDoorsnede, 716},
                 {&s.EC3UVormigeDoorsnedeDikteLijf, 717}, {&s.EC3UVormigeDoorsnedeDikteFlens, 718}};
      // Remembers that at least one bar has a shape. Having a shape is enough here, also where the
      // chain above asked for no dimensions.
      metData = metData || vlag(s.EC3IofHDoorsnede, b) || vlag(s.EC3RechthoekigeHolleDoorsnede, b) ||
                vlag(s.EC3RechthoekigeDoorsnede, b) || vlag(s.EC3CirkelVormigHol, b) || vlag(s.EC3UVormigeDoorsnede, b);
      for (const Maat& mt : maten)
        if (maat(*mt.v, b) == 0.0) {
          fout(PaginaSpanningen, T(to, 703) + std::to_string(b) + T(to, mt.tekst));
          break;
        }
    }
    if (u.fout) return u;
    // Refused when no checked bar has a shape and all bars are prismatic. One non-prismatic bar in
    // the model is enough to pass.
    if (!metData && AlleStavenPrismatisch(m)) {
      fout(PaginaSpanningen, T(to, 719));
      return u;
    }
  }

  // 13. Buckling data: elastic out of plane, the Eurocode 5 rectangle and data, Eurocode 3.
  const TKnikEnKip2D& k = m.KnikEnKip2D;
  // A bar beyond the end of an array counts as 0 or false, so missing buckling data fail the tests
  // below and are not passed over.
  auto kwaarde = [](const std::vector<double>& v, int b) { return Ix(b - 1) < v.size() ? v[Ix(b - 1)] : 0.0; };
  auto kvlag = [](const std::vector<bool>& v, int b) { return Ix(b - 1) < v.size() && v[Ix(b - 1)]; };
  if (spanningen && k.OokUitHetVlakBerekenen && m.SpanningsControleElastisch && m.KnikControleElastisch && !ec5)
    for (int b = 1; b <= n; ++b)
      if (telt(b) && !(kwaarde(k.TraagheidsMomentUitvlak, b) > 0)) {
        fout(PaginaSpanningen, T(to, 722));
        return u;
      }
  if (spanningen && ec5 && k.OokUitHetVlakBerekenen && m.KnikControleEC5) {
    for (int b = 1; b <= n; ++b) {
      if (!telt(b)) continue;
      if (!IsPrismatisch(m, b) || !kvlag(k.RechtHoekigeHoutDoorsnede, b)) continue;
      const double A = se(b, 1), I = se(b, 2), W = se(b, 5);
      const double h = W != 0.0 ? 2.0 * I / W : 0.0;
      const double bb = h != 0.0 ? 12.0 * I / (h * h * h) : 0.0;
      if (!(std::fabs(A - h * bb) <= 0.05 * A)) {
        fout(PaginaSpanningen, T(to, 723) + std::to_string(b) + T(to, 731));
        return u;
      }
    }
    // Every bar needs its in-plane buckling ratio.
    for (int b = 1; b <= n; ++b)
      if (telt(b) && !(kwaarde(k.KnikInVlakVerhouding, b) > 0)) {
        fout(PaginaSpanningen, T(to, 724));
        return u;
      }
  }
  if (m.KnikControleEC3 && spanningen && !m.SpanningsControleElastisch)
    for (int b = 1; b <= n; ++b) {
      if (!telt(b)) continue;
      // In the plane, a ratio marked as calculated is accepted in place of an entered one. Out of
      // the plane there is no such alternative and the ratio has to be above 0.
      if (!(kwaarde(k.KnikInVlakVerhouding, b) > 0) && !kvlag(k.KnikVerhoudingInHetVlakBerekend, b)) {
        fout(PaginaSpanningen, T(to, 725) + std::to_string(b) + T(to, 726));
        return u;
      }
      if (!(kwaarde(k.KnikUitVlakVerhouding, b) > 0)) {
        fout(PaginaSpanningen, T(to, 727) + std::to_string(b) + T(to, 726));
        return u;
      }
    }

  // 14. Reinforcement needs SI units.
  if (m.WapeningsBerekening2D && m.Eenheden[0] != 1) {
    fout(PaginaWapening, T(to, 4194));
    // Tells the caller that the cause lies in the units and not in a value on the page.
    u.eenhedenVenster = true;
    return u;
  }

  // 15. A geometrically non-linear calculation has neither plastic hinges nor tension-only
  //     bars.
  if (m.GeometrischNietLineair2D) {
    // Both messages can appear, one for each feature that does not go with the non-linear
    // calculation. There is no early return here, so the notes collected in step 11 are part of
    // the result even with an error.
    if (m.PlastischeScharnierenBerekenen) fout(PaginaScharnieren, T(to, 4818) + T(to, 4820));
    if (DraadStavenAanwezig(m)) fout(PaginaDraad, T(to, 4818) + T(to, 4819));
  }
  return u;
}

// Stores the settings and brings the values into the form in which they are kept. It does no
// checks, so call it after ControleerStaafEigenschappen2D has passed; notes from there can be
// handed over in `vooraf` and are said first.
void OpslaanStaafEigenschappen2D(Model& m, bool eigenGewicht, double hoek, const Instellingen& in, Shell& shell,
                                 std::vector<int>* getoond, const std::vector<Sluitnoot>& vooraf) {
  const int to = in.TaalOffset;
  // 1. Self weight and its angle.
  m.EigenGewichtBerekenen = eigenGewicht;
  // The angle is left alone when self weight is off, so the earlier one is still there when it is
  // switched on again.
  if (eigenGewicht) m.ZwaartekrachtHoek = hoek;
  // 2. Values that do not apply are 0; a minimum compression stress is negative.
  const bool voorspan = IsVoorspanModus(m);
  auto& w = m.StEig.WapeningsStaaf;
  if (w.size() < Ix(m.AantalStaven + 1)) w.resize(Ix(m.AantalStaven + 1), false);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& r = SERijStaafeigenschappen2d(m, b);
    // The moduli of a non-prismatic bar are locked in the table, so any number left from when it
    // was prismatic is cleared. With prestress they are left as they are.
    if (!voorspan && !IsPrismatisch(m, b)) r[4] = r[5] = 0.0;
    // OK refuses a positive compression limit just where it checks the limit stresses. Where it
    // does not, as with plastic hinges or without stresses, a value such as 235 gets here and is
    // stored as -235.
    if (r[9] > 0) r[9] = -r[9];
    if (IsPrismatisch(m, b)) {
      auto& c = BetonRij(m, b);
      for (int e = 1; e <= 4; ++e) c[Ix(e)] = 0.0;
    }
    // Derived anew for each bar, so the stored flag follows the grade and the prismatic flag. Bar
    // b is at index b - 1 here, although the array is one longer than that requires.
    w[Ix(b - 1)] = HeeftWapening(m, b);
  }
  // 3. The notes of the checks and the closing notes, once per cause.
  std::vector<Sluitnoot> noten = vooraf;
  auto noot = [&](int tekst) { noten.push_back({tekst, T(to, tekst), true}); };
  const bool spanningen = m.SpanningsBerekening2D;
  const bool geenIL = m.AantalInvloedslijnen == 0;
  // Notes 732, 733 and 734 exclude one another through their combination of stresses and self
  // weight. Notes 735 and 736 exclude one another through the way of checking, but either can join
  // 733.
  if (!spanningen && eigenGewicht && m.StatischeBerekening && !m.WapeningsBerekening2D) noot(732);
  if (spanningen && !eigenGewicht) noot(733);
  if (!spanningen && !eigenGewicht) noot(734);
  if (spanningen && ControleWijzeItem(m) == 1 && !m.KnikControleEC3 && geenIL && !m.PlastischeScharnierenBerekenen)
    noot(735);
  if (!voorspan && spanningen && ControleWijzeItem(m) == 0 && !m.KnikControleElastisch && geenIL &&
      !m.PlastischeScharnierenBerekenen)
    noot(736);
  ZegSluitnoten(noten, getoond, in.GeluidBoodschap, shell);
}
