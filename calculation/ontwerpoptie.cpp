/*
 * Writes a chosen design-list section into the calculation's copy of the model, later carries the
 * marked bars over to the user's model, and tells the user how the passes go or end. One table of
 * paired Eurocode 3 fields serves both the giving and the taking over, so the two steps handle the
 * same set. The mark Aangepast links them: WisOntwerpVlaggen sizes and clears it,
 * GeefOntwerpSectie sets it, and NeemOntwerpSectiesOver copies the bars that carry it.
 */
#include "calculation/ontwerpoptie.h"

#include <algorithm>
#include <exception>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "report/rapportbestand.h"
#include "texts/localizer.h"
#include "texts/rekenmeldingen.h"

namespace {

// The Eurocode 3 fields that TStEig holds per bar and TOntwerpOptie per section.
template <class F>
void VoorElkEC3Veld(F&& f) {
  // Each pair is handed over as two member pointers, so the caller decides which objects to apply
  // them to. A Eurocode 3 field left out of this list would neither be given to a bar nor reach
  // the user's model.
  f(&TStEig::EC3RechthoekigeDoorsnede, &TOntwerpOptie::EC3RechthoekigeDoorsnede);
  f(&TStEig::EC3IofHDoorsnede, &TOntwerpOptie::EC3IofHDoorsnede);
  f(&TStEig::EC3CirkelVormigHol, &TOntwerpOptie::EC3CirkelVormigHol);
  f(&TStEig::EC3RechthoekigeHolleDoorsnede, &TOntwerpOptie::EC3RechthoekigeHolleDoorsnede);
  f(&TStEig::EC3UVormigeDoorsnede, &TOntwerpOptie::EC3UVormigeDoorsnede);
  f(&TStEig::EC3SterkeAsRechthoekigeHolleDoorsnede, &TOntwerpOptie::EC3SterkeAsRechthoekigeHolleDoorsnede);
  f(&TStEig::EC3SterkeAsIofHDoorsnede, &TOntwerpOptie::EC3SterkeAsIofHDoorsnede);
  f(&TStEig::EC3SterkeAsRechthoekigeDoorsnede, &TOntwerpOptie::EC3SterkeAsRechthoekigeDoorsnede);
  f(&TStEig::EC3SterkeAsUVormigeDoorsnede, &TOntwerpOptie::EC3SterkeAsUVormigeDoorsnede);
  f(&TStEig::BreedteEC3IofHDoorsnede, &TOntwerpOptie::BreedteEC3IofHDoorsnede);
  f(&TStEig::HoogteEC3IofHDoorsnede, &TOntwerpOptie::HoogteEC3IofHDoorsnede);
  f(&TStEig::DikteLijfEC3IofHDoorsnede, &TOntwerpOptie::DikteLijfEC3IofHDoorsnede);
  f(&TStEig::DikteFlensEC3IofHDoorsnede, &TOntwerpOptie::DikteFlensEC3IofHDoorsnede);
  f(&TStEig::AfrondingEC3IofHDoorsnede, &TOntwerpOptie::AfrondingEC3IofHDoorsnede);
  f(&TStEig::BreedteEC3RechthoekigeHolleDoorsnede, &TOntwerpOptie::BreedteEC3RechthoekigeHolleDoorsnede);
  f(&TStEig::HoogteEC3RechthoekigeHolleDoorsnede, &TOntwerpOptie::HoogteEC3RechthoekigeHolleDoorsnede);
  f(&TStEig::WandDikteEC3RechthoekigeHolleDoorsnede, &TOntwerpOptie::WandDikteEC3RechthoekigeHolleDoorsnede);
  f(&TStEig::AfrondingEC3RechthoekigeHolleDoorsnede, &TOntwerpOptie::AfrondingEC3RechthoekigeHolleDoorsnede);
  f(&TStEig::BreedteEC3RechthoekigeDoorsnede, &TOntwerpOptie::BreedteEC3RechthoekigeDoorsnede);
  f(&TStEig::HoogteEC3RechthoekigeDoorsnede, &TOntwerpOptie::HoogteEC3RechthoekigeDoorsnede);
  f(&TStEig::WanddikteEC3CirkelVormigHol, &TOntwerpOptie::WanddikteEC3CirkelVormigHol);
  f(&TStEig::BreedteEC3UVormigeDoorsnede, &TOntwerpOptie::BreedteEC3UVormigeDoorsnede);
  f(&TStEig::HoogteEC3UVormigeDoorsnede, &TOntwerpOptie::HoogteEC3UVormigeDoorsnede);
  f(&TStEig::EC3UVormigeDoorsnedeDikteLijf, &TOntwerpOptie::EC3UVormigeDoorsnedeDikteLijf);
  f(&TStEig::EC3UVormigeDoorsnedeDikteFlens, &TOntwerpOptie::EC3UVormigeDoorsnedeDikteFlens);
  f(&TStEig::EC3UVormigeDoorsnedeStraal, &TOntwerpOptie::EC3UVormigeDoorsnedeStraal);
}

// Element i of `v`, the table grown to hold it.
template <class T>
typename std::vector<T>::reference Plek(std::vector<T>& v, std::size_t i) {
  // Growing may move the elements, so a reference from an earlier call on the same table must not
  // be used after this one. The return type is the vector's own reference type because a vector of
  // bool hands out a proxy instead of a bool&.
  if (v.size() <= i) v.resize(i + 1);
  return v[i];
}

// Copies element i of `van` into `naar` when `van` holds it.
template <class T>
void KopieerElement(std::vector<T>& naar, const std::vector<T>& van, std::size_t i) {
  // When the source is too short, the target keeps the value it had and is not grown.
  if (i < van.size()) Plek(naar, i) = van[i];
}

}  // namespace

void WisOntwerpVlaggen(Model& m) {
  // A negative count would become a huge size after the cast, hence the floor at zero.
  const auto n = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  m.StEig.Aangepast.assign(n, false);
  TOntwerpOptie& o = m.OntwerpOptie;
  for (auto* v : {&o.KleinsteProfiel, &o.GrootsteProfiel, &o.KleinsteProfielA, &o.GrootsteProfielA,
                  &o.KleinsteProfielYAs, &o.GrootsteProfielYAs, &o.KleinsteProfielZAs, &o.GrootsteProfielZAs})
    v->assign(n + 1, false);
}

void GeefOntwerpSectie(Model& m, int staaf, int e, int kolommen,
                       const std::function<void(std::vector<double>& se)>& vul) {
  TStEig& st = m.StEig;
  // Bars are stored from element 0 and list sections from element 1: bar 3 with section 3 writes
  // element 2 from list element 3.
  const auto b = static_cast<std::size_t>(staaf - 1);
  const auto s = static_cast<std::size_t>(e);
  if (st.STAAFTYPE.size() <= b) st.STAAFTYPE.resize(b + 1);
  st.STAAFTYPE[b] = m.OntwerpOptie.Beschrijving[s];
  if (st.SE.size() <= b) st.SE.resize(b + 1);
  std::vector<double>& se = st.SE[b];
  if (se.size() < static_cast<std::size_t>(kolommen)) se.resize(static_cast<std::size_t>(kolommen), 0.0);
  // The row already has its full length here, so vul can write by column index. Columns it leaves
  // alone keep the values of the bar's previous section.
  vul(se);
  VoorElkEC3Veld([&](auto staafVeld, auto sectieVeld) {
    const auto& lijst = m.OntwerpOptie.*sectieVeld;
    // The length test is per field: a list that lacks this section for one field leaves that field
    // of the bar unchanged and still gives the others.
    if (s < lijst.size()) Plek(st.*staafVeld, b) = lijst[s];
  });
  // Written without growing the vector, so WisOntwerpVlaggen must have sized it for the present
  // number of bars before the first section is given.
  st.Aangepast[b] = true;
}

bool NeemOntwerpSectiesOver(Model& doel, const Model& berekend) {
  // Bars are paired by index alone, so unequal counts end the transfer before anything is written.
  if (doel.AantalStaven != berekend.AantalStaven) return false;
  bool gewijzigd = false;
  TStEig& d = doel.StEig;
  const TStEig& b = berekend.StEig;
  for (int staaf = 1; staaf <= doel.AantalStaven; ++staaf) {
    const auto i = static_cast<std::size_t>(staaf - 1);
    // A bar without the mark keeps the user's own data, also where the copy holds other values.
    if (!(i < b.Aangepast.size() && b.Aangepast[i])) continue;
    gewijzigd = true;
    KopieerElement(d.STAAFTYPE, b.STAAFTYPE, i);
    KopieerElement(d.SE, b.SE, i);
    KopieerElement(d.WeerstandsMom3D, b.WeerstandsMom3D, i);
    KopieerElement(doel.KnikEnKip2D.TraagheidsMomentUitvlak, berekend.KnikEnKip2D.TraagheidsMomentUitvlak, i);
    KopieerElement(doel.KnikEnKip2D.TorsieTraagheidsMoment2D, berekend.KnikEnKip2D.TorsieTraagheidsMoment2D, i);
    // Both sides are bar tables here, so only the first pointer of each pair is used.
    VoorElkEC3Veld([&](auto staafVeld, auto) { KopieerElement(d.*staafVeld, b.*staafVeld, i); });
  }
  // Marks and flags are replaced whole, outside the loop, so those of an earlier optimisation
  // disappear even when this one changed no bar and the result is false.
  d.Aangepast = b.Aangepast;
  TOntwerpOptie& o = doel.OntwerpOptie;
  const TOntwerpOptie& ob = berekend.OntwerpOptie;
  o.KleinsteProfiel = ob.KleinsteProfiel, o.GrootsteProfiel = ob.GrootsteProfiel;
  o.KleinsteProfielA = ob.KleinsteProfielA, o.GrootsteProfielA = ob.GrootsteProfielA;
  o.KleinsteProfielYAs = ob.KleinsteProfielYAs, o.GrootsteProfielYAs = ob.GrootsteProfielYAs;
  o.KleinsteProfielZAs = ob.KleinsteProfielZAs, o.GrootsteProfielZAs = ob.GrootsteProfielZAs;
  return gewijzigd;
}

void SluitAfgebrokenRapport(const std::string& pad, const Instellingen& instellingen, const std::string& reden) {
  try {
    VoegToeAanRapportBestand(pad, OntwerpAfgebrokenTekst(instellingen, reden));
  } catch (const std::exception&) {
    // The report stays as it was; the calculation ends as stopped or failed all the same.
  }
}

namespace {
std::string T(const OntwerpKader& k, int n) { return TResourceLocalizer::Tekst(k.opties.TaalOffset, n); }
}  // namespace

// Without a stop object in the options the pointer test fails first and the run counts as not
// stopped.
bool OntwerpStopGevraagd(const OntwerpKader& k) { return k.opties.afbreken && k.opties.afbreken->Gezet(); }

void MeldOntwerpAfgebroken(const OntwerpKader& k) {
  if (k.opties.GeluidBoodschap) k.shell.Speel(Geluid::Uitroep);
  k.shell.Informatie(T(k, 2495));
}

void MeldPasLimiet(const OntwerpKader& k) {
  if (k.opties.GeluidBoodschap) k.shell.Speel(Geluid::Uitroep);
  // VoerOntwerpPassenUit calls this once the pass number exceeds the limit: with a limit of 1000
  // the warning comes in pass 1001, before the calculation of that pass, and it names 1000.
  k.shell.Waarschuwing(T(k, 2492) + std::to_string(k.MaxIteraties) + T(k, 2493));
}

void MeldPas(const OntwerpKader& k, int pas) {
  // The progress window processes its messages with every line: its button can stop the
  // optimisation here.
  k.shell.Voortgang("******");
  // The caller reads the stop request right after MeldPas returns, so a stop pressed while these
  // lines are shown ends the run before the next adjustment.
  k.shell.Voortgang(T(k, 2494) + std::to_string(pas));
  // Calling an empty std::function throws, so the hook is tested first.
  if (k.NaPas) k.NaPas(pas);
}
