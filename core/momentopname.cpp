/*
 * Keeps a copy of chosen parts of a model and puts them back later, so that a change to those
 * parts can be undone. The constructor and Herstel run one routine, KopieerDelen, in opposite
 * directions with the same part mask, so a field added there is both captured and restored.
 * Supports named on their own stay outside that routine, because their rows have to be fitted to a
 * node count that may have changed since. DelenRaken answers a separate question, whether two
 * masks touch the same tables, and counts a group as the tables inside it.
 */
#include "core/momentopname.h"

#include <algorithm>
#include <cstddef>

#include "core/model.h"

namespace {

// `d` with the single tables of every part that holds them.
unsigned MetOnderdelen(ModelDeel d) {
  // The bits of `d` itself stay set and those of its member tables are added: Geometrie yields
  // itself plus Opleggingen, Aansluitingen, Excentriciteiten and Imperfecties. A table part that
  // joins a group must be listed here as well, or DelenRaken can miss an overlap.
  unsigned u = static_cast<unsigned>(d);
  auto voeg = [&u](ModelDeel deel) { u |= static_cast<unsigned>(deel); };
  if (Bevat(d, ModelDeel::Geometrie))
    for (ModelDeel x : {ModelDeel::Opleggingen, ModelDeel::Aansluitingen, ModelDeel::Excentriciteiten,
                        ModelDeel::Imperfecties})
      voeg(x);
  if (Bevat(d, ModelDeel::Koppelingen))
    for (ModelDeel x : {ModelDeel::Veren, ModelDeel::Bedding, ModelDeel::GekoppeldeKnopen, ModelDeel::Massas}) voeg(x);
  if (Bevat(d, ModelDeel::Belastingen))
    for (ModelDeel x :
         {ModelDeel::KnoopBelastingen, ModelDeel::Combinaties, ModelDeel::VerdeeldeBelastingen, ModelDeel::BlokBelastingen,
          ModelDeel::DriehoekBelastingen, ModelDeel::PuntBelastingen, ModelDeel::MomentBelastingen,
          ModelDeel::TemperatuurBelastingen2D, ModelDeel::WillekeurigeBelastingen2D, ModelDeel::VerdeeldeBelastingen3D,
          ModelDeel::TemperatuurBelastingen3D, ModelDeel::Puntlasten3D, ModelDeel::WillekeurigeBelastingen3D})
      voeg(x);
  return u;
}

}  // namespace

// Both masks are expanded, so the order of the arguments does not matter: Belastingen against
// PuntBelastingen meets on the PuntBelastingen bit, although one is a group and the other a single
// table.
bool DelenRaken(ModelDeel a, ModelDeel b) { return (MetOnderdelen(a) & MetOnderdelen(b)) != 0; }

namespace {

// Copies the named parts from `van` into `naar` (the supports alone excepted: Herstel
// treats them apart).
void KopieerDelen(const Model& van, Model& naar, ModelDeel delen) {
  // The counts travel with the tables they describe. Other parts also hold rows per node or bar
  // (StEig, node loads, masses), so when nodes or bars were added or removed in between, those
  // parts must be in the mask too, or their rows no longer match the restored counts.
  if (Bevat(delen, ModelDeel::Geometrie)) {
    naar.AantalKnopen = van.AantalKnopen;
    naar.AantalStaven = van.AantalStaven;
    naar.KnoopCoordinaten = van.KnoopCoordinaten;
    naar.StaafKnopen = van.StaafKnopen;
    naar.Opleggingen = van.Opleggingen;
    naar.RolOplegging = van.RolOplegging;
    naar.RolHoek = van.RolHoek;
    naar.StaafAansluitingen = van.StaafAansluitingen;
    naar.Scharniercodes3D = van.Scharniercodes3D;
    naar.Excentriciteiten = van.Excentriciteiten;
    naar.Imperfecties = van.Imperfecties;
  }
  if (Bevat(delen, ModelDeel::Eigenschappen)) {
    naar.StEig = van.StEig;
    naar.KnikEnKip2D = van.KnikEnKip2D;
    naar.OntwerpOptie = van.OntwerpOptie;
  }
  if (Bevat(delen, ModelDeel::Belastingen)) {
    // Assigning through the base class replaces that whole slice of the model, so a field added to
    // ModelBelastingen is carried along without a line here.
    static_cast<ModelBelastingen&>(naar) = static_cast<const ModelBelastingen&>(van);
    // The single load parts further down do not carry the number of base cases; they suit edits
    // that leave that number unchanged.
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
    naar.Invloedslijnen = van.Invloedslijnen;
    naar.AantalInvloedslijnen = van.AantalInvloedslijnen;
  }
  if (Bevat(delen, ModelDeel::KnoopBelastingen)) {
    naar.KnoopBelastingen = van.KnoopBelastingen;
    naar.KnoopBelastingAanwezig = van.KnoopBelastingAanwezig;
    naar.AantalKnoopBelastingen = van.AantalKnoopBelastingen;
  }
  if (Bevat(delen, ModelDeel::Combinaties)) {
    naar.AantalCombinaties = van.AantalCombinaties;
    naar.CombinatieTeksten = van.CombinatieTeksten;
    naar.AantalBasisBelastingenInCombinatie = van.AantalBasisBelastingenInCombinatie;
    naar.CombinatieBasisBelastingen = van.CombinatieBasisBelastingen;
    naar.CombinatieFactoren = van.CombinatieFactoren;
  }
  // A list and its counts per case go together: the count tells how many entries of each case are
  // in use, so restoring one without the other would drop loads or bring back removed ones.
  if (Bevat(delen, ModelDeel::VerdeeldeBelastingen)) {
    naar.StaafVerdeeldeBelastingen = van.StaafVerdeeldeBelastingen;
    naar.AantalVerdeeldeBelastingen = van.AantalVerdeeldeBelastingen;
  }
  if (Bevat(delen, ModelDeel::BlokBelastingen)) {
    naar.StaafBlokBelastingen = van.StaafBlokBelastingen;
    naar.AantalBlokBelastingen = van.AantalBlokBelastingen;
  }
  if (Bevat(delen, ModelDeel::DriehoekBelastingen)) {
    naar.StaafDriehoekBelastingen = van.StaafDriehoekBelastingen;
    naar.AantalDriehoekBelastingen = van.AantalDriehoekBelastingen;
  }
  if (Bevat(delen, ModelDeel::PuntBelastingen)) {
    naar.StaafPuntBelastingen = van.StaafPuntBelastingen;
    naar.AantalPuntBelastingen = van.AantalPuntBelastingen;
  }
  if (Bevat(delen, ModelDeel::MomentBelastingen)) {
    naar.StaafMomentBelastingen = van.StaafMomentBelastingen;
    naar.AantalMomentBelastingen = van.AantalMomentBelastingen;
  }
  if (Bevat(delen, ModelDeel::TemperatuurBelastingen2D)) {
    naar.TemperatuurBelastingen2D = van.TemperatuurBelastingen2D;
    naar.AantalTemperatuurBelastingen = van.AantalTemperatuurBelastingen;
  }
  if (Bevat(delen, ModelDeel::WillekeurigeBelastingen2D)) {
    naar.WillekeurigeBelastingen2D = van.WillekeurigeBelastingen2D;
    naar.WillekeurigeBelastingAanwezig = van.WillekeurigeBelastingAanwezig;
  }
  if (Bevat(delen, ModelDeel::Aansluitingen)) {
    naar.StaafAansluitingen = van.StaafAansluitingen;
    naar.Scharniercodes3D = van.Scharniercodes3D;
  }
  if (Bevat(delen, ModelDeel::Excentriciteiten)) naar.Excentriciteiten = van.Excentriciteiten;
  if (Bevat(delen, ModelDeel::Imperfecties)) {
    naar.Imperfecties = van.Imperfecties;
    naar.ImperfectieAangegeven = van.ImperfectieAangegeven;
    naar.ImperfectiesToepassen = van.ImperfectiesToepassen;
  }
  if (Bevat(delen, ModelDeel::Veren)) {
    naar.VerendeKnopen = van.VerendeKnopen;
    naar.AantalVerendeKnopen = van.AantalVerendeKnopen;
  }
  if (Bevat(delen, ModelDeel::Bedding)) {
    naar.Bedding = van.Bedding;
    naar.AantalBeddingStaven = van.AantalBeddingStaven;
  }
  if (Bevat(delen, ModelDeel::GekoppeldeKnopen)) {
    naar.GekoppeldeKnopen = van.GekoppeldeKnopen;
    naar.AantalGekoppeldeKnopen = van.AantalGekoppeldeKnopen;
    naar.GekoppeldeKnopenBerekenen = van.GekoppeldeKnopenBerekenen;
  }
  if (Bevat(delen, ModelDeel::Massas)) naar.KnoopMassas = van.KnoopMassas;
  if (Bevat(delen, ModelDeel::VerdeeldeBelastingen3D)) naar.VerdeeldeBelastingen3D = van.VerdeeldeBelastingen3D;
  if (Bevat(delen, ModelDeel::TemperatuurBelastingen3D)) {
    naar.TemperatuurBelastingen3D = van.TemperatuurBelastingen3D;
    naar.TemperatuurBelasting3DAanwezig = van.TemperatuurBelasting3DAanwezig;
  }
  if (Bevat(delen, ModelDeel::Puntlasten3D)) {
    naar.Puntlasten3D = van.Puntlasten3D;
    naar.AantalPuntlasten3D = van.AantalPuntlasten3D;
  }
  if (Bevat(delen, ModelDeel::WillekeurigeBelastingen3D)) {
    naar.WillekeurigeBelastingen3D = van.WillekeurigeBelastingen3D;
    naar.WillekeurigeBelasting3DAanwezig = van.WillekeurigeBelasting3DAanwezig;
  }
}

}  // namespace

// Tables outside `delen` keep the defaults of a new Model, which is why the mask is stored with
// the copy.
ModelMomentopname::ModelMomentopname(const Model& m, ModelDeel delen)
    : delen_(delen), kopie_(std::make_unique<Model>()) {
  KopieerDelen(m, *kopie_, delen);
  kopie_->ProgrammaModus = m.ProgrammaModus;
  // Stored whatever the mask says, because Herstel compares the node count when it restores
  // supports alone. Herstel writes these counts back only with Geometrie.
  kopie_->AantalKnopen = m.AantalKnopen;
  kopie_->AantalStaven = m.AantalStaven;
  // KopieerDelen has no branch for this part, so the supports are captured here.
  if (Bevat(delen, ModelDeel::Opleggingen)) {
    kopie_->Opleggingen = m.Opleggingen;
    kopie_->RolOplegging = m.RolOplegging;
    kopie_->RolHoek = m.RolHoek;
  }
}

// Deleting the Model held by `kopie_` needs its complete type, which core/model.h provides here.
ModelMomentopname::~ModelMomentopname() = default;

int ModelMomentopname::AantalKnopen() const { return kopie_->AantalKnopen; }

// Uses the mask of the capture, since a wider one would overwrite `m` with empty defaults. The
// copy is only read, so it can be restored more than once.
void ModelMomentopname::Herstel(Model& m) const {
  KopieerDelen(*kopie_, m, delen_);
  // With Geometrie in the mask the supports are already back, together with their node count.
  if (!Bevat(delen_, ModelDeel::Opleggingen) || Bevat(delen_, ModelDeel::Geometrie)) return;

  // The supports alone: the rows of the nodes present then and now.
  const Model& k = *kopie_;
  // With equal counts the tables can be replaced whole, sizes included.
  if (m.AantalKnopen == k.AantalKnopen) {
    m.Opleggingen = k.Opleggingen;
    m.RolOplegging = k.RolOplegging;
    m.RolHoek = k.RolHoek;
    return;
  }
  // With 5 nodes captured and 7 now, n is 5: nodes 1..5 get their old supports back and 6 and 7
  // keep their own. The clamp at 0 keeps a negative count from becoming a huge unsigned number.
  const std::size_t n = static_cast<std::size_t>(std::max(0, std::min(m.AantalKnopen, k.AantalKnopen)));
  for (std::size_t i = 1; i <= n; ++i) {
    // Rows are matched by node number, and the tables differ in base: node 1 is element 1 of
    // Opleggingen and RolHoek but element 0 of RolOplegging. A row that either side lacks is
    // skipped.
    if (i < m.Opleggingen.size() && i < k.Opleggingen.size()) m.Opleggingen[i] = k.Opleggingen[i];
    if (i - 1 < m.RolOplegging.size() && i - 1 < k.RolOplegging.size()) m.RolOplegging[i - 1] = k.RolOplegging[i - 1];
    if (i < m.RolHoek.size() && i < k.RolHoek.size()) m.RolHoek[i] = k.RolHoek[i];
  }
}
