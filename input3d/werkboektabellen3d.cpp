#include "input3d/werkboektabellen3d.h"

#include "input3d/beddingtabel3d.h"
#include "input3d/verentabel3d.h"

WerkboekTabel VerenWerkboek3D() {
  return VerenWerkboek(6, {1303, 370, 371, 372, 3891, 3892, 3893}, &ZetAantalVeren3D);
}

WerkboekTabel BeddingWerkboek3D() { return BeddingWerkboek(2, {2292, 3038, 3039}, 18, &ZetAantalBedding3D); }
