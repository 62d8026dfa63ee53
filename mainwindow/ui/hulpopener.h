#pragma once
// How the program's windows open a help page: a local page in the program's own help
// window, a page under a web help address in the desktop's browser; a shell with an opener
// of its own (a test's recorder, Shell::OpenHulp) takes its place.

#include "mainwindow/hulp.h"

class Shell;

/// The opener that every help command and Help button uses: `shell`'s own when it has one,
/// else the program's. `shell` must outlive the opener.
HulpOpener HulpOpenen(Shell& shell);
