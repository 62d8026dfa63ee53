// Where the text layout puts labels and header fields, on the recording canvas's fixed
// measure (0.55 em a character, 1.2 em a line; a 15 pt font of 20 px: 11 px and 24 px).
#include "core/tekstindeling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/opnamecanvas.h"

namespace tekstindeling_test {
namespace {

struct Canvas15 {
  OpnameCanvas c{200, 100};
  Canvas15() { c.ZetLettertype({"Arial", 15, kleuren::Zwart, false}); }
};

TEST(TekstIndeling, MeetUtf8TekensNietBytes) {
  Canvas15 c;
  // "Größe" is five characters in seven bytes.
  EXPECT_EQ(MeetTekst(c.c, 3, 4, "Gr\xC3\xB6\xC3\x9F" "e"), (TekstVak{3, 4, 3 + 5 * 11, 4 + 24}));
}

TEST(TekstIndeling, LabelWijktUitOfValtWeg) {
  const TekstVak gebied{0, 0, 200, 100};
  struct Geval {
    const char* naam;
    std::vector<TekstVak> bezet;
    TekstVak gewenst;
    bool geschreven;
    TekstVak plek;
    bool wijken = true;
  };
  const Geval gevallen[] = {
      {"vrij", {}, {50, 40, 90, 56}, true, {50, 40, 90, 56}},
      {"rechterrand naar binnen", {}, {180, 40, 220, 56}, true, {160, 40, 200, 56}},
      {"onderrand naar binnen", {}, {10, 90, 50, 106}, true, {10, 84, 50, 100}},
      {"eerder label: een regel lager", {{40, 40, 80, 56}}, {50, 40, 90, 56}, true, {50, 56, 90, 72}},
      {"lager bezet: een regel hoger", {{40, 40, 80, 56}, {40, 56, 80, 72}}, {50, 40, 90, 56}, true, {50, 24, 90, 40}},
      {"nergens vrij: weggelaten", {{40, 24, 80, 72}}, {50, 40, 90, 56}, false, {50, 40, 90, 56}},
      {"liniaal wijkt niet", {{40, 40, 80, 56}}, {50, 40, 90, 56}, false, {50, 40, 90, 56}, false},
  };
  for (const Geval& g : gevallen) {
    TekstIndeling ind(gebied);
    for (const TekstVak& b : g.bezet) ind.Voeg(b);
    TekstVak v = g.gewenst;
    EXPECT_EQ(ind.LabelPlek(v, gebied, g.wijken), g.geschreven) << g.naam;
    EXPECT_EQ(v, g.plek) << g.naam;
  }
}

// A field that meets two earlier ones goes below the lower of them, inside the area.
TEST(TekstIndeling, KopVeldOpEenVolgendeRegel) {
  TekstIndeling ind({0, 0, 200, 100});
  ind.Voeg({0, 0, 120, 16});
  ind.Voeg({100, 16, 200, 32});
  EXPECT_EQ(ind.KopPlek({150, 2, 250, 18}), (TekstVak{100, 32, 200, 48}));
  EXPECT_EQ(ind.KopPlek({110, 0, 170, 16}), (TekstVak{110, 32, 170, 48}));
  EXPECT_EQ(ind.KopPlek({0, 40, 50, 56}), (TekstVak{0, 40, 50, 56}));  // clear: stays
}

// In a band of two lines, a field with no whole line left goes shortened into the widest
// free stretch, 4 px clear of its neighbour: 96 px on the second line (the first has 76),
// eight characters of 11 px.
TEST(TekstIndeling, KopVeldInEenVolleBandIngekort) {
  Canvas15 c;
  TekstIndeling ind({0, 0, 200, 48});
  ind.Voeg({0, 0, 120, 24});
  ind.Voeg({0, 24, 100, 48});
  SchrijfKop(c.c, ind, {}, 100, 0, "Envelope 1-2");
  ASSERT_EQ(c.c.Teksten(), std::vector<std::string>{"Envel..."});
  EXPECT_EQ(c.c.Primitieven().back().punten[0], (Punt{104, 24}));
  // No stretch wide enough for "..." (33 px): left out.
  ind.Voeg({100, 0, 200, 48});
  SchrijfKop(c.c, ind, {}, 0, 0, "Wind");
  EXPECT_EQ(c.c.Teksten().size(), 1u);
}

// A field that fits whole in a free stretch goes to the one nearest where it was wanted:
// (124, 0) on its own line, 24 px off, rather than (80, 24) on the next, 20 + 24 px off.
TEST(TekstIndeling, KopVeldHeelInDeDichtsteStrook) {
  Canvas15 c;
  TekstIndeling ind({0, 0, 200, 48});
  ind.Voeg({0, 0, 120, 24});
  ind.Voeg({0, 24, 60, 48});
  ind.Voeg({150, 24, 200, 48});
  SchrijfKop(c.c, ind, {}, 100, 0, "Wind 1");
  ASSERT_EQ(c.c.Teksten(), std::vector<std::string>{"Wind 1"});
  EXPECT_EQ(c.c.Primitieven().back().punten[0], (Punt{124, 0}));
}

TEST(TekstIndeling, IngekortTotDeBreedte) {
  Canvas15 c;
  struct Geval {
    std::string tekst;
    int breedte;
    std::string uit;
  };
  const Geval gevallen[] = {
      {"Load case 12", 132, "Load case 12"},                // 12 × 11 = 132: fits
      {"Load case 12", 131, "Load cas..."},                 // 11 characters = 121 px
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC", 65, "\xC3\xA4\xC3\xB6..."},  // whole characters
      {"abcdef", 33, "..."},
      {"abcdef", 32, ""},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(IngekorteTekst(c.c, g.tekst, g.breedte), g.uit) << g.tekst << " " << g.breedte;
}

}  // namespace
}  // namespace tekstindeling_test
