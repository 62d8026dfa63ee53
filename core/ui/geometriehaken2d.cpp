/*
 * Forwards five free functions to replaceable static hooks, testing the hook anew on each call, so
 * one can be set or cleared while the program runs.
 */
#include "core/ui/geometriehaken2d.h"

#include <utility>

// Constructed empty during static initialisation: a hook set from another file's static object
// could be lost again.
std::function<void()> GeometrieHaken2D::Openen;
std::function<void()> GeometrieHaken2D::Sluiten;
std::function<void(int, int)> GeometrieHaken2D::Markeer;
std::function<void(bool)> GeometrieHaken2D::OpleggingInvoer;
std::function<void(std::shared_ptr<const Model>)> GeometrieHaken2D::OpenenMetKopie;

void OpenGeometrieVenster2D() {
  if (GeometrieHaken2D::Openen) GeometrieHaken2D::Openen();
}

void SluitGeometrieVenster2D() {
  if (GeometrieHaken2D::Sluiten) GeometrieHaken2D::Sluiten();
}

void MarkeerInGeometrieVenster2D(int knoop, int staaf) {
  if (GeometrieHaken2D::Markeer) GeometrieHaken2D::Markeer(knoop, staaf);
}

void OpleggingInvoerGeometrieVenster2D(bool aan) {
  if (GeometrieHaken2D::OpleggingInvoer) GeometrieHaken2D::OpleggingInvoer(aan);
}

// The moved pointer hands this reference to the hook; with no hook it is dropped on return.
void OpenGeometrieVensterMetKopie(std::shared_ptr<const Model> getoond) {
  if (GeometrieHaken2D::OpenenMetKopie) GeometrieHaken2D::OpenenMetKopie(std::move(getoond));
}
