#include "input2d/koptekst.h"

#include "core/algemeen.h"

std::vector<std::string> KopTekstRegels(const std::string& kopTekst) {
  std::vector<std::string> regels;
  if (kopTekst.empty()) return regels;
  // The last character ends the last line.
  const std::string t = kopTekst.substr(0, kopTekst.size() - 1);
  std::size_t begin = 0;
  for (;;) {
    const std::size_t cr = t.find('\r', begin);
    regels.push_back(t.substr(begin, cr == std::string::npos ? std::string::npos : cr - begin));
    if (cr == std::string::npos) break;
    begin = cr + 1;
  }
  return regels;
}

std::string KopTekstUitRegels(const std::vector<std::string>& regels) {
  // 1. Blank lines at the end say nothing.
  std::size_t n = regels.size();
  while (n > 1 && Bijgesneden(regels[n - 1]).empty()) --n;
  // 2. Every line before them, each with its carriage return; the last one a blank.
  std::string t;
  for (std::size_t i = 0; i < n; ++i) {
    std::string r = regels[i];
    for (char& c : r)
      if (c == '\r' || c == '\n') c = ' ';
    t += r + '\r';
  }
  if (t.empty()) return " ";
  t.back() = ' ';
  return t;
}
