#pragma once
// What the menu commands of the windows share: bringing an open window to the front instead
// of opening a second one.

class QWidget;

/// Brings an open window to the front (its workspace frame when it has one) instead of
/// opening a second one. False when there is no window.
bool ActiveerVenster(QWidget* venster);
