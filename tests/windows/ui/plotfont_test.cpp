// The choice of the plots' font in the settings, with a stand-in for the font dialog: where
// the dialog starts, what a chosen font sets and what a cancelled one leaves.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/instellingen.h"
#include "windows/ui/fontkeuze.h"

namespace plotfont_test {
namespace {

struct Geval {
  const char* naam;
  std::optional<int> gekozen;  // the size in points of the font chosen (-1: in pixels); none: cancelled
  bool zonderKiezer;           // no dialog at all
  FontGeannuleerd geannuleerd;
  // Expected afterwards.
  bool terug;
  std::string fontNaam;
  int grootte;
  bool vast;
};

const Geval kGevallen[] = {
    {"gekozen", 14, false, FontGeannuleerd::Ongewijzigd, true, "Courier", 14, true},
    {"gekozen, vrije grootte bij annuleren", 14, false, FontGeannuleerd::VrijeGrootte, true, "Courier", 14, true},
    {"gekozen in pixels houdt de grootte", -1, false, FontGeannuleerd::Ongewijzigd, true, "Courier", 9, true},
    {"geannuleerd laat alles staan", std::nullopt, false, FontGeannuleerd::Ongewijzigd, false, "Verdana", 9, true},
    {"geannuleerd zet de vaste font uit", std::nullopt, false, FontGeannuleerd::VrijeGrootte, false, "Verdana", 9,
     false},
    {"zonder dialoog als geannuleerd", 14, true, FontGeannuleerd::VrijeGrootte, false, "Verdana", 9, false},
};

TEST(PlotFont, GekozenEnGeannuleerd) {
  for (const Geval& g : kGevallen) {
    SCOPED_TRACE(g.naam);
    Instellingen in;
    in.AlgemeneFontNaam = "Verdana";
    in.AlgemeneFontGrootte = 9;
    in.FontOpnieuwIngesteld = true;
    std::optional<QFont> begin;
    const FontKiezer kies = [&](const QFont& b, QWidget*) -> std::optional<QFont> {
      begin = b;
      if (!g.gekozen) return std::nullopt;
      QFont f("Courier");
      if (*g.gekozen > 0)
        f.setPointSize(*g.gekozen);
      else
        f.setPixelSize(20);
      return f;
    };
    EXPECT_EQ(KiesPlotFont(in, g.zonderKiezer ? FontKiezer{} : kies, nullptr, g.geannuleerd), g.terug);
    EXPECT_EQ(in.AlgemeneFontNaam, g.fontNaam);
    EXPECT_EQ(in.AlgemeneFontGrootte, g.grootte);
    EXPECT_EQ(in.FontOpnieuwIngesteld, g.vast);
    if (g.zonderKiezer) continue;
    ASSERT_TRUE(begin);  // the dialog starts at the stored font
    EXPECT_EQ(begin->family(), "Verdana");
    EXPECT_EQ(begin->pointSize(), 9);
  }
}

TEST(PlotFont, BeginZonderOpgeslagenFont) {
  // Settings without a font name or size: the dialog starts at Arial, 1 point.
  Instellingen in;
  in.AlgemeneFontNaam.clear();
  in.AlgemeneFontGrootte = 0;
  QFont begin;
  KiesPlotFont(
      in,
      [&begin](const QFont& b, QWidget*) -> std::optional<QFont> {
        begin = b;
        return std::nullopt;
      },
      nullptr, FontGeannuleerd::Ongewijzigd);
  EXPECT_EQ(begin.family(), "Arial");
  EXPECT_EQ(begin.pointSize(), 1);
  EXPECT_EQ(in.AlgemeneFontGrootte, 0);
}

}  // namespace
}  // namespace plotfont_test
