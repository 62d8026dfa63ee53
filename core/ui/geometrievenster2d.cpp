/*
 * Routes calls for the 2D window through five static hooks, so callers need not know the window's
 * class. An empty hook makes its call a silent no-op.
 */
#include "core/ui/geometrievenster2d.h"

#include <utility>

std::function<void()> GeometrieVenster2D::Openen;
std::function<void()> GeometrieVenster2D::Sluiten;
std::function<void(int, int)> GeometrieVenster2D::Markeer;
std::function<void(bool)> GeometrieVenster2D::OpleggingInvoer;
std::function<void(std::shared_ptr<const Model>)> GeometrieVenster2D::OpenenMetKopie;

void OpenGeometrieVenster2D() {
  if (GeometrieVenster2D::Openen) GeometrieVenster2D::Openen();
}

void SluitGeometrieVenster2D() {
  if (GeometrieVenster2D::Sluiten) GeometrieVenster2D::Sluiten();
}

// Test and call are separate steps: a hook must not be replaced from another thread meanwhile.
void MarkeerInGeometrieVenster2D(int knoop, int staaf) {
  if (GeometrieVenster2D::Markeer) GeometrieVenster2D::Markeer(knoop, staaf);
}

void OpleggingInvoerGeometrieVenster2D(bool aan) {
  if (GeometrieVenster2D::OpleggingInvoer) GeometrieVenster2D::OpleggingInvoer(aan);
}

// A null `getoond` is not filtered out here; it reaches the hook as it is.
void OpenGeometrieVensterMetKopie(std::shared_ptr<const Model> getoond) {
  if (GeometrieVenster2D::OpenenMetKopie) GeometrieVenster2D::OpenenMetKopie(std::move(getoond));
}
