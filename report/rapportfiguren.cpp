/*
 * Finds the places in a report's text where pictures belong and pairs each place with the order
 * for the picture to draw there. Each search function builds a Koppen, which rewrites the text
 * with CR LF line ends, looks up headings by their text number in the report's language, and moves
 * a start position forward from one heading to the next. The places are collected in that CR LF
 * text and converted back by NaarDocument as the last step. FiguurGegevensUitModel supplies the
 * case counts and load flags that steer the searches. Separate helpers at the end handle the
 * picture scale and the free memory.
 */
#include "report/rapportfiguren.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/staaflastsoort2d.h"
#include "model/staaflastsoort3d.h"
#include "texts/localizer.h"

namespace {

// Callers test only the sign of a search result, so the value must stay negative and so never
// equal a real place.
constexpr long kNietGevonden = -1;

/// Searches `wat` in `tekst` from `vanaf`, case-sensitive; -1 when absent (an empty text
/// finds nothing, a start outside the text finds nothing).
long ZoekFiguurkop(std::u16string_view tekst, std::u16string_view wat, long vanaf) {
  // Without the test on an empty text, find would match at the start itself, and a heading whose
  // text is empty would place a picture there.
  if (wat.empty() || vanaf < 0 || static_cast<std::size_t>(vanaf) > tekst.size()) return kNietGevonden;
  const auto p = tekst.find(wat, static_cast<std::size_t>(vanaf));
  return p == std::u16string_view::npos ? kNietGevonden : static_cast<long>(p);
}

/// Delphi's Trim: blanks and control characters off both ends.
std::u16string TrimFiguurkop(std::u16string s) {
  // A string of only blanks ends with b equal to e and becomes empty, which ZoekFiguurkop then
  // never finds.
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}

/// The editor's text as the searches count it: every paragraph end as a carriage return
/// and a line feed, two characters, as the report's file lines end.
std::u16string ZoekTekstFiguren(std::u16string_view tekst) {
  // The extra fortieth only reserves room for the added carriage returns; a text with shorter
  // lines still fits, at the cost of a reallocation.
  std::u16string s;
  s.reserve(tekst.size() + tekst.size() / 40);
  for (char16_t c : tekst) {
    // The input must hold no carriage returns of its own: NaarDocument takes one character off for
    // each it meets, so it would count those as added ones too.
    if (c == u'\n' || c == 0x2029) s += u"\r\n";
    else s += c;
  }
  return s;
}

// Holds the search text of one call together with the language for looking up headings. It keeps a
// reference to the report data, which must outlive it, and a view into its own string, so a copy
// would still look into the original's text.
class Koppen {
 public:
  Koppen(std::u16string_view tekst, const RapportFiguurGegevens& g) : crlf_(ZoekTekstFiguren(tekst)), tekst_(crlf_), g_(g) {}
  /// The places found, from the search text back to the editor's text: a place on a line
  /// end is the end of that line.
  std::vector<FiguurPlek> NaarDocument(std::vector<FiguurPlek> plekken) const {
    // Takes off one for each carriage return before the place. In "ab\ncd", searched as
    // "ab\r\ncd", the c at 4 goes back to 3; the carriage return at 2 and the line feed at 3 both
    // go back to 2, the end of the first line. A place may be converted only once.
    for (FiguurPlek& p : plekken) {
      long cr = 0;
      for (long i = 0; i < p.positie && i < Lengte(); ++i)
        if (tekst_[i] == u'\r') ++cr;
      p.positie -= cr;
    }
    return plekken;
  }
  /// The text of a position as the writers wrote it.
  std::u16string Vol(int positie) const { return NaarUtf16(TResourceLocalizer::Tekst(g_.taalOffset, positie)); }
  // The heading without its outer blanks, so that it is also found where the blanks around it
  // differ. Its length can be shorter than that of Vol, which matters where a place is computed
  // from it.
  std::u16string Kaal(int positie) const { return TrimFiguurkop(Vol(positie)); }
  long Zoek(const std::u16string& wat, long vanaf) const { return ZoekFiguurkop(tekst_, wat, vanaf); }
  long Lengte() const { return static_cast<long>(tekst_.size()); }
  /// A place inside the text.
  long Plek(long p) const { return std::clamp(p, 0L, Lengte()); }

 private:
  // Must stay declared before tekst_: members are initialised in order of declaration, and tekst_
  // views this string.
  std::u16string crlf_;
  std::u16string_view tekst_;
  const RapportFiguurGegevens& g_;
};

// Puts no blank before the number, so a blank at the end of the heading counts: with Vol it is
// part of the search text, with Kaal it is gone.
std::u16string MetNummer(const std::u16string& kop, int n) { return kop + NaarUtf16(std::to_string(n)); }

// Here tab counts from 0, so base case or combination 1 has tab 0.
FiguurOpdracht Opdracht(const RapportFiguurGegevens& g, FiguurSoort soort, int tab = 0, bool combinatie = false) {
  FiguurOpdracht o;
  o.soort = soort;
  o.drieD = g.drieD;
  o.tab = tab;
  o.combinatie = combinatie;
  return o;
}

// An index outside the list counts as false, so a list shorter than the number of cases or members
// is allowed.
bool Waar(const std::vector<bool>& v, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < v.size() && v[index];
}

/// The start of the result searches: the output with adjusted bars when the design
/// option wrote one, else the beginning.
long ResultaatStart(const Koppen& k, const RapportFiguurGegevens& g) {
  if (!g.ontwerpOptie) return 0;
  const long a = k.Zoek(k.Vol(2479), 0);
  return a >= 0 ? a : 0;
}

/// The envelope over the base cases (before the first combination heading, or before the
/// end of the calculation) or over the combinations (before the end of the calculation).
void EnveloppePlek(const Koppen& k, const RapportFiguurGegevens& g, std::vector<FiguurPlek>& uit, long start,
                   bool combinaties, int terug, FiguurOpdracht o) {
  // With one case or none there is nothing to envelop, and no picture is placed.
  const int aantal = combinaties ? g.combinaties : g.basisGevallen;
  // A non-linear run calculated one case: the slots of the others hold nothing of it.
  if (aantal <= 1 || g.nietLineairGeval > 0) return;
  // The envelope of the base cases ends where the combinations begin, so with combinations present
  // their heading marks the place; otherwise the end of the calculation does. With the heading at
  // 500 and terug 4 the picture goes to 496.
  const int kop = !combinaties && g.combinaties > 0 ? 2473 : 1775;
  const long p = k.Zoek(k.Vol(kop), start);
  if (p < 0) return;
  o.combinatie = combinaties;
  o.enveloppe = true;
  o.tab = 0;
  uit.push_back({k.Plek(p - terug), o});
}

}  // namespace

// Decodes UTF-8 by hand and never fails: a byte that cannot start a character becomes U+FFFD and
// the loop goes on with the next byte.
std::u16string NaarUtf16(std::string_view s) {
  std::u16string uit;
  uit.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    int n = 1;
    // The leading bits give the length of the sequence and the first bits of the value. For the
    // bytes C3 A9, n is 2 and cp starts at 3; the second byte makes it (3 << 6) | 0x29 = 0xE9.
    if (c < 0x80) cp = c;
    else if ((c & 0xE0) == 0xC0) n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 4, cp = c & 0x07;
    if (n > 1) {
      // A sequence cut off by the end of the text is replaced byte by byte, so nothing is read
      // past the end.
      if (i + n > s.size()) {
        cp = 0xFFFD, n = 1;
      } else {
        for (int j = 1; j < n; ++j) cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
      }
    }
    i += n;
    // Values above 0xFFFF need a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives D83D
    // and DE00. Such a character therefore counts as two positions.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      uit += static_cast<char16_t>(0xD800 + (cp >> 10));
      uit += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      uit += static_cast<char16_t>(cp);
    }
  }
  return uit;
}

// The case counts from 1; testing that first keeps case 0 from wrapping to a huge index in the
// cast.
bool StaafbelastingAanwezig3D(const Model& m, int geval) {
  return geval >= 1 && HeeftStaafLastenInGeval3D(m, static_cast<std::size_t>(geval - 1));
}

// A single value other than exactly 0 is enough. A case outside the table has no node load.
bool KnoopbelastingAanwezig3D(const Model& m, int geval) {
  const int c = geval - 1;
  if (c < 0 || static_cast<std::size_t>(c) >= m.KnoopBelastingen.size()) return false;
  return std::any_of(m.KnoopBelastingen[c].begin(), m.KnoopBelastingen[c].end(), [](double v) { return v != 0; });
}

// Copies what the searches need out of the model. The choices that are not in the model, such as
// the members and cases of the numerical report, the number of modes and whether envelopes are
// shown, are not set here and remain for the caller.
RapportFiguurGegevens FiguurGegevensUitModel(const Model& m, int taalOffset) {
  RapportFiguurGegevens g;
  g.drieD = m.ProgrammaModus == "Kalvo3D";
  g.taalOffset = taalOffset;
  g.basisGevallen = m.AantalBasisBelastingen;
  g.combinaties = m.AantalCombinaties;
  g.ontwerpOptie = m.OntwerpOptie.Ingeschakeld;
  g.geometrischNietLineair = !g.drieD && m.GeometrischNietLineair2D;
  // A value above 0 tells the searches that only this one case was calculated. The chosen case is
  // kept within the existing ones: case 5 of 3 becomes 3. The inner max keeps the upper bound at 1
  // or more, as clamp requires.
  if (g.drieD ? m.GeometrischNietLineair3D : NietLineair2D(m))
    g.nietLineairGeval = std::clamp(m.NietLineairBasisBelastingGeval, 1, std::max(1, m.AantalBasisBelastingen));
  g.aardbeving = g.drieD && m.Aardbeving.Ingeschakeld;
  g.invloedslijnen = g.drieD ? 0 : m.AantalInvloedslijnen;
  g.wapeningsBerekening = !g.drieD && m.WapeningsBerekening2D;
  // Sized to the number of members first, so members beyond the end of the model's own list stay
  // false.
  g.wapeningsStaaf.assign(m.AantalStaven, false);
  for (int s = 1; s <= m.AantalStaven; ++s)
    if (static_cast<std::size_t>(s - 1) < m.StEig.WapeningsStaaf.size()) g.wapeningsStaaf[s - 1] = m.StEig.WapeningsStaaf[s - 1];
  const auto aantal = [](const TBereik& b, int c) { return c < static_cast<int>(b.size()) ? b[c] : 0; };
  // The two lists are filled in step, with case k at index k − 1, as Waar reads them.
  for (int k = 1; k <= m.AantalBasisBelastingen; ++k) {
    const int c = k - 1;
    if (g.drieD) {
      g.staafBelasting.push_back(StaafbelastingAanwezig3D(m, k));
      g.knoopBelasting.push_back(KnoopbelastingAanwezig3D(m, k));
    } else {
      g.staafBelasting.push_back(HeeftStaafLastenInGeval2D(m, static_cast<std::size_t>(c)));
      g.knoopBelasting.push_back(aantal(m.AantalKnoopBelastingen, c) >= 1);
    }
  }
  return g;
}

std::vector<FiguurPlek> GeometrieFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  // The heading is found by its trimmed text but passed by its full length, plus 2 for CR LF. A
  // heading of 10 characters at 100 gives 112, the start of the next line.
  const long p = k.Zoek(k.Kaal(2752), 0);
  if (p >= 0) uit.push_back({k.Plek(p + static_cast<long>(k.Vol(2752).size()) + 2), Opdracht(g, FiguurSoort::Geometrie)});
  return k.NaarDocument(std::move(uit));
}

std::vector<FiguurPlek> StaafbelastingFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  // Found only when the design option wrote a second output; its presence decides where the
  // self-weight picture of case 1 goes.
  const long aangepast = g.ontwerpOptie ? k.Zoek(k.Vol(2479), 0) : kNietGevonden;
  const std::u16string kopGeval = k.Vol(2817), kaalGeval = k.Kaal(2817);
  const std::u16string staafKop = k.Kaal(2819);
  const long staafKopLengte = static_cast<long>(k.Vol(2819).size());
  long p = 0;
  for (int geval = 1; geval <= g.basisGevallen; ++geval) {
    const long q = k.Zoek(MetNummer(kopGeval, geval), p);
    // A case without a heading is passed over with p unchanged, so the next case is still searched
    // from the last heading found.
    if (q < 0) continue;
    p = q;
    bool geplaatst = false;
    if (geval == 1 && aangepast < 0) {
      // The self-weight heading of the first case.
      if (const long s = k.Zoek(k.Vol(2820), p); s >= 0) {
        // One character before the heading. When the heading starts a line, that is the line feed
        // before it, which NaarDocument turns into the end of the previous line.
        uit.push_back({k.Plek(s - 1), Opdracht(g, FiguurSoort::Staafbelasting, 0)});
        geplaatst = true;
      }
    } else if (geval == 1) {
      // The self-weight line of the first case in the output with adjusted bars.
      const long x = k.Zoek(MetNummer(k.Vol(g.drieD ? 3564 : 2472), geval), aangepast);
      const std::u16string regel = k.Vol(g.drieD ? 3566 : 2422);
      const long y = x >= 0 ? k.Zoek(regel, x) : kNietGevonden;
      if (y >= 0) {
        const long plek = y + static_cast<long>(regel.size()) + (g.drieD ? 7 : 2) - 1;
        uit.push_back({k.Plek(plek), Opdracht(g, FiguurSoort::Staafbelasting, 0)});
        geplaatst = true;
        p = 0;
      }
    }
    // Case 1 gets one picture at most. The load flag is needed because the search below has no
    // end: for a case without member loads it would run on into the table of a later case.
    if (geplaatst || !Waar(g.staafBelasting, geval - 1)) continue;
    long van = p;
    if (!g.drieD)
      if (const long c = k.Zoek(MetNummer(kaalGeval, geval), p); c >= 0) van = c;
    const long r = k.Zoek(staafKop, van);
    // The place is computed with the untrimmed length, plus 1 to reach the line feed. A heading of
    // 12 characters at 200 gives 213, which becomes the end of the heading line.
    if (r >= 0) uit.push_back({k.Plek(r + staafKopLengte + 1), Opdracht(g, FiguurSoort::Staafbelasting, geval - 1)});
  }
  return k.NaarDocument(std::move(uit));
}

std::vector<FiguurPlek> KnoopbelastingFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  const std::u16string kopGeval = k.Vol(2817), knoopKop = k.Kaal(2818);
  const long knoopKopLengte = static_cast<long>(k.Vol(2818).size());
  long p = 0;
  for (int geval = 1; geval <= g.basisGevallen; ++geval) {
    const long q = k.Zoek(MetNummer(kopGeval, geval), p);
    if (q < 0) continue;
    p = q;
    // Tested after p has moved, so a case without node loads still advances the search. Without
    // the test its search would find the node table of a later case.
    if (!Waar(g.knoopBelasting, geval - 1)) continue;
    const long r = k.Zoek(knoopKop, q);
    if (r < 0) continue;
    // Plus 1 reaches the line feed of the heading line; in 3D the place lies two characters
    // further.
    const long plek = r + knoopKopLengte + 2 - 1 + (g.drieD ? 2 : 0);
    uit.push_back({k.Plek(plek), Opdracht(g, FiguurSoort::Knoopbelasting, geval - 1)});
  }
  return k.NaarDocument(std::move(uit));
}

std::vector<FiguurPlek> VerplaatsingFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  const std::u16string kop = k.Kaal(g.drieD ? 3551 : 2424);
  long start = ResultaatStart(k, g);
  // The table headings carry no number, so the order in the report decides: the first one found
  // belongs to the first case. The start moves past each heading, or the same one would be found
  // again, and it is shared by both passes, so the base cases must go before the combinations.
  const auto pas = [&](int eerste, int aantal, bool combinatie) {
    for (int i = eerste; i < eerste + aantal; ++i) {
      const long q = k.Zoek(kop, start);
      if (q < 0) continue;
      start = k.Plek(q + static_cast<long>(kop.size()) + 1);
      uit.push_back({start, Opdracht(g, FiguurSoort::Verplaatsing, i, combinatie)});
    }
  };
  // A non-linear report holds the tables of its one case.
  if (g.nietLineairGeval > 0) pas(g.nietLineairGeval - 1, 1, false);
  else pas(0, g.basisGevallen, false);
  if (!g.geometrischNietLineair) pas(0, g.combinaties, true);
  return k.NaarDocument(std::move(uit));
}

std::vector<FiguurPlek> OplegreactieFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  const std::u16string kop = k.Kaal(2497);
  const long kopLengte = static_cast<long>(kop.size());
  long start = ResultaatStart(k, g);
  const int terug = g.drieD ? 4 : 1;
  const auto pas = [&](int eerste, int aantal, bool combinatie) {
    for (int i = eerste + 1; i <= eerste + aantal; ++i) {
      // With an earthquake case the report has one more reaction table between the base cases and
      // the combinations. It is passed without a picture, or it would be taken for combination 1
      // and shift the others by one.
      if (combinatie && g.aardbeving && i == 1)
        if (const long q = k.Zoek(kop, start); q >= 0) start = k.Plek(q + kopLengte + 1);
      const long q = k.Zoek(kop, start);
      if (q < 0) continue;
      start = k.Plek(q + kopLengte + 1);
      FiguurOpdracht o = Opdracht(g, FiguurSoort::Oplegreactie, i - 1, combinatie);
      o.enveloppe = g.enveloppesAfbeelden && g.nietLineairGeval == 0;
      uit.push_back({start, o});
    }
  };
  // A non-linear report holds the tables of its one case.
  if (g.nietLineairGeval > 0) pas(g.nietLineairGeval - 1, 1, false);
  else pas(0, g.basisGevallen, false);
  // Searches from behind the last base case table and leaves start as it is, so the combinations
  // go on from the same point.
  EnveloppePlek(k, g, uit, start, false, terug, Opdracht(g, FiguurSoort::Oplegreactie));
  pas(0, g.combinaties, true);
  EnveloppePlek(k, g, uit, start, true, terug, Opdracht(g, FiguurSoort::Oplegreactie));
  return k.NaarDocument(std::move(uit));
}

// The same number belongs to different buttons in 2D and 3D: 3 comes under button 9 in 2D but
// under button 10 in 3D. A button outside 9 to 11 gives an empty list.
std::vector<int> KrachtSoorten(bool drieD, int knop) {
  switch (knop) {
    case 9: return drieD ? std::vector<int>{4, 6, 5} : std::vector<int>{3};
    case 10: return drieD ? std::vector<int>{2, 3} : std::vector<int>{4};
    case 11: return drieD ? std::vector<int>{1} : std::vector<int>{5};
    default: return {};
  }
}

std::vector<FiguurPlek> KrachtFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g, int soort) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  const std::u16string uitvoer = k.Vol(2450), kop = k.Kaal(g.drieD ? 3552 : 2417);
  const long begin = ResultaatStart(k, g);
  FiguurOpdracht basis = Opdracht(g, FiguurSoort::Kracht);
  basis.resultaatSoort = soort;
  // Both passes start again from the beginning of the results. That works here because the case
  // headings carry a number and differ between base cases and combinations.
  for (const bool combinatie : {false, true}) {
    long start = begin;
    const long x = k.Zoek(uitvoer, start);
    if (x < 0) continue;
    start = x + static_cast<long>(uitvoer.size());
    const std::u16string kopGeval = k.Vol(combinatie ? 2473 : 2472);
    const int aantal = combinatie ? g.combinaties : g.basisGevallen;
    for (int geval = 1; geval <= aantal; ++geval) {
      const long q = k.Zoek(MetNummer(kopGeval, geval), start);
      if (q < 0) continue;
      start = q;
      const long r = k.Zoek(kop, start);
      if (r < 0) continue;
      // The start stays on the table heading just found; the next search is for the numbered
      // heading of the next case, so this table is not taken twice.
      start = r;
      FiguurOpdracht o = basis;
      o.tab = geval - 1;
      o.combinatie = combinatie;
      o.enveloppe = g.enveloppesAfbeelden && g.nietLineairGeval == 0;
      uit.push_back({k.Plek(r + static_cast<long>(kop.size()) + 1), o});
    }
    // Passing basis keeps the kind of result in the envelope order as well.
    EnveloppePlek(k, g, uit, start, combinatie, combinatie || !g.drieD ? 1 : 4, basis);
  }
  return k.NaarDocument(std::move(uit));
}

std::vector<FiguurPlek> EigenvormFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  const std::u16string kop = k.Kaal(557);
  long start = 0;
  for (int i = 0; i < g.eigenModes; ++i) {
    const long q = k.Zoek(kop, start);
    if (q < 0) continue;
    // The heading is searched without its number but passed with it, so the digits count: with a
    // trimmed heading of 8 characters, mode 9 moves 11 on and mode 10 moves 12, CR LF included.
    start = k.Plek(q + static_cast<long>(MetNummer(kop, i + 1).size()) + 2);
    uit.push_back({start, Opdracht(g, FiguurSoort::Eigenvorm, i)});
  }
  return k.NaarDocument(std::move(uit));
}

std::vector<FiguurPlek> InvloedslijnFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  if (g.drieD) return uit;
  const std::u16string kop = k.Kaal(1822);
  long start = 0;
  for (int i = 0; i < g.invloedslijnen; ++i) {
    const long q = k.Zoek(kop, start);
    if (q < 0) continue;
    start = k.Plek(q + static_cast<long>(MetNummer(kop, i + 1).size()) + 2);
    // Three pictures share one place and take consecutive tabs: the second influence line has tabs
    // 3, 4 and 5.
    for (int j = 0; j < 3; ++j) uit.push_back({start, Opdracht(g, FiguurSoort::Invloedslijn, 3 * i + j)});
  }
  return k.NaarDocument(std::move(uit));
}

std::vector<FiguurPlek> NumeriekRapportFiguren(std::u16string_view tekst, const RapportFiguurGegevens& g) {
  const Koppen k(tekst, g);
  std::vector<FiguurPlek> uit;
  const std::u16string staafKop = k.Vol(1656);

  // The per-bar diagrams of the chosen base cases and combinations.
  const auto gevallen = [&](int blokKop, int gevalKop, const std::vector<int>& nummers, bool combinatie) {
    // The search only goes forward, so the case numbers and the members must be listed in the
    // order of the report. The member heading is searched without a number: the first one found
    // after a case heading goes to the first chosen member.
    long start = k.Zoek(k.Vol(blokKop), 0);
    if (start < 0) return;
    for (int c : nummers) {
      const long q = k.Zoek(MetNummer(k.Vol(gevalKop), c), start);
      if (q < 0) continue;
      start = q;
      for (int b : g.uitvoerStaven) {
        const long r = k.Zoek(staafKop, start);
        if (r < 0) continue;
        start = k.Plek(r + static_cast<long>(staafKop.size()) + 1);
        int tabs = std::max(1, g.diagramTabs);
        // A reinforcement member shows at most 2 diagrams in a base case, so 5 tabs become 2; in a
        // combination it keeps them all.
        if (!combinatie && g.wapeningsBerekening && Waar(g.wapeningsStaaf, b - 1)) tabs = std::min(tabs, 2);
        for (int i = 0; i < tabs; ++i) {
          FiguurOpdracht o = Opdracht(g, FiguurSoort::StaafDiagram, c - 1, combinatie);
          o.staaf = b;
          o.grootheid = i;
          uit.push_back({start, o});
        }
      }
    }
  };
  if (g.uitvoerBasis) gevallen(1764, 1771, g.uitvoerBasisGevallen, false);
  if (g.uitvoerCombinaties) gevallen(1772, 1773, g.uitvoerCombinatieNummers, true);

  // The envelopes along the chosen bars.
  // The report holds one envelope table per bar and block, however many cases the
  // envelope takes: the block is gone through once per entry heading found, so that the
  // search of a later entry never reaches the next block (in 3D both blocks have one table
  // header) and places a second set of pictures there.
  const auto omhullenden = [&](long start, int entryKop, const std::vector<int>& gevallen, int tabelKop,
                               bool combinatie) {
    const std::u16string tabel = k.Vol(tabelKop);
    for (std::size_t e = 0; e < gevallen.size(); ++e) {
      const long q = k.Zoek(k.Vol(entryKop), start);
      // On the first round a missing entry heading is accepted and the members are searched from
      // the block heading; from the second round on it ends the block.
      if (q < 0 && e > 0) break;
      if (q >= 0) start = q;
      for (int b : g.uitvoerStaven) {
        const long s = k.Zoek(MetNummer(k.Vol(1783), b), start);
        if (s < 0) continue;
        start = s;
        const long t = k.Zoek(tabel, start);
        if (t < 0) continue;
        // Stops just before the table heading, so the picture comes above the table. The next
        // member is found by its own number, so this table is not taken again.
        start = k.Plek(t - 1);
        for (int i = 0; i < std::max(1, g.omhullendeTabs); ++i) {
          FiguurOpdracht o = Opdracht(g, FiguurSoort::Omhullende, 0, combinatie);
          o.enveloppe = true;
          o.staaf = b;
          o.grootheid = i;
          // Each picture gets the complete list of cases, because one table covers them all.
          o.gevallen = gevallen;
          uit.push_back({start, o});
        }
      }
    }
  };
  if (g.uitvoerOmhullendeBasis && g.uitvoerBasis)
    if (const long h = k.Zoek(k.Vol(1778), 0); h >= 0)
      omhullenden(h, 1781, g.omhullendeBasisGevallen, g.drieD ? 3317 : 1784, false);
  if (g.uitvoerOmhullendeCombinaties && g.uitvoerCombinaties) {
    const int kop = g.drieD ? 3319 : 1795;
    // The block heading is also the entry heading here, so the first search in omhullenden finds h
    // again.
    if (const long h = k.Zoek(k.Vol(kop), 0); h >= 0)
      omhullenden(h, kop, g.omhullendeCombinatieGevallen, g.drieD ? 3317 : 1797, true);
  }
  return k.NaarDocument(std::move(uit));
}

// ---- scale and memory ---------------------------------------------------------------------

int LeesSchaalTekst(std::string_view tekst) {
  // Percent signs are dropped wherever they stand, so "150 %" gives 150. Anything that is not a
  // whole number above 0, such as "12.5", "-50" or an empty text, gives 100.
  std::string s;
  for (char c : tekst)
    if (c != '%') s += c;
  const auto b = s.find_first_not_of(" \t");
  const auto e = s.find_last_not_of(" \t");
  if (b == std::string::npos) return 100;
  s = s.substr(b, e - b + 1);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i == s.size()) return 100;
  for (std::size_t j = i; j < s.size(); ++j)
    if (s[j] < '0' || s[j] > '9') return 100;
  // Nine digits always fit in an int, so stoi cannot throw for a number that is too large.
  if (s.size() - i > 9) return 100;
  const int v = std::stoi(s);
  return v > 0 ? v : 100;
}

double FiguurSchaalFactor(int schaalFactorFiguren, int schermHoogte, int ontwerpSchermHoogte) {
  // Without a usable design height the screen is left out of the factor, which also avoids
  // dividing by zero.
  if (ontwerpSchermHoogte <= 0) return schaalFactorFiguren / 100.0;
  // Worked from left to right in floating point, so the ratio of the heights keeps its fraction:
  // 150 with heights 1440 and 1080 gives 2.0.
  return schaalFactorFiguren / 100.0 * schermHoogte / ontwerpSchermHoogte;
}

// Halves round away from zero: 15 at a factor of 1.5 is 22.5 and becomes 23.
int GeschaaldeMaat(int basis, double factor) { return static_cast<int>(std::lround(basis * factor)); }

std::optional<std::uint64_t> BeschikbaarGeheugenMeminfo(std::string_view meminfo) {
  std::istringstream in{std::string(meminfo)};
  std::string naam, eenheid;
  std::uint64_t waarde = 0;
  std::string regel;
  while (std::getline(in, regel)) {
    std::istringstream r(regel);
    // A line without a name followed by a number is skipped, so it does not end the search.
    if (!(r >> naam >> waarde)) continue;
    if (naam != "MemAvailable:") continue;
    r >> eenheid;
    // The value is converted to bytes: 2048 kB gives 2097152. Without the unit kB the number is
    // taken as bytes already.
    return eenheid == "kB" ? waarde * 1024 : waarde;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> BeschikbaarGeheugenNu() {
  // This file exists on Linux; where it cannot be opened the result is empty, which means unknown
  // and not zero.
  std::ifstream f("/proc/meminfo");
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  return BeschikbaarGeheugenMeminfo(s.str());
}

bool GeheugenTeKrap(std::uint64_t nu, std::uint64_t bijOpenen) {
  constexpr std::uint64_t kMinimum = 200ull * 1024 * 1024;
  // Memory is short below 200 MiB, or below a quarter of what was free at opening. From 8 GiB the
  // limit is 2 GiB; from 600 MiB a quarter would be 150 MiB, so the fixed minimum decides.
  return nu < kMinimum || nu < bijOpenen / 4;
}
