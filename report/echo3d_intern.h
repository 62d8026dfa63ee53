#pragma once
// The blocks of the 3D input echo, shared by the files report/echo3d*.cpp. Not for use
// outside the echo: the public entry is report/echo3d.h.
//
// Every block reads the model defensively: a table shorter than its count reads as zero,
// false or empty text, so an echo never reads outside a table and never resizes one.

#include <array>
#include <cstddef>
#include <string>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "report/echobasis.h"
#include "report/rapportschrijver.h"
#include "texts/localizer.h"

namespace echo3d {

/// Element i of a table, or a value-initialised element when there is none.
using ::Elem;

/// The index of bar or node `n` (from 1) in a table that starts at element 0.
inline std::size_t Idx(int n) { return n >= 1 ? static_cast<std::size_t>(n - 1) : static_cast<std::size_t>(-1); }

/// What every block of the echo works with: what the 2D echo's blocks work with too
/// (report/echobasis.h), and the space frame's bar values.
struct Echo3D : echo::EchoBasis {
  bool Statisch() const { return m.StatischeBerekening3D; }

  // Per-bar values; bars from 1, out of range reads as 0. Supports are read through
  // model/modeltabellen.h (Oplegging).
  double SE(int b, SE3D k) const { return ::SE(m, b, k); }
};

/// The note under a table whose bars all have bar 1's values.
void NotaGelijkeStaven(Echo3D& e);

// The opening (title, version, date, heading text, report name, kind of calculation).
void Opening(Echo3D& e, const std::string& pad, const std::string& tijdstip);
// Nodes, initial deviations, bar descriptions, material and section properties.
void KnopenEnStaven(Echo3D& e);
// Stress-check and design data.
void OntwerpGegevens(Echo3D& e);
// Masses, supports, eccentric and end connections, bedding, springs, earthquake data.
void Randvoorwaarden(Echo3D& e);
// The loads of every base load case (static calculations only).
void Belastingen(Echo3D& e);

}  // namespace echo3d
