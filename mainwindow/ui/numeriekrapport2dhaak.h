#pragma once
// The writers of the numeric report of plane frames, handed to the numeric-output window
// (NumeriekeUitvoerVenster serves both programs and cannot reach the 2D writers itself): the report with
// its envelopes and the unity quick scan, from the 2D results of the last calculation.

#include <functional>
#include <memory>

#include "results3d/ui/numeriekeuitvoervenster.h"

class Model;
class Resultaten2D;

/// Sets `o.schrijf2D` and `o.quickScan2D`. `resultaten` gives the 2D results of the last
/// static calculation (null when there are none: the user is told to calculate first);
/// `model` is the model calculated, read when the run kept no model of its own.
void ZetNumeriekRapport2D(NumeriekeUitvoerVenster::Omgeving& o, std::function<std::shared_ptr<const Resultaten2D>()> resultaten,
                          const Model& model);
