/*
 * Moves base load cases and load combinations between a model and a line-based text, with
 * BelastingSjabloon as the form in between. Saving runs from SjabloonUitModel to SchrijfSjabloon,
 * which gets its lines from SjabloonTekst; loading runs from LeesSjabloon through
 * LeesSjabloonTekst to PasSjabloonToe. The reading functions take no model, so a refused text
 * stops before PasSjabloonToe, which checks nothing itself. Flags are stored by case number but
 * factors by position among the participating cases, and writer and reader must keep that split
 * alike.
 */
#include "loads2d/belastingsjabloon.h"

#include <algorithm>
#include <cstddef>

#include "core/algemeen.h"
#include "files/textfile.h"
#include "loads2d/belastinggevallen.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

const char* const kRegel1 = "Template load combinations";
const char* const kRegel2 = "Number of BASE load cases";
const char* const kRegel4 = "Descriptions of BASE load cases";
const char* const kRegelCombinaties = "Number of load COMBINATIONS";
const char* const kRegelKop = "Description  |  Active  Multiplication factor | --> repeat Number of BASE loadcases";

using tekstkort::T;

// `regel` is 1-based. The closing sentence holds because these errors are thrown while only a
// BelastingSjabloon is being filled.
std::string RegelFout(int taal, int regel, const std::string& wat) {
  return EigenTekst(taal, "Sjabloon, regel ", "Template, line ", "Vorlage, Zeile ") + std::to_string(regel) + ": " +
         wat + EigenTekst(taal, ". Er is niets gewijzigd.", ". Nothing has been changed.", ". Nichts wurde geändert.");
}

// `j` is a 0-based position in the packed factor list, not a case number.
std::string FactorVeld(const BelastingSjabloon::Combinatie& c, std::size_t j) {
  if (j >= c.Factoren.size() || c.Factoren[j] == 0.0) return "1.000";
  return StrExp(c.Factoren[j], 23);
}

// Splits a combination line into its fields: the description ends at the first comma after
// the first character; every later field ends at a comma.
std::vector<std::string> Velden(const std::string& regel) {
  std::vector<std::string> v;
  // Starting at index 1 matches SjabloonTekst, which writes an empty description as one blank: in
  // " ,Active," the comma at index 1 ends the field. A line without such a comma comes back as a
  // single field.
  std::size_t eind = regel.size() > 1 ? regel.find(',', 1) : std::string::npos;
  if (eind == std::string::npos) {
    v.push_back(regel);
    return v;
  }
  v.push_back(regel.substr(0, eind));
  std::size_t begin = eind + 1;
  while ((eind = regel.find(',', begin)) != std::string::npos) {
    v.push_back(regel.substr(begin, eind - begin));
    begin = eind + 1;
  }
  v.push_back(regel.substr(begin));  // the rest after the last comma
  return v;
}

}  // namespace

BelastingSjabloon SjabloonUitModel(const Model& m, int taal) {
  BelastingSjabloon s;
  // A negative count is taken as 0. The earthquake case, number n + 1, stays outside both loops up
  // to n.
  const int n = std::max(m.AantalBasisBelastingen, 0);
  for (int k = 1; k <= n; ++k)
    s.BasisTeksten.push_back(static_cast<std::size_t>(k) < m.BasisBelastingTeksten.size()
                                 ? m.BasisBelastingTeksten[static_cast<std::size_t>(k)]
                                 : std::string());
  for (int c = 1; c <= m.AantalCombinaties; ++c) {
    BelastingSjabloon::Combinatie comb;
    comb.Tekst = static_cast<std::size_t>(c) < m.CombinatieTeksten.size()
                     ? Bijgesneden(m.CombinatieTeksten[static_cast<std::size_t>(c)])
                     : std::string();
    // Only combination descriptions are tested: they share their line with comma-separated fields,
    // while a base description has a line to itself.
    if (comb.Tekst.find(',') != std::string::npos)
      throw SjabloonFout(T(taal, 3710) + StrInt(c, 4) + ": " +
                         EigenTekst(taal, "de omschrijving bevat een komma, die het sjabloon niet kan bewaren; "
                                          "vervang de komma en sla opnieuw op",
                                    "the description holds a comma, which the template cannot keep; replace the "
                                    "comma and save again",
                                    "die Beschreibung enthält ein Komma, das die Vorlage nicht speichern kann; "
                                    "ersetzen Sie das Komma und speichern Sie erneut"));
    // Walking j upwards fills both lists in step and in ascending case order, the order the factor
    // positions rely on.
    for (int j = 1; j <= n; ++j)
      if (NeemtDeel(m, c, j)) {
        comb.Gevallen.push_back(j);
        comb.Factoren.push_back(CombinatieFactor(m, c, j));
      }
    // Also reached when the earthquake case is the only participant, because the loop ends at n.
    if (comb.Gevallen.empty()) throw SjabloonFout(T(taal, 3710) + StrInt(c, 4) + T(taal, 3711));
    s.Combinaties.push_back(std::move(comb));
  }
  return s;
}

std::string SjabloonTekst(const BelastingSjabloon& s) {
  const std::size_t n = s.BasisTeksten.size();
  std::string t;
  auto regel = [&t](const std::string& r) { t += r + "\n"; };
  regel(kRegel1);
  regel(kRegel2);
  regel(std::to_string(n));
  regel(kRegel4);
  for (const auto& b : s.BasisTeksten) regel(b);
  regel(kRegelCombinaties);
  regel(std::to_string(s.Combinaties.size()));
  regel(kRegelKop);
  for (const auto& c : s.Combinaties) {
    std::string r = (c.Tekst.empty() ? std::string(" ") : c.Tekst) + ",";
    for (std::size_t j = 1; j <= n; ++j) {
      // The flag looks up case j, but the factor field takes position j - 1. With n = 3 and cases
      // 1 and 3 at 1.35 and 1.5, the pairs are Active 1.35, Not Active 1.5, Active 1.000.
      const bool actief = std::find(c.Gevallen.begin(), c.Gevallen.end(), static_cast<int>(j)) != c.Gevallen.end();
      r += std::string(actief ? "Active" : "Not Active") + "," + FactorVeld(c, j - 1) + ",";
    }
    regel(r + " ");
  }
  return t;
}

BelastingSjabloon LeesSjabloonTekst(const std::string& tekst, int taal) {
  // 1. The lines (a CR before the line end is dropped).
  std::vector<std::string> regels;
  std::size_t begin = 0;
  // A final line end adds no empty line, and a last line without one is kept: "a\nb" and "a\nb\n"
  // both give two lines.
  while (begin < tekst.size()) {
    std::size_t eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    std::string r = tekst.substr(begin, eind - begin);
    if (!r.empty() && r.back() == '\r') r.pop_back();
    regels.push_back(std::move(r));
    begin = eind + 1;
  }
  std::size_t i = 0;
  // Moves `i` past the line it returns, so afterwards `i` is that line's 1-based number. `wat`
  // serves only the end-of-file message; the line's content is not compared with it. The returned
  // reference stays valid because `regels` no longer changes.
  auto volgende = [&](const char* wat) -> const std::string& {
    if (i >= regels.size())
      throw SjabloonFout(RegelFout(taal, static_cast<int>(i) + 1,
                                   EigenTekst(taal, "het bestand houdt op; verwacht: ", "the file ends; expected: ",
                                              "die Datei endet; erwartet: ") +
                                       wat));
    return regels[i++];
  };
  auto aantal = [&](const char* wat, int hoogste) {
    const std::string& r = volgende(wat);
    int n = 0;
    if (!ParseInteger(r, n) || n < 0 || n > hoogste)
      throw SjabloonFout(RegelFout(taal, static_cast<int>(i),
                                   "\"" + r + "\"" +
                                       EigenTekst(taal, " is geen aantal van 0 tot ", " is not a count from 0 to ",
                                                  " ist keine Anzahl von 0 bis ") +
                                       std::to_string(hoogste)));
    return n;
  };

  // 2. The base cases.
  BelastingSjabloon s;
  volgende(kRegel1);
  volgende(kRegel2);
  const int n = aantal("n", kMaxSjabloonGevallen);
  volgende(kRegel4);
  for (int k = 0; k < n; ++k) s.BasisTeksten.push_back(volgende("description"));
  volgende(kRegelCombinaties);
  const int m = aantal("m", kMaxSjabloonCombinaties);
  volgende(kRegelKop);

  // 3. Every combination line: 1 + 2n fields, each factor a number, at least one case.
  for (int c = 1; c <= m; ++c) {
    const std::string& r = volgende("combination");
    const int nr = static_cast<int>(i);
    const std::vector<std::string> v = Velden(r);
    // A written line has 2 + 2n fields, as the blank after the last comma makes one more: 6 for n
    // = 2, where 5 are needed. So only too few is refused, which keeps the indexes up to 2n below
    // in range.
    if (v.size() < static_cast<std::size_t>(1 + 2 * n))
      throw SjabloonFout(RegelFout(taal, nr,
                                   EigenTekst(taal, "de combinatieregel heeft ", "the combination line has ",
                                              "die Kombinationszeile hat ") +
                                       std::to_string(v.size()) +
                                       EigenTekst(taal, " velden, verwacht ", " fields, expected ", " Felder, erwartet ") +
                                       std::to_string(1 + 2 * n)));
    BelastingSjabloon::Combinatie comb;
    comb.Tekst = v[0];
    std::vector<double> velden;
    for (int j = 1; j <= n; ++j) {
      // Case j has its flag in field 2j - 1 and a factor in field 2j, after the description in
      // field 0: j = 2 reads fields 3 and 4.
      const std::string vlag = Bijgesneden(v[static_cast<std::size_t>(2 * j - 1)]);
      const std::string f = Bijgesneden(v[static_cast<std::size_t>(2 * j)]);
      double waarde = 0;
      // Factor fields beside a "Not Active" flag must parse too, since they may hold the factor of
      // another case.
      if (!ParseReal(f, waarde))
        throw SjabloonFout(RegelFout(taal, nr,
                                     EigenTekst(taal, "factorveld ", "factor field ", "Faktorfeld ") + std::to_string(j) +
                                         " \"" + f + "\"" +
                                         EigenTekst(taal, " is geen getal", " is not a number", " ist keine Zahl")));
      // All n values are collected first, because the number of participating cases is known only
      // after the last flag. With cases 1 and 3 active and fields 1.35, 1.5 and 1.0, the first two
      // are kept: 1.35 for case 1, 1.5 for case 3.
      velden.push_back(waarde);
      // The comparison is exact after trimming; other text counts as not taking part.
      if (vlag == "Active") comb.Gevallen.push_back(j);
    }
    if (comb.Gevallen.empty()) throw SjabloonFout(RegelFout(taal, nr, T(taal, 3710) + StrInt(c, 4) + T(taal, 3711)));
    // Position k of the factor fields belongs to the k-th participating case.
    comb.Factoren.assign(velden.begin(), velden.begin() + static_cast<std::ptrdiff_t>(comb.Gevallen.size()));
    s.Combinaties.push_back(std::move(comb));
  }
  // An empty list gets here only when there are no combinations either, as one without a case was
  // refused above.
  if (s.BasisTeksten.empty()) s.BasisTeksten.push_back(std::string());
  return s;
}

std::string SjabloonBestandsNaam(const std::string& pad) {
  const std::size_t slash = pad.find_last_of("/\\");
  const std::size_t punt = pad.find_last_of('.');
  // A dot counts only after the last separator: "map.1/ligger" gets the extension appended, while
  // "map/ligger.dat" loses ".dat".
  const bool heeftExtensie = punt != std::string::npos && (slash == std::string::npos || punt > slash);
  return (heeftExtensie ? pad.substr(0, punt) : pad) + ".TemPlateKl";
}

void SchrijfSjabloon(const std::string& pad, const BelastingSjabloon& s) {
  TextFileWriter w;
  const std::string t = SjabloonTekst(s);
  std::size_t begin = 0, eind;
  while ((eind = t.find('\n', begin)) != std::string::npos) {
    w.WriteLine(t.substr(begin, eind - begin));
    begin = eind + 1;
  }
  w.Save(pad);
}

BelastingSjabloon LeesSjabloon(const std::string& pad, int taalOffset) {
  // Read outside the try, so file errors pass unchanged; only a SjabloonFout gets the path put in
  // front.
  const std::string tekst = Cp1252ToUtf8(ReadFileBytes(pad));
  try {
    return LeesSjabloonTekst(tekst, taalOffset);
  } catch (const SjabloonFout& e) {
    throw SjabloonFout(pad + ": " + e.what());
  }
}

void PasSjabloonToe(Model& m, const BelastingSjabloon& s) {
  OpenBelastingGevallen(m);
  const int plus1 = AardbevingPlus1(m);
  // Fetched before the count changes, while the earthquake case is still found at the old n + 1.
  const std::string aardbeving = plus1 ? BasisTekst(m, m.AantalBasisBelastingen + 1) : std::string();
  const int n = static_cast<int>(s.BasisTeksten.size());
  m.AantalBasisBelastingen = n;
  // Index 0 is left empty, so n cases need n + 1 entries, and the earthquake case one more.
  m.BasisBelastingTeksten.assign(static_cast<std::size_t>(n + plus1 + 1), std::string());
  for (int k = 1; k <= n; ++k) m.BasisBelastingTeksten[static_cast<std::size_t>(k)] = s.BasisTeksten[static_cast<std::size_t>(k - 1)];
  if (plus1) {
    m.BasisBelastingTeksten[static_cast<std::size_t>(n + 1)] = aardbeving;
    // When 5 entered cases are replaced by 3, the earthquake case goes from number 6 to 4.
    m.Aardbeving.Belastinggeval = n + 1;
  }
  const int aantal = static_cast<int>(s.Combinaties.size());
  m.AantalCombinaties = aantal;
  m.CombinatieTeksten.assign(static_cast<std::size_t>(aantal + 1), std::string());
  m.AantalBasisBelastingenInCombinatie.assign(static_cast<std::size_t>(aantal + 1), 0);
  m.CombinatieBasisBelastingen.assign(static_cast<std::size_t>(aantal + 1), {0});
  m.CombinatieFactoren.assign(static_cast<std::size_t>(aantal + 1), {0.0});
  for (int c = 1; c <= aantal; ++c) {
    const auto& comb = s.Combinaties[static_cast<std::size_t>(c - 1)];
    // Descriptions use index c, but the counts, case lists and factor lists use c - 1: combination
    // 1 has its text at [1] and its cases at [0].
    const std::size_t i = static_cast<std::size_t>(c - 1);
    m.CombinatieTeksten[static_cast<std::size_t>(c)] = comb.Tekst;
    m.AantalBasisBelastingenInCombinatie[i] = static_cast<int>(comb.Gevallen.size());
    m.CombinatieBasisBelastingen[i] = comb.Gevallen;
    // A closing 0 follows the packed entries and is not counted: cases 1 and 3 give {1, 3, 0} with
    // count 2.
    m.CombinatieBasisBelastingen[i].push_back(0);
    m.CombinatieFactoren[i] = comb.Factoren;
    m.CombinatieFactoren[i].push_back(0.0);
  }
  // Comes last, when both counts have their new values.
  MaakTabellenOpMaat(m);
}
