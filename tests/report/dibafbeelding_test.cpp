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
  const std::string rtf = SchrijfRtf(d);
  EXPECT_NE(rtf.find("{\\pict\\dibitmap0\\picw2\\pich2 " + kHexTweeBijTwee + "}"), std::string::npos);
  const RtfDocument terug = LeesRtf(rtf);
  ASSERT_EQ(terug.alineas.size(), 2u);
  ASSERT_EQ(terug.alineas[1].runs.size(), 3u);
  EXPECT_EQ(terug.alineas[1].runs[0].afbeelding, d.alineas[1].runs[0].afbeelding);
  EXPECT_EQ(terug.alineas[1].runs[1].afbeelding, d.alineas[1].runs[1].afbeelding);
  EXPECT_EQ(terug.alineas[1].runs[2].tekst, "after");
}

TEST(RtfAfbeelding, OtherPictureKindsArePassedOver) {
  const RtfDocument d = LeesRtf("{\\rtf1 before{\\pict\\pngblip 89504e47}after}");
  EXPECT_EQ(d.Tekst(), "beforeafter");
}

}  // namespace

}  // namespace dibafbeelding_test
