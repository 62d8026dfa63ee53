/*
 * Reads a section library into sections in the model's units. The first three lines settle the
 * shape group and the unit system, and these fix how many values a section needs and which factors
 * apply. Each following pair of lines becomes one section, with the torsion modulus and the
 * modulus ratios formed from the raw file values. A bad line throws, so the caller gets a whole
 * library or none. The other functions look up a library's family for a preview, choose the unit
 * notice and find the folder of the supplied libraries.
 */
#include "sections/sectiebibliotheek.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/shell.h"
#include "files/datamap.h"
#include "files/textfile.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

// Bytes are compared as unsigned: CP1252 letters above 127 can be negative as plain char and would
// then be cut off as blanks. A blank or empty text gives an empty string.
std::string GetrimdSectiebibliotheek(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// Changes a to z only, independent of the locale, so other CP1252 bytes pass unaltered and
// keywords compare the same on each machine.
std::string Hoofdletters(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return s;
}

std::vector<std::string> WoordenSectiebibliotheek(const std::string& regel) {
  std::vector<std::string> w;
  std::size_t p = 0;
  while (p < regel.size()) {
    while (p < regel.size() && static_cast<unsigned char>(regel[p]) <= ' ') ++p;
    const std::size_t b = p;
    while (p < regel.size() && static_cast<unsigned char>(regel[p]) > ' ') ++p;
    if (p > b) w.push_back(regel.substr(b, p - b));
  }
  return w;
}

/// Plastic over elastic modulus; 1 when the elastic one is missing or the ratio is below
/// 1 (a plastic modulus is never smaller than the elastic one: a smaller value is a
/// missing one).
double Verhouding(double plastisch, double elastisch) {
  if (!(elastisch > 0)) return 1.0;
  const double v = plastisch / elastisch;
  return v >= 1.0 ? v : 1.0;
}

constexpr double Inch = 2.54;  // cm

/// a / b, and 0 when b is 0 (a missing dimension gives no modulus rather than a fault).
double BibDeel(double a, double b) { return b != 0.0 ? a / b : 0.0; }

/// The torsion modulus in the library's units: `v` the file values, `lengte` the factor
/// from the file's dimensions to the unit of its properties (0.1 mm to cm, 1 for inches).
double TorsieModulus(SectieVorm vorm, const std::vector<double>& v, double lengte) {
  constexpr double pi = 3.14159265358979323846;
  const double It = v[3];
  switch (vorm) {
    case SectieVorm::IofH:
    case SectieVorm::UVormig: return BibDeel(It, v[12] * lengte);
    case SectieVorm::RechthoekigHol: {
      const double b = v[9] * lengte, h = v[10] * lengte;
      // With b = 10 cm, h = 20 cm and It = 1000 cm⁴ this is 1000 × 30 / 200 = 150 cm³.
      return BibDeel(It * (b + h), b * h);
    }
    case SectieVorm::CirkelvormigHol: {
      const double t = v[9] * lengte;
      // v[0] / (π t) is the mean diameter, so t = 0 has to leave before that division; BibDeel
      // guards just the outer one. Adding t gives the outer diameter, and halving that the radius.
      if (t == 0.0) return 0.0;
      return BibDeel(It, (v[0] / (pi * t) + t) / 2.0);
    }
    case SectieVorm::Geen: break;
  }
  return 0.0;
}

}  // namespace

SectieVorm VormVanFamilie(const std::string& regel2) {
  const std::string f = Hoofdletters(GetrimdSectiebibliotheek(regel2));
  if (f == "IPE_SECTION" || f == "HE_SECTION" || f == "UNIVERSAL" || f == "AMERICAN W SHAPES")
    return SectieVorm::IofH;
  if (f == "RECTANGULAR" || f == "SQUARE") return SectieVorm::RechthoekigHol;
  if (f == "CIRCULAR") return SectieVorm::CirkelvormigHol;
  if (f == "U_CHANNEL") return SectieVorm::UVormig;
  return SectieVorm::Geen;
}

std::optional<SectieVorm> VoorbeeldFamilie(std::string pad) {
  const std::string ext = ".SECTION";
  // The length is tested first: on a name shorter than the extension the unsigned subtraction
  // would wrap and substr would throw.
  if (pad.size() < ext.size() || Hoofdletters(pad.substr(pad.size() - ext.size())) != ext) pad += ".Section";
  std::string bytes;
  try {
    bytes = ReadFileBytes(pad);
  } catch (const FileError&) {
    return std::nullopt;
  }
  TextFileReader lezer = TextFileReader::FromBytes(bytes);
  std::string r1, r2;
  if (!lezer.ReadLine(r1) || !lezer.ReadLine(r2)) return std::nullopt;
  return VormVanFamilie(r2);
}

int WaardenPerRegel(SectieVorm vorm) {
  switch (vorm) {
    case SectieVorm::CirkelvormigHol: return 10;
    case SectieVorm::UVormig: return 16;
    default: return 14;
  }
}

SectieOmrekening OmrekeningSectieBibliotheek(bool bibliotheekSI, const TEenheden& model) {
  const bool modelSI = model[0] != 0;
  SectieOmrekening f;
  // First to the base length of the model's system: metres (SI) or inches (imperial).
  if (bibliotheekSI && modelSI) {
    f = {1e-4, 1e-8, 1e-6, 1e-6, 1.0};  // cm², cm⁴, cm³, dm⁶ -> m
  } else if (bibliotheekSI) {
    const double in2 = Inch * Inch, in3 = in2 * Inch, in4 = in2 * in2, in6 = in3 * in3;
    // An SI library gives Iw in dm⁶, which is 10⁶ cm⁶, hence the 1e6; dimensions come in mm, and
    // 10 × 2.54 = 25.4 mm make an inch.
    f = {1.0 / in2, 1.0 / in4, 1.0 / in3, 1e6 / in6, 1.0 / (10 * Inch)};  // -> in
  } else if (modelSI) {
    const double m = Inch / 100, m2 = m * m, m3 = m2 * m;
    f = {m2, m2 * m2, m3, m3 * m3, 10 * Inch};  // in -> m; dimensions to mm
  }
  // Then to the model's own length unit: millimetres or feet.
  const int eenheid = model[1];
  if (modelSI && (eenheid == 2 || eenheid == 4)) {
    f.Oppervlak *= 1e6, f.Traagheid *= 1e12, f.Weerstand *= 1e9, f.Welving *= 1e18;
  } else if (!modelSI && eenheid == 2) {
    // Powers of the 12 inches in a foot: 12², 12⁴, 12³ and 12⁶.
    f.Oppervlak /= 144.0, f.Traagheid /= 20736.0, f.Weerstand /= 1728.0, f.Welving /= 2985984.0;
  }
  return f;
}

SectieBibliotheek LeesSectieBibliotheek(const std::string& pad, const TEenheden& model) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(pad);
  } catch (const FileError& e) {
    throw SectieBibliotheekFout(SectieBibliotheekFout::Soort::NietLeesbaar,
                                "The section library " + pad + " cannot be read: " + e.what());
  }
  return LeesSectieBibliotheekTekst(bytes, model, pad);
}

SectieBibliotheek LeesSectieBibliotheekTekst(const std::string& cp1252, const TEenheden& model,
                                             const std::string& naam) {
  // regel counts from 1, as an editor does, while the indices in regels count from 0.
  auto fout = [&](int regel, const std::string& reden) {
    return SectieBibliotheekFout(SectieBibliotheekFout::Soort::Inhoud,
                                 "The section library " + naam + ", line " + IntToStr(regel) +
                                     ": " + reden);
  };

  std::vector<std::string> regels;
  {
    TextFileReader lezer = TextFileReader::FromBytes(cp1252);
    std::string r;
    while (lezer.ReadLine(r)) regels.push_back(r);
  }
  while (!regels.empty() && GetrimdSectiebibliotheek(regels.back()).empty()) regels.pop_back();
  // Blank lines at the end are gone by now; left in, the loop below would take one for a section
  // name without values.
  if (regels.size() < 3)
    throw fout(static_cast<int>(regels.size()) + 1,
               "a library starts with a title, a family and a unit-system line");

  SectieBibliotheek b;
  b.Titel = regels[0];
  b.Familie = Hoofdletters(GetrimdSectiebibliotheek(regels[1]));
  b.Vorm = VormVanFamilie(regels[1]);
  b.EenheidsRegel = regels[2];
  b.BibliotheekSI = regels[2] != "IMPERIAL_system";
  b.KoudGevormd = Hoofdletters(b.Titel).find("COLD-FORMED") != std::string::npos;

  const int nodig = WaardenPerRegel(b.Vorm);
  const SectieOmrekening f = OmrekeningSectieBibliotheek(b.BibliotheekSI, model);

  // Lines are taken strictly in pairs, with names at index 3, 5, 7 and so on. A blank line between
  // two sections is not skipped: it counts as a name and shifts the pairs after it.
  for (std::size_t k = 3; k < regels.size(); k += 2) {
    const int naamRegel = static_cast<int>(k) + 1;
    if (k + 1 >= regels.size())
      throw fout(naamRegel + 1, "the section \"" + regels[k] + "\" has no line of values");
    const std::vector<std::string> woorden = WoordenSectiebibliotheek(regels[k + 1]);
    if (static_cast<int>(woorden.size()) < nodig)
      throw fout(naamRegel + 1, "the section \"" + regels[k] + "\" needs " + IntToStr(nodig) +
                                    " values, the line holds " + IntToStr(woorden.size()));
    Sectie s;
    s.Naam = regels[k];
    for (int i = 0; i < nodig; ++i) {
      double x = 0;
      if (!ParseReal(woorden[i], x))
        throw fout(naamRegel + 1, "value " + IntToStr(i + 1) + " of the section \"" + regels[k] +
                                      "\", \"" + woorden[i] + "\", is not a number");
      s.Bestand.push_back(x);
    }
    // v stays in file units; the ratios and the torsion modulus below need it unconverted, since a
    // factor may be applied just once to a result.
    const auto& v = s.Bestand;
    s.A = v[0] * f.Oppervlak;
    s.Iy = v[1] * f.Traagheid;
    s.Iz = v[2] * f.Traagheid;
    s.It = v[3] * f.Traagheid;
    s.Wy = v[4] * f.Weerstand;
    s.Wz = v[5] * f.Weerstand;
    s.Iw = v[6] * f.Welving;
    s.VerhoudingY = Verhouding(v[7], v[4]);
    s.VerhoudingZ = Verhouding(v[8], v[5]);
    // The default for shapes symmetric about the weak axis; a channel with ys above 0 replaces it
    // below.
    s.WzLijf = s.Wz;
    if (b.Vorm == SectieVorm::CirkelvormigHol) {
      s.t = v[9] * f.Maat;
    } else {
      s.b = v[9] * f.Maat;
      s.h = v[10] * f.Maat;
      s.tw = v[11] * f.Maat;
      s.tf = v[12] * f.Maat;
      s.r = v[13] * f.Maat;
    }
    s.WTorsie = TorsieModulus(b.Vorm, v, b.BibliotheekSI ? 0.1 : 1.0) * f.Weerstand;
    if (b.Vorm == SectieVorm::UVormig) {
      s.ys = v[14] * f.Maat;
      s.ym = v[15] * f.Maat;
      // The web side lies ys from the weak axis. An SI library gives Iz in cm⁴ and ys in
      // mm, so Iz / ys is in cm³ after the factor 10; an imperial one in in⁴ and in.
      if (v[14] > 0) {
        // Iz = 100 cm⁴ and ys = 20 mm give 10 × 100 / 20 = 50 cm³.
        const double Wlijf = b.BibliotheekSI ? 10.0 * v[2] / v[14] : v[2] / v[14];
        s.WzLijf = Wlijf * f.Weerstand;
      }
    }
    b.Secties.push_back(std::move(s));
  }
  return b;
}

int EenheidsMeldingPositie(const std::string& regel3, const TEenheden& model) {
  const bool modelSI = model[0] != 0;
  if (regel3 == "SI_system") return modelSI ? 0 : 2906;
  if (regel3 == "IMPERIAL_system") return modelSI ? 2907 : 0;
  // A line naming neither system is read as SI, so it agrees with an SI model and needs no notice
  // there.
  return modelSI ? 0 : 2908;
}

void MeldEenheidsSysteem(const SectieBibliotheek& bibliotheek, const TEenheden& model,
                         Shell& shell, int taalOffset) {
  const int positie = EenheidsMeldingPositie(bibliotheek.EenheidsRegel, model);
  if (positie != 0) shell.Informatie(TResourceLocalizer::Tekst(taalOffset, positie));
}

std::string StandaardSectiesMap(const std::string& programmaMap) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An empty folder is skipped because the candidates would become relative to the current
  // directory.
  if (!programmaMap.empty()) {
    for (const fs::path& p : {fs::path(programmaMap) / "data" / "sections",
                             fs::path(programmaMap) / ".." / "share" / "kalvoran" / "sections"}) {
      // The error-code form gives false instead of throwing when a candidate cannot be examined,
      // so the search moves on.
      if (fs::is_directory(p, ec)) return p.lexically_normal().string();
    }
  }
  return (fs::path(BronDataMap()) / "sections").string();
}
