#include "barprops/staafeigenschapgenerator.h"

#include <algorithm>
#include <initializer_list>

#include "barprops/polairmoment.h"
#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

std::string GenT(int taalOffset, int n) { return TResourceLocalizer::Tekst(taalOffset, n); }

template <class T>
void MinstensLang(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

/// The Eurocode 3 per-bar arrays sized to at least `n` bars, keeping their contents.
void Ec3ArraysMaat(TStEig& s, std::size_t n) {
  for (auto* v : {&s.EC3RechthoekigeDoorsnede, &s.EC3IofHDoorsnede, &s.EC3CirkelVormigHol,
                  &s.EC3RechthoekigeHolleDoorsnede, &s.EC3UVormigeDoorsnede, &s.AndersGevormdType,
                  &s.EC3SterkeAsRechthoekigeHolleDoorsnede, &s.EC3SterkeAsIofHDoorsnede,
                  &s.EC3SterkeAsRechthoekigeDoorsnede, &s.EC3SterkeAsUVormigeDoorsnede, &s.EC3GewalstProfiel,
                  &s.EC3RechthoekigeDoorsnedeWarmVervaardigd, &s.EC3CirkelVormWarmVervaardigd})
    MinstensLang(*v, n);
  for (auto* v : {&s.BreedteEC3IofHDoorsnede, &s.HoogteEC3IofHDoorsnede, &s.DikteLijfEC3IofHDoorsnede,
                  &s.DikteFlensEC3IofHDoorsnede, &s.AfrondingEC3IofHDoorsnede,
                  &s.BreedteEC3RechthoekigeHolleDoorsnede, &s.HoogteEC3RechthoekigeHolleDoorsnede,
                  &s.WandDikteEC3RechthoekigeHolleDoorsnede, &s.AfrondingEC3RechthoekigeHolleDoorsnede,
                  &s.BreedteEC3RechthoekigeDoorsnede, &s.HoogteEC3RechthoekigeDoorsnede, &s.WanddikteEC3CirkelVormigHol,
                  &s.BreedteEC3UVormigeDoorsnede, &s.HoogteEC3UVormigeDoorsnede, &s.EC3UVormigeDoorsnedeDikteLijf,
                  &s.EC3UVormigeDoorsnedeDikteFlens, &s.EC3UVormigeDoorsnedeStraal, &s.EXOnderUVormig, &s.EC3UYs,
                  &s.EC3UYm})
    MinstensLang(*v, n);
}

/// The Eurocode 3 shape, dimensions and manufacturing mark of library section `k` for bar
/// index `i`; exactly one shape flag is set afterwards.
void SchrijfEc3(TStEig& s, std::size_t i, const BibliotheekKeuze& k, bool drieD) {
  const Sectie& d = k.sectie;
  s.EC3DataAanwezig = true;
  s.EC3IofHDoorsnede[i] = k.vorm == SectieVorm::IofH;
  s.EC3RechthoekigeHolleDoorsnede[i] = k.vorm == SectieVorm::RechthoekigHol;
  s.EC3CirkelVormigHol[i] = k.vorm == SectieVorm::CirkelvormigHol;
  s.EC3UVormigeDoorsnede[i] = k.vorm == SectieVorm::UVormig;
  s.EC3RechthoekigeDoorsnede[i] = false;
  s.AndersGevormdType[i] = false;
  switch (k.vorm) {
    case SectieVorm::IofH:
      s.BreedteEC3IofHDoorsnede[i] = d.b;
      s.HoogteEC3IofHDoorsnede[i] = d.h;
      s.DikteLijfEC3IofHDoorsnede[i] = d.tw;
      s.DikteFlensEC3IofHDoorsnede[i] = d.tf;
      s.AfrondingEC3IofHDoorsnede[i] = d.r;
      s.EC3SterkeAsIofHDoorsnede[i] = k.sterk;
      s.EC3GewalstProfiel[i] = true;
      break;
    case SectieVorm::RechthoekigHol:
      s.BreedteEC3RechthoekigeHolleDoorsnede[i] = d.b;
      s.HoogteEC3RechthoekigeHolleDoorsnede[i] = d.h;
      s.WandDikteEC3RechthoekigeHolleDoorsnede[i] = d.tw;
      s.AfrondingEC3RechthoekigeHolleDoorsnede[i] = d.r;
      s.EC3SterkeAsRechthoekigeHolleDoorsnede[i] = k.sterk;
      s.EC3RechthoekigeDoorsnedeWarmVervaardigd[i] = !k.koudGevormd;
      break;
    case SectieVorm::CirkelvormigHol:
      s.WanddikteEC3CirkelVormigHol[i] = d.t;
      s.EC3CirkelVormWarmVervaardigd[i] = !k.koudGevormd;
      break;
    case SectieVorm::UVormig:
      s.BreedteEC3UVormigeDoorsnede[i] = d.b;
      s.HoogteEC3UVormigeDoorsnede[i] = d.h;
      s.EC3UVormigeDoorsnedeDikteLijf[i] = d.tw;
      s.EC3UVormigeDoorsnedeDikteFlens[i] = d.tf;
      s.EC3UVormigeDoorsnedeStraal[i] = d.r;
      s.EC3SterkeAsUVormigeDoorsnede[i] = k.sterk;
      if (drieD) {
        s.EC3UYs[i] = d.ys;
        s.EC3UYm[i] = d.ym;
      } else {
        s.EXOnderUVormig[i] = d.ys;
      }
      break;
    case SectieVorm::Geen: break;
  }
}

bool HeeftVorm(const std::optional<BibliotheekKeuze>& k) { return k && k->vorm != SectieVorm::Geen; }

/// One check of a generator's values: refused or not, and the text that says so.
struct Toets {
  bool geweigerd;
  int tekst;
};

/// The texts of the checks that refuse, in the order of the checks.
std::vector<std::string> Weigeringen(int taalOffset, std::initializer_list<Toets> toetsen) {
  std::vector<std::string> f;
  for (const Toets& t : toetsen)
    if (t.geweigerd) f.push_back(GenT(taalOffset, t.tekst));
  return f;
}

/// What both generators write to every bar of `lijst` in its order, ending at the first
/// number below 1 and passing numbers beyond the last bar: `schrijf(b, i)` the dimension's
/// own values of bar b (index i), then the description and, for a library section, its
/// Eurocode 3 data (in 3D with the polar moment derived from them). The count written.
template <class F>
int SchrijfOpStaven(Model& m, const std::vector<int>& lijst, const std::string& beschrijving,
                    const std::optional<BibliotheekKeuze>& staal, bool drieD, F schrijf) {
  TStEig& s = m.StEig;
  const std::size_t n = tabelindex::Ix(m.AantalStaven);
  MinstensLang(s.STAAFTYPE, n + 1);
  const bool ec3 = HeeftVorm(staal);
  if (ec3) Ec3ArraysMaat(s, n);
  int aantal = 0;
  for (int b : lijst) {
    if (b < 1) break;
    if (b > m.AantalStaven) continue;
    const std::size_t i = tabelindex::Ix(b - 1);
    schrijf(b, i);
    s.STAAFTYPE[i] = beschrijving;
    if (ec3) {
      SchrijfEc3(s, i, *staal, drieD);
      if (drieD) BepalenIpolair(m, b);
    }
    ++aantal;
  }
  return aantal;
}

}  // namespace

void ZetBibliotheekFamilie(Model& m, SectieVorm vorm) {
  TStEig& s = m.StEig;
  s.IofHFormaat = vorm == SectieVorm::IofH;
  s.RechthoekigeHolleDoorsnede = vorm == SectieVorm::RechthoekigHol;
  s.CirkelVormigHol = vorm == SectieVorm::CirkelvormigHol;
  s.UVormig = vorm == SectieVorm::UVormig;
  if (vorm != SectieVorm::Geen) s.EC3DataAanwezig = true;
}

std::vector<std::string> ControleerGeneratie2D(const Generatie2D& g, int taalOffset) {
  return Weigeringen(taalOffset, {{g.dichtheid < 0, 1103},
                                  {!(g.E > 0), 929},
                                  {!(g.Vi > 0), 1104},
                                  {!(g.Vj > 0), 1105},
                                  {g.WBoven < 0, 1106},
                                  {g.WOnder < 0, 1107},
                                  {g.maxTrek < 0, 1108},
                                  {g.minDruk > 0, 1109},
                                  {!(g.verhouding >= 1), 1110}});
}

int SchrijfGeneratie2D(Model& m, const Generatie2D& g, const std::vector<int>& lijst) {
  TStEig& s = m.StEig;
  const std::size_t n = tabelindex::Ix(m.AantalStaven);
  MinstensLang(s.SE, n + 1);
  MinstensLang(s.PrismatischeStaaf, n + 1);
  MinstensLang(m.KnikEnKip2D.TraagheidsMomentUitvlak, n);
  return SchrijfOpStaven(m, lijst, g.beschrijving.substr(0, 50), g.staal, false, [&](int b, std::size_t i) {
    std::vector<double>& r = s.SE[i];
    MinstensLang(r, 12);
    r[0] = g.E;
    r[1] = g.Vi;
    r[2] = g.Vj;
    r[3] = g.dichtheid;
    r[4] = g.WBoven;
    r[5] = g.WOnder;
    if (g.maxTrek != 0) r[8] = g.maxTrek;
    if (g.minDruk != 0) r[9] = g.minDruk;
    r[11] = g.verhouding;
    s.PrismatischeStaaf[tabelindex::Ix(b)] = true;
    m.KnikEnKip2D.TraagheidsMomentUitvlak[i] = g.IMomUitvlak;
  });
}

std::vector<std::string> ControleerGeneratie3D(const Generatie3D& g, int taalOffset) {
  const double rY = g.verhoudingY == 0 ? 1.0 : g.verhoudingY;
  const double rZ = g.verhoudingZ == 0 ? 1.0 : g.verhoudingZ;
  return Weigeringen(taalOffset, {{g.dichtheid < 0, 1103},
                                  {!(g.E > 0), 929},
                                  // Poisson's ratio as the 3D window's OK takes it: above 0, at most 0.5.
                                  {g.poisson < 0, 3197},
                                  {g.poisson == 0, 967},
                                  {g.poisson > 0.5, 966},
                                  {!(g.A > 0), 3198},
                                  {!(g.Ixx > 0), 3199},
                                  {!(g.Iyy > 0), 3200},
                                  {!(g.Izz > 0), 3201},
                                  {g.vormY.value_or(0) < 0, 3202},
                                  {g.vormZ.value_or(0) < 0, 3203},
                                  {g.WyBoven < 0, 3204},
                                  {g.WyOnder < 0, 3205},
                                  {g.WzBoven < 0, 3206},
                                  {g.WzOnder < 0, 3207},
                                  {g.WTorsie < 0, 3208},
                                  {g.maxTrek.value_or(0) < 0, 1108},
                                  {g.minDruk.value_or(0) > 0, 1109},
                                  {!(rY >= 1), 3209},
                                  {!(rZ >= 1), 3210}});
}

int SchrijfGeneratie3D(Model& m, const Generatie3D& g, const std::vector<int>& lijst) {
  constexpr double pi = 3.14159265358979323846;
  TStEig& s = m.StEig;
  const std::size_t n = tabelindex::Ix(m.AantalStaven);
  MinstensLang(s.SE, n);
  MinstensLang(s.WeerstandsMom3D, n);
  MinstensLang(s.MaxMinSpanningen3D, n);
  const double rY = g.verhoudingY == 0 ? 1.0 : g.verhoudingY;
  const double rZ = g.verhoudingZ == 0 ? 1.0 : g.verhoudingZ;
  return SchrijfOpStaven(m, lijst, g.beschrijving, g.staal, true, [&](int, std::size_t i) {
    std::vector<double>& r = s.SE[i];
    MinstensLang(r, 14);
    r[0] = g.E;
    r[1] = g.E / (2.0 * (1.0 + g.poisson));
    r[2] = g.A;
    r[3] = g.Ixx;
    r[4] = g.Iyy;
    r[5] = g.Izz;
    if (g.beta) r[6] = *g.beta * pi / 180.0;
    r[7] = g.dichtheid;
    if (g.vormY) r[8] = *g.vormY;
    if (g.vormZ) r[9] = *g.vormZ;
    r[10] = g.H;
    r[11] = rY;
    r[12] = rZ;
    s.WeerstandsMom3D[i] = {g.WyBoven, g.WyOnder, g.WzBoven, g.WzOnder, g.WTorsie};
    if (g.maxTrek) s.MaxMinSpanningen3D[i][0] = *g.maxTrek;
    if (g.minDruk) s.MaxMinSpanningen3D[i][1] = *g.minDruk;
  });
}
