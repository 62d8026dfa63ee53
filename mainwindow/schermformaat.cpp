/*
 * Compares the screen size as text with the one stored at the previous start and drops window
 * placements that belong to another size.
 */
#include "mainwindow/schermformaat.h"

#include "files/settingsstore.h"

std::string SchermformaatTekst(int breedte, int hoogte) {
  return "(" + std::to_string(breedte) + "*" + std::to_string(hoogte) + ")";
}

bool ControleerSchermformaat(int breedte, int hoogte) {
  const std::string opgeslagen = LeesWaarde("Schermformaat", "Schermformaat", "");
  const std::string nu = SchermformaatTekst(breedte, hoogte);
  // Without a stored size there is nothing to compare, so the placements stay.
  const bool wissen = !opgeslagen.empty() && opgeslagen != nu;
  if (wissen) WisVensterPosities();
  SchrijfWaarde("Schermformaat", "Schermformaat", nu);
  return wissen;
}
