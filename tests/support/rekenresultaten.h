#pragma once
// The results of a test's own calculation (through the solvers directly) as a document's
// last results: the one kind given, the others empty.

#include <memory>
#include <utility>

#include "calculation/rekenweg.h"

namespace kvtest {

inline RekenResultaten Statisch2D(std::shared_ptr<const Resultaten2D> r) {
  RekenResultaten u;
  u.Statisch2D = std::move(r);
  return u;
}
inline RekenResultaten Statisch3D(std::shared_ptr<const Resultaten3D> r) {
  RekenResultaten u;
  u.Statisch3D = std::move(r);
  return u;
}
inline RekenResultaten Eigen(std::shared_ptr<const EigenResultaten> e) {
  RekenResultaten u;
  u.Eigen = std::move(e);
  return u;
}
inline RekenResultaten Invloedslijnen(std::shared_ptr<const InvloedslijnResultaten2D> r) {
  RekenResultaten u;
  u.Invloedslijnen2D = std::move(r);
  return u;
}

}  // namespace kvtest
