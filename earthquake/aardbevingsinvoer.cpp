/*
 * Checks the earthquake settings, clears combination entries whose base case no longer exists, and
 * converts the two spectrum tables to and from text. The checks hand back an empty string or the
 * first message that applies, while LeesSpectrumTekst turns such a message into an exception. For
 * the clean-up, VervallenIngangen lists the entries, VervallenIngangVraag words the question for
 * one of them and VerwijderIngang takes one out.
 */
#include "earthquake/aardbevingsinvoer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "texts/localizer.h"

namespace {

std::string GetalAardbevingsinvoer(double x) {
  char t[64];
  std::snprintf(t, sizeof t, "%5.3f", x);
  return t;
}

}  // namespace

// Starts from all components and takes off the held ones: 4 nodes with a lumped mass give 12, and
// one node held in three translations leaves 9.
int MaxAantalEigenFrequenties(const Model& m) {
  const int k = m.GeconcentreerdeMassamatrix ? 3 : 6;
  int aantal = m.AantalKnopen * k;
  for (int n = 1; n <= m.AantalKnopen; ++n)
    for (int d = 0; d < k; ++d)
      if (std::fabs(Oplegging(m, n, d)) < VrijGrens) --aantal;  // NaN is not held
  return aantal;
}

std::string ControleerAardbeving(const Model& m, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  const TAardbeving& a = m.Aardbeving;
  // The limits on real numbers are written as negated conditions, because a NaN fails every
  // comparison and is refused this way too.
  if (!(a.PiekVersnelling_agR > 0)) return T(4625) + T(656);
  if (!(a.OnderGrensFactor >= 0 && a.OnderGrensFactor < 1))
    return T(4626) + " " + GetalAardbevingsinvoer(a.OnderGrensFactor) + ": 0 <= β < 1";
  if (a.AantalEigenModes < 1) return T(4635);
  // Counted only after the lower limit has passed, so a request below one mode gets its own
  // message.
  const int maximum = MaxAantalEigenFrequenties(m);
  if (a.AantalEigenModes > maximum) return T(1620) + " ( <= " + std::to_string(maximum) + " )";
  if (!(a.GedragsFactor >= 1)) return T(4619) + " >= 1";
  if (!(a.ImportanceFactor >= 1)) return T(4620) + " >= 1";
  if (m.OntwerpOptie.Ingeschakeld) return T(4668) + " " + T(4669);
  if (Excentriciteiten3DAanwezig(m)) return T(4802);
  return {};
}

std::vector<VervallenIngang> VervallenIngangen(const Model& m) {
  std::vector<VervallenIngang> lijst;
  for (int c = 1; c <= m.AantalCombinaties; ++c)
    for (const CombinatieLid& l : CombinatieLedenVan(m, c))
      if (l.geval > m.AantalBasisBelastingen) lijst.push_back({c, l.geval});
  return lijst;
}

std::string VervallenIngangVraag(const VervallenIngang& i, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  return T(461) + std::to_string(i.combinatie) + T(4827) + std::to_string(i.geval) + T(4828) +
         std::to_string(i.geval) + T(4829);
}

void VerwijderIngang(Model& m, const VervallenIngang& i) {
  // A combination number of 0 wraps to the largest index here and is turned away by the size test
  // below.
  const std::size_t c = static_cast<std::size_t>(i.combinatie - 1);
  if (c >= m.CombinatieBasisBelastingen.size() || c >= m.AantalBasisBelastingenInCombinatie.size()) return;
  std::vector<int>& gevallen = m.CombinatieBasisBelastingen[c];
  // Only the first n places of the list are in use; the stored count is held between zero and the
  // length of the list.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(m.AantalBasisBelastingenInCombinatie[c], 0)),
                                              gevallen.size());
  for (std::size_t j = 0; j < n; ++j) {
    if (gevallen[j] != i.geval) continue;
    // Case and factor share the index j, so both must go or the later factors would belong to the
    // wrong cases. Removing case 4 from cases 1, 4, 2 with factors 1.2, 1.0, 0.5 leaves 1, 2 with
    // 1.2, 0.5, and the count drops from 3 to 2.
    gevallen.erase(gevallen.begin() + static_cast<std::ptrdiff_t>(j));
    if (c < m.CombinatieFactoren.size() && j < m.CombinatieFactoren[c].size())
      m.CombinatieFactoren[c].erase(m.CombinatieFactoren[c].begin() + static_cast<std::ptrdiff_t>(j));
    --m.AantalBasisBelastingenInCombinatie[c];
    // One call removes one entry; a case named twice needs a second call, which matches the two
    // entries VervallenIngangen lists for it.
    return;
  }
}

std::string SpectrumRijNaam(int type, int rij, int taal) {
  return TResourceLocalizer::Tekst(taal, 9201) + std::to_string(type) + TResourceLocalizer::Tekst(taal, 9202) +
         static_cast<char>('A' + rij);
}

std::string ControleerSpectrumTabel(const TSpectrumParameters& t, int type, int taal) {
  for (std::size_t r = 0; r < 5; ++r) {
    const auto& v = t[r];
    // TB and TC need no test for being finite: they lie between 0 and a finite TD, and a NaN fails
    // the comparisons.
    const bool goed = std::isfinite(v[0]) && std::isfinite(v[3]) && v[0] > 0 && v[1] > 0 && v[1] < v[2] && v[2] < v[3];
    if (!goed) return SpectrumRijNaam(type, static_cast<int>(r), taal) + TResourceLocalizer::Tekst(taal, 9203);
  }
  return {};
}

std::string SpectrumGetal(double x) {
  char t[64];
  // Takes the magnitude, because the sign gets its own position in front. The exponent is then cut
  // out and rewritten, since printf gives it two digits where the file wants four: 0.15 goes from
  // 1.50000000000000E-01 to 1.50000000000000E-0001. x must be finite.
  std::snprintf(t, sizeof t, "%.14E", std::fabs(x));  // d.ddddddddddddddE±xx
  std::string s = t;
  const std::size_t e = s.find('E');
  const int exponent = std::stoi(s.substr(e + 1));
  char exp[16];
  std::snprintf(exp, sizeof exp, "%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(x < 0 ? "-" : " ") + s.substr(0, e) + "E" + exp;
}

std::string SpectrumBestandTekst(const TSpectrumParameters& type1, const TSpectrumParameters& type2) {
  std::string s;
  auto tabel = [&](const char* titel, const TSpectrumParameters& t) {
    s += titel;
    s += "\r\n";
    for (const auto& rij : t) {
      for (std::size_t k = 0; k < 4; ++k) s += (k ? " " : "") + SpectrumGetal(rij[k]);
      s += "\r\n";
    }
  };
  tabel("User defined parameters Type 1 elastic response spectra", type1);
  tabel("User defined parameters Type 2 elastic response spectra", type2);
  return s;
}

std::pair<TSpectrumParameters, TSpectrumParameters> LeesSpectrumTekst(const std::string& tekst, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  std::istringstream in(tekst);
  std::string regel;
  int nr = 0;
  // Reads the next line into `regel`. The counter rises only after a successful read, so at the
  // end of the text the message carries the number of the last line read. The carriage return is
  // dropped because getline removes only the line feed.
  auto volgende = [&]() {
    if (!std::getline(in, regel)) throw std::runtime_error(T(9204) + std::to_string(nr) + ".");
    ++nr;
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
  };
  auto tabel = [&](TSpectrumParameters& t) {
    volgende();  // the title
    for (auto& rij : t) {
      volgende();
      std::istringstream r(regel);
      r.imbue(std::locale::classic());
      for (double& v : rij) {
        std::string woord;
        std::size_t gelezen = 0;
        if (!(r >> woord)) throw std::runtime_error(T(9205) + std::to_string(nr) + T(9206));
        try {
          v = std::stod(woord, &gelezen);
        } catch (const std::exception&) {
          gelezen = 0;
        }
        // The whole word must be used up: of "1.5x" only 3 of 4 characters convert, so it is
        // refused. A failed conversion sets `gelezen` to 0, which no word read here has as its
        // length, so both cases end in the same message.
        if (gelezen != woord.size())
          throw std::runtime_error(T(9205) + std::to_string(nr) + T(9207) + "\"" + woord + "\"" + T(9208));
      }
    }
  };
  std::pair<TSpectrumParameters, TSpectrumParameters> uit{};
  tabel(uit.first);
  tabel(uit.second);
  // Runs after both tables are read, so a malformed line anywhere is reported before a table with
  // unsuitable values.
  for (int type = 1; type <= 2; ++type) {
    const std::string fout = ControleerSpectrumTabel(type == 1 ? uit.first : uit.second, type, taal);
    if (!fout.empty()) throw std::runtime_error(fout);
  }
  return uit;
}

std::string SpectrumBestandsNaam(const std::string& pad) {
  std::filesystem::path p(pad);
  // Replaces only the last extension, so "a.b.txt" becomes "a.b.SpectrumKl"; a name without one
  // gets it appended.
  p.replace_extension(".SpectrumKl");
  return p.string();
}
