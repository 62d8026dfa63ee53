/*
 * Combines the collapse flags of the 2D and 3D static results with the model's non-linear
 * settings; an absent result counts as not collapsed.
 */
#include "mainwindow/bezwijkregel.h"

#include "calculation/rekenweg.h"
#include "model/model.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"

bool BezwijkenBereikt(const RekenResultaten& r) {
  return (r.Statisch2D && r.Statisch2D->BezwijkenBereikt) || (r.Statisch3D && r.Statisch3D->BezwijkenBereikt);
}

bool ResultatenNaBezwijken(const Model& m, const RekenResultaten& r) {
  // The plastic springs count only while the model has spring-supported nodes.
  const bool nietLineair = m.GeometrischNietLineair2D || m.GeometrischNietLineair3D ||
                           m.PlastischeScharnierenBerekenen ||
                           (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren);
  return nietLineair && BezwijkenBereikt(r);
}
