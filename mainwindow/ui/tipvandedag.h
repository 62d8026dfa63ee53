#pragma once
// TTipOfDayDlg: what the main window holds of the tip of the day: the tips file's name and
// the window's language; Execute reads the setting and shows the tip window.

#include <string>

class QWidget;
class Shell;

class TipVanDeDag {
 public:
  std::string TipFile;     // the tips file's name (text 267)
  bool TipVandeDag = true; // the setting TipsOfTheDay, read by Execute
  int TaalKeuze = 1;       // 0 Dutch, 1 English, 2 German

  /// Reads TipsOfTheDay, then shows the tip window, modal to the program (the call returns
  /// at once). Nothing escapes from it.
  void Execute(Shell& shell, QWidget* parent);
};
