/*
 * Splits a clipboard text into lines and fields, and places those fields on a grid. KlembordRegels
 * does the splitting for the other functions, so the fit test, the block test and the list of
 * cells agree on what a line and a field are.
 */
#include "numbers/klembordtabel.h"

std::vector<std::vector<std::string>> KlembordRegels(const std::string& tekst) {
  std::vector<std::vector<std::string>> regels;
  std::size_t i = 0;
  while (i < tekst.size()) {
    // 1. One line: up to a CR or LF (a CR LF pair ends it once).
    std::size_t eind = tekst.find_first_of("\r\n", i);
    const std::string regel = tekst.substr(i, eind == std::string::npos ? std::string::npos : eind - i);
    if (eind == std::string::npos)
      i = tekst.size();
    else
      i = eind + ((tekst[eind] == '\r' && eind + 1 < tekst.size() && tekst[eind + 1] == '\n') ? 2 : 1);
    // 2. Its fields, between TABs.
    std::vector<std::string> velden;
    std::size_t begin = 0;
    // A line yields one field more than it has TABs, so an empty line still gives one empty field
    // and takes up a row.
    for (;;) {
      const std::size_t tab = regel.find('\t', begin);
      velden.push_back(regel.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
      if (tab == std::string::npos) break;
      begin = tab + 1;
    }
    regels.push_back(std::move(velden));
  }
  return regels;
}

bool KlembordPastInGrid(const std::string& tekst, int links, int boven, int kolommen, int rijen) {
  int r = boven;
  for (const auto& velden : KlembordRegels(tekst)) {
    // With `links` 2 and 4 columns, a line of three fields gives 5 > 4 and does not fit.
    if (r >= rijen || links + static_cast<int>(velden.size()) > kolommen) return false;
    ++r;
  }
  return true;
}

bool IsKlembordBlok(const std::string& tekst) {
  const auto regels = KlembordRegels(tekst);
  // A single value copied with its line end gives one line of one field, so it is no block.
  return regels.size() > 1 || (regels.size() == 1 && regels[0].size() > 1);
}

std::vector<KlembordCel> KlembordCellen(const std::string& tekst, int links, int boven, int kolommen,
                                        int rijen) {
  std::vector<KlembordCel> cellen;
  int r = boven;
  for (auto& velden : KlembordRegels(tekst)) {
    for (std::size_t j = 0; j < velden.size(); ++j) {
      const int k = links + static_cast<int>(j);
      if (k < kolommen && r < rijen) cellen.push_back({k, r, std::move(velden[j])});
    }
    ++r;
  }
  return cellen;
}
