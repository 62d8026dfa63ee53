#pragma once
// How the program's windows open a help page: a local page in the program's own help
// window, a page under a web help address in the desktop's browser; tests put a recorder
// in its place.

#include "mainwindow/hulp.h"

/// The opener that every help command and Help button uses.
HulpOpener& HulpOpenen();
