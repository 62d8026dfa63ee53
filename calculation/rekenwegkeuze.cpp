/*
 * Turns the switches of a model into one calculation kind and from that into the road object that
 * runs it, or into a message that refuses the calculation. KiesRekenSoort is the single place
 * where the switches are weighed; the other functions build on its answer, so a change of priority
 * there reaches all of them. NietBeschikbaarMelding creates a road just to ask what it cannot
 * calculate and then drops it.
 */
#include "calculation/rekenwegkeuze.h"

#include "calculation/aardbeving3d.h"
#include "calculation/eigenfrequenties2d.h"
#include "calculation/eigenfrequenties3d.h"
#include "calculation/lineairstatisch2d.h"
#include "calculation/lineairstatisch3d.h"
#include "calculation/nietlineairstatisch2d.h"
#include "calculation/nietlineairstatisch3d.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"

namespace {

// The kind as the refusal names it when this program has no road for it.
std::string SoortNaam(RekenSoort soort, const Model& m, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  // Removes the shortcut mark from the text before quoting it, so that the title reads normally
  // within a sentence.
  auto Titel = [&](int n) { return "\"" + ZonderSneltoets(T(n)) + "\""; };
  switch (soort) {
    case RekenSoort::LineairStatisch2D:
    case RekenSoort::LineairStatisch3D:
      return Titel(2646);
    case RekenSoort::Eigenfrequenties2D:
    case RekenSoort::Eigenfrequenties3D:
      return Titel(2647);
    case RekenSoort::NietLineairStatisch2D:
      return m.PlastischeScharnierenBerekenen ? T(9002) : Titel(2644);
    case RekenSoort::NietLineairStatisch3D:
      return Titel(2644);
    case RekenSoort::Aardbeving3D:
      return T(9003);
  }
  return T(9004);
}

}  // namespace

// The order of the tests is the priority when several switches are on. In 2D natural frequencies
// win over the non-linear switches, while in 3D geometric non-linearity is tested first and wins
// over natural frequencies. A 3D model with both the earthquake case and geometric non-linearity
// on gives Aardbeving3D.
RekenSoort KiesRekenSoort(const Model& m) {
  if (m.ProgrammaModus == "Kalvo2D") {
    if (!m.StatischeBerekening) return RekenSoort::Eigenfrequenties2D;
    // Plastic springs count only when the model has at least one spring node, so a switch left on
    // without such nodes keeps the calculation linear.
    if (m.GeometrischNietLineair2D || m.PlastischeScharnierenBerekenen ||
        (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren) || DraadStavenAanwezig(m))
      return RekenSoort::NietLineairStatisch2D;
    return RekenSoort::LineairStatisch2D;
  }
  if (m.Aardbeving.Ingeschakeld) return RekenSoort::Aardbeving3D;
  if (m.GeometrischNietLineair3D) return RekenSoort::NietLineairStatisch3D;
  if (!m.StatischeBerekening3D) return RekenSoort::Eigenfrequenties3D;
  return RekenSoort::LineairStatisch3D;
}

bool RunToetstStaven(const Model& m) {
  switch (KiesRekenSoort(m)) {
    case RekenSoort::Eigenfrequenties2D:
    case RekenSoort::Eigenfrequenties3D:
      return false;
    default:
      // Influence lines rule out the member check in 2D only; in 3D their number is ignored.
      return m.ProgrammaModus != "Kalvo2D" || m.AantalInvloedslijnen == 0;
  }
}

std::unique_ptr<RekenWeg> KiesRekenWeg(const Model& m) {
  switch (KiesRekenSoort(m)) {
    case RekenSoort::LineairStatisch2D: return std::make_unique<LineairStatisch2D>();
    case RekenSoort::LineairStatisch3D: return std::make_unique<LineairStatisch3D>();
    case RekenSoort::NietLineairStatisch2D: return std::make_unique<NietLineairStatisch2D>();
    case RekenSoort::NietLineairStatisch3D: return std::make_unique<NietLineairStatisch3D>();
    case RekenSoort::Eigenfrequenties2D: return std::make_unique<Eigenfrequenties2D>();
    case RekenSoort::Eigenfrequenties3D: return std::make_unique<Eigenfrequenties3D>();
    case RekenSoort::Aardbeving3D: return std::make_unique<Aardbeving3D>();
    default: return nullptr;  // no road in this program
  }
}

// The earthquake case with the design option is refused before a road is made, because
// KiesRekenWeg looks only at the kind and would return a road for it.
std::string NietBeschikbaarMelding(const Model& m, int taalOffset) {
  // The design option with the earthquake case: the optimisation would take the modal runs.
  if (m.ProgrammaModus != "Kalvo2D" && m.Aardbeving.Ingeschakeld && m.OntwerpOptie.Ingeschakeld)
    return TResourceLocalizer::Tekst(taalOffset, 4668) + " " + TResourceLocalizer::Tekst(taalOffset, 4669);
  const std::unique_ptr<RekenWeg> weg = KiesRekenWeg(m);
  // A road names the feature it lacks; without a road the name of the kind itself is used.
  const std::string wat = weg ? weg->NietBeschikbaar(m, taalOffset) : SoortNaam(KiesRekenSoort(m), m, taalOffset);
  // Must come before the sentence is put together, as texts 9000 and 9001 around an empty name
  // would still look like a refusal to the caller.
  if (wat.empty()) return {};
  return TResourceLocalizer::Tekst(taalOffset, 9000) + wat + TResourceLocalizer::Tekst(taalOffset, 9001);
}
