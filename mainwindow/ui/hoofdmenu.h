#pragma once
// The main window's menu bar and tool buttons, built from the menu table
// (mainwindow/hoofdmenutabel.h). Every item is a QAction whose objectName is the item's name;
// a submenu's QAction is its menuAction(). The captions and hints come from the string
// tables in the chosen language; the shown, enabled and checked state comes from a
// MenuToestand (mainwindow/menustaat.h).

#include <map>
#include <set>
#include <string>

class MenuToestand;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

class Hoofdmenu {
 public:
  /// Fills the menu bar of `venster` and the tool bar `werkbalk`. The actions are
  /// children of the window, so that findChild<QAction*>(naam) finds them.
  Hoofdmenu(QMainWindow* venster, QToolBar* werkbalk);

  /// The action of an item or tool button. Throws std::out_of_range for an unknown name.
  QAction* Actie(const std::string& naam) const;
  /// The menu of a menu-bar entry or submenu; null for a plain item.
  QMenu* Menu(const std::string& naam) const;

  /// Sets the captions and hints of every item and tool button in the language of
  /// `taalOffset`. Items whose caption the window sets itself (the recent-file lists, the
  /// units) keep theirs; items marked for the start only are captioned when `bijStart`.
  void ZetTeksten(int taalOffset, bool bijStart);

  /// Shows the state: visibility and check marks as `t` says; an item can be chosen when
  /// `t` allows it and its command exists (`gebouwd`), a menu or submenu whenever `t`
  /// allows it. An item whose state names a hint of its own (why it is off) shows that
  /// hint instead of the table's.
  void PasToe(const MenuToestand& t, const std::set<std::string>& gebouwd);

 private:
  /// Sets the hint of an item in the language of ZetTeksten: the one its state names, else
  /// its table hint `tabelHint`.
  void ZetHint(QAction* a, int tabelHint, const std::string& naam);

  std::map<std::string, QAction*> acties_;
  std::map<std::string, QMenu*> menus_;
  std::map<std::string, int> eigenHint_;  // items whose state names a hint of its own
  int taalOffset_ = 20000;
};
