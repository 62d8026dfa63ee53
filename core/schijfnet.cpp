#include "core/schijfnet.h"

void MeshSchijf(Model& /*model*/, int /*schijf*/) {
  // Filled in by the disc mesher; nothing to do until then.
}
