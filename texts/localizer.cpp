/*
 * Looks up program texts by number in three tables that are embedded in the binary and parsed on
 * first use. The lookups by offset and position add the two into one identifier; ZoekIdentifier
 * splits that into a language block and a position, applies the fallback rule and returns a
 * pointer into the tables. The tables do not change after parsing, so reading them needs no lock.
 * The record of requested positions does change and has its own switch and mutex.
 */
#include "texts/localizer.h"

#include <atomic>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <set>

#include "texts/tekstgebruik.h"

// Generated from data/texts at build time (cmake/EmbedTextsScript.cmake): the whole
// content of nl.tsv, en.tsv and de.tsv.
extern const char kTekstenNl[];
extern const char kTekstenEn[];
extern const char kTekstenDe[];

namespace {

constexpr int kBlok = 10000;  // identifier = block * 10000 + position
constexpr int kBlokNl = 1, kBlokEn = 2, kBlokDe = 3;

struct Tabellen {
  std::map<int, std::string> nl, en, de;
};

// The arrays are declared without a size, so each is read as a string that ends at its first NUL.
// Pointers to the texts may be handed out freely, because the maps stay unchanged once built.
const Tabellen& DeTabellen() {
  // A function-local static is initialised once, thread-safely, on first use.
  static const Tabellen t{LeesTekstTabel(kTekstenNl).teksten, LeesTekstTabel(kTekstenEn).teksten,
                          LeesTekstTabel(kTekstenDe).teksten};
  return t;
}

const std::string* Zoek(const std::map<int, std::string>& tabel, int positie) {
  auto it = tabel.find(positie);
  return it == tabel.end() ? nullptr : &it->second;
}

// The mutex guards posities; aan is atomic so that it can be tested without taking the lock.
struct Gebruik {
  std::atomic<bool> aan{false};
  std::mutex slot;
  std::set<int> posities;
};

Gebruik& HetGebruik() {
  static Gebruik g;
  return g;
}

void NoteerGebruik(int positie) {
  Gebruik& g = HetGebruik();
  // While the record is off, a lookup costs one atomic load here and takes no lock.
  if (!g.aan.load(std::memory_order_relaxed)) return;
  std::lock_guard<std::mutex> lock(g.slot);
  g.posities.insert(positie);
}

/// The text of `positie` in `eigen`, else in English while the language is not complete.
const std::string* ZoekInTaal(const std::map<int, std::string>& eigen, int taalOffset, int positie) {
  if (auto* s = Zoek(eigen, positie)) return s;
  if (IsVolledigeTaal(taalOffset)) return nullptr;
  return Zoek(DeTabellen().en, positie);
}

/// The text of one identifier, or nullptr when there is none (after the English fallback).
/// `noteer`: a text asked by the program (recorded while the record is on).
const std::string* ZoekIdentifier(long long identifier, bool noteer) {
  // This also rejects negative identifiers, so the division and remainder work on positive values:
  // 24940 gives block 2 and position 4940.
  if (identifier < kBlok) return nullptr;
  const long long blok = identifier / kBlok;
  const int positie = static_cast<int>(identifier % kBlok);
  const Tabellen& t = DeTabellen();
  if (noteer && blok >= kBlokNl && blok <= kBlokDe) NoteerGebruik(positie);
  switch (blok) {
    case kBlokNl:
      return ZoekInTaal(t.nl, kBlokNl * kBlok, positie);
    case kBlokEn:
      return Zoek(t.en, positie);
    case kBlokDe:
      return ZoekInTaal(t.de, kBlokDe * kBlok, positie);
    default:
      return nullptr;
  }
}

// The sum is made in long long because two ints could overflow. A position of 10000 or more runs
// into a later block: offset 10000 with position 10005 reads English position 5.
const std::string* ZoekTekst(int offset, int positie) {
  return ZoekIdentifier(static_cast<long long>(offset) + positie, true);
}

template <class Reeks>
void VulLijst(std::vector<std::string>& lijst, int offset, const Reeks& posities) {
  lijst.clear();
  for (int p : posities)
    if (auto* s = ZoekTekst(offset, p)) lijst.push_back(*s);
}

}  // namespace

void TResourceLocalizer::GetString(int Offset, int Position, std::string& S) {
  const std::string* s = ZoekTekst(Offset, Position);
  if (s)
    S = *s;
  else
    S.clear();
}

std::string TResourceLocalizer::Tekst(int Offset, int Positie) {
  const std::string* s = ZoekTekst(Offset, Positie);
  return s ? *s : std::string();
}

void TResourceLocalizer::GetStrings(std::vector<std::string>& Strings, int Offset,
                                    std::initializer_list<int> Positions) {
  VulLijst(Strings, Offset, Positions);
}

void TResourceLocalizer::GetStrings(std::vector<std::string>& Strings, int Offset,
                                    const std::vector<int>& Positions) {
  VulLijst(Strings, Offset, Positions);
}

void TResourceLocalizer::GetLanguages(std::vector<std::pair<std::string, int>>& Strings) {
  Strings.clear();
  // A long long id can step past INT32_MAX without overflow. With all three names present the loop
  // ends at 40000, whose block has no table. Passing false keeps these lookups out of the record.
  for (long long id = kBlok; id <= INT32_MAX; id += kBlok) {
    const std::string* s = ZoekIdentifier(id, false);
    if (!s) break;
    Strings.emplace_back(*s, static_cast<int>(id));
  }
}

bool IsVolledigeTaal(int taalOffset) {
  for (int t : kVolledigeTalen)
    if (t == taalOffset) return true;
  return false;
}

// A double ampersand is consumed as a pair: "A&&B &C" becomes "A&B C". A single one at the very
// end is dropped.
std::string ZonderSneltoets(const std::string& tekst) {
  std::string uit;
  uit.reserve(tekst.size());
  for (size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] != '&') {
      uit += tekst[i];
    } else if (i + 1 < tekst.size() && tekst[i + 1] == '&') {
      uit += '&';  // "&&" is a literal ampersand
      ++i;
    }
  }
  return uit;
}

namespace tekstgebruik {
void ZetAan(bool aan) { HetGebruik().aan.store(aan); }
bool IsAan() { return HetGebruik().aan.load(); }
// Empties the record but leaves the switch as it is.
void Wis() {
  Gebruik& g = HetGebruik();
  std::lock_guard<std::mutex> lock(g.slot);
  g.posities.clear();
}
std::vector<int> Gevraagd() {
  Gebruik& g = HetGebruik();
  std::lock_guard<std::mutex> lock(g.slot);
  return std::vector<int>(g.posities.begin(), g.posities.end());
}
}  // namespace tekstgebruik

int TaalOffsetVoor(int TaalKeuzeNr) {
  switch (TaalKeuzeNr) {
    case 1: return 10000;
    case 3: return 30000;
    default: return 20000;
  }
}

// The index counts from 0 in the order of the language blocks: number 3 gives base 30000 above and
// index 2 here.
int TaalNrVoor(int TaalKeuzeNr) {
  switch (TaalKeuzeNr) {
    case 1: return 0;
    case 3: return 2;
    default: return 1;
  }
}

std::string OntsnapTekst(std::string_view tekst) {
  std::string uit;
  uit.reserve(tekst.size());
  for (size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    // Each known pair is consumed in one step, so an escaped backslash followed by a t gives a
    // backslash and a t, not a TAB. A backslash at the very end has no partner and is kept.
    if (c == '\\' && i + 1 < tekst.size()) {
      switch (tekst[i + 1]) {
        case 't': uit += '\t'; ++i; continue;
        case 'r': uit += '\r'; ++i; continue;
        case 'n': uit += '\n'; ++i; continue;
        case '\\': uit += '\\'; ++i; continue;
        default: break;
      }
    }
    uit += c;
  }
  return uit;
}

TekstTabel LeesTekstTabel(std::string_view inhoud) {
  TekstTabel tabel;
  int regelNr = 0;
  size_t begin = 0;
  while (begin < inhoud.size()) {
    size_t eind = inhoud.find('\n', begin);
    if (eind == std::string_view::npos) eind = inhoud.size();
    std::string_view regel = inhoud.substr(begin, eind - begin);
    begin = eind + 1;
    // Counted before empty lines are skipped, so the reported numbers match the lines of the
    // table.
    ++regelNr;
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    if (regel.empty()) continue;

    const size_t tab = regel.find('\t');
    int positie = 0;
    if (tab == std::string_view::npos || tab == 0) {
      tabel.slechteRegels.push_back(regelNr);
      continue;
    }
    auto [p, fout] = std::from_chars(regel.data(), regel.data() + tab, positie);
    // The number must fill the whole field before the TAB: "12a" stops early and "-5" parses but
    // is out of range, so both lines are reported and skipped.
    if (fout != std::errc() || p != regel.data() + tab || positie < 0 || positie >= kBlok) {
      tabel.slechteRegels.push_back(regelNr);
      continue;
    }
    std::string tekst = OntsnapTekst(regel.substr(tab + 1));
    if (tabel.teksten.count(positie)) tabel.dubbeleRegels.push_back(regelNr);
    // A later empty text also removes an earlier one: position 7 given first as "A" and then as
    // empty ends up absent.
    if (tekst.empty())
      tabel.teksten.erase(positie);  // an empty text is no text
    else
      tabel.teksten[positie] = std::move(tekst);
  }
  return tabel;
}
