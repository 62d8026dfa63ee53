#pragma once
// How the program's windows open a help page: through the desktop's browser by default;
// tests put a recorder in its place.

#include "mainwindow/hulp.h"

/// The opener that every help command and Help button uses.
HulpOpener& HulpOpenen();
