/*
 * Tests how an exception becomes an error box. FoutKlasseNaam gives the class name, FoutBoxTekst
 * joins it to a phrase in the chosen language, the message and an ending, and ToonFoutBox shows
 * such a text through the shell, with or without a sound.
 */
#include "core/foutbox.h"

#include <gtest/gtest.h>

#include <ios>
#include <new>

#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/opnameshell.h"
#include "core/settingsstore.h"

namespace {

// The ending follows the message directly: Locatie(25) adds '(25)', Letter adds the bare character
// and Geen adds nothing.
TEST(FoutBox, TekstMetLocatieZonderSpatie) {
  const EConvertError e("'1,5x' is not a valid floating point value");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Locatie(25)),
            "EConvertError error raised, with message: '1,5x' is not a valid floating point value(25)");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Letter('C')),
            "EConvertError error raised, with message: '1,5x' is not a valid floating point valueC");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Geen()),
            "EConvertError error raised, with message: '1,5x' is not a valid floating point value");
}

// Unlike a location, these two endings are set off from the message by a space. The number passed
// selects the language: with 10000 the phrase comes from that language's texts.
TEST(FoutBox, EindenAdviesEnNietAllesGelezen) {
  const EInOutError e("Disk full");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Advies()),
            "EInOutError error raised, with message: Disk full If the program behaves strangely "
            "from now than store data and restart the program");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::NietAllesGelezen()),
            "EInOutError error raised, with message: Disk full It is possible that not all the "
            "data is read, do check this!!");
  EXPECT_EQ(FoutBoxTekst(e, 10000, FoutEinde::Locatie(3)),
            "EInOutError" + TResourceLocalizer::Tekst(10000, 4940) + "Disk full(3)");
}

// EKalvoFout carries its own name, 'Exception' unless one is given. std::ios_base::failure is
// itself a std::runtime_error, so it has to be recognised before the general case, which yields
// 'Exception'.
TEST(FoutBox, KlasseNamen) {
  EXPECT_EQ(FoutKlasseNaam(EKalvoFout("x")), "Exception");
  EXPECT_EQ(FoutKlasseNaam(EKalvoFout("x", "EZeroDivide")), "EZeroDivide");
  EXPECT_EQ(FoutKlasseNaam(std::bad_alloc()), "EOutOfMemory");
  EXPECT_EQ(FoutKlasseNaam(std::ios_base::failure("x")), "EInOutError");
  EXPECT_EQ(FoutKlasseNaam(std::invalid_argument("x")), "EConvertError");
  EXPECT_EQ(FoutKlasseNaam(std::out_of_range("x")), "ERangeError");
  EXPECT_EQ(FoutKlasseNaam(std::runtime_error("x")), "Exception");
  EXPECT_EQ(FoutKlasseNaam(ERegistryException("x")), "ERegistryException");
}

// The sound needs both the last argument and the setting.
TEST(FoutBox, ToonFoutBoxMetFoutgeluidAlsDatAanStaat) {
  const EKalvoFout e("boom", "EZeroDivide");
  for (bool geluid : {true, false}) {
    Instellingen in;
    in.GeluidBoodschap = geluid;
    OpnameShell shell;
    ToonFoutBox(shell, in, e, FoutEinde::Locatie(118), true);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
    EXPECT_EQ(shell.Berichten()[0].knoppen, BoxKnoppen::OK);
    EXPECT_EQ(shell.Berichten()[0].tekst, "EZeroDivide error raised, with message: boom(118)");
    EXPECT_EQ(shell.Geluiden(), geluid ? std::vector<Geluid>{Geluid::Fout} : std::vector<Geluid>{});
  }
  OpnameShell stil;
  // The default settings have the sound on, so the silence here comes from leaving out the last
  // argument.
  ToonFoutBox(stil, Instellingen{}, e, FoutEinde::Geen());
  EXPECT_TRUE(stil.Geluiden().empty());  // handlers without the error sound
}

}  // namespace
