/*
 * Turns a typed list of numbers into values, cleans edit-field text, lists the faults of a load
 * run and writes numbers back as a short list. The three list readers share one routine and differ
 * only in how they treat an empty text and which messages they show. That routine checks the whole
 * text, then the item lengths, then the values, and stops at the first fault with one error box.
 * Callers must look at the fault flag and last index before using the list, because a refused text
 * can leave it old or half filled.
 */
#include "numbers/bereik.h"

#include <algorithm>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "texts/localizer.h"

namespace {

// Compares with the digit characters directly, so a negative char, such as a byte of an accented
// letter, is simply no digit; std::isdigit would be undefined for it.
bool IsCijfer(char c) { return c >= '0' && c <= '9'; }
bool InTekensBereik(char c) { return IsCijfer(c) || c == ',' || c == '-'; }

// Decides whether an empty text is accepted silently (Staven) or read as one empty item (Knopen),
// and which message a wrong character gives.
enum class Soort { Staven, Knopen };

void Meld(const std::string& tekst, const Instellingen& in, Shell& shell) {
  if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Fout(tekst);
}

/// The digits of an item part as a number; an empty part reads 0. An item holds at most
/// eight characters, so the value never exceeds 99999999.
std::int32_t LeesGetal(const std::string& cijfers) {
  std::int32_t v = 0;
  for (char c : cijfers) v = v * 10 + (c - '0');
  return v;
}

// When `eigen` is given, its messages replace the standard ones for a wrong character and for
// values out of range; the messages on dashes and item length stay the same.
void LeesLijst(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex, TBereik& lijst,
               std::int32_t hoogste, const Instellingen& in, Shell& shell, Soort soort,
               const BereikMeldingen* eigen = nullptr) {
  const int taal = in.TaalOffset;
  // Every refusal goes through here, so a reported fault always comes with `fout` set and
  // `laatsteIndex` -1.
  auto meld = [&](const std::string& boodschap) {
    Meld(boodschap, in, shell);
    fout = true;
    laatsteIndex = -1;
  };
  fout = false;
  laatsteIndex = -1;
  if (soort == Soort::Staven && tekst.empty()) return;

  // 1. The text as a whole: dashes without commas, characters outside the set.
  const bool heeftKomma = tekst.find(',') != std::string::npos;
  // Comes before the character check, so "a--" is reported for its dashes. With a comma present
  // this test is skipped, and an item with several dashes reaches step 3.
  if (!heeftKomma && std::count(tekst.begin(), tekst.end(), '-') > 1)
    return meld(TResourceLocalizer::Tekst(taal, 4378));
  if (!std::all_of(tekst.begin(), tekst.end(), InTekensBereik))
    return meld(TResourceLocalizer::Tekst(taal, eigen ? eigen->Tekens : soort == Soort::Staven ? 4116 : 4227));

  // 2. The items, each ended by a comma (the text ends with an implied one).
  std::vector<std::string> items;
  std::string item;
  // The added comma closes the last item, so "3," gives "3" and an empty item, which is later
  // refused as 0.
  for (char c : tekst + ",") {
    if (c == ',') {
      items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  // All lengths are checked before any value is read: LeesGetal relies on it to stay within 32
  // bits, and "0,123456789" is reported for its length, not for the 0.
  for (const std::string& it : items) {
    if (it.size() > kMaxBereikItemLengte)
      return meld(EigenTekst(
          taal, "Het onderdeel \"" + it + "\" van de lijst heeft meer dan 8 tekens; splits het in kortere onderdelen",
          "The list item \"" + it + "\" has more than 8 characters; split it into shorter items",
          "Der Listeneintrag \"" + it + "\" hat mehr als 8 Zeichen; teilen Sie ihn in kürzere Einträge auf"));
  }

  // 3. The values, item by item. A value outside 1..hoogste stops the list at once: the
  //    first such value in list order is the one reported, and a wrong range is never
  //    spelled out in memory.
  auto buitenBereik = [&](std::int32_t v) {
    if (v < 1) {
      meld(TResourceLocalizer::Tekst(taal, eigen ? eigen->Nul : 1123));
      return true;
    }
    if (v > hoogste) {
      meld(eigen ? eigen->TeGroot + std::to_string(hoogste)
                 : TResourceLocalizer::Tekst(taal, 1124) + " <= " + std::to_string(hoogste));
      return true;
    }
    return false;
  };
  // The sum is made in 64 bits, so the highest 32-bit `hoogste` does not overflow; a negative
  // `hoogste` gives an empty list.
  lijst.assign(static_cast<std::size_t>(std::max<std::int64_t>(hoogste, -1) + 1), 0);
  std::size_t n = 0;
  // Overwrites the zeros from the front and grows the list only when repeats need more room:
  // "1-3,1-3" with `hoogste` 3 starts with 4 places and ends with 6.
  auto voegToe = [&](std::int32_t v) {
    if (n >= lijst.size()) lijst.resize(n + 1);
    lijst[n++] = v;
  };
  for (const std::string& it : items) {
    if (it.find('-') == std::string::npos) {
      const std::int32_t v = LeesGetal(it);
      if (buitenBereik(v)) return;
      voegToe(v);
      continue;
    }
    // Readings at every '-' and at the end: the 1st, 3rd, ... go to "van", the 2nd,
    // 4th, ... to "tot" ("3-4-5" reads from 5 to 4).
    std::int32_t van = 0, tot = 0;
    // An empty reading counts as 0, so "-5" (0 to 5) and "5-" (5 to 0) are both refused as below
    // 1.
    int lezing = 0;
    std::string cijfers;
    for (std::size_t i = 0; i <= it.size(); ++i) {
      if (i == it.size() || it[i] == '-') {
        (lezing % 2 == 0 ? van : tot) = LeesGetal(cijfers);
        ++lezing;
        cijfers.clear();
      } else {
        cijfers += it[i];
      }
    }
    // The second test runs only if the first passes, so one item never gives two messages.
    if (buitenBereik(van) || buitenBereik(tot)) return;
    const std::int32_t stap = van <= tot ? 1 : -1;
    // The end test follows the addition, so `tot` is included in either direction and "7-7" gives
    // 7 once.
    for (std::int32_t v = van;; v += stap) {
      voegToe(v);
      if (v == tot) break;
    }
  }
  laatsteIndex = static_cast<std::int32_t>(n) - 1;
}

template <class Houden>
void Filter(std::string& tekst, Houden houden) {
  tekst.erase(std::remove_if(tekst.begin(), tekst.end(), [&](char c) { return !houden(c); }),
              tekst.end());
}

}  // namespace

void LeesGeneratieInvoer(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex,
                         TBereik& lijst, std::int32_t hoogste, const Instellingen& instellingen,
                         Shell& shell) {
  LeesLijst(tekst, fout, laatsteIndex, lijst, hoogste, instellingen, shell, Soort::Staven);
}

void LeesGeneratieInvoer(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex,
                         TBereik& lijst, std::int32_t hoogste, const Instellingen& instellingen,
                         Shell& shell, const BereikMeldingen& meldingen) {
  LeesLijst(tekst, fout, laatsteIndex, lijst, hoogste, instellingen, shell, Soort::Staven, &meldingen);
}

void LeesGeneratieInvoerKnopen(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex,
                               TBereik& gekozenNummers, std::int32_t hoogste,
                               const Instellingen& instellingen, Shell& shell) {
  LeesLijst(tekst, fout, laatsteIndex, gekozenNummers, hoogste, instellingen, shell, Soort::Knopen);
}

void FilterBereik(std::string& tekst) { Filter(tekst, InTekensBereik); }

void FilterGeheelGetal(std::string& tekst) {
  Filter(tekst, [](char c) { return IsCijfer(c) || c == ' '; });
}

void FilterReeelGetal(std::string& tekst) {
  // Must precede the filter, which would otherwise drop the comma.
  std::replace(tekst.begin(), tekst.end(), ',', '.');
  Filter(tekst, [](char c) {
    return IsCijfer(c) || c == ' ' || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
  });
}

// Collects all faults instead of stopping at the first: `eerste` 3 with `laatste` 0 gives both 951
// and 953. With `aantal` 4, start 5 appends and start 6 is refused with 5 as the limit.
std::vector<std::string> ReeksFouten(int taalOffset, int start, int eerste, int laatste, int aantal, int aantalStaven) {
  std::vector<std::string> f;
  const std::string n = std::to_string(aantalStaven);
  if (start <= 0) f.push_back(TResourceLocalizer::Tekst(taalOffset, 948));
  else if (start > aantal + 1) f.push_back(TResourceLocalizer::Tekst(taalOffset, 9220) + std::to_string(aantal + 1));
  if (eerste < 1) f.push_back(TResourceLocalizer::Tekst(taalOffset, 949));
  if (eerste > aantalStaven) f.push_back(TResourceLocalizer::Tekst(taalOffset, 950) + n);
  if (laatste < 1) f.push_back(TResourceLocalizer::Tekst(taalOffset, 951));
  if (laatste > aantalStaven) f.push_back(TResourceLocalizer::Tekst(taalOffset, 952) + n);
  if (laatste < eerste) f.push_back(TResourceLocalizer::Tekst(taalOffset, 953));
  return f;
}

std::string NummerLijstTekst(const std::vector<int>& nummers) {
  std::string tekst;
  // Each pass takes one run from i to j. For {1, 2, 3, 5} the first ends at j = 2 and writes
  // "1-3", the next starts at i = 3 and adds ",5". A repeated number starts a new run, so {3, 3}
  // gives "3,3".
  for (std::size_t i = 0; i < nummers.size();) {
    std::size_t j = i;
    while (j + 1 < nummers.size() && nummers[j + 1] == nummers[j] + 1) ++j;
    if (!tekst.empty()) tekst += ",";
    tekst += std::to_string(nummers[i]);
    if (j > i) tekst += "-" + std::to_string(nummers[j]);
    i = j + 1;
  }
  return tekst;
}
