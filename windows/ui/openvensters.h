#pragma once
// The windows of which at most one is open at a time, found by their class. A window enters
// itself here when it opens and leaves when it closes or is destroyed; the main window, the
// menu commands and the other windows find it here instead of keeping pointers of their
// own, so that no window has to know where another one is kept.

class QWidget;
struct QMetaObject;

namespace openvensters {
/// Enters `venster` as the open window of `klasse` (a later one replaces an earlier one).
void Meld(const QMetaObject& klasse, QWidget* venster);
/// Takes the entry of `klasse` away when it is `venster`.
void Afmeld(const QMetaObject& klasse, const QWidget* venster);
/// The open window of `klasse`, or null.
QWidget* Zoek(const QMetaObject& klasse);
/// Closes `venster`, the open window of `klasse`: see SluitOpenVenster.
bool SluitLater(const QMetaObject& klasse, QWidget* venster);
}  // namespace openvensters

/// The open window of class V (exactly that class, not a derived one), or null.
template <class V>
V* OpenVenster() {
  return static_cast<V*>(openvensters::Zoek(V::staticMetaObject));
}

/// Enters `v` as the open window of its class.
template <class V>
void MeldOpen(V* v) {
  openvensters::Meld(V::staticMetaObject, v);
}

/// Closes the open window of class V, if any. It is no longer found at once, and it is
/// deleted only when control is back in the event loop (QObject::deleteLater), never at
/// once: the close may come from a handler of that window itself or of one of its controls,
/// which still runs and uses it (a generator's click that ends and reopens the window that
/// closes the generator). False when its close was refused: it stays open and found.
template <class V>
bool SluitOpenVenster() {
  V* v = OpenVenster<V>();
  return !v || openvensters::SluitLater(V::staticMetaObject, v);
}

/// The window `v` of class V is closing: it is no longer found (nothing happens when
/// another window of the class was entered after it, or when `v` is null).
template <class V>
void MeldGesloten(V* v) {
  if (v) openvensters::Afmeld(V::staticMetaObject, v);
}
