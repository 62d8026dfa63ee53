/*
 * Takes file names apart at their extension and turns the program's filter text into filters for
 * the file dialogs. The extension functions share one rule for where an extension starts, so they
 * agree on dots in folder names and on names without one. A filter text is first cut into choices
 * of a description with patterns; a separate step then writes one choice in Qt's form.
 */
#include "mainwindow/bestandsnamen.h"

#include <algorithm>

#include "core/algemeen.h"

namespace {

// Position of the dot that starts the extension, or npos.
std::size_t ExtensiePunt(const std::string& pad) {
  const std::size_t scheiding = pad.find_last_of("/\\");
  const std::size_t punt = pad.rfind('.');
  if (punt == std::string::npos) return std::string::npos;
  // In "map.v2/hal" the dot at 3 lies before the slash at 6, so it belongs to the folder and the
  // name has no extension.
  if (scheiding != std::string::npos && punt < scheiding) return std::string::npos;
  return punt;
}

std::string TrimBestandsnamen(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::vector<std::string> Splits(const std::string& s, char teken) {
  std::vector<std::string> delen;
  std::size_t begin = 0;
  // Every separator starts a new part, empty or not: "a;;b" gives three parts and an empty string
  // gives one. LeesFilter relies on this to find descriptions at even places and patterns at odd
  // ones.
  for (;;) {
    const std::size_t eind = s.find(teken, begin);
    delen.push_back(s.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin));
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  return delen;
}

}  // namespace

std::string ExtensieHoofdletters(const std::string& pad) {
  const std::size_t punt = ExtensiePunt(pad);
  return punt == std::string::npos ? std::string() : HoofdLetters(pad.substr(punt));
}

std::string ZonderExtensie(const std::string& pad) {
  const std::size_t punt = ExtensiePunt(pad);
  return punt == std::string::npos ? pad : pad.substr(0, punt);
}

std::string MetExtensie(const std::string& pad, const std::string& extensie) {
  return ExtensiePunt(pad) == std::string::npos ? pad + extensie : pad;
}

std::string ModelBestandsNaam(const std::string& pad, bool tweeD) {
  const std::string extensie = tweeD ? ".kvi" : ".k3i";
  if (ExtensieHoofdletters(pad) == HoofdLetters(extensie)) return pad;
  // A name that ends in a bare dot gets the extension after that dot.
  const bool kaleP = !pad.empty() && pad.back() == '.' && ExtensiePunt(pad) == pad.size() - 1;
  return kaleP ? pad.substr(0, pad.size() - 1) + extensie : pad + extensie;
}

std::vector<FilterKeuze> LeesFilter(const std::string& filter) {
  std::vector<FilterKeuze> keuzes;
  const std::vector<std::string> delen = Splits(filter, '|');
  for (std::size_t i = 0; i < delen.size(); i += 2) {
    FilterKeuze k;
    k.beschrijving = TrimBestandsnamen(delen[i]);
    if (i + 1 < delen.size())
      for (const std::string& p : Splits(delen[i + 1], ';'))
        if (!TrimBestandsnamen(p).empty()) k.patronen.push_back(TrimBestandsnamen(p));
    if (k.patronen.empty()) k.patronen.push_back("*");
    // A closing "|" leaves one empty part after the last pair; it is no choice and is dropped, as
    // is an empty filter text.
    if (k.beschrijving.empty() && i + 1 >= delen.size()) continue;
    keuzes.push_back(k);
  }
  return keuzes;
}

std::string QtNaamFilter(const FilterKeuze& keuze) {
  std::vector<std::string> patronen;
  for (const std::string& p : keuze.patronen) {
    if (std::find(patronen.begin(), patronen.end(), p) == patronen.end()) patronen.push_back(p);
    // A pattern without letters, such as "*", is its own capital form; the search keeps it from
    // being listed twice.
    const std::string groot = HoofdLetters(p);
    if (std::find(patronen.begin(), patronen.end(), groot) == patronen.end()) patronen.push_back(groot);
  }
  std::string lijst;
  for (const std::string& p : patronen) lijst += (lijst.empty() ? "" : " ") + p;

  // A description that ends in its own patterns ("Input 2-Dimensional (*.kvi)") loses
  // that ending; the full list follows instead.
  std::string beschrijving = keuze.beschrijving;
  if (!beschrijving.empty() && beschrijving.back() == ')') {
    const std::size_t open = beschrijving.rfind('(');
    if (open != std::string::npos) {
      // In "Input 2D (*.kvi)", 16 long with "(" at 9, the count is 16 - 9 - 2 = 5, which leaves
      // "*.kvi".
      std::string binnen = beschrijving.substr(open + 1, beschrijving.size() - open - 2);
      std::replace(binnen.begin(), binnen.end(), ';', ' ');
      bool alleenPatronen = true;
      // One word that is not a pattern of this choice keeps the ending, so "Frame (2D)" stays
      // whole. Letter case counts here.
      for (const std::string& p : Splits(binnen, ' '))
        if (!p.empty() && std::find(keuze.patronen.begin(), keuze.patronen.end(), p) == keuze.patronen.end())
          alleenPatronen = false;
      if (alleenPatronen) beschrijving = TrimBestandsnamen(beschrijving.substr(0, open));
    }
  }
  return (beschrijving.empty() ? std::string() : beschrijving + " ") + "(" + lijst + ")";
}
