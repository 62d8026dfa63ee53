#pragma once
// The help of a window: its Help button and the F1 key open the page of its help topic. The
// topic is the window's own when its topic follows what it shows (a Q_INVOKABLE
// `int HelpContext() const`), else the one that the main window's table of windows gives
// its form name (objectName). The main window sets the routine that finds and opens it;
// without a main window (a window tested on its own) the Help buttons are disabled.
//
//   VerbindHelpKnop(BitBtn3);   // in the window's constructor

#include <functional>

class QAbstractButton;
class QWidget;

/// The routine that opens the help of the window that a widget lies in; empty without a
/// main window.
std::function<void(QWidget* binnen)>& VensterHulpRoutine();

/// Connects a window's Help button: enabled when there is a routine, a click opens the
/// help of the window that the button lies in.
void VerbindHelpKnop(QAbstractButton* knop);
