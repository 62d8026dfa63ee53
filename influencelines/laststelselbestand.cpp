/*
 * Turns a load train into the text of an .IVL file and back. Writing builds the whole text in
 * memory and then hands it to an atomic file write. Reading goes line by line and throws at the
 * first line that does not fit, so a caller gets a complete train or none. The unit line is
 * written for the reader's eye only: on reading it must exist, but its words are not compared with
 * anything and the numbers are not converted.
 */
#include "influencelines/laststelselbestand.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "files/textfile.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

// With a first byte of 2 the second byte only separates 2 from the rest, so {2, 3} gives 1337;
// otherwise it picks the text itself, so {1, 3} gives 1335.
int EenheidsTekst(const std::array<unsigned char, 2>& e) {
  if (e[0] == 2) return e[1] == 2 ? 1338 : 1337;
  switch (e[1]) {
    case 2: return 1334;
    case 3: return 1335;
    case 4: return 1336;
    default: return 1333;
  }
}

// Runs of white space count as one separator, so a blank line gives an empty list.
std::vector<std::string> Woorden(const std::string& regel) {
  std::istringstream s(regel);
  std::vector<std::string> w;
  for (std::string x; s >> x;) w.push_back(x);
  return w;
}

}  // namespace

bool IsIvlBestand(const std::string& pad) {
  if (pad.size() < 4) return false;
  std::string ext = pad.substr(pad.size() - 4);
  // The parameter is unsigned because toupper is undefined for negative character values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
  return ext == ".IVL";
}

std::string LastStelselTekst(const std::vector<PuntLastTrein>& trein, const std::array<unsigned char, 2>& eenheden,
                             int taalOffset) {
  TextFileWriter w;
  w.WriteLine(TResourceLocalizer::Tekst(taalOffset, 1332));
  w.WriteLine(IntToStr(static_cast<long long>(trein.size())));
  w.WriteLine(TResourceLocalizer::Tekst(taalOffset, EenheidsTekst(eenheden)));
  for (const auto& p : trein) w.WriteLine(FormatR(p.plaats) + " " + FormatR(p.grootte));
  return w.Bytes();
}

void SchrijfLastStelsel(const std::string& pad, const std::vector<PuntLastTrein>& trein,
                        const std::array<unsigned char, 2>& eenheden, int taalOffset) {
  WriteFileAtomic(pad, LastStelselTekst(trein, eenheden, taalOffset));
}

std::vector<PuntLastTrein> LeesLastStelsel(const std::string& pad) {
  TextFileReader r(pad);
  // Only builds the exception; the caller throws it.
  auto fout = [&](int regel, const std::string& wat) {
    return LastStelselFout("The load train file " + pad + " cannot be read: line " + std::to_string(regel) + " " + wat);
  };
  std::string regel;
  if (!r.ReadLine(regel)) throw fout(1, "is missing.");
  if (!r.ReadLine(regel)) throw fout(2, "is missing (the number of point loads).");
  int m = 0;
  if (!ParseInteger(regel, m)) throw fout(2, "holds no whole number of point loads.");
  if (m < 1 || m > MaxAantalLastStelsels)
    throw fout(2, "gives " + std::to_string(m) + " point loads; a load train has 1 to " +
                      std::to_string(MaxAantalLastStelsels) + ".");
  if (!r.ReadLine(regel)) throw fout(3, "is missing (the unit line).");
  std::vector<PuntLastTrein> trein;
  for (int i = 1; i <= m; ++i) {
    if (!r.ReadLine(regel)) throw fout(3 + i, "is missing (point load " + std::to_string(i) + ").");
    const auto w = Woorden(regel);
    PuntLastTrein p;
    if (w.size() != 2 || !ParseReal(w[0], p.plaats) || !ParseReal(w[1], p.grootte))
      throw fout(3 + i, "holds no place and size of point load " + std::to_string(i) + ": \"" + regel + "\".");
    trein.push_back(p);
  }
  // Lines after the loads: only blank ones are allowed (a longer train is refused).
  while (r.ReadLine(regel))
    if (!Woorden(regel).empty())
      throw fout(r.LineNumber(), "follows the " + std::to_string(m) + " point loads the file announces.");
  return trein;
}
