// A model survives a save and a reopen: every model file shipped with the program and every
// model file among the test fixtures is read, written and read again, and every table of
// the two models read is the same. The built-in examples go the same way from memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "examples/voorbeelden2d.h"
#include "examples/voorbeelden3d.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/leesresultaat.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"

namespace fs = std::filesystem;

namespace {

bool Is3D(const fs::path& p) {
  std::string e = p.extension().string();
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e == ".k3i";
}

/// Every .kvi and .k3i file under the shipped examples and the test fixtures.
std::vector<fs::path> VoorbeeldModelBestanden() {
  std::vector<fs::path> lijst;
  for (const fs::path& map : {fs::path(BronDataMap()) / "examples", fs::path(kvtest::TestDataMap())})
    for (const auto& e : fs::recursive_directory_iterator(map)) {
      if (!e.is_regular_file()) continue;
      // The damaged files of the corpus: modelbestandcorpus_test takes those the reader accepts.
      if (e.path().parent_path().filename() == "fuzz") continue;
      std::string ext = e.path().extension().string();
      for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (ext == ".kvi" || ext == ".k3i") lijst.push_back(e.path());
    }
  std::sort(lijst.begin(), lijst.end());
  return lijst;
}

/// The model of a file's text (UTF-8); the reading must get to the end.
Model Lees(const std::string& tekst, bool drieD) {
  ModelLeesResultaat r = drieD ? LeesModel3D(tekst) : LeesModel2D(tekst);
  EXPECT_TRUE(r.Volledig()) << r.Fout->Tekst();
  EXPECT_FALSE(r.AfrondFout.has_value());
  return std::move(r.model);
}

/// The model saved and opened again, through the bytes a save puts on disk.
Model Heropend(const Model& m, bool drieD) {
  const std::string opDisk = Utf8ToCp1252(drieD ? InvoerTekst3D(m) : InvoerTekst2D(m));
  return Lees(Cp1252ToUtf8(opDisk), drieD);
}

void ExpectGelijk(const Model& a, const Model& b) {
  const std::vector<std::string> verschillen = kvtest::ModelVerschillen(a, b, {25, 0, true});
  std::string lijst;
  for (const std::string& v : verschillen) lijst += "\n  " + v;
  EXPECT_TRUE(verschillen.empty()) << "tables that differ after a save and a reopen:" << lijst;
}

TEST(Rondgang, ElkModelBestandBlijftGelijkNaOpslaanEnHeropenen) {
  const std::vector<fs::path> bestanden = VoorbeeldModelBestanden();
  // At least the two shipped examples and a 2D and a 3D fixture.
  ASSERT_GE(bestanden.size(), 4u);
  for (const fs::path& pad : bestanden) {
    SCOPED_TRACE(pad.string());
    const bool drieD = Is3D(pad);
    const Model gelezen = Lees(ModelTekstUitBytes(ReadFileBytes(pad.string())), drieD);
    ExpectGelijk(gelezen, Heropend(gelezen, drieD));
  }
}

/// The built-in examples.
struct Voorbeeld {
  const char* naam;
  bool drieD;
  void (*maak)(Model&, Instellingen&, Sessie&, Shell&);
};
const Voorbeeld kVoorbeelden[] = {
    {"statisch 2D", false, MaakVoorbeeldStatisch2D},
    {"invloedslijnen 2D", false, MaakVoorbeeldInvloedslijnen2D},
    {"eigentrillingen 2D", false,
     [](Model& m, Instellingen& in, Sessie& s, Shell&) { MaakVoorbeeldEigentrillingen2D(m, in, s); }},
    {"boogbrug 3D", true,
     [](Model& m, Instellingen& in, Sessie& s, Shell&) { MaakVoorbeeldBoogbrug3D(m, in, s, 1080); }},
};

/// The example as the program builds it.
Model Gebouwd(const Voorbeeld& v) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instellingen.ini"));  // the examples store their units
  Model m;
  Instellingen in;
  in.SectionsDirectory = (fs::path(BronDataMap()) / "sections").string();
  Sessie sessie;
  OpnameShell shell;
  NieuwProbleemGegevens(m, in);
  v.maak(m, in, sessie, shell);
  SetSettingsFile("");
  return m;
}

TEST(Rondgang, IngebouwdeVoorbeeldenBlijvenGelijk) {
  // A model made in memory is first brought to the form a reader gives it; from there a
  // save and a reopen change nothing.
  for (const Voorbeeld& v : kVoorbeelden) {
    SCOPED_TRACE(v.naam);
    const Model eens = Heropend(Gebouwd(v), v.drieD);
    ExpectGelijk(eens, Heropend(eens, v.drieD));
  }
}

TEST(Rondgang, IngebouwdeVoorbeeldenGeschrevenAlsVastgelegd) {
  // The files of the built-in examples, saved as built and saved again after a reopen, are
  // the bytes the writers have always made of them (their length and FNV-1a hash). A
  // change of an example changes them; a change of the writers must not.
  struct Vastgelegd {
    std::size_t lengte;
    std::uint64_t hash;
  };
  const Vastgelegd vastgelegd[][2] = {
      {{46325u, 0x0e60817196c3a8f5ull}, {46325u, 0x0e60817196c3a8f5ull}},
      {{46574u, 0x1921c908b02f26dcull}, {46574u, 0x1921c908b02f26dcull}},
      {{17472u, 0xfa215d3674577217ull}, {17472u, 0xfa215d3674577217ull}},
      {{116191u, 0xf68dcf81280572a5ull}, {116191u, 0xf68dcf81280572a5ull}},
  };
  auto fnv = [](const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
  };
  for (std::size_t i = 0; i < std::size(kVoorbeelden); ++i) {
    const Voorbeeld& v = kVoorbeelden[i];
    SCOPED_TRACE(v.naam);
    const Model m = Gebouwd(v);
    const std::string eens = Utf8ToCp1252(v.drieD ? InvoerTekst3D(m) : InvoerTekst2D(m));
    const Model heropend = Heropend(m, v.drieD);
    const std::string weer = Utf8ToCp1252(v.drieD ? InvoerTekst3D(heropend) : InvoerTekst2D(heropend));
    EXPECT_EQ(eens.size(), vastgelegd[i][0].lengte);
    EXPECT_EQ(fnv(eens), vastgelegd[i][0].hash);
    EXPECT_EQ(weer.size(), vastgelegd[i][1].lengte);
    EXPECT_EQ(fnv(weer), vastgelegd[i][1].hash);
  }
}

TEST(Rondgang, UitgeschakeldeWillekeurigeBelastingBlijftBewaard) {
  // The static example carries arbitrary loads in case 2. With that case's loads switched
  // off, a save and a reopen keep them (the flag stays off), so that switching them on
  // again finds them.
  Model uit = Heropend(Gebouwd(kVoorbeelden[0]), false);
  ASSERT_TRUE(uit.WillekeurigeBelastingAanwezig[1]);
  const auto lasten = uit.WillekeurigeBelastingen2D.Belasting[1];
  ASSERT_NE(lasten[0][3], 0.0);  // a value of a pair
  uit.WillekeurigeBelastingAanwezig[1] = false;

  const std::string tekst = InvoerTekst2D(uit);
  const Model terug = Lees(tekst, false);
  ExpectGelijk(uit, terug);
  EXPECT_FALSE(terug.WillekeurigeBelastingAanwezig[1]);
  EXPECT_EQ(terug.WillekeurigeBelastingen2D.Belasting[1], lasten);

  // A reader that does not know the kept rows passes them over: the rest of the file reads
  // as before, only the switched-off rows are missing.
  const std::string label = "  ArbitraryBeamLoads kept while not present per baseload\r\n";
  const std::size_t p = tekst.find(label);
  ASSERT_NE(p, std::string::npos);
  std::string oud = tekst;
  oud.replace(p, label.size(), "  SomeLaterGroup\r\n");
  Model zonder = uit;  // the rows of every switched-off case missing
  for (std::size_t c = 0; c < zonder.WillekeurigeBelastingen2D.Belasting.size(); ++c)
    if (!zonder.WillekeurigeBelastingAanwezig[c]) {
      zonder.WillekeurigeBelastingen2D.Belasting[c].clear();
      zonder.WillekeurigeBelastingen2D.Globaal[c].clear();
    }
  ExpectGelijk(zonder, Lees(oud, false));
}

}  // namespace
