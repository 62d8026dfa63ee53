#pragma once
// The blocks of the 2D input echo, shared by the files report/echo2d*.cpp. Not for use
// outside the echo: the public entry is report/echo2d.h.
//
// Every block reads the model defensively: a table shorter than its count reads as zero,
// false or empty text, so an echo never reads outside a table and never resizes one.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "report/echo2d.h"
#include "report/echobasis.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

class Shell;
struct Instellingen;

namespace echo2d {

/// The end of an echo written on its own (`doel` LosseEcho): a blank paragraph, the
/// closing line (text 2839) and, in rich text, the end of the document. Nothing for an
/// echo that opens a calculation's report. Used by the 2D and the 3D echo.
void EchoSlot(RapportSchrijver& w, int taal, EchoDoel doel);

/// Writes the echo that `tekst` writes into its stream to the report `pad`, replacing it. False, having
/// written nothing, when the path is empty or another program holds the report (the user
/// is told through `shell`). Throws FileError when the file cannot be written.
bool SchrijfEchoBestand(const std::string& pad, const Instellingen& instellingen, Shell& shell,
                        const std::function<void(std::ostream&)>& tekst);

/// Element i of a table, or a value-initialised element when there is none.
using ::Elem;

/// What every block of the echo works with: what the 3D echo's blocks work with too
/// (report/echobasis.h), and the plane's bar values.
struct Echo : echo::EchoBasis {
  // Per-bar values; bars from 1, out of range reads as 0 / false. Supports and end
  // connections are read through model/modeltabellen.h (Oplegging, Aansluiting2D).
  double SE(int b, SE2D k) const { return ::SE(m, b, k); }
  /// A bar without an entry counts as prismatic.
  bool Prismatisch(int b) const;
  bool Draadvormig(int b) const;
  double Excentriciteit(int b, int k) const;

  // The three bar flags of the structure part.
  bool allesPrismatisch = true;
  bool geenPrismatisch = true;
  bool metOmschrijving = false;
};

// --- Nodes, bars and sections ----------------------------------------------------------
void KnoopCoordinaten(Echo& e);
void Imperfecties(Echo& e);
void VerendeKnopen(Echo& e);
void PlastischeVeren(Echo& e);
void StaafOmschrijvingen(Echo& e);
void PrismatischeStaven(Echo& e);
void NietPrismatischeStaven(Echo& e);
void GemengdeStaven(Echo& e);
void VoorspanSpanningen(Echo& e);
void DraadStaven(Echo& e);
void BreedteHoogte(Echo& e);
void Weerstandsmomenten(Echo& e);
void DoorsnedenEC3(Echo& e);

// --- Buckling and design-code data -----------------------------------------------------
/// The buckling length ratio of bar `b` that the checks use (checks/knikverhouding.h), as
/// the tables print it: Fw.d or Ek in 10 places, then " *)" when it was taken by default
/// (`standaardGezien` set), else three blanks when `kolomVolgt`.
std::string KnikVerhoudingKolom(const Model& m, const RapportSchrijver& w, int b, bool uitVlak, bool kolomVolgt,
                                bool& standaardGezien);
/// The note under a buckling table that marked a default ratio (text 9060); nothing else.
void KnikStandaardNoot(RapportSchrijver& w, int taal, bool standaardGezien);
void KniklengtesInVlak(Echo& e);
void KniklengtesInEnUitVlak(Echo& e);
void KnikUitVlak(Echo& e);
void KipGegevensEC5(Echo& e);
void FactorenEC3(Echo& e);
/// The timber table; `wapeningsBerekening`: the model's switch of the reinforced-concrete
/// calculation (2D or 3D), under which a bar with reinforcement shows as concrete.
void HoutGegevensEC5(Echo& e, bool wapeningsBerekening);
void Wapening(Echo& e);
void DwarskrachtVervorming(Echo& e);
void PlastischeScharnieren(Echo& e);
void ExtraWapeningVoorspanning(Echo& e);

// --- Supports, connections and special elements -----------------------------------------
void Opleggingen(Echo& e);
void StaafAansluitingen(Echo& e);
void Excentriciteiten(Echo& e);
void Bedding(Echo& e);
void GekoppeldeKnopen(Echo& e);
void Invloedslijnen(Echo& e);
void Schijven(Echo& e);
void Massas(Echo& e);

// --- Loads -------------------------------------------------------------------------------
void Belastingen(Echo& e);

// --- Prestress ---------------------------------------------------------------------------
bool VoorspanningAanwezig(const Model& m);
void VoorspanGegevens(Echo& e);
void VoorspanNotitie(Echo& e, int geval);
void VoorspanNormaalKrachten(Echo& e, int geval);

/// The row of a 1-based node, bar or case number in a table.
inline std::size_t Idx(int nummer) { return static_cast<std::size_t>(nummer - 1); }

}  // namespace echo2d
