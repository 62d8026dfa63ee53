/*
 * Checks that the recording shell answers questions from a script filled beforehand and keeps a
 * record of what was asked. Once the script runs out, a question gets a fixed default and is
 * counted as unexpected, so answers must be queued before the code that asks.
 */
#include "core/opnameshell.h"

#include <gtest/gtest.h>

TEST(OpnameShell, VragenVolgenHetScriptEnTellenOnverwachte) {
  OpnameShell s;
  s.Antwoord(BoxAntwoord::Nee);
  EXPECT_FALSE(s.VraagJaNee("eerste"));
  EXPECT_EQ(s.OnverwachteVragen(), 0);
  EXPECT_TRUE(s.VraagJaNee("tweede"));  // script empty: default answer, counted
  EXPECT_EQ(s.OnverwachteVragen(), 1);
  s.Informatie("alleen OK");            // an OK box is no question
  EXPECT_EQ(s.OnverwachteVragen(), 1);
  ASSERT_EQ(s.Berichten().size(), 3u);
  EXPECT_EQ(s.Berichten()[0].antwoord, BoxAntwoord::Nee);
  EXPECT_EQ(s.Teksten()[2], "alleen OK");
}

TEST(OpnameShell, ModeAantalVolgtHetScriptEnOnthoudtDeVragen) {
  OpnameShell s;
  s.ModeAantalAntwoord(4);
  s.ModeAantalAntwoord(std::nullopt);  // cancelled
  EXPECT_EQ(s.VraagModeAantal(false, 9), 4);
  // A queued nullopt is an answer in its own right: it uses up one script entry and is not
  // counted.
  EXPECT_EQ(s.VraagModeAantal(true, 12), std::nullopt);
  EXPECT_EQ(s.OnverwachteVragen(), 0);
  // The fallback is not clamped to the maximum of 3.
  EXPECT_EQ(s.VraagModeAantal(true, 3), 10);  // script empty: the dialog's entry, counted
  EXPECT_EQ(s.OnverwachteVragen(), 1);
  ASSERT_EQ(s.ModeAantalVragen().size(), 3u);
  EXPECT_FALSE(s.ModeAantalVragen()[0].drieD);
  EXPECT_EQ(s.ModeAantalVragen()[0].maximum, 9);
  EXPECT_TRUE(s.ModeAantalVragen()[1].drieD);
  EXPECT_EQ(s.ModeAantalVragen()[1].antwoord, std::nullopt);
  EXPECT_EQ(s.ModeAantalVragen()[2].maximum, 3);
  EXPECT_TRUE(s.Berichten().empty());  // no box
  // Queued but never asked for, so the 10 below proves that Wis dropped it.
  s.ModeAantalAntwoord(2);
  s.Wis();
  EXPECT_TRUE(s.ModeAantalVragen().empty());
  EXPECT_EQ(s.VraagModeAantal(false, 9), 10);  // the script went with Wis
}
