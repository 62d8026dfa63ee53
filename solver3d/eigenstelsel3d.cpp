/*
 * Builds a model's stiffness system through a temporary analysis model.
 */
#include "solver3d/eigenstelsel3d.h"

#include "solver3d/rekenmodel3d.h"

std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel3D(const Model& m, const RekenOpties& opties,
                                                          Shell& shell) {
  // The temporary dies with this statement; the returned system must not refer to it.
  return BouwStijfheidsStelsel3D(RekenModel3D(m), m, opties, shell);
}
