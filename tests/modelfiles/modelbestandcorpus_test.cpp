// A model the program accepted opens again after a save: every model file among the test
// fixtures, the damaged ones of tests/data/fuzz included, that the reader accepts is
// written, and the written file is accepted again and reads into the same model. The
// limits the reader puts on counts and tables must therefore hold for every file the
// writer makes of a model the reader gave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "files/textfile.h"
#include "model/model.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/leesresultaat.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"

namespace modelbestandcorpus_test {
namespace {

namespace fs = std::filesystem;

std::string KleineExtensie(const fs::path& p) {
  std::string e = p.extension().string();
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

std::vector<fs::path> CorpusBestanden() {
  std::vector<fs::path> lijst;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(kvtest::TestDataMap()))) {
    const std::string ext = KleineExtensie(e.path());
    if (e.is_regular_file() && (ext == ".kvi" || ext == ".k3i")) lijst.push_back(e.path());
  }
  std::sort(lijst.begin(), lijst.end());
  return lijst;
}

/// The file read as the program reads it: its form checked, then parsed; nullopt-like
/// `false` when the program would refuse it.
bool Aanvaard(const std::string& bytes, bool drieD, Model& model, std::string& waarom) {
  const std::string tekst = ModelTekstUitBytes(bytes);
  if (const auto vorm = ControleerModelVorm(tekst)) {
    waarom = LeesFoutTekst(*vorm);
    return false;
  }
  ModelLeesResultaat r = drieD ? LeesModel3D(tekst) : LeesModel2D(tekst);
  if (r.Fout || r.AfrondFout) {
    waarom = r.Fout ? LeesFoutTekst(*r.Fout) : r.AfrondFout->Boodschap;
    return false;
  }
  model = std::move(r.model);
  return true;
}

std::string OpDisk(const Model& m, bool drieD) {
  return Utf8ToCp1252(drieD ? InvoerTekst3D(m) : InvoerTekst2D(m));
}

TEST(ModelBestandCorpus, ElkAanvaardBestandGaatNaOpslaanWeerOpen) {
  const std::vector<fs::path> bestanden = CorpusBestanden();
  ASSERT_GE(bestanden.size(), 40u);  // the damaged files of tests/data/fuzz among them
  int aanvaard = 0, geweigerd = 0;
  for (const fs::path& pad : bestanden) {
    SCOPED_TRACE(pad.string());
    const bool drieD = KleineExtensie(pad) == ".k3i";
    Model eerst;
    std::string waarom;
    if (!Aanvaard(ReadFileBytes(pad.string()), drieD, eerst, waarom)) {
      ++geweigerd;
      continue;
    }
    ++aanvaard;
    const std::string bewaard = OpDisk(eerst, drieD);
    Model terug;
    ASSERT_TRUE(Aanvaard(bewaard, drieD, terug, waarom))
        << "the saved file (" << bewaard.size() << " bytes) is refused: " << waarom;
    const std::vector<std::string> verschillen = kvtest::ModelVerschillen(eerst, terug, {25, 0, true});
    EXPECT_TRUE(verschillen.empty()) << verschillen.front();
    // Saved once more, the file is the same to the byte.
    EXPECT_EQ(OpDisk(terug, drieD), bewaard);
  }
  // The corpus holds both kinds: files the reader takes and files it refuses.
  EXPECT_GE(aanvaard, 10);
  EXPECT_GE(geweigerd, 3);
}

TEST(ModelBestandCorpus, VeleStavenEnGevallenOpTweeKnopen) {
  // 1,900 bars and 1,900 cases whose tables the small file leaves out: saved, the file is
  // many times larger, and it opens again with the same counts.
  for (const char* naam : {"modelbestanden/veel_staven_gevallen.kvi", "modelbestanden/veel_staven_gevallen.k3i"}) {
    SCOPED_TRACE(naam);
    const bool drieD = std::string(naam).ends_with(".k3i");
    const std::string bytes = ReadFileBytes(kvtest::TestData(naam));
    ASSERT_LT(bytes.size(), 1300u);
    Model eerst;
    std::string waarom;
    ASSERT_TRUE(Aanvaard(bytes, drieD, eerst, waarom)) << waarom;
    ASSERT_EQ(eerst.AantalStaven, 1900);
    ASSERT_EQ(eerst.AantalBasisBelastingen, 1900);
    const std::string bewaard = OpDisk(eerst, drieD);
    EXPECT_GT(bewaard.size(), 100u * bytes.size());
    Model terug;
    ASSERT_TRUE(Aanvaard(bewaard, drieD, terug, waarom)) << waarom;
    EXPECT_EQ(terug.AantalKnopen, 2);
    EXPECT_EQ(terug.AantalStaven, 1900);
    EXPECT_EQ(terug.AantalBasisBelastingen, 1900);
  }
}

}  // namespace
}  // namespace modelbestandcorpus_test
