/*
 * Places texts so that they do not cover each other. The writing functions measure a text in
 * absolute pixels, let TekstIndeling find a place for labels and header fields, draw it relative
 * to the origin and record its box. Since only boxes recorded earlier are avoided, the order of
 * writing decides which text keeps its place. SchrijfTekst writes at the given place without
 * looking for a free one.
 */
#include "core/tekstindeling.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/algemeen.h"


TekstVak MeetTekst(const Canvas& c, int x, int y, std::string_view tekst) {
  return {x, y, x + c.TekstBreedte(tekst), y + c.TekstHoogte()};
}

std::string IngekorteTekst(const Canvas& c, std::string_view tekst, int breedte) {
  if (c.TekstBreedte(tekst) <= breedte) return std::string(tekst);
  static constexpr std::string_view kPuntjes = "...";
  const std::string heel(tekst);
  // Whole characters dropped from the end, one at a time.
  for (std::size_t n = AantalTekens(heel); n-- > 0;) {
    // For "abcd" this tries "abc...", "ab...", "a..." and at last "..." alone.
    const std::string s = EersteTekens(heel, n) + std::string(kPuntjes);
    if (c.TekstBreedte(s) <= breedte) return s;
  }
  return c.TekstBreedte(kPuntjes) <= breedte ? std::string(kPuntjes) : std::string();
}

bool TekstIndeling::Vrij(const TekstVak& v, const TekstVak& gebied) const {
  return v.Binnen(gebied) && std::none_of(vakken_.begin(), vakken_.end(), [&](const TekstVak& b) { return b.Overlapt(v); });
}

TekstVak TekstIndeling::NaarBinnen(const TekstVak& v, const TekstVak& g) {
  int dx = 0, dy = 0;
  if (v.x2 > g.x2) dx = g.x2 - v.x2;
  // Tested after the right edge and including that shift, so the left edge wins when the box is
  // too wide. In an area 0..100, a box 90..120 moves to 70..100, but 0..150 stays at 0. The
  // vertical part does the same for the top.
  if (v.x1 + dx < g.x1) dx = g.x1 - v.x1;
  if (v.y2 > g.y2) dy = g.y2 - v.y2;
  if (v.y1 + dy < g.y1) dy = g.y1 - v.y1;
  return v.Verschoven(dx, dy);
}

bool TekstIndeling::LabelPlek(TekstVak& v, const TekstVak& gebied, bool wijken) const {
  const TekstVak binnen = NaarBinnen(v, gebied);
  for (const int dy : {0, binnen.Hoogte(), -binnen.Hoogte()}) {
    if (dy != 0 && !wijken) break;
    // Moved inside again after the step: at the bottom edge, the place a line down is pushed back
    // up and may meet the same text, after which the line above is tried. `v` changes only on
    // success.
    const TekstVak k = NaarBinnen(binnen.Verschoven(0, dy), gebied);
    if (Vrij(k, gebied)) {
      v = k;
      return true;
    }
  }
  return false;
}

namespace {
void Schrijf(Canvas& c, TekstIndeling& indeling, Punt o, const TekstVak& absoluut, std::string_view tekst) {
  // The canvas wants viewport coordinates, whereas the recorded box stays absolute.
  c.Tekst(absoluut.x1 - o.x, absoluut.y1 - o.y, tekst);
  indeling.Voeg(absoluut);
}
}  // namespace

void SchrijfTekst(Canvas& c, TekstIndeling& indeling, Punt o, int x, int y, std::string_view tekst) {
  if (!tekst.empty()) Schrijf(c, indeling, o, MeetTekst(c, x + o.x, y + o.y, tekst), tekst);
}

bool SchrijfLabel(Canvas& c, TekstIndeling& indeling, Punt o, int x, int y, std::string_view tekst,
                  const TekstVak& gebied, bool wijken) {
  if (tekst.empty()) return false;
  TekstVak v = MeetTekst(c, x + o.x, y + o.y, tekst);
  if (!indeling.LabelPlek(v, gebied, wijken)) return false;
  Schrijf(c, indeling, o, v, tekst);
  return true;
}

void SchrijfKop(Canvas& c, TekstIndeling& indeling, Punt o, int x, int y, std::string_view tekst) {
  const TekstVak& g = indeling.Gebied();
  const std::string heel = IngekorteTekst(c, tekst, g.Breedte());
  if (heel.empty()) return;
  const TekstVak gewenst = TekstIndeling::NaarBinnen(MeetTekst(c, x + o.x, y + o.y, heel), g);
  const TekstVak v = indeling.KopPlek(gewenst);
  // KopPlek only moves down, so it can run out of the area while there is still room beside other
  // texts. The steps below look for that room.
  if (v.Binnen(g)) return Schrijf(c, indeling, o, v, heel);
  // The free stretches of the lines from the wanted one down, inside the area.
  std::vector<TekstVak> stroken;
  for (int y1 = gewenst.y1; y1 + gewenst.Hoogte() <= g.y2; y1 += gewenst.Hoogte())
    for (const TekstVak& s : indeling.VrijeStroken(y1, y1 + gewenst.Hoogte())) stroken.push_back(s);
  // Whole, nearest to the wanted place (a line lower counts its height).
  std::optional<TekstVak> plek;
  int afstand = 0;
  for (const TekstVak& s : stroken) {
    if (s.Breedte() < gewenst.Breedte()) continue;
    // The width test above keeps the upper bound of the clamp from falling below the lower one.
    const int x1 = std::clamp(gewenst.x1, s.x1, s.x2 - gewenst.Breedte());
    const int d = std::abs(x1 - gewenst.x1) + std::abs(s.y1 - gewenst.y1);
    // Strictly nearer, so on a tie the first stretch stays: the higher line, then the one further
    // left.
    if (!plek || d < afstand) plek = TekstVak{x1, s.y1, x1 + gewenst.Breedte(), s.y2}, afstand = d;
  }
  if (plek) return Schrijf(c, indeling, o, *plek, heel);
  TekstVak beste;
  for (const TekstVak& s : stroken)
    if (s.Breedte() > beste.Breedte()) beste = s;
  // Shortened from the original `tekst`, since `heel` may already end in "...". Without any
  // stretch `beste` has width 0.
  const std::string kort = IngekorteTekst(c, tekst, beste.Breedte());
  if (!kort.empty()) Schrijf(c, indeling, o, MeetTekst(c, beste.x1, beste.y1, kort), kort);
}

std::vector<TekstVak> TekstIndeling::VrijeStroken(int y1, int y2) const {
  // The x ranges of the texts on the line, with a gap either side so that a field set
  // beside a text does not touch it.
  constexpr int kTussenruimte = 4;
  std::vector<std::pair<int, int>> bezet;
  for (const TekstVak& b : vakken_)
    if (b.y1 < y2 && y1 < b.y2) bezet.emplace_back(b.x1 - kTussenruimte, b.x2 + kTussenruimte);
  std::sort(bezet.begin(), bezet.end());
  std::vector<TekstVak> uit;
  int x = gebied_.x1;
  const auto neem = [&](int tot) {
    if (std::min(tot, gebied_.x2) > x) uit.push_back({x, y1, std::min(tot, gebied_.x2), y2});
  };
  for (const auto& [a, b] : bezet) {
    neem(a);
    // Boxes may lie within each other, so the cursor never goes back. In an area 0..100, texts at
    // 20..40 and 30..35 occupy 16..44 and 26..39, which leaves 0..16 and 44..100.
    x = std::max(x, b);
  }
  neem(gebied_.x2);
  return uit;
}

TekstVak TekstIndeling::KopPlek(TekstVak v) const {
  v = NaarBinnen(v, gebied_);
  // Each step moves below a text the field met, so it ends below them all at worst.
  for (std::size_t stap = 0; stap <= vakken_.size(); ++stap) {
    const auto raakt = std::find_if(vakken_.begin(), vakken_.end(), [&](const TekstVak& b) { return b.Overlapt(v); });
    if (raakt == vakken_.end()) break;
    // Boxes that only touch do not overlap, so a top edge at the bottom of the met text is clear
    // of it. Each move goes strictly down and no text is met twice, which bounds the loop.
    v = v.Verschoven(0, raakt->y2 - v.y1);
  }
  return v;
}
