/*
 * Shares the stored eigen results only when their vrijheden is 3, otherwise null.
 */
#include "plot2d/ui/vervormingsplotkoppeling2d.h"

#include "calculation/rekenweg.h"
#include "dynamics/eigenfrequenties.h"

std::shared_ptr<const EigenResultaten> EigenResultaten2D(const RekenResultaten& r) {
  return r.Eigen && r.Eigen->vrijheden == 3 ? r.Eigen : nullptr;
}
