#pragma once
// The program's icon: a portal frame on its supports, drawn at the sizes window managers ask
// for. The main window gives it to the application, so that every window and every child
// window of the workspace shows it instead of Qt's own.

class QIcon;

/// The icon, drawn at 16, 24, 32, 48 and 64 pixels.
QIcon ProgrammaIcoon();
