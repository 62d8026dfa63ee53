#include "barprops/ontwerplijstsamenstelling.h"

#include <algorithm>

#include "barprops/ontwerplijstbestand.h"

std::vector<SamenstelRij> RijenUitBibliotheek(const SectieBibliotheek& b, bool drieD, bool sterkeAs) {
  std::vector<SamenstelRij> uit;
  for (const Sectie& s : b.Secties) {
    SamenstelRij r;
    r.Naam = s.Naam;
    if (drieD)
      r.Waarden = {s.A, s.It, s.Iw, s.Iy, s.Iz, s.Wy, s.Wy, s.WzLijf, s.Wz, s.WTorsie, s.VerhoudingY, s.VerhoudingZ};
    else if (sterkeAs)
      r.Waarden = {s.A, s.Iy, s.Wy, s.Wy, s.VerhoudingY, s.Iz};
    else
      r.Waarden = {s.A, s.Iz, s.WzLijf, s.Wz, s.VerhoudingZ, s.Iy};
    SamenstelVorm v;
    v.Vorm = b.Vorm;
    v.b = s.b, v.h = s.h, v.tw = s.tw, v.tf = s.tf, v.r = s.r, v.t = s.t;
    v.SterkeAs = drieD || sterkeAs;
    r.Vorm = v;
    uit.push_back(std::move(r));
  }
  return uit;
}

namespace {

void SlZetVorm(TOntwerpOptie& o, std::size_t j, const std::optional<SamenstelVorm>& v) {
  o.EC3RechthoekigeDoorsnede[j] = false;
  o.EC3IofHDoorsnede[j] = false;
  o.EC3RechthoekigeHolleDoorsnede[j] = false;
  o.EC3CirkelVormigHol[j] = false;
  o.EC3UVormigeDoorsnede[j] = false;
  if (!v) return;
  switch (v->Vorm) {
    case SectieVorm::IofH:
      o.EC3IofHDoorsnede[j] = true;
      o.BreedteEC3IofHDoorsnede[j] = v->b, o.HoogteEC3IofHDoorsnede[j] = v->h;
      o.DikteLijfEC3IofHDoorsnede[j] = v->tw, o.DikteFlensEC3IofHDoorsnede[j] = v->tf;
      o.AfrondingEC3IofHDoorsnede[j] = v->r;
      o.EC3SterkeAsIofHDoorsnede[j] = v->SterkeAs;
      break;
    case SectieVorm::UVormig:
      o.EC3UVormigeDoorsnede[j] = true;
      o.BreedteEC3UVormigeDoorsnede[j] = v->b, o.HoogteEC3UVormigeDoorsnede[j] = v->h;
      o.EC3UVormigeDoorsnedeDikteLijf[j] = v->tw, o.EC3UVormigeDoorsnedeDikteFlens[j] = v->tf;
      o.EC3UVormigeDoorsnedeStraal[j] = v->r;
      o.EC3SterkeAsUVormigeDoorsnede[j] = v->SterkeAs;
      break;
    case SectieVorm::RechthoekigHol:
      o.EC3RechthoekigeHolleDoorsnede[j] = true;
      o.BreedteEC3RechthoekigeHolleDoorsnede[j] = v->b, o.HoogteEC3RechthoekigeHolleDoorsnede[j] = v->h;
      o.WandDikteEC3RechthoekigeHolleDoorsnede[j] = v->tw, o.AfrondingEC3RechthoekigeHolleDoorsnede[j] = v->r;
      o.EC3SterkeAsRechthoekigeHolleDoorsnede[j] = v->SterkeAs;
      break;
    case SectieVorm::CirkelvormigHol:
      o.EC3CirkelVormigHol[j] = true;
      o.WanddikteEC3CirkelVormigHol[j] = v->t;
      break;
    case SectieVorm::Geen:
      o.EC3RechthoekigeDoorsnede[j] = true;
      o.BreedteEC3RechthoekigeDoorsnede[j] = v->b, o.HoogteEC3RechthoekigeDoorsnede[j] = v->h;
      o.EC3SterkeAsRechthoekigeDoorsnede[j] = v->SterkeAs;
      break;
  }
}

}  // namespace

KopieUitkomst KopieerNaarOntwerpLijst(TOntwerpOptie& o, const std::vector<SamenstelRij>& rijen, int vanaf, bool drieD) {
  const int gemarkeerd =
      static_cast<int>(std::count_if(rijen.begin(), rijen.end(), [](const SamenstelRij& r) { return r.Kopieren; }));
  if (vanaf < 1 || vanaf > std::max(o.Aantal, 0) + 1) return KopieUitkomst::VanafBuitenBereik;
  if (gemarkeerd == 0) return KopieUitkomst::NietsGemarkeerd;
  const int laatste = vanaf + gemarkeerd - 1;
  o.Aantal = std::max(laatste, o.Aantal);
  MaatOntwerpLijst(o);
  int j = vanaf;
  for (const SamenstelRij& r : rijen) {
    if (!r.Kopieren) continue;
    const auto i = static_cast<std::size_t>(j);
    o.Beschrijving[i] = r.Naam;
    if (drieD) {
      o.Eigenschappen3D[i] = {};
      for (std::size_t k = 0; k < std::min<std::size_t>(12, r.Waarden.size()); ++k) o.Eigenschappen3D[i][k] = r.Waarden[k];
    } else {
      o.Eigenschappen2D[i] = {};
      for (std::size_t k = 0; k < std::min<std::size_t>(6, r.Waarden.size()); ++k) o.Eigenschappen2D[i][k] = r.Waarden[k];
    }
    o.Actief[i] = true;
    SlZetVorm(o, i, r.Vorm);
    ++j;
  }
  // The list ends with the last copied entry.
  o.Aantal = std::max(laatste, drieD ? 1 : 2);
  MaatOntwerpLijst(o);
  return KopieUitkomst::Gekopieerd;
}
