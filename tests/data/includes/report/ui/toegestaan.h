#pragma once
// Allowed: a window includes its own engine folder, a lower window folder and core.
#include "core/model.h"
#include "report/rapport2d.h"
#include "modelfiles/ui/foutafhandeling.h"
#include <QWidget>
