/*
 * Keeps the Delete selection in two lists of numbers, checked against the model when a number
 * enters and checked again when the list is read, since bars and nodes may have gone or joined in
 * between.
 */
#include "geometry/invoerselectie.h"

#include <algorithm>

#include "geometry/knoopcoordinaten.h"
#include "model/model.h"

bool InvoerSelectie::VoegStaaf(const Model& m, int staaf) {
  if (staaf < 1 || staaf > m.AantalStaven || std::count(staven.begin(), staven.end(), staaf)) return false;
  staven.push_back(staaf);
  return true;
}

bool InvoerSelectie::VoegKnoop(const Model& m, int knoop) {
  if (knoop < 1 || knoop > m.AantalKnopen || KnoopAanStaaf(m, knoop) || std::count(knopen.begin(), knopen.end(), knoop))
    return false;
  knopen.push_back(knoop);
  return true;
}

std::vector<int> InvoerSelectie::TeVerwijderen(const Model& m, bool ofStaven) const {
  std::vector<int> weg = ofStaven ? staven : knopen;
  const int aantal = ofStaven ? m.AantalStaven : m.AantalKnopen;
  weg.erase(std::remove_if(weg.begin(), weg.end(),
                           [&](int n) { return n < 1 || n > aantal || (!ofStaven && KnoopAanStaaf(m, n)); }),
            weg.end());
  // Sorting brings equal numbers together for unique, and GeometrieInvoerBasis::Verwijder relies
  // on the ascending order when it removes from the back.
  std::sort(weg.begin(), weg.end());
  weg.erase(std::unique(weg.begin(), weg.end()), weg.end());
  return weg;
}
