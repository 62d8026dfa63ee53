#include "barprops/sectiekeuze.h"

#include <algorithm>
#include <iterator>

#include "barprops/staalstandaard.h"
#include "core/algemeen.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

constexpr std::string_view MaskerSectie = " 0.00000E+00;-0.00000E+00";

std::string Opgevuld(const std::string& s, std::size_t breedte) {
  return s.size() < breedte ? s + std::string(breedte - s.size(), ' ') : s;
}

std::string SecW(double x) { return FormatFloat(MaskerSectie, x); }

/// Where the value columns of SectieRegel2D end (one past the last character): A, Iy, Wy,
/// the strong-axis ratio, Iz, Wz, the weak-axis ratio; the name takes the first 27.
constexpr std::size_t KolomEinden2D[] = {40, 55, 70, 85, 104, 119, 132};


/// Where the value columns of SectieRegel3D end: A, It, Iw, Iy, Iz, Wy, Wz and the two
/// ratios; the name takes the first 20. Each column is two wider than the widest of its
/// headings in the three languages, so that every heading stands over its own column with
/// two blanks before it.
constexpr std::size_t KolomEinden3D[] = {32, 52, 68, 88, 108, 126, 144, 162, 180};

/// `woorden[0]` at the start, each next one right-aligned to the next of the column ends
/// `einden` (in characters); a word that does not fit there follows after a blank.
template <std::size_t N>
std::string OverKolommen(const std::vector<std::string>& woorden, const std::size_t (&einden)[N]) {
  std::string regel;
  std::size_t lengte = 0;
  for (std::size_t i = 0; i < woorden.size(); ++i) {
    const std::size_t n = AantalTekens(woorden[i]);
    std::size_t begin = lengte + (i > 0 ? 1 : 0);
    if (i > 0 && i <= N && einden[i - 1] >= begin + n) begin = einden[i - 1] - n;
    regel += std::string(begin - lengte, ' ') + woorden[i];
    lengte = begin + n;
  }
  return regel;
}

/// The parts of `tekst` between runs of at least `blanken` blanks.
std::vector<std::string> Delen(const std::string& tekst, std::size_t blanken) {
  std::vector<std::string> delen;
  std::size_t i = tekst.find_first_not_of(' ');
  while (i != std::string::npos) {
    std::size_t eind = tekst.find(std::string(blanken, ' '), i);
    if (eind == std::string::npos) eind = tekst.size();
    std::size_t laatste = tekst.find_last_not_of(' ', eind - 1);
    delen.push_back(tekst.substr(i, laatste + 1 - i));
    i = tekst.find_first_not_of(' ', eind);
  }
  return delen;
}

/// The unit of the model's length in the section lists: m, mm, ft or in.
std::string LengteInLijst(const TEenheden& e) {
  return e[0] == 1 ? (e[1] == 2 || e[1] == 4 ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
}

}  // namespace

std::string SectieRegel2D(const Sectie& s) {
  return Opgevuld(s.Naam, 27) + " " + SecW(s.A) + "   " + SecW(s.Iy) + "   " + SecW(s.Wy) + std::string(10, ' ') +
         StrFixed(s.VerhoudingY, 5, 3) + std::string(7, ' ') + SecW(s.Iz) + "   " + SecW(s.Wz) + std::string(8, ' ') +
         StrFixed(s.VerhoudingZ, 5, 3);
}

std::string SectieKopRegel2D(const std::string& koppen) {
  std::vector<std::string> woorden;
  std::size_t i = 0;
  while ((i = koppen.find_first_not_of(' ', i)) != std::string::npos) {
    const std::size_t eind = std::min(koppen.find(' ', i), koppen.size());
    woorden.push_back(koppen.substr(i, eind - i));
    i = eind;
  }
  return OverKolommen(woorden, KolomEinden2D);
}

std::string SectieEenhedenRegel2D(const TEenheden& e) {
  const std::string l = LengteInLijst(e);
  const std::string a = "[" + l + "2]", i = "[" + l + "4]", w = "[" + l + "3]";
  return OverKolommen({"", a, i, w, "[-]", i, w, "[-]"}, KolomEinden2D);
}

std::string SectieRegel3D(const Sectie& s) {
  const std::string waarden[] = {SecW(s.A),  SecW(s.It), SecW(s.Iw), SecW(s.Iy),
                                 SecW(s.Iz), SecW(s.Wy), SecW(s.Wz), StrFixed(s.VerhoudingY, 6, 3),
                                 StrFixed(s.VerhoudingZ, 6, 3)};
  std::string regel = Opgevuld(s.Naam, 20);
  for (std::size_t k = 0; k < std::size(waarden); ++k)
    regel += std::string(KolomEinden3D[k] - std::min(KolomEinden3D[k], AantalTekens(regel) + waarden[k].size()), ' ') +
             waarden[k];
  return regel;
}

std::string SectieKopRegel3D(const std::string& koppen) {
  return OverKolommen(Delen(koppen, 2), KolomEinden3D);
}

std::string SectieEenhedenRegel3D(const TEenheden& e, const std::string& torsie, const std::string& verhoudingen) {
  const std::string l = LengteInLijst(e);
  const std::string a = "[" + l + "2]", i = "[" + l + "4]", w = "[" + l + "3]", h = "[" + l + "6]";
  std::vector<std::string> woorden = {"", a, i + " " + torsie, h, i, i, w, w};
  // The two ratios' captions, each ending in its "[-]", their inner blanks made single.
  std::size_t begin = 0, eind = 0;
  while ((eind = verhoudingen.find(']', begin)) != std::string::npos) {
    std::string deel;
    for (const std::string& d : Delen(verhoudingen.substr(begin, eind + 1 - begin), 1)) deel += (deel.empty() ? "" : " ") + d;
    woorden.push_back(deel);
    begin = eind + 1;
  }
  return OverKolommen(woorden, KolomEinden3D);
}

double StaalMassaPerLengte(double A, const TEenheden& e) {
  // The area in the square of the density's length unit (m² or in²).
  double a = A;
  if (e[0] == 1 && (e[1] == 2 || e[1] == 4)) a *= 1e-6;
  if (e[0] == 0 && e[1] == 2) a *= 144.0;
  return a * StaalDichtheid(e);
}

std::string MassaTekst(double massa, bool emacht) {
  if (!(massa > 0)) return {};
  return emacht ? FormatFloat(" 0.000E+00;-0.000E+00", massa) : StrFixed(massa, 8, 3);
}

std::vector<std::string> SectieMaatRegels(const Sectie& s, SectieVorm vorm, bool SI, bool metYsYm, int taalOffset) {
  const std::string eenheid = SI ? " [mm]" : " [inch]";
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  auto regel = [&](const std::string& kop, double x) { return kop + StrFixed(x, 6, 1) + eenheid; };
  std::vector<std::string> r(5);
  switch (vorm) {
    case SectieVorm::IofH:
    case SectieVorm::UVormig:
      r = {regel(T(4514), s.b), regel(T(4515), s.h), regel(T(4516), s.tw), regel(T(4517), s.tf), regel(T(4518), s.r)};
      if (vorm == SectieVorm::UVormig && metYsYm) {
        r.push_back(regel("Ys = ", s.ys));
        r.push_back(regel("Ym = ", s.ym));
      }
      break;
    case SectieVorm::RechthoekigHol:
      r = {regel(T(4514), s.b), regel(T(4515), s.h), T(4519) + StrFixed(s.tw, 8, 3) + eenheid, "", regel(T(4518), s.r)};
      break;
    case SectieVorm::CirkelvormigHol:
      r = {T(4519) + StrFixed(s.t, 8, 3) + eenheid, "", "", "", ""};
      break;
    case SectieVorm::Geen: break;
  }
  return r;
}

SectieVelden2D VeldenUitSectie2D(const Sectie& s, bool sterk, const TEenheden& e) {
  SectieVelden2D v;
  v.naam = s.Naam;
  v.dichtheid = StaalDichtheid(e);
  v.A = s.A;
  if (sterk) {
    v.I = s.Iy;
    v.IUitVlak = s.Iz;
    v.WBoven = v.WOnder = s.Wy;
    v.verhouding = s.VerhoudingY;
  } else {
    v.I = s.Iz;
    v.IUitVlak = s.Iy;
    v.WBoven = s.WzLijf;
    v.WOnder = s.Wz;
    v.verhouding = s.VerhoudingZ;
  }
  return v;
}

SectieVelden3D VeldenUitSectie3D(const Sectie& s, const TEenheden& e) {
  SectieVelden3D v;
  v.naam = s.Naam;
  v.dichtheid = StaalDichtheid(e);
  v.E = StaalEModulus(e);
  v.A = s.A;
  v.It = s.It;
  v.Iw = s.Iw;
  v.Iy = s.Iy;
  v.Iz = s.Iz;
  v.WyBoven = v.WyOnder = s.Wy;
  v.WzBoven = s.WzLijf;
  v.WzOnder = s.Wz;
  v.WTorsie = s.WTorsie;
  v.verhoudingY = s.VerhoudingY;
  v.verhoudingZ = s.VerhoudingZ;
  return v;
}
