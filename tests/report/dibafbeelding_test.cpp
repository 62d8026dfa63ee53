#include "report/dibafbeelding.h"

#include <gtest/gtest.h>

#include "report/rtflezer.h"
#include "report/rtfschrijver.h"

// A namespace of its own: the test program compiles several test files as one.
namespace dibafbeelding_test {

namespace {

/// Two by two pixels: red, blue on top; blue, red below.
DibAfbeelding TweeBijTwee() {
  DibAfbeelding a;
  a.breedte = 2;
  a.hoogte = 2;
  a.palet = {0xFF0000, 0x0000FF};
  a.pixels = {0, 1, 1, 0};
  return a;
}

// The hex of that picture, worked out by hand from the bitmap layout.
const std::string kHexTweeBijTwee =
    "28000000"  // info header size 40
    "02000000"  // width 2
    "02000000"  // height 2 (rows bottom-up)
    "0100"      // one plane
    "0800"      // eight bits a pixel
    "00000000"  // no compression
    "08000000"  // size of the bits: two rows of four bytes
    "00000000"
    "00000000"
    "02000000"  // two colours used
    "00000000"
    "0000ff00"  // red as blue, green, red, 0
    "ff000000"  // blue
    "01000000"  // the bottom row: blue, red, padding
    "00010000";  // the top row: red, blue, padding

TEST(BitmapNaarRTF, GivesTheExactHexOfAKnownPicture) {
  EXPECT_EQ(BitmapNaarRTF(TweeBijTwee()), "{\\rtf1 {\\pict\\dibitmap " + kHexTweeBijTwee + " }}");
}

TEST(BitmapNaarRTF, TheBytesReadBackToTheSamePicture) {
  EXPECT_EQ(LeesDib(DibBytes(TweeBijTwee())), TweeBijTwee());
  EXPECT_EQ(UitHexTekst(kHexTweeBijTwee), DibBytes(TweeBijTwee()));
  // A three-pixel row is padded to four bytes; a truncated bitmap is refused.
  DibAfbeelding drie{3, 1, {0x000000, 0xFFFFFF}, {1, 0, 1}};
  EXPECT_EQ(LeesDib(DibBytes(drie)), drie);
  auto kort = DibBytes(drie);
  kort.pop_back();
  EXPECT_FALSE(LeesDib(kort).has_value());
}

TEST(RtfAfbeelding, TheInsertedTextGivesAPictureRun) {
  const RtfDocument d = LeesRtf(BitmapNaarRTF(TweeBijTwee()));
  ASSERT_EQ(d.alineas.size(), 1u);
  ASSERT_EQ(d.alineas[0].runs.size(), 1u);
  EXPECT_EQ(d.alineas[0].runs[0].afbeelding, DibBytes(TweeBijTwee()));
  EXPECT_EQ(d.Tekst(), "\xEF\xBF\xBC");
}

TEST(RtfAfbeelding, AReportWithPicturesIsWrittenAndReadBackWhole) {
  RtfDocument d;
  RtfAlinea kop, regel;
  VoegTekstToe(kop, "**** D A T A   I N P U T   ****", RtfTekenOpmaak{});
  VoegAfbeeldingToe(regel, DibBytes(TweeBijTwee()), RtfTekenOpmaak{});
  VoegAfbeeldingToe(regel, DibBytes(DibAfbeelding{3, 1, {0x00FF00}, {0, 0, 0}}), RtfTekenOpmaak{});
  VoegTekstToe(regel, "after", RtfTekenOpmaak{});
  d.alineas = {kop, regel};
  // The bitmaps (as older reports hold them) are written as PNG.
  const std::string rtf = SchrijfRtf(d);
  const std::vector<std::uint8_t> png = PngBytes(TweeBijTwee());
  EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw2\\pich2 " + HexTekst(png) + "}"), std::string::npos);
  EXPECT_EQ(rtf.find("dibitmap"), std::string::npos);
  const RtfDocument terug = LeesRtf(rtf);
  ASSERT_EQ(terug.alineas.size(), 2u);
  ASSERT_EQ(terug.alineas[1].runs.size(), 3u);
  EXPECT_EQ(terug.alineas[1].runs[0].afbeelding, png);
  EXPECT_EQ(terug.alineas[1].runs[1].afbeelding, PngBytes(DibAfbeelding{3, 1, {0x00FF00}, {0, 0, 0}}));
  EXPECT_EQ(terug.alineas[1].runs[2].tekst, "after");
  // Read and written again: the same pictures.
  EXPECT_NE(SchrijfRtf(terug).find("{\\pict\\pngblip\\picw2\\pich2 " + HexTekst(png) + "}"), std::string::npos);
}

TEST(RtfAfbeelding, PngHeaderAndSize) {
  const std::vector<std::uint8_t> png = PngBytes(TweeBijTwee());
  ASSERT_TRUE(IsPng(png));
  // Signature, then the header chunk: length 13, "IHDR", width 2, height 2 (big-endian),
  // 8 bits, colour type 3 (colour table), deflate, filter set 0, no interlace (PNG 11.2.2).
  const std::vector<std::uint8_t> kop = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                         0, 0, 0, 2, 0, 0, 0, 2, 8, 3, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 29), kop);
  EXPECT_EQ(AfbeeldingMaat(png), (std::pair<int, int>{2, 2}));
  EXPECT_EQ(AfbeeldingMaat(DibBytes(TweeBijTwee())), (std::pair<int, int>{2, 2}));
  EXPECT_FALSE(AfbeeldingMaat({1, 2, 3}).has_value());
  // A plot of 650 × 460 (white, a few lines): the bitmap takes 299,000 bytes and more.
  DibAfbeelding plot{650, 460, {0xFFFFFF, 0x0000FF, 0xFF0000}, std::vector<std::uint8_t>(650 * 460, 0)};
  for (int x = 0; x < 650; ++x) plot.pixels[static_cast<std::size_t>(200 * 650 + x)] = 1;
  for (int y = 0; y < 460; ++y) plot.pixels[static_cast<std::size_t>(y * 650 + y)] = 2;
  EXPECT_GT(DibBytes(plot).size(), 299'000u);
  EXPECT_LT(PngBytes(plot).size(), 10'000u);
}

TEST(RtfAfbeelding, OtherPictureKindsAndDamagedPngArePassedOver) {
  const RtfDocument d = LeesRtf("{\\rtf1 before{\\pict\\pngblip 89504e47}after}");
  EXPECT_EQ(d.Tekst(), "beforeafter");
}

}  // namespace

}  // namespace dibafbeelding_test
