#pragma once
// The main window's menu tree, tool buttons and status-line controls as data: for every
// item its name (the objectName the window gives it), its place in the tree, the text
// positions of its caption and hint, its shortcut and its state when the program starts.
// The window builds its menus from this table and re-captions them from it whenever the
// language changes; the menu-state rules (mainwindow/menustaat.h) name the same items.

#include <string>
#include <vector>

namespace menuvlag {
inline constexpr unsigned Scheiding = 1u;        // a separator line
inline constexpr unsigned Verborgen = 2u;        // hidden at start
inline constexpr unsigned Uit = 4u;              // disabled at start
inline constexpr unsigned Vink = 8u;             // carries a check mark
inline constexpr unsigned Aangevinkt = 16u;      // checked at start
inline constexpr unsigned AlleenBijStart = 32u;  // caption set once at start-up, not by a language switch
}  // namespace menuvlag

/// One line of the menu tree.
struct MenuRegel {
  int niveau;              // 0 a menu of the menu bar, 1 its items, 2 items of a submenu, ...
  const char* naam;        // objectName; "" for an unnamed separator
  int caption;             // text position of the caption; 0 when it has none
  int hint;                // text position of the hint; 0 when it has none
  const char* toets;       // shortcut in portable QKeySequence form ("Ctrl+X", "F2"); "" none
  unsigned vlaggen;        // menuvlag bits
  const char* vasteTekst;  // caption in every language when there is no caption position
};

/// The whole menu tree, in menu order. An entry followed by entries of a deeper level is a
/// submenu holding them.
const std::vector<MenuRegel>& HoofdmenuRegels();

/// One control of the tool bar or the status line that carries a localized hint.
struct BesturingsRegel {
  const char* naam;  // objectName
  int hint;          // text position of the hint
  int caption;       // text position of its caption or panel text; 0 none
};

/// The tool buttons, in the order of the tool bar.
const std::vector<BesturingsRegel>& WerkbalkKnoppen();

/// The tool bar itself and the status-line controls with a localized hint.
const std::vector<BesturingsRegel>& StatusBesturingen();

/// The names of the items that hold the recent model files ("MRUG1" ... "MRUG10") and the
/// recent text files ("MRU1" ... "MRU5"), index 0 first.
std::string MRUGNaam(int index);
std::string MRUNaam(int index);
