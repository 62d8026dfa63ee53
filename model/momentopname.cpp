#include "model/momentopname.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "model/model.h"
#include "model/staaflastsoort2d.h"
#include "model/staaflastsoort3d.h"
#include "model/tabelbeschrijving.h"
#include "model/tabellenopmaat.h"

namespace {

// `d` with the single tables of every part that holds them.
unsigned MetOnderdelen(ModelDeel d) {
  unsigned u = static_cast<unsigned>(d);
  auto voeg = [&u](ModelDeel deel) { u |= static_cast<unsigned>(deel); };
  if (Bevat(d, ModelDeel::Geometrie))
    for (ModelDeel x : {ModelDeel::Opleggingen, ModelDeel::Aansluitingen, ModelDeel::Excentriciteiten,
                        ModelDeel::Imperfecties})
      voeg(x);
  if (Bevat(d, ModelDeel::Koppelingen))
    for (ModelDeel x : {ModelDeel::Veren, ModelDeel::Bedding, ModelDeel::GekoppeldeKnopen, ModelDeel::Massas}) voeg(x);
  if (Bevat(d, ModelDeel::Belastingen)) {
    // Once: a division of the bars asks it for every table of every bar it splits.
    static const unsigned lasten = [] {
      unsigned l = 0;
      for (ModelDeel x : {ModelDeel::KnoopBelastingen, ModelDeel::Combinaties}) l |= static_cast<unsigned>(x);
      for (StaafLastSoort2D soort : kStaafLastSoorten2D) l |= static_cast<unsigned>(Gegevens(soort).deel);
      for (StaafLastSoort3D soort : kStaafLastSoorten3D) l |= static_cast<unsigned>(Gegevens(soort).deel);
      return l;
    }();
    u |= lasten;
  }
  return u;
}

}  // namespace

bool DelenRaken(ModelDeel a, ModelDeel b) { return (MetOnderdelen(a) & MetOnderdelen(b)) != 0; }

namespace {

// Every table of the named parts (model/tabelbeschrijving.h), from `van` into `naar`; the
// supports alone excepted (Herstel treats them apart). Both models hold the same tables in
// the same order, so the n-th table of one is the n-th of the other, of the same type.
void KopieerTabellen(const Model& van, Model& naar, ModelDeel delen) {
  const unsigned genomen = MetOnderdelen(delen);
  const auto neemt = [&](const TabelRij& r) {
    if (r.deel == ModelDeel::Opleggingen && !Bevat(delen, ModelDeel::Geometrie)) return false;
    return (genomen & static_cast<unsigned>(r.deel)) != 0;
  };
  std::vector<const void*> bron;
  VoorElkeTabel(van, [&bron](const TabelRij&, const auto& tabel) { bron.push_back(&tabel); });
  std::size_t n = 0;
  VoorElkeTabel(naar, [&](const TabelRij& r, auto& tabel) {
    using Tabel = std::decay_t<decltype(tabel)>;
    const Tabel& uit = *static_cast<const Tabel*>(bron[n++]);
    if (neemt(r)) tabel = uit;
  });
}

// Copies the named parts from `van` into `naar`: their tables, then the counts, switches
// and records that go with them.
void KopieerDelen(const Model& van, Model& naar, ModelDeel delen) {
  KopieerTabellen(van, naar, delen);
  if (Bevat(delen, ModelDeel::Geometrie)) {
    naar.AantalKnopen = van.AantalKnopen;
    naar.AantalStaven = van.AantalStaven;
  }
  if (Bevat(delen, ModelDeel::Eigenschappen)) {
    naar.StEig = van.StEig;
    naar.KnikEnKip2D = van.KnikEnKip2D;
    naar.OntwerpOptie = van.OntwerpOptie;
  }
  if (Bevat(delen, ModelDeel::Belastingen)) {
    static_cast<ModelBelastingen&>(naar) = static_cast<const ModelBelastingen&>(van);
    naar.AantalBasisBelastingen = van.AantalBasisBelastingen;
    naar.AantalCombinaties = van.AantalCombinaties;
  }
  if (Bevat(delen, ModelDeel::Koppelingen)) {
    static_cast<ModelKoppelingen&>(naar) = static_cast<const ModelKoppelingen&>(van);
    naar.AantalVerendeKnopen = van.AantalVerendeKnopen;
    naar.AantalBeddingStaven = van.AantalBeddingStaven;
    naar.AantalGekoppeldeKnopen = van.AantalGekoppeldeKnopen;
  }
  if (Bevat(delen, ModelDeel::Schijven)) {
    static_cast<ModelSchijven&>(naar) = static_cast<const ModelSchijven&>(van);
    naar.AantalSchijven = van.AantalSchijven;
  }
  if (Bevat(delen, ModelDeel::Voorspanning))
    static_cast<ModelVoorspanning&>(naar) = static_cast<const ModelVoorspanning&>(van);
  if (Bevat(delen, ModelDeel::Invloedslijnen)) {
    naar.AantalInvloedslijnen = van.AantalInvloedslijnen;
    naar.AantalLastStelsels = van.AantalLastStelsels;
  }
  if (Bevat(delen, ModelDeel::Combinaties)) naar.AantalCombinaties = van.AantalCombinaties;
  if (Bevat(delen, ModelDeel::Imperfecties)) {
    naar.ImperfectieAangegeven = van.ImperfectieAangegeven;
    naar.ImperfectiesToepassen = van.ImperfectiesToepassen;
  }
  if (Bevat(delen, ModelDeel::Veren)) {
    naar.VerendeKnopen.PlastischeVeren = van.VerendeKnopen.PlastischeVeren;
    naar.AantalVerendeKnopen = van.AantalVerendeKnopen;
  }
  if (Bevat(delen, ModelDeel::Bedding)) naar.AantalBeddingStaven = van.AantalBeddingStaven;
  if (Bevat(delen, ModelDeel::GekoppeldeKnopen)) {
    naar.AantalGekoppeldeKnopen = van.AantalGekoppeldeKnopen;
    naar.GekoppeldeKnopenBerekenen = van.GekoppeldeKnopenBerekenen;
  }
  if (Bevat(delen, ModelDeel::TemperatuurBelastingen3D))
    naar.TemperatuurBelasting3DAanwezig = van.TemperatuurBelasting3DAanwezig;
  if (Bevat(delen, ModelDeel::WillekeurigeBelastingen3D))
    naar.WillekeurigeBelasting3DAanwezig = van.WillekeurigeBelasting3DAanwezig;
}

}  // namespace

ModelMomentopname::ModelMomentopname(const Model& m, ModelDeel delen)
    : delen_(delen), kopie_(std::make_unique<Model>()) {
  KopieerDelen(m, *kopie_, delen);
  kopie_->ProgrammaModus = m.ProgrammaModus;
  kopie_->AantalKnopen = m.AantalKnopen;
  kopie_->AantalStaven = m.AantalStaven;
  if (Bevat(delen, ModelDeel::Opleggingen)) {
    kopie_->Opleggingen = m.Opleggingen;
    kopie_->RolOplegging = m.RolOplegging;
    kopie_->RolHoek = m.RolHoek;
  }
}

ModelMomentopname::~ModelMomentopname() = default;

int ModelMomentopname::AantalKnopen() const { return kopie_->AantalKnopen; }

void ModelMomentopname::Herstel(Model& m) const {
  HerstelDelen(m);
  // What was put back and what another window changed meanwhile meet at the counts.
  MaakTabellenOpMaat(m);
}

void ModelMomentopname::HerstelDelen(Model& m) const {
  KopieerDelen(*kopie_, m, delen_);
  if (!Bevat(delen_, ModelDeel::Opleggingen) || Bevat(delen_, ModelDeel::Geometrie)) return;

  // The supports alone: the rows of the nodes present then and now.
  const Model& k = *kopie_;
  if (m.AantalKnopen == k.AantalKnopen) {
    m.Opleggingen = k.Opleggingen;
    m.RolOplegging = k.RolOplegging;
    m.RolHoek = k.RolHoek;
    return;
  }
  const std::size_t n = static_cast<std::size_t>(std::max(0, std::min(m.AantalKnopen, k.AantalKnopen)));
  for (std::size_t i = 1; i <= n; ++i) {
    if (i < m.Opleggingen.size() && i < k.Opleggingen.size()) m.Opleggingen[i] = k.Opleggingen[i];
    if (i - 1 < m.RolOplegging.size() && i - 1 < k.RolOplegging.size()) m.RolOplegging[i - 1] = k.RolOplegging[i - 1];
    if (i < m.RolHoek.size() && i < k.RolHoek.size()) m.RolHoek[i] = k.RolHoek[i];
  }
}
