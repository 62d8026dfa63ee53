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
