#pragma once
// The support statistics of a 2D model (clamped and pinned nodes, other restrained
// components, bars with hinges) and the sizing of the 2D support and connection tables.

#include <array>
#include <vector>

class Model;

/// The support statistics of `TellenOpleggingen`, computed for a calculation and kept in
/// its results, never in the model. The restrained count is kept apart from the division
/// count `AantalPuntenPerStaaf`.
struct OpleggingsGegevens2D {
  int AantalInklemmingen = 0;              ///< nodes with (0, 0, 0)
  int AantalScharnierendeOpleggingen = 0;  ///< nodes with (0, 0, free)
  int AantalOverigeOpleggingen = 0;        ///< other restrained components
  int AantalVastgehoudenVrijheidsgraden = 0;
  std::vector<std::array<int, 2>> ScharnierStaven;  ///< (bar, code 1 I / 2 J / 3 both)
};

/// The hinge code of a bar end pair (`ScharnierStaven`) from its rotational end
/// stiffnesses at node I and J (Aansluiting2D, 0 a hinge): 0 none, 1 node I, 2 node J, 3 both.
int ScharnierCode2D(double kI, double kJ);

/// Support statistics and hinged bars of a 2D model, computed without touching it.
OpleggingsGegevens2D TelOpleggingen2D(const Model& m);

/// `TellenOpleggingen` for the model readers and the connection window: sizes Opleggingen
/// (n + 1 rows of 3, new components free), StaafAansluitingen (m + 1, new rows rigid) and
/// KnoopBelastingen (c + 1 rows of 3n + 1), and counts the non-zero node-load components
/// per case in AantalKnoopBelastingen. The statistics themselves are TelOpleggingen2D's.
void TellenOpleggingen(Model& m);
