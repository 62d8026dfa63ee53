#pragma once
// The snapshot of the model that an input window takes when it opens, so that Cancel and
// the emergency close can put back everything the window may have changed. The window names
// the parts it may touch; restoring puts back exactly those parts, so that a change made
// meanwhile by another window to a part this window cannot touch (the calculation kind,
// the heading text) stays.

#include <functional>
#include <memory>

class Model;

/// The parts of the model that a window may change.
enum class ModelDeel : unsigned {
  /// Node and bar counts, coordinates, bar ends, supports and roll supports, end
  /// connections, eccentricities and deviations.
  Geometrie = 1u << 0,
  /// Only the supports and roll supports (Opleggingen, RolOplegging, RolHoek).
  Opleggingen = 1u << 1,
  /// The bar properties (StEig, KnikEnKip2D) and the design option (OntwerpOptie).
  Eigenschappen = 1u << 2,
  /// The load cases, combinations and every load.
  Belastingen = 1u << 3,
  /// Springs, bedding, tied nodes and masses with their counts.
  Koppelingen = 1u << 4,
  /// Discs with their count.
  Schijven = 1u << 5,
  /// Prestress.
  Voorspanning = 1u << 6,
  /// The influence lines and the load train that runs over them, with their counts.
  Invloedslijnen = 1u << 7,
  // The load tables that can be open side by side, each with a Cancel of its own.
  /// The node loads with their counts and flags.
  KnoopBelastingen = 1u << 20,
  /// The load combinations with their count, descriptions and packed lists.
  Combinaties = 1u << 21,
  /// One 2D bar-load kind each, with its counts per case.
  VerdeeldeBelastingen = 1u << 22,
  BlokBelastingen = 1u << 23,
  DriehoekBelastingen = 1u << 24,
  PuntBelastingen = 1u << 25,
  MomentBelastingen = 1u << 26,
  TemperatuurBelastingen2D = 1u << 27,
  WillekeurigeBelastingen2D = 1u << 28,
  // Single tables, for windows that edit one of them while other windows may edit the
  // tables beside it (Cancel of one must not undo the other's work).
  /// The bar-end connections (StaafAansluitingen in 2D, Scharniercodes3D in 3D).
  Aansluitingen = 1u << 8,
  /// The eccentric connections (Excentriciteiten).
  Excentriciteiten = 1u << 9,
  /// The node deviations with their switches (Imperfecties, ImperfectieAangegeven,
  /// ImperfectiesToepassen).
  Imperfecties = 1u << 10,
  /// The spring-supported nodes with their count (VerendeKnopen, AantalVerendeKnopen).
  Veren = 1u << 11,
  /// The bedded bars with their count (Bedding, AantalBeddingStaven).
  Bedding = 1u << 12,
  /// The tied nodes with their count and switch (GekoppeldeKnopen, AantalGekoppeldeKnopen,
  /// GekoppeldeKnopenBerekenen).
  GekoppeldeKnopen = 1u << 13,
  /// The concentrated masses (KnoopMassas).
  Massas = 1u << 14,
  // The 3D bar-load tables, each with a Cancel of its own.
  /// The distributed loads with their shear-centre distances and global flags.
  VerdeeldeBelastingen3D = 1u << 15,
  /// The temperature loads with their presence flag.
  TemperatuurBelastingen3D = 1u << 16,
  /// The point loads with their counts.
  Puntlasten3D = 1u << 17,
  /// The arbitrary loads with their presence flag.
  WillekeurigeBelastingen3D = 1u << 18,
};

constexpr ModelDeel operator|(ModelDeel a, ModelDeel b) {
  return static_cast<ModelDeel>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Bevat(ModelDeel delen, ModelDeel deel) {
  return (static_cast<unsigned>(delen) & static_cast<unsigned>(deel)) != 0;
}

/// Every part that inserting or removing a node or a bar changes (model/nummering.h).
inline constexpr ModelDeel NummeringsDelen =
    ModelDeel::Geometrie | ModelDeel::Eigenschappen | ModelDeel::Belastingen | ModelDeel::Koppelingen |
    ModelDeel::Schijven | ModelDeel::Voorspanning | ModelDeel::Invloedslijnen;

/// The parts `a` and `b` share some table: a part that holds others (the geometry holds the
/// supports, connections, eccentricities and deviations; the couplings hold the springs,
/// bedding, tied nodes and masses; the loads hold every load table) counts as those too.
bool DelenRaken(ModelDeel a, ModelDeel b);

class ModelMomentopname {
 public:
  /// Copies the named parts of `m`.
  ModelMomentopname(const Model& m, ModelDeel delen);
  ~ModelMomentopname();
  ModelMomentopname(const ModelMomentopname&) = delete;
  ModelMomentopname& operator=(const ModelMomentopname&) = delete;

  ModelDeel Delen() const { return delen_; }
  /// The node count when the copy was taken.
  int AantalKnopen() const;

  /// Puts the copied parts back into `m`. The supports alone (ModelDeel::Opleggingen) are
  /// put back for the nodes that exist in both: when another window changed the node count
  /// meanwhile, the rows of nodes added since keep their values and the count stays. Every
  /// table of `m` is then at its count (model/tabellenopmaat.h).
  void Herstel(Model& m) const;

  /// Applies to the copy what another window did to the model meanwhile (a node inserted
  /// or removed through model/nummering.h), so that putting the copy back later puts every
  /// value back at its node's new number. The copy holds only the parts named at its
  /// taking (with the node and bar counts).
  void PasToeOpKopie(const std::function<void(Model&)>& f) { f(*kopie_); }

 private:
  void HerstelDelen(Model& m) const;

  ModelDeel delen_;
  std::unique_ptr<Model> kopie_;
};
