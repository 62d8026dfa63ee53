#include "plot2d/ui/vervormingsplotkoppeling2d.h"

std::function<std::shared_ptr<const EigenResultaten>()> EigenResultatenVoorPlot2D;
std::function<std::shared_ptr<const InvloedslijnResultaten2D>()> InvloedslijnenVoorPlot2D;
