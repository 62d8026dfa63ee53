/*
 * Describes each sheet of bar properties as a WerkboekTabel: an Uitvoer function that builds the
 * sheet from the model and an Invoer function that reads it back. Both must agree on columns, SE
 * elements and heading rows, for import goes by position after checking the numbers in column A.
 * Invoer reads all cells first and writes afterwards, and reports bad input by throwing
 * WerkboekInvoerFout. EigenschappenWerkboek picks the description for a sheet;
 * ImporteerEigenschappenBladen runs its Invoer on a copy of the model and takes over the result
 * only when nothing was thrown. Cells left alone give back the stored value, including where the
 * sheet shows a derived one.
 */
#include "barprops/werkboekeigenschappen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string_view>

#include "barprops/eigenschappentabel.h"
#include "barprops/ontwerplijstbestand.h"
#include "barprops/staafeigenschappen2d.h"
#include "core/algemeen.h"
#include "model/model.h"
#include "model/welvingzijde.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

// Degrees per radian: multiply for the sheet, divide on the way back.
constexpr double EwGraden = 180.0 / std::numbers::pi;
// Both the name given to each sheet and the name by which the import finds it again; the two must
// stay the same text.
constexpr int EwTitel = 4399;
// Stands for "no stored value". It is unequal to any number, itself included, so test it with a
// negated comparison and not with ==.
const double EwGeen = std::numeric_limits<double>::quiet_NaN();

std::size_t EwIx(int i) { return static_cast<std::size_t>(i); }

std::string EwTekst(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

/// A heading: a text by its number, or a fixed text.
struct EwKop {
  // 0 means no numbered text; with no fixed text either, the heading stays blank.
  int nummer = 0;
  const char* vast = nullptr;
  std::string Tekst(int taal) const { return vast ? std::string(vast) : nummer ? EwTekst(taal, nummer) : std::string(); }
};

/// One column of a sheet: its headings in row 1 and 2, width and number format.
struct EwKolom {
  EwKop kop1, kop2;
  double breedte = 0;
  const char* formaat = "";
};

/// The sheet named by text 4399: column A the bar (or list) number, then `kolommen`, with
/// one heading row or two (`tweeRijen`). Column A is locked in a bar sheet and open in a
/// design list, where the user numbers the entries he adds.
Werkblad EwBlad(int taal, const EwKolom& a, const std::vector<EwKolom>& kolommen, bool tweeRijen, bool lijst) {
  // Column A goes in front, so element c of `kolommen` becomes sheet column c + 2. The reading
  // code counts on this shift.
  std::vector<WerkbladKolom> k{{a.breedte, PositieKleur, !lijst, ""}};
  std::vector<std::string> kop1{a.kop1.Tekst(taal)}, kop2{a.kop2.Tekst(taal)};
  for (const EwKolom& c : kolommen) {
    k.push_back({c.breedte, DataKleur, false, c.formaat});
    kop1.push_back(c.kop1.Tekst(taal));
    kop2.push_back(c.kop2.Tekst(taal));
  }
  Werkblad b = MaakTabelBlad(EwTekst(taal, EwTitel), std::move(k), std::move(kop1), true);
  // The second heading row moves the first bar from row 2 to row 3. The `eerste` given to the row
  // checks in Invoer must follow this choice.
  if (tweeRijen) {
    b.Koppen.push_back(std::move(kop2));
    b.BevriesRij = 2;
  }
  return b;
}

/// "Nothing has been copied from the workbook. Sheet "X", cell B3"
std::string EwPlaats(const GelezenBlad& blad, int rij, int kol, int taal) {
  return NietsGekopieerdCel(blad, rij, kol, taal);
}

// Gives the cell as text for messages and descriptions; a cell that is no text, number or truth
// value gives an empty text.
std::string EwCelTekst(const WerkboekWaarde& w) {
  if (w.soort == WerkboekWaarde::Soort::Tekst) return w.tekst;
  if (w.soort == WerkboekWaarde::Soort::Getal) return ExacteGetalTekst(w.getal);
  if (w.soort == WerkboekWaarde::Soort::Waarheid) return w.getal != 0 ? "TRUE" : "FALSE";
  return {};
}

/// Column A of row `rij` holds the number `nr` (as a number, or a text that reads as it).
bool EwHoudtNummer(const GelezenBlad& blad, int rij, int nr) {
  const WerkboekWaarde& w = blad.Cel(rij, 1);
  double x = 0;
  return (w.soort == WerkboekWaarde::Soort::Getal && w.getal == nr) ||
         (w.soort == WerkboekWaarde::Soort::Tekst && LeesGetalCel(w.tekst, x) && x == nr);
}

// Names the cell, what it holds and the number that was expected there.
[[noreturn]] void EwVolgordeFout(const GelezenBlad& blad, int rij, int nr, int taal) {
  throw WerkboekInvoerFout(EwPlaats(blad, rij, 1, taal) + ": \"" + EwCelTekst(blad.Cel(rij, 1)) + "\"" +
                           EwTekst(taal, 9686) + std::to_string(nr) + EwTekst(taal, 9687));
}

/// A bar sheet holds exactly the rows of bars 1..n from row `eerste`, each numbered in
/// column A; nothing below them.
void EwControleerStaafRijen(const GelezenBlad& blad, int eerste, int n, int taal) {
  // Values are later taken by row and not looked up by number, so a sorted, removed or inserted
  // row must be refused here. Otherwise one bar would get the properties of another.
  for (int b = 1; b <= n; ++b)
    if (!EwHoudtNummer(blad, eerste + b - 1, b)) EwVolgordeFout(blad, eerste + b - 1, b, taal);
  // With ten bars from row 3 the last allowed row is 12; anything in row 13 or lower is refused.
  // With no bars at all, row `eerste` itself must already be empty.
  const int laatste = blad.LaatsteRij();
  if (laatste >= eerste + n)
    throw WerkboekInvoerFout(EwPlaats(blad, eerste + n, 1, taal) + ": " + EwTekst(taal, 9698) + std::to_string(n) + ".");
}

/// The entries of a design-list sheet: the rows from `eerste` down to the last that holds a
/// list number or a description, numbered 1, 2, ... in column A; nothing below them.
int EwLijstRijen(const GelezenBlad& blad, int eerste, int taal) {
  // Starts one row above the list, so a sheet without entries gives m = 0 and is refused below.
  // Entries in rows 3 to 7 give m = 5.
  int laatste = eerste - 1;
  for (const auto& [plaats, w] : blad.Cellen)
    if (plaats.first >= eerste && (plaats.second == 1 || plaats.second == 2) && !w.IsLeeg())
      laatste = std::max(laatste, plaats.first);
  const int m = laatste - eerste + 1;
  if (m < 1) throw WerkboekInvoerFout(EwPlaats(blad, eerste, 1, taal) + ": " + EwTekst(taal, 9902));
  // A gap inside the list is refused too: its row has no number in column A.
  for (int k = 1; k <= m; ++k)
    if (!EwHoudtNummer(blad, eerste + k - 1, k)) EwVolgordeFout(blad, eerste + k - 1, k, taal);
  // Catches values in other columns below the last entry. The message asks for the next number, m
  // + 1, as such a row lacks its number.
  if (blad.LaatsteRij() > laatste) EwVolgordeFout(blad, laatste + 1, m + 1, taal);
  return m;
}

/// A number cell; a cell left alone gives back `model` exactly.
double EwGetal(const GelezenBlad& blad, int rij, int kol, int taal, double model = EwGeen) {
  return LeesWerkboekGetal(blad, rij, kol, taal, model);
}

/// A number cell that showed `getoond`, derived for the sheet from `opgeslagen`: left
/// alone it gives back the stored value.
double EwAfgeleid(const GelezenBlad& blad, int rij, int kol, int taal, double getoond, double opgeslagen) {
  const double x = LeesWerkboekGetal(blad, rij, kol, taal, getoond);
  // The comparison is exact on purpose, since an untouched cell returns `getoond` itself. If 0 is
  // stored and 16.5 was derived for the sheet, leaving the cell gives 0 again, so the derived
  // number does not become an entered one. Typing 20 gives 20.
  return x == getoond ? opgeslagen : x;
}

/// A text cell (a description): the text, a number as its shortest text, empty as "".
std::string EwTekstCel(const GelezenBlad& blad, int rij, int kol) { return EwCelTekst(blad.Cel(rij, kol)); }

WerkboekWaarde EwWaarde(double x) { return WerkboekWaarde::Getal(x); }

std::string EwStaafType(const Model& m, int b) {
  const auto& d = m.StEig.STAAFTYPE;
  // A bar for which the table has no element yet has an empty description.
  return EwIx(b - 1) < d.size() ? d[EwIx(b - 1)] : std::string();
}

void EwZetStaafType(Model& m, int b, const std::string& s) {
  auto& d = m.StEig.STAAFTYPE;
  // Grows the table when it is too short and never cuts it, so descriptions of later bars survive.
  if (d.size() < EwIx(b)) d.resize(EwIx(b));
  d[EwIx(b - 1)] = s;
}

// ---- 2D ----------------------------------------------------------------------------------

constexpr std::size_t EwSE2D = 12;

/// The 2D section moduli above (4) and under (5) with the missing ones derived as the
/// window's OK derives them (not in the prestressed mode, where these cells hold no moduli).
std::vector<std::array<double, 2>> EwModuli2D(const Model& m) {
  // In this mode elements 4 and 5 go to the sheet as stored, with nothing derived.
  if (IsVoorspanModus(m)) {
    std::vector<std::array<double, 2>> w;
    for (int b = 1; b <= m.AantalStaven; ++b) w.push_back({StaafWaarde(m.StEig.SE, b, 4), StaafWaarde(m.StEig.SE, b, 5)});
    return w;
  }
  // The derivation writes into the model it is given, so it runs on a small one that holds only
  // the bar count, the SE rows and PrismatischeStaaf. The caller's model stays as it is.
  Model k;
  k.AantalStaven = m.AantalStaven;
  k.StEig.SE = m.StEig.SE;
  k.StEig.PrismatischeStaaf = m.StEig.PrismatischeStaaf;
  std::vector<std::array<double, 2>> w(EwIx(std::max(m.AantalStaven, 0)));
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // Called for its effect on the row, its result is not used: the row must have its twelve
    // elements before the moduli are derived in it.
    StaafRij(k.StEig.SE, b, EwSE2D);
    BepalenWeerstandsmoment(k, b, 4);
    BepalenWeerstandsmoment(k, b, 5);
    w[EwIx(b - 1)] = {StaafWaarde(k.StEig.SE, b, 4), StaafWaarde(k.StEig.SE, b, 5)};
  }
  return w;
}

/// A 2D or 3D sheet whose value columns are elements `se` of the bar's SE row.
WerkboekTabel EwSEWerkboek(EwKolom a, std::vector<EwKolom> kolommen, std::vector<int> se, std::size_t breedte) {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  // The lists are captured by value because the functions are called after this one has returned.
  t.Uitvoer = [a, kolommen, se](const Model& m, int taal) {
    Werkblad b = EwBlad(taal, a, kolommen, false, false);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      std::vector<WerkboekWaarde> rij{EwWaarde(s)};
      for (int e : se) rij.push_back(EwWaarde(StaafWaarde(m.StEig.SE, s, e)));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [se, breedte](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 2, n, taal);
    // Filled completely before the model is touched: EwGetal can still throw at the last cell, and
    // then no bar has been changed halfway.
    std::vector<std::vector<double>> w(EwIx(n), std::vector<double>(se.size()));
    for (int s = 1; s <= n; ++s)
      for (std::size_t c = 0; c < se.size(); ++c)
        w[EwIx(s - 1)][c] = EwGetal(blad, s + 1, static_cast<int>(c) + 2, taal, StaafWaarde(m.StEig.SE, s, se[c]));
    for (int s = 1; s <= n; ++s)
      for (std::size_t c = 0; c < se.size(); ++c) StaafRij(m.StEig.SE, s, breedte)[EwIx(se[c])] = w[EwIx(s - 1)][c];
  };
  return t;
}

WerkboekTabel EwAlgemeen2D() {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  // The SE elements in the order of columns C to F. Export and import share this array, so a
  // change of order here holds for both.
  static const int se[] = {3, 0, 1, 2};
  t.Uitvoer = [](const Model& m, int taal) {
    Werkblad b = EwBlad(taal, {{2292}, {}, 0, ""},
                        {{{737}, {}, 40, "####0.000"},
                         {{739}, {}, 14, "####0.000"},
                         {{746}, {}, 14, "0.000E+00"},
                         {{742}, {}, 14, "0.0000E+00"},
                         {{743}, {}, 14, "0.0000E+00"}},
                        false, false);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      std::vector<WerkboekWaarde> rij{EwWaarde(s), WerkboekWaarde::Tekst(EwStaafType(m, s))};
      for (int e : se) rij.push_back(EwWaarde(StaafWaarde(m.StEig.SE, s, e)));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 2, n, taal);
    std::vector<std::string> d(EwIx(n));
    std::vector<std::array<double, 4>> w(EwIx(n));
    for (int s = 1; s <= n; ++s) {
      d[EwIx(s - 1)] = EwTekstCel(blad, s + 1, 2);
      // Column A is the number and B the description, so c = 0 is column 3. One heading row puts
      // bar s in row s + 1.
      for (int c = 0; c < 4; ++c) w[EwIx(s - 1)][EwIx(c)] = EwGetal(blad, s + 1, c + 3, taal, StaafWaarde(m.StEig.SE, s, se[c]));
    }
    for (int s = 1; s <= n; ++s) {
      EwZetStaafType(m, s, d[EwIx(s - 1)]);
      for (int c = 0; c < 4; ++c) StaafRij(m.StEig.SE, s, EwSE2D)[EwIx(se[c])] = w[EwIx(s - 1)][EwIx(c)];
    }
  };
  return t;
}

WerkboekTabel EwSpanningen2D() {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  t.Uitvoer = [](const Model& m, int taal) {
    // Affects the second heading of the last two columns only; the elements behind them are the
    // same in both cases.
    const int grens = ControleWijzeItem(m) == 1 ? 925 : 841;
    Werkblad b = EwBlad(taal, {{2292}, {}, 0, ""},
                        {{{825}, {855}, 17, "0.0000E+00"},
                         {{825}, {856}, 17, "0.0000E+00"},
                         {{844}, {}, 17, "####0.000"},
                         {{857}, {grens}, 17, "####0.000"},
                         {{858}, {grens}, 17, "####0.000"}},
                        true, false);
    const auto w = EwModuli2D(m);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      const auto& se = m.StEig.SE;
      // The columns do not follow the element order: after the two moduli come 11, 8 and 9. The
      // reading below uses the same sequence.
      b.Rijen.push_back({EwWaarde(s), EwWaarde(w[EwIx(s - 1)][0]), EwWaarde(w[EwIx(s - 1)][1]), EwWaarde(StaafWaarde(se, s, 11)),
                         EwWaarde(StaafWaarde(se, s, 8)), EwWaarde(StaafWaarde(se, s, 9))});
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 3, n, taal);
    // Derived again from the model as it is now, to tell an untouched modulus from a typed one.
    // This works as long as the SE rows have not been written yet.
    const auto getoond = EwModuli2D(m);
    std::vector<std::array<double, 5>> w(EwIx(n));
    for (int s = 1; s <= n; ++s) {
      const auto& se = m.StEig.SE;
      auto& r = w[EwIx(s - 1)];
      for (int c = 0; c < 2; ++c)
        r[EwIx(c)] = EwAfgeleid(blad, s + 2, c + 2, taal, getoond[EwIx(s - 1)][EwIx(c)], StaafWaarde(se, s, 4 + c));
      r[2] = EwGetal(blad, s + 2, 4, taal, StaafWaarde(se, s, 11));
      r[3] = EwGetal(blad, s + 2, 5, taal, StaafWaarde(se, s, 8));
      r[4] = EwGetal(blad, s + 2, 6, taal, StaafWaarde(se, s, 9));
    }
    for (int s = 1; s <= n; ++s) {
      auto& se = StaafRij(m.StEig.SE, s, EwSE2D);
      const auto& r = w[EwIx(s - 1)];
      // r is in column order, so r[2] from column D belongs to element 11.
      se[4] = r[0], se[5] = r[1], se[11] = r[2], se[8] = r[3], se[9] = r[4];
    }
  };
  return t;
}

WerkboekTabel EwScharnieren2D() {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  using P = TPlastischeScharnieren2D;
  // One list of members for both directions. Element c is sheet column c + 2, so its order must
  // match the headings in Uitvoer.
  static double P::*const veld[] = {&P::MPI, &P::MPJ, &P::NPI, &P::NPJ, &P::Alfa, &P::Beta};
  t.Uitvoer = [](const Model& m, int taal) {
    Werkblad b = EwBlad(taal, {{}, {347}, 0, ""},
                        {{{864}, {866}, 16, "0.00000E+00"},
                         {{865}, {866}, 16, "0.00000E+00"},
                         {{864}, {867}, 16, "0.00000E+00"},
                         {{865}, {867}, 16, "0.00000E+00"},
                         {{}, {0, "Alpha"}, 9, "####0.000"},
                         {{}, {0, "Beta"}, 9, "###0.0000"}},
                        true, false);
    const auto& p = m.StEig.PlastischeScharnieren2D;
    for (int s = 1; s <= m.AantalStaven; ++s) {
      // A bar beyond the end of the table is shown with the default values of P.
      const P r = EwIx(s - 1) < p.size() ? p[EwIx(s - 1)] : P{};
      std::vector<WerkboekWaarde> rij{EwWaarde(s)};
      for (auto v : veld) rij.push_back(EwWaarde(r.*v));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 3, n, taal);
    // A copy of the table is filled and moved back at the end, so an exception halfway leaves the
    // old hinges in place. The copy also supplies the old value for each untouched cell.
    auto p = m.StEig.PlastischeScharnieren2D;
    if (p.size() < EwIx(n)) p.resize(EwIx(n));
    for (int s = 1; s <= n; ++s)
      for (int c = 0; c < 6; ++c) {
        P& r = p[EwIx(s - 1)];
        r.*veld[c] = EwGetal(blad, s + 2, c + 2, taal, r.*veld[c]);
      }
    m.StEig.PlastischeScharnieren2D = std::move(p);
  };
  return t;
}

/// The design lists: `waarden` reals of each entry from column C, `kolommen` their columns.
/// 2D raises a ratio below 1 (element 4) to 1.
template <std::size_t N>
WerkboekTabel EwOntwerplijst(EwKolom a, std::vector<EwKolom> kolommen, std::vector<std::array<double, N>> TOntwerpOptie::*lijst,
                             bool verhoudingMinstens1) {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  // This count may not exceed N, the size of an entry. The 2D list has six columns and so five
  // values of its six; the sixth is not shown or read. The 3D list has thirteen columns and uses
  // all twelve.
  const std::size_t waarden = kolommen.size() - 1;  // column B is the description
  t.Uitvoer = [a, kolommen, lijst, waarden](const Model& m, int taal) {
    Werkblad b = EwBlad(taal, a, kolommen, true, true);
    const TOntwerpOptie& o = m.OntwerpOptie;
    // Design-list entries count from 1 and are stored at index k itself, unlike bars, which are
    // stored at s - 1.
    for (int k = 1; k <= o.Aantal; ++k) {
      std::vector<WerkboekWaarde> rij{EwWaarde(k), WerkboekWaarde::Tekst(EwIx(k) < o.Beschrijving.size() ? o.Beschrijving[EwIx(k)] : "")};
      const auto& l = o.*lijst;
      for (std::size_t c = 0; c < waarden; ++c) rij.push_back(EwWaarde(EwIx(k) < l.size() ? l[EwIx(k)][c] : 0.0));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [lijst, waarden, verhoudingMinstens1](Model& m, const GelezenBlad& blad, int taal) {
    // From row 3, as these sheets have two heading rows. The number of entries found becomes the
    // length of the list, so it can grow or shrink.
    const int n = EwLijstRijen(blad, 3, taal);
    TOntwerpOptie o = m.OntwerpOptie;
    // Kept before Aantal changes, to know below which entries already had values.
    const int oud = o.Aantal;
    o.Aantal = n;
    // Comes after the new Aantal, since it sizes the lists by it; the loop indexes up to n without
    // further checks.
    MaatOntwerpLijst(o);
    auto& l = o.*lijst;
    for (int k = 1; k <= n; ++k) {
      o.Beschrijving[EwIx(k)] = EwTekstCel(blad, k + 2, 2);
      for (std::size_t c = 0; c < waarden; ++c) {
        double& v = l[EwIx(k)][c];
        // An entry that existed falls back on its old value. One added in the sheet has none and
        // passes EwGeen. With three old entries and five rows, rows 6 and 7 hold the new ones.
        v = EwGetal(blad, k + 2, static_cast<int>(c) + 3, taal, k <= oud ? v : EwGeen);
        // Written as a negation so that NaN is caught as well: 0.4 and NaN become 1, 1.5 stays.
        // Here c = 4 is column G.
        if (verhoudingMinstens1 && c == 4 && !(v >= 1)) v = 1.0;
      }
    }
    m.OntwerpOptie = std::move(o);
  };
  return t;
}

// ---- 3D ----------------------------------------------------------------------------------

constexpr std::size_t EwSE3D = 14;

// Without a table, or for a bar it does not reach, 0.001 is used; the import fills new elements
// with the same number, so both agree.
double EwPoisson(const PoissonRij* p, int s) {
  return p && EwIx(s - 1) < p->size() ? (*p)[EwIx(s - 1)] : 0.001;
}

// The ratios live outside the model, in a table of the caller. Its pointer is kept in both
// functions, so the table must outlive the WerkboekTabel. A null pointer is allowed: the sheet
// then shows 0.001 and a typed ratio only affects G.
WerkboekTabel EwMateriaal3D(PoissonRij* poisson) {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  t.Uitvoer = [poisson](const Model& m, int taal) {
    Werkblad b = EwBlad(taal, {{2292}, {}, 0, ""},
                        {{{737}, {}, 40, ""}, {{739}, {}, 12, "####0.000"}, {{746}, {}, 12, "0.000E+00"}, {{862}, {}, 10, "0.000"}},
                        false, false);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      // A ratio that is not above 0 is shown as 0. On import EwAfgeleid gives back the stored
      // number if that 0 was left alone.
      const double nu = EwPoisson(poisson, s);
      b.Rijen.push_back({EwWaarde(s), WerkboekWaarde::Tekst(EwStaafType(m, s)), EwWaarde(StaafWaarde(m.StEig.SE, s, 7)),
                         EwWaarde(StaafWaarde(m.StEig.SE, s, 0)), EwWaarde(nu > 0 ? nu : 0.0)});
    }
    return b;
  };
  t.Invoer = [poisson](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 2, n, taal);
    struct Rij {
      std::string d;
      double rho, E, nu;
    };
    std::vector<Rij> w(EwIx(n));
    for (int s = 1; s <= n; ++s) {
      const double nu = EwPoisson(poisson, s);
      w[EwIx(s - 1)] = {EwTekstCel(blad, s + 1, 2), EwGetal(blad, s + 1, 3, taal, StaafWaarde(m.StEig.SE, s, 7)),
                        EwGetal(blad, s + 1, 4, taal, StaafWaarde(m.StEig.SE, s, 0)),
                        EwAfgeleid(blad, s + 1, 5, taal, nu > 0 ? nu : 0.0, nu)};
    }
    // Written only now: the whole sheet was read. A changed E or ν gives G = E / 2 / (1 + ν),
    // as typing them in the window does.
    if (poisson && poisson->size() < EwIx(n)) poisson->resize(EwIx(n), 0.001);
    // No cell is read from here on. That matters for the ratios in particular: they go straight
    // into the caller's table, which the copy made by ImporteerEigenschappenBladen does not cover.
    for (int s = 1; s <= n; ++s) {
      const Rij& r = w[EwIx(s - 1)];
      auto& se = StaafRij(m.StEig.SE, s, EwSE3D);
      EwZetStaafType(m, s, r.d);
      // Must be determined before se[0] is overwritten two lines on, or a changed E would go
      // unnoticed.
      const bool anders = r.E != se[0] || r.nu != EwPoisson(poisson, s);
      se[7] = r.rho;
      se[0] = r.E;
      if (anders) {
        // E = 210000 with ν = 0.3 gives 210000 / 2 / 1.3 = 80769. Without a change the stored G
        // stays, also when it does not follow this formula.
        se[1] = r.E / 2.0 / (r.nu + 1.0);
        if (poisson) (*poisson)[EwIx(s - 1)] = r.nu;
      }
    }
  };
  return t;
}

// Decides on the eighth column. Uitvoer and Invoer both ask it, so the sheet must be read in the
// same calculation mode as it was made.
bool EwMetIp(const Model& m) { return !m.StatischeBerekening3D; }

char EwWelving(const Model& m, int s) { return WelvingZijdeVan(m, s); }

WerkboekTabel EwGeometrie3D() {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  t.Uitvoer = [](const Model& m, int taal) {
    std::vector<EwKolom> k{{{744}, {}, 14, "0.00000E+00"}, {{3065}, {}, 14, "0.00000E+00"},
                           {{3066}, {}, 14, "0.00000E+00"}, {{3067}, {}, 14, ""},
                           {{3068}, {}, 14, "0.00000E+00"}, {{3069}, {}, 14, "0.00000E+00"},
                           {{3070}, {}, 14, "####0.000"}};
    // Element 13 is added as the last column, so the positions of the other seven do not depend on
    // the mode.
    const bool ip = EwMetIp(m);
    if (ip) k.push_back({{4329}, {}, 14, "0.00000E+00"});
    Werkblad b = EwBlad(taal, {{2292}, {}, 0, ""}, k, false, false);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      const auto& se = m.StEig.SE;
      std::vector<WerkboekWaarde> rij{EwWaarde(s),
                                      EwWaarde(StaafWaarde(se, s, 2)),
                                      EwWaarde(StaafWaarde(se, s, 3)),
                                      EwWaarde(StaafWaarde(se, s, 10)),
                                      WerkboekWaarde::Tekst(std::string(5, ' ') + EwWelving(m, s)),
                                      EwWaarde(StaafWaarde(se, s, 4)),
                                      EwWaarde(StaafWaarde(se, s, 5)),
                                      EwWaarde(StaafWaarde(se, s, 6) * EwGraden)};
      if (ip) rij.push_back(EwWaarde(StaafWaarde(se, s, 13)));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 2, n, taal);
    const bool ip = EwMetIp(m);
    // The SE element behind each column from B on; -1 is the letter of the restraint in column E,
    // which is read separately. With seven columns the last one, 13, is not reached and keeps its
    // stored value.
    static const int se[] = {2, 3, 10, -1, 4, 5, 6, 13};
    const int kolommen = ip ? 8 : 7;
    std::vector<std::array<double, 8>> w(EwIx(n));
    std::vector<char> welving(EwIx(n));
    for (int s = 1; s <= n; ++s) {
      const int rij = s + 1;
      for (int c = 0; c < kolommen; ++c) {
        if (se[c] < 0) continue;
        const double oud = StaafWaarde(m.StEig.SE, s, se[c]);
        double& v = w[EwIx(s - 1)][EwIx(c)];
        if (se[c] == 6) {
          // Beta in degrees, as the window shows it; a cell left alone keeps the radians.
          const double getoond = oud * EwGraden;
          const double x = EwGetal(blad, rij, c + 2, taal, getoond);
          // Converting to degrees and back need not return the same bits, so an untouched cell
          // takes the stored radians. A typed 90 becomes 90 / 57.2958 = 1.5708.
          v = x == getoond ? oud : x / EwGraden;
        } else {
          v = EwGetal(blad, rij, c + 2, taal, oud);
        }
      }
      // The restraint: one of the window's letters, blanks around it allowed.
      const WerkboekWaarde& cel = blad.Cel(rij, 5);
      // The export puts five blanks before the letter, so they have to come off before the length
      // is tested.
      const std::string letter = Bijgesneden(EwCelTekst(cel));
      if (letter.empty())
        throw WerkboekInvoerFout(EwPlaats(blad, rij, 5, taal) + EwTekst(taal, 9900) + std::to_string(s) + EwTekst(taal, 9683));
      if (letter.size() != 1 || std::string_view("BLRFblrf").find(letter[0]) == std::string_view::npos)
        throw WerkboekInvoerFout(EwPlaats(blad, rij, 5, taal) + EwTekst(taal, 9900) + std::to_string(s) + ": \"" +
                                 EwCelTekst(cel) + "\"" + EwTekst(taal, 9901));
      // Stored as typed: a lower-case letter stays lower case.
      welving[EwIx(s - 1)] = letter[0];
    }
    for (int s = 1; s <= n; ++s) {
      auto& r = StaafRij(m.StEig.SE, s, EwSE3D);
      for (int c = 0; c < kolommen; ++c)
        if (se[c] >= 0) r[EwIx(se[c])] = w[EwIx(s - 1)][EwIx(c)];
      auto& wz = m.StEig.WelvingZijde;
      // New elements get kWelvingLeeg first; the table is never cut.
      if (wz.size() < EwIx(s)) wz.resize(EwIx(s), kWelvingLeeg);
      wz[EwIx(s - 1)] = welving[EwIx(s - 1)];
    }
  };
  return t;
}

/// Element `k` of the concrete row of bar `s` (3D rows of 8).
double EwBeton(const Model& m, int s, int k) { return StaafWaarde(m.StEig.StaafGewapendbeton, s, k); }

/// The concrete section as the sheet shows it: a bar without width gets the width and
/// height of the rectangle of its A, Iyy and Izz.
std::array<double, 6> EwBetonGetoond(const Model& m, int s) {
  std::array<double, 6> r{};
  for (int k = 0; k < 6; ++k) r[EwIx(k)] = EwBeton(m, s, k);
  // A width of 0 means the section was not entered, and the height is then replaced along with it.
  // For A = 150000 and moments 3.125E9 (element 4) and 1.125E9 (element 5) the width is √(12 ·
  // 1.125E9 / 150000) = 300 and the height 500. An area that is not positive gives 0 for both and
  // avoids the division.
  if (r[0] == 0.0) {
    const double A = StaafWaarde(m.StEig.SE, s, 2);
    r[0] = A > 0 ? std::sqrt(std::fabs(12.0 * StaafWaarde(m.StEig.SE, s, 5) / A)) : 0.0;
    r[3] = A > 0 ? std::sqrt(std::fabs(12.0 * StaafWaarde(m.StEig.SE, s, 4) / A)) : 0.0;
  }
  return r;
}

WerkboekTabel EwSpanningen3D() {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  t.Uitvoer = [](const Model& m, int taal) {
    // Two different sheets under one name: six concrete columns with one heading row, or five
    // section moduli with two. Invoer makes the same choice from the model.
    if (BetonModus3D(m)) {
      std::vector<EwKolom> k;
      // Six consecutive texts for elements 0 to 5 of the concrete row.
      for (int kop = 4144; kop <= 4149; ++kop) k.push_back({{kop}, {}, 14, "0.000E+00"});
      Werkblad b = EwBlad(taal, {{2292}, {}, 0, ""}, k, false, false);
      for (int s = 1; s <= m.AantalStaven; ++s) {
        std::vector<WerkboekWaarde> rij{EwWaarde(s)};
        for (double v : EwBetonGetoond(m, s)) rij.push_back(EwWaarde(v));
        b.Rijen.push_back(std::move(rij));
      }
      return b;
    }
    Werkblad b = EwBlad(taal, {{2292}, {}, 0, ""},
                        {{{3073}, {3118}, 16, "0.00000E+00"},
                         {{3073}, {3119}, 16, "0.00000E+00"},
                         {{3074}, {3118}, 16, "0.00000E+00"},
                         {{3074}, {3119}, 16, "0.00000E+00"},
                         {{3075}, {}, 16, "0.00000E+00"}},
                        true, false);
    const auto& w = m.StEig.WeerstandsMom3D;
    for (int s = 1; s <= m.AantalStaven; ++s) {
      std::vector<WerkboekWaarde> rij{EwWaarde(s)};
      for (int k = 0; k < 5; ++k) rij.push_back(EwWaarde(EwIx(s - 1) < w.size() ? w[EwIx(s - 1)][EwIx(k)] : 0.0));
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    // A sheet made in the other mode does not pass the number check, because the first bar is
    // expected in row 2 here and in row 3 below.
    if (BetonModus3D(m)) {
      EwControleerStaafRijen(blad, 2, n, taal);
      std::vector<std::array<double, 6>> w(EwIx(n));
      for (int s = 1; s <= n; ++s) {
        // The width and height derived for the sheet are worked out again, so that leaving them
        // alone keeps the stored 0 and they go on following the area and moments.
        const auto getoond = EwBetonGetoond(m, s);
        for (int k = 0; k < 6; ++k)
          w[EwIx(s - 1)][EwIx(k)] = EwAfgeleid(blad, s + 1, k + 2, taal, getoond[EwIx(k)], EwBeton(m, s, k));
      }
      for (int s = 1; s <= n; ++s) {
        auto& r = StaafRij(m.StEig.StaafGewapendbeton, s, 8);
        // Only elements 0 to 5 are written; 6 and 7 belong to the sheet of EwSterkte3D and stay as
        // they are.
        for (int k = 0; k < 6; ++k) r[EwIx(k)] = w[EwIx(s - 1)][EwIx(k)];
      }
      return;
    }
    EwControleerStaafRijen(blad, 3, n, taal);
    // The table is changed as a copy and moved back after the last cell, so a refusal leaves the
    // moduli alone.
    auto w = m.StEig.WeerstandsMom3D;
    if (w.size() < EwIx(n)) w.resize(EwIx(n), std::array<double, 5>{});
    for (int s = 1; s <= n; ++s)
      for (int k = 0; k < 5; ++k) {
        double& v = w[EwIx(s - 1)][EwIx(k)];
        v = EwGetal(blad, s + 2, k + 2, taal, v);
      }
    m.StEig.WeerstandsMom3D = std::move(w);
  };
  return t;
}

WerkboekTabel EwGrensspanningen3D() {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  t.Uitvoer = [](const Model& m, int taal) {
    const int modus = ControleWijzeItem3D(m);
    // In mode 1 the number is 0, which leaves the second heading blank; the row itself is still
    // there and bars start in row 3 in each mode.
    const int grens = modus == 2 ? 925 : modus == 1 ? 0 : 841;
    std::vector<EwKolom> k{{{857}, {grens}, 18, "##0.000"}, {{858}, {grens}, 18, "##0.000"}};
    // Only mode 2 has columns D and E, for SE elements 11 and 12.
    if (modus == 2) k.insert(k.end(), {{{354}, {355}, 18, "#0.000"}, {{354}, {356}, 18, "#0.000"}});
    Werkblad b = EwBlad(taal, {{2292}, {}, 10, ""}, k, true, false);
    const auto& g = m.StEig.MaxMinSpanningen3D;
    for (int s = 1; s <= m.AantalStaven; ++s) {
      std::vector<WerkboekWaarde> rij{EwWaarde(s)};
      for (int c = 0; c < 2; ++c) rij.push_back(EwWaarde(EwIx(s - 1) < g.size() ? g[EwIx(s - 1)][EwIx(c)] : 0.0));
      if (modus == 2) rij.insert(rij.end(), {EwWaarde(StaafWaarde(m.StEig.SE, s, 11)), EwWaarde(StaafWaarde(m.StEig.SE, s, 12))});
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 3, n, taal);
    // The same test as for the extra columns in Uitvoer. In another mode D and E are not read, and
    // elements 11 and 12 keep their values.
    const bool ec3 = ControleWijzeItem3D(m) == 2;
    auto g = m.StEig.MaxMinSpanningen3D;
    if (g.size() < EwIx(n)) g.resize(EwIx(n), std::array<double, 2>{});
    // Kept apart from the SE rows until the last row has been read, as a later cell may still be
    // refused.
    std::vector<std::array<double, 2>> wpl(EwIx(n));
    for (int s = 1; s <= n; ++s) {
      for (int c = 0; c < 2; ++c) {
        double& v = g[EwIx(s - 1)][EwIx(c)];
        v = EwGetal(blad, s + 2, c + 2, taal, v);
      }
      if (ec3)
        for (int c = 0; c < 2; ++c)
          wpl[EwIx(s - 1)][EwIx(c)] = EwGetal(blad, s + 2, c + 4, taal, StaafWaarde(m.StEig.SE, s, 11 + c));
    }
    m.StEig.MaxMinSpanningen3D = std::move(g);
    if (ec3)
      for (int s = 1; s <= n; ++s) {
        auto& r = StaafRij(m.StEig.SE, s, EwSE3D);
        r[11] = wpl[EwIx(s - 1)][0];
        r[12] = wpl[EwIx(s - 1)][1];
      }
  };
  return t;
}

WerkboekTabel EwSterkte3D() {
  WerkboekTabel t;
  t.Titel = EwTitel;
  t.BestandTitel = EwTitel;
  // Shown in place of a stored 0, for element 6 and element 7 in that order.
  static const double standaard[] = {35.0, 500.0};
  t.Uitvoer = [](const Model& m, int taal) {
    Werkblad b = EwBlad(taal, {{2292}, {}, 10, ""}, {{{1141}, {4143}, 14, ""}, {{1143}, {1145}, 14, ""}}, true, false);
    for (int s = 1; s <= m.AantalStaven; ++s) {
      std::vector<WerkboekWaarde> rij{EwWaarde(s)};
      for (int c = 0; c < 2; ++c) {
        const double v = EwBeton(m, s, 6 + c);
        rij.push_back(EwWaarde(v == 0.0 ? standaard[c] : v));
      }
      b.Rijen.push_back(std::move(rij));
    }
    return b;
  };
  t.Invoer = [](Model& m, const GelezenBlad& blad, int taal) {
    const int n = m.AantalStaven;
    EwControleerStaafRijen(blad, 3, n, taal);
    std::vector<std::array<double, 2>> w(EwIx(n));
    for (int s = 1; s <= n; ++s)
      for (int c = 0; c < 2; ++c) {
        const double v = EwBeton(m, s, 6 + c);
        // The default is passed as the stored value here, so a cell left at 35 is written to the
        // model as 35, also where 0 was stored.
        w[EwIx(s - 1)][EwIx(c)] = EwGetal(blad, s + 2, c + 2, taal, v == 0.0 ? standaard[c] : v);
      }
    for (int s = 1; s <= n; ++s) {
      auto& r = StaafRij(m.StEig.StaafGewapendbeton, s, 8);
      r[6] = w[EwIx(s - 1)][0];
      r[7] = w[EwIx(s - 1)][1];
    }
  };
  return t;
}

}  // namespace

// Gives the description that belongs to one sheet; a value outside the cases gives an empty table.
// Only the 3D material sheet uses `poisson`.
WerkboekTabel EigenschappenWerkboek(EigenschapBlad blad, PoissonRij* poisson) {
  const EwKolom staafNr{{2292}, {}, 0, ""};
  switch (blad) {
    case EigenschapBlad::Algemeen2D: return EwAlgemeen2D();
    case EigenschapBlad::Spanningen2D: return EwSpanningen2D();
    case EigenschapBlad::Ontwerplijst2D:
      // One description and five values; the ratio is the fifth, which the last argument raises to
      // at least 1.
      return EwOntwerplijst<6>({{823}, {}, 11, ""},
                               {{{737}, {738}, 40, ""},
                                {{744}, {}, 16, "0.00000E+00"},
                                {{824}, {}, 16, "0.00000E+00"},
                                {{825}, {877}, 16, "0.00000E+00"},
                                {{825}, {878}, 16, "0.00000E+00"},
                                {{844}, {}, 16, "####0.000"}},
                               &TOntwerpOptie::Eigenschappen2D, true);
    case EigenschapBlad::Dwarskracht2D:
      // Elements 6 and 7 of the SE row; the 3D counterpart below uses 8 and 9 of a longer row.
      return EwSEWerkboek({{347}, {}, 0, ""}, {{{861}, {}, 18, "####0.00000"}, {{862}, {}, 18, "####0.00000"}}, {6, 7},
                          EwSE2D);
    case EigenschapBlad::Scharnieren2D: return EwScharnieren2D();
    case EigenschapBlad::Materiaal3D: return EwMateriaal3D(poisson);
    case EigenschapBlad::Geometrie3D: return EwGeometrie3D();
    case EigenschapBlad::Spanningen3D: return EwSpanningen3D();
    case EigenschapBlad::Grensspanningen3D: return EwGrensspanningen3D();
    case EigenschapBlad::Sterkte3D: return EwSterkte3D();
    case EigenschapBlad::Ontwerplijst3D: {
      std::vector<EwKolom> k{{{737}, {738}, 20, ""}};
      // The two arrays run side by side, one element per column; a 0 in the second leaves the
      // lower heading blank. Ten columns here and two after them make the twelve values of an
      // entry.
      const int kop1[] = {744, 3065, 3066, 3068, 3069, 3076, 3076, 3077, 3077, 3078};
      const int kop2[] = {0, 0, 0, 0, 0, 3082, 3083, 3082, 3083, 0};
      for (int c = 0; c < 10; ++c) k.push_back({{kop1[c]}, {kop2[c]}, 13, "0.00000E+00"});
      k.push_back({{844}, {}, 11, "0.000"});
      k.push_back({{}, {}, 11, "0.000"});
      return EwOntwerplijst<12>({{352}, {353}, 6, ""}, k, &TOntwerpOptie::Eigenschappen3D, false);
    }
    case EigenschapBlad::Dwarskracht3D:
      return EwSEWerkboek(staafNr, {{{3071}, {}, 18, "####0.0000"}, {{3072}, {}, 18, "####0.0000"}}, {8, 9}, EwSE3D);
  }
  return {};
}

EigenschappenImport ImporteerEigenschappenBladen(Model& m, const WerkboekTabel& tabel,
                                                 const std::vector<GelezenBlad>& bladen, int taalOffset) {
  using U = EigenschappenImport::Uitkomst;
  // 1. The sheet by its name in the current language: renamed, or copied in another
  //    language, it is not taken.
  const std::string naam = SchoneBladNaam(EwTekst(taalOffset, EwTitel), 1);
  // Stays null when no sheet has the name, which is reported as GeenBlad and not as a refusal.
  const GelezenBlad* blad = nullptr;
  for (const GelezenBlad& b : bladen)
    if (b.Naam == naam) blad = &b;
  if (!blad) return {U::GeenBlad, {}};
  // 2. Parsed and checked on a copy; 3. the bar properties and the design option written
  //    in one step.
  Model kopie = m;
  // Only faults in the input become a refusal with their text. Another exception passes on to the
  // caller, with the bar properties and design option of `m` still as they were.
  try {
    tabel.Invoer(kopie, *blad, taalOffset);
  } catch (const WerkboekInvoerFout& e) {
    return {U::Geweigerd, e.what()};
  }
  // Nothing but these two parts returns from the copy. An Invoer that changed another part of the
  // model would lose that change here.
  m.StEig = std::move(kopie.StEig);
  m.OntwerpOptie = std::move(kopie.OntwerpOptie);
  return {};
}

EigenschappenImport ImporteerEigenschappen(Model& m, const WerkboekTabel& tabel, WerkboekStand& stand, int taalOffset) {
  using U = EigenschappenImport::Uitkomst;
  std::error_code ec;
  // Taken before the file is read: if it is saved again during the reading, the noted time is
  // older than the file and the difference stays visible. The error code keeps a failing call from
  // throwing.
  const auto tijd = std::filesystem::last_write_time(stand.Pad, ec);
  std::vector<GelezenBlad> bladen;
  try {
    // A workbook that cannot be read ends here as a refusal, before the model is involved.
    bladen = LeesWerkboek(stand.Pad, taalOffset, TabelGrenzen(m, tabel, taalOffset));
  } catch (const WerkboekFout& e) {
    return {U::Geweigerd, e.what()};
  }
  EigenschappenImport uitkomst = ImporteerEigenschappenBladen(m, tabel, bladen, taalOffset);
  // The state is updated only after a successful import, so after a refusal the file does not
  // count as read in.
  if (uitkomst.uitkomst == U::Genomen) {
    stand.Ingelezen = tijd;
    stand.IsIngelezen = true;
  }
  return uitkomst;
}
