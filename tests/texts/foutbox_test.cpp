/*
 * Follows an exception on its way to the error box. FoutKlasseNaam turns it into a class name,
 * FoutBoxTekst joins that name, a text from the language table, the message and a FoutEinde into
 * one string, and ToonFoutBox shows the result through a Shell. The tests share no state: each
 * makes its own exceptions, and the last one records boxes and sounds in an OpnameShell. Most
 * expected texts are written out in English, language base 20000.
 */
#include "texts/foutbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <ios>
#include <new>

#include "bardiagrams/beddingstaaf2d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "dynamics/eigenfrequenties.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "influencelines/laststelselbestand.h"
#include "loads2d/belastinggevallen.h"
#include "loads2d/belastingsjabloon.h"
#include "numerics/eigenoplosser.h"
#include "numerics/stelselmatrix.h"
#include "results2d/numeriekrapport2d.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/wapening3d.h"
#include "sections/sectiebibliotheek.h"
#include "solver2d/koppelingen2d.h"
#include "solver3d/staafbelasting3d.h"
#include "solver3d/staafgeometrie3d.h"
#include "stability/knikfactor3d.h"
#include "texts/localizer.h"

namespace {

// The ending is joined to the message with nothing in between: "value" with Locatie(25) becomes
// "value(25)", and with Letter('C') it becomes "valueC". Geen() adds nothing, so there the message
// is the last part.
TEST(FoutBox, TekstMetLocatieZonderSpatie) {
  const EConvertError e("'1,5x' is not a valid floating point value");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Locatie(25)),
            "EConvertError error raised, with message: '1,5x' is not a valid floating point value(25)");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Letter('C')),
            "EConvertError error raised, with message: '1,5x' is not a valid floating point valueC");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Geen()),
            "EConvertError error raised, with message: '1,5x' is not a valid floating point value");
}

// These two endings are whole sentences and, unlike a location, are set off from the message by a
// space.
TEST(FoutBox, EindenAdviesEnNietAllesGelezen) {
  const EInOutError e("Disk full");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::Advies()),
            "EInOutError error raised, with message: Disk full If the program behaves strangely "
            "from now than store data and restart the program");
  EXPECT_EQ(FoutBoxTekst(e, 20000, FoutEinde::NietAllesGelezen()),
            "EInOutError error raised, with message: Disk full It is possible that not all the "
            "data is read, do check this!!");
  // For Dutch the middle part is looked up at position 4940 instead of written out, so a new
  // wording in that table leaves this test valid. The class name and the location stay the same in
  // both languages.
  EXPECT_EQ(FoutBoxTekst(e, 10000, FoutEinde::Locatie(3)),
            "EInOutError" + TResourceLocalizer::Tekst(10000, 4940) + "Disk full(3)");
}

// An EKalvoFout carries its name as an optional second argument and is called "Exception" without
// one. Standard exceptions are mapped by type. std::ios_base::failure is itself a
// std::runtime_error, yet the two must give different names, so the derived type has to be
// recognised before its base.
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

// Every error of the engine is an EKalvoFout, so one catch takes them all, and the error
// box names each by its own class, as it did when the name came from the type itself.
TEST(FoutBox, EngineFoutenZijnEKalvoFoutMetHunEigenNaam) {
  // naam is both the expected class name and the label in a failure message; gooi throws one
  // exception of that class.
  struct Geval {
    const char* naam;
    std::function<void()> gooi;
  };
  // The rows are kept by hand: an error class that has no row here is not checked by this test.
  const Geval gevallen[] = {
      {"BeddingStaafFout", [] { throw BeddingStaafFout(3, "k <= 0"); }},
      {"ERegistryException", [] { throw ERegistryException("x"); }},
      {"FileError", [] { throw FileError("a.kvi", "cannot be read"); }},
      {"EigenFout", [] { throw EigenFout("x"); }},
      {"InvloedslijnFout", [] { throw InvloedslijnFout("x"); }},
      {"LastStelselFout", [] { throw LastStelselFout("x"); }},
      {"GevalFout", [] { throw GevalFout("x"); }},
      {"SjabloonFout", [] { throw SjabloonFout("x"); }},
      {"EigenAfgebroken", [] { throw EigenAfgebroken(); }},
      {"EigenNietConvergent", [] { throw EigenNietConvergent(); }},
      {"InstabielStelsel", [] { throw InstabielStelsel(4, "3"); }},
      {"OngeldigeResultaatVraag2D", [] { throw OngeldigeResultaatVraag2D("x"); }},
      {"OngeldigeResultaatVraag3D", [] { throw OngeldigeResultaatVraag3D("x"); }},
      {"WapeningAlleenSI3D", [] { throw WapeningAlleenSI3D(); }},
      {"SectieBibliotheekFout", [] { throw SectieBibliotheekFout(SectieBibliotheekFout::Soort::Inhoud, "x"); }},
      {"KoppelingFout", [] { throw KoppelingFout("x"); }},
      {"OngeldigeStaafLast3D", [] { throw OngeldigeStaafLast3D(OngeldigeStaafLast3D::Reden::BuitenStaaf, 2); }},
      {"StaafZonderLengte3D", [] { throw StaafZonderLengte3D(7); }},
      {"KnikFout", [] { throw KnikFout("x"); }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A class that no longer derives from EKalvoFout passes this catch by and fails the test as an
    // uncaught exception. A gooi that returns normally reaches ADD_FAILURE, after which the loop
    // goes on with the next row.
    try {
      g.gooi();
      ADD_FAILURE() << "nothing thrown";
    } catch (const EKalvoFout& e) {
      // Here e is known only as its base class, so the name must come with the object itself.
      EXPECT_EQ(FoutKlasseNaam(e), g.naam);
    }
  }
}

// The sound needs two things at once: the last argument of ToonFoutBox and GeluidBoodschap in the
// settings. With the argument true, the loop shows that the setting decides, while the box itself
// is the same either way.
TEST(FoutBox, ToonFoutBoxMetFoutgeluidAlsDatAanStaat) {
  const EKalvoFout e("boom", "EZeroDivide");
  for (bool geluid : {true, false}) {
    Instellingen in;
    in.GeluidBoodschap = geluid;
    OpnameShell shell;
    ToonFoutBox(shell, in, e, FoutEinde::Locatie(118), true);
    // This has to be an ASSERT: the lines below read element 0, which does not exist when no box
    // was shown.
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
    EXPECT_EQ(shell.Berichten()[0].knoppen, BoxKnoppen::OK);
    EXPECT_EQ(shell.Berichten()[0].tekst, "EZeroDivide error raised, with message: boom(118)");
    EXPECT_EQ(shell.Geluiden(), geluid ? std::vector<Geluid>{Geluid::Fout} : std::vector<Geluid>{});
  }
  // The last argument is left out here, so its default applies.
  OpnameShell stil;
  ToonFoutBox(stil, Instellingen{}, e, FoutEinde::Geen());
  EXPECT_TRUE(stil.Geluiden().empty());  // handlers without the error sound
}

}  // namespace
