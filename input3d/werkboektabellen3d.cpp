#include "input3d/werkboektabellen3d.h"

#include "input3d/beddingtabel3d.h"

WerkboekTabel BeddingWerkboek3D() { return BeddingWerkboek(2, {2292, 3038, 3039}, 18, &ZetAantalBedding3D); }
